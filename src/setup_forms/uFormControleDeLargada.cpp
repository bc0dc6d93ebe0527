/*
 * Builds the launch-control-by-time form from a field list and keeps a line chart of rpm against
 * time in step with its edits. DefinicaoPadrao lays out the switch, the retard and its
 * apply-before rpm, then seven time edits in column 0 and seven rpm edits in column 1, each bound
 * to its own map member through Tempo and RPM. The constructor adds key filters and the chart.
 * After each load, and after each change to a point's edit, AtualizarGraficoLargada redraws the
 * chart from the values the edits show rather than from the map. The start time has no binding: it
 * is shown as 0 and written as 0 in AntesDeGravar.
 */
#include "uFormControleDeLargada.h"

#include "EuComboEdit.h"
#include "GraficoLinhas.h"
#include "uCamposAjustes.h"
#include "uConstantes.h"
#include "uCores.h"
#include "uTextosComuns.h"
#include "uTextosAjustes.h"

#include <algorithm>

namespace {

// Seven points: index 0 is the start and 6 the final. Both edit-name tables and the Tempo and RPM
// switches are indexed by it.
constexpr int Pontos = 7;
const char *const TemposEdits[Pontos] = {"edtTempo_Inicial", "edtTempo1", "edtTempo2", "edtTempo3",
                                         "edtTempo4",        "edtTempo5", "edtTempo_Final"};
const char *const RPMEdits[Pontos] = {"edtRPM_Inicial", "edtRPM1", "edtRPM2", "edtRPM3",
                                      "edtRPM4",        "edtRPM5", "edtRPM_Final"};

// Maps a point index to its time member. Only 1 to 6 are asked for, and any value outside 1 to 5
// falls to the final time, so 6 gives Tempo_Final.
TVinculo Tempo(int i)
{
    switch (i) {
    case 1: return NO_MAPA(AjustesAdicionais.ControleLargada.Tempo_1);
    case 2: return NO_MAPA(AjustesAdicionais.ControleLargada.Tempo_2);
    case 3: return NO_MAPA(AjustesAdicionais.ControleLargada.Tempo_3);
    case 4: return NO_MAPA(AjustesAdicionais.ControleLargada.Tempo_4);
    case 5: return NO_MAPA(AjustesAdicionais.ControleLargada.Tempo_5);
    default: return NO_MAPA(AjustesAdicionais.ControleLargada.Tempo_Final);
    }
}

// Maps 0 to 6 to the rpm members. Index 0 is the start rpm, and 6 or any other value gives the
// final rpm.
TVinculo RPM(int i)
{
    switch (i) {
    case 0: return NO_MAPA(AjustesAdicionais.ControleLargada.RPM_Inicial);
    case 1: return NO_MAPA(AjustesAdicionais.ControleLargada.RPM_1);
    case 2: return NO_MAPA(AjustesAdicionais.ControleLargada.RPM_2);
    case 3: return NO_MAPA(AjustesAdicionais.ControleLargada.RPM_3);
    case 4: return NO_MAPA(AjustesAdicionais.ControleLargada.RPM_4);
    case 5: return NO_MAPA(AjustesAdicionais.ControleLargada.RPM_5);
    default: return NO_MAPA(AjustesAdicionais.ControleLargada.RPM_Final);
    }
}

// Each point's caption, so that a refusal names the point.
const TTexto txtTempoDoPonto = {"Tempo #%1", "Time #%1", "Temps #%1", "Tiempo #%1"};
const TTexto txtRotacaoDoPonto = {"Rotação #%1", "RPM #%1", "Régime #%1", "RPM #%1"};

// Fills %1 in each language's text with the point number, so "Time #%1" with 3 gives "Time #3".
// The parameter is a copy, so the shared text is left as it was.
TTexto ComNumero(TTexto t, int i)
{
    for (QString &s : t) s = s.arg(i);
    return t;
}
const TTexto &txtDicaTempo = txtDicaLargadaTempo;
const TTexto &txtDicaTempoFinal = txtDicaLargadaTempoFinal;
const TTexto &txtDicaRPM = txtDicaLargadaRotacao;
const TTexto &txtDicaRPMFinal = txtDicaLargadaRotacaoFinal;

const TTexto txtDicaGrafico = {"Gráfico para controle de rotação por tempo.", "RPM control by time chart.",
                                "Graphique du contrôle du régime par temps.", "Gráfico del control de RPM por tiempo."};

// True for any of the fourteen time and rpm edits, which are the only fields whose change redraws
// the chart. The switch, the retard and the apply-before rpm return false.
bool EhPontoDoGrafico(const QString &nome)
{
    for (int i = 0; i < Pontos; ++i)
        if (nome == QLatin1String(TemposEdits[i]) || nome == QLatin1String(RPMEdits[i])) return true;
    return false;
}

} // namespace

TDefinicaoForm TformControleDeLargada::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(5);
    d.Colunas = 2;
    d.Campos = {
        CampoAtivado("ckbCT", NO_MAPA(AjustesAdicionais.ControleLargada.Ativado)).Em(0, 0),
        CampoGraus("edtPonto", NO_MAPA(AjustesAdicionais.ControleLargada.AtrasoPonto),
                   txtAtrasoDePonto, -30, 5)
            .Em(0, 1)
            .ComDica({"Informe o ponto para o atraso durante o controle de rotação por tempo.", "Enter the timing retard during the RPM control by time.", "Indiquez le retard d'avance pendant le contrôle du régime par temps.", "Indique el retraso de avance durante el control de RPM por tiempo."}),
        CampoInteiro("edtAplicarAntesRPM", NO_MAPA(AjustesAdicionais.ControleLargada.AplicarPontoAntes),
                     {"Aplicar ponto antes do corte", "Apply timing before the cut", "Appliquer l'avance avant la coupure", "Aplicar avance antes del corte"}, 0, 1000, 10, 100)
            .Digitavel()
            .Em(1, 1)
            .ComDica({"Informe o RPM desejado para aplicar o atraso do ponto no controle de rotação por tempo.", "Enter the RPM at which the timing retard applies in the RPM control by time.", "Indiquez le régime auquel appliquer le retard d'avance dans le contrôle du régime par temps.", "Indique las RPM para aplicar el retraso de avance en el control de RPM por tiempo."}),
    };
    // The last field in the list so far is the apply-before rpm edit, so the four-character limit
    // lands on it.
    d.Campos.back().TamanhoMaximo = 4;
    // The start time is always 0.
    d.Campos.push_back(CampoReal(TemposEdits[0], {}, ComNumero(txtTempoDoPonto, 0), 0, 0, 0, 0)
                           .ComFormato("0.00")
                           .SomenteLeitura()
                           .Em(0, 2)
                           .ComDica(txtDicaLargadaTempoInicial));
    // Time points 1 to 6 go in column 0, rows 3 to 8, below the start time at row 2. Only the last
    // one takes the final point's tip.
    for (int i = 1; i < Pontos; ++i) {
        // Tenths of a second; a typed value outside the range is refused when the edit is left.
        TCampoForm t = CampoReal(TemposEdits[i], Tempo(i), ComNumero(txtTempoDoPonto, i), Cent(10), Cent(1940), Cent(10),
                                 Cent(20))
                           .ComEscala(1, 10)
                           .ComFormato("0.00")
                           .Digitavel()
                           .Em(0, 2 + i)
                           .ComDica(i == Pontos - 1 ? txtDicaTempoFinal : ComNumero(txtDicaTempo, i));
        t.TamanhoMaximo = 4;
        d.Campos.push_back(t);
    }
    for (int i = 0; i < Pontos; ++i) {
        const bool final = i == Pontos - 1;
        // Hundreds of rpm; the final point changes only by typing.
        TCampoForm r = CampoReal(RPMEdits[i], RPM(i), ComNumero(txtRotacaoDoPonto, i), 1000, 16000,
                                 final ? 0 : 100, final ? 0 : 1000)
                           .Centenas()
                           .ComFormato(FormatoRotacao)
                           .Digitavel()
                           .Unidade_("RPM")
                           .Em(1, 2 + i)
                           .ComDica(final ? txtDicaRPMFinal : ComNumero(txtDicaRPM, i));
        // The final rpm edit has no length limit (0), while the other six take at most four
        // characters.
        r.TamanhoMaximo = final ? 0 : 4;
        d.Campos.push_back(r);
    }
    return d;
}

// The decimal-comma key filter is set on time edits 1 to 6, rpm edits 0 to 5 and the apply-before
// edit. The read-only start time and the final rpm edit keep the default key handling.
TformControleDeLargada::TformControleDeLargada(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
    // Digits and the decimal comma: in the rpm and apply-before edits, which take whole
    // numbers, the comma goes in too, so that "4.5" is refused in words, never taken as 45.
    for (int i = 1; i < Pontos; ++i)
        Edit(QLatin1String(TemposEdits[i]))->OnKeyPress = [this](QObject *s, QChar &k) { OnKeyCVirgula(s, k); };
    for (int i = 0; i < Pontos - 1; ++i)
        Edit(QLatin1String(RPMEdits[i]))->OnKeyPress = [this](QObject *s, QChar &k) { OnKeyCVirgula(s, k); };
    Edit(QStringLiteral("edtAplicarAntesRPM"))->OnKeyPress = [this](QObject *s, QChar &k) { OnKeyCVirgula(s, k); };

    // The chart has one series, index 0, which AtualizarGraficoLargada clears and refills.
    ChartControle = new TGraficoLinhas;
    ChartControle->setObjectName(QStringLiteral("ChartControle"));
    TModeloGrafico &m = ChartControle->Modelo();
    m.SetCores(TCores::Fundo(), TCores::Fundo(), TCores::Fundo(), TCores::Texto());
    TSerieLinha &s = m.AdicionarSerie(QStringLiteral("ControleSeries"), TCores::AjustesAdicionais());
    s.SetLarguraLinha(3);
    s.SetTamanhoPonto(8);
    m.EixoX().SetRotulosDosPontos(true);
    m.EixoX().SetDeslocamento(12);
    m.EixoY().SetFormatoRotulo(FormatoRotacao);
    m.EixoY().SetDeslocamento(12);
    for (TEixoGrafico *e : {&m.EixoX(), &m.EixoY()}) e->SetCores(TCores::Texto(), TCores::TextoSecundario(), TCores::FundoEdicao());
    // The chart sits at the grid position of row 2, column 0, 18 pixels lower, and is 420 by 460.
    const QPoint p = PosicaoNaGrade(2, 0);
    AdicionarAoConteudo(ChartControle, QRect(p.x(), p.y() + 18, 420, 460));
}

// The tooltip and both axis titles follow the current language, iIdioma, each time it is applied.
void TformControleDeLargada::AposIdioma()
{
    ChartControle->setToolTip(Traduzir(txtDicaGrafico, iIdioma));
    TModeloGrafico &m = ChartControle->Modelo();
    m.EixoX().SetTitulo(Traduzir(txtTempo, iIdioma));
    m.EixoY().SetTitulo(Traduzir(txtRotacaoRPM, iIdioma));
}

void TformControleDeLargada::AposCarregar()
{
    // The start edit is bound to nothing, so loading does not fill it. It is set to 0 here before
    // the chart reads it.
    Edit(QLatin1String(TemposEdits[0]))->SetAsCurrency(0);
    AtualizarGraficoLargada();
}

// Whatever start time the record held, saving leaves 0 in it, which matches what the form shows.
void TformControleDeLargada::AntesDeGravar() { Mapa().AjustesAdicionais.ControleLargada.Tempo_Inicial = 0; }

void TformControleDeLargada::AoMudar(const TCampoForm &campo)
{
    // Only the point edits redraw. A change to the switch, the retard or the apply-before rpm
    // leaves the chart as it was.
    if (EhPontoDoGrafico(QLatin1String(campo.Nome))) AtualizarGraficoLargada();
}

// The chart shows what the edits display, including values not yet written to the map. An edit
// whose text does not read as a value counts as 0.
void TformControleDeLargada::AtualizarGraficoLargada()
{
    struct TPonto {
        Currency Tempo, Rotacao;
        QString Rotulo;
    };
    std::vector<TPonto> pontos;
    for (int i = 0; i < Pontos; ++i) {
        const TEuComboEdit *t = Edit(QLatin1String(TemposEdits[i]));
        Currency tempo, rotacao;
        if (!ValorExibido(t, tempo)) tempo = Currency();
        if (!ValorExibido(Edit(QLatin1String(RPMEdits[i])), rotacao)) rotacao = Currency();
        pontos.push_back({tempo, rotacao, t->DisplayText()});
    }
    // The chart holds its points in time order, whatever the order of the edits.
    std::stable_sort(pontos.begin(), pontos.end(), [](const TPonto &a, const TPonto &b) { return a.Tempo < b.Tempo; });
    // Example: shown times 0, 1.50 and 1.00 give points in the order 0, 1.00, 1.50, each labelled
    // with its time edit's text. Equal times keep their edit order because the sort is stable.
    TSerieLinha &s = ChartControle->Modelo().Serie(0);
    // Clearing first means the series holds only the seven points from this pass.
    s.Clear();
    for (const TPonto &p : pontos) s.Add(p.Tempo.toDouble(), p.Rotacao.toDouble(), p.Rotulo);
}
