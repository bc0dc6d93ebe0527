// No edit of the open map is lost when a map replaces it, when it is closed or when the
// program ends: every such path asks once (save to its file, let go, cancel), and a
// cancel or a save that did not happen keeps the map, its edits and the window.

#include "PrincipalFixture.h"

#include "../ecu_image/MontarMapa.h"
#include "JanelaMapaTeste.h"
#include "uArquivosMapaJanela.h"
#include "uEuForm.h"
#include "uMapaECU.h"
#include "uMenuLateral.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QToolButton>

namespace {

const Currency kValorEditado = Currency::fromDouble(10.5);
const QString kNomeEditado = QStringLiteral("Pista molhada");
constexpr int kCelula = 5;
constexpr int kSlotPagina = 7;

// An editor page holding a typed cell not yet written into the map, as a table editor
// holds it until its Salvar.
class PaginaComCelula : public TEuForm {
public:
    void Salvar() override
    {
        if (TZembrax *mapa = MapaAtual()) mapa->Ignicao.IgnicaoXRPM[kCelula] = kValorEditado;
    }
};

enum class Mudanca { CelulaNaPagina, Configuracao, NomeDoMapa };
enum class Caminho { AbrirDoPC, LinhaDeComando, BaixarDaECU, FecharMapa, Sair };
enum class Resposta { Sim, Nao, Cancelar, Escape };

const char *nome(Mudanca m)
{
    switch (m) {
    case Mudanca::CelulaNaPagina: return "célula na página";
    case Mudanca::Configuracao: return "campo de configuração";
    case Mudanca::NomeDoMapa: return "nome do mapa";
    }
    return "";
}

const char *nome(Caminho c)
{
    switch (c) {
    case Caminho::AbrirDoPC: return "Abrir do PC";
    case Caminho::LinhaDeComando: return "linha de comando";
    case Caminho::BaixarDaECU: return "Baixar da ECU";
    case Caminho::FecharMapa: return "Fechar mapa atual";
    case Caminho::Sair: return "sair";
    }
    return "";
}

const char *nome(Resposta r)
{
    switch (r) {
    case Resposta::Sim: return "Sim";
    case Resposta::Nao: return "Não";
    case Resposta::Cancelar: return "Cancelar";
    case Resposta::Escape: return "Escape";
    }
    return "";
}

bool temAMudanca(const TZembrax &mapa, Mudanca m)
{
    switch (m) {
    case Mudanca::CelulaNaPagina: return mapa.Ignicao.IgnicaoXRPM[kCelula] == kValorEditado;
    case Mudanca::Configuracao: return mapa.Configuracoes.TipoDeBobina == tpCentelhaPerdida;
    case Mudanca::NomeDoMapa: return mapa.ControleMapa.NomeMapaAtivo() == kNomeEditado;
    }
    return false;
}

QByteArray bytesDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::function<int(QDialog *)> escolher(const QString &arquivo)
{
    return [arquivo](QDialog *d) {
        qobject_cast<QFileDialog *>(d)->selectFile(arquivo);
        return int(QDialog::Accepted);
    };
}

class MapaNaoSePerde : public PrincipalFixture {
protected:
    QString pasta = TArquivosMapa::PastaMapas();
    QString base1, base2;

    void SetUp() override
    {
        PrincipalFixture::SetUp();
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        base1 = arquivoDeMapa("base1.mzmbx");
        base2 = arquivoDeMapa("base2.mzmbx");
    }
    void TearDown() override
    {
        PrincipalFixture::TearDown();
        QDir(pasta).removeRecursively();
    }

    // A map file of the default image, written by the program.
    QString arquivoDeMapa(const QString &nomeArquivo)
    {
        TformPrincipal &w = criar();
        DefinirMapaAtual(MontarMapa(ImagemPadrao()));
        const QString arquivo = pasta + nomeArquivo;
        EXPECT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        DefinirMapaAtual(nullptr);
        janela.reset();
        return arquivo;
    }

    TformPrincipal &mostrarComECU(bool ecuLigada)
    {
        if (ecuLigada) {
            ecu.plug();
            ecu.setBlock(0, Imagem());
        }
        TformPrincipal &w = mostrar();
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        return w;
    }

    // base1 opened as a user opens it, then changed as the user changes it.
    TZembrax &abrirEMudar(TformPrincipal &w, Mudanca m, ModalScript &modal)
    {
        modal.answer(escolher(base1));
        w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
        TZembrax *mapa = MapaAtual();
        EXPECT_NE(mapa, nullptr);
        EXPECT_FALSE(temAMudanca(*mapa, m));
        switch (m) {
        case Mudanca::CelulaNaPagina: {
            auto *pagina = new PaginaComCelula;
            MenuLateral(w)->AbrirFormularioNaPagina(pagina, kSlotPagina, false, false, QString(), false, false);
            pagina->SetTemAlteracao(true);
            break;
        }
        case Mudanca::Configuracao:
            mapa->Configuracoes.TipoDeBobina = tpCentelhaPerdida;
            mapa->Salvar(w.Blocos);
            break;
        case Mudanca::NomeDoMapa:
            modal.answer([](QDialog *d) {
                qobject_cast<QInputDialog *>(d)->setTextValue(kNomeEditado);
                return int(QDialog::Accepted);
            });
            // With an ECU there the rename offers to upload the map.
            if (w.btnECU_Baixar->isEnabled()) modal.click("&Não");
            w.ArquivosMapa->btnNomeMapa->click();
            break;
        }
        return *mapa;
    }

    static void responder(ModalScript &modal, Resposta r)
    {
        switch (r) {
        case Resposta::Sim: modal.click("&Sim"); break;
        case Resposta::Nao: modal.click("&Não"); break;
        case Resposta::Cancelar: modal.click("Cancelar"); break;
        case Resposta::Escape: modal.key(Qt::Key_Escape); break;
        }
    }

    // The map in base1 as a new run of the program reads it.
    bool arquivoTemAMudanca(Mudanca m)
    {
        TformPrincipal &w = criar();
        EXPECT_TRUE(w.ArquivosMapa->Arquivos().AbrirMapa(base1));
        const bool tem = MapaAtual() && temAMudanca(*MapaAtual(), m);
        DefinirMapaAtual(nullptr);
        janela.reset();
        return tem;
    }
};

TEST_F(MapaNaoSePerde, CadaCaminhoPerguntaUmaVezESoSubstituiOuFechaComSimOuNao)
{
    const Caminho caminhos[] = {Caminho::AbrirDoPC, Caminho::LinhaDeComando, Caminho::BaixarDaECU, Caminho::FecharMapa,
                                Caminho::Sair};
    const Resposta respostas[] = {Resposta::Sim, Resposta::Nao, Resposta::Cancelar, Resposta::Escape};
    const Mudanca mudancas[] = {Mudanca::CelulaNaPagina, Mudanca::Configuracao, Mudanca::NomeDoMapa};
    const QByteArray original = bytesDoArquivo(base1);
    for (const Caminho c : caminhos) {
        for (const Resposta r : respostas) {
            for (const Mudanca m : mudancas) {
                SCOPED_TRACE(QStringLiteral("%1 / %2 / %3")
                                 .arg(QString::fromUtf8(nome(c)), QString::fromUtf8(nome(r)), QString::fromUtf8(nome(m)))
                                 .toStdString());
                ASSERT_TRUE(QFile::remove(base1));
                {
                    QFile f(base1);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write(original);
                }
                TformPrincipal &w = mostrarComECU(c == Caminho::BaixarDaECU);
                ModalScript modal;
                TZembrax &mapa = abrirEMudar(w, m, modal);
                const int antes = int(modal.shown().size());
                const int quadrosAntes = int(ecu.frames().size());

                switch (c) {
                case Caminho::AbrirDoPC:
                    modal.click("&Sim").answer(escolher(base2));
                    responder(modal, r);
                    w.btnAbrir->click();
                    break;
                case Caminho::LinhaDeComando:
                    responder(modal, r);
                    w.Ganchos.AbrirMapa(base2);
                    break;
                case Caminho::BaixarDaECU:
                    responder(modal, r);
                    w.btnECU_Baixar->click();
                    break;
                case Caminho::FecharMapa:
                    modal.click("&Sim");
                    responder(modal, r);
                    w.btnFecharMapa->click();
                    break;
                case Caminho::Sair:
                    responder(modal, r);
                    w.close();
                    break;
                }

                const bool largou = r == Resposta::Sim || r == Resposta::Nao;
                QStringList perguntas;
                for (const ShownDialog &d : modal.shown().mid(antes))
                    if (d.text.contains("Deseja salvar")) perguntas << d.text;
                EXPECT_EQ(perguntas, QStringList{"Deseja salvar as alterações do mapa no PC?\r\nbase1.mzmbx"});
                // The file holds the edit only when the user said so.
                EXPECT_EQ(bytesDoArquivo(base1) != original, r == Resposta::Sim);
                // Kept: the same map with its edit, the window and the page open, nothing asked of the ECU.
                if (!largou) {
                    EXPECT_EQ(MapaAtual(), &mapa);
                    if (MapaAtual()) {
                        EXPECT_TRUE(temAMudanca(*MapaAtual(), m));
                    }
                    if (m == Mudanca::CelulaNaPagina) {
                        EXPECT_NE(MenuLateral(w)->PaginaDoSlot(kSlotPagina), nullptr);
                    }
                    EXPECT_EQ(int(ecu.frames().size()), quadrosAntes);
                } else if (c == Caminho::FecharMapa || c == Caminho::Sair) {
                    EXPECT_EQ(MapaAtual(), nullptr);
                } else {
                    ASSERT_NE(MapaAtual(), nullptr);
                    EXPECT_FALSE(temAMudanca(*MapaAtual(), m));
                }
                EXPECT_EQ(w.isVisible(), !(c == Caminho::Sair && largou));
                janela.reset();
                DefinirMapaAtual(nullptr);
                ecu.unplug();
                if (r == Resposta::Sim) {
                    EXPECT_TRUE(arquivoTemAMudanca(m));
                }
            }
        }
    }
}

// Only viewed, or read from the ECU and not edited: nothing is asked.
TEST_F(MapaNaoSePerde, MapaSoVistoNaoEhPerguntado)
{
    TformPrincipal &w = mostrarComECU(true);
    ModalScript modal;
    modal.answer(escolher(base1));
    w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
    ASSERT_NE(MapaAtual(), nullptr);
    w.btnECU_Baixar->click();
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->NomeArquivo, QString());
    modal.click("&Sim").answer(escolher(base2));
    w.btnAbrir->click();
    EXPECT_EQ(MapaAtual()->NomeArquivo, base2);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(modal.shown().size(), 3);
}

// A map never saved (as the generator leaves it) with one ignition edit: "Sim" at the
// exit and Escape in the save dialog keep the program open with the map.
TEST_F(MapaNaoSePerde, SairComMapaNuncaSalvoEDialogoCanceladoMantemAJanelaEOMapa)
{
    TformPrincipal &w = mostrarComECU(false);
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    w.MapaSalvo = false;
    TZembrax *mapa = MapaAtual();
    mapa->Ignicao.IgnicaoXRPM[kCelula] = kValorEditado;

    ModalScript modal;
    modal.click("&Sim").key(Qt::Key_Escape);
    EXPECT_FALSE(w.close());

    EXPECT_EQ(modal.shown().first().text, "Deseja salvar as alterações do mapa no PC?\r\n");
    EXPECT_EQ(modal.last().className, "QFileDialog");
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(mapa->Ignicao.IgnicaoXRPM[kCelula], kValorEditado);
    EXPECT_TRUE(TraceAberto());
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList({"base1.mzmbx", "base2.mzmbx"}));

    // The same when the save is refused: the file that exists is not overwritten.
    modal.click("&Sim").answer(escolher(base2)).click("&Não");
    const QByteArray antes = bytesDoArquivo(base2);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(modal.last().text.contains("Deseja sobrepor?"));
    EXPECT_EQ(MapaAtual(), mapa);
    EXPECT_EQ(bytesDoArquivo(base2), antes);
}

} // namespace
