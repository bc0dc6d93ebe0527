#include "LibFtdiDriver.h"

#include <gtest/gtest.h>

// No adapter is needed: a handle the driver never gave out must be refused, not used.
TEST(LibFtdiDriver, UnknownHandleIsRefusedByEveryCall)
{
    LibFtdiDriver d;
    const FtHandle h = 42;
    uint8_t buf[4] = {1, 2, 3, 4};
    uint32_t n = 7, tx = 7, ev = 7;
    int32_t porta = 7;
    EXPECT_EQ(d.Write(h, buf, 4, n), ft::InvalidHandle);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(d.Read(h, buf, 4, n), ft::InvalidHandle);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(d.GetQueueStatus(h, n), ft::InvalidHandle);
    EXPECT_EQ(d.GetStatus(h, n, tx, ev), ft::InvalidHandle);
    EXPECT_EQ(d.SetBaudRate(h, 57600), ft::InvalidHandle);
    EXPECT_EQ(d.SetDataCharacteristics(h, ft::Bits8, ft::StopBits1, ft::ParityNone), ft::InvalidHandle);
    EXPECT_EQ(d.ResetDevice(h), ft::InvalidHandle);
    EXPECT_EQ(d.Probe(h, porta), ft::InvalidHandle);
    EXPECT_EQ(porta, -1);
    EXPECT_EQ(d.Close(h), ft::InvalidHandle);
    FtHandle aberto = 5;
    EXPECT_NE(d.OpenByDescription("no such adapter here", aberto), ft::Ok);
    EXPECT_EQ(aberto, 0);
}
