/*
 * Builds the texts shown for playlists: entry names, counts, durations, file details and reports
 * of entries left out. Tag fields pass through tagText, and file names and playlist lines held as
 * bytes are decoded as the file system encodes them. Wordings go through translated, which keeps
 * them in one translation context.
 */
#include "ui/support/playlist_text.h"

#include "core/number_format.h"
#include "core/text_codec.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

// How many skipped lines the message names; the rest are only counted.
constexpr std::size_t kListedSkippedLines = 5;

QString Ascii(const std::string& text) {
    return QString::fromStdString(text);
}

// Callers wrap their literals in QT_TRANSLATE_NOOP because lupdate cannot collect a string passed
// on as a variable. An n of -1 means the text has no plural form.
QString translated(const char* source, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("PlaylistText", source, comment, n);
}

QString moreText(std::size_t count) {
    return '\n' + translated(QT_TRANSLATE_NOOP("PlaylistText", "... and %1 more")).arg(count);
}

} // namespace

// Printable ASCII, and an empty field, is converted directly. A single byte outside that range,
// control characters included, sends the whole field through decodeLegacyText.
QString tagText(const std::string& field) {
    const bool plain =
        std::all_of(field.begin(), field.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (plain)
        return QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size()));
    const std::u32string text = decodeLegacyText(field);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString countText(std::int32_t count) {
    return translated(QT_TRANSLATE_N_NOOP("PlaylistText", "%n file(s) in playlist"), nullptr,
                      count);
}

QString totalText(std::int32_t seconds) {
    return Ascii(minutesSecondsText(seconds));
}

// One arg call fills both places, so a title containing "%2" is not mistaken for the artist's
// marker.
QString titleByArtistText(const QString& title, const QString& artist) {
    return translated(QT_TRANSLATE_NOOP("PlaylistText", "\"%1\" by %2")).arg(title, artist);
}

// Without a tag the name is the part after the last slash: "/music/a.mp3" gives "a.mp3".
QString addedDisplayName(const std::optional<Id3v1Tag>& tag, const QString& fullPath) {
    if (tag)
        return titleByArtistText(tagText(tag->title), tagText(tag->artist));
    return fullPath.section('/', -1);
}

QString openedDisplayName(const std::optional<Id3v1Tag>& tag, const std::string& line) {
    if (tag) {
        QString name = tagText(tag->title);
        const QString by = translated(QT_TRANSLATE_NOOP("PlaylistText", " - by - "));
        name.reserve(name.size() + by.size() + static_cast<qsizetype>(tag->artist.size()));
        name += by;
        name += tagText(tag->artist);
        return name;
    }
    // With no slash rfind returns npos, and adding 1 wraps to 0, so the whole line is kept.
    return QFile::decodeName(QByteArray::fromStdString(line.substr(line.rfind('/') + 1)));
}

QString fileInformationText(const std::optional<Id3v1Tag>& tag, const Mp3Info& info) {
    const QString duration = Ascii(minutesSecondsText(info.duration));
    if (!tag)
        return translated(
                   QT_TRANSLATE_NOOP("PlaylistText", "does not contain a valid id3 tag - %1"))
            .arg(duration);
    // The bitrate is divided as an integer and the remainder dropped: 131072 shows as 128.
    return translated(QT_TRANSLATE_NOOP("PlaylistText", "%1 - %2 %3khz %4kBit/s "))
        .arg(titleByArtistText(tagText(tag->title), tagText(tag->artist)), duration,
             QString::number(info.frequency), QString::number(info.bitrate / 1024));
}

// translate fills in %n and picks the plural form before arg puts the playlist name in for %1.
// Seven lines give five names and "... and 2 more"; exactly five give no such ending.
QString skippedLinesText(const QString& playlist, const std::vector<std::string>& lines) {
    QString text = translated(QT_TRANSLATE_N_NOOP("PlaylistText",
                                                  "%n line(s) of %1 were left out, because their "
                                                  "files cannot be read:"),
                              nullptr, static_cast<int>(lines.size()))
                       .arg(playlist);
    for (std::size_t i = 0; i < lines.size() && i < kListedSkippedLines; ++i)
        text += '\n' + QFile::decodeName(QByteArray::fromStdString(lines[i]));
    if (lines.size() > kListedSkippedLines)
        text += moreText(lines.size() - kListedSkippedLines);
    return text;
}

QString refusedEntriesText(const std::vector<std::string>& names) {
    QString text = translated(QT_TRANSLATE_N_NOOP("PlaylistText",
                                                  "%n file(s) were left out of the playlist file, "
                                                  "because their names hold a line break or a "
                                                  "Ctrl-Z:"),
                              nullptr, static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size() && i < kListedSkippedLines; ++i) {
        QString shown = QFile::decodeName(QByteArray::fromStdString(names[i]));
        // A raw line break would split one name over several lines of the message, so it is shown
        // as a visible \n or \r, and Ctrl-Z as ^Z. Only the displayed copy changes.
        shown.replace('\n', QStringLiteral("\\n")).replace('\r', QStringLiteral("\\r"));
        shown.replace(QChar(0x1A), QStringLiteral("^Z"));
        text += '\n' + shown;
    }
    if (names.size() > kListedSkippedLines)
        text += moreText(names.size() - kListedSkippedLines);
    return text;
}
