#pragma once
// The start choice, offered when an editor is opened while no map is loaded: a new
// map, a map file, or the map of the ECU (only while the link is open).

#include <QDialog>

class QFrame;
class QLabel;
class QToolButton;

class TFormOpcao : public QDialog {
    Q_OBJECT
public:
    explicit TFormOpcao(QWidget *parent = nullptr);

    QLabel *Header;
    QFrame *pnl;
    QToolButton *btnNovo;
    QToolButton *btnAbrir;
    QToolButton *btnECU_Baixar;

    bool bUSB = false;  // the ECU link is open
    int FIndex = 0;     // 0 new, 1 open, 2 download
    int iIdioma = 0;

    void FormCreate() {}
    void FormShow();
    void Idioma();
    void btnNovoClick() { escolher(0); }
    void btnAbrirClick() { escolher(1); }
    void btnECU_BaixarClick() { escolher(2); }

protected:
    void showEvent(QShowEvent *e) override;

private:
    void escolher(int indice);
};

// Offers the three choices; true when one was chosen (its index in pIndex).
bool EscolherOpcaoInicial(bool pUSB, int &pIndex);
