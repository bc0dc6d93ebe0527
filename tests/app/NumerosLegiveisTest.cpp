// Whole rpm, seconds and kilobytes read as whole numbers wherever the program writes
// them: with its number format (decimal comma, thousands full stop) a grouped or
// zero-padded pattern makes 200 rpm "0.200" and 50 s "50,000", which read as fractions
// (or as thousands) in every language.

#include "../ecu_image/MontarMapa.h"

#include "EuComboEdit.h"
#include "EuStdCtrlsEdit.h"
#include "GraficoLinhas.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uAtualizacao.h"
#include "uCanaisDatalog.h"
#include "uClasseMapaTabelas.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uFormControleDeBoost.h"
#include "uFormControleDeLargada.h"
#include "uFormGeradorDeMapa.h"
#include "uFormPerCores.h"
#include "uPaginasJanela.h"
#include "uScope.h"
#include "uZembrax.h"
#include "uformConfigEixo.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The label an axis ticker writes at the value (the value is one of its ticks).
QString RotuloNoEixo(QCPAxisTicker &ticker, double valor)
{
    QVector<double> ticks;
    QVector<QString> rotulos;
    ticker.generate(QCPRange(0, std::max(valor, 10.0)), QLocale::c(), u'g', 6, ticks, nullptr, &rotulos);
    for (int i = 0; i < ticks.size(); ++i)
        if (std::abs(ticks[i] - valor) < 1e-9) return rotulos[i];
    return QStringLiteral("(no tick at %1)").arg(valor);
}

// The text an edit shows for the value, as it paints it when not being typed in.
QString MostradoNoCampo(TEuEdit *campo, double valor)
{
    if (!campo) return QStringLiteral("(no field)");
    campo->setText(QString::number(valor));
    return campo->DisplayText();
}

// The value as a number of its own: its digits, not next to a digit, a point or a comma.
bool ComoNumeroInteiro(const QString &texto, int valor)
{
    const QRegularExpression inteiro(QStringLiteral("(?<![\\d.,])%1(?![\\d.,])").arg(valor));
    return inteiro.match(texto).hasMatch();
}

class NumerosLegiveis : public ::testing::Test {
protected:
    // The main window's number format, whatever the language.
    void SetUp() override { AplicarFormatoBrasileiro(); }
    void TearDown() override
    {
        ConfigLocal().SetIdioma(tBR);
        RestaurarFormatoPadrao();
    }
};

// Every place that writes an rpm, a time-axis second or a kilobyte count, at 0, 200 and
// 8000, in the four languages.
TEST_F(NumerosLegiveis, WholeNumbersShowAsWholeNumbersInEveryLanguage)
{
    std::unique_ptr<TZembrax> mapa = MontarMapa(ImagemPadrao());
    for (TIdioma idioma : {tBR, tEN, tFR, tES}) {
        ConfigLocal().SetIdioma(idioma);
        const int indice = ConfigLocal().IdiomaInt();
        TScope scope;
        TPaginaControle paginaLargada(nullptr);
        paginaLargada.Idioma(indice);
        TformControleDeLargada formLargada(*mapa);
        TFormControleDeBosst formBoost(*mapa);
        TFormGeradorDeMapa gerador(JanelaGeradorPrincipal(nullptr));
        const TCanalDatalog *rotacao = CanalDatalogPorTag(1);
        ASSERT_NE(rotacao, nullptr);
        ASSERT_EQ(QLatin1String(rotacao->Unidade), QLatin1String(" RPM"));
        TTickerFormatado eixoLargada(0, formLargada.ChartControle->Modelo().EixoY().FormatoRotulo());
        TTickerFormatado eixoBoost(0, formBoost.ChartBoost->Modelo().EixoY().FormatoRotulo());
        // The axis-scale dialog of the rpm channel, as the preferences open it.
        std::map<double, QString> escala;
        {
            TfrmPerCores preferencias;
            ModalScript modal;
            modal.answer([&](QDialog *d) {
                auto *f = qobject_cast<TformConfigEixo *>(d);
                for (double v : {0.0, 200.0, 8000.0})
                    escala[v] = f ? MostradoNoCampo(f->edtMin, v) + u' ' + f->siglaMin->text() : QString();
                return int(QDialog::Rejected);
            });
            preferencias.EditarEscala(1);
        }
        const struct {
            const char *sitio;
            std::function<QString(double)> texto;
            bool comZero; // the site writes 0 (an rpm caption starts at 200)
        } sitios[] = {
            {"rpm captions of the grids and charts", [](double v) { return LegendaRPM[size_t(v / 200) - 1]; }, false},
            {"datalogger rpm channel",
             [&](double v) { return FormatFloat(QString::fromLatin1(rotacao->Formato), v) + QLatin1String(rotacao->Unidade); },
             true},
            {"launch-control and marker rpm", [](double v) { return FormatFloat(FormatoRotacao, v); }, true},
            {"launch-control page rpm", [&](double v) { return MostradoNoCampo(paginaLargada.edtRPM[1], v); }, true},
            {"launch-control form rpm",
             [&](double v) { return MostradoNoCampo(formLargada.findChild<TEuEdit *>(QStringLiteral("edtRPM1")), v); }, true},
            {"launch-control form chart", [&](double v) { return RotuloNoEixo(eixoLargada, v); }, true},
            {"boost chart", [&](double v) { return RotuloNoEixo(eixoBoost, v); }, true},
            {"axis-scale dialog of the rpm channel", [&](double v) { return escala[v]; }, true},
            {"map generator top rpm", [&](double v) { return MostradoNoCampo(gerador.edtRotacaoMaxima, v); }, true},
            {"chart time axis", [&](double v) { return RotuloNoEixo(*scope.xAxis->ticker(), v); }, true},
            {"update download counter",
             [&](double v) { return TextoContador(qint64(v) * 1024, qint64(v) * 1024, indice); }, true},
        };
        for (const auto &s : sitios)
            for (int v : {0, 200, 8000}) {
                if (v == 0 && !s.comZero) continue;
                const QString texto = s.texto(v);
                EXPECT_TRUE(ComoNumeroInteiro(texto, v))
                    << s.sitio << " in " << indice << " at " << v << ": \"" << texto.toStdString() << "\"";
            }
    }
}

// Every rpm caption table is whole rpm, as the axes it labels.
TEST_F(NumerosLegiveis, RpmCaptionsAreWholeRpm)
{
    const QRegularExpression inteiro(QStringLiteral("^[1-9]\\d*$"));
    for (size_t i = 0; i < LegendaRPM.size(); ++i)
        EXPECT_EQ(LegendaRPM[i], QString::number(EixoRPM[i].toDouble()));
    for (const QString &t : LegendaLentaTPS) EXPECT_TRUE(inteiro.match(t).hasMatch()) << t.toStdString();
    for (const QString &t : LegendaBoostRPM) EXPECT_TRUE(inteiro.match(t).hasMatch()) << t.toStdString();
}

} // namespace
