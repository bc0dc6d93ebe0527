// No number field drops a typed key in silence. On every page of the left menu and the
// base-map generator, each number field a tuner can enter is typed
// a letter, a blank, a symbol, both signs, both separators and an accented letter over its
// selected text: the key is taken (the text changes, or the field holds the tuner's typing)
// or the status bar says why the field refused it ("O campo aceita só números.", that it
// steps with the arrows, ...). The filters themselves are checked character by character in
// tests/eu_components/TeclasDoCampoTest.cpp, F2's fields in uFormConfigEscalaPressaoTest.cpp.

#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "StatusDaJanela.h"

namespace {

class TeclaRecusada : public TJanelaDeLeitura {
protected:
    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        janela->MostrarMenu();
        gravador = std::make_unique<StatusDaJanela>(*janela);
        RegistrarServicosJanela(gravador.get());
    }
    void TearDown() override
    {
        if (janela) RegistrarServicosJanela(janela.get());
        TJanelaDeLeitura::TearDown();
    }

    // Each number field of the page a tuner enters, each key typed over its selected text.
    void Verificar(QWidget *pagina, const QString &nomePagina)
    {

        ModalScript modal;
        modal.otherwise([](QDialog *d) {
            ADD_FAILURE() << "a box: " << DescribeDialog(d).text.toStdString();
            return int(QDialog::Rejected);
        });
        for (TEuEdit *e : pagina->findChildren<TEuEdit *>()) {
            const TEuDataType t = e->DataType();
            if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || !(e->focusPolicy() & Qt::TabFocus) ||
                (t != dtInteger && t != dtFloat && t != dtCurrency))
                continue;
            const QString nome = nomePagina + u'.' + e->objectName();
            // The 3-D map's 96 cells are one field 96 times: its first row stands for them.
            if (e->objectName().startsWith(QLatin1String("edtRPM_")) && e->objectName().mid(7).toInt() >= 8 &&
                nomePagina == QLatin1String("lbIJ_Mapa3DAuxiliar"))
                continue;
            campos << nome;
            e->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(e->window()));
            for (const QChar c : QStringLiteral("ex %-+,.é")) {
                SCOPED_TRACE((nome + QStringLiteral(" \"") + c + u'"').toStdString());
                // Entered anew, as the program wrote it.
                e->clearFocus();
                e->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(e->hasFocus());
                const QString antes = e->text();
                // The bar cleared, as its timer clears it: a notice still shown is not told again.
                QMetaObject::invokeMethod(janela->TimerStatus, "timeout");
                gravador->status.clear();
                if (c.unicode() < 128) {
                    QTest::keyClick(e, char(c.unicode()));
                } else {
                    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(e, &tecla);
                }
                QApplication::processEvents();
                if (e->Digitado()) {
                    e->Descartar();
                    continue;
                }
                if (e->text() != antes) continue; // a step
                EXPECT_FALSE(gravador->status.isEmpty()) << "dropped in silence";
            }
            e->clearFocus();
        }
    }

    std::unique_ptr<StatusDaJanela> gravador;
    QStringList campos;
};

TEST_F(TeclaRecusada, NoNumberFieldDropsATypedKeyInSilence)
{
    PercorrerMenu(*janela, [this](QWidget *pagina, const QString &nome) { Verificar(pagina, nome); });
    {
        ModalScript modal;
        modal.otherwise([](QDialog *) { return int(QDialog::Rejected); });
        janela->btnNovo->click();
        QApplication::processEvents();
    }
    QWidget *gerador = janela->JvMestre->currentWidget();
    ASSERT_NE(gerador, janela->jvPagePrincipal);
    Verificar(gerador, QStringLiteral("gerador"));
    for (const char *campo : {"lbIJ_AjusteRapido.edtAjusteRapidoBancada_A", "lbIJ_Mapa3DAuxiliar.edtRPM_5",
                              "gerador.edtRotacaoMaxima"})
        EXPECT_TRUE(campos.contains(QLatin1String(campo))) << campo << " in " << campos.join(u' ').toStdString();
    EXPECT_GE(campos.size(), 130) << campos.join(u' ').toStdString();
}

} // namespace
