// A window's size and place on a screen smaller than its design: the page scrolls the
// way it does not fit, the window takes room for that scroll bar, and the window is
// moved in from the edges it crosses.
#include "widgets/screen_fit.h"

#include <QtTest>

class TestScreenFit : public QObject {
    Q_OBJECT
  private slots:
    void fittedWindowSize_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("fitted");
        // The page is 600x626; a scroll bar is 16 wide.
        QTest::newRow("room to spare") << QSize(1272, 986) << QSize(600, 626);
        QTest::newRow("exactly the page") << QSize(600, 626) << QSize(600, 626);
        QTest::newRow("too low: scrolls down, one bar wider")
            << QSize(1016, 564) << QSize(616, 564);
        QTest::newRow("too low and too narrow for the bar: both bars")
            << QSize(608, 564) << QSize(608, 564);
        QTest::newRow("too narrow: scrolls across, one bar higher")
            << QSize(500, 900) << QSize(500, 642);
        QTest::newRow("too small both ways") << QSize(312, 236) << QSize(312, 236);
    }
    void fittedWindowSize() {
        QFETCH(QSize, room);
        QFETCH(QSize, fitted);
        QCOMPARE(::fittedWindowSize(QSize(600, 626), room, 16), fitted);
    }

    void placedInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("placed");
        const QRect area(0, 24, 1024, 576); // a panel along the top
        QTest::newRow("inside stays") << QRect(100, 50, 600, 500) << QPoint(100, 50);
        QTest::newRow("above the top") << QRect(212, -13, 608, 560) << QPoint(212, 24);
        QTest::newRow("past the bottom right") << QRect(600, 300, 608, 560) << QPoint(416, 40);
        QTest::newRow("higher than the area: top kept in")
            << QRect(5, 100, 600, 700) << QPoint(5, 24);
    }
    void placedInside() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(::placedInside(frame, QRect(0, 24, 1024, 576)), placed);
    }
};

QTEST_MAIN(TestScreenFit)
#include "test_screen_fit.moc"
