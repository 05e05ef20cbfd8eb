#include "core/rtf_reader.h"

#include "core/rtf_html_writer.h"
#include "core/rtf_parser.h"
#include "core/text_codec.h"

namespace {

RtfResult PlainTextToHtml(std::string_view bytes) {
    RtfHtmlWriter writer;
    const RtfCharFormat plain;
    const std::u32string text = DecodeLegacyText(bytes);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            writer.EndParagraph(RtfParagraphFormat{});
        } else {
            writer.AddChar(c, plain);
        }
    }
    return {false, writer.Finish(RtfParagraphFormat{})};
}

} // namespace

RtfResult RtfToHtml(std::string_view bytes) {
    if (!bytes.starts_with("{\\rtf"))
        return PlainTextToHtml(bytes);
    return {true, RtfParser(bytes).Run()};
}
