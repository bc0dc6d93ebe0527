// Shared main of every test binary: a QApplication on the offscreen platform and a
// fresh temporary program folder, data root and desktop data folder, so no test
// touches the user's files.
#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    QTemporaryDir data;
    QTemporaryDir xdgData; // the desktop file types registered when the main window shows
    qputenv("ZEMBRAX_HOME", home.path().toLocal8Bit());
    qputenv("ZEMBRAX_DATA", data.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", xdgData.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
