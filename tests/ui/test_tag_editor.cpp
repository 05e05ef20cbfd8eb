#include "fakes/fake_services.h"

#include "ui/windows/about_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/tag_editor.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Padded(const QByteArray& bytes, int width) {
    return bytes.leftJustified(width, ' ', true);
}

// A raw 128-byte ID3v1 block, the texts padded with spaces.
QByteArray Block(const QByteArray& title, const QByteArray& artist = "",
                 const QByteArray& album = "", const QByteArray& year = "2001",
                 const QByteArray& comment = "", char genre = 0) {
    return "TAG" + Padded(title, 30) + Padded(artist, 30) + Padded(album, 30) + Padded(year, 4) +
           Padded(comment, 30) + QByteArray(1, genre);
}

// Audio-like filler without the marker 0x1A or the letters of "TAG".
QByteArray Audio(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(0x80 | ((i * 7) & 0x3F));
    bytes.replace(0, 3, "\xFF\xFB\x90");
    return bytes;
}

const QByteArray Marker("\x1A", 1);
const QByteArray Song = Audio(4000);
const QByteArray TaggedSong =
    Song + Marker + Block("Old  Title  ", "Old Artist", "Album", "1998", "A comment", 17);

enum class Outcome { Saved, Wiped, Untouched };

// Makes a file truly unwritable for the test's lifetime: mode 0444, and for
// the superuser (who writes read-only files anyway) the immutable flag.
class UnwritableFile {
  public:
    explicit UnwritableFile(const QString& path) : path_(QFile::encodeName(path)) {
        ::chmod(path_.constData(), 0444);
        fd_ = ::open(path_.constData(), O_RDONLY);
        immutable_ = ::geteuid() == 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0 &&
                     (flags_ |= FS_IMMUTABLE_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_) == 0);
    }
    ~UnwritableFile() {
        if (immutable_) {
            flags_ &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        }
        ::close(fd_);
        ::chmod(path_.constData(), 0644);
    }
    bool Holds() const {
        const int probe = ::open(path_.constData(), O_RDWR);
        if (probe < 0)
            return true;
        ::close(probe);
        return false;
    }

  private:
    QByteArray path_;
    int fd_ = -1;
    int flags_ = 0;
    bool immutable_ = false;
};

// A message box stand-in that, like a real one, takes the focus while it is
// up and gives it back when it goes.
class FocusTakingMessages : public RecordedMessages {
  public:
    void Show(const QString& caption, const QString& text, unsigned flags) override {
        RecordedMessages::Show(caption, text, flags);
        QDialog box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }
};

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestTagEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> music_;
    std::unique_ptr<Harness> set_;

    QString Path(const QString& name = "song.mp3") const { return music_->filePath(name); }
    void Put(const QByteArray& bytes, const QString& name = "song.mp3") const {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray Get(const QString& name = "song.mp3") const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the program on `messages` and shows the music directory in the browser.
    void Start(RecordedMessages* messages = nullptr) {
        set_ = std::make_unique<Harness>();
        if (messages)
            set_->services.messages = messages;
        set_->WritePlayerSettings();
        set_->WriteProgramFile("README.RTF", "Release notes");
        set_->Create();
        partOf<DirectoryListBox>(mainWindow(), "directoryList")->setDirectory(music_->path());
        QCOMPARE(partOf<FileListBox>(mainWindow(), "fileList")->directory(), music_->path());
    }
    // Selects the file in the browser, as the user does before Edit Tag.
    void Select(const QString& name = "song.mp3") {
        partOf<FileListBox>(mainWindow(), "fileList")->setDirectory(music_->path());
        const auto items =
            partOf<FileListBox>(mainWindow(), "fileList")->findItems(name, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        items.first()->setSelected(true);
    }
    void ClickEditTag() {
        mainWindow()->onClockTimeout();
        QVERIFY(partOf<QPushButton>(mainWindow(), "editTagButton")->isEnabled());
        QTest::mouseClick(partOf<QPushButton>(mainWindow(), "editTagButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(tagEditor()));
    }
    void Open(const QString& name = "song.mp3") {
        Select(name);
        ClickEditTag();
    }
    void Fill(const QString& title, const QString& artist, const QString& album,
              const QString& year, const QString& comment) {
        partOf<QLineEdit>(tagEditor(), "titleEdit")->setText(title);
        partOf<QLineEdit>(tagEditor(), "artistEdit")->setText(artist);
        partOf<QLineEdit>(tagEditor(), "albumEdit")->setText(album);
        partOf<QLineEdit>(tagEditor(), "yearEdit")->setText(year);
        partOf<QLineEdit>(tagEditor(), "commentEdit")->setText(comment);
    }
    // The editor was left: hidden, the main window usable again.
    void VerifyLeft() {
        QVERIFY(!tagEditor()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
    }
    void VerifyStillOpen() {
        QVERIFY(tagEditor()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());
    }

  private slots:
    void init() {
        music_ = std::make_unique<QTemporaryDir>();
        QVERIFY(music_->isValid());
    }
    void cleanup() {
        set_.reset();
        music_.reset();
    }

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

    // A file that cannot be written: without a tag to read back the save
    // failed; a tag still readable counts as saved and is what the panel shows.
    void unwritableFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("failed");
        QTest::newRow("untagged") << Song << true;
        QTest::newRow("tagged") << TaggedSong << false;
    }
    void unwritableFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, failed);
        Put(bytes);
        const UnwritableFile lock(Path());
        if (!lock.Holds())
            QSKIP("this file system lets the process write to a read-only file");
        Start();
        Open();
        Fill("Song", "Band", "", "2000", "");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        QCOMPARE(Get(), bytes);
        if (!failed) {
            VerifyLeft();
            QCOMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(2),
                     QString("\"Old Title\" by Old Artist"));
            QVERIFY(set_->messages.shown.empty());
            return;
        }
        QCOMPARE(set_->messages.shown.size(), std::size_t(1));
        const ShownMessage& message = set_->messages.shown.front();
        QCOMPARE(message.caption, QString("Error 128"));
        QCOMPARE(message.text,
                 QString("Unable to write ID3 Tag to the file you specified, be sure you are NOT "
                         "currently playing it! Click CANCEL if you changed your mind."));
        QCOMPARE(message.flags, 0x10u);
        VerifyStillOpen();
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(),
                 QString("Song")); // the user's entries stay
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "cancelButton"), Qt::LeftButton);
        VerifyLeft();
    }

    // After a real message box has come and gone the editor is active again
    // without losing what the user typed.
    void messageBoxKeepsEntries() {
        Put(Song);
        const UnwritableFile lock(Path());
        if (!lock.Holds())
            QSKIP("this file system lets the process write to a read-only file");
        FocusTakingMessages messages;
        Start(&messages);
        Open();
        Fill("Typed", "", "", "", "");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        tagEditor()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tagEditor()));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("Typed"));
        VerifyStillOpen();
    }

    // Coming back from another of the program's windows reloads the fields.
    void activationReloads() {
        Put(TaggedSong);
        Start();
        Open();
        partOf<QLineEdit>(tagEditor(), "titleEdit")->setText("Not saved");
        mainWindow()->onAboutClicked();
        aboutDialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(aboutDialog()));
        tagEditor()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tagEditor()));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("Old Title"));
        QCOMPARE(Get(), TaggedSong);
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
        const UnwritableFile lock(Path());
        if (!lock.Holds())
            QSKIP("this file system lets the process write to a read-only file");
        Start();
        Open();
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "wipeButton"), Qt::LeftButton);
        QCOMPARE(Get(), TaggedSong);
        QCOMPARE(set_->messages.shown.size(), std::size_t(1));
        QCOMPARE(set_->messages.shown.front().caption, QString("Reveillo v1.0"));
        VerifyStillOpen();
    }

    // The keyboard: Enter saves, Escape cancels (even on Wipe), Alt+W/S/C.
    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Outcome>("outcome");
        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Enter in a field")
            << "titleEdit" << int(Qt::Key_Return) << none << Outcome::Saved;
        QTest::newRow("keypad Enter")
            << "commentEdit" << int(Qt::Key_Enter) << none << Outcome::Saved;
        QTest::newRow("Escape") << "titleEdit" << int(Qt::Key_Escape) << none << Outcome::Untouched;
        QTest::newRow("Escape on Wipe")
            << "wipeButton" << int(Qt::Key_Escape) << none << Outcome::Untouched;
        QTest::newRow("Alt+W") << "titleEdit" << int(Qt::Key_W) << alt << Outcome::Wiped;
        QTest::newRow("Alt+S") << "titleEdit" << int(Qt::Key_S) << alt << Outcome::Saved;
        QTest::newRow("Alt+C") << "titleEdit" << int(Qt::Key_C) << alt << Outcome::Untouched;
    }
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Outcome, outcome);
        Put(TaggedSong);
        Start();
        Open();
        partOf<QLineEdit>(tagEditor(), "titleEdit")->setText("New");
        auto* target = tagEditor()->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!tagEditor()->isVisible()); // a shortcut's click comes a moment later
        VerifyLeft();
        const QByteArray saved =
            Song + Marker + Block("New", "Old Artist", "Album", "1998", "A comment", 0);
        QCOMPARE(Get(), outcome == Outcome::Saved   ? saved
                        : outcome == Outcome::Wiped ? Song
                                                    : TaggedSong);
    }
};

QTEST_MAIN(TestTagEditor)
#include "test_tag_editor.moc"
