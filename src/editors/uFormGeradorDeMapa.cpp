/*
 * Collects the inputs for generating a new map: combo boxes whose current index is the stored
 * value, plus numeric fields with range and emptiness rules. The window side is reached through
 * FJanela, which may be null, and every use of it is checked. The constructor builds the controls
 * and wires the events. The first FormShow fills the texts (Idioma), then the colours, then the
 * parameters kept from the last generation. "Gerar mapa" validates the fields, stores the inputs
 * in the window's parameters, closes the open editors, replaces the current map, offers to save
 * it, and then opens the ignition settings.
 */
#include "uFormGeradorDeMapa.h"

#include "EuMemo.h"
#include "EuStdCtrlsEdit.h"
#include "SysUtils.h"
#include "uConf.h"
#include "uConfig.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uTextosComuns.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// This is a reference to a shared text, so the title follows that constant.
const TTexto &txtTitulo = txtGeradorDeMapa;
const TTexto txtGerar = {"Gerar mapa", "Generate map", "Générer la cartographie", "Generar mapa"};
const TTexto txtResolucao = {"Resolução", "Resolution", "Résolution", "Resolución"};
const TTexto txtDaBancadaA = {"da bancada ( A )", "of bank ( A )", "de la rampe ( A )", "de la bancada ( A )"};
const TTexto txtDaBancadaB = {"da bancada ( B )", "of bank ( B )", "de la rampe ( B )", "de la bancada ( B )"};
const TTexto txtSalvoEm = {"Mapa salvo em: ", "Map saved to: ", "Cartographie enregistrée dans\u00A0: ", "Mapa guardado en: "};
const TTexto txtNaoGerado = {"Nenhum mapa foi gerado.", "No map was generated.", "Aucune cartographie n'a été générée.",
                             "No se generó ningún mapa."};
const TTexto txtNaoSalvo = {"O mapa não foi salvo.", "The map was not saved.", "La cartographie n'a pas été enregistrée.",
                            "El mapa no fue guardado."};

using TItens = std::array<TTexto, 3>;
// The item order matters: Entradas stores currentIndex, so position 0, 1 or 2 is the value kept in
// TGeradorMapa.
const TItens itensCompressao = {{{"Baixa ( Abaixo de 9 )", "Low ( Below 9 )", "Faible ( Inférieur à 9 )",
                                  "Baja ( Menos de 9 )"},
                                 {"Média ( Entre 9 e 12 )", "Medium ( Between 9 and 12 )", "Moyen ( Entre 9 et 12 )",
                                  "Media ( Entre 9 y 12 )"},
                                 {"Alta ( Acima de 12 )", "High ( Above 12 )", "Élevé ( Supérieur à 12 )",
                                  "Alta ( Más de 12 )"}}};
const TItens itensCombustivel = {{{"Gasolina", "Gasoline", "Essence", "Gasolina"},
                                  {"Etanol ( Álcool )", "Ethanol ( Alcohol )", "Éthanol ( Alcool )",
                                   "Etanol ( Alcohol )"},
                                  {"Metanol", "Methanol", "Méthanol", "Metanol"}}};
const TItens itensInjetores = {{{"Até 60 lbs", "Up to 60 lbs", "Jusqu'à 60 lbs", "Hasta 60 lbs"},
                                {"60 até 120 lbs", "60 to 120 lbs", "60 à 120 lbs", "60 a 120 lbs"},
                                {"Acima de 120 lbs", "Above 120 lbs", "Au-dessus de 120 lbs", "Más de 120 lbs"}}};
// There are two items, so the camshaft field takes index 0 or 1.
const std::array<TTexto, 2> itensComando = {{{"Original", "Stock", "D'origine", "Original"},
                                             {"Graduado", "Performance", "Performance", "Preparado"}}};
// Index 1 is semisequential injection, which ValidarTipoInjecao tests by index.
const std::array<TTexto, 2> itensInjecao = {{txtMultiponto,
                                             txtInjecaoSemisequencial}};
// Index 1 is independent banks, the case in which HabilitarBancadaB enables the bank B fields.
const std::array<TTexto, 2> itensBancadas = {
    {txtAEBSimultaneas,
     txtAEBIndependentes}};
// Index 0 is the high resolution, and it is the item selected on the first fill.
const TItens itensResolucao = {{txtAlta,
                                {"Média", "Medium", "Moyenne", "Media"},
                                txtBaixa}};

// Caption and hint of a control.
struct TRotulo {
    // This is the caption shown above the control.
    TTexto Legenda;
    // This is the tooltip of the control.
    TTexto Dica;
};

// Each TRotulo is paired with its control in the table inside Idioma.
const TRotulo rotCompressao = {{"Taxa de compressão", "Compression ratio", "Taux de compression", "Tasa de compresión"},
                               {"Selecione a taxa de compressão do motor.", "Select the engine's compression ratio.",
                                "Sélectionnez le taux de compression du moteur.",
                                "Seleccione la tasa de compresión del motor."}};
const TRotulo rotCombustivel = {txtCombustivel,
                                {"Selecione o combustível utilizado no motor.", "Select the fuel the engine uses.",
                                 "Sélectionnez le carburant utilisé par le moteur.",
                                 "Seleccione el combustible utilizado en el motor."}};
const TRotulo rotInjetores = {{"Vazão dos injetores", "Injector flow", "Débit des injecteurs", "Caudal de inyectores"},
                              {"Selecione a vazão dos injetores.", "Select the injectors' flow.",
                               "Sélectionnez le débit des injecteurs.", "Seleccione el caudal de los inyectores."}};
const TRotulo rotComando = {{"Comando de válvulas", "Camshaft", "Arbre à cames", "Árbol de levas"},
                            {"Selecione o comando de válvulas do motor.", "Select the engine's camshaft.",
                             "Sélectionnez l'arbre à cames du moteur.", "Seleccione el árbol de levas del motor."}};
const TRotulo rotMapaPrincipal = {txtMapaPrincipalPor,
                                  {"Selecione a carga do mapa principal de injeção.",
                                   "Select the load of the main fuel map.",
                                   "Sélectionnez la charge de la cartographie principale d'injection.",
                                   "Seleccione la carga del mapa principal de inyección."}};
const TRotulo rotInjecaoRapida = {txtInjecaoRapida,
                                  {"Selecione a carga da injeção rápida.",
                                   "Select the load of the acceleration enrichment.",
                                   "Sélectionnez la charge de l'enrichissement à l'accélération.",
                                   "Seleccione la carga del enriquecimiento de aceleración."}};
const TRotulo rotLenta = {txtLentaPor,
                          {"Selecione a carga da marcha lenta.", "Select the load of the idle.",
                           "Sélectionnez la charge du ralenti.", "Seleccione la carga del ralentí."}};
const TRotulo rotTipoInjecao = {txtTipoDeInjecao,
                                {"Selecione o tipo de injeção.", "Select the injection type.",
                                 "Sélectionnez le type d'injection.", "Seleccione el tipo de inyección."}};
const TRotulo rotBancadas = {txtBancada,
                             {"Selecione o acionamento das bancadas A e B.", "Select how banks A and B are driven.",
                              "Sélectionnez la commande des rampes A et B.",
                              "Seleccione el accionamiento de las bancadas A y B."}};
const TRotulo rotDeadTimeA = {txtDeadTimeA,
                              {"Informe o deadtime dos injetores da bancada A.", "Enter the deadtime of bank A's injectors.",
                               "Indiquez le temps mort des injecteurs de la rampe A.",
                               "Indique el tiempo muerto de los inyectores de la bancada A."}};
const TRotulo rotDeadTimeB = {txtDeadTimeB,
                              {"Informe o deadtime dos injetores da bancada B.", "Enter the deadtime of bank B's injectors.",
                               "Indiquez le temps mort des injecteurs de la rampe B.",
                               "Indique el tiempo muerto de los inyectores de la bancada B."}};
const TRotulo rotCilindros = {txtRotuloCilindros,
                              {"Informe a quantidade de cilindros do motor.", "Enter the engine's number of cylinders.",
                               "Indiquez le nombre de cylindres du moteur.",
                               "Indique la cantidad de cilindros del motor."}};
const TRotulo rotRotacao = {txtRotacaoMaxima,
                            {"Informe a rotação máxima do mapa.", "Enter the map's maximum RPM.",
                             "Indiquez le régime maximal de la cartographie.",
                             "Indique las RPM máximas del mapa."}};
const TRotulo rotPressao = {txtPressaoMaxima,
                            {"Informe a pressão máxima do mapa.", "Enter the map's maximum pressure.",
                             "Indiquez la pression maximale de la cartographie.",
                             "Indique la presión máxima del mapa."}};
// The resolution combos have separate hints because their captions are composed in Idioma from two
// texts.
const TTexto dicaResolucaoA = {"Selecione a resolução do mapa principal da bancada A.",
                               "Select the resolution of bank A's main map.",
                               "Sélectionnez la résolution de la cartographie principale de la rampe A.",
                               "Seleccione la resolución del mapa principal de la bancada A."};
const TTexto dicaResolucaoB = {"Selecione a resolução do mapa principal da bancada B.",
                               "Select the resolution of bank B's main map.",
                               "Sélectionnez la résolution de la cartographie principale de la rampe B.",
                               "Seleccione la resolución del mapa principal de la bancada B."};

// Every caption, item and hint on the page goes through this function, so translated texts lose
// their leading and trailing spaces.
QString texto(const TTexto &t, int idioma) { return Traduzir(t, idioma).trimmed(); }

// Dead times and pressure as decimals ("1,00", "1,234").
QString decimal(Currency v) { return FormatCurr(QStringLiteral("0.00##"), v); }

// Fills or re-translates a combo from an array of N texts.
template <size_t N>
void preencherItens(TEuComboBox *cbx, const std::array<TTexto, N> &itens, int idioma)
{
    // A language switch changes the texts only: the chosen item stays.
    if (cbx->count() == int(N)) {
        // When the item count already matches, only the texts change and the index is left alone.
        // For example, a user's choice of "Metanol" stays selected after a switch to English.
        for (size_t i = 0; i < N; ++i) cbx->setItemText(int(i), texto(itens[i], idioma));
        return;
    }
    // On the first fill, or when the count differs, the list is rebuilt and item 0 is selected.
    cbx->clear();
    for (const TTexto &t : itens) cbx->addItem(texto(t, idioma));
    cbx->setCurrentIndex(0);
}

// This is called once from criarControles, for items that are the same in every language. Idioma
// never touches these combos.
void preencherFixos(TEuComboBox *cbx, const QStringList &itens)
{
    cbx->addItems(itens);
    cbx->setCurrentIndex(0);
}

// The stored index is clamped into the combo's item count. For example, 5 in a three-item combo
// becomes 2, and an empty combo gets 0, because max(-1, 0) is 0.
void definirIndice(TEuComboBox *cbx, int indice)
{
    cbx->setCurrentIndex(std::clamp(indice, 0, std::max(cbx->count() - 1, 0)));
}

// Returns null when Sender is not a TEuEdit.
TEuEdit *editDe(QObject *Sender) { return qobject_cast<TEuEdit *>(Sender); }

// What each field takes when typed, in its decimals, its range named by the format: the
// ranges the fields' rules on leaving keep.
TFaixaDoCampo FaixaDeadTime() { return {Currency(), MaximoDeadTime, 4, QStringLiteral("0.00##")}; }
// Cylinders take whole numbers from 1 to 8. The rule added in ligarEventos narrows this to the
// counts the generator makes.
TFaixaDoCampo FaixaCilindros() { return {1, 8, 0, QStringLiteral("0")}; }
// Maximum rpm takes whole numbers from 1000 to 16000, shown in FormatoRotacao. These are the same
// bounds the arrow keys clamp to.
TFaixaDoCampo FaixaRotacao() { return {1000, 16000, 0, FormatoRotacao}; }
// Pressure goes from 0 to 6 with two decimals.
TFaixaDoCampo FaixaPressao() { return {Currency(), Currency(6), 2, QStringLiteral("0.00")}; }

// True only for a key press of Return or keypad Enter. Releases and other events are false.
bool teclaEnter(const QEvent *e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<const QKeyEvent *>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

// ---- steps --------------------------------------------------------------------------------

int PassoCilindros(int cilindros, int sentido)
{
    // Only the counts the generation accepts; from any other count the next one that way.
    static constexpr int ciclo[] = {4, 6, 8};
    // Going up, upper_bound finds the first count above the current one and wraps to 4 after 8.
    // For example, 4 goes to 6, 5 goes to 6, 1 goes to 4, and 8 goes to 4.
    if (sentido > 0) {
        const auto it = std::upper_bound(std::begin(ciclo), std::end(ciclo), cilindros);
        return it == std::end(ciclo) ? ciclo[0] : *it;
    }
    // Going down, lower_bound finds the first count not below the current one, and the step takes
    // the one before it, wrapping to 8. For example, 6 goes to 4, 5 goes to 4, 9 goes to 8, and 4
    // goes to 8.
    if (sentido < 0) {
        const auto it = std::lower_bound(std::begin(ciclo), std::end(ciclo), cilindros);
        return it == std::begin(ciclo) ? ciclo[std::size(ciclo) - 1] : *(it - 1);
    }
    // A direction of zero leaves the count as it is.
    return cilindros;
}

// Steps a pressure by 0.5 at the top of the range and by 0.2 below it, then limits the result. The
// bound at 3 differs by direction (>= going up, > going down), so a step taken and then reversed
// comes back: 2.80 up gives 3.00 and back down gives 2.80, while 3.00 up gives 3.50 and back down
// gives 3.00.
Currency PassoPressao(Currency bar, int sentido)
{
    const Currency tres = Currency(3);
    const Currency meio = Currency::fromRaw(5000);
    const Currency pequeno = Currency::fromRaw(2000);
    Currency v = bar;
    if (sentido > 0) v = v + (bar >= tres ? meio : pequeno);
    else if (sentido < 0) v = v - (bar > tres ? meio : pequeno);
    return LimitarPressaoMaxima(v);
}

// ---- the form -----------------------------------------------------------------------------

TFormGeradorDeMapa::TFormGeradorDeMapa(std::unique_ptr<IJanelaGerador> janela, QWidget *parent)
    : TEuForm(parent), FJanela(std::move(janela))
{
    // The caption starts in Portuguese. The first FormShow calls Idioma, which sets the user's
    // language.
    setObjectName(QStringLiteral("FormGeradorDeMapa"));
    SetCaption(texto(txtTitulo, idPortugues));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The header takes clicks through eventFilter, which is installed two lines below.
    Header = new QLabel(Cabecalho(txtTitulo, idPortugues), this);
    Header->setObjectName(QStringLiteral("Header"));
    Header->setMinimumHeight(36);
    Header->setAutoFillBackground(true);
    Header->setToolTip(texto(txtMostrarEsconder, idPortugues));
    Header->installEventFilter(this);
    layout->addWidget(Header);

    Scroll = new QScrollArea(this);
    Scroll->setObjectName(QStringLiteral("Scroll"));
    Scroll->setFrameShape(QFrame::NoFrame);
    // A click on the page (the button included) leaves the focus where it is.
    Scroll->setFocusPolicy(Qt::NoFocus);
    // The area gets its parent from setWidget. A fixed size makes the scroll area show scroll bars
    // in windows smaller than 800 by 500.
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("pnlGerador"));
    // Scroll ranges of 800 across and 500 down.
    area->setFixedSize(800, 500);
    // The controls must exist before ligarEventos attaches handlers to them.
    criarControles(area);
    Scroll->setWidget(area);
    layout->addWidget(Scroll, 1);

    ligarEventos();
}

TFormGeradorDeMapa::~TFormGeradorDeMapa() = default;

// Creates every control in a fixed order. That order decides the grid position of each control.
void TFormGeradorDeMapa::criarControles(QWidget *area)
{
    constexpr int largura = 230;
    constexpr int altura = 24;
    constexpr int passoY = 52;
    int linha = 0;
    int coluna = 0;
    // Two columns of controls, each with its caption above it.
    auto lugar = [&](QWidget *w) {
        // Each control goes at x = 30 + 300 × column and y = 40 + 52 × row, and every eighth
        // control starts a new column. The ninth control, cbxBancadas, therefore lands at (330,
        // 40), and edtPressaoMaxima is the last of column 1, at row 7.
        w->setGeometry(30 + coluna * 300, 40 + linha * passoY, largura, altura);
        if (++linha == 8) {
            linha = 0;
            ++coluna;
        }
    };
    auto combo = [&](const char *nome) {
        auto *c = new TEuComboBox(area);
        c->setObjectName(QLatin1String(nome));
        c->SetLabelPos(poTopLeft);
        lugar(c);
        return c;
    };
    auto edit = [&](const char *nome, TEuDataType tipo, const QString &formato, int maximo) {
        auto *e = new TEuEdit(area);
        e->setObjectName(QLatin1String(nome));
        e->SetLabelPos(poTopLeft);
        e->SetDataType(tipo);
        e->SetDisplayFormat(formato);
        // The maximum length comes from the caller. The dead-time fields pass 0.
        e->SetMaxLength(maximo);
        lugar(e);
        return e;
    };

    cbxTaxaCompressao = combo("cbxTaxaCompressao");
    cbxTipoCombustivel = combo("cbxTipoCombustivel");
    cbxVazaoInjetores = combo("cbxVazaoInjetores");
    cbxComandoValvula = combo("cbxComandoValvula");
    cbxMapaPrincipal = combo("cbxMapaPrincipal");
    cbxInjecaoRapidaPor = combo("cbxInjecaoRapidaPor");
    cbxLentaPor = combo("cbxLentaPor");
    cbxTipoInjecao = combo("cbxTipoInjecao");
    cbxBancadas = combo("cbxBancadas");
    edtDeadTimeA = edit("edtDeadTimeA", dtCurrency, QStringLiteral("0.00"), 0);
    cbxResolucaoA = combo("cbxResolucaoA");
    edtDeadTimeB = edit("edtDeadTimeB", dtCurrency, QStringLiteral("0.00"), 0);
    cbxResolucaoB = combo("cbxResolucaoB");
    // The cylinder field holds a single digit, and OnKeyPress limits that digit to 1 through 8.
    edtQtdCilindro = edit("edtQtdCilindro", dtInteger, QString(), 1);
    // Every value of the range fits: no digit typed is dropped.
    edtRotacaoMaxima = edit("edtRotacaoMaxima", dtInteger, FormatoRotacao, TamanhoDaFaixa(FaixaRotacao()));
    edtPressaoMaxima = edit("edtPressaoMaxima", dtCurrency, QStringLiteral("0.00"), TamanhoDaFaixa(FaixaPressao()));

    btnGerar = new QPushButton(area);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    // It takes no focus: the fields are committed by the click itself.
    btnGerar->setFocusPolicy(Qt::NoFocus);
    // The button takes the ninth slot of column 1, at y = 40 + 8 × 52 = 456. It is 32 high, so it
    // ends at 488, inside the 500-pixel area.
    btnGerar->setGeometry(330, 40 + 8 * passoY, largura, 32);

    // The choices every language shows alike.
    preencherFixos(cbxMapaPrincipal, {QStringLiteral("MAP"), QStringLiteral("TPS")});
    // The rapid-injection load has a third choice, "MAP,TPS", at index 2.
    preencherFixos(cbxInjecaoRapidaPor, {QStringLiteral("TPS"), QStringLiteral("MAP"), QStringLiteral("MAP,TPS")});
    preencherFixos(cbxLentaPor, {QStringLiteral("MAP"), QStringLiteral("TPS")});

    // A default-constructed TGeradorMapa supplies the first field values. The combos start at
    // index 0.
    const TGeradorMapa padrao;
    edtDeadTimeA->setText(decimal(padrao.DeadTimeA));
    edtDeadTimeB->setText(decimal(padrao.DeadTimeB));
    edtQtdCilindro->SetAsInteger(padrao.NumeroCilindro);
    edtRotacaoMaxima->SetAsInteger(padrao.RotacaoMaxima);
    edtPressaoMaxima->setText(decimal(padrao.PressaoMaxima));
}

// Attaches the range rules, the key handlers, the Enter chain and the change signals.
void TFormGeradorDeMapa::ligarEventos()
{
    // A number typed outside a field's range is refused in words; the field keeps it.
    DefinirFaixa(*edtDeadTimeA, FaixaDeadTime);
    DefinirFaixa(*edtDeadTimeB, FaixaDeadTime);
    // The cylinder range rule is set first, because the next statement wraps it.
    DefinirFaixa(*edtQtdCilindro, FaixaCilindros);
    // A count the generator does not make is refused, never taken as another.
    edtQtdCilindro->RegraDoValor = [regra = edtQtdCilindro->RegraDoValor](const QString &texto) {
        // The wrapped rule is checked first, so an out-of-range count gets the range message. An
        // in-range count that CilindrosDoGerador rejects gets txtCilindrosDoGerador. Text that
        // does not parse returns the wrapped rule's result unchanged.
        const QString recusa = regra(texto);
        int n = 0;
        if (!recusa.isEmpty() || !TryStrToInt(texto.trimmed(), n) || CilindrosDoGerador(n)) return recusa;
        return Traduzir(txtCilindrosDoGerador);
    };
    // The fields are read together: a refusal names its field, on leaving as on "Gerar mapa".
    for (TEuEdit *e : {edtDeadTimeA, edtDeadTimeB, edtQtdCilindro, edtRotacaoMaxima, edtPressaoMaxima})
        e->SetNomearNaRecusa(true);
    DefinirFaixa(*edtRotacaoMaxima, FaixaRotacao);
    DefinirFaixa(*edtPressaoMaxima, FaixaPressao);
    // An emptied field is no value (it would read as 0): refused in words, or put back by Escape.
    for (TEuEdit *e : {edtDeadTimeA, edtDeadTimeB, edtQtdCilindro, edtRotacaoMaxima, edtPressaoMaxima})
        e->RegraDoValor = [regra = e->RegraDoValor](const QString &texto) {
            // This wraps each rule already set, so emptiness is checked before any range. A blank
            // field gets txtSemValor instead of being read as 0.
            return texto.trimmed().isEmpty() ? Traduzir(txtSemValor) : regra(texto);
        };

    // Step keys, by the number fields' key rule.
    for (TEuEdit *e : {edtDeadTimeA, edtDeadTimeB})
        e->OnKeyDown = [this](QObject *S, int &Key, Qt::KeyboardModifiers Shift) {
            // Key handling goes to OnKeyDownMS, with MaximoDeadTime as the ceiling. That is the
            // same bound FaixaDeadTime uses.
            OnKeyDownMS(S, Key, Shift, 0.2, 0.01, MaximoDeadTime.toDouble(), 0.1);
        };
    edtQtdCilindro->OnKeyDown = [](QObject *S, int &Key, Qt::KeyboardModifiers Shift) {
        TEuEdit *edt = editDe(S);
        TeclaDoCampoNumero(*edt, Key, Shift, {}, [edt](int sentido, bool) {
            int atual = 0;
            // Text that does not parse counts as 0, so going up gives 4 and going down wraps to 8.
            edt->SetAsInteger(PassoCilindros(TryStrToInt(edt->text(), atual) ? atual : 0, sentido));
        });
    };
    edtRotacaoMaxima->OnKeyDown = [](QObject *S, int &Key, Qt::KeyboardModifiers Shift) {
        TEuEdit *edt = editDe(S);
        TeclaDoCampoNumero(*edt, Key, Shift, {}, [edt](int sentido, bool grande) {
            // 200 rpm, 1000 with Shift, within 1000 .. 16000, then on the rpm grid.
            const int v = std::clamp(edt->AsInteger() + sentido * (grande ? 1000 : 200), 1000, 16000);
            // The value is clamped first and then put on the rpm grid by RotacaoTrunc. For
            // example, 15500 plus 1000 with Shift is clamped to 16000 before it is snapped.
            edt->SetAsInteger(int(Config()->RotacaoTrunc(v)));
        });
    };
    edtPressaoMaxima->OnKeyDown = [](QObject *S, int &Key, Qt::KeyboardModifiers Shift) {
        TEuEdit *edt = editDe(S);
        TeclaDoCampoNumero(*edt, Key, Shift, {}, [edt](int sentido, bool) {
            // The stepped value is written back in decimal()'s format, with at least two decimals.
            edt->setText(decimal(PassoPressao(edt->AsCurrency(), sentido)));
        });
    };

    // Typing.
    edtQtdCilindro->OnKeyPress = [](QObject *, QChar &Key) {
        // Backspace (character 8) and the digits 1 through 8 pass, and every other character is
        // cleared. "0" and "9" cannot be typed.
        if (Key != QChar(8) && (Key < u'1' || Key > u'8')) Key = QChar();
    };
    // The decimal point goes in, so that "4.5" is refused in words, never taken as 45.
    edtRotacaoMaxima->OnKeyPress = [this](QObject *S, QChar &Key) { OnKeyCVirgula(S, Key); };

    // Enter moves along the chain of fields.
    for (QWidget *w : std::initializer_list<QWidget *>{edtDeadTimeA, cbxResolucaoA, edtDeadTimeB, cbxResolucaoB,
                                                      edtQtdCilindro, edtRotacaoMaxima, edtPressaoMaxima})
        w->installEventFilter(this);

    // Handlers run inside ExecutarProtegido. Both combo handlers are muted by QSignalBlocker while
    // Idioma and CarregarParametros set indices.
    connect(cbxTipoInjecao, &QComboBox::currentIndexChanged, this,
            [this] { ExecutarProtegido([this] { cbxTipoInjecaoChange(); }); });
    connect(cbxBancadas, &QComboBox::currentIndexChanged, this,
            [this] { ExecutarProtegido([this] { cbxBancadasChange(); }); });
    // The button takes no focus, so the click itself commits the fields through confirmarCampos.
    connect(btnGerar, &QPushButton::clicked, this, [this] { ExecutarProtegido([this] { btnGerarClick(); }); });
}

bool TFormGeradorDeMapa::eventFilter(QObject *obj, QEvent *e)
{
    // A mouse release on the header toggles the panel, and the event is consumed.
    if (obj == Header && e->type() == QEvent::MouseButtonRelease) {
        ExecutarProtegido([this] { HeaderClick(); });
        return true;
    }
    // Enter is handled only for the widgets in the chain. All other widgets fall through to
    // TEuForm.
    if (teclaEnter(e)) {
        const QWidget *cadeia[] = {edtDeadTimeA, cbxResolucaoA, edtDeadTimeB, cbxResolucaoB,
                                   edtQtdCilindro, edtRotacaoMaxima, edtPressaoMaxima};
        const auto it = std::find(std::begin(cadeia), std::end(cadeia), obj);
        if (it != std::end(cadeia)) {
            // Focus moves only to an enabled next widget. For example, Enter in cbxResolucaoA
            // while the banks are simultaneous, with edtDeadTimeB disabled, leaves the focus where
            // it is. Enter is consumed even on the last field.
            if (it + 1 != std::end(cadeia) && (*(it + 1))->isEnabled())
                const_cast<QWidget *>(*(it + 1))->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TEuForm::eventFilter(obj, e);
}

// ---- show, language, colours ----------------------------------------------------------------

void TFormGeradorDeMapa::FormShow()
{
    // The base show runs on every show, and the one-time setup below runs only once.
    TEuForm::FormShow();
    // A page shown again keeps what the user chose on it.
    if (FMostrado) return;
    // The flag is set first, so any later show returns early and keeps the user's choices.
    FMostrado = true;
    // The order is required: Idioma fills the combos before CarregarParametros sets their indices,
    // because definirIndice clamps to the item count. With empty combos, every index would become
    // 0.
    Idioma();
    aplicarCores();
    CarregarParametros();
}

void TFormGeradorDeMapa::Idioma()
{
    const int i = ConfigLocal().IdiomaInt();
    // A stored language outside 0 to 3 falls back to 0, so Traduzir always gets a valid index.
    iIdioma = i >= 0 && i <= 3 ? i : 0;
    SetCaption(texto(txtTitulo, iIdioma));
    Header->setText(Cabecalho(txtTitulo, iIdioma));
    btnGerar->setText(texto(txtGerar, iIdioma));

    // Blocking stops the first fill's setCurrentIndex(0) from running the type and bank handlers,
    // which could warn or change the enabled state.
    const QSignalBlocker b1(cbxTipoInjecao);
    const QSignalBlocker b2(cbxBancadas);
    preencherItens(cbxTaxaCompressao, itensCompressao, iIdioma);
    preencherItens(cbxTipoCombustivel, itensCombustivel, iIdioma);
    preencherItens(cbxVazaoInjetores, itensInjetores, iIdioma);
    preencherItens(cbxComandoValvula, itensComando, iIdioma);
    preencherItens(cbxTipoInjecao, itensInjecao, iIdioma);
    preencherItens(cbxBancadas, itensBancadas, iIdioma);
    preencherItens(cbxResolucaoA, itensResolucao, iIdioma);
    preencherItens(cbxResolucaoB, itensResolucao, iIdioma);

    // Each control in the table gets its caption through whichever SetLabelCaption its class has,
    // and its tooltip through QWidget.
    const struct {
        QWidget *Controle;
        const TRotulo &Rotulo;
    } rotulos[] = {{cbxTaxaCompressao, rotCompressao}, {cbxTipoCombustivel, rotCombustivel},
                   {cbxVazaoInjetores, rotInjetores},  {cbxComandoValvula, rotComando},
                   {cbxMapaPrincipal, rotMapaPrincipal}, {cbxInjecaoRapidaPor, rotInjecaoRapida},
                   {cbxLentaPor, rotLenta},            {cbxTipoInjecao, rotTipoInjecao},
                   {cbxBancadas, rotBancadas},         {edtDeadTimeA, rotDeadTimeA},
                   {edtDeadTimeB, rotDeadTimeB},       {edtQtdCilindro, rotCilindros},
                   {edtRotacaoMaxima, rotRotacao},     {edtPressaoMaxima, rotPressao}};
    for (const auto &r : rotulos) {
        const QString legenda = texto(r.Rotulo.Legenda, iIdioma);
        if (auto *c = qobject_cast<TEuComboBox *>(r.Controle)) c->SetLabelCaption(legenda);
        if (auto *e = qobject_cast<TEuEdit *>(r.Controle)) e->SetLabelCaption(legenda);
        r.Controle->setToolTip(texto(r.Rotulo.Dica, iIdioma));
    }
    // Resolution captions are joined from two texts, for example "Resolution of bank ( A )".
    cbxResolucaoA->SetLabelCaption(texto(txtResolucao, iIdioma) + u' ' + texto(txtDaBancadaA, iIdioma));
    cbxResolucaoB->SetLabelCaption(texto(txtResolucao, iIdioma) + u' ' + texto(txtDaBancadaB, iIdioma));
    cbxResolucaoA->setToolTip(texto(dicaResolucaoA, iIdioma));
    cbxResolucaoB->setToolTip(texto(dicaResolucaoB, iIdioma));
    Header->setToolTip(texto(txtMostrarEsconder, iIdioma));
}

// Sets the page colours through palettes and the controls' own colour setters.
void TFormGeradorDeMapa::aplicarCores()
{
    auto pintar = [](QWidget *w, QPalette::ColorRole papel, const QColor &cor) {
        QPalette p = w->palette();
        p.setColor(papel, cor);
        w->setPalette(p);
    };
    pintar(Header, QPalette::Window, TCores::Fundo());
    pintar(Header, QPalette::WindowText, TCores::Claro());
    // Without automatic fill, the Window colour of the palette would not be painted behind the
    // controls.
    Scroll->widget()->setAutoFillBackground(true);
    pintar(Scroll->widget(), QPalette::Window, TCores::Fundo());
    pintar(Scroll->widget(), QPalette::WindowText, TCores::GeradorMapa());
    for (TEuEdit *e : findChildren<TEuEdit *>()) {
        // Edits use the same background whether enabled or disabled. Only the enabled state tells
        // them apart.
        e->SetEnabledColor(TCores::FundoEdicao());
        e->SetDisabledColor(TCores::FundoEdicao());
        pintar(e, QPalette::Text, TCores::Claro());
        e->SetLabelFontColor(TCores::TextoSecundario());
    }
    for (TEuComboBox *c : findChildren<TEuComboBox *>()) {
        c->SetEnabledColor(TCores::Claro());
        c->SetDisabledColor(TCores::Claro());
        c->SetLabelFontColor(TCores::TextoSecundario());
    }
}

void TFormGeradorDeMapa::HeaderClick()
{
    // Without a window, a header click does nothing.
    if (FJanela) FJanela->MostrarEsconder();
}

// ---- the inputs -----------------------------------------------------------------------------

TGeradorMapa TFormGeradorDeMapa::Entradas() const
{
    // Copies every combo's current index and every field's parsed value, with no range checks of
    // its own.
    TGeradorMapa e;
    e.TaxaCompressao = cbxTaxaCompressao->currentIndex();
    e.TipoCombustivel = cbxTipoCombustivel->currentIndex();
    e.VazaoInjetores = cbxVazaoInjetores->currentIndex();
    e.ComandoDeValvulas = cbxComandoValvula->currentIndex();
    e.MapaPrincipalPor = cbxMapaPrincipal->currentIndex();
    e.InjecaoRapidaPor = cbxInjecaoRapidaPor->currentIndex();
    e.LentaPor = cbxLentaPor->currentIndex();
    e.TipoDeInjecao = cbxTipoInjecao->currentIndex();
    e.BancadaAB = cbxBancadas->currentIndex();
    e.DeadTimeA = edtDeadTimeA->AsCurrency();
    e.DeadTimeB = edtDeadTimeB->AsCurrency();
    e.ResolucaoBancadaA = cbxResolucaoA->currentIndex();
    e.ResolucaoBancadaB = cbxResolucaoB->currentIndex();
    e.NumeroCilindro = edtQtdCilindro->AsInteger();
    e.RotacaoMaxima = edtRotacaoMaxima->AsInteger();
    e.PressaoMaxima = edtPressaoMaxima->AsCurrency();
    return e;
}

// Replaces the window's parameters as a whole. Gerado marks them, so CarregarParametros restores
// them the next time the page is first shown.
void TFormGeradorDeMapa::GravarParametros()
{
    if (!FJanela) return;
    TGeradorMapa &p = FJanela->Parametros();
    p = Entradas();
    p.Gerado = true;
}

void TFormGeradorDeMapa::CarregarParametros()
{
    // With no window, or nothing generated before, the defaults set in criarControles stay.
    if (!FJanela || !FJanela->Parametros().Gerado) return;
    const TGeradorMapa p = FJanela->Parametros();
    // As when the form was designed: putting values back runs no change handler.
    const QSignalBlocker b1(cbxTipoInjecao);
    const QSignalBlocker b2(cbxBancadas);
    // Each index is clamped to its combo, so a stored value beyond the items selects the last one.
    definirIndice(cbxTaxaCompressao, p.TaxaCompressao);
    definirIndice(cbxTipoCombustivel, p.TipoCombustivel);
    definirIndice(cbxVazaoInjetores, p.VazaoInjetores);
    definirIndice(cbxComandoValvula, p.ComandoDeValvulas);
    definirIndice(cbxMapaPrincipal, p.MapaPrincipalPor);
    definirIndice(cbxInjecaoRapidaPor, p.InjecaoRapidaPor);
    definirIndice(cbxLentaPor, p.LentaPor);
    definirIndice(cbxTipoInjecao, p.TipoDeInjecao);
    definirIndice(cbxBancadas, p.BancadaAB);
    edtDeadTimeA->setText(decimal(p.DeadTimeA));
    edtDeadTimeB->setText(decimal(p.DeadTimeB));
    definirIndice(cbxResolucaoA, p.ResolucaoBancadaA);
    definirIndice(cbxResolucaoB, p.ResolucaoBancadaB);
    edtQtdCilindro->SetAsInteger(p.NumeroCilindro);
    edtRotacaoMaxima->SetAsInteger(p.RotacaoMaxima);
    edtPressaoMaxima->setText(decimal(p.PressaoMaxima));
}

// ---- choices ----------------------------------------------------------------------------------

void TFormGeradorDeMapa::cbxTipoInjecaoChange()
{
    // A rejected semisequential choice returns early, and the bank B fields keep their state.
    if (!ValidarTipoInjecao()) return;
    HabilitarBancadaB();
}

// A change of banks only updates the bank B fields.
void TFormGeradorDeMapa::cbxBancadasChange() { HabilitarBancadaB(); }

void TFormGeradorDeMapa::HabilitarBancadaB()
{
    // Index 1 is independent banks. Only then can bank B have its own dead time and resolution.
    const bool independentes = cbxBancadas->currentIndex() == 1;
    edtDeadTimeB->setEnabled(independentes);
    cbxResolucaoB->setEnabled(independentes);
}

bool TFormGeradorDeMapa::ValidarTipoInjecao()
{
    // Any type other than semisequential, which is index 1, re-enables the bank choice.
    if (cbxTipoInjecao->currentIndex() != 1) {
        cbxBancadas->setEnabled(true);
        return true;
    }
    // The bank choice is disabled for semisequential even when the check fails. The check needs
    // the cylinder text to parse as exactly 4. Anything else warns and returns false.
    cbxBancadas->setEnabled(false);
    int cilindros = 0;
    if (TryStrToInt(edtQtdCilindro->text(), cilindros) && cilindros == 4) return true;
    Aviso(Traduzir(txtSemisequencial, iIdioma));
    return false;
}

// ---- generating -------------------------------------------------------------------------------

void TFormGeradorDeMapa::confirmarCampos()
{
    // A refusal names its field; the field keeps the focus.
    for (TEuEdit *e : {edtDeadTimeA, edtDeadTimeB, edtQtdCilindro, edtRotacaoMaxima, edtPressaoMaxima}) e->Validate();
}

// Focuses the field named by a generator error, but only if it can take focus. Nenhum focuses
// nothing.
void TFormGeradorDeMapa::focar(TCampoGerador campo)
{
    QWidget *w = nullptr;
    switch (campo) {
    case TCampoGerador::Cilindros: w = edtQtdCilindro; break;
    case TCampoGerador::TipoInjecao: w = cbxTipoInjecao; break;
    case TCampoGerador::DeadTimeA: w = edtDeadTimeA; break;
    case TCampoGerador::DeadTimeB: w = edtDeadTimeB; break;
    case TCampoGerador::Nenhum: break;
    }
    if (w && w->isEnabled() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void TFormGeradorDeMapa::btnGerarClick()
{
    // Validating first puts any range or emptiness refusal on screen before the inputs are read.
    confirmarCampos();
    TGeradorMapa entradas = Entradas();
    // ValidarGerador can change entradas. Its pressure is compared with the field on the next
    // line.
    const TErroGerador erro = ValidarGerador(entradas, iIdioma);
    // The pressure goes to its point of the MAP axis.
    if (entradas.PressaoMaxima != edtPressaoMaxima->AsCurrency()) edtPressaoMaxima->setText(decimal(entradas.PressaoMaxima));
    // On error nothing is stored or generated. A type error resets the combo to index 0. That
    // signal is not blocked, so cbxTipoInjecaoChange runs and re-enables the bank choice.
    if (erro) {
        Aviso(erro.Mensagem + u'\r' + Traduzir(txtNaoGerado, iIdioma));
        if (erro.Campo == TCampoGerador::TipoInjecao) cbxTipoInjecao->setCurrentIndex(0);
        focar(erro.Campo);
        return;
    }
    // The parameters are stored before the editors are closed, so they are kept even if the user
    // cancels on the next line.
    GravarParametros();
    // The pages still showing the old map go before it does, and its edits not in a
    // file are saved or let go as the user says.
    if (FJanela && (!FJanela->FecharEditores() || !FJanela->LiberarMapaAtual())) return;
    // The new map is generated only after the old one has been released.
    GerarMapa();
    if (FJanela) FJanela->AbrirConfiguracaoDeIgnicao();
}

void TFormGeradorDeMapa::GerarMapa()
{
    // Entradas is read again, and the pressure field already holds the value that ValidarGerador
    // adjusted.
    TMapaGerado gerado = GerarMapaBase(Entradas());
    // The message about limited values is built before the map is moved out of gerado.
    const QString limitados = MensagemValoresLimitados(gerado, iIdioma);
    // The current map now owns the generated map. The window is told it was replaced before any
    // warning is shown.
    DefinirMapaAtual(std::move(gerado.Mapa));
    if (FJanela) FJanela->MapaSubstituido();
    if (!limitados.isEmpty()) Aviso(limitados);
    // With no window nothing is saved, so the status reports that the map was not saved.
    const bool salvo = FJanela && FJanela->SalvarComo();
    const TZembrax *mapa = MapaAtual();
    // The file name is shown only when the map was saved and a current map exists.
    const QString situacao =
        salvo && mapa ? Traduzir(txtSalvoEm, iIdioma) + mapa->NomeArquivo : Traduzir(txtNaoSalvo, iIdioma);
    if (FJanela) FJanela->StatusBar(texto(txtMapaGerado, iIdioma) + u'\r' + situacao);
}
