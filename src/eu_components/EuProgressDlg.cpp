/*
 * Builds the progress window from a borderless pseudo-modal form holding a caption, an
 * elapsed-time label, a percent label, a bar and a Cancel button, each named after its field.
 * Every setter that changes what is visible or the spacing calls ArrangeControls, which stacks the
 * visible parts from the top and fits the form's height to them. Show stamps the start tick and
 * clears FCanceled. StepIt advances the position, refreshes the labels and hands FCanceled to the
 * form's Atualizar. The form's closing callback writes FCanceled.
 */
#include "EuProgressDlg.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uLanguage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
// %1 hours, %2 minutes, %3 seconds.
const TTexto txtTempoDecorrido = {"Tempo decorrido: %1:%2:%3", "Elapsed time: %1:%2:%3", "Temps écoulé\u00A0: %1:%2:%3",
                                  "Tiempo transcurrido: %1:%2:%3"};
const TTexto txtAguardeTitulo = {"Aguarde", "Please wait", "Veuillez patienter", "Espere"};
const TTexto txtConcluido = {"%1% concluído.", "%1% completed.", "%1 % terminé.", "%1% completado."};

// Pads to two digits with zeros: 7 gives "07", while 100 or more keeps all its digits.
QString DoisDigitos(uint64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A white plain-text label whose object name is its field name; plain text shows any markup in a
// caption as typed.
QLabel *Rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setTextFormat(Qt::PlainText);
    CorDaFonte(l, Qt::white);
    return l;
}
} // namespace

TEuProgressDlg::TEuProgressDlg(QObject *AOwner)
    : QObject(AOwner), FForm(std::make_unique<TJanelaPseudoModal>(Qt::Dialog | Qt::FramelessWindowHint))
{
    FForm->setObjectName(QStringLiteral("FForm"));
    // The language is read once here; the percent and elapsed-time texts built later keep this
    // index.
    FIdioma = IndiceIdioma();
    FForm->setWindowTitle(Traduzir(txtAguardeTitulo, FIdioma));
    CorDeFundo(FForm.get(), TCores::DeNumero(0x32281E));
    FForm->resize(450, 100);

    FCaptionLabel = Rotulo(FForm.get(), "FCaptionLabel", Traduzir(txtProcessamentoDemorado, FIdioma));
    QFont f = FCaptionLabel->font();
    f.setPointSize(14);
    FCaptionLabel->setFont(f);
    FElapsedTimeLabel = Rotulo(FForm.get(), "FElapsedTimeLabel", QString());
    FPercentLabel = Rotulo(FForm.get(), "FPercentLabel", Traduzir(txtConcluido, FIdioma).arg(0));
    // Fills the elapsed-time label with 00:00:00 so it has a size at the first layout.
    MostrarTempo(0);

    FProgressBar = new QProgressBar(FForm.get());
    FProgressBar->setObjectName(QStringLiteral("FProgressBar"));
    // FMin and FMax still hold their defaults of 0 and 100 here.
    FProgressBar->setRange(FMin, FMax);
    FProgressBar->setValue(0);
    FProgressBar->setTextVisible(false);

    FCancelButton = new QPushButton(Traduzir(txtBotaoCancelarCaixa, FIdioma), FForm.get());
    FCancelButton->setObjectName(QStringLiteral("FCancelButton"));
    FCancelButton->setAutoDefault(false);
    connect(FCancelButton, &QPushButton::clicked, this, [this] { CancelClick(); });

    // Escape goes through the same confirmation and OnCancel path as the button, but only while
    // the button is shown.
    FForm->OnEscape = [this] {
        if (!FCancelButton->isHidden()) FCancelButton->click();
    };
    // Whether the window closed as cancelled; StepIt and Update pass this flag on.
    FForm->OnFechado = [this](bool canceled) { FCanceled = canceled; };
    ArrangeControls();
}

// Closes the window if it is still open before the form is destroyed.
TEuProgressDlg::~TEuProgressDlg() { Close(); }

QString TEuProgressDlg::Caption() const { return FCaptionLabel->text(); }

void TEuProgressDlg::SetCaption(const QString &value)
{
    FCaptionLabel->setText(value);
    ArrangeControls();
    // Callers change the caption between steps; let the window show it.
    QCoreApplication::processEvents();
}

void TEuProgressDlg::SetLabelSpace(int value)
{
    FLabelSpace = value;
    ArrangeControls();
}

// A maximum below the minimum drags the minimum down: with 0..100, SetMax(-5) gives -5..-5.
void TEuProgressDlg::SetMax(int value) { SetRange(qMin(FMin, value), value); }

// A minimum above the maximum pushes the maximum up: with 0..100, SetMin(150) gives 150..150.
void TEuProgressDlg::SetMin(int value) { SetRange(value, qMax(FMax, value)); }

void TEuProgressDlg::SetRange(int min, int max)
{
    FMin = min;
    FMax = max;
    FProgressBar->setRange(min, max);
    // Keeps the position inside the new range: position 80 followed by SetMax(50) becomes 50.
    FPosition = qBound(FMin, FPosition, FMax);
    FProgressBar->setValue(FPosition);
}

bool TEuProgressDlg::ShowCancel() const { return !FCancelButton->isHidden(); }

void TEuProgressDlg::SetShowCancel(bool value)
{
    FCancelButton->setVisible(value);
    ArrangeControls();
}

bool TEuProgressDlg::ShowElapsedTime() const { return !FElapsedTimeLabel->isHidden(); }

void TEuProgressDlg::SetShowElapsedTime(bool value)
{
    FElapsedTimeLabel->setVisible(value);
    ArrangeControls();
}

bool TEuProgressDlg::ShowPercent() const { return !FPercentLabel->isHidden(); }

void TEuProgressDlg::SetShowPercent(bool value)
{
    FPercentLabel->setVisible(value);
    ArrangeControls();
}

void TEuProgressDlg::SetSpace(int value)
{
    FSpace = value;
    ArrangeControls();
}

QString TEuProgressDlg::Title() const { return FForm->windowTitle(); }

void TEuProgressDlg::SetTitle(const QString &value) { FForm->setWindowTitle(value); }

int TEuProgressDlg::Width() const { return FForm->width(); }

void TEuProgressDlg::SetWidth(int value)
{
    FForm->resize(value, FForm->height());
    ArrangeControls();
}

void TEuProgressDlg::ArrangeControls()
{
    // Stacks from the top. Each visible label goes at the left margin FSpace with FLabelSpace
    // below it, then the full-width bar, then Cancel at the right edge. The form ends FSpace below
    // the last part.
    int y = FSpace;
    for (QLabel *l : {FCaptionLabel, FElapsedTimeLabel, FPercentLabel}) {
        if (l->isHidden()) continue;
        // A blank caption takes no room.
        if (l == FCaptionLabel && l->text().trimmed().isEmpty()) continue;
        l->adjustSize();
        l->move(FSpace, y);
        y += l->height() + FLabelSpace;
    }
    const int larguraBarra = FForm->width() - 2 * FSpace;
    FProgressBar->setGeometry(FSpace, y, larguraBarra, FProgressBar->sizeHint().height());
    y += FProgressBar->height() + FSpace;
    if (!FCancelButton->isHidden()) {
        const QSize b = FCancelButton->sizeHint();
        FCancelButton->setGeometry(FForm->width() - FSpace - b.width(), y, b.width(), b.height());
        y += b.height() + FSpace;
    }
    // Only the height follows the content; the width stays what SetWidth or the constructor set.
    FForm->resize(FForm->width(), y);
    // Repaints at once, because the caller may keep the GUI thread busy without returning to the
    // event loop.
    FForm->repaint();
}

void TEuProgressDlg::Show()
{
    // The bar is shown or hidden together with the percent label.
    FProgressBar->setVisible(ShowPercent());
    // A second Show on an open window keeps the start time and the cancel flag.
    if (!FForm->Aberta()) {
        FStartTick = GetTickCount64();
        FCanceled = false;
        CentralizarNaTela(FForm.get());
        FForm->Mostrar();
        FForm->repaint();
    }
}

void TEuProgressDlg::StepIt(bool AllowAbort)
{
    // The bar stops at its maximum.
    FPosition = qMin(FPosition + FStep, FMax);
    FProgressBar->setValue(FPosition);
    if (!FPercentLabel->isHidden()) UpdatePercent();
    if (!FElapsedTimeLabel->isHidden()) UpdateElapsedTime();
    Update(AllowAbort);
}

void TEuProgressDlg::Update(bool AllowAbort) { TJanelaPseudoModal::Atualizar(AllowAbort, FCanceled); }

void TEuProgressDlg::Close()
{
    // Closing a window that is not open does nothing, so the destructor may follow an explicit
    // Close.
    if (!FForm->Aberta()) return;
    FForm->Fechar(mrOk);
    // Lets the close take effect before the caller goes on.
    QCoreApplication::processEvents();
}

void TEuProgressDlg::UpdatePercent()
{
    // Integer arithmetic: 29 of 100 is 29 %, never 28.
    const int64_t pct = FMax == 0 ? 0 : int64_t(FPosition) * 100 / FMax;
    FPercentLabel->setText(Traduzir(txtConcluido, FIdioma).arg(pct));
    FPercentLabel->adjustSize();
}

void TEuProgressDlg::UpdateElapsedTime()
{
    MostrarTempo(GetTickCount64() - FStartTick);
    FElapsedTimeLabel->adjustSize();
}

void TEuProgressDlg::MostrarTempo(uint64_t e)
{
    // Splits milliseconds into hours, minutes and seconds: 3725000 ms gives 1, 2 and 5, shown as
    // 01:02:05. Hours never wrap.
    FElapsedTimeLabel->setText(Traduzir(txtTempoDecorrido, FIdioma)
                                   .arg(DoisDigitos(e / 3600000), DoisDigitos(e % 3600000 / 60000),
                                        DoisDigitos(e % 60000 / 1000)));
}

// Hands cancelling to the form, with the confirm setting and the OnCancel handler.
void TEuProgressDlg::CancelClick() { FForm->Cancelar(this, FConfirmCancel, FOnCancel); }
