#pragma once
// Recordings made up for the tests, and the main window with the datalogger's
// services on a simulated ECU with nothing plugged.

#include "AppEnv.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "SysUtils.h"
#include "uGravacao.h"
#include "uLogs.h"
#include "uServicosGraficos.h"
#include "uformPrincipal.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <memory>

// A recording of `canais` channels (tags 1, 2, ...) of `amostras` samples every
// `periodoMs`: byte codes on a slow sine, each channel its own phase; channel 3 (when
// present) is an on/off channel.
TGravacao GerarGravacao(int canais = 20, int amostras = 12750, int periodoMs = 50);

// A recording like a downloaded logger: the 20 channels of the datalog table with
// their names, scales, units, ranges and colours, each a noisy random walk of its
// codes (flags switch now and then); the same seed gives the same recording.
TGravacao GerarGravacaoRuidosa(int amostras = 255 * 50, int periodoMs = 50, unsigned semente = 1);

// One channel (tag 1, value = code) with samples at 0, 0.5, 1.0 ... (n samples).
TGravacao GravacaoSimples(const QVector<int32_t> &codigos, int periodoMs = 500);

class JanelaFixture : public ::testing::Test {
protected:
    SimulatedEcu ecu;
    std::unique_ptr<TformPrincipal> principal;
    TServicosGraficos *servicos = nullptr;

    void SetUp() override
    {
        ecu.unplug();
        ecu.install();
        principal = std::make_unique<TformPrincipal>(&ecu);
        servicos = &InstalarDatalogger(*principal);
        principal->resize(1280, 800);
    }

    void TearDown() override
    {
        principal.reset();
        LiberarLogger();
        RestaurarFormatoPadrao();
        QDir(AppPath()).remove(QStringLiteral("Config.ini"));
    }

    // A window built from the recording, shown on the datalogger tab.
    TMDIChild *abrir(TGravacao g, const QString &nome = QStringLiteral("Teste.zmbx"));
    // A main window started anew with these command-line documents and shown; back once
    // its recordings have opened (after it is drawn), with no about box or update check
    // to come.
    void iniciar(const QStringList &parametros);
};
