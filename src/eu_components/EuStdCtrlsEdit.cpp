#include "EuStdCtrlsEdit.h"

#include "EuDateUtils.h"
#include "EuStdCtrlsCaptioned.h"
#include "EuStrUtils.h"
#include "IServicosJanela.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

template class TEuCaptioned<QLineEdit>;

namespace {
// Where a change departs from the previous text: the first changed character and how many
// characters at the end it leaves alone.
void DiferencaDoTexto(const QString &antes, const QString &depois, qsizetype &inicio, qsizetype &fim)
{
    inicio = 0;
    while (inicio < depois.size() && inicio < antes.size() && depois[inicio] == antes[inicio]) ++inicio;
    fim = 0;
    while (fim < depois.size() - inicio && fim < antes.size() - inicio &&
           depois[depois.size() - 1 - fim] == antes[antes.size() - 1 - fim])
        ++fim;
}
} // namespace

// The length limit applies to what the user types or pastes: text that the program
// sets may be longer, and the user may still shorten it. Whatever reaches the text by
// another route than the program's own writes (a paste by key or menu, a drop, the
// middle button, undo) passes the same character filter as what he types.
class TLimiteDigitacao : public QValidator {
public:
    explicit TLimiteDigitacao(TEuEdit *edit) : QValidator(edit), FEdit(edit) {}

    // Runs inside the line edit's change: it writes nothing but the text it answers with. A
    // refusal to tell and steps taken back are noted, for the field to do once the change
    // is over (TEuEdit::Pendentes).
    State validate(QString &input, int &pos) const override
    {
        // The program's write, or the edit asking about the text it holds (as it does when
        // the focus leaves): no change of the tuner's to filter.
        if (FEdit->FEscrevendo || input == FEdit->FTextoAnterior) return Acceptable;
        // A field that steps only: nothing but the program changes its text.
        if (FEdit->FSoPassos) {
            FEdit->AnotarPendente(Traduzir(txtCampoSoPassos));
            return Invalid;
        }
        if (!FEdit->FTeclaFiltrada) {
            QChar recusado;
            if (!CaracteresAceitos(input, recusado)) {
                FEdit->AnotarPendente(FEdit->AvisoDaTecla(recusado));
                return Invalid;
            }
        }
        QString novo = input;
        int novaPos = pos;
        std::optional<QString> retomado;
        if (FEdit->FPassos && !FEdit->FTeclaFiltrada) retomado = RetomarPassos(novo, novaPos);
        if (FEdit->FormaDoNumero && InsereCaracteres(FEdit->FTextoAnterior, novo)) {
            const QString recusa = RecusaDaForma(FEdit->FormaDoNumero(), novo);
            if (!recusa.isEmpty()) {
                FEdit->AnotarPendente(recusa);
                return Invalid;
            }
        }
        if (FEdit->FMaxLength > 0 && novo.size() > FEdit->FMaxLength && novo.size() > FEdit->FTextoAnterior.size()) {
            FEdit->AnotarPendente(Contar(txtCampoTamanhoMaximo, FEdit->FMaxLength));
            return Invalid;
        }
        if (retomado) {
            FEdit->FPassos.reset();
            FEdit->AnotarPendente(QString(), retomado);
        }
        input = novo;
        pos = novaPos;
        return Acceptable;
    }

private:
    void Diferenca(const QString &input, qsizetype &inicio, qsizetype &fim) const
    {
        DiferencaDoTexto(FEdit->FTextoAnterior, input, inicio, fim);
    }

    // A paste or a drop right after a run of steps, by a route that is no key (the context
    // menu, the middle button): as after Ctrl+V, the steps are taken back and what came in
    // goes where the caret or the selection was, after the signs the run's keys typed. The
    // text from before the steps, which the field tells its page once the change is over.
    QString RetomarPassos(QString &input, int &pos) const
    {
        qsizetype inicio = 0, fim = 0;
        Diferenca(input, inicio, fim);
        const QString inserido = input.mid(inicio, input.size() - fim - inicio);
        const TEuEdit::TAntesDosPassos &antes = *FEdit->FPassos;
        QString sinais;
        for (QChar c : antes.Sinais) {
            FEdit->KeyPress(c);
            if (!c.isNull()) sinais += c;
        }
        input = antes.Texto.left(antes.Inicio) + sinais + inserido + antes.Texto.mid(antes.Fim);
        pos = int(antes.Inicio + sinais.size() + inserido.size());
        return antes.Texto;
    }

    // The characters that the change inserts into the previous text; the first refused one.
    bool CaracteresAceitos(const QString &input, QChar &recusado) const
    {
        qsizetype inicio = 0, fim = 0;
        Diferenca(input, inicio, fim);
        for (qsizetype i = inicio; i < input.size() - fim; ++i) {
            QChar c = input[i];
            recusado = c;
            if (!FEdit->IsValidChar(c)) return false;
            if (FEdit->OnKeyPress) FEdit->OnKeyPress(FEdit, c);
            if (c != input[i]) return false;
        }
        return true;
    }

private:
    TEuEdit *FEdit;
};

QString RecusaDaForma(const TFormaDoNumero &forma, const QString &texto)
{
    bool ponto = false;
    int casas = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            if (ponto && ++casas > forma.Decimais && !forma.MaisCasas)
                return Contar(txtCasasDecimais, forma.Decimais);
            continue;
        }
        if ((c == u'+' || c == u'-') && i == 0) continue;
        if (c == u',' || c == u'.') {
            if (forma.Decimais <= 0) return Traduzir(txtSoInteiros);
            if (!ponto) {
                ponto = true;
                continue;
            }
        }
        return Traduzir(txtSoNumeros);
    }
    return QString();
}

bool InsereCaracteres(const QString &antes, const QString &depois)
{
    qsizetype inicio = 0, fim = 0;
    DiferencaDoTexto(antes, depois, inicio, fim);
    return depois.size() - fim > inicio;
}

namespace {

bool EhNumerico(TEuDataType t) { return t == dtCurrency || t == dtFloat || t == dtInteger; }

// Blanks and control characters at both ends go.
QString SemBrancos(const QString &s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

// The typed value of a non-empty text in its own standard form; throws when it does not convert.
QString TextoCanonico(TEuDataType tipo, const QString &t)
{
    switch (tipo) {
    case dtCurrency: return CurrToStr(StrToCurrTyped(t));
    case dtDate: return DateToStr(DigitsToDate(t));
    case dtDateTime: return DateTimeToStr(StrToDateTime(t));
    case dtFloat: return FloatToStr(StrToFloatTyped(t));
    case dtInteger: return QString::number(StrToInt(t));
    case dtTime: return TimeToStr(DigitsToTime(t));
    case dtShortTime: return FormatDateTime(QStringLiteral("t"), DigitsToTime(t));
    case dtTimeZone: return TimeZoneToStr(StrToTimeZone(t));
    case dtString: break;
    }
    return t;
}

} // namespace

TEuEdit::TEuEdit(QWidget *parent) : TEuCaptioned<QLineEdit>(parent, poLeftCenter)
{
    setValidator(new TLimiteDigitacao(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        const bool mesmo = t == FTextoAnterior;
        FTextoAnterior = t;
        if (FEscrevendo) return;
        // A field that steps only never becomes typed: a change that leaves its text as it
        // was (its own text dropped over it) is none.
        if (FSoPassos && mesmo) return;
        // Not the program's write: the tuner's text, by whatever route it came.
        FValidated = false;
        FDigitado = true;
        FAlterado = true;
        FPassos.reset();
    });
}

namespace {
// A refused field is taking the focus back.
bool gVoltandoAoCampo = false;
} // namespace

void TEuEdit::setText(const QString &texto)
{
    {
        const QScopedValueRollback<bool> escrevendo(FEscrevendo, true);
        QLineEdit::setText(texto);
    }
    FTextoAnterior = text();
    FValidated = false;
    FDigitado = false;
    // Loaded or applied, the text is the map's; a step's value is a change, applied
    // when the field is left.
    FAlterado = FNoPasso;
    FTextoDoPrograma = text();
    FAlteradoDoPrograma = FAlterado;
    // Written otherwise than by a step: no run of steps to take back.
    if (!FNoPasso) FPassos.reset();
}

TEuEdit::~TEuEdit() = default;

void TEuEdit::SetAlignment(Qt::Alignment value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    update();
}

void TEuEdit::SetDataType(TEuDataType value)
{
    if (value == FDataType) return;
    FDataType = value;
    FAlignment = EhNumerico(value) ? Qt::AlignRight : Qt::AlignLeft;
    update();
}

void TEuEdit::SetDisplayFormat(const QString &value)
{
    FDisplayFormat = value;
    update();
}

void TEuEdit::SetReadOnly(bool value)
{
    if (value == isReadOnly()) return;
    QLineEdit::setReadOnly(value);
    UpdateColor();
}

void TEuEdit::SetStrZero(int value) { FStrZero = std::clamp(value, 0, 255); }

void TEuEdit::SetMaxLength(int value) { FMaxLength = std::max(value, 0); }

// ---- typed values ---------------------------------------------------------------------

template <class F>
auto TEuEdit::Ler(F ler) const -> decltype(ler())
{
    try {
        return ler();
    } catch (const EConvertError &) {
        // The converter's own words are for programmers: the tuner reads which field and why.
        throw EConvertError(ErroDeLeitura());
    }
}

Currency TEuEdit::AsCurrency() const
{
    // Exact decimal text, rounded half to even at the fourth decimal.
    return IsNull() ? Currency() : Ler([this] { return StrToCurrTyped(text()); });
}

void TEuEdit::SetAsCurrency(Currency value) { setText(CurrToStr(value)); }

TDateTime TEuEdit::AsDate() const { return IsNull() ? 0 : Ler([this] { return DigitsToDate(text()); }); }

void TEuEdit::SetAsDate(TDateTime value) { setText(DateToStr(value)); }

TDateTime TEuEdit::AsDateTime() const { return IsNull() ? 0 : Ler([this] { return StrToDateTime(text()); }); }

// Date, a blank and the time; the time is left out at midnight.
void TEuEdit::SetAsDateTime(TDateTime value) { setText(DateTimeToStr(value)); }

double TEuEdit::AsFloat() const { return IsNull() ? 0 : Ler([this] { return StrToFloatTyped(text()); }); }

void TEuEdit::SetAsFloat(double value) { setText(FloatToStr(value)); }

int TEuEdit::AsInteger() const { return IsNull() ? 0 : Ler([this] { return StrToInt(text()); }); }

void TEuEdit::SetAsInteger(int value) { setText(QString::number(value)); }

TDateTime TEuEdit::AsTime() const { return IsNull() ? 0 : Ler([this] { return DigitsToTime(text()); }); }

void TEuEdit::SetAsTime(TDateTime value) { setText(TimeToStr(value)); }

TDateTime TEuEdit::AsShortTime() const { return TruncSeconds(AsTime()); }

void TEuEdit::SetAsShortTime(TDateTime value) { setText(FormatDateTime(QStringLiteral("t"), value)); }

int TEuEdit::AsTimeZone() const { return Ler([this] { return StrToTimeZone(text()); }); }

void TEuEdit::SetAsTimeZone(int value) { setText(TimeZoneToStr(value)); }

QString TEuEdit::DisplayText() const
{
    const QString t = text();
    // What the tuner typed shows as typed until it is taken (a refusal on screen shows it too).
    if (t.isEmpty() || FDigitado) return t;
    try {
        if (!FDisplayFormat.isEmpty() && FDataType != dtString) {
            switch (FDataType) {
            case dtCurrency: return FormatCurr(FDisplayFormat, AsCurrency());
            case dtFloat: return FormatFloat(FDisplayFormat, AsFloat());
            case dtInteger: return FormatFloat(FDisplayFormat, AsInteger());
            case dtDate: return FormatDateTime(FDisplayFormat, AsDate());
            case dtDateTime: return FormatDateTime(FDisplayFormat, AsDateTime());
            case dtTime:
            case dtShortTime: return FormatDateTime(FDisplayFormat, AsTime());
            case dtTimeZone: return FormatTimeZone(FDisplayFormat, AsTimeZone());
            case dtString: break;
            }
            return t;
        }
        if (FDataType != dtString) return TextoCanonico(FDataType, t);
    } catch (const std::exception &) {
    }
    return t;
}

// ---- canonical form and validation -------------------------------------------------------

void TEuEdit::FormatText(bool raiseErrors)
{
    const QString t = text();
    if (t.isEmpty() || FDataType == dtString) return;
    QString novo;
    try {
        novo = TextoCanonico(FDataType, t);
    } catch (const Exception &) {
        if (raiseErrors) throw;
        return;
    }
    setText(novo);
}

namespace {
// What the user is told when a non-empty text is no value of the type; null: the converter's own.
const TTexto *TextoDoErro(TEuDataType tipo, const QString &texto)
{
    if (EhNumerico(tipo)) {
        // A sign or a separator alone: the number itself is missing.
        if (std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); })) return &txtInformeUmNumero;
        double v = 0;
        // A number with decimals in a field of whole numbers.
        if (tipo == dtInteger && TryStrToFloatTyped(texto, v)) return &txtSoInteiros;
        return &txtSoNumeros;
    }
    switch (tipo) {
    case dtDate: return &txtSoDatas;
    case dtTime:
    case dtShortTime: return &txtSoHoras;
    case dtDateTime: return &txtSoDataEHora;
    default: return nullptr;
    }
}

// Why a number field's text is no number of its type, in words; empty when it is one.
QString RecusaDoTipo(TEuDataType tipo, const QString &texto)
{
    if (!EhNumerico(tipo) || texto.isEmpty()) return QString();
    try {
        TextoCanonico(tipo, texto);
    } catch (const EConvertError &) {
        return Traduzir(*TextoDoErro(tipo, texto));
    }
    return QString();
}
} // namespace

QString TEuEdit::ErroDeLeitura() const
{
    const TTexto *texto = TextoDoErro(FDataType, text());
    return Nomeado(Traduzir(texto ? *texto : txtSoNumeros));
}

QString TEuEdit::Nomeado(const QString &motivo) const
{
    QString rotulo = LabelCaption().trimmed();
    if (rotulo.endsWith(u':')) rotulo.chop(1);
    return rotulo.isEmpty() ? motivo : Traduzir(txtCampoEMotivo).arg(rotulo, motivo);
}

QString TEuEdit::Recusa() const { return RecusaDoTexto(FTrimText ? SemBrancos(text()) : text(), FDigitado, nullptr); }

QString TEuEdit::RecusaDoTexto(const QString &t, bool digitado, bool *doTipo) const
{
    const QString tipo = RecusaDoTipo(FDataType, t);
    if (doTipo) *doTipo = !tipo.isEmpty();
    if (!digitado || !RegraDoValor) return tipo;
    // A whole number past the type's reach is the value rule's to refuse, by its range.
    double v = 0;
    const bool inteiroGrande = FDataType == dtInteger && !t.contains(u',') && !t.contains(u'.') && TryStrToFloatTyped(t, v);
    if (!tipo.isEmpty() && !inteiroGrande) return tipo;
    if (doTipo) *doTipo = false;
    return RegraDoValor(t);
}

void TEuEdit::Validate()
{
    try {
        ValidarTexto();
    } catch (...) {
        VoltarAoCampo();
        throw;
    }
}

void TEuEdit::ValidarTexto()
{
    // Steps taken back by a change not yet over are written before the typed text is read.
    Pendentes();
    if (FValidated) return;
    // Trimming and padding rewrite the text: what the user typed stays typed.
    const bool digitado = FDigitado;
    const bool alterado = FAlterado;
    const QString doPrograma = FTextoDoPrograma;
    const bool alteradoDoPrograma = FAlteradoDoPrograma;
    if (FTrimText) setText(SemBrancos(text()));
    if (FStrZero > 0 && IsNumeric(text())) setText(::StrZero(text(), FStrZero));
    FDigitado = digitado;
    FAlterado = alterado;
    try {
        if (FRequired && text().isEmpty()) {
            if (LabelCaption().isEmpty()) throw Exception(Traduzir(txtCampoEmBranco));
            throw Exception(Traduzir(txtCampoNomeEmBranco).arg(LabelCaption()));
        }
        // The converter's own text is for programmers: the user reads his language.
        bool doTipo = false;
        if (QString recusa = RecusaDoTexto(text(), digitado, &doTipo); !recusa.isEmpty()) {
            if (FNomearNaRecusa) recusa = Nomeado(recusa);
            if (doTipo) throw EConvertError(recusa);
            throw Exception(recusa);
        }
        try {
            FormatText(true);
        } catch (const EConvertError &) {
            if (const TTexto *texto = TextoDoErro(FDataType, text())) throw EConvertError(Traduzir(*texto));
            throw;
        }
        // The canonical form of what was typed is still the tuner's until it is taken.
        FDigitado = digitado;
        FAlterado = alterado;
        if (OnValidate) OnValidate(this);
    } catch (...) {
        FValidated = false;
        FDigitado = digitado;
        FAlterado = alterado;
        FTextoDoPrograma = doPrograma;
        FAlteradoDoPrograma = alteradoDoPrograma;
        throw;
    }
    FValidated = true;
    FDigitado = false;
    FAlterado = false;
    FTextoDoPrograma = text();
    FAlteradoDoPrograma = false;
}

void TomarDigitados(const QWidget &raiz)
{
    for (TEuEdit *campo : raiz.findChildren<TEuEdit *>())
        if (campo->Digitado()) campo->Validate();
}

bool TEuEdit::Aplicar()
{
    bool aplicado = false;
    ExecutarProtegido([&] {
        Validate();
        aplicado = true;
    });
    return aplicado;
}

void TEuEdit::ValidarEmSilencio()
{
    try {
        ValidarTexto();
    } catch (const Exception &) {
    } catch (const std::exception &) {
    }
}

void TEuEdit::VoltarAoCampo()
{
    if (!isVisible() || !isEnabled() || focusPolicy() == Qt::NoFocus) return;
    // The field that was getting the focus loses it again at once: it was never left by
    // the tuner, so its exit is not validated.
    const QScopedValueRollback<bool> voltando(gVoltandoAoCampo, true);
    setFocus(Qt::OtherFocusReason);
    if (FAutoSelect) selectAll();
}

bool TEuEdit::RecusaEmCurso() { return gVoltandoAoCampo || MostrandoErroAcao(); }

bool TEuEdit::DigitadoDifere() const
{
    if (!FDigitado) return false;
    const QString digitado = SemBrancos(text());
    const QString doPrograma = SemBrancos(FTextoDoPrograma);
    // A typed text the field refuses is one, whatever it shows.
    if (!Recusa().isEmpty()) return true;
    if (digitado == doPrograma) return false;
    if (!EhNumerico(FDataType)) return true;
    Currency a, b;
    return !(TryStrToCurr(digitado, a) && TryStrToCurr(doPrograma, b) && a == b);
}

void TEuEdit::Descartar()
{
    if (!FDigitado) return;
    const bool alterado = FAlteradoDoPrograma;
    // The text is no longer the tuner's before it goes back: whoever hears of the change
    // hears of the program's text, never of a typed one.
    FDigitado = false;
    if (text() == FTextoDoPrograma) {
        // Typed as it was: no text changes, but whoever heard of the typing hears it went.
        const QScopedValueRollback<bool> escrevendo(FEscrevendo, true);
        emit textChanged(text());
    } else {
        setText(FTextoDoPrograma);
    }
    FAlterado = alterado;
    FAlteradoDoPrograma = alterado;
}

// ---- keys ----------------------------------------------------------------------------------

bool TEuEdit::IsValidChar(QChar Key) const
{
    const char16_t c = Key.unicode();
    // Control characters (Backspace, Enter, Escape, Ctrl combinations) and Delete.
    if (c < 32 || c == 127) return true;
    if (FDataType == dtString) return FValidChars.isEmpty() || FValidChars.contains(Key);
    if (c > 255) return false;
    const TFormatSettings &fs = FormatSettings();
    const bool digito = c >= u'0' && c <= u'9';
    const bool sinal = c == u'+' || c == u'-';
    // A typed '.' or ',' is the decimal point; in a whole number it is let through so
    // that "4.5" is refused as a whole, never taken as 45.
    const bool ponto = c == u'.' || c == u',';
    switch (FDataType) {
    case dtCurrency:
    case dtFloat: return digito || sinal || ponto;
    case dtDate: return digito || Key == fs.DateSeparator;
    // The blank lets the user type the date and the time in one field.
    case dtDateTime: return digito || Key == fs.DateSeparator || Key == fs.TimeSeparator || c == u' ';
    case dtInteger: return digito || sinal || ponto;
    case dtTime:
    case dtShortTime: return digito || Key == fs.TimeSeparator;
    case dtTimeZone: return digito || sinal || Key == fs.TimeSeparator;
    case dtString: break;
    }
    return true;
}

void TEuEdit::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TEuEdit::KeyPress(QChar &Key)
{
    if (!IsValidChar(Key)) {
        Key = QChar();
        QApplication::beep();
    } else if ((FDataType == dtFloat || FDataType == dtCurrency) && (Key == u'.' || Key == u',')) {
        Key = FormatSettings().DecimalSeparator;
    }
    if (OnKeyPress) OnKeyPress(this, Key);
}

QString TEuEdit::AvisoDaTecla(QChar c) const
{
    if (FSoPassos) return Traduzir(txtCampoSoPassos);
    if (!EhNumerico(FDataType)) return QString();
    if (c == u'+' || c == u'-') return Traduzir(txtCampoSemSinal);
    if (c == u'.' || c == u',') return Traduzir(txtSoInteiros);
    return Traduzir(txtSoNumeros);
}

void TEuEdit::Avisar(const QString &aviso)
{
    // Not at every key while the status bar shows it; again once it no longer does.
    AvisarNoStatus(aviso);
}

void TEuEdit::AnotarPendente(const QString &aviso, const std::optional<QString> &retomado)
{
    if (!aviso.isEmpty()) FAvisoPendente = aviso;
    if (retomado) FRetomadoPendente = retomado;
    // Done at the end of the field's event; a change by no event of the field's (a menu's
    // action, a call) has it done as soon as the event loop runs, or before the field
    // handles anything else.
    QMetaObject::invokeMethod(this, [this] { Pendentes(); }, Qt::QueuedConnection);
}

void TEuEdit::Pendentes()
{
    if (FAvisoPendente.isEmpty() && !FRetomadoPendente) return;
    const QString aviso = std::exchange(FAvisoPendente, QString());
    const std::optional<QString> retomado = std::exchange(FRetomadoPendente, std::nullopt);
    ExecutarProtegido([&] {
        Avisar(aviso);
        if (retomado && OnPassosRetomados) OnPassosRetomados(*retomado);
    });
}

bool TEuEdit::event(QEvent *e)
{
    Pendentes();
    // A field that steps only takes nothing in by the routes that are no key: a drop, the
    // middle button's paste, an input method.
    if (FSoPassos && !isReadOnly()) {
        switch (e->type()) {
        case QEvent::DragMove:
            e->ignore();
            return true;
        // Refused as it comes over the field, which is told then: no drop follows.
        case QEvent::DragEnter:
        case QEvent::Drop:
            e->ignore();
            Avisar(Traduzir(txtCampoSoPassos));
            return true;
        case QEvent::InputMethod: {
            const auto *im = static_cast<QInputMethodEvent *>(e);
            if (!im->commitString().isEmpty() || !im->preeditString().isEmpty()) Avisar(Traduzir(txtCampoSoPassos));
            e->accept();
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(e)->button() != Qt::MiddleButton) break;
            if (QGuiApplication::clipboard()->supportsSelection()) Avisar(Traduzir(txtCampoSoPassos));
            e->accept();
            return true;
        default: break;
        }
    }
    const bool r = TEuCaptioned<QLineEdit>::event(e);
    Pendentes();
    return r;
}

QMenu *TEuEdit::MenuDeContexto()
{
    QMenu *menu = createStandardContextMenu();
    // An action's change is over when it has run (the line edit's own slot comes first):
    // what it noted is done then.
    for (QAction *a : menu->actions())
        connect(a, &QAction::triggered, this, [this] { Pendentes(); });
    if (!FSoPassos) return menu;
    // Copy and select all stay; nothing that would put text in or take it out is offered.
    // The line edit's own actions are known by their texts, in its translation.
    const QStringList mudam = {QLineEdit::tr("&Undo"), QLineEdit::tr("&Redo"), QLineEdit::tr("Cu&t"),
                               QLineEdit::tr("&Paste"), QLineEdit::tr("Delete")};
    for (QAction *a : menu->actions())
        if (mudam.contains(a->text().section(u'\t', 0, 0))) menu->removeAction(a);
    return menu;
}

void TEuEdit::contextMenuEvent(QContextMenuEvent *e)
{
    // As the line edit's own: shown without a loop of its own, gone when closed.
    QMenu *menu = MenuDeContexto();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

void TEuEdit::keyPressEvent(QKeyEvent *e)
{
    ExecutarProtegido([&] { TratarTecla(e); });
}

namespace {
// Keys that only modify others: they end no run of steps.
bool Modificadora(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == 0;
}

// A key that is no character and changes the text of a line edit: the erasing keys and
// the edit commands.
bool TeclaDeEdicao(const QKeyEvent &e)
{
    if (e.key() == Qt::Key_Backspace || e.key() == Qt::Key_Delete) return true;
    for (const QKeySequence::StandardKey k :
         {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Delete,
          QKeySequence::Backspace, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (e.matches(k)) return true;
    return false;
}
} // namespace

void TEuEdit::TratarTecla(QKeyEvent *e)
{
    int key = e->key();
    KeyDown(key, e->modifiers());
    if (key == 0) {
        e->accept();
        return;
    }
    // Escape takes back what the tuner typed on a page; a dialog's Escape cancels the
    // whole dialog, as it always did.
    if (key == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && FDigitado && !isReadOnly() &&
        !qobject_cast<QDialog *>(window())) {
        Descartar();
        if (FAutoSelect) selectAll();
        e->accept();
        return;
    }
    // A key held with Ctrl is a command (select all, undo, paste), whatever letter it
    // carries; what a command inserts is filtered as it goes in.
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool comando = mods & (Qt::ControlModifier | Qt::MetaModifier) && !(mods & Qt::AltModifier);
    const QString typed = comando ? QString() : e->text();
    // A printable key inserts itself, filtered here; a control key (a paste) inserts other text.
    const bool imprimivel = typed.size() == 1 && typed[0].unicode() >= 32 && typed[0].unicode() != 127;
    // A field that steps only: a key that would change its text (a character, Backspace,
    // Delete, cut, paste, undo, redo) changes nothing, and the field says how it changes.
    if (FSoPassos && !isReadOnly() && (imprimivel || TeclaDeEdicao(*e))) {
        Avisar(Traduzir(txtCampoSoPassos));
        e->accept();
        return;
    }
    // A run of steps is taken back before what the user types or pastes goes in.
    if (FPassos && e->matches(QKeySequence::Paste)) RetomarPassos();
    else if (!imprimivel && !Modificadora(e->key())) FPassos.reset();
    const QScopedValueRollback<bool> filtrada(FTeclaFiltrada, imprimivel);
    if (typed.size() == 1) {
        QChar ch = typed[0];
        KeyPress(ch);
        if (ch.isNull()) {
            // No typed key is dropped in silence.
            if (imprimivel) Avisar(AvisoDaTecla(typed[0]));
            e->accept();
            return;
        }
        if (FPassos && imprimivel) RetomarPassos();
        if (ch != typed[0]) {
            QKeyEvent trocada(e->type(), e->key(), e->modifiers(), QString(ch), e->isAutoRepeat(), e->count());
            TeclaPadrao(&trocada);
            e->setAccepted(trocada.isAccepted());
            return;
        }
    }
    TeclaPadrao(e);
}

void TEuEdit::TeclaPadrao(QKeyEvent *e) { QLineEdit::keyPressEvent(e); }

void TEuEdit::Passo(QChar sinal, const std::function<void()> &escrever)
{
    Pendentes();
    TAntesDosPassos antes;
    if (FPassos) {
        antes = *FPassos;
    } else {
        antes.Texto = text();
        antes.Inicio = hasSelectedText() ? selectionStart() : cursorPosition();
        antes.Fim = antes.Inicio + int(selectedText().size());
        antes.Cursor = cursorPosition();
    }
    {
        const QScopedValueRollback<bool> noPasso(FNoPasso, true);
        escrever();
    }
    FDigitado = false;
    if (!sinal.isNull()) antes.Sinais += sinal;
    FPassos = antes;
}

void TEuEdit::RetomarPassos()
{
    const TAntesDosPassos antes = *FPassos;
    FPassos.reset();
    setText(antes.Texto);
    if (OnPassosRetomados) OnPassosRetomados(antes.Texto);
    if (antes.Fim > antes.Inicio) setSelection(antes.Inicio, antes.Fim - antes.Inicio);
    else setCursorPosition(antes.Cursor);
    // Typed as the user typed them, through the same filter.
    const QScopedValueRollback<bool> filtrada(FTeclaFiltrada, true);
    for (QChar c : antes.Sinais) {
        KeyPress(c);
        if (!c.isNull()) insert(QString(c));
    }
}

void TEuEdit::mousePressEvent(QMouseEvent *e)
{
    // The user places the caret: what is typed next goes there.
    FPassos.reset();
    QLineEdit::mousePressEvent(e);
}

// ---- focus -----------------------------------------------------------------------------

namespace {
// Focus that leaves or comes back with the whole window is no move between fields.
bool TrocaDeJanela(const QFocusEvent *e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}
} // namespace

void TEuEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (TrocaDeJanela(e)) {
        update();
        return;
    }
    ExecutarProtegido([this] {
        if (OnEnter) OnEnter(this);
        if (FAutoSelect) selectAll();
        UpdateColor();
        update();
    });
}

void TEuEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    // The field's own context menu or another window takes the focus for a while: the
    // field was not left, and a run of steps stays to be taken back.
    if (TrocaDeJanela(e)) {
        update();
        return;
    }
    FPassos.reset();
    if (RecusaEmCurso()) {
        update();
        return;
    }
    // A failed validation has already taken the focus back; the user is told why. A
    // field left as the program wrote it is never refused: what it cannot take now (its
    // page refusing another field's text) is that other field's to tell. Nor is a field
    // whose page or tab was put away: it cannot take the focus back, and the acts that
    // gather its page ask about its text.
    ExecutarProtegido([this] {
        if (OnExit) OnExit(this);
        if (!FValidateOnExit) FormatText(false);
        else if (FAlterado && isVisible()) Validate();
        else ValidarEmSilencio();
        UpdateColor();
        update();
    });
}

// ---- painting --------------------------------------------------------------------------

void TEuEdit::paintEvent(QPaintEvent *e)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);

    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    QString s = DisplayText();
    if (echoMode() == QLineEdit::Password || echoMode() == QLineEdit::PasswordEchoOnEdit) {
        const QChar mascara(char16_t(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &panel, this)));
        s = QString(s.size(), mascara);
    } else if (echoMode() == QLineEdit::NoEcho) {
        s.clear();
    }
    QColor cor = palette().color(QPalette::Active, QPalette::Text);
    if (!isEnabled()) cor = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    p.setPen(cor);
    p.setFont(font());
    p.setClipRect(r);
    // The ordinary edit keeps two pixels between its frame and the text.
    const QRect texto = r.adjusted(2, 0, -2, 0);
    Qt::Alignment h = FAlignment & Qt::AlignHorizontal_Mask;
    if (h != Qt::AlignRight && h != Qt::AlignHCenter) h = Qt::AlignLeft;
    p.drawText(texto, int(h | Qt::AlignVCenter), s);
}
