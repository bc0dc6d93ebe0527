// The main window's texts and channels to the user: captions by language, the
// warning and question boxes, the status bar with its desktop notice, the enabling
// of the diagram and chart buttons, the manuals tab and the palette of the panels.

#include "uformPrincipal.h"

#include "AppEnv.h"
#include "EuDialogs.h"
#include "EuTituloCaixa.h"
#include "Seams.h"
#include "uTraducaoPrincipal.h"
#include "UTraducao.h"
#include "uAlertaDesktop.h"
#include "uBootloaderECU.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uCores.h"
#include "uEstiloEscuro.h"
#include "uLanguage.h"
#include "uMenuLateral.h"
#include "uTempoRealJanela.h"
#include "uTraducaoQt.h"
#include "uTextosComuns.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

const QString kSiteFabricante = QStringLiteral("https://www.zembrax.com.br");

const TTexto txtManualNaoEncontrado = {"Manual não encontrado! Favor instalar o programa novamente!",
                                       "Manual not found! Please install the program again!",
                                       "Manuel non trouvé\u00A0! Veuillez réinstaller le programme\u00A0!",
                                       "¡Manual no encontrado! ¡Por favor instale el programa de nuevo!"};

// The firmware tab: what the update needs, and what its button does (%1 the button's
// caption, %2 the folder of the firmware packages).
const TTexto txtConecteECU = {"Conecte a ECU pelo cabo USB para atualizar a firmware.",
                              "Connect the ECU through the USB cable to update its firmware.",
                              "Connectez l'ECU par le câble USB pour mettre à jour son firmware.",
                              "Conecte la ECU por el cable USB para actualizar su firmware."};
const TTexto txtBotaoFirmware = {"\"%1\" grava na ECU a firmware que acompanha o programa (pasta %2).",
                                 "\"%1\" writes the firmware that comes with the program (folder %2) into the ECU.",
                                 "\"%1\" écrit dans l'ECU le firmware fourni avec le programme (dossier %2).",
                                 "\"%1\" graba en la ECU el firmware que acompaña al programa (carpeta %2)."};
// The firmware tab with no package: which files the update reads, and from where (%1
// the files, %2 the folder).
const TTexto txtSemFirmware = {"Nenhuma firmware instalada. Os pacotes (%1) ficam na pasta %2.",
                               "No firmware installed. The packages (%1) go in the folder %2.",
                               "Aucun firmware installé. Les paquets (%1) se placent dans le dossier %2.",
                               "Ningún firmware instalado. Los paquetes (%1) van en la carpeta %2."};
// The manuals tab with no manual: where the program looks for them (%1 the folders
// with their files).
const TTexto txtSemManuais = {"Nenhum manual instalado. Os manuais ficam na pasta do programa: %1.",
                              "No manual installed. The manuals go in the program folder: %1.",
                              "Aucun manuel installé. Les manuels se placent dans le dossier du programme\u00A0: %1.",
                              "Ningún manual instalado. Los manuales van en la carpeta del programa: %1."};

void corDoTexto(QWidget *w, const QColor &cor, bool negrito = false)
{
    DefinirEstilo(w, QStringLiteral("color: %1;%2").arg(cor.name(), negrito ? QStringLiteral(" font-weight: bold;") : QString()));
}

void corDeFundo(QWidget *w, const QColor &fundo, const QColor &texto = QColor())
{
    QString css = QStringLiteral("background: %1;").arg(fundo.name());
    if (texto.isValid()) css += QStringLiteral(" color: %1;").arg(texto.name());
    DefinirEstilo(w, css);
    w->setAutoFillBackground(true);
}

} // namespace

// ---- captions ---------------------------------------------------------------------------------

void TformPrincipal::CarregarTraducao()
{
    switch (ConfigLocal().Idioma()) {
    case tBR: iIdioma = 0; break;
    case tEN: iIdioma = 1; break;
    case tFR: iIdioma = 2; break;
    case tES: iIdioma = 3; break;
    }
    LinkECU->Idioma = iIdioma;
    // Qt's dialogs speak the language too; the pages on screen apply it again.
    InstalarTraducaoQt(iIdioma);
    AplicarDicas();
    for (const TLegendaControle &l : LegendasPrincipal()) {
        const QString texto = LegendaPrincipal(l, iIdioma);
        if (QWidget *aba = findChild<QWidget *>(l.controle); aba && pgPrincipal->indexOf(aba) >= 0) {
            pgPrincipal->setTabText(pgPrincipal->indexOf(aba), texto);
        } else if (auto *b = findChild<QAbstractButton *>(l.controle)) {
            b->setText(texto);
        } else if (auto *lb = findChild<QLabel *>(l.controle)) {
            lb->setText(texto);
        }
    }
    if (TempoReal) TempoReal->Modo().CarregarTraducao();
    AtualizarAvisoFirmware(btnECU_Baixar->isEnabled());
    tbManuaisShow();
    // The connection state shown since the start, in the new language.
    if (!Painel(0).isEmpty()) TextoPainel(0, btnECU_Baixar->isEnabled() ? TextoConectada() : TextoDesconectada());
}

void TformPrincipal::AplicarDicas()
{
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!w->property("dica").isValid()) continue;
        const QString dica = DicaNoIdioma(w, iIdioma);
        w->setStatusTip(dica);
        w->setToolTip(dica);
    }
}

// ---- boxes -------------------------------------------------------------------------------------------

namespace {
// The task dialog of the window's boxes: caption and title in the window's language.
void prepararCaixa(QMessageBox &box, const char *nome, const QString &titulo, QMessageBox::Icon icone,
                   const QString &texto)
{
    box.setObjectName(QLatin1String(nome));
    box.setWindowTitle(titulo);
    box.setIcon(icone);
    box.setText(titulo);
    // A CR alone breaks the line as CR LF does (a label joins the lines otherwise).
    static const QRegularExpression crSozinho(QStringLiteral("\r(?!\n)"));
    box.setInformativeText(QString(texto).replace(crSozinho, QStringLiteral("\r\n")));
    LarguraDoTitulo(box);
}
} // namespace

void TformPrincipal::MostrarMensagem(const QString &texto) { MostrarRecusa(texto); }

void TformPrincipal::MostrarRecusa(const QString &texto) { mostrarAviso(texto, false); }

void TformPrincipal::MostrarSucesso(const QString &texto) { mostrarAviso(texto, true); }

void TformPrincipal::mostrarAviso(const QString &texto, bool sucesso)
{
    QMessageBox box(this);
    prepararCaixa(box, "MostrarMensagem", Traduzir(sucesso ? txtTituloSucesso : txtCaptionAtencao, iIdioma),
                  sucesso ? QMessageBox::Information : QMessageBox::Warning, texto);
    box.addButton(TextoPadrao::Ok, QMessageBox::AcceptRole);
    ExecModal(&box);
}

bool TformPrincipal::Perguntar(const QString &texto) { return perguntar(texto, false) == mrYes; }

int TformPrincipal::PerguntarCancelavel(const QString &texto) { return perguntar(texto, true); }

int TformPrincipal::perguntar(const QString &texto, bool escCancela)
{
    QMessageBox box;
    prepararCaixa(box, "Perguntar", Traduzir(txtCaptionConfirmacao, iIdioma), QMessageBox::Information, texto);
    QPushButton *sim = box.addButton(TextoPadrao::Sim, QMessageBox::YesRole);
    QPushButton *nao = box.addButton(TextoPadrao::Nao, QMessageBox::NoRole);
    box.setDefaultButton(sim);
    if (escCancela) {
        // Escape and the frame's close reach a button of their own, never shown.
        QPushButton *cancelar = box.addButton(QMessageBox::Cancel);
        cancelar->hide();
        box.setEscapeButton(cancelar);
    }
    ExecModal(&box);
    if (box.clickedButton() == sim) return mrYes;
    return escCancela && box.clickedButton() != nao ? int(mrCancel) : int(mrNo);
}

// ---- status bar -------------------------------------------------------------------------------------

void TformPrincipal::StatusBar(const QString &pMsg) { MostrarNaBarra(pMsg, Traduzir(txtTituloSucesso, iIdioma)); }

void TformPrincipal::StatusBarAviso(const QString &pMsg) { MostrarNaBarra(pMsg, Traduzir(txtCaptionAtencao, iIdioma)); }

void TformPrincipal::MostrarNaBarra(const QString &pMsg, const QString &cabecalho)
{
    // A running timer keeps its phase: the panel clears 2 s after the first of several messages.
    // A notice's clearing no longer owns the panel: it would cut this message short.
    TimerStatus->stop();
    if (!TimerStatusBar->isActive()) TimerStatusBar->start();
    TextoPainel(1, pMsg);
    QCoreApplication::processEvents();
    Alerta->SetCabecalho(cabecalho);
    Alerta->SetMensagem(pMsg);
    Alerta->Mostrar();
}

void TformPrincipal::TimerStatusBarTimer()
{
    TimerStatusBar->stop();
    TextoPainel(1, QString());
}

void TformPrincipal::StatusTxt(const QString &sTexto)
{
    TextoPainel(1, sTexto);
    // Each notice stays its full time: the clearing of an earlier one, or of a message, would
    // take it away early.
    TimerStatusBar->stop();
    TimerStatus->start();
}

void TformPrincipal::TimerStatusTimer()
{
    TimerStatus->stop();
    TextoPainel(1, QString());
}

// ---- buttons --------------------------------------------------------------------------------------------

void TformPrincipal::HabilitarAcoesMapa()
{
    const bool aberto = MapaAtual() != nullptr;
    for (QToolButton *b : {btnGerarDiagrama, btnGerarDiagramaECU, btnSalvar, btnSalvarComo, btnFecharMapa,
                           btnDesfazerAlteracoes})
        b->setEnabled(aberto);
    // Made by the map files and the mail beside the ones above.
    for (const char *nome : {"btnNomeMapa", "btnEnviarMapaEmail"})
        if (auto *b = findChild<QToolButton *>(QLatin1String(nome))) b->setEnabled(aberto);
}

void TformPrincipal::Botoes(bool Habilitar)
{
    // The two save buttons too: with no recording open there is nothing to save.
    for (QToolButton *b : {btnFecharLoggAtual, btnZoomOriginal, btnZoomMenos, btnZoomMais, btnInformacoesLogger,
                           btnLoggerMinMax, btnLoggerControleLargada, btnLargada, btnCortarPFrente, btnCortarPTraz,
                           btnSalvarLogger, btnSalvarLoggerComo})
        b->setEnabled(Habilitar);
}

void TformPrincipal::pgMestreLoggerChange()
{
    if (pgMestreLogger->count() == 0) {
        Botoes(false);
        return;
    }
    Botoes(true);
    Datalogger().RedimensionarTitulo(intJanelaAtiva());
}

void TformPrincipal::btnConfigurarCoresLoggerClick()
{
    // The pages shown again in a new language read the map: with what was typed on them.
    if (MapaAtual() && Ganchos.TomarDigitados && !Ganchos.TomarDigitados()) return;
    if (Ganchos.MostrarPreferencias) Ganchos.MostrarPreferencias();
    Datalogger().CarregarEscalasCanais();
    // A language chosen there applies here at once.
    CarregarTraducao();
}

// ---- manuals --------------------------------------------------------------------------------------------

namespace {
const QString &arquivoManual(int manual)
{
    static const QString arquivos[4] = {sManualJ9, sManualX9, sManualWB, sManualNB};
    return arquivos[manual];
}
} // namespace

void TformPrincipal::tbManuaisShow()
{
    QLabel *imagens[4] = {imgEFi_J9, imgEFi_X9, imgWband, imgNB};
    bool algum = false;
    // The folders the program looks in, each with the files it looks for there.
    QStringList pastas;
    QMap<QString, QStringList> arquivos;
    for (int i = 0; i < 4; ++i) {
        const QFileInfo arquivo(ArquivoDoPrograma(arquivoManual(i)));
        imagens[i]->setVisible(arquivo.exists());
        algum = algum || arquivo.exists();
        const QString pasta = QDir::toNativeSeparators(arquivo.path());
        if (!pastas.contains(pasta)) pastas << pasta;
        arquivos[pasta] << arquivo.fileName();
    }
    QStringList onde;
    for (const QString &p : pastas) onde << p + QStringLiteral(" (") + arquivos[p].join(QStringLiteral(", ")) + u')';
    lbSemManuais->setText(Traduzir(txtSemManuais, iIdioma).arg(onde.join(QStringLiteral("; "))));
    lbSemManuais->setVisible(!algum);
}

void TformPrincipal::AtualizarAvisoFirmware(bool conectada)
{
    const QString botao = LegendaPrincipal("btnBootloaderAtualizar", iIdioma);
    const QString acao = Traduzir(txtBotaoFirmware, iIdioma)
                             .arg(botao, QDir::toNativeSeparators(ArquivoDoPrograma(QStringLiteral("Atualizacao"))));
    QString aviso = conectada ? acao : Traduzir(txtConecteECU, iIdioma) + u' ' + acao;
    // The packages the update looks for, as it looks for them: none there, the tab says so.
    QStringList pacotes;
    QString pasta;
    bool algum = false;
    for (const auto &[tipo, geracao] : {std::pair{efiJ9, geracao1}, std::pair{efiX9, geracao1}, std::pair{efiX9, geracao2}}) {
        const QFileInfo arquivo(TBootloaderECU::ArquivoPacote(tipo, geracao));
        algum = algum || arquivo.exists();
        pacotes << arquivo.fileName();
        pasta = QDir::toNativeSeparators(arquivo.path());
    }
    if (!algum) aviso += u'\n' + Traduzir(txtSemFirmware, iIdioma).arg(pacotes.join(QStringLiteral(", ")), pasta);
    lbBootloaderAviso->setText(aviso);
}

void TformPrincipal::imgManualClick(int manual)
{
    if (manual < 0 || manual > 3) return;
    const QString arquivo = ArquivoDoPrograma(arquivoManual(manual));
    if (!QFile::exists(arquivo)) {
        MostrarRecusa(Traduzir(txtManualNaoEncontrado, iIdioma));
        return;
    }
    // What the viewer then does is not reported.
    try {
        OpenDocument(arquivo);
    } catch (const Exception &e) {
        MostrarRecusa(e.message());
    }
}

void TformPrincipal::imgLogoClick() { OpenUrl(QUrl(kSiteFabricante)); }

// ---- palette ------------------------------------------------------------------------------------------------

void TformPrincipal::AplicarCoresPaineis()
{
    // The menu's sheet reaches its content and its group panels, which only fill their
    // background: a sheet of their own, the same, would polish the whole menu again.
    corDeFundo(pnlLeft, TCores::Fundo());
    pnlLeft->widget()->setAutoFillBackground(true);
    for (int i = 0; i < 8; ++i)
        if (auto *p = findChild<QWidget *>(QStringLiteral("pnl%1").arg(i))) p->setAutoFillBackground(true);
    AplicarCoresMenu();
    const struct {
        const char *barra;
        QColor cor;
    } barras[] = {{"pnlCorGeradorMapa", TCores::GeradorMapa()},
                  {"pnlLinhaConfiguracoes", TCores::Configuracoes()},
                  {"pnlLinhaSensoresECalibracoes", TCores::SensoresECalibracoes()},
                  {"pnlLinhaEntradasESaidas", TCores::EntradasESaidas()},
                  {"pnlLinhaAlertas", TCores::Alertas()},
                  {"pnlCorInjecao", TCores::Injecao()},
                  {"pnlCorIgnicao", TCores::Ignicao()},
                  {"pnlCorAjuste", TCores::AjustesAdicionais()}};
    for (const auto &b : barras)
        if (auto *p = findChild<QWidget *>(QLatin1String(b.barra))) corDeFundo(p, b.cor);
    for (const char *t : {"lbGeradorDeMapa", "lbMapasDeInjecao", "lbMapasDeIgnicao", "lbAjustesAdicionais"})
        if (auto *lb = findChild<QLabel *>(QLatin1String(t))) corDoTexto(lb, TCores::Claro(), true);
    corDeFundo(TreeMenu, TCores::Fundo(), TCores::Texto());
    corDeFundo(pnlBootLoader, TCores::Fundo());
    corDeFundo(jvPagePrincipal, TCores::Fundo());
    corDeFundo(mmDecimal, TCores::Fundo(), TCores::Texto());
    corDoTexto(lbBootloaderAviso, TCores::Claro(), true);
    corDoTexto(lbSemManuais, TCores::Claro(), true);
    // The percentage in light text on the edit background, the filled part in the accent.
    DefinirEstilo(Progress, QStringLiteral("QProgressBar { background: %1; color: %2; border: 1px solid %3; "
                                           "border-radius: 3px; text-align: center; font-weight: bold; }"
                                           "QProgressBar::chunk { background: %4; }")
                                .arg(TCores::FundoEdicao().name(), TCores::Claro().name(),
                                     TCores::TextoSecundario().name(), TCores::GeradorMapa().name()));
}

void TformPrincipal::AplicarCoresMenu()
{
    if (TMenuLateral *menu = MenuLateral(*this)) menu->PintarMenu();
    if (Ganchos.LimparJanelas) Ganchos.LimparJanelas();
}
