#include "app/window_set.h"

#include "alarm/alarm_engine.h"
#include "alarm/alarm_ticker.h"
#include "alarm/alarm_wake_ups.h"
#include "alarm/log_categories.h"
#include "app/alarm_windows.h"
#include "app/setup_alarm_schedule.h"
#include "app/tray_icon.h"
#include "core/local_time.h"
#include "core/profile_file.h"
#include "core/settings.h"
#include "platform/notifier.h"
#include "platform/paths.h"
#include "platform/player_search.h"
#include "platform/sleep_watch.h"
#include "platform/wake_timers.h"
#include "texts/fs_name.h"
#include "texts/problem_text.h"
#include "texts/wake_status_text.h"
#include "widgets/after_first_paint.h"
#include "widgets/error_box.h"
#include "widgets/services.h"
#include "widgets/window_look.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"
#include "windows/tag_editor.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

// The pictures live in this static library; they are registered once before any window needs them.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

WindowSet::WindowSet(Services& services) : services_(services) {
    initResources();
    main_ = std::make_unique<MainWindow>(services);
    schedule_ = std::make_unique<SetupAlarmSchedule>(loaded_, *main_);
    const AlarmParts parts{services.clock, services.monotonic, services.launcher, services.windows,
                           services.mixer, services.tone,      services.notifier};
    engine_ = std::make_unique<AlarmEngine>(parts, *schedule_);
    connectWindows();
    connectAlarm();
    connectTicker();
    connectSleep();
    connectClosing();
    connectWakeUps();
    startUp();
}

WindowSet::~WindowSet() = default;

SetupDialog& WindowSet::setupDialog() {
    buildLaterParts();
    return *setup_;
}

TagEditor& WindowSet::tagEditor() {
    buildLaterParts();
    return *tag_;
}

AboutDialog& WindowSet::aboutDialog() {
    buildLaterParts();
    return *about_;
}

TrayIcon* WindowSet::trayIcon() {
    buildLaterParts();
    return tray_.get();
}

// What the main window's first frame does not show: the other windows, the
// release notes, the tray icon and the desktop's notification service (whose
// bus may first have to be started). From here on the alarm reads the setup
// window's live values, which start as the settings the alarm read so far.
void WindowSet::buildLaterParts() {
    if (setup_)
        return;
    setup_ = std::make_unique<SetupDialog>(services_);
    tag_ = std::make_unique<TagEditor>(services_);
    about_ = std::make_unique<AboutDialog>(services_);
    connectLaterWindows();
    connectSetupAlarms();
    setup_->apply(loaded_);
    schedule_->readFrom(*setup_);
    showWakeStatus();
    connectTray();
    services_.notifier->prepare();
    runGuarded(*services_.messages, [this] { about_->loadReleaseNotes(); });
}

QString WindowSet::playerPath() const {
    return setup_ ? setup_->playerPath() : fileNameText(loaded_.playerPath);
}

bool WindowSet::wakeComputer() const {
    return setup_ ? setup_->wakeComputer() : loaded_.wakeComputer;
}

// How the windows hang together: the main window asks for the others, they
// give the main window back its input when they are left, the clock reads
// the setup window's live values and the tag editor reads the browser.
void WindowSet::connectWindows() {
    MainWindow* main = main_.get();
    main->setPlayerPathSource([this] { return playerPath(); });
    QObject::connect(main, &MainWindow::setupRequested, main,
                     [this] { showWindow(&setupDialog()); });
    QObject::connect(main, &MainWindow::tagEditorRequested, main,
                     [this] { showWindow(&tagEditor()); });
    QObject::connect(main, &MainWindow::aboutRequested, main,
                     [this] { showWindow(&aboutDialog()); });
}

void WindowSet::connectLaterWindows() {
    MainWindow* main = main_.get();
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
// whole application to the taskbar: every window it shows. A minimized window
// draws no first frame, so the rest is built on the event loop's next turn.
void WindowSet::startUp() {
    MessageBoxes& messages = *services_.messages;
    runGuarded(messages, [this] { loadSettings(); });
    showWindow(main_.get());
    runAfterFirstPaint(main_.get(), [this] { buildLaterParts(); });
    runGuarded(messages, [this] {
        if (playerPath().isEmpty()) {
            buildLaterParts();
            suggestPlayer();
            main_->setEnabled(false);
            showWindow(setup_.get());
        }
        if (setup_ ? setup_->startMinimized() : loaded_.startMinimized) {
            minimizeShownWindows();
            QTimer::singleShot(0, main_.get(), [this] { buildLaterParts(); });
        }
    });
}

// The alarm runs on the main window's clock; its Stop and volume bars reach a
// ringing alarm, and it rings in a window of its own.
void WindowSet::connectAlarm() {
    MainWindow* main = main_.get();
    AlarmEngine* engine = engine_.get();
    QObject::connect(main, &MainWindow::clockTicked, engine,
                     [this](const LocalDateTime& now) { tickAlarm(now); });
    QObject::connect(main, &MainWindow::stopped, engine, &AlarmEngine::stop);
    QObject::connect(main, &MainWindow::volumeChanged, engine, &AlarmEngine::volumeBarsMoved);
    QObject::connect(engine, &AlarmEngine::statusMessage, main, &MainWindow::showFileStatus);
    QObject::connect(engine, &AlarmEngine::sessionChanged, main, [this] {
        scheduleLook_.markMoved();
        updateStayAwake();
        updateSecondsWanted();
    });
    QObject::connect(engine, &AlarmEngine::onceAlarmDone, main,
                     [this](int index) { turnOffOnceAlarm(index); });
    showAlarmWindows(*engine);
    // "Next alarm" follows everything it is worked out from: the setup
    // window's day rows as they are edited, rings and snoozes, and the date.
    QObject::connect(engine, &AlarmEngine::nextAlarmChanged, main, [this] { showNextAlarm(); });
}

// The setup window's Test alarm rings at once; its edited rows, and its wake
// box, count from the moment they are edited. It is not hidden under a ringing
// alarm's window.
void WindowSet::connectSetupAlarms() {
    AlarmEngine* engine = engine_.get();
    QObject::connect(setup_.get(), &SetupDialog::testAlarmRequested, engine,
                     &AlarmEngine::testAlarm);
    QObject::connect(setup_.get(), &SetupDialog::listedAlarmTestRequested, engine,
                     &AlarmEngine::testListedAlarm);
    QObject::connect(setup_.get(), &SetupDialog::alarmRowsEdited, main_.get(),
                     [this] { showNextAlarm(); });
    // While an alarm rings the setup window shares the alarm window's layer above the others:
    // working in it, or in a dialog of it, brings it above the alarm window.
    QObject::connect(engine, &AlarmEngine::sessionChanged, setup_.get(),
                     [this] { keepOnTop(setup_.get(), engine_->ringsNow()); });
    keepOnTop(setup_.get(), engine->ringsNow());
    WakeTimers* timers = services_.wakeTimers;
    if (timers == nullptr)
        return;
    QObject::connect(setup_.get(), &SetupDialog::wakeComputerToggled, setup_.get(),
                     [this, timers](bool on) {
                         setup_->showWakeStatus(wakeStatusText(on, timers->status()));
                         wakeUps_->setWanted(on, services_.clock->now());
                     });
}

// The line under the wake box shows what the wake timers last told, once they told anything.
void WindowSet::showWakeStatus() {
    if (wakeStatusArrived_ && services_.wakeTimers != nullptr)
        setup_->showWakeStatus(wakeStatusText(wakeComputer(), services_.wakeTimers->status()));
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
    // The timers may outlive the windows; the main window goes last of them.
    QPointer<MainWindow> main = main_.get();
    timers->addListener([this, main](const WakeStatus& status) {
        if (!main)
            return;
        wakeStatusArrived_ = true;
        if (setup_)
            setup_->showWakeStatus(wakeStatusText(setup_->wakeComputer(), status));
    });
}

// A once-alarm that rang or was missed turns itself off: its check box
// clears and, when the file still holds it as shown, its "Enabled" line
// alone changes there; every other byte of the file stays.
void WindowSet::turnOffOnceAlarm(int index) {
    buildLaterParts();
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
    scheduleLook_.markMoved();
    const LocalDateTime now = services_.clock->now();
    shownDay_ = now.day;
    const QString text = engine_->nextAlarmText(now);
    main_->showNextAlarm(text);
    if (tray_)
        tray_->showNextAlarm(text);
    // Whatever moved what rings next also moves the next look at the time.
    if (ticker_)
        ticker_->rearm();
}

// What a clock tick drives, also when the ticker looks at the time in its stead.
void WindowSet::tickAlarm(const LocalDateTime& now) {
    engine_->tick(now);
    if (now.day != shownDay_)
        showNextAlarm();
    lookAtSchedule(now);
    updateStayAwake();
    updateSecondsWanted();
}

// The wake timers' moments and the moment from which the computer stays awake follow the
// schedule, a snooze and the minute; they are worked out again only when one of these moved.
void WindowSet::lookAtSchedule(const LocalDateTime& now) {
    if (!scheduleLook_.due(now))
        return;
    if (wakeUps_)
        wakeUps_->update(now);
    stayAwakeFrom_ = engine_->stayAwakeFromMs(now);
}

// The clock ticks every second while the main window shows it or an alarm
// rings; otherwise the ticker sleeps until the alarm's next moment.
void WindowSet::connectTicker() {
    ticker_ = std::make_unique<AlarmTicker>(
        *services_.clock, services_.wallClock,
        [this](const LocalDateTime& now) { return engine_->nextLookMs(now); });
    MainWindow* main = main_.get();
    QObject::connect(ticker_.get(), &AlarmTicker::secondsRunningChanged, main,
                     &MainWindow::setClockRunning);
    QObject::connect(ticker_.get(), &AlarmTicker::looked, main, [this](const LocalDateTime& now) {
        runGuarded(*services_.messages, [this, now] { tickAlarm(now); });
    });
    QObject::connect(main, &MainWindow::clockWatchedChanged, main,
                     [this] { updateSecondsWanted(); });
}

void WindowSet::updateSecondsWanted() {
    ticker_->setSecondsWanted(main_->clockWatched() || engine_->ringsNow());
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
        [this] {
            runGuarded(*services_.messages, [this] {
                if (ticker_->secondsRunning())
                    main_->onClockTimeout();
                else
                    ticker_->lookNow();
            });
        });
}

void WindowSet::setBeforeSleepAction(std::function<void()> action) {
    beforeSleep_ = std::move(action);
}

// An idle computer that just woke for an alarm must not fall asleep again
// before it rings; once it is stopped, snoozed or over, it may.
void WindowSet::updateStayAwake() {
    const bool ringing = engine_->ringsNow();
    if (tray_)
        tray_->setRinging(ringing);
    const LocalDateTime now = services_.clock->now();
    lookAtSchedule(now);
    if (services_.sleep != nullptr)
        services_.sleep->keepAwake(ringing ||
                                   (stayAwakeFrom_ && AlarmRule::localMs(now) >= *stayAwakeFrom_));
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
    qCInfo(lcSettings).noquote() << "Reading" << settingsPath();
    Settings settings = readSettings(ProfileFile::load(fileNameBytes(settingsPath())));
    if (settings.lastPlaylistDir.empty()) // a first start: the browser opens on the music
        settings.lastPlaylistDir = fileNameBytes(services_.musicDir);
    loaded_ = settings;
    if (setup_)
        setup_->apply(settings);
    main_->apply(settings);
    showNextAlarm();
    if (wakeUps_)
        wakeUps_->setWanted(wakeComputer(), services_.clock->now());
}

// The whole new file is built in memory and replaces the old one in one
// step: a failed save leaves the old file exactly as it was.
void WindowSet::saveSettings() {
    buildLaterParts();
    const std::string path = fileNameBytes(settingsPath());
    createSettingsFolder(path); // a first save: the folder may not be there yet
    ProfileFile profile = ProfileFile::loadForUpdate(path);
    Settings settings;
    setup_->collect(settings);
    main_->collect(settings);
    writeSettings(settings, profile);
    profile.save(path);
    qCInfo(lcSettings).noquote() << "Saved" << settingsPath();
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
    buildLaterParts();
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
    buildLaterParts();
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
    showNextAlarm();
    updateStayAwake();
}

void WindowSet::showMainWindow() {
    if (main_->isMinimized())
        main_->setWindowState(main_->windowState() & ~Qt::WindowMinimized);
    showWindow(main_.get());
}
