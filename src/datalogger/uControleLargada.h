#pragma once
// The launch-control curve apart from its page: the .zmbl file (a one-record binary
// data packet), the copy to and from the map's launch-control record, and the
// rounding of a point marked by a click. Pure: the page (uPaginaControle) uses it.

#include "ClientDataSet.h"
#include "uArquivoDatalog.h"

class TControleLargada;

// The seven points of the page: #0 .. #5 and #6 (the final one), time in seconds and rpm.
struct TPontosControle {
    std::array<Currency, 7> Tempo{};
    std::array<Currency, 7> RPM{};
    bool operator==(const TPontosControle &) const = default;
};

// Ranges of the page's values.
inline constexpr int RPMMinimo = 1000;
inline constexpr int RPMMaximo = 16000;
inline const Currency TempoMaximo = Currency(20);

struct TFaixaDoCampo;
// What the tuner types into the page's edits: rpm whole, in the steps' range; seconds with
// the two decimals the page shows, from 0 to TempoMaximo.
TFaixaDoCampo FaixaRPMDaPagina();
TFaixaDoCampo FaixaTempoDaPagina();

void PrepararDadosControleDeLargada(TClientDataSet &cds);
// Writes the file (binary packet, temporary file then rename); CTNome holds the path
// (its last 50 characters).
void SalvarArquivoControle(const QString &caminho, const TPontosControle &p);
// Reads a file; throws Exception when it is no launch-control file or a value lies
// outside what the page can hold (rpm 0 .. 16000, time 0 .. 20 s).
TPontosControle LerArquivoControle(const QString &caminho);
TPontosControle LerDataSetControle(const TClientDataSet &cds);

// The map's record (times in tenths of a second, rpm in hundreds) and back; to the map
// each value is cut toward zero.
TPontosControle PontosDoMapa(const TControleLargada &c);
void PontosParaMapa(const TPontosControle &p, TControleLargada &c);

// A clicked rpm to the nearest 100 and a clicked time to the nearest 0.1 s (halves to even).
Currency ArredondarRPM(double rpm);
Currency ArredondarTempo(double segundos);

// The window's curve fields from the page's points (#6 is point 6 of the nine), and back.
void PontosParaCurva(const TPontosControle &p, TControleLargadaLogger &c);
TPontosControle PontosDaCurva(const TControleLargadaLogger &c);
