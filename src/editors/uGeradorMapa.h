#pragma once
// The base map built from a few engine figures: the main fuel map by MAP or by TPS,
// the idle tables and an empty complementary 3-D map from the generator's inputs,
// every other part from the built-in default image. Pure functions, no widgets: the
// generator form commits and checks its fields with them and then generates.
//
// The arithmetic is exact fixed point on the values' raw units (value x 10000);
// every rounding is to the nearest with halves to even.

#include "uLanguage.h"
#include "uParametrosGeradorMapa.h"
#include "uZembrax.h"
#include "uTextosComuns.h"

#include <QString>
#include <memory>

// Largest main-map time the map's tick word holds (65535 ticks of 1.06 us).
inline const Currency &MaximoMapaPrincipal = MaximoTempoInjecao;
// Largest dead time the map holds: byte 255 (255 steps of 16 ticks of 1.06 us, 4.3248 ms)
// reads back in whole microseconds, and this encodes to that byte again.
inline const Currency MaximoDeadTime = Currency::fromRaw(43240);
// Largest idle time, in microseconds.
constexpr int MaximoMarchaLenta = 14000;

// ---- each field's rule when it is left --------------------------------------------------

// The counts a generated map is made for: 4, 6 or 8.
bool CilindrosDoGerador(int cilindros);
int LimitarRotacaoMaxima(int rpm);             // 1000 .. 16000
Currency LimitarDeadTime(Currency ms);         // 0 .. MaximoDeadTime
Currency LimitarPressaoMaxima(Currency bar);   // 0 .. 6
// The nearest point of the MAP axis; a value exactly between two points takes the lower.
Currency PressaoNoEixo(Currency bar);

// ---- the generation's terms --------------------------------------------------------------

// 1 200 000 000 / cylinders for 1, 2, 3, 4, 5, 6, 8, 10 and 12 cylinders; the
// 4-cylinder value for any other count.
Currency FatorPorCilindro(int cilindros);
// Index of the first MAP axis point equal to the pressure; 0 when none is.
int IndicePressaoMaxima(Currency pressao);
// The TPS branch's base time in ms (doubled for semi-sequential injection): the
// dead times must stay below it.
Currency TempoBaseTPS(const TGeradorMapa &e);

// ---- checking the inputs -------------------------------------------------------------------

enum class TCampoGerador { Nenhum, Cilindros, TipoInjecao, DeadTimeA, DeadTimeB };

struct TErroGerador {
    TCampoGerador Campo = TCampoGerador::Nenhum;
    QString Mensagem; // names the field
    explicit operator bool() const { return Campo != TCampoGerador::Nenhum; }
};

// Keeps each value in its field's range, puts the pressure on the MAP axis, then checks the set:
// 4, 6 or 8 cylinders; semi-sequential injection only with 4; in the TPS branch each
// bank's dead time below the base time. The first inconsistency found, or none.
TErroGerador ValidarGerador(TGeradorMapa &e, int idioma = idPortugues);

// ---- the generation ------------------------------------------------------------------------

struct TMapaGerado {
    std::unique_ptr<TZembrax> Mapa;
    // Some value went past its table's limit and was held at it.
    bool MapaPrincipalLimitado = false;
    bool MarchaLentaLimitada = false;
};

// A new map (Versao 0) from the inputs, after ValidarGerador; raises Exception with
// its message when they are inconsistent.
TMapaGerado GerarMapaBase(TGeradorMapa entradas);

// The warning naming the tables whose values were held at their limit; empty when none was.
QString MensagemValoresLimitados(const TMapaGerado &gerado, int idioma);

// The refusal of semi-sequential injection with other than 4 cylinders.
// The dead-time fields' captions.
inline const TTexto &txtDeadTimeA = txtDeadtimeBancaA;
inline const TTexto &txtDeadTimeB = txtDeadtimeBancaB;
// Why a number of cylinders is refused, after the field's name.
inline const TTexto txtCilindrosDoGerador = {"O gerador aceita 4, 6 ou 8 cilindros.",
                                             "The generator takes 4, 6 or 8 cylinders.",
                                             "Le générateur accepte 4, 6 ou 8 cylindres.",
                                             "El generador acepta 4, 6 u 8 cilindros."};
inline const TTexto txtSemisequencial = {"Modo \"Semissequencial\" apenas para 4 cilindros.",
                                        "\"Semi-sequential\" mode for 4 cylinders only.",
                                        "Mode \"Semi-séquentiel\" pour 4 cylindres uniquement.",
                                        "Modo \"Semisecuencial\" solo para 4 cilindros."};
inline const QString MsgSemisequencial = txtSemisequencial[idPortugues];

inline const TTexto txtMapaGerado = {"Mapa gerado com sucesso!", "Map generated successfully!",
                                     "Cartographie générée avec succès\u00A0!", "¡Mapa generado con éxito!"};
