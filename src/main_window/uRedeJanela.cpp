#include "uRedeJanela.h"

#include "EuDialogs.h"
#include "uArquivosMapaJanela.h"
#include "uContasRede.h"
#include "uFormAtualizacao.h"
#include "uFormContaEmail.h"
#include "uFormEmailDlg.h"
#include "uFormPerCores.h"
#include "uLanguage.h"
#include "uLogs.h"
#include "uZembrax.h"
#include "uformPrincipal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const TTexto txtEnviarEmail = {"Enviar por\ne-mail", "Send by\ne-mail", "Envoyer par\ne-mail", "Enviar por\ne-mail"};

} // namespace

TRedeJanela::TRedeJanela(TformPrincipal &janela) : QObject(&janela), Verificacao(*this), m_janela(janela)
{
    setObjectName(QStringLiteral("RedeJanela"));
    btnEnviarMapaEmail = TformPrincipal::BotaoDepoisDe(janela.btnSalvarComo, "btnEnviarMapaEmail");
    legendas();
    connect(btnEnviarMapaEmail, &QToolButton::clicked, this,
            [this] { m_janela.Protegido([this] { btnEnviarMapaEmailClick(); }); });

    janela.Ganchos.VerificarAtualizacao = [this] { TimerAtualizacaoTimer(); };
    janela.Ganchos.MostrarPreferencias = [this] {
        ShowChannelColors();
        legendas();
    };
}

void TRedeJanela::legendas() { btnEnviarMapaEmail->setText(Traduzir(txtEnviarEmail)); }

void TRedeJanela::TimerAtualizacaoTimer()
{
    m_janela.repaint();
    Verificacao.Verificar();
}

void TRedeJanela::btnEnviarMapaEmailClick()
{
    if (!MapaAtual() || !m_janela.ArquivosMapa) return;
    // The mail carries the map as the tuner sees it: what differs from its file is asked
    // about first, and a map let go unsaved goes as a copy that lives while it is mailed.
    QTemporaryDir pastaCopia;
    if (!pastaCopia.isValid()) throw Exception(pastaCopia.errorString());
    const QString arquivo = m_janela.ArquivosMapa->Arquivos().ArquivoDoMapaMostrado(pastaCopia.path());
    const TZembrax *mapa = MapaAtual();
    if (arquivo.isEmpty() || !mapa) return;
    // The account comes after the map's question: a Cancel there leaves no account just typed behind.
    std::optional<TContaRede> digitada;
    if (ServidorEmail().isEmpty()) {
        TContaRede conta = ContaEmail();
        if (!PedirContaEmail(conta)) return;
        digitada = conta;
    }
    // A map let go unsaved goes as a copy: the dialog says it is the map as shown.
    EnviarMapaPorEmail(arquivo, digitada, arquivo != mapa->NomeArquivo);
}

void TRedeJanela::TextoStatus(const QString &texto) { m_janela.TextoPainel(1, texto); }
void TRedeJanela::GravarTrace(const QString &texto) { ::GravarTrace(texto); }

int TRedeJanela::Idioma() const { return m_janela.iIdioma; }

void TRedeJanela::MostrarErro(const QString &texto) { MessageDlg(texto, TMsgDlgType::mtError, mbOK); }

void TRedeJanela::MostrarAtualizacao(const TAtualizador &dados) { ShowUpdateForm(dados); }

void TRedeJanela::CursorEspera(bool ligado)
{
    if (ligado) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}
