/*
 * Shows a small window with a wrapped message and an optional Cancel button while work runs on the
 * GUI thread. The constructor builds the window and wires Escape, the button and the window's
 * close report to this object. ArrangeControls resizes the window to the measured message after
 * every change of text, font or button, and recentres it. Show resets the cancel flag before
 * opening, Update pumps events with that flag, and Close shuts the window, which the destructor
 * also does.
 */
#include "EuWaitDlg.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uLanguage.h"
#include "uTextosComuns.h"

#include <QGuiApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int MargemEspera = 15;
constexpr int LarguraBotaoEspera = 75;
constexpr int AlturaBotaoEspera = 25;
} // namespace

TEuWaitDlg::TEuWaitDlg(QObject *AOwner)
    : QObject(AOwner), FForm(std::make_unique<TJanelaPseudoModal>(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint))
{
    FForm->setObjectName(QStringLiteral("FForm"));
    // The language is read once, so the default texts stay in the language current at
    // construction.
    const int idioma = IndiceIdioma();
    FForm->setWindowTitle(Traduzir(txtAguarde, idioma));

    FLabel = new QLabel(Traduzir(txtProcessamentoDemorado, idioma), FForm.get());
    FLabel->setObjectName(QStringLiteral("FLabel"));
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setWordWrap(true);
    FLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FBtnCancel = new QPushButton(Traduzir(txtBotaoCancelarCaixa, idioma), FForm.get());
    FBtnCancel->setObjectName(QStringLiteral("FBtnCancel"));
    FBtnCancel->setAutoDefault(false);
    FBtnCancel->hide();
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { CancelClick(); });

    // Escape cancels only while the button is shown. It goes through click so that confirmation
    // and OnCancel run just as for the mouse.
    FForm->OnEscape = [this] {
        if (FShowCancel) FBtnCancel->click();
    };
    // Besides Show's reset, this is the only writer of FCanceled, which Canceled and Update read.
    FForm->OnFechado = [this](bool canceled) { FCanceled = canceled; };
}

TEuWaitDlg::~TEuWaitDlg() { Close(); }

void TEuWaitDlg::SetShowCancel(bool value)
{
    if (value == FShowCancel) return;
    FShowCancel = value;
    ArrangeControls();
}

QFont TEuWaitDlg::Font() const { return FLabel->font(); }

void TEuWaitDlg::SetFont(const QFont &value)
{
    FLabel->setFont(value);
    ArrangeControls();
}

QString TEuWaitDlg::Msg() const { return FLabel->text(); }

void TEuWaitDlg::SetMsg(const QString &value)
{
    // Equal text skips the relayout and recentring; SetFont always relays out because the measure
    // changes.
    if (value == FLabel->text()) return;
    FLabel->setText(value);
    ArrangeControls();
}

QString TEuWaitDlg::Title() const { return FForm->windowTitle(); }

void TEuWaitDlg::SetTitle(const QString &value)
{
    if (value == FForm->windowTitle()) return;
    FForm->setWindowTitle(value);
}

bool TEuWaitDlg::Visible() const { return FForm->isVisible(); }

void TEuWaitDlg::SetVisible(bool value)
{
    if (value)
        Show();
    else
        Close();
}

void TEuWaitDlg::Show()
{
    // Cleared first so that a cancel from an earlier run does not end the new one.
    FCanceled = false;
    ArrangeControls();
    // A window that is already open is only relaid out, not opened again.
    if (!FForm->Aberta()) FForm->Mostrar();
    Update(false);
}

void TEuWaitDlg::Show(const QString &AMsg)
{
    SetMsg(AMsg);
    Show();
}

void TEuWaitDlg::Show(const QString &ATitle, const QString &AMsg)
{
    SetTitle(ATitle);
    SetMsg(AMsg);
    Show();
}

void TEuWaitDlg::Update(bool AllowAbort) { TJanelaPseudoModal::Atualizar(AllowAbort, FCanceled); }

void TEuWaitDlg::Close() { FForm->Fechar(mrOk); }

void TEuWaitDlg::ArrangeControls()
{
    // The message wraps within 60 % of the screen's width.
    int larguraMax = 480;
    // With a 1920-pixel screen the wrap width is 1152; 480 is used only when there is no primary
    // screen.
    if (const QScreen *tela = QGuiApplication::primaryScreen()) larguraMax = tela->geometry().width() * 60 / 100;
    const QRect medida = QFontMetrics(FLabel->font())
                             .boundingRect(QRect(0, 0, larguraMax, 0), Qt::TextWordWrap | Qt::TextExpandTabs, FLabel->text());
    FLabel->setGeometry(MargemEspera, MargemEspera, medida.width(), medida.height());
    const int largura = medida.width() + 2 * MargemEspera;
    if (FShowCancel) {
        // A 300x40 message gives a 330-wide window. With the button the height is 40+25+45 = 110
        // and the button sits at (240, 70); without it the height is 70.
        const int altura = medida.height() + AlturaBotaoEspera + 3 * MargemEspera;
        FForm->setFixedSize(largura, altura);
        FBtnCancel->setGeometry(largura - MargemEspera - LarguraBotaoEspera, altura - MargemEspera - AlturaBotaoEspera, LarguraBotaoEspera, AlturaBotaoEspera);
        FBtnCancel->show();
    } else {
        FForm->setFixedSize(largura, medida.height() + 2 * MargemEspera);
        FBtnCancel->hide();
    }
    CentralizarNaTela(FForm.get());
    Update(false);
}

void TEuWaitDlg::CancelClick() { FForm->Cancelar(this, FConfirmCancel, FOnCancel); }
