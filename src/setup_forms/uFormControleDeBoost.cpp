/*
 * Shows the boost duty table as a single-row grid over a client dataset, next to a line chart of
 * duty against rpm. Only the points the map's rpm range reaches are shown, and duties are stepped
 * with the keys rather than typed. Each post of the row refreshes the chart and writes the form
 * into the map. AntesDeGravar copies back only the points recorded in FAlterados.
 * TFormControleDeBosst and TformNitroProgressivo both derive from TFormTabelaBoost. They add their
 * own fields over the same Boost list and the same TPSAcimaDe byte of the map.
 */
#include "uFormControleDeBoost.h"

#include "EuDBGrid.h"
#include "GraficoLinhas.h"
#include "IServicosJanela.h"
#include "uCamposAjustes.h"
#include "uCores.h"
#include "uEuForm.h"
#include "uTextosAjustes.h"
#include "uTextosComuns.h"

namespace {

// Indices 0 to 32: the dataset fields, EixoRPMBoost and LegendasRPMBoost are all read with this
// count.
constexpr int PontosBoost = 33;
const TTexto txtRotacaoMaiuscula = {"ROTAÇÃO", "RPM", "RÉGIME", "RPM"};
// The RPM axis, named whole in each language (English and Spanish name it by its unit).
const TTexto txtAcionarSaida = {"Acionar saída com TPS acima de", "Turn output on with TPS above", "Activer la sortie avec TPS au-dessus de", "Activar salida con TPS por encima de"};
const QString Legenda = QStringLiteral("Legenda");

// Field names run from boost0 to boost32, one for each rpm point.
QString CampoDuty(int i) { return QStringLiteral("boost%1").arg(i); }

} // namespace

// ---- the shared table -------------------------------------------------------------------------

TFormTabelaBoost::TFormTabelaBoost(TZembrax &mapa, TDefinicaoForm definicao, QWidget *parent)
    : TFormConfiguracao(mapa, std::move(definicao), parent)
{
    GridBoost = new TEuDBGrid;
    GridBoost->setObjectName(QStringLiteral("GridBoost"));
    GridBoost->SetOptions(dgTitles | dgIndicator | dgColLines | dgTabs | dgAlwaysShowSelection);
    // The grid is read-only: values change only through GridBoostKeyDown, which edits the dataset
    // directly.
    GridBoost->SetReadOnly(true);
    GridBoost->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { GridBoostKeyDown(s, k, m); };
    // The grid and the chart are placed from the cell of column 0, row 2, so the definition's
    // fields sit above them. The chart starts 74 pixels down, just below the 64-pixel grid.
    const QPoint p = PosicaoNaGrade(0, 2);
    AdicionarAoConteudo(GridBoost, QRect(p.x(), p.y(), 660, 64));

    ChartBoost = new TGraficoLinhas;
    ChartBoost->setObjectName(QStringLiteral("ChartBoost"));
    TModeloGrafico &m = ChartBoost->Modelo();
    m.SetCores(TCores::Fundo(), TCores::Fundo(), TCores::Fundo(), TCores::Texto());
    TSerieLinha &s = m.AdicionarSerie(QStringLiteral("ControleSeries"), TCores::AjustesAdicionais());
    s.SetLarguraLinha(3);
    s.SetTamanhoPonto(8);
    m.EixoX().SetMinimo(0);
    m.EixoX().SetIncremento(500);
    // The Y range of 0 to 100 matches the range to which GridBoostKeyDown clamps each duty.
    m.EixoY().SetFaixa(0, 100);
    m.EixoY().SetFormatoRotulo(QStringLiteral("0.###"));
    for (TEixoGrafico *e : {&m.EixoX(), &m.EixoY()}) e->SetCores(TCores::Texto(), TCores::TextoSecundario(), TCores::FundoEdicao());
    AdicionarAoConteudo(ChartBoost, QRect(p.x(), p.y() + 74, 660, 300));
}

// The grid is detached from cdsBoost so that it holds no pointer to the dataset while the form is
// torn down.
TFormTabelaBoost::~TFormTabelaBoost() { GridBoost->SetDataSet(nullptr); }

bool TFormTabelaBoost::PontoNaFaixa(int i) const
{
    // A point counts only if the map's Boost list reaches its index and its axis rpm does not pass
    // the map's whole maximum rpm. For example, with a maximum of 7000 rpm, a point whose axis
    // value is 7500 is hidden, left unplotted and never written.
    return i >= 0 && i < PontosBoost && i < Mapa().AjustesAdicionais.ControleDeBOOST.Boost.Count() &&
           Currency(EixoRPMBoost[size_t(i)]) <= RotacaoMaximaInteira(Mapa());
}

void TFormTabelaBoost::CriarDataSet()
{
    TFieldDefs &d = cdsBoost.FieldDefs();
    d.Clear();
    // Legenda is created first, so it is field 1 and boost i is field i + 2. GridBoostKeyDown
    // depends on this order.
    d.Add(Legenda, ftString, 8);
    for (int i = 0; i < PontosBoost; ++i) d.Add(CampoDuty(i), ftFloat);
    cdsBoost.CreateDataSet();
    // The same post both refreshes the chart and saves, so a stepped value reaches the map at
    // once.
    cdsBoost.AfterPost = [this](TClientDataSet *) {
        AtualizarGrafico();
        GravarNoMapa();
    };
}

void TFormTabelaBoost::CarregarDataSet()
{
    // The fields are created on the first load only; later loads reuse them and just empty the
    // rows.
    if (cdsBoost.FieldCount() == 0) CriarDataSet();
    // The grid is detached while the row is rebuilt and reattached once the row is posted.
    GridBoost->SetDataSet(nullptr);
    cdsBoost.EmptyDataSet();
    const QString palavra = Traduzir(txtRotacaoMaiuscula, iIdioma).trimmed();
    TField *legenda = cdsBoost.FieldByName(Legenda);
    legenda->SetDisplayLabel(palavra);
    legenda->SetDisplayWidth(6);
    // Legenda is made writable only long enough to store "%", then locked again after the post.
    legenda->SetReadOnly(false);
    const TList<int> &boost = Mapa().AjustesAdicionais.ControleDeBOOST.Boost;
    cdsBoost.Append();
    // The row holds duty percentages: its heading is their unit, not the rpm of the title row.
    legenda->SetAsString(QStringLiteral("%"));
    for (int i = 0; i < PontosBoost; ++i) {
        TField *f = cdsBoost.FieldByName(CampoDuty(i));
        const bool naFaixa = PontoNaFaixa(i);
        f->SetVisible(naFaixa);
        f->SetDisplayLabel(LegendasRPMBoost[size_t(i)]);
        f->SetDisplayWidth(6);
        f->SetDisplayFormat(QStringLiteral("0%"));
        f->SetAlignment(taLeftJustify);
        // Points out of range are hidden and left empty; their map values stay untouched.
        if (naFaixa) f->SetAsInteger(boost[i]);
    }
    // This post also fires AfterPost and saves. AposCarregar empties FAlterados first, so no grid
    // value is copied back from it.
    cdsBoost.Post();
    legenda->SetReadOnly(true);
    GridBoost->SetDataSet(&cdsBoost);
    // The title column holds its caption whole.
    GridBoost->resizeColumnToContents(0);
}

void TFormTabelaBoost::AposIdioma()
{
    TModeloGrafico &m = ChartBoost->Modelo();
    m.EixoX().SetTitulo(Traduzir(txtRotacaoRPM, iIdioma));
    m.EixoY().SetTitulo(Traduzir(txtCorrecaoEmPercentual, iIdioma));
    GridBoost->SetColor(TCores::Fundo());
    GridBoost->SetFixedColor(TCores::Fundo());
    GridBoost->SetGradientStartColor(TCores::Fundo());
    GridBoost->SetGradientEndColor(TCores::Fundo());
    GridBoost->SetReadOnlyColor(TCores::Fundo());
    GridBoost->SetCalculatedColor(TCores::Fundo());
    GridBoost->SetZebraColor(TCores::Fundo());
    GridBoost->SetCurrentRowColor(TCores::FundoEdicao());
    GridBoost->SetFontColor(TCores::Texto());
}

void TFormTabelaBoost::AposCarregar()
{
    FAlterados.clear();
    CarregarDataSet();
    AtualizarGrafico();
}

void TFormTabelaBoost::AtualizarGrafico()
{
    TSerieLinha &s = ChartBoost->Modelo().Serie(0);
    s.Clear();
    // With no row, for example before the first load, the chart stays empty.
    if (cdsBoost.RecordCount() == 0) return;
    for (int i = 0; i < PontosBoost; ++i)
        if (PontoNaFaixa(i)) s.Add(EixoRPMBoost[size_t(i)], cdsBoost.FieldByName(CampoDuty(i))->AsInteger());
}

void TFormTabelaBoost::GridBoostKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift)
{
    const int sentido = SentidoDoPasso(Key, Shift);
    // A character typed on a cell is no value: told how the cells change, never searched for.
    const bool caractere = Key >= Qt::Key_Space && Key <= Qt::Key_AsciiTilde &&
                           !(Shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!sentido && caractere) {
        Key = 0;
        AvisarNoStatus(Traduzir(txtGradeSoSetas, iIdioma));
        return;
    }
    if (!sentido) return;
    // A large step changes the duty by 5 points and any other step by 1.
    const int passo = PassoGrande(Key, Shift) ? 5 : 1;
    Key = 0; // a step key never moves the row or appends one
    TField *f = GridBoost->SelectedField();
    if (!f || f->FieldName() == Legenda || !GridBoost->HasCurrentRecord()) return;
    // Because Legenda is field 1, subtracting 2 turns the field number into the point index, so
    // boost0 gives 0.
    const int i = f->FieldNo() - 2;
    if (!PontoNaFaixa(i)) return;
    // Example: a duty of 98 stepped up by 5 is clamped to 100, and a duty of 3 stepped down by 5
    // becomes 0.
    const int v = std::clamp(f->AsInteger() + sentido * passo, 0, 100);
    // The index is recorded before the post, because the post saves at once and AntesDeGravar
    // copies only recorded points.
    FAlterados.insert(i);
    cdsBoost.Edit();
    GravarRegistro(&cdsBoost, [&] { f->SetAsInteger(v); });
}

void TFormTabelaBoost::AntesDeGravar()
{
    TList<int> &boost = Mapa().AjustesAdicionais.ControleDeBOOST.Boost;
    if (cdsBoost.RecordCount() == 0) return;
    // Only points stepped since the last save are copied back, and only while they are still in
    // range.
    for (int i : FAlterados)
        if (PontoNaFaixa(i)) boost[i] = cdsBoost.FieldByName(CampoDuty(i))->AsInteger();
    // Written: a later save of this form leaves the duty to whichever form steps it next.
    FAlterados.clear();
}

// ---- the two forms -------------------------------------------------------------------------------

TDefinicaoForm TFormControleDeBosst::DefinicaoPadrao()
{
    // Both pages use SoCamposAlterados, because their fields share map members such as TPSAcimaDe
    // with the other page.
    TDefinicaoForm d = DefinicaoMembro(13);
    d.Colunas = 2;
    d.SoCamposAlterados = true;
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ControleDeBOOST.Ativado), txtAtivadoPergunta),
        // Typing is allowed; a typed value outside the range is refused when the edit is left.
        CampoUnidade("edtAcionarSaida", NO_MAPA(AjustesAdicionais.ControleDeBOOST.TPSAcimaDe), txtAcionarSaida, 0, 100,
                     "%")
            .Digitavel(),
        CampoCombo("rdgSinalSaida", NO_MAPA(AjustesAdicionais.ControleDeBOOST.SinalDeSaida),
                   {"Sinal de saída", "Output signal", "Signal de sortie", "Señal de salida"}, ItensNormalInvertido(tpNormal, tpInvertido))
            .Traduzidos(),
    };
    return d;
}

TFormControleDeBosst::TFormControleDeBosst(TZembrax &mapa, QWidget *parent)
    : TFormTabelaBoost(mapa, DefinicaoPadrao(), parent)
{
}

TDefinicaoForm TformNitroProgressivo::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(19);
    d.Colunas = 2;
    d.SoCamposAlterados = true;
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ControleDeBOOST.NitroAtivado), txtAtivadoPergunta),
        // The boost page's threshold too: one byte, one range on both pages.
        CampoUnidade("edtAcionarSaida", NO_MAPA(AjustesAdicionais.ControleDeBOOST.TPSAcimaDe), txtAcionarSaida, 0, 100,
                     "%"),
        // The ignition up to what the image's signed quarter degrees hold, the fuel
        // correction from 0: its byte is unsigned.
        CampoGraus("edtPonto", NO_MAPA(AjustesAdicionais.ControleDeBOOST.PontoIgnicao),
                   txtAtrasoDePonto, Cent(-1500), MaximoQuartosComSinal),
        CampoUnidade("edtEnriquecimento", NO_MAPA(AjustesAdicionais.ControleDeBOOST.CorrecaoCombustivel),
                     txtEnriquecimentoDeCombustivel, 0, 30, "%"),
    };
    return d;
}

TformNitroProgressivo::TformNitroProgressivo(TZembrax &mapa, QWidget *parent)
    : TFormTabelaBoost(mapa, DefinicaoPadrao(), parent)
{
}
