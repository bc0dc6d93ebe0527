#pragma once
// The logger decoding as a function over the downloaded samples: 20 channels in the
// order of the channel table, each channel's codes taken from its sample bytes (the
// injection-time channels from row i, every other channel from row i + 1), then
// named, scaled, ranged and coloured by the table (DescreverCanalDatalog).

#include "uAmostrasLogger.h"
#include "uGravacao.h"
#include "uServicosDatalogger.h"
#include "uTipo.h"

#include <QDateTime>
#include <QString>
#include <functional>

// Samples the decoding gives a download of `linhas` rows: the last five rows are left out.
inline constexpr int LinhasDescartadasLogger = 5;

// Device name of a downloaded recording.
inline const QString sDispositivoLogger = QStringLiteral("Zembrax_EFI_X9");

// "Zembrax_Logger#" + numero + "_" + ddmmyyyy + "_" + hhnnss + ".zmbx".
QString NomeLoggerBaixado(int numero, const QDateTime &quando);

// True when bit `bit` (taken modulo 32) of valor is set.
bool BitLigado(int64_t valor, int bit);

// The recording of a download. Raises Exception for a download of 5 rows or fewer or
// a sample period of 0 (no time axis can be made of either). `trace` receives the
// decoding's debug lines, channel by channel.
TGravacao DecodificarLogger(const TAmostrasLogger &amostras, const TCabecalhoLogger &cabecalho, int idioma,
                            const TCorCanal &cores, const QDateTime &quando,
                            const std::function<void(const QString &)> &trace = {});
