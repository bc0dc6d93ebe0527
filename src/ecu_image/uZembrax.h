#pragma once
// One ECU calibration ("map"): the 896-byte image as loaded and as encoded, and
// the typed parts that the editors and set-up forms read and change directly.
// Every part is owned by its map; releasing the map releases the whole tree.

#include "Currency.h"
#include "uClasseAlerta.h"
#include "uListas.h"
#include "uZembraxAjustesAdicionais.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

enum TTipoGeracao : int { geracao1, geracao2 };
enum TTipoECU : int { efiJ9, efiX9, efiX8 };
enum TTipoMapa : int { tpMAP, tpTPS, tpMAP_TPS };
enum TTipoBancada : int { tpAB_Simultanea, tpAB_Independentes };
enum TTipoInjecao : int { tpMultiponto, tpSemisequencial };
enum TRodaFonica : int {
    rf60_2, rf48_2, rf36_2, rf36_1, rf30_2, rf30_1, rf24_2, rf24_1, rf16_3, rf15_2, rf12_2, rf12_1, rf36_2_2_2
};
enum TTipoIgnicao : int { tpIndutiva, tpMSD };
enum TTensaoSaida : int { tp12v, tp5v };
enum TTipoBorda : int { tpSubida, tpDescida };
enum TTipoSensorPressao : int { spDesligado, spVDO, spPS10 };
enum TLeituraRotacao : int { tpRodaFonica, tpDistribuidor, tpRodaFonicaDistribuidor };
enum TSensorRotacao : int { tpHall, tpIndutivo, tpIndutivoS };
enum TTipoBobina : int { tpCentelhaPerdida, tpIndividual };

// Size of the image lists and buffers: the 896 image bytes and one byte carried along.
constexpr int TamanhoImagem = 897;

// Custom calibration of a pressure sensor (three raw bytes of the image).
class TSensorPressao {
public:
    int TensaoParaPressaoMaxima = 0; // tenths of a volt
    int TensaoEm0Bar = 0;            // tenths of a volt
    int PressaoMaxima = 0;           // tenths of a bar
};

class TConfiguracoes {
public:
    Currency RotacaoMaxima; // rpm, whole number
    int NumeroCilindro = 0;
    uint8_t ResolucaoMAPA_B = 0; // 1, 22 or 40 (step = code x 0.001 ms)
    uint8_t ResolucaoMAPA_A = 0;
    Currency PressaoMaxima; // bar, two decimals
    TTipoMapa MapaPrincipal = tpMAP;
    TTipoBancada TipoBancada = tpAB_Simultanea;
    TTipoInjecao TipoInjecao = tpMultiponto;
    TTipoMapa InjecaoRapidaPor = tpMAP;
    TTipoMapa LentaPor = tpMAP;
    int Utilizar3D = 0; // 0 off, 1 by MAP, 2 by TPS
    Currency Dwell;     // ms, for the base-map generator only
    Currency JanelaDistribuidor; // degrees, steps of 0.25
    TLeituraRotacao LeituraRotacao = tpRodaFonica;
    TSensorRotacao SensorRotacao = tpHall;
    TTensaoSaida TensaoSaidaIgnicao = tp12v;
    TRodaFonica RodaFonica = rf60_2;
    TTipoIgnicao TipoIgnicao = tpIndutiva;
    TTipoBorda TipoBorda = tpSubida;
    Currency DeadTimeB; // ms, three decimals
    Currency DeadTimeA;
    int TaxaCompressao = 0; // choice index of the base-map generator
    TTipoSensorPressao SensorPressaoComb = spDesligado;
    TTipoSensorPressao SensorPressaoOleo = spDesligado;
    TSensorPressao SensorPressaoOleoPersonalizado;
    TSensorPressao SensorPressaoCombustivelPersonalizado;
    int DenteSincronismo = 0;
    Currency AjusteFino; // degrees, steps of 0.25
    TTipoBobina TipoDeBobina = tpCentelhaPerdida;

    // Index 0..30 of the first MAP axis point equal to PressaoMaxima; 0 when none is.
    int MapMaximoInteger() const;
    // Index 0..100 of the first rpm axis point equal to RotacaoMaxima; 0 when none is.
    int RotacaoMaximaInteger() const;
};

// ECU display settings.
class TInterfaces {
public:
    int IluminacaoNoite = 0;
    int IluminacaoDia = 0;
    bool BEEP = false;
};

// Acceleration enrichment.
class TInjecaoRapida {
public:
    Currency PulsoAdicionalPAlta; // ms
    int TemperaturaConsideradaQuente = 0;
    Currency PulsoAdicionalP1000RPM; // ms
    int RotacaoConsideradaAlta = 0;  // rpm, steps of 100
    int VariacaoTPS = 0;             // percent
    int AumentoDaRapidaMotorFrio = 0; // percent, steps of 10
    int TemperaturaConsideradaFrio = 0;
    int RotacaoMaximaPInjecaoRapida = 0; // rpm, steps of 100
    int BancadaAeB = 0;    // 0 bank A, 1 banks A and B
    int Sensibilidade = 0; // 0 low, 1 high
};

// One 500-rpm row of the complementary 3-D fuel map: 8 signed percentages.
class TMapa3DComplementar {
public:
    TList<int8_t> Lista;
};

class TInjecao {
public:
    TList<int8_t> InjecaoXRPM;              // percent, rpm 200..20000
    TList<Currency> InjecaoCorrecaoBateria; // ms, 8..15 V
    TList<int8_t> CorrecaoTempAr;           // -20..180 C
    TList<int8_t> CorrecaoTempMotor;        // -20..130 C
    TList<int8_t> CompensacaoPorTPS;        // TPS 0..100 % by 10
    TList<Currency> MapaPrincipal_B;        // ms, one per MAP axis point
    TList<Currency> MapaPrincipal_A;
    TList<Currency> TPS_BCopia; // TPS_B as decoded
    TList<Currency> TPS_A;      // ms, TPS 0..100 % by 5
    TList<int> MarchaLentaPorTPSA; // microseconds
    TList<int> MarchaLentaPorTPSB;
    TInjecaoRapida InjecaoRapida;
    TObjectList<TMapa3DComplementar> Mapa3DComplementar; // 12 rows
    int AjusteRapidoMapaPrincipalB = 0; // signed percent
    int AjusteRapidoMapaPrincipalA = 0;
    TList<Currency> TPS_B;
    TList<Currency> TPS_ACopia; // TPS_A as decoded
};

// Dwell in microseconds by battery voltage.
class TControleDwell {
public:
    int Volt12 = 0;
    int Volt8 = 0;
    int Volt10 = 0;
    int Volt16 = 0;
    int Volt14 = 0;
};

class TIgnicao {
public:
    TList<Currency> IgnicaoXRPM;       // degrees, -15..48.75, rpm 200..20000
    TList<Currency> IgnicaoXMAP;       // correction, one per MAP axis point
    TList<Currency> IgnicaoXTempAr;    // -20..180 C
    TList<Currency> IgnicaoXTempMotor; // -20..130 C
    TList<Currency> IgnicaoXTPS;       // TPS 0..100 % by 10
    Currency AjusteRapidoIgnicao;
    TControleDwell ControleDwell;
    TList<Currency> IgnicaoXRPMCopia; // as decoded, or as of the last upload
};

class TAlertas {
public:
    TAlerta_TempMotor TempMotor;
    TAlerta_Injetores Injetores;
    TAlerta_Rotacao Rotacao;
    TAlerta_Oleo Oleo;
    TAlerta_Combustivel Combustivel;
    TAlerta_Pressao Pressao;
};

// Map passwords are four characters; this text means "no password".
inline constexpr char MarcadorSemSenha[] = "0000";
bool EhMarcadorSemSenha(const QString &senha);

class TControleMapa {
public:
    QString NomeMapa2;
    QString NomeMapa3;
    QString NomeMapa1;
    QString NomeMapa4;
    QString NomeMapa5;
    int MapaAtivo = 0; // 1..5
    QString Senha;
    bool SenhaHabilitada = false;
    QString SenhaPartida; // engine-start password, four characters
    bool SenhaPartidaHabilitada = false;
    // The name of a map in none of the ECU's slots (from a file or the generator).
    QString NomeMapaSemSlot;

    // The name of slot MapaAtivo; for any other number, NomeMapaSemSlot.
    QString NomeMapaAtivo() const;
    void SetNomeMapaAtivo(const QString &nome);
    // The active map and every name taken from de; the passwords stay, as the image has them.
    void CopiarNomes(const TControleMapa &de);
};

// Function codes of the auxiliary outputs, the inputs and the ignition outputs.
class TEntradaSaidas {
public:
    int Saida2 = 0;
    int Saida3 = 0;
    int Saida1 = 0;
    int Saida4 = 0;
    int Entrada1 = 0;
    int Entrada2 = 0;
    int Entrada3 = 0;
    int Ignicao2 = 0;
    int Ignicao3 = 0;
    int Ignicao1 = 0;
    int Entrada4 = 0;
    int Ignicao4 = 0;
};

class TAuxiliares {
public:
    TControleLargada ControleLargada;
    TTipoBombaCombustivel BombaCombustivel = tpTemporizada;
    TEletroventilador Eletroventilador;
    TModoBurnout ModoBurnout;
    TControleLendaPorPonto ControleDeLentaPorPonto;
    TPartidaDoMotor PartidaDoMotor;
    TComandoVariavel ComandoVariavel;
    TShiftAlert ShiftAlert;
    TCorteNaDesaceleracao CutOff;
    TLimitadorDeRotacaoEPressao LimitadorDeRotacaoEPressao;
    TCorteDeArrancada CorteDeArrancada;
    TAntiLag AntiLag;
    TControleDeBoost ControleDeBOOST;
    TAtuadorDeLenta AtuadorDeLenta;
    TMalhaFechadaPorSonda MalhaFechadaPorSonda;
    TConfiguracaoSondaLambda ConfiguracaoSondaLambda;
    TPartidaNaTela PartidaNaTela;
    TShiftGear ShiftGear;
};

// The main window's map block buffers, which Salvar keeps in step with the image:
// block 0 (the image, 897 bytes), block 1 (active map and names, 129), block 2
// (the complementary 3-D map from byte 16, 257).
struct TBlocosMapa {
    QByteArray xMap_00 = QByteArray(897, '\0');
    QByteArray xMap_01 = QByteArray(129, '\0');
    QByteArray xMap_04 = QByteArray(257, '\0');
};

class TZembrax {
public:
    TZembrax() = default;
    TZembrax(const TZembrax &) = delete;
    TZembrax &operator=(const TZembrax &) = delete;

    TConfiguracoes Configuracoes;
    TInjecao Injecao;
    TIgnicao Ignicao;
    TAlertas Alertas;
    TList<uint8_t> RX; // the image as encoded (897 entries once decoded)
    TControleMapa ControleMapa;
    TEntradaSaidas EntradaSaida;
    TDatalogger DataLogger;
    TAuxiliares AjustesAdicionais;
    TList<int8_t> RX8; // the image as loaded, signed
    QString NomeMapa;
    QString NomeArquivo;
    Currency Versao; // 2 for a map from the ECU or a file, 0 for a new map
    TInterfaces Interfaces;
    int VersaoManager = 0;
    std::array<uint8_t, TamanhoImagem> Buff{};  // the image as loaded
    std::array<uint8_t, 901> BuffBackup{};      // the undo copy (0..896 used)
    // The rest of the map as it arrived, for the undo: the complementary map's block
    // (xMap_04) and the names, which are no part of the image. Empty until it arrives.
    QByteArray Bloco04Backup;
    TControleMapa ControleBackup;

    // The undo copy becomes the map as it arrived: the image it was built from (RX8), or,
    // with pCodificado, its encoding (RX), for a map built from none (a new one) or just
    // written to its file; bloco04, the complementary map's block that came with it; and
    // its names. Done once each time a map arrives, by the one routine that receives
    // every map.
    void GuardarImagemDesfazer(bool pCodificado, const QByteArray &bloco04);

    // Steps in ms of the bank A and bank B main maps.
    Currency ResolucaoIncrementoA() const;
    Currency ResolucaoIncrementoB() const;
    // Lowest values of the ignition tables, in degrees.
    static Currency IgnicaoPontoMinimoCorrecaoRPM() { return Currency(-15); }
    static Currency IgnicaoPontoMinimoCorrecaoMAP_TempMotor() { return Currency::fromRaw(-317500); }
    static Currency IgnicaoPontoMinimoCorrecaoTempAr() { return Currency(-25); }

    static int Boolean(bool pHabilitado) { return pHabilitado ? 1 : 0; }

    // ---- decoding: from Buff (unsigned) and RX8 (signed); lists are appended to ----
    // ECU: the image came from the ECU or a map file (false: a new map from MapaPadrao).
    void CarregarConfiguracoes(bool ECU);
    void CarregarAjustesAdicionais();
    void CarregarAlertas();
    void CarregarEntradasESaidas(bool ECU);
    void CarregarDatalogger();
    void CarregarSensoresECalibracoes();
    void CarregarInjecao(bool ECU);
    void CarregarIgnicao(bool ECU);
    void CarregarControleDwell();
    void CarregarBoostTemp();
    // A new map from the default image; the caller sets the engine configuration first.
    void CarregarDados();

    // ---- encoding into RX ----
    // Encodes every part into RX (checksum in byte 895) and copies bytes 0..894 into
    // blocos.xMap_00 and the complementary 3-D map into blocos.xMap_04 from byte 16.
    // Raises EListError, writing nothing, when RX does not hold a decoded image.
    void Salvar(TBlocosMapa &blocos);
    // The same into the block buffers set with DefinirBlocosMapa (RX only when none are).
    void Salvar();
    void SalvarAjustesAdicionais();
    void SalvarBoostTemp();
    void SalvarControleDwell();
    // IgnicaoXRPMCopia := IgnicaoXRPM (done when the map goes to the ECU).
    void SalvarCopias();

private:
    void salvarImagem(TBlocosMapa *blocos);
};

// The choices of a comparison of two datalog files.
struct TMesclarLogger {
    QString Nome;
    QString Logger1;
    QString Logger2;
    bool RPM = false;
    bool TPS = false;
    bool MAP = false;
    bool PONTO = false;
    bool SONDA = false;
    bool TWOSTEP = false;
};

// The block buffers that Salvar() keeps in step; the main window sets its own
// (nullptr: none).
void DefinirBlocosMapa(TBlocosMapa *blocos);
TBlocosMapa *BlocosMapa();

// Entries whose image byte also belongs to another field that the encoder writes
// later: an edit of such an entry does not survive an encoding, so editors show it
// read-only, or edit the field that keeps the byte. InjecaoXRPM 80..98, IgnicaoXRPM
// 80..99, IgnicaoXMAP 29..30, BackFire and RotacaoMaximaConsideradaPartida (indice 0 for
// the last two; the cranking rpm is edited as PartidaNaTela.RPMDesliga, its byte's keeper).
enum class TCampoCompartilhado { InjecaoXRPM, IgnicaoXRPM, IgnicaoXMAP, BackFire, RotacaoMaximaConsideradaPartida };
bool EntradaCompartilhada(TCampoCompartilhado campo, int indice = 0);

// The value a field holds once encoded, as a decoding reads it back: v brought to the
// field's nearest code (ties to even; exact scalings truncate), kept within its raw
// range. `campo` is the field's path below TZembrax ("Injecao.MapaPrincipal_A",
// "Ignicao.ControleDwell.Volt8"); an unknown path returns v. What an editor shows
// after a value is entered, so the tuner reads what is sent.
Currency ValorGuardado(const char *campo, Currency v);
// v, a value field `campo` holds, times percentual / 100, to `decimais` (0..4) decimals
// rounded once, half away from zero, from the code the field keeps for it: a code finer than
// four decimals (an injector tick is 0.00106 ms) is not first rounded to four. 708 ticks are
// 0.75048 ms: 0.750, never 0.7505 and then 0.751. A value the field does not hold as it is
// is rounded as it stands.
Currency ArredondarGuardado(const char *campo, Currency v, int decimais, int percentual = 100);
// Whether `campo` is such a path (ValorGuardado knows it).
bool CampoDaImagem(const char *campo);

// ---- the current map -----------------------------------------------------------

// Empty (nullptr) when no map is open.
TZembrax *MapaAtual();
// Makes mapa the current map and releases the one held before; nullptr closes the map.
// Whatever refers to the map held before lets it go first (DefinirAvisoAntesDaTroca), by
// whichever path the map is replaced or dropped.
void DefinirMapaAtual(std::unique_ptr<TZembrax> mapa);
// Called before the current map is replaced or dropped, while it is still the current map
// and still alive: the main window lets its pages on that map go there. Empty: nothing.
void DefinirAvisoAntesDaTroca(std::function<void(TZembrax &antigo)> aviso);
// The notice set now (a test wraps it to look at the old map as the notice leaves it).
std::function<void(TZembrax &antigo)> AvisoAntesDaTroca();
// Called after each change of the current map (one arrives or goes, by any path); the
// main window sets from it what is live only while a map is open. Empty: nothing.
void DefinirAvisoMapaAtual(std::function<void()> aviso);

// ---- shared axes and default tables ----------------------------------------------

extern const std::array<Currency, 31> EixoMAP;   // bar
extern const std::array<QString, 31> LegendaMAP; // "-0.90" .. "-0.00", "0.20" .. "6.00"
// The caption of MAP point i as numbers are shown (with the program's decimal separator,
// 0 bar without a sign): "-0,90" .. "0,00", "0,20" .. "6,00".
QString RotuloMAP(int i);
// The first n such captions, each with a suffix (" bar").
QStringList RotulosMAP(int n, const QString &sufixo = QString());
extern const std::array<Currency, 101> EixoRPM;  // 200 .. 20200 rpm
extern const std::array<QString, 101> LegendaRPM; // "0.200" .. "20.200"
extern const std::array<QString, 21> LegendaTempAr;    // "-20°" .. "180°"
extern const std::array<QString, 16> LegendaTempMotor; // "-20°" .. "130°"
extern const std::array<QString, 21> LegendaTPS5;      // "0%" .. "100%"
extern const std::array<int, 33> EixoBoostRPM;         // 500 .. 16500 rpm
extern const std::array<QString, 33> LegendaBoostRPM;  // "500" .. "16500"
inline const std::array<int, 33> &EixoRPMBoost = EixoBoostRPM;
inline const std::array<QString, 33> &LegendasRPMBoost = LegendaBoostRPM;
// The advance-by-rpm table of a new map, degrees.
extern const std::array<Currency, 100> IgnicaoPadrao;
// The image of a new map; bytes 0..895 XOR to zero.
extern const std::array<uint8_t, TamanhoImagem> MapaPadrao;
// Milliseconds shown with three decimals.
inline constexpr char FormatoMS[] = "0.000";
// Largest time an injection-time word holds: 65535 ticks of 1.06 us, in ms.
inline const Currency MaximoTempoInjecao = Currency::fromRaw(694671);
// The synchronisation tooth of a map that never had one (what the ignition page shows).
inline constexpr int DenteSincronismoPadrao = 15;

// ---- operations ------------------------------------------------------------------------

// Bits are numbered from 0 (least significant); bits above 7 are not in the byte.
void SetBit(uint8_t &b, uint8_t n, bool value);
bool GetBit(uint8_t b, uint8_t n);
// Display name of an auxiliary-output function code.
QString NomeFuncaoSaida(int codigo);
// Main-map resolution code (1, 22, 40) to and from its position in a three-entry list.
int ResolucaoParaIndice(Currency resolucao);
uint8_t IndiceParaResolucao(int indice);
// Injector duty in percent at the maximum rpm; 0 when it cannot be computed.
Currency CalcularDutyInjecao(Currency pulso, Currency deadTime, Currency rotacaoMaxima);
// The pulse scaled by a percentage around the dead time, in whole microseconds, never negative.
Currency AplicarPercentualInjecao(Currency percentual, Currency pulso, Currency deadTime);

// Map names and passwords hold one byte per character (Latin-1).
QString BytesParaTexto(const uint8_t *bytes, int n);
uint8_t ByteDoCaractere(QChar c);
