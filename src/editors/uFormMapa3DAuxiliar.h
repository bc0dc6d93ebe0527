#pragma once
// The complementary 3-D fuel map: a signed percent for each of 12 rpm rows (500 ..
// 6000 rpm) and 8 load columns, as a grid of small edit cells coloured by value and
// as a 3-D surface. A stepped value, and a typed one once its cell is left, goes
// straight into the map and the image is re-encoded at once. While real-time mode is on, the cell of the engine's live
// point is highlighted; the keyboard focus follows it only while no cell is being edited.

#include "Superficie3D.h"
#include "uModeloTabela.h"
#include "uTabelaEditor.h"

#include <QList>

class QTimer;
class TEuEdit;

class TformMapa3DAuxiliar : public TFormTabela {
    Q_OBJECT
public:
    static constexpr int Linhas = 12;
    static constexpr int Colunas = 8;

    explicit TformMapa3DAuxiliar(QWidget *parent = nullptr);
    ~TformMapa3DAuxiliar() override;

    TCabecalhoEditor *Header;
    // edtRPM_0 .. edtRPM_95: cell i is value i mod 8 of row i div 8.
    QList<TEuEdit *> Celulas;
    QList<QLabel *> RotulosColunas; // lb0 .. lb7
    TSuperficie3D *P3D;
    QTimer *TempoReal;
    TTabela Tabela;
    bool FCarregandoDados = false;
    int iIdioma = 0;

    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    void Salvar(TZembrax &mapa) override;
    void FormShow() override;
    void CarregarGrafico();
    void Idioma() override;

    // -100 .. 100, whole percent, step 1.
    static TPoliticaValor Politica();
    // The colour ramp of a cell by its value.
    static QColor CorDoValor(int v);
    // The cell of a live point: row by rpm, column by MAP in half-open intervals (a MAP
    // on a boundary takes the column above it).
    static int LinhaDaRotacao(double rpm);
    static int ColunaDoMAP(double bar);
    // The highlighted live cell, -1 when none.
    int CelulaViva() const { return FCelulaViva; }
    // One tick of the live-cell timer.
    void TempoRealTimer();

private:
    // A cell's value taken (left or stepped): clamp, mark, repaint, save.
    void aoMudar(int indice);
    // The cell's value into the table and the map.
    void gravar(int indice, Currency v);
    void pintar();
    void passo(int indice, int direcao, bool grande);

    int FCelulaViva = -1;
    bool FUsar3DPorTPS = false;
};
