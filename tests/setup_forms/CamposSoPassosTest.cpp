// The number fields of the set-up pages that change by their steps only: a typed key or a
// paste changes nothing, the status bar says once that the field steps with the arrows, and
// the field's menu offers nothing that would put text in or take it out; the page is not
// marked changed.
#include "FormularioTeste.h"
#include "IServicosJanela.h"
#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uFormConfiguracao.h"

#include "EuComboEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <memory>

namespace {

class StatusGravado : public IServicosJanela {
public:
    QStringList status;
    void StatusBar(const QString &t) override { status << t; }
    void StatusTxt(const QString &t) override { status << t; }
    void TextoPainel(int, const QString &) override {}
    void GravarLog(const QString &) override {}
    void MostrarEsconder() override {}
    bool ExisteAlteracao() override { return false; }
    void AcoplarFormulario(QWidget *, QWidget *) override {}
};

class CamposSoPassos : public PaginaDoRegistroTeste {
protected:
    void SetUp() override
    {
        PaginaDoRegistroTeste::SetUp();
        RegistrarServicosJanela(&servicos);
    }
    void TearDown() override
    {
        PaginaDoRegistroTeste::TearDown();
        RegistrarServicosJanela(nullptr);
    }
    StatusGravado servicos;
};

TEST_F(CamposSoPassos, ATypedKeyIsToldOnceAndTheMenuOffersNothingThatChangesTheText)
{
    const QString aviso = QStringLiteral("Este campo muda só com as setas para cima e para baixo.");
    QStringList campos;
    for (const QString &classe : ClassesDasPaginas()) {
        // A cut time the gear-shift page shows as its 4 ms end: a pull of the page would
        // write 400 over it.
        TFormConfiguracao *f = Abrir(classe, [](TZembrax &m) { m.AjustesAdicionais.ShiftGear.TempoCorteMS = 500; });
        ASSERT_NE(f, nullptr) << classe.toStdString();
        for (const TCampoForm &c : f->Definicao().Campos) {
            TEuComboEdit *e = f->Edit(QLatin1String(c.Nome));
            if (!e || c.Filtro != TFiltro::Bloqueado || c.Tipo == TTipoValor::Texto || c.SoLeitura || !e->isVisible() ||
                !e->isEnabled())
                continue;
            SCOPED_TRACE((classe + u'.' + QLatin1String(c.Nome)).toStdString());
            campos << classe + u'.' + QLatin1String(c.Nome);
            const QByteArray antes = Codificado();
            const QString texto = e->text();
            ModalScript modal; // a box fails the case
            e->setFocus();
            servicos.status.clear();
            QTest::keyClicks(e, QStringLiteral("12"));
            QApplication::clipboard()->setText(QStringLiteral("34"));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(e->text(), texto);
            EXPECT_EQ(servicos.status, QStringList{aviso}) << "told once";

            const std::unique_ptr<QMenu> menu(e->MenuDeContexto());
            QStringList acoes;
            for (const QAction *a : menu->actions())
                if (!a->isSeparator()) acoes << a->text().section(u'\t', 0, 0).remove(u'&');
            EXPECT_EQ(acoes, (QStringList{QStringLiteral("Copy"), QStringLiteral("Select All")}));
            // A refused key is no change: the page is not asked about, so not pulled.
            EXPECT_FALSE(f->TemAlteracao());
            if (f->TemAlteracao()) f->Salvar(); // the main window's pull of a changed page
            EXPECT_EQ(Mudancas(antes, Codificado()), (std::map<int, int>{}));
        }
    }
    EXPECT_GE(campos.size(), 90) << campos.join(u' ').toStdString();
    EXPECT_TRUE(campos.contains(QStringLiteral("TformPartidaDoMotor.edtRotacaoMaximaNaPartida")));
}

// Entered again, the field tells again; in each language.
TEST_F(CamposSoPassos, EnteredAgainTheFieldTellsAgainInTheTunersLanguage)
{
    TFormConfiguracao *f = Abrir(QStringLiteral("TFormPartidaNaTela"));
    ASSERT_NE(f, nullptr);
    TEuComboEdit *e = f->Edit(QStringLiteral("edtRPMDesliga"));
    const QStringList avisos = {QStringLiteral("Este campo muda só com as setas para cima e para baixo."),
                                QStringLiteral("This field changes with the up and down arrow keys only."),
                                QStringLiteral("Ce champ ne change qu'avec les flèches haut et bas."),
                                QStringLiteral("Este campo solo cambia con las flechas arriba y abajo.")};
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        ConfigLocal().SetIdioma(TIdioma(idioma));
        servicos.status.clear();
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("99"));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(servicos.status, QStringList{avisos[idioma]});
    }
    ConfigLocal().SetIdioma(tBR);
}

} // namespace
