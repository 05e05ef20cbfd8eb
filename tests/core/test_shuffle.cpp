// The shuffle of Shuffle Play: every index exactly once, every arrangement equally likely.
#include "core/shuffle.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <numeric>

class TestShuffle : public QObject {
    Q_OBJECT
  private slots:
    void everyIndexOnce_data();
    void everyIndexOnce();
    void sameSeedSameOrder();
    void arrangementsEquallyLikely();
};

void TestShuffle::everyIndexOnce_data() {
    QTest::addColumn<int>("count");
    for (int count : {0, 1, 2, 255, 256, 10000})
        QTest::newRow(QByteArray::number(count)) << count;
}

void TestShuffle::everyIndexOnce() {
    QFETCH(int, count);
    std::mt19937_64 engine = freshShuffleEngine();
    std::vector<std::size_t> order = shuffledOrder(static_cast<std::size_t>(count), engine);
    std::vector<std::size_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::size_t> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), std::size_t{0});
    QVERIFY(sorted == all);
    if (count >= 255)
        QVERIFY(order != all);
}

void TestShuffle::sameSeedSameOrder() {
    std::mt19937_64 first(42), second(42), third(43);
    const auto a = shuffledOrder(50, first);
    QVERIFY(a == shuffledOrder(50, second));
    QVERIFY(a != shuffledOrder(50, third));
}

// 60,000 shuffles of three with a fresh engine each, as Shuffle Play makes them: each of the six
// arrangements about 10,000 times (standard deviation about 91; the margin is over 5 of them,
// while the classic faulty shuffle that swaps with any position is 1,111 off).
void TestShuffle::arrangementsEquallyLikely() {
    constexpr int Runs = 60000;
    std::map<std::vector<std::size_t>, int> seen;
    for (int run = 0; run < Runs; ++run) {
        std::mt19937_64 engine = freshShuffleEngine();
        ++seen[shuffledOrder(3, engine)];
    }
    QCOMPARE(seen.size(), std::size_t{6});
    for (const auto& [order, times] : seen)
        QVERIFY2(std::abs(times - Runs / 6) < 500, qPrintable(QString::number(times)));
}

QTEST_APPLESS_MAIN(TestShuffle)
#include "test_shuffle.moc"
