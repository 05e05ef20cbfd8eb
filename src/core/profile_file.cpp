/*
 * Edits an INI-style file as a list of lines, each with its own line end, so that changing one key
 * leaves the other lines as they were. Reads and writes locate their line afresh through
 * findSection and findKey, which ignore case; text() joins the lines again and save replaces the
 * file with them. A Range holds plain indexes, so inserting or erasing lines can make it stale.
 * What will be saved has to come from loadForUpdate, because load hides a failed read.
 */
#include "core/profile_file.h"

#include <stdexcept>
#include <utility>

#include "core/path_error.h"
#include "core/whole_file.h"
#include "core/whole_number.h"

namespace {

const char* const kLineEnd = "\r\n";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

bool hasBlankAtAnEnd(std::string_view text) {
    return !text.empty() && (trimBlanks(text).size() != text.size());
}

bool isWrappedInQuotes(std::string_view text) {
    // The length test keeps a single quote character from serving as both the opening and the
    // closing one.
    return text.size() >= 2 && isQuote(text.front()) && text.front() == text.back();
}

std::string_view unquoted(std::string_view value) {
    return isWrappedInQuotes(value) ? value.substr(1, value.size() - 2) : value;
}

// The value as it is written after "=", so that reading gives back `value`.
std::string stored(const std::string& value) {
    // Reading strips one pair of quotes, so a value that has its own needs a second pair: 'a' is
    // written as "'a'" and comes back as 'a'.
    if (hasBlankAtAnEnd(value) || isWrappedInQuotes(value))
        return '"' + value + '"';
    return value;
}

bool hasLineEnd(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

const char* partName(ProfileRefusal::Part part) {
    switch (part) {
    case ProfileRefusal::Part::SectionName:
        return "the section name";
    case ProfileRefusal::Part::Key:
        return "the key";
    case ProfileRefusal::Part::Value:
        return "the value";
    case ProfileRefusal::Part::Line:
        break;
    }
    return "the line";
}

[[noreturn]] void refuse(ProfileRefusal::Part what, std::string_view text) {
    throw ProfileRefusal(what, std::string(text));
}

// `forbidden` holds the character that closes the name in the written line: "]" for a section, "="
// for a key.
void checkName(ProfileRefusal::Part what, std::string_view name, std::string_view forbidden) {
    if (name.empty() || hasBlankAtAnEnd(name) || hasLineEnd(name) ||
        name.find_first_of(forbidden) != name.npos)
        refuse(what, name);
}

void checkEntry(std::string_view section, std::string_view key, std::string_view value) {
    checkName(ProfileRefusal::Part::SectionName, section, "]");
    checkName(ProfileRefusal::Part::Key, key, "=");
    // Such a key would look like a comment or a section header. front() has a character to read
    // because checkName has refused an empty key.
    if (key.front() == ';' || key.front() == '[')
        refuse(ProfileRefusal::Part::Key, key);
    // A line break would split the entry, and its second half would be read as a line of its own.
    if (hasLineEnd(value))
        refuse(ProfileRefusal::Part::Value, value);
}

bool isBlank(const ProfileLine& line) {
    return trimBlanks(line.text).empty();
}

} // namespace

// The message is built from `text` before the member takes it over by move, since a base class is
// initialized before the members.
ProfileRefusal::ProfileRefusal(Part part, std::string text)
    : std::invalid_argument("Cannot store " + std::string(partName(part)) + " \"" + text +
                            "\" in a profile file"),
      part_(part), text_(std::move(text)) {}

ProfileFile ProfileFile::fromText(std::string_view text) {
    ProfileFile file;
    std::string_view body = text;
    // The mark is set aside so that the first line can be recognized as a section header; text()
    // puts it back in front.
    if (body.starts_with(kUtf8ByteOrderMark)) {
        file.byteOrderMark_ = kUtf8ByteOrderMark;
        body.remove_prefix(kUtf8ByteOrderMark.size());
    }
    file.lines_ = splitProfileLines(body);
    return file;
}

ProfileFile ProfileFile::load(const std::string& path) {
    try {
        return fromText(readWholeFile(path));
    } catch (const std::runtime_error&) {
        // A failed read looks just like an empty profile here, so saving the result could wipe out
        // a file that was merely unreadable for a moment.
        return {};
    }
}

ProfileFile ProfileFile::loadForUpdate(const std::string& path) {
    std::optional<std::string> text;
    try {
        text = readWholeFileIfPresent(path);
    } catch (const std::runtime_error&) {
        // Refusing here keeps a later save from replacing content that could not be read. The
        // caller gets the same error as from a failed save.
        throw PathError(PathFailure{PathAction::WriteTo, path, PathCause::Unstated, 0});
    }
    return text ? fromText(*text) : ProfileFile{};
}

std::optional<std::string> ProfileFile::readValue(std::string_view section,
                                                  std::string_view key) const {
    const std::optional<Range> range = findSection(section);
    if (!range)
        return std::nullopt;
    const std::optional<std::size_t> at = findKey(*range, key);
    if (!at)
        return std::nullopt;
    // keyLineOf has a result for this line, because findKey returns only lines that it parsed as
    // key lines.
    return std::string(unquoted(keyLineOf(lines_[*at].text)->value));
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    const std::string& def) const {
    return readValue(section, key).value_or(def);
}

std::int32_t ProfileFile::readInteger(std::string_view section, std::string_view key,
                                      std::int32_t def) const {
    const std::optional<std::string> value = readValue(section, key);
    if (!value)
        return def;
    // Text that is not a whole number gives the default, just as a missing key does.
    return parseWholeNumber(*value).value_or(def);
}

bool ProfileFile::readBool(std::string_view section, std::string_view key, bool def) const {
    // Any number other than 0 counts as true, and text that is no number falls back to `def`.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void ProfileFile::writeString(std::string_view section, std::string_view key,
                              const std::string& value) {
    // Checked before anything changes, so a refused entry leaves the profile untouched.
    checkEntry(section, key, value);
    const std::optional<Range> range = findSection(section);
    if (!range) {
        appendSection(section, std::string(key) + "=" + stored(value));
        return;
    }
    if (const std::optional<std::size_t> at = findKey(*range, key)) {
        // The key keeps the spelling it has in the file: writing "volume" over "Volume=3" changes
        // the value alone.
        std::string line = std::string(keyLineOf(lines_[*at].text)->key) + "=" + stored(value);
        lines_[*at] = {std::move(line), kLineEnd};
        return;
    }
    insertLine(endOfContent(*range), std::string(key) + "=" + stored(value));
}

void ProfileFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void ProfileFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

std::vector<std::string> ProfileFile::sectionNames() const {
    std::vector<std::string> names;
    // Names come in file order and as spelled there; a section that occurs twice is listed twice.
    for (const ProfileLine& line : lines_)
        if (const std::optional<std::string_view> name = sectionNameOf(line.text))
            names.emplace_back(*name);
    return names;
}

std::vector<std::string> ProfileFile::sectionLines(std::string_view section) const {
    const std::optional<Range> range = findSection(section);
    if (!range)
        return {};
    std::vector<std::string> result;
    // Blank lines at the section's end are left out. An absent section and an empty one both give
    // an empty list.
    for (std::size_t i = range->begin; i < endOfContent(*range); ++i)
        result.push_back(lines_[i].text);
    return result;
}

void ProfileFile::setSectionLines(std::string_view section, const std::vector<std::string>& lines) {
    checkName(ProfileRefusal::Part::SectionName, section, "]");
    // Every line is checked before the first change. One that reads as a header would cut the
    // section short and open another.
    for (const std::string& line : lines)
        if (hasLineEnd(line) || sectionNameOf(line))
            refuse(ProfileRefusal::Part::Line, line);
    // The second test tells an empty section from an absent one, whose header still has to be
    // created. Equal content returns early and so keeps its line ends.
    if (sectionLines(section) == lines && findSection(section))
        return;
    std::optional<Range> range = findSection(section);
    if (!range) {
        appendSection(section, std::nullopt);
        // Looked up again because the section did not exist before the append.
        range = findSection(section);
    }
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->begin);
    // Stops at the last line with content, so the blank lines before the next section survive.
    lines_.erase(first, lines_.begin() + static_cast<std::ptrdiff_t>(endOfContent(*range)));
    // range->begin stays valid throughout, as lines are erased and inserted only at or after it;
    // adding i keeps them in order.
    for (std::size_t i = 0; i < lines.size(); ++i)
        insertLine(range->begin + i, lines[i]);
}

void ProfileFile::removeKey(std::string_view section, std::string_view key) {
    const std::optional<Range> range = findSection(section);
    if (!range)
        return;
    // Removes the first match only; a repeated key further down then becomes the one that is read.
    if (const std::optional<std::size_t> at = findKey(*range, key))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
}

void ProfileFile::removeSection(std::string_view section) {
    // Repeats until no section of that name is left, searching anew because each erase shifts the
    // lines. The header sits at begin - 1, which exists for every Range that findSection returns.
    while (const std::optional<Range> range = findSection(section))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->begin - 1),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}

std::string ProfileFile::text() const {
    std::string text = byteOrderMark_;
    for (const ProfileLine& line : lines_)
        text += line.text + line.end;
    return text;
}

void ProfileFile::save(const std::string& path) const {
    try {
        // The cause of a failure is dropped: the caller learns only that this path could not be
        // written.
        replaceFileAtomically(path, text());
    } catch (const std::runtime_error&) {
        throw PathError(PathFailure{PathAction::WriteTo, path, PathCause::Unstated, 0});
    }
}

std::optional<ProfileFile::Range> ProfileFile::findSection(std::string_view section) const {
    // The first section of the name wins, and it ends at the next header or the end of the file.
    // With the lines "[a]", "x=1", "" and "[b]", section "a" gives Range{1, 3}, without its
    // header.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::optional<std::string_view> name = sectionNameOf(lines_[i].text);
        if (!name || !sameNameIgnoringCase(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !sectionNameOf(lines_[end].text))
            ++end;
        return Range{i + 1, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileFile::findKey(Range range, std::string_view key) const {
    // The first match wins, so a repeated key is read and overwritten at its first place.
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const std::optional<ProfileKeyLine> line = keyLineOf(lines_[i].text);
        if (line && sameNameIgnoringCase(line->key, key))
            return i;
    }
    return std::nullopt;
}

// Where a new key goes: after the section's last non-blank line, so that blank lines that
// separate it from the next section stay after it.
std::size_t ProfileFile::endOfContent(Range range) const {
    std::size_t at = range.end;
    while (at > range.begin && isBlank(lines_[at - 1]))
        --at;
    return at;
}

void ProfileFile::insertLine(std::size_t at, std::string text) {
    // A last line without a line end would otherwise run together with the inserted one.
    if (at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = kLineEnd;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  ProfileLine{std::move(text), kLineEnd});
}

void ProfileFile::appendSection(std::string_view section, std::optional<std::string> keyLine) {
    // Sets the new section off with a blank line, unless the file is empty or already ends in one.
    if (!lines_.empty() && !isBlank(lines_.back()))
        insertLine(lines_.size(), "");
    std::string header(1, '[');
    header.append(section).push_back(']');
    insertLine(lines_.size(), std::move(header));
    // Without a key line the section is left as a bare header, which setSectionLines then fills.
    if (keyLine)
        insertLine(lines_.size(), std::move(*keyLine));
}
