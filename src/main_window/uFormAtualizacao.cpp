/*
 * Builds the update dialog in code and runs the download of the new module. Each showing refreshes
 * the dialog: FormShow reads the auto-check flag from Config.ini, passes FDados to LerVersoes,
 * fills both version panels from FDados and loads the change log file. The download button asks
 * for a folder. baixar then connects a TSessaoRede, checks the module name, asks for the size and
 * fetches the file, while IdFTPWork updates the counters and the bar. The download, the Cancel
 * button and reject all share m_baixando and IdFTP, so closing during a transfer cancels it
 * instead of closing.
 */
#include "uFormAtualizacao.h"

#include "AppEnv.h"
#include "ClienteRede.h"
#include "EuDialogs.h"
#include "EuStdCtrlsBase.h"
#include "IniFile.h"
#include "Seams.h"
#include "uConstantes.h"
#include "uContasRede.h"
#include "uLanguage.h"
#include "uLogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>

namespace {

// Config.ini section and key of the automatic check: 1 is on, 0 is off, and a missing key counts
// as on.
const QString kPrincipal = QStringLiteral("Principal");
const QString kAtualizacaoAutomatica = QStringLiteral("AtualizacaoAutomatica");

// Each TTexto holds one text per language; Traduzir picks one by iIdioma.
const TTexto txtTituloAutomatica = {"Atualização automática", "Automatic update", "Mise à jour automatique",
                                    "Actualización automática"};
const TTexto txtTitulo = {"Atualização", "Update", "Mise à jour", "Actualización"};
const TTexto txtDisponivel = {"Atualização disponível para download", "Update available for download",
                              "Mise à jour disponible au téléchargement", "Actualización disponible para descargar"};
const TTexto txtVersaoDisponivel = {"Versão disponível", "Available version", "Version disponible", "Versión disponible"};
const TTexto txtVersaoInstalada = {"Versão instalada", "Installed version", "Version installée", "Versión instalada"};
const TTexto txtStatus = {"Status:", "Status:", "État\u00A0:", "Estado:"};
const TTexto txtVerificar = {"Verificar atualizações automaticamente?", "Check for updates automatically?",
                             "Vérifier les mises à jour automatiquement\u00A0?", "¿Verificar actualizaciones automáticamente?"};
const TTexto txtBaixar = {"Baixar atualização", "Download update", "Télécharger la mise à jour", "Descargar actualización"};
const TTexto txtSair = {"Sair", "Exit", "Quitter", "Salir"};
const TTexto txtFechar = {"Fechar", "Close", "Fermer", "Cerrar"};
const TTexto txtDataVersao = {"Data da versão: ", "Version date: ", "Date de la version\u00A0: ", "Fecha de la versión: "};
const TTexto txtSelecionePasta = {"Selecione a pasta", "Select the folder", "Sélectionnez le dossier",
                                  "Seleccione la carpeta"};
const TTexto txtSucesso = {"Download realizado com sucesso", "Download completed successfully",
                           "Téléchargement réussi", "Descarga realizada con éxito"};
const TTexto txtCancelado = {"Download cancelado", "Download canceled", "Téléchargement annulé", "Descarga cancelada"};
const TTexto txtDesabilitar = {
    "A verificação automática de atualizações será desabilitada.\r\nDeseja mesmo desabilitá-la?",
    "The automatic update check will be disabled.\r\nDo you really want to disable it?",
    "La vérification automatique des mises à jour sera désactivée.\r\nVoulez-vous vraiment la désactiver\u00A0?",
    "La verificación automática de actualizaciones será deshabilitada.\r\n¿Desea realmente deshabilitarla?"};

QLabel *Rotulo(QWidget *pai, const char *nome, const QString &texto = QString())
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// Sets a white background and black text in the panel's own palette, so the version panels look
// the same under any application palette.
QFrame *PainelBranco(QWidget *pai, const char *nome)
{
    auto *p = new QFrame(pai);
    p->setObjectName(QLatin1String(nome));
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    p->setPalette(pal);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

} // namespace

TformAtualizacao::TformAtualizacao(QWidget *parent) : QDialog(parent), iIdioma(IndiceIdioma())
{
    setObjectName(QStringLiteral("formAtualizacao"));
    setWindowTitle(Traduzir(txtTituloAutomatica, iIdioma));
    resize(640, 480);

    lbAtualizacao = Rotulo(this, "lbAtualizacao", Traduzir(txtDisponivel, iIdioma));
    QFont fTitulo = lbAtualizacao->font();
    fTitulo.setPointSize(16);
    fTitulo.setBold(true);
    lbAtualizacao->setFont(fTitulo);

    // Builds one version panel: a bold title, then one label per pair, each stored through its
    // member pointer, then a stretch that keeps the labels at the top.
    auto lado = [this](QFrame *&painel, const char *nomePainel, QLabel *&titulo, const char *nomeTitulo,
                       std::initializer_list<std::pair<QLabel **, const char *>> rotulos) {
        painel = PainelBranco(this, nomePainel);
        auto *l = new QVBoxLayout(painel);
        titulo = Rotulo(painel, nomeTitulo);
        QFont f = titulo->font();
        f.setBold(true);
        titulo->setFont(f);
        l->addWidget(titulo);
        for (auto [campo, nome] : rotulos) {
            *campo = Rotulo(painel, nome);
            l->addWidget(*campo);
        }
        l->addStretch();
    };
    // The available side, in column 0 of the grid.
    lado(pnlVersaoDisponivel, "pnlVersaoDisponivel", lbVersaoDisp, "lbVersaoDisp",
         {{&lbVersaoZAVAdevivaDisponivel, "lbVersaoZAVAdevivaDisponivel"},
          {&lbDataVersaoDisponivel, "lbDataVersaoDisponivel"},
          {&lbFirmwareDisponivelJ9, "lbFirmwareDisponivelJ9"},
          {&lbFirmwareDisponivelX9, "lbFirmwareDisponivelX9"}});
    // The installed side, in column 1.
    lado(Panel1, "Panel1", lbVersaoInst, "lbVersaoInst",
         {{&lbVersaoZAVAdevivaInstalada, "lbVersaoZAVAdevivaInstalada"},
          {&lbDataVersaoInstalada, "lbDataVersaoInstalada"},
          {&lbFirmwareInstaladaJ9, "lbFirmwareInstaladaJ9"},
          {&lbFirmwareInstaladaX9, "lbFirmwareInstaladaX9"}});

    mmChangeLog = new QPlainTextEdit(this);
    mmChangeLog->setObjectName(QStringLiteral("mmChangeLog"));
    mmChangeLog->setReadOnly(true);
    mmChangeLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    lblStatus = Rotulo(this, "lblStatus", Traduzir(txtStatus, iIdioma));
    lblContador = Rotulo(this, "lblContador");
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);

    ckbAtualizacaoAutomatica = new QCheckBox(Traduzir(txtVerificar, iIdioma), this);
    ckbAtualizacaoAutomatica->setObjectName(QStringLiteral("ckbAtualizacaoAutomatica"));
    btnBaixarAtualizacao = new QPushButton(Traduzir(txtBaixar, iIdioma), this);
    btnBaixarAtualizacao->setObjectName(QStringLiteral("btnBaixarAtualizacao"));
    btnCancelar = new QPushButton(Traduzir(txtBotaoCancelar, iIdioma), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Hidden until baixar knows the module's size, and hidden again when the transfer returns.
    btnCancelar->setVisible(false);
    btnSair = new QPushButton(Traduzir(txtSair, iIdioma), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    // Without this, pressing Enter in the dialog could press one of these buttons as the default,
    // such as starting a download.
    for (QPushButton *b : {btnBaixarAtualizacao, btnCancelar, btnSair}) b->setAutoDefault(false);

    auto *grade = new QGridLayout(this);
    grade->addWidget(lbAtualizacao, 0, 0, 1, 2);
    grade->addWidget(pnlVersaoDisponivel, 1, 0);
    grade->addWidget(Panel1, 1, 1);
    grade->addWidget(mmChangeLog, 2, 0, 1, 2);
    grade->addWidget(lblStatus, 3, 0, 1, 2);
    grade->addWidget(lblContador, 4, 0, 1, 2);
    grade->addWidget(Gauge1, 5, 0, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(ckbAtualizacaoAutomatica);
    botoes->addStretch();
    botoes->addWidget(btnBaixarAtualizacao);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);
    grade->addLayout(botoes, 6, 0, 1, 2);
    // Only the change log row takes extra height when the dialog grows.
    grade->setRowStretch(2, 1);

    connect(btnBaixarAtualizacao, &QPushButton::clicked, this,
            [this] { ExecutarProtegido([this] { btnBaixarAtualizacaoClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { ExecutarProtegido([this] { btnSairClick(); }); });
    // Not wrapped like the others: it only asks the running session to stop, if there is one.
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        if (IdFTP) IdFTP->Cancelar();
    });
}

TformAtualizacao::~TformAtualizacao() = default;

void TformAtualizacao::showEvent(QShowEvent *e)
{
    // FormShow runs on every showing, after the base class, so versions and texts are read again
    // each time.
    QDialog::showEvent(e);
    FormShow();
}

void TformAtualizacao::FormShow()
{
    CarregarIni();
    CarregarDados();
    // Once shown, the title changes from the automatic-update text to the plain one, and the exit
    // button uses txtFechar instead of txtSair.
    setWindowTitle(Traduzir(txtTitulo, iIdioma));
    lbAtualizacao->setText(Traduzir(txtDisponivel, iIdioma));
    lbVersaoDisp->setText(Traduzir(txtVersaoDisponivel, iIdioma));
    lbVersaoInst->setText(Traduzir(txtVersaoInstalada, iIdioma));
    ckbAtualizacaoAutomatica->setText(Traduzir(txtVerificar, iIdioma));
    btnBaixarAtualizacao->setText(Traduzir(txtBaixar, iIdioma));
    btnSair->setText(Traduzir(txtFechar, iIdioma));
    const QString dataVersao = Traduzir(txtDataVersao, iIdioma);
    lbVersaoZAVAdevivaDisponivel->setText(QStringLiteral("ZAV Adeviva V1: ") + FDados.VersaoDisponivel);
    lbDataVersaoDisponivel->setText(dataVersao + FDados.DataDisponivel);
    lbFirmwareDisponivelJ9->setText(QStringLiteral("Firmware J9: ") + FDados.FirmwareDisponivelJ9);
    lbFirmwareDisponivelX9->setText(QStringLiteral("Firmware X9: ") + FDados.FirmwareDisponivelX9);
    lbVersaoZAVAdevivaInstalada->setText(QStringLiteral("ZAV Adeviva V1: ") + FDados.VersaoInstalada);
    lbDataVersaoInstalada->setText(dataVersao + FDados.DataInstalada);
    lbFirmwareInstaladaJ9->setText(QStringLiteral("Firmware J9: ") + FDados.FirmwareInstaladaJ9);
    lbFirmwareInstaladaX9->setText(QStringLiteral("Firmware X9: ") + FDados.FirmwareInstaladaX9);
    // A missing or unreadable change log file leaves the memo empty.
    QFile log(AppPath() + sChangeLog);
    QString texto;
    if (log.open(QIODevice::ReadOnly)) {
        // UTF-8 when it is valid UTF-8, else the Windows program's Latin-1.
        const QByteArray bytes = log.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        texto = utf8.decode(bytes);
        // Example: a byte 0xE9 standing alone is invalid UTF-8, so the whole file is read again as
        // Latin-1, where that byte becomes é.
        if (utf8.hasError()) texto = QString::fromLatin1(bytes);
    }
    // The server's text transfers end lines with CR LF.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mmChangeLog->setPlainText(texto);
}

void TformAtualizacao::CarregarIni()
{
    TIniFile ini(sArquivoConfig);
    // The box is checked only when the stored value is 1; a missing key reads as 1.
    ckbAtualizacaoAutomatica->setChecked(ini.ReadInteger(kPrincipal, kAtualizacaoAutomatica, 1) == 1);
}

void TformAtualizacao::CarregarDados() { LerVersoes(FDados); }

void TformAtualizacao::SalvarIni()
{
    TIniFile ini(sArquivoConfig);
    ini.WriteInteger(kPrincipal, kAtualizacaoAutomatica, ckbAtualizacaoAutomatica->isChecked() ? 1 : 0);
}

TConexaoAtualizacao TformAtualizacao::ConectarFTP(TResultadoRede *resultado)
{
    // Each call replaces the earlier session with a new one built on ContaAtualizacao's account.
    IdFTP = std::make_unique<TSessaoRede>(ContaAtualizacao());
    return ConectarFTPAtualizacao(*IdFTP, resultado);
}

void TformAtualizacao::erro(const TResultadoRede &r)
{
    // The trace gets the raw message; the user gets the cause in the chosen language.
    GravarTrace(QStringLiteral("Download da atualização: ") + r.Mensagem);
    MessageDlg(TextoErroProcesso(r.Causa(iIdioma), r.DaBiblioteca(), iIdioma), TMsgDlgType::mtError, mbOK);
}

void TformAtualizacao::btnBaixarAtualizacaoClick()
{
    // Opens at the last folder chosen in this dialog, otherwise at DataRoot.
    QFileDialog escolha(this, Traduzir(txtSelecionePasta, iIdioma), selDir.isEmpty() ? DataRoot() : selDir);
    escolha.setObjectName(QStringLiteral("SelecionarPasta"));
    escolha.setFileMode(QFileDialog::Directory);
    escolha.setOption(QFileDialog::ShowDirsOnly);
    // Cancelling the folder choice, or accepting with nothing selected, leaves everything as it
    // was.
    if (ExecModal(&escolha) != QDialog::Accepted) return;
    const QString pasta = escolha.selectedFiles().value(0);
    if (pasta.isEmpty()) return;
    selDir = pasta;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // From here until baixar returns, reject cancels the transfer instead of closing the dialog.
    m_baixando = true;
    QString destino;
    bool conectou = false;
    const TResultadoRede r = baixar(destino, conectou);
    m_baixando = false;
    // Done on every outcome and before any message, so the session is closed and no message box
    // appears under the wait cursor.
    btnCancelar->setVisible(false);
    if (IdFTP) IdFTP->Fechar();
    QApplication::restoreOverrideCursor();

    if (r.Ok()) {
        // On success the sAtualizacoesIni file in the program folder is deleted, and the download
        // button stays disabled for the rest of this dialog.
        QFile::remove(AppPath() + sAtualizacoesIni);
        btnBaixarAtualizacao->setEnabled(false);
        btnSair->setEnabled(true);
        GravarTrace(QStringLiteral("Atualização baixada: ") + destino);
        ShowInfo(Traduzir(txtSucesso, iIdioma) + QStringLiteral("\r\n") + destino);
        return;
    }
    btnBaixarAtualizacao->setEnabled(true);
    btnSair->setEnabled(true);
    // Three failure outcomes: a cancel only updates the status line; no connection, unless the
    // failure is Pasta, is traced without a message; anything else shows an error box. Example: an
    // unreachable server gives conectou false and only a trace line.
    if (r.Falha == TFalhaRede::Cancelada) {
        lblStatus->setText(Traduzir(txtCancelado, iIdioma));
    } else if (!conectou && r.Falha != TFalhaRede::Pasta) {
        // As at the start: no connection, no message.
        GravarTrace(QStringLiteral("Download da atualização: sem conexão com o servidor: ") + r.Mensagem);
    } else {
        erro(r);
    }
}

TResultadoRede TformAtualizacao::baixar(QString &destino, bool &conectou)
{
    TResultadoRede r;
    // Preconditions: selDir holds the chosen folder and FDados the module to fetch.
    conectou = ConectarFTP(&r) == TConexaoAtualizacao::Conectado;
    if (!conectou) return r;
    const QString modulo = FDados.ModuloDisponivel;
    // The name is checked before it goes into a remote path or a local file name. On failure the
    // result is built here: each language's reason comes from txtModuloInvalido with the name
    // filled in, and the Portuguese one becomes the trace message.
    if (!NomeModuloValido(modulo)) {
        r.Falha = TFalhaRede::Outra;
        for (size_t i = 0; i < r.Motivo.size(); ++i) r.Motivo[i] = txtModuloInvalido[i].arg(modulo);
        r.Mensagem = r.Motivo[idPortugues];
        return r;
    }
    // The total the session passes is ignored; IdFTPWork measures progress against m_tamanho.
    IdFTP->AoProgresso = [this](qint64 feitos, qint64) { IdFTPWork(feitos); };
    qint64 tamanho = -1;
    r = IdFTP->FtpTamanho(CaminhoRemoto(modulo), tamanho);
    if (!r.Ok()) return r;
    // A failed size query returns before any transfer starts. A negative (unknown) size falls back
    // to FDados.TamanhoArquivo: -1 with 2048000 gives 2048000.
    m_tamanho = tamanho >= 0 ? tamanho : qint64(FDados.TamanhoArquivo);
    btnCancelar->setVisible(true);
    IdFTPWorkBegin();
    // The local file takes the module's own name inside the chosen folder.
    destino = QDir(selDir).filePath(modulo);
    return IdFTP->FtpBaixar(CaminhoRemoto(modulo), destino, false);
}

void TformAtualizacao::IdFTPWorkBegin()
{
    // Now() counts in days; IdFTPWork turns the difference into seconds.
    STime = Now();
    Tempo_Medio = 0;
    Gauge1->setValue(0);
    btnBaixarAtualizacao->setEnabled(false);
    repaint();
}

void TformAtualizacao::IdFTPWork(qint64 AWorkCount)
{
    // Both buttons are disabled on every progress call, so Exit cannot close the dialog
    // mid-transfer. btnBaixarAtualizacaoClick enables them again afterwards, except the download
    // button after a success.
    btnBaixarAtualizacao->setEnabled(false);
    btnSair->setEnabled(false);
    // Days times 86400 gives seconds: 0.0001 days is 8.64 s. The value is clamped at 0 if the
    // clock went back.
    const double segundos = std::max(0.0, (Now() - STime) * 86400.0);
    lblContador->setText(TextoContador(AWorkCount, m_tamanho, iIdioma));
    // When no time has passed, the rate from the last call is kept. Example: 1048576 bytes after 8
    // s gives 1048576 / 1024 / 8 = 128 KB/s.
    if (segundos > 0) Tempo_Medio = double(AWorkCount) / 1024.0 / segundos;
    lblStatus->setText(TextoStatus(Tempo_Medio, segundos, iIdioma));
    Gauge1->setValue(PercentualBaixado(AWorkCount, m_tamanho));
}

void TformAtualizacao::btnSairClick()
{
    // The setting is written only when the box is unchecked and the user confirms. Answering No
    // keeps the dialog open, and a checked box writes nothing.
    if (!ckbAtualizacaoAutomatica->isChecked()) {
        if (!AskYesNo(Traduzir(txtDesabilitar, iIdioma)))
            return;
        SalvarIni();
    }
    accept();
}

void TformAtualizacao::reject()
{
    // Escape and the window's close button land here. During a transfer they only ask the session
    // to cancel, and the dialog stays open until baixar returns.
    if (m_baixando) {
        if (IdFTP) IdFTP->Cancelar();
        return;
    }
    QDialog::reject();
}

void ShowUpdateForm(const TAtualizador &dados)
{
    // FDados is set before ExecModal, so the showEvent of the first showing already fills the
    // panels from these versions.
    TformAtualizacao form;
    form.FDados = dados;
    ExecModal(&form);
}
