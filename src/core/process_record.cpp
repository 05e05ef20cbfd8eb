/*
 * Reads a process's start time from its stat line and converts the pair of id and start time to
 * and from a line of text. Both readers go through wholeNumberOf, which accepts a number only when
 * it fills its whole field, so damaged text gives no result instead of a partial number.
 */
#include "core/process_record.h"

#include <charconv>

namespace {

// Field 22 is the 20th after the command name: state, ppid, pgrp, session, ... starttime.
constexpr int kStartTimeAfterName = 20;

// The whole of `text` as a number of type T, or nothing.
template <typename T> std::optional<T> wholeNumberOf(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars skips no blanks and stops at the first non-digit, so " 12", "+12" and "12x" all
    // fail here.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The `index`th blank-separated field of `text` (counting from 1), or an empty view.
std::string_view fieldOf(std::string_view text, int index) {
    // Each blank ends a field, so two in a row enclose an empty one. An index past the last field
    // yields an empty view, which wholeNumberOf refuses.
    std::size_t at = 0;
    for (int field = 1; at != std::string_view::npos; ++field) {
        const std::size_t end = text.find(' ', at);
        if (field == index)
            return text.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? end : end + 1;
    }
    return {};
}

} // namespace

std::optional<std::uint64_t> processStartTime(std::string_view stat) {
    const std::size_t nameEnd = stat.rfind(')');
    // The blank required after ")" also guarantees that nameEnd + 2 lies within the text for the
    // substr below.
    if (nameEnd == std::string_view::npos || stat.find('(') > nameEnd ||
        stat.substr(nameEnd + 1, 1) != " ")
        return std::nullopt;
    return wholeNumberOf<std::uint64_t>(fieldOf(stat.substr(nameEnd + 2), kStartTimeAfterName));
}

std::string processRecordText(const ProcessRecord& record) {
    return std::to_string(record.pid) + ' ' + std::to_string(record.startTime) + '\n';
}

std::optional<ProcessRecord> parseProcessRecord(std::string_view text) {
    if (!text.ends_with('\n'))
        return std::nullopt;
    text.remove_suffix(1);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int32_t> pid = wholeNumberOf<std::int32_t>(text.substr(0, blank));
    const std::optional<std::uint64_t> start = wholeNumberOf<std::uint64_t>(text.substr(blank + 1));
    // Negative ids parse as numbers, so the bound turns them away together with 0 and 1.
    if (!pid || *pid <= 1 || !start)
        return std::nullopt;
    return ProcessRecord{*pid, *start};
}
