// The main window's playlist: add, remove, file information, M3U files, playing.
#include "windows/main_window.h"

#include "core/id3v1.h"
#include "core/m3u.h"
#include "core/plain_path.h"
#include "core/shuffle.h"
#include "platform/paths.h"
#include "texts/fs_name.h"
#include "texts/playlist_text.h"
#include "ui_main_window.h"
#include "widgets/error_box.h"
#include "widgets/gauge_steps.h"
#include "widgets/playlist_model.h"
#include "widgets/services.h"
#include "widgets/sliced_work.h"

#include <stdexcept>

namespace {

const QString kTemporaryPlaylistName = QStringLiteral("temporary mp3 playlist.m3u");

// The entries of a playlist file as Open probes them, kept apart from the playlist until every
// line is read, so that an abandoned Open leaves no half-read list behind. The lines left out
// are kept as views of the lines read, which outlive them: a line can be megabytes long.
struct OpenedEntries {
    PlaylistEntries entries;
    std::vector<std::string_view> skipped;

    // Takes one line of the playlist file `playlist`. A line that cannot be a path (megabytes
    // long, or holding a NUL) is left out at once; so is one whose file cannot be probed
    // (missing, unreadable, a directory). A plain absolute path of a file that was just opened
    // is already its own long name, which spares the lookup on every line.
    void add(const std::string& line, const std::string& playlist) {
        if (!canBePath(line)) {
            skipped.push_back(line);
            return;
        }
        const std::string path = resolveM3uEntry(line, playlist);
        Mp3Probe probe;
        try {
            probe = probeMp3(path);
        } catch (const FileError&) {
            skipped.push_back(line);
            return;
        }
        entries.push(isPlainAbsolutePath(path) ? path : longPathForm(path),
                     openedDisplayName(probe.tag, line), probe.info.playingTime);
    }
};

// The files of an Add of several, probed in list order; a file that cannot be probed is left
// out and named afterwards, so that one bad file does not stop the rest.
struct AddedEntries {
    PlaylistEntries entries;
    std::vector<std::string> skipped;

    void add(const std::string& path) {
        Mp3Probe probe;
        try {
            probe = probeMp3(path);
        } catch (const FileError&) {
            skipped.push_back(path.substr(path.rfind('/') + 1));
            return;
        }
        entries.push(path, addedDisplayName(probe.tag, fileNameText(path)), probe.info.playingTime);
    }
};

} // namespace

void MainWindow::connectPlaylistHandlers() {
    MessageBoxes& messages = *services_.messages;
    const auto onClick = [&](QPushButton* button, void (MainWindow::*handler)()) {
        connectGuarded(messages, button, &QPushButton::clicked, this, handler);
    };
    onClick(ui_->addButton, &MainWindow::onAddClicked);
    onClick(ui_->removeButton, &MainWindow::onRemoveClicked);
    onClick(ui_->openButton, &MainWindow::onOpenClicked);
    onClick(ui_->saveAsButton, &MainWindow::onSaveAsClicked);
    onClick(ui_->saveListButton, &MainWindow::onSaveListClicked);
    onClick(ui_->playButton, &MainWindow::onPlayClicked);
    onClick(ui_->shufflePlayButton, &MainWindow::onShufflePlayClicked);
    onClick(ui_->playNowButton, &MainWindow::onPlayNowClicked);
    connectGuarded(messages, ui_->fileList, &QAbstractItemView::doubleClicked, this,
                   &MainWindow::onAddClicked);
    connectGuarded(messages, ui_->fileList, &FileListBox::changed, this,
                   &MainWindow::onFileListChanged);
    connect(ui_->playlistList, &PlaylistList::countChanged, this, &MainWindow::applyControlStates);
    connect(ui_->playlistList, &PlaylistList::entrySelectionChanged, this,
            &MainWindow::applyControlStates);
    connect(ui_->fileList, &FileListBox::changed, this, &MainWindow::applyControlStates);
    connect(ui_->playlistList, &PlaylistList::countChanged, this,
            [this](int count) { ui_->statusBar->setPanelText(0, countText(count)); });
    connect(ui_->playlistList, &PlaylistList::totalChanged, this,
            [this](PlayingTime total) { ui_->statusBar->setPanelText(1, totalText(total)); });
}

// Appends the browser's selected files in list order. One file is probed (its tag and playing
// time, one open) before anything is appended: an error, such as a file too short for a tag,
// ends the handler with nothing added. Several are probed in slices that keep the clock and an
// alarm going and that Escape abandons (nothing added); they go in at once at the end, those
// that cannot be probed left out and named in one message.
void MainWindow::onAddClicked() {
    const std::vector<std::string> files = ui_->fileList->selectedPaths();
    if (files.empty())
        return;
    if (files.size() == 1) {
        const std::string& file = files.front();
        const Mp3Probe probe = probeMp3(file);
        ui_->playlistList->appendEntry(file, addedDisplayName(probe.tag, fileNameText(file)),
                                       probe.info.playingTime);
        return;
    }
    AddedEntries added;
    added.entries.reserve(files.size());
    if (!SlicedWork(this, ui_->playlistGauge).run(files.size(), [&](std::size_t i) {
            added.add(files[i]);
        }))
        return;
    ui_->playlistList->appendEntries(std::move(added.entries));
    if (!added.skipped.empty())
        services_.messages->show(this, tr("Playlist"), unreadableFilesText(added.skipped),
                                 MbOk | MbIconInformation);
}

// The entry takes off the total exactly the time it was added with, whether or not its file is
// still there.
void MainWindow::onRemoveClicked() {
    const int row = ui_->playlistList->selectedRow();
    if (row < 0)
        return;
    ui_->playlistList->takeEntry(row);
    ui_->playlistList->selectRow(-1);
}

void MainWindow::onFileListChanged() {
    const std::string path = ui_->fileList->selectedPath();
    if (path.empty()) {
        showFileStatus(QString());
        return;
    }
    const Mp3Probe probe = probeMp3(path);
    showFileStatus(fileInformationText(probe.tag, probe.info));
}

// Replaces the playlist with the entries of a chosen M3U file. A file that is not text (a
// picture or an MP3 file chosen by mistake) is refused and the playlist stays as it was. Any
// other is read: the playlist is emptied, and the entries go in all at once when every line
// is read, so an abandoned or failed Open leaves the playlist empty rather than half read.
// Reading the file and splitting its lines is one pass over its bytes; the lines are probed
// in slices. Relative lines name files beside the playlist file; lines whose files cannot be
// read are left out and listed in one message at the end.
void MainWindow::onOpenClicked() {
    if (!openPlaylistDialog_.execute(*services_.dialogs, this))
        return;
    const std::string playlist = fileNameBytes(openPlaylistDialog_.fileName);
    std::string bytes;
    try {
        bytes = readWholeFile(playlist);
    } catch (...) {
        ui_->playlistList->clearEntries(); // a failed Open leaves the playlist empty
        throw;
    }
    if (!isM3uText(bytes)) {
        services_.messages->show(
            this, tr("Open playlist"),
            tr("%1 is not a playlist: it is not a text file.").arg(openPlaylistDialog_.fileName),
            MbOk | MbIconStop);
        return;
    }
    ui_->playlistList->clearEntries();
    const std::vector<std::string> lines = parseM3u(bytes);
    OpenedEntries opened;
    opened.entries.reserve(lines.size());
    const bool read = SlicedWork(this, ui_->playlistGauge).run(lines.size(), [&](std::size_t i) {
        opened.add(lines[i], playlist);
    });
    if (!read)
        return;
    ui_->playlistList->replaceEntries(std::move(opened.entries));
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
    if (!SlicedWork(this, ui_->playlistGauge).run(paths.size(), [&](std::size_t i) {
            lines.push_back(shortName(paths[i]));
        }))
        return false;
    writeWholeFile(fileNameBytes(fileName), m3uText(lines));
    return true;
}

void MainWindow::onSaveAsClicked() {
    if (!savePlaylistDialog_.execute(*services_.dialogs, this))
        return;
    writePlaylist(ui_->playlistList->paths(), savePlaylistDialog_.fileName);
}

// Asks for a name only while the dialog still holds its start name; later writes go to the
// name last confirmed.
void MainWindow::onSaveListClicked() {
    if (savePlaylistDialog_.fileName == QStringLiteral("reveillo.m3u") &&
        !savePlaylistDialog_.execute(*services_.dialogs, this))
        return;
    if (savePlaylistDialog_.fileName.isEmpty())
        return;
    writePlaylist(ui_->playlistList->paths(), savePlaylistDialog_.fileName);
}

QString MainWindow::temporaryPlaylist() const {
    return services_.cacheDir + kTemporaryPlaylistName;
}

void MainWindow::onPlayClicked() {
    endPlayback();
    if (ui_->playlistList->entryCount() == 0)
        return;
    if (!writePlaylist(ui_->playlistList->paths(), temporaryPlaylist()))
        return;
    launchPlayer(shortName(fileNameBytes(temporaryPlaylist())));
}

// Writes the playlist in a fresh random order; the gauge follows the entries as their files are
// looked up and stays shown while the file is written.
void MainWindow::onShufflePlayClicked() {
    endPlayback();
    QProgressBar* gauge = ui_->playlistGauge;
    const std::vector<std::string>& paths = ui_->playlistList->paths();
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
    launchPlayer(shortName(ui_->fileList->selectedPath()));
}
