#pragma once
// TEuRadioDlg: a modal choice among radio buttons, with Ok and Cancelar.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QButtonGroup;
class QDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TEuRadioDlg : public QObject {
    Q_OBJECT
public:
    explicit TEuRadioDlg(QObject *AOwner = nullptr);
    ~TEuRadioDlg() override;

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList &value);
    // -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int value);
    QString Title() const;
    void SetTitle(const QString &value);

    bool GetItemEnabled(int Index) const;
    void SetItemEnabled(int Index, bool Value);
    QRadioButton *GetRadioButton(int Index) const;

    // Shows the box through ExecModal; true when confirmed with Ok. Throws
    // Exception "<class>: Não existem itens" when there is nothing to choose.
    bool Execute();

    // One-call forms: the chosen index (or the chosen text) is written back on Ok only.
    static bool ClassExecute(const QString &ATitle, const QStringList &AItems, int &AIndex);
    static bool ClassExecute(const QStringList &AItems, int &AIndex);
    static bool ClassExecute(const QString &ATitle, const QStringList &AItems, QString &AText);
    static bool ClassExecute(const QStringList &AItems, QString &AText);

    // The window; its controls carry their field names as object names.
    QDialog *Form() const { return FForm.get(); }

private:
    void SelectValidItem();
    void ArrangeControls();

    std::unique_ptr<QDialog> FForm;
    QGroupBox *FRadioGroup;
    QButtonGroup *FBotoes;
    QPushButton *FButtonOk;
    QPushButton *FButtonCancel;
    QStringList FItems;
};
