// The wiring-diagram report: its texts as a function of the map (a table of maps),
// the page as a PDF read back with pdftotext, the preview and its PDF export, the
// message with no map open; page 1 is written as an image.
#include "FormularioTeste.h"
#include "ModalHelper.h"
#include "AppEnv.h"
#include "Seams.h"
#include "uConstantes.h"
#include "uRelatorioDiagrama.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

namespace {

using Diagrama = FormularioTeste;

// One row of the map table: a name for the trace, a change made to a map built from the default
// image, and pairs of variable name and expected text. Only the listed variables are checked, so a
// row names just what its change should move.
struct LinhaDiagrama {
    const char *nome;
    std::function<void(TZembrax &)> ajustar;
    std::vector<std::pair<const char *, const char *>> esperado;
};

// Each row starts from a freshly built map, so a row's changes never carry into the next one.
TEST_F(Diagrama, VariablesFollowTheMap)
{
    const LinhaDiagrama linhas[] = {
        {"default image",
         [](TZembrax &) {},
         {{"Mapa", ""},
          {"Saida1", "Tacômetro / conta-giros"},
          {"Saida2", "Shift light"},
          {"Saida3", "Comando variável"},
          {"Saida4", "Injetor de gasolina"},
          {"Entrada1", "Temp. Ar"},
          {"Entrada2", "Desligado"},
          {"Entrada5", "Sonda lambda"},
          {"MapaPrincipal", "Mapa principal por: MAP"},
          {"LentaPor", "Lenta por: TPS"},
          {"InjecaoRapidaPor", "Injeção rápida por: TPS"},
          {"TipoDeInjecao", "Modo de injeção: Semissequencial"},
          {"BancadaDeInjetores", "Bancada de injetores: A / B simultâneas"},
          {"Mapa3D", "Utiliza mapa 3D? NÃO"},
          {"LeituraDeRotacao", "Leitura de rotação: Roda fônica"},
          {"SensorDeRotacao", "Sensor de rotação: Indutivo"},
          {"Borda", "Borda: Descida"},
          {"RodaFonica", "Roda fônica: 60-2"},
          {"DenteSincronismo", "Dente de sincronismo: 15"},
          {"TipoIgnicao", "Tipo de ignição: Indutiva ( Bobina com ignição interna ou spark )"},
          {"Ignicao1", "Ignição A ( 1 cil. )"},
          {"Ignicao3", "Ignição C ( 4 cil. )"},
          {"Ignicao4", "Ignição D ( 3 cil. )"},
          {"STipoSinda", "Sonda: Narrow band"},
          {"SPressaoOleo", "Sensor de pressão de óleo: Desligado"}}},
        {"six cylinders, multipoint, independent banks, MSD",
         [](TZembrax &m) {
             // With six cylinders the ignition lines move: Ignicao3 is expected as "3/4 cil." and
             // Ignicao4 as "Sem uso", where the default row has "4 cil." and "3 cil.".
             m.Configuracoes.NumeroCilindro = 6;
             m.Configuracoes.TipoInjecao = tpMultiponto;
             m.Configuracoes.TipoBancada = tpAB_Independentes;
             m.Configuracoes.TipoIgnicao = tpMSD;
             // The value set here is expected to print by name ("TPS"), where the default row
             // prints "NÃO".
             m.Configuracoes.Utilizar3D = 2;
         },
         {{"TipoDeInjecao", "Modo de injeção: Multiponto"},
          {"BancadaDeInjetores", "Bancada de injetores: A / B independentes"},
          {"Ignicao3", "Ignição C ( 3/4 cil. )"},
          {"Ignicao4", "Sem uso"},
          {"Mapa3D", "Utiliza mapa 3D? TPS"},
          {"TipoIgnicao", "Tipo de ignição: MSD / Similares ( Módulo de faísca MSD 6AL DIS / ODG Thunder )"}}},
        {"semi-sequential six cylinders print as multipoint",
         [](TZembrax &m) {
             // Only the cylinder count and the simultaneous bank are set, so the injection type
             // stays as the default image has it (semisequential, per the first row). The expected
             // "Multiponto" is therefore what six cylinders alone make the text say.
             m.Configuracoes.NumeroCilindro = 6;
             m.Configuracoes.TipoBancada = tpAB_Simultanea;
         },
         {{"TipoDeInjecao", "Modo de injeção: Multiponto"}, {"BancadaDeInjetores", "Bancada de injetores: A / B simultâneas"}}},
        {"distributor",
         [](TZembrax &m) { m.Configuracoes.LeituraRotacao = tpDistribuidor; },
         {{"RodaFonica", ""},
          {"DenteSincronismo", ""},
          {"LeituraDeRotacao", "Leitura de rotação: Distribuidor"},
          {"Ignicao1", "Ignição A (Bobina/Distribuidor)"},
          {"Ignicao2", "Sem uso"}}},
        {"wasted spark on a 36-2-2-2 wheel",
         [](TZembrax &m) {
             // Wasted spark on this wheel is expected to give Ignicao2 "2/3 cil." and to leave
             // Ignicao3 unused.
             m.Configuracoes.TipoDeBobina = tpCentelhaPerdida;
             m.Configuracoes.RodaFonica = rf36_2_2_2;
         },
         {{"Ignicao2", "Ignição B ( 2/3 cil. )"}, {"Ignicao3", "Sem uso"}, {"RodaFonica", "Roda fônica: 36-2-2-2"}}},
        {"function names, never codes",
         [](TZembrax &m) {
             // Numeric codes go into the outputs and inputs, and each expectation is a name or an
             // empty text, never the number itself. Saida2 and Saida3 read "Sem uso", and Entrada3
             // reads nothing at all.
             m.EntradaSaida.Saida1 = 11;
             m.EntradaSaida.Saida2 = 8;
             m.EntradaSaida.Saida3 = 12;
             m.EntradaSaida.Entrada3 = 9;
             m.EntradaSaida.Entrada4 = 5;
         },
         {{"Saida1", "Nitro progressivo"},
          {"Saida2", "Sem uso"},
          {"Saida3", "Sem uso"},
          {"Entrada3", ""},
          {"Entrada4", "Troca de marcha"}}},
        {"pressures with their decimal",
         [](TZembrax &m) {
             m.Configuracoes.SensorPressaoOleo = spPS10;
             // A stored maximum of 125 is expected as "12,5 bar": one decimal place, with a comma
             // as the separator.
             m.Configuracoes.SensorPressaoOleoPersonalizado.PressaoMaxima = 125;
             m.Configuracoes.SensorPressaoComb = spVDO;
             m.AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda = tsBandaLarga;
         },
         {{"SPressaoOleo", "Sensor de pressão de óleo: Personalizado / Pressão: 12,5 bar"},
          {"SPressaoComb", "Sensor de pressão de comb.: VDO"},
          {"STipoSinda", "Sonda: Wide band K5"}}},
        {"a name with an apostrophe",
         [](TZembrax &m) {
             // Choosing map 2 makes the text come from NomeMapa2. The expectation shows the
             // surrounding spaces trimmed and the apostrophe kept.
             m.ControleMapa.MapaAtivo = 2;
             m.ControleMapa.NomeMapa2 = QStringLiteral("   D'Angelo   ");
         },
         {{"Mapa", "D'Angelo"}}},
    };
    for (const LinhaDiagrama &l : linhas) {
        SCOPED_TRACE(l.nome);
        // The map is rebuilt from the default image for every row.
        auto m = MontarMapa(ImagemPadrao());
        l.ajustar(*m);
        const TVariaveisDiagrama v = VariaveisDiagrama(*m);
        // The number of variables must match the list of names whatever the row changes, so no
        // configuration adds a variable or drops one.
        EXPECT_EQ(v.keys().size(), NomesVariaveisDiagrama().size());
        // Expected texts are decoded as UTF-8 because they carry accented letters.
        for (const auto &[nome, valor] : l.esperado) EXPECT_EQ(v.value(QLatin1String(nome)), QString::fromUtf8(valor)) << nome;
    }
}

// The text of a PDF page as pdftotext reads it.
QString TextoDoPdf(const QString &arquivo)
{
    QProcess p;
    // With -layout and "-" as its output, pdftotext writes the page text to standard output,
    // keeping the visual arrangement so the phrases stay whole.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // A run that fails to start, takes longer than 60000 ms, or exits non-zero yields an empty
    // string, and the caller asserts against that.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(Diagrama, ThePdfPagePrintsTheMapsTextsAsPlainText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each row lists texts the page must contain and texts it must not.
    struct {
        const char *nome;
        std::function<void(TZembrax &)> ajustar;
        QStringList contem;
        QStringList naoContem;
    } const linhas[] = {
        {"default",
         [](TZembrax &) {},
         {"ZEMBRAX ZAV ADEVIVA", "DIAGRAMA DE INSTALAÇÃO", "CHICOTE MAIN V2", "Configurações do mapa", "Sinal TPS",
          "Tacômetro / conta-giros", "Sonda lambda", "Dente de sincronismo: 15", "Página 1 de 1"},
         {}},
        {"nitro and a custom sensor",
         [](TZembrax &m) {
             // The "Tacômetro" text expected in the default row must vanish once Saida1 holds
             // another function.
             m.EntradaSaida.Saida1 = 11;
             m.Configuracoes.SensorPressaoOleo = spPS10;
             m.Configuracoes.SensorPressaoOleoPersonalizado.PressaoMaxima = 125;
         },
         {"Nitro progressivo", "12,5 bar"},
         {"Tacômetro"}},
        {"markup in the map name",
         [](TZembrax &m) {
             // The name holds HTML-like tags, and the row expects them printed literally, so the
             // name must not be rendered as rich text.
             m.ControleMapa.MapaAtivo = 1;
             m.ControleMapa.NomeMapa1 = QStringLiteral("<b>Rua</b> D'Ávila");
         },
         {"<b>Rua</b> D'Ávila"},
         {}},
    };
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.nome);
        auto m = MontarMapa(ImagemPadrao());
        l.ajustar(*m);
        // Each row writes its own file in the temporary folder, named after the row.
        const QString arquivo = dir.filePath(QLatin1String(l.nome) + QStringLiteral(".pdf"));
        ASSERT_TRUE(GerarPdfDiagrama(*m, arquivo));
        const QString texto = TextoDoPdf(arquivo);
        // An empty text means pdftotext failed or is absent, so the row stops here rather than
        // reporting every phrase as missing.
        ASSERT_FALSE(texto.isEmpty());
        for (const QString &t : l.contem) EXPECT_TRUE(texto.contains(t)) << t.toStdString();
        for (const QString &t : l.naoContem) EXPECT_FALSE(texto.contains(t)) << t.toStdString();
    }
}

TEST_F(Diagrama, PageOneIsWrittenAsAnImage)
{
    // Map 1 is set as active with a known name, so the image shows a name that is not the default
    // one.
    Mapa().ControleMapa.MapaAtivo = 1;
    Mapa().ControleMapa.NomeMapa1 = QStringLiteral("Pista");
    const QImage imagem = ImagemDiagrama(Mapa(), 100);
    EXPECT_EQ(imagem.size(), QSize(827, 1169));
    // The image goes to an "artifacts" folder beside the executable; mkpath creates it if needed
    // and accepts a folder that already exists.
    const QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(imagem.save(dir.filePath(QStringLiteral("artifacts/DiagramaPagina1.png"))));
}

TEST_F(Diagrama, WithNoMapOpenTheWindowsMessageIsShown)
{
    ModalScript modal; // no preview may open
    QStringList mensagens;
    // With a null map, the message goes to the callback instead of a box, in language 1 (English).
    GerarDiagrama(nullptr, 1, [&](const QString &t) { mensagens << t; });
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("No map open to generate a diagram!")});
    // The same message by language index: 0 gives Portuguese, 3 gives Spanish.
    EXPECT_EQ(MensagemSemMapa(0), QStringLiteral("Nenhum \"MAPA\" aberto para gerar um diagrama!"));
    EXPECT_EQ(MensagemSemMapa(3), QStringLiteral("¡Ningún mapa abierto para generar un diagrama!"));
}

// The export writes the file, opens it where the desktop has a program for it (never
// trying where there is none, which only complains on stderr), and says where it is.
TEST_F(Diagrama, ThePreviewExportsThePageToPdfOpensItWhereItCanAndSaysWhere)
{
    const struct {
        const char *nome;
        bool visualizador;
        int idioma;
        QString texto;
    } casos[] = {
        {"with a viewer, Portuguese", true, 0, QStringLiteral("Diagrama salvo em PDF:")},
        {"without one, English", false, 1, QStringLiteral("Diagram saved as PDF:")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString arquivo = dir.filePath(QStringLiteral("saida.pdf"));
        QList<QUrl> abertos;
        // The handler records every URL the export asks to open and reports success, so no real
        // program is launched.
        SetOpenUrlHandler([&](const QUrl &u) {
            abertos << u;
            return true;
        });
        if (!c.visualizador) SetLauncherCheck([] { return false; });
        Mapa().EntradaSaida.Saida4 = 11;
        ModalScript modal;
        // Answers are used in the order the dialogs open. The preview fires its export action
        // first, which opens the save dialog while the preview is still up; only then is the
        // preview rejected.
        modal.answer([&](QDialog *d) {
            EXPECT_NE(qobject_cast<QPrintPreviewDialog *>(d), nullptr);
            auto *exportar = d->findChild<QAction *>(QStringLiteral("actExportarPdf"));
            EXPECT_NE(exportar, nullptr);
            if (exportar) exportar->trigger();
            d->reject();
            return int(d->result());
        });
        modal.answer([&](QDialog *d) {
            auto *f = qobject_cast<QFileDialog *>(d);
            EXPECT_NE(f, nullptr);
            // The name is selected without ".pdf" (chopped by 4), so the export has to add the
            // extension itself to land on the expected file.
            if (f) f->selectFile(arquivo.chopped(4));
            d->accept();
            return int(d->result());
        });
        // The box that reports the saved file is answered with Ok.
        modal.click(QStringLiteral("Ok"));
        GerarDiagrama(&Mapa(), c.idioma, [](const QString &) { ADD_FAILURE() << "no message with a map"; });
        SetOpenUrlHandler({});
        SetLauncherCheck({});
        // Boxes are recorded as they close: the save dialog, the message box, then the preview.
        // That is why the message is at index 1 and the preview title at index 2.
        ASSERT_EQ(modal.shown().size(), 3);
        const QString caixa = modal.shown()[1].text;
        EXPECT_TRUE(caixa.contains(c.texto)) << caixa.toStdString();
        EXPECT_TRUE(caixa.contains(arquivo)) << caixa.toStdString();
        // Only the last line of the no-viewer message is taken (the note), and it must appear
        // exactly when there is no viewer.
        EXPECT_EQ(caixa.contains(MensagemPdfGravado(c.idioma, QString(), false).section(QStringLiteral("\r\n"), -1)),
                  !c.visualizador)
            << caixa.toStdString();
        // The titles are indexed by the case's language number.
        const QString titulos[] = {"Diagrama de instalação", "Installation diagram", "Schéma d'installation",
                                   "Diagrama de instalación"};
        EXPECT_EQ(modal.shown()[2].title, titulos[c.idioma]) << "the preview, closed last";
        // A viewer means exactly one open, of the written file; without one, nothing is opened.
        EXPECT_EQ(abertos.size(), c.visualizador ? 1 : 0);
        if (!abertos.isEmpty()) {
            EXPECT_EQ(abertos[0].toLocalFile(), arquivo);
        }
        EXPECT_TRUE(TextoDoPdf(arquivo).contains(QStringLiteral("Nitro progressivo")));
    }
}

// The export's save dialog starts beside the map's own file (a map from the command line
// too, whatever folder the program started in), or in the maps folder for a map with no
// file or whose folder is gone; the name offered is in the user's language.
TEST_F(Diagrama, TheExportStartsBesideTheMapsFileWithANameInTheUsersLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pastaDoMapa = dir.filePath(QStringLiteral("clientes"));
    ASSERT_TRUE(QDir().mkpath(pastaDoMapa));
    // The maps folder is made absolute so it compares with the dialog's absolutePath.
    const QString pastaMapas = QDir(MapearPastaWindows(sPastaMapas)).absolutePath();
    // Started elsewhere: the working folder is neither.
    const QString trabalho = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // The "sumida" folder is never created, so that case's map names a folder that does not exist.
    const struct {
        const char *nome;
        QString arquivoDoMapa;
        int idioma;
        QString pasta, proposto;
    } casos[] = {
        {"map with its file, Portuguese", pastaDoMapa + QStringLiteral("/cliente.mzmbx"), 0, pastaDoMapa, "Diagrama.pdf"},
        {"map with its file, English", pastaDoMapa + QStringLiteral("/cliente.mzmbx"), 1, pastaDoMapa, "Diagram.pdf"},
        {"map with no file, French", QString(), 2, pastaMapas, "Schéma.pdf"},
        {"its folder gone, Spanish", dir.filePath(QStringLiteral("sumida/cliente.mzmbx")), 3, pastaMapas, "Diagrama.pdf"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Mapa().NomeArquivo = c.arquivoDoMapa;
        QString pasta, proposto;
        ModalScript modal;
        modal.answer([&](QDialog *d) {
            if (auto *exportar = d->findChild<QAction *>(QStringLiteral("actExportarPdf"))) exportar->trigger();
            d->reject();
            return int(d->result());
        });
        // The save dialog records its starting folder and the offered file name, then is rejected,
        // so nothing is written.
        modal.answer([&](QDialog *d) {
            if (auto *f = qobject_cast<QFileDialog *>(d)) {
                pasta = f->directory().absolutePath();
                // value(0) gives an empty string when nothing is selected, so the comparison fails
                // instead of indexing past the list.
                proposto = QFileInfo(f->selectedFiles().value(0)).fileName();
            }
            d->reject();
            return int(d->result());
        });
        GerarDiagrama(&Mapa(), c.idioma, [](const QString &) { ADD_FAILURE() << "no message with a map"; });
        EXPECT_EQ(pasta, c.pasta);
        EXPECT_EQ(proposto, c.proposto);
    }
    QDir::setCurrent(trabalho);
    Mapa().NomeArquivo.clear();
}

// The words after the export, in each language: the file, then the note when it was not opened.
TEST_F(Diagrama, TheExportMessageInEachLanguage)
{
    // The path is only text here; no file is written.
    const QString arquivo = QStringLiteral("/tmp/Diagrama.pdf");
    // Lines are joined with "\r\n"; the note about no program is a third line, added only when the
    // file was not opened.
    EXPECT_EQ(MensagemPdfGravado(0, arquivo, true), QStringLiteral("Diagrama salvo em PDF:\r\n/tmp/Diagrama.pdf"));
    EXPECT_EQ(MensagemPdfGravado(0, arquivo, false),
              QStringLiteral("Diagrama salvo em PDF:\r\n/tmp/Diagrama.pdf\r\nNenhum programa para abrir o PDF foi encontrado."));
    EXPECT_EQ(MensagemPdfGravado(1, arquivo, false),
              QStringLiteral("Diagram saved as PDF:\r\n/tmp/Diagrama.pdf\r\nNo program to open the PDF was found."));
    // French puts a no-break space (U+00A0) before the colon.
    EXPECT_EQ(MensagemPdfGravado(2, arquivo, false),
              QStringLiteral("Schéma enregistré en PDF\u00A0:\r\n/tmp/Diagrama.pdf\r\nAucun programme pour ouvrir le PDF n'a été trouvé."));
    EXPECT_EQ(MensagemPdfGravado(3, arquivo, false),
              QStringLiteral("Diagrama guardado en PDF:\r\n/tmp/Diagrama.pdf\r\nNo se encontró ningún programa para abrir el PDF."));
}

} // namespace
