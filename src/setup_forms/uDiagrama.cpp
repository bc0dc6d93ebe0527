/*
 * Turns one map's settings into the named texts of the wiring-diagram report, each translated into
 * the language index it is given. VariaveisDiagrama is the entry point. It first creates every
 * name from NomesVariaveisDiagrama with an empty value, then fills the ones the map's settings
 * call for. For the ignition outputs and the pressure sensors it uses the anonymous-namespace
 * helpers, and for the auxiliary outputs and inputs the two public name lookups.
 * LinhasConfiguracaoDiagrama names the subset of those keys that form the settings block, and the
 * two message functions only translate and join fixed texts without reading any map.
 */
#include "uDiagrama.h"

#include "SysUtils.h"
#include "uCamposFormulario.h"
#include "uLanguage.h"
#include "uTextosComuns.h"
#include "uZembrax.h"
#include "uTextosAjustes.h"

namespace {

// Tenths of a bar as the report prints a pressure: with its decimal.
QString Pressao(int decimos) { return FormatCurr(QStringLiteral("0.0"), Currency::fromRaw(int64_t(decimos) * 1000)); }

// The "not used" text is shared by the unused ignition outputs and by every output code that
// NomeFuncaoSaidaDiagrama cannot name.
const TTexto txtSemUso = {"Sem uso", "Not used", "Non utilisé", "Sin uso"};

// Builds one pressure-sensor line from the translated prefix and one of three endings: the off
// text for spDesligado, the caller's VDO text for spVDO, or, for any other type code, the custom
// label followed by the custom sensor's maximum pressure and " bar".
QString SensorPressao(const TTexto &prefixo, int tipo, const QString &vdo, const TSensorPressao &personalizado,
                      int idioma)
{
    static const TTexto personalizadoPressao = {"Personalizado / Pressão: ", "Custom / Pressure: ",
                                                "Personnalisé / Pression\u00A0: ", "Personalizado / Presión: "};
    const QString inicio = Traduzir(prefixo, idioma);
    switch (tipo) {
    case spDesligado: return inicio + Traduzir(txtDesligado, idioma);
    case spVDO: return inicio + vdo;
    // Unknown type codes also land here and print the custom sensor's pressure.
    default:
        return inicio + Traduzir(personalizadoPressao, idioma) + Pressao(personalizado.PressaoMaxima) +
               QStringLiteral(" bar");
    }
}

// Trigger-wheel names, indexed by the map's RodaFonica code. VariaveisDiagrama checks the index
// against this array's size (13) and leaves the wheel line empty outside it.
const char *const Rodas[] = {"60-2", "48-2", "36-2", "36-1", "30-2", "30-1", "24-2",
                             "24-1", "16-3", "15-2", "12-2", "12-1", "36-2-2-2"};

// Always returns exactly four texts, one per ignition output A to D, because VariaveisDiagrama
// reads indexes 0 to 3 without a check. The tests run in order: distributor reading wins over any
// cylinder count, then four cylinders with individual coils, then four cylinders otherwise, then
// six. Every other count falls through to the eight-cylinder pairs.
QStringList Ignicoes(const TConfiguracoes &c, int idioma)
{
    static const TTexto distribuidor = {"Ignição A (Bobina/Distribuidor)", "Ignition A (Coil/Distributor)",
                                        "Allumage A (Bobine/Distributeur)", "Encendido A (Bobina/Distribuidor)"};
    // Output letter, then the cylinders it fires.
    static const TTexto saida = {"Ignição %1 ( %2 cil. )", "Ignition %1 ( cyl. %2 )", "Allumage %1 ( cyl. %2 )",
                                 "Encendido %1 ( cil. %2 )"};
    const QString semUso = Traduzir(txtSemUso, idioma);
    // Fills the letter and the cylinders into the translated pattern; for example, ign("B", "2/5")
    // gives "Ignition B ( cyl. 2/5 )" in English.
    const auto ign = [&](const char *letra, const char *cilindros) {
        return Traduzir(saida, idioma).arg(QLatin1String(letra), QLatin1String(cilindros));
    };
    // With a distributor only output A fires the coil, and the other three are marked not used.
    if (c.LeituraRotacao == tpDistribuidor) return {Traduzir(distribuidor, idioma), semUso, semUso, semUso};
    // Individual coils get one cylinder per output, with A to D firing cylinders 1, 2, 4 and 3.
    if (c.NumeroCilindro == 4 && c.TipoDeBobina == tpIndividual)
        return {ign("A", "1"), ign("B", "2"), ign("C", "4"), ign("D", "3")};
    // Otherwise four cylinders share two outputs as pairs, leaving C and D unused.
    if (c.NumeroCilindro == 4) return {ign("A", "1/4"), ign("B", "2/3"), semUso, semUso};
    // Six cylinders use three outputs: the fourth drives nothing.
    if (c.NumeroCilindro == 6) return {ign("A", "1/6"), ign("B", "2/5"), ign("C", "3/4"), semUso};
    // Eight cylinders, and any count not matched above, use four pairs.
    return {ign("A", "1/8"), ign("B", "2/7"), ign("C", "3/6"), ign("D", "4/5")};
}

} // namespace

// Built once and kept. VariaveisDiagrama inserts every one of these keys empty before filling, so
// each key is present in its result even when the map leaves it unset. Key spellings must match
// the fill code exactly, "STipoSinda" included.
const QStringList &NomesVariaveisDiagrama()
{
    static const QStringList nomes = {
        "Mapa",        "Saida1",       "Saida2",          "Saida3",          "Saida4",          "MapaPrincipal",
        "LentaPor",    "InjecaoRapidaPor", "TipoDeInjecao", "BancadaDeInjetores", "Mapa3D",      "LeituraDeRotacao",
        "SensorDeRotacao", "Borda",    "RodaFonica",      "DenteSincronismo", "TipoIgnicao",    "Ignicao1",
        "Ignicao2",    "Ignicao3",     "Ignicao4",        "Entrada1",        "Entrada2",        "Entrada3",
        "Entrada4",    "Entrada5",     "STipoSinda",      "SPressaoOleo",    "SPressaoComb",
    };
    return nomes;
}

// A subset of the variable keys, in a different order from NomesVariaveisDiagrama: here the probe
// line comes after the two pressure-sensor lines.
const QStringList &LinhasConfiguracaoDiagrama()
{
    static const QStringList linhas = {"Mapa",          "MapaPrincipal",    "LentaPor",        "InjecaoRapidaPor",
                                       "TipoDeInjecao", "BancadaDeInjetores", "Mapa3D",        "LeituraDeRotacao",
                                       "SensorDeRotacao", "Borda",          "RodaFonica",      "DenteSincronismo",
                                       "TipoIgnicao",   "SPressaoOleo",     "SPressaoComb",    "STipoSinda"};
    return linhas;
}

// The code indexes the table directly. Zero, negative codes and codes from 12 up print "Not used",
// and so does code 8, whose entry is the same text. Example: code 1 prints the fuel-pump name,
// while code 12 prints "Not used".
QString NomeFuncaoSaidaDiagrama(int codigo, int idioma)
{
    static const TTexto nomes[] = {
        txtSemUso,
        txtBombaDeCombustivel,
        Texto1(QStringLiteral("Shift light")),
        txtAtuadorDeMarchaLenta,
        txtEletroventilador,
        txtComandoVariavel,
        {"Tacômetro / conta-giros", "Tachometer / rev counter", "Compte-tours", "Tacómetro / cuentarrevoluciones"},
        txtInjetorDeGasolina,
        txtSemUso,
        {"Booster PWM / Nitro ", "Boost PWM / Nitrous ", "Boost PWM / Nitro ", "Boost PWM / Nitro "},
        {"Motor de partida ( X9 )", "Starter motor ( X9 )", "Démarreur ( X9 )", "Motor de arranque ( X9 )"},
        txtNitroProgressivo,
    };
    return Traduzir(codigo > 0 && codigo < int(std::size(nomes)) ? nomes[codigo] : txtSemUso, idioma);
}

// Unlike the output names, code 0 here has a text (the off text), and a code outside 0..7 yields
// an empty string rather than a fallback.
QString NomeFuncaoEntrada(int codigo, int idioma)
{
    static const TTexto nomes[] = {
        txtDesligado,
        {"Temp. Ar", "Air temp.", "Temp. air", "Temp. aire"},
        {"Botão Two-step", "Two-step button", "Bouton two-step", "Botón two-step"},
        txtPressaoDeOleo,
        {"Pressão de comb.", "Fuel pressure", "Pression carburant", "Presión de comb."},
        txtTrocaDeMarcha,
        txtBotaoBurnout,
        {"Botão datalogger", "Datalogger button", "Bouton datalogger", "Botón datalogger"},
    };
    return codigo >= 0 && codigo < int(std::size(nomes)) ? Traduzir(nomes[codigo], idioma) : QString();
}

QString MensagemSemMapa(int idioma)
{
    static const TTexto texto = {"Nenhum \"MAPA\" aberto para gerar um diagrama!",
                                 "No map open to generate a diagram!",
                                 "Aucune \"CARTOGRAPHIE\" ouverte pour générer un schéma\u00A0!",
                                 "¡Ningún mapa abierto para generar un diagrama!"};
    return Traduzir(texto, idioma);
}

// Joins its lines with CRLF: the saved-as line, then the file path, then, only when aberto is
// false, a third line saying no program opened the file.
QString MensagemPdfGravado(int idioma, const QString &arquivo, bool aberto)
{
    static const TTexto gravado = {"Diagrama salvo em PDF:", "Diagram saved as PDF:", "Schéma enregistré en PDF\u00A0:",
                                   "Diagrama guardado en PDF:"};
    static const TTexto semPrograma = {"Nenhum programa para abrir o PDF foi encontrado.",
                                       "No program to open the PDF was found.",
                                       "Aucun programme pour ouvrir le PDF n'a été trouvé.",
                                       "No se encontró ningún programa para abrir el PDF."};
    QString texto = Traduzir(gravado, idioma) + QStringLiteral("\r\n") + arquivo;
    if (!aberto) texto += QStringLiteral("\r\n") + Traduzir(semPrograma, idioma);
    return texto;
}

// Starts from an empty value for every key, then fills each line from the map's engine
// configuration, input and output functions and probe settings. A line whose setting matches no
// case keeps its empty value.
TVariaveisDiagrama VariaveisDiagrama(const TZembrax &mapa, int idioma)
{
    const auto t = [idioma](const TTexto &texto) { return Traduzir(texto, idioma); };
    // Indexed by Utilizar3D: 0 is "no", 1 is "MAP", and any other value is "TPS".
    static const TTexto sim3D[] = {txtNAO, Texto1(QStringLiteral("MAP")), Texto1(QStringLiteral("TPS"))};
    TVariaveisDiagrama v;
    for (const QString &nome : NomesVariaveisDiagrama()) v.insert(nome, QString());
    const TConfiguracoes &c = mapa.Configuracoes;
    const TEntradaSaidas &es = mapa.EntradaSaida;

    v[QStringLiteral("Mapa")] = mapa.ControleMapa.NomeMapaAtivo().trimmed();
    const int saidas[] = {es.Saida1, es.Saida2, es.Saida3, es.Saida4};
    const int entradas[] = {es.Entrada1, es.Entrada2, es.Entrada3, es.Entrada4};
    // Outputs and inputs 1 to 4 come from the map. Input 5 has no setting and always reads as the
    // lambda probe.
    for (int i = 0; i < 4; ++i) {
        v[QStringLiteral("Saida%1").arg(i + 1)] = NomeFuncaoSaidaDiagrama(saidas[i], idioma);
        v[QStringLiteral("Entrada%1").arg(i + 1)] = NomeFuncaoEntrada(entradas[i], idioma);
    }
    v[QStringLiteral("Entrada5")] = t({"Sonda lambda", "Lambda probe", "Sonde lambda", "Sonda lambda"});

    // The third entry is used only for acceleration enrichment. The main map and idle lines test
    // only for tpMAP, so any other value prints "TPS".
    const QString mapOuTps[] = {QStringLiteral("MAP"), QStringLiteral("TPS"), QStringLiteral("TPS / MAP")};
    v[QStringLiteral("MapaPrincipal")] =
        t({"Mapa principal por: ", "Main map by: ", "Cartographie principale par\u00A0: ", "Mapa principal según: "}) +
        mapOuTps[c.MapaPrincipal != tpMAP ? 1 : 0];
    v[QStringLiteral("LentaPor")] =
        t({"Lenta por: ", "Idle by: ", "Ralenti par\u00A0: ", "Ralentí por: "}) + mapOuTps[c.LentaPor != tpMAP ? 1 : 0];
    // A value other than these three leaves the line empty.
    if (c.InjecaoRapidaPor == tpMAP || c.InjecaoRapidaPor == tpTPS || c.InjecaoRapidaPor == tpMAP_TPS)
        v[QStringLiteral("InjecaoRapidaPor")] =
            t({"Injeção rápida por: ", "Accel. enrichment by: ", "Enrichissement à l'accélération par\u00A0: ", "Enriquecimiento de aceleración por: "}) +
            mapOuTps[c.InjecaoRapidaPor == tpMAP ? 0 : c.InjecaoRapidaPor == tpTPS ? 1 : 2];

    // Semisequential is reported only with four cylinders; any other count prints multipoint even
    // when the map asks for semisequential.
    const bool semisequencial4 = c.TipoInjecao == tpSemisequencial && c.NumeroCilindro == 4;
    v[QStringLiteral("TipoDeInjecao")] =
        t({"Modo de injeção: ", "Injection mode: ", "Mode d'injection\u00A0: ", "Modo de inyección: "}) +
        t(semisequencial4 ? txtInjecaoSemisequencial : txtMultiponto);
    // Banks print as independent only outside the four-cylinder semisequential case. For example,
    // six cylinders set to semisequential with independent banks print "Multipoint" and "A / B
    // independent".
    v[QStringLiteral("BancadaDeInjetores")] =
        t({"Bancada de injetores: ", "Injector banks: ", "Rampes d'injecteurs\u00A0: ", "Bancadas de inyectores: "}) +
        t(!semisequencial4 && c.TipoBancada == tpAB_Independentes
              ? TTexto{"A / B independentes", "A / B independent", "A / B indépendantes", "A / B independientes"}
              : TTexto{"A / B simultâneas", "A / B simultaneous", "A / B simultanées", "A / B simultáneas"});

    v[QStringLiteral("Mapa3D")] = t({"Utiliza mapa 3D? ", "Uses 3D map? ", "Utilise la cartographie 3D\u00A0? ", "¿Usa mapa 3D? "}) +
                                  t(sim3D[c.Utilizar3D == 0 ? 0 : c.Utilizar3D == 1 ? 1 : 2]);

    // A distributor also suppresses the trigger-wheel and sync-tooth lines below, which then stay
    // empty.
    const bool distribuidor = c.LeituraRotacao == tpDistribuidor;
    v[QStringLiteral("LeituraDeRotacao")] =
        t({"Leitura de rotação: ", "RPM reading: ", "Lecture du régime\u00A0: ", "Lectura de RPM: "}) +
        t(distribuidor ? txtDistribuidor
                       : txtRodaFonica);
    // Any sensor other than tpHall prints inductive. Likewise, any edge other than tpDescida
    // prints rising, and any ignition other than tpMSD prints inductive.
    v[QStringLiteral("SensorDeRotacao")] =
        t({"Sensor de rotação: ", "RPM sensor: ", "Capteur de régime\u00A0: ", "Sensor de RPM: "}) +
        t(c.SensorRotacao != tpHall ? txtIndutivo : Texto1(QStringLiteral("Hall")));
    v[QStringLiteral("Borda")] = t({"Borda: ", "Edge: ", "Front\u00A0: ", "Flanco: "}) +
                                 t(c.TipoBorda == tpDescida ? txtDescida
                                                            : txtSubida);
    v[QStringLiteral("TipoIgnicao")] =
        t({"Tipo de ignição: ", "Ignition type: ", "Type d'allumage\u00A0: ", "Tipo de encendido: "}) +
        t(c.TipoIgnicao == tpMSD
              ? TTexto{"MSD / Similares ( Módulo de faísca MSD 6AL DIS / ODG Thunder )",
                       "MSD / similar ( MSD 6AL DIS / ODG Thunder spark module )",
                       "MSD / similaires ( module d'étincelle MSD 6AL DIS / ODG Thunder )",
                       "MSD / similares ( módulo de chispa MSD 6AL DIS / ODG Thunder )"}
              : TTexto{"Indutiva ( Bobina com ignição interna ou spark )",
                       "Inductive ( coil with built-in igniter or spark module )",
                       "Inductif ( bobine à allumeur intégré ou module d'étincelle )",
                       "Inductivo ( bobina con encendido interno o módulo de chispa )"});
    if (!distribuidor) {
        const int roda = int(c.RodaFonica);
        // A wheel code outside Rodas leaves only the wheel line empty; the sync tooth is still
        // printed as its number.
        if (roda >= 0 && roda < int(std::size(Rodas)))
            v[QStringLiteral("RodaFonica")] =
                t({"Roda fônica: ", "Trigger wheel: ", "Roue phonique\u00A0: ", "Rueda fónica: "}) + QLatin1String(Rodas[roda]);
        v[QStringLiteral("DenteSincronismo")] =
            t({"Dente de sincronismo: ", "Sync tooth: ", "Dent de synchronisation\u00A0: ", "Diente de sincronismo: "}) +
            QString::number(c.DenteSincronismo);
    }
    // Ignicoes guarantees four entries, so the loop can index them without a check.
    const QStringList ignicoes = Ignicoes(c, idioma);
    for (int i = 0; i < 4; ++i) v[QStringLiteral("Ignicao%1").arg(i + 1)] = ignicoes[i];

    // Order matches the switch below: off, custom, narrow band, wide band.
    static const TTexto sondas[] = {
        {"Desligada", "Off", "Désactivée", "Apagada"},
        txtPersonalizada,
        txtNarrowBand,
        txtWideBandK5,
    };
    const TTexto txtSonda = {"Sonda: ", "Lambda probe: ", "Sonde\u00A0: ", "Sonda: "};
    // A probe type outside these four cases leaves the probe line empty.
    switch (mapa.AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda) {
    case tsDesligada: v[QStringLiteral("STipoSinda")] = t(txtSonda) + t(sondas[0]); break;
    case tsPersonalizada: v[QStringLiteral("STipoSinda")] = t(txtSonda) + t(sondas[1]); break;
    case tsBandaEstreita: v[QStringLiteral("STipoSinda")] = t(txtSonda) + t(sondas[2]); break;
    case tsBandaLarga: v[QStringLiteral("STipoSinda")] = t(txtSonda) + t(sondas[3]); break;
    }
    v[QStringLiteral("SPressaoOleo")] =
        SensorPressao({"Sensor de pressão de óleo: ", "Oil pressure sensor: ", "Capteur de pression d'huile\u00A0: ",
                       "Sensor de presión de aceite: "},
                      c.SensorPressaoOleo, QStringLiteral("VDO "), c.SensorPressaoOleoPersonalizado, idioma);
    v[QStringLiteral("SPressaoComb")] =
        SensorPressao({"Sensor de pressão de comb.: ", "Fuel pressure sensor: ", "Capteur de pression carburant\u00A0: ",
                       "Sensor de presión de comb.: "},
                      c.SensorPressaoComb, QStringLiteral("VDO"), c.SensorPressaoCombustivelPersonalizado, idioma);
    return v;
}
