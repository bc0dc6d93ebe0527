#pragma once
// Texts shared by many modules: display formats and titles of the datalogger
// channels, file and folder names, filters and messages. Folders are kept as the
// program always wrote them ("C:\Zembrax\logs"); code that uses one as a path maps
// it with MapearPastaWindows or ArquivoDoPrograma first. "\r" is a line break of
// the message boxes.

#include "uTabelaTextos.h"

#include <QString>

// ---- display formats of the datalogger channels (one constant per channel group) ----
// Whole numbers without grouping: the program writes "." as its thousands separator,
// so "8.000" or "0.200" would read as a fraction of an rpm in most languages.
inline constexpr char sFormatoRotacao[] = "0";
inline const QString FormatoRotacao = QString::fromLatin1(sFormatoRotacao); // Rotação
// Seconds of a chart's time axis: no decimals a whole second does not need.
inline const QString FormatoTempoGrafico = QStringLiteral("0.###");
inline const QString FormatoTempoInjecao = QStringLiteral("#0.000"); // TI(A), TI(B)
inline const QString FormatoPressao = QStringLiteral("#0.00");       // MAP, Pressão Óleo, Pressão Combustível
inline const QString FormatoSondaLambda = QStringLiteral("0.00");    // Sonda lambda λ
inline const QString FormatoSondaNarrow = QStringLiteral("#0.000");  // Sonda Narrow band
inline const QString FormatoTPS = QStringLiteral("##0.00");          // TPS
inline const QString FormatoPonto = QStringLiteral("#0.00");         // Ponto
inline const QString FormatoDuty = QStringLiteral("##0.00");         // Duty(A), Duty(B)
inline const QString FormatoDwell = QStringLiteral("0.00");          // Dwell
inline const QString FormatoTemperatura = QStringLiteral("##0.00");  // Temp. Motor, Temp. Ar
inline const QString FormatoBateria = QStringLiteral("#0.00");       // Bateria

// ---- files, folders, settings sections ----
// Appended to AppPath to name the settings file.
inline const QString sArquivoConfig = QStringLiteral("\\Config.ini");
// Extension of the first-generation map file.
inline const QString sExtensaoMapaAntigo = QStringLiteral(".zmbx");
inline const QString sPastaMapas = QStringLiteral("C:\\Zembrax\\Mapas\\");
inline const QString sPastaLogs = QStringLiteral("C:\\Zembrax\\logs");
inline const QString sPastaControle = QStringLiteral("C:\\Zembrax\\Controle");
// Prefix of the channel-colour sections of the settings file.
inline const QString sSecaoCoresLogger = QStringLiteral("Zembrax-log-");
inline const QString sSecaoEmail = QStringLiteral("Email");
// Manuals, under the program folder.
inline const QString sManualJ9 = QStringLiteral("manuais\\J9.pdf");
inline const QString sManualX9 = QStringLiteral("manuais\\X9.pdf");
inline const QString sManualWB = QStringLiteral("atualizacao\\WB.pdf");
inline const QString sManualNB = QStringLiteral("atualizacao\\NB.pdf");
// Field-name prefixes and unit suffix of the editor grids.
inline const QString sPrefixoPercentual = QStringLiteral("perc_");
inline const QString sPrefixoMilissegundos = QStringLiteral("ms_");
inline const QString sPrefixoTPS = QStringLiteral("tps_");
inline const QString sSufixoPercentual = QStringLiteral(" % ");

// ---- file filters ----
inline const QString sFiltroLogger = QStringLiteral("Zembrax logger |*.zmbx");
inline const QString sFiltroLargada = QStringLiteral("Zembrax largada |*.zmbl");

// ---- messages ----
// A message in the four languages; the "s" name beside it is its Portuguese.
inline const TTexto txtCarregarMapa = {"Favor carregar ou criar um novo \"MAPA\"!", "Please load or create a new map!",
                                       "Veuillez charger ou créer une nouvelle \"CARTOGRAPHIE\"\u00A0!",
                                       "¡Por favor cargue o cree un nuevo mapa!"};
inline const QString sCarregarMapa = txtCarregarMapa[idPortugues];
inline const TTexto txtVersaoArquivoDesatualizada = {
    "Versão do arquivo desatualizada!\rFavor baixar novamente!", "Outdated file version!\rPlease download it again!",
    "Version du fichier obsolète\u00A0!\rVeuillez le télécharger à nouveau\u00A0!",
    "¡Versión del archivo desactualizada!\r¡Por favor descárguelo de nuevo!"};
inline const QString sVersaoArquivoDesatualizada = txtVersaoArquivoDesatualizada[idPortugues];
inline const QString sErroAbrirLoggerECU = QStringLiteral("Não foi possível abrir o logger da ECU!\rTente novamente...");
inline const QString sSobreporLogger =
    QStringLiteral("ATENÇÃO !!!\rJá existe um logger salvo com este nome.\rDeseja sobrepor?");
inline const TTexto txtSobreporMapa = {
    "ATENÇÃO !!!\rJá existe um mapa salvo com este nome.\rDeseja sobrepor?",
    "WARNING !!!\rA map is already saved under this name.\rDo you want to overwrite it?",
    "ATTENTION\u00A0!!!\rUne cartographie est déjà enregistrée sous ce nom.\rVoulez-vous l'écraser\u00A0?",
    "¡¡¡ATENCIÓN!!!\rYa existe un mapa guardado con este nombre.\r¿Desea sobrescribirlo?"};
inline const QString sSobreporMapa = txtSobreporMapa[idPortugues];
inline const TTexto txtLimiteGraficos = {"Impossível abrir mais de 15 gráficos ao mesmo tempo.",
                                         "Cannot open more than 15 charts at the same time.",
                                         "Impossible d'ouvrir plus de 15 graphiques en même temps.",
                                         "No es posible abrir más de 15 gráficos al mismo tiempo."};
inline const QString sLimiteGraficos = txtLimiteGraficos[idPortugues];
// Two "%s": the point, then the point it may not be below.
inline const QString sPontoMenorQue = QStringLiteral("O ponto %s não pode ser menor que o ponto %s!");

// ---- datalogger channel titles and unit suffixes ----
inline const QString sCanalTwoStep = QStringLiteral("Two Step");
inline const QString sCanalTracao = QStringLiteral("Tração");
inline const QString sCanalNitro = QStringLiteral("Nitro");
inline const QString sCanalBotaoBurnout = QStringLiteral("Botão burnout");
inline const QString sCanalModoBurnout = QStringLiteral("Modo burnout");
inline const QString sCanalPressaoOleo = QStringLiteral("Pressão óleo");
inline const QString sCanalPressaoCombustivel = QStringLiteral("Pressão combustível");
// Display format of a flag channel (shown as ON / OFF).
inline const QString sFormatoFlag = QStringLiteral("*B");
inline const QString sCanalBateria = QStringLiteral("Bateria");
inline const QString sCanalBooster = QStringLiteral("Booster");
inline const QString sUnidadeBateria = QStringLiteral(" V");
inline const QString sCanalTempAr = QStringLiteral("Temp. Ar");
inline const QString sCanalTempMotor = QStringLiteral("Temp. Motor");
inline const QString sCanalShiftLight = QStringLiteral("Shift light");
inline const QString sCanalShiftLightAcionado = QStringLiteral("Shift light acionado");
inline const QString sCanalVentoinha = QStringLiteral("Ventoinha");
inline const QString sUnidadeTemperatura = QStringLiteral(" °C");
inline const QString sCanalDwell = QStringLiteral("Dwell");
inline const QString sUnidadeDwell = QStringLiteral(" ms");
inline const QString sCanalDutyA = QStringLiteral("Duty(A)");
inline const QString sCanalDutyB = QStringLiteral("Duty(B)");
inline const QString sUnidadeDuty = QStringLiteral(" % ");
inline const QString sCanalPonto = QStringLiteral("Ponto");
inline const QString sUnidadePonto = QStringLiteral(" °");
inline const QString sCanalTPS = QStringLiteral("TPS");
inline const QString sUnidadeTPS = QStringLiteral(" %");
inline const QString sUnidadeSondaNarrow = QStringLiteral(" V");
inline const QString sCanalSondaNarrow = QStringLiteral("Sonda Narrow band");
inline const QString sCanalSondaLambda = QStringLiteral("Sonda lambda λ");
inline const QString sCanalTempoInjecaoA = QStringLiteral("TI(A)");
inline const QString sCanalTempoInjecaoB = QStringLiteral("TI(B)");
inline const QString sUnidadeTempoInjecao = QStringLiteral(" ms");
inline const QString sCanalRotacao = QStringLiteral("Rotação");
inline const QString sUnidadeRotacao = QStringLiteral(" RPM");
inline const QString sCanalMAP = QStringLiteral("MAP");
inline const QString sUnidadePressao = QStringLiteral(" bar");
inline const QString sUnidadeLambda = QStringLiteral(" λ");
inline const QString sCanalSincronismo = QStringLiteral("Sincronismo");
inline const QString sCanalPercaSincronismo = QStringLiteral("Informação de perda de sincronismo");
inline const QString sCanalPowerShift = QStringLiteral("Power shift");
inline const QString sPowerShiftON = QStringLiteral("ON");
inline const QString sPowerShiftOFF = QStringLiteral("OFF");
