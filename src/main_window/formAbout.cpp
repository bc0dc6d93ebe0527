/*
 * Builds the about dialog by hand: a sunken panel holds a painted gauge icon and labels placed at
 * design coordinates, each sized to its text and wrapped when the panel is too narrow. Each label
 * records its design top, so stacking can push followers of a wrapped label down and bring them
 * back. The version label is filled, and the stack redone, each time the dialog is shown.
 */
#include "formAbout.h"

#include "AppEnv.h"
#include "Seams.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uTextosComuns.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const TTexto txtDireitos = {"© Zembrax. Todos os direitos reservados.", "© Zembrax. All rights reserved.",
                            "© Zembrax. Tous droits réservés.", "© Zembrax. Todos los derechos reservados."};
const TTexto txtCompativel = {"Software compatível com as injeções", "Software compatible with the ECUs",
                              "Logiciel compatible avec les ECU", "Software compatible con las ECU"};
const TTexto txtFirmware = {"Firmware compatível", "Compatible firmware", "Firmware compatible",
                            "Firmware compatible"};

// The program's picture: a gauge face with its needle.
QPixmap DesenharIcone(int lado)
{
    // The background is transparent, so only the face and the needle show on the dialog.
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, lado - 4, lado - 4);
    p.setPen(QPen(TCores::Injecao(), 3));
    p.setBrush(TCores::Fundo());
    p.drawEllipse(r);
    p.setPen(QPen(TCores::Claro(), 2));
    const QPointF c = r.center();
    for (int i = 0; i <= 8; ++i) {
        p.save();
        p.translate(c);
        // Nine ticks run from -135 to +135 degrees, 33.75 apart, spanning 270 degrees and leaving
        // the gap at the bottom.
        p.rotate(-135 + i * 33.75);
        p.drawLine(QPointF(0, -lado * 0.40), QPointF(0, -lado * 0.32));
        p.restore();
    }
    p.setPen(QPen(TCores::Configuracoes(), 3, Qt::SolidLine, Qt::RoundCap));
    // The needle points up and to the right from the centre.
    p.drawLine(c, c + QPointF(lado * 0.22, -lado * 0.18));
    return pm;
}

// The label's size for its text: the text's width, but a text wider than the room
// left in the panel goes on to a second line instead of being cut.
void Ajustar(QLabel *l)
{
    l->setWordWrap(true);
    const int inteira = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 2;
    // A label at x 88 in the 344-wide panel gets at most 246 pixels; a longer text wraps.
    l->setFixedWidth(std::min(inteira, l->parentWidget()->width() - l->x() - 10));
    // The height follows the wrapped width, so a wrapped label grows to two lines.
    l->setFixedHeight(l->heightForWidth(l->width()));
}

// Labels top to bottom at their design places, but one that grew a second line pushes
// the ones below it down.
void Empilhar(const QList<QLabel *> &rotulos)
{
    int fim = 0;
    for (QLabel *l : rotulos) {
        // bottom() is the last pixel row inside the label, so adding 2 leaves one blank row
        // between labels.
        l->move(l->x(), std::max(l->property("topo").toInt(), fim + 2));
        fim = l->geometry().bottom();
    }
}

QLabel *Rotulo(QWidget *pai, const char *nome, const QString &texto, int x, int y, bool negrito = false)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(x, y);
    // The design top is kept so Empilhar can move a label back up when the one above it stops
    // wrapping.
    l->setProperty("topo", y);
    Ajustar(l);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(Traduzir(txtInformacoes));
    // Wide enough for the product name on one line.
    setFixedSize(360, 290);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 344, 236);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(10, 10, 64, 64);
    ProgramIcon->setPixmap(DesenharIcone(64));

    // The name alone: the version stands once, on the line below it.
    ProductName = Rotulo(Panel1, "ProductName", QStringLiteral("Zembrax ECU Engine Manager"), 88, 14, true);
    lbVersaoECU = Rotulo(Panel1, "lbVersaoECU", QString(), 88, 36);
    Copyright = Rotulo(Panel1, "Copyright", Traduzir(txtDireitos), 88, 58);
    Comments = Rotulo(Panel1, "Comments", Traduzir(txtCompativel), 10, 92);
    Label2 = Rotulo(Panel1, "Label2", QStringLiteral("Zembrax J9 - Zembrax X9"), 10, 114, true);
    Label1 = Rotulo(Panel1, "Label1", Traduzir(txtFirmware), 10, 150);
    lbJ9 = Rotulo(Panel1, "lbJ9", QStringLiteral("J9 - 7.44.0"), 10, 172);
    lbX9 = Rotulo(Panel1, "lbX9", QStringLiteral("X9 - 8.52.0"), 10, 194);

    // This first stack runs with the version still empty; FormShow stacks again after filling it.
    Empilhar();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    OKButton->setGeometry(142, 252, 75, 27);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TAboutBox::FormShow()
{
    // Only the low 16 bits of LS go into the last field.
    lbVersaoECU->setText(QStringLiteral("1.0.0.") + QString::number(GetAppVersion().LS & 0xFFFF));
    // The text is new, so the label is resized before the stack moves the labels below it.
    Ajustar(lbVersaoECU);
    Empilhar();
}

void TAboutBox::Empilhar()
{
    ::Empilhar({ProductName, lbVersaoECU, Copyright, Comments, Label2, Label1, lbJ9, lbX9});
}

void TAboutBox::Mostrar()
{
    // The box lives on the stack, so it is destroyed when ExecModal returns.
    TAboutBox box;
    ExecModal(&box);
}
