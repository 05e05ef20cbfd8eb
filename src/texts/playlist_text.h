#pragma once

#include "core/id3v1.h"
#include "core/playing_time.h"

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The texts the playlist shows: display names, status bar panels and the message about
// playlist lines that could not be read. An empty tag means the file has none.

// Panel 0: "N file(s) in playlist".
QString countText(std::int32_t count);

// Panel 1: the total rounded to whole seconds (roundedSeconds), as MM:SS, minutes not wrapped
// at 60.
QString totalText(PlayingTime total);

// "Title" by Artist: how the playlist and the status bar name a song by its tag.
QString titleByArtistText(const QString& title, const QString& artist);

// Display name of an entry added from the browser: "Title" by Artist, else the file name.
QString addedDisplayName(const std::optional<Id3v1Tag>& tag, const QString& fullPath);

// Display name of an entry read from a playlist file: Title - by - Artist, else the file-name
// part of the line as the playlist spells it.
QString openedDisplayName(const std::optional<Id3v1Tag>& tag, const std::string& line);

// Panel 2 for the browser's selected file, from its tag and its probe.
QString fileInformationText(const std::optional<Id3v1Tag>& tag, const Mp3Info& info);

// The message after Open skipped lines: how many, and the first few as written, each cut in
// the middle to a readable length (a line can be megabytes long).
QString skippedLinesText(const QString& playlist, const std::vector<std::string_view>& lines);

// The message after Add of several files left out those it could not read, named by these
// file names.
QString unreadableFilesText(const std::vector<std::string>& names);

// The message about entries whose names cannot stand on a playlist line, the first few named
// and cut as above.
QString refusedEntriesText(const std::vector<std::string>& names);
