#pragma once
// The controls that the settings file fills, reached by name, and the 34 keys
// with a distinct value for each.

#include "fakes/fake_services.h"
#include "ui/rv_main.h"
#include "ui/rv_setup.h"
#include "ui/windows.h"
#include "ui_rv_main.h"
#include "ui_rv_setup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QString>
#include <vector>

// A control's value as the settings file writes it: a check box "1" or "0",
// a spin box or a scroll bar its number, an edit its text. The directory list
// and the playlist-open dialog are named "DirectoryListBox1" and "OpenListDialog".
inline QString ValueOf(const QString& name) {
    if (name == "DirectoryListBox1")
        return MainForm->ui->DirectoryListBox1->Directory();
    if (name == "OpenListDialog")
        return MainForm->OpenListDialog.initialDir;
    QWidget* w = setupform->findChild<QWidget*>(name);
    if (!w)
        w = MainForm->findChild<QWidget*>(name);
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? "1" : "0";
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return QString::number(Tsetupform::SpinValue(spin));
    if (auto* bar = qobject_cast<QScrollBar*>(w))
        return QString::number(bar->value());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return "<no control " + name + ">";
}

// Puts a value into a control, as a user would.
inline void SetValueOf(const QString& name, const QString& value) {
    if (name == "DirectoryListBox1")
        return MainForm->ui->DirectoryListBox1->SetDirectory(value);
    if (name == "OpenListDialog") {
        MainForm->OpenListDialog.initialDir = value;
        return;
    }
    QWidget* w = setupform->findChild<QWidget*>(name);
    if (!w)
        w = MainForm->findChild<QWidget*>(name);
    if (auto* box = qobject_cast<QCheckBox*>(w))
        box->setChecked(value == "1");
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->setValue(value.toInt());
    else if (auto* bar = qobject_cast<QScrollBar*>(w))
        bar->setValue(value.toInt());
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(value);
}

struct SettingsKey {
    QString section;
    QString key;
    QString control;
    QString value;   // a value that differs from the default
    QString initial; // the control's value with no settings file
};

// The 34 keys in the order of the file. `directory` must exist: the directory
// list only moves to a real directory.
inline std::vector<SettingsKey> AllKeys(const QString& directory) {
    std::vector<SettingsKey> keys{
        {"Reveillo v1.0", "Winplay3Location", "Winplay3Location", "/usr/lib/wp3/winplay3 é", ""}};
    const QStringList days{"Monday", "Thuesday", "Wednesday", "Thursday",
                           "Friday", "Saterday", "Sunday"};
    const QStringList on{"MondayOn", "thuesdayON", "WednesdayON", "ThursdayON",
                         "FridayON", "SaterdayON", "SundayON"};
    const QStringList hour{"MondayH", "ThuesdayH", "WednesdayH", "ThursdayH",
                           "FridayH", "SaterdayH", "SundayH"};
    const QStringList mins{"MondayMIN", "ThuesdayMIN", "WednesdayMIN", "ThursdayMin",
                           "FridayMin", "SaterdayMin", "SundayMin"};
    for (int i = 0; i < 7; ++i)
        keys.push_back({"Playlists", days[i] + "Playlist", days[i] + "Playlist",
                        "/music/" + days[i] + "/wake up.m3u", ""});
    // Every other day ticked, so that a swapped pair shows.
    for (int i = 0; i < 7; ++i)
        keys.push_back({"Alarms Enabled", days[i] + "Enabled", on[i], i % 2 ? "0" : "1", "0"});
    // Hours 1, 3, 5 ... and minutes 10, 12, 14 ...: each value once.
    for (int i = 0; i < 7; ++i) {
        keys.push_back(
            {"Alarms Time", days[i] + " Hour", hour[i], QString::number(1 + 2 * i), "12"});
        keys.push_back(
            {"Alarms Time", days[i] + " Mins", mins[i], QString::number(10 + 2 * i), "0"});
    }
    keys.push_back({"LastTimeInfos", "LastPlaylistDir", "DirectoryListBox1", directory, ""});
    keys.push_back({"LastTimeInfos", "LastPlaylistOpen", "OpenListDialog", "/music/lists/", ""});
    keys.push_back({"LastTimeInfos", "Start Minimized", "StartMinimized", "1", "0"});
    keys.push_back({"LastTimeInfos", "Volume Bar L", "VolumeControlL", "20", "35"});
    keys.push_back({"LastTimeInfos", "Volume Bar R", "VolumeControlR", "50", "35"});
    return keys;
}

// The file as a save into an empty directory writes it.
inline QByteArray FileOf(const std::vector<SettingsKey>& keys) {
    QByteArray text;
    QString section;
    for (const SettingsKey& k : keys) {
        if (k.section != section) {
            if (!text.isEmpty())
                text += "\r\n";
            text += "[" + k.section.toUtf8() + "]\r\n";
            section = k.section;
        }
        text += k.key.toUtf8() + "=" + k.value.toUtf8() + "\r\n";
    }
    return text;
}

// The settings file as it stands, or "<missing>".
inline QByteArray ReadIni(WindowSet& set) {
    return set.ReadProgramFile("REVEILLO.INI");
}

// Creates the windows, with release notes so that the about window reports nothing.
inline void Start(WindowSet& set) {
    set.WriteReadme();
    set.Create();
}
