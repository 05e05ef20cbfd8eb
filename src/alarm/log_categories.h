#pragma once

#include "core/local_time.h"

#include <QLoggingCategory>
#include <QString>

// What the program tells about its alarms when asked: quiet below warnings
// unless the environment turns a category on, e.g.
//   QT_LOGGING_RULES="reveillo.*=true" reveillo
Q_DECLARE_LOGGING_CATEGORY(lcAlarm)    // reveillo.alarm: rings, misses, snoozes, stops
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)   // reveillo.player: player starts and failures
Q_DECLARE_LOGGING_CATEGORY(lcWake)     // reveillo.wake: wake timers armed and cleared
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // reveillo.settings: the settings file read and saved

// "2026-12-14 07:00": a moment as the log writes it, the same in every language.
QString logMomentText(const LocalDateTime& moment);
