#include "uPainelStatus.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

TPainelStatus::TPainelStatus(int largura, QWidget *pai) : QLabel(pai), m_largura(largura)
{
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TPainelStatus::sizeHint() const { return {m_largura, fontMetrics().height() + 2 * frameWidth() + 2}; }
QSize TPainelStatus::minimumSizeHint() const { return {20, sizeHint().height()}; }

void TPainelStatus::SetTexto(const QString &texto)
{
    m_texto = texto;
    mostrar();
}

void TPainelStatus::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    mostrar();
}

void TPainelStatus::mostrar()
{
    // The lines of a message ("saved!" CR LF file) side by side: the bar keeps its one line.
    static const QRegularExpression quebras(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    const QString linha = QString(m_texto).replace(quebras, QStringLiteral(" ")).trimmed();
    const int m = margin();
    const int largura = contentsRect().width() - 2 * m - indent() - 1;
    const QString mostrado = fontMetrics().elidedText(linha, Qt::ElideRight, std::max(largura, 0));
    if (text() != mostrado) setText(mostrado);
    setToolTip(m_texto);
}
