/*
 * Instantiates the two captioned wrappers and builds the combo box with its caption at the left
 * centre and the memo with its caption at the left top.
 */
#include "EuMemo.h"

#include "EuStdCtrlsCaptioned.h"

template class TEuCaptioned<QComboBox>;
template class TEuCaptioned<QPlainTextEdit>;

TEuComboBox::TEuComboBox(QWidget *parent) : TEuCaptioned<QComboBox>(parent, poLeftCenter) {}

TEuComboBox::~TEuComboBox() = default;

TEuMemo::TEuMemo(QWidget *parent) : TEuCaptioned<QPlainTextEdit>(parent, poLeftTop) {}

TEuMemo::~TEuMemo() = default;

void TEuMemo::SetReadOnly(bool value)
{
    // UpdateColor runs only when the read-only state really changes.
    if (value == isReadOnly()) return;
    QPlainTextEdit::setReadOnly(value);
    UpdateColor();
}
