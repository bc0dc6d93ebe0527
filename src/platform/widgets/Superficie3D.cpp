#include "Superficie3D.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <algorithm>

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

// ---- view ----------------------------------------------------------------------------------------

bool TSuperficie3D::OpenGLDisponivel()
{
    static const bool disponivel = [] {
        const QString plataforma = QGuiApplication::platformName();
        if (plataforma == QLatin1String("offscreen") || plataforma == QLatin1String("minimal")) return false;
        QOpenGLContext contexto;
        return contexto.create();
    }();
    return disponivel;
}

TSuperficie3D::TSuperficie3D(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!OpenGLDisponivel()) {
        auto *aviso = new QLabel(QStringLiteral("Gráfico 3D indisponível: sem OpenGL nesta tela."), this);
        aviso->setObjectName(QStringLiteral("lbSemOpenGL"));
        aviso->setAlignment(Qt::AlignCenter);
        layout->addWidget(aviso);
        return;
    }
    auto *superficie = new Q3DSurface;
    superficie->setAxisX(new QValue3DAxis);
    superficie->setAxisY(new QValue3DAxis);
    superficie->setAxisZ(new QValue3DAxis);
    superficie->addSeries(new QSurface3DSeries);
    // Mouse drags rotate the view (the default input handler).
    QWidget *recipiente = QWidget::createWindowContainer(superficie, this);
    recipiente->setObjectName(QStringLiteral("P3D"));
    layout->addWidget(recipiente);
    FSuperficie = superficie;
}

TSuperficie3D::~TSuperficie3D() = default;

void TSuperficie3D::Atualizar()
{
    if (!FSuperficie) return;
    auto *s = static_cast<Q3DSurface *>(FSuperficie);
    const TModeloSuperficie &m = FModelo;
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
    Q3DCamera *camera = s->scene()->activeCamera();
    camera->setXRotation(float(m.RotacaoZ));
    camera->setYRotation(float(m.RotacaoX));
    camera->setZoomLevel(float(m.Ampliacao * 100));
}

QImage TSuperficie3D::Imagem(const QSize &tamanho)
{
    if (!FSuperficie) return {};
    return static_cast<Q3DSurface *>(FSuperficie)->renderToImage(0, tamanho);
}
