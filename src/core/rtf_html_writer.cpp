/*
 * Turns formatted characters into HTML paragraphs. Characters and line breaks gather in
 * paragraph_, and endParagraph wraps them in a p element, since alignment and indents are passed
 * in only at that point. Between calls, runOpen_ and runFormat_ describe the tags still open in
 * paragraph_, so that closeRun can write the matching end tags.
 */
#include "core/rtf_html_writer.h"

#include "core/text_codec.h"

#include <cstdio>

namespace {

std::string spanStyle(const RtfCharFormat& format) {
    std::string style;
    if (format.halfPoints > 0) {
        // Sizes come in half points: 23 gives "11.5pt" and 24 gives "12pt".
        style += "font-size:" + std::to_string(format.halfPoints / 2);
        if (format.halfPoints % 2 != 0)
            style += ".5";
        style += "pt;";
    }
    if (format.color) {
        char hex[8];
        // The mask limits the number to six digits, so "#", the digits and the closing null
        // exactly fill the 8 bytes.
        std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(*format.color & 0xFFFFFF));
        style += "color:";
        style += hex;
        style += ';';
    }
    return style;
}

// 1440 twips to the inch, 96 pixels to the inch.
int twipsToPixels(int twips) {
    // 1440 / 96 is 15 twips to the pixel. The division drops the fraction towards zero, so -20
    // twips become -1 pixel.
    return twips / 15;
}

const char* alignmentName(RtfAlignment alignment) {
    switch (alignment) {
    case RtfAlignment::Center:
        return "center";
    case RtfAlignment::Right:
        return "right";
    case RtfAlignment::Justify:
        return "justify";
    case RtfAlignment::Left:
        break;
    }
    return "left";
}

} // namespace

void RtfHtmlWriter::addChar(char32_t c, const RtfCharFormat& format) {
    // Neighbouring characters of equal format share one set of tags; closeRun does nothing when no
    // run is open.
    if (!runOpen_ || !(format == runFormat_)) {
        closeRun();
        openRun(format);
    }
    appendHtmlEscaped(paragraph_, c);
    paragraphEmpty_ = false;
}

// The break goes inside the open run, which carries on after it. It also counts as content, so a
// paragraph holding just a break is not written as empty.
void RtfHtmlWriter::addLineBreak() {
    paragraph_ += "<br>";
    paragraphEmpty_ = false;
}

void RtfHtmlWriter::endParagraph(const RtfParagraphFormat& format) {
    // The end tags must be in paragraph_ before it is copied into html_.
    closeRun();
    // Paragraphs carry no margins of their own: RTF spaces them with empty
    // paragraphs. pre-wrap keeps runs of blanks and tabs as they were typed.
    html_ += "<p align=\"";
    html_ += alignmentName(format.alignment);
    html_ += "\" style=\"margin-top:0px;margin-bottom:0px;white-space:pre-wrap;";
    if (format.leftIndent != 0)
        html_ += "margin-left:" + std::to_string(twipsToPixels(format.leftIndent)) + "px;";
    if (format.firstIndent != 0)
        html_ += "text-indent:" + std::to_string(twipsToPixels(format.firstIndent)) + "px;";
    if (paragraphEmpty_) {
        // Qt's own marker for a blank line: the <br> gives it its height only.
        html_ += "-qt-paragraph-type:empty;\"><br></p>\n";
    } else {
        html_ += "\">" + paragraph_ + "</p>\n";
    }
    paragraph_.clear();
    paragraphEmpty_ = true;
}

std::string RtfHtmlWriter::finish(const RtfParagraphFormat& format) {
    // Text without a final paragraph mark still gets its paragraph, but no blank one is added
    // after a finished paragraph.
    if (!paragraphEmpty_)
        endParagraph(format);
    // Moves the collected HTML out, so the writer is not meant to be used afterwards.
    return std::move(html_);
}

void RtfHtmlWriter::openRun(const RtfCharFormat& format) {
    const std::string style = spanStyle(format);
    if (!style.empty())
        paragraph_ += "<span style=\"" + style + "\">";
    if (format.bold)
        paragraph_ += "<b>";
    if (format.italic)
        paragraph_ += "<i>";
    if (format.underline)
        paragraph_ += "<u>";
    runFormat_ = format;
    runOpen_ = true;
}

// Closes in the reverse of openRun's order, to keep the tags properly nested. The style is worked
// out again from runFormat_, so the span is closed exactly when one was opened.
void RtfHtmlWriter::closeRun() {
    if (!runOpen_)
        return;
    if (runFormat_.underline)
        paragraph_ += "</u>";
    if (runFormat_.italic)
        paragraph_ += "</i>";
    if (runFormat_.bold)
        paragraph_ += "</b>";
    if (!spanStyle(runFormat_).empty())
        paragraph_ += "</span>";
    runOpen_ = false;
}
