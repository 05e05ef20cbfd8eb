// The real program under libfaketime, its wall clock 60 times faster than the monotonic
// clocks, on the night daylight saving starts in Berlin: the fake clock starts at 01:49:00,
// the alarm is set for 01:59, one real second before the clock shows 01:59:59 and then
// 03:00:00. A ringing alarm measures on the monotonic clocks, so neither the hours the wall
// clock races through nor the hour it skips end the ring or restart the player. The player
// is a copy of the stand-in of this test's own, which no other test runs; the alarm tone is
// heard through an ALSA PCM the test points at a file.
#include "support/alsa_capture.h"
#include "support/reveillo_process.h"
#include "support/standin.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kOutcomeMs = 90000; // the alarm rings ten real seconds after the start, then
                                  // passes take their time; generous for a sanitizer build
const char* const kFakeTime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// An MPEG stream of `seconds` at 128 kbit/s, as its frame header and size tell it.
QByteArray Song(int seconds) {
    QByteArray bytes(seconds * 16000, '\x80');
    bytes.replace(0, 3, "\xFF\xFB\x90");
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestAlarmFastWallClock : public QObject {
    Q_OBJECT

    std::unique_ptr<AlsaCapture> capture_;

    // The program's environment: the user's folders under `root`, no desktop bus, Berlin's
    // time zone and the fast wall clock; the stand-in, started by it, inherits it.
    static QProcessEnvironment environment(const QString& root, int standinSeconds) {
        QProcessEnvironment env = reveilloEnvironment(root);
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
        env.insert("TZ", "Europe/Berlin");
        env.insert("FAKETIME", "@2027-03-28 01:49:00 x60");
        env.insert("DONT_FAKE_MONOTONIC", "1");
        env.insert("LD_PRELOAD", kFakeTime);
        // The sanitizer's runtime no longer comes first among the libraries.
        env.insert("ASAN_OPTIONS",
                   env.value("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
        env.insert("RV_STANDIN_OUT", root + "/standin.txt");
        env.insert("RV_STANDIN_SECONDS", QString::number(standinSeconds));
        env.remove("RV_STANDIN_WINDOW");
        env.remove("RV_STANDIN_EXIT");
        env.remove("RV_STANDIN_SIGNAL");
        return env;
    }

    // The settings: the player, and Sunday's alarm at 01:59 on a playlist of one song.
    static QByteArray settings(const QString& player, const QString& song) {
        return "[Reveillo v1.0]\r\nWinplay3Location=" + QFile::encodeName(player) +
               "\r\n[Playlists]\r\nSundayPlaylist=" + QFile::encodeName(song) +
               "\r\n[Alarms Enabled]\r\nSundayEnabled=1\r\n"
               "[Alarms Time]\r\nSunday Hour=1\r\nSunday Mins=59\r\n";
    }

    // How often the program started the player.
    static int startCount(const QString& root, const QString& player) {
        return int(StandinLines(root + "/standin.txt").count(player));
    }

  private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(kFakeTime), "libfaketime is not installed (scripts/setup)");
        capture_ = std::make_unique<AlsaCapture>();
    }

    // The stand-in plays for `standinSeconds` on a 2-second song. Ending at once it handed
    // the song over, to no instance: started once, and the tone sounds. Playing the song
    // through, it is started again and again, `starts` times and more, on past the hour the
    // wall clock skips a real second after the alarm rang.
    void ringsOnTheMonotonicClock_data() {
        QTest::addColumn<int>("standinSeconds");
        QTest::addColumn<int>("starts");
        QTest::addColumn<bool>("tone");
        QTest::newRow("player exits at once") << 0 << 1 << true;
        QTest::newRow("player plays the song through") << 2 << 5 << false;
    }
    void ringsOnTheMonotonicClock() {
        QFETCH(int, standinSeconds);
        QFETCH(int, starts);
        QFETCH(bool, tone);
        QTemporaryDir temp;
        const QString root = temp.path();
        QVERIFY(makeUserFolders(root));
        const QString player = root + "/player";
        QVERIFY(QFile::copy(QString::fromStdString(StandinPlayerPath()), player));
        const QString song = root + "/song.mp3";
        QVERIFY(WriteFile(song, Song(2)));
        QVERIFY(QDir().mkpath(root + "/config/reveillo"));
        QVERIFY(WriteFile(root + "/config/reveillo/REVEILLO.INI", settings(player, song)));
        QFile::remove(capture_->rawFile()); // the tone of an earlier row

        QProcess program;
        program.setProcessEnvironment(environment(root, standinSeconds));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(reveilloPath(), {});
        QVERIFY(program.waitForStarted());
        const auto ended = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });
        if (tone) {
            QTRY_VERIFY_WITH_TIMEOUT(capture_->loudSamples() > 0, kOutcomeMs);
            // The hand-off is judged: nothing starts the player again.
            QCOMPARE(startCount(root, player), starts);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(startCount(root, player) >= starts, kOutcomeMs);
            QCOMPARE(capture_->loudSamples(), std::size_t(0));
        }
        QCOMPARE(program.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestAlarmFastWallClock)
#include "test_alarm_fast_wall_clock.moc"
