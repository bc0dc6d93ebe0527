// A page holding a text its field does not take ("-" in a whole-number field): every act
// that gathers the pages' edits into the map (replacing, closing, ending, saving, mailing,
// sending to the ECU) stops at it with one box that names the page, the field, the text
// and why, in the user's language, and leaves the program, the map, the page with its
// text and the map's file as they were, so the tuner can correct it.

#include "MapaNaoSePerde.h"

#include "EuStdCtrlsEdit.h"
#include "uConfigLocal.h"
#include "uJanelaMapa.h"
#include "uConstantes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSlotAjuste = 2;

// The quick-adjustment page as it reads its field: the text as a number, whatever it is.
class PaginaAjusteRapido : public TEuForm {
public:
    TEuEdit *campo;

    PaginaAjusteRapido()
    {
        SetCaption(QStringLiteral("Ajuste rápido"));
        campo = new TEuEdit(this);
        campo->setObjectName(QStringLiteral("edtAjusteRapidoBancada_A"));
        campo->SetDataType(dtInteger);
        campo->SetLabelPos(poTopLeft);
        campo->SetLabelCaption(QStringLiteral("Todo o mapa ( A )"));
        (new QVBoxLayout(this))->addWidget(campo);
    }
    void Salvar() override
    {
        if (TZembrax *mapa = MapaAtual()) mapa->Injecao.AjusteRapidoMapaPrincipalA = int(campo->AsCurrency().trunc());
        SetTemAlteracao(false);
    }
};

enum class Caminho {
    AbrirDoPC,
    LinhaDeComando,
    BaixarDaECU,
    GerarNovo,
    FecharMapa,
    Sair,
    Email,
    EnviarParaECU,
    TrocarMapa,
    Salvar,
    SalvarComo,
    FecharPagina,
};

const char *nome(Caminho c)
{
    switch (c) {
    case Caminho::AbrirDoPC: return "Abrir do PC";
    case Caminho::LinhaDeComando: return "linha de comando";
    case Caminho::BaixarDaECU: return "Baixar da ECU";
    case Caminho::GerarNovo: return "Gerar Novo";
    case Caminho::FecharMapa: return "Fechar mapa atual";
    case Caminho::Sair: return "sair";
    case Caminho::Email: return "Enviar por e-mail";
    case Caminho::EnviarParaECU: return "Enviar para a ECU";
    case Caminho::TrocarMapa: return "Trocar mapa";
    case Caminho::Salvar: return "Salvar";
    case Caminho::SalvarComo: return "Salvar como";
    case Caminho::FecharPagina: return "fechar a página";
    }
    return "";
}

bool precisaDaECU(Caminho c)
{
    return c == Caminho::BaixarDaECU || c == Caminho::EnviarParaECU || c == Caminho::TrocarMapa;
}

QString semAtalho(QString s) { return s.remove(u'&'); }

// Answers the boxes as a tuner going on with the act does: "Sim" ("Yes") where it is offered,
// the other map in an open dialog, OK to a notice; anything else (a save dialog, the
// mail dialog, the map choice) is refused, and recorded, so the act goes no further.
class SeguirAdiante {
public:
    explicit SeguirAdiante(const QString &outroMapa) : m_anterior(ModalHandlerInUse())
    {
        SetModalHandler([this, outroMapa](QDialog *d) {
            caixas << DescribeDialog(d);
            if (auto *fd = qobject_cast<QFileDialog *>(d); fd && fd->acceptMode() == QFileDialog::AcceptOpen) {
                fd->selectFile(outroMapa);
                return int(QDialog::Accepted);
            }
            d->setResult(0);
            d->show();
            for (const QString &botao : {QStringLiteral("Sim"), QStringLiteral("Yes"), QStringLiteral("OK")})
                for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
                    if (b->isVisibleTo(d) && semAtalho(b->text()).compare(botao, Qt::CaseInsensitive) == 0) {
                        b->click();
                        d->hide();
                        return d->result();
                    }
            d->hide();
            return int(QDialog::Rejected);
        });
    }
    ~SeguirAdiante() { SetModalHandler(m_anterior); }

    QList<ShownDialog> caixas;

private:
    ModalHandler m_anterior;
};

class PaginaRecusaTexto : public MapaNaoSePerde {
protected:
    // base1 open, the quick-adjustment page left as Up, Down, Down, Backspace leave it.
    PaginaAjusteRapido *abrirComPaginaRecusada(TformPrincipal &w)
    {
        {
            ModalScript modal;
            modal.answer(escolher(base1));
            w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
        }
        auto *pagina = new PaginaAjusteRapido;
        MenuLateral(w)->AbrirFormularioNaPagina(pagina, kSlotAjuste, false, false, QString(), false, false);
        pagina->campo->SetAsInteger(-1);
        pagina->SetTemAlteracao(true);
        pagina->campo->setFocus();
        pagina->campo->setCursorPosition(2);
        QTest::keyClick(pagina->campo, Qt::Key_Backspace);
        EXPECT_EQ(pagina->campo->text(), "-");
        // The map has the ECU's block of names, as after a download, for the active-map change.
        w.Blocos.xMap_01.replace(0, 16, QByteArray(EtiquetaBloco[1]));
        return pagina;
    }

    void percorrer(TformPrincipal &w, Caminho c, QWidget *pagina)
    {
        switch (c) {
        case Caminho::AbrirDoPC: w.btnAbrir->click(); break;
        case Caminho::LinhaDeComando: w.Ganchos.AbrirMapa(base2); break;
        case Caminho::BaixarDaECU: w.btnECU_Baixar->click(); break;
        case Caminho::GerarNovo: w.btnNovo->click(); break;
        case Caminho::FecharMapa: w.btnFecharMapa->click(); break;
        case Caminho::Sair: EXPECT_FALSE(w.close()); break;
        case Caminho::Email: w.findChild<QToolButton *>(QStringLiteral("btnEnviarMapaEmail"))->click(); break;
        case Caminho::EnviarParaECU: w.btnECU_Enviar->click(); break;
        case Caminho::TrocarMapa: w.btnTrocarMapa->click(); break;
        case Caminho::Salvar: w.btnSalvar->click(); break;
        case Caminho::SalvarComo: w.btnSalvarComo->click(); break;
        case Caminho::FecharPagina: EXPECT_FALSE(MenuLateral(w)->FecharPagina(pagina)); break;
        }
    }
};

TEST_F(PaginaRecusaTexto, CadaCaminhoParaNaPaginaEMantemTudo)
{
    const QString recusa = QStringLiteral("A página \"Ajuste rápido (Injeção)\" não aceitou o texto \"-\" do campo "
                                          "\"Todo o mapa ( A )\".\nInforme um número.\n"
                                          "Corrija o valor e tente de novo; o mapa e a página continuam abertos.");
    const QByteArray original = bytesDoArquivo(base1), outro = bytesDoArquivo(base2);
    for (const Caminho c :
         {Caminho::AbrirDoPC, Caminho::LinhaDeComando, Caminho::BaixarDaECU, Caminho::GerarNovo, Caminho::FecharMapa,
          Caminho::Sair, Caminho::Email, Caminho::EnviarParaECU, Caminho::TrocarMapa, Caminho::Salvar,
          Caminho::SalvarComo, Caminho::FecharPagina}) {
        SCOPED_TRACE(nome(c));
        TformPrincipal &w = mostrarComECU(precisaDaECU(c));
        TIniFile(sArquivoConfig).WriteString(sSecaoEmail, QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
        PaginaAjusteRapido *pagina = abrirComPaginaRecusada(w);
        TZembrax *mapa = MapaAtual();
        ASSERT_NE(mapa, nullptr);
        const int ajusteAntes = mapa->Injecao.AjusteRapidoMapaPrincipalA;
        const int quadros = int(ecu.frames().size());
        QWidget *folha = MenuLateral(w)->PaginaDoSlot(kSlotAjuste);
        w.JvMestre->setCurrentIndex(0);

        SeguirAdiante respostas(base2);
        percorrer(w, c, folha);

        // One box tells the refusal, and it is the last: the act went no further.
        QStringList recusas;
        for (const ShownDialog &d : respostas.caixas)
            if (d.text.contains(QStringLiteral("não aceitou"))) recusas << d.text;
        EXPECT_EQ(recusas, QStringList{recusa});
        ASSERT_FALSE(respostas.caixas.isEmpty());
        EXPECT_EQ(respostas.caixas.last().text, recusa);
        for (const ShownDialog &d : respostas.caixas) {
            EXPECT_FALSE(d.text.contains(QStringLiteral("Deseja salvar as alterações do mapa")));
            EXPECT_NE(d.className, QStringLiteral("TFormEmailDlg"));
        }
        // The program, the map with what it held, and the page with its text, shown.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(MapaAtual(), mapa);
        if (MapaAtual()) {
            EXPECT_EQ(MapaAtual()->Injecao.AjusteRapidoMapaPrincipalA, ajusteAntes);
        }
        ASSERT_EQ(MenuLateral(w)->PaginaDoSlot(kSlotAjuste), folha);
        EXPECT_EQ(w.JvMestre->currentWidget(), folha);
        EXPECT_EQ(pagina->campo->text(), "-");
        EXPECT_TRUE(pagina->TemAlteracao());
        // Nothing written, nothing asked of the ECU.
        EXPECT_EQ(bytesDoArquivo(base1), original);
        EXPECT_EQ(bytesDoArquivo(base2), outro);
        EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList({"base1.mzmbx", "base2.mzmbx"}));
        EXPECT_EQ(int(ecu.frames().size()), quadros);

        // Corrected, the same act goes on past the page.
        pagina->campo->SetAsInteger(-2);
        if (c == Caminho::Sair) {
            ModalScript modal;
            modal.click("&Não");
            EXPECT_TRUE(w.close());
            EXPECT_EQ(MapaAtual(), nullptr);
        }
        janela.reset();
        DefinirMapaAtual(nullptr);
        ecu.unplug();
    }
}

// The box speaks the language the tuner chose.
TEST_F(PaginaRecusaTexto, RecusaNaLinguaEscolhida)
{
    TformPrincipal &w = mostrarComECU(false);
    abrirComPaginaRecusada(w);
    ConfigLocal().SetIdioma(tEN);
    w.CarregarTraducao();
    SeguirAdiante respostas(base2);
    EXPECT_FALSE(w.close());
    ConfigLocal().SetIdioma(tBR);
    ASSERT_EQ(respostas.caixas.size(), 2);
    EXPECT_EQ(respostas.caixas.first().text, "The field \"Todo o mapa ( A )\" of the page \"Quick adjustment (Fuel)\" contains text the page does not accept: \"-\".\r\nDo you want to correct it? \"No\" drops what was typed.");
    EXPECT_EQ(respostas.caixas.last().text,
              "The page \"Quick adjustment (Fuel)\" did not accept the text \"-\" in the field \"Todo o mapa ( A )\".\n"
              "Enter a number.\n"
              "Correct the value and try again; the map and the page stay open.");
}

} // namespace
