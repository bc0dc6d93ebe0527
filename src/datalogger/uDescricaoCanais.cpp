// Names, units, formats, colours and ranges of the datalog channels (apart from the
// table, which the file reader's fuzzing builds without the settings).
#include "ColorText.h"
#include "uArquivoDatalog.h"
#include "uCanaisDatalog.h"

#include "uConfigLogger.h"

#include <algorithm>

namespace {
const TTexto kSondaNarrow = {"Sonda lambda ( Narrow )", "Lambda probe ( Narrow )", "Sonde bande étroite",
                             "Sonda banda estrecha"};
// Comparison tags 0/1 rpm, 3/4 TPS, 5/6 MAP of the first and second recording.
const int kOrigemComparacao[7] = {TagRotacao, TagRotacao, 0, TagTPS, TagTPS, TagMAP, TagMAP};
const char *const kTitulosComparacao[7] = {"RPM 1", "RPM 2", "", "TPS 1", "TPS 2", "MAP 1", "MAP 2"};
// The second recording's lines: as readable on the dark chart as the first one's
// (contrast of 3:1 at least), and on the light one.
const uint32_t kCoresSegunda[7] = {0, 0x228B22, 0, 0, 0xFF901E, 0, 0xE63CE6};

bool segundaGravacao(int tag) { return tag == 1 || tag == 4 || tag == 6; }
} // namespace

int TagOrigemComparacao(int tag) { return tag >= 0 && tag <= 6 && tag != 2 ? kOrigemComparacao[tag] : -1; }

bool NomeCanalDatalog(int tag, bool comparador, bool sondaNarrow, int idioma, QString &nome, QString &tituloEixo)
{
    if (comparador) {
        if (tag < 0 || tag > 6 || tag == 2) return false;
        nome = Traduzir(*CanalDatalogPorTag(kOrigemComparacao[tag])->Nome, idioma).trimmed() +
               QLatin1String(segundaGravacao(tag) ? " 2" : " 1");
        tituloEixo = QLatin1String(kTitulosComparacao[tag]);
        return true;
    }
    const TCanalDatalog *d = CanalDatalogPorTag(tag);
    if (!d) return false;
    nome = tag == TagSonda ? Traduzir(sondaNarrow ? kSondaNarrow : *d->Nome, idioma)
                           : Traduzir(*d->Nome, idioma).trimmed();
    tituloEixo = d->TituloEixo ? Traduzir(*d->TituloEixo, idioma) : nome;
    return true;
}

void DescreverCanalDatalog(TCanalGravacao &c, const TCanalDatalog &d, int idioma, bool sondaNarrow,
                           int valorInjecaoMS, const TCorCanal &cores)
{
    const bool sonda = d.Tag == TagSonda;
    NomeCanalDatalog(d.Tag, false, sondaNarrow, idioma, c.Nome, c.TituloEixo);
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
            if (c.Tag < 0 || c.Tag > 6 || c.Tag == 2) continue;
            DescreverCanalDatalog(c, *CanalDatalogPorTag(kOrigemComparacao[c.Tag]), idioma, false, g.ValorInjecaoMS,
                                  cores);
            NomeCanalDatalog(c.Tag, true, false, idioma, c.Nome, c.TituloEixo);
            if (segundaGravacao(c.Tag)) c.Cor = TColorToQColor(TColor(kCoresSegunda[c.Tag]));
        } else if (const TCanalDatalog *d = CanalDatalogPorTag(c.Tag)) {
            DescreverCanalDatalog(c, *d, idioma, g.SondaNarrow, g.ValorInjecaoMS, cores);
        }
        c.Escala = escala; // the rule read stays (old files' correction, comparison TPS)
    }
}
