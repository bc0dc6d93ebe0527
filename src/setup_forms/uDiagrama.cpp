#include "uDiagrama.h"

#include "SysUtils.h"
#include "uLanguage.h"
#include "uZembrax.h"

namespace {

// Tenths of a bar as the report prints a pressure: with its decimal.
QString Pressao(int decimos) { return FormatCurr(QStringLiteral("0.0"), Currency::fromRaw(int64_t(decimos) * 1000)); }

QString SensorPressao(const QString &prefixo, int tipo, const QString &vdo, const TSensorPressao &personalizado)
{
    switch (tipo) {
    case spDesligado: return prefixo + QStringLiteral("Desligado");
    case spVDO: return prefixo + vdo;
    default:
        return prefixo + QStringLiteral("Personalizado / Pressão: ") + Pressao(personalizado.PressaoMaxima) +
               QStringLiteral(" bar");
    }
}

const char *const Rodas[] = {"60-2", "48-2", "36-2", "36-1", "30-2", "30-1", "24-2",
                             "24-1", "16-3", "15-2", "12-2", "12-1", "36-2-2-2"};

QStringList Ignicoes(const TConfiguracoes &c)
{
    const QString semUso = QStringLiteral("Sem uso");
    if (c.LeituraRotacao == tpDistribuidor)
        return {QStringLiteral("Ignição A (Bobina/Distribuidor)"), semUso, semUso, semUso};
    if (c.NumeroCilindro == 4 && c.TipoDeBobina == tpIndividual)
        return {QStringLiteral("Ignição A ( 1 cil. )"), QStringLiteral("Ignição B ( 2 cil. )"),
                QStringLiteral("Ignição C ( 4 cil. )"), QStringLiteral("Ignição D ( 3 cil. )")};
    if (c.NumeroCilindro == 4)
        return {QStringLiteral("Ignição A ( 1/4 cil. )"), QStringLiteral("Ignição B ( 2/3 cil. )"), semUso, semUso};
    // Six cylinders use three outputs: the fourth drives nothing.
    if (c.NumeroCilindro == 6)
        return {QStringLiteral("Ignição A ( 1/6 cil. )"), QStringLiteral("Ignição B ( 2/5 cil. )"),
                QStringLiteral("Ignição C ( 3/4 cil. )"), semUso};
    return {QStringLiteral("Ignição A ( 1/8 cil. )"), QStringLiteral("Ignição B ( 2/7 cil. )"),
            QStringLiteral("Ignição C ( 3/6 cil. )"), QStringLiteral("Ignição D ( 4/5 cil. )")};
}

} // namespace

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

const QStringList &LinhasConfiguracaoDiagrama()
{
    static const QStringList linhas = {"Mapa",          "MapaPrincipal",    "LentaPor",        "InjecaoRapidaPor",
                                       "TipoDeInjecao", "BancadaDeInjetores", "Mapa3D",        "LeituraDeRotacao",
                                       "SensorDeRotacao", "Borda",          "RodaFonica",      "DenteSincronismo",
                                       "TipoIgnicao",   "SPressaoOleo",     "SPressaoComb",    "STipoSinda"};
    return linhas;
}

QString NomeFuncaoSaidaDiagrama(int codigo)
{
    switch (codigo) {
    case 8: return QStringLiteral("Sem uso");
    case 11: return QStringLiteral("Nitro progressivo");
    default: return NomeFuncaoSaida(codigo);
    }
}

QString NomeFuncaoEntrada(int codigo)
{
    static const char *const nomes[] = {"Desligado",        "Temp. Ar",    "Botão Two step", "Pressão de óleo",
                                        "Pressão de comb.", "Shift gear",  "Botão burnout",  "Botão datalogger"};
    return codigo >= 0 && codigo < int(std::size(nomes)) ? QString::fromUtf8(nomes[codigo]) : QString();
}

QString MensagemSemMapa(int idioma)
{
    static const TTexto texto = {"Nenhum \"MAPA\" aberto para gerar um diagrama!",
                                 "No \"MAP\" open to generate a diagram!",
                                 "Aucun \"MAP\" ouvert pour générer un diagramme!",
                                 "Ningún \"MAPA\" abierto para generar un diagrama!"};
    return Traduzir(texto, idioma);
}

QString MensagemPdfGravado(int idioma, const QString &arquivo, bool aberto)
{
    static const TTexto gravado = {"Diagrama salvo em PDF:", "Diagram saved as PDF:", "Diagramme enregistré en PDF :",
                                   "Diagrama guardado en PDF:"};
    static const TTexto semPrograma = {"Nenhum programa para abrir o PDF foi encontrado.",
                                       "No program to open the PDF was found.",
                                       "Aucun programme pour ouvrir le PDF n'a été trouvé.",
                                       "No se encontró ningún programa para abrir el PDF."};
    QString texto = Traduzir(gravado, idioma) + QStringLiteral("\r\n") + arquivo;
    if (!aberto) texto += QStringLiteral("\r\n") + Traduzir(semPrograma, idioma);
    return texto;
}

TVariaveisDiagrama VariaveisDiagrama(const TZembrax &mapa)
{
    TVariaveisDiagrama v;
    for (const QString &nome : NomesVariaveisDiagrama()) v.insert(nome, QString());
    const TConfiguracoes &c = mapa.Configuracoes;
    const TEntradaSaidas &es = mapa.EntradaSaida;

    v[QStringLiteral("Mapa")] = mapa.ControleMapa.NomeMapaAtivo().trimmed();
    const int saidas[] = {es.Saida1, es.Saida2, es.Saida3, es.Saida4};
    const int entradas[] = {es.Entrada1, es.Entrada2, es.Entrada3, es.Entrada4};
    for (int i = 0; i < 4; ++i) {
        v[QStringLiteral("Saida%1").arg(i + 1)] = NomeFuncaoSaidaDiagrama(saidas[i]);
        v[QStringLiteral("Entrada%1").arg(i + 1)] = NomeFuncaoEntrada(entradas[i]);
    }
    v[QStringLiteral("Entrada5")] = QStringLiteral("Sonda lambda");

    v[QStringLiteral("MapaPrincipal")] = c.MapaPrincipal != tpMAP ? QStringLiteral("Mapa principal por: TPS")
                                                                  : QStringLiteral("Mapa principal por: MAP");
    v[QStringLiteral("LentaPor")] = c.LentaPor != tpMAP ? QStringLiteral("Lenta por: TPS") : QStringLiteral("Lenta por: MAP");
    switch (c.InjecaoRapidaPor) {
    case tpMAP: v[QStringLiteral("InjecaoRapidaPor")] = QStringLiteral("Injeção rápida por: MAP"); break;
    case tpTPS: v[QStringLiteral("InjecaoRapidaPor")] = QStringLiteral("Injeção rápida por: TPS"); break;
    case tpMAP_TPS: v[QStringLiteral("InjecaoRapidaPor")] = QStringLiteral("Injeção rápida por: TPS / MAP"); break;
    }

    const bool semisequencial4 = c.TipoInjecao == tpSemisequencial && c.NumeroCilindro == 4;
    v[QStringLiteral("TipoDeInjecao")] =
        semisequencial4 ? QStringLiteral("Injeção modo: Semissequencial") : QStringLiteral("Injeção modo: Multiponto");
    v[QStringLiteral("BancadaDeInjetores")] = !semisequencial4 && c.TipoBancada == tpAB_Independentes
                                                   ? QStringLiteral("Bancada de injetores: A / B Independentes")
                                                   : QStringLiteral("Bancada de injetores: A / B Simultâneas");

    v[QStringLiteral("Mapa3D")] = c.Utilizar3D == 0   ? QStringLiteral("Utiliza mapa 3D? NÃO")
                                  : c.Utilizar3D == 1 ? QStringLiteral("Utiliza mapa 3D? MAP")
                                                      : QStringLiteral("Utiliza mapa 3D? TPS");

    const bool distribuidor = c.LeituraRotacao == tpDistribuidor;
    v[QStringLiteral("LeituraDeRotacao")] = distribuidor ? QStringLiteral("Leitura de rotação: Distribuidor")
                                                         : QStringLiteral("Leitura de rotação: Roda fônica");
    v[QStringLiteral("SensorDeRotacao")] = c.SensorRotacao != tpHall ? QStringLiteral("Sensor de rotação: Indutivo")
                                                                     : QStringLiteral("Sensor de rotação: Hall");
    v[QStringLiteral("Borda")] = c.TipoBorda == tpDescida ? QStringLiteral("Borda: Descida") : QStringLiteral("Borda: Subida");
    v[QStringLiteral("TipoIgnicao")] =
        c.TipoIgnicao == tpMSD
            ? QStringLiteral("Tipo de ignição: MSD / Similares ( Modulo de faísca MSD 6AL DIS / ODG Thunder )")
            : QStringLiteral("Tipo de ignição: Indutiva ( Bobina com ignição interna ou spark )");
    if (!distribuidor) {
        const int roda = int(c.RodaFonica);
        if (roda >= 0 && roda < int(std::size(Rodas)))
            v[QStringLiteral("RodaFonica")] = QStringLiteral("Roda fônica: ") + QLatin1String(Rodas[roda]);
        v[QStringLiteral("DenteSincronismo")] = QStringLiteral("Dente sincronismo: ") + QString::number(c.DenteSincronismo);
    }
    const QStringList ignicoes = Ignicoes(c);
    for (int i = 0; i < 4; ++i) v[QStringLiteral("Ignicao%1").arg(i + 1)] = ignicoes[i];

    switch (mapa.AjustesAdicionais.ConfiguracaoSondaLambda.TipoDeSonda) {
    case tsDesligada: v[QStringLiteral("STipoSinda")] = QStringLiteral("Sonda: Desligada"); break;
    case tsPersonalizada: v[QStringLiteral("STipoSinda")] = QStringLiteral("Sonda: Personalizada"); break;
    case tsBandaEstreita: v[QStringLiteral("STipoSinda")] = QStringLiteral("Sonda: Narrow band"); break;
    case tsBandaLarga: v[QStringLiteral("STipoSinda")] = QStringLiteral("Sonda: Wide band K5"); break;
    }
    v[QStringLiteral("SPressaoOleo")] = SensorPressao(QStringLiteral("Sensor de pressão de óleo: "), c.SensorPressaoOleo,
                                                      QStringLiteral("VDO "), c.SensorPressaoOleoPersonalizado);
    v[QStringLiteral("SPressaoComb")] =
        SensorPressao(QStringLiteral("Sensor de pressão de comb.: "), c.SensorPressaoComb, QStringLiteral("VDO"),
                      c.SensorPressaoCombustivelPersonalizado);
    return v;
}
