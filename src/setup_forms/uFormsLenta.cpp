#include "uFormsLenta.h"

#include "uCamposAjustes.h"

TDefinicaoForm DefinicaoControleDeLentaPorPonto()
{
    TDefinicaoForm d = DefinicaoMembro(6);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.Ativado), txtAtivadoPergunta),
        CampoUnidade("edtRotacaoAlvoFrio", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.RotacaoAlvoFrio),
                     Texto2("Rotação alvo a frio", "Target rotation cold"), 400, 2550, "RPM", 10, 20)
            .ComDica("Informe a rotação ( RPM ) alvo para o motor frio."),
        CampoUnidade("edtRotacaoAlvoQuente", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.RotacaoAlvoQuente),
                     Texto2("Rotação alvo a quente", "Target rotation the warm"), 400, 2550, "RPM", 10, 20)
            .ComDica("Informe a rotação ( RPM )  alvo para o motor quente."),
        CampoUnidade("edtNivelReacao", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.NivelReacao),
                     Texto2("Nivel de reação", "Reaction level"), 1, 30, "%")
            .ComDica("Informe o percentual do nivel de reação do controle."),
        CampoGraus("edtPontoDeIgnicaoMinimo", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.PontoIgnicaoMinimo),
                   Texto2("Ponto de Ignição mínimo", "ignition advance minimum"))
            .ComDica("Informe o ponto de ignição mínima onde o controle poderá atuar."),
        CampoGraus("edtPontoDeIgnicaoMaximo", NO_MAPA(AjustesAdicionais.ControleDeLentaPorPonto.PontoIgnicaoMaximo),
                   Texto2("Ponto de Ignição máximo", "ignition advance maximum"))
            .ComDica("Informe o ponto de ignição máxima onde o controle poderá atuar."),
    };
    return d;
}

TDefinicaoForm DefinicaoAtuadorDeLenta()
{
    TDefinicaoForm d = DefinicaoMembro(9);
    const auto segundos = [](const char *nome, TVinculo v, const TTexto &rotulo) {
        return CampoReal(nome, std::move(v), rotulo, 0, 10, Cent(10), Cent(20)).ComFormato("0.00").Unidade_("seg.");
    };
    // The record's rpm field says "above"; it holds the rpm below which the actuator acts.
    d.Campos = {
        CampoUnidade("edtAcionarAtuadorAbaixoDeRPM", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.AcionarAtuadorAcimaDeRPM),
                     Texto2("Acionar abaixo de", "Trigger below"), 500, 2000, "RPM", 10, 100)
            .ComDica("Informe o RPM que o atuador irá inciar."),
        CampoUnidade("edtDesligarAtuadorAcimaDe",
                     NO_MAPA(AjustesAdicionais.AtuadorDeLenta.DesligarAtuadorAcimaDeTemperatura),
                     Texto1("Desligar atuador acima de"), 10, 110, "°C")
            .ComDica("Informe a temperatura em graus que o atuador irá desligar."),
        segundos("edtAcionarAtuadorNaPartida", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.AcionarAtuadorNaPartidaPor),
                 Texto2("Acionar atuador na partida por", "Trigger actuator in the start by"))
            .ComDica("Informe o tempo em segundos que o atuador irá permanecer na partida."),
        segundos("edtPermanecerAcionadoPor", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.PermanecerAcionadoPor),
                 Texto2("Permanecer acionado por", "Remain powered by"))
            .ComDica("Informe em segundos o tempo que o atuador irá permanecer acionado."),
        CampoUnidade("edtQuandoAcionadoEnriquecer", NO_MAPA(AjustesAdicionais.AtuadorDeLenta.QuandoAcionadoEnriquecer),
                     Texto2("Enriquecimento quando acionado", "Enrichment when triggered"), 0, 100, "%")
            .ComDica("Informe o percentual que deve enriquecer quando acionado o atuador."),
        // From 0: the image keeps the angle in an unsigned byte.
        CampoGraus("edtQuandoAcionadoSomarAoPonto",
                   NO_MAPA(AjustesAdicionais.AtuadorDeLenta.QuandoAcionadoSomarAoPontoPrincipal),
                   Texto2("Somado ao ponto quando acionado", "add to the point when triggered"), 0, 15)
            .ComDica("Informe o ponto de ignição a ser somado quando o atuador estiver ativo."),
    };
    return d;
}
