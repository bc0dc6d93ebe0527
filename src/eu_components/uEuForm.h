#pragma once
// TEuForm: the base of every editor page and set-up form. The main window loads
// a form from the current map (CarregarDados), refreshes it (AtualizarDados) and
// has it write its values back (Salvar); it tells the form its menu slot and the
// variant to show before the form is shown. The rest is a library of handlers the
// forms bind to their own controls: value steps by the arrow and keypad keys,
// typing filters, steps and value dialogs on data grids, enter and exit colours,
// and the re-docking of an undocked form.

#include "ClientDataSet.h"
#include "Currency.h"
#include "EuStdCtrlsEdit.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

class TGraficoLinhas;
class TSerieLinha;
class TEuDBGrid;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// A page of the main window's central page list; a docked form's owner. Its tag is
// the slot of the form docked on it.
class TPaginaEditor : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaEditor(QWidget *parent = nullptr) : QWidget(parent) {}
    int Tag = 0;
};

// Data-aware edit: shows one field of a dataset's current record. The dataset must
// outlive it; Refresh shows the field again after the program changed it.
class TDBEdit : public TEuEdit {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget *parent = nullptr) : TEuEdit(parent) {}
    void SetDataField(TClientDataSet *dataSet, const QString &fieldName);
    TClientDataSet *DataSet() const { return FDataSet; }
    QString DataField() const { return FDataField; }
    // Raises the dataset's field-not-found error when the field does not exist.
    TField *Field() const;
    void Refresh();

private:
    TClientDataSet *FDataSet = nullptr;
    QString FDataField;
};

// Colour of an entered control (sky blue).
inline QColor CorEntrada() { return QColor(0xA6, 0xCA, 0xF0); }

// System-menu command that docks an undocked form back into its page.
constexpr int ComandoAcoplar = 255;
// The window's own commands.
constexpr int SC_MINIMIZE = 0xF020;
constexpr int SC_MAXIMIZE = 0xF030;
constexpr int SC_CLOSE = 0xF060;
constexpr int SC_RESTORE = 0xF120;

class TEuForm : public QWidget {
    Q_OBJECT
public:
    explicit TEuForm(QWidget *parent = nullptr);
    ~TEuForm() override;

    // ---- what the main window sets and reads -----------------------------------------
    bool TemAlteracao() const { return FTemAlteracao; }
    void SetTemAlteracao(bool value) { FTemAlteracao = value; }
    int FMenuId = 0;
    bool FMAP = false;
    bool FTPS = false;
    bool FTempAr = false;
    bool FTempMotor = false;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &value) { setWindowTitle(value); }
    // Reading gives True; writing, whatever the value, runs the form's activation.
    bool Ativar() const { return true; }
    void SetAtivar(bool value);

    // The form shows the current map and writes into it. False for a form that refers to
    // no map (the base-map generator): it stays when the map is replaced.
    virtual bool UsaMapa() const { return true; }
    // The form is being let go with the map it shows (the map is replaced or dropped, or
    // its edits are discarded): nothing it does from here on, closing or a field's exit
    // included, writes into that map.
    bool SoltoDoMapa() const { return FSoltoDoMapa; }
    void SoltarDoMapa() { FSoltoDoMapa = true; }

    // The page the form is docked on (set by the main window); stays while undocked.
    QWidget *Dono() const { return FDono; }
    void SetDono(QWidget *pagina) { FDono = pagina; }

    // ---- the three operations of the editors (all empty here) --------------------------
    virtual void AtualizarDados() {}
    virtual void Salvar() {}
    virtual void CarregarDados() {}
    // Applies the language setting to the form's texts. A form on screen runs it again
    // when the program's language changes.
    virtual void Idioma() {}

    // ---- closing --------------------------------------------------------------------
    // True unless OnCloseQuery refuses.
    bool CloseQuery();
    // Asks CloseQuery, then OnClose decides: caHide hides, caFree destroys (later),
    // caMinimize minimises, caNone keeps the form. True when it closed.
    bool Close();
    std::function<void(QObject *Sender, bool &CanClose)> OnCloseQuery;
    std::function<void(QObject *Sender, TCloseAction &Action)> OnClose;

    // ---- form handlers ----------------------------------------------------------------
    // Runs when the form is shown: the palette's background.
    virtual void FormShow();
    // Runs on activation: the menu node of FMenuId (the window keeps none) and CarregarDados.
    virtual void FormActivate();
    // A closed editor is destroyed.
    void FormClose(QObject *Sender, TCloseAction &Action);
    // Refuses the close.
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    // The entered control turns sky blue and its hint goes to status panel 1.
    void OnEnter(QObject *Sender);
    // The left control takes the window colour again.
    void OnExit(QObject *Sender);
    // Index of the first visible point of the series (of that chart) whose X is
    // greater than the bottom axis value at pixel column X, else of the last visible
    // point; -1 when no point is visible.
    int GetXValueIndex(TGraficoLinhas *Chart, const TSerieLinha &ASeries, int X) const;
    // 255 docks the form back into its page; the window's own commands act as usual.
    void WMSysCommand(int comando);

    // ---- edit steps: Up and keypad + add, Down and keypad - subtract; the Shift step
    // while Shift is held; then clamped to the minimum and then to the maximum ----------
    void OnKeyDownBar(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                      double pValorSShift, double pValorMaximo, double pValorMinimo);
    void OnKeyDownMS(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                     double pValorSShift, double pValorMaximo, double pValorMinimo);
    void OnKeyDownPONTOIGNICAO(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                               double pValorSShift, double pValorMaximo, double pValorMinimo);
    void OnKeyDownTEMPO(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                        double pValorSShift, double pValorMaximo, double pValorMinimo);
    // Read and written as a whole number.
    void OnKeyDownPercentual(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, int pValorCShift,
                             int pValorSShift, int pValorMaximo, int pValorMinimo);
    void OnKeyDownRPM(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, int pValorCShift, int pValorSShift,
                      int pValorMaximo, int pValorMinimo);
    // Does nothing.
    void OnKeyDownTensaoBateria(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                                double pValorSShift, double pValorMaximo, double pValorMinimo);

    // ---- data-aware edit steps (Up adds, Down subtracts; no limits) -------------------
    void edtDB_MSKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void edtDB_PERCKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void edtDB_RPMKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void edtDB_SEGKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    // ---- grid steps: on the four step keys, when the selected cell shows pDisplay; the
    // value field is pField followed by (field number of the selected column - 2);
    // clamped to the maximum and then to the minimum -----------------------------------
    void OnGridKeyDownIGNICAO(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                              double pValorSShift, double pValorMaximo, double pValorMinimo, const QString &pField,
                              const QString &pDisplay);
    // Display texts compared without surrounding blanks.
    void OnGridKeyDownMS_2(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                           double pValorSShift, double pValorMaximo, double pValorMinimo, const QString &pField,
                           const QString &pDisplay);
    void OnGridKeyDownPERCENTUAL(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, int pValorCShift,
                                 int pValorSShift, int pValorMaximo, int pValorMinimo, const QString &pField,
                                 const QString &pDisplay);
    // The bank's main fuel map by the bank's resolution (doubled with Shift); the grid
    // shows the time with the bank's quick adjustment.
    void OnGridKeyDownMS_3(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                           double pValorSShift, double pValorMaximo, double pValorMinimo, const QString &pField,
                           const QString &pDisplay, bool pBancadaA);
    // The bank's idle fuel map (microseconds) by the bank's resolution.
    void OnGridKeyDownMS_LENTA(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                               double pValorSShift, double pValorMaximo, double pValorMinimo, const QString &pField,
                               const QString &pDisplay, bool pBancadaA);
    // Only valor, by 0.001 (0.002 with Shift).
    void OnGridKeyDownMS_Dwell(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, double pValorCShift,
                               double pValorSShift, double pValorMaximo, double pValorMinimo, const QString &pDisplay,
                               double &valor);
    // The selected column's value field plus or minus pValor, kept within 0..100.
    void AlterarValor_Percentual(QObject *Sender, const QString &pField, int pValor, bool eAdicao);

    // ---- double clicks: the value dialog for the selected cell's value field ----------
    void OnDuploCliqueCorrecaoDouble(QObject *Sender, const QString &pField, const QString &pDisplayText);
    void OnDuploCliqueCorrecaoInteger(QObject *Sender, const QString &pField, const QString &pDisplayText);
    void OnDuploCliqueInjecaoMS_3(QObject *Sender, const QString &pField, const QString &pDisplayText,
                                  bool pBancadaA);
    void OnDuploCliquePONTOIGNICAO(QObject *Sender, const QString &pField, const QString &pDisplayText);
    void OnDuploCliqueTensaoBateria(QObject *Sender, const QString &pField, const QString &pDisplayText);

    // ---- typing filters: a refused character becomes the null character ----------------
    // Refuses every character, Backspace too.
    void OnKeyBloqueadaDigitacao(QObject *Sender, QChar &Key);
    void OnKeyCVirgula(QObject *Sender, QChar &Key);
    void OnKeySVirgula(QObject *Sender, QChar &Key);

protected:
    // FormShow runs when the form itself is shown, once per showing: not again when
    // its page or the main window's tab comes back.
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QPointer<QWidget> FDono;
    bool FTemAlteracao = false;
    bool FMostrado = false;
    bool FSoltoDoMapa = false;
};

// The step keys: Up, Down and the keypad's plus and minus. +1 adds, -1 subtracts, 0 no step.
int SentidoDoPasso(int Key, Qt::KeyboardModifiers Shift);
// Shift asks for the larger step only on a key that no layout needs Shift to type: the
// arrows and the keypad's keys. On the main keyboard Shift belongs to the character
// ("+" is Shift+"=" on US and ABNT2 layouts), so "+" there is the small step, as the
// menus that name it say.
bool PassoGrande(int Key, Qt::KeyboardModifiers Shift);
struct TPoliticaValor;

// The value rule of a number field that keeps a table row's rules, for a text the user
// typed: why it is refused, in words (no value, a number with decimals where the row keeps
// whole numbers, or outside the range, whose limits the words say); empty when it is taken.
QString RecusaDoValor(const TPoliticaValor &p, const QString &texto);
// The range of a field outside the tables: its limits, the decimals it takes (0: whole
// numbers) and the format that names the limits.
struct TFaixaDoCampo {
    Currency Minimo;
    Currency Maximo;
    int Decimais = 0;
    QString Formato = QStringLiteral("0");
};
// The same rule on such a field, whose form shows its value again when it is emptied: what
// the tuner types into it is refused by RecusaDoValor with the range as it stands when it is
// asked; an empty text is the form's.
void DefinirFaixa(TEuEdit &campo, std::function<TFaixaDoCampo()> faixa);
QString RecusaDaFaixa(const TFaixaDoCampo &faixa, const QString &texto);
// The characters of the longest value of the range in its decimals, sign included: a field
// that limits what is typed takes at least that many.
int TamanhoDaFaixa(const TFaixaDoCampo &faixa);

// What a number field's keys may do.
struct TTeclasDoCampo {
    // The main keyboard's "+" and "-" step too (the quick adjustments).
    bool Principais = false;
    // The field holds negatives: a "-" where a sign belongs types it.
    bool Negativos = false;
};
// The key rule of every number field that steps by keys. Up, Down and the field's "+" and
// "-" keys step a field whose text is untouched since the program wrote it (loaded,
// applied, stepped): passo(sentido, grande) writes the stepped value, and the key is used
// up (Key 0). Once the user has typed in the field (a selection replaced, a character
// typed), "+" and "-" are characters of its text, and an arrow first applies the typed
// text (a refused one is told in words and not stepped), then steps it.
// In a field that holds negatives a "-" where a sign belongs (over a selection from the
// start, or at the start, with no sign after it) types the sign; Shift with the keypad's
// minus is always the larger step. A character typed right after a run of steps takes
// the steps back and types their "+" and "-" where they were pressed (TEuEdit::Passo).
// True when the key stepped or was refused.
bool TeclaDoCampoNumero(TEuEdit &campo, int &Key, Qt::KeyboardModifiers Shift, TTeclasDoCampo teclas,
                        const std::function<void(int sentido, bool grande)> &passo);
