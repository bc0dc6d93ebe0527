#pragma once
// What the table editors share: the value grid (row 0 the axis captions, the rows
// below the values, one column per axis point), the header bar, the palette of
// grids and charts, the selection bands, the value-axis bounds, the step keys and
// the cell texts. Every table editor of the program follows these.

#include "Currency.h"
#include "GraficoLinhas.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uEuForm.h"
#include "uModeloTabelaQt.h"

#include <QLabel>
#include <QList>
#include <QTableView>
#include <functional>

class QKeyEvent;
class TModeloSuperficie;
class TZembrax;

// A cell rectangle of a grid, ends included, in grid rows (row 0 is the captions).
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The value grid of the table editors: a view of table rows (see TModeloTabelaQt),
// never the holder of the values. The horizontal header is row 0 (the axis
// captions); rows 1 and below are the shown rows. Nothing is edited in place: the
// editor's commands change the table. Selected cells are filled with the highlight
// colour, their text black and bold; read-only cells are dimmed, their reason a tip.
class TGradeTabela : public QTableView {
    Q_OBJECT
public:
    explicit TGradeTabela(QWidget *parent = nullptr);

    // Shows these rows of the table (one grid row each); the grid keeps the adapter.
    void Ligar(TTabela &tabela, const QList<int> &linhas);
    TModeloTabelaQt *Modelo() const { return FModelo; }
    // The table row shown in grid row `row` (1 = the first value row); -1 when none.
    int LinhaDaTabela(int row = 1) const;

    int ColCount() const;
    // Value rows plus the header row.
    int RowCount() const;
    // Row 0: the column's caption; rows 1 and below: the shown value's text.
    QString Cells(int col, int row) const;

    // The current column (0 when there is none yet).
    int Col() const;
    // The selected rectangle; the current cell when nothing is selected.
    TGridRect Selection() const;
    // Selects the rectangle and makes its top-left cell the current one.
    void SetSelection(const TGridRect &r);
    // Makes (col, row) the current cell, selecting only it (col is kept inside the grid).
    void MoverPara(int col, int row = 1);
    // The column of every selected cell, column by column.
    QList<int> ColunasSelecionadas() const;
    // The selection as table cells, for the commands.
    TSelecao SelecaoDaTabela() const;

    // A column whose shown cells are read-only.
    bool ColunaSomenteLeitura(int col) const;

    QColor CorDestaque() const { return FDestaque; }
    void SetCores(const QColor &fundo, const QColor &fundoFixo, const QColor &texto, const QColor &destaque);
    QColor CorFundo() const { return FFundo; }
    QColor CorTexto() const { return FTexto; }
    // Lines between the value columns (the grid lines between rows are never drawn).
    void SetLinhasVerticais(bool v);
    bool LinhasVerticais() const { return FLinhasVerticais; }

    // Previews every key; true consumes it.
    std::function<bool(QKeyEvent *)> OnKeyDown;
    // What the status bar says of a typed character the grid does not take, never dropped in
    // silence: how its cells change, where they take no typed value; unset, that a value
    // takes numbers only.
    std::function<QString()> AvisoDeDigitacao;
    // When set and valid for a cell (table row, column), an unselected cell is filled
    // with it and its text drawn black and bold (the coloured tables of the 3-D views).
    std::function<QColor(int linha, int coluna)> CorDaCelula;
    // The row titles as a fixed first column.
    void SetTitulosDasLinhas(bool visiveis);

signals:
    // The selection or the current cell changed, or a cell was clicked.
    void Clicado();
    void DuploClique();
    void Entrou();
    void Saiu();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void aplicarEstilo();

    TModeloTabelaQt *FModelo = nullptr;
    QColor FFundo = Qt::white;
    QColor FFundoFixo = Qt::lightGray;
    QColor FTexto = Qt::black;
    QColor FDestaque = Qt::cyan;
    bool FLinhasVerticais = true;
};

// The coloured header bar of an editor page: its title, and a click that hides or
// shows the main window's left menu.
class TCabecalhoEditor : public TCabecalhoDlg {
    Q_OBJECT
public:
    explicit TCabecalhoEditor(QWidget *parent);
signals:
    void Clicado();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// A label that reports clicks (the legend on the header).
class TRotuloClicavel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Clicado();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// The base of the table editors. The main window's CarregarDados() and Salvar() pass
// the current map to the editor's own CarregarDados(mapa) and Salvar(mapa): an editor
// reads and writes only the map it is given and keeps no pointer to it, so a map
// replaced under an open page is never touched. Editors add
// `using TFormTabela::CarregarDados; using TFormTabela::Salvar;` to keep both names.
class TFormTabela : public TEuForm {
    Q_OBJECT
public:
    using TEuForm::TEuForm;
    // With no map open they do nothing.
    void CarregarDados() final;
    void Salvar() final;
    virtual void CarregarDados(const TZembrax &mapa) = 0;
    virtual void Salvar(TZembrax &mapa) = 0;

protected:
    // A language switch reaches the pop-up commands too.
    void changeEvent(QEvent *e) override;
};

// Rebuilds a chart series from a table row: x = column, y = shown value, label = the
// column's point label; empty cells get no point.
void PreencherSerie(TSerieLinha &serie, const TTabela &tabela, int linha);

// ---- page parts -----------------------------------------------------------------------

class QBoxLayout;
class QMenu;
class QAction;
// The page's column layout, without margins: header, chart, bottom panels.
QBoxLayout *CriarLayoutPagina(QWidget *form);
// The header bar of a page, with the legend at its right, added to the page's layout;
// a click on either hides or shows the main window's left menu.
TCabecalhoEditor *CriarCabecalho(QWidget *form, QBoxLayout *layout, TRotuloClicavel *&legenda,
                                 const QString &textoLegenda);
// A legend that starts with the prefix in one language starts with it in this one.
void TraduzirPrefixoDaLegenda(QLabel &legenda, const TTexto &prefixo, int idioma);
// A bottom panel with a grid of one value row (and, when texto is not empty, a bold
// caption at its left), added to the page's layout. The grid asks for its context menu.
TGradeTabela *CriarPainelGrade(QWidget *form, QBoxLayout *layout, QWidget *&painel, QLabel **rotulo,
                               const QString &texto, const QString &nomePainel, const QString &nomeGrade);

// The page's chart (see PrepararGraficoTabela), taking the layout's spare height.
TGraficoLinhas *CriarGraficoPagina(QWidget *form, QBoxLayout *layout, const QString &nome);
// A pop-up command whose handler runs under ExecutarEvento, its text in the language chosen
// now and again at each switch while the page is open.
QAction *AdicionarComando(QMenu *menu, const TTexto &texto, const QString &nome, std::function<void()> acao);
// Keeps an action's text in the program's four languages (AdicionarComando's do).
void TextoDoComando(QAction *acao, const TTexto &texto);
// The form's commands that keep their texts, in the language given.
void TraduzirComandos(QWidget *form, int idioma);

// A one-row page: its grid, pop-up menu, chart and series, the fields its events keep,
// and what those events call.
struct TPaginaLinha {
    TEuForm *Form = nullptr;
    TGradeTabela *Grade = nullptr;
    QMenu *Menu = nullptr;
    TGraficoLinhas *Grafico = nullptr;
    const TSerieLinha *Serie = nullptr;
    int *IndiceValor = nullptr;      // the chart point under the mouse, -1 when none
    int *CampoSelecionado = nullptr; // the grid's column as it is entered or left
    std::function<void()> SelecionarGrade;
    std::function<void()> AtualizarLegenda;
    std::function<void()> AtualizarGrafico;
};
// The events every one-row page wires alike: a grid click selects and updates the
// legend; entering or leaving the grid updates the legend and the selected field; a
// right click opens the menu; the mouse over the chart picks its point and a chart
// click moves the grid there; each redraw rescales; and the antialias key.
void LigarPaginaLinha(const TPaginaLinha &p);

// Why a row's read-only cells are so, in the language given (after a switch).
void MotivoSomenteLeituraNoIdioma(TTabela &tabela, int linha, const TTexto &motivo, int idioma);

// Columns of the shared rpm axis up to the maximum rpm, at most 100.
int ColunasRPM(Currency rotacaoMaxima);
// Columns of the shared MAP axis up to the maximum pressure.
int ColunasMAP(Currency pressaoMaxima);

// ---- palette ------------------------------------------------------------------------

// Form, chart and borders in the background colour, the title in the text colour,
// axis labels and titles in the secondary text colour.
void AplicarCoresGrafico(TGraficoLinhas &grafico);
// Background, fixed cells in the edit background, text in the text colour.
void AplicarCoresGrade(TGradeTabela &grade, const QColor &destaque);
// A 3-D surface on the background colour, its axis labels and titles in the text
// colour, the grid of its faces as the charts' grid.
void AplicarCoresSuperficie(TModeloSuperficie &superficie);
// A chart with no title or legend whose bottom axis is labelled with the points'
// texts, and a series of round 5-pixel points in the given colour.
void PrepararGraficoTabela(TGraficoLinhas &grafico);
TSerieLinha &AdicionarSerieTabela(TGraficoLinhas &grafico, const QString &titulo, const QColor &cor);
// F11 anywhere on the form switches the chart's anti-aliasing.
void InstalarTeclaAntialias(QWidget *form, TGraficoLinhas &grafico);

// ---- selection bands ------------------------------------------------------------------

// A band `largura` pixels wide at the X of each listed column on the series, or at
// `selecionado` when the list is empty; columns without a point get none.
QList<TFaixaGrafico> FaixasDeSelecao(const TSerieLinha &serie, const QList<int> &colunas, int selecionado,
                                     int largura, const QColor &cor);
// The band colours of the fuel and ignition editors.
QColor CorFaixaInjecao();
QColor CorFaixaIgnicao();

// ---- value axes ------------------------------------------------------------------------

// Milliseconds: 0 .. Config()->ChartDrawMS(maior).
void EscalaMS(TEixoGrafico &eixo, double maior);
// Percent: ChartDrawMin(menor) .. ChartDrawMax(maior).
void EscalaPercentual(TEixoGrafico &eixo, double menor, double maior);
// Degrees: ChartDrawPontoMin(menor) .. ChartDrawPontoMax(maior).
void EscalaPonto(TEixoGrafico &eixo, double menor, double maior);

// ---- keys --------------------------------------------------------------------------------

// +1 for Up and the plus keys (keypad plus, the main keyboard's plus/equals key),
// -1 for Down and the minus keys, 0 for any other key.
int DirecaoDaTecla(const QKeyEvent &e);
int DirecaoDaTecla(int tecla);
// The larger step: Shift on the arrows or the keypad's keys (see PassoGrande in uEuForm.h).
bool PassoGrande(const QKeyEvent &e);
// A digit typed into a grid.
bool TeclaDeDigitacao(const QKeyEvent &e);
// A key that starts a number typed over a cell: a digit or the decimal separator ("," or
// "."). The grid's value dialog opens with it (InformarComTecla).
bool TeclaQueIniciaValor(const QKeyEvent &e);
// Opens a grid's value dialog (informar) with the key typed on the grid as the first
// keystroke of its value field, over the whole value: the number typed is the number written.
void InformarComTecla(const QKeyEvent &e, const std::function<void()> &informar);

// The key step of a bank's map resolution code: 1 -> 0.001 ms, 22 -> 0.020 ms, any
// other code -> 0.040 ms.
Currency PassoDaResolucao(uint8_t codigo);

// ---- cell texts -----------------------------------------------------------------------------

// Milliseconds with three decimals and degrees with two, in the program's number format.
QString TextoMS(Currency v);
QString TextoGraus(Currency v);
// A cell's value; the cells are written by the editors, so they always convert.
Currency LerCelula(const QString &texto);

// Tells the user, in one box, how many cells a command limited to the table's range and
// to which bound; nothing when none was.
void AvisarLimitados(const TLimitados &limitados);

// ---- event handlers -------------------------------------------------------------------------

// Runs an editor's handler: no exception leaves it; the silent abort ends it quietly,
// any other error only goes to the debug list.
void ExecutarEvento(const std::function<void()> &acao);
// The main window's left menu, when there is a main window.
void AlternarMenuPrincipal();
// Cuts the form's handlers off its controls; a form's destructor calls it first, so
// no control being destroyed reaches a form that is already half gone.
void DesligarEventos(QObject *form);
