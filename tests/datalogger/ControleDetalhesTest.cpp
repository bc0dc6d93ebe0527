// The launch-control page and its .zmbl file, the run details and the drag-race marks.

#include "CHILDWIN.h"
#include "DataPacketBin.h"
#include "EuComboEdit.h"
#include "EuMemo.h"
#include "EuStdCtrls.h"
#include "GravacaoDeTeste.h"
#include "IniFile.h"
#include "ModalHelper.h"
#include "uConfigLocal.h"
#include "uFormPerCores.h"
#include "uformPrincipal.h"
#include "uScope.h"
#include "uCanaisDatalog.h"
#include "uConstantes.h"
#include "uControleLargada.h"
#include "uPaginasJanela.h"
#include "uZembrax.h"

#include <QCheckBox>
#include <QImage>
#include <algorithm>
#include <map>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

TPontosControle pontos()
{
    TPontosControle p;
    const int rpm[7] = {4000, 4500, 5000, 5500, 6000, 6500, 7000};
    for (size_t k = 0; k < 7; ++k) {
        p.RPM[k] = Currency(rpm[k]);
        p.Tempo[k] = Currency::fromRaw(int64_t(k) * 2500); // 0.25 s steps
    }
    return p;
}

// A run of 10 s every 50 ms: the rpm channel (named as the window's language names it)
// climbing 1000 .. 9000 rpm, and a TPS channel.
TGravacao corrida()
{
    TGravacao g;
    g.Base = TBaseTempo::PorMilissegundos(50);
    g.FrequenciaMs = 50;
    TCanalGravacao &rpm = g.AdicionarCanal(TagRotacao);
    rpm.Nome = QStringLiteral("Rotação (RPM)");
    rpm.Formato = FormatoRotacao;
    rpm.Maximo = 10000;
    TCanalGravacao &tps = g.AdicionarCanal(TagTPS);
    tps.Nome = QStringLiteral("TPS");
    tps.Formato = QStringLiteral("##0.00");
    tps.Maximo = 100;
    for (int i = 0; i <= 200; ++i) {
        g.Canais[0].Codigos << 1000 + 40 * i;
        g.Canais[1].Codigos << (i < 20 ? 0 : 200);
    }
    return g;
}

// Answers a file dialog with a path.
std::function<int(QDialog *)> escolher(const QString &arquivo)
{
    return [arquivo](QDialog *d) {
        auto *f = static_cast<QFileDialog *>(d);
        f->selectFile(arquivo);
        return int(QDialog::Accepted);
    };
}

} // namespace

TEST(ControleLargada, FileRoundTripIsByteForByte)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/largada.zmbl");
    SalvarArquivoControle(arquivo, pontos());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray primeiro = f.readAll();
    f.close();
    EXPECT_TRUE(IsBinaryDataPacket(primeiro));
    EXPECT_EQ(LerArquivoControle(arquivo), pontos());
    SalvarArquivoControle(arquivo, LerArquivoControle(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeiro);
    TClientDataSet cds;
    cds.LoadFromFile(arquivo);
    for (const char *vazio : {"CTTemp6", "CTRPM7", "CTTemp7", "CTRPM8", "CTTemp8"})
        EXPECT_TRUE(cds.FieldByName(QLatin1String(vazio))->IsNull()) << vazio;
    EXPECT_EQ(cds.FieldByName("CTNome")->AsString(), arquivo.right(50));
    EXPECT_EQ(cds.FieldByName("CTFinal")->AsFloat(), 1.5);
}

TEST(ControleLargada, MalformedFilesAreRefused)
{
    QTemporaryDir pasta;
    const QString boa = pasta.path() + QStringLiteral("/boa.zmbl");
    SalvarArquivoControle(boa, pontos());
    QFile f(boa);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The page's points, not the file's fields, are named, with the range a value takes.
    struct Caso {
        const char *nome;
        std::function<QByteArray()> conteudo;
        const char *motivo; // nullptr: the data layer's refusal
    };
    AplicarFormatoBrasileiro();
    const Caso casos[] = {
        {"not a packet", [] { return QByteArray("nada disso"); }, nullptr},
        {"cut", [&] { return bytes.left(bytes.size() - 9); }, nullptr},
        {"rpm out of range", [] {
             TClientDataSet cds;
             PrepararDadosControleDeLargada(cds);
             cds.Append();
             cds.FieldByName("CTInicial")->SetAsFloat(20000);
             cds.Post();
             return cds.SaveToBytes(dfBinary);
         }, "Valor fora da faixa em rotação do #0 (de 0 a 16000)"},
        {"time out of range", [] {
             TClientDataSet cds;
             PrepararDadosControleDeLargada(cds);
             cds.Append();
             cds.FieldByName("CTFinal")->SetAsFloat(-1);
             cds.Post();
             return cds.SaveToBytes(dfBinary);
         }, "Valor fora da faixa em tempo do #6 (de 0,00 a 20,00)"},
        {"a field missing", [] {
             TClientDataSet cds;
             cds.FieldDefs().Add(QStringLiteral("CTNome"), ftString, 50);
             cds.FieldDefs().Add(QStringLiteral("CTInicial"), ftFloat);
             cds.CreateDataSet();
             cds.Append();
             cds.Post();
             return cds.SaveToBytes(dfBinary);
         }, "Campo ausente: tempo do #0"},
        {"no record", [] {
             TClientDataSet cds;
             PrepararDadosControleDeLargada(cds);
             return cds.SaveToBytes(dfBinary);
         }, "Arquivo de controle sem o seu registro"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QString ruim = pasta.path() + QStringLiteral("/ruim.zmbl");
        QFile r(ruim);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly | QIODevice::Truncate));
        r.write(k.conteudo());
        r.close();
        try {
            LerArquivoControle(ruim);
            ADD_FAILURE() << "read";
        } catch (const Exception &e) {
            if (k.motivo) {
                EXPECT_EQ(e.message().toStdString(), k.motivo);
            }
        }
    }
}

TEST(ControleLargada, MapUnitsAndClickRoundingInFixedPoint)
{
    TPontosControle p;
    p.RPM[1] = Currency(4550);
    p.Tempo[1] = Currency::fromRaw(12500); // 1.25 s
    p.RPM[6] = Currency(16000);
    p.Tempo[6] = Currency(20);
    TControleLargada mapa;
    PontosParaMapa(p, mapa);
    EXPECT_EQ(mapa.RPM_1, 45);
    EXPECT_EQ(mapa.Tempo_1, 12);
    EXPECT_EQ(mapa.RPM_Final, 160);
    EXPECT_EQ(mapa.Tempo_Final, 200);
    mapa.Tempo_1 = 15;
    mapa.RPM_1 = 52;
    const TPontosControle d = PontosDoMapa(mapa);
    EXPECT_EQ(d.Tempo[1], Currency::fromRaw(15000));
    EXPECT_EQ(d.RPM[1], Currency(5200));
    struct Caso {
        double rpm, segundos;
        int rpmArredondado;
        int64_t decimosX1000;
    };
    const Caso casos[] = {{4550, 1.25, 4600, 12000}, {4650, 1.35, 4600, 14000}, {4649.9, 1.349, 4600, 13000}};
    for (const Caso &k : casos) {
        EXPECT_EQ(ArredondarRPM(k.rpm), Currency(k.rpmArredondado)) << k.rpm;
        EXPECT_EQ(ArredondarTempo(k.segundos).raw(), k.decimosX1000) << k.segundos;
    }
}

class ControleJanela : public JanelaFixture {
protected:
    void TearDown() override
    {
        DefinirMapaAtual(nullptr);
        JanelaFixture::TearDown();
    }
    // The run's window with a 60-ft mark at 1,35 s and a 201-m mark at 6,02 s and 180 km/h.
    TMDIChild *comMarcas()
    {
        AplicarFormatoBrasileiro();
        TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
        w->FDetalhes.DL_Visualizar = true;
        w->FDetalhes.DL_60pes = 1.35;
        w->FDetalhes.DL_201mts = 6.02;
        w->FDetalhes.DL_Vel201 = 180;
        w->CarregarDadosMarcacao();
        return w;
    }
    // A click on the chart at a time and an rpm of the rpm channel's axis.
    void clicar(TMDIChild *w, double t, double rpm)
    {
        TScope *s = w->SLScope1;
        const QPoint pos(int(std::lround(s->PixelX(t))), int(std::lround(s->PixelY(rpm, w->NewDataLogger_CanalRPM))));
        w->SLScope1MouseDown(pos);
    }
};

TEST_F(ControleJanela, MarkingByClicks)
{
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    w->SLScope1->Modelo().SetFaixaX(0, 10);
    w->AtivarPaginaControle(true);
    EXPECT_FALSE(w->PontoTracao) << "opening the page starts no marking";
    w->PaginaControle->btnControleCriarNovo->click();
    ASSERT_TRUE(w->PontoTracao);
    EXPECT_EQ(w->NewDataLogger_CanalRPM, 0);
    EXPECT_FALSE(w->SLScope1->Modelo().Canal(1).Visivel);
    const TModeloScope &m = w->SLScope1->Modelo();
    const double tempos[] = {0.3, 1.04, 2.0, 2.0, 3.56, 5.0};
    for (int k = 0; k < 6; ++k) clicar(w, tempos[k], 4000 + 500 * k);
    // A point before the previous one is refused and the count stays.
    EXPECT_THROW(clicar(w, 4.0, 8000), Exception);
    EXPECT_EQ(w->PontoTracaoQtd, 6);
    clicar(w, 6.0, 7000);
    EXPECT_EQ(w->PontoTracaoQtd, 7);
    clicar(w, 7.26, 0); // the final click
    EXPECT_FALSE(w->PontoTracao);
    EXPECT_DOUBLE_EQ(w->Controle.CTFinal, 7.3);
    EXPECT_EQ(w->Controle.CTNome, QStringLiteral("Corrida"));
    const TPontosControle p = w->PontosDaPagina();
    EXPECT_EQ(p.Tempo[0], Currency(0));
    EXPECT_EQ(p.Tempo[1], Currency::fromRaw(10000));
    EXPECT_EQ(p.Tempo[3], Currency(2)); // same time as the previous point: accepted
    EXPECT_EQ(p.Tempo[4], Currency::fromRaw(36000));
    EXPECT_EQ(p.RPM[0], Currency(4000));
    EXPECT_EQ(p.RPM[6], Currency(7000));
    const int curva = m.IndicePorTag(TMDIChild::TagControleLargada);
    ASSERT_GE(curva, 0);
    EXPECT_EQ(m.Canal(curva).X.size(), 7);
    EXPECT_TRUE(m.Canal(curva).Marcadores);
    // A ninth click does nothing.
    clicar(w, 8.0, 5000);
    EXPECT_EQ(w->PontoTracaoQtd, 7);
    EXPECT_DOUBLE_EQ(w->Controle.CTFinal, 7.3);
}

// A recording saved with its launch-control curve: opening the page shows that curve and
// changes nothing (closing asks nothing); only "Criar novo controle de rotação por tempo" starts a
// new marking, which clears it.
TEST_F(ControleJanela, OpeningThePageShowsTheRecordingsCurveAndChangesNothing)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Corrida.zmbx"));
    {
        TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
        PontosParaCurva(pontos(), w->Controle);
        w->Controle.CTNome = QStringLiteral("Corrida");
        w->Controle.CTFinal = 1.8;
        servicos->SalvarGraficoEm(*w, arquivo);
        servicos->FecharGrafico(w->FId);
    }
    servicos->AbreArquivo(pasta.path(), QStringLiteral("Corrida.zmbx"));
    TMDIChild *w = servicos->JanelaAtiva();
    ASSERT_NE(w, nullptr);
    const TControleLargadaLogger salvo = w->Controle;
    ASSERT_EQ(PontosDaCurva(salvo), pontos());
    const int curva = w->SLScope1->Modelo().IndicePorTag(TMDIChild::TagControleLargada);
    ASSERT_GE(curva, 0);
    const QVector<double> desenhada = w->SLScope1->Modelo().Canal(curva).Y;
    ASSERT_FALSE(w->Alterado);

    ModalScript modal; // nothing is asked
    principal->btnLoggerControleLargada->click();
    ASSERT_TRUE(w->ControleAtivo);
    EXPECT_EQ(w->PontosDaPagina(), pontos()) << "the page shows the recording's curve";
    EXPECT_EQ(w->Controle, salvo);
    EXPECT_EQ(w->SLScope1->Modelo().Canal(curva).Y, desenhada);
    EXPECT_FALSE(w->PontoTracao);
    // Leaving the first field, as a click on the chart does, draws the same curve again.
    w->PaginaControle->edtRPM[0]->Validate();
    EXPECT_EQ(w->Controle, salvo);
    EXPECT_FALSE(w->Alterado) << "opening and leaving the page changed nothing";
    principal->btnLoggerControleLargada->click();
    principal->btnLoggerControleLargada->click();
    EXPECT_EQ(w->PontosDaPagina(), pontos());
    EXPECT_FALSE(w->Alterado);
    EXPECT_TRUE(modal.shown().isEmpty());

    // Asked for, a new marking clears the curve.
    w->PaginaControle->btnControleCriarNovo->click();
    EXPECT_TRUE(w->PontoTracao);
    EXPECT_EQ(PontosDaCurva(w->Controle), TPontosControle());
    EXPECT_TRUE(w->Alterado);
}

TEST_F(ControleJanela, PagesAreBuiltWhenFirstOpened)
{
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    EXPECT_EQ(w->PaginaControle, nullptr);
    EXPECT_EQ(w->PaginaDetalhes, nullptr);
    // An unbuilt page reads as a fresh one: no point.
    EXPECT_EQ(w->PontosDaPagina(), TPontosControle());
    w->AtivarPaginaControle(true);
    ASSERT_NE(w->PaginaControle, nullptr);
    EXPECT_EQ(w->PaginaControle->window(), principal.get());
    EXPECT_EQ(w->PontosDaPagina(), TPontosControle());
    // Its buttons work once built.
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnSim"));
        w->PontosNaPagina(pontos());
        w->PaginaControle->ImgCancelarControle->click();
    }
    EXPECT_EQ(w->PontosDaPagina(), TPontosControle());
    w->AtivarPaginaDetalhes(true);
    ASSERT_NE(w->PaginaDetalhes, nullptr);
    EXPECT_TRUE(w->PaginaDetalhes->isVisible());
}

TEST_F(ControleJanela, MarkingNeedsAnRpmChannel)
{
    TGravacao g = corrida();
    g.Canais.erase(g.Canais.begin());
    TMDIChild *w = abrir(std::move(g), QStringLiteral("SemRpm.zmbx"));
    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    w->NovaMarcacaoControleDeLargada();
    EXPECT_FALSE(w->PontoTracao);
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("canal de rotação")));
    EXPECT_EQ(modal.last().buttons, QStringList{QStringLiteral("Ok")}) << "a refusal: nothing to choose";
    EXPECT_LT(w->SLScope1->Modelo().IndicePorTag(TMDIChild::TagControleLargada), 0);
}

TEST_F(ControleJanela, PageStepsDrawingFileMapAndClear)
{
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    w->AtivarPaginaControle(true);
    TPaginaControle *p = w->PaginaControle;
    // Keys step within the whole range.
    p->edtRPM[1]->SetAsCurrency(Currency(1000));
    QTest::keyClick(p->edtRPM[1], Qt::Key_Down);
    EXPECT_EQ(p->edtRPM[1]->AsCurrency(), Currency(1000));
    p->edtRPM[1]->SetAsCurrency(Currency(15500));
    QTest::keyClick(p->edtRPM[1], Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(p->edtRPM[1]->AsCurrency(), Currency(16000));
    p->edtTempo[6]->SetAsCurrency(Currency::fromRaw(199000));
    QTest::keyClick(p->edtTempo[6], Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(p->edtTempo[6]->AsCurrency(), Currency(20));
    EXPECT_EQ(p->edtRPM[6]->MaxLength(), 5);
    EXPECT_EQ(p->edtTempo[1]->MaxLength(), 5) << "20,00 s fits";
    // The key redraws the curve from the page and ends marking.
    EXPECT_FALSE(w->PontoTracao);
    EXPECT_EQ(w->PontoTracaoQtd, 7);

    // Saved to a file and opened again: the fourteen edits come back.
    w->PontosNaPagina(pontos());
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/curva.zmbl");
    {
        ModalScript modal;
        modal.answer(escolher(arquivo));
        w->ImgSalvarControleClick();
    }
    w->PontosNaPagina(TPontosControle());
    {
        ModalScript modal;
        modal.answer(escolher(arquivo));
        w->CarregarDadosControleDeLargada();
    }
    EXPECT_EQ(w->PontosDaPagina(), pontos());
    // A file that does not load changes nothing on the page.
    QFile ruim(pasta.path() + QStringLiteral("/ruim.zmbl"));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("xx");
    ruim.close();
    {
        ModalScript modal;
        modal.answer(escolher(ruim.fileName())).click(QStringLiteral("Ok"));
        w->CarregarDadosControleDeLargada();
    }
    EXPECT_EQ(w->PontosDaPagina(), pontos());

    // Into the current map, in tenths and hundreds.
    auto mapa = std::make_unique<TZembrax>();
    mapa->CarregarDados(); // the built-in default image
    DefinirMapaAtual(std::move(mapa));
    TPontosControle q = pontos();
    q.RPM[1] = Currency(4550);
    q.Tempo[1] = Currency::fromRaw(12500);
    w->PontosNaPagina(q);
    QStringList salvos;
    w->SalvarGrafico = [&](TMDIChild &, const QString &a) {
        salvos << a;
        return true;
    };
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnSim"));
        w->btnControleSalvarNoMapaAtualClick();
    }
    EXPECT_EQ(MapaAtual()->AjustesAdicionais.ControleLargada.RPM_1, 45);
    EXPECT_EQ(MapaAtual()->AjustesAdicionais.ControleLargada.Tempo_1, 12);
    EXPECT_EQ(salvos.size(), 1);
    // And back from the map: point #1 = (1.2 s, 4500 rpm); marking stays on for the final click.
    w->CarregarControleTracaoMapaAtual();
    EXPECT_EQ(w->PontosDaPagina().RPM[1], Currency(4500));
    EXPECT_EQ(w->PontosDaPagina().Tempo[1], Currency::fromRaw(12000));
    EXPECT_TRUE(w->PontoTracao);
    EXPECT_EQ(w->PontoTracaoQtd, 7);

    // "Cancelar / limpar": every edit to 0 and the curve cleared.
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnSim"));
        w->ImgCancelarControleClick();
    }
    EXPECT_EQ(w->PontosDaPagina(), TPontosControle());
    EXPECT_TRUE(w->SLScope1->Modelo().Canal(w->FPontoTracao).X.isEmpty());
}

// The page's rpm and time typed below, above and inside their range, with decimals where
// the rpm takes none, and as the longest value of the range, then left: outside, refused in
// words naming the range, the field keeping its text and the focus, the curve as it was and
// the map's launch control too when the page is saved into it; inside, taken as typed.
TEST_F(ControleJanela, ATypedNumberOutsideItsRangeIsRefusedInWordsAndOneInsideIsTakenAsTyped)
{
    const QString rpm = QStringLiteral("O valor informado está fora da faixa de 1000 a 16000.");
    const QString tempo = QStringLiteral("O valor informado está fora da faixa de 0,00 a 20,00.");
    const struct {
        const char *nome;
        bool rotacao;
        size_t ponto;
        const char *digitado;
        QString recusa; // empty: taken
        const char *valor;
        bool seta = false; // left by Up, which applies the text first, then steps
    } casos[] = {
        {"rpm #1 below", true, 1, "999", rpm, ""},
        {"rpm #1 above", true, 1, "99999", rpm, ""},
        {"rpm #6 above", true, 6, "16001", rpm, ""},
        {"rpm #1 with decimals", true, 1, "4.5", QStringLiteral("O campo aceita só números inteiros."), ""},
        {"rpm #1 inside", true, 1, "4800", {}, "4800"},
        {"rpm #0 longest", true, 0, "16000", {}, "16000"},
        {"time #1 below", false, 1, "-0,1", tempo, ""},
        {"time #1 above", false, 1, "20,01", tempo, ""},
        {"time #2 inside", false, 2, "1,25", {}, "1.25"},
        {"time #6 longest", false, 6, "19,95", {}, "19.95"},
        {"rpm #1 above, then Up", true, 1, "99999", rpm, "", true},
        {"rpm #1 below, then Up", true, 1, "999", rpm, "", true},
        {"time #1 above, then Up", false, 1, "20,01", tempo, "", true},
        {"rpm #1 inside, then Up", true, 1, "4800", {}, "4900", true},
        {"time #2 inside, then Up", false, 2, "1,25", {}, "1.35", true},
    };
    AplicarFormatoBrasileiro();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto mapa = std::make_unique<TZembrax>();
        mapa->CarregarDados(); // the built-in default image
        DefinirMapaAtual(std::move(mapa));
        TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
        w->SalvarGrafico = [](TMDIChild &, const QString &) { return true; };
        w->AtivarPaginaControle(true);
        w->PontosNaPagina(pontos());
        w->VisualizarControleDeLargada();
        const TControleLargadaLogger curva = w->Controle;
        const TControleLargada &noMapa = MapaAtual()->AjustesAdicionais.ControleLargada;
        const TPontosControle doMapa = PontosDoMapa(noMapa);
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
        TPaginaControle *p = w->PaginaControle;
        TEuComboEdit *e = c.rotacao ? p->edtRPM[c.ponto] : p->edtTempo[c.ponto];
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(c.digitado));
        const QString digitado = e->text();
        EXPECT_EQ(digitado, QString::fromUtf8(c.digitado).replace(u'.', u',')) << "every character typed is in the field";
        ModalScript modal;
        if (!c.recusa.isEmpty()) modal.click(QStringLiteral("Ok"));
        QTest::keyClick(e, c.seta ? Qt::Key_Up : Qt::Key_Tab);
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(modal.shown().isEmpty());
            if (c.seta) {
                QTest::keyClick(e, Qt::Key_Tab);
            }
            const TPontosControle q = PontosDaCurva(w->Controle);
            EXPECT_EQ(c.rotacao ? q.RPM[c.ponto] : q.Tempo[c.ponto], Currency::fromString(QLatin1String(c.valor)));
            continue;
        }
        ASSERT_EQ(modal.shown().size(), 1);
        EXPECT_EQ(modal.last().text, c.recusa);
        EXPECT_EQ(e->text(), digitado);
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(w->Controle, curva);
        // Saved into the map, the page refuses it again and the map keeps its launch control.
        modal.click(QStringLiteral("Ok"));
        p->btnControleSalvarNoMapaAtual->click();
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_EQ(modal.last().text, QStringLiteral("Atenção\n") + c.recusa);
        EXPECT_EQ(PontosDoMapa(noMapa), doMapa);
        EXPECT_EQ(e->text(), digitado);
        EXPECT_EQ(w->Controle, curva);
        w->PontosNaPagina(pontos()); // the next window's tab takes the focus from a field that takes its text
    }
}

TEST_F(ControleJanela, DragRaceMarks)
{
    TMDIChild *w = comMarcas();
    const TModeloScope &m = w->SLScope1->Modelo();
    EXPECT_TRUE(m.Cursor(1).Visivel);
    EXPECT_DOUBLE_EQ(m.Cursor(1).Posicao, 1.35);
    EXPECT_TRUE(m.Cursor(3).Visivel);
    EXPECT_FALSE(m.Cursor(2).Visivel);
    EXPECT_EQ(m.Ligacao(0).Texto, QStringLiteral("60 pés - 1,35s"));
    EXPECT_EQ(m.Ligacao(2).Texto, QStringLiteral("201m - 6,02s - 180km/h"));
    EXPECT_EQ(m.Ligacao(2).Inicio, 1);
    EXPECT_EQ(m.Ligacao(7).Inicio, 3);
    EXPECT_TRUE(m.Ligacao(7).SelecaoVisivel);
    EXPECT_DOUBLE_EQ(m.Cursor(11).Posicao, 10.0);
    // The page shows the record.
    EXPECT_TRUE(w->PaginaDetalhes->ckbVisualizar->isChecked());
    EXPECT_EQ(w->PaginaDetalhes->edt201Velo->AsCurrency(), Currency(180));

    // Only a 60-ft time: the "Final" stretch begins at cursor 2.
    w->FDetalhes = TDetalhesLogger();
    w->FDetalhes.DL_Visualizar = true;
    w->FDetalhes.DL_60pes = 1.5;
    w->CarregarDadosMarcacao();
    EXPECT_EQ(m.Ligacao(7).Inicio, 2);
    EXPECT_FALSE(m.Cursor(3).Visivel);

    // A new launch-control marking hides the marks.
    w->NovaMarcacaoControleDeLargada();
    EXPECT_FALSE(m.Cursor(1).Visivel);
    EXPECT_FALSE(m.Ligacao(0).Visivel);
}

// The drag-race marks follow a live switch with the chart open, as the rest of the chart
// does: their words are the language chosen ("60 pies - 1,35s" stayed after a switch to
// English), and the stretches they shade take the layout chosen ("Habilitar fundo
// escuro" left them, most of the plot, light under the dark layout's pale curves).
TEST_F(ControleJanela, DragRaceMarksFollowALiveSwitchOfLanguageAndLayout)
{
    TIniFile(sArquivoConfig).WriteInteger(QStringLiteral("Principal"), QStringLiteral("LayoutEscuro"), 0);
    TMDIChild *w = comMarcas();
    const TModeloScope &m = w->SLScope1->Modelo();

    const struct {
        TIdioma idioma;
        const char *marca;
    } idiomas[] = {{tES, "60 pies - 1,35s"}, {tEN, "60 ft - 1,35s"}, {tFR, "60 pieds - 1,35s"}, {tBR, "60 pés - 1,35s"}};
    for (const auto &i : idiomas) {
        SCOPED_TRACE(i.marca);
        ConfigLocal().SetIdioma(i.idioma);
        principal->CarregarTraducao();
        QApplication::processEvents();
        EXPECT_EQ(m.Ligacao(0).Texto.toStdString(), i.marca);
        EXPECT_EQ(m.Ligacao(2).Texto.toStdString(), "201m - 6,02s - 180km/h");
    }

    // The colour most of the plot's height shows at a time between the two marks.
    const auto noTrecho = [&] {
        w->SLScope1->repaint();
        const QImage imagem = w->SLScope1->grab().toImage();
        const int x = int(std::lround(w->SLScope1->PixelX(4)));
        const QRect area = w->SLScope1->axisRect()->rect();
        std::map<QRgb, int> cores;
        for (int y = area.top(); y <= area.bottom(); ++y) ++cores[imagem.pixel(x, y)];
        return QColor(std::max_element(cores.begin(), cores.end(), [](auto &a, auto &b) { return a.second < b.second; })->first);
    };
    EXPECT_GT(noTrecho().lightness(), 200) << "the light layout";
    for (bool escuro : {true, false}) {
        SCOPED_TRACE(escuro ? "to the dark layout" : "back to the light layout");
        ModalScript modal;
        modal.answer([&](QDialog *d) {
            auto *f = qobject_cast<TfrmPerCores *>(d);
            if (!f) return int(QDialog::Rejected);
            f->ckbFundoEscuro->setChecked(escuro);
            f->btnSalvar->click();
            return f->result();
        });
        principal->btnConfigurarCoresLogger->click();
        ASSERT_EQ(w->Escuro(), escuro);
        const QColor trecho = noTrecho();
        if (escuro) EXPECT_LT(trecho.lightness(), 80) << trecho.name().toStdString();
        else EXPECT_GT(trecho.lightness(), 200) << trecho.name().toStdString();
    }
}

TEST_F(ControleJanela, DetailsPageKeepsTypingSavesAndClears)
{
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    w->FDetalhes.DL_Evento = QStringLiteral("Arrancada");
    w->FDetalhes.DL_60pes = 1.2;
    w->AtivarPaginaDetalhes(true);
    TPaginaDetalhes *p = w->PaginaDetalhes;
    EXPECT_EQ(p->edtEvento->text(), QStringLiteral("Arrancada"));
    EXPECT_TRUE(p->edt100mts->text().isEmpty());
    p->edtPiloto->setText(QStringLiteral("Ana"));
    w->FDetalhes.DL_Piloto = QStringLiteral("Outro");
    w->AtivarPaginaDetalhes(true); // a second opening keeps what was typed
    EXPECT_EQ(p->edtPiloto->text(), QStringLiteral("Ana"));
    p->edt402mts->SetAsCurrency(Currency::fromRaw(98765));
    p->ckbVisualizar->setChecked(true);
    QStringList salvos;
    w->SalvarGrafico = [&](TMDIChild &, const QString &a) {
        salvos << a;
        return true;
    };
    w->FArquivoCompleto = QStringLiteral("c:\\zembrax\\logs\\Corrida.zmbx");
    w->btnDetalhesSalvarClick();
    EXPECT_EQ(w->FDetalhes.DL_Piloto, QStringLiteral("Ana"));
    EXPECT_DOUBLE_EQ(w->FDetalhes.DL_402mts, 9.8765);
    EXPECT_TRUE(w->FDetalhes.DL_Visualizar);
    EXPECT_TRUE(w->SLScope1->Modelo().Cursor(7).Visivel);
    EXPECT_EQ(salvos, QStringList{w->FArquivoCompleto});
    {
        ModalScript modal;
        modal.click(QStringLiteral("btnSim"));
        w->btnDetalhesCancelarClick();
    }
    EXPECT_EQ(w->FDetalhes, TDetalhesLogger());
    EXPECT_TRUE(p->edtPiloto->text().isEmpty());
    EXPECT_FALSE(w->SLScope1->Modelo().Cursor(7).Visivel);
}

// A recording that holds no date shows an empty date field, never today's, and keeps no
// date once its details are saved; a dated one shows its date.
TEST_F(ControleJanela, TheDetailsPageShowsOnlyTheDateTheRecordingHolds)
{
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    ASSERT_EQ(w->FDetalhes.DL_Data, 0);
    w->AtivarPaginaDetalhes(true);
    TPaginaDetalhes *p = w->PaginaDetalhes;
    EXPECT_EQ(p->edtDataEvento->text(), QString());
    w->SalvarGrafico = [](TMDIChild &, const QString &) { return true; };
    w->FArquivoCompleto = QStringLiteral("c:\\zembrax\\logs\\Corrida.zmbx");
    w->btnDetalhesSalvarClick();
    EXPECT_EQ(w->FDetalhes.DL_Data, 0);
    EXPECT_EQ(p->edtDataEvento->text(), QString());

    TMDIChild *datada = abrir(corrida(), QStringLiteral("Datada.zmbx"));
    datada->FDetalhes.DL_Data = EncodeDate(2024, 3, 9);
    datada->AtivarPaginaDetalhes(true);
    EXPECT_EQ(datada->PaginaDetalhes->edtDataEvento->text(), QStringLiteral("09/03/2024"));
}

// The details and "save into the current map" buttons save the recording too: when that
// save is declined or fails, the old file keeps its bytes and no success is told.
TEST_F(ControleJanela, SavesThatWriteNoFileTellNoSuccess)
{
    auto mapa = std::make_unique<TZembrax>();
    mapa->CarregarDados();
    DefinirMapaAtual(std::move(mapa));
    const QByteArray antigo("antigo");
    enum class Botao { Detalhes, NoMapa };
    enum class Falha { SobreposicaoRecusada, PastaImpossivel };
    const struct {
        const char *nome;
        Botao botao;
        Falha falha;
    } casos[] = {
        {"details, overwrite declined", Botao::Detalhes, Falha::SobreposicaoRecusada},
        {"details, folder cannot be made", Botao::Detalhes, Falha::PastaImpossivel},
        {"into the map, overwrite declined", Botao::NoMapa, Falha::SobreposicaoRecusada},
        {"into the map, folder cannot be made", Botao::NoMapa, Falha::PastaImpossivel},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nome);
        QTemporaryDir dir;
        // A plain file where the folder should be: the folder cannot be made.
        QFile bloqueio(dir.filePath(QStringLiteral("bloqueio")));
        ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
        bloqueio.close();
        const QString pasta =
            k.falha == Falha::PastaImpossivel ? bloqueio.fileName() + QStringLiteral("/logs") : dir.path();
        const QString arquivo = pasta + QStringLiteral("/Corrida.zmbx");
        if (k.falha == Falha::SobreposicaoRecusada) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(antigo);
        }
        TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
        w->Alterado = w->NovoArquivo = true;
        w->NewSave_DiretorioArquivo = pasta;
        w->NewSave_NomeArquivo = QStringLiteral("Corrida.zmbx");
        w->FArquivoCompleto = arquivo;
        principal->TextoPainel(1, QString());
        {
            ModalScript modal;
            if (k.botao == Botao::NoMapa) modal.click(QStringLiteral("btnSim"));
            if (k.falha == Falha::SobreposicaoRecusada) modal.click(QStringLiteral("&Não"));
            else modal.close();
            if (k.botao == Botao::Detalhes) {
                w->AtivarPaginaDetalhes(true);
                w->PaginaDetalhes->btnDetalhesSalvar->click();
            } else {
                w->AtivarPaginaControle(true);
                w->PontosNaPagina(pontos());
                w->PaginaControle->btnControleSalvarNoMapaAtual->click();
            }
            for (const ShownDialog &d : modal.shown()) EXPECT_FALSE(d.text.contains(QStringLiteral("sucesso")));
        }
        EXPECT_FALSE(principal->Painel(1).contains(QStringLiteral("sucesso"))) << principal->Painel(1).toStdString();
        if (k.falha == Falha::SobreposicaoRecusada) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), antigo);
        } else {
            EXPECT_FALSE(QFileInfo::exists(arquivo));
        }
        EXPECT_TRUE(w->Alterado && w->NovoArquivo) << "the recording stays unsaved";
        w->Alterado = false; // closes without its question
        servicos->Fechar(w);
    }
}

// The launch-control file: another control's file is replaced only on Yes, and a file
// that cannot be written is told in words, with no success.
TEST_F(ControleJanela, SavingTheControleOverAFileAsksAndAFailedWriteIsNoSuccess)
{
    QTemporaryDir dir;
    QFile bloqueio(dir.filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QByteArray antigo("outro controle");
    const struct {
        const char *nome;
        QString arquivo;
        bool existe;
        const char *resposta;
        bool escrito;
    } casos[] = {
        {"existing file, No", dir.filePath(QStringLiteral("a.zmbl")), true, "btnNao", false},
        {"existing file, Yes", dir.filePath(QStringLiteral("b.zmbl")), true, "btnSim", true},
        {"new file", dir.filePath(QStringLiteral("c.zmbl")), false, nullptr, true},
        {"cannot be written", bloqueio.fileName() + QStringLiteral("/d.zmbl"), false, "Ok", false},
    };
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    w->AtivarPaginaControle(true);
    w->PontosNaPagina(pontos());
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nome);
        if (k.existe) {
            QFile f(k.arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(antigo);
        }
        principal->TextoPainel(1, QString());
        {
            ModalScript modal;
            modal.answer(escolher(k.arquivo));
            if (k.resposta) modal.click(QString::fromUtf8(k.resposta));
            w->ImgSalvarControleClick();
            if (k.existe) {
                ASSERT_EQ(modal.shown().size(), 2);
                EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Deseja sobrepor?")));
            }
            if (!k.existe && !k.escrito) {
                EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Não foi possível salvar o controle de rotação por tempo")));
                EXPECT_TRUE(modal.last().text.contains(k.arquivo));
                // The cause, not the data layer's own words.
                EXPECT_TRUE(modal.last().text.contains(QStringLiteral("O arquivo não pôde ser gravado.")));
                EXPECT_FALSE(modal.last().text.contains(QStringLiteral("Cannot")));
            }
        }
        EXPECT_EQ(principal->Painel(1).contains(QStringLiteral("sucesso")), k.escrito) << principal->Painel(1).toStdString();
        QFile f(k.arquivo);
        if (k.escrito) {
            EXPECT_EQ(LerArquivoControle(k.arquivo), pontos());
        } else if (k.existe) {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), antigo);
        } else {
            EXPECT_FALSE(f.exists());
        }
    }
}

TEST_F(ControleJanela, ScreenshotWithLaunchControlAndDragRaceMarks)
{
    AplicarFormatoBrasileiro();
    principal->resize(1357, 791);
    TMDIChild *w = abrir(corrida(), QStringLiteral("Corrida.zmbx"));
    w->AtivarPaginaControle(true);
    w->PontosNaPagina(pontos());
    w->VisualizarControleDeLargada();
    w->FDetalhes.DL_Visualizar = true;
    w->FDetalhes.DL_60pes = 1.35;
    w->FDetalhes.DL_100mts = 4.1;
    w->FDetalhes.DL_201mts = 6.02;
    w->FDetalhes.DL_Vel201 = 180;
    w->FDetalhes.DL_402mts = 9.4;
    w->CarregarDadosMarcacao();
    w->SLScope1->Atualizar();

    // What the picture shows: the launch-control curve through its seven points, with
    // markers, and the four drag-race marks with their captions.
    const TModeloScope &m = w->SLScope1->Modelo();
    const int curva = m.IndicePorTag(TMDIChild::TagControleLargada);
    ASSERT_GE(curva, 0);
    const TCanalScope &c = m.Canal(curva);
    EXPECT_TRUE(c.Visivel);
    EXPECT_TRUE(c.Marcadores);
    EXPECT_EQ(c.X, (QVector<double>{0, 0.25, 0.5, 0.75, 1, 1.25, 1.5}));
    EXPECT_EQ(c.Y, (QVector<double>{4000, 4500, 5000, 5500, 6000, 6500, 7000}));
    const struct {
        int cursor, ligacao;
        double tempo;
        const char *texto;
    } marcas[] = {{1, 0, 1.35, "60 pés - 1,35s"},
                  {2, 1, 4.1, "100m - 4,1s"},
                  {3, 2, 6.02, "201m - 6,02s - 180km/h"},
                  {7, 4, 9.4, "402m - 9,4s"}};
    for (const auto &k : marcas) {
        SCOPED_TRACE(k.texto);
        EXPECT_TRUE(m.Cursor(k.cursor).Visivel);
        EXPECT_DOUBLE_EQ(m.Cursor(k.cursor).Posicao, k.tempo);
        EXPECT_TRUE(m.Ligacao(k.ligacao).Visivel);
        EXPECT_EQ(m.Ligacao(k.ligacao).Texto, QString::fromUtf8(k.texto));
    }
    EXPECT_FALSE(m.Cursor(6).Visivel); // no 300-m time
    EXPECT_EQ(w->pagMestre->currentWidget(), w->tabControleLargada);
    EXPECT_EQ(w->PontosDaPagina(), pontos());

    const QString pasta = QCoreApplication::applicationDirPath() + "/artifacts";
    QDir().mkpath(pasta);
    const QString arquivo = pasta + "/datalogger_controle_e_marcas.png";
    const QImage imagem = principal->grab().toImage();
    ASSERT_TRUE(imagem.save(arquivo));
    // The curve's own colour is painted inside the chart.
    const QRect grafico(w->SLScope1->mapTo(principal.get(), QPoint(0, 0)), w->SLScope1->size());
    int pontosDaCurva = 0;
    for (int y = grafico.top(); y <= grafico.bottom(); ++y)
        for (int x = grafico.left(); x <= grafico.right(); ++x)
            pontosDaCurva += imagem.pixelColor(x, y) == c.Cor ? 1 : 0;
    EXPECT_GT(pontosDaCurva, 50);
}
