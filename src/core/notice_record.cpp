/*
 * Turns a notice record into one line of text and back, leaving the owner's part to the process
 * record functions. That part holds a blank of its own, so parsing works from the right: "812 5000
 * :1.42 7" yields id 7, then service ":1.42", then owner "812 5000".
 */
#include "core/notice_record.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// The D-Bus specification's limit for a bus name.
constexpr std::size_t kMostNameBytes = 255;

// ":" followed by elements of letters, digits, "_" and "-" joined by dots.
bool isUniqueName(std::string_view name) {
    if (name.size() < 2 || name.size() > kMostNameBytes || name[0] != ':')
        return false;
    return std::all_of(name.begin() + 1, name.end(), [](char c) {
        // std::isalnum is undefined for negative values, which a plain char may hold, hence the
        // cast.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

} // namespace

std::string noticeRecordText(const NoticeRecord& record) {
    std::string owner = processRecordText(record.owner);
    owner.pop_back(); // its line end
    return owner + ' ' + record.service + ' ' + std::to_string(record.id) + '\n';
}

std::optional<NoticeRecord> parseNoticeRecord(std::string_view text) {
    if (!text.ends_with('\n'))
        return std::nullopt;
    text.remove_suffix(1);
    const std::size_t idStart = text.rfind(' ');
    // A blank at position 0 must stop here, as idStart - 1 would wrap around to npos.
    if (idStart == std::string_view::npos || idStart == 0)
        return std::nullopt;
    const std::size_t serviceStart = text.rfind(' ', idStart - 1);
    if (serviceStart == std::string_view::npos)
        return std::nullopt;
    const std::string_view idText = text.substr(idStart + 1);
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    const std::string_view service = text.substr(serviceStart + 1, idStart - serviceStart - 1);
    // The line end goes back on because parseProcessRecord refuses text without one.
    const std::optional<ProcessRecord> owner =
        parseProcessRecord(std::string(text.substr(0, serviceStart)) + '\n');
    // from_chars stops at the first non-digit, so comparing `end` is what refuses "7x".
    if (idText.empty() || error != std::errc() || end != idText.data() + idText.size() || id == 0 ||
        !isUniqueName(service) || !owner)
        return std::nullopt;
    return NoticeRecord{*owner, std::string(service), id};
}
