#include "uFormInjecaoCorrecaoDLG.h"

#include "EuDialogs.h"
#include "EuStdCtrlsBase.h"
#include "EuStdCtrlsEdit.h"
#include "IServicosJanela.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uEuForm.h"
#include "uTextosValorDlg.h"
#include "uLanguage.h"
#include "uModeloTabela.h"
#include "uValoresGuardados.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cmath>

// ---- header --------------------------------------------------------------------------------

TCabecalhoDlg::TCabecalhoDlg(QWidget *parent) : QWidget(parent), FInicio(TCores::Fundo()), FFim(TCores::Fundo())
{
    setObjectName(QStringLiteral("Header"));
    setCursor(Qt::PointingHandCursor);
}

void TCabecalhoDlg::SetCaption(const QString &value)
{
    FCaption = value;
    update();
}

void TCabecalhoDlg::SetGradiente(const QColor &inicio, const QColor &fim)
{
    FInicio = inicio;
    FFim = fim;
    update();
}

void TCabecalhoDlg::SetCorDoTexto(const QColor &value)
{
    FCorTexto = value;
    update();
}

namespace {
constexpr int kMargemCabecalho = 6;

// The header's pictures: the right edge of the one at its left, the left edge of the
// one at its right (-1 when there is none).
void Imagens(const QWidget *cabecalho, int &fimEsquerda, int &inicioDireita)
{
    fimEsquerda = inicioDireita = -1;
    for (const QLabel *img : cabecalho->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (img->geometry().center().x() < cabecalho->width() / 2) fimEsquerda = std::max(fimEsquerda, img->geometry().right());
        else if (inicioDireita < 0 || img->x() < inicioDireita) inicioDireita = img->x();
    }
}
} // namespace

QString TCabecalhoDlg::TextoMostrado() const
{
    int esquerda, direita;
    Imagens(this, esquerda, direita);
    return esquerda >= 0 && FCaption.startsWith(u' ') ? FCaption.trimmed() : FCaption;
}

QRect TCabecalhoDlg::AreaDoTexto() const
{
    int esquerda, direita;
    Imagens(this, esquerda, direita);
    QRect r = rect().adjusted(kMargemCabecalho, 0, -kMargemCabecalho, 0);
    if (esquerda >= 0 && FCaption.startsWith(u' ')) r.setLeft(esquerda + 1 + kMargemCabecalho);
    if (direita >= 0) r.setRight(direita - 1 - kMargemCabecalho);
    return r;
}

QFont TCabecalhoDlg::FonteDoTexto() const
{
    QFont f = font();
    const QString texto = TextoMostrado();
    const int largura = AreaDoTexto().width();
    while (QFontMetrics(f).horizontalAdvance(texto) > largura) {
        if (f.pixelSize() > 8) f.setPixelSize(f.pixelSize() - 1);
        else if (f.pixelSize() < 0 && f.pointSizeF() > 6) f.setPointSizeF(f.pointSizeF() - 0.5);
        else break;
    }
    return f;
}

void TCabecalhoDlg::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().topRight());
    g.setColorAt(0, FInicio);
    g.setColorAt(1, FFim);
    p.fillRect(rect(), g);
    p.setPen(FCorTexto);
    p.setFont(FonteDoTexto());
    p.drawText(AreaDoTexto(), int(Qt::AlignLeft | Qt::AlignVCenter), TextoMostrado());
}

// ---- spin edit -----------------------------------------------------------------------------

TSpinEditValor::TSpinEditValor(QWidget *parent) : QDoubleSpinBox(parent)
{
    QLocale local = FormatSettings().DecimalSeparator == u',' ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c();
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(local);
    setDecimals(0);
    setRange(0, 100);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &t) { FTextoAnterior = t; });
}

namespace {
QString comSeparadorDoLocal(QString texto, const QLocale &local)
{
    return texto.replace(u'.', local.decimalPoint());
}
} // namespace

void TSpinEditValor::DefinirRegra(const TPoliticaValor &regra) { FRegra = std::make_shared<const TPoliticaValor>(regra); }

std::optional<double> TSpinEditValor::ValorPelaRegra(const QString &texto) const
{
    Currency v;
    if (!FRegra || !NormalizarTexto(*FRegra, texto, v)) return std::nullopt;
    return v.toDouble();
}

QValidator::State TSpinEditValor::validate(QString &input, int &pos) const
{
    input = comSeparadorDoLocal(input, locale());
    if (!isReadOnly() && InsereCaracteres(FTextoAnterior, input)) {
        const QString recusa = RecusaDaForma({decimals(), FRegra != nullptr}, input);
        if (!recusa.isEmpty()) {
            AnotarRecusa(recusa);
            return QValidator::Invalid;
        }
    }
    // A number the rule brings inside the range is a value, whatever its decimals: the
    // field then shows it as the rule made it, never cut to its decimals.
    if (const auto v = ValorPelaRegra(input); v && *v >= minimum() && *v <= maximum()) return QValidator::Acceptable;
    const QValidator::State estado = QDoubleSpinBox::validate(input, pos);
    if (estado != QValidator::Invalid) return estado;
    // A number of the field's shape past its range stays as typed: Enter limits it with a word.
    return QValidator::Intermediate;
}

void TSpinEditValor::AnotarRecusa(const QString &recusa) const
{
    // The check runs inside the line edit's change: told once the change is over.
    FRecusaPendente = recusa;
    auto *campo = const_cast<TSpinEditValor *>(this);
    QMetaObject::invokeMethod(campo, [campo] { campo->Avisar(); }, Qt::QueuedConnection);
}

void TSpinEditValor::Avisar() { AvisarNoStatus(std::exchange(FRecusaPendente, QString())); }

bool TSpinEditValor::event(QEvent *e)
{
    const bool r = QDoubleSpinBox::event(e);
    if (!FRecusaPendente.isEmpty()) ExecutarProtegido([this] { Avisar(); });
    return r;
}

bool TSpinEditValor::NumeroDigitado(double &valor, int &casas) const
{
    return LerNumeroDigitado(text(), valor, casas);
}

double TSpinEditValor::valueFromText(const QString &text) const
{
    if (const auto v = ValorPelaRegra(text)) return *v;
    return QDoubleSpinBox::valueFromText(comSeparadorDoLocal(text, locale()));
}

QString TSpinEditValor::textFromValue(double value) const { return TextoDoValor(value, decimals()); }

void TSpinEditValor::focusOutEvent(QFocusEvent *e)
{
    QString texto = lineEdit()->text();
    int pos = 0;
    const bool valor = validate(texto, pos) == QValidator::Acceptable;
    const QString digitado = lineEdit()->text();
    QDoubleSpinBox::focusOutEvent(e);
    if (!valor && lineEdit()->text() != digitado) lineEdit()->setText(digitado);
}

void TSpinEditValor::SetValor(double valor)
{
    // Rounded as its text reads, as a cell rounds it: the spin edit's own rounding works
    // on the binary double (5.7505 would show 5,750 beside a cell's 5,751).
    setValue(ArredondarComoTexto(Currency::fromDouble(valor), decimals()).toDouble());
}

void TSpinEditValor::Configurar(int decimals, double increment, double minimum, double maximum)
{
    setDecimals(decimals);
    setSingleStep(increment);
    setRange(minimum, maximum);
}

void TSpinEditValor::SemBotoes()
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setFrame(false);
}

void TSpinEditValor::SomenteLeitura()
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
}

void TSpinEditValor::SetCor(const QColor &fundo, const QColor &texto)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, fundo);
    pal.setColor(QPalette::Text, texto);
    setPalette(pal);
}

// ---- dialog base --------------------------------------------------------------------------

TFormValorDlg::TFormValorDlg(const QString &nome, const QString &caption, int largura, int altura) : QDialog(nullptr)
{
    setObjectName(nome);
    setWindowTitle(caption);
    setFixedSize(largura, altura);
}

void TFormValorDlg::ConfirmarComEnter(QWidget *campo) { FConfirmam.append(campo); }

namespace {
struct TTeclaGuardada {
    int Tecla;
    Qt::KeyboardModifiers Modificadores;
    QString Texto;
};

// The grid's key, and the window it was typed in, until a value dialog takes it.
struct TTeclaPendente {
    TTeclaGuardada Tecla;
    QPointer<QWindow> Origem;
};
std::optional<TTeclaPendente> &TeclaPendente()
{
    static std::optional<TTeclaPendente> tecla;
    return tecla;
}

// The keys typed after the grid's key, until the dialog it opened has the keyboard. The
// window system sends them to the grid's window, which had it, and Qt drops every key that
// reaches a window a modal one blocks before any filter sees it. So, once the dialog shows,
// the grid's window is made the dialog's transient (a modal window never blocks its own),
// and each key that reaches it goes on to the dialog's focused field, in the order typed;
// the grid's window takes no click meanwhile, as when blocked. Qt keeps the transient parent
// to itself (the window manager never sees it), but to Qt a window with one is no primary
// window: were it still the dialog's when the dialog hides, no primary window would be left
// visible and Qt would end the program. So it is given back as soon as the dialog has the
// keyboard, and at the latest before the dialog hides, ends or goes (TFormValorDlg).
class TTeclasAdiante : public QObject {
public:
    TTeclasAdiante(QWindow *origem, QDialog *dialogo) : FOrigem(origem), FDialogo(dialogo)
    {
        QWindow *janela = dialogo->windowHandle();
        if (!FOrigem || !janela || QGuiApplication::focusWindow() == janela || FOrigem == janela ||
            FOrigem->isAncestorOf(janela, QWindow::IncludeTransients))
            return;
        FTransiente = FOrigem->transientParent();
        FOrigem->setTransientParent(janela);
        FAtivo = true;
        qApp->installEventFilter(this);
        // Once the dialog has the keyboard, the window system sends the keys there itself.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
            if (FDialogo && w == FDialogo->windowHandle()) Terminar();
        });
    }
    ~TTeclasAdiante() override { Terminar(); }

    bool De(const QDialog *dialogo) const { return FDialogo == dialogo; }

    void Terminar()
    {
        if (!FAtivo) return;
        FAtivo = false;
        qApp->removeEventFilter(this);
        // Blocked by the dialog again, as any window under a modal one.
        if (FOrigem) FOrigem->setTransientParent(FTransiente);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (!FAtivo || !DaOrigem(obj)) return false;
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            // The key is the dialog's: no shortcut of the grid's window takes it.
            e->accept();
            return true;
        case QEvent::KeyPress:
            Digitar(*static_cast<QKeyEvent *>(e));
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

private:
    bool DaOrigem(QObject *obj) const
    {
        if (!FOrigem) return false;
        if (obj == FOrigem) return true;
        return obj->isWidgetType() && static_cast<QWidget *>(obj)->window()->windowHandle() == FOrigem;
    }

    void Digitar(const QKeyEvent &k)
    {
        if (!FDialogo || !FDialogo->isVisible()) return;
        QWidget *alvo = FDialogo->focusWidget() ? FDialogo->focusWidget() : FDialogo.data();
        QKeyEvent tecla(QEvent::KeyPress, k.key(), k.modifiers(), k.text(), k.isAutoRepeat(), ushort(k.count()));
        QCoreApplication::sendEvent(alvo, &tecla);
    }

    QPointer<QWindow> FOrigem;
    QPointer<QWindow> FTransiente;
    QPointer<QDialog> FDialogo;
    bool FAtivo = false;
};

std::unique_ptr<TTeclasAdiante> &TeclasAdiante()
{
    static std::unique_ptr<TTeclasAdiante> teclas;
    return teclas;
}
} // namespace

TTeclaDaGrade::TTeclaDaGrade(const QKeyEvent &tecla)
{
    TeclaPendente() = TTeclaPendente{{tecla.key(), tecla.modifiers(), tecla.text()}, QGuiApplication::focusWindow()};
}

TTeclaDaGrade::~TTeclaDaGrade()
{
    TeclaPendente().reset();
    TeclasAdiante().reset();
}

TFormValorDlg::~TFormValorDlg() { DevolverTeclado(); }

void TFormValorDlg::DevolverTeclado()
{
    if (const auto &adiante = TeclasAdiante(); adiante && adiante->De(this)) adiante->Terminar();
}

void TFormValorDlg::setVisible(bool visible)
{
    if (!visible) DevolverTeclado();
    QDialog::setVisible(visible);
    if (visible) DigitarTeclaDaGrade();
}

void TFormValorDlg::DigitarTeclaDaGrade()
{
    std::optional<TTeclaPendente> &pendente = TeclaPendente();
    if (!pendente || !FCampoDoValor) return;
    const TTeclaPendente t = *pendente;
    pendente.reset();
    // Typed over the whole value, through the field's own keys and filter; the focus there
    // too, so that every key after it follows it.
    FCampoDoValor->setFocus(Qt::OtherFocusReason);
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(FCampoDoValor)) spin->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(FCampoDoValor)) edit->selectAll();
    QKeyEvent tecla(QEvent::KeyPress, t.Tecla.Tecla, t.Tecla.Modificadores, t.Tecla.Texto);
    QCoreApplication::sendEvent(FCampoDoValor, &tecla);
    if (isVisible()) TeclasAdiante() = std::make_unique<TTeclasAdiante>(t.Origem, this);
}

void TFormValorDlg::PassosDoCampo(TEuEdit *campo, const TPoliticaValor &passos)
{
    campo->OnKeyDown = [this, campo, passos](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        TeclaDoCampoNumero(*campo, Key, Shift, {false, passos.Minimo < Currency()}, [&](int sentido, bool grande) {
            const Currency v = PassoDeTecla(passos, campo->AsCurrency(), sentido, grande);
            campo->setText(TextoDoValor(v, FFaixas.value(campo).Decimais));
        });
    };
}

void TFormValorDlg::PrepararTeclas()
{
    for (QWidget *w : findChildren<QWidget *>()) w->installEventFilter(this);
    for (TEuEdit *e : findChildren<TEuEdit *>()) e->FormaDoNumero = [this, e] { return FormaDoCampo(e); };
}

bool TFormValorDlg::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Escape) {
            reject();
            return true;
        }
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && FConfirmam.contains(obj)) {
            // The field Enter was pressed in, then the value field (done).
            if (obj == FCampoDoValor || ValorConverte(obj)) accept();
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

void TFormValorDlg::done(int resultado)
{
    if (resultado == QDialog::Accepted && FCampoDoValor && !ValorConverte(FCampoDoValor)) {
        if (auto *edit = qobject_cast<TEuEdit *>(FCampoDoValor)) {
            edit->VoltarAoCampo();
        } else {
            FCampoDoValor->setFocus(Qt::OtherFocusReason);
            if (auto *spin = qobject_cast<QAbstractSpinBox *>(FCampoDoValor)) spin->selectAll();
        }
        return;
    }
    DevolverTeclado();
    QDialog::done(resultado);
}

void TFormValorDlg::DefinirFaixa(QWidget *campo, double minimo, double maximo, int decimais)
{
    FFaixas.insert(campo, TFaixa{minimo, maximo, decimais});
}

void TFormValorDlg::DefinirRegra(QWidget *campo, const TPoliticaValor &regra)
{
    FRegras.insert(campo, std::make_shared<const TPoliticaValor>(regra));
    if (auto *spin = qobject_cast<TSpinEditValor *>(campo)) spin->DefinirRegra(regra);
}

std::optional<double> TFormValorDlg::ValorConfirmado(QWidget *campo) const
{
    const auto it = FConfirmados.constFind(campo);
    return it == FConfirmados.constEnd() ? std::nullopt : std::optional<double>(*it);
}

bool LerNumeroDigitado(const QString &texto, double &valor, int &casas)
{
    const QString t = texto.trimmed();
    // A typed value carries no exponent: the decimals counted are the ones typed.
    if (t.contains(u'e', Qt::CaseInsensitive) || !TryStrToFloatTyped(t, valor)) return false;
    const qsizetype separador = std::max(t.indexOf(u'.'), t.indexOf(u','));
    casas = separador < 0 ? 0 : int(t.size() - separador - 1);
    return true;
}

namespace {

// What the value dialogs tell the user, in the program's four languages.
const TTexto txtForaDaFaixa = {
    "O valor informado está fora da faixa de %1 a %2 e foi limitado a %3.\r"
    "Confirme com Enter ou informe outro valor.",
    "The value entered is outside the range %1 to %2 and was limited to %3.\r"
    "Confirm with Enter or enter another value.",
    "La valeur indiquée est hors de la plage de %1 à %2 et a été limitée à %3.\r"
    "Confirmez avec Entrée ou indiquez une autre valeur.",
    "El valor indicado está fuera del rango de %1 a %2 y fue limitado a %3.\r"
    "Confirme con Enter o indique otro valor."};

// Why a field's text is refused; empty when it holds a number the field keeps. A sign or
// a separator alone lacks the number itself, as every number field says.
QString RecusaDoTexto(const QString &texto, double &valor, int &casas)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Traduzir(txtSemValor);
    if (std::all_of(t.begin(), t.end(), [](QChar c) { return QStringLiteral("+-,.").contains(c); }))
        return Traduzir(txtInformeUmNumero);
    if (!LerNumeroDigitado(texto, valor, casas)) return Traduzir(txtSoNumeros);
    return QString();
}

} // namespace

bool TFormValorDlg::ValorConverte(QObject *campo)
{
    try {
        double valor = 0;
        int casas = 0;
        TFaixa faixa{};
        auto *spin = qobject_cast<TSpinEditValor *>(campo);
        auto *edit = qobject_cast<TEuEdit *>(campo);
        if (!spin && !edit) return true;
        const QString texto = spin ? spin->text() : edit->text();
        const QString recusa = RecusaDoTexto(texto, valor, casas);
        if (!recusa.isEmpty()) throw Exception(recusa);
        const auto regra = FRegras.constFind(campo);
        bool arredondar = regra != FRegras.constEnd() && *regra;
        if (spin) {
            faixa = TFaixa{spin->minimum(), spin->maximum(), spin->decimals()};
        } else if (FFaixas.contains(campo)) {
            faixa = FFaixas.value(campo);
        } else {
            // No range of its own: the edit's type alone decides.
            if (edit->DataType() == dtInteger && casas > 0) throw Exception(Traduzir(txtSoInteiros));
            validarEdit(edit);
            return true;
        }
        // A bound is taken as it is, whatever its decimals: typed in full, or as the text
        // the field shows for it.
        const auto mostradoComo = [&faixa](double v, double limite) {
            // Far beyond any bound a number needs no comparison (nor fits a Currency).
            return std::abs(v) < 1e12 && std::abs(limite) < 1e12 &&
                   Currency::fromDouble(v) == ArredondarComoTexto(Currency::fromDouble(limite), faixa.Decimais);
        };
        for (const double limite : {faixa.Minimo, faixa.Maximo}) {
            if (valor == limite || mostradoComo(valor, limite)) {
                valor = limite;
                casas = 0;
                arredondar = false;
            }
        }
        if (casas > faixa.Decimais && !arredondar)
            throw Exception(faixa.Decimais == 0 ? Traduzir(txtSoInteiros) : Contar(txtCasasDecimais, faixa.Decimais));
        const double limitado = std::clamp(valor, faixa.Minimo, faixa.Maximo);
        if (limitado != valor) {
            // The bound goes into the field, where the user sees it before confirming it.
            if (spin) spin->setValue(limitado);
            else edit->setText(TextoDoValor(limitado, faixa.Decimais));
            ShowWarning(Traduzir(txtForaDaFaixa)
                            .arg(TextoDoValor(faixa.Minimo, faixa.Decimais), TextoDoValor(faixa.Maximo, faixa.Decimais),
                                 TextoDoValor(limitado, faixa.Decimais)));
            return false;
        }
        // Rounded once from the exact text by the field's rule (a bound it passes by less
        // than its step is the bound); the field shows the value confirmed.
        Currency pelaRegra;
        if (arredondar && NormalizarTexto(**regra, texto, pelaRegra)) {
            valor = std::clamp(pelaRegra.toDouble(), faixa.Minimo, faixa.Maximo);
            if (spin) spin->setValue(valor);
            else edit->setText(TextoDoValor(valor, faixa.Decimais));
        }
        if (spin) spin->interpretText();
        else validarEdit(edit);
        FConfirmados.insert(campo, valor);
    } catch (const Exception &e) {
        MostrarErroAcao(e.message());
        return false;
    }
    return true;
}

TFormaDoNumero TFormValorDlg::FormaDoCampo(const TEuEdit *edit) const
{
    // The decimals of its range; without one, of its type. A field with a rule rounds more.
    QObject *campo = const_cast<TEuEdit *>(edit);
    const auto faixa = FFaixas.constFind(campo);
    const int decimais = faixa != FFaixas.constEnd() ? faixa->Decimais : edit->DataType() == dtInteger ? 0 : 4;
    return {decimais, FRegras.contains(campo)};
}

void TFormValorDlg::validarEdit(TEuEdit *edit)
{
    // The text is a number by now; a conversion the edit still refuses (a whole number
    // past its type) gets the program's words, not the converter's.
    try {
        edit->Validate();
    } catch (const EConvertError &) {
        throw Exception(Traduzir(txtSoNumeros));
    }
}

void TFormValorDlg::showEvent(QShowEvent *e)
{
    CentralizarNaTela(this);
    QDialog::showEvent(e);
}

QLabel *TFormValorDlg::Rotulo(QLabel *rotulo, const QString &nome, const QString &texto, int x, int y, bool negrito,
                              const QColor &cor)
{
    rotulo->setObjectName(nome);
    rotulo->setText(texto);
    if (negrito) Negrito(rotulo);
    if (cor.isValid()) CorDaFonte(rotulo, cor);
    rotulo->adjustSize();
    rotulo->move(x, y);
    return rotulo;
}

TSpinEditValor *TFormValorDlg::SpinEdit(const QString &nome, const QRect &geometria, int decimals, double increment,
                                        double minimum, double maximum)
{
    auto *s = new TSpinEditValor(this);
    s->setObjectName(nome);
    s->setGeometry(geometria);
    s->Configurar(decimals, increment, minimum, maximum);
    return s;
}

void TFormValorDlg::Negrito(QWidget *w, int pixels)
{
    QFont f = w->font();
    f.setBold(true);
    if (pixels > 0) f.setPixelSize(pixels);
    w->setFont(f);
}

// ---- correction dialog ------------------------------------------------------------------

namespace {

const QColor clNavy(0, 0, 128);
const QColor clRed(255, 0, 0);

} // namespace

TformInjecaoCorrecaoDLG::TformInjecaoCorrecaoDLG()
    : TFormValorDlg(QStringLiteral("formInjecaoCorrecaoDLG"), Traduzir(TextosValorDlg::CorrecaoPerc), 260, 156)
{
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);

    Header = new TCabecalhoDlg(this);
    Header->setGeometry(0, 0, 260, 32);
    Header->SetCaption(Traduzir(TextosValorDlg::InformeCorrecao));
    QFont fh(QStringLiteral("Tahoma"));
    fh.setPixelSize(13);
    fh.setBold(true);
    Header->setFont(fh);
    Header->SetGradiente(TCores::DeNumero(0xFFBF00), TCores::DeNumero(0xFFBF00));
    imgIgnicao = new QLabel(Header);
    imgIgnicao->setObjectName(QStringLiteral("imgIgnicao"));
    imgIgnicao->setGeometry(260 - 32, 0, 32, 32);

    lbPonto = Rotulo(new QLabel(this), QStringLiteral("lbPonto"), Traduzir(TextosValorDlg::CorrecaoPerc), 72, 48, true);

    edtCorrecao = SpinEdit(QStringLiteral("edtCorrecao"), QRect(72, 67, 134, 21), 0, 1, -100, 100);
    Negrito(edtCorrecao);
    ConfirmarComEnter(edtCorrecao);
    DefinirCampoDoValor(edtCorrecao);

    EuLabel1 = new TEuLabel(this);
    Rotulo(EuLabel1, QStringLiteral("EuLabel1"), Traduzir(TextosValorDlg::Atual), 56, 98, true, clNavy);
    // The same range as the field above, so any current value shows as it is.
    edtCorrecaoAtual = SpinEdit(QStringLiteral("edtCorrecaoAtual"), QRect(54, 117, 80, 21), 0, 1, -100, 100);
    edtCorrecaoAtual->SomenteLeitura();
    edtCorrecaoAtual->SetCor(CorDesabilitadaPadrao(), clNavy);
    Negrito(edtCorrecaoAtual);

    EuLabel2 = new TEuLabel(this);
    Rotulo(EuLabel2, QStringLiteral("EuLabel2"), Traduzir(TextosValorDlg::Maximo), 148, 98, true, clRed);
    edtCorrecaoMaxima = SpinEdit(QStringLiteral("edtCorrecaoMáxima"), QRect(148, 117, 80, 21), 0, 1, 0, 100);
    edtCorrecaoMaxima->setValue(100);
    edtCorrecaoMaxima->SomenteLeitura();
    edtCorrecaoMaxima->SetCor(edtCorrecaoMaxima->palette().color(QPalette::Base), clRed);
    Negrito(edtCorrecaoMaxima);

    PrepararTeclas();
}

bool InformarCorrecaoDouble(double &pValor)
{
    TformInjecaoCorrecaoDLG dlg;
    dlg.edtCorrecao->Configurar(2, 0.25, -100, 100);
    dlg.edtCorrecaoAtual->setDecimals(2);
    dlg.edtCorrecaoMaxima->setDecimals(2);
    dlg.FValorDouble = pValor;
    dlg.edtCorrecao->setValue(pValor);
    dlg.edtCorrecaoAtual->setValue(pValor);
    const bool ok = ExecModal(&dlg) == QDialog::Accepted;
    pValor = dlg.edtCorrecao->value();
    return ok;
}

bool InformarCorrecaoInteger(int &pValor)
{
    TformInjecaoCorrecaoDLG dlg;
    dlg.FValor = pValor;
    dlg.edtCorrecao->setValue(pValor);
    dlg.edtCorrecaoAtual->setValue(pValor);
    const bool ok = ExecModal(&dlg) == QDialog::Accepted;
    pValor = int(std::trunc(dlg.edtCorrecao->value()));
    return ok;
}
