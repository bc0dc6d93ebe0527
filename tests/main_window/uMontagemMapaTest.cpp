// Building the current map from the block buffers: the map password, the check byte,
// the start-password bytes, block 1 of zeros, the undo and the list-mode dumps.

#include "JanelaMapaTeste.h"

#include "AppEnv.h"
#include "IniFile.h"
#include "uConfigLocal.h"
#include "uTextosMapa.h"

// Reuses the RoadsMapa fixture as it is, with its simulated ECU sim, window double janela,
// download and montagem objects and modal script.
class MontagemMapa : public RoadsMapa {};

TEST_F(MontagemMapa, SenhaDoMapaRecusadaDeixaOMapaAbertoComoEstava)
{
    // Block 0 carries the map password "4321" at offset 493. An older map is opened first so the
    // test can show that it survives the refusal.
    sim.setBlock(0, ComSenha(Imagem(), 493, "4321"));
    const TZembrax *antigo = AbrirMapaAntigo();
    const TBlocosMapa antes = janela.blocos;
    // Six wrong entries, with one Ok for each box they open, make the prompt refuse.
    modal.answer(DigitarSenhas(QStringList(6, QStringLiteral("1111"))));
    for (int i = 0; i < 6; ++i) modal.click(QStringLiteral("btnOk"));

    EXPECT_FALSE(download.BaixarMapaECU());

    // The prompt is recorded after the boxes it showed.
    EXPECT_EQ(modal.shown().last().className, QStringLiteral("TformSenha"));
    // After the refusal the old map is still current, both block buffers are unchanged, and no
    // message, status, progress box, download flag or running time-out is left behind.
    EXPECT_EQ(MapaAtual(), antigo);
    EXPECT_EQ(janela.blocos.xMap_00, antes.xMap_00);
    EXPECT_EQ(janela.blocos.xMap_01, antes.xMap_01);
    EXPECT_TRUE(janela.mensagens.isEmpty());
    EXPECT_TRUE(janela.status.isEmpty());
    EXPECT_FALSE(janela.progresso);
    EXPECT_FALSE(download.BaixandoMapa);
    EXPECT_FALSE(janela.timeOut.isActive());
}

TEST_F(MontagemMapa, SenhaDoMapaAceitaAbreOMapaNovo)
{
    sim.setBlock(0, ComSenha(Imagem(), 493, "4321"));
    const TZembrax *antigo = AbrirMapaAntigo();
    // The first entry is wrong and costs one box, closed by the single Ok. The second is right.
    modal.answer(DigitarSenhas({QStringLiteral("1111"), QStringLiteral("4321")})).click(QStringLiteral("btnOk"));

    EXPECT_TRUE(download.BaixarMapaECU());

    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_NE(MapaAtual(), antigo);
    EXPECT_TRUE(MapaAtual()->ControleMapa.SenhaHabilitada);
    EXPECT_EQ(MapaAtual()->ControleMapa.Senha, QStringLiteral("4321"));
    // The block buffer holds the ECU's block with the start marker put in by ComMarcadorDePartida,
    // not the raw block.
    EXPECT_EQ(janela.blocos.xMap_00, Buffer(ComMarcadorDePartida(sim.block(0))));
}

// The undo goes back to the image as it was loaded, check byte and all: the user is
// told again, in words, and no success follows.
TEST_F(MontagemMapa, DesfazerParaUmaImagemCujoCheckByteNaoBateAvisaSemSucesso)
{
    QByteArray img = Imagem();
    // Flipping bits of the last byte, 895, breaks the check byte. The download still succeeds and
    // leaves exactly one warning.
    img[895] = char(img[895] ^ 0x5A);
    sim.setBlock(0, img);
    ASSERT_TRUE(download.BaixarMapaECU());
    ASSERT_EQ(janela.avisos.size(), 1);
    TZembrax *m = MapaAtual();
    m->Injecao.MapaPrincipal_A[3] = m->Injecao.MapaPrincipal_A[3] + Currency(1);
    janela.avisos.clear();
    janela.status.clear();

    // Answers yes to the undo's question.
    janela.respostas = {true};
    montagem.btnDesfazerAlteracoesClick();

    ASSERT_NE(MapaAtual(), m);
    QByteArray rx;
    for (uint8_t b : MapaAtual()->RX) rx.append(char(b));
    // The undo brings back the image exactly as loaded, bad byte included, repeats the check-byte
    // warning as txtCksDesfazer in language 0 with line breaks, and writes no status, so no
    // success is claimed.
    EXPECT_EQ(rx, Buffer(img));
    EXPECT_EQ(janela.avisos, QStringList{ComQuebras(Traduzir(txtCksDesfazer, 0))});
    EXPECT_TRUE(janela.mensagens.isEmpty());
    EXPECT_TRUE(janela.status.isEmpty()) << janela.status.join(u'|').toStdString();
    EXPECT_FALSE(janela.progresso);
}

TEST_F(MontagemMapa, BytesDeSenhaDePartidaDoEcuViramOMarcador)
{
    // The four start-password bytes 838 to 841 come from the ECU as 1, 0, 0, 0.
    sim.setBlock(0, Imagem({{838, 1}, {839, 0}, {840, 0}, {841, 0}}));

    EXPECT_TRUE(download.BaixarMapaECU());

    const TZembrax &m = *MapaAtual();
    EXPECT_EQ(m.ControleMapa.SenhaPartida, QStringLiteral("0000"));
    EXPECT_FALSE(m.ControleMapa.SenhaPartidaHabilitada);
    EXPECT_FALSE(m.ControleMapa.SenhaHabilitada);
    // The working copy Buff and the block buffer get the character '0' in each of the four places.
    // RX8 and BuffBackup keep the raw bytes 1, 0, 0, 0, and neither password flag is set.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.Buff[size_t(838 + i)], uint8_t('0'));
        // The loaded image keeps what the ECU sent.
        EXPECT_EQ(m.RX8[838 + i], i == 0 ? 1 : 0);
        EXPECT_EQ(m.BuffBackup[size_t(838 + i)], i == 0 ? 1 : 0);
    }
    EXPECT_EQ(janela.blocos.xMap_00.mid(838, 4), QByteArray("0000"));
}

TEST_F(MontagemMapa, BlocoUmDeZerosDaMapaAtivoZeroENomesDeCodigoZero)
{
    // Only block 0 is filled before building straight from the buffers, with no download, so block
    // 1 stays as the fixture left it.
    janela.blocos.xMap_00 = Buffer(Imagem());
    montagem.ConverterBuffersEmMapa();
    const TControleMapa &c = MapaAtual()->ControleMapa;
    // That block 1 gives active slot 0 and five names of twenty NUL characters each, while Versao
    // is 2 and Mapa3DComplementar has 12 entries.
    EXPECT_EQ(c.MapaAtivo, 0);
    for (const QString &n : {c.NomeMapa1, c.NomeMapa2, c.NomeMapa3, c.NomeMapa4, c.NomeMapa5})
        EXPECT_EQ(n, QString(20, QChar(0)));
    EXPECT_EQ(MapaAtual()->Versao, Currency(2));
    EXPECT_EQ(MapaAtual()->Injecao.Mapa3DComplementar.Count(), 12);
}

TEST_F(MontagemMapa, DesfazerDepoisDoDownloadRestauraAImagemBaixada)
{
    Baixar();
    TZembrax *m = MapaAtual();
    // A file name and an edit saved into the block buffers make the buffers differ from what the
    // ECU sent.
    m->NomeArquivo = QStringLiteral("meu.mzmbx");
    m->Injecao.MapaPrincipal_A[3] = m->Injecao.MapaPrincipal_A[3] + Currency(1);
    m->Salvar(janela.blocos);
    ASSERT_NE(janela.blocos.xMap_00, Buffer(sim.block(0)));

    // Answering no keeps the very same map object current.
    janela.respostas = {false};
    montagem.btnDesfazerAlteracoesClick();
    EXPECT_EQ(MapaAtual(), m);

    janela.respostas = {true};
    montagem.btnDesfazerAlteracoesClick();

    ASSERT_NE(MapaAtual(), m);
    EXPECT_EQ(janela.perguntas.last(), QStringLiteral("Deseja voltar as alterações realizadas no mapa?"));
    QByteArray rx;
    for (uint8_t b : MapaAtual()->RX) rx.append(char(b));
    // Answering yes rebuilds RX from the downloaded block, keeps the file name and reports success
    // exactly once.
    EXPECT_EQ(rx, Buffer(sim.block(0)));
    EXPECT_EQ(MapaAtual()->NomeArquivo, QStringLiteral("meu.mzmbx"));
    EXPECT_EQ(janela.status, QStringList{QStringLiteral("Operação realizada com sucesso!")});
    EXPECT_EQ(janela.editores, 2);
    // The open editors' edits of the undone map are dropped, not pulled into the restored one.
    EXPECT_EQ(janela.janelasDescartadas, 1);
    EXPECT_FALSE(janela.progresso);
}

// An undo after which the map is not the map as it arrived says so in a box, in the
// chosen language, and claims no success.
TEST_F(MontagemMapa, DesfazerQueNaoTrazOMapaDeVoltaAvisaSemSucesso)
{
    // The opening words the warning must have in each language.
    const struct {
        TIdioma idioma;
        const char *inicio;
    } idiomas[] = {{tBR, "Não foi possível desfazer as alterações"},
                   {tEN, "The changes could not be undone"},
                   {tFR, "Impossible d'annuler les modifications"},
                   {tES, "No fue posible deshacer los cambios"}};
    for (const auto &c : idiomas) {
        SCOPED_TRACE(c.inicio);
        ASSERT_TRUE(ConfigLocal().SetIdioma(c.idioma));
        Baixar();
        TZembrax *m = MapaAtual();
        m->Injecao.MapaPrincipal_A[3] = m->Injecao.MapaPrincipal_A[3] + Currency(1);
        janela.avisos.clear();
        // Makes the window double report that the map is not as it arrived, which is what selects
        // the txtDesfazerNaoVoltou warning, the trace line and the empty status.
        janela.comoChegou = false;

        janela.respostas = {true};
        montagem.btnDesfazerAlteracoesClick();

        ASSERT_NE(MapaAtual(), m);
        ASSERT_EQ(janela.avisos.size(), 1);
        EXPECT_EQ(janela.avisos[0], ComQuebras(Traduzir(txtDesfazerNaoVoltou, c.idioma)));
        EXPECT_TRUE(janela.avisos[0].startsWith(QString::fromUtf8(c.inicio)));
        EXPECT_TRUE(janela.status.isEmpty()) << janela.status.join(u'|').toStdString();
        EXPECT_TRUE(janela.trace.contains(QStringLiteral("Desfazer: o mapa não voltou a ser o que chegou")));
        EXPECT_FALSE(janela.progresso);
    }
    // Puts Portuguese back for the tests that follow.
    ConfigLocal().SetIdioma(tBR);
}

// The box a map is built under says what brings the map: the download speaks of the ECU,
// the undo of the map as it was opened, in every language. Read at the map password's
// prompt, which the assembly asks while the box waits.
TEST_F(MontagemMapa, ACaixaDizOQueCadaCaminhoFaz)
{
    sim.setBlock(0, ComSenha(Imagem(), 493, "4321"));
    QStringList legendas;
    // Records the progress box's caption at the moment the password prompt opens, then types the
    // right password. It is queued twice, once for the download and once for the undo.
    const auto senha = [&](QDialog *d) {
        legendas << (janela.progresso ? janela.progresso->Caption() : QStringLiteral("(sem caixa)"));
        return DigitarSenhas({QStringLiteral("4321")})(d);
    };
    for (const TIdioma idioma : {tBR, tEN, tFR, tES}) {
        SCOPED_TRACE(int(idioma));
        ASSERT_TRUE(ConfigLocal().SetIdioma(idioma));
        legendas.clear();
        modal.answer(senha).answer(senha);
        ASSERT_TRUE(download.BaixarMapaECU());
        TZembrax *m = MapaAtual();
        m->Injecao.MapaPrincipal_A[3] = m->Injecao.MapaPrincipal_A[3] + Currency(1);
        janela.respostas = {true};
        montagem.btnDesfazerAlteracoesClick();
        ASSERT_NE(MapaAtual(), m);
        // The download's caption is txtBaixandoMapa with line breaks, and the undo's is
        // txtCarregandoMapa as it is, which never names the ECU.
        EXPECT_EQ(legendas, QStringList({ComQuebras(Traduzir(txtBaixandoMapa, int(idioma))),
                                         Traduzir(txtCarregandoMapa, int(idioma))}));
        EXPECT_FALSE(legendas.value(1).contains(QStringLiteral("ECU")));
    }
    ConfigLocal().SetIdioma(tBR);
}

TEST_F(MontagemMapa, DesfazerComSenhaRecusadaDeixaOsBlocosComoEstavam)
{
    sim.setBlock(0, ComSenha(Imagem(), 493, "4321"));
    modal.answer(DigitarSenhas({QStringLiteral("4321")}));
    ASSERT_TRUE(download.BaixarMapaECU());
    TZembrax *m = MapaAtual();
    m->Injecao.MapaPrincipal_A[3] = m->Injecao.MapaPrincipal_A[3] + Currency(1);
    m->Salvar(janela.blocos);
    const TBlocosMapa antes = janela.blocos;

    janela.respostas = {true};
    // The undo asks for the map password again. Six refused entries make
    // btnDesfazerAlteracoesClick throw EAbort, leaving the edited map, the block buffers, no
    // discarded editor and no progress box.
    modal.answer(DigitarSenhas(QStringList(6, QStringLiteral("1111"))));
    for (int i = 0; i < 6; ++i) modal.click(QStringLiteral("btnOk"));
    EXPECT_THROW(montagem.btnDesfazerAlteracoesClick(), EAbort);

    EXPECT_EQ(MapaAtual(), m);
    EXPECT_EQ(janela.blocos.xMap_00, antes.xMap_00);
    EXPECT_EQ(janela.janelasDescartadas, 0);
    EXPECT_FALSE(janela.progresso);
}

TEST_F(MontagemMapa, ModoListaGravaOsDumpsNaPastaDeLogSemAsSenhas)
{
    // ModoLista 1 in Config.ini turns the dumps on. It is set back to 0 after the two conversions
    // so no other test writes them.
    TIniFile(AppPath() + QStringLiteral("Config.ini")).WriteInteger(QStringLiteral("PRINCIPAL"), QStringLiteral("ModoLista"), 1);
    // Both the map password at 493 and the start password at 838 are set in the same image.
    janela.blocos.xMap_00 = Buffer(ComSenha(ComSenha(Imagem(), 493, "4321"), 838, "9876"));
    modal.answer(DigitarSenhas({QStringLiteral("4321")}));
    // One answer is queued for each conversion's prompt, and the two conversions are expected to
    // leave buff.txt and buff_1.txt.
    modal.answer(DigitarSenhas({QStringLiteral("4321")}));

    montagem.ConverterBuffersEmMapa();
    montagem.ConverterBuffersEmMapa();
    TIniFile(AppPath() + QStringLiteral("Config.ini")).WriteInteger(QStringLiteral("PRINCIPAL"), QStringLiteral("ModoLista"), 0);

    for (const char *nome : {"log/buff.txt", "log/buff_1.txt"}) {
        QFile f(AppPath() + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        const QList<QByteArray> linhas = f.readAll().split('\n');
        ASSERT_GE(linhas.size(), 897);
        // The dumps hold one byte per line in decimal, 896 lines and a final newline, so the split
        // gives at least 897 parts. Both password spans read "*" in place of their bytes.
        EXPECT_EQ(linhas[0].trimmed(), QByteArray::number(uint8_t('<')));
        for (int i = 493; i < 497; ++i) EXPECT_EQ(linhas[i].trimmed(), "*");
        for (int i = 838; i < 842; ++i) EXPECT_EQ(linhas[i].trimmed(), "*");
        // Removes each dump so a later run starts without it.
        f.remove();
    }
}
