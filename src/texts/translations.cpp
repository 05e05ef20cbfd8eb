/*
 * Installs, replaces and identifies the program's translators. They are children of the
 * application under one shared object name, and that name is the only record of them:
 * dropTranslators and spokenLanguage find them by it. translationLanguage picks a language from
 * the user's list, and installTranslations then loads it.
 */
#include "texts/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char* const kTranslatorName = "reveilloTranslator";
const char* const kOwnTranslations = ":/i18n";

QString languageOf(const QString& uiLanguage) {
    // Reduces a locale name to its language: "de-AT" becomes "de_AT" and then "de". A name QLocale
    // does not know comes out as "C".
    return QLocale(uiLanguage).name().section('_', 0, 0);
}

void dropTranslators(QCoreApplication& app) {
    // findChildren returns a list of its own, so deleting the children does not disturb the loop.
    for (QTranslator* translator : app.findChildren<QTranslator*>(QLatin1String(kTranslatorName),
                                                                  Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool addTranslator(QCoreApplication& app, const QString& file, const QString& directory) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(kTranslatorName));
    if (translator->load(file, directory) && QCoreApplication::installTranslator(translator))
        return true;
    // A translator that failed must not stay behind as a child, or later searches by name would
    // find it.
    delete translator;
    return false;
}

} // namespace

QString spokenLanguage() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return {};
    for (const QTranslator* translator : app->findChildren<QTranslator*>(
             QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
        // Qt's own translator bears the same object name, so the file's path tells the program's
        // texts from Qt's.
        if (translator->filePath().startsWith(QLatin1String(kOwnTranslations)))
            return languageOf(translator->language());
    }
    return {};
}

QStringList translatedLanguages() {
    QStringList languages;
    const QStringList files = QDir(QLatin1String(kOwnTranslations))
                                  .entryList({QStringLiteral("reveillo_*.qm")}, QDir::Files);
    // "reveillo_de.qm" gives "de.qm" and then "de".
    for (const QString& file : files)
        languages << file.section('_', 1).section('.', 0, 0);
    return languages;
}

QString translationLanguage(const QStringList& uiLanguages) {
    const QStringList spoken = translatedLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        QString language = languageOf(uiLanguage);
        // English needs no file and ends the search: a list of "en", "de" gives an empty result
        // even though German exists.
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return {};
        if (spoken.contains(language))
            return language;
    }
    return {};
}

bool installTranslations(QCoreApplication& app, const QString& language) {
    // Comes before the check for an empty language, so that a change to English removes the old
    // translators.
    dropTranslators(app);
    if (language.isEmpty())
        return false;
    // Qt's texts (the file dialog's buttons, the message boxes' Yes and No) come from the
    // translations Qt installs beside itself.
    addTranslator(app, QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The result speaks for the program's own texts alone; a missing Qt file does not count as
    // failure.
    return addTranslator(app, QStringLiteral("reveillo_") + language,
                         QLatin1String(kOwnTranslations));
}
