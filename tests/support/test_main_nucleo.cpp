// Main of the test binaries of the libraries without widgets: a QCoreApplication and
// the same fresh temporary folders as the shared main, so no test touches the user's
// files and no widget can be built.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    QTemporaryDir data;
    qputenv("ZEMBRAX_HOME", home.path().toLocal8Bit());
    qputenv("ZEMBRAX_DATA", data.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
