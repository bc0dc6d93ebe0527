// The base-map generator's page writes nothing into the open map: the acts on the map
// gather and ask only the pages that use it, and go on past a text typed on the generator,
// which keeps it. A question cancelled stops the entry or act that asked it. A page whose
// refused text was put back by Escape holds no change.

#include "MapaComPaginas.h"

#include "EuStdCtrlsEdit.h"
#include "uConfigLocal.h"
#include "uDiagrama.h"
#include "uFormGeradorDeMapa.h"

#include <QAbstractButton>
#include <QPrintPreviewDialog>
#include <QVBoxLayout>

namespace {

enum class AtoDoGerador { Salvar, SalvarComo, Email, Enviar, Diagrama, Vista3D, Idioma, AbrirDoPC, FecharMapa, Baixar, Sair };

struct LinhaDoGerador {
    const char *nome;
    AtoDoGerador ato;
};

const LinhaDoGerador kAtosDoGerador[] = {
    {"Salvar", AtoDoGerador::Salvar},
    {"Salvar como", AtoDoGerador::SalvarComo},
    {"E-mail", AtoDoGerador::Email},
    {"Enviar para a ECU", AtoDoGerador::Enviar},
    {"Diagrama", AtoDoGerador::Diagrama},
    {"Mapa principal x RPM 3D", AtoDoGerador::Vista3D},
    {"Idioma", AtoDoGerador::Idioma},
    {"Abrir do PC", AtoDoGerador::AbrirDoPC},
    {"Fechar mapa atual", AtoDoGerador::FecharMapa},
    {"Baixar da ECU", AtoDoGerador::Baixar},
    {"Sair", AtoDoGerador::Sair},
};

// A map page holding a text its field refuses: a sign alone.
class PaginaComSinal : public TEuForm {
public:
    TEuEdit *campo;

    PaginaComSinal()
    {
        SetCaption(QStringLiteral("Página com sinal"));
        campo = new TEuEdit(this);
        campo->SetDataType(dtInteger);
        campo->SetLabelCaption(QStringLiteral("Valor"));
        (new QVBoxLayout(this))->addWidget(campo);
    }
};

class GeradorForaDosAtosDoMapa : public MapaComPaginas {
protected:
    void ativar(TformPrincipal &w)
    {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // base1 open and changed, then "Gerar Novo" with "5" typed in "Cilindros", the field not left.
    TFormGeradorDeMapa *gerarNovoComTexto(TformPrincipal &w, ModalScript &modal)
    {
        InstalarDiagrama(w);
        abrirEMudar(w, Mudanca::Configuracao, modal);
        w.btnNovo->click();
        auto *gerador = qobject_cast<TFormGeradorDeMapa *>(MenuLateral(w)->Formulario(99));
        EXPECT_NE(gerador, nullptr);
        if (!gerador) return nullptr;
        ativar(w);
        gerador->edtQtdCilindro->setFocus(Qt::TabFocusReason);
        gerador->edtQtdCilindro->selectAll();
        QTest::keyClicks(gerador->edtQtdCilindro, QStringLiteral("5"));
        EXPECT_EQ(gerador->edtQtdCilindro->text(), QStringLiteral("5"));
        return gerador;
    }
};

// Each act on the map goes on as with no generator open: the map file holds what the act
// writes, nothing asks about the generator, and its typing stays where the program stays.
TEST_F(GeradorForaDosAtosDoMapa, CadaAtoSegueEOGeradorGuardaODigitado)
{
    const QByteArray original = bytesDoArquivo(base1);
    const QString como = pasta + QStringLiteral("como.mzmbx");
    for (const LinhaDoGerador &l : kAtosDoGerador) {
        SCOPED_TRACE(l.nome);
        [&] {
            ModalScript modal;
            modal.otherwise([](QDialog *d) {
                const QString texto = DescribeDialog(d).text;
                // What an upload tells of the blocks this map never received from the ECU.
                if (texto.contains(QStringLiteral("Enviado sem estas partes"))) return int(QDialog::Accepted);
                ADD_FAILURE() << "unexpected box: " << texto.toStdString();
                return int(QDialog::Rejected);
            });
            TformPrincipal &w = mostrarComECU(true);
            QPointer<TFormGeradorDeMapa> gerador = gerarNovoComTexto(w, modal);
            ASSERT_FALSE(gerador.isNull());
            const int antes = int(modal.shown().size());
            const int escritas = ecu.blockWrites(0);
            bool previa = false, preferencias = false;
            QString gravado; // the file the act writes the map to
            switch (l.ato) {
            case AtoDoGerador::Salvar:
                modal.click("&Sim");
                w.btnSalvar->click();
                gravado = base1;
                break;
            case AtoDoGerador::SalvarComo:
                modal.answer(escolher(como));
                w.btnSalvarComo->click();
                gravado = como;
                break;
            case AtoDoGerador::Email:
                // The map's question (saved first), then the account asked for: not given.
                modal.click("&Sim").answer([](QDialog *) { return int(QDialog::Rejected); });
                w.findChild<QAbstractButton *>(QStringLiteral("btnEnviarMapaEmail"))->click();
                gravado = base1;
                break;
            case AtoDoGerador::Enviar:
                modal.click("&Não");
                w.btnECU_Enviar->click();
                EXPECT_GT(ecu.blockWrites(0), escritas);
                break;
            case AtoDoGerador::Diagrama:
                modal.answer([&previa](QDialog *d) {
                    previa = qobject_cast<QPrintPreviewDialog *>(d) != nullptr;
                    return int(QDialog::Rejected);
                });
                w.btnGerarDiagramaECU->click();
                EXPECT_TRUE(previa);
                break;
            case AtoDoGerador::Vista3D:
                MenuLateral(w)->Clicar(QStringLiteral("lbIJ_MapaPrincipalxRPM"));
                EXPECT_NE(MenuLateral(w)->Formulario(EntradaMenu(QStringLiteral("lbIJ_MapaPrincipalxRPM"))->Slot), nullptr);
                break;
            case AtoDoGerador::Idioma:
                modal.answer([&preferencias](QDialog *) {
                    preferencias = true;
                    ConfigLocal().SetIdioma(tEN);
                    return int(QDialog::Accepted);
                });
                w.btnConfigurarCoresLogger->click();
                EXPECT_TRUE(preferencias);
                break;
            case AtoDoGerador::AbrirDoPC:
                modal.click("&Sim").answer(escolher(base2)).click("&Não");
                w.btnAbrir->click();
                ASSERT_NE(MapaAtual(), nullptr);
                EXPECT_EQ(MapaAtual()->NomeArquivo, base2);
                break;
            case AtoDoGerador::FecharMapa:
                modal.click("&Sim").click("&Não");
                w.btnFecharMapa->click();
                EXPECT_EQ(MapaAtual(), nullptr);
                break;
            case AtoDoGerador::Baixar:
                modal.click("&Não");
                w.btnECU_Baixar->click();
                ASSERT_NE(MapaAtual(), nullptr);
                EXPECT_TRUE(MapaAtual()->NomeArquivo.isEmpty());
                break;
            case AtoDoGerador::Sair:
                modal.click("&Não");
                EXPECT_TRUE(w.close());
                break;
            }
            QApplication::processEvents();
            QStringList caixas;
            for (const ShownDialog &d : modal.shown().mid(antes)) caixas << d.text;
            SCOPED_TRACE("boxes: " + caixas.join(QStringLiteral(" | ")).toStdString());
            EXPECT_EQ(modal.pending(), 0);
            for (const QString &c : caixas) {
                EXPECT_FALSE(c.contains(QStringLiteral("Gerar mapa base")));
                EXPECT_FALSE(c.contains(QStringLiteral("Cilindros")));
            }
            if (l.ato != AtoDoGerador::Sair) {
                ASSERT_FALSE(gerador.isNull());
                EXPECT_EQ(gerador->edtQtdCilindro->text(), QStringLiteral("5"));
                EXPECT_TRUE(gerador->edtQtdCilindro->Digitado());
            }
            if (gravado != base1) EXPECT_EQ(bytesDoArquivo(base1), original);
            // Read by a new run of the program, this one gone.
            janela.reset();
            DefinirMapaAtual(nullptr);
            if (!gravado.isEmpty()) EXPECT_TRUE(arquivoTemAMudanca(Mudanca::Configuracao, gravado));
        }();
        janela.reset();
        DefinirMapaAtual(nullptr);
        ConfigLocal().SetIdioma(tBR);
        regravar(base1, original);
        QFile::remove(como);
    }
}

// A question cancelled is a cancel: with a map page holding a refused text, every entry of
// the left menu and "Gerar Novo" stop where the tuner cancelled, that page shown with its text.
TEST_F(GeradorForaDosAtosDoMapa, CadaEntradaParaOndeOCancelarParou)
{
    const QByteArray original = bytesDoArquivo(base1);
    QStringList entradas;
    for (const TEntradaMenu &e : EntradasMenu()) entradas << QLatin1String(e.Nome);
    entradas << QStringLiteral("Gerar Novo");
    TformPrincipal &w = mostrarComECU(false);
    {
        ModalScript modal;
        modal.answer(escolher(base1));
        w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
    }
    auto *pagina = new PaginaComSinal;
    MenuLateral(w)->AbrirFormularioNaPagina(pagina, kSlotPagina, false, false, QString(), false, false);
    QWidget *folha = MenuLateral(w)->PaginaDoSlot(kSlotPagina);
    ativar(w);
    pagina->campo->setFocus();
    QTest::keyClicks(pagina->campo, QStringLiteral("-"));
    ASSERT_EQ(pagina->campo->text(), QStringLiteral("-"));
    const int paginas = w.JvMestre->count();
    for (const QString &entrada : entradas) {
        SCOPED_TRACE(entrada.toStdString());
        ModalScript modal;
        modal.click("Cancelar");
        if (entrada == QStringLiteral("Gerar Novo")) w.btnNovo->click();
        else MenuLateral(w)->Clicar(entrada);
        QApplication::processEvents();
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Deseja corrigi-lo?"))) << modal.last().text.toStdString();
        EXPECT_EQ(w.JvMestre->count(), paginas);
        EXPECT_EQ(w.JvMestre->currentWidget(), folha);
        EXPECT_EQ(MenuLateral(w)->Formulario(99), nullptr);
        EXPECT_EQ(pagina->campo->text(), QStringLiteral("-"));
        EXPECT_EQ(bytesDoArquivo(base1), original);
    }
}

// A text refused on a page and then put back by Escape leaves the page as it was: the next
// save asks nothing about it.
TEST_F(GeradorForaDosAtosDoMapa, TextoRecusadoDevolvidoPeloEscapeNaoMudaAPagina)
{
    TformPrincipal &w = mostrarComECU(false);
    {
        ModalScript modal;
        modal.answer(escolher(base1));
        w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
        MenuLateral(w)->Clicar(QStringLiteral("lbIJ_AjusteRapido"));
    }
    TEuForm *pagina = MenuLateral(w)->Formulario(2);
    ASSERT_NE(pagina, nullptr);
    auto *campo = pagina->findChild<TEuEdit *>(QStringLiteral("edtAjusteRapidoBancada_A"));
    ASSERT_NE(campo, nullptr);
    const QString doMapa = campo->text();
    ativar(w);
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    ASSERT_TRUE(campo->Digitado());
    {
        // "Salvar Mapa no PC", the page's question (correct it), its refusal.
        ModalScript modal;
        modal.click("&Sim").click("&Sim").click("Ok");
        w.btnSalvar->click();
        ASSERT_EQ(modal.shown().size(), 3);
        EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Informe um valor."))) << modal.last().text.toStdString();
    }
    ativar(w);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Escape);
    ASSERT_EQ(campo->text(), doMapa);
    EXPECT_FALSE(TPaginasEditores::Alterada(*pagina));
    ModalScript modal;
    modal.click("&Sim");
    w.btnSalvar->click();
    QStringList caixas;
    for (const ShownDialog &d : modal.shown()) caixas << d.text;
    EXPECT_EQ(caixas.size(), 1) << caixas.join(u'|').toStdString();
    EXPECT_EQ(modal.pending(), 0);
}

} // namespace
