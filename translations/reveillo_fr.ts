<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/windows/about_dialog.ui"/>
        <source>About Reveillo</source>
        <translation>À propos de Reveillo</translation>
    </message>
    <message>
        <location/>
        <source>Picture of a sunrise</source>
        <translation>Image d’un lever de soleil</translation>
    </message>
    <message>
        <location/>
        <source>Release notes</source>
        <translation>Notes de version</translation>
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
        <translation>&lt;p&gt;&lt;i&gt;Les notes de version sont introuvables à l’emplacement %1.&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <location filename="../src/windows/alarm_dialog.ui"/>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <location/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location/>
        <source>Gym, Flight, ...</source>
        <translation>Sport, Vol, …</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <location/>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <location/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Repeat on</source>
        <translation>&amp;Répéter le</translation>
    </message>
    <message>
        <location/>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <location/>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <location/>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <location/>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <location/>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <location/>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <location/>
        <source>Thu</source>
        <translation>jeu</translation>
    </message>
    <message>
        <location/>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <location/>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <location/>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <location/>
        <source>Sat</source>
        <translation>sam</translation>
    </message>
    <message>
        <location/>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <location/>
        <source>Sun</source>
        <translation>dim</translation>
    </message>
    <message>
        <location/>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Once on</source>
        <translation>&amp;Une fois le</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="vanished">dd/MM/yyyy</translation>
    </message>
    <message>
        <location/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Playlist</source>
        <translation>&amp;Liste de lecture</translation>
    </message>
    <message>
        <location/>
        <source>Playlist or mp3 file</source>
        <translation>Liste de lecture ou fichier MP3</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <location/>
        <source>Browse for the playlist</source>
        <translation>Choisir la liste de lecture</translation>
    </message>
    <message>
        <location/>
        <source>This date and time have passed</source>
        <translation>Ce moment est déjà passé</translation>
    </message>
</context>
<context>
    <name>AlarmListModel</name>
    <message>
        <location filename="../src/texts/date_text.cpp" line="+14"/>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <translation>jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <translation>sam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>dim</translation>
    </message>
    <message>
        <location filename="../src/windows/alarm_list_model.cpp" line="+29"/>
        <location line="+32"/>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not read [%1]</source>
        <translation>[%1] illisible</translation>
    </message>
    <message>
        <location filename="../src/texts/date_text.cpp" line="+14"/>
        <source>Once on %1</source>
        <translation>Une fois le %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <location filename="../src/windows/alarm_list_model.cpp" line="+26"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Days or date</source>
        <translation>Jours ou date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <location filename="../src/alarm/alarm_session.cpp" line="+190"/>
        <source>Alarm: %1</source>
        <translation>Réveil : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>AlarmText</name>
    <message>
        <location filename="../src/texts/moment_text.cpp" line="+67"/>
        <source>No alarm set</source>
        <translation>Aucune alarme réglée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next alarm: %1</source>
        <translation>Prochaine alarme&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Snoozed until %1</source>
        <translation>Répétition à %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missed alarm: %1</source>
        <translation>Alarme manquée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missed alarm: %1 — %2</source>
        <translation>Réveil manqué : %1 — %2</translation>
    </message>
</context>
<context>
    <name>AlarmWindow</name>
    <message>
        <location filename="../src/windows/alarm_window.ui"/>
        <source>Reveillo alarm</source>
        <translation>Alarme Reveillo</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Snooze</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../src/windows/alarm_window.cpp" line="+38"/>
        <source>Alarm %1: %2</source>
        <translation>Alarme %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CloseQuestion</name>
    <message>
        <location filename="../src/services/qt_close_question.cpp" line="+10"/>
        <source>Your alarms ring only while Reveillo runs.</source>
        <translation>Vos réveils ne sonnent que tant que Reveillo fonctionne.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep running in the background</source>
        <translation>Continuer en arrière-plan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <location filename="../src/texts/date_text.cpp" line="-16"/>
        <source>yyyy-MM-dd</source>
        <translation>dd/MM/yyyy</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../src/services/qt_file_dialogs.cpp" line="+67"/>
        <source>%1 does not exist.
Create the file?</source>
        <translation>%1 n’existe pas.
Créer le fichier&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <location filename="../src/texts/problem_text.cpp" line="+20"/>
        <source>Unable to follow %1: %2</source>
        <translation>Impossible de suivre le lien %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to remove %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot truncate &quot;%1&quot;: %2</source>
        <translation>Impossible de tronquer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the tag of &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le tag de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the frame header of &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l’en-tête de trame de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected end of file</source>
        <translation>fin de fichier inattendue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is shorter than 128 bytes</source>
        <translation>le fichier fait moins de 128 octets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is shorter than 3 bytes</source>
        <translation>le fichier fait moins de 3 octets</translation>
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
        <translation>Image d’un lever de soleil</translation>
    </message>
    <message>
        <location/>
        <location filename="../src/windows/main_window_playlist.cpp" line="+124"/>
        <location line="+76"/>
        <source>Playlist</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location/>
        <source>Initializing...</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <location/>
        <source>No alarm set</source>
        <translation>Aucune alarme réglée</translation>
    </message>
    <message>
        <location/>
        <source>Shuffle Play progress</source>
        <translation>Progression de la lecture aléatoire</translation>
    </message>
    <message>
        <location/>
        <source>How far Shuffle Play has come through the playlist</source>
        <translation>Où en est la lecture aléatoire dans la liste de lecture</translation>
    </message>
    <message>
        <location/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location/>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <location/>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <location/>
        <source>Drive</source>
        <translation>Lecteur de disque</translation>
    </message>
    <message>
        <location/>
        <source>MP3 files</source>
        <translation>Fichiers MP3</translation>
    </message>
    <message>
        <location/>
        <source>The MP3 files of the chosen folder</source>
        <translation>Les fichiers MP3 du dossier choisi</translation>
    </message>
    <message>
        <location/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location/>
        <source>Adds the chosen file to the playlist</source>
        <translation>Ajoute le fichier choisi à la liste de lecture</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation type="vanished">Ajout &gt;&gt;</translation>
    </message>
    <message>
        <location/>
        <source>Plays the chosen file now</source>
        <translation>Lit le fichier choisi tout de suite</translation>
    </message>
    <message>
        <source>Play Now</source>
        <translation type="vanished">Écouter</translation>
    </message>
    <message>
        <location/>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <location/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location/>
        <source>Removes the chosen entries from the playlist</source>
        <translation>Retire les entrées choisies de la liste de lecture</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation type="vanished">&lt;&lt; Ôter</translation>
    </message>
    <message>
        <location/>
        <source>Plays the playlist in a random order</source>
        <translation>Lit la liste de lecture dans un ordre aléatoire</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation type="vanished">Aléatoire</translation>
    </message>
    <message>
        <location/>
        <source>Plays the playlist in its order</source>
        <translation>Lit la liste de lecture dans son ordre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="vanished">Lire</translation>
    </message>
    <message>
        <location/>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <location/>
        <source>Saves the playlist under a new name</source>
        <translation>Enregistre la liste de lecture sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="vanished">Sauver sous</translation>
    </message>
    <message>
        <location/>
        <source>Saves the playlist as the temporary playlist</source>
        <translation>Enregistre la liste de lecture comme liste temporaire</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation type="vanished">Sauver</translation>
    </message>
    <message>
        <location/>
        <source>Opens a playlist file</source>
        <translation>Ouvre un fichier de liste de lecture</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="vanished">Ouvrir</translation>
    </message>
    <message>
        <location/>
        <source>Opens the setup window with the alarms</source>
        <translation>Ouvre la fenêtre des réglages avec les alarmes</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="vanished">Réglages</translation>
    </message>
    <message>
        <location/>
        <source>Edits the ID3 tag of the chosen file</source>
        <translation>Modifie le tag ID3 du fichier choisi</translation>
    </message>
    <message>
        <source>Edit Tag</source>
        <translation type="vanished">Tag ID3</translation>
    </message>
    <message>
        <location/>
        <source>Stops the players</source>
        <translation>Arrête les lecteurs</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="vanished">Arrêter</translation>
    </message>
    <message>
        <location/>
        <source>Left volume</source>
        <translation>Volume gauche</translation>
    </message>
    <message>
        <location/>
        <source>Right volume</source>
        <translation>Volume droit</translation>
    </message>
    <message>
        <location/>
        <source>About Reveillo</source>
        <translation>À propos de Reveillo</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation type="vanished">INFO</translation>
    </message>
    <message>
        <location filename="../src/windows/main_window.cpp" line="+105"/>
        <source>Save playlist as...</source>
        <translation>Enregistrer la liste de lecture sous…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Winplay3 Compatible M3U Playlist (*.m3u)|*.m3u</source>
        <translation>Liste de lecture M3U compatible Winplay3 (*.m3u)|*.m3u</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Winplay3 Compatible Playlist (*.m3u)|*.m3u</source>
        <translation>Liste de lecture compatible Winplay3 (*.m3u)|*.m3u</translation>
    </message>
    <message>
        <location filename="../src/windows/main_window_player.cpp" line="+36"/>
        <source>DICK HEAD!</source>
        <translation>ANDOUILLE&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing to play? what the hell do you think you&apos;re doing?</source>
        <translation>Rien à lire&#xa0;? Mais qu’est-ce que tu fabriques&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>error!</source>
        <translation>erreur&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>unable to convert to short file names!</source>
        <translation>impossible de convertir en noms de fichier courts&#xa0;!</translation>
    </message>
    <message>
        <location filename="../src/windows/main_window_playlist.cpp" line="-32"/>
        <location line="+16"/>
        <source>Open playlist</source>
        <translation>Ouvrir une liste de lecture</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>%1 is not a playlist: it is not a text file.</source>
        <translation>%1 n&apos;est pas une liste de lecture&#xa0;: ce n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <location filename="../src/windows/main_window.ui"/>
        <source>&amp;Add &gt;&gt;</source>
        <translation>&amp;Ajout &gt;&gt;</translation>
    </message>
    <message>
        <location/>
        <source>Play &amp;Now</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <location/>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; Ôt&amp;er</translation>
    </message>
    <message>
        <location/>
        <source>S&amp;huffle Play</source>
        <translation>Aléatoi&amp;re</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save As...</source>
        <translation>Sauver so&amp;us</translation>
    </message>
    <message>
        <location/>
        <source>Save &amp;List</source>
        <translation>&amp;Sauver</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location/>
        <source>Set&amp;up</source>
        <translation>Ré&amp;glages</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit Tag</source>
        <translation>Tag I&amp;D3</translation>
    </message>
    <message>
        <location/>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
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
        <translation>Aucun lecteur n’est indiqué dans les réglages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The player %1 could not be started: %2</source>
        <translation>Le lecteur %1 n’a pas pu démarrer&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The player %1 ended with exit status %2</source>
        <translation>Le lecteur %1 s’est terminé avec le code %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The player %1 was ended by signal %2</source>
        <translation>Le lecteur %1 a été arrêté par le signal %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The player %1 ended at once, and no other instance of it is running</source>
        <translation>Le lecteur %1 s’est terminé aussitôt, et aucune autre instance de ce lecteur ne tourne</translation>
    </message>
    <message>
        <location filename="../src/texts/problem_text.cpp" line="+62"/>
        <source>No playlist or MP3 file is set for this alarm</source>
        <translation>Aucune liste de lecture ni aucun fichier MP3 n’est choisi pour ce réveil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 does not exist</source>
        <translation>Le fichier %1 n’existe pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The playlist %1 does not exist</source>
        <translation>La liste de lecture %1 n’existe pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The playlist %1 has no entries</source>
        <translation>La liste de lecture %1 ne contient aucune entrée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>None of the entries of the playlist %1 exists</source>
        <translation>Aucune entrée de la liste de lecture %1 n’existe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The player %1 does not exist</source>
        <translation>Le lecteur %1 n’existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The player %1 is not executable</source>
        <translation>Le lecteur %1 n’est pas exécutable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No MP3 player was found. Install one of the Debian packages &quot;mpv&quot;, &quot;mpg123&quot;, &quot;ffmpeg&quot; or &quot;vlc-bin&quot; (for example: sudo apt-get install mpv), then choose its program in Setup.</source>
        <translation>Aucun lecteur MP3 n’a été trouvé. Installez l’un des paquets Debian «&#xa0;mpv&#xa0;», «&#xa0;mpg123&#xa0;», «&#xa0;ffmpeg&#xa0;» ou «&#xa0;vlc-bin&#xa0;» (par exemple&#xa0;: sudo apt-get install mpv), puis choisissez son programme dans les Réglages.</translation>
    </message>
</context>
<context>
    <name>PlaylistText</name>
    <message>
        <location filename="../src/texts/playlist_text.cpp" line="+64"/>
        <source>... and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>%n file(s) in playlist</source>
        <translation>
            <numerusform>%n fichier dans la liste</numerusform>
            <numerusform>%n fichiers dans la liste</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; by %2</source>
        <translation>«&#xa0;%1&#xa0;» par %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> - by - </source>
        <translation> - par - </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>does not contain a valid id3 tag - %1</source>
        <translation>ne contient pas de tag ID3 valide - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - %2 %3khz %4kBit/s </source>
        <translation>%1 - %2 %3 kHz %4 kbit/s </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n line(s) of %1 were left out, because their files cannot be read:</source>
        <translation>
            <numerusform>%n ligne de %1 a été ignorée, car son fichier est illisible&#xa0;:</numerusform>
            <numerusform>%n lignes de %1 ont été ignorées, car leurs fichiers sont illisibles&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n file(s) were not added, because they cannot be read:</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été ajouté, car il est illisible&#xa0;:</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été ajoutés, car ils sont illisibles&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n file(s) were left out of the playlist file, because their names hold a line break or a Ctrl-Z:</source>
        <translation>
            <numerusform>%n fichier a été exclu du fichier de liste, car son nom contient un saut de ligne ou un Ctrl-Z&#xa0;:</numerusform>
            <numerusform>%n fichiers ont été exclus du fichier de liste, car leurs noms contiennent un saut de ligne ou un Ctrl-Z&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProfileRefusal</name>
    <message>
        <location filename="../src/texts/problem_text.cpp" line="-75"/>
        <source>Cannot store the section name &quot;%1&quot; in a profile file</source>
        <translation>Impossible d&apos;enregistrer le nom de section «&#xa0;%1&#xa0;» dans un fichier de paramètres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot store the key &quot;%1&quot; in a profile file</source>
        <translation>Impossible d&apos;enregistrer la clé «&#xa0;%1&#xa0;» dans un fichier de paramètres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot store the value &quot;%1&quot; in a profile file</source>
        <translation>Impossible d&apos;enregistrer la valeur «&#xa0;%1&#xa0;» dans un fichier de paramètres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot store the line &quot;%1&quot; in a profile file</source>
        <translation>Impossible d&apos;enregistrer la ligne «&#xa0;%1&#xa0;» dans un fichier de paramètres</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <location filename="../src/windows/setup_dialog.ui"/>
        <source>SETUP</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <location/>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <location/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location/>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location/>
        <source>Playlist or prefered mp3 </source>
        <translation>Liste de lecture ou MP3 préféré</translation>
    </message>
    <message>
        <location/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location/>
        <source>Browse</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location/>
        <source>Thuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location/>
        <source>Saterday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location/>
        <source>Winplay3 Location</source>
        <translation>Emplacement de Winplay3</translation>
    </message>
    <message>
        <location/>
        <source>Winplay3 location</source>
        <translation>Emplacement de Winplay3</translation>
    </message>
    <message>
        <location/>
        <source>The player program the alarms and the main window start</source>
        <translation>Le lecteur que lancent les alarmes et la fenêtre principale</translation>
    </message>
    <message>
        <location/>
        <source>Browse for the player</source>
        <translation>Choisir le lecteur</translation>
    </message>
    <message>
        <location/>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <location/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location/>
        <source>Fade in</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <location/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location/>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <location/>
        <source>Test alarm</source>
        <translation>Tester</translation>
    </message>
    <message>
        <location/>
        <source>Rings the alarm of the chosen day now, to check the sound</source>
        <translation>Fait sonner maintenant l’alarme du jour choisi, pour vérifier le son</translation>
    </message>
    <message>
        <location/>
        <source>Start Minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <location/>
        <source>Start with the desktop</source>
        <translation>Lancer avec le bureau</translation>
    </message>
    <message>
        <location/>
        <source>Brings back the saved settings</source>
        <translation>Rétablit les réglages enregistrés</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Undo</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <location/>
        <source>Closes the window without saving</source>
        <translation>Ferme la fenêtre sans enregistrer</translation>
    </message>
    <message>
        <location/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location/>
        <source>Saves the settings and closes the window</source>
        <translation>Enregistre les réglages et ferme la fenêtre</translation>
    </message>
    <message>
        <location/>
        <source>&amp;SAVE</source>
        <translation>&amp;Sauver</translation>
    </message>
    <message>
        <location filename="../src/windows/setup_dialog.cpp" line="+57"/>
        <source>Settings are kept in %1</source>
        <translation>Les réglages sont enregistrés dans %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3</source>
        <translation>Compatible Winplay3 (*.m3u, *.mp3)|*.m3u;*.mp3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Executable files (*)|*</source>
        <translation>Fichiers exécutables (*)|*</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>%1 hour</source>
        <translation>%1, heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 minute</source>
        <translation>%1, minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 playlist</source>
        <translation>%1, liste de lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browse for the %1 playlist</source>
        <translation>Choisir la liste de lecture du %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must specify a path for Winplay3 before exiting setup!</source>
        <translation>Indiquez le chemin de Winplay3 avant de quitter les réglages&#xa0;!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Found the player %1; press SAVE to use it.</source>
        <translation>Lecteur %1 trouvé&#xa0;; appuyez sur «&#xa0;Sauver&#xa0;» pour l’utiliser.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Rings the alarm chosen in the list now, to check the sound</source>
        <translation>Fait sonner maintenant le réveil choisi dans la liste, pour vérifier le son</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rings %1&apos;s alarm now, to check the sound</source>
        <translation>Fait sonner maintenant le réveil du %1, pour vérifier le son</translation>
    </message>
    <message>
        <location filename="../src/windows/setup_dialog.ui"/>
        <source>Ring for</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location/>
        <source>How long an alarm rings when nobody stops or snoozes it</source>
        <translation>Combien de temps un réveil sonne si personne ne l&apos;arrête ni ne le répète</translation>
    </message>
    <message>
        <location/>
        <source>Wake the computer for alarms</source>
        <translation>Réveiller l&apos;ordinateur pour les réveils</translation>
    </message>
    <message>
        <location/>
        <source>Keep running when the window is closed</source>
        <translation>Continuer quand la fenêtre est fermée</translation>
    </message>
    <message>
        <location/>
        <source>Not saved: the alarms above ring as shown until Reveillo ends</source>
        <translation>Non enregistré : les réveils ci-dessus sonnent ainsi jusqu&apos;à la fin de Reveillo</translation>
    </message>
    <message>
        <location/>
        <source>More alarms</source>
        <translation>Autres réveils</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <location/>
        <source>Add an alarm</source>
        <translation>Ajouter un réveil</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Edit…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <location/>
        <source>Edit the alarm</source>
        <translation>Modifier le réveil</translation>
    </message>
    <message>
        <location/>
        <source>Re&amp;move</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <location/>
        <source>Remove the alarm</source>
        <translation>Supprimer le réveil</translation>
    </message>
    <message>
        <location filename="../src/windows/setup_dialog_alarms.cpp" line="+105"/>
        <source>Add alarm</source>
        <translation>Ajouter un réveil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit alarm</source>
        <translation>Modifier le réveil</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not read %1 of the settings file: kept as written, and off, until you edit it.</source>
        <translation>Impossible de lire %1 du fichier de réglages : conservé tel quel, et désactivé, jusqu&apos;à modification.</translation>
    </message>
    <message>
        <location filename="../src/windows/setup_dialog_page.cpp" line="+30"/>
        <source>Scroll the setup window up and down</source>
        <translation>Faire défiler la fenêtre des réglages vers le haut ou le bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scroll the setup window left and right</source>
        <translation>Faire défiler la fenêtre des réglages vers la gauche ou la droite</translation>
    </message>
</context>
<context>
    <name>SleepWatch</name>
    <message>
        <location filename="../src/app/system_services.cpp" line="+24"/>
        <source>Setting the wake-up for the next alarm</source>
        <translation>Réglage du réveil de l&apos;ordinateur pour la prochaine alarme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An alarm is about to ring</source>
        <translation>Une alarme va bientôt sonner</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../src/startup/start_up.cpp" line="+53"/>
        <source>Reveillo is already running on this display but does not answer.</source>
        <translation>Reveillo est déjà lancé sur cet écran mais ne répond pas.</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../src/widgets/status_bar.cpp" line="+23"/>
        <source>Files in the playlist</source>
        <translation>Fichiers de la liste de lecture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Playing time of the playlist</source>
        <translation>Durée de la liste de lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File information</source>
        <translation>Informations sur le fichier</translation>
    </message>
</context>
<context>
    <name>TagEditor</name>
    <message>
        <location filename="../src/windows/tag_editor.ui"/>
        <source>Mpeg3 Layer TAG Editor</source>
        <translation>Éditeur de tags MPEG-1 Layer 3</translation>
    </message>
    <message>
        <location/>
        <source>Filename:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location/>
        <source>Tag Infos</source>
        <translation>Infos du tag</translation>
    </message>
    <message>
        <location/>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Year:</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>Comment:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Wipe</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Save</source>
        <translation>&amp;Sauver</translation>
    </message>
    <message>
        <location/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location filename="../src/windows/tag_editor.cpp" line="+170"/>
        <source>An ID3 tag can only hold Western European (Latin-1) characters. Please replace these characters: %1</source>
        <translation>Un tag ID3 ne peut contenir que des caractères d’Europe occidentale (Latin-1). Veuillez remplacer ces caractères&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unable to write ID3 Tag to the file you specified, be sure you are NOT currently playing it! Click CANCEL if you changed your mind.</source>
        <translation>Impossible d’écrire le tag ID3 dans le fichier indiqué. Vérifiez qu’il n’est PAS en cours de lecture&#xa0;! Cliquez sur ANNULER si vous avez changé d’avis.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <location filename="../src/app/tray_icon.cpp" line="+8"/>
        <source>&amp;Show Reveillo</source>
        <translation>&amp;Afficher Reveillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;top alarm</source>
        <translation>A&amp;rrêter le réveil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit Reveillo</source>
        <translation>&amp;Quitter Reveillo</translation>
    </message>
</context>
<context>
    <name>WakeStatus</name>
    <message>
        <location filename="../src/texts/wake_status_text.cpp" line="+10"/>
        <source>The computer is not woken for alarms: while it is suspended, no alarm rings.</source>
        <translation>L&apos;ordinateur n&apos;est pas réveillé pour les réveils : tant qu&apos;il est en veille, aucun réveil ne sonne.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The computer wakes 2 minutes before each alarm.</source>
        <translation>L&apos;ordinateur se réveille 2 minutes avant chaque réveil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To let Reveillo wake the computer, run: sudo setcap cap_wake_alarm+ep %1</source>
        <translation>Pour que Reveillo puisse réveiller l&apos;ordinateur, exécutez : sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This computer cannot be woken by a program: it offers no wake-up timers. Alarms ring only while it is awake.</source>
        <translation>Aucun programme ne peut réveiller cet ordinateur : il n&apos;offre pas de minuteries de réveil. Les réveils ne sonnent que lorsqu&apos;il est allumé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reveillo cannot wake the computer: its helper %1 is missing. Reinstall Reveillo to bring it back.</source>
        <translation>Reveillo ne peut pas réveiller l&apos;ordinateur : son programme d&apos;aide %1 est absent. Réinstallez Reveillo pour le rétablir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reveillo cannot wake the computer: its helper %1 ended. Restart Reveillo to start it again.</source>
        <translation>Reveillo ne peut pas réveiller l&apos;ordinateur : son programme d&apos;aide %1 s&apos;est arrêté. Redémarrez Reveillo pour le relancer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reveillo cannot wake the computer: %1</source>
        <translation>Reveillo ne peut pas réveiller l&apos;ordinateur : %1</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <location filename="../src/texts/moment_text.cpp" line="-78"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saterday</source>
        <translation>Samedi</translation>
    </message>
</context>
<context>
    <name>WindowSet</name>
    <message>
        <location filename="../src/app/window_set.cpp" line="+414"/>
        <source>Reveillo keeps running for your alarms. Start it again to open its window.</source>
        <translation>Reveillo continue de fonctionner pour vos réveils. Relancez-le pour ouvrir sa fenêtre.</translation>
    </message>
</context>
</TS>
