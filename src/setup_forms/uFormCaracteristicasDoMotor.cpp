#include "uFormCaracteristicasDoMotor.h"

#include "EuComboEdit.h"
#include "SysUtils.h"
#include "uDlg.h"

namespace {
const char *const edtNomeMapaAtivo = "edtNomeMapaAtivo";
const char *const edtNumeroMapaAtivo = "edtNumeroMapaAtivo";
} // namespace

TDefinicaoForm TformCaracteristicasDoMotor::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TformCaracteristicasDoMotor", Texto2("do motor", "engine"),
                                             QStringLiteral("Características do motor"));

    TCampoForm nome = CampoTexto(edtNomeMapaAtivo, {}, Texto2("Nome do mapa ativo", "Name is Map actived"),
                                 TamanhoNomeMapa);
    nome.Filtro = TFiltro::NomeMapa;
    nome.Gatilho = TGatilho::Saida;

    // The map keeps the names of maps 1 to 5.
    TCampoForm numero = CampoInteiro(edtNumeroMapaAtivo, NO_MAPA(ControleMapa.MapaAtivo),
                                     Texto2("N° Mapa", "Number Map"), 1, 5, 0, 0)
                            .Digitavel();
    numero.Gatilho = TGatilho::Validacao;

    const std::vector<TItem> mapTps = {Item("MAP", tpMAP), Item("TPS", tpTPS)};
    d.Campos = {
        nome,
        numero,
        CampoReal("edtRotacaoMaxima", NO_MAPA(Configuracoes.RotacaoMaxima), Texto2("Rotação máxima", "RPM limiter"),
                  1000, 16000, 200, 1000)
            .ComAjuste(TAjuste::Centena)
            .LimitarAoSair()
            .Unidade_("RPM"),
        CampoReal("edtPressaoMaxima", NO_MAPA(Configuracoes.PressaoMaxima), Texto2("Pressão máxima", "Boost Limiter"),
                  Currency::fromRaw(1000), 6, Currency::fromRaw(1000), Currency::fromRaw(2000))
            .Unidade_("bar"),
        [] {
            TCampoForm c = CampoInteiro("edtQtdCilindros", NO_MAPA(Configuracoes.NumeroCilindro),
                                        Texto2("Cilindros", "Cylinders"), 4, 8, 0, 0);
            c.Passo.Ciclo = {4, 6, 8};
            return c;
        }(),
        CampoCombo("cbxMapaPrincipal", NO_MAPA(Configuracoes.MapaPrincipal),
                   Texto2("Mapa principal por", "Main table load source"), mapTps)
            .OutroCodigo(1),
        CampoCombo("cbxLentaPor", NO_MAPA(Configuracoes.LentaPor), Texto2("Lenta por", "Slow by"), mapTps).OutroCodigo(0),
        CampoCombo("cbxInjecaoRapidaPor", NO_MAPA(Configuracoes.InjecaoRapidaPor),
                   Texto2("Injeção rápida", "Acceleration enrichment"),
                   {Item("TPS", tpTPS), Item("MAP", tpMAP), Item("MAP,TPS", tpMAP_TPS)})
            .OutroCodigo(2),
        // Offers "no" and "by MAP"; a map using the 3-D map by TPS (2) shows no
        // choice and keeps it.
        CampoCombo("cbxMapa3D", NO_MAPA(Configuracoes.Utilizar3D),
                   Texto2("Utilizar mapa 3D auxiliar?", "Map 3D auxiliary?"),
                   {{{"Nao", "No", "Non", "No"}, 0}, {{"Sim", "Yes", "Oui", "Si"}, 1}})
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
    Edit(QLatin1String(edtNomeMapaAtivo))->setText(Mapa().ControleMapa.NomeMapaAtivo().trimmed());
}

void TformCaracteristicasDoMotor::AntesDeGravar()
{
    // Stored under the active map number as it stands before this save.
    TControleMapa &controle = Mapa().ControleMapa;
    const QString nome = Edit(QLatin1String(edtNomeMapaAtivo))->text().trimmed();
    if (nome != controle.NomeMapaAtivo().trimmed())
        controle.SetNomeMapaAtivo(CentralizarNome(NomeMapaImprimivel(nome)));
}

void TformCaracteristicasDoMotor::edtNomeMapaAtivoValidate()
{
    if (Edit(QLatin1String(edtNomeMapaAtivo))->text().size() > TamanhoNomeMapa) {
        MensagemDlg(QStringLiteral("O nome do mapa não pode ser maior que 20 caracteres!"));
        Abort();
    }
}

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
    return ExecutarComoDialogo(new TformCaracteristicasDoMotor(mapa));
}
