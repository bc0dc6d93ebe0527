#pragma once
// A page of one-row tables (one per bank) shown as grids and as line series of one
// chart, with the table editors' pop-up commands, step keys, value dialog, chart
// click, selection bands and legend. An editor built on it gives its banks' rules,
// columns and values (load), what the legend says and where the values go (save).

#include "uModeloTabela.h"
#include "uTabelaEditor.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <array>

class TFormEditorBancadas : public TFormTabela {
    Q_OBJECT
public:
    // One bank: its table, grid, series and pop-up commands.
    struct TBancada {
        TTabela Tabela;
        QWidget *Painel = nullptr;
        QLabel *Rotulo = nullptr;
        TGradeTabela *Grid = nullptr;
        TSerieLinha *Serie = nullptr;
        QMenu *Menu = nullptr;
        QAction *Adicionar = nullptr;
        QAction *Diminuir = nullptr;
        QAction *AdicionarPerc = nullptr;
        QAction *DiminuirPerc = nullptr;
        QAction *RepetirUltimoValor = nullptr;
        QAction *Interpolar = nullptr; // only where the editor offers it
        QAction *InformarValor = nullptr;
    };

    TCabecalhoEditor *Header;
    TRotuloClicavel *lbLegenda;
    TGraficoLinhas *Chart;
    std::array<TBancada, 2> Bancadas;
    TBancada &Bancada(bool a) { return Bancadas[a ? 0 : 1]; }
    const TBancada &Bancada(bool a) const { return Bancadas[a ? 0 : 1]; }
    QList<int> Fields;
    int FFieldSelecionado = 0;
    int FValueIndex = -1;
    bool FMapaAHabilitado = true;
    int iIdioma = 0;

    void AtualizarLegenda();
    // Recomputes a bank's series, the value axis and the bands.
    void CarregarGrafico(bool a);
    void SelecionarGrid(bool a);
    // The value dialog for the selection of a bank.
    void InformarValor(bool a);

    struct TConfiguracao {
        // Bank B exists on this page (it is shown only when load() says so).
        bool DuasBancadas = false;
        QColor CorA, CorB;
        int LarguraFaixa = 20;
        QString TextoLegenda;
        // Interpolation in bank B's menu too.
        bool InterpolarB = false;
        // Caption of bank A's repeat command (bank B's writes "Linha").
    };

protected:
    TFormEditorBancadas(QWidget *parent, const TConfiguracao &config);
    ~TFormEditorBancadas() override;

    // Shows or hides bank B's panel (a hidden bank keeps no columns).
    void MostrarBancadaB(bool visivel);
    // After a load of the tables: structure to the grids, series, focus on column 0.
    void Carregado();
    // Marks the page changed and shows the bank again.
    void Alterado(bool a);
    // The legend's text for a column of a bank; empty leaves the legend as it is.
    virtual QString TextoLegenda(bool a, int coluna) const = 0;
    // The value axis after a change (by default ms from 0 to ChartDrawMS of the larger bank).
    virtual void AtualizarGrafico();
    // The value asked by the dialog (Enter, double click, the menu): true on OK.
    virtual bool PerguntarValor(bool a, double &valor);
    // A key the grid did not take as a step: true consumes it.
    virtual bool TeclaExtra(bool a, QKeyEvent *e);
    // An extra pop-up command (after the repeat command).
    QAction *AdicionarComandoExtra(bool a, const TTexto &texto, const QString &nome, std::function<void()> acao);

private:
    void criarBancada(bool a);
    bool tecla(bool a, QKeyEvent *e);
    void cursorAposSelecao(bool a);
    void faixas();

    TConfiguracao FConfig;
};
