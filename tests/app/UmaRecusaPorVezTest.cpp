// A text a field refuses, left by any way a tuner leaves a field, on every page with two
// or more number fields that refuse: from a page just opened, one box at most (never one
// while another is open), it tells that field's refusal, the field keeps its text and the
// focus, and the map holds what it held. Two refusing fields used to take the focus from
// each other, refusal after refusal, until the stack overflowed.

#include "../ecu_image/MontarMapa.h"

#include "EuStdCtrlsEdit.h"
#include "JanelaDeLeitura.h"
#include "uEuForm.h"
#include "uArquivosMapaJanela.h"
#include "uFormConfigEscalaPressao.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>

namespace {

// Texts a number field may refuse: a sign alone, a separator alone, a number past any range.
const char *const kRecusaveis[] = {"-", ",", "99999999"};

bool AceitaDigitacao(const TEuEdit *e)
{
    const TEuDataType t = e->DataType();
    return e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->focusPolicy() != Qt::NoFocus &&
           (t == dtInteger || t == dtFloat || t == dtCurrency);
}

// The field's window active, as the tuner has it while typing.
void Ativar(QWidget *janela)
{
    janela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
}

void Digitar(TEuEdit *e, const QString &texto)
{
    Ativar(e->window());
    e->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, texto);
}

// Records every box and answers it with the button named next (its first button when
// none is named), as a real box is answered: its window active while it is open, the
// window under it active again once it closes. A box shown while another is open is
// recorded as nested; a box with no named button left fails the test.
class Caixas {
public:
    explicit Caixas(QStringList respostas = {}) : m_anterior(ModalHandlerInUse()), m_respostas(std::move(respostas))
    {
        const bool nomeadas = !m_respostas.isEmpty();
        SetModalHandler([this, nomeadas](QDialog *d) {
            mostradas << DescribeDialog(d);
            if (m_abertas > 0) ++aninhadas;
            ++m_abertas;
            int r = int(QDialog::Rejected);
            const QList<QAbstractButton *> botoes = d->findChildren<QAbstractButton *>();
            QWidget *ativa = QApplication::activeWindow();
            d->show();
            if (nomeadas && m_respostas.isEmpty()) ADD_FAILURE() << "unexpected box: " << mostradas.last().text.toStdString();
            const QString nome = nomeadas && !m_respostas.isEmpty() ? m_respostas.takeFirst() : QString();
            for (QAbstractButton *b : botoes)
                if (b->isVisibleTo(d) && (nome.isEmpty() || QString(b->text()).remove(u'&') == nome)) {
                    b->click();
                    r = d->result();
                    break;
                }
            d->hide();
            // Closed, the box hands the activation back to the window under it.
            if (ativa) Ativar(ativa);
            --m_abertas;
            return r;
        });
    }
    ~Caixas()
    {
        SetModalHandler(m_anterior);
        EXPECT_TRUE(m_respostas.isEmpty()) << "boxes never shown: " << m_respostas.join(u',').toStdString();
    }

    QList<ShownDialog> mostradas;
    int aninhadas = 0;

private:
    ModalHandler m_anterior;
    QStringList m_respostas;
    int m_abertas = 0;
};

// A page that opens fresh each time, and the window its fields live in.
struct Alvo {
    QString nome;
    std::function<QWidget *()> abrir;
};

struct SaidaDaRecusa {
    const char *nome;
    std::function<void(TEuEdit *campo, TEuEdit *outro)> sair;
};

// A click on the field's form where no control is (its background, a caption, the
// scrolled content under them): a click on the page.
void ClicarNaPagina(TEuEdit *campo)
{
    QWidget *pagina = campo->window();
    for (QWidget *w = campo->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<TEuForm *>(w)) {
            pagina = w;
            break;
        }
    for (int y = pagina->height() - 3; y > 0; y -= 7)
        for (int x = pagina->width() - 3; x > 0; x -= 7) {
            QWidget *alvo = pagina->childAt(x, y);
            if (!alvo) alvo = pagina;
            if (alvo->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(alvo)) continue;
            QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(pagina, QPoint(x, y)));
            return;
        }
    ADD_FAILURE() << "no free point on the page";
}

const SaidaDaRecusa kSaidas[] = {
    {"Tab", [](TEuEdit *c, TEuEdit *) { QTest::keyClick(c, Qt::Key_Tab); }},
    {"Shift+Tab", [](TEuEdit *c, TEuEdit *) { QTest::keyClick(c, Qt::Key_Backtab, Qt::ShiftModifier); }},
    {"Enter", [](TEuEdit *c, TEuEdit *) { QTest::keyClick(c, Qt::Key_Return); }},
    {"clique em outro campo", [](TEuEdit *, TEuEdit *o) { QTest::mouseClick(o, Qt::LeftButton); }},
    {"clique na página", [](TEuEdit *c, TEuEdit *) { ClicarNaPagina(c); }},
};

class UmaRecusaPorVez : public TJanelaDeLeitura {
protected:
    QByteArray imagem()
    {
        TZembrax *m = MapaAtual();
        if (!m) return QByteArray();
        m->Salvar();
        return ImagemRX(*m);
    }

    void fecharPaginas()
    {
        ModalScript semCaixas;
        if (janela->Ganchos.DescartarJanelas) janela->Ganchos.DescartarJanelas();
        QApplication::processEvents();
    }

    Alvo doMenu(const QString &entrada)
    {
        return {entrada, [this, entrada] {
                    fecharPaginas();
                    janela->pgPrincipal->setCurrentWidget(janela->tbECU);
                    ModalScript semCaixas;
                    MenuLateral(*janela)->Clicar(entrada);
                    QApplication::processEvents();
                    return janela->JvMestre->currentWidget();
                }};
    }

    // The number fields of the page that refuse a text, with the first text each refuses.
    QList<QPair<QString, QString>> recusantes(QWidget *pagina)
    {
        QList<QPair<QString, QString>> r;
        for (TEuEdit *e : pagina->findChildren<TEuEdit *>()) {
            if (!AceitaDigitacao(e) || e->objectName().isEmpty()) continue;
            for (const char *t : kRecusaveis) {
                Caixas caixas;
                Digitar(e, QString::fromLatin1(t));
                const bool recusa = !e->Recusa().isEmpty();
                e->Descartar();
                if (recusa) {
                    r << qMakePair(e->objectName(), QString::fromLatin1(t));
                    break;
                }
            }
        }
        return r;
    }

    void verificar(const Alvo &alvo)
    {
        SCOPED_TRACE(alvo.nome.toStdString());
        QWidget *pagina = alvo.abrir();
        ASSERT_NE(pagina, nullptr);
        const QList<QPair<QString, QString>> campos = recusantes(pagina);
        if (campos.size() < 2) return;
        ++m_paginas;
        for (const SaidaDaRecusa &s : kSaidas) {
            SCOPED_TRACE(s.nome);
            pagina = alvo.abrir();
            auto *campo = pagina->findChild<TEuEdit *>(campos[0].first);
            auto *outro = pagina->findChild<TEuEdit *>(campos[1].first);
            ASSERT_TRUE(campo && outro);
            SCOPED_TRACE(campo->objectName().toStdString() + " \"" + campos[0].second.toStdString() + "\"");
            const QByteArray antes = imagem();
            TZembrax *mapa = MapaAtual();
            Caixas caixas;
            Digitar(campo, campos[0].second);
            const QString texto = campo->text();
            const QString recusa = campo->Recusa();
            QPointer<TEuEdit> vivo(campo);
            s.sair(campo, outro);
            QApplication::processEvents();
            ASSERT_TRUE(vivo);
            EXPECT_EQ(caixas.aninhadas, 0);
            ASSERT_LE(caixas.mostradas.size(), 1);
            if (!caixas.mostradas.isEmpty()) {
                EXPECT_TRUE(caixas.mostradas.first().text.contains(recusa)) << caixas.mostradas.first().text.toStdString();
                // The box over it gone, the window gives the focus back to the field.
                EXPECT_EQ(campo->window()->focusWidget(), campo);
            }
            EXPECT_EQ(campo->text(), texto);
            EXPECT_EQ(MapaAtual(), mapa);
            EXPECT_EQ(imagem(), antes);
            campo->Descartar();
        }
    }

    // A map with independent banks (the fuel quick adjustment shows banks A and B), saved
    // and opened from its file as a tuner opens it; the file's path.
    QString abrirMapaComBancadas()
    {
        auto m = MontarMapa(ImagemPadrao());
        m->Configuracoes.TipoInjecao = tpMultiponto;
        m->Configuracoes.TipoBancada = tpAB_Independentes;
        DefinirMapaAtual(std::move(m));
        const QString arquivo = pasta.filePath(QStringLiteral("bancadas.mzmbx"));
        QFile::remove(arquivo);
        EXPECT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        EXPECT_TRUE(janela->Ganchos.AbrirMapa(arquivo));
        janela->MostrarMenu();
        return arquivo;
    }

    static QByteArray bytes(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void reiniciarJanela()
    {
        TearDown();
        SetUp();
    }

    Alvo escalaPressao()
    {
        return {QStringLiteral("F2"), [] {
                    TFormConfigEscalaPressao *f = MostrarEscalaPressao();
                    f->close();
                    f = MostrarEscalaPressao();
                    (void)QTest::qWaitForWindowExposed(f);
                    return static_cast<QWidget *>(f);
                }};
    }

    // The chart window's launch-control page, over a recording.
    Alvo controleDeLargada()
    {
        janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
        EXPECT_NE(abrir(corrida(QStringLiteral("logs"))), nullptr);
        return {QStringLiteral("Controle de largada"), [this] {
                    janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
                    if (janela->btnLoggerControleLargada->isChecked()) janela->btnLoggerControleLargada->click();
                    janela->btnLoggerControleLargada->click();
                    QApplication::processEvents();
                    return static_cast<QWidget *>(janela->tbDatalogger);
                }};
    }

    int m_paginas = 0;
};

TEST_F(UmaRecusaPorVez, CadaPaginaComDoisCamposQueRecusam)
{
    abrirMapaComBancadas();
    for (const TEntradaMenu &e : EntradasMenu()) verificar(doMenu(QLatin1String(e.Nome)));
    EXPECT_GE(m_paginas, 3);
    fecharPaginas();
    verificar(escalaPressao());
    verificar(controleDeLargada());
    EXPECT_GE(m_paginas, 5);
}

// Escape in a field holding a typed text puts back what the program last wrote there:
// nothing written, nothing refused when the field is left. On every page above.
TEST_F(UmaRecusaPorVez, EscapeDevolveOTextoDoPrograma)
{
    abrirMapaComBancadas();
    QList<Alvo> alvos;
    for (const char *e : {"lbIJ_AjusteRapido", "lbGeradorMapaBase", "lbAA_ControleLargada"})
        alvos << doMenu(QLatin1String(e));
    alvos << escalaPressao() << controleDeLargada();
    for (const Alvo &alvo : alvos) {
        SCOPED_TRACE(alvo.nome.toStdString());
        QWidget *pagina = alvo.abrir();
        const QList<QPair<QString, QString>> campos = recusantes(pagina);
        ASSERT_FALSE(campos.isEmpty());
        pagina = alvo.abrir();
        auto *campo = pagina->findChild<TEuEdit *>(campos[0].first);
        ASSERT_NE(campo, nullptr);
        const QString doPrograma = campo->text();
        const QByteArray antes = imagem();
        Caixas caixas;
        Digitar(campo, campos[0].second);
        ASSERT_NE(campo->text(), doPrograma);
        QTest::keyClick(campo, Qt::Key_Escape);
        EXPECT_EQ(campo->text(), doPrograma);
        EXPECT_FALSE(campo->Digitado());
        EXPECT_TRUE(campo->isVisible());
        QTest::keyClick(campo, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(caixas.mostradas.isEmpty());
        EXPECT_EQ(imagem(), antes);
    }
}

// The acts that let the map's edits go let a refused text go with them, unasked about
// it: "Desfazer alterações", and "Fechar mapa atual" answered No. Exit asks about the
// page before any other question: Yes tells the refusal and keeps everything, No lets
// the text go and goes on to the map's question.
TEST_F(UmaRecusaPorVez, DesfazerFecharESairComTextoRecusado)
{
    enum class Ato { Desfazer, FecharNao, SairSim, SairNao };
    const struct {
        const char *nome;
        Ato ato;
        bool passo; // the field stepped before the typing: the page holds an edit of its own
    } casos[] = {{"Desfazer alterações", Ato::Desfazer, false},
                 {"Desfazer alterações após um passo", Ato::Desfazer, true},
                 {"Fechar mapa atual, Não", Ato::FecharNao, false},
                 {"Fechar mapa atual após um passo, Não", Ato::FecharNao, true},
                 {"sair, Sim", Ato::SairSim, false},
                 {"sair, Não", Ato::SairNao, false}};
    const QString pergunta = QStringLiteral("O campo \"Todo o mapa ( A )\" da página \"Ajuste rápido (Injeção)\" tem um texto que a página não aceita: \"-\".\r\nDeseja corrigi-lo? \"Não\" descarta o que foi digitado.");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = abrirMapaComBancadas();
        const QByteArray doArquivo = bytes(arquivo);
        // The map changed elsewhere, so the map's own question comes too.
        MapaAtual()->Injecao.AjusteRapidoMapaPrincipalB = 7;
        MapaAtual()->Salvar();
        QWidget *pagina = doMenu(QStringLiteral("lbIJ_AjusteRapido")).abrir();
        auto *campo = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapidoBancada_A"));
        ASSERT_NE(campo, nullptr);
        if (c.passo) {
            Ativar(campo->window());
            campo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(campo, Qt::Key_Up);
            QTest::keyClick(campo, Qt::Key_Tab);
        }
        Digitar(campo, QStringLiteral("-"));
        QStringList respostas;
        switch (c.ato) {
        case Ato::Desfazer: respostas = {"Sim"}; break;
        case Ato::FecharNao: respostas = {"Sim", "Não", "Não"}; break;
        case Ato::SairSim: respostas = {"Sim", "Ok"}; break;
        case Ato::SairNao: respostas = {"Não", "Não"}; break;
        }
        // Each row runs to its end (an assertion ends the row, not the table).
        [&] {
            Caixas modal(respostas);
            const QList<ShownDialog> &caixas = modal.mostradas;
            switch (c.ato) {
            case Ato::Desfazer:
                janela->btnDesfazerAlteracoes->click();
                ASSERT_EQ(caixas.size(), 1);
                ASSERT_NE(MapaAtual(), nullptr);
                EXPECT_EQ(MapaAtual()->Injecao.AjusteRapidoMapaPrincipalB, 0);
                break;
            case Ato::FecharNao:
                janela->btnFecharMapa->click();
                ASSERT_EQ(caixas.size(), 3);
                EXPECT_EQ(caixas[1].text, pergunta);
                EXPECT_EQ(MapaAtual(), nullptr);
                break;
            case Ato::SairSim:
                EXPECT_FALSE(janela->close());
                ASSERT_EQ(caixas.size(), 2);
                EXPECT_EQ(caixas[0].text, pergunta);
                EXPECT_TRUE(caixas[1].text.contains(QStringLiteral("Informe um número.")));
                EXPECT_TRUE(janela->isVisible());
                ASSERT_NE(MapaAtual(), nullptr);
                EXPECT_EQ(janela->JvMestre->currentWidget(), pagina);
                EXPECT_EQ(campo->text(), "-");
                EXPECT_EQ(campo->window()->focusWidget(), campo);
                break;
            case Ato::SairNao:
                EXPECT_TRUE(janela->close());
                ASSERT_EQ(caixas.size(), 2);
                EXPECT_EQ(caixas[0].text, pergunta);
                EXPECT_TRUE(caixas[1].text.startsWith(QStringLiteral("Deseja salvar as alterações do mapa no PC?")));
                EXPECT_EQ(MapaAtual(), nullptr);
                break;
            }
            for (const ShownDialog &d : caixas) EXPECT_FALSE(d.text.startsWith(QStringLiteral("Informe um número.")));
            EXPECT_EQ(bytes(arquivo), doArquivo);
        }();
        reiniciarJanela();
    }
}

// A tab of the window chosen while a field holds a text it refuses puts the page away with
// its text, unrefused (the field could not take the focus back); back on the page, leaving
// the field refuses it once.
TEST_F(UmaRecusaPorVez, OutraAbaGuardaOTextoSemRecusar)
{
    abrirMapaComBancadas();
    QWidget *pagina = doMenu(QStringLiteral("lbIJ_AjusteRapido")).abrir();
    auto *campo = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapidoBancada_A"));
    ASSERT_NE(campo, nullptr);
    const QByteArray antes = imagem();
    Digitar(campo, QStringLiteral("-"));
    {
        Caixas nenhuma;
        janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
        QApplication::processEvents();
        EXPECT_TRUE(nenhuma.mostradas.isEmpty());
        janela->pgPrincipal->setCurrentWidget(janela->tbECU);
        QApplication::processEvents();
        EXPECT_TRUE(nenhuma.mostradas.isEmpty());
    }
    EXPECT_EQ(campo->text(), "-");
    EXPECT_TRUE(TPaginasEditores::Alterada(*qobject_cast<TEuForm *>(campo->parentWidget())));
    Caixas uma;
    Digitar(campo, QString());
    QTest::keyClicks(campo, QStringLiteral("-"));
    QTest::keyClick(campo, Qt::Key_Tab);
    ASSERT_EQ(uma.mostradas.size(), 1);
    EXPECT_EQ(uma.mostradas.first().text, QStringLiteral("Informe um número."));
    EXPECT_EQ(imagem(), antes);
}

// A second field holding a text it refuses, put there by its menu's Paste (which takes no
// focus): leaving the first field refuses it alone, the focus going back to it leaves the
// second unasked; then each is refused in its turn, one box at a time. Each refusal's
// taking the focus back used to refuse the other, until the stack overflowed.
TEST_F(UmaRecusaPorVez, SegundoCampoComTextoColadoNaoRecusaAoVoltarOFoco)
{
    abrirMapaComBancadas();
    QWidget *pagina = doMenu(QStringLiteral("lbIJ_AjusteRapido")).abrir();
    auto *campo = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapidoBancada_A"));
    auto *outro = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapidoBancada_B"));
    ASSERT_TRUE(campo && outro);
    const QByteArray antes = imagem();
    const QString recusa = QStringLiteral("Informe um número.");
    Caixas caixas;
    Digitar(campo, QStringLiteral("-"));
    // The right click's press asks the first field to let the focus go: it refuses.
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    const QPoint p(outro->width() / 2, outro->height() / 2);
    QTest::mousePress(outro, Qt::RightButton, {}, p);
    QContextMenuEvent menuEvento(QContextMenuEvent::Mouse, p, outro->mapToGlobal(p));
    QApplication::sendEvent(outro, &menuEvento);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *colar = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste")) colar = a;
    ASSERT_TRUE(colar && colar->isEnabled());
    colar->trigger();
    menu->close();
    QTest::mouseRelease(outro, Qt::RightButton, {}, p);
    QApplication::processEvents();
    // Pasted where its caret was, after the field's number.
    const QString colado = outro->text();
    ASSERT_TRUE(colado.endsWith(u'-')) << colado.toStdString();
    const QString recusaDoOutro = outro->Recusa();
    ASSERT_FALSE(recusaDoOutro.isEmpty());
    for (const ShownDialog &d : caixas.mostradas) EXPECT_TRUE(d.text.contains(recusa)) << d.text.toStdString();
    const qsizetype depoisDoMenu = caixas.mostradas.size();

    // Tab takes the focus to the second field: the first refuses, and takes the focus back.
    Ativar(campo->window());
    if (campo->window()->focusWidget() != campo) campo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(campo, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(caixas.aninhadas, 0);
    ASSERT_EQ(caixas.mostradas.size(), depoisDoMenu + 1);
    EXPECT_EQ(campo->window()->focusWidget(), campo);
    EXPECT_EQ(campo->text(), "-");
    EXPECT_EQ(outro->text(), colado);

    // The first put back, the second is left in its turn: its own refusal, once.
    QTest::keyClick(campo, Qt::Key_Escape);
    QTest::keyClick(campo, Qt::Key_Tab);
    QApplication::processEvents();
    if (campo->window()->focusWidget() != outro) outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(caixas.mostradas.size(), depoisDoMenu + 1);
    QTest::keyClick(outro, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(caixas.aninhadas, 0);
    ASSERT_EQ(caixas.mostradas.size(), depoisDoMenu + 2);
    EXPECT_TRUE(caixas.mostradas.last().text.contains(recusaDoOutro)) << caixas.mostradas.last().text.toStdString();
    EXPECT_EQ(outro->window()->focusWidget(), outro);
    EXPECT_EQ(outro->text(), colado);
    EXPECT_EQ(imagem(), antes);
    outro->Descartar();
}

// A left-menu click refused by the page shown: the status bar's hint names that page,
// not the entry clicked.
TEST_F(UmaRecusaPorVez, CliqueRecusadoNoMenuNomeiaAPaginaMostrada)
{
    abrirMapaComBancadas();
    TMenuLateral *menu = MenuLateral(*janela);
    QWidget *pagina = doMenu(QStringLiteral("lbIJ_AjusteRapido")).abrir();
    janela->AppHint(menu->Rotulo(QStringLiteral("lbIJ_AjusteRapido"))->statusTip());
    const QString dicaDaPagina = janela->Painel(2);
    ASSERT_FALSE(dicaDaPagina.isEmpty());
    auto *campo = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapidoBancada_A"));
    Digitar(campo, QStringLiteral("-"));
    // The pointer over the entry clicked shows its hint; the click is the mouse's.
    QLabel *entrada = menu->Rotulo(QStringLiteral("lbIJ_CorrecaoRPM"));
    QEnterEvent sobre(QPointF(8, 4), QPointF(entrada->mapTo(janela.get(), QPoint(8, 4))),
                      QPointF(entrada->mapToGlobal(QPoint(8, 4))));
    QApplication::sendEvent(entrada, &sobre);
    ASSERT_NE(janela->Painel(2), dicaDaPagina);
    Caixas modal({"Sim", "Ok"});
    QTest::mouseClick(entrada, Qt::LeftButton, {}, QPoint(8, 4));
    ASSERT_EQ(modal.mostradas.size(), 2);
    EXPECT_TRUE(modal.mostradas[1].text.contains(QStringLiteral("Informe um número.")));
    EXPECT_EQ(janela->JvMestre->currentWidget(), pagina);
    EXPECT_EQ(janela->Painel(2), dicaDaPagina);
}

} // namespace
