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
#include "ClientDataSet.h"
#include "SimulatedEcu.h"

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

// The rule where it lives: the map replaced by DefinirMapaAtual alone, no act letting the
// pages go first.
class PaginaSoltaPeloAvisoDoMapa : public TJanelaDeLeitura {
protected:
    void SetUp() override
    {
        TJanelaDeLeitura::SetUp();
        InstalarDiagrama(*janela);
    }

    // The default map, with independent banks (the quick adjustment shows both banks' fields).
    static std::unique_ptr<TZembrax> mapaPadrao()
    {
        auto mapa = MontarMapa(ImagemPadrao());
        mapa->Configuracoes.TipoInjecao = tpMultiponto;
        mapa->Configuracoes.TipoBancada = tpAB_Independentes;
        return mapa;
    }

    QWidget *abrirPagina(const QString &entrada)
    {
        janela->pgPrincipal->setCurrentWidget(janela->tbECU);
        janela->MostrarMenu();
        ModalScript semCaixas;
        MenuLateral(*janela)->Clicar(entrada);
        QApplication::processEvents();
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        return janela->JvMestre->currentWidget();
    }

    // A click in the field and a key.
    static void tecla(QWidget *campo, int k)
    {
        QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() / 2, campo->height() / 2));
        QTest::keyClick(campo, Qt::Key(k));
        QApplication::processEvents();
    }
};

// A page holding a typed field and a stepped one, the caret in the last: the map replaced
// under it by DefinirMapaAtual alone, its buffers already in the window's blocks as an act
// puts them there. The page is gone, and the old map, as the notice leaves it (still the
// current map), holds what it held; the new map and the blocks are as they came.
TEST_F(PaginaSoltaPeloAvisoDoMapa, OAvisoSoltaAPaginaSemGravarNoMapaQueVai)
{
    const struct {
        const char *entrada;
        const char *digitado;  // a number typed there first, taken as the field is left (nullptr: none)
        const char *numero;
        const char *passo;     // then stepped, the caret left there
        bool digitoAposPasso;  // and a digit typed right after the step
        Qt::Key sentido = Qt::Key_Up;
    } casos[] = {
        {"lbConfig_Motor", "edtPressaoMaxima", "2", "edtRotacaoMaxima", false},
        // The default map's pressure is the field's top (6 bar): only a step down moves it.
        {"lbConfig_Motor", "edtRotacaoMaxima", "7000", "edtPressaoMaxima", true, Qt::Key_Down},
        {"lbAA_PartidaMotor", "edtPontoIgnicaoNaPartida", "10", "edtRotacaoMaximaNaPartida", false},
        {"lbAA_PartidaMotor", nullptr, nullptr, "edtPontoIgnicaoNaPartida", true},
        {"lbIJ_AjusteRapido", "edtAjusteRapidoBancada_B", "3", "edtAjusteRapidoBancada_A", false},
        {"lbIJ_AjusteRapido", nullptr, nullptr, "edtAjusteRapidoBancada_B", true},
        {"lbIG_AjusteRapido", nullptr, nullptr, "edtAjusteRapido_Ignicao", false},
        {"lbIJ_Mapa3DAuxiliar", "edtRPM_10", "3", "edtRPM_9", false},
        {"lbIJ_Mapa3DAuxiliar", nullptr, nullptr, "edtRPM_9", true},
    };
    const std::function<void(TZembrax &)> aviso = AvisoAntesDaTroca();
    ASSERT_TRUE(aviso);
    const auto clicar = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.entrada) + ": " + (c.digitado ? std::string("a digit in ") + c.digitado + ", " : "") +
                     c.passo + " stepped" + (c.digitoAposPasso ? ", a digit right after" : ""));
        DefinirMapaAtual(mapaPadrao());
        QWidget *pagina = abrirPagina(QLatin1String(c.entrada));
        ASSERT_NE(pagina, janela->jvPagePrincipal);
        const QPointer<TEuForm> form = MenuLateral(*janela)->Formulario(TPaginasEditores::TagDaPagina(pagina));
        ASSERT_FALSE(form.isNull());
        auto *passo = pagina->findChild<QLineEdit *>(QLatin1String(c.passo));
        ASSERT_NE(passo, nullptr);
        {
            // A box here (a refusal) fails the row instead of waiting.
            ModalScript semCaixas;
            if (c.digitado) {
                auto *digitado = pagina->findChild<QLineEdit *>(QLatin1String(c.digitado));
                ASSERT_NE(digitado, nullptr);
                clicar(digitado);
                digitado->selectAll();
                QTest::keyClicks(digitado, QLatin1String(c.numero));
            }
            clicar(passo);
            const QString antesDoPasso = passo->text();
            QTest::keyClick(passo, c.sentido);
            ASSERT_NE(passo->text(), antesDoPasso) << "no step";
            if (c.digitoAposPasso) QTest::keyClick(passo, '1');
            QApplication::processEvents();
            ASSERT_TRUE(passo->hasFocus());
        }

        TZembrax *velho = MapaAtual();
        const QByteArray antes = EstadoDoMapa(*velho);
        auto novo = MontarMapa(ImagemPadrao());
        novo->Ignicao.IgnicaoXRPM[kCelula] = kValorMudado;
        novo->Configuracoes.RotacaoMaxima = Currency(9000);
        novo->ControleMapa.MapaAtivo = 2;
        TZembrax *novoMapa = novo.get();
        const QByteArray comoVeio = EstadoDoMapa(*novo);
        novo->Salvar(janela->Blocos);
        const TBlocosMapa blocos = janela->Blocos;

        bool avisado = false, eraOAtual = false;
        QByteArray comoOAvisoDeixou;
        DefinirAvisoAntesDaTroca([&](TZembrax &antigo) {
            avisado = true;
            aviso(antigo);
            eraOAtual = &antigo == velho && MapaAtual() == velho;
            if (eraOAtual) comoOAvisoDeixou = EstadoDoMapa(antigo);
        });
        {
            ModalScript semCaixas;
            DefinirMapaAtual(std::move(novo));
            QApplication::processEvents();
        }
        DefinirAvisoAntesDaTroca(aviso);

        EXPECT_TRUE(avisado) << "no notice before the map went";
        EXPECT_TRUE(eraOAtual) << "the notice came when the old map was no longer the current one";
        EXPECT_TRUE(comoOAvisoDeixou == antes) << "the page wrote into the map being left";
        EXPECT_TRUE(form.isNull()) << "the page outlived its map";
        EXPECT_TRUE(janela->Blocos.xMap_00 == blocos.xMap_00 && janela->Blocos.xMap_04 == blocos.xMap_04)
            << "the page wrote the map being left into the window's blocks";
        ASSERT_EQ(MapaAtual(), novoMapa);
        EXPECT_TRUE(EstadoDoMapa(*MapaAtual()) == comoVeio) << "the page wrote into the new map";
        janela->Ganchos.DescartarJanelas();
    }
}

// An open that fails after a step on a page: the map password refused, a file whose check
// does not match answered Cancel. The map stays the current one as it was, with its step.
TEST_F(PaginaSoltaPeloAvisoDoMapa, UmaAberturaQueFalhaMantemOMapaESeuPasso)
{
    // A file protected by a map password, and one whose check does not match its image.
    const QString comSenha = pasta.filePath(QStringLiteral("senha.mzmbx"));
    const QString cksRuim = pasta.filePath(QStringLiteral("cks.mzmbx"));
    {
        QByteArray imagem = ImagemPadrao();
        imagem.replace(493, 4, "4321");
        QByteArray bloco = imagem.left(896);
        SimulatedEcu::fixCheckByte(bloco);
        imagem.replace(0, 896, bloco);
        DefinirMapaAtual(MontarMapa(imagem));
        ASSERT_TRUE(MapaAtual()->ControleMapa.SenhaHabilitada);
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(comSenha, true));
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(cksRuim, true));
        TClientDataSet cds;
        cds.LoadFromFile(cksRuim);
        cds.First();
        cds.Edit();
        QByteArray b = cds.FieldByName(QStringLiteral("RX_Mapa_00"))->AsBytes();
        b[100] = char(b[100] ^ 0x01);
        cds.FieldByName(QStringLiteral("RX_Mapa_00"))->SetAsBytes(b);
        cds.Post();
        cds.SaveToFile(cksRuim, dfXMLUTF8);
        DefinirMapaAtual(nullptr);
    }
    const QString base = pasta.filePath(QStringLiteral("base.mzmbx"));
    DefinirMapaAtual(mapaPadrao());
    ASSERT_TRUE(janela->ArquivosMapa->Arquivos().SalvarAlteracoesMapa(base, true));

    const struct {
        const char *nome;
        QString arquivo;
        std::function<int(QDialog *)> resposta;
    } casos[] = {
        {"a map password refused", comSenha,
         [](QDialog *d) {
             auto *senha = d->findChild<QLineEdit *>(QStringLiteral("edtSenha"));
             for (int i = 0; i < 10 && d->isVisible(); ++i) {
                 senha->setText(QStringLiteral("0000"));
                 QTest::keyClick(senha, Qt::Key_Return);
             }
             return d->result();
         }},
        {"a check that does not match, Cancelar", cksRuim,
         [](QDialog *d) {
             EXPECT_EQ(d->objectName(), QStringLiteral("CksNaoBate"));
             return int(QDialog::Rejected);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        {
            ModalScript modal;
            modal.otherwise(NaoOuFechar);
            ASSERT_TRUE(janela->Ganchos.AbrirMapa(base));
        }
        QWidget *pagina = abrirPagina(QStringLiteral("lbConfig_Motor"));
        ASSERT_NE(pagina, janela->jvPagePrincipal);
        auto *rotacao = pagina->findChild<QLineEdit *>(QStringLiteral("edtRotacaoMaxima"));
        ASSERT_NE(rotacao, nullptr);
        const QString antesDoPasso = rotacao->text();
        tecla(rotacao, Qt::Key_Up);
        const QString comOPasso = rotacao->text();
        ASSERT_NE(comOPasso, antesDoPasso);
        TZembrax *mapa = MapaAtual();
        const QByteArray antes = EstadoDoMapa(*mapa);
        const Currency rotacaoNoMapa = mapa->Configuracoes.RotacaoMaxima;
        // The act may drop the page: its slot is asked for before.
        const int slot = TPaginasEditores::TagDaPagina(pagina);
        ASSERT_GT(slot, 0);

        ModalScript modal;
        modal.click(QStringLiteral("&Sim")).answer(Escolher(c.arquivo));
        if (c.arquivo == comSenha) modal.click(QStringLiteral("&Não")); // the map's changes: not saved to its file
        modal.answer(c.resposta);
        modal.otherwise([](QDialog *d) {
            d->reject();
            return int(QDialog::Rejected);
        });
        janela->btnAbrir->click();
        QApplication::processEvents();

        ASSERT_EQ(MapaAtual(), mapa) << "the map went";
        EXPECT_TRUE(EstadoDoMapa(*mapa) == antes) << "the map changed";
        EXPECT_EQ(mapa->Configuracoes.RotacaoMaxima, rotacaoNoMapa);
        EXPECT_EQ(mapa->NomeArquivo, base);
        // A page still open shows the step.
        if (QWidget *aberta = MenuLateral(*janela)->PaginaDoSlot(slot)) {
            EXPECT_EQ(aberta->findChild<QLineEdit *>(QStringLiteral("edtRotacaoMaxima"))->text(), comOPasso);
        }
        janela->Ganchos.DescartarJanelas();
    }
}

} // namespace
