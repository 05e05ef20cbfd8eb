#include "core/profile_file.h"
#include "core/unique_fd.h"
#include "core/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <csignal>
#include <functional>
#include <latch>
#include <stdexcept>
#include <thread>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// Limits the size of files this process may write, as a full disk would, until destroyed.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// The unprivileged user and group of Debian ("nobody", "nogroup").
constexpr uid_t kNobody = 65534;

QStringList EntriesOf(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Runs `action` in a child process without root's power to ignore permissions (as nobody
// when this process is root; as this user, who has no such power, otherwise) and returns the
// message of the exception it threw, or "" when it threw none.
QString ErrorWithoutRoot(const std::function<void()>& action) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    UniqueFd reader(channel[0]);
    UniqueFd writer(channel[1]);
    const pid_t child = ::fork();
    if (child == 0) {
        reader.reset();
        std::string message;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
             ::setresuid(kNobody, kNobody, kNobody) != 0)) {
            message = "cannot give up root";
        } else {
            try {
                action();
            } catch (const std::exception& e) {
                message = e.what();
            }
        }
        (void)!::write(writer.get(), message.data(), message.size());
        ::_exit(0);
    }
    writer.reset();
    QByteArray message;
    char buffer[512];
    for (ssize_t got; (got = ::read(reader.get(), buffer, sizeof buffer)) > 0;)
        message.append(buffer, got);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return "the child process died";
    return QString::fromUtf8(message);
}

// Hands the folder to the user that ErrorWithoutRoot runs as, so that only the permissions
// a test sets on single files stand in the way.
bool GiveToUnprivilegedUser(const std::string& path) {
    return ::geteuid() != 0 || ::chown(path.c_str(), kNobody, kNobody) == 0;
}

enum class Failure {
    MissingDirectory,
    FullDisk,
    DirectoryAtFile,
    ReadOnlyDirectory,
    WriteProtectedFile,
    UnreadableFile
};

// Where the save goes: a folder that does not exist for MissingDirectory.
std::string savePath(Failure failure, const QTemporaryDir& dir) {
    const QString name =
        failure == Failure::MissingDirectory ? "gone/REVEILLO.INI" : "REVEILLO.INI";
    return dir.filePath(name).toStdString();
}

// Prepares the folder so that saving to `path` fails the given way; `old` is the file's
// contents where there is one. False when the folder could not be prepared.
bool arrangeFailure(Failure failure, const QTemporaryDir& dir, const std::string& path,
                    const QByteArray& old) {
    if (failure == Failure::MissingDirectory)
        return true;
    if (failure == Failure::DirectoryAtFile)
        return QDir(dir.path()).mkdir("REVEILLO.INI");
    writeWholeFile(path, old.toStdString());
    // The file is the saving user's own, so that only the cause under test stops the save.
    if (!GiveToUnprivilegedUser(path))
        return false;
    switch (failure) {
    case Failure::ReadOnlyDirectory:
        return ::chmod(dir.path().toStdString().c_str(), 0555) == 0;
    case Failure::WriteProtectedFile:
        return ::chmod(path.c_str(), 0444) == 0;
    case Failure::UnreadableFile:
        return ::chmod(path.c_str(), 0200) == 0;
    default:
        return true;
    }
}

// The whole save as the settings window does it: load for update, change, save.
void saveNewPlayer(const std::string& path, bool fullDisk) {
    std::optional<FileSizeLimit> limit;
    if (fullDisk)
        limit.emplace(16);
    ProfileFile file = ProfileFile::loadForUpdate(path);
    file.writeString("Reveillo v1.0", "Winplay3Location", std::string(200, 'n'));
    file.save(path);
}

// A settings file of many keys whose names start with `prefix`.
std::string manyKeys(const std::string& prefix, const std::string& value) {
    std::string text = "[Mine]\r\n";
    for (int i = 0; i < 2000; ++i)
        text += prefix + std::to_string(i) + "=" + value + "\r\n";
    return text;
}

// True when the file holds exactly one of the two versions; a failing read is not.
bool holdsOneOf(const std::string& path, const std::string& first, const std::string& second) {
    try {
        const std::string seen = readWholeFile(path);
        return seen == first || seen == second;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Saves both versions to `path` on two threads that start at the same moment; returns how
// many of the saves failed.
int saveBothAtOnce(const std::string& path, const ProfileFile& one, const ProfileFile& other) {
    std::atomic<int> failedSaves = 0;
    std::latch start(2);
    const auto save = [&](const ProfileFile& version) {
        start.arrive_and_wait();
        try {
            version.save(path);
        } catch (const std::runtime_error&) {
            ++failedSaves;
        }
    };
    std::thread first(save, std::cref(one));
    std::thread second(save, std::cref(other));
    first.join();
    second.join();
    return failedSaves;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestProfileFileSave : public QObject {
    Q_OBJECT
  private slots:
    void loadsFilesAndTreatsUnreadableAsMissing() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("REVEILLO.INI").toStdString();
        QCOMPARE(Bytes(ProfileFile::load(path).text()), QByteArray());
        QCOMPARE(Bytes(ProfileFile::load(dir.path().toStdString()).text()), QByteArray());
        writeWholeFile(path, "[a]\nk=v");
        const ProfileFile file = ProfileFile::load(path);
        QCOMPARE(Bytes(file.text()), QByteArray("[a]\nk=v"));
        QCOMPARE(Bytes(file.readString("A", "K", "")), QByteArray("v"));
    }

    void loadForUpdateTakesOnlyAMissingFileAsEmpty() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("REVEILLO.INI").toStdString();
        QCOMPARE(Bytes(ProfileFile::loadForUpdate(path).text()), QByteArray());
        writeWholeFile(path, "[a]\nk=v");
        QCOMPARE(Bytes(ProfileFile::loadForUpdate(path).text()), QByteArray("[a]\nk=v"));

        const std::string directory = dir.path().toStdString();
        QString message;
        try {
            ProfileFile::loadForUpdate(directory);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        QCOMPARE(message, QString::fromStdString("Unable to write to " + directory));
    }

    void savesWholeFileAndLeavesNoTemporary() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("REVEILLO.INI").toStdString();
        ProfileFile file = ProfileFile::fromText(";kept by hand\n[Mine]\nx=1\n");
        file.writeString("Reveillo v1.0", "Winplay3Location", "/usr/bin/mpv");
        file.writeInteger("Alarms Time", "Monday Hour", 7);
        file.save(path);
        QCOMPARE(Bytes(readWholeFile(path)), Bytes(file.text()));
        QCOMPARE(EntriesOf(dir), QStringList{"REVEILLO.INI"});
        QCOMPARE(ProfileFile::load(path).readInteger("alarms time", "monday hour", 12), 7);
    }

    void saveReplacesAndKeepsPermissions() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("REVEILLO.INI").toStdString();
        writeWholeFile(path, "[a]\r\nk=old and longer than the new text\r\n");
        QCOMPARE(::chmod(path.c_str(), 0640), 0);
        ProfileFile file = ProfileFile::load(path);
        file.writeString("a", "k", "new");
        file.save(path);
        QCOMPARE(Bytes(readWholeFile(path)), QByteArray("[a]\r\nk=new\r\n"));
        struct stat st {};
        QCOMPARE(::stat(path.c_str(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t{0640});
    }

    void failedSaveLeavesOldFile_data() {
        QTest::addColumn<Failure>("failure");
        QTest::newRow("directory does not exist") << Failure::MissingDirectory;
        QTest::newRow("disk full (file size limit)") << Failure::FullDisk;
        QTest::newRow("directory in place of the file") << Failure::DirectoryAtFile;
        QTest::newRow("read-only directory") << Failure::ReadOnlyDirectory;
        QTest::newRow("write-protected file in a writable directory")
            << Failure::WriteProtectedFile;
        QTest::newRow("file that may be written but not read") << Failure::UnreadableFile;
    }
    void failedSaveLeavesOldFile() {
        QFETCH(Failure, failure);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string folder = dir.path().toStdString();
        QVERIFY(GiveToUnprivilegedUser(folder));
        const QByteArray old("[Reveillo v1.0]\r\nWinplay3Location=/old/player\r\n;mine\r\n");
        const std::string path = savePath(failure, dir);
        QVERIFY(arrangeFailure(failure, dir, path, old));

        const QString message =
            ErrorWithoutRoot([&] { saveNewPlayer(path, failure == Failure::FullDisk); });
        ::chmod(folder.c_str(), 0755);
        ::chmod(path.c_str(), 0644);

        QCOMPARE(message, QString::fromStdString("Unable to write to " + path));
        switch (failure) {
        case Failure::MissingDirectory:
            QCOMPARE(EntriesOf(dir), QStringList());
            break;
        case Failure::DirectoryAtFile:
            QCOMPARE(EntriesOf(dir), QStringList{"REVEILLO.INI"});
            QVERIFY(QFileInfo(QString::fromStdString(path)).isDir());
            break;
        default:
            QCOMPARE(EntriesOf(dir), QStringList{"REVEILLO.INI"});
            QCOMPARE(Bytes(readWholeFile(path)), old);
        }
    }

    void saveGoesThroughSymbolicLinks_data() {
        QTest::addColumn<QByteArrayList>("links"); // each "name -> target", made in this order
        QTest::addColumn<QByteArray>("target");    // the file that gets the new contents
        QTest::newRow("relative link to a file in another folder")
            << QByteArrayList{"REVEILLO.INI -> real/settings.ini"}
            << QByteArray("real/settings.ini");
        QTest::newRow("absolute link") << QByteArrayList{"REVEILLO.INI -> @/real/settings.ini"}
                                       << QByteArray("real/settings.ini");
        QTest::newRow("link to a link")
            << QByteArrayList{"real/middle -> settings.ini", "REVEILLO.INI -> real/middle"}
            << QByteArray("real/settings.ini");
        QTest::newRow("dangling link: its target is created")
            << QByteArrayList{"REVEILLO.INI -> real/new.ini"} << QByteArray("real/new.ini");
    }
    void saveGoesThroughSymbolicLinks() {
        QFETCH(QByteArrayList, links);
        QFETCH(QByteArray, target);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QByteArray root = QFile::encodeName(dir.path());
        writeWholeFile((root + "/real/settings.ini").toStdString(), "[a]\r\nk=old\r\n;mine\r\n");
        for (const QByteArray& link : links) {
            const QByteArrayList parts = link.split(' ');
            const QByteArray to = QByteArray(parts[2]).replace("@", root);
            QCOMPARE(::symlink(to.constData(), (root + '/' + parts[0]).constData()), 0);
        }
        const std::string path = (root + "/REVEILLO.INI").toStdString();

        ProfileFile file = ProfileFile::loadForUpdate(path);
        file.writeString("a", "k", "new");
        file.save(path);

        QVERIFY(QFileInfo(QString::fromStdString(path)).isSymLink());
        const QByteArray saved = Bytes(readWholeFile((root + '/' + target).toStdString()));
        QCOMPARE(saved, Bytes(file.text()));
        QCOMPARE(Bytes(readWholeFile(path)), saved);
        QCOMPARE(ProfileFile::load(path).readString("a", "k", ""), std::string("new"));
        QStringList expected{"real"};
        for (const QByteArray& link : links)
            if (!link.startsWith("real/"))
                expected << QString::fromUtf8(link.split(' ')[0]);
        QCOMPARE(EntriesOf(dir), expected);
    }

    // Two saves at once each write a whole version; a reader in between never sees anything
    // else, and neither save fails or removes what the other one prepares.
    void concurrentSavesLeaveOneWholeVersion() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("REVEILLO.INI").toStdString();
        const std::string first = manyKeys("a", "first"), second = manyKeys("b", "second");
        const std::array<ProfileFile, 2> versions{ProfileFile::fromText(first),
                                                  ProfileFile::fromText(second)};
        versions[0].save(path);
        std::atomic<int> strangeReads = 0;
        std::atomic<bool> done = false;
        std::thread reader([&] {
            while (!done)
                if (!holdsOneOf(path, first, second))
                    ++strangeReads;
        });
        int failedSaves = 0;
        for (int round = 0; round < 100; ++round) {
            failedSaves += saveBothAtOnce(path, versions[0], versions[1]);
            if (!holdsOneOf(path, first, second))
                ++strangeReads;
        }
        done = true;
        reader.join();
        QCOMPARE(failedSaves, 0);
        QCOMPARE(strangeReads.load(), 0);
        QCOMPARE(EntriesOf(dir), QStringList{"REVEILLO.INI"});
    }

    // A file with the name an older version used for its temporary file may be another
    // program's, or another save's in progress: saving never touches it.
    void saveLeavesOtherFilesAlone() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("REVEILLO.INI").toStdString();
        writeWholeFile(path + ".tmp", "someone else's");
        ProfileFile::fromText("[a]\r\nk=v\r\n").save(path);
        QCOMPARE(Bytes(readWholeFile(path)), QByteArray("[a]\r\nk=v\r\n"));
        QCOMPARE(Bytes(readWholeFile(path + ".tmp")), QByteArray("someone else's"));
        QCOMPARE(EntriesOf(dir), (QStringList{"REVEILLO.INI", "REVEILLO.INI.tmp"}));
    }
};

QTEST_APPLESS_MAIN(TestProfileFileSave)
#include "test_profile_file_save.moc"
