// The clock, the alarm as the main window drives it, the player launch,
// Stop, the volume bars and what closing does to the player's window.
#include "core/volume.h"
#include "fakes/fake_services.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QTest>

namespace {

// Drives the main and setup windows over faked services and a clock moved by hand, then checks
// what reached the launcher, the messages, the tone, the mixer and the player's window. Each test
// builds its own AlarmSet, which writes its files and settings before it creates the windows, so
// nothing carries over from one test to the next. An alarm test fills a day's row, ticks to just
// before the moment, ticks past it and reads what the fakes recorded.
QString MakeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes = {}) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// Gives the form in which the launcher records a start, so one comparison checks the program, the
// number of arguments and their order.
std::vector<std::string> Argv(std::initializer_list<QString> args) {
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    return argv;
}

// The four windows with a player path set and an alarm row for a day.
struct AlarmSet : Harness {
    // The folder is declared before the paths because their initializers create files in it;
    // members are built in this order, and the folder is removed after the paths are gone.
    QTemporaryDir files;
    // Created empty and not yet executable; the constructor adds that permission.
    QString player = MakeFile(files, "my player");
    QString song = MakeFile(files, "song.mp3", "\xFF\xFB\x90");
    // The space, semicolon and $( ) would be split or expanded by a shell. The alarm test expects
    // this name back as one unchanged argument.
    QString playlist = MakeFile(files, "wake up; $(reboot).m3u", "song.mp3\r\n");

    // Minimized, the program sleeps on the recorded wall-clock alarm.
    explicit AlarmSet(bool minimized = false) {
        // A launch refuses a player file that is not executable, so without this each alarm test
        // would get a message instead of a start.
        QFile::setPermissions(player, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        WritePlayerSettings(player);
        WriteReadme();
        if (minimized)
            UseWallClock();
        // The wall-clock alarm is chosen before the windows exist, while minimizing needs a window
        // and so comes after.
        Create();
        if (minimized)
            Minimize();
        // Drops whatever was shown while the windows were being created, so a test counts only the
        // messages it causes itself.
        messages.shown.clear();
    }
    // Weekdays count from Sunday as 1: row 2 goes with day 14, a Monday, and row 6 with day 18, a
    // Friday. The values go into the controls only; nothing is saved.
    void SetRow(int weekday, bool on, int hour, int minute, const QString& list) {
        partOf<QCheckBox>(setupDialog(), DayPart(weekday, "Check"))->setChecked(on);
        partOf<QSpinBox>(setupDialog(), DayPart(weekday, "HourSpin"))->setValue(hour);
        partOf<QSpinBox>(setupDialog(), DayPart(weekday, "MinuteSpin"))->setValue(minute);
        partOf<QLineEdit>(setupDialog(), DayPart(weekday, "PlaylistEdit"))->setText(list);
    }
    void TickAt(int day, int h, int m, int s, int ms = 0) { PassTo(At(day, h, m, s, ms)); }
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
  public:
    int count = 0;
    QRegion painted;       // in the coordinates of the window
    QSet<QString> widgets; // the object names of the painted widgets
    // Returning false lets the event go on to the widget, which still paints as usual. Install
    // this on widgets only, as the cast below relies on it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
            widgets.insert(watched->objectName());
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            // A paint region is relative to its widget, so it is shifted by the widget's place in
            // the window: a 5 by 5 area at the corner of a widget placed at (10, 20) is added as 5
            // by 5 at (10, 20).
            painted += region.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
        }
        return false;
    }
};

} // namespace

class TestClockPlayer : public QObject {
    Q_OBJECT
  private slots:
    void clockText_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // The text is compared letter for letter, so the day names here must match the label's own
        // spelling.
        QTest::newRow("Saturday night") << 19 << QTime(23, 59, 59) << "Saterday - 23:59:59";
        QTest::newRow("Tuesday midnight") << 15 << QTime(0, 0, 0) << "Thuesday - 00:00:00";
        QTest::newRow("Wednesday morning") << 16 << QTime(7, 5, 9) << "Wednesday - 07:05:09";
        QTest::newRow("Sunday") << 13 << QTime(12, 30, 10) << "Sunday - 12:30:10";
    }
    void clockText() {
        QFETCH(int, day);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        AlarmSet set;
        set.TickAt(day, time.hour(), time.minute(), time.second());
        QCOMPARE(partOf<QLabel>(mainWindow(), "clockLabel")->text(), text);
        // The right text could still be cut off on screen, so the label must also be at least as
        // wide as the text in its font.
        QVERIFY(partOf<QLabel>(mainWindow(), "clockLabel")->width() >=
                partOf<QLabel>(mainWindow(), "clockLabel")->fontMetrics().horizontalAdvance(text));
    }

    void alarmLaunchesThePlayerOnceOnTheDaysPlaylist_data() {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("shown") << false;
        QTest::newRow("minimized") << true;
    }
    void alarmLaunchesThePlayerOnceOnTheDaysPlaylist() {
        QFETCH(bool, minimized);
        AlarmSet set(minimized);
        set.SetRow(6, true, 7, 30, set.playlist); // Friday
        set.TickAt(18, 7, 29, 59, 900);
        // Ten ticks, from 0 to 900 ms, all fall in the alarm's own second, and one more follows a
        // second later. Together they may start the player only once.
        for (int ms = 0; ms < 1000; ms += 100)
            set.TickAt(18, 7, 30, 0, ms);
        set.TickAt(18, 7, 30, 1);
        QCOMPARE(set.launcher.started.size(), size_t(1));
        QCOMPARE(set.launcher.started[0], Argv({set.player, set.playlist}));
        QVERIFY(set.messages.shown.empty());
    }

    void alarmFiresWhenTheSecondZeroTickIsMissed_data() {
        alarmLaunchesThePlayerOnceOnTheDaysPlaylist_data();
    }
    void alarmFiresWhenTheSecondZeroTickIsMissed() {
        QFETCH(bool, minimized);
        AlarmSet set(minimized);
        set.SetRow(6, true, 7, 0, set.playlist);
        set.TickAt(18, 6, 59, 59, 900);
        // The clock goes from 06:59:59.900 straight to 07:00:00.700, with no tick at the exact
        // moment; crossing it has to be enough.
        set.TickAt(18, 7, 0, 0, 700);
        QCOMPARE(set.launcher.started.size(), size_t(1));
    }

    void alarmReadsTheRowAsItStands() {
        AlarmSet set;
        set.SetRow(6, true, 7, 31, set.playlist);
        set.TickAt(18, 7, 29, 59, 900);
        set.TickAt(18, 7, 30, 0);
        QVERIFY(set.launcher.started.empty());
        // An unsaved change counts from the next check on.
        partOf<QSpinBox>(setupDialog(), DayPart(6, "MinuteSpin"))->setValue(32);
        // This is the moment the row held before the change, so a launch here would mean the old
        // minute was still in use.
        set.TickAt(18, 7, 31, 0);
        QVERIFY(set.launcher.started.empty());
        set.TickAt(18, 7, 32, 0);
        QCOMPARE(set.launcher.started.size(), size_t(1));
    }

    void emptiedHourFieldCountsAsZero() {
        AlarmSet set;
        set.SetRow(3, true, 5, 0, set.playlist); // Tuesday
        // Empties the editor inside the spin box, as a user deleting the digits would; spinValue
        // must then give 0, not the 5 set before.
        partOf<QSpinBox>(setupDialog(), DayPart(3, "HourSpin"))
            ->findChild<QLineEdit*>()
            ->setText("");
        QCOMPARE(spinValue(partOf<QSpinBox>(setupDialog(), DayPart(3, "HourSpin"))), 0);
        // Hour 0 puts the alarm at Tuesday 00:00, so the ticks cross from Monday into Tuesday. Had
        // the 5 survived, nothing would start here.
        set.TickAt(14, 23, 59, 59, 900); // Monday night
        set.TickAt(15, 0, 0, 0);
        QCOMPARE(set.launcher.started.size(), size_t(1));
    }

    void uncheckedDayDoesNotFire() {
        AlarmSet set;
        // The same row and moments as in the tone test below, with only the tick missing.
        set.SetRow(2, false, 12, 0, QString()); // the defaults, unticked
        set.TickAt(14, 11, 59, 59, 900);
        set.TickAt(14, 12, 0, 0);
        QVERIFY(set.launcher.started.empty());
        QVERIFY(set.messages.shown.empty());
    }

    // Nobody is awake to read a message: the alarm sounds its own tone instead.
    void alarmWithEmptyPlaylistSoundsTheTone() {
        AlarmSet set;
        set.SetRow(2, true, 12, 0, QString());
        set.TickAt(14, 11, 59, 59, 900);
        set.TickAt(14, 12, 0, 0);
        // A further tick within the same second must neither show a message nor start a player,
        // and the tone must still be on after it.
        set.TickAt(14, 12, 0, 0, 100);
        QVERIFY(set.messages.shown.empty());
        QVERIFY(set.launcher.started.empty());
        QVERIFY(set.tone.on);
        partOf<QPushButton>(mainWindow(), "stopButton")->click();
        QVERIFY(!set.tone.on);
    }

    // A player that cannot be started is named with the reason, once.
    void unusablePlayerIsNamedWithTheReason_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("not executable") << true;
    }
    void unusablePlayerIsNamedWithTheReason() {
        QFETCH(bool, exists);
        AlarmSet set;
        const QString player = exists ? MakeFile(set.files, "plain file") : "/no/such/player";
        // The path is typed but not saved, and the launch goes by the field as it stands.
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->setText(player);
        mainWindow()->launchPlayer("/no/such/list.m3u");
        // The list does not exist either, yet only the player is reported: an unusable player ends
        // the launch before the list is complained about.
        QCOMPARE(set.messages.shown.size(), size_t(1));
        QCOMPARE(set.messages.shown[0].caption, QString("Player"));
        QCOMPARE(set.messages.shown[0].text,
                 "The player " + player + (exists ? " is not executable" : " does not exist"));
        QVERIFY(set.launcher.started.empty()); // no program to start
    }

    void launchWithAMissingArgumentStartsThePlayerAlone() {
        AlarmSet set;
        // Unlike an unusable player, a missing list does not end the launch: it is reported, then
        // left out of the arguments.
        mainWindow()->launchPlayer("/no/such/list.m3u");
        QCOMPARE(set.messages.Texts(), QStringList{"unable to convert to short file names!"});
        QCOMPARE(set.launcher.started.size(), size_t(1));
        QCOMPARE(set.launcher.started[0], Argv({set.player}));
    }

    void stopClosesThePlayerWindowAndEndsStartedPlayers() {
        AlarmSet set;
        // Nothing was started beforehand, so Stop sends both requests whether or not a player is
        // running.
        partOf<QPushButton>(mainWindow(), "stopButton")->click();
        QCOMPARE(set.windows.calls, QStringList{"close WinPlay3"});
        QCOMPARE(set.launcher.stops, 1);
    }

    void volume_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<uint>("word");
        // The left bar fills the low 16 bits and the right bar the high 16, each position times
        // 1000. For 65 and 35 that is 35000 << 16 | 65000; the top position, 65, still fits in 16
        // bits.
        QTest::newRow("35 35") << 35 << 35 << uint(35000u << 16 | 35000u);
        QTest::newRow("65 0") << 65 << 0 << uint(65000u);
        QTest::newRow("65 35") << 65 << 35 << uint(35000u << 16 | 65000u);
        QTest::newRow("0 65") << 0 << 65 << uint(65000u << 16);
    }
    void volume() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(uint, word);
        QCOMPARE(volumeWord(left, right), std::uint32_t(word));
        AlarmSet set;
        // A bar reports only a change of value. Starting both at 10, which no row uses, makes each
        // later setValue a real move.
        partOf<QScrollBar>(mainWindow(), "rightVolumeBar")->setValue(10);
        partOf<QScrollBar>(mainWindow(), "leftVolumeBar")->setValue(10);
        set.mixer.volumes.clear();
        partOf<QScrollBar>(mainWindow(), "rightVolumeBar")->setValue(right);
        partOf<QScrollBar>(mainWindow(), "leftVolumeBar")->setValue(left);
        QVERIFY(!set.mixer.volumes.empty());
        // The bars move one after the other, so only the last word is sure to hold both new
        // positions.
        QCOMPARE(set.mixer.volumes.back(), std::uint32_t(word));
    }

    void barSetToItsPositionSendsNothing() {
        AlarmSet set;
        set.mixer.volumes.clear();
        partOf<QScrollBar>(mainWindow(), "leftVolumeBar")
            ->setValue(partOf<QScrollBar>(mainWindow(), "leftVolumeBar")->value());
        QVERIFY(set.mixer.volumes.empty());
        partOf<QScrollBar>(mainWindow(), "leftVolumeBar")
            ->setValue(99); // beyond the bar's end: stops at 65
        QCOMPARE(partOf<QScrollBar>(mainWindow(), "leftVolumeBar")->value(), 65);
        QCOMPARE(set.mixer.volumes.size(), size_t(1));
    }

    void idleTicksDoNotRepaint() {
        AlarmSet set;
        // Brings the label to second 5 and lets its pending paint finish before counting starts;
        // otherwise that paint would be counted as an idle one.
        set.TickAt(14, 10, 0, 5);
        QCoreApplication::processEvents();
        PaintCounter paints;
        for (QWidget* w : mainWindow()->findChildren<QWidget*>())
            w->installEventFilter(&paints);
        // findChildren does not return the window itself, so it is watched separately.
        mainWindow()->installEventFilter(&paints);
        for (int ms = 100; ms < 1000; ms += 100) {
            set.TickAt(14, 10, 0, 5, ms);
            // Repaints asked for with update() arrive through the event loop. Without this call
            // the count could stay 0 even if each tick asked for one.
            QCoreApplication::processEvents();
        }
        QCOMPARE(paints.count, 0);
        set.TickAt(14, 10, 0, 6);
        QCoreApplication::processEvents();
        QVERIFY(paints.count > 0); // the clock's second changed: the label is redrawn
        // Only the label's own area is drawn again, by the label alone: the picture behind it
        // is not drawn again.
        const QRect label = partOf<QLabel>(mainWindow(), "clockLabel")->geometry();
        // Taking the label's rectangle away must leave nothing. The rectangle is in its parent's
        // coordinates and the painted region in the window's, so the parent must sit at the
        // window's origin.
        QCOMPARE(paints.painted.subtracted(label), QRegion());
        QCOMPARE(paints.widgets, QSet<QString>{"clockLabel"});
    }

    // The clock draws its own copy of the picture behind it; it must match what the picture
    // itself shows there, in the enabled and in the greyed look of a disabled window.
    void clockLooksAsOverThePicture_data() {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void clockLooksAsOverThePicture() {
        QFETCH(bool, enabled);
        AlarmSet set;
        set.TickAt(14, 10, 0, 5);
        mainWindow()->setEnabled(enabled);
        QLabel* clock = partOf<QLabel>(mainWindow(), "clockLabel");
        // The first grab shows the label with its own background, the second the same area with
        // that background off; the order matters, as the fill is not turned on again.
        const QImage own = mainWindow()->grab(clock->geometry()).toImage();
        clock->setAutoFillBackground(false); // drawn over the picture itself
        const QImage overPicture = mainWindow()->grab(clock->geometry()).toImage();
        QCOMPARE(own.convertToFormat(QImage::Format_RGB32),
                 overPicture.convertToFormat(QImage::Format_RGB32));
        // The picture is not plain there, so a misplaced copy would show.
        const QImage picture = partOf<QLabel>(mainWindow(), "backgroundImage")->pixmap().toImage();
        QVERIFY(picture.copy(clock->geometry()) !=
                picture.copy(clock->geometry().translated(3, 2)));
    }

    // The clock wakes once a second, just past the boundary, however late the last tick was.
    void timerArmsForTheNextSecond_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("interval");
        // The interval is the rest of the second plus 2 ms: 1000 - 250 + 2 = 752, and 1000 - 999 +
        // 2 = 3.
        QTest::newRow("on the second") << 0 << 1002;
        QTest::newRow("a quarter late") << 250 << 752;
        QTest::newRow("just before the next") << 999 << 3;
    }
    void timerArmsForTheNextSecond() {
        QFETCH(int, ms);
        QFETCH(int, interval);
        AlarmSet set;
        set.TickAt(14, 10, 0, 5, ms);
        QVERIFY(mainWindow()->clockTimer().isActive());
        QCOMPARE(mainWindow()->clockTimer().interval(), interval);
    }

    void closingMovesThePlayerWindow() {
        AlarmSet set;
        mainWindow()->close();
        // Closing only moves the player's window, where Stop closes it and ends the started
        // players.
        QCOMPARE(set.windows.calls, QStringList{"move WinPlay3 200 200"});
        QCOMPARE(set.launcher.stops, 0); // the player keeps running
    }
};

// Supplies a main with the QApplication that widgets need.
QTEST_MAIN(TestClockPlayer)
#include "test_clock_player.moc"
