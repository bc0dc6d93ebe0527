// Every choice a set-up page offers reaches the map's file and the ECU. A map made by
// the generator's page, changed on each set-up page (reached through the program's form
// registry), is sent to the ECU behind the adapter's chip before it is ever saved, then
// saved, and the file opened again; and the coil and display choices reach both on a
// map that came any other way (saved, an old map file by the dialog or the command
// line, downloaded, undone).

#include "MapaNaoSePerde.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "EuStdCtrlsBase.h"
#include "FtdiChipUsb.h"
#include "LibFtdiDriver.h"
#include "uFormConfiguracao.h"
#include "uFormGeradorDeMapa.h"
#include "uRegistroEditores.h"
#include "uRegistroFormularios.h"
#include "uRegistroFormulariosConfiguracao.h"

#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <map>
#include <vector>

namespace {

enum class Acao { Marcar, Desmarcar, Item, Subir, Descer };

struct Escolha {
    const char *nome;
    const char *entrada;  // the page's entry in the left menu
    const char *controle;
    Acao acao;
    int item = 0;         // Acao::Item
    std::map<int, int> bytes; // what the choice makes of the generated map's image
};

constexpr int kSlotGerador = 99, kSlotIgnicao = 80;

// The bytes of depois that differ from antes, offset -> value (not the checksum, 895).
std::map<int, int> mudancas(const QByteArray &antes, const QByteArray &depois)
{
    std::map<int, int> r;
    for (int i = 0; i < 895 && i < antes.size() && i < depois.size(); ++i)
        if (antes[i] != depois[i]) r[i] = uint8_t(depois[i]);
    return r;
}

uint8_t xorAte894(const QByteArray &b)
{
    uint8_t x = 0;
    for (int i = 0; i < 895; ++i) x ^= uint8_t(b[i]);
    return x;
}

std::string texto(const std::map<int, int> &m)
{
    std::string r;
    for (const auto &[k, v] : m) r += std::to_string(k) + "=" + std::to_string(v) + " ";
    return r;
}

class EscolhasChegam : public MapaNaoSePerde {
protected:
    std::unique_ptr<FtdiChipUsb> usb;
    std::unique_ptr<LibFtdiDriver> driver;
    QStringList paginasDeAjuste; // the entries whose page the set-up forms' library makes

    void SetUp() override
    {
        MapaNaoSePerde::SetUp();
        // As the program starts: the set-up forms, then the editors (the generator's page).
        LimparRegistroFormularios();
        RegistrarFormulariosConfiguracao();
        for (const TEntradaMenu &e : EntradasMenu())
            if (e.Classe && FormularioRegistrado(QLatin1String(e.Classe))) paginasDeAjuste << QLatin1String(e.Nome);
        RegistrarEditores();
    }
    void TearDown() override
    {
        fechar();
        LimparRegistroFormularios();
        MapaNaoSePerde::TearDown();
    }
    void fechar()
    {
        janela.reset();
        DefinirMapaAtual(nullptr);
        driver.reset();
        usb.reset();
    }

    // The window on the ECU behind an FT232R and libftdi, the ECU holding the default
    // map; with parametros on its command line.
    TformPrincipal &mostrarNoChip(const QStringList &parametros = {})
    {
        ecu.plug();
        ecu.setBlock(0, Imagem());
        usb = std::make_unique<FtdiChipUsb>(ecu, FtdiChip::FT232R, 16, true);
        usb->install();
        driver = std::make_unique<LibFtdiDriver>(usb.get());
        janela = std::make_unique<TformPrincipal>(driver.get());
        auto d = std::make_unique<DataloggerGravador>();
        datalogger = d.get();
        janela->SetServicosDatalogger(std::move(d));
        janela->Parametros = parametros;
        janela->show();
        TformPrincipal &w = *janela;
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        w.TimerStatusBar->setInterval(std::chrono::hours(1));
        return w;
    }

    // "Gerar mapa" on the generator's page with its first inputs (4 cylinders, trigger
    // wheel), the save dialog cancelled: the new map is current, unsaved, and the
    // ignition page is open.
    void gerar(TformPrincipal &w, ModalScript &modal)
    {
        TMenuLateral *menu = MenuLateral(w);
        menu->Clicar(QStringLiteral("lbGeradorMapaBase"));
        auto *gerador = qobject_cast<TFormGeradorDeMapa *>(menu->Formulario(kSlotGerador));
        ASSERT_NE(gerador, nullptr);
        modal.answer([](QDialog *) { return int(QDialog::Rejected); });
        gerador->btnGerar->click();
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_TRUE(MapaAtual()->NomeArquivo.isEmpty());
        EXPECT_NE(menu->Formulario(kSlotIgnicao), nullptr);
    }

    // The page of the entry, opened as the user opens it: a form of its class from the registry.
    static TFormConfiguracao *abrir(TformPrincipal &w, const char *entrada)
    {
        TMenuLateral *menu = MenuLateral(w);
        menu->Clicar(QLatin1String(entrada));
        const TEntradaMenu *e = EntradaMenu(QLatin1String(entrada));
        if (!e) return nullptr;
        TEuForm *form = menu->Formulario(e->Slot);
        EXPECT_FALSE(FormularioProvisorio(form));
        return qobject_cast<TFormConfiguracao *>(form);
    }

    static void escolher(TFormConfiguracao &f, const char *controle, Acao acao, int item = 0)
    {
        QWidget *c = f.Controle(QLatin1String(controle));
        ASSERT_NE(c, nullptr) << controle;
        ASSERT_TRUE(c->isEnabled()) << controle;
        switch (acao) {
        case Acao::Marcar:
        case Acao::Desmarcar: {
            auto *k = qobject_cast<QCheckBox *>(c);
            ASSERT_NE(k, nullptr);
            if (k->isChecked() != (acao == Acao::Marcar)) k->click();
            break;
        }
        case Acao::Item: {
            auto *k = qobject_cast<QComboBox *>(c);
            ASSERT_NE(k, nullptr);
            ASSERT_LT(item, k->count());
            k->setCurrentIndex(item);
            emit k->activated(item);
            break;
        }
        case Acao::Subir: QTest::keyClick(c, Qt::Key_Up); break;
        case Acao::Descer: QTest::keyClick(c, Qt::Key_Down); break;
        }
    }

    // A map file of version 1.5 whose image holds other coil and display bytes than its
    // version was ever sent with.
    QString arquivoAntigo()
    {
        const QString antigo = pasta + QStringLiteral("antigo.mzmbx");
        TformPrincipal &w = criar();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        TZembrax &m = *MapaAtual();
        m.Configuracoes.NumeroCilindro = 4;
        m.Configuracoes.TipoDeBobina = tpIndividual;
        m.Interfaces.BEEP = false;
        m.Interfaces.IluminacaoDia = 77;
        m.Interfaces.IluminacaoNoite = 66;
        EXPECT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(antigo, true));
        fechar();
        QByteArray xml = bytesDoArquivo(antigo);
        EXPECT_EQ(xml.count(" Versao=\"2\""), 1);
        xml.replace(" Versao=\"2\"", " Versao=\"1.5\"");
        regravar(antigo, xml);
        return antigo;
    }

    // The image the map encodes to now (not its checksum).
    static QByteArray imagemCodificada()
    {
        TBlocosMapa blocos;
        MapaAtual()->Salvar(blocos);
        return ImagemRX(*MapaAtual()).left(895);
    }

    // "Enviar" as the user sends the map, the question about saving it answered Não (and
    // the notice of the blocks never received from the ECU read); block 0 as the ECU
    // holds it then.
    QByteArray enviar(TformPrincipal &w, ModalScript &modal, bool blocosDaECU = false)
    {
        const int escritas = ecu.blockWrites(0);
        modal.click("&Não");
        if (!blocosDaECU) modal.click("Ok");
        w.btnECU_Enviar->click();
        EXPECT_EQ(ecu.blockWrites(0), escritas + 1);
        return ecu.block(0);
    }

    // "Salvar": to the map's file, or to arquivo for a map without one; the image the
    // file holds, as a new run opens it. The map opened encodes to those bytes again.
    QByteArray salvarEAbrir(TformPrincipal &w, ModalScript &modal, QString arquivo)
    {
        if (!MapaAtual()) return QByteArray();
        modal.click("&Sim");
        if (MapaAtual()->NomeArquivo.isEmpty()) modal.answer(::escolher(arquivo));
        else arquivo = MapaAtual()->NomeArquivo;
        w.btnSalvar->click();
        EXPECT_EQ(MapaAtual() ? MapaAtual()->NomeArquivo : QString(), arquivo);
        fechar();
        TformPrincipal &outra = criar();
        EXPECT_TRUE(outra.ArquivosMapa->Arquivos().AbrirMapa(arquivo));
        const TZembrax *aberto = MapaAtual();
        if (!aberto) return QByteArray();
        QByteArray lido(reinterpret_cast<const char *>(aberto->Buff.data()), 896);
        EXPECT_EQ(ImagemRX(*MapaAtual()).left(895), lido.left(895)) << "reopened, it encodes to its file's bytes";
        return lido;
    }
};

// Each set-up page's choice on a generated map: in the bytes the ECU received from the
// unsaved map, and in its file opened again; nothing else changed.
TEST_F(EscolhasChegam, CadaEscolhaDeUmMapaGeradoChegaAECUEAoArquivo)
{
    using A = Acao;
    const Escolha escolhas[] = {
        {"bobina individual", "lbConfig_Ignicao", "cbxTipoBobinaIgnicao", A::Item, 1, {{742, 1}}},
        {"beep desligado", "lbInterfaces", "ckbBEEP", A::Desmarcar, 0, {{506, 0}}},
        {"iluminação dia", "lbInterfaces", "edtIluminacaoDia", A::Descer, 0, {{454, 99}}},
        {"iluminação noite", "lbInterfaces", "edtIluminacaoNoite", A::Subir, 0, {{490, 41}}},
        {"motor", "lbConfig_Motor", "cbxMapa3D", A::Item, 1, {{741, 1}}},
        {"injeção", "lbConfig_Injecao", "cbxResolucaoA", A::Item, 1, {{634, 22}}},
        {"alertas", "lbSubAlertas", "ckbInjetores_Habilitado", A::Marcar, 0, {{837, 1}}},
        {"entradas e saídas", "lbSubEntradasESaidas", "cbxSaida1", A::Item, 0, {{637, 0}}},
        {"sensores", "lbSubSensores", "cbxCombustivelPersonalizado", A::Item, 1, {{298, 10}, {299, 50}, {300, 100}}},
        {"injeção rápida", "lbIJ_InjecaoRapida", "edtAumentoRapidaMotorFrio", A::Subir, 0, {{414, 101}}},
        {"datalogger", "lbAA_DataLogger", "ckbDataloggerAtivado", A::Marcar, 0, {{725, 1}}},
        {"partida do motor", "lbAA_PartidaMotor", "edtConsiderarTemperaturaFrio", A::Subir, 0, {{437, 21}}},
        // the byte the on-screen start's switch-off rpm shares
        {"rotação de partida", "lbAA_PartidaMotor", "edtRotacaoMaximaNaPartida", A::Subir, 0, {{439, 46}}},
        {"limitador", "lbAA_Limitador", "edtPressao", A::Subir, 0, {{712, 11}}},
        {"cut-off", "lbAA_Cutoff", "edtAtrsaoNoCorte", A::Subir, 0, {{442, 11}}},
        {"corte de arrancada", "lbAA_CorteArrancada", "edtEnriquecimento", A::Subir, 0, {{452, 11}}},
        {"controle de largada", "lbAA_ControleLargada", "edtPonto", A::Subir, 0, {{332, 1}, {467, 0}}},
        {"lenta por ponto", "lbAA_ControleLenta", "edtNivelReacao", A::Subir, 0, {{709, 11}}},
        {"burnout", "lbAA_ModoBurnout", "edtPonto", A::Subir, 0, {{296, 21}}},
        {"eletroventilador", "lbAA_Eletroventilador", "edtCorrecaoComb", A::Subir, 0, {{843, 1}}},
        {"atuador de lenta", "lbAA_AtuadorDeLenta", "edtQuandoAcionadoEnriquecer", A::Subir, 0, {{449, 1}}},
        {"shift alert", "lbAA_Shift", "edtRotacaoInstrumentos", A::Subir, 0, {{486, 63}}},
        {"bomba", "lbAA_Bomba", "rdgBombaCombustivel", A::Item, 1, {{738, 1}}},
        {"comando variável", "lbAA_ComandoVariavel", "ckbAtivado", A::Marcar, 0, {{833, 1}}},
        {"boost", "lbAA_Boost", "edtAcionarSaida", A::Subir, 0, {{755, 41}}},
        {"malha fechada", "lbAA_MalhaFechada", "ckbAtivado", A::Marcar, 0, {{477, 1}}},
        {"anti-lag", "lbAA_Antilag", "edtEnriquecimento", A::Subir, 0, {{500, 1}}},
        {"sonda", "lbAA_ConfiguracaoSonda", "rdgTipoDeSonda", A::Item, 0, {{720, 3}}},
        {"partida na tela", "lbAA_PartidaNaTela", "rdgStart", A::Item, 2, {{331, 2}}},
        {"troca de marcha", "lbAA_TrocaDeMarcha", "edtTPSMinimo", A::Subir, 0, {{326, 71}}},
        {"nitro progressivo", "lbAA_NitroProgressivo", "edtPonto", A::Subir, 0, {{114, 1}}},
    };
    QStringList cobertas;
    for (const Escolha &e : escolhas) cobertas << QLatin1String(e.entrada);
    for (const QString &p : paginasDeAjuste) EXPECT_TRUE(cobertas.contains(p)) << p.toStdString() << " has no choice";

    const QString arquivo = pasta + QStringLiteral("gerado.mzmbx");
    for (const Escolha &e : escolhas) {
        SCOPED_TRACE(e.nome);
        QFile::remove(arquivo);
        TformPrincipal &w = mostrarNoChip();
        ModalScript modal;
        gerar(w, modal);
        ASSERT_NE(MapaAtual(), nullptr);
        // The image the generated map encodes to before the choice.
        TBlocosMapa blocos;
        MapaAtual()->Salvar(blocos);
        const QByteArray antes = ImagemRX(*MapaAtual()).left(896);

        TFormConfiguracao *f = abrir(w, e.entrada);
        ASSERT_NE(f, nullptr);
        escolher(*f, e.controle, e.acao, e.item);

        const QByteArray naECU = enviar(w, modal);
        EXPECT_EQ(texto(mudancas(antes, naECU)), texto(e.bytes)) << "sent to the ECU";
        EXPECT_EQ(uint8_t(naECU[895]), xorAte894(naECU));
        const QByteArray noArquivo = salvarEAbrir(w, modal, arquivo);
        EXPECT_EQ(texto(mudancas(antes, noArquivo)), texto(e.bytes)) << "in the file";
        fechar();
    }
}

// The coil type and the display settings chosen on their pages reach the ECU and the
// file on a map that came any way. A map of an old source (a new one, an old map file)
// arrives with the settings it has always been sent with, and shows them.
TEST_F(EscolhasChegam, BobinaEExibicaoChegamPorTodoCaminho)
{
    enum class Como { Gerado, GeradoESalvo, AntigoPeloDialogo, AntigoPelaLinhaDeComando, AntigoMudadoEDesfeito, Baixado };
    const struct {
        Como como;
        const char *nome;
        std::vector<int> chegou; // bytes 742, 506, 454, 490 as the map arrived
    } chegadas[] = {
        {Como::Gerado, "gerado", {0, 1, 100, 40}},
        {Como::GeradoESalvo, "gerado e salvo", {0, 1, 100, 40}},
        {Como::AntigoPeloDialogo, "arquivo antigo pelo diálogo", {0, 1, 100, 40}},
        {Como::AntigoPelaLinhaDeComando, "arquivo antigo pela linha de comando", {0, 1, 100, 40}},
        {Como::AntigoMudadoEDesfeito, "arquivo antigo, mudado e desfeito", {0, 1, 100, 40}},
        {Como::Baixado, "baixado da ECU", {0, 1, 100, 50}},
    };
    const QString antigo = arquivoAntigo();
    const QByteArray versao15 = bytesDoArquivo(antigo);
    const QString arquivo = pasta + QStringLiteral("escolhas.mzmbx");
    auto bytes = [](const QByteArray &b) {
        return std::vector<int>{uint8_t(b[742]), uint8_t(b[506]), uint8_t(b[454]), uint8_t(b[490])};
    };
    for (const auto &c : chegadas) {
        SCOPED_TRACE(c.nome);
        QFile::remove(arquivo);
        regravar(antigo, versao15);
        const bool linha = c.como == Como::AntigoPelaLinhaDeComando;
        TformPrincipal &w = mostrarNoChip(linha ? QStringList{antigo} : QStringList{});
        if (c.como == Como::Baixado) ecu.setBlock(0, Imagem({{742, 0}, {506, 1}, {454, 100}, {490, 50}}));
        ModalScript modal;
        switch (c.como) {
        case Como::Gerado: gerar(w, modal); break;
        case Como::GeradoESalvo:
            gerar(w, modal);
            modal.click("&Sim").answer(::escolher(arquivo));
            w.btnSalvar->click();
            break;
        case Como::AntigoPeloDialogo:
        case Como::AntigoMudadoEDesfeito:
            modal.click("&Sim").answer(::escolher(antigo));
            w.btnAbrir->click();
            break;
        case Como::AntigoPelaLinhaDeComando: break;
        case Como::Baixado: w.btnECU_Baixar->click(); break;
        }
        ASSERT_NE(MapaAtual(), nullptr);
        if (c.como == Como::AntigoMudadoEDesfeito) {
            MapaAtual()->Configuracoes.TipoDeBobina = tpIndividual;
            MapaAtual()->Interfaces.BEEP = false;
            MapaAtual()->Salvar(w.Blocos);
            modal.click("&Sim");
            w.btnDesfazerAlteracoes->click();
            ASSERT_NE(MapaAtual(), nullptr);
        }
        TBlocosMapa blocos;
        MapaAtual()->Salvar(blocos);
        const QByteArray chegou = ImagemRX(*MapaAtual()).left(896);
        EXPECT_EQ(bytes(chegou), c.chegou) << "as it arrived";

        TFormConfiguracao *ignicao = abrir(w, "lbConfig_Ignicao");
        ASSERT_NE(ignicao, nullptr);
        EXPECT_EQ(ignicao->Combo(QStringLiteral("cbxTipoBobinaIgnicao"))->currentIndex(), c.chegou[0]);
        escolher(*ignicao, "cbxTipoBobinaIgnicao", Acao::Item, 1);
        TFormConfiguracao *exibicao = abrir(w, "lbInterfaces");
        ASSERT_NE(exibicao, nullptr);
        EXPECT_EQ(exibicao->Check(QStringLiteral("ckbBEEP"))->isChecked(), c.chegou[1] == 1);
        EXPECT_EQ(exibicao->Edit(QStringLiteral("edtIluminacaoDia"))->AsInteger(), c.chegou[2]);
        EXPECT_EQ(exibicao->Edit(QStringLiteral("edtIluminacaoNoite"))->AsInteger(), c.chegou[3]);
        escolher(*exibicao, "ckbBEEP", Acao::Desmarcar);
        escolher(*exibicao, "edtIluminacaoDia", Acao::Descer);
        escolher(*exibicao, "edtIluminacaoNoite", Acao::Subir);
        const std::vector<int> esperado{1, 0, c.chegou[2] - 1, c.chegou[3] + 1};

        const QByteArray naECU = enviar(w, modal, c.como == Como::Baixado);
        EXPECT_EQ(bytes(naECU), esperado) << "sent to the ECU";
        EXPECT_EQ(mudancas(chegou, naECU),
                  (std::map<int, int>{{742, 1}, {506, 0}, {454, esperado[2]}, {490, esperado[3]}}));
        EXPECT_EQ(bytes(salvarEAbrir(w, modal, arquivo)), esperado) << "in the file";
        fechar();
    }
}

// "Desfazer alterações" after a set-up choice was saved (by "Salvar", or by the upload's
// question answered Sim) brings back the map as saved, whatever its source's version: a
// new map and an old map file are of the current version once written. Undone after an
// upload whose question was answered Não, the map comes back as it arrived. Never the
// box of a map that did not come back, and the file stays as the save wrote it.
TEST_F(EscolhasChegam, DesfazerDepoisDeSalvarGuardaAsEscolhas)
{
    enum class Como { Gerado, Antigo, Baixado };
    enum class Gravacao { Salvar, EnviarSalvando, EnviarSemSalvar };
    const struct {
        Como como;
        const char *nome;
    } chegadas[] = {{Como::Gerado, "gerado"}, {Como::Antigo, "arquivo de versão 1.5"}, {Como::Baixado, "baixado da ECU"}};
    const Escolha escolhas[] = {
        {"bobina individual", "lbConfig_Ignicao", "cbxTipoBobinaIgnicao", Acao::Item, 1, {{742, 1}}},
        {"beep desligado", "lbInterfaces", "ckbBEEP", Acao::Desmarcar, 0, {{506, 0}}},
    };
    const struct {
        Gravacao gravacao;
        const char *nome;
    } gravacoes[] = {{Gravacao::Salvar, "salvo"},
                     {Gravacao::EnviarSalvando, "enviado, salvo na pergunta"},
                     {Gravacao::EnviarSemSalvar, "enviado sem salvar"}};
    const QString antigo = arquivoAntigo();
    const QByteArray versao15 = bytesDoArquivo(antigo);
    const QString novo = pasta + QStringLiteral("novo.mzmbx");
    for (const auto &c : chegadas) {
        for (const Escolha &e : escolhas) {
            for (const auto &g : gravacoes) {
                SCOPED_TRACE(std::string(c.nome) + " / " + e.nome + " / " + g.nome);
                QFile::remove(novo);
                regravar(antigo, versao15);
                TformPrincipal &w = mostrarNoChip();
                const bool baixado = c.como == Como::Baixado;
                // An ECU whose map holds the settings an old map was always sent with.
                if (baixado) ecu.setBlock(0, Imagem({{742, 0}, {506, 1}, {454, 100}, {490, 40}}));
                ModalScript modal;
                switch (c.como) {
                case Como::Gerado: gerar(w, modal); break;
                case Como::Antigo:
                    modal.click("&Sim").answer(::escolher(antigo));
                    w.btnAbrir->click();
                    break;
                case Como::Baixado: w.btnECU_Baixar->click(); break;
                }
                ASSERT_NE(MapaAtual(), nullptr);
                const QByteArray chegou = imagemCodificada();
                const QString arquivo = MapaAtual()->NomeArquivo.isEmpty() ? novo : MapaAtual()->NomeArquivo;

                TFormConfiguracao *f = abrir(w, e.entrada);
                ASSERT_NE(f, nullptr);
                escolher(*f, e.controle, e.acao, e.item);
                switch (g.gravacao) {
                case Gravacao::Salvar:
                    modal.click("&Sim");
                    if (MapaAtual()->NomeArquivo.isEmpty()) modal.answer(::escolher(arquivo));
                    w.btnSalvar->click();
                    break;
                case Gravacao::EnviarSalvando: {
                    const int escritas = ecu.blockWrites(0);
                    modal.click("&Sim");
                    if (MapaAtual()->NomeArquivo.isEmpty()) modal.answer(::escolher(arquivo));
                    if (!baixado) modal.click("Ok");
                    w.btnECU_Enviar->click();
                    EXPECT_EQ(ecu.blockWrites(0), escritas + 1);
                    break;
                }
                case Gravacao::EnviarSemSalvar: enviar(w, modal, baixado); break;
                }
                ASSERT_NE(MapaAtual(), nullptr);
                const bool salvo = g.gravacao != Gravacao::EnviarSemSalvar;
                const QByteArray gravado = imagemCodificada();
                for (const auto &[byte, valor] : e.bytes) EXPECT_EQ(uint8_t(gravado[byte]), valor) << byte;
                const QByteArray noArquivo = bytesDoArquivo(arquivo);
                EXPECT_EQ(noArquivo.isEmpty(), !salvo && c.como != Como::Antigo);

                // A cell changed, then undone.
                MapaAtual()->Ignicao.IgnicaoXRPM[kCelula] = kValorEditado;
                MapaAtual()->Salvar(w.Blocos);
                w.StatusBar(QString());
                const int antes = int(modal.shown().size());
                modal.click("&Sim");
                w.btnDesfazerAlteracoes->click();

                ASSERT_NE(MapaAtual(), nullptr);
                EXPECT_EQ(int(modal.shown().size()), antes + 1) << modal.last().text.toStdString();
                EXPECT_TRUE(modal.last().text.endsWith("Deseja voltar as alterações realizadas no mapa?"));
                EXPECT_EQ(w.Painel(1), "Operação realizada com sucesso!");
                EXPECT_TRUE(w.ArquivosMapa->Arquivos().MapaComoChegou());
                EXPECT_EQ(texto(mudancas(salvo ? gravado : chegou, imagemCodificada())), "");
                EXPECT_EQ(MapaAtual()->Configuracoes.TipoDeBobina == tpIndividual,
                          (salvo && e.bytes.count(742)) || chegou[742] == 1);
                EXPECT_EQ(MapaAtual()->Interfaces.BEEP, !(salvo && e.bytes.count(506)) && chegou[506] == 1);
                EXPECT_EQ(bytesDoArquivo(arquivo), noArquivo);
                if (!salvo && c.como == Como::Antigo) {
                    EXPECT_EQ(bytesDoArquivo(antigo), versao15);
                }
                fechar();
            }
        }
    }
}

} // namespace
