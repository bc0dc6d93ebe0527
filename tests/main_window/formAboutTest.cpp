/*
 * Checks the about box that TAboutBox::Mostrar shows. In each test a scripted answer acts on the
 * live dialog: it reads the name and version labels and clicks OK, or it checks that no text is
 * cut or overlapped, saves an artefact and rejects the box. After Mostrar returns, the test checks
 * what modal.last() recorded: the title, the text and the result.
 */
#include "Artefatos.h"
#include "ModalHelper.h"
#include "formAbout.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(AboutBox, MostraVersoesEFechaComOk)
{
    ModalScript modal;
    QString nome, versao;
    modal.answer([&](QDialog *d) {
        nome = d->findChild<QLabel *>(QStringLiteral("ProductName"))->text();
        versao = d->findChild<QLabel *>(QStringLiteral("lbVersaoECU"))->text();
        d->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        return d->result();
    });
    // The checks below rely on Mostrar returning only after the scripted answer has closed the
    // box, so nome and versao are already filled.
    TAboutBox::Mostrar();
    // The name, then the version once.
    EXPECT_EQ(nome, QStringLiteral("Zembrax ECU Engine Manager"));
    EXPECT_EQ(versao, QStringLiteral("1.0.0.110"));
    const ShownDialog &d = modal.last();
    EXPECT_EQ(d.title, QStringLiteral("Informações"));
    for (const char *t : {"Software compatível com as injeções", "Firmware compatível", "J9 - 7.44.0",
                          "X9 - 8.52.0", "Zembrax J9 - Zembrax X9"})
        EXPECT_TRUE(d.text.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(d.result, QDialog::Accepted);
}

TEST(AboutBox, EveryTextIsShownWhole)
{
    ModalScript modal;
    modal.answer([](QDialog *d) {
        EXPECT_EQ(TextosCortados(d), QStringList());
        EXPECT_EQ(TextosSobrepostos(d), QStringList());
        // The name stands on one line.
        const auto *nome = d->findChild<QLabel *>(QStringLiteral("ProductName"));
        // A height under two line spacings means the name did not wrap. For example, with a 16 px
        // line spacing the label must be shorter than 32 px.
        EXPECT_LT(nome->height(), 2 * nome->fontMetrics().lineSpacing()) << nome->text().toStdString();
        SalvarArtefato(*d, QStringLiteral("AboutBox"));
        d->reject();
        return d->result();
    });
    TAboutBox::Mostrar();
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("© Zembrax. Todos os direitos reservados.")));
}
