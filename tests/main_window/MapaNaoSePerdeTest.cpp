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
    for (const Chegada chegada : {Chegada::Dialogo, Chegada::LinhaDeComando})
    for (const Caminho c : caminhos) {
        // From the command line: one act of each kind (replaced by a file, by the ECU's
        // map, the exit) is enough to see which file "Sim" writes.
        if (chegada == Chegada::LinhaDeComando && (c == Caminho::LinhaDeComando || c == Caminho::FecharMapa)) continue;
        for (const Resposta r : respostas) {
            for (const Mudanca m : mudancas) {
                SCOPED_TRACE(QStringLiteral("%1 / %2 / %3 / %4")
                                 .arg(QString::fromUtf8(nome(chegada)), QString::fromUtf8(nome(c)),
                                      QString::fromUtf8(nome(r)), QString::fromUtf8(nome(m)))
                                 .toStdString());
                regravar(base1, original);
                TformPrincipal &w = mostrarComECU(c == Caminho::BaixarDaECU,
                                                  chegada == Chegada::LinhaDeComando ? QStringList{base1} : QStringList{});
                ModalScript modal;
                TZembrax &mapa = abrirEMudar(w, m, modal, chegada);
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
                EXPECT_EQ(perguntasDeSalvar(modal, antes), QStringList{"Deseja salvar as alterações do mapa no PC?\r\nbase1.mzmbx"});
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

// Readable in a failure's message.
std::string texto(const QStringList &l) { return l.join(u' ').toStdString(); }
std::string texto(const QByteArray &b) { return b.toHex(' ').toStdString(); }

// The names a map carries outside its image: the active slot, the five slots' names and
// the name of a map in none of them.
QStringList nomesDoMapa(const TZembrax &m)
{
    const TControleMapa &c = m.ControleMapa;
    return {QString::number(c.MapaAtivo), c.NomeMapa1, c.NomeMapa2, c.NomeMapa3, c.NomeMapa4, c.NomeMapa5,
            c.NomeMapaSemSlot};
}

// "Desfazer alterações" after each way a map arrives and each kind of change: the whole
// map comes back as it arrived (the image, the complementary map's block, the names),
// success is told, its file is still its file and untouched, and no save question
// follows: the map counts as its file (or the ECU) holds it.
TEST_F(MapaNaoSePerde, DesfazerTrazOMapaInteiroComoChegou)
{
    enum class Como { Gerado, Aberto, LinhaDeComando, Baixado, Salvo, Desfeito };
    const struct {
        Como como;
        const char *nome;
    } chegadas[] = {{Como::Gerado, "gerado"},
                    {Como::Aberto, "aberto pelo diálogo"},
                    {Como::LinhaDeComando, "linha de comando"},
                    {Como::Baixado, "baixado da ECU"},
                    {Como::Salvo, "aberto, mudado e salvo"},
                    {Como::Desfeito, "aberto, mudado e desfeito"}};
    const Mudanca mudancas[] = {Mudanca::CelulaNaPagina, Mudanca::Configuracao, Mudanca::NomeDoMapa,
                                Mudanca::Complementar3D};
    const QByteArray original = bytesDoArquivo(base1);
    for (const auto &chegada : chegadas) {
        for (const Mudanca m : mudancas) {
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QString::fromUtf8(chegada.nome), QString::fromUtf8(nome(m))).toStdString());
            regravar(base1, original);
            TformPrincipal &w = mostrarComECU(chegada.como == Como::Baixado,
                                              chegada.como == Como::LinhaDeComando ? QStringList{base1} : QStringList{});
            ModalScript modal;
            switch (chegada.como) {
            case Como::Gerado:
                // As the generator's page hands a new map over: no file, its undo copy its encoding.
                DefinirMapaAtual(MontarMapa(ImagemPadrao()));
                w.ArquivosMapa->Arquivos().MapaChegou(TOrigemMapa::Gerador, QString());
                break;
            case Como::Aberto:
            case Como::Salvo:
            case Como::Desfeito:
                modal.click("&Sim").answer(escolher(base1));
                w.btnAbrir->click();
                break;
            case Como::Baixado: w.btnECU_Baixar->click(); break;
            case Como::LinhaDeComando: break;
            }
            ASSERT_NE(MapaAtual(), nullptr);
            if (chegada.como == Como::Salvo) {
                // An ignition cell, a change none of the rows below makes.
                TZembrax &mapa = *MapaAtual();
                mapa.Ignicao.IgnicaoXRPM[kCelula + 1] = Currency(12);
                mapa.Salvar(w.Blocos);
                modal.click("&Sim");
                w.btnSalvar->click();
            } else if (chegada.como == Como::Desfeito) {
                mudar(w, *MapaAtual(), Mudanca::Complementar3D, modal);
                modal.click("&Sim");
                w.btnDesfazerAlteracoes->click();
            }
            ASSERT_NE(MapaAtual(), nullptr);
            const QString arquivo = chegada.como == Como::Gerado || chegada.como == Como::Baixado ? QString() : base1;
            EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
            const QStringList inicio = retrato(*MapaAtual()), nomes = nomesDoMapa(*MapaAtual());
            const QByteArray imagem = ImagemRX(*MapaAtual()), bloco2 = w.Blocos.xMap_04;
            const QByteArray noArquivo = bytesDoArquivo(base1);

            mudar(w, *MapaAtual(), m, modal);
            if (m != Mudanca::CelulaNaPagina) {
                ASSERT_TRUE(temAMudanca(*MapaAtual(), m));
            }
            w.StatusBar(QString());
            const int antes = int(modal.shown().size());
            modal.click("&Sim");
            w.btnDesfazerAlteracoes->click();

            ASSERT_NE(MapaAtual(), nullptr);
            EXPECT_TRUE(modal.last().text.endsWith("Deseja voltar as alterações realizadas no mapa?"));
            EXPECT_FALSE(temAMudanca(*MapaAtual(), m));
            EXPECT_EQ(texto(retrato(*MapaAtual())), texto(inicio));
            EXPECT_EQ(texto(nomesDoMapa(*MapaAtual())), texto(nomes));
            // The image, and the complementary map's block an upload or a save takes from the window.
            EXPECT_EQ(texto(ImagemRX(*MapaAtual())), texto(imagem));
            EXPECT_EQ(texto(w.Blocos.xMap_04), texto(bloco2));
            EXPECT_EQ(w.Painel(1), "Operação realizada com sucesso!");
            EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
            EXPECT_EQ(bytesDoArquivo(base1), noArquivo);
            EXPECT_TRUE(w.ArquivosMapa->Arquivos().MapaComoChegou());
            EXPECT_EQ(perguntasDeSalvar(modal, antes), QStringList());

            // As its file (or the ECU) holds it: the map's question finds nothing to ask.
            if (chegada.como != Como::Gerado) {
                const int perguntas = int(modal.shown().size());
                EXPECT_TRUE(w.ArquivosMapa->Arquivos().PerguntarSalvarAlteracoes());
                EXPECT_EQ(int(modal.shown().size()), perguntas);
            }
            // Changed again, the question at the exit names the map's file, and Sim writes there.
            if (!arquivo.isEmpty() && m == Mudanca::Configuracao) {
                mudar(w, *MapaAtual(), Mudanca::CelulaNaPagina, modal);
                modal.click("&Sim");
                EXPECT_TRUE(w.close());
                EXPECT_EQ(modal.last().text, "Deseja salvar as alterações do mapa no PC?\r\nbase1.mzmbx");
                EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList({"base1.mzmbx", "base2.mzmbx"}));
                janela.reset();
                DefinirMapaAtual(nullptr);
                EXPECT_TRUE(arquivoTemAMudanca(Mudanca::CelulaNaPagina));
            }
            janela.reset();
            DefinirMapaAtual(nullptr);
            ecu.unplug();
        }
    }
}

// The upload and "Trocar mapa" ask the one question, by the one rule: a map as its file
// holds it is not asked about; a changed one is, once for the whole act (the download
// after a change of the active map asks nothing more). Sim writes the map's file, Não
// leaves it; both go on with the map as shown. Cancelar and Escape send nothing and keep
// the map, its change and its page.
TEST_F(MapaNaoSePerde, EnviarETrocarMapaPerguntamUmaVezPelaRegraDoArquivo)
{
    enum class Ato { Enviar, TrocarMapa };
    const QByteArray original = bytesDoArquivo(base1);
    const QByteArray bloco1 = ecu.block(1), bloco2 = ecu.block(2);
    for (const Ato ato : {Ato::Enviar, Ato::TrocarMapa}) {
        for (const bool salvoAntes : {false, true}) {
            for (const Resposta r : {Resposta::Sim, Resposta::Nao, Resposta::Cancelar, Resposta::Escape}) {
                for (const Mudanca m : {Mudanca::CelulaNaPagina, Mudanca::Configuracao, Mudanca::NomeDoMapa}) {
                    SCOPED_TRACE(QStringLiteral("%1%2 / %3 / %4")
                                     .arg(ato == Ato::Enviar ? "Enviar" : "Trocar mapa",
                                          salvoAntes ? " (mapa salvo antes)" : "", QString::fromUtf8(nome(r)),
                                          QString::fromUtf8(nome(m)))
                                     .toStdString());
                    regravar(base1, original);
                    // The ECU as it was: a name or an active map sent before is not there.
                    ecu.setBlock(1, bloco1);
                    ecu.setBlock(2, bloco2);
                    TformPrincipal &w = mostrarComECU(true);
                    ModalScript modal;
                    // The ECU's blocks 1 and 2 are known, then base1 is opened: nothing to ask yet.
                    w.btnECU_Baixar->click();
                    modal.click("&Sim").answer(escolher(base1));
                    w.btnAbrir->click();
                    ASSERT_NE(MapaAtual(), nullptr);
                    TZembrax *mapa = MapaAtual();
                    if (salvoAntes) {
                        // Saved once: a change made after the save is unsaved all the same.
                        mapa->Injecao.MapaPrincipal_A[0] = mapa->Injecao.MapaPrincipal_A[0] + Currency(1);
                        mapa->Salvar(w.Blocos);
                        modal.click("&Sim");
                        w.btnSalvar->click();
                    }
                    const QByteArray noArquivo = bytesDoArquivo(base1);
                    const int ativo = mapa->ControleMapa.MapaAtivo;
                    ASSERT_TRUE(ativo >= 1 && ativo <= 5);

                    // Unchanged: the act asks nothing about saving.
                    const int antes = int(modal.shown().size());
                    const int escritas = ecu.blockWrites(0);
                    if (ato == Ato::Enviar) {
                        w.btnECU_Enviar->click();
                        EXPECT_EQ(ecu.blockWrites(0), escritas + 1);
                    } else {
                        modal.answer([](QDialog *) { return int(QDialog::Rejected); });
                        w.btnTrocarMapa->click();
                    }
                    EXPECT_EQ(perguntasDeSalvar(modal, antes), QStringList());

                    mudar(w, *mapa, m, modal);
                    const int quadros = int(ecu.frames().size());
                    const int perguntasAntes = int(modal.shown().size());
                    responder(modal, r);
                    const bool segue = r == Resposta::Sim || r == Resposta::Nao;
                    if (ato == Ato::Enviar) {
                        w.btnECU_Enviar->click();
                    } else {
                        if (segue) modal.answer(EscolherLinha(ativo == 3 ? 1 : 2)).click("&Sim");
                        w.btnTrocarMapa->click();
                    }

                    EXPECT_EQ(perguntasDeSalvar(modal, perguntasAntes), QStringList{"Deseja salvar as alterações do mapa no PC?\r\nbase1.mzmbx"});
                    EXPECT_EQ(bytesDoArquivo(base1) != noArquivo, r == Resposta::Sim);
                    if (!segue) {
                        EXPECT_EQ(int(ecu.frames().size()), quadros);
                        EXPECT_EQ(MapaAtual(), mapa);
                        if (MapaAtual()) {
                            EXPECT_TRUE(temAMudanca(*MapaAtual(), m));
                        }
                        if (m == Mudanca::CelulaNaPagina) {
                            EXPECT_NE(MenuLateral(w)->PaginaDoSlot(kSlotPagina), nullptr);
                        }
                    } else if (ato == Ato::Enviar) {
                        // What reached the ECU is the map as shown, with its change.
                        EXPECT_EQ(ecu.blockWrites(0), escritas + 2);
                        if (m == Mudanca::NomeDoMapa) {
                            EXPECT_EQ(ecu.block(1).mid(22 + 20 * (ativo - 1), 20), kNomeEditado.rightJustified(20).toLatin1());
                        } else {
                            QByteArray bloco0 = ecu.block(0);
                            bloco0.append('\0');
                            EXPECT_TRUE(temAMudanca(*MontarMapa(bloco0), m));
                        }
                    } else {
                        // The active map changed, then the new one came from the ECU.
                        ASSERT_NE(MapaAtual(), nullptr);
                        EXPECT_NE(MapaAtual()->ControleMapa.MapaAtivo, ativo);
                        EXPECT_TRUE(MapaAtual()->NomeArquivo.isEmpty());
                    }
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
}

} // namespace
