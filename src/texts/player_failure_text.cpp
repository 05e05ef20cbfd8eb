/*
 * Words the reasons why a player did not start or did not go on playing. Each function fills the
 * player's path into a translated sentence, and where there is an error number, exit status or
 * signal, that follows it.
 */
#include "texts/player_failure_text.h"

#include <QCoreApplication>

#include <cstring>
#include <system_error>

namespace {

// The context here must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses the
// translation and shows the English source.
QString text(const char* source) {
    return QCoreApplication::translate("PlayerFailure", source);
}

} // namespace

QString playerNotSetText() {
    return text(QT_TRANSLATE_NOOP("PlayerFailure", "No player is set in the setup window"));
}

QString startFailureText(const std::string& player, int error) {
    return text(QT_TRANSLATE_NOOP("PlayerFailure", "The player %1 could not be started: %2"))
        .arg(QString::fromStdString(player),
             QString::fromStdString(std::generic_category().message(error)));
}

QString endFailureText(const std::string& player, const PlayerEnd& end) {
    const QString path = QString::fromStdString(player);
    // The same field, code, holds an exit status or a signal number; bySignal decides which.
    if (!end.bySignal)
        return text(QT_TRANSLATE_NOOP("PlayerFailure", "The player %1 ended with exit status %2"))
            .arg(path)
            .arg(end.code);
    const QString ended =
        text(QT_TRANSLATE_NOOP("PlayerFailure", "The player %1 was ended by signal %2"))
            .arg(path)
            .arg(end.code);
    // The description is null for a number the C library does not know, and the sentence then ends
    // at the number. Signal 9 gives "(Killed)", in English whatever the locale.
    const char* name = sigdescr_np(end.code);
    return name != nullptr ? ended + QLatin1String(" (") + QString::fromUtf8(name) + ')' : ended;
}

QString handOffFailureText(const std::string& player) {
    return text(QT_TRANSLATE_NOOP("PlayerFailure",
                                  "The player %1 ended at once, and no other instance of it "
                                  "is running"))
        .arg(QString::fromStdString(player));
}
