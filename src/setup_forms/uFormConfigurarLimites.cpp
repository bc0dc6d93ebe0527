/*
 * Builds the alerts and protections form purely from a field table laid out in three columns. Each
 * column carries two alert groups: a heading in row 0 with its fields below it, and a second
 * heading in row 3 with its fields from row 4 on. Every field is bound to an Alertas member of the
 * map and is loaded and written by the base class. The only logic of the form's own is
 * HabilitarLimiteRPM. It runs after a load and after every change, and allows the oil rpm limit
 * only when the oil alert action asks for it.
 */
#include "uFormConfigurarLimites.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "uAjustesAdicionais.h"
#include "uCores.h"
#include "uTextosComuns.h"
#include "uTextosAjustes.h"

namespace {

const TTexto txtParaOAlerta = {"para o alerta", "for the alert", "pour l'alerte", "para la alerta"};

// Appends the four language entries of txtParaOAlerta to the matching entries of the label. For
// example, "Temperatura" becomes "Temperatura para o alerta".
TTexto ParaOAlerta(TTexto t)
{
    for (size_t i = 0; i < 4; ++i) t[i] += QLatin1Char(' ') + txtParaOAlerta[i];
    return t;
}

TCampoForm Pressao(const char *nome, TVinculo v, const TTexto &rotulo, const char *minimo, const char *maximo)
{
    // The limits are parsed from decimal strings by Currency::fromString, so values such as 0.1 or
    // 9.8 are kept exact. Every pressure field shares the same two steps.
    return CampoReal(nome, std::move(v), rotulo, Currency::fromString(QLatin1String(minimo)),
                     Currency::fromString(QLatin1String(maximo)), Currency::fromRaw(1000), Currency::fromRaw(2000))
        .Unidade_("bar");
}

TCampoForm Rpm(const char *nome, TVinculo v, const TTexto &rotulo)
{
    // Every rpm threshold runs from 1000 to 16000 rpm, with 100 and 1000 passed where the other
    // fields pass their small and large steps.
    return CampoReal(nome, std::move(v), rotulo, 1000, 16000, 100, 1000).Unidade_("RPM");
}

const TTexto txtPressaoBaixa = {"Pressão baixa", "Low pressure", "Pression basse", "Presión baja"};

} // namespace

TDefinicaoForm TformConfigurarLimites::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TformConfigurarLimites", {"Configurações de alertas e proteções", "Alert and protection settings", "Paramètres des alertes et protections", "Ajustes de alertas y protecciones"},
                                             {});
    d.CorGrupo = &TCores::Alertas;
    d.Colunas = 3;
    // Each entry gives a heading's name, text, column and row. Rows 0 and 3 hold the headings, and
    // the fields placed with Em sit in the rows between and below them.
    d.Rotulos = {
        {"lbInjetores", {"Abertura de injetores", "Injector opening", "Ouverture des injecteurs", "Apertura de inyectores"}, 0, 0, true},
        {"lbTempMotor", txtTemperaturaDoMotor, 1, 0, true},
        {"lbPressao", {"Excesso de pressão", "Overpressure", "Excès de pression", "Exceso de presión"}, 2, 0, true},
        {"lbRotacao", {"Excesso de rotação", "Excessive RPM", "Surrégime", "Exceso de RPM"}, 0, 3, true},
        {"lbOleo", txtPressaoDeOleo, 1, 3, true},
        {"lbCombustivel", txtPressaoDeCombustivel, 2, 3, true},
    };
    // Column 0 holds the injector and rpm alerts, column 1 the engine temperature and oil alerts
    // (oil fills rows 4 to 12), and column 2 the pressure and fuel alerts. The oil action combo
    // stores codes 0 to 2 in list order, and HabilitarLimiteRPM tests index 2 for "Limitar RPM".
    // Oil and fuel pressures share txtPressaoBaixa as the label of more than one edit.
    d.Campos = {
        CampoCheck("ckbInjetores_Habilitado", NO_MAPA(Alertas.Injetores.Ativado), txtAtivadoPergunta).Em(0, 1),
        CampoInteiro("edtInjetores_Porcentagem", NO_MAPA(Alertas.Injetores.Porcentagem),
                     ParaOAlerta({"Porcentagem", "Percentage", "Pourcentage", "Porcentaje"}), 0, 100, 1, 2)
            .Unidade_("%")
            .Em(0, 2),
        CampoCheck("ckbTempMotor_Habilitado", NO_MAPA(Alertas.TempMotor.Ativado), txtAtivadoPergunta).Em(1, 1),
        CampoInteiro("edtTemperaturaMotor_Temperatura", NO_MAPA(Alertas.TempMotor.Temperatura),
                     ParaOAlerta({"Temperatura", "Temperature", "Température", "Temperatura"}), 0, 180, 1, 2)
            .Unidade_("°C")
            .Em(1, 2),
        CampoCheck("ckbPressao_Habilitado", NO_MAPA(Alertas.Pressao.Ativado), txtAtivadoPergunta).Em(2, 1),
        Pressao("edtPressao_Pressao", NO_MAPA(Alertas.Pressao.Pressao), ParaOAlerta({"Pressão", "Pressure", "Pression", "Presión"}), "0.1", "5.5")
            .Em(2, 2),
        CampoCheck("ckbRotacao_Habilitado", NO_MAPA(Alertas.Rotacao.Ativado), txtAtivadoPergunta).Em(0, 4),
        Rpm("edtRotacao_RPM", NO_MAPA(Alertas.Rotacao.Rotacao), ParaOAlerta(txtRotacao)).Em(0, 5),

        CampoCheck("ckbOleo_Habilitado", NO_MAPA(Alertas.Oleo.Ativado), txtAtivadoPergunta).Em(1, 4),
        Pressao("edtOleo_PressaoAlta", NO_MAPA(Alertas.Oleo.PressaoAlta), {"Pressão alta", "High pressure", "Pression haute", "Presión alta"}, "1",
                "9.8")
            .Em(1, 5),
        CampoCheck("ckbOleo_Habilitado_PressaoBaixa", NO_MAPA(Alertas.Oleo.AtivadoPressaoBaixa),
                   {"Ativado pressão baixa?", "Low pressure enabled?", "Pression basse activée\u00A0?", "¿Presión baja activada?"})
            .Em(1, 6),
        Pressao("edtOleo_PressaoBaixa", NO_MAPA(Alertas.Oleo.PressaoBaixa), txtPressaoBaixa, "1", "9.8").Em(1, 7),
        CampoCheck("ckbOleo_HabilitadoVerificarPressao", NO_MAPA(Alertas.Oleo.AtivadoPressaoMin),
                   {"Ativar verificação de pressão?", "Enable pressure check?", "Vérifier la pression\u00A0?", "¿Verificar la presión?"})
            .Em(1, 8),
        Pressao("edtOleo_PressaoBaixaVerificar", NO_MAPA(Alertas.Oleo.PressaoBaixa_RPM), txtPressaoBaixa, "1", "9.8")
            .Em(1, 9),
        Rpm("edtOleo_RPMVerificar", NO_MAPA(Alertas.Oleo.RPM_Verificar), {"RPM a verificar", "RPM to check", "RPM à vérifier", "RPM a verificar"}).Em(1, 10),
        CampoCombo("cbxAlertaOleo", NO_MAPA(Alertas.Oleo.QuandoOcorrerAlerta),
                   {"Quando ocorrer o alerta?", "When does the alert occur?", "Quand l'alerte survient\u00A0?", "¿Cuándo ocurre la alerta?"},
                   {{{"Somente alertar", "Alert only", "Alerter seulement", "Solo alertar"}, 0},
                    {{"Desligar motor", "Switch engine off", "Couper le moteur", "Apagar el motor"}, 1},
                    {txtLimitarRPM, 2}})
            .Traduzidos(0)
            .DesconhecidoMostra(0)
            .Em(1, 11),
        CampoReal("edtOleo_LimitarRPM", NO_MAPA(Alertas.Oleo.LimitarRPMEm), txtLimitarRPM, 100, 0, 100,
                  200)
            .Ate(LimiteRotacaoMaxima())
            .Unidade_("RPM")
            .Em(1, 12),

        CampoCheck("ckbCombustivel_Habilitado", NO_MAPA(Alertas.Combustivel.Ativado), txtAtivadoPergunta).Em(2, 4),
        Pressao("edtCombustivel_PressaoBaixa", NO_MAPA(Alertas.Combustivel.PressaoBaixa), txtPressaoBaixa, "0.5", "8")
            .Em(2, 5),
        CampoCheck("ckbCombustivel_HabilitadoTolerancia", NO_MAPA(Alertas.Combustivel.AtivadoPressaoDif),
                   {"Ativado tolerância?", "Tolerance enabled?", "Tolérance activée\u00A0?", "¿Tolerancia activada?"})
            .Em(2, 6),
        Pressao("edtCombustivel_Tolerancia", NO_MAPA(Alertas.Combustivel.ToleranciaDiferencial),
                {"Tolerância", "Tolerance", "Tolérance", "Tolerancia"}, "0.5", "8")
            .Em(2, 7),
        Pressao("edtCombustivel_PressaoLinha", NO_MAPA(Alertas.Combustivel.PressaoDeLinha),
                {"Pressão da linha", "Line pressure", "Pression de la ligne", "Presión de la línea"}, "0.5", "8")
            .Em(2, 8),
    };
    return d;
}

TformConfigurarLimites::TformConfigurarLimites(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

void TformConfigurarLimites::AposCarregar() { HabilitarLimiteRPM(); }

// Every change re-checks the oil action, not only a change of cbxAlertaOleo; the check only
// toggles one edit, so repeating it costs nothing.
void TformConfigurarLimites::AoMudar(const TCampoForm &) { HabilitarLimiteRPM(); }

void TformConfigurarLimites::HabilitarLimiteRPM()
{
    // Index 2 is the third oil action item, "Limitar RPM", whose stored code is also 2.
    const bool limitar = Combo(QStringLiteral("cbxAlertaOleo"))->currentIndex() == 2;
    TEuComboEdit *limite = Edit(QStringLiteral("edtOleo_LimitarRPM"));
    // The edit is both disabled and set read-only, so neither the mouse nor the keyboard can
    // change the limit while another action is chosen.
    limite->setEnabled(limitar);
    limite->SetReadOnly(!limitar);
}
