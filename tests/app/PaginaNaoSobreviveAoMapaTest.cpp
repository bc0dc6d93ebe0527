// No page outlives its map. On every page of the left menu, with the caret in one of its
// fields (a click, nothing typed; and a digit typed there before an undo), every act that
// replaces or drops the map (undo, the open dialog, the command line, the generator,
// closing the map, the ECU's map, the exit answered each way) leaves the program running
// with the map the act should leave, the page gone with the map it showed, and nothing
// else written: the files, the ECU's memory, the map where it stays. ZX_PAGINA=<entry>
// runs one page, ZX_CAMPO=<field> puts the caret in that field for every act.

#include "BytesDoMapa.h"
#include "JanelaDeLeitura.h"
#include "uArquivosMapa.h"
#include "uArquivosMapaJanela.h"
#include "uEuForm.h"
#include "uFormGeradorDeMapa.h"
#include "uPaginasEditores.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

enum class Ato {
    Desfazer, DesfazerDigitado, AbrirDoPC, LinhaDeComando, Gerar, FecharMapa, SairCancelar, SairNao, BaixarDaECU,
    SairSim
};

struct TAto {
    Ato ato;
    const char *nome;
    bool comEcu; // run on a window that found the ECU at its start
};

// In the order they run: a window serves the acts that leave it open, the exits end it.
const TAto kAtos[] = {
    {Ato::Desfazer, "Desfazer alterações, Sim", false},
    {Ato::DesfazerDigitado, "um dígito digitado, Desfazer alterações, Sim", false},
    {Ato::AbrirDoPC, "Abrir do PC, outro arquivo", false},
    {Ato::LinhaDeComando, "outro arquivo pela linha de comando", false},
    {Ato::Gerar, "Gerar Novo", false},
    {Ato::FecharMapa, "Fechar mapa atual", false},
    {Ato::SairCancelar, "sair, Cancelar", false},
    {Ato::SairNao, "sair, Não", false},
    {Ato::BaixarDaECU, "Baixar da ECU", true},
    {Ato::SairSim, "sair, Sim", true},
};

// A change of the map the page does not make: the map's own question comes with each act.
constexpr int kCelula = 5;
const Currency kValorMudado = Currency(12);

// Every file under the folders, with its bytes.
QMap<QString, QByteArray> Arquivos(const QStringList &pastas)
{
    QMap<QString, QByteArray> r;
    for (const QString &p : pastas) {
        QDirIterator it(p, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile arquivo(f);
            r[f] = arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(unreadable)");
        }
    }
    return r;
}

// "Não" where a box offers it, else the box is closed: the answer that writes nothing.
int NaoOuFechar(QDialog *d)
{
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(d) && QString(b->text()).remove(u'&') == QStringLiteral("Não")) {
            b->click();
            return d->result();
        }
    return int(QDialog::Rejected);
}

std::function<int(QDialog *)> Escolher(const QString &arquivo)
{
    return [arquivo](QDialog *d) {
        qobject_cast<QFileDialog *>(d)->selectFile(arquivo);
        return int(QDialog::Accepted);
    };
}

// The controls a click puts the caret in: the page's text fields, else whatever takes a click's focus.
QList<QWidget *> ControlesDoCaret(QWidget *pagina)
{
    QList<QWidget *> campos, outros;
    for (QWidget *w : pagina->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus) || w->width() <= 0) continue;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (!e->isReadOnly()) campos << w;
        } else {
            outros << w;
        }
    }
    return campos.isEmpty() ? outros : campos;
}

class PaginaNaoSobreviveAoMapa : public TJanelaDeLeitura {
protected:
    QString base1, base2;
    QByteArray doArquivo1, doArquivo2; // the bytes of base1 and base2 as they are
    QByteArray imagem2, imagemEcu;     // the maps they hold as the program encodes them
    QByteArray blocoEcu;
    bool comEcu = false; // the window found the ECU

    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        base1 = pasta.filePath(QStringLiteral("base1.mzmbx"));
        base2 = pasta.filePath(QStringLiteral("base2.mzmbx"));
        // Independent banks: the quick adjustment shows both banks' fields.
        auto mapa = MontarMapa(ImagemPadrao());
        mapa->Configuracoes.TipoInjecao = tpMultiponto;
        mapa->Configuracoes.TipoBancada = tpAB_Independentes;
        DefinirMapaAtual(std::move(mapa));
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(base1, true));
        MapaAtual()->Ignicao.IgnicaoXRPM[kCelula - 1] = Currency(20);
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(base2, true));
        DefinirMapaAtual(nullptr);
        ASSERT_TRUE(janela->Ganchos.AbrirMapa(base2));
        imagem2 = BytesDoMapa(*MapaAtual());
        DefinirMapaAtual(nullptr);
        doArquivo1 = bytes(base1);
        doArquivo2 = bytes(base2);
        // The ECU holds a map of its own.
        auto daEcu = MontarMapa(ImagemPadrao());
        daEcu->Ignicao.IgnicaoXRPM[kCelula + 1] = Currency(21);
        daEcu->Salvar();
        blocoEcu = ImagemRX(*daEcu).left(ecu.block(0).size());
        SimulatedEcu::fixCheckByte(blocoEcu);
        imagemEcu = BytesDoMapa(*MontarMapa(blocoEcu, ecu.block(2)));
    }

    static QByteArray bytes(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Where maps are written: the test's folder and the program's folder of maps.
    QStringList pastas() const { return {pasta.path(), TArquivosMapa::PastaMapas()}; }

    // A new window; with the ECU plugged, it finds the ECU as it starts.
    void novaJanela(bool comAEcu)
    {
        TJanelaDeLeitura::TearDown();
        ecuLigada = comAEcu;
        TJanelaDeLeitura::SetUp();
        ecu.setBlock(0, blocoEcu);
        ASSERT_EQ(janela->btnECU_Baixar->isEnabled(), comAEcu);
        comEcu = comAEcu;
    }

    // The map the generator makes from its inputs as they start (made once).
    QByteArray gerado()
    {
        static QByteArray r;
        if (!r.isEmpty()) return r;
        ModalScript modal;
        modal.otherwise(NaoOuFechar);
        janela->btnNovo->click();
        auto *gerador = qobject_cast<TFormGeradorDeMapa *>(MenuLateral(*janela)->Formulario(99));
        if (!gerador) return {};
        QTest::mouseClick(gerador->btnGerar, Qt::LeftButton);
        if (MapaAtual()) r = BytesDoMapa(*MapaAtual());
        return r;
    }

    void ativar()
    {
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }

    void rodar(const TEntradaMenu &entrada, const TAto &a, int vez);

    // Every act on each page of the groups (ZX_PAGINA=<entry>: that page alone).
    void percorrer(std::initializer_list<TGrupoMenu> grupos)
    {
        const QString so = qEnvironmentVariable("ZX_PAGINA");
        int paginas = 0;
        for (const TEntradaMenu &e : EntradasMenu()) {
            if (std::find(grupos.begin(), grupos.end(), e.Grupo) == grupos.end()) continue;
            if (!so.isEmpty() && so != QLatin1String(e.Nome)) continue;
            ++paginas;
            int vez = 0;
            for (const TAto &a : kAtos) {
                rodar(e, a, vez++);
                if (HasFatalFailure()) return;
            }
        }
        EXPECT_TRUE(paginas > 0 || !so.isEmpty());
    }
};

void PaginaNaoSobreviveAoMapa::rodar(const TEntradaMenu &entrada, const TAto &a, int vez)
{
    const QString nome = QLatin1String(entrada.Nome);
    SCOPED_TRACE(nome.toStdString() + " / " + a.nome);
    if (a.comEcu != comEcu || !janela->isVisible()) novaJanela(a.comEcu);
    if (HasFatalFailure()) return;
    const QByteArray gerador = a.ato == Ato::Gerar ? gerado() : QByteArray();
    ASSERT_TRUE(a.ato != Ato::Gerar || !gerador.isEmpty());

    // base1 opened, changed as no page changes it, and the page opened over it.
    {
        ModalScript modal;
        modal.otherwise(NaoOuFechar);
        ASSERT_TRUE(janela->Ganchos.AbrirMapa(base1));
    }
    ASSERT_NE(MapaAtual(), nullptr);
    ASSERT_EQ(MapaAtual()->NomeArquivo, base1);
    const QByteArray imagem1 = BytesDoMapa(*MapaAtual());
    MapaAtual()->Ignicao.IgnicaoXRPM[kCelula] = kValorMudado;
    MapaAtual()->Salvar(janela->Blocos);
    janela->pgPrincipal->setCurrentWidget(janela->tbECU);
    {
        ModalScript semCaixas;
        MenuLateral(*janela)->Clicar(nome);
        QApplication::processEvents();
    }
    QWidget *pagina = janela->JvMestre->currentWidget();
    ASSERT_NE(pagina, janela->jvPagePrincipal);
    const QPointer<TEuForm> form = MenuLateral(*janela)->Formulario(TPaginasEditores::TagDaPagina(pagina));
    ASSERT_FALSE(form.isNull());
    const bool usaMapa = form->UsaMapa();

    // The caret in a field, a different one for each act where the page has several.
    const QList<QWidget *> controles = ControlesDoCaret(pagina);
    ASSERT_FALSE(controles.isEmpty()) << "nowhere to put the caret";
    QWidget *campo = controles[vez % controles.size()];
    for (QWidget *c : controles)
        if (c->objectName() == qEnvironmentVariable("ZX_CAMPO")) campo = c;
    SCOPED_TRACE("caret in " + campo->objectName().toStdString());
    ativar();
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() / 2, campo->height() / 2));
    {
        // A table's cell asks its value in a window of its own: closed, the digit goes.
        ModalScript modal;
        modal.otherwise([](QDialog *) { return int(QDialog::Rejected); });
        if (a.ato == Ato::DesfazerDigitado) QTest::keyClick(campo, '1');
        QApplication::processEvents();
    }

    TZembrax *mapa = MapaAtual();
    const QByteArray antes = BytesDoMapa(*mapa);
    const QMap<QString, QByteArray> arquivos = Arquivos(pastas());
    const std::array<QByteArray, 3> naEcu = {ecu.block(0), ecu.block(1), ecu.block(2)};

    ModalScript modal;
    switch (a.ato) {
    case Ato::Desfazer:
    case Ato::DesfazerDigitado:
        modal.click(QStringLiteral("&Sim"));
        janela->btnDesfazerAlteracoes->click();
        break;
    case Ato::AbrirDoPC:
        modal.click(QStringLiteral("&Sim")).answer(Escolher(base2)).click(QStringLiteral("&Não"));
        janela->btnAbrir->click();
        break;
    case Ato::LinhaDeComando:
        modal.click(QStringLiteral("&Não"));
        janela->Ganchos.AbrirMapa(base2);
        break;
    case Ato::Gerar: {
        janela->btnNovo->click();
        QApplication::processEvents();
        auto *g = qobject_cast<TFormGeradorDeMapa *>(MenuLateral(*janela)->Formulario(99));
        ASSERT_NE(g, nullptr);
        // The old map let go, the new one not saved to a file.
        modal.click(QStringLiteral("&Não")).result(QDialog::Rejected);
        QTest::mouseClick(g->btnGerar, Qt::LeftButton);
        break;
    }
    case Ato::FecharMapa:
        modal.click(QStringLiteral("&Sim")).click(QStringLiteral("&Não"));
        janela->btnFecharMapa->click();
        break;
    case Ato::BaixarDaECU:
        modal.click(QStringLiteral("&Não"));
        janela->btnECU_Baixar->click();
        break;
    case Ato::SairCancelar:
        modal.click(QStringLiteral("Cancelar"));
        EXPECT_FALSE(janela->close());
        break;
    case Ato::SairNao:
        modal.click(QStringLiteral("&Não"));
        EXPECT_TRUE(janela->close());
        break;
    case Ato::SairSim:
        modal.click(QStringLiteral("&Sim"));
        EXPECT_TRUE(janela->close());
        break;
    }
    QApplication::processEvents();
    QStringList caixas;
    for (const ShownDialog &d : modal.shown()) caixas << d.text;
    SCOPED_TRACE("boxes: " + caixas.join(QStringLiteral(" | ")).toStdString());
    EXPECT_EQ(modal.pending(), 0);

    // The map the act leaves.
    const bool fica = a.ato == Ato::SairCancelar;
    switch (a.ato) {
    case Ato::Desfazer:
    case Ato::DesfazerDigitado:
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_EQ(BytesDoMapa(*MapaAtual()), imagem1);
        break;
    case Ato::AbrirDoPC:
    case Ato::LinhaDeComando:
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_EQ(MapaAtual()->NomeArquivo, base2);
        EXPECT_EQ(BytesDoMapa(*MapaAtual()), imagem2);
        break;
    case Ato::Gerar:
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_EQ(BytesDoMapa(*MapaAtual()), gerador);
        break;
    case Ato::BaixarDaECU:
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_EQ(BytesDoMapa(*MapaAtual()), imagemEcu);
        break;
    case Ato::SairCancelar:
        EXPECT_TRUE(janela->isVisible());
        ASSERT_EQ(MapaAtual(), mapa);
        EXPECT_EQ(BytesDoMapa(*MapaAtual()), antes);
        EXPECT_FALSE(form.isNull());
        break;
    case Ato::FecharMapa:
    case Ato::SairNao:
    case Ato::SairSim:
        EXPECT_EQ(MapaAtual(), nullptr);
        EXPECT_EQ(janela->isVisible(), a.ato == Ato::FecharMapa);
        break;
    }
    // The page went with the map it showed (the generator's uses none).
    if (!fica && usaMapa) {
        EXPECT_TRUE(form.isNull()) << "the page outlived its map";
    }

    // Nothing else written: the files (but the map's own on Sim), the ECU's memory.
    QMap<QString, QByteArray> depois = Arquivos(pastas());
    if (a.ato == Ato::SairSim) {
        EXPECT_NE(depois.value(base1), arquivos.value(base1));
        depois[base1] = arquivos.value(base1);
    }
    EXPECT_EQ(depois.keys(), arquivos.keys());
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it)
        EXPECT_TRUE(depois.value(it.key()) == it.value()) << it.key().toStdString() << " was written";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ecu.block(i), naEcu[size_t(i)]) << "ECU block " << i;

    // Sim wrote the map as it stood, the change and nothing of the page's: a new window reads it so.
    if (a.ato == Ato::SairSim) {
        novaJanela(false);
        ASSERT_TRUE(janela->Ganchos.AbrirMapa(base1));
        EXPECT_EQ(BytesDoMapa(*MapaAtual()), antes);
        DefinirMapaAtual(nullptr);
        QFile::remove(base1);
        QFile f(base1);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doArquivo1);
    }
    EXPECT_EQ(bytes(base2), doArquivo2);
}

// The table in three suites, which run side by side.
TEST_F(PaginaNaoSobreviveAoMapa, MapasDeInjecaoEIgnicao)
{
    percorrer({TGrupoMenu::GeradorMapa, TGrupoMenu::Injecao, TGrupoMenu::Ignicao});
}

class PaginaDeAjusteNaoSobreviveAoMapa : public PaginaNaoSobreviveAoMapa {};

TEST_F(PaginaDeAjusteNaoSobreviveAoMapa, AjustesAdicionais) { percorrer({TGrupoMenu::AjustesAdicionais}); }

class PaginaDeConfiguracaoNaoSobreviveAoMapa : public PaginaNaoSobreviveAoMapa {};

TEST_F(PaginaDeConfiguracaoNaoSobreviveAoMapa, ConfiguracoesAlertasEntradasESensores)
{
    percorrer({TGrupoMenu::Configuracoes, TGrupoMenu::Alertas, TGrupoMenu::EntradasESaidas,
               TGrupoMenu::SensoresECalibracoes});
}

} // namespace
