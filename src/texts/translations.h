#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// Reveillo speaks the languages whose translations are built into the program
// (":/i18n/reveillo_<language>.qm"); its texts as written are English.

// The languages built into the program ("de", "fr").
QStringList translatedLanguages();

// The language to speak for the user's languages in their order of preference, as
// QLocale::uiLanguages() gives them ("fr-FR", "de", ...): the first one Reveillo speaks,
// or empty (English) when English comes first or none is spoken.
QString translationLanguage(const QStringList& uiLanguages);

// The language of Reveillo's translation installed in the application ("de", "fr"), or
// empty when it speaks English: what the dates and the release notes follow.
QString spokenLanguage();

// Puts Reveillo's and Qt's own translations for `language` into the application, in
// place of any installed before; an empty language leaves the English texts.
// Returns whether Reveillo's translation was found.
bool installTranslations(QCoreApplication& app, const QString& language);
