// Every Yes/No/Cancel question answers Yes to Enter, the answer that keeps the work:
// the boxes themselves and each place that asks one, seen by what Yes does there.

#include "MapaNaoSePerde.h"

#include "ColorText.h"
#include "uConf.h"
#include "uConstantes.h"
#include "uFormPerCores.h"
#include "uFormTabelaDeCores.h"

#include <QPushButton>

// Each case queues Enter for the question and returns true only when what Yes does there was done.
TEST_F(MapaNaoSePerde, EnterNumaPerguntaComCancelarRespondeSim)
{
    const struct {
        const char *nome;
        // Asks the question with Enter queued; true when what Yes does was done.
        std::function<bool(ModalScript &)> perguntar;
    } casos[] = {
        {"caixa padrão Sim/Não/Cancelar",
         [](ModalScript &modal) {
             modal.key(Qt::Key_Return);
             // With No and Cancel on the box as well, mrYes proves Enter picks Yes.
             return MessageDlg(QStringLiteral("Salvar?"), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel) == mrYes;
         }},
        {"caixa de confirmação com Cancelar",
         [](ModalScript &modal) {
             modal.key(Qt::Key_Return);
             return ConfirmarOuCancelar(QStringLiteral("Salvar?")) == mrYes;
         }},
        {"mapa alterado ao fechar o mapa",
         [this](ModalScript &modal) {
             TformPrincipal &w = mostrarComECU(false);
             abrirEMudar(w, Mudanca::Configuracao, modal);
             const QByteArray antes = bytesDoArquivo(base1);
             // The queued answers go to the boxes in the order they appear: "&Sim" answers the
             // first, Enter the second.
             modal.click("&Sim").key(Qt::Key_Return);
             w.btnFecharMapa->click();
             // Yes here saves: the map is closed and base1 changed on disk to hold the change.
             return MapaAtual() == nullptr && bytesDoArquivo(base1) != antes && arquivoTemAMudanca(Mudanca::Configuracao);
         }},
        {"página do editor alterada ao fechá-la",
         [this](ModalScript &modal) {
             TformPrincipal &w = mostrarComECU(false);
             TZembrax &mapa = abrirEMudar(w, Mudanca::CelulaNaPagina, modal);
             modal.key(Qt::Key_Return);
             // True only when the page closed; Yes must have written the cell into the map.
             const bool fechou = MenuLateral(w)->FecharPagina(MenuLateral(w)->PaginaDoSlot(kSlotPagina));
             return fechou && temAMudanca(mapa, Mudanca::CelulaNaPagina);
         }},
        {"páginas do editor alteradas ao salvar o mapa",
         [this](ModalScript &modal) {
             TformPrincipal &w = mostrarComECU(false);
             abrirEMudar(w, Mudanca::CelulaNaPagina, modal);
             modal.click("&Sim").key(Qt::Key_Return);
             w.btnSalvar->click();
             return arquivoTemAMudanca(Mudanca::CelulaNaPagina);
         }},
        {"preferências alteradas ao sair",
         [](ModalScript &modal) {
             TfrmPerCores f;
             f.show();
             modal.answer([](QDialog *d) {
                 // Picks the fourth colour of the colour table, then closes it.
                 QTest::mouseClick(qobject_cast<TformTabelaDeCores *>(d)->Shapes[3], Qt::LeftButton);
                 d->close();
                 return d->result();
             });
             f.Ponto->click();
             const QColor escolhida = f.Ponto->Cor();
             modal.key(Qt::Key_Return);
             f.btnSair->click();
             // Yes on leaving saves: the dialog closed accepted, with corPonto in the config equal
             // to the colour chosen.
             return !f.isVisible() && f.result() == QDialog::Accepted &&
                    TIniFile(sArquivoConfig).ReadString(sSecaoCoresLogger, QStringLiteral("corPonto"), QString()) ==
                        ColorToString(escolhida);
         }},
    };
    const QByteArray original = bytesDoArquivo(base1);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // base1 gets its original bytes back before each case, since cases that save change it.
        regravar(base1, original);
        ModalScript modal;
        EXPECT_TRUE(c.perguntar(modal));
        // The question was the last box, and Enter ended it as Yes.
        ASSERT_FALSE(modal.shown().isEmpty());
        // The window and the map go, so the next case starts with neither.
        janela.reset();
        DefinirMapaAtual(nullptr);
    }
}
