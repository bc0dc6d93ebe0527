/*
 * Builds TDlg as a 340 x 121 box holding a bottom panel with two buttons and a centred header
 * label. Arranjar places them again on every resize. AjustarLargura sizes the box to the message.
 * ConfirmarDlg and MensagemDlg fill in texts, size and colour the box, then run it modally.
 */
#include "uDlg.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "UTraducao.h"
#include "uCores.h"
#include "uLanguage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int LarguraDlg = 340;
constexpr int AlturaDlg = 121;
// Header sits at (10, 13), 317 x 18, anchored on all sides.
constexpr int HeaderX = 10;
constexpr int HeaderY = 13;
// Right and bottom margins come to 340 - 10 - 317 = 13 and 121 - 13 - 18 = 90. Keeping them fixed
// makes the header stretch with the box.
constexpr int HeaderDireita = LarguraDlg - 10 - 317;
constexpr int HeaderBaixo = AlturaDlg - 13 - 18;
} // namespace

TDlg::TDlg() : QDialog(nullptr)
{
    pnlBottom = PrepararCaixa(this, QStringLiteral("Dlg"));

    btnOk = BotaoDoPainel(this, pnlBottom, "btnOk", TextoPadrao::Ok, mrOk);
    btnCancelar = BotaoDoPainel(this, pnlBottom, "btnCancelar", TextoPadrao::Cancelar, mrCancel);

    Header = RotuloDaMensagem(this, "Header");
    Header->setText(QStringLiteral("Msg"));
    Header->setAlignment(Qt::AlignCenter);

    resize(LarguraDlg, AlturaDlg);
    Arranjar();
}

void TDlg::AjustarLargura(const QString &msg)
{
    // A 50-character message wants 2 * 50 + 180 = 280 pixels, which can be narrower than the
    // designed 340.
    const int desejada = 2 * int(msg.size()) + 180;
    const int largura = LarguraNaTela(desejada);
    int altura = AlturaDlg;
    // A box narrowed to the screen wraps the message instead of cutting it.
    Header->setWordWrap(largura < desejada);
    if (largura < desejada) {
        // This is the wrapped text's height at the label's width (box width - 10 - 13). The box
        // then grows to 13 + h + 90 when that exceeds 121.
        const int h = Header->heightForWidth(largura - HeaderX - HeaderDireita);
        altura = qMax(altura, HeaderY + h + HeaderBaixo);
    }
    resize(largura, altura);
    // Lays the children out at once, so the geometry is right before the box is centred.
    Arranjar();
    CentralizarNaTela(this);
}

void TDlg::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    CorDeFundo(pnlBottom, TCores::TextoSecundario());
    // Every label in the box, the header included, gets light text and a plain font.
    for (QLabel *l : findChildren<QLabel *>()) {
        CorDaFonte(l, TCores::Claro());
        QFont f = l->font();
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        l->setFont(f);
    }
}

void TDlg::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Arranjar();
}

void TDlg::Arranjar()
{
    // "Cancelar" at the edge, "Ok" to its left.
    ArranjarPainelDeBotoes(pnlBottom, {btnCancelar, btnOk});
    // The header fills the box minus 10 left, 13 right, 13 top and 90 bottom.
    Header->setGeometry(HeaderX, HeaderY, width() - HeaderX - HeaderDireita, height() - HeaderY - HeaderBaixo);
}

bool ConfirmarDlg(const QString &msg)
{
    TDlg dlg;
    dlg.setWindowTitle(Traduzir(txtCaptionConfirmacao));
    dlg.Header->setText(msg);
    dlg.Header->setToolTip(msg);
    dlg.btnOk->setText(Traduzir(txtBotaoSimMaiusculo));
    dlg.btnCancelar->setText(Traduzir(txtBotaoNaoMaiusculo));
    dlg.AjustarLargura(msg);
    dlg.FormShow();
    return ExecModal(&dlg) == mrOk;
}

bool MensagemDlg(const QString &msg, const QString &caption)
{
    TDlg dlg;
    dlg.setWindowTitle(caption.isEmpty() ? Traduzir(txtCaptionAtencao) : caption);
    dlg.Header->setText(msg);
    dlg.Header->setToolTip(msg);
    // Only "Ok" stays visible; Arranjar still passes both buttons to the panel layout.
    dlg.btnCancelar->hide();
    dlg.AjustarLargura(msg);
    dlg.FormShow();
    return ExecModal(&dlg) == mrOk;
}
