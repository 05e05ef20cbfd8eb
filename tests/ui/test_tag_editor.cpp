// The tag editor's work on the file: the fields it shows, the tag it saves, the block it wipes,
// and the error boxes when the file is too short or cannot be written.
#include "tag_editor_fixture.h"

#include <cerrno>
#include <cstring>
#include <optional>

Q_DECLARE_METATYPE(Lock)

class TestTagEditor : public QObject, TagEditorFixture {
    Q_OBJECT

  private slots:
    void init() { makeMusicDirectory(); }
    void cleanup() { closeProgramAndMusic(); }

    void opensOnTheSelectedFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields"); // title, artist, album, comment
        QTest::addColumn<QString>("year");       // as shown, blanks as '_'
        QTest::newRow("untagged") << Song << QStringList{"", "", "", ""} << "19__";
        QTest::newRow("tagged, spaces tidied")
            << Song + Marker + Block("  Two  Spaces   In", "Band", "Album", "1998", "Note")
            << QStringList{"  Two Spaces In", "Band", "Album", "Note"} << "1998";
        QTest::newRow("tagged by another tool, no marker")
            << Song + Block("Title", "Artist", "Album", "2004", "Note")
            << QStringList{"Title", "Artist", "Album", "Note"} << "2004";
        QTest::newRow("Windows-1252 and UTF-8 texts")
            << Song + Marker + Block("Caf\xE9", "Bj\xC3\xB6rk", "A", "2001", "C")
            << QStringList{QString::fromUtf8("Café"), QString::fromUtf8("Björk"), "A", "C"}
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
        QCOMPARE((QStringList{partOf<QLineEdit>(tagEditor(), "titleEdit")->text(),
                              partOf<QLineEdit>(tagEditor(), "artistEdit")->text(),
                              partOf<QLineEdit>(tagEditor(), "albumEdit")->text(),
                              partOf<QLineEdit>(tagEditor(), "commentEdit")->text()}),
                 fields);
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
        QCOMPARE(Get(),
                 Song + Marker + Block("Old Title", "Old Artist", "Album", "1998", "A comment", 0));
    }

    void emptySaveWritesBlanks() {
        Put(Song);
        Start();
        Open();
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        const QByteArray expected = Marker + "TAG" + QByteArray(90, ' ') + "19  " +
                                    QByteArray(30, ' ') + QByteArray(1, '\0');
        QCOMPARE(Get(), Song + expected);
    }

    // Texts are cut to the block's capacity; a character is never split.
    void longTextsAreCut() {
        Put(Song);
        Start();
        Open();
        const QString title = QString(29, 'x') + QString::fromUtf8("é"); // 31 bytes in UTF-8
        partOf<QLineEdit>(tagEditor(), "titleEdit")->setText(title);
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), title);
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        QCOMPARE(Get(), Song + Marker + Block(QByteArray(29, 'x'), "", "", "19  ", ""));
    }

    // Typing into the masked year still gives four places.
    void typedYearKeepsFourPlaces_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("one digit") << "7" << QByteArray("7   ");
        QTest::newRow("three digits") << "200" << QByteArray("200 ");
        QTest::newRow("letters refused") << "2a0b" << QByteArray("20  ");
        QTest::newRow("five digits") << "20256" << QByteArray("2025");
    }
    void typedYearKeepsFourPlaces() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        Put(Song);
        Start();
        Open();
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
            const UnwritableFile unwritable(Path(), lock);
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

        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        VerifyLeft();
        QCOMPARE(Get(), Song + Marker + Block("Song", "Band", "", "2000", ""));
    }

    // A file too short for a tag: one error box, and the editor stays.
    void tooShortFile() {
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

QTEST_MAIN(TestTagEditor)
#include "test_tag_editor.moc"
