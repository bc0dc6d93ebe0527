#pragma once
// Texts of the standard message dialogs (buttons and captions), in the program's four
// languages: every box shows them in the language chosen when it is built.

#include "uTabelaTextos.h"
#include "uTextosComuns.h"

#include <QString>
#include <array>

// A standard text in the four languages; read as a QString it is the chosen language's.
struct TTextoPadraoIdiomas {
    TTexto Textos;
    QString Agora() const;
    operator QString() const { return Agora(); }
};

namespace TextoPadrao {
inline const TTextoPadraoIdiomas Sim{{"&Sim", "&Yes", "&Oui", "&Sí"}};
inline const TTextoPadraoIdiomas Ok{{"Ok", "OK", "Ok", "Ok"}};
inline const TTextoPadraoIdiomas Cancelar{txtCancelar};
inline const TTextoPadraoIdiomas Nao{{"&Não", "&No", "&Non", "&No"}};
inline const TTextoPadraoIdiomas Aviso{{"Aviso", "Warning", "Avertissement", "Aviso"}};
inline const TTextoPadraoIdiomas Erro{{"Erro", "Error", "Erreur", "Error"}};
inline const TTextoPadraoIdiomas Informacao{{"Informação", "Information", "Information", "Información"}};
inline const TTextoPadraoIdiomas Confirmacao{txtConfirmacao};
inline const TTextoPadraoIdiomas AjudaMenu{{"&Ajuda", "&Help", "&Aide", "&Ayuda"}};
inline const TTextoPadraoIdiomas SemAjuda{
    {"Não há arquivo de ajuda", "No help file available", "Aucun fichier d'aide", "No hay archivo de ayuda"}};
inline const TTextoPadraoIdiomas Ajuda{{"Ajuda", "Help", "Aide", "Ayuda"}};
inline const TTextoPadraoIdiomas Abortar{{"&Abortar", "&Abort", "&Abandonner", "&Abortar"}};
inline const TTextoPadraoIdiomas Repetir{{"&Repetir", "&Retry", "&Réessayer", "&Reintentar"}};
inline const TTextoPadraoIdiomas Ignorar{{"&Ignorar", "&Ignore", "&Ignorer", "&Ignorar"}};
inline const TTextoPadraoIdiomas Todos{{"&Todos", "&All", "&Tous", "&Todos"}};
inline const TTextoPadraoIdiomas NaoParaTodos{{"N&ão para todos", "N&o to All", "N&on à tout", "N&o a todos"}};
inline const TTextoPadraoIdiomas SimParaTodos{{"Sim para &todos", "Yes to &All", "Oui à &tout", "Sí a &todos"}};
// The task box's expand button.
inline const TTextoPadraoIdiomas MaisInformacoes{
    {"Mais informações", "More information", "Plus d'informations", "Más información"}};
} // namespace TextoPadrao

// The standard text each one replaces, in the order the program always listed them.
struct TTextoPadrao {
    QString Original;
    const TTextoPadraoIdiomas &Texto;
};
const std::array<TTextoPadrao, 17> &TextosPadrao();
