#include "uConf.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "uCores.h"
#include "uLanguage.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int LarguraDesenho = 565;
constexpr int AlturaDesenho = 139;
constexpr int AlturaPainelComMargens = 33 + 2 * 3;
constexpr int BotaoL = 80;
constexpr int MargemBotao = 10;
constexpr int MsgX = 75;
constexpr int MsgY = 18;
constexpr int MargemDireita = 15;
constexpr int LimiteSemQuebra = 50;
constexpr int PixelsPorCaractere = 11;
// A longer message wraps within this width: a box as wide as the screen is hard to read.
constexpr int LarguraMaxima = 720;
// Narrowest box in which the picture and two buttons still show.
constexpr int LarguraMinima = MsgX + 2 * (BotaoL + MargemBotao) + MargemDireita;
constexpr int LarguraMinimaComCancelar = LarguraMinima + BotaoL + MargemBotao;

QLabel *Figura(QWidget *pai, const char *nome, QStyle::StandardPixmap figura)
{
    auto *img = new QLabel(pai);
    img->setObjectName(QLatin1String(nome));
    img->setGeometry(15, 20, 48, 48);
    img->setPixmap(QApplication::style()->standardIcon(figura).pixmap(48, 48));
    img->hide();
    return img;
}
} // namespace

TformConf::TformConf() : QDialog(nullptr)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    pnlBottom = PrepararCaixa(this, QStringLiteral("formConf"));

    btnSim = BotaoDoPainel(this, pnlBottom, "btnSim", QStringLiteral("Sim"), mrYes);
    btnNao = BotaoDoPainel(this, pnlBottom, "btnNao", QStringLiteral("Não"), mrNo);
    btnCancelar = BotaoDoPainel(this, pnlBottom, "btnCancelar", QStringLiteral("Cancelar"), mrCancel);
    btnOk = BotaoDoPainel(this, pnlBottom, "btnOk", QStringLiteral("&Ok"), mrOk);
    for (QPushButton *b : {btnSim, btnNao, btnCancelar, btnOk}) b->hide();

    ImgConf = Figura(this, "ImgConf", QStyle::SP_MessageBoxQuestion);
    ImgWarning = Figura(this, "ImgWarning", QStyle::SP_MessageBoxWarning);

    lbMsg = RotuloDaMensagem(this, "lbMsg");
    lbMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    resize(LarguraDesenho, AlturaDesenho);
    Arranjar();
}

void TformConf::Idioma()
{
    iIdioma = IndiceIdioma();
    setWindowTitle(Traduzir(eConf ? txtCaptionConfirmacao : txtCaptionAtencao, iIdioma));
    btnSim->setText(Traduzir(txtBotaoSim, iIdioma));
    btnNao->setText(Traduzir(txtBotaoNao, iIdioma));
    btnCancelar->setText(Traduzir(txtBotaoCancelar, iIdioma));
    btnOk->setText(Traduzir(txtBotaoOk, iIdioma));
}

void TformConf::FormShow()
{
    Idioma();
    const int caracteres = int(lbMsg->text().size());
    lbMsg->setWordWrap(caracteres > LimiteSemQuebra);
    // The width follows the message; kept within the screen, and wide enough for
    // the buttons of a short message.
    const int minima = btnCancelar->isVisibleTo(this) ? LarguraMinimaComCancelar : LarguraMinima;
    const int largura = LarguraNaTela(qBound(minima, PixelsPorCaractere * caracteres, LarguraMaxima));
    int altura = AlturaDesenho;
    const int larguraMsg = largura - MsgX - MargemDireita;
    const int alturaMsg = lbMsg->wordWrap() ? lbMsg->heightForWidth(larguraMsg) : lbMsg->sizeHint().height();
    altura = qMax(altura, MsgY + alturaMsg + MargemBotao + AlturaPainelComMargens);
    resize(largura, altura);
    Arranjar();

    CorDeFundo(this, TCores::FundoEdicao());
    CorDaFonte(lbMsg, TCores::Claro());
    CorDeFundo(pnlBottom, TCores::Fundo());

    // Centred on the program's window, or the screen when there is none.
    QWidget *principal = QApplication::activeWindow();
    CentralizarSobre(this, principal != this ? principal : nullptr);
}

void TformConf::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Arranjar();
}

void TformConf::Arranjar()
{
    // From right to left: "Cancelar", "Não", "Sim", "&Ok".
    ArranjarPainelDeBotoes(pnlBottom, {btnCancelar, btnNao, btnSim, btnOk});
    const int larguraMsg = width() - MsgX - MargemDireita;
    if (lbMsg->wordWrap())
        lbMsg->setGeometry(MsgX, MsgY, larguraMsg, lbMsg->heightForWidth(larguraMsg));
    else
        lbMsg->setGeometry(MsgX, MsgY, qMax(larguraMsg, lbMsg->sizeHint().width()), lbMsg->sizeHint().height());
}

namespace {
int Mostrar(const QString &msg, bool pergunta, bool cancelar = false)
{
    TformConf form;
    form.ImgConf->setVisible(pergunta);
    form.btnSim->setVisible(pergunta);
    form.btnNao->setVisible(pergunta);
    form.btnCancelar->setVisible(cancelar);
    // A question that can be cancelled answers Yes to Enter, as the standard box does.
    if (cancelar) form.btnSim->setDefault(true);
    form.ImgWarning->setVisible(!pergunta);
    form.btnOk->setVisible(!pergunta);
    form.eConf = pergunta;
    form.lbMsg->setText(msg);
    form.FormShow();
    return ExecModal(&form);
}
} // namespace

bool Confirmar(const QString &msg) { return Mostrar(msg, true) == mrYes; }

int ConfirmarOuCancelar(const QString &msg)
{
    const int resposta = Mostrar(msg, true, true);
    // Escape and the close button leave everything as it was.
    return resposta == mrYes || resposta == mrNo ? resposta : int(mrCancel);
}

bool Aviso(const QString &msg) { return Mostrar(msg, false) == mrOk; }
