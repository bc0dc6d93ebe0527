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
const Currency PulsoMaximo = 45;

const char *const CamposBancadaB[] = {"edtBancadaB_UtilizarAbaixoDe", "edtBancadaB_AdicionalNaPartidaFrio",
                                      "edtBancadaB_AdicionalNaPartidaQuente"};
const char *const lbBancaB = "lbBancaB";

Currency Milesimos(Currency v) { return Currency::fromRaw(v.raw() / 10 * 10); }

TCampoForm CampoPulso(const char *nome, TVinculo v, const TTexto &rotulo, const char *dica)
{
    return CampoReal(nome, std::move(v), rotulo, 0, PulsoMaximo, Cent(1), 1).ComFormato("0.00").Unidade_("ms").ComDica(QString::fromUtf8(dica));
}

TCampoForm CampoPercentual(const char *nome, TVinculo v, const TTexto &rotulo, const char *dica)
{
    return CampoUnidade(nome, std::move(v), rotulo, 0, 100, "%").ComDica(QString::fromUtf8(dica));
}

TCampoForm CampoTemperatura(const char *nome, TVinculo v, const TTexto &rotulo, const char *dica)
{
    return CampoUnidade(nome, std::move(v), rotulo, 0, 100, "°C").ComDica(QString::fromUtf8(dica));
}

// Up to 25.5 s: the image keeps tenths of a second in one byte.
TCampoForm CampoDecaimento(const char *nome, TVinculo v, const TTexto &rotulo, const char *dica)
{
    return CampoReal(nome, std::move(v), rotulo, 0, Cent(2550), Cent(10), Cent(20)).ComFormato("0.0").Unidade_("s").ComDica(QString::fromUtf8(dica));
}

} // namespace

TDefinicaoForm TformPartidaDoMotor::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoMembro(1);
    d.Colunas = 2;
    d.Campos = {
        CampoPulso(Pulsos[0], NO_MAPA(AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAFrio),
                   Texto2("Adicional de partida á frio", "Additional cold start enrichment"),
                   "Informe o tempo em millisegundos adicional na partida a frio."),
        CampoPulso(Pulsos[1], NO_MAPA(AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAQuente),
                   Texto2("Adicional de partida a quente", "Additional warm start Enrichment"),
                   "Informe o tempo em millisegundos adicional na partida quente."),
        CampoTemperatura("edtConsiderarTemperaturaFrio", NO_MAPA(AjustesAdicionais.PartidaDoMotor.TemperaturaFria),
                         Texto2("Temp. considerada motor frio", "Rated temp. cold engine temperature"),
                         "Informe a temperatura considerada motor frio."),
        CampoTemperatura("edtConsiderarTemperaturaQuente", NO_MAPA(AjustesAdicionais.PartidaDoMotor.TemperaturaQuente),
                         Texto2("Temp. considerada motor quente", "Rated temp. warm engine temperature"),
                         "Informe a temperatura considerada com motor quente."),
        CampoUnidade("edtRotacaoMaximaNaPartida",
                     NO_MAPA(AjustesAdicionais.PartidaDoMotor.RotacaoMaximaConsideradaPartida),
                     Texto2("Rotação máxima Considerada partida", "RPM limiter Considered departure"), 0, 2000, "RPM",
                     10, 100)
            .ComDica("Informe a rotação ( RPM ) Máxima considerada na partida."),
        CampoGraus("edtPontoIgnicaoNaPartida", NO_MAPA(AjustesAdicionais.PartidaDoMotor.PontoDeIgnicaoNaPartida),
                   Texto2("Ponto de Ignição na partida", "ignition advance Cranking ignition advance"))
            .ComDica("Informe o ponto de ignição para a partida do motor."),
        CampoPercentual("edtAumentoParaOPrimeiroPulso",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.AumentoParaOPrimeiroPulso),
                        Texto2("Aumento para o primeiro pulso", "Increase for first pulse"),
                        "Informe o percentual para o aumento de pulso na primeira partida."),
        CampoPercentual("edtEnriquecimentoAposPartidaFrio",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.EnriquecimentoAposPartidaFrio),
                        Texto2("Enriquecimento após partida frio", "Enrichment after cold start"),
                        "Informe o percentual do enriquecimento após a partida configurada fria."),
        CampoPercentual("edtEnriquecimentoAposPartidaQuente",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.EnriquecimentoAposPartidaQuente),
                        Texto2("Enriquecimento após partida quente", "Enrichment after Warm start"),
                        "Informe o percentual do enriquecimento após a partida configurada quente."),
        CampoDecaimento("edtTempoDeDecaimentoFrio",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.TempoDeDecaimentoParaEnriquecimentoFrio),
                        Texto2("Tempo de decaimento para enriq. frio", "Decay time for cold enric."),
                        "Informe o tempo de decaimento da partida a frio."),
        CampoDecaimento("edtTempoDeDecaimentoQuente",
                        NO_MAPA(AjustesAdicionais.PartidaDoMotor.TempoDeDecaimentoParaEnriquecimentoQuente),
                        Texto2("Tempo de decaimento para enriq. quente", "Decay time for warm enric."),
                        "Informe o tempo de decaimento para partida a quente."),
        CampoTemperatura(CamposBancadaB[0], NO_MAPA(AjustesAdicionais.PartidaDoMotor.BancadaB_UtilizarAbaixoDe),
                         Texto2("somente abaixo de", "just below"), "Informe a temperatura para utilizar a bancada B.")
            .Em(0, 7),
        CampoPulso(Pulsos[2], NO_MAPA(AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaFrio),
                   Texto2("Partida a frio banca B", "Col start rampe B"),
                   "Informar o tempo em millisegundos para acionamento da partida a frio na bancada B.")
            .Em(0, 8),
        CampoPulso(Pulsos[3], NO_MAPA(AjustesAdicionais.PartidaDoMotor.BancadaB_PulsoAdicionalPartidaQuente),
                   Texto2("Partida a quente banca B", "Warm start banc B"),
                   "Informe o tempo em millesegundos da partida quente.")
            .Em(1, 8),
    };
    // Every edit is written when it is left; a change only marks the form.
    for (TCampoForm &c : d.Campos) c.Gatilho = TGatilho::Validacao;
    TRotuloForm banca;
    banca.Nome = lbBancaB;
    banca.Texto = Texto2("Utilizar banca B", "Use bench B");
    banca.Coluna = 0;
    banca.Linha = 6;
    banca.Secao = true;
    d.Rotulos = {banca};
    return d;
}

TformPartidaDoMotor::TformPartidaDoMotor(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
    MarcarAoRecusarTecla(*this);
}

bool TformPartidaDoMotor::UsaBancadaB(const TZembrax &mapa)
{
    const TConfiguracoes &c = mapa.Configuracoes;
    return !(c.NumeroCilindro == 4 && (c.TipoInjecao == tpSemisequencial || c.TipoBancada == tpAB_Simultanea));
}

void TformPartidaDoMotor::AposCarregar()
{
    const bool bancadaB = UsaBancadaB(Mapa());
    for (const char *nome : CamposBancadaB) MostrarCampo(QLatin1String(nome), bancadaB);
    Rotulo(QLatin1String(lbBancaB))->setVisible(bancadaB);
}

int TformPartidaDoMotor::IndicePulso(const TCampoForm &campo)
{
    for (size_t i = 0; i < std::size(Pulsos); ++i)
        if (qstrcmp(Pulsos[i], campo.Nome) == 0) return int(i);
    return -1;
}

void TformPartidaDoMotor::ExibirValor(const TCampoForm &campo, TEuComboEdit *edit, Currency valor)
{
    const int i = IndicePulso(campo);
    if (i < 0 || !edit) return TFormConfiguracao::ExibirValor(campo, edit, valor);
    FPulsos[size_t(i)] = valor;
    if (FCarregandoDados) FCarregados[size_t(i)] = valor;
    edit->setText(FormatCurr(QStringLiteral("0.000"), Milesimos(valor)));
}

bool TformPartidaDoMotor::ValorDoEdit(const TCampoForm &campo, const TEuComboEdit *edit, Currency &valor) const
{
    if (!TFormConfiguracao::ValorDoEdit(campo, edit, valor)) return false;
    const int i = IndicePulso(campo);
    if (i < 0) return true;
    // The text compares as a value: leaving the edit writes it in its shortest form.
    for (Currency exato : {FPulsos[size_t(i)], FCarregados[size_t(i)]})
        if (valor == Milesimos(exato)) {
            valor = exato;
            break;
        }
    return true;
}
