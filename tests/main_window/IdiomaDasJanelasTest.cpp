// The windows a tuner opens beside the map in English, French and Spanish: the real-time
// panel, the datalogger tab's buttons, the axis-scale dialog of the preferences with its
// warnings, the colour table, the update dialog, the pressure-scale calculator (F2) and
// the language choice. Each is shown first in Portuguese; in the other languages no text
// may be the one the Portuguese screen showed (units, names and words the language
// writes as Portuguese aside), nor hold a Portuguese-only word.

#include "PrincipalFixture.h"
#include "TextosMostrados.h"

#include "EuComboEdit.h"
#include "EuDialogs.h"
#include "uConfigLocal.h"
#include "uFormAtualizacao.h"
#include "uFormConfigEscalaPressao.h"
#include "uFormIdiomaDlg.h"
#include "uFormPerCores.h"
#include "uFormTabelaDeCores.h"
#include "uPainelTempoReal.h"
#include "uformConfigEixo.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>
#include <vector>

namespace {

// Units, instruments' names and words each language writes as Portuguese does.
bool Comum(const QString &texto, int idioma)
{
    static const QStringList todos = {"lambda", "Lambda", "RPM", "TPS", "MAP ( bar )", "bar", "ms", "volts", "°C",
                                      "Two Step", "Shift light", "Min / Max", "Zoom -", "Zoom +", "( + ) Zoom",
                                      "( - ) Zoom", "Status:", "Português", "English", "Français", "Español"};
    static const QStringList ingles = {"Touch"};
    static const QStringList frances = {"Canal"};
    static const QStringList espanhol = {"Canal", "Idioma", "Configurar escala", "Valor mínimo", "Valor máximo",
                                         "Validar", "Resultado", "Zoom original", "Temp. motor", "Aviso",
                                         "Comparar loggers"};
    static const QRegularExpression numeroEUnidade(QStringLiteral("^[-\\d.,\\s]+(ms|bar|volts|°C)$"));
    if (todos.contains(texto) || numeroEUnidade.match(texto).hasMatch() || texto.startsWith(u"ZAV Adeviva") ||
        texto.startsWith(u"Firmware "))
        return true;
    // Spanish writes the advance's unit and "Zoom original" as Portuguese does.
    const QString umaLinha = QString(texto).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    if (idioma == idEspanhol && (espanhol.contains(umaLinha) || texto.endsWith(u"° APMS"))) return true;
    return (idioma == idIngles && ingles.contains(texto)) || (idioma == idFrances && frances.contains(texto));
}

QStringList Falhas(const QStringList &textos, const std::set<QString> &portugues, int idioma)
{
    QStringList outros;
    for (const QString &t : textos)
        if (!Comum(t, idioma)) outros << t;
    return EmPortugues(outros, portugues, idioma);
}

class IdiomaDasJanelas : public PrincipalFixture {
protected:
    // The texts of every box the action shows, each read, then ended by the next answer.
    static QStringList caixas(const std::function<void(ModalScript &, QStringList &)> &roteiro,
                              const std::function<void()> &acao)
    {
        QStringList textos;
        ModalScript modal;
        roteiro(modal, textos);
        acao();
        EXPECT_EQ(modal.pending(), 0);
        return textos;
    }

    // One box, read and closed.
    static QStringList umaCaixa(const std::function<void()> &acao)
    {
        return caixas(
            [](ModalScript &m, QStringList &t) {
                m.answer([&t](QDialog *d) {
                    t << Textos(d);
                    return int(QDialog::Rejected);
                });
            },
            acao);
    }

    // Each scene in Portuguese, then in English, French and Spanish.
    static void verificarCenas(const std::vector<std::pair<const char *, std::function<QStringList()>>> &cenas)
    {
        for (const auto &[nome, mostrar] : cenas) {
            SCOPED_TRACE(nome);
            std::set<QString> portugues;
            for (TIdioma i : {tBR, tEN, tFR, tES}) {
                ConfigLocal().SetIdioma(i);
                const QStringList textos = mostrar();
                if (i == tBR) {
                    ASSERT_FALSE(textos.isEmpty());
                    portugues.insert(textos.begin(), textos.end());
                    continue;
                }
                const QStringList falhas = Falhas(textos, portugues, int(i));
                EXPECT_TRUE(falhas.isEmpty()) << nome << " in " << int(i) << ": \""
                                              << falhas.join(QStringLiteral("\", \"")).toStdString() << "\"";
            }
        }
    }
};

TEST_F(IdiomaDasJanelas, PreferencesDialogsUpdateCalculatorAndLanguageChoiceShowNoPortuguese)
{
    const auto preferencias = [] {
        auto f = std::make_unique<TfrmPerCores>();
        f->Idioma();
        return f;
    };
    // The warning a manual scale gets when saved with the values `valores` gives it.
    const auto avisoDaEscala = [&](int canal, const std::function<void(TformConfigEixo &)> &valores) {
        return caixas(
            [&](ModalScript &m, QStringList &t) {
                m.answer([&](QDialog *d) {
                     auto *e = qobject_cast<TformConfigEixo *>(d);
                     e->ckbAutomatico->setChecked(false);
                     valores(*e);
                     e->btnSalvar->click();
                     return int(QDialog::Rejected);
                 }).answer([&t](QDialog *d) {
                    t << Textos(d);
                    return int(QDialog::Accepted);
                });
            },
            [&] { preferencias()->EditarEscala(canal); });
    };
    const std::vector<std::pair<const char *, std::function<QStringList()>>> cenas = {
        {"escala da rotação", [&] { return umaCaixa([&] { preferencias()->EditarEscala(1); }); }},
        {"escala do ponto", [&] { return umaCaixa([&] { preferencias()->EditarEscala(4); }); }},
        {"escala da pressão de óleo", [&] { return umaCaixa([&] { preferencias()->EditarEscala(12); }); }},
        {"escala: mínimo acima do máximo",
         [&] {
             return avisoDaEscala(2, [](TformConfigEixo &e) {
                 e.edtMin->SetAsFloat(5);
                 e.edtMax->SetAsFloat(1);
             });
         }},
        {"escala: números inválidos",
         [&] { return avisoDaEscala(3, [](TformConfigEixo &e) { e.edtMin->setText(QStringLiteral("abc")); }); }},
        {"pasta inválida",
         [&] {
             auto f = preferencias();
             f->edtPastaLogger->setText(QStringLiteral("relativa"));
             return umaCaixa([&] { f->btnSalvarClick(); });
         }},
        {"tabela de cores", [] { return umaCaixa([] { PickColor(Qt::red); }); }},
        {"atualização", [] { return umaCaixa([] { ShowUpdateForm(TAtualizador()); }); }},
        {"atualização: desligar a verificação",
         [] {
             return caixas(
                 [](ModalScript &m, QStringList &t) {
                     m.answer([](QDialog *d) {
                          auto *f = qobject_cast<TformAtualizacao *>(d);
                          f->ckbAtualizacaoAutomatica->setChecked(false);
                          f->btnSair->click();
                          return int(QDialog::Rejected);
                      }).answer([&t](QDialog *d) {
                         t << Textos(d);
                         return int(mrNo);
                     });
                 },
                 [] { ShowUpdateForm(TAtualizador()); });
         }},
        {"calculadora de escala (F2)",
         [] {
             TFormConfigEscalaPressao f;
             f.show();
             return Textos(&f);
         }},
        {"escolha do idioma",
         [] {
             int idioma = 0;
             return umaCaixa([&] { ExecuteLanguageDialog(idioma); });
         }},
    };
    verificarCenas(cenas);
}

// The panel before the first reading and after one, and the datalogger tab's buttons
// with their tips.
TEST_F(IdiomaDasJanelas, RealTimePanelAndDataloggerButtonsShowNoPortuguese)
{
    const auto painel = [](bool comLeitura) {
        QFrame quadro;
        new QHBoxLayout(&quadro);
        TPainelTempoReal p(&quadro);
        p.CarregarTraducao(ConfigLocal().IdiomaInt());
        if (comLeitura) {
            TLeituraTempoReal l;
            l.PontoIgnicao = 12.5;
            p.Mostrar(l);
        }
        quadro.show();
        return Textos(&quadro);
    };
    TformPrincipal &w = criar();
    const std::vector<std::pair<const char *, std::function<QStringList()>>> cenas = {
        {"painel em repouso", [&] { return painel(false); }},
        {"painel com leitura", [&] { return painel(true); }},
        {"botões do datalogger",
         [&] {
             w.CarregarTraducao();
             return Textos(w.ScroolTop);
         }},
    };
    verificarCenas(cenas);
}

// The advance's unit in each language, and the slip "° AMPS" gone from the first screen.
TEST_F(IdiomaDasJanelas, RealTimeAdvanceShowsItsUnitInTheLanguage)
{
    const struct {
        TIdioma idioma;
        const char *unidade;
    } casos[] = {{tBR, " ° APMS"}, {tEN, " ° BTDC"}, {tFR, " ° av. PMH"}, {tES, " ° APMS"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.idioma));
        QFrame quadro;
        new QHBoxLayout(&quadro);
        TPainelTempoReal p(&quadro);
        p.CarregarTraducao(int(c.idioma));
        const QString unidade = QString::fromUtf8(c.unidade);
        EXPECT_TRUE(p.lbPonto->text().endsWith(unidade)) << p.lbPonto->text().toStdString();
        // The label holds the longest advance in its unit.
        p.lbPonto->setText(QStringLiteral("-00,000") + unidade);
        EXPECT_LE(p.lbPonto->fontMetrics().horizontalAdvance(p.lbPonto->text()), p.lbPonto->width());
        TLeituraTempoReal l;
        l.PontoIgnicao = -3;
        p.Mostrar(l);
        EXPECT_TRUE(p.lbPonto->text().endsWith(unidade)) << p.lbPonto->text().toStdString();
    }
}

} // namespace
