// The dialog of a listed alarm on a set clock: the date a new alarm offers, a
// once-alarm whose moment has passed kept out, and dates written in the form of
// the user's language, in the dialog and in the list alike.
#include "fakes/fake_services.h"

#include "texts/date_text.h"
#include "texts/translations.h"
#include "windows/alarm_dialog.h"
#include "windows/alarm_list_model.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

namespace {

// The dialog on a clock the test sets, its date and time reached by name.
struct Dialog {
    SetClock clock;
    FileDialog playlistDialog;
    ScriptedDialogs dialogs;
    AlarmDialog window{playlistDialog, dialogs, clock, nullptr};

    QDateEdit* date() const { return partOf<QDateEdit>(&window, "dateEdit"); }
    QTimeEdit* time() const { return partOf<QTimeEdit>(&window, "timeEdit"); }
    QPushButton* ok() const {
        return partOf<QDialogButtonBox>(&window, "buttonBox")->button(QDialogButtonBox::Ok);
    }
    bool saysPassed() const { return partOf<QLabel>(&window, "passedLabel")->isVisibleTo(&window); }
    void chooseOnce() { partOf<QRadioButton>(&window, "onceRadio")->click(); }
};

Alarm onceAt(int hour, int minute, CalendarDate date) {
    Alarm alarm;
    alarm.hour = hour;
    alarm.minute = minute;
    alarm.date = date;
    return alarm;
}

} // namespace

Q_DECLARE_METATYPE(Alarm)

class TestAlarmDialog : public QObject {
    Q_OBJECT
  private slots:
    // A new alarm (07:00) offers the first day on which 07:00 is still ahead.
    void newAlarmOffersADayAhead_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QDate>("offered");
        QTest::newRow("morning, before seven") << 14 << QTime(6, 0) << QDate(2026, 12, 14);
        QTest::newRow("afternoon, seven has passed") << 14 << QTime(16, 51) << QDate(2026, 12, 15);
        QTest::newRow("seven o'clock itself") << 14 << QTime(7, 0) << QDate(2026, 12, 15);
        QTest::newRow("New Year's Eve evening") << 31 << QTime(23, 30) << QDate(2027, 1, 1);
    }
    void newAlarmOffersADayAhead() {
        QFETCH(int, day);
        QFETCH(QTime, now);
        QFETCH(QDate, offered);
        Dialog d;
        d.clock.Set(day, now.hour(), now.minute(), 0);
        d.window.setAlarm(Alarm{});
        d.chooseOnce();
        QCOMPARE(d.date()->date(), offered);
        QVERIFY(!d.saysPassed());
        QVERIFY(d.ok()->isEnabled());
        QCOMPARE(d.window.alarm().date,
                 std::optional(CalendarDate{offered.year(), offered.month(), offered.day()}));
    }

    // The offer moves with the time until the user picks a date.
    void offeredDateFollowsTheTime() {
        Dialog d;
        d.clock.Set(14, 16, 51, 0);
        d.window.setAlarm(Alarm{});
        d.chooseOnce();
        QCOMPARE(d.date()->date(), QDate(2026, 12, 15));
        d.time()->setTime(QTime(18, 0));
        QCOMPARE(d.date()->date(), QDate(2026, 12, 14));
        d.date()->setDate(QDate(2026, 12, 20));
        d.time()->setTime(QTime(6, 0));
        QCOMPARE(d.date()->date(), QDate(2026, 12, 20));
    }

    // At 16:51 on Monday 2026-12-14: a once-alarm whose moment has passed is
    // named as such and OK stays off; a repeating alarm has no moment to pass.
    void passedMomentKeepsOkOff_data() {
        QTest::addColumn<Alarm>("alarm");
        QTest::addColumn<bool>("passed");
        QTest::newRow("today, this morning") << onceAt(7, 0, {2026, 12, 14}) << true;
        QTest::newRow("today, this minute") << onceAt(16, 51, {2026, 12, 14}) << true;
        QTest::newRow("yesterday evening") << onceAt(20, 0, {2026, 12, 13}) << true;
        QTest::newRow("last year, later in the day") << onceAt(18, 0, {2025, 12, 14}) << true;
        QTest::newRow("today, next minute") << onceAt(16, 52, {2026, 12, 14}) << false;
        QTest::newRow("tomorrow morning") << onceAt(7, 0, {2026, 12, 15}) << false;
        Alarm mondays;
        mondays.setRepeatsOn(2, true);
        QTest::newRow("repeating on Mondays at 07:00") << mondays << false;
    }
    void passedMomentKeepsOkOff() {
        QFETCH(Alarm, alarm);
        QFETCH(bool, passed);
        Dialog d;
        d.clock.Set(14, 16, 51, 30);
        d.window.setAlarm(alarm);
        QCOMPARE(d.saysPassed(), passed);
        QCOMPARE(d.ok()->isEnabled(), !passed);
        QCOMPARE(d.date()->accessibleDescription().isEmpty(), !passed);
        // A day later it is ahead again.
        if (alarm.once()) {
            d.date()->setDate(d.date()->date().addYears(1));
            QVERIFY(!d.saysPassed());
            QVERIFY(d.ok()->isEnabled());
        }
    }

    // The clock moves on while the dialog is open: OK does not take a moment
    // that has passed meanwhile, and Enter does not either.
    void okLooksAtTheClockAgain() {
        Dialog d;
        d.clock.Set(14, 16, 51, 30);
        d.window.setAlarm(onceAt(16, 52, {2026, 12, 14}));
        d.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        QVERIFY(d.ok()->isEnabled());
        QSignalSpy accepted(&d.window, &QDialog::accepted);
        d.clock.Set(14, 16, 52, 10);
        d.ok()->click();
        QCOMPARE(accepted.count(), 0);
        QVERIFY(d.window.isVisible());
        QVERIFY(d.saysPassed());
        QVERIFY(!d.ok()->isEnabled());
        QTest::keyClick(&d.window, Qt::Key_Return);
        QCOMPARE(accepted.count(), 0);
        d.time()->setTime(QTime(16, 53));
        d.ok()->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(d.window.alarm(), onceAt(16, 53, {2026, 12, 14}));
    }

    // A new alarm's offered date is not moved on when OK comes after its moment: the
    // dialog says it has passed.
    void okKeepsTheOfferedDate() {
        Dialog d;
        d.clock.Set(14, 6, 59, 30);
        d.window.setAlarm(Alarm{});
        d.chooseOnce();
        QCOMPARE(d.date()->date(), QDate(2026, 12, 14));
        QSignalSpy accepted(&d.window, &QDialog::accepted);
        d.clock.Set(14, 7, 0, 10);
        d.ok()->click();
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(d.date()->date(), QDate(2026, 12, 14));
        QVERIFY(d.saysPassed());
    }

    // The list and the date editor write a date alike, in the form of the language.
    void datesInTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("edited");
        QTest::newRow("English") << ""
                                 << "Once on 2027-01-08"
                                 << "2027-01-08";
        QTest::newRow("German") << "de"
                                << "Einmal am 08.01.2027"
                                << "08.01.2027";
        QTest::newRow("French") << "fr"
                                << "Une fois le 08/01/2027"
                                << "08/01/2027";
    }
    void datesInTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, listed);
        QFETCH(QString, edited);
        installTranslations(*qApp, language);
        const Alarm flight = onceAt(4, 30, {2027, 1, 8});
        const QString shown = alarmWhenText(flight);
        Dialog d;
        d.window.setAlarm(flight);
        const QString editor = d.date()->text();
        installTranslations(*qApp, QString());
        QCOMPARE(shown, listed);
        QCOMPARE(editor, edited);
    }
};

QTEST_MAIN(TestAlarmDialog)
#include "test_alarm_dialog.moc"
