/*
 * Builds the start-choice dialog: a header label above a row of three flat, text-only buttons for
 * a new map, a map from disk and the ECU's active map. Idioma reads the stored language and
 * rewrites the title, captions and hints. It runs at construction and again on each show, and each
 * show also enables the download button only when bUSB is set. A click records the button's index
 * in FIndex and accepts. EscolherOpcaoInicial sets bUSB before showing the dialog and hands back
 * the index afterwards.
 */
#include "uFormOpcao.h"

#include "Seams.h"
#include "uConfigLocal.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uTextosComuns.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const TTexto txtCaption = {"Para continuar...", "To continue...", "Pour continuer…", "Para continuar..."};

const TTexto txtDicaNovo = {"Selecione esta opção para gerar um novo mapa.", "Select this option to generate a new map.",
                            "Sélectionnez cette option pour générer une nouvelle cartographie.",
                            "Seleccione esta opción para generar un nuevo mapa."};
const TTexto txtDicaAbrir = {"Selecione esta opção para abrir um mapa existente no computador PC.",
                             "Select this option to open a map stored on the PC.",
                             "Sélectionnez cette option pour ouvrir une cartographie enregistrée sur le PC.",
                             "Seleccione esta opción para abrir un mapa guardado en el PC."};
const TTexto txtDicaBaixar = {"Selecione esta opção para baixar um mapa ativo da sua injeção \"Zembrax\" EFI.",
                              "Select this option to receive the active map from your \"Zembrax\" EFI ECU.",
                              "Sélectionnez cette option pour télécharger la cartographie active de votre ECU EFI \"Zembrax\".",
                              "Seleccione esta opción para recibir el mapa activo de su ECU EFI \"Zembrax\"."};

// A caption's CR LF breaks the line on the button.
QString Legenda(const TTexto &t, int idioma) { return Traduzir(t, idioma).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A hint in the language: the tip and the text the window's status bar shows.
void Dica(QWidget *w, const TTexto &dica, int idioma)
{
    // The same translated text goes to the tooltip and to the "dica" property, so both always show
    // the same language.
    w->setToolTip(Traduzir(dica, idioma));
    w->setProperty("dica", Traduzir(dica, idioma));
}

// A flat 110x70 text-only button with a Portuguese hint; Idioma later sets its caption and
// replaces the hint.
QToolButton *Botao(QWidget *pai, const char *nome, const TTexto &dica)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(110, 70);
    Dica(b, dica, idPortugues);
    return b;
}

} // namespace

TFormOpcao::TFormOpcao(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOpcao"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    Header = new QLabel(this);
    Header->setObjectName(QStringLiteral("Header"));
    Dica(Header, txtMostrarEsconder, idPortugues);
    Header->setMinimumHeight(36);
    raiz->addWidget(Header);

    pnl = new QFrame(this);
    pnl->setObjectName(QStringLiteral("pnl"));
    auto *linha = new QHBoxLayout(pnl);
    btnNovo = Botao(pnl, "btnNovo", txtDicaNovo);
    btnAbrir = Botao(pnl, "btnAbrir", txtDicaAbrir);
    btnECU_Baixar = Botao(pnl, "btnECU_Baixar", txtDicaBaixar);
    // Stays disabled until FormShow, which enables it only while the ECU link is open.
    btnECU_Baixar->setEnabled(false);
    for (QToolButton *b : {btnNovo, btnAbrir, btnECU_Baixar}) linha->addWidget(b);
    raiz->addWidget(pnl);

    connect(btnNovo, &QToolButton::clicked, this, [this] { btnNovoClick(); });
    connect(btnAbrir, &QToolButton::clicked, this, [this] { btnAbrirClick(); });
    connect(btnECU_Baixar, &QToolButton::clicked, this, [this] { btnECU_BaixarClick(); });
    FormCreate();
    // Every caption comes from the tables, in the chosen language from the start.
    Idioma();
}

void TFormOpcao::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormOpcao::FormShow()
{
    Idioma();
    // Checked again on every show, because the caller sets bUSB after construction.
    btnECU_Baixar->setEnabled(bUSB);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TCores::Fundo());
    pal.setColor(QPalette::WindowText, TCores::Claro());
    pal.setColor(QPalette::ButtonText, TCores::Claro());
    setPalette(pal);
    // Without auto-fill the palette's Window colour would not be painted behind the dialog.
    setAutoFillBackground(true);
}

void TFormOpcao::Idioma()
{
    const int i = ConfigLocal().IdiomaInt();
    // A stored value outside 0..3 falls back to 0 (Portuguese), so Traduzir always gets a valid
    // index.
    iIdioma = i >= 0 && i <= 3 ? i : 0;
    setWindowTitle(Traduzir(txtCaption, iIdioma).trimmed());
    btnNovo->setText(Legenda(txtGerarNovo, iIdioma));
    btnAbrir->setText(Legenda(txtBotaoAbrirDoPC, iIdioma));
    btnECU_Baixar->setText(Legenda(txtBaixarDaECU, iIdioma));
    // Four leading spaces indent the heading from the header's left edge.
    Header->setText(QStringLiteral("    ") + Traduzir(txtSelecioneUmaOpcao, iIdioma));
    // The header's hint is translated again along with the buttons, since the constructor set it
    // in Portuguese.
    Dica(Header, txtMostrarEsconder, iIdioma);
    Dica(btnNovo, txtDicaNovo, iIdioma);
    Dica(btnAbrir, txtDicaAbrir, iIdioma);
    Dica(btnECU_Baixar, txtDicaBaixar, iIdioma);
}

void TFormOpcao::escolher(int indice)
{
    FIndex = indice;
    accept();
}

bool EscolherOpcaoInicial(bool pUSB, int &pIndex)
{
    TFormOpcao form;
    form.bUSB = pUSB;
    const int r = ExecModal(&form);
    // Written even on cancel, when FIndex still holds its default 0, so callers must check the
    // return value before using it.
    pIndex = form.FIndex;
    return r == QDialog::Accepted;
}
