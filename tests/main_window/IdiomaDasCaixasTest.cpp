// The main window's boxes, dialogs, alerts and hints in English, French and Spanish:
// the map buttons' questions and file dialogs, the value dialogs, the about box, the
// e-mail dialogs, the start choice and the firmware choices. Each is shown first in
// Portuguese; in the other languages no text may be the one the Portuguese screen
// showed (names, codes and words a language shares with Portuguese aside), nor hold a
// Portuguese-only word.

#include "PrincipalFixture.h"
#include "TextosMostrados.h"

#include "../ecu_image/MontarMapa.h"
#include "EuDialogs.h"
#include "Ortografia.h"
#include "VerificacaoVisual.h"
#include "formAbout.h"
#include "uAlertaDesktop.h"
#include "uArquivosMapaJanela.h"
#include "uConfigLocal.h"
#include "uContasRede.h"
#include "uEuForm.h"
#include "uFormContaEmail.h"
#include "uFormEmailDlg.h"
#include "uFormGeracaoX9.h"
#include "uFormInformarECU.h"
#include "uFormMapas.h"
#include "uFormSenha.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormOpcao.h"
#include "uFormPontoDlg.h"
#include "uMenuLateral.h"
#include "uTraducaoPrincipal.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

QStringList Linhas(const QString &texto)
{
    static const QRegularExpression quebra(QStringLiteral("[\r\n]+"));
    return texto.split(quebra, Qt::SkipEmptyParts);
}

class IdiomaDasCaixas : public PrincipalFixture {
protected:
    QTemporaryDir pasta;

    void idioma(TformPrincipal &w, TIdioma i)
    {
        ConfigLocal().SetIdioma(i);
        w.CarregarTraducao();
    }

    // The texts of every box the action shows, each ended with the next of `resultados`,
    // and of the alert it leaves.
    QStringList mostrado(TformPrincipal &w, const std::function<void()> &acao, const std::vector<int> &resultados)
    {
        w.Alerta->hide();
        QStringList textos;
        ModalScript modal;
        for (int r : resultados)
            modal.answer([&textos, r](QDialog *d) {
                textos << Textos(d);
                d->done(r);
                return r;
            });
        acao();
        EXPECT_EQ(modal.shown().size(), resultados.size());
        if (w.Alerta->isVisible()) textos << w.Alerta->Cabecalho() << Linhas(w.Alerta->Mensagem());
        // The file's path is the same in every language.
        QStringList semPasta;
        for (const QString &l : textos)
            if (!l.contains(pasta.path())) semPasta << l;
        return semPasta;
    }
};

TEST_F(IdiomaDasCaixas, MapButtonsValueDialogsAndSmallDialogsShowNoPortuguese)
{
    TformPrincipal &w = criar();
    const QString comArquivo = pasta.filePath(QStringLiteral("Arrancada.mzmbx"));
    struct Cena {
        const char *nome;
        bool mapa; // a map open before the action; with a file of its own when comArquivo
        bool arquivo;
        std::function<void()> acao;
        std::vector<int> resultados;
    };
    const int nao = mrNo, sim = mrYes, fecha = QDialog::Rejected;
    double valor = 10;
    int opcao = 0;
    TTipoECU tipo = efiJ9;
    TTipoGeracao geracao = geracao1;
    TContaRede conta;
    const std::vector<Cena> cenas = {
        {"abrir: pergunta", false, false, [&] { w.btnAbrir->click(); }, {nao}},
        {"abrir: arquivo", false, false, [&] { w.btnAbrir->click(); }, {sim, fecha}},
        {"salvar: pergunta", true, false, [&] { w.btnSalvar->click(); }, {nao}},
        {"salvar: arquivo", true, false, [&] { w.btnSalvar->click(); }, {sim, fecha}},
        {"salvar: sucesso", true, true, [&] { w.btnSalvar->click(); }, {sim}},
        // The button is off with no map; the save's own refusal still speaks the language.
        {"salvar: sem mapa", false, false, [&] { w.ArquivosMapa->Arquivos().SalvarMapa(true, false); }, {fecha}},
        {"salvar como", true, false, [&] { w.btnSalvarComo->click(); }, {fecha}},
        {"fechar mapa: cancelado", true, false, [&] { w.btnFecharMapa->click(); }, {nao}},
        {"desfazer", true, false, [&] { w.btnDesfazerAlteracoes->click(); }, {nao}},
        {"ajuste de ignição", false, false, [&] { InformarAjustePonto(valor); }, {fecha}},
        {"repetir ignição", false, false, [&] { InformarRepetirPonto(valor); }, {fecha}},
        {"ponto", false, false, [&] { InformarPonto(valor); }, {fecha}},
        {"tempo de injeção", false, false, [&] { InformarTempoInjecao(valor, true); }, {fecha}},
        {"correção", false, false, [&] { InformarCorrecaoDouble(valor); }, {fecha}},
        {"sobre", false, false, [] { TAboutBox::Mostrar(); }, {fecha}},
        {"e-mail", false, false, [&] { EnviarMapaPorEmail(QStringLiteral("ECU.mzmbx")); }, {fecha}},
        {"conta de e-mail", false, false, [&] { PedirContaEmail(conta); }, {fecha}},
        {"opção inicial", false, false, [&] { EscolherOpcaoInicial(false, opcao); }, {fecha}},
        {"modelo da ECU", false, false, [&] { InformarECU(tipo); }, {fecha}},
        {"geração X9", false, false, [&] { EscolherGeracaoX9(geracao); }, {fecha}},
        {"escolha do mapa", true, false, [&] { EscolherMapa(opcao); }, {fecha}},
        {"senha errada", false, false, [] { SolicitarSenha(QStringLiteral("1234")); }, {fecha, fecha}},
    };
    for (const Cena &c : cenas) {
        SCOPED_TRACE(c.nome);
        std::set<QString> portugues;
        for (TIdioma i : {tBR, tEN, tFR, tES}) {
            idioma(w, i);
            DefinirMapaAtual(c.mapa ? MontarMapa(ImagemPadrao()) : nullptr);
            if (c.arquivo) MapaAtual()->NomeArquivo = comArquivo;
            const QStringList textos = mostrado(w, c.acao, c.resultados);
            // As the box puts them together, the texts read as the language writes
            // sentences, and a question has a stop before it.
            for (const QString &t : textos) {
                const QStringList faltas = FaltasDoIdioma(t, int(i)) + (t.contains(u'?') ? FaltasDaFrase(t) : QStringList());
                EXPECT_TRUE(faltas.isEmpty()) << int(i) << ": \"" << t.toStdString() << "\": " << faltas.join(u"; ").toStdString();
            }
            if (i == tBR) {
                ASSERT_FALSE(textos.isEmpty());
                portugues.insert(textos.begin(), textos.end());
                continue;
            }
            const QStringList falhas = EmPortugues(textos, portugues, int(i));
            EXPECT_TRUE(falhas.isEmpty()) << c.nome << " in " << int(i) << ": \""
                                          << falhas.join(QStringLiteral("\", \"")).toStdString() << "\"";
        }
    }
}

// The save button's box says where the map goes: the file a map already has is rewritten
// (no folder is asked); a map without one is given a folder.
TEST_F(IdiomaDasCaixas, SaveBoxSaysWhichFileIsRewritten)
{
    TformPrincipal &w = criar();
    const QString arquivo = pasta.filePath(QStringLiteral("Arrancada.mzmbx"));
    const struct {
        TIdioma idioma;
        const char *regravado, *pasta;
    } casos[] = {
        {tBR, "O arquivo \"%1\" será regravado com o mapa atual.", "Selecione uma pasta para salvar o arquivo."},
        {tEN, "The file \"%1\" will be rewritten with the current map.", "Select a folder to save the file in."},
        {tFR, "Le fichier \"%1\" sera réécrit avec la cartographie actuelle.",
         "Sélectionnez un dossier où enregistrer le fichier."},
        {tES, "El archivo \"%1\" será reescrito con el mapa actual.", "Seleccione una carpeta para guardar el archivo."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.idioma));
        idioma(w, c.idioma);
        for (bool comArquivo : {true, false}) {
            DefinirMapaAtual(MontarMapa(ImagemPadrao()));
            if (comArquivo) MapaAtual()->NomeArquivo = arquivo;
            ModalScript modal;
            modal.answer([](QDialog *d) {
                d->done(mrNo);
                return int(mrNo);
            });
            w.btnSalvar->click();
            ASSERT_EQ(modal.shown().size(), 1);
            const QString texto = modal.shown().first().text;
            const QString regravado = QString::fromUtf8(c.regravado).arg(arquivo);
            const QString pastaPedida = QString::fromUtf8(c.pasta);
            EXPECT_EQ(texto.contains(regravado), comArquivo) << texto.toStdString();
            EXPECT_EQ(texto.contains(pastaPedida), !comArquivo) << texto.toStdString();
            EXPECT_FALSE(QFileInfo::exists(arquivo));
        }
    }
}

// A map whose file cannot be written: in every language the box names the file and says
// why in that language; the data layer's own words ("Cannot create file ...") are the
// trace's. Nothing is written and the map keeps its file name.
TEST_F(IdiomaDasCaixas, RefusedMapSaveSaysWhyInTheLanguage)
{
    TformPrincipal &w = criar();
    const QString arquivo = pasta.filePath(QStringLiteral("sem pasta/Arrancada.mzmbx"));
    const struct {
        TIdioma idioma;
        const char *motivo;
    } casos[] = {{tBR, "não foi possível gravar o arquivo \"%1\"."},
                 {tEN, "the file \"%1\" could not be written."},
                 {tFR, "impossible d'écrire le fichier \"%1\"."},
                 {tES, "no fue posible grabar el archivo \"%1\"."}};
    std::set<QString> portugues;
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.idioma));
        idioma(w, c.idioma);
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        MapaAtual()->NomeArquivo = arquivo;
        ModalScript modal;
        modal.answer([](QDialog *d) {
                 d->done(mrYes);
                 return int(mrYes);
             })
            .answer([](QDialog *d) {
                d->done(QDialog::Rejected);
                return int(QDialog::Rejected);
            });
        w.btnSalvar->click();
        ASSERT_EQ(modal.shown().size(), 2);
        const QString texto = modal.shown().last().text;
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.motivo).arg(arquivo))) << texto.toStdString();
        for (const char *camada : {"Cannot create file", "Cannot write file", "Invalid data packet"})
            EXPECT_FALSE(texto.contains(QLatin1String(camada))) << texto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(arquivo));
        EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
        // The box's message (its title is the warning's, "Aviso" in Spanish too).
        QStringList textos = Linhas(texto);
        for (QString &t : textos) t.remove(arquivo);
        if (c.idioma == tBR) {
            portugues.insert(textos.begin(), textos.end());
            continue;
        }
        const QStringList falhas = EmPortugues(textos, portugues, int(c.idioma));
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\", \"")).toStdString();
    }
}

// A map opened from the command line tells so in the window's language.
TEST_F(IdiomaDasCaixas, MapOpenedFromTheCommandLineIsToldInTheLanguage)
{
    const QString arquivo = pasta.filePath(QStringLiteral("Arrancada.mzmbx"));
    {
        TformPrincipal &w = criar();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        ASSERT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        DefinirMapaAtual(nullptr);
        janela.reset();
    }
    const struct {
        TIdioma idioma;
        const char *mensagem;
    } casos[] = {{tBR, "Mapa aberto com sucesso!"},
                 {tEN, "Map opened successfully!"},
                 {tFR, "Cartographie ouverte avec succès\u00A0!"},
                 {tES, "¡Mapa abierto con éxito!"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.idioma));
        ConfigLocal().SetIdioma(c.idioma);
        TformPrincipal &w = mostrar({arquivo});
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        EXPECT_EQ(Linhas(w.Alerta->Mensagem()).value(0), QString::fromUtf8(c.mensagem));
        janela.reset();
        DefinirMapaAtual(nullptr);
    }
}

// The box's No, whichever of the program's boxes it is and in whichever language.
int clicarNao(QDialog *d)
{
    static const QStringList nao = {"Não", "Nao", "No", "Non"};
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(d) && nao.contains(b->text().remove(u'&'), Qt::CaseInsensitive)) {
            b->click();
            return d->result();
        }
    ADD_FAILURE() << "no No button in " << d->windowTitle().toStdString();
    return QDialog::Rejected;
}

// An editor page closed with changes: in English, French and Spanish the question names
// the page as the menu does in that language, not by the form's Portuguese caption.
TEST_F(IdiomaDasCaixas, PageQuestionNamesThePageInTheLanguage)
{
    TformPrincipal &w = criar();
    TMenuLateral *menu = MenuLateral(w);
    ASSERT_NE(menu, nullptr);
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    const struct {
        int slot;
        const char *entrada;
    } paginas[] = {{21, "lbAA_PartidaMotor"}, {11, "lbIJ_CorrecaoBateria"}, {13, "lbIG_CorrecaoPorMAP"}};
    for (TIdioma i : {tBR, tEN, tFR, tES}) {
        idioma(w, i);
        for (const auto &p : paginas) {
            SCOPED_TRACE(p.entrada);
            auto *form = new TEuForm;
            form->SetCaption(QStringLiteral("Avanço por rotação"));
            menu->AbrirFormularioNaPagina(form, p.slot, false, false, QString(), false, false);
            form->SetTemAlteracao(true);
            ModalScript modal;
            modal.answer(clicarNao).answer(clicarNao);
            // Pulled into the map, then closed: two questions, the same name.
            menu->SalvarJanelas();
            menu->LimparJanelas();
            ASSERT_EQ(modal.shown().size(), 2);
            EXPECT_EQ(menu->PaginaDoSlot(p.slot), nullptr);
            // Named as the menu names the page, never by the form's caption.
            const QString nome = LegendaPrincipal(p.entrada, int(i)).simplified();
            for (const ShownDialog &d : modal.shown()) {
                EXPECT_TRUE(d.text.contains(nome)) << d.text.toStdString();
                EXPECT_FALSE(d.text.contains(QStringLiteral("Avanço"))) << d.text.toStdString();
                if (i != tBR) {
                    EXPECT_TRUE(PalavrasEmPortugues(d.text).isEmpty()) << d.text.toStdString();
                }
            }
        }
    }
}

// Every hint of the window (its buttons, manuals and menu) shows in the language, as tip
// and in the status bar.
TEST_F(IdiomaDasCaixas, HintsFollowTheLanguage)
{
    TformPrincipal &w = criar();
    std::map<QString, QString> portugues; // by control
    for (TIdioma i : {tBR, tEN, tFR, tES}) {
        idioma(w, i);
        int dicas = 0;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if (!c->property("dica").isValid()) continue;
            ++dicas;
            const QString nome = c->objectName();
            SCOPED_TRACE(nome.toStdString());
            EXPECT_FALSE(c->toolTip().isEmpty());
            EXPECT_EQ(c->statusTip(), c->toolTip());
            if (i == tBR) {
                portugues[nome] = c->toolTip();
                continue;
            }
            if (c->toolTip() == portugues[nome] && Partilhado(c->toolTip(), int(i))) continue;
            if (c->toolTip().contains(QStringLiteral("Zoom"))) continue; // "( + ) Zoom" in every language
            EXPECT_NE(c->toolTip(), portugues[nome]) << int(i);
            EXPECT_TRUE(PalavrasEmPortugues(c->toolTip()).isEmpty()) << c->toolTip().toStdString();
        }
        EXPECT_GT(dicas, 60);
        // What the status bar shows when the pointer is over a menu entry.
        QLabel *entrada = w.findChild<QLabel *>(QStringLiteral("lbIJ_InjecaoRapida"));
        ASSERT_NE(entrada, nullptr);
        w.AppHint(entrada->statusTip());
        EXPECT_EQ(w.Painel(2), entrada->statusTip());
    }
}

// The e-mail dialog's labels sit whole inside the dialog ("Mensagem:" was cut to ":").
TEST_F(IdiomaDasCaixas, EmailDialogLabelsAreWhole)
{
    for (TIdioma i : {tBR, tEN, tFR, tES}) {
        ConfigLocal().SetIdioma(i);
        ModalScript modal;
        modal.answer([i](QDialog *d) {
            d->resize(520, 560);
            QApplication::processEvents();
            const QStringList falhas = TextosSemEspaco(d);
            EXPECT_TRUE(falhas.isEmpty()) << int(i) << ": " << falhas.join(u'\n').toStdString();
            for (QLabel *l : d->findChildren<QLabel *>()) {
                if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
                const QRect r(l->mapTo(d, QPoint(0, 0)), l->size());
                EXPECT_TRUE(d->rect().contains(r)) << l->text().toStdString();
            }
            return int(QDialog::Rejected);
        });
        EnviarMapaPorEmail(QStringLiteral("mapa.mzmbx"));
    }
}

} // namespace
