// The main window's "Next alarm" line through the window set, on a set clock:
// it names the moment that then rings, whether the setup window's rows are
// saved or not, after a ring, a snooze, a Stop, a missed alarm and midnight;
// and the setup window says when its values are not the saved ones; a ring six
// days or more ahead is named by its date, in the language spoken.
#include "alarm/alarm_engine.h"
#include "fakes/fake_services.h"
#include "setup_controls.h"
#include "texts/translations.h"
#include "windows/alarm_window.h"

#include <QtTest>

namespace {

// Monday and Thuesday ring at 07:00, every day plays one small file; the
// clock stands at Monday 2026-12-14 06:59:59.
struct Week : Harness {
    Week() {
        WriteProgramFile("a.mp3", "\xFF\xFB\x90");
        QByteArray ini = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n[Playlists]\r\n";
        for (const char* day :
             {"Monday", "Thuesday", "Wednesday", "Thursday", "Friday", "Saterday", "Sunday"})
            ini += QByteArray(day) + "Playlist=" + programDir.filePath("a.mp3").toUtf8() + "\r\n";
        ini += "[Alarms Enabled]\r\nMondayEnabled=1\r\nThuesdayEnabled=1\r\n"
               "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n"
               "Thuesday Hour=7\r\nThuesday Mins=0\r\n";
        WriteProgramFile("REVEILLO.INI", ini);
        clock.Set(14, 6, 59, 59);
        Start(*this);
    }
    // The clock moves to a December day and time "hh:mm:ss" and ticks.
    void tickAt(int day, const QString& time) {
        const QTime t = QTime::fromString(time, "hh:mm:ss");
        clock.Set(day, t.hour(), t.minute(), t.second());
        mainWindow()->onClockTimeout();
    }
    // One step as a user or the clock takes it: "at <day> <hh:mm:ss>",
    // "snooze" (the alarm window's button), "stop" (the main window's),
    // "clear <spin box>" (its text emptied) or "<control>=<value>".
    void step(const QString& step) {
        const QStringList words = step.split(' ');
        if (words[0] == "at")
            tickAt(words[1].toInt(), words[2]);
        else if (step == "snooze")
            partOf<QPushButton>(shownAlarmWindow(), "snoozeButton")->click();
        else if (step == "stop")
            partOf<QPushButton>(mainWindow(), "stopButton")->click();
        else if (words[0] == "clear")
            partOf<QSpinBox>(setupDialog(), words[1].toLatin1())->findChild<QLineEdit*>()->clear();
        else
            SetValueOf(step.section('=', 0, 0), step.section('=', 1));
    }
    static AlarmWindow* shownAlarmWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<AlarmWindow*>(widget); window && window->isVisible())
                return window;
        }
        qFatal("no alarm window shown");
    }
    QString nextAlarmLine() const { return partOf<QLabel>(mainWindow(), "nextAlarmLabel")->text(); }
};

// One weekday's row rings at 16:40; the clock stands at Thursday 2026-12-17
// `time` ("hh:mm"), the program speaks `language` ("" for English).
struct OneRow : Harness {
    explicit OneRow(int weekday, const QString& time, const QString& language) {
        static const char* const kIniDays[] = {"Sunday",   "Monday", "Thuesday", "Wednesday",
                                               "Thursday", "Friday", "Saterday"};
        const QByteArray day = kIniDays[weekday - 1];
        WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                         "[Alarms Enabled]\r\n" +
                                             day + "Enabled=1\r\n[Alarms Time]\r\n" + day +
                                             " Hour=16\r\n" + day + " Mins=40\r\n");
        const QTime at = QTime::fromString(time, "hh:mm");
        clock.Set(17, at.hour(), at.minute(), 0);
        installTranslations(*qApp, language);
        Start(*this);
    }
    ~OneRow() {
        windowSet.reset();
        installTranslations(*qApp, QString());
    }
};

QDateTime At(int day, const QString& time) {
    return QDateTime(QDate(2026, 12, day), QTime::fromString(time, "hh:mm:ss"));
}

} // namespace

class TestNextAlarmLine : public QObject {
    Q_OBJECT
  private slots:
    // After the steps the line reads `text`, and the player starts at `rings`
    // (a second before, it has not): the line names what really rings.
    void nameTheMomentThatRings_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("rings");
        QTest::newRow("as saved") << QStringList{} << "Next alarm: Monday 07:00"
                                  << At(14, "07:00:00");
        QTest::newRow("hour edited, not saved")
            << QStringList{"mondayHourSpin=8"} << "Next alarm: Monday 08:00" << At(14, "08:00:00");
        QTest::newRow("minute edited, not saved")
            << QStringList{"mondayMinuteSpin=5"} << "Next alarm: Monday 07:05"
            << At(14, "07:05:00");
        QTest::newRow("day unticked")
            << QStringList{"mondayCheck=0"} << "Next alarm: Thuesday 07:00" << At(15, "07:00:00");
        QTest::newRow("another day ticked")
            << QStringList{"mondayCheck=0", "tuesdayCheck=0", "wednesdayCheck=1"}
            << "Next alarm: Wednesday 12:00" << At(16, "12:00:00");
        QTest::newRow("every day unticked")
            << QStringList{"mondayCheck=0", "tuesdayCheck=0"} << "No alarm set" << QDateTime();
        // An emptied hour reads 0, as the clock reads it: Monday 00:00 has passed.
        QTest::newRow("hour emptied while typing")
            << QStringList{"clear mondayHourSpin"} << "Next alarm: Thuesday 07:00"
            << At(15, "07:00:00");
        QTest::newRow("alarm rang")
            << QStringList{"at 14 07:00:00"} << "Next alarm: Thuesday 07:00" << At(15, "07:00:00");
        QTest::newRow("snoozed") << QStringList{"at 14 07:00:00", "at 14 07:00:30", "snooze"}
                                 << "Snoozed until 07:09" << At(14, "07:09:30");
        QTest::newRow("snooze cancelled by Stop")
            << QStringList{"at 14 07:00:00", "at 14 07:00:30", "snooze", "stop"}
            << "Next alarm: Thuesday 07:00" << At(15, "07:00:00");
        QTest::newRow("missed alarm")
            << QStringList{"at 14 07:20:00"} << "Next alarm: Thuesday 07:00" << At(15, "07:00:00");
        QTest::newRow("midnight") << QStringList{"tuesdayHourSpin=0", "at 14 23:59:59",
                                                 "at 15 00:00:00"}
                                  << "Next alarm: Monday 21 December 07:00" << At(21, "07:00:00");
    }
    void nameTheMomentThatRings() {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(QDateTime, rings);
        Week week;
        for (const QString& step : steps)
            week.step(step);
        QCOMPARE(week.nextAlarmLine(), text);
        if (!rings.isValid())
            return;
        const std::size_t started = week.launcher.started.size();
        const QDateTime before = rings.addSecs(-1);
        week.tickAt(before.date().day(), before.time().toString("hh:mm:ss"));
        QCOMPARE(week.launcher.started.size(), started);
        week.tickAt(rings.date().day(), rings.time().toString("hh:mm:ss"));
        QCOMPARE(week.launcher.started.size(), started + 1);
    }

    // A weekday alone names a day of the coming week; from six days ahead
    // (yesterday's weekday, then today's) the line names the date as well, as
    // the language spoken writes it.
    void namesTheDateFromSixDaysAhead_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("weekday"); // of the row ringing at 16:40, 1 = Sunday
        QTest::addColumn<QString>("now"); // on Thursday 2026-12-17
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << "" << 5 << "12:00"
                               << "Next alarm: Thursday 16:40";
        QTest::newRow("1 day") << "" << 6 << "12:00"
                               << "Next alarm: Friday 16:40";
        QTest::newRow("2 days") << "" << 7 << "12:00"
                                << "Next alarm: Saterday 16:40";
        QTest::newRow("3 days") << "" << 1 << "12:00"
                                << "Next alarm: Sunday 16:40";
        QTest::newRow("4 days") << "" << 2 << "12:00"
                                << "Next alarm: Monday 16:40";
        QTest::newRow("5 days") << "" << 3 << "12:00"
                                << "Next alarm: Thuesday 16:40";
        QTest::newRow("6 days: yesterday's weekday") << "" << 4 << "12:00"
                                                     << "Next alarm: Wednesday 23 December 16:40";
        QTest::newRow("7 days: today's weekday, next week")
            << "" << 5 << "17:00"
            << "Next alarm: Thursday 24 December 16:40";
        QTest::newRow("German, 5 days") << "de" << 3 << "12:00"
                                        << "Nächster Wecker: Dienstag 16:40";
        QTest::newRow("German, 6 days") << "de" << 4 << "12:00"
                                        << "Nächster Wecker: Mittwoch 23. Dezember 16:40";
        QTest::newRow("German, 7 days") << "de" << 5 << "17:00"
                                        << "Nächster Wecker: Donnerstag 24. Dezember 16:40";
        QTest::newRow("French, 1 day") << "fr" << 6 << "12:00"
                                       << "Prochaine alarme\u00a0: Vendredi 16:40";
        QTest::newRow("French, 6 days") << "fr" << 4 << "12:00"
                                        << "Prochaine alarme\u00a0: Mercredi 23 décembre 16:40";
        QTest::newRow("French, 7 days") << "fr" << 5 << "17:00"
                                        << "Prochaine alarme\u00a0: Jeudi 24 décembre 16:40";
    }
    void namesTheDateFromSixDaysAhead() {
        QFETCH(QString, language);
        QFETCH(int, weekday);
        QFETCH(QString, now);
        QFETCH(QString, text);
        OneRow row(weekday, now, language);
        const QLabel* line = partOf<QLabel>(mainWindow(), "nextAlarmLabel");
        QCOMPARE(line->text(), text);
        QVERIFY2(line->contentsRect().width() >= line->fontMetrics().horizontalAdvance(text),
                 "the line is cut off");
    }

    // Any edit of a kept value brings the line beside SAVE; SAVE, Undo or
    // putting the value back takes it away.
    void notSavedLine_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("saved");
        QTest::newRow("hour") << "mondayHourSpin"
                              << "8"
                              << "7";
        QTest::newRow("day ticked") << "fridayCheck"
                                    << "1"
                                    << "0";
        QTest::newRow("snooze minutes") << "snoozeSpin"
                                        << "15"
                                        << "9";
        QTest::newRow("player") << "playerPathEdit"
                                << "/usr/bin/mpv"
                                << "/bin/true";
    }
    void notSavedLine() {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, saved);
        Week week;
        mainWindow()->onSetupClicked();
        auto* line = partOf<QLabel>(setupDialog(), "notSavedLabel");
        QVERIFY(!line->isVisible());
        SetValueOf(control, value);
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(),
                 QString("Not saved: the alarms above ring as shown until Reveillo ends"));
        SetValueOf(control, saved);
        QVERIFY(!line->isVisible());

        SetValueOf(control, value);
        partOf<QPushButton>(setupDialog(), "undoButton")->click();
        QCOMPARE(ValueOf(control), saved);
        QVERIFY(!line->isVisible());

        SetValueOf(control, value);
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        mainWindow()->onSetupClicked();
        QVERIFY(!line->isVisible());
        QCOMPARE(ValueOf(control), value);
        SetValueOf(control, saved); // now differs from the file again
        QVERIFY(line->isVisible());
    }

    // OK leaves with the edits in force and the file as it was: the line
    // stays for the next visit.
    void okKeepsTheLine() {
        Week week;
        mainWindow()->onSetupClicked();
        SetValueOf("mondayMinuteSpin", "30");
        partOf<QPushButton>(setupDialog(), "okButton")->click();
        QCOMPARE(week.nextAlarmLine(), QString("Next alarm: Monday 07:30"));
        mainWindow()->onSetupClicked();
        QVERIFY(partOf<QLabel>(setupDialog(), "notSavedLabel")->isVisible());
    }
};

QTEST_MAIN(TestNextAlarmLine)
#include "test_next_alarm_line.moc"
