#pragma once
// The about box: the program's name and version and the ECU firmware it serves.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *lbVersaoECU;
    QLabel *Copyright;
    QLabel *Comments;
    QPushButton *OKButton;
    QLabel *Label1;
    QLabel *lbJ9;
    QLabel *lbX9;
    QLabel *Label2;

    void FormShow();
    // The labels at their design places, each below the one above when that one wraps.
    void Empilhar();

    // Creates the box without owner, shows it modally and frees it.
    static void Mostrar();

protected:
    void showEvent(QShowEvent *e) override;
};
