/*
 * Builds the program's message boxes from a table of standard buttons, its input box, and the
 * helpers that size, centre and colour the program's own boxes. MessageDlg walks the table and
 * adds each requested button to a QMessageBox in table order. It shows the box through ExecModal
 * and maps the clicked button back to its modal result. The program's own boxes are assembled in
 * order: PrepararCaixa creates the bottom panel, BotaoDoPainel adds buttons that end the box with
 * a result, and ArranjarPainelDeBotoes places them once the form has its size. TJanelaPseudoModal
 * refuses to close until Fechar has set OK or Cancel.
 */
#include "EuDialogs.h"

#include "EuTituloCaixa.h"

#include "Seams.h"
#include "SysUtils.h"
#include "UTraducao.h"
#include "uLanguage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QSpacerItem>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// One row of the standard-button table: the flag that requests it, its caption, the role given to
// QMessageBox and the modal result returned when it is clicked.
struct TBotaoPadrao {
    TMsgDlgBtn Botao;
    // A reference, so each row must point at a text that lives as long as the table; the rows use
    // the static TextoPadrao texts. It is converted to QString when the button is added.
    const TTextoPadraoIdiomas &Texto;
    QMessageBox::ButtonRole Papel;
    int Resultado;
};

// No bounds check: i must be below NumBotoesPadrao. The table order is also the order in which
// MessageDlg adds the buttons.
const TBotaoPadrao &BotaoPadrao(size_t i)
{
    using namespace TextoPadrao;
    static const TBotaoPadrao botoes[] = {
        {mbYes, Sim, QMessageBox::YesRole, mrYes},
        {mbNo, Nao, QMessageBox::NoRole, mrNo},
        {mbOK, Ok, QMessageBox::AcceptRole, mrOk},
        {mbCancel, Cancelar, QMessageBox::RejectRole, mrCancel},
        {mbAbort, Abortar, QMessageBox::RejectRole, mrAbort},
        {mbRetry, Repetir, QMessageBox::AcceptRole, mrRetry},
        {mbIgnore, Ignorar, QMessageBox::AcceptRole, mrIgnore},
        {mbAll, Todos, QMessageBox::YesRole, mrAll},
        {mbNoToAll, NaoParaTodos, QMessageBox::NoRole, mrNoToAll},
        {mbYesToAll, SimParaTodos, QMessageBox::YesRole, mrYesToAll},
    };
    return botoes[i];
}
// Must equal the number of rows in the table above, because MessageDlg loops up to it.
constexpr size_t NumBotoesPadrao = 10;

} // namespace

int MessageDlg(const QString &msg, TMsgDlgType type, TMsgDlgButtons buttons)
{
    QMessageBox box;
    switch (type) {
    case TMsgDlgType::mtWarning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(TextoPadrao::Aviso);
        break;
    case TMsgDlgType::mtError:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(TextoPadrao::Erro);
        break;
    case TMsgDlgType::mtInformation:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(TextoPadrao::Informacao);
        break;
    case TMsgDlgType::mtConfirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(TextoPadrao::Confirmacao);
        break;
    }
    box.setText(msg);
    box.setTextFormat(Qt::PlainText);

    // Each added button paired with its result, because QMessageBox reports only which button was
    // clicked.
    QList<QPair<QAbstractButton *, int>> resultados;
    QAbstractButton *cancelar = nullptr;
    QPushButton *sim = nullptr;
    for (size_t i = 0; i < NumBotoesPadrao; ++i) {
        const TBotaoPadrao &b = BotaoPadrao(i);
        if (!buttons.testFlag(b.Botao)) continue;
        QPushButton *btn = box.addButton(b.Texto, b.Papel);
        resultados.append({btn, b.Resultado});
        if (b.Resultado == mrCancel) cancelar = btn;
        if (b.Resultado == mrYes) sim = btn;
    }
    // A Yes/No/Cancel question answers Yes to Enter, the answer that keeps the work.
    if (sim && cancelar && buttons.testFlag(mbNo)) box.setDefaultButton(sim);
    // Reached only when buttons holds none of the ten flags; the fallback then reports mrOk.
    if (resultados.isEmpty()) { // the platform's box always has a button
        QPushButton *btn = box.addButton(TextoPadrao::Ok, QMessageBox::AcceptRole);
        resultados.append({btn, mrOk});
    }
    if (cancelar) box.setEscapeButton(cancelar);
    // Adds a spacer so the box cannot become narrower than its title.
    LarguraDoTitulo(box);

    ExecModal(&box);
    // A click on a button that is not in the list, or no click at all, falls through to mrCancel.
    for (const auto &[btn, resultado] : resultados)
        if (box.clickedButton() == btn) return resultado;
    return mrCancel;
}

void RaiseError(const QString &msg) { throw Exception(msg); }

void ShowWarning(const QString &msg)
{
    QApplication::beep();
    MessageDlg(msg, TMsgDlgType::mtWarning, mbOK);
}

int ShowInfo(const QString &msg) { return MessageDlg(msg, TMsgDlgType::mtInformation, mbOK); }

bool AskYesNo(const QString &msg) { return MessageDlg(msg, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes; }

bool InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    QInputDialog dlg;
    dlg.setObjectName(QStringLiteral("InputBox"));
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    if (ExecModal(&dlg) != QDialog::Accepted) return false;
    value = dlg.textValue();
    return true;
}

void LarguraDoTitulo(QMessageBox &box)
{
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    // Bold title-bar width of the caption plus a fixed allowance of 3 * 28 + 16 = 100 pixels; a
    // 120-pixel title gives 220.
    const int largura = QFontMetrics(fonte).horizontalAdvance(box.windowTitle()) + 3 * 28 + 16;
    // The spacer is added as a new last row spanning every column, so it sets a minimum width
    // without moving the existing cells. If the box's layout is not a grid, nothing is added.
    if (auto *grade = qobject_cast<QGridLayout *>(box.layout()))
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grade->rowCount(), 0, 1,
                       grade->columnCount());
}

// With no primary screen, or a zero available width, the width is returned unchanged. For example,
// 1500 on a screen 1280 pixels wide gives 1280.
int LarguraNaTela(int largura)
{
    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const int max = tela->availableGeometry().width();
        if (max > 0 && largura > max) return max;
    }
    return largura;
}

void CentralizarNaTela(QWidget *janela)
{
    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        // Before the first show the frame size can be smaller than the client size, so the larger
        // of the two is used. Example: area (0,0,1920,1040) and a 400 x 300 window give (760,370).
        const QSize tamanho = janela->frameSize().expandedTo(janela->size());
        janela->move(area.x() + (area.width() - tamanho.width()) / 2, area.y() + (area.height() - tamanho.height()) / 2);
    }
}

void CentralizarSobre(QWidget *janela, const QWidget *dono)
{
    if (!dono) {
        CentralizarNaTela(janela);
        return;
    }
    // Uses the owner's top-level window, so a child control as owner still centres the box over
    // its whole window.
    const QRect r = dono->window()->frameGeometry();
    const QSize tamanho = janela->frameSize().expandedTo(janela->size());
    janela->move(r.x() + (r.width() - tamanho.width()) / 2, r.y() + (r.height() - tamanho.height()) / 2);
}

void CorDeFundo(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    // Without auto-fill, a child widget does not paint its Window colour.
    w->setAutoFillBackground(true);
}

void CorDaFonte(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    // WindowText covers labels and Text covers editors, so both kinds take the colour.
    p.setColor(QPalette::Text, cor);
    w->setPalette(p);
}

QFrame *PrepararCaixa(QDialog *form, const QString &nome)
{
    form->setObjectName(nome);
    form->setWindowTitle(nome);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    form->setFont(fonte);
    // The panel has no geometry yet; ArranjarPainelDeBotoes places it from the form's size.
    auto *painel = new QFrame(form);
    painel->setObjectName(QStringLiteral("pnlBottom"));
    painel->setFrameShape(QFrame::NoFrame);
    return painel;
}

QLabel *RotuloDaMensagem(QWidget *form, const char *nome)
{
    auto *l = new QLabel(form);
    l->setObjectName(QLatin1String(nome));
    l->setTextFormat(Qt::PlainText);
    QFont fonte(QStringLiteral("Myriad Pro"));
    fonte.setPixelSize(16);
    l->setFont(fonte);
    return l;
}

void ArranjarPainelDeBotoes(QWidget *painel, std::initializer_list<QWidget *> daDireita)
{
    constexpr int Altura = 33, Margem = 3, BotaoL = 80, BotaoA = 27, Espaco = 10;
    const QWidget *form = painel->parentWidget();
    // Computed from the form's current size, so it must run after the form is sized and again
    // after any resize. Example: a 400 x 200 form gives the panel (3,164,394,33).
    painel->setGeometry(Margem, form->height() - Altura - Margem, form->width() - 2 * Margem, Altura);
    int direita = painel->width() - Espaco;
    for (QWidget *b : daDireita) {
        if (b->isHidden()) continue;
        // Continuing that example, the first button goes to x = 384 - 80 = 304 and the next one to
        // 214, each at y = 3.
        b->setGeometry(direita - BotaoL, (Altura - BotaoA) / 2, BotaoL, BotaoA);
        direita -= BotaoL + Espaco;
    }
}

QPushButton *BotaoDoPainel(QDialog *form, QWidget *painel, const char *nome, const QString &texto, int resultado)
{
    auto *b = new QPushButton(texto, painel);
    b->setObjectName(QLatin1String(nome));
    b->setCursor(Qt::PointingHandCursor);
    // Not auto-default, so Enter is not taken over by whichever panel button has focus.
    b->setAutoDefault(false);
    // The form is the connection's context, so the connection goes away with the form. The result
    // is captured by value.
    QObject::connect(b, &QPushButton::clicked, form, [form, resultado] { form->done(resultado); });
    return b;
}

// ---- pseudo-modal window ------------------------------------------------------------

TJanelaPseudoModal::TJanelaPseudoModal(Qt::WindowFlags flags) : TJanelaDeEspera(flags)
{
    setWindowModality(Qt::ApplicationModal);
}

void TJanelaPseudoModal::Mostrar()
{
    // Back to mrNone, so closeEvent refuses every close until Fechar sets OK or Cancel.
    FModalResult = mrNone;
    Dispensar();
    show();
}

void TJanelaPseudoModal::Fechar(int modalResult)
{
    // Set before close() because closeEvent decides from it.
    FModalResult = modalResult;
    close();
}

void TJanelaPseudoModal::Cancelar(QObject *sender, bool confirmar,
                                  const std::function<void(QObject *, bool &)> &onCancel)
{
    // Without confirmation the decision starts as "cancel". onCancel receives it by reference and
    // may overturn it.
    bool cancelar = !confirmar || AskYesNo(Traduzir(txtDesejaCancelarOperacao));
    if (onCancel) onCancel(sender, cancelar);
    if (cancelar) Fechar(mrCancel);
    // Its own question answered "no": the operation goes on in sight.
    else Voltar();
}

void TJanelaPseudoModal::Atualizar(bool allowAbort, bool cancelada)
{
    QCoreApplication::processEvents();
    Sleep(0);
    // Aborts only when the caller allows it and the window was cancelled.
    if (allowAbort && cancelada) Abort();
}

void TJanelaPseudoModal::closeEvent(QCloseEvent *e)
{
    // Closing a window already closed changes nothing: a cancel stays known until the
    // next show. One put aside for a box is still open.
    if (!Aberta()) {
        e->accept();
        return;
    }
    // Only the end of the operation or Cancel may close it.
    if (FModalResult != mrOk && FModalResult != mrCancel) {
        e->ignore();
        return;
    }
    // Accepted only with OK or Cancel; OnFechado runs after Dispensar.
    e->accept();
    Dispensar();
    if (OnFechado) OnFechado(FModalResult == mrCancel);
}

void TJanelaPseudoModal::reject()
{
    // The base reject is not called, so Escape never closes the window by itself. With no OnEscape
    // set, Escape does nothing.
    if (OnEscape) OnEscape();
}
