/*
 * A modal dialog that asks which generation of a model, first or second, the user has, with one
 * button for each. A click asks a yes/no question built by Pergunta: Yes stores the generation in
 * FTipoGeracao and accepts, while No leaves the dialog open for another choice. EscolherGeracaoX9
 * seeds FTipoGeracao with the caller's value and writes back whatever the form holds, so closing
 * without a choice returns false and leaves the value unchanged. Colours come from TCores each
 * time the dialog is shown.
 */
#include "uFormGeracaoX9.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "uCores.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uLanguage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Each text lists Portuguese, English, French and Spanish, in that order, for Traduzir to pick
// from.
const TTexto txtTituloGeracaoX9 = {"Selecione a geração do modelo Zembrax EFI-X9", "Select the generation of the Zembrax EFI-X9 model",
                          "Sélectionnez la génération du modèle Zembrax EFI-X9",
                          "Seleccione la generación del modelo Zembrax EFI-X9"};
const TTexto txtCabecalho = {" Selecione a geração da sua Zembrax X9", " Select the generation of your Zembrax X9",
                             " Sélectionnez la génération de votre Zembrax X9",
                             " Seleccione la generación de su Zembrax X9"};
const TTexto txtPrimeira = {"( 1ª ) Primeira geração", "( 1st ) First generation", "( 1re ) Première génération",
                            "( 1ª ) Primera generación"};
const TTexto txtSegunda = {"( 2ª ) Segunda geração", "( 2nd ) Second generation", "( 2e ) Deuxième génération",
                           "( 2ª ) Segunda generación"};
const TTexto txtConferir = {"Conferir a geração  -> MENU -> SENHAS E INTERFACES",
                            "Check the generation  -> MENU -> SENHAS E INTERFACES",
                            "Vérifier la génération  -> MENU -> SENHAS E INTERFACES",
                            "Verificar la generación  -> MENU -> SENHAS E INTERFACES"};
const TTexto txtSelecionou2 = {"Você selecionou 2ª geração do modelo Zembrax EFI-X9",
                               "You selected the 2nd generation of the Zembrax EFI-X9 model",
                               "Vous avez sélectionné la 2e génération du modèle Zembrax EFI-X9",
                               "Ha seleccionado la 2ª generación del modelo Zembrax EFI-X9"};
const TTexto txtSelecionou1 = {"Você selecionou 1ª geração do modelo Zembrax EFI-X9",
                               "You selected the 1st generation of the Zembrax EFI-X9 model",
                               "Vous avez sélectionné la 1re génération du modèle Zembrax EFI-X9",
                               "Ha seleccionado la 1ª generación del modelo Zembrax EFI-X9"};
// Starts with line breaks because Pergunta appends it right after the selection sentence.
const TTexto txtTenhaCerteza = {
    "\r\n\r\nTenha certeza dessa atualização, caso esteja informando errado, você terá que refazer o processo de "
    "atualização.\r\n\r\nDeseja atualizar?",
    "\r\n\r\nBe sure of this update: if you chose wrongly, you will have to do the update again.\r\n\r\n"
    "Do you want to update?",
    "\r\n\r\nSoyez sûr de cette mise à jour\u00A0: si votre choix est faux, vous devrez refaire la mise à jour.\r\n\r\n"
    "Voulez-vous mettre à jour\u00A0?",
    "\r\n\r\nAsegúrese de esta actualización: si lo indicó mal, tendrá que repetir el proceso de actualización."
    "\r\n\r\n¿Desea actualizar?"};
} // namespace

TFormGeracaoX9::TFormGeracaoX9(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGeracaoX9"));
    setWindowTitle(Traduzir(txtTituloGeracaoX9));
    auto *raiz = new QVBoxLayout(this);
    // No margin except 8 pixels at the bottom, so the header runs edge to edge.
    raiz->setContentsMargins(0, 0, 0, 8);

    Header = new TCabecalhoDlg(this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->SetCaption(Traduzir(txtCabecalho));
    Header->setMinimumHeight(40);
    raiz->addWidget(Header);

    auto *linha = new QHBoxLayout;
    // Auto-default is off so Enter never picks a generation; both buttons share one row.
    auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        b->setMinimumSize(200, 60);
        linha->addWidget(b);
        return b;
    };
    btnPrimeiraGeracao = botao("btnPrimeiraGeracao", Traduzir(txtPrimeira));
    btnSegundaGeracao = botao("btnSegundaGeracao", Traduzir(txtSegunda));
    raiz->addLayout(linha);

    lb = new QLabel(Traduzir(txtConferir), this);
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

// Read on every show, so colours changed between shows are picked up. Both gradient ends are the
// same colour, which gives a flat header.
void TFormGeracaoX9::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
    Header->SetCorDoTexto(TCores::Texto());
    lb->setStyleSheet(QStringLiteral("color: %1;").arg(TCores::Texto().name()));
}

QString TFormGeracaoX9::Pergunta(TTipoGeracao geracao)
{
    // geracao2 gets the second-generation sentence; any other value gets the first.
    return Traduzir(geracao == geracao2 ? txtSelecionou2 : txtSelecionou1) + Traduzir(txtTenhaCerteza);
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
    // Seeded with the caller's value, so a close without a choice writes that same value back.
    form.FTipoGeracao = pTipoGeracao;
    const bool ok = ExecModal(&form) == QDialog::Accepted;
    pTipoGeracao = form.FTipoGeracao;
    return ok;
}
