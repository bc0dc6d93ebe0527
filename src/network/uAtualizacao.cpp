/*
 * Reads the installed and the available update versions from two INI files, compares them, and
 * runs one update check over an FTP session. Verificar takes the update account, lists the remote
 * folder, downloads the available-versions INI beside the program, checks the module name and asks
 * the module's size. When the available version is newer, or nothing is installed, it also
 * downloads the change log. Every failure after the connection goes through one lambda that cleans
 * up, traces and shows an error, while a failed connection is only traced. The remaining functions
 * format the download's progress texts in one of four languages.
 */
#include "uAtualizacao.h"

#include "AppEnv.h"
#include "IniFile.h"
#include "SysUtils.h"
#include "uContasRede.h"

#include <QFile>
#include <QStringList>
#include <limits>
#include <optional>

namespace {

const QString kModulo = QStringLiteral("Modulo1");
const QString kVersao = QStringLiteral("Versao1");
const QString kData = QStringLiteral("Data1");
const QString kFirmwareJ9 = QStringLiteral("FirmwareJ9");
const QString kFirmwareX9 = QStringLiteral("FirmwareX9");

const TTexto txtMensagemOriginal = {"Mensagem original: ", "Original message: ", "Message d'origine\u00A0: ",
                                    "Mensaje original: "};

QString LerChave(const TIniFile &ini, const QString &chave)
{
    // Every key comes from the same section, and a missing key gives an empty QString rather than
    // an error.
    return ini.ReadString(sSecaoAtualizacoes, chave, QString());
}

// The hourglass while the check runs, restored on every way out.
struct TCursorEspera {
    // The constructor turns the hourglass on and the destructor turns it off, whether the object
    // leaves scope or its optional holder is reset.
    explicit TCursorEspera(IJanelaAtualizacao &janela) : janela(janela) { janela.CursorEspera(true); }
    ~TCursorEspera() { janela.CursorEspera(false); }
    IJanelaAtualizacao &janela;
};

} // namespace

QString CaminhoRemoto(const QString &arquivo) { return sPastaRemotaAtualizacao + u'/' + arquivo; }

bool TemModulo(const QString &arquivoIni)
{
    // A new TIniFile is built on each call, and only the key's presence is asked for.
    return TIniFile(arquivoIni).ValueExists(sSecaoAtualizacoes, kModulo);
}

void LerVersoes(TAtualizador &dados)
{
    const TIniFile instalada(AppPath() + sVersoesIni);
    dados.VersaoInstalada = LerChave(instalada, kVersao);
    dados.DataInstalada = LerChave(instalada, kData);
    dados.FirmwareInstaladaJ9 = LerChave(instalada, kFirmwareJ9);
    dados.FirmwareInstaladaX9 = LerChave(instalada, kFirmwareX9);
    const TIniFile disponivel(AppPath() + sAtualizacoesIni);
    // Without Modulo1, the available fields keep what the caller passed in. Verificar passes a
    // freshly reset TAtualizador, so those fields stay empty.
    if (!disponivel.ValueExists(sSecaoAtualizacoes, kModulo)) return;
    dados.ModuloDisponivel = LerChave(disponivel, kModulo);
    dados.VersaoDisponivel = LerChave(disponivel, kVersao);
    dados.DataDisponivel = LerChave(disponivel, kData);
    dados.FirmwareDisponivelJ9 = LerChave(disponivel, kFirmwareJ9);
    dados.FirmwareDisponivelX9 = LerChave(disponivel, kFirmwareX9);
}

namespace {
// Unlike the firmware packages' versions, a module version may carry words ("1.0.rc").
int CompararVersoesModulo(const QString &a, const QString &b)
{
    const QStringList pa = a.trimmed().split(u'.');
    const QStringList pb = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        const QString ca = i < pa.size() ? pa[i].trimmed() : QStringLiteral("0");
        const QString cb = i < pb.size() ? pb[i].trimmed() : QStringLiteral("0");
        bool na = false, nb = false;
        const qulonglong va = ca.toULongLong(&na);
        const qulonglong vb = cb.toULongLong(&nb);
        // A part is compared as a number only when both parts parse as unsigned integers, so "10"
        // against "9" gives 1. "rc" against "0", or an empty part, falls to QString::compare, a
        // case-sensitive text order.
        if (na && nb) {
            if (va != vb) return va < vb ? -1 : 1;
        } else if (const int c = QString::compare(ca, cb); c != 0) {
            return c < 0 ? -1 : 1;
        }
    }
    return 0;
}
} // namespace

bool VersaoMaisNova(const QString &instalada, const QString &disponivel)
{
    // The arguments are swapped, so equal versions give false. An empty installed version against
    // "1.0" compares "1" with "" as text, which makes the available version newer.
    return CompararVersoesModulo(disponivel, instalada) > 0;
}

bool NomeModuloValido(const QString &nome)
{
    if (nome.isEmpty() || nome == u"." || nome == u"..") return false;
    for (const QChar ch : nome)
        if (ch == u'/' || ch == u'\\' || ch.unicode() < 0x20 || ch.unicode() == 0x7F) return false;
    return true;
}

namespace {
const TTexto txtTransmitidos = {"Transmitidos: ", "Transferred: ", "Transférés\u00A0: ", "Transmitidos: "};
const TTexto txtKbDe = {" Kb de ", " Kb of ", " Kb sur ", " Kb de "};
const TTexto txtRestam = {"; Restam: ", "; Left: ", "; Restants\u00A0: ", "; Restan: "};
const TTexto txtDownload = {"Download ", "Download ", "Téléchargement ", "Descarga "};
const TTexto txtTransferencia = {"Transferência: ", "Transfer: ", "Transfert\u00A0: ", "Transferencia: "};
} // namespace

QString TextoErroProcesso(const QString &causa, const QString &original, int idioma)
{
    // The sections are separated by bare CR pairs, and the original message is left out when it is
    // empty.
    QString texto = Traduzir(txtErroProcesso, idioma) + QStringLiteral("\r\r") + causa;
    if (!original.isEmpty())
        texto += QStringLiteral("\r\r") + Traduzir(txtMensagemOriginal, idioma) + QStringLiteral("\r") + original;
    return texto;
}

QString TextoContador(qint64 feitos, qint64 tamanho, int idioma)
{
    // Integer division truncates. For example, 1536 of 10240 bytes gives "Transmitidos: 1 Kb de 10
    // Kb; Restam: 9 Kb".
    const qint64 transmitidos = feitos / 1024;
    const qint64 total = tamanho / 1024;
    auto f = [](qint64 kb) { return QString::number(kb); };
    return Traduzir(txtTransmitidos, idioma) + f(transmitidos) + Traduzir(txtKbDe, idioma) + f(total) +
           QStringLiteral(" Kb") + Traduzir(txtRestam, idioma) + f(total - transmitidos) + QStringLiteral(" Kb");
}

QString TextoTempo(double segundos, int idioma)
{
    // Fractions of a second are dropped, so 3725.9 s becomes 3725 and shows as 1:02:05.
    const qint64 s = qint64(segundos);
    return Traduzir(txtDownload, idioma) +
           QString::asprintf("%d:%02d:%02d", int(s / 3600), int((s % 3600) / 60), int(s % 60));
}

QString TextoStatus(double kbPorSegundo, double segundos, int idioma)
{
    // The time is appended only for a positive estimate; otherwise the text ends in "; ".
    return Traduzir(txtTransferencia, idioma) + FormatFloat(QStringLiteral("0.00"), kbPorSegundo) +
           QStringLiteral(" Kb/s") + QStringLiteral("; ") + (segundos > 0 ? TextoTempo(segundos, idioma) : QString());
}

int PercentualBaixado(qint64 feitos, qint64 tamanho)
{
    // Zero or negative values give 0, which avoids a division by zero. More bytes than announced
    // are capped, so 150 of 100 gives 100.
    if (tamanho <= 0 || feitos <= 0) return 0;
    return int(std::min<qint64>(100, feitos * 100 / tamanho));
}

TConexaoAtualizacao ConectarFTPAtualizacao(TSessaoRede &sessao, TResultadoRede *resultado)
{
    sessao.AoProgresso = nullptr;
    const TResultadoRede r = sessao.FtpListar(sPastaRemotaAtualizacao);
    if (resultado) *resultado = r;
    if (r.Ok()) return TConexaoAtualizacao::Conectado;
    // Only a failure classified as Pasta maps to SemPasta; every other failure counts as no
    // connection.
    return r.Falha == TFalhaRede::Pasta ? TConexaoAtualizacao::SemPasta : TConexaoAtualizacao::SemConexao;
}

TResultadoVerificacao TVerificacaoAtualizacao::Verificar()
{
    const TContaRede conta = ContaAtualizacao();
    // With no host set there is no account, and the check returns before any cursor or session is
    // created.
    if (conta.Host.isEmpty()) return TResultadoVerificacao::SemServidor;
    // The cursor is held in an optional so that each exit path can restore it before showing a
    // box, instead of waiting for the function's end.
    std::optional<TCursorEspera> cursor(std::in_place, m_janela);
    TSessaoRede sessao(conta);
    const QString iniBaixado = AppPath() + sAtualizacoesIni;

    // A failure after the connection: told and traced, and the program goes on.
    // The trace gets the Portuguese; the box, the cause in the user's language, then
    // the server's or libcurl's own words.
    const int idioma = m_janela.Idioma();
    // The session is closed and the downloaded INI removed before anything is shown, and the
    // cursor is restored before the error box. The result is always Erro.
    auto falharCom = [&](const QString &trace, const QString &causa, const QString &original) {
        sessao.Fechar();
        QFile::remove(iniBaixado);
        cursor.reset();
        m_janela.GravarTrace(QStringLiteral("Verificação de atualização: ") + trace);
        m_janela.MostrarErro(TextoErroProcesso(causa, original, idioma));
        return TResultadoVerificacao::Erro;
    };
    auto falhar = [&](const TResultadoRede &r) { return falharCom(r.Mensagem, r.Causa(idioma), r.DaBiblioteca()); };

    TResultadoRede r;
    switch (ConectarFTPAtualizacao(sessao, &r)) {
    case TConexaoAtualizacao::Conectado: break;
    case TConexaoAtualizacao::SemPasta: return falhar(r);
    // A failed connection is only traced, with the failure's name. No box is shown, and the INI
    // has not been downloaded yet.
    case TConexaoAtualizacao::SemConexao:
        m_janela.GravarTrace(QStringLiteral("Verificação de atualização: sem conexão com o servidor (") +
                             NomeFalhaRede(r.Falha) + QStringLiteral("): ") + r.Mensagem);
        return TResultadoVerificacao::SemConexao;
    }

    r = sessao.FtpBaixar(CaminhoRemoto(sAtualizacoesIni), iniBaixado, true);
    if (!r.Ok()) return falhar(r);

    bool encontrada = false;
    // Without Modulo1 in the downloaded INI, encontrada stays false and the check ends as
    // SemAtualizacao.
    if (TemModulo(iniBaixado)) {
        // The data is reset so that values from an earlier check cannot survive this one.
        DadosAtualizacao = TAtualizador{};
        LerVersoes(DadosAtualizacao);
        const QString modulo = DadosAtualizacao.ModuloDisponivel;
        // The name becomes part of a remote path, so it is checked before use. The trace gets the
        // Portuguese text, and the box gets the user's language with no original message.
        if (!NomeModuloValido(modulo))
            return falharCom(Traduzir(txtModuloInvalido, idPortugues).arg(modulo),
                             Traduzir(txtModuloInvalido, idioma).arg(modulo), QString());
        qint64 tamanho = -1;
        r = sessao.FtpTamanho(CaminhoRemoto(modulo), tamanho);
        if (!r.Ok()) return falhar(r);
        // A negative size, such as the initial -1, becomes 0; anything above 4294967295 becomes
        // that maximum.
        DadosAtualizacao.TamanhoArquivo =
            uint32_t(std::clamp<qint64>(tamanho, 0, std::numeric_limits<uint32_t>::max()));

        // An installed INI without Modulo1 counts as nothing installed, so the update is offered
        // whatever the versions say.
        if (VersaoMaisNova(DadosAtualizacao.VersaoInstalada, DadosAtualizacao.VersaoDisponivel) ||
            !TemModulo(AppPath() + sVersoesIni)) {
            r = sessao.FtpBaixar(CaminhoRemoto(sChangeLog), AppPath() + sChangeLog, true);
            if (!r.Ok()) return falhar(r);
            encontrada = true;
        } else {
            m_janela.TextoStatus(Traduzir(txtNenhumaAtualizacao, idioma));
        }
    }
    sessao.Fechar();
    if (!encontrada) {
        QFile::remove(iniBaixado);
        return TResultadoVerificacao::SemAtualizacao;
    }
    // On success the downloaded INI stays beside the program, and the cursor is restored before
    // the update window shows.
    cursor.reset();
    m_janela.GravarTrace(QStringLiteral("Atualização disponível: ") + DadosAtualizacao.VersaoDisponivel);
    m_janela.MostrarAtualizacao(DadosAtualizacao);
    return TResultadoVerificacao::Encontrada;
}
