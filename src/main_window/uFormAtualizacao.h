#pragma once
// The update window: the available and installed versions side by side, the change
// log, and the download of the new module into a folder the user picks, with its
// progress and a Cancel. The program installs nothing: the module stays in that folder.
// All its texts are Portuguese only.

#include "SysUtils.h"
#include "uAtualizacao.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TSessaoRede;

class TformAtualizacao : public QDialog {
    Q_OBJECT
public:
    explicit TformAtualizacao(QWidget *parent = nullptr);
    ~TformAtualizacao() override;

    // The language the texts are given in, read once at construction.
    const int iIdioma;

    QFrame *pnlVersaoDisponivel;
    QLabel *lbAtualizacao;
    QPlainTextEdit *mmChangeLog;
    QPushButton *btnBaixarAtualizacao;
    QPushButton *btnSair;
    QCheckBox *ckbAtualizacaoAutomatica;
    QLabel *lbVersaoDisp, *lbVersaoZAVAdevivaDisponivel, *lbDataVersaoDisponivel, *lbFirmwareDisponivelJ9;
    QFrame *Panel1;
    QLabel *lbVersaoInst, *lbVersaoZAVAdevivaInstalada, *lbDataVersaoInstalada, *lbFirmwareInstaladaJ9;
    QLabel *lblStatus;
    QLabel *lblContador;
    QProgressBar *Gauge1;
    QLabel *lbFirmwareDisponivelX9, *lbFirmwareInstaladaX9;
    // Shown while the module downloads; stops it.
    QPushButton *btnCancelar;

    TAtualizador FDados;
    TDateTime STime = 0;      // start of the transfer
    double Tempo_Medio = 0;   // KB per second
    QString selDir;           // the folder chosen for the download

    void FormShow();
    void CarregarIni();
    void CarregarDados();
    TConexaoAtualizacao ConectarFTP(TResultadoRede *resultado = nullptr);
    void btnBaixarAtualizacaoClick();
    void btnSairClick();
    void SalvarIni();
    void IdFTPWorkBegin();
    void IdFTPWork(qint64 AWorkCount);
    bool Baixando() const { return m_baixando; }

protected:
    void showEvent(QShowEvent *e) override;
    // While the module downloads, closing the window cancels the download instead.
    void reject() override;

private:
    void erro(const TResultadoRede &r);
    // Connects and fetches the module into selDir; destino receives its path.
    TResultadoRede baixar(QString &destino, bool &conectou);

    std::unique_ptr<TSessaoRede> IdFTP;
    qint64 m_tamanho = 0;
    bool m_baixando = false;
};

// Shows the update window modally for these versions.
void ShowUpdateForm(const TAtualizador &dados);
