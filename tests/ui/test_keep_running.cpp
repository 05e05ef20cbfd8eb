// Closing the main window: with an alarm set the program asks once whether it
// keeps running hidden, keeps the answer in REVEILLO.INI and the setup window,
// and tells the desktop when there is no tray icon to show that it runs on.
#include "fakes/fake_services.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

namespace {

const QByteArray kMondayAlarm = "[Alarms Enabled]\r\nMondayEnabled=1\r\n";
const std::string kRunsOnText =
    "Reveillo keeps running for your alarms. Start it again to open its window.";

// Closing ended the program as it always did: the player's window was moved aside.
bool programEnded(const Harness& set) {
    return set.windows.calls.contains("move WinPlay3 200 200");
}

// `choice` goes into the program section, `days` after it.
void start(Harness& set, const QByteArray& days, const QByteArray& choice = QByteArray()) {
    set.WriteProgramFile("REVEILLO.INI",
                         "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n" + choice + days);
    set.WriteReadme();
    set.Create();
}

QCheckBox* keepRunningCheck() {
    return partOf<QCheckBox>(setupDialog(), "keepRunningCheck");
}

} // namespace

class TestKeepRunning : public QObject {
    Q_OBJECT
  private slots:
    void noAlarmClosingQuits() {
        Harness set;
        start(set, QByteArray(), "Close To Tray=1\r\n");
        mainWindow()->close();
        QCOMPARE(set.closeQuestion.asked, 0);
        QVERIFY(programEnded(set));
    }

    void firstCloseAsksOnce_data() {
        QTest::addColumn<bool>("keepRunning");
        QTest::newRow("keep running in the background") << true;
        QTest::newRow("quit") << false;
    }
    void firstCloseAsksOnce() {
        QFETCH(bool, keepRunning);
        Harness set;
        start(set, kMondayAlarm);
        QVERIFY(keepRunningCheck()->isChecked()); // what the question offers first
        set.closeQuestion.keepRunningAnswer = keepRunning;

        mainWindow()->close();
        QCOMPARE(set.closeQuestion.asked, 1);
        QCOMPARE(programEnded(set), !keepRunning);
        QVERIFY(!mainWindow()->isVisible());
        const QByteArray kept = "Close To Tray=" + QByteArray::number(keepRunning) + "\r\n";
        QVERIFY2(set.ReadProgramFile("REVEILLO.INI").contains(kept),
                 set.ReadProgramFile("REVEILLO.INI"));
        QCOMPARE(keepRunningCheck()->isChecked(), keepRunning);

        // Shown again and closed again: the answer stands.
        mainWindow()->show();
        mainWindow()->close();
        QCOMPARE(set.closeQuestion.asked, 1);
        QCOMPARE(programEnded(set), !keepRunning);
    }

    // Without a tray (as on this platform) the desktop is told once.
    void hiddenWithoutTrayNotifiesOnce() {
        Harness set;
        start(set, kMondayAlarm);
        QVERIFY(set.windowSet->trayIcon() == nullptr);
        mainWindow()->close();
        mainWindow()->show();
        mainWindow()->close();
        QCOMPARE(set.notifier.shown, std::vector<std::string>{kRunsOnText});
        QVERIFY(!programEnded(set));
    }

    void keptChoiceIsNotAskedAgain_data() {
        QTest::addColumn<QByteArray>("choice");
        QTest::addColumn<bool>("ends");
        QTest::newRow("keep running") << QByteArray("Close To Tray=1\r\n") << false;
        QTest::newRow("quit") << QByteArray("Close To Tray=0\r\n") << true;
    }
    void keptChoiceIsNotAskedAgain() {
        QFETCH(QByteArray, choice);
        QFETCH(bool, ends);
        Harness set;
        start(set, kMondayAlarm, choice);
        QCOMPARE(keepRunningCheck()->isChecked(), !ends);
        mainWindow()->close();
        QCOMPARE(set.closeQuestion.asked, 0);
        QCOMPARE(programEnded(set), ends);
    }

    // Chosen in the setup window, the choice counts at once and SAVE keeps it;
    // an enabled day that is not saved yet counts as an alarm too.
    void choiceInTheSetupWindow() {
        Harness set;
        start(set, QByteArray());
        keepRunningCheck()->click(); // off: closing quits
        partOf<QCheckBox>(setupDialog(), "mondayCheck")->click();
        mainWindow()->close();
        QCOMPARE(set.closeQuestion.asked, 0);
        QVERIFY(programEnded(set));

        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        QVERIFY(set.ReadProgramFile("REVEILLO.INI").contains("Close To Tray=0\r\n"));
    }

    // Saving other settings before any choice writes no choice.
    void saveBeforeChoosingKeepsItOpen() {
        Harness set;
        start(set, kMondayAlarm);
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        QVERIFY(!set.ReadProgramFile("REVEILLO.INI").contains("Close To Tray"));
        mainWindow()->close();
        QCOMPARE(set.closeQuestion.asked, 1);
    }
};

QTEST_MAIN(TestKeepRunning)
#include "test_keep_running.moc"
