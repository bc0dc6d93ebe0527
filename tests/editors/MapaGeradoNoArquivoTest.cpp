// A map from the base-map generator, saved to a map file and opened again, shows in
// its editors the values it showed before it was saved.
#include "MapaDeTeste.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uArquivosMapa.h"
#include "uFormIJMapBancadaA.h"
#include "uFormMapaLentaPorTPS.h"
#include "uGeradorMapa.h"
#include "uTabelaEditor.h"

#include <QTemporaryDir>

inline void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(" | ").toStdString(); }

namespace {

// The map files' view of a main window that only builds the map from its blocks.
class JanelaArquivos : public IJanelaArquivosMapa {
public:
    TBlocosMapa blocos;

    QWidget *Janela() override { return nullptr; }
    int Idioma() const override { return 0; }
    TBlocosMapa &Blocos() override { return blocos; }
    void ConverterBuffersEmMapa() override { DefinirMapaAtual(MontarMapa(blocos.xMap_00, blocos.xMap_04)); }
    bool SalvarJanelas() override { return true; }
    void LimparJanelas() override {}
    void DescartarJanelas() override {}
    int QuantidadePaginas() const override { return 1; }
    void MostrarPaginaPrincipal() override {}
    void MostrarMenu() override {}
    void AbrirMapaInjecao() override {}
    void AbrirGeradorDeMapa() override {}
    void HabilitarBotao(TBotao, bool) override {}
    void StatusBar(const QString &) override {}
    void MostrarMensagem(const QString &) override {}
    bool Perguntar(const QString &) override { return true; }
    bool LinkConectado() const override { return false; }
    bool ECUConectada() const override { return false; }
    bool EscolherOpcaoInicial(bool, int &) override { return false; }
    void BaixarMapaECU() override {}
    void EnviarMapaECU() override {}
};

class MapaGeradoNoArquivo : public EditorTeste {
protected:
    // The texts the main fuel map and idle editors show for the current map, bank A
    // then bank B, the start pulses as the engine-start form shows them and the dead
    // times as the injection form does.
    QStringList Mostrados()
    {
        QStringList r;
        TformMapBancadaA injecao;
        Mostrar(&injecao);
        TFormMapaLentaPorTPS lenta;
        Mostrar(&lenta);
        for (TGradeTabela *g : {injecao.GridA, injecao.GridB, lenta.Bancada(true).Grid, lenta.Bancada(false).Grid})
            for (int c = 0; c < g->ColCount(); ++c) r << g->Cells(c, 1);
        const TPartidaDoMotor &p = Mapa().AjustesAdicionais.PartidaDoMotor;
        for (Currency v : {p.AdicionalDePartidaAFrio, p.AdicionalDePartidaAQuente, p.BancadaB_PulsoAdicionalPartidaFrio,
                           p.BancadaB_PulsoAdicionalPartidaQuente})
            r << FormatCurr(FormatoMS, v);
        r << CurrToStr(Mapa().Configuracoes.DeadTimeA) << CurrToStr(Mapa().Configuracoes.DeadTimeB);
        return r;
    }
};

TEST_F(MapaGeradoNoArquivo, ReopenedShowsTheValuesItShowedBeforeSaving)
{
    ModalScript modal; // no box is expected
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    std::vector<TGeradorMapa> casos;
    for (int cilindros : {4, 6, 8})
        for (int rpm : {6500, 8000, 9700})
            for (int porTPS : {0, 1}) {
                TGeradorMapa e;
                e.NumeroCilindro = cilindros;
                e.RotacaoMaxima = rpm;
                e.MapaPrincipalPor = porTPS;
                e.BancadaAB = 1; // bank B shown
                e.LentaPor = 1;  // the idle editor's own choice
                e.VazaoInjetores = cilindros / 4 - 1;
                e.TipoCombustivel = rpm % 3;
                e.PressaoMaxima = Currency::fromRaw(rpm == 8000 ? 30000 : 18000);
                e.DeadTimeA = Currency::fromRaw(3000 + rpm / 2);
                casos.push_back(e);
            }
    for (const TGeradorMapa &e : casos) {
        SCOPED_TRACE(QStringLiteral("%1 cylinders, %2 rpm, by %3")
                         .arg(e.NumeroCilindro)
                         .arg(e.RotacaoMaxima)
                         .arg(e.MapaPrincipalPor ? "TPS" : "MAP")
                         .toStdString());
        DefinirMapaAtual(GerarMapaBase(e).Mapa);
        const QStringList antes = Mostrados();

        JanelaArquivos janela;
        TArquivosMapa arquivos(janela);
        const QString arquivo = pasta.filePath(QStringLiteral("gerado.mzmbx"));
        ASSERT_TRUE(arquivos.SalvarAlteracoesMapa(arquivo, true));
        DefinirMapaAtual(nullptr);
        ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
        ASSERT_NE(MapaAtual(), nullptr);

        EXPECT_EQ(Mostrados(), antes);
    }
}

} // namespace
