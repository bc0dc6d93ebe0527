#include "uFormConfiguracaoIgnicao.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "uAjustesAdicionais.h"

namespace {
const char *const cbxLeituraRotacao = "cbxLeituraRotacao";
const char *const cbxTipoBobinaIgnicao = "cbxTipoBobinaIgnicao";
// A map that has never had a synchronisation tooth shows (and is then saved with) this.
constexpr int DentePadrao = DenteSincronismoPadrao;
} // namespace

TDefinicaoForm TformConfiguracaoIgnicao::DefinicaoPadrao()
{
    TDefinicaoForm d = DefinicaoConfiguracao("TformConfiguracaoIgnicao", Texto2("de ignição", "ignition"),
                                             QStringLiteral("Configuração da ignição"));

    const auto bobinaIndividual = [](const TZembrax &m) {
        return m.Configuracoes.NumeroCilindro == 4 && m.Configuracoes.LeituraRotacao == tpRodaFonica;
    };
    d.Campos = {
        CampoCombo(cbxLeituraRotacao, NO_MAPA(Configuracoes.LeituraRotacao),
                   Texto2("Leitura de rotação", "Rotation reading"),
                   {{{"Roda fônica", "Trigger wheel", "Roue phonique", "Rueda fónica"}, tpRodaFonica},
                    {{"Distribuidor", "Distribuitor", "Distributeur", "Distribuidor"}, tpDistribuidor},
                    {{"Roda fônica + dist.", "Trigger wheel + distribuitor", "Roue phonique + distributeur",
                      "Rueda fónica + dist."},
                     tpRodaFonicaDistribuidor}})
            .Traduzidos(),
        CampoCombo("cbxSensorRotacao", NO_MAPA(Configuracoes.SensorRotacao), Texto2("Sensor de rotação", "Sensor type"),
                   {{Texto1("Hall"), tpHall},
                    {{"Indutivo", "VR", "Inductif", "Inductivo"}, tpIndutivo},
                    {{"Indutivo S+", "Inductive S+", "Inductif S+", "Inductivo S+"}, tpIndutivoS}})
            .Traduzidos(),
        // 24-2 and 24-1 have no item: such a map shows no wheel and keeps it.
        CampoCombo("cbxRodaFonica", NO_MAPA(Configuracoes.RodaFonica), Texto2("Roda fônica", "Trigger wheel"),
                   {Item("60-2", rf60_2), Item("48-2", rf48_2), Item("36-2", rf36_2), Item("36-1", rf36_1),
                    Item("36-2-2-2", rf36_2_2_2), Item("30-2", rf30_2), Item("30-1", rf30_1)}),
        CampoCombo("cbxBorda", NO_MAPA(Configuracoes.TipoBorda), Texto2("Borda", "Trigger edge"),
                   {{{"Subida", "Rise", "Montée", "Subida"}, tpSubida},
                    {{"Descida", "Falling", "Descente", "Bajada"}, tpDescida}})
            .Traduzidos(),
        CampoCombo("cbxTipoIgnicao", NO_MAPA(Configuracoes.TipoIgnicao), Texto2("Tipo de ignição", "Type of coilpack"),
                   {{{"Inductive ignition", "Inductive ignition", "Allumage inductif", "Encendido inductivo"}, tpIndutiva},
                    {Texto1("MSD et Similares"), tpMSD}})
            .Traduzidos(),
        CampoCombo("cbxTensaoSaida", NO_MAPA(Configuracoes.TensaoSaidaIgnicao), Texto2("Tensão da saída", "Tension output"),
                   {Item("12v", tp12v), Item("5v", tp5v)}),
        // The individual coil is offered for a 4-cylinder engine read by the trigger wheel.
        CampoCombo(cbxTipoBobinaIgnicao, NO_MAPA(Configuracoes.TipoDeBobina), Texto2("Tipo de bobina", "Type of bobine"),
                   {{{"Bobina dupla", "Wasted spark", "Bobine double", "Bobina doble"}, tpCentelhaPerdida},
                    {{"Bobina individual", "Simple coil", "Bobine simple", "Bobina simple"}, tpIndividual,
                     bobinaIndividual}}),
        CampoReal("edtJanelaDistribuidor", NO_MAPA(Configuracoes.JanelaDistribuidor),
                  Texto2("Janela do distribuidor", "Distribuitor window"), 50, 110, Currency::fromRaw(2500), 1)
            .ComAjuste(TAjuste::QuartoGrau)
            .LimitarAoSair(QStringLiteral("O valor da janela não pode ser menor que 50°"),
                           QStringLiteral("O valor da janela não pode ser maior que 110°"))
            .Unidade_(txtGrausAPMS),
        CampoInteiro("edtDenteSincronismo", NO_MAPA(Configuracoes.DenteSincronismo),
                     Texto2("Dente de sincronismo", "Timing tooth"), 1, 58, 1, 2)
            .Digitavel()
            .LimitarAoSair(QStringLiteral("O Alinhamento do dente de sincronismo não pode ser menor que 1"),
                           QStringLiteral("O Alinhamento do dente de sincronismo não pode ser maior que 58")),
        CampoReal("edtAjusteFino", NO_MAPA(Configuracoes.AjusteFino), Texto2("Ajuste fino", "Fine adjustment"),
                  Currency::fromRaw(-317500), Currency::fromRaw(317500), Currency::fromRaw(2500), 1)
            .Unidade_(txtGrausAPMS),
    };
    return d;
}

TformConfiguracaoIgnicao::TformConfiguracaoIgnicao(TZembrax &mapa, QWidget *parent)
    : TFormConfiguracao(mapa, DefinicaoPadrao(), parent)
{
}

void TformConfiguracaoIgnicao::AposCarregar()
{
    if (Mapa().Configuracoes.DenteSincronismo == 0) Edit(QStringLiteral("edtDenteSincronismo"))->SetAsInteger(DentePadrao);
    iTipoBobina = Combo(QLatin1String(cbxTipoBobinaIgnicao))->currentIndex();
    AtualizarLeituraRotacao();
}

void TformConfiguracaoIgnicao::AoMudar(const TCampoForm &campo)
{
    if (QLatin1String(campo.Nome) == QLatin1String(cbxLeituraRotacao)) AtualizarLeituraRotacao();
}

void TformConfiguracaoIgnicao::AtualizarLeituraRotacao()
{
    const int leitura = Combo(QLatin1String(cbxLeituraRotacao))->currentIndex();
    const bool distribuidor = leitura == tpDistribuidor || leitura < 0;
    TEuComboBox *bobina = Combo(QLatin1String(cbxTipoBobinaIgnicao));
    if (distribuidor) {
        // Remembered only while the coil is the user's choice, so a second switch keeps it.
        if (bobina->isEnabled()) iTipoBobina = bobina->currentIndex();
        bobina->setCurrentIndex(0);
    } else {
        bobina->setCurrentIndex(iTipoBobina < bobina->count() ? iTipoBobina : -1);
    }
    for (const char *nome : {"cbxSensorRotacao", "cbxRodaFonica", cbxTipoBobinaIgnicao, "edtDenteSincronismo",
                             "edtAjusteFino"})
        Controle(QLatin1String(nome))->setEnabled(!distribuidor);
    Controle(QStringLiteral("edtJanelaDistribuidor"))->setEnabled(distribuidor);
}

bool ExecutarConfiguracaoIgnicao(TZembrax &mapa) { return ExecutarComoDialogo(new TformConfiguracaoIgnicao(mapa)); }
