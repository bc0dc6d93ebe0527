#pragma once
// The choice of one of the five maps stored in the ECU; the active one is marked
// and selected when the list is shown.

#include <QDialog>

class QListWidget;
class QPushButton;

class TformMapas : public QDialog {
    Q_OBJECT
public:
    explicit TformMapas(QWidget *parent = nullptr);

    QListWidget *listMapas;
    QPushButton *btnAlterar;
    QPushButton *btnCancelar;

    int FMapa_Id = 0; // 1..5

    void FormShow();
    void btnAlterarClick();

protected:
    void showEvent(QShowEvent *e) override;
};

// Lets the user pick a map; pMapa holds the start value and receives the choice.
// True only when closed with "Alterar" on one of the five maps.
bool EscolherMapa(int &pMapa);
