// The baseline of the start-up and idle benchmarks: a plain Qt Widgets window with the same
// kinds of widgets, the same background picture and icon, the same size and the same 100 ms
// clock timer as Reveillo's main window, and no program behind them. Whatever Reveillo costs
// beyond this window is its own.
//
//   bare_window [FOLDER]   the tree and the file list show FOLDER (the home folder by default)
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

namespace {

constexpr int kTickMs = 100;
constexpr int kLargeTextPixels = 16;

// Places a child at a fixed spot, as the main window's design does.
template <typename Widget> Widget* placed(QWidget* parent, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setGeometry(geometry);
    return widget;
}

QPushButton* button(QWidget* parent, const QString& text, const QRect& geometry) {
    QPushButton* widget = placed<QPushButton>(parent, geometry);
    widget->setText(text);
    return widget;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry) {
    QLabel* widget = placed<QLabel>(parent, geometry);
    widget->setText(text);
    return widget;
}

// The folder's ancestors from the root down, each opened, and its folders below it.
void fillDirectoryTree(QTreeWidget* tree, const QDir& home) {
    const QIcon open = tree->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = tree->style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem* parent = nullptr;
    for (const QString& part : home.absolutePath().split('/')) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, part.isEmpty() ? QStringLiteral("/") : part);
        item->setIcon(0, open);
        item->setExpanded(true);
        parent = item;
    }
    for (const QString& name : home.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, name);
        item->setIcon(0, closed);
    }
    tree->setCurrentItem(parent);
}

void fillFileList(QListWidget* list, const QDir& home) {
    list->addItems(home.entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name));
}

QScrollBar* volumeBar(QWidget* parent, const QRect& geometry) {
    QScrollBar* bar = placed<QScrollBar>(parent, geometry);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, 100);
    return bar;
}

// Three sunken panels along the bottom edge, the last one taking the rest of the width.
QFrame* statusBar(QWidget* parent, const QRect& geometry) {
    QFrame* bar = placed<QFrame>(parent, geometry);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const QStringList texts = {"0 file(s) in playlist", "00:00", ""};
    const int widths[] = {112, 40, 0};
    for (int i = 0; i < 3; ++i) {
        const int width = widths[i];
        auto* panel = new QLabel(texts[i], bar);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (width > 0)
            panel->setFixedWidth(width);
        layout->addWidget(panel, width > 0 ? 0 : 1);
    }
    return bar;
}

void addBrowser(QWidget* window, const QDir& home) {
    placed<QComboBox>(window, {10, 47, 188, 18})->addItem(QStringLiteral("/"));
    QTreeWidget* tree = placed<QTreeWidget>(window, {10, 71, 188, 103});
    tree->setHeaderHidden(true);
    fillDirectoryTree(tree, home);
    fillFileList(placed<QListWidget>(window, {205, 47, 363, 103}), home);
    button(window, QStringLiteral("Add >>"), {206, 155, 49, 17});
    button(window, QStringLiteral("Play Now"), {270, 155, 64, 17});
    button(window, QStringLiteral("Edit Tag"), {341, 155, 54, 17});
    placed<QProgressBar>(window, {457, 161, 111, 17})->setVisible(false);
}

// The picture behind every other control, stretched over all but the status bar.
void addBackground(QWidget* window) {
    QLabel* picture = placed<QLabel>(window, {0, 0, 576, 418});
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/main_background.png")));
}

QFont largeFont(const QWidget* window) {
    QFont font = window->font();
    font.setPixelSize(kLargeTextPixels);
    return font;
}

void addPlaylist(QWidget* window) {
    QLabel* title = label(window, QStringLiteral("Playlist"), {10, 175, 49, 20});
    title->setFont(largeFont(window));
    title->adjustSize();
    placed<QListWidget>(window, {10, 197, 558, 158});
    const QStringList texts = {"<< Remove",  "Shuffle Play", "Play", "Setup",
                               "Save As...", "Save List",    "Open", "Stop"};
    for (int i = 0; i < texts.size(); ++i) {
        const int column = i % 4;
        const int row = i / 4;
        button(window, texts[i], {10 + column * 71, 366 + row * 25, 64, 17});
    }
    button(window, QStringLiteral("INFO"), {291, 366, 33, 17});
}

void addVolume(QWidget* window) {
    label(window, QStringLiteral("Volume"), {445, 370, 46, 15});
    label(window, QStringLiteral("L"), {488, 362, 7, 16});
    label(window, QStringLiteral("R"), {488, 378, 10, 15});
    volumeBar(window, {501, 366, 70, 10});
    volumeBar(window, {501, 378, 70, 10});
}

// The clock label shows the weekday and the time, looked at every tick; an unchanged text
// leaves the label as it is.
void startClock(QWidget* window, QTimer* timer) {
    QLabel* clock = label(window, QStringLiteral("Initializing..."), {202, 175, 79, 20});
    clock->setFont(largeFont(window));
    QObject::connect(timer, &QTimer::timeout, clock, [clock] {
        const QString text =
            QDateTime::currentDateTime().toString(QStringLiteral("dddd - HH:mm:ss"));
        if (clock->text() == text)
            return;
        clock->setText(text);
        clock->adjustSize();
    });
    timer->start(kTickMs);
}

void showCentred(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    window.setFixedSize(575, 437);
    QFont font = window.font();
    font.setPixelSize(11);
    window.setFont(font);
    addBackground(&window);
    const QStringList arguments = QApplication::arguments();
    addBrowser(&window, arguments.size() > 1 ? QDir(arguments.at(1)) : QDir::home());
    addPlaylist(&window);
    addVolume(&window);
    statusBar(&window, {0, 418, 575, 18});
    QTimer timer;
    startClock(&window, &timer);
    showCentred(&window);
    return QApplication::exec();
}
