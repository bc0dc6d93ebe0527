// The map-password prompt: the right text, the counted wrong entries, the sixth
// wrong entry, the frame's close button and the four-character limit.

#include "JanelaMapaTeste.h"

#include "EuPassEdit.h"
#include "uFormSenha.h"

TEST(FormSenha, SenhaCertaNaPrimeiraVezAceitaSemCaixas)
{
    ModalScript modal;
    // Only the prompt itself is recorded: a right first entry opens no other box.
    modal.answer(DigitarSenhas({QStringLiteral("Ab1#")}));
    EXPECT_TRUE(SolicitarSenha(QStringLiteral("Ab1#")));
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(modal.last().title, QStringLiteral("Senha"));
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("                      Informar senha")));
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Informe a senha")));
}

TEST(FormSenha, CincoErrosSaoContadosEASextaRecusa)
{
    ModalScript modal;
    // Letter case counts: "ab1#" is wrong.
    modal.answer(DigitarSenhas({"ab1#", "1", "2", "3", "4", "Ab1#"}));
    // Each of the five wrong entries opens an "Atenção" box numbered by attempt, closed by these
    // queued Ok clicks, and the right sixth entry is still accepted.
    for (int i = 0; i < 5; ++i) modal.click(QStringLiteral("Ok"));
    EXPECT_TRUE(SolicitarSenha(QStringLiteral("Ab1#")));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(modal.shown()[i].title, QStringLiteral("Atenção"));
        EXPECT_EQ(modal.shown()[i].text, QStringLiteral("Senha informada errada!\n%1ª tentativa!").arg(i + 1));
    }

    ModalScript recusa;
    // Six wrong entries: boxes 0 to 4 count the first five, box 5 is the support message in place
    // of a sixth count, and the prompt, recorded last at index 6, ends rejected.
    recusa.answer(DigitarSenhas(QStringList(6, QStringLiteral("0000"))));
    for (int i = 0; i < 6; ++i) recusa.click(QStringLiteral("Ok"));
    EXPECT_FALSE(SolicitarSenha(QStringLiteral("Ab1#")));
    ASSERT_EQ(recusa.shown().size(), 7);
    EXPECT_TRUE(recusa.shown()[5].text.startsWith(
        QStringLiteral("Você tentou a senha 5 vezes!\nEntre em contato com o suporte técnico\n")));
    EXPECT_TRUE(recusa.shown()[5].text.contains(QStringLiteral(" ou ")));
    EXPECT_EQ(recusa.shown()[6].result, QDialog::Rejected);
}

TEST(FormSenha, FecharPelaMolduraContaComoTentativaEEscapeNaoFecha)
{
    ModalScript modal;
    // Closing through the frame with "12" counts as a wrong attempt, answered by the Ok queued
    // below, and keeps the prompt open, as does Escape. Closing with "1234" then accepts.
    modal.answer([](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("edtSenha"))->setText(QStringLiteral("12"));
        d->close();
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        d->findChild<QLineEdit *>(QStringLiteral("edtSenha"))->setText(QStringLiteral("1234"));
        d->close();
        return d->result();
    });
    modal.click(QStringLiteral("Ok"));
    EXPECT_TRUE(SolicitarSenha(QStringLiteral("1234")));
    EXPECT_EQ(modal.shown()[0].text, QStringLiteral("Senha informada errada!\n1ª tentativa!"));
}

TEST(FormSenha, AceitaNoMaximoQuatroCaracteres)
{
    // Typing six characters leaves only the first four, and the entry is masked.
    TformSenha f;
    f.show();
    QTest::keyClicks(f.edtSenha, QStringLiteral("123456"));
    EXPECT_EQ(f.edtSenha->text(), QStringLiteral("1234"));
    EXPECT_EQ(f.edtSenha->echoMode(), QLineEdit::Password);
    f.hide();
}

TEST(FormSenha, RespostaDoDialogoSemASenhaNaoAceita)
{
    // Only the form's own check accepts: a box closed with OK from outside does not.
    ModalScript modal;
    modal.result(QDialog::Accepted).click(QStringLiteral("Ok"));
    EXPECT_FALSE(SolicitarSenha(QStringLiteral("1234")));
}
