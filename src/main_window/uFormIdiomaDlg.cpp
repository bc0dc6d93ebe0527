/*
 * Builds the first-start language dialog: a grey heading above four clickable rows, each holding a
 * flag and the language's name in its own words. The event filter turns a left-button release over
 * a row, its flag or its label into escolher. escolher highlights that row, stores the language
 * through ConfigLocal, shows a message in the new language and closes with Accepted. On each show,
 * Preparar reads back the stored language, its row is highlighted, and traduzir sets the title and
 * heading to match. Indices 0..3 mean Portuguese, English, French and Spanish everywhere in this
 * file.
 */
#include "uFormIdiomaDlg.h"

#include "EuDialogs.h"
#include "EuStdCtrlsBase.h"
#include "Seams.h"
#include "uConfigLocal.h"
#include "uImagens.h"
#include "uLanguage.h"
#include "uTextosPreferencias.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Title and heading in the language highlighted; each language is named in its own words,
// so a user who has not chosen yet finds theirs.
const TTexto txtSelecione = {"Selecione o idioma", "Select the language", "Sélectionnez la langue",
                             "Seleccione el idioma"};

// Builds one 80-pixel row: a 64x64 flag drawn for the idioma index, and a label three points
// larger than its default font that takes the row's spare width (stretch 1). img and lb are
// out-parameters, so the caller's member pointers end up pointing at the new children. The frame's
// object name is what marcar's style sheet selects on.
QFrame *painel(QWidget *pai, const char *nome, QLabel *&img, const char *nomeImg, int idioma, QLabel *&lb,
               const char *nomeLb, const QString &texto)
{
    auto *p = new QFrame(pai);
    p->setObjectName(QLatin1String(nome));
    p->setFixedHeight(80);
    p->setCursor(Qt::PointingHandCursor);
    p->setAutoFillBackground(true);
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(8, 8, 8, 8);
    img = new QLabel(p);
    img->setObjectName(QLatin1String(nomeImg));
    img->setFixedSize(64, 64);
    img->setPixmap(DesenharBandeira(idioma, QSize(64, 64)));
    lb = new QLabel(texto, p);
    lb->setObjectName(QLatin1String(nomeLb));
    QFont f = lb->font();
    f.setPointSize(f.pointSize() + 3);
    lb->setFont(f);
    l->addWidget(img);
    l->addWidget(lb, 1);
    return p;
}

} // namespace

TformIdiomaDlg::TformIdiomaDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formIdiomaDlg"));
    // Closing it before the main window exists must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Starts in Portuguese; showEvent retranslates to the stored language once Preparar has read
    // it.
    setWindowTitle(Traduzir(txtPrefIdiomas, idPortugues));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(375, 362);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    pnlIdioma = new QLabel(Traduzir(txtSelecione, idPortugues), this);
    pnlIdioma->setObjectName(QStringLiteral("pnlIdioma"));
    pnlIdioma->setFixedHeight(41);
    pnlIdioma->setAlignment(Qt::AlignCenter);
    pnlIdioma->setStyleSheet(QStringLiteral("background: #808080; color: white; font-weight: bold;"));
    l->addWidget(pnlIdioma);
    // Row order is the index order that Painel, escolher and AplicarIdiomaEscolhido rely on: 0 BR,
    // 1 EN, 2 FR, 3 ES.
    pnlBR = painel(this, "pnlBR", ImgBR, "ImgBR", 0, lbBR, "lbBR", QStringLiteral("Português"));
    pnlEN = painel(this, "pnlEN", ImgEN, "ImgEN", 1, lbEN, "lbEN", QStringLiteral("English"));
    pnlFR = painel(this, "pnlFR", ImgFR, "ImgFR", 2, lbFR, "lbFR", QStringLiteral("Français"));
    pnlES = painel(this, "pnlES", ImgES, "ImgES", 3, lbES, "lbES", QStringLiteral("Español"));
    for (QFrame *p : {pnlBR, pnlEN, pnlFR, pnlES}) {
        l->addWidget(p);
        p->installEventFilter(this);
    }
    // A click anywhere on a language's row chooses it: on the panel, its flag or its label.
    for (QLabel *w : {ImgBR, lbBR, ImgEN, lbEN, ImgFR, lbFR, ImgES, lbES}) w->installEventFilter(this);
    l->addStretch(1);
    // Every row starts grey; showEvent chooses the one to highlight.
    DesmarcarPaineis();
}

// Any index outside 1..3, negatives included, falls back to the Portuguese row, so callers never
// get a null frame.
QFrame *TformIdiomaDlg::Painel(int idioma) const
{
    switch (idioma) {
    case 1: return pnlEN;
    case 2: return pnlFR;
    case 3: return pnlES;
    default: return pnlBR;
    }
}

void TformIdiomaDlg::Preparar()
{
    // Maps the stored TIdioma to a row index; any value other than tEN, tFR or tES, tBR included,
    // gives 0.
    switch (ConfigLocal().Idioma()) {
    case tEN: FIdioma = 1; break;
    case tFR: FIdioma = 2; break;
    case tES: FIdioma = 3; break;
    default: FIdioma = 0; break;
    }
}

void TformIdiomaDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The order matters: the stored language must be read before the highlight and the translated
    // title use FIdioma.
    Preparar();
    DesmarcarPaineis();
    marcar(Painel(FIdioma), true);
    traduzir();
}

bool TformIdiomaDlg::eventFilter(QObject *obj, QEvent *e)
{
    // Only mouse press, release and double-click are handled here; every other event goes on to
    // the base filter untouched.
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease &&
        e->type() != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(obj, e);
    auto *w = qobject_cast<QWidget *>(obj);
    // Finds the row the widget belongs to, either the frame itself or a direct child (flag or
    // label); the w check skips objects that are not widgets.
    for (int i = 0; w && i < 4; ++i) {
        if (w != Painel(i) && w->parentWidget() != Painel(i)) continue;
        const auto *m = static_cast<QMouseEvent *>(e);
        // The choice fires only on a left-button release that is still inside the widget, so
        // pressing and dragging off cancels it. Presses and double-clicks on a row are swallowed
        // (return true) and do nothing.
        if (e->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton &&
            w->rect().contains(m->position().toPoint()))
            ExecutarProtegido([this, i] { escolher(i); });
        return true;
    }
    return QDialog::eventFilter(obj, e);
}

void TformIdiomaDlg::marcar(QFrame *painel, bool marcado)
{
    // White marks the chosen row and #C0C0C0 the others. The selector names the frame by its
    // object name, so the background stays on the frame while its labels' text stays black either
    // way.
    painel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; } QLabel { color: black; }")
                              .arg(painel->objectName(), marcado ? QStringLiteral("white") : QStringLiteral("#C0C0C0")));
}

void TformIdiomaDlg::traduzir()
{
    setWindowTitle(Traduzir(txtPrefIdiomas, FIdioma));
    pnlIdioma->setText(Traduzir(txtSelecione, FIdioma));
}

void TformIdiomaDlg::DesmarcarPaineis()
{
    for (int i = 0; i < 4; ++i) marcar(Painel(i), false);
}

void TformIdiomaDlg::escolher(int idioma)
{
    // The row is highlighted and FIdioma set before the messages, so the confirmation and the
    // later Idioma() already use the new index.
    DesmarcarPaineis();
    marcar(Painel(idioma), true);
    FIdioma = idioma;
    setResult(QDialog::Accepted);
    // The language applies to this run either way; only a written choice is a success.
    if (AplicarIdiomaEscolhido())
        ShowInfo(Traduzir(txtPrefSucesso, FIdioma));
    else
        ShowWarning(Traduzir(txtConfigNaoGravada, FIdioma).arg(ConfigLocal().ArquivoConfig()));
    done(QDialog::Accepted);
}

bool TformIdiomaDlg::AplicarIdiomaEscolhido()
{
    // Retitles the dialog first, then writes the language and the flag saying one was chosen; the
    // && skips the flag when the language itself could not be written.
    traduzir();
    // Index to TIdioma; FIdioma only ever comes from Preparar or escolher, which keep it in 0..3.
    static const TIdioma idiomas[4] = {tBR, tEN, tFR, tES};
    return ConfigLocal().SetIdioma(idiomas[FIdioma]) && ConfigLocal().SetIdiomaInformado(true);
}

bool ExecuteLanguageDialog(int &idioma)
{
    TformIdiomaDlg dlg;
    // A stack-based modal dialog; its index is read after it closes, so a cancelled dialog still
    // reports the index of the stored language.
    const int resultado = ExecModal(&dlg);
    idioma = dlg.Idioma();
    return resultado == QDialog::Accepted;
}
