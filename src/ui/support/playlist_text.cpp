#include "ui/support/playlist_text.h"

#include "core/number_format.h"
#include "core/text_codec.h"

#include <QFile>

#include <algorithm>

namespace {

// How many skipped lines the message names; the rest are only counted.
constexpr std::size_t ListedSkippedLines = 5;

QString Ascii(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString TagText(const std::string& field) {
    const bool plain =
        std::all_of(field.begin(), field.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (plain)
        return QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size()));
    const std::u32string text = DecodeLegacyText(field);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString CountText(std::int32_t count) {
    return Ascii(PlaylistCountText(count));
}

QString TotalText(std::int32_t seconds) {
    return Ascii(MinutesSecondsText(seconds));
}

QString AddedDisplayName(const TTagRecord* tag, const QString& fullPath) {
    if (tag != nullptr)
        return '"' + TagText(tag->Title) + "\" by " + TagText(tag->Artist);
    return fullPath.section('/', -1);
}

QString OpenedDisplayName(const TTagRecord* tag, const std::string& line) {
    if (tag != nullptr) {
        QString name = TagText(tag->Title);
        name.reserve(name.size() + 8 + static_cast<qsizetype>(tag->Artist.size()));
        name += QLatin1String(" - by - ");
        name += TagText(tag->Artist);
        return name;
    }
    return QFile::decodeName(QByteArray::fromStdString(line.substr(line.rfind('/') + 1)));
}

QString FileInformationText(const TTagRecord* tag, const TMp3Info& info) {
    const QString duration = Ascii(MinutesSecondsText(info.Duration));
    if (tag == nullptr)
        return "does not contain a valid id3 tag - " + duration;
    return '"' + TagText(tag->Title) + "\" by " + TagText(tag->Artist) + " - " + duration + ' ' +
           QString::number(info.Frequency) + "khz " + QString::number(info.Bitrate / 1024) +
           "kBit/s ";
}

QString SkippedLinesText(const QString& playlist, const std::vector<std::string>& lines) {
    QString text = QStringLiteral("%1 line(s) of %2 were left out, because their files "
                                  "cannot be read:")
                       .arg(lines.size())
                       .arg(playlist);
    for (std::size_t i = 0; i < lines.size() && i < ListedSkippedLines; ++i)
        text += '\n' + QFile::decodeName(QByteArray::fromStdString(lines[i]));
    if (lines.size() > ListedSkippedLines)
        text += QStringLiteral("\n... and %1 more").arg(lines.size() - ListedSkippedLines);
    return text;
}
