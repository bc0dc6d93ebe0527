/*
 * Runs the logger road: downloading the ECU's datalogger pages, formatting the logger and
 * calibrating the touch screen, each as a chain of requests and replies on the USB link. A button
 * click returns at once while anything runs, opens a progress box and hands its chain to executar,
 * which raises the operation's flag, stops real time and sends the first request while the link is
 * marked busy. Replies reach the handler registered for the current TComando through TLinkECU, and
 * each handler chooses the next request from the reply's length. The three flags make replies that
 * arrive outside their operation do nothing, and m_repeticoes caps how many unexpected replies are
 * retried.
 */
#include "uLoggerECU.h"

#include "SysUtils.h"
#include "uEuFTDI.h"
#include "uJanelaMapa.h"
#include "uLinkECU.h"
#include "uTextosMapa.h"

#include <cstring>

namespace {

// A page reply is 1024 bytes: a header, then 50 samples of 20 bytes from byte 23, so the samples
// fill bytes 23 + 50 × 20 − 1 = 1022.
constexpr int TamanhoPagina = 1024;
constexpr int InicioAmostras = 23;
constexpr int AmostrasPorPagina = 50;
constexpr int BytesPorAmostra = 20;

const QString kLegendaCabecalho = QStringLiteral("Zembrax ZAV adeviva...");

// Each text holds the four languages in the order Idioma numbers them, and Traduzir picks one.
const TTexto txtTituloDownload = {"Aguarde...Baixando logger da ECU", "Please wait ... Receiving ECU logger",
                                  "Veuillez patienter ... Téléchargement du journal de l'ECU",
                                  "Espere... Recibiendo logger de la ECU"};
const TTexto txtVerificando = {"Verificando logger(s)", "Checking logger(s)", "Vérification des journaux",
                               "Verificando logger(s)"};
// %1 the page, %2 the pages.
const TTexto txtBaixando = {"Baixando %1 de %2 pacote(s) - ", "Receiving %1 of %2 packet(s) - ",
                            "Téléchargement %1 sur %2 paquet(s) - ", "Recibiendo %1 de %2 paquete(s) - "};
const TTexto txtBuscandoQuantidade = {"Buscando quantidade de pacotes...", "Fetching the number of packets...",
                                      "Recherche du nombre de paquets...",
                                      "Buscando cantidad de paquetes ..."};
const TTexto txtBuscandoInformacoes = {"Buscando informações do logger", "Searching for logger information",
                                       "Recherche d'informations sur le journal",
                                       "Buscando información del logger"};
const TTexto txtFormatado = {"Logger formatado com sucesso!", "Logger formatted successfully!",
                             "Journal formaté avec succès\u00A0!", "¡Logger formateado con éxito!"};
const TTexto txtPerguntaFormatar = {"Deseja formatar o logger da sua injeção?",
                                    "Do you want to format your ECU's logger?",
                                    "Voulez-vous formater le journal de votre ECU\u00A0?",
                                    "¿Desea formatear el logger de su ECU?"};
const TTexto txtFormatando = {"Formatando logger...", "Formatting logger ...", "Formatage du journal ...",
                              "Formateando logger..."};
const TTexto txtTouchRecusado = {"A injeção conectada não possui display touch!",
                                 "The connected ECU has no touch display!",
                                 "L'ECU connectée n'a pas d'écran tactile\u00A0!",
                                 "¡La ECU conectada no tiene pantalla táctil!"};
const TTexto txtPerguntaTouch = {"Deseja calibrar a tela touch?", "Do you want to calibrate the touch screen?",
                                 "Voulez-vous calibrer l'écran tactile\u00A0?", "¿Desea calibrar la pantalla táctil?"};
// The CR LF breaks become line breaks in the box, since abrirCaixa passes every caption through
// ComQuebras.
const TTexto txtCalibrarTouch = {"Calibrar\r\nTouch", "Calibrate\r\nTouch", "Calibrer\r\nl'écran tactile",
                                 "Calibrar\r\npantalla táctil"};

} // namespace

// Registering replaces any handler the dispatcher held for these three commands.
TLoggerECU::TLoggerECU(IJanelaLogger &janela) : m_janela(janela)
{
    TLinkECU &ecu = m_janela.LinkECU();
    ecu.RegistrarTratador(ft_logger, [this](int n) { TratarRespostaLogger(n); });
    ecu.RegistrarTratador(ft_format, [this](int n) { TratarRespostaFormatacao(n); });
    ecu.RegistrarTratador(ft_touch, [this](int n) { TratarRespostaTouch(n); });
}

// Cleared so that a reply dispatched after this object is gone finds no handler to call.
TLoggerECU::~TLoggerECU()
{
    TLinkECU &ecu = m_janela.LinkECU();
    for (TComando c : {ft_logger, ft_format, ft_touch}) ecu.RegistrarTratador(c, nullptr);
}

TEuFTDI &TLoggerECU::link() const { return m_janela.LinkECU().EuFTDI(); }

// Null when the slot holds no box; every caller checks before use.
ICaixaProgresso *TLoggerECU::caixa() const { return m_janela.CaixaProgresso().Caixa(); }

// Busy when one of this road's operations runs or another chain holds the link.
bool TLoggerECU::Ocupado() const { return BaixandoLogger || Formatando || CalibrandoTouch || link().Ocupado(); }

void TLoggerECU::legenda(const QString &texto)
{
    if (ICaixaProgresso *c = caixa()) c->SetCaption(ComQuebras(texto));
}

void TLoggerECU::abrirCaixa(const QString &titulo, const QString &texto, bool tempoEPercentual)
{
    // NovaCaixa puts a new box in the window's slot; tempoEPercentual is true only for the
    // download, the one long enough to time, show in percent and cancel.
    ICaixaProgresso &box = m_janela.CaixaProgresso().NovaCaixa();
    box.SetTitle(titulo);
    box.SetCaption(ComQuebras(texto));
    box.SetMin(0);
    box.Show();
    box.SetShowElapsedTime(tempoEPercentual);
    box.SetShowPercent(tempoEPercentual);
    // Only the download can be cancelled: the others are one short exchange.
    box.SetShowCancel(tempoEPercentual);
}

// Counts unexpected replies since the last good one; the pre-increment allows exactly
// MaxRepeticoes retries before it logs and stops the chain. executar and each accepted reply set
// the count back to 0.
bool TLoggerECU::repetir()
{
    if (++m_repeticoes <= MaxRepeticoes) return true;
    m_janela.GravarLog(QStringLiteral("Respostas inesperadas demais: processo interrompido"));
    return false;
}

// The dispatcher's command is set before the send, so a reply that arrives during the send reaches
// this command's handler; the request is copied into TxBuffer and sent with its own length and a
// short expected reply.
void TLoggerECU::pedir(TComando comando, TModo modo, const char *pedido, int tamanho, void (TEuFTDI::*envio)(int, int))
{
    TEuFTDI &l = link();
    m_janela.LinkECU().SetComando(comando);
    l.Modo = modo;
    l.Comando = QString::fromLatin1(pedido, tamanho);
    std::memcpy(l.TxBuffer.data(), pedido, size_t(tamanho));
    (l.*envio)(tamanho, TEuFTDI::RespostaCurta);
}

// Runs one operation's chain under its flag and button; exceptions of the types caught below end
// the chain with at most a log line, any other type leaves through here.
void TLoggerECU::executar(bool &flag, TBotaoLogger botao, const std::function<void()> &cadeia)
{
    flag = true;
    m_repeticoes = 0;
    m_janela.HabilitarBotao(botao, false);
    // The guard runs however executar is left: it lowers the flag, closes the box, enables the
    // button only while the link is connected and restarts real time if it ran before.
    struct TFim {
        TLoggerECU &road;
        bool &flag;
        TBotaoLogger botao;
        bool tempoReal;
        ~TFim()
        {
            flag = false;
            road.m_janela.CaixaProgresso().FecharCaixa();
            road.m_janela.HabilitarBotao(botao, road.link().Conectado);
            if (tempoReal) road.m_janela.IniciarTempoReal();
        }
    } fim{*this, flag, botao, m_janela.TempoRealAtivo()};
    // Real time was read into the guard before this stop, so it is restarted only when it was
    // running.
    m_janela.PararTempoReal();
    try {
        cadeia();
    } catch (const EAbort &) {
        // No reply after the link's last poll: the chain ends without a word.
    } catch (const Exception &e) {
        m_janela.GravarLog(e.message());
    } catch (const std::exception &e) {
        m_janela.GravarLog(QString::fromLocal8Bit(e.what()));
    }
}

// ---- logger download ------------------------------------------------------------------------

void TLoggerECU::btnBaixarLoggerClick()
{
    if (Ocupado()) return;
    // With no room for the chart a download would end in, nothing is asked of the ECU.
    if (m_janela.Datalogger().AvisarLimite()) return;
    // The identification query count starts again for this download.
    m_janela.LinkECU().dsPICBootloader.QtdBusca = 0;
    const int idioma = m_janela.Idioma();
    abrirCaixa(Traduzir(txtTituloDownload, idioma), Traduzir(txtVerificando, idioma), true);
    // nPaginaTotal at 0 makes the caption ask for the number of packets until the first page tells
    // it.
    nPagina = 0;
    nPaginaTotal = 0;
    // Each download has its own scale: one read from a file or an earlier logger must not stay.
    Cabecalho = TCabecalhoLogger{};
    executar(BaixandoLogger, TBotaoLogger::Baixar, [this] {
        IServicosDatalogger &dl = m_janela.Datalogger();
        // Samples of an earlier download are dropped before any page arrives.
        dl.LimparAmostrasLogger();
        m_janela.LinkECU().SetComando(ft_logger);
        legenda(kLegendaCabecalho);
        {
            // The link is marked busy only while the request chain runs; it is released before the
            // conversion and the save.
            TLinkOcupado ocupado(link());
            SolicitarCabecalhoLogger();
        }
        // The flag, box and button are settled here as well, so the save dialog opens with the
        // download ended and its box closed; the guard repeats them afterwards.
        BaixandoLogger = false;
        const bool aberto = dl.ConverterLoggerBaixado(Cabecalho);
        m_janela.CaixaProgresso().FecharCaixa();
        m_janela.HabilitarBotao(TBotaoLogger::Baixar, link().Conectado);
        // Without the download's window the save would write the active window, another recording.
        if (aberto) dl.SalvarLoggerComo();
    });
}

void TLoggerECU::SolicitarCabecalhoLogger()
{
    // -1 marks the header as the last request, so an unexpected reply asks for the header again.
    m_ultimoPedido = -1;
    // The header query is 13 bytes and expects a short reply.
    pedir(ft_logger, mdLogger, "<Datalogger>?", 13, &TEuFTDI::WriteLogger);
}

void TLoggerECU::SolicitarPaginaLogger(int pagina)
{
    // The page goes out as one byte after "<Datalogger>"; the total comes from one byte, so page
    // numbers never pass 255. Page 3 records Comando "<Datalogger>30", and the send expects a full
    // 1024-byte page.
    TEuFTDI &l = link();
    m_janela.GravarLog(QStringLiteral("Baixando Pagina: ") + QString::number(pagina));
    TLinkECU::Aguardar(0);
    m_ultimoPedido = pagina;
    l.Comando = QStringLiteral("<Datalogger>") + QString::number(pagina) + u'0';
    std::memcpy(l.TxBuffer.data(), "<Datalogger>", 12);
    l.TxBuffer[12] = uint8_t(pagina);
    l.TxBuffer[13] = 0;
    l.WriteLogger(13, TamanhoPagina);
}

// With total 0 the caption says the number of packets is still sought; otherwise the percentage is
// the total against PaginasReferencia, with two decimals, not the share of pages received.
QString TLoggerECU::LegendaPagina(int pagina, int total, int idioma)
{
    if (total == 0) return Traduzir(txtBuscandoQuantidade, idioma);
    return Traduzir(txtBaixando, idioma).arg(pagina).arg(total) + QStringLiteral("Datalogger ( ") +
           FormatFloat(QStringLiteral("0.00"), double(total) / PaginasReferencia * 100) + QStringLiteral("% )");
}

void TLoggerECU::TratarRespostaLogger(int Tamanho)
{
    // A reply after the download ended (a late tick, a stray frame) belongs to nothing.
    if (!BaixandoLogger) return;
    TLinkECU &ecu = m_janela.LinkECU();
    const QString texto = ecu.TextoResposta();
    // Five bytes: the header was taken, so the page in nPagina is asked for.
    if (Tamanho == 5) {
        m_janela.GravarLog(texto.left(4));
        legenda(kLegendaCabecalho);
        TLinkECU::Aguardar(0);
        SolicitarPaginaLogger(nPagina);
    } else if (Tamanho == 6) {
        m_janela.GravarLog(texto.left(6));
        legenda(Traduzir(txtBuscandoInformacoes, m_janela.Idioma()));
        TLinkECU::Aguardar(0);
        if (repetir()) SolicitarCabecalhoLogger();
    } else if (Tamanho == TamanhoPagina) {
        receberPagina();
    } else if (Tamanho == 4) {
        legenda(Traduzir(txtFormatado, m_janela.Idioma()));
    } else if (Tamanho > 0 && repetir()) {
        // A cut or overlong reply: the page (or the header) is asked for again, so no
        // page is lost to a flaky cable. The link drops what is left of it before sending.
        m_janela.GravarLog(QStringLiteral("Resposta inesperada: ") + QString::number(Tamanho) + QStringLiteral(" bytes"));
        // A reply of 0 bytes never reaches this branch, so it uses no retry.
        if (m_ultimoPedido < 0) SolicitarCabecalhoLogger();
        else SolicitarPaginaLogger(m_ultimoPedido);
    }
}

void TLoggerECU::receberPagina()
{
    const uint8_t *p = link().RxBuffer.data();
    legenda(LegendaPagina(nPagina, nPaginaTotal, m_janela.Idioma()));
    TLinkECU::Aguardar(0);

    auto log = [this](const char *rotulo, const QString &valor) { m_janela.GravarLog(QString::fromUtf8(rotulo) + valor); };
    m_janela.GravarLog(QStringLiteral("Header: "));
    m_janela.GravarLog(QStringLiteral("<Datalogger>"));
    log("Numero Logger: ", QString::number(p[12]));
    log("Download?: ", QString(QChar::fromLatin1(char(p[13]))));
    // The total comes from byte 14. Pages 0 to the total are fetched, so the box's maximum is the
    // total + 1: a total of 3 gives pages 0, 1, 2 and 3, four steps.
    nPaginaTotal = p[14];
    log("Nº total de pagina: ", QString::number(nPaginaTotal));
    if (nPagina == 0)
        if (ICaixaProgresso *c = caixa()) c->SetMax(nPaginaTotal + 1);
    log("Nº pagina atual: ", QString::number(p[15]));
    // The injection value is kept from the first page that carries a nonzero one; the probe type
    // and sample rate below are overwritten by every page, so the last page wins.
    if (Cabecalho.ValorInjecaoMS == 0) Cabecalho.ValorInjecaoMS = p[16];
    log("Injeção MS: ", QString::number(p[16]));
    // The narrow probe is set only when byte 17 is 2.
    Cabecalho.SondaNarrow = p[17] == 2;
    Cabecalho.FracaoTempo = p[20];
    log("Taxa de amostragem: ", QString::number(p[20]));
    log("Tamanho da parte alta: ", QString::number(p[21]));
    log("Tamanho da parte baixa: ", QString::number(p[22]));

    const uint8_t *amostras = p + InicioAmostras;
    // Each sample is logged as one line of its 20 byte values.
    for (int s = 0; s < AmostrasPorPagina; ++s) {
        QString linha;
        for (int b = 0; b < BytesPorAmostra; ++b) linha += u' ' + QString::number(amostras[s * BytesPorAmostra + b]);
        m_janela.GravarLog(linha);
    }
    // A page the datalogger refuses ends the chain: nPagina stays where it was and no next page is
    // requested.
    if (!m_janela.Datalogger().AdicionarPaginaLogger(amostras)) {
        m_janela.GravarLog(QStringLiteral("Logger cheio: página ") + QString::number(nPagina) +
                           QStringLiteral(" descartada"));
        return;
    }
    // A stored page sets the retry count back to 0, so the cap counts per page.
    m_repeticoes = 0;
    ++nPagina;
    if (ICaixaProgresso *c = caixa()) c->StepIt(false);
    // With a total of 3, the pages after 0 are 1, 2 and 3, and the chain stops once page 3 is
    // stored.
    if (nPagina <= nPaginaTotal) SolicitarPaginaLogger(nPagina);
}

// ---- format ------------------------------------------------------------------------------------

void TLoggerECU::btnFormatarLoggerClick()
{
    if (Ocupado()) return;
    const int idioma = m_janela.Idioma();
    if (!m_janela.Perguntar(Traduzir(txtPerguntaFormatar, idioma))) return;
    // The format box has no cancel button, timer or percentage.
    abrirCaixa(Traduzir(txtAguarde, idioma), Traduzir(txtFormatando, idioma), false);
    // Each format starts at its first step, whatever the last one left.
    PassoFormatacao = 0;
    executar(Formatando, TBotaoLogger::Formatar, [this] {
        TLinkOcupado ocupado(link());
        FormatarLoggerECU();
    });
}

void TLoggerECU::FormatarLoggerECU()
{
    // The buffer is zeroed first, so every byte past the 13-byte request is 0.
    link().TxBuffer.fill(0);
    pedir(ft_format, mdFormat, "<Datalogger>>", 13, &TEuFTDI::Write);
}

void TLoggerECU::SolicitarStatusFormatacao()
{
    // The status query sends the header query's bytes, but through WriteFormatar and under
    // ft_format.
    pedir(ft_format, mdFormat, "<Datalogger>?", 13, &TEuFTDI::WriteFormatar);
}

// The format goes in steps. The format request goes out at step 0; a 6-byte reply moves to step 1
// and asks for the status; a 4- or 5-byte reply at step 1 moves to step 2 and sends the format
// again; a 4- or 5-byte reply at any other step reports success and returns to 0.
void TLoggerECU::TratarRespostaFormatacao(int Tamanho)
{
    if (!Formatando) return;
    // A first reply of 4 bytes at step 0 therefore ends the format at once.
    if (Tamanho == 4 || Tamanho == 5) {
        m_repeticoes = 0;
        if (PassoFormatacao == 1) {
            PassoFormatacao = 2;
            FormatarLoggerECU();
        } else {
            PassoFormatacao = 0;
            m_janela.StatusBar(Traduzir(txtFormatado, m_janela.Idioma()));
        }
    }
    if (Tamanho == 6) {
        PassoFormatacao = 1;
        if (repetir()) SolicitarStatusFormatacao();
    }
}

// ---- touch calibration ---------------------------------------------------------------------------

void TLoggerECU::btnLoggerTouchClick()
{
    if (Ocupado()) return;
    TBootloader &b = m_janela.LinkECU().dsPICBootloader;
    const int idioma = m_janela.Idioma();
    // The refusal needs a connected ECU identified as J9; with no identification the calibration
    // is still offered.
    if (b.Conectado && b.ModeloECU == QLatin1String("J9")) {
        m_janela.MostrarMensagem(Traduzir(txtTouchRecusado, idioma));
        return;
    }
    // The identification query count is reset even when the user then declines.
    b.QtdBusca = 0;
    if (!m_janela.Perguntar(Traduzir(txtPerguntaTouch, idioma))) return;
    abrirCaixa(Traduzir(txtAguarde, idioma), Traduzir(txtCalibrarTouch, idioma), false);
    executar(CalibrandoTouch, TBotaoLogger::Touch, [this] {
        TLinkOcupado ocupado(link());
        CalibrarTouchECU();
    });
}

void TLoggerECU::CalibrarTouchECU()
{
    // The byte after the request ("<") is stored but not sent.
    link().TxBuffer[12] = '<';
    // pedir copies only bytes 0..11, so the byte written above stays in place.
    pedir(ft_touch, mdTouch, "<Datalogger>", 12, &TEuFTDI::Write);
}

void TLoggerECU::TratarRespostaTouch(int Tamanho)
{
    if (!CalibrandoTouch) return;
    const QString texto = m_janela.LinkECU().TextoResposta();
    // Six bytes: the calibration request is sent again, within the retry cap.
    if (Tamanho == 6) {
        m_janela.GravarLog(texto.left(6));
        if (repetir()) CalibrarTouchECU();
    } else if (Tamanho == 4) {
        m_janela.GravarLog(texto.left(4));
    }
}
