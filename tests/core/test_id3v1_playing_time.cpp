/*
 * Checks the bit rate, sample rate and playing time worked out for MP3 files. Without a frame
 * count, the time follows from the first frame's bit rate and the number of audio bytes; with one
 * from a Xing, Info or VBRI header, it follows from the count. The inputs are hand-built bytes,
 * sparse files of several gigabytes and files encoded by lame, and mutagen serves as an
 * independent reference for some of them. The combined probe is also held to the same answers as
 * the separate calls. The encoder tests need lame, and python3 with mutagen.
 */
#include "core/id3v1.h"
#include "core/mpeg_header.h"
#include "mp3_test_files.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

#include <unistd.h>

namespace {

// An ID3v2.3 tag of `bodySize` bytes (a syncsafe size), with a footer when asked.
QByteArray id3v2(int bodySize, bool footer) {
    // The length is given because the literal contains a NUL.
    QByteArray tag("ID3\x03\x00", 5);
    tag += char(footer ? 0x10 : 0x00);
    // Each size byte carries seven bits, highest first: 300 = 2 * 128 + 44 becomes 0, 0, 2, 44.
    for (int shift = 21; shift >= 0; shift -= 7)
        tag += char((bodySize >> shift) & 0x7F);
    tag += QByteArray(bodySize, '\0');
    // The footer repeats the four size bytes at offset 6. The size counts neither the 10-byte
    // header nor the footer, so a body of 1000 bytes with a footer takes 1020.
    if (footer)
        tag += QByteArray("3DI\x03\x00\x10", 6) + tag.mid(6, 4);
    return tag;
}

QByteArray bigEndian32(quint32 value) {
    QByteArray bytes;
    // Highest byte first, with the cast keeping the low eight bits: 383 gives 00 00 01 7F.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char(value >> shift);
    return bytes;
}

// `size` bytes of audio whose first frame (128 kbit/s, 44.1 kHz, joint stereo) carries
// `payload` where a Xing header of such a frame stands.
QByteArray audioWithFirstFrame(qsizetype size, int at, const QByteArray& payload) {
    QByteArray bytes = audio(size, QByteArray("\xFF\xFB\x90\x40", 4));
    // Overwrites exactly as many bytes as the payload has, so the total size, on which the
    // expected times rest, stays as asked.
    bytes.replace(at, payload.size(), payload);
    return bytes;
}

// Eight seconds of 44.1 kHz 16-bit stereo: a gliding tone under noise, so that a VBR encoder
// has something to vary its frame sizes with.
QByteArray eightSecondsOfWav() {
    constexpr quint32 kRate = 44100, kFrames = 8 * kRate;
    QByteArray samples;
    samples.reserve(kFrames * 4);
    // A fixed start value makes the samples, and so the encoder's input, the same on each run.
    quint32 noise = 12345;
    double phase = 0;
    for (quint32 i = 0; i < kFrames; ++i) {
        // The tone glides from 200 to 2200 Hz. Adding up the phase keeps the wave free of jumps
        // while the frequency changes.
        phase += 2 * M_PI * (200.0 + 2000.0 * i / kFrames) / kRate;
        noise = noise * 1664525u + 1013904223u;
        // The top 12 bits of the noise, less 2048, span -2048 to 2047. With a sine of 8000 the sum
        // stays near 10,000, well inside 16 bits.
        const auto value = static_cast<qint16>(8000 * std::sin(phase) + (int(noise >> 20) - 2048));
        for (int channel = 0; channel < 2; ++channel)
            samples += QByteArray(reinterpret_cast<const char*>(&value), 2);
    }
    // These copy the memory of the value, which gives the byte order WAV wants on a little-endian
    // machine.
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    return "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(2) +
           le32(kRate) + le32(kRate * 4) + le16(4) + le16(16) + "data" + le32(samples.size()) +
           samples;
}

// The bit rate mutagen reads from the file, in whole kbit/s (rounded); -1 when it cannot.
int mutagenKbit(const QString& file) {
    QProcess python;
    // The file name travels as an argument of its own, so spaces or quotes in it cannot disturb
    // the script.
    python.start(
        "/usr/bin/python3",
        {"-c", "import sys, mutagen.mp3; print(mutagen.mp3.MP3(sys.argv[1]).info.bitrate)", file});
    // Covers an interpreter that does not start, one that takes over 30 seconds, and a script that
    // ends with an exception, such as a missing module.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return -1;
    bool number = false;
    const int bitsPerSecond = python.readAllStandardOutput().trimmed().toInt(&number);
    return number ? (bitsPerSecond + 500) / 1000 : -1;
}

} // namespace

// How QCOMPARE shows a probe result that differs.
char* toString(const Mp3Info& info) {
    // QTest releases the returned string with delete[], which is why it is made by qstrdup.
    return qstrdup(QByteArray("{bitrate " + QByteArray::number(info.bitrate) + ", frequency " +
                              QByteArray::number(info.frequency) + ", duration " +
                              QByteArray::number(info.duration) + ", playing time " +
                              QByteArray::number(info.playingTime.count()) + " us}"));
}

class TestId3v1PlayingTime : public Mp3FileTest {
    Q_OBJECT

  private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void headerRule_data();
    void headerRule();
    void rounding_data();
    void rounding();
    void vbrHeaderGivesTheTime_data();
    void vbrHeaderGivesTheTime();
    void filesMadeByLame_data();
    void filesMadeByLame();
    void probeMatchesTheTwoCalls_data();
    void probeMatchesTheTwoCalls();
    void hugeSparseFile_data();
    void hugeSparseFile();
    void sizeDisagreesWithTheFrameCount_data();
    void sizeDisagreesWithTheFrameCount();
};

void TestId3v1PlayingTime::headerRule_data() {
    QTest::addColumn<QByteArray>("lead"); // bytes in front of the frame header
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("kbps"); // 0: not recognised
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("duration");
    const auto row = [](const char* name, const QByteArray& header, int kbps, int frequency) {
        // Recognised headers get ten seconds of audio. A header that starts with 0xFF but is not
        // recognised is expected to report zero rates and 121 seconds.
        QTest::newRow(name) << QByteArray() << header << kbps << frequency << (kbps ? 10 : 121);
    };
    // Sample rates are whole kHz with the fraction dropped: 11,025 Hz is 11 and 44,100 Hz is 44.
    row("E3 10", "\xFF\xE3\x10", 8, 11);
    row("E3 40", "\xFF\xE3\x40", 32, 11);
    row("F2 C0", "\xFF\xF2\xC0", 128, 22);
    row("F3 70", "\xFF\xF3\x70", 56, 22);
    row("FA 90", "\xFF\xFA\x90", 128, 44);
    row("FB 90", "\xFF\xFB\x90", 128, 44);
    row("FB 98", "\xFF\xFB\x98", 128, 32);
    row("FB D0", "\xFF\xFB\xD0", 256, 44);
    row("padded, private bit", "\xFF\xFB\x93", 128, 44);
    row("192 kbit/s", "\xFF\xFB\xB0", 192, 44);
    row("320 kbit/s", "\xFF\xFB\xE0", 320, 44);
    row("48 kHz", "\xFF\xFB\x94", 128, 48);
    // The third byte is the same 0x94 as in the 48 kHz row above. The version bits in the second
    // byte select other tables, so it means 80 kbit/s and 24 kHz here.
    row("MPEG-2 24 kHz 80 kbit/s", "\xFF\xF3\x94", 80, 24);
    row("MPEG-2 144 kbit/s", "\xFF\xF3\xD0", 144, 22);
    row("MPEG-2.5 8 kHz 24 kbit/s", "\xFF\xE2\x38", 24, 8);
    // Not recognised, starting with 0xFF.
    row("Layer II", "\xFF\xFD\x90", 0, 0);
    row("Layer I", "\xFF\xFF\x90", 0, 0);
    // The length is spelled out because the last byte is zero; the literal alone would give two
    // bytes.
    row("free format", QByteArray("\xFF\xFB\x00", 3), 0, 0);
    row("bit-rate index 15", "\xFF\xFB\xF0", 0, 0);
    row("sample-rate index 3", "\xFF\xFB\x9C", 0, 0);
    row("reserved version", "\xFF\xEB\x90", 0, 0);
    row("no frame sync", QByteArray("\xFF\x00\x90", 3), 0, 0);
    // Not starting with 0xFF.
    QTest::newRow("zero bytes") << QByteArray() << QByteArray(3, '\0') << 0 << 0 << 0;
    // A file that does not start with 0xFF gets zero for the duration too, unlike the rows that
    // use 121.
    QTest::newRow("ID3 without a valid header") << QByteArray() << QByteArray("ID3") << 0 << 0 << 0;
    QTest::newRow("FE FB 90") << QByteArray() << QByteArray("\xFE\xFB\x90") << 0 << 0 << 0;
    // Behind an ID3v2 tag.
    QTest::newRow("ID3v2 tag") << id3v2(300, false) << QByteArray("\xFF\xFB\x90") << 128 << 44
                               << 10;
    // The frame header stands at 10 + 1000 + 10 bytes. Leaving the footer out of the sum would
    // land on the footer itself.
    QTest::newRow("ID3v2 tag with footer")
        << id3v2(1000, true) << QByteArray("\xFF\xFB\xE0") << 320 << 44 << 10;
    QTest::newRow("ID3v2 tag, then Layer II")
        << id3v2(300, false) << QByteArray("\xFF\xFD\x90") << 0 << 0 << 121;
    QTest::newRow("ID3v2 tag, then no 0xFF")
        << id3v2(300, false) << QByteArray("\x00\xFB\x90", 3) << 0 << 0 << 0;
    // The tag announces 5010 bytes but the file ends long before that, so no frame can be looked
    // up. The result is all zeros, not an error.
    QTest::newRow("ID3v2 tag covering the whole file")
        << id3v2(5000, false).left(400) << QByteArray() << 0 << 0 << 0;
}

void TestId3v1PlayingTime::headerRule() {
    QFETCH(QByteArray, lead);
    QFETCH(QByteArray, header);
    QFETCH(int, kbps);
    QFETCH(int, frequency);
    QFETCH(int, duration);
    // Ten seconds of audio at the header's rate, and a tag that does not count as audio.
    const int audioBytes = header.isEmpty() ? 0 : kbps ? kbps * 1250 : 3000;
    put(lead + audio(audioBytes, header) + kMarker + block("From the file"));
    // The reported bit rate counts 1024 to the kbit, so 128 becomes 131,072, whereas the playing
    // time uses 1000. Mixing them up would shift the duration.
    QCOMPARE(readMp3Info(path()),
             (Mp3Info{kbps * 1024, std::uint8_t(frequency), std::uint16_t(duration),
                      std::chrono::seconds(duration)}));
}

void TestId3v1PlayingTime::rounding_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("duration");
    QTest::addColumn<qint64>("microseconds"); // the playing time before rounding
    // 16,000 bytes a second: 16 bytes a millisecond, a byte 62.5 microseconds.
    QTest::newRow("2.5 s goes to 2") << audio(40000) << 2 << qint64{2500000};
    QTest::newRow("3.5 s goes to 4") << audio(56000) << 4 << qint64{3500000};
    // 39,999 * 62.5 = 2,499,937.5 microseconds, shown as 2,499,938. The playing time rounds its
    // own half up, as 2,500,062.5 to 2,500,063 in the next row also shows.
    QTest::newRow("just under 2.5 s") << audio(39999) << 2 << qint64{2499938};
    QTest::newRow("just over 2.5 s") << audio(40001) << 3 << qint64{2500063};
    QTest::newRow("4,000,000 bytes") << audio(4000000) << 250 << qint64{250000000};
    // Counting the 129 tag bytes as audio would add about 8 ms to the playing time.
    QTest::newRow("4,000,129 bytes, marked tag")
        << audio(4000000) + kMarker + block("t") << 250 << qint64{250000000};
    QTest::newRow("4,000,128 bytes, unmarked tag")
        << audio(4000000) + block("t") << 250 << qint64{250000000};
    // 128 bytes is the smallest size the tag test accepts; all of them count as audio, giving 128
    // * 62.5 = 8000 microseconds.
    QTest::newRow("header only: 8 ms") << audio(3) + QByteArray(125, '\0') << 0 << qint64{8000};
}

void TestId3v1PlayingTime::rounding() {
    QFETCH(QByteArray, file);
    QFETCH(int, duration);
    QFETCH(qint64, microseconds);
    put(file);
    QCOMPARE(readMp3Info(path()), (Mp3Info{131072, 44, std::uint16_t(duration),
                                           std::chrono::microseconds(microseconds)}));
}

void TestId3v1PlayingTime::vbrHeaderGivesTheTime_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("duration");
    QTest::addColumn<qint64>("microseconds");
    // 383 frames of 1152 samples at 44.1 kHz play 10.004898 s; 100,000 bytes over them are
    // 79.96 kbit/s. The first frame's 128 kbit/s would give 6.25 s.
    const QByteArray xing = "Xing" + bigEndian32(0x0F) + bigEndian32(383) + bigEndian32(100000);
    // A VBRI header has its frame count 14 bytes in, so ten filler bytes follow the four letters.
    const QByteArray vbri = "VBRI" + QByteArray(10, '\1') + bigEndian32(383);
    constexpr qint64 kCounted = 10004898, kEstimated = 6250000;
    // Offset 36 is the 4-byte frame header plus the 32 bytes of side information of an MPEG-1
    // stereo frame.
    QTest::newRow("Xing frame count")
        << audioWithFirstFrame(100000, 36, xing) << 80 << 10 << kCounted;
    // "Info" marks a constant rate: the time still comes from the count, but the bit rate stays
    // 128 although the average over the bytes would be 80.
    QTest::newRow("Info frame count, marked ID3v1 tag not counted: the frame header's rate")
        << audioWithFirstFrame(100000, 36, "Info" + xing.mid(4)) + kMarker + block("t") << 128 << 10
        << kCounted;
    QTest::newRow("VBRI frame count, behind an ID3v2 tag, unmarked ID3v1 tag not counted")
        << id3v2(700, false) + audioWithFirstFrame(100000, 36, vbri) + block("t") << 80 << 10
        << kCounted;
    // 0x0E leaves bit 0 clear, so the 383 behind it must not be taken for a frame count.
    QTest::newRow("Xing without a frame count: first-frame estimate")
        << audioWithFirstFrame(100000, 36, "Xing" + bigEndian32(0x0E) + bigEndian32(383)) << 128
        << 6 << kEstimated;
}

void TestId3v1PlayingTime::vbrHeaderGivesTheTime() {
    QFETCH(QByteArray, file);
    QFETCH(int, kbps);
    QFETCH(int, duration);
    QFETCH(qint64, microseconds);
    put(file);
    QCOMPARE(readMp3Info(path()), (Mp3Info{kbps * 1024, 44, std::uint16_t(duration),
                                           std::chrono::microseconds(microseconds)}));
}

void TestId3v1PlayingTime::filesMadeByLame_data() {
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<int>("constantKbit"); // 0: the bit rate varies
    QTest::newRow("VBR, lame -V 2") << QStringList{"-V", "2"} << 0;
    // An average bit rate still lets frames vary, so this row is checked like VBR.
    QTest::newRow("ABR, lame --abr 128") << QStringList{"--abr", "128"} << 0;
    QTest::newRow("CBR with an Info header, lame -b 128") << QStringList{"-b", "128"} << 128;
    QTest::newRow("CBR with an Info header, lame -b 192") << QStringList{"-b", "192"} << 192;
    QTest::newRow("CBR with an Info header, lame -b 320") << QStringList{"-b", "320"} << 320;
}

// Eight seconds encoded by lame, once bare and once with ID3v2 and ID3v1 tags.
void TestId3v1PlayingTime::filesMadeByLame() {
    QFETCH(QStringList, mode);
    QFETCH(int, constantKbit);
    const QString lame = QStandardPaths::findExecutable("lame");
    QVERIFY2(!lame.isEmpty(), "lame is not installed (scripts/setup installs it)");
    const QString wav = dir_.filePath("eight seconds.wav");
    // The WAV is encoder input that does not depend on the row, so later rows reuse the one
    // already made.
    if (!QFile::exists(wav)) {
        QFile file(wav);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(eightSecondsOfWav());
    }
    const QStringList tags{"--add-id3v2", "--tt", "Wake up", "--ta", "Band"};
    // Both outputs come from the same samples and mode, so the tags are the one thing that differs
    // between them.
    for (const bool withTags : {false, true}) {
        QStringList arguments = QStringList{"--quiet"} + mode + (withTags ? tags : QStringList());
        arguments << wav << dir_.filePath(withTags ? "tagged.mp3" : "bare.mp3");
        QCOMPARE(QProcess::execute(lame, arguments), 0);
    }

    const Mp3Info info = readMp3Info(path("bare.mp3"));
    QCOMPARE(info.duration, 8);
    // The whole seconds and the precise time are separate fields and have to agree after rounding.
    QCOMPARE(roundedSeconds(info.playingTime), 8);
    QCOMPARE(info.frequency, 44);
    // mutagen reads the rate a player shows: exactly for a constant rate; for a varying one it
    // leaves the header's frame out of the bytes, which moves the average by at most 1.
    const int mutagen = mutagenKbit(dir_.filePath("bare.mp3"));
    QVERIFY2(mutagen > 0, "mutagen cannot read the file (scripts/setup installs python3-mutagen)");
    const qint64 bytes = QFileInfo(dir_.filePath("bare.mp3")).size();
    if (constantKbit != 0) {
        QCOMPARE(info.bitrate, constantKbit * 1024);
        QCOMPARE(info.bitrate / 1024, mutagen);
        // For a constant rate the plain estimate from size and rate must land within a second of
        // the counted time.
        QVERIFY(std::abs(int(info.duration) - int(estimateSeconds(bytes, constantKbit))) <= 1);
    } else {
        // The bare file is all audio and plays 8.0 s (plus the encoder's few frames of delay).
        const double kbit = info.bitrate / 1024.0;
        // Over 8 seconds the average is bytes * 8 / 8 / 1000 kbit/s, which is simply bytes / 1000.
        QVERIFY2(std::abs(kbit - bytes / 1000.0) <= 2, qPrintable(QString::number(kbit)));
        QVERIFY2(std::abs(info.bitrate / 1024 - mutagen) <= 1,
                 qPrintable(QString::number(mutagen)));
    }
    // The tags change neither figure.
    const Mp3Probe tagged = probeMp3(path("tagged.mp3"));
    QCOMPARE(tagged.info, info);
    QVERIFY(tagged.tag);
    QCOMPARE(text(tagged.tag->title), "Wake up");
    QCOMPARE(text(tagged.tag->artist), "Band");
}

void TestId3v1PlayingTime::probeMatchesTheTwoCalls_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("known header, marked tag") << audio(40000) + kMarker + block("Song", "Band");
    QTest::newRow("known header, no tag") << audio(56000);
    QTest::newRow("unknown header, tag") << audio(3000, "\xFF\xFB\xB0") + block("Tagged");
    QTest::newRow("not 0xFF, tag") << audio(3000, "ID") + block("Other");
    QTest::newRow("not 0xFF, no tag") << QByteArray(500, 'x');
    // No frame header is needed to fail here: 100 bytes are too few for the tag test, so the
    // separate calls raise and the probe must as well.
    QTest::newRow("not 0xFF, too short for a tag") << QByteArray(100, 'x');
    QTest::newRow("known header, too short for a tag") << audio(100);
    QTest::newRow("two bytes") << QByteArray("\xFF\xFB");
}

void TestId3v1PlayingTime::probeMatchesTheTwoCalls() {
    QFETCH(QByteArray, bytes);
    put(bytes);
    // An empty value stands for a raised FileError. Both sides must then either hold equal results
    // or both be empty; which error was raised is not compared.
    std::optional<Mp3Probe> separately, together;
    try {
        const Mp3Info info = readMp3Info(path());
        // Assigned after both calls have succeeded, so an error from either one leaves it empty.
        separately = Mp3Probe{info, readTag(path())};
    } catch (const FileError&) {
    }
    try {
        together = probeMp3(path());
    } catch (const FileError&) {
    }
    QCOMPARE(together, separately);
}

void TestId3v1PlayingTime::hugeSparseFile_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("duration");
    QTest::addColumn<qint64>("microseconds"); // not capped
    // 300 MiB * 8 bits overflows 32 bits; 7864.32 s at 320 kbit/s.
    QTest::newRow("300 MiB at 320 kbit/s")
        << QByteArray("\xFF\xFB\xE0") << (qint64{300} << 20) << 7864 << qint64{7864320000};
    // 314,572.8 seconds do not fit the 16-bit duration, which stops at 65,535, while the playing
    // time keeps the full value.
    QTest::newRow("300 MiB at 8 kbit/s, capped")
        << QByteArray("\xFF\xE3\x10") << (qint64{300} << 20) << 65535 << qint64{314572800000};
    QTest::newRow("5 GiB, capped")
        << QByteArray("\xFF\xFB\xE0") << (qint64{5} << 30) << 65535 << qint64{134217728000};
}

void TestId3v1PlayingTime::hugeSparseFile() {
    QFETCH(QByteArray, header);
    QFETCH(qint64, size);
    QFETCH(int, duration);
    QFETCH(qint64, microseconds);
    put(header);
    // Extending the file leaves a hole that reads as zeros and takes hardly any disk space. Its
    // last 128 bytes are zeros too, so there is no tag and the whole size counts as audio.
    QVERIFY(::truncate(QFile::encodeName(dir_.filePath("song.mp3")).constData(), size) == 0);
    const Mp3Info info = readMp3Info(path());
    QCOMPARE(info.duration, duration);
    QCOMPARE(info.playingTime.count(), microseconds);
}

void TestId3v1PlayingTime::sizeDisagreesWithTheFrameCount_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<qint64>("size");
    // 153 frames of 1152 samples at 44.1 kHz: 4 s. The byte count agrees with them: 128 kbit/s
    // frames of 418 bytes, and the frame that carries the header.
    const QByteArray counts = bigEndian32(153) + bigEndian32(154 * 418);
    QTest::newRow("2.4 GB, Xing with frames and bytes")
        << "Xing" + bigEndian32(0x03) + counts << qint64{2400000000};
    // The byte count is still in the data but its flag is clear, so the frame count alone has to
    // expose the mismatch.
    QTest::newRow("2.4 GB, Xing with frames only")
        << "Xing" + bigEndian32(0x01) + counts << qint64{2400000000};
    QTest::newRow("2.4 GB, Info") << "Info" + bigEndian32(0x03) + counts << qint64{2400000000};
    QTest::newRow("5 GiB, Xing") << "Xing" + bigEndian32(0x03) + counts << (qint64{5} << 30);
}

// A file far larger than its header's frames: the time comes from the count and the frame
// header's 128 kbit/s stands, as mutagen reads it, instead of an average of millions.
void TestId3v1PlayingTime::sizeDisagreesWithTheFrameCount() {
    QFETCH(QByteArray, header);
    QFETCH(qint64, size);
    // Just the first 4096 bytes are real data; the truncate below then stretches the file without
    // touching the header.
    put(audioWithFirstFrame(4096, 36, header));
    QVERIFY(::truncate(QFile::encodeName(dir_.filePath("song.mp3")).constData(), size) == 0);
    // 153 * 1152 / 44,100 s = 3.9967347 s.
    QCOMPARE(readMp3Info(path()), (Mp3Info{128 * 1024, 44, 4, std::chrono::microseconds(3996735)}));
    // The independent reader has to agree on the same sparse file, not merely on ordinary ones.
    QCOMPARE(mutagenKbit(dir_.filePath("song.mp3")), 128);
}

QTEST_APPLESS_MAIN(TestId3v1PlayingTime)
#include "test_id3v1_playing_time.moc"
