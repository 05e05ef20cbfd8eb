#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile_line.h"

// A name, value or line a profile file cannot hold as given: it would not read back as written.
// The English line is its what(); the part and the text let a window word it in the user's
// language.
class ProfileRefusal : public std::invalid_argument {
  public:
    enum class Part { SectionName, Key, Value, Line };
    ProfileRefusal(Part part, std::string text);
    Part part() const { return part_; }
    const std::string& text() const { return text_; }

  private:
    Part part_;
    std::string text_;
};

// A profile (INI) file held in memory, read and changed with the rules of the Windows profile
// functions:
// - "[name]" opens a section, "key=value" holds a value, ";" starts a comment line; "#" is an
//   ordinary character;
// - section and key names match without regard to ASCII letter case; the kProfileBlanks
//   (blanks, tabs, other control spaces and Ctrl-Z) around section names (inside the
//   brackets), keys and values are ignored; the first "=" splits;
// - only the first section of a name is searched, and in it the first of duplicate keys;
// - one pair of matching double or single quotes around a whole value is removed on reading;
// - writing changes only the value of an existing key (its spelling and place kept), adds a new
//   key after the last non-blank line of its section and a new section at the end of the file
//   (after a blank line when the file does not already end in one); written lines end in CR LF;
//   every other line, with its own line end, is kept as it was;
// - a UTF-8 byte-order mark at the start of the file is not part of the first line, and is
//   written back in front of the text.
class ProfileFile {
  public:
    // Lines may end in CR LF, LF or CR.
    static ProfileFile fromText(std::string_view text);

    // For showing the settings: a missing or unreadable file gives an empty profile. Never
    // Save what this returns: it would drop every line of a file that could not be read.
    static ProfileFile load(const std::string& path);

    // For changing the file and saving it back: only a missing file gives an empty profile.
    // Any other failure to read it (no permission, a directory in its place, a read error)
    // raises std::runtime_error("Unable to write to " + path), the error that the save
    // which cannot go ahead would give, and the file stays as it is.
    static ProfileFile loadForUpdate(const std::string& path);

    // The value, or empty when the section or the key is missing. "key=" reads as "".
    std::optional<std::string> readValue(std::string_view section, std::string_view key) const;

    std::string readString(std::string_view section, std::string_view key,
                           const std::string& def) const;

    // The default also stands in for a value that is not a whole number (see ParseWholeNumber).
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;

    // Read as an integer: non-zero is true.
    bool readBool(std::string_view section, std::string_view key, bool def) const;

    // A value with blanks or tabs at either end, or wrapped in one pair of matching quotes, is
    // written inside double quotes so that it reads back as it was given. Line ends in a
    // value, a "]" in a section name, a "=" in a key, a name that is empty or has blanks
    // around it cannot be stored and throw std::invalid_argument, leaving the profile as it was.
    void writeString(std::string_view section, std::string_view key, const std::string& value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value); // "1" / "0"

    // The names of the sections, as spelled, in file order.
    std::vector<std::string> sectionNames() const;

    // The lines of the first section of that name, without the header and the blank lines
    // that end it; empty when there is no such section.
    std::vector<std::string> sectionLines(std::string_view section) const;

    // Makes `lines` the section's content (a new section at the end of the file when there is
    // none); a section that already holds exactly these lines stays byte for byte. A line that
    // holds a line end or is a section header throws std::invalid_argument.
    void setSectionLines(std::string_view section, const std::vector<std::string>& lines);

    // Removes the first key of that name from the section; nothing when there is none.
    void removeKey(std::string_view section, std::string_view key);

    // Removes every section of that name with all its lines.
    void removeSection(std::string_view section);

    // The whole file as it would be written.
    std::string text() const;

    // Writes text() to path atomically (see ReplaceFileAtomically: through a symbolic link to
    // its target, never over a file this process may not write, a uniquely named temporary
    // file flushed and renamed). On any failure the old file stays exactly as it was and
    // std::runtime_error("Unable to write to " + path) is thrown.
    void save(const std::string& path) const;

  private:
    struct Range {
        std::size_t begin; // first line after the section's header
        std::size_t end;   // the next header, or the end of the file
    };

    std::optional<Range> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(Range range, std::string_view key) const;
    std::size_t endOfContent(Range range) const;
    void insertLine(std::size_t at, std::string text);
    void appendSection(std::string_view section, std::optional<std::string> keyLine);

    std::string byteOrderMark_; // the UTF-8 mark the text started with, or empty
    std::vector<ProfileLine> lines_;
};
