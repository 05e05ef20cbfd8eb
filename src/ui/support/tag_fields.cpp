/*
 * Converts tag texts and years between the tag's bytes and the editor's fields, holding each
 * result for the tag to its byte limit.
 */
#include "ui/support/tag_fields.h"

#include "core/id3v1.h"
#include "core/text_codec.h"

namespace {

constexpr QChar kYearBlank = u'_';

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

QString tagTextForDisplay(const std::string& text) {
    const std::u32string points = decodeLegacyText(text);
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
}

std::string tagTextFromField(const QString& text, std::size_t capacity) {
    std::string bytes = text.toStdString();
    if (bytes.size() <= capacity)
        return bytes;
    // bytes[end] is the first byte cut off; while it continues a character, the cut moves back to
    // that character's start. With capacity 4, "abcé" has 5 bytes and byte 4 is the second half of
    // "é", so end drops to 3 and "abc" remains.
    std::size_t end = capacity;
    while (end > 0 && IsUtf8Continuation(bytes[end]))
        --end;
    bytes.resize(end);
    return bytes;
}

QString yearForField(const std::string& year) {
    QString places(static_cast<qsizetype>(kYearCapacity), kYearBlank);
    for (std::size_t i = 0; i < year.size() && i < kYearCapacity; ++i) {
        if (year[i] >= '0' && year[i] <= '9')
            places[static_cast<qsizetype>(i)] = QChar::fromLatin1(year[i]);
    }
    return places;
}

std::string yearFromField(const QString& displayed) {
    std::string year(kYearCapacity, ' ');
    for (qsizetype i = 0; i < displayed.size() && i < static_cast<qsizetype>(kYearCapacity); ++i) {
        const QChar place = displayed[i];
        // isDigit also accepts digits of other scripts; the ASCII bound keeps the cast to char
        // exact.
        if (place.isDigit() && place.unicode() < 0x80)
            year[static_cast<std::size_t>(i)] = static_cast<char>(place.unicode());
    }
    return year;
}
