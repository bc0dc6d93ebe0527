// Writes the two large fuzzing seeds with the program's own writers, so the repository
// keeps only small ones: a full-size datalog file (255 logger pages of 50 samples, the
// 20 channels of the datalog table, as the XML data packet the program saves) and a
// firmware package of 200 program records (binary data packet).
//
//     gerar_sementes <datalog folder> <package folder>
#include "ClientDataSet.h"
#include "uArquivoDatalog.h"
#include "uCanaisDatalog.h"
#include "uCodecBootloader.h"
#include "uPacoteFirmware.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

bool gravar(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A random walk of a channel's codes, the same at every run.
QByteArray gravacao()
{
    TArquivoDatalog a;
    TGravacao &g = a.Gravacao;
    g.Base = TBaseTempo::PorMilissegundos(50);
    g.FrequenciaMs = 50;
    g.ValorInjecaoMS = 106;
    g.DataHora = QStringLiteral("05032024_140709");
    uint32_t semente = 12345;
    for (const TCanalDatalog &d : CanaisDatalog) {
        TCanalGravacao &c = g.AdicionarCanal(d.Tag);
        c.Escala = d.Escala;
        const int maximo = d.CampoHi ? 0xFFFF : 0xFF;
        int v = maximo / 2;
        c.Codigos.resize(255 * 50);
        for (int32_t &codigo : c.Codigos) {
            semente = semente * 1103515245u + 12345u;
            v = std::clamp(v + int((semente >> 16) % 9) - 4, 0, maximo);
            codigo = v;
        }
    }
    TClientDataSet cds;
    MontarDataSetDatalog(cds, a);
    return cds.SaveToBytes(dfXMLUTF8);
}

// An Intel HEX record as the program frames carry it, in binary.
QByteArray registroHex(uint8_t tipo, uint16_t endereco, const QByteArray &dados)
{
    QByteArray r;
    r.append(char(dados.size())).append(char(endereco >> 8)).append(char(endereco & 0xFF)).append(char(tipo));
    r.append(dados);
    uint8_t soma = 0;
    for (char c : r) soma = uint8_t(soma + uint8_t(c));
    return r.append(char(uint8_t(0x100 - soma)));
}

QByteArray pacote()
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ECU"), ftString, 2);
    ds.FieldDefs().Add(QStringLiteral("Versao"), ftString, 8);
    ds.FieldDefs().Add(QStringLiteral("dados"), ftBytes, 800);
    ds.FieldDefs().Add(QStringLiteral("Tamanho"), ftInteger, 0);
    ds.CreateDataSet();
    constexpr int kPorQuadro = 288;
    for (int k = 0; k < 200; ++k) {
        const uint32_t base = 0x1D000000u + uint32_t(k * kPorQuadro);
        QByteArray payload(1, char(Bootloader::cmdProgramarFlash));
        QByteArray alto;
        alto.append(char(base >> 24)).append(char((base >> 16) & 0xFF));
        payload += registroHex(4, 0, alto);
        for (int i = 0; i < kPorQuadro; i += 16) {
            QByteArray dados(16, 0);
            for (int j = 0; j < 16; ++j) dados[j] = char((k * kPorQuadro + i + j) * 37 & 0xFF);
            payload += registroHex(0, uint16_t((base + uint32_t(i)) & 0xFFFF), dados);
        }
        const QByteArray quadro = Bootloader::MontarQuadro(payload);
        ds.Append();
        ds.FindField(QStringLiteral("ECU"))->SetAsString(QStringLiteral("J9"));
        ds.FindField(QStringLiteral("Versao"))->SetAsString(QStringLiteral("8.53.0"));
        ds.FindField(QStringLiteral("dados"))->SetAsBytes(quadro.left(800));
        ds.FindField(QStringLiteral("Tamanho"))->SetAsInteger(int(quadro.size()));
        ds.Post();
    }
    return ds.SaveToBytes(dfBinary);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: gerar_sementes <pasta do datalog> <pasta do pacote>\n");
        return 2;
    }
    const QString datalog = QString::fromLocal8Bit(argv[1]), firmware = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(datalog) || !QDir().mkpath(firmware)) return 1;
    const QByteArray g = gravacao(), p = pacote();
    // A seed the readers refuse would stop the fuzzers at the first check.
    TPacoteFirmware lido;
    TErroPacote erro;
    if (!LerPacoteFirmware(p, lido, erro) || lido.Quadros.size() != 200) {
        std::fprintf(stderr, "pacote recusado pelo leitor\n");
        return 1;
    }
    try {
        TClientDataSet cds;
        cds.LoadFromBytes(g);
        cds.First();
        if (LerDataSetDatalog(cds).Gravacao.Amostras() != 255 * 50) throw Exception(QStringLiteral("amostras"));
    } catch (const Exception &e) {
        std::fprintf(stderr, "gravacao recusada pelo leitor: %s\n", qPrintable(e.message()));
        return 1;
    }
    if (!gravar(datalog + QStringLiteral("/gravacao_completa.zmbx"), g)) return 1;
    if (!gravar(firmware + QStringLiteral("/pacote_200_registros.bin"), p)) return 1;
    std::printf("sementes: gravacao %lld bytes, pacote %lld bytes\n", static_cast<long long>(g.size()),
                static_cast<long long>(p.size()));
    return 0;
}
