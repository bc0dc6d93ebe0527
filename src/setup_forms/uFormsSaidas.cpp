#include "uFormsSaidas.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "uCamposAjustes.h"

#include <QLabel>

namespace {
const char *const cbxInicio = "cbxInicio";
const char *const edtDataloggerRotacaoInicio = "edtDataloggerRotacaoInicio";
const char *const lbJ9 = "lbJ9";
enum { InicioTwoStep, InicioRPM, InicioBotaoJ9 };
} // namespace

TDefinicaoForm DefinicaoEletroventilador()
{
    TDefinicaoForm d = DefinicaoMembro(8);
    d.Campos = {
        CampoUnidade("edtAcionarAcimaDe", NO_MAPA(AjustesAdicionais.Eletroventilador.AcionarAcima),
                     Texto2("Acionar acima de", "Trigger above"), 20, 110, "°C")
            .ComDica("Informe o valor da temperatura em graus para acionar ventoinha do motor."),
        // Bounded by the switch-on value as the edit shows it at the key press.
        CampoUnidade("edtDesacionarAbaixoDe", NO_MAPA(AjustesAdicionais.Eletroventilador.DesacionarAbaixo),
                     Texto2("Desacionar abaixo de", "Dispair below"), 20, 0, "°C")
            .Ate(LimiteDoCampo("edtAcionarAcimaDe"))
            .ComDica("Informe o valor da temperatura em graus para desaciona a ventoinha do motor."),
        // Up to what the image's signed quarter degrees hold.
        CampoGraus("edtCorrecaoPonto", NO_MAPA(AjustesAdicionais.Eletroventilador.CorrecaoPonto),
                   Texto2("Somado ao ponto", "add to the point"), Cent(-1500), MaximoQuartosComSinal),
        CampoUnidade("edtCorrecaoComb", NO_MAPA(AjustesAdicionais.Eletroventilador.CorrecaoComb),
                     Texto2("Enriquecimento quando acionado", "Enrichment when triggered"), 0, 100, "%"),
    };
    return d;
}

TDefinicaoForm DefinicaoBombaDeCombustivel()
{
    TDefinicaoForm d = DefinicaoMembro(11);
    d.Campos = {
        CampoCombo("rdgBombaCombustivel", NO_MAPA(AjustesAdicionais.BombaCombustivel), TituloMembro(11),
                   {{{"Temporizada", "Timed", "Chronométrée", "Temporizada"}, tpTemporizada},
                    {{"Sempre ligada", "Always on", "Toujours activée", "Siempre conectado"}, tpSempreLigada},
                    {{"Desligado", "OFF", "Désactivé", "Apagado"}, tpDesligada}})
            .Traduzidos()
            .ComDica("Selecione o modo de funcionamenro da bomba de combustível."),
    };
    return d;
}

TDefinicaoForm DefinicaoComandoVariavel()
{
    TDefinicaoForm d = DefinicaoMembro(12);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ComandoVariavel.Ativado)),
        CampoRPM("edtRotacaoAtiva", NO_MAPA(AjustesAdicionais.ComandoVariavel.RotacaoAtiva),
                 Texto2("RPM para acionar", "RPM to power"), 1000)
            .ComDica("Informe a rotação RPM para acionar o comando."),
        CampoRPM("edtRotacaoDesativa", NO_MAPA(AjustesAdicionais.ComandoVariavel.RotacaoDesativa),
                 Texto2("RPM para desacionar", "RPM to deactivate"), 0)
            .De(LimiteDoCampo("edtRotacaoAtiva"))
            .ComDica("Informe a rotação RPM para desacionar o comando."),
    };
    return d;
}

TDefinicaoForm DefinicaoShiftAlert()
{
    TDefinicaoForm d = DefinicaoMembro(10);
    d.Campos = {
        CampoAtivado("ckbAtivado", NO_MAPA(AjustesAdicionais.ShiftAlert.Ativado)),
        CampoRPM("edtRotacaoInstrumentos", NO_MAPA(AjustesAdicionais.ShiftAlert.RotacaoAlertaInterno),
                 Texto2("Alerta no painel de instrumentos", "Panel alert of instruments"), 1000)
            .ComDica("Informe a rotação ( RPM ) desejado para o shift ligh no painel de instrumento."),
        CampoAtivado("ckbAtivadoAuxiliar", NO_MAPA(AjustesAdicionais.ShiftAlert.AtivadoAuxiliar)),
        CampoRPM("edtRotacaoAuxiliar", NO_MAPA(AjustesAdicionais.ShiftAlert.RotacaoAuxiliar),
                 Texto2("Alerta na saida auxiliar", "Outgoing alert auxiliary"), 1000)
            .ComDica("Informe a rotação ( RPM ) para acionar a saída auxiliar."),
    };
    return d;
}

TDefinicaoForm DefinicaoDatalogger()
{
    TDefinicaoForm d = DefinicaoMembro(0);
    d.Campos = {
        CampoAtivado("ckbDataloggerAtivado", NO_MAPA(DataLogger.Ativado), txtAtivadoPergunta),
        CampoCombo(cbxInicio, NO_MAPA(DataLogger.InicioPor), Texto2("inicio do log", "start logging"),
                   {{Texto1("TWO STEP"), InicioTwoStep},
                    {Texto1("RPM"), InicioRPM},
                    {{"Botão esquerdo J9", "Buttom left J9", "BOUTON ESQ J9", "Botón izquierdo J9"}, InicioBotaoJ9}})
            .Traduzidos()
            .ComDica("Inicio por?"),
        CampoCombo("cbxDataloggerTaxaAmostragem", NO_MAPA(DataLogger.TaxaAmostragem),
                   Texto2("Taxa de amostragem", "Sampling rate"),
                   {Item("50Hz ( 20ms ) 55s", 20), Item("20Hz ( 50ms ) 2min17s", 50), Item("100Hz ( 10 ms )", 100)})
            .ComDica("Selecione a taxa de amostragem em hz."),
        CampoRPM(edtDataloggerRotacaoInicio, NO_MAPA(DataLogger.RotacaoInicioRPM),
                 Texto2("Rotação de inicio do log", "Rotation of start logging"), 500)
            .ComDica("Informe a rotação ( RPM ) desejado para acionar o datalogger."),
    };
    TRotuloForm nota;
    nota.Nome = lbJ9;
    nota.Texto = Texto1("Opção ativada apenas para a injeção EFI-J9");
    nota.Coluna = 0;
    nota.Linha = 4;
    nota.Plano = true;
    d.Rotulos = {nota};
    return d;
}

TformDatalogger::TformDatalogger(TZembrax &mapa, QWidget *parent) : TFormConfiguracao(mapa, DefinicaoDatalogger(), parent)
{
    // Shown with four digits once validated (0500).
    Edit(QLatin1String(edtDataloggerRotacaoInicio))->SetStrZero(4);
    Rotulo(QLatin1String(lbJ9))->setVisible(false);
}

void TformDatalogger::AposCarregar() { AtualizarInicioDatalogger(); }

void TformDatalogger::AoMudar(const TCampoForm &campo)
{
    if (QLatin1String(campo.Nome) == QLatin1String(cbxInicio)) AtualizarInicioDatalogger();
}

void TformDatalogger::AtualizarInicioDatalogger()
{
    const int inicio = Combo(QLatin1String(cbxInicio))->currentIndex();
    TEuComboEdit *rpm = Edit(QLatin1String(edtDataloggerRotacaoInicio));
    const bool porRPM = inicio == InicioRPM;
    rpm->SetReadOnly(!porRPM);
    rpm->setEnabled(porRPM);
    rpm->setFocusPolicy(porRPM ? Qt::StrongFocus : Qt::NoFocus);
    Rotulo(QLatin1String(lbJ9))->setVisible(inicio == InicioBotaoJ9);
}
