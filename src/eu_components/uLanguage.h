#pragma once
// The program's language index and its four-language text tables. A table holds
// the texts in the order Portuguese, English, French, Spanish; a form reads the
// language once when it applies its texts and takes entry [index] of each table.

#include "uTabelaTextos.h"
#include "uTextosComuns.h"

#include <QString>

// The language chosen in the settings (Config.ini, "Principal", "Idioma"): 0..3.
int IndiceIdioma();
// Entry for the language chosen now.
QString Traduzir(const TTexto &texto);
// The form agreeing with n in the language chosen now, its %1 replaced by n.
QString Contar(const TTextoContado &texto, qint64 n);

// Put in front of an editor's header caption so the text clears the header's picture.
inline const QString EspacoCabecalho = QString(13, QLatin1Char(' '));
// Header caption: the 13 blanks, then the entry.
QString Cabecalho(const TTexto &texto, int idioma);

// The unit of the ignition advance, degrees before top dead centre.
inline const TTexto txtGrausAPMS = {"° APMS", "° BTDC", "° av. PMH", "° APMS"};

// ---- texts of the confirmation and warning boxes ---------------------------------------

inline const TTexto &txtCaptionConfirmacao = txtConfirmacao;
inline const TTexto txtCaptionAtencao = {"Atenção", "Warning", "Attention", "Atención"};
inline const TTexto &txtBotaoSim = txtSim;
inline const TTexto &txtBotaoNao = txtNao;
// The small dark box's question buttons, in capitals.
inline const TTexto txtBotaoSimMaiusculo = {"SIM", "YES", "OUI", "SÍ"};
inline const TTexto &txtBotaoNaoMaiusculo = txtNAO;
inline const TTexto &txtBotaoCancelar = txtCancelar;
// The warning box's button; English writes "OK".
inline const TTexto txtBotaoOk = {"&Ok", "&OK", "&Ok", "&Ok"};

// ---- the progress and wait boxes --------------------------------------------------------

inline const TTexto txtProcessamentoDemorado = {"Processamento demorado...", "Lengthy processing...",
                                                "Traitement long...", "Procesamiento demorado..."};
inline const TTexto &txtBotaoCancelarCaixa = txtCancelarAtalho;
inline const TTexto txtDesejaCancelarOperacao = {"Deseja cancelar esta operação?", "Do you want to cancel this operation?",
                                                 "Voulez-vous annuler cette opération\u00A0?", "¿Desea cancelar esta operación?"};

// An error of no known kind.
inline const TTexto txtErroDesconhecido = {"Erro desconhecido", "Unknown error", "Erreur inconnue", "Error desconocido"};
