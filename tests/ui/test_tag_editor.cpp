// The tag editor's work on the file: the fields it shows, the tag it saves in Latin-1, the block
// it wipes, and the error boxes when the file is too short or cannot be written.
#include "tag_editor_fixture.h"

#include <QProcess>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// The title that mutagen, as other tools do, reads from the file's ID3v1 tag.
QString MutagenTitle(const QString& file) {
    // The path goes to Python as an argument of its own, with no shell between, so spaces and
    // quotes in it need no escaping. With -c, sys.argv[1] is the first argument after the script
    // text. The script writes UTF-8 bytes to stdout.buffer so that the result does not depend on
    // the locale's encoding.
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, mutagen.id3; tag = mutagen.id3.ID3(sys.argv[1]); "
                  "sys.stdout.buffer.write(str(tag['TIT2']).encode('utf-8'))",
                  file});
    // A process that does not start or runs longer than 30 seconds makes waitForFinished return
    // false. The failure is returned as if it were the title, so the caller's QCOMPARE fails and
    // prints the reason.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return "mutagen failed (scripts/setup installs python3-mutagen): " +
               QString::fromLocal8Bit(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

// Lets a Lock travel in a QVariant, which addColumn<Lock> and QFETCH need. The macro has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Lock)

class TestTagEditor : public QObject, TagEditorFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls init before each data row and cleanup after it, even when a check in the row
    // failed or skipped.
    void init() { makeMusicDirectory(); }
    void cleanup() { closeProgramAndMusic(); }

    // Qt Test runs this before the test of the same name, then calls that test once for each row.
    // The column names and types have to match those in its QFETCH lines.
    void opensOnTheSelectedFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields"); // title, artist, album, comment
        QTest::addColumn<QString>("year");       // as shown, blanks as '_'
        QTest::newRow("untagged") << Song << QStringList{"", "", "", ""} << "19__";
        // The two leading spaces stay; only the runs between words shrink to one space.
        QTest::newRow("tagged, spaces tidied")
            << Song + Marker + Block("  Two  Spaces   In", "Band", "Album", "1998", "Note")
            << QStringList{"  Two Spaces In", "Band", "Album", "Note"} << "1998";
        QTest::newRow("tagged by another tool, no marker")
            << Song + Block("Title", "Artist", "Album", "2004", "Note")
            << QStringList{"Title", "Artist", "Album", "Note"} << "2004";
        // The encoding is chosen field by field: E9 at the end of a text is no complete UTF-8
        // sequence, so the title is Latin-1, while C3 B6 in the artist of the same tag is a valid
        // one and gives ö.
        QTest::newRow("Latin-1 and UTF-8 texts")
            << Song + Marker + Block("Caf\xE9", "Bj\xC3\xB6rk", "A", "2001", "C")
            << QStringList{QString::fromUtf8("Café"), QString::fromUtf8("Björk"), "A", "C"}
            << "2001";
        // One invalid byte decides for the whole field. C3 A9 alone would be a UTF-8 é, but the
        // lone E9 after the t is not valid, so each byte becomes one character: C3 is Ã, A9 is ©,
        // E9 is é. In the artist, 80 cannot begin a UTF-8 sequence.
        QTest::newRow("UTF-8 and Latin-1 in one field: Latin-1")
            << Song + Marker + Block("\xC3\xA9t\xE9", "\x80\xA0\xFF", "A", "2001", "C")
            << QStringList{QString::fromUtf8("Ã©té"), QString::fromUtf8("\u0080\u00A0ÿ"), "A", "C"}
            << "2001";
        QTest::newRow("short year keeps four places")
            << Song + Marker + Block("T", "A", "B", "98", "C") << QStringList{"T", "A", "B", "C"}
            << "98__";
    }
    void opensOnTheSelectedFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        QFETCH(QString, year);
        Put(bytes);
        Put(TaggedSong, "other.mp3");
        Start();
        Open();
        VerifyStillOpen();
        QCOMPARE(QApplication::focusWidget(), partOf<QLineEdit>(tagEditor(), "titleEdit"));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "fileNameEdit")->text(), Path());
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping: without them the commas in the list would split it into several macro
        // arguments.
        QCOMPARE((QStringList{partOf<QLineEdit>(tagEditor(), "titleEdit")->text(),
                              partOf<QLineEdit>(tagEditor(), "artistEdit")->text(),
                              partOf<QLineEdit>(tagEditor(), "albumEdit")->text(),
                              partOf<QLineEdit>(tagEditor(), "commentEdit")->text()}),
                 fields);
        // displayText() includes the blanks of the input mask, which text() leaves out: "98__"
        // would come back as "98", and the number of places would go unchecked.
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "yearEdit")->displayText(), year);
        QCOMPARE(Get(), bytes); // looking writes nothing
        QVERIFY(set_->messages.shown.empty());

        // The file is taken anew each time the editor opens.
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "cancelButton"), Qt::LeftButton);
        Open("other.mp3");
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "fileNameEdit")->text(), Path("other.mp3"));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("Old Title"));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "yearEdit")->displayText(), QString("1998"));
    }

    // Saving appends the marker and the block once, then replaces them in place.
    void saveAppendsThenReplaces() {
        Put(Song);
        Start();
        Open();
        Fill("First", "Artist", "Album", "2020", "Comment");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        VerifyLeft();
        QCOMPARE(Get(), Song + Marker + Block("First", "Artist", "Album", "2020", "Comment"));

        Open();
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("First"));
        // The second set of entries leaves out the artist and the comment, so the comparison below
        // also fails if letters of the first save remain in a field or if a second block is
        // appended.
        Fill("Second", "", "Other album", "1999", "");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        VerifyLeft();
        QCOMPARE(Get(), Song + Marker + Block("Second", "", "Other album", "1999", ""));
        QVERIFY(set_->messages.shown.empty());
    }

    void saveWritesGenreZero() {
        Put(TaggedSong);
        Start();
        Open();
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        // The loaded entries are saved untouched. The last byte is passed to Block explicitly
        // here, so the check does not rest on its default.
        QCOMPARE(Get(),
                 Song + Marker + Block("Old Title", "Old Artist", "Album", "1998", "A comment", 0));
    }

    void emptySaveWritesBlanks() {
        Put(Song);
        Start();
        Open();
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        // The block is spelled out byte by byte: 3 for TAG, 90 for title, artist and album, 4 for
        // the year, 30 for the comment and 1 for the genre, 128 in all. Empty places are spaces,
        // and the year keeps its preset 19. The last byte needs the counted constructor, since a
        // literal "\0" would convert to an empty array.
        const QByteArray expected = Marker + "TAG" + QByteArray(90, ' ') + "19  " +
                                    QByteArray(30, ' ') + QByteArray(1, '\0');
        QCOMPARE(Get(), Song + expected);
    }

    // The tag holds Latin-1, one byte a character, as other tools read it: mutagen reads back
    // what the user typed. The 30 places of a field are 30 bytes of Latin-1.
    void textsAreLatin1_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("read"); // what mutagen reads
        QTest::newRow("accents") << QString::fromUtf8("Café Müller")
                                 << QByteArray("Caf\xE9 M\xFCller")
                                 << QString::fromUtf8("Café Müller");
        // These letters take 60 bytes in UTF-8 but 30 in Latin-1, so a limit counted in UTF-8
        // bytes would cut the text to 15 letters.
        QTest::newRow("30 accented letters, none cut")
            << QString::fromUtf8("é").repeated(30) << QByteArray(30, '\xE9')
            << QString::fromUtf8("é").repeated(30);
        // U+0301 itself is not in Latin-1. The e and the mark have to be joined into é (U+00E9)
        // before the text is encoded, which turns five characters into four bytes.
        QTest::newRow("accent typed as a combining mark")
            << QString::fromUtf8("Cafe\u0301") << QByteArray("Caf\xE9")
            << QString::fromUtf8("Café");
    }
    void textsAreLatin1() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, read);
        Put(Song);
        Start();
        Open();
        partOf<QLineEdit>(tagEditor(), "titleEdit")->setText(typed);
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        VerifyLeft();
        QVERIFY(set_->messages.shown.empty());
        QCOMPARE(Get(), Song + Marker + Block(bytes, "", "", "19  ", ""));
        // The panel shows the composed text, not the typed one. The artist is empty, so the line
        // ends with the space after "by".
        QCOMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(2),
                 "\"" + read + "\" by ");
        QCOMPARE(MutagenTitle(Path()), read);
    }

    // A tag written as UTF-8 is shown as such and saved back in Latin-1; a Latin-1 tag saved
    // unchanged keeps its bytes, control characters included.
    void unchangedTagSavedInLatin1_data() {
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("saved");
        // Each two-byte sequence shrinks to one byte: C3 B6 is U+00F6 and is saved as F6, C3 98 is
        // U+00D8 and is saved as D8.
        QTest::newRow("UTF-8") << QByteArray("Bj\xC3\xB6rk \xC3\x98")
                               << QByteArray("Bj\xF6rk \xD8");
        // 92 cannot begin a UTF-8 sequence, so the title is read as Latin-1. It becomes the
        // control character U+0092, which has to pass through the line edit and come back as the
        // same byte.
        QTest::newRow("Latin-1") << QByteArray("Don\x92t \xAB\xE9\xBB")
                                 << QByteArray("Don\x92t \xAB\xE9\xBB");
    }
    void unchangedTagSavedInLatin1() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, saved);
        Put(Song + Marker + Block(title, "Artist", "", "2001", ""));
        Start();
        Open();
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        VerifyLeft();
        QCOMPARE(Get(), Song + Marker + Block(saved, "Artist", "", "2001", ""));
    }

    // A character that Latin-1 lacks is refused with a word that names it; nothing is written,
    // the entries stay, and the focus goes to the first field that holds one.
    void charactersOutsideLatin1Refused_data() {
        QTest::addColumn<QStringList>("fields"); // title, artist, album, comment
        QTest::addColumn<QString>("named");
        QTest::addColumn<QByteArray>("focused");
        QTest::newRow("euro sign in the title")
            << QStringList{QString::fromUtf8("5 € each"), "", "", ""} << QString::fromUtf8("€")
            << QByteArray("titleEdit");
        // The ó is in Latin-1 and so is not named, though it stands in the same word. Ł occurs
        // three times in two fields but is named once, and the order is that of first appearance:
        // Ł and ź in the artist, then € in the comment. The title is fine, so the focus goes to
        // the artist.
        QTest::newRow("several fields, each character once")
            << QStringList{"Song", QString::fromUtf8("Łódź Łódź"), "", QString::fromUtf8("€ Ł")}
            << QString::fromUtf8("Ł ź €") << QByteArray("artistEdit");
        // A QString holds this character as two 16-bit units. Checking unit by unit would name two
        // broken halves instead of one character.
        QTest::newRow("character beyond 16 bits")
            << QStringList{"", "", "", QString::fromUtf8("Tune 🎵")} << QString::fromUtf8("🎵")
            << QByteArray("commentEdit");
    }
    void charactersOutsideLatin1Refused() {
        QFETCH(QStringList, fields);
        QFETCH(QString, named);
        QFETCH(QByteArray, focused);
        Put(TaggedSong);
        Start();
        Open();
        Fill(fields[0], fields[1], fields[2], "2000", fields[3]);
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        QCOMPARE(Get(), TaggedSong);
        VerifyStillOpen();
        // A failed QCOMPARE returns from the test, so front() below is not reached with an empty
        // list.
        QCOMPARE(set_->messages.shown.size(), std::size_t(1));
        QCOMPARE(set_->messages.shown.front().caption, QString("Reveillo v1.0"));
        QCOMPARE(set_->messages.shown.front().text,
                 "An ID3 tag can only hold Western European (Latin-1) characters. Please replace "
                 "these characters: " +
                     named);
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), fields[0]);
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "commentEdit")->text(), fields[3]);
        QCOMPARE(QApplication::focusWidget(), partOf<QLineEdit>(tagEditor(), focused));

        // The same editor then saves corrected entries, which shows that a refusal does not block
        // later saves.
        Fill("Song", "Band", "", "2000", "");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        VerifyLeft();
        QCOMPARE(Get(), Song + Marker + Block("Song", "Band", "", "2000", ""));
    }

    // Typing into the masked year still gives four places.
    void typedYearKeepsFourPlaces_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("one digit") << "7" << QByteArray("7   ");
        QTest::newRow("three digits") << "200" << QByteArray("200 ");
        // A refused letter takes up no place, so the 2 and the 0 end up side by side and two
        // blanks remain.
        QTest::newRow("letters refused") << "2a0b" << QByteArray("20  ");
        QTest::newRow("five digits") << "20256" << QByteArray("2025");
    }
    void typedYearKeepsFourPlaces() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        Put(Song);
        Start();
        Open();
        // The field opens with 19 in it, so the preset is deleted first and the cursor put on the
        // first place; the digits would otherwise mix with it. Real key events are sent so that
        // the input mask filters them as it does for a user.
        partOf<QLineEdit>(tagEditor(), "yearEdit")->setFocus();
        partOf<QLineEdit>(tagEditor(), "yearEdit")->selectAll();
        QTest::keyClick(partOf<QLineEdit>(tagEditor(), "yearEdit"), Qt::Key_Delete);
        partOf<QLineEdit>(tagEditor(), "yearEdit")->home(false);
        QTest::keyClicks(partOf<QLineEdit>(tagEditor(), "yearEdit"), typed);
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        QCOMPARE(Get(), Song + Marker + Block("", "", "", written, ""));
    }

    // Panel 2 describes the saved tag; the other panels are left alone.
    void saveShowsTitleAndArtist() {
        Put(Song);
        Start();
        partOf<StatusBar>(mainWindow(), "statusBar")->setPanelText(1, "12:34");
        Open();
        Fill("Song", "Band", "", "", "");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        QCOMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(2),
                 QString("\"Song\" by Band"));
        QCOMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(1), QString("12:34"));
    }

    // A file that cannot be written, with a tag or without: the message box with the system's
    // reason on a line of its own; the editor stays with the entries and the file is as it was.
    // Once the file can be written, the same entries are saved.
    void unwritableFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Lock>("lock");
        QTest::addColumn<int>("error");
        // The rows cover both appending and replacing. Mode bits give EACCES and the immutable
        // flag EPERM, so a message with one fixed reason would fail in one of them.
        QTest::newRow("untagged, read-only") << Song << Lock::ReadOnlyMode << EACCES;
        QTest::newRow("tagged, read-only") << TaggedSong << Lock::ReadOnlyMode << EACCES;
        QTest::newRow("tagged, immutable") << TaggedSong << Lock::Immutable << EPERM;
    }
    void unwritableFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(Lock, lock);
        QFETCH(int, error);
        if (lock == Lock::Immutable && ::geteuid() != 0)
            QSKIP("only the superuser sets the immutable flag");
        Put(bytes);
        Start();
        Open();
        Fill("Song", "Band", "", "2000", "");
        partOf<StatusBar>(mainWindow(), "statusBar")->setPanelText(2, "before");
        {
            // The lock lasts until the end of this block. Locals are destroyed in reverse order,
            // so the user guard declared after it ends first, and the lock is released after that.
            const UnwritableFile unwritable(Path(), lock);
            // The superuser can write whatever the mode bits say, so the read-only rows need this
            // guard, while the immutable flag stops even the superuser. An optional lets the guard
            // start inside the if and still live to the end of the block.
            std::optional<UnprivilegedUser> user;
            if (lock == Lock::ReadOnlyMode)
                user.emplace();
            if (!unwritable.Holds())
                QSKIP("this file system lets the process write to a read-only file");
            QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        }
        QCOMPARE(Get(), bytes);
        QCOMPARE(set_->messages.shown.size(), std::size_t(1));
        const ShownMessage& message = set_->messages.shown.front();
        QCOMPARE(message.caption, QString("Error 128"));
        QCOMPARE(message.text,
                 "Unable to write ID3 Tag to the file you specified, be sure you are NOT "
                 "currently playing it! Click CANCEL if you changed your mind.\n" +
                     QString::fromLocal8Bit(std::strerror(error)));
        QCOMPARE(message.flags, 0x10u);
        VerifyStillOpen();
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("Song"));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "artistEdit")->text(), QString("Band"));
        QCOMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(2), QString("before"));

        // Nothing is filled in again: this save takes the entries that the failed one left in the
        // editor.
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        VerifyLeft();
        QCOMPARE(Get(), Song + Marker + Block("Song", "Band", "", "2000", ""));
    }

    // A file too short for a tag: one error box, and the editor stays.
    void tooShortFile() {
        // 50 bytes is less than the 128 of a tag. The steps run one by one instead of through
        // Open(), so that the message list can be emptied between selecting the file and clicking.
        Put(Audio(50));
        Start();
        Select();
        set_->messages.shown.clear(); // what the main window says about the file
        ClickEditTag();
        QCOMPARE(set_->messages.shown.size(), std::size_t(1));
        QCOMPARE(set_->messages.shown.front().caption, QString("Reveillo v1.0"));
        QVERIFY(set_->messages.shown.front().text.contains(Path()));
        VerifyStillOpen();
    }

    void wipe_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("after");
        // The marker has to go along with the block, leaving just the song. The untagged row shows
        // that no audio bytes are cut when there is no tag to remove.
        QTest::newRow("tagged") << TaggedSong << Song;
        QTest::newRow("untagged") << Song << Song;
    }
    void wipe() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, after);
        Put(bytes);
        Start();
        Open();
        partOf<StatusBar>(mainWindow(), "statusBar")->setPanelText(2, "before");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "wipeButton"), Qt::LeftButton);
        VerifyLeft();
        QCOMPARE(Get(), after);
        QCOMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(2), QString("before"));
    }

    // Wiping a tagged file that cannot be changed: the error box, the editor stays.
    void wipeUnwritable() {
        Put(TaggedSong);
        Start();
        Open();
        {
            // As in unwritableFile, the lock comes before the user guard so that it is released
            // last. The file is compared after the block, when both are gone.
            const UnwritableFile unwritable(Path(), Lock::ReadOnlyMode);
            const UnprivilegedUser user;
            if (!unwritable.Holds())
                QSKIP("this file system lets the process write to a read-only file");
            QTest::mouseClick(partOf<QPushButton>(tagEditor(), "wipeButton"), Qt::LeftButton);
        }
        QCOMPARE(Get(), TaggedSong);
        QCOMPARE(set_->messages.shown.size(), std::size_t(1));
        QCOMPARE(set_->messages.shown.front().caption, QString("Reveillo v1.0"));
        VerifyStillOpen();
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a .cpp file, so the generated .moc has to be included after it.
QTEST_MAIN(TestTagEditor)
#include "test_tag_editor.moc"
