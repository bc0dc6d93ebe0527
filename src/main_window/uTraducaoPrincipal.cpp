/*
 * Translates the main window's controls by object name. A static table pairs each control's name
 * with a flag that keeps blanks and its four texts, and LegendaPrincipal reads one row for a
 * language, normalising it. Hints live on the widget itself as a "dica" property holding all four
 * texts: DicaNoIdioma reads one back, and TextoDaDica strips a leading '#'. Any language index
 * outside 0 to 3 falls back to 0, the Portuguese column.
 */
#include "uTraducaoPrincipal.h"

#include "uTextosComuns.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <cstring>

// Returned by const reference, so callers read the single table without copying it.
const std::vector<TLegendaControle> &LegendasPrincipal()
{
    // Built once, on the first call, and thread-safe under C++11 static initialisation. Lookups
    // scan it in order, so if a name appears twice the first row wins. A true second field keeps
    // leading and trailing blanks; every other row is trimmed by LegendaPrincipal.
    static const std::vector<TLegendaControle> tabela = {
        {"tbAtualizacao", false, {"Atualização de firmware", "Firmware update", "Mise à jour du firmware", "Actualización de firmware"}},
        {"btnBootloaderAtualizar", false, {"Atualizar firmware", "Update firmware", "Mettre à jour le firmware", "Actualizar firmware"}},
        {"btnLoggerTouch", false, {"Touch", "Touch", "Tactile", "Táctil"}},
        {"tbManuais", false, {"Manuais", "Manuals", "Manuels", "Manuales"}},
        {"tabConfig", false, txtConfiguracoes},
        {"btnNovo", false, txtGerarNovo},
        {"btnAbrir", false, txtBotaoAbrirDoPC},
        {"btnSalvar", true, txtSalvar},
        {"btnSalvarComo", true, txtSalvarComo},
        {"btnFecharMapa", false, {"Fechar\r\nmapa atual", "Close\r\ncurrent map", "Fermer la\r\ncarto. actuelle", "Cerrar\r\nmapa actual"}},
        {"btnECU_Enviar", false, {"Enviar\r\npara ECU", "Send\r\nto ECU", "Envoyer à\r\nl'ECU", "Enviar\r\na la ECU"}},
        {"btnECU_Baixar", false, txtBaixarDaECU},
        {"btnTrocarMapa", false, {"Trocar mapa", "Change map", "Changer de\r\ncartographie", "Cambiar mapa"}},
        {"btnDesfazerAlteracoes", false, {"Desfazer\r\nalterações", "Undo\r\nchanges", "Annuler les\r\nmodifications", "Deshacer\r\ncambios"}},
        {"btnNomeMapa", false, {"Nome do mapa", "Map name", "Nom de la carto.", "Nombre del mapa"}},
        {"btnInformacoes", false, txtInformacoes},
        {"btnGerarDiagrama", false, txtDiagrama},
        {"btnGerarDiagramaECU", false, txtDiagrama},
        {"btnEsconder", false, {"Esconder", "Hide", "Cacher", "Ocultar"}},
        {"btnMostrar", false, {"Mostrar", "Show", "Afficher", "Mostrar"}},
        {"btnAbrirLogger", false, txtBotaoAbrirDoPC},
        {"btnSalvarLogger", true, txtSalvar},
        {"btnSalvarLoggerComo", true, txtSalvarComo},
        {"btnBaixarLogger", false, {"Baixar logger\r\nECU", "Receive ECU\r\nlogger", "Télécharger\r\njournal ECU", "Recibir logger\r\nde la ECU"}},
        {"btnLargada", false, {"Ponto\r\ninicial", "Starting\r\npoint", "Point\r\ninitial", "Punto\r\ninicial"}},
        {"btnCortarPFrente", false, {"Cortar p/\r\nfrente", "Cut forward", "Couper\r\nen avant", "Cortar\r\nadelante"}},
        {"btnCortarPTraz", false, {"Cortar p/\r\ntrás", "Cut back", "Couper\r\nen arrière", "Cortar\r\natrás"}},
        {"btnLoggerControleLargada", false, {"Rotação\r\npor tempo", "RPM control\r\nby time", "Contrôle du régime\r\npar temps", "RPM por\r\ntiempo"}},
        {"btnFormatarLogger", false, {"Formatar\r\nlogger", "Format\r\nlogger", "Formater\r\njournal", "Formatear\r\nlogger"}},
        {"btnInformacoesLogger", false, {"Informações\r\nLogger", "Logger\r\ninformation", "Infos\r\njournal", "Información\r\nlogger"}},
        {"btnFecharLoggAtual", false, {"Fechar logger\r\natual", "Close current\r\nlogger", "Fermer ce\r\njournal", "Cerrar logger\r\nactual"}},
        {"btnZoomOriginal", false, {"Zoom\r\noriginal", "Original\r\nzoom", "Zoom\r\nd'origine", "Zoom\r\noriginal"}},
        {"btnMesclarLoggers", false, {"Comparar\r\nloggers", "Compare\r\nloggers", "Comparer\r\njournaux", "Comparar\r\nloggers"}},
        {"btnConfigurarCoresLogger", false, {"Personalizar\r\ncores", "Customize\r\ncolors", "Personnaliser\r\nles couleurs", "Personalizar\r\ncolores"}},
        {"btnLoggerMinMax", false, {"Min / Max", "Min / Max", "Min / Max", "Min / Max"}},
        {"btnModoTempoReal", false, txtIniciarTempoReal},
        {"lbGeradorDeMapa", false, txtGeradorDeMapa},
        {"lbGeradorMapaBase", false, {"Gerar mapa base", "Generate base map", "Générer une cartographie de base", "Generar mapa base"}},
        {"lbMapasDeInjecao", false, {"Ajustes dos mapas de injeção", "Fuel map adjustments", "Réglages des cartographies d'injection", "Ajustes de los mapas de inyección"}},
        {"lbIJ_MapaInjecaoPrincipal", false, txtMapaPrincipalDeInjecao},
        {"lbIJ_CorrecaoRPM", false, txtCorrecaoPorRotacao},
        {"lbIJ_MapaPrincipalxRPM", false, {"Mapa principal x RPM 3D ( Bancada A )", "Main map x RPM 3D (Bank A)", "Carto. principale x RPM 3D (Rampe A)", "Mapa principal x RPM 3D (Bancada A)"}},
        {"lbIJ_MapaPrincipalxRPM_B", false, {"Mapa principal x RPM 3D ( Bancada B )", "Main map x RPM 3D (Bank B)", "Carto. principale x RPM 3D (Rampe B)", "Mapa principal x RPM 3D (Bancada B)"}},
        {"lbIJ_CorrecaoTempMotor", false, txtCorrecaoPorTemperaturaDoMotor},
        {"lbIJ_CorrecaoTempAr", false, txtCorrecaoPorTemperaturaDoAr},
        {"lbIJ_InjecaoRapida", false, txtInjecaoRapida},
        {"lbIJ_CorrecaoPorTPSMAP", false, txtCompensacaoPorMAPTPS},
        {"lbIJ_MapaMarchaLenta", false, {"Mapa de marcha lenta por TPS", "Idle map by TPS", "Cartographie de ralenti par TPS", "Mapa de ralentí por TPS"}},
        {"lbIJ_CorrecaoBateria", false, txtCorrecaoPorTensaoBateria},
        {"lbIJ_Mapa3DAuxiliar", false, txtMapa3DComplementar},
        {"lbMapasDeIgnicao", true, {"Ajustes dos mapas de ignição     ", "Ignition map adjustments", "Réglages des cartographies d'allumage", "Ajustes de los mapas de encendido"}},
        {"lbIG_MapaPrincipal", false, txtMapaDeIgnicaoPorRotacao},
        {"lbIG_MapaPrincipalX3D", false, txtMapaDeIgnicaoRPMxMAP3D},
        {"lbIG_CorrecaoTempMotor", true, {"Correção por temperatura do motor", "Engine temperature correction    ", "Correction par température du moteur", "Corrección por temperatura del motor"}},
        {"lbIG_CorrecaoPorMAP", true, {"Correção por MAP", "Correction by MAP ", "Correction par MAP", "Corrección por MAP"}},
        {"lbIG_CorrecaoPorTPS", true, {"Correção por TPS  ", "Correction by TPS ", "Correction par TPS", "Corrección por TPS"}},
        {"lbIG_CorrecaoTempAr", true, {"Correção por temperatura do ar  ", "Air temperature correction      ", "Correction par température de l'air", "Corrección por temperatura del aire"}},
        {"lbIJ_AjusteRapido", false, txtAjusteRapido},
        {"lbIG_AjusteRapido", false, txtAjusteRapido},
        {"lbAjustesAdicionais", false, {"Ajustes adicionais", "Additional settings", "Réglages supplémentaires", "Ajustes adicionales"}},
        {"lbAA_DataLogger", false, {"Datalogger interno", "Internal datalogger", "Datalogger interne", "Datalogger interno"}},
        {"lbAA_PartidaMotor", false, {"Partida do motor", "Engine start", "Démarrage du moteur", "Arranque del motor"}},
        {"lbAA_Limitador", false, {"Limitador de pressão e rotação", "Pressure and RPM limiter", "Limiteur de pression et de régime", "Limitador de presión y RPM"}},
        {"lbAA_Cutoff", false, {"Corte na desaceleração", "Deceleration fuel cut-off", "Coupure en décélération (Cut-off)", "Corte en la desaceleración"}},
        {"lbAA_CorteArrancada", false, {"Corte de arrancada", "Launch cut", "Coupure de départ (Two-Step)", "Corte de arrancada"}},
        {"lbAA_ControleLargada", false, txtControleDeLargada},
        {"lbAA_ControleLenta", false, {"Controle de lenta por ponto", "Idle control by ignition timing", "Contrôle du ralenti par l'avance", "Control de ralentí por avance"}},
        {"lbAA_ModoBurnout", false, txtModoBurnout},
        {"lbAA_Eletroventilador", false, txtEletroventilador},
        {"lbAA_AtuadorDeLenta", false, txtAtuadorDeMarchaLenta},
        {"lbAA_Shift", false, {"Shift alert", "Shift alert", "Alerte de changement de vitesse", "Alerta de cambio de marcha"}},
        {"lbAA_Bomba", false, txtBombaDeCombustivel},
        {"lbAA_ComandoVariavel", false, txtComandoVariavel},
        {"lbAA_Boost", false, txtControleBoostPWM},
        {"lbAA_MalhaFechada", false, {"Malha fechada por sonda", "Closed loop by lambda probe", "Boucle fermée par sonde", "Lazo cerrado por sonda"}},
        {"lbAA_Antilag", false, txtAntiLag},
        {"lbAA_ConfiguracaoSonda", false, {"Configurar sonda lambda", "Configure lambda probe", "Configurer la sonde lambda", "Configurar sonda lambda"}},
        {"lbAA_PartidaNaTela", false, txtPartidaNaTela},
        {"lbAA_TrocaDeMarcha", false, txtTrocaDeMarcha},
        {"lbAA_NitroProgressivo", false, txtNitroProgressivo},
        {"lbConfiguracoes", false, txtConfiguracoes},
        {"lbConfig_Motor", false, txtConfiguracoesDoMotor},
        {"lbConfig_Ignicao", false, txtConfiguracoesDeIgnicao},
        {"lbConfig_Injecao", false, txtConfiguracoesDeInjecao},
        {"lbConfig_Dwell", false, txtDwellPorTensaoDeBateria},
        {"lbInterfaces", false, txtInterfacesEDisplay},
        {"lbAlertasEProtecoes", false, txtAlertasEProtecoes},
        {"lbSubAlertas", false, txtAlertasEProtecoes},
        {"lbEntradasESaidas", false, txtConfigurarEntradasESaidas},
        {"lbSubEntradasESaidas", false, txtConfigurarEntradasESaidas},
        {"lbSensoresECalibracoes", false, txtSensoresECalibracoes},
        {"lbSubSensores", false, txtSensoresECalibracoes},
    };
    return tabela;
}

// Returns the row's text for one language, ready to put on a Qt widget.
QString LegendaPrincipal(const TLegendaControle &legenda, int idioma)
{
    // Any index outside 0..3, such as -1 or 4, reads the Portuguese column.
    if (idioma < 0 || idioma > 3) idioma = 0;
    // The clamp above keeps this size_t index within the four stored languages.
    QString texto = legenda.textos[size_t(idioma)];
    // "Correção por TPS  " has a true flag and keeps its two trailing spaces. The same text in a
    // false row would come back as "Correção por TPS".
    if (!legenda.manterBrancos) texto = texto.trimmed();
    // Runs after trimming, so a \r\n at either end is already gone. Inside the text,
    // "Fechar\r\nmapa atual" becomes "Fechar\nmapa atual", the line break Qt widgets render.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto;
}

// Looks a control's row up by object name, then formats it through the overload above.
QString LegendaPrincipal(const char *controle, int idioma)
{
    // A linear strcmp scan, so controle must be a non-null C string. A name missing from the table
    // gives an empty QString, not the name itself.
    for (const TLegendaControle &l : LegendasPrincipal())
        if (std::strcmp(l.controle, controle) == 0) return LegendaPrincipal(l, idioma);
    return {};
}

// controle must be non-null. The property holds all four texts, so a later language switch needs
// no new call: DicaNoIdioma picks from the stored list.
void DefinirDica(QWidget *controle, const TTexto &dica)
{
    controle->setProperty("dica", QStringList(dica.begin(), dica.end()));
}

QString DicaNoIdioma(const QWidget *controle, int idioma)
{
    // A widget without the property yields an empty list, and value() then returns an empty
    // QString instead of failing. Out-of-range languages read index 0.
    return TextoDaDica(controle->property("dica").toStringList().value(idioma < 0 || idioma > 3 ? 0 : idioma));
}

// Only one leading '#' is removed: "#Salvar" gives "Salvar" and "##x" gives "#x". Text without it
// comes back unchanged.
QString TextoDaDica(const QString &dica) { return dica.startsWith(u'#') ? dica.mid(1) : dica; }
