#pragma once
// python3-dbusmock's logind template on a test's own bus: the inhibitors it
// lists and the PrepareForSleep signals the test makes it send.

#include <QProcess>
#include <QString>
#include <vector>

struct ListedInhibitor {
    QString what;
    QString who;
    QString why;
    QString mode;
};

class LogindMock {
  public:
    LogindMock() = default;
    ~LogindMock();
    LogindMock(const LogindMock&) = delete;
    LogindMock& operator=(const LogindMock&) = delete;

    // Starts the template on the bus at `address` as its system bus and waits
    // until it owns org.freedesktop.login1; false, with the reason in error(),
    // when it cannot.
    bool start(const QString& address);
    QString error() const { return error_; }

    // ListInhibitors, as logind answers it; empty when it does not answer.
    std::vector<ListedInhibitor> inhibitors() const;
    // How many listed inhibitors have this mode ("delay", "block").
    int countMode(const QString& mode) const;
    // Makes logind announce PrepareForSleep(sleeping).
    bool prepareForSleep(bool sleeping) const;

  private:
    QString connection_;
    QString error_;
    QProcess mock_;
};
