// How the value dialogs look to a tuner: every text whole and readable on the dark
// background, the header's text inside the header; a screenshot of each is kept.
#include "Artefatos.h"
#include "ModalHelper.h"
#include "uFormInjecaoCorrecaoDLG.h"
#include "uFormInjecaoCorrecaoDLGTest.h"
#include "uFormInjecaoMSDlg.h"
#include "uFormPontoDlg.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

class ValorDlgAparencia : public ValorDlgTeste<QDialog> {};

// Checks the shown dialog, keeps its picture and cancels it.
std::function<int(QDialog *)> Inspecionar(const QString &artefato)
{
    return [artefato](QDialog *d) {
        auto *cabecalho = d->findChild<TCabecalhoDlg *>();
        EXPECT_NE(cabecalho, nullptr);
        if (cabecalho) {
            const QFont f = cabecalho->FonteDoTexto();
            EXPECT_LE(QFontMetrics(f).horizontalAdvance(cabecalho->TextoMostrado()), cabecalho->AreaDoTexto().width())
                << cabecalho->Caption().toStdString();
            EXPECT_GE(QFontInfo(f).pixelSize(), 11) << "header text shrunk too far";
        }
        EXPECT_EQ(TextosCortados(d), QStringList());
        EXPECT_EQ(TextosIlegiveis(d), QStringList());
        SalvarArtefato(*d, artefato);
        d->reject();
        return d->result();
    };
}

TEST_F(ValorDlgAparencia, EveryTextIsWholeAndReadable)
{
    struct Caso {
        const char *artefato;
        std::function<bool(double &)> dialogo;
    };
    const Caso casos[] = {
        {"formInjecaoMSDlg", [](double &v) { return InformarTempoInjecao(v, true); }},
        {"formInjecaoMSDlg_bateria", [](double &v) { return InformarTempoInjecaoBateria(v); }},
        {"formPontoDlg", [](double &v) { return InformarPonto(v); }},
        {"formPontoDlg_repetir", [](double &v) { return InformarRepetirPonto(v); }},
        {"formPontoDlg_ajuste", [](double &v) { return InformarAjustePonto(v); }},
        {"formInjecaoCorrecaoDLG", [](double &v) { return InformarCorrecaoDouble(v); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.artefato);
        ModalScript modal;
        modal.answer(Inspecionar(QString::fromLatin1(c.artefato)));
        double v = 2.5;
        EXPECT_FALSE(c.dialogo(v));
    }
}

} // namespace
