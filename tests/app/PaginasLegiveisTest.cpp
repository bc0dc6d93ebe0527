// What a tuner sees, on the platform a tuner has (xcb, under Xvfb): every page the left
// menu opens and every datalogger page, with the program's own forms registered as at
// start, checked on its painted picture (tests/support/VerificacaoVisual.h): texts
// readable on what is painted under them, whole, controls not on top of each other, and
// no light block closing the header of a dark table. Each page is kept as a picture in
// the artifacts folder.

#include "../datalogger/GravacaoDeTeste.h"
#include "../ecu_image/MontarMapa.h"

#include "Artefatos.h"
#include "JanelaDeLeitura.h"
#include "CHILDWIN.h"
#include "ModalHelper.h"
#include "SimulatedEcu.h"
#include "SysUtils.h"
#include "VerificacaoVisual.h"
#include "uCores.h"
#include "uCoresCanais.h"
#include "uDecodificadorLogger.h"
#include "uFormMesclarLoggers.h"
#include "uFormMinMax.h"
#include "uMenuLateral.h"
#include "uScope.h"
#include "IniFile.h"
#include "uConstantes.h"
#include "uModulos.h"
#include "uRegistroFormularios.h"

#include <QApplication>
#include <qcustomplot.h>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Pages other work mends; their faults are known and listed here so the suite stays
// green meanwhile. Take a page off as soon as it passes (the test says so).
const QStringList kPaginasComFalhasConhecidas = {};

// A run as the logger download gives it: every channel of the table with its name and
// the colour the program draws it in, each sample byte on a slow wave of its own.
TGravacao GravacaoDoLogger()
{
    TAmostrasLogger amostras;
    for (int p = 0; p < 20; ++p) {
        uint8_t pagina[TAmostrasLogger::BytesPorPagina];
        for (int s = 0; s < TAmostrasLogger::AmostrasPorPagina; ++s)
            for (int b = 0; b < TAmostrasLogger::BytesPorAmostra; ++b)
                pagina[s * TAmostrasLogger::BytesPorAmostra + b] =
                    uint8_t(120 + 100 * std::sin((p * TAmostrasLogger::AmostrasPorPagina + s) / 90.0 + b));
        EXPECT_TRUE(amostras.AdicionarPagina(pagina));
    }
    TCabecalhoLogger cabecalho;
    cabecalho.ValorInjecaoMS = 106;
    cabecalho.FracaoTempo = 50;
    return DecodificarLogger(amostras, cabecalho, 0, CarregarCoresCanais(), QDateTime::currentDateTime());
}

class ScreenshotPaginas : public TPaginasVerificadas {
protected:
    ScreenshotPaginas() : TPaginasVerificadas(QStringLiteral("pagina_"), kPaginasComFalhasConhecidas) {}

    // The dialog the button opens, checked while it is shown, then closed.
    void verificarDialogo(QAbstractButton *botao, const QString &nome)
    {
        verificarCaixa([botao] { botao->click(); }, nome);
    }
};

TEST_F(ScreenshotPaginas, EveryPageOfTheLeftMenuIsReadableWholeAndUncluttered)
{
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    janela->MostrarMenu();
    PercorrerMenu(*janela, [this](QWidget *pagina, const QString &nome) { verificar(pagina, nome); });
    verificar(janela.get(), QStringLiteral("formPrincipal"));
}

// In the dark layout and in the light one the preferences switch to with the chart open.
TEST_F(ScreenshotPaginas, EveryDataloggerPageIsReadableWholeAndUncluttered)
{
    janela->pgPrincipal->setCurrentWidget(janela->tbDatalogger);
    TMDIChild *grafico = servicos->AbrirGravacao(GravacaoDoLogger(), QStringLiteral("Teste"),
                                                 QStringLiteral("Teste.zmbx"));
    ASSERT_NE(grafico, nullptr);
    QApplication::processEvents();
    for (const bool escuro : {true, false}) {
        SCOPED_TRACE(escuro ? "dark layout" : "light layout");
        const QString layout = escuro ? QString() : QStringLiteral("_claro");
        TIniFile(sArquivoConfig).WriteInteger(QStringLiteral("Principal"), QStringLiteral("LayoutEscuro"), escuro ? 1 : 0);
        servicos->AplicarLayout();
        QApplication::processEvents();
        // The pointer on the chart fills each channel's value beside its name.
        // Its numbers in the program's format before and after the pointer fills them
        // (the page's other faults are known).
        EXPECT_EQ(NumerosForaDoFormato(janela->tbDatalogger), QStringList());
        QTest::mouseMove(grafico->SLScope1, grafico->SLScope1->rect().center());
        (void)QTest::qWaitFor([&] { return grafico->pnlPosicao->text().startsWith(QStringLiteral("Posição")); }, 2000);
        EXPECT_EQ(NumerosForaDoFormato(janela->tbDatalogger), QStringList());
        verificar(janela->tbDatalogger, QStringLiteral("datalogger") + layout);

        ModalScript semCaixas; // a box nobody expects fails here instead of waiting
        janela->btnInformacoesLogger->click();
        EXPECT_EQ(NumerosForaDoFormato(janela->tbDatalogger), QStringList());
        verificar(janela->tbDatalogger, QStringLiteral("datalogger_informacoes") + layout);
        janela->btnInformacoesLogger->click();

        janela->btnLoggerControleLargada->click();
        EXPECT_EQ(NumerosForaDoFormato(janela->tbDatalogger), QStringList());
        verificar(janela->tbDatalogger, QStringLiteral("datalogger_controle_largada") + layout);
        janela->btnLoggerControleLargada->click();
    }

    verificarDialogo(janela->btnLoggerMinMax, QStringLiteral("datalogger_min_max"));
    verificarDialogo(janela->btnMesclarLoggers, QStringLiteral("datalogger_mesclar"));
}

// The checker itself: every text colour of the palette passes on the palette's
// backgrounds; a text in its background's colour, or black on the dark background,
// does not; a cut caption, two labels on top of each other and a light header tail on
// a dark table are found.
TEST(ScreenshotVerificador, ThePalettePassesAndWhatCannotBeReadFails)
{
    const QColor fundos[] = {TCores::Fundo(), TCores::FundoEdicao()};
    const QColor textos[] = {TCores::AjustesAdicionais(), TCores::Alertas(),   TCores::Claro(),
                             TCores::Configuracoes(),     TCores::EntradasESaidas(), TCores::TextoSecundario(),
                             TCores::Texto(),             TCores::Ignicao(),   TCores::Injecao(),
                             TCores::InjecaoBancadaB(),   TCores::SensoresECalibracoes(), TCores::GeradorMapa()};
    const auto pintado = [](const QColor &texto, const QColor &fundo) {
        QWidget pagina;
        pagina.resize(300, 40);
        pagina.setAutoFillBackground(true);
        QPalette p = pagina.palette();
        p.setColor(QPalette::Window, fundo);
        p.setColor(QPalette::WindowText, texto);
        pagina.setPalette(p);
        auto *l = new QLabel(QStringLiteral("Rotação máxima 7.500 rpm"), &pagina);
        l->setObjectName(QStringLiteral("lbTeste"));
        l->setGeometry(10, 10, 280, 20);
        pagina.show();
        return TextosIlegiveisPintados(&pagina, pagina.grab().toImage());
    };
    for (const QColor &f : fundos)
        for (const QColor &t : textos) {
            SCOPED_TRACE((t.name() + QStringLiteral(" on ") + f.name()).toStdString());
            EXPECT_EQ(pintado(t, f), QStringList());
        }
    EXPECT_EQ(pintado(Qt::black, TCores::Fundo()).size(), 1);
    EXPECT_EQ(pintado(Qt::white, Qt::white).size(), 1);
    EXPECT_EQ(pintado(TCores::Fundo(), TCores::Fundo()).size(), 1);

    QWidget pagina;
    pagina.resize(300, 100);
    auto *cortado = new QLabel(QStringLiteral("Um texto longo demais para o lugar"), &pagina);
    cortado->setGeometry(10, 10, 60, 20);
    auto *outro = new QLabel(QStringLiteral("Outro"), &pagina);
    outro->setGeometry(40, 15, 60, 20);
    pagina.show();
    EXPECT_EQ(TextosSemEspaco(&pagina).size(), 1);
    EXPECT_EQ(ControlesSobrepostos(&pagina).size(), 1);
    EXPECT_EQ(ControlesForaDaVista(&pagina), QStringList());

    // Out of view: a button past the page's edge, and one behind a dock's horizontal
    // scroll bar (a panel wider than its dock); what a page scrolls down to is in view.
    QWidget doca;
    doca.resize(250, 200);
    auto *alemDaBorda = new QPushButton(QStringLiteral("Ok"), &doca);
    alemDaBorda->setGeometry(220, 10, 60, 24);
    auto *rolagem = new QScrollArea(&doca);
    rolagem->setGeometry(0, 40, 200, 150);
    rolagem->setWidgetResizable(true);
    auto *painel = new QWidget;
    painel->setMinimumSize(180, 400);
    auto *campo = new QLineEdit(painel);
    campo->setGeometry(10, 10, 120, 24);
    auto *abaixo = new QLineEdit(painel);
    abaixo->setGeometry(10, 360, 120, 24);
    rolagem->setWidget(painel);
    doca.show();
    QApplication::processEvents();
    EXPECT_EQ(ControlesForaDaVista(&doca).size(), 1) << ControlesForaDaVista(&doca).join(u'\n').toStdString();
    painel->setMinimumSize(400, 400); // wider than the dock: the edit at x 10 .. 130 stays, a wide one does not
    campo->setGeometry(10, 10, 360, 24);
    QApplication::processEvents();
    EXPECT_EQ(ControlesForaDaVista(&doca).size(), 2) << ControlesForaDaVista(&doca).join(u'\n').toStdString();

    // Numbers: a decimal point where the program writes a comma, and a negative zero,
    // are found; thousands, versions and the program's own numbers pass.
    const struct {
        const char *texto;
        int faltas;
    } numeros[] = {{"-0.90 bar", 1}, {"Tempo: 0.00s", 1}, {"-0,00 bar", 1}, {"-0", 1},  {"12.3456 ms", 1},
                   {"-0,90 bar", 0}, {"0,00", 0},         {"-0,05", 0},     {"7.500 rpm", 0}, {"V 8.52.0", 0},
                   {"14/03/2024", 0}, {"-20°", 0}};
    for (const auto &n : numeros)
        EXPECT_EQ(NumerosErrados(QString::fromUtf8(n.texto), u',').size(), n.faltas) << n.texto;

    // A chart's tick labels are read too.
    AplicarFormatoBrasileiro();
    QWidget comGrafico;
    comGrafico.resize(400, 300);
    auto *grafico = new QCustomPlot(&comGrafico);
    grafico->setGeometry(0, 0, 400, 300);
    auto rotulos = QSharedPointer<QCPAxisTickerText>::create();
    rotulos->addTick(1, QStringLiteral("-0.90"));
    rotulos->addTick(2, QStringLiteral("0,20"));
    grafico->xAxis->setTicker(rotulos);
    grafico->xAxis->setRange(0, 3);
    comGrafico.show();
    EXPECT_EQ(NumerosForaDoFormato(&comGrafico).size(), 1) << NumerosForaDoFormato(&comGrafico).join(u'\n').toStdString();
    RestaurarFormatoPadrao();

    // Tick labels over each other, and a curve from -0,05 to 0,42 read on the marks -1, 0, 1.
    rotulos->addTick(1.05, QStringLiteral("2,50"));
    auto *curva = grafico->addGraph();
    curva->setData({0, 1, 2}, {0.42, 0.2, -0.05});
    auto inteiros = QSharedPointer<QCPAxisTickerFixed>::create();
    inteiros->setTickStep(1);
    grafico->yAxis->setTicker(inteiros);
    grafico->yAxis->setRange(-1, 1);
    EXPECT_EQ(RotulosDeEixoSobrepostos(&comGrafico).size(), 1) << RotulosDeEixoSobrepostos(&comGrafico).join(u'\n').toStdString();
    EXPECT_EQ(EixosSemMarcasNosDados(&comGrafico).size(), 1) << EixosSemMarcasNosDados(&comGrafico).join(u'\n').toStdString();
    inteiros->setTickStep(0.2);
    EXPECT_EQ(EixosSemMarcasNosDados(&comGrafico), QStringList());

    // A memo dark among light edits.
    QWidget campos;
    campos.resize(300, 200);
    auto *edit = new QLineEdit(&campos);
    edit->setGeometry(10, 10, 200, 30);
    auto *memo = new QPlainTextEdit(&campos);
    memo->setGeometry(10, 60, 200, 100);
    campos.show();
    EXPECT_EQ(CamposDeOutroFundo(&campos, campos.grab().toImage()), QStringList());
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #202020; }"));
    EXPECT_EQ(CamposDeOutroFundo(&campos, campos.grab().toImage()).size(), 1);
}

} // namespace
