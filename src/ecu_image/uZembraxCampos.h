#pragma once
// The byte map of the image as data: one row per field, in the order in which
// TZembrax::Salvar writes them (a later row wins a byte that two fields share).
// The decoders read the same rows. Used only inside ecu_image.

#include "uZembrax.h"

#include <span>

namespace campos {

// How a raw value becomes an engineering value and back.
enum class TRegra {
    Valor,          // b, s or w as they are; back: truncated
    Vezes10,        // b x 10; back: value / 10 truncated
    Vezes100,       // b x 100; back: value / 100 truncated
    Div4,           // b / 4; back: truncated(value x 4)
    Div10,          // b / 10; back: truncated(value x 10)
    Div100,         // b / 100; back: truncated(value x 100)
    Graus,          // (b - 60) / 4; back: GrausToByte
    Ticks,          // TicksToMs; back: nearest tick, ties to even
    DeadTime,       // truncated(b x 16 x 1.06) / 1000 ms; back: MsToDeadTimeByte (rounded)
    TempoCorte,     // DeadTimeByteToMs(b) to four decimals; back: MsToDeadTimeByte (rounded)
    Bateria,        // s x 1.06 / 100, exact with four decimals; back: MsToBateriaByte (nearest)
    Microssegundos, // truncated(w x 106 / 100) us; back: the word whose value is nearest, ties to even
    Flag,           // true when b = 1; back: 1 or 0
    Bit,            // one bit of an alarm byte
    Codigo,         // an enumeration code
    EixoBoost,      // a boost axis point; back: the default point where the never-set marker is
};

enum class TTipo { U8, S8, W16 };

// Which decoder reads a row (BoostTemp last).
enum class TLeitor {
    Configuracoes, AjustesAdicionais, Alertas, EntradasESaidas, Datalogger,
    SensoresECalibracoes, Injecao, Ignicao, ControleDwell, BoostTemp,
};

// Which step of Salvar writes a row; Nenhuma: decoded only (and last).
enum class TEtapa {
    Configuracao, Bobina, Sensores, Combustivel, Ignicao, EntradasESaidas, Alertas,
    SensoresPersonalizados, AjustesAdicionais, BoostTemp, ControleDwell, Exibicao, Nenhuma,
};

// Codes of an enumeration, in the order listed: the first code of a member is
// the one written. `outro` is the member of any other code, or -1 when another
// code leaves the field as it was.
struct TCodigos {
    std::span<const std::pair<int, int>> codigos; // (code, member)
    int outro = -1;
};

// A field or table of the model, reached without knowing its type.
struct TAlvo {
    const char *nome;                          // path below TZembrax
    Currency (*ler)(const TZembrax &, int i);  // entry i (0 for a scalar)
    void (*gravar)(TZembrax &, Currency v);    // sets a scalar, appends to a list
    int (*contar)(const TZembrax &);           // list Count; nullptr for a scalar
    void (*reservar)(TZembrax &, int n);       // room for n entries; nullptr for a scalar
};

struct TCampo {
    TEtapa etapa;
    TLeitor leitor;
    bool soECU; // read only for an image from the ECU or a map file
    int offset;
    int entradas; // 1 for a scalar
    TTipo tipo;
    TRegra regra;
    TAlvo alvo;
    const TCodigos *codigos = nullptr; // Codigo
    int param = 0;        // Bit: the bit; Microssegundos: the word of an unset 249,249; EixoBoost: first list index
    const uint8_t *marcadores = nullptr; // EixoBoost: never-set value of each entry
    const uint8_t *padroes = nullptr;    // EixoBoost: default point of each entry

    int largura() const { return tipo == TTipo::W16 ? 2 : 1; }
};

std::span<const TCampo> Campos();
const TCampo *CampoPorNome(const char *nome);

// The engineering value of raw value b of field c (the unset dwell word is the
// caller's); false when the field keeps what it holds (a code without a member).
bool Decodificar(const TCampo &c, int64_t b, Currency &v);
// The raw value of entry k of field c, before saturation; `atual` is the byte the
// image holds (an alarm bit is set in it). False when the byte is left as it is (a
// member without a code). A value decoded from a code gives that code back.
bool Codificar(const TCampo &c, int k, uint8_t atual, Currency v, int64_t &b);
// A raw value beyond the field's width held at its limit, never wrapped.
int64_t Saturar(TTipo tipo, int64_t b);

} // namespace campos
