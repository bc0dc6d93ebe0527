#pragma once
// A minimal window for the firmware update: the real link and dispatcher on the
// simulated ECU, and a record of everything the update asked of the window.

#include "AppEnv.h"
#include "ModalHelper.h"
#include "../ecu_link/PacoteFirmwareTeste.h"
#include "SimulatedEcu.h"
#include "uBootloaderECU.h"
#include "uEuFTDI.h"
#include "uFormGeracaoX9.h"
#include "uFormInformarECU.h"
#include "uJanelaBootloader.h"
#include "uLinkECU.h"

#include <QDir>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class JanelaBootloaderTeste : public IJanelaBootloader {
public:
    explicit JanelaBootloaderTeste(TLinkECU &ecu) : ecu(ecu)
    {
        ecu.OnMensagem = [this](const QString &t) { mensagens << t; };
        ecu.OnHabilitarComandos = [this](bool h) { comandosLink = h; };
    }

    TLinkECU &ecu;
    int idioma = 0;
    QStringList log, mensagens, sucessos, perguntas, status, trace;
    QList<bool> respostas; // answers to Perguntar, in order; false when none is left
    int abaMostrada = 0;
    int minimo = 0, maximo = 0, posicao = 0;
    QString paineis[4];
    bool comandos = true;     // the update's own enabling of the ECU commands
    bool comandosLink = true; // the link's connect and disconnect handling
    bool tempoReal = false;
    int tempoRealParado = 0, tempoRealIniciado = 0;
    int processamentos = 0;
    // Runs at each ProcessarMensagens, as a timer tick or a click between records would.
    std::function<void()> aoProcessar;

    TLinkECU &LinkECU() override { return ecu; }
    int Idioma() const override { return idioma; }
    void MostrarAbaAtualizacao() override { ++abaMostrada; }
    void AdicionarLog(const QString &linha) override { log << linha; }
    void GravarTrace(const QString &texto) override { trace << texto; }
    void DefinirProgresso(int mn, int mx, int pos) override
    {
        minimo = mn;
        maximo = mx;
        posicao = pos;
    }
    void AvancarProgresso() override { ++posicao; }
    void TextoPainel(int painel, const QString &texto) override { paineis[painel] = texto; }
    void StatusBar(const QString &t) override { status << t; }
    void MostrarMensagem(const QString &t) override { mensagens << t; }
    void MostrarSucesso(const QString &t) override { sucessos << t; }
    bool Perguntar(const QString &t) override
    {
        perguntas << t;
        return respostas.isEmpty() ? false : respostas.takeFirst();
    }
    // The window's own questions, answered by the test's modal script.
    bool InformarECU(TTipoECU &tipo) override { return ::InformarECU(tipo); }
    bool EscolherGeracaoX9(TTipoGeracao &geracao) override { return ::EscolherGeracaoX9(geracao); }
    void HabilitarComandos(bool h) override { comandos = h; }
    bool TempoRealAtivo() const override { return tempoReal; }
    void PararTempoReal() override
    {
        tempoReal = false;
        ++tempoRealParado;
    }
    void IniciarTempoReal() override
    {
        tempoReal = true;
        ++tempoRealIniciado;
    }
    void ProcessarMensagens() override
    {
        ++processamentos;
        if (aoProcessar) aoProcessar();
    }
};

// The update on the simulated ECU ("J9 8.52.0", connected and identified).
class BootloaderFixture : public ::testing::Test {
protected:
    using Req = SimulatedEcu::Request;
    using Fault = SimulatedEcu::Fault;

    static constexpr int kBytesImagem = 7848;
    static constexpr int kPorQuadro = 200; // 40 records

    SimulatedEcu sim;
    TEuFTDI link{&sim};
    TLinkECU linkEcu{link};
    JanelaBootloaderTeste janela{linkEcu};
    TBootloaderECU road{janela};
    QByteArray imagem = ImagemFirmware(kBytesImagem);
    QList<QByteArray> quadros = QuadrosPrograma(imagem, SimulatedEcu::kPhysicalFlash, kPorQuadro);
    int primeiroQuadro = 0;

    void SetUp() override
    {
        sim.install();
        QDir().mkpath(AppPath() + QStringLiteral("atualizacao"));
        link.Conectar();
        ASSERT_TRUE(link.Conectado);
        ASSERT_EQ(linkEcu.dsPICBootloader.ModeloECU, QStringLiteral("J9"));
        inicio();
    }
    void TearDown() override { QDir(AppPath() + QStringLiteral("atualizacao")).removeRecursively(); }

    // Forgets the frames and waits so far.
    void inicio()
    {
        primeiroQuadro = int(sim.frames().size());
        sim.clearWaits();
    }

    QString gravar(const QList<RegistroPacote> &registros, TTipoECU tipo = efiJ9, TTipoGeracao geracao = geracao1,
                   TDataPacketFormat formato = dfXMLUTF8)
    {
        const QString arquivo = TBootloaderECU::ArquivoPacote(tipo, geracao);
        EscreverArquivo(arquivo, PacoteFirmware(registros, formato));
        return arquivo;
    }
    QString gravarPadrao(const QString &versao = QStringLiteral("8.53.0"), const QString &modelo = QStringLiteral("J9"),
                         TTipoECU tipo = efiJ9, TTipoGeracao geracao = geracao1)
    {
        return gravar(Registros(modelo, versao, quadros), tipo, geracao);
    }

    // Every frame written since inicio().
    QList<QByteArray> enviados() const
    {
        QList<QByteArray> out;
        for (qsizetype i = primeiroQuadro; i < sim.frames().size(); ++i) out << sim.frames()[i].bytes;
        return out;
    }
    int enviadosDoTipo(Req tipo) const
    {
        int n = 0;
        for (qsizetype i = primeiroQuadro; i < sim.frames().size(); ++i) n += sim.frames()[i].kind == tipo;
        return n;
    }
    // The flash holds the first `registros` records of the image, erased beyond.
    void esperarFlash(int registros) const
    {
        const int programados = std::min<int>(registros * kPorQuadro, kBytesImagem);
        EXPECT_EQ(sim.flash().left(programados), imagem.left(programados));
        EXPECT_EQ(sim.flash().mid(programados), QByteArray(SimulatedEcu::kFlashSize - programados, char(0xFF)));
        EXPECT_EQ(sim.hexErrors(), 0);
    }
    // However the update ended, nothing of it is left running.
    void esperarFimLimpo() const
    {
        const TBootloader &b = linkEcu.dsPICBootloader;
        EXPECT_FALSE(b.Atualizando);
        EXPECT_FALSE(b.Programar);
        EXPECT_FALSE(link.BootloaderInicializar);
        EXPECT_FALSE(link.Ocupado());
        EXPECT_TRUE(janela.comandos);
    }
};
