/*
 * Edits the five-point dwell map. Battery voltage is on the X axis and the cells hold
 * milliseconds, while the map stores whole microseconds in the five int fields of ControleDwell.
 * pontos() gives those fields in axis order, so loading, saving and the factory reset all walk the
 * same index. Politica fixes the grid's range, step and truncation, and it is also the source of
 * the step shown in the menu captions. Salvar writes only when the page has edits, and the
 * definition asks the base to encode the image on save.
 */
#include "uFormDwell.h"

#include "SysUtils.h"
#include "EuDialogs.h"
#include "IServicosJanela.h"
#include "uClasseMapaTabelas.h"
#include "uCores.h"
#include "uTextosEditores.h"
#include "uTextosPreferencias.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <array>

namespace {

const TTexto txtBateria = {"Tensão da bateria", "Battery voltage", "Tension de la batterie", "Tensión de la batería"};
const TTexto txtCaption = {"Mapa de dwell por tensão de bateria", "Dwell map by battery voltage",
                           "Cartographie de dwell par tension de batterie", "Mapa de dwell por tensión de batería"};
// "%1": the step, written as the grid writes its values.
const TTexto txtAdicionarDwell = {"(+) Adicionar +%1 ms", "(+) Add +%1 ms", "(+) Ajouter +%1 ms", "(+) Añadir +%1 ms"};
// The two spaces after "Retirar" are part of the caption as written.
const TTexto txtRetirarDwell = {"( - ) Retirar  -%1 ms", "( - ) Remove  -%1 ms", "( - ) Retirer  -%1 ms",
                                "( - ) Quitar  -%1 ms"};
const TTexto txtRestaurar = {"Deseja restaurar o padrão de fábrica do mapa de dwell?",
                             "Do you want to restore the dwell map to its factory default?",
                             "Voulez-vous rétablir les valeurs d'usine de la cartographie de dwell\u00A0?",
                             "¿Desea restaurar el mapa de dwell de fábrica?"};
const TTexto txtRestaurado = {"Mapa de dwell restaurado com sucesso", "Dwell map restored successfully",
                              "Cartographie de dwell rétablie avec succès", "Mapa de dwell restaurado con éxito"};

// The five points of the map, in axis order.
std::array<int TControleDwell::*, 5> pontos()
{
    // These are member pointers in the order 8, 10, 12, 14, 16 V. Index i is the grid column i.
    return {&TControleDwell::Volt8, &TControleDwell::Volt10, &TControleDwell::Volt12, &TControleDwell::Volt14,
            &TControleDwell::Volt16};
}

// Factory dwell, microseconds.
constexpr std::array<int, 5> Fabrica = {10000, 5000, 3600, 3600, 3600};

// This is a full definition built field by field and not through DefinicaoCombustivel, because
// dwell uses the ignition colour, a millisecond scale and its own menu.
TDefinicaoLinha definicaoDwell()
{
    TDefinicaoLinha d;
    d.Nome = QStringLiteral("formDwell");
    d.Caption = Traduzir(txtCaption);
    d.Cor = TCores::Ignicao();
    d.CorLegenda = TCores::TextoSecundario();
    d.CorFaixa = CorFaixaInjecao();
    d.LarguraFaixa = 30;
    d.Escala = TEscalaLinha::MS;
    d.FormatoEixo = QStringLiteral("0.000 ms");
    d.NomeGrafico = QStringLiteral("ChartMapA");
    d.NomePainel = QStringLiteral("pnlBottomA");
    d.NomeMenu = QStringLiteral("pop");
    d.LegendaInicial = Traduzir(txtLegendaTensao) + FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral("V  | ") + FormatFloat(QStringLiteral("0.00"), 0) + QStringLiteral(" ms");
    d.PrefixoLegenda = Traduzir(txtLegendaTensao);
    d.SufixoLegenda = QStringLiteral("ms");
    d.Dialogo = TDialogoLinha::Dwell;
    using C = TComandoLinha;
    // The step is formatted with three decimals. For example, a Passo of fromRaw(100) is printed
    // as "0.010", which gives "(+) Add +0.010 ms".
    const QString passo = FormatCurr(QStringLiteral("0.000"), TformDwell::Politica().Passo);
    // The lambda takes a copy of the TTexto and replaces %1 in every language, so the shared text
    // constants are left unchanged.
    const auto comPasso = [&passo](TTexto t) {
        for (QString &s : t) s = s.arg(passo);
        return t;
    };
    // The empty entry between the items is a separator.
    d.Menu = {{C::Adicionar, comPasso(txtAdicionarDwell), QStringLiteral("popAdicionar"), {}},
              {C::Diminuir, comPasso(txtRetirarDwell), QStringLiteral("popRetirar"), {}},
              {},
              {C::Resetar, txtMenuResetarPadrao, QStringLiteral("popResetarpadrofabrica"), {}}};
    // The header takes no clicks on this page.
    d.CabecalhoClicavel = false;
    // Saving this page also encodes the image, as the header states.
    d.CodificarAoSalvar = true;
    return d;
}

} // namespace

TformDwell::TformDwell(QWidget *parent) : TformBase(definicaoDwell(), parent) {}

TPoliticaValor TformDwell::Politica()
{
    TPoliticaValor p;
    p.Minimo = Currency(0);
    p.Maximo = Currency(10);
    p.Passo = Currency::fromRaw(100);
    p.PassoShift = Currency::fromRaw(1000);
    p.Decimais = 3;
    // Truncar matches SalvarLinha, which drops the fraction beyond the microsecond.
    p.Regra = TRegraValor::Truncar;
    p.Formato = QStringLiteral("0.000");
    // Milliseconds of a word of microseconds; the five points' words are alike.
    p.Guardado = GuardadoNoCampo("Ignicao.ControleDwell.Volt8", 1000);
    return p;
}

void TformDwell::Idioma()
{
    TformBase::Idioma();
    // FDefinicao keeps the prefix in the new language so that legend updates made later use it,
    // while the visible label is rewritten on the next line.
    FDefinicao.PrefixoLegenda = Traduzir(txtLegendaTensao, iIdioma);
    TraduzirPrefixoDaLegenda(*lbLegenda, txtLegendaTensao, iIdioma);
    const QString dwell = Traduzir(txtDwellPorTensaoDeBateria, iIdioma).trimmed();
    // The header is the settings prefix followed by the dwell title, with both parts trimmed.
    Header->SetCaption(EspacoCabecalho + Traduzir(txtPrefConfiguracoes, iIdioma).trimmed() + QStringLiteral(" ") + dwell);
    TModeloGrafico &m = Chart->Modelo();
    m.EixoY().SetTitulo(dwell);
    m.EixoX().SetTitulo(Traduzir(txtBateria, iIdioma).trimmed());
}

void TformDwell::CarregarLinha(const TZembrax &m)
{
    DefinirLinha(Textos(LegendaDwell), {}, Politica());
    const auto p = pontos();
    for (size_t i = 0; i < p.size(); ++i)
        Tabela.SetValor(0, int(i), Currency::fromInt(m.Ignicao.ControleDwell.*p[i]) / Currency(1000));
}

void TformDwell::Salvar(TZembrax &mapa)
{
    // An untouched page leaves the map as it is and encodes nothing.
    if (TemAlteracao()) TformBase::Salvar(mapa);
}

void TformDwell::SalvarLinha(TZembrax &m)
{
    // Milliseconds to whole microseconds, the fraction dropped.
    const auto p = pontos();
    for (size_t i = 0; i < p.size(); ++i)
        m.Ignicao.ControleDwell.*p[i] = int((Tabela.Valor(0, int(i)) * Currency(1000)).trunc());
}

void TformDwell::ResetarPadrao()
{
    // If the user declines, the grid and the map stay untouched.
    if (!AskYesNo(Traduzir(txtRestaurar))) return;
    // Into the grid only, as the map will hold them: the map takes them when the page is saved.
    for (size_t i = 0; i < Fabrica.size(); ++i)
        Tabela.SetValor(0, int(i), Ajustar(Politica(), Currency::fromInt(Fabrica[i]) / Currency(1000)));
    // Notificar comes after all five cells are set, so the chart redraws once. Alterado marks the
    // page as edited, so that TemAlteracao lets Salvar write the values.
    Tabela.Notificar();
    Alterado();
    // The status line is written only when window services exist.
    if (IServicosJanela *s = ServicosJanela()) s->StatusTxt(Traduzir(txtRestaurado));
}
