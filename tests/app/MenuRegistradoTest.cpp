// Every form class the left menu can create is registered by a form library when the
// program starts, or is on the list of forms not built yet: a misspelt class name
// cannot silently fall back to a stand-in page.
#include "uMenuLateral.h"
#include "uModulos.h"
#include "uRegistroFormularios.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The forms not built yet. Remove a class here once its library registers it.
const QSet<QString> kAindaNaoConstruidos = {};

TEST(MenuRegistrado, EveryClassTheMenuOpensIsRegisteredAtStartOrListedAsNotBuiltYet)
{
    LimparRegistroFormularios();
    RegistrarModulos();
    const QStringList classes = ClassesDoMenuLateral();
    ASSERT_FALSE(classes.isEmpty());
    for (const QString &classe : classes) {
        SCOPED_TRACE(classe.toStdString());
        const bool registrada = FormularioRegistrado(classe);
        const bool pendente = kAindaNaoConstruidos.contains(classe);
        EXPECT_TRUE(registrada || pendente) << "no library registers this class, and it is not listed as not built yet";
        EXPECT_FALSE(registrada && pendente) << "registered now: take it off the list of forms not built yet";
    }
    // The list names only classes the menu opens.
    for (const QString &classe : kAindaNaoConstruidos)
        EXPECT_TRUE(classes.contains(classe)) << classe.toStdString() << " is opened by no menu entry";
    LimparRegistroFormularios();
}

} // namespace
