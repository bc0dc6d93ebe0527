// What a set-up page writes is what the tuner set. Every image byte that two fields of the
// pages edit has one range on every page that shows it, and a step moves one step from what
// the page shows, never to the end of a narrower range. A field the tuner did not type into
// writes nothing when it is clicked and left, whatever the map holds there.
#include "FormularioTeste.h"
#include "ModalHelper.h"
#include "uFormConfiguracao.h"
#include "uZembraxCampos.h"

#include "EuComboEdit.h"

#include <QApplication>
#include <QTest>
#include <map>
#include <set>

namespace {

QString Nome(const QString &classe, const TCampoForm &c) { return classe + u'.' + QLatin1String(c.Nome); }

// A number field the tuner changes, shown on its page.
bool Editavel(const TFormConfiguracao &f, const TCampoForm &c)
{
    const TEuComboEdit *e = f.Edit(QLatin1String(c.Nome));
    return e && c.Tipo != TTipoValor::Texto && !c.SoLeitura && c.Vinculo && e->isVisible() && e->isEnabled();
}

class ByteDeDoisCampos : public PaginaDoRegistroTeste {
protected:
    // A field of a page and its range, in the values the map holds.
    struct Uso {
        QString classe;
        TCampoForm campo;
        Currency minimo, maximo;
    };
    // Every image byte two number fields of the pages edit, with the fields.
    std::map<int, std::vector<Uso>> BytesCompartilhados()
    {
        std::map<int, std::vector<Uso>> porByte;
        for (const QString &classe : ClassesDasPaginas()) {
            TFormConfiguracao *f = Abrir(classe);
            EXPECT_NE(f, nullptr) << classe.toStdString();
            if (!f) continue;
            for (const TCampoForm &c : f->Definicao().Campos) {
                const campos::TCampo *img = c.Vinculo ? campos::CampoPorNome(c.Vinculo.Caminho) : nullptr;
                if (!img || c.Controle != TControle::Edit || c.Tipo == TTipoValor::Texto || c.SoLeitura) continue;
                for (int k = 0; k < img->largura(); ++k)
                    porByte[img->offset + k].push_back(
                        {classe, c, c.Escala.Armazenar(f->MinimoDe(c)), c.Escala.Armazenar(f->MaximoDe(c))});
            }
        }
        std::erase_if(porByte, [](const auto &b) { return b.second.size() < 2; });
        return porByte;
    }
};

TEST_F(ByteDeDoisCampos, EveryByteTwoFieldsShareHasOneRangeAndAStepGoesOnFromTheShownValue)
{
    const auto compartilhados = BytesCompartilhados();
    QStringList vistos;
    for (const auto &[byte, usos] : compartilhados) {
        QStringList nomes;
        for (const Uso &u : usos) nomes << Nome(u.classe, u.campo);
        vistos << QString::number(byte) + u' ' + nomes.join(u',');
        SCOPED_TRACE(vistos.last().toStdString());
        Currency menor = usos[0].minimo, maior = usos[0].maximo;
        for (const Uso &u : usos) {
            EXPECT_EQ(u.minimo, usos[0].minimo) << Nome(u.classe, u.campo).toStdString() << " from";
            EXPECT_EQ(u.maximo, usos[0].maximo) << Nome(u.classe, u.campo).toStdString() << " to";
            menor = std::min(menor, u.minimo);
            maior = std::max(maior, u.maximo);
        }
        // Each page over a map that holds the widest range's end: one step back from it.
        for (const Uso &u : usos) {
            const TCampoForm &c = u.campo;
            if (!c.Passo.Ciclo.empty()) continue;
            for (const bool topo : {true, false}) {
                SCOPED_TRACE(Nome(u.classe, c).toStdString() + (topo ? " down from the top" : " up from the bottom"));
                const Currency fim = topo ? maior : menor;
                TFormConfiguracao *f = Abrir(u.classe, [&](TZembrax &m) { c.Vinculo.Gravar(m, fim); });
                ASSERT_NE(f, nullptr);
                if (!Editavel(*f, c)) continue;
                TEuComboEdit *e = f->Edit(QLatin1String(c.Nome));
                const Currency exibido = c.Escala.Exibir(fim);
                const Currency esperado = f->Guardado(c, topo ? exibido - c.Passo.Passo : exibido + c.Passo.Passo);
                QTest::keyClick(e, topo ? Qt::Key_Down : Qt::Key_Up);
                Currency mostrado;
                EXPECT_TRUE(TFormConfiguracao::ValorExibido(e, mostrado));
                EXPECT_EQ(mostrado, esperado) << "shown " << e->text().toStdString();
                if (f->TemAlteracao()) f->Salvar(); // the main window's pull of a page that marks its changes
                EXPECT_EQ(c.Vinculo.Ler(*MontarMapa(Codificado())), c.Escala.Armazenar(esperado)) << "in the image";
            }
        }
    }
    // The cranking rpm (the engine-start and the on-screen start pages) and the boost and
    // nitro threshold.
    for (const int byte : {439, 755})
        EXPECT_TRUE(compartilhados.contains(byte)) << byte << " among " << vistos.join(u' ').toStdString();
}

// A map whose value lies outside a field's range (a file, another program): clicked into and
// out of, the field writes nothing and no box is shown; the page saved by the main window
// leaves it too.
TEST_F(ByteDeDoisCampos, AFieldClickedIntoAndOutOfWritesNothingItWasNotTyped)
{
    struct Caso {
        QString classe;
        TCampoForm campo;
        Currency armazenado;
    };
    std::vector<Caso> casos;
    for (const QString &classe : ClassesDasPaginas()) {
        TFormConfiguracao *f = Abrir(classe);
        ASSERT_NE(f, nullptr) << classe.toStdString();
        for (const TCampoForm &c : f->Definicao().Campos) {
            if (!Editavel(*f, c)) continue;
            std::vector<Currency> candidatos;
            if (const campos::TCampo *img = campos::CampoPorNome(c.Vinculo.Caminho)) {
                const bool comSinal = img->tipo == campos::TTipo::S8;
                const int64_t maiorBruto = img->tipo == campos::TTipo::W16 ? 0xFFFF : comSinal ? 0x7F : 0xFF;
                candidatos = {LidoDoBruto(*img, c.Vinculo, maiorBruto), LidoDoBruto(*img, c.Vinculo, comSinal ? 0x80 : 0)};
            } else {
                candidatos = {Currency()}; // the active map's number, kept beside the image
            }
            for (const Currency v : candidatos)
                if (!DentroDaFaixa(c.Escala.Exibir(v), f->MinimoDe(c), f->MaximoDe(c))) {
                    casos.push_back({classe, c, v});
                    break;
                }
        }
    }
    QStringList campos;
    for (const Caso &k : casos) {
        const TCampoForm &c = k.campo;
        SCOPED_TRACE(Nome(k.classe, c).toStdString() + " holding " + k.armazenado.toString().toStdString());
        TFormConfiguracao *f = Abrir(k.classe, [&](TZembrax &m) { c.Vinculo.Gravar(m, k.armazenado); });
        ASSERT_NE(f, nullptr);
        if (!Editavel(*f, c)) continue;
        campos << Nome(k.classe, c);
        const QByteArray antes = Codificado();
        ASSERT_EQ(c.Vinculo.Ler(*MapaAtual()), k.armazenado);
        TEuComboEdit *e = f->Edit(QLatin1String(c.Nome));
        QWidget *outro = nullptr;
        for (const TCampoForm &o : f->Definicao().Campos)
            if (&o != f->Definicao().Campo(QLatin1String(c.Nome)) && Editavel(*f, o) && !outro)
                outro = f->Edit(QLatin1String(o.Nome));
        {
            ModalScript modal; // a box fails the case
            QTest::mouseClick(e, Qt::LeftButton);
            EXPECT_EQ(QApplication::focusWidget(), e);
            if (outro) QTest::mouseClick(outro, Qt::LeftButton);
            else QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), e);
            EXPECT_TRUE(modal.shown().isEmpty());
            if (f->TemAlteracao()) f->Salvar(); // the main window pulls a changed page
        }
        EXPECT_EQ(c.Vinculo.Ler(*MapaAtual()), k.armazenado) << "in the map";
        EXPECT_EQ(Mudancas(antes, Codificado()), (std::map<int, int>{}));
    }
    EXPECT_GE(campos.size(), 40) << campos.join(u' ').toStdString();
    EXPECT_TRUE(campos.contains(QStringLiteral("TformCaracteristicasDoMotor.edtNumeroMapaAtivo")))
        << campos.join(u' ').toStdString();
}

} // namespace
