#pragma once
// The preferences window: the colour of each datalogger channel and the axis scale of
// fifteen of them, the language, the default folders for logger and map files, and
// the dark layout. Nothing is written until Salvar, except a language change, which
// is stored at once; every value is checked before anything is written.

#include "ColorText.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QTabWidget;
class TEuComboEdit;
class TCorCanal;

// A button that shows the colour it holds.
class TBotaoCor : public QToolButton {
    Q_OBJECT
public:
    explicit TBotaoCor(QWidget *parent = nullptr);
    QColor Cor() const { return m_cor; }
    void SetCor(const QColor &cor);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_cor = Qt::black;
};

// A label that answers a left click.
class TRotuloAcionavel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> AoClicar;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

class TfrmPerCores : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPerCores(QWidget *parent = nullptr);
    ~TfrmPerCores() override;

    QTabWidget *pagConfig;
    QWidget *tabConfiguracoes;
    QWidget *tabCanaisLoggers;
    QFrame *pnlBottom;
    TRotuloAcionavel *lbSonda, *lbRotacao, *lbMap, *lbTPS, *lbPontoIgnicao, *lbDwell, *lbTempoInjecaoA, *lbDutyA,
        *lbTempoInjecaoB, *lbDutyB, *lbBateria, *lbBotaoTwoStep, *lbVentoinha, *lbShiftLight, *lbTempMotor, *lbTempAr,
        *lbPressaoOleo, *lbPressaoCombustivel, *lbCorrecaoSonda, *lbControle;
    TBotaoCor *Sonda1, *DutyB, *TIB, *DutyA, *TIA, *Dwell, *Ponto, *Tps, *Map, *Rotacao, *ControleTracao,
        *CorrecaoSonda, *PressaoComb, *PressaoOleo, *TempMotor, *TempAr, *ShiftLight, *Ventoinha, *BtTwoStep, *Bateria;
    QPushButton *btnPadrao, *btnSalvar, *btnSair;
    QLabel *lbHabilitarEscuro;
    QCheckBox *ckbFundoEscuro;
    QGroupBox *gpbIdiomas;
    TRotuloAcionavel *ImgEN, *ImgBR, *ImgES, *ImgFR;
    QGroupBox *gpbConfg;
    TEuComboEdit *edtPastaLogger, *edtPastaMapa;
    QCheckBox *ckbDicaAoAbrir;
    QLabel *lbBR, *lbEN, *lbFR, *lbES;
    int iIdioma = 0;

    void FormShow();
    void Idioma();
    // 0 Portuguese, 1 English, 2 French, 3 Spanish.
    void ImgIdiomaClick(int idioma);
    void SelecionarCor(TBotaoCor *botao);
    // Opens the axis-scale dialog of a channel 0..14.
    void EditarEscala(int canal);
    void EscolherPasta(TEuComboEdit *edit);
    void btnPadraoClick();
    // Writes everything and closes; false, writing nothing, when a value is not valid.
    bool btnSalvarClick();
    // The button of each colour field.
    TBotaoCor *Botao(TColor TCorCanal::*campo) const;
    // True when a colour, a folder or the dark layout differs from what was shown.
    bool TemAlteracao() const;
    // With changes not saved, asks whether to save them first (Cancel stays).
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString Estado() const;
    bool m_mostrado = false;
    QString m_estadoMostrado;
};

// The preferences window, modal.
void ShowChannelColors();
