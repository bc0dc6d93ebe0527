/*
 * Reads a firmware package from bytes or a file and checks every record before returning it. Each
 * record's first Tamanho bytes go through conferirQuadro, which requires one complete
 * program-flash frame whose payload parses as Intel HEX; the expected flash CRC is then worked out
 * from all payloads together. The package is reset on entry and filled only after every check
 * passes, so a failure leaves it empty, with the reason and the record number in erro.
 */
#include "uPacoteFirmware.h"

#include "ClientDataSet.h"
#include "uCodecBootloader.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace {

bool falha(TErroPacote &erro, TMotivoPacote motivo, int registro, const QString &detalhe = {})
{
    erro = {motivo, registro, detalhe};
    return false;
}

// One record's frame: its first Tamanho bytes must be one whole program frame.
bool conferirQuadro(const QByteArray &quadro, QByteArray &payload, int registro, TErroPacote &erro)
{
    using namespace Bootloader;
    int comprimento = 0;
    switch (LerQuadro(quadro, payload, &comprimento)) {
    case TLeitura::Incompleto:
        return falha(erro, TMotivoPacote::Enquadramento, registro);
    case TLeitura::Invalido: {
        // A frame whose bytes are well placed but whose CRC is wrong is told apart.
        const bool enquadrado = quadro.size() >= 4 && uint8_t(quadro.front()) == SOH && uint8_t(quadro.back()) == EOT;
        QByteArray corpo;
        // Rescans the frame by hand: a DLE takes the next byte literally, while a DLE just before
        // the end byte or a bare start or end byte inside breaks the escaping. Sound escaping with
        // at least three body bytes is reported as a CRC failure, and anything else as a framing
        // failure.
        bool escapeValido = enquadrado;
        for (int i = 1; escapeValido && i < quadro.size() - 1; ++i) {
            const uint8_t b = uint8_t(quadro.at(i));
            if (b == DLE) {
                if (++i >= quadro.size() - 1) escapeValido = false;
                else corpo.append(quadro.at(i));
            } else if (b == SOH || b == EOT) {
                escapeValido = false;
            } else {
                corpo.append(char(b));
            }
        }
        return falha(erro, escapeValido && corpo.size() >= 3 ? TMotivoPacote::CRC : TMotivoPacote::Enquadramento,
                     registro);
    }
    case TLeitura::Completo:
        break;
    }
    // Bytes left after a complete frame also count as a framing failure, because the record must
    // be exactly one frame.
    if (comprimento != quadro.size()) return falha(erro, TMotivoPacote::Enquadramento, registro);
    if (payload.isEmpty() || uint8_t(payload.at(0)) != cmdProgramarFlash)
        return falha(erro, TMotivoPacote::Comando, registro);
    TEstadoHex estado;
    // The payload after its command byte is walked as HEX records with no callback, only to check
    // that they parse.
    if (!PercorrerRegistrosHex(payload.mid(1), estado, {})) return falha(erro, TMotivoPacote::Hex, registro);
    return true;
}

} // namespace

bool LerPacoteFirmware(const QByteArray &dados, TPacoteFirmware &pacote, TErroPacote &erro)
{
    pacote = {};
    erro = {};
    TClientDataSet ds;
    try {
        ds.LoadFromBytes(dados);
    } catch (const Exception &e) {
        return falha(erro, TMotivoPacote::Ilegivel, 0, e.message());
    }
    TField *campos[4] = {};
    const char *nomes[4] = {"ECU", "Versao", "Dados", "Tamanho"};
    for (int i = 0; i < 4; ++i) {
        campos[i] = ds.FindField(QLatin1String(nomes[i]));
        if (!campos[i]) return falha(erro, TMotivoPacote::CampoAusente, 0, QLatin1String(nomes[i]));
    }
    TField *ecu = campos[0], *versao = campos[1], *bytes = campos[2], *tamanho = campos[3];
    if (ds.IsEmpty()) return falha(erro, TMotivoPacote::SemRegistros, 0);

    QList<QByteArray> quadros, payloads;
    ds.First();
    for (int registro = 1; !ds.Eof(); ++registro, ds.Next()) {
        QByteArray armazenado;
        int n = 0;
        try {
            if (registro == 1) {
                pacote.Modelo = ecu->AsString().trimmed();
                pacote.Versao = versao->AsString().trimmed();
            }
            armazenado = bytes->AsBytes();
            n = tamanho->AsInteger();
        } catch (const Exception &e) {
            return falha(erro, TMotivoPacote::Ilegivel, registro, e.message());
        }
        // Example: Tamanho 900 fails because it is above 800, and Tamanho 120 with 100 stored
        // bytes fails too, so a frame is never shorter than its Tamanho.
        if (n <= 0 || n > TamanhoMaximoQuadro || n > armazenado.size())
            return falha(erro, TMotivoPacote::Tamanho, registro, QString::number(n));
        const QByteArray quadro = armazenado.left(n);
        QByteArray payload;
        if (!conferirQuadro(quadro, payload, registro, erro)) return false;
        quadros << quadro;
        payloads << payload;
    }
    uint16_t crc = 0;
    // The expected CRC needs every payload at once, so it is computed after the loop, and its
    // failure is reported as record 0.
    if (!Bootloader::CRCFlashEsperado(payloads, Bootloader::InicioCRC, Bootloader::TamanhoCRC, crc))
        return falha(erro, TMotivoPacote::Hex, 0);
    pacote.Quadros = quadros;
    pacote.Payloads = payloads;
    pacote.CRCEsperado = crc;
    return true;
}

bool LerArquivoPacoteFirmware(const QString &arquivo, TPacoteFirmware &pacote, TErroPacote &erro)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        pacote = {};
        return falha(erro, TMotivoPacote::Ilegivel, 0, f.errorString());
    }
    // An oversized file is refused before readAll, so it is never loaded into memory.
    if (f.size() > DataPacket::MaxPacketBytes) {
        pacote = {};
        return falha(erro, TMotivoPacote::GrandeDemais, 0);
    }
    return LerPacoteFirmware(f.readAll(), pacote, erro);
}

int CompararVersoes(const QString &a, const QString &b)
{
    // Splits a version into numbers. An empty part, a part longer than nine characters or a part
    // that is not all digits empties the whole list, so "1.-2" or "1..2" compares as "0".
    const auto componentes = [](const QString &texto) {
        QList<qulonglong> out;
        const QString t = texto.trimmed();
        if (t.isEmpty()) return out;
        for (const QString &parte : t.split(u'.')) {
            bool ok = false;
            // Digits only: a sign or blanks inside make the text no version.
            const bool digitos = !parte.isEmpty() && parte.size() <= 9 &&
                                 std::all_of(parte.begin(), parte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            const qulonglong v = digitos ? parte.toULongLong(&ok) : 0;
            if (!ok) return QList<qulonglong>{};
            out << v;
        }
        return out;
    };
    const QList<qulonglong> x = componentes(a), y = componentes(b);
    // Missing components read as 0, so "1.2" equals "1.2.0". "10.0.0" against "8.52.0" returns 1
    // at the first component, since 10 > 8.
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const qulonglong u = x.value(i, 0), v = y.value(i, 0);
        if (u != v) return u < v ? -1 : 1;
    }
    return 0;
}
