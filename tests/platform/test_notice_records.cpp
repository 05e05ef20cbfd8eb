// Alarm notices on record: a run that dies with its notice on show leaves a record beside the
// player records, and the next run's notifier takes that notice down from the notification
// service (python3-dbusmock's, on a private bus). A notice taken down normally leaves no record.
#include "bus/mock_notifications.h"
#include "bus/private_bus.h"
#include "core/notice_record.h"
#include "platform/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {

// Run as this argument, the test program is a run of the alarm that shows a notice, says
// "shown" once it is on record, and waits to be killed.
const char kShowAndWait[] = "--show-notice-and-wait";

Notice alarmNotice() {
    return {"Alarm: Thursday 16:14", "wake up.mp3", {{"snooze", "Snooze"}, {"stop", "Stop"}}};
}

QStringList noticeFiles(const QString& folder) {
    return QDir(folder).entryList({"notice-*"}, QDir::Files);
}

int showNoticeAndWait(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[3]);
    DbusNotifier notifier(argv[2], DbusNotifier::kDefaultTimeout, argv[3]);
    notifier.show(alarmNotice(), [](const std::string&) {});
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (noticeFiles(folder).isEmpty())
            return;
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        poll.stop();
    });
    poll.start(20);
    return app.exec();
}

std::optional<NoticeRecord> readRecord(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseNoticeRecord(file.readAll().toStdString());
}

} // namespace

class TestNoticeRecords : public QObject {
    Q_OBJECT
    PrivateBus bus_;
    std::unique_ptr<MockNotifications> mock_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;

    std::vector<uint> closedIds() {
        std::vector<uint> ids;
        for (const MockCall& call : mock_->calls("CloseNotification"))
            ids.push_back(call.args.value(0).toUInt());
        return ids;
    }
    QString serviceOwner() {
        QDBusConnection bus = QDBusConnection::connectToBus(bus_.address(), "owner reader");
        const QString owner = bus.interface()->serviceOwner("org.freedesktop.Notifications");
        QDBusConnection::disconnectFromBus("owner reader");
        return owner;
    }
    void writeFile(const QString& name, const QByteArray& text) {
        QDir().mkpath(folder_);
        QFile file(folder_ + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

  private slots:
    void initTestCase() { QVERIFY2(bus_.start(), qPrintable(bus_.error())); }
    void init() {
        mock_ = std::make_unique<MockNotifications>();
        QVERIFY2(mock_->start(bus_.address()), qPrintable(mock_->error()));
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->filePath("reveillo");
    }
    void cleanup() { mock_.reset(); }

    // The alarm's run is killed while its notice shows: the record names that run and the
    // service's notice. Another run starting beside it leaves the notice alone; the first run
    // to start after it has died takes the notice down, and the record goes.
    void noticeOfAKilledRunIsWithdrawn() {
        QProcess run;
        run.start(QCoreApplication::applicationFilePath(), {kShowAndWait, bus_.address(), folder_});
        QVERIFY(run.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += run.readAllStandardOutput()).contains("shown"), 10000);
        QCOMPARE(mock_->calls("Notify").size(), std::size_t{1});
        const QStringList files = noticeFiles(folder_);
        QCOMPARE(files.size(), 1);
        const std::optional<NoticeRecord> record = readRecord(folder_ + "/" + files[0]);
        QVERIFY(record);
        QCOMPARE(record->owner.pid, std::int32_t(run.processId()));
        QCOMPARE(QString::fromStdString(record->service), serviceOwner());
        QCOMPARE(record->id, 1u);

        DbusNotifier beside(bus_.address().toStdString(), DbusNotifier::kDefaultTimeout,
                            folder_.toStdString());
        QCOMPARE(noticeFiles(folder_), files);

        run.kill();
        QVERIFY(run.waitForFinished());
        QVERIFY(closedIds().empty());
        DbusNotifier next(bus_.address().toStdString(), DbusNotifier::kDefaultTimeout,
                          folder_.toStdString());
        QVERIFY(noticeFiles(folder_).isEmpty());
        QTRY_COMPARE(closedIds(), std::vector<uint>{1});
    }

    // A notice taken down while its run goes on leaves no record behind.
    void noticeTakenDownLeavesNoRecord_data() {
        QTest::addColumn<bool>("byTheUser");
        QTest::newRow("withdrawn by the alarm") << false;
        QTest::newRow("closed by the user") << true;
    }
    void noticeTakenDownLeavesNoRecord() {
        QFETCH(bool, byTheUser);
        DbusNotifier notifier(bus_.address().toStdString(), DbusNotifier::kDefaultTimeout,
                              folder_.toStdString());
        const NoticeId id = notifier.show(alarmNotice(), [](const std::string&) {});
        QTRY_COMPARE(noticeFiles(folder_), QStringList{QString("notice-%1-1").arg(getpid())});
        if (byTheUser)
            mock_->emitSignal("NotificationClosed", "uu", {1u, 2u});
        else
            notifier.withdraw(id);
        QTRY_VERIFY(noticeFiles(folder_).isEmpty());
    }

    // Records that are torn, foreign, or of a run that no longer runs are dropped at the next
    // start; a dead run's notice goes to the service that showed it, by its unique name, and
    // the players' records are not touched.
    void leftoverRecordsAreDropped() {
        const QByteArray owner = QByteArray::number(getpid()) + " 1"; // this pid, started anew
        const QByteArray service = serviceOwner().toUtf8();
        writeFile("notice-" + QString::number(getpid()) + "-5", owner + " " + service + " 5\n");
        writeFile("notice-" + QString::number(getpid()) + "-6", owner + " :1.9999 6\n");
        writeFile("notice-torn", owner + " " + service + " 7");
        writeFile("notice-1-8", owner + " " + service + " 8\n"); // named for another run
        writeFile("player-4242", "4242 1\n");
        DbusNotifier next(bus_.address().toStdString(), DbusNotifier::kDefaultTimeout,
                          folder_.toStdString());
        QCOMPARE(QDir(folder_).entryList(QDir::Files), QStringList{"player-4242"});
        QTRY_COMPARE(closedIds(), std::vector<uint>{5});
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], kShowAndWait) == 0)
        return showNoticeAndWait(argc, argv);
    QCoreApplication app(argc, argv);
    TestNoticeRecords test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_notice_records.moc"
