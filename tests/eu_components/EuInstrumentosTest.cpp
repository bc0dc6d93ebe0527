// The painted instruments: where a value puts the needle and the lit segments, and
// that the painting follows it.

#include "EuInstrumentos.h"

#include "SysUtils.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

TEST(EuInstrumentos, FracaoDaEscalaFicaEntreZeroEUm)
{
    struct {
        const char *nome;
        double valor, minimo, maximo, esperado;
    } casos[] = {
        {"meio", 5, 0, 10, 0.5},
        {"escala negativa", 0, -1, 4, 0.2},
        {"abaixo do mínimo", -3, -1, 4, 0.0},
        {"acima do máximo", 65.5, 0, 10, 1.0},
        {"escala vazia", 3, 2, 2, 0.0},
        {"escala invertida", 3, 10, 0, 0.0},
        {"NaN", std::nan(""), 0, 10, 0.0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(FracaoEscala(c.valor, c.minimo, c.maximo), c.esperado);
    }
}

TEST(EuInstrumentos, PonteiroVarreDoMinimoAoMaximo)
{
    TEuGaugeAngular g;
    g.setEscala(-1, 4);
    g.setValor(-1);
    EXPECT_DOUBLE_EQ(g.AnguloPonteiro(), 225.0);
    g.setValor(1.5);
    EXPECT_DOUBLE_EQ(g.AnguloPonteiro(), 90.0); // straight up
    g.setValor(40);
    EXPECT_DOUBLE_EQ(g.AnguloPonteiro(), -45.0); // stops at the end of the scale
    g.setDecimais(2);
    EXPECT_EQ(g.TextoValor(), QStringLiteral("40.00"));
}

TEST(EuInstrumentos, SegmentosAcesosAteOValor)
{
    TEuGaugeSegmentos s;
    s.setEscala(0, 2);
    s.setSegmentos(20);
    for (auto [valor, acesos] : {std::pair{0.0, 0}, {1.0, 10}, {0.87, 9}, {2.0, 20}, {2.55, 20}, {-1.0, 0}}) {
        SCOPED_TRACE(valor);
        s.setValor(valor);
        EXPECT_EQ(s.Acesos(), acesos);
    }
}

// The needle's colour is found along its direction, and nowhere near the other end of the scale.
TEST(EuInstrumentos, PinturaSegueOValor)
{
    TEuGaugeAngular g;
    g.resize(200, 205);
    g.setEscala(0, 10);
    g.setCorPonteiro(QColor(255, 0, 255));
    auto corNoRaio = [&](const QImage &img, double graus) {
        const double raio = (std::min(200, 205 - 20) - 4) / 2.0 * 0.6;
        const double rad = graus * std::numbers::pi / 180.0;
        const QPoint c(100, int(2 + (std::min(200, 205 - 20) - 4) / 2.0));
        int achados = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                const QColor px = img.pixelColor(int(c.x() + raio * std::cos(rad)) + dx,
                                                 int(c.y() - raio * std::sin(rad)) + dy);
                if (px.red() > 200 && px.green() < 60 && px.blue() > 200) ++achados;
            }
        return achados > 0;
    };
    g.setValor(0);
    QImage zero = g.grab().toImage();
    EXPECT_TRUE(corNoRaio(zero, 225));
    EXPECT_FALSE(corNoRaio(zero, -45));
    g.setValor(10);
    QImage cheio = g.grab().toImage();
    EXPECT_TRUE(corNoRaio(cheio, -45));
    EXPECT_FALSE(corNoRaio(cheio, 225));

    TEuLed led(nullptr, QStringLiteral("Two Step"));
    led.resize(led.sizeHint());
    led.setCor(QColor(255, 0, 0));
    const QColor apagado = led.grab().toImage().pixelColor(8, led.height() / 2);
    led.setAceso(true);
    const QColor aceso = led.grab().toImage().pixelColor(8, led.height() / 2);
    EXPECT_GT(aceso.red(), apagado.red() + 80);
}
