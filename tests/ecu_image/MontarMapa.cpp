/*
 * Builds a TZembrax from raw block buffers in two steps that must run in this order.
 * PreencherImagem copies the first buffer into RX, RX8, Buff and BuffBackup and reads both
 * passwords. DecodificarImagem then runs the Carregar methods, reads the complementary map from
 * the second buffer and takes display settings from Buff, which only the first step fills.
 * MontarMapa chains the two on a new map.
 */
#include "MontarMapa.h"

QByteArray ImagemPadrao()
{
    return QByteArray(reinterpret_cast<const char *>(MapaPadrao.data()), int(MapaPadrao.size()));
}

QByteArray ImagemRX(const TZembrax &m)
{
    // Sized to RX.Count, so a map with no image gives an empty array.
    QByteArray r(m.RX.Count(), Qt::Uninitialized);
    char *p = r.data();
    for (uint8_t b : m.RX) *p++ = char(b);
    return r;
}

static QString senhaEm(const QByteArray &img, int offset)
{
    return BytesParaTexto(reinterpret_cast<const uint8_t *>(img.constData()) + offset, 4);
}

static bool vaziaSemControles(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0x20) return false;
    return true;
}

// xMap00 must hold at least TamanhoImagem bytes, including the password offsets 493..496 and
// 838..841.
void PreencherImagem(TZembrax &m, const QByteArray &xMap00)
{
    m.Versao = Currency(2);
    const uint8_t *img = reinterpret_cast<const uint8_t *>(xMap00.constData());
    m.RX.Reservar(TamanhoImagem);
    m.RX8.Reservar(TamanhoImagem);
    for (int i = 0; i < TamanhoImagem; ++i) {
        m.RX.Add(img[i]);
        m.BuffBackup[size_t(i)] = img[i];
        m.Buff[size_t(i)] = img[i];
        m.RX8.Add(int8_t(img[i]));
    }
    TControleMapa &cm = m.ControleMapa;
    cm.Senha = senhaEm(xMap00, 493);
    // A password equal to the marker leaves SenhaHabilitada as it was; any other text turns it on.
    if (!EhMarcadorSemSenha(cm.Senha)) cm.SenhaHabilitada = true;
    cm.SenhaPartida = senhaEm(xMap00, 838);
    if (!EhMarcadorSemSenha(cm.SenhaPartida)) cm.SenhaPartidaHabilitada = true;
    // the ECU's own "no start password" bytes read as the marker from here on
    if (m.Buff[838] == 1) m.Buff[838] = uint8_t(MarcadorSemSenha[0]);
    // SenhaPartida was read before this rewrite and still holds the raw bytes; only Buff changes
    // here.
    for (int i = 839; i <= 841; ++i)
        if (m.Buff[size_t(i)] == 0) m.Buff[size_t(i)] = uint8_t(MarcadorSemSenha[i - 838]);
    // A start password made only of spaces or control characters, such as byte 1 followed by zero
    // bytes, becomes the marker and is disabled. This matches what Buff now holds.
    if (vaziaSemControles(cm.SenhaPartida)) {
        cm.SenhaPartida = QString::fromLatin1(MarcadorSemSenha);
        cm.SenhaPartidaHabilitada = false;
    }
}

void DecodificarImagem(TZembrax &m, const QByteArray &xMap04)
{
    m.CarregarConfiguracoes(true);
    m.CarregarAjustesAdicionais();
    m.CarregarAlertas();
    m.CarregarEntradasESaidas(true);
    m.CarregarDatalogger();
    m.CarregarSensoresECalibracoes();
    m.CarregarInjecao(true);
    m.CarregarIgnicao(true);
    // Twelve rows of eight signed bytes are taken from offsets 16 to 111 of xMap04. For example,
    // row 1, column 2 is byte 16 + 8 + 2 = 26.
    for (int r = 0; r < 12; ++r) {
        auto &linha = m.Injecao.Mapa3DComplementar.Add(std::make_unique<TMapa3DComplementar>());
        for (int c = 0; c < 8; ++c) linha.Lista.Add(int8_t(xMap04[16 + 8 * r + c]));
    }
    m.CarregarControleDwell();
    m.CarregarBoostTemp();
    m.Interfaces.BEEP = m.Buff[506] == 1;
    m.Interfaces.IluminacaoDia = m.Buff[454];
    m.Interfaces.IluminacaoNoite = m.Buff[490];
}

std::unique_ptr<TZembrax> MontarMapa(const QByteArray &xMap00, const QByteArray &xMap04)
{
    auto m = std::make_unique<TZembrax>();
    PreencherImagem(*m, xMap00);
    DecodificarImagem(*m, xMap04);
    return m;
}
