/*
 * Defines the log categories and writes moments to the minute with zero-padded numbers, so that
 * five past seven reads 07:05.
 */
#include "alarm/log_categories.h"

Q_LOGGING_CATEGORY(lcAlarm, "reveillo.alarm", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayer, "reveillo.player", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWake, "reveillo.wake", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "reveillo.settings", QtWarningMsg)

QString logMomentText(const LocalDateTime& moment) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", moment.year, moment.month, moment.day,
                             moment.hour, moment.minute);
}
