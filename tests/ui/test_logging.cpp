// What the program logs about its alarms: quiet by default, and with
// QT_LOGGING_RULES="reveillo.*=true" a line for the settings read, the wake
// timers armed, an alarm missed, rung, snoozed and stopped, and the player
// started or failing. Qt reads the rules from the environment once, when the
// application object is made, so each case runs this program again as a child
// that rings the alarms and prints what its message handler received.
#include "fakes/fake_services.h"

#include "alarm/alarm_engine.h"
#include "alarm/alarm_session.h"
#include "platform/wake_timers.h"

#include <QProcess>
#include <QtTest>
#include <cerrno>
#include <cstdio>
#include <string_view>

namespace {

const char* const kChildArgument = "--ring-and-log";

// Wake timers that take every request and answer that they are armed.
class AcceptingWakeTimers : public WakeTimers {
  public:
    void arm(const std::vector<std::int64_t>& epochSeconds) override {
        status_ = {WakeStatus::State::Armed, static_cast<int>(epochSeconds.size()), {}, {}};
        for (const Listener& listener : listeners_)
            listener(status_);
    }
    void clear() override { arm({}); }
    WakeStatus status() const override { return status_; }
    void addListener(Listener listener) override { listeners_.push_back(std::move(listener)); }

  private:
    WakeStatus status_;
    std::vector<Listener> listeners_;
};

// Prints the program's own log lines, "<category>: <message>", on standard output.
void printOwnLines(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && std::string_view(context.category).starts_with("reveillo."))
        std::printf("%s: %s\n", context.category, qPrintable(message));
}

// The child: Monday's 07:00 alarm slept through, Tuesday's rung, snoozed, rung
// again and stopped, then a test alarm whose player cannot start.
int ringAndLog() {
    qInstallMessageHandler(printOwnLines);
    Harness set;
    AcceptingWakeTimers timers;
    set.services.wakeTimers = &timers;
    set.WriteProgramFile("song.mp3", "ID3");
    set.WriteProgramFile("REVEILLO.INI",
                         "[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n[Playlists]\r\n"
                         "ThuesdayPlaylist=" +
                             set.programDir.filePath("song.mp3").toUtf8() +
                             "\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\nThuesdayEnabled=1\r\n"
                             "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n"
                             "Thuesday Hour=7\r\nThuesday Mins=0\r\n");
    set.WriteReadme();
    set.clock.Set(14, 6, 59, 59);
    set.Create();
    const auto tickAt = [&](int day, int hour, int minute, int second) {
        set.clock.Set(day, hour, minute, second);
        mainWindow()->onClockTimeout();
    };
    tickAt(14, 6, 59, 59);
    tickAt(14, 7, 20, 0); // asleep past Monday's alarm
    tickAt(15, 6, 59, 59);
    tickAt(15, 7, 0, 0);
    AlarmEngine& engine = set.windowSet->alarmEngine();
    if (engine.session() == nullptr)
        return 1;
    engine.session()->snooze();
    tickAt(15, 7, 9, 0);
    engine.stop();
    set.launcher.failWith = ENOENT;
    engine.testAlarm(3);
    engine.stop();
    std::fflush(stdout);
    return 0;
}

} // namespace

class TestLogging : public QObject {
    Q_OBJECT
  private slots:
    void alarmPathIsLoggedWhenAskedFor_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("shown");
        QTest::newRow("every category of ours") << "reveillo.*=true" << true;
        QTest::newRow("no rules") << "" << false;
        QTest::newRow("info of others") << "*.info=true;reveillo.*=false" << false;
    }
    void alarmPathIsLoggedWhenAskedFor() {
        QFETCH(QString, rules);
        QFETCH(bool, shown);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_LOGGING_RULES");
        env.remove("QT_LOGGING_CONF");
        if (!rules.isEmpty())
            env.insert("QT_LOGGING_RULES", rules);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {kChildArgument});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString log = QString::fromUtf8(child.readAllStandardOutput());
        const QStringList expected{
            "reveillo.settings: Reading ",
            "reveillo.wake: Arming ",
            "reveillo.alarm: Missed the alarm of 2026-12-14 07:00",
            "reveillo.alarm: Ringing for 2026-12-15 07:00 at 2026-12-15 07:00",
            "reveillo.player: Started /usr/bin/mpv on ",
            "reveillo.alarm: Snoozed until 2026-12-15 07:09",
            "reveillo.alarm: Ringing for 2026-12-15 07:09",
            "reveillo.alarm: Stopped",
            "reveillo.player: Cannot play, the alarm tone sounds: ",
        };
        if (!shown) {
            QCOMPARE(log, QString());
            return;
        }
        for (const QString& line : expected)
            QVERIFY2(log.contains(line), qPrintable("no \"" + line + "\" in:\n" + log));
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == kChildArgument) {
        QApplication app(argc, argv);
        return ringAndLog();
    }
    QApplication app(argc, argv);
    TestLogging test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_logging.moc"
