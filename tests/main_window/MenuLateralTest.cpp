// The left menu and the editor pages: every entry opens its slot with its class,
// variant flags and caption; a click first closes the open pages, asking about
// unsaved edits; slots 5 and 9 take their class from the map; with no map open the
// start choice is offered; pages found again, shown again, docked back and pulled
// into the map; the form registry and its stand-ins; the chart tab.
#include "PrincipalFixture.h"
#include "../ecu_image/MontarMapa.h"
#include "uArquivosMapaJanela.h"
#include "uConfigLocal.h"
#include "uCloseTabSheet.h"
#include "uCores.h"
#include "EuDialogs.h"
#include "uEuForm.h"
#include "uMenuLateral.h"
#include "uRegistroFormularios.h"
#include "uTraducaoPrincipal.h"
#include "uZembrax.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

// A registered editor that counts what the window asks of it.
class FormEspiao : public TEuForm {
public:
    // Counters shared by every spy. They are static, so a test can still read them after the menu
    // has deleted the form. SetUp zeroes them before each test.
    static inline int salvos = 0, atualizados = 0, carregados = 0;
    // The answer each spy gives to a close query. APageThatWillNotCloseKeepsItsSlot sets it to
    // false so that an open page refuses to close.
    static inline bool podeFechar = true;
    FormEspiao()
    {
        // The lambda reads podeFechar when the query is asked, not when the form is built.
        // Flipping the static therefore changes the answer of spies that are already open.
        OnCloseQuery = [](QObject *, bool &pode) { pode = podeFechar; };
        // Sends OnClose to the form's own FormClose, so the spy closes the way the base form does.
        // The lambda captures this, so it only holds while the form lives.
        OnClose = [this](QObject *s, TCloseAction &a) { FormClose(s, a); };
    }
    // Counts the save and clears the changed flag. A later close query then has no edits to ask
    // about.
    void Salvar() override
    {
        ++salvos;
        SetTemAlteracao(false);
    }
    // Counts refreshes. PagesShownAgainRefreshOnlyWhileUnchanged uses this to see a page being
    // refreshed when it is shown again.
    void AtualizarDados() override { ++atualizados; }
    // Counts reloads, which are kept apart from refreshes so a test can tell activation from
    // re-showing.
    void CarregarDados() override { ++carregados; }
};

// The colour the entry's text is drawn in.
QColor CorDoRotulo(const TMenuLateral &menu, const char *nome)
{
    // Takes the second space-separated word of the label's style sheet and strips its semicolons.
    // For example, "color: #336699;" becomes "#336699;" and then "#336699".
    const QString estilo = menu.Rotulo(QLatin1String(nome))->styleSheet();
    return QColor(estilo.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(';')));
}

// The entries drawn in another colour than the text's: each in its group's colour.
QStringList Acesas(const TMenuLateral &menu)
{
    // Walks the entries in table order, so the returned names come out in menu order.
    QStringList acesas;
    for (const TEntradaMenu &e : EntradasMenu()) {
        const QColor cor = CorDoRotulo(menu, e.Nome);
        // An entry drawn in the plain text colour counts as unlit.
        if (cor == TCores::Texto()) continue;
        acesas << QLatin1String(e.Nome);
        // Every lit entry must also be in its own group's colour. The check sits here so every
        // caller of Acesas gets it.
        EXPECT_EQ(cor, CorDoGrupo(e.Grupo)) << e.Nome;
    }
    return acesas;
}

// The window as the menu sees it: a page list with its logo page and the menu's column.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These statics outlive each test, so counts and the close answer start fresh here.
        FormEspiao::salvos = FormEspiao::atualizados = FormEspiao::carregados = 0;
        FormEspiao::podeFechar = true;
        // The form registry is global. Factories left by an earlier test would otherwise decide
        // which class a click builds.
        LimparRegistroFormularios();
        // Index 0 of the stack stays the logo page. Tests expect a count of 1 when no editor is
        // open.
        mestre.addWidget(new QWidget(&mestre)); // the logo page
        layout = new QVBoxLayout(&coluna);
        layout->addStretch(1);
        TJanelaMenu j;
        j.Mestre = &mestre;
        j.Layout = layout;
        // The language is read on each call, so changing idioma later and calling AplicarTextos or
        // Clicar picks up the new one.
        j.Idioma = [this] { return idioma; };
        // Records each yes/no question's text and answers with resposta. Tests then check both the
        // wording and how many were asked.
        j.Perguntar = [this](const QString &texto) {
            perguntas << texto;
            return resposta;
        };
        // The three-way question: cancelar wins over resposta. mrCancel keeps the page, mrYes
        // saves it and mrNo drops the edits.
        j.PerguntarOuCancelar = [this](const QString &texto) {
            perguntas << texto;
            return cancelar ? int(mrCancel) : resposta ? int(mrYes) : int(mrNo);
        };
        // Counts how often the start choice is offered. The menu offers it instead of opening an
        // editor when no map is current.
        j.EscolherNovoMapa = [this] { ++escolhas; };
        // Built last, once every hook is set. The hooks capture this, so TearDown destroys the
        // menu before the fixture goes.
        menu = std::make_unique<TMenuLateral>(j);
    }
    void TearDown() override
    {
        // The menu goes first, while the registry and the current map it may still touch exist.
        menu.reset();
        LimparRegistroFormularios();
        // Clears the process-wide current map so the next test starts with none.
        DefinirMapaAtual(nullptr);
    }
    TZembrax &abrirMapa()
    {
        // Four cylinders and semisequential injection. In
        // BankBAndCompensationEntriesTakeTheirClassFromTheMap, this with independent banks opens
        // bank A.
        auto m = std::make_unique<TZembrax>();
        m->Configuracoes.NumeroCilindro = 4;
        m->Configuracoes.TipoInjecao = tpSemisequencial;
        DefinirMapaAtual(std::move(m));
        // The reference points into the global current map. It stays valid only until
        // DefinirMapaAtual replaces that map.
        return *MapaAtual();
    }
    static void registrar(const QString &classe)
    {
        // Each registered class builds a FormEspiao, so saves, refreshes and close answers are
        // counted.
        RegistrarFormulario(classe, [] { return new FormEspiao; });
    }
    QColor corDoRotulo(const char *nome) const { return CorDoRotulo(*menu, nome); }
    TEuForm *atual() const
    {
        // The shown page's tag is the slot number, which Formulario maps to that slot's form.
        return menu->Formulario(TPaginasEditores::TagDaPagina(mestre.currentWidget()));
    }

    // The page stack the menu fills. The logo page is at index 0.
    QStackedWidget mestre;
    // The column whose layout takes the menu's labels. Tests search it for QLabel children.
    QWidget coluna;
    QVBoxLayout *layout = nullptr;
    std::unique_ptr<TMenuLateral> menu;
    int idioma = 0;
    QStringList perguntas;
    // The answer to every question. When cancelar is set, the three-way question ignores it.
    bool resposta = true;
    bool cancelar = false;
    int escolhas = 0;
};

// The menu's labels, their captions, tips, slot tags and group colours.
TEST_F(MenuFixture, BuildsTheGroupsAndThe48EntriesInOrder)
{
    EXPECT_EQ(EntradasMenu().size(), 48u);
    QStringList nomes;
    for (QLabel *lb : coluna.findChildren<QLabel *>()) nomes << lb->objectName();
    // Every QLabel under the column counts: the 48 entries plus eight more labels.
    EXPECT_EQ(nomes.size(), 48 + 8);
    EXPECT_EQ(nomes.first(), QStringLiteral("lbGeradorDeMapa"));
    EXPECT_EQ(nomes.last(), QStringLiteral("lbSubSensores"));
    QLabel *lb = menu->Rotulo(QStringLiteral("lbIJ_AjusteRapido"));
    ASSERT_NE(lb, nullptr);
    EXPECT_EQ(lb->text(), QStringLiteral("Ajuste rápido"));
    EXPECT_EQ(lb->toolTip(), QStringLiteral("Mapas de injeção -> Ajuste rápido"));
    // The slot the label opens is kept in its "Tag" property. Slot 2 is the quick adjustment.
    EXPECT_EQ(lb->property("Tag").toInt(), 2);
    // Captions by language from the window's table.
    EXPECT_EQ(menu->Rotulo(QStringLiteral("lbIJ_MapaInjecaoPrincipal"))->text(), QStringLiteral("Mapa principal de injeção"));
    idioma = idIngles;
    // Switching to English rewrites captions and tips on the labels already built, without
    // rebuilding them.
    menu->AplicarTextos();
    EXPECT_EQ(menu->Rotulo(QStringLiteral("lbIJ_MapaInjecaoPrincipal"))->text(), QStringLiteral("Main fuel map"));
    EXPECT_EQ(menu->Rotulo(QStringLiteral("lbIJ_MapaInjecaoPrincipal"))->toolTip(),
              QStringLiteral("Fuel map adjustments -> Main fuel map."));
    // The ignition group's colour panel is painted with that group's colour.
    EXPECT_EQ(coluna.findChild<QWidget *>(QStringLiteral("pnlCorIgnicao"))->palette().color(QPalette::Window),
              TCores::Ignicao());
}

// One row per entry: the slot it opens, the editor class, the three variant flags, the expected
// Portuguese caption and the group whose colour lights it.
struct CasoEntrada {
    const char *rotulo;
    int slot;
    const char *classe;
    bool fMAP, fTempAr, fTempMotor;
    const char *legenda; // Portuguese
    TGrupoMenu grupo;
};

TEST_F(MenuFixture, EachEntryOpensItsSlotClassFlagsAndCaptionAlone)
{
    // Without a current map, these clicks would offer the start choice instead of opening editors.
    abrirMapa();
    using G = TGrupoMenu;
    // Slots 11 and 12 appear under both fuel and ignition, so a click on one replaces the other's
    // page. Slots 15 and 16 share a class and differ only in their flags.
    const CasoEntrada casos[] = {
        {"lbIJ_MapaInjecaoPrincipal", 1, "TformMapBancadaA", false, false, false, "Mapa principal de injeção", G::Injecao},
        {"lbIJ_AjusteRapido", 2, "TformInjecaoAjusteRapido", false, false, false, "Ajuste rápido", G::Injecao},
        {"lbIJ_CorrecaoRPM", 3, "TformCorrecaoPorRPM", false, false, false, "Correção por rotação", G::Injecao},
        {"lbIJ_MapaPrincipalxRPM", 4, "TformInjecaoBancadaA", false, false, false, "Mapa principal x RPM 3D ( Bancada A )", G::Injecao},
        {"lbIJ_CorrecaoTempMotor", 6, "TformIJTempMotor", false, false, false, "Correção por temperatura do motor", G::Injecao},
        {"lbIJ_CorrecaoTempAr", 7, "TformIJTempAr", false, false, false, "Correção por temperatura do ar", G::Injecao},
        {"lbIJ_InjecaoRapida", 8, "TformInjecaoRapida", false, false, false, "Injeção rápida", G::Injecao},
        {"lbIJ_MapaMarchaLenta", 10, "TFormMapaLentaPorTPS", false, false, false, "Mapa de marcha lenta por TPS", G::Injecao},
        {"lbIJ_CorrecaoBateria", 11, "TformCorrecaoPorTensaoBateria", false, false, false, "Correção por tensão de bateria", G::Injecao},
        {"lbIJ_Mapa3DAuxiliar", 12, "TformMapa3DAuxiliar", false, false, false, "Mapa 3D complementar", G::Injecao},
        {"lbIG_MapaPrincipal", 11, "TformIGRotacao", false, false, false, "Mapa de ignição por rotação", G::Ignicao},
        {"lbIG_AjusteRapido", 12, "TFormIG_AjusteRapido", false, false, false, "Ajuste rápido", G::Ignicao},
        {"lbIG_CorrecaoPorMAP", 13, "TformIGCorrecaoMapTps", true, false, false, "Compensação por MAP / TPS", G::Ignicao},
        {"lbIG_CorrecaoPorTPS", 14, "TFormIGCorrecaoTPS", true, false, false, "Compensação por MAP / TPS", G::Ignicao},
        {"lbIG_CorrecaoTempMotor", 15, "TformIGCorrecaoTemperatura", false, false, true, "Correção por temperatura do motor", G::Ignicao},
        {"lbIG_CorrecaoTempAr", 16, "TformIGCorrecaoTemperatura", false, true, false, "Correção por temperatura do ar", G::Ignicao},
        {"lbIG_MapaPrincipalX3D", 17, "TformIgnicaoXCorrecao", false, false, false, "Mapa de ignição RPM x MAP 3D", G::Ignicao},
        {"lbAA_DataLogger", 20, "TformDatalogger", false, false, false, "Datalogger interno", G::AjustesAdicionais},
        {"lbAA_Boost", 33, "TFormControleDeBosst", false, false, false, "Controle boost PWM", G::AjustesAdicionais},
        {"lbAA_Antilag", 35, "TFormAntiLag", false, false, false, "Anti-lag", G::AjustesAdicionais},
        {"lbAA_NitroProgressivo", 39, "TformNitroProgressivo", false, false, false, "Nitro progressivo", G::AjustesAdicionais},
        {"lbConfig_Motor", 78, "TformCaracteristicasDoMotor", false, false, false, "Configurações do motor", G::Configuracoes},
        {"lbConfig_Injecao", 79, "TformConfiguracaoInjecao", false, false, false, "Configurações de injeção", G::Configuracoes},
        {"lbConfig_Ignicao", 80, "TformConfiguracaoIgnicao", false, false, false, "Configurações de ignição", G::Configuracoes},
        {"lbConfig_Dwell", 81, "TformDwell", false, false, false, "Dwell por tensão de bateria", G::Configuracoes},
        {"lbInterfaces", 90, "TformInterfaces", false, false, false, "Interfaces e display", G::Configuracoes},
        {"lbSubAlertas", 55, "TformConfigurarLimites", false, false, false, "Alertas e proteções", G::Alertas},
        {"lbSubEntradasESaidas", 56, "TformConfigurarEntradaSaidas", false, false, false, "Configurar entradas e saídas", G::EntradasESaidas},
        {"lbSubSensores", 57, "TFormSensoresECalibracoes", false, false, false, "Sensores e calibrações", G::SensoresECalibracoes},
    };
    // Each click first closes the previous page, which keeps the stack at two. Nothing is changed,
    // so nothing is asked.
    for (const CasoEntrada &c : casos) {
        SCOPED_TRACE(c.rotulo);
        menu->Clicar(QLatin1String(c.rotulo));
        EXPECT_EQ(mestre.count(), 2); // the logo page and this one
        EXPECT_EQ(TPaginasEditores::TagDaPagina(mestre.currentWidget()), c.slot);
        TEuForm *f = atual();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(ClasseDoFormulario(f), QLatin1String(c.classe));
        // The form learns its own slot through FMenuId.
        EXPECT_EQ(f->FMenuId, c.slot);
        EXPECT_EQ(f->FMAP, c.fMAP);
        EXPECT_FALSE(f->FTPS);
        EXPECT_EQ(f->FTempAr, c.fTempAr);
        EXPECT_EQ(f->FTempMotor, c.fTempMotor);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(f->parentWidget(), mestre.currentWidget());
        EXPECT_TRUE(f->isVisibleTo(&mestre));
        // Only the clicked entry is lit. The generator entry stays in the text colour.
        EXPECT_EQ(corDoRotulo(c.rotulo), CorDoGrupo(c.grupo));
        EXPECT_EQ(corDoRotulo("lbGeradorMapaBase"), TCores::Texto());
    }
    // No page had edits, so closing them asked nothing.
    EXPECT_TRUE(perguntas.isEmpty());

    // The ignition captions follow the window's language.
    idioma = idEspanhol;
    menu->Clicar(QStringLiteral("lbIG_CorrecaoTempAr"));
    EXPECT_EQ(atual()->Caption(), QStringLiteral("Corrección por temperatura del aire"));
}

// An entry has one name: its design caption is the one the menu shows, and its hint names it
// and its group as the menu does ("#group -> entry", with a "( ... )", "** ... **" or "."
// after it).
TEST(NomesDoMenu, EachHintNamesTheEntryAndItsGroupAsTheMenuShowsThem)
{
    // Gathers every mismatch so one failure reports them all.
    QStringList falhas;
    for (const TEntradaMenu &e : EntradasMenu()) {
        // The Portuguese caption the menu shows, with runs of whitespace collapsed to one blank.
        const QString rotulo = LegendaPrincipal(e.Nome, idPortugues).simplified();
        QString grupo;
        for (const TTituloMenu &t : TitulosMenu())
            if (t.Grupo == e.Grupo) grupo = LegendaPrincipal(t.Nome, idPortugues).simplified();
        const QString dica = QString::fromUtf8(e.Dica);
        // A hint such as "#Mapas de injeção -> Ajuste rápido" splits into group "Mapas de injeção"
        // (mid(1, …) skips the '#') and entry "Ajuste rápido". With no arrow, the whole hint after
        // '#' is the entry and the group is empty. contains() accepts an empty group.
        const qsizetype seta = dica.indexOf(QStringLiteral(" -> "));
        const QString grupoDaDica = seta < 0 ? QString() : dica.mid(1, seta - 1);
        const QString entradaDaDica = seta < 0 ? dica.mid(1) : dica.mid(seta + 4);
        // The entry part may be the caption alone, the caption with a final '.', or the caption
        // followed by " (" or " **".
        const bool nomeia = entradaDaDica == rotulo || entradaDaDica == rotulo + u'.' ||
                            entradaDaDica.startsWith(rotulo + QStringLiteral(" (")) ||
                            entradaDaDica.startsWith(rotulo + QStringLiteral(" **"));
        // The caption in the entry's own table must equal the one the menu shows.
        if (QString::fromUtf8(e.Legenda) != rotulo)
            falhas << QStringLiteral("%1: design \"%2\", shown \"%3\"").arg(QLatin1String(e.Nome), QString::fromUtf8(e.Legenda), rotulo);
        if (!dica.startsWith(u'#') || !nomeia || !grupo.contains(grupoDaDica, Qt::CaseInsensitive))
            falhas << QStringLiteral("%1: hint \"%2\", shown \"%3\" in \"%4\"").arg(QLatin1String(e.Nome), dica, rotulo, grupo);
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

// Slots 5 and 9 choose their class from the current map's configuration on each click.
TEST_F(MenuFixture, BankBAndCompensationEntriesTakeTheirClassFromTheMap)
{
    TZembrax &m = abrirMapa();
    struct Caso {
        int cilindros;
        TTipoInjecao injecao;
        TTipoBancada bancada;
        const char *classe;
    };
    // Six cylinders, or multipoint injection with independent banks, opens bank B. The other two
    // rows open bank A.
    const Caso casos[] = {
        {6, tpSemisequencial, tpAB_Simultanea, "TFormInjecaoBancadaB"},
        {4, tpMultiponto, tpAB_Independentes, "TFormInjecaoBancadaB"},
        {4, tpMultiponto, tpAB_Simultanea, "TformInjecaoBancadaA"},
        {4, tpSemisequencial, tpAB_Independentes, "TformInjecaoBancadaA"},
    };
    for (const Caso &c : casos) {
        m.Configuracoes.NumeroCilindro = c.cilindros;
        m.Configuracoes.TipoInjecao = c.injecao;
        m.Configuracoes.TipoBancada = c.bancada;
        menu->Clicar(QStringLiteral("lbIJ_MapaPrincipalxRPM_B"));
        EXPECT_EQ(ClasseDoFormulario(menu->Formulario(5)), QLatin1String(c.classe)) << c.cilindros << c.injecao << c.bancada;
        // The caption follows the chosen class: a class ending in 'B' gets the bank B caption.
        const bool b = QLatin1String(c.classe).endsWith(QLatin1Char('B'));
        EXPECT_EQ(menu->Formulario(5)->Caption(), b ? QStringLiteral("Mapa principal x RPM 3D ( Bancada B )")
                                                     : QStringLiteral("Mapa principal x RPM 3D ( Bancada A )"));
    }
    // A MAP main map opens the TPS compensation. TPS and MAP_TPS both open the MAP compensation.
    for (const auto &[tipo, classe] : {std::pair{tpMAP, "TformCompensacaoPorTPS"}, std::pair{tpTPS, "TformCompensacaoPorMAP"},
                                       std::pair{tpMAP_TPS, "TformCompensacaoPorMAP"}}) {
        m.Configuracoes.MapaPrincipal = tipo;
        menu->Clicar(QStringLiteral("lbIJ_CorrecaoPorTPSMAP"));
        EXPECT_EQ(ClasseDoFormulario(menu->Formulario(9)), QLatin1String(classe));
    }
}

// With no map, ordinary entries offer the start choice and open nothing.
TEST_F(MenuFixture, WithoutAMapEntriesOfferTheStartChoiceAndOnlyTheGeneratorOpens)
{
    menu->Clicar(QStringLiteral("lbIJ_MapaInjecaoPrincipal"));
    menu->Clicar(QStringLiteral("lbSubSensores"));
    EXPECT_EQ(escolhas, 2);
    EXPECT_EQ(mestre.count(), 1);
    // The clicked entry is lit even though no page opened.
    EXPECT_EQ(corDoRotulo("lbSubSensores"), TCores::SensoresECalibracoes());

    // The generator needs no map. It opens at slot 99 without offering the start choice, and takes
    // the light from the previous entry.
    menu->Clicar(QStringLiteral("lbGeradorMapaBase"));
    EXPECT_EQ(escolhas, 2);
    EXPECT_EQ(ClasseDoFormulario(menu->Formulario(99)), QStringLiteral("TFormGeradorDeMapa"));
    EXPECT_EQ(corDoRotulo("lbGeradorMapaBase"), TCores::GeradorMapa());
    EXPECT_EQ(corDoRotulo("lbSubSensores"), TCores::Texto());
}

TEST_F(MenuFixture, AClickClosesAChangedPageAskingFirstYesSavesNoDrops)
{
    abrirMapa();
    // Registered classes build spies, so the save can be counted.
    registrar(QStringLiteral("TformCorrecaoPorTensaoBateria"));
    registrar(QStringLiteral("TformIGRotacao"));
    menu->Clicar(QStringLiteral("lbIJ_CorrecaoBateria"));
    // A QPointer shows whether the menu deleted the form.
    QPointer<TEuForm> bateria = menu->Formulario(11);
    ASSERT_TRUE(bateria);
    // The question ignores the form's own caption. It names the entry's caption and its group, as
    // the expected text shows.
    bateria->SetCaption(QStringLiteral("Bateria"));
    bateria->SetTemAlteracao(true);

    // Another class for slot 11: asked, saved and closed before the ignition page opens.
    menu->Clicar(QStringLiteral("lbIG_MapaPrincipal"));
    ASSERT_EQ(perguntas.size(), 1);
    // This close question ends its first line with "\r" alone. The SalvarJanelas question uses
    // "\r\n".
    EXPECT_EQ(perguntas[0], QStringLiteral("Existem alterações na página \"Correção por tensão de bateria (Injeção)\".\rDeseja salvar as alterações?"));
    EXPECT_EQ(FormEspiao::salvos, 1);
    // The saved page's form was deleted, not only hidden.
    EXPECT_TRUE(bateria.isNull());
    EXPECT_EQ(ClasseDoFormulario(menu->Formulario(11)), QStringLiteral("TformIGRotacao"));
    EXPECT_EQ(mestre.count(), 2);

    // No: the edits are dropped. The same entry gives a fresh editor.
    QPointer<TEuForm> ignicao = menu->Formulario(11);
    ignicao->SetTemAlteracao(true);
    // The question names the page by this caption.
    const QString legenda = ignicao->Caption();
    resposta = false;
    idioma = idFrances;
    // Clicking the page's own entry while it has edits still closes it, after asking, and then
    // opens a fresh editor.
    menu->Clicar(QStringLiteral("lbIG_MapaPrincipal"));
    // French puts a no-break space before the question mark.
    EXPECT_TRUE(perguntas.last().endsWith(QStringLiteral("Voulez-vous enregistrer les modifications\u00A0?")));
    // The language's opening and the caption keep a blank between them.
    EXPECT_TRUE(perguntas.last().startsWith(QStringLiteral("Il y a ") + legenda)) << perguntas.last().toStdString();
    // Answering No drops the edits without saving, so the count stays at one.
    EXPECT_EQ(FormEspiao::salvos, 1);
    EXPECT_TRUE(ignicao.isNull());
    EXPECT_NE(menu->Formulario(11), nullptr);
}

TEST_F(MenuFixture, ACancelledQuestionKeepsTheChangedPageAndOpensNothing)
{
    // The four ways that close the open pages.
    const struct {
        const char *nome;
        std::function<void(TMenuLateral &)> fechar;
    } caminhos[] = {
        {"another entry", [](TMenuLateral &m) { m.Clicar(QStringLiteral("lbAA_Boost")); }},
        {"an entry of the same slot", [](TMenuLateral &m) { m.Clicar(QStringLiteral("lbIG_MapaPrincipal")); }},
        {"the same entry", [](TMenuLateral &m) { m.Clicar(QStringLiteral("lbIJ_CorrecaoBateria")); }},
        {"the colours", [](TMenuLateral &m) { m.AplicarCoresMenu(); }},
    };
    abrirMapa();
    registrar(QStringLiteral("TformCorrecaoPorTensaoBateria"));
    registrar(QStringLiteral("TformIGRotacao"));
    registrar(QStringLiteral("TFormControleDeBosst"));
    menu->Clicar(QStringLiteral("lbIJ_CorrecaoBateria"));
    QPointer<TEuForm> bateria = menu->Formulario(11);
    ASSERT_TRUE(bateria);
    QWidget *pagina = mestre.currentWidget();
    bateria->SetTemAlteracao(true);
    // Every question from here on is answered Cancel.
    cancelar = true;
    for (const auto &caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        // Cleared for each path, so each must ask exactly once.
        perguntas.clear();
        caminho.fechar(*menu);
        EXPECT_EQ(perguntas.size(), 1);
        ASSERT_FALSE(bateria.isNull());
        EXPECT_TRUE(bateria->TemAlteracao());
        // The changed page keeps its slot, its form and its place as the shown page.
        EXPECT_EQ(menu->Formulario(11), bateria.data());
        EXPECT_EQ(mestre.count(), 2);
        EXPECT_EQ(mestre.currentWidget(), pagina);
        EXPECT_EQ(FormEspiao::salvos, 0);
        // The boost entry's slot stays empty, since nothing opened.
        EXPECT_EQ(menu->Formulario(33), nullptr);
    }
}

// A page whose close query says no.
TEST_F(MenuFixture, APageThatWillNotCloseKeepsItsSlot)
{
    abrirMapa();
    registrar(QStringLiteral("TformCorrecaoPorTensaoBateria"));
    menu->Clicar(QStringLiteral("lbIJ_CorrecaoBateria"));
    TEuForm *bateria = menu->Formulario(11);
    // Every spy now refuses to close, including the one already open.
    FormEspiao::podeFechar = false;
    // Another class for the slot: nothing opens beside the page that stayed.
    menu->Clicar(QStringLiteral("lbIG_MapaPrincipal"));
    // The page that stayed keeps slot 11 and the new class does not open.
    EXPECT_EQ(menu->Formulario(11), bateria);
    EXPECT_EQ(mestre.count(), 2);
    // Another slot opens beside it.
    menu->Clicar(QStringLiteral("lbIJ_AjusteRapido"));
    // A free slot opens a new page next to the one that refused.
    EXPECT_EQ(mestre.count(), 3);
    // Its own entry shows it again.
    menu->Clicar(QStringLiteral("lbIJ_CorrecaoBateria"));
    // Its own entry shows the existing page again rather than building another.
    EXPECT_EQ(atual(), bateria);
    // Back to the default; SetUp also resets it for the next test.
    FormEspiao::podeFechar = true;
}

// Whichever way a page comes to be shown (a click, the pages an undo rebuilds, the
// ignition configuration after the generator, a page shown again, a close the user
// cancelled), the menu lights that page's entry alone; over the logo page none.
TEST_F(MenuFixture, TheLitEntryFollowsTheShownPage)
{
    // Each step below checks which entries are lit after it.
    abrirMapa();
    for (const char *classe : {"TformInjecaoAjusteRapido", "TformMapBancadaA", "TformIGRotacao",
                               "TformConfiguracaoIgnicao", "TformCorrecaoPorTensaoBateria", "TFormControleDeBosst"})
        registrar(QLatin1String(classe));
    const struct Passo {
        const char *nome;
        std::function<void()> ato;
        QStringList acesas;
    } passos[] = {
        {"a click", [&] { menu->Clicar(QStringLiteral("lbIJ_AjusteRapido")); }, {"lbIJ_AjusteRapido"}},
        {"the pages an undo rebuilds",
         [&] {
             // The pages are dropped and the fuel map reopened, as undo rebuilds them.
             menu->DescartarJanelas();
             menu->AbrirMapaInjecao();
         },
         {"lbIJ_MapaInjecaoPrincipal"}},
        {"slot 11 opened by the ignition", [&] { menu->Clicar(QStringLiteral("lbIG_MapaPrincipal")); }, {"lbIG_MapaPrincipal"}},
        {"the ignition configuration after the generator", [&] { menu->AbrirConfiguracaoDeIgnicao(); }, {"lbConfig_Ignicao"}},
        {"a page shown again", [&] { menu->VerificarFormularioAberto(11); }, {"lbIG_MapaPrincipal"}},
        {"every page closed", [&] { menu->LimparJanelas(); }, {}},
        {"slot 11 opened by the fuel", [&] { menu->Clicar(QStringLiteral("lbIJ_CorrecaoBateria")); }, {"lbIJ_CorrecaoBateria"}},
        {"another entry, its close cancelled",
         [&] {
             // A changed page plus Cancel keeps slot 11 shown, so its entry stays lit.
             menu->Formulario(11)->SetTemAlteracao(true);
             cancelar = true;
             menu->Clicar(QStringLiteral("lbAA_Boost"));
             cancelar = false;
             // Cleared so TearDown's closing meets no edits.
             menu->Formulario(11)->SetTemAlteracao(false);
         },
         {"lbIJ_CorrecaoBateria"}},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        p.ato();
        EXPECT_EQ(Acesas(*menu), p.acesas);
    }
}

TEST_F(MenuFixture, SalvarJanelasAsksForEachChangedFormAndReencodesTheMap)
{
    TZembrax &m = abrirMapa();
    // Loads the map's data so that SalvarJanelas has something to encode.
    m.CarregarDados();
    TBlocosMapa blocos;
    // The blocks the map is encoded into. The pointer is cleared at the end, because it points to
    // this local.
    DefinirBlocosMapa(&blocos);
    registrar(QStringLiteral("TformMapBancadaA"));
    menu->AbrirMapaInjecao();
    TEuForm *f = menu->Formulario(1);
    f->SetCaption(QStringLiteral("Mapa"));
    // No page is changed, so nothing is asked and nothing is saved.
    menu->SalvarJanelas(); // unchanged: nothing asked
    EXPECT_TRUE(perguntas.isEmpty());
    f->SetTemAlteracao(true);
    resposta = false;
    menu->SalvarJanelas();
    ASSERT_EQ(perguntas.size(), 1);
    // This question ends its first line with "\r\n", unlike the close question's "\r".
    EXPECT_EQ(perguntas[0], QStringLiteral("Existem alterações na página \"Mapa principal de injeção\".\r\nDeseja salvar as alterações?"));
    EXPECT_EQ(FormEspiao::salvos, 0);
    // Answering No leaves the block's first sixteen bytes as they were.
    EXPECT_EQ(blocos.xMap_00.left(16), QByteArray(16, '\0'));
    resposta = true;
    menu->SalvarJanelas();
    EXPECT_EQ(FormEspiao::salvos, 1);
    // Answering Yes saves the page and re-encodes the map, so the block starts with its label.
    EXPECT_EQ(blocos.xMap_00.left(16), QByteArray("<Zembrax_Map_00>"));
    // Saving keeps the pages open, unlike closing them.
    EXPECT_EQ(mestre.count(), 2); // the page stays
    DefinirBlocosMapa(nullptr);
}

TEST_F(MenuFixture, PagesShownAgainRefreshOnlyWhileUnchanged)
{
    abrirMapa();
    registrar(QStringLiteral("TformInjecaoBancadaA"));
    menu->Clicar(QStringLiteral("lbIJ_MapaPrincipalxRPM"));
    // Opening and showing the page refreshed it once.
    EXPECT_EQ(FormEspiao::atualizados, 1); // the slot-4 page was shown
    mestre.setCurrentIndex(0);
    // Leaving the page and coming back refreshes it again.
    mestre.setCurrentIndex(1);
    EXPECT_EQ(FormEspiao::atualizados, 2);
    menu->Formulario(4)->SetTemAlteracao(true);
    mestre.setCurrentIndex(0);
    mestre.setCurrentIndex(1);
    // A changed page is not refreshed, so its edits are not overwritten.
    EXPECT_EQ(FormEspiao::atualizados, 2);

    // Another page shown again is activated, which reloads it while unchanged.
    registrar(QStringLiteral("TformDwell"));
    // Opening Dwell closes the changed slot-4 page. Answering No drops it.
    resposta = false;
    menu->Clicar(QStringLiteral("lbConfig_Dwell"));
    // Opening a page does not reload it.
    EXPECT_EQ(FormEspiao::carregados, 0);
    mestre.setCurrentIndex(0);
    mestre.setCurrentIndex(1);
    // Only coming back to it does, while it is unchanged.
    EXPECT_EQ(FormEspiao::carregados, 1);
}

TEST_F(MenuFixture, OpenedFromElsewhereTheFuelMapAndTheIgnitionConfiguration)
{
    // Opening the fuel map needs no current map and builds the bank A class at slot 1.
    menu->AbrirMapaInjecao();
    TEuForm *mapa = menu->Formulario(1);
    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(ClasseDoFormulario(mapa), QStringLiteral("TformMapBancadaA"));
    menu->AbrirMapaInjecao();
    // A second call shows the same page instead of adding one.
    EXPECT_EQ(mestre.count(), 2);
    EXPECT_EQ(menu->Formulario(1), mapa);

    menu->AbrirConfiguracaoDeIgnicao();
    EXPECT_EQ(TPaginasEditores::TagDaPagina(mestre.currentWidget()), 80);
    mestre.setCurrentIndex(1);
    // Called while another page is shown, it brings slot 80 forward without adding a page.
    menu->AbrirConfiguracaoDeIgnicao();
    EXPECT_EQ(mestre.count(), 3);
    EXPECT_EQ(TPaginasEditores::TagDaPagina(mestre.currentWidget()), 80);
    // Slot 55 was never opened, so this reports no open page.
    EXPECT_FALSE(menu->VerificarFormularioAberto(55));
    // FecharPagina refuses the logo page.
    EXPECT_FALSE(menu->FecharPagina(mestre.widget(0))); // the logo page stays
}

TEST_F(MenuFixture, TheSlotEmptiesWithItsPageAndAnUndockedFormDocksBack)
{
    registrar(QStringLiteral("TformMapBancadaA"));
    menu->AbrirMapaInjecao();
    QPointer<TEuForm> f = menu->Formulario(1);
    QWidget *pagina = mestre.currentWidget();
    // Undocked: it has no parent and is a window of its own.
    f->setParent(nullptr, Qt::Window); // undocked
    // Docking puts the form back inside its page as a child widget.
    menu->AcoplarFormulario(pagina, f);
    EXPECT_EQ(f->parentWidget(), pagina);
    EXPECT_FALSE(f->isWindow());

    f->setParent(nullptr, Qt::Window);
    delete pagina;
    // Deleting the page empties slot 1 at once.
    EXPECT_EQ(menu->Formulario(1), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The undocked form, no longer the page's child, is gone only after deferred deletes run, so
    // it was removed with deleteLater.
    EXPECT_TRUE(f.isNull());
}

TEST(RegistroFormularios, RegisteredFactoriesServeTheirClassStandInsTheOthers)
{
    LimparRegistroFormularios();
    RegistrarFormulario(QStringLiteral("TformDwell"), [] { return new FormEspiao; });
    EXPECT_TRUE(FormularioRegistrado(QStringLiteral("TformDwell")));
    // A registered class is built by its factory, and the form keeps its class name.
    std::unique_ptr<TEuForm> dwell(CriarFormulario(QStringLiteral("TformDwell"), QStringLiteral("Dwell")));
    EXPECT_NE(dynamic_cast<FormEspiao *>(dwell.get()), nullptr);
    EXPECT_FALSE(FormularioProvisorio(dwell.get()));
    EXPECT_EQ(ClasseDoFormulario(dwell.get()), QStringLiteral("TformDwell"));

    std::unique_ptr<TEuForm> outro(CriarFormulario(QStringLiteral("TformInterfaces"), QStringLiteral("Interfaces e display")));
    // An unregistered class gives a provisional form with the caption passed in. Its object name
    // is the class without its leading 'T'.
    EXPECT_TRUE(FormularioProvisorio(outro.get()));
    EXPECT_EQ(outro->Caption(), QStringLiteral("Interfaces e display"));
    EXPECT_EQ(outro->objectName(), QStringLiteral("formInterfaces"));
    LimparRegistroFormularios();
}

TEST(CloseTabSheet, ClosingTellsTheOwnerThenLeavesTheTabs)
{
    QTabWidget abas;
    QPointer<TCloseTabSheet> aba = new TCloseTabSheet(&abas);
    abas.addTab(aba, QStringLiteral("Logger"));
    // The close button's rectangle is empty until the tab is drawn.
    EXPECT_TRUE(aba->FCloseButtonRect.isEmpty());
    QObject *avisado = nullptr;
    // The owner is told while the tab is still in the widget.
    aba->FOnClose = [&](QObject *s) {
        avisado = s;
        EXPECT_EQ(abas.count(), 1); // told before it goes
    };
    aba->FecharAba();
    EXPECT_EQ(avisado, aba.data());
    EXPECT_EQ(abas.count(), 0);
    // The tab is removed at once but deleted only after deferred deletes run.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aba.isNull());
}

// ---- on the main window ------------------------------------------------------------------------

class MenuPrincipal : public PrincipalFixture {
protected:
    void TearDown() override
    {
        // The registry is global, so factories from these tests are cleared before the base
        // fixture tears down.
        LimparRegistroFormularios();
        PrincipalFixture::TearDown();
    }
};

TEST_F(MenuPrincipal, TheWindowHoldsTheMenuAndAskedQuestionsGoThroughItsBoxes)
{
    TformPrincipal &w = criar();
    TMenuLateral *menu = MenuLateral(w);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->Rotulo(QStringLiteral("lbAA_Boost")), nullptr);
    // The entries sit two levels under the left panel's scrolled widget.
    EXPECT_EQ(menu->Rotulo(QStringLiteral("lbAA_Boost"))->parentWidget()->parentWidget(), w.pnlLeft->widget());

    // Without a map the window's start choice runs.
    int escolhas = 0;
    // Replaces the window's start-choice hook so the offer can be counted.
    w.Ganchos.EscolherNovoMapa = [&] { ++escolhas; };
    menu->Clicar(QStringLiteral("lbAA_Boost"));
    EXPECT_EQ(escolhas, 1);

    // A default map with a registered boost editor, so the click opens a spy.
    DefinirMapaAtual(std::make_unique<TZembrax>());
    RegistrarFormulario(QStringLiteral("TFormControleDeBosst"), [] { return new FormEspiao; });
    menu->Clicar(QStringLiteral("lbAA_Boost"));
    ASSERT_EQ(w.JvMestre->count(), 2);
    menu->Formulario(33)->SetTemAlteracao(true);
    menu->Formulario(33)->SetCaption(QStringLiteral("Boost"));

    // The window's own hooks close the pages; the question is the window's box, whose
    // Escape keeps the page and its edit.
    {
        ModalScript modal;
        modal.key(Qt::Key_Escape);
        // Escape cancels the window's question. LimparJanelas then returns false and closes
        // nothing.
        EXPECT_FALSE(w.Ganchos.LimparJanelas());
        EXPECT_TRUE(modal.last().buttons.contains(QStringLiteral("Cancelar")));
        EXPECT_EQ(FormEspiao::salvos, 0);
        EXPECT_EQ(w.JvMestre->count(), 2);
        EXPECT_TRUE(menu->Formulario(33)->TemAlteracao());
    }
    ModalScript modal;
    // "Sim" saves the page before all pages close, leaving only the logo page.
    modal.click(QStringLiteral("&Sim"));
    w.Ganchos.LimparJanelas();
    EXPECT_EQ(modal.last().title, QStringLiteral("Confirmação"));
    EXPECT_TRUE(modal.last().text.contains(QStringLiteral("Existem alterações na página \"Controle boost PWM")));
    EXPECT_EQ(FormEspiao::salvos, 1);
    EXPECT_EQ(w.JvMestre->count(), 1);

    // The fuel map after a map arrives.
    w.Ganchos.AbrirMapaInjecao();
    EXPECT_EQ(TPaginasEditores::TagDaPagina(w.JvMestre->currentWidget()), 1);
}

// "Desfazer alterações" shows the main fuel map again: the menu lights it, not the page
// that was shown before.
TEST_F(MenuPrincipal, AfterUndoTheMenuLightsThePageShown)
{
    TformPrincipal &w = criar();
    TMenuLateral *menu = MenuLateral(w);
    for (const char *classe : {"TformInjecaoAjusteRapido", "TformMapBancadaA"})
        RegistrarFormulario(QLatin1String(classe), [] { return new FormEspiao; });
    // A full map from the default image, announced as coming from the generator.
    DefinirMapaAtual(MontarMapa(ImagemPadrao()));
    w.ArquivosMapa->Arquivos().MapaChegou(TOrigemMapa::Gerador, QString());
    menu->Clicar(QStringLiteral("lbIJ_AjusteRapido"));
    ASSERT_EQ(TPaginasEditores::TagDaPagina(w.JvMestre->currentWidget()), 2);
    ASSERT_EQ(Acesas(*menu), QStringList{QStringLiteral("lbIJ_AjusteRapido")});
    ModalScript modal;
    modal.click(QStringLiteral("&Sim"));
    // Undo asks once, is confirmed with "Sim" and rebuilds the pages with the fuel map shown.
    w.btnDesfazerAlteracoes->click();
    EXPECT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(TPaginasEditores::TagDaPagina(w.JvMestre->currentWidget()), 1);
    EXPECT_EQ(Acesas(*menu), QStringList{QStringLiteral("lbIJ_MapaInjecaoPrincipal")});
}

// The "#" that marks the menu's hints in its table is not shown: not in the status bar's
// hint panel, not in the tip, in no language.
TEST_F(MenuPrincipal, HintsShowWithoutTheirMarkInEveryLanguage)
{
    TformPrincipal &w = criar();
    TMenuLateral *menu = MenuLateral(w);
    // Every language, with the window reloading its translation each time.
    for (const TIdioma idioma : {tBR, tEN, tFR, tES}) {
        ASSERT_TRUE(ConfigLocal().SetIdioma(idioma));
        w.CarregarTraducao();
        for (const TEntradaMenu &e : EntradasMenu()) {
            SCOPED_TRACE(std::string(e.Nome) + " / " + std::to_string(int(idioma)));
            QLabel *entrada = menu->Rotulo(QLatin1String(e.Nome));
            // The hint panel is emptied first, so an earlier hint cannot pass the check.
            w.AppHint(QString());
            // The pointer comes over the entry.
            QEnterEvent sobre(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QCoreApplication::sendEvent(entrada, &sobre);
            // Panel 2 shows the entry's status tip as the pointer arrives.
            EXPECT_EQ(w.Painel(2), entrada->statusTip());
            EXPECT_FALSE(w.Painel(2).isEmpty());
            EXPECT_FALSE(w.Painel(2).startsWith(u'#')) << w.Painel(2).toStdString();
            EXPECT_FALSE(entrada->toolTip().startsWith(u'#')) << entrada->toolTip().toStdString();
        }
        // In Portuguese the status tip is the hint without its '#'.
        if (idioma == tBR) {
            EXPECT_EQ(menu->Rotulo(QStringLiteral("lbIJ_AjusteRapido"))->statusTip(),
                      QStringLiteral("Mapas de injeção -> Ajuste rápido"));
        }
    }
    // Back to Portuguese, which the expected texts of other tests assume.
    ConfigLocal().SetIdioma(tBR);
}

} // namespace
