/*
 * Builds read-only views that show one computed table of the current map both as a coloured grid
 * and as a 3-D surface. On each load, TFormVista3D::CarregarDados runs the subclass's Calcular,
 * which fills the columns, the X-axis range and the cells through Estrutura and Tabela.SetValor.
 * It then takes the largest shown value, refreshes the grid, sizes its columns and feeds the
 * surface from the same table. That largest value must be known before CarregarGrafico3D, which
 * derives the Z range and colour scale from it. The injection view picks bank A's or B's MAP or
 * TPS main map and applies the rpm correction, and the ignition view adds the rpm and MAP
 * corrections.
 */
#include "uFormVistas3D.h"

#include "EuDialogs.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uTextosEditores.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <algorithm>
#include <cmath>

namespace {

const TTexto txtBancadaA = {"Mapa principal x RPM 3D ( Bancada A )", "Main map x RPM 3D ( Bank A )",
                            "Cartographie principale x RPM 3D ( Rampe A )", "Mapa principal x RPM 3D ( Bancada A )"};
const TTexto txtBancadaB = {"Mapa principal x RPM 3D ( Bancada B )", "Main map x RPM 3D ( Bank B )",
                            "Cartographie principale x RPM 3D ( Rampe B )", "Mapa principal x RPM 3D ( Bancada B )"};
const TTexto txtCaptionIgnicao = {"Ignição RPM x MAP", "Ignition RPM x MAP", "Allumage RPM x MAP",
                                  "Encendido RPM x MAP"};
const TTexto txtSomenteVisualizacao = {" ** Somente visualização **", " ** View only **", " ** Affichage seul **",
                                       " ** Solo visualización **"};
const TTexto txtAvancoIgnicao = {"Avanço de ignição", "Ignition advance", "Avance à l'allumage",
                                 "Avance de encendido"};
QString SomenteVisualizacao() { return Traduzir(txtSomenteVisualizacao); }
// The MAP columns for the map's maximum pressure, each captioned with a " bar" suffix; the MAP
// injection view and the ignition view both use them.
QStringList colunasMAPComBar(const TZembrax &m)
{
    return RotulosMAP(ColunasMAP(m.Configuracoes.PressaoMaxima), QStringLiteral(" bar"));
}

// One width for every column, at least the grid's own, wide enough for the widest
// caption ("-0,90 bar") and for the values, which the coloured cells draw in bold.
void AjustarLarguraColunas(TGradeTabela &grade, int minima)
{
    QHeaderView *cabecalho = grade.horizontalHeader();
    const QFontMetrics titulos(cabecalho->font());
    QFont negrito = grade.font();
    negrito.setBold(true);
    const QFontMetrics valores(negrito);
    int largura = minima;
    for (int c = 0; c < grade.ColCount(); ++c) {
        // The caption's padding and border, and the room of the style's header margins.
        largura = std::max(largura, titulos.horizontalAdvance(grade.Cells(c, 0)) + 12);
        // Row 0 holds the captions and is measured with the header font; every data row is
        // measured in bold, so a value that is drawn bold in a coloured cell still fits.
        for (int r = 1; r < grade.RowCount(); ++r) largura = std::max(largura, valores.horizontalAdvance(grade.Cells(c, r)) + 6);
    }
    // A default section size sets every column at once, so the widest text in any column decides
    // the width of all of them.
    cabecalho->setDefaultSectionSize(largura);
}

// Each row keeps four decimals, so the rpm correction and the quick adjustment work on unrounded
// values. The shown format has three decimals for injection times and two for ignition degrees.
TPoliticaValor politicaDaVista(bool injecao)
{
    TPoliticaValor p;
    p.Decimais = 4;
    p.Formato = injecao ? QStringLiteral("0.000") : QStringLiteral("0.00");
    return p;
}

} // namespace

// Built once: a header with its legend hidden, an 8-pixel strip at the left for injection only
// (coloured in FormShow), then the grid above the surface with a 1:2 stretch.
TFormVista3D::TFormVista3D(QWidget *parent, bool injecao) : TFormTabela(parent), FInjecao(injecao)
{
    QBoxLayout *layout = CriarLayoutPagina(this);
    TRotuloClicavel *legenda = nullptr;
    Header = CriarCabecalho(this, layout, legenda, QString());
    legenda->setVisible(false);
    auto *corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    if (injecao) {
        pnlLeft = new QWidget(this);
        pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
        pnlLeft->setFixedWidth(8);
        corpo->addWidget(pnlLeft);
    }
    auto *coluna = new QVBoxLayout;
    Grid = new TGradeTabela(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetTitulosDasLinhas(true);
    Grid->Ligar(Tabela, {});
    AplicarCoresGrade(*Grid, injecao ? TCores::Injecao() : TCores::Ignicao());
    // The grid asks the view for each cell's fill, so the colours follow the shown values after
    // every reload.
    Grid->CorDaCelula = [this](int l, int c) { return CorDaCelula(l, c); };
    Grid->AvisoDeDigitacao = [] { return Traduzir(txtGradeSoVisualizacao); };
    // Read before any load resizes the header, so AjustarLarguraColunas never makes the columns
    // narrower than the grid's first width.
    FLarguraColunaMinima = Grid->horizontalHeader()->defaultSectionSize();
    coluna->addWidget(Grid, 1);
    P3D = new TSuperficie3D(this, IndiceIdioma());
    P3D->setObjectName(QStringLiteral("P3D"));
    coluna->addWidget(P3D, 2);
    corpo->addLayout(coluna, 1);
    layout->addLayout(corpo, 1);
    TModeloSuperficie &s = P3D->Modelo();
    s.EixoX.Decimais = 1;
    s.EixoY.Decimais = 0; // whole rpm
    s.EixoZ.Decimais = 2;
    // The qualified call runs the base version explicitly, and each subclass constructor then
    // calls its own Idioma in the same way.
    TFormVista3D::Idioma();
}

void TFormVista3D::Idioma()
{
    const int idioma = IndiceIdioma();
    TModeloSuperficie &s = P3D->Modelo();
    s.EixoY.Titulo = Traduzir(txtRotacao, idioma);
    s.EixoZ.Titulo = Traduzir(FInjecao ? txtTempoDeInjecao : txtAvancoIgnicao, idioma);
    P3D->SetIdioma(idioma);
    // Before the first load the surface has no columns, so the titles are only stored and nothing
    // is redrawn.
    if (s.Colunas() > 0) P3D->Atualizar();
}

void TFormVista3D::Estrutura(const TZembrax &m, const QStringList &colunas)
{
    // One row per LegendaRPM point up to the maximum rpm. Clearing first means a reload after the
    // maximum rpm or pressure changes keeps no stale rows or columns.
    const int linhas = ColunasRPM(m.Configuracoes.RotacaoMaxima);
    Tabela.Limpar();
    Tabela.DefinirColunas(colunas);
    for (int i = 0; i < linhas; ++i) Tabela.AdicionarLinha(politicaDaVista(FInjecao), LegendaRPM[size_t(i)]);
    // Kept for the surface's Y axis, which runs from 0 to this value.
    FRotacaoMaxima = m.Configuracoes.RotacaoMaxima.toDouble();
}

void TFormVista3D::CarregarDados(const TZembrax &m)
{
    // The flag stays true for the whole load; the local guard's destructor clears it on every
    // exit, including when Calcular throws.
    FCarregandoDados = true;
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{FCarregandoDados};
    Calcular(m);
    // Starts far below any value so that the first shown value replaces it; a row with no shown
    // value gives no optional and is skipped.
    FMaximo = -9999999;
    for (int l = 0; l < Tabela.Linhas(); ++l)
        if (const auto maior = Tabela.MaiorMostrado(l)) FMaximo = std::max(FMaximo, maior->toDouble());
    // The grid is refreshed before the widths are measured from its cells, and the unchanged state
    // is set last because loading is not an edit.
    Tabela.Notificar(true);
    AjustarLarguraColunas(*Grid, FLarguraColunaMinima);
    CarregarGrafico3D();
    SetTemAlteracao(false);
}

void TFormVista3D::CarregarGrafico3D()
{
    TModeloSuperficie &s = P3D->Modelo();
    QList<double> xs, ys;
    QList<QList<std::optional<double>>> valores;
    double menor = 0;
    // TPS columns sit at 5 × c percent (0, 5, 10 … 100); MAP columns sit at the pressure of the
    // same index on the MAP axis.
    for (int c = 0; c < Tabela.Colunas(); ++c) xs << (FXTitulo == QLatin1String("TPS") ? 5.0 * c : EixoMAP[size_t(c)].toDouble());
    for (int l = 0; l < Tabela.Linhas(); ++l) {
        ys << EixoRPM[size_t(l)].toDouble();
        QList<std::optional<double>> linha;
        for (int c = 0; c < Tabela.Colunas(); ++c) {
            // Empty cells become gaps in the surface rather than zeros.
            linha << (Tabela.Vazia(l, c) ? std::nullopt : std::optional<double>(Tabela.Mostrado(l, c).toDouble()));
            // menor starts at 0 and drops only for negative values; for example, an advance of
            // -3.5 makes it -3.5, and PisoDoEixo then gets a floor below it.
            if (linha.last()) menor = std::min(menor, *linha.last());
        }
        valores << linha;
    }
    s.DefinirGrade(xs, ys, valores);
    s.EixoX.Titulo = FXTitulo;
    s.EixoX.Minimo = FXMin;
    s.EixoX.Maximo = FXMax;
    s.EixoY.Minimo = 0;
    s.EixoY.Maximo = FRotacaoMaxima;
    // From 0, or from below the lowest value (a negative advance), to a floor that is marked.
    s.EixoZ.Minimo = PisoDoEixo(menor, FMaximo + 1);
    // The axis top is one above the largest value and the colour scale's top is two above; for
    // example, a largest value of 12.4 gives 13.4 and 14.4.
    s.EixoZ.Maximo = FMaximo + 1;
    s.EscalaMinimo = 0;
    s.EscalaMaximo = FMaximo + 2;
    // Every load resets the view to the same angles and zoom.
    s.RotacaoX = 41;
    s.RotacaoZ = 320;
    s.Ampliacao = 0.7;
    AplicarCoresSuperficie(s);
    P3D->Atualizar();
}

QColor TFormVista3D::CorDoValor(double v, double fator)
{
    const double escalado = v * fator;
    // Truncation is toward zero and anything above 100 is capped. For example, 6 ms × 12 = 72
    // gives red 255 and green 255 − 22·255/50 = 255 − 112 = 143.
    int p = escalado > 100 ? 100 : int(std::trunc(escalado));
    p = std::max(p, 0);
    // At p = 25 the colour is red 6375/50 = 127 (integer division) with full green, a
    // yellow-green.
    if (p <= 50) return QColor(p * 255 / 50, 255, 0);
    return QColor(255, 255 - (p - 50) * 255 / 50, 0);
}

QColor TFormVista3D::CorDaCelula(int linha, int coluna) const
{
    // Empty cells get a default-constructed (invalid) QColor.
    if (Tabela.Vazia(linha, coluna)) return {};
    // The text's value: 100 % at 8.33 ms (injection) or at 40 degrees (ignition).
    TPoliticaValor texto;
    // The value is first normalised to the decimals the text shows, so the colour matches what is
    // read and not the four decimals kept.
    texto.Decimais = FInjecao ? 3 : 2;
    const Currency v = Normalizar(texto, Tabela.Mostrado(linha, coluna));
    return CorDoValor(v.toDouble(), FInjecao ? 12 : 2.5);
}

void TFormVista3D::FormShow()
{
    // The base FormShow runs first, then the header gets a flat gradient (the same colour at both
    // ends) and the data loads.
    TFormTabela::FormShow();
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
    if (pnlLeft) CorDeFundo(pnlLeft, TCores::Fundo());
    TFormTabela::CarregarDados();
}

// Every activation reloads from the current map.
void TFormVista3D::FormActivate() { TFormTabela::CarregarDados(); }

// ---- injection ------------------------------------------------------------------------------

TformInjecaoBancadaA::TformInjecaoBancadaA(QWidget *parent, bool bancadaA)
    : TFormVista3D(parent, true), FBancadaA(bancadaA)
{
    setObjectName(bancadaA ? QStringLiteral("formInjecaoBancadaA") : QStringLiteral("FormInjecaoBancadaB"));
    // Qualified so that this class's version runs from its constructor.
    TformInjecaoBancadaA::Idioma();
}

void TformInjecaoBancadaA::Idioma()
{
    TFormVista3D::Idioma();
    const int idioma = IndiceIdioma();
    SetCaption(Traduzir(FBancadaA ? txtBancadaA : txtBancadaB, idioma));
    // Bank A's header comes from Cabecalho, while bank B's is the translated title padded with 15
    // spaces; both end with the view-only mark.
    Header->SetCaption((FBancadaA ? Cabecalho(txtBancadaA, idioma) : QString(15, u' ') + Traduzir(txtBancadaB, idioma)) +
                       SomenteVisualizacao());
}

void TformInjecaoBancadaA::AtualizarDados() { TFormTabela::CarregarDados(); }

void TformInjecaoBancadaA::Calcular(const TZembrax &m)
{
    // The main map's kind chooses the columns, the X range and the source lists: MAP columns run
    // from -0.9 bar to the maximum pressure, and TPS columns run from 0 to 100.
    const bool porMAP = m.Configuracoes.MapaPrincipal == tpMAP;
    QStringList colunas;
    if (porMAP) {
        colunas = colunasMAPComBar(m);
        FXMin = -0.9;
        FXMax = m.Configuracoes.PressaoMaxima.toDouble();
        FXTitulo = QStringLiteral("MAP");
    } else {
        for (const QString &t : LegendaTPS5) colunas << t;
        FXMin = 0;
        FXMax = 100;
        FXTitulo = QStringLiteral("TPS");
    }
    Estrutura(m, colunas);
    // The list and the field name passed to ArredondarGuardado must name the same table, for the
    // same bank and kind.
    const TList<Currency> &base = porMAP ? (FBancadaA ? m.Injecao.MapaPrincipal_A : m.Injecao.MapaPrincipal_B)
                                         : (FBancadaA ? m.Injecao.TPS_A : m.Injecao.TPS_B);
    const char *campo = porMAP ? (FBancadaA ? "Injecao.MapaPrincipal_A" : "Injecao.MapaPrincipal_B")
                               : (FBancadaA ? "Injecao.TPS_A" : "Injecao.TPS_B");
    const TList<int8_t> &correcao = m.Injecao.InjecaoXRPM;
    // The result is tested as a truth value below. When it is set, cells keep the exact product
    // and each row gets the adjustment through DefinirAjuste.
    const TAjuste ajuste = AjustePercentualInjecao(FBancadaA ? m.Injecao.AjusteRapidoMapaPrincipalA
                                                             : m.Injecao.AjusteRapidoMapaPrincipalB,
                                                   FBancadaA ? m.Configuracoes.DeadTimeA : m.Configuracoes.DeadTimeB);
    // Row l is an rpm point with correction correcao[l] percent, and column c is a load point of
    // base[c]. For example, a base of 5.0 ms with a correction of -10 gives 5.0 × 90 / 100 = 4.5
    // ms.
    for (int l = 0; l < Tabela.Linhas(); ++l) {
        for (int c = 0; c < Tabela.Colunas(); ++c) {
            if (c >= base.Count() || l >= correcao.Count()) continue; // left empty
            // The rpm correction, kept to four decimals for the quick adjustment to work on;
            // without one, shown as the map's ticks give it, rounded once to the shown decimals.
            Tabela.SetValor(l, c, ajuste ? base[c] * Currency(100 + correcao[l]) / Currency(100)
                                         : ArredondarGuardado(campo, base[c], 3, 100 + correcao[l]));
        }
        // Set for every row, even one whose cells were all skipped.
        Tabela.DefinirAjuste(l, ajuste);
    }
}

// Bank B is bank A's view with bancadaA set to false.
TFormInjecaoBancadaB::TFormInjecaoBancadaB(QWidget *parent) : TformInjecaoBancadaA(parent, false) {}

// ---- ignition -------------------------------------------------------------------------------

TformIgnicaoXCorrecao::TformIgnicaoXCorrecao(QWidget *parent) : TFormVista3D(parent, false)
{
    setObjectName(QStringLiteral("formIgnicaoXCorrecao"));
    TformIgnicaoXCorrecao::Idioma();
}

void TformIgnicaoXCorrecao::Idioma()
{
    TFormVista3D::Idioma();
    const int idioma = IndiceIdioma();
    SetCaption(Traduzir(txtCaptionIgnicao, idioma));
    // Padded with 13 spaces before the translated title, and ending with the view-only mark.
    Header->SetCaption(QString(13, u' ') + Traduzir(txtMapaDeIgnicaoRPMxMAP3D, idioma) + SomenteVisualizacao());
}

void TformIgnicaoXCorrecao::Calcular(const TZembrax &m)
{
    Estrutura(m, colunasMAPComBar(m));
    FXMin = -0.9;
    FXMax = m.Configuracoes.PressaoMaxima.toDouble();
    FXTitulo = QStringLiteral("MAP");
    const TList<Currency> &rpm = m.Ignicao.IgnicaoXRPM;
    const TList<Currency> &map = m.Ignicao.IgnicaoXMAP;
    for (int l = 0; l < Tabela.Linhas(); ++l) {
        for (int c = 0; c < Tabela.Colunas(); ++c)
            if (l < rpm.Count() && c < map.Count()) Tabela.SetValor(l, c, rpm[l] + map[c]);
        // Every row carries the same quick ignition offset.
        Tabela.DefinirAjuste(l, AjusteDeslocamento(m.Ignicao.AjusteRapidoIgnicao));
    }
}
