#pragma once

#include "core/alarm_rule.h"

#include <QString>

// The live alarm settings as the clock reads them at the moment of use,
// saved or not. The setup window offers them; the main window reads them.
class AlarmSchedule {
  public:
    virtual ~AlarmSchedule() = default;
    // The row of a day of the week, 1 = Sunday .. 7 = Saturday.
    virtual AlarmRow alarmRow(int weekday) const = 0;
    virtual QString alarmPlaylist(int weekday) const = 0;
    virtual QString playerPath() const = 0;
};
