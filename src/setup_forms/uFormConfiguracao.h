#pragma once
// The frame of every set-up and auxiliary-function form: a coloured header and
// the form's controls, built from its definition (uCamposFormulario.h), over the
// map it is given. Showing runs the texts (Idioma), the palette pass and the load
// (CarregarDados) in the definition's order; a change writes the form back by its
// save model; the arrow and keypad keys step numeric fields within their bounds.
// A form with rules of its own derives from it and uses the hooks below.

#include "uCamposFormulario.h"
#include "uEuForm.h"
#include "uFormInjecaoCorrecaoDLG.h"

#include <QHash>

class QScrollArea;
class TEuComboBox;
class TEuComboEdit;
class TEuCheckBox;
class TZembrax;

class TFormConfiguracao : public TEuForm {
    Q_OBJECT
public:
    TFormConfiguracao(TZembrax &mapa, TDefinicaoForm definicao, QWidget *parent = nullptr);
    ~TFormConfiguracao() override;

    TZembrax &Mapa() const { return FMapa; }
    const TDefinicaoForm &Definicao() const { return FDefinicao; }

    // True only inside CarregarDados; Salvar does nothing while it is set.
    bool FCarregandoDados = false;
    // Language of the form's texts: 0 Portuguese, 1 English, 2 French, 3 Spanish.
    int iIdioma = 0;

    // The header: the form's title; a click shows or hides the main window's left menu.
    TCabecalhoDlg *Header;

    // ---- controls by name (nullptr when the form has none of that name and kind) ----
    TEuComboEdit *Edit(const QString &nome) const;
    TEuComboBox *Combo(const QString &nome) const;
    TEuCheckBox *Check(const QString &nome) const;
    QWidget *Controle(const QString &nome) const;
    // The unit label at a field's right.
    QLabel *Unidade(const QString &nome) const { return FUnidades.value(nome); }
    QLabel *Rotulo(const QString &nome) const { return FRotulos.value(nome); }
    // Shows or hides a field's control with its unit label.
    void MostrarCampo(const QString &nome, bool visivel);
    // The scrolled page the controls stand on.
    QWidget *Conteudo() const { return FConteudo; }
    // Places a widget of the form's own (a chart, a grid) on the page and widens the
    // scrolled extent to hold it.
    void AdicionarAoConteudo(QWidget *w, const QRect &area);

    // ---- the frame's operations ---------------------------------------------------------
    void FormShow() override;
    // Header caption, captions, units and the translated item lists.
    void Idioma() override;
    // Form and header in the background colour, then every control in its colours.
    void PassePaleta();
    // Fills every control from the map; the loading flag is cleared also on an error.
    void CarregarDados() override;
    // Takes every number the tuner is typing as leaving its field does (a refusal raises,
    // and nothing is written), then writes every control into the map (unless loading),
    // then by the save model. The main window's save of the page comes here.
    void Salvar() override;
    void HeaderClick();

    // A step key on a numeric edit (Key is set to 0 when it stepped).
    void OnKeyDownCampo(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    // Leaving an edit: what the tuner typed is taken into the map (the field's rule has
    // refused a number outside the range before, in the field's own words where it has
    // them); a field the tuner did not type into writes nothing, nor is it limited.
    void ValidarCampo(QObject *Sender);
    // The change event of a control: its form's save model.
    void AoAlterar(const TCampoForm &campo);

    // A field's bounds as they stand now (the engine's maximum rpm, another edit).
    Currency MinimoDe(const TCampoForm &campo) const;
    Currency MaximoDe(const TCampoForm &campo) const;
    // The range of what the tuner types into a number field: its bounds as they stand now,
    // its decimals (none for a whole number or a format that shows none) and the format
    // that names its limits.
    TFaixaDoCampo FaixaDoCampo(const TCampoForm &campo) const;
    // What a field's edit shows once the map holds a shown value: stored by the field's
    // conversion and brought to the nearest code of its image field.
    Currency Guardado(const TCampoForm &campo, Currency exibido) const;
    // The edit's shown value; false when its text is empty or does not convert.
    static bool ValorExibido(const TEuComboEdit *edit, Currency &valor);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

    // ---- hooks ----
    // After the texts are applied (lists that depend on the map).
    virtual void AposIdioma() {}
    // After the palette pass (what the pass does not know, such as a chart).
    virtual void AposPaleta() {}
    // After every control is filled, still loading.
    virtual void AposCarregar() {}
    // Before the fields are written (fields without a binding).
    virtual void AntesDeGravar() {}
    // A control changed (by the user or the program), before the save.
    virtual void AoMudar(const TCampoForm &) {}
    // Leaving an edit: true when the form handled it.
    virtual bool Validar(const TCampoForm &, TEuComboEdit *) { return false; }
    // False for a field the form leaves as the map holds it now.
    virtual bool DeveGravar(const TCampoForm &) { return true; }

    // Salvar without taking what the tuner is typing: a number being typed stays in its
    // field, out of the map, until it is taken (changes of other controls, a page closing
    // after its question was answered).
    void GravarNoMapa();

    // Replaces a combo's list with these entries of the field's items.
    void DefinirItens(TEuComboBox *combo, const TCampoForm &campo, const QList<int> &itens);

    // Shows a field's value from the map.
    void ExibirCampo(const TCampoForm &campo);
    // Writes a field back: an empty or out-of-range edit and an unselected combo
    // (without a code of its own) leave the map as it is.
    void GravarCampo(const TCampoForm &campo);
    // Puts a shown value into an edit; ValorDoEdit reads it back (false when the edit is
    // empty or its text does not convert). A form whose text shows fewer decimals than
    // the value keeps overrides both.
    virtual void ExibirValor(const TCampoForm &campo, TEuComboEdit *edit, Currency valor);
    virtual bool ValorDoEdit(const TCampoForm &campo, const TEuComboEdit *edit, Currency &valor) const;

private:
    Currency ValorDoLimite(const TLimite &l) const;
    // An edit of a number the tuner may change (typing, or Backspace in a stepped field).
    bool NumeroEditavel(const TCampoForm &campo) const;
    // An edit holding a number the tuner typed that is not taken yet (the one being taken aside).
    bool DigitadoPendente(const TCampoForm &campo) const;
    // A form that writes at every change holds changes only while a typed number waits.
    void MarcarPendentes();
    QString EstadoDoControle(const QString &nome) const;
    // True when the control's value went into the map.
    bool GravarControle(const TCampoForm &campo);
    void construir();
    QWidget *criarControle(const TCampoForm &campo, int coluna, int linha);
    void ligar(const TCampoForm &campo, QWidget *w);
    void exibirNaOrdem();
    void fundo();

    TZembrax &FMapa;
    TDefinicaoForm FDefinicao;
    QScrollArea *FRolagem = nullptr;
    QWidget *FConteudo = nullptr;
    QHash<QString, QWidget *> FControles;
    QHash<QString, QLabel *> FUnidades;
    QHash<QString, QLabel *> FRotulos;
    // What each control showed when the form last read its field from the map or
    // wrote it there.
    QHash<QString, QString> FSincronizado;
    // Combos showing a stand-in item for a code none of their items has, with that code:
    // the stand-in writes it back, so the map keeps what the form only shows differently.
    QHash<QString, int> FCodigoMantido;
    bool FCriado = false;
    // The edit whose typed text is being taken (its validation runs).
    const TEuComboEdit *FTomando = nullptr;
};

// The form's place on the page grid, in pixels.
QPoint PosicaoNaGrade(int coluna, int linha);

// Shows the form as a modal dialog (through the modal seam) titled with its window
// caption, frees it, and tells whether it ended with OK. The set-up dialogs have no
// control that ends them with OK: they close by the window's close command.
bool ExecutarComoDialogo(TFormConfiguracao *form);

// Registers a form class with the main window's form registry: the form is made
// over the current map (none while no map is open).
void RegistrarFormularioDoMapa(const QString &classe, std::function<TEuForm *(TZembrax &)> fabrica);
