#pragma once
// A panel of the main window's status bar: one line of a given width that gives way
// when the window is narrower. A message longer than the panel, or of several lines,
// is shown on one line cut with an ellipsis, and whole in the panel's tooltip. A panel
// that fits its text asks for no more room than its text takes (none when empty), so
// the bar's free width goes to the panel that stretches.

#include <QLabel>

class TPainelStatus : public QLabel {
public:
    TPainelStatus(int largura, QWidget *pai, bool ajustarAoTexto = false);

    void SetTexto(const QString &texto);
    // The message as given, whole.
    QString Texto() const { return m_texto; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void mostrar();

    int m_largura;
    bool m_ajustarAoTexto;
    QString m_texto;
};
