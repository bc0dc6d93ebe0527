// The first-generation map file and the same-name check of a decoded map.

#include "ClientDataSet.h"
#include "DataPacketBin.h"
#include "uClasseMapa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <optional>

// A namespace of its own: the sources are compiled in batches, and the directive
// would reach the files after this one.
namespace casos_classe_mapa_arquivo {
using namespace uClasseMapa;

namespace {

// Fills an image of TMapa::TamanhoRxMapa bytes from a generator seeded with semente, so equal
// seeds give equal images and different seeds give different ones; the same-name tests rely on
// this, for example saving seed 5 and then building seed 6 under the same name.
QByteArray imagem(quint32 semente)
{
    QRandomGenerator r(semente);
    QByteArray img(TMapa::TamanhoRxMapa, '\0');
    for (auto &c : img) c = char(r.bounded(256));
    return img;
}

// A file that cannot be opened reads as an empty array, the same as an empty file, so comparing a
// missing file with written content fails rather than throwing.
QByteArray lerArquivo(const QString &nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper; the test goes on, but the failure is
// recorded and nothing is written.
void escreverArquivo(const QString &nome, const QByteArray &dados)
{
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// Answers of the boxes, and what they were shown.
struct Dialogos : IDialogosMapa {
    // Answers handed to Confirmar in order; once the list is used up every further question is
    // answered false.
    QList<bool> confirmacoes;
    QList<std::optional<QString>> nomes; // nullopt: cancelled
    // Text of every confirmation asked, in the order asked.
    QStringList perguntas;
    // One entry per input box, as title|prompt|value, where value is what the box was opened with
    // and not what it returned.
    QStringList caixas;

    // Records the question, then pops the next queued answer; a test that queues nothing says no
    // to every overwrite question.
    bool Confirmar(const QString &texto) override
    {
        perguntas << texto;
        return confirmacoes.isEmpty() ? false : confirmacoes.takeFirst();
    }
    // The box is logged before valor is replaced, so the log shows the name offered. With no name
    // queued it acts as a cancel: it returns false and leaves valor unchanged.
    bool InformarTexto(const QString &titulo, const QString &prompt, QString &valor) override
    {
        caixas << titulo + u'|' + prompt + u'|' + valor;
        const auto r = nomes.isEmpty() ? std::nullopt : nomes.takeFirst();
        if (!r) return false;
        valor = *r;
        return true;
    }
};

// Each test starts with these dialogs registered, a fixed clock and an empty map folder, so no
// saved map from an earlier test can raise the same-name question; TearDown undoes all three,
// including the number format that some tests switch to Brazilian.
class ClasseMapaArquivo : public ::testing::Test {
protected:
    Dialogos dialogos;

    void SetUp() override
    {
        // Must come before any TMapa is built in a test, because building a map under a saved name
        // asks through whatever dialogs are registered.
        RegistrarDialogosMapa(&dialogos);
        SetClock([] { return 45000.5; }); // 15/03/2023 12:00
        // Removing the folder deletes the maps saved by earlier tests.
        QDir(TMapa::PastaMapas()).removeRecursively();
    }
    void TearDown() override
    {
        RegistrarDialogosMapa(nullptr);
        SetClock({});
        RestaurarFormatoPadrao();
    }
    // Path a saved map is expected at: the maps folder, the name, then ".zmbx", with no separator
    // added here.
    static QString arquivo(const QString &nome) { return TMapa::PastaMapas() + nome + ".zmbx"; }
};

TEST_F(ClasseMapaArquivo, CamposDoArquivo)
{
    // The Brazilian format is what gives the decimal comma checked in "1,25|" below.
    AplicarFormatoBrasileiro();
    QByteArray img = imagem(1);
    img[1216] = 2; // QtdSonda
    TMapa m("carro", "EFI", img);
    m.ModoIgnicao = mdSequencial;
    m.ConfigurarEntrada[2] = 3;
    m.Ignicao().CorrecaoPorTempAr[0] = 1.25;
    m.FuncoesEspeciais().CorteArrancada().PontoInicao = 2.5; // rounded to even
    m.FuncoesEspeciais().ControleLargadaAtivo = true;        // not written
    // After saving, ConfigurarEntrada[2] reads 8 instead of the 3 set above, both in the object
    // and in the written file.
    m.Salvar();
    EXPECT_EQ(m.NomeArquivo, arquivo("carro"));
    EXPECT_EQ(m.ConfigurarEntrada[2], 8); // the object keeps it

    const QByteArray dados = lerArquivo(arquivo("carro"));
    // The file must be a binary data packet with 216 fields and exactly one record.
    ASSERT_TRUE(IsBinaryDataPacket(dados));
    const TDataPacket p = ReadBinaryDataPacket(dados);
    ASSERT_EQ(p.Fields.size(), 216);
    ASSERT_EQ(p.Records.size(), 1);
    // Linear search by field name; a missing field adds a failure naming it and returns a null
    // QVariant, so the following expectations fail instead of indexing out of range.
    const auto valor = [&](const char *nome) {
        for (int i = 0; i < p.Fields.size(); ++i)
            if (p.Fields[i].Name == QLatin1String(nome)) return p.Records[0][i];
        ADD_FAILURE() << nome;
        return QVariant();
    };
    EXPECT_EQ(p.Fields[0].Name, "NomeMapa");
    EXPECT_EQ(p.Fields[215].Name, "CVAcionamentoInvertido");
    // The image column sits at index 31, as bytes of size 2048, and holds only the first 2048
    // bytes of the image.
    EXPECT_EQ(p.Fields[31].Name, "RxMAPA");
    EXPECT_EQ(p.Fields[31].DataType, ftBytes);
    EXPECT_EQ(p.Fields[31].Size, 2048);
    EXPECT_EQ(valor("RxMAPA").toByteArray(), img.left(2048));
    EXPECT_EQ(valor("NomeMapa").toString(), "carro");
    EXPECT_EQ(valor("PosicaoMAPA").toInt(), 1);
    // These two columns are written as null; FEControleLargadaAtivo stays null even though
    // ControleLargadaAtivo was set to true above.
    EXPECT_TRUE(valor("SincronismoFase").isNull());
    EXPECT_TRUE(valor("FEControleLargadaAtivo").isNull());
    // Comes from image byte 1216, set to 2 above.
    EXPECT_EQ(valor("CSSondaReferencia").toInt(), 2);
    // 2.5 is stored as 2: a tie goes to the even integer.
    EXPECT_EQ(valor("FEPontoInicao").toInt(), 2);
    EXPECT_EQ(valor("ModoIgnicao").toInt(), 2);
    // List members are written as one string joined by '|'; entry 2 is 8, as in the object.
    EXPECT_EQ(valor("ConfiguracoesEntrada").toString().split('|').value(2), "8");
    // four temperature lists of N = 16 entries, with the program's decimal comma
    for (const char *nome : {"ICCorrecaoTempAr", "ICCorrecaoTempMotor", "IGCorrecaoTempAr", "IGCorrecaoTempMotor"})
        EXPECT_EQ(valor(nome).toString().split('|').size(), 16) << nome;
    EXPECT_TRUE(valor("IGCorrecaoTempAr").toString().startsWith("1,25|"));
    // Fixed lengths: 11 list entries here, 52 flag characters and 81 logger channel characters.
    EXPECT_EQ(valor("ICTPSBancadaA").toString().split('|').size(), 11);
    EXPECT_EQ(valor("Flag_Mapa_0_A").toString().size(), 52);
    EXPECT_EQ(valor("DataLoggerCanais").toString().size(), 81);
}

TEST_F(ClasseMapaArquivo, IdaEVoltaByteAByte)
{
    AplicarFormatoBrasileiro();
    TMapa m("ida", "EFI", imagem(2));
    // 0.1 + 0.2 is not exactly 0.3 as a double; the byte-for-byte comparison below shows such a
    // value is written again exactly as it was read.
    m.InjecaoCombustivel().CorrecaoSonda().ObjetivoWide = 0.1 + 0.2;
    m.Salvar();
    const QByteArray primeiro = lerArquivo(arquivo("ida"));

    // Abrir returns an empty pointer or a map whose name and file name come from the file.
    std::unique_ptr<TMapa> lido = TMapa::Abrir(arquivo("ida"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->NomeMapa, "ida");
    EXPECT_EQ(lido->NomeArquivo, arquivo("ida"));
    EXPECT_TRUE(std::equal(m.RxMapa.begin(), m.RxMapa.begin() + 2048, lido->RxMapa.begin()));
    EXPECT_EQ(lido->RodaFonica, m.RodaFonica);
    EXPECT_EQ(lido->InjecaoCombustivel().CorrecaoRPM.Count(), 101);
    EXPECT_EQ(lido->FFlag_Mapa_2_A, m.FFlag_Mapa_2_A);
    // Deleting the first file means the bytes compared next come only from the second save.
    QFile::remove(arquivo("ida"));
    lido->Salvar();
    EXPECT_EQ(lerArquivo(arquivo("ida")), primeiro);
}

TEST_F(ClasseMapaArquivo, ListaCurtaNaoEscreveArquivo)
{
    // A default map has empty lists, so Salvar raises EListError and no file is created.
    TMapa m;
    m.NomeMapa = "vazio";
    EXPECT_THROW(m.Salvar(), EListError);
    EXPECT_FALSE(QFile::exists(arquivo("vazio")));
}

TEST_F(ClasseMapaArquivo, NomeComPastaRecusado)
{
    TMapa m("ok", "EFI", imagem(3));
    // Any name containing a folder part, and the empty name, is refused when saving; the final
    // check shows "../fora" wrote nothing outside the maps folder.
    for (const char *nome : {"../fora", "a/b", "", ".."}) {
        SCOPED_TRACE(nome);
        m.NomeMapa = QString::fromLatin1(nome);
        EXPECT_THROW(m.Salvar(), Exception);
    }
    EXPECT_FALSE(QFile::exists(TMapa::PastaMapas() + "../fora.zmbx"));
}

TEST_F(ClasseMapaArquivo, MesmaImagemNaoPergunta)
{
    // Building a map with the same name and an identical image asks nothing and keeps the name.
    TMapa("igual", "EFI", imagem(4)).Salvar();
    TMapa m("igual", "EFI", imagem(4));
    EXPECT_TRUE(dialogos.perguntas.isEmpty());
    EXPECT_EQ(m.NomeMapa, "igual");
}

TEST_F(ClasseMapaArquivo, ImagemDiferentePerguntaESobrepoe)
{
    TMapa("velho", "EFI", imagem(5)).Salvar();
    // One yes: overwriting is accepted, so no rename box is shown and saving replaces the old file
    // with the new image.
    dialogos.confirmacoes = {true};
    TMapa m("velho", "EFI", imagem(6));
    ASSERT_EQ(dialogos.perguntas.size(), 1);
    EXPECT_EQ(dialogos.perguntas[0],
              "Atenção: Ja existe um mapa com esse nome \r\n\" velho \"\r\nDeseja sobrepor o mapa atual?");
    EXPECT_TRUE(dialogos.caixas.isEmpty());
    m.Salvar();
    EXPECT_TRUE(std::equal(m.RxMapa.begin(), m.RxMapa.begin() + 2048, TMapa::Abrir(arquivo("velho"))->RxMapa.begin()));
}

TEST_F(ClasseMapaArquivo, NaoENovoNomeGravaNoNovoArquivo)
{
    TMapa("velho", "EFI", imagem(5)).Salvar();
    const QByteArray velho = lerArquivo(arquivo("velho"));
    // No confirmation is queued, so overwriting is refused and the rename box opens; "a/b" is
    // refused and the box opens again with "a/b" as its starting value.
    dialogos.nomes = {QString("a/b"), QString("novo")}; // a name with a folder is asked again
    TMapa m("velho", "EFI", imagem(6));
    EXPECT_EQ(dialogos.caixas, QStringList({"Informe o novo nome do mapa|Novo nome: |velho",
                                            "Informe o novo nome do mapa|Novo nome: |a/b"}));
    EXPECT_EQ(m.NomeMapa, "novo");
    m.Salvar();
    EXPECT_EQ(m.NomeArquivo, arquivo("novo"));
    EXPECT_TRUE(QFile::exists(arquivo("novo")));
    // The old file is untouched because the map now saves under the new name.
    EXPECT_EQ(lerArquivo(arquivo("velho")), velho);
}

TEST_F(ClasseMapaArquivo, NovoNomeTambemExistentePerguntaDeNovo)
{
    TMapa("um", "EFI", imagem(7)).Salvar();
    TMapa("dois", "EFI", imagem(8)).Salvar();
    dialogos.nomes = {QString("dois")};
    // No for "um", then the new name "dois" also exists and is asked about again; the yes keeps
    // "dois".
    dialogos.confirmacoes = {false, true};
    TMapa m("um", "EFI", imagem(9));
    EXPECT_EQ(dialogos.perguntas.size(), 2);
    EXPECT_TRUE(dialogos.perguntas[1].contains("\" dois \""));
    EXPECT_EQ(m.NomeMapa, "dois");
}

TEST_F(ClasseMapaArquivo, NaoECancelarNaoGravaNada)
{
    TMapa("velho", "EFI", imagem(5)).Salvar();
    const QByteArray velho = lerArquivo(arquivo("velho"));
    // With nothing queued, the overwrite question gets no and the rename box is cancelled; the
    // name stays "velho" but saving under it is aborted and leaves the old file intact.
    TMapa m("velho", "EFI", imagem(6)); // no, then the input box is cancelled
    EXPECT_EQ(dialogos.caixas.size(), 1);
    EXPECT_EQ(m.NomeMapa, "velho");
    EXPECT_THROW(m.Salvar(), EAbort);
    EXPECT_EQ(lerArquivo(arquivo("velho")), velho);
    // another name is written as usual
    m.NomeMapa = "outro";
    m.Salvar();
    EXPECT_TRUE(QFile::exists(arquivo("outro")));
}

TEST_F(ClasseMapaArquivo, SemCaixasNaoSobrepoe)
{
    TMapa("velho", "EFI", imagem(5)).Salvar();
    // With no dialogs registered, a clash under an existing name cannot be confirmed, so saving
    // aborts.
    RegistrarDialogosMapa(nullptr);
    TMapa m("velho", "EFI", imagem(6));
    EXPECT_THROW(m.Salvar(), EAbort);
}

TEST_F(ClasseMapaArquivo, ArquivoMalFormadoRecusado)
{
    TMapa m("base", "EFI", imagem(10));
    m.Salvar();
    const QByteArray bom = lerArquivo(arquivo("base"));
    const TDataPacket pacote = ReadBinaryDataPacket(bom);
    const auto indice = [&](const char *nome) {
        for (int i = 0; i < pacote.Fields.size(); ++i)
            if (pacote.Fields[i].Name == QLatin1String(nome)) return i;
        return -1;
    };

    struct Caso {
        const char *nome;
        std::function<QByteArray()> dados;
    };
    // Copies the good packet, applies one change and serialises it, so each case differs from a
    // readable file in a single way.
    const auto alterado = [&](const std::function<void(TDataPacket &)> &f) {
        TDataPacket p = pacote;
        f(p);
        return WriteBinaryDataPacket(p);
    };
    const Caso casos[] = {
        {"vazio", [] { return QByteArray(); }},
        {"lixo", [] { return QByteArray("nao e um pacote"); }},
        {"cortado", [&] { return bom.left(bom.size() / 2); }},
        {"sem registro", [&] { return alterado([](TDataPacket &p) { p.Records.clear(); }); }},
        {"dois registros", [&] { return alterado([](TDataPacket &p) { p.Records << p.Records[0]; }); }},
        {"sem RxMAPA", [&] {
             // The field and its record value are removed at the same index, so the packet stays
             // consistent and the only fault is the missing image column.
             return alterado([&](TDataPacket &p) {
                 const int i = indice("RxMAPA");
                 p.Fields.removeAt(i);
                 p.Records[0].removeAt(i);
             });
         }},
        {"RxMAPA nulo", [&] { return alterado([&](TDataPacket &p) { p.Records[0][indice("RxMAPA")] = QVariant(); }); }},
        {"numero invalido",
         [&] { return alterado([&](TDataPacket &p) { p.Records[0][indice("ICCorrecaoRPM")] = "1|x"; }); }},
        {"flags curtas", [&] { return alterado([&](TDataPacket &p) { p.Records[0][indice("Flag_Mapa_2_A")] = "0101"; }); }},
        {"flag nao binaria",
         [&] { return alterado([&](TDataPacket &p) { p.Records[0][indice("DataLoggerCanais")] = QString(81, u'2'); }); }},
        {"ordinal fora", [&] { return alterado([&](TDataPacket &p) { p.Records[0][indice("RodaFonica")] = 12; }); }},
        {"entradas a menos",
         [&] { return alterado([&](TDataPacket &p) { p.Records[0][indice("ConfiguracoesSaida")] = "1|2"; }); }},
        {"tipo trocado", [&] {
             // The type and the value change together, so the value matches its declared type and
             // only the type is wrong.
             return alterado([&](TDataPacket &p) {
                 const int i = indice("TipoMapa");
                 p.Fields[i].DataType = ftFloat;
                 p.Records[0][i] = 1.0;
             });
         }},
    };
    // Every case overwrites the same file in the maps folder.
    const QString ruim = TMapa::PastaMapas() + "ruim.zmbx";
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        escreverArquivo(ruim, c.dados());
        // Every malformed variant must make Abrir throw Exception rather than return a map.
        EXPECT_THROW(TMapa::Abrir(ruim), Exception);
    }
    // the good packet still reads
    escreverArquivo(ruim, bom);
    // The same path with the good bytes opens, so the failures above come from the contents and
    // not from the file name.
    EXPECT_NO_THROW(TMapa::Abrir(ruim));
}

} // namespace

} // namespace casos_classe_mapa_arquivo
