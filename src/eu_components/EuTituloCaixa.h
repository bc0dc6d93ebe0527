#pragma once
// A window manager cuts a title wider than its box ("Confir...ation"): the box is made
// at least as wide as its title in the frame's bold font, with the frame's buttons.

class QMessageBox;
void LarguraDoTitulo(QMessageBox &box);
