#pragma once
// The left menu of the ECU tab: coloured group headings and the 48 entries that
// open the editor and set-up forms as docked pages. Every click first closes the
// open pages (asking to save changed editors), colours the clicked entry in its
// group's colour, offers the start choice while no map is open, and then shows the
// slot's page or creates the entry's form (by class name, see uRegistroFormularios)
// and docks it with its variant flags.

#include "uPaginasEditores.h"
#include "uTextosComuns.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QVBoxLayout;
class TZembrax;
class TformPrincipal;

enum class TGrupoMenu { GeradorMapa, Injecao, Ignicao, AjustesAdicionais, Configuracoes, Alertas, EntradasESaidas,
                        SensoresECalibracoes };

// The click handler an entry is bound to.
enum class TAcaoMenu { GeradorMapa, MapaInjecao, MapaIgnicao, Ajustes, ConfigMotor, ConfigInjecao, ConfigIgnicao,
                       ConfigDwell, Interfaces, SubAlertas, SubEntradasESaidas, SubSensores };

struct TEntradaMenu {
    const char *Nome;    // the label
    const char *Legenda; // design caption
    int Tag;
    TAcaoMenu Acao;
    int Slot;
    const char *Classe; // slots 5 and 9: the class when the map asks for no other
    const char *Dica;
    TGrupoMenu Grupo;
};

struct TTituloMenu {
    const char *Nome;    // heading label
    const char *Legenda; // design caption
    const char *Painel;  // the heading's panel
    const char *Linha;   // its coloured line
    TGrupoMenu Grupo;
};

// Top to bottom.
const std::vector<TEntradaMenu> &EntradasMenu();
const std::vector<TTituloMenu> &TitulosMenu();
const TEntradaMenu *EntradaMenu(const QString &nome);
QColor CorDoGrupo(TGrupoMenu grupo);
// The entry's page as questions and refusals name it: its caption in the language, with
// its group after it where the caption does not say it.
QString NomeDaEntrada(const TEntradaMenu &entrada, int idioma);
// The entry's hint in the four languages.
TTexto DicaDaEntrada(const TEntradaMenu &entrada);
// Every form class a click on the menu can create, whatever the map.
QStringList ClassesDoMenuLateral();

// Ignition captions the window gives the forms it creates.
inline const TTexto &txtCompensacaoMapTps = txtCompensacaoPorMAPTPS;
inline const TTexto &txtCorrecaoTempMotor = txtCorrecaoPorTemperaturaDoMotor;
inline const TTexto &txtCorrecaoTempAr = txtCorrecaoPorTemperaturaDoAr;

// Classes the map chooses: the bank-B entry (Tag 5) and the compensation entry (Tag 9).
QString ClasseBancadaB(const TZembrax &mapa);
QString ClasseCompensacao(const TZembrax &mapa);

// What the menu needs of the main window besides its pages.
struct TJanelaMenu : TJanelaEditores {
    // The menu's column, top-aligned (its last item a stretch).
    QVBoxLayout *Layout = nullptr;
    // Entries to the text colour, the lighter headings to theirs, then LimparJanelas.
    // Empty: the menu does it itself.
    std::function<void()> AplicarCoresMenu;
    // The hint panel of the status bar shows this text.
    std::function<void(const QString &dica)> MostrarDica;
    // The start choice offered while no map is open.
    std::function<void()> EscolherNovoMapa;
    // Runs a click's work; errors go to the window's error handler. Empty: ExecutarProtegido.
    std::function<void(const std::function<void()> &)> Protegido;
};

class TMenuLateral : public TPaginasEditores {
    Q_OBJECT
public:
    explicit TMenuLateral(const TJanelaMenu &janela, QObject *parent = nullptr);

    QLabel *Rotulo(const QString &nome) const;
    // The captions of the entries and headings in the window's language.
    void AplicarTextos();
    // Entries in the text colour, the five lighter headings in theirs, then LimparJanelas.
    void AplicarCoresMenu();
    // The colours alone.
    void PintarMenu();
    // A click on the entry, as the user gives it.
    void Clicar(const QString &nome);

    // ---- click handlers (each receives the clicked label) -------------------------------
    void OnClickMapaInjecao(QObject *Sender);
    void OnClickMapaIgnicao(QObject *Sender);
    void OnClickAjustes(QObject *Sender);
    void lbConfig_MotorClick(QObject *Sender);
    void lbConfig_InjecaoClick(QObject *Sender);
    void lbConfig_IgnicaoClick(QObject *Sender);
    void lbConfig_DwellClick(QObject *Sender);
    void lbInterfacesClick(QObject *Sender);
    void lbSubAlertasClick(QObject *Sender);
    void lbSubEntradasESaidasClick(QObject *Sender);
    void lbSubSensoresClick(QObject *Sender);
    void lbGeradorMapaBaseClick(QObject *Sender);

    // ---- opened from elsewhere ---------------------------------------------------------
    // The bank-A main fuel map in slot 1 when the slot is empty (after a map arrives).
    void AbrirMapaInjecao();
    // The ignition configuration in slot 80, or its page when it is open.
    void AbrirConfiguracaoDeIgnicao();
    // The base-map generator in slot 99; enables the wiring-diagram buttons.
    void AbrirGeradorDeMapa();

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    QString NomeDaPagina(int slot, const TEuForm &form) const override;

private:
    void construir();
    // Colours, closes the pages, and tells whether to go on (a map is open, or not needed).
    bool inicio(QObject *Sender, TGrupoMenu grupo, bool exigeMapa);
    // Shows the slot's page or docks a form of the class in it.
    void abrir(int slot, const QString &classe, bool reusar, const QString &legenda = QString(), bool pMAP = false,
               bool pTempAr = false, bool pTempMotor = false);
    // A configuration or single-entry group: always a new form in its slot.
    void abrirFixo(QObject *Sender, TGrupoMenu grupo, const char *nome);
    // The shown page's entry in its group's colour, every other in the text's (none over
    // the logo page); gives that entry's label (nullptr for none).
    QLabel *acenderPaginaMostrada();
    void proteger(const std::function<void()> &acao);

    TJanelaMenu FJanelaMenu;
};

// Builds the left menu and the editor pages on the main window and gives it the
// page services (LimparJanelas, SalvarJanelas, AbrirMapaInjecao, AcoplarFormulario).
TMenuLateral *InstalarMenuLateral(TformPrincipal &janela);
// The one the window holds, nullptr before InstalarMenuLateral.
TMenuLateral *MenuLateral(const TformPrincipal &janela);
