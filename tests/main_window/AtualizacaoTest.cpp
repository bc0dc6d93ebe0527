// The program update check and the update window against a real FTP server on
// 127.0.0.1: the files fetched and removed, the status text, the module download into
// the chosen folder with its progress texts, and the failures that must never end the
// program nor show a password.

#include "AppEnv.h"
#include "IniFile.h"
#include "ModalHelper.h"
#include "ServidoresRede.h"
#include "SysUtils.h"
#include "uAtualizacao.h"
#include "uConstantes.h"
#include "uContasRede.h"
#include "uFormAtualizacao.h"
#include "uConfigLocal.h"
#include "uLogs.h"
#include "VerificacaoVisual.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Password given both to the test server and to the environment variable the checker reads.
// TearDown searches the program folder and the server log for it, so any match there came from
// this run.
const QString kSenha = QStringLiteral("q7w2e9r4");

// ASSERT_TRUE inside a void helper returns only from this helper, not from the calling test. After
// a failed write the test goes on with the failure recorded.
void Gravar(const QString &arquivo, const QByteArray &dados) { ASSERT_TRUE(GravarArquivo(arquivo, dados)); }

QByteArray Ler(const QString &arquivo) { return LerArquivo(arquivo); }

QByteArray Ini(const QString &modulo, const QString &versao)
{
    QByteArray s = "[Atualizacoes]\n";
    if (!modulo.isNull()) s += "Modulo1=" + modulo.toUtf8() + "\n";
    s += "Versao1=" + versao.toUtf8() + "\nData1=14/03/2024\nFirmwareJ9=2.10\nFirmwareX9=3.04\n";
    return s;
}

// Stands in for the update window. It records every call the checker makes, so tests can assert on
// status texts, errors and offered updates. Traces are also handed to the global GravarTrace, so
// the written trace is part of what TearDown searches for the password.
class JanelaGravadora : public IJanelaAtualizacao {
public:
    QStringList status, traces, erros;
    QList<TAtualizador> mostradas;
    void TextoStatus(const QString &t) override { status << t; }
    void GravarTrace(const QString &t) override
    {
        traces << t;
        ::GravarTrace(t);
    }
    void MostrarErro(const QString &t) override { erros << t; }
    void MostrarAtualizacao(const TAtualizador &d) override { mostradas << d; }
    void CursorEspera(bool) override {}
    int Idioma() const override { return idioma; }
    // Language index returned by Idioma(); every test in this file leaves it at its default.
    int idioma = 0;
};

class AtualizacaoTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid() && destino.isValid());
        limpar();
        // A 70 KiB module, so the download test's counter reads "70 Kb de 70 Kb".
        modulo = QByteArray(70 * 1024, '\0');
        // Position-dependent bytes; byte 13, for example, is (91 + 1) & 0xFF = 92. A download that
        // drops, repeats or reorders a block therefore does not compare equal.
        for (int i = 0; i < modulo.size(); ++i) modulo[i] = char((i * 7 + i / 13) & 0xFF);
        servidorIni(QStringLiteral("ZembraxManager.bin"), QStringLiteral("1.0.0.111"));
        Gravar(raiz.filePath(QStringLiteral("Softwares/change_log_v1.txt")), "Versão 1.0.0.111\nCorreções\n");
        Gravar(raiz.filePath(QStringLiteral("Softwares/ZembraxManager.bin")), modulo);
        instalado(QStringLiteral("1.0.0.110"), true);
        ASSERT_TRUE(IniciarServidorFtp(servidor, raiz.path(), sUsuarioFtpPadrao, kSenha)) << servidor.Erro().toStdString();
        configurar(servidor.Porta());
        qputenv("ZEMBRAX_SENHA_FTP", kSenha.toLatin1());
        AbrirTrace();
    }

    void TearDown() override
    {
        // Closing the trace and stopping the server before the search lets it see everything they
        // wrote.
        FecharTrace();
        servidor.Parar();
        // No password in anything the run wrote: program folder, trace, server log.
        EXPECT_EQ(ArquivosQueContem(AppPath(), kSenha.toLatin1()), QStringList());
        EXPECT_FALSE(servidor.Log().contains(kSenha));
        // Removed so the password does not leak into tests outside this fixture. limpar then
        // deletes the files this fixture wrote.
        qunsetenv("ZEMBRAX_SENHA_FTP");
        limpar();
    }

    // Deletes the configuration, the installed and fetched lists, the change log and the log
    // folder from the program folder, so each case starts with no server configured and nothing
    // fetched.
    static void limpar()
    {
        QDir home(AppPath());
        for (const QString &f : {QStringLiteral("Config.ini"), sVersoesIni, sAtualizacoesIni, sChangeLog}) home.remove(f);
        QDir(AppPath() + QStringLiteral("log")).removeRecursively();
    }

    // The server-side list lives under Softwares in the temporary FTP root.
    void servidorIni(const QString &modulo, const QString &versao)
    {
        Gravar(raiz.filePath(QStringLiteral("Softwares/AtualizacoesV1.ini")), Ini(modulo, versao));
    }
    // The installed list lives in the program folder itself. comModulo false writes no Modulo1
    // line.
    static void instalado(const QString &versao, bool comModulo)
    {
        Gravar(AppPath() + sVersoesIni, Ini(comModulo ? QStringLiteral("ZembraxManager.bin") : QString(), versao));
    }
    // Only the address and port are written. The password reaches the checker through
    // ZEMBRAX_SENHA_FTP, never through Config.ini.
    static void configurar(int porta)
    {
        TIniFile ini(sArquivoConfig);
        ini.WriteString(sSecaoAtualizacao, QStringLiteral("Servidor"), QStringLiteral("127.0.0.1"));
        ini.WriteInteger(sSecaoAtualizacao, QStringLiteral("Porta"), porta);
    }

    // raiz is the FTP root and destino the folder picked in the download dialog. Both are deleted
    // together with the fixture.
    QTemporaryDir raiz, destino;
    QByteArray modulo;
    TServidorTeste servidor;
};

TEST_F(AtualizacaoTest, VersaoNovaBaixaOChangeLogEMostraAJanela)
{
    struct Caso {
        const char *nome;
        QString instalada;
        bool comModulo;
        QString disponivel;
        bool encontrada;
    };
    const Caso casos[] = {
        {"mais nova", QStringLiteral("1.0.0.110"), true, QStringLiteral("1.0.0.111"), true},
        {"componente de dois dígitos", QStringLiteral("1.0.0.9"), true, QStringLiteral("1.0.0.10"), true},
        {"igual", QStringLiteral("1.0.0.111"), true, QStringLiteral("1.0.0.111"), false},
        {"mais velha", QStringLiteral("1.0.0.112"), true, QStringLiteral("1.0.0.111"), false},
        {"instalada sem módulo", QStringLiteral("1.0.0.112"), false, QStringLiteral("1.0.0.111"), true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // limpar deletes Config.ini, so configurar has to run again in every iteration, or the
        // check would see no server.
        limpar();
        configurar(servidor.Porta());
        instalado(c.instalada, c.comModulo);
        servidorIni(QStringLiteral("ZembraxManager.bin"), c.disponivel);
        JanelaGravadora janela;
        TVerificacaoAtualizacao v(janela);
        const TResultadoVerificacao r = v.Verificar();
        EXPECT_TRUE(janela.erros.isEmpty()) << janela.erros.join('|').toStdString();
        if (c.encontrada) {
            EXPECT_EQ(r, TResultadoVerificacao::Encontrada);
            ASSERT_EQ(janela.mostradas.size(), 1);
            const TAtualizador &d = janela.mostradas[0];
            EXPECT_EQ(d.ModuloDisponivel, QStringLiteral("ZembraxManager.bin"));
            EXPECT_EQ(d.VersaoDisponivel, c.disponivel);
            EXPECT_EQ(d.VersaoInstalada, c.instalada);
            EXPECT_EQ(d.FirmwareDisponivelX9, QStringLiteral("3.04"));
            // The module's size on the server: 70 × 1024 = 71680 bytes.
            EXPECT_EQ(d.TamanhoArquivo, uint32_t(modulo.size()));
            EXPECT_TRUE(janela.status.isEmpty());
            EXPECT_TRUE(Ler(AppPath() + sChangeLog).contains("Correções"));
            EXPECT_TRUE(QFile::exists(AppPath() + sAtualizacoesIni)) << "kept while the update is on offer";
        } else {
            EXPECT_EQ(r, TResultadoVerificacao::SemAtualizacao);
            EXPECT_TRUE(janela.mostradas.isEmpty());
            EXPECT_EQ(janela.status, QStringList{Traduzir(txtNenhumaAtualizacao, idPortugues)});
            // With nothing to offer, the fetched list is deleted. The found branch checks that it
            // is kept instead.
            EXPECT_FALSE(QFile::exists(AppPath() + sAtualizacoesIni));
        }
    }
}

// A server list without a module is no update, whatever its version. Not even the "no update"
// status text is shown.
TEST_F(AtualizacaoTest, ServidorSemModuloNaoMostraNada)
{
    servidorIni(QString(), QStringLiteral("9.9.9.9"));
    JanelaGravadora janela;
    TVerificacaoAtualizacao v(janela);
    EXPECT_EQ(v.Verificar(), TResultadoVerificacao::SemAtualizacao);
    EXPECT_TRUE(janela.status.isEmpty() && janela.mostradas.isEmpty() && janela.erros.isEmpty());
    EXPECT_FALSE(QFile::exists(AppPath() + sAtualizacoesIni));
}

TEST_F(AtualizacaoTest, FalhasNuncaEncerramEUmServidorForaDoArNaoApareceNada)
{
    // Started and stopped only to obtain a port on which nothing listens.
    TServidorTeste parado;
    ASSERT_TRUE(IniciarServidorFtp(parado, raiz.path(), sUsuarioFtpPadrao, kSenha));
    const int portaParada = parado.Porta();
    parado.Parar();

    struct Caso {
        const char *nome;
        std::function<void(AtualizacaoTest &)> preparar;
        TResultadoVerificacao esperado;
    };
    const Caso casos[] = {
        {"sem servidor configurado",
         [](AtualizacaoTest &) { TIniFile(sArquivoConfig).EraseSection(sSecaoAtualizacao); },
         TResultadoVerificacao::SemServidor},
        {"servidor fora do ar", [portaParada](AtualizacaoTest &) { configurar(portaParada); },
         TResultadoVerificacao::SemConexao},
        {"senha errada", [](AtualizacaoTest &) { qputenv("ZEMBRAX_SENHA_FTP", "errada99"); },
         TResultadoVerificacao::SemConexao},
        {"sem a pasta", [](AtualizacaoTest &t) { QDir(t.raiz.path()).rename(QStringLiteral("Softwares"), QStringLiteral("Outra")); },
         TResultadoVerificacao::Erro},
        {"módulo com caminho",
         [](AtualizacaoTest &t) { t.servidorIni(QStringLiteral("../../fora.bin"), QStringLiteral("1.0.0.111")); },
         TResultadoVerificacao::Erro},
        {"módulo ausente",
         [](AtualizacaoTest &t) { t.servidorIni(QStringLiteral("Nenhum.bin"), QStringLiteral("1.0.0.111")); },
         TResultadoVerificacao::Erro},
    };
    // Each iteration first restores the port, the password, the server list and the folder name,
    // so one case's change does not carry into the next.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        configurar(servidor.Porta());
        qputenv("ZEMBRAX_SENHA_FTP", kSenha.toLatin1());
        servidorIni(QStringLiteral("ZembraxManager.bin"), QStringLiteral("1.0.0.111"));
        // Undoes the rename made by "sem a pasta". When no Outra folder exists, the rename fails
        // and changes nothing.
        QDir(raiz.path()).rename(QStringLiteral("Outra"), QStringLiteral("Softwares"));
        c.preparar(*this);
        JanelaGravadora janela;
        TVerificacaoAtualizacao v(janela);
        EXPECT_EQ(v.Verificar(), c.esperado);
        EXPECT_TRUE(janela.mostradas.isEmpty());
        // Only real errors open a box. A missing configuration or an unreachable server returns
        // quietly.
        if (c.esperado == TResultadoVerificacao::Erro) {
            ASSERT_EQ(janela.erros.size(), 1);
            // The cause first; libcurl's words, when there are any, under "Mensagem original".
            EXPECT_TRUE(janela.erros[0].startsWith(sErroProcesso + QStringLiteral("\r\r")));
            // The error text must not announce that the program will be closed.
            EXPECT_FALSE(janela.erros[0].contains(QStringLiteral("será fechado")));
            EXPECT_FALSE(janela.traces.isEmpty()) << "the error is logged";
        } else {
            EXPECT_TRUE(janela.erros.isEmpty()) << janela.erros.join('|').toStdString();
        }
        EXPECT_FALSE(QFile::exists(AppPath() + sAtualizacoesIni));
        // The module name "../../fora.bin" must not produce a file outside the program folder.
        EXPECT_FALSE(QFile::exists(QDir(AppPath()).absoluteFilePath(QStringLiteral("../fora.bin"))));
    }
}

// Chooses a folder in the folder dialog.
std::function<int(QDialog *)> Pasta(const QString &pasta, const QString &titulo = QStringLiteral("Selecione a pasta"))
{
    // Answers the modal folder dialog. It checks that the dialog is a QFileDialog with the
    // expected title, points it at the folder and accepts it. Any other dialog records a failure
    // and is rejected.
    return [pasta, titulo](QDialog *d) {
        auto *fd = qobject_cast<QFileDialog *>(d);
        EXPECT_NE(fd, nullptr);
        if (!fd) return int(QDialog::Rejected);
        EXPECT_EQ(fd->windowTitle(), titulo);
        fd->setDirectory(pasta);
        fd->selectFile(pasta);
        return int(QDialog::Accepted);
    };
}

// The window's data comes from a real check, so the labels show what Verificar found.
TEST_F(AtualizacaoTest, JanelaBaixaOModuloNaPastaEscolhida)
{
    JanelaGravadora gravadora;
    TVerificacaoAtualizacao v(gravadora);
    ASSERT_EQ(v.Verificar(), TResultadoVerificacao::Encontrada);

    AplicarFormatoBrasileiro();
    TformAtualizacao f;
    f.FDados = v.DadosAtualizacao;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Atualização"));
    EXPECT_EQ(f.lbVersaoZAVAdevivaDisponivel->text(), QStringLiteral("ZAV Adeviva V1: 1.0.0.111"));
    EXPECT_EQ(f.lbVersaoZAVAdevivaInstalada->text(), QStringLiteral("ZAV Adeviva V1: 1.0.0.110"));
    EXPECT_EQ(f.lbFirmwareDisponivelJ9->text(), QStringLiteral("Firmware J9: 2.10"));
    EXPECT_TRUE(f.mmChangeLog->toPlainText().contains(QStringLiteral("Correções")));
    EXPECT_TRUE(f.ckbAtualizacaoAutomatica->isChecked());

    const QString arquivo = QDir(destino.path()).filePath(QStringLiteral("ZembraxManager.bin"));
    // A stale file at the target shows that the download replaces it.
    Gravar(arquivo, "módulo antigo");
    {
        ModalScript modal;
        // Two modals are expected: the folder dialog, then the result box closed with Ok.
        modal.answer(Pasta(destino.path())).click(QStringLiteral("Ok"));
        f.btnBaixarAtualizacao->click();
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_EQ(modal.last().text, QStringLiteral("Download realizado com sucesso\r\n") + arquivo);
    }
    EXPECT_EQ(Ler(arquivo), modulo);
    EXPECT_EQ(f.Gauge1->value(), 100);
    EXPECT_EQ(f.lblContador->text(), QStringLiteral("Transmitidos: 70 Kb de 70 Kb; Restam: 0 Kb"));
    EXPECT_TRUE(f.lblStatus->text().startsWith(QStringLiteral("Transferência: ")));
    // After a successful download only leaving is possible. The fetched list is deleted, as
    // checked below.
    EXPECT_FALSE(f.btnBaixarAtualizacao->isEnabled());
    EXPECT_TRUE(f.btnSair->isEnabled());
    EXPECT_FALSE(QFile::exists(AppPath() + sAtualizacoesIni));
    RestaurarFormatoPadrao();
}

// A module name containing "../" is refused before anything is written. The chosen folder stays
// empty, nothing appears in its parent, and the button stays enabled.
TEST_F(AtualizacaoTest, JanelaRecusaModuloComCaminhoENaoEscreveNada)
{
    TformAtualizacao f;
    f.FDados.ModuloDisponivel = QStringLiteral("../ZembraxManager.bin");
    f.show();
    ModalScript modal;
    modal.answer(Pasta(destino.path())).click(QStringLiteral("Ok"));
    f.btnBaixarAtualizacao->click();
    ASSERT_EQ(modal.shown().size(), 2);
    EXPECT_TRUE(modal.last().text.startsWith(sErroProcesso)) << modal.last().text.toStdString();
    EXPECT_TRUE(QDir(destino.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(QFileInfo(destino.path()).dir().filePath(QStringLiteral("ZembraxManager.bin"))));
    EXPECT_TRUE(f.btnBaixarAtualizacao->isEnabled()) << "the user may try again";
}

// The download's failure box says its cause in the chosen language, as the check's does.
TEST_F(AtualizacaoTest, JanelaDizAFalhaDoDownloadNoIdiomaEscolhido)
{
    struct Linha {
        TIdioma idioma;
        const char *pasta; // the folder dialog's title
        const char *esperado;
    };
    // Each row pairs a language with its folder-dialog title and its exact error for an invalid
    // module name. French puts a no-break space before the colon.
    const Linha linhas[] = {
        {tBR, "Selecione a pasta", "Ocorreu um erro durante o processo.\r\rNome de módulo inválido no servidor: \"../Z.bin\""},
        {tEN, "Select the folder", "An error occurred during the process.\r\rInvalid module name on the server: \"../Z.bin\""},
        {tFR, "Sélectionnez le dossier", "Une erreur est survenue pendant le processus.\r\rNom de module invalide sur le serveur\u00A0: \"../Z.bin\""},
        {tES, "Seleccione la carpeta", "Ocurrió un error durante el proceso.\r\rNombre de módulo inválido en el servidor: \"../Z.bin\""},
    };
    for (const Linha &l : linhas) {
        SCOPED_TRACE(int(l.idioma));
        // The language is read from the local configuration when the window is built. It is set
        // back to tBR after the loop so later tests run in Portuguese.
        ConfigLocal().SetIdioma(l.idioma);
        TformAtualizacao f;
        f.FDados.ModuloDisponivel = QStringLiteral("../Z.bin");
        f.show();
        ModalScript modal;
        modal.answer(Pasta(destino.path(), QString::fromUtf8(l.pasta))).clickOk();
        f.btnBaixarAtualizacao->click();
        ASSERT_EQ(modal.shown().size(), 2);
        EXPECT_EQ(modal.last().text, QString::fromUtf8(l.esperado));

        // A module the server does not have: the cause in the language, then the
        // library's own words.
        f.FDados.ModuloDisponivel = QStringLiteral("Ausente.bin");
        ModalScript ausente;
        ausente.answer(Pasta(destino.path(), QString::fromUtf8(l.pasta))).clickOk();
        f.btnBaixarAtualizacao->click();
        ASSERT_EQ(ausente.shown().size(), 2);
        const QString texto = ausente.last().text;
        // The first section, before "\r\r", is the generic heading. Exactly two separators mean
        // three parts: heading, cause, then the library's words.
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8(l.esperado).section(QStringLiteral("\r\r"), 0, 0)))
            << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("\r\r")), 2) << texto.toStdString();
        if (l.idioma != tBR) {
            EXPECT_TRUE(PalavrasEmPortugues(texto).isEmpty()) << texto.toStdString();
        }
    }
    ConfigLocal().SetIdioma(tBR);
}

// Unticking the automatic check and leaving asks first. No keeps the window open and writes
// nothing; "?" is ler's fallback for a missing key. Yes closes the window and writes "0".
TEST_F(AtualizacaoTest, FecharComACaixaDesmarcadaPerguntaEGrava)
{
    auto ler = [] { return TIniFile(sArquivoConfig).ReadString(QStringLiteral("Principal"), QStringLiteral("AtualizacaoAutomatica"), QStringLiteral("?")); };
    {
        TformAtualizacao f;
        f.show();
        f.ckbAtualizacaoAutomatica->setChecked(false);
        ModalScript modal;
        modal.click(QStringLiteral("&Não"));
        f.btnSair->click();
        EXPECT_TRUE(f.isVisible()) << "No keeps the window open";
        EXPECT_EQ(ler(), QStringLiteral("?"));
        EXPECT_TRUE(modal.last().text.contains(
            QStringLiteral("A verificação automática de atualizações será desabilitada.\r\nDeseja mesmo desabilitá-la?")));
        modal.click(QStringLiteral("&Sim"));
        f.btnSair->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(ler(), QStringLiteral("0"));
    }
    // A new window reads the saved "0" back as unticked.
    TformAtualizacao f;
    f.show();
    EXPECT_FALSE(f.ckbAtualizacaoAutomatica->isChecked());
    f.ckbAtualizacaoAutomatica->setChecked(true);
    f.btnSair->click(); // ticked: closes without asking or writing
    EXPECT_FALSE(f.isVisible());
    // Closing while ticked does not write, so the stored value stays "0".
    EXPECT_EQ(ler(), QStringLiteral("0"));
}

} // namespace
