/*
 * Builds and runs the main window's side menu from two static tables: the group headings and the
 * clickable entries. Each entry carries its label name, caption, tag, action, page slot, form
 * class, hint and group. construir creates, for each heading, its panel and the panels of its
 * entries in the column layout. AplicarTextos and PintarMenu then set their texts and colours. A
 * click goes through eventFilter, then Clicar, then the action's handler inside Protegido. Each
 * handler first calls inicio (recolour, honour a cancelled clean-up, require a map) and then
 * abrir, which shows or creates the form in its slot. The page stack's currentChanged signal
 * relights the entry of the page shown. InstalarMenuLateral creates one menu per window and points
 * the window's hooks at it.
 */
#include "uMenuLateral.h"

#include "EuDialogs.h"
#include "uCores.h"
#include "uEstiloEscuro.h"
#include "uEuForm.h"
#include "uRegistroFormularios.h"
#include "uTraducaoPrincipal.h"
#include "uZembrax.h"
#include "uformPrincipal.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using G = TGrupoMenu;
using A = TAcaoMenu;

// Fields in order: label object name, design caption, heading panel name, coloured line name,
// group.
const std::vector<TTituloMenu> kTitulos = {
    {"lbGeradorDeMapa", "Gerador de mapa", "pnl0", "pnlCorGeradorMapa", G::GeradorMapa},
    {"lbMapasDeInjecao", "Mapas de injeção", "pnl1", "pnlCorInjecao", G::Injecao},
    {"lbMapasDeIgnicao", "Mapas de ignição", "pnl2", "pnlCorIgnicao", G::Ignicao},
    {"lbAjustesAdicionais", "Ajustes adicionais", "pnl3", "pnlCorAjuste", G::AjustesAdicionais},
    {"lbConfiguracoes", "Configurações", "pnl4", "pnlLinhaConfiguracoes", G::Configuracoes},
    {"lbAlertasEProtecoes", "Alertas e proteções", "pnl5", "pnlLinhaAlertas", G::Alertas},
    {"lbEntradasESaidas", "Entradas e saídas", "pnl6", "pnlLinhaEntradasESaidas", G::EntradasESaidas},
    {"lbSensoresECalibracoes", "Sensores e calibrações", "pnl7", "pnlLinhaSensoresECalibracoes", G::SensoresECalibracoes},
};

// The handlers index this table by position, so entries must keep their order. Injection tags 1 to
// 12 are both indexes and slots. Ignition tag t is kEntradas[13+t]. Ajustes tag t is
// kEntradas[20+t] with slot 20+t. Slots 11 and 12 belong both to the last two injection entries
// and to the first two ignition entries. Ignition slots 15 and 16 open the same class.
const std::vector<TEntradaMenu> kEntradas = {
    {"lbGeradorMapaBase", "Gerar mapa base", 0, A::GeradorMapa, 99, "TFormGeradorDeMapa",
     "#Gerador de mapa -> Gerar mapa base.", G::GeradorMapa},

    {"lbIJ_MapaInjecaoPrincipal", "Mapa principal de injeção", 1, A::MapaInjecao, 1, "TformMapBancadaA",
     "#Mapas de injeção -> Mapa principal de injeção.", G::Injecao},
    {"lbIJ_AjusteRapido", "Ajuste rápido", 2, A::MapaInjecao, 2, "TformInjecaoAjusteRapido",
     "#Mapas de injeção -> Ajuste rápido", G::Injecao},
    {"lbIJ_CorrecaoRPM", "Correção por rotação", 3, A::MapaInjecao, 3, "TformCorrecaoPorRPM",
     "#Mapas de injeção -> Correção por rotação ( RPM )", G::Injecao},
    {"lbIJ_MapaPrincipalxRPM", "Mapa principal x RPM 3D ( Bancada A )", 4, A::MapaInjecao, 4, "TformInjecaoBancadaA",
     "#Mapas de injeção -> Mapa principal x RPM 3D ( Bancada A )", G::Injecao},
    {"lbIJ_MapaPrincipalxRPM_B", "Mapa principal x RPM 3D ( Bancada B )", 5, A::MapaInjecao, 5,
     "TFormInjecaoBancadaB", "#Mapas de injeção -> Mapa principal x RPM 3D ( Bancada B )", G::Injecao},
    {"lbIJ_CorrecaoTempMotor", "Correção por temperatura do motor", 6, A::MapaInjecao, 6, "TformIJTempMotor",
     "#Mapas de injeção -> Correção por temperatura do motor.", G::Injecao},
    {"lbIJ_CorrecaoTempAr", "Correção por temperatura do ar", 7, A::MapaInjecao, 7, "TformIJTempAr",
     "#Mapas de injeção -> Correção por temperatura do ar.", G::Injecao},
    {"lbIJ_InjecaoRapida", "Injeção rápida", 8, A::MapaInjecao, 8, "TformInjecaoRapida",
     "#Mapas de injeção -> Injeção rápida.", G::Injecao},
    {"lbIJ_CorrecaoPorTPSMAP", "Compensação por MAP / TPS", 9, A::MapaInjecao, 9, "TformCompensacaoPorTPS",
     "#Mapas de injeção -> Compensação por MAP / TPS.", G::Injecao},
    {"lbIJ_MapaMarchaLenta", "Mapa de marcha lenta por TPS", 10, A::MapaInjecao, 10, "TFormMapaLentaPorTPS",
     "#Mapas de injeção -> Mapa de marcha lenta por TPS.", G::Injecao},
    {"lbIJ_CorrecaoBateria", "Correção por tensão de bateria", 11, A::MapaInjecao, 11,
     "TformCorrecaoPorTensaoBateria", "#Mapas de injeção -> Correção por tensão de bateria.", G::Injecao},
    {"lbIJ_Mapa3DAuxiliar", "Mapa 3D complementar", 12, A::MapaInjecao, 12, "TformMapa3DAuxiliar",
     "#Mapas de injeção -> Mapa 3D complementar.", G::Injecao},

    {"lbIG_MapaPrincipal", "Mapa de ignição por rotação", 0, A::MapaIgnicao, 11, "TformIGRotacao",
     "#Mapas de ignição -> Mapa de ignição por rotação ( RPM )", G::Ignicao},
    {"lbIG_AjusteRapido", "Ajuste rápido", 1, A::MapaIgnicao, 12, "TFormIG_AjusteRapido",
     "#Mapas de ignição -> Ajuste rápido", G::Ignicao},
    {"lbIG_CorrecaoPorMAP", "Correção por MAP", 2, A::MapaIgnicao, 13, "TformIGCorrecaoMapTps",
     "#Mapas de ignição -> Correção por MAP.", G::Ignicao},
    {"lbIG_CorrecaoPorTPS", "Correção por TPS", 3, A::MapaIgnicao, 14, "TFormIGCorrecaoTPS",
     "#Mapas de ignição -> Correção por TPS", G::Ignicao},
    {"lbIG_CorrecaoTempMotor", "Correção por temperatura do motor", 4, A::MapaIgnicao, 15,
     "TformIGCorrecaoTemperatura", "#Mapas de ignição -> Correção por temperatura do motor.", G::Ignicao},
    {"lbIG_CorrecaoTempAr", "Correção por temperatura do ar", 5, A::MapaIgnicao, 16, "TformIGCorrecaoTemperatura",
     "#Mapas de ignição -> Correção por temperatura do ar.", G::Ignicao},
    {"lbIG_MapaPrincipalX3D", "Mapa de ignição RPM x MAP 3D", 6, A::MapaIgnicao, 17,
     "TformIgnicaoXCorrecao", "#Mapas de ignição -> Mapa de ignição RPM x MAP 3D", G::Ignicao},

    {"lbAA_DataLogger", "Datalogger interno", 0, A::Ajustes, 20, "TformDatalogger",
     "#Ajustes adicionais -> Datalogger interno.", G::AjustesAdicionais},
    {"lbAA_PartidaMotor", "Partida do motor", 1, A::Ajustes, 21, "TformPartidaDoMotor",
     "#Ajustes adicionais -> Partida do motor.", G::AjustesAdicionais},
    {"lbAA_Limitador", "Limitador de pressão e rotação", 2, A::Ajustes, 22, "TformLimitadorDePressaoERotacao",
     "#Ajustes adicionais -> Limitador de pressão e rotação.", G::AjustesAdicionais},
    {"lbAA_Cutoff", "Corte na desaceleração", 3, A::Ajustes, 23, "TformCutOff",
     "#Ajustes adicionais -> Corte na desaceleração ( CUT-OFF )", G::AjustesAdicionais},
    {"lbAA_CorteArrancada", "Corte de arrancada", 4, A::Ajustes, 24, "TFormCorteDeArrancada",
     "#Ajustes adicionais -> Corte de arrancada ( TWO STEP )", G::AjustesAdicionais},
    {"lbAA_ControleLargada", "Controle de rotação por tempo", 5, A::Ajustes, 25, "TformControleDeLargada",
     "#Ajustes adicionais -> Controle de rotação por tempo ( Largada )", G::AjustesAdicionais},
    {"lbAA_ControleLenta", "Controle de lenta por ponto", 6, A::Ajustes, 26, "TformControleDeLentaPorPonto",
     "#Ajustes adicionais -> Controle de lenta por ponto ( Ignição )", G::AjustesAdicionais},
    {"lbAA_ModoBurnout", "Modo burnout", 7, A::Ajustes, 27, "TformModoBurnout", "#Ajustes adicionais -> Modo burnout.",
     G::AjustesAdicionais},
    {"lbAA_Eletroventilador", "Eletroventilador", 8, A::Ajustes, 28, "TformEletroventilador",
     "#Ajustes adicionais -> Eletroventilador.", G::AjustesAdicionais},
    {"lbAA_AtuadorDeLenta", "Atuador de marcha lenta", 9, A::Ajustes, 29, "TFormAtuadorDeLenta",
     "#Ajustes adicionais -> Atuador de marcha lenta ( Saída auxiliar )", G::AjustesAdicionais},
    {"lbAA_Shift", "Shift alert", 10, A::Ajustes, 30, "TformShiftAlert",
     "#Ajustes adicionais -> Shift alert ( Interno / Externo )", G::AjustesAdicionais},
    {"lbAA_Bomba", "Bomba de combustível", 11, A::Ajustes, 31, "TformBombaDeCombustivel",
     "#Ajustes adicionais -> Bomba de combustível.", G::AjustesAdicionais},
    {"lbAA_ComandoVariavel", "Comando variável", 12, A::Ajustes, 32, "TformComandoVariavel",
     "#Ajustes adicionais -> Comando variável ( Saída auxiliar )", G::AjustesAdicionais},
    {"lbAA_Boost", "Controle boost PWM", 13, A::Ajustes, 33, "TFormControleDeBosst",
     "#Ajustes adicionais -> Controle boost PWM ( Saída auxiliar )", G::AjustesAdicionais},
    {"lbAA_MalhaFechada", "Malha fechada por sonda", 14, A::Ajustes, 34, "TFormMalhaFechada",
     "#Ajustes adicionais -> Malha fechada por sonda ( Narrow / Wide Band )", G::AjustesAdicionais},
    {"lbAA_Antilag", "Anti-lag", 15, A::Ajustes, 35, "TFormAntiLag", "#Ajustes adicionais -> Anti-lag.",
     G::AjustesAdicionais},
    {"lbAA_ConfiguracaoSonda", "Configurar sonda lambda", 16, A::Ajustes, 36, "TFormConfiguracoesDeSondaLambda",
     "#Ajustes adicionais -> Configurar sonda lambda.", G::AjustesAdicionais},
    {"lbAA_PartidaNaTela", "Partida na tela", 17, A::Ajustes, 37, "TFormPartidaNaTela",
     "#Ajustes adicionais -> Partida na tela ** Somente X9 **", G::AjustesAdicionais},
    {"lbAA_TrocaDeMarcha", "Troca de marcha", 18, A::Ajustes, 38, "TformShiftGear",
     "#Ajustes adicionais -> Troca de marcha", G::AjustesAdicionais},
    {"lbAA_NitroProgressivo", "Nitro progressivo", 19, A::Ajustes, 39, "TformNitroProgressivo",
     "#Ajustes adicionais -> Nitro progressivo", G::AjustesAdicionais},

    {"lbConfig_Motor", "Configurações do motor", 0, A::ConfigMotor, 78, "TformCaracteristicasDoMotor",
     "#Configurações -> Configurações do motor.", G::Configuracoes},
    {"lbConfig_Injecao", "Configurações de injeção", 0, A::ConfigInjecao, 79, "TformConfiguracaoInjecao",
     "#Configurações -> Configurações de injeção.", G::Configuracoes},
    {"lbConfig_Ignicao", "Configurações de ignição", 0, A::ConfigIgnicao, 80, "TformConfiguracaoIgnicao",
     "#Configurações -> Configurações de ignição.", G::Configuracoes},
    {"lbConfig_Dwell", "Dwell por tensão de bateria", 0, A::ConfigDwell, 81, "TformDwell",
     "#Configurações -> Dwell por tensão de bateria", G::Configuracoes},
    {"lbInterfaces", "Interfaces e display", 0, A::Interfaces, 90, "TformInterfaces", "#Interfaces e display",
     G::Configuracoes},

    {"lbSubAlertas", "Alertas e proteções", 0, A::SubAlertas, 55, "TformConfigurarLimites",
     "#Alertas e proteções -> Alertas e proteções.", G::Alertas},
    {"lbSubEntradasESaidas", "Configurar entradas e saídas", 0, A::SubEntradasESaidas, 56, "TformConfigurarEntradaSaidas",
     "#Entradas e saídas -> Configurar entradas e saídas.", G::EntradasESaidas},
    {"lbSubSensores", "Sensores e calibrações", 0, A::SubSensores, 57, "TFormSensoresECalibracoes",
     "#Sensores e calibrações -> Sensores e calibrações.", G::SensoresECalibracoes},
};

// The headings that return to the light colour with the entries.
const char *const kTitulosClaros[] = {"lbAjustesAdicionais", "lbConfiguracoes", "lbSensoresECalibracoes",
                                      "lbAlertasEProtecoes", "lbEntradasESaidas"};

// Replaces the widget's style with a text colour, adding bold when asked.
void CorDoTexto(QWidget *w, const QColor &cor, bool negrito = false)
{
    DefinirEstilo(w, QStringLiteral("color: %1;%2").arg(cor.name(), negrito ? QStringLiteral(" font-weight: bold;") : QString()));
}

// A group heading: on one line while it fits beside a short stretch of its coloured
// line, whatever the language's text; a longer heading wraps.
class TRotuloTitulo : public QLabel {
public:
    using QLabel::QLabel;
    // Minimum width is the text's width plus 2, capped at 230. A heading of 120 pixels asks for
    // 122 and stays on one line; one wider than 230 must wrap.
    QSize minimumSizeHint() const override
    {
        // Polishing first makes the style sheet's font the one that is measured.
        ensurePolished();
        return {std::min(fontMetrics().horizontalAdvance(text()) + 2, 230), QLabel::minimumSizeHint().height()};
    }
};

QWidget *Painel(QWidget *pai, const QString &nome, int altura)
{
    auto *p = new QWidget(pai);
    p->setObjectName(nome);
    p->setFixedHeight(altura);
    return p;
}

// The class slot 9 opens for the maps its entry's own class does not serve (slot 5
// opens the class of entry 4 then).
const char *const kClasseCompensacaoMAP = "TformCompensacaoPorMAP";

// The design caption of the entry that opens a class (a stand-in shows it).
QString LegendaDaClasse(const QString &classe)
{
    // The first entry with the class wins. For example, TformIGCorrecaoTemperatura gets the
    // engine-temperature caption, and an unknown class gets its own name back.
    for (const TEntradaMenu &e : kEntradas)
        if (classe == QLatin1String(e.Classe)) return QString::fromUtf8(e.Legenda);
    // The MAP compensation class has no entry of its own and borrows entry 9's caption.
    if (classe == QLatin1String(kClasseCompensacaoMAP)) return QString::fromUtf8(kEntradas[9].Legenda);
    return classe;
}

// The entry whose page holds the slot: of two entries sharing a slot, the one of the
// form's class.
const TEntradaMenu *EntradaDoSlot(int slot, const QString &classe)
{
    // The first entry holding the slot is kept unless a later one matches the class. For slot 11
    // with class TformIGRotacao, the injection entry is taken first and then replaced by ignition
    // entry 13. A class matching neither keeps the first.
    const TEntradaMenu *entrada = nullptr;
    for (const TEntradaMenu &e : kEntradas)
        if (e.Slot == slot && (!entrada || classe == QLatin1String(e.Classe))) entrada = &e;
    return entrada;
}

} // namespace

const std::vector<TEntradaMenu> &EntradasMenu() { return kEntradas; }

const std::vector<TTituloMenu> &TitulosMenu() { return kTitulos; }

QStringList ClassesDoMenuLateral()
{
    QStringList classes;
    // Adds the compensation class that no entry holds. removeDuplicates drops the second
    // TformIGCorrecaoTemperatura.
    for (const TEntradaMenu &e : kEntradas) classes << QString::fromLatin1(e.Classe);
    classes << QString::fromLatin1(kClasseCompensacaoMAP);
    classes.removeDuplicates();
    return classes;
}

const TEntradaMenu *EntradaMenu(const QString &nome)
{
    for (const TEntradaMenu &e : kEntradas)
        if (nome == QLatin1String(e.Nome)) return &e;
    return nullptr;
}

namespace {
// An entry's caption as the menu shows it, on one line.
QString LegendaNaLinha(const TEntradaMenu &e, int idioma)
{
    // Uses the translated caption when there is one, else the table's caption. simplified folds
    // line breaks and runs of spaces into single spaces.
    const QString legenda = LegendaPrincipal(e.Nome, idioma);
    return (legenda.isEmpty() ? QString::fromUtf8(e.Legenda) : legenda).simplified();
}
} // namespace

QString NomeDaEntrada(const TEntradaMenu &entrada, int idioma)
{
    const QString nome = LegendaNaLinha(entrada, idioma);
    // Every page says its group, as the fuel and the ignition quick adjustments must: in
    // its caption ("Mapa de injeção principal") or after it.
    QString grupo;
    // Injection and ignition use their own group words. Other groups use their heading's
    // translated caption. A caption already holding the group word is returned as it is; for
    // example, "Ajuste rápido" gains the group in parentheses.
    if (entrada.Grupo == G::Injecao) grupo = Traduzir(txtInjecao, idioma);
    else if (entrada.Grupo == G::Ignicao) grupo = Traduzir(txtIgnicao, idioma);
    else
        for (const TTituloMenu &t : kTitulos)
            if (t.Grupo == entrada.Grupo) grupo = LegendaPrincipal(t.Nome, idioma).simplified();
    if (nome.contains(grupo, Qt::CaseInsensitive)) return nome;
    return QStringLiteral("%1 (%2)").arg(nome, grupo);
}

TTexto DicaDaEntrada(const TEntradaMenu &entrada)
{
    // Portuguese keeps its own words; the others name the group and the entry as the menu
    // shows them in that language.
    TTexto dica{QString::fromUtf8(entrada.Dica)};
    // Index 0 keeps the table's Portuguese hint. Each language from idIngles to idEspanhol gets
    // "#group -> item." built from the translated captions, with line breaks turned into spaces.
    for (int idioma = idIngles; idioma <= idEspanhol; ++idioma) {
        QString grupo;
        for (const TTituloMenu &t : kTitulos)
            if (t.Grupo == entrada.Grupo) grupo = LegendaPrincipal(t.Nome, idioma);
        const QString item = LegendaPrincipal(entrada.Nome, idioma);
        dica[size_t(idioma)] = QStringLiteral("#%1 -> %2.").arg(grupo, item).replace(u'\n', u' ');
    }
    return dica;
}

QColor CorDoGrupo(TGrupoMenu grupo)
{
    switch (grupo) {
    case G::GeradorMapa: return TCores::GeradorMapa();
    case G::Injecao: return TCores::Injecao();
    case G::Ignicao: return TCores::Ignicao();
    case G::AjustesAdicionais: return TCores::AjustesAdicionais();
    case G::Configuracoes: return TCores::Configuracoes();
    case G::Alertas: return TCores::Alertas();
    case G::EntradasESaidas: return TCores::EntradasESaidas();
    case G::SensoresECalibracoes: return TCores::SensoresECalibracoes();
    }
    // Reached only for a value outside the enumerators.
    return TCores::Texto();
}

QString ClasseBancadaB(const TZembrax &mapa)
{
    const TConfiguracoes &c = mapa.Configuracoes;
    // Bank A only for 4 cylinders with semisequential injection or A+B simultaneous banks. For
    // example, 4 cylinders and semisequential give entry 4's class, and 6 cylinders give entry
    // 5's.
    const bool bancadaB =
        c.NumeroCilindro != 4 || (c.TipoInjecao != tpSemisequencial && c.TipoBancada != tpAB_Simultanea);
    return bancadaB ? QString::fromLatin1(kEntradas[5].Classe) : QString::fromLatin1(kEntradas[4].Classe);
}

QString ClasseCompensacao(const TZembrax &mapa)
{
    // A MAP main map opens entry 9's own class; any other main map opens the MAP compensation
    // class.
    return mapa.Configuracoes.MapaPrincipal == tpMAP ? QString::fromLatin1(kEntradas[9].Classe)
                                                     : QString::fromLatin1(kClasseCompensacaoMAP);
}

// ---- menu -----------------------------------------------------------------------------------

TMenuLateral::TMenuLateral(const TJanelaMenu &janela, QObject *parent)
    : TPaginasEditores(janela, parent), FJanelaMenu(janela)
{
    // MenuLateral finds the menu by this name, and InstalarMenuLateral relies on that to install a
    // single menu.
    setObjectName(QStringLiteral("MenuLateral"));
    // AplicarTextos looks labels up by object name, so they must be built first.
    construir();
    AplicarTextos();
    // However a page comes to be shown (a click, a map that arrives, an undo), its entry is the lit one.
    if (FJanelaMenu.Mestre)
        connect(FJanelaMenu.Mestre, &QStackedWidget::currentChanged, this, [this] { acenderPaginaMostrada(); });
}

void TMenuLateral::construir()
{
    QVBoxLayout *coluna = FJanelaMenu.Layout;
    // Without a layout no widgets are made, Rotulo returns null, and every label lookup is
    // skipped.
    if (!coluna) return;
    QWidget *conteudo = coluna->parentWidget();
    // Before the stretch that keeps the column at the top.
    auto acrescentar = [coluna](QWidget *w) { coluna->insertWidget(coluna->count() - 1, w); };
    QFont negrito;
    negrito.setBold(true);
    int espacador = 0;
    for (const TTituloMenu &t : kTitulos) {
        // A spacer goes between headings but not before the first, named pnlEspaco1 to pnlEspaco7.
        if (espacador > 0) acrescentar(Painel(conteudo, QStringLiteral("pnlEspaco%1").arg(espacador), 8));
        ++espacador;
        QWidget *cabecalho = Painel(conteudo, QLatin1String(t.Painel), 18);
        // A heading longer than the column (French) goes on to a second line.
        cabecalho->setMinimumHeight(18);
        cabecalho->setMaximumHeight(QWIDGETSIZE_MAX);
        auto *lCabecalho = new QHBoxLayout(cabecalho);
        lCabecalho->setContentsMargins(5, 0, 5, 0);
        lCabecalho->setSpacing(6);
        auto *titulo = new TRotuloTitulo(QString::fromUtf8(t.Legenda), cabecalho);
        titulo->setObjectName(QLatin1String(t.Nome));
        titulo->setFont(negrito);
        titulo->setWordWrap(true);
        CorDoTexto(titulo, TCores::Claro(), true);
        lCabecalho->addWidget(titulo, 0, Qt::AlignVCenter);
        auto *linha = new QFrame(cabecalho);
        linha->setObjectName(QLatin1String(t.Linha));
        linha->setFixedHeight(2);
        CorDeFundo(linha, CorDoGrupo(t.Grupo));
        lCabecalho->addWidget(linha, 1, Qt::AlignVCenter);
        CorDeFundo(cabecalho, TCores::Fundo());
        acrescentar(cabecalho);
        for (const TEntradaMenu &e : kEntradas) {
            if (e.Grupo != t.Grupo) continue;
            // The panel name drops the label's two-letter prefix; for example, lbAA_Bomba gets
            // pnl_AA_Bomba.
            QWidget *painel = Painel(conteudo, QStringLiteral("pnl_") + QLatin1String(e.Nome).mid(2), 17);
            auto *lPainel = new QHBoxLayout(painel);
            lPainel->setContentsMargins(20, 0, 5, 0);
            auto *rotulo = new QLabel(QString::fromUtf8(e.Legenda), painel);
            rotulo->setObjectName(QLatin1String(e.Nome));
            // The click handlers read this Tag to pick the slot and table row.
            rotulo->setProperty("Tag", e.Tag);
            DefinirDica(rotulo, DicaDaEntrada(e));
            rotulo->setCursor(Qt::PointingHandCursor);
            CorDoTexto(rotulo, TCores::Texto());
            // The menu filters the label's events, which is how a release becomes a click.
            rotulo->installEventFilter(this);
            lPainel->addWidget(rotulo);
            acrescentar(painel);
        }
    }
}

QLabel *TMenuLateral::Rotulo(const QString &nome) const
{
    if (!FJanelaMenu.Layout || !FJanelaMenu.Layout->parentWidget()) return nullptr;
    return FJanelaMenu.Layout->parentWidget()->findChild<QLabel *>(nome);
}

void TMenuLateral::AplicarTextos()
{
    const int idioma = Idioma();
    auto aplicar = [&](const char *nome, const char *legenda) {
        QLabel *lb = Rotulo(QLatin1String(nome));
        if (!lb) return;
        // An empty translation falls back to the table's caption.
        const QString traduzida = LegendaPrincipal(nome, idioma);
        lb->setText(traduzida.isEmpty() ? QString::fromUtf8(legenda) : traduzida);
    };
    for (const TTituloMenu &t : kTitulos) aplicar(t.Nome, t.Legenda);
    for (const TEntradaMenu &e : kEntradas) {
        aplicar(e.Nome, e.Legenda);
        // Status and tool tips are both taken from the hint in the current language, so they
        // change with the language.
        if (QLabel *lb = Rotulo(QLatin1String(e.Nome))) {
            lb->setStatusTip(DicaNoIdioma(lb, idioma));
            lb->setToolTip(DicaNoIdioma(lb, idioma));
        }
    }
}

QString TMenuLateral::NomeDaPagina(int slot, const TEuForm &form) const
{
    // Two entries share slots 11 and 12: the form's class tells which one opened it.
    const TEntradaMenu *entrada = EntradaDoSlot(slot, ClasseDoFormulario(&form));
    // Without an entry for the slot, the page gets the base class's name.
    return entrada ? NomeDaEntrada(*entrada, Idioma()) : TPaginasEditores::NomeDaPagina(slot, form);
}

void TMenuLateral::AplicarCoresMenu()
{
    // Repaints first, then asks to clear the editor pages; the result of LimparJanelas is not used
    // here.
    PintarMenu();
    LimparJanelas();
}

void TMenuLateral::PintarMenu()
{
    // Every entry goes back to the normal text colour. Only the five headings listed go back to
    // the light bold colour; the other three keep theirs.
    for (const TEntradaMenu &e : kEntradas)
        if (QLabel *lb = Rotulo(QLatin1String(e.Nome))) CorDoTexto(lb, TCores::Texto());
    for (const char *t : kTitulosClaros)
        if (QLabel *lb = Rotulo(QLatin1String(t))) CorDoTexto(lb, TCores::Claro(), true);
}

QLabel *TMenuLateral::acenderPaginaMostrada()
{
    // A stack without a current page, or a page without a tag, gives 0, and then the menu is only
    // repainted.
    const int slot = FJanelaMenu.Mestre ? TagDaPagina(FJanelaMenu.Mestre->currentWidget()) : 0;
    const TEntradaMenu *e = slot > 0 ? EntradaDoSlot(slot, ClasseDoFormulario(Formulario(slot))) : nullptr;
    PintarMenu();
    QLabel *lb = e ? Rotulo(QLatin1String(e->Nome)) : nullptr;
    if (lb) CorDoTexto(lb, CorDoGrupo(e->Grupo));
    return lb;
}

void TMenuLateral::proteger(const std::function<void()> &acao)
{
    // The window's guard is used when supplied; otherwise ExecutarProtegido.
    if (FJanelaMenu.Protegido) FJanelaMenu.Protegido(acao);
    else ExecutarProtegido(acao);
}

bool TMenuLateral::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        auto *lb = qobject_cast<QLabel *>(obj);
        const auto *m = static_cast<QMouseEvent *>(e);
        // A click counts only when the left button is released inside the label, so dragging off
        // the label cancels it. A handled release is consumed and not passed on.
        if (lb && m->button() == Qt::LeftButton && lb->rect().contains(m->position().toPoint())) {
            Clicar(lb->objectName());
            return true;
        }
    }
    return TPaginasEditores::eventFilter(obj, e);
}

void TMenuLateral::Clicar(const QString &nome)
{
    const TEntradaMenu *e = EntradaMenu(nome);
    QLabel *lb = Rotulo(nome);
    // An unknown name or a label not built does nothing.
    if (!e || !lb) return;
    proteger([this, e, lb] {
        switch (e->Acao) {
        case A::GeradorMapa: lbGeradorMapaBaseClick(lb); break;
        case A::MapaInjecao: OnClickMapaInjecao(lb); break;
        case A::MapaIgnicao: OnClickMapaIgnicao(lb); break;
        case A::Ajustes: OnClickAjustes(lb); break;
        case A::ConfigMotor: lbConfig_MotorClick(lb); break;
        case A::ConfigInjecao: lbConfig_InjecaoClick(lb); break;
        case A::ConfigIgnicao: lbConfig_IgnicaoClick(lb); break;
        case A::ConfigDwell: lbConfig_DwellClick(lb); break;
        case A::Interfaces: lbInterfacesClick(lb); break;
        case A::SubAlertas: lbSubAlertasClick(lb); break;
        case A::SubEntradasESaidas: lbSubEntradasESaidasClick(lb); break;
        case A::SubSensores: lbSubSensoresClick(lb); break;
        }
    });
}

// ---- what every click does first ---------------------------------------------------------------

bool TMenuLateral::inicio(QObject *Sender, TGrupoMenu grupo, bool exigeMapa)
{
    // The window's own handler runs when hooked. Cancelado is read after it, so a clean-up the
    // user cancelled here stops the click.
    if (FJanelaMenu.AplicarCoresMenu) FJanelaMenu.AplicarCoresMenu();
    else AplicarCoresMenu();
    // A page the user chose to keep stays shown, and lit: the entry opens nothing.
    if (Cancelado()) {
        QLabel *mostrada = acenderPaginaMostrada();
        // The hint named the entry clicked, whose page did not open: it names the page shown.
        if (FJanelaMenu.MostrarDica) FJanelaMenu.MostrarDica(mostrada ? mostrada->statusTip() : QString());
        return false;
    }
    // The clicked label takes its group colour before the map check, so it stays lit even when a
    // map has to be chosen first.
    if (auto *lb = qobject_cast<QLabel *>(Sender)) CorDoTexto(lb, CorDoGrupo(grupo));
    // Entries that need a map hand the choice to the window and open nothing now.
    if (exigeMapa && !MapaAtual()) {
        if (FJanelaMenu.EscolherNovoMapa) FJanelaMenu.EscolherNovoMapa();
        return false;
    }
    return true;
}

void TMenuLateral::abrir(int slot, const QString &classe, bool reusar, const QString &legenda, bool pMAP, bool pTempAr,
                         bool pTempMotor)
{
    // An occupied slot is shown again only for a form of the requested class. Otherwise the page
    // shown just stays lit, as for the injection and ignition entries sharing slots 11 and 12.
    if (PaginaDoSlot(slot)) {
        // A page that would not close keeps its slot: it is shown again only for its own entry.
        if (ClasseDoFormulario(Formulario(slot)) == classe) VerificarFormularioAberto(slot);
        acenderPaginaMostrada();
        return;
    }
    // The form's caption comes from the class's entry unless the caller passes its own.
    TEuForm *form = FormularioDoSlot(slot, classe, LegendaDaClasse(classe), reusar);
    if (!legenda.isEmpty()) form->SetCaption(legenda);
    AbrirFormularioNaPagina(form, slot, pMAP, false, QString(), pTempAr, pTempMotor);
}

void TMenuLateral::OnClickMapaInjecao(QObject *Sender)
{
    if (!inicio(Sender, G::Injecao, true)) return;
    // A null sender gives tag 0, which the range check rejects. Tags 5 and 9 replace the table's
    // class with the one the current map needs.
    const int tag = Sender ? Sender->property("Tag").toInt() : 0;
    if (tag < 1 || tag > 12) return;
    QString classe = QLatin1String(kEntradas[size_t(tag)].Classe);
    if (tag == 5) classe = ClasseBancadaB(*MapaAtual());
    if (tag == 9) classe = ClasseCompensacao(*MapaAtual());
    abrir(tag, classe, true);
}

void TMenuLateral::OnClickMapaIgnicao(QObject *Sender)
{
    if (!inicio(Sender, G::Ignicao, true)) return;
    // Here 0 is a valid tag, so a missing sender defaults to -1.
    const int tag = Sender ? Sender->property("Tag").toInt() : -1;
    if (tag < 0 || tag > 6) return;
    // For example, tag 3 gives kEntradas[16], "Correção por TPS", in slot 14.
    const TEntradaMenu &e = kEntradas[size_t(13 + tag)];
    const int idioma = Idioma();
    // Tags 2 and 3 open with the MAP/TPS caption and pMAP set. Tag 4 sets pTempMotor and tag 5
    // sets pTempAr, so one class serves both temperature pages.
    switch (tag) {
    case 2:
    case 3: abrir(e.Slot, QLatin1String(e.Classe), true, Traduzir(txtCompensacaoMapTps, idioma), true); break;
    case 4: abrir(e.Slot, QLatin1String(e.Classe), true, Traduzir(txtCorrecaoTempMotor, idioma), false, false, true); break;
    case 5: abrir(e.Slot, QLatin1String(e.Classe), true, Traduzir(txtCorrecaoTempAr, idioma), false, true, false); break;
    default: abrir(e.Slot, QLatin1String(e.Classe), true); break;
    }
}

void TMenuLateral::OnClickAjustes(QObject *Sender)
{
    if (!inicio(Sender, G::AjustesAdicionais, true)) return;
    const int tag = Sender ? Sender->property("Tag").toInt() : -1;
    if (tag < 0 || tag > 19) return;
    // For example, tag 3 opens slot 23 with kEntradas[23], "Corte na desaceleração".
    abrir(tag + 20, QLatin1String(kEntradas[size_t(20 + tag)].Classe), true);
}

void TMenuLateral::abrirFixo(QObject *Sender, TGrupoMenu grupo, const char *nome)
{
    if (!inicio(Sender, grupo, true)) return;
    // Every name passed by the handlers below is a row of kEntradas.
    const TEntradaMenu *e = EntradaMenu(QLatin1String(nome));
    abrir(e->Slot, QLatin1String(e->Classe), false);
}

void TMenuLateral::lbConfig_MotorClick(QObject *Sender) { abrirFixo(Sender, G::Configuracoes, "lbConfig_Motor"); }
void TMenuLateral::lbConfig_InjecaoClick(QObject *Sender) { abrirFixo(Sender, G::Configuracoes, "lbConfig_Injecao"); }
void TMenuLateral::lbConfig_IgnicaoClick(QObject *Sender) { abrirFixo(Sender, G::Configuracoes, "lbConfig_Ignicao"); }
void TMenuLateral::lbConfig_DwellClick(QObject *Sender) { abrirFixo(Sender, G::Configuracoes, "lbConfig_Dwell"); }
void TMenuLateral::lbInterfacesClick(QObject *Sender) { abrirFixo(Sender, G::Configuracoes, "lbInterfaces"); }
void TMenuLateral::lbSubAlertasClick(QObject *Sender) { abrirFixo(Sender, G::Alertas, "lbSubAlertas"); }
void TMenuLateral::lbSubEntradasESaidasClick(QObject *Sender)
{
    abrirFixo(Sender, G::EntradasESaidas, "lbSubEntradasESaidas");
}
void TMenuLateral::lbSubSensoresClick(QObject *Sender) { abrirFixo(Sender, G::SensoresECalibracoes, "lbSubSensores"); }

void TMenuLateral::lbGeradorMapaBaseClick(QObject *) { AbrirGeradorDeMapa(); }

// ---- opened from elsewhere ----------------------------------------------------------------------

void TMenuLateral::AbrirMapaInjecao()
{
    // An injection map already in slot 1 is left as it is; this path skips inicio and its map
    // check.
    if (Formulario(1)) return;
    AbrirFormularioNaPagina(CriarFormulario(QStringLiteral("TformMapBancadaA"), LegendaDaClasse("TformMapBancadaA")), 1,
                            false, false, QString(), false, false);
}

void TMenuLateral::AbrirConfiguracaoDeIgnicao()
{
    // Returns when VerificarFormularioAberto reports that slot 80 already holds the page.
    if (VerificarFormularioAberto(80)) return;
    const QString classe = QStringLiteral("TformConfiguracaoIgnicao");
    AbrirFormularioNaPagina(CriarFormulario(classe, LegendaDaClasse(classe)), 80, false, false, QString(), false, false);
}

void TMenuLateral::AbrirGeradorDeMapa()
{
    // A page kept by a cancelled question stays shown: the generator does not open over it.
    if (!inicio(Rotulo(QStringLiteral("lbGeradorMapaBase")), G::GeradorMapa, false)) return;
    if (VerificarFormularioAberto(99)) return;
    const QString classe = QStringLiteral("TFormGeradorDeMapa");
    AbrirFormularioNaPagina(FormularioDoSlot(99, classe, LegendaDaClasse(classe), true), 99, false, false, QString(),
                            false, false);
}

// ---- the main window ---------------------------------------------------------------------------

TMenuLateral *InstalarMenuLateral(TformPrincipal &janela)
{
    // A second call returns the menu already installed, so the hooks are set once.
    if (TMenuLateral *existente = MenuLateral(janela)) return existente;
    TJanelaMenu j;
    j.Mestre = janela.JvMestre;
    j.Layout = janela.LayoutMenu;
    // The lambdas hold the window by reference; the menu is created as the window's child.
    j.Idioma = [&janela] { return janela.iIdioma; };
    j.Perguntar = [&janela](const QString &texto) { return janela.Perguntar(texto); };
    j.PerguntarCancelavel = [&janela](const QString &texto) { return janela.PerguntarCancelavel(texto); };
    j.AplicarCoresMenu = [&janela] { janela.AplicarCoresMenu(); };
    j.MostrarDica = [&janela](const QString &dica) { janela.AppHint(dica); };
    j.Protegido = [&janela](const std::function<void()> &acao) { janela.Protegido(acao); };
    j.EscolherNovoMapa = [&janela] {
        if (janela.Ganchos.EscolherNovoMapa) janela.Ganchos.EscolherNovoMapa();
    };
    auto *menu = new TMenuLateral(j, &janela);
    // These hooks hold the raw menu pointer, and the menu is owned by the window as its child.
    janela.Ganchos.LimparJanelas = [menu] { return menu->LimparJanelas(); };
    janela.Ganchos.SalvarJanelas = [menu] { return menu->SalvarJanelas(); };
    janela.Ganchos.TomarDigitados = [menu] { return menu->TomarDigitadosDasPaginas(); };
    janela.Ganchos.RecarregarPaginas = [menu] { menu->RecarregarPaginas(); };
    janela.Ganchos.DescartarJanelas = [menu] { menu->DescartarJanelas(); };
    janela.Ganchos.SoltarPaginasDoMapa = [menu] { menu->SoltarPaginasDoMapa(); };
    janela.Ganchos.AbrirMapaInjecao = [menu] { menu->AbrirMapaInjecao(); };
    janela.Ganchos.AcoplarFormulario = [menu](QWidget *pagina, QWidget *form) { menu->AcoplarFormulario(pagina, form); };
    return menu;
}

TMenuLateral *MenuLateral(const TformPrincipal &janela)
{
    // Matches only a direct child with the object name set in the constructor.
    return janela.findChild<TMenuLateral *>(QStringLiteral("MenuLateral"), Qt::FindDirectChildrenOnly);
}
