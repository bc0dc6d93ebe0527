/*
 * Keeps one process-wide table from class name to factory. CriarFormulario looks up the factory
 * and falls back to a caption-only page when there is none or it yields null. It tags each form
 * with two dynamic properties, which ClasseDoFormulario and FormularioProvisorio read back later.
 */
#include "uRegistroFormularios.h"

#include "uCores.h"
#include "uEuForm.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char *const PropriedadeClasse = "ClasseFormulario";
const char *const PropriedadeProvisorio = "FormularioProvisorio";

QHash<QString, TFabricaFormulario> &Registro()
{
    // A function-local static, so a registration made during start-up from another file finds the
    // table already built.
    static QHash<QString, TFabricaFormulario> registro;
    return registro;
}

// The page of a form whose library has not registered it yet: its caption alone.
class TFormularioProvisorio : public TEuForm {
public:
    explicit TFormularioProvisorio(const QString &legenda)
    {
        SetCaption(legenda);
        auto *layout = new QVBoxLayout(this);
        auto *rotulo = new QLabel(legenda, this);
        rotulo->setObjectName(QStringLiteral("lbLegenda"));
        rotulo->setAlignment(Qt::AlignCenter);
        QPalette p = rotulo->palette();
        p.setColor(QPalette::WindowText, TCores::Claro());
        rotulo->setPalette(p);
        layout->addWidget(rotulo);
    }
};

} // namespace

// insert replaces any factory already under the same name, so the last registration wins.
void RegistrarFormulario(const QString &classe, TFabricaFormulario fabrica) { Registro().insert(classe, std::move(fabrica)); }

bool FormularioRegistrado(const QString &classe) { return Registro().contains(classe); }

void LimparRegistroFormularios() { Registro().clear(); }

TEuForm *CriarFormulario(const QString &classe, const QString &legenda)
{
    TEuForm *form = nullptr;
    const auto fabrica = Registro().constFind(classe);
    // A registered but empty std::function counts as missing.
    if (fabrica != Registro().constEnd() && *fabrica) form = (*fabrica)();
    // Also reached when a registered factory returns nullptr.
    if (!form) {
        form = new TFormularioProvisorio(legenda);
        form->setProperty(PropriedadeProvisorio, true);
    }
    form->setProperty(PropriedadeClasse, classe);
    // An unnamed form is named after its class without the first character: class TformMotor gives
    // formMotor.
    if (form->objectName().isEmpty()) form->setObjectName(classe.mid(1));
    return form;
}

// A null form gives an empty class name.
QString ClasseDoFormulario(const TEuForm *form) { return form ? form->property(PropriedadeClasse).toString() : QString(); }

bool FormularioProvisorio(const TEuForm *form) { return form && form->property(PropriedadeProvisorio).toBool(); }
