#include "uFormInterfaces.h"

#include "EuComboEdit.h"
#include "uAjustesAdicionais.h"
#include "uCores.h"

namespace {
constexpr int NivelMinimo = 5;

TCampoForm Nivel(const char *nome, TVinculo v, const TTexto &rotulo)
{
    return CampoInteiro(nome, std::move(v), rotulo, NivelMinimo, 100, 1, 5);
}
} // namespace

TDefinicaoForm TformInterfaces::DefinicaoPadrao()
{
    TDefinicaoForm d;
    d.Classe = "TformInterfaces";
    d.Titulo = {"Interfaces e display", "Interfaces and display", "Interface et affichage", "Interface e display"};
    d.CorGrupo = &TCores::Configuracoes;
    d.CabecalhoClicavel = false;
    d.Campos = {
        Nivel("edtIluminacaoDia", NO_MAPA(Interfaces.IluminacaoDia), Texto2("Iluminação dia", "Day lighting")),
        Nivel("edtIluminacaoNoite", NO_MAPA(Interfaces.IluminacaoNoite), Texto2("Iluminação noite", "Night lighting")),
        CampoCheck("ckbBEEP", NO_MAPA(Interfaces.BEEP), Texto2("BEEP ativado?", "BEEP actived?")),
    };
    return d;
}

TformInterfaces::TformInterfaces(TZembrax &mapa, QWidget *parent) : TFormConfiguracao(mapa, DefinicaoPadrao(), parent) {}

void TformInterfaces::AposCarregar()
{
    // The image holds these settings only from version 2 on (the encoder writes beep on otherwise).
    if (Mapa().Versao < Currency(2)) Check(QStringLiteral("ckbBEEP"))->setChecked(true);
    for (const char *nome : {"edtIluminacaoDia", "edtIluminacaoNoite"}) {
        TEuComboEdit *e = Edit(QLatin1String(nome));
        if (e->AsInteger() < NivelMinimo) e->SetAsInteger(NivelMinimo);
    }
}

TDefinicaoForm TFormPartidaNaTela::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(17);
    d.Titulo = Texto2("Partida na tela", "Start/Stop in the touch");
    d.CabecalhoClicavel = false;
    d.Rotulos = {{"lbT1", Texto2("Somente injeção X9", "just injection X9"), 0, 0, true}};
    d.Campos = {
        CampoCombo("rdgStart", NO_MAPA(AjustesAdicionais.PartidaNaTela.Tipo), Texto2("Tipo", "Type"),
                   {{{"Desligado", "OFF", "Désactivé", "Apagado"}, 0},
                    {{"Somente START", "START only", "uniquement START", "Solo START"}, 1},
                    {Texto1("START/STOP"), 2}})
            .Traduzidos(0)
            .Em(0, 1),
        CampoInteiro("edtRPMDesliga", NO_MAPA(AjustesAdicionais.PartidaNaTela.RPMDesliga),
                     Texto2("RPM para desligar motor de partida", "RPM to power off start engine"), 10, 400, 10, 20)
            .Unidade_("RPM")
            .Em(0, 2),
    };
    return d;
}

TFormPartidaNaTela::TFormPartidaNaTela(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}
