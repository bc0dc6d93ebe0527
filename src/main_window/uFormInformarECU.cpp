/*
 * Shows the two ECU models as drawn manual covers side by side under a header. The dialog filters
 * mouse events on both pictures, and a left-button release on one stores its model in FTipoECU and
 * accepts. InformarECU puts the caller's value into FTipoECU before showing the dialog and copies
 * FTipoECU back after it closes.
 */
#include "uFormInformarECU.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "uCores.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uImagens.h"
#include "uLanguage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const TTexto txtTitulo = {"Informe a ECU", "Select the ECU", "Indiquez l'ECU", "Indique la ECU"};
const TTexto txtCabecalho = {"  Selecione a injeção EFI", "  Select the EFI ECU", "  Sélectionnez l'ECU EFI",
                             "  Seleccione la ECU EFI"};
// %1 the model.
const TTexto txtDica = {"Injeção selecionada %1", "Selected ECU %1", "ECU sélectionnée %1",
                        "ECU seleccionada %1"};
} // namespace

TFormInformarECU::TFormInformarECU(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormInformarECU"));
    setWindowTitle(Traduzir(txtTitulo));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);

    Header = new TCabecalhoDlg(this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->SetCaption(Traduzir(txtCabecalho));
    Header->setMinimumHeight(40);
    raiz->addWidget(Header);

    auto *linha = new QHBoxLayout;
    const QSize tamanho(150, 200);
    // Makes one clickable 150x200 cover. Its hint goes both to the tooltip and to a "dica"
    // property, and the dialog filters the label's events so that eventFilter sees its clicks.
    auto imagem = [&](const char *nome, const QString &titulo) {
        const QString dica = Traduzir(txtDica).arg(titulo);
        auto *img = new QLabel(this);
        img->setObjectName(QLatin1String(nome));
        img->setPixmap(DesenharCapaManual(titulo, tamanho));
        img->setCursor(Qt::PointingHandCursor);
        img->setToolTip(dica);
        img->setProperty("dica", dica);
        img->installEventFilter(this);
        linha->addWidget(img);
        return img;
    };
    imgEFi_J9 = imagem("imgEFi_J9", QStringLiteral("EFI-J9"));
    imgEFi_X9 = imagem("imgEFi_X9", QStringLiteral("EFI-X9"));
    raiz->addLayout(linha);
}

void TFormInformarECU::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormInformarECU::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    // Both ends of the header gradient are the background colour, so the header blends into the
    // dialog.
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
}

bool TFormInformarECU::eventFilter(QObject *obj, QEvent *e)
{
    // Reacts on release rather than press, and only to the left button; other events and objects
    // fall through to the base filter.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (obj == imgEFi_J9) {
            imgEFi_J9Click();
            return true;
        }
        if (obj == imgEFi_X9) {
            imgEFi_X9Click();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void TFormInformarECU::escolher(TTipoECU tipo)
{
    FTipoECU = tipo;
    accept();
}

bool InformarECU(TTipoECU &pTipoECU)
{
    // Centred on the window the user works in.
    TFormInformarECU form(QApplication::activeWindow());
    form.FTipoECU = pTipoECU;
    const bool ok = ExecModal(&form) == QDialog::Accepted;
    // Copied back whatever the outcome; only the return value tells whether a picture was clicked.
    pTipoECU = form.FTipoECU;
    return ok;
}
