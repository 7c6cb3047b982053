/*
 * Tests the text helpers for search and replace with start, count and case options, and for
 * trimming a set of characters from the ends. It also covers finding the last occurrence,
 * splitting a mail address, and color conversion for HTML. Further tests read a leading number,
 * round half to even, format numbers without regard to locale, and escape text for HTML and
 * JavaScript. The last group converts a box's line breaks to CR LF for a file and back. Most tests
 * loop over a table of input and expected output and print the input of any case that fails.
 */
#include "core/TextHelpers.h"
#include "QStringPrinter.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace text_helpers_test_unit {

TEST(ReplaceText, LeavesTextAloneWhenReplacementMatchesSearchIgnoringCase)
{
    // When the replacement equals the search text ignoring case, the text comes back unchanged, so
    // "b" to "B" changes nothing. An empty search or an empty text also returns the input.
    EXPECT_EQ(ReplaceText("abcabc", "b", "B"), "abcabc");
    EXPECT_EQ(ReplaceText("abcabc", "", "x"), "abcabc");
    EXPECT_EQ(ReplaceText("", "a", "x"), "");
}

TEST(ReplaceText, CountAndStartLimitTheReplacements)
{
    // The start is 1-based: a start of 1 reaches the first "-" at position 2. A count of 1
    // replaces only that one, 2 replaces the first two, and a count of 0 replaces nothing.
    EXPECT_EQ(ReplaceText("a-b-c-d", "-", "+", 1, 1), "a+b-c-d");
    EXPECT_EQ(ReplaceText("a-b-c-d", "-", "+", 1, 2), "a+b+c-d");
    EXPECT_EQ(ReplaceText("a-b-c-d", "-", "+"), "a+b+c+d");
    // Searching from position 4 keeps the text before it and its occurrence.
    EXPECT_EQ(ReplaceText("a-b-c-d", "-", "+", 4), "a-b+c+d");
    EXPECT_EQ(ReplaceText("a-b-c-d", "-", "+", 1, 0), "a-b-c-d");
}

TEST(ReplaceText, ReplacementIsNeverSearchedAgain)
{
    const QString page = "<p><img src='a.gif'> and <IMG src='b.gif'></p>";
    // A count of -1 sets no limit, since both tags are replaced; with Qt::CaseInsensitive the
    // capital tag matches too.
    EXPECT_EQ(ReplaceText(page, "<img", "<!img", 1, -1, Qt::CaseInsensitive),
              "<p><!img src='a.gif'> and <!img src='b.gif'></p>");
    // Exact comparison passes over the capital tag.
    EXPECT_EQ(ReplaceText(page, "<img", "<!img"),
              "<p><!img src='a.gif'> and <IMG src='b.gif'></p>");
    // A replacement that contains the searched text does not loop.
    EXPECT_EQ(ReplaceText("aa", "a", "aa"), "aaaa");
}

TEST(TrimCharacters, RemovesSetCharactersFromBothEnds)
{
    // A mail address may be wrapped in these characters: blanks, separators, angle brackets and
    // quotes. Only the ends are trimmed, so "a;b" keeps its inner separator.
    const QString addressSet = " ,;<>\"'";
    struct Case { QString in, set, out; };
    const Case cases[] = {
        {" ;; John Smith ; ", addressSet, "John Smith"},
        {"'\"<joe@example.com>\"'", addressSet, "joe@example.com"},
        {" ;,; ", addressSet, ""},
        {"", addressSet, ""},
        {"a;b", addressSet, "a;b"},
        {"AxbA", "a", "xb"},   // membership ignores case
    };
    for (const Case& c : cases) {
        QString t = c.in;
        TrimCharacters(t, c.set);
        EXPECT_EQ(t, c.out) << c.in.toStdString();
    }
}

TEST(FindLast, GivesPositionOfLastOccurrence)
{
    const QString path = "C:\\pool\\mail\\pick.txt";
    // Positions are 1-based and 0 means not found. The last backslash is the 13th character, so
    // the 0-based mid(13) starts just after it with "pick.txt".
    EXPECT_EQ(FindLast(path, "\\"), 13);
    EXPECT_EQ(path.mid(13), "pick.txt");
    EXPECT_EQ(FindLast(path, "/"), 0);
    EXPECT_EQ(FindLast("", "\\"), 0);
    // In "abcabc" the last "bc" starts at 5; compared exactly in "abcABC", only the first "bc", at
    // 2, matches.
    EXPECT_EQ(FindLast("abcabc", "bc"), 5);
    EXPECT_EQ(FindLast("abcABC", "bc", 1, Qt::CaseInsensitive), 5);
    EXPECT_EQ(FindLast("abcABC", "bc"), 2);
    // The start position counts from the end: 3 skips the last two characters.
    EXPECT_EQ(FindLast("a\\b\\c", "\\", 3), 2);
    // A start of 10 would skip nine characters from the end, more than "abc" holds, so nothing is
    // searched and 0 comes back although "a" is there.
    EXPECT_EQ(FindLast("abc", "a", 10), 0);
}

TEST(SplitAddress, SplitsNameAndAddress)
{
    struct Case { QString in, name, address; };
    const Case cases[] = {
        {"Sam Slick <sam@example.com>", "Sam Slick", "sam@example.com"},
        {"\"Slick, Sam\" <sam@example.com>;", "Slick, Sam", "sam@example.com"},
        {" sam@example.com; ", "", "sam@example.com"},
        {"<sam@example.com>", "", "sam@example.com"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start as "old", so each case shows they are overwritten, even with empty
        // results.
        QString name = "old", address = "old";
        SplitAddress(c.in, name, address);
        EXPECT_EQ(name, c.name) << c.in.toStdString();
        EXPECT_EQ(address, c.address) << c.in.toStdString();
    }
}

TEST(ContrastingHtmlColor, WhiteOnDarkAndBlackOnLight)
{
    // Pure blue and navy get white text while pure red gets black, so the choice weighs the three
    // bytes differently instead of adding them; mid grey 0x808080 gets black and dark grey
    // 0x404040 gets white.
    const std::pair<quint32, const char*> cases[] = {
        {0x000000, "#FFFFFF"},   // black, the default colour numbers
        {0xFFFFFF, "#000000"},   // white
        {0x800000, "#FFFFFF"},   // navy (blue is the highest byte)
        {0xFF0000, "#FFFFFF"},   // blue
        {0x0000FF, "#000000"},   // red: black stands out more
        {0x00FF00, "#000000"},   // green
        {0x00FFFF, "#000000"},   // yellow
        {0x808080, "#000000"},   // grey
        {0x404040, "#FFFFFF"},   // dark grey
    };
    for (const auto& [colour, text] : cases)
        EXPECT_EQ(ContrastingHtmlColor(colour), text) << std::hex << colour;
}

TEST(ColorToHtml, RedIsTheLowestByte)
{
    // 10 + 10 * 256 puts 10 in red and green, giving "#0A0A00". 15200247 is 0xE7EFF7, written
    // lowest byte first as F7, EF, E7. The top byte of 0xFF123456 is dropped.
    EXPECT_EQ(ColorToHtml(10 + 10 * 256), "#0A0A00");
    EXPECT_EQ(ColorToHtml(0), "#000000");
    EXPECT_EQ(ColorToHtml(255), "#FF0000");
    EXPECT_EQ(ColorToHtml(255 * 65536), "#0000FF");
    EXPECT_EQ(ColorToHtml(15200247), "#F7EFE7");
    EXPECT_EQ(ColorToHtml(0xFF123456u), "#563412");
}

TEST(LeadingNumber, ReadsTheNumberTheTextBeginsWith)
{
    struct Case { const char* in; double out; };
    const Case cases[] = {
        {"12", 12}, {"  7", 7}, {"\t3", 3}, {"-4", -4}, {"+5", 5},
        {"1.25", 1.25}, {".5", 0.5}, {"-.5", -0.5}, {"5.", 5},
        {"12abc", 12}, {"1.2.3", 1.2}, {"1,000", 1},
        {"2e3", 2000}, {"2E-1", 0.2}, {"1e", 1}, {"1e+", 1}, {"3ex", 3},
        {"abc", 0}, {"", 0}, {".", 0}, {"-", 0}, {"- 3", 0}, {"$0.00", 0},
        {"1e-999", 0},
    };
    for (const Case& c : cases) {
        // The flag starts true, so each case shows the call clears it; an underflow such as 1e-999
        // reads as 0 without the flag.
        bool tooLarge = true;
        EXPECT_DOUBLE_EQ(LeadingNumber(c.in, &tooLarge), c.out) << c.in;
        EXPECT_FALSE(tooLarge) << c.in;
    }
}

TEST(LeadingNumber, FlagsNumbersTooLargeToRead)
{
    // An overflow returns 0 with the flag set, not infinity; 0.0001e400 overflows too, since its
    // value is 1e396.
    for (const char* in : {"1e999", "-1e400", "0.0001e400"}) {
        bool tooLarge = false;
        EXPECT_EQ(LeadingNumber(in, &tooLarge), 0.0) << in;
        EXPECT_TRUE(tooLarge) << in;
    }
    // 400 nines without an exponent also exceed the largest double.
    const QString manyDigits = QString(400, '9');
    bool tooLarge = false;
    LeadingNumber(manyDigits, &tooLarge);
    EXPECT_TRUE(tooLarge);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case { double in, out; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(FormatNumber, WholeNumbersWithoutFractionOthersShortest)
{
    // Whole values print without a point or exponent, even 1e20 with all 21 digits; other values
    // print with the fewest digits that read back the same.
    EXPECT_EQ(FormatNumber(7.0), "7");
    EXPECT_EQ(FormatNumber(3.5), "3.5");
    EXPECT_EQ(FormatNumber(-2.5), "-2.5");
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(FormatNumber(-0.0), "0");
    EXPECT_EQ(FormatNumber(10992.0), "10992");
    EXPECT_EQ(FormatNumber(1e20), "100000000000000000000");
    EXPECT_EQ(FormatNumber(0.0001), "0.0001");
    // A float keeps the digits of a float.
    EXPECT_EQ(FormatNumber(1.1f), "1.1");
    EXPECT_EQ(FormatNumber(6340.0f), "6340");
    // Whole-number types.
    EXPECT_EQ(FormatNumber(7), "7");
    EXPECT_EQ(FormatNumber(qint16(-12)), "-12");
    EXPECT_EQ(FormatNumber(quint8(200)), "200");
    EXPECT_EQ(FormatNumber(std::numeric_limits<qint64>::min()), "-9223372036854775808");
}

TEST(FormatNumber, DecimalPointIgnoresLocale)
{
    // The default locale is saved and restored before the check, so a failing expectation cannot
    // leave German formatting in place for later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = FormatNumber(3.5);
    QLocale::setDefault(saved);
    EXPECT_EQ(text, "3.5");
}

TEST(HtmlEscape, EscapesMarkupCharacters)
{
    EXPECT_EQ(HtmlEscape("<b>Tom & \"Jerry's\"</b>"),
              "&lt;b&gt;Tom &amp; &quot;Jerry&#39;s&quot;&lt;/b&gt;");
    EXPECT_EQ(HtmlEscape("plain text"), "plain text");
    // Text that is already escaped is escaped again, since every "&" becomes "&amp;".
    EXPECT_EQ(HtmlEscape("&amp;"), "&amp;amp;");
}

// Every kind of line break a box's text may hold is kept as CR LF; read back,
// the text has the box's breaks and no break the file added.
TEST(BoxTextInAFile, LineBreaksAreCrLfAndTheFilesOwnLineEndIsDroppedOnReading)
{
    // Each LF, CR LF or lone CR becomes CR LF, and one more CR LF ends the file text. So "" gives
    // a single CR LF, and a text ending in a break gives two.
    EXPECT_EQ(BoxTextToFileText("a\nb"), "a\r\nb\r\n");
    EXPECT_EQ(BoxTextToFileText("a\r\nb\rc\n"), "a\r\nb\r\nc\r\n\r\n");
    EXPECT_EQ(BoxTextToFileText(""), "\r\n");
    // Reading drops the final CR LF and turns each remaining CR LF into LF.
    EXPECT_EQ(FileTextToBoxText("a\r\nb\r\nc\r\n\r\n"), "a\nb\nc\n");
    EXPECT_EQ(FileTextToBoxText("a\r\nb"), "a\nb");   // cut before its last CR LF: taken whole
    EXPECT_EQ(FileTextToBoxText("\r\n"), "");
    // Each box text comes back unchanged from a round trip, including texts made only of breaks.
    for (const QString box : {"a\nb", "a\n\n", "\n", "x"})
        EXPECT_EQ(FileTextToBoxText(BoxTextToFileText(box)), box) << box.toStdString();
}

struct JsEscapeCase {
    const char* name;
    QString text, escaped;
};

// Each JsEscapeCase runs as its own test, named by its name field.
class JsStringEscapeCases : public testing::TestWithParam<JsEscapeCase> {};

TEST_P(JsStringEscapeCases, Escapes)
{
    EXPECT_EQ(JsStringEscape(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    TextHelpers, JsStringEscapeCases,
    testing::Values(JsEscapeCase{"Plain", "Ann Lee", "Ann Lee"},
                    JsEscapeCase{"Backslash", "a\\b", "a\\\\b"},
                    JsEscapeCase{"BothQuotes", "O'Neil \"Ace\"", "O\\'Neil \\\"Ace\\\""},
                    JsEscapeCase{"LineBreaks", "a\r\nb", "a\\r\\nb"},
                    JsEscapeCase{"LineSeparators", QString::fromUtf16(u"a\u2028b\u2029"), "a\\u2028b\\u2029"},
                    JsEscapeCase{"EndOfScript", "x</script>", "x\\u003C/script\\u003E"},
                    JsEscapeCase{"SlashAlone", "1/2 <b>", "1/2 \\u003Cb\\u003E"},
                    JsEscapeCase{"EscapedBeforeSlash", "a\\</b", "a\\\\\\u003C/b"}),
    [](const testing::TestParamInfo<JsEscapeCase>& info) { return std::string(info.param.name); });

} // namespace text_helpers_test_unit
