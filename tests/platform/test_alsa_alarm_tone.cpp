// The alarm tone through a real ALSA PCM: the test points "default" at a file
// and listens to what was played.
#include "core/unique_fd.h"
#include "platform/alsa_alarm_tone.h"
#include "support/alsa_capture.h"

#include <QTemporaryFile>
#include <QtTest>
#include <unistd.h>

namespace {
constexpr std::size_t kRate = 48000;

// The longest run of silent samples.
std::size_t LongestSilence(const std::vector<std::int16_t>& samples) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::int16_t s : samples) {
        run = s == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}
} // namespace

class TestAlsaAlarmTone : public QObject {
    Q_OBJECT
    std::unique_ptr<AlsaCapture> capture_;

  private slots:
    void initTestCase() { capture_ = std::make_unique<AlsaCapture>(); }

    void beepsUntilStopped() {
        const int threads = ThreadCount();
        AlsaAlarmTone tone;
        tone.start();
        QVERIFY(tone.playing());
        tone.start(); // already sounding: no second tone
        QCOMPARE(ThreadCount(), threads + 1);
        // A whole cycle of the pattern: beeps, then a pause.
        QTRY_VERIFY_WITH_TIMEOUT(capture_->samples().size() >= kRate * 13 / 10, 10000);
        QVERIFY(capture_->loudSamples() > kRate / 4);
        QVERIFY(LongestSilence(capture_->samples()) >= kRate / 4);
        tone.stop();
        QVERIFY(!tone.playing());
        QCOMPARE(ThreadCount(), threads); // nothing writes any more
        tone.stop();                      // stopping a silent tone does nothing

        // It can sound again, as a snoozed alarm does.
        QFile::remove(capture_->rawFile());
        tone.start();
        QTRY_VERIFY_WITH_TIMEOUT(capture_->loudSamples() > 0, 10000);
        tone.stop();
        QCOMPARE(ThreadCount(), threads);
    }

    // Without such a device nothing sounds and nothing is written on stderr.
    void missingDeviceIsSilent() {
        QTemporaryFile captured;
        QVERIFY(captured.open());
        const UniqueFd savedStderr(dup(STDERR_FILENO));
        dup2(captured.handle(), STDERR_FILENO);
        AlsaAlarmTone tone("hw:97");
        tone.start();
        const bool playing = tone.playing();
        tone.stop();
        dup2(savedStderr.get(), STDERR_FILENO);
        QVERIFY(!playing);
        QCOMPARE(QFile(captured.fileName()).size(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestAlsaAlarmTone)
#include "test_alsa_alarm_tone.moc"
