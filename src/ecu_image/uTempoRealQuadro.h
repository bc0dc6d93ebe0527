#pragma once
// The ECU's real-time reply ("<Datalogger>R"), decoded: bytes in, live values out.
// 16-bit values are big-endian (high byte first); every value is unsigned.

#include "uDM.h"

#include <cstdint>
#include <optional>
#include <span>

// Bytes 0..22: the shift-light flag is the last one read. The ECU sends 22 or 23
// bytes; a 22-byte reply has no shift-light flag, which then reads as off.
inline constexpr int TamanhoRespostaTempoReal = 23;
inline constexpr int TamanhoMinimoRespostaTempoReal = 22;
// A temperature byte that means "no reading".
inline constexpr int SemLeituraTemperatura = 255;

struct TLeituraTempoReal {
    double RPM = 0;          // bytes 0..1
    double MAP = 0;          // bytes 4..5: (v - 100) / 100 bar
    double TIA = 0;          // bytes 6..7: v x 1.06 us, in ms
    double TIB = 0;          // bytes 8..9
    double PontoIgnicao = 0; // byte 10: (b - 60) / 4 degrees
    int TempMotor = 0;       // byte 13 as received: temperature + 20, 255 without reading
    int TempAr = 0;          // byte 14, same rule
    int TPS = 0;             // byte 15, percent
    int Bateria = 0;         // byte 16, whole volts
    double Lambda = 0;       // byte 17 / 100
    double PressaoComb = 0;  // byte 18 x 4 / 100 bar
    double PressaoOleo = 0;  // byte 19, same rule
    bool Corte = false;      // byte 20 = 0: two-step active
    bool Ventoinha = false;  // byte 21 = 1
    bool Shift = false;      // byte 22 = 1 (off when the reply ends before it)
};

// Empty when the reply is shorter than 22 bytes: a part of a frame is no reading.
std::optional<TLeituraTempoReal> DecodificarTempoReal(std::span<const uint8_t> resposta);

// The degrees Celsius of a temperature byte; empty for the "no reading" byte.
std::optional<int> TemperaturaCelsius(int byte);

// Writes the fields the live record takes from a reply (RPM .. TempAr); the others keep theirs.
void CopiarTempoReal(const TLeituraTempoReal &leitura, TTempoReal &registro);
