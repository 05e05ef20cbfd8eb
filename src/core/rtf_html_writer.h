#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The character formatting of one run of text.
struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;                 // font size in half points; 0: the widget's own
    std::optional<std::uint32_t> color; // 0xRRGGBB; none: the widget's own
    bool operator==(const RtfCharFormat&) const = default;
};

enum class RtfAlignment { Left, Center, Right, Justify };

// The layout of one paragraph; indents in twips (1/1440 inch), the first-line
// indent relative to the left one and possibly negative (hanging).
struct RtfParagraphFormat {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;
    int firstIndent = 0;
};

// Collects runs of formatted text and paragraphs and writes them as the HTML
// subset that QTextEdit::setHtml understands. Runs are never nested: a run is
// closed before the next one with another format starts, so the tags are
// balanced whatever order the formatting changes arrive in.
class RtfHtmlWriter {
  public:
    void addChar(char32_t c, const RtfCharFormat& format);
    void addLineBreak();
    void endParagraph(const RtfParagraphFormat& format);
    // Ends the last paragraph if it holds anything and returns the HTML.
    std::string finish(const RtfParagraphFormat& format);

  private:
    void openRun(const RtfCharFormat& format);
    void closeRun();

    std::string html_;
    std::string paragraph_;
    bool paragraphEmpty_ = true;
    bool runOpen_ = false;
    RtfCharFormat runFormat_;
};
