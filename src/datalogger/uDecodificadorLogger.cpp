/*
 * Turns the rows downloaded from the logger into a recording of 20 channels. DecodificarLogger
 * walks kExtracao in its order. For each entry it logs the entry's debug lines and adds a channel
 * with the entry's tag. It then fills one code per kept row by calling the entry's extraction on
 * the right row, and hands the channel to DescreverCanalDatalog for its name, scale, range and
 * colour. The helpers palavra and bit0 read a 16-bit word or a single bit out of a sample's bytes.
 */
#include "uDecodificadorLogger.h"

#include "SysUtils.h"
#include "uCanaisDatalog.h"
#include "uTextosJanela.h"

#include <cmath>

namespace {

using TAmostra = TAmostrasLogger::TAmostra;

// Byte hi is the high byte and byte hi + 1 the low one: bytes 0x0B and 0xB9 give 11 × 256 + 185 =
// 3001.
int32_t palavra(const TAmostra &a, int hi) { return int32_t(a[size_t(hi)]) * 256 + a[size_t(hi + 1)]; }
// Gives 1 when bit 0 of byte i is set, else 0; the on/off channels read their state this way.
int32_t bit0(const TAmostra &a, int i) { return BitLigado(a[size_t(i)], 0) ? 1 : 0; }

// How position p of the channel table comes out of a sample, and its debug lines.
struct TExtracao {
    // The channel's tag, by which CanalDatalogPorTag finds its description and the recording names
    // the channel.
    int Tag;
    bool LinhaPropria; // row i instead of row i + 1
    int32_t (*Codigo)(const TAmostra &);
    // Up to three lines logged before the extraction; slots an initializer leaves out are null,
    // and the log lambda skips them.
    const char *Antes[3];
    const char *Depois;
};

// One entry per channel, in the order the recording gets its channels. RPM clears bit 0 of the
// word at bytes 0 and 1, so 3001 becomes 3000. The lambda correction reads byte 15 as signed, so
// 0xF6 gives -10. Duty A halves byte 6, so 201 gives 100.
const TExtracao kExtracao[QuantidadeCanaisDatalog] = {
    {TagSonda, false, [](const TAmostra &a) { return int32_t(a[11]); },
     {"Convertendo canal Sonda lambda ( Wide )"}, "Sonda lambda - Convertido"},
    {TagCorrecaoSonda, false, [](const TAmostra &a) { return int32_t(int8_t(a[15])); },
     {"Convertendo canal Correção sonda lambda"}, "Correção sonda lambda - Convertido"},
    {TagRotacao, false, [](const TAmostra &a) { return palavra(a, 0) & ~1; }, {"Convertendo canal RPM"},
     "RPM - Convertido"},
    // The TPS code is twice the percentage: (byte div 2, bit 0 cleared, at most 100) x 2.
    {TagTPS, false, [](const TAmostra &a) { return std::min<int32_t>((a[2] / 2) & ~1, 100) * 2; },
     {"Convertendo canal TPS"}, "TPS - Convertido"},
    {TagMAP, false, [](const TAmostra &a) { return palavra(a, 4); }, {"Convertendo canal MAP"}, "MAP - Convertido"},
    {3, false, [](const TAmostra &a) { return int32_t(a[3]); }, {"Convertendo canal Avanço ( Ponto de ignição )"},
     "Avanço - Convertido"},
    {9, false, [](const TAmostra &a) { return int32_t(a[8]); }, {"Convertendo canal Temperatura do motor"},
     "Temp. do motor - Convertido"},
    {10, false, [](const TAmostra &a) { return int32_t(a[9]); }, {"Convertendo canal Temperatura do Ar"},
     "Temperatura do ar - Convertido"},
    {TagTIA, true, [](const TAmostra &a) { return palavra(a, 16); },
     {"Convertendo canal T.I A", "Canal T.I A HI16", "Canal T.I A LO17"}, "T.I A - Convertido"},
    {5, false, [](const TAmostra &a) { return int32_t(a[6] / 2); }, {"Convertendo canal Duty A", "Coluna Duty A: 6"},
     "Duty A - Convertido"},
    {TagTIB, true, [](const TAmostra &a) { return palavra(a, 18); },
     {"Convertendo canal T.I B", "Canal T.I B HI18", "Canal T.I B LO19"}, "T.I B - Convertido"},
    {6, false, [](const TAmostra &a) { return int32_t(a[7] / 2); }, {"Convertendo canal Duty B", "Coluna Duty B: 7"},
     "Duty B - Convertido"},
    {7, false, [](const TAmostra &a) { return bit0(a, 6); },
     {"Convertendo canal Shift light", "Coluna Shift Light: 6"}, "Shift ligt - Convertido"},
    {8, false, [](const TAmostra &a) { return bit0(a, 7); },
     {"Convertendo canal Ventoinha do motor", "Coluna Ventoinha: 7"}, "Ventoinha do motor - Convertido"},
    {11, false, [](const TAmostra &a) { return int32_t(a[10]); }, {"Convertendo canal - Bateria"},
     "Bateria - Convertido"},
    {13, false, [](const TAmostra &a) { return int32_t(a[12]); }, {"Convertendo canal Pressão combustivel"},
     "Pressão combustivel - Convertido"},
    {14, false, [](const TAmostra &a) { return int32_t(a[13]); }, {"Convertendo canal Pressão de óleo"},
     "Pressão de óleo convertido"},
    {15, false, [](const TAmostra &a) { return bit0(a, 14); }, {"Convertendo canal Botão corte ( Two step )"},
     "Botão corte - Convertido"},
    {19, false, [](const TAmostra &a) { return bit0(a, 1); },
     {"Convertendo canal Sincronismo", "Coluna Sincronismo: 0"}, "Sincronismo - Convertido"},
    {20, false, [](const TAmostra &a) { return bit0(a, 2); }, {"Convertendo canal burnout", "Coluna burnout: 2"},
     "Modo burnout - Convertido"},
};

} // namespace

QString NomeLoggerBaixado(int numero, const QDateTime &quando)
{
    return QStringLiteral("Zembrax_Logger#") + QString::number(numero) + u'_' +
           quando.toString(QStringLiteral("ddMMyyyy")) + u'_' + quando.toString(QStringLiteral("HHmmss")) +
           QStringLiteral(".zmbx");
}

// The value is shifted as unsigned 64-bit, and the bit number wraps at 32, so bit 33 tests bit 1.
bool BitLigado(int64_t valor, int bit) { return (uint64_t(valor) >> (unsigned(bit) % 32u)) & 1u; }

TGravacao DecodificarLogger(const TAmostrasLogger &amostras, const TCabecalhoLogger &cabecalho, int idioma,
                            const TCorCanal &cores, const QDateTime &quando,
                            const std::function<void(const QString &)> &trace)
{
    // With the last five rows left out, a download of 6 rows yields one sample. The channels that
    // read row i + 1 then reach row n, which still lies inside the download.
    const int n = amostras.Linhas() - LinhasDescartadasLogger;
    if (n <= 0)
        throw Exception(Traduzir(txtLoggerSemAmostras, idioma).arg(amostras.Linhas()));
    // FracaoTempo is in milliseconds: 12.5 gives a period of 12500 µs. A value under 0.0005 rounds
    // to 0 and is refused, as is any negative one.
    const int64_t periodoUs = std::llround(cabecalho.FracaoTempo * 1000);
    if (periodoUs <= 0) throw Exception(Traduzir(txtTaxaInvalida, idioma));

    TGravacao g;
    g.DeviceName = sDispositivoLogger;
    g.DataHora = quando.toString(QStringLiteral("ddMMyyyy_HHmmss"));
    // Only whole milliseconds are kept here, so 12.5 is stored as 12, while the time base keeps
    // the exact period in microseconds.
    g.FrequenciaMs = int(std::trunc(cabecalho.FracaoTempo));
    g.ValorInjecaoMS = cabecalho.ValorInjecaoMS;
    g.SondaNarrow = cabecalho.SondaNarrow;
    g.Base = TBaseTempo{0, periodoUs};

    // Without a trace callback the debug lines go nowhere.
    auto log = [&](const char *t) {
        if (trace && t) trace(QString::fromUtf8(t));
    };
    for (int p = 0; p < QuantidadeCanaisDatalog; ++p) {
        const TExtracao &x = kExtracao[p];
        const TCanalDatalog &d = *CanalDatalogPorTag(x.Tag);
        for (const char *linha : x.Antes) log(linha);
        TCanalGravacao &c = g.AdicionarCanal(x.Tag);
        c.Codigos.resize(n);
        // Most channels take their code from the next row; the entries marked LinhaPropria (T.I A
        // and T.I B) read their own row.
        const int desvio = x.LinhaPropria ? 0 : 1;
        for (int i = 0; i < n; ++i) c.Codigos[i] = x.Codigo(amostras.Amostra(i + desvio));
        // Runs only after the codes are in place, since the description widens or sets the
        // channel's range from its lowest and highest values.
        DescreverCanalDatalog(c, d, idioma, cabecalho.SondaNarrow, cabecalho.ValorInjecaoMS, cores);
        log(x.Depois);
    }
    return g;
}
