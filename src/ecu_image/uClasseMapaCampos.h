#pragma once
// The byte map of the first-generation image as data: one row per field, in the
// order in which PC_TO_ECU writes them (a later row wins a byte that two tables
// share), and the on/off settings kept in the flag bytes. The decoder reads the
// same rows. Used only inside ecu_image and by its tests.

#include "uClasseMapa.h"

#include <span>
#include <utility>

namespace uClasseMapa::campos {

enum class TRegra {
    Palavra,    // 16-bit count of microseconds, low byte first: Trunc(ms x 1000); back WordToMs
    Percentual, // PercentualToByte / ByteToPercentual
    Linear,     // Trunc(v x num / den + off); back (b - off) x den / num
    LimiteMAP,  // MAPToIndice(v / 10) / Trunc(IndiceToMAP(b) x 10)
    LimiteRPM,  // RotacaoToIndice(v) / IndiceToRotacao(b) x 1000
    Centesimos, // Trunc(v rounded to two decimals, halves to even, x 100) / b / 100
    Codigo,     // an enumeration or on/off code
    Constante,  // the encoder writes `num`; nothing is decoded
};

// Which way a row goes.
enum class TSentido { Ambos, SoCodifica, SoDecodifica };

struct TLinear {
    int64_t num = 1, den = 1, off = 0;
};

// Codes of an enumeration: the first code of a member is the one written; `outro`
// is the member of any other code, or -1 when another code leaves the field as it was.
struct TCodigos {
    std::span<const std::pair<int, int>> codigos; // (code, member)
    int outro = -1;
};

// A field or list of the model, reached without knowing its type.
struct TAlvo {
    const char *nome;                           // path below TMapa
    double (*ler)(const TMapa &, int i);        // entry i (0 for a scalar)
    void (*gravar)(TMapa &, int i, double v);   // a list grows to hold entry i
    int (*contar)(const TMapa &);               // list Count; nullptr for a scalar
};

struct TCampo {
    int offset;
    int entradas; // 1 for a scalar
    TRegra regra;
    TAlvo alvo;
    TLinear linear{};                  // Linear; Constante: num is the byte
    const TCodigos *codigos = nullptr; // Codigo
    int primeiro = 0;                  // list index of the first entry
    TSentido sentido = TSentido::Ambos;

    int largura() const { return regra == TRegra::Palavra ? 2 : 1; }
};

std::span<const TCampo> Campos();

// The flag lists of TMapa and the bytes of their groups of 13.
enum class TListaFlags { Mapa0, Mapa2, DataLogger };
struct TGrupoFlags {
    TListaFlags lista;
    int primeiroByte;
    int grupos;
};
std::span<const TGrupoFlags> GruposFlags();

// An on/off setting kept in a flag: "1" when true.
struct TFlag {
    TListaFlags lista;
    int indice;
    const char *nome;
    bool (*ler)(const TMapa &);
    void (*gravar)(TMapa &, bool);
};
std::span<const TFlag> Flags();

// The flag of FFlag_Mapa_2_A that holds PressaoMinOleoApagarMotor.
constexpr int FlagApagarMotor = 19;

} // namespace uClasseMapa::campos
