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
#include <QInputDialog>
#include <QToolButton>

inline const Currency kValorEditado = Currency::fromDouble(10.5);
inline const QString kNomeEditado = QStringLiteral("Pista molhada");
inline constexpr int kCelula = 5;
inline constexpr int kSlotPagina = 7;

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
enum class Resposta { Sim, Nao, Cancelar, Escape };

inline const char *nome(Mudanca m)
{
    switch (m) {
    case Mudanca::CelulaNaPagina: return "célula na página";
    case Mudanca::Configuracao: return "campo de configuração";
    case Mudanca::NomeDoMapa: return "nome do mapa";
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
    }
    return false;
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
