// Every four-language text says the same thing in each language, shows in the language
// chosen and fits where it is shown.
//  - The tables of the sources: every {"pt", "en", "fr", "es"} initialiser of src/, read
//    from the files themselves, one test per file. An English, French or Spanish text
//    equal to another language's (names, units and codes listed in kIguaisEmTodos) is
//    a text left untranslated; a Portuguese-only word on English, French or Spanish is
//    Portuguese shown to someone who chose another language.
//  - The set-up forms as a tuner sees them, in each language: every caption, unit,
//    check box and combo item resolves in that language (not empty, not the Portuguese
//    nor the English one unless listed), holds no Portuguese-only word, and fits its
//    widget.

#include "../ecu_image/MontarMapa.h"

#include "VerificacaoVisual.h"
#include "uConfigLocal.h"
#include "uDiagrama.h"
#include "uFormCaracteristicasDoMotor.h"
#include "uFormConfiguracao.h"
#include "uFormConfiguracaoIgnicao.h"
#include "uFormConfiguracaoInjecao.h"
#include "uFormConfigurarEntradaSaidas.h"
#include "uFormConfigurarLimites.h"
#include "uFormInjecaoRapida.h"
#include "uFormInterfaces.h"
#include "uFormSensoresECalibracoes.h"
#include "uFormSondaLambda.h"
#include "uRegistroAjustesAdicionais.h"
#include "uZembrax.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

const char *const kIdiomas[] = {"pt", "en", "fr", "es"};

// Texts that are the same in two or more languages because they are names, units,
// codes or words the languages share. Only a text listed here may repeat another
// language's text.
const QStringList kIguaisEmTodos = {
    // units, codes, names
    "RPM", "TPS", "MAP", "bar", "°C", "%", "ms", "V", "s", "mV", "Hz", "Lambda", "AFR", "EGT", "PWM", "Hall", "MSD",
    "VR", "X9", "EFI-J9", "Datalogger", "Burnout", "Backfire", "Two-step", "TWO STEP", "START/STOP", "Shift light",
    "Anti-lag", "Anti-Lag", "Cut-off", "Deadtime", "BEEP", "FLASH", "USB", "PC", "ECU", "OK", "Normal", "Turbo",
    "Nitro", "Boost", "Zembrax", "Zembrax ECU Engine Manager", "Email", "E-mail", "Log", "Logger", "Min", "Max",
    "Mín", "Máx", "Total", "Flex", "Nissan", "GM", "Ford", "Fiat", "VW", "Bosch", "Marelli",
    "Narrow band", "Wide band 1,3", "Wide band K5", "Shift gear", "Backfire?", "Boost PWM / Nitro", "No", "NO",
    "° APMS", "START/STOP", "Solo START", "Exportar PDF", "Ajustes", "volts", "lambda", "Bar", "sec.", "seg.",
    "Siemens 360", "VDO 360", "50Hz ( 20ms ) 55s", "20Hz ( 50ms ) 2min17s", "100Hz ( 10 ms )", "Shift alert",
    "Lambda de -1,0bar", "Lambda de 0 bar", "Valor lambda low", "Valor lambda high", "TPS mínimo",
    // words the languages share
    "Injection", "Configuration", "Confirmation", "Information", "Version", "Type", "Correction", "Tension",
    "Temperatura", "Cilindros", "Tipo", "Sensor", "Sensor personalizado", "Entrada auxiliar", "Ajuste fino",
    "Tipo de bobina", "Tipo de sonda", "Mapa", "Bancada", "Invertido", "Subida", "Distribuidor",
    "Bobina individual", "Personalizada", "Temporizada", "Alta", "Sonda lambda", "Sonda:", "Mapa:", "Corte",
    "Entrada %1", "Página 1 de 1", "Signal", "Personalizado", "de carga", "Tipo de corte", "Alta ( 1,00 ) us",
    "Limitador final para burnout", "Datalogger interno", "Configurar sonda lambda", "Error", "Avance", "Min / Max",
    "Firmware compatible", "E-mail:", "Touch", "( + ) Zoom", "( - ) Zoom",
    "www.zembrax.com.br ou suporte@zembrax.com.br",
};

// A code has at most one lower-case letter ("12v", "A / B", "#1", "MAP,TPS"); a numbered
// caption ("Entrada auxiliar 4") is its name's.
bool Isento(const QString &t)
{
    static const QRegularExpression codigo(QStringLiteral("^[^\\p{Ll}]*\\p{Ll}?[^\\p{Ll}]*$"));
    static const QRegularExpression numero(QStringLiteral(" \\d+$"));
    static const QRegularExpression medida(QStringLiteral("^[\\d.,]+ ?\\p{Ll}{1,3}$")); // "100 mts", "60 lbs"
    const QString s = t.simplified();
    return codigo.match(s).hasMatch() || medida.match(s).hasMatch() || kIguaisEmTodos.contains(s) || kIguaisEmTodos.contains(QString(s).remove(numero));
}

// Words and endings only Portuguese has. The accented endings and nasal vowels are
// Portuguese's own; the short words are checked whole, as separate words.
QStringList PalavrasPortuguesas(const QString &texto, int idioma)
{
    static const QRegularExpression comuns(
        QStringLiteral("(\\w*[ãõ]\\w*|\\w*ção\\b|\\w*ções\\b|\\bDeseja\\w*|\\bDeslig\\w*|\\bLig(ar|ad[oa]s?)\\b|"
                       "\\bvocê\\b|\\btambém\\b|\\bsa[ií]da\\b|\\bsomente\\b|\\bpressao\\b|\\binje[cç]ao\\b|"
                       "\\bigni[cç]ao\\b|\\brota[cç]ao\\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Words Spanish has too, wrong only on English and French.
    static const QRegularExpression naoEspanhol(
        QStringLiteral("\\b(mapa|partida|lenta|bobina|sonda|para|da|em|uma|Tempo|Sinal|Ativad[oa]|Desativad[oa]|Atraso|Banca)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Words French has too (or English), wrong only on Spanish.
    static const QRegularExpression naoFrances(
        QStringLiteral("\\b(Desativad[oa]|Ativad[oa]|Sinal|Partida do|não|em|uma|do|Tempo)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    if (idioma == idPortugues) return out;
    for (auto it = comuns.globalMatch(texto); it.hasNext();) out << it.next().captured(1);
    const QRegularExpression &outras = idioma == idEspanhol ? naoFrances : naoEspanhol;
    for (auto it = outras.globalMatch(texto); it.hasNext();) out << it.next().captured(1);
    out.removeDuplicates();
    return out;
}

// Spanish shares much of its spelling with Portuguese, and French with English: there the
// same text is a fault only when it shows the other language's own words ("Pressão",
// "the", "with").
bool PalavraComum(const QString &texto, int idioma, int outro)
{
    static const QRegularExpression ingles(
        QStringLiteral("\\b(the|of|and|for|with|to|from|by|you|your|is|are|Wait|Save|Open|Close|Show)\\b"));
    if (idioma == idEspanhol && outro == idPortugues)
        return PalavrasPortuguesas(texto, idEspanhol).isEmpty() && !texto.contains(QRegularExpression(QStringLiteral("[ãõçâêôÃÕÇÂÊÔ]")));
    if (idioma == idFrances && outro == idIngles) return !ingles.match(texto).hasMatch();
    return false;
}

// The faults of one four-language text ("" when it has none).
QStringList FalhasDoTexto(const TTexto &t)
{
    QStringList out;
    if (t[0].trimmed().isEmpty()) return out;
    for (int i = 1; i < 4; ++i) {
        if (t[size_t(i)].trimmed().isEmpty()) {
            out << QStringLiteral("%1 empty").arg(QLatin1String(kIdiomas[i]));
            continue;
        }
        for (int j = 0; j < i; ++j)
            if (t[size_t(i)].trimmed() == t[size_t(j)].trimmed() && !Isento(t[size_t(i)]) &&
                !PalavraComum(t[size_t(i)], i, j))
                out << QStringLiteral("%1 = %2").arg(QLatin1String(kIdiomas[i]), QLatin1String(kIdiomas[j]));
        const QStringList pt = PalavrasPortuguesas(t[size_t(i)], i);
        if (!pt.isEmpty())
            out << QStringLiteral("Portuguese in %1: %2").arg(QLatin1String(kIdiomas[i]), pt.join(QStringLiteral(", ")));
    }
    return out;
}

QString Mostrar(const TTexto &t)
{
    return QStringLiteral("\"%1\" | \"%2\" | \"%3\" | \"%4\"").arg(t[0], t[1], t[2], t[3]);
}

// ---- the tables of the sources -----------------------------------------------------------

QString PastaFontes() { return QStringLiteral(ZX_PASTA_FONTES); }

// The source files under src/, relative to it ("setup_forms/uFormsCortes.cpp").
std::vector<std::string> ArquivosFontes()
{
    std::vector<std::string> out;
    QDirIterator it(PastaFontes(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out.push_back(QDir(PastaFontes()).relativeFilePath(it.next()).toStdString());
    std::sort(out.begin(), out.end());
    return out;
}

QString SemEscapes(QString s)
{
    s = s.mid(1, s.size() - 2);
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            r += c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c == u't' ? QChar(u'\t') : c;
        } else {
            r += s[i];
        }
    }
    return r;
}

struct TEntrada {
    int Linha;
    TTexto Texto;
};

// Four widget names ("cbxSaida1", ...), or fields of a file type with its MIME type: a
// list of names, not a text.
bool ListaDeNomes(const TTexto &t)
{
    static const QRegularExpression nome(QStringLiteral("^[a-z]+[A-Z_0-9]\\w*$"));
    static const QRegularExpression mime(QStringLiteral("^[a-z]+/[-a-z0-9.+]+$"));
    return std::all_of(t.begin(), t.end(), [](const QString &s) { return nome.match(s).hasMatch(); }) ||
           std::any_of(t.begin(), t.end(), [](const QString &s) { return mime.match(s).hasMatch(); });
}

// Every brace initialiser of four string literals (each may be in QStringLiteral).
std::vector<TEntrada> EntradasDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString fonte = QString::fromUtf8(f.readAll());
    const QString s = QStringLiteral("(\"(?:[^\"\\\\]|\\\\.)*\")");
    const QString q = QStringLiteral("\\s*(?:QStringLiteral\\()?") + s + QStringLiteral("\\)?\\s*");
    static const QRegularExpression padrao(QStringLiteral("\\{") + q + u',' + q + u',' + q + u',' + q +
                                           QStringLiteral("\\}"));
    std::vector<TEntrada> out;
    for (auto it = padrao.globalMatch(fonte); it.hasNext();) {
        const auto m = it.next();
        TEntrada e{int(fonte.left(m.capturedStart()).count(u'\n')) + 1, {}};
        for (int i = 0; i < 4; ++i) e.Texto[size_t(i)] = SemEscapes(m.captured(i + 1));
        if (!ListaDeNomes(e.Texto)) out.push_back(e);
    }
    return out;
}

// The texts given once for every language (Texto1("...")): only names, units and codes.
std::vector<TEntrada> TextosUnicosDoArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString fonte = QString::fromUtf8(f.readAll());
    static const QRegularExpression padrao(
        QStringLiteral("\\bTexto1\\(\\s*(?:QStringLiteral\\()?(\"(?:[^\"\\\\]|\\\\.)*\")"));
    std::vector<TEntrada> out;
    for (auto it = padrao.globalMatch(fonte); it.hasNext();) {
        const auto m = it.next();
        const QString t = SemEscapes(m.captured(1));
        out.push_back({int(fonte.left(m.capturedStart()).count(u'\n')) + 1, {t, t, t, t}});
    }
    return out;
}

class TabelaDoArquivo : public ::testing::TestWithParam<std::string> {};

TEST_P(TabelaDoArquivo, SaysInEachLanguageWhatThePortugueseSays)
{
    const QString arquivo = QString::fromStdString(GetParam());
    QStringList falhas;
    for (const TEntrada &e : EntradasDoArquivo(QDir(PastaFontes()).filePath(arquivo))) {
        const QStringList f = FalhasDoTexto(e.Texto);
        if (!f.isEmpty())
            falhas << QStringLiteral("%1:%2: %3 -- %4").arg(arquivo).arg(e.Linha).arg(Mostrar(e.Texto), f.join(u"; "));
    }
    for (const TEntrada &e : TextosUnicosDoArquivo(QDir(PastaFontes()).filePath(arquivo)))
        if (!Isento(e.Texto[0]))
            falhas << QStringLiteral("%1:%2: Texto1(\"%3\") is not a name, unit or code: give it its four languages")
                          .arg(arquivo)
                          .arg(e.Linha)
                          .arg(e.Texto[0]);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " texts:\n" << falhas.join(u'\n').toStdString();
}

std::vector<std::string> ArquivosComTabelas()
{
    std::vector<std::string> out;
    for (const std::string &a : ArquivosFontes())
    {
        const QString caminho = QDir(PastaFontes()).filePath(QString::fromStdString(a));
        if (!EntradasDoArquivo(caminho).empty() || !TextosUnicosDoArquivo(caminho).empty()) out.push_back(a);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Fontes, TabelaDoArquivo, ::testing::ValuesIn(ArquivosComTabelas()),
                         [](const ::testing::TestParamInfo<std::string> &i) {
                             std::string n = i.param;
                             for (char &c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The reader finds the tables: a file known to hold some gives them, with their line.
TEST(TabelasDasFontes, TheReaderFindsEveryFourLanguageInitialiser)
{
    const auto e = EntradasDoArquivo(QDir(PastaFontes()).filePath(QStringLiteral("platform/../eu_components/uLanguage.h")));
    ASSERT_FALSE(e.empty());
    bool achou = false;
    for (const TEntrada &x : e)
        achou = achou || (x.Texto == TTexto{QStringLiteral("Atenção"), QStringLiteral("Warning"),
                                             QStringLiteral("Attention"), QStringLiteral("Atención")});
    EXPECT_TRUE(achou);
    EXPECT_GT(ArquivosComTabelas().size(), size_t(20));
}

// The checks of one text, on the faults the tables had.
TEST(TabelasDasFontes, EachCheckFlagsTheFaultItIsFor)
{
    struct TCaso {
        TTexto Texto;
        bool Falha;
    };
    const TCaso casos[] = {
        {{"Desligar atuador acima de", "Desligar atuador acima de", "Desligar atuador acima de", "Desligar atuador acima de"}, true},
        {{"Pressão para o alerta", "Pressure for the alert", "Pressure pour l'alerte", "Pressão para la alerta"}, true},
        {{"Tipo de bobina", "Tipo de bobina", "Type de bobine", "Tipo de bobina"}, true},
        {{"Desativado", "Disabled", "Désactivé", "Desativado"}, true},
        {{"Atraso no corte", "Cut delay", "Retard de coupure", ""}, true},
        {{"Mapa de lenta", "Idle mapa", "Carte de ralenti", "Mapa de ralentí"}, true},
        {{"RPM", "RPM", "RPM", "RPM"}, false},
        {{"Tipo de bobina", "Coil type", "Type de bobine", "Tipo de bobina"}, false},
        {{"Sinal de saida", "Output signal", "Signal de sortie", "Señal de salida"}, false},
        {{"Partida do motor", "Engine cranking", "Démarrage du moteur", "Arranque del motor"}, false},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(!FalhasDoTexto(c.Texto).isEmpty(), c.Falha) << Mostrar(c.Texto).toStdString() << ": "
                                                              << FalhasDoTexto(c.Texto).join(u"; ").toStdString();
}

// ---- the set-up forms as shown -----------------------------------------------------------

using TFabrica = std::function<TFormConfiguracao *(TZembrax &)>;
template <class TForm>
TFabrica De()
{
    return [](TZembrax &m) -> TFormConfiguracao * { return new TForm(m); };
}

std::vector<TFabrica> FormulariosDeAjuste()
{
    std::vector<TFabrica> f = {De<TformCaracteristicasDoMotor>(), De<TformConfiguracaoInjecao>(),
                               De<TformConfiguracaoIgnicao>(), De<TformConfigurarEntradaSaidas>(),
                               De<TformConfigurarLimites>(), De<TformInjecaoRapida>(),
                               De<TFormSensoresECalibracoes>(), De<TformInterfaces>(), De<TFormMalhaFechada>(),
                               De<TFormConfiguracoesDeSondaLambda>(), De<TFormPartidaNaTela>()};
    for (int tag : TagsDosMembros())
        f.push_back([tag](TZembrax &m) { return CriarMembro(tag, m); });
    return f;
}

// The texts a form shows, by the widget that shows them (combo items one by one).
std::map<QString, QString> TextosMostrados(TFormConfiguracao &form)
{
    std::map<QString, QString> out;
    const auto nome = [&form](const QWidget *w) {
        QString n = w->objectName();
        for (const QObject *p = w->parent(); p && p != &form && n.isEmpty(); p = p->parent()) n = p->objectName();
        return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
    };
    out[QStringLiteral("<title>")] = form.Header->Caption().trimmed();
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&form)) continue;
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            if (!l->text().trimmed().isEmpty()) out[nome(w) + QStringLiteral(" label ") + l->objectName()] = l->text().trimmed();
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (!b->text().trimmed().isEmpty()) out[nome(w) + QStringLiteral(" button")] = b->text().trimmed();
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                out[nome(w) + QStringLiteral(" item %1").arg(i)] = c->itemText(i).trimmed();
        }
    }
    return out;
}

// A combo item wider than the field the closed combo shows it in.
QStringList ItensSemEspaco(TFormConfiguracao &form)
{
    QStringList out;
    for (const QComboBox *c : form.findChildren<QComboBox *>()) {
        if (!c->isVisibleTo(&form)) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i) {
            const int precisa = c->fontMetrics().horizontalAdvance(c->itemText(i).trimmed());
            if (precisa > campo.width())
                out << QStringLiteral("cortado: %1: \"%2\" precisa de %3, tem %4")
                           .arg(c->objectName(), c->itemText(i).trimmed())
                           .arg(precisa)
                           .arg(campo.width());
        }
    }
    return out;
}

class TextosDosFormularios : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapa = MontarMapa(ImagemPadrao());
        DefinirBlocosMapa(&blocos);
    }
    void TearDown() override
    {
        ConfigLocal().SetIdioma(tBR);
        DefinirBlocosMapa(nullptr);
        mapa.reset();
    }
    std::unique_ptr<TZembrax> mapa;
    TBlocosMapa blocos;
};

// Each form is opened in Portuguese, then in each other language as a tuner who chose
// it: what it shows is that language's, never a Portuguese (or, in French and Spanish,
// an English) text in its place, and it fits where it is shown.
TEST_F(TextosDosFormularios, EveryCaptionShowsInTheChosenLanguageAndFits)
{
    QStringList falhas;
    for (const TFabrica &criar : FormulariosDeAjuste()) {
        std::map<QString, QString> porIdioma[4];
        QString classe;
        for (int idioma = 0; idioma < 4; ++idioma) {
            ConfigLocal().SetIdioma(TIdioma(idioma));
            std::unique_ptr<TFormConfiguracao> form(criar(*mapa));
            ASSERT_TRUE(form);
            classe = QLatin1String(form->Definicao().Classe);
            form->resize(760, 480);
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            QApplication::processEvents();
            porIdioma[idioma] = TextosMostrados(*form);
            const QString onde = classe + u'/' + QLatin1String(kIdiomas[idioma]) + QStringLiteral(": ");
            for (const QString &f : TextosSemEspaco(form.get()) + ItensSemEspaco(*form)) falhas << onde + f;
            for (const auto &[w, texto] : porIdioma[idioma])
                for (const QString &p : PalavrasPortuguesas(texto, idioma))
                    falhas << onde + QStringLiteral("português: %1: \"%2\" em \"%3\"").arg(w, p, texto);
        }
        for (const auto &[w, pt] : porIdioma[0])
            for (int idioma = 1; idioma < 4; ++idioma) {
                const QString onde = classe + u'/' + QLatin1String(kIdiomas[idioma]) + QStringLiteral(": ");
                const auto it = porIdioma[idioma].find(w);
                if (it == porIdioma[idioma].end()) {
                    falhas << onde + QStringLiteral("%1 shows nothing for \"%2\"").arg(w, pt);
                    continue;
                }
                // Portuguese in its place; in French and Spanish, English in its place.
                for (int outro : {0, 1}) {
                    if (outro >= idioma) break;
                    const auto o = porIdioma[outro].find(w);
                    if (o == porIdioma[outro].end() || o->second != it->second || Isento(it->second) ||
                        PalavraComum(it->second, idioma, outro) ||
                        QRegularExpression(QStringLiteral("^[-+0-9.,:()%/ ]*$")).match(it->second).hasMatch())
                        continue;
                    falhas << onde + QStringLiteral("%1 shows the %2 text \"%3\"")
                                         .arg(w, QLatin1String(kIdiomas[outro]), it->second);
                    break;
                }
            }
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " faults:\n" << falhas.join(u'\n').toStdString();
}

// The wiring diagram's texts of the default map, in each language.
TEST_F(TextosDosFormularios, TheWiringDiagramSpeaksTheChosenLanguage)
{
    const TVariaveisDiagrama pt = VariaveisDiagrama(*mapa, idPortugues);
    QStringList falhas;
    for (int idioma = 1; idioma < 4; ++idioma) {
        const TVariaveisDiagrama v = VariaveisDiagrama(*mapa, idioma);
        for (auto it = v.cbegin(); it != v.cend(); ++it) {
            const QString onde = QLatin1String(kIdiomas[idioma]) + u'/' + it.key() + QStringLiteral(": ");
            for (const QString &p : PalavrasPortuguesas(it.value(), idioma))
                falhas << onde + QStringLiteral("\"%1\" em \"%2\"").arg(p, it.value());
            if (!it.value().isEmpty() && it.value() == pt.value(it.key()) && !Isento(it.value()) && it.key() != u"Mapa")
                falhas << onde + QStringLiteral("shows the Portuguese \"%1\"").arg(it.value());
        }
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

} // namespace
