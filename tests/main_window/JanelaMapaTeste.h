#pragma once
// A minimal main window for the map roads: the real link and dispatcher on the
// simulated ECU, the block buffers, the progress-box slot and the time-out, and a
// record of everything the roads asked of the window.

#include "EuDialogs.h"
#include "EuProgressDlg.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "uCaixaProgressoDlg.h"
#include "uConfigLogger.h"
#include "uDownloadMapa.h"
#include "uEnvioMapa.h"
#include "uEuFTDI.h"
#include "uFormMapas.h"
#include "uFormSenha.h"
#include "uJanelaMapa.h"
#include "uLanguage.h"
#include "uLinkECU.h"
#include "uMontagemMapa.h"
#include "uZembrax.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>

class JanelaMapaTeste : public IJanelaMapa {
public:
    explicit JanelaMapaTeste(TLinkECU &ecu) : ecu(ecu) { timeOut.setSingleShot(false); }

    TLinkECU &ecu;
    TBlocosMapa blocos;
    std::unique_ptr<TEuProgressDlg> progresso;
    TSlotCaixaDlg caixa{progresso};
    QTimer timeOut;

    QStringList trace, log, status, statusAviso, mensagens, perguntas, avisos;
    QList<bool> respostas; // answers to Perguntar, in order; false when none is left
    std::map<TBotaoMapa, bool> botoes;
    int paginasFechadas = 0, menus = 0, editores = 0, gradeLimpa = 0,
        janelasDescartadas = 0;
    // The one question about the map: how often asked, and its answer (true: go on).
    int perguntasMapa = 0;
    bool respostaMapa = true;
    QList<TOrigemMapa> chegadas;
    bool tempoReal = false;
    int tempoRealParado = 0, tempoRealIniciado = 0;
    // Called with every trace line after it is recorded (to act in the middle of a chain).
    std::function<void(const QString &)> aoTracar;

    TLinkECU &LinkECU() override { return ecu; }
    TBlocosMapa &Blocos() override { return blocos; }
    ISlotCaixa &CaixaProgresso() override { return caixa; }
    QTimer *TimeOut() override { return &timeOut; }
    void GravarTrace(const QString &t) override
    {
        trace << t;
        if (aoTracar) aoTracar(t);
    }
    void GravarLog(const QString &t) override { log << t; }
    void StatusBar(const QString &t) override { status << t; }
    void StatusBarAviso(const QString &t) override { statusAviso << t; }
    void MostrarMensagem(const QString &t) override { mensagens << t; }
    void MostrarInformacao(const QString &t) override { ShowInfo(t); }
    void Avisar(const QString &t) override { avisos << t; }
    bool Perguntar(const QString &t) override
    {
        perguntas << t;
        return respostas.isEmpty() ? false : respostas.takeFirst();
    }
    // The window's own prompts, answered by the test's modal script.
    bool SolicitarSenha(const QString &senha) override { return ::SolicitarSenha(senha); }
    bool EscolherMapa(int &mapa) override { return ::EscolherMapa(mapa); }
    int Idioma() const override { return IndiceIdioma(); }
    bool ModoLista() const override { return ConfigLogger().ModoLista(); }
    void HabilitarBotao(TBotaoMapa b, bool h) override { botoes[b] = h; }
    void FecharPaginas() override { ++paginasFechadas; }
    void MostrarMenu() override { ++menus; }
    void AbrirMapaInjecao() override { ++editores; }
    void DescartarJanelas() override { ++janelasDescartadas; }
    bool PerguntarSalvarAlteracoes() override
    {
        ++perguntasMapa;
        return respostaMapa;
    }
    // As the window does: the arrived map's file and undo image.
    void MapaChegou(TOrigemMapa origem, const QString &arquivo) override
    {
        chegadas << origem;
        if (TZembrax *m = MapaAtual()) {
            m->NomeArquivo = arquivo;
            m->GuardarImagemDesfazer(false, blocos.xMap_04);
        }
    }
    // What the window's comparison finds after an undo.
    bool comoChegou = true;
    bool MapaComoChegou() override { return comoChegou; }
    void LimparGradeLogger() override { ++gradeLimpa; }
    bool TempoRealAtivo() const override { return tempoReal; }
    void PararTempoReal() override
    {
        ++tempoRealParado;
        tempoReal = false;
    }
    void IniciarTempoReal() override
    {
        ++tempoRealIniciado;
        tempoReal = true;
    }
};

// The default image as block 0, optionally with bytes patched (the check byte is fixed after).
inline QByteArray Imagem(const std::map<int, uint8_t> &patch = {})
{
    QByteArray b(reinterpret_cast<const char *>(MapaPadrao.data()), 896);
    for (const auto &[i, v] : patch) b[i] = char(v);
    SimulatedEcu::fixCheckByte(b);
    return b;
}
inline QByteArray ComSenha(const QByteArray &img, int offset, const QByteArray &senha)
{
    QByteArray b = img;
    b.replace(offset, 4, senha);
    SimulatedEcu::fixCheckByte(b);
    return b;
}

// An answer for the password prompt: types each text and presses Enter while the
// prompt stays open. The boxes answering wrong entries take the script's next answers.
inline std::function<int(QDialog *)> DigitarSenhas(const QStringList &tentativas)
{
    return [tentativas](QDialog *d) {
        auto *edt = d->findChild<QLineEdit *>(QStringLiteral("edtSenha"));
        for (const QString &t : tentativas) {
            if (!d->isVisible()) break;
            edt->setText(t);
            QTest::keyClick(edt, Qt::Key_Return);
        }
        return d->result();
    };
}

// Chooses line `linha` (0-based) of the map choice and presses "Alterar".
inline std::function<int(QDialog *)> EscolherLinha(int linha)
{
    return [linha](QDialog *d) {
        d->findChild<QListWidget *>(QStringLiteral("listMapas"))->setCurrentRow(linha);
        d->findChild<QPushButton *>(QStringLiteral("btnAlterar"))->click();
        return d->result();
    };
}

// The roads on the simulated ECU, connected, with an image the decoders understand in block 0.
class RoadsMapa : public ::testing::Test {
protected:
    using Req = SimulatedEcu::Request;
    using Fault = SimulatedEcu::Fault;

    // Every box must be expected: one that is not fails the test instead of waiting.
    ModalScript modal;
    SimulatedEcu sim;
    TEuFTDI link{&sim};
    TLinkECU ecu{link};
    JanelaMapaTeste janela{ecu};
    TMontagemMapa montagem{janela};
    TDownloadMapa download{janela, montagem};
    TEnvioMapa envio{janela, download};
    int primeiroQuadro = 0; // frames before this one belong to the connection

    void SetUp() override
    {
        sim.install();
        DefinirMapaAtual(nullptr);
        ecu.OnTrace = [this](const QString &t) { janela.GravarTrace(t); };
        sim.setBlock(0, Imagem());
        link.Conectar();
        ASSERT_TRUE(link.Conectado);
        sim.clearWaits();
        primeiroQuadro = int(sim.frames().size());
        janela.trace.clear();
    }
    void TearDown() override
    {
        DefinirMapaAtual(nullptr);
        QFile::remove(TEuFTDI::ArquivoDebug());
    }

    // The frames sent since the connection.
    QList<SimulatedEcu::Frame> quadros() const { return sim.frames().mid(primeiroQuadro); }
    QList<QByteArray> bytesEnviados() const
    {
        QList<QByteArray> out;
        for (const auto &f : quadros()) out << f.bytes;
        return out;
    }
    QList<int> tamanhos() const
    {
        QList<int> out;
        for (const auto &f : quadros()) out << int(f.bytes.size());
        return out;
    }
    // Block 0 as the window keeps it after the assembly: the ECU's "no start password"
    // bytes (1, 0, 0, 0) read as the marker.
    static QByteArray ComMarcadorDePartida(QByteArray b)
    {
        if (uint8_t(b[838]) == 1) b[838] = MarcadorSemSenha[0];
        for (int i = 839; i < 842; ++i)
            if (b[i] == 0) b[i] = MarcadorSemSenha[i - 838];
        return b;
    }
    // A buffer as the window keeps a block: the block and one zero byte.
    static QByteArray Buffer(const QByteArray &bloco) { return bloco + QByteArray(1, '\0'); }

    // A map opened earlier, to see whether a failed download leaves it alone.
    TZembrax *AbrirMapaAntigo()
    {
        auto m = std::make_unique<TZembrax>();
        m->CarregarDados();
        m->NomeArquivo = QStringLiteral("antigo.mzmbx");
        TZembrax *p = m.get();
        DefinirMapaAtual(std::move(m));
        return p;
    }

    // Downloads the ECU's map; fails the test when it does not succeed.
    void Baixar()
    {
        ASSERT_TRUE(download.BaixarMapaECU());
        primeiroQuadro = int(sim.frames().size());
        sim.clearWaits();
        janela.trace.clear();
        janela.status.clear();
    }
};
