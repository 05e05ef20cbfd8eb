#include "texts/playlist_text.h"

#include "core/number_format.h"
#include "texts/tag_fields.h"

#include <QCoreApplication>
#include <QFile>

#include <string_view>

namespace {

// How many skipped lines the message names; the rest are only counted.
constexpr std::size_t kListedSkippedLines = 5;
// The most characters a message shows of one line: a long path reads in full, a longer line
// keeps its start and its end (where the file name stands) around an ellipsis.
constexpr qsizetype kReadableLineLength = 160;

QString ascii(const std::string& text) {
    return QString::fromStdString(text);
}

QString translated(const char* source, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("PlaylistText", source, comment, n);
}

QString decodedName(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// `text` cut to its first or last `count` characters, a character outside the BMP kept whole
// or left out whole.
QString headOf(const QString& text, qsizetype count) {
    QString head = text.left(count);
    if (!head.isEmpty() && head.back().isHighSurrogate())
        head.chop(1);
    return head;
}
QString tailOf(const QString& text, qsizetype count) {
    QString tail = text.right(count);
    if (!tail.isEmpty() && tail.front().isLowSurrogate())
        tail.remove(0, 1);
    return tail;
}

// A line of a playlist as the message names it: decoded as a file name, and cut in the middle
// when it is longer than a reader takes in. Of a line of megabytes only the two ends are
// decoded; a character takes at most 4 bytes.
QString readableLine(std::string_view line) {
    constexpr qsizetype kEnd = (kReadableLineLength - 1) / 2;
    constexpr auto kEndBytes = static_cast<std::size_t>(kEnd) * 4;
    const QChar ellipsis(0x2026);
    if (line.size() > 2 * kEndBytes)
        return headOf(decodedName(line.substr(0, kEndBytes)), kEnd) + ellipsis +
               tailOf(decodedName(line.substr(line.size() - kEndBytes)), kEnd);
    QString text = decodedName(line);
    if (text.size() <= kReadableLineLength)
        return text;
    return headOf(text, kEnd) + ellipsis + tailOf(text, kEnd);
}

QString moreText(std::size_t count) {
    return '\n' + translated(QT_TRANSLATE_NOOP("PlaylistText", "... and %1 more")).arg(count);
}

// The first few of `lines`, each on a line of its own as `shown` gives it, then how many more.
template <typename Line>
QString listedLines(const std::vector<Line>& lines,
                    QString (*shown)(std::string_view) = readableLine) {
    QString text;
    for (std::size_t i = 0; i < lines.size() && i < kListedSkippedLines; ++i)
        text += '\n' + shown(lines[i]);
    if (lines.size() > kListedSkippedLines)
        text += moreText(lines.size() - kListedSkippedLines);
    return text;
}

// A name with its line breaks and Ctrl-Z spelled out.
QString nameWithBreaksShown(std::string_view name) {
    QString shown = readableLine(name);
    shown.replace('\n', QStringLiteral("\\n")).replace('\r', QStringLiteral("\\r"));
    shown.replace(QChar(0x1A), QStringLiteral("^Z"));
    return shown;
}

} // namespace

QString countText(std::int32_t count) {
    return translated(QT_TRANSLATE_N_NOOP("PlaylistText", "%n file(s) in playlist"), nullptr,
                      count);
}

QString totalText(PlayingTime total) {
    return ascii(minutesSecondsText(roundedSeconds(total)));
}

QString titleByArtistText(const QString& title, const QString& artist) {
    return translated(QT_TRANSLATE_NOOP("PlaylistText", "\"%1\" by %2")).arg(title, artist);
}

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
    return QFile::decodeName(QByteArray::fromStdString(line.substr(line.rfind('/') + 1)));
}

QString fileInformationText(const std::optional<Id3v1Tag>& tag, const Mp3Info& info) {
    const QString duration = ascii(minutesSecondsText(info.duration));
    if (!tag)
        return translated(
                   QT_TRANSLATE_NOOP("PlaylistText", "does not contain a valid id3 tag - %1"))
            .arg(duration);
    return translated(QT_TRANSLATE_NOOP("PlaylistText", "%1 - %2 %3khz %4kBit/s "))
        .arg(titleByArtistText(tagText(tag->title), tagText(tag->artist)), duration,
             QString::number(info.frequency), QString::number(info.bitrate / 1024));
}

QString skippedLinesText(const QString& playlist, const std::vector<std::string_view>& lines) {
    QString text = translated(QT_TRANSLATE_N_NOOP("PlaylistText",
                                                  "%n line(s) of %1 were left out, because their "
                                                  "files cannot be read:"),
                              nullptr, static_cast<int>(lines.size()))
                       .arg(playlist);
    return text + listedLines(lines);
}

QString unreadableFilesText(const std::vector<std::string>& names) {
    return translated(QT_TRANSLATE_N_NOOP("PlaylistText",
                                          "%n file(s) were not added, because they cannot be "
                                          "read:"),
                      nullptr, static_cast<int>(names.size())) +
           listedLines(names);
}

QString refusedEntriesText(const std::vector<std::string>& names) {
    return translated(QT_TRANSLATE_N_NOOP("PlaylistText",
                                          "%n file(s) were left out of the playlist file, "
                                          "because their names hold a line break or a "
                                          "Ctrl-Z:"),
                      nullptr, static_cast<int>(names.size())) +
           listedLines(names, nameWithBreaksShown);
}
