/*
 * Builds the concrete platform and dialog objects in one private struct and publishes them as
 * plain pointers in services_. The pointers are borrowed, so they hold only as long as the
 * SystemServices object lives. The user's places are filled in last, by a free function that needs
 * none of the parts and can serve another Services as well.
 */
#include "app/system_services.h"

#include "platform/alsa_alarm_tone.h"
#include "platform/alsa_mixer.h"
#include "platform/dbus_notifier.h"
#include "platform/helper_wake_timers.h"
#include "platform/kernel_wall_clock_alarm.h"
#include "platform/logind_sleep_watch.h"
#include "platform/monotonic_clock.h"
#include "platform/paths.h"
#include "platform/posix_player_launcher.h"
#include "platform/system_clock.h"
#include "platform/x11_player_windows.h"
#include "services/qt_close_question.h"
#include "services/qt_file_dialogs.h"
#include "services/qt_message_boxes.h"
#include "texts/fs_name.h"

#include <QCoreApplication>

namespace {

// The reasons logind lists for holding up a suspend, in the user's language.
InhibitReasons translatedInhibitReasons() {
    // Translated once, while the parts are built: a translator installed later does not change
    // these texts.
    return {QCoreApplication::translate("SleepWatch", "Setting the wake-up for the next alarm")
                .toStdString(),
            QCoreApplication::translate("SleepWatch", "An alarm is about to ring").toStdString()};
}

} // namespace

// Members are built from top to bottom and destroyed in reverse, so a part that comes to need
// another must stand below it.
struct SystemServices::Parts {
    SystemClock clock;
    SystemMonotonicClock monotonic;
    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    PosixPlayerLauncher launcher;
    AlsaMixer mixer;
    X11PlayerWindows playerWindows;
    AlsaAlarmTone tone;
    DbusNotifier notifier;
    LogindSleepWatch sleep{translatedInhibitReasons()};
    QtCloseQuestion closeQuestion;
    std::unique_ptr<HelperWakeTimers> wakeTimers = makeWakeTimers(programDirectory());
    KernelWallClockAlarm wallClock;
};

SystemServices::SystemServices() : parts_(std::make_unique<Parts>()) {
    services_.clock = &parts_->clock;
    services_.monotonic = &parts_->monotonic;
    services_.messages = &parts_->messages;
    services_.dialogs = &parts_->dialogs;
    services_.launcher = &parts_->launcher;
    services_.mixer = &parts_->mixer;
    services_.windows = &parts_->playerWindows;
    services_.tone = &parts_->tone;
    services_.notifier = &parts_->notifier;
    services_.sleep = &parts_->sleep;
    services_.closeQuestion = &parts_->closeQuestion;
    services_.wakeTimers = parts_->wakeTimers.get();
    // Without a kernel timer the clock keeps ticking every second.
    services_.wallClock = parts_->wallClock.works() ? &parts_->wallClock : nullptr;
    fillUserPlaces(services_);
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
SystemServices::~SystemServices() = default;

// The paths are worked out as byte strings and turned into text only when stored. The settings
// file's path depends on both the program's folder and the configuration folder, so these two are
// read first.
void fillUserPlaces(Services& services) {
    const std::string programDir = programDirectory();
    const std::string configBase = userConfigHome();
    services.programDir = fileNameText(programDir);
    services.cacheDir = fileNameText(userCacheDirectory());
    services.settingsFile = fileNameText(settingsFilePath(programDir, configBase));
    services.releaseNotesFile = fileNameText(releaseNotesPath(programDir));
    services.configHome = fileNameText(configBase);
    services.musicDir = fileNameText(musicDirectory(configBase, homeDirectory()));
    services.executable = fileNameText(executablePath());
    // An unset PATH gives an empty string here.
    services.searchPath = qEnvironmentVariable("PATH");
}
