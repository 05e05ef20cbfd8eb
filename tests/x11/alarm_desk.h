#pragma once

// A test alarm on stand-ins, for the alarm window's tests on a real X server.
#include "alarm/alarm_engine.h"
#include "app/alarm_windows.h"
#include "fakes/fake_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

class OneSchedule : public AlarmSchedule {
  public:
    std::string playlist;
    AlarmRow row(int) const override { return {false, 7, 0}; }
    AlarmSetup setup(int) const override {
        return AlarmSetup{"/usr/bin/mpv", playlist, 9, 0, 35000u << 16 | 35000u, 30, {}};
    }
};

// An alarm engine on stand-ins, its windows shown; Monday 2026-12-14 at 07:00.
struct AlarmDesk : AlarmStandIns {
    QTemporaryDir files;
    OneSchedule schedule;
    std::unique_ptr<AlarmEngine> engine;

    AlarmDesk() {
        QFile song(files.filePath("wake up.mp3"));
        song.open(QIODevice::WriteOnly);
        schedule.playlist = song.fileName().toStdString();
        engine = std::make_unique<AlarmEngine>(parts(), schedule);
        showAlarmWindows(*engine);
    }
};
