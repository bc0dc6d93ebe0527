#pragma once
// The set-up forms as data. A form is a list of field descriptions over one frame
// (TFormConfiguracao, uFormConfiguracao.h); this header holds the descriptions and
// the widget-free rules every field follows: where its value lives in the map, its
// bounds (constant, the engine's maximum rpm, or another field of the form), the
// unit conversion between the stored and the shown value, the arrow-key step and
// its Shift step with the snapping after it, the typing filter, the display format,
// the combo items with their stored codes and what an unselected combo writes.
//
// Declaring a form
// ----------------
//     TDefinicaoForm d;
//     d.Classe = "TformEletroventilador";
//     d.Titulo = TituloMembro(8);                   // or the whole title, in each language
//     d.CorGrupo = &TCores::AjustesAdicionais;
//     d.Ordem / d.Modelo                             // see TOrdemExibicao, TModeloSalvar
//     d.Campos = {
//         CampoCheck("chkAtivado", NO_MAPA(AjustesAdicionais.ShiftAlert.Ativado), txtAtivadoPergunta),
//         CampoInteiro("edtAcionarAcima", NO_MAPA(AjustesAdicionais.Eletroventilador.AcionarAcima),
//                      {"Ligar acima de", "Turn on above", ...}, 0, 150, 1, 5).Unidade_("°C"),
//         CampoInteiro("edtRPM", NO_MAPA(...), rotulo, 1000, 0, 100, 1000)
//             .Ate(LimiteRotacaoMaxima())             // bound read at every key press
//             .Centenas(),                            // the record holds hundreds of rpm
//         CampoCombo("cbxSinal", NO_MAPA(...), rotulo, {{"Normal", 0}, {"Invertido", 1}}),
//     };
// Each row gets the next grid place (Em(coluna, linha) moves it). A form with rules
// of its own (enabling controls, a cyclic field, a name) derives from the frame and
// overrides its hooks; the rest is data. Register it with RegistrarFormulario
// (uRegistroFormularios.h) from RegistrarFormulariosConfiguracao.

#include "Currency.h"
#include "uLanguage.h"
#include "uZembrax.h"

#include <QColor>
#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

// ---- values in the map --------------------------------------------------------------

// A field of the map read and written as a fixed-point number.
struct TVinculo {
    std::function<Currency(const TZembrax &)> Ler;
    std::function<void(TZembrax &, Currency)> Gravar;
    // The field's path below the map ("Configuracoes.RotacaoMaxima"), as the image
    // layout names it.
    const char *Caminho = "";
    explicit operator bool() const { return bool(Ler) && bool(Gravar); }
};

template <class T>
Currency ParaValor(const T &v)
{
    if constexpr (std::is_same_v<T, Currency>) return v;
    else if constexpr (std::is_same_v<T, bool>) return v ? 1 : 0;
    else if constexpr (std::is_enum_v<T>) return Currency(int(v));
    else if constexpr (std::is_floating_point_v<T>) return Currency::fromDouble(v);
    else return Currency::fromInt(int64_t(v));
}

// The value as the field's type: whole-number fields take the whole part and
// saturate at their type's limits instead of wrapping.
template <class T>
T DoValor(Currency v)
{
    if constexpr (std::is_same_v<T, Currency>) return v;
    else if constexpr (std::is_same_v<T, bool>) return v != Currency();
    else if constexpr (std::is_enum_v<T>) return T(int(v.trunc()));
    else if constexpr (std::is_floating_point_v<T>) return T(v.toDouble());
    else {
        const int64_t n = v.trunc();
        if (n < int64_t(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        if (n > int64_t(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        return T(n);
    }
}

// campo: a function giving the field's reference inside a map.
template <class F>
TVinculo Vincular(F campo, const char *caminho = "")
{
    using T = std::remove_cvref_t<decltype(campo(std::declval<TZembrax &>()))>;
    return {[campo](const TZembrax &m) { return ParaValor<T>(campo(const_cast<TZembrax &>(m))); },
            [campo](TZembrax &m, Currency v) { campo(m) = DoValor<T>(v); }, caminho};
}

// NO_MAPA(Configuracoes.RotacaoMaxima): the field of that path below the map.
#define NO_MAPA(caminho) Vincular([](TZembrax &m_) -> auto & { return m_.caminho; }, #caminho)

// ---- bounds, conversion, steps --------------------------------------------------------

struct TLimite {
    enum TOrigem { Constante, RotacaoMaxima, Campo };
    TOrigem Origem = Constante;
    Currency Valor;
    const char *NomeCampo = nullptr; // Campo: the edit of the same form
};
inline TLimite Limite(Currency v) { return {TLimite::Constante, v, nullptr}; }
// The engine's maximum rpm, truncated to a whole number, read when it is needed.
inline TLimite LimiteRotacaoMaxima() { return {TLimite::RotacaoMaxima, Currency(), nullptr}; }
// The value another edit of the form shows.
inline TLimite LimiteDoCampo(const char *nome) { return {TLimite::Campo, Currency(), nome}; }
// The engine's maximum rpm as the bound reads it.
Currency RotacaoMaximaInteira(const TZembrax &mapa);

// Shown value = stored value x Multiplicador / Divisor. A field with a conversion
// stores a whole number: the shown value converted back, remainder discarded.
struct TEscala {
    int64_t Multiplicador = 1;
    int64_t Divisor = 1;
    bool Identidade() const { return Multiplicador == Divisor; }
    Currency Exibir(Currency armazenado) const;
    Currency Armazenar(Currency exibido) const;
};

// What follows a step or a clamp.
enum class TAjustePasso {
    Nenhum,
    Centena,     // up to the next multiple of 100 (a value on a hundred stays)
    QuartoGrau,  // to a multiple of 0.25 degree
};

struct TPassoCampo {
    Currency Passo;
    Currency PassoShift;
    bool Inteiro = false; // the value is read as a whole number before the step
    TAjustePasso Ajuste = TAjustePasso::Nenhum;
    std::vector<int> Ciclo; // not empty: the keys move along these values instead
};

// The value after one arrow-key step (sentido +1 or -1): the small step, or the
// Shift step while Shift is held, then clamped to minimo..maximo, then snapped.
// A cyclic field moves to the next (previous) value of its cycle, wrapping round;
// a value outside the cycle moves to the nearest one in that direction.
Currency PassoDoCampo(const TPassoCampo &p, Currency atual, int sentido, bool shift, Currency minimo,
                      Currency maximo);
Currency Ajustar(TAjustePasso ajuste, Currency v);
Currency Limitar(Currency v, Currency minimo, Currency maximo);
inline bool DentroDaFaixa(Currency v, Currency minimo, Currency maximo) { return v >= minimo && v <= maximo; }

// ---- typing filters and map names -----------------------------------------------------

enum class TFiltro {
    Bloqueado, // no key: the field changes by stepping (TEuEdit::SoPassos)
    PorTipo,   // the edit's own filter for its data type
    NomeMapa,  // letters without accents, digits and the blank
    // Digits and the decimal point, typed as a comma or a full stop: in a field of whole
    // numbers the point goes in too, so that "4.5" is refused in words, never taken as 45.
    Decimal,
};
bool CaractereAceito(TFiltro filtro, QChar c);

constexpr int TamanhoNomeMapa = 20;
// The name as the ECU keeps it: printable ASCII only (one byte per character).
QString NomeMapaImprimivel(const QString &nome);
// (20 - length) div 2 blanks, the text, blanks up to 20; a longer text keeps its first 20.
QString CentralizarNome(const QString &nome);

// ---- combo items ------------------------------------------------------------------------

struct TItem {
    TTexto Texto; // one text in every language when the list is not translated
    int Codigo = 0;
    // Offered only when true for the map at the time the texts are applied.
    std::function<bool(const TZembrax &)> Condicao = {};
};
// Every caption is written in the four languages where it is declared. Texto1 is for
// what every language writes alike: names, units and codes ("Hall", "RPM").
inline TTexto Texto1(const QString &t) { return {t, t, t, t}; }

inline TItem Item(const QString &texto, int codigo) { return {{texto, texto, texto, texto}, codigo}; }

// The item that shows a stored code (the first item with it), else itemOutro (-1: none).
int ItemDoCodigo(const std::vector<TItem> &itens, int codigo, int itemOutro = -1);

// ---- fields and forms ---------------------------------------------------------------

enum class TControle { Edit, Combo, Check };
enum class TTipoValor { Real, Inteiro, Texto };
// The event that writes the form back into the map.
enum class TGatilho { Mudanca, Saida, Validacao, Nenhum };
// What leaving an edit does. A number the tuner typed outside the range is refused in words
// (the field keeps its text and the focus, nothing is written): LimitarComMensagem refuses it
// in the field's own words. One inside is snapped by the field's step (Limitar). A value the
// program put there (loaded, stepped) is never limited.
enum class TValidacao { Nenhuma, Limitar, LimitarComMensagem };

struct TCampoForm {
    const char *Nome = "";
    TControle Controle = TControle::Edit;
    TTexto Rotulo;       // caption (a check box's own text); empty: none
    TVinculo Vinculo;    // empty: the form reads and writes the field itself
    int Coluna = -1, Linha = -1; // grid place; -1: the next place
    TTexto Unidade;      // a label at the control's right

    // edits
    TTipoValor Tipo = TTipoValor::Real;
    QString Formato;     // display format while the edit has no focus
    TLimite Minimo = Limite(Currency());
    TLimite Maximo = Limite(Currency());
    TPassoCampo Passo;
    TEscala Escala;
    TFiltro Filtro = TFiltro::Bloqueado;
    TValidacao Validacao = TValidacao::Nenhuma;
    TTexto MensagemMinimo, MensagemMaximo; // LimitarComMensagem
    // Characters the tuner may type (0: no limit); a field of constant bounds takes at least
    // the longest value of its range.
    int TamanhoMaximo = 0;

    // combos
    std::vector<TItem> Itens;
    bool ItensTraduzidos = false; // Idioma rebuilds the list
    int ItemInicial = -1;         // the item Idioma selects when none is
    int ItemOutroCodigo = -1;     // the item of a code no item has (-1: no selection)
    int ItemCodigoDesconhecido = -1; // shown for a code no item has, which stays until a choice
    std::optional<int> CodigoSemSelecao; // what no selection writes; none: the stored value stays

    TGatilho Gatilho = TGatilho::Mudanca;
    TTexto Dica;               // tooltip
    bool SoLeitura = false;    // shown, never edited nor written back

    // ---- builders for the tables ----
    TCampoForm &Em(int coluna, int linha) { Coluna = coluna; Linha = linha; return *this; }
    TCampoForm &Unidade_(const QString &u) { Unidade = {u, u, u, u}; return *this; }
    TCampoForm &Unidade_(const TTexto &u) { Unidade = u; return *this; }
    TCampoForm &Ate(TLimite maximo) { Maximo = maximo; return *this; }
    TCampoForm &De(TLimite minimo) { Minimo = minimo; return *this; }
    TCampoForm &Centenas() { Escala = {100, 1}; return *this; }
    TCampoForm &ComEscala(int64_t mult, int64_t div) { Escala = {mult, div}; return *this; }
    TCampoForm &ComFormato(const QString &f) { Formato = f; return *this; }
    TCampoForm &ComAjuste(TAjustePasso a) { Passo.Ajuste = a; return *this; }
    TCampoForm &Digitavel(TValidacao v = TValidacao::Limitar) { Filtro = TFiltro::PorTipo; Validacao = v; return *this; }
    TCampoForm &LimitarAoSair(const TTexto &menor = {}, const TTexto &maior = {})
    {
        Validacao = menor[0].isEmpty() ? TValidacao::Limitar : TValidacao::LimitarComMensagem;
        MensagemMinimo = menor;
        MensagemMaximo = maior;
        return *this;
    }
    TCampoForm &SalvarAo(TGatilho g) { Gatilho = g; return *this; }
    TCampoForm &Traduzidos(int itemInicial = -1) { ItensTraduzidos = true; ItemInicial = itemInicial; return *this; }
    TCampoForm &Inicial(int item) { ItemInicial = item; return *this; }
    TCampoForm &OutroCodigo(int item) { ItemOutroCodigo = item; return *this; }
    TCampoForm &DesconhecidoMostra(int item) { ItemCodigoDesconhecido = item; return *this; }
    TCampoForm &SemSelecaoGrava(int codigo) { CodigoSemSelecao = codigo; return *this; }
    TCampoForm &ComDica(const TTexto &d) { Dica = d; return *this; }
    TCampoForm &SomenteLeitura() { SoLeitura = true; return *this; }
};

// A real-valued edit: min..max, step (Shift step).
TCampoForm CampoReal(const char *nome, TVinculo v, const TTexto &rotulo, Currency minimo, Currency maximo,
                     Currency passo, Currency passoShift);
// A whole-number edit.
TCampoForm CampoInteiro(const char *nome, TVinculo v, const TTexto &rotulo, int minimo, int maximo, int passo,
                        int passoShift);
TCampoForm CampoTexto(const char *nome, TVinculo v, const TTexto &rotulo, int tamanhoMaximo);
TCampoForm CampoCombo(const char *nome, TVinculo v, const TTexto &rotulo, std::vector<TItem> itens);
TCampoForm CampoCheck(const char *nome, TVinculo v, const TTexto &rotulo);

// How a form's changes reach the map image.
enum class TModeloSalvar {
    Imediato,   // every change writes the form into the map and re-encodes the image
    SoRegistro, // every change writes the record; the image follows at the next encoding
    Marcado,    // a change marks the form; the main window's pull (or a field's exit) saves it
};

// The order in which showing runs the texts, the palette pass and the load.
enum class TOrdemExibicao {
    IdiomaPaletaCarregar,
    PaletaIdiomaCarregar,
    PaletaCarregarIdioma,
    CriacaoPaletaCarregar, // first show: palette and load; every show: background and texts
};

// A plain label or a section title of the form.
struct TRotuloForm {
    const char *Nome = "";
    TTexto Texto;
    int Coluna = 0, Linha = 0;
    bool Secao = false; // an in-house label: Tag 1 (a section title) when true
    bool Plano = false; // a plain label: the group colour
};

struct TDefinicaoForm {
    const char *Classe = "";
    TTexto Titulo;       // header: 13 blanks, then the title (trimmed)
    TTexto LegendaJanela;  // the window's caption as a dialog
    QColor (*CorGrupo)() = nullptr; // plain labels
    bool RotulosSecundarios = false; // every in-house label in the secondary text colour
    bool EditsSemBotaoEBorda = true;
    bool CabecalhoClicavel = true; // a click on the header shows or hides the left menu
    TOrdemExibicao Ordem = TOrdemExibicao::IdiomaPaletaCarregar;
    TModeloSalvar Modelo = TModeloSalvar::Imediato;
    bool RolagemAmpla = false; // the scroll range 700 x 400
    int Colunas = 1;           // the grid places fill this many columns
    // Saving writes only the fields whose control differs from what this form last
    // read from or wrote into the map (forms that share a record with another form).
    bool SoCamposAlterados = false;
    std::vector<TCampoForm> Campos;
    std::vector<TRotuloForm> Rotulos;

    const TCampoForm *Campo(const QString &nome) const;
};

// A configuration form: its title whole in each language (each puts "settings" in its own
// place), plain labels in the configuration group's colour, fields in two columns.
TDefinicaoForm DefinicaoConfiguracao(const char *classe, const TTexto &titulo, const TTexto &legendaJanela = {});

// The header caption of a form in a language.
QString TituloDoForm(const TDefinicaoForm &d, int idioma);
