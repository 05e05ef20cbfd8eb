#pragma once

#include "core/rtf_code_page.h"
#include "core/rtf_control_words.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The font table as far as it concerns the text: which code page the bytes
// written in each font are in, and the document's default font and code
// page. Entries beyond a few thousand fonts are not kept.
class RtfFontTable {
  public:
    // \fN inside the font table: the entry the following words describe.
    void beginEntry(std::int64_t font) { entry_ = font; }
    void setCharset(std::int64_t charset);   // \fcharsetN of the entry
    void setCodePage(std::int64_t codePage); // \cpgN of the entry
    void setDefaultFont(std::int64_t font) { defaultFont_ = font; }
    void setDocumentCodePage(std::int64_t codePage);

    // The code page of a font (none: the default font): its \cpg, else its
    // \fcharset, else the document's.
    int codePageOf(std::optional<std::int64_t> font) const;

  private:
    struct Entry {
        std::optional<int> charset;
        std::optional<int> codePage;
    };

    // The entry being defined, or none when the table is full.
    Entry* entryWithRoom();

    std::map<std::int64_t, Entry> fonts_;
    std::int64_t entry_ = 0;
    std::int64_t defaultFont_ = 0;
    int documentCodePage_ = kWindowsLatin1CodePage;
};

// The colour table: \red, \green and \blue set the entry being read and a ';'
// ends it. An entry without any component is the "auto" colour: the widget's
// own.
class RtfColorTable {
  public:
    static constexpr std::size_t kMaxEntries = 1024;

    // A new \colortbl replaces the entries read so far.
    void clear();
    // kind is RtfWordKind::Red, Green or Blue.
    void setComponent(RtfWordKind kind, std::int64_t value);
    void endEntry();

    // None for the auto colour and for indexes past the table.
    std::optional<std::uint32_t> color(std::size_t index) const;

  private:
    std::vector<std::optional<std::uint32_t>> colors_;
    std::uint32_t rgb_ = 0;
    bool set_ = false;
};
