#pragma once
// The main window on a simulated ECU (no adapter plugged unless a test plugs it),
// with a fixed clock and a clean program folder.

#include "AppEnv.h"
#include "IniFile.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "SysUtils.h"
#include "uLogs.h"
#include "uServicosDatalogger.h"
#include "uformPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Datalogger services that record what the window asks of them.
class DataloggerGravador : public IServicosDatalogger {
public:
    QStringList chamadas;
    QStringList nomes = QStringList(MaxGraficos, QString()); // file name per chart slot
    QList<QByteArray> paginas; // the logger pages' samples handed over
    TCabecalhoLogger cabecalho;

    void AbreArquivo(const QString &d, const QString &a) override { chamadas << "AbreArquivo(" + d + "," + a + ")"; }
    void LimparAmostrasLogger() override
    {
        chamadas << "LimparAmostrasLogger";
        paginas.clear();
    }
    bool AdicionarPaginaLogger(const uint8_t *a) override
    {
        paginas << QByteArray(reinterpret_cast<const char *>(a), 1000);
        return true;
    }
    int QuantidadeAmostrasLogger() const override { return int(paginas.size()) * 50; }
    bool ConverterLoggerBaixado(const TCabecalhoLogger &c) override
    {
        chamadas << "ConverterLoggerBaixado";
        cabecalho = c;
        return true;
    }
    void SalvarLoggerComo() override { chamadas << "SalvarLoggerComo"; }
    void CarregarEscalasCanais() override { chamadas << "CarregarEscalasCanais"; }
    bool ExisteGrafico(int i) const override { return !nomes.value(i).isEmpty(); }
    QString NomeArquivoGrafico(int i) const override { return nomes.value(i); }
    // A window kept by its user (a cancelled question) stays in its slot.
    QList<int> mantidos;
    void FecharGrafico(int i) override
    {
        chamadas << QStringLiteral("FecharGrafico(%1)").arg(i);
        if (!mantidos.contains(i)) nomes[i].clear();
    }
    bool LiberarGrafico(int i) override
    {
        chamadas << QStringLiteral("LiberarGrafico(%1)").arg(i);
        return !mantidos.contains(i);
    }
    void DescartarGrafico(int i) override
    {
        chamadas << QStringLiteral("DescartarGrafico(%1)").arg(i);
        nomes[i].clear();
    }
    void RedimensionarTitulo(int i) override { chamadas << QStringLiteral("RedimensionarTitulo(%1)").arg(i); }
};

class PrincipalFixture : public ::testing::Test {
protected:
    SimulatedEcu ecu;
    std::unique_ptr<TformPrincipal> janela;
    DataloggerGravador *datalogger = nullptr; // owned by the window
    // 14/03/2024 09:05:07.250
    TDateTime agora = EncodeDate(2024, 3, 14) + EncodeTime(9, 5, 7, 250);

    void SetUp() override
    {
        ecu.unplug();
        ecu.install();
        SetClock([this] { return agora; });
        limparPasta();
    }

    void TearDown() override
    {
        janela.reset();
        DefinirMapaAtual(nullptr);
        LiberarLogger();
        SetClock({});
        RestaurarFormatoPadrao();
        limparPasta();
    }

    static void limparPasta()
    {
        QDir home(AppPath());
        for (const QString &f : {QStringLiteral("Config.ini"), QStringLiteral("_logger.txt"), QStringLiteral("FTDI.txt")})
            home.remove(f);
        QDir(AppPath() + QStringLiteral("log")).removeRecursively();
        QDir(AppPath() + QStringLiteral("manuais")).removeRecursively();
        QDir(AppPath() + QStringLiteral("atualizacao")).removeRecursively();
    }

    static void escreverConfig(const QString &chave, const QString &valor)
    {
        TIniFile(QStringLiteral("Config.ini")).WriteString(QStringLiteral("Principal"), chave, valor);
    }
    static QString lerConfig(const QString &chave)
    {
        return TIniFile(QStringLiteral("Config.ini")).ReadString(QStringLiteral("Principal"), chave, QStringLiteral("?"));
    }

    TformPrincipal &criar()
    {
        janela = std::make_unique<TformPrincipal>(&ecu);
        auto d = std::make_unique<DataloggerGravador>();
        datalogger = d.get();
        janela->SetServicosDatalogger(std::move(d));
        return *janela;
    }
    // Created and shown (its first show runs the start-up steps).
    TformPrincipal &mostrar(const QStringList &parametros = {})
    {
        criar();
        janela->Parametros = parametros;
        janela->show();
        return *janela;
    }

    // A key as the user types it: to the focused control of the window, or the window.
    void tecla(Qt::Key k)
    {
        QWidget *alvo = QApplication::focusWidget();
        if (!alvo || alvo->window() != janela.get()) alvo = janela.get();
        QTest::keyClick(alvo, k);
    }

    static QStringList linhasTrace()
    {
        QFile f(NomeArquivoTrace(Date()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};
