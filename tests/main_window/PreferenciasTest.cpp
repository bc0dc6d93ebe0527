// The preferences window, the colour table and the axis-scale dialog: what they show
// from Config.ini, what Salvar writes (and only then), the defaults, the language
// flags, and values that must be refused before anything is written.

#include "AppEnv.h"
#include "ColorText.h"
#include "EuComboEdit.h"
#include "IniFile.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uConfigLocal.h"
#include "uConstantes.h"
#include "uCoresCanais.h"
#include "uFormIdiomaDlg.h"
#include "uFormPerCores.h"
#include "uFormTabelaDeCores.h"
#include "uformConfigEixo.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Reads Config.ini as raw bytes so a test can compare the file before and after a step. A missing
// or unreadable file gives an empty array, so "no file before, still no file after" compares
// equal.
QByteArray LerConfig()
{
    QFile f(AppPath() + QStringLiteral("Config.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads one key from the logger colour section. The "?" default lets a test tell a missing key
// apart from any stored text.
QString Cor(const QString &chave)
{
    return TIniFile(sArquivoConfig).ReadString(sSecaoCoresLogger, chave, QStringLiteral("?"));
}

// Each test starts and ends with no Config.ini in the program folder, so every window opens on its
// defaults. Each test also runs with the Brazilian number format, which the scale test needs for
// "800,5" to read as 800.5.
class PreferenciasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(AppPath()).remove(QStringLiteral("Config.ini"));
        AplicarFormatoBrasileiro();
    }
    // The same removal after the test keeps one test's writes from reaching the next, and the
    // number format goes back to its default.
    void TearDown() override
    {
        QDir(AppPath()).remove(QStringLiteral("Config.ini"));
        RestaurarFormatoPadrao();
    }
};

// Checks the swatch numbering first, then drives the colour table as a modal dialog through three
// cases.
TEST_F(PreferenciasTest, TabelaDeCoresDevolveAUltimaCorClicada)
{
    EXPECT_EQ(CorDaAmostra(1), QColor(0, 0, 0));
    EXPECT_EQ(CorDaAmostra(7), QColor(0xFF, 0xD7, 0x00)); // row 2 starts with swatch 7
    EXPECT_EQ(CorDaAmostra(8), QColor(0x00, 0xFF, 0xFF)); // ... and ends with swatch 8
    EXPECT_EQ(CorDaAmostra(9), QColor(0xD3, 0xFF, 0xCE));
    EXPECT_EQ(CorDaAmostra(42), QColor(0xD9, 0xD9, 0xF3));

    // This colour is none of the checked swatches, so "sem clique" can only pass if the initial
    // colour comes back unchanged.
    const QColor inicial(10, 20, 30);
    struct Caso {
        const char *nome;
        int clicar;      // 0: no click
        bool pelaMoldura;
        QColor esperada;
    };
    // Closing by the frame after a click still returns the clicked swatch. Closing with no click
    // returns the initial colour. Salvar after clicking swatch 8 returns swatch 8.
    const Caso casos[] = {
        {"clique e moldura", 13, true, CorDaAmostra(13)},
        {"sem clique", 0, true, inicial},
        {"clique e Salvar", 8, false, CorDaAmostra(8)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ModalScript modal;
        // The handler runs while PickColor has the table open. Before any click, the preview shape
        // must show the colour PickColor was given.
        modal.answer([&](QDialog *d) {
            auto *f = qobject_cast<TformTabelaDeCores *>(d);
            EXPECT_EQ(f->Shape0->Preenchimento(), inicial);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Cores e canais do datalogger"));
            // Shapes is indexed by swatch number, so clicar picks the swatch that
            // CorDaAmostra(clicar) describes.
            if (c.clicar) QTest::mouseClick(f->Shapes[size_t(c.clicar)], Qt::LeftButton);
            if (c.pelaMoldura) f->close();
            else f->btnSalvar->click();
            return f->result();
        });
        EXPECT_EQ(PickColor(inicial), c.esperada);
    }
}

// An upper-case key still reads as corRpm. A word that is no colour falls back to the default.
// LayoutEscuro 0 selects the light charts.
TEST_F(PreferenciasTest, MostraOGuardadoECorInvalidaMostraOPadrao)
{
    TIniFile ini(sArquivoConfig);
    ini.WriteString(sSecaoCoresLogger, QStringLiteral("CORRPM"), QStringLiteral("$00FF0000")); // any case of the key
    // This text is not in the stored colour format, so Map must show its default.
    ini.WriteString(sSecaoCoresLogger, QStringLiteral("corMap"), QStringLiteral("laranja"));
    ini.WriteString(QStringLiteral("PRINCIPAL"), QStringLiteral("LayoutEscuro"), QStringLiteral("0"));
    TfrmPerCores f;
    f.show();
    // Read in the byte order shown by the Salvar test, "$00FF0000" puts 0xFF in the blue place. So
    // the upper-case key was found and decoded.
    EXPECT_EQ(f.Rotacao->Cor(), QColor(0, 0, 0xFF));
    // A text that is no colour, or no key, shows the default the defaults button gives,
    // darkened for the light charts.
    const TCorCanal padrao = CoresCanaisPadrao();
    // Map holds an invalid value and Sonda1 has no key at all. Both must match the defaults passed
    // through TCorCanal::Cor.
    EXPECT_EQ(f.Map->Cor(), TCorCanal::Cor(padrao.Map));
    EXPECT_EQ(f.Sonda1->Cor(), TCorCanal::Cor(padrao.Sonda1));
    EXPECT_NE(f.Sonda1->Cor(), QColor(0, 0xFF, 0)) << "lime hardly shows on the light charts";
    // With no key stored for it, traction control shows this colour.
    EXPECT_EQ(f.ControleTracao->Cor(), QColor(0, 0, 0xFF));
    EXPECT_FALSE(f.ckbFundoEscuro->isChecked());
    EXPECT_EQ(f.edtPastaMapa->text(), ConfigLocal().PastaMapas());
    EXPECT_EQ(f.pagConfig->currentWidget(), f.tabCanaisLoggers);
    EXPECT_EQ(f.lbRotacao->text(), QStringLiteral("Rotação (RPM)"));
    EXPECT_EQ(f.lbDwell->text(), QStringLiteral("Dwell"));
    // The bold flag label marks the current language, which is Brazilian once Config.ini is gone.
    EXPECT_TRUE(f.lbBR->font().bold());
}

// Salvar writes every logger colour and the chart mode, but writes only the folder the user
// changed.
TEST_F(PreferenciasTest, SalvarGravaCoresEscuroESoAPastaAlterada)
{
    TfrmPerCores f;
    f.show();
    f.Tps->SetCor(QColor(0x12, 0x34, 0x56));
    f.ckbFundoEscuro->setChecked(false);
    // A folder under the temp path that differs from the default, so PastaLoggers has to be
    // written.
    const QString novaPasta = QDir::tempPath() + QStringLiteral("/logs-zembrax/");
    f.edtPastaLogger->setText(novaPasta);
    // btnSalvarClick returns whether the write went through. ASSERT stops here rather than reading
    // a file that was never written.
    ASSERT_TRUE(f.btnSalvarClick());
    TIniFile ini(sArquivoConfig);
    EXPECT_EQ(ini.ReadString("PRINCIPAL", "LayoutEscuro", "?"), QStringLiteral("0"));
    // QColor(0x12, 0x34, 0x56) is stored as "$00" followed by the bytes 0x56, 0x34, 0x12, that is,
    // in reverse order.
    EXPECT_EQ(Cor("corTps"), QStringLiteral("$00563412"));
    // With nothing stored the window showed, and so saves, the colours the charts draw with.
    EXPECT_EQ(Cor("corSonda"), QStringLiteral("clLime"));
    EXPECT_EQ(Cor("corMap"), QStringLiteral("$000066FF"));
    // The section holds exactly 20 keys in the order Salvar writes them, from corSonda to
    // corCorrecaoSonda.
    EXPECT_EQ(ini.ReadSection(sSecaoCoresLogger).size(), 20);
    EXPECT_EQ(ini.ReadSection(sSecaoCoresLogger).first(), QStringLiteral("corSonda"));
    EXPECT_EQ(ini.ReadSection(sSecaoCoresLogger).last(), QStringLiteral("corCorrecaoSonda"));
    EXPECT_EQ(ini.ReadString("PRINCIPAL", "PastaLoggers", "?"), novaPasta);
    // PastaMapas was left as shown, so no key for it is written at all.
    EXPECT_FALSE(ini.ValueExists("PRINCIPAL", "PastaMapas")) << "an unchanged folder is not rewritten";
}

// Three ways of leaving without saving, each on a fresh window. The file bytes taken before must
// match at the end.
TEST_F(PreferenciasTest, PadraoSairEscapeEPastaInvalidaNaoGravamNada)
{
    // Stored values that the defaults button must override on screen (corRpm) or keep (corTracao).
    TIniFile(sArquivoConfig).WriteString(sSecaoCoresLogger, QStringLiteral("corRpm"), QStringLiteral("clBlue"));
    TIniFile(sArquivoConfig).WriteString(sSecaoCoresLogger, QStringLiteral("corTracao"), QStringLiteral("clRed"));
    // The snapshot is taken after these writes, so only what the windows below do can change it.
    const QByteArray antes = LerConfig();
    {
        TfrmPerCores f;
        f.show();
        // Unchecked first, so the defaults button is seen to turn it back on.
        f.ckbFundoEscuro->setChecked(false);
        ModalScript modal;
        // The answer is queued before the click that opens the question, because that question
        // blocks until answered.
        modal.click(QStringLiteral("btnSim"));
        f.btnPadrao->click();
        EXPECT_TRUE(modal.last().text.startsWith(QStringLiteral("Voltar configurações padrão?")));
        // After Yes, Rotacao shows the default despite the stored clBlue.
        EXPECT_EQ(f.Rotacao->Cor(), QColor(0xFF, 0, 0));
        EXPECT_EQ(f.ControleTracao->Cor(), QColor(0xFF, 0, 0)) << "traction control keeps its colour";
        EXPECT_TRUE(f.ckbFundoEscuro->isChecked());
        // Answering No to the save question on Sair still closes the window, and writes nothing.
        modal.click(QStringLiteral("&Não"));
        f.btnSair->click();
        EXPECT_EQ(modal.last().text, QStringLiteral("Deseja salvar alterações?"));
        EXPECT_FALSE(f.isVisible());
    }
    {
        TfrmPerCores f;
        f.show();
        // A change gives Escape something to ask about. Answering No closes the window without
        // writing.
        f.Tps->SetCor(Qt::red);
        ModalScript modal;
        modal.click(QStringLiteral("&Não"));
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    }
    {
        TfrmPerCores f;
        f.show();
        f.Tps->SetCor(Qt::red);
        // Blank folder text makes Salvar refuse with a warning and switch to the settings tab that
        // holds the edit, before anything is written.
        f.edtPastaMapa->setText(QStringLiteral("   "));
        ModalScript modal;
        modal.click(QStringLiteral("btnOk"));
        EXPECT_FALSE(f.btnSalvarClick());
        EXPECT_TRUE(modal.last().text.startsWith(QStringLiteral("Pasta inválida")));
        EXPECT_EQ(f.pagConfig->currentWidget(), f.tabConfiguracoes);
    }
    // None of the three windows changed a single byte of Config.ini.
    EXPECT_EQ(LerConfig(), antes);
}

// A language flag stores the language at once, without Salvar, and retranslates the open window.
TEST_F(PreferenciasTest, BandeiraGravaOIdiomaNaHoraETraduz)
{
    TfrmPerCores f;
    f.show();
    ModalScript modal;
    modal.click(QStringLiteral("Ok"));
    // The confirmation box for the ES flag is already worded in Spanish.
    QTest::mouseClick(f.ImgES, Qt::LeftButton);
    EXPECT_EQ(modal.last().text, QStringLiteral("¡Cambio realizado con éxito!"));
    EXPECT_EQ(ConfigLocal().Idioma(), tES);
    EXPECT_TRUE(f.lbES->font().bold());
    EXPECT_FALSE(f.lbBR->font().bold());
    EXPECT_EQ(f.btnSalvar->text(), QStringLiteral("Guardar"));
    // Labels made of acronyms read the same in every language.
    EXPECT_EQ(f.lbTPS->text(), QStringLiteral("TPS"));
    EXPECT_EQ(f.gpbIdiomas->title(), QStringLiteral("  Idioma  "));
}

// A colour picked is not saved yet: no success is claimed, and leaving asks whether to
// save it (Cancel stays, Yes writes and closes) instead of dropping it without a word.
TEST_F(PreferenciasTest, CorEscolhidaNaoSeDizGravadaESairPerguntaAntesDeDescartar)
{
    // No Config.ini exists yet, and none may appear until the Yes answer below.
    const QByteArray antes = LerConfig();
    TfrmPerCores f;
    f.show();
    ModalScript modal;
    modal.answer([](QDialog *d) {
        // Swatch 3 is clicked and the table closed by its frame, which still returns the clicked
        // colour.
        QTest::mouseClick(qobject_cast<TformTabelaDeCores *>(d)->Shapes[3], Qt::LeftButton);
        d->close();
        return d->result();
    });
    f.Ponto->click();
    EXPECT_EQ(f.Ponto->Cor(), CorDaAmostra(3));
    // No box tells the colour was saved, because it was not.
    EXPECT_EQ(modal.shown().size(), 1) << "only the colour table was shown";
    EXPECT_EQ(LerConfig(), antes);

    // Cancel on the save question keeps the window open and the file untouched.
    modal.click(QStringLiteral("Cancelar"));
    f.btnSair->click();
    EXPECT_EQ(modal.last().text, QStringLiteral("Deseja salvar alterações?"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(LerConfig(), antes);

    // Yes on closing saves, closes and accepts the window. The colour is stored in ColorToString's
    // format.
    modal.click(QStringLiteral("&Sim"));
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Cor("corPonto"), ColorToString(CorDaAmostra(3)));
}

// Unchanged, the window closes without a question.
TEST_F(PreferenciasTest, SairSemAlteracaoNaoPergunta)
{
    TfrmPerCores f;
    f.show();
    // No answer is queued. Any box shown would be recorded in shown() and fail the check.
    ModalScript modal;
    f.btnSair->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(modal.shown().isEmpty());
}

// The RPM channel scale is read from section canal1 and edited in the axis dialog. It is written
// only when both numbers parse and the minimum is below the maximum.
TEST_F(PreferenciasTest, EscalaDoCanalLidaEGravadaSoComNumerosValidos)
{
    TIniFile ini(sArquivoConfig);
    // A manual 500–9000 scale stored beforehand, so the dialog must open with both edits enabled
    // and 9000 as the maximum.
    ini.WriteBool(QStringLiteral("canal1"), QStringLiteral("automatico"), false);
    ini.WriteFloat(QStringLiteral("canal1"), QStringLiteral("min"), 500);
    ini.WriteFloat(QStringLiteral("canal1"), QStringLiteral("max"), 9000);

    TfrmPerCores f;
    f.show();
    ModalScript modal;
    modal.answer([](QDialog *d) {
        auto *e = qobject_cast<TformConfigEixo *>(d);
        EXPECT_EQ(e->lbNomeMapa->text(), QStringLiteral("Rotação ( RPM )"));
        EXPECT_EQ(e->siglaMax->text(), QStringLiteral("RPM"));
        EXPECT_FALSE(e->ckbAutomatico->isChecked());
        EXPECT_TRUE(e->edtMin->isEnabled() && e->edtMax->isEnabled());
        EXPECT_EQ(e->edtMax->AsFloat(), 9000);
        e->edtMin->setText(QStringLiteral("abc"));
        e->btnSalvar->click(); // refused: a warning, nothing written
        EXPECT_EQ(e->result(), 0);
        // 9500 is above the stored maximum of 9000, so the order check refuses it.
        e->edtMin->setText(QStringLiteral("9500"));
        e->btnSalvar->click(); // refused: the minimum is not below the maximum
        EXPECT_EQ(e->result(), 0);
        // With the comma decimal of the Brazilian format this reads as 800.5. That is below 9000,
        // so this third attempt saves.
        e->edtMin->setText(QStringLiteral("800,5"));
        e->btnSalvar->click();
        return e->result();
    });
    // The two Ok answers go, in order, to the warnings of the two refused attempts.
    modal.click(QStringLiteral("Ok")).click(QStringLiteral("Ok"));
    // The scale is written: the success is told as information, not as a warning.
    modal.answer([](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        EXPECT_TRUE(box && box->icon() == QMessageBox::Information);
        d->accept();
        return d->result();
    });
    // Clicking the RPM label opens the axis dialog for channel 1, and the scripted answers run
    // inside it.
    QTest::mouseClick(f.lbRotacao, Qt::LeftButton);
    EXPECT_EQ(modal.last().text, QStringLiteral("Alteração realizada com sucesso!"));
    // Besides min and max, the dialog also writes the channel name and the automatic flag.
    EXPECT_EQ(ini.ReadString("canal1", "nome", "?"), QStringLiteral("Rotação ( RPM )"));
    EXPECT_EQ(ini.ReadString("canal1", "automatico", "?"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("canal1", "min", 0), 800.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("canal1", "max", 0), 9000);

    // Ticking "Automático?" locks both edits.
    TformConfigEixo e;
    // A dialog built directly, outside the window. FCanal is set before show so the dialog reads
    // channel 1.
    e.FCanal = 1;
    e.show();
    e.ckbAutomatico->setChecked(true);
    EXPECT_FALSE(e.edtMin->isEnabled());
    // The minimum edit is disabled and the maximum edit made read-only, so neither takes typing.
    EXPECT_TRUE(e.edtMax->ReadOnly());
}

// Config.ini that cannot be written (here a folder stands in its place): no step that
// writes it tells a success; the user reads why, with the file, and what he set stays
// on the window that asked for it.
TEST_F(PreferenciasTest, ConfiguracaoQueNaoSeGravaNaoSeDizGravada)
{
    const QString arquivo = AppPath() + QStringLiteral("Config.ini");
    // A directory at the file's path makes every write of Config.ini fail for all four cases.
    ASSERT_TRUE(QDir().mkpath(arquivo));
    struct Caso {
        const char *nome;
        std::function<void(ModalScript &)> fazer;
    };
    const Caso casos[] = {
        {"language flag",
         [](ModalScript &modal) {
             TfrmPerCores f;
             f.show();
             modal.click(QStringLiteral("Ok"));
             // The flag's write fails, so BR stays bold and the buttons keep their Brazilian text.
             QTest::mouseClick(f.ImgES, Qt::LeftButton);
             EXPECT_TRUE(f.lbBR->font().bold());
             EXPECT_EQ(f.btnSalvar->text(), QStringLiteral("Salvar"));
         }},
        {"Salvar",
         [](ModalScript &modal) {
             TfrmPerCores f;
             f.show();
             // Answers the warning that Salvar could not write.
             modal.click(QStringLiteral("Ok"));
             f.Tps->SetCor(QColor(0x12, 0x34, 0x56));
             f.btnSalvar->click();
             EXPECT_TRUE(f.isVisible()) << "the window keeps what was set";
             // The window is neither closed nor accepted, so the colour the user set is still on
             // it.
             EXPECT_NE(f.result(), int(QDialog::Accepted));
         }},
        {"channel scale",
         [](ModalScript &modal) {
             TfrmPerCores f;
             f.show();
             modal.answer([](QDialog *d) {
                 auto *e = qobject_cast<TformConfigEixo *>(d);
                 e->edtMin->setText(QStringLiteral("800"));
                 e->edtMax->setText(QStringLiteral("9000"));
                 // The failed write leaves the dialog open with result 0. The test then rejects it
                 // to go on.
                 e->btnSalvar->click();
                 EXPECT_EQ(e->result(), 0) << "the dialog stays open";
                 e->reject();
                 return e->result();
             });
             modal.click(QStringLiteral("Ok"));
             QTest::mouseClick(f.lbRotacao, Qt::LeftButton);
         }},
        {"first-run language",
         [](ModalScript &modal) {
             // The first-run language dialog: clicking EN chooses a language that cannot be
             // stored.
             modal.answer([](QDialog *d) {
                 auto *dlg = qobject_cast<TformIdiomaDlg *>(d);
                 QTest::mouseClick(dlg->ImgEN, Qt::LeftButton);
                 return dlg->result();
             });
             modal.click(QStringLiteral("Ok"));
             int idioma = -1;
             // The dialog still returns true and gives index 1, so the start goes on. Starting
             // from -1 ensures an untouched value would fail.
             EXPECT_TRUE(ExecuteLanguageDialog(idioma));
             EXPECT_EQ(idioma, 1) << "the run goes on in the chosen language";
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ModalScript modal;
        c.fazer(modal);
        // Every box shown must avoid the success words of three languages, and at least one box
        // must name the file's path.
        bool avisou = false;
        for (const auto &caixa : modal.shown()) {
            EXPECT_FALSE(caixa.text.contains(QStringLiteral("sucesso")) || caixa.text.contains(QStringLiteral("éxito")) ||
                         caixa.text.contains(QStringLiteral("successfully")))
                << caixa.text.toStdString();
            avisou = avisou || caixa.text.contains(arquivo);
        }
        EXPECT_TRUE(avisou) << "the file that could not be written is named";
        // The directory is still in place: no step removed or replaced it.
        EXPECT_TRUE(QFileInfo(arquivo).isDir());
        // No language was stored, so ConfigLocal still reads the Brazilian default.
        EXPECT_EQ(ConfigLocal().Idioma(), tBR);
    }
    // A directory is left at the file's path, which TearDown's QDir::remove would not delete, so
    // it is removed recursively here.
    QDir(arquivo).removeRecursively();
}

// Clicking the labels of channels with no scale opens no dialog.
TEST_F(PreferenciasTest, RotulosSemEscalaNaoAbremNada)
{
    TfrmPerCores f;
    f.show();
    ModalScript modal;
    for (QLabel *l : {static_cast<QLabel *>(f.lbDwell), static_cast<QLabel *>(f.lbBotaoTwoStep),
                      static_cast<QLabel *>(f.lbVentoinha), static_cast<QLabel *>(f.lbShiftLight),
                      static_cast<QLabel *>(f.lbControle)})
        QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_TRUE(modal.shown().isEmpty());
}

} // namespace
