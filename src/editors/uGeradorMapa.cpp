/*
 * Builds a new map from a few engine inputs using exact fixed-point arithmetic. GerarMapaBase
 * first runs ValidarGerador on its copy of the inputs: this clamps each field into range and moves
 * the pressure onto the MAP axis before the consistency checks. It then fills the main fuel map by
 * MAP or by TPS and the two idle tables, while two TLimitador objects record whether any value was
 * held at a limit. A zero complementary map, the configuration, the default image, the version and
 * the auxiliary defaults follow in that order. Intermediate products use __int128 raw units, and
 * every division rounds half to even.
 */
#include "uGeradorMapa.h"

#include "SysUtils.h"
#include "uVersaoMapa.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Raw = __int128;

// Raw units per whole unit of a Currency value.
constexpr int64_t Escala = Currency::Scale;

const TTexto txtLimitados = {"Valores acima do limite foram limitados: ", "Values above the limit were capped: ",
                             "Des valeurs au-dessus de la limite ont été plafonnées\u00A0: ",
                             "Valores por encima del límite fueron limitados: "};
const TTexto txtTabelaPrincipal = {"mapa principal (máx. 69,4671 ms)", "main fuel map (max. 69.4671 ms)",
                                   "cartographie principale (max. 69,4671 ms)", "mapa principal (máx. 69,4671 ms)"};
const TTexto txtTabelaLenta = {"marcha lenta (máx. 14 ms)", "idle table (max. 14 ms)", "ralenti (max. 14 ms)",
                               "ralentí (máx. 14 ms)"};

// Base-pulse divisor (MAP branch) and percent (TPS branch), by injector flow then fuel.
constexpr int Divisores[3][3] = {{20000, 18000, 15000}, {25000, 22000, 20000}, {45000, 40000, 35000}};
constexpr int Percentuais[3][3] = {{24, 35, 46}, {10, 17, 22}, {5, 9, 12}};

// Out-of-range indices take the nearest end; for example, -1 gives 0 and 5 gives 2.
int item(int indice) { return std::clamp(indice, 0, 2); }

// Every division here goes through this helper, so all rounding follows the same half-to-even
// rule.
int64_t arredondar(Raw a, Raw b) { return DivRoundHalfEven(a, b); }

// The base time in raw units, its value being microseconds: the MAP branch's is twice
// the TPS branch's.
int64_t tempoBase(const TGeradorMapa &e, int vezes)
{
    // For example, 4 cylinders give a value of 300 000 000 (raw 3e12), and 6000 rpm gives raw 6e7.
    // Then 3e12 × 1 × 10 000 / 6e8 = 5e7 raw, a value of 5000, which is 5000 µs.
    const Raw f = FatorPorCilindro(e.NumeroCilindro).raw();
    const Raw rpm = Raw(e.RotacaoMaxima) * Escala;
    return arredondar(f * vezes * Escala, rpm * 10);
}

int64_t tempoBaseTPS(const TGeradorMapa &e)
{
    const int64_t q = tempoBase(e, 1);
    // Semi-sequential injection doubles the TPS base; for example, 5000 µs becomes 10 000 µs.
    return e.TipoDeInjecao == tpSemisequencial ? q * 2 : q;
}

// Raw units whose value is microseconds, as milliseconds.
Currency microParaMs(int64_t q) { return Currency::fromRaw(arredondar(q, 1000)); }

// Each value lands on the step the map holds it in (the nearest tick), so the map
// shows the same values before and after it is saved or sent.
struct TLimitador {
    bool limitou = false;
    Currency tempo(Currency v)
    {
        // Only values above the maximum are flagged; a negative value is clamped to zero without a
        // flag.
        if (v > MaximoMapaPrincipal) limitou = true;
        return ValorGuardado("Injecao.MapaPrincipal_A", std::clamp(v, Currency(), MaximoMapaPrincipal));
    }
    int micro(Currency ms)
    {
        // Milliseconds to microseconds on raw units, for example 1.2345 ms (raw 12345) gives 1234
        // µs.
        const int64_t us = ms.raw() / 10; // truncated
        if (us > MaximoMarchaLenta) limitou = true;
        const Currency limitado = Currency::fromInt(std::clamp<int64_t>(us, 0, MaximoMarchaLenta));
        // Clamped, snapped to the idle table's stored step, then truncated to whole microseconds.
        return int(ValorGuardado("Injecao.MarchaLentaPorTPSA", limitado).trunc());
    }
};

void preencher(TList<Currency> &lista, const std::vector<Currency> &pontos)
{
    // Cleared first so the list holds exactly these points.
    lista.Clear();
    for (const Currency &p : pontos) lista.Add(p);
}

void gerarPorMAP(const TGeradorMapa &e, TZembrax &m, TLimitador &principal, TLimitador &lenta)
{
    const int64_t q = tempoBase(e, 2);
    // c0 stays in raw microsecond units, and c is it converted to milliseconds; with q at 1e8 raw
    // and a divisor of 20 000, c0 = 1e8 × 10 000 / 20 000 = 5e7.
    const int64_t c0 = arredondar(Raw(q) * Escala, Divisores[item(e.VazaoInjetores)][item(e.TipoCombustivel)]);
    const Currency c = Currency::fromRaw(arredondar(c0, 1000));
    const int plano = e.ComandoDeValvulas == 1 ? 3 : 5;
    // k is the number of axis points between the flat part and the maximum pressure; zero or less
    // leaves no room to rise, so generation stops with an Exception.
    const int k = IndicePressaoMaxima(e.PressaoMaxima) - plano;
    if (k <= 0) throw Exception(QStringLiteral("Pressão máxima fora do eixo do mapa."));
    // For example, q − c0 = 5e7 and k = 20 give 5e7 × 15 / 20 = 3.75e7, and dividing by 10 000
    // gives raw 3750, a step of 0.375.
    const Currency passo = Currency::fromRaw(arredondar(arredondar(Raw(q - c0) * 15, k), Escala));

    std::vector<Currency> pontos(EixoMAP.size());
    // The first plano + 1 points all take c, rounded to two decimals.
    for (int i = 0; i <= plano; ++i) pontos[size_t(i)] = c.roundTo(2);
    for (size_t i = size_t(plano) + 1; i < pontos.size(); ++i) {
        // The 0.5-bar part of the axis (points 25 on) rises four steps a point.
        const Currency subida = i <= 24 ? passo : passo * Currency(4);
        pontos[i] = (pontos[i - 1] + subida).roundTo(2);
    }
    std::vector<Currency> limitados;
    // Only the main map gets the clamped copies; the idle tables below are taken from the
    // unclamped points through their own limiter.
    for (const Currency &p : pontos) limitados.push_back(principal.tempo(p));
    preencher(m.Injecao.MapaPrincipal_A, limitados);
    preencher(m.Injecao.MapaPrincipal_B, limitados);
    // Both banks' idle tables get eight entries appended, taken from the first eight MAP points.
    for (int i = 0; i < 8; ++i) {
        m.Injecao.MarchaLentaPorTPSA.Add(lenta.micro(pontos[size_t(i)]));
        m.Injecao.MarchaLentaPorTPSB.Add(lenta.micro(pontos[size_t(i)]));
    }
}

void gerarPorTPS(const TGeradorMapa &e, TZembrax &m, TLimitador &principal, TLimitador &lenta)
{
    // Bank A's dead time in ms, converted to raw microsecond units; for example, 0.5 ms (raw 5000)
    // × 1000 gives 5e6, which is 500 µs.
    const int64_t t = tempoBaseTPS(e) - e.DeadTimeA.raw() * 1000;
    // ValidarGerador already refuses this case, so the check only matters if this function is
    // called without it.
    if (t <= 0) throw Exception(QStringLiteral("Deadtime maior que o tempo base de injeção."));
    // For example, t at 4.5e7 raw (4500 µs) with 24 percent gives 1.08e7 raw (1080 µs), so c =
    // 1.08 ms.
    const int64_t c0 = arredondar(Raw(t) * Percentuais[item(e.VazaoInjetores)][item(e.TipoCombustivel)], 100);
    const Currency c = Currency::fromRaw(arredondar(c0, 1000));
    const Currency passo = Currency::fromRaw(arredondar(arredondar(Raw(t - c0) * 15, 100), Escala));

    std::vector<Currency> pontos(LegendaTPS5.size());
    pontos[0] = c;
    // Each point is four steps above the previous one; unlike the MAP branch, the points are not
    // rounded to two decimals.
    for (size_t i = 1; i < pontos.size(); ++i) pontos[i] = pontos[i - 1] + passo * Currency(4);
    std::vector<Currency> limitados;
    for (const Currency &p : pontos) limitados.push_back(principal.tempo(p));
    preencher(m.Injecao.TPS_A, limitados);
    preencher(m.Injecao.TPS_ACopia, limitados);
    preencher(m.Injecao.TPS_BCopia, limitados);
    preencher(m.Injecao.TPS_B, limitados);
    for (int i = 0; i < 8; ++i) {
        // All eight idle entries of each bank take the first TPS point.
        m.Injecao.MarchaLentaPorTPSA.Add(lenta.micro(pontos[0]));
        m.Injecao.MarchaLentaPorTPSB.Add(lenta.micro(pontos[0]));
    }
}

void configurar(const TGeradorMapa &e, TConfiguracoes &c)
{
    c.NumeroCilindro = e.NumeroCilindro;
    c.RotacaoMaxima = Currency(e.RotacaoMaxima);
    c.PressaoMaxima = e.PressaoMaxima;
    c.TaxaCompressao = e.TaxaCompressao;
    c.ResolucaoMAPA_A = IndiceParaResolucao(e.ResolucaoBancadaA);
    c.ResolucaoMAPA_B = IndiceParaResolucao(e.ResolucaoBancadaB);
    // On the step of the dead-time byte, as the injection form shows them after a reopen.
    c.DeadTimeA = ValorGuardado("Configuracoes.DeadTimeA", e.DeadTimeA);
    c.DeadTimeB = ValorGuardado("Configuracoes.DeadTimeB", e.DeadTimeB);
    // An input of 1 picks the first option, and any other value picks the second.
    c.TipoBancada = e.BancadaAB == 1 ? tpAB_Independentes : tpAB_Simultanea;
    c.TipoInjecao = e.TipoDeInjecao == 1 ? tpSemisequencial : tpMultiponto;
    c.MapaPrincipal = e.MapaPrincipalPor == 1 ? tpTPS : tpMAP;
    c.LentaPor = e.LentaPor == 1 ? tpTPS : tpMAP;
    static constexpr TTipoMapa rapida[] = {tpTPS, tpMAP, tpMAP_TPS};
    // The index is clamped to 0..2, so an out-of-range choice maps to the first or last kind.
    c.InjecaoRapidaPor = rapida[item(e.InjecaoRapidaPor)];
    c.Dwell = Currency::fromRaw(36000);
}

// The auxiliary functions a new map starts with, over the default image's.
void padroesAuxiliares(TZembrax &m)
{
    TAuxiliares &a = m.AjustesAdicionais;
    a.AtuadorDeLenta.AcionarAtuadorAcimaDeRPM = 980;

    TConfiguracaoSondaLambda &sonda = a.ConfiguracaoSondaLambda;
    sonda.Ativado = false;
    sonda.TipoDeSonda = tsBandaLarga;
    sonda.ValorLambdaLow = 59;
    sonda.ValorTensaoLow = 20;
    sonda.ValorLambdaHigh = 130;
    sonda.ValorTensaoHigh = 480;
    sonda.ValorAjusteLambda = 0;

    m.DataLogger.TaxaAmostragem = 50;

    TPartidaDoMotor &partida = a.PartidaDoMotor;
    // Each start-up value is snapped to the step its field stores, as the main-map values are.
    partida.AdicionalDePartidaAFrio = ValorGuardado("AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAFrio",
                                                    Currency::fromRaw(250100));
    partida.AdicionalDePartidaAQuente = ValorGuardado("AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAQuente",
                                                      Currency::fromRaw(12100));
    partida.BancadaB_PulsoAdicionalPartidaFrio =
        ValorGuardado("AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaFrio", Currency::fromRaw(100));
    partida.BancadaB_PulsoAdicionalPartidaQuente =
        ValorGuardado("AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaQuente", Currency::fromRaw(100));

    a.CutOff.BackFire = false;
    a.CutOff.TempoInjecao = Currency();
    a.CutOff.PontoIgnicao = Currency();

    TControleDwell &dwell = m.Ignicao.ControleDwell;
    dwell.Volt8 = 10000;
    dwell.Volt10 = 5000;
    dwell.Volt12 = 3600;
    dwell.Volt14 = 3600;
    dwell.Volt16 = 3600;

    TModoBurnout &burnout = a.ModoBurnout;
    burnout.Ativado = false;
    burnout.CorteArrancadaRPM = 50;
    burnout.LimitadorFinalRPM = 70;
    burnout.PontoFixoNoCorte = Currency(-10);
    burnout.EnriquecimentoCombustivel = 20;
    burnout.AtivadoModoDesliga = false;
    burnout.DesligarModoRPMAbaixo = 20;

    a.ComandoVariavel.Ativado = false;
    a.ComandoVariavel.RotacaoAtiva = 4000;
    a.ComandoVariavel.RotacaoDesativa = 5000;

    a.AntiLag.Ativado = false;
    a.AntiLag.IniciarEm = Currency();
    a.AntiLag.TerminarEm = Currency::fromRaw(5000);
    a.AntiLag.AtrasarPonto = Currency();
    a.AntiLag.Enriquecer = 0;

    a.ShiftGear.Ativado = false;
    a.ShiftGear.TempoCorteMS = 120;
    a.ShiftGear.TPSMinimo = 70;
    a.ShiftGear.BotaoInvertido = 0;

    a.ControleDeBOOST.PontoIgnicao = Currency();
}

TErroGerador erro(TCampoGerador campo, const QString &mensagem) { return {campo, mensagem}; }

// "%1": the base time.
const TTexto txtDeadTimeMaior = {"Informe um deadtime menor que o tempo base de injeção (%1 ms).",
                                 "Enter a deadtime below the base injection time (%1 ms).",
                                 "Indiquez un temps mort inférieur au temps d'injection de base (%1 ms).",
                                 "Indique un tiempo muerto menor que el tiempo base de inyección (%1 ms)."};

// Named as the field's own refusal names it.
QString nomeado(const TTexto &campo, const QString &motivo, int idioma)
{
    // Fills the shared caption-and-reason text with the field's translated caption and the reason.
    return Traduzir(txtCampoEMotivo, idioma).arg(Traduzir(campo, idioma), motivo);
}


} // namespace

// ---- each field's rule --------------------------------------------------------------------

bool CilindrosDoGerador(int cilindros) { return cilindros == 4 || cilindros == 6 || cilindros == 8; }

int LimitarRotacaoMaxima(int rpm) { return std::clamp(rpm, 1000, 16000); }
Currency LimitarDeadTime(Currency ms) { return std::clamp(ms, Currency(), MaximoDeadTime); }
Currency LimitarPressaoMaxima(Currency bar) { return std::clamp(bar, Currency(), Currency(6)); }

Currency PressaoNoEixo(Currency bar)
{
    Currency melhor = EixoMAP.front();
    for (const Currency &p : EixoMAP) {
        // Distances are compared on raw units, so they are exact.
        const int64_t d = std::abs((p - bar).raw());
        const int64_t dMelhor = std::abs((melhor - bar).raw());
        // The axis rises, so on a tie the point found first is the lower one.
        if (d < dMelhor) melhor = p;
    }
    return melhor;
}

// ---- terms ------------------------------------------------------------------------------------

Currency FatorPorCilindro(int cilindros)
{
    switch (cilindros) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 10: case 12:
        // Integer division, for example 1 200 000 000 / 3 = 400 000 000 and / 12 = 100 000 000.
        return Currency::fromInt(1200000000 / cilindros);
    default: return Currency::fromInt(300000000);
    }
}

int IndicePressaoMaxima(Currency pressao)
{
    TConfiguracoes c;
    c.PressaoMaxima = pressao;
    // Takes the index from TConfiguracoes' own rule, so the generator and the map use the same
    // axis.
    return c.MapMaximoInteger();
}

Currency TempoBaseTPS(const TGeradorMapa &e) { return microParaMs(tempoBaseTPS(e)); }

// ---- checking ---------------------------------------------------------------------------------

TErroGerador ValidarGerador(TGeradorMapa &e, int idioma)
{
    // The fields are written back through the reference, so the caller sees the clamped and
    // snapped values.
    e.RotacaoMaxima = LimitarRotacaoMaxima(e.RotacaoMaxima);
    e.DeadTimeA = LimitarDeadTime(e.DeadTimeA);
    e.DeadTimeB = LimitarDeadTime(e.DeadTimeB);
    e.PressaoMaxima = PressaoNoEixo(LimitarPressaoMaxima(e.PressaoMaxima));

    const int n = e.NumeroCilindro;
    if (!CilindrosDoGerador(n))
        return erro(TCampoGerador::Cilindros, nomeado(txtRotuloCilindros, Traduzir(txtCilindrosDoGerador, idioma), idioma));
    if (e.TipoDeInjecao == tpSemisequencial && n != 4)
        return erro(TCampoGerador::TipoInjecao, Traduzir(txtSemisequencial, idioma));
    if (e.MapaPrincipalPor == 1) {
        // The exact base time the generation subtracts from, not its text.
        const int64_t base = tempoBaseTPS(e);
        // The comparison is strict and on raw microsecond units, so a dead time equal to the base
        // is refused, which matches gerarPorTPS requiring t > 0.
        const auto abaixo = [base](Currency deadTime) { return Raw(deadTime.raw()) * 1000 < base; };
        const QString motivo = Traduzir(txtDeadTimeMaior, idioma).arg(FormatCurr(QStringLiteral("0.000#"), TempoBaseTPS(e)));
        // Bank A is checked first, and only the first refusal is returned.
        if (!abaixo(e.DeadTimeA)) return erro(TCampoGerador::DeadTimeA, nomeado(txtDeadTimeA, motivo, idioma));
        if (!abaixo(e.DeadTimeB)) return erro(TCampoGerador::DeadTimeB, nomeado(txtDeadTimeB, motivo, idioma));
    }
    return {};
}

// ---- generation ---------------------------------------------------------------------------------

TMapaGerado GerarMapaBase(TGeradorMapa entradas)
{
    // entradas is a copy, so clamping here leaves the caller's inputs untouched.
    if (const TErroGerador e = ValidarGerador(entradas)) throw Exception(e.Mensagem);
    TMapaGerado r;
    r.Mapa = std::make_unique<TZembrax>();
    TZembrax &m = *r.Mapa;

    TLimitador principal;
    TLimitador lenta;
    // MapaPrincipalPor 1 selects the TPS branch; any other value uses MAP.
    if (entradas.MapaPrincipalPor == 1) gerarPorTPS(entradas, m, principal, lenta);
    else gerarPorMAP(entradas, m, principal, lenta);
    r.MapaPrincipalLimitado = principal.limitou;
    r.MarchaLentaLimitada = lenta.limitou;

    // Twelve rows of eight zeros.
    for (int linha = 0; linha < 12; ++linha) {
        TMapa3DComplementar &l = m.Injecao.Mapa3DComplementar.Add(std::make_unique<TMapa3DComplementar>());
        for (int k = 0; k < 8; ++k) l.Lista.Add(0);
    }

    configurar(entradas, m.Configuracoes);
    // Both passwords take the no-password marker and are disabled.
    m.ControleMapa.Senha = QLatin1String(MarcadorSemSenha);
    m.ControleMapa.SenhaPartida = QLatin1String(MarcadorSemSenha);
    m.ControleMapa.SenhaHabilitada = false;
    m.ControleMapa.SenhaPartidaHabilitada = false;

    // The default image gives every other part; the input and output layout follows
    // the cylinder count set above.
    m.CarregarDados();
    // A new map holds the coil type and display settings a new map's image has always
    // had (wasted spark, as the ignition outputs just chosen, not the default image's
    // coil), so it reads the same when reopened and the pages' choices reach its file.
    DefinirVersao(m, Currency());
    // The tooth the ignition page shows, and then saves, for a map without one.
    m.Configuracoes.DenteSincronismo = DenteSincronismoPadrao;
    padroesAuxiliares(m);

    m.VersaoManager = 110;
    return r;
}

QString MensagemValoresLimitados(const TMapaGerado &gerado, int idioma)
{
    QStringList tabelas;
    if (gerado.MapaPrincipalLimitado) tabelas << Traduzir(txtTabelaPrincipal, idioma);
    if (gerado.MarchaLentaLimitada) tabelas << Traduzir(txtTabelaLenta, idioma);
    if (tabelas.isEmpty()) return QString();
    // For example, when both tables were capped, the result is the prefix, then the main-map and
    // idle names joined by ", ", then a full stop.
    return Traduzir(txtLimitados, idioma) + tabelas.join(QStringLiteral(", ")) + u'.';
}
