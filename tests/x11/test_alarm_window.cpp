// The alarm window on a real X server: it comes to the front with keyboard
// focus on Stop, so Enter stops the alarm without a click; Alt+S snoozes.
#include "windows/alarm_window.h"
#include "x11/alarm_desk.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The alarm window on screen, if there is one.
AlarmWindow* ShownAlarmWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<AlarmWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Waits until an alarm window is the active window; none when none became it.
AlarmWindow* ActiveAlarmWindow() {
    const auto active = [] {
        AlarmWindow* window = ShownAlarmWindow();
        return window != nullptr && QApplication::activeWindow() == window ? window : nullptr;
    };
    [[maybe_unused]] const bool became =
        QTest::qWaitFor([&] { return active() != nullptr; }, 10000);
    return active();
}

} // namespace

class TestAlarmWindow : public QObject {
    Q_OBJECT
  private slots:
    void comesToTheFrontWithFocusOnStop() {
        AlarmDesk desk;
        desk.engine->testAlarm(2);
        QPointer<AlarmWindow> window = ActiveAlarmWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Reveillo alarm"));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        auto* stop = window->findChild<QPushButton*>("stopButton");
        QCOMPARE(QApplication::focusWidget(), stop);
        QVERIFY(stop->isDefault());
        QCOMPARE(window->findChild<QLabel*>("dayLabel")->text(), QString("Monday"));
        QCOMPARE(window->findChild<QLabel*>("timeLabel")->text(), QString("07:00"));
        QCOMPARE(window->findChild<QLabel*>("playlistLabel")->text(), QString("wake up.mp3"));
        QCOMPARE(window->findChild<QLabel*>("reasonLabel")->text(), QString());
    }

    // Enter, Escape and closing the window all stop the alarm.
    void stopsWithoutAClick_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window closed") << "close";
    }
    void stopsWithoutAClick() {
        QFETCH(QString, how);
        AlarmDesk desk;
        desk.engine->testAlarm(2);
        QPointer<AlarmWindow> window = ActiveAlarmWindow();
        QVERIFY(window);
        if (how == "Enter")
            QTest::keyClick(window, Qt::Key_Return);
        else if (how == "Escape")
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
        QCOMPARE(desk.engine->session(), nullptr);
        QCOMPARE(desk.launcher.stops, 1);
        QCOMPARE(desk.windows.calls, QStringList{"close WinPlay3"});
        QTRY_VERIFY(window.isNull()); // closed and deleted
    }

    void altSSnoozesAndTheWindowComesBack() {
        AlarmDesk desk;
        desk.schedule.playlist = "/no/such/list.m3u";
        desk.engine->testAlarm(2);
        QPointer<AlarmWindow> window = ActiveAlarmWindow();
        QVERIFY(window);
        QCOMPARE(window->findChild<QLabel*>("reasonLabel")->text(),
                 QString("The playlist /no/such/list.m3u does not exist"));
        QVERIFY(desk.tone.on);
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        // An access key clicks its button as a click shows: a moment later.
        AlarmSession* session = desk.engine->session();
        QVERIFY(session);
        QTRY_COMPARE(session->state(), AlarmSession::State::Snoozed);
        QVERIFY(!desk.tone.on);
        QTRY_VERIFY(window.isNull());

        desk.clock.Advance(9 * 60000);
        desk.engine->tick(desk.clock.time);
        QPointer<AlarmWindow> again = ActiveAlarmWindow();
        QVERIFY(again);
        QCOMPARE(again->findChild<QLabel*>("timeLabel")->text(), QString("07:09"));
        QTest::keyClick(again, Qt::Key_Return);
        QCOMPARE(desk.engine->session(), nullptr);
        QVERIFY(!desk.tone.on);
    }
};

QTEST_MAIN(TestAlarmWindow)
#include "test_alarm_window.moc"
