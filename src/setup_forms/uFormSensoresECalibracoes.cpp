/*
 * Builds the pressure-sensor settings form: a sensor-type combo and three custom calibration edits
 * for fuel in column 0 and for oil in column 1, plus one preset combo per sensor that has no map
 * link. After each load, AposCarregar keeps what the six calibration edits show. Picking a preset
 * runs AoMudar and then AplicarPredefinicao, which writes either a table row or those kept values
 * into that sensor's three edits through ExibirValor. NomesComb and NomesOleo list the edits in
 * the same order as a preset's values: voltage at 0 bar, voltage at maximum pressure, maximum
 * pressure.
 */
#include "uFormSensoresECalibracoes.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "uCores.h"
#include "uTextosComuns.h"
#include "uTextosAjustes.h"

namespace {

// One preset row. The voltages are kept as text so the same string feeds both the translated item
// label and Currency::fromString in AplicarPredefinicao.
struct TPredefinicao {
    int Pressao;          // bar
    const char *TensaoMax; // volts at the maximum pressure
    const char *Tensao0;   // volts at 0 bar
};

// Items 1 to 8 of the preset lists.
const TPredefinicao Predefinicoes[] = {{10, "5.0", "1.0"}, {10, "4.5", "0.5"}, {12, "5.0", "1.0"}, {12, "4.5", "0.5"},
                                       {15, "5.0", "1.0"}, {15, "4.5", "0.5"}, {17, "5.0", "1.0"}, {17, "4.5", "0.5"}};

// Item 0 is "Personalizado" with value 0. Then comes one item per Predefinicoes row, with values 1
// to 8 in table order; AplicarPredefinicao subtracts one from that value to find the row.
std::vector<TItem> ItensPredefinicao()
{
    std::vector<TItem> itens = {{{"Personalizado", "Custom", "Personnalisé", "Personalizado"}, 0}};
    int i = 1;
    for (const TPredefinicao &p : Predefinicoes) {
        // The first arg() fills %1 with the pressure. The two-string arg() then fills %2 with the
        // voltage at 0 bar and %3 with the voltage at maximum pressure, so the first row reads "10
        // bar 1.0V to 5.0V" in English and "10 bar 1,0V a 5,0V" in Portuguese.
        TTexto t = {"%1 bar %2V a %3V", "%1 bar %2V to %3V", "%1 bar %2V à %3V", "%1 bar %2V a %3V"};
        // Each language writes the voltages as it writes a decimal number: English "0.5V",
        // the others "0,5V".
        for (int idioma = idPortugues; idioma <= idEspanhol; ++idioma) {
            const QChar virgula = idioma == idIngles ? u'.' : u',';
            t[size_t(idioma)] = t[size_t(idioma)].arg(p.Pressao).arg(QString::fromLatin1(p.Tensao0).replace(u'.', virgula),
                                                                      QString::fromLatin1(p.TensaoMax).replace(u'.', virgula));
        }
        itens.push_back({t, i++});
    }
    return itens;
}

// Tenths of a volt or of a bar, shown with two decimals.
TCampoForm Calibracao(const char *nome, TVinculo v, const TTexto &rotulo, int maximo, const char *unidade, int coluna,
                      int linha)
{
    // The range runs from 0 to maximo, which is 5 V or 20 bar at the call sites. The 1/10 scale
    // lets the map's tenths show as units: a stored 45 shows as 4.50 with the "0.00" format.
    return CampoReal(nome, std::move(v), rotulo, 0, maximo, Currency::fromRaw(1000), 1)
        .ComEscala(1, 10)
        .ComFormato(QStringLiteral("0.00"))
        .Unidade_(QLatin1String(unidade))
        .Em(coluna, linha);
}

TCampoForm Sensor(const char *nome, TVinculo v, const TTexto &rotulo, const QString &segundo, int coluna)
{
    // The item values are the map's enum values, not the item positions: spDesligado, spVDO for
    // the named sensor and spPS10 for the custom one. Only the middle text differs between fuel
    // and oil. The combo sits in row 0 of its sensor's column.
    return CampoCombo(nome, std::move(v), rotulo,
                      {{txtDesligado, spDesligado},
                       {Texto1(segundo), spVDO},
                       {txtSensorPersonalizado, spPS10}})
        .Traduzidos(0)
        .Em(coluna, 0);
}

const TTexto txtTensao0 = {"Tensão em 0 bar", "Voltage at 0 bar", "Tension à 0 bar", "Tensión a 0 bar"};
const TTexto txtTensaoMax = {"Tensão p/ pressão máxima", "Voltage at maximum pressure", "Tension à pression maximale", "Tensión p/ presión máxima"};
const TTexto txtOpcoes = {"Opções disponíveis para sensor", "Options available for sensor",
                          "Options disponibles pour le capteur", "Opciones disponibles para el sensor"};

const char *const NomesComb[] = {"edtCombustivelTensaoEm0Bar", "edtCombustivelTensaoParaPressaoMaxima",
                                 "edtCombustivelPressaoMaxima"};
const char *const NomesOleo[] = {"edtOleoTensaoEm0Bar", "edtOleoTensaoParaPressaoMaxima", "edtOleoPressaoMaxima"};

// Reads a calibration edit by name as the form displays it, so the value is in volts or bar rather
// than in the map's tenths.
Currency Mostrado(const TFormConfiguracao &f, const char *nome)
{
    Currency v;
    TFormConfiguracao::ValorExibido(f.Edit(QLatin1String(nome)), v);
    return v;
}

} // namespace

TDefinicaoForm TFormSensoresECalibracoes::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TFormSensoresECalibracoes",
                                             {"Configurações de sensores e calibrações", "Sensor and calibration settings", "Paramètres des capteurs et calibrages", "Ajustes de sensores y calibraciones"}, {});
    d.CorGrupo = &TCores::SensoresECalibracoes;
    d.CabecalhoClicavel = false;
    d.Rotulos = {{"lbSensorPersonalizadoComb", txtSensorPersonalizado, 0, 1, true},
                 {"lbSensorPersonalizadoOleo", txtSensorPersonalizado, 1, 1, true}};
    const auto &c = NomesComb;
    const auto &o = NomesOleo;
    // The two preset combos get an empty link, so their choice is never stored and only drives
    // AoMudar. Rows 0 to 5 of each column are: sensor, label, preset, then the three calibrations.
    d.Campos = {
        Sensor("rdgSensorPressaoComb", NO_MAPA(Configuracoes.SensorPressaoComb),
               {"Sensor de pressão de combustível", "Fuel pressure sensor", "Capteur de pression de carburant", "Sensor de presión de combustible"}, QStringLiteral("Siemens 360"), 0),
        Sensor("rdgSensorPressaoOleo", NO_MAPA(Configuracoes.SensorPressaoOleo),
               {"Sensor de pressão de óleo", "Oil pressure sensor", "Capteur de pression d'huile", "Sensor de presión de aceite"}, QStringLiteral("VDO 360"), 1),
        // "Personalizado": the values as loaded.
        CampoCombo("cbxCombustivelPersonalizado", {}, txtOpcoes, ItensPredefinicao()).Traduzidos(0).Em(0, 2),
        CampoCombo("cbxOleolPersonalizado", {}, txtOpcoes, ItensPredefinicao()).Traduzidos(0).Em(1, 2),
        Calibracao(c[0], NO_MAPA(Configuracoes.SensorPressaoCombustivelPersonalizado.TensaoEm0Bar), txtTensao0, 5, "V", 0, 3),
        Calibracao(c[1], NO_MAPA(Configuracoes.SensorPressaoCombustivelPersonalizado.TensaoParaPressaoMaxima),
                   txtTensaoMax, 5, "V", 0, 4),
        Calibracao(c[2], NO_MAPA(Configuracoes.SensorPressaoCombustivelPersonalizado.PressaoMaxima), txtPressaoMaxima, 20,
                   "bar", 0, 5),
        Calibracao(o[0], NO_MAPA(Configuracoes.SensorPressaoOleoPersonalizado.TensaoEm0Bar), txtTensao0, 5, "V", 1, 3),
        Calibracao(o[1], NO_MAPA(Configuracoes.SensorPressaoOleoPersonalizado.TensaoParaPressaoMaxima), txtTensaoMax, 5,
                   "V", 1, 4),
        Calibracao(o[2], NO_MAPA(Configuracoes.SensorPressaoOleoPersonalizado.PressaoMaxima), txtPressaoMaxima, 20, "bar", 1,
                   5),
    };
    return d;
}

TFormSensoresECalibracoes::TFormSensoresECalibracoes(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

// Runs after every load, so "Personalizado" brings back what the edits showed just after the
// latest load, not edits made since.
void TFormSensoresECalibracoes::AposCarregar()
{
    FCombVoltagemMin = Mostrado(*this, NomesComb[0]);
    FCombVoltagemMax = Mostrado(*this, NomesComb[1]);
    FCombPressao = Mostrado(*this, NomesComb[2]);
    FOleoVoltagemMin = Mostrado(*this, NomesOleo[0]);
    FOleoVoltagemMax = Mostrado(*this, NomesOleo[1]);
    FOleoPressao = Mostrado(*this, NomesOleo[2]);
}

void TFormSensoresECalibracoes::AoMudar(const TCampoForm &campo)
{
    const QString nome = QLatin1String(campo.Nome);
    const bool combustivel = nome == QLatin1String("cbxCombustivelPersonalizado");
    if (!combustivel && nome != QLatin1String("cbxOleolPersonalizado")) return;
    AplicarPredefinicao(combustivel, Combo(nome)->currentIndex());
}

void TFormSensoresECalibracoes::AplicarPredefinicao(bool combustivel, int item)
{
    // Valid items are 0 for the kept values and 1 to 8 for a table row. Anything else, such as -1
    // when the combo has no selection, returns without writing.
    if (item < 0 || item > int(std::size(Predefinicoes))) return;
    const auto &nomes = combustivel ? NomesComb : NomesOleo;
    std::array<Currency, 3> valores;
    if (item == 0) {
        valores = combustivel ? std::array{FCombVoltagemMin, FCombVoltagemMax, FCombPressao}
                              : std::array{FOleoVoltagemMin, FOleoVoltagemMax, FOleoPressao};
    } else {
        // Item 3, for example, takes row 2: 1.0 V at 0 bar, 5.0 V at maximum pressure and 12 bar,
        // in the order of nomes.
        const TPredefinicao &p = Predefinicoes[item - 1];
        valores = {Currency::fromString(QLatin1String(p.Tensao0)), Currency::fromString(QLatin1String(p.TensaoMax)),
                   Currency(p.Pressao)};
    }
    // Each value written saves the map, as a step would.
    for (size_t i = 0; i < 3; ++i) {
        const TCampoForm *c = Definicao().Campo(QLatin1String(nomes[i]));
        ExibirValor(*c, Edit(QLatin1String(nomes[i])), valores[i]);
    }
}
