#include "core/rtf_code_page.h"

#include "core/text_codec.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <string>

namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

// Windows' character sets (the fcharset values) and their code pages.
constexpr std::array kCharsets = std::to_array<CharsetCodePage>({
    {0, 1252},            // ANSI
    {2, kSymbolCodePage}, // symbol fonts
    {77, 10000},          // Mac Roman
    {128, 932},           // Shift-JIS
    {129, 949},           // Hangul
    {130, 1361},          // Johab
    {134, 936},           // GB 2312
    {136, 950},           // Big5
    {161, 1253},          // Greek
    {162, 1254},          // Turkish
    {163, 1258},          // Vietnamese
    {177, 1255},          // Hebrew
    {178, 1256},          // Arabic
    {186, 1257},          // Baltic
    {204, 1251},          // Cyrillic
    {222, 874},           // Thai
    {238, 1250},          // Central European
    {254, 437},           // PC 437
    {255, 437},           // OEM
});

// The name glibc's iconv knows a Windows code page by.
std::string iconvName(int codePage) {
    switch (codePage) {
    case 10000:
        return "MACINTOSH";
    case 65001:
        return "UTF-8";
    default:
        return "CP" + std::to_string(codePage);
    }
}

char32_t fromUtf32Le(const unsigned char* bytes) {
    return static_cast<char32_t>(bytes[0]) | static_cast<char32_t>(bytes[1]) << 8 |
           static_cast<char32_t>(bytes[2]) << 16 | static_cast<char32_t>(bytes[3]) << 24;
}

} // namespace

int codePageOfCharset(int charset, int documentCodePage) {
    const auto found =
        std::find_if(kCharsets.begin(), kCharsets.end(),
                     [charset](const auto& entry) { return entry.charset == charset; });
    return found == kCharsets.end() ? documentCodePage : found->codePage;
}

// Owns one iconv conversion from a code page to UTF-32.
struct CodePageDecoder::Iconv {
    explicit Iconv(iconv_t opened) : handle(opened) {}
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv() { iconv_close(handle); }
    iconv_t handle;
};

CodePageDecoder::CodePageDecoder(int codePage) : codePage_(codePage) {
    if (codePage == kWindowsLatin1CodePage || codePage == kSymbolCodePage)
        return;
    const iconv_t handle = iconv_open("UTF-32LE", iconvName(codePage).c_str());
    // iconv_open() reports failure as (iconv_t)-1.
    if (handle == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
        codePage_ = kWindowsLatin1CodePage;
    else
        iconv_ = std::make_unique<Iconv>(handle);
}

CodePageDecoder::~CodePageDecoder() = default;
CodePageDecoder::CodePageDecoder(CodePageDecoder&&) noexcept = default;
CodePageDecoder& CodePageDecoder::operator=(CodePageDecoder&&) noexcept = default;

// The output buffer holds one character, so iconv stops after the first.
// Some code pages (1258) hold a character back until they see whether the
// next one combines with it; the second call hands it over and leaves the
// conversion in its initial state for the next character.
DecodedChar CodePageDecoder::decode(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes.front());
    if (!iconv_) {
        const char32_t c =
            codePage_ == kSymbolCodePage ? symbolFontToUnicode(first) : cp1252ToUnicode(first);
        return {c, 1};
    }
    std::array<unsigned char, 4> out{};
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPos = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    errno = 0;
    const bool failed =
        iconv(iconv_->handle, &in, &inLeft, &outPos, &outLeft) == static_cast<std::size_t>(-1);
    const int error = failed ? errno : 0;
    iconv(iconv_->handle, nullptr, nullptr, &outPos, &outLeft);
    const std::size_t used = bytes.size() - inLeft;
    if (outLeft == 0)
        return {fromUtf32Le(out.data()), std::max<std::size_t>(used, 1)};
    if (used > 0)
        return {0, used};
    if (error == EINVAL)
        return {0, 0};
    return {0xFFFD, 1};
}
