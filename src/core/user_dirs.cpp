/*
 * Looks up one folder in the text of a user-dirs file by parsing it line by line, without running
 * a shell. Each line is matched from left to right by small helpers that shorten a view of it, and
 * a line that fails at any step counts as absent. Comments, other keys and malformed values are
 * thus skipped without an error.
 */
#include "core/user_dirs.h"

namespace {

std::string_view skipBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// On a mismatch the text stays untouched, so the caller can try another form.
bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// The text between the opening quote (already consumed) and the closing one;
// a backslash takes the next character literally.
std::optional<std::string> quotedValue(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            return value;
        }
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
        }
        value += text[i];
    }
    // No closing quote was found, so the value is rejected rather than taken as far as it goes.
    return std::nullopt;
}

std::optional<std::string> valueOfLine(std::string_view line, std::string_view key,
                                       std::string_view home) {
    line = skipBlanks(line);
    // The key matches as a prefix; the "=" required next rejects longer names that begin with it.
    if (!consume(line, key)) {
        return std::nullopt;
    }
    line = skipBlanks(line);
    if (!consume(line, "=")) {
        return std::nullopt;
    }
    line = skipBlanks(line);
    if (!consume(line, "\"")) {
        return std::nullopt;
    }
    std::string prefix;
    if (consume(line, "$HOME")) {
        // The slash or closing quote stays in the line for quotedValue: "$HOME/Music" gives home
        // plus "/Music", and "$HOME" alone gives home.
        if (!line.starts_with('/') && !line.starts_with('"')) {
            return std::nullopt; // "$HOMEWORK" is no path under the home folder
        }
        prefix = home;
    } else if (!line.starts_with('/')) {
        return std::nullopt;
    }
    // Whatever follows the closing quote is ignored.
    const auto rest = quotedValue(line);
    if (!rest) {
        return std::nullopt;
    }
    return prefix + *rest;
}

} // namespace

std::optional<std::string> userDirectory(std::string_view fileText, std::string_view key,
                                         std::string_view home) {
    std::optional<std::string> found;
    while (!fileText.empty()) {
        const auto end = fileText.find('\n');
        const std::string_view line = fileText.substr(0, end);
        // A last line without a newline is still handled; emptying the view then ends the loop.
        fileText = end == std::string_view::npos ? std::string_view{} : fileText.substr(end + 1);
        // Like the shell that sources this file, a later line wins.
        if (auto value = valueOfLine(line, key, home)) {
            found = std::move(value);
        }
    }
    return found;
}
