// The channel table: positions, tags and the exact rules of the stored codes.

#include "AppEnv.h"
#include "IniFile.h"
#include "uCanaisDatalog.h"
#include "uConfigLogger.h"
#include "uTextosPreferencias.h"

#include <QDir>
#include <gtest/gtest.h>

// Walks every position of the channel table in order and checks four things for each: its 1-based
// position, its tag, that looking the tag up returns that very entry, and that the entry's scale
// turns one stored code into the expected value.
TEST(CanaisDatalog, PositionsTagsAndValuesOfTheStoredCodes)
{
    // One row of expectations per table position: index i belongs to the entry whose Posicao is i
    // + 1.
    struct Caso {
        int tag;
        int32_t codigo;
        double valor;
    };
    // Position by position: the tag and one code with its value.
    const Caso casos[QuantidadeCanaisDatalog] = {
        {12, 29, 0.29},  {16, -50, -5.0}, {1, 6250, 6250}, {2, 201, 100}, {4, 5, -0.95},  {3, 100, 10},
        {9, 255, 235},   {10, 20, 0},     {17, 2358, 2.49948}, {5, 50, 50}, {18, 65535, 69.4671}, {6, 80, 80},
        {7, 1, 1},       {8, 0, 0},       {11, 29, 2.9},   {13, 250, 10}, {14, 25, 1},    {15, 1, 1},
        {19, 1, 1},      {20, 0, 0},
    };
    for (int i = 0; i < QuantidadeCanaisDatalog; ++i) {
        // Labels any failure with the 1-based position, the same number Posicao holds.
        SCOPED_TRACE(i + 1);
        const TCanalDatalog &d = CanaisDatalog[i];
        EXPECT_EQ(d.Posicao, i + 1);
        EXPECT_EQ(d.Tag, casos[i].tag);
        // Comparing addresses, not contents, proves the lookup hands back the table's own entry,
        // so an earlier entry with the same tag would fail here.
        EXPECT_EQ(CanalDatalogPorTag(d.Tag), &d);
        // The injection times take the recording's scale (the table holds none): 106 here.
        TEscalaCanal e = d.Escala;
        // The scale is copied, so the table itself is left unchanged; only the two injection-time
        // tags get multiplier 106, and every other entry is checked with its stored scale as is.
        if (d.Tag == TagTIA || d.Tag == TagTIB) e.Multiplicador = 106;
        EXPECT_DOUBLE_EQ(e.Valor(casos[i].codigo), casos[i].valor);
    }
    // A tag outside the table yields null rather than some entry.
    EXPECT_EQ(CanalDatalogPorTag(30), nullptr);
}

// Each call rewrites the same channel's name, unit, format and range from the table entry, the
// language index, the probe flag and the recording's scale, so later expectations hold only for
// the last call's arguments.
TEST(CanaisDatalog, DescriptionFollowsProbeScaleLanguageAndRangeSettings)
{
    TCorCanal cores;
    TCanalGravacao sonda;
    sonda.Tag = TagSonda;
    // After this call the logger's probe channel reads as disabled; the next call, with the flag
    // false, turns it back on as a side effect.
    DescreverCanalDatalog(sonda, *CanalDatalogPorTag(TagSonda), 1, true, 0, cores);
    EXPECT_EQ(sonda.Nome, QStringLiteral("Lambda probe ( Narrow )"));
    EXPECT_EQ(sonda.Unidade, QStringLiteral(" V"));
    EXPECT_EQ(sonda.Formato, QStringLiteral("#0.000"));
    EXPECT_EQ(sonda.Minimo, 0);
    EXPECT_EQ(sonda.Maximo, 2);
    EXPECT_FALSE(ConfigLogger().CanalSonda().Habilitado());
    DescreverCanalDatalog(sonda, *CanalDatalogPorTag(TagSonda), 0, false, 0, cores);
    EXPECT_EQ(sonda.Nome, QStringLiteral("Sonda lambda ( Wide )"));
    EXPECT_EQ(sonda.Unidade, QStringLiteral(" λ"));
    EXPECT_EQ(sonda.Minimo, 0.4);
    EXPECT_TRUE(ConfigLogger().CanalSonda().Habilitado());

    TCanalGravacao tia;
    tia.Tag = TagTIA;
    tia.Codigos = {2358};
    // The recording's scale of 106, passed here, gives the same 2.49948 that the table test gets
    // by forcing multiplier 106.
    DescreverCanalDatalog(tia, *CanalDatalogPorTag(TagTIA), 0, false, 106, cores);
    EXPECT_DOUBLE_EQ(tia.Valor(0), 2.49948);

    TCanalGravacao ponto;
    ponto.Tag = 3;
    ponto.Codigos = {100, 180}; // 10 and 30 degrees
    DescreverCanalDatalog(ponto, *CanalDatalogPorTag(3), 0, false, 0, cores);
    // Codes 100 and 180 read as 10 and 30 degrees, and the range comes out 5 to 35: five units of
    // margin on each side.
    EXPECT_EQ(ponto.Minimo, 5);
    EXPECT_EQ(ponto.Maximo, 35);
    EXPECT_EQ(ponto.Nome, QStringLiteral("Ponto de ignição"));

    // A range set by hand replaces the automatic one.
    TIniFile ini(QStringLiteral("Config.ini"));
    // With Automatico set to 0 for canal1 and the channels reloaded, the rpm channel takes its
    // hand-set maximum of 16000. Removing the file and reloading brings back the automatic 10000,
    // so this order of steps matters.
    ini.WriteInteger(QStringLiteral("canal1"), QStringLiteral("Automatico"), 0);
    ConfigLogger().CarregarCanais();
    TCanalGravacao rpm;
    rpm.Tag = TagRotacao;
    DescreverCanalDatalog(rpm, *CanalDatalogPorTag(TagRotacao), 0, false, 0, cores);
    EXPECT_EQ(rpm.Maximo, 16000);
    EXPECT_EQ(rpm.TituloEixo, rpm.Nome);
    QDir(AppPath()).remove(QStringLiteral("Config.ini"));
    ConfigLogger().CarregarCanais();
    DescreverCanalDatalog(rpm, *CanalDatalogPorTag(TagRotacao), 0, false, 0, cores);
    EXPECT_EQ(rpm.Maximo, 10000);
    // An engine past the automatic range widens it, so its line is not cut at the top;
    // one within it keeps it.
    rpm.Codigos = {800, 12600};
    // 12600 lies above the automatic 10000 and becomes the maximum, while 9600 lies within it and
    // keeps 10000. The minimum stays 0 in both cases.
    DescreverCanalDatalog(rpm, *CanalDatalogPorTag(TagRotacao), 0, false, 0, cores);
    EXPECT_EQ(rpm.Minimo, 0);
    EXPECT_EQ(rpm.Maximo, 12600);
    rpm.Codigos = {800, 9600};
    DescreverCanalDatalog(rpm, *CanalDatalogPorTag(TagRotacao), 0, false, 0, cores);
    EXPECT_EQ(rpm.Maximo, 10000);

    TCanalGravacao sinc;
    sinc.Tag = 19;
    // Language index 2 gives the French axis title and the "*B" format with a maximum of 10.
    DescreverCanalDatalog(sinc, *CanalDatalogPorTag(19), 2, false, 0, cores);
    EXPECT_EQ(sinc.TituloEixo, QStringLiteral("Perte de synchronisation"));
    EXPECT_EQ(sinc.Formato, QStringLiteral("*B"));
    EXPECT_EQ(sinc.Maximo, 10);
}

// The chart names its channels in the chosen language, as the preferences name the same
// channels: one table, no name left in another language.
TEST(CanaisDatalog, ChannelsAreNamedInTheChosenLanguageAsThePreferencesNameThem)
{
    const struct {
        int tag;
        int idioma;
        const char *nome;
        const TTexto &preferencias;
    } casos[] = {
        {TagTPS, idFrances, "TPS", txtPrefTPS},
        {TagTPS, idEspanhol, "TPS", txtPrefTPS},
        {TagMAP, idEspanhol, "MAP (Presión bar)", txtPrefMap},
        {3, idEspanhol, "Avance de encendido", txtPrefPonto},
        {10, idEspanhol, "Temperatura del aire", txtPrefTempAr},
        {11, idEspanhol, "Batería", txtPrefBateria},
        {8, idEspanhol, "Electroventilador", txtPrefVentoinha},
        {15, idEspanhol, "Botón Two-step", txtPrefTwoStep},
        {TagRotacao, idFrances, "Régime (RPM)", txtPrefRotacao},
        {5, idIngles, "Duty cycle A", txtPrefDutyA},
        {TagTIA, idIngles, "T.I A (Injection time)", txtPrefTIA},
        {14, idEspanhol, "Presión de aceite", txtPrefPressaoOleo},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " / " + std::to_string(c.idioma));
        QString nome, eixo;
        // An ASSERT here ends the whole test at the first name that is missing, skipping the
        // remaining cases.
        ASSERT_TRUE(NomeCanalDatalog(c.tag, false, false, c.idioma, nome, eixo));
        EXPECT_EQ(nome.toStdString(), c.nome);
        EXPECT_EQ(Traduzir(c.preferencias, c.idioma).trimmed().toStdString(), c.nome);
    }
}
