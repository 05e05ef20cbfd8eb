#pragma once
// python3-dbusmock's notification_daemon template on a test's private bus:
// the desktop's notification service as the tests meet it, whose calls the
// test reads and whose signals the test sends.

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QVariantList>
#include <vector>

// One method call the mock received, its arguments as D-Bus gave them.
struct MockCall {
    QString method;
    QVariantList args;
};

class MockNotifications {
  public:
    MockNotifications() = default;
    ~MockNotifications();
    MockNotifications(const MockNotifications&) = delete;
    MockNotifications& operator=(const MockNotifications&) = delete;

    // Starts the mock on the bus at `address`; false, with the reason in
    // error(), when it cannot or its name does not appear.
    bool start(const QString& address);
    QString error() const { return error_; }

    // The calls of `method` so far ("Notify", "CloseNotification").
    std::vector<MockCall> calls(const QString& method);
    // Sends a signal of the notification interface, as the desktop would
    // when the user acts on a notification ("ActionInvoked", "us", {id, key}).
    void emitSignal(const QString& name, const QString& signature, const QVariantList& args);
    // Forgets the calls recorded so far.
    void clearCalls();

  private:
    QProcess mock_;
    QString connectionName_;
    QString error_;
};
