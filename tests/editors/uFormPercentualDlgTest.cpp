// The percentage and fixed-value dialog through the modal seam.
#include "Artefatos.h"
#include "EuDialogs.h"
#include "EuStdCtrlsEdit.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uConfigLocal.h"
#include "uCores.h"
#include "uFormPercentualDlg.h"
#include "VerificacaoVisual.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the user does in the dialog; the dialog's result goes back.
std::function<int(QDialog *)> Usuario(std::function<void(TformInjecaoPercentualDlg *)> acao)
{
    // The returned function hands back d->result(), so whatever closed the dialog inside acao
    // (Enter, Escape or reject) becomes the modal's answer. A dialog of another type fails the
    // check and skips acao.
    return [acao](QDialog *d) {
        auto *dlg = qobject_cast<TformInjecaoPercentualDlg *>(d);
        EXPECT_NE(dlg, nullptr);
        if (dlg) acao(dlg);
        return d->result();
    };
}

void Digitar(TformInjecaoPercentualDlg *dlg, const QString &texto)
{
    // Selecting everything first makes the typed text replace the field's starting value instead
    // of adding to it.
    dlg->edtPercentual->selectAll();
    QTest::keyClicks(dlg->edtPercentual, texto);
}

TEST(FormPercentualDlg, HeaderOfEachModeAndTheTypedValueOnEnter)
{
    struct Caso {
        bool adicao;
        QString cabecalho, titulo;
    };
    // The percentage headers carry 22 leading spaces, and each window title is the verb followed
    // by "percentual".
    const Caso casos[] = {{true, QString(22, u' ') + QStringLiteral("Adicionar"), QStringLiteral("Adicionar percentual")},
                          {false, QString(22, u' ') + QStringLiteral("Diminuir"), QStringLiteral("Diminuir percentual")}};
    for (const Caso &c : casos) {
        ModalScript modal;
        modal.answer(Usuario([&](TformInjecaoPercentualDlg *dlg) {
            EXPECT_EQ(dlg->windowTitle(), c.titulo);
            EXPECT_EQ(dlg->Header->Caption(), c.cabecalho);
            EXPECT_EQ(dlg->edtPercentual->LabelCaption(), QStringLiteral("Valor"));
            EXPECT_EQ(dlg->edtPercentual->text(), QStringLiteral("0"));
            EXPECT_EQ(dlg->palette().color(QPalette::Window), TCores::Fundo());
            Digitar(dlg, QStringLiteral("15"));
            QTest::keyClick(dlg->edtPercentual, Qt::Key_Return);
        }));
        int p = -1;
        // Enter accepts the dialog, so the call returns true and writes the typed 15 into p.
        EXPECT_TRUE(ExecutePercentDialog(c.adicao, p));
        EXPECT_EQ(p, 15);
    }
}

// One action, one verb: the title says the action as the header (and the editors' menu)
// name it, in each language.
TEST(FormPercentualDlg, TheTitleNamesTheActionWithTheHeadersVerb)
{
    // Every language and both modes are checked: the header's trimmed verb must begin the window
    // title, ignoring case.
    for (TIdioma idioma : {tBR, tEN, tFR, tES})
        for (bool adicao : {true, false}) {
            SCOPED_TRACE(std::to_string(int(idioma)) + (adicao ? " add" : " decrease"));
            ConfigLocal().SetIdioma(idioma);
            ModalScript modal;
            modal.answer(Usuario([](TformInjecaoPercentualDlg *dlg) {
                const QString verbo = dlg->Header->Caption().trimmed();
                EXPECT_TRUE(dlg->windowTitle().startsWith(verbo, Qt::CaseInsensitive))
                    << dlg->windowTitle().toStdString() << " / " << verbo.toStdString();
                dlg->reject();
            }));
            int p = 0;
            ExecutePercentDialog(adicao, p);
            EXPECT_EQ(modal.shown().size(), 1);
        }
    // Portuguese is restored so that later tests see the default language.
    ConfigLocal().SetIdioma(tBR);
}

TEST(FormPercentualDlg, AnyWholeNumberPassesAndClosingCancels)
{
    // 250 is above 100 and still passes, since any whole number is accepted.
    ModalScript modal;
    modal.answer(Usuario([](TformInjecaoPercentualDlg *dlg) {
        Digitar(dlg, QStringLiteral("250"));
        QTest::keyClick(dlg->edtPercentual, Qt::Key_Enter);
    }));
    int p = 0;
    EXPECT_TRUE(ExecutePercentDialog(true, p));
    EXPECT_EQ(p, 250);

    // Rejecting after typing returns false.
    modal.answer(Usuario([](TformInjecaoPercentualDlg *dlg) {
        Digitar(dlg, QStringLiteral("30"));
        dlg->reject();
    }));
    EXPECT_FALSE(ExecutePercentDialog(false, p));
}

TEST(FormPercentualDlg, FixedValueStartsAtTheValueAndHandsBackTheTypedOneEvenWhenCancelled)
{
    ModalScript modal;
    modal.answer(Usuario([](TformInjecaoPercentualDlg *dlg) {
        // Titled as its header says, not as the percentage it is not.
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Valor fixo"));
        EXPECT_EQ(dlg->Header->Caption(), QString(21, u' ') + QStringLiteral("Valor fixo"));
        // The fixed-value dialog opens with v's 42 in the field and accepts a negative number.
        EXPECT_EQ(dlg->edtPercentual->text(), QStringLiteral("42"));
        Digitar(dlg, QStringLiteral("-7"));
        QTest::keyClick(dlg->edtPercentual, Qt::Key_Return);
    }));
    int v = 42;
    EXPECT_TRUE(ExecuteFixedValueDialog(v));
    EXPECT_EQ(v, -7);

    modal.answer(Usuario([](TformInjecaoPercentualDlg *dlg) {
        Digitar(dlg, QStringLiteral("9"));
        QTest::keyClick(dlg->edtPercentual, Qt::Key_Escape);
    }));
    // Escape returns false, yet v still takes the typed 9.
    EXPECT_FALSE(ExecuteFixedValueDialog(v));
    EXPECT_EQ(v, 9);
}

} // namespace

TEST(FormPercentualDlg, EveryTextIsWholeAndReadable)
{
    for (bool fixo : {false, true}) {
        ModalScript modal;
        modal.answer(Usuario([fixo](TformInjecaoPercentualDlg *dlg) {
            const QFont f = dlg->Header->FonteDoTexto();
            // The shown header text must fit its text area in the header's font, and no text in
            // the dialog may be cut or unreadable, in either mode.
            EXPECT_LE(QFontMetrics(f).horizontalAdvance(dlg->Header->TextoMostrado()), dlg->Header->AreaDoTexto().width());
            EXPECT_EQ(TextosCortados(dlg), QStringList());
            EXPECT_EQ(TextosIlegiveis(dlg), QStringList());
            SalvarArtefato(*dlg, fixo ? QStringLiteral("formValorFixoDlg") : QStringLiteral("formInjecaoPercentualDlg"));
            dlg->reject();
        }));
        int v = 5;
        EXPECT_FALSE(fixo ? ExecuteFixedValueDialog(v) : ExecutePercentDialog(true, v));
    }
}

// The number being typed is light on the dark field: taking the focus repaints the field
// with its enabled colour, which once was the default white under the light text.
TEST(FormPercentualDlg, TheNumberBeingTypedIsLightOnTheDarkField)
{
    for (bool fixo : {false, true}) {
        SCOPED_TRACE(fixo ? "fixed value" : "percent");
        ModalScript modal;
        QImage imagem;
        modal.answer(Usuario([&](TformInjecaoPercentualDlg *dlg) {
            TEuEdit *e = dlg->edtPercentual;
            // A focus-in event sent straight to the field makes it paint as focused even if the
            // window is not active.
            QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(e, &entrada);
            Digitar(dlg, QStringLiteral("88"));
            imagem = e->grab().toImage();
            SalvarArtefato(*dlg, fixo ? QStringLiteral("formValorFixoDlg_digitando")
                                      : QStringLiteral("formInjecaoPercentualDlg_digitando"));
            dlg->reject();
        }));
        int v = 5;
        EXPECT_FALSE(fixo ? ExecuteFixedValueDialog(v) : ExecutePercentDialog(true, v));
        ASSERT_FALSE(imagem.isNull());
        QColor fundo, texto;
        // Contrast is measured inside a 3-pixel inset to skip the border. It must be at least 3.0,
        // on a dark field with light text.
        const double contraste = ContrasteDoTextoPintado(imagem, imagem.rect().adjusted(3, 3, -3, -3), &fundo, &texto);
        EXPECT_GE(contraste, 3.0) << fundo.name().toStdString() << " / " << texto.name().toStdString();
        EXPECT_LT(fundo.lightness(), 100) << "a dark field, as the other edits";
        EXPECT_GT(texto.lightness(), 150) << "light text";
    }
}

namespace {

// A title bar shows its title whole when the window is as wide as the title in the bar's
// bold face plus the frame's icon and buttons (about 100 pixels).
TEST(TitulosDosDialogos, EveryTitleFitsItsDialog)
{
    ModalScript modal;
    QStringList cortados;
    const auto medir = [&](const QString &artefato) {
        return [&cortados, artefato](QDialog *d) {
            // Pending events are processed so the dialog's width is settled before it is measured.
            QApplication::processEvents();
            QFont negrito = d->font();
            negrito.setBold(true);
            // The width needed is the title in bold plus 100 pixels for the frame's icon and
            // buttons.
            const int precisa = QFontMetrics(negrito).horizontalAdvance(d->windowTitle()) + 100;
            if (d->width() < precisa)
                cortados << QStringLiteral("%1: %2 < %3").arg(d->windowTitle()).arg(d->width()).arg(precisa);
            SalvarArtefato(*d, artefato);
            return int(QDialog::Rejected);
        };
    };
    // Answers are queued in the order the modals open: the percentage dialog first, then the
    // InputQuery box.
    modal.answer(medir(QStringLiteral("formInjecaoPercentualDlg_titulo")));
    modal.answer(medir(QStringLiteral("InputBox_nome_do_mapa")));
    int percentual = 0;
    ExecutePercentDialog(true, percentual);
    QString nome = QStringLiteral("Mapa 1");
    InputQuery(QStringLiteral("Nome do mapa"), QStringLiteral("Informe o nome do mapa:"), nome);
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(modal.shown()[0].title, QStringLiteral("Adicionar percentual"));
    // Any dialog narrower than its title needs is listed, so an empty list means every title fits.
    EXPECT_EQ(cortados, QStringList());
}

} // namespace
