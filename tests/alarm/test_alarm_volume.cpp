// The output's volume and mute after an alarm, with the real mixer on a private PulseAudio
// server: the fade-in sets the sink's volume, and once the ring is over the sink is as the
// user had it. Stand-ins for the rest; the session's clock is a set clock.
#include "alarm/alarm_session.h"
#include "fakes/alarm_parts.h"
#include "platform/alsa_mixer.h"
#include "support/private_pulse.h"

#include <QtTest>

namespace {

constexpr std::uint32_t kBars = 35000u << 16 | 35000u;
// 80 % as PulseAudio counts it.
constexpr int kUser = 52429;

// A session on a real mixer and stand-ins, ringing on Monday 2026-12-14 at 07:00 with a
// fade-in of 10 s to the bars' 35.
struct MixerRing : AlarmStandIns {
    AlsaMixer realMixer;
    QTemporaryDir files;
    AlarmSetup setup;
    std::unique_ptr<AlarmSession> session;

    MixerRing() {
        QFile song(files.filePath("wake up.mp3"));
        song.open(QIODevice::WriteOnly);
        song.write("ID3");
        setup = {
            "/usr/bin/mpv", QFile::encodeName(song.fileName()).toStdString(), 9, 10, kBars, 1, {}};
    }
    AlarmSession& start() {
        AlarmParts realParts = parts();
        realParts.mixer = &realMixer;
        session = std::make_unique<AlarmSession>(realParts, setup);
        session->ring(clock.time);
        return *session;
    }
    void tickFor(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 500) {
            clock.Advance(500);
            session->tick(clock.time);
        }
    }
};

} // namespace

class TestAlarmVolume : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivatePulse> pulse_;

  private slots:
    void initTestCase() {
        pulse_ = std::make_unique<PrivatePulse>();
        pulse_->routeAlsaHere();
        QVERIFY2(pulse_->start(), qPrintable(pulse_->error()));
    }
    void cleanupTestCase() { pulse_.reset(); }

    // The ring fades the sink in from silence, unmuted; however it ends, the sink's volume
    // and mute are the user's again.
    void sinkIsTheUsersAfterTheRing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("muted");
        QTest::newRow("stop during the fade") << "stop" << false;
        QTest::newRow("stop after the fade, muted before") << "stop late" << true;
        QTest::newRow("snooze, then stop") << "snooze stop" << false;
        QTest::newRow("snooze rings again, then stop") << "snooze rang stop" << true;
        QTest::newRow("ring time over") << "ring for" << true;
    }
    void sinkIsTheUsersAfterTheRing() {
        QFETCH(QString, how);
        QFETCH(bool, muted);
        pulse_->set(kUser, kUser, muted);
        MixerRing r;
        AlarmSession& s = r.start();
        QCOMPARE(pulse_->volumes(), (std::vector<int>{0, 0}));
        QVERIFY(!pulse_->muted());
        r.tickFor(how == "stop late" ? 11000 : 5000);
        const int fading = pulse_->volumes().at(0);
        QVERIFY2(fading > 0 && fading <= 35000, qPrintable(QString::number(fading)));
        if (how.startsWith("snooze")) {
            s.snooze();
            QCOMPARE(pulse_->volumes(), (std::vector<int>{kUser, kUser}));
            QCOMPARE(pulse_->muted(), muted);
        }
        if (how.startsWith("snooze rang")) {
            r.tickFor(9 * 60000);
            QCOMPARE(s.state(), AlarmSession::State::Ringing);
            QVERIFY(!pulse_->muted());
            r.tickFor(11000);
            QCOMPARE(pulse_->volumes(), (std::vector<int>{35000, 35000}));
        }
        if (how.contains("stop"))
            s.stop();
        if (how == "ring for")
            r.tickFor(60000);
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        QCOMPARE(pulse_->volumes(), (std::vector<int>{kUser, kUser}));
        QCOMPARE(pulse_->muted(), muted);
    }
};

QTEST_GUILESS_MAIN(TestAlarmVolume)
#include "test_alarm_volume.moc"
