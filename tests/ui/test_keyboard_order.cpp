// The keyboard walks each window in a sensible order: Tab from control to control, the
// volume bars included, and each window starts with the focus on its first control.
#include "fakes/fake_services.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QtTest>

namespace {

// The controls Tab reaches, in the order it reaches them, from the window's focus chain.
QStringList tabOrder(QWidget* window) {
    QStringList names;
    const auto takesTab = [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        bool part = false; // of a control that takes the focus itself (a spin box's edit)
        for (QWidget* up = w->parentWidget(); up != window && up != nullptr;
             up = up->parentWidget())
            part = part || takesTab(up);
        if (takesTab(w) && !part && !names.contains(w->objectName()))
            names << w->objectName();
    }
    return names;
}

QStringList dayRows() {
    QStringList names;
    for (const char* day :
         {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"})
        for (const char* part : {"Check", "HourSpin", "MinuteSpin", "PlaylistEdit", "BrowseButton"})
            names << QString(day) + part;
    return names;
}

struct StartedWindows : Harness {
    StartedWindows() {
        WritePlayerSettings();
        WriteReadme();
        Create();
    }
};

} // namespace

class TestKeyboardOrder : public QObject {
    Q_OBJECT
  private slots:
    void mainWindowFollowsTheTable() {
        StartedWindows windows;
        const QStringList expected{"driveCombo",    "fileList",          "addButton",
                                   "playNowButton", "directoryList",     "playlistList",
                                   "removeButton",  "shufflePlayButton", "playButton",
                                   "saveAsButton",  "saveListButton",    "openButton",
                                   "setupButton",   "editTagButton",     "stopButton",
                                   "leftVolumeBar", "rightVolumeBar",    "aboutButton"};
        QStringList order = tabOrder(mainWindow());
        order.removeAll(QString()); // the inner parts of the composite widgets have no name
        QCOMPARE(order, expected);
        QCOMPARE(mainWindow()->focusWidget()->objectName(), QString("driveCombo"));
    }

    // Rows first, a day at a time, then the controls under them as they read; controls
    // others add later keep their places between these.
    void setupWindowReadsRowByRow() {
        StartedWindows windows;
        const QStringList expected =
            dayRows() + QStringList{"playerPathEdit", "playerBrowseButton", "snoozeSpin",
                                    "fadeSpin",       "testAlarmButton",    "startMinimizedCheck",
                                    "autostartCheck", "undoButton",         "okButton",
                                    "saveButton"};
        QStringList order = tabOrder(setupDialog());
        order.erase(std::remove_if(order.begin(), order.end(),
                                   [&](const QString& name) { return !expected.contains(name); }),
                    order.end());
        QCOMPARE(order, expected);
        QCOMPARE(setupDialog()->focusWidget()->objectName(), QString("mondayCheck"));
    }

    // Arrows move a focused volume bar; nothing needs the mouse.
    void volumeBarsMoveByKeys_data() {
        QTest::addColumn<QString>("bar");
        QTest::newRow("left") << "leftVolumeBar";
        QTest::newRow("right") << "rightVolumeBar";
    }
    void volumeBarsMoveByKeys() {
        QFETCH(QString, bar);
        StartedWindows windows;
        auto* volume = partOf<QScrollBar>(mainWindow(), qPrintable(bar));
        volume->setValue(30);
        QTest::keyClick(volume, Qt::Key_Right);
        const int step = volume->value() - 30; // which way is louder is the bar's own affair
        QCOMPARE(std::abs(step), 1);
        QTest::keyClick(volume, Qt::Key_Left);
        QTest::keyClick(volume, Qt::Key_Left);
        QCOMPARE(volume->value(), 30 - step);
    }

    // A focused volume bar looks different from the same bar without focus: it is
    // framed in the highlight colour, and Tab moves the frame to the next bar.
    void focusedVolumeBarIsFramed() {
        StartedWindows windows;
        mainWindow()->show();
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        auto* left = partOf<QScrollBar>(mainWindow(), "leftVolumeBar");
        auto* right = partOf<QScrollBar>(mainWindow(), "rightVolumeBar");
        const QColor highlight = left->palette().color(QPalette::Highlight);
        const auto framed = [&](QScrollBar* bar) {
            const QImage image = bar->grab().toImage();
            return image.pixelColor(0, 0) == highlight &&
                   image.pixelColor(image.width() - 1, image.height() - 1) == highlight;
        };
        QVERIFY(!framed(left));
        left->setFocus(Qt::TabFocusReason);
        QVERIFY(left->hasFocus());
        QVERIFY(framed(left));
        QVERIFY(!framed(right));
        QTest::keyClick(left, Qt::Key_Tab);
        QVERIFY(right->hasFocus());
        QVERIFY(!framed(left));
        QVERIFY(framed(right));
    }
};

QTEST_MAIN(TestKeyboardOrder)
#include "test_keyboard_order.moc"
