// The comparison window of a long and a short recording: what it draws, reads out and
// counts as extremes where a recording has no samples, its file, and its dialog.

#include "CHILDWIN.h"
#include "DataPacketXml.h"
#include "EuStdCtrls.h"
#include "GravacaoDeTeste.h"
#include "uArquivoDatalog.h"
#include "uCanaisDatalog.h"
#include "uComparacao.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uFormMesclarLoggers.h"
#include "uFormMinMax.h"
#include "uZembrax.h"

#include <QFile>
#include <QLabel>
#include <algorithm>
#include <functional>

namespace {

constexpr int kTagsOrigem[3] = {TagRotacao, TagTPS, TagMAP};

// rpm, TPS and MAP every 50 ms from inicioUs, n samples, saved as a datalog file.
void salvarGravacao(const QString &caminho, int n, int64_t inicioUs, const std::function<int32_t(int, int)> &codigo)
{
    TArquivoDatalog a;
    TGravacao &g = a.Gravacao;
    g.Base = TBaseTempo::PorMilissegundos(50, inicioUs);
    g.FrequenciaMs = 50;
    g.ValorInjecaoMS = 106;
    g.DataHora = QStringLiteral("05032024_140709");
    for (int tag : kTagsOrigem) {
        TCanalGravacao &c = g.AdicionarCanal(tag);
        c.Escala = CanalDatalogPorTag(tag)->Escala;
        for (int i = 0; i < n; ++i) c.Codigos << codigo(tag, i);
    }
    SalvarArquivoDatalog(caminho, a);
}

QString pastaLogs() { return MapearPastaWindows(sPastaLogs); }

QString valor(TMDIChild *w, int tag)
{
    auto *l = w->findChild<QLabel *>(QStringLiteral("CanalValor") + QString::number(tag));
    return l ? l->text() : QStringLiteral("<sem linha>");
}

// The Min and Max cells of the table, one "min | max" per channel of the chart.
QStringList minMax(TMDIChild *w)
{
    TformMinMax form(*w);
    form.FormShow();
    QStringList r;
    const auto texto = [&](const char *nome) {
        const TField *f = form.cds.FieldByName(nome);
        return f->IsNull() ? QString() : QString::number(f->AsFloat());
    };
    for (form.cds.First(); !form.cds.Eof(); form.cds.Next()) r << texto("Min") + " | " + texto("Max");
    return r;
}

QString extremos(const TCanalGravacao &c, int de = 0)
{
    const QVector<double> v = c.Valores().mid(de);
    if (v.isEmpty()) return QStringLiteral(" | ");
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return QString::number(*lo) + " | " + QString::number(*hi);
}

} // namespace

class ComparacaoJanela : public JanelaFixture {
protected:
    // Long: 60 samples from -1.0 s (to 1.95 s); short: 20 samples from -0.5 s (to 0.45 s),
    // its throttle ending at 100 %. On the comparison's axis (-1.0 .. 1.95 s, 60 points)
    // the short one has 10 points before its start and 30 after its end.
    TArquivoDatalog longa, curta;
    QString arquivoLonga, arquivoCurta;

    void SetUp() override
    {
        JanelaFixture::SetUp();
        QDir(pastaLogs()).removeRecursively();
        QDir().mkpath(pastaLogs());
        arquivoLonga = pastaLogs() + QStringLiteral("/Longa.zmbx");
        arquivoCurta = pastaLogs() + QStringLiteral("/Curta.zmbx");
        salvarGravacao(arquivoLonga, 60, -1000000, [](int tag, int i) {
            return tag == TagRotacao ? 2000 + 50 * i : tag == TagTPS ? 3 * i : 100 + 5 * i;
        });
        salvarGravacao(arquivoCurta, 20, -500000, [](int tag, int i) {
            return tag == TagRotacao ? 4000 + 100 * i : tag == TagTPS ? std::min(200, 124 + 4 * i) : 300 + 10 * i;
        });
        longa = LerArquivoDatalog(arquivoLonga);
        curta = LerArquivoDatalog(arquivoCurta);
        principal->show();
        principal->TimerAbout->stop();
        principal->TimerAtualizacao->stop();
        principal->pgPrincipal->setCurrentWidget(principal->tbDatalogger);
    }
    void TearDown() override
    {
        QDir(pastaLogs()).removeRecursively();
        JanelaFixture::TearDown();
    }

    TMesclarLogger escolha(bool curtaPrimeiro) const
    {
        TMesclarLogger m;
        m.Nome = QStringLiteral("Comparacao");
        m.Logger1 = curtaPrimeiro ? arquivoCurta : arquivoLonga;
        m.Logger2 = curtaPrimeiro ? arquivoLonga : arquivoCurta;
        m.RPM = m.TPS = m.MAP = true;
        return m;
    }

    // Whether the chart's channel i (RPM 1, RPM 2, TPS 1 ...) is the short recording's,
    // and the recording's channel it draws.
    static bool daCurta(bool curtaPrimeiro, int i) { return (i % 2 == 0) == curtaPrimeiro; }
    const TCanalGravacao &origem(bool curtaPrimeiro, int i) const
    {
        return *(daCurta(curtaPrimeiro, i) ? curta : longa).Gravacao.CanalPorTag(kTagsOrigem[i / 2]);
    }

    // Each channel draws its recording's samples, at their times, and nothing else.
    void conferirDesenho(TMDIChild *c, bool curtaPrimeiro)
    {
        const TModeloScope &m = c->SLScope1->Modelo();
        ASSERT_EQ(m.QuantidadeCanais(), 6);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(m.Canal(i).Eixo.Titulo.toStdString());
            const TCanalGravacao &o = origem(curtaPrimeiro, i);
            EXPECT_EQ(m.Canal(i).X, o.Tempos());
            EXPECT_EQ(m.Canal(i).Y, o.Valores());
            double y = 0;
            EXPECT_FALSE(m.ValorEmX(i, o.Segundos(0) - 0.05, y));
            EXPECT_FALSE(m.ValorEmX(i, o.Segundos(o.Count() - 1) + 0.05, y));
        }
    }
};

// Long and short, the short one as the first and as the second logger.
TEST_F(ComparacaoJanela, NothingIsDrawnReadOrCountedWhereARecordingHasNoSamples)
{
    for (const bool curtaPrimeiro : {true, false}) {
        SCOPED_TRACE(curtaPrimeiro ? "short first" : "short second");
        TMDIChild *c = servicos->AbreGrafico_Mesclar(escolha(curtaPrimeiro));
        ASSERT_TRUE(c);
        conferirDesenho(c, curtaPrimeiro);

        // The read-out: inside both recordings every row shows a value; before the short
        // one starts and after it ends, its rows show none (not the value last shown).
        for (const double x : {-0.8, 1.0}) {
            SCOPED_TRACE(x);
            c->SLScope1MouseMove(0.0, 0);
            for (int tag : TagsComparacao) EXPECT_FALSE(valor(c, tag).isEmpty()) << tag;
            c->SLScope1MouseMove(x, 0);
            for (int i = 0; i < 6; ++i) {
                const int tag = TagsComparacao[i];
                EXPECT_EQ(valor(c, tag).isEmpty(), daCurta(curtaPrimeiro, i)) << tag << " " << valor(c, tag).toStdString();
                c->SLScope1OverChannel(i);
                EXPECT_EQ(c->SLScope1CustomMouseHitLabel().isEmpty(), daCurta(curtaPrimeiro, i)) << tag;
            }
        }

        // Min/Max: each recording's own samples.
        QStringList esperado;
        for (int i = 0; i < 6; ++i) esperado << extremos(origem(curtaPrimeiro, i));
        EXPECT_EQ(minMax(c), esperado);

        // A start cut after the short one's end leaves it no sample: no line, no extreme.
        c->GraficoIni();
        c->SLScope1MouseMove(0.7, 0);
        c->SLScope1Click();
        const TModeloScope &m = c->SLScope1->Modelo();
        esperado.clear();
        for (int i = 0; i < 6; ++i) {
            const TCanalGravacao &o = origem(curtaPrimeiro, i);
            const int de = o.PrimeiroEmOuApos(700000);
            EXPECT_EQ(m.Canal(i).X, o.Tempos().mid(de)) << i;
            EXPECT_EQ(m.Canal(i).Y, o.Valores().mid(de)) << i;
            esperado << extremos(o, de);
        }
        EXPECT_EQ(minMax(c), esperado);
        ModalScript modal;
        modal.click(QStringLiteral("btnNao"));
        servicos->FecharGrafico(c->FId);
    }
}

// Saved, the file keeps on the shared axis a 0 before each recording starts and its
// last value after it ends, with the points before and after counted; opened again it
// draws what the comparison drew.
TEST_F(ComparacaoJanela, TheFileCountsThePointsBeforeAndAfterEachRecording)
{
    TMDIChild *c = servicos->AbreGrafico_Mesclar(escolha(true));
    ASSERT_TRUE(c);
    const QString arquivo = pastaLogs() + QStringLiteral("/Comparacao.zmbx");
    ASSERT_TRUE(servicos->SalvarGraficoEm(*c, arquivo));
    TClientDataSet cds;
    CarregarArquivoDados(cds, arquivo);
    const struct {
        const char *campo;
        int valor;
    } contagens[] = {{"InicioRPM1", 10}, {"FimRPM1", 30}, {"InicioRPM2", 0}, {"FimRPM2", 0},
                     {"InicioTPS1", 10}, {"FimTPS1", 30}, {"InicioTPS2", 0}, {"FimTPS2", 0},
                     {"InicioMAP1", 10}, {"FimMAP1", 30}, {"InicioMAP2", 0}, {"FimMAP2", 0}};
    for (const auto &k : contagens) {
        SCOPED_TRACE(k.campo);
        const TField *f = cds.FindField(QString::fromLatin1(k.campo));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->AsInteger(), k.valor);
    }
    QByteArray tps(10, '\0');
    for (int i = 0; i < 20; ++i) tps += char(std::min(200, 124 + 4 * i));
    tps += QByteArray(30, char(200));
    EXPECT_EQ(cds.FieldByName("cnhTPS1")->AsBytes(), tps);

    servicos->FecharGrafico(c->FId);
    servicos->AbreArquivo(pastaLogs(), QStringLiteral("Comparacao.zmbx"));
    TMDIChild *r = servicos->JanelaAtiva();
    ASSERT_TRUE(r && r->FLoggerComparador);
    conferirDesenho(r, true);
}

// A comparison saved before the points after each recording's end were counted opens:
// each recording is drawn from its start to the end of the axis.
TEST_F(ComparacaoJanela, AComparisonFileWithoutTheCountsAfterTheEndStillOpens)
{
    TMDIChild *c = servicos->AbreGrafico_Mesclar(escolha(true));
    ASSERT_TRUE(c);
    // A comparison is saved under its name in the logs folder.
    const QString arquivo = pastaLogs() + QStringLiteral("/Comparacao.zmbx");
    ASSERT_TRUE(servicos->SalvarGraficoEm(*c, arquivo));
    const TGravacao comparada = c->Gravacao;
    servicos->FecharGrafico(c->FId);

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TDataPacket p = ReadXmlDataPacket(f.readAll());
    f.close();
    int removidos = 0;
    for (int i = int(p.Fields.size()) - 1; i >= 0; --i) {
        if (!p.Fields[i].Name.startsWith(QLatin1String("Fim"))) continue;
        p.Fields.removeAt(i);
        for (TRecordValues &r : p.Records) r.removeAt(i);
        ++removidos;
    }
    ASSERT_EQ(removidos, 6);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(WriteXmlDataPacket(p));
    f.close();

    ModalScript modal;
    servicos->AbreArquivo(pastaLogs(), QStringLiteral("Comparacao.zmbx"));
    EXPECT_TRUE(modal.shown().isEmpty());
    TMDIChild *r = servicos->JanelaAtiva();
    ASSERT_TRUE(r && r->FLoggerComparador);
    const TModeloScope &m = r->SLScope1->Modelo();
    ASSERT_EQ(m.QuantidadeCanais(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TCanalGravacao &k = comparada.Canais[size_t(i)];
        EXPECT_EQ(r->Gravacao.Canais[size_t(i)].Codigos, k.Codigos);
        const int antes = i % 2 == 0 ? 10 : 0;
        EXPECT_EQ(m.Canal(i).X, k.Tempos().mid(antes));
        EXPECT_EQ(m.Canal(i).Y, k.Valores().mid(antes));
    }
}

// PONTO, SONDA and TWO STEP draw nothing in a comparison: they are not offered, and
// their hint says what the comparison draws, in the user's language.
TEST_F(ComparacaoJanela, TheChannelsAComparisonDoesNotDrawAreDisabledWithAHint)
{
    const struct {
        TIdioma idioma;
        const char *dica;
    } idiomas[] = {
        {tBR, "A comparação desenha somente RPM, TPS e MAP."},
        {tEN, "The comparison draws only RPM, TPS and MAP."},
        {tFR, "La comparaison ne trace que RPM, TPS et MAP."},
        {tES, "La comparación dibuja solo RPM, TPS y MAP."},
    };
    for (const auto &i : idiomas) {
        SCOPED_TRACE(i.dica);
        ASSERT_TRUE(ConfigLocal().SetIdioma(i.idioma));
        ModalScript modal;
        modal.answer([&](QDialog *d) {
            auto *f = static_cast<TformMesclarLoggers *>(d);
            for (TEuCheckBox *c : {f->ckbRPM, f->ckbTPS, f->ckbMAP}) {
                EXPECT_TRUE(c->isEnabled() && c->isChecked()) << c->objectName().toStdString();
                EXPECT_TRUE(c->toolTip().isEmpty()) << c->objectName().toStdString();
            }
            for (TEuCheckBox *c : {f->ckbPONTO, f->ckbSONDA, f->ckbTwoStep}) {
                SCOPED_TRACE(c->objectName().toStdString());
                EXPECT_FALSE(c->isEnabled());
                EXPECT_FALSE(c->isChecked());
                EXPECT_EQ(c->toolTip(), QString::fromUtf8(i.dica));
                c->click();
                EXPECT_FALSE(c->isChecked());
            }
            f->edtNome->setText(QStringLiteral("Comp"));
            f->edtLogger1->setText(QStringLiteral("a.zmbx"));
            f->edtLogger2->setText(QStringLiteral("b.zmbx"));
            f->btnOk->click();
            return f->result();
        });
        TMesclarLogger m;
        EXPECT_TRUE(ObterMesclarLogger(m));
        EXPECT_EQ(modal.shown().size(), 1);
        EXPECT_TRUE(m.RPM && m.TPS && m.MAP);
        EXPECT_FALSE(m.PONTO || m.SONDA || m.TWOSTEP);
    }
    ConfigLocal().SetIdioma(tBR);
}
