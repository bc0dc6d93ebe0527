/*
 * Keeps the whole message in m_texto and shows it flattened to one line and cut with a right-hand
 * ellipsis to the contents width, on each new text and each resize, with the whole message in the
 * tooltip. The width asked for is the given one or, for a panel that fits its text, the lesser of
 * that and the text's width with its margins; SetTexto calls updateGeometry so the bar's layout
 * asks again.
 */
#include "uPainelStatus.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

namespace {
// The lines of a message ("saved!" CR LF file) side by side: the bar keeps its one line.
QString UmaLinha(const QString &texto)
{
    // Each run of CR or LF with the whitespace around it becomes one space: "saved!\r\n file"
    // gives "saved! file".
    static const QRegularExpression quebras(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(texto).replace(quebras, QStringLiteral(" ")).trimmed();
}
} // namespace

TPainelStatus::TPainelStatus(int largura, QWidget *pai, bool ajustarAoTexto)
    : QLabel(pai), m_largura(largura), m_ajustarAoTexto(ajustarAoTexto)
{
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TPainelStatus::sizeHint() const
{
    int largura = m_largura;
    if (m_ajustarAoTexto) {
        const QString linha = UmaLinha(m_texto);
        // An empty message asks for width 0; otherwise the text's advance plus margins, frame,
        // indent and 4 pixels of slack.
        const int texto = linha.isEmpty() ? 0 : fontMetrics().horizontalAdvance(linha) + 2 * (margin() + frameWidth()) + std::max(indent(), 0) + 4;
        largura = std::min(largura, texto);
    }
    return {largura, fontMetrics().height() + 2 * frameWidth() + 2};
}
// The minimum width is at most 20, so a narrow window can squeeze the panel down to 20 pixels.
QSize TPainelStatus::minimumSizeHint() const { return {std::min(20, sizeHint().width()), sizeHint().height()}; }

void TPainelStatus::SetTexto(const QString &texto)
{
    m_texto = texto;
    if (m_ajustarAoTexto) updateGeometry();
    mostrar();
}

void TPainelStatus::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    mostrar();
}

void TPainelStatus::mostrar()
{
    const QString linha = UmaLinha(m_texto);
    const int m = margin();
    const int largura = contentsRect().width() - 2 * m - indent() - 1;
    const QString mostrado = fontMetrics().elidedText(linha, Qt::ElideRight, std::max(largura, 0));
    // Only a changed cut text is set on the label.
    if (text() != mostrado) setText(mostrado);
    setToolTip(m_texto);
}
