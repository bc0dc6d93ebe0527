#include "Superficie3D.h"

#include "uTabelaTextos.h"

#include "SysUtils.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#include <QtDataVisualization/qutils.h>
#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// ---- model ------------------------------------------------------------------------------------

void TModeloSuperficie::DefinirGrade(const QList<double> &xs, const QList<double> &ys,
                                     const QList<QList<std::optional<double>>> &valores)
{
    FXs = xs;
    FYs = ys;
    FValores = valores;
}

std::optional<double> TModeloSuperficie::Valor(int linha, int coluna) const
{
    if (linha < 0 || linha >= FValores.size() || coluna < 0 || coluna >= FValores[linha].size()) return std::nullopt;
    return FValores[linha][coluna];
}

QColor TModeloSuperficie::CorDoValor(double v) const
{
    const double faixa = EscalaMaximo - EscalaMinimo;
    const double t = faixa > 0 ? std::clamp((v - EscalaMinimo) / faixa, 0.0, 1.0) : 0.0;
    auto mistura = [](const QColor &a, const QColor &b, double f) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * f), float(a.greenF() + (b.greenF() - a.greenF()) * f),
                                float(a.blueF() + (b.blueF() - a.blueF()) * f));
    };
    return t <= 0.5 ? mistura(CorBaixa, CorMedia, t * 2) : mistura(CorMedia, CorAlta, (t - 0.5) * 2);
}

// ---- axes -------------------------------------------------------------------------------------

double PassoDoEixo(double minimo, double maximo)
{
    const double faixa = maximo - minimo;
    if (!(faixa > 0) || !std::isfinite(faixa)) return 0;
    // About five parts: the smallest round step that cuts the range into six at most. A
    // step of 2.5 would want one more decimal than the axis shows.
    const double potencia = std::pow(10.0, std::floor(std::log10(faixa / 6)));
    for (const double m : {1.0, 2.0, 5.0})
        if (faixa / (m * potencia) <= 6 + 1e-9) return m * potencia;
    return 10 * potencia;
}

QList<double> MarcasDoEixo(double minimo, double maximo)
{
    QList<double> marcas;
    const double passo = PassoDoEixo(minimo, maximo);
    if (passo <= 0) return marcas;
    // Counted in steps, so a mark is the step's multiple itself and never "-0".
    const double folga = passo * 1e-6;
    for (auto k = std::llround(std::ceil((minimo - folga) / passo)); k * passo <= maximo + folga; ++k)
        marcas << (k == 0 ? 0.0 : double(k) * passo);
    return marcas;
}

double PisoDoEixo(double minimo, double maximo)
{
    // A lower floor may take a longer step, of which it must be a multiple too.
    for (double piso = minimo;;) {
        const double passo = PassoDoEixo(piso, maximo);
        if (passo <= 0) return piso;
        const double abaixo = std::floor(piso / passo + 1e-6) * passo;
        if (abaixo >= piso - passo * 1e-6) return abaixo == 0 ? 0.0 : abaixo;
        piso = abaixo;
    }
}

// ---- the shared surface ---------------------------------------------------------------------

namespace {

// The room between the plot and the cube's walls, in plot units: the load and rpm axes
// end their labels at the plot's ends, short of the cube's corners, where the value
// axis's labels stand, so none stands over another.
constexpr double Margem = 0.3;

struct TOpenGL {
    bool Disponivel = false;
    // A software renderer (Mesa's llvmpipe and kin): no multisampling, which there
    // costs tens of megabytes and much of the drawing time.
    bool Software = false;
};

const TOpenGL &InfoOpenGL()
{
    static const TOpenGL info = [] {
        TOpenGL r;
        const QString plataforma = QGuiApplication::platformName();
        if (plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal")) return r;
        QOpenGLContext contexto;
        if (!contexto.create()) return r;
        r.Disponivel = true;
        QOffscreenSurface superficie;
        superficie.setFormat(contexto.format());
        superficie.create();
        if (contexto.makeCurrent(&superficie)) {
            const auto *texto = reinterpret_cast<const char *>(contexto.functions()->glGetString(GL_RENDERER));
            const QString renderizador = QString::fromLatin1(texto ? texto : "").toLower();
            r.Software = renderizador.contains(QLatin1String("llvmpipe")) || renderizador.contains(QLatin1String("softpipe")) ||
                         renderizador.contains(QLatin1String("swrast")) || renderizador.contains(QLatin1String("software"));
            contexto.doneCurrent();
        }
        return r;
    }();
    return info;
}

// The freed pages of the heap back to the system: the renderer's buffers are many
// blocks of a few megabytes, which the allocator would otherwise keep.
void DevolverMemoriaLivre()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The one Q3DSurface of the process, never shown: each view has it draw its model into
// an image. It is made at the first drawing and freed a moment after the last view
// goes, so a 3-D page that follows another (the left menu closes one page before it
// opens the next) keeps it.
class TGraficoCompartilhado {
public:
    static TGraficoCompartilhado &Instancia()
    {
        static TGraficoCompartilhado g; // left alive at exit: a window cannot outlive the application
        return g;
    }

    void Registrar(const TSuperficie3D *vista)
    {
        FVistas.insert(vista);
        if (FLiberacao) FLiberacao->stop();
    }

    void Remover(const TSuperficie3D *vista)
    {
        FVistas.remove(vista);
        if (FAplicada == vista) FAplicada = nullptr;
        if (!FVistas.isEmpty() || !FGrafico) return;
        if (!FLiberacao) {
            FLiberacao = new QTimer(qApp);
            FLiberacao->setSingleShot(true);
            QObject::connect(FLiberacao, &QTimer::timeout, [this] { liberar(); });
        }
        FLiberacao->start(TSuperficie3D::EsperaLiberacaoMs);
    }

    Q3DSurface *Grafico()
    {
        if (!FGrafico) criar();
        return FGrafico;
    }

    // After a drawing: the buffers of a drawing of another size went back to the heap,
    // where they would stay.
    void Desenhado(const QSize &tamanho)
    {
        if (tamanho == FUltimoTamanho) return;
        FUltimoTamanho = tamanho;
        DevolverMemoriaLivre();
    }

    // Whether the surface holds the data of that view's model at that version.
    bool Aplicado(const TSuperficie3D *vista, quint64 versao) const { return FAplicada == vista && FVersao == versao; }
    void MarcarAplicado(const TSuperficie3D *vista, quint64 versao)
    {
        FAplicada = vista;
        FVersao = versao;
    }

private:
    // An axis marked at round steps (MarcasDoEixo), its ends marked only when they are marks.
    class TFormatoRedondo : public QValue3DAxisFormatter {
    protected:
        QValue3DAxisFormatter *createNewInstance() const override { return new TFormatoRedondo; }
        void recalculate() override
        {
            gridPositions().clear();
            subGridPositions().clear();
            labelPositions().clear();
            labelStrings().clear();
            const double minimo = axis()->min(), maximo = axis()->max();
            if (!(maximo > minimo)) return;
            for (const double v : MarcasDoEixo(minimo, maximo)) {
                const auto posicao = float((v - minimo) / (maximo - minimo));
                gridPositions() << posicao;
                labelPositions() << posicao;
                labelStrings() << stringForValue(v, axis()->labelFormat());
            }
        }
    };

    void criar()
    {
        // The window itself is never drawn to: no multisampled window buffers.
        QSurfaceFormat formato = qDefaultSurfaceFormat(false);
        FGrafico = new Q3DSurface(&formato);
        FGrafico->resize(1, 1);
        for (auto definir : {&Q3DSurface::setAxisX, &Q3DSurface::setAxisY, &Q3DSurface::setAxisZ}) {
            auto *eixo = new QValue3DAxis;
            eixo->setFormatter(new TFormatoRedondo);
            (FGrafico->*definir)(eixo);
        }
        // The value axis's labels face the camera: lying along the cube's wall they reach
        // out under the axis's title, which stands beside them.
        FGrafico->axisY()->setLabelAutoRotation(90);
        FGrafico->addSeries(new QSurface3DSeries);
        FGrafico->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
        FGrafico->setSelectionMode(QAbstract3DGraph::SelectionNone);
        // x (load) and z (rpm) as long as each other, whatever their ranges.
        FGrafico->setHorizontalAspectRatio(1.0);
        FGrafico->setMargin(Margem);
        Q3DTheme *tema = FGrafico->activeTheme();
        tema->setLabelBackgroundEnabled(false);
        tema->setLabelBorderEnabled(false);
        tema->setFont(QFont(QApplication::font().family(), TSuperficie3D::TamanhoFonteRotulos));
    }

    void liberar()
    {
        if (!FVistas.isEmpty() || !FGrafico) return;
        delete FGrafico;
        FGrafico = nullptr;
        FAplicada = nullptr;
        FUltimoTamanho = QSize();
        DevolverMemoriaLivre();
    }

    Q3DSurface *FGrafico = nullptr;
    QSet<const TSuperficie3D *> FVistas;
    const TSuperficie3D *FAplicada = nullptr;
    quint64 FVersao = 0;
    QSize FUltimoTamanho;
    QPointer<QTimer> FLiberacao;
};

// The locale of the axis labels: the program's decimal separator, no thousands separator.
QLocale LocaleDosRotulos()
{
    QLocale l = FormatSettings().DecimalSeparator == u',' ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

void AplicarDados(Q3DSurface *s, const TModeloSuperficie &m)
{
    // The surface's vertical axis is the value: x stays the load, z becomes the rpm.
    auto eixo = [](QValue3DAxis *a, const TEixoSuperficie &e) {
        a->setTitle(e.Titulo);
        a->setTitleVisible(!e.Titulo.isEmpty());
        a->setRange(float(e.Minimo), float(e.Maximo));
        a->setLabelFormat(QStringLiteral("%.") + QString::number(e.Decimais) + QStringLiteral("f"));
    };
    eixo(s->axisX(), m.EixoX);
    eixo(s->axisZ(), m.EixoY);
    eixo(s->axisY(), m.EixoZ);
    s->setLocale(LocaleDosRotulos());
    auto *dados = new QSurfaceDataArray;
    dados->reserve(m.Linhas());
    for (int l = 0; l < m.Linhas(); ++l) {
        auto *linha = new QSurfaceDataRow(m.Colunas());
        for (int c = 0; c < m.Colunas(); ++c)
            (*linha)[c].setPosition(QVector3D(float(m.Xs()[c]), float(m.Valor(l, c).value_or(0)), float(m.Ys()[l])));
        dados->append(linha);
    }
    QSurface3DSeries *serie = s->seriesList().constFirst();
    serie->dataProxy()->resetArray(dados);
    serie->setDrawMode(QSurface3DSeries::DrawSurfaceAndWireframe);
    serie->setWireframeColor(Qt::black);
    QLinearGradient gradiente;
    const double faixaZ = m.EixoZ.Maximo - m.EixoZ.Minimo;
    auto posicao = [&](double v) { return faixaZ > 0 ? std::clamp((v - m.EixoZ.Minimo) / faixaZ, 0.0, 1.0) : 0.0; };
    gradiente.setColorAt(posicao(m.EscalaMinimo), m.CorBaixa);
    gradiente.setColorAt(posicao((m.EscalaMinimo + m.EscalaMaximo) / 2), m.CorMedia);
    gradiente.setColorAt(posicao(m.EscalaMaximo), m.CorAlta);
    serie->setBaseGradient(gradiente);
    serie->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    Q3DTheme *tema = s->activeTheme();
    tema->setBackgroundColor(m.Fundo);
    tema->setWindowColor(m.Fundo);
    tema->setLabelTextColor(m.CorRotulos);
    tema->setGridLineColor(m.CorGrade);
}

void AplicarCamera(Q3DSurface *s, const TModeloSuperficie &m, const QSize &tamanho)
{
    Q3DCamera *camera = s->scene()->activeCamera();
    camera->setXRotation(float(m.RotacaoZ));
    camera->setYRotation(float(m.RotacaoX));
    // Qt frames the cube on the view's height, shrunk in views narrower than 16:9. The
    // room of the cube with its labels is the height, or most of the width in a narrow
    // view; at the magnification 0.7 they fill it (zoom level 60 fills the height of a
    // wide view seen from 41 degrees up, with the cube's margin).
    const double w = tamanho.width(), h = tamanho.height();
    const double enquadrado = h * std::min(1.0, w / h * 9.0 / 16.0);
    const double sala = std::min(h, w * 0.75);
    camera->setZoomLevel(float(m.Ampliacao / 0.7 * 60.0 * sala / enquadrado));
    // The labels hang below the cube's front corner: aim a little below the middle.
    camera->setTarget(QVector3D(0.0f, -0.4f, 0.0f));
}

} // namespace

// ---- view ----------------------------------------------------------------------------------------

bool TSuperficie3D::OpenGLDisponivel() { return InfoOpenGL().Disponivel; }

namespace {
const TTexto txtSemOpenGL = {"Gráfico 3D indisponível: sem OpenGL nesta tela.",
                             "3D chart unavailable: no OpenGL on this display.",
                             "Graphique 3D indisponible\u00A0: pas d'OpenGL sur cet écran.",
                             "Gráfico 3D no disponible: sin OpenGL en esta pantalla."};
} // namespace

TSuperficie3D::TSuperficie3D(QWidget *parent, int idioma) : QWidget(parent), FNula(!OpenGLDisponivel())
{
    if (!FNula) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        TGraficoCompartilhado::Instancia().Registrar(this);
        return;
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *aviso = new QLabel(Traduzir(txtSemOpenGL, idioma), this);
    aviso->setObjectName(QStringLiteral("lbSemOpenGL"));
    aviso->setAlignment(Qt::AlignCenter);
    // The pages around it are dark whatever palette they pass down: the notice paints its own.
    QPalette cores = aviso->palette();
    cores.setColor(QPalette::Window, QColor(0x2b, 0x31, 0x3a));
    cores.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    aviso->setPalette(cores);
    aviso->setAutoFillBackground(true);
    layout->addWidget(aviso);
}

void TSuperficie3D::SetIdioma(int idioma)
{
    if (auto *aviso = findChild<QLabel *>(QStringLiteral("lbSemOpenGL"))) aviso->setText(Traduzir(txtSemOpenGL, idioma));
}

TSuperficie3D::~TSuperficie3D()
{
    if (!FNula) TGraficoCompartilhado::Instancia().Remover(this);
}

void TSuperficie3D::Atualizar()
{
    ++FVersao;
    FImagemVencida = true;
    update();
}

QImage TSuperficie3D::Imagem(const QSize &tamanho)
{
    if (FNula || tamanho.isEmpty()) return {};
    TGraficoCompartilhado &compartilhado = TGraficoCompartilhado::Instancia();
    Q3DSurface *s = compartilhado.Grafico();
    if (!compartilhado.Aplicado(this, FVersao)) {
        AplicarDados(s, FModelo);
        compartilhado.MarcarAplicado(this, FVersao);
    }
    AplicarCamera(s, FModelo, tamanho);
    const QImage imagem = s->renderToImage(InfoOpenGL().Software ? 0 : 4, tamanho);
    compartilhado.Desenhado(tamanho);
    return imagem;
}

void TSuperficie3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), FModelo.Fundo);
    if (FNula) return;
    const qreal escala = devicePixelRatioF();
    const QSize tamanho = (QSizeF(size()) * escala).toSize();
    if (FImagemVencida || FImagem.size() != tamanho) {
        FImagem = Imagem(tamanho);
        FImagem.setDevicePixelRatio(escala);
        FImagemVencida = false;
    }
    p.drawImage(0, 0, FImagem);
}

void TSuperficie3D::hideEvent(QHideEvent *e)
{
    // A hidden page keeps no drawing.
    FImagem = QImage();
    QWidget::hideEvent(e);
}

void TSuperficie3D::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) FArrasto = e->position().toPoint();
    QWidget::mousePressEvent(e);
}

void TSuperficie3D::mouseMoveEvent(QMouseEvent *e)
{
    if (!FArrasto) return QWidget::mouseMoveEvent(e);
    // Dragging turns the surface with the hand: half a degree a pixel.
    const QPoint agora = e->position().toPoint();
    const QPoint d = agora - *FArrasto;
    FArrasto = agora;
    FModelo.RotacaoZ = std::fmod(FModelo.RotacaoZ - d.x() * 0.5 + 360.0, 360.0);
    FModelo.RotacaoX = std::clamp(FModelo.RotacaoX + d.y() * 0.5, 0.0, 90.0);
    FImagemVencida = true;
    update();
}

void TSuperficie3D::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) FArrasto.reset();
    QWidget::mouseReleaseEvent(e);
}
