// Every editor page the left menu opens, in English, French and Spanish: what the page
// shows (texts, chart axes, headers), its pop-up commands, its hints and the questions
// its commands ask hold no Portuguese-only word.
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "VerificacaoVisual.h"
#include "uConfigLocal.h"
#include "uEuForm.h"
#include "uLanguage.h"
#include "uMenuLateral.h"
#include "uRegistroFormularios.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using IdiomasEditores = MenuEditoresTeste;

QStringList Portugues(const QString &onde, const QString &texto)
{
    QStringList out;
    for (const QString &p : PalavrasEmPortugues(texto))
        out << onde + QStringLiteral(": \"") + p + QStringLiteral("\" em \"") + texto + u'"';
    return out;
}

TEST_F(IdiomasEditores, EveryEditorPageSpeaksTheChosenLanguage)
{
    Mapa().Configuracoes.LentaPor = tpTPS; // the idle page opens without its question
    const struct {
        TIdioma idioma;
        const char *sigla;
    } idiomas[] = {{tEN, "en"}, {tFR, "fr"}, {tES, "es"}};
    int paginas = 0;
    for (const auto &i : idiomas) {
        ConfigLocal().SetIdioma(i.idioma);
        for (const TEntradaMenu &e : EntradasMenu()) {
            const QString nome = QLatin1String(i.sigla) + u'/' + QLatin1String(e.Nome);
            SCOPED_TRACE(nome.toStdString());
            ModalScript nenhuma; // opening a page asks nothing
            menu->Clicar(QLatin1String(e.Nome));
            QApplication::processEvents();
            TEuForm *form = menu->Formulario(e.Slot);
            if (!form || FormularioProvisorio(form)) continue; // another library's page
            ++paginas;
            QStringList falhas = TextosEmPortugues(form, IndiceIdioma());
            for (const QAction *a : form->findChildren<QAction *>())
                falhas << Portugues(QStringLiteral("menu ") + a->objectName(), a->text());
            for (const QWidget *w : form->findChildren<QWidget *>())
                falhas << Portugues(QStringLiteral("dica ") + w->objectName(), w->toolTip());
            // The questions of the commands that clear or reset the page, declined.
            for (QAction *a : form->findChildren<QAction *>()) {
                if (!a->objectName().contains(QStringLiteral("Zerar")) &&
                    !a->objectName().contains(QStringLiteral("Resetar")))
                    continue;
                ModalScript pergunta;
                pergunta.answer([](QDialog *) { return int(QDialog::Rejected); });
                a->trigger();
                for (const ShownDialog &d : pergunta.shown())
                    falhas << Portugues(QStringLiteral("caixa de ") + a->objectName(), d.title + u' ' + d.text);
            }
            EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
        }
    }
    EXPECT_GE(paginas, 3 * 15) << "the editor pages of every language";
    ConfigLocal().SetIdioma(tBR);
}

} // namespace
