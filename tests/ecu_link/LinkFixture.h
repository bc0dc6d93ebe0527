#pragma once
// The USB link wired to the simulated ECU, with the simulated clock installed.

#include "EsperasDoLink.h"
#include "SimulatedEcu.h"
#include "uEuFTDI.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <cstring>

class LinkFixture : public ::testing::Test {
protected:
    using Req = SimulatedEcu::Request;
    using Fault = SimulatedEcu::Fault;

    SimulatedEcu ecu;
    TEuFTDI link{&ecu};

    void SetUp() override
    {
        ecu.install();
        QFile::remove(TEuFTDI::ArquivoDebug());
    }
    void TearDown() override { QFile::remove(TEuFTDI::ArquivoDebug()); }

    // Puts a frame at the start of the transmit buffer; returns its length.
    int put(const QByteArray &frame)
    {
        std::memcpy(link.TxBuffer.data(), frame.constData(), size_t(frame.size()));
        return int(frame.size());
    }
    QByteArray rx(int n) const { return QByteArray(reinterpret_cast<const char *>(link.RxBuffer.data()), n); }

    // Connects and forgets the waits and frames of the connection.
    void connectLink()
    {
        link.Conectar();
        ASSERT_TRUE(link.Conectado);
        ecu.clearWaits();
    }

    // The link's waits for a first exchange whose reply came in time, then `depois`.
    static QList<int> comPrevia(int espera, const QList<int> &depois = {}) { return EsperasDoLink({espera}) + depois; }

    static QStringList debugLines()
    {
        QFile f(TEuFTDI::ArquivoDebug());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The messages of the debug file, without their time stamps.
    static QStringList debugMessages()
    {
        QStringList out;
        for (const QString &l : debugLines()) out << l.mid(QStringLiteral("dd/mm/yyyy - hh:nn:ss - ").size());
        return out;
    }
};
