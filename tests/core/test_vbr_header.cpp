/*
 * Builds small synthetic MPEG frames and checks what readVbrHeader takes from them, then checks
 * the playing time and bit rates computed from such a header. The helpers assemble a frame from a
 * 4-byte header and a Xing, Info or VBRI block at a chosen offset, so a row can misplace, truncate
 * or alter one part at a time. The later tests fill VbrHeader directly and need no frame bytes.
 */
#include "core/vbr_header.h"

#include <QtTest>

namespace {

// Highest byte first, as these headers store numbers: 383 is 0x17F and gives 00 00 01 7F.
QByteArray bigEndian32(quint32 value) {
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char(value >> shift);
    return bytes;
}

// The frame count sits 8 bytes after the start of the id and is written whatever the flags say, so
// a row can clear the flag and still hold a plausible number. The last four bytes are filler that
// must not be read as the count.
QByteArray xing(const char* id, quint32 flags, quint32 frames) {
    return QByteArray(id) + bigEndian32(flags) + bigEndian32(frames) + bigEndian32(123456);
}

// The count starts 14 bytes in (4 + 6 + 4) and ends at 18. The explicit length 6 keeps the zero
// bytes inside the literal, where a plain C string would stop at the first.
QByteArray vbri(quint32 frames) {
    return QByteArray("VBRI") + QByteArray("\x00\x01\x04\x40\x00\x4b", 6) + bigEndian32(123456) +
           bigEndian32(frames);
}

// A first frame of `size` bytes: the 4-byte frame header, `payload` at `at`, zeros elsewhere.
QByteArray frame(const QByteArray& header, int at, const QByteArray& payload, int size = 200) {
    QByteArray bytes(size, '\0');
    bytes.replace(0, header.size(), header);
    // Both lengths are cut to size - at, so the replacement never lengthens the frame: with size
    // 47 and at 36, only 11 of the 16 Xing bytes survive. This is how the cut-off rows are made.
    bytes.replace(at, std::min<int>(payload.size(), size - at), payload.left(size - at));
    return bytes.left(size);
}

// The span only points into the array, which must stay alive and unchanged while the span is used.
std::span<const unsigned char> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// The lowest bit of the second byte is the protection bit: set in FB, no CRC; clear in FA, a
// 2-byte CRC follows the header.
const QByteArray kMpeg1Stereo("\xFF\xFB\x90\x40", 4); // 128 kbit/s, 44.1 kHz, joint stereo
const QByteArray kMpeg1Crc("\xFF\xFA\x90\x40", 4);    // the same with a CRC after the header

} // namespace

class TestVbrHeader : public QObject {
    Q_OBJECT
  private slots:
    // The offsets follow from the frame layout: 4 header bytes plus the side information, which
    // takes 32 bytes for MPEG-1 stereo (36), 17 for MPEG-1 mono or MPEG-2 stereo (21) and 9 for
    // MPEG-2 mono (13). A CRC adds 2, giving 38.
    void readsTheFrameCount_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<uint>("frames"); // 0: no header found
        QTest::addColumn<uint>("samplesPerFrame");
        QTest::addColumn<uint>("sampleRate");

        QTest::newRow("Xing, MPEG-1 joint stereo")
            << frame(kMpeg1Stereo, 36, xing("Xing", 0x0F, 383)) << 383u << 1152u << 44100u;
        // Four different bytes in the count expose a swapped order or a dropped byte, which a
        // small count could hide.
        QTest::newRow("Info, MPEG-1 mono 48 kHz, all four count bytes")
            << frame(QByteArray("\xFF\xFB\x94\xC0", 4), 21, xing("Info", 0x01, 0x01020304))
            << 0x01020304u << 1152u << 48000u;
        QTest::newRow("Xing, MPEG-2 stereo 22.05 kHz")
            << frame(QByteArray("\xFF\xF3\x80\x00", 4), 21, xing("Xing", 0x03, 2205)) << 2205u
            << 576u << 22050u;
        QTest::newRow("Xing, MPEG-2 mono 24 kHz")
            << frame(QByteArray("\xFF\xF3\x84\xC0", 4), 13, xing("Xing", 0x01, 50)) << 50u << 576u
            << 24000u;
        QTest::newRow("Xing, MPEG-2.5 8 kHz")
            << frame(QByteArray("\xFF\xE3\x18\x00", 4), 21, xing("Xing", 0x01, 7)) << 7u << 576u
            << 8000u;
        QTest::newRow("Info behind the CRC")
            << frame(kMpeg1Crc, 38, xing("Info", 0x01, 97)) << 97u << 1152u << 44100u;
        QTest::newRow("Xing behind the CRC")
            << frame(kMpeg1Crc, 38, xing("Xing", 0x01, 99)) << 99u << 1152u << 44100u;
        // The header announces a CRC, yet the block sits at 36 as if there were none, so both
        // places must be tried for such frames.
        QTest::newRow("Xing of a CRC frame where encoders leave out the CRC")
            << frame(kMpeg1Crc, 36, xing("Xing", 0x01, 98)) << 98u << 1152u << 44100u;
        QTest::newRow("VBRI") << frame(kMpeg1Stereo, 36, vbri(1000)) << 1000u << 1152u << 44100u;
        // The count ends at 36 + 12 = 48, exactly the frame size, so the bounds check must allow
        // equality.
        QTest::newRow("frame that just holds the count")
            << frame(kMpeg1Stereo, 36, xing("Xing", 0x01, 5), 48) << 5u << 1152u << 44100u;

        // 0x0E has bit 0 clear, the bit that says a frame count is present; the 383 behind it must
        // be ignored.
        QTest::newRow("Xing without the frame-count flag")
            << frame(kMpeg1Stereo, 36, xing("Xing", 0x0E, 383)) << 0u << 0u << 0u;
        QTest::newRow("zero frames")
            << frame(kMpeg1Stereo, 36, xing("Xing", 0x0F, 0)) << 0u << 0u << 0u;
        QTest::newRow("VBRI with zero frames")
            << frame(kMpeg1Stereo, 36, vbri(0)) << 0u << 0u << 0u;
        QTest::newRow("plain audio frame") << frame(kMpeg1Stereo, 36, "") << 0u << 0u << 0u;
        QTest::newRow("Xing at the mono place of a stereo frame")
            << frame(kMpeg1Stereo, 21, xing("Xing", 0x01, 383)) << 0u << 0u << 0u;
        QTest::newRow("Xing behind a CRC the frame does not have")
            << frame(kMpeg1Stereo, 38, xing("Xing", 0x01, 383)) << 0u << 0u << 0u;
        QTest::newRow("id in lower case")
            << frame(kMpeg1Stereo, 36, xing("xing", 0x01, 383)) << 0u << 0u << 0u;
        // FD carries the layer bits of Layer II, where FB has those of Layer III.
        QTest::newRow("Layer II frame")
            << frame(QByteArray("\xFF\xFD\x90\x40", 4), 36, xing("Xing", 0x01, 383)) << 0u << 0u
            << 0u;
        // In 9C both sample rate bits are set, the reserved value, so there is no rate to compute
        // a time with.
        QTest::newRow("reserved sample rate")
            << frame(QByteArray("\xFF\xFB\x9C\x40", 4), 36, xing("Xing", 0x01, 383)) << 0u << 0u
            << 0u;
        // The sync is eleven set bits; 1B leaves the top three bits of the second byte clear.
        QTest::newRow("no frame sync")
            << frame(QByteArray("\xFF\x1B\x90\x40", 4), 36, xing("Xing", 0x01, 383)) << 0u << 0u
            << 0u;
        // One byte short of the 48 needed.
        QTest::newRow("frame cut off inside the count")
            << frame(kMpeg1Stereo, 36, xing("Xing", 0x01, 383), 47) << 0u << 0u << 0u;
        // The VBRI count ends at 36 + 18 = 54, so 53 bytes again miss its last byte.
        QTest::newRow("VBRI cut off inside the count")
            << frame(kMpeg1Stereo, 36, vbri(1000), 53) << 0u << 0u << 0u;
        QTest::newRow("three bytes") << QByteArray("\xFF\xFB\x90") << 0u << 0u << 0u;
    }
    void readsTheFrameCount() {
        QFETCH(QByteArray, bytes);
        QFETCH(uint, frames);
        QFETCH(uint, samplesPerFrame);
        QFETCH(uint, sampleRate);
        const std::optional<VbrHeader> header = readVbrHeader(bytesOf(bytes));
        QCOMPARE(header.has_value(), frames != 0);
        if (header) {
            // The expected info flag comes from the row's name: a row whose name starts with
            // "Info" must yield true. Renaming a row can therefore change what it checks.
            const bool info = QByteArray(QTest::currentDataTag()).startsWith("Info");
            QCOMPARE(*header, (VbrHeader{frames, samplesPerFrame, sampleRate, info}));
        }
    }

    // Time is frames * samplesPerFrame / sampleRate: 383 * 1152 / 44100 = 10.005 s. The average is
    // audioBytes * 8 over that time, 79.96 kbit/s here, rounded to 80.
    void computesTimeAndAverageRate_data() {
        QTest::addColumn<uint>("frames");
        QTest::addColumn<uint>("samplesPerFrame");
        QTest::addColumn<uint>("sampleRate");
        QTest::addColumn<qint64>("audioBytes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("kbit");

        QTest::newRow("10.005 s, 79.96 kbit/s")
            << 383u << 1152u << 44100u << qint64(100000) << 10 << 80;
        QTest::newRow("57.6 s rounds up") << 2205u << 576u << 22050u << qint64(460800) << 58 << 64;
        // Exact halves go to the even second, so 4.5 gives 4 and 13.5 gives 14. The rate must use
        // the unrounded time: 72000 * 8 / 4.5 is 128 kbit/s, while dividing by 4 would give 144.
        QTest::newRow("4.5 s goes to 4") << 125u << 1152u << 32000u << qint64(72000) << 4 << 128;
        QTest::newRow("13.5 s goes to 14") << 375u << 1152u << 32000u << qint64(0) << 14 << 0;
        // About 618 million seconds, which must be capped at 65535 and not wrap round.
        QTest::newRow("longer than 65,535 s")
            << 0xFFFFFFFFu << 1152u << 8000u << qint64(1) << 65535 << 0;
    }
    void computesTimeAndAverageRate() {
        QFETCH(uint, frames);
        QFETCH(uint, samplesPerFrame);
        QFETCH(uint, sampleRate);
        QFETCH(qint64, audioBytes);
        QFETCH(int, seconds);
        QFETCH(int, kbit);
        const VbrHeader header{frames, samplesPerFrame, sampleRate};
        QCOMPARE(int(vbrSeconds(header)), seconds);
        QCOMPARE(averageKbitPerSecond(header, audioBytes), kbit);
    }

    // In the Xing rows frameKbit differs from the average, so the result shows which of the two
    // was chosen.
    void shownRateIsPlausible_data() {
        QTest::addColumn<bool>("info");
        QTest::addColumn<uint>("frames");
        QTest::addColumn<uint>("samplesPerFrame");
        QTest::addColumn<qint64>("audioBytes");
        QTest::addColumn<int>("frameKbit");
        QTest::addColumn<int>("kbit");

        // 44.1 kHz throughout; 306 MPEG-1 frames play 8 s. lame counts the frames after its
        // Info frame, so an average over all audio bytes reads 193 for 192 and 321 for 320.
        QTest::newRow("Info, 192 kbit/s") << true << 306u << 1152u << qint64(192458) << 192 << 192;
        QTest::newRow("Info, 320 kbit/s") << true << 306u << 1152u << qint64(321000) << 320 << 320;
        QTest::newRow("Xing, the average")
            << false << 306u << 1152u << qint64(192458) << 128 << 193;
        QTest::newRow("Xing, 32 kbit/s, lowest MPEG-1 rate")
            << false << 1000u << 1152u << qint64(104490) << 128 << 32;
        QTest::newRow("Xing, 320 kbit/s, highest MPEG-1 rate")
            << false << 1000u << 1152u << qint64(1044898) << 128 << 320;
        QTest::newRow("Xing, above 320 kbit/s")
            << false << 306u << 1152u << qint64(321000) << 128 << 128;
        // 1000 frames last 26.12 s, so the average is about 31 kbit/s, just under the lowest
        // MPEG-1 rate, and the frame's 128 is shown.
        QTest::newRow("Xing, below 32 kbit/s")
            << false << 1000u << 1152u << qint64(100000) << 128 << 128;
        QTest::newRow("Xing, MPEG-2 at 8 kbit/s")
            << false << 1000u << 576u << qint64(13062) << 64 << 8;
        // The average is 245 kbit/s, possible for MPEG-1 but not for MPEG-2. With the sample rate
        // fixed at 44100, only the 576 samples per frame can tell the two apart.
        QTest::newRow("Xing, MPEG-2 above 160 kbit/s")
            << false << 1000u << 576u << qint64(400000) << 64 << 64;
        // The byte count exceeds a signed 32-bit integer; a wrapped value could land in the
        // plausible range.
        QTest::newRow("Xing, 2.4 GB over 4 s of frames")
            << false << 153u << 1152u << qint64(2400000000) << 128 << 128;
        QTest::newRow("Xing, largest file size")
            << false << 153u << 1152u << std::numeric_limits<qint64>::max() << 128 << 128;
        // An average of 0 is below the lowest rate, so the frame's own rate stands.
        QTest::newRow("Xing, no audio bytes") << false << 306u << 1152u << qint64(0) << 96 << 96;
    }
    // The shown rate is the frame header's for lame's Info header and for an average that no
    // stream of the version could have; otherwise the average.
    void shownRateIsPlausible() {
        QFETCH(bool, info);
        QFETCH(uint, frames);
        QFETCH(uint, samplesPerFrame);
        QFETCH(qint64, audioBytes);
        QFETCH(int, frameKbit);
        QFETCH(int, kbit);
        const VbrHeader header{frames, samplesPerFrame, 44100, info};
        QCOMPARE(shownKbitPerSecond(header, audioBytes, frameKbit), kbit);
    }

    // No file is too large for the average: it saturates rather than overflowing.
    void averageOfTheLargestFileSaturates() {
        // 153 frames last 3.672 s, so the true average is near 2 * 10^16 kbit/s, and multiplying
        // the byte count by 8 would already overflow 64 bits.
        const VbrHeader header{153, 1152, 48000, false};
        QCOMPARE(averageKbitPerSecond(header, std::numeric_limits<qint64>::max()),
                 std::numeric_limits<std::int32_t>::max());
    }
};

QTEST_APPLESS_MAIN(TestVbrHeader)
#include "test_vbr_header.moc"
