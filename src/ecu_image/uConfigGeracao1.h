#pragma once
// Conversions between engineering values and the single bytes (and one word) of
// the first-generation 2048-byte image.
//
// The encoders return the truncated value as it is, also outside 0..255; the image
// encoder then holds it within its byte. They work on the value's exact decimal
// (Currency::fromDouble), so 0.29 x 100 is 29. The grids of the table codes are
// built from whole numbers: the 3400 rpm point is exactly 3400.

#include "Currency.h"

#include <QString>
#include <cstdint>

// ---- byte encoders and decoders ----------------------------------------------------

int64_t AceleracaoToByte(double v); // v x 25
int64_t RotacaoToByte(double v);    // v / 100
int64_t Rotacao50ToByte(double v);  // v / 100 x 2
int64_t Rotacao10ToByte(double v);  // v / 10
int64_t PressaoToByte(double v);    // v x 10 + 10
int64_t CorrecaoGrausToByte(double v); // v x 4 + 80
int64_t DecimosToByte(double v);    // v x 10
int64_t BateriaToByte(double v);    // v x 100 + 55

double ByteToAceleracao(double b);
double ByteToRotacao(double b);
double ByteToRotacao50(double b);
double ByteToRotacao10(double b);
double ByteToPressao(double b);
double ByteToCorrecaoGraus(double b);
double ByteToDecimos(double b);
double ByteToBateria(double b);

// A 16-bit count of microseconds as milliseconds.
double WordToMs(uint8_t high, uint8_t low);

// Trunc(v x num / den + off) on the exact decimal value. NaN counts as 0 and a value
// beyond +-1e12 is held there, so the result always fits the caller's saturation.
int64_t TruncLinear(double v, int64_t num, int64_t den, int64_t off);
// (b - off) x den / num, the inverse of TruncLinear on the byte's grid.
double ByteLinear(double b, int64_t num, int64_t den, int64_t off);
// The double as the exact decimal it reads as, held within +-1e12; NaN is 0.
Currency CurrencySaturada(double v);

// ---- table codes ------------------------------------------------------------------

// rpm index 10..90 of the exact points 1000, 1100 .. 2000, 2200 .. 16000; 0 otherwise.
uint8_t RotacaoToIndice(double rpm);
// Thousands of rpm of an index 10..90; 0 for any other index.
double IndiceToRotacao(uint8_t indice);
// Whole rpm of an index 10..90; 0 for any other index.
int IndiceToRPM(uint8_t indice);

// MAP code 20..66 of the points 0, 0.05, 0.1 .. 3.0, 3.2 .. 6.0 bar (as the value
// reads with 15 significant digits); 0 otherwise, negative pressures included.
uint8_t MAPToIndice(double bar);
double IndiceToMAP(uint8_t codigo);
// The code's pressure in hundredths of bar (whole), 0 for codes without a point.
int IndiceToMAPCentesimos(uint8_t codigo);

// Percent code 0..255 of a point of the percent grid; a value on no point gives 0.
uint8_t PercentualToByte(double percentual);
double ByteToPercentual(uint8_t codigo);

// ---- flags ----------------------------------------------------------------------------

QString BoolToFlag(bool v);
// N + 1 characters "0"/"1", bit N first and bit 0 last.
QString ByteToBits(int valor, int bitMaisAlto);
// Sum of 2^(L - p) over the positions p (from 1) of the text that hold "1".
int BitsToByte(const QString &bits);
