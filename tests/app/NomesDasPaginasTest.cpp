// A question or a refusal about a page says which page: the left menu's name for it, in the
// chosen language and in quotes, with its group after it where the name does not say it
// (the fuel and the ignition quick adjustments and temperature corrections bear one name).
// Asked about every page of the menu in the four languages, on a real window, each question
// reads as sentences do.

#include "../ecu_image/MontarMapa.h"

#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "ModalHelper.h"
#include "Ortografia.h"
#include "uEuForm.h"
#include "uMenuLateral.h"
#include "uPaginasEditores.h"
#include "uRelatorioDiagrama.h"
#include "uTraducaoPrincipal.h"

#include <QApplication>
#include <QRegularExpression>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

const TIdioma kIdiomasDasPaginas[] = {tBR, tEN, tFR, tES};

// Pages named with their group, and the ones once asked about by another page's name, as
// each language names them.
const std::map<std::string, std::array<const char *, 4>> kNomesEsperados = {
    {"lbIJ_AjusteRapido",
     {"Ajuste rápido (Injeção)", "Quick adjustment (Fuel)", "Réglage rapide (Injection)", "Ajuste rápido (Inyección)"}},
    {"lbIG_AjusteRapido",
     {"Ajuste rápido (Ignição)", "Quick adjustment (Ignition)", "Réglage rapide (Allumage)", "Ajuste rápido (Encendido)"}},
    {"lbIJ_CorrecaoTempMotor",
     {"Correção por temperatura do motor (Injeção)", "Engine temperature correction (Fuel)",
      "Correction par température du moteur (Injection)", "Corrección por temperatura del motor (Inyección)"}},
    {"lbIG_CorrecaoTempMotor",
     {"Correção por temperatura do motor (Ignição)", "Engine temperature correction (Ignition)",
      "Correction par température du moteur (Allumage)", "Corrección por temperatura del motor (Encendido)"}},
    {"lbIJ_CorrecaoTempAr",
     {"Correção por temperatura do ar (Injeção)", "Air temperature correction (Fuel)",
      "Correction par température de l'air (Injection)", "Corrección por temperatura del aire (Inyección)"}},
    {"lbIG_CorrecaoTempAr",
     {"Correção por temperatura do ar (Ignição)", "Air temperature correction (Ignition)",
      "Correction par température de l'air (Allumage)", "Corrección por temperatura del aire (Encendido)"}},
    {"lbIG_CorrecaoPorMAP",
     {"Correção por MAP (Ignição)", "Correction by MAP (Ignition)", "Correction par MAP (Allumage)",
      "Corrección por MAP (Encendido)"}},
    {"lbIG_MapaPrincipalX3D",
     {"Mapa de ignição RPM x MAP 3D", "Ignition map RPM x MAP 3D", "Cartographie d'allumage RPM x MAP 3D",
      "Mapa de encendido RPM x MAP 3D"}},
    {"lbIJ_MapaInjecaoPrincipal",
     {"Mapa principal de injeção", "Main fuel map", "Cartographie principale d'injection",
      "Mapa principal de inyección"}},
    {"lbAA_PartidaMotor",
     {"Partida do motor (Ajustes adicionais)", "Engine start (Additional settings)",
      "Démarrage du moteur (Réglages supplémentaires)", "Arranque del motor (Ajustes adicionales)"}},
};

// The page a question names: the first text it puts in quotes.
QString PaginaNomeada(const QString &texto)
{
    static const QRegularExpression entreAspas(QStringLiteral("\"([^\"]*)\""));
    return entreAspas.match(texto).captured(1);
}

// The box's question, without the title the box shows above it.
QString Pergunta(const ShownDialog &d)
{
    return d.text.startsWith(d.title + u'\n') ? d.text.mid(d.title.size() + 1) : d.text;
}

// The box's No, in whichever language: the window's question and the page's alike.
int ClicarNao(QDialog *d)
{
    if (auto *box = qobject_cast<QMessageBox *>(d))
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::NoRole) {
                b->click();
                return d->result();
            }
    if (auto *nao = d->findChild<QAbstractButton *>(QStringLiteral("btnNao"))) {
        nao->click();
        return d->result();
    }
    ADD_FAILURE() << "no No in " << d->windowTitle().toStdString();
    return int(QDialog::Rejected);
}

// What a rule sees in a question, in its language's sentences too, and in Portuguese what
// the word list does.
QStringList Faltas(const QString &texto, int idioma)
{
    QStringList out = FaltasDaFrase(texto) + FaltasDoIdioma(texto, idioma);
    if (idioma == idPortugues) out += PalavrasErradas(texto);
    return out;
}

// A page named with its group says the group with the word the menu's heading for that group
// says, in each language.
TEST(GrupoNoNomeDaPagina, IsSaidAsTheMenuHeadingSaysIt)
{
    static const QRegularExpression grupo(QStringLiteral(" \\(([^()]+)\\)$"));
    int comGrupo = 0;
    for (const TEntradaMenu &e : EntradasMenu())
        for (int i = idPortugues; i <= idEspanhol; ++i) {
            const QString nome = NomeDaEntrada(e, i);
            const auto m = grupo.match(nome);
            if (!m.hasMatch() || nome.left(m.capturedStart()) != LegendaPrincipal(e.Nome, i).simplified()) continue;
            ++comGrupo;
            QString cabecalho;
            for (const TTituloMenu &t : TitulosMenu())
                if (t.Grupo == e.Grupo) cabecalho = LegendaPrincipal(t.Nome, i).simplified();
            EXPECT_TRUE(cabecalho.contains(m.captured(1), Qt::CaseInsensitive))
                << nome.toStdString() << " under \"" << cabecalho.toStdString() << "\"";
        }
    EXPECT_GE(comGrupo, 6 * 4); // every page named with its group is held to it
}

class NomesDasPaginas : public TJanelaComMapaPadrao {
protected:
    void SetUp() override
    {
        TJanelaComMapaPadrao::SetUp();
        menu = MenuLateral(*janela);
        ASSERT_NE(menu, nullptr);
    }

    // The entry's page, opened as a click opens it (it asks nothing), with an edit the map
    // does not hold.
    TEuForm *abrirAlterada(const TEntradaMenu &e)
    {
        {
            ModalScript modal;
            menu->Clicar(QLatin1String(e.Nome));
            QApplication::processEvents();
        }
        TEuForm *form = menu->Formulario(TPaginasEditores::TagDaPagina(janela->JvMestre->currentWidget()));
        if (form) form->SetTemAlteracao(true);
        return form;
    }

    TMenuLateral *menu = nullptr;
};

// Each page of the menu, changed, is asked about by its own name when its edits are taken
// into the map and when it closes: the menu's caption in the language, the name listed
// above; no two pages by one name, and each question reads as sentences do.
TEST_F(NomesDasPaginas, EveryPageIsAskedAboutByItsMenuNameInEachLanguage)
{
    ASSERT_FALSE(ArquivoDicionario().isEmpty());
    for (int i = 0; i < 4; ++i) {
        idioma(kIdiomasDasPaginas[i]);
        std::map<QString, QString> paginaDoNome;
        for (const TEntradaMenu &e : EntradasMenu()) {
            const std::string nome = e.Nome;
            SCOPED_TRACE(std::to_string(i) + "/" + nome);
            TEuForm *form = abrirAlterada(e);
            ASSERT_NE(form, nullptr);
            if (!form->UsaMapa()) continue; // writes nothing into the map: no act asks about it
            const QString legenda = menu->Rotulo(QLatin1String(e.Nome))->text().simplified();
            ModalScript modal;
            modal.answer(ClicarNao).answer(ClicarNao);
            menu->SalvarJanelas();
            menu->LimparJanelas();
            ASSERT_EQ(modal.shown().size(), 2);
            const QString pagina = PaginaNomeada(modal.shown()[0].text);
            EXPECT_TRUE(pagina.startsWith(legenda)) << modal.shown()[0].text.toStdString();
            if (const auto listado = kNomesEsperados.find(nome); listado != kNomesEsperados.end())
                EXPECT_EQ(pagina, QString::fromUtf8(listado->second[size_t(i)]));
            for (const ShownDialog &d : modal.shown()) {
                EXPECT_EQ(PaginaNomeada(d.text), pagina);
                EXPECT_EQ(Faltas(Pergunta(d), i).join(u"; ").toStdString(), "") << Pergunta(d).toStdString();
            }
            const auto [outro, novo] = paginaDoNome.emplace(pagina, QLatin1String(e.Nome));
            EXPECT_TRUE(novo) << pagina.toStdString() << " names " << outro->second.toStdString() << " too";
        }
    }
}

// A refusal names the page as the question does, and the question about a field's text that
// the page does not take names the field: its Yes corrects the text, its No lets it go.
TEST_F(NomesDasPaginas, ARefusedTextIsAskedAboutByItsFieldAndPage)
{
    const TEntradaMenu *e = EntradaMenu(QStringLiteral("lbIG_AjusteRapido"));
    ASSERT_NE(e, nullptr);
    const struct {
        TIdioma idioma;
        const char *pergunta, *recusa;
    } casos[] = {
        {tBR,
         "O campo \"%1\" da página \"Ajuste rápido (Ignição)\" tem um texto que a página não aceita: \"-\".\r\n"
         "Deseja corrigi-lo? \"Não\" descarta o que foi digitado.",
         "A página \"Ajuste rápido (Ignição)\" não aceitou o texto \"-\" do campo \"%1\"."},
        {tEN,
         "The field \"%1\" of the page \"Quick adjustment (Ignition)\" contains text the page does not accept: \"-\".\r\n"
         "Do you want to correct it? \"No\" drops what was typed.",
         "The page \"Quick adjustment (Ignition)\" did not accept the text \"-\" in the field \"%1\"."},
        {tFR,
         "Le champ \"%1\" de la page \"Réglage rapide (Allumage)\" contient un texte que la page n'accepte pas\u00A0: \"-\".\r\n"
         "Voulez-vous le corriger\u00A0? \"Non\" abandonne ce qui a été saisi.",
         "La page \"Réglage rapide (Allumage)\" n'a pas accepté le texte \"-\" du champ \"%1\"."},
        {tES,
         "El campo \"%1\" de la página \"Ajuste rápido (Encendido)\" tiene un texto que la página no acepta: \"-\".\r\n"
         "¿Desea corregirlo? \"No\" descarta lo que se escribió.",
         "La página \"Ajuste rápido (Encendido)\" no aceptó el texto \"-\" del campo \"%1\"."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.idioma));
        idioma(c.idioma);
        {
            ModalScript modal;
            menu->Clicar(QLatin1String(e->Nome));
        }
        QWidget *pagina = janela->JvMestre->currentWidget();
        auto *campo = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapido_Ignicao"));
        ASSERT_NE(campo, nullptr);
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Minus);
        ASSERT_EQ(campo->text(), QStringLiteral("-"));
        const QString rotulo = campo->LabelCaption().trimmed();
        ASSERT_FALSE(rotulo.isEmpty());
        {
            // Yes: the refusal, and the page stays with the text.
            ModalScript modal;
            modal.click(QStringLiteral("btnSim")).clickOk();
            EXPECT_FALSE(menu->LimparJanelas());
            ASSERT_EQ(modal.shown().size(), 2);
            EXPECT_TRUE(modal.shown()[0].text.contains(QString::fromUtf8(c.pergunta).arg(rotulo)))
                << modal.shown()[0].text.toStdString();
            EXPECT_TRUE(modal.shown()[1].text.contains(QString::fromUtf8(c.recusa).arg(rotulo)))
                << modal.shown()[1].text.toStdString();
            // The question and the refusal, with the field's reason, read as sentences do.
            for (const ShownDialog &d : modal.shown())
                EXPECT_EQ(Faltas(Pergunta(d), int(c.idioma)).join(u"; ").toStdString(), "") << Pergunta(d).toStdString();
            EXPECT_EQ(campo->text(), QStringLiteral("-"));
        }
        // No: the text goes, and so does the page.
        ModalScript modal;
        modal.click(QStringLiteral("btnNao"));
        modal.otherwise([](QDialog *) { return int(QDialog::Rejected); });
        EXPECT_TRUE(menu->LimparJanelas());
        EXPECT_EQ(janela->JvMestre->currentWidget(), janela->jvPagePrincipal);
    }
}

// The launch-control set-up page's points each bear their label, so that a text one of them
// does not take is asked about by its point.
TEST_F(NomesDasPaginas, EachLaunchControlPointIsNamedWhenItsTextIsRefused)
{
    const struct {
        const char *campo, *texto, *rotulo;
    } pontos[] = {
        {"edtTempo1", "9999", "Tempo #1"},   {"edtTempo2", "9999", "Tempo #2"},   {"edtTempo3", "9999", "Tempo #3"},
        {"edtTempo4", "9999", "Tempo #4"},   {"edtTempo5", "9999", "Tempo #5"},   {"edtTempo_Final", "9999", "Tempo #6"},
        {"edtRPM_Inicial", "1", "Rotação #0"}, {"edtRPM1", "1", "Rotação #1"},   {"edtRPM2", "1", "Rotação #2"},
        {"edtRPM3", "1", "Rotação #3"},       {"edtRPM4", "1", "Rotação #4"},   {"edtRPM5", "1", "Rotação #5"},
        {"edtRPM_Final", "1", "Rotação #6"},
    };
    {
        ModalScript modal;
        menu->Clicar(QStringLiteral("lbAA_ControleLargada"));
    }
    QWidget *pagina = janela->JvMestre->currentWidget();
    for (const auto &p : pontos) {
        SCOPED_TRACE(p.campo);
        auto *campo = pagina->findChild<TEuEdit *>(QLatin1String(p.campo));
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->LabelCaption().trimmed(), QString::fromUtf8(p.rotulo));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, QLatin1String(p.texto));
        ASSERT_FALSE(campo->Recusa().isEmpty()) << campo->text().toStdString();
        ModalScript modal;
        modal.key(Qt::Key_Escape); // the page stays, with the text
        EXPECT_FALSE(menu->LimparJanelas());
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_TRUE(modal.shown()[0].text.contains(
            QStringLiteral("O campo \"%1\" da página \"Controle de rotação por tempo (Ajustes adicionais)\"").arg(QString::fromUtf8(p.rotulo))))
            << modal.shown()[0].text.toStdString();
        campo->Descartar();
    }
}

} // namespace
