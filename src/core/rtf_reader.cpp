/*
 * Chooses by the first five bytes between the RTF parser and a loop that passes decoded characters
 * straight to the HTML writer.
 */
#include "core/rtf_reader.h"

#include "core/rtf_html_writer.h"
#include "core/rtf_parser.h"
#include "core/text_codec.h"

namespace {

RtfResult plainTextToHtml(std::string_view bytes) {
    RtfHtmlWriter writer;
    const RtfCharFormat plain;
    const std::u32string text = decodeLegacyText(bytes);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF counts as one line end, so "a\r\nb" gives two paragraphs with no empty one
            // between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            writer.endParagraph(RtfParagraphFormat{});
        } else {
            writer.addChar(c, plain);
        }
    }
    return {false, writer.finish(RtfParagraphFormat{})};
}

} // namespace

RtfResult rtfToHtml(std::string_view bytes) {
    if (!bytes.starts_with("{\\rtf"))
        return plainTextToHtml(bytes);
    return {true, RtfParser(bytes).run()};
}
