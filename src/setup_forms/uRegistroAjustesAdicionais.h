#pragma once
// The auxiliary-function members built in this library, by their menu tag.

#include <vector>

class TFormConfiguracao;
class TZembrax;

// A new form of the member of that tag over the map; nullptr for a tag whose form
// this library does not build here.
TFormConfiguracao *CriarMembro(int tag, TZembrax &mapa);
// The tags CriarMembro builds.
std::vector<int> TagsDosMembros();
// Registers every member with the main window's form registry.
void RegistrarAjustesAdicionais();
