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

bool FalhaDeConexao(TFalhaRede f)
{
    return f == TFalhaRede::Conexao || f == TFalhaRede::Autenticacao || f == TFalhaRede::Certificado;
}

} // namespace

TFormEmailDlg::TFormEmailDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEmailDlg"));
    setWindowTitle(QStringLiteral("Enviar e-mail"));
    resize(520, 560);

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
    gpbRemetente = grupo("gpbRemetente", QStringLiteral("  Remetente  "));
    edtRemetente_Nome = edit(gpbRemetente, "edtRemetente_Nome", QStringLiteral("Nome: "));
    edtRemetente_Email = edit(gpbRemetente, "edtRemetente_Email", QStringLiteral("E-mail: "));
    EuGroupBox2 = grupo("EuGroupBox2", QStringLiteral("  Destinatário  "));
    edtDestinatario_Nome = edit(EuGroupBox2, "edtDestinatario_Nome", QStringLiteral("Nome: "));
    edtDestinatario_Email = edit(EuGroupBox2, "edtDestinatario_Email", QStringLiteral("E-mail: "));
    EuGroupBox3 = grupo("EuGroupBox3", QStringLiteral("  Informações da mensagem  "));
    edtAssunto = edit(EuGroupBox3, "edtAssunto", QStringLiteral("Assunto: "));
    mmMensagem = new TEuMemo(EuGroupBox3);
    mmMensagem->setObjectName(QStringLiteral("mmMensagem"));
    mmMensagem->SetLabelCaption(QStringLiteral("Mensagem: "));
    EuGroupBox3->layout()->addWidget(mmMensagem);

    lbArquivo = new QLabel(this);
    lbArquivo->setObjectName(QStringLiteral("lbArquivo"));
    lbArquivo->setTextFormat(Qt::PlainText);
    lbArquivo->setWordWrap(true);
    btnEnviar = new TEuButton(QStringLiteral("Enviar"), this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnCancelar = new TEuButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (TEuButton *b : {btnEnviar, btnCancelar}) b->setAutoDefault(false);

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

void TFormEmailDlg::FormShow()
{
    TIniFile ini(sArquivoConfig);
    if (!ini.SectionExists(sSecaoEmail)) return;
    edtRemetente_Nome->setText(ini.ReadString(sSecaoEmail, kRemetenteNome, QString()));
    edtRemetente_Email->setText(ini.ReadString(sSecaoEmail, kRemetenteEmail, QString()));
    edtDestinatario_Nome->setText(ini.ReadString(sSecaoEmail, kDestinatarioNome, QString()));
    edtDestinatario_Email->setText(ini.ReadString(sSecaoEmail, kDestinatarioEmail, QString()));
}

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

void TFormEmailDlg::done(int r)
{
    SalvarDadosEmail();
    QDialog::done(r);
}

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
    if (FNomeArquivo.isEmpty() || !QFileInfo(FNomeArquivo).isFile()) {
        MessageDlg(QStringLiteral("Arquivo do mapa não encontrado:\r") + FNomeArquivo, TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    QFile arquivo(FNomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        MessageDlg(QStringLiteral("Não foi possível ler o arquivo do mapa:\r") + FNomeArquivo + u'\r' +
                       arquivo.errorString(),
                   TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    const QByteArray anexo = arquivo.readAll();
    arquivo.close();

    // An account typed here (first time, or after a refusal) is stored only once a send
    // with it succeeded, so a typing error never replaces the stored one.
    bool contaDigitada = FContaDigitada.has_value();
    TContaRede conta = contaDigitada ? *FContaDigitada : ContaEmail();
    if (!contaDigitada && (conta.Host.isEmpty() || conta.Usuario.isEmpty() || conta.Senha.isEmpty())) {
        if (!PedirContaEmail(conta)) return false;
        FContaDigitada = conta;
        contaDigitada = true;
    }
    bool senhaDaVariavel = !contaDigitada && SegredoDaVariavel(sChaveSenhaSmtp);

    for (;;) {
        const TResultadoRede r = enviarCom(conta, anexo);
        if (r.Ok()) {
            if (contaDigitada) GuardarContaEmail(conta);
            GravarTrace(QStringLiteral("E-mail enviado: ") + QFileInfo(FNomeArquivo).fileName());
            MessageDlg(QStringLiteral("Mensagem enviada com sucesso!"), TMsgDlgType::mtInformation, mbOK);
            return true;
        }
        GravarTrace(QStringLiteral("E-mail não enviado (") + NomeFalhaRede(r.Falha) + QStringLiteral("): ") +
                    r.Mensagem);
        // The password typed after a refusal is the one used from then on, also over the
        // environment variable.
        const QString origem = senhaDaVariavel ? QStringLiteral("\rA senha recusada veio da variável de ambiente ") +
                                                     VariavelSegredo(sChaveSenhaSmtp) + u'.'
                                               : QString();
        if (r.Falha == TFalhaRede::Autenticacao &&
            CorrigirContaEmail(conta, QStringLiteral("O servidor recusou a conta ou a senha: ") + r.Mensagem + origem +
                                          QStringLiteral("\rInforme a senha da conta de e-mail."))) {
            FContaDigitada = conta;
            contaDigitada = true;
            senhaDaVariavel = false;
            continue;
        }
        QString texto;
        if (r.Falha == TFalhaRede::Cancelada) texto = QStringLiteral("Envio cancelado.");
        else if (FalhaDeConexao(r.Falha)) texto = QStringLiteral("Erro na conexão ou autenticação: ") + r.Mensagem;
        else texto = QStringLiteral("Erro ao enviar a mensagem: ") + r.Mensagem;
        MessageDlg(texto, TMsgDlgType::mtError, mbOK);
        return false;
    }
}

TResultadoRede TFormEmailDlg::enviarCom(const TContaRede &conta, const QByteArray &anexo)
{
    const QByteArray mensagem =
        MontarMensagemEmail(Dados(), conta.Usuario, FNomeArquivo, anexo, QDateTime::currentDateTimeUtc());

    TSessaoRede sessao(conta);
    TEuWaitDlg espera;
    QFont fonte(QStringLiteral("Myriad Pro"));
    fonte.setPixelSize(20);
    fonte.setBold(true);
    espera.SetFont(fonte);
    QPalette pal = espera.Form()->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    espera.Form()->setPalette(pal);
    espera.SetConfirmCancel(false);
    espera.SetShowCancel(true);
    espera.SetOnCancel([&sessao](QObject *, bool &) { sessao.Cancelar(); });
    espera.Show(QStringLiteral("Enviando e-mail..."), QStringLiteral("Carregando informações..."));
    espera.SetMsg(QStringLiteral("Conectando..."));
    const TResultadoRede r =
        sessao.SmtpEnviar(conta.Usuario, {LimparCampoCabecalho(edtDestinatario_Email->text()).trimmed()}, mensagem);
    sessao.Fechar();
    espera.Close();
    return r;
}

bool EnviarMapaPorEmail(const QString &arquivo, const std::optional<TContaRede> &contaDigitada)
{
    TFormEmailDlg form;
    form.FContaDigitada = contaDigitada;
    form.lbArquivo->setText(arquivo);
    form.FNomeArquivo = arquivo;
    return ExecModal(&form) == QDialog::Accepted;
}
