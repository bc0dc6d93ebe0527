// Every field of every set-up form against the image that holds it: each edit's
// range fits its image field; each field stepped to both ends of its range shows the
// step the image keeps, changes only its own bytes and reads back as shown (never a
// value the field saturated to, nor one another field's write covers); each box and
// choice changed reads back as shown; and a value changed and put back leaves the image
// byte for byte as it was, save what the form's own rules write on every save.
#include "FormularioTeste.h"
#include "Seams.h"
#include "uFormCaracteristicasDoMotor.h"
#include "uFormConfiguracaoIgnicao.h"
#include "uFormConfiguracaoInjecao.h"
#include "uFormConfigurarEntradaSaidas.h"
#include "uFormConfigurarLimites.h"
#include "uFormInjecaoRapida.h"
#include "uFormInterfaces.h"
#include "uFormSensoresECalibracoes.h"
#include "uFormSondaLambda.h"
#include "uRegistroAjustesAdicionais.h"
#include "uZembraxCampos.h"

#include "EuComboEdit.h"
#include "EuMemo.h"

#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <functional>

namespace {

std::vector<TFabrica> TodosOsForms()
{
    std::vector<TFabrica> r = {De<TformCaracteristicasDoMotor>(),     De<TformConfiguracaoIgnicao>(),
                               De<TformConfiguracaoInjecao>(),        De<TformConfigurarEntradaSaidas>(),
                               De<TformConfigurarLimites>(),          De<TformInjecaoRapida>(),
                               De<TFormSensoresECalibracoes>(),       De<TformInterfaces>(),
                               De<TFormMalhaFechada>(),               De<TFormConfiguracoesDeSondaLambda>(),
                               De<TFormPartidaNaTela>()};
    for (int tag : TagsDosMembros()) r.push_back([tag](TZembrax &m) { return CriarMembro(tag, m); });
    return r;
}

// The image field that holds a form field, by its path below the map.
const campos::TCampo *CampoDaImagem(const TCampoForm &c)
{
    return c.Vinculo ? campos::CampoPorNome(c.Vinculo.Caminho) : nullptr;
}

// The field's value is kept outside the image (the map-control block).
bool ForaDaImagem(const TCampoForm &c) { return QLatin1String(c.Vinculo.Caminho) == QLatin1String("ControleMapa.MapaAtivo"); }

// Bytes a field's save writes besides its own, by its form's rules.
bool TambemGrava(const TDefinicaoForm &d, const TCampoForm &c, int offset)
{
    // The coil type is written for a 4-cylinder engine only (wasted spark otherwise).
    if (qstrcmp(c.Nome, "edtQtdCilindros") == 0) return offset == 742;
    // Every save of the launch-control form stores the start time as 0.
    if (qstrcmp(d.Classe, "TformControleDeLargada") == 0) return offset == 467;
    // The default map's gear-shift cut time 500 shows as 4 and is saved as 400.
    return qstrcmp(d.Classe, "TformShiftGear") == 0 && offset == 732;
}

// Boxes a field's rules show on the way (a refused output function, the question
// to switch the complementary map on) are answered No.
class RecusarCaixas {
public:
    RecusarCaixas()
    {
        SetModalHandler([this](QDialog *) {
            ++FVistas;
            return int(QDialog::Rejected);
        });
    }
    ~RecusarCaixas() { SetModalHandler(FAnterior); }
    int Vistas() const { return FVistas; }

private:
    ModalHandler FAnterior = ModalHandlerInUse();
    int FVistas = 0;
};

// The highest maximum rpm the engine form lets the user set.
Currency RotacaoMaximaPossivel()
{
    for (const TCampoForm &c : TformCaracteristicasDoMotor::DefinicaoPadrao().Campos)
        if (QLatin1String(c.Vinculo.Caminho) == QLatin1String("Configuracoes.RotacaoMaxima")) return c.Maximo.Valor;
    ADD_FAILURE() << "the engine form has no maximum rpm";
    return {};
}

// A bound at its widest: the engine's maximum rpm at its highest, another edit's
// bound at that edit's own bound.
Currency LimiteMaisAmplo(const TDefinicaoForm &d, const TCampoForm &c, bool maximo)
{
    const TLimite &l = maximo ? c.Maximo : c.Minimo;
    switch (l.Origem) {
    case TLimite::Constante: return l.Valor;
    case TLimite::RotacaoMaxima: return RotacaoMaximaPossivel();
    case TLimite::Campo: return LimiteMaisAmplo(d, *d.Campo(QLatin1String(l.NomeCampo)), maximo);
    }
    return l.Valor;
}

QString Mostrado(const QWidget *w)
{
    if (auto *e = qobject_cast<const TEuComboEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w)) return QString::number(c->currentIndex());
    if (auto *k = qobject_cast<const QCheckBox *>(w)) return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

class FaixasDosCampos : public FormularioTeste {
protected:
    // What the user's change does next by the form's save model: a marked form is
    // pulled by the main window; then the map is encoded, as a file save does.
    QByteArray Gravar(TFormConfiguracao &f)
    {
        if (f.Definicao().Modelo == TModeloSalvar::Marcado) f.Salvar();
        return Codificar();
    }
    // What the field shows on its page opened again over the image decoded, as a map
    // saved to its file and opened again.
    QString Relido(const TFabrica &criar, const QByteArray &imagem, const TCampoForm &c)
    {
        const auto relido = MontarMapa(imagem);
        auto g = Abrir(criar, *relido);
        return Mostrado(g->Controle(QLatin1String(c.Nome)));
    }
};

TEST(FaixasDosCamposNaImagem, EveryEditsRangeFitsItsImageField)
{
    int vistos = 0;
    for (const TFabrica &criar : TodosOsForms()) {
        const auto mapa = MontarMapa(ImagemPadrao());
        const std::unique_ptr<TFormConfiguracao> f(criar(*mapa));
        const TDefinicaoForm &d = f->Definicao();
        for (const TCampoForm &c : d.Campos) {
            if (c.Controle != TControle::Edit || c.Tipo == TTipoValor::Texto || c.SoLeitura) continue;
            SCOPED_TRACE(std::string(d.Classe) + "." + c.Nome);
            if (ForaDaImagem(c)) continue;
            const campos::TCampo *img = CampoDaImagem(c);
            ASSERT_NE(img, nullptr) << "no image field for " << c.Vinculo.Caminho;
            const bool comSinal = img->tipo == campos::TTipo::S8;
            const int64_t maiorBruto = img->tipo == campos::TTipo::W16 ? 0xFFFF : comSinal ? 0x7F : 0xFF;
            const Currency a = LidoDoBruto(*img, c.Vinculo, comSinal ? 0x80 : 0);
            const Currency b = LidoDoBruto(*img, c.Vinculo, maiorBruto);
            const Currency menor = std::min(a, b), maior = std::max(a, b);
            const Currency minimo = c.Escala.Armazenar(LimiteMaisAmplo(d, c, false));
            const Currency maximo = c.Escala.Armazenar(LimiteMaisAmplo(d, c, true));
            EXPECT_GE(minimo, menor) << "the image holds " << menor.toString().toStdString() << " at least";
            EXPECT_LE(maximo, maior) << "the image holds " << maior.toString().toStdString() << " at most";
            ++vistos;
        }
    }
    EXPECT_GT(vistos, 100) << "every numeric edit of every form";
}

TEST_F(FaixasDosCampos, EachFieldAtBothEndsOfItsRangeReadsBackAsShownAndPutBackRestoresTheImage)
{
    RecusarCaixas caixas;
    for (const TFabrica &criar : TodosOsForms()) {
        const TDefinicaoForm d = std::unique_ptr<TFormConfiguracao>(criar(Mapa()))->Definicao();
        for (const TCampoForm &c : d.Campos) {
            SCOPED_TRACE(std::string(d.Classe) + "." + c.Nome);
            if (c.SoLeitura) continue;
            const campos::TCampo *img = CampoDaImagem(c);
            if (c.Controle == TControle::Edit && c.Tipo != TTipoValor::Texto && !ForaDaImagem(c)) {
                ASSERT_NE(img, nullptr) << "no image field for " << c.Vinculo.Caminho;
            }
            if (!img) continue;
            TearDown();
            SetUp(); // the default map
            const QByteArray antes = Imagem();
            auto f = Abrir(criar, Mapa());
            QWidget *w = f->Controle(QLatin1String(c.Nome));
            ASSERT_NE(w, nullptr);
            if (w->isHidden() || !w->isEnabled()) continue;
            const QString original = Mostrado(w);
            // A value loaded outside the range cannot be stepped back to.
            bool devolvivel = true;
            if (auto *e = qobject_cast<TEuComboEdit *>(w); e && c.Tipo != TTipoValor::Texto) {
                Currency carregado;
                devolvivel = TFormConfiguracao::ValorExibido(e, carregado) &&
                             DentroDaFaixa(carregado, f->MinimoDe(c), f->MaximoDe(c));
                for (const bool maximo : {true, false}) {
                    const Currency fim = maximo ? f->MaximoDe(c) : f->MinimoDe(c);
                    if (c.Tipo == TTipoValor::Inteiro) e->SetAsInteger(int(fim.trunc()));
                    else e->SetAsCurrency(fim);
                    QString mostrado = e->text();
                    const Qt::Key tecla = maximo ? Qt::Key_Up : Qt::Key_Down;
                    QTest::keyClick(e, tecla);
                    if (c.Passo.Ciclo.empty()) {
                        // The first key shows the end as the map holds it; the next stays there.
                        mostrado = e->text();
                        QTest::keyClick(e, tecla);
                        EXPECT_EQ(e->text(), mostrado) << "the keys stop at the end";
                    } else {
                        e->setText(mostrado); // a cycle wraps round
                    }
                    const QByteArray depois = Gravar(*f);
                    for (const auto &[off, byte] : Mudancas(antes, depois))
                        EXPECT_TRUE((off >= img->offset && off < img->offset + img->largura()) || TambemGrava(d, c, off))
                            << "changed byte " << off << " to " << byte;
                    // Reloaded, the form shows what it showed before the save: the step the
                    // image keeps, never a value the field saturated to.
                    EXPECT_EQ(Relido(criar, depois, c), mostrado)
                        << (maximo ? "the maximum" : "the minimum") << " reads back as shown";
                }
                e->setText(original);
            } else if (auto *k = qobject_cast<QCheckBox *>(w)) {
                k->click();
                const QByteArray depois = Gravar(*f);
                EXPECT_NE(depois, antes) << "the box reaches the image";
                EXPECT_EQ(Relido(criar, depois, c), Mostrado(w)) << "the box reads back as shown";
                k->click();
            } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
                if (cb->count() < 2 || cb->currentIndex() < 0) continue;
                const int vistas = caixas.Vistas();
                Escolher(cb, (cb->currentIndex() + 1) % cb->count());
                const QByteArray depois = Gravar(*f);
                // A choice the form refused in a box is not saved (an output function that
                // another output has): the map keeps its code until the form's next save.
                if (caixas.Vistas() == vistas) {
                    EXPECT_EQ(Relido(criar, depois, c), Mostrado(w)) << "the choice reads back as shown";
                }
                Escolher(cb, original.toInt());
            } else {
                continue;
            }
            EXPECT_EQ(Mostrado(w), original);
            if (!devolvivel) continue;
            for (const auto &[off, byte] : Mudancas(antes, Gravar(*f)))
                EXPECT_TRUE(TambemGrava(d, c, off)) << "put back, byte " << off << " is " << byte;
        }
    }
}

} // namespace
