#include "uTraducaoQt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

QString LocalidadeDoIdioma(int idioma)
{
    static const char *const kLocalidades[4] = {"pt_BR", "en", "fr", "es"};
    return QLatin1String(kLocalidades[idioma >= 0 && idioma <= 3 ? idioma : 0]);
}

bool InstalarTraducaoQt(int idioma)
{
    static std::unique_ptr<QTranslator> instalada;
    static QString localidade;
    const QString nova = LocalidadeDoIdioma(idioma);
    if (nova == localidade) return instalada != nullptr;
    localidade = nova;
    // Removing and installing a translation each tell every widget the language changed.
    if (instalada) QCoreApplication::removeTranslator(instalada.get());
    instalada.reset();
    auto traducao = std::make_unique<QTranslator>();
    if (traducao->load(QLocale(nova), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(traducao.get());
        instalada = std::move(traducao);
        return true;
    }
    // Without Qt's translation the program's own texts still change.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QEvent mudou(QEvent::LanguageChange);
        QCoreApplication::sendEvent(app, &mudou);
    }
    return false;
}
