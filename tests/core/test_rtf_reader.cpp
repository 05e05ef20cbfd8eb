/*
 * Feeds byte strings to rtfToHtml and checks the HTML that comes back. A table of small inputs
 * pairs each one with fragments that must and must not appear in the output, while the other tests
 * use deep nesting, the README files, random token mixes and very long repeated input. Whatever
 * the source of the input, the result also goes through html_shape::Problem, so a case that only
 * looks for a word still proves the markup well formed. The tests share no state and can run alone
 * or in any order.
 */
#include "core/html_shape.h"
#include "core/rtf_reader.h"

#include <QFile>
#include <QTest>

#include <random>
#include <string>

// Reading RTF (and plain text) into the HTML shown by the about window.
class TestRtfReader : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs a slot with the one of the same name plus _data: the data slot runs first and
    // fills the table, then the test slot runs once per row. Renaming one without the other breaks
    // the pairing.
    void convert_data();
    void convert();
    void deepNestingIsCapped();
    void shippedReadmeIsFormatted_data();
    void shippedReadmeIsFormatted();
    void randomInputGivesWellFormedHtml();
    void largeInputStaysLinear();
};

namespace {

// The size is passed explicitly, so input containing NUL bytes reaches the reader whole. The view
// only borrows the bytes, which the caller keeps alive during the call.
RtfResult Read(const QByteArray& bytes) {
    return rtfToHtml(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Decodes the result as UTF-8, so rows can compare against Unicode literals.
QString Html(const RtfResult& result) {
    return QString::fromStdString(result.html);
}

// An empty string from Problem means the shape is good. QVERIFY2 returns from this helper only, so
// after a failure the calling test carries on with its remaining checks, although it is already
// marked as failed.
void VerifyShape(const RtfResult& result) {
    const std::string problem = html_shape::Problem(result.html);
    QVERIFY2(problem.empty(), (problem + " in: " + result.html).c_str());
}

} // namespace

// Values in a row are streamed in the order of the columns below, and their types must match
// exactly; hence the explicit QByteArray and QStringList. Fragments with ">" and "<" around them
// also prove that no stray text or tag sits next to the expected words.
void TestRtfReader::convert_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Characters and escapes.
    QTest::newRow("hex escape, Windows-1252")
        << QByteArray(R"({\rtf1 caf\'e9 \'93q\'94 \'80})") << true << QStringList{u"café “q” €"_qs}
        << QStringList{"\\'", "e9"};
    // The number is decimal: 8364 is U+20AC. One fallback character follows by default, so the "?"
    // must vanish.
    QTest::newRow("unicode with fallback")
        << QByteArray(R"({\rtf1 price \u8364? 5})") << true << QStringList{u"price € 5"_qs}
        << QStringList{"?", "8364"};
    // A hex escape counts as one fallback character, so both \'65 and \'9d are skipped. The space
    // after them is text and stays.
    QTest::newRow("uc2 skips two fallback characters")
        << QByteArray(R"({\rtf1\uc2\u233\'65\'9d x})") << true << QStringList{u"é x"_qs}
        << QStringList{"e x", u"\u201D"_qs};
    QTest::newRow("uc0 skips nothing")
        << QByteArray(R"({\rtf1\uc0\u233 a})") << true << QStringList{u"éa"_qs} << QStringList{};
    QTest::newRow("uc is restored at group end")
        << QByteArray(R"({\rtf1{\uc0\u233 a}\u233?b})") << true << QStringList{u"éaéb"_qs}
        << QStringList{"?"};
    // Parameters are signed 16-bit values: -10179 + 65536 is 0xD83D and -8704 + 65536 is 0xDE00,
    // which together form U+1F600. The fallback between the halves must not split the pair.
    QTest::newRow("negative unicode, surrogate pair")
        << QByteArray(R"({\rtf1 \u-10179?\u-8704? smile})") << true
        << QStringList{u"\U0001F600 smile"_qs} << QStringList{"?"};
    QTest::newRow("lone surrogate") << QByteArray(R"({\rtf1 a\u-10179?b})") << true
                                    << QStringList{u"a\uFFFDb"_qs} << QStringList{};
    QTest::newRow("escaped braces and backslash")
        << QByteArray(R"({\rtf1 \{x\} a\\b})") << true << QStringList{"{x} a\\b"} << QStringList{};
    QTest::newRow("control symbols")
        << QByteArray(R"({\rtf1 a\~b c\_d e\-f})") << true
        << QStringList{u"a\u00A0b c\u2011d ef"_qs} << QStringList{"~", "_"};
    QTest::newRow("named characters")
        << QByteArray(R"({\rtf1\bullet\emdash\endash\lquote\rquote\ldblquote\rdblquote})") << true
        << QStringList{u"•—–‘’“”"_qs} << QStringList{"bullet"};
    QTest::newRow("HTML special characters escaped")
        << QByteArray(R"({\rtf1 a<b & c>d "q"})") << true
        << QStringList{"a&lt;b &amp; c&gt;d \"q\""} << QStringList{"a<b", "c>d"};
    QTest::newRow("line breaks in the source are not text")
        << QByteArray("{\\rtf1 one\r\ntwo\nthree}") << true << QStringList{"onetwothree"}
        << QStringList{"\r", "<br>"};

    // Destinations that hold no text.
    QTest::newRow("font table skipped")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}\f0 Text})") << true
        << QStringList{">Text<"} << QStringList{"Arial", "Times"};
    // The leading ";" closes entry 0, the automatic colour, so \cf1 is the red entry and \cf2 is
    // 0, 128, 255, or #0080ff. Going back to \cf0 opens no span, which is why " plain auto" is one
    // run.
    QTest::newRow("colour table used by cf")
        << QByteArray(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue255;})"
                      R"({\cf1 Red}{\cf2 Blue} plain \cf0 auto})")
        << true
        << QStringList{R"(<span style="color:#ff0000;">Red</span>)",
                       R"(<span style="color:#0080ff;">Blue</span> plain auto)"}
        << QStringList{"255", "\\red"};
    // The table holds entries 0 and 1 only. Index 7, and one too large for 32 bits, both mean no
    // colour, so the two letters merge into one run.
    QTest::newRow("colour index out of range")
        << QByteArray(R"({\rtf1{\colortbl;\red1\green2\blue3;}\cf7 x\cf99999999999 y})") << true
        << QStringList{">xy<"} << QStringList{"color"};
    QTest::newRow("starred destination skipped")
        << QByteArray(R"({\rtf1{\*\generator Writer 1.0;}{\*\unknownthing {nested} hidden}Body})")
        << true << QStringList{">Body<"} << QStringList{"Writer", "nested", "hidden"};
    QTest::newRow("style sheet, info and picture skipped")
        << QByteArray(R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title Secret}{\author Me}})"
                      R"({\pict\wmetafile8 0a0b0c}Shown})")
        << true << QStringList{">Shown<"} << QStringList{"Normal", "Secret", "Me", "0a0b"};
    // After the space that ends \bin5 come exactly five raw bytes, "}{zq}". Their braces must not
    // count as group ends; the next "}" closes the picture.
    QTest::newRow("binary data skipped") << QByteArray(R"({\rtf1{\pict\bin5 }{zq}}After})") << true
                                         << QStringList{">After<"} << QStringList{"zq", "}", "{"};
    QTest::newRow("binary length beyond the end")
        << QByteArray(R"({\rtf1 a{\pict\bin99999999999999 zz)") << true << QStringList{">a<"}
        << QStringList{"zz"};
    QTest::newRow("unknown control words ignored")
        << QByteArray(
               R"({\rtf1\ansi\deff0\foo12 \bar-3\qwertyuiopasdfghjklzxcvbnmqwertyuiop Word})")
        << true << QStringList{">Word<"} << QStringList{"foo", "bar", "qwerty", "12"};

    // Code pages.
    QTest::newRow("Cyrillic code page and font charset")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset204 Arial;}})"
                      R"(\f0 \'cf\'f0\'e8\'e2\'e5\'f2\par})")
        << true << QStringList{u">Привет</p>"_qs} << QStringList{u"Ïðèâåò"_qs};
    QTest::newRow("document code page without a font")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})") << true
        << QStringList{u"Привет"_qs} << QStringList{};
    // Byte e4 is "ä" under charset 0. \plain returns to the default font 1, whose charset 1 defers
    // to the document's code page 1251, where e4 is "д".
    QTest::newRow("default charset and default font")
        << QByteArray(R"({\rtf1\ansicpg1251\deff1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset1 B;}})"
                      R"({\f0\'e4\plain\'e4})")
        << true << QStringList{u">äд<"_qs} << QStringList{};
    // \cpg wins over \fcharset in the same entry. The entries here also stand directly in the
    // table, without groups of their own.
    QTest::newRow("font code page before its charset")
        << QByteArray(R"({\rtf1{\fonttbl\f0\fcharset0\cpg1251 A;\f1 B;}\f0\'e4\f1\'e4})") << true
        << QStringList{u">дä<"_qs} << QStringList{};
    // The trail byte may be an ordinary letter: \'83 followed by "e" (0x65) is the single
    // character "テ". A reader that emitted the lead byte at once would break it.
    QTest::newRow("Shift-JIS lead and trail bytes")
        << QByteArray(R"({\rtf1\ansi\ansicpg932{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 )"
                      R"(\'82\'a0\'83e\'82\'a2 a})")
        << true << QStringList{u">あテい a<"_qs} << QStringList{u"\uFFFD"_qs};
    QTest::newRow("Shift-JIS with unicode and two fallback bytes")
        << QByteArray(R"({\rtf1\ansicpg932\uc2\u12354\'82\'a0 x\u12356\'82\'a2})") << true
        << QStringList{u">あ xい<"_qs} << QStringList{u"\uFFFD"_qs};
    // A pending lead byte is ended in turn by a group end, a paragraph, a space and the end of
    // input. Each gives one U+FFFD, and the space, no valid trail byte, is kept.
    QTest::newRow("double-byte character cut short")
        << QByteArray(R"({\rtf1\ansicpg932 {\'82}a\'82\par b\'82 c\'82)") << true
        << QStringList{u">\uFFFDa\uFFFD</p>"_qs, u">b\uFFFD c\uFFFD</p>"_qs} << QStringList{};
    QTest::newRow("Mac Roman") << QByteArray(R"({\rtf1\mac caf\'8e \'d2q\'d3})") << true
                               << QStringList{u"café “q”"_qs} << QStringList{};
    QTest::newRow("PC code pages 437 and 850")
        << QByteArray(R"({\rtf1{\pc Stra\'e1e}{\pca  \'82\'a4}})") << true
        << QStringList{u"Straße éñ"_qs} << QStringList{};
    // The same byte e9 is read before, between and after the other fonts, which shows that leaving
    // a group, as well as \f0, restores the earlier code page.
    QTest::newRow("font switch mid-paragraph")
        << QByteArray(
               R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Cyr;})"
               R"({\f2\fcharset161 Greek;}}caf\'e9 {\f1 \'e4\'e0} \'e9 \f2\'e1 \f0\'e9\par})")
        << true << QStringList{u">café да é α é</p>"_qs} << QStringList{};
    QTest::newRow("unknown code page falls back to 1252")
        << QByteArray(R"({\rtf1\ansi\ansicpg99999{\fonttbl{\f0\cpg4242 X;}}caf\'e9 {\f0\'80}})")
        << true << QStringList{u"café €"_qs} << QStringList{u"\uFFFD"_qs};
    QTest::newRow("symbol font bullet and letters")
        << QByteArray(R"({\rtf1{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset2 Symbol;}}\f0 )"
                      R"({\f1\'b7}\tab Item {\f1 a\'b3b}{\f1\u-3913?}\par})")
        << true << QStringList{u">•\tItem α≥β•</p>"_qs} << QStringList{u"·"_qs, "?"};
    // Text inside the object is dropped until \result, which turns output back on for its group. A
    // picture nested in that result is still skipped.
    QTest::newRow("embedded object shows its result")
        << QByteArray(R"({\rtf1 before {\object\objemb{\*\objclass Paint}{\*\objdata 0105})"
                      R"( hidden{\result {\pict\wmetafile8 0a0b}shown {\b result}}} after})")
        << true << QStringList{">before shown <b>result</b> after<"}
        << QStringList{"Paint", "0105", "0a0b", "hidden"};
    QTest::newRow("result outside an object is ignored")
        << QByteArray(R"({\rtf1{\info{\result secret}}text})") << true << QStringList{">text<"}
        << QStringList{"secret"};

    // Character formatting.
    QTest::newRow("bold, italic and underline runs")
        << QByteArray(R"({\rtf1 a{\b b}{\i i}\ul u\ul0 n\ul v\ulnone w})") << true
        << QStringList{"a<b>b</b><i>i</i><u>u</u>n<u>v</u>w"} << QStringList{};
    // Of the two spaces after \b0, the first ends the control word and the second is text. Ending
    // bold while italic goes on means closing both tags and reopening <i>, or the tags would
    // overlap.
    QTest::newRow("zero forms switch off")
        << QByteArray(R"({\rtf1\b\i on\b0  half\i0  off})") << true
        << QStringList{"<b><i>on</i></b><i> half</i> off"} << QStringList{};
    QTest::newRow("plain resets character formatting")
        << QByteArray(R"({\rtf1\b\i\ul\fs40 x\plain y})") << true
        << QStringList{R"(<span style="font-size:20pt;"><b><i><u>x</u></i></b></span>y)"}
        << QStringList{};
    // The parameter counts half points, so 21 is 10.5pt. A bare \fs stands for 12pt.
    QTest::newRow("font sizes in half points")
        << QByteArray(R"({\rtf1{\fs32 big}{\fs21 odd}{\fs plain12}})") << true
        << QStringList{R"(<span style="font-size:16pt;">big</span>)",
                       R"(<span style="font-size:10.5pt;">odd</span>)",
                       R"(<span style="font-size:12pt;">plain12</span>)"}
        << QStringList{};
    // The oversized number must be clamped to 200pt instead of wrapping around. A negative size
    // falls back to no size at all, so "y" has no span.
    QTest::newRow("huge font size is capped")
        << QByteArray(R"({\rtf1\fs99999999999999999999 x\fs-5 y})") << true
        << QStringList{R"(<span style="font-size:200pt;">x</span>y)"} << QStringList{};

    // Paragraphs.
    QTest::newRow("par, line and tab")
        << QByteArray(R"({\rtf1 one\par two\line three\tab four\par})") << true
        << QStringList{">one</p>", ">two<br>three\tfour</p>"} << QStringList{"\\"};
    // An empty paragraph needs Qt's marker and a <br>, or the blank line would not keep its
    // height.
    QTest::newRow("empty paragraph keeps its line")
        << QByteArray(R"({\rtf1 a\par\par b})") << true
        << QStringList{"-qt-paragraph-type:empty;\"><br></p>", ">b</p>"} << QStringList{};
    QTest::newRow("backslash newline is a paragraph")
        << QByteArray("{\\rtf1 a\\\nb}") << true << QStringList{">a</p>", ">b</p>"}
        << QStringList{};
    // Indents are in twips, 1440 to the inch, and come out at 96 pixels per inch: 720 / 15 is 48px
    // and -360 / 15 is -24px.
    QTest::newRow("alignment and indents, reset by pard")
        << QByteArray(R"({\rtf1\qc\li720\fi-360 mid\par\pard left\par})") << true
        << QStringList{R"(<p align="center")", "margin-left:48px;text-indent:-24px;\">mid</p>",
                       "white-space:pre-wrap;\">left</p>"}
        << QStringList{};

    // Malformed RTF.
    QTest::newRow("truncated group") << QByteArray(R"({\rtf1 {\b bold)") << true
                                     << QStringList{"<b>bold</b></p>"} << QStringList{};
    QTest::newRow("extra closing braces")
        << QByteArray(R"({\rtf1 a}}} b})") << true << QStringList{">a b<"} << QStringList{"}"};
    // A bad digit ends the escape but is itself kept as text: \'4g loses the "4" and shows "g",
    // and \'z shows "z".
    QTest::newRow("truncated hex escape") << QByteArray(R"({\rtf1 a\'4g b\'z c\')") << true
                                          << QStringList{">ag bz c<"} << QStringList{"'"};
    QTest::newRow("trailing backslash")
        << QByteArray("{\\rtf1 end\\") << true << QStringList{">end<"} << QStringList{"\\"};
    // The length of 16 is given because the literal contains a NUL. It is split after \x1f and
    // \xff because "b" and "c" would otherwise be read as further hex digits.
    QTest::newRow("binary bytes in text") << QByteArray("{\\rtf1 a\x00\x01\x1f"
                                                        "b\xff"
                                                        "c\x7f}",
                                                        16)
                                          << true << QStringList{u">abÿc<"_qs} << QStringList{};
    QTest::newRow("only the header")
        << QByteArray("{\\rtf") << true << QStringList{} << QStringList{"rtf"};

    // Plain text.
    QTest::newRow("plain text escaped line by line")
        << QByteArray("plain <text> & more\r\nline\ttwo\n\nend\n") << false
        << QStringList{">plain &lt;text&gt; &amp; more</p>", ">line\ttwo</p>",
                       "-qt-paragraph-type:empty;", ">end</p>"}
        << QStringList{"\r"};
    // Bytes that form valid UTF-8 are decoded as such, and the others one by one as Windows-1252,
    // so both kinds can occur in one text.
    QTest::newRow("plain text, UTF-8 and Windows-1252 bytes")
        << QByteArray("caf\xc3\xa9 \xe9t\xe9 \x93q\x94") << false << QStringList{u"café été “q”"_qs}
        << QStringList{};
    // The header must be at the very first byte; a single leading space makes the whole input
    // plain text.
    QTest::newRow("almost RTF is plain text")
        << QByteArray(R"( {\rtf1 \b x})") << false << QStringList{R"({\rtf1 \b x})"}
        << QStringList{"<b>"};
    QTest::newRow("short header is plain text")
        << QByteArray(R"({\rt x})") << false << QStringList{R"({\rt x})"} << QStringList{};
    QTest::newRow("empty file") << QByteArray() << false << QStringList{} << QStringList{"<p"};
}

void TestRtfReader::convert() {
    QFETCH(QByteArray, input);
    QFETCH(bool, rich);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const RtfResult result = Read(input);
    QCOMPARE(result.isRichText, rich);
    VerifyShape(result);
    const QString html = Html(result);
    for (const QString& text : present)
        QVERIFY2(html.contains(text), qPrintable("missing " + text + " in: " + html));
    for (const QString& text : absent)
        QVERIFY2(!html.contains(text), qPrintable("unexpected " + text + " in: " + html));
    // Only the empty input lists no fragments and is not rich, and for it the output must be
    // exactly empty, without even a paragraph.
    if (present.isEmpty() && !rich)
        QCOMPARE(html, QString());
}

// Groups nested far beyond any real document still show their text, and
// formatting set past the depth limit does not leak out of its group.
void TestRtfReader::deepNestingIsCapped() {
    const int depth = 100000;
    QByteArray input = "{\\rtf1 ";
    // The control words sit at the innermost level, past the cap. If \b were applied there, a tag
    // would split the expected text, and if \fonttbl were, "deep" would vanish. The closing braces
    // must still be counted, so that " after" lands in the outer group.
    input += QByteArray(depth, '{') + "\\b\\*\\fonttbl deep" + QByteArray(depth, '}');
    input += " after}";
    const RtfResult result = Read(input);
    VerifyShape(result);
    QVERIFY2(Html(result).contains(">deep after<"), result.html.c_str());
}

void TestRtfReader::shippedReadmeIsFormatted_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << "README.RTF"
                             << "What this version does";
    QTest::newRow("German") << "README.de.RTF"
                            << "Was diese Version kann";
    QTest::newRow("French") << "README.fr.RTF"
                            << "Ce que fait cette version";
}

void TestRtfReader::shippedReadmeIsFormatted() {
    QFETCH(QString, file);
    QFETCH(QString, heading);
    // QFINDTESTDATA also looks relative to this source file's directory, so the path climbs two
    // levels to reach the README files.
    QFile notes(QFINDTESTDATA("../../" + file));
    QVERIFY2(notes.open(QIODevice::ReadOnly), qPrintable(file));
    const RtfResult result = Read(notes.readAll());
    QVERIFY(result.isRichText);
    VerifyShape(result);
    const QString html = Html(result);
    // The heading has to be one unbroken bold run; a tag in its middle would fail this.
    QVERIFY2(html.contains("<b>" + heading + "</b>"), qPrintable(html.left(600)));
    // No replacement character means that every byte was decoded. The checks below look for font
    // names leaking from the font table and for control words left unread.
    QVERIFY(!html.contains(QChar(0xFFFD)));
    QVERIFY(html.contains(u"• "_qs));
    QVERIFY(html.contains("mpv"));
    QVERIFY(!html.contains("Arial"));
    QVERIFY(!html.contains("\\"));
}

// Random mixtures of RTF tokens and arbitrary bytes: every result must be
// well-formed HTML whose size grows linearly with the input.
void TestRtfReader::randomInputGivesWellFormedHtml() {
    static const char* const kTokens[] = {"{",          "}",       "\\b ",       "\\b0 ",
                                          "\\i",        "\\ul0",   "\\ulnone ",  "\\fs",
                                          "\\fs7",      "\\cf1 ",  "\\par ",     "\\line",
                                          "\\tab",      "\\pard",  "\\plain",    "\\'",
                                          "\\'e9",      "\\'8",    "\\u",        "\\u8364?",
                                          "\\u-10179?", "\\uc0",   "\\uc3",      "{\\*",
                                          "\\bin",      "\\bin3 ", "{\\fonttbl", "{\\colortbl;",
                                          "\\red9",     ";",       "\\{",        "\\}",
                                          "\\\\",       "\\~",     "\\-",        "\\qc",
                                          "\\li-",      "\\fi99 ", "\\bullet",   "<&>",
                                          "text ",      "\\",      "-",          "9999999999999999",
                                          "\r\n",       "\\\n"};
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(20240611);
    // The distribution includes both bounds, hence the minus one.
    std::uniform_int_distribution<int> pick(0, std::size(kTokens) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 400);
    for (int round = 0; round < 3000; ++round) {
        // Every fourth round starts without the header, to cover plain text too. The header has no
        // space after it, so the first piece can run into it, for example as extra digits.
        std::string input = round % 4 == 0 ? "" : "{\\rtf1";
        const int pieces = length(random);
        for (int i = 0; i < pieces; ++i) {
            if (random() % 5 == 0)
                input += static_cast<char>(byte(random));
            else
                input += kTokens[pick(random)];
        }
        const RtfResult result = rtfToHtml(input);
        // The expectation comes from the input itself, because a round without the header could in
        // principle still build one.
        QCOMPARE(result.isRichText, input.starts_with("{\\rtf"));
        // Checked here and not through VerifyShape, so that the message shows the input and a
        // failure ends the loop at once.
        const std::string problem = html_shape::Problem(result.html);
        QVERIFY2(problem.empty(), (problem + " for input: " + input).c_str());
        // The allowance per byte covers the tags that a short control word can produce; the
        // constant covers fixed markup when the input is tiny or empty.
        QVERIFY(result.html.size() <= 160 * input.size() + 1024);
    }
}

// Inputs that would be slow to read with quadratic work, read at full size.
void TestRtfReader::largeInputStaysLinear() {
    // Each unit stresses a different path: many paragraphs, unclosed groups, surplus closing
    // braces, skipped destinations, overlong numbers and repeated code page changes.
    const QByteArray units[] = {"{\\b x}\\par ",
                                "\\u8364?",
                                "{",
                                "}",
                                "\\'e9",
                                "{\\*\\x}",
                                "\\fs99999999999999999 ",
                                "\\ansicpg932\\'82\\'a0"};
    for (const QByteArray& unit : units) {
        // The 11-byte first unit alone gives about 2.2 million bytes. No time is measured:
        // quadratic work would show as a test that takes far too long, while the check below
        // limits only the output size.
        const QByteArray input = "{\\rtf1 " + unit.repeated(200000) + "}";
        const RtfResult result = Read(input);
        VerifyShape(result);
        QVERIFY(result.html.size() <= 160 * static_cast<std::size_t>(input.size()) + 1024);
    }
}

// Creates no application object, so the code under test must not depend on one. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestRtfReader)
#include "test_rtf_reader.moc"
