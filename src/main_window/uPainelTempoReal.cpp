/*
 * Builds the real-time panel's instruments in the given frame and writes readings onto them. The
 * constructor puts three gauges, a middle column and a LED column in front of what the frame's box
 * layout already holds. The middle column is the lambda gauge over a grid of caption and value
 * pairs. It then captions everything in language 0. mostrarRepouso fills resting values until
 * Mostrar writes the first reading. CarregarTraducao re-captions, and rewrites the resting values
 * only while no reading has been shown. The enum order, kLegendas, the valores array and
 * m_legendas must stay in step.
 */
#include "uPainelTempoReal.h"

#include "EuInstrumentos.h"
#include "SysUtils.h"
#include "uCores.h"
#include "uLanguage.h"
#include "uTextosPreferencias.h"
#include "uTextosComuns.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

// Captions of the value labels, in the order of the panel's values.
const TTexto kLegendas[] = {
    {"Injeção A", "Injection A", "Injection A", "Inyección A"},
    {"Injeção B", "Injection B", "Injection B", "Inyección B"},
    txtPontoAvanco,
    txtRotuloBateria,
    {"Temp. motor", "Engine temp.", "Temp. moteur", "Temp. motor"},
    {"Temp. ar", "Air temp.", "Temp. air", "Temp. aire"},
    {"Pressão comb.", "Fuel pressure", "Pression carb.", "Presión comb."},
    {"Pressão óleo", "Oil pressure", "Pression huile", "Presión aceite"},
};

// Caption of the throttle gauge, set on each translation.
const TTexto txtBorboleta = {"Borboleta ( TPS )", "Throttle ( TPS )", "Papillon ( TPS )", "Mariposa ( TPS )"};

// Names the widget and returns it, so creating and naming fit in one expression.
template <class T> T *nomeado(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Paints its own background in the panel's colour: a repaint of it does not paint
// the widgets beneath.
void opaco(QWidget *w)
{
    QPalette pl = w->palette();
    pl.setColor(QPalette::Window, TCores::Fundo());
    w->setPalette(pl);
    // With autoFillBackground the widget's Window colour is filled before it paints.
    w->setAutoFillBackground(true);
}

// A value label of fixed size: a new text repaints the label alone, with no new
// layout of the window.
QLabel *valor(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = nomeado(new QLabel(texto, pai), nome);
    QFont f = l->font();
    f.setPointSize(11);
    f.setBold(true);
    l->setFont(f);
    QPalette pl = l->palette();
    pl.setColor(QPalette::WindowText, TCores::Claro());
    l->setPalette(pl);
    // Wide enough for the advance in its longest unit, in whichever language.
    int largura = 0;
    for (int i = idPortugues; i <= idEspanhol; ++i)
        largura = std::max(largura, QFontMetrics(f).horizontalAdvance(QStringLiteral("-00,000 ") + Traduzir(txtGrausAPMS, i)));
    // The height is the font's height plus 2 pixels.
    l->setFixedSize(largura, QFontMetrics(f).height() + 2);
    opaco(l);
    return l;
}

TEuLed *led(QWidget *pai, const char *nome, const QString &legenda, const QColor &cor)
{
    auto *l = nomeado(new TEuLed(pai, legenda), nome);
    l->setCor(cor);
    opaco(l);
    return l;
}

// Whole degrees: 85 gives "85 °C".
QString temperatura(int celsius) { return FormatFloat(QStringLiteral("0"), celsius) + QStringLiteral(" °C"); }

} // namespace

TPainelTempoReal::TPainelTempoReal(QFrame *painel)
{
    // A frame with no box layout gets a new horizontal one.
    auto *layout = qobject_cast<QBoxLayout *>(painel->layout());
    if (!layout) layout = new QHBoxLayout(painel);
    int pos = 0;
    // pos counts up from 0, so each instrument goes in order ahead of the layout's existing items.
    auto por = [&](QWidget *w) { layout->insertWidget(pos++, w); };

    gaugeRPM = nomeado(new TEuGaugeAngular(painel), "gaugeRPM");
    // The scale is in thousands of rpm: Mostrar divides by 1000, so 3500 rpm shows 3.5.
    gaugeRPM->setEscala(0, 10);
    gaugeRPM->setDivisoes(10);
    gaugeRPM->setLegendas(QString(), QStringLiteral("RPM"), QStringLiteral(" x 1000"));
    gaugeRPM->setDecimais(2);
    gaugeMAP = nomeado(new TEuGaugeAngular(painel), "gaugeMAP");
    // -1 to 4 bar in 5 divisions, one per bar.
    gaugeMAP->setEscala(-1, 4);
    gaugeMAP->setDivisoes(5);
    gaugeMAP->setLegendas(QStringLiteral("MAP ( bar )"), QStringLiteral("bar"));
    gaugeMAP->setDecimais(2);
    gaugeTPS = nomeado(new TEuGaugeAngular(painel), "gaugeTPS");
    gaugeTPS->setEscala(0, 100);
    gaugeTPS->setDivisoes(10);
    gaugeTPS->setLegendas(QString(), QStringLiteral("%"));
    for (TEuGaugeAngular *g : {gaugeRPM, gaugeMAP, gaugeTPS}) {
        // Each gauge is fixed at its own size hint, so the layout never stretches it.
        g->setFixedSize(g->sizeHint());
        g->setCorFundo(TCores::Fundo());
        por(g);
    }

    auto *meio = new QWidget(painel);
    meio->setObjectName(QStringLiteral("pnlValoresTempoReal"));
    auto *colMeio = new QVBoxLayout(meio);
    colMeio->setContentsMargins(6, 2, 6, 2);
    GaugeSonda = nomeado(new TEuGaugeSegmentos(meio), "GaugeSonda");
    // Lambda values: 1.00 (stoichiometric) mid-scale.
    GaugeSonda->setEscala(0, 2);
    GaugeSonda->setSegmentos(20);
    GaugeSonda->setTitulo(QStringLiteral("Lambda"));
    GaugeSonda->setFixedHeight(GaugeSonda->sizeHint().height());
    GaugeSonda->setCorFundo(TCores::Fundo());
    colMeio->addWidget(GaugeSonda);

    auto *grade = new QGridLayout;
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(2);
    // These labels start empty and mostrarRepouso fills them; the two temperature labels start at
    // "0 °C" since mostrarRepouso leaves them alone.
    lbTempInjA = valor(meio, "lbTempInjA", QString());
    lbTempInjB = valor(meio, "lbTempInjB", QString());
    lbPonto = valor(meio, "lbPonto", QString());
    lbTensaoBateria = valor(meio, "lbTensaoBateria", QString());
    lbTempMotor = valor(meio, "lbTempMotor", QStringLiteral("0 °C"));
    lbTempAr = valor(meio, "lbTempAr", QStringLiteral("0 °C"));
    lbPressComb = valor(meio, "lbPressComb", QString());
    lbPressOleo = valor(meio, "lbPressOleo", QString());
    // Runs before CarregarTraducao, with m_idioma still 0.
    mostrarRepouso();
    // The same order as the enum and kLegendas, so index i ties a value label to its caption and
    // its m_legendas slot.
    QLabel *const valores[NumValores] = {lbTempInjA, lbTempInjB, lbPonto, lbTensaoBateria,
                                        lbTempMotor, lbTempAr, lbPressComb, lbPressOleo};
    for (int i = 0; i < NumValores; ++i) {
        auto *legenda = new QLabel(meio);
        // The caption's name is "lbLegenda" plus the value's name without "lb": lbPonto gives
        // lbLegendaPonto.
        legenda->setObjectName(QStringLiteral("lbLegenda") + valores[i]->objectName().mid(2));
        QPalette pl = legenda->palette();
        pl.setColor(QPalette::WindowText, TCores::Texto());
        legenda->setPalette(pl);
        m_legendas[size_t(i)] = legenda;
        // Two pairs per row: i = 5 (TempAr) lands on row 2, with its caption in column 2 and its
        // value in column 3.
        grade->addWidget(legenda, i / 2, (i % 2) * 2);
        grade->addWidget(valores[i], i / 2, (i % 2) * 2 + 1);
    }
    colMeio->addLayout(grade);
    colMeio->addStretch(1);
    por(meio);

    auto *leds = new QWidget(painel);
    leds->setObjectName(QStringLiteral("pnlLedsTempoReal"));
    auto *colLeds = new QVBoxLayout(leds);
    colLeds->setContentsMargins(6, 8, 6, 8);
    ledCorte = led(leds, "ledCorte", QStringLiteral("Two Step"), QColor(0xff, 0x30, 0x30));
    ledShift = led(leds, "ledShift", QStringLiteral("Shift light"), QColor(0xff, 0xc0, 0x20));
    // No caption yet: CarregarTraducao sets the fan LED's caption.
    ledVentoinha = led(leds, "ledVentoinha", QString(), QColor(0x30, 0xa0, 0xff));
    ledTempoReal = led(leds, "ledTempoReal", QString(), QColor(0x30, 0xe0, 0x30));
    for (TEuLed *l : {ledCorte, ledShift, ledVentoinha, ledTempoReal}) colLeds->addWidget(l);
    colLeds->addStretch(1);
    por(leds);

    CarregarTraducao(0);
}

void TPainelTempoReal::mostrarRepouso()
{
    lbTempInjA->setText(FormatFloat(QStringLiteral("0.000"), 0) + QStringLiteral(" ms"));
    lbTempInjB->setText(FormatFloat(QStringLiteral("0.000"), 0) + QStringLiteral(" ms"));
    lbPonto->setText(FormatFloat(QStringLiteral("0.0"), 0) + u' ' + Traduzir(txtGrausAPMS, m_idioma));
    // At rest the battery label shows 13.4 in the "0.0" format, not zero.
    lbTensaoBateria->setText(FormatFloat(QStringLiteral("0.0"), 13.4) + u' ' + Traduzir(txtVolts, m_idioma));
    lbPressComb->setText(FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" bar"));
    lbPressOleo->setText(FormatFloat(QStringLiteral("0.0"), 0) + QStringLiteral(" bar"));
}

void TPainelTempoReal::Mostrar(const TLeituraTempoReal &l)
{
    // From here on CarregarTraducao no longer overwrites the labels with resting values.
    m_leituraMostrada = true;
    gaugeRPM->setValor(l.RPM / 1000.0);
    gaugeMAP->setValor(l.MAP);
    lbTempInjA->setText(FormatFloat(QStringLiteral("0.000"), l.TIA) + QStringLiteral(" ms"));
    lbTempInjB->setText(FormatFloat(QStringLiteral("0.000"), l.TIB) + QStringLiteral(" ms"));
    lbPonto->setText(FormatFloat(QStringLiteral("0.00"), l.PontoIgnicao) + u' ' + Traduzir(txtGrausAPMS, m_idioma));
    // When TemperaturaCelsius yields nothing, the label keeps its last text.
    if (const auto c = TemperaturaCelsius(l.TempMotor)) lbTempMotor->setText(temperatura(*c));
    if (const auto c = TemperaturaCelsius(l.TempAr)) lbTempAr->setText(temperatura(*c));
    gaugeTPS->setValor(l.TPS);
    // The battery is shown in whole volts here, unlike the one decimal of the resting value.
    lbTensaoBateria->setText(FormatFloat(QStringLiteral("0"), l.Bateria) + u' ' + Traduzir(txtVolts, m_idioma));
    GaugeSonda->setValor(l.Lambda);
    lbPressComb->setText(FormatFloat(QStringLiteral("0.00"), l.PressaoComb) + QStringLiteral(" bar"));
    lbPressOleo->setText(FormatFloat(QStringLiteral("0.00"), l.PressaoOleo) + QStringLiteral(" bar"));
    ledCorte->setAceso(l.Corte);
    ledVentoinha->setAceso(l.Ventoinha);
    ledShift->setAceso(l.Shift);
}

void TPainelTempoReal::MostrarPressoes(bool comb, bool oleo)
{
    lbPressComb->setVisible(comb);
    // m_legendas is indexed by the enum, so PressComb and PressOleo pick the captions of these two
    // labels.
    m_legendas[PressComb]->setVisible(comb);
    lbPressOleo->setVisible(oleo);
    m_legendas[PressOleo]->setVisible(oleo);
}

void TPainelTempoReal::CarregarTraducao(int idioma)
{
    // Kept for the unit texts that Mostrar and mostrarRepouso translate later.
    m_idioma = idioma;
    // Only the title is translated; the unit and the factor texts stay as they are.
    gaugeRPM->setLegendas(Traduzir(txtPrefRotacao, idioma), QStringLiteral("RPM"), QStringLiteral(" x 1000"));
    gaugeTPS->setLegendas(Traduzir(txtBorboleta, idioma), QStringLiteral("%"));
    ledVentoinha->setLegenda(Traduzir(txtEletroventilador, idioma));
    for (int i = 0; i < NumValores; ++i) m_legendas[size_t(i)]->setText(Traduzir(kLegendas[i], idioma));
    // The number format may have changed since (the window applies its own when shown).
    if (!m_leituraMostrada) mostrarRepouso();
}
