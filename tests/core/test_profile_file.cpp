/*
 * Checks reading, changing and writing back the text of an INI settings file, all in memory. Each
 * test builds a ProfileFile from given bytes, then reads values from it or changes one and
 * compares the whole text afterwards. Two rules run through the tables: a line that is not changed
 * keeps its exact bytes, and a value that was written reads back the same. The first matching
 * section and the first matching key count both for reading and for writing, so the two always
 * meet at the same line.
 */
#include "core/profile_file.h"

#include <QTest>

#include <stdexcept>

namespace {

// The string's own length is used, so a NUL byte inside the text does not cut it short.
QByteArray Bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

ProfileFile From(const QByteArray& text) {
    return ProfileFile::fromText(text.toStdString());
}

} // namespace

class TestProfileFile : public QObject {
    Q_OBJECT
  private slots:
    void readsValues_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("value");

        QTest::newRow("plain") << QByteArray("[a]\r\nk=v\r\n") << QByteArray("a") << QByteArray("k")
                               << true << QByteArray("v");
        // Section and key are both found without regard to letter case, while the value comes back
        // as it stands.
        QTest::newRow("names in other letter case")
            << QByteArray("[Alarms Time]\r\nMONDAY hour=7\r\n") << QByteArray("alarms TIME")
            << QByteArray("Monday Hour") << true << QByteArray("7");
        QTest::newRow("blanks and tabs around names and value")
            << QByteArray(" \t[ \tLast Infos\t ] \r\n\t Volume Bar L \t=\t 40 \t\r\n")
            << QByteArray("Last Infos") << QByteArray("Volume Bar L") << true << QByteArray("40");
        // Only the first = separates key from value. The blanks next to it go, but the later =
        // signs and the blanks around them belong to the value, which is "x=y = z".
        QTest::newRow("first = splits") << QByteArray("[a]\nk = x=y = z\n") << QByteArray("a")
                                        << QByteArray("k") << true << QByteArray("x=y = z");
        // The order matters: the blanks outside the quotes are removed first, then the quotes, and
        // the blanks that were inside them stay. This is what lets a value begin or end with a
        // blank at all.
        QTest::newRow("double quotes removed")
            << QByteArray("[a]\nk= \"  spaced  \" \n") << QByteArray("a") << QByteArray("k") << true
            << QByteArray("  spaced  ");
        QTest::newRow("single quotes removed") << QByteArray("[a]\nk='x'\n") << QByteArray("a")
                                               << QByteArray("k") << true << QByteArray("x");
        // One pair comes off, so ""x"" reads as "x" with its inner quotes. Removing more would
        // damage values that were quoted on writing because they had quotes of their own.
        QTest::newRow("only one pair removed")
            << QByteArray("[a]\nk=\"\"x\"\"\n") << QByteArray("a") << QByteArray("k") << true
            << QByteArray("\"x\"");
        QTest::newRow("unmatched quotes kept") << QByteArray("[a]\nk=\"x'\n") << QByteArray("a")
                                               << QByteArray("k") << true << QByteArray("\"x'");
        // A single quote character is both the first and the last of the value, but it is no pair;
        // taking it for one would remove two characters from a text of length one.
        QTest::newRow("lone quote kept") << QByteArray("[a]\nk=\"\n") << QByteArray("a")
                                         << QByteArray("k") << true << QByteArray("\"");
        // A key with nothing after the = counts as present, so the caller gets the empty text and
        // not the default.
        QTest::newRow("empty value is found") << QByteArray("[a]\nk=\n") << QByteArray("a")
                                              << QByteArray("k") << true << QByteArray();
        QTest::newRow("no inline comments") << QByteArray("[a]\nk=a ; b\n") << QByteArray("a")
                                            << QByteArray("k") << true << QByteArray("a ; b");
        QTest::newRow("missing key") << QByteArray("[a]\nk=v\n") << QByteArray("a")
                                     << QByteArray("x") << false << QByteArray();
        QTest::newRow("missing section") << QByteArray("[a]\nk=v\n") << QByteArray("b")
                                         << QByteArray("k") << false << QByteArray();
        QTest::newRow("key of another section")
            << QByteArray("[a]\nk=1\n[b]\nj=2\n") << QByteArray("a") << QByteArray("j") << false
            << QByteArray();
        // The search does not go on into a second section of the same name, here [A], even though
        // the key stands there.
        QTest::newRow("only the first section of a name")
            << QByteArray("[a]\nk=1\n[A]\nj=2\n") << QByteArray("a") << QByteArray("j") << false
            << QByteArray();
        QTest::newRow("first of duplicate keys") << QByteArray("[a]\nk=1\nK=2\n") << QByteArray("a")
                                                 << QByteArray("k") << true << QByteArray("1");
        // The bare k is passed over and the search goes on to k=2; it neither matches nor ends the
        // search.
        QTest::newRow("line without = never matches")
            << QByteArray("[a]\nk\nk=2\n") << QByteArray("a") << QByteArray("k") << true
            << QByteArray("2");
        QTest::newRow("; line is a comment") << QByteArray("[a]\n ;k=1\n") << QByteArray("a")
                                             << QByteArray("k") << false << QByteArray();
        QTest::newRow("# is an ordinary character") << QByteArray("[a]\n#k=1\n") << QByteArray("a")
                                                    << QByteArray("#k") << true << QByteArray("1");
        // The key stands above every header, so no section name can reach it.
        QTest::newRow("keys before the first section belong to none")
            << QByteArray("k=1\n[a]\n") << QByteArray("a") << QByteArray("k") << false
            << QByteArray();
        // CR, LF and CR LF each end a line, also when mixed in one file.
        QTest::newRow("lone CR line ends") << QByteArray("[a]\rx=1\rk=v\r") << QByteArray("a")
                                           << QByteArray("k") << true << QByteArray("v");
        QTest::newRow("mixed line ends, no final end")
            << QByteArray("[b]\r\n[a]\nx=1\rk=v") << QByteArray("a") << QByteArray("k") << true
            << QByteArray("v");
        QTest::newRow("UTF-8 bytes pass through")
            << QByteArray("[Playlists]\r\nMondayPlaylist=/home/zoë/Réveil ♫.m3u\r\n")
            << QByteArray("Playlists") << QByteArray("MondayPlaylist") << true
            << QByteArray("/home/zoë/Réveil ♫.m3u");
        // Ctrl-Z (0x1A) at the end of a value is dropped like a blank. Left in place, it would
        // make "5" fail as a number.
        QTest::newRow("Ctrl-Z ending the file after the value")
            << QByteArray("[a]\r\nk=5\x1a") << QByteArray("a") << QByteArray("k") << true
            << QByteArray("5");
        QTest::newRow("control spaces and Ctrl-Z around names and value")
            << QByteArray("\f[\va\x1a]\r\n\x1a\vk\f=\v v w\t\x1a\f\r\n") << QByteArray("a")
            << QByteArray("k") << true << QByteArray("v w");
        // The three bytes of the mark stand in front of the "[". If they counted as part of the
        // line, the first section would not be recognised and its keys would be lost.
        QTest::newRow("byte-order mark before the first section")
            << QByteArray("\xEF\xBB\xBF[a]\r\nk=v\r\n") << QByteArray("a") << QByteArray("k")
            << true << QByteArray("v");
        // Only the letters A to Z are matched across case. The two accented letters are different
        // UTF-8 bytes and so name different keys.
        QTest::newRow("non-ASCII letters are not folded")
            << QByteArray("[a]\nÉ=1\n") << QByteArray("a") << QByteArray("é") << false
            << QByteArray();
    }
    void readsValues() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(bool, found);
        QFETCH(QByteArray, value);
        const ProfileFile file = From(text);
        const std::optional<std::string> read =
            file.readValue(section.toStdString(), key.toStdString());
        // This has to be compared on its own, since the next comparison turns a missing value into
        // an empty one and could not tell them apart.
        QCOMPARE(read.has_value(), found);
        QCOMPARE(Bytes(read.value_or("")), value);
        // readString must agree with readValue: the default appears only when the key was not
        // found, never for an empty value.
        QCOMPARE(Bytes(file.readString(section.toStdString(), key.toStdString(), "dflt")),
                 found ? value : QByteArray("dflt"));
    }

    void readsNumbers_data() {
        QTest::addColumn<QByteArray>("stored");
        // No row stores 12 itself, so a result of 12 shows that the stored text was refused.
        QTest::addColumn<int>("expected"); // the default is 12

        QTest::newRow("decimal") << QByteArray("30") << 30;
        QTest::newRow("negative") << QByteArray("-4") << -4;
        QTest::newRow("plus sign") << QByteArray("+7") << 7;
        QTest::newRow("leading zeros") << QByteArray("007") << 7;
        QTest::newRow("blanks around") << QByteArray("  9\t") << 9;
        QTest::newRow("quoted") << QByteArray("\"5\"") << 5;
        // $ and 0x both mark hexadecimal: 1F is 1 * 16 + 15 = 31. A sign goes in front of the
        // prefix, as in -$10, which is -16.
        QTest::newRow("hex after $") << QByteArray("$1F") << 31;
        QTest::newRow("hex after 0x") << QByteArray("0x1f") << 31;
        QTest::newRow("hex after 0X") << QByteArray("0X10") << 16;
        QTest::newRow("negative hex") << QByteArray("-$10") << -16;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL);
        QTest::newRow("largest hex") << QByteArray("$7fffffff") << 2147483647;
        // 0x80000000 is 2147483648, one more than the largest int, so it is in range only together
        // with the minus sign.
        QTest::newRow("smallest hex") << QByteArray("-0x80000000") << int(-2147483648LL);
        // A number outside the int range gives the default. It is neither cut to the nearest limit
        // nor wrapped round, so $80000000 does not turn into a negative number.
        QTest::newRow("above range") << QByteArray("2147483648") << 12;
        QTest::newRow("below range") << QByteArray("-2147483649") << 12;
        QTest::newRow("hex above range") << QByteArray("$80000000") << 12;
        QTest::newRow("far above range") << QByteArray("99999999999999999999") << 12;
        // The whole text has to be a number; the leading 5 is not used by itself.
        QTest::newRow("trailing letters") << QByteArray("5abc") << 12;
        QTest::newRow("word") << QByteArray("true") << 12;
        QTest::newRow("letters") << QByteArray("abc") << 12;
        QTest::newRow("empty") << QByteArray("") << 12;
        QTest::newRow("sign alone") << QByteArray("-") << 12;
        QTest::newRow("prefix alone") << QByteArray("$") << 12;
        QTest::newRow("0x alone") << QByteArray("0x") << 12;
        // Without a prefix the digits are decimal, so the f makes the text unusable instead of
        // turning it into 31.
        QTest::newRow("hex digit without prefix") << QByteArray("1f") << 12;
        QTest::newRow("two signs") << QByteArray("--1") << 12;
        QTest::newRow("blank inside") << QByteArray("1 2") << 12;
        QTest::newRow("fraction") << QByteArray("1.5") << 12;
        QTest::newRow("Ctrl-Z after the number") << QByteArray("5\x1a") << 5;
    }
    void readsNumbers() {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        const ProfileFile file = From("[Alarms Time]\r\nMonday Hour=" + stored + "\r\n");
        QCOMPARE(file.readInteger("Alarms Time", "Monday Hour", 12), expected);
        // The key for the minutes is not in the text, which checks the default for a missing key
        // beside that for an unusable value.
        QCOMPARE(file.readInteger("Alarms Time", "Monday Mins", 12), 12);
    }

    void readsBooleansAsNumbers_data() {
        // Each stored text is read with both defaults. Where the two expected results agree, the
        // stored number decided; where they differ, as for "yes" and the empty text, the default
        // did.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("withFalseDefault");
        QTest::addColumn<bool>("withTrueDefault");

        QTest::newRow("1") << QByteArray("1") << true << true;
        QTest::newRow("0") << QByteArray("0") << false << false;
        QTest::newRow("2") << QByteArray("2") << true << true;
        // Any number other than 0 means true, negative ones included.
        QTest::newRow("-1") << QByteArray("-1") << true << true;
        QTest::newRow("$0") << QByteArray("$0") << false << false;
        QTest::newRow("yes") << QByteArray("yes") << false << true;
        QTest::newRow("empty") << QByteArray("") << false << true;
    }
    void readsBooleansAsNumbers() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, withFalseDefault);
        QFETCH(bool, withTrueDefault);
        const ProfileFile file = From("[Alarms Enabled]\r\nMondayEnabled=" + stored + "\r\n");
        QCOMPARE(file.readBool("Alarms Enabled", "MondayEnabled", false), withFalseDefault);
        QCOMPARE(file.readBool("Alarms Enabled", "MondayEnabled", true), withTrueDefault);
        QCOMPARE(file.readBool("Alarms Enabled", "SundayEnabled", true), true);
    }

    void keepsUntouchedBytes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("CR LF") << QByteArray("[a]\r\nk=v\r\n");
        QTest::newRow("LF, no final end") << QByteArray("[a]\nk = v");
        QTest::newRow("lone CR and blank lines") << QByteArray("\r\r[a]\r \r");
        // CR CR LF is one lone CR followed by a CR LF pair. Splitting it in another way must still
        // not change the bytes that come out.
        QTest::newRow("mixed with CR CR LF") << QByteArray("x\r\r\n[a]\n;c\r\n\n");
        // The length is given because the text contains a NUL byte, at which a plain C string
        // would end; the 11 bytes include the final LF.
        QTest::newRow("any bytes") << QByteArray("[\xff]\n\x01=\x1a\x00zz\n", 11);
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[a]\r\nk=v\r\n");
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF");
    }
    void keepsUntouchedBytes() {
        QFETCH(QByteArray, text);
        QCOMPARE(Bytes(From(text).text()), text);
    }

    void writesValues_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("after");

        // The line is written anew: the key keeps the spelling of the file, not that of the
        // caller, but the blanks around the key, the = and the value go.
        QTest::newRow("existing key keeps its spelling and place")
            << QByteArray("[Sec]\r\n  MyKey = old \r\nother=1\r\n") << QByteArray("sec")
            << QByteArray("mykey") << QByteArray("new")
            << QByteArray("[Sec]\r\nMyKey=new\r\nother=1\r\n");
        // The changed line ends in CR LF whatever it ended in before, while its neighbours keep
        // their LF.
        QTest::newRow("existing key on an LF line")
            << QByteArray("[a]\nk=1\nj=2\n") << QByteArray("a") << QByteArray("k")
            << QByteArray("3") << QByteArray("[a]\nk=3\r\nj=2\n");
        QTest::newRow("first of duplicate keys changed")
            << QByteArray("[a]\nk=1\nk=2\n") << QByteArray("a") << QByteArray("K")
            << QByteArray("5") << QByteArray("[a]\nk=5\r\nk=2\n");
        // Blank lines at the end of a section set it apart from the next one, so the new key goes
        // above them, straight after x=1.
        QTest::newRow("new key before the blank lines ending its section")
            << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << QByteArray("A") << QByteArray("z")
            << QByteArray("3") << QByteArray("[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n");
        // The y in the second [a] is left alone. Readers look only into the first section of a
        // name, so a change made there would never be seen.
        QTest::newRow("new key in the first of two sections")
            << QByteArray("[a]\r\nx=1\r\n[a]\r\ny=2\r\n") << QByteArray("a") << QByteArray("y")
            << QByteArray("9") << QByteArray("[a]\r\nx=1\r\ny=9\r\n[a]\r\ny=2\r\n");
        QTest::newRow("new key right after an empty section's header")
            << QByteArray("[a]\r\n[b]\r\n") << QByteArray("a") << QByteArray("k") << QByteArray("1")
            << QByteArray("[a]\r\nk=1\r\n[b]\r\n");
        // The last line has to be given an end first; otherwise the new key would run on as part
        // of the value of x.
        QTest::newRow("new key after a last line without end")
            << QByteArray("[a]\nx=1") << QByteArray("a") << QByteArray("y") << QByteArray("2")
            << QByteArray("[a]\nx=1\r\ny=2\r\n");
        QTest::newRow("other lines kept in place")
            << QByteArray("top line\n;comment\n[a]\nnoequals\n#x=1\n[other]\nq=1\n")
            << QByteArray("a") << QByteArray("k") << QByteArray("v")
            << QByteArray("top line\n;comment\n[a]\nnoequals\n#x=1\nk=v\r\n[other]\nq=1\n");
        QTest::newRow("line without = is not the key")
            << QByteArray("[a]\nnoequals\n") << QByteArray("a") << QByteArray("noequals")
            << QByteArray("v") << QByteArray("[a]\nnoequals\nnoequals=v\r\n");
        QTest::newRow("commented key is not the key")
            << QByteArray("[a]\r\n;k=1\r\n") << QByteArray("a") << QByteArray("k")
            << QByteArray("2") << QByteArray("[a]\r\n;k=1\r\nk=2\r\n");
        QTest::newRow("key before the first section is not the key")
            << QByteArray("k=1\r\n[a]\r\n") << QByteArray("a") << QByteArray("k") << QByteArray("2")
            << QByteArray("k=1\r\n[a]\r\nk=2\r\n");
        QTest::newRow("header with blanks inside the brackets")
            << QByteArray("[ Alarms Time ]\r\n") << QByteArray("alarms time")
            << QByteArray("Monday Hour") << QByteArray("7")
            << QByteArray("[ Alarms Time ]\r\nMonday Hour=7\r\n");
        // A new section is set off by one blank line. None is added when the text already ends in
        // a blank line or is empty, as the rows below show.
        QTest::newRow("new section at the end after a blank line")
            << QByteArray("; c\r\n[a]\r\nx=1\r\n") << QByteArray("b") << QByteArray("k")
            << QByteArray("v") << QByteArray("; c\r\n[a]\r\nx=1\r\n\r\n[b]\r\nk=v\r\n");
        QTest::newRow("new section after a last line without end")
            << QByteArray("[a]\nx=1") << QByteArray("b") << QByteArray("y") << QByteArray("2")
            << QByteArray("[a]\nx=1\r\n\r\n[b]\r\ny=2\r\n");
        QTest::newRow("new section after a blank last line")
            << QByteArray("[a]\nx=1\n\n") << QByteArray("b") << QByteArray("y") << QByteArray("2")
            << QByteArray("[a]\nx=1\n\n[b]\r\ny=2\r\n");
        QTest::newRow("empty file")
            << QByteArray() << QByteArray("Reveillo v1.0") << QByteArray("Winplay3Location")
            << QByteArray("/usr/bin/mpv")
            << QByteArray("[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n");
        QTest::newRow("empty value")
            << QByteArray("[a]\r\nk=1\r\n") << QByteArray("a") << QByteArray("k") << QByteArray()
            << QByteArray("[a]\r\nk=\r\n");
        // The value begins with a and ends with c, so reading takes no quotes off it and writing
        // adds none.
        QTest::newRow("value with = and inner quotes as given")
            << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("a=\"b\" 'c")
            << QByteArray("[s]\r\nk=a=\"b\" 'c\r\n");
        // Reading would strip the blanks at both ends, so the value is stored inside double
        // quotes, which reading takes off again.
        QTest::newRow("value with blanks at its ends quoted")
            << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray(" two ")
            << QByteArray("[s]\r\nk=\" two \"\r\n");
        // Stored as it is, 'x' would come back as x. The added outer pair is the one that reading
        // removes, which leaves the single quotes in place.
        QTest::newRow("value wrapped in quotes quoted")
            << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("'x'")
            << QByteArray("[s]\r\nk=\"'x'\"\r\n");
        QTest::newRow("byte-order mark kept in front of a changed file")
            << QByteArray("\xEF\xBB\xBF[a]\r\nk=1\r\n") << QByteArray("a") << QByteArray("k")
            << QByteArray("2") << QByteArray("\xEF\xBB\xBF[a]\r\nk=2\r\n");
        QTest::newRow("value ending in Ctrl-Z quoted")
            << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("x\x1a")
            << QByteArray("[s]\r\nk=\"x\x1a\"\r\n");
        QTest::newRow("UTF-8 value")
            << QByteArray() << QByteArray("s") << QByteArray("k") << QByteArray("/home/zoë/♫.m3u")
            << QByteArray("[s]\r\nk=/home/zoë/♫.m3u\r\n");
    }
    void writesValues() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, after);
        ProfileFile file = From(before);
        file.writeString(section.toStdString(), key.toStdString(), value.toStdString());
        QCOMPARE(Bytes(file.text()), after);
        // The fallback is a text that no row writes, so a key that was lost cannot pass for the
        // empty value.
        QCOMPARE(Bytes(file.readValue(section.toStdString(), key.toStdString()).value_or("?!")),
                 value);
    }

    void writesNumbersAndBooleans() {
        ProfileFile file;
        file.writeInteger("n", "neg", -5);
        file.writeInteger("n", "max", 2147483647);
        // Written as a subtraction because 2147483648 without its sign does not fit an int.
        file.writeInteger("n", "min", -2147483647 - 1);
        file.writeBool("b", "on", true);
        file.writeBool("b", "off", false);
        QCOMPARE(Bytes(file.text()), QByteArray("[n]\r\nneg=-5\r\nmax=2147483647\r\n"
                                                "min=-2147483648\r\n\r\n[b]\r\non=1\r\noff=0\r\n"));
        // Each default here differs from the stored value, so a read that fell back to it would
        // fail the test.
        QCOMPARE(file.readInteger("n", "min", 0), -2147483647 - 1);
        QCOMPARE(file.readBool("b", "on", false), true);
        QCOMPARE(file.readBool("b", "off", true), false);
    }

    void refusesWhatCannotBeStored_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // Stored as it is, this value would break into two lines, and the second would become a
        // key y of its own.
        QTest::newRow("LF in value") << QByteArray("a") << QByteArray("k") << QByteArray("x\ny=1");
        QTest::newRow("CR in value") << QByteArray("a") << QByteArray("k") << QByteArray("x\r");
        QTest::newRow("] in section") << QByteArray("a]") << QByteArray("k") << QByteArray("v");
        QTest::newRow("empty section") << QByteArray("") << QByteArray("k") << QByteArray("v");
        // Reading splits at the first =, so this would come back as key k with the value 1=v.
        QTest::newRow("= in key") << QByteArray("a") << QByteArray("k=1") << QByteArray("v");
        QTest::newRow("empty key") << QByteArray("a") << QByteArray("") << QByteArray("v");
        // Blanks around a key are dropped on reading, so the key could not be found again under
        // the name it was written with.
        QTest::newRow("blank before key") << QByteArray("a") << QByteArray(" k") << QByteArray("v");
        QTest::newRow("key read as a comment")
            << QByteArray("a") << QByteArray(";k") << QByteArray("v");
        QTest::newRow("LF in key") << QByteArray("a") << QByteArray("k\n") << QByteArray("v");
    }
    void refusesWhatCannotBeStored() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        const QByteArray before("[a]\r\nk=1\r\n");
        ProfileFile file = From(before);
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            file.writeString(section.toStdString(), key.toStdString(), value.toStdString()));
        // The refusal must come before any change: the text is still the old one, with k=1 in it,
        // after the exception.
        QCOMPARE(Bytes(file.text()), before);
    }
};

QTEST_APPLESS_MAIN(TestProfileFile)
#include "test_profile_file.moc"
