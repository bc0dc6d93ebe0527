/*
 * Builds the masked line edit and its captioned wrapper. The password character picks the echo
 * mode and also decides whether input methods may read the text.
 */
#include "EuPassEdit.h"

#include "EuStdCtrlsCaptioned.h"

template class TEuCaptioned<TEuCustomPassEdit>;

TEuCustomPassEdit::TEuCustomPassEdit(QWidget *parent) : QLineEdit(parent)
{
    // Starts masked with '*'.
    SetPasswordChar(u'*');
}

void TEuCustomPassEdit::SetPasswordChar(QChar value)
{
    FPasswordChar = value;
    // A null character turns echo to Normal; any other turns it to Password.
    setEchoMode(value.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

QVariant TEuCustomPassEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        // While masked, input methods get an empty string for the text around, before, after and
        // under the cursor; other queries go to QLineEdit.
        if (!FPasswordChar.isNull()) return QString();
        break;
    default:
        break;
    }
    return QLineEdit::inputMethodQuery(query);
}

TEuPassEdit::TEuPassEdit(QWidget *parent) : TEuCaptioned<TEuCustomPassEdit>(parent, poLeftCenter) {}

TEuPassEdit::~TEuPassEdit() = default;

void TEuPassEdit::SetReadOnly(bool value)
{
    // Recolours only on a real change of the read-only state.
    if (value == isReadOnly()) return;
    QLineEdit::setReadOnly(value);
    UpdateColor();
}
