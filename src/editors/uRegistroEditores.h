#pragma once
// The editors of this library, registered with the main window's form registry by
// the class names its left menu asks for. The program calls it once at start.

void RegistrarEditores();
