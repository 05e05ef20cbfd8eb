// The main window's playlist: add, remove, file information, M3U files, playing.
#include "ui/rv_main.h"

#include "core/m3u.h"
#include "core/plain_path.h"
#include "core/rv_id3.h"
#include "core/shuffle.h"
#include "platform/paths.h"
#include "ui/error_box.h"
#include "ui/playlist_text.h"
#include "ui/services.h"
#include "ui_rv_main.h"

#include <QFile>

namespace {

const QString TemporaryPlaylistName = QStringLiteral("temporary mp3 playlist.m3u");

std::string Encoded(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Shows the gauge for as long as it lives, so that an error while the shuffled playlist is
// being written hides it as well.
class GaugeShown {
  public:
    explicit GaugeShown(QProgressBar* gauge) : gauge_(gauge) {
        gauge_->setValue(0);
        gauge_->show();
    }
    ~GaugeShown() { gauge_->hide(); }
    GaugeShown(const GaugeShown&) = delete;
    GaugeShown& operator=(const GaugeShown&) = delete;

  private:
    QProgressBar* gauge_;
};

} // namespace

void TMainForm::ConnectPlaylistHandlers() {
    MessageBoxes& messages = *services_.messages;
    ConnectGuarded(messages, ui->Addbutton, &QPushButton::clicked, this,
                   &TMainForm::AddbuttonClick);
    ConnectGuarded(messages, ui->FileListBox, &QListWidget::itemDoubleClicked, this,
                   &TMainForm::AddbuttonClick);
    ConnectGuarded(messages, ui->RemoveButton, &QPushButton::clicked, this,
                   &TMainForm::RemoveButtonClick);
    ConnectGuarded(messages, ui->FileListBox, &TFileListBox::Changed, this,
                   &TMainForm::FileListBoxChange);
    ConnectGuarded(messages, ui->OpenButton, &QPushButton::clicked, this,
                   &TMainForm::OpenButtonClick);
    ConnectGuarded(messages, ui->SaveAsButton, &QPushButton::clicked, this,
                   &TMainForm::SaveAsButtonClick);
    ConnectGuarded(messages, ui->SaveListButton, &QPushButton::clicked, this,
                   &TMainForm::SaveListButtonClick);
    ConnectGuarded(messages, ui->PlayButton, &QPushButton::clicked, this,
                   &TMainForm::PlayButtonClick);
    ConnectGuarded(messages, ui->ShufflePlayButton, &QPushButton::clicked, this,
                   &TMainForm::ShufflePlayButtonClick);
    ConnectGuarded(messages, ui->Playnowbutton, &QPushButton::clicked, this,
                   &TMainForm::PlaynowbuttonClick);
}

void TMainForm::ShowPlaylistCount() {
    ui->StatusBar->SetPanelText(0, CountText(PlaylistCount));
}

void TMainForm::ShowPlaylistTotal() {
    ui->StatusBar->SetPanelText(1, TotalText(PlaylistSeconds));
}

// The tag is read before anything is appended: a file too short for a tag raises an error,
// and the two lists must not disagree afterwards. An error of the probe ends the handler with
// the entry added and counted but its time not in the total.
void TMainForm::AddbuttonClick() {
    const QString path = ui->FileListBox->FileName();
    if (path.isEmpty())
        return;
    const std::string file = Encoded(path);
    const bool tagged = ReadTag(file);
    FullNamesList.append(path);
    ui->ListBox->addItem(AddedDisplayName(tagged ? &TagRecord : nullptr, path));
    ++PlaylistCount;
    ShowPlaylistCount();
    ReadMp3Info(file);
    PlaylistSeconds += Mp3Info.Duration;
    ShowPlaylistTotal();
}

// The entry's time is probed again from its file after it is gone from both lists; an error
// of that probe leaves the total as it was.
void TMainForm::RemoveButtonClick() {
    const QList<QListWidgetItem*> selected = ui->ListBox->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = ui->ListBox->row(selected.first());
    const QString fullName = FullNamesList.at(index);
    FullNamesList.removeAt(index);
    delete ui->ListBox->takeItem(index);
    ui->ListBox->clearSelection();
    ui->ListBox->setCurrentItem(nullptr);
    if (PlaylistCount > 0)
        --PlaylistCount;
    ShowPlaylistCount();
    ReadMp3Info(Encoded(fullName));
    PlaylistSeconds -= Mp3Info.Duration;
    ShowPlaylistTotal();
}

void TMainForm::FileListBoxChange() {
    const QString path = ui->FileListBox->FileName();
    if (path.isEmpty()) {
        ui->StatusBar->SetPanelText(2, QString());
        return;
    }
    const bool tagged = ReadMp3InfoAndTag(Encoded(path));
    ui->StatusBar->SetPanelText(2, FileInformationText(tagged ? &TagRecord : nullptr, Mp3Info));
}

void TMainForm::ClearPlaylist() {
    PlaylistCount = 0;
    PlaylistSeconds = 0;
    FullNamesList.clear();
    ui->ListBox->clear();
    ShowPlaylistCount();
    ShowPlaylistTotal();
}

// Appends one playlist line whose file is `path`; false, with nothing changed, when the file
// cannot be probed (missing, unreadable, a directory). A plain absolute path of a file that was
// just opened is already its own long name, which spares the lookup on every line.
bool TMainForm::AppendOpenedEntry(const std::string& path, const std::string& line) {
    bool tagged = false;
    try {
        tagged = ReadMp3InfoAndTag(path);
    } catch (const FileError&) {
        return false;
    }
    ++PlaylistCount;
    PlaylistSeconds += Mp3Info.Duration;
    ShowPlaylistTotal();
    const QString fullPath = Decoded(path);
    FullNamesList.append(IsPlainAbsolutePath(path) ? fullPath : LongName(fullPath));
    ui->ListBox->addItem(OpenedDisplayName(tagged ? &TagRecord : nullptr, line));
    return true;
}

// Replaces the playlist with the entries of a chosen M3U file. Relative lines name files
// beside the playlist file; lines whose files cannot be read are left out and listed in one
// message at the end.
void TMainForm::OpenButtonClick() {
    if (!OpenListDialog.Execute(*services_.dialogs))
        return;
    ClearPlaylist();
    const std::string playlist = Encoded(OpenListDialog.fileName);
    std::vector<std::string> skipped;
    for (const std::string& line : ParseM3u(ReadWholeFile(playlist))) {
        if (!AppendOpenedEntry(ResolveM3uEntry(line, playlist), line))
            skipped.push_back(line);
    }
    ShowPlaylistCount();
    if (!skipped.empty())
        services_.messages->Show(QStringLiteral("Open playlist"),
                                 SkippedLinesText(OpenListDialog.fileName, skipped),
                                 MbOk | MbIconInformation);
}

QString TMainForm::LongName(const QString& path) {
    return Decoded(LongPathForm(Encoded(path)));
}

// The line written for an entry: its short form, or an empty line after ShortName's message
// when its file is gone.
std::string TMainForm::ShortNameLine(qsizetype index) {
    return Encoded(ShortName(FullNamesList.at(index)));
}

// Every entry in playlist order. The lines are made first and the file is written in one go,
// so no file stays open when an error ends the handler.
void TMainForm::WritePlaylist(const QString& fileName) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(FullNamesList.size()));
    for (qsizetype i = 0; i < FullNamesList.size(); ++i)
        lines.push_back(ShortNameLine(i));
    WriteWholeFile(Encoded(fileName), FormatM3u(lines));
}

void TMainForm::SaveAsButtonClick() {
    if (!SavePlaylist.Execute(*services_.dialogs))
        return;
    WritePlaylist(SavePlaylist.fileName);
}

// Asks for a name only while the dialog still holds its start name; later writes go to the
// name last confirmed.
void TMainForm::SaveListButtonClick() {
    if (SavePlaylist.fileName == QStringLiteral("reveillo.m3u") &&
        !SavePlaylist.Execute(*services_.dialogs))
        return;
    if (SavePlaylist.fileName.isEmpty())
        return;
    WritePlaylist(SavePlaylist.fileName);
}

QString TMainForm::TemporaryPlaylist() const {
    return services_.cacheDir + TemporaryPlaylistName;
}

void TMainForm::PlayButtonClick() {
    if (PlaylistCount == 0)
        return;
    WritePlaylist(TemporaryPlaylist());
    LaunchPlayer(ShortName(TemporaryPlaylist()));
}

// Writes the playlist in a fresh random order; the gauge steps once per entry written.
void TMainForm::ShufflePlayButtonClick() {
    QProgressBar* gauge = ui->PlaylistGauge;
    gauge->setMaximum(PlaylistCount);
    if (PlaylistCount == 0)
        return;
    {
        const GaugeShown shown(gauge);
        std::mt19937_64 engine = FreshShuffleEngine();
        const std::vector<std::size_t> order =
            ShuffledOrder(static_cast<std::size_t>(FullNamesList.size()), engine);
        std::vector<std::string> lines;
        lines.reserve(order.size());
        for (const std::size_t index : order) {
            lines.push_back(ShortNameLine(static_cast<qsizetype>(index)));
            gauge->setValue(gauge->value() + 1);
        }
        WriteWholeFile(Encoded(TemporaryPlaylist()), FormatM3u(lines));
    }
    LaunchPlayer(ShortName(TemporaryPlaylist()));
}

void TMainForm::PlaynowbuttonClick() {
    LaunchPlayer(ShortName(ui->FileListBox->FileName()));
}
