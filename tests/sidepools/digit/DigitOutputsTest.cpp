// The digit pool's title line, page and printout, from lines as the window
// lists them.
#include "core/QStringPrinter.h"
#include "sidepools/digit/DigitFixture.h"
#include "sidepools/digit/DigitOutputs.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace digit_outputs_test_unit {

using namespace digit_fixture;

namespace {

// Each row gives a week number and the count of spaces expected before "Digit Pool for Week N";
// the name field becomes the test's suffix through the lambda given to the instantiation.
struct TitleCase {
    const char* name;
    int week;
    int spaces;
};

class DigitTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DigitTitle, IsCentredInSixtySixWithHalvesToEven)
{
    const TitleCase& c = GetParam();
    const QString expected = QString(c.spaces, QLatin1Char(' ')) + QStringLiteral("Digit Pool for Week ") +
                             QString::number(c.week);
    EXPECT_EQ(DigitTitleLine(c.week), expected);
}

// The four weeks cover a half rounded down, an exact half, a half rounded up and a wider week
// number.
INSTANTIATE_TEST_SUITE_P(Weeks, DigitTitle,
                         ::testing::Values(TitleCase{"OneDigitHalfDown", 1, 22},
                                           TitleCase{"TwoDigitsEven", 12, 22},
                                           TitleCase{"ThreeDigitsHalfUp", 100, 22},
                                           TitleCase{"FiveDigitsHalfDown", 10000, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text file starts with a blank line, then the title, two blank lines, the heading, one blank
// line and the body lines. The clipboard form has no leading blank, keeps one blank line after the
// title and none after the heading, and ends every line, the last one included, with CRLF.
TEST(DigitTextAndClipboard, TitleHeadingAndLinesInTheirPlaces)
{
    const QString heading = DigitPoolHeading();
    const QStringList lines{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(DigitTextFileLines(12, heading, lines),
              (QStringList{QString(), DigitTitleLine(12), QString(), QString(), heading, QString(), "a", "b"}));
    EXPECT_EQ(DigitClipboardText(12, heading, lines),
              DigitTitleLine(12) + "\r\n\r\n" + heading + "\r\na\r\nb\r\n");
}

// The pool title holds &, < and >, and the two colours differ, so the page tests can see that the
// title is escaped and which colour goes on which element.
StartupSettings pageSettings()
{
    StartupSettings s;
    s.PoolTitle = QStringLiteral("Smith & Sons <Pool>");
    s.PoolPageHeadingColor = QStringLiteral("#FF0000");
    s.PoolPageTitleColor = QStringLiteral("#0000FF");
    return s;
}

// "<b>Al & Jo (Den)" is 16 characters, so padding to 25 adds 9 spaces. Because escaping happens
// after padding, those 9 spaces survive even though the escaped name is longer, and the digit row
// starts at the same place on every line.
TEST(DigitPage, NamesAreEscapedAfterPaddingSoTheColumnsStay)
{
    StartupSettings s = pageSettings();
    const QString row = EmptyDigitRow();
    const QString line = QStringLiteral("<b>Al & Jo (Den)").leftJustified(25) + row;
    const QStringList page = BuildDigitPage(s, 4, DigitPoolHeading(), {line, QStringLiteral(" Kim \"K\" (Chi)")}).lines();
    const QString text = page.join(QLatin1Char('\n'));
    EXPECT_FALSE(text.contains(QStringLiteral("<b>Al")));
    const QString escaped = QStringLiteral("&lt;b&gt;Al &amp; Jo (Den)         ") + row;
    EXPECT_TRUE(page.contains(escaped));
    EXPECT_TRUE(page.contains(QStringLiteral(" Kim &quot;K&quot; (Chi)")));
    EXPECT_TRUE(page.contains(QStringLiteral("<FONT COLOR=\"#FF0000\">") + DigitPoolHeading() + "</FONT>"));
    EXPECT_TRUE(text.contains(QStringLiteral("Digit Pool for Week 4")));
    EXPECT_TRUE(page.contains(QStringLiteral("<STRONG><FONT COLOR=\"#0000FF\" >Copyright &#169 2017<BR>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Smith &amp; Sons &lt;Pool&gt; </FONT></STRONG></CENTER>")));
    // The page must begin with the doctype line and end with an empty paragraph, the body close
    // and the HTML close, whatever lines come in between.
    EXPECT_EQ(page.first(), QStringLiteral("<!DOCTYPE html>"));
    EXPECT_EQ(page.mid(page.size() - 2), (QStringList{"<P></P></BODY>", "</HTML>"}));
}

// A MIDI file name alone adds nothing to the page; PoolPageSound must also be set.
// PoolPageBoldText adds a </B> between the closing PRE and FONT tags.
TEST(DigitPage, ClosingTagsFollowBoldTextAndSoundIsOptional)
{
    StartupSettings s = pageSettings();
    s.PoolPageMidiFile = QStringLiteral("fight.mid");
    QStringList page = BuildDigitPage(s, 1, DigitPoolHeading(), {}).lines();
    EXPECT_TRUE(page.contains(QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>")));
    EXPECT_FALSE(page.join(QString()).contains(QStringLiteral("fight.mid")));

    s.PoolPageBoldText = 1;
    s.PoolPageSound = 1;
    page = BuildDigitPage(s, 1, DigitPoolHeading(), {}).lines();
    EXPECT_TRUE(page.contains(QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")));
    EXPECT_TRUE(page.contains(BuildSoundTag(s, s.PoolPageMidiFile)));
}

// ---------------------------------------------------------------------------
// Printout

QStringList sixtyLines()
{
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Player %1 (Den)").arg(i, 2, 10, QLatin1Char('0')).leftJustified(25) + EmptyDigitRow();
    return lines;
}

// Prints each copy with PrintDigitPool for week 12, calling NewPage only between copies. The first
// failing result is returned at once without EndDoc; otherwise EndDoc's result is returned.
platform::PrintResult printCopies(platform::Printout& p, int copies, const QStringList& lines, bool underline)
{
    for (int c = 0; c < copies; ++c) {
        if (c > 0)
            p.NewPage();
        if (const auto r = PrintDigitPool(p, 12, DigitPoolHeading(), lines, underline); !r)
            return r;
    }
    return p.EndDoc();
}

// Sixty lines overflow one page, so two copies give four pages. Each page carries exactly one
// heading, the title appears only on the odd pages (the first page of each copy), and each body
// line appears once per copy.
TEST(DigitPrintout, TwoCopiesOfSixtyLinesRepeatTheHeadingAfterEveryBreak)
{
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    const QStringList lines = sixtyLines();
    ASSERT_TRUE(printCopies(*p, 2, lines, true).ok);

    const int pages = record->PageCount();
    ASSERT_EQ(pages, 4);   // each copy spills onto a second page
    const QString heading = DigitPoolHeading();
    const QString title = QStringLiteral("The Digit Pool: Week 12");
    EXPECT_EQ(record->Texts().count(title), 2);
    for (const QString& line : lines)
        EXPECT_EQ(record->Texts().count(line), 2) << line.toStdString();
    // No player line may start lower than 720 units above ScaleHeight, with 1 unit of slack for
    // rounding.
    const double bottom = p->ScaleHeight() - 720;
    for (int page = 1; page <= pages; ++page) {
        const QVector<platform::PrintItem> items = record->PageItems(page);
        int headings = 0;
        bool titled = false;
        for (const platform::PrintItem& it : items) {
            if (it.text == heading) {
                ++headings;
                EXPECT_EQ(it.fontName, QStringLiteral("Courier New"));
                EXPECT_TRUE(it.underline);
            }
            if (it.text == title) {
                titled = true;
                EXPECT_EQ(it.fontWeight, 600);
                // The title counts as centred when the middle of its left and right edges is
                // within 1 unit of half the page width.
                EXPECT_NEAR((it.x + it.x2) / 2, p->ScaleWidth() / 2, 1.0);
            }
            if (it.text.startsWith(QStringLiteral("Player ")))
                EXPECT_LE(it.y, bottom + 1) << page;
        }
        EXPECT_EQ(headings, 1) << page;
        EXPECT_EQ(titled, page % 2 == 1) << page;
    }
    // Lines of the first page are underlined for this view; after a break the
    // underlining is off.
    auto firstLine = [&](int page) {
        for (const platform::PrintItem& it : record->PageItems(page))
            if (it.text.startsWith(QStringLiteral("Player ")))
                return it;
        return platform::PrintItem{};
    };
    EXPECT_TRUE(firstLine(1).underline);
    EXPECT_FALSE(firstLine(2).underline);
}

// The "both" view is printed with underline false, so even the first page's lines carry no
// underline.
TEST(DigitPrintout, ViewOfBothIsNotUnderlined)
{
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    ASSERT_TRUE(printCopies(*p, 1, {QStringLiteral("Denver")}, false).ok);
    for (const platform::PrintItem& it : record->items)
        if (it.text == QStringLiteral("Denver"))
            EXPECT_FALSE(it.underline);
}

// Goes through a real PDF file to check that the page breaks and NewPage calls become actual
// pages.
TEST(DigitPrintout, PdfOfTwoCopiesHasFourPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("digit.pdf"));
    auto p = platform::Printout::ForPdfFile(path);
    ASSERT_TRUE(printCopies(*p, 2, sixtyLines(), true).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The negative lookahead keeps the "/Type /Pages" tree node from being counted as a page.
    const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(pageObject), 4);
}

} // namespace

} // namespace digit_outputs_test_unit
