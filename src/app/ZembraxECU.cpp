#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zembrax [ ECU Engine Manager ]"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zembrax [ ECU Engine Manager ]"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
