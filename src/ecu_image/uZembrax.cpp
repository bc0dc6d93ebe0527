/*
 * Implements lookups on the map's parts: axis positions, slot names and injection resolutions. It
 * holds the process-wide current map, which DefinirMapaAtual replaces in a fixed order: the
 * before-swap notice on the old map, the swap, destruction of the old map, then the after-swap
 * notice. Small helpers cover bits, output-function names and resolution codes. The injection duty
 * and percent calculations are fixed-point, so results match four-decimal tables.
 */
#include "uZembrax.h"

#include <QLatin1String>

void RaiseListIndexError(long long index, long long count)
{
    throw EListError(QStringLiteral("List index out of bounds (%1); Count = %2").arg(index).arg(count));
}

// ---- parts ----------------------------------------------------------------------

int TConfiguracoes::MapMaximoInteger() const
{
    // The first exact match wins; no match returns 0, the same as the first entry.
    for (size_t i = 0; i < EixoMAP.size(); ++i)
        if (EixoMAP[i] == PressaoMaxima) return int(i);
    return 0;
}

int TConfiguracoes::RotacaoMaximaInteger() const
{
    for (size_t i = 0; i < EixoRPM.size(); ++i)
        if (EixoRPM[i] == RotacaoMaxima) return int(i);
    return 0;
}

bool EhMarcadorSemSenha(const QString &senha)
{
    return senha == QLatin1String(MarcadorSemSenha);
}

QString TControleMapa::NomeMapaAtivo() const
{
    // Only slots 1..5 have their own name; any other MapaAtivo reads NomeMapaSemSlot.
    switch (MapaAtivo) {
    case 1: return NomeMapa1;
    case 2: return NomeMapa2;
    case 3: return NomeMapa3;
    case 4: return NomeMapa4;
    case 5: return NomeMapa5;
    default: return NomeMapaSemSlot;
    }
}

void TControleMapa::SetNomeMapaAtivo(const QString &nome)
{
    switch (MapaAtivo) {
    case 1: NomeMapa1 = nome; break;
    case 2: NomeMapa2 = nome; break;
    case 3: NomeMapa3 = nome; break;
    case 4: NomeMapa4 = nome; break;
    case 5: NomeMapa5 = nome; break;
    default: NomeMapaSemSlot = nome; break;
    }
}

void TControleMapa::CopiarNomes(const TControleMapa &de)
{
    // The active slot is copied along with the names, so NomeMapaAtivo on the copy reads the same
    // name.
    MapaAtivo = de.MapaAtivo;
    NomeMapa1 = de.NomeMapa1;
    NomeMapa2 = de.NomeMapa2;
    NomeMapa3 = de.NomeMapa3;
    NomeMapa4 = de.NomeMapa4;
    NomeMapa5 = de.NomeMapa5;
    NomeMapaSemSlot = de.NomeMapaSemSlot;
}

Currency TZembrax::ResolucaoIncrementoA() const
{
    // Example: code 22 gives raw 220, which is 0.022.
    return Currency::fromRaw(int64_t(Configuracoes.ResolucaoMAPA_A) * 10); // code x 0.001
}

Currency TZembrax::ResolucaoIncrementoB() const
{
    return Currency::fromRaw(int64_t(Configuracoes.ResolucaoMAPA_B) * 10);
}

// ---- the current map ---------------------------------------------------------------

static std::unique_ptr<TZembrax> &mapaAtualRef()
{
    // This function-local static is the only owner of the current map.
    static std::unique_ptr<TZembrax> mapa;
    return mapa;
}

static std::function<void()> &avisoMapaAtual()
{
    static std::function<void()> aviso;
    return aviso;
}

static std::function<void(TZembrax &)> &avisoAntesDaTroca()
{
    static std::function<void(TZembrax &)> aviso;
    return aviso;
}

TZembrax *MapaAtual()
{
    return mapaAtualRef().get();
}

void DefinirMapaAtual(std::unique_ptr<TZembrax> mapa)
{
    // Nothing may outlive the map it refers to: what holds the old map lets it go while
    // the map is still current and alive, whichever path replaces or drops it.
    if (TZembrax *atual = mapaAtualRef().get(); atual && atual != mapa.get() && avisoAntesDaTroca())
        avisoAntesDaTroca()(*atual);
    // The old map goes only after the new one is in place, so nothing sees a
    // released map through MapaAtual() while it is being destroyed.
    std::unique_ptr<TZembrax> antigo = std::move(mapaAtualRef());
    mapaAtualRef() = std::move(mapa);
    antigo.reset();
    // When this notice runs, MapaAtual() already returns the new map, which may be null.
    if (avisoMapaAtual()) avisoMapaAtual()();
}

void DefinirAvisoMapaAtual(std::function<void()> aviso) { avisoMapaAtual() = std::move(aviso); }

void DefinirAvisoAntesDaTroca(std::function<void(TZembrax &)> aviso) { avisoAntesDaTroca() = std::move(aviso); }

// Returns a copy, so the caller can chain to or restore the earlier notice.
std::function<void(TZembrax &)> AvisoAntesDaTroca() { return avisoAntesDaTroca(); }

// ---- operations ------------------------------------------------------------------------

void SetBit(uint8_t &b, uint8_t n, bool value)
{
    // Bit numbers above 7 leave the byte unchanged, and GetBit reads them as false.
    if (n > 7) return;
    // Example: b = 0101, n = 1, value true gives 0111.
    b = uint8_t((b & ~(1u << n)) | (unsigned(value) << n));
}

bool GetBit(uint8_t b, uint8_t n)
{
    return n <= 7 && ((b >> n) & 1u) != 0;
}

QString NomeFuncaoSaida(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("Bomba de combustível");
    case 2: return QStringLiteral("Shift light");
    case 3: return QStringLiteral("Atuador de marcha lenta");
    case 4: return QStringLiteral("Eletroventilador");
    case 5: return QStringLiteral("Comando variável");
    case 6: return QStringLiteral("Tacômetro / conta-giros");
    case 7: return QStringLiteral("Injetor de gasolina");
    case 8: return QStringLiteral("8");
    case 9: return QStringLiteral("Booster PWM / Nitro ");
    case 10: return QStringLiteral("Motor de partida ( X9 )");
    case 11: return QStringLiteral("11");
    default: return QStringLiteral("Sem uso");
    }
}

int ResolucaoParaIndice(Currency resolucao)
{
    // Only the whole part counts, so 22.9 maps to index 1. Any value other than 1 or 22 maps to 2,
    // which IndiceParaResolucao turns back into 40.
    switch (resolucao.trunc()) {
    case 1: return 0;
    case 22: return 1;
    default: return 2;
    }
}

uint8_t IndiceParaResolucao(int indice)
{
    switch (indice) {
    case 1: return 22;
    case 2: return 40;
    default: return 1;
    }
}

Currency CalcularDutyInjecao(Currency pulso, Currency deadTime, Currency rotacaoMaxima)
{
    // Every step rounds to four decimals, as the ECU's tables were computed.
    if (rotacaoMaxima <= Currency(400)) return Currency();
    // Example: a maximum of 6400 rpm gives a period of 6000 x 1.06 = 6360.
    const Currency periodo = (rotacaoMaxima - Currency(400)) * Currency::fromRaw(10600);
    if (periodo == Currency()) return Currency();
    const Currency a = Currency(60000000) / periodo;
    const Currency b = a - Currency(1000) * deadTime;
    if (b == Currency()) return Currency();
    const Currency c = Currency(100) * a / b;
    const Currency d = Currency(100000) * pulso / b;
    // The result is 100 - 100a / b + 100000 x pulso / b, kept to two decimals.
    return (Currency(100) - c + d).roundTo(2);
}

Currency AplicarPercentualInjecao(Currency percentual, Currency pulso, Currency deadTime)
{
    const int64_t pulsoUs = (Currency(1000) * pulso).trunc();
    // A zero percent, or a dead time longer than the pulse, returns the pulse unchanged.
    if (percentual == Currency() || (Currency(1000) * deadTime).trunc() > pulsoUs) return pulso;
    // Exact: (t - d) x (100 + p) / 100 + d with t, d in microseconds, cut to whole microseconds.
    const __int128 t = __int128(pulsoUs) * Currency::Scale;          // x 10^4
    const __int128 d = __int128(deadTime.raw()) * 1000;               // us x 10^4
    const __int128 fator = __int128(percentual.raw()) + 100 * Currency::Scale; // x 10^4
    const __int128 escala = __int128(Currency::Scale) * 100 * Currency::Scale;
    // Example: a 2 ms pulse, 0.5 ms dead time and +10% give (2000 - 500) x 110 / 100 + 500 = 2150
    // us, which is 2.15 ms.
    const __int128 num = (t - d) * fator + d * 100 * Currency::Scale;
    const __int128 us = num / escala;
    // A percent at or below -100 can leave nothing, which reads as zero.
    if (us <= 0) return Currency();
    return Currency::fromRaw(int64_t(us) * 10);
}

QString BytesParaTexto(const uint8_t *bytes, int n)
{
    // Latin-1 maps each byte to one character, and ByteDoCaractere takes the low 8 bits back.
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes), n);
}

uint8_t ByteDoCaractere(QChar c)
{
    return uint8_t(c.unicode() & 0xFF);
}
