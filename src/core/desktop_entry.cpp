/*
 * Builds the autostart entry and decides from an entry's text whether it is switched on. The
 * program path passes through two layers on its way into the file, first the quoting of an Exec
 * argument and then the escaping of a string value. Reading back goes line by line and does not
 * undo these layers, since only the group headers and two switch keys matter to it.
 */
#include "core/desktop_entry.h"

#include <optional>

namespace {

// Characters that force an Exec argument into quotes.
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
// Characters escaped by a backslash inside a quoted Exec argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // A carriage return is cut only at the end, so lines ending in CR LF still match the names
    // they are compared with.
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Both views point into the line that was parsed and are valid only as long as its text is.
struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> keyValueOf(std::string_view line) {
    // The first "=" separates, so the value may contain further ones.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyValue{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
}

} // namespace

std::string quoteExecArgument(std::string_view argument) {
    std::string doubled;
    for (const char c : argument) {
        doubled += c;
        if (c == '%') {
            doubled += '%';
        }
    }
    // "%" alone does not call for quotes, yet its doubling applies in both forms: "a%b" becomes
    // a%%b without quotes.
    if (argument.find_first_of(kReservedInExec) == std::string_view::npos) {
        return doubled;
    }
    std::string quoted = "\"";
    for (const char c : doubled) {
        if (kEscapedInQuotes.find(c) != std::string_view::npos) {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

std::string escapeStringValue(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string autostartEntryText(std::string_view execPath) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Reveillo\n"
                       "Comment=Alarm clock that wakes you with MP3 music\n"
                       "Comment[de]=Wecker, der mit MP3-Musik weckt\n"
                       "Comment[fr]=Réveil qui vous réveille en musique MP3\n";
    // The order matters: the backslashes added by the quoting must themselves be escaped. The path
    // /opt/a$b becomes "/opt/a\$b" by quoting and "/opt/a\\$b" in the file.
    text += "Exec=" + escapeStringValue(quoteExecArgument(execPath)) + "\n";
    text += "Icon=" + std::string(kAppId) + "\n";
    text += "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n";
    return text;
}

bool autostartEntryActive(std::string_view text) {
    bool inMainGroup = false;
    bool sawMainGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // On a last line without a newline `end` is npos, and substr takes all that is left; the
        // next statement then empties `text`, which ends the loop.
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // Any other group header leaves the main group, so a "Hidden=true" further down in
            // another group has no effect.
            inMainGroup = line == "[Desktop Entry]";
            sawMainGroup = sawMainGroup || inMainGroup;
            continue;
        }
        const auto entry = keyValueOf(line);
        if (!inMainGroup || !entry) {
            continue;
        }
        // One of these lines is enough to decide, whatever follows. The comparison is exact, so
        // "True" does not count as "true".
        if ((entry->key == "Hidden" && entry->value == "true") ||
            (entry->key == "X-GNOME-Autostart-enabled" && entry->value == "false")) {
            return false;
        }
    }
    return sawMainGroup;
}
