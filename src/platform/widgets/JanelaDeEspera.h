#pragma once
// The window of a wait or progress box: it says an operation is running. No box shown
// through ExecModal stands beside one, so a tuner never reads "Aguarde..." next to the box
// that says the operation failed: as a box opens, every such window shown steps aside
// (hidden); it comes back at the first turn of the event loop after that box has closed
// (and every box opened after it), unless its operation let it go meanwhile. A window
// shown while a box is open (its operation runs from the box) shows as usual.

#include <QDialog>

class TJanelaDeEspera : public QDialog {
    Q_OBJECT
public:
    explicit TJanelaDeEspera(Qt::WindowFlags flags);
    ~TJanelaDeEspera() override;

    // Shown, or stepped aside for a box.
    bool Aberta() const { return isVisible() || FAfastada; }

    // ExecModal's side: as a box opens, with `abertas` boxes open before it, every window
    // shown steps aside; after a box has closed, those it put aside come back.
    static void AfastarTodas(int abertas);
    static void VoltarDepoisDaCaixa();

protected:
    // Its operation let it go: it does not come back.
    void Dispensar() { FAfastada = false; }
    // Back in sight at once (after a question of its own).
    void Voltar();

private:
    bool FAfastada = false;
    int FAbertasAntes = 0; // the boxes open before the one it stepped aside for
};
