#include "uFormInjecaoMSDlg.h"

#include "EuDialogs.h"
#include "EuStdCtrlsEdit.h"
#include "Seams.h"
#include "uCores.h"
#include "uTextosValorDlg.h"
#include "uModeloTabela.h"
#include "uValoresGuardados.h"
#include "uZembrax.h"

#include <QLabel>
#include <algorithm>

namespace {
// The header's title, clear of its icon.
QString TituloDoCabecalho(const TTexto &texto) { return QString(21, u' ') + Traduzir(texto); }
} // namespace

TFormInjecaoMSDlg::TFormInjecaoMSDlg()
    : TFormValorDlg(QStringLiteral("FormInjecaoMSDlg"), Traduzir(TextosValorDlg::InjecaoMs), 272, 194)
{
    Header = new TCabecalhoDlg(this);
    Header->setGeometry(0, 0, 272, 33);
    Header->SetCaption(TituloDoCabecalho(TextosValorDlg::TempoDeInjecao));
    QFont fh = Header->font();
    fh.setPixelSize(16);
    Header->setFont(fh);
    imgInjecao = new QLabel(Header);
    imgInjecao->setObjectName(QStringLiteral("imgInjeção"));
    imgInjecao->setGeometry(0, 3, 32, 27);

    lbPonto = Rotulo(new QLabel(this), QStringLiteral("lbPonto"), Traduzir(TextosValorDlg::TempoDeInjecaoTI), 72, 48, false);
    Negrito(lbPonto, 13);
    lbPonto->adjustSize();

    edtMS = new TEuEdit(this);
    edtMS->setObjectName(QStringLiteral("edtMS"));
    edtMS->setGeometry(54, 68, 163, 27);
    edtMS->SetDataType(dtFloat);
    edtMS->SetAlignment(Qt::AlignRight);
    // No length limit: a keystroke cut off would leave another number; Enter checks the
    // range and the decimals.
    edtMS->SetDisplayFormat(QStringLiteral("0.000"));
    edtMS->setText(QStringLiteral("0"));
    ConfirmarComEnter(edtMS);
    DefinirCampoDoValor(edtMS);

    lbAtual = Rotulo(new QLabel(this), QStringLiteral("lbAtual"), Traduzir(TextosValorDlg::Atual), 56, 98, false);
    // The time field above has no range of its own: any current value shows as it is.
    edtMSAtual = SpinEdit(QStringLiteral("edtMSAtual"), QRect(54, 117, 80, 25), 3, 0.25, -99999, 99999);
    edtMSAtual->SemBotoes();
    // It shows the cell's value: typing there would show another.
    edtMSAtual->SomenteLeitura();
    ConfirmarComEnter(edtMSAtual);

    lbMaximo = Rotulo(new QLabel(this), QStringLiteral("lbMaximo"), Traduzir(TextosValorDlg::Maximo), 148, 98, false);
    edtMSMaximo = SpinEdit(QStringLiteral("edtMSMaximo"), QRect(148, 117, 80, 25), 3, 0.001, 0, MaximoPadrao);
    edtMSMaximo->SomenteLeitura();
    SetDecimais(FDecimais);
    ConfirmarComEnter(edtMSMaximo);

    lbResolucao = Rotulo(new QLabel(this), QStringLiteral("lbResolucao"), Traduzir(TextosValorDlg::ResolucaoMapa), 88, 144, false);
    edtResolucaoMapa = SpinEdit(QStringLiteral("edtResolucaoMapa"), QRect(88, 163, 93, 24), 0, 1, 0, 50);
    edtResolucaoMapa->setValue(16);
    edtResolucaoMapa->SomenteLeitura();

    PrepararTeclas();
}

void TFormInjecaoMSDlg::SetFaixa(double minimo, double maximo)
{
    FMinimo = minimo;
    FMaximo = maximo;
    DefinirFaixa(edtMS, minimo, maximo, FDecimais);
    edtMSMaximo->setRange(std::min(0.0, maximo), std::max(0.0, maximo));
    edtMSMaximo->SetValor(maximo);
}

void TFormInjecaoMSDlg::SetDecimais(int decimais)
{
    // The page's decimals everywhere: the field, "Atual", "Máximo" and the messages.
    FDecimais = decimais;
    // A typed time is rounded once, from its text, to the page's decimals as a cell reads.
    const QString formato = FormatoDeDecimais(decimais);
    DefinirRegra(edtMS, PoliticaDe(Currency(), Currency(), Currency(), Currency(), decimais, formato));
    edtMS->SetDisplayFormat(formato);
    edtMSAtual->setDecimals(decimais);
    edtMSMaximo->setDecimals(decimais);
    SetFaixa(FMinimo, FMaximo);
}

void TFormInjecaoMSDlg::SetValores(double valor, bool campo)
{
    FValor = valor;
    if (campo) edtMS->setText(TextoDoValor(valor, FDecimais));
    edtMSAtual->SetValor(valor);
}

void TFormInjecaoMSDlg::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    // The bold field label in the palette's text colour: black would vanish on the background.
    CorDaFonte(lbPonto, TCores::Texto());
    for (QLabel *l : {lbAtual, lbMaximo, lbResolucao}) CorDaFonte(l, TCores::TextoSecundario());
    // The enabled colour too: taking the focus back (after a message) repaints the field with it.
    edtMS->SetEnabledColor(TCores::Fundo());
    edtMS->SetColor(TCores::Fundo());
    CorDaFonte(edtMS, FDwell ? TCores::Ignicao() : FBancadaA ? TCores::Injecao() : TCores::InjecaoBancadaB());
    for (TSpinEditValor *s : {edtMSAtual, edtMSMaximo, edtResolucaoMapa}) s->SetCor(TCores::FundoEdicao(), TCores::TextoSecundario());
    Header->SetGradiente(TCores::Fundo(), TCores::Fundo());
    // Without an open map the field keeps its design value.
    if (!FTensaoBateria) {
        if (const TZembrax *mapa = MapaAtual())
            edtResolucaoMapa->setValue(FBancadaA ? mapa->Configuracoes.ResolucaoMAPA_A : mapa->Configuracoes.ResolucaoMAPA_B);
    }
    edtMS->setFocus(Qt::OtherFocusReason);
}

void TFormInjecaoMSDlg::showEvent(QShowEvent *e)
{
    TFormValorDlg::showEvent(e);
    FormShow();
}

namespace {

// The typed time goes back on OK (a text that is no number raises) and, when it
// converts, also after Cancel: Cancel always cancels.
bool DevolverTempo(TFormInjecaoMSDlg &dlg, double &pValor)
{
    const bool ok = ExecModal(&dlg) == QDialog::Accepted;
    // What the dialog states as its maximum is what it hands back at most.
    const auto digitado = [&dlg] {
        return std::clamp(dlg.ValorConfirmado(dlg.edtMS).value_or(dlg.edtMS->AsFloat()), dlg.FMinimo, dlg.FMaximo);
    };
    if (ok) {
        pValor = digitado();
        return true;
    }
    try {
        pValor = digitado();
    } catch (const EConvertError &) {
    }
    return false;
}

// Without a table row: the range given, stepped by one unit of the last decimal shown.
TPoliticaValor RegraDoDialogo(double minimo, double maximo, int decimais)
{
    decimais = std::clamp(decimais, 0, 4);
    int64_t unidade = 10000;
    for (int i = 0; i < decimais; ++i) unidade /= 10;
    return PoliticaDe(Currency::fromDouble(minimo), Currency::fromDouble(maximo), Currency::fromRaw(unidade),
                      Currency::fromRaw(2 * unidade), decimais, FormatoDeDecimais(decimais));
}

// The row's range, the decimals it shows and its key steps.
void Preparar(TFormInjecaoMSDlg &dlg, const TPoliticaValor &regra)
{
    dlg.SetFaixa(regra.Minimo.toDouble(), regra.Maximo.toDouble());
    dlg.SetDecimais(DecimaisMostrados(regra));
    dlg.PassosDoCampo(dlg.edtMS, regra);
}

} // namespace

bool InformarTempoInjecao(double &pValor, bool pBancadaA, const TPoliticaValor &pRegra)
{
    TFormInjecaoMSDlg dlg;
    Preparar(dlg, pRegra);
    // The cell's value as the cell shows it, rounded once from what the map holds.
    const Currency v = Currency::fromDouble(pValor);
    dlg.SetValores(pRegra.Arredondado ? pRegra.Arredondado(v, dlg.FDecimais).toDouble() : pValor, true);
    dlg.FBancadaA = pBancadaA;
    return DevolverTempo(dlg, pValor);
}

bool InformarTempoInjecao(double &pValor, bool pBancadaA, double pMaximo, double pMinimo, int pDecimais)
{
    return InformarTempoInjecao(pValor, pBancadaA, RegraDoDialogo(pMinimo, pMaximo, pDecimais));
}

namespace {

// The battery mode: no map resolution; the editable field keeps its design text "0".
void ModoBateria(TFormInjecaoMSDlg &dlg, double valor, const TPoliticaValor &regra)
{
    dlg.FTensaoBateria = true;
    dlg.lbResolucao->setVisible(false);
    dlg.edtResolucaoMapa->setVisible(false);
    Preparar(dlg, regra);
    dlg.SetValores(valor, false);
}

} // namespace

bool InformarTempoInjecaoBateria(double &pValor, const TPoliticaValor &pRegra)
{
    TFormInjecaoMSDlg dlg;
    ModoBateria(dlg, pValor, pRegra);
    return DevolverTempo(dlg, pValor);
}

bool InformarDwell(double &pValor, const TPoliticaValor &pRegra)
{
    TFormInjecaoMSDlg dlg;
    ModoBateria(dlg, pValor, pRegra);
    dlg.FDwell = true;
    dlg.setWindowTitle(Traduzir(TextosValorDlg::DwellMs));
    dlg.Header->SetCaption(TituloDoCabecalho(TextosValorDlg::TempoDeDwell));
    dlg.lbPonto->setText(Traduzir(TextosValorDlg::DwellDaBobina));
    dlg.lbPonto->adjustSize();
    return DevolverTempo(dlg, pValor);
}

bool InformarTempoInjecaoBateria(double &pValor, double pMaximo, double pMinimo, int pDecimais)
{
    return InformarTempoInjecaoBateria(pValor, RegraDoDialogo(pMinimo, pMaximo, pDecimais));
}
