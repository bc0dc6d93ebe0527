// The language changed as a user changes it, with a page open: a flag in the
// preferences window. The open page, the left menu, the map buttons, the connection
// status and Qt's own file dialogs all speak the new language at once.

#include "../ecu_image/MontarMapa.h"

#include "EuComboEdit.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "uConfigLocal.h"
#include "uFormPerCores.h"
#include "uMenuLateral.h"
#include "uModulos.h"
#include "uRegistroFormularios.h"
#include "uformPrincipal.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class TrocaDeIdioma : public ::testing::Test {
protected:
    SimulatedEcu ecu;
    std::unique_ptr<TformPrincipal> janela;

    void SetUp() override
    {
        ecu.unplug();
        ecu.install();
        ConfigLocal().SetIdioma(tBR);
        LimparRegistroFormularios();
        RegistrarModulos();
        janela = std::make_unique<TformPrincipal>(&ecu);
        janela->show();
        janela->TimerAbout->stop();
        janela->TimerAtualizacao->stop();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        janela->MostrarMenu();
    }

    void TearDown() override
    {
        // Back to Portuguese for the next test, Qt's translation included.
        ConfigLocal().SetIdioma(tBR);
        janela->CarregarTraducao();
        janela.reset();
        DefinirMapaAtual(nullptr);
        LimparRegistroFormularios();
    }

    // The preferences window opened from the datalogger tab; a flag clicked there.
    void escolherNaPreferencias(TRotuloAcionavel *TfrmPerCores::*bandeira)
    {
        ModalScript modal;
        modal.answer([bandeira](QDialog *d) {
            auto *f = qobject_cast<TfrmPerCores *>(d);
            if (!f) return int(QDialog::Rejected);
            QTest::mouseClick(f->*bandeira, Qt::LeftButton);
            f->btnSair->click();
            return f->result();
        });
        modal.click(QStringLiteral("Ok")); // "changed successfully", in the new language
        janela->btnConfigurarCoresLogger->click();
        EXPECT_EQ(modal.shown().size(), 2);
        QApplication::processEvents(); // the window's next turn of its event loop
    }

    QString textoDe(const char *nome) const
    {
        if (auto *b = janela->findChild<QToolButton *>(QLatin1String(nome))) return b->text();
        if (auto *l = janela->findChild<QLabel *>(QLatin1String(nome))) return l->text();
        return QStringLiteral("(no %1)").arg(QLatin1String(nome));
    }
};

QString RotuloDoDialogoDeArquivo()
{
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog);
    return d.labelText(QFileDialog::FileName);
}

TEST_F(TrocaDeIdioma, AFlagInThePreferencesTranslatesTheOpenPageTheWindowAndQtsDialogs)
{
    MenuLateral(*janela)->Clicar(QStringLiteral("lbAA_PartidaMotor"));
    QWidget *pagina = janela->JvMestre->currentWidget();
    auto *frio = pagina->findChild<TEuComboEdit *>(QStringLiteral("edtAdicionalPartidaFrio"));
    ASSERT_NE(frio, nullptr);
    ASSERT_EQ(frio->LabelCaption(), QStringLiteral("Adicional de partida á frio"));
    ASSERT_EQ(janela->Painel(0), QStringLiteral("ECU DESCONECTADA"));
    const QString rotuloPortugues = RotuloDoDialogoDeArquivo();

    escolherNaPreferencias(&TfrmPerCores::ImgFR);

    EXPECT_EQ(ConfigLocal().Idioma(), tFR);
    EXPECT_EQ(janela->JvMestre->currentWidget(), pagina) << "the page stays open";
    EXPECT_EQ(frio->LabelCaption(), QStringLiteral("Additional cold start enrichment"));
    EXPECT_EQ(textoDe("lbIJ_AjusteRapido"), QStringLiteral("Réglage rapide"));
    EXPECT_EQ(textoDe("btnNomeMapa"), QStringLiteral("Nom de la carto."));
    EXPECT_EQ(textoDe("btnDesfazerAlteracoes"), QStringLiteral("Annuler les\nmodifications"));
    EXPECT_EQ(textoDe("btnInformacoes"), QStringLiteral("Informations"));
    EXPECT_EQ(janela->Painel(0), QStringLiteral("ECU DÉCONNECTÉE"));
    const QString rotuloFrances = RotuloDoDialogoDeArquivo();
    EXPECT_NE(rotuloFrances, rotuloPortugues);
    EXPECT_EQ(rotuloFrances, QStringLiteral("&Nom de fichier :"));

    escolherNaPreferencias(&TfrmPerCores::ImgEN);
    EXPECT_EQ(textoDe("lbIJ_AjusteRapido"), QStringLiteral("Quick adjustment"));
    EXPECT_EQ(janela->Painel(0), QStringLiteral("ECU UNPLUGGED"));
}

} // namespace
