// The setup window on a real X server under a window manager, on whatever screen CTest gives
// it (1280x1024, 1024x600, 1280x1024 at a scale of 2): the window and its frame lie on the
// screen, Tab reaches every control down to the last and scrolls each into view, and the
// note about a missing player shows whole. Where the screen holds the design, the window
// is as designed, with nothing to scroll.
#include "fakes/fake_services.h"
#include "texts/problem_text.h"
#include "x11/keys.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// Xlib's macros (None, Bool, ...) would confuse moc and Qt's headers: after them.
#include "x11/desktop.h"

namespace {

const QSize kDesign(600, 626);

QRect globalRect(const QWidget* w) {
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of the screen a user sees of a control: where the screen, the window and the
// scroll area's view all show it.
QRect seenPart(const QWidget* control) {
    const auto* scroll = partOf<QScrollArea>(setupDialog(), "pageScroll");
    return globalRect(control) & globalRect(scroll->viewport()) & globalRect(setupDialog()) &
           setupDialog()->screen()->geometry();
}

// The setup window shown and framed by the window manager.
bool shownFramed() {
    SetupDialog* setup = setupDialog();
    return QTest::qWaitForWindowActive(setup) &&
           QTest::qWaitFor([setup] { return setup->frameGeometry() != setup->geometry(); });
}

} // namespace

class TestSetupFitsScreen : public QObject {
    Q_OBJECT
  private slots:
    void windowAndControlsOnScreen() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        mainWindow()->onSetupClicked();
        QVERIFY(shownFramed());
        SetupDialog* setup = setupDialog();
        const QRect screen = setup->screen()->geometry();
        QVERIFY2(screen.contains(setup->frameGeometry()),
                 qPrintable(rectText(setup->frameGeometry()) + " on " + rectText(screen)));

        // From the first control to the last, each comes fully into view as Tab reaches it.
        QStringList reached;
        QStringList unseen;
        QCOMPARE(QApplication::focusWidget(), partOf<QWidget>(setup, "mondayCheck"));
        for (int step = 0; step < 80 && !reached.contains("keepRunningCheck"); ++step) {
            QWidget* focus = QApplication::focusWidget();
            reached << focus->objectName();
            if (seenPart(focus) != globalRect(focus))
                unseen << focus->objectName() + " " + rectText(globalRect(focus));
            press(Qt::Key_Tab);
        }
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
        for (const char* name : {"undoButton", "okButton", "saveButton", "startMinimizedCheck",
                                 "autostartCheck", "wakeComputerCheck", "keepRunningCheck"})
            QVERIFY2(reached.contains(name), name);

        // Where the screen holds the design with its frame, nothing scrolls.
        const QMargins frame(setup->geometry().left() - setup->frameGeometry().left(),
                             setup->geometry().top() - setup->frameGeometry().top(),
                             setup->frameGeometry().right() - setup->geometry().right(),
                             setup->frameGeometry().bottom() - setup->geometry().bottom());
        const QSize room = setup->screen()->availableGeometry().marginsRemoved(frame).size();
        const auto* scroll = partOf<QScrollArea>(setup, "pageScroll");
        if (room.width() >= kDesign.width() && room.height() >= kDesign.height()) {
            QCOMPARE(setup->size(), kDesign);
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        } else {
            QVERIFY(scroll->verticalScrollBar()->isVisible());
        }
    }

    // With no player found, the note that names the packages wraps and the window shows all
    // of it: at once where the screen holds the window, scrolled into view where not.
    void missingPlayerNoteShowsWhole() {
        Harness set;
        set.services.searchPath = "/nonexistent";
        set.WriteReadme();
        set.Create();
        QVERIFY(shownFramed());
        SetupDialog* setup = setupDialog();
        auto* note = partOf<QLabel>(setup, "playerNoteLabel");
        QCOMPARE(note->text(), noPlayerText());
        QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
                 qPrintable(QString::number(note->height())));
        QVERIFY(note->parentWidget()->rect().contains(note->geometry()));
        auto* scroll = partOf<QScrollArea>(setup, "pageScroll");
        scroll->ensureWidgetVisible(note);
        QCOMPARE(seenPart(note), globalRect(note));
        auto* path = partOf<QLabel>(setup, "settingsPathLabel");
        QVERIFY(path->y() >= note->geometry().bottom());
        QVERIFY(note->parentWidget()->rect().contains(path->geometry()));
    }
};

int main(int argc, char** argv) {
    return runOnDesktop<TestSetupFitsScreen>(argc, argv, false);
}

#include "test_setup_fits_screen.moc"
