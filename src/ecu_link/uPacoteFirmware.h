#pragma once
// The firmware package (.fzmbx): a client-dataset data packet, XML or binary, one
// record per program frame in sending order, with the fields ECU (model, 2
// characters), Versao (dotted version, 8), Dados (the frame as it goes on the wire,
// 800 bytes) and Tamanho (bytes of Dados that form the frame). The package's model
// and version are those of its first record.
//
// The whole package is checked before any byte of it reaches the ECU, so an update
// never starts with a record it could not finish. QtCore only.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

inline constexpr int TamanhoMaximoQuadro = 800;

enum class TMotivoPacote {
    Nenhum,
    Ilegivel,       // not a data packet, or the file cannot be read (Detalhe: why)
    CampoAusente,   // a field is missing (Detalhe: its name)
    SemRegistros,
    Tamanho,        // Tamanho outside 1..800 or past the bytes stored in Dados
    Enquadramento,  // start or end byte, escaping
    CRC,            // the frame's CRC-16
    Comando,        // not a program-flash frame
    Hex,            // a broken Intel HEX record in the frame's data
    GrandeDemais,   // the file is larger than any package can be
};

struct TErroPacote {
    TMotivoPacote Motivo = TMotivoPacote::Nenhum;
    int Registro = 0; // from 1; 0 for the package as a whole
    QString Detalhe;
};

struct TPacoteFirmware {
    QString Modelo;
    QString Versao;
    QList<QByteArray> Quadros;  // each exactly its Tamanho bytes
    QList<QByteArray> Payloads; // unescaped, command byte first, without the CRC
    // CRC-16 of the range the read-CRC request names, as the bootloader reports it
    // once every record was programmed.
    uint16_t CRCEsperado = 0xFFFF;
};

// Reads and checks a package; false with the reason when any record fails.
bool LerPacoteFirmware(const QByteArray &dados, TPacoteFirmware &pacote, TErroPacote &erro);
bool LerArquivoPacoteFirmware(const QString &arquivo, TPacoteFirmware &pacote, TErroPacote &erro);

// Compares dotted versions component by component as numbers ("10.0.0" > "8.52.0");
// a missing component counts 0, and a text that is no dotted number counts as 0.
// Returns -1, 0 or 1.
int CompararVersoes(const QString &a, const QString &b);
