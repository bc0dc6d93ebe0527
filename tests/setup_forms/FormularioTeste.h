#pragma once
// The set-up forms' tests work on a map decoded from the default image, in the
// program's number format, with the modal boxes answered by a script.

#include "../ecu_image/MontarMapa.h"
#include "uCamposFormulario.h"
#include "uZembrax.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <ostream>

class QComboBox;
class QWidget;
class TEuComboEdit;
class TFormConfiguracao;
class TMenuLateral;

// A set-up form made over a map.
using TFabrica = std::function<TFormConfiguracao *(TZembrax &)>;
template <class TForm>
TFabrica De()
{
    return [](TZembrax &m) -> TFormConfiguracao * { return new TForm(m); };
}

// A row of a table of forms: the class's name and how to make one.
struct FormDaTabela {
    const char *classe;
    TFabrica criar;
};

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class FormularioTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TZembrax &Mapa() { return *mapa; }
    // The image the map holds now, as encoded last (no new encoding).
    QByteArray Imagem() const { return ImagemRX(*mapa); }
    // The image the map encodes to now.
    QByteArray Codificar();
    // The bytes of depois that differ from antes, offset -> new value, without the
    // checksum byte 895 (checked to be the XOR of bytes 0..894).
    static std::map<int, int> Mudancas(const QByteArray &antes, const QByteArray &depois);
    // Shows a page as the main window docks it, and waits for it to be exposed.
    void Mostrar(QWidget *form);
    // Saves a picture of the page under the build folder's "artifacts".
    void SalvarImagem(QWidget *form, const QString &nome);
    // The user picks a combo item.
    static void Escolher(QComboBox *combo, int item);
    // The user leaves the edit (its validation runs).
    static void Sair(QWidget *edit);
    // Types the text over the edit's selected text as the keyboard sends it,
    // accented letters too.
    static void Digitar(QWidget *edit, const QString &texto);
    // A form over the map, shown.
    template <class TForm>
    std::unique_ptr<TForm> Abrir()
    {
        auto f = std::make_unique<TForm>(Mapa());
        Mostrar(f.get());
        return f;
    }
    // A form made by its factory over a map, shown.
    std::unique_ptr<TFormConfiguracao> Abrir(const TFabrica &criar, TZembrax &m);

    std::unique_ptr<TZembrax> mapa;
    TBlocosMapa blocos;
};

namespace campos {
struct TCampo;
}

// What a form field reads once its image field holds a raw value (in the default image).
Currency LidoDoBruto(const campos::TCampo &c, const TVinculo &v, int64_t bruto);

// The set-up pages the main window creates by class, in the left menu's registry.
QStringList ClassesDasPaginas();

// Pages made through the form registry over a new current map, as the main window makes them.
class PaginaDoRegistroTeste : public FormularioTeste {
protected:
    void SetUp() override;
    void TearDown() override;
    // The page of the class over a new current map decoded from the default image, which
    // preparar may change first (the image is encoded from it).
    TFormConfiguracao *Abrir(const QString &classe, const std::function<void(TZembrax &)> &preparar = {});
    // The current map's image, encoded now.
    static QByteArray Codificado();

    std::unique_ptr<TFormConfiguracao> pagina;
};

// The left menu over the current map (decoded from the default image) with every
// set-up form registered, its pages docked in a shown page stack.
class MenuLateralTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QStackedWidget mestre;
    QWidget coluna;
    std::unique_ptr<TMenuLateral> menu;
};
