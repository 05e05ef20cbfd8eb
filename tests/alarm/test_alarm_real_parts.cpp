// An alarm with a real player process (the tests' stand-in, failing in each
// way) and the real alarm tone, heard through an ALSA PCM the test points at
// a file. The session's clock is a set clock; only the player's own exit
// takes real time.
#include "alarm/alarm_session.h"
#include "fakes/alarm_parts.h"
#include "platform/alsa_alarm_tone.h"
#include "platform/posix_player_launcher.h"
#include "support/alsa_capture.h"
#include "support/private_pulse.h"
#include "support/standin.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

// The real launcher, counting the players it started.
class CountingLauncher : public PlayerLauncher {
  public:
    PosixPlayerLauncher real;
    int starts = 0;
    PlayerStart start(const std::vector<std::string>& argv) override {
        ++starts;
        return real.start(argv);
    }
    std::optional<PlayerEnd> endOf(PlayerId id) const override { return real.endOf(id); }
    void stopAll() override { real.stopAll(); }
    bool instanceRunning(const std::string& path) const override {
        return real.instanceRunning(path);
    }
};

// A real player launcher and alarm tone; stand-ins for the rest, the clock set
// to Monday 2026-12-14 at 07:00.
struct RealPlayerAndTone {
    AlarmStandIns standIns;
    CountingLauncher launcher;
    AlsaAlarmTone tone;

    AlarmParts parts() {
        AlarmParts parts = standIns.parts();
        parts.launcher = &launcher;
        parts.tone = &tone;
        return parts;
    }
};

// Four seconds of silence as lame encodes it, with its frame count in an Info header.
QString EncodeFourSeconds(const QString& folder) {
    QFile raw(folder + "/silence.raw");
    raw.open(QIODevice::WriteOnly);
    raw.write(QByteArray(4 * 44100 * 2, '\0'));
    raw.close();
    const QString mp3 = folder + "/four seconds.mp3";
    QProcess lame;
    lame.start("lame", {"--quiet", "-r", "-s", "44.1", "--bitwidth", "16", "-m", "m", "-b", "64",
                        raw.fileName(), mp3});
    lame.waitForFinished(30000);
    return lame.exitCode() == 0 ? mp3 : QString();
}

} // namespace

class TestAlarmRealParts : public QObject {
    Q_OBJECT
    std::unique_ptr<AlsaCapture> capture_;
    QTemporaryDir files_;

  private slots:
    void initTestCase() {
        capture_ = std::make_unique<AlsaCapture>();
        qputenv("RV_STANDIN_OUT", QFile::encodeName(files_.filePath("out.txt")));
        qunsetenv("RV_STANDIN_WINDOW");
    }

    // The stand-in's environment ("NAME=value" each) and the player's path
    // (empty: the stand-in).
    void silentPlayerRingsTheTone_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("reason");
        QTest::newRow("exit 3 at once") << QStringList{"RV_STANDIN_SECONDS=0", "RV_STANDIN_EXIT=3"}
                                        << QString() << "The player %P ended with exit status 3";
        QTest::newRow("killed after 2 s of its time")
            << QStringList{"RV_STANDIN_SECONDS=2", "RV_STANDIN_SIGNAL=9"} << QString()
            << "The player %P was ended by signal 9 (Killed)";
        QTest::newRow("no such player")
            << QStringList{} << "/no/such/player"
            << "The player %P could not be started: No such file or directory";
    }
    void silentPlayerRingsTheTone() {
        QFETCH(QStringList, environment);
        QFETCH(QString, player);
        QFETCH(QString, reason);
        qunsetenv("RV_STANDIN_EXIT");
        qunsetenv("RV_STANDIN_SIGNAL");
        for (const QString& variable : environment)
            qputenv(variable.section('=', 0, 0).toUtf8(), variable.section('=', 1).toUtf8());
        if (player.isEmpty())
            player = QString::fromStdString(StandinPlayerPath());
        reason.replace("%P", player);
        QFile song(files_.filePath("song.mp3"));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();

        RealPlayerAndTone real;
        SetClock& clock = real.standIns.clock;
        AlarmSetup setup{player.toStdString(), song.fileName().toStdString(), 9, 0, 0, 30, {}};
        AlarmSession session(real.parts(), setup);
        const int threads = ThreadCount();
        // The session sees one second pass while the player takes its own time.
        const auto toneAfterTick = [&] {
            session.tick(clock.time);
            return real.tone.playing();
        };

        QFile::remove(capture_->rawFile()); // the tone of an earlier row
        session.ring(clock.time);
        clock.Advance(1000);
        QTRY_VERIFY_WITH_TIMEOUT(toneAfterTick(), 10000);
        QCOMPARE(session.reason(), reason);
        QTRY_VERIFY_WITH_TIMEOUT(capture_->loudSamples() > 4800, 10000);

        session.snooze();
        QVERIFY(!real.tone.playing());
        QCOMPARE(ThreadCount(), threads); // the tone's thread is gone, not just muted

        // The snooze rings the same player again, which fails again.
        clock.Advance(9 * 60000);
        session.tick(clock.time);
        QCOMPARE(session.state(), AlarmSession::State::Ringing);
        clock.Advance(1000);
        QTRY_VERIFY_WITH_TIMEOUT(toneAfterTick(), 10000);
        session.stop();
        QVERIFY(!real.tone.playing());
        QCOMPARE(ThreadCount(), threads);
    }

    // A 4-second song plays through and ends with status 0: it is played
    // again and again, by the stand-in and by mpv, with no tone. mpv plays
    // to a null sink of a private PulseAudio server, which takes the sound
    // in real time.
    void shortSongRingsAgain_data() {
        QTest::addColumn<QString>("player"); // empty: the stand-in, playing for 4 s
        QTest::newRow("stand-in") << QString();
        QTest::newRow("mpv") << "/usr/bin/mpv";
    }
    void shortSongRingsAgain() {
        QFETCH(QString, player);
        if (!player.isEmpty() && !QFile::exists(player))
            QSKIP("mpv is not installed");
        PrivatePulse pulse;
        QTemporaryDir mpvHome; // no user's settings, and no status line
        if (!player.isEmpty()) {
            QVERIFY2(pulse.start(), qPrintable(pulse.error()));
            qputenv("PULSE_SERVER", pulse.serverAddress().toUtf8());
            QFile config(mpvHome.filePath("mpv.conf"));
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write("really-quiet=yes\n");
            qputenv("MPV_HOME", QFile::encodeName(mpvHome.path()));
        }
        const auto noServer = qScopeGuard([] {
            qunsetenv("PULSE_SERVER");
            qunsetenv("MPV_HOME");
        });
        qputenv("RV_STANDIN_SECONDS", "4");
        qunsetenv("RV_STANDIN_EXIT");
        qunsetenv("RV_STANDIN_SIGNAL");
        const QString song = EncodeFourSeconds(files_.path());
        QVERIFY(!song.isEmpty());
        if (player.isEmpty())
            player = QString::fromStdString(StandinPlayerPath());
        RealPlayerAndTone real;
        SetClock& clock = real.standIns.clock;
        AlarmSetup setup{
            player.toStdString(), QFile::encodeName(song).toStdString(), 9, 0, 0, 30, {}};
        AlarmSession session(real.parts(), setup);
        const auto startsAfterTick = [&] {
            clock.Advance(100);
            session.tick(clock.time);
            return real.launcher.starts;
        };
        session.ring(clock.time);
        QTRY_VERIFY_WITH_TIMEOUT(startsAfterTick() >= 3, 30000);
        QVERIFY(!real.tone.playing());
        QCOMPARE(session.reason(), QString());
        session.stop();
        QTRY_VERIFY_WITH_TIMEOUT(real.launcher.endOf(PlayerId(real.launcher.starts)), 10000);
    }

    // A player that exits 0 at once handed the file over: it is trusted
    // while another process runs the same player, and the tone sounds when
    // none does.
    void handOff_data() {
        QTest::addColumn<bool>("instance");
        QTest::newRow("to a running instance") << true;
        QTest::newRow("to no instance") << false;
    }
    void handOff() {
        QFETCH(bool, instance);
        // A copy of the stand-in of this test's own, which no other test runs.
        const QString player = files_.filePath("handing player");
        QFile::remove(player);
        QVERIFY(QFile::copy(QString::fromStdString(StandinPlayerPath()), player));
        QProcess running;
        if (instance) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove("RV_STANDIN_SECONDS");
            running.setProcessEnvironment(environment);
            running.start(player, {"instance"});
            QVERIFY(running.waitForStarted());
        }
        qputenv("RV_STANDIN_SECONDS", "0");
        qunsetenv("RV_STANDIN_EXIT");
        qunsetenv("RV_STANDIN_SIGNAL");
        const QString song = EncodeFourSeconds(files_.path());
        RealPlayerAndTone real;
        SetClock& clock = real.standIns.clock;
        AlarmSetup setup{
            player.toStdString(), QFile::encodeName(song).toStdString(), 9, 0, 0, 30, {}};
        AlarmSession session(real.parts(), setup);
        session.ring(clock.time);
        QTRY_VERIFY_WITH_TIMEOUT(real.launcher.endOf(1).has_value(), 10000);
        clock.Advance(1000);
        session.tick(clock.time);
        QCOMPARE(real.tone.playing(), !instance);
        QCOMPARE(session.reason(),
                 instance ? QString()
                          : "The player " + player +
                                " ended at once, and no other instance of it is running");
        QCOMPARE(real.launcher.starts, 1);
        session.stop();
        running.kill();
        running.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestAlarmRealParts)
#include "test_alarm_real_parts.moc"
