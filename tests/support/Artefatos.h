#pragma once
// Screenshots kept as test artefacts (PNG files in the test binary's folder under
// artifacts/, for a person and CI to look at), and the checks a person makes on them:
// every text shown whole, every text readable on its background.

#include <QColor>
#include <QString>
#include <QStringList>

class QImage;
class QWidget;

// Saves what the widget shows as artifacts/<nome>.png; returns the file's path, or an
// empty text (and a failed expectation) when it could not be written.
QString SalvarArtefato(QWidget &w, const QString &nome);
// The same for a picture already taken (w.grab()).
QString SalvarArtefato(const QImage &imagem, const QString &nome);

// The visible labels under raiz whose text is cut: wider or taller than the label, or
// the label reaching out of its parent. Each as "objectName: text".
QStringList TextosCortados(const QWidget *raiz);

// The pairs of visible labels under raiz, beside each other in one parent, whose texts
// overlap. Each as "name / name".
QStringList TextosSobrepostos(const QWidget *raiz);

// WCAG contrast ratio of two colours (1 = none, 21 = black on white).
double Contraste(const QColor &a, const QColor &b);
// The visible labels under raiz whose text colour is too close to the background
// behind them (contrast below minimo). Each as "objectName: text".
QStringList TextosIlegiveis(const QWidget *raiz, double minimo = 2.0);
