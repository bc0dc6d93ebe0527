// Names, units, formats, colours and ranges of the datalog channels (apart from the
// table, which the file reader's fuzzing builds without the settings).
#include "uCanaisDatalog.h"

#include "uConfigLogger.h"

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
    c.Cor = cores.*d.Cor;
    c.Escala = d.Escala;
    if (d.Tag == TagTIA || d.Tag == TagTIB) c.Escala.Multiplicador = valorInjecaoMS;

    double minimo = sonda && sondaNarrow ? 0 : d.Minimo;
    double maximo = d.Maximo;
    if (d.Automatica != TFaixaAutomatica::Fixa) {
        double lo = 0, hi = 0;
        c.Extremos(lo, hi);
        const double folga = d.Automatica == TFaixaAutomatica::MinMaxMais5 ? 5 : 10;
        minimo = lo - folga;
        maximo = hi + folga;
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
