#pragma once
// The main injection map editor: the injection time of every load point (MAP or
// TPS layout) of bank A and, when the banks are driven independently, of bank B;
// one grid row and one chart series per bank. Each bank is a one-row table holding
// the times without the map's quick adjustment; the grid and the chart show them
// with it. Salvar writes the tables into the map it is given.

#include "Currency.h"
#include "uModeloTabela.h"
#include "uTabelaEditor.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QKeyEvent;
template <typename T>
class TList;

class TformMapBancadaA : public TFormTabela {
    Q_OBJECT
public:
    explicit TformMapBancadaA(QWidget *parent = nullptr);
    ~TformMapBancadaA() override;

    // ---- components --------------------------------------------------------------------
    TCabecalhoEditor *Header;
    TRotuloClicavel *lbLegenda;
    TGraficoLinhas *ChartMapA;
    TSerieLinha *SeriesMapA;
    TSerieLinha *SeriesMapB;
    QWidget *pnlBottomA;
    QLabel *lbA;
    TGradeTabela *GridA;
    QWidget *pnlBottomB;
    QLabel *Label1;
    TGradeTabela *GridB;
    QMenu *popA;
    QMenu *PopB;
    // The pop-up commands of each bank, in menu order.
    struct TComandos {
        QAction *Adicionar;
        QAction *Diminuir;
        QAction *AdicionarPerc;
        QAction *DiminuirPerc;
        QAction *RepetirUltimoValor;
        QAction *Interpolar;
        QAction *InformarValor;
    };
    TComandos ComandosA;
    TComandos ComandosB;

    // ---- fields --------------------------------------------------------------------------
    // Each bank's times without the quick adjustment (one row each).
    TTabela TabelaA;
    TTabela TabelaB;
    TTabela &Tabela(bool a) { return a ? TabelaA : TabelaB; }
    QList<int> Fields;
    int FFieldSelecionado = 0;
    int FValueIndex = -1;
    bool FMapaAHabilitado = true;
    bool FCaregandoDados = false;
    int iIdioma = 0;

    // ---- operations ----------------------------------------------------------------------
    using TFormTabela::CarregarDados;
    using TFormTabela::Salvar;
    void CarregarDados(const TZembrax &mapa) override;
    void Salvar(TZembrax &mapa) override;
    void AtualizarDados() override;
    void FormShow() override;
    // Reloads from the map, unless the page holds edits not yet saved.
    void FormActivate() override;

    void CarregarDadosMAPA_A(const TZembrax &mapa);
    void CarregarDadosMAPA_B(const TZembrax &mapa);
    void AtualizarGraficoA();
    void AtualizarGraficoB();
    void AtualizaGrafico();
    void AtualizarLegenda();
    void SelecionarGridA();
    void SelecionarGridB();
    void InformarValorA();
    void InformarValorB();
    void Idioma() override;

    // Whether the page shows bank B (multipoint injection with independent banks).
    static bool BancadaBVisivel(const TZembrax &mapa);

private:
    struct TBancada;
    TBancada bancada(bool a);
    void carregarBancada(const TBancada &b, const TZembrax &mapa);
    void atualizarGrafico(const TBancada &b);
    void limparBancada(const TBancada &b);
    void selecionar(const TBancada &b);
    void passo(const TBancada &b, int direcao, bool shift);
    void percentual(const TBancada &b, bool adicao);
    void repetirUltimoValor(const TBancada &b);
    void interpolar(const TBancada &b);
    void informarValor(const TBancada &b);
    bool teclaDaGrade(const TBancada &b, QKeyEvent *e);
    void cursorAposSelecao(const TBancada &b);
    void ChartMapABeforeDrawSeries();
    void perguntarAjusteRapido(const TBancada &b, TZembrax &mapa);
    void salvarBancada(const TBancada &b, TList<Currency> &lista);
    void criarComandos(const TBancada &b, QMenu *menu, TComandos &comandos);

    // What the page took from the map at its last load (legend and duty).
    bool FLayoutMAP = true;
    bool FBancadaB = false;
    Currency FDeadTime[2];
    Currency FRotacaoMaxima;
};
