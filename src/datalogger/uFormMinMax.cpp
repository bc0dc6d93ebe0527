#include "uFormMinMax.h"

#include "CHILDWIN.h"
#include "EuDBGrid.h"
#include "EuDialogs.h"
#include "Seams.h"
#include "uCanaisDatalog.h"
#include "uCores.h"
#include "uLanguage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

struct TLinhaMinMax {
    int Tag;        // the channel of a normal window
    TTexto Legenda;
    bool TresDecimais;
};
const TTexto kPorcento = {"%", "%", "%", "%"};
const TTexto kBar = {"bar", "bar", "bar", "bar"};
const TTexto kGraus = {"°C", "°C", "°C", "°C"};
const TTexto kMs = {"ms", "ms", "ms", "ms"};
const TLinhaMinMax kLinhas[15] = {
    {TagSonda, {"λ", "λ", "λ", "λ"}, false},
    {TagCorrecaoSonda, kPorcento, false},
    {TagRotacao, {"RPM", "RPM", "RPM", "RPM"}, false},
    {TagMAP, kBar, false},
    {TagTPS, kPorcento, false},
    {3, txtGrausAPMS, false},
    {TagTIA, kMs, true},
    {5, kPorcento, false},
    {TagTIB, kMs, true},
    {6, kPorcento, false},
    {9, kGraus, false},
    {10, kGraus, false},
    {11, txtVolts, false},
    {13, kBar, false},
    {14, kBar, false},
};
const TTexto txtTituloMinMax = {"Mínimos e máximos", "Minimums and maximums", "Minimums et maximums", "Mínimos y máximos"};
const TTexto txtNomeCanal = {"Nome do canal", "Channel name", "Nom du canal", "Nombre del canal"};
const TTexto txtUnidade = {"Unidade", "Unit", "Unité", "Unidad"};

} // namespace

TformMinMax::TformMinMax(const TMDIChild &janela) : FJanela(janela)
{
    setObjectName(QStringLiteral("formMinMax"));
    setWindowTitle(Traduzir(txtTituloMinMax));
    setFont(QFont(QStringLiteral("Myriad Pro"), 9));
    auto *layout = new QVBoxLayout(this);
    Grid = new TEuDBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetReadOnly(true);
    Grid->SetOption(dgEditing, false);
    for (TDBGridOption o : {dgTitles, dgColLines, dgRowSelect}) Grid->SetOption(o, true);
    layout->addWidget(Grid);
    resize(460, 420);
    // FormCreate: the bottom right of the screen.
    if (const QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect r = tela->geometry();
        move(r.width() - width() - 10, r.height() - height() - 55);
    }
}

TformMinMax::~TformMinMax() { Grid->SetDataSet(nullptr); }

void TformMinMax::FormShow()
{
    CorDeFundo(this, TCores::Fundo());
    Grid->SetColor(TCores::Fundo());
    Grid->SetFixedColor(TCores::Fundo());
    Grid->SetGradientStartColor(TCores::Fundo());
    Grid->SetGradientEndColor(TCores::Fundo());
    Grid->SetReadOnlyColor(TCores::Fundo());
    Grid->SetCalculatedColor(TCores::Fundo());
    Grid->SetZebraColor(TCores::Fundo());
    Grid->SetCurrentRowColor(TCores::FundoEdicao());
    Grid->SetFontColor(TCores::Texto());
    CriarDataSet();
    CarregarDados();
}

void TformMinMax::CriarDataSet()
{
    TFieldDefs &d = cds.FieldDefs();
    d.Clear();
    d.Add(QStringLiteral("Id"), ftInteger);
    // Texts shown in the chosen language ("λ", names in every language), never written
    // to a file: Unicode fields, where a one-byte field would show "?" for a λ.
    d.Add(QStringLiteral("NomeCanal"), ftWideString, 50);
    d.Add(QStringLiteral("Min"), ftFloat);
    d.Add(QStringLiteral("Max"), ftFloat);
    // Room for the longest unit, "° av. PMH".
    d.Add(QStringLiteral("Legenda"), ftWideString, 10);
    cds.CreateDataSet();
    cds.FieldByName(QStringLiteral("Id"))->SetVisible(false);
    cds.FieldByName(QStringLiteral("NomeCanal"))->SetDisplayLabel(Traduzir(txtNomeCanal));
    cds.FieldByName(QStringLiteral("Legenda"))->SetDisplayLabel(Traduzir(txtUnidade));
}

namespace {
const TLinhaMinMax &LinhaDoTag(int tag)
{
    for (const TLinhaMinMax &l : kLinhas)
        if (l.Tag == tag) return l;
    return kLinhas[0];
}
} // namespace

void TformMinMax::CarregarDados()
{
    iIdioma = IndiceIdioma();
    if (FJanela.FLoggerComparador)
        CarregarComparacao();
    else
        CarregarGravacao();
    cds.SetIndexFieldNames(QStringLiteral("Id"));
    cds.First();
    Grid->SetDataSet(&cds);
    // A name column of 50 characters would push the values out of the window: each
    // column as wide as what it shows.
    Grid->resizeColumnsToContents();
    // The cells paint with more padding than the measure allows: without the margin
    // a long name ("Correction sonde lambda") or unit ("° av. PMH") loses its end.
    const QAbstractItemModel *modelo = Grid->model();
    for (int c = 0; modelo && c < modelo->columnCount(); ++c) Grid->setColumnWidth(c, Grid->columnWidth(c) + 16);
}

void TformMinMax::AdicionarLinha(int id, const QString &nome, int tag, bool tresDecimais, const QString &legenda)
{
    cds.Append();
    cds.FieldByName(QStringLiteral("Id"))->SetAsInteger(id);
    cds.FieldByName(QStringLiteral("NomeCanal"))->SetAsString(nome);
    // The samples the window holds now (after its cuts); a recording without samples of
    // the channel leaves its cells empty.
    const TCanalGravacao *c = FJanela.Gravacao.CanalPorTag(tag);
    double lo = 0, hi = 0;
    if (c && c->Extremos(lo, hi)) {
        // Rounded once, from the value (a second rounding of four decimals can differ).
        const int casas = tresDecimais ? 3 : 4;
        cds.FieldByName(QStringLiteral("Min"))->SetAsCurrency(Currency::fromDouble(lo, casas));
        cds.FieldByName(QStringLiteral("Max"))->SetAsCurrency(Currency::fromDouble(hi, casas));
    }
    cds.FieldByName(QStringLiteral("Legenda"))->SetAsString(legenda);
    cds.Post();
}

void TformMinMax::CarregarComparacao()
{
    // The comparison's own channels, each named as on its chart (with its recording's
    // number), in the chart's order.
    const TModeloScope &m = FJanela.SLScope1->Modelo();
    int id = 0;
    for (int i = 0; i < m.QuantidadeCanais(); ++i) {
        const int tag = m.Canal(i).Tag;
        QString nome, titulo;
        if (!NomeCanalDatalog(tag, true, FJanela.FSondaNarrow, iIdioma, nome, titulo)) continue;
        const TLinhaMinMax &l = LinhaDoTag(TagOrigemComparacao(tag));
        AdicionarLinha(id++, nome, tag, l.TresDecimais, Traduzir(l.Legenda, iIdioma));
    }
}

void TformMinMax::CarregarGravacao()
{
    const bool narrow = FJanela.FSondaNarrow;
    for (int id = 0; id < 15; ++id) {
        const TLinhaMinMax &l = kLinhas[id];
        QString nome, eixo;
        NomeCanalDatalog(l.Tag, false, narrow, iIdioma, nome, eixo);
        AdicionarLinha(id, nome, l.Tag, l.TresDecimais,
                       Traduzir(id == 0 && narrow ? txtVolts : l.Legenda, iIdioma));
    }
}

bool MostrarMinMax(const TMDIChild &janela)
{
    TformMinMax form(janela);
    form.FormShow();
    return ExecModal(&form) == QDialog::Accepted;
}
