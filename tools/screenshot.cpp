// Writes a PNG of each of Reveillo's windows into a directory, in the user's language: the
// four main ones, a listed alarm's dialog and the window of a ringing test alarm.
// Usage: reveillo_screenshot OUTDIR PROGRAMDIR
// PROGRAMDIR stands in for the executable's directory (REVEILLO.INI, README.RTF).
#include "app/app_identity.h"
#include "app/system_services.h"
#include "app/window_set.h"
#include "texts/translations.h"
#include "widgets/file_list_box.h"
#include "widgets/services.h"
#include "widgets/window_look.h"
#include "windows/about_dialog.h"
#include "windows/alarm_dialog.h"
#include "windows/alarm_window.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"
#include "windows/tag_editor.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

// Prints messages instead of showing them, so nothing waits for a click.
class PrintedMessages : public MessageBoxes {
  public:
    void show(QWidget*, const QString& caption, const QString& text, unsigned) override {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(caption), qPrintable(text));
    }
};

void save(QWidget* window, const QString& path) {
    showWindow(window);
    QApplication::processEvents();
    window->grab().save(path);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR PROGRAMDIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    identifyApplication();
    // In the language of LANGUAGE / LC_ALL / LC_MESSAGES / LANG, as the program itself.
    installTranslations(app, translationLanguage(QLocale::system().uiLanguages()));
    SystemServices system;
    PrintedMessages messages;
    Services& services = system.services();
    services.messages = &messages;
    services.programDir = QDir(argv[2]).absolutePath() + '/';
    services.settingsFile = services.programDir + QStringLiteral("REVEILLO.INI");
    services.releaseNotesFile = services.programDir + QStringLiteral("README.RTF");
    services.configHome = services.programDir;
    WindowSet set(services);
    const QDir out(argv[1]);
    // Every file the browser shows goes into the playlist, the first stays selected.
    MainWindow& main = set.mainWindow();
    auto* files = main.findChild<FileListBox*>(QStringLiteral("fileList"));
    for (int i = files->count() - 1; i >= 0; --i) {
        files->selectRow(i);
        main.onAddClicked();
    }
    QTimer::singleShot(300, &app, [&] {
        save(&main, out.filePath("main.png"));
        save(&set.setupDialog(), out.filePath("setup.png"));
        save(&set.tagEditor(), out.filePath("tag.png"));
        save(&set.aboutDialog(), out.filePath("about.png"));
        FileDialog playlist;
        AlarmDialog alarm(playlist, *services.dialogs, *services.clock, &set.setupDialog());
        Alarm gym{true, "Gym", 6, 30, 0x2A, std::nullopt, "/home/user/Music/gym.m3u"};
        alarm.setAlarm(gym);
        save(&alarm, out.filePath("alarm-dialog.png"));
        set.setupDialog().findChild<QPushButton*>(QStringLiteral("testAlarmButton"))->click();
        QTimer::singleShot(300, &app, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<AlarmWindow*>(window) != nullptr && window->isVisible())
                    save(window, out.filePath("alarm.png"));
            QApplication::exit(0);
        });
    });
    return QApplication::exec();
}
