<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/ui/windows/about_dialog.ui"/>
        <source>About Reveillo</source>
        <translation>Über Reveillo</translation>
    </message>
    <message>
        <location/>
        <source>Picture of a sunrise</source>
        <translation>Bild eines Sonnenaufgangs</translation>
    </message>
    <message>
        <location/>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <location/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/windows/about_dialog.cpp" line="+43"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;p&gt;&lt;i&gt;The release notes were not found at %1.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Die Versionshinweise wurden unter %1 nicht gefunden.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmText</name>
    <message>
        <location filename="../src/ui/support/moment_text.cpp" line="+43"/>
        <source>No alarm set</source>
        <translation>Kein Wecker gestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next alarm: %1</source>
        <translation>Nächster Wecker: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Missed alarm: %1</source>
        <translation>Verpasster Wecker: %1</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <location filename="../src/ui/windows/alarm_window.ui"/>
        <source>Reveillo alarm</source>
        <translation>Reveillo-Wecker</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../src/ui/windows/alarm_window.cpp" line="+41"/>
        <source>Alarm %1: %2</source>
        <translation>Wecker %1: %2</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../src/ui/support/qt_file_dialogs.cpp" line="+45"/>
        <source>%1 does not exist.
Create the file?</source>
        <translation>%1 gibt es nicht.
Datei anlegen?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/windows/main_window.ui"/>
        <source>Reveillo</source>
        <translation>Reveillo</translation>
    </message>
    <message>
        <location/>
        <source>Picture of a sunrise</source>
        <translation>Bild eines Sonnenaufgangs</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/ui/windows/main_window_playlist.cpp" line="+167"/>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <location/>
        <source>Initializing...</source>
        <translation>Startet …</translation>
    </message>
    <message>
        <location/>
        <source>No alarm set</source>
        <translation>Kein Wecker gestellt</translation>
    </message>
    <message>
        <location/>
        <source>Shuffle Play progress</source>
        <translation>Fortschritt der Zufallswiedergabe</translation>
    </message>
    <message>
        <location/>
        <source>How far Shuffle Play has come through the playlist</source>
        <translation>Wie weit die Zufallswiedergabe die Playlist schon vorbereitet hat</translation>
    </message>
    <message>
        <location/>
        <source>Volume</source>
        <translation>Lautst.</translation>
    </message>
    <message>
        <location/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location/>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <location/>
        <source>MP3 files</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <location/>
        <source>The MP3 files of the chosen folder</source>
        <translation>Die MP3-Dateien des gewählten Ordners</translation>
    </message>
    <message>
        <location/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location/>
        <source>Adds the chosen file to the playlist</source>
        <translation>Fügt die gewählte Datei der Playlist hinzu</translation>
    </message>
    <message>
        <location/>
        <source>Add &gt;&gt;</source>
        <translation>Dazu &gt;&gt;</translation>
    </message>
    <message>
        <location/>
        <source>Plays the chosen file now</source>
        <translation>Spielt die gewählte Datei sofort ab</translation>
    </message>
    <message>
        <location/>
        <source>Play Now</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <location/>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location/>
        <source>Removes the chosen entries from the playlist</source>
        <translation>Entfernt die gewählten Einträge aus der Playlist</translation>
    </message>
    <message>
        <location/>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; Weg</translation>
    </message>
    <message>
        <location/>
        <source>Plays the playlist in a random order</source>
        <translation>Spielt die Playlist in zufälliger Reihenfolge ab</translation>
    </message>
    <message>
        <location/>
        <source>Shuffle Play</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <location/>
        <source>Plays the playlist in its order</source>
        <translation>Spielt die Playlist in ihrer Reihenfolge ab</translation>
    </message>
    <message>
        <location/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location/>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <location/>
        <source>Saves the playlist under a new name</source>
        <translation>Speichert die Playlist unter einem neuen Namen</translation>
    </message>
    <message>
        <location/>
        <source>Save As...</source>
        <translation>Sichern als</translation>
    </message>
    <message>
        <location/>
        <source>Saves the playlist as the temporary playlist</source>
        <translation>Speichert die Playlist als vorläufige Playlist</translation>
    </message>
    <message>
        <location/>
        <source>Save List</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <location/>
        <source>Opens a playlist file</source>
        <translation>Öffnet eine Playlist-Datei</translation>
    </message>
    <message>
        <location/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location/>
        <source>Opens the setup window with the alarms</source>
        <translation>Öffnet die Einstellungen mit den Weckzeiten</translation>
    </message>
    <message>
        <location/>
        <source>Setup</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location/>
        <source>Edits the ID3 tag of the chosen file</source>
        <translation>Bearbeitet das ID3-Tag der gewählten Datei</translation>
    </message>
    <message>
        <location/>
        <source>Edit Tag</source>
        <translation>ID3-Tag</translation>
    </message>
    <message>
        <location/>
        <source>Stops the players</source>
        <translation>Beendet die Player</translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location/>
        <source>Left volume</source>
        <translation>Lautstärke links</translation>
    </message>
    <message>
        <location/>
        <source>Right volume</source>
        <translation>Lautstärke rechts</translation>
    </message>
    <message>
        <location/>
        <source>About Reveillo</source>
        <translation>Über Reveillo</translation>
    </message>
    <message>
        <location/>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <location filename="../src/ui/windows/main_window.cpp" line="+101"/>
        <source>Save playlist as...</source>
        <translation>Playlist speichern unter …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winplay3 Compatible M3U Playlist (*.m3u)|*.m3u</source>
        <translation>Winplay3-kompatible M3U-Playlist (*.m3u)|*.m3u</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Winplay3 Compatible Playlist (*.m3u)|*.m3u</source>
        <translation>Winplay3-kompatible Playlist (*.m3u)|*.m3u</translation>
    </message>
    <message>
        <location filename="../src/ui/windows/main_window_player.cpp" line="+35"/>
        <source>DICK HEAD!</source>
        <translation>DUMMKOPF!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to play? what the hell do you think you&apos;re doing?</source>
        <translation>Nichts zum Abspielen? Was zum Teufel soll das werden?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unable to convert to short file names!</source>
        <translation>Umwandlung in kurze Dateinamen nicht möglich!</translation>
    </message>
    <message>
        <location filename="../src/ui/windows/main_window_playlist.cpp" line="-16"/>
        <source>Open playlist</source>
        <translation>Playlist öffnen</translation>
    </message>
</context>
<context>
    <name>PlayerFailure</name>
    <message>
        <location filename="../src/ui/app/player_failure_text.cpp" line="+17"/>
        <source>No player is set in the setup window</source>
        <translation>In den Einstellungen ist kein Player eingetragen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The player %1 could not be started: %2</source>
        <translation>Der Player %1 ließ sich nicht starten: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The player %1 ended with exit status %2</source>
        <translation>Der Player %1 endete mit dem Status %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The player %1 was ended by signal %2</source>
        <translation>Der Player %1 wurde durch Signal %2 beendet</translation>
    </message>
</context>
<context>
    <name>PlaylistText</name>
    <message>
        <location filename="../src/ui/support/playlist_text.cpp" line="+25"/>
        <source>... and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>%n file(s) in playlist</source>
        <translation>
            <numerusform>%n Datei in der Playlist</numerusform>
            <numerusform>%n Dateien in der Playlist</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; by %2</source>
        <translation>„%1“ von %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> - by - </source>
        <translation> - von - </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>does not contain a valid id3 tag - %1</source>
        <translation>enthält kein gültiges ID3-Tag - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - %2 %3khz %4kBit/s </source>
        <translation>%1 - %2 %3 kHz %4 kBit/s </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n line(s) of %1 were left out, because their files cannot be read:</source>
        <translation>
            <numerusform>%n Zeile von %1 wurde ausgelassen, weil ihre Datei nicht lesbar ist:</numerusform>
            <numerusform>%n Zeilen von %1 wurden ausgelassen, weil ihre Dateien nicht lesbar sind:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n file(s) were left out of the playlist file, because their names hold a line break or a Ctrl-Z:</source>
        <translation>
            <numerusform>%n Datei fehlt in der Playlist-Datei, weil ihr Name einen Zeilenumbruch oder ein Strg-Z enthält:</numerusform>
            <numerusform>%n Dateien fehlen in der Playlist-Datei, weil ihre Namen einen Zeilenumbruch oder ein Strg-Z enthalten:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <location filename="../src/ui/windows/setup_dialog.ui"/>
        <source>SETUP</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <location/>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <location/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location/>
        <source>Hour</source>
        <translation>Std.</translation>
    </message>
    <message>
        <location/>
        <source>Minute</source>
        <translation>Min.</translation>
    </message>
    <message>
        <location/>
        <source>Playlist or prefered mp3 </source>
        <translation>Playlist oder Lieblings-MP3</translation>
    </message>
    <message>
        <location/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location/>
        <source>Browse</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location/>
        <source>Thuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location/>
        <source>Saterday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location/>
        <source>Winplay3 Location</source>
        <translation>Ort von Winplay3</translation>
    </message>
    <message>
        <location/>
        <source>Winplay3 location</source>
        <translation>Ort von Winplay3</translation>
    </message>
    <message>
        <location/>
        <source>The player program the alarms and the main window start</source>
        <translation>Das Abspielprogramm, das die Wecker und das Hauptfenster starten</translation>
    </message>
    <message>
        <location/>
        <source>Browse for the player</source>
        <translation>Player suchen</translation>
    </message>
    <message>
        <location/>
        <source>Snooze</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location/>
        <source>Fade in</source>
        <translation>Einbl.</translation>
    </message>
    <message>
        <location/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location/>
        <source>Test alarm</source>
        <translation>Testen</translation>
    </message>
    <message>
        <location/>
        <source>Rings the alarm of the chosen day now, to check the sound</source>
        <translation>Lässt den Wecker des gewählten Tages jetzt klingeln, um den Ton zu prüfen</translation>
    </message>
    <message>
        <location/>
        <source>Start Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <location/>
        <source>Start with the desktop</source>
        <translation>Mit dem Desktop starten</translation>
    </message>
    <message>
        <location/>
        <source>Brings back the saved settings</source>
        <translation>Stellt die gespeicherten Einstellungen wieder her</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Undo</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location/>
        <source>Closes the window without saving</source>
        <translation>Schließt das Fenster ohne zu speichern</translation>
    </message>
    <message>
        <location/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location/>
        <source>Saves the settings and closes the window</source>
        <translation>Speichert die Einstellungen und schließt das Fenster</translation>
    </message>
    <message>
        <location/>
        <source>&amp;SAVE</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/windows/setup_dialog.cpp" line="+50"/>
        <source>Settings are kept in %1</source>
        <translation>Die Einstellungen stehen in %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3</source>
        <translation>Winplay3-kompatibel (*.m3u, *.mp3)|*.m3u;*.mp3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Executable files (*)|*</source>
        <translation>Ausführbare Dateien (*)|*</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>%1 hour</source>
        <translation>%1, Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minute</source>
        <translation>%1, Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 playlist</source>
        <translation>%1, Playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the %1 playlist</source>
        <translation>Playlist für %1 suchen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must specify a path for Winplay3 before exiting setup!</source>
        <translation>Bitte vor dem Verlassen der Einstellungen den Pfad zu Winplay3 angeben!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Found the player %1; press SAVE to use it.</source>
        <translation>Player %1 gefunden; „Sichern“ übernimmt ihn.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/ui/widgets/status_bar.cpp" line="+21"/>
        <source>Files in the playlist</source>
        <translation>Dateien in der Playlist</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Playing time of the playlist</source>
        <translation>Spieldauer der Playlist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File information</source>
        <translation>Dateiinformationen</translation>
    </message>
</context>
<context>
    <name>TagEditor</name>
    <message>
        <location filename="../src/ui/windows/tag_editor.ui"/>
        <source>Mpeg3 Layer TAG Editor</source>
        <translation>MPEG-1 Layer 3 Tag-Editor</translation>
    </message>
    <message>
        <location/>
        <source>Filename:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <location/>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location/>
        <source>Tag Infos</source>
        <translation>Tag-Infos</translation>
    </message>
    <message>
        <location/>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <location/>
        <source>Artist:</source>
        <translation>Künstler:</translation>
    </message>
    <message>
        <location/>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <location/>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <location/>
        <source>Comment:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Wipe</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message>
        <location filename="../src/ui/windows/tag_editor.cpp" line="+137"/>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write ID3 Tag to the file you specified, be sure you are NOT currently playing it! Click CANCEL if you changed your mind.</source>
        <translation>Das ID3-Tag lässt sich nicht in die angegebene Datei schreiben. Sie darf gerade NICHT abgespielt werden! Mit ABBRUCH verwerfen Sie die Änderung.</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <location filename="../src/ui/support/moment_text.cpp" line="-38"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saterday</source>
        <translation>Samstag</translation>
    </message>
</context>
</TS>
