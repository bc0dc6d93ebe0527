#pragma once
// A file the data layer refused (CarregarArquivoDados, LerArquivoDatalog).

#include "SysUtils.h"

// The message is the cause in the chosen language; Detalhe the data layer's own
// (English) words, for the log only.
class EArquivoDados : public Exception {
public:
    EArquivoDados(QString motivo, QString detalhe) : Exception(std::move(motivo)), Detalhe(std::move(detalhe)) {}
    QString Detalhe;
};
