/*
 * Turns a readable timer descriptor into one handler call per arm: arm() sets the timer and
 * enables the notifier, then onReadable() takes the wake, disarms both and passes the wake on.
 */
#include "platform/kernel_wall_clock_alarm.h"

#include <QSocketNotifier>

KernelWallClockAlarm::KernelWallClockAlarm() {
    if (timer_.fd() < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(timer_.fd(), QSocketNotifier::Read);
    notifier_->setEnabled(false);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { onReadable(); });
}

KernelWallClockAlarm::~KernelWallClockAlarm() = default;

void KernelWallClockAlarm::arm(std::int64_t epochMs) {
    if (notifier_ && timer_.arm(epochMs))
        notifier_->setEnabled(true);
}

void KernelWallClockAlarm::disarm() {
    timer_.disarm();
    if (notifier_)
        notifier_->setEnabled(false);
}

void KernelWallClockAlarm::setHandler(std::function<void(Wake)> handler) {
    handler_ = std::move(handler);
}

// One wake-up per arm: the notifier rests until the next.
void KernelWallClockAlarm::onReadable() {
    const std::optional<Wake> wake = timer_.take();
    if (!wake)
        return;
    // Disarming comes before the handler, so a handler that calls arm() keeps its new alarm.
    disarm();
    if (handler_)
        handler_(*wake);
}
