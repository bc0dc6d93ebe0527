// The datalogger's side of a logger download: the sample buffer the download fills
// and the chart window made of it (ConverterLoggerBaixado).

#include "uServicosGraficos.h"

#include "AppEnv.h"
#include "CHILDWIN.h"
#include "EuProgressDlg.h"
#include "SysUtils.h"
#include "uConstantes.h"
#include "uDecodificadorLogger.h"
#include "uJanelaMapa.h"
#include "uTextosMapa.h"
#include "uformPrincipal.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>

namespace {

const TTexto txtLoggerCarregado = {"Logger carregado com sucesso!", "Logger loaded successfully!",
                                   "Journal chargé avec succès\u00A0!", "¡Logger cargado con éxito!"};
const TTexto txtFalhaLogger = {sErroAbrirLoggerECU, "The ECU's logger could not be opened!\rTry again...",
                               "Impossible d'ouvrir le journal de l'ECU\u00A0!\rRéessayez...",
                               "¡No fue posible abrir el logger de la ECU!\rIntente de nuevo..."};

// The class name for the log line: EConvertError is tested before Exception, and anything else is
// logged as std::exception.
QString nomeDaClasse(const std::exception &e)
{
    if (dynamic_cast<const EConvertError *>(&e)) return QStringLiteral("EConvertError");
    if (dynamic_cast<const Exception *>(&e)) return QStringLiteral("Exception");
    return QStringLiteral("std::exception");
}

} // namespace

// Pass-throughs to FAmostras, the sample buffer that ConverterLoggerBaixado decodes.
void TServicosGraficos::LimparAmostrasLogger() { FAmostras.Limpar(); }

bool TServicosGraficos::AdicionarPaginaLogger(const uint8_t *amostras) { return FAmostras.AdicionarPagina(amostras); }

int TServicosGraficos::QuantidadeAmostrasLogger() const { return FAmostras.Linhas(); }

bool TServicosGraficos::ConverterLoggerBaixado(const TCabecalhoLogger &cabecalho)
{
    TformPrincipal &p = FPrincipal;
    // Pending messages run at the end however the decoding ends.
    struct TFim {
        // As a destructor it runs on every return and on any exception leaving the function.
        ~TFim() { QCoreApplication::processEvents(); }
    } fim;
    if (p.ProgressDownload) p.ProgressDownload->SetCaption(Traduzir(txtAguarde, p.iIdioma));
    // Lets the new caption paint before the decoding blocks.
    QCoreApplication::processEvents();
    p.GravarLog(QStringLiteral("Carregando mapa...GRAFICO..."));
    // Returns before a download number is taken, so the counter is untouched.
    if (AvisarLimite()) return false;
    const QDateTime agora = DateTimeToQDateTime(Now());
    const QString nome = NomeLoggerBaixado(p.LoggerDownload, agora);
    // The number is taken here; each failure path below decrements it again, so the next download
    // reuses it.
    ++p.LoggerDownload;
    try {
        TGravacao g = DecodificarLogger(FAmostras, cabecalho, p.iIdioma, CarregarCoresCanais(), agora,
                                        [&p](const QString &t) { p.GravarLog(t); });
        const QString pasta = MapearPastaWindows(sPastaLogs);
        // The window title drops the name's last five characters. The callback gives the window
        // the file's name and folder, marks it changed and new, and sets pan navigation with a
        // crosshair cursor.
        TMDIChild *w = AbrirGravacao(std::move(g), nome.left(nome.size() - 5), nome, [&](TMDIChild &j) {
            j.NewSave_NomeArquivo = nome;
            j.NewSave_DiretorioArquivo = pasta;
            j.FArquivoCompleto = QDir(pasta).filePath(nome);
            j.Alterado = true;
            j.NovoArquivo = true;
            j.SLScope1->Modelo().Navegacao = TNavegacao::Pan;
            j.SLScope1->setCursor(Qt::CrossCursor);
            j.Scroll->setMinimum(0);
        });
        if (!w) {
            --p.LoggerDownload;
            return false;
        }
        p.GravarLog(Traduzir(txtLoggerCarregado, p.iIdioma));
        return true;
    } catch (const EAbort &) {
        --p.LoggerDownload;
    } catch (const std::exception &e) {
        // Any other failure restores the counter, logs the message and class name, and shows the
        // refusal text.
        --p.LoggerDownload;
        const QString msg = QString::fromUtf8(e.what());
        p.GravarLog(QStringLiteral("Exception message = ") + msg);
        p.GravarLog(QStringLiteral("Erro ao converter Grafico: ") + msg + QStringLiteral("(\" ") + nomeDaClasse(e) +
                    QStringLiteral(" \")"));
        p.MostrarRecusa(ComQuebras(Traduzir(txtFalhaLogger, p.iIdioma)));
    }
    return false;
}
