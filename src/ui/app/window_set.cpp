#include "ui/app/window_set.h"

#include "core/local_time.h"
#include "core/profile_file.h"
#include "core/settings.h"
#include "platform/paths.h"
#include "platform/player_search.h"
#include "ui/app/alarm_engine.h"
#include "ui/app/alarm_windows.h"
#include "ui/app/setup_alarm_schedule.h"
#include "ui/support/error_box.h"
#include "ui/support/fs_name.h"
#include "ui/support/services.h"
#include "ui/support/window_look.h"
#include "ui/windows/about_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/setup_dialog.h"
#include "ui/windows/tag_editor.h"

#include <QApplication>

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
        // A new day moves the next alarm on; a ringing or snoozed alarm may move it any time.
        if (now.day != shownDay_ || engine_->session() != nullptr)
            showNextAlarm();
    });
    QObject::connect(main, &MainWindow::stopped, engine, &AlarmEngine::stop);
    QObject::connect(main, &MainWindow::volumeChanged, engine, &AlarmEngine::volumeBarsMoved);
    QObject::connect(engine, &AlarmEngine::statusMessage, main, &MainWindow::showFileStatus);
    QObject::connect(engine, &AlarmEngine::ringing, main, [this] { showNextAlarm(); });
    QObject::connect(engine, &AlarmEngine::onceAlarmDone, setup_.get(),
                     [this](int index) { turnOffOnceAlarm(index); });
    QObject::connect(setup_.get(), &SetupDialog::testAlarmRequested, engine, [this](int weekday) {
        engine_->testAlarm(fileNameBytes(setup_->alarmPlaylist(weekday)));
    });
    QObject::connect(setup_.get(), &SetupDialog::listedAlarmTestRequested, engine,
                     [this](int index) {
                         const std::vector<Alarm> alarms = setup_->listedAlarms();
                         if (index >= 0 && index < static_cast<int>(alarms.size()))
                             engine_->testAlarm(alarms[static_cast<std::size_t>(index)].playlist);
                     });
    showAlarmWindows(*engine);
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
}

void WindowSet::showNextAlarm() {
    const LocalDateTime now = services_.clock->now();
    shownDay_ = now.day;
    main_->showNextAlarm(engine_->nextAlarmText(now));
}

// A first start offers the first player found on this machine, or names the
// packages that bring one.
void WindowSet::suggestPlayer() {
    if (const std::optional<std::string> player = findPlayer(fileNameBytes(services_.searchPath)))
        setup_->suggestPlayer(fileNameText(*player));
    else
        setup_->showPlayerNote(QString::fromStdString(noPlayerText()));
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
}
