#include "uFormMesclarLoggers.h"

#include "AppEnv.h"
#include "EuComboEdit.h"
#include "EuDialogs.h"
#include "EuStdCtrls.h"
#include "Seams.h"
#include "uConstantes.h"
#include "uEscolherArquivo.h"
#include "uPaginasJanela.h"
#include "uZembrax.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TformMesclarLoggers::TformMesclarLoggers()
{
    setObjectName(QStringLiteral("formMesclarLoggers"));
    setWindowTitle(QStringLiteral("Comparar loggers"));
    setMinimumWidth(460); // a file's path and every caption in full
    auto *layout = new QVBoxLayout(this);
    edtNome = new TEuEdit(this);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtNome->SetLabelCaption(QStringLiteral("Nome do comparador de logger"));
    edtLogger1 = new TEuComboEdit(this);
    edtLogger1->setObjectName(QStringLiteral("edtLogger1"));
    edtLogger1->SetLabelCaption(QStringLiteral("Selecione o logger 1"));
    edtLogger2 = new TEuComboEdit(this);
    edtLogger2->setObjectName(QStringLiteral("edtLogger2"));
    edtLogger2->SetLabelCaption(QStringLiteral("Selecione o logger 2"));
    for (TEuEdit *e : {static_cast<TEuEdit *>(edtNome), static_cast<TEuEdit *>(edtLogger1),
                       static_cast<TEuEdit *>(edtLogger2)}) {
        layout->addSpacing(RotuloAcima(e));
        layout->addWidget(e);
    }
    lb = new QLabel(QStringLiteral("Selecione até 3 canais"), this);
    lb->setObjectName(QStringLiteral("lb"));
    QFont negrito = lb->font();
    negrito.setBold(true);
    lb->setFont(negrito);
    layout->addWidget(lb);
    auto *caixas = new QGridLayout;
    auto caixa = [&](const char *nome, const char *texto, bool marcada, int linha, int coluna) {
        auto *c = new TEuCheckBox(QString::fromUtf8(texto), this);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcada);
        caixas->addWidget(c, linha, coluna);
        return c;
    };
    ckbRPM = caixa("ckbRPM", "RPM", true, 0, 0);
    ckbTPS = caixa("ckbTPS", "TPS", true, 0, 1);
    ckbMAP = caixa("ckbMAP", "MAP", true, 0, 2);
    ckbPONTO = caixa("ckbPONTO", "PONTO", false, 1, 0);
    ckbSONDA = caixa("ckbSONDA", "SONDA", false, 1, 1);
    ckbTwoStep = caixa("ckbTwoStep", "TWO STEP", false, 1, 2);
    layout->addLayout(caixas);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });
    edtLogger1->OnButtonClick = [this](QObject *) { edtLogger1ButtonClick(); };
    edtLogger2->OnButtonClick = [this](QObject *) { edtLogger2ButtonClick(); };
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

void TformMesclarLoggers::escolherArquivo(TEuComboEdit *edit)
{
    QString arquivo;
    if (EscolherArquivo(this, false, QStringLiteral("Selecione o logger"),
                        MapearPastaWindows(QStringLiteral("c:\\zembrax\\logs\\")), QStringLiteral("Logger zembrax (*.zmbx)"),
                        QStringLiteral("zmbx"), arquivo))
        edit->setText(arquivo);
}

void TformMesclarLoggers::edtLogger1ButtonClick() { escolherArquivo(edtLogger1); }

void TformMesclarLoggers::edtLogger2ButtonClick() { escolherArquivo(edtLogger2); }

bool TformMesclarLoggers::FormCloseQuery()
{
    const struct {
        TEuEdit *edit;
        const char *mensagem;
    } exigidos[] = {
        {edtNome, "Favor informar um nome do comparador de loggers"},
        {edtLogger1, "Favor informar logger 1 comparador de loggers"},
        {edtLogger2, "Favor informar logger 2 comparador de loggers"},
    };
    for (const auto &e : exigidos) {
        if (e.edit->text().trimmed().isEmpty()) {
            MessageDlg(QString::fromUtf8(e.mensagem), TMsgDlgType::mtInformation, mbOK);
            return false;
        }
    }
    return true;
}

void TformMesclarLoggers::done(int r)
{
    if (r == mrOk && !FormCloseQuery()) return;
    QDialog::done(r);
}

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
