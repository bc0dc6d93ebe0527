#pragma once
// The texts the map roads share (language tables: Portuguese, English, French, Spanish).

#include "uTabelaTextos.h"
#include "uTextosComuns.h"

// The waiting notice while the map comes from the ECU. Its two lines are split by a lone \r, not
// by the \r\n the error boxes below use.
inline const TTexto txtBaixandoMapa = {"Aguarde...\rBaixando mapa da ECU para o PC....",
                                       "Please wait...\rReceiving the map from the ECU to the PC....",
                                       "Veuillez patienter...\rTéléchargement de la cartographie de l'ECU vers le PC....",
                                       "Espere...\rRecibiendo el mapa de la ECU al PC...."};
// A general success message. Unlike txtMapaSalvo and txtMapaAberto further down, it does not name
// what succeeded.
inline const TTexto txtSucesso = {"Operação realizada com sucesso!", "Operation performed successfully!",
                                  "Opération réalisée avec succès\u00A0!", "¡Operación realizada con éxito!"};
// The rename box of the map.
inline const TTexto txtNomeDoMapa = {"Nome do mapa", "Map name", "Nom de la cartographie", "Nombre del mapa"};
// Ends in a colon in every language, as the label in front of the name being typed.
inline const TTexto txtNomePrompt = {"Nome:", "Name:", "Nom\u00A0:", "Nombre:"};

// ---- a map that is damaged, or is no map ---------------------------------------------
// %1 the file. The technical detail goes to the trace, not into the box.
inline const TTexto txtArquivoDanificado = {
    "Erro ao abrir MAPA: o arquivo \"%1\" está danificado ou não é um mapa.\r\nO arquivo não foi aberto.",
    "Error opening map: the file \"%1\" is damaged or is not a map.\r\nThe file was not opened.",
    "Erreur à l'ouverture de la CARTOGRAPHIE\u00A0: le fichier \"%1\" est endommagé ou n'est pas une cartographie.\r\n"
    "Le fichier n'a pas été ouvert.",
    "Error al abrir el mapa: el archivo \"%1\" está dañado o no es un mapa.\r\nEl archivo no fue abierto."};
// Covers a file that could not be read at all. txtArquivoDanificado covers a file that was read
// but not accepted as a map. The French entry is two adjacent literals, which the compiler joins
// into one string.
inline const TTexto txtArquivoIlegivel = {
    "Erro ao abrir MAPA: não foi possível ler o arquivo \"%1\".\r\nVerifique se ele existe e se pode ser lido.",
    "Error opening map: the file \"%1\" could not be read.\r\nCheck that it exists and can be read.",
    "Erreur à l'ouverture de la CARTOGRAPHIE\u00A0: impossible de lire le fichier \"%1\".\r\n"
    "Vérifiez qu'il existe et qu'il peut être lu.",
    "Error al abrir el mapa: no fue posible leer el archivo \"%1\".\r\nVerifique que existe y que puede ser leído."};
// Here %1 appears only in the second line, after the reason, while the two texts above name the
// file in the first line.
inline const TTexto txtSenhaNaoConfirmada = {
    "Erro ao abrir MAPA: a senha do mapa não foi confirmada.\r\nO arquivo \"%1\" não foi aberto.",
    "Error opening map: the map's password was not confirmed.\r\nThe file \"%1\" was not opened.",
    "Erreur à l'ouverture de la CARTOGRAPHIE\u00A0: le mot de passe de la cartographie n'a pas été confirmé.\r\n"
    "Le fichier \"%1\" n'a pas été ouvert.",
    "Error al abrir el mapa: la contraseña del mapa no fue confirmada.\r\nEl archivo \"%1\" no fue abierto."};

// ---- a stored check that does not match the bytes it checks ------------------------------
// The file: %1 the file; the question's two buttons.
inline const TTexto txtCksArquivo = {
    "A verificação gravada no arquivo \"%1\" não confere com os dados do mapa: os valores podem estar "
    "danificados.\r\nDeseja abrir o mapa mesmo assim?",
    "The check stored in the file \"%1\" does not match the map's data: the values may be damaged.\r\n"
    "Do you want to open the map anyway?",
    "La vérification enregistrée dans le fichier \"%1\" ne correspond pas aux données de la cartographie\u00A0: les valeurs "
    "peuvent être endommagées.\r\nVoulez-vous ouvrir la cartographie quand même\u00A0?",
    "La verificación guardada en el archivo \"%1\" no coincide con los datos del mapa: los valores pueden estar "
    "dañados.\r\n¿Desea abrir el mapa de todos modos?"};
// Worded to echo the end of the txtCksArquivo question, so the button answers that question
// directly.
inline const TTexto txtAbrirMesmoAssim = {"Abrir mesmo assim", "Open anyway", "Ouvrir quand même",
                                          "Abrir de todos modos"};
// The download: the map is loaded, with this notice.
inline const TTexto txtCksDownload = {
    "A verificação de uma parte do mapa recebido da ECU não confere com os dados recebidos: os valores podem "
    "estar danificados.\r\nO mapa foi carregado; baixe-o novamente antes de editá-lo ou enviá-lo para a ECU.",
    "The check of a part of the map received from the ECU does not match the data received: the values may be "
    "damaged.\r\nThe map was loaded; receive it again before editing it or sending it to the ECU.",
    "La vérification d'une partie de la cartographie reçue de l'ECU ne correspond pas aux données reçues\u00A0: les valeurs "
    "peuvent être endommagées.\r\nLa cartographie a été chargée\u00A0; téléchargez-la à nouveau avant de la modifier ou de "
    "l'envoyer à l'ECU.",
    "La verificación de una parte del mapa recibido de la ECU no coincide con los datos recibidos: los valores "
    "pueden estar dañados.\r\nEl mapa fue cargado; recíbalo nuevamente antes de editarlo o enviarlo a la ECU."};
// The undo: the map as it was opened, with this notice.
inline const TTexto txtCksDesfazer = {
    "A verificação gravada no mapa restaurado não confere com os seus dados: os valores podem estar danificados.",
    "The check stored in the restored map does not match its data: the values may be damaged.",
    "La vérification enregistrée dans la cartographie restaurée ne correspond pas à ses données\u00A0: les valeurs peuvent "
    "être endommagées.",
    "La verificación guardada en el mapa restaurado no coincide con sus datos: los valores pueden estar dañados."};

// ---- the map buttons' questions and what they tell --------------------------------------
inline const TTexto txtAbrirNovoMapa = {"Abrir novo mapa", "Open new map", "Ouvrir une nouvelle cartographie",
                                        "Abrir nuevo mapa"};
// A yes/no question, ending in a question mark in every language. txtSelecioneMapaPC below is an
// instruction instead.
inline const TTexto txtDesejaAbrirMapaPC = {"Deseja abrir um mapa do PC?", "Do you want to open a map from the PC?",
                                            "Voulez-vous ouvrir une cartographie depuis le PC\u00A0?", "¿Desea abrir un mapa del PC?"};
// An instruction rather than a question, for the step where a file on the PC is picked.
inline const TTexto txtSelecioneMapaPC = {"Selecione um mapa do PC para abrir.", "Select a map on the PC to open.",
                                          "Sélectionnez une cartographie du PC à ouvrir.",
                                          "Seleccione un mapa del PC para abrir."};
// The saving counterpart of txtAbrirNovoMapa. txtDesejaSalvarMapaPC is its question and
// txtSelecionePastaSalvar its instruction.
inline const TTexto txtSalvarMapaNoPC = {"Salvar mapa no PC", "Save map on the PC", "Enregistrer la cartographie sur le PC",
                                         "Guardar mapa en el PC"};
inline const TTexto txtDesejaSalvarMapaPC = {"Deseja salvar o mapa no PC?", "Do you want to save the map on the PC?",
                                             "Voulez-vous enregistrer la cartographie sur le PC\u00A0?",
                                             "¿Desea guardar el mapa en el PC?"};
// Asks for a folder, not a file, unlike txtSelecioneMapaPC for opening.
inline const TTexto txtSelecionePastaSalvar = {"Selecione uma pasta para salvar o arquivo.",
                                               "Select a folder to save the file in.",
                                               "Sélectionnez un dossier où enregistrer le fichier.",
                                               "Seleccione una carpeta para guardar el archivo."};
// The question before a map goes to the ECU. The Portuguese entry names the injection unit, while
// the other three say ECU.
inline const TTexto txtDesejaEnviarMapa = {"Deseja enviar o mapa para injeção?", "Do you want to send the map to the ECU?",
                                           "Voulez-vous envoyer la cartographie à l'ECU\u00A0?",
                                           "¿Desea enviar el mapa a la ECU?"};
// Asks before the edits are discarded. After an undo, txtCksDesfazer above is the notice when the
// restored map's stored check does not match.
inline const TTexto txtDesejaVoltarAlteracoes = {"Deseja voltar as alterações realizadas no mapa?",
                                                 "Do you want to undo the changes made to the map?",
                                                 "Voulez-vous annuler les modifications apportées à la cartographie\u00A0?",
                                                 "¿Desea deshacer los cambios realizados en el mapa?"};
// The file dialogs: titles and the filter.
inline const TTexto txtSelecioneOMapa = {"Selecione o mapa", "Select the map", "Sélectionnez la cartographie",
                                         "Seleccione el mapa"};
// The save dialog's title, next to txtSelecioneOMapa for the open dialog.
inline const TTexto txtSalvarMapa = {"Salvar mapa", "Save map", "Enregistrer la cartographie", "Guardar mapa"};
// The pattern in parentheses is *.mzmbx in all four entries, so only the description is
// translated. The Spanish description is the same as the Portuguese one.
inline const TTexto txtFiltroMapa = {"Mapa Zembrax (*.mzmbx)", "Zembrax map (*.mzmbx)", "Cartographie Zembrax (*.mzmbx)",
                                     "Mapa Zembrax (*.mzmbx)"};
// Confirms a save. Like txtMapaAberto below, it ends in an exclamation mark, with the French
// no-break space before it.
inline const TTexto txtMapaSalvo = {"Mapa salvo com sucesso!", "Map saved successfully!",
                                    "Cartographie enregistrée avec succès\u00A0!", "¡Mapa guardado con éxito!"};
// Confirms an open, the reading counterpart of txtMapaSalvo.
inline const TTexto txtMapaAberto = {"Mapa aberto com sucesso!", "Map opened successfully!", "Cartographie ouverte avec succès\u00A0!",
                                     "¡Mapa abierto con éxito!"};
// Ends in a colon and a space, so more text can follow on the same line. In French the no-break
// space comes before the colon.
inline const TTexto txtErroSalvarMapa = {"Erro ao salvar mapa. Tente novamente: ", "Error saving the map. Try again: ",
                                         "Erreur à l'enregistrement de la cartographie. Réessayez\u00A0: ",
                                         "Error al guardar el mapa. Inténtelo de nuevo: "};
