#include "platform/logind_sleep_watch.h"

#include "bus/logind_mock.h"
#include "bus/private_bus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QTest>
#include <QThread>

#include <condition_variable>
#include <mutex>

// A logind that takes every Inhibit call and never answers. It lives in a
// thread of its own and, holding each call, waits for the caller to get on
// with its work: a caller that waited for the answer never does.
class SilentLogind : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

  public:
    // The caller went on after its calls.
    void callerWentOn() {
        std::lock_guard lock(mutex_);
        wentOn_ = true;
        changed_.notify_all();
    }
    // For each call taken: whether the caller went on while it was held.
    std::vector<bool> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

  public slots:
    QDBusUnixFileDescriptor Inhibit(const QString&, const QString&, const QString&,
                                    const QString&) {
        setDelayedReply(true);
        std::unique_lock lock(mutex_);
        const bool wentOn =
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return wentOn_; });
        calls_.push_back(wentOn);
        return {};
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool wentOn_ = false;
    std::vector<bool> calls_;
};

// LogindSleepWatch against python3-dbusmock's logind on a private system bus:
// what logind lists is what the watch holds.
class TestLogindSleepWatch : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void delayInhibitorTakenAtStart();
    void suspendReleasesAfterGettingReady();
    void resumeTakesItAgain();
    void keepAwakeHoldsBlockInhibitor();
    void reasonsAsGiven();
    void keepAwakeLetGoBeforeLogindAnswers();
    void noLogindIsQuiet();
    void silentLogindDelaysNothing();

  private:
    PrivateBus bus_;
    LogindMock logind_;
};

void TestLogindSleepWatch::initTestCase() {
    QVERIFY2(bus_.start(PrivateBus::Kind::System), qPrintable(bus_.error()));
    QVERIFY2(logind_.start(bus_.address()), qPrintable(logind_.error()));
    // The watch made without an address uses the system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus_.address().toUtf8());
}

// A watch that is gone holds nothing: logind drops its inhibitors.
void TestLogindSleepWatch::cleanup() {
    QTRY_VERIFY(logind_.inhibitors().empty());
}

void TestLogindSleepWatch::delayInhibitorTakenAtStart() {
    LogindSleepWatch watch;
    QTRY_COMPARE(logind_.inhibitors().size(), std::size_t{1});
    const ListedInhibitor listed = logind_.inhibitors().front();
    QCOMPARE(listed.what, "sleep");
    QCOMPARE(listed.who, "Reveillo");
    QCOMPARE(listed.mode, "delay");
    QVERIFY(!listed.why.isEmpty());
}

// The program gets ready (the wake-up is set) while logind still waits for
// it, and only then lets the suspend go on.
void TestLogindSleepWatch::suspendReleasesAfterGettingReady() {
    LogindSleepWatch watch;
    std::vector<int> delaysWhileGettingReady;
    watch.setHandlers([&] { delaysWhileGettingReady.push_back(logind_.countMode("delay")); },
                      [] {});
    QTRY_COMPARE(logind_.countMode("delay"), 1);

    QVERIFY(logind_.prepareForSleep(true));
    QTRY_COMPARE_WITH_TIMEOUT(logind_.countMode("delay"), 0, 1000);
    QCOMPARE(delaysWhileGettingReady, std::vector<int>{1});
}

void TestLogindSleepWatch::resumeTakesItAgain() {
    LogindSleepWatch watch;
    int resumes = 0;
    watch.setHandlers([] {}, [&] { ++resumes; });
    QTRY_COMPARE(logind_.countMode("delay"), 1);
    QVERIFY(logind_.prepareForSleep(true));
    QTRY_COMPARE(logind_.countMode("delay"), 0);
    QCOMPARE(resumes, 0);

    QVERIFY(logind_.prepareForSleep(false));
    QTRY_COMPARE(resumes, 1);
    QTRY_COMPARE(logind_.countMode("delay"), 1);
    // A second night works as the first.
    QVERIFY(logind_.prepareForSleep(true));
    QTRY_COMPARE(logind_.countMode("delay"), 0);
    QVERIFY(logind_.prepareForSleep(false));
    QTRY_COMPARE(logind_.countMode("delay"), 1);
    QCOMPARE(resumes, 2);
}

void TestLogindSleepWatch::keepAwakeHoldsBlockInhibitor() {
    LogindSleepWatch watch;
    watch.keepAwake(true);
    watch.keepAwake(true); // no second inhibitor
    QTRY_COMPARE(logind_.countMode("block"), 1);
    QTRY_COMPARE(logind_.inhibitors().size(), std::size_t{2});
    for (const ListedInhibitor& listed : logind_.inhibitors()) {
        if (listed.mode == "block") {
            QCOMPARE(listed.what, "idle:sleep");
            QCOMPARE(listed.who, "Reveillo");
            QCOMPARE(listed.why, "An alarm is about to ring");
        }
    }
    watch.keepAwake(false);
    QTRY_COMPARE(logind_.countMode("block"), 0);
    QCOMPARE(logind_.countMode("delay"), 1);
}

// The reasons the program gives, in the user's language, are the ones logind lists.
void TestLogindSleepWatch::reasonsAsGiven() {
    LogindSleepWatch watch(InhibitReasons{"Weckzeit wird gestellt", "Gleich klingelt ein Wecker"});
    watch.keepAwake(true);
    QTRY_COMPARE(logind_.inhibitors().size(), std::size_t{2});
    for (const ListedInhibitor& listed : logind_.inhibitors())
        QCOMPARE(listed.why, listed.mode == "block" ? QString("Gleich klingelt ein Wecker")
                                                    : QString("Weckzeit wird gestellt"));
    watch.keepAwake(false);
}

// An answer that arrives after the program stopped wanting it is let go at
// once, so an idle laptop is not kept awake by a stale inhibitor.
void TestLogindSleepWatch::keepAwakeLetGoBeforeLogindAnswers() {
    LogindSleepWatch watch;
    watch.keepAwake(true);
    watch.keepAwake(false);
    QTRY_COMPARE(logind_.countMode("delay"), 1); // logind has answered both calls by now
    QTRY_COMPARE(logind_.countMode("block"), 0);
    // Wanted again later, it is taken again.
    watch.keepAwake(true);
    QTRY_COMPARE(logind_.countMode("block"), 1);
}

// Started before logind (or with none), the watch holds nothing and fails
// nothing; a logind that comes later still gets the alarm's inhibitor.
void TestLogindSleepWatch::noLogindIsQuiet() {
    LogindSleepWatch nowhere(std::string("unix:path=/nonexistent/bus"));
    nowhere.keepAwake(true);

    PrivateBus later;
    QVERIFY2(later.start(PrivateBus::Kind::System), qPrintable(later.error()));
    LogindSleepWatch watch(later.address().toStdString());
    LogindMock lateLogind;
    QVERIFY2(lateLogind.start(later.address()), qPrintable(lateLogind.error()));
    QCOMPARE(lateLogind.countMode("delay"), 0); // asked for when nobody was there
    watch.keepAwake(true);
    QTRY_COMPARE(lateLogind.countMode("block"), 1);
}

// The calls go out and the program goes on at once; it never waits for logind.
void TestLogindSleepWatch::silentLogindDelaysNothing() {
    PrivateBus bus;
    QVERIFY2(bus.start(PrivateBus::Kind::System), qPrintable(bus.error()));
    SilentLogind logind;
    QThread thread;
    logind.moveToThread(&thread);
    thread.start();
    const QString name = QStringLiteral("silent logind");
    QDBusConnection service = QDBusConnection::connectToBus(bus.address(), name);
    QVERIFY(service.registerObject("/org/freedesktop/login1", &logind,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService("org.freedesktop.login1"));
    {
        LogindSleepWatch watch(bus.address().toStdString());
        watch.keepAwake(true);
        logind.callerWentOn();
        QTRY_COMPARE(logind.calls(), (std::vector<bool>{true, true}));
    }
    QDBusConnection::disconnectFromBus(name);
    thread.quit();
    thread.wait();
}

QTEST_GUILESS_MAIN(TestLogindSleepWatch)
#include "test_logind_sleep_watch.moc"
