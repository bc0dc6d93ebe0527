/*
 * Preferences dialog with two tabs: channel labels and colour buttons driven by the kLinhas table,
 * and a settings page with language flags, two folder editors and a hint checkbox. Below them sit
 * a dark-layout box and the Padrão, Salvar and Sair buttons. Each table row ties a label member, a
 * button member and a TCorCanal field together through pointers to members, so loading, defaults,
 * saving and the Estado snapshot all walk the same table. FormShow fills the controls on first
 * show and records that snapshot, which reject compares against before asking about changes.
 */
#include "uFormPerCores.h"

#include "AppEnv.h"
#include "EuComboEdit.h"
#include "EuStdCtrlsBase.h"
#include "EuDialogs.h"
#include "IniFile.h"
#include "Seams.h"
#include "SysUtils.h"
#include "uConf.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uCoresCanais.h"
#include "uFormTabelaDeCores.h"
#include "uImagens.h"
#include "uPaginasEditores.h"
#include "uTextosPreferencias.h"
#include "uformConfigEixo.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Section name used for every key this dialog writes to the ini file.
const QString kPRINCIPAL = QStringLiteral("PRINCIPAL");

// One channel row of the colours page.
struct TLinhaCanal {
    // Pointers to members let one static table reach the label and button of whichever
    // TfrmPerCores instance is walking it, and the matching TCorCanal colour field.
    TRotuloAcionavel *TfrmPerCores::*Rotulo;
    const char *NomeRotulo;
    TBotaoCor *TfrmPerCores::*Botao;
    TColor TCorCanal::*Campo;
    const char *NomeBotao;
    const TTexto *Texto; // nullptr: the label keeps its design caption
    const char *Design;
    int Canal;           // axis-scale channel, -1 for none
    // Title, number format and unit handed to EditChannelScale; they are empty for rows whose
    // Canal is -1.
    TTexto Titulo;
    const char *Formato;
    TTexto Unidade;
};

// Table order is layout order, and the Canal numbers 0..14 each appear once, so EditarEscala finds
// exactly one row for any clickable label.
const TLinhaCanal kLinhas[] = {
    {&TfrmPerCores::lbSonda, "lbSonda", &TfrmPerCores::Sonda1, &TCorCanal::Sonda1, "Sonda1", &txtPrefSonda, nullptr,
     0, {"Sonda ( Lambda )", "Lambda probe", "Sonde ( Lambda )", "Sonda ( Lambda )"}, "0.00", EmTodos(QStringLiteral("lambda"))},
    {&TfrmPerCores::lbRotacao, "lbRotacao", &TfrmPerCores::Rotacao, &TCorCanal::Rotacao, "Rotacao", &txtPrefRotacao,
     nullptr, 1, {"Rotação ( RPM )", "RPM", "Régime ( RPM )", "RPM"}, sFormatoRotacao,
     EmTodos(QStringLiteral("RPM"))},
    {&TfrmPerCores::lbMap, "lbMap", &TfrmPerCores::Map, &TCorCanal::Map, "Map", &txtPrefMap, nullptr, 2,
     {"MAP ( Pressão no coletor de admissão )", "MAP ( Intake manifold pressure )",
      "MAP ( Pression du collecteur d'admission )", "MAP ( Presión en el colector de admisión )"},
     "0.00", EmTodos(QStringLiteral("bar"))},
    {&TfrmPerCores::lbTPS, "lbTPS", &TfrmPerCores::Tps, &TCorCanal::Tps, "Tps", &txtPrefTPS, nullptr, 3,
     {"TPS ( Posição da borboleta )", "TPS ( Throttle position )", "TPS ( Position du papillon )",
      "TPS ( Posición de la mariposa )"},
     "0", EmTodos(QStringLiteral("%"))},
    {&TfrmPerCores::lbPontoIgnicao, "lbPontoIgnicao", &TfrmPerCores::Ponto, &TCorCanal::Ponto, "Ponto",
     &txtPrefPonto, nullptr, 4,
     {"Ponto de ignição ( Avanço )", "Ignition timing ( Advance )", "Avance à l'allumage ( Avance )",
      "Avance de encendido ( Avance )"},
     "0.00", txtGrausAPMS},
    {&TfrmPerCores::lbDwell, "lbDwell", &TfrmPerCores::Dwell, &TCorCanal::Dwell, "Dwell", nullptr, "Dwell", -1,
     {}, nullptr, {}},
    {&TfrmPerCores::lbTempoInjecaoA, "lbTempoInjecaoA", &TfrmPerCores::TIA, &TCorCanal::TIA, "TIA", &txtPrefTIA,
     nullptr, 5,
     {"T.I ( A ) Tempo de injeção", "T.I ( A ) Injection time", "T.I ( A ) Temps d'injection",
      "T.I ( A ) Tiempo de inyección"},
     "0.000", EmTodos(QStringLiteral("ms"))},
    {&TfrmPerCores::lbDutyA, "lbDutyA", &TfrmPerCores::DutyA, &TCorCanal::DutyA, "DutyA", &txtPrefDutyA, nullptr, 6,
     {"Duty ( A ) Abertura do bico", "Duty ( A ) Injector opening", "Rapport cyclique ( A ) Ouverture de l'injecteur",
      "Ciclo de trabajo ( A ) Apertura del inyector"},
     "0", EmTodos(QStringLiteral("%"))},
    {&TfrmPerCores::lbTempoInjecaoB, "lbTempoInjecaoB", &TfrmPerCores::TIB, &TCorCanal::TIB, "TIB", &txtPrefTIB,
     nullptr, 7,
     {"T.I ( B ) Tempo de injeção", "T.I ( B ) Injection time", "T.I ( B ) Temps d'injection",
      "T.I ( B ) Tiempo de inyección"},
     "0.000", EmTodos(QStringLiteral("ms"))},
    {&TfrmPerCores::lbDutyB, "lbDutyB", &TfrmPerCores::DutyB, &TCorCanal::DutyB, "DutyB", &txtPrefDutyB, nullptr, 8,
     {"Duty ( B ) Abertura do bico", "Duty ( B ) Injector opening", "Rapport cyclique ( B ) Ouverture de l'injecteur",
      "Ciclo de trabajo ( B ) Apertura del inyector"},
     "0", EmTodos(QStringLiteral("%"))},
    {&TfrmPerCores::lbBateria, "lbBateria", &TfrmPerCores::Bateria, &TCorCanal::Bateria, "Bateria",
     &txtPrefBateria, nullptr, 9,
     {"Bateria ( Voltagem )", "Battery ( Voltage )", "Batterie ( Tension )", "Batería ( Tensión )"}, "0.00",
     txtVolts},
    {&TfrmPerCores::lbBotaoTwoStep, "lbBotaoTwoStep", &TfrmPerCores::BtTwoStep, &TCorCanal::BtTwoStep, "BtTwoStep",
     &txtPrefTwoStep, nullptr, -1, {}, nullptr, {}},
    {&TfrmPerCores::lbVentoinha, "lbVentoinha", &TfrmPerCores::Ventoinha, &TCorCanal::Ventoinha, "Ventoinha",
     &txtPrefVentoinha, nullptr, -1, {}, nullptr, {}},
    {&TfrmPerCores::lbShiftLight, "lbShiftLight", &TfrmPerCores::ShiftLight, &TCorCanal::ShiftLight, "ShiftLight",
     nullptr, "Shift light", -1, {}, nullptr, {}},
    {&TfrmPerCores::lbTempMotor, "lbTempMotor", &TfrmPerCores::TempMotor, &TCorCanal::TempMotor, "TempMotor",
     &txtPrefTempMotor, nullptr, 10, txtPrefTempMotor, "0", EmTodos(QStringLiteral("°C"))},
    {&TfrmPerCores::lbTempAr, "lbTempAr", &TfrmPerCores::TempAr, &TCorCanal::TempAr, "TempAr", &txtPrefTempAr,
     nullptr, 11, txtPrefTempAr, "0", EmTodos(QStringLiteral("°C"))},
    {&TfrmPerCores::lbPressaoOleo, "lbPressaoOleo", &TfrmPerCores::PressaoOleo, &TCorCanal::PressaoOleo,
     "PressaoOleo", &txtPrefPressaoOleo, nullptr, 12,
     {"Sensor de pressão óleo", "Oil pressure sensor", "Capteur de pression d'huile", "Sensor de presión de aceite"},
     "0.00", EmTodos(QStringLiteral("bar"))},
    {&TfrmPerCores::lbPressaoCombustivel, "lbPressaoCombustivel", &TfrmPerCores::PressaoComb, &TCorCanal::PressaoComb,
     "PressaoComb", &txtPrefPressaoComb, nullptr, 13,
     {"Sensor de pressão combustível", "Fuel pressure sensor", "Capteur de pression de carburant",
      "Sensor de presión de combustible"},
     "0.00", EmTodos(QStringLiteral("bar"))},
    {&TfrmPerCores::lbCorrecaoSonda, "lbCorrecaoSonda", &TfrmPerCores::CorrecaoSonda, &TCorCanal::CorrecaoSonda,
     "CorrecaoSonda", &txtPrefCorrecaoSonda, nullptr, 14,
     {"Correção da sonda lambda", "Lambda probe correction", "Correction de la sonde lambda",
      "Corrección de la sonda lambda"},
     "0", EmTodos(QStringLiteral("%"))},
    {&TfrmPerCores::lbControle, "lbControle", &TfrmPerCores::ControleTracao, &TCorCanal::ControleTracao,
     "ControleTracao", &txtPrefControle, nullptr, -1, {}, nullptr, {}},
};

// A folder as typed is usable when it is an absolute path (a "C:\Zembrax\..." folder
// maps to the data root).
bool PastaValida(const QString &texto)
{
    const QString t = texto.trimmed();
    // Text that is only whitespace counts as empty and is rejected; otherwise the mapped text must
    // be an absolute path.
    return !t.isEmpty() && QDir::isAbsolutePath(MapearPastaWindows(t));
}

} // namespace

// ---- small controls ---------------------------------------------------------------------------

TBotaoCor::TBotaoCor(QWidget *parent) : QToolButton(parent)
{
    setMinimumSize(70, 22);
    setCursor(Qt::PointingHandCursor);
}

void TBotaoCor::SetCor(const QColor &cor)
{
    // Keeps the colour and repaints; Estado and btnSalvarClick read the button's current colour
    // back through Cor().
    m_cor = cor;
    update();
}

void TBotaoCor::paintEvent(QPaintEvent *e)
{
    QToolButton::paintEvent(e);
    QPainter p(this);
    // The colour fills the button minus a 4-pixel border, so the frame drawn by the base class
    // stays visible around it.
    p.fillRect(rect().adjusted(4, 4, -4, -4), m_cor);
}

void TRotuloAcionavel::mousePressEvent(QMouseEvent *e)
{
    // The callback runs only for the left button and only when one is set, and it runs before the
    // base handler.
    if (e->button() == Qt::LeftButton && AoClicar) AoClicar();
    QLabel::mousePressEvent(e);
}

// ---- the window -----------------------------------------------------------------------------------

TfrmPerCores::TfrmPerCores(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPerCores"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    pagConfig = new QTabWidget(this);
    pagConfig->setObjectName(QStringLiteral("pagConfig"));
    tabConfiguracoes = new QWidget;
    tabConfiguracoes->setObjectName(QStringLiteral("tabConfiguracoes"));
    tabCanaisLoggers = new QWidget;
    tabCanaisLoggers->setObjectName(QStringLiteral("tabCanaisLoggers"));
    pagConfig->addTab(tabConfiguracoes, QString());
    pagConfig->addTab(tabCanaisLoggers, QString());
    // The dialog opens on the colours tab.
    pagConfig->setCurrentWidget(tabCanaisLoggers);

    // Colours page: two columns of label + colour button.
    auto *grade = new QGridLayout(tabCanaisLoggers);
    int i = 0;
    for (const TLinhaCanal &l : kLinhas) {
        // Labels start in Portuguese (index 0). Rows without a Texto keep their design caption in
        // every language, because Idioma only retranslates rows that have one.
        auto *rotulo = new TRotuloAcionavel(l.Texto ? Traduzir(*l.Texto, 0) : QString::fromUtf8(l.Design),
                                           tabCanaisLoggers);
        rotulo->setObjectName(QLatin1String(l.NomeRotulo));
        auto *botao = new TBotaoCor(tabCanaisLoggers);
        botao->setObjectName(QLatin1String(l.NomeBotao));
        // The new widgets are stored in the members named by this table row, which is how later
        // code finds them.
        this->*l.Rotulo = rotulo;
        this->*l.Botao = botao;
        // Example: i = 6 (TIA) lands in grid row 3, columns 0 and 1; i = 7 (DutyA) lands in row 3,
        // columns 2 and 3.
        const int coluna = (i % 2) * 2;
        grade->addWidget(rotulo, i / 2, coluna);
        grade->addWidget(botao, i / 2, coluna + 1);
        // Captures the button itself, so SelecionarCor knows which channel's colour it edits.
        connect(botao, &QToolButton::clicked, this, [this, botao] { ExecutarProtegido([this, botao] { SelecionarCor(botao); }); });
        // Only rows with an axis-scale channel get a clickable label with a hand cursor; the
        // others stay plain.
        if (l.Canal >= 0) {
            rotulo->setCursor(Qt::PointingHandCursor);
            const int canal = l.Canal;
            rotulo->AoClicar = [this, canal] { ExecutarProtegido([this, canal] { EditarEscala(canal); }); };
        }
        ++i;
    }

    // Settings page: languages and folders.
    auto *layoutCfg = new QVBoxLayout(tabConfiguracoes);
    gpbIdiomas = new QGroupBox(QStringLiteral("  Idiomas  "), tabConfiguracoes);
    gpbIdiomas->setObjectName(QStringLiteral("gpbIdiomas"));
    auto *idiomas = new QGridLayout(gpbIdiomas);
    struct Bandeira {
        TRotuloAcionavel **img;
        const char *nomeImg;
        QLabel **rotulo;
        const char *nomeRotulo;
        int idioma;
    };
    // Flag order matches the language indices 0..3 that ImgIdiomaClick and Idioma's bold mark use.
    const Bandeira bandeiras[] = {
        {&ImgBR, "ImgBR", &lbBR, "lbBR", 0},
        {&ImgEN, "ImgEN", &lbEN, "lbEN", 1},
        {&ImgFR, "ImgFR", &lbFR, "lbFR", 2},
        {&ImgES, "ImgES", &lbES, "lbES", 3},
    };
    for (int b = 0; b < 4; ++b) {
        const Bandeira &x = bandeiras[b];
        *x.img = new TRotuloAcionavel(gpbIdiomas);
        (*x.img)->setObjectName(QLatin1String(x.nomeImg));
        (*x.img)->setPixmap(DesenharBandeira(x.idioma, QSize(64, 42)));
        (*x.img)->setCursor(Qt::PointingHandCursor);
        (*x.img)->setAlignment(Qt::AlignCenter);
        const int idioma = x.idioma;
        (*x.img)->AoClicar = [this, idioma] { ExecutarProtegido([this, idioma] { ImgIdiomaClick(idioma); }); };
        // Its caption comes with the language (Idioma).
        *x.rotulo = new QLabel(gpbIdiomas);
        (*x.rotulo)->setObjectName(QLatin1String(x.nomeRotulo));
        (*x.rotulo)->setAlignment(Qt::AlignCenter);
        idiomas->addWidget(*x.img, 0, b);
        idiomas->addWidget(*x.rotulo, 1, b);
    }
    layoutCfg->addWidget(gpbIdiomas);

    gpbConfg = new QGroupBox(tabConfiguracoes);
    gpbConfg->setObjectName(QStringLiteral("gpbConfg"));
    auto *cfg = new QVBoxLayout(gpbConfg);
    cfg->setSpacing(28);
    cfg->setContentsMargins(10, 36, 10, 10);
    // Makes a folder editor whose button opens the folder picker for that same editor.
    auto pasta = [this, cfg](const char *nome) {
        auto *e = new TEuComboEdit(gpbConfg);
        e->setObjectName(QLatin1String(nome));
        e->SetLabelPos(poTopLeft);
        e->OnButtonClick = [this, e](QObject *) { ExecutarProtegido([this, e] { EscolherPasta(e); }); };
        cfg->addWidget(e);
        return e;
    };
    edtPastaLogger = pasta("edtPastaLogger");
    edtPastaMapa = pasta("edtPastaMapa");
    ckbDicaAoAbrir = new QCheckBox(gpbConfg);
    ckbDicaAoAbrir->setObjectName(QStringLiteral("ckbDicaAoAbrir"));
    cfg->addWidget(ckbDicaAoAbrir);
    layoutCfg->addWidget(gpbConfg);
    layoutCfg->addStretch();

    // Bottom panel.
    pnlBottom = new QFrame(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto *baixo = new QHBoxLayout(pnlBottom);
    lbHabilitarEscuro = new QLabel(pnlBottom);
    lbHabilitarEscuro->setObjectName(QStringLiteral("lbHabilitarEscuro"));
    ckbFundoEscuro = new QCheckBox(pnlBottom);
    ckbFundoEscuro->setObjectName(QStringLiteral("ckbFundoEscuro"));
    btnPadrao = new QPushButton(pnlBottom);
    btnPadrao->setObjectName(QStringLiteral("btnPadrao"));
    btnSalvar = new QPushButton(pnlBottom);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnSair = new QPushButton(pnlBottom);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    baixo->addWidget(ckbFundoEscuro);
    baixo->addWidget(lbHabilitarEscuro);
    baixo->addStretch();
    for (QPushButton *b : {btnPadrao, btnSalvar, btnSair}) {
        // None of these buttons takes the default role when focused, so Enter in a folder editor
        // does not trigger Padrão, Salvar or Sair.
        b->setAutoDefault(false);
        baixo->addWidget(b);
    }

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(pagConfig);
    principal->addWidget(pnlBottom);

    connect(btnPadrao, &QPushButton::clicked, this, [this] { ExecutarProtegido([this] { btnPadraoClick(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] {
        ExecutarProtegido([this] {
            // The dialog closes only when every write succeeded.
            if (btnSalvarClick()) accept();
        });
    });
    // Sair goes through the overridden reject, which asks about unsaved changes.
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // Every caption comes from the tables, in the chosen language from the start.
    Idioma();
}

TfrmPerCores::~TfrmPerCores() = default;

TBotaoCor *TfrmPerCores::Botao(TColor TCorCanal::*campo) const
{
    // Linear search of the table by TCorCanal field; returns null when no row uses that field.
    for (const TLinhaCanal &l : kLinhas)
        if (l.Campo == campo) return this->*l.Botao;
    return nullptr;
}

void TfrmPerCores::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Loading happens only once, so a later show event does not overwrite unsaved edits with the
    // stored values.
    if (m_mostrado) return;
    m_mostrado = true;
    ExecutarProtegido([this] { FormShow(); });
}

void TfrmPerCores::FormShow()
{
    Idioma();
    const TCorCanal cores = CarregarCoresCanais();
    // Each button gets its channel's stored colour through the same table that saving walks, so
    // loading and saving cover the same channels.
    for (const TLinhaCanal &l : kLinhas) (this->*l.Botao)->SetCor(TCorCanal::Cor(cores.*l.Campo));
    edtPastaLogger->setText(ConfigLocal().PastaLoggers());
    edtPastaMapa->setText(ConfigLocal().PastaMapas());
    ckbFundoEscuro->setChecked(ConfigLocal().Escuro());
    // The snapshot taken right after loading is what TemAlteracao compares against.
    m_estadoMostrado = Estado();
}

QString TfrmPerCores::Estado() const
{
    QStringList partes;
    // One colour name per row in table order, then both trimmed folders and the dark flag as 0 or
    // 1, all joined by '|'. Because the folders are trimmed, a change made only in surrounding
    // spaces does not count as a change.
    for (const TLinhaCanal &l : kLinhas) partes << (this->*l.Botao)->Cor().name();
    partes << edtPastaLogger->text().trimmed() << edtPastaMapa->text().trimmed()
           << QString::number(ckbFundoEscuro->isChecked());
    return partes.join(u'|');
}

// False before the first show, so a reject at that point never asks.
bool TfrmPerCores::TemAlteracao() const { return m_mostrado && Estado() != m_estadoMostrado; }

void TfrmPerCores::reject()
{
    // Leaving by Sair, Escape or the frame: what was changed here is saved or dropped
    // on the user's word, never dropped without one.
    if (TemAlteracao()) {
        const int resposta =
            MessageDlg(Traduzir(txtDesejaSalvarAlteracoes, iIdioma), TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
        // Cancel keeps the dialog open with the edits still in place.
        if (resposta == mrCancel) return;
        if (resposta == mrYes) {
            bool gravou = false;
            ExecutarProtegido([this, &gravou] { gravou = btnSalvarClick(); });
            // If the save failed, btnSalvarClick has already warned and the dialog stays open.
            if (gravou) accept();
            return;
        }
    }
    // Reached when nothing changed or the user answered No; closes without writing.
    QDialog::reject();
}

void TfrmPerCores::Idioma()
{
    // The index used by every Traduzir call in this window, including its messages.
    iIdioma = IndiceIdioma();
    auto t = [this](const TTexto &texto) { return Traduzir(texto, iIdioma).trimmed(); };
    // Group box titles get two spaces of padding on each side.
    auto grupo = [&t](const TTexto &texto) { return QStringLiteral("  ") + t(texto) + QStringLiteral("  "); };
    setWindowTitle(t(txtPrefConfiguracoes));
    pagConfig->setTabText(pagConfig->indexOf(tabConfiguracoes), t(txtPrefConfiguracoes));
    pagConfig->setTabText(pagConfig->indexOf(tabCanaisLoggers), t(txtPrefCanaisLoggers));
    gpbConfg->setTitle(grupo(txtPrefConfiguracoes));
    gpbIdiomas->setTitle(grupo(txtPrefIdiomas));
    edtPastaLogger->SetLabelCaption(t(txtPrefPastaLogger));
    edtPastaMapa->SetLabelCaption(t(txtPrefPastaMapa));
    ckbDicaAoAbrir->setText(t(txtPrefDicaAoAbrir));
    lbHabilitarEscuro->setText(t(txtPrefHabilitarEscuro));
    btnPadrao->setText(t(txtPrefPadrao));
    btnSalvar->setText(t(txtPrefSalvar));
    btnSair->setText(t(txtPrefSair));
    lbBR->setText(t(txtPrefBR));
    lbEN->setText(t(txtPrefEN));
    lbFR->setText(t(txtPrefFR));
    lbES->setText(t(txtPrefES));
    for (const TLinhaCanal &l : kLinhas)
        if (l.Texto) (this->*l.Rotulo)->setText(t(*l.Texto));
    QLabel *idiomas[4] = {lbBR, lbEN, lbFR, lbES};
    for (int i = 0; i < 4; ++i) {
        QFont f = idiomas[i]->font();
        // The current language's caption is bold and the others normal.
        f.setBold(i == iIdioma);
        idiomas[i]->setFont(f);
    }
    // Longer texts in another language widen the window rather than cut its labels.
    resize(size().expandedTo(sizeHint()));
}

void TfrmPerCores::ImgIdiomaClick(int idioma)
{
    static const TIdioma kIdiomas[4] = {tBR, tEN, tFR, tES};
    // Any index is clamped to one of the four languages. Unlike the colours and folders, the
    // language is written at once, not with Salvar; if that write fails, the window keeps its
    // language and warns in it.
    if (!ConfigLocal().SetIdioma(kIdiomas[std::clamp(idioma, 0, 3)])) {
        ShowWarning(Traduzir(txtConfigNaoGravada, iIdioma).arg(ConfigLocal().ArquivoConfig()));
        return;
    }
    // The new language throughout: this window speaks it before it says so.
    Idioma();
    ShowInfo(Traduzir(txtPrefSucesso, iIdioma));
}

void TfrmPerCores::SelecionarCor(TBotaoCor *botao)
{
    // Shown on the button; it reaches Config.ini with Salvar. The table names the channel.
    QString canal;
    for (const TLinhaCanal &l : kLinhas)
        if (this->*l.Botao == botao) canal = (this->*l.Rotulo)->text().trimmed();
    botao->SetCor(PickColor(botao->Cor(), canal));
}

void TfrmPerCores::EditarEscala(int canal)
{
    for (const TLinhaCanal &l : kLinhas) {
        // Finds the one row with this channel. Titulo is passed as the TTexto itself, while the
        // unit is already translated.
        if (l.Canal != canal) continue;
        if (EditChannelScale(canal, l.Titulo, QString::fromUtf8(l.Formato), Traduzir(l.Unidade, iIdioma)))
            ShowInfo(Traduzir(txtPrefSucesso, iIdioma)); // written by the dialog itself
        return;
    }
}

void TfrmPerCores::EscolherPasta(TEuComboEdit *edit)
{
    // Opens at the editor's current folder after Windows-style mapping.
    QFileDialog escolha(this, Traduzir(txtPrefSelecionePasta, iIdioma), MapearPastaWindows(edit->text().trimmed()));
    escolha.setObjectName(QStringLiteral("SelecionarPasta"));
    escolha.setFileMode(QFileDialog::Directory);
    escolha.setOption(QFileDialog::ShowDirsOnly);
    if (ExecModal(&escolha) != QDialog::Accepted) return;
    const QString pasta = escolha.selectedFiles().value(0);
    // An accepted picker with no selection changes nothing.
    if (pasta.isEmpty()) return;
    // A trailing '/' is added when missing, so "/data/logs" becomes "/data/logs/".
    edit->setText(pasta.endsWith(u'/') ? pasta : pasta + u'/');
}

void TfrmPerCores::btnPadraoClick()
{
    // Asks using the button's own trimmed caption followed by a question mark.
    if (!Confirmar(Traduzir(txtPrefPadrao, iIdioma).trimmed() + u'?')) return;
    // Defaults are the dark layout and the stock colours, shown on the controls only; nothing is
    // written until Salvar.
    ckbFundoEscuro->setChecked(true);
    const TCorCanal padrao = CoresCanaisPadrao();
    for (const TLinhaCanal &l : kLinhas)
        if (l.Campo != &TCorCanal::ControleTracao) (this->*l.Botao)->SetCor(TCorCanal::Cor(padrao.*l.Campo));
}

bool TfrmPerCores::btnSalvarClick()
{
    for (TEuComboEdit *e : {edtPastaLogger, edtPastaMapa}) {
        // The first invalid folder stops the save: the settings tab is shown and that editor gets
        // focus.
        if (PastaValida(e->text())) continue;
        Aviso(Traduzir(txtPrefPastaInvalida, iIdioma).arg(e->text()));
        pagConfig->setCurrentWidget(tabConfiguracoes);
        e->setFocus();
        return false;
    }
    TIniFile ini(sArquivoConfig);
    bool gravou = ini.WriteInteger(kPRINCIPAL, QStringLiteral("LayoutEscuro"), ckbFundoEscuro->isChecked() ? 1 : 0);
    // Starts from the defaults so any TCorCanal field without a table row keeps its default value;
    // each row then overwrites its own field.
    TCorCanal cores = CoresCanaisPadrao();
    for (const TLinhaCanal &l : kLinhas) cores.*l.Campo = QColorToTColor((this->*l.Botao)->Cor());
    // Each later write runs only while everything before it succeeded, and a folder is written
    // only when it differs from the stored value.
    gravou = gravou && SalvarCoresCanais(cores);
    if (gravou && edtPastaLogger->text().trimmed() != ConfigLocal().PastaLoggers())
        gravou = ini.WriteString(kPRINCIPAL, QStringLiteral("PastaLoggers"), edtPastaLogger->text().trimmed());
    if (gravou && edtPastaMapa->text().trimmed() != ConfigLocal().PastaMapas())
        gravou = ini.WriteString(kPRINCIPAL, QStringLiteral("PastaMapas"), edtPastaMapa->text().trimmed());
    // What could not be written stays on the window, which stays open.
    if (!gravou) Aviso(Traduzir(txtConfigNaoGravada, iIdioma).arg(ini.FileName()));
    return gravou;
}

void TfrmPerCores::keyPressEvent(QKeyEvent *e)
{
    // Escape goes through reject, so unsaved changes are asked about instead of dropped; other
    // keys get the base handling.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ShowChannelColors()
{
    TfrmPerCores form;
    // The result is ignored, since all saving happens inside the dialog.
    ExecModal(&form);
}
