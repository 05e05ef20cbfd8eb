// The "[Alarm N]" sections of the settings file: what reads back, what a
// section that cannot be read turns into, and the numbering on save.
#include "core/settings.h"

#include <QTest>

namespace {

// The playlist path is built from the name, so alarms with different names also differ there and a
// mix-up between sections shows. Bit 0 of `days` is Sunday and bit 6 Saturday, that is, weekday
// minus one. An alarm is given either days or a date, not both.
Alarm alarm(const char* name, int hour, int minute, unsigned days,
            std::optional<CalendarDate> date = std::nullopt, bool enabled = true) {
    Alarm a;
    a.enabled = enabled;
    a.name = name;
    a.hour = hour;
    a.minute = minute;
    a.days = days;
    a.date = date;
    a.playlist = std::string("/music/") + name + ".m3u";
    return a;
}

// Monday, Wednesday and Friday (weekdays 2, 4 and 6).
constexpr unsigned kMonWedFri = 1U << 1 | 1U << 3 | 1U << 5;

// Leaves the fields for unread sections at their defaults, which is what a section that reads back
// properly must equal.
StoredAlarm stored(Alarm a) {
    StoredAlarm s;
    s.alarm = std::move(a);
    return s;
}

// Writes into the given text rather than replacing it, so a test can check what becomes of lines
// that were already there. With the default empty text it shows what a new file looks like.
std::string written(const Settings& s, std::string text = "") {
    ProfileFile profile = ProfileFile::fromText(std::move(text));
    writeSettings(s, profile);
    return profile.text();
}

} // namespace

// The tests work on text in memory, without touching the disk, and mostly go through reading,
// changing and writing in turn. Many compare exact text, so line ends, the case of section names
// and comments count as part of the result.
class TestAlarmSections : public QObject {
    Q_OBJECT
  private slots:
    // The third name has a leading blank, a comma and quotes, which plain trimming or unquoting on
    // reading would damage. The last alarm has neither a day nor a date and must still come back
    // readable, although a section without both keys does not; the writer has to leave a trace of
    // the empty choice.
    void roundTrip() {
        Settings s;
        s.day(2).enabled = true;
        s.alarms = {stored(alarm("Gym", 6, 30, kMonWedFri)),
                    stored(alarm("Flight", 4, 30, 0, CalendarDate{2027, 1, 8})),
                    stored(alarm(" spaced, \"quoted\" ", 23, 59, kEveryDay, std::nullopt, false)),
                    stored(alarm("", 0, 0, 0))};
        const std::string text = written(s);
        QVERIFY(text.find("[Alarm 1]\r\nEnabled=1\r\nName=Gym\r\nHour=6\r\nMinute=30\r\n"
                          "Days=Mon Wed Fri\r\nPlaylist=/music/Gym.m3u\r\n") != text.npos);
        QVERIFY(text.find("Date=2027-01-08\r\n") != text.npos);
        QVERIFY(text.find("Days=Mon Tue Wed Thu Fri Sat Sun\r\n") != text.npos);
        const Settings again = readSettings(ProfileFile::fromText(text));
        QCOMPARE(again.alarms.size(), s.alarms.size());
        for (std::size_t i = 0; i < s.alarms.size(); ++i)
            QVERIFY2(again.alarms[i] == s.alarms[i], qPrintable(QString::number(i)));
        // Writing settings back into the file they came from must change nothing, or each save
        // would alter the user's file.
        QCOMPARE(written(again, text), text);
    }

    // The old section names also begin with "[Alarm", so the search text includes the blank that
    // follows the word only in a numbered section.
    void olderFileHasNoAlarms() {
        const std::string old = "[Alarms Enabled]\r\nMondayEnabled=1\r\n[Alarms Time]\r\n"
                                "Monday Hour=7\r\nMonday Mins=5\r\n";
        const Settings s = readSettings(ProfileFile::fromText(old));
        QVERIFY(s.alarms.empty());
        QVERIFY(written(s, old).find("[Alarm ") == std::string::npos);
    }

    // The weekly keys of a file with listed alarms are the keys a file without
    // them has, in the same places: an older copy reads the rows as before.
    void weekdayKeysStayForOlderCopies() {
        Settings s;
        s.day(2) = {true, 6, 15, "/music/monday.m3u"};
        s.day(7) = {true, 9, 0, ""};
        const std::string rowsOnly = written(s);
        s.alarms = {stored(alarm("Gym", 6, 30, kMonWedFri))};
        const std::string withAlarms = written(s);
        // The listed alarms are appended behind the weekly keys. The first check fails if a single
        // byte of the older part moves or changes; the second expects an empty line before the new
        // section.
        QVERIFY(withAlarms.starts_with(rowsOnly));
        QVERIFY(withAlarms.substr(rowsOnly.size()).starts_with("\r\n[Alarm 1]\r\n"));
        const Settings rows = readSettings(ProfileFile::fromText(withAlarms));
        QCOMPARE(rows.day(2).hour, 6);
        QCOMPARE(rows.day(2).playlist, std::string("/music/monday.m3u"));
        QVERIFY(rows.day(7).enabled);
    }

    void unreadableSection_data() {
        QTest::addColumn<QByteArray>("section");
        // A valid time without any day or date. Added to it, a faulty line is the only reason the
        // section is refused; by itself it lacks the answer to when the alarm rings.
        const QByteArray good = "Enabled=1\r\nHour=6\r\nMinute=30\r\n";
        QTest::newRow("hour out of range")
            << QByteArray("Enabled=1\r\nHour=25\r\nMinute=0\r\nDays=Mon\r\n");
        QTest::newRow("minute not a number")
            << QByteArray("Enabled=1\r\nHour=6\r\nMinute=x\r\nDays=Mon\r\n");
        QTest::newRow("enabled neither 0 nor 1")
            << QByteArray("Enabled=2\r\nHour=6\r\nMinute=0\r\nDays=Mon\r\n");
        QTest::newRow("no hour") << QByteArray("Enabled=1\r\nMinute=0\r\nDays=Mon\r\n");
        QTest::newRow("unknown day") << good + "Days=Mon Funday\r\n";
        QTest::newRow("no February 29th that year") << good + "Date=2027-02-29\r\n";
        QTest::newRow("date in another form") << good + "Date=8.1.2027\r\n";
        // Either line would do alone. Together they contradict each other, and the section is
        // refused rather than one of them being preferred.
        QTest::newRow("both days and a date") << good + "Days=Mon\r\nDate=2027-01-08\r\n";
        QTest::newRow("neither days nor a date") << good;
        QTest::newRow("nothing at all") << QByteArray();
    }
    // The faulty section stands between two good ones, to show that it neither stops the reading
    // nor loses its place in the list. It takes up an entry that is disabled, so it cannot ring on
    // half-read values, and that keeps its original lines for the next save.
    void unreadableSection() {
        QFETCH(QByteArray, section);
        const std::string text = "[Alarm 1]\r\nEnabled=1\r\nHour=7\r\nMinute=0\r\nDays=Sat\r\n\r\n"
                                 "[Alarm 2]\r\n; by hand\r\n" +
                                 section.toStdString() +
                                 "\r\n[Alarm 3]\r\nEnabled=1\r\nHour=8\r\nMinute=0\r\nDays=Sun\r\n";
        Settings s = readSettings(ProfileFile::fromText(text));
        QCOMPARE(s.alarms.size(), std::size_t(3));
        QVERIFY(s.alarms[0].readable() && s.alarms[2].readable());
        QCOMPARE(s.alarms[1].unreadSection, std::string("Alarm 2"));
        QVERIFY(!s.alarms[1].alarm.enabled);
        // Saved unchanged, the section stays as written.
        const std::string asWritten =
            text.substr(text.find("[Alarm 2]"), text.find("[Alarm 3]") - text.find("[Alarm 2]"));
        QVERIFY(written(s, text).find(asWritten) != std::string::npos);
        // Saved after the alarm before it was removed, it moves up as written.
        s.alarms.erase(s.alarms.begin());
        const Settings again = readSettings(ProfileFile::fromText(written(s, text)));
        QCOMPARE(again.alarms.size(), std::size_t(2));
        // The former second section now bears the number 1. Its name follows the new position
        // while its lines, including the comment, are carried over untouched.
        QCOMPARE(again.alarms[0].unreadSection, std::string("Alarm 1"));
        QVERIFY(again.alarms[0].unreadLines == s.alarms[0].unreadLines);
        QCOMPARE(again.alarms[1].alarm.hour, 8);
    }

    // Section names are matched without regard to case, and a number must be 1 or more with
    // nothing after it. "Alarm 0" and "Alarm 3x" are therefore foreign sections that a save has to
    // leave alone. Gaps are allowed on reading: sections 1 and 4 become entries 0 and 1.
    void renumberedWithoutGaps() {
        const std::string text = "[alarm 1]\r\nEnabled=0\r\nName=One\r\nHour=3\r\nMinute=0\r\n"
                                 "Date=2027-03-03\r\n\r\n[Alarm 0]\r\nKept=1\r\n\r\n"
                                 "[Alarm 4]\r\nEnabled=1\r\nName=Four\r\nHour=7\r\nMinute=0\r\n"
                                 "Days=Sun\r\n\r\n[Alarm 3x]\r\nKept=1\r\n";
        Settings s = readSettings(ProfileFile::fromText(text));
        QCOMPARE(s.alarms.size(), std::size_t(2));
        QCOMPARE(s.alarms[0].alarm.name, std::string("One"));
        QCOMPARE(s.alarms[1].alarm.name, std::string("Four"));
        // Lists the names as spelled in the file, comparing in lower case so that "[alarm 1]" is
        // found too. The foreign sections are included on purpose, to show that they survive.
        const auto alarmSections = [](const ProfileFile& saved) {
            std::vector<std::string> names;
            for (const std::string& name : saved.sectionNames())
                if (QByteArray::fromStdString(name).toLower().startsWith("alarm "))
                    names.push_back(name);
            return names;
        };
        const ProfileFile both = ProfileFile::fromText(written(s, text));
        // The first section keeps its spelling and place. The alarm from section 4 is now number 2
        // and stands at the end, behind the foreign sections.
        QCOMPARE(alarmSections(both),
                 std::vector<std::string>({"alarm 1", "Alarm 0", "Alarm 3x", "Alarm 2"}));
        QVERIFY(readSettings(both).alarms == s.alarms);
        // The first removed, the second takes its section: no date is left there.
        s.alarms.erase(s.alarms.begin());
        const ProfileFile one = ProfileFile::fromText(written(s, text));
        QCOMPARE(alarmSections(one), std::vector<std::string>({"alarm 1", "Alarm 0", "Alarm 3x"}));
        // The alarm that moved up rings on Sundays. A date left over from the previous owner would
        // give the section both days and a date, and it would no longer be readable.
        QVERIFY(!one.readValue("Alarm 1", "Date"));
        QVERIFY(readSettings(one).alarms == s.alarms);
    }

    // Only the "Enabled" line of the alarm changes, and only while the file
    // still holds the alarm as the window shows it.
    void turnOffChangesOneLine() {
        // Line ends and spacing are mixed on purpose: a rewrite of the whole section or file would
        // even them out and show up in the comparison.
        const std::string text = "[alarm 2]\nEnabled = 1\nName=Flight\nHour=4\nMinute=30\n"
                                 "Date=2026-12-18\n; by hand\n\n[Alarm 9]\r\nEnabled=1\r\n"
                                 "Hour=6\r\nMinute=0\r\nDays=Sun\r\n";
        ProfileFile profile = ProfileFile::fromText(text);
        Alarm flight = readAlarmSections(profile)[0].alarm;
        Alarm changed = flight;
        changed.minute = 31;
        // The index counts alarms in the list, not section numbers: 0 means "[alarm 2]" here. The
        // call is refused because the minute is 31 where the file has 30, the next one because the
        // file holds just two alarms, so index 2 is past the end. Both must leave the text as it
        // was.
        QVERIFY(!turnOffStoredAlarm(profile, 0, changed));
        QVERIFY(!turnOffStoredAlarm(profile, 2, flight));
        QCOMPARE(profile.text(), text);
        QVERIFY(turnOffStoredAlarm(profile, 0, flight));
        std::string expected = text;
        // The replaced line loses the blanks around its equals sign and ends in CR LF, while its
        // neighbours keep their bare LF.
        expected.replace(0, std::string("[alarm 2]\nEnabled = 1\n").size(),
                         "[alarm 2]\nEnabled=0\r\n");
        QCOMPARE(profile.text(), expected);
        QVERIFY(!readAlarmSections(profile)[0].alarm.enabled);
    }

    void daysText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("days"); // -1: not readable
        QTest::addColumn<QString>("writtenAs");
        QTest::newRow("three days") << "Mon Wed Fri" << int(kMonWedFri) << "Mon Wed Fri";
        QTest::newRow("Sunday is bit 0") << "Sun" << 1 << "Sun";
        // Words may be separated by several blanks or tabs. The bits are 1 for Sunday, 64 for
        // Saturday and 2 for Monday, 67 in all; writing starts the week with Monday although
        // Sunday is the lowest bit.
        QTest::newRow("any order, any case, Monday first again")
            << "sun  SAT\tmon" << (1 | 1 << 6 | 1 << 1) << "Mon Sat Sun";
        // An empty text is a valid answer, no day at all, and differs from a text that cannot be
        // read: the result holds 0 instead of being empty.
        QTest::newRow("no day") << "" << 0 << "";
        QTest::newRow("a word that is no day") << "Mon Funday" << -1 << "";
        QTest::newRow("a full name") << "Monday" << -1 << "";
    }
    void daysText() {
        QFETCH(QString, text);
        QFETCH(int, days);
        QFETCH(QString, writtenAs);
        const std::optional<unsigned> bits = daysFromText(text.toStdString());
        QCOMPARE(bits ? int(*bits) : -1, days);
        // The leading :: is needed because the test method of the same name hides the free
        // function inside this class.
        if (bits)
            QCOMPARE(QString::fromStdString(::daysText(*bits)), writtenAs);
    }

    // The form is strict: four, two and two digits with hyphens, and nothing after them. The day
    // is checked against its month and year, so February 29th passes in 2028, which is divisible
    // by 4, but not in 2027.
    void dateText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("a date") << "2027-01-08" << true;
        QTest::newRow("leap day") << "2028-02-29" << true;
        QTest::newRow("no leap day") << "2027-02-29" << false;
        QTest::newRow("month 13") << "2027-13-01" << false;
        QTest::newRow("no leading zeros") << "2027-1-8" << false;
        QTest::newRow("trailing text") << "2027-01-08x" << false;
    }
    void dateText() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        const std::optional<CalendarDate> date = dateFromText(text.toStdString());
        QCOMPARE(date.has_value(), readable);
        // Because one form is accepted, a date that was read must be written back as the very same
        // text.
        if (date)
            QCOMPARE(QString::fromStdString(::dateText(*date)), text);
    }
};

QTEST_APPLESS_MAIN(TestAlarmSections)
#include "test_alarm_sections.moc"
