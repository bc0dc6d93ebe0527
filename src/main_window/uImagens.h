#pragma once
// The program's pictures, drawn at run time: the language flags, the logo and the
// covers of the manuals.

#include <QPixmap>
#include <QSize>
#include <QString>

// Flag of a language index (0 Brazil, 1 United Kingdom, 2 France, 3 Spain).
QPixmap DesenharBandeira(int idioma, QSize tamanho);
// The program's logo; claro draws it for a dark background.
QPixmap DesenharLogo(QSize tamanho, bool claro);
// Cover of a manual with its title.
QPixmap DesenharCapaManual(const QString &titulo, QSize tamanho);
