// Names, units, formats, colours and ranges of the datalog channels (apart from the
// table, which the file reader's fuzzing builds without the settings).
#include "ColorText.h"
#include "uArquivoDatalog.h"
#include "uCanaisDatalog.h"

#include "uConfigLogger.h"

#include <algorithm>

namespace {
const TTexto kSondaNarrow = {"Sonda lambda ( Narrow )", "Lambda probe ( Narrow )", "Sonde lambda ( Narrow )",
                             "Sonda lambda ( Narrow )"};
} // namespace

void DescreverCanalDatalog(TCanalGravacao &c, const TCanalDatalog &d, int idioma, bool sondaNarrow,
                           int valorInjecaoMS, const TCorCanal &cores)
{
    const bool sonda = d.Tag == TagSonda;
    c.Nome = sonda ? Traduzir(sondaNarrow ? kSondaNarrow : d.Nome, idioma) : Traduzir(d.Nome, idioma).trimmed();
    c.TituloEixo = d.TituloEixo ? QString::fromUtf8(d.TituloEixo) : c.Nome;
    c.Unidade = sonda && sondaNarrow ? QStringLiteral(" V") : QString::fromUtf8(d.Unidade);
    c.Formato = sonda && sondaNarrow ? QStringLiteral("#0.000") : QString::fromUtf8(d.Formato);
    c.Cor = TCorCanal::Cor(cores.*d.Cor);
    c.Escala = d.Escala;
    if (d.Tag == TagTIA || d.Tag == TagTIB) c.Escala.Multiplicador = valorInjecaoMS;

    double minimo = sonda && sondaNarrow ? 0 : d.Minimo;
    double maximo = d.Maximo;
    double lo = 0, hi = 0;
    const bool temAmostras = c.Extremos(lo, hi);
    if (d.Automatica != TFaixaAutomatica::Fixa) {
        const double folga = d.Automatica == TFaixaAutomatica::MinMaxMais5 ? 5 : 10;
        minimo = lo - folga;
        maximo = hi + folga;
    } else if (temAmostras) {
        // An automatic range shows the whole line: a channel beyond its usual range (an
        // engine past 10000 rpm) widens it instead of being cut at the chart's edge.
        minimo = std::min(minimo, lo);
        maximo = std::max(maximo, hi);
    }
    if (d.SecaoConfig >= 0) {
        TCanal &faixa = ConfigLogger().Canal(d.SecaoConfig);
        if (sonda) faixa.SetHabilitado(!sondaNarrow);
        if (!faixa.Automatico()) {
            minimo = faixa.Min();
            maximo = faixa.Max();
        }
    }
    c.Minimo = minimo;
    c.Maximo = maximo;
}

void DescreverArquivoDatalog(TArquivoDatalog &a, int idioma, const TCorCanal &cores)
{
    TGravacao &g = a.Gravacao;
    for (TCanalGravacao &c : g.Canais) {
        const TEscalaCanal escala = c.Escala;
        if (a.Comparador) {
            // Tags 0/1 rpm, 3/4 TPS, 5/6 MAP of the first and second recording.
            static const int origem[7] = {TagRotacao, TagRotacao, 0, TagTPS, TagTPS, TagMAP, TagMAP};
            static const char *const titulos[7] = {"RPM 1", "RPM 2", "", "TPS 1", "TPS 2", "MAP 1", "MAP 2"};
            static const uint32_t segundas[7] = {0, 0x228B22, 0, 0, 0x8B0000, 0, 0x00008B};
            if (c.Tag < 0 || c.Tag > 6 || c.Tag == 2) continue;
            DescreverCanalDatalog(c, *CanalDatalogPorTag(origem[c.Tag]), idioma, false, g.ValorInjecaoMS, cores);
            const bool segunda = c.Tag == 1 || c.Tag == 4 || c.Tag == 6;
            c.Nome += QLatin1String(segunda ? " 2" : " 1");
            c.TituloEixo = QLatin1String(titulos[c.Tag]);
            if (segunda) c.Cor = TColorToQColor(TColor(segundas[c.Tag]));
        } else if (const TCanalDatalog *d = CanalDatalogPorTag(c.Tag)) {
            DescreverCanalDatalog(c, *d, idioma, g.SondaNarrow, g.ValorInjecaoMS, cores);
        }
        c.Escala = escala; // the rule read stays (old files' correction, comparison TPS)
    }
}
