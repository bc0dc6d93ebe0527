// Every menu the program shows, in the four languages, lets Alt and a letter reach one
// entry: each entry marks at most one letter, and no two entries of one menu mark the same.
// The menus are the editor pages' own, their grids' and fields' (Qt's edit menu in the
// language) and the value dialogs' spin box (Qt's, with its step commands).

#include "JanelaDeLeitura.h"

#include "EuDBGrid.h"
#include "EuStdCtrls.h"
#include "uFormPontoDlg.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <map>

namespace {

const TIdioma kIdiomasDosMenus[] = {tBR, tEN, tFR, tES};

// The faults of a menu's entries (their texts, a shortcut after a tab): an entry marking two
// letters, two entries marking one.
QStringList FaltasDosAtalhos(const QStringList &entradas)
{
    QStringList out;
    std::map<QString, QString> dono; // letter -> entry
    for (const QString &entrada : entradas) {
        const QString texto = entrada.section(u'\t', 0, 0);
        QStringList letras;
        for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
            if (texto[i] != u'&') continue;
            if (texto[i + 1] == u'&') {
                ++i; // "&&" is the sign itself
                continue;
            }
            letras << texto.mid(i + 1, 1).toCaseFolded();
        }
        if (letras.size() > 1) out << QStringLiteral("\"%1\" marks %2 letters").arg(texto).arg(letras.size());
        for (const QString &l : letras) {
            const auto [onde, novo] = dono.emplace(l, texto);
            if (!novo) out << QStringLiteral("\"%1\" and \"%2\" mark \"%3\"").arg(onde->second, texto, l);
        }
    }
    return out;
}

QStringList EntradasDoMenu(const QMenu &menu)
{
    QStringList out;
    for (const QAction *a : menu.actions())
        if (!a->isSeparator() && !a->text().isEmpty()) out << a->text();
    return out;
}

TEST(AtalhosDosMenus, TheCheckFindsTwoMarksInAnEntryAndOneMarkInTwo)
{
    struct TCaso {
        const char *Nome;
        QStringList Entradas;
        int Faltas;
    };
    const TCaso casos[] = {
        {"two marks", {"&Desfazer\tCtrl+Z", "&Passo &abaixo"}, 1},
        {"one mark twice, whatever its case", {"&Selecionar tudo\tCtrl+A", "Pa&sso acima"}, 1},
        {"the sign itself", {"Salvar && sair", "&Sair"}, 0},
        {"marks apart", {"&Interpolar", "Repetir &último valor", "Repetir valor fixo", "Passo &acima", "Passo a&baixo"}, 0},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(FaltasDosAtalhos(c.Entradas).size(), c.Faltas) << FaltasDosAtalhos(c.Entradas).join(u"; ").toStdString();
    }
}

class AtalhosDosMenusDaJanela : public TJanelaComMapaPadrao {
protected:
    // The menu of a value dialog's spin box as a right click shows it, closed unchosen.
    QStringList menuDoCampoDeValor()
    {
        QStringList entradas;
        ModalScript modal;
        modal.answer([&entradas](QDialog *d) {
            auto *campo = d->findChild<QAbstractSpinBox *>();
            EXPECT_NE(campo, nullptr);
            if (!campo) return int(QDialog::Rejected);
            QTimer::singleShot(0, [&entradas] {
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    entradas = EntradasDoMenu(*menu);
                    menu->close();
                }
            });
            QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(4, 4), campo->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(campo, &clique);
            return int(QDialog::Rejected);
        });
        double valor = 10;
        InformarPonto(valor);
        return entradas;
    }
};

// Every page of the left menu, opened in each language, and a value dialog: each menu they
// show marks its letters apart.
TEST_F(AtalhosDosMenusDaJanela, EveryMenuMarksEachLetterOnceInEveryLanguage)
{
    for (const TIdioma i : kIdiomasDosMenus) {
        SCOPED_TRACE(int(i));
        idioma(i);
        TMenuLateral *menu = MenuLateral(*janela);
        ASSERT_NE(menu, nullptr);
        menu->LimparJanelas();
        int menus = 0;
        const auto verificar = [&menus](const QString &onde, const QStringList &entradas) {
            ++menus;
            const QStringList f = FaltasDosAtalhos(entradas);
            EXPECT_TRUE(f.isEmpty()) << onde.toStdString() << ": " << f.join(u"; ").toStdString();
        };
        PercorrerMenu(*janela, [&](QWidget *pagina, const QString &nome) {
            for (const QMenu *m : pagina->findChildren<QMenu *>()) verificar(nome + QStringLiteral(" menu"), EntradasDoMenu(*m));
            for (TEuDBGrid *g : pagina->findChildren<TEuDBGrid *>())
                if (const QMenu *m = g->GetPopupMenu()) verificar(nome + QStringLiteral(" grid"), EntradasDoMenu(*m));
            if (auto *campo = pagina->findChild<TEuEdit *>()) {
                const std::unique_ptr<QMenu> m(campo->MenuDeContexto());
                verificar(nome + QStringLiteral(" field"), EntradasDoMenu(*m));
            }
        });
        const QStringList valor = menuDoCampoDeValor();
        EXPECT_GE(valor.size(), 8) << valor.join(u" | ").toStdString();
        verificar(QStringLiteral("value dialog"), valor);
        EXPECT_GT(menus, 40);
        menu->LimparJanelas();
    }
}

} // namespace
