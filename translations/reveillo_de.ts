<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/windows/about_dialog.ui"/>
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
        <location filename="../src/windows/about_dialog.cpp" line="+45"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;p&gt;&lt;i&gt;The release notes were not found at %1.&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Die Versionshinweise wurden unter %1 nicht gefunden.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <location filename="../src/windows/alarm_dialog.ui"/>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location/>
        <source>Gym, Flight, ...</source>
        <translation>Sport, Flug, …</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <location/>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <location/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Repeat on</source>
        <translation>&amp;Wiederholen am</translation>
    </message>
    <message>
        <location/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Once on</source>
        <translation>&amp;Einmal am</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="vanished">dd.MM.yyyy</translation>
    </message>
    <message>
        <location/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Playlist</source>
        <translation>&amp;Playlist</translation>
    </message>
    <message>
        <location/>
        <source>Playlist or mp3 file</source>
        <translation>Playlist oder MP3-Datei</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Browse…</source>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <location/>
        <source>Browse for the playlist</source>
        <translation>Playlist suchen</translation>
    </message>
    <message>
        <location/>
        <source>This date and time have passed</source>
        <translation>Dieser Zeitpunkt ist schon vorbei</translation>
    </message>
</context>
<context>
    <name>AlarmListModel</name>
    <message>
        <location filename="../src/texts/date_text.cpp" line="+14"/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location filename="../src/windows/alarm_list_model.cpp" line="+29"/>
        <location line="+32"/>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not read [%1]</source>
        <translation>[%1] nicht lesbar</translation>
    </message>
    <message>
        <location filename="../src/texts/date_text.cpp" line="+14"/>
        <source>Once on %1</source>
        <translation>Einmal am %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location filename="../src/windows/alarm_list_model.cpp" line="+26"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Days or date</source>
        <translation>Tage oder Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <location filename="../src/alarm/alarm_session.cpp" line="+190"/>
        <source>Alarm: %1</source>
        <translation>Wecker: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>AlarmText</name>
    <message>
        <location filename="../src/texts/moment_text.cpp" line="+67"/>
        <source>No alarm set</source>
        <translation>Kein Wecker gestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next alarm: %1</source>
        <translation>Nächster Wecker: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Snoozed until %1</source>
        <translation>Schlummern bis %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missed alarm: %1</source>
        <translation>Verpasster Wecker: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missed alarm: %1 — %2</source>
        <translation>Verpasster Wecker: %1 — %2</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <location filename="../src/windows/alarm_window.ui"/>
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
        <location filename="../src/windows/alarm_window.cpp" line="+38"/>
        <source>Alarm %1: %2</source>
        <translation>Wecker %1: %2</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <location filename="../src/services/qt_close_question.cpp" line="+10"/>
        <source>Your alarms ring only while Reveillo runs.</source>
        <translation>Ihre Wecker klingeln nur, solange Reveillo läuft.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep running in the background</source>
        <translation>Im Hintergrund weiterlaufen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <location filename="../src/texts/date_text.cpp" line="-16"/>
        <source>yyyy-MM-dd</source>
        <translation>dd.MM.yyyy</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../src/services/qt_file_dialogs.cpp" line="+67"/>
        <source>%1 does not exist.
Create the file?</source>
        <translation>%1 gibt es nicht.
Datei anlegen?</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <location filename="../src/texts/problem_text.cpp" line="+20"/>
        <source>Unable to follow %1: %2</source>
        <translation>Dem Verweis %1 kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot truncate &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gekürzt werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the tag of &quot;%1&quot;: %2</source>
        <translation>Das Tag von „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the frame header of &quot;%1&quot;: %2</source>
        <translation>Der Frame-Header von „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected end of file</source>
        <translation>unerwartetes Dateiende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is shorter than 128 bytes</source>
        <translation>Die Datei ist kürzer als 128 Byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is shorter than 3 bytes</source>
        <translation>Die Datei ist kürzer als 3 Byte</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/windows/main_window.ui"/>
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
        <location filename="../src/windows/main_window_playlist.cpp" line="+124"/>
        <location line="+76"/>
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
        <source>Add &gt;&gt;</source>
        <translation type="vanished">Dazu &gt;&gt;</translation>
    </message>
    <message>
        <location/>
        <source>Plays the chosen file now</source>
        <translation>Spielt die gewählte Datei sofort ab</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="vanished">Anhören</translation>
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
        <source>&lt;&lt; Remove</source>
        <translation type="vanished">&lt;&lt; Weg</translation>
    </message>
    <message>
        <location/>
        <source>Plays the playlist in a random order</source>
        <translation>Spielt die Playlist in zufälliger Reihenfolge ab</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation type="vanished">Zufällig</translation>
    </message>
    <message>
        <location/>
        <source>Plays the playlist in its order</source>
        <translation>Spielt die Playlist in ihrer Reihenfolge ab</translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="vanished">Abspielen</translation>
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
        <source>Save As...</source>
        <translation type="vanished">Sichern als</translation>
    </message>
    <message>
        <location/>
        <source>Saves the playlist as the temporary playlist</source>
        <translation>Speichert die Playlist als vorläufige Playlist</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation type="vanished">Sichern</translation>
    </message>
    <message>
        <location/>
        <source>Opens a playlist file</source>
        <translation>Öffnet eine Playlist-Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">Öffnen</translation>
    </message>
    <message>
        <location/>
        <source>Opens the setup window with the alarms</source>
        <translation>Öffnet die Einstellungen mit den Weckzeiten</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="vanished">Optionen</translation>
    </message>
    <message>
        <location/>
        <source>Edits the ID3 tag of the chosen file</source>
        <translation>Bearbeitet das ID3-Tag der gewählten Datei</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation type="vanished">ID3-Tag</translation>
    </message>
    <message>
        <location/>
        <source>Stops the players</source>
        <translation>Beendet die Player</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="vanished">Stopp</translation>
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
        <source>INFO</source>
        <translation type="vanished">INFO</translation>
    </message>
    <message>
        <location filename="../src/windows/main_window.cpp" line="+105"/>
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
        <location filename="../src/windows/main_window_player.cpp" line="+36"/>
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
        <location line="+15"/>
        <source>error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unable to convert to short file names!</source>
        <translation>Umwandlung in kurze Dateinamen nicht möglich!</translation>
    </message>
    <message>
        <location filename="../src/windows/main_window_playlist.cpp" line="-32"/>
        <location line="+16"/>
        <source>Open playlist</source>
        <translation>Playlist öffnen</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>%1 is not a playlist: it is not a text file.</source>
        <translation>%1 ist keine Playlist: Es ist keine Textdatei.</translation>
    </message>
    <message>
        <location filename="../src/windows/main_window.ui"/>
        <source>&amp;Add &gt;&gt;</source>
        <translation>&amp;Dazu &gt;&gt;</translation>
    </message>
    <message>
        <location/>
        <source>Play &amp;Now</source>
        <translation>A&amp;nhören</translation>
    </message>
    <message>
        <location/>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Weg</translation>
    </message>
    <message>
        <location/>
        <source>S&amp;huffle Play</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save As...</source>
        <translation>Sichern a&amp;ls</translation>
    </message>
    <message>
        <location/>
        <source>Save &amp;List</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location/>
        <source>Set&amp;up</source>
        <translation>O&amp;ptionen</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tag</source>
        <translation>ID3-&amp;Tag</translation>
    </message>
    <message>
        <location/>
        <source>S&amp;top</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <location/>
        <source>&amp;INFO</source>
        <translation>&amp;INFO</translation>
    </message>
</context>
<context>
    <name>PlayerFailure</name>
    <message>
        <location filename="../src/texts/player_failure_text.cpp" line="+17"/>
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
    <message>
        <location line="+8"/>
        <source>The player %1 ended at once, and no other instance of it is running</source>
        <translation>Der Player %1 endete sofort, und keine andere Instanz von ihm läuft</translation>
    </message>
    <message>
        <location filename="../src/texts/problem_text.cpp" line="+62"/>
        <source>No playlist or MP3 file is set for this alarm</source>
        <translation>Für diesen Wecker ist keine Playlist und keine MP3-Datei eingetragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The playlist %1 does not exist</source>
        <translation>Die Playlist %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The playlist %1 has no entries</source>
        <translation>Die Playlist %1 hat keine Einträge</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>None of the entries of the playlist %1 exists</source>
        <translation>Keiner der Einträge der Playlist %1 existiert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The player %1 does not exist</source>
        <translation>Der Player %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The player %1 is not executable</source>
        <translation>Der Player %1 ist nicht ausführbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No MP3 player was found. Install one of the Debian packages &quot;mpv&quot;, &quot;mpg123&quot;, &quot;ffmpeg&quot; or &quot;vlc-bin&quot; (for example: sudo apt-get install mpv), then choose its program in Setup.</source>
        <translation>Es wurde kein MP3-Player gefunden. Installieren Sie eines der Debian-Pakete „mpv“, „mpg123“, „ffmpeg“ oder „vlc-bin“ (zum Beispiel: sudo apt-get install mpv) und wählen Sie dessen Programm dann unter „Optionen“ aus.</translation>
    </message>
</context>
<context>
    <name>PlaylistText</name>
    <message>
        <location filename="../src/texts/playlist_text.cpp" line="+64"/>
        <source>... and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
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
        <location line="+9"/>
        <source>%n file(s) were not added, because they cannot be read:</source>
        <translation>
            <numerusform>%n Datei wurde nicht hinzugefügt, weil sie nicht lesbar ist:</numerusform>
            <numerusform>%n Dateien wurden nicht hinzugefügt, weil sie nicht lesbar sind:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n file(s) were left out of the playlist file, because their names hold a line break or a Ctrl-Z:</source>
        <translation>
            <numerusform>%n Datei fehlt in der Playlist-Datei, weil ihr Name einen Zeilenumbruch oder ein Strg-Z enthält:</numerusform>
            <numerusform>%n Dateien fehlen in der Playlist-Datei, weil ihre Namen einen Zeilenumbruch oder ein Strg-Z enthalten:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileRefusal</name>
    <message>
        <location filename="../src/texts/problem_text.cpp" line="-75"/>
        <source>Cannot store the section name &quot;%1&quot; in a profile file</source>
        <translation>Der Abschnittsname „%1“ kann nicht in einer Einstellungsdatei gespeichert werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot store the key &quot;%1&quot; in a profile file</source>
        <translation>Der Schlüssel „%1“ kann nicht in einer Einstellungsdatei gespeichert werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot store the value &quot;%1&quot; in a profile file</source>
        <translation>Der Wert „%1“ kann nicht in einer Einstellungsdatei gespeichert werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot store the line &quot;%1&quot; in a profile file</source>
        <translation>Die Zeile „%1“ kann nicht in einer Einstellungsdatei gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <location filename="../src/windows/setup_dialog.ui"/>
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
        <location filename="../src/windows/setup_dialog.cpp" line="+57"/>
        <source>Settings are kept in %1</source>
        <translation>Die Einstellungen stehen in %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3</source>
        <translation>Winplay3-kompatibel (*.m3u, *.mp3)|*.m3u;*.mp3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Executable files (*)|*</source>
        <translation>Ausführbare Dateien (*)|*</translation>
    </message>
    <message>
        <location line="+195"/>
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
        <location line="+51"/>
        <source>Found the player %1; press SAVE to use it.</source>
        <translation>Player %1 gefunden; „Sichern“ übernimmt ihn.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Rings the alarm chosen in the list now, to check the sound</source>
        <translation>Lässt den in der Liste gewählten Wecker jetzt klingeln, um den Ton zu prüfen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rings %1&apos;s alarm now, to check the sound</source>
        <translation>Lässt den Wecker für %1 jetzt klingeln, um den Ton zu prüfen</translation>
    </message>
    <message>
        <location filename="../src/windows/setup_dialog.ui"/>
        <source>Ring for</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location/>
        <source>How long an alarm rings when nobody stops or snoozes it</source>
        <translation>Wie lange ein Wecker klingelt, wenn niemand ihn stoppt oder auf Schlummern stellt</translation>
    </message>
    <message>
        <location/>
        <source>Wake the computer for alarms</source>
        <translation>Computer für Wecker aufwecken</translation>
    </message>
    <message>
        <location/>
        <source>Keep running when the window is closed</source>
        <translation>Bei geschlossenem Fenster weiterlaufen</translation>
    </message>
    <message>
        <location/>
        <source>Not saved: the alarms above ring as shown until Reveillo ends</source>
        <translation>Nicht gesichert: Die Wecker oben klingeln wie angezeigt, bis Reveillo endet</translation>
    </message>
    <message>
        <location/>
        <source>More alarms</source>
        <translation>Weitere Wecker</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Add…</source>
        <translation>&amp;Neu …</translation>
    </message>
    <message>
        <location/>
        <source>Add an alarm</source>
        <translation>Einen Wecker hinzufügen</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit…</source>
        <translation>&amp;Ändern …</translation>
    </message>
    <message>
        <location/>
        <source>Edit the alarm</source>
        <translation>Den Wecker bearbeiten</translation>
    </message>
    <message>
        <location/>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location/>
        <source>Remove the alarm</source>
        <translation>Den Wecker entfernen</translation>
    </message>
    <message>
        <location filename="../src/windows/setup_dialog_alarms.cpp" line="+105"/>
        <source>Add alarm</source>
        <translation>Wecker hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit alarm</source>
        <translation>Wecker bearbeiten</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not read %1 of the settings file: kept as written, and off, until you edit it.</source>
        <translation>%1 der Einstellungsdatei war nicht lesbar: bleibt wie geschrieben und aus, bis Sie ihn bearbeiten.</translation>
    </message>
    <message>
        <location filename="../src/windows/setup_dialog_page.cpp" line="+30"/>
        <source>Scroll the setup window up and down</source>
        <translation>Das Einstellungsfenster auf und ab rollen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scroll the setup window left and right</source>
        <translation>Das Einstellungsfenster nach links und rechts rollen</translation>
    </message>
</context>
<context>
    <name>SleepWatch</name>
    <message>
        <location filename="../src/app/system_services.cpp" line="+24"/>
        <source>Setting the wake-up for the next alarm</source>
        <translation>Die Weckzeit für den nächsten Alarm wird gestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An alarm is about to ring</source>
        <translation>Gleich klingelt ein Alarm</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/startup/start_up.cpp" line="+53"/>
        <source>Reveillo is already running on this display but does not answer.</source>
        <translation>Reveillo läuft auf diesem Bildschirm bereits, antwortet aber nicht.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/widgets/status_bar.cpp" line="+23"/>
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
        <location filename="../src/windows/tag_editor.ui"/>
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
        <location filename="../src/windows/tag_editor.cpp" line="+170"/>
        <source>An ID3 tag can only hold Western European (Latin-1) characters. Please replace these characters: %1</source>
        <translation>Ein ID3-Tag kann nur westeuropäische Zeichen (Latin-1) enthalten. Bitte ersetzen Sie diese Zeichen: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unable to write ID3 Tag to the file you specified, be sure you are NOT currently playing it! Click CANCEL if you changed your mind.</source>
        <translation>Das ID3-Tag lässt sich nicht in die angegebene Datei schreiben. Sie darf gerade NICHT abgespielt werden! Mit ABBRUCH verwerfen Sie die Änderung.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/app/tray_icon.cpp" line="+8"/>
        <source>&amp;Show Reveillo</source>
        <translation>Reveillo &amp;zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top alarm</source>
        <translation>Wecker s&amp;toppen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit Reveillo</source>
        <translation>Reveillo &amp;beenden</translation>
    </message>
</context>
<context>
    <name>WakeStatus</name>
    <message>
        <location filename="../src/texts/wake_status_text.cpp" line="+10"/>
        <source>The computer is not woken for alarms: while it is suspended, no alarm rings.</source>
        <translation>Der Computer wird für Wecker nicht aufgeweckt: Während er im Bereitschaftsmodus ist, klingelt kein Wecker.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The computer wakes 2 minutes before each alarm.</source>
        <translation>Der Computer wacht 2 Minuten vor jedem Wecker auf.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To let Reveillo wake the computer, run: sudo setcap cap_wake_alarm+ep %1</source>
        <translation>Damit Reveillo den Computer aufwecken kann, führen Sie aus: sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This computer cannot be woken by a program: it offers no wake-up timers. Alarms ring only while it is awake.</source>
        <translation>Dieser Computer kann von keinem Programm aufgeweckt werden: Er bietet keine Weck-Timer. Wecker klingeln nur, solange er wach ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reveillo cannot wake the computer: its helper %1 is missing. Reinstall Reveillo to bring it back.</source>
        <translation>Reveillo kann den Computer nicht aufwecken: Sein Hilfsprogramm %1 fehlt. Installieren Sie Reveillo neu, um es wiederherzustellen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reveillo cannot wake the computer: its helper %1 ended. Restart Reveillo to start it again.</source>
        <translation>Reveillo kann den Computer nicht aufwecken: Sein Hilfsprogramm %1 wurde beendet. Starten Sie Reveillo neu, um es wieder zu starten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reveillo cannot wake the computer: %1</source>
        <translation>Reveillo kann den Computer nicht aufwecken: %1</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <location filename="../src/texts/moment_text.cpp" line="-78"/>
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
<context>
    <name>WindowSet</name>
    <message>
        <location filename="../src/app/window_set.cpp" line="+414"/>
        <source>Reveillo keeps running for your alarms. Start it again to open its window.</source>
        <translation>Reveillo läuft für Ihre Wecker weiter. Starten Sie es erneut, um sein Fenster zu öffnen.</translation>
    </message>
</context>
</TS>
