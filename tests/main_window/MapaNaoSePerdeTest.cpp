// No edit of the open map is lost when a map replaces it, when it is closed or when the
// program ends: every such path asks once (save to its file, let go, cancel), and a
// cancel or a save that did not happen keeps the map, its edits and the window.

#include "MapaNaoSePerde.h"

namespace {

enum class Caminho { AbrirDoPC, LinhaDeComando, BaixarDaECU, FecharMapa, Sair };

const char *nome(Caminho c)
{
    switch (c) {
    case Caminho::AbrirDoPC: return "Abrir do PC";
    case Caminho::LinhaDeComando: return "linha de comando";
    case Caminho::BaixarDaECU: return "Baixar da ECU";
    case Caminho::FecharMapa: return "Fechar mapa atual";
    case Caminho::Sair: return "sair";
    }
    return "";
}

TEST_F(MapaNaoSePerde, CadaCaminhoPerguntaUmaVezESoSubstituiOuFechaComSimOuNao)
{
    const Caminho caminhos[] = {Caminho::AbrirDoPC, Caminho::LinhaDeComando, Caminho::BaixarDaECU, Caminho::FecharMapa,
                                Caminho::Sair};
    const Resposta respostas[] = {Resposta::Sim, Resposta::Nao, Resposta::Cancelar, Resposta::Escape};
    const Mudanca mudancas[] = {Mudanca::CelulaNaPagina, Mudanca::Configuracao, Mudanca::NomeDoMapa};
    const QByteArray original = bytesDoArquivo(base1);
    for (const Caminho c : caminhos) {
        for (const Resposta r : respostas) {
            for (const Mudanca m : mudancas) {
                SCOPED_TRACE(QStringLiteral("%1 / %2 / %3")
                                 .arg(QString::fromUtf8(nome(c)), QString::fromUtf8(nome(r)), QString::fromUtf8(nome(m)))
                                 .toStdString());
                ASSERT_TRUE(QFile::remove(base1));
                {
                    QFile f(base1);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write(original);
                }
                TformPrincipal &w = mostrarComECU(c == Caminho::BaixarDaECU);
                ModalScript modal;
                TZembrax &mapa = abrirEMudar(w, m, modal);
                const int antes = int(modal.shown().size());
                const int quadrosAntes = int(ecu.frames().size());

                switch (c) {
                case Caminho::AbrirDoPC:
                    modal.click("&Sim").answer(escolher(base2));
                    responder(modal, r);
                    w.btnAbrir->click();
                    break;
                case Caminho::LinhaDeComando:
                    responder(modal, r);
                    w.Ganchos.AbrirMapa(base2);
                    break;
                case Caminho::BaixarDaECU:
                    responder(modal, r);
                    w.btnECU_Baixar->click();
                    break;
                case Caminho::FecharMapa:
                    modal.click("&Sim");
                    responder(modal, r);
                    w.btnFecharMapa->click();
                    break;
                case Caminho::Sair:
                    responder(modal, r);
                    w.close();
                    break;
                }

                const bool largou = r == Resposta::Sim || r == Resposta::Nao;
                QStringList perguntas;
                for (const ShownDialog &d : modal.shown().mid(antes))
                    if (d.text.contains("Deseja salvar")) perguntas << d.text;
                EXPECT_EQ(perguntas, QStringList{"Deseja salvar as alterações do mapa no PC?\r\nbase1.mzmbx"});
                // The file holds the edit only when the user said so.
                EXPECT_EQ(bytesDoArquivo(base1) != original, r == Resposta::Sim);
                // Kept: the same map with its edit, the window and the page open, nothing asked of the ECU.
                if (!largou) {
                    EXPECT_EQ(MapaAtual(), &mapa);
                    if (MapaAtual()) {
                        EXPECT_TRUE(temAMudanca(*MapaAtual(), m));
                    }
                    if (m == Mudanca::CelulaNaPagina) {
                        EXPECT_NE(MenuLateral(w)->PaginaDoSlot(kSlotPagina), nullptr);
                    }
                    EXPECT_EQ(int(ecu.frames().size()), quadrosAntes);
                } else if (c == Caminho::FecharMapa || c == Caminho::Sair) {
                    EXPECT_EQ(MapaAtual(), nullptr);
                } else {
                    ASSERT_NE(MapaAtual(), nullptr);
                    EXPECT_FALSE(temAMudanca(*MapaAtual(), m));
                }
                EXPECT_EQ(w.isVisible(), !(c == Caminho::Sair && largou));
                janela.reset();
                DefinirMapaAtual(nullptr);
                ecu.unplug();
                if (r == Resposta::Sim) {
                    EXPECT_TRUE(arquivoTemAMudanca(m));
                }
            }
        }
    }
}

// Only viewed, or read from the ECU and not edited: nothing is asked.
TEST_F(MapaNaoSePerde, MapaSoVistoNaoEhPerguntado)
{
    TformPrincipal &w = mostrarComECU(true);
    ModalScript modal;
    modal.answer(escolher(base1));
    w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
    ASSERT_NE(MapaAtual(), nullptr);
    w.btnECU_Baixar->click();
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->NomeArquivo, QString());
    modal.click("&Sim").answer(escolher(base2));
    w.btnAbrir->click();
    EXPECT_EQ(MapaAtual()->NomeArquivo, base2);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(modal.shown().size(), 3);
}

// A map never saved (as the generator leaves it) with one ignition edit: "Sim" at the
// exit and Escape in the save dialog keep the program open with the map.
TEST_F(MapaNaoSePerde, SairComMapaNuncaSalvoEDialogoCanceladoMantemAJanelaEOMapa)
{
    TformPrincipal &w = mostrarComECU(false);
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    w.MapaSalvo = false;
    TZembrax *mapa = MapaAtual();
    mapa->Ignicao.IgnicaoXRPM[kCelula] = kValorEditado;

    ModalScript modal;
    modal.click("&Sim").key(Qt::Key_Escape);
    EXPECT_FALSE(w.close());

    EXPECT_EQ(modal.shown().first().text, "Deseja salvar as alterações do mapa no PC?\r\n");
    EXPECT_EQ(modal.last().className, "QFileDialog");
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(mapa->Ignicao.IgnicaoXRPM[kCelula], kValorEditado);
    EXPECT_TRUE(TraceAberto());
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList({"base1.mzmbx", "base2.mzmbx"}));

    // The same when the save is refused: the file that exists is not overwritten.
    modal.click("&Sim").answer(escolher(base2)).click("&Não");
    const QByteArray antes = bytesDoArquivo(base2);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(modal.last().text.contains("Deseja sobrepor?"));
    EXPECT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(bytesDoArquivo(base2), antes);
}

} // namespace
