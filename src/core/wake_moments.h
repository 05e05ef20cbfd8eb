#pragma once

#include "core/alarm_rule.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// How long before an alarm the computer is woken from suspend, so that it is
// up, with its sound and network back, when the alarm rings.
inline constexpr std::int64_t kWakeLeadSeconds = 2 * 60;

// The alarm moments pending within the coming week, in local milliseconds
// (AlarmRule::localMs), earliest first, each once: every enabled day row's
// next moment strictly after `now` by the same rule as nextAlarm() (today's
// moment again a week on once it has passed), every moment a listed alarm
// rings at in that week (as the alarm is set), and a snooze still to come.
std::vector<std::int64_t> pendingAlarmMoments(const AlarmRule::RowReader& readRow,
                                              const LocalDateTime& now,
                                              const std::optional<LocalDateTime>& snooze,
                                              std::span<const Alarm> alarms = {});

// The first second since the epoch at which this process's local clock (its
// time zone, TZ or /etc/localtime) reaches the local moment `localMs`: a time
// that happens twice when summer time ends counts at its first occurrence, a
// time skipped when summer time starts at the instant the clock jumps past it.
// This is when the alarm rule, which follows the local clock, fires it.
std::int64_t epochSecondsOfLocal(std::int64_t localMs);

// The moments to wake the computer for the pending alarms, in seconds since
// the epoch, earliest first: kWakeLeadSeconds before each alarm, or the
// alarm's own moment when that lead has already begun.
std::vector<std::int64_t> wakeMoments(const std::vector<std::int64_t>& alarmLocalMs,
                                      const LocalDateTime& now);
