/*
 * Defines the engine-characteristics settings page and opens it as a modal dialog. DefinicaoPadrao
 * lists the fields, most of them bound straight to map values that the TFormConfiguracao frame
 * loads, clamps and saves. The active map's name is bound to nothing, so this class carries it by
 * hand. AposCarregar puts the name into the edit after each load, and AntesDeGravar writes it back
 * at the start of every save, before the bound fields. Validar takes over the name edit entirely
 * and adds the name's length check to the number edit's validation.
 */
#include "uFormCaracteristicasDoMotor.h"

#include "EuComboEdit.h"
#include "SysUtils.h"
#include "uDlg.h"
#include "uTextosComuns.h"

namespace {
// Object names of the two edits, used both when the frame creates them and when this class looks
// them up.
const char *const edtNomeMapaAtivo = "edtNomeMapaAtivo";
const char *const edtNumeroMapaAtivo = "edtNumeroMapaAtivo";
} // namespace

TDefinicaoForm TformCaracteristicasDoMotor::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TformCaracteristicasDoMotor", txtConfiguracoesDoMotor, txtConfiguracoesDoMotor);

    // The empty binding makes the frame's load and write skip this field. The filter limits the
    // keys typed, and the Saida trigger saves when the edit is left.
    TCampoForm nome = CampoTexto(edtNomeMapaAtivo, {}, {"Nome do mapa ativo", "Active map name", "Nom de la cartographie active", "Nombre del mapa activo"},
                                 TamanhoNomeMapa);
    nome.Filtro = TFiltro::NomeMapa;
    nome.Gatilho = TGatilho::Saida;

    // The map keeps the names of maps 1 to 5.
    TCampoForm numero = CampoInteiro(edtNumeroMapaAtivo, NO_MAPA(ControleMapa.MapaAtivo),
                                     {"Nº do mapa", "Map no.", "N° de cartographie", "N.º de mapa"}, 1, 5, 0, 0)
                            .Digitavel();
    // With the Validacao trigger, the frame saves right after validating the number.
    numero.Gatilho = TGatilho::Validacao;

    const std::vector<TItem> mapTps = {Item("MAP", tpMAP), Item("TPS", tpTPS)};
    d.Campos = {
        nome,
        numero,
        CampoReal("edtRotacaoMaxima", NO_MAPA(Configuracoes.RotacaoMaxima), txtRotacaoMaxima,
                  1000, 16000, 200, 1000)
            .ComAjuste(TAjustePasso::Centena)
            .LimitarAoSair()
            .Unidade_("RPM"),
        CampoReal("edtPressaoMaxima", NO_MAPA(Configuracoes.PressaoMaxima), txtPressaoMaxima,
                  Currency::fromRaw(1000), 6, Currency::fromRaw(1000), Currency::fromRaw(2000))
            .Unidade_("bar"),
        [] {
            // With both steps zero, stepping works only because Ciclo is non-empty: OnKeyDownCampo
            // ignores fields whose cycle and steps are all empty.
            TCampoForm c = CampoInteiro("edtQtdCilindros", NO_MAPA(Configuracoes.NumeroCilindro),
                                        txtRotuloCilindros, 4, 8, 0, 0);
            c.Passo.Ciclo = {4, 6, 8};
            return c;
        }(),
        CampoCombo("cbxMapaPrincipal", NO_MAPA(Configuracoes.MapaPrincipal),
                   txtMapaPrincipalPor, mapTps)
            .OutroCodigo(1),
        CampoCombo("cbxLentaPor", NO_MAPA(Configuracoes.LentaPor), txtLentaPor, mapTps).OutroCodigo(0),
        CampoCombo("cbxInjecaoRapidaPor", NO_MAPA(Configuracoes.InjecaoRapidaPor),
                   txtInjecaoRapida,
                   {Item("TPS", tpTPS), Item("MAP", tpMAP), Item("MAP,TPS", tpMAP_TPS)})
            .OutroCodigo(2),
        // Offers "no" and "by MAP"; a map using the 3-D map by TPS (2) shows no
        // choice and keeps it.
        CampoCombo("cbxMapa3D", NO_MAPA(Configuracoes.Utilizar3D),
                   {"Utilizar mapa 3D complementar?", "Use the complementary 3D map?", "Utiliser la cartographie 3D complémentaire\u00A0?", "¿Utilizar el mapa 3D complementario?"},
                   {{txtNao, 0}, {txtSim, 1}})
            .Traduzidos(0),
    };
    return d;
}

TformCaracteristicasDoMotor::TformCaracteristicasDoMotor(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

void TformCaracteristicasDoMotor::AposCarregar()
{
    // Runs inside the frame's load, so the textChanged it fires writes nothing to the map.
    Edit(QLatin1String(edtNomeMapaAtivo))->setText(Mapa().ControleMapa.NomeMapaAtivo().trimmed());
}

void TformCaracteristicasDoMotor::AntesDeGravar()
{
    // Stored under the active map number as it stands before this save.
    TControleMapa &controle = Mapa().ControleMapa;
    const QString nome = Edit(QLatin1String(edtNomeMapaAtivo))->text().trimmed();
    // Written only when the trimmed text differs from the stored name, so leaving the edit
    // unchanged keeps the stored spacing.
    if (nome != controle.NomeMapaAtivo().trimmed())
        controle.SetNomeMapaAtivo(CentralizarNome(NomeMapaImprimivel(nome)));
}

void TformCaracteristicasDoMotor::edtNomeMapaAtivoValidate()
{
    // The untrimmed text is counted, so leading or trailing spaces count toward TamanhoNomeMapa
    // even though AntesDeGravar trims them.
    if (Edit(QLatin1String(edtNomeMapaAtivo))->text().size() > TamanhoNomeMapa) {
        MensagemDlg(Traduzir({"O nome do mapa não pode ser maior que 20 caracteres!",
                              "The map name cannot be longer than 20 characters!",
                              "Le nom de la cartographie ne peut pas dépasser 20 caractères\u00A0!",
                              "¡El nombre del mapa no puede tener más de 20 caracteres!"},
                             iIdioma));
        Abort();
    }
}

// Returning true tells the frame's ValidarCampo that this field is fully handled; returning false
// lets the frame clamp, snap and save as usual.
bool TformCaracteristicasDoMotor::Validar(const TCampoForm &campo, TEuComboEdit *)
{
    const QString nome = QLatin1String(campo.Nome);
    if (nome == QLatin1String(edtNomeMapaAtivo)) {
        edtNomeMapaAtivoValidate();
        Salvar();
        return true;
    }
    // The number is clamped to 1..5 and saved by the frame, after the name check.
    if (nome == QLatin1String(edtNumeroMapaAtivo)) edtNomeMapaAtivoValidate();
    return false;
}

bool ExecutarCaracteristicasDoMotor(TZembrax &mapa)
{
    // The form is reparented into the dialog, which owns it and deletes it when the call returns.
    return ExecutarComoDialogo(new TformCaracteristicasDoMotor(mapa));
}
