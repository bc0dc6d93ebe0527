#pragma once
// The program update check: the installed versions in VersoesV1.ini beside the
// program, the available ones in AtualizacoesV1.ini fetched from the update FTP
// server's folder "/Softwares", the change log, and the texts of the module download.
// The check runs once, shortly after the main window shows; a failed check never ends
// the program.

#include "ClienteRede.h"

#include <QString>
#include <cstdint>

struct TAtualizador {
    QString ModuloInstalado;
    QString ModuloDisponivel;
    QString VersaoInstalada;
    QString VersaoDisponivel;
    QString DataInstalada;
    QString DataDisponivel;
    QString FirmwareInstaladaJ9;
    QString FirmwareInstaladaX9;
    QString FirmwareDisponivelJ9;
    QString FirmwareDisponivelX9;
    uint32_t TamanhoArquivo = 0; // bytes of the module on the server
};

inline const QString sPastaRemotaAtualizacao = QStringLiteral("/Softwares");
inline const QString sVersoesIni = QStringLiteral("VersoesV1.ini");
inline const QString sAtualizacoesIni = QStringLiteral("AtualizacoesV1.ini");
inline const QString sChangeLog = QStringLiteral("change_log_v1.txt");
inline const QString sSecaoAtualizacoes = QStringLiteral("Atualizacoes");
// %1 the name the server gave.
inline const TTexto txtModuloInvalido = {"Nome de módulo inválido no servidor: \"%1\"",
                                         "Invalid module name on the server: \"%1\"",
                                         "Nom de module invalide sur le serveur\u00A0: \"%1\"",
                                         "Nombre de módulo inválido en el servidor: \"%1\""};
inline const TTexto txtNenhumaAtualizacao = {"Nenhuma atualização disponível no momento...",
                                             "No update available at the moment...",
                                             "Aucune mise à jour disponible pour le moment...",
                                             "Ninguna actualización disponible por el momento..."};
inline const TTexto txtErroProcesso = {"Ocorreu um erro durante o processo.", "An error occurred during the process.",
                                       "Une erreur est survenue pendant le processus.",
                                       "Ocurrió un error durante el proceso."};
inline const QString sErroProcesso = txtErroProcesso[idPortugues];

// "/Softwares/" + name.
QString CaminhoRemoto(const QString &arquivo);

// Installed values from VersoesV1.ini; the available ones and the module name from
// AtualizacoesV1.ini, only when it has Modulo1. TamanhoArquivo is left as it is.
void LerVersoes(TAtualizador &dados);
// Whether the file beside the program has Modulo1 in "Atualizacoes".
bool TemModulo(const QString &arquivoIni);

// Whether the available version is newer: dotted versions compared component by
// component, numerically where both components are numbers ("1.0.0.10" > "1.0.0.9"),
// as text otherwise; a missing component counts as 0.
bool VersaoMaisNova(const QString &instalada, const QString &disponivel);

// The server's module name is used as a bare file name: empty names, "." and "..",
// separators and control characters are refused.
bool NomeModuloValido(const QString &nome);

// The box of a failed check or download: the process error, the cause in the user's
// language, then the server's or libcurl's own words when there are any.
QString TextoErroProcesso(const QString &causa, const QString &original, int idioma);

// Texts of the download's progress, in the language index given.
QString TextoContador(qint64 feitos, qint64 tamanho, int idioma = idPortugues);
// "Download " + the time left as a clock, "0:01:05".
QString TextoTempo(double segundos, int idioma = idPortugues);
QString TextoStatus(double kbPorSegundo, double segundos, int idioma = idPortugues);
// 0..100; a module of size 0 shows 0.
int PercentualBaixado(qint64 feitos, qint64 tamanho);

enum class TConexaoAtualizacao { Conectado, SemConexao, SemPasta };
// Logs in and enters "/Softwares" with a detailed listing.
TConexaoAtualizacao ConectarFTPAtualizacao(TSessaoRede &sessao, TResultadoRede *resultado = nullptr);

// What the check needs of the main window.
class IJanelaAtualizacao {
public:
    virtual ~IJanelaAtualizacao() = default;
    // Panel 1 of the status bar, kept until something replaces it.
    virtual void TextoStatus(const QString &texto) = 0;
    virtual void GravarTrace(const QString &texto) = 0;
    virtual void MostrarErro(const QString &texto) = 0;
    virtual void MostrarAtualizacao(const TAtualizador &dados) = 0;
    // The hourglass over the whole program while the check runs (false restores the cursor).
    virtual void CursorEspera(bool ligado) = 0;
    // The language of the texts shown (0..3).
    virtual int Idioma() const = 0;
};

enum class TResultadoVerificacao { SemServidor, SemConexao, SemAtualizacao, Encontrada, Erro };

// TimerAtualizacaoTimer's work, on the account of the settings.
class TVerificacaoAtualizacao {
public:
    explicit TVerificacaoAtualizacao(IJanelaAtualizacao &janela) : m_janela(janela) {}
    TResultadoVerificacao Verificar();
    TAtualizador DadosAtualizacao;

private:
    IJanelaAtualizacao &m_janela;
};
