#pragma once
// The editors' tests work on the current map decoded from the default image, in the
// program's number format, with the modal boxes answered by a script.

#include "../ecu_image/MontarMapa.h"
#include "uZembrax.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class QWidget;

// What the image keeps at offset: a little-endian word, or a signed byte.
inline int CodigoNaImagem(const QByteArray &img, int offset, bool palavra)
{
    return palavra ? uint8_t(img[offset]) | uint8_t(img[offset + 1]) << 8 : int(int8_t(img[offset]));
}

// Readable texts in the failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class EditorTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TZembrax &Mapa() { return *MapaAtual(); }
    // The image the current map encodes to, as its main window would send it.
    QByteArray Codificar();
    // Shows a page as the main window docks it, and waits for it to be exposed.
    void Mostrar(QWidget *form);
    // Saves a picture of the page under the build folder's "artifacts".
    void SalvarImagem(QWidget *form, const QString &nome);
    // A new page of the class, shown.
    template <typename F>
    std::unique_ptr<F> Abrir()
    {
        auto f = std::make_unique<F>();
        Mostrar(f.get());
        return f;
    }

    TBlocosMapa blocos;
};

class QStackedWidget;
class QTabWidget;
class TMenuLateral;

// The main window's shape around the editors: a tab bar whose first tab (the ECU's)
// holds the left menu's page list, with this library's editors registered. Every
// save question is answered Yes and recorded.
class MenuEditoresTeste : public EditorTeste {
protected:
    void SetUp() override;
    void TearDown() override;
    // To the second tab and back to the page list's.
    void OutraAbaEVolta();

    std::unique_ptr<QTabWidget> abas;
    QStackedWidget *mestre = nullptr;
    std::unique_ptr<QWidget> coluna;
    std::unique_ptr<TMenuLateral> menu;
    QStringList perguntas;
};
