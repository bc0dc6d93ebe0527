/*
 * Builds the inputs and outputs form: four auxiliary output combos, four ignition output combos
 * and four auxiliary input combos, laid out in three columns. Each output combo's items come from
 * FuncoesSaida through ItensSaida. Its index is mapped to the ECU code through the same list,
 * because output 1 has one extra item and its indices shift. On each load, SaidasDeIgnicaoUsadas
 * reads the ignition layout from the map into FBloqueadas. That list locks those ignition combos,
 * keeps them locked across language switches and stops DeveGravar from writing them. AoMudar
 * refuses an auxiliary output function that another auxiliary output already carries.
 */
#include "uFormConfigurarEntradaSaidas.h"

#include "EuDialogs.h"
#include "EuMemo.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uTextosComuns.h"
#include "uTextosAjustes.h"

namespace {

// Texto is the item label in the four languages, and Codigo is the value stored in the map.
struct TFuncaoSaida {
    TTexto Texto;
    int Codigo;
    bool SoSaida1; // listed on output 1 only
};

// The output functions in list order with the codes the ECU reads.
const TFuncaoSaida FuncoesSaida[] = {
    {txtDesativado, 0, false},
    {txtBombaDeCombustivel, 1, false},
    {Texto1("Shift light"), 2, false},
    {txtAtuadorDeMarchaLenta, 3, false},
    {txtEletroventilador, 4, false},
    {txtComandoVariavel, 5, false},
    {{"Tacômetro", "Tachometer", "Compte-tours", "Tacómetro"}, 6, true},
    {txtInjetorDeGasolina, 7, false},
    {txtControleBoostPWM, 9, false},
    {{"Motor de partida", "Starter motor", "Démarreur", "Motor de arranque"}, 10, false},
    {txtNitroProgressivo, 11, false},
};


// Example: output 1 gets all 11 items, so index 6 is Tacômetro (code 6). Output 2 skips Tacômetro
// and gets 10 items, so its index 6 is the gasoline injector (code 7).
std::vector<TItem> ItensSaida(int saida)
{
    std::vector<TItem> itens;
    for (const TFuncaoSaida &f : FuncoesSaida)
        if (saida == 1 || !f.SoSaida1) itens.push_back({f.Texto, f.Codigo});
    return itens;
}

// "Ignição N": on a free ignition output it drives nothing (code 0), so that picking
// it never turns the output into another function.
TItem ItemIgnicao(int n)
{
    TTexto t;
    // The number is appended to each of the four language entries of txtIgnicao.
    for (int i = 0; i < 4; ++i) t[size_t(i)] = txtIgnicao[size_t(i)] + QLatin1Char(' ') + QString::number(n);
    return {t, 0};
}

TTexto Numerado(TTexto t, int n)
{
    for (QString &s : t) s += QLatin1Char(' ') + QString::number(n);
    return t;
}

const TTexto txtSaidaIgnicao = {"Saída de ignição", "Ignition output", "Sortie d'allumage", "Salida de encendido"};

// Each array is indexed by the output or input number minus one, and that is how names and numbers
// are converted.
const char *const NomesSaida[] = {"cbxSaida1", "cbxSaida2", "cbxSaida3", "cbxSaida4"};
const char *const NomesIgnicao[] = {"cbxIgnicao1", "cbxIgnicao2", "cbxIgnicao3", "cbxIgnicao4"};
const char *const NomesEntrada[] = {"cbxEntrada1", "cbxEntrada2", "cbxEntrada3", "cbxEntrada4"};

// Returns 0 for any name that is not an auxiliary output combo, which AoMudar uses to ignore every
// other field.
int NumeroDaSaida(const QString &nome)
{
    for (int i = 0; i < 4; ++i)
        if (nome == QLatin1String(NomesSaida[i])) return i + 1;
    return 0;
}

// Returns 0 for non-ignition names. SaidasDeIgnicaoUsadas never yields 0, so those fields always
// pass DeveGravar.
int NumeroDaIgnicao(const QString &nome)
{
    for (int i = 0; i < 4; ++i)
        if (nome == QLatin1String(NomesIgnicao[i])) return i + 1;
    return 0;
}

} // namespace

int CodigoParaIndiceSaida(int saida, int codigo) { return ItemDoCodigo(ItensSaida(saida), codigo); }

int IndiceParaCodigoSaida(int saida, int indice)
{
    const std::vector<TItem> itens = ItensSaida(saida);
    // An index outside the list, such as -1 for no selection, gives -1 instead of a code.
    return indice >= 0 && indice < int(itens.size()) ? itens[size_t(indice)].Codigo : -1;
}

TDefinicaoForm TformConfigurarEntradaSaidas::DefinicaoPadrao()
{
    TDefinicaoForm d;
    d.Classe = "TformConfigurarEntradaSaidas";
    d.Titulo = {"Configurar entradas e saídas", "Configure inputs and outputs", "Configurer les entrées et sorties", "Configurar entradas y salidas"};
    d.CorGrupo = &TCores::EntradasESaidas;
    d.Rotulos = {{"lbSaida", txtSaidaAuxiliar, 0, 0, true},
                 {"lbSaidaIginicao", txtSaidaIgnicao, 1, 0, true},
                 {"lbEntrada", txtEntradaAuxiliar, 2, 0, true}};
    const TVinculo saidas[] = {NO_MAPA(EntradaSaida.Saida1), NO_MAPA(EntradaSaida.Saida2), NO_MAPA(EntradaSaida.Saida3),
                               NO_MAPA(EntradaSaida.Saida4)};
    // Ignition output 1 has an empty binding: its combo is never read from or written to the map.
    const TVinculo ignicoes[] = {{}, NO_MAPA(EntradaSaida.Ignicao2), NO_MAPA(EntradaSaida.Ignicao3),
                                 NO_MAPA(EntradaSaida.Ignicao4)};
    const TVinculo entradas[] = {NO_MAPA(EntradaSaida.Entrada1), NO_MAPA(EntradaSaida.Entrada2),
                                 NO_MAPA(EntradaSaida.Entrada3), NO_MAPA(EntradaSaida.Entrada4)};
    const std::vector<TItem> itensEntrada = {
        {txtDesativado, 0},
        {txtTemperaturaDoAr, 1},
        {Texto1("Two-step"), 2},
        {txtPressaoDeOleo, 3},
        {txtPressaoDeCombustivel, 4},
        {txtTrocaDeMarcha, 5},
        {Texto1("Burnout"), 6},
        {Texto1("Datalogger"), 7},
    };
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        d.Campos.push_back(CampoCombo(NomesSaida[i], saidas[i], Numerado(txtSaidaAuxiliar, n),
                                      ItensSaida(n))
                               .Traduzidos()
                               .Em(0, 1 + i));
        // Ignition 1 lists only "Ignição 1". Ignitions 2 to 4 list that output's functions with
        // "Ignição N" appended last. BloquearComboIgnicao relies on the ignition item being the
        // last one in every case.
        std::vector<TItem> itens = n == 1 ? std::vector<TItem>{ItemIgnicao(1)} : ItensSaida(n);
        if (n > 1) itens.push_back(ItemIgnicao(n));
        d.Campos.push_back(CampoCombo(NomesIgnicao[i], ignicoes[i], Numerado(txtSaidaIgnicao, n), itens)
                               .Traduzidos()
                               .Em(1, 1 + i));
        d.Campos.push_back(
            CampoCombo(NomesEntrada[i], entradas[i], Numerado(txtEntradaAuxiliar, n), itensEntrada)
                .Traduzidos()
                .Em(2, 1 + i));
    }
    return d;
}

TformConfigurarEntradaSaidas::TformConfigurarEntradaSaidas(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

QList<int> TformConfigurarEntradaSaidas::SaidasDeIgnicaoUsadas(const TZembrax &mapa)
{
    const TConfiguracoes &c = mapa.Configuracoes;
    // Without trigger-wheel reading, only ignition output 1 is in use.
    if (c.LeituraRotacao != tpRodaFonica) return {1};
    const bool individual = c.TipoDeBobina == tpIndividual;
    // Example: a four-cylinder trigger-wheel map with a non-individual coil returns {1, 2}, so
    // ignition outputs 3 and 4 stay free. An individual coil uses all four whatever the cylinder
    // count, and any count other than 4, 6 or 8 falls back to {1}.
    if (c.NumeroCilindro == 8 || individual) return {1, 2, 3, 4};
    if (c.NumeroCilindro == 6) return {1, 2, 3};
    if (c.NumeroCilindro == 4) return {1, 2};
    return {1};
}

void TformConfigurarEntradaSaidas::BloquearComboIgnicao(int saida)
{
    // saida must be 1 to 4 because it indexes NomesIgnicao, and the field must exist because the
    // pointer is dereferenced without a check.
    const TCampoForm *campo = Definicao().Campo(QLatin1String(NomesIgnicao[saida - 1]));
    TEuComboBox *combo = Combo(QLatin1String(campo->Nome));
    // The list is cut down to its last item, the "Ignição N" entry, which then becomes index 0.
    DefinirItens(combo, *campo, {int(campo->Itens.size()) - 1});
    combo->setCurrentIndex(0);
    combo->setEnabled(false);
}

void TformConfigurarEntradaSaidas::AposCarregar()
{
    // The lists were rebuilt by the texts; the layout then locks its outputs again.
    FBloqueadas = SaidasDeIgnicaoUsadas(Mapa());
    for (int n = 1; n <= 4; ++n) {
        if (FBloqueadas.contains(n)) BloquearComboIgnicao(n);
        else Combo(QLatin1String(NomesIgnicao[n - 1]))->setEnabled(true);
    }
}

void TformConfigurarEntradaSaidas::AposIdioma()
{
    // A language switch rebuilds every list: the outputs the layout uses stay locked.
    for (int n : FBloqueadas) BloquearComboIgnicao(n);
}

bool TformConfigurarEntradaSaidas::DeveGravar(const TCampoForm &campo)
{
    // An output the ignition layout uses keeps what the map holds.
    return !FBloqueadas.contains(NumeroDaIgnicao(QLatin1String(campo.Nome)));
}

void TformConfigurarEntradaSaidas::AoMudar(const TCampoForm &campo)
{
    const int saida = NumeroDaSaida(QLatin1String(campo.Nome));
    // Changes made while the data is loading are not checked, so a map that already repeats a
    // function loads without a warning.
    if (!saida || FCarregandoDados) return;
    TEuComboBox *alterada = Combo(QLatin1String(campo.Nome));
    const int codigo = IndiceParaCodigoSaida(saida, alterada->currentIndex());
    // Desativado (code 0) and no selection (-1) may repeat on any number of outputs.
    if (codigo <= 0) return;
    for (int outra = 1; outra <= 4; ++outra) {
        if (outra == saida) continue;
        // Codes are compared rather than indices, because the same index means different functions
        // on output 1 and on outputs 2 to 4.
        if (IndiceParaCodigoSaida(outra, Combo(QLatin1String(NomesSaida[outra - 1]))->currentIndex()) != codigo) continue;
        ShowWarning(Traduzir({"Favor configurar as saídas com funções diferentes!",
                              "Please give the outputs different functions!",
                              "Veuillez donner des fonctions différentes aux sorties\u00A0!",
                              "¡Configure las salidas con funciones diferentes!"},
                             iIdioma));
        // Index 0 is Desativado in every output list, so the changed output is cleared before
        // Abort() is called.
        alterada->setCurrentIndex(0);
        Abort();
    }
}
