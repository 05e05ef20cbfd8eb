// libFuzzer target for the RTF reader: any bytes must give well-formed HTML,
// linear in size, without a crash, a hang or a sanitizer report.

#include "core/html_shape.h"
#include "core/rtf_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RtfResult result = rtfToHtml(bytes);
    const std::string problem = html_shape::Problem(result.html);
    if (!problem.empty()) {
        std::fprintf(stderr, "malformed HTML: %s\n", problem.c_str());
        std::abort();
    }
    if (result.html.size() > 160 * size + 1024) {
        std::fprintf(stderr, "output of %zu bytes for %zu input bytes\n", result.html.size(), size);
        std::abort();
    }
    if (result.isRichText != bytes.starts_with("{\\rtf"))
        std::abort();
    return 0;
}
