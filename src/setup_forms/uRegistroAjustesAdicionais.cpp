/*
 * Maps each auxiliary-function menu tag to a factory for its form. One table drives the lookup,
 * the tag list and the registration. Data-only members get a plain TFormConfiguracao over their
 * definition; members with behaviour of their own get their class. Tags 14, 16 and 17 have no
 * entry.
 */
#include "uRegistroAjustesAdicionais.h"

#include "uAjustesAdicionais.h"
#include "uFormControleDeBoost.h"
#include "uFormControleDeLargada.h"
#include "uFormPartidaDoMotor.h"
#include "uFormsCortes.h"
#include "uFormsLenta.h"
#include "uFormsSaidas.h"


namespace {

struct TMembroConstruido {
    int Tag;
    TFormConfiguracao *(*Criar)(TZembrax &);
};

template <TDefinicaoForm (*Definicao)()>
TFormConfiguracao *SoDados(TZembrax &m)
{
    return new TFormConfiguracao(m, Definicao());
}

template <class TForm>
TFormConfiguracao *DeClasse(TZembrax &m)
{
    return new TForm(m);
}

// Lookup walks the table in order. CriarMembro returns the form of the first entry with a given
// tag. Each object is made with new and no parent, so the caller owns it.
const TMembroConstruido Membros[] = {
    {0, DeClasse<TformDatalogger>},
    {1, DeClasse<TformPartidaDoMotor>},
    {2, SoDados<DefinicaoLimitador>},
    {3, SoDados<DefinicaoCutOff>},
    {4, SoDados<DefinicaoCorteDeArrancada>},
    {5, DeClasse<TformControleDeLargada>},
    {6, SoDados<DefinicaoControleDeLentaPorPonto>},
    {7, SoDados<DefinicaoModoBurnout>},
    {8, SoDados<DefinicaoEletroventilador>},
    {9, SoDados<DefinicaoAtuadorDeLenta>},
    {10, SoDados<DefinicaoShiftAlert>},
    {11, SoDados<DefinicaoBombaDeCombustivel>},
    {12, SoDados<DefinicaoComandoVariavel>},
    {13, DeClasse<TFormControleDeBosst>},
    {15, SoDados<DefinicaoAntiLag>},
    {18, DeClasse<TformShiftGear>},
    {19, DeClasse<TformNitroProgressivo>},
};

} // namespace

TFormConfiguracao *CriarMembro(int tag, TZembrax &mapa)
{
    for (const TMembroConstruido &m : Membros)
        if (m.Tag == tag) return m.Criar(mapa);
    return nullptr;
}

std::vector<int> TagsDosMembros()
{
    std::vector<int> tags;
    for (const TMembroConstruido &m : Membros) tags.push_back(m.Tag);
    return tags;
}

void RegistrarAjustesAdicionais()
{
    // The lambda copies the function pointer, so it stays valid after the loop. It widens the
    // result to TEuForm*.
    for (const TMembroConstruido &m : Membros)
        RegistrarMembro(m.Tag, [criar = m.Criar](TZembrax &mapa) -> TEuForm * { return criar(mapa); });
}
