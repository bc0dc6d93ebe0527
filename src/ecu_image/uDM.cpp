#include "uDM.h"
#include "AppEnv.h"

static FontesInstaladasFn g_fontes;
static RegistrarFonteFn g_registrar;

void SetFontesDoSistema(FontesInstaladasFn fontes, RegistrarFonteFn registrar)
{
    g_fontes = std::move(fontes);
    g_registrar = std::move(registrar);
}

// Without a font database (no interface) no font is installed and none registers.
static QStringList fontesInstaladas() { return g_fontes ? g_fontes() : QStringList(); }

static void registrarFonte(const QString &arquivo)
{
    // A missing file is not reported: the program goes on with another font.
    if (g_registrar) g_registrar(arquivo);
}

TDM *DM = nullptr;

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
