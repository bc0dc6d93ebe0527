/*
 * Defines the engine start form and lets the base form load and save its fields, with two
 * additions. After each load, AposCarregar shows the bank B fields and their heading only when
 * UsaBancadaB finds a second bank in the configuration. The four cranking pulse fields go through
 * ExibirValor and ValorDoEdit. Showing a pulse keeps its exact value in FPulsos (and in
 * FCarregados while loading) and displays it cut to three decimals. Reading the edit swaps a text
 * that still matches one of those kept values back to the exact value, so an untouched pulse is
 * saved without losing the digit the text drops.
 */
#include "uFormPartidaDoMotor.h"

#include "EuComboEdit.h"
#include "SysUtils.h"
#include "uCamposAjustes.h"

#include <QLabel>
#include <algorithm>

namespace {

// The four cranking pulses: shown with three decimals of the value the map holds, which
// the form keeps behind the text: a pulse whose text still shows it (or shows the last
// load's) is written back as it is, and a step moves from it.
const char *const Pulsos[] = {"edtAdicionalPartidaFrio", "edtAdicionalPartidaQuente",
                              "edtBancadaB_AdicionalNaPartidaFrio", "edtBancadaB_AdicionalNaPartidaQuente"};
// The upper bound of every pulse field, in ms.
const Currency PulsoMaximo = 45;

// These three fields are shown or hidden together with the lbBancaB heading by AposCarregar.
const char *const CamposBancadaB[] = {"edtBancadaB_UtilizarAbaixoDe", "edtBancadaB_AdicionalNaPartidaFrio",
                                      "edtBancadaB_AdicionalNaPartidaQuente"};
const char *const lbBancaB = "lbBancaB";

// Integer division drops the last raw digit, so raw 12345 becomes 12340, and a negative value
// moves toward zero. The result is what a pulse edit shows and what ValorDoEdit compares against.
Currency Milesimos(Currency v) { return Currency::fromRaw(v.raw() / 10 * 10); }

TCampoForm CampoPulso(const char *nome, TVinculo v, const TTexto &rotulo, const TTexto &dica)
{
    // Pulses run from 0 to 45 ms, stepping by Cent(1) or by 1, and are shown with two decimals in
    // the list's own format.
    return CampoReal(nome, std::move(v), rotulo, 0, PulsoMaximo, Cent(1), 1).ComFormato("0.00").Unidade_("ms").ComDica(dica);
}

// Percentages and temperatures share the range 0 to 100 and differ only in the unit shown.
TCampoForm CampoPercentual(const char *nome, TVinculo v, const TTexto &rotulo, const TTexto &dica)
{
    return CampoUnidade(nome, std::move(v), rotulo, 0, 100, "%").ComDica(dica);
}

TCampoForm CampoTemperatura(const char *nome, TVinculo v, const TTexto &rotulo, const TTexto &dica)
{
    return CampoUnidade(nome, std::move(v), rotulo, 0, 100, "°C").ComDica(dica);
}

// Up to 25.5 s: the image keeps tenths of a second in one byte.
TCampoForm CampoDecaimento(const char *nome, TVinculo v, const TTexto &rotulo, const TTexto &dica)
{
    return CampoReal(nome, std::move(v), rotulo, 0, Cent(2550), Cent(10), Cent(20)).ComFormato("0.0").Unidade_("s").ComDica(dica);
}

} // namespace

TDefinicaoForm TformPartidaDoMotor::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(1);
    // Two columns. The bank B temperature and cold pulse go in column 0 at rows 7 and 8, and the
    // warm pulse in column 1 at row 8, under the heading defined below at row 6.
    d.Colunas = 2;
    d.Campos = {
        CampoPulso(Pulsos[0], NO_MAPA(AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAFrio),
                   {"Adicional de partida a frio", "Cold start extra", "Supplément de démarrage à froid", "Adicional de arranque en frío"},
                   {"Informe o tempo em milissegundos adicional na partida a frio.", "Enter the extra time in milliseconds at a cold start.", "Indiquez le temps supplémentaire en millisecondes au démarrage à froid.", "Indique el tiempo adicional en milisegundos en el arranque en frío."}),
        CampoPulso(Pulsos[1], NO_MAPA(AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAQuente),
                   {"Adicional de partida a quente", "Warm start extra", "Supplément de démarrage à chaud", "Adicional de arranque en caliente"},
                   {"Informe o tempo em milissegundos adicional na partida quente.", "Enter the extra time in milliseconds at a warm start.", "Indiquez le temps supplémentaire en millisecondes au démarrage à chaud.", "Indique el tiempo adicional en milisegundos en el arranque en caliente."}),
        CampoTemperatura("edtConsiderarTemperaturaFrio", NO_MAPA(AjustesAdicionais.PartidaDoMotor.TemperaturaFria),
                         {"Temp. considerada motor frio", "Temp. taken as cold engine", "Temp. considérée moteur froid", "Temp. considerada motor frío"},
                         {"Informe a temperatura considerada motor frio.", "Enter the temperature taken as a cold engine.", "Indiquez la température considérée moteur froid.", "Indique la temperatura considerada motor frío."}),
        CampoTemperatura("edtConsiderarTemperaturaQuente", NO_MAPA(AjustesAdicionais.PartidaDoMotor.TemperaturaQuente),
                         {"Temp. considerada motor quente", "Temp. taken as warm engine", "Temp. considérée moteur chaud", "Temp. considerada motor caliente"},
                         {"Informe a temperatura considerada com motor quente.", "Enter the temperature taken as a warm engine.", "Indiquez la température considérée moteur chaud.", "Indique la temperatura considerada motor caliente."}),
        // The image keeps one byte for this rpm and the on-screen start's switch-off rpm,
        // and the encoder writes the latter: the field edits that one, so what it shows is
        // what the map holds.
        CampoUnidade("edtRotacaoMaximaNaPartida", NO_MAPA(AjustesAdicionais.PartidaNaTela.RPMDesliga),
                     {"Rotação máxima considerada partida", "Maximum RPM taken as start", "Régime maximal considéré démarrage", "RPM máximas consideradas arranque"},
                     RotacaoDePartidaMinima, RotacaoDePartidaMaxima, "RPM",
                     10, 100)
            .ComDica({"Informe a rotação ( RPM ) máxima considerada na partida.", "Enter the maximum RPM still taken as the start.", "Indiquez le régime ( RPM ) maximal considéré comme démarrage.", "Indique las RPM máximas consideradas como arranque."}),
        CampoGraus("edtPontoIgnicaoNaPartida", NO_MAPA(AjustesAdicionais.PartidaDoMotor.PontoDeIgnicaoNaPartida),
                   {"Ponto de ignição na partida", "Ignition timing at start", "Avance à l'allumage au démarrage", "Avance de encendido en el arranque"})
            .ComDica({"Informe o ponto de ignição para a partida do motor.", "Enter the ignition timing for the engine start.", "Indiquez l'avance à l'allumage pour le démarrage du moteur.", "Indique el avance de encendido para el arranque del motor."}),
        CampoPercentual("edtAumentoParaOPrimeiroPulso",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.AumentoParaOPrimeiroPulso),
                        {"Aumento para o primeiro pulso", "Increase for the first pulse", "Hausse pour la première impulsion", "Aumento para el primer pulso"},
                        {"Informe o percentual para o aumento de pulso na primeira partida.", "Enter the pulse increase in percent for the first start.", "Indiquez la hausse d'impulsion en pourcentage au premier démarrage.", "Indique el aumento de pulso en porcentaje en el primer arranque."}),
        CampoPercentual("edtEnriquecimentoAposPartidaFrio",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.EnriquecimentoAposPartidaFrio),
                        {"Enriquecimento após partida frio", "Enrichment after cold start", "Enrichissement après démarrage à froid", "Enriquecimiento tras arranque en frío"},
                        {"Informe o percentual do enriquecimento após a partida a frio.", "Enter the enrichment percentage after a cold start.", "Indiquez le pourcentage d'enrichissement après un démarrage à froid.", "Indique el porcentaje de enriquecimiento tras un arranque en frío."}),
        CampoPercentual("edtEnriquecimentoAposPartidaQuente",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.EnriquecimentoAposPartidaQuente),
                        {"Enriquecimento após partida quente", "Enrichment after warm start", "Enrichissement après démarrage à chaud", "Enriquecimiento tras arranque en caliente"},
                        {"Informe o percentual do enriquecimento após a partida configurada quente.", "Enter the enrichment percentage after a warm start.", "Indiquez le pourcentage d'enrichissement après un démarrage à chaud.", "Indique el porcentaje de enriquecimiento tras un arranque en caliente."}),
        CampoDecaimento("edtTempoDeDecaimentoFrio",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.TempoDeDecaimentoParaEnriquecimentoFrio),
                        {"Tempo de decaimento para enriq. frio", "Decay time for cold enrich.", "Durée de décroissance enrich. froid", "Tiempo de decaimiento enriq. frío"},
                        {"Informe o tempo de decaimento da partida a frio.", "Enter the decay time after a cold start.", "Indiquez la durée de décroissance après un démarrage à froid.", "Indique el tiempo de decaimiento tras un arranque en frío."}),
        CampoDecaimento("edtTempoDeDecaimentoQuente",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.TempoDeDecaimentoParaEnriquecimentoQuente),
                        {"Tempo de decaimento para enriq. quente", "Decay time for warm enrich.", "Durée de décroissance enrich. chaud", "Tiempo de decaimiento enriq. caliente"},
                        {"Informe o tempo de decaimento para partida a quente.", "Enter the decay time after a warm start.", "Indiquez la durée de décroissance après un démarrage à chaud.", "Indique el tiempo de decaimiento tras un arranque en caliente."}),
        CampoTemperatura(CamposBancadaB[0], NO_MAPA(AjustesAdicionais.PartidaDoMotor.BancadaB_UtilizarAbaixoDe),
                         {"somente abaixo de", "only below", "seulement en dessous de", "solo por debajo de"}, {"Informe a temperatura para utilizar a bancada B.", "Enter the temperature below which bank B is used.", "Indiquez la température en dessous de laquelle la rampe B est utilisée.", "Indique la temperatura por debajo de la cual se usa la bancada B."})
            .Em(0, 7),
        CampoPulso(Pulsos[2], NO_MAPA(AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaFrio),
                   {"Partida a frio bancada B", "Cold start bank B", "Démarrage à froid rampe B", "Arranque en frío bancada B"},
                   {"Informar o tempo em milissegundos para acionamento da partida a frio na bancada B.", "Enter the time in milliseconds for the cold start on bank B.", "Indiquez le temps en millisecondes du démarrage à froid sur la rampe B.", "Indique el tiempo en milisegundos del arranque en frío en la bancada B."})
            .Em(0, 8),
        CampoPulso(Pulsos[3], NO_MAPA(AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaQuente),
                   {"Partida a quente bancada B", "Warm start bank B", "Démarrage à chaud rampe B", "Arranque en caliente bancada B"},
                   {"Informe o tempo em milissegundos da partida quente.", "Enter the time in milliseconds of the warm start.", "Indiquez le temps en millisecondes du démarrage à chaud.", "Indique el tiempo en milisegundos del arranque en caliente."})
            .Em(1, 8),
    };
    // Every edit is written when it is left; a change only marks the form.
    for (TCampoForm &c : d.Campos) c.Gatilho = TGatilho::Validacao;
    // The bank B heading is a section label at column 0, row 6. It is named so that AposCarregar
    // can show or hide it.
    TRotuloForm banca;
    banca.Nome = lbBancaB;
    banca.Texto = {"Utilizar bancada B", "Use bank B", "Utiliser la rampe B", "Utilizar bancada B"};
    banca.Coluna = 0;
    banca.Linha = 6;
    banca.Secao = true;
    d.Rotulos = {banca};
    return d;
}

TformPartidaDoMotor::TformPartidaDoMotor(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

// False only for a four-cylinder engine with semi-sequential injection or simultaneous A/B banks.
// For example, four cylinders with another injection and bank type gives true, and so does any
// other cylinder count.
bool TformPartidaDoMotor::UsaBancadaB(const TZembrax &mapa)
{
    const TConfiguracoes &c = mapa.Configuracoes;
    return !(c.NumeroCilindro == 4 && (c.TipoInjecao == tpSemisequencial || c.TipoBancada == tpAB_Simultanea));
}

void TformPartidaDoMotor::AposCarregar()
{
    // This runs after every load, so a configuration change shows or hides the bank B group the
    // next time the form loads.
    const bool bancadaB = UsaBancadaB(Mapa());
    for (const char *nome : CamposBancadaB) MostrarCampo(QLatin1String(nome), bancadaB);
    Rotulo(QLatin1String(lbBancaB))->setVisible(bancadaB);
}

// Returns the field's position in Pulsos by name, 0 to 3, or -1 for any other field. The position
// indexes FPulsos and FCarregados.
int TformPartidaDoMotor::IndicePulso(const TCampoForm &campo)
{
    for (size_t i = 0; i < std::size(Pulsos); ++i)
        if (qstrcmp(Pulsos[i], campo.Nome) == 0) return int(i);
    return -1;
}

void TformPartidaDoMotor::ExibirValor(const TCampoForm &campo, TEuComboEdit *edit, Currency valor)
{
    const int i = IndicePulso(campo);
    // Fields that are not pulses, or a missing edit, use the base display unchanged.
    if (i < 0 || !edit) return TFormConfiguracao::ExibirValor(campo, edit, valor);
    // The exact value is kept each time it is shown. The loaded copy changes only while the form
    // loads, so it keeps the last load's value after later steps.
    FPulsos[size_t(i)] = valor;
    if (FCarregandoDados) FCarregados[size_t(i)] = valor;
    // Example: a held raw 12345 is formatted from raw 12340 with three decimals.
    edit->setText(FormatCurr(QStringLiteral("0.000"), Milesimos(valor)));
}

bool TformPartidaDoMotor::ValorDoEdit(const TCampoForm &campo, const TEuComboEdit *edit, Currency &valor) const
{
    // A text the base cannot read fails here too, before any pulse handling.
    if (!TFormConfiguracao::ValorDoEdit(campo, edit, valor)) return false;
    const int i = IndicePulso(campo);
    if (i < 0) return true;
    // The text compares as a value: leaving the edit writes it in its shortest form.
    for (Currency exato : {FPulsos[size_t(i)], FCarregados[size_t(i)]})
        if (valor == Milesimos(exato)) {
            // When the parsed text equals the cut form of the last shown value, or failing that of
            // the last loaded one, the exact value replaces it. Raw 12345 shown as a text that
            // reads raw 12340 is written back as 12345, while any other text is written as typed.
            valor = exato;
            break;
        }
    // A pulse text that matches neither kept value is returned as parsed.
    return true;
}
