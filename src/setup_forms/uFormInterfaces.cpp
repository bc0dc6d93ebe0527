/*
 * Defines two small display forms as field lists bound to the map: one for the backlight levels
 * and the beep, one for the on-screen starter with its switch-off rpm. Only the backlight form
 * adds behaviour, raising levels below the minimum after each load.
 */
#include "uFormInterfaces.h"

#include "EuComboEdit.h"
#include "uAjustesAdicionais.h"
#include "uCamposAjustes.h"
#include "uCores.h"
#include "uTextosAjustes.h"
#include "uTextosComuns.h"

namespace {
// The lowest backlight level, used both as the fields' minimum and as the floor applied after
// loading.
constexpr int NivelMinimo = 5;

// Both backlight levels are integers from 5 to 100, stepping by 1, or by 5 with the larger step.
TCampoForm Nivel(const char *nome, TVinculo v, const TTexto &rotulo)
{
    return CampoInteiro(nome, std::move(v), rotulo, NivelMinimo, 100, 1, 5);
}
} // namespace

TDefinicaoForm TformInterfaces::DefinicaoPadrao()
{
    TDefinicaoForm d;
    d.Classe = "TformInterfaces";
    d.Titulo = txtInterfacesEDisplay;
    d.CorGrupo = &TCores::Configuracoes;
    d.CabecalhoClicavel = false;
    d.Campos = {
        Nivel("edtIluminacaoDia", NO_MAPA(Interfaces.IluminacaoDia), {"Iluminação dia", "Day brightness", "Luminosité jour", "Brillo de día"}),
        Nivel("edtIluminacaoNoite", NO_MAPA(Interfaces.IluminacaoNoite), {"Iluminação noite", "Night brightness", "Luminosité nuit", "Brillo de noche"}),
        CampoCheck("ckbBEEP", NO_MAPA(Interfaces.BEEP), {"BEEP ativado?", "BEEP enabled?", "BEEP activé\u00A0?", "¿BEEP activado?"}),
    };
    return d;
}

TformInterfaces::TformInterfaces(TZembrax &mapa, QWidget *parent) : TFormConfiguracao(mapa, DefinicaoPadrao(), parent) {}

void TformInterfaces::AposCarregar()
{
    // A loaded level below 5, for example 0, is set to 5 in its edit, so the edit starts inside
    // its own 5 to 100 range.
    for (const char *nome : {"edtIluminacaoDia", "edtIluminacaoNoite"}) {
        TEuComboEdit *e = Edit(QLatin1String(nome));
        if (e->AsInteger() < NivelMinimo) e->SetAsInteger(NivelMinimo);
    }
}

TDefinicaoForm TFormPartidaNaTela::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(17);
    d.Titulo = txtPartidaNaTela;
    d.CabecalhoClicavel = false;
    d.Rotulos = {{"lbT1", {"Somente injeção X9", "X9 ECU only", "ECU X9 seulement", "Solo ECU X9"}, 0, 0, true}};
    // The type combo stores 0 for off, 1 for START only and 2 for START/STOP. The rpm uses the
    // same start-rpm limits as the engine-start form's field on this member.
    d.Campos = {
        CampoCombo("rdgStart", NO_MAPA(AjustesAdicionais.PartidaNaTela.Tipo), txtTipo,
                   {{txtDesligado, 0},
                    {{"Somente START", "START only", "START uniquement", "Solo START"}, 1},
                    {Texto1("START/STOP"), 2}})
            .Traduzidos(0)
            .Em(0, 1),
        CampoInteiro("edtRPMDesliga", NO_MAPA(AjustesAdicionais.PartidaNaTela.RPMDesliga),
                     {"RPM para desligar motor de partida", "RPM to switch off the starter motor", "RPM pour couper le démarreur", "RPM para apagar el motor de arranque"},
                     RotacaoDePartidaMinima, RotacaoDePartidaMaxima, 10, 20)
            .Unidade_("RPM")
            .Em(0, 2),
    };
    return d;
}

TFormPartidaNaTela::TFormPartidaNaTela(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}
