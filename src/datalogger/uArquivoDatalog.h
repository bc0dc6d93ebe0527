#pragma once
// The datalog file (.zmbx): a one-record client dataset saved as the XML data packet,
// in the normal layout (one recording, up to 20 channels) or the comparison layout
// (rpm, TPS and MAP of two recordings on one time axis). Each channel field holds one
// byte per sample: the channel's stored code (its low and high byte for two-byte
// channels), so a recording saves and reopens to the same codes.
//
// Pure functions over the dataset and the store; the chart window and the main
// window's commands (uDatalogArquivos.h) use them.

#include "ClientDataSet.h"
#include "uGravacao.h"

#include <QDateTime>
#include <QString>
#include <array>

// Details of a drag run (the "Detalhes" page).
struct TDetalhesLogger {
    bool DL_Visualizar = false;
    QString DL_Evento;
    TDateTime DL_Data = 0;
    QString DL_Piloto;
    QString DL_Preparador;
    double DL_Reacao = 0;
    double DL_60pes = 0;
    double DL_100mts = 0;
    double DL_201mts = 0;
    double DL_Vel201 = 0;
    double DL_300mts = 0;
    double DL_Vel300 = 0;
    double DL_402mts = 0;
    double DL_Vel402 = 0;
    double DL_TempoFinal = 0;
    QString DL_ObsString;
    bool operator==(const TDetalhesLogger &) const = default;
};

// The launch-control curve of a recording: a start point, eight steps and an end.
struct TControleLargadaLogger {
    QString CTNome;
    double CTTempoInicial = 0;
    double CTRPMInicial = 0;
    std::array<double, 8> CTTemp{};
    std::array<double, 8> CTRPM{};
    double CTFinal = 0;
    bool operator==(const TControleLargadaLogger &) const = default;
};

// What a datalog file holds.
struct TArquivoDatalog {
    bool Comparador = false;
    QString Nome;              // comparison layout: the comparison's name
    TGravacao Gravacao;        // channels by tag, codes, time base, header values
    int NumeroCanais = 0;
    double StartPoint = 0;     // as stored (seconds, four decimals)
    TDetalhesLogger Detalhes;
    TControleLargadaLogger Controle;
    bool TemZoom = false;
    double ZoomXMin = 0, ZoomXMax = 0, ZoomYMin = 0, ZoomYMax = 0;
};

// The field lists of the two layouts, with Tamanho bytes in each channel field.
void PrepararDados(TClientDataSet &cds, int Tamanho);
void PrepararDadosComparador(TClientDataSet &cds, int Tamanho);
// True when a field of the dataset has this display name (exact, case included).
bool EuExisteCampo(const TClientDataSet &pCds, const QString &pCampo);

// The file's dataset of a recording (one record, open). Channels are written by tag;
// a channel with more samples than the first one is cut to its count, a shorter one
// fills the start of its field and zeros follow.
void MontarDataSetDatalog(TClientDataSet &cds, const TArquivoDatalog &arquivo);
// Writes the file (a temporary file, then a rename, so a failure keeps the old file).
void SalvarArquivoDatalog(const QString &caminho, const TArquivoDatalog &arquivo);

// Reads the dataset of a datalog file: channels by tag with their codes and rules (no
// names yet: DescreverArquivoDatalog); throws Exception with the reason when it is not
// one (a field read by name missing, a negative count, a sample period of 0 ...).
// Samples: Amostras, but no more than the shortest channel field holds.
TArquivoDatalog LerDataSetDatalog(const TClientDataSet &cds);
// Loads and reads a file.
TArquivoDatalog LerArquivoDatalog(const QString &caminho);
// Loads a file's dataset (open, on its first record); EArquivoDados
// (uErroArquivoDados.h) when the data layer refuses it.
void CarregarArquivoDados(TClientDataSet &cds, const QString &caminho);
// Names, units, formats, colours and ranges of the channels read (uDescricaoCanais.cpp).
class TCorCanal;
void DescreverArquivoDatalog(TArquivoDatalog &arquivo, int idioma, const TCorCanal &cores);
