#include "uDM.h"
#include "AppEnv.h"

#include <QFontDatabase>
#include <QGuiApplication>

TDM *DM = nullptr;

static bool temInterface()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

static FontesInstaladasFn g_fontes;
static RegistrarFonteFn g_registrar;

void SetFontesDoSistema(FontesInstaladasFn fontes, RegistrarFonteFn registrar)
{
    g_fontes = std::move(fontes);
    g_registrar = std::move(registrar);
}

static QStringList fontesInstaladas()
{
    if (g_fontes) return g_fontes();
    return temInterface() ? QFontDatabase::families() : QStringList();
}

static void registrarFonte(const QString &arquivo)
{
    if (g_registrar) {
        g_registrar(arquivo);
        return;
    }
    // A missing file is not reported: the program goes on with another font.
    if (temInterface()) QFontDatabase::addApplicationFont(arquivo);
}

TDM::TDM(QObject *owner) : QObject(owner)
{
    if (!DM) DM = this;
    DataModuleCreate(this);
}

TDM::~TDM()
{
    if (DM == this) DM = nullptr;
}

void TDM::DataModuleCreate(QObject *)
{
    if (fontesInstaladas().contains(QStringLiteral("MyriadPro"))) return;
    // Beside the program, wherever it was started from.
    registrarFonte(ArquivoDoPrograma(QStringLiteral("atualizacao\\MyriadPro-Regular.otf")));
}
