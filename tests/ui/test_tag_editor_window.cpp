// The tag editor as a window: its keys, coming back to it from a message box or another of
// the program's windows.
#include "tag_editor_fixture.h"

#include "windows/about_dialog.h"

#include <QDialog>

namespace {

enum class Outcome { Saved, Wiped, Untouched };

// A message box stand-in that, like a real one, takes the focus while it is
// up and gives it back when it goes.
class FocusTakingMessages : public RecordedMessages {
  public:
    void show(QWidget* window, const QString& caption, const QString& text,
              unsigned flags) override {
        RecordedMessages::show(window, caption, text, flags);
        QDialog box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }
};

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestTagEditorWindow : public QObject, TagEditorFixture {
    Q_OBJECT

  private slots:
    void init() { makeMusicDirectory(); }
    void cleanup() { closeProgramAndMusic(); }

    // After a real message box has come and gone the editor is active again
    // without losing what the user typed.
    void messageBoxKeepsEntries() {
        Put(Song);
        const UnwritableFile lock(Path());
        if (!lock.Holds())
            QSKIP("this file system lets the process write to a read-only file");
        FocusTakingMessages messages;
        Start(&messages);
        Open();
        Fill("Typed", "", "", "", "");
        QTest::mouseClick(partOf<QPushButton>(tagEditor(), "saveButton"), Qt::LeftButton);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        tagEditor()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tagEditor()));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("Typed"));
        VerifyStillOpen();
    }

    // Coming back from another of the program's windows reloads the fields.
    void activationReloads() {
        Put(TaggedSong);
        Start();
        Open();
        partOf<QLineEdit>(tagEditor(), "titleEdit")->setText("Not saved");
        mainWindow()->onAboutClicked();
        aboutDialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(aboutDialog()));
        tagEditor()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tagEditor()));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("Old Title"));
        QCOMPARE(Get(), TaggedSong);
    }

    // The keyboard: Enter saves, Escape cancels (even on Wipe), Alt+W/S/C.
    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Outcome>("outcome");
        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Enter in a field")
            << "titleEdit" << int(Qt::Key_Return) << none << Outcome::Saved;
        QTest::newRow("keypad Enter")
            << "commentEdit" << int(Qt::Key_Enter) << none << Outcome::Saved;
        QTest::newRow("Escape") << "titleEdit" << int(Qt::Key_Escape) << none << Outcome::Untouched;
        QTest::newRow("Escape on Wipe")
            << "wipeButton" << int(Qt::Key_Escape) << none << Outcome::Untouched;
        QTest::newRow("Alt+W") << "titleEdit" << int(Qt::Key_W) << alt << Outcome::Wiped;
        QTest::newRow("Alt+S") << "titleEdit" << int(Qt::Key_S) << alt << Outcome::Saved;
        QTest::newRow("Alt+C") << "titleEdit" << int(Qt::Key_C) << alt << Outcome::Untouched;
    }
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Outcome, outcome);
        Put(TaggedSong);
        Start();
        Open();
        partOf<QLineEdit>(tagEditor(), "titleEdit")->setText("New");
        auto* target = tagEditor()->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!tagEditor()->isVisible()); // a shortcut's click comes a moment later
        VerifyLeft();
        const QByteArray saved =
            Song + Marker + Block("New", "Old Artist", "Album", "1998", "A comment", 0);
        QCOMPARE(Get(), outcome == Outcome::Saved   ? saved
                        : outcome == Outcome::Wiped ? Song
                                                    : TaggedSong);
    }
};

QTEST_MAIN(TestTagEditorWindow)
#include "test_tag_editor_window.moc"
