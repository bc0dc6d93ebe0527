/*
 * Holds the fixed table of the twenty auxiliary-function members and the lookups over it. A member
 * is found by its position (the tag) or by its form class name. TituloMembro builds the member's
 * four-language title from its menu label, and DefinicaoMembro turns a row into a form definition
 * with no fields. RegistrarMembro hands a factory to the form registry under the row's class name.
 * A tag outside the table makes each function return nothing, an empty result or a null pointer,
 * or do nothing.
 */
#include "uAjustesAdicionais.h"

#include "uCores.h"
#include "uFormConfiguracao.h"
#include "uTraducaoPrincipal.h"
#include "uTextosComuns.h"

using M = TModeloSalvar;
using O = TOrdemExibicao;

const std::vector<TMembroAjuste> &MembrosAjustes()
{
    // Rows must stay in Tag order with no gaps, because MembroPorTag indexes by position and never
    // reads the Tag field; row 8, for example, must be the one whose Tag is 8.
    static const std::vector<TMembroAjuste> membros = {
        {0, "lbAA_DataLogger", "TformDatalogger", M::Imediato, O::PaletaIdiomaCarregar, false},
        {1, "lbAA_PartidaMotor", "TformPartidaDoMotor", M::Marcado, O::PaletaCarregarIdioma, true},
        {2, "lbAA_Limitador", "TformLimitadorDePressaoERotacao", M::Imediato, O::IdiomaPaletaCarregar, false},
        {3, "lbAA_Cutoff", "TformCutOff", M::SoRegistro, O::IdiomaPaletaCarregar, false},
        {4, "lbAA_CorteArrancada", "TFormCorteDeArrancada", M::Imediato, O::IdiomaPaletaCarregar, false},
        {5, "lbAA_ControleLargada", "TformControleDeLargada", M::Imediato, O::CriacaoPaletaCarregar, true},
        {6, "lbAA_ControleLenta", "TformControleDeLentaPorPonto", M::Imediato, O::IdiomaPaletaCarregar, false},
        {7, "lbAA_ModoBurnout", "TformModoBurnout", M::Imediato, O::IdiomaPaletaCarregar, false},
        {8, "lbAA_Eletroventilador", "TformEletroventilador", M::Imediato, O::IdiomaPaletaCarregar, false},
        {9, "lbAA_AtuadorDeLenta", "TFormAtuadorDeLenta", M::Imediato, O::IdiomaPaletaCarregar, true},
        {10, "lbAA_Shift", "TformShiftAlert", M::Imediato, O::IdiomaPaletaCarregar, false},
        {11, "lbAA_Bomba", "TformBombaDeCombustivel", M::Imediato, O::IdiomaPaletaCarregar, false},
        {12, "lbAA_ComandoVariavel", "TformComandoVariavel", M::Imediato, O::IdiomaPaletaCarregar, false},
        {13, "lbAA_Boost", "TFormControleDeBosst", M::SoRegistro, O::PaletaIdiomaCarregar, true},
        {14, "lbAA_MalhaFechada", "TFormMalhaFechada", M::Imediato, O::IdiomaPaletaCarregar, false},
        {15, "lbAA_Antilag", "TFormAntiLag", M::Imediato, O::IdiomaPaletaCarregar, false},
        {16, "lbAA_ConfiguracaoSonda", "TFormConfiguracoesDeSondaLambda", M::Imediato, O::IdiomaPaletaCarregar, false},
        {17, "lbAA_PartidaNaTela", "TFormPartidaNaTela", M::Imediato, O::IdiomaPaletaCarregar, false},
        {18, "lbAA_TrocaDeMarcha", "TformShiftGear", M::Marcado, O::IdiomaPaletaCarregar, false},
        {19, "lbAA_NitroProgressivo", "TformNitroProgressivo", M::SoRegistro, O::IdiomaPaletaCarregar, true},
    };
    return membros;
}

const TMembroAjuste *MembroPorTag(int tag)
{
    const auto &m = MembrosAjustes();
    // Bounds check before indexing: tag -1 or tag 20 gives nullptr rather than reading outside the
    // vector.
    return tag >= 0 && tag < int(m.size()) ? &m[size_t(tag)] : nullptr;
}

const TMembroAjuste *MembroPorClasse(const QString &classe)
{
    // A linear scan with an exact, case-sensitive match that returns the first row; an unknown
    // class gives nullptr.
    for (const TMembroAjuste &m : MembrosAjustes())
        if (classe == QLatin1String(m.Classe)) return &m;
    return nullptr;
}

TTexto TituloMembro(int tag)
{
    const TMembroAjuste *m = MembroPorTag(tag);
    if (!m) return {};
    TTexto t;
    // Fills languages 0 to 3 from the caption of the member's menu label.
    for (int i = 0; i < 4; ++i) t[size_t(i)] = LegendaPrincipal(m->Rotulo, i);
    // The anti-lag label has no translations: its caption is the same everywhere.
    if (t[0].isEmpty()) t = txtAntiLag;
    return t;
}

TDefinicaoForm DefinicaoMembro(int tag)
{
    TDefinicaoForm d;
    const TMembroAjuste *m = MembroPorTag(tag);
    // An unknown tag yields a default definition with an empty class and no title, so the caller's
    // form has no class to register under.
    if (!m) return d;
    d.Classe = m->Classe;
    d.Titulo = TituloMembro(tag);
    // This stores a pointer to the colour function, not a colour, so the colour is read whenever
    // the labels are painted.
    d.CorGrupo = &TCores::AjustesAdicionais;
    d.RotulosSecundarios = true;
    d.Modelo = m->Modelo;
    d.Ordem = m->Ordem;
    d.RolagemAmpla = m->RolagemAmpla;
    return d;
}

void RegistrarMembro(int tag, std::function<TEuForm *(TZembrax &)> fabrica)
{
    const TMembroAjuste *m = MembroPorTag(tag);
    // An unknown tag drops the factory without registering anything.
    if (!m) return;
    RegistrarFormularioDoMapa(QLatin1String(m->Classe), std::move(fabrica));
}
