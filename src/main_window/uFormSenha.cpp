/*
 * Builds and runs the modal password prompt that guards maps. TformSenha routes every way of
 * closing through done(), which calls FormCloseQuery to compare the typed text with FSenha and
 * count wrong entries. The dialog closes only when the text matches or the tries run out. Enter in
 * the edit is caught by an event filter and turns into close(), and Escape is swallowed.
 * SolicitarSenha fills FSenha, runs the form and reports the form's own verdict.
 */
#include "uFormSenha.h"

#include "EuDialogs.h"
#include "EuPassEdit.h"
#include "Seams.h"
#include "uCores.h"
#include "uDlg.h"
#include "uLanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// Wrong entries answered with a retry message; the next wrong entry after this many ends the
// prompt.
constexpr int MaxTentativas = 5;
// Appended to the five-tries message, after its trailing line break.
const TTexto txtSuporte = {"www.zembrax.com.br ou suporte@zembrax.com.br", "www.zembrax.com.br or suporte@zembrax.com.br",
                           "www.zembrax.com.br ou suporte@zembrax.com.br", "www.zembrax.com.br o suporte@zembrax.com.br"};
const TTexto txtTituloSenha = {"Senha", "Password", "Mot de passe", "Contraseña"};
const TTexto txtCabecalhoSenha = {"Informar senha", "Enter password", "Indiquer le mot de passe", "Indicar contraseña"};
const TTexto txtInforme = {"Informe a senha", "Enter the password", "Indiquez le mot de passe", "Indique la contraseña"};
// Shown once, when the tries are used up, before the prompt closes rejected.
const TTexto txtCincoVezes = {"Você tentou a senha 5 vezes!\nEntre em contato com o suporte técnico\n",
                              "You have tried the password 5 times!\nContact technical support\n",
                              "Vous avez essayé le mot de passe 5 fois\u00A0!\nContactez le support technique\n",
                              "¡Ha intentado la contraseña 5 veces!\nPóngase en contacto con el soporte técnico\n"};
// %1 the attempt.
const TTextoContado txtErrada = {
    {"Senha informada errada!\n%1ª tentativa!", "Wrong password!\nAttempt %1!",
     "Le mot de passe indiqué est erroné\u00A0!\n%1re tentative\u00A0!", "¡La contraseña indicada es incorrecta!\n¡%1.º intento!"},
    {"Senha informada errada!\n%1ª tentativa!", "Wrong password!\nAttempt %1!",
     "Le mot de passe indiqué est erroné\u00A0!\n%1e tentative\u00A0!", "¡La contraseña indicada es incorrecta!\n¡%1.º intento!"}};

// The header's picture: an injector seen from the side.
QPixmap DesenharInjetor(int lado)
{
    // Drawn on a 16-unit grid, so at lado 32 each unit is 2 px.
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = lado / 16.0;
    p.setPen(Qt::NoPen);
    p.setBrush(TCores::Injecao());
    p.drawRoundedRect(QRectF(5 * u, 1 * u, 6 * u, 3 * u), u, u);
    p.setBrush(TCores::Claro());
    p.drawRect(QRectF(6 * u, 4 * u, 4 * u, 6 * u));
    p.setBrush(TCores::Injecao());
    QPainterPath bico;
    bico.moveTo(6 * u, 10 * u);
    bico.lineTo(10 * u, 10 * u);
    bico.lineTo(8.6 * u, 13 * u);
    bico.lineTo(7.4 * u, 13 * u);
    bico.closeSubpath();
    p.drawPath(bico);
    p.setPen(QPen(TCores::Injecao(), u * 0.6));
    // Three spray lines fan out from the nozzle tip at (8, 13.5) to x = 5.5, 8 and 10.5 at y =
    // 15.5.
    for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(8 * u, 13.5 * u), QPointF((8 + 2.5 * i) * u, 15.5 * u));
    return pm;
}

} // namespace

TformSenha::TformSenha(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formSenha"));
    setWindowTitle(Traduzir(txtTituloSenha));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Myriad Pro")));
    setFixedSize(300, 130);

    // The 22 leading spaces push the caption clear of the 32 px picture placed at x = 8.
    Header = new QLabel(QString(22, u' ') + Traduzir(txtCabecalhoSenha), this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setGeometry(0, 0, width(), 40);
    QFont fh = Header->font();
    fh.setPointSize(12);
    fh.setBold(true);
    Header->setFont(fh);

    imgInjecao = new QLabel(this);
    imgInjecao->setObjectName(QStringLiteral("imgInjeção"));
    imgInjecao->setGeometry(8, 4, 32, 32);
    imgInjecao->setPixmap(DesenharInjetor(32));

    edtSenha = new TEuPassEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setMaxLength(4);
    edtSenha->SetLabelPos(poTopLeft);
    edtSenha->setGeometry(60, 75, 180, 24);
    edtSenha->SetLabelCaption(Traduzir(txtInforme));
    // Lets eventFilter see Enter before the edit handles it.
    edtSenha->installEventFilter(this);
    edtSenha->setFocus();
}

TformSenha::~TformSenha() = default;

void TformSenha::FormShow()
{
    // Runs on every show, so colours set by TCores since the last show take effect.
    CorDeFundo(this, TCores::Fundo());
    // Both gradient stops use the background colour, so the header is a flat band with light text.
    Header->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 %1, stop:1 %1); color: %2; }")
                              .arg(TCores::Fundo().name(), TCores::Claro().name()));
    // Resets font styles and colours on each password edit so none of them keeps a look from
    // elsewhere.
    for (TEuPassEdit *e : findChildren<TEuPassEdit *>()) {
        e->SetLabelFontColor(TCores::TextoSecundario());
        QFont f = e->font();
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        e->setFont(f);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, TCores::Claro());
        e->setPalette(pal);
        e->SetEnabledColor(TCores::FundoEdicao());
        e->SetDisabledColor(TCores::FundoEdicao());
        e->SetColor(TCores::FundoEdicao());
    }
}

void TformSenha::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
    // Focus is set again after showing so typing goes straight into the password edit.
    edtSenha->setFocus();
}

bool TformSenha::FormCloseQuery()
{
    if (edtSenha->Text() == FSenha) {
        m_aceita = true;
        return true;
    }
    // Checked before counting: after five wrong entries pTentativa is 5, so the sixth wrong entry
    // lands here and the form closes with m_aceita still false, giving Rejected.
    if (pTentativa >= MaxTentativas) {
        MensagemDlg(Traduzir(txtCincoVezes) + Traduzir(txtSuporte), Traduzir(txtCaptionAtencao));
        return true;
    }
    ++pTentativa;
    // With pTentativa now 1..5 the message names the attempt, e.g. the third wrong entry shows
    // attempt 3.
    MensagemDlg(Contar(txtErrada, pTentativa), Traduzir(txtCaptionAtencao));
    return false;
}

void TformSenha::done(int r)
{
    // The requested result is ignored; the verdict comes only from m_aceita.
    Q_UNUSED(r);
    // Once the check has allowed closing, a further done call closes with the same verdict instead
    // of checking and counting again.
    if (m_encerrar) {
        QDialog::done(m_aceita ? Accepted : Rejected);
        return;
    }
    // The check shows boxes; nothing may escape into the event loop.
    bool fechar = false;
    try {
        fechar = FormCloseQuery();
    } catch (...) {
        fechar = false;
    }
    // The check refused, so the dialog stays open and visible.
    if (!fechar) return;
    m_encerrar = true;
    QDialog::done(m_aceita ? Accepted : Rejected);
}

void TformSenha::keyPressEvent(QKeyEvent *e)
{
    // There is no Cancel: Escape does not close the prompt.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TformSenha::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == edtSenha && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // close() leads through reject() to done(), so Enter goes through the same check as
            // the frame's close button.
            close();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

bool SolicitarSenha(const QString &pSenha)
{
    TformSenha form;
    form.FSenha = pSenha;
    // Each prompt starts with a fresh count of wrong entries.
    form.pTentativa = 0;
    ExecModal(&form);
    // The form's own verdict: a dialog result alone could come from anything that closed it.
    return form.Aceita();
}
