#pragma once
// Password edits: the text is shown masked and only the program's own accessors
// read or set it; input methods and other outside readers get nothing.

#include "EuStdCtrlsBase.h"

#include <QLineEdit>

class TEuCustomPassEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEuCustomPassEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &value) { setText(value); }
    QString AsString() const { return text(); }
    void SetAsString(const QString &value) { setText(value); }
    // The null character shows the text in the clear.
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar value);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    QChar FPasswordChar;
};

extern template class TEuCaptioned<TEuCustomPassEdit>;

class TEuPassEdit : public TEuCaptioned<TEuCustomPassEdit> {
    Q_OBJECT
public:
    explicit TEuPassEdit(QWidget *parent = nullptr);
    ~TEuPassEdit() override;

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value);
    void setReadOnly(bool value) { SetReadOnly(value); }

protected:
    bool ReadOnlyState() const override { return isReadOnly(); }
};
