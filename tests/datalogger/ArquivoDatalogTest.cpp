// The datalog file: field bytes of every channel, round trips, the reading rules and
// refused files.

#include "ClientDataSet.h"
#include "GravacaoDeTeste.h"
#include "uArquivoDatalog.h"
#include "uCanaisDatalog.h"
#include "uComparacao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A recording of the 20 channels of the table, `n` samples every 50 ms, codes of
// each channel's whole range (edges included).
TGravacao gravacaoCompleta(int n = 6)
{
    // Header values that later tests check against: 106 as the injection scale, 50 ms as the
    // sample period and log number 3.
    TGravacao g;
    g.Base = TBaseTempo::PorMilissegundos(50);
    g.FrequenciaMs = 50;
    g.ValorInjecaoMS = 106;
    g.DataHora = QStringLiteral("05032024_140709");
    g.NumeroLog = 3;
    for (const TCanalDatalog &d : CanaisDatalog) {
        TCanalGravacao &c = g.AdicionarCanal(d.Tag);
        c.Escala = d.Escala;
        // The two injection-time channels get a multiplier equal to ValorInjecaoMS, so their scale
        // matches the header value written beside them.
        if (d.Tag == TagTIA || d.Tag == TagTIB) c.Escala.Multiplicador = 106;
        c.Codigos.resize(n);
        for (int i = 0; i < n; ++i) {
            // Word channels, signed bytes and unsigned bytes each cycle through six codes, with
            // sample i taking entry i % 6. With n = 6 each code appears once; with n = 12 each
            // appears twice. For example, sample 2 of a word channel is 6250.
            if (d.CampoHi)
                c.Codigos[i] = std::array<int32_t, 6>{0, 65535, 6250, 250, 2358, 5}[size_t(i % 6)];
            else if (d.ComSinal)
                c.Codigos[i] = std::array<int32_t, 6>{-128, 127, -50, 0, 1, -1}[size_t(i % 6)];
            else
                c.Codigos[i] = std::array<int32_t, 6>{0, 255, 29, 201, 1, 128}[size_t(i % 6)];
        }
    }
    return g;
}

// Raw bytes of one dataset field, found by name; the channel fields are compared as packed bytes.
QByteArray campo(const TClientDataSet &cds, const char *nome)
{
    return cds.FieldByName(QString::fromLatin1(nome))->AsBytes();
}

// The dataset is written to UTF-8 XML and loaded into a fresh one, so reading starts from the text
// form. First() puts the single record under the cursor before LerDataSetDatalog reads its fields.
TArquivoDatalog lerPeloXml(TClientDataSet &cds)
{
    TClientDataSet lido;
    lido.LoadFromBytes(cds.SaveToBytes(dfXMLUTF8));
    lido.First();
    return LerDataSetDatalog(lido);
}

// Writes a file into a dataset and reads it back through XML, so anything the writer drops or the
// reader rebuilds differently shows up as a mismatch.
TArquivoDatalog ida_e_volta(const TArquivoDatalog &a)
{
    TClientDataSet cds;
    MontarDataSetDatalog(cds, a);
    return lerPeloXml(cds);
}

} // namespace

TEST(ArquivoDatalog, EveryChannelKeepsItsByteOrWord)
{
    TArquivoDatalog a;
    a.Gravacao = gravacaoCompleta();
    TClientDataSet cds;
    MontarDataSetDatalog(cds, a);
    // Version 71 is what the writer stamps. A file marked 70 reads the lambda correction without
    // dividing it (see ReadingRules).
    EXPECT_EQ(cds.FieldByName("Versao")->AsInteger(), 71);
    EXPECT_EQ(cds.FieldByName("Amostras")->AsInteger(), 6);
    EXPECT_EQ(cds.FieldByName("ValorInjecaoMS")->AsInteger(), 106);
    EXPECT_TRUE(cds.FieldByName("DeviceName")->IsNull());
    // rpm 6250: low 106, high 24; MAP word 250; injection 2358: low 54, high 9.
    EXPECT_EQ(campo(cds, "cnhRPMLO"), QByteArray::fromHex("00ff6afa3605"));
    EXPECT_EQ(campo(cds, "cnhRPMHI"), QByteArray::fromHex("00ff18000900"));
    // The injection channel is given the same word codes as rpm, and its multiplier does not
    // change the stored codes, so its low bytes match.
    EXPECT_EQ(campo(cds, "cnhTIALO"), campo(cds, "cnhRPMLO"));
    EXPECT_EQ(campo(cds, "cnhMAPHI"), campo(cds, "cnhRPMHI"));
    // A lambda byte of 29 stays 29; the TPS byte 201 (read as 100 %) stays 201.
    EXPECT_EQ(campo(cds, "cnhLambda"), QByteArray::fromHex("00ff1dc90180"));
    EXPECT_EQ(campo(cds, "cnhTPS"), campo(cds, "cnhLambda"));
    // The correction's two's complement.
    EXPECT_EQ(campo(cds, "cnhCorrLambda"), QByteArray::fromHex("807fce0001ff"));
    // A field with nothing to write, such as the unset launch-control name, is left null rather
    // than given empty bytes.
    EXPECT_TRUE(cds.FieldByName("cnhDWELLHI")->IsNull());
    EXPECT_TRUE(cds.FieldByName("CTNome")->IsNull());
}

TEST(ArquivoDatalog, RoundTripGivesTheSameCodesHeaderDetailsAndTimes)
{
    struct Caso {
        const char *nome;
        int64_t inicioUs;
    };
    // inicioUs is the recording's first time in microseconds. The start is passed negated, and
    // StartPoint comes back as its size in seconds: -2000000 gives 2, and 1050000 gives 1.05.
    const Caso casos[] = {{"from zero", 0}, {"after a start point", -2000000}, {"after a start cut", 1050000}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        TArquivoDatalog a;
        a.Gravacao = gravacaoCompleta(12);
        a.Gravacao.DefinirInicio(-k.inicioUs);
        a.Detalhes.DL_Visualizar = true;
        a.Detalhes.DL_Evento = QStringLiteral("Arrancada");
        a.Detalhes.DL_60pes = 1.234;
        a.Detalhes.DL_Data = EncodeDate(2024, 3, 5);
        a.Controle.CTNome = QStringLiteral("Largada");
        a.Controle.CTRPM = {4000, 4500, 5000, 5500, 6000, 6500, 7000, 7500};
        a.Controle.CTTemp = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
        a.TemZoom = true;
        a.ZoomXMin = 0.25;
        a.ZoomXMax = 0.5;
        // Codes, scales, times, header, details, launch control and zoom must all survive the
        // write and the XML reread.
        const TArquivoDatalog b = ida_e_volta(a);
        ASSERT_EQ(b.Gravacao.Canais.size(), a.Gravacao.Canais.size());
        for (size_t i = 0; i < a.Gravacao.Canais.size(); ++i) {
            const TCanalGravacao &x = a.Gravacao.Canais[i], &y = b.Gravacao.Canais[i];
            SCOPED_TRACE(x.Tag);
            EXPECT_EQ(y.Tag, x.Tag);
            // Two's complement and words come back as they went.
            QVector<int32_t> esperado = x.Codigos;
            EXPECT_EQ(y.Codigos, esperado);
            EXPECT_EQ(y.Escala, x.Escala);
            EXPECT_EQ(y.Tempo, x.Tempo);
        }
        EXPECT_EQ(b.Gravacao.DataHora, a.Gravacao.DataHora);
        EXPECT_EQ(b.Gravacao.NumeroLog, 3);
        EXPECT_EQ(b.Gravacao.FrequenciaMs, 50);
        EXPECT_EQ(b.StartPoint, std::abs(k.inicioUs) / 1e6);
        EXPECT_EQ(b.Detalhes, a.Detalhes);
        EXPECT_EQ(b.Controle, a.Controle);
        EXPECT_TRUE(b.TemZoom);
        EXPECT_EQ(b.ZoomXMax, 0.5);
    }
}

TEST(ArquivoDatalog, ChannelsAreWrittenByTagSoAMissingOneShiftsNothing)
{
    TArquivoDatalog a;
    a.Gravacao = gravacaoCompleta();
    // The first channel of the table is removed. Its field stays null, and the next channel's
    // bytes land in their own field, not shifted into the lambda field.
    a.Gravacao.Canais.erase(a.Gravacao.Canais.begin()); // no lambda
    TClientDataSet cds;
    MontarDataSetDatalog(cds, a);
    EXPECT_TRUE(cds.FieldByName("cnhLambda")->IsNull());
    EXPECT_EQ(campo(cds, "cnhCorrLambda"), QByteArray::fromHex("807fce0001ff"));
    const TArquivoDatalog b = ida_e_volta(a);
    // On reading, the correction becomes the first channel, and no lambda channel is invented.
    EXPECT_EQ(b.Gravacao.Canais.front().Tag, TagCorrecaoSonda);
    EXPECT_EQ(b.Gravacao.CanalPorTag(TagSonda), nullptr);
}

TEST(ArquivoDatalog, ComparisonLayoutKeepsItsSixChannels)
{
    TArquivoDatalog a;
    a.Comparador = true;
    a.Nome = QStringLiteral("Comp");
    a.Gravacao.Base = TBaseTempo::PorMilissegundos(20, -3000000);
    a.Gravacao.FrequenciaMs = 20;
    for (int tag : TagsComparacao) {
        TCanalGravacao &c = a.Gravacao.AdicionarCanal(tag);
        // Tags up to 1 take the rpm scale, tags 2 to 4 the TPS scale and the rest the MAP scale.
        // The raised CodigoMaximo lets each channel hold its own codes.
        c.Escala = CanalDatalogPorTag(tag <= 1 ? TagRotacao : tag <= 4 ? TagTPS : TagMAP)->Escala;
        c.Escala.CodigoMaximo = INT32_MAX;
        // Sample 0 holds the tag itself, so a channel read back into the wrong slot shows up. 6250
        // % 256 is 106.
        c.Codigos = {tag, 210, 6250 % 256, 7};
    }
    TClientDataSet cds;
    MontarDataSetDatalog(cds, a);
    EXPECT_TRUE(cds.FieldByName("LoggerComparador")->AsBoolean());
    EXPECT_EQ(cds.FieldByName("Nome")->AsString(), QStringLiteral("Comp"));
    EXPECT_TRUE(cds.FieldByName("cnhADV1")->IsNull());
    // The comparison layout writes no Versao field and leaves the normal channel fields null.
    EXPECT_EQ(cds.FindField("Versao"), nullptr);
    const TArquivoDatalog b = ida_e_volta(a);
    ASSERT_TRUE(b.Comparador);
    ASSERT_EQ(b.Gravacao.Canais.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(b.Gravacao.Canais[i].Tag, a.Gravacao.Canais[i].Tag);
        EXPECT_EQ(b.Gravacao.Canais[i].Codigos, a.Gravacao.Canais[i].Codigos);
    }
    // A TPS byte of 210 reads 100 from a comparison file as from any other.
    EXPECT_EQ(b.Gravacao.CanalPorTag(3)->Valor(1), 100);
    // The TPS scale halves its byte (199 reads 99.5 below), so 210 would be 105 and is held at
    // 100.
    EXPECT_EQ(b.Gravacao.CanalPorTag(4)->Valor(1), 100);
    EXPECT_EQ(b.Gravacao.Base, a.Gravacao.Base);
}

namespace {

// A dataset of the normal layout as an older writer left it: no TempoInicial, the
// fields given, the rest as written by ours.
struct Antigo {
    TClientDataSet cds;
    // A file written by the current writer, with TempoInicial cleared so the reader must fall back
    // on StartPoint for the start time.
    explicit Antigo(int n = 4)
    {
        TArquivoDatalog a;
        a.Gravacao = gravacaoCompleta(n);
        MontarDataSetDatalog(cds, a);
        cds.Edit();
        cds.FieldByName("TempoInicial")->Clear();
        cds.Post();
    }
    // Changes one field in its own Edit/Post pair. A null QVariant clears the field instead of
    // storing a value.
    void set(const char *nome, const QVariant &v)
    {
        cds.Edit();
        if (v.isNull())
            cds.FieldByName(QString::fromLatin1(nome))->Clear();
        else
            cds.FieldByName(QString::fromLatin1(nome))->SetValue(v);
        cds.Post();
    }
};

} // namespace

TEST(ArquivoDatalog, StartPointOfOlderFiles)
{
    struct Caso {
        double startPoint;
        int64_t x0Us;
    };
    // 2.5 s and 2500 both give a start of -2.5 s, while 1000 is taken as 1000 s. 3.1416 keeps its
    // milliseconds (-3142000), the sign of -1.25 is dropped, and 0 stays 0. StartPoint itself is
    // kept as written.
    const Caso casos[] = {{2.5, -2500000}, {2500, -2500000}, {1000, -1000000000},
                          {3.1416, -3142000}, {-1.25, -1250000}, {0, 0}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.startPoint);
        Antigo f;
        f.set("StartPoint", k.startPoint);
        const TArquivoDatalog a = LerDataSetDatalog(f.cds);
        EXPECT_EQ(a.Gravacao.Base.InicioUs, k.x0Us);
        EXPECT_EQ(a.StartPoint, k.startPoint);
    }
}

TEST(ArquivoDatalog, ReadingRules)
{
    {
        SCOPED_TRACE("correction without Versao 71 is not divided");
        Antigo f;
        f.set("Versao", 70);
        const TArquivoDatalog a = LerDataSetDatalog(f.cds);
        EXPECT_EQ(a.Gravacao.CanalPorTag(TagCorrecaoSonda)->Valor(2), -50);
    }
    {
        SCOPED_TRACE("TPS above 100 reads 100; 199 reads 99.5");
        Antigo f;
        const TArquivoDatalog a = LerDataSetDatalog(f.cds);
        EXPECT_EQ(a.Gravacao.CanalPorTag(TagTPS)->Valor(3), 100);
        // Byte 201 is above 200, so it reads 100. Byte 199 reads 199 / 2.
        EXPECT_EQ(a.Gravacao.CanalPorTag(TagTPS)->Escala.Valor(199), 99.5);
        EXPECT_EQ(a.Gravacao.CanalPorTag(TagCorrecaoSonda)->Valor(2), -5);
    }
    {
        SCOPED_TRACE("samples: no more than the shortest channel field");
        Antigo f(6);
        // The header claims a million samples, but the fields hold six bytes each, so six is the
        // count and every channel is cut to it.
        f.set("Amostras", 1000000);
        const TArquivoDatalog a = LerDataSetDatalog(f.cds);
        EXPECT_EQ(a.Gravacao.Amostras(), 6);
        for (const TCanalGravacao &c : a.Gravacao.Canais) EXPECT_EQ(c.Count(), 6);
    }
    {
        SCOPED_TRACE("an empty or absent channel field is skipped; eSondaNarrow absent is wide band");
        Antigo f;
        // Clearing the lambda field drops that channel only. Clearing eSondaNarrow gives the
        // wide-band default.
        f.set("cnhLambda", QVariant());
        f.set("eSondaNarrow", QVariant());
        const TArquivoDatalog a = LerDataSetDatalog(f.cds);
        EXPECT_EQ(a.Gravacao.Canais.front().Tag, TagCorrecaoSonda);
        EXPECT_FALSE(a.Gravacao.SondaNarrow);
    }
    {
        SCOPED_TRACE("no samples: channels without samples");
        Antigo f;
        // A count of zero still builds all 20 channels, each with no samples.
        f.set("Amostras", 0);
        const TArquivoDatalog a = LerDataSetDatalog(f.cds);
        EXPECT_EQ(a.Gravacao.Canais.size(), 20u);
        EXPECT_EQ(a.Gravacao.Amostras(), 0);
    }
}

TEST(ArquivoDatalog, RefusedDatasets)
{
    struct Caso {
        const char *nome;
        const char *campo;
        QVariant valor;
    };
    const Caso casos[] = {
        {"negative count", "Amostras", -1},
        {"sample period of 0", "Frequencia", 0},
        {"no Serial", "Serial", QVariant()},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        Antigo f;
        // A null value in the table means the field is left out entirely. The dataset is rebuilt
        // with every other field's definition and value copied by name.
        if (k.valor.isNull()) {
            // A field read by name that the file lacks.
            TClientDataSet sem;
            TFieldDefs &d = sem.FieldDefs();
            for (int i = 0; i < f.cds.FieldCount(); ++i)
                if (f.cds.Fields(i)->FieldName() != QLatin1String(k.campo))
                    d.Add(f.cds.Fields(i)->FieldName(), f.cds.Fields(i)->DataType(), f.cds.Fields(i)->Size());
            sem.CreateDataSet();
            sem.Append();
            for (int i = 0; i < sem.FieldCount(); ++i)
                sem.Fields(i)->SetValue(f.cds.FieldByName(sem.Fields(i)->FieldName())->Value());
            sem.Post();
            // Reading a field the file lacks, by name, must end in an Exception, not in defaults.
            EXPECT_THROW(LerDataSetDatalog(sem), Exception);
        } else {
            f.set(k.campo, k.valor);
            EXPECT_THROW(LerDataSetDatalog(f.cds), Exception);
        }
    }
}

// A field named LoggerComparador in other letter case makes no comparison: a whole
// normal-layout file with such a field reads as one (read as a comparison it would
// fail, its channel fields being those of the normal layout).
TEST(ArquivoDatalog, LoggerComparadorInOtherLetterCaseIsANormalFile)
{
    Antigo f;
    TClientDataSet cds;
    TFieldDefs &d = cds.FieldDefs();
    // The lower-case field is defined first, so the value copy below starts at index 1.
    d.Add(QStringLiteral("loggercomparador"), ftBoolean);
    for (int i = 0; i < f.cds.FieldCount(); ++i)
        d.Add(f.cds.Fields(i)->FieldName(), f.cds.Fields(i)->DataType(), f.cds.Fields(i)->Size());
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName(QStringLiteral("loggercomparador"))->SetAsBoolean(true);
    for (int i = 1; i < cds.FieldCount(); ++i)
        cds.Fields(i)->SetValue(f.cds.FieldByName(cds.Fields(i)->FieldName())->Value());
    cds.Post();
    // EuExisteCampo compares names with their letter case, so the file has no LoggerComparador in
    // its sense.
    EXPECT_FALSE(EuExisteCampo(cds, QStringLiteral("LoggerComparador")));
    const TArquivoDatalog a = LerDataSetDatalog(cds);
    EXPECT_FALSE(a.Comparador);
    EXPECT_EQ(a.Gravacao.Canais.size(), 20u);
    // Four samples, as Antigo writes by default.
    EXPECT_EQ(a.Gravacao.Amostras(), 4);
}

namespace {

// The file of a complete recording of n samples, through its XML text, with one
// channel field given other bytes (the packet keeps their length).
TArquivoDatalog comCampo(int n, const char *nome, const QByteArray &bytes)
{
    // The length of the new bytes may differ from the other fields. Reading goes through the XML
    // text, as a saved file would.
    TArquivoDatalog a;
    a.Gravacao = gravacaoCompleta(n);
    TClientDataSet cds;
    MontarDataSetDatalog(cds, a);
    cds.Edit();
    cds.FieldByName(QString::fromLatin1(nome))->SetAsBytes(bytes);
    cds.Post();
    return lerPeloXml(cds);
}

} // namespace

TEST(ArquivoDatalog, AnEmptyChannelFieldIsSkippedAndSavesBackEmpty)
{
    const TArquivoDatalog a = comCampo(12, "cnhADV", QByteArray());
    EXPECT_EQ(a.Gravacao.CanalPorTag(3), nullptr); // not a channel of -15 degrees
    // One channel of 20 is gone, but the other fields still give 12 samples.
    EXPECT_EQ(a.Gravacao.Canais.size(), 19u);
    EXPECT_EQ(a.Gravacao.Amostras(), 12);
    TClientDataSet de_novo;
    MontarDataSetDatalog(de_novo, a);
    // Saved again, the missing channel writes a null field, and the count stays that of the
    // channels kept.
    EXPECT_TRUE(de_novo.FieldByName("cnhADV")->IsNull());
    EXPECT_EQ(de_novo.FieldByName("Amostras")->AsInteger(), 12);
    // Empty high bytes leave a two-byte channel nothing to read either.
    const TArquivoDatalog b = comCampo(12, "cnhMAPHI", QByteArray());
    EXPECT_EQ(b.Gravacao.CanalPorTag(TagMAP), nullptr);
    EXPECT_EQ(b.Gravacao.Amostras(), 12);
}

TEST(ArquivoDatalog, AShortChannelFieldShortensTheRecording)
{
    struct Caso {
        const char *campo;
        int bytes;
    };
    // The high byte of rpm, a one-byte channel, the low byte of an injection time.
    const Caso casos[] = {{"cnhRPMHI", 40}, {"cnhTPS", 41}, {"cnhTIALO", 1}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.campo);
        TClientDataSet cheio;
        TArquivoDatalog completo;
        // With 95 samples, every cut below is shorter than the recording.
        completo.Gravacao = gravacaoCompleta(95);
        MontarDataSetDatalog(cheio, completo);
        // Keeps only the first k.bytes bytes of the chosen field, so that field is the shortest.
        const QByteArray curto = cheio.FieldByName(QString::fromLatin1(k.campo))->AsBytes().left(k.bytes);
        const TArquivoDatalog a = comCampo(95, k.campo, curto);
        ASSERT_EQ(a.Gravacao.Canais.size(), 20u);
        for (const TCanalGravacao &c : a.Gravacao.Canais) {
            // The shortest field sets the count for every channel. A 1-byte TIALO leaves each
            // channel with one sample.
            ASSERT_EQ(c.Count(), k.bytes) << c.Tag;
            // Every sample kept is the one written, both bytes of two-byte channels included.
            const TCanalGravacao *o = completo.Gravacao.CanalPorTag(c.Tag);
            EXPECT_EQ(c.Codigos, o->Codigos.mid(0, k.bytes)) << c.Tag;
        }
        TClientDataSet de_novo;
        MontarDataSetDatalog(de_novo, a);
        // Written back, the shortened recording's count and field lengths both equal the cut.
        EXPECT_EQ(de_novo.FieldByName("Amostras")->AsInteger(), k.bytes);
        EXPECT_EQ(de_novo.FieldByName("cnhRPMLO")->AsBytes().size(), k.bytes);
    }
}

TEST(ArquivoDatalog, WithoutAnInjectionScaleTheInjectionTimesAreWrittenAsZero)
{
    TArquivoDatalog a;
    a.Gravacao = gravacaoCompleta(6);
    a.Gravacao.ValorInjecaoMS = 0;
    TClientDataSet cds;
    MontarDataSetDatalog(cds, a);
    // With a scale of 0, both bytes of both injection channels are written as six zero bytes.
    for (const char *n : {"cnhTIALO", "cnhTIAHI", "cnhTIBLO", "cnhTIBHI"})
        EXPECT_EQ(campo(cds, n), QByteArray(6, '\0')) << n;
    // Every other channel keeps its codes.
    EXPECT_EQ(campo(cds, "cnhRPMLO"), QByteArray::fromHex("00ff6afa3605"));
    EXPECT_EQ(cds.FieldByName("ValorInjecaoMS")->AsInteger(), 0);
}
