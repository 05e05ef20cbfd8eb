#pragma once

// A PulseAudio server of the test's own with one null sink ("alarm"), which plays in real
// time, and when asked ALSA's "default" card pointed at it through the pulse plugin, as on a
// desktop that runs PulseAudio (or PipeWire's pulse server): the mixer's "Master" is then the
// sink's volume and mute. The test reads and sets the sink as the user's volume control would,
// with pactl.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

class PrivatePulse {
  public:
    PrivatePulse() = default;
    ~PrivatePulse() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    PrivatePulse(const PrivatePulse&) = delete;
    PrivatePulse& operator=(const PrivatePulse&) = delete;

    // Points this process's ALSA, and the players it starts, at the server. Must run before
    // the process first uses ALSA: ALSA reads its configuration once.
    void routeAlsaHere() {
        QFile config(dir_.filePath("asound.conf"));
        config.open(QIODevice::WriteOnly);
        const QByteArray server = "\"" + serverAddress().toUtf8() + "\"";
        config.write("</usr/share/alsa/alsa.conf>\n"
                     "ctl.!default { type pulse server " +
                     server +
                     " }\n"
                     "pcm.!default { type pulse server " +
                     server + " }\n");
        config.close();
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config.fileName()));
        qputenv("PULSE_SERVER", serverAddress().toUtf8());
    }

    // Starts the server; false, with the reason in error(), when it cannot or its sink does
    // not appear.
    bool start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir_.path());
        environment.insert("XDG_RUNTIME_DIR", dir_.path());
        environment.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1",
                                     "--use-pid-file=no", "--disable-shm=yes", "--log-level=error",
                                     "-L", "module-null-sink sink_name=alarm", "-L",
                                     "module-native-protocol-unix auth-anonymous=1 socket=" +
                                         dir_.filePath("native")});
        if (!server_.waitForStarted()) {
            error_ = "pulseaudio: " + server_.errorString();
            return false;
        }
        if (!QTest::qWaitFor([this] { return volumes().size() == 2; }, 10000)) {
            error_ = "the private PulseAudio server's sink did not appear";
            return false;
        }
        return true;
    }
    QString error() const { return error_; }

    // The sink's volume per channel in PulseAudio's units (65536 is 100 %); none when it
    // cannot be read.
    std::vector<int> volumes() const {
        std::vector<int> result;
        static const QRegularExpression channel(R"(: (\d+) /)");
        auto match = channel.globalMatch(pactl({"get-sink-volume", "alarm"}));
        while (match.hasNext())
            result.push_back(match.next().captured(1).toInt());
        return result;
    }
    bool muted() const { return pactl({"get-sink-mute", "alarm"}).contains("yes"); }
    // As the user sets it: each channel in PulseAudio's units, and the mute.
    void set(int left, int right, bool mute) const {
        pactl({"set-sink-volume", "alarm", QString::number(left), QString::number(right)});
        pactl({"set-sink-mute", "alarm", mute ? "1" : "0"});
    }

    // Where PulseAudio clients find the server (PULSE_SERVER).
    QString serverAddress() const { return "unix:" + dir_.filePath("native"); }

  private:
    QString pactl(const QStringList& arguments) const {
        QProcess process;
        process.start("pactl", QStringList{"--server=" + serverAddress()} + arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir dir_;
    QProcess server_;
    QString error_;
};
