#pragma once
// The toolkit's combo box and multi-line memo with the library's caption label,
// state colours and link collection.

#include "EuStdCtrlsBase.h"

#include <QComboBox>
#include <QPlainTextEdit>

extern template class TEuCaptioned<QComboBox>;
extern template class TEuCaptioned<QPlainTextEdit>;

// Shows DisabledColor only while disabled: a closed list that cannot be typed into
// keeps EnabledColor.
class TEuComboBox : public TEuCaptioned<QComboBox> {
    Q_OBJECT
public:
    explicit TEuComboBox(QWidget *parent = nullptr);
    ~TEuComboBox() override;
};

// Its caption sits at the left top by default.
class TEuMemo : public TEuCaptioned<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TEuMemo(QWidget *parent = nullptr);
    ~TEuMemo() override;

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value);
    void setReadOnly(bool value) { SetReadOnly(value); }

protected:
    bool ReadOnlyState() const override { return isReadOnly(); }
};
