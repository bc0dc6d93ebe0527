/*
 * Decodes the ECU's real-time reply into a TLeituraTempoReal and reads its temperature bytes. It
 * also copies the engine values into the data module's live record.
 */
#include "uTempoRealQuadro.h"

namespace {

// Every offset used stays within the 22-byte minimum checked by the caller.
int palavra(std::span<const uint8_t> r, int i) { return int(r[size_t(i)]) << 8 | int(r[size_t(i) + 1]); }

} // namespace

std::optional<TLeituraTempoReal> DecodificarTempoReal(std::span<const uint8_t> r)
{
    if (r.size() < size_t(TamanhoMinimoRespostaTempoReal)) return std::nullopt;
    TLeituraTempoReal l;
    l.RPM = palavra(r, 0);
    // Example: a word of 250 gives 1.5 bar.
    l.MAP = double(palavra(r, 4) - 100) / 100.0;
    // The word counts 1.06 us ticks. Example: 1000 ticks give 1.06 ms.
    l.TIA = double(palavra(r, 6) * 106) / 100000.0;
    l.TIB = double(palavra(r, 8) * 106) / 100000.0;
    // Example: byte 100 gives 10 degrees, and byte 0 gives -15.
    l.PontoIgnicao = double(int(r[10]) - 60) / 4.0;
    l.TempMotor = r[13];
    l.TempAr = r[14];
    l.TPS = r[15];
    l.Bateria = r[16];
    l.Lambda = double(r[17]) / 100.0;
    l.PressaoComb = double(r[18] * 4) / 100.0;
    l.PressaoOleo = double(r[19] * 4) / 100.0;
    l.Corte = r[20] == 0;
    l.Ventoinha = r[21] == 1;
    l.Shift = r.size() >= size_t(TamanhoRespostaTempoReal) && r[22] == 1;
    return l;
}

std::optional<int> TemperaturaCelsius(int byte)
{
    if (byte == SemLeituraTemperatura) return std::nullopt;
    return byte - 20;
}

void CopiarTempoReal(const TLeituraTempoReal &l, TTempoReal &t)
{
    t.RPM = l.RPM;
    t.MAP = l.MAP;
    t.TIA = l.TIA;
    t.TIB = l.TIB;
    t.PontoIgnicao = l.PontoIgnicao;
    t.TempMotor = l.TempMotor;
    t.TempAr = l.TempAr;
    t.TPS = l.TPS;
}
