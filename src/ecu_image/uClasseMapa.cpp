/*
 * Builds the first-generation map and its feature objects. Each composite constructor allocates
 * all of its owned parts, so the header's reference accessors never meet a null pointer. A map
 * made from an ECU image checks the length, copies the bytes into RxMapa, then runs the file-name
 * step and the decoding. That order matters because the name step compares RxMapa with any saved
 * file of the same name. The file also holds the bank conversions, the input adjustment done
 * before saving, and the module-wide dialog pointer and start-up flag.
 */
#include "uClasseMapa.h"

#include "AppEnv.h"

namespace uClasseMapa {

TInjecaoCombustivel::TInjecaoCombustivel()
    : FMarchaLentaPorTPS(std::make_unique<TMarchaLentaPorTPS>()),
      FCorrecaoSonda(std::make_unique<TCorrecaoSondaLambda>()),
      FAuxiliarPartida(std::make_unique<TAuxiliarPartida>()),
      FPartidaFrio(std::make_unique<TPartidaFrio>()),
      FCutOff(std::make_unique<TCUTOFF>()),
      FAceleracaoRapida(std::make_unique<TAceleracaoRapida>())
{
}
TInjecaoCombustivel::~TInjecaoCombustivel() = default;

TIgnicao::TIgnicao() : FCorrecaoMarchaLenta(std::make_unique<TCorrecaoMarchaLenta>()) {}
TIgnicao::~TIgnicao() = default;

TShiftRPM::TShiftRPM() : FShiftLight(std::make_unique<TShiftLight>()), FShiftStage(std::make_unique<TShiftStage>()) {}
TShiftRPM::~TShiftRPM() = default;

TFuncoesEspeciais::TFuncoesEspeciais()
    : FCorteArrancada(std::make_unique<TCorteArrancada>()),
      FShiftPorRPM(std::make_unique<TShiftRPM>()),
      FPowerShift(std::make_unique<TPowerShift>()),
      FPressureStage(std::make_unique<TPressureStage>()),
      FControleMarchaLenta(std::make_unique<TControleMarchaLenta>()),
      FVentoinhaMotor(std::make_unique<TVentoinhaMotor>()),
      FAntiLagRally(std::make_unique<TAntiLagRally>()),
      FAntiLagTurbo(std::make_unique<TAntiLagTurbo>()),
      FControleArCondicionado(std::make_unique<TControleArCondicionado>()),
      FControleBooster(std::make_unique<TControleBooster>()),
      FRetardoNitro(std::make_unique<TRetardoNitro>()),
      FComandoVariavel(std::make_unique<TComandoVariavel>())
{
}
TFuncoesEspeciais::~TFuncoesEspeciais() = default;

// Only these five parts are replaced. The other seven parts, CorteBurnout and the launch-control
// lists and flag keep their values. A reference taken earlier from one of these five accessors
// points at a destroyed object afterwards, so fetch it again.
void TFuncoesEspeciais::Limpar()
{
    // New parts in place of the released ones: the map stays usable.
    FCorteArrancada = std::make_unique<TCorteArrancada>();
    FShiftPorRPM = std::make_unique<TShiftRPM>();
    FPowerShift = std::make_unique<TPowerShift>();
    FPressureStage = std::make_unique<TPressureStage>();
    FControleMarchaLenta = std::make_unique<TControleMarchaLenta>();
}

// ---- TMapa ------------------------------------------------------------------------------

TMapa::TMapa(const QString &, bool)
{
    // Both arguments are ignored. The map starts with default fields and a zeroed RxMapa, and
    // nothing is decoded; Abrir builds on this.
    criarPartes();
}

TMapa::TMapa(const QString &nomeMapa, const QString &nomeEquipamento, const QByteArray &imagem)
{
    if (imagem.size() < TamanhoImagem)
        throw Exception(QStringLiteral("A imagem do mapa tem %1 bytes em vez de %2.").arg(imagem.size()).arg(TamanhoImagem));
    criarPartes();
    // A 2048-byte image leaves the 2049th byte at the zero RxMapa was initialised to. Bytes past
    // 2049 are ignored.
    for (int i = 0; i < TamanhoRxMapa && i < imagem.size(); ++i) RxMapa[size_t(i)] = uint8_t(imagem[i]);
    NomeEquipamento = nomeEquipamento;
    ECU_TO_PC(nomeMapa);
}

TMapa::~TMapa() = default;

void TMapa::criarPartes()
{
    FInjecaoCombustivel = std::make_unique<TInjecaoCombustivel>();
    FIgnicao = std::make_unique<TIgnicao>();
    FConfigurarLimites = std::make_unique<TConfigurarLimites>();
    FFuncoesEspeciais = std::make_unique<TFuncoesEspeciais>();
    FValidar = std::make_unique<TGerador>();
}

void TMapa::Limpar()
{
    FInjecaoCombustivel = std::make_unique<TInjecaoCombustivel>();
    // The ignition, limits and validation parts and the map's own lists keep their values.
    FFuncoesEspeciais->Limpar();
}

void TMapa::ECU_TO_PC(const QString &nomeMapa)
{
    escolherNomeArquivo(nomeMapa);
    DecodificarMapa(*this);
}

int TMapa::IntToBancada(TBancada pBancada)
{
    switch (pBancada) {
    case AB: return 0;
    case A: return 1;
    case B: return 2;
    }
    // Reached only for a value outside the three enumerators, which then maps like AB.
    return 0;
}

TBancada TMapa::BancadaToInt(int pInt)
{
    // Any other number reads as bank B, as the image's bank code does.
    switch (pInt) {
    case 0: return AB;
    case 1: return A;
    default: return B;
    }
}

QString TMapa::PastaMapas() { return MapearPastaWindows(QStringLiteral("C:\\Zembrax\\Mapas\\")); }

void TMapa::AjustarEntradaSequencial()
{
    // Entry 2 is the input being adjusted, so a list shorter than three goes to
    // RaiseListIndexError with index 2 and the count.
    if (ConfigurarEntrada.Count() < 3) RaiseListIndexError(2, ConfigurarEntrada.Count());
    // Sequential ignition forces entry 2 to 8. Any other mode turns an 8 back into 0 and leaves
    // other values, say 3, as they are.
    if (ModoIgnicao == mdSequencial)
        ConfigurarEntrada[2] = 8;
    else if (ConfigurarEntrada[2] == 8)
        ConfigurarEntrada[2] = 0;
}

// ---- dialogs and registration ----------------------------------------------------------

namespace {
// Not owned: whoever registers it must keep it alive. While it is null, the file-name step treats
// an existing map file with a different image as refused.
IDialogosMapa *g_dialogos = nullptr;
bool g_inicializada = false;
} // namespace

void RegistrarDialogosMapa(IDialogosMapa *dialogos) { g_dialogos = dialogos; }
IDialogosMapa *DialogosMapa() { return g_dialogos; }

void InicializarClasseMapa()
{
    TRegistrarEntidade::Register<TMapa>();
    TRegistrarEntidade::Register<TInjecaoCombustivel>();
    TRegistrarEntidade::Register<TCorrecaoSondaLambda>();
    TRegistrarEntidade::Register<TMapaConfig>();
    g_inicializada = true;
}

bool ClasseMapaInicializada() { return g_inicializada; }

} // namespace uClasseMapa
