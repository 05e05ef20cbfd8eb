#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a profile (INI) file and the line end it had: "\r\n", "\n", "\r", or "" for a
// last line that has none. Keeping the end lets untouched lines be written back unchanged.
struct ProfileLine {
    std::string text;
    std::string end;
};

// The lines of a file; a line ends at CR LF, at a lone LF or at a lone CR.
std::vector<ProfileLine> splitProfileLines(std::string_view text);

// What the Windows profile functions skip around names and values: tab, LF, VT, FF, CR,
// blank, and Ctrl-Z (the old end-of-file mark that editors leave at the end of a file).
inline constexpr std::string_view kProfileBlanks = "\t\n\v\f\r \x1a";

// The text without the kProfileBlanks around it.
std::string_view trimBlanks(std::string_view text);

// Equal when ASCII letters are folded to one case; other bytes must match exactly.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The name of a section header line "[ name ]" without the blanks around it; empty when the
// line is no section header.
std::optional<std::string_view> sectionNameOf(std::string_view line);

struct ProfileKeyLine {
    std::string_view key;   // as spelled, without the blanks around it
    std::string_view value; // everything after the first "=", without the blanks around it
};

// The key and value of a "key = value" line; empty for a section header, a ";" comment or a
// line without "=".
std::optional<ProfileKeyLine> keyLineOf(std::string_view line);
