// A page is asked about only when what it would write differs from what the map holds. On
// every page of the left menu, opened and left untouched, typed on and taken back with
// Escape, typed over with the value it shows, or after the map was saved, then left by
// another entry, by its own entry or by closing the map: no question. A real change still
// asks, and a page whose change "Salvar" wrote into the map asks no more.

#include "../ecu_image/MontarMapa.h"

#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "uArquivosMapaJanela.h"
#include "uEuForm.h"
#include "uFormBase.h"
#include "uFormIJMapBancadaA.h"

#include <QAbstractButton>

namespace {

enum class Rota { Nada, EscapeAposDigitar, MesmoValor, Salvar };
enum class Saida { OutraEntrada, MesmaEntrada, FecharMapa };

const char *nome(Rota r)
{
    switch (r) {
    case Rota::Nada: return "nada";
    case Rota::EscapeAposDigitar: return "Escape após digitar";
    case Rota::MesmoValor: return "o mesmo valor digitado";
    case Rota::Salvar: return "Salvar";
    }
    return "";
}

const char *nome(Saida s)
{
    switch (s) {
    case Saida::OutraEntrada: return "outra entrada";
    case Saida::MesmaEntrada: return "a mesma entrada";
    case Saida::FecharMapa: return "fechar o mapa";
    }
    return "";
}

// The first field of the page a tuner types a number into (not one that only steps).
TEuEdit *CampoDigitavel(QWidget *pagina)
{
    for (TEuEdit *e : pagina->findChildren<TEuEdit *>()) {
        const TEuDataType t = e->DataType();
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->focusPolicy() == Qt::NoFocus ||
            e->objectName().isEmpty() || e->text().isEmpty() || (t != dtInteger && t != dtFloat && t != dtCurrency))
            continue;
        // A value the map holds outside the field's range (the active map's number of a map
        // read from a file, 0) is the field's to limit when it is left: not this table's.
        if (e->RegraDoValor && !e->RegraDoValor(e->text()).isEmpty()) continue;
        if (e->OnKeyPress) {
            // Asked of the field's filter as a key would be, the page's own state kept.
            TEuForm *form = nullptr;
            for (QWidget *w = e->parentWidget(); w && !form; w = w->parentWidget()) form = qobject_cast<TEuForm *>(w);
            const bool alterado = form && form->TemAlteracao();
            QChar k(u'1');
            e->OnKeyPress(e, k);
            if (form) form->SetTemAlteracao(alterado);
            if (k.isNull()) continue;
        }
        return e;
    }
    return nullptr;
}

// Clicks the box's "Sim".
int ClicarSim(QDialog *d)
{
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(d) && QString(b->text()).remove(u'&') == QLatin1String("Sim")) {
            b->click();
            return d->result();
        }
    ADD_FAILURE() << "no Sim on " << DescribeDialog(d).text.toStdString();
    return int(QDialog::Rejected);
}

// A page's question or the map's (not the confirmation of "Salvar" itself).
bool EhPergunta(const QString &texto)
{
    return texto.contains(QStringLiteral("Existe alteração")) || texto.contains(QStringLiteral("Existem alterações")) ||
           texto.contains(QStringLiteral("Deseja salvar as alterações"));
}

class PerguntaSoSobreMudancas : public TJanelaDeLeitura {
protected:
    QString arquivo;

    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        arquivo = pasta.filePath(QStringLiteral("base.mzmbx"));
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        abrirMapa();
    }

    void abrirMapa()
    {
        ModalScript semCaixas;
        ASSERT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
        janela->MostrarMenu();
        QApplication::processEvents();
    }

    QWidget *clicar(const QString &entrada)
    {
        MenuLateral(*janela)->Clicar(entrada);
        QApplication::processEvents();
        return janela->JvMestre->currentWidget();
    }

    void digitar(TEuEdit *campo, const QString &texto)
    {
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        campo->setFocus(Qt::TabFocusReason);
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }

    // The route on the page shown; false when the page has no field for it.
    bool seguir(Rota r, QWidget *pagina, ModalScript &modal)
    {
        switch (r) {
        case Rota::Nada: return true;
        case Rota::EscapeAposDigitar:
        case Rota::MesmoValor: {
            TEuEdit *campo = CampoDigitavel(pagina);
            if (!campo) return false;
            const QString mostrado = campo->text();
            if (r == Rota::MesmoValor) {
                digitar(campo, mostrado);
                EXPECT_TRUE(campo->Digitado());
            } else {
                digitar(campo, mostrado == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1"));
                EXPECT_TRUE(campo->Digitado());
                QTest::keyClick(campo, Qt::Key_Escape);
                EXPECT_EQ(campo->text(), mostrado);
            }
            return true;
        }
        case Rota::Salvar:
            modal.click("&Sim"); // "Salvar Mapa no PC"
            janela->btnSalvar->click();
            return true;
        }
        return false;
    }

    // Closing the map asks first whether to close it: the caller answers.
    void sair(Saida s, const QString &entrada)
    {
        switch (s) {
        case Saida::OutraEntrada:
            clicar(entrada == QLatin1String("lbIJ_CorrecaoRPM") ? QStringLiteral("lbIJ_CorrecaoTempAr")
                                                                 : QStringLiteral("lbIJ_CorrecaoRPM"));
            break;
        case Saida::MesmaEntrada: clicar(entrada); break;
        case Saida::FecharMapa:
            janela->btnFecharMapa->click();
            EXPECT_EQ(MapaAtual(), nullptr);
            abrirMapa();
            break;
        }
    }

    static QStringList perguntas(const ModalScript &modal)
    {
        QStringList r;
        for (const ShownDialog &d : modal.shown())
            if (EhPergunta(d.text)) r << d.text;
        return r;
    }
};

TEST_F(PerguntaSoSobreMudancas, NenhumaPerguntaSemMudanca)
{
    int comCampo = 0;
    for (const TEntradaMenu &e : EntradasMenu()) {
        const QString entrada = QLatin1String(e.Nome);
        for (const Rota r : {Rota::Nada, Rota::EscapeAposDigitar, Rota::MesmoValor, Rota::Salvar})
            for (const Saida s : {Saida::OutraEntrada, Saida::MesmaEntrada, Saida::FecharMapa}) {
                SCOPED_TRACE(QStringLiteral("%1 / %2 / %3")
                                 .arg(entrada, QString::fromUtf8(nome(r)), QString::fromUtf8(nome(s)))
                                 .toStdString());
                ModalScript modal;
                QWidget *pagina = clicar(entrada);
                ASSERT_NE(pagina, janela->jvPagePrincipal);
                if (!seguir(r, pagina, modal)) break;
                if (r == Rota::EscapeAposDigitar && s == Saida::OutraEntrada) ++comCampo;
                if (s == Saida::FecharMapa) modal.click("&Sim"); // "Fechar mapa atual?"
                sair(s, entrada);
                EXPECT_EQ(perguntas(modal), QStringList());
                EXPECT_EQ(modal.pending(), 0);
                // Whatever was left open goes unasked before the next row.
                if (janela->Ganchos.DescartarJanelas) janela->Ganchos.DescartarJanelas();
            }
    }
    EXPECT_GE(comCampo, 6) << "pages with a field to type in";
}

// A real change still asks on leaving; written into the map by "Salvar" (its page question
// answered Sim), it asks no more: the main fuel map, the rpm correction (a cell stepped) and
// the ignition set-up page (a number typed).
TEST_F(PerguntaSoSobreMudancas, UmaMudancaPerguntaEDepoisDeSalvaNaoPerguntaMais)
{
    const struct {
        const char *entrada;
        std::function<void(QWidget *)> mudar;
    } casos[] = {
        {"lbIJ_MapaInjecaoPrincipal",
         [](QWidget *p) {
             auto *f = p->findChild<TformMapBancadaA *>();
             ASSERT_NE(f, nullptr);
             f->GridA->setFocus();
             QTest::keyClick(f->GridA, Qt::Key_Plus);
         }},
        {"lbIJ_CorrecaoRPM",
         [](QWidget *p) {
             auto *f = p->findChild<TformBase *>();
             ASSERT_NE(f, nullptr);
             f->Grid->setFocus();
             QTest::keyClick(f->Grid, Qt::Key_Plus);
         }},
        {"lbConfig_Ignicao",
         [this](QWidget *p) {
             auto *campo = p->findChild<TEuEdit *>(QStringLiteral("edtDenteSincronismo"));
             ASSERT_NE(campo, nullptr);
             digitar(campo, campo->text() == QStringLiteral("30") ? QStringLiteral("31") : QStringLiteral("30"));
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        const QString entrada = QLatin1String(c.entrada);
        for (const Saida s : {Saida::OutraEntrada, Saida::MesmaEntrada, Saida::FecharMapa}) {
            SCOPED_TRACE(nome(s));
            {
                ModalScript modal;
                c.mudar(clicar(entrada));
                // The page's question, or closing the map and the map's question.
                if (s == Saida::FecharMapa) modal.click("&Sim");
                modal.click("&Não");
                sair(s, entrada);
                EXPECT_EQ(perguntas(modal).size(), 1);
            }
            if (janela->Ganchos.DescartarJanelas) janela->Ganchos.DescartarJanelas();
            {
                ModalScript modal;
                c.mudar(clicar(entrada));
                // "Salvar Mapa no PC", and the page's question if the save asks one.
                modal.click("&Sim");
                modal.otherwise([](QDialog *d) {
                    EXPECT_TRUE(EhPergunta(DescribeDialog(d).text)) << DescribeDialog(d).text.toStdString();
                    return ClicarSim(d);
                });
                janela->btnSalvar->click();
                const int antes = int(modal.shown().size());
                modal.otherwise({});
                if (s == Saida::FecharMapa) modal.click("&Sim");
                sair(s, entrada);
                QStringList depois;
                for (const ShownDialog &d : modal.shown().mid(antes))
                    if (EhPergunta(d.text)) depois << d.text;
                EXPECT_EQ(depois, QStringList());
            }
            if (janela->Ganchos.DescartarJanelas) janela->Ganchos.DescartarJanelas();
        }
    }
}

} // namespace

