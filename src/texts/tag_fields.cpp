/*
 * Moves text between tag bytes and the editor's fields. Text on its way to the tag is composed
 * first, both when it is checked and when it is converted, so the two agree on what fits Latin-1.
 */
#include "texts/tag_fields.h"

#include "core/id3v1.h"
#include "core/text_codec.h"

namespace {

constexpr QChar kYearBlank = u'_';
constexpr char32_t kLastLatin1 = 0xFF;

QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

QString tagText(const std::string& field) {
    const std::u32string points = decodeId3v1Text(field);
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
}

QStringList charactersOutsideLatin1(const QString& text) {
    QStringList outside;
    // Going through UCS-4 keeps a character outside the BMP, such as an emoji, as one entry and
    // not two surrogate halves.
    for (const char32_t point : composed(text).toUcs4()) {
        const QString character = QString::fromUcs4(&point, 1);
        if (point > kLastLatin1 && !outside.contains(character))
            outside += character;
    }
    return outside;
}

std::string tagTextFromField(const QString& text, std::size_t capacity) {
    return composed(text).toLatin1().left(static_cast<qsizetype>(capacity)).toStdString();
}

QString yearForField(const std::string& year) {
    QString places(static_cast<qsizetype>(kYearCapacity), kYearBlank);
    for (std::size_t i = 0; i < year.size() && i < kYearCapacity; ++i) {
        // The index is kept, so "19x4" becomes "19_4" and no digit moves up.
        if (year[i] >= '0' && year[i] <= '9')
            places[static_cast<qsizetype>(i)] = QChar::fromLatin1(year[i]);
    }
    return places;
}

std::string yearFromField(const QString& displayed) {
    std::string year(kYearCapacity, ' ');
    for (qsizetype i = 0; i < displayed.size() && i < static_cast<qsizetype>(kYearCapacity); ++i) {
        const QChar place = displayed[i];
        // isDigit also accepts the digits of other scripts; the bound leaves 0 to 9, which fit one
        // byte.
        if (place.isDigit() && place.unicode() < 0x80)
            year[static_cast<std::size_t>(i)] = static_cast<char>(place.unicode());
    }
    return year;
}
