/*
 * Builds the pieces the table editors share: a QTableView subclass, a page toolkit, and palette,
 * axis, key and text helpers. The view shows table rows through a TModeloTabelaQt adapter that it
 * owns, with grid row 0 as the horizontal header and grid row r as model row r-1. The page toolkit
 * builds the layout, header bar, one-row grid panel, chart and pop-up commands, and
 * LigarPaginaLinha wires their events. Every handler wired here runs through ExecutarEvento, so no
 * exception thrown as an Exception or std::exception leaves a Qt slot. Command texts keep all
 * their languages in an object property, so TraduzirComandos can relabel them when TFormTabela
 * receives a language change.
 */
#include "uTabelaEditor.h"

#include "EuDialogs.h"
#include "IServicosJanela.h"
#include "Superficie3D.h"
#include "SysUtils.h"
#include "uConfig.h"
#include "uCores.h"
#include "uZembrax.h"
#include "uEstiloEscuro.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

// ---- grid ------------------------------------------------------------------------------

namespace {

// Cells as the editors always drew them: text 2 pixels from the left and 3 from the
// top; a selected cell filled with the highlight colour, its text black and bold.
class TDelegadoGrade : public QStyledItemDelegate {
public:
    // Parented to the grid, so Qt deletes it with the view; FGrade is read on every paint for the
    // colours and the cell-colour callback.
    explicit TDelegadoGrade(TGradeTabela *grade) : QStyledItemDelegate(grade), FGrade(grade) {}

    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        const bool selecionada = opcao.state.testFlag(QStyle::State_Selected);
        const QRect r = opcao.rect;
        p->save();
        QColor fundo = selecionada ? FGrade->CorDestaque() : FGrade->CorFundo();
        // The comma expression stores CorDaCelula's colour in fundo and then tests it; this runs
        // only for unselected cells with a callback set. The row passed is indice.row()+1 because
        // LinhaDaTabela counts grid rows, where 1 is the first value row.
        const bool colorida = !selecionada && FGrade->CorDaCelula &&
                              (fundo = FGrade->CorDaCelula(FGrade->LinhaDaTabela(indice.row() + 1), indice.column()),
                               fundo.isValid());
        // An invalid colour from the callback must not be painted, so the plain background is put
        // back.
        if (!colorida && !selecionada) fundo = FGrade->CorFundo();
        p->fillRect(r, fundo);
        QFont fonte = opcao.font;
        QColor cor = FGrade->CorTexto();
        // Black bold text stays readable on the highlight or a callback colour; read-only dimming
        // applies only to plain cells.
        if (selecionada || colorida) {
            fonte.setBold(true);
            cor = Qt::black;
        } else if (indice.data(TModeloTabelaQt::PapelSomenteLeitura).toBool()) {
            cor = TCores::TextoSecundario();
        }
        p->setFont(fonte);
        p->setPen(cor);
        p->drawText(r.adjusted(2, 3, 0, 0), int(Qt::AlignLeft | Qt::AlignTop), indice.data().toString());
        // The separator goes on each cell's right edge in the edit background colour, since
        // setShowGrid(false) removes Qt's own grid lines.
        if (FGrade->LinhasVerticais()) {
            p->setPen(TCores::FundoEdicao());
            p->drawLine(r.topRight(), r.bottomRight());
        }
        p->restore();
    }

private:
    TGradeTabela *FGrade;
};

// Default section sizes in pixels; AlturaLinha also sets the header height and the one-row panel
// height in CriarPainelGrade.
constexpr int LarguraColuna = 50;
constexpr int AlturaLinha = 20;

} // namespace

TGradeTabela::TGradeTabela(QWidget *parent) : QTableView(parent)
{
    // Selections are single rectangles, which lets Selection() read only the first range; Tab
    // leaves the grid instead of moving between cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setDefaultSectionSize(AlturaLinha);
    // Fixed sections keep every row and column at the default size whatever the font; the row
    // header stays hidden until SetTitulosDasLinhas shows it.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(10);
    horizontalHeader()->setDefaultSectionSize(LarguraColuna);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With sections not clickable, a header click selects no column; the header is only the
    // caption row.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(AlturaLinha);
    setItemDelegate(new TDelegadoGrade(this));
    // Applied once with the default colours, so the grid is styled before any SetCores call.
    aplicarEstilo();
}

void TGradeTabela::Ligar(TTabela &tabela, const QList<int> &linhas)
{
    auto *anterior = FModelo;
    // The new model is set before the old one is deleted, so the view never points at a freed
    // model. setModel also replaces the selection model, so the selectionChanged connection is
    // made again on each call, and every later selection change emits Clicado.
    FModelo = new TModeloTabelaQt(tabela, linhas, this);
    setModel(FModelo);
    delete anterior;
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TGradeTabela::Clicado);
}

void TGradeTabela::SetTitulosDasLinhas(bool visiveis)
{
    verticalHeader()->setVisible(visiveis);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Width 0 when hidden lets the header collapse; when shown it is at least one column wide.
    verticalHeader()->setMinimumWidth(visiveis ? LarguraColuna : 0);
}

// Grid row 1 is model row 0, hence row-1; with no model the answer is -1.
int TGradeTabela::LinhaDaTabela(int row) const { return FModelo ? FModelo->LinhaDaTabela(row - 1) : -1; }

int TGradeTabela::ColCount() const { return FModelo ? FModelo->columnCount() : 0; }

// Always at least 1, for the caption row, even without a model.
int TGradeTabela::RowCount() const { return (FModelo ? FModelo->rowCount() : 0) + 1; }

QString TGradeTabela::Cells(int col, int row) const
{
    // Reads outside the grid, or with no model, give an empty string.
    if (!FModelo || col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return QString();
    if (row == 0) return FModelo->headerData(col, Qt::Horizontal).toString();
    return FModelo->index(row - 1, col).data().toString();
}

// An invalid current index has column -1, which is clamped to 0.
int TGradeTabela::Col() const { return std::max(0, currentIndex().column()); }

TGridRect TGradeTabela::Selection() const
{
    if (selectionModel()) {
        const QItemSelection sel = selectionModel()->selection();
        if (!sel.isEmpty()) {
            const QItemSelectionRange &f = sel.first();
            // Model rows shift by 1 into grid rows; the first range is the whole selection under
            // ContiguousSelection.
            return {f.left(), f.top() + 1, f.right(), f.bottom() + 1};
        }
    }
    const int c = Col();
    // With no current cell the row is 0, so the fallback rectangle is the single cell (0,1).
    const int r = std::max(0, currentIndex().row()) + 1;
    return {c, r, c, r};
}

void TGradeTabela::SetSelection(const TGridRect &r)
{
    // Needs at least one column and one value row; otherwise the call does nothing.
    if (ColCount() == 0 || RowCount() < 2) return;
    const int ultima = ColCount() - 1;
    const int esq = std::clamp(r.Left, 0, ultima), dir = std::clamp(r.Right, 0, ultima);
    const int linhas = RowCount() - 1;
    // Grid rows become model rows and are clamped. Example: {-3, 0, 99, 5} on 10 columns and 1
    // value row gives columns 0..9 and model rows clamp(-1,0,0)=0 to clamp(4,0,0)=0.
    const int topo = std::clamp(r.Top - 1, 0, linhas - 1), baixo = std::clamp(r.Bottom - 1, 0, linhas - 1);
    // Blocking the selection model keeps a programmatic move from emitting Clicado through
    // selectionChanged. It also silences the view's own repaint on selection change, hence the
    // explicit update at the end.
    const QSignalBlocker bloqueio(selectionModel());
    // NoUpdate makes the top-left cell current without touching the selection, which the next call
    // replaces.
    selectionModel()->setCurrentIndex(model()->index(topo, esq), QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(model()->index(topo, esq), model()->index(baixo, dir)),
                             QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

void TGradeTabela::MoverPara(int col, int row)
{
    SetSelection({col, row, col, row});
}

QList<int> TGradeTabela::ColunasSelecionadas() const
{
    const TGridRect r = Selection();
    QList<int> colunas;
    for (int c = r.Left; c <= r.Right; ++c)
        for (int l = r.Top; l <= r.Bottom; ++l) colunas << c;
    return colunas;
}

TSelecao TGradeTabela::SelecaoDaTabela() const
{
    const TGridRect r = Selection();
    // Rows go through LinhaDaTabela so the commands get table rows; columns are the same in grid
    // and table and pass unchanged.
    return {LinhaDaTabela(r.Top), LinhaDaTabela(r.Bottom), r.Left, r.Right};
}

bool TGradeTabela::ColunaSomenteLeitura(int col) const
{
    // With no value rows, no column counts as read-only.
    if (!FModelo || RowCount() < 2) return false;
    for (int r = 0; r < FModelo->rowCount(); ++r)
        if (!FModelo->index(r, col).data(TModeloTabelaQt::PapelSomenteLeitura).toBool()) return false;
    return true;
}

void TGradeTabela::SetCores(const QColor &fundo, const QColor &fundoFixo, const QColor &texto, const QColor &destaque)
{
    FFundo = fundo;
    FFundoFixo = fundoFixo;
    FTexto = texto;
    FDestaque = destaque;
    aplicarEstilo();
}

void TGradeTabela::SetLinhasVerticais(bool v)
{
    FLinhasVerticais = v;
    viewport()->update();
}

void TGradeTabela::aplicarEstilo()
{
    QPalette pal = palette();
    // Base and Window both take the background, so the empty area past the last column matches the
    // cells; shared helpers style the header and scroll bars.
    pal.setColor(QPalette::Base, FFundo);
    pal.setColor(QPalette::Window, FFundo);
    pal.setColor(QPalette::Text, FTexto);
    setPalette(pal);
    AplicarEstiloCabecalho(this, FFundoFixo, FTexto, FFundo);
    EscurecerBarrasDeRolagem(this);
    viewport()->update();
}

void TGradeTabela::keyPressEvent(QKeyEvent *e)
{
    bool consumida = false;
    // OnKeyDown sees the key first; if it throws, ExecutarEvento swallows the error and the key
    // counts as not consumed.
    ExecutarEvento([&] { consumida = OnKeyDown && OnKeyDown(e); });
    if (consumida) return;
    // Typing never searches the cells nor edits them.
    if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
        // The key is not passed on. A set AvisoDeDigitacao supplies the status text; otherwise the
        // translated numbers-only notice is used.
        ExecutarEvento([this] { AvisarNoStatus(AvisoDeDigitacao ? AvisoDeDigitacao() : Traduzir(txtSoNumeros)); });
        return;
    }
    // Arrows, paging and the other non-printing keys keep Qt's navigation.
    QTableView::keyPressEvent(e);
}

void TGradeTabela::mousePressEvent(QMouseEvent *e)
{
    // The right button only opens the pop-up menu: the commands act on the selection as it is.
    if (e->button() == Qt::RightButton) {
        // Accepting here keeps QTableView from moving the current cell under the cursor; the menu
        // itself comes from customContextMenuRequested.
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void TGradeTabela::mouseReleaseEvent(QMouseEvent *e)
{
    QTableView::mouseReleaseEvent(e);
    // Emitted after the base class has updated the selection, so handlers read the new cell;
    // selectionChanged may also emit Clicado for the same click.
    if (e->button() == Qt::LeftButton) emit Clicado();
}

void TGradeTabela::mouseDoubleClickEvent(QMouseEvent *e)
{
    QTableView::mouseDoubleClickEvent(e);
    emit DuploClique();
}

void TGradeTabela::focusInEvent(QFocusEvent *e)
{
    QTableView::focusInEvent(e);
    // LigarPaginaLinha uses Entrou and Saiu to refresh the legend and store the column.
    emit Entrou();
}

void TGradeTabela::focusOutEvent(QFocusEvent *e)
{
    QTableView::focusOutEvent(e);
    emit Saiu();
}

// ---- header and legend --------------------------------------------------------------------

TCabecalhoEditor::TCabecalhoEditor(QWidget *parent) : TCabecalhoDlg(parent)
{
    QFont f = font();
    // A pixel-size font and a fixed 33-pixel height keep the bar the same size whatever the system
    // font.
    f.setPixelSize(16);
    f.setBold(true);
    setFont(f);
    SetCorDoTexto(TCores::Claro());
    setFixedHeight(33);
}

void TCabecalhoEditor::mouseReleaseEvent(QMouseEvent *e)
{
    TCabecalhoDlg::mouseReleaseEvent(e);
    // Emitted for any button after the base handling; CriarCabecalho turns it into the left-menu
    // toggle.
    emit Clicado();
}

void TRotuloClicavel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    emit Clicado();
}

// ---- table editors ---------------------------------------------------------------------

void TFormTabela::CarregarDados()
{
    // The map is passed by reference for this call only; with no map open, nothing is loaded.
    if (const TZembrax *m = MapaAtual()) CarregarDados(*m);
}

void TFormTabela::Salvar()
{
    // When SoltoDoMapa() is true nothing is written, even with a map open.
    if (SoltoDoMapa()) return;
    if (TZembrax *m = MapaAtual()) Salvar(*m);
}

void PreencherSerie(TSerieLinha &serie, const TTabela &tabela, int linha)
{
    serie.Clear();
    for (int c = 0; c < tabela.Colunas(); ++c)
        if (!tabela.Vazia(linha, c)) serie.Add(c, tabela.Mostrado(linha, c).toDouble(), tabela.Rotulo(c));
}

// ---- page parts ----------------------------------------------------------------------------

QBoxLayout *CriarLayoutPagina(QWidget *form)
{
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    // Zero margins and spacing make the header, chart and panels touch.
    layout->setSpacing(0);
    return layout;
}

TGraficoLinhas *CriarGraficoPagina(QWidget *form, QBoxLayout *layout, const QString &nome)
{
    auto *grafico = new TGraficoLinhas(form);
    grafico->setObjectName(nome);
    PrepararGraficoTabela(*grafico);
    // Stretch 1 gives the chart all the height that the fixed-height header and panels leave.
    layout->addWidget(grafico, 1);
    return grafico;
}

QAction *AdicionarComando(QMenu *menu, const TTexto &texto, const QString &nome, std::function<void()> acao)
{
    // Created with empty text; TextoDoComando then sets the translated text and stores every
    // language.
    QAction *act = menu->addAction(QString());
    TextoDoComando(act, texto);
    act->setObjectName(nome);
    // The handler is moved into the lambda, and the menu is the context, so the connection ends
    // with the menu.
    QObject::connect(act, &QAction::triggered, menu, [acao = std::move(acao)] { ExecutarEvento(acao); });
    return act;
}

namespace {
// Property key shared by TextoDoComando, which writes it, and TraduzirComandos, which reads it.
const char *const kTextosDoComando = "textosDoComando";
} // namespace

void TextoDoComando(QAction *acao, const TTexto &texto)
{
    acao->setProperty(kTextosDoComando, QStringList(texto.begin(), texto.end()));
    acao->setText(Traduzir(texto));
}

void TraduzirComandos(QWidget *form, int idioma)
{
    for (QAction *a : form->findChildren<QAction *>()) {
        const QStringList textos = a->property(kTextosDoComando).toStringList();
        // Actions without exactly four stored texts are left alone; an idioma outside 0..3 falls
        // back to the first text.
        if (textos.size() == 4) a->setText(textos.value(idioma, textos.first()));
    }
}

void MotivoSomenteLeituraNoIdioma(TTabela &tabela, int linha, const TTexto &motivo, int idioma)
{
    for (int c = 0; c < tabela.Colunas(); ++c)
        if (tabela.SomenteLeitura(linha, c)) tabela.MarcarSomenteLeitura(linha, c, Traduzir(motivo, idioma));
}

void TFormTabela::changeEvent(QEvent *e)
{
    TEuForm::changeEvent(e);
    // Base handling runs first; then every action under the form is relabelled with the current
    // language index.
    if (e->type() == QEvent::LanguageChange) TraduzirComandos(this, IndiceIdioma());
}

void LigarPaginaLinha(const TPaginaLinha &p)
{
    TEuForm *form = p.Form;
    TGradeTabela *grade = p.Grade;
    // Each lambda keeps its own copy of p, so its pointers and callbacks outlive the caller's
    // TPaginaLinha; the inner lambdas use that copy by reference during the call.
    QObject::connect(grade, &TGradeTabela::Clicado, form, [p] {
        ExecutarEvento([&p] {
            p.SelecionarGrade();
            p.AtualizarLegenda();
        });
    });
    // One handler serves both focus in and focus out: it refreshes the legend and stores the
    // current column in the field the page reads.
    auto entradaSaida = [p] {
        ExecutarEvento([&p] {
            p.AtualizarLegenda();
            *p.CampoSelecionado = p.Grade->Col();
        });
    };
    QObject::connect(grade, &TGradeTabela::Entrou, form, entradaSaida);
    QObject::connect(grade, &TGradeTabela::Saiu, form, entradaSaida);
    QObject::connect(grade, &QWidget::customContextMenuRequested, form,
                     [menu = p.Menu, grade](const QPoint &pt) { menu->popup(grade->viewport()->mapToGlobal(pt)); });
    QObject::connect(p.Grafico, &QCustomPlot::mouseMove, form, [p](QMouseEvent *e) {
        ExecutarEvento([&p, e] {
            *p.IndiceValor = p.Form->GetXValueIndex(p.Grafico, *p.Serie, int(e->position().x()) - 2);
        });
    });
    QObject::connect(p.Grafico, &TGraficoLinhas::Clicado, form, [p] {
        ExecutarEvento([&p] {
            // A click with index -1 does nothing. Otherwise the grid moves to that column on value
            // row 1, takes focus and selects as a grid click would.
            if (*p.IndiceValor < 0) return;
            p.Grade->MoverPara(*p.IndiceValor);
            p.Grade->setFocus(Qt::MouseFocusReason);
            p.SelecionarGrade();
        });
    });
    // AtualizarGrafico runs after each chart redraw.
    QObject::connect(p.Grafico, &TGraficoLinhas::Desenhado, form, [p] { ExecutarEvento([&p] { p.AtualizarGrafico(); }); });
    InstalarTeclaAntialias(form, *p.Grafico);
}

int ColunasRPM(Currency rotacaoMaxima)
{
    constexpr int maximo = 100;
    int n = 0;
    while (n < maximo && EixoRPM[size_t(n)] <= rotacaoMaxima) ++n;
    return n;
}

int ColunasMAP(Currency pressaoMaxima)
{
    int n = 0;
    while (n < int(EixoMAP.size()) && EixoMAP[size_t(n)] <= pressaoMaxima) ++n;
    return n;
}

void TraduzirPrefixoDaLegenda(QLabel &legenda, const TTexto &prefixo, int idioma)
{
    const QString texto = legenda.text();
    for (const QString &outro : prefixo)
        if (!outro.isEmpty() && texto.startsWith(outro)) {
            legenda.setText(Traduzir(prefixo, idioma) + texto.mid(outro.size()));
            return;
        }
}

TCabecalhoEditor *CriarCabecalho(QWidget *form, QBoxLayout *layout, TRotuloClicavel *&legenda,
                                 const QString &textoLegenda)
{
    auto *header = new TCabecalhoEditor(form);
    header->setObjectName(QStringLiteral("Header"));
    // The same colour at both ends gives a flat fill.
    header->SetGradiente(TCores::Fundo(), TCores::Fundo());
    auto *hl = new QHBoxLayout(header);
    hl->setContentsMargins(0, 0, 10, 0);
    // The stretch before the legend pushes it to the right, 10 pixels from the edge.
    hl->addStretch();
    legenda = new TRotuloClicavel(textoLegenda, header);
    legenda->setObjectName(QStringLiteral("lbLegenda"));
    QFont f = legenda->font();
    f.setPixelSize(14);
    f.setBold(true);
    legenda->setFont(f);
    hl->addWidget(legenda);
    layout->addWidget(header);
    // Both clicks toggle the left menu under ExecutarEvento; the form is the context, so the
    // connections end with it.
    QObject::connect(header, &TCabecalhoEditor::Clicado, form, [] { ExecutarEvento(AlternarMenuPrincipal); });
    QObject::connect(legenda, &TRotuloClicavel::Clicado, form, [] { ExecutarEvento(AlternarMenuPrincipal); });
    return header;
}

TGradeTabela *CriarPainelGrade(QWidget *form, QBoxLayout *layout, QWidget *&painel, QLabel **rotulo,
                               const QString &texto, const QString &nomePainel, const QString &nomeGrade)
{
    painel = new QWidget(form);
    painel->setObjectName(nomePainel);
    painel->setAutoFillBackground(true);
    QPalette pal = painel->palette();
    pal.setColor(QPalette::Window, TCores::Fundo());
    painel->setPalette(pal);
    auto *l = new QHBoxLayout(painel);
    l->setContentsMargins(4, 2, 4, 2);
    // The caption label exists only when rotulo is non-null, and its width is fixed at 16 pixels.
    if (rotulo) {
        *rotulo = new QLabel(texto, painel);
        (*rotulo)->setFixedWidth(16);
        QFont f = (*rotulo)->font();
        f.setBold(true);
        (*rotulo)->setFont(f);
        l->addWidget(*rotulo);
    }
    auto *grade = new TGradeTabela(painel);
    grade->setObjectName(nomeGrade);
    // The horizontal scroll bar is always shown and the vertical one never, so the fixed height
    // below holds whatever the column count.
    grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header row plus one value row (2 × 20 = 40 pixels), plus the scroll bar's hinted height
    // and the frame at top and bottom.
    grade->setFixedHeight(2 * AlturaLinha + grade->horizontalScrollBar()->sizeHint().height() + 2 * grade->frameWidth());
    // customContextMenuRequested is emitted instead of showing a default menu; LigarPaginaLinha
    // connects it to the page's menu.
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(grade, 1);
    layout->addWidget(painel);
    return grade;
}

// ---- palette ------------------------------------------------------------------------------

namespace {
// 50% lighter than the edit background; charts and 3-D surfaces use it for their grid.
QColor CorGradeGrafico() { return TCores::FundoEdicao().lighter(150); }
} // namespace

void AplicarCoresGrafico(TGraficoLinhas &grafico)
{
    TModeloGrafico &m = grafico.Modelo();
    m.SetCores(TCores::Fundo(), TCores::Fundo(), TCores::TextoSecundario(), TCores::Texto());
    const QColor grade = CorGradeGrafico();
    m.EixoX().SetCores(TCores::TextoSecundario(), TCores::TextoSecundario(), grade);
    // Every Y axis gets the same colours as the X axis.
    for (int i = 0; i < m.QuantidadeEixosY(); ++i)
        m.EixoY(i).SetCores(TCores::TextoSecundario(), TCores::TextoSecundario(), grade);
}

void AplicarCoresGrade(TGradeTabela &grade, const QColor &destaque)
{
    grade.SetCores(TCores::Fundo(), TCores::FundoEdicao(), TCores::Texto(), destaque);
}

void AplicarCoresSuperficie(TModeloSuperficie &superficie)
{
    superficie.Fundo = TCores::Fundo();
    superficie.CorRotulos = TCores::Claro();
    superficie.CorGrade = CorGradeGrafico();
}

void PrepararGraficoTabela(TGraficoLinhas &grafico)
{
    TModeloGrafico &m = grafico.Modelo();
    m.SetTitulo(QString());
    m.SetLegendaVisivel(false);
    m.EixoX().SetRotulosDosPontos(true);
    m.EixoX().SetDeslocamento(12);
    m.EixoX().SetGrade(false);
    AplicarCoresGrafico(grafico);
}

TSerieLinha &AdicionarSerieTabela(TGraficoLinhas &grafico, const QString &titulo, const QColor &cor)
{
    TSerieLinha &s = grafico.Modelo().AdicionarSerie(titulo, cor);
    s.SetTamanhoPonto(5);
    s.SetLarguraLinha(2);
    return s;
}

void InstalarTeclaAntialias(QWidget *form, TGraficoLinhas &grafico)
{
    auto *atalho = new QShortcut(QKeySequence(Qt::Key_F11), form);
    // F11 fires only while focus is in this form or its children, so open pages do not toggle each
    // other's charts; the chart is the connection's context.
    atalho->setContext(Qt::WidgetWithChildrenShortcut);
    TGraficoLinhas *g = &grafico;
    QObject::connect(atalho, &QShortcut::activated, g,
                     [g] { ExecutarEvento([g] { g->Modelo().SetAntialias(!g->Modelo().Antialias()); }); });
}

// ---- bands --------------------------------------------------------------------------------

QList<TFaixaGrafico> FaixasDeSelecao(const TSerieLinha &serie, const QList<int> &colunas, int selecionado,
                                     int largura, const QColor &cor)
{
    // An empty list falls back to the selected column alone.
    const QList<int> marcadas = colunas.isEmpty() ? QList<int>{selecionado} : colunas;
    QList<TFaixaGrafico> faixas;
    for (int c : marcadas) {
        // Negative columns, and columns past the series' points, get no band.
        if (c < 0 || c >= serie.Count()) continue;
        TFaixaGrafico f;
        f.Orientacao = Qt::Vertical;
        // Start equal to end makes the band a vertical line, drawn largura pixels wide at the
        // point's X.
        f.Inicio = f.Fim = serie.XValue(c);
        f.LarguraPixels = largura;
        f.Cor = cor;
        // Equal bands are dropped, so a column that ColunasSelecionadas repeats once per row
        // yields a single band.
        if (!faixas.contains(f)) faixas << f;
    }
    return faixas;
}

QColor CorFaixaInjecao() { return QColor(0x2F, 0x4F, 0x4F); }
QColor CorFaixaIgnicao() { return QColor(0x50, 0x50, 0x30); }

// ---- value axes -----------------------------------------------------------------------------

void EscalaMS(TEixoGrafico &eixo, double maior) { eixo.SetFaixa(0, Config()->ChartDrawMS(maior)); }

void EscalaPercentual(TEixoGrafico &eixo, double menor, double maior)
{
    // Config derives both bounds from the data's extremes.
    eixo.SetFaixa(Config()->ChartDrawMin(menor), Config()->ChartDrawMax(maior));
}

void EscalaPonto(TEixoGrafico &eixo, double menor, double maior)
{
    eixo.SetFaixa(Config()->ChartDrawPontoMin(menor), Config()->ChartDrawPontoMax(maior));
}

void AvisarLimitados(const TLimitados &limitados)
{
    // A zero total shows nothing.
    if (limitados.Total() > 0) ShowWarning(TextoLimitados(limitados));
}

// ---- keys -------------------------------------------------------------------------------------

int DirecaoDaTecla(const QKeyEvent &e) { return DirecaoDaTecla(e.key()); }

int DirecaoDaTecla(int tecla)
{
    switch (tecla) {
    case Qt::Key_Up:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return 1;
    case Qt::Key_Down:
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return -1;
    default:
        return 0;
    }
}

bool PassoGrande(const QKeyEvent &e) { return PassoGrande(e.key(), e.modifiers()); }

bool TeclaDeDigitacao(const QKeyEvent &e)
{
    if (e.key() == Qt::Key_Backspace) return true;
    return e.text().size() == 1 && e.text().at(0) >= u'0' && e.text().at(0) <= u'9';
}

bool TeclaQueIniciaValor(const QKeyEvent &e)
{
    return TeclaDeDigitacao(e) || e.text() == QStringLiteral(",") || e.text() == QStringLiteral(".");
}

void InformarComTecla(const QKeyEvent &e, const std::function<void()> &informar)
{
    // The TTeclaDaGrade built from the event lives for the whole call to informar and ends when it
    // returns.
    const TTeclaDaGrade tecla(e);
    informar();
}

Currency PassoDaResolucao(uint8_t codigo)
{
    // Codes other than 1 and 22 take the last step; fromRaw takes the value in Currency's internal
    // units.
    if (codigo == 1) return Currency::fromRaw(10);
    if (codigo == 22) return Currency::fromRaw(200);
    return Currency::fromRaw(400);
}

// ---- texts ------------------------------------------------------------------------------------

QString TextoMS(Currency v) { return FormatCurr(QStringLiteral("0.000"), v); }
QString TextoGraus(Currency v) { return FormatCurr(QStringLiteral("0.00"), v); }
// Leading and trailing spaces are trimmed before conversion.
Currency LerCelula(const QString &texto) { return StrToCurr(texto.trimmed()); }

// ---- handlers ---------------------------------------------------------------------------------

void ExecutarEvento(const std::function<void()> &acao)
{
    try {
        // EAbort is caught first and dropped with no log line. Other Exception and std::exception
        // errors are logged only when ServicosJanela() returns a service; exceptions of any other
        // type are not caught here.
        acao();
    } catch (const EAbort &) {
    } catch (const Exception &e) {
        if (IServicosJanela *s = ServicosJanela()) s->GravarLog(e.message());
    } catch (const std::exception &e) {
        // what() is decoded as local 8-bit text.
        if (IServicosJanela *s = ServicosJanela()) s->GravarLog(QString::fromLocal8Bit(e.what()));
    }
}

void AlternarMenuPrincipal()
{
    // Does nothing when there is no window service.
    if (IServicosJanela *s = ServicosJanela()) s->MostrarEsconder();
}

void DesligarEventos(QObject *form)
{
    // findChildren is recursive, so this cuts every signal from every descendant to slots or
    // lambdas whose receiver or context is the form, such as LigarPaginaLinha's. Connections with
    // another context, like AdicionarComando's menu-bound ones, remain.
    for (QObject *filho : form->findChildren<QObject *>()) QObject::disconnect(filho, nullptr, form, nullptr);
}
