/*
 * Holds wake timers through a child process that is spoken to in lines of text: "set" with the
 * moments, or "clear", goes out, and an "ok" or "error" line comes back. Requests are written
 * without waiting for their answers. A queue notes for each request whether it was a clear, and
 * answers are matched to it in order, so requests must go out through send(). Each answer or
 * failure becomes a new status, which is stored and passed to the listeners. A child that has
 * ended is started again by the next arm().
 */
#include "platform/helper_wake_timers.h"

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool isExecutableFile(const std::string& path) {
    // The type is checked as well because directories usually carry the execute permission too;
    // the error argument keeps a missing path from throwing.
    std::error_code error;
    return fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

// The status an answer line of the helper gives.
WakeStatus statusOfAnswer(const std::string& line, bool clearing, WakeStatus status) {
    // `status` comes in as a copy of the previous one, so the helper's path carries over while the
    // fields about the last answer start afresh.
    status.detail.clear();
    status.armed = 0;
    if (line.rfind("ok ", 0) == 0) {
        status.state = clearing ? WakeStatus::State::Idle : WakeStatus::State::Armed;
        // Skips the three characters of "ok ", so "ok 2" gives 2.
        status.armed = std::atoi(line.c_str() + 3);
        return status;
    }
    // "error no-permission" yields "no-permission"; a line with neither prefix is taken whole as
    // the reason and ends as Failed.
    const std::string reason = line.rfind("error ", 0) == 0 ? line.substr(6) : line;
    if (reason == "no-permission")
        status.state = WakeStatus::State::NoPermission;
    else if (reason == "no-alarm-clock")
        status.state = WakeStatus::State::NoAlarmClock;
    else
        status.state = WakeStatus::State::Failed;
    status.detail = reason;
    return status;
}

} // namespace

// The path is worked out as text only, so nothing has to exist there: with "lib/reveillo" as the
// folder macro, "/usr/bin/" gives "/usr/lib/reveillo/reveillo-wake".
std::string installedWakeHelperPath(const std::string& programDir) {
    return (fs::path(programDir) / "../" RV_WAKE_HELPER_DIR / kWakeHelperName)
        .lexically_normal()
        .string();
}

// The first hit wins, so a helper beside the program is preferred to an installed one. The plain
// concatenation relies on the trailing "/" of `programDir`.
std::optional<std::string> findWakeHelper(const std::string& programDir) {
    for (const std::string& path :
         {programDir + kWakeHelperName, installedWakeHelperPath(programDir)})
        if (isExecutableFile(path))
            return path;
    return std::nullopt;
}

// What the public methods and the process's signal handlers share. It lives on the heap, so the
// pointer the handlers capture stays valid until the owner is destroyed.
struct HelperWakeTimers::Helper {
    std::vector<std::string> command;
    WakeStatus status;
    std::vector<Listener> listeners;
    QProcess process;
    std::deque<bool> asked; // per line sent and not yet answered: whether it cleared
    QByteArray pending;     // answer bytes before their newline

    // The status is stored before the listeners run. They are called directly, and also when
    // nothing has changed.
    void set(WakeStatus next) {
        status = std::move(next);
        for (const Listener& listener : listeners)
            listener(status);
    }
    void fail(const std::string& detail, WakeStatus::State state = WakeStatus::State::Failed) {
        WakeStatus next = status;
        next.state = state;
        next.armed = 0;
        next.detail = detail;
        // Requests still unanswered will get no answer now; left in the queue, they would be
        // paired with the answers of a later child.
        asked.clear();
        set(next);
    }
    bool running() const { return process.state() != QProcess::NotRunning; }
    void start();
    void send(const std::string& line, bool clearing);
    void readAnswers();
};

// Needs a command that is not empty, which arm() checks first. It returns without waiting for the
// program to be up.
void HelperWakeTimers::Helper::start() {
    QStringList arguments;
    for (std::size_t i = 1; i < command.size(); ++i)
        arguments << QString::fromStdString(command[i]);
    // Half a line left by an earlier child would otherwise be joined to the first answer of the
    // new one.
    pending.clear();
    asked.clear();
    // Keeps the helper's error output from being read as answers.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process.start(QString::fromStdString(command[0]), arguments, QIODevice::ReadWrite);
}

void HelperWakeTimers::Helper::send(const std::string& line, bool clearing) {
    asked.push_back(clearing);
    process.write((line + "\n").c_str());
}

void HelperWakeTimers::Helper::readAnswers() {
    pending += process.readAllStandardOutput();
    qsizetype end;
    // One read may bring several lines or part of one: "ok 2\nok" reports 2 armed and leaves "ok"
    // in `pending` until its newline comes.
    while ((end = pending.indexOf('\n')) >= 0) {
        const std::string line = pending.left(end).toStdString();
        pending.remove(0, end + 1);
        // A line that no request is waiting for is read as the answer to a "set". The entry is
        // removed before the listeners hear of the answer, so a request they make joins a queue
        // that is already up to date.
        const bool clearing = !asked.empty() && asked.front();
        if (!asked.empty())
            asked.pop_front();
        set(statusOfAnswer(line, clearing, status));
    }
}

HelperWakeTimers::HelperWakeTimers(std::vector<std::string> command, std::string helperPath)
    : helper_(std::make_unique<Helper>()) {
    helper_->command = std::move(command);
    helper_->status.helperPath = std::move(helperPath);
    Helper* helper = helper_.get();
    QObject::connect(&helper->process, &QProcess::readyReadStandardOutput, &helper->process,
                     [helper] { helper->readAnswers(); });
    QObject::connect(&helper->process, &QProcess::errorOccurred, &helper->process,
                     [helper](QProcess::ProcessError error) {
                         // A failed start brings no finished signal, so it is reported here; a
                         // crash does bring one and is left to the handler below.
                         if (error == QProcess::FailedToStart)
                             helper->fail(helper->process.errorString().toStdString());
                     });
    QObject::connect(&helper->process, &QProcess::finished, &helper->process, [helper] {
        // The last answers are read first, so that HelperEnded is the status that remains.
        helper->readAnswers();
        helper->fail({}, WakeStatus::State::HelperEnded);
    });
}

// Closing the helper's input ends it; its timers go with it.
HelperWakeTimers::~HelperWakeTimers() {
    QProcess& process = helper_->process;
    // Without this, the wait below would deliver the finished signal and call listeners during
    // destruction.
    process.disconnect();
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();
    // Blocks for about three seconds at most: two for the helper to end by itself, one more after
    // the kill.
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

void HelperWakeTimers::arm(const std::vector<std::int64_t>& epochSeconds) {
    if (helper_->command.empty()) {
        WakeStatus missing = helper_->status;
        missing.state = WakeStatus::State::HelperMissing;
        helper_->set(missing);
        return;
    }
    // A child that is still starting counts as running; QProcess buffers the line written below
    // until it can be sent.
    if (!helper_->running()) {
        helper_->start();
        if (!helper_->running())
            return; // the failure to start is the status
    }
    // Two moments give a line such as "set 1700000000 1700003600".
    std::string line = "set";
    for (const std::int64_t moment : epochSeconds) {
        line += ' ';
        line += std::to_string(moment);
    }
    // Only Idle turns into Waiting; another state, such as Armed, stays on show until the answer
    // replaces it.
    if (helper_->status.state == WakeStatus::State::Idle) {
        WakeStatus waiting = helper_->status;
        waiting.state = WakeStatus::State::Waiting;
        helper_->set(waiting);
    }
    helper_->send(line, false);
}

// A running helper is asked, and the status changes only with its answer. Without one there is
// nothing to disarm, so the status is set at once and no child is started.
void HelperWakeTimers::clear() {
    if (helper_->running()) {
        helper_->send("clear", true);
        return;
    }
    WakeStatus idle = helper_->status;
    idle.state =
        helper_->command.empty() ? WakeStatus::State::HelperMissing : WakeStatus::State::Idle;
    idle.armed = 0;
    helper_->set(idle);
}

WakeStatus HelperWakeTimers::status() const {
    return helper_->status;
}

void HelperWakeTimers::addListener(Listener listener) {
    // A new listener hears only later changes; the present state has to be read from status().
    helper_->listeners.push_back(std::move(listener));
}

long long HelperWakeTimers::helperProcessId() const {
    return helper_->running() ? helper_->process.processId() : 0;
}

std::unique_ptr<HelperWakeTimers> makeWakeTimers(const std::string& programDir) {
    if (const std::optional<std::string> helper = findWakeHelper(programDir))
        return std::make_unique<HelperWakeTimers>(std::vector<std::string>{*helper}, *helper);
    // With no helper found, the status still names the path where an installation would have put
    // it.
    return std::make_unique<HelperWakeTimers>(std::vector<std::string>{},
                                              installedWakeHelperPath(programDir));
}
