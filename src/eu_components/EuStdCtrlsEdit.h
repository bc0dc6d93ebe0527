#pragma once
// TEuEdit: the single-line edit that knows the data type of its text. It filters
// typed characters by that type, rewrites the text into its canonical form and
// validates it when the user leaves it, shows a formatted text while it has no
// focus, takes its background from its state and carries its caption label.

#include "Currency.h"
#include "EuStdCtrlsBase.h"
#include "SysUtils.h"
#include "uLanguage.h"

#include <QLineEdit>
#include <functional>
#include <optional>

// What a numeric field or value dialog tells the user, in the program's four languages.
inline const TTexto txtSemValor = {"Informe um valor.", "Enter a value.", "Indiquez une valeur.", "Indique un valor."};
inline const TTexto txtSoNumeros = {"O campo aceita só números.", "The field accepts numbers only.",
                                    "Le champ n'accepte que des nombres.", "El campo solo acepta números."};
inline const TTexto txtSoInteiros = {"O campo aceita só números inteiros.", "The field accepts whole numbers only.",
                                     "Le champ n'accepte que des nombres entiers.", "El campo solo acepta números enteros."};
inline const TTexto txtInformeUmNumero = {"Informe um número.", "Enter a number.", "Indiquez un nombre.",
                                       "Indique un número."};
inline const TTexto txtSoDatas = {"Informe uma data válida.", "Enter a valid date.", "Indiquez une date valide.",
                                  "Indique una fecha válida."};
inline const TTexto txtSoHoras = {"Informe uma hora válida.", "Enter a valid time.", "Indiquez une heure valide.",
                                  "Indique una hora válida."};
inline const TTexto txtCampoEmBranco = {"O campo não pode ficar em branco", "The field cannot be left blank.",
                                       "Le champ ne peut pas rester vide.", "El campo no puede quedar en blanco."};
inline const TTexto txtCampoNomeEmBranco = {"O campo '%1' não pode ficar em branco", "The field '%1' cannot be left blank.",
                                           "Le champ '%1' ne peut pas rester vide.", "El campo '%1' no puede quedar en blanco."};
inline const TTexto txtCampoSoPassos = {"Este campo muda só com as setas para cima e para baixo.",
                                        "This field changes with the up and down arrow keys only.",
                                        "Ce champ ne change qu'avec les flèches haut et bas.",
                                        "Este campo solo cambia con las flechas arriba y abajo."};
// A key a number field's filter refuses, told in the status bar (once while the bar shows it).
inline const TTexto txtCampoSemSinal = {"O campo não aceita sinal de + ou -.", "The field takes no + or - sign.",
                                        "Le champ n'accepte pas de signe + ou -.", "El campo no acepta signo + o -."};
// %1 the most characters the field takes.
inline const TTextoContado txtCampoTamanhoMaximo = {
    {"O campo aceita no máximo %1 caractere.", "The field accepts at most %1 character.",
     "Le champ accepte au plus %1 caractère.", "El campo acepta como máximo %1 carácter."},
    {"O campo aceita no máximo %1 caracteres.", "The field accepts at most %1 characters.",
     "Le champ accepte au plus %1 caractères.", "El campo acepta como máximo %1 caracteres."}};
// %1 the decimals the field keeps.
inline const TTextoContado txtCasasDecimais = {
    {"O campo aceita até %1 casa decimal.", "The field accepts up to %1 decimal place.",
     "Le champ accepte jusqu'à %1 décimale.", "El campo acepta hasta %1 decimal."},
    {"O campo aceita até %1 casas decimais.", "The field accepts up to %1 decimal places.",
     "Le champ accepte jusqu'à %1 décimales.", "El campo acepta hasta %1 decimales."}};
inline const TTexto txtSoDataEHora = {"Informe uma data e hora válidas.", "Enter a valid date and time.",
                                      "Indiquez une date et une heure valides.", "Indique una fecha y hora válidas."};

// How a number typed in a value field is written: the decimals it keeps, and whether it
// takes more, which Enter rounds by the field's rule.
struct TFormaDoNumero {
    int Decimais = 0;
    bool MaisCasas = false;
};
// Why the text a key or a paste would leave in such a field is refused at once, in words: a
// character that is no digit ("O campo aceita só números."), a sign that does not lead it, a
// decimal point in a whole number ("O campo aceita só números inteiros."), a second point, a
// decimal past those it keeps; empty when it is taken. A leading sign is taken whatever the
// range: a number past the range is refused or limited at Enter, never left as another one.
QString RecusaDaForma(const TFormaDoNumero &forma, const QString &texto);
// A change of a field's text from `antes` to `depois` that puts characters in (a key, a
// paste), not one that only takes some out.
bool InsereCaracteres(const QString &antes, const QString &depois);

enum TEuDataType : int {
    dtCurrency,
    dtDate,
    dtDateTime,
    dtFloat,
    dtInteger,
    dtString,
    dtTime,
    dtShortTime,
    dtTimeZone,
};

class QMenu;

extern template class TEuCaptioned<QLineEdit>;

// Takes what the tuner typed and has not applied in every field under raiz, as leaving
// each field would: a refusal raises (the field taking the focus back), and the fields
// after it are not taken.
void TomarDigitados(const QWidget &raiz);

class TEuEdit : public TEuCaptioned<QLineEdit> {
    Q_OBJECT
public:
    explicit TEuEdit(QWidget *parent = nullptr);
    ~TEuEdit() override;

    // Alignment of the text while the edit has no focus: Qt::AlignLeft, AlignRight or AlignHCenter.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment value);
    TEuDataType DataType() const { return FDataType; }
    // Numeric types right-align the unfocused text, the others left-align it.
    void SetDataType(TEuDataType value);
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString &value);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value);
    void setReadOnly(bool value) { SetReadOnly(value); }
    bool Required() const { return FRequired; }
    void SetRequired(bool value) { FRequired = value; }
    // Zero-pad width for an all-digit text on validation; 0 = off.
    int StrZero() const { return FStrZero; }
    void SetStrZero(int value);
    bool TrimText() const { return FTrimText; }
    void SetTrimText(bool value) { FTrimText = value; }
    bool ValidateOnExit() const { return FValidateOnExit; }
    void SetValidateOnExit(bool value) { FValidateOnExit = value; }
    // Characters a dtString field accepts; empty = all.
    QString ValidChars() const { return FValidChars; }
    void SetValidChars(const QString &value) { FValidChars = value; }
    // Select all the text on entering the field.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    // A field that changes by its steps only: nothing but the program changes its text (no
    // key, Backspace and Delete, cut, paste, undo and redo by key or menu, a drop, the
    // middle button, an input method), its menu offers nothing that changes its text, it
    // never becomes typed, and the first change it refuses after it is entered says in the
    // status bar that it steps with the arrows.
    bool SoPassos() const { return FSoPassos; }
    void SetSoPassos(bool value) { FSoPassos = value; }
    // A field whose refusal in words starts with its caption ("Cilindros: ..."), where
    // the fields of a form are read together and a refusal must say whose it is.
    void SetNomearNaRecusa(bool value) { FNomearNaRecusa = value; }
    // The context menu the field shows (the caller owns it).
    QMenu *MenuDeContexto();
    // Most characters the user may type or paste; 0 = no limit. Text the program
    // sets is never cut.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    void setMaxLength(int value) { SetMaxLength(value); }

    // Typed values. Reading an empty text gives 0 (AsTimeZone raises); reading a text
    // that does not convert raises EConvertError, which names the field and says why in the
    // user's language. Writing sets the text only.
    Currency AsCurrency() const;
    void SetAsCurrency(Currency value);
    TDateTime AsDate() const;
    void SetAsDate(TDateTime value);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    double AsFloat() const;
    void SetAsFloat(double value);
    int AsInteger() const;
    void SetAsInteger(int value);
    QString AsString() const { return text(); }
    void SetAsString(const QString &value) { setText(value); }

    // The program's own writes: the text is no longer the tuner's, and it is what
    // Escape puts back. Every other change of the text (keys, paste, the context menu,
    // a drop, undo) is the tuner's.
    void setText(const QString &texto);
    void clear() { setText(QString()); }
    TDateTime AsTime() const;
    void SetAsTime(TDateTime value);
    TDateTime AsShortTime() const;
    void SetAsShortTime(TDateTime value);
    // Signed minutes.
    int AsTimeZone() const;
    void SetAsTimeZone(int value);

    // The text shown while the edit has no focus; the raw text when it does not convert.
    QString DisplayText() const;
    bool IsNull() const { return text().isEmpty(); }
    bool Validated() const { return FValidated; }
    void SetValidated(bool value) { FValidated = value; }
    // Trims, pads, checks Required, refuses a text the field does not take (Recusa),
    // rewrites the text in its canonical form and runs OnValidate; raises on failure
    // after taking the focus back. A text as the program wrote it needs none of this.
    void Validate();
    // Validate, with a refusal told in words at once; false when refused.
    bool Aplicar();
    // The focus back on this field, which refuses its text: no other field's exit is
    // validated meanwhile, so one refusal never sets off another.
    void VoltarAoCampo();
    // True while a refused field takes the focus back or its refusal is on screen.
    static bool RecusaEmCurso();
    // The text the tuner typed goes: the field shows again what the program last wrote.
    void Descartar();

    // The user changed the text since the program last wrote it (loaded, applied, stepped).
    bool Digitado() const { return FDigitado; }
    // What the user typed is other than the program's text: by value in a number field
    // ("30,0" over "30" is no change); a text the field refuses is one.
    bool DigitadoDifere() const;
    // The text as the program last wrote it.
    QString TextoDoPrograma() const { return FTextoDoPrograma; }
    // Why the field does not take its text, in the user's language; empty when it does.
    // A number field says that a number is needed (a sign alone, an emptied typed text),
    // that it takes numbers or whole numbers only, and what RegraDoValor says of a typed text.
    QString Recusa() const;
    // The rule of the field's value for a text the user typed (its range, its decimals):
    // why it is refused, empty when it is taken. Text the program wrote is not asked.
    std::function<QString(const QString &texto)> RegraDoValor;
    // A step of a number field by keys: escrever writes the stepped value. The text from
    // before a run of steps is kept with the signs the run's "+" and "-" keys type, so that
    // a character typed right after the run takes the steps back and types those signs
    // where they were pressed: no typed digit is ever appended to a step's result.
    void Passo(QChar sinal, const std::function<void()> &escrever);
    // Told the text from before a run of steps that a typed character has just taken back:
    // a page whose steps wrote more than the text (the map) puts that value back there.
    // It runs once the change is in the text, in the field's own protected handler (a paste
    // or a drop is seen inside the line edit's change, where nothing is written).
    std::function<void(const QString &textoAntes)> OnPassosRetomados;
    // Why the field refuses a typed character that its filter drops (a number field: no
    // number, no sign, no decimals), in the user's language; empty where it says nothing.
    QString AvisoDaTecla(QChar c) const;
    // When set, the shape its text keeps as it is typed or pasted (RecusaDaForma): a change
    // that breaks it is not made, and the status bar says why.
    std::function<TFormaDoNumero()> FormaDoNumero;

    // Raised by Validate; the handler rejects the value by raising.
    TNotifyEvent OnValidate;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    bool ReadOnlyState() const override { return isReadOnly(); }
    // Fires OnKeyDown; a Key of 0 afterwards consumes the key.
    virtual void KeyDown(int &Key, Qt::KeyboardModifiers Shift);
    // The type filter (a refused character becomes null, with a beep), then OnKeyPress.
    virtual void KeyPress(QChar &Key);
    bool IsValidChar(QChar Key) const;
    // Canonical form of the text; errors are raised or, in silent mode, swallowed.
    void FormatText(bool raiseErrors);

    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // Runs what a change noted inside the line edit's own work (a refusal to tell, steps
    // taken back) before and after each event the field handles.
    bool event(QEvent *e) override;

private:
    friend class TLimiteDigitacao;
    void TratarTecla(QKeyEvent *e);
    void TeclaPadrao(QKeyEvent *e);
    // Why the field does not take the text t; doTipo tells whether its type refused it.
    QString RecusaDoTexto(const QString &t, bool digitado, bool *doTipo) const;
    // The run of steps taken back and its signs typed, before the user types on.
    void RetomarPassos();
    // A refusal told in the status bar, once while the bar shows it.
    void Avisar(const QString &aviso);
    // What the validator noted, done now in a protected handler: the refusal told, the
    // steps taken back written.
    void Pendentes();
    // Noted by the validator, which runs inside the line edit's change.
    void AnotarPendente(const QString &aviso, const std::optional<QString> &retomado = std::nullopt);
    // A reading of the text, whose conversion error is told in the user's words.
    template <class F>
    auto Ler(F ler) const -> decltype(ler());
    // The field and why its text is no value of its type, in the user's language.
    QString ErroDeLeitura() const;
    // The reason after the field's caption.
    QString Nomeado(const QString &motivo) const;
    // Validate without taking the focus back.
    void ValidarTexto();
    // Validate, with any failure kept quiet: a field the tuner did not change.
    void ValidarEmSilencio();

    Qt::Alignment FAlignment = Qt::AlignLeft;
    TEuDataType FDataType = dtString;
    QString FDisplayFormat;
    bool FRequired = false;
    int FStrZero = 0;
    bool FTrimText = true;
    bool FValidated = false;
    bool FValidateOnExit = true;
    QString FValidChars;
    bool FAutoSelect = true;
    bool FSoPassos = false;
    bool FNomearNaRecusa = false;
    // Noted by the validator: a refusal to tell, the text from before the steps it took back.
    QString FAvisoPendente;
    std::optional<QString> FRetomadoPendente;
    int FMaxLength = 0;
    // Set while the program writes the text.
    bool FEscrevendo = false;
    // Set while a typed character that KeyPress has already filtered goes in.
    bool FTeclaFiltrada = false;
    QString FTextoAnterior;
    bool FDigitado = false;
    // The text is not as the program loaded or applied it: typed, or stepped.
    bool FAlterado = false;
    // What the program last wrote, and whether it was a change then (a step).
    QString FTextoDoPrograma;
    bool FAlteradoDoPrograma = false;
    // Set while a step writes the field.
    bool FNoPasso = false;
    struct TAntesDosPassos {
        QString Texto;
        int Inicio = 0;
        int Fim = 0;
        int Cursor = 0;
        QString Sinais;
    };
    std::optional<TAntesDosPassos> FPassos;
};
