#pragma once
// The auxiliary-function family: the twenty entries of the left menu's group (the
// label's Tag selects the form; its page and FMenuId are Tag + 20), how each
// member's changes reach the map, the order in which it shows, and the texts that
// several members share. A member form starts from DefinicaoMembro(tag) and adds
// its fields (see uCamposFormulario.h for how to declare them):
//
//     TDefinicaoForm d = DefinicaoMembro(8); // TformEletroventilador
//     d.Campos = {...};
//     RegistrarMembro(8, [](TZembrax &m) { return new TformEletroventilador(m); });

#include "uCamposFormulario.h"

#include <functional>
#include <vector>

class TEuForm;

struct TMembroAjuste {
    int Tag;
    const char *Rotulo; // the menu label
    const char *Classe;
    TModeloSalvar Modelo;
    TOrdemExibicao Ordem;
    bool RolagemAmpla; // the scroll range 700 x 400
};

// Tags 0 to 19, in order.
const std::vector<TMembroAjuste> &MembrosAjustes();
const TMembroAjuste *MembroPorTag(int tag);
const TMembroAjuste *MembroPorClasse(const QString &classe);
// The page tag and menu id of a member.
constexpr int SlotDoMembro(int tag) { return tag + 20; }

// The member's title in the four languages: its menu label's caption ("Anti-lag" in
// every language for the anti-lag form).
TTexto TituloMembro(int tag);
// A member's definition without fields: class, title, group colour, every in-house
// label in the secondary text colour, save model, show order and scroll range.
TDefinicaoForm DefinicaoMembro(int tag);

// Registers the factory of a member with the main window's form registry; the form
// is made over the current map (none while no map is open).
void RegistrarMembro(int tag, std::function<TEuForm *(TZembrax &)> fabrica);

// ---- texts several members use ---------------------------------------------------------

inline const TTexto txtAtivadoPergunta = {"Ativado?", "Enabled?", "Activé\u00A0?", "¿Activado?"};
inline const TTexto txtAtivado = {"Ativado", "Enabled", "Activé", "Activado"};
