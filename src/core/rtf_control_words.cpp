/*
 * Maps the name of an RTF control word to the action the reader takes for it and a fixed value
 * that goes with that action. The mapping is one table built at compile time, which lookUpRtfWord
 * searches by repeated halving, so the order of the entries matters as much as their content.
 * Words with the same effect share a kind, as par, page, row and sect do. The number written after
 * a word plays no part here; it stays in RtfControlWord for the code that applies the word.
 */
#include "core/rtf_control_words.h"

#include "core/rtf_html_writer.h"

#include <algorithm>
#include <array>

namespace {

// The value carries meaning for the Align, Character and DocumentCodePage kinds; entries of the
// other kinds hold 0.
struct Entry {
    std::string_view name;
    RtfWordInfo info;
};

using K = RtfWordKind;

// Packs an alignment into the value field that code points and code pages also use.
// applyFormatWord casts it back for the Align kind.
constexpr char32_t aligned(RtfAlignment alignment) {
    return static_cast<char32_t>(alignment);
}

// Sorted by name for a binary search.
constexpr std::array kWords = std::to_array<Entry>({
    {"annotation", {K::SkipDestination, 0}},
    {"ansi", {K::DocumentCodePage, 1252}},
    {"ansicpg", {K::DocumentCodePage, 0}},
    {"atnauthor", {K::SkipDestination, 0}},
    {"atnid", {K::SkipDestination, 0}},
    {"b", {K::Bold, 0}},
    {"bin", {K::Binary, 0}},
    {"blue", {K::Blue, 0}},
    {"bullet", {K::Character, 0x2022}},
    {"cell", {K::Character, '\t'}},
    {"cf", {K::ColorIndex, 0}},
    {"colortbl", {K::ColorTable, 0}},
    {"cpg", {K::FontCodePage, 0}},
    {"datastore", {K::SkipDestination, 0}},
    {"deff", {K::DefaultFont, 0}},
    {"emdash", {K::Character, 0x2014}},
    {"emspace", {K::Character, 0x2003}},
    {"endash", {K::Character, 0x2013}},
    {"enspace", {K::Character, 0x2002}},
    {"f", {K::Font, 0}},
    {"fcharset", {K::FontCharset, 0}},
    {"fi", {K::FirstIndent, 0}},
    {"fldinst", {K::SkipDestination, 0}},
    {"fonttbl", {K::FontTable, 0}},
    {"footer", {K::SkipDestination, 0}},
    {"footerf", {K::SkipDestination, 0}},
    {"footerl", {K::SkipDestination, 0}},
    {"footerr", {K::SkipDestination, 0}},
    {"footnote", {K::SkipDestination, 0}},
    {"fs", {K::FontSize, 0}},
    {"green", {K::Green, 0}},
    {"header", {K::SkipDestination, 0}},
    {"headerf", {K::SkipDestination, 0}},
    {"headerl", {K::SkipDestination, 0}},
    {"headerr", {K::SkipDestination, 0}},
    {"i", {K::Italic, 0}},
    {"info", {K::SkipDestination, 0}},
    {"ldblquote", {K::Character, 0x201C}},
    {"li", {K::LeftIndent, 0}},
    {"line", {K::Line, 0}},
    {"listoverridetable", {K::SkipDestination, 0}},
    {"listtable", {K::SkipDestination, 0}},
    {"lquote", {K::Character, 0x2018}},
    {"mac", {K::DocumentCodePage, 10000}},
    {"nonshppict", {K::SkipDestination, 0}},
    {"object", {K::Object, 0}},
    {"page", {K::Paragraph, 0}},
    {"par", {K::Paragraph, 0}},
    {"pard", {K::ParagraphDefault, 0}},
    {"pc", {K::DocumentCodePage, 437}},
    {"pca", {K::DocumentCodePage, 850}},
    {"pict", {K::SkipDestination, 0}},
    {"plain", {K::Plain, 0}},
    {"qc", {K::Align, aligned(RtfAlignment::Center)}},
    {"qj", {K::Align, aligned(RtfAlignment::Justify)}},
    {"ql", {K::Align, aligned(RtfAlignment::Left)}},
    {"qmspace", {K::Character, 0x2005}},
    {"qr", {K::Align, aligned(RtfAlignment::Right)}},
    {"rdblquote", {K::Character, 0x201D}},
    {"red", {K::Red, 0}},
    {"result", {K::ObjectResult, 0}},
    {"revtbl", {K::SkipDestination, 0}},
    {"row", {K::Paragraph, 0}},
    {"rquote", {K::Character, 0x2019}},
    {"rsidtbl", {K::SkipDestination, 0}},
    {"sect", {K::Paragraph, 0}},
    {"shp", {K::SkipDestination, 0}},
    {"stylesheet", {K::SkipDestination, 0}},
    {"tab", {K::Character, '\t'}},
    {"themedata", {K::SkipDestination, 0}},
    {"u", {K::Unicode, 0}},
    {"uc", {K::UnicodeSkipCount, 0}},
    {"ul", {K::Underline, 0}},
    {"uld", {K::Underline, 0}},
    {"uldash", {K::Underline, 0}},
    {"uldb", {K::Underline, 0}},
    {"ulnone", {K::UnderlineNone, 0}},
    {"ulth", {K::Underline, 0}},
    {"ulw", {K::Underline, 0}},
    {"ulwave", {K::Underline, 0}},
    {"xmlnstbl", {K::SkipDestination, 0}},
});

// Compares names character by character, and a name sorts before longer ones that start with it:
// "ul", "uld", "uldash", "uldb". The comparison in lookUpRtfWord must use this same order.
constexpr bool byName(const Entry& a, const Entry& b) {
    return a.name < b.name;
}

// An entry put in the wrong place stops the build; otherwise the search could silently miss words
// that are in the table.
static_assert(std::is_sorted(kWords.begin(), kWords.end(), byName));

} // namespace

// The match is exact and case counts, so "Par" is Ignored although "par" ends a paragraph.
RtfWordInfo lookUpRtfWord(std::string_view name) {
    const auto found =
        std::lower_bound(kWords.begin(), kWords.end(), name,
                         [](const Entry& entry, std::string_view key) { return entry.name < key; });
    // The search yields the first entry not less than the name, which need not be equal: "bo"
    // lands on "bullet" and is Ignored. A name after the last entry yields end(), which must be
    // ruled out before found is read.
    if (found == kWords.end() || found->name != name)
        return {K::Ignored, 0};
    return found->info;
}
