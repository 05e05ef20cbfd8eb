/*
 * Creates, shows and destroys the program's four windows, which are reached through global
 * pointers. Creation assigns each pointer before running that window's creation handler, because
 * the handler is called through the pointer. Destruction goes in the reverse order and then clears
 * the pointers.
 */
#include "ui/windows.h"

#include "ui/error_box.h"
#include "ui/rv_about.h"
#include "ui/rv_main.h"
#include "ui/rv_setup.h"
#include "ui/rv_tag.h"
#include "ui/services.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

TMainForm* MainForm = nullptr;
Tsetupform* setupform = nullptr;
TEditTag* EditTag = nullptr;
TAboutBox* AboutBox = nullptr;

// The pictures live in this static library; they are registered once before any window needs them.
static void InitResources() {
    // The macro does not work inside a namespace, so this function stays at file scope.
    Q_INIT_RESOURCE(resources);
}

void CreateWindowSet(Services& services) {
    InitResources();
    MessageBoxes& messages = *services.messages;
    MainForm = new TMainForm(services);
    // On the first creation the other three pointers are still null while this handler runs, so it
    // must not use those windows.
    RunGuarded(messages, [] { MainForm->FormCreate(); });
    ShowWindow(MainForm);
    setupform = new Tsetupform(services);
    RunGuarded(messages, [] { setupform->FormCreate(); });
    EditTag = new TEditTag(services);
    AboutBox = new TAboutBox(services);
    RunGuarded(messages, [] { AboutBox->FormCreate(); });
}

void DestroyWindowSet() {
    // Deleting a null pointer does nothing, so this also works before any window exists.
    delete AboutBox;
    delete EditTag;
    delete setupform;
    delete MainForm;
    AboutBox = nullptr;
    EditTag = nullptr;
    setupform = nullptr;
    MainForm = nullptr;
}

void ShowWindow(QWidget* window) {
    constexpr const char* placed = "rvPlaced";
    if (!window->property(placed).toBool()) {
        window->setProperty(placed, true);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            // With 1920 by 1040 pixels available from (0, 0), a frame of 800 by 600 gets its top
            // left corner at (560, 220).
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void SetUpWindowLook(QWidget* window) {
    window->setFixedSize(window->size());
    window->setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    QFont base = window->font();
    base.setPixelSize(11);
    window->setFont(base);
}
