#pragma once

// Points ALSA's "default" PCM at a raw file, so a test can listen to what a
// program plays: an ALSA configuration that includes the system's and
// defines the default PCM as a `file` plugin over the `null` PCM.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

class AlsaCapture {
  public:
    // Must run before the process first uses ALSA: ALSA reads its
    // configuration once.
    AlsaCapture() {
        QFile config(dir_.filePath("asound.conf"));
        config.open(QIODevice::WriteOnly);
        config.write("</usr/share/alsa/alsa.conf>\n"
                     "pcm.!default {\n"
                     "    type file\n"
                     "    slave.pcm \"null\"\n"
                     "    file \"" +
                     QFile::encodeName(rawFile()) +
                     "\"\n"
                     "    format \"raw\"\n"
                     "}\n");
        config.close();
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config.fileName()));
    }

    QString rawFile() const { return dir_.filePath("played.raw"); }

    // The 16-bit samples played so far (little-endian, as the tone writes them).
    std::vector<std::int16_t> samples() const {
        QFile file(rawFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        std::vector<std::int16_t> result(static_cast<std::size_t>(bytes.size()) / 2);
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                                  static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
        return result;
    }

    // Loud samples: beyond a quarter of full scale.
    std::size_t loudSamples() const {
        std::size_t loud = 0;
        for (std::int16_t s : samples())
            loud += (s > 8192 || s < -8192) ? 1 : 0;
        return loud;
    }

  private:
    QTemporaryDir dir_;
};

// The threads of this process, from /proc/self/task.
inline int ThreadCount() {
    return static_cast<int>(
        QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
