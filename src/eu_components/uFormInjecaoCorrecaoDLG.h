#pragma once
// The correction dialog (percent), and what the three value dialogs share: their
// coloured header, the spin edits and the keys (Enter in a value field confirms,
// Escape anywhere cancels).

#include <QDialog>
#include <QDoubleSpinBox>
#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

class QKeyEvent;
class QLabel;
class TEuEdit;
class TEuLabel;
struct TFormaDoNumero;
struct TPoliticaValor;

// Coloured header across the top of a dialog: a gradient, a caption and a picture.
class TCabecalhoDlg : public QWidget {
    Q_OBJECT
public:
    explicit TCabecalhoDlg(QWidget *parent);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    QColor GradientStart() const { return FInicio; }
    QColor GradientEnd() const { return FFim; }
    void SetGradiente(const QColor &inicio, const QColor &fim);
    QColor CorDoTexto() const { return FCorTexto; }
    void SetCorDoTexto(const QColor &value);

    // What the header draws: the caption's leading blanks only leave room for the
    // picture at the left, so the text starts right of that picture; a text still too
    // wide for its room takes a smaller font.
    QString TextoMostrado() const;
    QRect AreaDoTexto() const;
    QFont FonteDoTexto() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString FCaption;
    QColor FInicio;
    QColor FFim;
    QColor FCorTexto = Qt::white;
};

// The platform's numeric spin edit: its numbers in the program's decimal format.
class TSpinEditValor : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TSpinEditValor(QWidget *parent);

    void Configurar(int decimals, double increment, double minimum, double maximum);
    // Without arrow buttons and border.
    void SemBotoes();
    // Read-only and out of the tab order.
    void SomenteLeitura();
    void SetCor(const QColor &fundo, const QColor &texto);
    // The value as the program shows it with the field's decimals (half away from zero).
    void SetValor(double valor);

    // The typed number as it stands, also when it lies outside the range or has more
    // decimals than the field keeps (a field with a rule); false when the text is no number.
    bool NumeroDigitado(double &valor, int &casas) const;
    // The rule a typed number follows: its text is rounded once by it, whatever its
    // decimals, and the field then shows the value it became. Without one, a number with
    // more decimals than the field shows stays as typed.
    void DefinirRegra(const TPoliticaValor &regra);

protected:
    // A typed '.' is the decimal point as the locale's own separator is. A key or a paste
    // keeps the shape of a number of the field's decimals (RecusaDaForma; more decimals
    // where a rule rounds them), or is refused at once with the words in the status bar.
    // Every keystroke of such a number is taken, in range or not: Enter then limits it with
    // a word, so a key the range would reject never leaves another number behind.
    QValidator::State validate(QString &input, int &pos) const override;
    // What the check of a change noted is told once the field's event is over.
    bool event(QEvent *e) override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;
    // A text that is no value in range stays as typed when the field is left: the dialog's
    // confirmation limits it with a word or refuses it, never the field in silence.
    void focusOutEvent(QFocusEvent *e) override;

private:
    // The typed text rounded by the field's rule, when it has one and the text is a number.
    std::optional<double> ValorPelaRegra(const QString &texto) const;
    void AnotarRecusa(const QString &recusa) const;
    void Avisar();
    std::shared_ptr<const TPoliticaValor> FRegra;
    // The text before the change being checked, and a refusal to tell.
    QString FTextoAnterior;
    mutable QString FRecusaPendente;
};

// Base of the value dialogs: keys previewed by the form.
class TFormValorDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFormValorDlg(const QString &nome, const QString &caption, int largura, int altura);
    ~TFormValorDlg() override;

    // The range and decimals a typed edit (not a spin edit, which has its own) holds.
    void DefinirFaixa(QWidget *campo, double minimo, double maximo, int decimais);
    // The rule a field's typed number follows (a spin edit's or an edit's): Enter rounds
    // its text once by it, the field shows the result, and that is the value confirmed.
    // Without one, more decimals than the field keeps are refused.
    void DefinirRegra(QWidget *campo, const TPoliticaValor &regra);
    // The number Enter confirmed in a field with a range: a bound confirmed as the text
    // the field shows for it is the bound itself. nullopt before a confirmation.
    std::optional<double> ValorConfirmado(QWidget *campo) const;
    // Up, Down and the keypad's "+" and "-" step the edit's value by the steps of `passos`,
    // within its range, while the text is the one the program wrote (the key rule of every
    // number field); the stepped value shows with the decimals of the edit's range.
    void PassosDoCampo(TEuEdit *campo, const TPoliticaValor &passos);

protected:
    // Enter in this field confirms the dialog, unless its text is no value or has more
    // decimals than the field keeps: that is refused with a message and the dialog stays
    // open. A number outside the field's range becomes the nearest bound, the user is
    // told so and the dialog stays open to confirm it. Whichever field confirms, the value
    // field's text (DefinirCampoDoValor) meets its rule the same way first.
    void ConfirmarComEnter(QWidget *campo);
    // A confirmation (Enter in any field that confirms, or a button) that the value field's
    // text does not pass keeps the dialog open on that field.
    void done(int resultado) override;
    // Installs the key preview on every field; called once the controls exist.
    void PrepararTeclas();
    // The field the value is typed in: a key typed on a grid goes there (TTeclaDaGrade).
    void DefinirCampoDoValor(QWidget *campo) { FCampoDoValor = campo; }
    bool eventFilter(QObject *obj, QEvent *e) override;
    // Once shown, when the dialog has given its field the focus (and that field has
    // selected its text for it), the key typed on the grid goes in, and the keys typed
    // after it follow until the dialog has the keyboard; before it hides, the grid's window
    // is given back as it was.
    void setVisible(bool visible) override;
    // Places a label with its text at (x, y); an invalid colour keeps the default.
    static QLabel *Rotulo(QLabel *rotulo, const QString &nome, const QString &texto, int x, int y, bool negrito,
                          const QColor &cor = QColor());
    static void Negrito(QWidget *w, int pixels = 0);
    // A spin edit of this dialog with its name, bounds and number settings.
    TSpinEditValor *SpinEdit(const QString &nome, const QRect &geometria, int decimals, double increment,
                             double minimum, double maximum);
    void showEvent(QShowEvent *e) override;

private:
    struct TFaixa {
        double Minimo;
        double Maximo;
        int Decimais;
    };
    bool ValorConverte(QObject *campo);
    static void validarEdit(TEuEdit *edit);
    // How a number is typed in a value edit of this dialog, at the key.
    TFormaDoNumero FormaDoCampo(const TEuEdit *edit) const;
    void DigitarTeclaDaGrade();
    // The grid's window as it was before the keys typed on it came here (TTeclaDaGrade).
    void DevolverTeclado();
    QWidget *FCampoDoValor = nullptr;
    QList<QWidget *> FConfirmam;
    QHash<QObject *, TFaixa> FFaixas;
    QHash<QObject *, std::shared_ptr<const TPoliticaValor>> FRegras;
    QHash<QObject *, double> FConfirmados;
};

// The key typed on a table's grid that opens its value dialog. While it lives, the next
// value dialog shown takes it as the first keystroke of its value field, over the whole
// value, as a spreadsheet cell starts editing with the key pressed: the keys typed after
// it, those typed while the dialog is being built too, then follow it there in the order
// typed, and the number typed is the number written. What is done to deliver them ends
// with the dialog: an Enter or Escape among them closes the dialog alone.
class TTeclaDaGrade {
public:
    explicit TTeclaDaGrade(const QKeyEvent &tecla);
    ~TTeclaDaGrade();
    TTeclaDaGrade(const TTeclaDaGrade &) = delete;
    TTeclaDaGrade &operator=(const TTeclaDaGrade &) = delete;
};

class TformInjecaoCorrecaoDLG : public TFormValorDlg {
    Q_OBJECT
public:
    TformInjecaoCorrecaoDLG();

    TCabecalhoDlg *Header;
    QLabel *imgIgnicao;
    QLabel *lbPonto;
    TSpinEditValor *edtCorrecao;
    TEuLabel *EuLabel1;
    TSpinEditValor *edtCorrecaoAtual;
    TEuLabel *EuLabel2;
    TSpinEditValor *edtCorrecaoMaxima;

    int FValor = 0;
    double FValorDouble = 0;
};

// A correction with two decimals, in steps of 0.25. True on OK; pValor receives the
// typed value either way.
bool InformarCorrecaoDouble(double &pValor);
// A whole correction (-100..100). True on OK; pValor receives the typed value, truncated.
bool InformarCorrecaoInteger(int &pValor);

// A typed number: optional sign, digits, '.' or ',' and decimals; false when the text is
// none. casas receives the count of decimals typed.
bool LerNumeroDigitado(const QString &texto, double &valor, int &casas);
