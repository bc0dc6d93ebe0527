#include "uFormPercentualDlg.h"

#include "EuDialogs.h"
#include "EuStdCtrlsEdit.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uModeloTabela.h"
#include "uTextosEditores.h"
#include "uValoresGuardados.h"

#include <algorithm>

TformInjecaoPercentualDlg::TformInjecaoPercentualDlg()
    : TFormValorDlg(QStringLiteral("formInjecaoPercentualDlg"), Traduzir(txtAdicionarPercentual), 220, 120)
{
    Header = new TCabecalhoDlg(this);
    Header->setGeometry(0, 0, 220, 33);
    QFont fh = Header->font();
    fh.setPixelSize(16);
    fh.setBold(true);
    Header->setFont(fh);

    edtPercentual = new TEuEdit(this);
    edtPercentual->setObjectName(QStringLiteral("edtPercentual"));
    edtPercentual->SetDataType(dtInteger);
    edtPercentual->SetAlignment(Qt::AlignRight);
    edtPercentual->setGeometry(50, 68, 120, 27);
    edtPercentual->SetLabelPos(poTopLeft);
    edtPercentual->SetLabelCaption(Traduzir(txtValor));
    edtPercentual->setText(QStringLiteral("0"));
    ConfirmarComEnter(edtPercentual);
    DefinirCampoDoValor(edtPercentual);

    PrepararTeclas();
}

void TformInjecaoPercentualDlg::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
    edtPercentual->SetLabelFontColor(TCores::TextoSecundario());
    // The enabled colour, not only the current one: taking the focus repaints the field
    // with it, and the light text must stay on the dark field.
    edtPercentual->SetEnabledColor(TCores::FundoEdicao());
    edtPercentual->SetColor(TCores::FundoEdicao());
    CorDaFonte(edtPercentual, TCores::Claro());
    // The title says what the header says: a fixed value is no percentage added.
    if (FValorFixo) {
        setWindowTitle(Traduzir(txtValorFixo));
        Header->SetCaption(QString(21, u' ') + Traduzir(txtValorFixo));
    } else {
        setWindowTitle(Traduzir(FAdicao ? txtAdicionarPercentual : txtDiminuirPercentual));
        Header->SetCaption(QString(22, u' ') + Traduzir(FAdicao ? txtAdicionar : txtDiminuir));
    }
    edtPercentual->setFocus(Qt::OtherFocusReason);
    edtPercentual->selectAll();
}

void TformInjecaoPercentualDlg::showEvent(QShowEvent *e)
{
    TFormValorDlg::showEvent(e);
    FormShow();
}

namespace {

// The typed value goes back on OK (a text that is no number raises) and, when it
// converts, also after Cancel: Cancel always cancels.
bool DevolverValor(TformInjecaoPercentualDlg &dlg, int &valor)
{
    const bool ok = ExecModal(&dlg) == QDialog::Accepted;
    if (ok) {
        valor = dlg.edtPercentual->AsInteger();
        return true;
    }
    try {
        valor = dlg.edtPercentual->AsInteger();
    } catch (const EConvertError &) {
    }
    return false;
}

} // namespace

bool ExecutePercentDialog(bool pAdicao, int &percent)
{
    TformInjecaoPercentualDlg dlg;
    dlg.FAdicao = pAdicao;
    if (!pAdicao) dlg.DefinirFaixa(dlg.edtPercentual, 0, 100, 0);
    return DevolverValor(dlg, percent);
}

bool ExecuteFixedValueDialog(int &value)
{
    TformInjecaoPercentualDlg dlg;
    dlg.FValorFixo = true;
    dlg.edtPercentual->SetAsInteger(value);
    return DevolverValor(dlg, value);
}

bool ExecuteFixedValueDialog(Currency &value, const TPoliticaValor &politica)
{
    const int decimais = politica.Grade > Currency() ? DecimaisMostrados(politica) : politica.Decimais;
    const Currency minimo = politica.Minimo, maximo = politica.Maximo;
    TformInjecaoPercentualDlg dlg;
    dlg.FValorFixo = true;
    dlg.DefinirFaixa(dlg.edtPercentual, minimo.toDouble(), maximo.toDouble(), std::max(decimais, 0));
    dlg.PassosDoCampo(dlg.edtPercentual, politica);
    if (decimais <= 0) {
        dlg.edtPercentual->SetAsInteger(int(value.trunc()));
        int inteiro = 0;
        const bool ok = DevolverValor(dlg, inteiro);
        if (ok) value = Currency::fromInt(inteiro);
        return ok;
    }
    dlg.edtPercentual->SetDataType(dtFloat);
    dlg.DefinirRegra(dlg.edtPercentual, politica);
    dlg.edtPercentual->setText(TextoDoValor(value, decimais));
    if (ExecModal(&dlg) != QDialog::Accepted) return false;
    // A bound confirmed as the text the field showed for it is the bound itself.
    const std::optional<double> confirmado = dlg.ValorConfirmado(dlg.edtPercentual);
    const Currency digitado = confirmado ? Currency::fromDouble(*confirmado) : dlg.edtPercentual->AsCurrency();
    value = std::clamp(digitado, minimo, std::max(minimo, maximo));
    return true;
}
