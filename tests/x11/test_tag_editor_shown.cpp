// On a real X server with no window manager nothing activates a window that
// is shown, yet the tag editor must show the selected file's tag: a Save
// would otherwise write empty fields over it.
#include "fakes/fake_services.h"
#include "windows/main_window.h"
#include "windows/tag_editor.h"

#include <QTest>

class TestTagEditorShown : public QObject {
    Q_OBJECT
  private slots:
    void fieldsAreLoadedWhenTheEditorOpens() {
        QTemporaryDir music;
        QFile song(music.filePath("song.mp3"));
        QVERIFY(song.open(QIODevice::WriteOnly));
        QByteArray block = "TAG" + QByteArray("Sunrise").leftJustified(30, ' ') +
                           QByteArray("The Early Birds").leftJustified(30, ' ') +
                           QByteArray(30, ' ') + "2026" + QByteArray(30, ' ') + '\0';
        song.write(QByteArray("\xFF\xFB\x90", 3) + QByteArray(4000, '\x55') + '\x1A' + block);
        song.close();

        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        partOf<DirectoryListBox>(mainWindow(), "directoryList")->setDirectory(music.path());
        partOf<FileListBox>(mainWindow(), "fileList")->selectRow(0);
        mainWindow()->onClockTimeout();
        partOf<QPushButton>(mainWindow(), "editTagButton")->click();
        QVERIFY(QTest::qWaitForWindowExposed(tagEditor()));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "titleEdit")->text(), QString("Sunrise"));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "artistEdit")->text(), QString("The Early Birds"));
        QCOMPARE(partOf<QLineEdit>(tagEditor(), "yearEdit")->text(), QString("2026"));
        QVERIFY(set.messages.shown.empty());
    }
};

QTEST_MAIN(TestTagEditorShown)
#include "test_tag_editor_shown.moc"
