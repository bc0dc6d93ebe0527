/*
 * Builds the mail dialog and sends the map file as an attachment. Sender and recipient fields are
 * read from section sSecaoEmail of sArquivoConfig on each show, and written back before each send
 * and on every close through done. Enviar runs btnEnviarClick, which saves the fields and calls
 * EnviarEmail. That reads the file whole, picks the account (one typed earlier, else the stored
 * one, asking when it is incomplete) and loops over enviarCom, one SMTP session behind a wait box.
 * A refused login offers CorrigirContaEmail and tries again; a success stores a typed account and
 * accepts the dialog.
 */
#include "uFormEmailDlg.h"

#include "ClienteRede.h"
#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "EuWaitDlg.h"
#include "IniFile.h"
#include "Seams.h"
#include "Segredos.h"
#include "uConstantes.h"
#include "uContasRede.h"
#include "uFormContaEmail.h"
#include "uLogs.h"
#include "uTextosEmail.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kRemetenteNome = QStringLiteral("RemetenteNome");
const QString kRemetenteEmail = QStringLiteral("RemetenteEmail");
const QString kDestinatarioNome = QStringLiteral("DestinatarioNome");
const QString kDestinatarioEmail = QStringLiteral("DestinatarioEmail");

// Connection, authentication and certificate failures get the ErroConexao text; any other failure
// gets ErroEnvio.
bool FalhaDeConexao(TFalhaRede f)
{
    return f == TFalhaRede::Conexao || f == TFalhaRede::Autenticacao || f == TFalhaRede::Certificado;
}

} // namespace

TFormEmailDlg::TFormEmailDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEmailDlg"));
    setWindowTitle(Traduzir(TextosEmail::Titulo));
    resize(520, 560);

    // Each group stacks its children in a vertical layout, which the edit lambda below adds each
    // field to.
    auto grupo = [this](const char *nome, const QString &titulo) {
        auto *g = new TEuGroupBox(titulo, this);
        g->setObjectName(QLatin1String(nome));
        auto *l = new QVBoxLayout(g);
        l->setSpacing(26);
        l->setContentsMargins(10, 34, 10, 10);
        return g;
    };
    auto edit = [](TEuGroupBox *g, const char *nome, const QString &rotulo) {
        auto *e = new TEuEdit(g);
        e->setObjectName(QLatin1String(nome));
        e->SetLabelPos(poTopLeft);
        e->SetLabelCaption(rotulo);
        g->layout()->addWidget(e);
        return e;
    };
    gpbRemetente = grupo("gpbRemetente", Traduzir(TextosEmail::Remetente));
    edtRemetente_Nome = edit(gpbRemetente, "edtRemetente_Nome", Traduzir(TextosEmail::Nome));
    edtRemetente_Email = edit(gpbRemetente, "edtRemetente_Email", Traduzir(TextosEmail::Email));
    EuGroupBox2 = grupo("EuGroupBox2", Traduzir(TextosEmail::Destinatario));
    edtDestinatario_Nome = edit(EuGroupBox2, "edtDestinatario_Nome", Traduzir(TextosEmail::Nome));
    edtDestinatario_Email = edit(EuGroupBox2, "edtDestinatario_Email", Traduzir(TextosEmail::Email));
    EuGroupBox3 = grupo("EuGroupBox3", Traduzir(TextosEmail::InformacoesMensagem));
    edtAssunto = edit(EuGroupBox3, "edtAssunto", Traduzir(TextosEmail::Assunto));
    mmMensagem = new TEuMemo(EuGroupBox3);
    mmMensagem->setObjectName(QStringLiteral("mmMensagem"));
    // Above the memo, as the edits' are: on its left it would fall outside the group.
    mmMensagem->SetLabelPos(poTopLeft);
    mmMensagem->SetLabelCaption(Traduzir(TextosEmail::Mensagem));
    EuGroupBox3->layout()->addWidget(mmMensagem);

    lbArquivo = new QLabel(this);
    lbArquivo->setObjectName(QStringLiteral("lbArquivo"));
    lbArquivo->setTextFormat(Qt::PlainText);
    lbArquivo->setWordWrap(true);
    btnEnviar = new TEuButton(Traduzir(TextosEmail::Enviar), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnCancelar = new TEuButton(Traduzir(txtBotaoCancelar), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Auto-default is off so Enter in a field presses neither button.
    for (TEuButton *b : {btnEnviar, btnCancelar}) b->setAutoDefault(false);

    // The groups span all three columns, and the bottom row holds the file label, Enviar and
    // Cancelar. Column 0 stretches, pushing the buttons right, and row 2 (the message group) takes
    // any extra height.
    auto *l = new QGridLayout(this);
    l->addWidget(gpbRemetente, 0, 0, 1, 3);
    l->addWidget(EuGroupBox2, 1, 0, 1, 3);
    l->addWidget(EuGroupBox3, 2, 0, 1, 3);
    l->addWidget(lbArquivo, 3, 0);
    l->addWidget(btnEnviar, 3, 1);
    l->addWidget(btnCancelar, 3, 2);
    l->setRowStretch(2, 1);
    l->setColumnStretch(0, 1);

    connect(btnEnviar, &QPushButton::clicked, this, [this] { ExecutarProtegido([this] { btnEnviarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFormEmailDlg::~TFormEmailDlg() = default;

void TFormEmailDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

// Runs on every show. With no such section the fields keep their text, and a missing key reads as
// empty.
void TFormEmailDlg::FormShow()
{
    TIniFile ini(sArquivoConfig);
    if (!ini.SectionExists(sSecaoEmail)) return;
    edtRemetente_Nome->setText(ini.ReadString(sSecaoEmail, kRemetenteNome, QString()));
    edtRemetente_Email->setText(ini.ReadString(sSecaoEmail, kRemetenteEmail, QString()));
    edtDestinatario_Nome->setText(ini.ReadString(sSecaoEmail, kDestinatarioNome, QString()));
    edtDestinatario_Email->setText(ini.ReadString(sSecaoEmail, kDestinatarioEmail, QString()));
}

// Only the four names and addresses are kept; the subject and message are not.
void TFormEmailDlg::SalvarDadosEmail()
{
    // One line per value: a typed line break would split the INI entry.
    auto linha = [](const QString &s) { return LimparCampoCabecalho(s); };
    TIniFile ini(sArquivoConfig);
    ini.WriteString(sSecaoEmail, kRemetenteNome, linha(edtRemetente_Nome->text()));
    ini.WriteString(sSecaoEmail, kRemetenteEmail, linha(edtRemetente_Email->text()));
    ini.WriteString(sSecaoEmail, kDestinatarioNome, linha(edtDestinatario_Nome->text()));
    ini.WriteString(sSecaoEmail, kDestinatarioEmail, linha(edtDestinatario_Email->text()));
}

// accept and reject both end here, so a successful send saves the fields twice, once in
// btnEnviarClick and once on closing.
void TFormEmailDlg::done(int r)
{
    SalvarDadosEmail();
    QDialog::done(r);
}

// The texts as typed, handed to MontarMensagemEmail unchanged.
TDadosEmail TFormEmailDlg::Dados() const
{
    TDadosEmail d;
    d.RemetenteNome = edtRemetente_Nome->text();
    d.RemetenteEmail = edtRemetente_Email->text();
    d.DestinatarioNome = edtDestinatario_Nome->text();
    d.DestinatarioEmail = edtDestinatario_Email->text();
    d.Assunto = edtAssunto->text();
    d.Mensagem = mmMensagem->toPlainText();
    return d;
}

void TFormEmailDlg::btnEnviarClick()
{
    SalvarDadosEmail();
    if (EnviarEmail()) accept();
}

bool TFormEmailDlg::EnviarEmail()
{
    // An empty name, a missing file or a directory stops here with a warning naming the path.
    if (FNomeArquivo.isEmpty() || !QFileInfo(FNomeArquivo).isFile()) {
        MessageDlg(Traduzir(TextosEmail::ArquivoNaoEncontrado) + FNomeArquivo, TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    QFile arquivo(FNomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        MessageDlg(Traduzir(TextosEmail::ArquivoIlegivel) + FNomeArquivo + u'\r' +
                       arquivo.errorString(),
                   TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    // Read once, before the account loop, so every retry sends the same bytes.
    const QByteArray anexo = arquivo.readAll();
    arquivo.close();

    // An account typed here (first time, or after a refusal) is stored only once a send
    // with it succeeded, so a typing error never replaces the stored one.
    bool contaDigitada = FContaDigitada.has_value();
    TContaRede conta = contaDigitada ? *FContaDigitada : ContaEmail();
    // Only a stored account is checked for completeness; a typed one is used as it is. Cancelling
    // the account dialog returns false, and the mail dialog stays open.
    if (!contaDigitada && (conta.Host.isEmpty() || conta.Usuario.isEmpty() || conta.Senha.isEmpty())) {
        if (!PedirContaEmail(conta)) return false;
        FContaDigitada = conta;
        contaDigitada = true;
    }
    // True only for a stored account whose password came from the variable. It adds a line to the
    // refusal notice saying so, and is cleared once a password has been typed.
    bool senhaDaVariavel = !contaDigitada && SegredoDaVariavel(sChaveSenhaSmtp);

    // Leaves only by return; the one continue follows a corrected account after an authentication
    // refusal. Example: a wrong password is corrected, is wrong again, and the account dialog
    // shows a second time; cancelling it then falls through to the ErroConexao box.
    for (;;) {
        const TResultadoRede r = enviarCom(conta, anexo);
        if (r.Ok()) {
            // Only a typed account is stored; the one read from ContaEmail is not written again.
            if (contaDigitada) GuardarContaEmail(conta);
            GravarTrace(QStringLiteral("E-mail enviado: ") + QFileInfo(FNomeArquivo).fileName());
            MessageDlg(Traduzir(TextosEmail::Enviada), TMsgDlgType::mtInformation, mbOK);
            return true;
        }
        GravarTrace(QStringLiteral("E-mail não enviado (") + NomeFalhaRede(r.Falha) + QStringLiteral("): ") +
                    r.Mensagem);
        // The password typed after a refusal is the one used from then on, also over the
        // environment variable.
        const QString origem = senhaDaVariavel ? Traduzir(TextosEmail::SenhaDaVariavel) +
                                                     VariavelSegredo(sChaveSenhaSmtp) + u'.'
                                               : QString();
        if (r.Falha == TFalhaRede::Autenticacao &&
            CorrigirContaEmail(conta, Traduzir(TextosEmail::ContaRecusada) + r.Detalhe(IndiceIdioma()) + origem +
                                          Traduzir(TextosEmail::InformeSenha))) {
            // Kept in the dialog, so a later press of Enviar reuses the corrected account rather
            // than the stored one.
            FContaDigitada = conta;
            contaDigitada = true;
            senhaDaVariavel = false;
            continue;
        }
        // Cancelled by the tuner: the dialog stays open, with no box telling him so.
        if (r.Falha == TFalhaRede::Cancelada) return false;
        QString texto;
        if (FalhaDeConexao(r.Falha)) texto = Traduzir(TextosEmail::ErroConexao) + r.Detalhe(IndiceIdioma());
        else texto = Traduzir(TextosEmail::ErroEnvio) + r.Detalhe(IndiceIdioma());
        MessageDlg(texto, TMsgDlgType::mtError, mbOK);
        return false;
    }
}

TResultadoRede TFormEmailDlg::enviarCom(const TContaRede &conta, const QByteArray &anexo)
{
    // Built anew for each attempt, sent from conta.Usuario and dated now in UTC.
    const QByteArray mensagem =
        MontarMensagemEmail(Dados(), conta.Usuario, FNomeArquivo, anexo, QDateTime::currentDateTimeUtc());

    // The session and wait box live only for this call. The Cancel handler captures sessao by
    // reference, which holds because the box is closed before either goes out of scope.
    TSessaoRede sessao(conta);
    TEuWaitDlg espera;
    QFont fonte(QStringLiteral("Myriad Pro"));
    fonte.setPixelSize(20);
    fonte.setBold(true);
    espera.SetFont(fonte);
    QPalette pal = espera.Form()->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    espera.Form()->setPalette(pal);
    // Cancel asks for no confirmation and goes straight to sessao.Cancelar.
    espera.SetConfirmCancel(false);
    espera.SetShowCancel(true);
    espera.SetOnCancel([&sessao](QObject *, bool &) { sessao.Cancelar(); });
    espera.Show(Traduzir(TextosEmail::EnviandoEmail), Traduzir(TextosEmail::CarregandoInformacoes));
    espera.SetMsg(Traduzir(TextosEmail::Conectando));
    // A single recipient: the address field, cleaned like a header field and trimmed.
    const TResultadoRede r =
        sessao.SmtpEnviar(conta.Usuario, {LimparCampoCabecalho(edtDestinatario_Email->text()).trimmed()}, mensagem);
    // The session and wait box are closed whatever the result.
    sessao.Fechar();
    espera.Close();
    return r;
}

bool EnviarMapaPorEmail(const QString &arquivo, const std::optional<TContaRede> &contaDigitada,
                        bool copiaDoMapaMostrado)
{
    TFormEmailDlg form;
    // Set before the dialog runs, so EnviarEmail sends with it instead of the stored account.
    form.FContaDigitada = contaDigitada;
    // Which map goes: its file, or the map as shown, which its file does not hold.
    form.lbArquivo->setText(copiaDoMapaMostrado
                                ? Traduzir(TextosEmail::AnexoMapaMostrado).arg(QFileInfo(arquivo).fileName())
                                : Traduzir(TextosEmail::AnexoArquivo).arg(arquivo));
    // The path EnviarEmail checks and reads. In this file only btnEnviarClick accepts, and only
    // after a successful send.
    form.FNomeArquivo = arquivo;
    return ExecModal(&form) == QDialog::Accepted;
}
