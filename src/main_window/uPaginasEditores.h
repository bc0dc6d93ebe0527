#pragma once
// The editor pages of the main window's central page list: the slot table of the
// docked forms (one form per slot, the slot being its page's tag), docking a form on
// a new page, finding, showing and closing pages, and pulling the open editors'
// edits into the current map. Page 0, the logo page, is never closed.

#include "uLanguage.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class QStackedWidget;
class QWidget;
class TEuEdit;
class TEuForm;

// What the pages need of the main window.
struct TJanelaEditores {
    // The central page list; its first page is the logo page.
    QStackedWidget *Mestre = nullptr;
    // The window's language index.
    std::function<int()> Idioma;
    // The window's Yes/No confirmation; true only on Yes.
    std::function<bool(const QString &texto)> Perguntar;
    // The same question where Escape or the box's close means Cancel: mrYes, mrNo or
    // mrCancel. Empty: Perguntar (Escape is No there).
    std::function<int(const QString &texto)> PerguntarCancelavel;
    // The question whose No lets a page's edits go: mrYes, mrNo or mrCancel. Empty:
    // the program's Yes/No/Cancel box.
    std::function<int(const QString &texto)> PerguntarOuCancelar;
};

inline const TTexto txtDesejaSalvarAlteracoes = {"Deseja salvar alterações?", "Do you want to save the changes?",
                                                 "Voulez-vous enregistrer les modifications\u00A0?", "¿Desea guardar los cambios?"};
// A page's edits, the page named as its refusals name it.
inline const TTexto txtAlteracoesNaPagina = {"Existem alterações na página \"%1\".", "There are changes on the page \"%1\".",
                                             "Il y a des modifications dans la page \"%1\".", "Hay cambios en la página \"%1\"."};
inline const TTexto txtDesejaSalvarAsAlteracoes = {"Deseja salvar as alterações?", "Do you want to save the changes?", "Voulez-vous enregistrer les modifications\u00A0?",
                                                   "¿Desea guardar los cambios?"};

class TPaginasEditores : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxSlot = 100;

    explicit TPaginasEditores(const TJanelaEditores &janela, QObject *parent = nullptr);
    ~TPaginasEditores() override;

    // FForms: the form of a slot, nullptr when the slot is empty.
    TEuForm *Formulario(int slot) const;
    // The slot of a page: its tag; 0 for the logo page and anything else.
    static int TagDaPagina(const QWidget *pagina);
    // The page whose tag is the slot, nullptr when none is open.
    QWidget *PaginaDoSlot(int slot) const;
    int QuantidadePaginas() const;
    QStackedWidget *Mestre() const { return FJanela.Mestre; }
    int Idioma() const { return FJanela.Idioma ? FJanela.Idioma() : 0; }

    // Docks the form on a new page tagged with the slot, fills the page with it, sets
    // its variant flags and FMenuId and shows the page. texto and cor are not used.
    void AbrirFormularioNaPagina(TEuForm *form, int slot, bool pMAP, bool pTPS, const QString &texto, bool pTempAr,
                                 bool pTempMotor, const QColor &cor = QColor());
    // Shows the page of the slot; false when there is none (or only the logo page).
    bool VerificarFormularioAberto(int pIndex);
    // Closes an editor page, asking first to save a changed form; false when the page
    // is the logo page, its slot is empty, the user cancels or the form refuses to close.
    bool FecharPagina(QWidget *Pagina);
    // Closes every closable page of the map, from the last, then lets pending events run
    // (a page that uses no map stays). A Cancel stops it: that page and the ones before it
    // stay. False after a Cancel.
    bool LimparJanelas();
    // The last page closing asked about was cancelled.
    bool Cancelado() const { return FCancelado; }
    // Asks each open changed form of the map whether to save it into the map; re-encodes the map
    // when one was saved. The pages stay open. False when a question was cancelled:
    // nothing more is asked, what was saved stays. A page that refuses its text stops it
    // (SalvarPagina), and whatever asked with it (EAbort).
    bool SalvarJanelas();
    // Writes the form's edits into the map. A form that refuses its text is shown on its
    // page with the field that holds it, the user is told why, and false comes back: the
    // page keeps its text and its edits, and the act that gathered them stops there.
    bool SalvarPagina(TEuForm *form);
    // Drops every open form's edits without asking: every page goes, and no form writes
    // anything into the map as it goes (the edits were saved or declined before).
    void DescartarJanelas();
    // The map is replaced or dropped: every page that shows it goes before it does,
    // writing nothing into it (a page that uses no map stays).
    void SoltarPaginasDoMapa();
    // A page became the shown page.
    void PaginaOnShow(QWidget *pagina);
    // Docks an undocked form back on its page.
    void AcoplarFormulario(QWidget *pagina, QWidget *form);

    // Before an act reads the map: every open map page's typed numbers taken as leaving their
    // fields takes them, a refused text asked about first (LiberarTextoRecusado). False when
    // the act stops there (the text kept, or its refusal told).
    bool TomarDigitadosDasPaginas();
    // The map was written from outside the pages (a chart window's launch control): every
    // open page that holds no edit of its own shows the map again, so none later writes
    // back what it showed before.
    void RecarregarPaginas();
    // A form holding a text one of its fields refuses cannot join the map unasked: a
    // question naming the field and the page decides. Yes (correct it) tells the refusal
    // (false: the act stops at the page), No lets what was typed go (true), Cancel keeps
    // it (false). True with no such text.
    bool LiberarTextoRecusado(TEuForm *form);
    // The form has edits the map does not hold: its own, or a text typed in one of its
    // fields, not yet applied, other than the one the field showed.
    static bool Alterada(const TEuForm &form);

    // The form the slot holds when it is of that class (and reusar), else a new one.
    TEuForm *FormularioDoSlot(int slot, const QString &classe, const QString &legenda, bool reusar);

protected:
    // The page's name in the questions and refusals about it: the form's caption here; the
    // menu names it as its entry (NomeDaEntrada).
    virtual QString NomeDaPagina(int slot, const TEuForm &form) const;

    TJanelaEditores FJanela;

private:
    void fixar(QWidget *pagina, TEuForm *form);
    void mostrarRecusa(TEuForm *form, const QString &detalhe);
    // The question about a changed page, or about the text one of its fields does not
    // take (its Yes corrects it, its No lets it go): mrYes, mrNo or mrCancel.
    int perguntarPagina(int slot, const TEuForm &form);
    int perguntarTextoRecusado(int slot, const TEuForm &form, const TEuEdit &campo);
    int perguntarOuCancelar(const QString &texto);
    void paginaDestruida(int slot, QObject *pagina);
    // Lets the pages go, unasked and writing nothing: every one, or those whose form uses the map.
    void soltarPaginas(bool soAsDoMapa);

    std::array<QPointer<TEuForm>, MaxSlot + 1> FForms;
    // The page shown last: only a page that becomes the shown one counts as shown.
    QPointer<QWidget> FPaginaAtual;
    bool FAcoplando = false;
    bool FCancelado = false;
};
