// Every act that reads the map reads it with the number a set-up page holds typed and not
// yet applied: the diagram's variables, the file a save or a mail writes, the image the
// ECU receives, the map the generator, the 3-D views and the language switch find. A
// text the field refuses is asked about first, as a save asks, and the act writes nothing.

#include "MapaComPaginas.h"

#include "EuComboEdit.h"
#include "uDiagrama.h"
#include "uFormConfiguracao.h"

#include <QAbstractButton>
#include <QPrintPreviewDialog>

namespace {

constexpr int kByteDente = 488; // the sync tooth in the map's image

// The acts, each as the tuner starts it; what it put out is read by the row.
enum class Ato { Diagrama, DiagramaConfiguracoes, Salvar, SalvarComo, Email, Enviar, GerarNovo, Vista3D, Comparacao,
                 Idioma };

struct Linha {
    const char *nome;
    Ato ato;
};

const Linha kAtos[] = {
    {"Diagrama (ECU)", Ato::Diagrama},
    {"Diagrama (configurações)", Ato::DiagramaConfiguracoes},
    {"Salvar", Ato::Salvar},
    {"Salvar como", Ato::SalvarComo},
    {"E-mail", Ato::Email},
    {"Enviar", Ato::Enviar},
    {"Gerar novo", Ato::GerarNovo},
    {"Mapa principal x RPM 3D", Ato::Vista3D},
    {"Mapa de ignição x Mapa principal ( 3D )", Ato::Comparacao},
    {"Idioma", Ato::Idioma},
};

class AtosLeemOQueFoiDigitado : public MapaComPaginas {
protected:
    // base1 open on a window whose ECU answers, the ignition set-up page shown with texto
    // (if any) typed in its sync tooth field, the field not left; the field.
    TEuComboEdit *digitarNaPagina(ModalScript &modal, const QString &texto)
    {
        TformPrincipal &w = mostrarComECU(true);
        InstalarDiagrama(w);
        modal.answer(escolher(base1));
        w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
        EXPECT_NE(MapaAtual(), nullptr);
        MenuLateral(w)->Clicar(QStringLiteral("lbConfig_Ignicao"));
        auto *pagina = qobject_cast<TFormConfiguracao *>(MenuLateral(w)->Formulario(80));
        EXPECT_NE(pagina, nullptr);
        if (!pagina) return nullptr;
        TEuComboEdit *campo = pagina->Edit(QStringLiteral("edtDenteSincronismo"));
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        campo->setFocus(Qt::TabFocusReason);
        campo->selectAll();
        if (!texto.isEmpty()) {
            QTest::keyClicks(campo, texto);
            EXPECT_TRUE(campo->Digitado());
        }
        return campo;
    }

    static int denteDaImagem(const QByteArray &imagem) { return imagem.size() > kByteDente ? uint8_t(imagem[kByteDente]) : -1; }

    // The sync tooth the map encodes now.
    static int denteDoMapa()
    {
        if (!MapaAtual()) return -1;
        TBlocosMapa blocos;
        MapaAtual()->Salvar(blocos);
        return denteDaImagem(ImagemRX(*MapaAtual()));
    }

    // The sync tooth of a map file, as a new run of the program reads it.
    int denteDoArquivo(const QString &arquivo)
    {
        janela.reset();
        DefinirMapaAtual(nullptr);
        TformPrincipal &w = criar();
        if (!w.ArquivosMapa->Arquivos().AbrirMapa(arquivo) || !MapaAtual()) return -1;
        const int dente = MapaAtual()->Buff[kByteDente];
        janela.reset();
        DefinirMapaAtual(nullptr);
        return dente;
    }

    // Runs the act, answering what it asks on the way; what its output holds of the sync
    // tooth (-1: nothing put out).
    int executar(Ato ato, ModalScript &modal)
    {
        TformPrincipal &w = *janela;
        int dente = -1;
        const auto diagrama = [&dente](QDialog *d) {
            EXPECT_NE(qobject_cast<QPrintPreviewDialog *>(d), nullptr);
            if (const TZembrax *m = MapaAtual())
                dente = VariaveisDiagrama(*m, 0).value(QStringLiteral("DenteSincronismo")).section(u':', 1).trimmed().toInt();
            return int(QDialog::Rejected);
        };
        switch (ato) {
        case Ato::Diagrama:
            modal.answer(diagrama);
            w.btnGerarDiagramaECU->click();
            return dente;
        case Ato::DiagramaConfiguracoes:
            modal.answer(diagrama);
            w.btnGerarDiagrama->click();
            return dente;
        case Ato::Salvar: {
            const QByteArray antes = bytesDoArquivo(base1);
            modal.click("&Sim");
            w.btnSalvar->click();
            return bytesDoArquivo(base1) == antes ? -1 : denteDoArquivo(base1);
        }
        case Ato::SalvarComo: {
            const QString como = pasta + QStringLiteral("como.mzmbx");
            modal.answer(escolher(como));
            w.btnSalvarComo->click();
            return QFile::exists(como) ? denteDoArquivo(como) : -1;
        }
        case Ato::Email: {
            const QByteArray antes = bytesDoArquivo(base1);
            // The map's question (saved first), then the account asked for: not given.
            modal.click("&Sim").answer([](QDialog *) { return int(QDialog::Rejected); });
            w.findChild<QAbstractButton *>(QStringLiteral("btnEnviarMapaEmail"))->click();
            return bytesDoArquivo(base1) == antes ? -1 : denteDoArquivo(base1);
        }
        case Ato::Enviar: {
            const int escritas = ecu.blockWrites(0);
            modal.click("&Não");
            w.btnECU_Enviar->click();
            return ecu.blockWrites(0) == escritas ? -1 : denteDaImagem(ecu.block(0));
        }
        case Ato::GerarNovo:
            w.btnNovo->click();
            return MenuLateral(w)->Formulario(99) ? denteDoMapa() : -1;
        case Ato::Vista3D:
        case Ato::Comparacao: {
            // The page's question about its typed number, answered Sim.
            modal.click("&Sim");
            const char *entrada = ato == Ato::Vista3D ? "lbIJ_MapaPrincipalxRPM" : "lbIG_MapaPrincipalX3D";
            MenuLateral(w)->Clicar(QLatin1String(entrada));
            return MenuLateral(w)->Formulario(EntradaMenu(QLatin1String(entrada))->Slot) ? denteDoMapa() : -1;
        }
        case Ato::Idioma: {
            bool aberto = false;
            modal.answer([&aberto](QDialog *) {
                aberto = true;
                ConfigLocal().SetIdioma(tEN);
                return int(QDialog::Accepted);
            });
            w.btnConfigurarCoresLogger->click();
            return aberto ? denteDoMapa() : -1;
        }
        }
        return -1;
    }
};

TEST_F(AtosLeemOQueFoiDigitado, CadaAtoLeOMapaComONumeroDigitado)
{
    const QByteArray original = bytesDoArquivo(base1);
    for (const Linha &l : kAtos) {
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
            TEuComboEdit *campo = digitarNaPagina(modal, QString());
            ASSERT_NE(campo, nullptr);
            const int doMapa = denteDoMapa();
            ASSERT_GT(doMapa, 0);
            const int digitado = doMapa < 40 ? doMapa + 10 : doMapa - 10;
            campo->selectAll();
            QTest::keyClicks(campo, QString::number(digitado));
            ASSERT_EQ(denteDoMapa(), doMapa) << "typed, not yet applied";
            EXPECT_EQ(executar(l.ato, modal), digitado);
            EXPECT_EQ(modal.pending(), 0);
        }();
        janela.reset();
        DefinirMapaAtual(nullptr);
        ConfigLocal().SetIdioma(tBR);
        regravar(base1, original);
        QFile::remove(pasta + QStringLiteral("como.mzmbx"));
    }
}

// With a text the field refuses, every act asks about the page first; Sim tells the refusal
// and the act goes no further: no diagram, no file, nothing sent, the map as it was.
TEST_F(AtosLeemOQueFoiDigitado, ComTextoRecusadoCadaAtoPerguntaENaoEscreve)
{
    for (const Linha &l : kAtos) {
        SCOPED_TRACE(l.nome);
        [&] {
            ModalScript modal;
            TEuComboEdit *campo = digitarNaPagina(modal, QStringLiteral("-"));
            ASSERT_NE(campo, nullptr);
            const QByteArray arquivo = bytesDoArquivo(base1);
            const int doMapa = denteDoMapa();
            const int escritas = ecu.blockWrites(0);
            const int antes = int(modal.shown().size());
            // "Salvar Mapa no PC" comes before the pages are gathered.
            if (l.ato == Ato::Salvar) modal.click("&Sim");
            modal.click("&Sim").click("Ok");
            QAbstractButton *botao = nullptr;
            TformPrincipal &w = *janela;
            switch (l.ato) {
            case Ato::Diagrama: botao = w.btnGerarDiagramaECU; break;
            case Ato::DiagramaConfiguracoes: botao = w.btnGerarDiagrama; break;
            case Ato::Salvar: botao = w.btnSalvar; break;
            case Ato::SalvarComo: botao = w.btnSalvarComo; break;
            case Ato::Email: botao = w.findChild<QAbstractButton *>(QStringLiteral("btnEnviarMapaEmail")); break;
            case Ato::Enviar: botao = w.btnECU_Enviar; break;
            case Ato::GerarNovo: botao = w.btnNovo; break;
            case Ato::Vista3D:
            case Ato::Comparacao: break;
            case Ato::Idioma: botao = w.btnConfigurarCoresLogger; break;
            }
            if (botao) botao->click();
            else MenuLateral(w)->Clicar(QLatin1String(l.ato == Ato::Vista3D ? "lbIJ_MapaPrincipalxRPM" : "lbIG_MapaPrincipalX3D"));
            QStringList caixas;
            for (const ShownDialog &d : modal.shown().mid(antes)) caixas << d.text;
            ASSERT_GE(caixas.size(), 2) << caixas.join(u'|').toStdString();
            EXPECT_TRUE(caixas[caixas.size() - 2].contains(QStringLiteral("Deseja corrigi-lo?"))) << caixas.join(u'|').toStdString();
            EXPECT_TRUE(caixas.last().contains(QStringLiteral("Informe um número."))) << caixas.join(u'|').toStdString();
            EXPECT_EQ(campo->text(), QStringLiteral("-"));
            EXPECT_EQ(bytesDoArquivo(base1), arquivo);
            EXPECT_EQ(ecu.blockWrites(0), escritas);
            EXPECT_EQ(denteDoMapa(), doMapa);
            EXPECT_EQ(MenuLateral(w)->Formulario(99), nullptr);
            campo->Descartar();
        }();
        janela.reset();
        DefinirMapaAtual(nullptr);
        ConfigLocal().SetIdioma(tBR);
    }
}

} // namespace
