/*
 * A modal dialog that gathers a comparison of two logger recordings: a name, the paths of the two
 * files and the channels to draw. The path edits' buttons open a file dialog for .zmbx files in
 * the logs folder. Ok passes through done, which keeps the dialog open while the name or either
 * path is blank; Cancel closes it at once. ObterMesclarLogger shows the dialog and copies every
 * control into the caller's record whichever button closed it, returning true only for Ok.
 */
#include "uFormMesclarLoggers.h"

#include "AppEnv.h"
#include "EuComboEdit.h"
#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "Seams.h"
#include "uConstantes.h"
#include "uEscolherArquivo.h"
#include "uLanguage.h"
#include "uTextosJanela.h"
#include "UTraducao.h"
#include "uPaginasJanela.h"
#include "uZembrax.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const TTexto txtTitulo = {"Comparar loggers", "Compare loggers", "Comparer des journaux", "Comparar loggers"};
const TTexto txtNome = {"Nome do comparador de logger", "Name of the logger comparison", "Nom de la comparaison de journaux",
                        "Nombre del comparador de logger"};
const TTexto txtLogger1 = {"Selecione o logger 1", "Select logger 1", "Sélectionnez le journal 1",
                           "Seleccione el logger 1"};
const TTexto txtLogger2 = {"Selecione o logger 2", "Select logger 2", "Sélectionnez le journal 2",
                           "Seleccione el logger 2"};
const TTexto txtCanais = {"Selecione até 3 canais", "Select up to 3 channels", "Sélectionnez jusqu'à 3 canaux",
                          "Seleccione hasta 3 canales"};
const TTexto txtSoTresCanais = {"A comparação desenha somente RPM, TPS e MAP.",
                                "The comparison draws only RPM, TPS and MAP.",
                                "La comparaison ne trace que RPM, TPS et MAP.",
                                "La comparación dibuja solo RPM, TPS y MAP."};
const TTexto txtPonto = {"PONTO", "TIMING", "AVANCE", "AVANCE"};
const TTexto txtSonda = {"SONDA", "PROBE", "SONDE", "SONDA"};
const TTexto txtFaltaNome = {"Favor informar um nome do comparador de loggers",
                             "Please give the logger comparison a name", "Veuillez indiquer un nom pour la comparaison de journaux",
                             "Por favor indique un nombre para el comparador de loggers"};
const TTexto txtFaltaLogger1 = {"Favor informar o logger 1 do comparador de loggers",
                                "Please give logger 1 of the comparison", "Veuillez indiquer le journal 1 de la comparaison",
                                "Por favor indique el logger 1 del comparador"};
const TTexto txtFaltaLogger2 = {"Favor informar o logger 2 do comparador de loggers",
                                "Please give logger 2 of the comparison", "Veuillez indiquer le journal 2 de la comparaison",
                                "Por favor indique el logger 2 del comparador"};
} // namespace

TformMesclarLoggers::TformMesclarLoggers()
{
    setObjectName(QStringLiteral("formMesclarLoggers"));
    setWindowTitle(Traduzir(txtTitulo));
    setMinimumWidth(460); // a file's path and every caption in full
    auto *layout = new QVBoxLayout(this);
    edtNome = new TEuEdit(this);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtNome->SetLabelCaption(Traduzir(txtNome));
    edtLogger1 = new TEuComboEdit(this);
    edtLogger1->setObjectName(QStringLiteral("edtLogger1"));
    edtLogger1->SetLabelCaption(Traduzir(txtLogger1));
    edtLogger2 = new TEuComboEdit(this);
    edtLogger2->setObjectName(QStringLiteral("edtLogger2"));
    edtLogger2->SetLabelCaption(Traduzir(txtLogger2));
    // Each edit is preceded by the spacing RotuloAcima returns for it, in the order name, logger
    // 1, logger 2.
    for (TEuEdit *e : {static_cast<TEuEdit *>(edtNome), static_cast<TEuEdit *>(edtLogger1),
                       static_cast<TEuEdit *>(edtLogger2)}) {
        layout->addSpacing(RotuloAcima(e));
        layout->addWidget(e);
    }
    lb = new QLabel(Traduzir(txtCanais), this);
    lb->setObjectName(QStringLiteral("lb"));
    QFont negrito = lb->font();
    negrito.setBold(true);
    lb->setFont(negrito);
    layout->addWidget(lb);
    auto *caixas = new QGridLayout;
    // Makes a named check box with its starting state and places it at the given row and column of
    // the grid, returning it so the member can hold it.
    auto caixa = [&](const char *nome, const QString &texto, bool marcada, int linha, int coluna) {
        auto *c = new TEuCheckBox(texto, this);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcada);
        caixas->addWidget(c, linha, coluna);
        return c;
    };
    // RPM, TPS and MAP start checked in the first row; the other three sit unchecked in the
    // second.
    ckbRPM = caixa("ckbRPM", QStringLiteral("RPM"), true, 0, 0);
    ckbTPS = caixa("ckbTPS", QStringLiteral("TPS"), true, 0, 1);
    ckbMAP = caixa("ckbMAP", QStringLiteral("MAP"), true, 0, 2);
    ckbPONTO = caixa("ckbPONTO", Traduzir(txtPonto), false, 1, 0);
    ckbSONDA = caixa("ckbSONDA", Traduzir(txtSonda), false, 1, 1);
    ckbTwoStep = caixa("ckbTwoStep", QStringLiteral("TWO STEP"), false, 1, 2);
    layout->addLayout(caixas);
    // The comparison draws no channel for these: shown, so the dialog keeps its layout,
    // but not offered.
    for (TEuCheckBox *c : {ckbPONTO, ckbSONDA, ckbTwoStep}) {
        c->setEnabled(false);
        c->setToolTip(Traduzir(txtSoTresCanais));
    }
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(TextoPadrao::Ok, this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(TextoPadrao::Cancelar, this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    // Ok goes through done so the required fields are checked first; Cancel closes without any
    // check.
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // The edits' buttons call back with their sender, which is not needed, since each lambda
    // already knows its edit.
    edtLogger1->OnButtonClick = [this](QObject *) { edtLogger1ButtonClick(); };
    edtLogger2->OnButtonClick = [this](QObject *) { edtLogger2ButtonClick(); };
    // Keyboard order follows the layout: the three edits, the six boxes row by row, then Ok and
    // Cancel.
    setTabOrder(edtNome, edtLogger1);
    setTabOrder(edtLogger1, edtLogger2);
    setTabOrder(edtLogger2, ckbRPM);
    setTabOrder(ckbRPM, ckbTPS);
    setTabOrder(ckbTPS, ckbMAP);
    setTabOrder(ckbMAP, ckbPONTO);
    setTabOrder(ckbPONTO, ckbSONDA);
    setTabOrder(ckbSONDA, ckbTwoStep);
    setTabOrder(ckbTwoStep, btnOk);
    setTabOrder(btnOk, btnCancelar);
    CentralizarNaTela(this);
}

// Opens an existing-file dialog in the logs folder with the logger filter and the zmbx suffix. On
// cancel the edit keeps its text; on confirm it gets the chosen path.
void TformMesclarLoggers::escolherArquivo(TEuComboEdit *edit)
{
    QString arquivo;
    if (EscolherArquivo(this, false, Traduzir(txtSelecioneOLogger),
                        MapearPastaWindows(QStringLiteral("c:\\zembrax\\logs\\")), Traduzir(txtFiltroLogger),
                        QStringLiteral("zmbx"), arquivo))
        edit->setText(arquivo);
}

void TformMesclarLoggers::edtLogger1ButtonClick() { escolherArquivo(edtLogger1); }

void TformMesclarLoggers::edtLogger2ButtonClick() { escolherArquivo(edtLogger2); }

bool TformMesclarLoggers::FormCloseQuery()
{
    // Each required edit paired with its message, in the order they are checked; the messages are
    // held by reference to the namespace constants.
    const struct {
        TEuEdit *edit;
        const TTexto &mensagem;
    } exigidos[] = {
        {edtNome, txtFaltaNome},
        {edtLogger1, txtFaltaLogger1},
        {edtLogger2, txtFaltaLogger2},
    };
    // Stops at the first blank field, so only one message is shown per attempt, and a field of
    // spaces counts as blank. Whether the paths exist is not checked here.
    for (const auto &e : exigidos) {
        if (e.edit->text().trimmed().isEmpty()) {
            MessageDlg(Traduzir(e.mensagem), TMsgDlgType::mtInformation, mbOK);
            return false;
        }
    }
    return true;
}

// Only an Ok result is held back when a required field is missing; any other result closes the
// dialog directly.
void TformMesclarLoggers::done(int r)
{
    if (r == mrOk && !FormCloseQuery()) return;
    QDialog::done(r);
}

// The fields are read after the dialog has closed and are copied even on cancel, untrimmed, so
// callers must rely on the return value. The three disabled boxes are copied too; they start
// unchecked and cannot be clicked.
bool ObterMesclarLogger(TMesclarLogger &pMesclar)
{
    TformMesclarLoggers dlg;
    const int r = ExecModal(&dlg);
    pMesclar.Nome = dlg.edtNome->text();
    pMesclar.Logger1 = dlg.edtLogger1->text();
    pMesclar.Logger2 = dlg.edtLogger2->text();
    pMesclar.RPM = dlg.ckbRPM->isChecked();
    pMesclar.TPS = dlg.ckbTPS->isChecked();
    pMesclar.MAP = dlg.ckbMAP->isChecked();
    pMesclar.PONTO = dlg.ckbPONTO->isChecked();
    pMesclar.SONDA = dlg.ckbSONDA->isChecked();
    pMesclar.TWOSTEP = dlg.ckbTwoStep->isChecked();
    return r == mrOk;
}
