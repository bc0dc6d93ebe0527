#include "uFormsCortes.h"

#include "EuComboEdit.h"
#include "uCamposAjustes.h"

namespace {
const TTexto txtEnriquecimentoComb = Texto2("Enriquecimento de combustível", "Enrichment of fuel");
const TTexto txtPontoFixo = Texto2("Ponto de Ignição (fixo)", "ignition advance (fixed)");
const TTexto txtAtrasoDePonto = Texto2("Atraso de ponto", "Point retard");
} // namespace

TDefinicaoForm DefinicaoCutOff()
{
    TDefinicaoForm d = DefinicaoMembro(3);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.CutOff.Ativado)),
        CampoReal("edtAtrsaoNoCorte", NO_MAPA(AjustesAdicionais.CutOff.TempoDeAtrasoNoCorte),
                  Texto2("Atraso no corte", "Delay in court"), Cent(10), 10, Cent(10), Cent(20))
            .ComFormato("0.0")
            .Unidade_("sec.")
            .ComDica("Informe o tempo em segundos para o atraso do corte."),
        CampoRPM("edtRotacao", NO_MAPA(AjustesAdicionais.CutOff.CorteComRPMAcimaDe),
                 Texto2("Corte p/ TPS = 0% e RPM acima de", "Cut to TPS = 0% and RPM above"), 800)
            .ComDica("Informe a rotação ( RPM ) para o corte com o TPS em 0%."),
        // The image byte of the backfire flag is also a point of the boost temperature
        // axis, written after it: the flag can be shown but not set from here.
        CampoCheck("ckbBackFire", NO_MAPA(AjustesAdicionais.CutOff.BackFire), Texto1("Backfire?"))
            .SomenteLeitura()
            .ComDica("Somente leitura: o byte do backfire na ECU também guarda um ponto da temperatura do "
                     "boost, gravado depois dele."),
        CampoReal("edtTempoInjecao", NO_MAPA(AjustesAdicionais.CutOff.TempoInjecao),
                  Texto2("Tempo de injeção", "Time of injection"), 0, Cent(432), Cent(1), Cent(5))
            .ComFormato("0.00")
            .Unidade_("ms")
            .ComDica("Informe o tempo de injeção durente o backfire."),
        CampoGraus("edtPontoIgnicao", NO_MAPA(AjustesAdicionais.CutOff.PontoIgnicao),
                   Texto2("Ponto de Ignição", "ignition advance"))
            .ComDica("Informe o ponto de ignição durante o backfire."),
    };
    return d;
}

TDefinicaoForm DefinicaoLimitador()
{
    TDefinicaoForm d = DefinicaoMembro(2);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.Ativado), txtAtivadoPergunta),
        CampoReal("edtPressao", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.PressaoDeCorte),
                  Texto2("Pressão de corte", "Pressure cutting"), Cent(10), 6, Cent(10), Cent(20))
            .ComFormato("0.00")
            .Unidade_("Bar")
            .ComDica("Informe o valor da pressão em bar para corte."),
        CampoRPM("edtRotacao", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.RotacaoDeCorte),
                 Texto2("Rotação de corte", "Rotation cutting"), 2000)
            .ComDica("Informe o valor da rotação para corte final."),
        CampoGraus("edtAtrasoDePonto", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.PontoAtraso),
                   txtAtrasoDePonto, -30, 5)
            .ComDica("Informe o valor do atraso do ponto durante o limitador."),
        CampoCombo("rdgTipoCorte", NO_MAPA(AjustesAdicionais.LimitadorDeRotacaoEPressao.TipoDeCorte),
                   Texto2("Tipo de corte", "Type cutting"),
                   {{{"Combustível", "Fuel", "Carburant", "Combustivel"}, tpCombustivel},
                    {{"Ignição", "Ignition", "Allumage", "Ignicion"}, tpIgnicao}})
            .Traduzidos()
            .ComDica("Selecione o tipo de corte para rotação."),
    };
    return d;
}

TDefinicaoForm DefinicaoCorteDeArrancada()
{
    TDefinicaoForm d = DefinicaoMembro(4);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.CorteDeArrancada.Ativado)),
        CampoRPM("edtCorteEm", NO_MAPA(AjustesAdicionais.CorteDeArrancada.CorteEmRPM), Texto2("Corte em", "Cut in"), 1500)
            .ComDica("Informe o RPM desejado para o corte de arrancada."),
        CampoGraus("edtPonto", NO_MAPA(AjustesAdicionais.CorteDeArrancada.PontoDeIgnicao), txtPontoFixo)
            .ComDica("Informe o ponto fixo de ignção no corte de arrancada."),
        CampoUnidade("edtEnriquecimento", NO_MAPA(AjustesAdicionais.CorteDeArrancada.Enriquecimento),
                     txtEnriquecimentoComb, -30, 30, "%")
            .ComDica("Informe o enriquecimento de combustível no corte de arrancada."),
        CampoUnidade("edtIniciarCorrecaoAntes", NO_MAPA(AjustesAdicionais.CorteDeArrancada.IniciarCorrecaoAntesRPM),
                     Texto2("Iniciar correção antes", "Start correction before"), 0, 2550, "RPM", 10, 20)
            .ComDica("Informe o RPM para iniciar as correções no corte de arrancada."),
    };
    return d;
}

TDefinicaoForm DefinicaoModoBurnout()
{
    TDefinicaoForm d = DefinicaoMembro(7);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ModoBurnout.Ativado), txtAtivadoPergunta),
        CampoRPM("edtCorteArrancada", NO_MAPA(AjustesAdicionais.ModoBurnout.CorteArrancadaRPM),
                 Texto2("Corte de arrancada para burnout", "Start-up cut for burnout"), 1500)
            .Centenas()
            .ComDica("Informe o corte de arrancada para o burnout."),
        CampoRPM("edtLimiteFinal", NO_MAPA(AjustesAdicionais.ModoBurnout.LimitadorFinalRPM),
                 Texto2("Limitador final para burnout", "Final limiter for burnout"), 2500, 100, 100)
            .Centenas()
            .ComDica("Informe o RPM final para o corte do burnout."),
        CampoGraus("edtPonto", NO_MAPA(AjustesAdicionais.ModoBurnout.PontoFixoNoCorte), txtPontoFixo)
            .ComDica("Informe o ponto fixo no corte de arrancada com burnout ativo."),
        CampoUnidade("edtEnriquecimento", NO_MAPA(AjustesAdicionais.ModoBurnout.EnriquecimentoCombustivel),
                     txtEnriquecimentoComb, -30, 30, "%")
            .ComDica("Informe o enriquecimento de combustível no modo burnout."),
        CampoAtivado("ckbAtivadoDesligarModoBurnout", NO_MAPA(AjustesAdicionais.ModoBurnout.AtivadoModoDesliga),
                     txtAtivadoPergunta)
            .ComDica("Habilita ou desabilita o desligamento do modo burnout."),
        CampoUnidade("edtDesligarModoRPMAbaixo", NO_MAPA(AjustesAdicionais.ModoBurnout.DesligarModoRPMAbaixo),
                     Texto2("Desl. modo burnout após ativado e RPM abaixo de", "Turn off burnout after and RPM below"),
                     1000, 5200, "RPM", 100, 100)
            .Centenas()
            .ComDica("Informe o RPM desejado e habilite a função para desligar o modo burnout automático."),
    };
    return d;
}

TDefinicaoForm DefinicaoAntiLag()
{
    TDefinicaoForm d = DefinicaoMembro(15);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.AntiLag.Ativado), txtAtivadoPergunta),
        CampoReal("edtIniciarEm", NO_MAPA(AjustesAdicionais.AntiLag.IniciarEm), Texto2("Iniciar em", "Start at"), 0,
                  Cent(120), Cent(1), Cent(2))
            .ComFormato("0.00")
            .Unidade_("bar")
            .ComDica("Informe a pressão inicia do anti-lag em ( bar )"),
        CampoReal("edtTerminarEm", NO_MAPA(AjustesAdicionais.AntiLag.TerminarEm), Texto2("até", "to"), Cent(10),
                  Cent(350), Cent(10), Cent(20))
            .ComFormato("0.00")
            .Unidade_("bar")
            .ComDica("Informe a pressão até onde o anti-lag ficará ativo."),
        CampoGraus("edtAtrasarPontoEm", NO_MAPA(AjustesAdicionais.AntiLag.AtrasarPonto), txtAtrasoDePonto, -30, 30)
            .ComDica("Informe o ponto em graus na hora do anti-lag."),
        CampoUnidade("edtEnriquecimento", NO_MAPA(AjustesAdicionais.AntiLag.Enriquecer),
                     Texto2("Enriquecimento", "Enrichment"), 0, 100, "%")
            .ComDica("Informe o percentual do enriquecimento do combustível."),
    };
    return d;
}

TDefinicaoForm DefinicaoShiftGear()
{
    TDefinicaoForm d = DefinicaoMembro(18);
    d.Campos = {
        CampoAtivado("ckbAtiva", NO_MAPA(AjustesAdicionais.ShiftGear.Ativado), txtAtivadoPergunta),
        // The record holds the time x 100; the Shift step is the smaller one.
        CampoReal("edtTempoCorte", NO_MAPA(AjustesAdicionais.ShiftGear.TempoCorteMS),
                  Texto2("Tempo de corte", "Cutting time"), 0, 4, Cent(10), Cent(2))
            .ComEscala(1, 100)
            .ComFormato("0.0")
            .Unidade_("ms")
            .ComDica("Informe o valor de tempo do corte em ms."),
        CampoUnidade("edtTPSMinimo", NO_MAPA(AjustesAdicionais.ShiftGear.TPSMinimo), Texto2("TPS mínimo", "Minimum TPS"),
                     0, 90, "%", 1, 5)
            .ComDica("Informe o valor do TPS mínimo para acionar"),
        CampoCombo("cbxTipoSinal", NO_MAPA(AjustesAdicionais.ShiftGear.BotaoInvertido), Texto2("Tipo", "Type"),
                   ItensNormalInvertido(0, 1))
            .Traduzidos(),
    };
    return d;
}

void MarcarAoRecusarTecla(TFormConfiguracao &form)
{
    for (const TCampoForm &campo : form.Definicao().Campos) {
        TEuComboEdit *e = form.Edit(QLatin1String(campo.Nome));
        if (!e || campo.Filtro != TFiltro::Bloqueado) continue;
        TFormConfiguracao *f = &form;
        e->OnKeyPress = [f](QObject *s, QChar &k) {
            f->OnKeyBloqueadaDigitacao(s, k);
            f->SetTemAlteracao(true);
        };
    }
}

TformShiftGear::TformShiftGear(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoShiftGear(), parent)
{
    MarcarAoRecusarTecla(*this);
}

void TformShiftGear::AposCarregar()
{
    constexpr int TempoMaximo = 400; // 4 ms
    if (Mapa().AjustesAdicionais.ShiftGear.TempoCorteMS > TempoMaximo) Edit(QStringLiteral("edtTempoCorte"))->SetAsCurrency(4);
}
