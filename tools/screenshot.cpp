// Writes a PNG of each of Reveillo's four windows into a directory.
// Usage: reveillo_screenshot OUTDIR PROGRAMDIR
// PROGRAMDIR stands in for the executable's directory (REVEILLO.INI, README.RTF).
#include "platform/alsa_mixer.h"
#include "platform/posix_player_launcher.h"
#include "platform/system_clock.h"
#include "platform/x11_player_windows.h"
#include "ui/app_title.h"
#include "ui/qt_file_dialogs.h"
#include "ui/rv_about.h"
#include "ui/rv_main.h"
#include "ui/rv_setup.h"
#include "ui/rv_tag.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_main.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {

// Prints messages instead of showing them, so nothing waits for a click.
class PrintedMessages : public MessageBoxes {
  public:
    void Show(const QString& caption, const QString& text, unsigned) override {
        std::fprintf(stderr, "[%s] %s\n", qPrintable(caption), qPrintable(text));
    }
};

void Save(QWidget* window, const QString& path) {
    ShowWindow(window);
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
    QApplication::setApplicationDisplayName(AppTitle());
    SystemClock clock;
    PrintedMessages messages;
    QtFileDialogs dialogs;
    PosixPlayerLauncher launcher;
    AlsaMixer mixer;
    X11PlayerWindows windows;
    Services services{&clock,
                      &messages,
                      &dialogs,
                      &launcher,
                      &mixer,
                      &windows,
                      QDir(argv[2]).absolutePath() + '/',
                      QDir::tempPath() + '/'};
    CreateWindowSet(services);
    const QDir out(argv[1]);
    // Every file the browser shows goes into the playlist, the first stays selected.
    TFileListBox* files = MainForm->ui->FileListBox;
    for (int i = files->count() - 1; i >= 0; --i) {
        files->setCurrentRow(i);
        MainForm->AddbuttonClick();
    }
    QTimer::singleShot(300, [&] {
        Save(MainForm, out.filePath("main.png"));
        Save(setupform, out.filePath("setup.png"));
        Save(EditTag, out.filePath("tag.png"));
        Save(AboutBox, out.filePath("about.png"));
        QApplication::exit(0);
    });
    const int result = QApplication::exec();
    DestroyWindowSet();
    return result;
}
