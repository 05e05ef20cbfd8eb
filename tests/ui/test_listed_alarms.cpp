// The alarms listed beside the weekday rows, through the whole program on a
// set clock: each rings exactly once with its own playlist, alarms due at the
// same minute ring once and the alarm window and notification name each with
// its own time, a missed one is reported by name, and a once-alarm turns
// itself off in the window and in the file.
#include "fakes/fake_services.h"

#include "windows/alarm_list_model.h"

#include <QAbstractItemModel>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

// Monday's row at 07:00; "Gym" Mon/Wed/Fri 06:30; "Flight" once on Friday
// 2026-12-18 at 04:30; "Wake" on Mondays at 07:00, the row's minute.
const QByteArray kSettings = "[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n"
                             "[Playlists]\r\nMondayPlaylist=%1/monday.mp3\r\n"
                             "[Alarms Enabled]\r\nMondayEnabled=1\r\n"
                             "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n\r\n"
                             "[Alarm 1]\r\nEnabled=1\r\nName=Gym\r\nHour=6\r\nMinute=30\r\n"
                             "Days=Mon Wed Fri\r\nPlaylist=%1/gym.mp3\r\n\r\n"
                             "[Alarm 2]\r\nEnabled=1\r\nName=Flight\r\nHour=4\r\nMinute=30\r\n"
                             "Date=2026-12-18\r\nPlaylist=%1/flight.mp3\r\n\r\n"
                             "; by hand\r\n[Alarm 3]\nEnabled=1\nName=Wake\nHour=7\nMinute=0\n"
                             "Days=Mon\nPlaylist=%1/wake.mp3\n";

struct Week : Harness {
    QByteArray file;

    Week() {
        for (const char* song : {"monday.mp3", "gym.mp3", "flight.mp3", "wake.mp3"})
            WriteProgramFile(song, "\xFF\xFB\x90");
        file = QString::fromLatin1(kSettings).arg(programDir.path()).toUtf8();
        WriteProgramFile("REVEILLO.INI", file);
        WriteReadme();
        clock.Set(13, 23, 0, 0); // Sunday night
        Create();
    }
    // Ticks at `day` hh:mm:ss, as the main window's clock would.
    void tickAt(int day, int h, int m, int s) {
        clock.Set(day, h, m, s);
        mainWindow()->onClockTimeout();
    }
    // A tick the second before and one at the start of the minute.
    void tickOver(int day, int h, int m) {
        clock.Set(day, h, m, 0);
        clock.Advance(-1000);
        mainWindow()->onClockTimeout();
        tickAt(day, h, m, 0);
    }
    QStringList played() const {
        QStringList names;
        for (const std::vector<std::string>& argv : launcher.started)
            names << QFileInfo(QString::fromStdString(argv.back())).fileName();
        return names;
    }
    QString nextAlarm() const { return partOf<QLabel>(mainWindow(), "nextAlarmLabel")->text(); }
};

QWidget* shownAlarmWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == "AlarmWindow")
            return widget;
    return nullptr;
}

QString alarmWindowName() {
    const QWidget* window = shownAlarmWindow();
    return window ? window->findChild<QLabel*>("nameLabel")->text() : "<no alarm window>";
}

// What the alarm window shows: "<day> | <names> | <time>", the names only
// when their line is on show.
QString alarmWindowText() {
    const QWidget* window = shownAlarmWindow();
    if (!window)
        return "<no alarm window>";
    const auto text = [&](const char* label) { return partOf<QLabel>(window, label)->text(); };
    const bool named = partOf<QLabel>(window, "nameLabel")->isVisibleTo(window);
    return text("dayLabel") + " | " + (named ? text("nameLabel") : "-") + " | " + text("timeLabel");
}

// Alarms on the weekday of `day`, one a spec: "row hh:mm" for that day's
// row, "<name> hh:mm" for a listed alarm that repeats on it, "- hh:mm" for
// one without a name. The clock stands at 01:00 that day.
struct SameMinute : Harness {
    SameMinute(const QDate& day, const QStringList& alarms) {
        static const char* const kIniDays[] = {"Monday", "Thuesday", "Wednesday", "Thursday",
                                               "Friday", "Saterday", "Sunday"};
        static const char* const kListDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        const QByteArray iniDay = kIniDays[day.dayOfWeek() - 1];
        WriteProgramFile("song.mp3", "\xFF\xFB\x90");
        const QByteArray song = QFile::encodeName(programDir.filePath("song.mp3"));
        QByteArray ini = "[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n[Playlists]\r\n" +
                         iniDay + "Playlist=" + song + "\r\n";
        int listed = 0;
        for (const QString& spec : alarms) {
            const QString name = spec.section(' ', 0, -2);
            const QTime at = QTime::fromString(spec.section(' ', -1), "hh:mm");
            if (name == "row") {
                ini += "[Alarms Enabled]\r\n" + iniDay + "Enabled=1\r\n[Alarms Time]\r\n" + iniDay +
                       " Hour=" + QByteArray::number(at.hour()) + "\r\n" + iniDay +
                       " Mins=" + QByteArray::number(at.minute()) + "\r\n";
                continue;
            }
            ini += "[Alarm " + QByteArray::number(++listed) + "]\r\nEnabled=1\r\n" +
                   (name == "-" ? QByteArray() : "Name=" + name.toUtf8() + "\r\n") +
                   "Hour=" + QByteArray::number(at.hour()) +
                   "\r\nMinute=" + QByteArray::number(at.minute()) +
                   "\r\nDays=" + kListDays[day.dayOfWeek() - 1] + "\r\nPlaylist=" + song + "\r\n";
        }
        WriteProgramFile("REVEILLO.INI", ini);
        WriteReadme();
        clock.time = At(QDateTime(day, QTime(1, 0)));
        Create();
    }
    void tickAt(const QDateTime& when) {
        clock.time = At(when);
        mainWindow()->onClockTimeout();
    }
    QString noticeSummary() const {
        return notifier.notices.empty()
                   ? "<no notice>"
                   : QString::fromStdString(notifier.notices.back().notice.summary);
    }
};

} // namespace

class TestListedAlarms : public QObject {
    Q_OBJECT
  private slots:
    void eachRingsOnceThroughAWeek() {
        Week w;
        QCOMPARE(w.nextAlarm(), QString("Next alarm: Monday 06:30"));
        w.tickOver(14, 6, 30);
        QCOMPARE(w.played(), QStringList({"gym.mp3"}));
        QCOMPARE(alarmWindowName(), QString("Gym"));
        // The row and "Wake" at one minute: one ring, the row's playlist, both named.
        w.tickOver(14, 7, 0);
        QCOMPARE(w.played(), QStringList({"gym.mp3", "monday.mp3"}));
        QCOMPARE(alarmWindowName(), QString("Monday, Wake"));
        // The clock is set back an hour over both: nothing rings again.
        w.tickAt(14, 7, 30, 0);
        w.tickAt(14, 6, 20, 0);
        w.tickOver(14, 6, 30);
        w.tickOver(14, 7, 0);
        QCOMPARE(w.played().size(), 2);
        // Asleep from Wednesday 06:00 to 06:50, past the grace of Gym's 06:30.
        w.tickAt(16, 6, 0, 0);
        w.tickAt(16, 6, 50, 0);
        QCOMPARE(w.played().size(), 2);
        QCOMPARE(w.notifier.shown,
                 std::vector<std::string>({"Missed alarm: Gym \u2014 Wednesday 06:30"}));
        w.tickAt(17, 20, 0, 0);
        QCOMPARE(w.nextAlarm(), QString("Next alarm: Friday 04:30"));
        w.tickOver(18, 4, 30);
        w.tickOver(18, 6, 30);
        w.tickOver(21, 6, 30);
        QCOMPARE(w.played(),
                 QStringList({"gym.mp3", "monday.mp3", "flight.mp3", "gym.mp3", "gym.mp3"}));
        QCOMPARE(w.notifier.shown.size(), std::size_t(1));
    }

    // Alarms due at one minute ring once; the window and the notification
    // name each of them, a weekday row by its weekday, and when one was set
    // for another time than the one shown, each goes with its own time.
    // Europe/Berlin skips 02:00..03:00 on Sunday 2026-03-29.
    void sameMinuteNamesEach_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QStringList>("alarms");
        QTest::addColumn<QDateTime>("ringsAt");
        QTest::addColumn<bool>("snoozed"); // Snooze pressed, and the snooze rung
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("notice");
        const QDate monday(2026, 12, 14);
        const QDate springForward(2026, 3, 29);
        QTest::newRow("two listed alarms")
            << "" << QStringList{"Gym 07:00", "Dentist 07:00"} << QDateTime(monday, QTime(7, 0))
            << false << "Monday | Gym, Dentist | 07:00"
            << "Alarm: Gym, Dentist \u2014 Monday 07:00";
        QTest::newRow("three: the row by its weekday")
            << "" << QStringList{"row 07:00", "Gym 07:00", "Dentist 07:00"}
            << QDateTime(monday, QTime(7, 0)) << false << "Monday | Monday, Gym, Dentist | 07:00"
            << "Alarm: Monday, Gym, Dentist \u2014 Monday 07:00";
        QTest::newRow("one without a name, by its days")
            << "" << QStringList{"Gym 07:00", "- 07:00"} << QDateTime(monday, QTime(7, 0)) << false
            << "Monday | Gym, Mon | 07:00"
            << "Alarm: Gym, Mon \u2014 Monday 07:00";
        QTest::newRow("the row alone: its day says it")
            << "" << QStringList{"row 07:00"} << QDateTime(monday, QTime(7, 0)) << false
            << "Monday | - | 07:00"
            << "Alarm: Monday 07:00";
        QTest::newRow("snoozed: each with the time it was set for")
            << "" << QStringList{"Gym 07:00", "Dentist 07:00"} << QDateTime(monday, QTime(7, 0))
            << true << "Monday | Gym 07:00, Dentist 07:00 | 07:09"
            << "Alarm: Gym 07:00, Dentist 07:00 \u2014 Monday 07:09";
        QTest::newRow("spring forward: 02:30 rings with 03:00")
            << "Europe/Berlin" << QStringList{"Gym 02:30", "Dentist 03:00"}
            << QDateTime(springForward, QTime(3, 0)) << false
            << "Sunday | Gym 02:30, Dentist 03:00 | 03:00"
            << "Alarm: Gym 02:30, Dentist 03:00 \u2014 Sunday 03:00";
        QTest::newRow("spring forward: the row's 02:30 with a listed 03:00")
            << "Europe/Berlin" << QStringList{"row 02:30", "Dentist 03:00"}
            << QDateTime(springForward, QTime(3, 0)) << false
            << "Sunday | Sunday 02:30, Dentist 03:00 | 03:00"
            << "Alarm: Sunday 02:30, Dentist 03:00 \u2014 Sunday 03:00";
        QTest::newRow("long names wrap")
            << ""
            << QStringList{"Physiotherapy at the clinic 07:00", "Dentist 07:00",
                           "Bins out before the lorry comes 07:00"}
            << QDateTime(monday, QTime(7, 0)) << false
            << "Monday | Physiotherapy at the clinic, Dentist, Bins out before the lorry comes | "
               "07:00"
            << "Alarm: Physiotherapy at the clinic, Dentist, Bins out before the lorry comes "
               "\u2014 Monday 07:00";
        QTest::newRow("spring forward: 02:30 alone keeps its time")
            << "Europe/Berlin" << QStringList{"Gym 02:30"} << QDateTime(springForward, QTime(3, 0))
            << false << "Sunday | Gym | 02:30"
            << "Alarm: Gym \u2014 Sunday 02:30";
    }
    void sameMinuteNamesEach() {
        QFETCH(QString, zone);
        QFETCH(QStringList, alarms);
        QFETCH(QDateTime, ringsAt);
        QFETCH(bool, snoozed);
        QFETCH(QString, window);
        QFETCH(QString, notice);
        std::optional<ZoneScope> inZone;
        if (!zone.isEmpty())
            inZone.emplace(zone.toLatin1().constData());
        SameMinute w(ringsAt.date(), alarms);
        w.tickAt(ringsAt.addSecs(-1));
        QCOMPARE(alarmWindowName(), QString("<no alarm window>"));
        w.tickAt(ringsAt);
        QCOMPARE(w.launcher.started.size(), std::size_t(1));
        if (snoozed) {
            partOf<QPushButton>(shownAlarmWindow(), "snoozeButton")->click();
            QTRY_VERIFY(!shownAlarmWindow());
            w.tickAt(ringsAt.addSecs(9 * 60));
            QCOMPARE(w.launcher.started.size(), std::size_t(2));
        }
        QCOMPARE(alarmWindowText(), window);
        QCOMPARE(w.noticeSummary(), notice);
        // The names wrap within the window, every line of them on show.
        const QWidget* shown = shownAlarmWindow();
        const QLabel* names = partOf<QLabel>(shown, "nameLabel");
        QVERIFY(names->geometry().right() < shown->width());
        QVERIFY2(names->height() >= names->heightForWidth(names->width()),
                 qPrintable(QString("%1 high for %2").arg(names->height()).arg(names->text())));
    }

    // Flight rang: its check box clears and the file changes in its
    // "Enabled" line alone.
    void onceAlarmTurnsItselfOff() {
        Week w;
        w.tickAt(18, 4, 0, 0);
        w.tickOver(18, 4, 30);
        QCOMPARE(w.played(), QStringList({"flight.mp3"}));
        const QAbstractItemModel* list =
            partOf<QTableView>(setupDialog(), "moreAlarmsTable")->model();
        QCOMPARE(list->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(list->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QByteArray expected = w.file;
        const qsizetype flight = expected.indexOf("[Alarm 2]\r\nEnabled=1");
        QVERIFY(flight > 0);
        expected.replace(flight, 20, "[Alarm 2]\r\nEnabled=0");
        QCOMPARE(w.ReadProgramFile("REVEILLO.INI"), expected);
        QCOMPARE(w.nextAlarm(), QString("Next alarm: Friday 06:30"));
    }

    // Missed while asleep, a once-alarm turns off the same way.
    void missedOnceAlarmTurnsItselfOff() {
        Week w;
        w.tickAt(18, 4, 0, 0);
        w.notifier.shown.clear(); // the week's alarms before, missed on the first tick
        w.tickAt(18, 5, 0, 0);
        QVERIFY(w.played().isEmpty());
        QCOMPARE(w.notifier.shown,
                 std::vector<std::string>({"Missed alarm: Flight \u2014 Friday 04:30"}));
        QVERIFY(w.ReadProgramFile("REVEILLO.INI").contains("[Alarm 2]\r\nEnabled=0\r\n"));
    }

    // Test alarm rings the alarm chosen in the list when the list was worked
    // in last, and a day's row again once a row has the focus; a test leaves
    // a once-alarm on.
    void testAlarmRingsTheChosenListedAlarm() {
        Week w;
        mainWindow()->onSetupClicked();
        QVERIFY(QTest::qWaitForWindowActive(setupDialog()));
        auto* table = partOf<QTableView>(setupDialog(), "moreAlarmsTable");
        table->setCurrentIndex(table->model()->index(1, 1));
        table->setFocus(Qt::TabFocusReason);
        partOf<QWidget>(setupDialog(), "okButton")->setFocus(Qt::TabFocusReason);
        auto* test = partOf<QPushButton>(setupDialog(), "testAlarmButton");
        test->click();
        QCOMPARE(w.played(), QStringList({"flight.mp3"}));
        QCOMPARE(alarmWindowName(), QString("Flight 04:30")); // rung at 23:00
        QCOMPARE(test->toolTip(),
                 QString("Rings the alarm chosen in the list now, to check the sound"));
        QCOMPARE(table->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        partOf<QWidget>(setupDialog(), "mondayHourSpin")->setFocus(Qt::TabFocusReason);
        test->click();
        QCOMPARE(w.played(), QStringList({"flight.mp3", "monday.mp3"}));
        QCOMPARE(test->toolTip(), QString("Rings Monday's alarm now, to check the sound"));
    }

    // At 16:51 a new once-alarm at 07:00 is set for the next morning, and rings
    // then; a date put back to today is refused.
    void onceAlarmAddedAfterItsTime() {
        Week w;
        w.tickAt(14, 16, 51, 0);
        mainWindow()->onSetupClicked();
        partOf<QPushButton>(setupDialog(), "addAlarmButton")->click();
        auto* dialog = setupDialog()->findChild<QDialog*>("AlarmDialog");
        QVERIFY(dialog);
        partOf<QLineEdit>(dialog, "nameEdit")->setText("Late");
        partOf<QRadioButton>(dialog, "onceRadio")->click();
        auto* date = partOf<QDateEdit>(dialog, "dateEdit");
        QCOMPARE(date->date(), QDate(2026, 12, 15));
        auto* ok = partOf<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
        date->setDate(QDate(2026, 12, 14));
        QVERIFY(!ok->isEnabled());
        date->setDate(QDate(2026, 12, 15));
        ok->click();
        const QAbstractItemModel* list =
            partOf<QTableView>(setupDialog(), "moreAlarmsTable")->model();
        QCOMPARE(list->index(3, AlarmListModel::WhenColumn).data().toString(),
                 QString("Once on 2026-12-15"));
        QCOMPARE(w.nextAlarm(), QString("Next alarm: Thuesday 07:00"));
        w.tickOver(15, 7, 0);
        QCOMPARE(alarmWindowName(), QString("Late"));
    }
};

QTEST_MAIN(TestListedAlarms)
#include "test_listed_alarms.moc"
