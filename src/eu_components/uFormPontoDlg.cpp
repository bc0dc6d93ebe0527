/*
 * Builds and runs the ignition-advance dialog. The constructor lays out a header, the bold advance
 * field and two read-only fields for the current value and the maximum, and gives the field a rule
 * that snaps typed values to quarter degrees. Each free function sets the range before placing any
 * value, runs the dialog modally and copies the field back. showEvent repaints from the palette on
 * every show.
 */
#include "uFormPontoDlg.h"

#include "EuDialogs.h"
#include "Seams.h"
#include "uCores.h"
#include "uModeloTabela.h"
#include "uTextosValorDlg.h"

#include <QLabel>
#include <algorithm>

namespace {
// Twenty blanks in front of every caption, so the text starts to the right of the picture laid
// over the header's left end.
const QString kEspacoCabecalho(20, u' ');
}

TformPontoDlg::TformPontoDlg() : TFormValorDlg(QStringLiteral("formPontoDlg"), Traduzir(TextosValorDlg::Ponto), 211, 135)
{
    Header = new TCabecalhoDlg(this);
    Header->setGeometry(0, 0, 211, 30);
    Header->SetCaption(kEspacoCabecalho + Traduzir(TextosValorDlg::PontoDeIgnicao));
    QFont fh = Header->font();
    fh.setPixelSize(15);
    Header->setFont(fh);
    imgIgnicao = new QLabel(Header);
    imgIgnicao->setObjectName(QStringLiteral("imgIgnicao"));
    imgIgnicao->setGeometry(0, 3, 30, 24);

    lbPonto = Rotulo(new QLabel(this), QStringLiteral("lbPonto"), Traduzir(TextosValorDlg::PontoDeIgnicao), 52, 44, false);
    Negrito(lbPonto, 12);
    lbPonto->adjustSize();

    edtPonto = SpinEdit(QStringLiteral("edtPonto"), QRect(52, 62, 111, 24), 2, 0.25, -15, 48.75);
    edtPonto->setFrame(false);
    Negrito(edtPonto, 15);
    ConfirmarComEnter(edtPonto);
    DefinirCampoDoValor(edtPonto);
    // A typed advance becomes the nearest quarter degree (ties to even), as a cell does.
    TPoliticaValor quarto = PoliticaDe(Currency::fromDouble(MinimoPadrao), Currency::fromDouble(MaximoPadrao),
                                       Currency::fromRaw(2500), Currency(1), 2, QStringLiteral("0.00"));
    // The rule steps by 0.25, or by 1 with Shift. Setting Grade makes Normalizar round straight to
    // multiples of 0.25, so 12.125 becomes 12.00 and 12.375 becomes 12.50.
    quarto.Grade = Currency::fromRaw(2500);
    DefinirRegra(edtPonto, quarto);

    lbAtual = Rotulo(new QLabel(this), QStringLiteral("lbAtual"), Traduzir(TextosValorDlg::Atual), 28, 90, false);
    // The same range as the field above, so any current value shows as it is.
    edtPontoAtual = SpinEdit(QStringLiteral("edtPontoAtual"), QRect(28, 108, 74, 20), 2, 0.25, -15, 48.75);
    edtPontoAtual->SemBotoes();
    // It shows the cell's value (or the minimum): typing there would show another.
    edtPontoAtual->SomenteLeitura();
    ConfirmarComEnter(edtPontoAtual);

    lbMaximo = Rotulo(new QLabel(this), QStringLiteral("lbMaximo"), Traduzir(TextosValorDlg::Maximo), 114, 90, false);
    edtPontoMaximo = SpinEdit(QStringLiteral("edtPontoMaximo"), QRect(114, 108, 74, 20), 2, 0.25, 0, 48.75);
    edtPontoMaximo->SomenteLeitura();
    ConfirmarComEnter(edtPontoMaximo);
    // Applies the default -15 .. 48.75, so a dialog shown without its own SetFaixa still has its
    // maximum filled.
    SetFaixa(MinimoPadrao, MaximoPadrao);

    PrepararTeclas();
}

void TformPontoDlg::SetFaixa(double minimo, double maximo)
{
    edtPonto->setRange(minimo, maximo);
    edtPontoAtual->setRange(minimo, maximo);
    // The maximum field's range always spans both zero and the maximum, so the maximum lies inside
    // it whatever its sign: a maximum of -5 gives -5 .. 0.
    edtPontoMaximo->setRange(std::min(0.0, maximo), std::max(0.0, maximo));
    edtPontoMaximo->setValue(maximo);
}

void TformPontoDlg::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    // The bold field label in the palette's text colour: black would vanish on the background.
    CorDaFonte(lbPonto, TCores::Texto());
    CorDaFonte(lbAtual, TCores::TextoSecundario());
    CorDaFonte(lbMaximo, TCores::TextoSecundario());
    edtPonto->SetCor(TCores::FundoEdicao(), TCores::Ignicao());
    edtPontoAtual->SetCor(TCores::FundoEdicao(), TCores::TextoSecundario());
    edtPontoMaximo->SetCor(TCores::FundoEdicao(), TCores::TextoSecundario());
    // The same colour at both ends, so the header is flat.
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
}

void TformPontoDlg::showEvent(QShowEvent *e)
{
    TFormValorDlg::showEvent(e);
    // Colours are applied on every show, so a palette changed since construction is picked up.
    FormShow();
}

namespace {

bool Mostrar(TformPontoDlg &dlg, double &pValor)
{
    const bool ok = ExecModal(&dlg) == QDialog::Accepted;
    // Read after the dialog closes, on Cancel too, so callers must check the returned flag before
    // trusting pValor.
    pValor = dlg.edtPonto->value();
    return ok;
}

// The dialog headed for a value applied to many cells, with the minimum beside it.
void PrepararComMinimo(TformPontoDlg &dlg, const QString &titulo, double inicio, double minimo, double maximo)
{
    // The range goes in before the values, so they are placed against the caller's range and not
    // the default one.
    dlg.SetFaixa(minimo, maximo);
    dlg.Header->SetCaption(kEspacoCabecalho + titulo);
    dlg.FValor = minimo;
    dlg.edtPonto->setValue(inicio);
    // In this mode the left read-only field is relabelled and holds the minimum instead of the
    // current value. adjustSize refits the label to the new text.
    dlg.lbAtual->setText(Traduzir(TextosValorDlg::Minimo));
    dlg.lbAtual->adjustSize();
    dlg.edtPontoAtual->setValue(minimo);
}

} // namespace

bool InformarPonto(double &pValor, double pMinimo, double pMaximo)
{
    TformPontoDlg dlg;
    // Range first, then the caller's value in both the editable field and the current-value field.
    dlg.SetFaixa(pMinimo, pMaximo);
    dlg.FValor = pValor;
    dlg.edtPonto->setValue(pValor);
    dlg.edtPontoAtual->setValue(pValor);
    return Mostrar(dlg, pValor);
}

bool InformarRepetirPonto(double &pValor, double pMinimo, double pMaximo)
{
    TformPontoDlg dlg;
    // Differs from InformarAjustePonto only in the header's title.
    PrepararComMinimo(dlg, Traduzir(TextosValorDlg::RepetirValorIgnicao), pValor, pMinimo, pMaximo);
    return Mostrar(dlg, pValor);
}

bool InformarAjustePonto(double &pValor, double pMinimo, double pMaximo)
{
    TformPontoDlg dlg;
    PrepararComMinimo(dlg, Traduzir(TextosValorDlg::AjusteDeIgnicao), pValor, pMinimo, pMaximo);
    return Mostrar(dlg, pValor);
}
