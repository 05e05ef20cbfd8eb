// An alarm with a real player process (the tests' stand-in, failing in each
// way) and the real alarm tone, heard through an ALSA PCM the test points at
// a file. The session's clock is a set clock; only the player's own exit
// takes real time.
#include "fakes/fake_services.h"
#include "platform/alsa_alarm_tone.h"
#include "platform/posix_player_launcher.h"
#include "support/alsa_capture.h"
#include "support/standin.h"
#include "ui/app/alarm_session.h"

#include <QTest>

namespace {

// A real player launcher and alarm tone; stand-ins for the rest, the clock set
// to Monday 2026-12-14 at 07:00.
struct RealPlayerAndTone {
    AlarmStandIns standIns;
    PosixPlayerLauncher launcher;
    AlsaAlarmTone tone;

    AlarmParts parts() {
        AlarmParts parts = standIns.parts();
        parts.launcher = &launcher;
        parts.tone = &tone;
        return parts;
    }
};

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
        session.ring(clock.time, clock.time);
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

    // A player that hands the file on and exits 0 is trusted: no tone.
    void playerExitingWithZeroRingsNoTone() {
        qputenv("RV_STANDIN_SECONDS", "0");
        qunsetenv("RV_STANDIN_EXIT");
        qunsetenv("RV_STANDIN_SIGNAL");
        RealPlayerAndTone real;
        SetClock& clock = real.standIns.clock;
        AlarmSetup setup{
            StandinPlayerPath(), files_.filePath("song.mp3").toStdString(), 9, 0, 0, 30, {}};
        AlarmSession session(real.parts(), setup);
        session.ring(clock.time, clock.time);
        QTRY_VERIFY_WITH_TIMEOUT(real.launcher.endOf(1).has_value(), 10000);
        clock.Advance(1000);
        session.tick(clock.time);
        QVERIFY(!real.tone.playing());
        QCOMPARE(session.reason(), QString());
        session.stop();
    }
};

QTEST_GUILESS_MAIN(TestAlarmRealParts)
#include "test_alarm_real_parts.moc"
