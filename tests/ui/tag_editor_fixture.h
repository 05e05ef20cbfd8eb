#pragma once
// The tag editor on stand-in services, opened from the main window on a file of a temporary
// music directory: the byte blocks the tests write and expect, a file that cannot be written,
// and the steps a user takes to reach the editor.
#include "fakes/fake_services.h"

#include "windows/main_window.h"
#include "windows/tag_editor.h"

#include "core/unique_fd.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

inline QByteArray Padded(const QByteArray& bytes, int width) {
    return bytes.leftJustified(width, ' ', true);
}

// A raw 128-byte ID3v1 block, the texts padded with spaces.
inline QByteArray Block(const QByteArray& title, const QByteArray& artist = "",
                        const QByteArray& album = "", const QByteArray& year = "2001",
                        const QByteArray& comment = "", char genre = 0) {
    return "TAG" + Padded(title, 30) + Padded(artist, 30) + Padded(album, 30) + Padded(year, 4) +
           Padded(comment, 30) + QByteArray(1, genre);
}

// Audio-like filler without the marker 0x1A or the letters of "TAG".
inline QByteArray Audio(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(0x80 | ((i * 7) & 0x3F));
    bytes.replace(0, 3, "\xFF\xFB\x90");
    return bytes;
}

inline const QByteArray Marker("\x1A", 1);
inline const QByteArray Song = Audio(4000);
inline const QByteArray TaggedSong =
    Song + Marker + Block("Old  Title  ", "Old Artist", "Album", "1998", "A comment", 17);

// How a test makes a file unwritable: mode 0444, which binds every user but the superuser (a
// test running as the superuser acts as an UnprivilegedUser meanwhile), or that mode and the
// immutable flag, which binds the superuser too.
enum class Lock { ReadOnlyMode, Immutable };

// Keeps a file unwritable for the test's lifetime.
class UnwritableFile {
  public:
    explicit UnwritableFile(const QString& path, Lock lock = Lock::Immutable)
        : path_(QFile::encodeName(path)) {
        ::chmod(path_.constData(), 0444);
        fd_.reset(::open(path_.constData(), O_RDONLY));
        immutable_ = lock == Lock::Immutable && ::geteuid() == 0 &&
                     ::ioctl(fd_.get(), FS_IOC_GETFLAGS, &flags_) == 0 &&
                     (flags_ |= FS_IMMUTABLE_FL, ::ioctl(fd_.get(), FS_IOC_SETFLAGS, &flags_) == 0);
    }
    ~UnwritableFile() {
        if (immutable_) {
            flags_ &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_.get(), FS_IOC_SETFLAGS, &flags_);
        }
        fd_.reset();
        ::chmod(path_.constData(), 0644);
    }
    // The process, as the user it acts as now, can read the file but not write it.
    bool Holds() const {
        return UniqueFd(::open(path_.constData(), O_RDONLY)).valid() &&
               !UniqueFd(::open(path_.constData(), O_RDWR)).valid();
    }

  private:
    QByteArray path_;
    UniqueFd fd_;
    int flags_ = 0;
    bool immutable_ = false;
};

// While it lives, a process running as the superuser, who may write any file whatever its
// mode, acts as the user "nobody" (effective user and group, no other groups); any other user
// stays who it is.
class UnprivilegedUser {
  public:
    UnprivilegedUser() : superuser_(::geteuid() == 0) {
        if (!superuser_)
            return;
        groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        groups_.resize(static_cast<std::size_t>(
            ::getgroups(static_cast<int>(groups_.size()), groups_.data())));
        group_ = ::getegid();
        const passwd* nobody = ::getpwnam("nobody");
        const bool dropped = nobody && ::setgroups(0, nullptr) == 0 &&
                             ::setegid(nobody->pw_gid) == 0 && ::seteuid(nobody->pw_uid) == 0;
        QVERIFY2(dropped, "the superuser cannot act as the user nobody");
    }
    ~UnprivilegedUser() {
        if (!superuser_)
            return;
        const bool restored = ::seteuid(0) == 0 && ::setegid(group_) == 0 &&
                              ::setgroups(groups_.size(), groups_.data()) == 0;
        if (!restored)
            qFatal("the test cannot become the superuser again");
    }
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  private:
    bool superuser_;
    gid_t group_ = 0;
    std::vector<gid_t> groups_;
};

// A fresh music directory per test and the program started on it; the helpers open the editor
// the way the user does.
class TagEditorFixture {
  protected:
    std::unique_ptr<QTemporaryDir> music_;
    std::unique_ptr<Harness> set_;

    // For the test class's init().
    void makeMusicDirectory() {
        music_ = std::make_unique<QTemporaryDir>();
        QVERIFY(music_->isValid());
        // An UnprivilegedUser reaches the files, and fails only where their own mode says so.
        QVERIFY(QFile::setPermissions(music_->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
    }
    // For its cleanup(): the program goes before the directory it shows.
    void closeProgramAndMusic() {
        set_.reset();
        music_.reset();
    }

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
        FileListBox* files = partOf<FileListBox>(mainWindow(), "fileList");
        const int row = files->findRow(name);
        QVERIFY(row >= 0);
        files->selectRow(row);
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
};
