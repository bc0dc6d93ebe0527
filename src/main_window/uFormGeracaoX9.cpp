#include "uFormGeracaoX9.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "uCores.h"
#include "uFormInjecaoCorrecaoDLG.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormGeracaoX9::TFormGeracaoX9(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGeracaoX9"));
    setWindowTitle(QStringLiteral("Selecione a geração do modelo Zembrax EFi-X9"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 8);

    Header = new TCabecalhoDlg(this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->SetCaption(QStringLiteral(" Selecione a geração da sua Zembrax X9"));
    Header->setMinimumHeight(40);
    raiz->addWidget(Header);

    auto *linha = new QHBoxLayout;
    auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        b->setMinimumSize(200, 60);
        linha->addWidget(b);
        return b;
    };
    btnPrimeiraGeracao = botao("btnPrimeiraGeracao", QStringLiteral("( 1ª ) Primeira geração"));
    btnSegundaGeracao = botao("btnSegundaGeracao", QStringLiteral("( 2ª ) Segunda Geração"));
    raiz->addLayout(linha);

    lb = new QLabel(QStringLiteral("Conferir a geração  -> MENU -> SENHAS E INTERFACES"), this);
    lb->setObjectName(QStringLiteral("lb"));
    raiz->addWidget(lb, 0, Qt::AlignHCenter);

    connect(btnPrimeiraGeracao, &QPushButton::clicked, this, [this] { btnPrimeiraGeracaoClick(); });
    connect(btnSegundaGeracao, &QPushButton::clicked, this, [this] { btnSegundaGeracaoClick(); });
}

void TFormGeracaoX9::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormGeracaoX9::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
    Header->SetCorDoTexto(TCores::Texto());
    lb->setStyleSheet(QStringLiteral("color: %1;").arg(TCores::Texto().name()));
}

QString TFormGeracaoX9::Pergunta(TTipoGeracao geracao)
{
    return (geracao == geracao2 ? QStringLiteral("Você selecionou 2ª Geração do modelo Zembrax EFI-X9")
                                : QStringLiteral("Você selecionou 1ª Geração do modelo Zembrax EFI-X9")) +
           QStringLiteral("\r\n\r\nTenha certeza dessa atualização, caso esteja informando errado, você terá que "
                          "refazer o processo de atualização.\r\n\r\nDeseja atualizar?");
}

void TFormGeracaoX9::escolher(TTipoGeracao geracao)
{
    // No keeps the dialog open for another choice.
    if (!AskYesNo(Pergunta(geracao))) return;
    FTipoGeracao = geracao;
    accept();
}

bool EscolherGeracaoX9(TTipoGeracao &pTipoGeracao)
{
    // Centred on the window the user works in.
    TFormGeracaoX9 form(QApplication::activeWindow());
    form.FTipoGeracao = pTipoGeracao;
    const bool ok = ExecModal(&form) == QDialog::Accepted;
    pTipoGeracao = form.FTipoGeracao;
    return ok;
}
