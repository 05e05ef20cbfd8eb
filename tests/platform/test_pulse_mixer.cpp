// The ALSA mixer on a desktop that runs PulseAudio: its "default" card is the pulse plugin,
// whose "Master" is the default sink. What the mixer reads it puts back exactly, the volume of
// each channel and the mute, whatever it set in between.
#include "platform/alsa_mixer.h"
#include "support/private_pulse.h"

#include <QtTest>

class TestPulseMixer : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivatePulse> pulse_;

  private slots:
    void initTestCase() {
        pulse_ = std::make_unique<PrivatePulse>();
        pulse_->routeAlsaHere();
        QVERIFY2(pulse_->start(), qPrintable(pulse_->error()));
    }
    void cleanupTestCase() { pulse_.reset(); }

    void setsTheSinksVolume() {
        pulse_->set(65536, 65536, true);
        AlsaMixer mixer;
        mixer.setVolume(35000u << 16 | 50000u);
        QCOMPARE(pulse_->volumes(), (std::vector<int>{50000, 35000}));
        QVERIFY(pulse_->muted());
        mixer.unmute();
        QVERIFY(!pulse_->muted());
    }

    // The user's volume per channel (PulseAudio's units) and mute. The plugin takes no level
    // above 100 %: a sink raised beyond comes back at 100 %.
    void restoresWhatItRead_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("restored"); // -1: as the user had it
        QTest::newRow("80 %") << 52429 << 52429 << false << -1;
        QTest::newRow("80 %, muted") << 52429 << 52429 << true << -1;
        QTest::newRow("to the left") << 60000 << 20000 << false << -1;
        QTest::newRow("silent") << 0 << 0 << false << -1;
        QTest::newRow("above 100 %") << 98304 << 98304 << true << 65536;
    }
    void restoresWhatItRead() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, muted);
        QFETCH(int, restored);
        pulse_->set(left, right, muted);
        AlsaMixer mixer;
        const std::optional<MixerLevels> levels = mixer.levels();
        QVERIFY(levels);
        mixer.setVolume(0);
        mixer.unmute();
        mixer.setVolume(35000u << 16 | 35000u);
        QCOMPARE(pulse_->volumes(), (std::vector<int>{35000, 35000}));
        mixer.restore(*levels);
        const std::vector<int> back =
            restored < 0 ? std::vector<int>{left, right} : std::vector<int>{restored, restored};
        QCOMPARE(pulse_->volumes(), back);
        QCOMPARE(pulse_->muted(), muted);
    }
};

QTEST_GUILESS_MAIN(TestPulseMixer)
#include "test_pulse_mixer.moc"
