#pragma once
// The one table of the datalog channels: for each of the 20 positions of a recording
// its tag, the datalog file's field(s), the exact rule from the stored code to the
// value, its names, axis title, unit, format, automatic range, range settings and
// colour. The logger decoder, the datalog reader and writer, the comparison and the
// min/max table all take their channels from here.

#include "uCoresCanais.h"
#include "uGravacao.h"
#include "uLanguage.h"

#include <QString>

class TCanal;

// What the channel's range depends on when it is automatic.
enum class TFaixaAutomatica {
    Fixa,          // Minimo .. Maximo of the table
    MinMaxMais5,   // smallest value - 5 .. largest + 5
    MinMaxMais10,  // smallest value - 10 .. largest + 10
};

struct TCanalDatalog {
    int Posicao;           // 1 .. 20, the order of addition in a complete recording
    int Tag;
    const char *CampoLo;   // file field of the byte (or low byte)
    const char *CampoHi;   // file field of the high byte; nullptr for one byte
    TEscalaCanal Escala;   // value of the stored code
    bool ComSinal;         // the byte is a signed number
    const TTexto *Nome;
    const TTexto *TituloEixo; // nullptr: the channel's name
    const char *Unidade;
    const char *Formato;
    double Minimo;
    double Maximo;
    TFaixaAutomatica Automatica;
    int SecaoConfig;       // "canal" + number of its range settings; -1 for none (flags)
    TColor TCorCanal::*Cor;
};

inline constexpr int QuantidadeCanaisDatalog = 20;
extern const TCanalDatalog CanaisDatalog[QuantidadeCanaisDatalog];
inline constexpr int TagSonda = 12;
inline constexpr int TagCorrecaoSonda = 16;
inline constexpr int TagRotacao = 1;
inline constexpr int TagTPS = 2;
inline constexpr int TagMAP = 4;
inline constexpr int TagTIA = 17;
inline constexpr int TagTIB = 18;

// The table's entry of a tag; nullptr for a tag it does not hold.
const TCanalDatalog *CanalDatalogPorTag(int tag);

// The name and axis title of a channel by its tag, in a language: the channel table's
// (the lambda channel by the probe type), or, in a comparison, the pair's ("... 1" /
// "... 2", axes "RPM 1" ...). False for a tag neither holds (the launch-control line).
bool NomeCanalDatalog(int tag, bool comparador, bool sondaNarrow, int idioma, QString &nome, QString &tituloEixo);
// The recording's channel a comparison channel (tags 0 .. 6) shows: rpm, TPS or MAP; -1 for none.
int TagOrigemComparacao(int tag);

// Gives channel c (its tag and codes already set) the name, axis title, unit, format,
// colour and range of its table entry: the range settings' own range when their
// Automatico is off, else the automatic range (from c's values where it depends on
// them). The lambda channel follows the probe type; the injection-time channels take
// the scale valorInjecaoMS.
void DescreverCanalDatalog(TCanalGravacao &c, const TCanalDatalog &d, int idioma, bool sondaNarrow,
                           int valorInjecaoMS, const TCorCanal &cores);
