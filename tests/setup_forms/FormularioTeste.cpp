/*
 * Test fixtures for the set-up forms. FormularioTeste keeps its own map decoded from the default
 * image, in the Brazilian number format, with its blocks registered; TearDown undoes SetUp in
 * reverse order. Codificar and Mudancas compare images before and after a change, and the static
 * helpers act as a user would on a shown form. PaginaDoRegistroTeste makes pages by class name
 * over a fresh current map, and MenuLateralTeste docks the left menu's pages in a shown stack.
 */
#include "FormularioTeste.h"

// The map is built from the default image the way the ECU-image tests build it.
#include "../ecu_image/MontarMapa.cpp"

#include "SysUtils.h"
#include "uAjustesAdicionais.h"
#include "uFormConfiguracao.h"
#include "uMenuLateral.h"
#include "uRegistroFormularios.h"
#include "uRegistroFormulariosConfiguracao.h"
#include "uZembraxCampos.h"

#include "EuComboEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

void FormularioTeste::SetUp()
{
    AplicarFormatoBrasileiro();
    mapa = MontarMapa(ImagemPadrao());
    DefinirBlocosMapa(&blocos);
    // Encoding once here gives Imagem() a valid image before any test changes the map.
    mapa->Salvar();
}

void FormularioTeste::TearDown()
{
    DefinirBlocosMapa(nullptr);
    mapa.reset();
    RestaurarFormatoPadrao();
}

QByteArray FormularioTeste::Codificar()
{
    mapa->Salvar();
    return ImagemRX(*mapa);
}

std::map<int, int> FormularioTeste::Mudancas(const QByteArray &antes, const QByteArray &depois)
{
    EXPECT_EQ(antes.size(), depois.size());
    uint8_t x = 0;
    // The checksum covers bytes 0 to 894 only.
    for (int i = 0; i < 895 && i < depois.size(); ++i) x ^= uint8_t(depois[i]);
    // When the image is shorter than 896 bytes the expected value is ~x, which never equals x, so
    // a short image fails this check.
    EXPECT_EQ(depois.size() > 895 ? uint8_t(depois[895]) : ~x, x) << "checksum";
    std::map<int, int> r;
    for (int i = 0; i < std::min(antes.size(), depois.size()); ++i)
        if (i != 895 && antes[i] != depois[i]) r[i] = uint8_t(depois[i]);
    return r;
}

void FormularioTeste::Mostrar(QWidget *form)
{
    form->resize(760, 480);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
}

std::unique_ptr<TFormConfiguracao> FormularioTeste::Abrir(const TFabrica &criar, TZembrax &m)
{
    std::unique_ptr<TFormConfiguracao> f(criar(m));
    Mostrar(f.get());
    return f;
}

void FormularioTeste::SalvarImagem(QWidget *form, const QString &nome)
{
    QCoreApplication::processEvents();
    const QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(form->grab().save(dir.filePath(QStringLiteral("artifacts/") + nome + QStringLiteral(".png"))));
}

void FormularioTeste::Escolher(QComboBox *combo, int item)
{
    combo->setCurrentIndex(item);
    // setCurrentIndex does not emit activated, so it is emitted here to run the handlers a real
    // pick runs.
    emit combo->activated(item);
}

void FormularioTeste::Sair(QWidget *e)
{
    // A box shown before leaves the form's window inactive.
    e->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e->window()));
    // Focus in, then out, with events delivered after each step, so the edit's focus-out
    // validation runs.
    e->setFocus();
    QApplication::processEvents();
    e->clearFocus();
    QApplication::processEvents();
}

void FormularioTeste::Digitar(QWidget *e, const QString &texto)
{
    e->setFocus();
    // Selecting all makes the typed text replace a line edit's content. Other widgets get the keys
    // at their cursor.
    if (auto *l = qobject_cast<QLineEdit *>(e)) l->selectAll();
    for (QChar c : texto) {
        // Key_unknown carrying only the text lets characters with no key code, such as accented
        // letters, be typed.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &tecla);
    }
}

Currency LidoDoBruto(const campos::TCampo &c, const TVinculo &v, int64_t bruto)
{
    QByteArray img = ImagemPadrao();
    // Little-endian. For example, bruto 0x1234 in a W16 field writes 0x34 at offset and 0x12 at
    // offset+1. Other field types take only the low byte.
    img[c.offset] = char(bruto & 0xFF);
    if (c.tipo == campos::TTipo::W16) img[c.offset + 1] = char((bruto >> 8) & 0xFF);
    return v.Ler(*MontarMapa(img));
}

QStringList ClassesDasPaginas()
{
    QStringList r = {"TformCaracteristicasDoMotor",   "TformConfiguracaoInjecao", "TformConfiguracaoIgnicao",
                     "TformConfigurarEntradaSaidas",  "TformConfigurarLimites",   "TformInjecaoRapida",
                     "TFormSensoresECalibracoes",     "TformInterfaces",          "TFormMalhaFechada",
                     "TFormConfiguracoesDeSondaLambda", "TFormPartidaNaTela"};
    for (const TMembroAjuste &m : MembrosAjustes()) r << QLatin1String(m.Classe);
    r.removeDuplicates(); // the on-screen start is a member too
    return r;
}

void PaginaDoRegistroTeste::SetUp()
{
    FormularioTeste::SetUp();
    LimparRegistroFormularios();
    RegistrarFormulariosConfiguracao();
}

void PaginaDoRegistroTeste::TearDown()
{
    pagina.reset();
    DefinirMapaAtual(nullptr);
    LimparRegistroFormularios();
    FormularioTeste::TearDown();
}

TFormConfiguracao *PaginaDoRegistroTeste::Abrir(const QString &classe, const std::function<void(TZembrax &)> &preparar)
{
    // The old page goes before the current map it was made over is replaced.
    pagina.reset();
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    if (preparar) preparar(*MapaAtual());
    // Encodes the image with preparar's changes before the page reads it.
    MapaAtual()->Salvar();
    pagina.reset(qobject_cast<TFormConfiguracao *>(CriarFormulario(classe, QString())));
    // A class that is not registered, or that is not a TFormConfiguracao, gives null.
    if (!pagina) return nullptr;
    Mostrar(pagina.get());
    pagina->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    return pagina.get();
}

QByteArray PaginaDoRegistroTeste::Codificado()
{
    MapaAtual()->Salvar();
    return ImagemRX(*MapaAtual());
}

void MenuLateralTeste::SetUp()
{
    AplicarFormatoBrasileiro();
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    LimparRegistroFormularios();
    RegistrarFormulariosConfiguracao();
    mestre.addWidget(new QWidget(&mestre));
    auto *layout = new QVBoxLayout(&coluna);
    layout->addStretch(1);
    TJanelaMenu j;
    j.Mestre = &mestre;
    j.Layout = layout;
    // The menu sees language 0, and every question it asks is answered yes.
    j.Idioma = [] { return 0; };
    j.Perguntar = [](const QString &) { return true; };
    menu = std::make_unique<TMenuLateral>(j);
    mestre.resize(900, 600);
    mestre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mestre));
}

void MenuLateralTeste::TearDown()
{
    // The menu goes first, while the registry and the current map it uses still exist.
    menu.reset();
    LimparRegistroFormularios();
    DefinirMapaAtual(nullptr);
    RestaurarFormatoPadrao();
}
