/*
 * Builds the made-up recordings the datalogger tests open, and the fixture's helpers that start or
 * show the main window. Each generator sets a time base from the period, then adds channels and
 * their codes: a sine per channel, a seeded noisy walk over the datalog table, or the given codes
 * on one channel. iniciar builds a fresh main window and waits for its start timers before
 * stopping them. abrir shows the window if it is hidden, switches to the datalogger tab and opens
 * the recording there.
 */
#include "GravacaoDeTeste.h"

#include "CHILDWIN.h"
#include "uCanaisDatalog.h"
#include "uConstantes.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

TGravacao GerarGravacao(int canais, int amostras, int periodoMs)
{
    TGravacao g;
    g.Base = TBaseTempo::PorMilissegundos(periodoMs);
    g.FrequenciaMs = periodoMs;
    g.DataHora = QStringLiteral("05032024_140709");
    g.DeviceName = QStringLiteral("Zembrax_EFI_X9");
    for (int c = 0; c < canais; ++c) {
        TCanalGravacao &ch = g.AdicionarCanal(c + 1);
        ch.Nome = QStringLiteral("Canal %1").arg(c + 1);
        ch.TituloEixo = ch.Nome;
        // Only index 2, the third channel, is on/off: its codes are 0 or 1 and its range is 0 to
        // 10.
        const bool flag = c == 2;
        ch.Formato = flag ? sFormatoFlag : QStringLiteral("#0.00");
        ch.Unidade = flag ? QString() : QStringLiteral(" u");
        ch.Minimo = 0;
        ch.Maximo = flag ? 10 : 255;
        ch.Cor = QColor((37 * c + 50) % 256, (91 * c + 80) % 256, (53 * c + 200) % 256);
        ch.Codigos.resize(amostras);
        for (int i = 0; i < amostras; ++i) {
            // s stays within 0..1, so byte codes fall in 0..255; for i = 0 and c = 0, sin 0 = 0
            // gives s = 0.5 and code lround(127.5) = 128.
            const double s = std::sin(i / 200.0 + c) * 0.5 + 0.5;
            ch.Codigos[i] = flag ? int32_t(s > 0.5) : int32_t(std::lround(s * 255));
        }
    }
    return g;
}

TGravacao GerarGravacaoRuidosa(int amostras, int periodoMs, unsigned semente)
{
    TGravacao g;
    g.Base = TBaseTempo::PorMilissegundos(periodoMs);
    g.FrequenciaMs = periodoMs;
    g.ValorInjecaoMS = 106;
    g.DataHora = QStringLiteral("05032024_140709");
    g.DeviceName = QStringLiteral("Zembrax_EFI_X9");
    std::mt19937 gerador(semente);
    std::normal_distribution<double> passo(0, 1);
    std::uniform_real_distribution<double> sorteio(0, 1);
    const TCorCanal cores;
    for (const TCanalDatalog &d : CanaisDatalog) {
        TCanalGravacao &c = g.AdicionarCanal(d.Tag);
        // Codes of a byte or of a word (rpm, MAP and the injection times).
        const bool palavra = d.CampoHi != nullptr;
        const bool flag = QLatin1String(d.Formato) == sFormatoFlag;
        // Rotation walks over 800..9500, other word channels over 50..1500 and byte channels over
        // 20..235, starting from a random point in that range.
        const double lo = d.Tag == TagRotacao ? 800 : palavra ? 50 : 20;
        const double hi = d.Tag == TagRotacao ? 9500 : palavra ? 1500 : 235;
        double v = lo + (hi - lo) * sorteio(gerador);
        c.Codigos.resize(amostras);
        for (int i = 0; i < amostras; ++i) {
            if (flag) {
                // The walk starts at 20 or more, so a flag's code is 1 until the first flip, which
                // has a 1-in-100 chance per sample.
                if (sorteio(gerador) < 0.01) v = v > 0.5 ? 0 : 1;
            } else {
                // A walk with a pull back towards the middle, plus sensor noise.
                v += passo(gerador) * (hi - lo) * 0.02 + ((lo + hi) / 2 - v) * 0.002;
                v = std::clamp(v, lo, hi);
            }
            const double ruido = flag ? 0 : passo(gerador) * (hi - lo) * 0.01;
            // Noise is added after v is clamped, so the sum is clamped again: into lo..hi, or 0..1
            // for flags.
            c.Codigos[i] = int32_t(std::lround(std::clamp(v + ruido, flag ? 0.0 : lo, flag ? 1.0 : hi)));
        }
        DescreverCanalDatalog(c, d, 0, false, g.ValorInjecaoMS, cores);
    }
    return g;
}

TGravacao GravacaoSimples(const QVector<int32_t> &codigos, int periodoMs)
{
    TGravacao g;
    g.Base = TBaseTempo::PorMilissegundos(periodoMs);
    g.FrequenciaMs = periodoMs;
    TCanalGravacao &c = g.AdicionarCanal(1);
    c.Nome = QStringLiteral("Rotação (RPM)");
    c.Formato = FormatoRotacao;
    c.Unidade = QStringLiteral(" RPM");
    c.Maximo = 10000;
    c.Codigos = codigos;
    return g;
}

void JanelaFixture::iniciar(const QStringList &parametros)
{
    principal.reset();
    principal = std::make_unique<TformPrincipal>(&ecu);
    servicos = &InstalarDatalogger(*principal);
    principal->Parametros = parametros;
    principal->show();
    // The start timers run once the command line's documents are open.
    EXPECT_TRUE(QTest::qWaitFor([this] { return principal->TimerAbout->isActive(); }));
    // Both timers are stopped so that no about box or update check runs in the middle of a test.
    principal->TimerAbout->stop();
    principal->TimerAtualizacao->stop();
}

TMDIChild *JanelaFixture::abrir(TGravacao g, const QString &nome)
{
    if (!principal->isVisible()) {
        principal->show();
        // No about box or update check in the middle of a test.
        principal->TimerAbout->stop();
        principal->TimerAtualizacao->stop();
    }
    principal->pgPrincipal->setCurrentWidget(principal->tbDatalogger);
    // The title drops the last five characters of the name, so "Pista.zmbx" opens as "Pista".
    TMDIChild *w = servicos->AbrirGravacao(std::move(g), nome.left(nome.size() - 5), nome);
    QApplication::processEvents();
    return w;
}
