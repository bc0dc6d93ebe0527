// A value entered in a set-up form's edit shows as the map will hold it: after a key
// step, or typing and leaving the edit, the edit reads what the form reads once the map
// is saved, its image decoded into a fresh map and the form opened again, and the image
// holds the nearest code. (Every field at both ends of its range, and put back, is in
// FaixasDosCamposTest.)
#include "FormularioTeste.h"
#include "EuComboEdit.h"
#include "uConfig.h"
#include "uFormConfiguracaoInjecao.h"
#include "uFormInjecaoRapida.h"
#include "uRegistroAjustesAdicionais.h"

#include <QTest>
#include <functional>

namespace {

TFabrica Membro(int tag)
{
    return [tag](TZembrax &m) { return CriarMembro(tag, m); };
}

using CamposComoGuardados = FormularioTeste;

TEST_F(CamposComoGuardados, EachEntryShowsTheCodeTheImageKeeps)
{
    auto tecla = [](Qt::Key k) { return [k](TEuComboEdit *e) { QTest::keyClick(e, k); }; };
    auto digitar = [](const char *texto) { return [texto](TEuComboEdit *e) { Digitar(e, QString::fromLatin1(texto)); }; };
    auto tick = [](int t) { return TicksToMs(uint8_t(t), uint8_t(t >> 8)); };
    struct Caso {
        const char *nome;
        TFabrica criar;
        const char *campo;
        std::function<void(TZembrax &)> preparar;
        std::function<void(TEuComboEdit *)> entrada;
        const char *mostrado; // the edit's value after leaving it
        int offset;
        bool palavra;
        int codigo;
    };
    const Caso casos[] = {
        // 3.4 ms is 3207.5 ticks of 1.06 us: 3208 reads 3.4005
        {"enrichment pulse, typed 3,4", De<TformInjecaoRapida>(), "edtPulsoAdicionalRPM", [](TZembrax &) {},
         digitar("3,4"), "3.4005", 410, true, 3208},
        // the image keeps hundreds of rpm
        {"enrichment rpm, typed 8050", De<TformInjecaoRapida>(), "edtRotacaoMaximaInjecaoRapida",
         [](TZembrax &) {}, digitar("8050"), "8000", 413, false, 80},
        // one step of the byte is 16 ticks, read in whole microseconds
        {"dead time, Up from 0", De<TformConfiguracaoInjecao>(), "edtDeadTimeA",
         [](TZembrax &m) { m.Configuracoes.DeadTimeA = Currency(); }, tecla(Qt::Key_Up), "0.016", 636, false, 1},
        {"cut-off injection time, Up from 0", Membro(3), "edtTempoInjecao",
         [](TZembrax &m) { m.AjustesAdicionais.CutOff.TempoInjecao = Currency(); }, tecla(Qt::Key_Up), "0.017", 426,
         false, 1},
        // from 3.3909 ms (3199 ticks) by 0.01 ms: 3208 ticks, shown with three decimals
        {"cold cranking pulse, Up from 3,390", Membro(1), "edtAdicionalPartidaFrio",
         [&](TZembrax &m) { m.AjustesAdicionais.PartidaDoMotor.AdicionalDePartidaAFrio = tick(3199); },
         tecla(Qt::Key_Up), "3.4", 458, true, 3208},
        // tenths of a second (the form writes the initial time as 0 on every save)
        {"launch control time, typed 1,25", Membro(5), "edtTempo1",
         [](TZembrax &m) { m.AjustesAdicionais.ControleLargada.Tempo_Inicial = 0; }, digitar("1,25"), "1.2", 468,
         false, 12},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp(); // the default map
        c.preparar(Mapa());
        const QByteArray antes = Codificar();
        auto f = Abrir(c.criar, Mapa());
        TEuComboEdit *e = f->Edit(QLatin1String(c.campo));
        ASSERT_NE(e, nullptr);
        c.entrada(e);
        Sair(e);
        f->Salvar(); // the pull of a form that marks its changes
        Currency valor;
        ASSERT_TRUE(TFormConfiguracao::ValorExibido(e, valor));
        EXPECT_EQ(valor, Currency::fromString(QLatin1String(c.mostrado)));
        const QByteArray img = Codificar();
        const int codigo = c.palavra ? uint8_t(img[c.offset]) | uint8_t(img[c.offset + 1]) << 8 : uint8_t(img[c.offset]);
        EXPECT_EQ(codigo, c.codigo);
        const int largura = c.palavra ? 2 : 1;
        for (const auto &[off, byte] : Mudancas(antes, img))
            EXPECT_TRUE(off >= c.offset && off < c.offset + largura) << "changed byte " << off << " to " << byte;

        const auto relido = MontarMapa(img);
        auto g = Abrir(c.criar, *relido);
        Currency relidoValor;
        ASSERT_TRUE(TFormConfiguracao::ValorExibido(g->Edit(QLatin1String(c.campo)), relidoValor));
        EXPECT_EQ(relidoValor, valor) << "the saved map, opened again, shows what was shown";
        EXPECT_EQ(g->Edit(QLatin1String(c.campo))->DisplayText(), e->DisplayText());
    }
}

} // namespace
