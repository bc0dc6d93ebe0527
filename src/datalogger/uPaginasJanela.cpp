/*
 * Builds two widget pages for a dock: the launch-control page and the chart-details page. The
 * control page has seven rows of RPM and time edits, a checkbox, four wide buttons and two icon
 * buttons. The details page has a checkbox, the edits listed in kEditsDetalhes, a notes memo and
 * two icon buttons. Each constructor gives captions in language 0 and ends by calling Idioma with
 * the current language; Idioma can be called again later to re-translate. The control page keeps
 * its buttons' full captions in FLegendas, and QuebrarLegendas rewraps them on every language
 * change and resize.
 */
#include "uPaginasJanela.h"

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "EuStdCtrls.h"
#include "uConstantes.h"
#include "uControleLargada.h"
#include "uEuForm.h"
#include "uLanguage.h"
#include "uTextosComuns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Creates the edit as a child of pai, so Qt deletes it with the page. An empty formato leaves the
// edit's own display format.
template <class T>
T *edit(QWidget *pai, const QString &nome, const QString &legenda, TEuDataType tipo, const QString &formato)
{
    auto *e = new T(pai);
    e->setObjectName(nome);
    e->SetLabelCaption(legenda);
    e->SetDataType(tipo);
    if (!formato.isEmpty()) e->SetDisplayFormat(formato);
    return e;
}

// The icon comes from the parent's style, so pai has to be a live widget.
QToolButton *imagem(QWidget *pai, const char *nome, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(pai->style()->standardIcon(icone));
    return b;
}

QPushButton *botao(QWidget *pai, const char *nome)
{
    auto *b = new QPushButton(pai);
    b->setObjectName(QLatin1String(nome));
    // The page is as wide as its dock in every language: the caption wraps to the
    // button's width (QuebrarLegendas) instead of widening the page.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return b;
}

// The words of `texto` in lines no wider than `largura` in the metrics given (a word
// wider than that keeps a line of its own).
QString quebrarLinhas(const QString &texto, const QFontMetrics &fm, int largura)
{
    QStringList linhas;
    QString linha;
    // Greedy wrapping. Empty parts are skipped, so runs of spaces collapse, and text with no words
    // yields an empty string.
    for (const QString &palavra : texto.split(u' ', Qt::SkipEmptyParts)) {
        const QString tentativa = linha.isEmpty() ? palavra : linha + u' ' + palavra;
        // A word that overflows an empty line is still taken, which is how an overlong word keeps
        // a line of its own.
        if (!linha.isEmpty() && fm.horizontalAdvance(tentativa) > largura) {
            linhas << linha;
            linha = palavra;
        } else {
            linha = tentativa;
        }
    }
    // Flushes the last, partly filled line.
    if (!linha.isEmpty()) linhas << linha;
    return linhas.join(u'\n');
}

// "%1": the point's number.
const TTexto &txtDicaRotacao = txtDicaLargadaRotacao;
// Unlike the other hints, the final point's hints are used without a number.
const TTexto &txtDicaRotacaoFinal = txtDicaLargadaRotacaoFinal;
const TTexto &txtDicaTempo = txtDicaLargadaTempo;
const TTexto &txtDicaTempoInicial = txtDicaLargadaTempoInicial;
const TTexto &txtDicaTempoFinal = txtDicaLargadaTempoFinal;
// Four translations, picked by the language index given to Traduzir. The no-break spaces before
// French punctuation keep it from wrapping onto a line of its own.
const TTexto txtDicaSalvar = {"Salvar detalhes do gráfico!", "Save the chart's details!",
                              "Enregistrer les détails du graphique\u00A0!", "¡Guardar los detalles del gráfico!"};
const TTexto txtDicaCancelar = {"Cancelar / limpar detalhes do gráfico!", "Cancel / clear the chart's details!",
                                "Annuler / effacer les détails du graphique\u00A0!",
                                "¡Cancelar / limpiar los detalles del gráfico!"};
// The launch-control page's icons: the file on the PC, and a clean page.
const TTexto txtDicaSalvarControle = {"Salvar controle em arquivo PC", "Save the control to a PC file",
                                      "Enregistrer le contrôle dans un fichier PC", "Guardar control en un archivo del PC"};
const TTexto txtDicaLimparControle = {"Limpar controle de rotação por tempo", "Clear the RPM control by time",
                                      "Effacer le contrôle du régime par temps", "Limpiar el control de RPM por tiempo"};
const TTexto txtVisualizarControle = {"Visualizar no gráfico?", "Show on the chart?", "Afficher sur le graphique\u00A0?",
                                      "¿Ver en el gráfico?"};
const TTexto txtAbrirDoMapa = {"Abrir controle do mapa atual", "Open the control from the current map",
                               "Ouvrir le contrôle de la cartographie actuelle", "Abrir control del mapa actual"};
const TTexto txtSalvarNoMapa = {"Salvar controle no mapa atual", "Save the control in the current map",
                                "Enregistrer le contrôle dans la cartographie actuelle",
                                "Guardar control en el mapa actual"};
const TTexto txtAbrirDoPC = {"Abrir controle do arquivo PC", "Open control from a PC file",
                             "Ouvrir le contrôle d'un fichier PC", "Abrir control de un archivo del PC"};
const TTexto txtCriarNovo = {"Criar novo controle de rotação por tempo", "Create a new RPM control by time",
                             "Créer un nouveau contrôle du régime par temps", "Crear un nuevo control de RPM por tiempo"};
// The details are shown on the chart, as the launch-control points are.
const TTexto &txtVisualizarDetalhes = txtVisualizarControle;
const TTexto txtObservacoes = {"Observações", "Notes", "Observations", "Observaciones"};

// campo is a pointer to a TPaginaDetalhes member. This lets one table both create the edits in the
// constructor and re-caption them in Idioma.
struct TEditDetalhe {
    TEuEdit *TPaginaDetalhes::*campo;
    const char *nome;
    TTexto legenda;
    TEuDataType tipo;
    const char *formato;
};
// The table's order is the page's top-to-bottom order. Times show three decimals and speeds two.
const TEditDetalhe kEditsDetalhes[] = {
    {&TPaginaDetalhes::edtEvento, "edtEvento", {"Evento", "Event", "Événement", "Evento"}, dtString, ""},
    {&TPaginaDetalhes::edtDataEvento, "edtDataEvento", {"Data", "Date", "Date", "Fecha"}, dtDate, ""},
    {&TPaginaDetalhes::edtPiloto, "edtPiloto", {"Piloto", "Driver", "Pilote", "Piloto"}, dtString, ""},
    {&TPaginaDetalhes::edtPreparador, "edtPreparador", {"Preparador", "Tuner", "Préparateur", "Preparador"}, dtString, ""},
    {&TPaginaDetalhes::edtReacao, "edtReacao", {"Reação", "Reaction", "Réaction", "Reacción"}, dtFloat, "0.000"},
    {&TPaginaDetalhes::edt60Pes, "edt60Pes", {"60 pés", "60 ft", "60 pieds", "60 pies"}, dtFloat, "0.000"},
    {&TPaginaDetalhes::edt100mts, "edt100mts", {"100 m", "100 m", "100 m", "100 m"}, dtFloat, "0.000"},
    {&TPaginaDetalhes::edt201mts, "edt201mts", {"201 m", "201 m", "201 m", "201 m"}, dtFloat, "0.000"},
    {&TPaginaDetalhes::edt300mts, "edt300mts", {"300 m", "300 m", "300 m", "300 m"}, dtFloat, "0.000"},
    {&TPaginaDetalhes::edt402mts, "edt402mts", {"402 m", "402 m", "402 m", "402 m"}, dtFloat, "0.000"},
    {&TPaginaDetalhes::edt201Velo, "edt201Velo", {"Velocidade aos 201 m", "Speed at 201 m", "Vitesse à 201 m", "Velocidad a 201 m"}, dtFloat, "0.00"},
    {&TPaginaDetalhes::edt402velocidade, "edt402velocidade", {"Velocidade aos 402 m", "Speed at 402 m", "Vitesse à 402 m", "Velocidad a 402 m"}, dtFloat, "0.00"},
};

} // namespace

TPaginaControle::TPaginaControle(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlControle"));
    auto *layout = new QGridLayout(this);
    const char *rotulos[7] = {"#0", "#1", "#2", "#3", "#4", "#5", "#6"};
    int acima = 0;
    for (int k = 0; k < 7; ++k) {
        // Rows are named _Inicial, 1 to 5 and _Final, e.g. edtRPM_Inicial, edtRPM3,
        // edtTempo_Final.
        const QString sufixo = k == 0 ? QStringLiteral("_Inicial") : k == 6 ? QStringLiteral("_Final") : QString::number(k);
        auto *rpm = edit<TEuComboEdit>(this, QStringLiteral("edtRPM") + sufixo, Traduzir(txtRotacao, 0), dtFloat,
                                       FormatoRotacao);
        auto *tempo = edit<TEuComboEdit>(this, QStringLiteral("edtTempo") + sufixo, Traduzir(txtTempo, 0), dtFloat,
                                         QStringLiteral("0.00"));
        // Every value of the range fits on every row: 16000 rpm, 20,00 s.
        rpm->SetMaxLength(TamanhoDaFaixa(FaixaRPMDaPagina()));
        tempo->SetMaxLength(TamanhoDaFaixa(FaixaTempoDaPagina()));
        for (TEuComboEdit *e : {rpm, tempo}) {
            e->setText(QStringLiteral("0"));
            e->SetButtonVisible(false);
            // acima ends as the tallest caption over any edit, used below to space every row
            // alike.
            acima = std::max(acima, RotuloAcima(e));
        }
        // Row 0's time edit still sits in edtTempo[0], and Idioma gives it a tooltip, but it is
        // read-only and hidden.
        if (k == 0) {
            tempo->SetReadOnly(true);
            tempo->setVisible(false);
        }
        // Aligned to the bottom so the number lines up with the edit rather than with its caption.
        layout->addWidget(new QLabel(QLatin1String(rotulos[k]), this), k, 0, Qt::AlignBottom);
        layout->addWidget(rpm, k, 1);
        layout->addWidget(tempo, k, 2);
        edtRPM[size_t(k)] = rpm;
        edtTempo[size_t(k)] = tempo;
    }
    // Room for the captions above the edits: above the first row and between rows.
    const QMargins m = layout->contentsMargins();
    // The top margin makes room for the first row's captions; the row spacing, plus 4, does so for
    // the rows below.
    layout->setContentsMargins(m.left(), m.top() + acima, m.right(), m.bottom());
    layout->setVerticalSpacing(acima + 4);
    ckbVisualizarControle = new QCheckBox(this);
    ckbVisualizarControle->setObjectName(QStringLiteral("ckbVisualizarControle"));
    ckbVisualizarControle->setChecked(true);
    // Row 7, across all three columns, checked from the start.
    layout->addWidget(ckbVisualizarControle, 7, 0, 1, 3);
    btnControleAbrirMapaAtual = botao(this, "btnControleAbrirMapaAtual");
    btnControleSalvarNoMapaAtual = botao(this, "btnControleSalvarNoMapaAtual");
    btnControleAbrirPC = botao(this, "btnControleAbrirPC");
    btnControleCriarNovo = botao(this, "btnControleCriarNovo");
    // The four buttons fill rows 8 to 11, one per row, and linha ends at 12 for the icons.
    int linha = 8;
    for (QPushButton *b : {btnControleAbrirMapaAtual, btnControleSalvarNoMapaAtual, btnControleAbrirPC, btnControleCriarNovo})
        layout->addWidget(b, linha++, 0, 1, 3);
    ImgSalvarControle = imagem(this, "ImgSalvarControle", QStyle::SP_DialogSaveButton);
    ImgCancelarControle = imagem(this, "ImgCancelarControle", QStyle::SP_DialogResetButton);
    layout->addWidget(ImgSalvarControle, linha, 1);
    layout->addWidget(ImgCancelarControle, linha, 2);
    // An empty stretching row below takes the extra height, so the rows stay packed at the top.
    layout->setRowStretch(linha + 1, 1);
    Idioma(IndiceIdioma());
}

void TPaginaControle::Idioma(int idioma)
{
    for (size_t k = 0; k < edtRPM.size(); ++k) {
        const QString n = QString::number(k);
        edtRPM[k]->SetLabelCaption(Traduzir(txtRotacao, idioma));
        // "%1" becomes the row number. Row 6's RPM hint and rows 0 and 6's time hints have texts
        // of their own.
        edtRPM[k]->setToolTip(k == 6 ? Traduzir(txtDicaRotacaoFinal, idioma) : Traduzir(txtDicaRotacao, idioma).arg(n));
        edtTempo[k]->SetLabelCaption(Traduzir(txtTempo, idioma));
        edtTempo[k]->setToolTip(k == 0   ? Traduzir(txtDicaTempoInicial, idioma)
                                : k == 6 ? Traduzir(txtDicaTempoFinal, idioma)
                                         : Traduzir(txtDicaTempo, idioma).arg(n));
    }
    ckbVisualizarControle->setText(Traduzir(txtVisualizarControle, idioma));
    ImgSalvarControle->setToolTip(Traduzir(txtDicaSalvarControle, idioma));
    ImgCancelarControle->setToolTip(Traduzir(txtDicaLimparControle, idioma));
    // The unwrapped captions are kept, so each rewrap starts from the full text and not from
    // already broken lines.
    FLegendas = {{btnControleAbrirMapaAtual, Traduzir(txtAbrirDoMapa, idioma)},
                 {btnControleSalvarNoMapaAtual, Traduzir(txtSalvarNoMapa, idioma)},
                 {btnControleAbrirPC, Traduzir(txtAbrirDoPC, idioma)},
                 {btnControleCriarNovo, Traduzir(txtCriarNovo, idioma)}};
    QuebrarLegendas();
}

void TPaginaControle::QuebrarLegendas()
{
    for (const auto &[botao, legenda] : FLegendas) {
        QStyleOptionButton opcao;
        opcao.initFrom(botao);
        // Wraps to the width of the button's content area, minus 8 pixels. Before the button has a
        // usable width, the caption is set unwrapped.
        const int largura = botao->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, botao).width() - 8;
        const QString texto = largura > 0 ? quebrarLinhas(legenda, botao->fontMetrics(), largura) : legenda;
        // Compared first, so a caption that still fits is not set again on every resize.
        if (botao->text() != texto) botao->setText(texto);
    }
}

void TPaginaControle::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The buttons' width follows the page's, so the captions are rewrapped after each resize.
    QuebrarLegendas();
}

TPaginaDetalhes::TPaginaDetalhes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlDetalhes"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    ckbVisualizar = new QCheckBox(this);
    ckbVisualizar->setObjectName(QStringLiteral("ckbVisualizar"));
    layout->addWidget(ckbVisualizar);
    for (const TEditDetalhe &e : kEditsDetalhes) {
        // Stores the new edit in the member the table entry points to, then reserves room for its
        // caption above it.
        this->*e.campo = edit<TEuEdit>(this, QLatin1String(e.nome), Traduzir(e.legenda, 0), e.tipo,
                                      QString::fromUtf8(e.formato));
        layout->addSpacing(RotuloAcima(this->*e.campo));
        layout->addWidget(this->*e.campo);
    }
    edtObs = new TEuMemo(this);
    edtObs->setObjectName(QStringLiteral("edtObs"));
    edtObs->SetLabelCaption(Traduzir(txtObservacoes, 0));
    edtObs->setMinimumHeight(60);
    layout->addSpacing(RotuloAcima(edtObs));
    // Stretch factor 1: the memo takes the page's spare height, down to 60 pixels.
    layout->addWidget(edtObs, 1);
    auto *botoes = new QHBoxLayout;
    btnDetalhesSalvar = imagem(this, "btnDetalhesSalvar", QStyle::SP_DialogSaveButton);
    btnDetalhesCancelar = imagem(this, "btnDetalhesCancelar", QStyle::SP_DialogResetButton);
    botoes->addWidget(btnDetalhesSalvar);
    botoes->addWidget(btnDetalhesCancelar);
    // The stretch keeps both icons packed on the left.
    botoes->addStretch(1);
    layout->addLayout(botoes);
    Idioma(IndiceIdioma());
}

void TPaginaDetalhes::Idioma(int idioma)
{
    ckbVisualizar->setText(Traduzir(txtVisualizarDetalhes, idioma));
    btnDetalhesSalvar->setToolTip(Traduzir(txtDicaSalvar, idioma));
    btnDetalhesCancelar->setToolTip(Traduzir(txtDicaCancelar, idioma));
    // The same table that created the edits gives their translated captions.
    for (const TEditDetalhe &e : kEditsDetalhes) (this->*e.campo)->SetLabelCaption(Traduzir(e.legenda, idioma));
    edtObs->SetLabelCaption(Traduzir(txtObservacoes, idioma));
}
