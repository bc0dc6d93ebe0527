// Every number a tuner can type on a set-up page, reached through the form registry as the
// main window reaches it: typed below, above and inside its range, with decimals where the
// field takes none, and as the longest value of its range, then left with Tab. A number
// outside the range is refused in words that name the range: the field keeps its text and
// the focus, the image stays byte for byte as it was, and the page saved as the main window
// saves it refuses it again. A number inside is taken as typed, no digit dropped.
#include "FormularioTeste.h"
#include "ModalHelper.h"
#include "uAjustesAdicionais.h"
#include "uFormConfiguracao.h"
#include "uRegistroFormularios.h"
#include "uRegistroFormulariosConfiguracao.h"
#include "uZembraxCampos.h"

#include "EuComboEdit.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

namespace {

// The labels of a box shown that do not show their whole text.
QStringList TextosCortados(QDialog *caixa)
{
    QStringList r;
    for (QLabel *l : caixa->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const bool cabe = l->wordWrap() ? l->height() >= l->heightForWidth(l->width())
                                        : l->width() >= l->sizeHint().width();
        if (!cabe) r << l->text();
    }
    return r;
}

// A field's range as the tuner reads it: its bounds now, the decimals it takes (none for a
// whole number or a format that shows none) and the format of its limits.
struct Faixa {
    Currency Minimo, Maximo;
    int Decimais;
    QString Formato;
};

Faixa FaixaDe(const TFormConfiguracao &f, const TCampoForm &c)
{
    const qsizetype ponto = c.Formato.indexOf(u'.');
    const int decimais = c.Tipo == TTipoValor::Inteiro ? 0
                         : c.Formato.isEmpty()          ? 4
                         : ponto < 0                    ? 0
                                                        : int(c.Formato.size() - ponto - 1);
    return {f.MinimoDe(c), f.MaximoDe(c), decimais, c.Formato.isEmpty() ? QStringLiteral("0.####") : c.Formato};
}

QString ForaDaFaixa(const Faixa &f)
{
    return QStringLiteral("O valor informado está fora da faixa de %1 a %2.")
        .arg(FormatCurr(f.Formato, f.Minimo), FormatCurr(f.Formato, f.Maximo));
}

// A value with the field's decimals, as a tuner types it.
QString Texto(Currency v, int decimais)
{
    return FormatCurr(decimais ? QStringLiteral("0.") + QString(decimais, u'0') : QStringLiteral("0"), v);
}

struct Linha {
    QString classe;
    QString campo;
    QString caso;
    QString digitado;
    QString recusa; // empty: taken as typed
    Currency valor;  // what the map then holds, as the field shows it
};

class FaixaDigitada : public PaginaDoRegistroTeste {
protected:
    // The rows of every field a tuner types into; a field that gives its own message for a
    // value outside its range (the synchronisation tooth) refuses it in those words.
    std::vector<Linha> Linhas()
    {
        std::vector<Linha> r;
        for (const QString &classe : ClassesDasPaginas()) {
            TFormConfiguracao *f = Abrir(classe);
            EXPECT_NE(f, nullptr) << classe.toStdString();
            if (!f) continue;
            for (const TCampoForm &c : f->Definicao().Campos) {
                TEuComboEdit *e = f->Edit(QLatin1String(c.Nome));
                if (!e || c.Tipo == TTipoValor::Texto || c.SoLeitura || c.Filtro == TFiltro::Bloqueado ||
                    !e->isVisible() || !e->isEnabled())
                    continue;
                const Faixa faixa = FaixaDe(*f, c);
                const bool propria = c.Validacao == TValidacao::LimitarComMensagem;
                int64_t bruto = 10000;
                for (int i = 0; i < faixa.Decimais; ++i) bruto /= 10;
                const Currency unidade = Currency::fromRaw(bruto);
                auto linha = [&](const char *caso, Currency v, QString recusa) {
                    r.push_back({classe, QLatin1String(c.Nome), QLatin1String(caso), Texto(v, faixa.Decimais), recusa,
                                 recusa.isEmpty() ? f->Guardado(c, v) : Currency()});
                };
                linha("below", faixa.Minimo - unidade, propria ? c.MensagemMinimo[0] : ForaDaFaixa(faixa));
                linha("above", faixa.Maximo + unidade, propria ? c.MensagemMaximo[0] : ForaDaFaixa(faixa));
                const Currency meio = Currency::fromInt(((faixa.Minimo + faixa.Maximo) / Currency(2)).trunc());
                const Currency dentro = f->Guardado(c, meio);
                r.push_back({classe, QLatin1String(c.Nome), QStringLiteral("inside"), CurrToStr(dentro), QString(), dentro});
                if (faixa.Decimais == 0)
                    r.push_back({classe, QLatin1String(c.Nome), QStringLiteral("decimals"), QStringLiteral("4,5"),
                                 QStringLiteral("O campo aceita só números inteiros."), Currency()});
                const Currency longo = Texto(faixa.Minimo, faixa.Decimais).size() > Texto(faixa.Maximo, faixa.Decimais).size()
                                           ? faixa.Minimo
                                           : faixa.Maximo;
                linha("longest", longo, QString());
            }
        }
        return r;
    }
};

TEST_F(FaixaDigitada, EveryTypedNumberOutsideItsRangeIsRefusedInWordsAndOneInsideIsTakenAsTyped)
{
    const std::vector<Linha> linhas = Linhas();
    QStringList campos;
    for (const Linha &l : linhas) {
        SCOPED_TRACE((l.classe + u'.' + l.campo + u' ' + l.caso + QStringLiteral(" \"") + l.digitado + u'"').toStdString());
        if (!campos.contains(l.classe + u'.' + l.campo)) campos << l.classe + u'.' + l.campo;
        TFormConfiguracao *f = Abrir(l.classe);
        ASSERT_NE(f, nullptr);
        const TCampoForm &c = *f->Definicao().Campo(l.campo);
        TEuComboEdit *e = f->Edit(l.campo);
        const QByteArray antes = Codificado();
        Digitar(e, l.digitado);
        if (l.digitado.startsWith(u'-') && e->text() == l.digitado.mid(1)) continue; // its filter takes no sign
        ASSERT_EQ(e->text(), l.digitado) << "every character typed is in the field";
        ModalScript modal;
        QStringList cortados;
        if (!l.recusa.isEmpty())
            modal.answer([&](QDialog *caixa) {
                cortados = TextosCortados(caixa);
                return int(QDialog::Accepted);
            });
        QTest::keyClick(e, Qt::Key_Tab);
        if (!l.recusa.isEmpty()) {
            ASSERT_EQ(modal.shown().size(), 1);
            EXPECT_EQ(modal.last().text, l.recusa);
            EXPECT_TRUE(cortados.isEmpty()) << "cut in its box: " << cortados.join(u'|').toStdString();
            EXPECT_EQ(e->text(), l.digitado);
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(Codificado(), antes);
            // Saved by the main window, the page refuses it again and writes nothing.
            EXPECT_TRUE(f->TemAlteracao());
            try {
                f->Salvar();
                ADD_FAILURE() << "the page took what its field refused";
            } catch (const Exception &erro) {
                EXPECT_EQ(erro.message(), l.recusa);
            }
            EXPECT_EQ(e->text(), l.digitado);
            EXPECT_EQ(Codificado(), antes);
            // Escape brings back what the map holds, and the page has nothing to save.
            QTest::keyClick(e, Qt::Key_Escape);
            EXPECT_EQ(e->text(), e->TextoDoPrograma());
            EXPECT_FALSE(e->Digitado());
            EXPECT_FALSE(f->TemAlteracao());
            EXPECT_EQ(Codificado(), antes);
            continue;
        }
        EXPECT_TRUE(modal.shown().isEmpty());
        if (f->TemAlteracao()) f->Salvar(); // the main window's save of a page that marks its changes
        EXPECT_FALSE(f->TemAlteracao());
        Currency mostrado;
        EXPECT_TRUE(TFormConfiguracao::ValorExibido(e, mostrado));
        EXPECT_EQ(mostrado, l.valor) << "shown " << e->text().toStdString();
        EXPECT_EQ(c.Vinculo.Ler(*MapaAtual()), c.Escala.Armazenar(l.valor)) << "in the map";
        if (campos::CampoPorNome(c.Vinculo.Caminho)) {
            EXPECT_EQ(c.Vinculo.Ler(*MontarMapa(Codificado())), c.Escala.Armazenar(l.valor)) << "in the image";
        }
    }
    // The quick injection, engine, ignition, boost and launch-control fields.
    EXPECT_GE(campos.size(), 20) << campos.join(u' ').toStdString();
    for (const char *campo : {"TformConfiguracaoIgnicao.edtDenteSincronismo", "TformInjecaoRapida.edtPulsoAdicionalRPM", "TformInjecaoRapida.edtAumentoRapidaMotorFrio",
                              "TformInjecaoRapida.edtRotacaoMaximaInjecaoRapida", "TformCaracteristicasDoMotor.edtNumeroMapaAtivo",
                              "TFormControleDeBosst.edtAcionarSaida", "TformControleDeLargada.edtAplicarAntesRPM",
                              "TformControleDeLargada.edtTempo_Final", "TformControleDeLargada.edtRPM_Final"})
        EXPECT_TRUE(campos.contains(QLatin1String(campo))) << campo;
}

// The two numbers the tuner was not told of: the cold-engine increase and the maximum rpm of
// the acceleration enrichment, refused by name of their range; corrected, each is taken.
TEST_F(FaixaDigitada, AccelerationEnrichmentRefusesTheColdIncreaseAndTheRpmItUsedToCut)
{
    TFormConfiguracao *f = Abrir(QStringLiteral("TformInjecaoRapida"));
    ASSERT_NE(f, nullptr);
    const auto &r = MapaAtual()->Injecao.InjecaoRapida;
    const QByteArray inicio = Codificado();
    const struct {
        const char *campo;
        const char *digitado;
        const char *recusa;
        const char *corrigido;
    } casos[] = {
        {"edtAumentoRapidaMotorFrio", "2500", "O valor informado está fora da faixa de 0 a 2000.", "1500"},
        {"edtRotacaoMaximaInjecaoRapida", "900", "O valor informado está fora da faixa de 1200 a 16000.", "12000"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        TEuComboEdit *e = f->Edit(QLatin1String(c.campo));
        const QByteArray antes = Codificado();
        Digitar(e, QLatin1String(c.digitado));
        {
            ModalScript modal;
            modal.click(QStringLiteral("Ok"));
            QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_EQ(modal.last().text, QString::fromUtf8(c.recusa));
        }
        EXPECT_EQ(e->text(), QLatin1String(c.digitado));
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(Codificado(), antes);
        Digitar(e, QLatin1String(c.corrigido));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(e->text(), QLatin1String(c.corrigido));
    }
    EXPECT_EQ(r.AumentoDaRapidaMotorFrio, 1500);
    EXPECT_EQ(r.RotacaoMaximaPInjecaoRapida, 12000);
    EXPECT_EQ(Mudancas(inicio, Codificado()), (std::map<int, int>{{413, 120}, {414, 150}}));
}

// Closed unsaved (its question answered No, or never asked), a page writes what it took and
// leaves out of the map the number still being typed in it.
TEST_F(FaixaDigitada, APageClosedUnsavedLeavesTheNumberBeingTypedOutOfTheMap)
{
    TFormConfiguracao *f = Abrir(QStringLiteral("TformInjecaoRapida"));
    ASSERT_NE(f, nullptr);
    const QByteArray antes = Codificado();
    Digitar(f->Edit(QStringLiteral("edtAumentoRapidaMotorFrio")), QStringLiteral("1500"));
    EXPECT_TRUE(f->TemAlteracao());
    pagina.release(); // a closed page frees itself
    EXPECT_TRUE(f->Close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Codificado(), antes);
}

} // namespace
