#pragma once
// The ignition advance editor: the advance in degrees for every rpm point up to the
// engine's maximum rpm, as one grid row and one chart series. The table holds the
// advance without the map's quick ignition offset; the grid and chart add it.
// Salvar writes the table into the map it is given.

#include "Currency.h"
#include "uModeloTabela.h"
#include "uTabelaEditor.h"

class QAction;
class QKeyEvent;
class QMenu;

class TformIGRotacao : public TFormTabela {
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
    // The advance without the quick offset (one row).
    TTabela Tabela;
    QList<int> Fields;
    int FFieldSelecionado = 0;
    int FValueIndex = -1;
    int iIdioma = 0;

    // ---- operations ----------------------------------------------------------------------
    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    void Salvar(TZembrax &mapa) override;
    void FormShow() override;
    void CarregarGrafico();
    void AtualizaGrafico();
    void AtualizarLegenda();
    void SelecionarGrid();
    void Idioma() override;

    // The rules of the advance: two decimals, keys by a quarter (a degree with Shift)
    // within 0 .. 48, every other command within what the image holds (-15 .. 48.75).
    static TPoliticaValor Politica();

private:
    // Marks the page changed and shows the table again.
    void alterado();
    void ajusteDeIgnicao();
    void repetirValorFixo();
    // Both dialogs start from the selection's first value and set every selected cell.
    void valorDoDialogo(bool (*dialogo)(double &valor, double minimo, double maximo));
    bool teclaDaGrade(QKeyEvent *e);
    void ChartCorrecaoRPMBeforeDrawSeries();
};
