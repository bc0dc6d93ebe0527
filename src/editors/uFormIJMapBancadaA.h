#pragma once
// The main injection map editor: the injection time of every load point (MAP or
// TPS layout) of bank A and, when the banks are driven independently, of bank B;
// one grid row and one chart series per bank. Edits act on a hidden row per bank
// that holds the times without the map's quick adjustment; the shown row is always
// recomputed from it. Salvar writes the hidden rows into the current map.

#include "Currency.h"
#include "uEuForm.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QKeyEvent;
class TCabecalhoEditor;
class TGradeTabela;
class TGraficoLinhas;
class TRotuloClicavel;
class TSerieLinha;
template <typename T>
class TList;

class TformMapBancadaA : public TEuForm {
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
    // Each bank's times without the quick adjustment, in row 1; never shown.
    std::unique_ptr<TGradeTabela> GridA_Original;
    std::unique_ptr<TGradeTabela> GridB_Original;
    QList<int> Fields;
    int FFieldSelecionado = 0;
    int FValueIndex = -1;
    bool FMapaAHabilitado = true;
    bool FCaregandoDados = false;
    int iIdioma = 0;

    // ---- operations ----------------------------------------------------------------------
    void CarregarDados() override;
    void Salvar() override;
    void AtualizarDados() override;
    void FormShow() override;
    // Reloads from the map, unless the page holds edits not yet saved.
    void FormActivate() override;

    void CarregarDadosMAPA_A();
    void CarregarDadosMAPA_B();
    void AtualizarGraficoA();
    void AtualizarGraficoB();
    void AtualizaGrafico();
    void AtualizarLegenda();
    void SelecionarGridA();
    void SelecionarGridB();
    void InformarValorA();
    void InformarValorB();
    void Idioma();

    // Whether the page shows bank B (multipoint injection with independent banks).
    static bool BancadaBVisivel();

private:
    struct TBancada;
    TBancada bancada(bool a);
    void carregarBancada(const TBancada &b);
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
    void perguntarAjusteRapido(const TBancada &b);
    void salvarBancada(const TBancada &b, TList<Currency> &lista);
    void criarComandos(const TBancada &b, QMenu *menu, TComandos &comandos);
    int colunas() const;
};
