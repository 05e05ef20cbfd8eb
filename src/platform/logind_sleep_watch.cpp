#include "platform/logind_sleep_watch.h"

#include "core/unique_fd.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

#include <fcntl.h>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kWho = QStringLiteral("Reveillo");

// What an inhibitor holds up, the reason logind lists for it, and how.
struct InhibitorKind {
    QString what;
    QString why;
    QString mode;
};

InhibitorKind beforeSleepKind(const InhibitReasons& reasons) {
    return {QStringLiteral("sleep"), QString::fromStdString(reasons.beforeSleep),
            QStringLiteral("delay")};
}

InhibitorKind alarmNearKind(const InhibitReasons& reasons) {
    return {QStringLiteral("idle:sleep"), QString::fromStdString(reasons.alarmNear),
            QStringLiteral("block")};
}

} // namespace

// One logind inhibitor, wanted or not. Taking it is an asynchronous call; an
// answer that comes when it is no longer wanted is closed at once, so the
// lock is never held longer than asked for. One call is under way at a time.
class Inhibitor {
  public:
    Inhibitor(QDBusConnection& bus, InhibitorKind kind, QObject* owner)
        : bus_(bus), kind_(std::move(kind)), owner_(owner) {}

    void want(bool wanted) {
        if (wanted == wanted_)
            return;
        wanted_ = wanted;
        if (!wanted)
            held_.reset();
        else if (!held_.valid() && !pending_)
            request();
    }

  private:
    void request() {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
        call << kind_.what << kWho << kind_.why << kind_.mode;
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), owner_);
        pending_ = true;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner_, [this, watcher] {
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
            watcher->deleteLater();
            pending_ = false;
            // No logind, or it refused: there is nothing to hold and nothing to report.
            if (reply.isValid() && reply.value().isValid())
                answered(reply.value().fileDescriptor());
        });
    }

    // Our own copy of the descriptor, closed on exec so that no player started
    // later keeps the inhibitor alive after we let it go.
    void answered(int fd) {
        if (!wanted_ || held_.valid())
            return;
        held_.reset(::fcntl(fd, F_DUPFD_CLOEXEC, 3));
    }

    QDBusConnection& bus_;
    const InhibitorKind kind_;
    QObject* owner_;
    bool wanted_ = false;
    bool pending_ = false;
    UniqueFd held_; // the inhibitor's descriptor while we hold it
};

// The connection to logind: receives PrepareForSleep and holds the two
// inhibitors.
class LogindLink : public QObject {
    Q_OBJECT
  public:
    LogindLink(QDBusConnection bus, QString ownName, const InhibitReasons& reasons)
        : bus_(std::move(bus)), ownName_(std::move(ownName)),
          beforeSleep_(bus_, beforeSleepKind(reasons), this),
          alarmNear_(bus_, alarmNearKind(reasons), this) {
        if (!bus_.isConnected())
            return;
        bus_.connect(kService, kPath, kInterface, QStringLiteral("PrepareForSleep"), this,
                     SLOT(onPrepareForSleep(bool)));
        beforeSleep_.want(true);
    }
    ~LogindLink() override {
        if (!ownName_.isEmpty())
            QDBusConnection::disconnectFromBus(ownName_);
    }

    void keepAwake(bool hold) {
        if (bus_.isConnected())
            alarmNear_.want(hold);
    }

    std::function<void()> aboutToSleep;
    std::function<void()> resumed;

  private slots:
    // Before a suspend the program gets ready first and then lets the suspend
    // go on; after it, the inhibitor is there again for the next one.
    void onPrepareForSleep(bool sleeping) {
        if (sleeping) {
            if (aboutToSleep)
                aboutToSleep();
            beforeSleep_.want(false);
        } else {
            beforeSleep_.want(true);
            if (resumed)
                resumed();
        }
    }

  private:
    QDBusConnection bus_;
    QString ownName_;
    Inhibitor beforeSleep_;
    Inhibitor alarmNear_;
};

LogindSleepWatch::LogindSleepWatch(const InhibitReasons& reasons)
    : link_(std::make_unique<LogindLink>(QDBusConnection::systemBus(), QString(), reasons)) {}

LogindSleepWatch::LogindSleepWatch(const std::string& busAddress, const InhibitReasons& reasons) {
    const QString name =
        QStringLiteral("reveillo-logind-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    link_ = std::make_unique<LogindLink>(
        QDBusConnection::connectToBus(QString::fromStdString(busAddress), name), name, reasons);
}

LogindSleepWatch::~LogindSleepWatch() = default;

void LogindSleepWatch::setHandlers(std::function<void()> aboutToSleep,
                                   std::function<void()> resumed) {
    link_->aboutToSleep = std::move(aboutToSleep);
    link_->resumed = std::move(resumed);
}

void LogindSleepWatch::keepAwake(bool hold) {
    link_->keepAwake(hold);
}

#include "logind_sleep_watch.moc"
