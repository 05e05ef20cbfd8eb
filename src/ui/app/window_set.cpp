#include "ui/app/window_set.h"

#include "core/local_time.h"
#include "core/profile_file.h"
#include "core/settings.h"
#include "platform/notifier.h"
#include "platform/paths.h"
#include "platform/player_search.h"
#include "platform/sleep_watch.h"
#include "platform/wake_timers.h"
#include "ui/app/alarm_engine.h"
#include "ui/app/alarm_wake_ups.h"
#include "ui/app/alarm_windows.h"
#include "ui/app/setup_alarm_schedule.h"
#include "ui/app/tray_icon.h"
#include "ui/app/wake_status_text.h"
#include "ui/support/error_box.h"
#include "ui/support/fs_name.h"
#include "ui/support/problem_text.h"
#include "ui/support/services.h"
#include "ui/support/window_look.h"
#include "ui/windows/about_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/setup_dialog.h"
#include "ui/windows/tag_editor.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>

// The pictures live in this static library; they are registered once before any window needs them.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

WindowSet::WindowSet(Services& services) : services_(services) {
    initResources();
    main_ = std::make_unique<MainWindow>(services);
    setup_ = std::make_unique<SetupDialog>(services);
    tag_ = std::make_unique<TagEditor>(services);
    about_ = std::make_unique<AboutDialog>(services);
    schedule_ = std::make_unique<SetupAlarmSchedule>(*setup_, *main_);
    const AlarmParts parts{services.clock, services.launcher, services.windows,
                           services.mixer, services.tone,     services.notifier};
    engine_ = std::make_unique<AlarmEngine>(parts, *schedule_);
    connectWindows();
    connectAlarm();
    connectSleep();
    connectClosing();
    connectTray();
    connectWakeUps();
    startUp();
}

WindowSet::~WindowSet() = default;

// How the windows hang together: the main window asks for the others, they
// give the main window back its input when they are left, the clock reads
// the setup window's live values and the tag editor reads the browser.
void WindowSet::connectWindows() {
    MainWindow* main = main_.get();
    main->setPlayerPathSource([this] { return setup_->playerPath(); });
    QObject::connect(main, &MainWindow::setupRequested, setup_.get(),
                     [this] { showWindow(setup_.get()); });
    QObject::connect(main, &MainWindow::tagEditorRequested, tag_.get(),
                     [this] { showWindow(tag_.get()); });
    QObject::connect(main, &MainWindow::aboutRequested, about_.get(),
                     [this] { showWindow(about_.get()); });
    QObject::connect(setup_.get(), &SetupDialog::closed, main, [main] { main->setEnabled(true); });
    QObject::connect(tag_.get(), &TagEditor::closed, main, [main] { main->setEnabled(true); });
    QObject::connect(tag_.get(), &TagEditor::statusTextChanged, main, &MainWindow::showFileStatus);
    tag_->setSelectedFileSource([main] { return main->selectedFile(); });
    tag_->setSiblingWindows({main_.get(), setup_.get(), about_.get()});
    setup_->setSaveAction([this] { saveSettings(); });
    setup_->setReloadAction([this] { loadSettings(); });
}

// The main window is shown once everything its first frame shows is in place.
// Without a player the setup window comes first; "Start Minimized" sends the
// whole application to the taskbar: every window it shows.
void WindowSet::startUp() {
    MessageBoxes& messages = *services_.messages;
    runGuarded(messages, [this] { loadSettings(); });
    showWindow(main_.get());
    runGuarded(messages, [this] {
        if (setup_->playerPath().isEmpty()) {
            suggestPlayer();
            main_->setEnabled(false);
            showWindow(setup_.get());
        }
        if (setup_->startMinimized())
            minimizeShownWindows();
    });
    runGuarded(messages, [this] { about_->loadReleaseNotes(); });
}

// The alarm runs on the main window's clock; its Stop and volume bars reach a
// ringing alarm, and it rings in a window of its own.
void WindowSet::connectAlarm() {
    MainWindow* main = main_.get();
    AlarmEngine* engine = engine_.get();
    QObject::connect(main, &MainWindow::clockTicked, engine, [this](const LocalDateTime& now) {
        engine_->tick(now);
        if (wakeUps_)
            wakeUps_->update(now);
        if (now.day != shownDay_)
            showNextAlarm();
        updateStayAwake();
    });
    QObject::connect(main, &MainWindow::stopped, engine, &AlarmEngine::stop);
    QObject::connect(main, &MainWindow::volumeChanged, engine, &AlarmEngine::volumeBarsMoved);
    QObject::connect(engine, &AlarmEngine::statusMessage, main, &MainWindow::showFileStatus);
    QObject::connect(engine, &AlarmEngine::sessionChanged, main, [this] { updateStayAwake(); });
    QObject::connect(engine, &AlarmEngine::onceAlarmDone, setup_.get(),
                     [this](int index) { turnOffOnceAlarm(index); });
    QObject::connect(setup_.get(), &SetupDialog::testAlarmRequested, engine,
                     &AlarmEngine::testAlarm);
    QObject::connect(setup_.get(), &SetupDialog::listedAlarmTestRequested, engine,
                     &AlarmEngine::testListedAlarm);
    showAlarmWindows(*engine);
    // "Next alarm" follows everything it is worked out from: the setup
    // window's day rows as they are edited, rings and snoozes, and the date.
    QObject::connect(engine, &AlarmEngine::nextAlarmChanged, main, [this] { showNextAlarm(); });
    QObject::connect(setup_.get(), &SetupDialog::alarmRowsEdited, main,
                     [this] { showNextAlarm(); });
}

// The wake timers follow the live schedule from tick to tick and the setup
// window's box; their answers show in the line under the box.
void WindowSet::connectWakeUps() {
    WakeTimers* timers = services_.wakeTimers;
    if (timers == nullptr)
        return;
    wakeUps_ = std::make_unique<AlarmWakeUps>(*timers, *schedule_, *engine_);
    // Before a suspend the timers are set for the schedule as it stands this moment.
    setBeforeSleepAction([this] { wakeUps_->armNow(services_.clock->now()); });
    QPointer<SetupDialog> setup = setup_.get();
    timers->addListener([setup](const WakeStatus& status) {
        if (setup)
            setup->showWakeStatus(wakeStatusText(setup->wakeComputer(), status));
    });
    QObject::connect(setup_.get(), &SetupDialog::wakeComputerToggled, setup_.get(),
                     [this, timers](bool on) {
                         setup_->showWakeStatus(wakeStatusText(on, timers->status()));
                         wakeUps_->setWanted(on, services_.clock->now());
                     });
}

// A once-alarm that rang or was missed turns itself off: its check box
// clears and, when the file still holds it as shown, its "Enabled" line
// alone changes there; every other byte of the file stays.
void WindowSet::turnOffOnceAlarm(int index) {
    const std::vector<Alarm> alarms = setup_->listedAlarms();
    if (index < 0 || index >= static_cast<int>(alarms.size()))
        return;
    setup_->turnOffListedAlarm(index);
    runGuarded(*services_.messages, [&] {
        const std::string path = fileNameBytes(settingsPath());
        ProfileFile profile = ProfileFile::loadForUpdate(path);
        if (turnOffStoredAlarm(profile, static_cast<std::size_t>(index),
                               alarms[static_cast<std::size_t>(index)]))
            profile.save(path);
    });
    showNextAlarm();
}

void WindowSet::showNextAlarm() {
    const LocalDateTime now = services_.clock->now();
    shownDay_ = now.day;
    const QString text = engine_->nextAlarmText(now);
    main_->showNextAlarm(text);
    if (tray_)
        tray_->showNextAlarm(text);
}

// Logind tells the program before a suspend and after it. Woken up, the alarm
// rule runs at once: an alarm due while the computer slept rings now, or is
// reported missed now, not at the clock's next tick.
void WindowSet::connectSleep() {
    if (services_.sleep == nullptr)
        return;
    services_.sleep->setHandlers(
        [this] {
            if (beforeSleep_)
                runGuarded(*services_.messages, beforeSleep_);
        },
        [this] { runGuarded(*services_.messages, [this] { main_->onClockTimeout(); }); });
}

void WindowSet::setBeforeSleepAction(std::function<void()> action) {
    beforeSleep_ = std::move(action);
}

// An idle computer that just woke for an alarm must not fall asleep again
// before it rings; once it is stopped, snoozed or over, it may.
void WindowSet::updateStayAwake() {
    const bool ringing = engine_->session() != nullptr &&
                         engine_->session()->state() == AlarmSession::State::Ringing;
    if (tray_)
        tray_->setRinging(ringing);
    if (services_.sleep != nullptr)
        services_.sleep->keepAwake(engine_->alarmImminent(services_.clock->now()));
}

// A first start offers the first player found on this machine, or names the
// packages that bring one.
void WindowSet::suggestPlayer() {
    if (const std::optional<std::string> player = findPlayer(fileNameBytes(services_.searchPath)))
        setup_->suggestPlayer(fileNameText(*player));
    else
        setup_->showPlayerNote(noPlayerText());
}

QString WindowSet::settingsPath() const {
    return services_.settingsFile;
}

void WindowSet::loadSettings() {
    Settings settings = readSettings(ProfileFile::load(fileNameBytes(settingsPath())));
    if (settings.lastPlaylistDir.empty()) // a first start: the browser opens on the music
        settings.lastPlaylistDir = fileNameBytes(services_.musicDir);
    setup_->apply(settings);
    main_->apply(settings);
    showNextAlarm();
    if (wakeUps_)
        wakeUps_->setWanted(setup_->wakeComputer(), services_.clock->now());
}

// The whole new file is built in memory and replaces the old one in one
// step: a failed save leaves the old file exactly as it was.
void WindowSet::saveSettings() {
    const std::string path = fileNameBytes(settingsPath());
    createSettingsFolder(path); // a first save: the folder may not be there yet
    ProfileFile profile = ProfileFile::loadForUpdate(path);
    Settings settings;
    setup_->collect(settings);
    main_->collect(settings);
    writeSettings(settings, profile);
    profile.save(path);
    showNextAlarm();
    if (wakeUps_)
        wakeUps_->update(services_.clock->now());
}

// Closing the main window ends the program, unless an alarm is set and the
// user chose (or now chooses, asked once) to keep it running hidden. When the
// desktop session ends, closing ends the program as it always did.
void WindowSet::connectClosing() {
    main_->setKeepRunningSource([this] { return keepRunningOnClose(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, main_.get(),
                     [this](QSessionManager&) { sessionEnding_ = true; });
}

bool WindowSet::alarmPending() const {
    for (int weekday = 1; weekday <= 7; ++weekday) {
        if (schedule_->row(weekday).enabled)
            return true;
    }
    for (const Alarm& alarm : schedule_->alarms())
        if (alarm.enabled)
            return true;
    return engine_->session() != nullptr; // ringing, or snoozed to ring again
}

bool WindowSet::keepRunningOnClose() {
    if (sessionEnding_ || !alarmPending())
        return false;
    std::optional<bool> keep = setup_->keepRunningChoice();
    if (!keep) {
        keep = services_.closeQuestion->keepRunning(main_.get());
        keepCloseChoice(*keep);
    }
    // Without a tray icon nothing on screen shows that the program still runs.
    if (*keep && !tray_ && !toldRunningHidden_) {
        toldRunningHidden_ = true;
        services_.notifier->notify(
            QCoreApplication::translate("WindowSet", "Reveillo keeps running for your alarms. "
                                                     "Start it again to open its window.")
                .toStdString());
    }
    return *keep;
}

// The answer is kept at once, in its one key, without saving what else the
// setup window holds unsaved.
void WindowSet::keepCloseChoice(bool keepRunning) {
    setup_->setKeepRunningChoice(keepRunning);
    runGuarded(*services_.messages, [this, keepRunning] {
        const std::string path = fileNameBytes(settingsPath());
        createSettingsFolder(path);
        ProfileFile profile = ProfileFile::loadForUpdate(path);
        writeCloseToTray(keepRunning, profile);
        profile.save(path);
    });
}

void WindowSet::connectTray() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray_ = std::make_unique<TrayIcon>();
    MainWindow* main = main_.get();
    QObject::connect(tray_.get(), &TrayIcon::showRequested, main, [this] { showMainWindow(); });
    QObject::connect(tray_.get(), &TrayIcon::stopRequested, main, [this, main] {
        runGuarded(*services_.messages, [main] { main->onStopClicked(); });
    });
    QObject::connect(tray_.get(), &TrayIcon::quitRequested, main, &MainWindow::endProgram);
}

void WindowSet::showMainWindow() {
    if (main_->isMinimized())
        main_->setWindowState(main_->windowState() & ~Qt::WindowMinimized);
    showWindow(main_.get());
}
