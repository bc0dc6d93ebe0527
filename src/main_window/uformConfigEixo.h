#pragma once
// The axis scale of one datalogger channel: automatic, or a minimum and a maximum,
// kept in section "canal" + channel number of Config.ini.

#include "uTabelaTextos.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class TEuComboEdit;

class TformConfigEixo : public QDialog {
    Q_OBJECT
public:
    explicit TformConfigEixo(QWidget *parent = nullptr);

    QLabel *Header;
    TEuComboEdit *edtMin;
    QLabel *siglaMin;
    TEuComboEdit *edtMax;
    QLabel *siglaMax;
    QLabel *lbNomeMapa;
    QPushButton *btnSalvar;
    QPushButton *btnCancelar;
    QCheckBox *ckbAutomatico;
    QLabel *lbAutomatico;
    int FCanal = 0;
    QString sCanalNome;
    // The channel's name as Config.ini keeps it, whatever the language (empty: the label's).
    QString NomeNoArquivo;
    // The language the texts were given in, read once at construction.
    const int iIdioma;

    void FormShow();
    void CarregarDados();
    void ckbAutomaticoClick();
    // Checks both numbers before writing anything; false, after a warning, when one is
    // not a number or a manual scale has its minimum not below its maximum.
    bool btnSalvarClick();

protected:
    void showEvent(QShowEvent *e) override;
};

// True when the scale of the channel was saved.
// The title is the channel's name in the four languages.
bool EditChannelScale(int canal, const TTexto &titulo, const QString &formato, const QString &unidade);
