#pragma once
// The ignition advance editor: the advance in degrees for every rpm point up to the
// engine's maximum rpm, as one grid row and one chart series. Edits act on a hidden
// row without the map's quick ignition offset; the shown row adds the offset.
// Salvar writes the hidden row into the current map.

#include "Currency.h"
#include "uEuForm.h"

#include <memory>

class QAction;
class QKeyEvent;
class QMenu;
class TCabecalhoEditor;
class TGradeTabela;
class TGraficoLinhas;
class TRotuloClicavel;
class TSerieLinha;

class TformIGRotacao : public TEuForm {
    Q_OBJECT
public:
    explicit TformIGRotacao(QWidget *parent = nullptr);
    ~TformIGRotacao() override;

    // ---- components --------------------------------------------------------------------
    TCabecalhoEditor *Header;
    TRotuloClicavel *lbLegenda;
    TGraficoLinhas *ChartCorrecaoRPM;
    TSerieLinha *SeriesCorrecaoRPM;
    QWidget *pnlBottom;
    TGradeTabela *Grid;
    QMenu *pop;
    QAction *popAdicionar;
    QAction *popRetirar;
    QAction *popAjusteDeIgnicao;
    QAction *popRepetirvalorfixo;
    QAction *popRepitirultimovalor;
    QAction *popInterpolar;

    // ---- fields --------------------------------------------------------------------------
    // The advance without the quick offset, in row 1; never shown.
    std::unique_ptr<TGradeTabela> Grid_Original;
    QList<int> Fields;
    int FFieldSelecionado = 0;
    int FValueIndex = -1;
    int iIdioma = 0;

    // ---- operations ----------------------------------------------------------------------
    void CarregarDados() override;
    void Salvar() override;
    void FormShow() override;
    void CarregarGrafico();
    void AtualizaGrafico();
    void AtualizarLegenda();
    void SelecionarGrid();
    void Idioma();

    // The interpolation step: two decimals, the hundredths snapped to a quarter degree
    // (0..14 -> .00, 15..34 -> .25, 35..64 -> .50, 65..99 -> .75); a negative step
    // snaps as its size does.
    static Currency PassoInterpolacao(Currency primeiro, Currency ultimo, int n);

private:
    void passo(int direcao, bool shift);
    void definirSelecao(Currency valor);
    void ajusteDeIgnicao();
    void repetirValorFixo();
    void repetirUltimoValor();
    void interpolar();
    bool teclaDaGrade(QKeyEvent *e);
    void ChartCorrecaoRPMBeforeDrawSeries();
    Currency oculto(int col) const;
    void definirOculto(int col, Currency valor);
    int colunas() const;
};
