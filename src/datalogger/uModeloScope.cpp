/*
 * Keeps a chart's state without drawing it: channels of samples, cursors, cursor links, marker
 * groups and the visible time range with a stack of earlier ranges. Every change to what a view
 * shows ends in alterado(). Every range change passes through definirFaixa, which emits
 * faixaAlterada(). The zoom calls also push or clear FHistorico and then emit zoomAlterado(). For
 * drawing, Colunas sorts a channel's times into pixel columns once, and Decimar then keeps at most
 * two samples per column for each y vector that shares those times.
 */
#include "uModeloScope.h"

#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

TModeloScope::TModeloScope(QObject *parent) : QObject(parent) {}

// ---- channels ----------------------------------------------------------------------

int TModeloScope::AdicionarCanal(const TCanalScope &canal)
{
    // The new channel is always appended, so its index is the size minus one.
    FCanais.push_back(canal);
    emit alterado();
    return int(FCanais.size()) - 1;
}

int TModeloScope::IndicePorTag(int tag) const
{
    // A linear scan; when several channels share a tag, the first one wins.
    for (size_t i = 0; i < FCanais.size(); ++i)
        if (FCanais[i].Tag == tag) return int(i);
    return -1;
}

void TModeloScope::SetAmostras(int canal, QVector<double> x, QVector<double> y)
{
    // Canal uses std::vector::at, so a bad index throws before either vector is touched.
    TCanalScope &c = Canal(canal);
    // Resized only when needed: a vector shared by several channels stays shared.
    const qsizetype n = std::min(x.size(), y.size());
    if (x.size() != n) x.resize(n);
    if (y.size() != n) y.resize(n);
    c.X = std::move(x);
    c.Y = std::move(y);
    emit alterado();
}

void TModeloScope::RemoverCanais()
{
    FCanais.clear();
    emit alterado();
}

int TModeloScope::IndiceEmX(int canal, double x) const
{
    if (canal < 0 || canal >= QuantidadeCanais()) return -1;
    const QVector<double> &xs = Canal(canal).X;
    // Written as a negated range test so that a NaN x, which fails every comparison, is also
    // refused.
    if (xs.isEmpty() || !(x >= xs.first() && x <= xs.last())) return -1;
    // Needs X in increasing order: lower_bound finds the first sample at or after x.
    const auto it = std::lower_bound(xs.cbegin(), xs.cend(), x);
    int i = int(it - xs.cbegin());
    // Steps back when the previous sample is at least as close, so ties go to the earlier one. For
    // xs {0, 1, 2} and x = 1.5, lower_bound gives 2, and 1.5 - 1 <= 2 - 1.5 picks index 1.
    if (i > 0 && (i == xs.size() || x - xs[i - 1] <= xs[i] - x)) --i;
    return i;
}

bool TModeloScope::ValorEmX(int canal, double x, double &y, double *xAmostra) const
{
    const int i = IndiceEmX(canal, x);
    if (i < 0) return false;
    y = Canal(canal).Y[i];
    if (xAmostra) *xAmostra = Canal(canal).X[i];
    return true;
}

bool TModeloScope::ExtensaoX(double &minimo, double &maximo) const
{
    bool achou = false;
    for (const TCanalScope &c : FCanais) {
        if (c.X.isEmpty()) continue;
        // The first channel with samples seeds both ends; later ones only widen them. Only first
        // and last are read, which relies on sorted X.
        minimo = achou ? std::min(minimo, c.X.first()) : c.X.first();
        maximo = achou ? std::max(maximo, c.X.last()) : c.X.last();
        achou = true;
    }
    return achou;
}

// ---- visible range ------------------------------------------------------------------

void TModeloScope::definirFaixa(double minimo, double maximo)
{
    FXMin = minimo;
    FXMax = maximo;
    emit faixaAlterada();
}

void TModeloScope::SetFaixaOriginal(double minimo, double maximo)
{
    // An empty or inverted range becomes one unit wide, e.g. (5, 5) becomes (5, 6).
    if (!(maximo > minimo)) maximo = minimo + 1;
    FOriginalMin = minimo;
    FOriginalMax = maximo;
    // Earlier zoom ranges belong to the old extent, so they are dropped.
    FHistorico.clear();
    definirFaixa(minimo, maximo);
}

void TModeloScope::AjustarFaixaOriginal()
{
    double a = 0, b = 0;
    if (ExtensaoX(a, b)) SetFaixaOriginal(a, b);
}

bool TModeloScope::Zoom(double minimo, double maximo)
{
    // A refused zoom leaves both the range and the history untouched.
    if (!(maximo > minimo) || !std::isfinite(minimo) || !std::isfinite(maximo)) return false;
    // The current range is pushed before it changes, so DesfazerZoom can return to it.
    FHistorico.emplace_back(FXMin, FXMax);
    definirFaixa(minimo, maximo);
    emit zoomAlterado();
    return true;
}

bool TModeloScope::ZoomPasso(int sentido)
{
    if (sentido > 0) {
        // A range 0.5 wide would close to zero width, e.g. [0, 0.5] to [0.25, 0.25]. Any wider
        // range, such as 0.75, still shrinks to 0.25.
        if (FXMax - FXMin <= LarguraMinimaZoom) return false;
        return Zoom(FXMin + PassoZoom, FXMax - PassoZoom);
    }
    // Any sentido of zero or below zooms out.
    return Zoom(FXMin - PassoZoom, FXMax + PassoZoom);
}

void TModeloScope::ZoomOriginal()
{
    FHistorico.clear();
    definirFaixa(FOriginalMin, FOriginalMax);
    emit zoomAlterado();
}

bool TModeloScope::DesfazerZoom()
{
    if (FHistorico.empty()) return false;
    // Copies the pair before pop_back destroys the element it came from.
    const auto [a, b] = FHistorico.back();
    FHistorico.pop_back();
    definirFaixa(a, b);
    emit zoomAlterado();
    return true;
}

void TModeloScope::SetFaixaX(double minimo, double maximo)
{
    if (!(maximo > minimo)) return;
    definirFaixa(minimo, maximo);
}

void TModeloScope::Deslocar(double minimo, double maximo, double deslocamento)
{
    const double largura = maximo - minimo;
    if (!(largura > 0) || !std::isfinite(deslocamento)) return;
    // Clamps the new start between the data's first start and its last start that still ends at
    // FOriginalMax. Including minimo keeps a range already past an end where it is. Example: data
    // [0, 100], width 20 at 30, moved by 60: the limits are 0 and 80, so the range becomes [80,
    // 100].
    const double ultimoInicio = FOriginalMax - largura;
    const double menor = std::min({FOriginalMin, ultimoInicio, minimo});
    const double maior = std::max({FOriginalMin, ultimoInicio, minimo});
    const double inicio = std::clamp(minimo + deslocamento, menor, maior);
    definirFaixa(inicio, inicio + largura);
}

// ---- cursors, links, markers -----------------------------------------------------------

void TModeloScope::CriarCursoresPadrao(const QColor &corTexto)
{
    struct C {
        const char *nome;
        Qt::Orientation o;
        QColor cor;
        bool arrastavel;
    };
    const QColor vermelho = Qt::red, azul = Qt::blue, padrao = QColor(0x80, 0x80, 0x80);
    // The order of this table fixes each cursor's index, and the link table below refers to
    // cursors by those indexes.
    const C cursores[NumCursores] = {
        {"Zero", Qt::Vertical, corTexto, false},           {"60Pes", Qt::Vertical, corTexto, false},
        {"100mts", Qt::Vertical, corTexto, false},         {"201mts", Qt::Vertical, corTexto, false},
        {"LinhaVertical", Qt::Vertical, vermelho, false},  {"LinhaHorizontal", Qt::Horizontal, vermelho, false},
        {"300mts", Qt::Vertical, vermelho, false},         {"402mts", Qt::Vertical, vermelho, false},
        {"RecIni", Qt::Vertical, azul, true},              {"RecFinal", Qt::Vertical, azul, true},
        {"Tracao", Qt::Vertical, padrao, true},            {"Final", Qt::Vertical, corTexto, true},
    };
    FCursores.clear();
    for (const C &c : cursores) {
        TCursorScope cur;
        cur.Nome = QLatin1String(c.nome);
        cur.Orientacao = c.o;
        cur.Cor = c.cor;
        cur.Arrastavel = c.arrastavel;
        FCursores.push_back(cur);
    }
    // Every cursor starts hidden except cursor 0.
    FCursores[0].Visivel = true;

    struct L {
        const char *nome;
        int inicio, fim;
    };
    // Inicio and fim index the cursors above, e.g. {"Recorte", 8, 9} joins RecIni to RecFinal.
    const L ligacoes[NumLigacoes] = {{"60pes", 0, 1},  {"100mts", 1, 2}, {"201mts", 1, 3},
                                     {"300mts", 3, 6}, {"400mts", 6, 7}, {"Recorte", 8, 9},
                                     {"Tracao", 10, 0}, {"Final", 3, 11}, {"PontoFinal", 9, 11}};
    FLigacoes.clear();
    for (const L &l : ligacoes) {
        TLigacaoScope lig;
        lig.Nome = QLatin1String(l.nome);
        lig.Inicio = l.inicio;
        lig.Fim = l.fim;
        FLigacoes.push_back(lig);
    }
    // Link 5 is "Recorte", the one between the two draggable cut cursors.
    FLigacoes[5].Texto = QStringLiteral("Gráfico selecionado");
    emit alterado();
}

int TModeloScope::AdicionarGrupoMarcadores(const TGrupoMarcadores &grupo)
{
    FMarcadores.push_back(grupo);
    emit alterado();
    return int(FMarcadores.size()) - 1;
}

QString TModeloScope::TextoMarcador(int grupo, int i, const QString &formatoX, const QString &formatoY) const
{
    const TGrupoMarcadores &g = Marcadores(grupo);
    const QPointF p = g.Pontos.at(i);
    QString t = g.Rotulo;
    // Every occurrence of each placeholder is replaced, each number in its own format.
    t.replace(QLatin1String("%X"), FormatFloat(formatoX, p.x()));
    t.replace(QLatin1String("%Y"), FormatFloat(formatoY, p.y()));
    return t;
}

void TModeloScope::RemoverTudo()
{
    // The visible range and the zoom history are kept.
    FCanais.clear();
    FMarcadores.clear();
    FCursores.clear();
    FLigacoes.clear();
    emit alterado();
}

// ---- decimation ------------------------------------------------------------------------------

QVector<int> TModeloScope::Decimar(const QVector<double> &x, const QVector<double> &y, double xmin, double xmax,
                                  int colunas)
{
    // Uses y.size() as the sample count, so no column reaches past the end of y.
    return Decimar(y, Colunas(x, y.size(), xmin, xmax, colunas));
}

TModeloScope::TColunas TModeloScope::Colunas(const QVector<double> &x, qsizetype amostras, double xmin, double xmax,
                                             int colunas)
{
    TColunas r;
    const int n = int(std::min(x.size(), amostras));
    // Nothing to draw: Todas with Inicio == Fim == 0 yields no indexes.
    if (n == 0 || !(xmax > xmin)) return r;
    colunas = std::max(colunas, 1);
    // Few points are drawn whole (outside the range they are clipped).
    r.Fim = n;
    // With at most two samples per column, all samples are drawn, including those outside the
    // range.
    if (n <= 2 * colunas) return r;
    int lo = int(std::lower_bound(x.cbegin(), x.cbegin() + n, xmin) - x.cbegin());
    int hi = int(std::upper_bound(x.cbegin(), x.cbegin() + n, xmax) - x.cbegin()); // one past
    // One neighbour outside on each side, so the line reaches the edges.
    r.Inicio = std::max(lo - 1, 0);
    r.Fim = std::min(hi + 1, n);
    // Checked again after narrowing to the visible samples and their neighbours.
    if (r.Fim - r.Inicio <= 2 * colunas) return r;
    r.Todas = false;
    r.Limites.reserve(colunas + 4);
    // Columns per x unit. For 100 columns over [0, 10] the scale is 10, so a sample at 2.37 falls
    // in column 23.
    const double escala = colunas / (xmax - xmin);
    int coluna = std::numeric_limits<int>::min();
    for (int i = r.Inicio; i < r.Fim; ++i) {
        // The clamp puts the neighbour before xmin in column -1 and anything at or after xmax in
        // column colunas. Each of those is kept as a group of its own.
        const int c = std::clamp(int(std::floor((x[i] - xmin) * escala)), -1, colunas);
        // X is increasing, so each column's samples form one run; Limites records where each run
        // begins.
        if (c == coluna) continue;
        coluna = c;
        r.Limites << i;
    }
    // Fim closes the last group: group g spans [Limites[g], Limites[g + 1]).
    r.Limites << r.Fim;
    return r;
}

QVector<int> TModeloScope::Decimar(const QVector<double> &y, const TColunas &colunas)
{
    QVector<int> r;
    if (colunas.Todas) {
        r.reserve(colunas.Fim - colunas.Inicio);
        for (int i = colunas.Inicio; i < colunas.Fim; ++i) r << i;
        return r;
    }
    r.reserve(2 * colunas.Limites.size());
    for (qsizetype g = 0; g + 1 < colunas.Limites.size(); ++g) {
        const int fim = colunas.Limites[g + 1];
        int iMin = colunas.Limites[g], iMax = iMin;
        // Strict comparisons keep the earliest sample on ties.
        for (int i = iMin + 1; i < fim; ++i) {
            if (y[i] < y[iMin]) iMin = i;
            if (y[i] > y[iMax]) iMax = i;
        }
        // A group of one sample, or a flat one, adds a single index.
        if (iMin == iMax) {
            r << iMin;
        } else {
            // The two indexes are added in sample order, so the line goes through them as
            // recorded. For a maximum at 11 and a minimum at 13, it adds 11 then 13.
            r << std::min(iMin, iMax) << std::max(iMin, iMax);
        }
    }
    return r;
}
