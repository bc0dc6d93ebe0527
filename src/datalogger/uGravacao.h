#pragma once
// The typed sample store of a recording: what a downloaded logger, a datalog file or
// the comparison of two recordings holds, with no widgets. Chart windows draw it;
// the logger decoder, the datalog reader and the comparison fill it; the datalog
// writer reads it back.
//
// A channel keeps the codes it was recorded with (the logger's byte or word, as the
// datalog file stores it) and an exact linear rule to engineering values, so saving
// writes back the very codes that were read and nothing is lost to rounding:
//
//     TGravacao g;
//     g.Base = TBaseTempo::PorMilissegundos(50);
//     TCanalGravacao &tps = g.AdicionarCanal(2);       // tag 2
//     tps.Escala = {0, 1, 2};                          // value = code / 2
//     tps.Codigos = {0, 40, 200};                      // 0 %, 20 %, 100 %
//     tps.Valor(1);                                    // 20.0
//
// Times are whole microseconds, kept per channel as a start and a period, so a
// start point or a cut moves or trims each channel exactly, and two recordings of
// different periods can share one window.


#include <QColor>
#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

// value = (min(code, CodigoMaximo) + Deslocamento) * Multiplicador / Divisor; a
// Divisor of 0 gives 0. The code itself is kept whole, so it saves unchanged.
struct TEscalaCanal {
    int64_t Deslocamento = 0;
    int64_t Multiplicador = 1;
    int64_t Divisor = 1;
    int64_t CodigoMaximo = INT32_MAX;

    double Valor(int32_t codigo) const;
    bool operator==(const TEscalaCanal &) const = default;
};

// Sample i of a channel is at InicioUs + i * PeriodoUs microseconds.
struct TBaseTempo {
    int64_t InicioUs = 0;
    int64_t PeriodoUs = 0;

    static TBaseTempo PorMilissegundos(int64_t periodoMs, int64_t inicioUs = 0)
    {
        return {inicioUs, periodoMs * 1000};
    }
    int64_t InstanteUs(int64_t i) const { return InicioUs + i * PeriodoUs; }
    double Segundos(int64_t i) const { return double(InstanteUs(i)) / 1e6; }
    bool operator==(const TBaseTempo &) const = default;
};

// Seconds to whole microseconds, to the nearest.
int64_t SegundosParaUs(double segundos);

struct TCanalGravacao {
    int Tag = 0;            // the channel code (identity within a recording)
    QString Nome;           // channel name (row and read-out)
    QString TituloEixo;     // caption of its y axis
    QString Unidade;        // appended to values, with its leading blank (" RPM"); empty for flags
    QString Formato;        // FormatFloat pattern, or "*B" for an on/off channel
    double Minimo = 0;      // axis range (also its zoom)
    double Maximo = 0;
    QColor Cor = Qt::black;
    TEscalaCanal Escala;
    TBaseTempo Tempo;
    QVector<int32_t> Codigos;
    // The first and the last samples that are no samples of the recording: on a
    // comparison's axis its file holds 0 before the recording starts and the last value
    // after it ends. They are saved, but not drawn, read out or counted as extremes.
    int AntesDoInicio = 0;
    int DepoisDoFim = 0;

    int Count() const { return int(Codigos.size()); }
    double Valor(int i) const { return Escala.Valor(Codigos.at(i)); }
    double Segundos(int i) const { return Tempo.Segundos(i); }
    // Every value, and every time in seconds, in sample order.
    QVector<double> Valores() const;
    QVector<double> Tempos() const;
    // The recording's own samples: those AntesDoInicio and DepoisDoFim leave.
    int PrimeiraGravada() const;
    int QuantidadeGravada() const;
    // Smallest and largest value of the recording's own samples; false (and both 0)
    // for a channel without any.
    bool Extremos(double &minimo, double &maximo) const;
    // Index of the first sample at or after instanteUs; Count() when none is.
    int PrimeiroEmOuApos(int64_t instanteUs) const;
    bool Flag() const { return Formato.startsWith(QLatin1String("*B")); }
};

class TGravacao {
public:
    // Header values of the recording.
    QString DeviceName;
    QString DataHora;        // "ddmmyyyy_hhnnss"
    QString Serial;
    int NumeroLog = 0;
    int FrequenciaMs = 0;    // sample period in whole milliseconds
    int ValorInjecaoMS = 0;  // injection-time scale (word x scale / 100000 ms)
    bool SondaNarrow = false;

    // Time base given to the channels added from now on.
    TBaseTempo Base;
    std::vector<TCanalGravacao> Canais;

    // Adds a channel with the given tag and returns it (a reference valid until the
    // next channel is added); its time base is Base. A tag already present throws.
    TCanalGravacao &AdicionarCanal(int tag);

    TCanalGravacao *CanalPorTag(int tag);
    const TCanalGravacao *CanalPorTag(int tag) const;
    // Samples of the first channel (0 without channels).
    int Amostras() const;
    // Time in microseconds of the first channel's first sample (0 without samples).
    int64_t PrimeiroInstanteUs() const;
    // Time of the first channel's last sample (0 without samples).
    int64_t UltimoInstanteUs() const;

    // Start point: every time moves by -instanteUs, so that instant becomes zero.
    void DefinirInicio(int64_t instanteUs);
    // Start cut at the mark: each channel keeps its samples from the last one before
    // the mark (or the one exactly at it) on. Nothing changes unless it removes at
    // least one sample of the first channel. Returns whether it cut.
    bool CortarInicio(int64_t marcaUs);
    // End cut at the mark: each channel keeps the samples before the mark. Nothing
    // changes unless it removes samples and keeps at least one. Returns whether it cut.
    bool CortarFim(int64_t marcaUs);
};
