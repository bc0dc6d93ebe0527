#include "uTraducaoQt.h"

#include "uTabelaTextos.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <memory>

namespace {

// Qt's own texts the program words itself: the spin box's step commands, which Qt gives
// two mnemonics ("&Passo &abaixo") or one the commands above them in the same menu already
// hold ("&Select All" and "&Step up", French "&Annuler" and "&Augmenter", Spanish
// "&Deshacer" and "Re&ducir").
struct TTextoDoQt {
    const char *Contexto;
    const char *Original;
    TTexto Texto;
};
const TTextoDoQt kTextosDoQt[] = {
    {"QAbstractSpinBox", "&Step up", {"Passo &acima", "St&ep up", "Au&gmenter", "&Aumentar"}},
    {"QAbstractSpinBox", "Step &down", {"Passo a&baixo", "Step &down", "&Diminuer", "Red&ucir"}},
};

// Installed after Qt's translation, so asked first: the texts above in the program's
// language, the rest left to Qt.
class TTraducaoDoPrograma : public QTranslator {
public:
    explicit TTraducaoDoPrograma(int idioma) : FIdioma(idioma) {}
    QString translate(const char *contexto, const char *original, const char *, int) const override
    {
        for (const TTextoDoQt &t : kTextosDoQt)
            if (contexto && original && std::strcmp(contexto, t.Contexto) == 0 && std::strcmp(original, t.Original) == 0)
                return Traduzir(t.Texto, FIdioma);
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    int FIdioma;
};

} // namespace

QString LocalidadeDoIdioma(int idioma)
{
    static const char *const kLocalidades[4] = {"pt_BR", "en", "fr", "es"};
    return QLatin1String(kLocalidades[idioma >= 0 && idioma <= 3 ? idioma : 0]);
}

bool InstalarTraducaoQt(int idioma)
{
    static std::unique_ptr<QTranslator> instalada;
    static std::unique_ptr<QTranslator> propria;
    static QString localidade;
    const QString nova = LocalidadeDoIdioma(idioma);
    if (nova == localidade) return instalada != nullptr;
    localidade = nova;
    // Removing and installing a translation each tell every widget the language changed.
    if (propria) QCoreApplication::removeTranslator(propria.get());
    if (instalada) QCoreApplication::removeTranslator(instalada.get());
    instalada.reset();
    auto traducao = std::make_unique<QTranslator>();
    if (traducao->load(QLocale(nova), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(traducao.get());
        instalada = std::move(traducao);
    }
    // Never empty, so installing it tells every widget the language changed, also where Qt
    // has no translation of its own for the language.
    propria = std::make_unique<TTraducaoDoPrograma>(idioma >= 0 && idioma <= 3 ? idioma : 0);
    QCoreApplication::installTranslator(propria.get());
    return instalada != nullptr;
}
