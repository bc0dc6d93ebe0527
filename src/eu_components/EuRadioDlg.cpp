/*
 * Builds a modal choice of radio buttons inside a group box, with Ok and Cancelar buttons that end
 * the dialog with mrOk or mrCancel. SetItems rebuilds the buttons and gives each its list index as
 * its group id, so ItemIndex and the item's position are the same number. Execute first picks an
 * enabled item if needed, then sizes the window to the longest item and runs it. The ClassExecute
 * forms wrap that whole sequence in one call.
 */
#include "EuRadioDlg.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "SysUtils.h"
#include "UTraducao.h"
#include "uLanguage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {
// Pixel layout: outer margin, button width and height, and the narrowest the group box may be.
constexpr int Margem = 10;
constexpr int BotaoL = 75;
constexpr int BotaoA = 25;
constexpr int LarguraMinimaGrupo = 155;
// The title when the caller gives none.
const TTexto txtOpcoes = {"Opções", "Options", "Options", "Opciones"};
} // namespace

TEuRadioDlg::TEuRadioDlg(QObject *AOwner) : QObject(AOwner), FForm(std::make_unique<QDialog>())
{
    FForm->setObjectName(QStringLiteral("FForm"));
    FForm->setWindowTitle(Traduzir(txtOpcoes));

    FRadioGroup = new QGroupBox(FForm.get());
    FRadioGroup->setObjectName(QStringLiteral("FRadioGroup"));
    // The button group is a child of the group box, so it is freed with it; it keeps one button
    // checked and maps ids to buttons.
    FBotoes = new QButtonGroup(FRadioGroup);

    FButtonOk = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton), TextoPadrao::Ok, FForm.get());
    FButtonOk->setObjectName(QStringLiteral("FButtonOk"));
    FButtonOk->setDefault(true);
    FButtonCancel = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton),
                                    TextoPadrao::Cancelar, FForm.get());
    FButtonCancel->setObjectName(QStringLiteral("FButtonCancel"));
    FButtonCancel->setAutoDefault(false);
    QDialog *form = FForm.get();
    // Each lambda captures the form, and using the form as context drops the connection when the
    // form is destroyed.
    connect(FButtonOk, &QPushButton::clicked, form, [form] { form->done(mrOk); });
    connect(FButtonCancel, &QPushButton::clicked, form, [form] { form->done(mrCancel); });
}

TEuRadioDlg::~TEuRadioDlg() = default;

void TEuRadioDlg::SetItems(const QStringList &value)
{
    // The checked index is read before the old buttons go. The same index stays chosen if the new
    // list is long enough; otherwise nothing is chosen.
    const int anterior = ItemIndex();
    // Deleting a button also removes it from the group.
    for (QAbstractButton *b : FBotoes->buttons()) delete b;
    FItems = value;
    for (int i = 0; i < FItems.size(); ++i) {
        auto *rb = new QRadioButton(FItems[i], FRadioGroup);
        rb->setObjectName(QStringLiteral("Item%1").arg(i));
        FBotoes->addButton(rb, i);
    }
    SetItemIndex(anterior);
}

int TEuRadioDlg::ItemIndex() const { return FBotoes->checkedId(); }

void TEuRadioDlg::SetItemIndex(int value)
{
    // A valid id just checks that button, and the exclusive group unchecks the one checked before.
    if (QAbstractButton *b = FBotoes->button(value)) {
        b->setChecked(true);
        return;
    }
    // None: an exclusive group cannot uncheck its last button by itself.
    FBotoes->setExclusive(false);
    for (QAbstractButton *b : FBotoes->buttons()) b->setChecked(false);
    FBotoes->setExclusive(true);
}

QString TEuRadioDlg::Title() const { return FForm->windowTitle(); }

void TEuRadioDlg::SetTitle(const QString &value) { FForm->setWindowTitle(value); }

bool TEuRadioDlg::GetItemEnabled(int Index) const
{
    const QRadioButton *rb = GetRadioButton(Index);
    return rb && rb->isEnabled();
}

void TEuRadioDlg::SetItemEnabled(int Index, bool Value)
{
    if (QRadioButton *rb = GetRadioButton(Index)) rb->setEnabled(Value);
}

QRadioButton *TEuRadioDlg::GetRadioButton(int Index) const
{
    return qobject_cast<QRadioButton *>(FBotoes->button(Index));
}

void TEuRadioDlg::SelectValidItem()
{
    const int i = ItemIndex();
    // A current choice that is in range and enabled is kept. Otherwise the first enabled item is
    // chosen; with none enabled, nothing is.
    if (i >= 0 && i < FItems.size() && GetItemEnabled(i)) return;
    for (int j = 0; j < FItems.size(); ++j) {
        if (GetItemEnabled(j)) {
            SetItemIndex(j);
            return;
        }
    }
    SetItemIndex(-1);
}

void TEuRadioDlg::ArrangeControls()
{
    const QFontMetrics fm(FForm->font());
    // A row is the text height plus 10. The group is 40 wider than the longest item but never
    // narrower than 155.
    const int linha = fm.boundingRect(QStringLiteral("Tg")).height() + 10;
    int largura = 0;
    for (const QString &s : FItems) largura = qMax(largura, fm.horizontalAdvance(s));
    largura = qMax(largura + 40, LarguraMinimaGrupo);
    // Three items with 25-pixel rows give a group 95 high.
    const int altura = int(FItems.size()) * linha + 20;
    FRadioGroup->setGeometry(Margem, Margem, largura, altura);
    for (int i = 0; i < FItems.size(); ++i)
        if (QRadioButton *rb = GetRadioButton(i)) rb->setGeometry(8, 14 + i * linha, largura - 16, linha);

    const int topo = FRadioGroup->geometry().bottom() + 1 + Margem;
    // Ok starts 155 before the group's right edge, which leaves Cancelar's 75 plus a 5-pixel gap;
    // both end flush with the group.
    FButtonOk->setGeometry(Margem + largura - 155, topo, BotaoL, BotaoA);
    FButtonCancel->setGeometry(Margem + largura - BotaoL, topo, BotaoL, BotaoA);
    // A fixed size, so the user cannot resize the box away from the layout.
    FForm->setFixedSize(largura + 2 * Margem, topo + BotaoA + Margem);
    CentralizarNaTela(FForm.get());
}

bool TEuRadioDlg::Execute()
{
    if (FItems.isEmpty())
        throw Exception(QString::fromLatin1(metaObject()->className()) + QStringLiteral(": Não existem itens"));
    SelectValidItem();
    ArrangeControls();
    return ExecModal(FForm.get()) == mrOk;
}

bool TEuRadioDlg::ClassExecute(const QString &ATitle, const QStringList &AItems, int &AIndex)
{
    // A temporary dialog, owned by the application object only for this call; its destructor takes
    // it off again.
    TEuRadioDlg dlg(qApp);
    dlg.SetTitle(ATitle);
    dlg.SetItems(AItems);
    // An index out of range gives no choice, and Execute then picks the first enabled item.
    dlg.SetItemIndex(AIndex);
    const bool ok = dlg.Execute();
    if (ok) AIndex = dlg.ItemIndex();
    return ok;
}

bool TEuRadioDlg::ClassExecute(const QStringList &AItems, int &AIndex)
{
    return ClassExecute(Traduzir(txtOpcoes), AItems, AIndex);
}

bool TEuRadioDlg::ClassExecute(const QString &ATitle, const QStringList &AItems, QString &AText)
{
    // A text not in the list gives -1. The text is written back only after Ok and only when an
    // item ended up chosen.
    int indice = int(AItems.indexOf(AText));
    const bool ok = ClassExecute(ATitle, AItems, indice);
    if (ok && indice >= 0) AText = AItems[indice];
    return ok;
}

bool TEuRadioDlg::ClassExecute(const QStringList &AItems, QString &AText)
{
    return ClassExecute(Traduzir(txtOpcoes), AItems, AText);
}
