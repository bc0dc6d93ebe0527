// A notice stays on the status bar its full time, and a refused key is told whenever the bar
// no longer shows why, as the window's timers run. A notice that came within 3 s of another
// was cleared when the first one's time was up, and a field told a refusal once per visit: in
// "Pulso adicional p/ a rápida" a key refused again after the bar had cleared said nothing.

#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "StatusDaJanela.h"

#include <QElapsedTimer>

namespace {

class VidaDoAviso : public TJanelaComMapaPadrao {};

TEST_F(VidaDoAviso, ANoticeStaysItsFullTimeAndARefusedKeyIsToldAgainOnceTheBarIsClear)
{
    StatusDaJanela gravador(*janela);
    RegistrarServicosJanela(&gravador);
    MenuLateral(*janela)->Clicar(QStringLiteral("lbIJ_InjecaoRapida"));
    QApplication::processEvents();
    auto *pulso = janela->JvMestre->currentWidget()->findChild<TEuEdit *>(QStringLiteral("edtPulsoAdicionalRPM"));
    ASSERT_NE(pulso, nullptr);
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    pulso->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(pulso->hasFocus());
    const QString soNumeros = Traduzir(txtSoNumeros), semSinal = Traduzir(txtCampoSemSinal);
    const int tempo = janela->TimerStatus->interval();

    // How long the notice on the bar stays, from now until the bar is clear.
    const auto tempoNaBarra = [&] {
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return janela->Painel(1).isEmpty(); }, 3 * tempo));
        return t.elapsed();
    };
    struct TAntes {
        const char *nome;
        std::function<void()> avisar;
    };
    const TAntes antes[] = {
        {"another refusal of the field", [&] { QTest::keyClick(pulso, 'b'); }},
        {"a message of the window", [&] { janela->StatusBar(QStringLiteral("Mapa salvo")); }},
    };
    for (const TAntes &a : antes) {
        SCOPED_TRACE(a.nome);
        a.avisar();
        EXPECT_FALSE(janela->Painel(1).isEmpty());
        QTest::qWait(tempo / 3);
        gravador.status.clear();
        QTest::keyClick(pulso, '-');
        QTest::keyClick(pulso, '-');
        EXPECT_EQ(janela->Painel(1).toStdString(), semSinal.toStdString());
        EXPECT_EQ(gravador.status.join(u'|').toStdString(), semSinal.toStdString()) << "told once while the bar shows it";
        // Never cut short by the time of what came before; the timer may fire a little early.
        EXPECT_GE(tempoNaBarra(), tempo * 95 / 100);
    }
    // The same refusal in the same field, the bar clear: told again.
    gravador.status.clear();
    QTest::keyClick(pulso, '-');
    EXPECT_EQ(janela->Painel(1).toStdString(), semSinal.toStdString());
    EXPECT_EQ(gravador.status.join(u'|').toStdString(), semSinal.toStdString());
    QTest::keyClick(pulso, 'c');
    EXPECT_EQ(janela->Painel(1).toStdString(), soNumeros.toStdString());
    EXPECT_EQ(pulso->text().toStdString(), pulso->TextoDoPrograma().toStdString());
    RegistrarServicosJanela(janela.get());
}

} // namespace
