/*
 * TEuForm is the base form, and the helpers here turn keys and double clicks into changes of
 * numeric values. Up/Down and keypad +/- become steps: on plain edits through PassoEdit, on
 * data-aware edits through PassoDB, on grid cells through PassoGrade and the map-specific MS_3 and
 * MS_LENTA handlers. Steps are clamped to a range and written with the dataset's Edit followed by
 * GravarRegistro. Grid handlers find the value field from the selected column: pField + (FieldNo -
 * 2). The form runs FormShow once per real show and Idioma on language changes while shown, and
 * closeEvent goes through OnCloseQuery and OnClose.
 */
#include "uEuForm.h"

#include "EuDBGrid.h"
#include "GraficoLinhas.h"
#include "IServicosJanela.h"
#include "uCores.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPontoDlg.h"
#include "uModeloTabela.h"
#include "uValoresGuardados.h"
#include "uZembrax.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <algorithm>

// ---- data-aware edit ------------------------------------------------------------------

void TDBEdit::SetDataField(TClientDataSet *dataSet, const QString &fieldName)
{
    FDataSet = dataSet;
    FDataField = fieldName;
    // The text shows the new field at once.
    Refresh();
}

TField *TDBEdit::Field() const
{
    // Throws when no dataset is bound; otherwise the lookup is left to FieldByName.
    if (!FDataSet) throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(FDataField));
    return FDataSet->FieldByName(FDataField);
}

void TDBEdit::Refresh()
{
    if (!FDataSet || !FDataSet->Active()) return;
    // FindField, not FieldByName: a missing field leaves the text as it was instead of throwing.
    if (const TField *f = FDataSet->FindField(FDataField)) setText(f->Text());
}

// ---- helpers ---------------------------------------------------------------------------

int SentidoDoPasso(int Key, Qt::KeyboardModifiers Shift)
{
    // Returns +1, -1 or 0: the main keyboard's plus gives 0 and is typed.
    switch (Key) {
    case Qt::Key_Up: return 1;
    case Qt::Key_Down: return -1;
    // Only the keypad's plus and minus step; the main keyboard's type.
    case Qt::Key_Plus: return Shift & Qt::KeypadModifier ? 1 : 0;
    case Qt::Key_Minus: return Shift & Qt::KeypadModifier ? -1 : 0;
    default: return 0;
    }
}

bool PassoGrande(int Key, Qt::KeyboardModifiers Shift)
{
    if (!Shift.testFlag(Qt::ShiftModifier)) return false;
    // Shift is required. With it, the arrows and any keypad key are big steps, so Shift plus the
    // main keyboard's "+" is not.
    return Key == Qt::Key_Up || Key == Qt::Key_Down || Shift.testFlag(Qt::KeypadModifier);
}

namespace {
// A "-" typed here would be the text's sign: over a selection from the start, or at the
// start, with no sign after it.
bool SinalNoLugar(const TEuEdit &campo)
{
    const bool selecao = campo.hasSelectedText();
    const int inicio = selecao ? campo.selectionStart() : campo.cursorPosition();
    const QString resto = campo.text().mid(selecao ? inicio + campo.selectedText().size() : inicio);
    // In "12" with the cursor at 0 this is true. In "-12" with the cursor at 0 it is false, since
    // a sign already follows. With the leading "-" of "-12" selected, the rest is "12", so it is
    // true.
    return inicio == 0 && !resto.startsWith(u'-') && !resto.startsWith(u'+');
}

const TTexto txtValorForaDaFaixa = {"O valor informado está fora da faixa de %1 a %2.",
                                    "The value entered is outside the range %1 to %2.",
                                    "La valeur indiquée est hors de la plage de %1 à %2.",
                                    "El valor indicado está fuera del rango de %1 a %2."};
} // namespace

QString RecusaDoValor(const TPoliticaValor &p, const QString &texto)
{
    // The result is empty when the text is accepted; otherwise it is the translated reason.
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Traduzir(txtSemValor);
    // "4.5" where the row keeps whole numbers is no 5 the tuner meant.
    using R = Currency::Rounding;
    Currency inteiro, exato;
    // "4.5" parses as 4 toward a unit of 1 and as 4.5 at the finest unit, so it is refused. "4"
    // gives 4 both ways and goes on to the range check. This applies only with no decimals and no
    // grid.
    if (p.Decimais <= 0 && p.Grade == Currency() && Currency::tryFromString(t, Currency(1), R::TowardZero, inteiro) &&
        Currency::tryFromString(t, Currency::fromRaw(1), R::HalfEven, exato) && inteiro != exato)
        return Traduzir(txtSoInteiros);
    // A number the field's type took that no value holds is beyond the range too.
    Currency v;
    // Both bounds are inclusive.
    if (NormalizarTexto(p, t, v) && v >= p.Minimo && v <= p.Maximo) return QString();
    return Traduzir(txtValorForaDaFaixa).arg(FormatCurr(p.Formato, p.Minimo), FormatCurr(p.Formato, p.Maximo));
}

QString RecusaDaFaixa(const TFaixaDoCampo &faixa, const QString &texto)
{
    // Unlike RecusaDoValor, an empty field is accepted here with no message.
    if (texto.trimmed().isEmpty()) return QString();
    return RecusaDoValor(PoliticaDe(faixa.Minimo, faixa.Maximo, Currency(), Currency(), faixa.Decimais, faixa.Formato),
                         texto);
}

void DefinirFaixa(TEuEdit &campo, std::function<TFaixaDoCampo()> faixa)
{
    // faixa is called at each check, so the range in force at that moment is used.
    campo.RegraDoValor = [faixa = std::move(faixa)](const QString &texto) { return RecusaDaFaixa(faixa(), texto); };
}

int TamanhoDaFaixa(const TFaixaDoCampo &faixa)
{
    // A range shown as "-20" to "50" needs 3 characters.
    return int(std::max(TextoDoValor(faixa.Minimo, faixa.Decimais).size(), TextoDoValor(faixa.Maximo, faixa.Decimais).size()));
}

bool TeclaDoCampoNumero(TEuEdit &campo, int &Key, Qt::KeyboardModifiers Shift, TTeclasDoCampo teclas,
                        const std::function<void(int sentido, bool grande)> &passo)
{
    int sentido = SentidoDoPasso(Key, Shift);
    // Principais lets the main keyboard's + and - step as well.
    if (!sentido && teclas.Principais) sentido = Key == Qt::Key_Plus ? 1 : Key == Qt::Key_Minus ? -1 : 0;
    if (!sentido) return false;
    const bool seta = Key == Qt::Key_Up || Key == Qt::Key_Down;
    const bool grande = PassoGrande(Key, Shift);
    if (campo.Digitado()) {
        // While typed text is pending, + and - go into the text; only the arrows step.
        if (!seta) return false;
        // As a spin box does: the typed text is applied (or refused in words), then stepped.
        Key = 0;
        // A refused text consumes the key without stepping.
        if (!campo.Aplicar()) return true;
    }
    // A minus where a sign fits is typed, not stepped. This needs negatives to be allowed and no
    // Shift big step.
    if (Key == Qt::Key_Minus && teclas.Negativos && !grande && SinalNoLugar(campo)) return false;
    // Arrows pass no character; + and - pass their sign.
    campo.Passo(seta ? QChar() : QChar(sentido > 0 ? u'+' : u'-'), [&] { passo(sentido, grande); });
    // Zeroed so the edit does not handle the key again.
    Key = 0;
    return true;
}

namespace {

Currency Valor(double v) { return Currency::fromDouble(v); }

TEuEdit *EditDoPasso(QObject *Sender)
{
    auto *e = qobject_cast<TEuEdit *>(Sender);
    if (!e) throw Exception(QStringLiteral("Invalid class typecast"));
    return e;
}

TEuDBGrid *GradeDoPasso(QObject *Sender)
{
    auto *g = qobject_cast<TEuDBGrid *>(Sender);
    if (!g) throw Exception(QStringLiteral("Invalid class typecast"));
    return g;
}

// The edit step; min then max clamping, so an inverted range ends at the maximum.
void PassoEdit(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, Currency cShift, Currency sShift,
               Currency maximo, Currency minimo, bool inteiro)
{
    // Non-step keys return before the cast, so any sender passes them through without an
    // exception.
    if (!SentidoDoPasso(Key, Shift)) return;
    TEuEdit *edit = EditDoPasso(Sender);
    // Negatives are allowed in the field only when the minimum is below zero.
    TeclaDoCampoNumero(*edit, Key, Shift, {false, minimo < Currency(0)}, [&](int sentido, bool grande) {
        Currency v = inteiro ? Currency(edit->AsInteger()) : edit->AsCurrency();
        const Currency passo = grande ? cShift : sShift;
        v = sentido > 0 ? v + passo : v - passo;
        if (v < minimo) v = minimo;
        if (v > maximo) v = maximo;
        // Integer fields truncate: 7.9 is written as 7.
        if (inteiro) edit->SetAsInteger(int(v.trunc()));
        else edit->SetAsFloat(v.toDouble());
    });
}

// Grid steps clamp the other way round: max, then min.
Currency Limitar(Currency v, Currency maximo, Currency minimo)
{
    // With an inverted range (maximum 10, minimum 20), 15 becomes 10 and then 20.
    if (v > maximo) v = maximo;
    if (v < minimo) v = minimo;
    return v;
}

// The grid's selected cell shows pDisplay (trimmed when asked): the value field that
// goes with it, and n. Nothing when the cell shows another text.
struct TCampoDaGrade {
    TEuDBGrid *Grade = nullptr;
    TField *Valor = nullptr;
    int N = 0;
};

bool CampoDaGrade(QObject *Sender, const QString &pField, const QString *pDisplay, bool aparar, TCampoDaGrade &c)
{
    c.Grade = GradeDoPasso(Sender);
    const TField *selecionado = c.Grade->SelectedField();
    if (!selecionado || !c.Grade->LinkActive()) return false;
    if (pDisplay) {
        const QString exibido = aparar ? selecionado->DisplayText().trimmed() : selecionado->DisplayText();
        const QString esperado = aparar ? pDisplay->trimmed() : *pDisplay;
        if (exibido != esperado) return false;
    }
    // A selected column with FieldNo 5 gives N = 3, and the value field pField + "3".
    c.N = selecionado->FieldNo() - 2;
    c.Valor = c.Grade->DataSet()->FieldByName(pField + QString::number(c.N));
    return true;
}

void Gravar(TField *campo, const std::function<void()> &escrever)
{
    TClientDataSet *ds = campo->DataSet();
    // Puts the dataset into edit state before escrever runs inside GravarRegistro.
    ds->Edit();
    GravarRegistro(ds, escrever);
}

void GravarValor(TField *campo, Currency v)
{
    Gravar(campo, [&] { campo->SetAsCurrency(v); });
}

void PassoGrade(QObject *Sender, int Key, Qt::KeyboardModifiers Shift, Currency cShift, Currency sShift,
                Currency maximo, Currency minimo, const QString &pField, const QString &pDisplay, bool aparar)
{
    const int sentido = SentidoDoPasso(Key, Shift);
    if (!sentido) return;
    TCampoDaGrade c;
    if (!CampoDaGrade(Sender, pField, &pDisplay, aparar, c)) return;
    const Currency passo = PassoGrande(Key, Shift) ? cShift : sShift;
    Currency v = c.Valor->AsCurrency();
    v = Limitar(sentido > 0 ? v + passo : v - passo, maximo, minimo);
    GravarValor(c.Valor, v);
}

// The bank's main fuel map: by TPS the TPS list, otherwise the MAP list.
TList<Currency> &ListaPrincipal(TZembrax &mapa, bool bancadaA)
{
    // The bank's main fuel map follows the map's configured main axis.
    const bool porTPS = mapa.Configuracoes.MapaPrincipal == tpTPS;
    if (bancadaA) return porTPS ? mapa.Injecao.TPS_ACopia : mapa.Injecao.MapaPrincipal_A;
    return porTPS ? mapa.Injecao.TPS_B : mapa.Injecao.MapaPrincipal_B;
}

Currency PassoDaBancada(const TZembrax &mapa, bool bancadaA, int Key, Qt::KeyboardModifiers Shift)
{
    const Currency passo = bancadaA ? mapa.ResolucaoIncrementoA() : mapa.ResolucaoIncrementoB();
    // Shift doubles the bank's resolution step.
    return PassoGrande(Key, Shift) ? passo + passo : passo;
}

TZembrax &MapaAberto()
{
    TZembrax *mapa = MapaAtual();
    if (!mapa) Abort(); // no map, nothing to step
    return *mapa;
}

void Colorir(QWidget *w, const QColor &cor)
{
    // TEuEdit keeps its own enabled colour; other widgets change their Base palette role.
    if (auto *edit = qobject_cast<TEuEdit *>(w)) {
        edit->SetEnabledColor(cor);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

bool Filtrar(QChar &Key, bool virgula, bool digitos)
{
    const ushort c = Key.unicode();
    // Returns true when the key may pass. Backspace (8) always passes; characters above 255 never
    // do.
    if (c == 8) return true;
    if (c > 255) return false;
    // A typed full stop is the decimal comma too.
    if (virgula && c == '.') Key = u',';
    if (virgula && Key == u',') return true;
    return digitos && c >= '0' && c <= '9';
}

} // namespace

// ---- form ------------------------------------------------------------------------------

TEuForm::TEuForm(QWidget *parent) : QWidget(parent) {}

void TEuForm::mousePressEvent(QMouseEvent *e)
{
    // A click on the form's background leaves the field being edited, as Tab does: the
    // field applies or refuses what was typed in it. A control that takes the click
    // (a button) does as it does.
    if (QWidget *f = focusWidget(); f && f != this && isAncestorOf(f)) setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(e);
}

TEuForm::~TEuForm() = default;

void TEuForm::SetAtivar(bool)
{
    FormActivate();
}

bool TEuForm::CloseQuery()
{
    bool podeFechar = true;
    // The close is allowed unless an OnCloseQuery handler clears podeFechar.
    if (OnCloseQuery) OnCloseQuery(this, podeFechar);
    return podeFechar;
}

bool TEuForm::Close() { return QWidget::close(); }

void TEuForm::closeEvent(QCloseEvent *e)
{
    // Ignored first, so every path but caHide and caFree keeps the window open. That includes a
    // refused query, caNone, caMinimize and an exception caught by ExecutarProtegido.
    e->ignore();
    ExecutarProtegido([&] {
        if (!CloseQuery()) return;
        TCloseAction acao = caHide;
        if (OnClose) OnClose(this, acao);
        switch (acao) {
        case caNone: return;
        case caMinimize: showMinimized(); return;
        // Deletion is scheduled and the close is also accepted.
        case caFree: deleteLater(); [[fallthrough]];
        case caHide: e->accept(); return;
        }
    });
}

void TEuForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The form's own show, not its page's or its tab's coming back: returning to a tab
    // must not reload a page and wipe edits not yet saved.
    if (e->spontaneous() || FMostrado) return;
    // Set before FormShow runs, so a show raised from inside it does not run it twice.
    FMostrado = true;
    ExecutarProtegido([this] { FormShow(); });
}

void TEuForm::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // Hidden itself (not with its page): its next show is a new one.
    if (!e->spontaneous() && isHidden()) FMostrado = false;
}

void TEuForm::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // A form not on screen takes the language when it is shown.
    if (e->type() == QEvent::LanguageChange && FMostrado) ExecutarProtegido([this] { Idioma(); });
}

void TEuForm::FormShow()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TCores::Fundo());
    setPalette(p);
}

void TEuForm::FormActivate()
{
    // The window keeps its menu tree hidden and without nodes: there is none to select.
    if (!FTemAlteracao) CarregarDados();
}

void TEuForm::FormClose(QObject *, TCloseAction &Action)
{
    IServicosJanela *janela = ServicosJanela();
    // While the window reports changes, the action stays as given (caHide from closeEvent);
    // otherwise the form is freed.
    if (janela && janela->ExisteAlteracao()) return;
    Action = caFree;
}

// This handler refuses every close.
void TEuForm::FormCloseQuery(QObject *, bool &CanClose) { CanClose = false; }

void TEuForm::OnEnter(QObject *Sender)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (!w) return;
    Colorir(w, CorEntrada());
    // The focused control's tooltip goes to status panel 1.
    if (IServicosJanela *janela = ServicosJanela()) janela->TextoPainel(1, w->toolTip());
}

void TEuForm::OnExit(QObject *Sender)
{
    if (auto *w = qobject_cast<QWidget *>(Sender)) Colorir(w, CorHabilitadaPadrao());
}

// Returns the index of the first point inside the X-axis range whose x lies past the value under
// pixel X. Failing that it returns the last in-range point, or -1 when there is none or no chart.
// With x = 0, 10, 20 on a 0..20 axis, a pixel value of 12 gives 2 and one of 25 also gives 2.
int TEuForm::GetXValueIndex(TGraficoLinhas *Chart, const TSerieLinha &ASeries, int X) const
{
    if (!Chart) return -1;
    const double valor = Chart->ValorX(X);
    const TModeloGrafico &modelo = Chart->Modelo();
    const double minimo = modelo.Minimo(modelo.EixoX());
    const double maximo = modelo.Maximo(modelo.EixoX());
    int ultimo = -1;
    for (int i = 0; i < ASeries.Count(); ++i) {
        const double x = ASeries.XValue(i);
        if (x < minimo || x > maximo) continue;
        if (x > valor) return i;
        ultimo = i;
    }
    return ultimo;
}

void TEuForm::WMSysCommand(int comando)
{
    switch (comando) {
    case ComandoAcoplar: {
        // Docking throws unless the form's owner is a TPaginaEditor.
        auto *pagina = qobject_cast<TPaginaEditor *>(FDono.data());
        if (!pagina) throw Exception(QStringLiteral("Invalid class typecast"));
        if (IServicosJanela *janela = ServicosJanela()) janela->AcoplarFormulario(pagina, this);
        return;
    }
    case SC_MINIMIZE: showMinimized(); return;
    case SC_MAXIMIZE: showMaximized(); return;
    case SC_RESTORE: showNormal(); return;
    case SC_CLOSE: Close(); return;
    default: return;
    }
}

// ---- edit steps --------------------------------------------------------------------------

namespace {
void PassoReal(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double cShift, double sShift, double maximo,
               double minimo)
{
    // The double limits become Currency values, and the edit is stepped as a decimal.
    PassoEdit(Sender, Key, Shift, Valor(cShift), Valor(sShift), Valor(maximo), Valor(minimo), false);
}
} // namespace

void TEuForm::OnKeyDownBar(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                           double pValorSShift, double pValorMaximo, double pValorMinimo)
{
    PassoReal(Sender, Key, Shift, pValorCShift, pValorSShift, pValorMaximo, pValorMinimo);
}

void TEuForm::OnKeyDownMS(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                          double pValorSShift, double pValorMaximo, double pValorMinimo)
{
    PassoReal(Sender, Key, Shift, pValorCShift, pValorSShift, pValorMaximo, pValorMinimo);
}

void TEuForm::OnKeyDownPONTOIGNICAO(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                                    double pValorSShift, double pValorMaximo, double pValorMinimo)
{
    PassoReal(Sender, Key, Shift, pValorCShift, pValorSShift, pValorMaximo, pValorMinimo);
}

void TEuForm::OnKeyDownTEMPO(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                             double pValorSShift, double pValorMaximo, double pValorMinimo)
{
    PassoReal(Sender, Key, Shift, pValorCShift, pValorSShift, pValorMaximo, pValorMinimo);
}

void TEuForm::OnKeyDownPercentual(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, int pValorCShift,
                                  int pValorSShift, int pValorMaximo, int pValorMinimo)
{
    PassoEdit(Sender, Key, Shift, pValorCShift, pValorSShift, pValorMaximo, pValorMinimo, true);
}

void TEuForm::OnKeyDownRPM(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, int pValorCShift,
                           int pValorSShift, int pValorMaximo, int pValorMinimo)
{
    PassoEdit(Sender, Key, Shift, pValorCShift, pValorSShift, pValorMaximo, pValorMinimo, false);
}

void TEuForm::OnKeyDownTensaoBateria(QObject *, int &, Qt::KeyboardModifiers, double, double, double, double) {}

// ---- data-aware edit steps ----------------------------------------------------------------

namespace {
void PassoDB(QObject *Sender, int Key, Qt::KeyboardModifiers Shift, Currency sShift, Currency cShift)
{
    // Only the arrows step data-aware edits; keypad + and - are ignored.
    if (Key != Qt::Key_Up && Key != Qt::Key_Down) return;
    auto *edit = qobject_cast<TDBEdit *>(Sender);
    if (!edit) throw Exception(QStringLiteral("Invalid class typecast"));
    TField *campo = edit->Field();
    const Currency passo = PassoGrande(Key, Shift) ? cShift : sShift;
    const Currency v = Key == Qt::Key_Up ? campo->AsCurrency() + passo : campo->AsCurrency() - passo;
    GravarValor(campo, v);
    edit->Refresh();
}
} // namespace

void TEuForm::edtDB_MSKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Currency raw units are 0.0001 (see the microsecond conversion below), so the steps are 0.01,
    // or 0.1 with Shift.
    PassoDB(Sender, Key, Shift, Currency::fromRaw(100), Currency::fromRaw(1000));
}

void TEuForm::edtDB_PERCKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Steps of 1, or 10 with Shift.
    PassoDB(Sender, Key, Shift, 1, 10);
}

void TEuForm::edtDB_RPMKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Steps of 100, or 1000 with Shift.
    PassoDB(Sender, Key, Shift, 100, 1000);
}

void TEuForm::edtDB_SEGKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Steps of 0.1, or 1 with Shift.
    PassoDB(Sender, Key, Shift, Currency::fromRaw(1000), 1);
}

// ---- grid steps ------------------------------------------------------------------------------

void TEuForm::OnGridKeyDownIGNICAO(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                                   double pValorSShift, double pValorMaximo, double pValorMinimo,
                                   const QString &pField, const QString &pDisplay)
{
    PassoGrade(Sender, Key, Shift, Valor(pValorCShift), Valor(pValorSShift), Valor(pValorMaximo), Valor(pValorMinimo),
               pField, pDisplay, false);
}

void TEuForm::OnGridKeyDownMS_2(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                                double pValorSShift, double pValorMaximo, double pValorMinimo, const QString &pField,
                                const QString &pDisplay)
{
    PassoGrade(Sender, Key, Shift, Valor(pValorCShift), Valor(pValorSShift), Valor(pValorMaximo), Valor(pValorMinimo),
               pField, pDisplay, true);
}

void TEuForm::OnGridKeyDownPERCENTUAL(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, int pValorCShift,
                                      int pValorSShift, int pValorMaximo, int pValorMinimo, const QString &pField,
                                      const QString &pDisplay)
{
    PassoGrade(Sender, Key, Shift, pValorCShift, pValorSShift, pValorMaximo, pValorMinimo, pField, pDisplay, false);
}

void TEuForm::OnGridKeyDownMS_3(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double, double,
                                double pValorMaximo, double pValorMinimo, const QString &pField,
                                const QString &pDisplay, bool pBancadaA)
{
    const int sentido = SentidoDoPasso(Key, Shift);
    if (!sentido) return;
    TCampoDaGrade c;
    if (!CampoDaGrade(Sender, pField, &pDisplay, false, c)) return;
    TZembrax &mapa = MapaAberto();
    TList<Currency> &lista = ListaPrincipal(mapa, pBancadaA);
    const Currency passo = PassoDaBancada(mapa, pBancadaA, Key, Shift);
    // The step starts from the map list, not the grid field. The passed step sizes are ignored in
    // favour of the bank's resolution.
    const Currency v = Limitar(sentido > 0 ? lista[c.N] + passo : lista[c.N] - passo, Valor(pValorMaximo),
                               Valor(pValorMinimo));
    const int percentual = pBancadaA ? mapa.Injecao.AjusteRapidoMapaPrincipalA : mapa.Injecao.AjusteRapidoMapaPrincipalB;
    const Currency deadTime = pBancadaA ? mapa.Configuracoes.DeadTimeA : mapa.Configuracoes.DeadTimeB;
    // The grid shows the time with the quick adjustment; the map keeps the plain time,
    // written only once the grid took it, so a refused post leaves both as they were.
    GravarValor(c.Valor, AplicarPercentualInjecao(percentual, v, deadTime));
    lista[c.N] = v;
}

void TEuForm::OnGridKeyDownMS_LENTA(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double, double,
                                    double pValorMaximo, double pValorMinimo, const QString &pField,
                                    const QString &pDisplay, bool pBancadaA)
{
    const int sentido = SentidoDoPasso(Key, Shift);
    if (!sentido) return;
    TCampoDaGrade c;
    if (!CampoDaGrade(Sender, pField, &pDisplay, false, c)) return;
    TZembrax &mapa = MapaAberto();
    TList<int> &lista = pBancadaA ? mapa.Injecao.MarchaLentaPorTPSA : mapa.Injecao.MarchaLentaPorTPSB;
    // A stored 1500 becomes raw 15000, that is 1.5 ms.
    const Currency atual = Currency::fromRaw(int64_t(lista[c.N]) * 10); // microseconds to ms
    const Currency passo = PassoDaBancada(mapa, pBancadaA, Key, Shift);
    const Currency v =
        Limitar(sentido > 0 ? atual + passo : atual - passo, Valor(pValorMaximo), Valor(pValorMinimo));
    // Rounded, so a step of 0.022 ms always moves the item by 22.
    lista[c.N] = int((v * Currency(1000)).round());
    GravarValor(c.Valor, v);
}

void TEuForm::OnGridKeyDownMS_Dwell(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double, double,
                                    double pValorMaximo, double pValorMinimo, const QString &pDisplay, double &valor)
{
    const int sentido = SentidoDoPasso(Key, Shift);
    if (!sentido) return;
    TEuDBGrid *grade = GradeDoPasso(Sender);
    const TField *selecionado = grade->SelectedField();
    if (!selecionado || !grade->LinkActive() || selecionado->DisplayText() != pDisplay) return;
    // 0.001 ms, or 0.002 ms with Shift.
    const Currency passo = Currency::fromRaw(PassoGrande(Key, Shift) ? 20 : 10);
    const Currency v = Valor(valor);
    // Only the caller's value changes; nothing is written to the grid here.
    valor = Limitar(sentido > 0 ? v + passo : v - passo, Valor(pValorMaximo), Valor(pValorMinimo)).toDouble();
}

void TEuForm::AlterarValor_Percentual(QObject *Sender, const QString &pField, int pValor, bool eAdicao)
{
    TCampoDaGrade c;
    // There is no display-text check: any selected value column is changed.
    if (!CampoDaGrade(Sender, pField, nullptr, false, c)) return;
    const Currency v = eAdicao ? c.Valor->AsCurrency() + pValor : c.Valor->AsCurrency() - pValor;
    // Clamped to 0..100: 95 + 10 gives 100.
    GravarValor(c.Valor, Limitar(v, 100, 0));
}

// ---- double clicks -----------------------------------------------------------------------------

namespace {
// aposGravar runs only once the grid posted the value.
void DuploCliqueDouble(QObject *Sender, const QString &pField, const QString &pDisplayText, bool aparar,
                       const std::function<bool(double &)> &dialogo,
                       const std::function<void(double, const TCampoDaGrade &)> &aposGravar = {})
{
    TCampoDaGrade c;
    if (!CampoDaGrade(Sender, pField, &pDisplayText, aparar, c)) return;
    double v = c.Valor->AsFloat();
    // The dialog edits v in place; false means cancelled, and nothing is written.
    if (!dialogo(v)) return;
    Gravar(c.Valor, [&] { c.Valor->SetAsFloat(v); });
    if (aposGravar) aposGravar(v, c);
}
} // namespace

void TEuForm::OnDuploCliqueCorrecaoDouble(QObject *Sender, const QString &pField, const QString &pDisplayText)
{
    DuploCliqueDouble(Sender, pField, pDisplayText, false, [](double &v) { return InformarCorrecaoDouble(v); });
}

void TEuForm::OnDuploCliqueCorrecaoInteger(QObject *Sender, const QString &pField, const QString &pDisplayText)
{
    TCampoDaGrade c;
    if (!CampoDaGrade(Sender, pField, &pDisplayText, false, c)) return;
    int v = c.Valor->AsInteger();
    if (!InformarCorrecaoInteger(v)) return;
    Gravar(c.Valor, [&] { c.Valor->SetAsInteger(v); });
}

void TEuForm::OnDuploCliqueInjecaoMS_3(QObject *Sender, const QString &pField, const QString &pDisplayText,
                                       bool pBancadaA)
{
    DuploCliqueDouble(
        Sender, pField, pDisplayText, false, [pBancadaA](double &v) { return InformarTempoInjecao(v, pBancadaA, MaximoTempoInjecao.toDouble()); },
        [pBancadaA](double v, const TCampoDaGrade &c) {
            // The map list takes the value after the grid has posted it.
            ListaPrincipal(MapaAberto(), pBancadaA)[c.N] = Currency::fromDouble(v);
        });
}

void TEuForm::OnDuploCliquePONTOIGNICAO(QObject *Sender, const QString &pField, const QString &pDisplayText)
{
    // The ignition cell's text is compared trimmed.
    DuploCliqueDouble(Sender, pField, pDisplayText, true, [](double &v) { return InformarPonto(v); });
}

void TEuForm::OnDuploCliqueTensaoBateria(QObject *Sender, const QString &pField, const QString &pDisplayText)
{
    DuploCliqueDouble(Sender, pField, pDisplayText, false, [](double &v) { return InformarTempoInjecaoBateria(v); });
}

// ---- typing filters ---------------------------------------------------------------------------

void TEuForm::OnKeyBloqueadaDigitacao(QObject *, QChar &Key)
{
    // Backspace too: the field changes by its steps only.
    Key = QChar();
}

void TEuForm::OnKeyCVirgula(QObject *, QChar &Key)
{
    // Digits, backspace and the comma (or a "." turned into one) pass.
    if (!Filtrar(Key, true, true)) Key = QChar();
}

void TEuForm::OnKeySVirgula(QObject *, QChar &Key)
{
    // Only digits and backspace pass.
    if (!Filtrar(Key, false, true)) Key = QChar();
}
