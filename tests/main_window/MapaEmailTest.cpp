// "Enviar por e-mail" carries the map the tuner sees: a map that differs from its file is
// asked about first, with the one map question. "Sim" saves it to its file and mails that
// file; "Não" mails the map as shown under its file's name and leaves the file as it was;
// Cancel and Escape mail nothing and keep the map, its page and its file. The dialog says
// which map goes.

#include "MapaNaoSePerde.h"

#include "IniFile.h"
#include "uConstantes.h"
#include "uFormEmailDlg.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// What the mail dialog was given: the file it attaches and its bytes while it was open.
struct Enviado {
    bool mostrado = false;
    QString arquivo, rotulo;
    QByteArray bytes;
};

std::function<int(QDialog *)> verEnvio(Enviado &e)
{
    return [&e](QDialog *d) {
        auto *f = qobject_cast<TFormEmailDlg *>(d);
        EXPECT_NE(f, nullptr);
        if (!f) return int(QDialog::Rejected);
        e.mostrado = true;
        e.arquivo = f->FNomeArquivo;
        e.rotulo = f->lbArquivo->text();
        e.bytes = bytesDoArquivo(f->FNomeArquivo);
        f->reject();
        return f->result();
    };
}

class MapaEmail : public MapaNaoSePerde {
protected:
    TformPrincipal &mostrarComServidor()
    {
        TformPrincipal &w = mostrarComECU(false);
        // The mail server is set: no account is asked.
        TIniFile(sArquivoConfig).WriteString(sSecaoEmail, QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
        return w;
    }
    static void enviarPorEmail(TformPrincipal &w)
    {
        w.findChild<QToolButton *>(QStringLiteral("btnEnviarMapaEmail"))->click();
    }
    static QStringList perguntas(const ModalScript &modal, int desde)
    {
        QStringList r;
        for (const ShownDialog &d : modal.shown().mid(desde))
            if (d.text.contains("Deseja salvar")) r << d.text;
        return r;
    }
};

TEST_F(MapaEmail, MapaAlteradoPerguntaUmaVezEEnviaOQueEstaNaTela)
{
    const QByteArray original = bytesDoArquivo(base1);
    QTemporaryDir recebidos;
    ASSERT_TRUE(recebidos.isValid());
    for (const Resposta r : {Resposta::Sim, Resposta::Nao, Resposta::Cancelar, Resposta::Escape}) {
        for (const Mudanca m : {Mudanca::CelulaNaPagina, Mudanca::Configuracao, Mudanca::NomeDoMapa}) {
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QString::fromUtf8(nome(r)), QString::fromUtf8(nome(m))).toStdString());
            {
                QFile f(base1);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(original);
            }
            TformPrincipal &w = mostrarComServidor();
            ModalScript modal;
            TZembrax &mapa = abrirEMudar(w, m, modal);
            const int antes = int(modal.shown().size());
            Enviado enviado;
            responder(modal, r);
            if (r == Resposta::Sim || r == Resposta::Nao) modal.answer(verEnvio(enviado));

            enviarPorEmail(w);

            EXPECT_EQ(perguntas(modal, antes), QStringList{"Deseja salvar as alterações do mapa no PC?\r\nbase1.mzmbx"});
            // The question comes before the mail dialog.
            EXPECT_TRUE(modal.shown().value(antes).text.contains("Deseja salvar"));
            // Mailing never replaces or closes anything.
            EXPECT_TRUE(w.isVisible());
            ASSERT_EQ(MapaAtual(), &mapa);
            EXPECT_TRUE(temAMudanca(mapa, m));
            if (m == Mudanca::CelulaNaPagina) {
                EXPECT_NE(MenuLateral(w)->PaginaDoSlot(kSlotPagina), nullptr);
            }
            switch (r) {
            case Resposta::Sim:
                // Saved to its file, and that file goes.
                EXPECT_NE(bytesDoArquivo(base1), original);
                EXPECT_EQ(enviado.arquivo, base1);
                EXPECT_EQ(enviado.bytes, bytesDoArquivo(base1));
                EXPECT_EQ(enviado.rotulo, "Anexo: o arquivo do mapa " + base1);
                break;
            case Resposta::Nao: {
                // The file stays as it was; a copy under its name carries the map as shown,
                // byte for byte what a save would have written, and goes once mailed.
                EXPECT_EQ(bytesDoArquivo(base1), original);
                EXPECT_NE(enviado.arquivo, base1);
                EXPECT_EQ(QFileInfo(enviado.arquivo).fileName(), "base1.mzmbx");
                // The dialog says the map as shown goes, not its file, nor the copy's place.
                EXPECT_EQ(enviado.rotulo, "Anexo: o mapa como mostrado, não salvo (base1.mzmbx)");
                EXPECT_FALSE(QFileInfo::exists(enviado.arquivo));
                ASSERT_TRUE(w.ArquivosMapa->Arquivos().SalvarAlteracoesMapa(base1, true));
                EXPECT_EQ(enviado.bytes, bytesDoArquivo(base1));
                break;
            }
            case Resposta::Cancelar:
            case Resposta::Escape:
                EXPECT_FALSE(enviado.mostrado);
                EXPECT_EQ(bytesDoArquivo(base1), original);
                break;
            }
            janela.reset();
            DefinirMapaAtual(nullptr);
            if (enviado.mostrado) {
                // What the recipient opens holds the edit.
                const QString recebido = recebidos.filePath(QStringLiteral("recebido.mzmbx"));
                QFile::remove(recebido);
                QFile f(recebido);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(enviado.bytes);
                f.close();
                EXPECT_TRUE(arquivoTemAMudanca(m, recebido));
            }
        }
    }
}

// A map the same as its file goes as its file, unasked; a map with no file yet is saved
// first, as before, and a save dialog left mails nothing.
TEST_F(MapaEmail, MapaIgualAoArquivoVaiSemPergunta)
{
    TformPrincipal &w = mostrarComServidor();
    ModalScript modal;
    modal.answer(escolher(base1));
    w.ArquivosMapa->Arquivos().AbrirMapaDialogo();
    Enviado enviado;
    modal.answer(verEnvio(enviado));
    const QByteArray original = bytesDoArquivo(base1);
    enviarPorEmail(w);
    EXPECT_EQ(modal.shown().size(), 2);
    EXPECT_EQ(enviado.arquivo, base1);
    EXPECT_EQ(enviado.bytes, original);
    EXPECT_EQ(bytesDoArquivo(base1), original);

    // The map as the ECU gave it: no file to mail until it is saved.
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    w.ArquivosMapa->Arquivos().MapaChegou(TOrigemMapa::ECU, QString());
    modal.key(Qt::Key_Escape);
    enviarPorEmail(w);
    EXPECT_EQ(modal.last().className, "QFileDialog");
    const QString novo = pasta + "novo.mzmbx";
    Enviado outro;
    modal.answer(escolher(novo)).answer(verEnvio(outro));
    enviarPorEmail(w);
    EXPECT_EQ(outro.arquivo, novo);
    EXPECT_EQ(outro.bytes, bytesDoArquivo(novo));
    EXPECT_FALSE(outro.bytes.isEmpty());
}

// With no mail server set, the map question comes first and the account after it: a
// Cancel on the map question asks for no account, and a Cancel on the account mails
// nothing once the map was let go.
TEST_F(MapaEmail, SemServidorOMapaEhPerguntadoAntesDaConta)
{
    const struct {
        const char *nome;
        Resposta resposta;
        bool conta;
    } casos[] = {{"Não, then the account cancelled", Resposta::Nao, true},
                 {"Cancelar on the map question", Resposta::Cancelar, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TformPrincipal &w = mostrarComECU(false);
        ModalScript modal;
        abrirEMudar(w, Mudanca::Configuracao, modal);
        const int antes = int(modal.shown().size());
        responder(modal, c.resposta);
        if (c.conta) modal.click(QStringLiteral("btnCancelar"));
        enviarPorEmail(w);

        ASSERT_EQ(int(modal.shown().size()), antes + (c.conta ? 2 : 1));
        EXPECT_EQ(modal.shown()[antes].text, "Deseja salvar as alterações do mapa no PC?\r\nbase1.mzmbx");
        if (c.conta) {
            EXPECT_EQ(modal.shown()[antes + 1].className, "TformContaEmail");
        }
        janela.reset();
        DefinirMapaAtual(nullptr);
    }
}

// A map let go unsaved goes as a copy; a copy that cannot be made says so, not that the
// map was not saved, and nothing is mailed.
TEST_F(MapaEmail, CopiaQueNaoSeFazDizQueACopiaFalhou)
{
    const QByteArray original = bytesDoArquivo(base1);
    TformPrincipal &w = mostrarComServidor();
    ModalScript modal;
    abrirEMudar(w, Mudanca::Configuracao, modal);
    // An image that cannot be encoded.
    MapaAtual()->RX.Clear();
    const int antes = int(modal.shown().size());
    modal.click("&Não").click("Ok");
    enviarPorEmail(w);
    ASSERT_EQ(int(modal.shown().size()), antes + 2);
    EXPECT_TRUE(modal.last().text.startsWith("Não foi possível fazer a cópia do mapa para o e-mail: ")) << modal.last().text.toStdString();
    EXPECT_FALSE(modal.last().text.contains("Erro ao salvar mapa"));
    EXPECT_EQ(bytesDoArquivo(base1), original);
    // The map that cannot be encoded is not asked about when the window goes.
    DefinirMapaAtual(nullptr);
}

} // namespace
