// The kernel's monotonic clocks as the alarm reads them: the awake clock is steady_clock's,
// the boot clock, which also counts the time asleep, is never behind it; and their readings
// mix neither with each other nor with the local wall-clock milliseconds of the alarm rule.
#include "platform/monotonic_clock.h"

#include <QtTest>
#include <functional>
#include <type_traits>

using std::chrono::milliseconds;

static_assert(!std::is_invocable_v<std::plus<>, AwakeTime, std::int64_t>,
              "a count of local milliseconds added to an awake reading");
static_assert(!std::is_invocable_v<std::plus<>, BootTime, std::int64_t>,
              "a count of local milliseconds added to a boot reading");
static_assert(!std::is_invocable_v<std::minus<>, BootTime, AwakeTime>,
              "an awake reading taken from a boot reading");
static_assert(!std::is_invocable_v<std::less<>, AwakeTime, BootTime>,
              "an awake reading compared with a boot reading");
static_assert(std::is_same_v<decltype(BootTime() - BootTime()), milliseconds>);

class TestMonotonicClock : public QObject {
    Q_OBJECT
  private slots:
    void awakeClockIsSteadyClock() {
        const SystemMonotonicClock clock;
        const auto steady = [] {
            return std::chrono::duration_cast<milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
        };
        const milliseconds before = steady();
        const milliseconds awake = clock.awakeNow().time_since_epoch();
        const milliseconds after = steady();
        QVERIFY2(before <= awake && awake <= after, qPrintable(QStringLiteral("%1 <= %2 <= %3")
                                                                   .arg(before.count())
                                                                   .arg(awake.count())
                                                                   .arg(after.count())));
    }

    void bootClockIsNeverBehind() {
        const SystemMonotonicClock clock;
        const milliseconds awake = clock.awakeNow().time_since_epoch();
        const milliseconds boot = clock.bootNow().time_since_epoch();
        QVERIFY2(
            awake <= boot,
            qPrintable(QStringLiteral("awake %1, boot %2").arg(awake.count()).arg(boot.count())));
    }
};

QTEST_GUILESS_MAIN(TestMonotonicClock)
#include "test_monotonic_clock.moc"
