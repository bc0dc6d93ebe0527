#include "uMontagemMapa.h"

#include "AppEnv.h"
#include "uTextosMapa.h"
#include "SysUtils.h"
#include "uVersaoMapa.h"
#include "uZembrax.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr int SenhaMapa = 493;
constexpr int SenhaPartida = 838;

QString SenhaEm(const QByteArray &img, int offset)
{
    return BytesParaTexto(reinterpret_cast<const uint8_t *>(img.constData()) + offset, 4);
}

// Blank once blanks and control characters are taken away.
bool SoBrancos(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0x20) return false;
    return true;
}

bool EmSenha(int i) { return (i >= SenhaMapa && i < SenhaMapa + 4) || (i >= SenhaPartida && i < SenhaPartida + 4); }

} // namespace

void TMontagemMapa::gravarLista(const QByteArray &xMap00)
{
    const QString pasta = AppPath() + QStringLiteral("log/");
    QDir().mkpath(pasta);
    const QString nome = pasta + (bufferSalvo1 ? QStringLiteral("buff_1.txt") : QStringLiteral("buff.txt"));
    bufferSalvo1 = !bufferSalvo1;
    QByteArray texto;
    for (int i = 0; i < xMap00.size(); ++i) {
        // The passwords never reach a file in the clear.
        if (EmSenha(i)) texto += "*\r\n";
        else texto += QByteArray::number(uint8_t(xMap00[i])) + "\r\n";
    }
    QSaveFile f(nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        m_janela.GravarLog(QStringLiteral("Falha ao gravar ") + nome);
}

void TMontagemMapa::ConverterBuffersEmMapa()
{
    ConverterBuffersEmMapa(m_janela.Blocos(), m_janela.CaixaProgresso().Caixa());
}

void TMontagemMapa::ConverterBuffersEmMapa(TBlocosMapa &blocos, ICaixaProgresso *progresso)
{
    QByteArray &x00 = blocos.xMap_00;
    const QByteArray &x01 = blocos.xMap_01;
    const QByteArray &x04 = blocos.xMap_04;

    // The box keeps its caller's caption: a download, an undo or a file says what it does.
    if (m_janela.ModoLista()) gravarLista(x00);

    auto mapa = std::make_unique<TZembrax>();
    mapa->Versao = VersaoAtual;
    const QByteArray original = x00;
    for (int i = 0; i < TamanhoImagem; ++i) {
        const uint8_t b = uint8_t(original[i]);
        mapa->RX.Add(b);
    }

    TControleMapa &cm = mapa->ControleMapa;
    cm.MapaAtivo = uint8_t(x01[16]);
    const uint8_t *nomes = reinterpret_cast<const uint8_t *>(x01.constData());
    cm.NomeMapa1 = BytesParaTexto(nomes + 22, 20);
    cm.NomeMapa2 = BytesParaTexto(nomes + 42, 20);
    cm.NomeMapa3 = BytesParaTexto(nomes + 62, 20);
    cm.NomeMapa4 = BytesParaTexto(nomes + 82, 20);
    cm.NomeMapa5 = BytesParaTexto(nomes + 102, 20);

    cm.Senha = SenhaEm(original, SenhaMapa);
    if (!EhMarcadorSemSenha(cm.Senha)) cm.SenhaHabilitada = true;
    cm.SenhaPartida = SenhaEm(original, SenhaPartida);
    if (!EhMarcadorSemSenha(cm.SenhaPartida)) cm.SenhaPartidaHabilitada = true;

    if (cm.SenhaHabilitada) {
        if (progresso) progresso->Close();
        if (!m_janela.SolicitarSenha(cm.Senha)) Abort();
    }
    if (progresso) progresso->Show();

    // The ECU's own "no start password" bytes read as the marker from here on.
    if (uint8_t(x00[SenhaPartida]) == 1) x00[SenhaPartida] = MarcadorSemSenha[0];
    for (int i = SenhaPartida + 1; i < SenhaPartida + 4; ++i)
        if (x00[i] == 0) x00[i] = MarcadorSemSenha[i - SenhaPartida];
    if (SoBrancos(cm.SenhaPartida)) {
        cm.SenhaPartida = QString::fromLatin1(MarcadorSemSenha);
        cm.SenhaPartidaHabilitada = false;
    }
    for (int i = 0; i < TamanhoImagem; ++i) {
        mapa->Buff[size_t(i)] = uint8_t(x00[i]);
        mapa->RX8.Add(int8_t(original[i]));
    }

    mapa->CarregarConfiguracoes(true);
    mapa->CarregarAjustesAdicionais();
    mapa->CarregarAlertas();
    mapa->CarregarEntradasESaidas(true);
    mapa->CarregarDatalogger();
    mapa->CarregarSensoresECalibracoes();
    mapa->CarregarInjecao(true);
    mapa->CarregarIgnicao(true);
    for (int r = 0; r < 12; ++r) {
        auto &linha = mapa->Injecao.Mapa3DComplementar.Add(std::make_unique<TMapa3DComplementar>());
        for (int c = 0; c < 8; ++c) linha.Lista.Add(int8_t(x04[16 + 8 * r + c]));
    }
    mapa->CarregarControleDwell();
    mapa->CarregarBoostTemp();
    mapa->Interfaces.BEEP = mapa->Buff[506] == 1;
    mapa->Interfaces.IluminacaoDia = mapa->Buff[454];
    mapa->Interfaces.IluminacaoNoite = mapa->Buff[490];

    DefinirMapaAtual(std::move(mapa));
}

void TMontagemMapa::btnDesfazerAlteracoesClick()
{
    TZembrax *atual = MapaAtual();
    if (!atual) return;
    if (!m_janela.Perguntar(Traduzir(txtDesejaVoltarAlteracoes, m_janela.Idioma()))) return;

    ISlotCaixa &caixa = m_janela.CaixaProgresso();
    struct Liberar {
        ISlotCaixa &caixa;
        ~Liberar() { caixa.LiberarCaixa(); }
    } liberar{caixa};
    AbrirCaixa(m_janela, Traduzir(txtCarregandoMapa, m_janela.Idioma()), false);

    // The whole map as it arrived: the image, the complementary map and the names (a map
    // never recorded as arrived keeps the window's block and names, as before).
    const QString nomeArquivo = atual->NomeArquivo;
    // Its source's version too: a map of an old one comes back with the settings it took.
    const Currency versao = atual->Versao;
    const bool registrado = !atual->Bloco04Backup.isEmpty();
    const TControleMapa nomes = atual->ControleBackup;
    // Built aside: a refused map password leaves the window's blocks as they were.
    TBlocosMapa blocos = m_janela.Blocos();
    QByteArray &x00 = blocos.xMap_00;
    for (int i = 0; i < TamanhoImagem && i < x00.size(); ++i) x00[i] = char(atual->BuffBackup[size_t(i)]);
    if (registrado) blocos.xMap_04 = atual->Bloco04Backup;
    // Read before the assembly normalises the start-password bytes.
    const bool cksBate = CksBate(x00, 0);
    ConverterBuffersEmMapa(blocos, caixa.Caixa());
    m_janela.Blocos() = blocos;
    TZembrax *novo = MapaAtual();
    if (novo) DefinirVersao(*novo, versao);
    if (novo && registrado) novo->ControleMapa.CopiarNomes(nomes);
    if (!cksBate) {
        m_janela.GravarTrace(QStringLiteral("Cks não bate: bloco 0 (desfazer)"));
        m_janela.Avisar(ComQuebras(Traduzir(txtCksDesfazer, m_janela.Idioma())));
    }
    // The pages of the map undone went with it; what else is open goes too, before the
    // restored map is shown.
    m_janela.DescartarJanelas();
    m_janela.AbrirMapaInjecao();
    novo = MapaAtual();
    // The restored map is still its file's map.
    if (novo) m_janela.MapaChegou(TOrigemMapa::Desfazer, nomeArquivo);
    // Success only for a map back as it arrived, and not after the notice of a damaged image;
    // a map that did not come back is told, never passed over.
    const bool comoChegou = novo && m_janela.MapaComoChegou();
    if (ICaixaProgresso *c = caixa.Caixa()) c->Close();
    if (novo && !comoChegou) {
        m_janela.GravarTrace(QStringLiteral("Desfazer: o mapa não voltou a ser o que chegou"));
        m_janela.Avisar(ComQuebras(Traduzir(txtDesfazerNaoVoltou, m_janela.Idioma())));
    }
    if (comoChegou && cksBate) m_janela.StatusBar(Traduzir(txtSucesso, m_janela.Idioma()));
}
