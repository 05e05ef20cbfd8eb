// On a real X server with no window manager nothing activates a window that
// is shown, yet the tag editor must show the selected file's tag: a Save
// would otherwise write empty fields over it.
#include "fakes/fake_services.h"
#include "ui/rv_main.h"
#include "ui/rv_tag.h"
#include "ui_rv_main.h"
#include "ui_rv_tag.h"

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

        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
        MainForm->ui->DirectoryListBox1->SetDirectory(music.path());
        MainForm->ui->FileListBox->setCurrentRow(0);
        MainForm->Timer1Timer();
        MainForm->ui->EditTagButton->click();
        QVERIFY(QTest::qWaitForWindowExposed(EditTag));
        QCOMPARE(EditTag->ui->Title->text(), QString("Sunrise"));
        QCOMPARE(EditTag->ui->Artist->text(), QString("The Early Birds"));
        QCOMPARE(EditTag->ui->Year->text(), QString("2026"));
        QVERIFY(set.messages.shown.empty());
    }
};

QTEST_MAIN(TestTagEditorShown)
#include "test_tag_editor_shown.moc"
