#include "platform/dbus_notifier.h"

#include "platform/notice_records.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// What the desktop shows about the sender.
const QString kAppName = QStringLiteral("Reveillo");
const QString kAppIcon = QStringLiteral("io.github.reveillo.Reveillo");

constexpr uchar kCriticalUrgency = 2;
constexpr int kServerDefaultExpiry = -1;

// Servers may read the body as markup; the body is plain text.
QString plainBody(const std::string& body) {
    QString text = QString::fromStdString(body);
    text.replace('&', QLatin1String("&amp;"));
    text.replace('<', QLatin1String("&lt;"));
    text.replace('>', QLatin1String("&gt;"));
    return text;
}

QDBusMessage notifyCall(const std::string& summary, const std::string& body,
                        const QStringList& actions, QVariantMap hints) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kCriticalUrgency));
    call << kAppName << 0u << kAppIcon << QString::fromStdString(summary) << plainBody(body)
         << actions << hints << kServerDefaultExpiry;
    return call;
}

} // namespace

// The connection to the bus, the notices on show and the service's signals
// about them. The session bus is shared by the whole program; a bus named by
// its address gets a connection of its own, closed with the notifier.
class DbusNotifier::Board : public QObject {
    Q_OBJECT
  public:
    Board(QDBusConnection connection, QString ownName, std::chrono::milliseconds timeout,
          const std::string& recordsFolder);
    ~Board() override;

    void notify(const std::string& summary, std::function<void()> unanswered);
    NoticeId show(const Notice& notice, std::function<void(const std::string&)> onAction);
    void withdraw(NoticeId id);

  private slots:
    void onActionInvoked(uint serverId, const QString& key);
    void onNotificationClosed(uint serverId, uint reason);

  private:
    // A notice asked for; the service's id arrives with its answer.
    struct Shown {
        std::optional<uint> serverId;
        std::function<void(const std::string&)> onAction;
    };
    // A signal about a server id not known yet: it may be about a notice whose answer is still
    // on its way, since the bus's signal can reach us before the pending call's answer does.
    // An action carries its key; a closing carries none.
    struct EarlySignal {
        uint serverId;
        std::optional<QString> actionKey;
    };
    void onShown(NoticeId id, QDBusPendingCallWatcher* watcher);
    QString answeringService(const QDBusMessage& reply) const;
    void close(uint serverId);
    void withdrawLeftovers();
    std::map<NoticeId, Shown>::iterator findServerId(uint serverId);
    bool awaitingAnswers() const;
    void deliver(uint serverId, const QString& key);
    void applyEarlySignals(uint serverId);
    void closed(uint serverId);

    QDBusConnection connection_;
    QString ownName_;
    std::chrono::milliseconds timeout_;
    NoticeRecords records_;
    std::map<NoticeId, Shown> shown_;
    std::vector<EarlySignal> early_;
    NoticeId nextId_ = 1;
};

DbusNotifier::Board::Board(QDBusConnection connection, QString ownName,
                           std::chrono::milliseconds timeout, const std::string& recordsFolder)
    : connection_(std::move(connection)), ownName_(std::move(ownName)), timeout_(timeout),
      records_(recordsFolder) {
    connection_.connect(kService, kPath, kInterface, "ActionInvoked", this,
                        SLOT(onActionInvoked(uint, QString)));
    connection_.connect(kService, kPath, kInterface, "NotificationClosed", this,
                        SLOT(onNotificationClosed(uint, uint)));
    withdrawLeftovers();
}

// The notices a run that has ended left on show: their buttons would do
// nothing. Each goes to the service instance that showed it, by its unique
// name, so a service started since never closes a notice of someone else's;
// a service that has gone answers with an error, which is of no interest.
void DbusNotifier::Board::withdrawLeftovers() {
    if (!connection_.isConnected())
        return;
    for (const NoticeRecord& record : records_.takeLeftovers()) {
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromStdString(record.service),
                                                           kPath, kInterface, "CloseNotification");
        call << uint(record.id);
        connection_.asyncCall(call);
    }
}

DbusNotifier::Board::~Board() {
    if (!ownName_.isEmpty())
        QDBusConnection::disconnectFromBus(ownName_);
}

void DbusNotifier::Board::notify(const std::string& summary, std::function<void()> unanswered) {
    if (!connection_.isConnected()) {
        if (unanswered)
            unanswered();
        return;
    }
    const QDBusMessage call = notifyCall(summary, std::string(), QStringList(), QVariantMap());
    auto* watcher = new QDBusPendingCallWatcher(
        connection_.asyncCall(call, static_cast<int>(timeout_.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [unanswered = std::move(unanswered)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (finished->isError() && unanswered)
                    unanswered();
            });
}

// Resident: the notice stays when an action is invoked on it, until the
// alarm withdraws it.
NoticeId DbusNotifier::Board::show(const Notice& notice,
                                   std::function<void(const std::string&)> onAction) {
    if (!connection_.isConnected())
        return 0;
    QStringList actions;
    for (const Notice::Action& action : notice.actions)
        actions << QString::fromStdString(action.key) << QString::fromStdString(action.label);
    const QVariantMap hints{{QStringLiteral("resident"), true}};
    const NoticeId id = nextId_++;
    shown_[id] = Shown{std::nullopt, std::move(onAction)};
    auto* watcher = new QDBusPendingCallWatcher(
        connection_.asyncCall(notifyCall(notice.summary, notice.body, actions, hints)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher* finished) { onShown(id, finished); });
    return id;
}

// The unique name of the connection that answered Notify. Qt 6.4 puts it on the reply; Qt 6.8
// leaves a reply's sender empty, so then the bus says who owns the service's name, which is the
// connection that just answered (the bus daemon answers at once, whatever the service does).
QString DbusNotifier::Board::answeringService(const QDBusMessage& reply) const {
    if (!reply.service().isEmpty())
        return reply.service();
    return connection_.interface()->serviceOwner(kService).value();
}

// A notice withdrawn before the service's answer is closed as soon as its id
// is known.
void DbusNotifier::Board::onShown(NoticeId id, QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    const auto shown = shown_.find(id);
    if (reply.isError()) {
        if (shown != shown_.end())
            shown_.erase(shown);
        return;
    }
    if (shown == shown_.end()) {
        close(reply.value());
        return;
    }
    shown->second.serverId = reply.value();
    records_.add(answeringService(watcher->reply()).toStdString(), reply.value());
    applyEarlySignals(reply.value());
}

// Signals kept for a notice whose id just arrived reach it now, in the order they came; the
// rest are kept only while another notice still waits for its id.
void DbusNotifier::Board::applyEarlySignals(uint serverId) {
    std::vector<EarlySignal> kept;
    for (EarlySignal& early : std::exchange(early_, {})) {
        if (early.serverId != serverId)
            kept.push_back(std::move(early));
        else if (early.actionKey)
            deliver(serverId, *early.actionKey);
        else
            closed(serverId);
    }
    if (awaitingAnswers())
        early_ = std::move(kept);
}

bool DbusNotifier::Board::awaitingAnswers() const {
    return std::any_of(shown_.begin(), shown_.end(),
                       [](const auto& shown) { return !shown.second.serverId; });
}

void DbusNotifier::Board::withdraw(NoticeId id) {
    const auto shown = shown_.find(id);
    if (shown == shown_.end())
        return;
    if (shown->second.serverId) {
        close(*shown->second.serverId);
        records_.remove(*shown->second.serverId);
    }
    shown_.erase(shown);
}

void DbusNotifier::Board::close(uint serverId) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification");
    call << serverId;
    connection_.asyncCall(call); // nothing to do with its answer
}

std::map<NoticeId, DbusNotifier::Board::Shown>::iterator
DbusNotifier::Board::findServerId(uint serverId) {
    return std::find_if(shown_.begin(), shown_.end(), [serverId](const auto& shown) {
        return shown.second.serverId == serverId;
    });
}

void DbusNotifier::Board::onActionInvoked(uint serverId, const QString& key) {
    if (findServerId(serverId) != shown_.end())
        deliver(serverId, key);
    else if (awaitingAnswers())
        early_.push_back({serverId, key});
}

void DbusNotifier::Board::deliver(uint serverId, const QString& key) {
    const auto shown = findServerId(serverId);
    if (shown == shown_.end())
        return;
    // The callback may withdraw the notice, and with it the callback itself.
    const std::function<void(const std::string&)> onAction = shown->second.onAction;
    if (onAction)
        onAction(key.toStdString());
}

// Closed by the user or by its expiry: only the record goes.
void DbusNotifier::Board::onNotificationClosed(uint serverId, uint /*reason*/) {
    if (findServerId(serverId) != shown_.end())
        closed(serverId);
    else if (awaitingAnswers())
        early_.push_back({serverId, std::nullopt});
}

void DbusNotifier::Board::closed(uint serverId) {
    const auto shown = findServerId(serverId);
    if (shown == shown_.end())
        return;
    shown_.erase(shown);
    records_.remove(serverId);
}

DbusNotifier::DbusNotifier(std::chrono::milliseconds timeout)
    : timeout_(timeout), recordsFolder_(defaultRecordsFolder()) {}

DbusNotifier::DbusNotifier(const std::string& busAddress, std::chrono::milliseconds timeout,
                           std::string recordsFolder)
    : timeout_(timeout), recordsFolder_(std::move(recordsFolder)) {
    const QString name =
        QStringLiteral("reveillo-notifier-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    board_ = std::make_unique<Board>(
        QDBusConnection::connectToBus(QString::fromStdString(busAddress), name), name, timeout,
        recordsFolder_);
}

DbusNotifier::~DbusNotifier() = default;

void DbusNotifier::notify(const std::string& summary, std::function<void()> unanswered) {
    board().notify(summary, std::move(unanswered));
}

NoticeId DbusNotifier::show(const Notice& notice,
                            std::function<void(const std::string& key)> onAction) {
    return board().show(notice, std::move(onAction));
}

void DbusNotifier::withdraw(NoticeId id) {
    board().withdraw(id);
}

void DbusNotifier::prepare() {
    board();
}

DbusNotifier::Board& DbusNotifier::board() {
    if (!board_)
        board_ = std::make_unique<Board>(QDBusConnection::sessionBus(), QString(), timeout_,
                                         recordsFolder_);
    return *board_;
}

#include "dbus_notifier.moc"
