/*
 * Holds constant texts only. Each TTexto lists Portuguese, English, French and Spanish in that
 * order. Being inline, each constant is a single object shared by every file that includes this
 * header.
 */
#pragma once
// The texts of the map's e-mail dialog and of its account dialog, in the program's four
// languages; each dialog takes the language chosen when it is built or speaks.

#include "uLanguage.h"

namespace TextosEmail {
// The e-mail dialog.
inline const TTexto Titulo = {"Enviar e-mail", "Send e-mail", "Envoyer un e-mail", "Enviar e-mail"};
// Group titles keep their leading and trailing spaces exactly as written.
inline const TTexto Remetente = {"  Remetente  ", "  Sender  ", "  Expéditeur  ", "  Remitente  "};
inline const TTexto Destinatario = {"  Destinatário  ", "  Recipient  ", "  Destinataire  ", "  Destinatario  "};
inline const TTexto InformacoesMensagem = {"  Informações da mensagem  ", "  Message details  ",
                                           "  Informations du message  ", "  Información del mensaje  "};
// Field labels end in a space. The French ones put a no-break space (U+00A0) before the colon, so
// the colon cannot wrap onto a line of its own.
inline const TTexto Nome = {"Nome: ", "Name: ", "Nom\u00A0: ", "Nombre: "};
inline const TTexto Email = {"E-mail: ", "E-mail: ", "E-mail\u00A0: ", "E-mail: "};
inline const TTexto Assunto = {"Assunto: ", "Subject: ", "Objet\u00A0: ", "Asunto: "};
inline const TTexto Mensagem = {"Mensagem: ", "Message: ", "Message\u00A0: ", "Mensaje: "};
inline const TTexto Enviar = {"Enviar", "Send", "Envoyer", "Enviar"};
// Which map the mail carries: %1 its file, or the name the copy of the map as shown goes by.
inline const TTexto AnexoArquivo = {"Anexo: o arquivo do mapa %1", "Attachment: the map file %1",
                                    "Pièce jointe\u00A0: le fichier de la cartographie %1", "Adjunto: el archivo del mapa %1"};
// Matches the case TRedeJanela flags when the file to send differs from the open map's
// NomeArquivo. %1 gets the name of that copy.
inline const TTexto AnexoMapaMostrado = {"Anexo: o mapa como mostrado, não salvo (%1)",
                                         "Attachment: the map as shown, not saved (%1)",
                                         "Pièce jointe\u00A0: la cartographie telle qu'affichée, non enregistrée (%1)",
                                         "Adjunto: el mapa tal como se muestra, sin guardar (%1)"};
// Ends with \r, so the text appended after it, such as the path, starts past that break.
inline const TTexto ArquivoNaoEncontrado = {"Arquivo do mapa não encontrado:\r", "Map file not found:\r",
                                            "Fichier de la cartographie introuvable\u00A0:\r",
                                            "Archivo del mapa no encontrado:\r"};
// Same shape as ArquivoNaoEncontrado: a heading closed by \r, then whatever is appended.
inline const TTexto ArquivoIlegivel = {"Não foi possível ler o arquivo do mapa:\r", "The map file could not be read:\r",
                                       "Impossible de lire le fichier de la cartographie\u00A0:\r",
                                       "No fue posible leer el archivo del mapa:\r"};
inline const TTexto Enviada = {"Mensagem enviada com sucesso!", "Message sent successfully!",
                               "Message envoyé avec succès\u00A0!", "¡Mensaje enviado con éxito!"};
// Starts with \r because it follows another message. It ends with a space, right where the
// variable's name comes next.
inline const TTexto SenhaDaVariavel = {"\rA senha recusada veio da variável de ambiente ",
                                       "\rThe refused password came from the environment variable ",
                                       "\rLe mot de passe refusé venait de la variable d'environnement ",
                                       "\rLa contraseña rechazada vino de la variable de entorno "};
// Ends in ": " so the refused account can be appended straight after it.
inline const TTexto ContaRecusada = {"O servidor recusou a conta ou a senha: ",
                                     "The server refused the account or the password: ",
                                     "Le serveur a refusé le compte ou le mot de passe\u00A0: ",
                                     "El servidor rechazó la cuenta o la contraseña: "};
// Starts with \r, so it reads as a further line after another message.
inline const TTexto InformeSenha = {"\rInforme a senha da conta de e-mail.", "\rEnter the e-mail account's password.",
                                    "\rIndiquez le mot de passe du compte e-mail.",
                                    "\rIndique la contraseña de la cuenta de e-mail."};
// Prefix: the error text goes after the colon and space, as in ErroEnvio below.
inline const TTexto ErroConexao = {"Erro na conexão ou autenticação: ", "Connection or authentication error: ",
                                   "Erreur de connexion ou d'authentification\u00A0: ",
                                   "Error de conexión o autenticación: "};
inline const TTexto ErroEnvio = {"Erro ao enviar a mensagem: ", "Error sending the message: ",
                                 "Erreur à l'envoi du message\u00A0: ", "Error al enviar el mensaje: "};
// Progress texts, each ending in an ellipsis, shown while the work runs.
inline const TTexto EnviandoEmail = {"Enviando e-mail...", "Sending e-mail...", "Envoi de l'e-mail...",
                                     "Enviando e-mail..."};
inline const TTexto CarregandoInformacoes = {"Carregando informações...", "Loading information...",
                                             "Chargement des informations...", "Cargando información..."};
inline const TTexto Conectando = {"Conectando...", "Connecting...", "Connexion...", "Conectando..."};

// The account dialog.
inline const TTexto TituloConta = {"Conta de e-mail", "E-mail account", "Compte e-mail", "Cuenta de e-mail"};
// Account-dialog labels follow the same trailing-space and French no-break rules as the mail
// dialog's.
inline const TTexto Servidor = {"Servidor SMTP: ", "SMTP server: ", "Serveur SMTP\u00A0: ", "Servidor SMTP: "};
inline const TTexto Porta = {"Porta: ", "Port: ", "Port\u00A0: ", "Puerto: "};
inline const TTexto Conta = {"Conta (e-mail): ", "Account (e-mail): ", "Compte (e-mail)\u00A0: ", "Cuenta (e-mail): "};
inline const TTexto Senha = {"Senha: ", "Password: ", "Mot de passe\u00A0: ", "Contraseña: "};
// "Informe" and what is missing.
inline const TTexto InformeServidor = {"Informe o servidor.", "Enter the server.", "Indiquez le serveur.",
                                       "Indique el servidor."};
// 1 to 65535 is the range of a TCP port number. Port 0 is not offered.
inline const TTexto InformePorta = {"Informe a porta (1 a 65535).", "Enter the port (1 to 65535).",
                                    "Indiquez le port (1 à 65535).", "Indique el puerto (1 a 65535)."};
inline const TTexto InformeEndereco = {"Informe o endereço da conta.", "Enter the account's address.",
                                       "Indiquez l'adresse du compte.", "Indique la dirección de la cuenta."};
inline const TTexto InformeSenhaConta = {"Informe a senha.", "Enter the password.", "Indiquez le mot de passe.",
                                         "Indique la contraseña."};
// Two sentences split by \r. Like SenhaDaVariavel, it ends just before an environment variable's
// name, which comes after it.
inline const TTexto SemChaveiro = {
    "A senha não pôde ser guardada no chaveiro do sistema e vale só até fechar o programa.\r"
    "Onde não houver chaveiro, defina a variável de ambiente ",
    "The password could not be kept in the system keyring and holds only until the program closes.\r"
    "Where there is no keyring, set the environment variable ",
    "Le mot de passe n'a pas pu être gardé dans le trousseau du système et ne vaut que jusqu'à la fermeture du "
    "programme.\rS'il n'y a pas de trousseau, définissez la variable d'environnement ",
    "La contraseña no pudo guardarse en el llavero del sistema y solo vale hasta cerrar el programa.\r"
    "Donde no haya llavero, defina la variable de entorno "};
} // namespace TextosEmail
