/*
 * Builds the program in a fixed order: language, splash steps, application title, font hooks, data
 * module, then the main window. IniciarPrograma hands the window back unshown inside a TPrograma,
 * which owns both the data module and the window. ExecutarPrograma then shows the window and runs
 * the event loop.
 */
#include "uPrograma.h"

#include "Seams.h"
#include "uConfigLocal.h"
#include "uDialogosMapa.h"
#include "uDM.h"
#include "uFormAbertura.h"
#include "uFormIdiomaDlg.h"
#include "uLanguage.h"
#include "uformPrincipal.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// One row per splash step, in the same order as PassosAbertura. Each row holds the step's text in
// Portuguese, English, French and Spanish.
const TTexto kPassos[6] = {
    {"Carregando dados...", "Loading data ...", "Chargement des données ...", "Cargando datos ..."},
    {"Carregando informações...", "Loading information ...", "Chargement des informations ...",
     "Cargando información ..."},
    {"Carregando dll...", "Loading dll ...", "Chargement de la dll ...", "Cargando dll ..."},
    {"Carregando formulários...", "Loading forms ...", "Chargement des formulaires ...", "Cargando formularios ..."},
    {"Carregando driver...", "Loading driver ...", "Chargement du pilote ...", "Cargando controlador ..."},
    {"Verificando atualizações...", "Checking for updates...", "Vérification des mises à jour ...",
     "Verificando actualizaciones..."},
};
// The pause runs after each of the six steps, so they add about 6 × 300 = 1800 ms to the start.
constexpr int kPausaPassoMs = 300;

} // namespace

QString TextoPassoAbertura(int passo, int idioma) { return Traduzir(kPassos[passo], idioma); }

TPrograma IniciarPrograma(const QStringList &parametros, const TOpcoesPrograma &opcoes)
{
    TPrograma p;
    InicializarMapaPrimeiraGeracao();
    // A language already stored in the local configuration skips the dialog. Otherwise the dialog
    // gets p.Idioma to fill, and a cancel marks the program as ended.
    if (ConfigLocal().IdiomaInformado()) {
        p.Idioma = IndiceIdioma();
    } else if (!ExecuteLanguageDialog(p.Idioma)) {
        p.Terminado = true;
    }

    // The splash is owned by this function and destroyed when it returns. It is hidden first only
    // when a window gets built.
    auto splash = std::make_unique<TformSplach>();
    splash->MostrarBandeira(p.Idioma);
    splash->show();
    splash->repaint();
    // Each step passes the splash its position from PassosAbertura (1, 8, 34, 48, 75, 100)
    // together with its translated text.
    splash->Passo(PassosAbertura[0], TextoPassoAbertura(0, p.Idioma));
    Sleep(kPausaPassoMs);

    QCoreApplication::setApplicationName(TituloAplicacao);

    for (int i = 1; i < 6; ++i) {
        splash->Passo(PassosAbertura[i], TextoPassoAbertura(i, p.Idioma));
        Sleep(kPausaPassoMs);
    }

    // The data module's font check reaches the interface's font database from here.
    SetFontesDoSistema([] { return QFontDatabase::families(); },
                       [](const QString &arquivo) { QFontDatabase::addApplicationFont(arquivo); });
    p.DM = std::make_unique<TDM>();
    if (!p.Terminado) {
        splash->hide();
        p.Janela = std::make_unique<TformPrincipal>(opcoes.Driver);
        p.Janela->Parametros = parametros;
        if (opcoes.AoCriarJanela) opcoes.AoCriarJanela(*p.Janela);
    }
    return p;
}

int ExecutarPrograma(QApplication &app, const QStringList &args, const TOpcoesPrograma &opcoes)
{
    // mid(1) drops the program's own name: for "prog a.map" the start receives just "a.map".
    TPrograma p = IniciarPrograma(args.mid(1), opcoes);
    // No window means the language dialog was cancelled, so the program exits with 0 without
    // entering the event loop.
    if (!p.Janela) return 0;
    p.Janela->showMaximized();
    return app.exec();
}
