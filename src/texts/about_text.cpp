/*
 * Builds the about page as one HTML string and fills in the version.
 */
#include "texts/about_text.h"

#include "texts/app_title.h"

QString builtInAboutText() {
    // Only the version is filled in, at %1; the release date and the list are fixed text, to be
    // edited by hand for a new release. Adjacent pieces join with nothing between them, so a
    // sentence carried over to the next line needs its own space at the break, as after "playlist
    // or". The text does not pass through translation, so it is English in every language.
    return QStringLiteral(
               "<p><b>Reveillo %1</b> &mdash; released 15 December 2026</p>"
               "<p>An alarm clock that wakes you with your own MP3 music.</p>"
               "<p><b>In this release</b></p>"
               "<ol>"
               "<li>An alarm for each day of the week, with its own hour, minute and playlist or "
               "MP3 file.</li>"
               "<li>A playlist editor with a drive, folder and file browser, as many entries as "
               "you like, "
               "their count and their total playing time.</li>"
               "<li>Playlists saved as M3U files and opened again.</li>"
               "<li>Play in order, Shuffle Play and Play Now for the selected file.</li>"
               "<li>A playing-time estimate for each file from its bitrate and size.</li>"
               "<li>An editor for the ID3v1 tag: view, change or wipe it.</li>"
               "<li>Left and right volume of the sound card's output.</li>"
               "<li>Fixed: the player is started in the background, so the clock never stops "
               "while it loads.</li>"
               "</ol>"
               "<p>Reveillo plays no music itself: choose an MP3 player such as mpv in the setup "
               "window.</p>"
               "<p><b>Credits</b></p>"
               "<p>Written by the Reveillo developers with C++ and Qt. Thanks to everyone who "
               "tested "
               "it early in the morning, and to the authors of the players that make the "
               "music.</p>")
        .arg(appVersion());
}
