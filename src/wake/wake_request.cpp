/*
 * Turns one request line into either a valid request or a refusal that carries only a reason. The
 * line is split into words, a lone "clear" is taken first, and otherwise the first word must be
 * "set" and each later word must pass as a moment. The first word that fails refuses the whole
 * line, so the moments gathered before it are dropped.
 */
#include "wake/wake_request.h"

#include <charconv>

namespace {

WakeRequest refuse(const char* reason) {
    WakeRequest request;
    request.error = reason;
    return request;
}

// The words of a line split at single spaces; an empty word (two spaces, a
// leading or trailing space) stays in the list so that it is refused.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        words.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos)
            return words;
        start = space + 1;
        // Stops at 66 words, "set" and 65 moments, which is enough for the caller to answer
        // "too-many"; 64 moments make 65 words and pass.
        if (words.size() > kMaxWakeTimers + 1)
            return words;
    }
}

bool allDigits(std::string_view word) {
    if (word.empty())
        return false;
    for (const char c : word)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

WakeRequest parseWakeRequest(std::string_view line, std::int64_t now) {
    const std::vector<std::string_view> words = splitWords(line);
    if (words.size() == 1 && words[0] == "clear") {
        WakeRequest request;
        request.valid = true;
        request.clear = true;
        return request;
    }
    if (words[0] != "set")
        return refuse("bad-line");
    if (words.size() - 1 > kMaxWakeTimers)
        return refuse("too-many");
    WakeRequest request;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // from_chars would accept a minus sign, so "-5" has to be stopped here as "bad-line".
        if (!allDigits(word))
            return refuse("bad-line");
        std::int64_t moment = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), moment);
        if (error != std::errc() || end != word.data() + word.size())
            return refuse("out-of-range");
        // Both ends are allowed: with `now` at 1000000, moments from 999940 to 1691200 pass.
        if (moment < now - kMaxBehindSeconds || moment > now + kMaxAheadSeconds)
            return refuse("out-of-range");
        request.moments.push_back(moment);
    }
    request.valid = true;
    return request;
}
