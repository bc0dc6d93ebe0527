/*
 * Implements the colour-picking dialog: 42 swatches laid out by Posicao and filled from a fixed
 * table, plus a large swatch above them. A click on a swatch copies its fill into FColor and into
 * Shape0 straight away. Because PickColor returns FColor after the modal run, the last colour
 * clicked is the result whether the dialog is saved or closed. On each show, CarregarCores
 * repaints the outlines for the current layout and Idioma translates the labels.
 */
#include "uFormTabelaDeCores.h"

#include "Seams.h"
#include "uConfigLocal.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uTextosPreferencias.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Row by row, left to right, as $00BBGGRR.
constexpr uint32_t kPaleta[7][6] = {
    {0x000000, 0xFFFFFF, 0xCBC0FF, 0x808000, 0xE1E4FF, 0x0000FF},
    {0x00D7FF, 0xCEFFD3, 0x7373FF, 0xD0E040, 0xFAE6E6, 0xFFFF00},
    {0xFF0000, 0x00A5FF, 0xE6E0B0, 0x00FF00, 0x800080, 0x7280FA},
    {0x066EF2, 0x000080, 0x00FFFF, 0x8FF6FF, 0x666666, 0x6A54F6},
    {0x008000, 0xA58D08, 0x7FFF00, 0xCC9900, 0x4040FF, 0x00FFCC},
    {0x9797C3, 0xC0C0C0, 0xD0D881, 0x5BF6FE, 0x800000, 0x404040},
    {0xFF00FF, 0xDEB038, 0xBD8F8F, 0xFF4D4D, 0x9EC7EB, 0xF3D9D9},
};
// The second row holds the swatches 7, 9, 10, 11, 12 and 8.
constexpr int kSegundaLinha[6] = {7, 9, 10, 11, 12, 8};

// Row and column (0-based) of swatch n.
std::pair<int, int> Posicao(int n)
{
    // Swatches 7..12 sit in the second row in kSegundaLinha's order: 8 goes to column 5 and 9 to
    // column 1.
    if (n >= 7 && n <= 12)
        for (int c = 0; c < 6; ++c)
            if (kSegundaLinha[c] == n) return {1, c};
    // The rest run in plain order: n = 13 gives row 2, column 0, and n = 6 gives row 0, column 5.
    return {(n - 1) / 6, (n - 1) % 6};
}

constexpr int kLado = 40;
constexpr int kEspaco = 8;
constexpr int kTopo = 120;

} // namespace

TAmostraCor::TAmostraCor(QWidget *parent, int larguraContorno) : QWidget(parent), m_largura(larguraContorno) {}

void TAmostraCor::SetPreenchimento(const QColor &c)
{
    m_preenchimento = c;
    update();
}

void TAmostraCor::SetContorno(const QColor &c)
{
    m_contorno = c;
    update();
}

void TAmostraCor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_contorno);
    // The fill is inset by the outline width on every side, so the outline shows as a frame
    // m_largura pixels wide.
    p.fillRect(rect().adjusted(m_largura, m_largura, -m_largura, -m_largura), m_preenchimento);
}

void TAmostraCor::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && AoClicar) AoClicar();
}

QColor CorDaAmostra(int n)
{
    // Outside 1..42 this returns an invalid QColor instead of indexing the table.
    if (n < 1 || n > 42) return {};
    const auto [linha, coluna] = Posicao(n);
    return TCores::DeNumero(kPaleta[linha][coluna]);
}

TformTabelaDeCores::TformTabelaDeCores(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formTabelaDeCores"));
    setWindowTitle(QStringLiteral("Tabela de cores"));
    // Room for the title in every language ("Colors and datalogger channels"); the
    // swatches stay centred.
    const int grade = 6 * kLado + 7 * kEspaco;
    // With kLado 40 and kEspaco 8 the grid is 296 px, so the dialog is 336 px wide with a 20 px
    // margin each side, and 501 px tall.
    const int largura = grade + 40;
    const int margem = (largura - grade) / 2;
    setFixedSize(largura, kTopo + 7 * (kLado + kEspaco) + 45);

    lbCorSelecionada = new QLabel(QStringLiteral("Cor selecionada"), this);
    lbCorSelecionada->setObjectName(QStringLiteral("lbCorSelecionada"));
    lbCorSelecionada->setGeometry(kEspaco, 4, largura - 2 * kEspaco, 20);
    lbCanal = new QLabel(QStringLiteral("Canal"), this);
    lbCanal->setObjectName(QStringLiteral("lbCanal"));
    lbCanal->setGeometry(kEspaco, 24, largura - 2 * kEspaco, 20);
    Shape0 = new TAmostraCor(this, 5);
    Shape0->setObjectName(QStringLiteral("Shape0"));
    Shape0->setGeometry(kEspaco, 48, largura - 2 * kEspaco, 64);
    Shapes[0] = Shape0;
    for (int n = 1; n <= 42; ++n) {
        auto *s = new TAmostraCor(this, 3);
        s->setObjectName(QStringLiteral("Shape%1").arg(n));
        s->setCursor(Qt::PointingHandCursor);
        const auto [linha, coluna] = Posicao(n);
        // Column c starts at 20 + 8 + 48c, e.g. column 5 at x = 268; row r starts at y = 120 +
        // 48r.
        s->setGeometry(margem + kEspaco + coluna * (kLado + kEspaco), kTopo + linha * (kLado + kEspaco), kLado, kLado);
        // Each lambda captures its own swatch, so the click reads that swatch's fill.
        s->AoClicar = [this, s] { ClicarNaCor(s); };
        Shapes[size_t(n)] = s;
    }
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    // height() already holds the fixed 501 px here, putting the button at y = 463.
    btnSalvar->setGeometry(kEspaco, height() - 38, largura - 2 * kEspaco, 30);
    connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
}

void TformTabelaDeCores::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TformTabelaDeCores::FormShow()
{
    CarregarCores();
    Idioma();
}

void TformTabelaDeCores::CarregarCores()
{
    // In the dark layout the outlines take the background colour; otherwise they are white.
    const QColor contorno = ConfigLocal().Escuro() ? TCores::Fundo() : QColor(Qt::white);
    Shape0->SetContorno(contorno);
    Shape0->SetPreenchimento(FColor);
    for (int n = 1; n <= 42; ++n) {
        Shapes[size_t(n)]->SetContorno(contorno);
        Shapes[size_t(n)]->SetPreenchimento(CorDaAmostra(n));
    }
}

void TformTabelaDeCores::Idioma()
{
    iIdioma = IndiceIdioma();
    setWindowTitle(Traduzir(txtPrefCanaisLoggers, iIdioma).trimmed());
    lbCorSelecionada->setText(Traduzir(txtPrefCorSelecionada, iIdioma).trimmed());
    lbCanal->setText(Traduzir(txtPrefCanal, iIdioma).trimmed() + QStringLiteral(": ") + FCanal);
    // Without a channel name the channel line is hidden.
    lbCanal->setVisible(!FCanal.isEmpty());
    btnSalvar->setText(Traduzir(txtPrefSalvar, iIdioma).trimmed());
}

void TformTabelaDeCores::ClicarNaCor(TAmostraCor *amostra)
{
    // FColor changes at once, so even closing without Salvar returns this colour.
    FColor = amostra->Preenchimento();
    Shape0->SetPreenchimento(FColor);
}

void TformTabelaDeCores::btnSalvarClick()
{
    FColor = Shape0->Preenchimento();
    accept();
}

QColor PickColor(const QColor &cor, const QString &canal)
{
    TformTabelaDeCores form;
    form.FColor = cor;
    form.FCanal = canal;
    ExecModal(&form);
    return form.FColor;
}
