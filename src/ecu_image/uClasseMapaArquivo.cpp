// The first-generation map file: a one-record client dataset of 216 fields saved as
// a binary data packet "<maps folder>/<NomeMapa>.zmbx", and the check, when a map is
// decoded, for an existing file of the same name.

#include "AppEnv.h"
#include "ClientDataSet.h"
#include "uClasseMapa.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>

namespace uClasseMapa {
namespace {

// Appended to the map name: the name step and Salvar both build the path as folder, name, then
// this.
const QString kExtensao = QStringLiteral(".zmbx");
// Checked before LoadFromFile in Abrir and in the overwrite check, so an oversized file is refused
// without being read.
constexpr qint64 kMaiorArquivo = 1024 * 1024; // a map file is a few kilobytes

// Never returns. The field-table lambdas call it to stop reading with an EDatabaseError that names
// the field.
[[noreturn]] void invalido(const char *campo, const QString &porque)
{
    throw EDatabaseError(QStringLiteral("Arquivo de mapa inválido: \"%1\" %2").arg(QLatin1String(campo), porque));
}

// A Double stored in an Integer field: nearest whole number, halves to even.
int arredondar(double v)
{
    // NaN has no nearest integer and becomes 0.
    if (std::isnan(v)) return 0;
    // Clamping first keeps the conversion to int defined: 1e12 becomes 2147483647 and -1e12
    // becomes -2147483647. In range, under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    constexpr double limite = std::numeric_limits<int>::max();
    return int(std::nearbyint(std::clamp(v, -limite, limite)));
}

// ---- lists as text ----------------------------------------------------------------------

// How many entries a list field holds: a fixed number, at most 31, or N (the entries
// of the fuel engine-temperature corrections).
constexpr int Ate31 = -1;
// Both markers are negative, so they cannot clash with a fixed count of 0 or more.
constexpr int N = -2;

// Gives the count of entries to write. That is regra itself when it is 0 or more, and for Ate31
// the list's count capped at 31 (a 40-entry list writes 31). For N it is the fuel
// CorrecaoTempMotor count, whatever list is being written.
int quantos(const TMapa &m, const TListaDouble &l, int regra)
{
    if (regra >= 0) return regra;
    if (regra == Ate31) return std::min(l.Count(), 31);
    return m.InjecaoCombustivel().CorrecaoTempMotor.Count();
}

// Joins the first n entries with '|' in FloatToStr's form, so [1.5, 2] becomes 1.5|2 or 1,5|2
// depending on the program's decimal separator.
QString textoNumeros(const TMapa &m, const TListaDouble &l, int regra)
{
    const int n = quantos(m, l, regra);
    QStringList partes;
    for (int i = 0; i < n; ++i) partes << FloatToStr(l[i]); // EListError on a short list
    return partes.join(u'|');
}

void lerNumeros(TListaDouble &l, const QString &texto, int regra, const char *campo)
{
    // written with the program's decimal separator; either separator reads
    TFormatSettings fs;
    // Entries are split on '|', so a comma can only be a decimal separator: 1,5|2 reads with ','
    // and gives 1.5 and 2.
    fs.DecimalSeparator = texto.contains(u',') ? u',' : u'.';
    // Empty text means no entries rather than one empty entry. That passes for Ate31 and N lists
    // and fails any fixed count above zero.
    const QStringList partes = texto.isEmpty() ? QStringList() : texto.split(u'|');
    const qsizetype n = partes.size();
    // An N list is read with at most 21 entries; an Ate31 list with at most 31.
    if ((regra >= 0 && n != regra) || (regra == Ate31 && n > 31) || (regra == N && n > 21))
        invalido(campo, QStringLiteral("tem %1 números").arg(n));
    // The list is replaced only after every entry has parsed, so a bad field leaves it as it was.
    TListaDouble nova;
    for (const QString &p : partes) {
        double v = 0;
        // Infinite and NaN values are refused as well as unreadable text.
        if (!TryStrToFloat(p, v, fs) || !std::isfinite(v)) invalido(campo, QStringLiteral("tem \"%1\"").arg(p));
        nova.Add(v);
    }
    l = nova;
}

// Writes exactly n entries, so the list must hold at least n. Salvar reads all values before
// writing anything, so a short list writes no file.
QString textoInteiros(const TListaInteger &l, int n)
{
    QStringList partes;
    for (int i = 0; i < n; ++i) partes << QString::number(l[i]);
    return partes.join(u'|');
}

void lerInteiros(TListaInteger &l, const QString &texto, int n, const char *campo)
{
    // There is no empty case: empty text splits into one empty part, which fails the count check
    // because each integer list takes 4 or more entries.
    const QStringList partes = texto.split(u'|');
    if (partes.size() != n) invalido(campo, QStringLiteral("tem %1 números").arg(partes.size()));
    TListaInteger nova;
    for (const QString &p : partes) {
        bool ok = false;
        // Plain integers only: text such as 1.0 fails toInt.
        const int v = p.toInt(&ok);
        if (!ok) invalido(campo, QStringLiteral("tem \"%1\"").arg(p));
        nova.Add(v);
    }
    l = nova;
}

// One character per flag: "1" when the flag is "1", else "0".
template <size_t K>
QString textoFlags(const std::array<QString, K> &flags)
{
    QString t;
    for (const QString &f : flags) t += f == QLatin1String("1") ? u'1' : u'0';
    return t;
}

// The text must be exactly K characters, each 0 or 1. For the 52-flag group, 51 or 53 characters
// fail.
template <size_t K>
void lerFlags(std::array<QString, K> &flags, const QString &texto, const char *campo)
{
    if (texto.size() != qsizetype(K) || std::any_of(texto.begin(), texto.end(), [](QChar c) { return c != u'0' && c != u'1'; }))
        invalido(campo, QStringLiteral("não tem %1 flags").arg(K));
    // Each flag becomes a one-character string, the form textoFlags reads back.
    for (size_t i = 0; i < K; ++i) flags[i] = texto.mid(qsizetype(i), 1);
}

// ---- the fields -------------------------------------------------------------------------

struct TCampoArquivo {
    // The field's name in the dataset. Abrir finds fields by this name, so the table's order
    // matters only for writing.
    const char *nome;
    TFieldType tipo;
    // The minimum width for text fields and the byte length of the image field; 0 for the rest.
    int tamanho;
    QVariant (*ler)(const TMapa &);                // a null value is not written
    void (*gravar)(TMapa &, const QVariant &);     // nullptr: not read back
};

// Float field read and written as double.
#define FL(nome, expr)                                                                             \
    TCampoArquivo{nome, ftFloat, 0, [](const TMapa &m) { return QVariant(double(m.expr)); },       \
                  [](TMapa &m, const QVariant &v) { m.expr = v.toDouble(); }}
// Integer field for an integer member.
#define IN(nome, expr)                                                                             \
    TCampoArquivo{nome, ftInteger, 0, [](const TMapa &m) { return QVariant(int(m.expr)); },        \
                  [](TMapa &m, const QVariant &v) { m.expr = v.toInt(); }}
// Integer field for a double member. arredondar rounds on save, so 7.6 is stored as 8 and read
// back as 8.0.
#define IR(nome, expr)                                                                             \
    TCampoArquivo{nome, ftInteger, 0, [](const TMapa &m) { return QVariant(arredondar(m.expr)); }, \
                  [](TMapa &m, const QVariant &v) { m.expr = v.toInt(); }}
// Integer field for an enumeration. The ordinal is written, and on reading an ordinal outside 0 to
// membros-1 stops the open: with membros 12, a RodaFonica of 12 is refused.
#define EN(nome, expr, membros)                                                                    \
    TCampoArquivo{nome, ftInteger, 0, [](const TMapa &m) { return QVariant(int(m.expr)); },        \
                  [](TMapa &m, const QVariant &v) {                                                \
                      const int o = v.toInt();                                                     \
                      if (o < 0 || o >= membros) invalido(nome, QStringLiteral("tem %1").arg(o));  \
                      m.expr = static_cast<std::remove_reference_t<decltype(m.expr)>>(o);          \
                  }}
#define BO(nome, expr)                                                                             \
    TCampoArquivo{nome, ftBoolean, 0, [](const TMapa &m) { return QVariant(bool(m.expr)); },       \
                  [](TMapa &m, const QVariant &v) { m.expr = v.toBool(); }}
// Text field holding a '|'-joined number list; regra is a fixed count, Ate31 or N.
#define LN(nome, tamanho, expr, regra)                                                             \
    TCampoArquivo{nome, ftString, tamanho,                                                         \
                  [](const TMapa &m) { return QVariant(textoNumeros(m, m.expr, regra)); },         \
                  [](TMapa &m, const QVariant &v) { lerNumeros(m.expr, v.toString(), regra, nome); }}
// Text field of exactly n integers.
#define LI(nome, tamanho, expr, n)                                                                 \
    TCampoArquivo{nome, ftString, tamanho, [](const TMapa &m) { return QVariant(textoInteiros(m.expr, n)); }, \
                  [](TMapa &m, const QVariant &v) { lerInteiros(m.expr, v.toString(), n, nome); }}
// Text field of one 0 or 1 character per flag.
#define LF(nome, tamanho, expr)                                                                    \
    TCampoArquivo{nome, ftString, tamanho, [](const TMapa &m) { return QVariant(textoFlags(m.expr)); }, \
                  [](TMapa &m, const QVariant &v) { lerFlags(m.expr, v.toString(), nome); }}
// A field that is created but left null on saving and skipped on opening. Abrir still requires it,
// with the given type.
#define VAZIO(nome, tipo) TCampoArquivo{nome, tipo, 0, [](const TMapa &) { return QVariant(); }, nullptr}

// Short forms for the table. CLP is a string literal that the compiler joins to each limits field
// name.
#define IC InjecaoCombustivel()
#define IG Ignicao()
#define CL ConfigurarLimites()
#define FE FuncoesEspeciais()
#define CS IC.CorrecaoSonda()
#define ML IG.CorrecaoMarchaLenta()
#define CLP "ConfigurarLimites"

// The order sets the dataset's field order, and Salvar pairs values with fields by position in
// this table. DataHora holds the save time and PosicaoMAPA is always 1; neither is read back.
// NomeMapa is restored, but the path is not rebuilt from it.
const TCampoArquivo campos[] = {
    {"NomeMapa", ftString, 35, [](const TMapa &m) { return QVariant(m.NomeMapa); },
     [](TMapa &m, const QVariant &v) { m.NomeMapa = v.toString(); }},
    {"DataHora", ftDateTime, 0, [](const TMapa &) { return QVariant(Now()); }, nullptr},
    {"PosicaoMAPA", ftInteger, 0, [](const TMapa &) { return QVariant(1); }, nullptr},
    EN("TipoMapa", TipoMapa, 2),
    FL("LimiteMapasMAP", LimiteMapasMAP),
    FL("LimiteMapasRPM", LimiteMapasRPM),
    EN("MarchaLenta", MarchaLenta, 2),
    EN("ModoInjecao", ModoInjecao, 4),
    EN("BancadaB", BancadaB, 2),
    EN("ModoOperacao", ModoOperacao, 3),
    IN("LentaTPSAbaixo", LentaTPSMax),
    FL("LentaRPMAbaixo", LentaRPMMax),
    FL("DeadTimeA", DeadTimeA),
    FL("DeadTimeB", DeadTimeB),
    IN("NumeroCilindro", NumeroCilindro),
    EN("LeituraRotacao", LeituraRotacao, 3),
    EN("RodaFonica", RodaFonica, 12),
    IN("DenteSincronismo", DenteSincronismo),
    VAZIO("SincronismoFase", ftInteger),
    EN("SensorRotacao", SensorRotacao, 4),
    EN("TipoBobina", TipoBobina, 3),
    EN("ModoIgnicao", ModoIgnicao, 3),
    EN("ModuloIgnicao", ModuloIgnicao, 3),
    FL("TempFrio", TempFrio),
    FL("TempQuente", TempQuente),
    LI("ConfiguracoesEntrada", 50, ConfigurarEntrada, 5),
    LI("ConfiguracoesSaida", 100, ConfigurarSaidas, 8),
    LI("ConfiguracoesSensores", 30, ConfigurarSensores, 4),
    LF("Flag_Mapa_0_A", 100, FFlag_Mapa_0_A),
    LF("Flag_Mapa_2_A", 100, FFlag_Mapa_2_A),
    LF("DataLoggerCanais", 200, FDataLogger_Canais),
    {"RxMAPA", ftBytes, TMapa::TamanhoImagem,
     [](const TMapa &m) { return QVariant(QByteArray(reinterpret_cast<const char *>(m.RxMapa.data()), TMapa::TamanhoImagem)); },
     [](TMapa &m, const QVariant &v) {
         // The stored image must be exactly 2048 bytes. It fills the first 2048 bytes of RxMapa,
         // and the 2049th keeps its zero.
         const QByteArray b = v.toByteArray();
         if (b.size() != TMapa::TamanhoImagem) invalido("RxMAPA", QStringLiteral("tem %1 bytes").arg(b.size()));
         std::copy(b.begin(), b.end(), m.RxMapa.begin());
     }},
    BO("MLHabilitado", IC.MarchaLentaPorTPS().Habilitado),
    FL("MLTempoInjecao", IC.MarchaLentaPorTPS().TempoInjecao),
    FL("MLCorrecaoMotorFrio", IC.MarchaLentaPorTPS().CorrecaoMotorFrio),
    IN("MLTPSAbaixo", IC.MarchaLentaPorTPS().TPSAbaixo),
    FL("MLRPMAbaixo", IC.MarchaLentaPorTPS().RPMAbaixo),
    LN("ICMapBancadaA", 600, IC.MapBancadaA, Ate31),
    LN("ICMapBancadaB", 600, IC.MapBancadaB, Ate31),
    LN("ICTPSBancadaA", 300, IC.TPSBancadaA, 11),
    LN("ICTPSBancadaB", 300, IC.TPSBancadaB, 11),
    LN("ICCorrecaoMAP", 600, IC.CorrecaoMAP, 31),
    LN("ICCorrecaoTempAr", 400, IC.CorrecaoTempAr, N),
    LN("ICCorrecaoTempMotor", 400, IC.CorrecaoTempMotor, N),
    LN("ICCorrecaoTPS", 300, IC.CorrecaoTPS, 11),
    LN("ICCorrecaoRPM", 600, IC.CorrecaoRPM, 101),
    LN("ICCorrecaoBateria", 200, IC.CorrecaoBateria, 8),
    FL("CSRPMMin", CS.RPMMin),
    IN("CSTempMotor", CS.TempMotor),
    IN("CSSondaReferencia", CS.QtdSonda),
    FL("CSObjetivoNarrow", CS.ObjetivoNarrow),
    FL("CSObjetivoWide", CS.ObjetivoWide),
    IN("CSAquecimento", CS.Aquecimento),
    FL("CSCorrecaoPos", CS.CorrecaoPos),
    IR("CSIntervIgn", CS.IntervIgn),
    FL("CSRPMMax", CS.RPMMax),
    BO("CSHabilitada", CS.Habilitada),
    FL("CSCorrecaoNeg", CS.CorrecaoNeg),
    IN("CSTpsAbaixo", CS.TpsAbaixo),
    FL("CSMapAbaixo", CS.MapAbaixo),
    BO("COHabilitado", IC.CutOff().Habilitado),
    FL("CORotacaoAcima", IC.CutOff().RotacaoAcima),
    FL("COTPS0em", IC.CutOff().TPS0em),
    BO("COETPSFecharTotalmente", IC.CutOff().ETPSFecharTotalmente),
    BO("PFHabilitado", IC.PartidaFrio().Habilitado),
    FL("PFAcioneInjetoresPor", IC.PartidaFrio().AcioneInjetoresPor),
    BO("PFUtilizarBotaoCorte", IC.PartidaFrio().UtilizarBotaoCorte),
    EN("PFBancada", IC.PartidaFrio().Bancada, 3),
    BO("APLigado", IC.AuxiliarPartida().Ligado),
    FL("APMotorFrio", IC.AuxiliarPartida().MotorFrio),
    FL("APMotorQuente", IC.AuxiliarPartida().MotorQuente),
    FL("APAbaixoDe", IC.AuxiliarPartida().AbaixoDe),
    EN("APBancada", IC.AuxiliarPartida().Bancada, 3),
    FL("APCorrigirETPS", IC.AuxiliarPartida().CorrigirETPS),
    FL("APManterCorrecaoETPS", IC.AuxiliarPartida().ManterCorrecaoETPS),
    BO("ARLigado", IC.AceleracaoRapida().Ligado),
    FL("ARMotorFrio", IC.AceleracaoRapida().MotorFrio),
    FL("ARMotorQuente", IC.AceleracaoRapida().MotorQuente),
    EN("ARAceleracaoRapidaPor", IC.AceleracaoRapida().AceleracaoRapidaPor, 2),
    IN("ARQuandoVariar", IC.AceleracaoRapida().QuandoVariar),
    FL("ARAbaixoDe", IC.AceleracaoRapida().AbaixoDe),
    EN("ARBancada", IC.AceleracaoRapida().Bancada, 3),
    LN("IGAvancoRPM", 600, IG.AvancoPorRotacao, 101),
    LN("IGCorrecaoTPS", 600, IG.CorrecaoPorTPS, 11),
    LN("IGCorrecaoMAP", 600, IG.CorrecaoPorMAP, 31),
    LN("IGCorrecaoTempAr", 400, IG.CorrecaoPorTempAr, N),
    LN("IGCorrecaoTempMotor", 400, IG.CorrecaoPorTempMotor, N),
    LN("IGCargaBobina", 200, IG.CargaDeBobina, 11),
    BO("IGCorrecaoMLHabilitado", ML.Habilitado),
    IN("IGCorrecaoMLArCondicionadoLigado", ML.ArCondicionadoLigado),
    FL("IGCorrecaoMLFaixaDeOpAcima", ML.FaixaDeOpAcima),
    FL("IGCorrecaoMLFaixaDeOpAbaixo", ML.FaixaDeOpAbaixo),
    FL("IGCorrecaoMLObjetivoFrio", ML.ObjetivoFrio),
    FL("IGCorrecaoMLObjetivoQuente", ML.ObjetivoQuente),
    FL("IGCorrecaoMLAvancoMinimo", ML.AvancoMinimo),
    FL("IGCorrecaoMLAvancoMaximo", ML.AvancoMaximo),
    IN("IGCorrecaoMLVelocidadeAtuacao", ML.VelocidadeDeAtuacao),
    BO(CLP "RotacaoMaximaHabilitado", CL.RotacaoMaximaHabilitado),
    BO(CLP "RotacaoMaximaAlerta", CL.RotacaoMaximaAlerta),
    FL(CLP "RotacaoMaximaCorteDeGiro", CL.RotacaoMaximaCorteDeGiro),
    IN(CLP "RotacaoMaximaCorteDeGiroPor", CL.RotacaoMaximaCorteDeGiroPor),
    BO(CLP "PressaoTurboHabilitado", CL.PressaoTurboHabilitado),
    BO(CLP "PressaoTurboAlterta", CL.PressaoTurboAlterta),
    FL(CLP "PressaoTurboCorteAcima", CL.PressaoTurboCorteAcima),
    FL(CLP "PressaoTurboLiberaEm", CL.PressaoTurboLiberaEm),
    BO(CLP "AvancoIgHabilitado", CL.AvancoIgHabilitado),
    BO(CLP "AvancoIgAlerta", CL.AvancoIgAlerta),
    FL(CLP "AvancoIgAvanco", CL.AvancoIgAvanco),
    BO(CLP "TempMotorHabilitado", CL.TempMotorHabilitado),
    BO(CLP "TempMotorAlerta", CL.TempMotorAlerta),
    IN(CLP "TempMotorCorteEm", CL.TempMotorCorteEm),
    FL(CLP "TempMotorLimitarRotacao", CL.TempMotorLimitarRotacao),
    BO(CLP "PressaoMaxOleoHabilitado", CL.PressaoMaxOleoHabilitado),
    BO(CLP "PressaoMaxOleoAlerta", CL.PressaoMaxOleoAlerta),
    FL(CLP "PressaoMaxOleoCorteEm", CL.PressaoMaxOleoCorteEm),
    FL(CLP "PressaoMaxOleoMedicaoAcima", CL.PressaoMaxOleoMedicaoAcima),
    BO(CLP "PressaoMinOleoHabilitado", CL.PressaoMinOleoHabilitado),
    BO(CLP "PressaoMinOleoAlerta", CL.PressaoMinOleoAlerta),
    FL(CLP "PressaoMinOleoCorteEm", CL.PressaoMinOleoCorteEm),
    FL(CLP "PressaoMinOleoMedicaoAcima", CL.PressaoMinOleoMedicaoAcima),
    IN(CLP "PressaoMinOleoApagarMotor", CL.PressaoMinOleoApagarMotor),
    BO(CLP "PressaoMinCombHabilitado", CL.PressaoMinCombHabilitado),
    BO(CLP "PressaoMinCombAlerta", CL.PressaoMinCombAlerta),
    FL(CLP "PressaoMinCombCorteEm", CL.PressaoMinCombCorteEm),
    FL(CLP "PressaoMinCombMedicaoAcima", CL.PressaoMinCombMedicaoAcima),
    FL("FECorteBurnout", FE.CorteBurnout),
    FL("FECorteArrancada", FE.CorteArrancada().CorteArrancada),
    FL("FELiberarCorte", FE.CorteArrancada().LiberarCorte),
    IR("FEPontoInicao", FE.CorteArrancada().PontoInicao),
    IR("FEAjusteInjecao", FE.CorteArrancada().AjusteInjecao),
    FL("FEAplicarAjustes", FE.CorteArrancada().AplicarAjustes),
    FL("FEManterBotaoPressionado", FE.CorteArrancada().ManterBotaoPressionado),
    BO("FECorteInstantaneo", FE.CorteArrancada().CorteInstantaneo),
    IR("FEManterCorrecaoPor", FE.CorteArrancada().ManterCorrecaoPor),
    IR("FELiberacaoSuavePor", FE.CorteArrancada().LiberacaoSuavePor),
    LN("FEControleLargadaPontos", 50, FE.ControleLargadaPontos, 8),
    LN("FEControleLargadaRPM", 100, FE.ControleLargadaRPM, 8),
    VAZIO("FEControleLargadaAtivo", ftBoolean),
    BO("SLAtivo", FE.ShiftPorRPM().ShiftLight().Ativo),
    FL("SLComecaPiscarAntes", FE.ShiftPorRPM().ShiftLight().ComecaPiscarAntes),
    FL("SLLigarRPM", FE.ShiftPorRPM().ShiftLight().LigarRPM),
    BO("SLSinalInvertido", FE.ShiftPorRPM().ShiftLight().SinalInvertido),
    BO("SSAtivo", FE.ShiftPorRPM().ShiftStage().Ativo),
    EN("SSModo", FE.ShiftPorRPM().ShiftStage().Modo, 2),
    FL("SSLigarRPM", FE.ShiftPorRPM().ShiftStage().LigarRPM),
    FL("SSDesligarRPM", FE.ShiftPorRPM().ShiftStage().DesligarRPM),
    BO("SSSinalInvertido", FE.ShiftPorRPM().ShiftStage().SinalInvertido),
    BO("PSAtivo", FE.PowerShift().Ativo),
    IN("PSTPSMinimo", FE.PowerShift().TPSMinimo),
    FL("PSRPMMinimo", FE.PowerShift().RPMMinimo),
    FL("PSTempoCorteIgnicao", FE.PowerShift().TempoCorteIgnicao),
    FL("PSAvancoIgnicao", FE.PowerShift().AvancoIgnicao),
    IR("PSCombustivel", FE.PowerShift().Combustivel),
    IN("PSTempoDecaimento", FE.PowerShift().TempoDecaimento),
    FL("PSRearmeBotaoSolto", FE.PowerShift().RearmeBotaoSolto),
    BO("PSAcionamentoInvertido", FE.PowerShift().AcionamentoInvertido),
    BO("PressStageAtivo", FE.PressureStage().Ativo),
    EN("PressStageModo", FE.PressureStage().Modo, 2),
    FL("PressStageLigarBar", FE.PressureStage().LigarBar),
    FL("PressStageDesligarBar", FE.PressureStage().DesligarBar),
    BO("PressStageAcionamentoInvertido", FE.PressureStage().AcionamentoInvertido),
    BO("MLAtivo", FE.ControleMarchaLenta().Ativo),
    IN("MLManterAcionadoAbaixo", FE.ControleMarchaLenta().ManterAcionadoAbaixo),
    FL("MLAcionarAbaixoDe", FE.ControleMarchaLenta().AcionarAbaixoDe),
    IN("MLPermanecerAcionadoPor", FE.ControleMarchaLenta().PermanecerAcionadoPor),
    IN("MLPermanecerPartidaPor", FE.ControleMarchaLenta().PermanecerPartidaPor),
    IR("MLCorrigirInjecao", FE.ControleMarchaLenta().CorrigirInjecao),
    IN("VMLigarCom", FE.VentoinhaMotor().LigarCom),
    IN("VMDesligarCom", FE.VentoinhaMotor().DesligarCom),
    FL("VMCorrigirETPS", FE.VentoinhaMotor().CorrigirETPS),
    IN("VMManterCorrecaoETPS", FE.VentoinhaMotor().ManterCorrecaoETPS),
    BO("ALRAtivo", FE.AntiLagRally().Ativo),
    IN("ALRCondideraTPSSolto", FE.AntiLagRally().CondideraTPSSolto),
    IN("ALRPermanecerALPPor", FE.AntiLagRally().PermanecerALPPor),
    FL("ALRALSLentaCorte", FE.AntiLagRally().ALSLentaCorte),
    FL("ALRALSLentaCorrIgnicao", FE.AntiLagRally().ALSLentaCorrIgnicao),
    IR("ALRALSLentaCorrInjecao", FE.AntiLagRally().ALSLentaCorrInjecao),
    FL("ALRALSCorte1", FE.AntiLagRally().ALSCorte1),
    FL("ALRALSAvanco1", FE.AntiLagRally().ALSAvanco1),
    IR("ALRALSCorrigir1", FE.AntiLagRally().ALSCorrigir1),
    FL("ALRALSCorte2", FE.AntiLagRally().ALSCorte2),
    FL("ALRALSAvanco2", FE.AntiLagRally().ALSAvanco2),
    IR("ALRALSCorrigir2", FE.AntiLagRally().ALSCorrigir2),
    FL("ALRALSCorte3", FE.AntiLagRally().ALSCorte3),
    FL("ALRALSAvanco3", FE.AntiLagRally().ALSAvanco3),
    IR("ALRALSCorrigir3", FE.AntiLagRally().ALSCorrigir3),
    BO("ALTAtivo", FE.AntiLagTurbo().Ativo),
    FL("ALTIniciar", FE.AntiLagTurbo().Iniciar),
    FL("ALTTerminar", FE.AntiLagTurbo().Terminar),
    FL("ALTCorrigirPonto", FE.AntiLagTurbo().CorrigirPonto),
    IN("ALTEnriquecer", FE.AntiLagTurbo().Enriquecer),
    IN("ALTTPSMinimo", FE.AntiLagTurbo().TPSMinimo),
    BO("CACAtivo", FE.ControleArCondicionado().Ativo),
    FL("CACRotacaoMinima", FE.ControleArCondicionado().RotacaoMinima),
    FL("CACAtrasoParaLigarEmbreagem", FE.ControleArCondicionado().AtrasoParaLigarEmbreagem),
    FL("CACAtrasoParaLigarVentoinhaAr", FE.ControleArCondicionado().AtrasoParaLigarVentoinhaAr),
    IR("CACCorrigirInjecao", FE.ControleArCondicionado().CorrigirInjecao),
    FL("CACCorrigirIgnicao", FE.ControleArCondicionado().CorrigirIgnicao),
    FL("CACCorrigirEPTS", FE.ControleArCondicionado().CorrigirEPTS),
    BO("CACAtivarSolenoideLenta", FE.ControleArCondicionado().AtivarSolenoideLenta),
    IN("CACAutoDesligarTPSAcima", FE.ControleArCondicionado().AutoDesligarTPSAcima),
    IN("CBNBooster", FE.ControleBooster().NBooster),
    IN("CBBoosterBurnout", FE.ControleBooster().BoosterBurnout),
    EN("CBBoosterAcionadoPor", FE.ControleBooster().BoosterAcionadoPor, 2),
    BO("CBManterBoosterAcionado", FE.ControleBooster().ManterBoosterAcionado),
    FL("CBTempoBooster1", FE.ControleBooster().TempoBooster1),
    FL("CBTempoBooster2", FE.ControleBooster().TempoBooster2),
    FL("CBTempoBooster3", FE.ControleBooster().TempoBooster3),
    FL("CBTempoBooster4", FE.ControleBooster().TempoBooster4),
    BO("RNAtivo", FE.RetardoNitro().Ativo),
    FL("RNRotacaoMinima", FE.RetardoNitro().RotacaoMinima),
    IR("RNTPSMinimo", FE.RetardoNitro().TPSMinimo),
    LN("RNNitroRPM", 200, FE.RetardoNitro().NitroRPM, 7),
    BO("CVAtivo", FE.ComandoVariavel().Ativo),
    FL("CVAcionarComandoAcima", FE.ComandoVariavel().AcionarComandoAcima),
    BO("CVAcionamentoInvertido", FE.ComandoVariavel().AcionamentoInvertido),
};
// The field count is checked at compile time, so adding or removing an entry needs this number
// changed too.
static_assert(std::size(campos) == 216);

// A name that stays one file in the maps folder.
bool nomeSimples(const QString &nome)
{
    // Rejects blank names, the two directory names and any separator or control character. So a/b
    // fails, while ..x passes.
    if (nome.trimmed().isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")) return false;
    return std::none_of(nome.begin(), nome.end(),
                        [](QChar c) { return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// True when the file's stored image differs from the map's. An unreadable image
// field leaves the answer "not different"; a file that does not open throws.
bool imagemDiferente(const QString &arquivo, const TMapa &m)
{
    if (QFileInfo(arquivo).size() > kMaiorArquivo) throw EDatabaseError(QStringLiteral("Arquivo de mapa grande demais."));
    TClientDataSet cds;
    // Loading stays outside the try, so a file that fails to load throws to the caller.
    cds.LoadFromFile(arquivo);
    try {
        // Any Exception from the lookup or the read is caught and gives the not-different answer,
        // as a null field does.
        const TField *f = cds.FieldByName(QStringLiteral("RxMapa"));
        if (f->IsNull()) return false;
        const QByteArray b = f->AsBytes();
        // A shorter stored image counts as different. With 2047 stored bytes that all match, index
        // 2047 is past its end and the result is true.
        for (int i = 0; i < TMapa::TamanhoImagem; ++i)
            if (i >= b.size() || uint8_t(b[i]) != m.RxMapa[size_t(i)]) return true;
    } catch (const Exception &) {
    }
    return false;
}

} // namespace

// Picks the map's name and path before decoding. It loops while the path names an existing file
// whose stored image differs. On each pass the user may confirm overwriting or give a new name,
// which is then checked in turn. Example: map X with a differing X.zmbx, the user declines and
// types Y, Y.zmbx does not exist, so NomeMapa becomes Y. A name that is not simple is accepted
// here unchecked, and Salvar throws on it later.
void TMapa::escolherNomeArquivo(const QString &nomeMapa)
{
    const QString pasta = PastaMapas();
    QDir().mkpath(pasta);
    QString nome = nomeMapa;
    // Cleared first so that a refusal from an earlier decoding does not block saving under this
    // one.
    FArquivoRecusado.clear();
    for (;;) {
        // Kept in step on each pass, so on every return NomeMapa and NomeArquivo name the same
        // file.
        NomeMapa = nome;
        NomeArquivo = pasta + nome + kExtensao;
        // Returns without asking when the name is not simple, no file exists, or the stored image
        // equals RxMapa. imagemDiferente throws for an oversized file.
        if (!nomeSimples(nome) || !QFileInfo::exists(NomeArquivo) || !imagemDiferente(NomeArquivo, *this)) return;

        IDialogosMapa *dialogos = DialogosMapa();
        const QString texto = QStringLiteral("Atenção: Ja existe um mapa com esse nome ") + QStringLiteral("\r\n\" ")
                              + nome + QStringLiteral(" \"\r\n") + QStringLiteral("Deseja sobrepor o mapa atual?");
        // Yes keeps this name and path, and Salvar will overwrite the file.
        if (dialogos && dialogos->Confirmar(texto)) return;
        // a new name, asked until it is one plain file name; the new name is checked too
        QString novo = nome;
        // The prompt starts with the current name as its default, and the loop asks again while
        // the answer is not a simple name.
        do {
            if (!dialogos
                || !dialogos->InformarTexto(QStringLiteral("Informe o novo nome do mapa"), QStringLiteral("Novo nome: "), novo)) {
                FArquivoRecusado = NomeArquivo; // neither overwritten nor renamed: Salvar writes nothing
                return;
            }
        } while (!nomeSimples(novo));
        // The simple new name goes back through the existence and image checks.
        nome = novo;
    }
}

// Rebuilds the path from the current NomeMapa, so a name changed after decoding saves under that
// name. All values are read before the dataset is built, and the file gets one record with the 216
// fields.
void TMapa::Salvar()
{
    const QString pasta = PastaMapas();
    NomeArquivo = pasta + NomeMapa + kExtensao;
    // Checked after NomeArquivo is set, so a rejected name still leaves NomeArquivo pointing at
    // it.
    if (!nomeSimples(NomeMapa)) throw Exception(QStringLiteral("Nome de mapa inválido: \"%1\"").arg(NomeMapa));
    // Compares full paths, so after NomeMapa is changed to another name the refusal no longer
    // applies.
    if (!FArquivoRecusado.isEmpty() && NomeArquivo == FArquivoRecusado) Abort();

    // Runs before the values are read, so the saved input list holds the adjusted entry. It also
    // changes the map itself and needs three input entries.
    AjustarEntradaSequencial();
    // every value first: a short list fails here, before anything is written
    QList<QVariant> valores;
    for (const TCampoArquivo &c : campos) valores << c.ler(*this);

    TClientDataSet cds;
    for (size_t i = 0; i < std::size(campos); ++i) {
        const TCampoArquivo &c = campos[i];
        // a text longer than its field widens the field instead of being cut
        const int tamanho = c.tipo == ftString ? std::max<int>(c.tamanho, int(valores[qsizetype(i)].toString().size()))
                                               : c.tamanho;
        // Example: 120 characters of output text for ConfiguracoesSaida, sized 100, gets a field
        // 120 wide.
        cds.FieldDefs().Add(QLatin1String(c.nome), c.tipo, tamanho);
    }
    cds.CreateDataSet();
    cds.Append();
    for (size_t i = 0; i < std::size(campos); ++i) {
        const QVariant &v = valores[qsizetype(i)];
        // Null values, those of the VAZIO fields, stay null in the record.
        if (v.isNull()) continue;
        TField *f = cds.Fields(int(i));
        // DataHora's value goes through SetAsDateTime from its number; every other value is set as
        // it stands.
        if (campos[i].tipo == ftDateTime)
            f->SetAsDateTime(v.toDouble());
        else
            f->SetValue(v);
    }
    cds.Post();
    // Created again because a map made without the name step, as Abrir builds it, never created
    // the folder.
    QDir().mkpath(pasta);
    cds.SaveToFile(NomeArquivo, dfBinary);
}

// Builds a map from a file without decoding or the name step: the single record's fields are
// checked and copied through the table's writers, RxMapa included. A field that is absent or has
// another type fails, even one that is never read back. The first bad field throws, and the partly
// filled map is freed with its unique_ptr.
std::unique_ptr<TMapa> TMapa::Abrir(const QString &arquivo)
{
    if (QFileInfo(arquivo).size() > kMaiorArquivo) throw EDatabaseError(QStringLiteral("Arquivo de mapa grande demais."));
    TClientDataSet cds;
    cds.LoadFromFile(arquivo);
    if (cds.RecordCount() != 1)
        throw EDatabaseError(QStringLiteral("Arquivo de mapa inválido: %1 registros").arg(cds.RecordCount()));
    cds.First();

    auto m = std::make_unique<TMapa>();
    for (const TCampoArquivo &c : campos) {
        const TField *f = cds.FindField(QLatin1String(c.nome));
        if (!f || f->DataType() != c.tipo) invalido(c.nome, QStringLiteral("falta ou tem outro tipo"));
        if (c.gravar == nullptr) continue;
        // A null image fails, and other null non-text fields keep the new map's start values. A
        // null text field is passed on as empty text: that gives an empty NomeMapa and an empty
        // Ate31 or N list, and fails fixed-count lists and flags.
        if (f->IsNull()) {
            if (c.tipo == ftBytes) invalido(c.nome, QStringLiteral("está vazio"));
            if (c.tipo != ftString) continue; // the map keeps its start value
        }
        c.gravar(*m, f->IsNull() ? QVariant(QString()) : f->Value());
    }
    // The path that was opened, which need not be in the maps folder or match NomeMapa.
    m->NomeArquivo = arquivo;
    return m;
}

} // namespace uClasseMapa
