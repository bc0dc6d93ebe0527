/*
 * Declares the first-generation map model as plain value classes grouped under owners. TMapa holds
 * five part objects through unique_ptr, and a part may hold further parts the same way. Each
 * accessor hands out a reference to an object that lives until its owner is destroyed or replaces
 * it in Limpar. Fields start at zero, false or the first enumerator, and copying TMapa is deleted
 * because its parts are owned uniquely. The enumeration ordinals are pinned because the map file
 * stores and range-checks them, and IDialogosMapa is how the naming step reaches the user.
 */
#pragma once
// The map model of the first generation of ECUs: TMapa keeps the 2048-byte image
// RxMapa (plus one byte carried along) and the typed feature objects decoded from
// it. The image codec is in uClasseMapaCodec.cpp, the map file in
// uClasseMapaArquivo.cpp. The program registers the module's classes at start but
// creates no TMapa.
//
// The module's enumerations and classes share names with the current map model and
// the USB link, so they live in their own namespace.

#include "uListas.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace uClasseMapa {

enum TEdicaoMapa { tpSimplificado, tpCompleto };
enum TModoOperacao { mdAsproTPS, mdAsproMAP, mdTurboMap };
enum TMarchaLenta { mlMap, mlTPS };
// mdModo_Max is a fourth value the map file accepts: ModoInjecao ordinals 0 to 3 are read back.
enum TModoInjecao { mdNormal, mdAlternada, mdSemisequencial, mdModo_Max };
enum TBancadaB { mdIndependente, mdSimultanea };
enum TLeituraRotacao { lrDistribuidor, lrRoda, lrDistribuidorRoda };
// Twelve members; the map file refuses a RodaFonica ordinal of 12 or more.
enum TRodaFonica { rf60, rf48, rf361, rf362, rf241, rf121, rf123, rf2, rf3, rf4, rf12, rf24 };
enum TSensorRotacao { srHall, srIndutivo, srHallDescida, srIndutivoDescida };
enum TTipoBobina { tbSimples, tbDupla, tbIndividual };
enum TModoIgnicao { mdDistribuidor, mdCentelhaPerdida, mdSequencial };
enum TModuloIgnicao { miMI, miPowerSpark, miMSD };
enum TSincronismoFase { sfAMPS, sfPMPS };
enum TModo { modoFaixa, modoGatilho };
enum TBooster { booBotao, booTempo };
// The ordinals 0, 1 and 2 match IntToBancada and BancadaToInt, and the file stores them for the
// start and acceleration settings.
enum TBancada { AB, A, B };
enum TAceleracao { map, tps };

// The map file stores these ordinals.
static_assert(tpCompleto == 1 && mdTurboMap == 2 && mlTPS == 1 && mdModo_Max == 3 && mdSimultanea == 1);
// Each assert fixes the last enumerator, and so the member count, that the map file's range checks
// rely on. Inserting a member, say before rf2, breaks the build instead of shifting stored values.
static_assert(lrDistribuidorRoda == 2 && rf2 == 7 && rf24 == 11 && srIndutivoDescida == 3);
static_assert(tbIndividual == 2 && mdSequencial == 2 && miMSD == 2 && sfPMPS == 1);
static_assert(modoGatilho == 1 && booTempo == 1 && B == 2 && tps == 1);

using TListaDouble = TList<double>;
using TListaInteger = TList<int>;

// Saved field by field in the map file. QtdSonda goes under the name CSSondaReferencia, and
// IntervIgn is stored in an Integer field, so 2.5 comes back as 2.
class TCorrecaoSondaLambda {
public:
    // Read only by TRegistrarEntidade::Register, which needs a ClassName on each class it is
    // given.
    static constexpr const char *ClassName = "TCorrecaoSondaLambda";
    double RPMMin = 0;
    int TempMotor = 0;
    int QtdSonda = 0;
    double ObjetivoNarrow = 0;
    int Aquecimento = 0;
    double CorrecaoPos = 0;
    double IntervIgn = 0;
    double RPMMax = 0;
    bool Habilitada = false;
    double CorrecaoNeg = 0;
    int TpsAbaixo = 0;
    double MapAbaixo = 0;
    double ObjetivoWide = 0;
    int SondaAtiva = 0;
};

// The fuel part's idle-by-TPS settings, stored as the ML-prefixed fields of the map file.
class TMarchaLentaPorTPS {
public:
    bool Habilitado = false;
    double TempoInjecao = 0;
    double CorrecaoMotorFrio = 0;
    int TPSAbaixo = 0;
    double RPMAbaixo = 0;
};

class TAuxiliarPartida {
public:
    bool Ligado = false;
    double MotorFrio = 0;
    double MotorQuente = 0;
    double AbaixoDe = 0;
    TBancada Bancada = AB;
    double CorrigirETPS = 0;
    double ManterCorrecaoETPS = 0;
};

class TPartidaFrio {
public:
    bool Habilitado = false;
    double AcioneInjetoresPor = 0;
    bool UtilizarBotaoCorte = false;
    TBancada Bancada = AB;
};

class TCUTOFF {
public:
    bool Habilitado = false;
    double RotacaoAcima = 0;
    double TPS0em = 0;
    bool ETPSFecharTotalmente = false;
};

class TAceleracaoRapida {
public:
    bool Ligado = false;
    double MotorFrio = 0;
    double MotorQuente = 0;
    TAceleracao AceleracaoRapidaPor = map;
    int QuandoVariar = 0;
    double AbaixoDe = 0;
    TBancada Bancada = AB;
};

// Owns six setting groups and the fuel tables. On saving, MapBancadaA and MapBancadaB store up to
// 31 entries, the two TPS tables and CorrecaoTPS 11, CorrecaoMAP 31, CorrecaoRPM 101 and
// CorrecaoBateria 8. CorrecaoTempAr stores as many entries as CorrecaoTempMotor holds. Saving
// fails when a table is shorter than its count.
class TInjecaoCombustivel {
public:
    static constexpr const char *ClassName = "TInjecaoCombustivel";
    TInjecaoCombustivel();
    ~TInjecaoCombustivel();

    TListaDouble CorrecaoTPS, CorrecaoMAP, CorrecaoTempAr, CorrecaoTempMotor;
    // References stay valid until TMapa::Limpar replaces the whole fuel part.
    TCorrecaoSondaLambda &CorrecaoSonda() { return *FCorrecaoSonda; }
    TListaDouble CorrecaoRPM, CorrecaoBateria, MapBancadaB, MapBancadaA, TPSBancadaB, TPSBancadaA;
    TAuxiliarPartida &AuxiliarPartida() { return *FAuxiliarPartida; }
    TPartidaFrio &PartidaFrio() { return *FPartidaFrio; }
    TCUTOFF &CutOff() { return *FCutOff; }
    TAceleracaoRapida &AceleracaoRapida() { return *FAceleracaoRapida; }
    TMarchaLentaPorTPS &MarchaLentaPorTPS() { return *FMarchaLentaPorTPS; }
    const TCorrecaoSondaLambda &CorrecaoSonda() const { return *FCorrecaoSonda; }
    const TAuxiliarPartida &AuxiliarPartida() const { return *FAuxiliarPartida; }
    const TPartidaFrio &PartidaFrio() const { return *FPartidaFrio; }
    const TCUTOFF &CutOff() const { return *FCutOff; }
    const TAceleracaoRapida &AceleracaoRapida() const { return *FAceleracaoRapida; }
    const TMarchaLentaPorTPS &MarchaLentaPorTPS() const { return *FMarchaLentaPorTPS; }

private:
    std::unique_ptr<TMarchaLentaPorTPS> FMarchaLentaPorTPS;
    std::unique_ptr<TCorrecaoSondaLambda> FCorrecaoSonda;
    std::unique_ptr<TAuxiliarPartida> FAuxiliarPartida;
    std::unique_ptr<TPartidaFrio> FPartidaFrio;
    std::unique_ptr<TCUTOFF> FCutOff;
    std::unique_ptr<TAceleracaoRapida> FAceleracaoRapida;
};

// Idle ignition correction, stored under IGCorrecaoML names; ArCondicionadoLigado and
// VelocidadeDeAtuacao are plain integers there.
class TCorrecaoMarchaLenta {
public:
    double ObjetivoQuente = 0;
    double AvancoMaximo = 0;
    int VelocidadeDeAtuacao = 0;
    double FaixaDeOpAcima = 0;
    bool Habilitado = false;
    double AvancoMinimo = 0;
    double FaixaDeOpAbaixo = 0;
    double ObjetivoFrio = 0;
    int ArCondicionadoLigado = 0;
};

// On saving, AvancoPorRotacao stores 101 entries, CorrecaoPorTPS and CargaDeBobina 11, and
// CorrecaoPorMAP 31. Both temperature tables store as many entries as the fuel part's
// CorrecaoTempMotor holds, so shortening that fuel table also shortens what is saved here.
class TIgnicao {
public:
    TIgnicao();
    ~TIgnicao();
    TListaDouble CorrecaoPorTPS, AvancoPorRotacao, CorrecaoPorMAP, CorrecaoPorTempAr, CorrecaoPorTempMotor;
    TCorrecaoMarchaLenta &CorrecaoMarchaLenta() { return *FCorrecaoMarchaLenta; }
    const TCorrecaoMarchaLenta &CorrecaoMarchaLenta() const { return *FCorrecaoMarchaLenta; }
    TListaDouble CargaDeBobina;

private:
    std::unique_ptr<TCorrecaoMarchaLenta> FCorrecaoMarchaLenta;
};

// The map file stores each field under "ConfigurarLimites" plus a name written out in the field
// table, so renaming a member here does not change the file.
class TConfigurarLimites {
public:
    bool RotacaoMaximaHabilitado = false, RotacaoMaximaAlerta = false;
    double RotacaoMaximaCorteDeGiro = 0;
    int RotacaoMaximaCorteDeGiroPor = 0;
    bool PressaoTurboHabilitado = false, PressaoTurboAlterta = false;
    double PressaoTurboCorteAcima = 0, PressaoTurboLiberaEm = 0;
    bool AvancoIgHabilitado = false, AvancoIgAlerta = false;
    double AvancoIgAvanco = 0;
    bool TempMotorHabilitado = false, TempMotorAlerta = false;
    int TempMotorCorteEm = 0;
    double TempMotorLimitarRotacao = 0;
    bool PressaoMaxOleoHabilitado = false, PressaoMaxOleoAlerta = false;
    double PressaoMaxOleoCorteEm = 0, PressaoMaxOleoMedicaoAcima = 0;
    bool PressaoMinOleoHabilitado = false, PressaoMinOleoAlerta = false;
    double PressaoMinOleoCorteEm = 0, PressaoMinOleoMedicaoAcima = 0;
    int PressaoMinOleoApagarMotor = 0;
    bool PressaoMinCombHabilitado = false, PressaoMinCombAlerta = false;
    double PressaoMinCombCorteEm = 0, PressaoMinCombMedicaoAcima = 0;
};

// PontoInicao, AjusteInjecao, ManterCorrecaoPor and LiberacaoSuavePor are stored rounded to whole
// numbers; the other values keep their fractions.
class TCorteArrancada {
public:
    double CorteArrancada = 0, LiberarCorte = 0, PontoInicao = 0, AjusteInjecao = 0, AplicarAjustes = 0,
           ManterBotaoPressionado = 0;
    bool CorteInstantaneo = false;
    double ManterCorrecaoPor = 0, LiberacaoSuavePor = 0;
};

class TShiftLight {
public:
    bool Ativo = false;
    double ComecaPiscarAntes = 0;
    double LigarRPM = 0;
    bool SinalInvertido = false;
};

// Modo is stored as its ordinal, 0 or 1.
class TShiftStage {
public:
    bool Ativo = false;
    TModo Modo = modoFaixa;
    double LigarRPM = 0, DesligarRPM = 0;
    bool SinalInvertido = false;
};

// Owns the shift light and shift stage settings, both created with the object.
class TShiftRPM {
public:
    TShiftRPM();
    ~TShiftRPM();
    TShiftLight &ShiftLight() { return *FShiftLight; }
    TShiftStage &ShiftStage() { return *FShiftStage; }
    const TShiftLight &ShiftLight() const { return *FShiftLight; }
    const TShiftStage &ShiftStage() const { return *FShiftStage; }

private:
    std::unique_ptr<TShiftLight> FShiftLight;
    std::unique_ptr<TShiftStage> FShiftStage;
};

// Combustivel is stored rounded to a whole number.
class TPowerShift {
public:
    bool Ativo = false;
    int TPSMinimo = 0;
    double RPMMinimo = 0, TempoCorteIgnicao = 0, AvancoIgnicao = 0, Combustivel = 0;
    int TempoDecaimento = 0;
    double RearmeBotaoSolto = 0;
    bool AcionamentoInvertido = false;
};

class TPressureStage {
public:
    bool Ativo = false;
    TModo Modo = modoFaixa;
    double LigarBar = 0, DesligarBar = 0;
    bool AcionamentoInvertido = false;
};

// CorrigirInjecao is stored rounded to a whole number.
class TControleMarchaLenta {
public:
    bool Ativo = false;
    int ManterAcionadoAbaixo = 0;
    double AcionarAbaixoDe = 0;
    int PermanecerAcionadoPor = 0, PermanecerPartidaPor = 0;
    double CorrigirInjecao = 0;
};

class TVentoinhaMotor {
public:
    int LigarCom = 0, DesligarCom = 0;
    double CorrigirETPS = 0;
    int ManterCorrecaoETPS = 0;
};

// ALSETPS1 to ALSETPS3 are not among the map file's fields, so an opened map has them at zero. The
// three ALSCorrigir values and ALSLentaCorrInjecao are stored rounded.
class TAntiLagRally {
public:
    bool Ativo = false;
    int CondideraTPSSolto = 0, PermanecerALPPor = 0;
    double ALSLentaCorte = 0, ALSLentaCorrIgnicao = 0, ALSLentaCorrInjecao = 0;
    double ALSCorte1 = 0, ALSAvanco1 = 0, ALSCorrigir1 = 0, ALSETPS1 = 0;
    double ALSCorte2 = 0, ALSAvanco2 = 0, ALSCorrigir2 = 0, ALSETPS2 = 0;
    double ALSCorte3 = 0, ALSAvanco3 = 0, ALSCorrigir3 = 0, ALSETPS3 = 0;
};

class TAntiLagTurbo {
public:
    bool Ativo = false;
    double Iniciar = 0, Terminar = 0, CorrigirPonto = 0;
    int Enriquecer = 0, TPSMinimo = 0;
};

// CorrigirInjecao is stored rounded; the other corrections keep their fractions.
class TControleArCondicionado {
public:
    bool Ativo = false;
    double RotacaoMinima = 0, AtrasoParaLigarEmbreagem = 0, AtrasoParaLigarVentoinhaAr = 0, CorrigirInjecao = 0,
           CorrigirIgnicao = 0, CorrigirEPTS = 0;
    bool AtivarSolenoideLenta = false;
    int AutoDesligarTPSAcima = 0;
};

// BoosterAcionadoPor is stored as ordinal 0 or 1.
class TControleBooster {
public:
    int NBooster = 0, BoosterBurnout = 0;
    TBooster BoosterAcionadoPor = booBotao;
    bool ManterBoosterAcionado = false;
    double TempoBooster1 = 0, TempoBooster2 = 0, TempoBooster3 = 0, TempoBooster4 = 0;
};

// TPSMinimo is stored rounded. NitroRPM must hold at least 7 entries when the map is saved, and an
// opened map has exactly 7.
class TRetardoNitro {
public:
    bool Ativo = false;
    double RotacaoMinima = 0, TPSMinimo = 0;
    TListaDouble NitroRPM;
};

class TComandoVariavel {
public:
    bool Ativo = false;
    double AcionarComandoAcima = 0;
    bool AcionamentoInvertido = false;
};

// Owns twelve special-function groups, each created with the object. CorteBurnoutBooster is not
// among the map file's fields, and ControleLargadaAtivo is written empty and never read back. An
// opened map therefore has both at their start values.
class TFuncoesEspeciais {
public:
    TFuncoesEspeciais();
    ~TFuncoesEspeciais();
    // Replaces the launch cut, shift, power shift, pressure stage and idle actuator
    // settings with new, empty ones.
    void Limpar();

    double CorteBurnout = 0;
    TCorteArrancada &CorteArrancada() { return *FCorteArrancada; }
    // Each list must hold at least 8 entries when saved, and an opened map has exactly 8 in each.
    TListaDouble ControleLargadaPontos, ControleLargadaRPM;
    bool ControleLargadaAtivo = false;
    TShiftRPM &ShiftPorRPM() { return *FShiftPorRPM; }
    TPowerShift &PowerShift() { return *FPowerShift; }
    TPressureStage &PressureStage() { return *FPressureStage; }
    TControleMarchaLenta &ControleMarchaLenta() { return *FControleMarchaLenta; }
    TVentoinhaMotor &VentoinhaMotor() { return *FVentoinhaMotor; }
    TAntiLagRally &AntiLagRally() { return *FAntiLagRally; }
    TAntiLagTurbo &AntiLagTurbo() { return *FAntiLagTurbo; }
    TControleArCondicionado &ControleArCondicionado() { return *FControleArCondicionado; }
    TControleBooster &ControleBooster() { return *FControleBooster; }
    TRetardoNitro &RetardoNitro() { return *FRetardoNitro; }
    TComandoVariavel &ComandoVariavel() { return *FComandoVariavel; }
    const TCorteArrancada &CorteArrancada() const { return *FCorteArrancada; }
    const TShiftRPM &ShiftPorRPM() const { return *FShiftPorRPM; }
    const TPowerShift &PowerShift() const { return *FPowerShift; }
    const TPressureStage &PressureStage() const { return *FPressureStage; }
    const TControleMarchaLenta &ControleMarchaLenta() const { return *FControleMarchaLenta; }
    const TVentoinhaMotor &VentoinhaMotor() const { return *FVentoinhaMotor; }
    const TAntiLagRally &AntiLagRally() const { return *FAntiLagRally; }
    const TAntiLagTurbo &AntiLagTurbo() const { return *FAntiLagTurbo; }
    const TControleArCondicionado &ControleArCondicionado() const { return *FControleArCondicionado; }
    const TControleBooster &ControleBooster() const { return *FControleBooster; }
    const TRetardoNitro &RetardoNitro() const { return *FRetardoNitro; }
    const TComandoVariavel &ComandoVariavel() const { return *FComandoVariavel; }
    int CorteBurnoutBooster = 0;

private:
    std::unique_ptr<TCorteArrancada> FCorteArrancada;
    std::unique_ptr<TShiftRPM> FShiftPorRPM;
    std::unique_ptr<TPowerShift> FPowerShift;
    std::unique_ptr<TPressureStage> FPressureStage;
    std::unique_ptr<TControleMarchaLenta> FControleMarchaLenta;
    std::unique_ptr<TVentoinhaMotor> FVentoinhaMotor;
    std::unique_ptr<TAntiLagRally> FAntiLagRally;
    std::unique_ptr<TAntiLagTurbo> FAntiLagTurbo;
    std::unique_ptr<TControleArCondicionado> FControleArCondicionado;
    std::unique_ptr<TControleBooster> FControleBooster;
    std::unique_ptr<TRetardoNitro> FRetardoNitro;
    std::unique_ptr<TComandoVariavel> FComandoVariavel;
};

// Not among the map file's fields; an opened map has all four at zero.
class TGerador {
public:
    int TaxaCompressao = 0, VazaoInjetores = 0, Combustivel = 0, ComandoValvula = 0;
};

// Only its name is registered.
class TMapaConfig {
public:
    static constexpr const char *ClassName = "TMapaConfig";
    double Rotacao = 0;
};

// What the map needs of the program's boxes when a map file of its name exists.
class IDialogosMapa {
public:
    virtual ~IDialogosMapa() = default;
    // The confirmation box: true only on yes.
    virtual bool Confirmar(const QString &texto) = 0;
    // The input box: false when cancelled; valor holds the default text and the answer.
    virtual bool InformarTexto(const QString &titulo, const QString &prompt, QString &valor) = 0;
};
// Replaces the registered dialogs, and nullptr unregisters them. The pointer is not owned.
void RegistrarDialogosMapa(IDialogosMapa *dialogos);
IDialogosMapa *DialogosMapa();

// The map and its image. Both constructors create all five parts first, so the accessors return
// live objects.
class TMapa {
public:
    static constexpr const char *ClassName = "TMapa";
    // TamanhoImagem is the length checked and stored in the map file. TamanhoRxMapa adds the
    // carried byte, which the file does not keep, so an opened map has it at zero.
    static constexpr int TamanhoImagem = 2048;
    static constexpr int TamanhoRxMapa = 2049;

    // Both arguments are ignored: the result has default fields and a zeroed image.
    TMapa(const QString &FNome = QString(), bool PC = false);
    // Copies the image (at least 2048 bytes; the 2049th is carried along when given)
    // and decodes it, after the map-file name step. Throws Exception on a short image.
    TMapa(const QString &nomeMapa, const QString &nomeEquipamento, const QByteArray &imagem);
    ~TMapa();
    // Copying is deleted because the parts are owned through unique_ptr.
    TMapa(const TMapa &) = delete;
    TMapa &operator=(const TMapa &) = delete;

    // Replaces the fuel settings and the cleared special functions with new, empty ones.
    void Limpar();
    // Writes the map file "<maps folder>/<NomeMapa>.zmbx"; throws on failure, and ends
    // with the silent abort when the user declined to overwrite that file.
    void Salvar();
    void SalvarDados() {}
    void GerarBancadaAB_TPS() {}
    void GerarBancadaAB_MAP() {}
    // Encodes the objects into RxMapa; throws EListError, writing nothing, when a list
    // holds fewer entries than the image takes.
    void PC_TO_ECU();
    static int IntToBancada(TBancada pBancada);
    static TBancada BancadaToInt(int pInt);

    QString NomeEquipamento;
    QString NomeMapa;
    TEdicaoMapa TipoMapa = tpSimplificado;
    TModoInjecao ModoInjecao = mdNormal;
    TModoIgnicao ModoIgnicao = mdDistribuidor;
    TBancadaB BancadaB = mdIndependente;
    TModuloIgnicao ModuloIgnicao = miMI;
    TLeituraRotacao LeituraRotacao = lrDistribuidor;
    int NumeroCilindro = 0;
    double DeadTimeB = 0;
    double LimiteMapasMAP = 0;
    double DeadTimeA = 0;
    int DenteSincronismo = 0;
    double TempFrio = 0;
    TSensorRotacao SensorRotacao = srHall;
    TMarchaLenta MarchaLenta = mlMap;
    TRodaFonica RodaFonica = rf60;
    double LimiteMapasRPM = 0;
    TTipoBobina TipoBobina = tbSimples;
    TModoOperacao ModoOperacao = mdAsproTPS;
    double TempQuente = 0;
    TInjecaoCombustivel &InjecaoCombustivel() { return *FInjecaoCombustivel; }
    const TInjecaoCombustivel &InjecaoCombustivel() const { return *FInjecaoCombustivel; }
    // Written as an empty field and not read back, so an opened map has sfAMPS.
    TSincronismoFase SincronismoFase = sfAMPS;
    // Set to the maps-folder path by the name step and by Salvar. Abrir sets it to the path it
    // opened instead.
    QString NomeArquivo;
    TFuncoesEspeciais &FuncoesEspeciais() { return *FFuncoesEspeciais; }
    const TFuncoesEspeciais &FuncoesEspeciais() const { return *FFuncoesEspeciais; }
    // Not stored in the map file, nor are SensorDeFase and InicioBancadaB; an opened map has them
    // at their start values.
    int RetornoLimiteMAP = 0;
    TIgnicao &Ignicao() { return *FIgnicao; }
    const TIgnicao &Ignicao() const { return *FIgnicao; }
    TConfigurarLimites &ConfigurarLimites() { return *FConfigurarLimites; }
    const TConfigurarLimites &ConfigurarLimites() const { return *FConfigurarLimites; }
    // Stored as LentaTPSAbaixo and LentaRPMAbaixo.
    int LentaTPSMax = 0;
    double LentaRPMMax = 0;
    TSensorRotacao SensorDeFase = srHall;
    // The file stores 5 input, 8 output and 4 sensor entries. Saving needs at least that many, and
    // opening gives exactly that many. Salvar also adjusts input entry 2 for sequential ignition.
    TListaInteger ConfigurarEntrada;
    TListaInteger ConfigurarSaidas;
    TListaInteger ConfigurarSensores;
    TGerador &Validar() { return *FValidar; }
    const TGerador &Validar() const { return *FValidar; }
    double InicioBancadaB = 0;

    // A flag counts as set only when it is the text "1". The file stores one character per flag
    // and saves any other text as 0, so after opening each flag is "0" or "1".
    std::array<QString, 52> FFlag_Mapa_0_A;
    std::array<QString, 26> FFlag_Mapa_2_A;
    std::array<QString, 81> FDataLogger_Canais;
    // Zero-initialised, so a map made without an image has all 2049 bytes zero.
    std::array<uint8_t, TamanhoRxMapa> RxMapa{};

    // The maps folder (the system's "C:\Zembrax\Mapas\").
    static QString PastaMapas();
    // Reads a map file into a new map; throws, and gives nothing, when the file is
    // not a map file of this kind.
    static std::unique_ptr<TMapa> Abrir(const QString &arquivo);

private:
    void criarPartes();
    // Runs the name step, then DecodificarMapa. The name step compares RxMapa with any saved file
    // of that name, so the image must be in place first.
    void ECU_TO_PC(const QString &nomeMapa);
    // The file-name step of ECU_TO_PC.
    void escolherNomeArquivo(const QString &nomeMapa);
    void AjustarEntradaSequencial();

    std::unique_ptr<TInjecaoCombustivel> FInjecaoCombustivel;
    std::unique_ptr<TIgnicao> FIgnicao;
    std::unique_ptr<TConfigurarLimites> FConfigurarLimites;
    std::unique_ptr<TFuncoesEspeciais> FFuncoesEspeciais;
    std::unique_ptr<TGerador> FValidar;
    // The file the user declined to overwrite; Salvar writes nothing there.
    QString FArquivoRecusado;
};

// Decodes RxMapa into the objects: flag groups, lists (entries set by index, so a
// second decoding does not add entries) and settings.
void DecodificarMapa(TMapa &m);

// Registration of the module's classes by name (uEuORM.RegistrarClasse): the name
// is read and nothing is kept.
class TRegistrarEntidade {
public:
    // Compiles only for classes with a static ClassName. Nothing is stored, so a second call has
    // no further effect.
    template <typename T>
    static void Register()
    {
        [[maybe_unused]] const char *nome = T::ClassName;
    }
};

// The module's start-up: registers TMapa, TInjecaoCombustivel, TCorrecaoSondaLambda
// and TMapaConfig, in this order. Creates nothing.
void InicializarClasseMapa();
// True once InicializarClasseMapa has run; nothing resets it.
bool ClasseMapaInicializada();

} // namespace uClasseMapa
