// The settings file: LoadSettings and SaveSettings copy its 34 keys between
// "REVEILLO.INI" and the controls of the setup window and the main window.
#include "ui/rv_setup.h"

#include "core/profile_file.h"
#include "ui/rv_main.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_main.h"
#include "ui_rv_setup.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <array>

namespace {

const char* const MainSection = "Reveillo v1.0";
const char* const PlaylistsSection = "Playlists";
const char* const EnabledSection = "Alarms Enabled";
const char* const TimeSection = "Alarms Time";
const char* const LastTimeSection = "LastTimeInfos";

constexpr int DefaultHour = 12;
constexpr int DefaultMinute = 0;
constexpr int DefaultVolume = 35;
constexpr int VolumeMin = 0;
constexpr int VolumeMax = 65;

// The days as the keys spell them, Monday first.
const std::array<std::string, 7> DayKeys = {"Monday", "Thuesday", "Wednesday", "Thursday",
                                            "Friday", "Saterday", "Sunday"};

// The weekday number (1 = Sunday .. 7 = Saturday) of the i-th day, Monday first.
int WeekdayOf(std::size_t mondayFirst) {
    return static_cast<int>(mondayFirst + 1) % 7 + 1;
}

std::string Bytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

QString Text(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

QString ReadText(const ProfileFile& ini, const char* section, const std::string& key) {
    return Text(ini.ReadString(section, key, std::string()));
}

void WriteText(ProfileFile& ini, const char* section, const std::string& key, const QString& text) {
    ini.WriteString(section, key, Bytes(text));
}

// The directory part of a file name, with its trailing "/"; empty when it has none.
QString DirectoryPart(const QString& fileName) {
    return fileName.left(fileName.lastIndexOf('/') + 1);
}

} // namespace

QString Tsetupform::SettingsPath() const {
    return services_.programDir + QStringLiteral("REVEILLO.INI");
}

void Tsetupform::LoadSettings() {
    const ProfileFile ini = ProfileFile::Load(Bytes(SettingsPath()));
    Ui::TMainForm* main = MainForm->ui.get();

    ui->Winplay3Location->setText(ReadText(ini, MainSection, "Winplay3Location"));
    for (std::size_t i = 0; i < DayKeys.size(); ++i)
        Row(WeekdayOf(i))
            .playlist->setText(ReadText(ini, PlaylistsSection, DayKeys[i] + "Playlist"));
    for (std::size_t i = 0; i < DayKeys.size(); ++i)
        Row(WeekdayOf(i))
            .on->setChecked(ini.ReadBool(EnabledSection, DayKeys[i] + "Enabled", false));
    // A spin box brings a value outside its range to the nearer end.
    for (std::size_t i = 0; i < DayKeys.size(); ++i) {
        const DayRow row = Row(WeekdayOf(i));
        row.hour->setValue(ini.ReadInteger(TimeSection, DayKeys[i] + " Hour", DefaultHour));
        row.minute->setValue(ini.ReadInteger(TimeSection, DayKeys[i] + " Mins", DefaultMinute));
    }

    // The directory list ignores an empty name, one that is not a directory
    // and the directory it already shows.
    main->DirectoryListBox1->SetDirectory(ReadText(ini, LastTimeSection, "LastPlaylistDir"));
    MainForm->OpenListDialog.initialDir = ReadText(ini, LastTimeSection, "LastPlaylistOpen");
    ui->StartMinimized->setChecked(ini.ReadBool(LastTimeSection, "Start Minimized", false));
    // Left before right; a bar whose position changes runs the volume handler.
    main->VolumeControlL->setValue(std::clamp(
        ini.ReadInteger(LastTimeSection, "Volume Bar L", DefaultVolume), VolumeMin, VolumeMax));
    main->VolumeControlR->setValue(std::clamp(
        ini.ReadInteger(LastTimeSection, "Volume Bar R", DefaultVolume), VolumeMin, VolumeMax));

    PlaylistBrowse.initialDir = MainForm->OpenListDialog.initialDir;
}

// The whole new file is built in memory and replaces the old one in one
// step: a failed save leaves the old file exactly as it was.
void Tsetupform::SaveSettings() {
    const std::string path = Bytes(SettingsPath());
    ProfileFile ini = ProfileFile::Load(path);
    const Ui::TMainForm* main = MainForm->ui.get();

    WriteText(ini, MainSection, "Winplay3Location", ui->Winplay3Location->text());
    for (std::size_t i = 0; i < DayKeys.size(); ++i)
        WriteText(ini, PlaylistsSection, DayKeys[i] + "Playlist",
                  Row(WeekdayOf(i)).playlist->text());
    for (std::size_t i = 0; i < DayKeys.size(); ++i)
        ini.WriteBool(EnabledSection, DayKeys[i] + "Enabled", Row(WeekdayOf(i)).on->isChecked());
    for (std::size_t i = 0; i < DayKeys.size(); ++i) {
        const DayRow row = Row(WeekdayOf(i));
        ini.WriteInteger(TimeSection, DayKeys[i] + " Hour", SpinValue(row.hour));
        ini.WriteInteger(TimeSection, DayKeys[i] + " Mins", SpinValue(row.minute));
    }

    WriteText(ini, LastTimeSection, "LastPlaylistDir", main->DirectoryListBox1->Directory());
    const FileDialog& open = MainForm->OpenListDialog;
    WriteText(ini, LastTimeSection, "LastPlaylistOpen",
              open.fileName.isEmpty() ? open.initialDir : DirectoryPart(open.fileName));
    ini.WriteBool(LastTimeSection, "Start Minimized", ui->StartMinimized->isChecked());
    ini.WriteInteger(LastTimeSection, "Volume Bar L", main->VolumeControlL->value());
    ini.WriteInteger(LastTimeSection, "Volume Bar R", main->VolumeControlR->value());

    ini.Save(path);
}
