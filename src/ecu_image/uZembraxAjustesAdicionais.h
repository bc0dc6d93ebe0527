#pragma once
// The auxiliary functions of a map and the settings of the ECU's datalogger.
// rpm fields hold rpm unless noted; "hundreds of rpm" fields hold the ECU's byte.

#include "Currency.h"
#include "uListas.h"

#include <cstdint>

enum TTipoCorte : int { tpCombustivel, tpIgnicao };
enum TTipoBombaCombustivel : int { tpTemporizada, tpSempreLigada, tpDesligada };
enum TTipoAcionamento : int { tpNormal, tpInvertido };
enum TTipoSonda : int { tsDesligada, tsPersonalizada, tsBandaEstreita, tsBandaLarga };

class TDatalogger {
public:
    int RotacaoInicioRPM = 0; // rpm, steps of 100
    bool Ativado = false;
    uint8_t TaxaAmostragem = 0; // 20, 50 or 100
    int InicioPor = 0;          // 0 two-step button, 1 rpm, 2 left button of the J9
    bool InicioPorRotacaoAtivo = false;
    bool InicioPorBotaoEsquerdoJ9 = false;
};

// Launch control by time steps: rpm limits in hundreds of rpm, times in tenths of a second.
class TControleLargada {
public:
    int RPM_2 = 0;
    int RPM_3 = 0;
    int RPM_1 = 0;
    int RPM_4 = 0;
    int RPM_5 = 0;
    int RPM_Inicial = 0;
    int Tempo_5 = 0;
    int Tempo_Inicial = 0;
    int Tempo_2 = 0;
    int Tempo_3 = 0;
    int Tempo_1 = 0;
    int Tempo_4 = 0;
    int Tempo_Final = 0;
    int RPM_Final = 0;
    bool Ativado = false;
    int AplicarPontoAntes = 0; // rpm below the limit, steps of 10
    Currency AtrasoPonto;      // degrees, steps of 0.25
};

class TEletroventilador {
public:
    int AcionarAcima = 0;     // degrees C
    int DesacionarAbaixo = 0; // degrees C
    int CorrecaoComb = 0;     // percent
    Currency CorrecaoPonto;   // degrees
};

class TModoBurnout {
public:
    int DesligarModoRPMAbaixo = 0; // hundreds of rpm
    bool AtivadoModoDesliga = false;
    int CorteArrancadaRPM = 0; // hundreds of rpm
    int LimitadorFinalRPM = 0; // hundreds of rpm
    bool Ativado = false;
    int8_t EnriquecimentoCombustivel = 0; // percent
    Currency PontoFixoNoCorte;            // degrees
};

// Idle control by ignition advance.
class TControleLendaPorPonto {
public:
    Currency PontoIgnicaoMinimo; // degrees
    Currency RotacaoAlvoFrio;    // rpm, steps of 10
    Currency PontoIgnicaoMaximo; // degrees
    int NivelReacao = 0;         // percent
    Currency RotacaoAlvoQuente;  // rpm
    bool Ativado = false;
};

class TPartidaDoMotor {
public:
    Currency BancadaB_PulsoAdicionalPartidaFrio; // ms
    Currency PontoDeIgnicaoNaPartida;            // degrees
    Currency AdicionalDePartidaAQuente;          // ms
    int AumentoParaOPrimeiroPulso = 0;           // percent
    int TemperaturaFria = 0;                     // degrees C
    int TemperaturaQuente = 0;                   // degrees C
    Currency BancadaB_PulsoAdicionalPartidaQuente; // ms
    Currency AdicionalDePartidaAFrio;              // ms
    int RotacaoMaximaConsideradaPartida = 0;       // rpm, steps of 10
    int BancadaB_UtilizarAbaixoDe = 0;             // degrees C
    Currency TempoDeDecaimentoParaEnriquecimentoFrio; // s, steps of 0.1
    int EnriquecimentoAposPartidaFrio = 0;            // percent
    int EnriquecimentoAposPartidaQuente = 0;          // percent
    Currency TempoDeDecaimentoParaEnriquecimentoQuente; // s
};

// Variable cam.
class TComandoVariavel {
public:
    bool Ativado = false;
    int RotacaoAtiva = 0;    // rpm, steps of 100
    int RotacaoDesativa = 0; // rpm
};

class TShiftAlert {
public:
    int RotacaoAlertaInterno = 0; // rpm, steps of 100
    bool AtivadoAuxiliar = false;
    int RotacaoAuxiliar = 0; // rpm
    bool Ativado = false;
};

class TLimitadorDeRotacaoEPressao {
public:
    int RotacaoDeCorte = 0;  // rpm, steps of 100
    Currency PressaoDeCorte; // bar, one decimal
    TTipoCorte TipoDeCorte = tpCombustivel;
    bool Ativado = false;
    Currency PontoAtraso; // degrees
};

// Idle actuator.
class TAtuadorDeLenta {
public:
    Currency AcionarAtuadorNaPartidaPor;          // s, one decimal
    Currency QuandoAcionadoSomarAoPontoPrincipal; // degrees, 0..63.75
    int AcionarAtuadorAcimaDeRPM = 0;             // rpm, steps of 10
    int DesligarAtuadorAcimaDeTemperatura = 0;    // degrees C
    Currency PermanecerAcionadoPor;               // s
    int QuandoAcionadoEnriquecer = 0;             // percent
};

// Overrun fuel cut.
class TCorteNaDesaceleracao {
public:
    Currency TempoDeAtrasoNoCorte; // s, one decimal
    int CorteComRPMAcimaDe = 0;    // rpm, steps of 100
    bool Ativado = false;
    Currency PontoIgnicao; // degrees
    bool BackFire = false;
    Currency TempoInjecao; // ms, steps of 16 timer ticks
};

class TControleDeBoost {
public:
    TTipoAcionamento SinalDeSaida = tpNormal;
    TList<int> Boost; // duty percent on the boost rpm axis (33 points)
    int TPSAcimaDe = 0;
    bool Ativado = false;
    TList<int> BoostPerc; // 8 points
    TList<int> BoostTemp; // 8 points, point 0 always 0
    bool NitroAtivado = false;
    Currency PontoIgnicao; // degrees
    int CorrecaoCombustivel = 0;
};

class TAntiLag {
public:
    Currency AtrasarPonto; // degrees
    Currency TerminarEm;   // s, one decimal
    Currency IniciarEm;    // bar, two decimals
    int Enriquecer = 0;    // percent
    bool Ativado = false;
};

// Closed loop on the lambda probe.
class TMalhaFechadaPorSonda {
public:
    bool Ativado = false;
    Currency Lambda0BarAtePressaoPositiva;
    Currency LambdaDeCargaAte0Bar;
    bool AtivarAutoMapeamento = false;
    Currency LambdaNegativaAteInicioCarga;
    int TemperaturaInicioCorrecao = 0; // degrees C
    int CorrecaoNegativa = 0;          // signed percent
    Currency PressaoDeInicioCorrecao;  // bar, -1.28..1.27
    Currency PressaoInicioDeCarga;     // bar
    Currency PressaoMaximaParaCorrecao; // bar
    int CorrecaoPositiva = 0;           // percent
    int IntervaloIgnicao = 0;           // ignition events between corrections
};

class TShiftGear {
public:
    int TPSMinimo = 0;    // percent
    int TempoCorteMS = 0; // ms, steps of 10
    bool Ativado = false;
    int BotaoInvertido = 0; // 0 normal, 1 inverted signal
};

class TConfiguracaoSondaLambda {
public:
    TTipoSonda TipoDeSonda = tsDesligada;
    int ValorAjusteLambda = 0; // signed trim
    int ValorLambdaHigh = 0;
    int ValorTensaoHigh = 0;
    int ValorLambdaLow = 0;
    int ValorTensaoLow = 0;
    bool Ativado = false;
    int ValorAtual = 0;
};

// Two-step launch cut.
class TCorteDeArrancada {
public:
    Currency PontoDeIgnicao;          // degrees
    int Enriquecimento = 0;           // signed percent
    int IniciarCorrecaoAntesRPM = 0;  // rpm, steps of 10
    int CorteEmRPM = 0;               // rpm, steps of 100
    bool Ativado = false;
};

// Engine start from the ECU's display.
class TPartidaNaTela {
public:
    Currency RPMDesliga; // rpm, steps of 10
    int Tipo = 0;        // 0 off, 1 start only, 2 start and stop
};
