/*
 * Writes and reads the datalog file, a data set of one record whose fields hold the header, each
 * channel's codes as byte fields (low and high bytes apart), the run details, the launch-control
 * curve and the zoom. There are two layouts: the normal one and the comparison one, and the reader
 * tells them apart by whether a LoggerComparador field exists. On the writer's path,
 * MontarDataSetDatalog lays out the fields sized to the sample count, appends the record and posts
 * it, and SalvarArquivoDatalog then saves it as UTF-8 XML. On the reader's path,
 * CarregarArquivoDados loads the file and LerDataSetDatalog checks the required fields, finds a
 * common sample count and rebuilds the TGravacao's time base and channels. comoArquivoDados turns
 * the data layer's errors into EArquivoDados.
 */
#include "uArquivoDatalog.h"

#include "DataPacketXml.h"
#include "FileStreamErrors.h"
#include "uCanaisDatalog.h"
#include "uErroArquivoDados.h"
#include "uLanguage.h"
#include "uTextosJanela.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

// Written into Versao of a normal file. On reading, the TagCorrecaoSonda channel keeps its table
// divisor only when Versao equals this exactly; any other file gets a divisor of 1.
constexpr int kVersao = 71;
// The signed time of the first sample, beside StartPoint (which keeps only its distance
// from zero), so a recording cut at its start reopens at the same times.
const QString kTempoInicial = QStringLiteral("TempoInicial");

// The normal layout's channel fields, each a bytes field with one byte per sample, laid out after
// eixoX.
const char *const kCamposNormais[] = {"cnhRPMHI",   "cnhRPMLO",      "cnhTPS",        "cnhADV",   "cnhMAPHI",
                                      "cnhMAPLO",   "cnhPercA",      "cnhPercB",      "cnhShift", "cnhVentoinha",
                                      "cnhTempM",   "cnhTempA",      "cnhBateria",    "cnhLambda", "cnhPFuel",
                                      "cnhPOleo",   "cnh2Step",      "cnhCorrLambda", "cnhTIAHI", "cnhTIALO",
                                      "cnhTIBHI",   "cnhTIBLO",      "cnhDWELLHI",    "cnhDWELLLO", "cnhSincronismo",
                                      "cnhBurnout"};

// The comparison layout's six channels: axis title, tag, fields, rule of the values.
struct TCanalComparador {
    const char *Titulo;
    // The tag the channel has in the recording: the writer looks the channel up by it, and the
    // reader adds the channel under it.
    int Tag;
    int TagOrigem; // the normal layout's channel it compares
    // The low bytes' field; CampoHi names the high bytes' field and is nullptr for a one-byte
    // channel (both TPS).
    const char *CampoLo;
    const char *CampoHi;
    // The channel's AntesDoInicio and DepoisDoFim: the axis points before its recording
    // starts and after it ends.
    const char *CampoAntes;
    const char *CampoDepois;
};
// The reader gathers the byte fields in this order and pairs the i-th gathered channel with the
// i-th entry, so the table and that loop must keep the same order.
const TCanalComparador kComparador[6] = {
    {"RPM 1", 0, TagRotacao, "cnhRPMLO1", "cnhRPMHI1", "InicioRPM1", "FimRPM1"},
    {"RPM 2", 1, TagRotacao, "cnhRPMLO2", "cnhRPMHI2", "InicioRPM2", "FimRPM2"},
    {"TPS 1", 3, TagTPS, "cnhTPS1", nullptr, "InicioTPS1", "FimTPS1"},
    {"TPS 2", 4, TagTPS, "cnhTPS2", nullptr, "InicioTPS2", "FimTPS2"},
    {"MAP 1", 5, TagMAP, "cnhMAPLO1", "cnhMAPHI1", "InicioMAP1", "FimMAP1"},
    {"MAP 2", 6, TagMAP, "cnhMAPLO2", "cnhMAPHI2", "InicioMAP2", "FimMAP2"},
};

// A count of points of an older comparison that may lack it: 0 then.
int contagem(const TClientDataSet &cds, const char *nome)
{
    const TField *f = cds.FindField(QString::fromLatin1(nome));
    // A null field reads as 0, the same as a missing one.
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void campo(TFieldDefs &defs, const char *nome, TFieldType tipo, int tamanho = 0)
{
    defs.Add(QString::fromLatin1(nome), tipo, tamanho);
}

// Both layouts share these fields, so details, curve and zoom read the same way in either.
void camposDetalhesEControle(TFieldDefs &d)
{
    campo(d, "ArrVisualizar", ftBoolean);
    campo(d, "ArrEvento", ftString, 35);
    campo(d, "ArrData", ftDate);
    campo(d, "ArrPiloto", ftString, 35);
    campo(d, "ArrPreparador", ftString, 50);
    for (const char *n : {"ArrReacao", "Arr60pes", "Arr100mts", "Arr201mts", "ArrVel201", "Arr300mts", "Arr402mts",
                          "ArrVel402", "ArrTempoFinal"})
        campo(d, n, ftFloat);
    campo(d, "ArrObs", ftMemo);
    campo(d, "CTNome", ftString, 30);
    campo(d, "CTTInicial", ftFloat);
    campo(d, "CTInicial", ftFloat);
    // The names CTTemp1..CTTemp8 and CTRPM1..CTRPM8, built with the same arg(i + 1) the writer and
    // the reader use.
    for (int i = 1; i <= 8; ++i) {
        d.Add(QStringLiteral("CTTemp%1").arg(i), ftFloat);
        d.Add(QStringLiteral("CTRPM%1").arg(i), ftFloat);
    }
    campo(d, "CTFinal", ftFloat);
    for (const char *n : {"ZoomXMin", "ZoomXMax", "ZoomYMin", "ZoomYMax"}) campo(d, n, ftFloat);
}

// A bytes field needs at least one byte, so a recording of 0 samples still gets channel fields of
// size 1.
int tamanhoBytes(int n) { return std::max(n, 1); }

void setFloat(TClientDataSet &cds, const char *nome, double v)
{
    // Going through Currency, the stored value keeps the file's four decimals.
    cds.FieldByName(QString::fromLatin1(nome))->SetAsCurrency(Currency::fromDouble(v));
}

// Floats of the file hold four decimals; values no recording can hold are refused.
double getFloat(const TClientDataSet &cds, const QString &nome)
{
    const TField *f = cds.FieldByName(nome);
    const double v = f->AsFloat();
    // A NaN, an infinity or a magnitude such as 2e9 raises an exception whose text ends with the
    // field's name.
    if (!std::isfinite(v) || std::abs(v) > 1e9) throw Exception(Traduzir(txtValorInvalidoEm) + nome);
    // Rounding to four decimals again makes a value read back equal the one the writer stored.
    return Currency::fromDouble(v).toDouble();
}
double getFloat(const TClientDataSet &cds, const char *nome) { return getFloat(cds, QString::fromLatin1(nome)); }

// The codes of a channel as bytes of a field of n bytes: the low byte, or the high byte.
QByteArray bytesDoCanal(const TCanalGravacao &c, int n, bool alto)
{
    // The field starts zero-filled at the size laid out (at least 1).
    QByteArray b(tamanhoBytes(n), '\0');
    // Only as many codes as both the field and the channel hold are copied; field bytes beyond the
    // channel's codes stay 0.
    const int k = std::min(n, c.Count());
    for (int i = 0; i < k; ++i) {
        const int32_t codigo = c.Codigos[i];
        // For code 1234 (4 × 256 + 210), the low byte is 210 and the high byte is 4; the reader
        // adds them back as 210 + 4 × 256.
        b[i] = char(alto ? (codigo >> 8) & 0xFF : codigo & 0xFF);
    }
    return b;
}

void escreverCanal(TClientDataSet &cds, const TCanalGravacao &c, const char *lo, const char *hi, int n)
{
    cds.FieldByName(QString::fromLatin1(lo))->SetAsBytes(bytesDoCanal(c, n, false));
    // A one-byte channel has no high field to write.
    if (hi) cds.FieldByName(QString::fromLatin1(hi))->SetAsBytes(bytesDoCanal(c, n, true));
}

void escreverDetalhes(TClientDataSet &cds, const TDetalhesLogger &d)
{
    cds.FieldByName(QStringLiteral("ArrVisualizar"))->SetAsBoolean(d.DL_Visualizar);
    cds.FieldByName(QStringLiteral("ArrEvento"))->SetAsString(d.DL_Evento);
    // A date of 0 leaves ArrData null, and the reader turns a null ArrData back into 0.
    if (d.DL_Data != 0) cds.FieldByName(QStringLiteral("ArrData"))->SetAsDateTime(d.DL_Data);
    cds.FieldByName(QStringLiteral("ArrPiloto"))->SetAsString(d.DL_Piloto);
    cds.FieldByName(QStringLiteral("ArrPreparador"))->SetAsString(d.DL_Preparador);
    setFloat(cds, "ArrReacao", d.DL_Reacao);
    setFloat(cds, "Arr60pes", d.DL_60pes);
    setFloat(cds, "Arr100mts", d.DL_100mts);
    setFloat(cds, "Arr201mts", d.DL_201mts);
    setFloat(cds, "ArrVel201", d.DL_Vel201);
    setFloat(cds, "Arr300mts", d.DL_300mts);
    setFloat(cds, "Arr402mts", d.DL_402mts);
    setFloat(cds, "ArrVel402", d.DL_Vel402);
    cds.FieldByName(QStringLiteral("ArrObs"))->SetAsString(d.DL_ObsString);
}

void escreverZoom(TClientDataSet &cds, const TArquivoDatalog &a)
{
    setFloat(cds, "ZoomXMin", a.ZoomXMin);
    setFloat(cds, "ZoomXMax", a.ZoomXMax);
    setFloat(cds, "ZoomYMin", a.ZoomYMin);
    setFloat(cds, "ZoomYMax", a.ZoomYMax);
}

} // namespace

// ---- layouts --------------------------------------------------------------------------

void PrepararDados(TClientDataSet &cds, int Tamanho)
{
    // The old definitions are cleared, so the same data set can be laid out again. eixoX and every
    // channel field get Tamanho bytes, one per sample.
    TFieldDefs &d = cds.FieldDefs();
    d.Clear();
    campo(d, "Versao", ftInteger);
    campo(d, "DeviceName", ftString, 25);
    campo(d, "DataHora", ftString, 20);
    campo(d, "NumeroLog", ftInteger);
    campo(d, "NumeroCanais", ftInteger);
    campo(d, "Frequencia", ftInteger);
    campo(d, "StartPoint", ftFloat);
    campo(d, "Amostras", ftInteger);
    campo(d, "Serial", ftString, 9);
    campo(d, "ValorInjecaoMS", ftInteger);
    campo(d, "eSondaNarrow", ftBoolean);
    campo(d, "eixoX", ftBytes, tamanhoBytes(Tamanho));
    for (const char *n : kCamposNormais) campo(d, n, ftBytes, tamanhoBytes(Tamanho));
    camposDetalhesEControle(d);
    // The signed start time. The reader prefers it to StartPoint when it is present and not null.
    d.Add(kTempoInicial, ftFloat);
    cds.CreateDataSet();
}

void PrepararDadosComparador(TClientDataSet &cds, int Tamanho)
{
    // This layout has no Versao, DeviceName, NumeroLog, Serial or ValorInjecaoMS; Nome and
    // LoggerComparador stand in their place.
    TFieldDefs &d = cds.FieldDefs();
    d.Clear();
    campo(d, "LoggerComparador", ftBoolean);
    campo(d, "Nome", ftString, 25);
    campo(d, "DataHora", ftString, 20);
    campo(d, "NumeroCanais", ftInteger);
    campo(d, "Frequencia", ftInteger);
    campo(d, "StartPoint", ftFloat);
    campo(d, "Amostras", ftInteger);
    campo(d, "eSondaNarrow", ftBoolean);
    // The ADV, Lambda and 2Step fields are laid out here, but the writer fills only kComparador's
    // fields.
    for (const char *n : {"cnhRPMHI1", "cnhRPMLO1", "cnhRPMHI2", "cnhRPMLO2", "cnhTPS1", "cnhTPS2", "cnhMAPHI1",
                          "cnhMAPLO1", "cnhMAPHI2", "cnhMAPLO2", "cnhADV1", "cnhADV2", "cnhLambda1", "cnhLambda2",
                          "cnh2Step1", "cnh2Step2"})
        campo(d, n, ftBytes, tamanhoBytes(Tamanho));
    camposDetalhesEControle(d);
    d.Add(kTempoInicial, ftFloat);
    // First all six "before" counts, then all six "after" counts; contagem reads either as 0 when
    // it is missing.
    for (const TCanalComparador &k : kComparador) campo(d, k.CampoAntes, ftInteger);
    for (const TCanalComparador &k : kComparador) campo(d, k.CampoDepois, ftInteger);
    cds.CreateDataSet();
}

bool EuExisteCampo(const TClientDataSet &pCds, const QString &pCampo)
{
    // The comparison is with each field's DisplayName, scanning every field in turn.
    for (int i = 0; i < pCds.FieldCount(); ++i)
        if (pCds.Fields(i)->DisplayName() == pCampo) return true;
    return false;
}

// ---- writer ------------------------------------------------------------------------------

void MontarDataSetDatalog(TClientDataSet &cds, const TArquivoDatalog &a)
{
    const TGravacao &g = a.Gravacao;
    const int n = g.Amostras();
    // The channel fields are sized to the recording's sample count n.
    if (a.Comparador)
        PrepararDadosComparador(cds, n);
    else
        PrepararDados(cds, n);
    // The file holds this single record.
    cds.Append();
    cds.FieldByName(QStringLiteral("DataHora"))->SetAsString(g.DataHora);
    cds.FieldByName(QStringLiteral("Frequencia"))->SetAsInteger(g.FrequenciaMs);
    // Microseconds to seconds: a first instant of -1500000 µs gives -1.5, so StartPoint stores 1.5
    // and TempoInicial stores -1.5.
    const double primeiro = double(g.PrimeiroInstanteUs()) / 1e6;
    setFloat(cds, "StartPoint", std::abs(primeiro));
    setFloat(cds, "TempoInicial", primeiro);
    cds.FieldByName(QStringLiteral("Amostras"))->SetAsInteger(n);
    cds.FieldByName(QStringLiteral("eSondaNarrow"))->SetAsBoolean(g.SondaNarrow);
    if (a.Comparador) {
        cds.FieldByName(QStringLiteral("LoggerComparador"))->SetAsBoolean(true);
        cds.FieldByName(QStringLiteral("Nome"))->SetAsString(a.Nome);
        for (const TCanalComparador &k : kComparador) {
            const TCanalGravacao *c = g.CanalPorTag(k.Tag);
            // A channel absent from the recording leaves its fields unwritten.
            if (!c) continue;
            escreverCanal(cds, *c, k.CampoLo, k.CampoHi, n);
            cds.FieldByName(QString::fromLatin1(k.CampoAntes))->SetAsInteger(c->AntesDoInicio);
            cds.FieldByName(QString::fromLatin1(k.CampoDepois))->SetAsInteger(c->DepoisDoFim);
        }
    } else {
        // Versao is written only in the normal layout, where the reader checks it.
        cds.FieldByName(QStringLiteral("Versao"))->SetAsInteger(kVersao);
        cds.FieldByName(QStringLiteral("NumeroLog"))->SetAsInteger(g.NumeroLog);
        cds.FieldByName(QStringLiteral("ValorInjecaoMS"))->SetAsInteger(g.ValorInjecaoMS);
        for (const TCanalDatalog &d : CanaisDatalog) {
            const TCanalGravacao *c = g.CanalPorTag(d.Tag);
            // Only table channels that the recording holds are written.
            if (!c) continue;
            // Without a scale the injection times read 0: that is what is written, not
            // the logger's words (there is no division by 0 to undo them).
            if ((d.Tag == TagTIA || d.Tag == TagTIB) && g.ValorInjecaoMS == 0) {
                TCanalGravacao zeros = *c;
                zeros.Codigos.fill(0);
                escreverCanal(cds, zeros, d.CampoLo, d.CampoHi, n);
                continue;
            }
            escreverCanal(cds, *c, d.CampoLo, d.CampoHi, n);
        }
        const TControleLargadaLogger &ct = a.Controle;
        // The curve is written only when it has a name. The reader always requires CTNome and
        // reads the other curve fields only when the name is not empty.
        if (!ct.CTNome.isEmpty()) {
            cds.FieldByName(QStringLiteral("CTNome"))->SetAsString(ct.CTNome);
            setFloat(cds, "CTTInicial", ct.CTTempoInicial);
            setFloat(cds, "CTInicial", ct.CTRPMInicial);
            for (int i = 0; i < 8; ++i) {
                // The same Currency storage as setFloat, with the names built at run time.
                cds.FieldByName(QStringLiteral("CTTemp%1").arg(i + 1))->SetAsCurrency(Currency::fromDouble(ct.CTTemp[size_t(i)]));
                cds.FieldByName(QStringLiteral("CTRPM%1").arg(i + 1))->SetAsCurrency(Currency::fromDouble(ct.CTRPM[size_t(i)]));
            }
            setFloat(cds, "CTFinal", ct.CTFinal);
        }
    }
    // The details and the zoom go into both layouts.
    escreverDetalhes(cds, a.Detalhes);
    escreverZoom(cds, a);
    // Posting stores the appended record in the data set.
    cds.Post();
}

void SalvarArquivoDatalog(const QString &caminho, const TArquivoDatalog &arquivo)
{
    // If building the data set throws, SaveToFile is never reached and no file is written.
    TClientDataSet cds;
    MontarDataSetDatalog(cds, arquivo);
    cds.SaveToFile(caminho, dfXMLUTF8);
}

// ---- reader ------------------------------------------------------------------------------

namespace {

// Every refusal of the reader is an Exception carrying the translated reason.
[[noreturn]] void falha(const QString &motivo) { throw Exception(motivo); }

TField *exigir(const TClientDataSet &cds, const QString &nome)
{
    TField *f = cds.FindField(nome);
    // A missing field refuses the file, naming the field after the translated text.
    if (!f) falha(Traduzir(txtCampoAusente) + nome);
    return f;
}

QByteArray bytes(const TClientDataSet &cds, const char *nome)
{
    TField *f = cds.FindField(QString::fromLatin1(nome));
    // A missing field reads as empty, which leaves its channel unread.
    return f ? f->AsBytes() : QByteArray();
}

// The stored bytes of a channel: its field, and the high byte's field of a two-byte
// channel (read by name, so a file lacking it fails).
struct TBytesCanal {
    QByteArray Lo, Hi;
    bool DoisBytes = false;
    // A channel is read when its first field holds bytes; one whose high bytes are empty
    // has no value to give and is skipped as well.
    bool Lido() const { return !Lo.isEmpty() && (!DoisBytes || !Hi.isEmpty()); }
    // For a two-byte channel, the shorter field counts: a low field of 100 bytes with a high field
    // of 98 gives 98.
    int Tamanho() const { return int(DoisBytes ? std::min(Lo.size(), Hi.size()) : Lo.size()); }
};

TBytesCanal bytesCanal(const TClientDataSet &cds, const char *lo, const char *hi)
{
    TBytesCanal b;
    b.Lo = bytes(cds, lo);
    b.DoisBytes = hi != nullptr;
    // The high field is needed only when the low field holds bytes, and then it must exist.
    if (hi && !b.Lo.isEmpty()) b.Hi = exigir(cds, QString::fromLatin1(hi))->AsBytes();
    return b;
}

// The first n codes of a channel that is read.
QVector<int32_t> codigos(const TBytesCanal &b, bool comSinal, int n)
{
    // n must not pass the channel's Tamanho; amostras() sees to that for every channel that is
    // read.
    QVector<int32_t> c(n);
    for (int i = 0; i < n; ++i) {
        const auto u = uint8_t(b.Lo[i]);
        // As a signed byte, 0xFF reads -1; unsigned, it reads 255.
        int32_t v = comSinal ? int32_t(int8_t(u)) : int32_t(u);
        // Low 210 and high 4 give 210 + 4 × 256 = 1234.
        if (b.DoisBytes) v += int32_t(uint8_t(b.Hi[i])) * 256;
        c[i] = v;
    }
    return c;
}

// Samples: Amostras, but never more than the shortest field of a channel read (both
// fields of a two-byte channel count), so no channel is lengthened with zeros.
int amostras(const TClientDataSet &cds, const QList<TBytesCanal> &canais)
{
    const int declarado = exigir(cds, QStringLiteral("Amostras"))->AsInteger();
    // A negative declared count refuses the file.
    if (declarado < 0) falha(Traduzir(txtAmostrasNegativa));
    int n = declarado;
    for (const TBytesCanal &b : canais)
        if (b.Lido()) n = std::min(n, b.Tamanho());
    return n;
}

} // namespace

TArquivoDatalog LerDataSetDatalog(const TClientDataSet &cds)
{
    // At least one record is required; the fields are read from the current record.
    if (cds.RecordCount() < 1) falha(Traduzir(txtArquivoSemRegistro));
    TArquivoDatalog a;
    // The field's presence alone chooses the layout, whatever its value.
    a.Comparador = EuExisteCampo(cds, QStringLiteral("LoggerComparador"));
    TGravacao &g = a.Gravacao;

    // The channel fields, in the layout's order; the comparison layout reads its ten by name.
    QList<TBytesCanal> canais;
    // Here each of the six channels must have its low field and, when it has one, its high field.
    if (a.Comparador) {
        for (const TCanalComparador &k : kComparador) {
            exigir(cds, QString::fromLatin1(k.CampoLo));
            if (k.CampoHi) exigir(cds, QString::fromLatin1(k.CampoHi));
            canais << bytesCanal(cds, k.CampoLo, k.CampoHi);
        }
    } else {
        // Gathered in CanaisDatalog's order, so index i matches the table in the loop below.
        for (const TCanalDatalog &d : CanaisDatalog) canais << bytesCanal(cds, d.CampoLo, d.CampoHi);
    }
    // The count is found before any channel is built, so every channel added has n codes.
    const int n = amostras(cds, canais);
    a.StartPoint = getFloat(cds, "StartPoint");
    const int frequencia = exigir(cds, QStringLiteral("Frequencia"))->AsInteger();
    // The sample period must lie between 1 and 65535 ms; the refusal shows the value found.
    if (frequencia <= 0 || frequencia > 65535)
        falha(Traduzir(txtPeriodoInvalido) + QStringLiteral(": %1").arg(frequencia));
    g.FrequenciaMs = frequencia;

    // The first sample's time, from the start point: three decimals; above 1000 it was
    // stored in milliseconds; it lies before time zero.
    int64_t x0ms = DivRoundHalfEven(Currency::fromDouble(a.StartPoint).raw(), 10);
    // A StartPoint stored in milliseconds, such as 1500, first gives 1500000, which is above the
    // limit and divides down to 1500 ms.
    if (x0ms > 1000 * 1000) x0ms = DivRoundHalfEven(x0ms, 1000);
    // The start point is a distance before zero, so the first sample's time is made negative: 1500
    // becomes -1500.
    if (x0ms > 0) x0ms = -x0ms;
    // When present, TempoInicial replaces that result and keeps its own sign, so a first sample
    // after zero stays after zero.
    if (TField *t = cds.FindField(kTempoInicial); t && !t->IsNull())
        x0ms = DivRoundHalfEven(Currency::fromDouble(getFloat(cds, kTempoInicial)).raw(), 10);
    // The base, in microseconds: a first time of -1500 ms and a period of 10 ms give {-1500000,
    // 10000}.
    g.Base = {x0ms * 1000, int64_t(frequencia) * 1000};

    if (a.Comparador) {
        // Nome and DataHora are optional in a comparison and read as empty when absent.
        a.Nome = cds.FindField(QStringLiteral("Nome")) ? cds.FieldByName(QStringLiteral("Nome"))->AsString() : QString();
        g.DataHora = cds.FindField(QStringLiteral("DataHora")) ? cds.FieldByName(QStringLiteral("DataHora"))->AsString()
                                                              : QString();
        for (int i = 0; i < canais.size(); ++i) {
            if (!canais[i].Lido()) continue;
            const TCanalComparador &k = kComparador[i];
            TCanalGravacao &c = g.AdicionarCanal(k.Tag);
            // Comparison codes are read unsigned.
            c.Codigos = codigos(canais[i], false, n);
            // As in a normal file and in the comparison as built: TPS stops at 100 %.
            c.Escala = CanalDatalogPorTag(k.TagOrigem)->Escala;
            // Older comparisons do not say where their recordings start or end.
            c.AntesDoInicio = std::clamp(contagem(cds, k.CampoAntes), 0, c.Count());
            c.DepoisDoFim = std::clamp(contagem(cds, k.CampoDepois), 0, c.Count() - c.AntesDoInicio);
        }
    } else {
        // All six fields must exist in a normal file, though only some of them feed the recording.
        for (const char *nome : {"ValorInjecaoMS", "DeviceName", "DataHora", "NumeroLog", "NumeroCanais", "Serial"})
            exigir(cds, QString::fromLatin1(nome));
        g.ValorInjecaoMS = cds.FieldByName(QStringLiteral("ValorInjecaoMS"))->AsInteger();
        g.DeviceName = cds.FieldByName(QStringLiteral("DeviceName"))->AsString();
        g.DataHora = cds.FieldByName(QStringLiteral("DataHora"))->AsString();
        g.NumeroLog = cds.FieldByName(QStringLiteral("NumeroLog"))->AsInteger();
        a.NumeroCanais = cds.FieldByName(QStringLiteral("NumeroCanais"))->AsInteger();
        g.Serial = cds.FieldByName(QStringLiteral("Serial"))->AsString();
        TField *narrow = cds.FindField(QStringLiteral("eSondaNarrow"));
        // Without eSondaNarrow, the flag is false.
        g.SondaNarrow = narrow && narrow->AsBoolean();
        TField *versao = cds.FindField(QStringLiteral("Versao"));
        const bool decimos = versao && versao->AsInteger() == kVersao;
        for (int i = 0; i < canais.size(); ++i) {
            if (!canais[i].Lido()) continue;
            const TCanalDatalog &d = CanaisDatalog[i];
            TCanalGravacao &c = g.AdicionarCanal(d.Tag);
            c.Codigos = codigos(canais[i], d.ComSinal, n);
            c.Escala = d.Escala;
            // The injection times scale by ValorInjecaoMS, so a file with 0 there shows them as 0,
            // as the writer stored them.
            if (d.Tag == TagTIA || d.Tag == TagTIB) c.Escala.Multiplicador = g.ValorInjecaoMS;
            if (d.Tag == TagCorrecaoSonda && !decimos) c.Escala.Divisor = 1;
        }
        // CTNome is required in a normal file; the other curve fields are read only when it is not
        // empty.
        TField *ct = exigir(cds, QStringLiteral("CTNome"));
        a.Controle.CTNome = ct->AsString();
        if (!a.Controle.CTNome.isEmpty()) {
            a.Controle.CTTempoInicial = getFloat(cds, "CTTInicial");
            a.Controle.CTRPMInicial = getFloat(cds, "CTInicial");
            for (int i = 0; i < 8; ++i) {
                a.Controle.CTTemp[size_t(i)] = getFloat(cds, QStringLiteral("CTTemp%1").arg(i + 1));
                a.Controle.CTRPM[size_t(i)] = getFloat(cds, QStringLiteral("CTRPM%1").arg(i + 1));
            }
            a.Controle.CTFinal = getFloat(cds, "CTFinal");
        }
    }

    TDetalhesLogger &d = a.Detalhes;
    // The details are required in both layouts.
    d.DL_Visualizar = exigir(cds, QStringLiteral("ArrVisualizar"))->AsBoolean();
    d.DL_Evento = exigir(cds, QStringLiteral("ArrEvento"))->AsString();
    TField *data = exigir(cds, QStringLiteral("ArrData"));
    // A null date reads as 0, matching the writer that leaves it null for 0.
    d.DL_Data = data->IsNull() ? 0 : data->AsDateTime();
    d.DL_Piloto = exigir(cds, QStringLiteral("ArrPiloto"))->AsString();
    d.DL_Preparador = exigir(cds, QStringLiteral("ArrPreparador"))->AsString();
    d.DL_Reacao = getFloat(cds, "ArrReacao");
    d.DL_60pes = getFloat(cds, "Arr60pes");
    d.DL_100mts = getFloat(cds, "Arr100mts");
    d.DL_201mts = getFloat(cds, "Arr201mts");
    d.DL_300mts = getFloat(cds, "Arr300mts");
    d.DL_402mts = getFloat(cds, "Arr402mts");
    d.DL_Vel201 = getFloat(cds, "ArrVel201");
    d.DL_Vel402 = getFloat(cds, "ArrVel402");
    d.DL_ObsString = exigir(cds, QStringLiteral("ArrObs"))->AsString();
    // Only ZoomXMin's presence is checked; when it exists, the other three zoom fields are read as
    // well and TemZoom records that the file has a zoom.
    if (EuExisteCampo(cds, QStringLiteral("ZoomXMin"))) {
        a.TemZoom = true;
        a.ZoomXMin = getFloat(cds, "ZoomXMin");
        a.ZoomXMax = getFloat(cds, "ZoomXMax");
        a.ZoomYMin = getFloat(cds, "ZoomYMin");
        a.ZoomYMax = getFloat(cds, "ZoomYMax");
    }
    return a;
}

namespace {

// The data layer's refusal: the cause in the user's language, its own words for the log.
template <typename F> auto comoArquivoDados(F &&ler)
{
    // EFOpenError becomes "not opened", and database or conversion errors become "unreadable
    // data". Each keeps the data layer's own message beside the translated text.
    try {
        return ler();
    } catch (const EFOpenError &e) {
        throw EArquivoDados(Traduzir(txtArquivoNaoAberto), e.message());
    } catch (const EDatabaseError &e) {
        throw EArquivoDados(Traduzir(txtDadosIlegiveis), e.message());
    } catch (const EConvertError &e) {
        throw EArquivoDados(Traduzir(txtDadosIlegiveis), e.message());
    }
}

} // namespace

void CarregarArquivoDados(TClientDataSet &cds, const QString &caminho)
{
    comoArquivoDados([&] {
        // The load must succeed before First moves to the record that LerDataSetDatalog reads.
        cds.LoadFromFile(caminho);
        cds.First();
    });
}

TArquivoDatalog LerArquivoDatalog(const QString &caminho)
{
    // A data set local to this call, emptied when the function returns.
    TClientDataSet cds;
    CarregarArquivoDados(cds, caminho);
    // A field of the wrong type is refused by the data layer as well.
    return comoArquivoDados([&] { return LerDataSetDatalog(cds); });
}
