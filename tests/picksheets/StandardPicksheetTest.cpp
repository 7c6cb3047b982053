// The standard picksheet: the comment's lines, the listed games, the text
// form and the printed page.
#include "picksheets/StandardPicksheet.h"
#include "picksheets/PicksheetFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace standard_picksheet_test_unit {

using namespace picksheet_fixture;
using platform::PrintItem;

namespace {

// ---------------------------------------------------------------------------
// The comment broken into lines

struct WrapCase {
    const char* name;
    QString comment;
    // width is the longest line allowed. The cases show that at most table lines come back.
    int width, table;
    QStringList expected;
};

// Joins times copies of word with sep between them and none at the ends.
QString Repeat(const char* word, int times, const char* sep = " ")
{
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts << QString::fromLatin1(word);
    return parts.join(QString::fromLatin1(sep));
}

class WrapCommentTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapCommentTest, BreaksAtTheLastSpaceWithinTheWidth)
{
    const WrapCase& c = GetParam();
    const QStringList lines = WrapComment(c.comment, c.width, c.table);
    EXPECT_EQ(lines, c.expected);
    // Lines keep their trailing space, so the width bound covers it too.
    for (const QString& l : lines)
        EXPECT_LE(l.size(), c.width);
}

// 60 'a', a space and "bbbb" is 65 characters, which fits one 65-wide line. One more character
// forces a break after the space, leaving a 61-character first line.
const QString k65 = QString(60, 'a') + QStringLiteral(" bbbb");   // 65 characters
const QString k100 = QString(100, 'w');

// SpaceAtColumn65 puts the space at index 64, so the first line is exactly 65 characters. In
// SevenLinesKeepTheTable six nine-letter words plus spaces fill 60 columns and a seventh would
// reach 69, so 45 words need eight lines but only table = 5 return. TearOffWidth85 has its last
// fitting space at index 84. A word with no space within the width is cut at exactly width
// characters.
INSTANTIATE_TEST_SUITE_P(
    Comments, WrapCommentTest,
    testing::Values(
        WrapCase{"DueByFriday",
                 QStringLiteral("Pick Sheets are due by Friday, Noon. Late sheets get the default picks of the pool. "
                                "Good luck!"),
                 65, 5,
                 {QStringLiteral("Pick Sheets are due by Friday, Noon. Late sheets get the default "),
                  QStringLiteral("picks of the pool. Good luck!")}},
        WrapCase{"Exactly65StaysOneLine", k65, 65, 5, {k65}},
        WrapCase{"SixtySixBreaksAtLastSpace", k65 + QStringLiteral("c"), 65, 5,
                 {QString(60, 'a') + QStringLiteral(" "), QStringLiteral("bbbbc")}},
        WrapCase{"SpaceAtColumn65", QString(64, 'a') + QStringLiteral(" bbb"), 65, 5,
                 {QString(64, 'a') + QStringLiteral(" "), QStringLiteral("bbb")}},
        WrapCase{"WordLongerThanTheLineIsCut", QStringLiteral("see ") + k100 + QStringLiteral(" now"), 65, 5,
                 {QStringLiteral("see "), QString(65, 'w'), QString(35, 'w') + QStringLiteral(" now")}},
        WrapCase{"SevenLinesKeepTheTable", Repeat("abcdefghi", 45), 65, 5,
                 {Repeat("abcdefghi", 6) + " ", Repeat("abcdefghi", 6) + " ", Repeat("abcdefghi", 6) + " ",
                  Repeat("abcdefghi", 6) + " ", Repeat("abcdefghi", 6) + " "}},
        WrapCase{"TearOffWidth85", QString(80, 'x') + QStringLiteral(" yyy z"), 85, 4,
                 {QString(80, 'x') + QStringLiteral(" yyy "), QStringLiteral("z")}},
        WrapCase{"Empty", QString(), 65, 5, {}}),
    [](const testing::TestParamInfo<WrapCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Listed games and their order

TEST(ListedGamesTest, ThursdaySlotOnlyWhenAskedAndEmptySlotsLeaveNoGap)
{
    const SeasonSchedule s = WeekFive();
    auto SlotsOf = [](const QVector<PicksheetGame>& games) {
        QList<int> out;
        for (const PicksheetGame& g : games)
            out << g.slot;
        return out;
    };
    // The third argument 0 lists the Thursday slot 0 and 1 starts at slot 1. Empty slot 2 is
    // skipped without a gap.
    EXPECT_EQ(SlotsOf(ListedGames(s, 5, 0)), (QList<int>{0, 1, 3, 4, 15}));
    EXPECT_EQ(SlotsOf(ListedGames(s, 5, 1)), (QList<int>{1, 3, 4, 15}));
    // A slot with one team missing is not listed.
    SeasonSchedule half = s;
    // at(slot, week - 1): this clears the away team of slot 3 in week 5, Seattle at Denver.
    half.at(3, 4).AwayTeam = 0;
    EXPECT_EQ(SlotsOf(ListedGames(half, 5, 1)), (QList<int>{1, 4, 15}));
}

TEST(ListedGamesTest, FavouriteAndLineFollowTheSpreads)
{
    const QVector<PicksheetGame> g = ListedGames(WeekFive(), 5, 0);
    // Miami away at -3.5: the visitor is favoured, the line is the home spread.
    EXPECT_EQ(g[0].Favourite(), Miami);
    EXPECT_EQ(LineText(g[0].line), "3.5");
    // A pick-em favours the home team with the line 0.0.
    EXPECT_EQ(g[3].Favourite(), Miami);
    EXPECT_EQ(g[3].Underdog(), Oakland);
    EXPECT_EQ(LineText(g[3].line), "0.0");
    EXPECT_EQ(LineWholePart(3.5f), "3");
    // A line between -1 and 0 gives "0", with no minus sign.
    EXPECT_EQ(LineWholePart(-0.5f), "0");
    EXPECT_EQ(LineWholePart(10.5f), "10");
}

TEST(SheetNamesTest, NamesInRosterOrderAndBlankBeyondTheRoster)
{
    const QVector<PlayerRecord> roster{Member("Ann"), Member("Bob")};
    // In these cases a true third argument gives one sheet per roster member, whatever the count.
    // Otherwise the fourth argument sets the count, and names from the roster fill the first
    // sheets only when the fifth is true.
    EXPECT_EQ(SheetNames(roster, 2, true, 0, true), (QStringList{roster[0].PlayingName, roster[1].PlayingName}));
    EXPECT_EQ(SheetNames(roster, 2, false, 3, false), (QStringList{QString(), QString(), QString()}));
    // Names shown with more copies than members: the extra sheets have the blank line.
    EXPECT_EQ(SheetNames(roster, 2, false, 4, true),
              (QStringList{roster[0].PlayingName, roster[1].PlayingName, QString(), QString()}));
    EXPECT_TRUE(SheetNames({}, 0, true, 5, true).isEmpty());
}

// ---------------------------------------------------------------------------
// Text form

QString CrLf(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

struct TextCase {
    const char* name;
    bool favUnd, mondayGame, tiebreaker, winningMargin, survivor, margin;
    QStringList comment;
    QString expected;
};

class StandardTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(StandardTextTest, MatchesTheGoldenText)
{
    const TextCase& t = GetParam();
    PicksheetContent c = WeekFiveContent(t.favUnd, t.mondayGame);
    c.usingMondayTiebreaker = t.tiebreaker;
    c.winningMargin = t.winningMargin;
    c.survivor = t.survivor;
    c.margin = t.margin;
    // The text carries no Survivor II, High 5 or over/under.
    c.survivor2 = c.high5 = c.overUnder = true;
    c.commentLines = t.comment;
    EXPECT_EQ(BuildStandardText(c).toStdString(), t.expected.toStdString());
}

// The six header lines every golden starts with.
const QStringList kHead{"", " Player Name ___________________________", "",
                        "                      NFL  Schedule", "                           Week  5", ""};

// In FavUndEveryExtra the two empty comment lines add nothing after "Good luck!". The caps note
// appears only with Fav/Und, where the home team is capitalised, including MIAMI at 0.0 in the
// pick-em. With a winning margin, no blank line separates it from the Survivor line.
INSTANTIATE_TEST_SUITE_P(
    Goldens, StandardTextTest,
    testing::Values(
        TextCase{"FavUndEveryExtra", true, true, true, false, true, true,
                 {"Pick Sheets are due by Friday, Noon. ", "Good luck!", "", ""},
                 CrLf(kHead + QStringList{
                      "  Pks.     Favorite         Pts     Underdog",
                      "________________________________________________",
                      " ________  DALLAS           7.0     NY Giants",
                      " ________  Seattle         10.5     DENVER",
                      " ________  MIAMI            0.0     Oakland",
                      "",
                      "                    Monday Nite Game",
                      "",
                      " ________  DALLAS           2.5     Denver",
                      "",
                      "",
                      "               Mon. Total Points: _______",
                      "",
                      "               Survivor : _____________",
                      "",
                      "               Margin :   _____________",
                      "",
                      "               Home teams are in CAPS",
                      "",
                      "Pick Sheets are due by Friday, Noon. ",
                      "Good luck!"})},
        TextCase{"FavUndNoMondayNoExtras", true, false, false, false, false, false, {},
                 CrLf(kHead + QStringList{
                      "  Pks.     Favorite         Pts     Underdog",
                      "________________________________________________",
                      " ________  DALLAS           7.0     NY Giants",
                      " ________  Seattle         10.5     DENVER",
                      " ________  MIAMI            0.0     Oakland",
                      "",
                      "               Home teams are in CAPS",
                      ""})},
        TextCase{"HomeAwayWinningMarginHasNoLineEnd", false, true, true, true, true, false, {"Be on time."},
                 CrLf(kHead + QStringList{
                      "  Pks.      Away Team           Home Team",
                      "________________________________________________",
                      " _________  NY Giants           Dallas",
                      " _________  Seattle             Denver",
                      " _________  Oakland             Miami",
                      "",
                      "                 Monday Nite Game",
                      "",
                      " _________  Denver              Dallas",
                      "",
                      "",
                      "               Mon. Winning Margin: _______",
                      "               Survivor : _____________",
                      "",
                      "Be on time."})},
        TextCase{"HomeAwayNoExtras", false, false, false, false, false, false, {},
                 CrLf(kHead + QStringList{
                      "  Pks.      Away Team           Home Team",
                      "________________________________________________",
                      " _________  NY Giants           Dallas",
                      " _________  Seattle             Denver",
                      " _________  Oakland             Miami",
                      ""})}),
    [](const testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Printed page

struct Printed {
    // Prints the content once, at construction, into rec. Texts and Find then look at one page's
    // text items. Find fails without stopping and returns a default item.
    std::shared_ptr<platform::PrintRecording> rec = std::make_shared<platform::PrintRecording>();
    platform::PrintResult result;
    explicit Printed(const PicksheetContent& c)
    {
        auto p = platform::Printout::ForRecording(rec);
        result = PrintStandardSheet(*p, c);
    }
    QVector<PrintItem> Texts(int page = 1) const
    {
        QVector<PrintItem> out;
        for (const PrintItem& it : rec->PageItems(page))
            if (it.kind == PrintItem::Text)
                out << it;
        return out;
    }
    PrintItem Find(const QString& text, int page = 1) const
    {
        for (const PrintItem& it : Texts(page))
            if (it.text == text)
                return it;
        ADD_FAILURE() << "no text " << text.toStdString();
        return {};
    }
    bool Has(const QString& text) const { return rec->Texts().contains(text); }
};

// Measures text in Times New Roman at the given size on a scratch recording, the same face the
// sheet's numbers are checked against.
double Width(const QString& text, double points)
{
    auto p = platform::Printout::ForRecording(std::make_shared<platform::PrintRecording>());
    p->SetFontName(QStringLiteral("Times New Roman"));
    p->SetFontSize(points);
    return p->TextWidth(text);
}

// Half of 11520, the portrait page's width, so 5760. The footer test uses 15120 as the page
// height.
constexpr double kCentre = 11520 / 2.0;

TEST(PrintStandardSheetTest, EveryLinesDecimalPointSitsOnThePageCentre)
{
    for (bool overUnder : {false, true}) {
        PicksheetContent c = WeekFiveContent(true, true, true);
        c.overUnder = overUnder;
        const Printed out(c);
        ASSERT_TRUE(out.result.ok);
        int lines = 0;
        // Only bare numbers like "7.0" or "10.5" match. The over/under texts start with spaces, so
        // with five listed games the count stays 5 with or without over/under.
        static const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d$"));
        for (const PrintItem& it : out.Texts())
            if (number.match(it.text).hasMatch()) {
                ++lines;
                const QString whole = it.text.section('.', 0, 0);
                // The whole part's 18-point width, added to the text's x, puts the decimal point
                // on the centre. For "10.5", x + width("10") is 5760.
                EXPECT_NEAR(it.x + Width(whole, 18), kCentre, 1) << it.text.toStdString();
            }
        EXPECT_EQ(lines, 5);
    }
}

TEST(PrintStandardSheetTest, OverUnderMovesTheFavoriteHeadButNotTheLabels)
{
    PicksheetContent c = WeekFiveContent(true);
    c.overUnder = true;
    const Printed out(c);
    // Over/under shifts the "Favorite" head from 1400 to 1450, puts " Ov/Un" at the left edge and
    // leaves the team labels at 1400.
    EXPECT_EQ(out.Find("Favorite").x, 1450);
    EXPECT_TRUE(out.Find("Favorite").underline);
    const PrintItem head = out.Find(" Ov/Un");
    EXPECT_EQ(head.x, 0);
    int blanks = 0;
    for (const PrintItem& it : out.Texts()) {
        if (it.text == " O - U") {
            ++blanks;
            EXPECT_EQ(it.x, 0);
            EXPECT_GT(it.y, head.y);
        }
        EXPECT_NE(it.text, "______");
    }
    // Each of the four listed games, without Thursday, gets an " O - U" cell instead of the
    // "______" pick blank.
    EXPECT_EQ(blanks, 4);
    EXPECT_EQ(out.Find("DALLAS").x, 1400);
    EXPECT_TRUE(out.Has("   47.0"));   // the over/under line after the spread

    const Printed plain(WeekFiveContent(true));
    EXPECT_EQ(plain.Find("Favorite").x, 1400);
    EXPECT_FALSE(plain.Has(" Ov/Un"));
}

TEST(PrintStandardSheetTest, RecordsAreSmallerAndLowerThanTheirLabels)
{
    const Printed out(WeekFiveContent(false));
    const QVector<PrintItem> texts = out.Texts();
    // Giants at Dallas: Dallas won week 4, the Giants lost it.
    for (auto [label, record] : {std::pair{"NY Giants", "  (0-1-0)"}, std::pair{"Dallas", "  (1-0-0)"}}) {
        const PrintItem l = out.Find(label);
        const auto r = std::find_if(texts.begin(), texts.end(), [&](const PrintItem& it) {
            // A record is matched only when it sits 50 below its label, within half a unit.
            return it.text == record && std::abs(it.y - l.y - 50) < 0.5;
        });
        ASSERT_NE(r, texts.end()) << label;
        EXPECT_EQ(l.fontSize, 18);
        EXPECT_EQ(r->fontSize, 12);
        // The record starts where its label ends.
        EXPECT_NEAR(r->x, l.x2, 1);
    }
    // The tie shows in both teams' records.
    EXPECT_TRUE(out.Has("  (0-0-1)"));
}

TEST(PrintStandardSheetTest, CapsNoteIsTwelvePointAfterHigh5Else18)
{
    for (bool high5 : {false, true}) {
        PicksheetContent c = WeekFiveContent(true);
        c.usingMondayTiebreaker = true;
        c.high5 = high5;
        const Printed out(c);
        EXPECT_EQ(out.Find("Home teams are in CAPS").fontSize, high5 ? 12 : 18);
        EXPECT_EQ(out.Has("High 5 Picks"), high5);
        if (high5) {
            const PrintItem blanks = out.Find(
                "_______________     _______________     _______________     _______________     _______________");
            // The High 5 blanks are 10 point at x 1200, above the caps note, and the caps note
            // drops to 12 point when they are present.
            EXPECT_EQ(blanks.x, 1200);
            EXPECT_EQ(blanks.fontSize, 10);
            EXPECT_LT(blanks.y, out.Find("Home teams are in CAPS").y);
        }
    }
}

TEST(PrintStandardSheetTest, ExtrasShareTheMondayLinesEdgeOrAreEachCentred)
{
    PicksheetContent c = WeekFiveContent(true);
    c.survivor = c.survivor2 = c.margin = true;
    const QStringList items{"Survivor : _________________", "SurvivorII : _________________",
                            "Margin : _________________", "Home teams are in CAPS"};
    {
        const Printed out(c);
        for (const QString& text : items) {
            const PrintItem it = out.Find(text);
            // Without a Monday line, each extra is centred on the page on its own.
            EXPECT_NEAR((it.x + it.x2) / 2, kCentre, 1) << text.toStdString();
        }
    }
    c.usingMondayTiebreaker = true;
    c.winningMargin = true;
    const Printed out(c);
    const PrintItem monday = out.Find("Mon. Winning Margin: _______");
    EXPECT_NEAR((monday.x + monday.x2) / 2, kCentre, 1);
    double y = monday.y;
    for (const QString& text : items) {
        const PrintItem it = out.Find(text);
        // With the Monday line, each extra starts at that line's x and follows it down in order.
        EXPECT_EQ(it.x, monday.x) << text.toStdString();
        EXPECT_GT(it.y, y);
        y = it.y;
    }
}

TEST(PrintStandardSheetTest, MondayHeadingOnlyWithTheMondayGame)
{
    PicksheetContent c = WeekFiveContent(true, false);
    c.usingMondayTiebreaker = true;
    const Printed without(c);
    // The tiebreaker line prints without the Monday game, but the heading does not.
    EXPECT_FALSE(without.Has("Monday Nite Game"));
    EXPECT_TRUE(without.Has("Mon. Total Points: _______"));
    const Printed with(WeekFiveContent(true, true));
    const PrintItem heading = with.Find("Monday Nite Game");
    EXPECT_TRUE(heading.underline);
    EXPECT_LT(heading.y, with.Find("Denver").y);
    // The heading falls between the last Sunday game, MIAMI at home in the pick-em, and Monday's
    // Denver at Dallas.
    EXPECT_GT(heading.y, with.Find("MIAMI").y);
}

TEST(PrintStandardSheetTest, EachSheetOnItsOwnPageWithItsName)
{
    PicksheetContent c = WeekFiveContent(true);
    // The blank name prints as underscores, and the markup-like name is expected back as literal
    // text.
    c.sheetNames = QStringList{Member("Ann").PlayingName, QString(), Member("<b>Cy</b>").PlayingName};
    c.commentLines = QStringList{"Due Friday.", "", "Good luck!"};
    const Printed out(c);
    ASSERT_TRUE(out.result.ok);
    EXPECT_EQ(out.rec->PageCount(), 3);
    // All three sheets go into one document, one page each.
    EXPECT_EQ(out.rec->documents, 1);
    const QString prefix = QStringLiteral("                            Player Sheet For ");
    const PrintItem first = out.Find(prefix + c.sheetNames[0], 1);
    EXPECT_EQ(first.x, 720);
    EXPECT_EQ(first.y, 240);
    EXPECT_EQ(first.fontSize, 17);
    out.Find(prefix + "__________________________", 2);
    out.Find(prefix + c.sheetNames[2], 3);
    const PrintItem heading = out.Find("NFL Schedule:  Week 5", 2);
    EXPECT_EQ(heading.fontSize, 24);
    EXPECT_EQ(heading.fontWeight, 600);
    EXPECT_NEAR((heading.x + heading.x2) / 2, kCentre, 1);
    // Empty comment lines are skipped; the others are centred in 16 point.
    const PrintItem comment = out.Find("Good luck!", 3);
    EXPECT_EQ(comment.fontSize, 16);
    EXPECT_NEAR((comment.x + comment.x2) / 2, kCentre, 1);
    // The footer stands 1080 twips above the bottom in 10 point.
    for (const PrintItem& it : out.Texts(1))
        if (it.fontSize == 10 && it.y >= 15120 - 1080 - 1)
            return;
    ADD_FAILURE() << "no footer";
}

TEST(PrintStandardSheetTest, NoSheetStillSendsOneBlankPage)
{
    PicksheetContent c = WeekFiveContent(true);
    c.sheetNames.clear();
    const Printed out(c);
    EXPECT_TRUE(out.result.ok);
    EXPECT_EQ(out.rec->documents, 1);
    // An empty sheet list still begins and ends one document, with no visible text in it.
    EXPECT_TRUE(out.rec->Texts().join("").trimmed().isEmpty());
}

TEST(PrintStandardSheetTest, PictureAtTheCornerAndAMissingOneIsAnError)
{
    QTemporaryDir dir;
    QImage img(120, 90, QImage::Format_RGB32);
    img.fill(Qt::black);
    // 3780 dots per metre is 96 dpi. At 1440 twips per inch, 120 pixels is 1.25 inches, or 1800,
    // and 90 pixels is 1350.
    img.setDotsPerMeterX(3780);   // 96 dpi
    img.setDotsPerMeterY(3780);
    ASSERT_TRUE(img.save(dir.filePath("qr.png")));
    PicksheetContent c = WeekFiveContent(true);
    c.picturePath = dir.filePath("qr.png");
    {
        const Printed out(c);
        ASSERT_TRUE(out.result.ok);
        int pictures = 0;
        for (const PrintItem& it : out.rec->items)
            if (it.kind == PrintItem::Picture) {
                ++pictures;
                EXPECT_EQ(it.x, 0);
                EXPECT_EQ(it.y, 0);
                EXPECT_NEAR(it.x2, 1800, 1);
                EXPECT_NEAR(it.y2, 1350, 1);
            }
        EXPECT_EQ(pictures, 1);
    }
    c.picturePath = dir.filePath("missing.gif");
    const Printed missing(c);
    // A missing picture fails the print, names the file in the error and begins no document.
    EXPECT_FALSE(missing.result.ok);
    EXPECT_TRUE(missing.result.error.contains("missing.gif"));
    EXPECT_EQ(missing.rec->documents, 0);
}

// ---------------------------------------------------------------------------
// The printout as a PDF

QString RunTool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess tool;
    tool.start(program, args);
    tool.waitForFinished(60000);
    if (exitCode)
        *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

QVector<Word> Words(const QString& pdf)
{
    // -bbox writes each word with its box in PDF points. The pattern reads the four coordinates
    // and the word text.
    const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QVector<Word> out;
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        out << Word{w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                    w.captured(4).toDouble()};
    }
    return out;
}

TEST(PrintStandardSheetPdfTest, PdfIsSoundAndKeepsTheColumns)
{
    for (const char* tool : {"pdftotext", "qpdf"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("standard.pdf");
    PicksheetContent c = WeekFiveContent(true, true, true);
    c.overUnder = true;
    c.usingMondayTiebreaker = true;
    c.sheetNames = QStringList{Member("Ann").PlayingName, Member("Bob").PlayingName};
    {
        auto p = platform::Printout::ForPdfFile(pdf);
        ASSERT_TRUE(PrintStandardSheet(*p, c).ok);
    }
    int code = -1;
    RunTool("qpdf", {"--check", pdf}, &code);
    EXPECT_EQ(code, 0);
    const QVector<Word> words = Words(pdf);
    auto find = [&](const QString& t) {
        for (const Word& w : words)
            if (w.text == t)
                return w;
        ADD_FAILURE() << "no word " << t.toStdString();
        return Word{};
    };
    // "Favorite" stands 50 twips (2.5 points) right of the labels under it.
    EXPECT_NEAR(find("Favorite").xMin - find("DALLAS").xMin, 2.5, 0.5);
    // The pick column's " O - U" under the " Ov/Un" head.
    EXPECT_NEAR(find("Ov/Un").xMin, find("O").xMin, 6);
    // The record lies lower than its label and is smaller.
    const Word label = find("Seattle"), record = find("(0-0-0)");
    // The record is shorter in height, showing its smaller font.
    EXPECT_LT(record.yMax - record.yMin, label.yMax - label.yMin);
    // Two names give two pages, as pdfinfo reports.
    EXPECT_EQ(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2")), true);
}

} // namespace

} // namespace standard_picksheet_test_unit
