#include "core/rtf_reader.h"

#include "core/rtf_code_page.h"
#include "core/rtf_control_words.h"
#include "core/rtf_html_writer.h"
#include "core/text_codec.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace {

// Deeper groups still show their text but no longer change the formatting.
constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxColors = 1024;
constexpr int kMaxHalfPoints = 400;
constexpr std::int64_t kMaxIndent = 14400; // ten inches, in twips
constexpr std::int64_t kMaxUnicodeSkip = 32;
constexpr std::size_t kMaxFonts = 4096;
constexpr std::int64_t kMaxCodePage = 65535;
// No code page has longer characters; more bytes without one are not text.
constexpr std::size_t kMaxCharBytes = 4;

enum class Destination { Text, Skip, ColorTable, FontTable, Object };

struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;
    std::size_t colorIndex = 0;
    std::int64_t unicodeSkip = 1;
    std::optional<std::int64_t> font; // none: the document's default font
    RtfParagraphFormat paragraph;
    Destination destination = Destination::Text;
};

struct ControlWord {
    std::string_view name;
    bool hasParam = false;
    std::int64_t param = 0;
};

// What a font table entry says about the bytes written in that font.
struct FontEntry {
    std::optional<int> charset;
    std::optional<int> codePage;
};

struct ColorEntry {
    std::uint32_t rgb = 0;
    bool set = false;
};

std::int64_t Clamp(std::int64_t value, std::int64_t low, std::int64_t high) {
    return std::min(std::max(value, low), high);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class RtfParser {
  public:
    explicit RtfParser(std::string_view in) : in_(in) { stack_.emplace_back(); }
    std::string Run();

  private:
    GroupState& Top() { return stack_.back(); }
    bool Formatting() const { return overflow_ == 0; }
    void OpenGroup();
    void CloseGroup();
    ControlWord ReadControlWord();
    std::int64_t ReadNumber();
    void ReadControl();
    void ReadHexByte();
    bool ConsumeSkipped();
    void Text(char32_t c);
    void show(char32_t c);
    void textByte(unsigned char byte);
    void decodePendingBytes();
    void flushPendingBytes();
    int currentCodePage() const;
    CodePageDecoder& decoder(int codePage);
    void fontWord(const RtfWordInfo& info, const ControlWord& word);
    void Symbol(char c);
    void Word(const ControlWord& word);
    void Destination(RtfWordKind kind);
    void CharacterFormat(const RtfWordInfo& info, const ControlWord& word);
    void ColorComponent(RtfWordKind kind, std::int64_t value);
    void EndColorEntry();
    void Unicode(std::int64_t value);
    void SkipBinary(const ControlWord& word);
    void Emit(char32_t c);
    void FlushHighSurrogate();
    void Paragraph();
    void LineBreak();
    RtfCharFormat CurrentFormat();

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    std::size_t overflow_ = 0;
    std::int64_t pendingSkip_ = 0;
    char32_t pendingHigh_ = 0;
    std::vector<std::optional<std::uint32_t>> colors_;
    ColorEntry color_;
    RtfHtmlWriter writer_;
    int documentCodePage_ = kWindowsLatin1CodePage;
    std::int64_t defaultFont_ = 0;
    std::int64_t fontEntry_ = 0; // the font table entry being read
    std::map<std::int64_t, FontEntry> fonts_;
    std::map<int, CodePageDecoder> decoders_;
    // The start of a multi-byte character and the code page it is written in.
    std::string pendingBytes_;
    int pendingCodePage_ = kWindowsLatin1CodePage;
};

std::string RtfParser::Run() {
    while (pos_ < in_.size()) {
        const char c = in_[pos_];
        if (c == '{') {
            ++pos_;
            OpenGroup();
        } else if (c == '}') {
            ++pos_;
            CloseGroup();
        } else if (c == '\\') {
            ReadControl();
        } else {
            ++pos_;
            if (c != '\r' && c != '\n')
                textByte(static_cast<unsigned char>(c));
        }
    }
    flushPendingBytes();
    FlushHighSurrogate();
    return writer_.Finish(Top().paragraph);
}

void RtfParser::OpenGroup() {
    flushPendingBytes();
    pendingSkip_ = 0;
    if (stack_.size() >= kMaxDepth)
        ++overflow_;
    else
        stack_.push_back(Top());
}

// A closing brace without its opening one is ignored, so that text after a
// stray brace is still shown.
void RtfParser::CloseGroup() {
    flushPendingBytes();
    pendingSkip_ = 0;
    if (overflow_ > 0)
        --overflow_;
    else if (stack_.size() > 1)
        stack_.pop_back();
}

void RtfParser::ReadControl() {
    ++pos_;
    if (pos_ >= in_.size())
        return;
    const char c = in_[pos_];
    // A control word or symbol ends a multi-byte character: the trail byte
    // follows its lead byte directly, as \'hh or as itself.
    if (c != '\'')
        flushPendingBytes();
    if (!IsLetter(c)) {
        ++pos_;
        Symbol(c);
        return;
    }
    Word(ReadControlWord());
}

ControlWord RtfParser::ReadControlWord() {
    ControlWord word;
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_]))
        ++pos_;
    word.name = in_.substr(start, pos_ - start);
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
    if (negative)
        ++pos_;
    if (pos_ < in_.size() && IsDigit(in_[pos_])) {
        word.hasParam = true;
        word.param = negative ? -ReadNumber() : ReadNumber();
    }
    if (pos_ < in_.size() && in_[pos_] == ' ')
        ++pos_;
    return word;
}

// Reads all the digits but stops growing the value far beyond any
// meaningful RTF parameter, so huge numbers cannot overflow.
std::int64_t RtfParser::ReadNumber() {
    constexpr std::int64_t kCeiling = std::int64_t{1} << 40;
    std::int64_t value = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
        value = std::min(value * 10 + (in_[pos_] - '0'), kCeiling);
        ++pos_;
    }
    return value;
}

// \'hh with one or two hex digits; a \' without any is dropped.
void RtfParser::ReadHexByte() {
    int value = -1;
    for (int digits = 0; digits < 2 && pos_ < in_.size(); ++digits) {
        const int digit = HexValue(in_[pos_]);
        if (digit < 0)
            break;
        value = (value < 0 ? 0 : value * 16) + digit;
        ++pos_;
    }
    if (value < 0)
        ConsumeSkipped();
    else
        textByte(static_cast<unsigned char>(value));
}

// After \uN the next N characters (the fallback for older readers) are
// dropped; a control word or symbol counts as one character.
bool RtfParser::ConsumeSkipped() {
    if (pendingSkip_ <= 0)
        return false;
    --pendingSkip_;
    return true;
}

void RtfParser::Text(char32_t c) {
    if (!ConsumeSkipped())
        show(c);
}

void RtfParser::show(char32_t c) {
    switch (Top().destination) {
    case Destination::Text:
        if (c == '\t' || (c >= 0x20 && c != 0x7F))
            Emit(c);
        break;
    case Destination::ColorTable:
        if (c == ';')
            EndColorEntry();
        break;
    case Destination::Skip:
    case Destination::FontTable:
    case Destination::Object:
        break;
    }
}

// A byte of text, written as itself or as \'hh: a character of the current
// font's code page, or part of one.
void RtfParser::textByte(unsigned char byte) {
    if (ConsumeSkipped())
        return;
    if (Top().destination != Destination::Text) {
        show(byte); // tables need only their ASCII separators
        return;
    }
    const int codePage = currentCodePage();
    if (!pendingBytes_.empty() && codePage != pendingCodePage_)
        flushPendingBytes();
    if (pendingBytes_.empty() && byte < 0x80 && codePage != kSymbolCodePage) {
        show(byte);
        return;
    }
    pendingBytes_ += static_cast<char>(byte);
    pendingCodePage_ = codePage;
    decodePendingBytes();
}

void RtfParser::decodePendingBytes() {
    CodePageDecoder& bytes = decoder(pendingCodePage_);
    while (!pendingBytes_.empty()) {
        DecodedChar decoded = bytes.decode(pendingBytes_);
        if (decoded.used == 0) {
            if (pendingBytes_.size() < kMaxCharBytes)
                return; // wait for the rest of the character
            decoded = {0xFFFD, 1};
        }
        pendingBytes_.erase(0, decoded.used);
        if (decoded.codePoint != 0)
            show(decoded.codePoint);
    }
}

// The start of a character that its group, the text or a control word cut
// short shows as U+FFFD.
void RtfParser::flushPendingBytes() {
    if (pendingBytes_.empty())
        return;
    pendingBytes_.clear();
    show(0xFFFD);
}

// The code page of the current font: its \cpg, else its \fcharset, else the
// document's.
int RtfParser::currentCodePage() const {
    const auto found = fonts_.find(stack_.back().font.value_or(defaultFont_));
    if (found == fonts_.end())
        return documentCodePage_;
    const FontEntry& font = found->second;
    if (font.codePage)
        return *font.codePage;
    if (font.charset)
        return codePageOfCharset(*font.charset, documentCodePage_);
    return documentCodePage_;
}

CodePageDecoder& RtfParser::decoder(int codePage) {
    return decoders_.try_emplace(codePage, codePage).first->second;
}

void RtfParser::Symbol(char c) {
    if (c == '\'') {
        ReadHexByte();
        return;
    }
    if (ConsumeSkipped())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        Text(static_cast<char32_t>(c));
        break;
    case '~':
        Text(0x00A0); // non-breaking space
        break;
    case '_':
        Text(0x2011); // non-breaking hyphen
        break;
    case '*':
        if (Formatting())
            Top().destination = Destination::Skip;
        break;
    case '\r':
    case '\n':
        Paragraph();
        break;
    default:
        break; // \- (optional hyphen), \| and \: show nothing
    }
}

void RtfParser::Word(const ControlWord& word) {
    const RtfWordInfo info = LookUpRtfWord(word.name);
    if (info.kind == RtfWordKind::Binary) {
        SkipBinary(word);
        return;
    }
    if (ConsumeSkipped() || Top().destination == Destination::Skip)
        return;
    switch (info.kind) {
    case RtfWordKind::SkipDestination:
    case RtfWordKind::ColorTable:
    case RtfWordKind::FontTable:
    case RtfWordKind::Object:
    case RtfWordKind::ObjectResult:
        Destination(info.kind);
        break;
    case RtfWordKind::Font:
    case RtfWordKind::FontCharset:
    case RtfWordKind::FontCodePage:
    case RtfWordKind::DefaultFont:
    case RtfWordKind::DocumentCodePage:
        fontWord(info, word);
        break;
    case RtfWordKind::Red:
    case RtfWordKind::Green:
    case RtfWordKind::Blue:
        ColorComponent(info.kind, word.param);
        break;
    case RtfWordKind::Paragraph:
        Paragraph();
        break;
    case RtfWordKind::Line:
        LineBreak();
        break;
    case RtfWordKind::Character:
        Text(info.value);
        break;
    case RtfWordKind::Unicode:
        if (word.hasParam)
            Unicode(word.param);
        break;
    default:
        if (Formatting())
            CharacterFormat(info, word);
        break;
    }
}

void RtfParser::Destination(RtfWordKind kind) {
    if (!Formatting())
        return;
    auto& destination = Top().destination;
    switch (kind) {
    case RtfWordKind::ColorTable:
        destination = Destination::ColorTable;
        colors_.clear();
        color_ = ColorEntry{};
        break;
    case RtfWordKind::FontTable:
        destination = Destination::FontTable;
        break;
    case RtfWordKind::Object:
        destination = Destination::Object;
        break;
    case RtfWordKind::ObjectResult:
        // What an embedded object looks like is shown in its place.
        if (destination == Destination::Object)
            destination = Destination::Text;
        break;
    default:
        destination = Destination::Skip;
        break;
    }
}

// \fN names the entry being defined inside the font table and selects the
// font everywhere else.
void RtfParser::fontWord(const RtfWordInfo& info, const ControlWord& word) {
    const bool inFontTable = Top().destination == Destination::FontTable;
    const auto codePage = static_cast<int>(Clamp(word.param, 0, kMaxCodePage));
    const bool roomForFont = fonts_.size() < kMaxFonts || fonts_.contains(fontEntry_);
    switch (info.kind) {
    case RtfWordKind::Font:
        if (inFontTable)
            fontEntry_ = word.param;
        else if (Formatting())
            Top().font = word.param;
        break;
    case RtfWordKind::FontCharset:
        if (inFontTable && roomForFont)
            fonts_[fontEntry_].charset = static_cast<int>(Clamp(word.param, 0, 255));
        break;
    case RtfWordKind::FontCodePage:
        if (inFontTable && roomForFont)
            fonts_[fontEntry_].codePage = codePage;
        break;
    case RtfWordKind::DefaultFont:
        defaultFont_ = word.param;
        break;
    default:
        documentCodePage_ = info.value != 0 ? static_cast<int>(info.value) : codePage;
        break;
    }
}

void RtfParser::CharacterFormat(const RtfWordInfo& info, const ControlWord& word) {
    GroupState& state = Top();
    const bool on = !word.hasParam || word.param != 0;
    switch (info.kind) {
    case RtfWordKind::Bold:
        state.bold = on;
        break;
    case RtfWordKind::Italic:
        state.italic = on;
        break;
    case RtfWordKind::Underline:
        state.underline = on;
        break;
    case RtfWordKind::UnderlineNone:
        state.underline = false;
        break;
    case RtfWordKind::FontSize:
        state.halfPoints = word.hasParam ? static_cast<int>(Clamp(word.param, 0, kMaxHalfPoints))
                                         : 24; // RTF's default size, 12 points
        break;
    case RtfWordKind::ColorIndex:
        state.colorIndex = static_cast<std::size_t>(Clamp(word.param, 0, kMaxColors));
        break;
    case RtfWordKind::Plain:
        state.bold = state.italic = state.underline = false;
        state.halfPoints = 0;
        state.colorIndex = 0;
        state.font.reset();
        break;
    case RtfWordKind::ParagraphDefault:
        state.paragraph = RtfParagraphFormat{};
        break;
    case RtfWordKind::Align:
        state.paragraph.alignment = static_cast<RtfAlignment>(info.value);
        break;
    case RtfWordKind::LeftIndent:
        state.paragraph.leftIndent = static_cast<int>(Clamp(word.param, 0, kMaxIndent));
        break;
    case RtfWordKind::FirstIndent:
        state.paragraph.firstIndent = static_cast<int>(Clamp(word.param, -kMaxIndent, kMaxIndent));
        break;
    case RtfWordKind::UnicodeSkipCount:
        state.unicodeSkip = Clamp(word.param, 0, kMaxUnicodeSkip);
        break;
    default:
        break;
    }
}

void RtfParser::ColorComponent(RtfWordKind kind, std::int64_t value) {
    if (Top().destination != Destination::ColorTable)
        return;
    const auto component = static_cast<std::uint32_t>(Clamp(value, 0, 255));
    const int shift = kind == RtfWordKind::Red ? 16 : kind == RtfWordKind::Green ? 8 : 0;
    color_.rgb = (color_.rgb & ~(0xFFu << shift)) | (component << shift);
    color_.set = true;
}

// An entry without any component is the "auto" colour: the widget's own.
void RtfParser::EndColorEntry() {
    if (colors_.size() < kMaxColors)
        colors_.push_back(color_.set ? std::optional<std::uint32_t>(color_.rgb) : std::nullopt);
    color_ = ColorEntry{};
}

// \uN takes N as a signed 16-bit number; characters beyond the basic plane
// arrive as a pair of surrogates.
void RtfParser::Unicode(std::int64_t value) {
    if (value < 0)
        value += 0x10000;
    char32_t c = value < 0 || value > 0x10FFFF ? 0xFFFD : static_cast<char32_t>(value);
    // Symbol fonts' characters are written as U+F020 to U+F0FF.
    if (c >= 0xF020 && c <= 0xF0FF && currentCodePage() == kSymbolCodePage)
        c = symbolFontToUnicode(static_cast<unsigned char>(c & 0xFF));
    const std::int64_t skip = Top().unicodeSkip;
    if (c >= 0xD800 && c <= 0xDBFF) {
        FlushHighSurrogate();
        if (Top().destination == Destination::Text)
            pendingHigh_ = c;
    } else if (c >= 0xDC00 && c <= 0xDFFF && pendingHigh_ != 0) {
        const char32_t full = 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (c - 0xDC00);
        pendingHigh_ = 0;
        Text(full);
    } else if (c != 0) {
        Text(c);
    }
    pendingSkip_ = skip;
}

// \binN is followed by N raw bytes that are never text.
void RtfParser::SkipBinary(const ControlWord& word) {
    const auto remaining = static_cast<std::int64_t>(in_.size() - pos_);
    pos_ += static_cast<std::size_t>(Clamp(word.param, 0, remaining));
}

void RtfParser::Emit(char32_t c) {
    FlushHighSurrogate();
    writer_.AddChar(c, CurrentFormat());
}

// A high surrogate that no low one follows is shown as U+FFFD.
void RtfParser::FlushHighSurrogate() {
    if (pendingHigh_ == 0)
        return;
    pendingHigh_ = 0;
    writer_.AddChar(0xFFFD, CurrentFormat());
}

void RtfParser::Paragraph() {
    if (Top().destination != Destination::Text)
        return;
    FlushHighSurrogate();
    writer_.EndParagraph(Top().paragraph);
}

void RtfParser::LineBreak() {
    if (Top().destination != Destination::Text)
        return;
    FlushHighSurrogate();
    writer_.AddLineBreak();
}

RtfCharFormat RtfParser::CurrentFormat() {
    const GroupState& state = Top();
    RtfCharFormat format;
    format.bold = state.bold;
    format.italic = state.italic;
    format.underline = state.underline;
    format.halfPoints = state.halfPoints;
    if (state.colorIndex < colors_.size())
        format.color = colors_[state.colorIndex];
    return format;
}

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
