#pragma once

// The program on stand-ins with its dialogs on screen, for tests on a real X server: each kind
// of dialog it opens, opened as the user opens it, and steps run while the dialog waits.
#include "fakes/fake_services.h"
#include "services/qt_close_question.h"
#include "services/qt_file_dialogs.h"
#include "services/qt_message_boxes.h"
#include "windows/alarm_dialog.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Monday's alarm at 06:01, a player that is not there (the alarm sounds its tone).
inline const QByteArray kDeskSettings =
    "[Reveillo v1.0]\r\nWinplay3Location=/nonexistent/winplay3\r\n\r\n"
    "[Alarms Enabled]\r\nMondayEnabled=1\r\n\r\n"
    "[Alarms Time]\r\nMonday Hour=6\r\nMonday Mins=1\r\n";

// The program on stand-ins, but with the dialogs on screen; the browser shows a folder with
// one MP3 file, chosen.
struct DialogDesk : Harness {
    QtMessageBoxes screenMessages;
    QtFileDialogs screenDialogs;
    QtCloseQuestion screenQuestion;
    QTemporaryDir music;
    QString song = music.filePath("song.mp3");

    DialogDesk() {
        services.messages = &screenMessages;
        services.dialogs = &screenDialogs;
        services.closeQuestion = &screenQuestion;
        WriteProgramFile("REVEILLO.INI", kDeskSettings);
        WriteReadme();
        QFile file(song);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(song));
        file.write(QByteArray(4000, '\x55'));
        file.close();
        Create();
        auto* files = partOf<FileListBox>(mainWindow(), "fileList");
        files->setDirectory(music.path());
        files->selectRow(files->findRow("song.mp3"));
    }
};

inline void click(const QWidget* window, const char* button) {
    partOf<QPushButton>(window, button)->click();
}

// How a dialog is opened, as the user opens it; the last step waits in the dialog.
enum class Opening {
    Open,
    SaveAs,
    PlayerError,
    CloseQuestion,
    DayBrowse,
    PlayerBrowse,
    SetupMessage,
    AlarmDialogBrowse,
    TagEditorError,
    FileNotFound // the Open dialog's own warning about a name typed that is not there
};

inline void openDialog(DialogDesk& desk, Opening opening) {
    MainWindow* main = mainWindow();
    switch (opening) {
    case Opening::Open:
        return click(main, "openButton");
    case Opening::SaveAs:
        click(main, "addButton");
        return click(main, "saveAsButton");
    case Opening::PlayerError: // Play Now without a player
        return click(main, "playNowButton");
    case Opening::CloseQuestion:
        main->close();
        return;
    case Opening::FileNotFound: // runs in the Open dialog, which stays open after its warning
        QTimer::singleShot(0, main, [main] {
            auto* files = main->findChild<QFileDialog*>();
            files->selectFile(QStringLiteral("not there.m3u"));
            static_cast<QDialog*>(files)->accept(); // as Enter in it does
            files->reject();
        });
        return click(main, "openButton");
    case Opening::TagEditorError: // the file went away: its tag cannot be written
        click(main, "editTagButton");
        QFile::remove(desk.song);
        return click(tagEditor(), "saveButton");
    default:
        break;
    }
    click(main, "setupButton");
    switch (opening) {
    case Opening::DayBrowse:
        return click(setupDialog(), "mondayBrowseButton");
    case Opening::PlayerBrowse:
        return click(setupDialog(), "playerBrowseButton");
    case Opening::SetupMessage: // SAVE without a player
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->clear();
        return click(setupDialog(), "saveButton");
    default: // Add in "More alarms", then Browse in the alarm's dialog
        click(setupDialog(), "addAlarmButton");
        return click(setupDialog()->findChild<AlarmDialog*>(), "browseButton");
    }
}

// The window the dialog belongs to.
inline QWidget* ownerOf(Opening opening) {
    switch (opening) {
    case Opening::DayBrowse:
    case Opening::PlayerBrowse:
    case Opening::SetupMessage:
        return setupDialog();
    case Opening::AlarmDialogBrowse:
        return setupDialog()->findChild<AlarmDialog*>();
    case Opening::TagEditorError:
        return tagEditor();
    case Opening::FileNotFound:
        return mainWindow()->findChild<QFileDialog*>();
    default:
        return mainWindow();
    }
}

// Runs `steps` inside the event loop of the dialog that `open` opens and waits in (a dialog of
// the class named, the top modal one), then cancels the dialog. False when no such dialog came up.
inline bool whileDialogOpen(const std::function<void()>& open, const char* dialogClass,
                            const std::function<void(QDialog*)>& steps) {
    bool ran = false;
    const QDeadlineTimer deadline(20000);
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const bool shown = dialog && dialog->inherits(dialogClass) && dialog->isVisible();
        if (!shown && !deadline.hasExpired())
            return;
        watch.stop();
        ran = shown;
        if (shown)
            steps(dialog);
        if (dialog) // also a dialog of another kind, so that `open` returns
            dialog->reject();
    });
    watch.start();
    open(); // returns when the dialog closes
    return ran;
}
