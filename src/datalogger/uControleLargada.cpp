/*
 * Converts a launch-control curve of seven (time, rpm) points between three forms. The first is a
 * single-record .zmbl data set with named float fields. The second is the map's integer fields, in
 * tenths of a second and hundreds of rpm. The third is the recording's double-valued curve. The
 * writer and reader of the file use the same schema and field choices, so a file that was saved
 * reads back into the same points. Reading rejects missing, non-numeric or out-of-range fields,
 * and names the point in the user's language.
 */
#include "uControleLargada.h"

#include "SysUtils.h"
#include "uConstantes.h"
#include "uErroArquivoDados.h"
#include "uEuForm.h"
#include "uLanguage.h"
#include "uTextosJanela.h"
#include "uZembraxAjustesAdicionais.h"

#include <cmath>

namespace {

const QString kCampoNome = QStringLiteral("CTNome");

// n runs from 1 to 8 in the schema, but only 1 to 6 are written or read.
QString campoTempo(int n) { return QStringLiteral("CTTemp%1").arg(n); }
QString campoRPM(int n) { return QStringLiteral("CTRPM%1").arg(n); }

// A field that is missing or holds no number is refused as the datalog reader refuses
// it: the cause in the user's language, named by the point the page shows ("#3"); the
// file's field and the data layer's own words go to the log.
Currency ler(const TClientDataSet &cds, const QString &nome, int ponto, bool tempo)
{
    const QString onde = Traduzir(tempo ? txtTempoDoPonto : txtRotacaoDoPonto).arg(ponto);
    const TField *f = cds.FindField(nome);
    // When the field is missing, the message names the point, and the detail carries the file's
    // field name for the log.
    if (!f) throw EArquivoDados(Traduzir(txtCampoAusente) + onde, nome);
    // An empty field reads as 0 and is not an error.
    if (f->IsNull()) return Currency(0);
    double v = 0;
    try {
        v = f->AsFloat();
    } catch (const EConvertError &e) {
        throw EArquivoDados(Traduzir(txtValorInvalidoEm) + onde, nome + QStringLiteral(": ") + e.message());
    } catch (const EDatabaseError &e) {
        throw EArquivoDados(Traduzir(txtValorInvalidoEm) + onde, nome + QStringLiteral(": ") + e.message());
    }
    // The allowed range is 0 up to the time or rpm maximum. NaN and infinity fail this test as
    // well. The error is a plain Exception, so it carries no detail of its own.
    const double maximo = tempo ? TempoMaximo.toDouble() : RPMMaximo;
    if (!std::isfinite(v) || v < 0 || v > maximo) {
        const QString formato = tempo ? QStringLiteral("0.00") : FormatoRotacao;
        throw Exception(Traduzir(txtForaDaFaixaEm).arg(onde, FormatFloat(formato, 0), FormatFloat(formato, maximo)));
    }
    return Currency::fromDouble(v);
}

} // namespace

void PrepararDadosControleDeLargada(TClientDataSet &cds)
{
    TFieldDefs &d = cds.FieldDefs();
    d.Clear();
    d.Add(kCampoNome, ftString, 50);
    d.Add(QStringLiteral("CTTInicial"), ftFloat);
    d.Add(QStringLiteral("CTInicial"), ftFloat);
    for (int n = 1; n <= 8; ++n) {
        d.Add(campoTempo(n), ftFloat);
        d.Add(campoRPM(n), ftFloat);
    }
    d.Add(QStringLiteral("CTFinal"), ftFloat);
    cds.CreateDataSet();
}

// The name field stores only the last 50 characters of the path, to fit its width. Point 6's time
// goes into CTFinal, so CTTemp6 and every field of points 7 and 8 stay null.
void SalvarArquivoControle(const QString &caminho, const TPontosControle &p)
{
    TClientDataSet cds;
    PrepararDadosControleDeLargada(cds);
    cds.Append();
    cds.FieldByName(kCampoNome)->SetAsString(caminho.right(50));
    cds.FieldByName(QStringLiteral("CTTInicial"))->SetAsCurrency(p.Tempo[0]);
    cds.FieldByName(QStringLiteral("CTInicial"))->SetAsCurrency(p.RPM[0]);
    for (int n = 1; n <= 5; ++n) {
        cds.FieldByName(campoTempo(n))->SetAsCurrency(p.Tempo[size_t(n)]);
        cds.FieldByName(campoRPM(n))->SetAsCurrency(p.RPM[size_t(n)]);
    }
    cds.FieldByName(campoRPM(6))->SetAsCurrency(p.RPM[6]);
    cds.FieldByName(QStringLiteral("CTFinal"))->SetAsCurrency(p.Tempo[6]);
    cds.Post();
    cds.SaveToFile(caminho, dfBinary);
}

TPontosControle LerDataSetControle(const TClientDataSet &cds)
{
    // Anything other than exactly one record is refused, including an empty file.
    if (cds.RecordCount() != 1) throw Exception(Traduzir(txtControleSemRegistro));
    TPontosControle p;
    p.Tempo[0] = ler(cds, QStringLiteral("CTTInicial"), 0, true);
    p.RPM[0] = ler(cds, QStringLiteral("CTInicial"), 0, false);
    for (int n = 1; n <= 5; ++n) {
        p.Tempo[size_t(n)] = ler(cds, campoTempo(n), n, true);
        p.RPM[size_t(n)] = ler(cds, campoRPM(n), n, false);
    }
    p.RPM[6] = ler(cds, campoRPM(6), 6, false);
    p.Tempo[6] = ler(cds, QStringLiteral("CTFinal"), 6, true);
    return p;
}

TPontosControle LerArquivoControle(const QString &caminho)
{
    TClientDataSet cds;
    CarregarArquivoDados(cds, caminho);
    return LerDataSetControle(cds);
}

// Point 0's time is always 0, whatever Tempo_Inicial holds. Example: Tempo_1 = 15 gives 1.5 s, and
// RPM_1 = 45 gives 4500 rpm.
TPontosControle PontosDoMapa(const TControleLargada &c)
{
    const int tempos[7] = {0, c.Tempo_1, c.Tempo_2, c.Tempo_3, c.Tempo_4, c.Tempo_5, c.Tempo_Final};
    const int rpms[7] = {c.RPM_Inicial, c.RPM_1, c.RPM_2, c.RPM_3, c.RPM_4, c.RPM_5, c.RPM_Final};
    TPontosControle p;
    for (size_t k = 0; k < 7; ++k) {
        p.Tempo[k] = Currency::fromRaw(int64_t(tempos[k]) * Currency::Scale / 10);
        p.RPM[k] = Currency::fromInt(int64_t(rpms[k]) * 100);
    }
    return p;
}

// Both conversions truncate and do not round. Example: 1.57 s becomes 15 tenths, and 4599 rpm
// becomes 45 hundreds. A point read back from the map can therefore differ from the page.
void PontosParaMapa(const TPontosControle &p, TControleLargada &c)
{
    auto decimos = [&](size_t k) { return int((p.Tempo[k] * Currency(10)).trunc()); };
    auto centenas = [&](size_t k) { return int(p.RPM[k].raw() / (100 * Currency::Scale)); };
    c.Tempo_Inicial = decimos(0);
    c.Tempo_1 = decimos(1);
    c.Tempo_2 = decimos(2);
    c.Tempo_3 = decimos(3);
    c.Tempo_4 = decimos(4);
    c.Tempo_5 = decimos(5);
    c.Tempo_Final = decimos(6);
    c.RPM_Inicial = centenas(0);
    c.RPM_1 = centenas(1);
    c.RPM_2 = centenas(2);
    c.RPM_3 = centenas(3);
    c.RPM_4 = centenas(4);
    c.RPM_5 = centenas(5);
    c.RPM_Final = centenas(6);
}

TFaixaDoCampo FaixaRPMDaPagina() { return {RPMMinimo, RPMMaximo, 0, FormatoRotacao}; }

TFaixaDoCampo FaixaTempoDaPagina() { return {Currency(), TempoMaximo, 2, QStringLiteral("0.00")}; }

// Snaps a clicked rpm to a whole hundred: 4530 becomes 4500.
Currency ArredondarRPM(double rpm)
{
    const Currency v = Currency::fromDouble(rpm);
    return Currency::fromInt(DivRoundHalfEven(v.raw(), 100 * Currency::Scale) * 100);
}

Currency ArredondarTempo(double segundos)
{
    return Currency::fromDouble(segundos).roundTo(1);
}

// Points 1 to 6 fill CTTemp and CTRPM slots 0 to 5, and slots 6 and 7 are zeroed so that the
// drawing leaves them out. CTNome and CTFinal are not touched.
void PontosParaCurva(const TPontosControle &p, TControleLargadaLogger &c)
{
    c.CTTempoInicial = p.Tempo[0].toDouble();
    c.CTRPMInicial = p.RPM[0].toDouble();
    for (size_t k = 1; k <= 6; ++k) {
        c.CTTemp[k - 1] = p.Tempo[k].toDouble();
        c.CTRPM[k - 1] = p.RPM[k].toDouble();
    }
    c.CTTemp[6] = c.CTTemp[7] = c.CTRPM[6] = c.CTRPM[7] = 0;
}

// This inverts PontosParaCurva and ignores slots 6 and 7. Comparing its result with the page shows
// whether the page differs from the stored curve.
TPontosControle PontosDaCurva(const TControleLargadaLogger &c)
{
    TPontosControle p;
    p.Tempo[0] = Currency::fromDouble(c.CTTempoInicial);
    p.RPM[0] = Currency::fromDouble(c.CTRPMInicial);
    for (size_t k = 1; k <= 6; ++k) {
        p.Tempo[k] = Currency::fromDouble(c.CTTemp[k - 1]);
        p.RPM[k] = Currency::fromDouble(c.CTRPM[k - 1]);
    }
    return p;
}
