// Map files: writing and reading ".mzmbx" packets, the refusals, the map buttons and
// the desktop registration of the file types.

#include "uLanguage.h"
#include "../ecu_image/MontarMapa.h"
#include "AppEnv.h"
#include "ClientDataSet.h"
#include "DataPacketBin.h"
#include "ModalHelper.h"
#include "SysUtils.h"
#include "uArquivosMapa.h"
#include "uAssociacaoArquivos.h"
#include "uConstantes.h"
#include "uJanelaMapa.h"
#include "uLogs.h"
#include "uTextosMapa.h"
#include "uVersaoMapa.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>

// Readable QString and QStringList values in failure messages.
static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// Joins the items with " | ", so a failed comparison of two call logs shows each recorded call
// apart.
static void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(" | ").toStdString(); }

namespace {

// Records every call that TArquivosMapa makes on its window as a string in `chamadas`, with the
// call's argument appended. It returns answers scripted through its public fields, so a test can
// set the answers, run one action and compare the exact sequence of calls.
class JanelaFalsa : public IJanelaArquivosMapa {
public:
    // The raw blocks that the file code reads into and writes from. ConverterBuffersEmMapa builds
    // the current map from `xMap_00` and `xMap_04`.
    TBlocosMapa blocos;
    // Calls in the order they were made, such as "StatusBar:" plus its text. Tests clear it so
    // that they see only the calls of the action under test.
    QStringList chamadas;
    // Language index returned by Idioma(). Tests compare box texts against Traduzir(text, idioma)
    // with the same value.
    int idioma = 0;
    // Page count reported to the file code. Tests set 3 so that a map being replaced has open
    // pages to discard or keep.
    int paginas = 1;
    // When set, the conversion aborts before any map is built, as a refused password would. The
    // open then fails with "Operation aborted" in the trace.
    bool recusarSenha = false;
    // The single answer given to every Perguntar question, so that an overwrite prompt can be
    // declined or accepted.
    bool respostaPerguntar = true;
    bool linkConectado = false;
    bool ecuConectada = false;
    // Left empty, the initial choice reports that nothing was chosen.
    std::function<bool(bool, int &)> opcaoInicial;
    // Runs after the new map is installed as the current map.
    std::function<void(TZembrax &)> bloco01; // what block 1 gives the map built

    // Returning no window means dialogs open without a parent.
    QWidget *Janela() override { return nullptr; }
    int Idioma() const override { return idioma; }
    TBlocosMapa &Blocos() override { return blocos; }
    // Logs itself before it can abort, so a refused open still shows that the conversion was
    // attempted.
    void ConverterBuffersEmMapa() override
    {
        chamadas << "ConverterBuffersEmMapa";
        // Abort() comes before DefinirMapaAtual, so on refusal the previous map stays current and
        // the file code must put the blocks back itself.
        if (recusarSenha) Abort();
        DefinirMapaAtual(MontarMapa(blocos.xMap_00, blocos.xMap_04));
        // Edits the installed map in place, as block 1 data would. Tests use it to make an ECU
        // slot active after the file's contents are applied.
        if (bloco01) bloco01(*MapaAtual());
    }
    // Always succeeds, so a save is never stopped by the windows.
    bool SalvarJanelas() override
    {
        chamadas << "SalvarJanelas";
        return true;
    }
    bool PuxarJanelas() override
    {
        chamadas << "PuxarJanelas";
        return true;
    }
    void LimparJanelas() override { chamadas << "LimparJanelas"; }
    void DescartarJanelas() override { chamadas << "DescartarJanelas"; }
    int QuantidadePaginas() const override { return paginas; }
    void MostrarPaginaPrincipal() override { chamadas << "MostrarPaginaPrincipal"; }
    void MostrarMenu() override { chamadas << "MostrarMenu"; }
    void AbrirMapaInjecao() override { chamadas << "AbrirMapaInjecao"; }
    void AbrirGeradorDeMapa() override { chamadas << "AbrirGeradorDeMapa"; }
    // The flag goes through arg() as a number, so the log reads "HabilitarBotao(2,0)" while
    // disabling and "(2,1)" while enabling.
    void HabilitarBotao(TBotao b, bool h) override { chamadas << QStringLiteral("HabilitarBotao(%1,%2)").arg(b).arg(h); }
    void StatusBar(const QString &t) override { chamadas << "StatusBar:" + t; }
    void MostrarMensagem(const QString &t) override { chamadas << "MostrarMensagem:" + t; }
    bool Perguntar(const QString &t) override
    {
        chamadas << "Perguntar:" + t;
        return respostaPerguntar;
    }
    bool LinkConectado() const override { return linkConectado; }
    bool ECUConectada() const override { return ecuConectada; }
    // The usb flag is logged as 0 or 1. The choice itself comes from `opcaoInicial`.
    bool EscolherOpcaoInicial(bool usb, int &opcao) override
    {
        chamadas << QStringLiteral("EscolherOpcaoInicial(%1)").arg(usb);
        // The && short circuit returns false without touching `opcao` when no choice function is
        // set.
        return opcaoInicial && opcaoInicial(usb, opcao);
    }
    void BaixarMapaECU() override { chamadas << "BaixarMapaECU"; }
    void EnviarMapaECU() override { chamadas << "EnviarMapaECU"; }

    // Keeps only the log entries that start with `prefixo`, in their order. For example,
    // "Perguntar:" yields just the questions asked, with their texts.
    QStringList comPrefixo(const QString &prefixo) const
    {
        QStringList r;
        for (const QString &c : chamadas)
            if (c.startsWith(prefixo)) r << c;
        return r;
    }
};

// A complementary 3-D map block with every value set.
QByteArray bloco04DeTeste()
{
    // 257 zero bytes, a 16-character header at offset 0, then 96 signed values from -40 up to 55
    // starting at offset 16, so that every value of the 3-D map is non-zero except one. Tests take
    // only the first 256 bytes.
    QByteArray b(257, '\0');
    b.replace(0, 16, "<Zembrax_Map_04>");
    // The tests rely on cell j of row k sitting at offset 16 + 8k + j. That byte starts as 8k + j
    // - 40; for example, row 2 cell 3 at offset 35 holds -21 until a test writes -7 there.
    for (int i = 0; i < 96; ++i) b[16 + i] = char(i - 40);
    return b;
}

// A missing or unreadable file reads as an empty array. A comparison then fails instead of
// throwing.
QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns 0 when stat fails. Tests compare inodes to tell a file replaced by rename from one
// rewritten in place.
ino_t inode(const QString &caminho)
{
    struct stat st {};
    return ::stat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_ino : 0;
}

// ASSERT_TRUE inside a void helper returns only from the helper. The calling test goes on, and its
// later checks fail.
void gravarArquivo(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// A map file as other writers may have written it; each member changes one thing.
struct PacoteMapa {
    // No encoding attribute and two trailing spaces before the packet.
    QString prologo = QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>  ");
    // Empty puts the whole packet on one line. The indented case sets "\n    ".
    QString quebra;                                        // between elements
    // Cleared, the three block fields are declared as plain fixed-size bin.hex.
    QString tipoBytes = QStringLiteral(" SUBTYPE=\"Binary\""); // of the three block fields
    // Clearing a width declares the field without a size, so an oversized value reaches the map
    // code's own size check instead of the reader's field check.
    QString largura00 = QStringLiteral(" WIDTH=\"896\"");
    QString largura04 = QStringLiteral(" WIDTH=\"256\"");
    QString versao = QStringLiteral("2");
    bool campoVersao = true;
    bool campoVersaoManager = true;
    bool campo04 = true;
    bool comRegistro = true;
    QByteArray bloco00 = ImagemPadrao().left(896);
    QByteArray bloco04 = bloco04DeTeste().left(256);
    // A null string uses the base64 of `bloco00`. An empty string leaves the attribute out. Any
    // other text is written as given, for example "@@@".
    QString base64Bloco00; // replaces the value when set

    // The fields NomeMapa, DataHora, RX_Mapa_00, RX_Mapa_01 and Firmware are always declared.
    // Versao, VersaoManager and RX_Mapa_04 can be turned off. The row never carries RX_Mapa_01 or
    // Firmware, so those read back as null.
    QByteArray xml() const
    {
        QStringList campos = {"<FIELD attrname=\"NomeMapa\" fieldtype=\"string\" WIDTH=\"500\"/>",
                              "<FIELD attrname=\"DataHora\" fieldtype=\"dateTime\"/>"};
        if (campoVersao) campos << "<FIELD attrname=\"Versao\" fieldtype=\"r8\"/>";
        if (campoVersaoManager) campos << "<FIELD attrname=\"VersaoManager\" fieldtype=\"i4\"/>";
        campos << "<FIELD attrname=\"RX_Mapa_00\" fieldtype=\"bin.hex\"" + tipoBytes + largura00 + "/>";
        campos << "<FIELD attrname=\"RX_Mapa_01\" fieldtype=\"bin.hex\"" + tipoBytes + " WIDTH=\"128\"/>";
        if (campo04) campos << "<FIELD attrname=\"RX_Mapa_04\" fieldtype=\"bin.hex\"" + tipoBytes + largura04 + "/>";
        campos << "<FIELD attrname=\"Firmware\" fieldtype=\"string\" WIDTH=\"20\"/>";
        // The stored name is a Windows path. After a read, the map's name comes from the file
        // actually opened, not from this value.
        QString linha = "<ROW NomeMapa=\"C:\\Zembrax\\mapas\\antigo.mzmbx\" DataHora=\"20230102T10:20:30000\"";
        if (campoVersao) linha += " Versao=\"" + versao + "\"";
        if (campoVersaoManager) linha += " VersaoManager=\"107\"";
        const QString b00 = base64Bloco00.isNull() ? QString::fromLatin1(bloco00.toBase64()) : base64Bloco00;
        // With no value, the row has no RX_Mapa_00, and the reader then reports "0 bytes em vez de
        // 896".
        if (!b00.isEmpty()) linha += " RX_Mapa_00=\"" + b00 + "\"";
        // A declared RX_Mapa_04 with no value reads back as 256 zero bytes, as does a packet
        // without the field at all.
        if (campo04 && !bloco04.isEmpty()) linha += " RX_Mapa_04=\"" + QString::fromLatin1(bloco04.toBase64()) + "\"";
        linha += "/>";
        const QString q = quebra;
        // With `comRegistro` false, ROWDATA is empty and the open is refused with "nenhum mapa".
        return (prologo + "<DATAPACKET Version=\"2.0\">" + q + "<METADATA><FIELDS>" + q + campos.join(q) + q +
                "</FIELDS><PARAMS/></METADATA>" + q + "<ROWDATA>" + (comRegistro ? q + linha : QString()) + q +
                "</ROWDATA></DATAPACKET>")
            .toUtf8();
    }
};

// The version of an old map file's source.
const Currency kVersaoAntiga = Currency::fromRaw(15000);

// What a file dialog showed.
struct DialogoVisto {
    QString titulo;
    QString pasta;
    QString proposto; // the file it would give as it stands
    // The file dialog's mode, which tells a save dialog from an open dialog.
    QFileDialog::AcceptMode modo = QFileDialog::AcceptOpen;
};

// Answers a file dialog with a file; an empty name cancels it; "*" takes what it proposes.
std::function<int(QDialog *)> escolherVisto(const QString &arquivo, DialogoVisto *visto = nullptr)
{
    return [arquivo, visto](QDialog *d) {
        auto *fd = qobject_cast<QFileDialog *>(d);
        // A dialog of another kind fails the check and is rejected, so the test does not hang on
        // it.
        EXPECT_NE(fd, nullptr);
        if (!fd) return int(QDialog::Rejected);
        // Recorded before any selection is made, so `proposto` is the name the dialog offered on
        // its own.
        if (visto) *visto = {fd->windowTitle(), fd->directory().absolutePath(), fd->selectedFiles().value(0), fd->acceptMode()};
        if (arquivo.isEmpty()) return int(QDialog::Rejected);
        // With "*", the dialog is accepted with its own proposed file untouched.
        if (arquivo != u"*") fd->selectFile(arquivo);
        return int(QDialog::Accepted);
    };
}

// Each test starts with an empty maps folder, a clock fixed at `agora` and an empty trace file for
// that date.
class ArquivosMapaTest : public ::testing::Test {
protected:
    JanelaFalsa janela;
    // Constructed from `janela`, which is declared first and so is initialized before it.
    TArquivosMapa arquivos{janela};
    // Ends with a separator. Tests append bare file names to it and add "/" to the dialog's folder
    // before comparing.
    QString pasta = TArquivosMapa::PastaMapas();
    // The fixed time that a write stores in DataHora, checked exactly on read-back.
    TDateTime agora = EncodeDate(2024, 3, 14) + EncodeTime(9, 5, 7, 0);

    void SetUp() override
    {
        // Removes and recreates the folder so that no file from an earlier test is visible.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        // Installed before the trace is opened, so the trace file name and every written time come
        // from `agora`.
        SetClock([this] { return agora; });
        // Deleting the trace file of this date first lets `trace()` see only this test's lines.
        QFile::remove(NomeArquivoTrace(Date()));
        AbrirTrace();
    }
    void TearDown() override
    {
        FecharTrace();
        // Clears the current map so the next test starts without one.
        DefinirMapaAtual(nullptr);
        SetClock({});
        QDir(pasta).removeRecursively();
    }
    // The whole trace as UTF-8, or an empty string when the file is missing.
    static QString trace()
    {
        QFile f(NomeArquivoTrace(Date()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The default map with a complementary 3-D map, as if downloaded.
    TZembrax &novoMapa()
    {
        // Keeping the test block in `janela.blocos` gives later tests a baseline for `xMap_04`.
        janela.blocos.xMap_04 = bloco04DeTeste();
        // The default image combined with the test 3-D block, installed as the current map.
        DefinirMapaAtual(MontarMapa(ImagemPadrao(), janela.blocos.xMap_04));
        return *MapaAtual();
    }
    // A map without a file, saved through the save dialog with the name it proposes.
    TZembrax &salvarPeloDialogo(const QString &nomeAtivo, DialogoVisto &visto)
    {
        TZembrax &mapa = novoMapa();
        // Slot 1 is active with the given name, so the save dialog proposes its file name from
        // that slot.
        mapa.ControleMapa.MapaAtivo = 1;
        mapa.ControleMapa.NomeMapa1 = nomeAtivo;
        ModalScript modal;
        // "*" accepts whatever name the dialog proposes.
        modal.answer(escolherVisto("*", &visto));
        EXPECT_TRUE(arquivos.SalvarMapa(true, false));
        return mapa;
    }
    // A map written to a file and read back from it, as the open dialog leaves it.
    TZembrax &mapaDeArquivo(const QString &arquivo)
    {
        novoMapa();
        // Written and read back so that the map in memory is exactly what the file holds.
        EXPECT_TRUE(arquivos.SalvarAlteracoesMapa(arquivo, true));
        EXPECT_TRUE(arquivos.AbrirMapa(arquivo));
        // Set here as the open dialog would set it, since AbrirMapa is called directly.
        MapaAtual()->NomeArquivo = arquivo;
        // Clears the log so each test sees only its own calls.
        janela.chamadas.clear();
        return *MapaAtual();
    }
};

// ---- writing and reading --------------------------------------------------------------

TEST_F(ArquivosMapaTest, MapaGravadoELidoDeVoltaDaOsMesmosBlocos)
{
    TZembrax &mapa = novoMapa();
    // One ignition value and one 3-D cell are changed, so the read-back shows that both blocks
    // carry edits made in memory.
    mapa.Ignicao.IgnicaoXRPM[10] = Currency(20);
    mapa.Injecao.Mapa3DComplementar[2].Lista[3] = -7;
    const QString arquivo = pasta + "teste.mzmbx";

    ASSERT_TRUE(arquivos.SalvarAlteracoesMapa(arquivo, false));
    const QByteArray bloco00 = ImagemRX(mapa).left(896);
    // Taken after the save, so it reflects how the save re-encodes block 04 from the map.
    const QByteArray bloco04 = janela.blocos.xMap_04.left(256);
    const int versaoManager = mapa.VersaoManager;
    // The -7 written only into the map now appears at offset 35 of `xMap_04`, showing the save
    // re-encodes block 04 (16 + 2*8 + 3).
    EXPECT_EQ(bloco04.at(16 + 2 * 8 + 3), char(-7));
    // Written: the map takes the file's name, and the undo goes back to what was written.
    EXPECT_EQ(mapa.NomeMapa, "teste.mzmbx");
    // The undo buffer holds 897 bytes equal to the image just written.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(mapa.BuffBackup.data()), 897), ImagemRX(mapa));

    const QByteArray dados = lerArquivo(arquivo);
    // A write uses the UTF-8 prologue, not the older prologue that PacoteMapa produces.
    EXPECT_TRUE(dados.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET"));
    TClientDataSet cds;
    cds.LoadFromBytes(dados);
    ASSERT_EQ(cds.RecordCount(), 1);
    QStringList nomes;
    for (int i = 0; i < cds.FieldCount(); ++i) nomes << cds.Fields(i)->FieldName();
    // The written field order includes NomeMapaAtivo, which PacoteMapa never declares. Reading
    // therefore does not need that field.
    EXPECT_EQ(nomes, QStringList({"NomeMapa", "DataHora", "Versao", "VersaoManager", "RX_Mapa_00", "RX_Mapa_01",
                                  "RX_Mapa_04", "Firmware", "NomeMapaAtivo"}));
    // The packet stores the full path, while the map's own NomeMapa takes only the file name.
    EXPECT_EQ(cds.FieldByName("NomeMapa")->AsString(), arquivo);
    EXPECT_EQ(cds.FieldByName("DataHora")->AsDateTime(), agora);
    EXPECT_EQ(cds.FieldByName("Versao")->AsFloat(), 2.0);
    EXPECT_EQ(cds.FieldByName("VersaoManager")->AsInteger(), versaoManager);
    EXPECT_EQ(cds.FieldByName("RX_Mapa_00")->AsBytes(), bloco00);
    EXPECT_EQ(cds.FieldByName("RX_Mapa_04")->AsBytes(), bloco04);
    EXPECT_TRUE(cds.FieldByName("RX_Mapa_01")->IsNull());
    EXPECT_TRUE(cds.FieldByName("Firmware")->IsNull());

    // Clearing the map and blocks ensures the read-back cannot reuse anything left in memory.
    DefinirMapaAtual(nullptr);
    janela.blocos = TBlocosMapa{};
    ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
    TZembrax *lido = MapaAtual();
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(ImagemRX(*lido).left(896), bloco00);
    EXPECT_EQ(janela.blocos.xMap_00.left(896), bloco00);
    // After an open, the backup block is the block 00 just read.
    EXPECT_EQ(arquivos.xMap_Backup, bloco00);
    EXPECT_EQ(janela.blocos.xMap_04.left(256), bloco04);
    EXPECT_EQ(lido->Ignicao.IgnicaoXRPM[10], Currency(20));
    EXPECT_EQ(lido->Injecao.Mapa3DComplementar[2].Lista[3], -7);
    EXPECT_EQ(lido->NomeMapa, "teste.mzmbx");
    EXPECT_EQ(lido->Versao, Currency(2));
    EXPECT_EQ(lido->VersaoManager, versaoManager);
    EXPECT_EQ(lido->NomeArquivo, arquivo);
    // A successful open shows the menu. The refusal tests check that it is not shown.
    EXPECT_TRUE(janela.chamadas.contains("MostrarMenu"));
}

// Each case changes one thing from the default packet. When RX_Mapa_04 is missing or empty, block
// 04 is zeros. When VersaoManager is missing, it is 0.
TEST_F(ArquivosMapaTest, PacotesAceitosEmCadaVariante)
{
    const QByteArray zeros(256, '\0');
    const struct {
        const char *nome;
        std::function<void(PacoteMapa &)> mudar;
        QByteArray bloco04;
        int versaoManager;
        Currency versao;
    } casos[] = {
        {"prólogo antigo, uma linha", [](PacoteMapa &) {}, bloco04DeTeste().left(256), 107, Currency(2)},
        {"prólogo UTF-8, indentado",
         [](PacoteMapa &p) {
             p.prologo = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
             p.quebra = "\n    ";
         },
         bloco04DeTeste().left(256), 107, Currency(2)},
        {"blocos de tamanho fixo", [](PacoteMapa &p) { p.tipoBytes.clear(); }, bloco04DeTeste().left(256), 107,
         Currency(2)},
        {"versão 1.5", [](PacoteMapa &p) { p.versao = "1.5"; }, bloco04DeTeste().left(256), 107,
         Currency::fromString("1.5")},
        {"sem VersaoManager", [](PacoteMapa &p) { p.campoVersaoManager = false; }, bloco04DeTeste().left(256), 0,
         Currency(2)},
        {"sem o campo RX_Mapa_04", [](PacoteMapa &p) { p.campo04 = false; }, zeros, 107, Currency(2)},
        {"RX_Mapa_04 sem valor", [](PacoteMapa &p) { p.bloco04.clear(); }, zeros, 107, Currency(2)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        PacoteMapa p;
        c.mudar(p);
        const QString arquivo = pasta + "variante.mzmbx";
        // Every case overwrites the same file.
        gravarArquivo(arquivo, p.xml());
        // Blocks are reset so that zeros expected in block 04 cannot be left from a previous case.
        janela.blocos = TBlocosMapa{};
        ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
        ASSERT_NE(MapaAtual(), nullptr);
        EXPECT_EQ(ImagemRX(*MapaAtual()).left(896), p.bloco00);
        EXPECT_EQ(janela.blocos.xMap_04.left(256), c.bloco04);
        EXPECT_EQ(MapaAtual()->VersaoManager, c.versaoManager);
        EXPECT_EQ(MapaAtual()->Versao, c.versao);
    }
}

// The XML packet is saved again in binary format. IsBinaryDataPacket confirms the file really is
// binary before AbrirMapa reads it.
TEST_F(ArquivosMapaTest, PacoteBinarioTambemAbre)
{
    TClientDataSet cds;
    cds.LoadFromBytes(PacoteMapa().xml());
    const QString arquivo = pasta + "binario.mzmbx";
    cds.SaveToFile(arquivo, dfBinary);
    ASSERT_TRUE(IsBinaryDataPacket(lerArquivo(arquivo)));
    ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
    EXPECT_EQ(janela.blocos.xMap_04.left(256), bloco04DeTeste().left(256));
}

// Each case is a file the reader refuses. The box shows only the translated text with the path.
// The reader's reason goes to the trace, and nothing in memory or the window changes.
TEST_F(ArquivosMapaTest, ArquivoQueNaoEhMapaEhRecusadoComAMensagemENadaMuda)
{
    const QByteArray valido = PacoteMapa().xml();
    const auto pacote = [](std::function<void(PacoteMapa &)> mudar) {
        PacoteMapa p;
        mudar(p);
        return p.xml();
    };
    const struct {
        const char *nome;
        QByteArray dados; // empty: no file at all
        const char *motivo;
    } casos[] = {
        {"arquivo inexistente", {}, "Não foi possível abrir"},
        {"texto qualquer", "isto não é um mapa", "Invalid data packet"},
        {"pacote cortado", valido.left(valido.size() / 2), "Invalid data packet"},
        {"sem o campo Versao", pacote([](PacoteMapa &p) { p.campoVersao = false; }), "Versao"},
        {"sem registro", pacote([](PacoteMapa &p) { p.comRegistro = false; }), "nenhum mapa"},
        {"RX_Mapa_00 curto", pacote([](PacoteMapa &p) { p.bloco00.truncate(100); }), "100 bytes em vez de 896"},
        {"RX_Mapa_00 curto, campo fixo",
         pacote([](PacoteMapa &p) {
             p.tipoBytes.clear();
             p.bloco00.truncate(100);
         }),
         "100 bytes em vez de 896"},
        {"RX_Mapa_00 sem valor", pacote([](PacoteMapa &p) { p.base64Bloco00 = ""; }), "0 bytes em vez de 896"},
        {"RX_Mapa_00 grande demais",
         pacote([](PacoteMapa &p) {
             p.largura00.clear();
             p.bloco00 = QByteArray(1000, 'x');
         }),
         "1000 bytes em vez de 896"},
        {"RX_Mapa_00 maior que o campo", pacote([](PacoteMapa &p) { p.bloco00 = QByteArray(897, 'x'); }),
         "897 bytes for a field of 896"},
        {"RX_Mapa_04 curto, campo fixo",
         pacote([](PacoteMapa &p) {
             p.tipoBytes.clear();
             p.bloco04.truncate(40);
         }),
         "40 bytes em vez de 256"},
        {"RX_Mapa_04 grande demais",
         pacote([](PacoteMapa &p) {
             p.largura04.clear();
             p.bloco04 = QByteArray(300, 'x');
         }),
         "300 bytes em vez de 256"},
        {"RX_Mapa_00 em base64 inválido", pacote([](PacoteMapa &p) { p.base64Bloco00 = "@@@"; }), "RX_Mapa_00"},
        {"versão fora de qualquer escala", pacote([](PacoteMapa &p) { p.versao = "1e300"; }), "out of range"},
    };

    // A previous map, file name and backup that every refusal must leave untouched.
    TZembrax &anterior = novoMapa();
    anterior.NomeArquivo = "anterior.mzmbx";
    arquivos.xMap_Backup = "backup";
    const TBlocosMapa blocos = janela.blocos;
    int idioma = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = pasta + "ruim.mzmbx";
        // Removed first, so that the "arquivo inexistente" case really has no file.
        QFile::remove(arquivo);
        if (!c.dados.isEmpty()) gravarArquivo(arquivo, c.dados);
        janela.chamadas.clear();
        // Each language in turn: the box speaks the program's, and names the file.
        janela.idioma = idioma++ % 4;
        // A file that cannot be opened gets txtArquivoIlegivel. Any file that exists but fails to
        // parse gets txtArquivoDanificado.
        const TTexto &esperado = c.dados.isEmpty() ? txtArquivoIlegivel : txtArquivoDanificado;
        ModalScript modal;
        modal.click("Ok");
        EXPECT_FALSE(arquivos.AbrirMapa(arquivo));
        EXPECT_EQ(modal.last().text, ComQuebras(Traduzir(esperado, janela.idioma).arg(arquivo)));
        // The reader's own words are kept for whoever reads the trace.
        EXPECT_TRUE(trace().contains("Erro ao abrir MAPA: " + arquivo + ": ")) << trace().toStdString();
        EXPECT_TRUE(trace().contains(QString::fromUtf8(c.motivo))) << trace().toStdString();
        EXPECT_EQ(MapaAtual(), &anterior);
        EXPECT_EQ(janela.blocos.xMap_00, blocos.xMap_00);
        EXPECT_EQ(janela.blocos.xMap_04, blocos.xMap_04);
        EXPECT_EQ(anterior.NomeArquivo, "anterior.mzmbx");
        EXPECT_EQ(arquivos.xMap_Backup, "backup");
        // An empty log means the window was not touched at all: no page discarded and no button
        // toggled.
        EXPECT_TRUE(janela.chamadas.isEmpty()) << janela.chamadas.join(", ").toStdString();
    }
}

// Version 1.49 is refused with its own task box that has only "Ok". The refusal happens before any
// conversion, and the previous map stays current.
TEST_F(ArquivosMapaTest, VersaoAntigaMostraOAvisoDeArquivoDesatualizado)
{
    TZembrax &anterior = novoMapa();
    PacoteMapa p;
    p.versao = "1.49";
    const QString arquivo = pasta + "antigo.mzmbx";
    gravarArquivo(arquivo, p.xml());
    ModalScript modal;
    modal.click("Ok");
    EXPECT_FALSE(arquivos.AbrirMapa(arquivo));
    EXPECT_EQ(modal.last().objectName, "CaixaTarefa");
    EXPECT_EQ(modal.last().title, "Atenção");
    EXPECT_TRUE(modal.last().text.contains("Versão do arquivo desatualizada!\nFavor baixar novamente!"));
    // A refusal: nothing to choose, "Ok" alone.
    EXPECT_EQ(modal.last().buttons, QStringList({"Ok"}));
    EXPECT_EQ(MapaAtual(), &anterior);
    EXPECT_FALSE(janela.chamadas.contains("ConverterBuffersEmMapa"));
}

// Block 04 is filled with 5s, so that if the refused open did not restore the blocks, `xMap_04`
// would no longer match the saved copy.
TEST_F(ArquivosMapaTest, SenhaRecusadaMostraAMensagemEDevolveOsBuffers)
{
    TZembrax &anterior = novoMapa();
    const TBlocosMapa blocos = janela.blocos;
    anterior.NomeArquivo = "anterior.mzmbx";
    const QString arquivo = pasta + "senha.mzmbx";
    PacoteMapa p;
    p.bloco04 = QByteArray(256, '\x05');
    gravarArquivo(arquivo, p.xml());
    janela.recusarSenha = true;
    ModalScript modal;
    modal.click("Ok");
    EXPECT_FALSE(arquivos.AbrirMapa(arquivo));
    // The text is in language 0, the default `idioma`.
    EXPECT_EQ(modal.last().text, ComQuebras(Traduzir(txtSenhaNaoConfirmada, 0).arg(arquivo)));
    // Abort()'s own message ends the trace line.
    EXPECT_TRUE(trace().contains("Erro ao abrir MAPA: " + arquivo + ": Operation aborted"));
    EXPECT_EQ(MapaAtual(), &anterior);
    EXPECT_EQ(janela.blocos.xMap_04, blocos.xMap_04);
    EXPECT_EQ(anterior.NomeArquivo, "anterior.mzmbx");
    // No menu, since the open did not succeed.
    EXPECT_FALSE(janela.chamadas.contains("MostrarMenu"));
}

// ---- write failures ------------------------------------------------------------------------

TEST_F(ArquivosMapaTest, SobreporPerguntaENaoGravaSemOSim)
{
    TZembrax &mapa = novoMapa();
    const QString arquivo = pasta + "existente.mzmbx";
    gravarArquivo(arquivo, "antigo");
    // The inode is taken before any write, so a replacement can be told from a rewrite.
    const ino_t antigo = inode(arquivo);
    const auto backup = mapa.BuffBackup;
    mapa.NomeMapa = "outro";
    // A map of an old file: only a write makes it one of the current version.
    mapa.Versao = kVersaoAntiga;

    // Declining the overwrite must leave the file, the name, the backup and the version as they
    // were.
    janela.respostaPerguntar = false;
    EXPECT_FALSE(arquivos.SalvarAlteracoesMapa(arquivo, false));
    // The question is asked exactly once, as sSobreporMapa, CR LF and the full path.
    EXPECT_EQ(janela.comPrefixo("Perguntar:"), QStringList("Perguntar:" + sSobreporMapa + "\r\n" + arquivo));
    EXPECT_EQ(lerArquivo(arquivo), "antigo");
    EXPECT_EQ(mapa.NomeMapa, "outro");
    EXPECT_EQ(mapa.BuffBackup, backup);
    EXPECT_EQ(mapa.Versao, kVersaoAntiga);

    janela.respostaPerguntar = true;
    EXPECT_TRUE(arquivos.SalvarAlteracoesMapa(arquivo, false));
    EXPECT_TRUE(lerArquivo(arquivo).startsWith("<?xml"));
    // Written beside it and renamed over it: the old file was never opened for writing.
    EXPECT_NE(inode(arquivo), antigo);
    EXPECT_EQ(mapa.NomeMapa, "existente.mzmbx");
    // A completed write makes the map's version the current one.
    EXPECT_EQ(mapa.Versao, VersaoAtual);
    // The dataset used for writing is not kept once the save ends.
    EXPECT_EQ(arquivos.cdsMapa, nullptr);
}

TEST_F(ArquivosMapaTest, FalhaAoGravarMostraAMensagemEGuardaOArquivoAntigo)
{
    const QString arquivo = pasta + "existente.mzmbx";
    gravarArquivo(arquivo, "antigo");
    {
        // A map without an image cannot be encoded.
        DefinirMapaAtual(std::make_unique<TZembrax>());
        ModalScript modal;
        modal.click("Ok");
        // An empty TZembrax cannot be encoded, so the save fails before the existing file is
        // touched.
        EXPECT_FALSE(arquivos.SalvarAlteracoesMapa(arquivo, true));
        EXPECT_TRUE(modal.last().text.startsWith("Erro ao salvar mapa. Tente novamente: "));
        EXPECT_EQ(lerArquivo(arquivo), "antigo");
    }
    {
        // A folder where the file should be.
        TZembrax &mapa = novoMapa();
        mapa.NomeMapa = "outro";
        mapa.Versao = kVersaoAntiga;
        const auto backup = mapa.BuffBackup;
        // A folder with a map's name stands where the file should go.
        const QString pastaNoCaminho = pasta + "pasta.mzmbx";
        QDir().mkpath(pastaNoCaminho);
        ModalScript modal;
        modal.click("Ok");
        EXPECT_FALSE(arquivos.SalvarAlteracoesMapa(pastaNoCaminho, true));
        EXPECT_TRUE(modal.last().text.startsWith("Erro ao salvar mapa. Tente novamente: "));
        EXPECT_EQ(mapa.NomeMapa, "outro");
        EXPECT_EQ(mapa.BuffBackup, backup);
        EXPECT_EQ(mapa.Versao, kVersaoAntiga) << "nothing written: still of its old version";
        EXPECT_TRUE(QFileInfo(pastaNoCaminho).isDir());
    }
    // QDir::Files does not list the folder named "pasta.mzmbx". Only the original file may remain.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList("existente.mzmbx")) << "no temporary file left";
}

// ---- save, save as ------------------------------------------------------------------------------

TEST_F(ArquivosMapaTest, SalvarSemMapaPedeParaCarregarUm)
{
    // With no current map, saving asks the user to load one and returns false.
    EXPECT_FALSE(arquivos.SalvarMapa(true, false));
    EXPECT_EQ(janela.comPrefixo("MostrarMensagem:"), QStringList("MostrarMensagem:" + sCarregarMapa));
}

TEST_F(ArquivosMapaTest, SalvarGravaNoArquivoDoMapaSemDialogo)
{
    TZembrax &mapa = mapaDeArquivo(pasta + "meu.mzmbx");
    // Overwritten by hand, so that the `<?xml` check proves the save rewrote the file.
    gravarArquivo(pasta + "meu.mzmbx", "antigo");
    ModalScript modal; // no box expected
    EXPECT_TRUE(arquivos.SalvarMapa(true, false));
    EXPECT_TRUE(lerArquivo(pasta + "meu.mzmbx").startsWith("<?xml"));
    EXPECT_EQ(mapa.NomeArquivo, pasta + "meu.mzmbx");
    // Windows are saved first. The save button is enabled again at the end.
    EXPECT_EQ(janela.chamadas.first(), "SalvarJanelas");
    // This message uses CR LF between the text and the path.
    EXPECT_TRUE(janela.chamadas.contains("StatusBar:Mapa salvo com sucesso!\r\n" + pasta + "meu.mzmbx"));
    EXPECT_EQ(janela.chamadas.last(), "HabilitarBotao(1,1)");
}

TEST_F(ArquivosMapaTest, SalvarSemArquivoAbreODialogoComONomeDoMapaAtivo)
{
    DialogoVisto visto;
    // The surrounding spaces are trimmed before ".mzmbx" is added to the proposed name.
    TZembrax &mapa = salvarPeloDialogo("  Pista seca  ", visto);
    const QString arquivo = pasta + "Pista seca.mzmbx";
    EXPECT_EQ(visto.titulo, "Salvar mapa");
    EXPECT_EQ(visto.modo, QFileDialog::AcceptSave);
    // The dialog's folder has no trailing separator.
    EXPECT_EQ(visto.pasta + "/", pasta);
    EXPECT_EQ(visto.proposto, pasta + "Pista seca.mzmbx");
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(mapa.NomeArquivo, arquivo);
    // Here the status text is separated from the path by CR alone.
    EXPECT_TRUE(janela.chamadas.contains("StatusBar:Alteração realizada com sucesso!\r" + arquivo));
}

TEST_F(ArquivosMapaTest, DialogoCanceladoNaoGravaNada)
{
    TZembrax &mapa = novoMapa();
    mapa.Versao = kVersaoAntiga;
    ModalScript modal;
    // An empty name rejects the dialog, so no file is created and the version stays old.
    modal.answer(escolherVisto(""));
    EXPECT_FALSE(arquivos.SalvarMapa(true, false));
    EXPECT_TRUE(mapa.NomeArquivo.isEmpty());
    EXPECT_EQ(mapa.Versao, kVersaoAntiga);
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files).isEmpty());
}

TEST_F(ArquivosMapaTest, NomeDigitadoSoViraArquivoDentroDaPastaDeMapas)
{
    DialogoVisto visto;
    // The typed name tries to climb out of the folder, but both the proposal and the saved file
    // stay in the maps folder.
    TZembrax &mapa = salvarPeloDialogo("../../fora/x", visto);
    EXPECT_EQ(QFileInfo(mapa.NomeArquivo).absolutePath() + "/", pasta);
    EXPECT_EQ(QFileInfo(visto.proposto).absolutePath() + "/", pasta);

    const struct {
        const char *nome, *seguro;
    } nomes[] = {{"..", ""}, {"a/b\\c", "a_b_c"}, {".oculto", "oculto"}, {"  x\ny ", "x_y"}, {"Mapa 1", "Mapa 1"}};
    for (const auto &n : nomes) EXPECT_EQ(NomeDeArquivoSeguro(n.nome), n.seguro) << n.nome;
}

TEST_F(ArquivosMapaTest, SalvarComoProponONomeDoMapaEPerguntaAntesDeSobrepor)
{
    TZembrax &mapa = mapaDeArquivo(pasta + "base.mzmbx");
    DialogoVisto visto;
    ModalScript modal;
    modal.answer(escolherVisto("*", &visto));
    janela.respostaPerguntar = true;
    // The proposed file already exists, so exactly one overwrite question is asked. Button 2 is
    // disabled first and enabled again last.
    ASSERT_TRUE(arquivos.SalvarComo());
    EXPECT_EQ(visto.titulo, "Salvar mapa");
    EXPECT_EQ(visto.proposto, pasta + "base.mzmbx");
    EXPECT_EQ(janela.comPrefixo("Perguntar:").size(), 1);
    EXPECT_TRUE(janela.chamadas.contains("StatusBar:Operação realizada com sucesso!\r" + pasta + "base.mzmbx"));
    EXPECT_EQ(janela.chamadas.first(), "HabilitarBotao(2,0)");
    EXPECT_EQ(janela.chamadas.last(), "HabilitarBotao(2,1)");
    EXPECT_EQ(mapa.NomeArquivo, pasta + "base.mzmbx");
}

// ---- open ---------------------------------------------------------------------------------------

TEST_F(ArquivosMapaTest, AbrirPeloDialogoDocaOEditorEAvisa)
{
    mapaDeArquivo(pasta + "abrir.mzmbx");
    DefinirMapaAtual(nullptr);
    // Three open pages, which the successful open discards before converting.
    janela.paginas = 3;
    DialogoVisto visto;
    ModalScript modal;
    // "&Sim" answers the task question, then the file dialog picks the file.
    modal.click("&Sim").answer(escolherVisto(pasta + "abrir.mzmbx", &visto));
    arquivos.btnAbrirClick();
    // The first box shown is the confirmation, before the file dialog.
    const ShownDialog &tarefa = modal.shown().first();
    EXPECT_EQ(tarefa.title, "Abrir novo mapa");
    EXPECT_EQ(tarefa.text, "Confirmação\nDeseja abrir um mapa do PC?\nSelecione um mapa do PC para abrir.");
    EXPECT_EQ(tarefa.buttons, QStringList({"Mais informações", "&Sim", "&Não"}));
    EXPECT_EQ(visto.titulo, "Selecione o mapa");
    EXPECT_EQ(visto.modo, QFileDialog::AcceptOpen);
    EXPECT_EQ(visto.pasta + "/", pasta);
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->NomeArquivo, pasta + "abrir.mzmbx");
    // The order matters: the pages are discarded before the conversion, and the success message
    // carries no path.
    EXPECT_EQ(janela.chamadas,
              QStringList({"HabilitarBotao(0,0)", "DescartarJanelas", "MostrarPaginaPrincipal", "ConverterBuffersEmMapa",
                           "MostrarMenu", "AbrirMapaInjecao", "StatusBar:Operação realizada com sucesso!", "HabilitarBotao(0,1)"}));
}

// A file whose stored check does not match its image: the question names the file and
// asks before anything changes; Cancel keeps the open map and its pages, "Abrir mesmo
// assim" loads the file as it is, and neither is followed by a success.
TEST_F(ArquivosMapaTest, VerificacaoQueNaoConfereSoAbreQuandoOUsuarioEscolhe)
{
    PacoteMapa p;
    // Flipping the lowest bit of byte 100 makes the stored check fail for block 00.
    p.bloco00[100] = char(p.bloco00[100] ^ 0x01);
    ASSERT_FALSE(CksBate(p.bloco00, 0));
    const QString arquivo = pasta + "cks.mzmbx";
    gravarArquivo(arquivo, p.xml());

    for (const bool abrir : {false, true}) {
        SCOPED_TRACE(abrir ? "abrir mesmo assim" : "Cancelar");
        TZembrax &anterior = novoMapa();
        // A map as its file holds it: only the check's question is asked.
        arquivos.MapaChegou(TOrigemMapa::ECU, QString());
        const QByteArray antes = ImagemRX(anterior);
        const TBlocosMapa blocos = janela.blocos;
        janela.paginas = 3;
        janela.idioma = 2;
        janela.chamadas.clear();
        ModalScript modal;
        // Language 2's button labels are used, so the check box is shown in the window's language.
        modal.answer(escolherVisto(arquivo)).click(abrir ? "Ouvrir quand même" : "Annuler");
        arquivos.AbrirMapaDialogo();

        const ShownDialog &caixa = modal.last();
        EXPECT_EQ(caixa.objectName, "CksNaoBate");
        EXPECT_EQ(caixa.title, Traduzir(txtCaptionAtencao, 2));
        EXPECT_TRUE(caixa.text.contains(ComQuebras(Traduzir(txtCksArquivo, 2).arg(arquivo))));
        EXPECT_EQ(caixa.buttons, QStringList({"Ouvrir quand même", "Annuler"}));
        EXPECT_TRUE(trace().contains("Cks não bate: " + arquivo));
        // Neither outcome shows a success message.
        EXPECT_TRUE(janela.comPrefixo("StatusBar:").isEmpty());
        if (abrir) {
            ASSERT_NE(MapaAtual(), &anterior);
            EXPECT_EQ(ImagemRX(*MapaAtual()).left(896), p.bloco00);
            EXPECT_EQ(MapaAtual()->NomeArquivo, arquivo);
            EXPECT_TRUE(janela.chamadas.contains("DescartarJanelas"));
            EXPECT_TRUE(janela.chamadas.contains("AbrirMapaInjecao"));
        } else {
            EXPECT_EQ(MapaAtual(), &anterior);
            EXPECT_EQ(ImagemRX(anterior), antes);
            EXPECT_EQ(janela.blocos.xMap_00, blocos.xMap_00);
            EXPECT_EQ(janela.blocos.xMap_04, blocos.xMap_04);
            // The open pages stay as they were.
            EXPECT_EQ(janela.chamadas, QStringList({"HabilitarBotao(0,0)", "HabilitarBotao(0,1)"}));
        }
    }
    // Read as the command line reads it, the warning is remembered for its caller.
    ModalScript modal;
    // With `idioma` 0 the button label is "Abrir mesmo assim".
    modal.click("Abrir mesmo assim");
    janela.idioma = 0;
    ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
    // The open succeeded, but it remembers that the warning was accepted.
    EXPECT_TRUE(arquivos.AbertoComAviso());
}

TEST_F(ArquivosMapaTest, ArquivoRuimNaoFechaOsEditoresAbertos)
{
    gravarArquivo(pasta + "ruim.mzmbx", "nada");
    janela.paginas = 3;
    ModalScript modal;
    modal.answer(escolherVisto(pasta + "ruim.mzmbx")).click("Ok");
    arquivos.AbrirMapaDialogo();
    EXPECT_EQ(modal.last().text, ComQuebras(Traduzir(txtArquivoDanificado, 0).arg(pasta + "ruim.mzmbx")));
    // A refused file leaves the three open pages alone; only the open button is toggled.
    EXPECT_EQ(janela.chamadas, QStringList({"HabilitarBotao(0,0)", "HabilitarBotao(0,1)"}));
}

// ---- close ---------------------------------------------------------------------------------------

TEST_F(ArquivosMapaTest, FecharMapaRecusadoMantemOMapa)
{
    TZembrax &mapa = novoMapa();
    ModalScript modal;
    modal.click("&Não");
    arquivos.btnFecharMapaClick();
    // One confirmation box, and the map stays after "&Não".
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(modal.shown().first().title, "Confirmação");
    EXPECT_TRUE(modal.shown().first().text.contains("Deseja fechar o mapa atual?"));
    EXPECT_EQ(MapaAtual(), &mapa);
}

TEST_F(ArquivosMapaTest, FecharMapaSemAlteracoesNaoPerguntaMais)
{
    mapaDeArquivo(pasta + "limpo.mzmbx");
    const QByteArray antes = lerArquivo(pasta + "limpo.mzmbx");
    ModalScript modal;
    modal.click("&Sim");
    arquivos.btnFecharMapaClick();
    EXPECT_EQ(MapaAtual(), nullptr);
    EXPECT_EQ(lerArquivo(pasta + "limpo.mzmbx"), antes);
    // No save prompt for an unchanged map, and its file is not rewritten.
    EXPECT_EQ(janela.chamadas, QStringList({"PuxarJanelas", "DescartarJanelas", "MostrarPaginaPrincipal"}));
}

TEST_F(ArquivosMapaTest, FecharMapaAlteradoOfereceSalvarDescartarECancelar)
{
    const QString arquivo = pasta + "alterado.mzmbx";
    const struct {
        const char *botao;
        bool fechado, gravado;
    } casos[] = {{"Cancelar", false, false}, {"&Não", true, false}, {"&Sim", true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botao);
        // The file is rewritten in each iteration, so a save from the "&Sim" case does not affect
        // the next one.
        TZembrax &mapa = mapaDeArquivo(arquivo);
        const QByteArray antes = lerArquivo(arquivo);
        // One edited ignition value makes the map differ from its file.
        mapa.Ignicao.IgnicaoXRPM[5] = Currency(30);
        ModalScript modal;
        modal.click("&Sim").click(c.botao);
        arquivos.btnFecharMapaClick();
        EXPECT_EQ(modal.last().buttons, QStringList({"&Sim", "&Não", "Cancelar"}));
        // The save question names only the file, not its folder.
        EXPECT_EQ(modal.last().text, "Deseja salvar as alterações do mapa no PC?\r\nalterado.mzmbx");
        EXPECT_EQ(MapaAtual() == nullptr, c.fechado);
        EXPECT_EQ(lerArquivo(arquivo) != antes, c.gravado);
    }
}

TEST_F(ArquivosMapaTest, FecharMapaNuncaSalvoComODialogoCanceladoMantemOMapa)
{
    TZembrax &mapa = novoMapa();
    ModalScript modal;
    // Confirm close, choose to save, then cancel the dialog. Without a file the map cannot close,
    // so nothing is discarded.
    modal.click("&Sim").click("&Sim").answer(escolherVisto(""));
    arquivos.btnFecharMapaClick();
    EXPECT_EQ(MapaAtual(), &mapa);
    EXPECT_FALSE(janela.chamadas.contains("DescartarJanelas"));
}

// ---- new, start choice, rename ------------------------------------------------------------------------

TEST_F(ArquivosMapaTest, NovoMapaAbreOGerador)
{
    // A new map clears the windows and opens the generator in this order.
    arquivos.btnNovoClick();
    EXPECT_EQ(janela.chamadas,
              QStringList({"PuxarJanelas", "LimparJanelas", "MostrarPaginaPrincipal", "MostrarMenu", "AbrirGeradorDeMapa"}));
}

TEST_F(ArquivosMapaTest, EscolhaInicialLevaACadaCaminho)
{
    const struct {
        bool escolheu;
        int opcao;
        QString chamada;
    } casos[] = {{false, 0, ""},
                 {true, 0, "AbrirGeradorDeMapa"},
                 {true, 1, "HabilitarBotao(0,0)"},
                 {true, 2, "BaixarMapaECU"}};
    // With the link connected, the window is asked for the initial choice with usb 1.
    janela.linkConectado = true;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcao);
        janela.chamadas.clear();
        // `c` is captured by reference and replaced on each iteration, so the function only lives
        // for that case.
        janela.opcaoInicial = [&c](bool, int &o) {
            o = c.opcao;
            return c.escolheu;
        };
        ModalScript modal;
        // Option 1 opens the file dialog. An empty name cancels it after the button is disabled.
        if (c.escolheu && c.opcao == 1) modal.answer(escolherVisto(""));
        arquivos.EscolherNovoMapa();
        EXPECT_EQ(janela.chamadas.value(0), "EscolherOpcaoInicial(1)");
        // value(1) gives an empty string when there is no second call, which matches the case
        // where nothing was chosen.
        EXPECT_EQ(janela.chamadas.value(1), c.chamada);
    }
}

// A map in none of the ECU's slots (from a file or the generator) takes a name too,
// and its file keeps it. A new name is a change that closing the map offers to save.
TEST_F(ArquivosMapaTest, NomeDeMapaSemSlotFicaNoArquivo)
{
    const QString arquivo = pasta + "nomeado.mzmbx";
    TZembrax &mapa = mapaDeArquivo(arquivo);
    // A map read from a file has no active ECU slot.
    ASSERT_EQ(mapa.ControleMapa.MapaAtivo, 0);
    {
        ModalScript modal;
        modal.answer([](QDialog *d) {
            // Enters the new name and accepts.
            qobject_cast<QInputDialog *>(d)->setTextValue("Pista molhada");
            return int(QDialog::Accepted);
        });
        arquivos.btnNomeMapaClick();
    }
    EXPECT_EQ(mapa.ControleMapa.NomeMapaAtivo(), "Pista molhada");
    {
        ModalScript modal;
        // Close, then agree to save. The new name alone counts as a change.
        modal.click("&Sim").click("&Sim");
        arquivos.btnFecharMapaClick();
        EXPECT_EQ(modal.last().text, "Deseja salvar as alterações do mapa no PC?\r\nnomeado.mzmbx");
    }
    ASSERT_EQ(MapaAtual(), nullptr);

    janela.blocos = TBlocosMapa{};
    ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
    ASSERT_NE(MapaAtual(), nullptr);
    EXPECT_EQ(MapaAtual()->ControleMapa.NomeMapaAtivo(), "Pista molhada");
    // Read back, the name is no change: closing asks nothing more.
    {
        ModalScript modal;
        modal.click("&Sim");
        arquivos.btnFecharMapaClick();
        // Only the close confirmation appears.
        EXPECT_EQ(modal.shown().size(), 1);
        EXPECT_EQ(MapaAtual(), nullptr);
    }

    // With an ECU's slot active, the slot keeps the ECU's name for it.
    janela.bloco01 = [](TZembrax &m) {
        m.ControleMapa.MapaAtivo = 3;
        m.ControleMapa.NomeMapa3 = "Rua";
    };
    ASSERT_TRUE(arquivos.AbrirMapa(arquivo));
    // The active slot's name wins over the name stored in the file.
    EXPECT_EQ(MapaAtual()->ControleMapa.NomeMapaAtivo(), "Rua");
    EXPECT_EQ(MapaAtual()->ControleMapa.NomeMapa3, "Rua");
}

TEST_F(ArquivosMapaTest, RenomearOMapaAtivo)
{
    const struct {
        const char *resposta; // nullptr: the box is cancelled
        bool enviar;
        const char *nome;
        bool enviado;
    } casos[] = {
        {nullptr, true, "Rua", false},
        {"RUA", true, "Rua", false},
        {"Arrancada de 201 metros!", false, "Arrancada de 201 met", false},
        {"Pista", true, "Pista", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta ? c.resposta : "cancelado");
        TZembrax &mapa = novoMapa();
        mapa.ControleMapa.MapaAtivo = 3;
        // The spaces are trimmed in the box: it shows "Rua".
        mapa.ControleMapa.NomeMapa3 = " Rua ";
        janela.ecuConectada = true;
        janela.chamadas.clear();
        ModalScript modal;
        modal.answer([&c](QDialog *d) {
            auto *input = qobject_cast<QInputDialog *>(d);
            EXPECT_EQ(input->windowTitle(), "Nome do mapa");
            EXPECT_EQ(input->labelText(), "Nome:");
            EXPECT_EQ(input->textValue(), "Rua");
            if (!c.resposta) return int(QDialog::Rejected);
            input->setTextValue(c.resposta);
            return int(QDialog::Accepted);
        });
        // The send question appears only when the expected name differs from "Rua".
        const bool mudou = QString(c.nome) != u"Rua";
        if (mudou) modal.click(c.enviar ? "&Sim" : "&Não");
        arquivos.btnNomeMapaClick();
        EXPECT_EQ(mapa.ControleMapa.NomeMapa3.trimmed(), c.nome);
        EXPECT_EQ(janela.chamadas.contains("EnviarMapaECU"), c.enviado);
        if (mudou) {
            EXPECT_EQ(modal.last().text, "Deseja enviar o mapa para injeção?");
        }
    }
}

// The name field takes only what the map keeps: 20 characters, one byte each. 31 typed
// used to stand in the field and 20 of them reach the map without a word.
TEST_F(ArquivosMapaTest, ONomeDigitadoCabeNoMapa)
{
    TZembrax &mapa = novoMapa();
    mapa.ControleMapa.MapaAtivo = 2;
    mapa.ControleMapa.NomeMapa2 = "Rua";
    janela.ecuConectada = false;
    QString noCampo;
    ModalScript modal;
    modal.answer([&noCampo](QDialog *d) {
        // The name box's line edit, found whatever dialog class it sits in.
        auto *campo = d->findChild<QLineEdit *>();
        EXPECT_NE(campo, nullptr);
        if (!campo) return int(QDialog::Rejected);
        campo->setFocus();
        campo->selectAll();
        // Empties the field before typing.
        QTest::keyClick(campo, Qt::Key_Delete);
        // 32 characters, one of them no byte of the map's
        QTest::keyClicks(campo, QStringLiteral("Arrancada"));
        // The euro sign is sent as typed text with no key code, and the field drops it.
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(QChar(0x20AC)), Qt::NoModifier);
        QTest::keyClicks(campo, QStringLiteral(" de 201 metros em 2026"));
        noCampo = campo->text();
        return int(QDialog::Accepted);
    });
    arquivos.btnNomeMapaClick();
    // Of 32 typed characters, the euro sign is dropped and only the first 20 of the rest remain.
    EXPECT_EQ(noCampo, QStringLiteral("Arrancada de 201 met"));
    EXPECT_EQ(mapa.ControleMapa.NomeMapa2, noCampo) << "the map keeps what the field showed";
}

// ---- desktop registration -------------------------------------------------------------------------------

class RegistroTest : public ::testing::Test {
protected:
    QTemporaryDir xdg;
    QTemporaryDir ferramentas;
    // Saved to be restored. A null value means the variable was unset.
    QByteArray xdgAntes = qgetenv("XDG_DATA_HOME");
    QByteArray pathAntes = qgetenv("PATH");
    QStringList executados;

    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", xdg.path().toLocal8Bit());
        // Stand-ins of the cache tools, found on PATH but never run.
        for (const char *nome : {"update-mime-database", "update-desktop-database"}) {
            QFile f(ferramentas.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
            // Owner-executable, so that the tools are found on PATH.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", ferramentas.path().toLocal8Bit() + ":" + pathAntes);
        // Each run is recorded as the tool's file name and its arguments.
        SetExecutorFerramenta([this](const QString &p, const QStringList &a) {
            executados << QFileInfo(p).fileName() + " " + a.join(' ');
        });
    }
    void TearDown() override
    {
        SetExecutorFerramenta({});
        qputenv("XDG_DATA_HOME", xdgAntes);
        // A variable that was unset before is removed, not left empty.
        if (xdgAntes.isNull()) qunsetenv("XDG_DATA_HOME");
        qputenv("PATH", pathAntes);
    }
    // A file under the temporary data folder, read as UTF-8.
    QString texto(const QString &relativo) { return QString::fromUtf8(lerArquivo(xdg.filePath(relativo))); }
};

TEST_F(RegistroTest, EscreveAsEntradasEOPacoteMimeEAtualizaOsCaches)
{
    // A path with a space, quotes, a dollar sign and a percent sign tests the Exec quoting.
    RegistrarExtensao("/opt/Zem brax/\"zx\"$1%");
    const QString motor = texto("applications/ZenbraxECUEngine.desktop");
    // The path is wrapped in quotes, and each quote and dollar sign gets two backslashes in the
    // file, for example `\\"zx\\"`. The percent sign is doubled, and " %f" follows the path.
    EXPECT_EQ(motor, "[Desktop Entry]\nType=Application\nName=Software Zembrax ECU Engine\n"
                     "Exec=\"/opt/Zem brax/\\\\\"zx\\\\\"\\\\$1%%\" %f\n"
                     "MimeType=application/x-zembrax-mapa;\nNoDisplay=true\nTerminal=false\n");
    const QString logger = texto("applications/ZenbraxECUDatalogger.desktop");
    EXPECT_TRUE(logger.contains("Name=Software Zembrax ECU Datalogger\n"));
    EXPECT_TRUE(logger.contains("Icon=" + AppPath() + "Zembrax Manager_Datalogger_Icon.ico\n"));
    EXPECT_TRUE(logger.contains("MimeType=application/x-zembrax-datalogger;\n"));
    const QString mime = texto("mime/packages/zembrax.xml");
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-zembrax-mapa\">\n    <comment>Software Zembrax ECU "
                              "Engine</comment>\n    <glob pattern=\"*.mzmbx\"/>"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.zmbx\"/>"));
    // The MIME database is updated first, then the desktop database, each on its own folder.
    EXPECT_EQ(executados, QStringList({"update-mime-database " + xdg.filePath("mime"),
                                       "update-desktop-database " + xdg.filePath("applications")}));

    // The next start of the same program changes nothing; another program takes the entries.
    executados.clear();
    RegistrarExtensao("/opt/Zem brax/\"zx\"$1%");
    // Nothing changed, so no tool ran.
    EXPECT_TRUE(executados.isEmpty());
    RegistrarExtensao("/usr/bin/zembrax");
    EXPECT_TRUE(texto("applications/ZenbraxECUEngine.desktop").contains("Exec=\"/usr/bin/zembrax\" %f\n"));
    EXPECT_TRUE(texto("applications/ZenbraxECUDatalogger.desktop").contains("Exec=\"/usr/bin/zembrax\" %f\n"));
    // Only the entries changed, so only the desktop database is updated.
    EXPECT_EQ(executados, QStringList("update-desktop-database " + xdg.filePath("applications")));
}

TEST_F(RegistroTest, SemXdgDataHomeUsaALocalShareEFalhasSaoIgnoradas)
{
    QTemporaryDir home;
    const QByteArray homeAntes = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // Without XDG_DATA_HOME, the data folder is HOME's .local/share.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PastaDadosXdg(), home.path() + "/.local/share");
    RegistrarExtensao("/usr/bin/zembrax");
    EXPECT_TRUE(QFile::exists(home.filePath(".local/share/applications/ZenbraxECUEngine.desktop")));
    // HOME is restored here. TearDown restores XDG_DATA_HOME.
    qputenv("HOME", homeAntes);

    // A data folder that is a file: nothing is written, nothing is run, nothing escapes.
    executados.clear();
    const QString arquivo = xdg.filePath("arquivo");
    gravarArquivo(arquivo, "x");
    // A regular file cannot hold the data folders.
    qputenv("XDG_DATA_HOME", arquivo.toLocal8Bit());
    EXPECT_NO_THROW(RegistrarExtensao("/usr/bin/zembrax"));
    // No file was written, so no cache tool was run.
    EXPECT_TRUE(executados.isEmpty());
}

} // namespace
