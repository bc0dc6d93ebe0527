// Text handlers of the dataset fields behind the editors' grids, and the step
// snappers they use. Snapping is done on the exact decimal value, so a typed 0,29
// snaps as 0.29 and not as the binary double next to it.

#include "uConfig.h"
#include "uConfigPassos.h"

#include "ClientDataSet.h"
#include "SysUtils.h"
#include "uZembrax.h"

#include <cmath>
#include <functional>

using namespace ConfigPassos;

namespace {

// One unit in Currency raw form; fractions below are counted in these ten-thousandths, so 0.25 is
// 2500.
constexpr int64_t Escala = Currency::Scale;

// f: the fraction of a non-negative value in ten-thousandths; returns the snapped
// fraction (0..Escala).
using PassoFracao = std::function<int64_t(int64_t f)>;

// i + passo(f) for a value with a non-negative fraction; a negative one is kept.
double AjustarFracao(double pValor, const PassoFracao &passo)
{
    Currency c;
    // A value ComoDecimal cannot read, or a negative one, comes back untouched, so no snapper here
    // moves a negative value.
    if (!ComoDecimal(pValor, c) || c < Currency(0)) return pValor;
    const int64_t f = c.raw() % Escala;
    // The whole part is kept and the fraction replaced; a passo that returns Escala carries into
    // the whole part, e.g. 2.6 under Trunc5_5 gives 20000 + 10000, which is 3.
    return Currency::fromRaw(c.raw() - f + passo(f)).toDouble();
}

// ValorAntigo keeps the field's previous value when the text is empty; Zero stores 0 and skips the
// old-value lookup.
enum class SeVazio { ValorAntigo, Zero };
// Bit flags: Editar puts the dataset into edit before the value is set, Gravar posts it
// afterwards.
enum Conjunto { Nada = 0, Editar = 1, Gravar = 2 };

struct Regra {
    double min;
    double max;
    SeVazio vazio;
    std::function<double(double)> ajuste; // empty: stored as read
    int conjunto = Nada;
};

double ValorAntigo(const TField *campo)
{
    const QVariant v = campo->OldValue();
    // A field with no previous value counts as 0.
    return v.isNull() ? 0 : v.toDouble();
}

// Reads, limits and snaps the typed text; any failure happens before the field changes.
double LerTexto(const TField *campo, const QString &Text, const Regra &regra)
{
    const double antigo = regra.vazio == SeVazio::ValorAntigo ? ValorAntigo(campo) : 0;
    const QString texto = Text.trimmed();
    double v = antigo;
    if (!texto.isEmpty()) {
        // StrToFloat throws for text that is not a number, before Definir touches the field.
        v = StrToFloat(texto);
        // The max test runs before the min test, so min decides when the two bounds cross.
        if (v > regra.max) v = regra.max;
        if (v < regra.min) v = regra.min;
    }
    // The snapper runs after the limits and its result is not limited again.
    return regra.ajuste ? regra.ajuste(v) : v;
}

void Definir(TField *Sender, const QString &Text, const Regra &regra)
{
    // Parsing, limiting and snapping all happen first, so a failure leaves both the field and the
    // dataset's state unchanged.
    const double v = LerTexto(Sender, Text, regra);
    if (regra.conjunto & Editar) Sender->DataSet()->Edit();
    Sender->SetAsFloat(v);
    if (regra.conjunto & Gravar) Sender->DataSet()->Post();
}

// The ignition corrections' lowest points are the same for any map, open or not.
double MinimoCorrecao(Currency (*minimo)())
{
    // TZembrax is asked at every call, so the lower limit follows whatever it returns at the time
    // of the edit.
    return minimo().toDouble();
}

} // namespace

// ---- handlers ---------------------------------------------------------------------------

#define AJUSTE(op) [this](double v) { return op(v); }

void TConfig::RotacaoSetText(TField *Sender, const QString &Text) const
{
    // Each handler only picks a Regra: limits, what empty text stores, the snapper and whether the
    // dataset is put in edit or posted.
    Definir(Sender, Text, {0, 16000, SeVazio::ValorAntigo, AJUSTE(RotacaoTrunc)});
}

void TConfig::RotacaoMin100SetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {100, 16000, SeVazio::ValorAntigo, AJUSTE(RotacaoTrunc)});
}

void TConfig::RPMAbaixoSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {200, 800, SeVazio::Zero, AJUSTE(TruncRPM10)});
}

void TConfig::RPMCutOffSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {1000, 2500, SeVazio::Zero, AJUSTE(TruncRPM10)});
}

void TConfig::SegundosSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 3, SeVazio::Zero, AJUSTE(Trunc10Ms)});
}

void TConfig::IgnicaoCorrecaoSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {-20, 43.75, SeVazio::ValorAntigo, AJUSTE(TruncIgnicao), Gravar});
}

void TConfig::IgnicaoCorrecaoMAP_TempMotorSetText(TField *Sender, const QString &Text) const
{
    const double min = MinimoCorrecao(&TZembrax::IgnicaoPontoMinimoCorrecaoMAP_TempMotor);
    Definir(Sender, Text, {min, 43.75, SeVazio::ValorAntigo, AJUSTE(TruncIgnicao), Gravar});
}

void TConfig::IgnicaoCorrecaoTempArSetText(TField *Sender, const QString &Text) const
{
    const double min = MinimoCorrecao(&TZembrax::IgnicaoPontoMinimoCorrecaoTempAr);
    Definir(Sender, Text, {min, 43.75, SeVazio::ValorAntigo, AJUSTE(TruncIgnicao), Gravar});
}

void TConfig::IgnicaoRotacaoSetText(TField *Sender, const QString &Text) const
{
    const double min = MinimoCorrecao(&TZembrax::IgnicaoPontoMinimoCorrecaoRPM);
    Definir(Sender, Text, {min, 48.75, SeVazio::ValorAntigo, AJUSTE(TruncIgnicao), Gravar});
}

void TConfig::IgnicaoSettext(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 64, SeVazio::ValorAntigo, {}});
}

void TConfig::IgnicaoDwell0RPM(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {4, 51, SeVazio::ValorAntigo, AJUSTE(TruncDwell20), Gravar});
}

void TConfig::IgnicaoDwell250RPM(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {2, 25.5, SeVazio::ValorAntigo, AJUSTE(Trunc10Ms), Gravar});
}

void TConfig::IgnicaoDwellRPM(TField *Sender, const QString &Text) const
{
    // Unlike the others this sets the value through SetValue without Edit, and posts unless the
    // field's label is "12.000".
    const double v = LerTexto(Sender, Text, {1, 12.75, SeVazio::ValorAntigo, AJUSTE(TruncDouble)});
    Sender->SetValue(QVariant(v));
    if (Sender->DisplayLabel() != QStringLiteral("12.000")) Sender->DataSet()->Post();
}

void TConfig::MAPSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 6, SeVazio::ValorAntigo, {}, Gravar});
}

void TConfig::MotorFrioSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 25.5, SeVazio::Zero, AJUSTE(Trunc10Ms)});
}

void TConfig::PartidaFrioSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {1, 255, SeVazio::Zero, {}});
}

void TConfig::PercentualSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {-95, 100, SeVazio::Zero, AJUSTE(TruncPercentual)});
}

void TConfig::PercentualGRIDSetText(TField *Sender, const QString &Text) const
{
    // Editar and Gravar together let this work from a dataset that is not yet in edit state.
    Definir(Sender, Text, {-25, 100, SeVazio::Zero, AJUSTE(TruncPercentual), Editar | Gravar});
}

void TConfig::TemperaturaSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 180, SeVazio::ValorAntigo, {}});
}

void TConfig::TemperaturaPercSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 180, SeVazio::ValorAntigo, {}, Gravar});
}

void TConfig::TempoLargadaSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 20, SeVazio::ValorAntigo, AJUSTE(Trunc10Ms), Gravar});
}

void TConfig::TIBateriaSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {-0.55, 2, SeVazio::Zero, AJUSTE(TruncDouble), Gravar});
}

void TConfig::TIGridSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 12, SeVazio::ValorAntigo, {}, Editar | Gravar});
}

void TConfig::TPSSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 100, SeVazio::ValorAntigo, {}});
}

void TConfig::TPS0_10SetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 10, SeVazio::ValorAntigo, {}});
}

void TConfig::TPS10SetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 10, SeVazio::ValorAntigo, AJUSTE(Trunc5_5)});
}

void TConfig::TPSAbaixoSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {1, 5, SeVazio::ValorAntigo, {}});
}

void TConfig::TPSVariarSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {5, 95, SeVazio::Zero, {}});
}

void TConfig::AceleracaoRapidaSetText(TField *Sender, const QString &Text) const
{
    // With pFlag false, any value up to 0.04 becomes 0, e.g. 0.03 gives 0 while 0.05 gives 0.08.
    Definir(Sender, Text, {0, 10.2, SeVazio::Zero, [](double v) { return TruncAceleracaoRapida(false, v); }});
}

void TConfig::BoosterSetText(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0.1, 19.9, SeVazio::ValorAntigo, AJUSTE(Trunc10Ms), Gravar});
}

void TConfig::CorrecaoPositiva(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {0, 90, SeVazio::ValorAntigo, {}});
}

void TConfig::CorrecaoNegativa(TField *Sender, const QString &Text) const
{
    Definir(Sender, Text, {-90, 0, SeVazio::ValorAntigo, {}});
}

void TConfig::CorrecaoSetText(TField *Sender, const QString &Text, double FValorMin, double FValorMax) const
{
    // The caller supplies the limits; empty text stores 0.
    Definir(Sender, Text, {FValorMin, FValorMax, SeVazio::Zero, {}});
}

#undef AJUSTE

// ---- step snappers --------------------------------------------------------------------

double TConfig::Trunc10Ms(double pValor) const
{
    // Up to the next tenth, except within 0.01 above a tenth, which is kept.
    return AjustarFracao(pValor, [](int64_t f) {
        const int64_t resto = f % 1000;
        // 0.25 has remainder 500 and goes up to 0.3; 0.205 has remainder 50 and stays; 0.2 has
        // remainder 0 and is already a multiple.
        return resto == 0 || resto > 100 ? TetoMultiplo(f, 1000) : f;
    });
}

double TConfig::Trunc5_5(double pValor) const
{
    return AjustarFracao(pValor, [](int64_t f) -> int64_t {
        // Fractions above 0.1 up to 0.4 become 0.5 and those above 0.5 go to the next whole
        // number; 2.3 gives 2.5, 2.45 stays, 2.6 gives 3.
        if (f > 1000 && f <= 4000) return 5000;
        if (f > 5000) return Escala;
        return f;
    });
}

double TConfig::TruncDouble(double pValor) const
{
    // Up to the next 0.05 between 0.01 and 0.99; fractions outside are kept.
    return AjustarFracao(pValor, [](int64_t f) { return f > 100 && f <= 9900 ? TetoMultiplo(f, 500) : f; });
}

double TConfig::TruncDwell20(double pValor) const
{
    // Up to the next 0.2, e.g. 4.05 gives 4.2.
    return AjustarFracao(pValor, [](int64_t f) { return TetoMultiplo(f, 2000); });
}

double TConfig::TruncMs(double pValor) const
{
    // The nearest 0.02; a tie goes down, but 0.01, 0.11, 0.21 ... 0.91 go up.
    return AjustarFracao(pValor, [](int64_t f) {
        // 0.11 lies midway between 0.10 and 0.12; without this case it would go down to 0.10.
        if (f % 1000 == 100) return f + 100;
        // Shifting by 0.01 before rounding up gives the nearest 0.02: 0.115 gives 0.12, 0.03 gives
        // 0.02.
        return TetoMultiplo(f - 100, 200);
    });
}

double TConfig::TruncPercentual(double pValor) const
{
    Currency c;
    // When ComoDecimal cannot read the value, std::trunc drops the fraction from the double
    // itself.
    if (!ComoDecimal(pValor, c)) return std::trunc(pValor);
    return double(c.trunc());
}

double TConfig::TruncMAP(double pValor) const
{
    return pValor;
}

double TConfig::TruncRPM10(double pValor) const
{
    return TetoInteiro(pValor, 10);
}

double TConfig::TruncRotacao50_50(double pValor) const
{
    return TetoInteiro(pValor, 50);
}

double TConfig::ObjetivoSonda(double pValor) const
{
    // Last digit 1..5 becomes 5, 0 and 6..9 become 0; a negative value as its magnitude.
    const double r = std::nearbyint(pValor);
    // NaN, infinities and magnitudes of 2^53 or more come back as they are, since the digit test
    // below needs an exact int64.
    if (!std::isfinite(r) || std::fabs(r) >= 9007199254740992.0) return r;
    const int64_t n = int64_t(std::fabs(r));
    const int64_t digito = n % 10;
    // 43 gives 45, 47 gives 40, 40 stays 40, and -43 gives -45.
    const int64_t alvo = n - digito + (digito >= 1 && digito <= 5 ? 5 : 0);
    return r < 0 ? -double(alvo) : double(alvo);
}

double TConfig::RetornarPercentual(int pValor) const
{
    // 0 gives -95 and 65 gives -30; 66..184 give half steps around 125, so 66 gives -29.5 and 184
    // gives 29.5; 185 gives 30 and 255 gives 100; any other code gives 0.
    if (pValor >= 0 && pValor <= 65) return pValor - 95;
    if (pValor >= 66 && pValor <= 184) return (pValor - 125) / 2.0;
    if (pValor >= 185 && pValor <= 255) return pValor - 155;
    return 0;
}

double TruncAceleracaoRapida(bool pFlag, double pValor)
{
    if (pValor >= 12) return 12;
    // Written as a negated test so NaN also gives 0.
    if (!(pValor > 0)) return 0;
    const Currency c = Currency::fromDouble(pValor);
    // Up to 0.04 the result is 0, unless pFlag is set and the value exceeds 0.01, which gives
    // 0.04.
    if (c <= Currency::fromRaw(400)) return pFlag && c > Currency::fromRaw(100) ? 0.04 : 0;
    // Above 0.04 it goes up to the next multiple of 0.04, e.g. 0.05 gives 0.08 and 0.08 stays.
    return Currency::fromRaw(TetoMultiplo(c.raw(), 400)).toDouble();
}
