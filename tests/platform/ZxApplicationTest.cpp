/*
 * Checks that ZxApplication::EntregarProtegido passes through the bool returned by the callable it
 * runs, and returns false when anything is thrown out of it. It also checks that each caught
 * exception's message goes to the installed exception reporter. The fixture installs a reporter
 * that appends to relatos before each test and removes it afterwards, so each test reads its
 * reports in the order they were made.
 */
#include "SysUtils.h"
#include "ZxApplication.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// The reporter is process-wide, so SetUp and TearDown bracket every test; otherwise a later test
// would append into a destroyed list.
class ZxApp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZxApplication::SetExceptionReporter([this](const QString &m) { relatos << m; });
    }
    // An empty function is installed, so no reporter from this fixture outlives the test.
    void TearDown() override { ZxApplication::SetExceptionReporter({}); }
    QStringList relatos;
};
} // namespace

TEST_F(ZxApp, DeliveryResultPassesThrough)
{
    EXPECT_TRUE(ZxApplication::EntregarProtegido([] { return true; }));
    EXPECT_FALSE(ZxApplication::EntregarProtegido([] { return false; }));
    EXPECT_TRUE(relatos.isEmpty());
}

TEST_F(ZxApp, EscapingExceptionsAreCaught)
{
    // Abort() escapes as an exception, and EntregarProtegido still yields false, but it adds
    // nothing to relatos.
    EXPECT_FALSE(ZxApplication::EntregarProtegido([]() -> bool { Abort(); }));
    EXPECT_TRUE(relatos.isEmpty()) << "the silent abort says nothing";

    EXPECT_FALSE(ZxApplication::EntregarProtegido([]() -> bool { throw Exception("Cks não bate!"); }));
    EXPECT_FALSE(ZxApplication::EntregarProtegido([]() -> bool { throw EConvertError("'x' inválido"); }));
    EXPECT_FALSE(ZxApplication::EntregarProtegido([]() -> bool { throw std::runtime_error("falha"); }));
    // An int is neither an Exception nor a std::exception, so no message can be taken from it; the
    // fourth report is then the empty string checked below.
    EXPECT_FALSE(ZxApplication::EntregarProtegido([]() -> bool { throw 42; }));
    ASSERT_EQ(relatos.size(), 4);
    EXPECT_EQ(relatos[0], "Cks não bate!");
    EXPECT_EQ(relatos[1], "'x' inválido");
    EXPECT_EQ(relatos[2], "falha");
    // No known kind: the reporter words it, in the user's language.
    EXPECT_TRUE(relatos[3].isEmpty());
}

TEST_F(ZxApp, AThrowingReporterDoesNotEscapeEither)
{
    // The reporter itself throws here; EntregarProtegido must still return false rather than let
    // the reporter's exception out.
    ZxApplication::SetExceptionReporter([](const QString &) { throw std::runtime_error("relator"); });
    EXPECT_FALSE(ZxApplication::EntregarProtegido([]() -> bool { throw Exception("x"); }));
}
