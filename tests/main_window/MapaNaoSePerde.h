#pragma once
// A map read from its file by the main window and changed as a tuner changes it (a typed
// cell a page still holds, a set-up field, the map's name), the questions answered as
// a tuner answers them, and the file read again as a new run of the program reads it.

#include "PrincipalFixture.h"

#include "../ecu_image/MontarMapa.h"
#include "JanelaMapaTeste.h"
#include "uArquivosMapaJanela.h"
#include "uEuForm.h"
#include "uMapaECU.h"
#include "uMenuLateral.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QToolButton>

inline const Currency kValorEditado = Currency::fromDouble(10.5);
inline const QString kNomeEditado = QStringLiteral("Pista molhada");
inline constexpr int kCelula = 5;
inline constexpr int kSlotPagina = 7;
// A cell of the complementary 3-D fuel map (block 2 of the ECU, xMap_04).
inline constexpr int kLinhaComplementar = 2, kColunaComplementar = 3;
inline constexpr int8_t kComplementarEditado = 37;

// An editor page holding a typed cell not yet written into the map, as a table editor
// holds it until its Salvar.
class PaginaComCelula : public TEuForm {
public:
    void Salvar() override
    {
        if (TZembrax *mapa = MapaAtual()) mapa->Ignicao.IgnicaoXRPM[kCelula] = kValorEditado;
    }
};

enum class Mudanca { CelulaNaPagina, Configuracao, NomeDoMapa, Complementar3D };
enum class Resposta { Sim, Nao, Cancelar, Escape };
// How base1 became the open map: the open dialog, or the command line (a file manager's
// double click) at the program's start.
enum class Chegada { Dialogo, LinhaDeComando };

inline const char *nome(Chegada c)
{
    return c == Chegada::Dialogo ? "aberto pelo diálogo" : "aberto pela linha de comando";
}

inline const char *nome(Mudanca m)
{
    switch (m) {
    case Mudanca::CelulaNaPagina: return "célula na página";
    case Mudanca::Configuracao: return "campo de configuração";
    case Mudanca::NomeDoMapa: return "nome do mapa";
    case Mudanca::Complementar3D: return "mapa 3D complementar";
    }
    return "";
}

inline const char *nome(Resposta r)
{
    switch (r) {
    case Resposta::Sim: return "Sim";
    case Resposta::Nao: return "Não";
    case Resposta::Cancelar: return "Cancelar";
    case Resposta::Escape: return "Escape";
    }
    return "";
}

inline bool temAMudanca(const TZembrax &mapa, Mudanca m)
{
    switch (m) {
    case Mudanca::CelulaNaPagina: return mapa.Ignicao.IgnicaoXRPM[kCelula] == kValorEditado;
    case Mudanca::Configuracao: return mapa.Configuracoes.TipoDeBobina == tpCentelhaPerdida;
    case Mudanca::NomeDoMapa: return mapa.ControleMapa.NomeMapaAtivo() == kNomeEditado;
    case Mudanca::Complementar3D:
        return mapa.Injecao.Mapa3DComplementar[kLinhaComplementar].Lista[kColunaComplementar] == kComplementarEditado;
    }
    return false;
}

// What the tuner sees of a map: the main fuel table, the ignition table, two set-up
// fields and the map's name.
inline QStringList retrato(const TZembrax &m)
{
    QStringList r;
    for (int i = 0; i < m.Injecao.MapaPrincipal_A.Count(); ++i) r << QString::number(m.Injecao.MapaPrincipal_A[i].raw());
    r << "|";
    for (int i = 0; i < m.Ignicao.IgnicaoXRPM.Count(); ++i) r << QString::number(m.Ignicao.IgnicaoXRPM[i].raw());
    r << "|" << QString::number(int(m.Configuracoes.TipoDeBobina)) << QString::number(m.Configuracoes.NumeroCilindro)
      << m.ControleMapa.NomeMapaAtivo();
    return r;
}

// The save questions among the boxes shown from the box desde on.
inline QStringList perguntasDeSalvar(const ModalScript &modal, int desde)
{
    QStringList perguntas;
    for (const ShownDialog &d : modal.shown().mid(desde))
        if (d.text.contains("Deseja salvar")) perguntas << d.text;
    return perguntas;
}

inline QByteArray bytesDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline std::function<int(QDialog *)> escolher(const QString &arquivo)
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
        // With its complementary map's block, as a map read from an ECU has it.
        w.Blocos.xMap_04.replace(0, 16, EtiquetaBloco[2]);
        const QString arquivo = pasta + nomeArquivo;
        EXPECT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(arquivo, true));
        DefinirMapaAtual(nullptr);
        janela.reset();
        return arquivo;
    }

    TformPrincipal &mostrarComECU(bool ecuLigada, const QStringList &parametros = {})
    {
        if (ecuLigada) {
            ecu.plug();
            ecu.setBlock(0, Imagem());
        }
        TformPrincipal &w = mostrar(parametros);
        w.TimerAbout->stop();
        w.TimerAtualizacao->stop();
        // The status panel is read after the act, however long a loaded machine takes.
        w.TimerStatusBar->setInterval(std::chrono::hours(1));
        return w;
    }

    // base1 opened as a user opens it (a window shown with base1 on its command line has
    // it open already), then changed as the user changes it.
    TZembrax &abrirEMudar(TformPrincipal &w, Mudanca m, ModalScript &modal, Chegada c = Chegada::Dialogo)
    {
        if (c == Chegada::Dialogo) {
            modal.answer(escolher(base1));
            w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
        }
        TZembrax *mapa = MapaAtual();
        EXPECT_NE(mapa, nullptr);
        EXPECT_FALSE(temAMudanca(*mapa, m));
        mudar(w, *mapa, m, modal);
        return *mapa;
    }

    static void mudar(TformPrincipal &w, TZembrax &mapa, Mudanca m, ModalScript &modal)
    {
        switch (m) {
        case Mudanca::CelulaNaPagina: {
            auto *pagina = new PaginaComCelula;
            MenuLateral(w)->AbrirFormularioNaPagina(pagina, kSlotPagina, false, false, QString(), false, false);
            pagina->SetTemAlteracao(true);
            break;
        }
        case Mudanca::Configuracao:
            mapa.Configuracoes.TipoDeBobina = tpCentelhaPerdida;
            mapa.Salvar(w.Blocos);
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
        case Mudanca::Complementar3D:
            mapa.Injecao.Mapa3DComplementar[kLinhaComplementar].Lista[kColunaComplementar] = kComplementarEditado;
            mapa.Salvar(w.Blocos);
            break;
        }
    }

    static void regravar(const QString &arquivo, const QByteArray &bytes)
    {
        QFile::remove(arquivo);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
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

    // The map in a file (base1 unless told) as a new run of the program reads it.
    bool arquivoTemAMudanca(Mudanca m, const QString &arquivo = QString())
    {
        TformPrincipal &w = criar();
        EXPECT_TRUE(w.ArquivosMapa->Arquivos().AbrirMapa(arquivo.isEmpty() ? base1 : arquivo));
        const bool tem = MapaAtual() && temAMudanca(*MapaAtual(), m);
        DefinirMapaAtual(nullptr);
        janela.reset();
        return tem;
    }
};
