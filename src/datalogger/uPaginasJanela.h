#pragma once
// The two pages of a chart window's right-hand panel: "Controle" (the launch-control
// curve: seven points of rpm and time, file and map buttons) and "Detalhes" (the run's
// details and drag-race times). Widgets only; TMDIChild (uControleJanela.cpp,
// uDetalhesJanela.cpp) holds what they do.

#include "EuStdCtrlsBase.h"

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QPushButton;
class QToolButton;
class TEuComboEdit;
class TEuEdit;
class TEuMemo;

// Puts a labelled control's caption above it (beside it, the caption falls outside a
// narrow page or over its neighbour) and returns the room the caption takes above.
template <class T>
int RotuloAcima(T *controle)
{
    controle->SetLabelPos(poTopLeft);
    return controle->Label()->sizeHint().height() + controle->LabelSpace();
}

class TPaginaControle : public QWidget {
public:
    explicit TPaginaControle(QWidget *parent);
    // Captions in the language of the index (0..3).
    void Idioma(int idioma);

    // #0 .. #5 and #6 (edtRPM_Inicial, edtRPM1 .. edtRPM5, edtRPM_Final; the same for times).
    std::array<TEuComboEdit *, 7> edtRPM{};
    std::array<TEuComboEdit *, 7> edtTempo{};
    QCheckBox *ckbVisualizarControle;
    QPushButton *btnControleAbrirMapaAtual;
    QPushButton *btnControleSalvarNoMapaAtual;
    QPushButton *btnControleAbrirPC;
    QPushButton *btnControleCriarNovo;
    QToolButton *ImgSalvarControle;
    QToolButton *ImgCancelarControle;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // Each button's caption whole; shown broken into lines that fit the button.
    std::vector<std::pair<QPushButton *, QString>> FLegendas;
    void QuebrarLegendas();
};

class TPaginaDetalhes : public QWidget {
public:
    explicit TPaginaDetalhes(QWidget *parent);
    // Captions in the language of the index (0..3).
    void Idioma(int idioma);

    QCheckBox *ckbVisualizar;
    TEuEdit *edtEvento;
    TEuEdit *edtDataEvento;
    TEuEdit *edtPiloto;
    TEuEdit *edtPreparador;
    TEuEdit *edtReacao;
    TEuEdit *edt60Pes;
    TEuEdit *edt100mts;
    TEuEdit *edt201mts;
    TEuEdit *edt300mts;
    TEuEdit *edt402mts;
    TEuEdit *edt201Velo;
    TEuEdit *edt402velocidade;
    TEuMemo *edtObs;
    QToolButton *btnDetalhesSalvar;
    QToolButton *btnDetalhesCancelar;
};
