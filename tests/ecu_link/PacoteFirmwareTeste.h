#pragma once
// Firmware packages for tests: program frames carrying a firmware image as binary
// Intel HEX records, written as the data packet the program reads.

#include "ClientDataSet.h"
#include "SimulatedEcu.h"
#include "uCodecBootloader.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>

struct RegistroPacote {
    QString ecu;
    QString versao;
    QByteArray dados; // what the Dados field holds
    int tamanho = 0;  // Tamanho
};

// A firmware image with a byte pattern that holds every byte the framing escapes.
inline QByteArray ImagemFirmware(int bytes, int semente = 0)
{
    QByteArray img(bytes, 0);
    for (int i = 0; i < bytes; ++i) img[i] = char((i * 37 + semente * 11 + (i >> 8)) & 0xFF);
    return img;
}

// Program frames carrying `imagem` from physical address `inicio`, `porQuadro` bytes
// a frame in data records of at most 16 bytes; each frame starts with its extended
// linear address record.
inline QList<QByteArray> QuadrosPrograma(const QByteArray &imagem, uint32_t inicio, int porQuadro)
{
    QList<QByteArray> quadros;
    for (int pos = 0; pos < imagem.size(); pos += porQuadro) {
        const uint32_t base = inicio + uint32_t(pos);
        QByteArray payload(1, char(Bootloader::cmdProgramarFlash));
        QByteArray alto;
        alto.append(char(base >> 24)).append(char((base >> 16) & 0xFF));
        payload += SimulatedEcu::hexRecord(4, 0, alto);
        const QByteArray parte = imagem.mid(pos, porQuadro);
        for (int k = 0; k < parte.size(); k += 16)
            payload += SimulatedEcu::hexRecord(0, uint16_t((base + uint32_t(k)) & 0xFFFF), parte.mid(k, 16));
        quadros << Bootloader::MontarQuadro(payload);
    }
    return quadros;
}

inline QList<RegistroPacote> Registros(const QString &ecu, const QString &versao, const QList<QByteArray> &quadros)
{
    QList<RegistroPacote> out;
    for (const QByteArray &q : quadros) out << RegistroPacote{ecu, versao, q, int(q.size())};
    return out;
}

// The package as a data packet. `dadosVariaveis` declares Dados as a blob, so a
// record may hold fewer bytes than its Tamanho; `semCampo` leaves a field out.
inline QByteArray PacoteFirmware(const QList<RegistroPacote> &registros, TDataPacketFormat formato = dfXMLUTF8,
                                 bool dadosVariaveis = false, const QString &semCampo = {})
{
    TClientDataSet ds;
    auto campo = [&](const QString &nome, TFieldType tipo, int tamanho) {
        if (nome.compare(semCampo, Qt::CaseInsensitive) != 0) ds.FieldDefs().Add(nome, tipo, tamanho);
    };
    campo(QStringLiteral("ECU"), ftString, 2);
    campo(QStringLiteral("Versao"), ftString, 8);
    // Declared in lower case, as the packages do.
    if (dadosVariaveis) campo(QStringLiteral("dados"), ftBlob, 0);
    else campo(QStringLiteral("dados"), ftBytes, 800);
    campo(QStringLiteral("Tamanho"), ftInteger, 0);
    ds.CreateDataSet();
    for (const RegistroPacote &r : registros) {
        ds.Append();
        if (TField *f = ds.FindField(QStringLiteral("ECU"))) f->SetAsString(r.ecu);
        if (TField *f = ds.FindField(QStringLiteral("Versao"))) f->SetAsString(r.versao);
        if (TField *f = ds.FindField(QStringLiteral("Dados"))) f->SetAsBytes(r.dados.left(dadosVariaveis ? r.dados.size() : 800));
        if (TField *f = ds.FindField(QStringLiteral("Tamanho"))) f->SetAsInteger(r.tamanho);
        ds.Post();
    }
    return ds.SaveToBytes(formato);
}

inline void EscreverArquivo(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(bytes);
}
