#include "uFormAjusteRapido.h"

#include "EuDialogs.h"
#include "EuStdCtrlsEdit.h"
#include "uFormIJMapBancadaA.h"
#include "SysUtils.h"
#include "uLanguage.h"
#include "uCores.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>

namespace {

const TTexto txtTodoMapaA = {"Todo o mapa ( A )", "Whole map ( A )", "Toute la cartographie ( A )", "Todo el mapa ( A )"};
const TTexto txtTodoMapaB = {"Todo o mapa ( B )", "Whole map ( B )", "Toute la cartographie ( B )", "Todo el mapa ( B )"};
const TTexto txtDicaMapaA = {"Ajuste rápido do mapa bancada A", "Quick adjustment of the bank A map",
                             "Réglage rapide de la cartographie rampe A", "Ajuste rápido del mapa bancada A"};
const TTexto txtDicaMapaB = {"Ajuste rápido do mapa bancada B", "Quick adjustment of the bank B map",
                             "Réglage rapide de la cartographie rampe B", "Ajuste rápido del mapa bancada B"};
const TTexto txtTodoMapaIgnicao = {"Todo o mapa de ignição", "Whole ignition map", "Toute la cartographie d'allumage",
                                   "Todo el mapa de encendido"};
const TTexto txtDicaIgnicao = {"Ajuste rápido do mapa de ignição", "Quick adjustment of the ignition map",
                               "Réglage rapide de la cartographie d'allumage", "Ajuste rápido del mapa de encendido"};

// The unit shown beside a field; it shows and hides with its field.
QString NomeDaUnidade(const QString &campo) { return QStringLiteral("lbUnidade_") + campo; }

// A labelled edit of the page, on the edit background with light text and no border,
// its caption above it in the secondary text colour and its unit beside it, shown
// also while the value is being typed. The caption sits outside the layout, so the
// row leaves it the room it takes whatever its length.
TEuEdit *CriarCampo(QWidget *form, QBoxLayout *layout, const QString &nome, TEuDataType tipo, const QString &unidade)
{
    auto *campo = new TEuEdit(form);
    campo->setObjectName(nome);
    campo->SetDataType(tipo);
    campo->SetLabelPos(poTopLeft);
    campo->SetLabelFontColor(TCores::TextoSecundario());
    campo->setFrame(false);
    campo->setFixedWidth(120);
    // Through the palette: the edit writes its palette's colours into its own style
    // sheet whenever the palette changes, so a sheet of colours set here would not last.
    CorDaFonte(campo, TCores::Claro());
    campo->SetEnabledColor(TCores::FundoEdicao());
    campo->SetDisabledColor(TCores::FundoEdicao());
    campo->SetColor(TCores::FundoEdicao());
    const int alturaLegenda = QFontMetrics(campo->LabelFont()).height() + campo->LabelSpace();
    auto *linha = new QHBoxLayout;
    linha->setContentsMargins(20, 16 + alturaLegenda, 0, 0);
    linha->addWidget(campo);
    auto *rotuloUnidade = new QLabel(unidade, form);
    rotuloUnidade->setObjectName(NomeDaUnidade(nome));
    CorDaFonte(rotuloUnidade, TCores::TextoSecundario());
    linha->addWidget(rotuloUnidade);
    linha->addStretch(1);
    layout->addLayout(linha);
    return campo;
}

// What the field's text writes: refused in words when the field does not take what was
// typed (the field says why), else rounded once from the text by the rules (a
// four-decimal value first would round twice), limited and held.
Currency ValorDoCampo(const TEuEdit &campo, const TPoliticaValor &p)
{
    if (const QString recusa = campo.Recusa(); !recusa.isEmpty()) throw Exception(recusa);
    Currency v;
    return AjustarTexto(p, campo.text(), v) ? v : Ajustar(p, Currency());
}

// No field's handler reaches a form that is going.
void Desligar(std::initializer_list<TEuEdit *> campos)
{
    for (TEuEdit *c : campos) {
        c->OnValidate = nullptr;
        c->OnKeyDown = nullptr;
        c->RegraDoValor = nullptr;
    }
}

// Keys step the field by the number fields' key rule (the main keyboard's "+" and "-" too)
// and mark the page changed; a validated field (left, or Enter) is written into the map by
// gravar, or refused in words when what was typed is no number of the range. A field
// writes its own value only: another field's text, refused, neither stops it nor is
// blamed on it.
void LigarCampo(TFormTabela *form, TEuEdit *campo, TPoliticaValor (*politica)(), void (*gravar)(TZembrax &, Currency))
{
    campo->RegraDoValor = [politica](const QString &texto) { return RecusaDoValor(politica(), texto); };
    campo->OnKeyDown = [form, campo, politica](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            // A refused text is told as when the field is left.
            campo->Validate();
            Key = 0;
            return;
        }
        const TPoliticaValor p = politica();
        ExecutarEvento([&] {
            TeclaDoCampoNumero(*campo, Key, Shift, {true, p.Minimo < Currency()}, [&](int sentido, bool grande) {
                campo->SetAsCurrency(PassoDeTecla(p, campo->AsCurrency(), sentido, grande));
                form->SetTemAlteracao(true);
            });
        });
    };
    campo->OnValidate = [form, campo, politica, gravar](QObject *) {
        if (form->SoltoDoMapa()) return;
        const Currency v = ValorDoCampo(*campo, politica());
        campo->SetAsCurrency(v);
        if (TZembrax *m = MapaAtual()) {
            gravar(*m, v);
            m->Salvar();
        }
        form->SetTemAlteracao(false);
    };
}

QBoxLayout *PaginaDeAjuste(QWidget *form, TCabecalhoEditor *&header)
{
    QBoxLayout *layout = CriarLayoutPagina(form);
    TRotuloClicavel *legenda = nullptr;
    header = CriarCabecalho(form, layout, legenda, QString());
    legenda->setVisible(false);
    return layout;
}

struct TTextosCampo {
    TEuEdit *Campo;
    const TTexto &Legenda;
    const TTexto &Dica;
};

// The page's texts in the language chosen now: applied on creation and on every
// showing, so a language chosen while the page was kept takes effect.
void AplicarIdioma(TFormTabela *form, TCabecalhoEditor *header, std::initializer_list<TTextosCampo> campos)
{
    const int idioma = IndiceIdioma();
    form->SetCaption(Traduzir(txtAjusteRapido, idioma));
    header->SetCaption(Cabecalho(txtAjusteRapido, idioma));
    for (const TTextosCampo &c : campos) {
        c.Campo->SetLabelCaption(Traduzir(c.Legenda, idioma));
        c.Campo->setToolTip(Traduzir(c.Dica, idioma));
    }
}

} // namespace

// ---- fuel ------------------------------------------------------------------------------------------

TPoliticaValor TformInjecaoAjusteRapido::Politica()
{
    return PoliticaDe(Currency(-128), Currency(127), Currency(1), Currency(2), 0, QStringLiteral("0"));
}

TformInjecaoAjusteRapido::TformInjecaoAjusteRapido(QWidget *parent) : TFormTabela(parent)
{
    setObjectName(QStringLiteral("formInjecaoAjusteRapido"));
    QBoxLayout *layout = PaginaDeAjuste(this, Header);
    edtAjusteRapidoBancada_A =
        CriarCampo(this, layout, QStringLiteral("edtAjusteRapidoBancada_A"), dtInteger, QStringLiteral("%"));
    edtAjusteRapidoBancada_B =
        CriarCampo(this, layout, QStringLiteral("edtAjusteRapidoBancada_B"), dtInteger, QStringLiteral("%"));
    layout->addStretch(1);
    Idioma();
    LigarCampo(this, edtAjusteRapidoBancada_A, &Politica,
               [](TZembrax &m, Currency v) { m.Injecao.AjusteRapidoMapaPrincipalA = int(v.trunc()); });
    LigarCampo(this, edtAjusteRapidoBancada_B, &Politica,
               [](TZembrax &m, Currency v) { m.Injecao.AjusteRapidoMapaPrincipalB = int(v.trunc()); });
}

TformInjecaoAjusteRapido::~TformInjecaoAjusteRapido() { Desligar({edtAjusteRapidoBancada_A, edtAjusteRapidoBancada_B}); }

void TformInjecaoAjusteRapido::Idioma()
{
    AplicarIdioma(this, Header,
                  {{edtAjusteRapidoBancada_A, txtTodoMapaA, txtDicaMapaA},
                   {edtAjusteRapidoBancada_B, txtTodoMapaB, txtDicaMapaB}});
}

void TformInjecaoAjusteRapido::FormShow()
{
    TFormTabela::FormShow();
    Idioma();
    TFormTabela::CarregarDados();
}

void TformInjecaoAjusteRapido::CarregarDados(const TZembrax &m)
{
    FCarregandoDados = true;
    edtAjusteRapidoBancada_A->SetAsInteger(m.Injecao.AjusteRapidoMapaPrincipalA);
    edtAjusteRapidoBancada_B->SetAsInteger(m.Injecao.AjusteRapidoMapaPrincipalB);
    // Bank B only where the main fuel map has one (independent banks, multipoint).
    const bool bancadaB = TformMapBancadaA::BancadaBVisivel(m);
    edtAjusteRapidoBancada_B->setVisible(bancadaB);
    if (auto *unidade = findChild<QLabel *>(NomeDaUnidade(edtAjusteRapidoBancada_B->objectName())))
        unidade->setVisible(bancadaB);
    FCarregandoDados = false;
}

void TformInjecaoAjusteRapido::Salvar(TZembrax &m)
{
    if (FCarregandoDados) return;
    // Both read before either is written: a refused text writes nothing.
    const int a = int(ValorDoCampo(*edtAjusteRapidoBancada_A, Politica()).trunc());
    const int b = int(ValorDoCampo(*edtAjusteRapidoBancada_B, Politica()).trunc());
    m.Injecao.AjusteRapidoMapaPrincipalA = a;
    m.Injecao.AjusteRapidoMapaPrincipalB = b;
    m.Salvar();
    SetTemAlteracao(false);
}

// ---- ignition -----------------------------------------------------------------------------------------

TPoliticaValor TFormIG_AjusteRapido::Politica()
{
    TPoliticaValor p = PoliticaDe(Currency::fromRaw(-317500), Currency::fromRaw(317500), Currency::fromRaw(2500),
                                  Currency(1), 2, QStringLiteral("0.00"));
    // A typed value becomes the nearest quarter degree, the step the image keeps.
    p.Grade = Currency::fromRaw(2500);
    p.Guardado = GuardadoNoCampo("Ignicao.AjusteRapidoIgnicao");
    return p;
}

TFormIG_AjusteRapido::TFormIG_AjusteRapido(QWidget *parent) : TFormTabela(parent)
{
    setObjectName(QStringLiteral("FormIG_AjusteRapido"));
    QBoxLayout *layout = PaginaDeAjuste(this, Header);
    edtAjusteRapido_Ignicao =
        CriarCampo(this, layout, QStringLiteral("edtAjusteRapido_Ignicao"), dtFloat, QStringLiteral("°"));
    Idioma();
    edtAjusteRapido_Ignicao->SetDisplayFormat(QStringLiteral("0.00"));
    layout->addStretch(1);
    LigarCampo(this, edtAjusteRapido_Ignicao, &Politica,
               [](TZembrax &m, Currency v) { m.Ignicao.AjusteRapidoIgnicao = v; });
    // Loaded when created, and again on every activation.
    TFormTabela::CarregarDados();
}

TFormIG_AjusteRapido::~TFormIG_AjusteRapido() { Desligar({edtAjusteRapido_Ignicao}); }

void TFormIG_AjusteRapido::Idioma()
{
    AplicarIdioma(this, Header, {{edtAjusteRapido_Ignicao, txtTodoMapaIgnicao, txtDicaIgnicao}});
}

void TFormIG_AjusteRapido::FormShow()
{
    TFormTabela::FormShow();
    Idioma();
}

void TFormIG_AjusteRapido::CarregarDados(const TZembrax &m)
{
    edtAjusteRapido_Ignicao->SetAsCurrency(m.Ignicao.AjusteRapidoIgnicao);
}

void TFormIG_AjusteRapido::Salvar(TZembrax &m)
{
    m.Ignicao.AjusteRapidoIgnicao = ValorDoCampo(*edtAjusteRapido_Ignicao, Politica());
    SetTemAlteracao(false);
    m.Salvar();
}
