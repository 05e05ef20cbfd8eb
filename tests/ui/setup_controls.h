#pragma once
// The controls that the settings file fills, reached by name, and every key
// with a distinct value for each.

#include "fakes/fake_services.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QString>
#include <vector>

// A control's value as the settings file writes it: a check box "1" or "0",
// a spin box or a scroll bar its number, an edit its text. The directory list
// and the playlist-open dialog are named "directoryList" and "openPlaylistDialog".
inline QString ValueOf(const QString& name) {
    if (name == "directoryList")
        return partOf<DirectoryListBox>(mainWindow(), "directoryList")->directory();
    if (name == "openPlaylistDialog")
        return mainWindow()->openPlaylistDialog().initialDir;
    QWidget* w = setupDialog()->findChild<QWidget*>(name);
    if (!w)
        w = mainWindow()->findChild<QWidget*>(name);
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? "1" : "0";
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return QString::number(spinValue(spin));
    if (auto* bar = qobject_cast<QScrollBar*>(w))
        return QString::number(bar->value());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return "<no control " + name + ">";
}

// Puts a value into a control, as a user would.
inline void SetValueOf(const QString& name, const QString& value) {
    if (name == "directoryList")
        return partOf<DirectoryListBox>(mainWindow(), "directoryList")->setDirectory(value);
    if (name == "openPlaylistDialog") {
        mainWindow()->openPlaylistDialog().initialDir = value;
        return;
    }
    QWidget* w = setupDialog()->findChild<QWidget*>(name);
    if (!w)
        w = mainWindow()->findChild<QWidget*>(name);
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

// Every key in the order of the file. `directory` must exist: the directory
// list only moves to a real directory.
inline std::vector<SettingsKey> AllKeys(const QString& directory) {
    std::vector<SettingsKey> keys{
        {"Reveillo v1.0", "Winplay3Location", "playerPathEdit", "/usr/lib/wp3/winplay3 é", ""},
        {"Reveillo v1.0", "Snooze Minutes", "snoozeSpin", "15", "9"},
        {"Reveillo v1.0", "Fade In Seconds", "fadeSpin", "30", "0"},
        {"Reveillo v1.0", "Ring Minutes", "ringMinutesSpin", "45", "30"},
        {"Reveillo v1.0", "Wake Computer", "wakeComputerCheck", "0", "1"}};
    const QStringList days{"Monday", "Thuesday", "Wednesday", "Thursday",
                           "Friday", "Saterday", "Sunday"};
    const QStringList rows{"monday", "tuesday",  "wednesday", "thursday",
                           "friday", "saturday", "sunday"};
    for (int i = 0; i < 7; ++i)
        keys.push_back({"Playlists", days[i] + "Playlist", rows[i] + "PlaylistEdit",
                        "/music/" + days[i] + "/wake up.m3u", ""});
    // Every other day ticked, so that a swapped pair shows.
    for (int i = 0; i < 7; ++i)
        keys.push_back(
            {"Alarms Enabled", days[i] + "Enabled", rows[i] + "Check", i % 2 ? "0" : "1", "0"});
    // Hours 1, 3, 5 ... and minutes 10, 12, 14 ...: each value once.
    for (int i = 0; i < 7; ++i) {
        keys.push_back({"Alarms Time", days[i] + " Hour", rows[i] + "HourSpin",
                        QString::number(1 + 2 * i), "12"});
        keys.push_back({"Alarms Time", days[i] + " Mins", rows[i] + "MinuteSpin",
                        QString::number(10 + 2 * i), "0"});
    }
    keys.push_back({"LastTimeInfos", "LastPlaylistDir", "directoryList", directory, ""});
    keys.push_back(
        {"LastTimeInfos", "LastPlaylistOpen", "openPlaylistDialog", "/music/lists/", ""});
    keys.push_back({"LastTimeInfos", "Start Minimized", "startMinimizedCheck", "1", "0"});
    keys.push_back({"LastTimeInfos", "Volume Bar L", "leftVolumeBar", "20", "35"});
    keys.push_back({"LastTimeInfos", "Volume Bar R", "rightVolumeBar", "50", "35"});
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
inline QByteArray ReadIni(Harness& set) {
    return set.ReadProgramFile("REVEILLO.INI");
}

// Creates the windows, with release notes so that the about window reports nothing.
inline void Start(Harness& set) {
    set.WriteReadme();
    set.Create();
}
