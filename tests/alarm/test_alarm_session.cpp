// One alarm from ring to stop, on stand-ins and set clocks: the player's
// launch and watch, the alarm tone when the player stays silent, snooze,
// fade-in and the session's time limits, measured on the monotonic clocks
// whatever the wall clock does.
#include "alarm/alarm_session.h"
#include "core/local_moments.h"
#include "fakes/alarm_parts.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <cerrno>

namespace {

constexpr std::uint32_t kBars = 35000u << 16 | 50000u;
// 80 % on both channels.
constexpr std::uint32_t kUserVolume = 52428u << 16 | 52428u;
const QString kPlayer = "/usr/bin/mpv";

// A session on stand-ins, ringing on Monday 2026-12-14 at 07:00. The wall
// clock and the monotonic clocks move as the test says.
struct Ring : AlarmStandIns {
    QTemporaryDir files;
    AlarmSetup setup;
    std::unique_ptr<AlarmSession> session;

    Ring() {
        monotonic.Follow(nullptr);
        setup.playerPath = kPlayer.toStdString();
        setup.playlistPath = write("wake up.mp3").toStdString();
        setup.volume = kBars;
    }
    QString write(const QString& name, const QByteArray& bytes = "ID3") {
        QFile file(files.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    AlarmSession& start() {
        session = std::make_unique<AlarmSession>(parts(), setup);
        session->ring(clock.time);
        return *session;
    }
    // `ms` pass on a machine awake, on every clock.
    void tickAfter(std::int64_t ms) {
        Q_ASSERT(ms >= 0);
        clock.Advance(ms);
        monotonic.Pass(std::chrono::milliseconds(ms));
        session->tick(clock.time);
    }
    // Ticks every `step` ms for `ms` in all.
    void tickFor(std::int64_t ms, std::int64_t step = 100) {
        for (std::int64_t t = 0; t < ms; t += step)
            tickAfter(step);
    }
    // The wall clock is set `ms` on (back when negative); no time passes.
    void setWallClock(std::int64_t ms) {
        clock.Advance(ms);
        session->tick(clock.time);
    }
    // The machine sleeps for `ms`: the wall and boot clocks go on, the awake clock does not.
    void sleepFor(std::int64_t ms) {
        clock.Advance(ms);
        monotonic.Sleep(std::chrono::milliseconds(ms));
        session->tick(clock.time);
    }
};

std::vector<std::string> Argv(const QString& player, const std::string& playlist) {
    return {player.toStdString(), playlist};
}

// An MP3 stream of `seconds` at 128 kbit/s, as its frame header and size tell it.
QByteArray Song(int seconds) {
    QByteArray bytes(seconds * 16000, '\x80');
    bytes.replace(0, 3, "\xFF\xFB\x90");
    return bytes;
}

// A playlist of songs of these seconds each; one song is played as its file.
std::string WriteSongs(Ring& r, const QList<int>& seconds) {
    if (seconds.size() == 1)
        return r.write("song.mp3", Song(seconds[0])).toStdString();
    QByteArray list;
    for (int i = 0; i < seconds.size(); ++i) {
        const QString name = QString("song %1.mp3").arg(i);
        r.write(name, Song(seconds[i]));
        list += name.toUtf8() + "\r\n";
    }
    return r.write("songs.m3u", list).toStdString();
}

// The local time the machine's clock shows at an instant, in the zone TZ names.
LocalDateTime LocalAt(std::int64_t epochMs) {
    const auto seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday + 1,
                         tm.tm_hour,        tm.tm_min,     tm.tm_sec,  int(epochMs % 1000)};
}

// A moment's time of day as "hh:mm:ss.zzz".
QString Shown(const LocalDateTime& t) {
    return QTime(t.hour, t.minute, t.second, t.millisecond).toString("hh:mm:ss.zzz");
}

} // namespace

class TestAlarmSession : public QObject {
    Q_OBJECT
  private slots:
    void ringLaunchesThePlayerOnThePlaylist() {
        Ring r;
        r.setup.playlistPath = r.write("list.m3u", "gone.mp3\r\nwake up.mp3\r\n").toStdString();
        r.write("wake up.mp3");
        AlarmSession& s = r.start();
        QCOMPARE(r.launcher.started,
                 std::vector<std::vector<std::string>>{Argv(kPlayer, r.setup.playlistPath)});
        QCOMPARE(r.mixer.unmutes.size(), size_t(1));
        QVERIFY(r.mixer.volumes.empty()); // no fade: the bars' volume stays
        r.tickFor(60000);
        QVERIFY(!r.tone.on);
        QCOMPARE(s.reason(), QString());
        QCOMPARE(s.state(), AlarmSession::State::Ringing);
    }

    // How the player fails: a spawn error, an end seen at the first tick
    // `endAfterMs` or more into the alarm (-1: it keeps playing), or nothing
    // to play. Ticks come every 100 ms.
    void silentPlayerSoundsTheTone_data() {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("playlist"); // in the test folder; "wake up.mp3" exists
        QTest::addColumn<int>("spawnError");
        QTest::addColumn<int>("endAfterMs");
        QTest::addColumn<bool>("bySignal");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason"); // %D: the test folder; empty: no tone
        QTest::addColumn<bool>("launched");
        const QString mp3 = "wake up.mp3";
        QTest::newRow("player plays on") << kPlayer << mp3 << 0 << -1 << false << 0 << "" << true;
        QTest::newRow("player hands over and exits 0")
            << kPlayer << mp3 << 0 << 500 << false << 0 << "" << true;
        QTest::newRow("player hands over to no instance")
            << "/usr/bin/vlc" << mp3 << 0 << 500 << false << 0
            << "The player /usr/bin/vlc ended at once, and no other instance of it is running"
            << true;
        QTest::newRow("spawn fails")
            << kPlayer << mp3 << ENOENT << -1 << false << 0
            << "The player /usr/bin/mpv could not be started: No such file or directory" << false;
        QTest::newRow("player not executable")
            << kPlayer << mp3 << EACCES << -1 << false << 0
            << "The player /usr/bin/mpv could not be started: Permission denied" << false;
        QTest::newRow("no player set") << "" << mp3 << 0 << -1 << false << 0
                                       << "No player is set in the setup window" << false;
        QTest::newRow("exit 3 at once")
            << kPlayer << mp3 << 0 << 0 << false << 3
            << "The player /usr/bin/mpv ended with exit status 3" << true;
        QTest::newRow("killed at 10 s")
            << kPlayer << mp3 << 0 << 10000 << true << 9
            << "The player /usr/bin/mpv was ended by signal 9 (Killed)" << true;
        QTest::newRow("failing after 10 s")
            << kPlayer << mp3 << 0 << 10100 << false << 1
            << "The player /usr/bin/mpv ended with exit status 1" << true;
        QTest::newRow("missing file") << kPlayer << "gone.mp3" << 0 << -1 << false << 0
                                      << "The file %D/gone.mp3 does not exist" << false;
        QTest::newRow("missing playlist") << kPlayer << "gone.m3u" << 0 << -1 << false << 0
                                          << "The playlist %D/gone.m3u does not exist" << false;
        QTest::newRow("no entry of the playlist exists")
            << kPlayer << "dead.m3u" << 0 << -1 << false << 0
            << "None of the entries of the playlist %D/dead.m3u exists" << false;
        QTest::newRow("no playlist set")
            << kPlayer << "" << 0 << -1 << false << 0
            << "No playlist or MP3 file is set for this alarm" << false;
    }
    void silentPlayerSoundsTheTone() {
        QFETCH(QString, player);
        QFETCH(QString, playlist);
        QFETCH(int, spawnError);
        QFETCH(int, endAfterMs);
        QFETCH(bool, bySignal);
        QFETCH(int, code);
        QFETCH(QString, reason);
        QFETCH(bool, launched);
        Ring r;
        r.write("dead.m3u", "/no/such.mp3\r\ngone.mp3\r\n");
        r.setup.playerPath = player.toStdString();
        r.setup.playlistPath = playlist.isEmpty() ? "" : r.files.filePath(playlist).toStdString();
        r.launcher.failWith = spawnError;
        r.launcher.instances = {kPlayer.toStdString()};
        reason.replace("%D", r.files.path());

        AlarmSession& s = r.start();
        QSignalSpy reasons(&s, &AlarmSession::reasonChanged);
        for (std::int64_t t = 100; t <= 12000; t += 100) {
            if (endAfterMs >= 0 && t >= endAfterMs && r.launcher.ends.empty())
                r.launcher.ends[1] = PlayerEnd{bySignal, code}; // ended since the last tick
            r.tickAfter(100);
        }
        QCOMPARE(r.launcher.started.size(), size_t(launched ? 1 : 0));
        QCOMPARE(s.reason(), reason);
        QCOMPARE(r.tone.on, !reason.isEmpty());
        QCOMPARE(r.tone.starts, reason.isEmpty() ? 0 : 1);
        QCOMPARE(s.state(), AlarmSession::State::Ringing);
        if (launched && !reason.isEmpty())
            QCOMPARE(reasons.size(), 1);
    }

    // The tone sounds until Stop, Snooze or ten minutes of the boot clock,
    // asleep or not.
    void toneEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("toneOn");
        QTest::newRow("stop") << "stop" << false;
        QTest::newRow("snooze") << "snooze" << false;
        QTest::newRow("ten minutes") << "10:00" << false;
        QTest::newRow("not before ten minutes") << "9:59" << true;
        QTest::newRow("ten minutes over a clock set back") << "back" << false;
        QTest::newRow("asleep past ten minutes") << "sleep" << false;
    }
    void toneEnds() {
        QFETCH(QString, how);
        QFETCH(bool, toneOn);
        Ring r;
        r.setup.playerPath.clear();
        AlarmSession& s = r.start();
        QVERIFY(r.tone.on);
        if (how == "stop") {
            s.stop();
        } else if (how == "snooze") {
            s.snooze();
        } else if (how == "10:00" || how == "9:59") {
            r.tickFor(how == "10:00" ? 600000 : 599000, 1000);
        } else if (how == "back") {
            r.tickFor(300000, 1000);
            r.setWallClock(-3600000);
            r.tickFor(300000, 1000);
        } else {
            r.sleepFor(2 * 3600000);
        }
        QCOMPARE(r.tone.on, toneOn);
    }

    void stopEndsEverything() {
        Ring r;
        AlarmSession& s = r.start();
        QSignalSpy finished(&s, &AlarmSession::finished);
        s.stop();
        QCOMPARE(r.windows.calls, QStringList{"close WinPlay3"});
        QCOMPARE(r.launcher.stops, 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        s.stop(); // a second Stop finds nothing to do
        QCOMPARE(r.launcher.stops, 1);
        QCOMPARE(finished.size(), 1);
    }

    // "Ring for" minutes after it rang, the alarm ends as Stop ends it.
    void ringEndsAfterTheRingTime_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("endsAfterMin");
        QTest::newRow("default 30 minutes") << 30 << 30;
        QTest::newRow("1 minute") << 1 << 1;
        QTest::newRow("180 minutes") << 180 << 180;
        QTest::newRow("0 is taken as 1") << 0 << 1;
        QTest::newRow("181 is taken as 180") << 181 << 180;
    }
    void ringEndsAfterTheRingTime() {
        QFETCH(int, minutes);
        QFETCH(int, endsAfterMin);
        Ring r;
        r.setup.ringMinutes = minutes;
        AlarmSession& s = r.start();
        QSignalSpy finished(&s, &AlarmSession::finished);
        r.tickFor(endsAfterMin * 60000LL - 1000, 1000);
        QCOMPARE(s.state(), AlarmSession::State::Ringing);
        QCOMPARE(r.launcher.stops, 0);
        r.tickAfter(1000);
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(r.launcher.stops, 1);
        QCOMPARE(r.windows.calls, QStringList{"close WinPlay3"});
        QVERIFY(r.notifier.notices.empty());
    }

    // The player ends each pass after `passesMs` (one entry a pass; the last
    // plays on), an end seen at the next tick of 100 ms, exit status 0 each
    // time. A whole pass starts it again; a quick end handed the file over.
    void ringsPassAfterPass_data() {
        QTest::addColumn<QList<int>>("passesMs");
        QTest::addColumn<int>("starts");
        QTest::newRow("three passes") << QList<int>{20000, 20000} << 3;
        QTest::newRow("handed over at once") << QList<int>{0} << 1;
        QTest::newRow("handed over within 10 s") << QList<int>{9800} << 1;
        QTest::newRow("a pass of 10 s") << QList<int>{10000} << 2;
        QTest::newRow("second pass handed over") << QList<int>{20000, 500} << 2;
    }
    void ringsPassAfterPass() {
        QFETCH(QList<int>, passesMs);
        QFETCH(int, starts);
        Ring r;
        r.launcher.instances = {kPlayer.toStdString()};
        AlarmSession& s = r.start();
        for (int pass = 0; pass < passesMs.size(); ++pass) {
            r.tickFor(passesMs[pass]);
            r.launcher.ends[PlayerId(pass + 1)] = PlayerEnd{false, 0};
            r.tickAfter(100);
        }
        r.tickFor(60000, 1000);
        QCOMPARE(r.launcher.started.size(), size_t(starts));
        for (const std::vector<std::string>& argv : r.launcher.started)
            QCOMPARE(argv, Argv(kPlayer, r.setup.playlistPath));
        QVERIFY(!r.tone.on);
        QCOMPARE(s.reason(), QString());

        // Stop ends the pass under way at once, and no pass follows.
        s.stop();
        QCOMPARE(r.launcher.stops, 1);
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        r.launcher.ends[PlayerId(starts)] = PlayerEnd{true, 15};
        r.tickFor(60000, 1000);
        QCOMPARE(r.launcher.started.size(), size_t(starts));
        QVERIFY(!r.tone.on);
    }

    // The playlist's playing time tells a pass from a hand-off: the player
    // ends with status 0 after `ranMs`, and is started again, or handed the
    // file to an instance that runs, or to none, which sounds the tone.
    void passTimeTellsAPassFromAHandOff_data() {
        QTest::addColumn<QList<int>>("songs"); // seconds; none: a file of unknown time
        QTest::addColumn<int>("ranMs");
        QTest::addColumn<bool>("instance");
        QTest::addColumn<bool>("restarted");
        QTest::addColumn<bool>("tone");
        QTest::newRow("a 4-second song played through")
            << QList<int>{4} << 4100 << true << true << false;
        QTest::newRow("two 4-second songs played through")
            << QList<int>{4, 4} << 8100 << true << true << false;
        QTest::newRow("a 4-second song ended at half its time")
            << QList<int>{4} << 2000 << false << true << false;
        QTest::newRow("a 4-second song handed over to an instance")
            << QList<int>{4} << 300 << true << false << false;
        QTest::newRow("a 4-second song handed over to none")
            << QList<int>{4} << 300 << false << false << true;
        QTest::newRow("two songs handed over within their first half")
            << QList<int>{4, 4} << 3900 << true << false << false;
        QTest::newRow("a 30-second song handed over within 10 s")
            << QList<int>{30} << 9900 << true << false << false;
        QTest::newRow("a 30-second song played for 10 s")
            << QList<int>{30} << 10000 << false << true << false;
        QTest::newRow("unknown time handed over within 10 s")
            << QList<int>{} << 4100 << true << false << false;
        QTest::newRow("unknown time played for 10 s")
            << QList<int>{} << 10000 << false << true << false;
    }
    void passTimeTellsAPassFromAHandOff() {
        QFETCH(QList<int>, songs);
        QFETCH(int, ranMs);
        QFETCH(bool, instance);
        QFETCH(bool, restarted);
        QFETCH(bool, tone);
        Ring r;
        if (!songs.isEmpty())
            r.setup.playlistPath = WriteSongs(r, songs);
        if (instance)
            r.launcher.instances = {kPlayer.toStdString()};
        AlarmSession& s = r.start();
        r.tickFor(ranMs);
        r.launcher.ends[1] = PlayerEnd{false, 0};
        r.tickAfter(0);
        r.tickFor(2000);
        QCOMPARE(r.launcher.started.size(), size_t(restarted ? 2 : 1));
        QCOMPARE(r.tone.on, tone);
        QCOMPARE(s.reason().isEmpty(), !tone);
    }

    // A short playlist rings pass after pass for the whole ring time, each
    // pass ending as the playlist's time is up.
    void shortPlaylistKeepsRinging_data() {
        QTest::addColumn<QList<int>>("songs");
        QTest::newRow("one 4-second song") << QList<int>{4};
        QTest::newRow("two 4-second songs") << QList<int>{4, 4};
    }
    void shortPlaylistKeepsRinging() {
        QFETCH(QList<int>, songs);
        Ring r;
        r.setup.playlistPath = WriteSongs(r, songs);
        r.setup.ringMinutes = 1;
        AlarmSession& s = r.start();
        const int passMs = 4000 * int(songs.size());
        for (PlayerId id = 1; s.state() == AlarmSession::State::Ringing; ++id) {
            r.tickFor(passMs);
            r.launcher.ends[id] = PlayerEnd{false, 0};
            r.tickAfter(0);
        }
        // A pass starts every passMs until the minute is up.
        QCOMPARE(int(r.launcher.started.size()), (60000 + passMs - 1) / passMs);
        QVERIFY(!r.tone.on);
    }

    // A player that goes through its playlist faster than once a second
    // starts again no sooner than a second after its last start.
    void atMostOneStartASecond() {
        Ring r;
        r.setup.playlistPath = WriteSongs(r, {1});
        r.start();
        std::vector<std::int64_t> startsMs{0};
        for (std::int64_t ms = 100; ms <= 5000; ms += 100) {
            const PlayerId last = r.launcher.started.size();
            if (!r.launcher.ends.count(last) && ms - startsMs.back() >= 600)
                r.launcher.ends[last] = PlayerEnd{false, 0};
            r.tickAfter(100);
            if (r.launcher.started.size() > last)
                startsMs.push_back(ms);
        }
        QCOMPARE(startsMs, (std::vector<std::int64_t>{0, 1000, 2000, 3000, 4000, 5000}));
    }

    // A pass that fails after whole passes sounds the tone; none follows.
    void laterPassFails() {
        Ring r;
        AlarmSession& s = r.start();
        r.tickFor(20000);
        r.launcher.ends[1] = PlayerEnd{false, 0};
        r.tickAfter(100);
        QCOMPARE(r.launcher.started.size(), size_t(2));
        r.tickFor(30000);
        r.launcher.ends[2] = PlayerEnd{false, 2};
        r.tickFor(60000);
        QVERIFY(r.tone.on);
        QCOMPARE(s.reason(), QString("The player /usr/bin/mpv ended with exit status 2"));
        QCOMPARE(r.launcher.started.size(), size_t(2));
    }

    // Snoozed during the second pass: its player ends at once, the snooze
    // rings the playlist again, and that ring goes on pass after pass.
    void snoozeDuringAPassThenLoopsAgain() {
        Ring r;
        AlarmSession& s = r.start();
        r.tickFor(20000);
        r.launcher.ends[1] = PlayerEnd{false, 0};
        r.tickFor(5000);
        s.snooze();
        QCOMPARE(r.launcher.stops, 1);
        r.launcher.ends[2] = PlayerEnd{true, 15}; // ended by the snooze
        r.tickFor(9 * 60000);
        QCOMPARE(s.state(), AlarmSession::State::Ringing);
        QCOMPARE(r.launcher.started.size(), size_t(3));
        QVERIFY(!r.tone.on);
        r.tickFor(20000);
        r.launcher.ends[3] = PlayerEnd{false, 0};
        r.tickAfter(100);
        QCOMPARE(r.launcher.started.size(), size_t(4));
        QCOMPARE(r.launcher.started[3], r.launcher.started[0]);
        QVERIFY(!r.tone.on);
    }

    // While it rings, a notice with the alarm's day, time and playlist, and
    // Snooze and Stop; it goes when the ring ends, and comes again with a snooze.
    void noticeWhileItRings() {
        Ring r;
        AlarmSession& s = r.start();
        QCOMPARE(r.notifier.notices.size(), size_t(1));
        const Notice& notice = r.notifier.notices[0].notice;
        QCOMPARE(notice.summary, std::string("Alarm: Monday 07:00"));
        QCOMPARE(notice.body, std::string("wake up.mp3"));
        QCOMPARE(notice.actions.size(), size_t(2));
        QCOMPARE(notice.actions[0].label, std::string("Snooze"));
        QCOMPARE(notice.actions[1].label, std::string("Stop"));
        r.notifier.invoke(notice.actions[0].key);
        QCOMPARE(s.state(), AlarmSession::State::Snoozed);
        QCOMPARE(r.launcher.stops, 1);
        QVERIFY(r.notifier.notices.empty());
        r.tickFor(9 * 60000, 1000);
        QCOMPARE(r.notifier.notices.size(), size_t(1));
        QCOMPARE(r.notifier.notices[0].notice.summary, std::string("Alarm: Monday 07:09"));
        r.notifier.invoke(r.notifier.notices[0].notice.actions[1].key);
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        QCOMPARE(r.launcher.stops, 2);
        QVERIFY(r.notifier.notices.empty());
        QCOMPARE(r.notifier.withdrawn, 2);
    }

    // Snoozed at 07:00:30 for `minutes`: rings again `ringsAfterS` seconds later.
    void snoozeRingsAgain_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("ringsAfterS");
        QTest::newRow("default 9 minutes") << 9 << 540;
        QTest::newRow("1 minute") << 1 << 60;
        QTest::newRow("60 minutes") << 60 << 3600;
        QTest::newRow("0 is taken as 1") << 0 << 60;
        QTest::newRow("61 is taken as 60") << 61 << 3600;
    }
    void snoozeRingsAgain() {
        QFETCH(int, minutes);
        QFETCH(int, ringsAfterS);
        Ring r;
        r.setup.snoozeMinutes = minutes;
        AlarmSession& s = r.start();
        QSignalSpy rang(&s, &AlarmSession::rang);
        QSignalSpy silenced(&s, &AlarmSession::silenced);
        r.tickAfter(30000);
        s.snooze();
        QCOMPARE(silenced.size(), 1);
        QCOMPARE(s.state(), AlarmSession::State::Snoozed);
        QCOMPARE(r.windows.calls, QStringList{"close WinPlay3"});
        QCOMPARE(r.launcher.stops, 1);
        r.tickFor(ringsAfterS * 1000LL - 100);
        QCOMPARE(rang.size(), 0);
        r.tickAfter(100);
        QCOMPARE(rang.size(), 1);
        QCOMPARE(s.state(), AlarmSession::State::Ringing);
        QCOMPARE(r.launcher.started.size(), size_t(2));
        QCOMPARE(r.launcher.started[1], r.launcher.started[0]);
        const LocalDateTime shown = s.moment();
        QCOMPARE(shown.hour * 60 + shown.minute, 7 * 60 + ringsAfterS / 60);
    }

    // The machine sleeps through the snooze: it rings late within the
    // grace, and is reported missed after it.
    void snoozeAfterASleep_data() {
        QTest::addColumn<int>("wokenAfterS"); // since the snooze at 07:00:00
        QTest::addColumn<bool>("rings");
        QTest::newRow("15 minutes late") << 540 + 900 << true;
        QTest::newRow("15 minutes and a second late") << 540 + 901 << false;
    }
    void snoozeAfterASleep() {
        QFETCH(int, wokenAfterS);
        QFETCH(bool, rings);
        Ring r;
        AlarmSession& s = r.start();
        QSignalSpy rang(&s, &AlarmSession::rang);
        QSignalSpy missed(&s, &AlarmSession::missed);
        s.snooze();
        r.sleepFor(wokenAfterS * 1000LL);
        QCOMPARE(rang.size(), rings ? 1 : 0);
        QCOMPARE(missed.size(), rings ? 0 : 1);
        if (!rings) {
            QCOMPARE(missed[0][0].toString(), QString("Missed alarm: Monday 07:09"));
            QCOMPARE(s.state(), AlarmSession::State::Finished);
        }
    }

    void stopCancelsAPendingSnooze() {
        Ring r;
        AlarmSession& s = r.start();
        s.snooze();
        QVERIFY(s.snoozeMoment().has_value());
        s.stop();
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        QVERIFY(!s.snoozeMoment().has_value());
        QSignalSpy rang(&s, &AlarmSession::rang);
        r.tickFor(20 * 60000, 1000);
        QCOMPARE(rang.size(), 0);
        QCOMPARE(r.launcher.started.size(), size_t(1));
    }

    void fadeRisesToTheBars() {
        Ring r;
        r.setup.fadeSeconds = 10;
        r.start();
        // Silence first, then unmuted: nothing is heard loud for a moment.
        QCOMPARE(r.mixer.volumes, std::vector<std::uint32_t>{0});
        QCOMPARE(r.mixer.unmutes, std::vector<std::size_t>{1});
        r.tickFor(12000);
        const std::vector<std::uint32_t>& v = r.mixer.volumes;
        QVERIFY2(v.size() >= 21, qPrintable(QString::number(v.size())));
        for (std::size_t i = 1; i < v.size(); ++i) {
            QVERIFY((v[i] & 0xFFFF) > (v[i - 1] & 0xFFFF));
            QVERIFY((v[i] >> 16) > (v[i - 1] >> 16));
        }
        QCOMPARE(v.back(), kBars);
    }

    // Stop or Snooze end the ramp with the user's own volume back; a moved
    // bar ends it at the bars' new setting.
    void fadeEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<uint>("volume");
        QTest::newRow("stop") << "stop" << uint(kUserVolume);
        QTest::newRow("snooze") << "snooze" << uint(kUserVolume);
        QTest::newRow("bar moved") << "bar" << uint(65000u << 16 | 10000u);
    }
    void fadeEnds() {
        QFETCH(QString, how);
        QFETCH(uint, volume);
        Ring r;
        r.mixer.volume = kUserVolume;
        r.setup.fadeSeconds = 30;
        AlarmSession& s = r.start();
        r.tickFor(5000);
        QVERIFY(r.mixer.volumes.back() < kBars);
        if (how == "stop")
            s.stop();
        else if (how == "snooze")
            s.snooze();
        else
            s.volumeBarsMoved(volume);
        QCOMPARE(r.mixer.volume, std::uint32_t(volume));
        const std::size_t count = r.mixer.volumes.size();
        r.tickFor(40000, 1000);
        QCOMPARE(r.mixer.volumes.size(), count); // the ramp has ended
    }

    // However the ring ends, the output's volume and mute are the user's
    // again: after Stop, Snooze (until the snooze rings), Snooze then Stop,
    // "Ring for" running out, and a session that goes while it rings.
    void outputIsTheUsersAfterTheRing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("fadeSeconds");
        QTest::addColumn<bool>("muted");
        QTest::newRow("stop during the fade") << "stop" << 10 << false;
        QTest::newRow("stop after the fade") << "stop late" << 10 << false;
        QTest::newRow("stop without a fade, muted before") << "stop" << 0 << true;
        QTest::newRow("snoozed") << "snooze" << 10 << true;
        QTest::newRow("snoozed, then stopped") << "snooze stop" << 10 << false;
        QTest::newRow("snooze rang, then stopped") << "snooze rang stop" << 10 << true;
        QTest::newRow("ring time over") << "ring for" << 10 << true;
        QTest::newRow("session gone while ringing") << "gone" << 10 << true;
    }
    void outputIsTheUsersAfterTheRing() {
        QFETCH(QString, how);
        QFETCH(int, fadeSeconds);
        QFETCH(bool, muted);
        Ring r;
        r.mixer.volume = kUserVolume;
        r.mixer.muted = muted;
        r.setup.fadeSeconds = fadeSeconds;
        r.setup.ringMinutes = 1;
        AlarmSession& s = r.start();
        QVERIFY(!r.mixer.muted);
        r.tickFor(how == "stop late" ? 12000 : 3000);
        if (how.startsWith("stop"))
            s.stop();
        if (how.startsWith("snooze"))
            s.snooze();
        if (how.startsWith("snooze rang")) {
            r.tickFor(9 * 60000, 1000);
            QCOMPARE(s.state(), AlarmSession::State::Ringing);
            QVERIFY(!r.mixer.muted);
        }
        if (how.endsWith(" stop"))
            s.stop();
        if (how == "ring for")
            r.tickFor(60000, 1000);
        if (how == "gone")
            r.session.reset();
        QCOMPARE(r.mixer.volume, kUserVolume);
        QCOMPARE(r.mixer.muted, muted);
    }

    // The fade starts again from silence when a snooze rings.
    void snoozeRingFadesInAgain() {
        Ring r;
        r.setup.fadeSeconds = 5;
        AlarmSession& s = r.start();
        r.tickFor(6000);
        s.snooze();
        r.mixer.volumes.clear();
        r.tickFor(9 * 60000, 1000);
        QCOMPARE(r.mixer.volumes, std::vector<std::uint32_t>{0});
        QCOMPARE(r.mixer.unmutes.size(), size_t(2));
    }

    // Five seconds into a ring with a 30-second fade, the wall clock is set
    // by `setMs`: the ring goes on for its whole "Ring for", measured on the
    // monotonic clocks, the fade goes on rising, and the player that plays
    // on is neither started again nor ended.
    void wallClockSetWhileRinging_data() {
        QTest::addColumn<qint64>("setMs");
        QTest::newRow("an hour forward") << qint64(3600000);
        QTest::newRow("a day forward") << qint64(24 * 3600000);
        QTest::newRow("past the ring time") << qint64(31 * 60000);
        QTest::newRow("an hour back") << qint64(-3600000);
    }
    void wallClockSetWhileRinging() {
        QFETCH(qint64, setMs);
        Ring r;
        r.setup.fadeSeconds = 30;
        r.setup.ringMinutes = 30;
        AlarmSession& s = r.start();
        r.tickFor(5000);
        r.setWallClock(setMs);
        r.tickFor(5000);
        QCOMPARE(s.state(), AlarmSession::State::Ringing);
        QCOMPARE(r.launcher.stops, 0);
        QCOMPARE(r.launcher.started.size(), size_t(1));
        // A third of the way up, not at the bars.
        QVERIFY2((r.mixer.volume & 0xFFFF) < (kBars & 0xFFFF) / 2,
                 qPrintable(QString::number(r.mixer.volume & 0xFFFF)));
        r.tickFor(30 * 60000 - 10000 - 1000, 1000);
        QCOMPARE(s.state(), AlarmSession::State::Ringing);
        QCOMPARE(r.mixer.volume, kBars);
        r.tickAfter(1000);
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        QCOMPARE(r.launcher.stops, 1);
    }

    // On the night daylight saving starts in Berlin the clock shows 01:59:59,
    // then 03:00:00. A ring started at `rang` for `minutes` ends that many
    // minutes later, which the wall clock shows as `ends`.
    void ringOverTheSpringForward_data() {
        QTest::addColumn<QTime>("rang");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QTime>("ends");
        QTest::newRow("30 minutes from 01:50") << QTime(1, 50) << 30 << QTime(3, 20);
        QTest::newRow("a minute from 01:59:30") << QTime(1, 59, 30) << 1 << QTime(3, 0, 30);
        QTest::newRow("5 minutes from 01:50, over before") << QTime(1, 50) << 5 << QTime(1, 55);
    }
    void ringOverTheSpringForward() {
        QFETCH(QTime, rang);
        QFETCH(int, minutes);
        QFETCH(QTime, ends);
        const ZoneScope berlin("Europe/Berlin");
        std::int64_t instant =
            QDateTime(QDate(2027, 3, 28), rang, QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
        Ring r;
        r.clock.time = LocalAt(instant);
        r.setup.ringMinutes = minutes;
        AlarmSession& s = r.start();
        for (int second = 0; second < 4 * 3600 && s.state() == AlarmSession::State::Ringing;
             ++second) {
            instant += 1000;
            r.clock.time = LocalAt(instant);
            r.monotonic.Pass(std::chrono::seconds(1));
            s.tick(r.clock.time);
        }
        QCOMPARE(s.state(), AlarmSession::State::Finished);
        QCOMPARE(Shown(r.clock.time), ends.toString("hh:mm:ss.zzz"));
        QCOMPARE(r.launcher.stops, 1);
    }

    // A player that exits 0 at once handed its file over, whatever the wall
    // clock did meanwhile: it is started once, and with no instance running
    // the tone sounds. The wall clock runs `wallPerSecond` seconds for each
    // second of the monotonic clocks, and is set by `setMs` between the
    // player's start and its end.
    void playerEndingAtOnceStartsOnce_data() {
        QTest::addColumn<int>("wallPerSecond");
        QTest::addColumn<qint64>("setMs");
        QTest::newRow("wall clock in step") << 1 << qint64(0);
        QTest::newRow("wall clock set an hour on") << 1 << qint64(3600000);
        QTest::newRow("wall clock 60 times faster") << 60 << qint64(0);
        QTest::newRow("wall clock set back") << 1 << qint64(-3600000);
    }
    void playerEndingAtOnceStartsOnce() {
        QFETCH(int, wallPerSecond);
        QFETCH(qint64, setMs);
        Ring r;
        r.setup.playerPath = "/usr/bin/vlc"; // no instance of it runs
        AlarmSession& s = r.start();
        r.setWallClock(setMs);
        r.launcher.ends[1] = PlayerEnd{false, 0};
        for (int tick = 0; tick < 600; ++tick) {
            r.clock.Advance(100 * wallPerSecond);
            r.monotonic.Pass(std::chrono::milliseconds(100));
            s.tick(r.clock.time);
        }
        QCOMPARE(r.launcher.started.size(), size_t(1));
        QVERIFY(r.tone.on);
        QCOMPARE(s.reason(), QString("The player /usr/bin/vlc ended at once, and no other "
                                     "instance of it is running"));
    }

    // Snoozed at 07:00:30 for 9 minutes, then the wall clock is set by
    // `setMs`: the snooze rings 9 minutes after it was snoozed on the boot
    // clock, neither missed nor late, and the windows name its moment on the
    // wall clock as it runs now.
    void snoozeKeepsItsLength_data() {
        QTest::addColumn<qint64>("setMs");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wall clock in step") << qint64(0) << "07:09:30.000";
        QTest::newRow("wall clock set two hours on") << qint64(2 * 3600000) << "09:09:30.000";
        QTest::newRow("wall clock set an hour back") << qint64(-3600000) << "06:09:30.000";
        // Readings of two clocks never agree to the millisecond: so little
        // does not move the moment.
        QTest::newRow("wall clock 300 ms on") << qint64(300) << "07:09:30.000";
    }
    void snoozeKeepsItsLength() {
        QFETCH(qint64, setMs);
        QFETCH(QString, shown);
        Ring r;
        AlarmSession& s = r.start();
        QSignalSpy rang(&s, &AlarmSession::rang);
        QSignalSpy missed(&s, &AlarmSession::missed);
        r.tickAfter(30000);
        s.snooze();
        r.tickFor(60000, 1000);
        r.setWallClock(setMs);
        const std::optional<LocalDateTime> moment = s.snoozeMoment();
        QVERIFY(moment.has_value());
        QCOMPARE(Shown(*moment), shown);
        r.tickFor(8 * 60000 - 1000, 1000);
        QCOMPARE(s.state(), AlarmSession::State::Snoozed);
        r.tickAfter(1000);
        QCOMPARE(rang.size(), 1);
        QCOMPARE(missed.size(), 0);
        QCOMPARE(Shown(s.moment()), shown);
    }

    // Asleep while it rings: "Ring for" counts the sleep, as the time of day
    // does; the fade does not, and goes on rising after it, not at once loud.
    void sleepWhileRinging_data() {
        QTest::addColumn<int>("asleepMinutes");
        QTest::addColumn<bool>("ringing");
        QTest::newRow("a minute asleep") << 1 << true;
        QTest::newRow("28 minutes asleep") << 28 << true;
        QTest::newRow("30 minutes asleep") << 30 << false;
    }
    void sleepWhileRinging() {
        QFETCH(int, asleepMinutes);
        QFETCH(bool, ringing);
        Ring r;
        r.setup.fadeSeconds = 30;
        r.setup.ringMinutes = 30;
        AlarmSession& s = r.start();
        r.tickFor(5000);
        r.sleepFor(asleepMinutes * 60000LL);
        QCOMPARE(s.state(), ringing ? AlarmSession::State::Ringing : AlarmSession::State::Finished);
        if (!ringing)
            return;
        r.tickFor(5000);
        QVERIFY2((r.mixer.volume & 0xFFFF) < (kBars & 0xFFFF) / 2,
                 qPrintable(QString::number(r.mixer.volume & 0xFFFF)));
    }
};

QTEST_GUILESS_MAIN(TestAlarmSession)
#include "test_alarm_session.moc"
