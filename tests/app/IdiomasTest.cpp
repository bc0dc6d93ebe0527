// One language at a time, and whole, on the platform a tuner has (xcb, under Xvfb):
// with English, French or Spanish chosen, every page the left menu opens, the main
// window, the datalogger's pages and dialogs, the preferences and the program's boxes
// show no Portuguese-only word, no cut text and no window narrower than its title
// (tests/support/VerificacaoVisual.h; Portuguese is PaginasLegiveisTest's). Each page
// is kept as a picture in the artifacts folder.

#include "../datalogger/GravacaoDeTeste.h"
#include "../ecu_image/MontarMapa.h"

#include "AppEnv.h"
#include "Artefatos.h"
#include "JanelaDeLeitura.h"
#include "CHILDWIN.h"
#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "SysUtils.h"
#include "VerificacaoVisual.h"
#include "uAlertaDesktop.h"
#include "uArquivoDatalog.h"
#include "uConf.h"
#include "uConfigLocal.h"
#include "uControleLargada.h"
#include "uFormAtualizacao.h"
#include "uFormConfigEscalaPressao.h"
#include "uFormIdiomaDlg.h"
#include "uDlg.h"
#include "uErroArquivoDados.h"
#include "uFormPerCores.h"
#include "uFormTabelaDeCores.h"
#include "uMenuLateral.h"
#include "uModulos.h"
#include "uPainelTempoReal.h"
#include "uPaginasJanela.h"
#include "uRegistroFormularios.h"
#include "uScope.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct TIdiomaTeste {
    TIdioma Idioma;
    const char *Sigla;
};
const TIdiomaTeste kIdiomas[] = {{tEN, "en"}, {tFR, "fr"}, {tES, "es"}};

// Pages whose faults are known and mended elsewhere, as "<language>/<page>" (none
// today). A listed page must still fail; take it off as soon as it passes.
const QStringList kPaginasComFalhasConhecidas;

// What only the language makes (the chart window's row layout and its launch-control
// edits are another work's: PaginasLegiveisTest lists them).
QStringList FalhasDoIdioma(QWidget *pagina)
{
    return TextosEmPortugues(pagina, ConfigLocal().IdiomaInt()) + TextosSemEspaco(pagina) + TituloSemEspaco(pagina) +
           ControlesForaDaVista(pagina);
}

class ScreenshotIdiomas : public TPaginasVerificadas {
protected:
    QString sigla = QStringLiteral("br");

    ScreenshotIdiomas() : TPaginasVerificadas(QStringLiteral("idioma_"), kPaginasComFalhasConhecidas) {}

    QString chave(const QString &nome) const override { return sigla + u'/' + nome; }

    void idioma(const TIdiomaTeste &i)
    {
        sigla = QLatin1String(i.Sigla);
        TJanelaDeLeitura::idioma(i.Idioma);
    }
};

TEST_F(ScreenshotIdiomas, EveryPageOfTheLeftMenuSpeaksTheChosenLanguageWhole)
{
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    for (const TIdiomaTeste &i : kIdiomas) {
        idioma(i);
        janela->MostrarMenu();
        PercorrerMenu(*janela, [this](QWidget *pagina, const QString &nome) { verificar(pagina, nome); });
        janela->Ganchos.DescartarJanelas();
        verificar(janela.get(), QStringLiteral("formPrincipal"));
        janela->pgPrincipal->setCurrentWidget(janela->tbAtualizacao);
        verificar(janela.get(), QStringLiteral("firmware"));
        janela->pgPrincipal->setCurrentWidget(janela->tbManuais);
        verificar(janela.get(), QStringLiteral("manuais"));
        janela->pgPrincipal->setCurrentIndex(0);
    }
}

// A chart opened in Portuguese, then the language chosen: the chart, its pages and
// Min/Max take it; so do the preferences and the merge dialog.
TEST_F(ScreenshotIdiomas, ChartWindowsTheirPagesAndDialogsFollowTheLanguage)
{
    janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
    TMDIChild *grafico = abrir(corrida(QStringLiteral("pista")));
    ASSERT_NE(grafico, nullptr);
    // Both pages made once in Portuguese, as a tuner may have opened them before.
    janela->btnLoggerControleLargada->click();
    janela->btnLoggerControleLargada->click();
    janela->btnInformacoesLogger->click();
    janela->btnInformacoesLogger->click();
    // What the pages say that a translation got wrong: the run's distances and speeds.
    const struct {
        TIdioma idioma;
        TEuEdit *TPaginaDetalhes::*campo;
        const char *legenda;
    } legendas[] = {
        {tFR, &TPaginaDetalhes::edt60Pes, "60 pieds"},
        {tFR, &TPaginaDetalhes::edt201Velo, "Vitesse à 201 m"},
        {tFR, &TPaginaDetalhes::edt402velocidade, "Vitesse à 402 m"},
        {tES, &TPaginaDetalhes::edt60Pes, "60 pies"},
        {tES, &TPaginaDetalhes::edt201Velo, "Velocidad a 201 m"},
        {tES, &TPaginaDetalhes::edt402velocidade, "Velocidad a 402 m"},
    };
    for (const TIdiomaTeste &i : kIdiomas) {
        idioma(i);
        ASSERT_NE(grafico->PaginaDetalhes, nullptr);
        ASSERT_NE(grafico->PaginaControle, nullptr);
        for (const auto &l : legendas)
            if (l.idioma == i.Idioma) {
                EXPECT_EQ((grafico->PaginaDetalhes->*l.campo)->LabelCaption().toStdString(), l.legenda) << i.Sigla;
            }
        // Each page's icons say what they do: the launch control's are not the details'.
        const TPaginaDetalhes &detalhes = *grafico->PaginaDetalhes;
        const TPaginaControle &controle = *grafico->PaginaControle;
        const QStringList dicas = {detalhes.btnDetalhesSalvar->toolTip(), detalhes.btnDetalhesCancelar->toolTip(),
                                   controle.ImgSalvarControle->toolTip(), controle.ImgCancelarControle->toolTip()};
        EXPECT_EQ(QSet<QString>(dicas.begin(), dicas.end()).size(), 4) << dicas.join(u" | ").toStdString();
        QTest::mouseMove(grafico->SLScope1, grafico->SLScope1->rect().center());
        (void)QTest::qWaitFor([&] { return !grafico->pnlPosicao->text().startsWith(QStringLiteral("Tempo")); }, 2000);
        ModalScript semCaixas; // a box nobody expects fails here instead of waiting
        verificar(janela->tbDatalogger, QStringLiteral("datalogger"), FalhasDoIdioma);
        janela->btnInformacoesLogger->click();
        verificar(janela->tbDatalogger, QStringLiteral("datalogger_informacoes"), FalhasDoIdioma);
        janela->btnInformacoesLogger->click();
        janela->btnLoggerControleLargada->click();
        verificar(janela->tbDatalogger, QStringLiteral("datalogger_controle_largada"), FalhasDoIdioma);
        janela->btnLoggerControleLargada->click();
        verificarCaixa([&] { janela->btnLoggerMinMax->click(); }, QStringLiteral("datalogger_min_max"));
        verificarCaixa([&] { janela->btnMesclarLoggers->click(); }, QStringLiteral("datalogger_mesclar"));
        verificarCaixa([&] { janela->btnConfigurarCoresLogger->click(); }, QStringLiteral("preferencias"));
        // The preferences' second page.
        ModalScript canais;
        canais.answer([this](QDialog *d) {
            auto *f = qobject_cast<TfrmPerCores *>(d);
            if (f) {
                f->pagConfig->setCurrentWidget(f->tabCanaisLoggers);
                verificar(d, QStringLiteral("preferencias_canais"));
            }
            return int(QDialog::Rejected);
        });
        janela->btnConfigurarCoresLogger->click();
    }
}

// The program's boxes: captions, buttons and the program's own questions.
TEST_F(ScreenshotIdiomas, BoxesSpeakTheChosenLanguage)
{
    for (const TIdiomaTeste &i : kIdiomas) {
        idioma(i);
        verificarCaixa([] { ShowWarning(QStringLiteral("Ok")); }, QStringLiteral("aviso"));
        verificarCaixa([] { ShowInfo(QStringLiteral("Ok")); }, QStringLiteral("informacao"));
        verificarCaixa([] { AskYesNo(QStringLiteral("?")); }, QStringLiteral("pergunta"));
        verificarCaixa([] { MessageDlg(QStringLiteral("?"), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel); },
                       QStringLiteral("pergunta_cancelar"));
        verificarCaixa([] { Confirmar(QStringLiteral("?")); }, QStringLiteral("confirmar"));
        verificarCaixa([] { Aviso(QStringLiteral("!")); }, QStringLiteral("conf_aviso"));
        verificarCaixa([] { ConfirmarDlg(QStringLiteral("?")); }, QStringLiteral("confirmar_dlg"));
        verificarCaixa([] { MensagemDlg(QStringLiteral("!")); }, QStringLiteral("mensagem_dlg"));
        verificarCaixa([this] { janela->MostrarMensagem(QStringLiteral("!")); }, QStringLiteral("mostrar_mensagem"));
        verificarCaixa([this] { janela->Perguntar(QStringLiteral("?")); }, QStringLiteral("perguntar"));
        // The start point's notice, with a chart open.
        janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
        if (!servicos->JanelaAtiva()) {
            ASSERT_NE(abrir(corrida(QStringLiteral("pista"))), nullptr);
        }
        verificarCaixa([this] { janela->btnLargada->click(); }, QStringLiteral("ponto_inicial"));
        verificarCaixa([this] { janela->btnCortarPTraz->click(); }, QStringLiteral("cortar_para_tras"));
        verificarCaixa([this] { janela->btnCortarPFrente->click(); }, QStringLiteral("cortar_para_frente"));
        verificarCaixa([this] { janela->btnFecharLoggAtual->click(); }, QStringLiteral("fechar_logger"));
        // The exit question, a map loaded; the window shown again after.
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        MapaAtual()->NomeMapa = QStringLiteral("Arrancada");
        ModalScript sair;
        sair.answer([this](QDialog *d) {
            verificar(d, QStringLiteral("sair"));
            return int(QDialog::Rejected);
        });
        janela->close();
        ASSERT_GE(sair.shown().size(), 1);
        DefinirMapaAtual(nullptr);
        janela->show();
        janela->pgPrincipal->setCurrentIndex(0);
    }
}

// A recording that cannot be read says what is wrong with it, in the language.
TEST_F(ScreenshotIdiomas, AnUnreadableRecordingSaysWhatIsWrong)
{
    const QString arquivo = pasta.filePath(QStringLiteral("quebrado.zmbx"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS/></METADATA><ROWDATA/></DATAPACKET>");
    }
    const struct {
        TIdiomaTeste idioma;
        const char *inicio;
    } casos[] = {{{tBR, "br"}, "Não foi possível abrir o logger do PC."},
                 {kIdiomas[0], "The logger could not be opened from the PC."},
                 {kIdiomas[1], "Impossible d'ouvrir le journal du PC."},
                 {kIdiomas[2], "No fue posible abrir el logger del PC."}};
    for (const auto &c : casos) {
        idioma(c.idioma);
        SCOPED_TRACE(c.idioma.Sigla);
        ModalScript modal;
        modal.answer([this](QDialog *d) {
            verificar(d, QStringLiteral("logger_ilegivel"));
            return int(QDialog::Rejected);
        });
        try {
            servicos->ArquivoZMBX(pasta.path(), QStringLiteral("quebrado.zmbx"));
        } catch (const EAbort &) {
        }
        ASSERT_EQ(modal.shown().size(), 1);
        const QString texto = modal.shown().first().text;
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.inicio))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("Possiveis"))) << texto.toStdString();
        // The file and the reader's reason.
        EXPECT_TRUE(texto.contains(arquivo)) << texto.toStdString();
        EXPECT_GT(texto.section(arquivo, 1).trimmed().size(), 2) << texto.toStdString();
    }
}

// Every reason a recording or a launch-control file is refused for, in the language; the
// data layer's own (English) words stay out of the box.
TEST_F(ScreenshotIdiomas, RefusedRecordingAndLaunchControlFilesSayWhyInTheLanguage)
{
    const auto pacote = [](const char *campos, const char *linhas) {
        return QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>") + campos +
               "</FIELDS><PARAMS/></METADATA><ROWDATA>" + linhas + "</ROWDATA></DATAPACKET>";
    };
    const QByteArray amostras = "<FIELD attrname=\"Amostras\" fieldtype=\"i4\"/>";
    const QByteArray inicio = "<FIELD attrname=\"StartPoint\" fieldtype=\"r8\"/>";
    const QByteArray frequencia = "<FIELD attrname=\"Frequencia\" fieldtype=\"i4\"/>";
    const struct {
        const char *nome;
        QByteArray conteudo;
        TTexto motivo;
    } arquivos[] = {
        {"sem_registro.zmbx", pacote(amostras, ""),
         {"Arquivo sem registro", "File without a record", "Fichier sans enregistrement", "Archivo sin registro"}},
        {"sem_frequencia.zmbx", pacote(amostras + inicio, "<ROW Amostras=\"0\" StartPoint=\"0\"/>"),
         {"Campo ausente: Frequencia", "Missing field: Frequencia", "Champ manquant\u00A0: Frequencia",
          "Campo ausente: Frequencia"}},
        {"periodo_zero.zmbx", pacote(amostras + inicio + frequencia,
                                         "<ROW Amostras=\"0\" StartPoint=\"0\" Frequencia=\"0\"/>"),
         {"Período de amostragem inválido: 0", "Invalid sampling period: 0", "Période d'échantillonnage invalide: 0",
          "Período de muestreo inválido: 0"}},
        {"texto.zmbx", QByteArray("isto não é um logger"),
         {"O arquivo não pôde ser lido.", "The file could not be read.", "Le fichier n'a pas pu être lu.",
          "No fue posible leer el archivo."}},
        // No such file (none is written).
        {"ausente.zmbx", QByteArray(),
         {"O arquivo não pôde ser aberto.", "The file could not be opened.", "Le fichier n'a pas pu être ouvert.",
          "No fue posible abrir el archivo."}},
    };
    for (const auto &a : arquivos) {
        if (a.conteudo.isNull()) continue;
        QFile f(pasta.filePath(QLatin1String(a.nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(a.conteudo);
    }
    // A launch-control file with its fields and no record.
    const QString controle = pasta.filePath(QStringLiteral("vazio.zmbl"));
    {
        TClientDataSet cds;
        PrepararDadosControleDeLargada(cds);
        cds.SaveToFile(controle, dfBinary);
    }
    const TTexto semRegistro = {"Arquivo de controle sem o seu registro", "RPM control by time file without its record",
                                "Fichier de contrôle du régime par temps sans son enregistrement",
                                "Archivo de control de RPM por tiempo sin su registro"};
    // A launch-control file without one of its fields, one with a text where a number
    // belongs, and one with an rpm past the page's range.
    const auto controleCom = [&](const QString &nome, bool texto, double rpm3 = 0) {
        TClientDataSet cds;
        for (const QString &campo : {QStringLiteral("CTNome"), QStringLiteral("CTTInicial"), QStringLiteral("CTInicial"),
                                     QStringLiteral("CTTemp1"), QStringLiteral("CTRPM1"), QStringLiteral("CTTemp2"),
                                     QStringLiteral("CTRPM2")})
            cds.FieldDefs().Add(campo, campo == u"CTNome" ? ftString : ftFloat, campo == u"CTNome" ? 50 : 0);
        if (texto) cds.FieldDefs().Add(QStringLiteral("CTTemp3"), ftString, 20);
        if (rpm3 > 0)
            for (const QString &campo : {QStringLiteral("CTTemp3"), QStringLiteral("CTRPM3")}) cds.FieldDefs().Add(campo, ftFloat);
        cds.CreateDataSet();
        cds.Append();
        if (texto) cds.FieldByName(QStringLiteral("CTTemp3"))->SetAsString(QStringLiteral("abc"));
        if (rpm3 > 0) cds.FieldByName(QStringLiteral("CTRPM3"))->SetAsFloat(rpm3);
        cds.Post();
        const QString caminho = pasta.filePath(nome);
        cds.SaveToFile(caminho, dfBinary);
        return caminho;
    };
    // Each refusal names the point as the page shows it ("#3"); the file's field goes to
    // the log with the data layer's words.
    const struct {
        QString arquivo;
        TTexto motivo;
        const char *camada; // the data layer's words, for the log only
    } controlesRuins[] = {
        {controleCom(QStringLiteral("sem_campo.zmbl"), false),
         {"Campo ausente: tempo do #3", "Missing field: #3 time", "Champ manquant\u00A0: temps du #3",
          "Campo ausente: tiempo del #3"},
         "CTTemp3"},
        {controleCom(QStringLiteral("texto.zmbl"), true),
         {"Valor inválido em tempo do #3", "Invalid value in #3 time", "Valeur invalide dans temps du #3",
          "Valor inválido en tiempo del #3"},
         "not a valid floating point value"},
        {controleCom(QStringLiteral("rpm_alta.zmbl"), false, 16100),
         {"Valor fora da faixa em rotação do #3 (de 0 a 16000)", "Value out of range in #3 RPM (from 0 to 16000)",
          "Valeur hors plage dans régime du #3 (de 0 à 16000)", "Valor fuera de rango en RPM del #3 (de 0 a 16000)"},
         nullptr},
    };
    const TIdiomaTeste todos[] = {{tBR, "br"}, kIdiomas[0], kIdiomas[1], kIdiomas[2]};
    for (const TIdiomaTeste &i : todos) {
        idioma(i);
        const int indice = ConfigLocal().IdiomaInt();
        for (const auto &a : arquivos) {
            SCOPED_TRACE(std::string(i.Sigla) + "/" + a.nome);
            ModalScript modal;
            modal.answer([&](QDialog *d) {
                verificar(d, QStringLiteral("logger_recusado_") + QString::fromLatin1(a.nome).section(u'.', 0, 0));
                return int(QDialog::Rejected);
            });
            try {
                servicos->ArquivoZMBX(pasta.path(), QLatin1String(a.nome));
            } catch (const EAbort &) {
            }
            ASSERT_EQ(modal.shown().size(), 1);
            const QString texto = modal.shown().first().text;
            EXPECT_TRUE(texto.contains(Traduzir(a.motivo, indice))) << texto.toStdString();
            for (const char *camada : {"Invalid data packet", "Cannot open file", "Cannot read file", "line 1"})
                EXPECT_FALSE(texto.contains(QLatin1String(camada))) << texto.toStdString();
            if (indice == idPortugues) continue;
            EXPECT_TRUE(PalavrasEmPortugues(texto).isEmpty()) << texto.toStdString();
            // Spanish says "Campo ausente" as Portuguese does.
            if (a.motivo[size_t(indice)] != a.motivo[idPortugues]) {
                EXPECT_FALSE(texto.contains(a.motivo[idPortugues])) << texto.toStdString();
            }
        }
        SCOPED_TRACE(std::string(i.Sigla) + "/vazio.zmbl");
        try {
            LerArquivoControle(controle);
            ADD_FAILURE() << "an empty launch-control file was read";
        } catch (const Exception &e) {
            EXPECT_EQ(e.message(), Traduzir(semRegistro, indice));
        }
        for (const auto &c : controlesRuins) {
            SCOPED_TRACE(std::string(i.Sigla) + "/" + c.arquivo.toStdString());
            try {
                LerArquivoControle(c.arquivo);
                ADD_FAILURE() << "a faulty launch-control file was read";
            } catch (const EArquivoDados &e) {
                EXPECT_EQ(e.message(), Traduzir(c.motivo, indice));
                EXPECT_TRUE(c.camada && e.Detalhe.contains(QLatin1String(c.camada))) << e.Detalhe.toStdString();
            } catch (const Exception &e) {
                EXPECT_EQ(c.camada, nullptr) << "refused with the data layer's words: " << e.message().toStdString();
                EXPECT_EQ(e.message(), Traduzir(c.motivo, indice));
            }
        }
    }
}

// The preferences' axis-scale dialog and colour table, the update dialog, the pressure-scale
// calculator (F2) and the language choice: every text whole, no Portuguese.
TEST_F(ScreenshotIdiomas, SmallWindowsSpeakTheChosenLanguageWhole)
{
    for (const TIdiomaTeste &i : kIdiomas) {
        idioma(i);
        TfrmPerCores preferencias;
        preferencias.Idioma();
        verificarCaixa([&] { preferencias.EditarEscala(1); }, QStringLiteral("escala_rotacao"));
        verificarCaixa([&] { preferencias.EditarEscala(2); }, QStringLiteral("escala_map"));
        verificarCaixa([&] { preferencias.EditarEscala(4); }, QStringLiteral("escala_ponto"));
        verificarCaixa([&] { preferencias.EditarEscala(6); }, QStringLiteral("escala_duty"));
        verificarCaixa([] { PickColor(Qt::red); }, QStringLiteral("tabela_de_cores"));
        verificarCaixa([] { ShowUpdateForm(TAtualizador()); }, QStringLiteral("atualizacao"));
        int escolhido = 0;
        verificarCaixa([&] { ExecuteLanguageDialog(escolhido); }, QStringLiteral("escolha_do_idioma"));
        TFormConfigEscalaPressao calculadora;
        calculadora.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculadora));
        verificar(&calculadora, QStringLiteral("calculadora_f2"));
        // The real-time panel as the ECU tab shows it, its gauges' titles painted.
        QFrame quadro;
        new QHBoxLayout(&quadro);
        TPainelTempoReal painel(&quadro);
        painel.CarregarTraducao(ConfigLocal().IdiomaInt());
        quadro.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&quadro));
        verificar(&quadro, QStringLiteral("painel_tempo_real"));
    }
}

// The firmware tab without any package: it says so and where the packages go.
TEST_F(ScreenshotIdiomas, FirmwareTabSaysWhenNoPackageIsInstalled)
{
    const QString pacotes = QDir::toNativeSeparators(ArquivoDoPrograma(QStringLiteral("Atualizacao")));
    const struct {
        TIdiomaTeste idioma;
        const char *aviso;
    } casos[] = {{{tBR, "br"}, "Nenhuma firmware instalada. Os pacotes (J9.fzmbx, X9.fzmbx, X9_g2.fzmbx) ficam na pasta "},
                 {kIdiomas[0], "No firmware installed. The packages (J9.fzmbx, X9.fzmbx, X9_g2.fzmbx) go in the folder "}};
    janela->pgPrincipal->setCurrentWidget(janela->tbAtualizacao);
    for (const auto &c : casos) {
        idioma(c.idioma);
        const QString texto = janela->lbBootloaderAviso->text();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.aviso) + pacotes)) << texto.toStdString();
        verificar(janela.get(), QStringLiteral("firmware_sem_pacote"));
    }
    // One package there: the notice goes.
    QDir().mkpath(ArquivoDoPrograma(QStringLiteral("Atualizacao")));
    QFile pacote(ArquivoDoPrograma(QStringLiteral("Atualizacao/X9.fzmbx")));
    ASSERT_TRUE(pacote.open(QIODevice::WriteOnly));
    pacote.close();
    janela->CarregarTraducao();
    EXPECT_FALSE(janela->lbBootloaderAviso->text().contains(QStringLiteral("No firmware installed")))
        << janela->lbBootloaderAviso->text().toStdString();
    QFile::remove(pacote.fileName());
}

// A status message takes the room the bar has: whole while it fits the bar's free width.
TEST_F(ScreenshotIdiomas, StatusMessagesTakeTheBarsFreeWidth)
{
    auto *painel = janela->Status->findChild<QLabel *>(QStringLiteral("Painel1"));
    ASSERT_NE(painel, nullptr);
    const QString mensagem = QStringLiteral("Mapa salvo com sucesso! ") + AppPath() +
                             QStringLiteral("mapas/Mapa de arrancada com um nome longo.mzmbx");
    ASSERT_LT(painel->fontMetrics().horizontalAdvance(mensagem) + 20, janela->width() - 200);
    janela->StatusBar(mensagem);
    QApplication::processEvents();
    EXPECT_EQ(painel->text().toStdString(), mensagem.toStdString());
    SalvarArtefato(*janela, QStringLiteral("idioma_barra_de_status"));
    janela->Alerta->hide();
}

// The checker itself: Portuguese-only words are found, the other languages' pass.
TEST(ScreenshotVerificadorIdioma, PortugueseOnlyWordsAreFound)
{
    const struct {
        const char *texto;
        int palavras;
    } casos[] = {{"Deseja salvar alterações?", 2}, {"&Sim", 1}, {"NÃO", 1}, {"Posição = 1 (seg)", 1},
                 {"Confirmação", 1}, {"Correction par sonde lambda", 0}, {"Confirmation", 0},
                 {"Simulation", 0}, {"Información", 0}, {"¿Desea guardar los cambios?", 0}, {"Rotación (RPM)", 0}};
    for (const auto &c : casos)
        EXPECT_EQ(PalavrasEmPortugues(QString::fromUtf8(c.texto)).size(), c.palavras) << c.texto;

    QWidget pagina;
    pagina.setWindowTitle(QStringLiteral("Confirmação"));
    pagina.resize(100, 40);
    auto *l = new QLabel(QStringLiteral("Deseja sair?"), &pagina);
    l->setGeometry(0, 0, 100, 20);
    pagina.show();
    EXPECT_EQ(TextosEmPortugues(&pagina, 1).size(), 2);
    EXPECT_EQ(TextosEmPortugues(&pagina, 0).size(), 0);
    EXPECT_EQ(TituloSemEspaco(&pagina).size(), 1) << "a 100-pixel window under its title";
    pagina.resize(400, 40);
    EXPECT_EQ(TituloSemEspaco(&pagina).size(), 0);
}

} // namespace
