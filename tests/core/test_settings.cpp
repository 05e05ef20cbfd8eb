// The settings file's key table: which key fills which setting, the defaults,
// the order a new file lists the keys in, and lines the user added by hand.
#include "core/settings.h"

#include <QTest>

namespace {

// One setting as text, named as in the key table below.
QString fieldOf(const Settings& s, const QString& field) {
    // Weekdays count from 1 for Sunday to 7 for Saturday; the empty first entry lets `days` be
    // indexed by that number directly.
    const QStringList days{"", "sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const DaySchedule& d = s.day(weekday);
        const QString day = days[weekday];
        if (field == day + " on")
            return QString::number(d.enabled);
        if (field == day + " hour")
            return QString::number(d.hour);
        if (field == day + " minute")
            return QString::number(d.minute);
        if (field == day + " playlist")
            return QString::fromStdString(d.playlist);
    }
    if (field == "player")
        return QString::fromStdString(s.playerPath);
    if (field == "snooze")
        return QString::number(s.snoozeMinutes);
    if (field == "fade")
        return QString::number(s.fadeInSeconds);
    if (field == "ring")
        return QString::number(s.ringMinutes);
    // The setting is optional and has three states, so "not chosen" must stay distinct from a
    // stored 0.
    if (field == "close to tray")
        return s.closeToTray ? QString::number(*s.closeToTray) : "not chosen";
    if (field == "wake")
        return QString::number(s.wakeComputer ? 1 : 0);
    if (field == "minimized")
        return QString::number(s.startMinimized);
    if (field == "left")
        return QString::number(s.volumeLeft);
    if (field == "right")
        return QString::number(s.volumeRight);
    if (field == "dir")
        return QString::fromStdString(s.lastPlaylistDir);
    if (field == "open")
        return QString::fromStdString(s.lastPlaylistOpen);
    // A misspelled field name in a row yields this text, which matches no expected value, so the
    // row fails and shows the name.
    return "<no field " + field + ">";
}

// Parses the text as a settings file in memory, so no test here touches the disk.
Settings read(const QByteArray& text) {
    return readSettings(ProfileFile::fromText(text.toStdString()));
}

} // namespace

// keyTable checks reading one key at a time; the other tests check what writeSettings and
// writeCloseToTray put into a profile. Each test builds its own Settings and ProfileFile, so the
// tests share no state and can run in any order.
class TestSettings : public QObject {
    Q_OBJECT
  private slots:
    // A row holds a piece of a settings file, the name of one setting as fieldOf knows it, and the
    // text expected for it. Rows with an empty file pin the defaults, which is also what an older
    // file without the key gets.
    void keyTable_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        const QByteArray time = "[Alarms Time]\n";
        QTest::newRow("player") << QByteArray("[Reveillo v1.0]\nWinplay3Location=/usr/bin/mpv")
                                << "player"
                                << "/usr/bin/mpv";
        QTest::newRow("Monday playlist")
            << QByteArray("[Playlists]\nMondayPlaylist=/m/a.m3u") << "mon playlist"
            << "/m/a.m3u";
        // The odd spellings of Tuesday and Saturday are part of the file format: newFileOrder
        // expects the same ones when writing. Changing them in the reader would make it miss the
        // keys in existing files, and those days would fall back to their defaults.
        QTest::newRow("Tuesday is spelled Thuesday")
            << QByteArray("[Alarms Enabled]\nThuesdayEnabled=1") << "tue on"
            << "1";
        QTest::newRow("Saturday is spelled Saterday") << time + "Saterday Hour=6"
                                                      << "sat hour"
                                                      << "6";
        QTest::newRow("Sunday minutes") << time + "Sunday Mins=45"
                                        << "sun minute"
                                        << "45";
        // Thuesday differs from Thursday by a few letters, so this row makes sure that its hour of
        // 4 does not reach Thursday, which keeps the default 12.
        QTest::newRow("Tuesday key not Thursday") << time + "Thuesday Hour=4"
                                                  << "thu hour"
                                                  << "12";
        // An hour outside the day is handed on unchanged, unlike the volume, snooze, fade and ring
        // values below, which are brought into their range.
        QTest::newRow("hour kept as read") << time + "Friday Hour=30"
                                           << "fri hour"
                                           << "30";
        // Text that is not a number gives the default 12, not 0.
        QTest::newRow("hour not a number") << time + "Friday Hour=x"
                                           << "fri hour"
                                           << "12";
        QTest::newRow("browser directory")
            << QByteArray("[LastTimeInfos]\nLastPlaylistDir=/music") << "dir"
            << "/music";
        QTest::newRow("playlist dialog directory")
            << QByteArray("[LastTimeInfos]\nLastPlaylistOpen=/lists/") << "open"
            << "/lists/";
        QTest::newRow("start minimized")
            << QByteArray("[LastTimeInfos]\nStart Minimized=1") << "minimized"
            << "1";
        QTest::newRow("left volume") << QByteArray("[LastTimeInfos]\nVolume Bar L=20") << "left"
                                     << "20";
        // Volumes are held between 0 and 65, so 100 becomes 65 and -5 becomes 0.
        QTest::newRow("volume above range")
            << QByteArray("[LastTimeInfos]\nVolume Bar R=100") << "right"
            << "65";
        QTest::newRow("volume below range")
            << QByteArray("[LastTimeInfos]\nVolume Bar L=-5") << "left"
            << "0";
        QTest::newRow("volume default") << QByteArray() << "right"
                                        << "35";
        QTest::newRow("enabled default") << QByteArray() << "wed on"
                                         << "0";
        QTest::newRow("hour default") << QByteArray() << "wed hour"
                                      << "12";
        QTest::newRow("minute default") << QByteArray() << "wed minute"
                                        << "0";
        const QByteArray main = "[Reveillo v1.0]\n";
        QTest::newRow("snooze") << main + "Snooze Minutes=15"
                                << "snooze"
                                << "15";
        QTest::newRow("snooze default, older file") << QByteArray() << "snooze"
                                                    << "9";
        // The snooze time is held between 1 and 60 minutes. A 0 becomes 1, the nearest limit, and
        // not the default 9 that a missing key gives.
        QTest::newRow("snooze below range") << main + "Snooze Minutes=0"
                                            << "snooze"
                                            << "1";
        QTest::newRow("snooze above range") << main + "Snooze Minutes=90"
                                            << "snooze"
                                            << "60";
        QTest::newRow("fade in") << main + "Fade In Seconds=30"
                                 << "fade"
                                 << "30";
        QTest::newRow("fade default, older file") << QByteArray() << "fade"
                                                  << "0";
        // For the fade the lower limit and the default are both 0, so a negative value ends up the
        // same as a missing key.
        QTest::newRow("fade below range") << main + "Fade In Seconds=-3"
                                          << "fade"
                                          << "0";
        QTest::newRow("ring time") << main + "Ring Minutes=45"
                                   << "ring"
                                   << "45";
        QTest::newRow("ring default, older file") << QByteArray() << "ring"
                                                  << "30";
        QTest::newRow("ring below range") << main + "Ring Minutes=0"
                                          << "ring"
                                          << "1";
        // The ring time is held between 1 and 180 minutes: 600 becomes 180 and 0 becomes 1,
        // whereas a missing key or a value that is not a number gives 30.
        QTest::newRow("ring above range") << main + "Ring Minutes=600"
                                          << "ring"
                                          << "180";
        QTest::newRow("ring not a number") << main + "Ring Minutes=soon"
                                           << "ring"
                                           << "30";
        QTest::newRow("keep running chosen") << main + "Close To Tray=1"
                                             << "close to tray"
                                             << "1";
        QTest::newRow("quit chosen") << main + "Close To Tray=0"
                                     << "close to tray"
                                     << "0";
        QTest::newRow("not chosen, older file") << QByteArray() << "close to tray"
                                                << "not chosen";
        // A key without a value counts as absent. Reading it as 0 would turn it into the choice to
        // quit.
        QTest::newRow("empty value is no choice") << main + "Close To Tray="
                                                  << "close to tray"
                                                  << "not chosen";
        QTest::newRow("wake computer off") << main + "Wake Computer=0"
                                           << "wake"
                                           << "0";
        // This default is 1, so a file without the key has the wake-up switched on and needs an
        // explicit 0 to turn it off.
        QTest::newRow("wake computer on, older file") << QByteArray() << "wake"
                                                      << "1";
    }
    void keyTable() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QCOMPARE(fieldOf(read(ini), field), value);
    }

    // A new file lists the sections in this order, the days Monday first.
    void newFileOrder() {
        // One value is changed in several groups, so the expected lines below show both that
        // defaults are written out and that a changed day lands under its own key.
        Settings s;
        s.playerPath = "/usr/bin/mpv";
        s.day(3).enabled = true; // Tuesday
        s.day(7).hour = 6;       // Saturday
        s.day(1).playlist = "/m/sunday.m3u";
        s.volumeLeft = 20;
        ProfileFile profile = ProfileFile::fromText("");
        writeSettings(s, profile);
        const QString text = QString::fromStdString(profile.text());
        // One line a key, as the file lists them.
        // clang-format off
        const QStringList order{"[Reveillo v1.0]",
                                "Winplay3Location=/usr/bin/mpv",
                                "Snooze Minutes=9",
                                "Fade In Seconds=0",
                                "Ring Minutes=30",
                                "Wake Computer=1",
                                "[Playlists]",
                                "MondayPlaylist=",
                                "SundayPlaylist=/m/sunday.m3u",
                                "[Alarms Enabled]",
                                "ThuesdayEnabled=1",
                                "[Alarms Time]",
                                "Monday Hour=12",
                                "Monday Mins=0",
                                "Saterday Hour=6",
                                "[LastTimeInfos]",
                                "LastPlaylistDir=",
                                "LastPlaylistOpen=",
                                "Start Minimized=0",
                                "Volume Bar L=20",
                                "Volume Bar R=35"};
        // clang-format on
        qsizetype at = 0;
        // Each search starts behind the previous match, so a part that exists but stands too early
        // counts as missing. Lines between two parts are allowed, and for that reason the list can
        // name a few days as landmarks and leave out the rest.
        for (const QString& part : order) {
            const qsizetype found = text.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part + " missing or out of order in:\n" + text));
            at = found + part.size();
        }
        // Counting the equals signs catches extra or missing keys that the landmarks pass over.
        // The 38 are seven playlists, seven enabled flags, fourteen hours and minutes, and the ten
        // program and last-time keys listed above. Close To Tray is not among them, since it was
        // not chosen; with it there would be 39.
        QCOMPARE(text.count('='), 4 + 7 + 7 + 14 + 6);
    }

    // The close choice is written once made, beside the other program keys,
    // and not before: an absent key is what asks the question.
    void closeToTrayOnlyOnceChosen() {
        Settings s;
        ProfileFile profile = ProfileFile::fromText("");
        writeSettings(s, profile);
        QVERIFY(!QString::fromStdString(profile.text()).contains("Close To Tray"));
        // False is a choice too and has to be written as 0; it is the empty optional that leaves
        // the key out.
        s.closeToTray = false;
        // The second write goes into the same profile, which already has its later sections. The
        // new key must still land directly behind Wake Computer in the first section and not at
        // the end of the file.
        writeSettings(s, profile);
        QVERIFY(QString::fromStdString(profile.text())
                    .contains("Wake Computer=1\r\nClose To Tray=0\r\n"));
        // Changes this one key in the profile without needing a Settings object, and replaces the
        // 0 written before, as reading the text back shows.
        writeCloseToTray(true, profile);
        QCOMPARE(read(QByteArray::fromStdString(profile.text())).closeToTray, true);
    }

    // Writing back what was read changes nothing, hand-added lines included.
    void roundTripKeepsTheFile() {
        // The comment line and MyOwnKey have no counterpart in Settings, so they can survive only
        // if the profile itself keeps them. Most known keys are left out on purpose, which makes
        // the write add them to an existing file.
        const std::string text =
            "; my alarms\r\n[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n"
            "MyOwnKey=kept\r\n[Alarms Time]\r\nMonday Hour=7\r\n";
        ProfileFile profile = ProfileFile::fromText(text);
        const Settings s = readSettings(profile);
        // Has to be the same profile that was read: written into a fresh one, the settings would
        // come out without the lines added by hand.
        writeSettings(s, profile);
        const std::string written = profile.text();
        // rfind with position 0 succeeds only if the text begins with this string. Just the
        // beginning is compared, because the write adds the missing keys behind it.
        QVERIFY(written.rfind("; my alarms\r\n[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n"
                              "MyOwnKey=kept\r\n",
                              0) == 0);
        const Settings again = readSettings(ProfileFile::fromText(written));
        for (int weekday = 1; weekday <= 7; ++weekday)
            QCOMPARE(again.day(weekday).hour, s.day(weekday).hour);
        // Monday is day 2. The loop above would also pass if both reads fell back to the default
        // 12, so this check makes sure that the 7 from the file was really read and written.
        QCOMPARE(again.day(2).hour, 7);
        QCOMPARE(again.playerPath, s.playerPath);
    }
};

// Defines main() for this test class, so the file builds into a program of its own; no application
// object is created.
QTEST_APPLESS_MAIN(TestSettings)
#include "test_settings.moc"
