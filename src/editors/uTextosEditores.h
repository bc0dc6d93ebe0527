/*
 * Holds the shared texts as inline constant TTexto tables, each giving four strings in the order
 * Portuguese, English, French, Spanish. An editor picks one of the four by its language index.
 * Because they are inline variables, each table has a single definition however many editors
 * include this header. One entry is a reference into the value-dialog texts rather than a table of
 * its own.
 */
#pragma once
// The four-language texts the table editors share: their pop-up menus, value dialogs,
// questions and axis titles. Each editor reads them in the language chosen when it is
// made.

#include "uLanguage.h"
#include "uTextosComuns.h"
#include "uTextosValorDlg.h"

// ---- pop-up menus ------------------------------------------------------------------------
inline const TTexto txtMenuAdicionar = {"Adicionar (+)", "Add (+)", "Ajouter (+)", "Añadir (+)"};
inline const TTexto txtMenuDiminuir = {"Diminuir (-)", "Decrease (-)", "Diminuer (-)", "Disminuir (-)"};
// The percentage labels put spaces inside the parentheses, as ( % ), unlike the Add (+) and
// Decrease (-) entries just above.
inline const TTexto txtMenuAdicionarPerc = {"Adicionar ( % )", "Add ( % )", "Ajouter ( % )", "Añadir ( % )"};
inline const TTexto txtMenuDiminuirPerc = {"Diminuir ( % )", "Decrease ( % )", "Diminuer ( % )", "Disminuir ( % )"};
// The 0.25° step is written into the label text itself, with a decimal comma in Portuguese, French
// and Spanish and a point in English.
inline const TTexto txtMenuAdicionarPonto = {"(+) Adicionar +0,25°", "(+) Add +0.25°", "(+) Ajouter +0,25°",
                                             "(+) Añadir +0,25°"};
// Here the parentheses hold spaces around the sign, and two spaces follow the verb, so this label
// lines up differently from the add entry above it.
inline const TTexto txtMenuRetirarPonto = {"( - ) Retirar  -0,25°", "( - ) Remove  -0.25°", "( - ) Retirer  -0,25°",
                                           "( - ) Quitar  -0,25°"};
// These entries carry the same verbs as Add and Decrease, but put the sign first, inside spaced
// parentheses.
inline const TTexto txtMenuAdicionarBancada = {"( + ) Adicionar", "( + ) Add", "( + ) Ajouter", "( + ) Añadir"};
inline const TTexto txtMenuDiminuirBancada = {"( - ) Diminuir", "( - ) Decrease", "( - ) Diminuer", "( - ) Disminuir"};
// The & marks the letter that Qt underlines as the menu's keyboard accelerator; the next table is
// the same word without one.
inline const TTexto txtMenuInterpolarAtalho = {"&Interpolar", "&Interpolate", "&Interpoler", "&Interpolar"};
inline const TTexto txtMenuInterpolar = {"Interpolar", "Interpolate", "Interpoler", "Interpolar"};
inline const TTexto txtMenuInformarValor = {"Informar valor", "Enter value", "Indiquer une valeur", "Indicar valor"};
// This is the plural of the next table; each language changes only the noun and its article
// between the two.
inline const TTexto txtMenuZerarCorrecoes = {"Zerar correções", "Reset corrections to zero",
                                             "Remettre les corrections à zéro", "Poner las correcciones a cero"};
inline const TTexto txtMenuZerarCorrecao = {"Zerar correção", "Reset correction to zero",
                                            "Remettre la correction à zéro", "Poner la corrección a cero"};
// Each language puts its & on a different letter of the word for last, so the accelerator key
// changes with the language.
inline const TTexto txtMenuRepitirUltimo = {"Repetir &último valor", "Repeat &last value",
                                            "Répéter la &dernière valeur", "Repetir el ú&ltimo valor"};
// This differs from the next table only in the case of the row word; all three repeat-last tables
// keep the accelerator on the same letter.
inline const TTexto txtMenuRepetirUltimoLinha = {"Repetir &último valor ( Linha )", "Repeat &last value ( Row )",
                                                 "Répéter la &dernière valeur ( Ligne )",
                                                 "Repetir el ú&ltimo valor ( Fila )"};
inline const TTexto txtMenuRepetirUltimoLinhaA = {"Repetir &último valor ( linha )", "Repeat &last value ( row )",
                                                  "Répéter la &dernière valeur ( ligne )",
                                                  "Repetir el ú&ltimo valor ( fila )"};
// This is a reference, not a table of its own: it names the TTexto defined among the value-dialog
// texts, so the menu entry and that dialog show one text.
inline const TTexto &txtMenuAjusteIgnicao = TextosValorDlg::AjusteDeIgnicao;
inline const TTexto txtMenuRepetirValorFixo = {"Repetir valor fixo", "Repeat a fixed value",
                                               "Répéter une valeur fixe", "Repetir un valor fijo"};
inline const TTexto txtMenuResetarPadrao = {"Resetar padrão", "Reset to default", "Rétablir les valeurs par défaut",
                                            "Restablecer valores de fábrica"};

// The questions before zeroing a temperature correction, of the fuel and the ignition page alike.
inline const TTexto txtZerarTempAr = {"Deseja \"zerar\" toda a correção por temperatura do ar?",
                                      "Do you want to reset all the air temperature correction to zero?",
                                      "Voulez-vous remettre à zéro toute la correction par température de l'air\u00A0?",
                                      "¿Desea poner a cero toda la corrección por temperatura del aire?"};
// As in the air question, the French text puts a no-break space (U+00A0) before the question mark,
// so the mark cannot wrap onto a line of its own.
inline const TTexto txtZerarTempMotor = {"Deseja \"zerar\" toda a correção por temperatura do motor?",
                                         "Do you want to reset all the engine temperature correction to zero?",
                                         "Voulez-vous remettre à zéro toute la correction par température du moteur\u00A0?",
                                         "¿Desea poner a cero toda la corrección por temperatura del motor?"};

// ---- what a number typed on a grid that takes none says in the status bar -------------------
// The ignition map and its corrections.
inline const TTexto txtGradePassosEMenu = {
    "Esta tabela não aceita valores digitados: altere as células com as setas para cima e para baixo, + e - ou o "
    "menu do botão direito.",
    "This table takes no typed values: change its cells with the up and down arrow keys, + and - or the right-click "
    "menu.",
    "Ce tableau n'accepte pas ce qui y est saisi\u00A0: modifiez ses cellules avec les flèches haut et bas, + et - ou le "
    "menu du clic droit.",
    "Esta tabla no acepta valores escritos: cambie sus celdas con las flechas arriba y abajo, + y - o el menú del "
    "botón derecho."};
// The idle map, whose Enter opens the value dialog.
inline const TTexto txtGradePassosEEnter = {
    "Esta tabela não aceita valores digitados: tecle Enter para informar o valor, ou altere as células com as setas "
    "para cima e para baixo, + e - ou o menu do botão direito.",
    "This table takes no typed values: press Enter to enter the value, or change its cells with the up and down "
    "arrow keys, + and - or the right-click menu.",
    "Ce tableau n'accepte pas ce qui y est saisi\u00A0: appuyez sur Entrée pour indiquer la valeur, ou modifiez ses "
    "cellules avec les flèches haut et bas, + et - ou le menu du clic droit.",
    "Esta tabla no acepta valores escritos: pulse Enter para indicar el valor, o cambie sus celdas con las flechas "
    "arriba y abajo, + y - o el menú del botón derecho."};
// The 3-D views.
inline const TTexto txtGradeSoVisualizacao = {
    "Esta tabela é somente para visualização e não aceita valores digitados.",
    "This table is for viewing only and takes no typed values.",
    "Ce tableau sert uniquement à l'affichage et n'accepte pas ce qui y est saisi.",
    "Esta tabla es solo para visualización y no acepta valores escritos."};

// ---- value dialogs -----------------------------------------------------------------------
inline const TTexto txtAdicionarPercentual = {"Adicionar percentual", "Add a percentage", "Ajouter un pourcentage",
                                              "Añadir un porcentaje"};
// Each percentage title spells out the operation, while the plain Add and Decrease titles below
// use the bare verb.
inline const TTexto txtDiminuirPercentual = {"Diminuir percentual", "Decrease by a percentage", "Diminuer d'un pourcentage",
                                             "Disminuir un porcentaje"};
inline const TTexto txtAdicionar = {"Adicionar", "Add", "Ajouter", "Añadir"};
inline const TTexto txtDiminuir = {"Diminuir", "Decrease", "Diminuer", "Disminuir"};
inline const TTexto txtValorFixo = {"Valor fixo", "Fixed value", "Valeur fixe", "Valor fijo"};
// The Portuguese and Spanish strings here are identical.
inline const TTexto txtValor = {"Valor", "Value", "Valeur", "Valor"};

// The words of the chart legends ("TENSÃO 12,00V | 1,20 ms").
inline const TTexto txtLegendaTensao = {"TENSÃO ", "VOLTAGE ", "TENSION ", "TENSIÓN "};
// The spaces are part of the text, as in the voltage word just above. That word ends in one space,
// so the value appended to it stays apart: the battery editor joins it to 8V | 0,00 ms ( T.I ).
// This correction word has one space before and two after.
inline const TTexto txtLegendaCorrecao = {" CORREÇÃO  ", " CORRECTION  ", " CORRECTION  ", " CORRECCIÓN  "};
