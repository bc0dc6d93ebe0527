/*
 * Defines the output forms (cooling fan, fuel pump, variable cam, shift alert) as pure data, plus
 * the datalogger form, which puts a class over its definition. The names in the anonymous
 * namespace are shared by DefinicaoDatalogger and TformDatalogger, because the class finds its
 * widgets only by those names. AposCarregar and AoMudar both lead to AtualizarInicioDatalogger.
 * That method makes the start-rpm edit usable only while the start combo is on RPM, and shows the
 * lbJ9 note only while it is on the button start.
 */
#include "uFormsSaidas.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "uCamposAjustes.h"
#include "uTextosAjustes.h"

#include <QLabel>

namespace {
// A widget name used both when the field is declared and when the class looks the widget up.
// Changing the text here keeps the two in step.
const char *const cbxInicio = "cbxInicio";
const char *const edtDataloggerRotacaoInicio = "edtDataloggerRotacaoInicio";
const char *const lbJ9 = "lbJ9";
// These are the start combo's item values, listed in the same order as its items, so each value
// equals the item's index. AtualizarInicioDatalogger compares currentIndex against them, so
// reordering the items without this enum would break the check.
enum { InicioTwoStep, InicioRPM, InicioBotaoJ9 };
} // namespace

// The cooling fan form, tag 8: switch-on and switch-off temperatures, timing added and enrichment
// while the fan runs.
TDefinicaoForm DefinicaoEletroventilador()
{
    TDefinicaoForm d = DefinicaoMembro(8);
    // The switch-off edit's upper bound is read from the switch-on edit. With 95 shown there,
    // switch-off is held between 20 and 95.
    d.Campos = {
        CampoUnidade("edtAcionarAcimaDe", NO_MAPA(AjustesAdicionais.Eletroventilador.AcionarAcima),
                     {"Acionar acima de", "Turn on above", "Activer au-dessus de", "Activar por encima de"}, 20, 110, "°C")
            .ComDica({"Informe o valor da temperatura em graus para acionar o eletroventilador.", "Enter the temperature in degrees that turns the electric fan on.", "Indiquez la température en degrés qui active le ventilateur électrique.", "Indique la temperatura en grados que enciende el electroventilador."}),
        // Bounded by the switch-on value as the edit shows it at the key press.
        CampoUnidade("edtDesacionarAbaixoDe", NO_MAPA(AjustesAdicionais.Eletroventilador.DesacionarAbaixo),
                     {"Desacionar abaixo de", "Turn off below", "Désactiver en dessous de", "Desactivar por debajo de"}, 20, 0, "°C")
            .Ate(LimiteDoCampo("edtAcionarAcimaDe"))
            .ComDica({"Informe o valor da temperatura em graus para desacionar o eletroventilador.", "Enter the temperature in degrees that turns the electric fan off.", "Indiquez la température en degrés qui arrête le ventilateur électrique.", "Indique la temperatura en grados que apaga el electroventilador."}),
        // Up to what the image's signed quarter degrees hold.
        CampoGraus("edtCorrecaoPonto", NO_MAPA(AjustesAdicionais.Eletroventilador.CorrecaoPonto),
                   {"Somado ao ponto", "Added to the timing", "Ajouté à l'avance", "Sumado al avance"}, Cent(-1500), MaximoQuartosComSinal),
        CampoUnidade("edtCorrecaoComb", NO_MAPA(AjustesAdicionais.Eletroventilador.CorrecaoComb),
                     txtEnriquecimentoQuandoAcionado, 0, 100, "%"),
    };
    return d;
}

// The fuel pump form, tag 11: a single combo captioned with the member's own title. Each item
// carries its tp value, so the map stores that value, not the item's position.
TDefinicaoForm DefinicaoBombaDeCombustivel()
{
    TDefinicaoForm d = DefinicaoMembro(11);
    d.Campos = {
        CampoCombo("rdgBombaCombustivel", NO_MAPA(AjustesAdicionais.BombaCombustivel), TituloMembro(11),
                   {{{"Temporizada", "Timed", "Temporisée", "Temporizada"}, tpTemporizada},
                    {{"Sempre ligada", "Always on", "Toujours en marche", "Siempre encendida"}, tpSempreLigada},
                    {txtDesligado, tpDesligada}})
            .Traduzidos()
            .ComDica({"Selecione o modo de funcionamento da bomba de combustível.", "Select how the fuel pump works.", "Choisissez le mode de fonctionnement de la pompe à carburant.", "Seleccione el modo de funcionamiento de la bomba de combustible."}),
    };
    return d;
}

// The variable cam form, tag 12. The lower bound of the off rpm is read from the on-rpm edit
// through De. With 4000 typed as the on rpm, the off edit takes nothing below 4000.
TDefinicaoForm DefinicaoComandoVariavel()
{
    TDefinicaoForm d = DefinicaoMembro(12);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ComandoVariavel.Ativado)),
        CampoRPM("edtRotacaoAtiva", NO_MAPA(AjustesAdicionais.ComandoVariavel.RotacaoAtiva),
                 {"RPM para acionar", "RPM to turn on", "RPM pour activer", "RPM para activar"}, 1000)
            .ComDica({"Informe a rotação RPM para acionar o comando.", "Enter the RPM that turns the variable cam on.", "Indiquez le régime qui active le calage variable.", "Indique las RPM que activan la distribución variable."}),
        CampoRPM("edtRotacaoDesativa", NO_MAPA(AjustesAdicionais.ComandoVariavel.RotacaoDesativa),
                 {"RPM para desacionar", "RPM to turn off", "RPM pour désactiver", "RPM para desactivar"}, 0)
            .De(LimiteDoCampo("edtRotacaoAtiva"))
            .ComDica({"Informe a rotação RPM para desacionar o comando.", "Enter the RPM that turns the variable cam off.", "Indiquez le régime qui désactive le calage variable.", "Indique las RPM que desactivan la distribución variable."}),
    };
    return d;
}

// The shift alert form, tag 10: two independent pairs of enable and rpm, one for the instrument
// panel and one for the auxiliary output. Neither pair bounds the other.
TDefinicaoForm DefinicaoShiftAlert()
{
    TDefinicaoForm d = DefinicaoMembro(10);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ShiftAlert.Ativado)),
        CampoRPM("edtRotacaoInstrumentos", NO_MAPA(AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno),
                 {"Alerta no painel de instrumentos", "Alert on the instrument panel", "Alerte sur le tableau de bord", "Alerta en el tablero de instrumentos"}, 1000)
            .ComDica({"Informe a rotação ( RPM ) desejada para o shift light no painel de instrumentos.", "Enter the RPM for the shift light on the instrument panel.", "Indiquez le régime ( RPM ) du shift light sur le tableau de bord.", "Indique las RPM del shift light en el tablero de instrumentos."}),
        CampoAtivado("ckbAtivadoAuxiliar", NO_MAPA(AjustesAdicionais.ShiftAlert.AtivadoAuxiliar)),
        CampoRPM("edtRotacaoAuxiliar", NO_MAPA(AjustesAdicionais.ShiftAlert.RotacaoAuxiliar),
                 {"Alerta na saída auxiliar", "Alert on the auxiliary output", "Alerte sur la sortie auxiliaire", "Alerta en la salida auxiliar"}, 1000)
            .ComDica({"Informe a rotação ( RPM ) para acionar a saída auxiliar.", "Enter the RPM that turns the auxiliary output on.", "Indiquez le régime ( RPM ) qui active la sortie auxiliaire.", "Indique las RPM que activan la salida auxiliar."}),
    };
    return d;
}

// The datalogger form, tag 0. The sampling combo's items carry numeric values, not their
// positions, while the start combo's values equal their positions through the enum.
TDefinicaoForm DefinicaoDatalogger()
{
    TDefinicaoForm d = DefinicaoMembro(0);
    d.Campos = {
        CampoAtivado("ckbDataloggerAtivado", NO_MAPA(DataLogger.Ativado), txtAtivadoPergunta),
        CampoCombo(cbxInicio, NO_MAPA(DataLogger.InicioPor), {"início do log", "log start", "début du journal", "inicio del logger"},
                   {{Texto1("TWO STEP"), InicioTwoStep},
                    {Texto1("RPM"), InicioRPM},
                    {{"Botão esquerdo J9", "J9 left button", "Bouton gauche J9", "Botón izquierdo J9"}, InicioBotaoJ9}})
            .Traduzidos()
            .ComDica({"Início por?", "Start by?", "Début par\u00A0?", "¿Inicio por?"}),
        CampoCombo("cbxDataloggerTaxaAmostragem", NO_MAPA(DataLogger.TaxaAmostragem),
                   {"Taxa de amostragem", "Sampling rate", "Taux d'échantillonnage", "Tasa de muestreo"},
                   {Item("50Hz ( 20ms ) 55s", 20), Item("20Hz ( 50ms ) 2min17s", 50), Item("100Hz ( 10 ms )", 100)})
            .ComDica({"Selecione a taxa de amostragem em Hz.", "Select the sampling rate in Hz.", "Choisissez le taux d'échantillonnage en Hz.", "Seleccione la tasa de muestreo en Hz."}),
        CampoRPM(edtDataloggerRotacaoInicio, NO_MAPA(DataLogger.RotacaoInicioRPM),
                 {"Rotação de início do log", "Log start RPM", "Régime de début du journal", "RPM de inicio del logger"}, 500)
            .ComDica({"Informe a rotação ( RPM ) desejada para acionar o datalogger.", "Enter the RPM that starts the datalogger.", "Indiquez le régime ( RPM ) qui démarre le datalogger.", "Indique las RPM que inician el datalogger."}),
    };
    // A label outside the field list, found later by its name lbJ9. Column and row place it on the
    // form's grid.
    TRotuloForm nota;
    nota.Nome = lbJ9;
    nota.Texto = {"Opção ativada apenas para a injeção EFI-J9", "Option enabled only for the EFI-J9 ECU", "Option activée uniquement pour l'ECU EFI-J9", "Opción activada solo para la ECU EFI-J9"};
    nota.Coluna = 0;
    nota.Linha = 4;
    nota.Plano = true;
    d.Rotulos = {nota};
    return d;
}

// The base class builds every widget from the definition first, so Edit and Rotulo can find them
// by name here.
TformDatalogger::TformDatalogger(TZembrax &mapa, QWidget *parent) : TFormConfiguracao(mapa, DefinicaoDatalogger(), parent)
{
    // Shown with four digits once validated (0500).
    Edit(QLatin1String(edtDataloggerRotacaoInicio))->SetStrZero(4);
    // Hidden from the start. AposCarregar then sets it from the start choice that was loaded.
    Rotulo(QLatin1String(lbJ9))->setVisible(false);
}

// Runs once the map's values are in the widgets, so the combo's index already reflects the stored
// InicioPor.
void TformDatalogger::AposCarregar() { AtualizarInicioDatalogger(); }

// Only the start combo changes other widgets. A change to any other field is ignored here.
void TformDatalogger::AoMudar(const TCampoForm &campo)
{
    if (QLatin1String(campo.Nome) == QLatin1String(cbxInicio)) AtualizarInicioDatalogger();
}

// This can run at any time after construction. It reads only the combo's current index and leaves
// the rpm value as it is.
void TformDatalogger::AtualizarInicioDatalogger()
{
    const int inicio = Combo(QLatin1String(cbxInicio))->currentIndex();
    TEuComboEdit *rpm = Edit(QLatin1String(edtDataloggerRotacaoInicio));
    // Read-only, disabled and left out of the tab order together, so the rpm cannot be typed or
    // reached by keyboard unless the start is by RPM.
    const bool porRPM = inicio == InicioRPM;
    rpm->SetReadOnly(!porRPM);
    rpm->setEnabled(porRPM);
    rpm->setFocusPolicy(porRPM ? Qt::StrongFocus : Qt::NoFocus);
    // Index 2, the button start, is the only one that shows the note.
    Rotulo(QLatin1String(lbJ9))->setVisible(inicio == InicioBotaoJ9);
}
