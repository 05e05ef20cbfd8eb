// The main window's playlist: add, remove, file information, M3U files, playing.
#include "ui/windows/main_window.h"

#include "core/id3v1.h"
#include "core/m3u.h"
#include "core/plain_path.h"
#include "core/shuffle.h"
#include "platform/paths.h"
#include "ui/support/error_box.h"
#include "ui/support/fs_name.h"
#include "ui/support/gauge_steps.h"
#include "ui/support/playlist_text.h"
#include "ui/support/services.h"
#include "ui/support/sliced_work.h"
#include "ui_main_window.h"

#include <stdexcept>

namespace {

const QString kTemporaryPlaylistName = QStringLiteral("temporary mp3 playlist.m3u");

// The entries of a playlist file as Open probes them, kept apart from the playlist until every
// line is read, so that an abandoned Open leaves no half-read list behind.
struct OpenedEntries {
    std::vector<std::string> paths;
    std::vector<QString> names;
    std::int32_t seconds = 0;
    std::vector<std::string> skipped;

    // Takes one line whose file is `path`; a file that cannot be probed (missing, unreadable, a
    // directory) leaves the line out. A plain absolute path of a file that was just opened is
    // already its own long name, which spares the lookup on every line.
    void add(const std::string& path, const std::string& line) {
        Mp3Probe probe;
        try {
            probe = probeMp3(path);
        } catch (const FileError&) {
            skipped.push_back(line);
            return;
        }
        paths.push_back(isPlainAbsolutePath(path) ? path : longPathForm(path));
        names.push_back(openedDisplayName(probe.tag, line));
        seconds += probe.info.duration;
    }
};

} // namespace

void MainWindow::connectPlaylistHandlers() {
    MessageBoxes& messages = *services_.messages;
    const auto onClick = [&](QPushButton* button, void (MainWindow::*handler)()) {
        connectGuarded(messages, button, &QPushButton::clicked, this, handler);
    };
    onClick(ui->addButton, &MainWindow::onAddClicked);
    onClick(ui->removeButton, &MainWindow::onRemoveClicked);
    onClick(ui->openButton, &MainWindow::onOpenClicked);
    onClick(ui->saveAsButton, &MainWindow::onSaveAsClicked);
    onClick(ui->saveListButton, &MainWindow::onSaveListClicked);
    onClick(ui->playButton, &MainWindow::onPlayClicked);
    onClick(ui->shufflePlayButton, &MainWindow::onShufflePlayClicked);
    onClick(ui->playNowButton, &MainWindow::onPlayNowClicked);
    connectGuarded(messages, ui->fileList, &QAbstractItemView::doubleClicked, this,
                   &MainWindow::onAddClicked);
    connectGuarded(messages, ui->fileList, &FileListBox::changed, this,
                   &MainWindow::onFileListChanged);
    connect(ui->playlistList, &PlaylistList::countChanged, this, &MainWindow::applyControlStates);
    connect(ui->playlistList, &PlaylistList::entrySelectionChanged, this,
            &MainWindow::applyControlStates);
    connect(ui->fileList, &FileListBox::changed, this, &MainWindow::applyControlStates);
    connect(ui->playlistList, &PlaylistList::countChanged, this,
            [this](int count) { ui->statusBar->setPanelText(0, countText(count)); });
    connect(ui->playlistList, &PlaylistList::totalChanged, this,
            [this](std::int32_t seconds) { ui->statusBar->setPanelText(1, totalText(seconds)); });
}

// The tag is read before anything is appended: a file too short for a tag raises an error,
// and nothing is added then. An error of the probe ends the handler with the entry added and
// counted but its time not in the total.
void MainWindow::onAddClicked() {
    const std::string file = ui->fileList->selectedPath();
    if (file.empty())
        return;
    ui->playlistList->appendEntry(file, addedDisplayName(readTag(file), fileNameText(file)));
    ui->playlistList->addSeconds(readMp3Info(file).duration);
}

// The entry's time is probed again from its file after it is gone from the list; an error
// of that probe leaves the total as it was.
void MainWindow::onRemoveClicked() {
    const int row = ui->playlistList->selectedRow();
    if (row < 0)
        return;
    const std::string path = ui->playlistList->takeEntry(row);
    ui->playlistList->selectRow(-1);
    ui->playlistList->addSeconds(-readMp3Info(path).duration);
}

void MainWindow::onFileListChanged() {
    const std::string path = ui->fileList->selectedPath();
    if (path.empty()) {
        showFileStatus(QString());
        return;
    }
    const Mp3Probe probe = probeMp3(path);
    showFileStatus(fileInformationText(probe.tag, probe.info));
}

// Replaces the playlist with the entries of a chosen M3U file. The playlist is emptied once the
// file is chosen; the entries go in all at once when every line is read, and an abandoned or
// failed Open leaves the playlist empty rather than half read. Relative lines name files beside
// the playlist file; lines whose files cannot be read are left out and listed in one message at
// the end.
void MainWindow::onOpenClicked() {
    if (!openPlaylistDialog_.execute(*services_.dialogs, this))
        return;
    ui->playlistList->clearEntries();
    const std::string playlist = fileNameBytes(openPlaylistDialog_.fileName);
    const std::vector<std::string> lines = parseM3u(readWholeFile(playlist));
    OpenedEntries opened;
    opened.paths.reserve(lines.size());
    opened.names.reserve(lines.size());
    const bool read = SlicedWork(this, ui->playlistGauge).run(lines.size(), [&](std::size_t i) {
        opened.add(resolveM3uEntry(lines[i], playlist), lines[i]);
    });
    if (!read)
        return;
    ui->playlistList->replaceEntries(std::move(opened.paths), std::move(opened.names),
                                     opened.seconds);
    if (!opened.skipped.empty())
        services_.messages->show(this, tr("Open playlist"),
                                 skippedLinesText(openPlaylistDialog_.fileName, opened.skipped),
                                 MbOk | MbIconInformation);
}

// The playlist file's text for these lines. A name with a line break or a Ctrl-Z cannot
// stand on an M3U line: such entries are left out and named in one message.
std::string MainWindow::m3uText(const std::vector<std::string>& lines) {
    // Usually every name can stand on a line: FormatM3u then formats them in one pass, and it
    // refuses, having produced nothing, only when one cannot.
    try {
        return formatM3u(lines);
    } catch (const std::invalid_argument&) {
    }
    const M3uEntrySplit split = splitWritableM3uEntries(lines);
    if (!split.refused.empty())
        services_.messages->show(this, tr("Playlist"), refusedEntriesText(split.refused),
                                 MbOk | MbIconInformation);
    return formatM3u(split.writable);
}

// The entries in the given order, each line the entry's short form, or an empty line after
// shortName's message when its file is gone. The lines are made first, in slices that Escape
// can abandon (false, nothing written), and the file is written in one go, so no file stays
// open or half written when an error ends the handler.
bool MainWindow::writePlaylist(const std::vector<std::string>& paths, const QString& fileName) {
    std::vector<std::string> lines;
    lines.reserve(paths.size());
    if (!SlicedWork(this, ui->playlistGauge).run(paths.size(), [&](std::size_t i) {
            lines.push_back(shortName(paths[i]));
        }))
        return false;
    writeWholeFile(fileNameBytes(fileName), m3uText(lines));
    return true;
}

void MainWindow::onSaveAsClicked() {
    if (!savePlaylistDialog_.execute(*services_.dialogs, this))
        return;
    writePlaylist(ui->playlistList->paths(), savePlaylistDialog_.fileName);
}

// Asks for a name only while the dialog still holds its start name; later writes go to the
// name last confirmed.
void MainWindow::onSaveListClicked() {
    if (savePlaylistDialog_.fileName == QStringLiteral("reveillo.m3u") &&
        !savePlaylistDialog_.execute(*services_.dialogs, this))
        return;
    if (savePlaylistDialog_.fileName.isEmpty())
        return;
    writePlaylist(ui->playlistList->paths(), savePlaylistDialog_.fileName);
}

QString MainWindow::temporaryPlaylist() const {
    return services_.cacheDir + kTemporaryPlaylistName;
}

void MainWindow::onPlayClicked() {
    endPlayback();
    if (ui->playlistList->entryCount() == 0)
        return;
    if (!writePlaylist(ui->playlistList->paths(), temporaryPlaylist()))
        return;
    launchPlayer(shortName(fileNameBytes(temporaryPlaylist())));
}

// Writes the playlist in a fresh random order; the gauge follows the entries as their files are
// looked up and stays shown while the file is written.
void MainWindow::onShufflePlayClicked() {
    endPlayback();
    QProgressBar* gauge = ui->playlistGauge;
    const std::vector<std::string>& paths = ui->playlistList->paths();
    gauge->setMaximum(static_cast<int>(paths.size()));
    if (paths.empty())
        return;
    {
        const GaugeShown shown(gauge);
        GaugeSteps steps(gauge, paths.size());
        // Each file is looked up in playlist order, which walks memory in order, and only the
        // finished lines are shuffled: moving a line does not copy its text.
        std::vector<std::string> found;
        found.reserve(paths.size());
        for (const std::string& path : paths) {
            found.push_back(shortName(path));
            steps.reach(found.size());
        }
        std::mt19937_64 engine = freshShuffleEngine();
        std::vector<std::string> lines;
        lines.reserve(found.size());
        for (const std::size_t index : shuffledOrder(found.size(), engine))
            lines.push_back(std::move(found[index]));
        writeWholeFile(fileNameBytes(temporaryPlaylist()), m3uText(lines));
    }
    launchPlayer(shortName(fileNameBytes(temporaryPlaylist())));
}

void MainWindow::onPlayNowClicked() {
    endPlayback();
    launchPlayer(shortName(ui->fileList->selectedPath()));
}
