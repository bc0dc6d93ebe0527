/*
 * Draws a one-page A4 installation diagram (title, wiring harness, map settings, footer) and
 * offers it as a print preview, a PDF file or an image. All drawing goes through DesenharDiagrama,
 * which lays the page out in millimetres through TPagina. The same code therefore serves a printer
 * at its resolution, the 300 dpi PDF and an image at any dpi. The texts come from
 * VariaveisDiagrama, looked up by names such as Entrada1 or Mapa. InstalarDiagrama wires the main
 * window's diagram buttons to VisualizarDiagrama, whose preview toolbar gains a PDF action that
 * writes through GerarPdfDiagrama.
 */
#include "uRelatorioDiagrama.h"

#include "EuDialogs.h"
#include "EuStdCtrlsBase.h"
#include "Seams.h"
#include "SysUtils.h"
#include "AppEnv.h"
#include "uConstantes.h"
#include "uCores.h"
#include "uZembrax.h"
#include "uLanguage.h"
#include "uTraducaoPrincipal.h"
#include "uformPrincipal.h"
#include "uTextosComuns.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QToolBar>
#include <QToolButton>

namespace {

// Used as the PDF's title and as the preview's document name.
const TTexto txtTituloDocumento = {"Zembrax diagrama elétrico", "Zembrax wiring diagram", "Schéma électrique Zembrax",
                                   "Diagrama eléctrico Zembrax"};
const TTexto txtExportarPdf = {"Exportar PDF", "Export PDF", "Exporter en PDF", "Exportar PDF"};

// Page and margin sizes in millimetres. Every coordinate below is in millimetres from the page's
// top-left corner, and only TPagina turns them into device units.
constexpr double LarguraA4 = 210;
constexpr double AlturaA4 = 297;
constexpr double Margem = 10;

// Millimetres on the device.
class TPagina {
public:
    // At 300 dpi, K = 300 / 25.4 ≈ 11.81 units per millimetre, so the 10 mm margin becomes about
    // 118 units.
    TPagina(QPainter &p, double dpi) : P(p), K(dpi / 25.4) {}

    QPainter &P;
    const double K; // device units per millimetre
    double mm(double v) const { return v * K; }
    QRectF Ret(double x, double y, double l, double a) const { return {mm(x), mm(y), mm(l), mm(a)}; }
    QPointF Pt(double x, double y) const { return {mm(x), mm(y)}; }

    void Fonte(double alturaMm, bool negrito = false)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Rounded to the nearest pixel and at least 1. A 2.6 mm font at 300 dpi is 30.7, so it
        // gets 31 pixels.
        f.setPixelSize(std::max(1, int(mm(alturaMm) + 0.5)));
        f.setBold(negrito);
        // No "fi" ligature: the PDF's text reads and searches as written.
        f.setStyleStrategy(QFont::PreferNoShaping);
        P.setFont(f);
    }
    void Caneta(const QColor &cor, double larguraMm)
    {
        QPen pen(cor);
        pen.setWidthF(mm(larguraMm));
        P.setPen(pen);
    }
    // Plain text (never markup) in the rectangle.
    void Texto(double x, double y, double l, double a, const QString &texto, int alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
    {
        // TextSingleLine draws any line break in the text as a space, so each call yields one
        // line.
        P.drawText(Ret(x, y, l, a), alinhamento | Qt::TextSingleLine, texto);
    }
};

// The program's logo: a dark rounded tile with a white Z and a red stripe.
void DesenharLogo(TPagina &g, double x, double y, double lado)
{
    g.P.setPen(Qt::NoPen);
    g.P.setBrush(TCores::Fundo());
    // The corner radius is one eighth of the side: 3.5 mm for the 28 mm tile of the title.
    g.P.drawRoundedRect(g.Ret(x, y, lado, lado), g.mm(lado / 8), g.mm(lado / 8));
    // A 20 % inset: on a 28 mm tile the Z spans from 5.6 to 22.4 mm inside the tile.
    const double m = lado * 0.2;
    QPainterPath z;
    z.moveTo(g.Pt(x + m, y + m));
    z.lineTo(g.Pt(x + lado - m, y + m));
    // The diagonal from the top-right to the bottom-left corner gives the Z its middle stroke.
    z.lineTo(g.Pt(x + m, y + lado - m));
    z.lineTo(g.Pt(x + lado - m, y + lado - m));
    QPen pen(Qt::white);
    pen.setWidthF(g.mm(lado * 0.12));
    pen.setJoinStyle(Qt::MiterJoin);
    g.P.setPen(pen);
    g.P.setBrush(Qt::NoBrush);
    g.P.drawPath(z);
    g.P.setPen(Qt::NoPen);
    // The red stripe is drawn after the Z, so it lies over the diagonal. It is 8 % of the side
    // tall and centred at half height.
    g.P.setBrush(QColor(0xD0, 0x20, 0x20));
    g.P.drawRect(g.Ret(x + m, y + lado / 2 - lado * 0.04, lado - 2 * m, lado * 0.08));
}

void DesenharTitulo(TPagina &g, int idioma)
{
    // The title band starts 2 mm below the top margin, at 12 mm. The 28 mm logo spans x 13..41,
    // and the text starts at x 46.
    const double y = Margem + 2;
    DesenharLogo(g, Margem + 3, y, 28);
    g.P.setPen(Qt::black);
    const double x = Margem + 36;
    g.Fonte(6, true);
    g.Texto(x, y, 150, 8, QStringLiteral("ZEMBRAX ZAV ADEVIVA"));
    g.Fonte(4.5, true);
    g.Texto(x, y + 8, 150, 6,
            Traduzir({"DIAGRAMA DE INSTALAÇÃO", "INSTALLATION DIAGRAM", "SCHÉMA D'INSTALLATION", "DIAGRAMA DE INSTALACIÓN"},
                     idioma));
    g.Texto(x, y + 14, 150, 5, QString());
    g.Fonte(4);
    g.Texto(x, y + 19, 150, 5, QStringLiteral("J9 / X9"));
    g.Fonte(3);
    g.Texto(x, y + 24, 150, 4, QStringLiteral("www.zembrax.com.br"));
    g.Caneta(Qt::black, 0.3);
    // The rule sits at 43 mm, just below the logo and the last text row, which both end at 40 mm.
    // It leaves room above the harness box, which starts at 52.
    g.P.drawLine(g.Pt(Margem, y + 31), g.Pt(LarguraA4 - Margem, y + 31));
}

// One wire end of the harness. A wire with neither Valor nor Detalhe is drawn as a single label.
struct TFio {
    QString Rotulo;   // what the wire end is
    QString Valor;    // what the map makes of it (empty for fixed wires)
    QString Detalhe;  // a second line under a fixed wire
    QColor Cor;
};

// The harness: the ECU connector in the middle, fixed wires to the left, the
// configurable inputs and outputs to the right.
void DesenharChicote(TPagina &g, const TVariaveisDiagrama &v, int idioma)
{
    const auto t = [idioma](const TTexto &texto) { return Traduzir(texto, idioma); };
    // The connector box spans 52..196 mm vertically and 88..122 mm across, centred on the page's
    // 105 mm midline.
    const double topo = 52, base = 196;
    const double caixaX = 88, caixaL = 34;
    g.Caneta(Qt::black, 0.4);
    g.P.setBrush(QColor(0xE8, 0xE8, 0xE8));
    g.P.drawRoundedRect(g.Ret(caixaX, topo, caixaL, base - topo), g.mm(3), g.mm(3));
    g.P.setPen(Qt::black);
    g.Fonte(5, true);
    g.Texto(caixaX, topo + 2, caixaL, 8, QStringLiteral("ECU"), Qt::AlignCenter);
    g.Fonte(2.6, true);
    g.Texto(caixaX - 10, base + 1, caixaL + 20, 5, t({"CHICOTE MAIN V2", "MAIN V2 HARNESS", "FAISCEAU MAIN V2", "ARNÉS PRINCIPAL V2"}), Qt::AlignCenter);

    const QColor vermelho(0xC0, 0x10, 0x10), preto(0x20, 0x20, 0x20), azul(0x10, 0x50, 0xC0), verde(0x10, 0x90, 0x30),
        amarelo(0xC8, 0xA0, 0x00), laranja(0xE0, 0x70, 0x00), cinza(0x80, 0x80, 0x80), roxo(0x80, 0x30, 0xA0);
    // The ten fixed wires have no value. Only the shielded cable carries a second line, in
    // Detalhe.
    const std::vector<TFio> esquerda = {
        {t({"Sinal TPS", "TPS signal", "Signal TPS", "Señal TPS"}), {}, {}, verde},
        {t(txtTemperaturaDoMotor), {}, {}, amarelo},
        {t({"Cabo manga ( Sinal de rotação )", "Shielded cable ( RPM signal )", "Câble blindé ( signal de régime )",
            "Cable blindado ( señal de RPM )"}),
         {},
         t({"Malha ( - )   Cabo ( + )", "Shield ( - )   Wire ( + )", "Blindage ( - )   Fil ( + )", "Malla ( - )   Cable ( + )"}),
         cinza},
        {t({"Negativo de potência ( - )", "Power ground ( - )", "Masse de puissance ( - )", "Negativo de potencia ( - )"}), {}, {}, preto},
        {t({"Positivo pós-chave ( + )", "Switched positive ( + )", "Positif après contact ( + )", "Positivo tras llave ( + )"}), {}, {}, vermelho},
        {t({"Sinal 5V para sensores", "5V supply for sensors", "Alimentation 5V des capteurs", "Señal 5V para sensores"}), {}, {}, laranja},
        {t({"Negativo de sinal ( - )", "Signal ground ( - )", "Masse de signal ( - )", "Negativo de señal ( - )"}), {}, {}, preto},
        {t({"Sinal MAP ( 5V )", "MAP signal ( 5V )", "Signal MAP ( 5V )", "Señal MAP ( 5V )"}), {}, {}, azul},
        {t({"Bancada A ( Injetores )", "Bank A ( Injectors )", "Rampe A ( Injecteurs )", "Bancada A ( Inyectores )"}), {}, {}, roxo},
        {t({"Bancada B ( Injetores )", "Bank B ( Injectors )", "Rampe B ( Injecteurs )", "Bancada B ( Inyectores )"}), {}, {}, roxo},
    };
    // Thirteen right-hand ends: Entrada1..5, Ignicao1..4 and Saida1..4, each value read from v by
    // that name. A name v lacks gives an empty value, and that end then shows only its label.
    std::vector<TFio> direita;
    for (int i = 1; i <= 5; ++i)
        direita.push_back({t({"Entrada %1", "Input %1", "Entrée %1", "Entrada %1"}).arg(i), v.value(QStringLiteral("Entrada%1").arg(i)), {}, verde});
    for (int i = 1; i <= 4; ++i)
        direita.push_back({t({"Ignição %1", "Ignition %1", "Allumage %1", "Encendido %1"}).arg(i), v.value(QStringLiteral("Ignicao%1").arg(i)), {}, laranja});
    for (int i = 1; i <= 4; ++i)
        direita.push_back({t({"Saída %1", "Output %1", "Sortie %1", "Salida %1"}).arg(i), v.value(QStringLiteral("Saida%1").arg(i)), {}, azul});

    // Spreads a list evenly over the box height less 16 mm, that is 128 mm. The 13 right ends get
    // a 9.85 mm step, with the first wire at 52 + 14 + 4.92 ≈ 70.9 mm. The 10 left ends get 12.8
    // mm, with the first wire at 72.4 mm.
    const auto fios = [&](const std::vector<TFio> &lista, bool aDireita) {
        const double passo = (base - topo - 16) / double(lista.size());
        for (size_t i = 0; i < lista.size(); ++i) {
            const TFio &f = lista[i];
            const double y = topo + 14 + passo * (double(i) + 0.5);
            // Each wire leaves the box edge, runs 14 mm and ends in a white circle 0.9 mm in
            // radius.
            const double borda = aDireita ? caixaX + caixaL : caixaX;
            const double ponta = aDireita ? borda + 14 : borda - 14;
            g.Caneta(f.Cor, 0.6);
            g.P.drawLine(g.Pt(borda, y), g.Pt(ponta, y));
            g.P.setBrush(Qt::white);
            g.Caneta(Qt::black, 0.25);
            g.P.drawEllipse(g.Pt(ponta, y), g.mm(0.9), g.mm(0.9));
            g.P.setPen(Qt::black);
            // Left labels are right-aligned, from the margin up to 2 mm before the wire end. Right
            // labels start 2 mm after it and run to the right margin. Both sides get 62 mm of
            // width.
            const double x = aDireita ? ponta + 2 : Margem;
            const double largura = aDireita ? LarguraA4 - Margem - x : ponta - 2 - Margem;
            const int alinhar = aDireita ? Qt::AlignLeft : Qt::AlignRight;
            // A plain wire gets one 2.6 mm line centred on it. Otherwise the label moves up in
            // smaller grey text, with the value (bold) or the detail (regular) just below.
            if (f.Valor.isEmpty() && f.Detalhe.isEmpty()) {
                g.Fonte(2.6);
                g.Texto(x, y - 2, largura, 4, f.Rotulo, alinhar | Qt::AlignVCenter);
                continue;
            }
            g.Fonte(2.2);
            g.P.setPen(QColor(0x50, 0x50, 0x50));
            g.Texto(x, y - 4, largura, 3.6, f.Rotulo, alinhar | Qt::AlignVCenter);
            g.P.setPen(Qt::black);
            g.Fonte(2.6, !f.Valor.isEmpty());
            g.Texto(x, y - 0.4, largura, 4, f.Valor.isEmpty() ? f.Detalhe : f.Valor, alinhar | Qt::AlignVCenter);
        }
    };
    fios(esquerda, false);
    fios(direita, true);
}

void DesenharConfiguracoes(TPagina &g, const TVariaveisDiagrama &v, int idioma)
{
    // The settings box spans 205..273 mm. Its lines start at 212 and advance 3.7 mm each, so
    // sixteen lines fit inside it.
    double y = 205;
    g.Caneta(Qt::black, 0.3);
    g.P.setBrush(Qt::NoBrush);
    g.P.drawRect(g.Ret(Margem, y, LarguraA4 - 2 * Margem, 68));
    g.P.setPen(Qt::black);
    g.Fonte(3.2, true);
    g.Texto(Margem + 2, y + 1, 150, 5,
            Traduzir({"Configurações do mapa", "Map settings", "Paramètres de la cartographie", "Ajustes del mapa"}, idioma));
    y += 7;
    g.Fonte(2.5);
    // Lines follow the order of LinhasConfiguracaoDiagrama. A name with no value still takes its
    // row, as a blank line.
    for (const QString &nome : LinhasConfiguracaoDiagrama()) {
        QString linha = v.value(nome);
        // Only the Mapa line gets a translated prefix, and only when it has text, so a missing map
        // name prints blank rather than a bare prefix.
        if (nome == QLatin1String("Mapa") && !linha.isEmpty()) linha = Traduzir({"Mapa: ", "Map: ", "Cartographie\u00A0: ", "Mapa: "}, idioma) + linha;
        g.Texto(Margem + 3, y, LarguraA4 - 2 * Margem - 6, 3.6, linha);
        y += 3.7;
    }
}

void DesenharRodape(TPagina &g, const QDateTime &quando, int idioma)
{
    // The footer sits at 282 mm, 5 mm above the bottom margin.
    const double y = AlturaA4 - Margem - 5;
    g.P.setPen(Qt::black);
    g.Fonte(2.4);
    // In these patterns mm is the month and nn the minutes, so the result reads as a date followed
    // by a time.
    g.Texto(Margem, y, 100, 4,
            FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTimeToDateTime(quando)) + QStringLiteral("  ") +
                FormatDateTime(QStringLiteral("hh:nn:ss"), QDateTimeToDateTime(quando)));
    // The page count is fixed because the diagram always fits on one page.
    g.Texto(LarguraA4 - Margem - 60, y, 60, 4, Traduzir({"Página 1 de 1", "Page 1 of 1", "Page 1 sur 1", "Página 1 de 1"}, idioma), Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

void DesenharDiagrama(QPainter &p, double dpi, const TVariaveisDiagrama &v, const QDateTime &quando, int idioma)
{
    // Save and restore leave the caller's pen, brush, font and render hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    TPagina g(p, dpi);
    DesenharTitulo(g, idioma);
    DesenharChicote(g, v, idioma);
    DesenharConfiguracoes(g, v, idioma);
    DesenharRodape(g, quando, idioma);
    p.restore();
}

bool GerarPdfDiagrama(const TZembrax &mapa, const QString &arquivo, const QDateTime &quando)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed export
    // therefore leaves any earlier file untouched.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&saida);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Zero page margins, because the drawing keeps its own 10 mm margin. The 300 dpi value is
        // read back and passed to the drawing, so millimetres map to about 11.81 units.
        pdf.setResolution(300);
        pdf.setTitle(Traduzir(txtTituloDocumento, IndiceIdioma()));
        pdf.setCreator(QStringLiteral("Zembrax ZAV Adeviva"));
        QPainter p;
        if (!p.begin(&pdf)) {
            // Discards the temporary file, so nothing replaces the target.
            saida.cancelWriting();
            return false;
        }
        DesenharDiagrama(p, pdf.resolution(), VariaveisDiagrama(mapa), quando);
        p.end();
    }
    // The result is whether the commit replaced the target file.
    return saida.commit();
}

QImage ImagemDiagrama(const TZembrax &mapa, double dpi, const QDateTime &quando)
{
    // The page size in pixels, rounded. At 96 dpi, 210 mm gives 793.7 → 794 and 297 mm gives
    // 1122.5 → 1123.
    QImage imagem(int(LarguraA4 / 25.4 * dpi + 0.5), int(AlturaA4 / 25.4 * dpi + 0.5), QImage::Format_RGB32);
    // A freshly made QImage holds undefined pixels, and the drawing paints only parts of the page,
    // so the page is filled white first.
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    DesenharDiagrama(p, dpi, VariaveisDiagrama(mapa), quando);
    return imagem;
}

namespace {
// The file name offered, in the user's language; plain letters, as a file name goes anywhere.
const TTexto txtArquivoDiagrama = {"Diagrama.pdf", "Diagram.pdf", "Schéma.pdf", "Diagrama.pdf"};

// Beside the map's own file while its folder is there; else in the maps folder.
QString PastaDoPdf(const TZembrax &mapa)
{
    const QFileInfo doMapa(mapa.NomeArquivo);
    // An empty NomeArquivo, or a map whose folder no longer exists, falls through to the maps
    // folder.
    if (!mapa.NomeArquivo.isEmpty() && doMapa.absoluteDir().exists()) return doMapa.absolutePath();
    const QString pasta = MapearPastaWindows(sPastaMapas);
    // Creates the folder and any missing parents. The result is not checked, and the path is
    // returned either way.
    QDir().mkpath(pasta);
    return pasta;
}

QString EscolherArquivoPdf(QWidget *dono, const TZembrax &mapa, int idioma)
{
    // Returns an empty string when the dialog is cancelled or the choice is a folder, and the
    // caller then does nothing.
    QFileDialog dlg(dono, Traduzir(txtExportarPdf, idioma), PastaDoPdf(mapa), QStringLiteral("PDF (*.pdf)"));
    dlg.setObjectName(QStringLiteral("SaveDialog"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    dlg.selectFile(Traduzir(txtArquivoDiagrama, idioma));
    if (ExecModal(&dlg) != QDialog::Accepted) return QString();
    QString arquivo = dlg.selectedFiles().value(0);
    if (arquivo.isEmpty() || QFileInfo(arquivo).isDir()) return QString();
    // Adds .pdf when the chosen name still has no suffix, so "Relatorio" becomes "Relatorio.pdf".
    // A name such as "a.b" already has the suffix "b" and is kept as it is.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".pdf");
    return arquivo;
}
} // namespace

void VisualizarDiagrama(const TZembrax &mapa, int idioma)
{
    // The texts are fixed when the preview opens: the page shows this map as it is now.
    const TVariaveisDiagrama variaveis = VariaveisDiagrama(mapa, idioma);
    // Taken once, so every repaint of the preview shows the same time.
    const QDateTime quando = QDateTime::currentDateTime();
    // Full-page mode puts the origin at the paper's corner, matching the drawing's own millimetre
    // coordinates and margins.
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setFullPage(true);
    impressora.setDocName(Traduzir(txtTituloDocumento, idioma));
    QPrintPreviewDialog dlg(&impressora);
    dlg.setObjectName(QStringLiteral("DiagramaPreview"));
    dlg.setWindowTitle(Traduzir({"Diagrama de instalação", "Installation diagram", "Schéma d'installation",
                                 "Diagrama de instalación"},
                                idioma));
    // The preview asks for the page when it opens and again on each re-layout. The lambda holds
    // variaveis and quando by reference, and both live until ExecModal returns at the end of this
    // function.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter *printer) {
        QPainter p(printer);
        DesenharDiagrama(p, printer->resolution(), variaveis, quando);
    });
    // If the dialog has no toolbar to find, the preview opens without the PDF action.
    if (QToolBar *barra = dlg.findChild<QToolBar *>()) {
        QAction *exportar = barra->addAction(QStringLiteral("PDF"));
        exportar->setObjectName(QStringLiteral("actExportarPdf"));
        exportar->setToolTip(Traduzir(txtExportarPdf, idioma));
        // Holds the dialog and the map by reference. Both outlive the action, since the dialog is
        // modal and this function waits for it.
        QObject::connect(exportar, &QAction::triggered, &dlg, [&dlg, &mapa, idioma] {
            ExecutarProtegido([&] {
                const QString arquivo = EscolherArquivoPdf(&dlg, mapa, idioma);
                if (arquivo.isEmpty()) return;
                // The PDF reads the map again through GerarPdfDiagrama rather than reusing the
                // texts taken for the preview. The Exception thrown below is left to
                // ExecutarProtegido.
                if (!GerarPdfDiagrama(mapa, arquivo))
                    throw Exception(Traduzir({"Não foi possível gravar o arquivo %1", "Could not write the file %1",
                                              "Impossible d'écrire le fichier %1", "No se pudo grabar el archivo %1"},
                                             idioma)
                                        .arg(arquivo));
                // The file is opened only where the platform can open documents. The aberto flag
                // selects the text of the confirmation message.
                const bool aberto = CanOpenDocuments() && OpenDocument(arquivo);
                ShowInfo(MensagemPdfGravado(idioma, QDir::toNativeSeparators(arquivo), aberto));
            });
        });
    }
    ExecModal(&dlg);
}

void GerarDiagrama(const TZembrax *mapa, int idioma, const std::function<void(const QString &)> &mensagem)
{
    // With no map, only the message callback runs and no preview opens.
    if (!mapa) {
        mensagem(MensagemSemMapa(idioma));
        return;
    }
    VisualizarDiagrama(*mapa, idioma);
}

void InstalarDiagrama(TformPrincipal &janela)
{
    // A pointer copy, because the lambdas outlive this call and run on later clicks.
    TformPrincipal *j = &janela;
    const auto clique = [j] {
        ExecutarProtegido([j] {
            // The diagram shows the map with the numbers typed on its pages.
            if (MapaAtual() && j->Ganchos.TomarDigitados && !j->Ganchos.TomarDigitados()) return;
            // MapaAtual is read again and may be null. GerarDiagrama then reports through the
            // window's message instead.
            GerarDiagrama(MapaAtual(), j->iIdioma, [j](const QString &t) { j->MostrarMensagem(t); });
        });
    };
    // Both buttons share one click handler. A button the window lacks (null) is skipped.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(janela.btnGerarDiagrama),
                               static_cast<QAbstractButton *>(janela.btnGerarDiagramaECU)}) {
        if (!b) continue;
        // As every hint of the window: shown again in the language chosen later.
        DefinirDica(b, {"Gerador de diagrama de instalação", "Installation diagram generator",
                        "Générateur de schéma d'installation", "Generador de diagrama de instalación"});
        // The hint is shown now in the current language, and the status tip copies it.
        b->setToolTip(DicaNoIdioma(b, j->iIdioma));
        b->setStatusTip(b->toolTip());
        // With the window as context, the connection ends when the window is destroyed.
        QObject::connect(b, &QAbstractButton::clicked, j, clique);
    }
}
