/*
 * Checks the HTML page helpers: the head, body-top and table-start writers for the pool and NFL
 * looks, the sound tag, the scrolling and top-menu scripts, the Windows-1252 PageWriter and the
 * media pointer files. Each writer appends lines to a PageWriter from a StartupSettings; tests
 * read those lines back with lines(), or the encoded output with Bytes(). Two whole pages are
 * assembled in the order a results page is written (doctype, head, body top, table start, rows,
 * closing tags, sound tag) and compared byte for byte with fixture files. The remaining tests vary
 * one setting at a time across a table of cases.
 */
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace page_helpers_test_unit {

namespace {

// Returns an empty array when the file cannot be opened, so a missing fixture shows up at the
// empty-expected assertion rather than as a confusing mismatch.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// QB_FIXTURES_DIR must expand to a string literal, because it is joined to "/core/" by
// adjacent-literal concatenation inside QStringLiteral.
QString fixture(const char* name) { return QStringLiteral(QB_FIXTURES_DIR "/core/") + QString::fromLatin1(name); }

// Settings of a pool look with everything switched on: scrolling background,
// top menu, table picture, bold text.
StartupSettings poolSettings()
{
    StartupSettings s;
    // The title holds an ampersand and angle brackets, so the fixture also covers escaping.
    s.PoolTitle = "Smith & Sons <Office> Pool";
    s.PoolPageScrolling = 1;
    s.PoolPageBackgroundFixed = 1;
    s.PoolPageBackgroundGraphic = "woodgrain.jpg";
    s.PoolPageBackgroundColor = "#FFFFCC";
    s.PoolPageTitleColor = "#000080";
    s.PoolPageLeftTitleGraphic = "mytitle.gif";
    s.PoolPageTableInvisible = 0;
    s.PoolPageTableGraphicOn = 1;
    s.PoolPageTableGraphic = "paper.jpg";
    s.PoolPageTableColor = "#FFFFFF";
    s.PoolPageBorderColor = "#800000";
    s.PoolPageFontColor = "#000000";
    s.PoolPageBoldText = 1;
    s.PoolPageLinkColor = "#0000FF";
    s.PoolPageVisitedLinkColor = "#800080";
    s.PageHoverColor = "#FF0000";
    // A transition between 2 and 25, which the transition test shows are written as RevealTrans
    // lines.
    s.PoolPageTransition = 5;
    s.TopMenuOnAllPages = 1;
    s.ScrollingSpeed = 1.1f;
    s.SoundVolumeControls = 1;
    s.SoundAutoStart = 1;
    s.SoundLoop = 0;
    return s;
}

// An NFL look: fixed background, a stock title picture, plain bordered table.
StartupSettings nflSettings()
{
    StartupSettings s;
    s.PoolTitle = "Office Pool";
    s.NFLPageScrolling = 0;
    s.NFLPageBackgroundFixed = 1;
    s.NFLPageBackgroundGraphic = "field.jpg";
    s.NFLPageBackgroundColor = "#006400";
    s.NFLPageTitleColor = "#FFFF00";
    // An upper-case stock picture name, so the fixture's title line is expected to be empty; the
    // case-insensitive matching is checked below.
    s.NFLPageLeftTitleGraphic = "POOL_ONE.GIF";
    s.NFLPageTableInvisible = 0;
    // A visible table with picture flag 0 gets the plain bordered TABLE tag.
    s.NFLPageTableGraphicOn = 0;
    s.NFLPageTableColor = "#000000";
    s.NFLPageBorderColor = "#C0C0C0";
    s.NFLPageFontColor = "#FFFFFF";
    s.NFLPageBoldText = 0;
    s.PageHoverColor = "#00FF00";
    s.NFLPageTransition = 1;
    s.TopMenuOnAllPages = 0;
    s.SoundVolumeControls = 0;
    s.SoundAutoStart = 0;
    s.SoundLoop = 1;
    return s;
}

// Runs any of the four head writers with title T and hover colour #FF0000 and returns the lines;
// sharing one function-pointer type lets tests loop over the writers.
QStringList headLines(void (*writer)(PageWriter&, const StartupSettings&, const QString&, const QString&, int),
                      const StartupSettings& s, int transition)
{
    PageWriter page;
    writer(page, s, "T", "#FF0000", transition);
    return page.lines();
}

} // namespace

// A whole pool page as a standings window writes it, byte for byte.
TEST(PageHelpers, PoolPageMatchesItsFixture)
{
    const StartupSettings s = poolSettings();
    PageWriter page;
    // Lines go in the page's own order; the fixture holds the whole expected file, so any change
    // in spacing, line ends or order fails.
    page.Line("<!DOCTYPE html>");
    WritePoolPageHead(page, s, "Weekly Pool Standings", s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, "Player Standings:   Week 5", s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line("  1  Ann        10   6");
    page.Line("</PRE></B></FONT></TD></TR></TABLE><P></P>");
    page.Line(BuildSoundTag(s, "pool.mid"));
    page.Line("<P></P></BODY>");
    page.Line("</HTML>");
    const QByteArray expected = readFile(fixture("pool_page.htm"));
    ASSERT_FALSE(expected.isEmpty());
    // On failure the built page is printed so the difference can be read.
    EXPECT_EQ(page.Bytes(), expected) << page.Bytes().toStdString();
}

TEST(PageHelpers, NflPageMatchesItsFixture)
{
    const StartupSettings s = nflSettings();
    PageWriter page;
    page.Line("<!DOCTYPE html>");
    WriteNFLPageHead(page, s, "NFL Weekly Results", s.PageHoverColor, s.NFLPageTransition);
    WriteNFLPageBodyTop(page, s, "NFL Results: Week 5");
    WriteNFLTableStart(page, s);
    page.Line("            NFL  Results  Week 5");
    page.Line("</PRE></FONT></TD></TR></TABLE><P></P>");
    page.Line(BuildSoundTag(s, "nfl.mid"));
    page.Line("<P></P></BODY>");
    page.Line("</HTML>");
    const QByteArray expected = readFile(fixture("nfl_page.htm"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(page.Bytes(), expected) << page.Bytes().toStdString();
}

TEST(PageHelpers, TransitionLineByNumber)
{
    const StartupSettings s;
    struct Case { int transition; QString line; };
    // Transitions 0, 26 and 255 write no line and 1 writes a blend; 2 to 25 write RevealTrans with
    // the number minus 2, so 2 gives 0 and 25 gives 23.
    const Case cases[] = {
        {0, {}},
        {26, {}},
        {255, {}},
        {1, "<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"BlendTrans(Duration = 4)\">"},
        {2, "<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=0)\">"},
        {25, "<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=23)\">"},
    };
    for (const Case& c : cases) {
        const QStringList lines = headLines(WritePoolPageHead, s, c.transition);
        // Line 6 (after the charset and the three cache lines) is the
        // transition or the title.
        if (c.line.isEmpty()) {
            EXPECT_EQ(lines[6], "<TITLE>T</TITLE>") << c.transition;
            EXPECT_FALSE(lines.join('\n').contains("Page-Enter")) << c.transition;
        } else {
            EXPECT_EQ(lines[6], c.line) << c.transition;
            EXPECT_EQ(lines[7], "<TITLE>T</TITLE>") << c.transition;
        }
    }
}

TEST(PageHelpers, BackgroundRuleByScrollingAndFixedFlags)
{
    const QString scrollRule = "body {background-attachment: fixed; background-repeat: repeat-xy; background-position: 0 -100000;}";
    const QString fixedRule = "body {background-attachment: fixed; background-repeat: repeat-xy;}";
    const QString tiledRule = "body {background-repeat: repeat-xy;}";
    struct Case { int scrolling, fixed; QString head, tiled; };
    // The scrolling flag overrides the fixed flag: with scrolling 1, plain and tiled heads both
    // get the scroll rule. Without scrolling, the fixed flag changes only the plain head, and the
    // tiled head gets the tiled rule.
    const Case cases[] = {
        {1, 1, scrollRule, scrollRule},
        {1, 0, scrollRule, scrollRule},
        {0, 1, fixedRule, tiledRule},
        {0, 0, tiledRule, tiledRule},
    };
    for (const Case& c : cases) {
        StartupSettings s;
        s.PoolPageScrolling = s.NFLPageScrolling = c.scrolling;
        s.PoolPageBackgroundFixed = s.NFLPageBackgroundFixed = c.fixed;
        EXPECT_TRUE(headLines(WritePoolPageHead, s, 0).contains(c.head)) << c.scrolling << c.fixed;
        EXPECT_TRUE(headLines(WriteNFLPageHead, s, 0).contains(c.head)) << c.scrolling << c.fixed;
        EXPECT_TRUE(headLines(WritePoolPageHeadTiled, s, 0).contains(c.tiled)) << c.scrolling << c.fixed;
        EXPECT_TRUE(headLines(WriteNFLPageHeadTiled, s, 0).contains(c.tiled)) << c.scrolling << c.fixed;
    }
    // Only the NFL heads carry the script block, just before the end of the head.
    StartupSettings s;
    // A braced list of function names deduces an initializer_list of function pointers, which
    // works because all four writers share one signature.
    for (auto writer : {WriteNFLPageHead, WriteNFLPageHeadTiled}) {
        const QStringList l = headLines(writer, s, 0);
        // The NFL heads end with the script block, while the pool heads end with the style block
        // instead.
        EXPECT_EQ(l.mid(l.size() - 3), QStringList({"<Script Language=\"JavaScript\">", "</Script>", "</HEAD>"}));
    }
    for (auto writer : {WritePoolPageHead, WritePoolPageHeadTiled}) {
        const QStringList l = headLines(writer, s, 0);
        EXPECT_EQ(l.mid(l.size() - 2), QStringList({"</STYLE>", "</HEAD>"}));
    }
}

TEST(PageHelpers, StockTitlePicturesEmptyTheTitleLineWhateverTheirCapitals)
{
    struct Case { QString picture; bool titleShown; };
    // Matching ignores case but needs the whole name: pool_one and pool_two in any capitals empty
    // the title, while pool_three, no picture, or an extra extension keep it.
    const Case cases[] = {
        {"pool_one.gif", false}, {"POOL_ONE.GIF", false}, {"Pool_Two.gif", false},
        {"pool_three.gif", true}, {"", true}, {"pool_one.gif.png", true},
    };
    for (const Case& c : cases) {
        StartupSettings s;
        s.PoolTitle = "Office Pool";
        s.PoolPageTitleColor = s.NFLPageTitleColor = "#123456";
        s.PoolPageLeftTitleGraphic = s.NFLPageLeftTitleGraphic = c.picture;
        // The H1 line keeps its trailing space and closing tags even when the title is emptied.
        const QString h1 = QStringLiteral("<H1><FONT COLOR=\"#123456\" >") +
                           (c.titleShown ? QStringLiteral("Office Pool") : QString()) + " </FONT></H1>";
        PageWriter pool, nfl;
        WritePoolPageBodyTop(pool, s, "sub", "#1", "#2");
        WriteNFLPageBodyTop(nfl, s, "sub");
        EXPECT_TRUE(pool.lines().contains(h1)) << c.picture.toStdString();
        EXPECT_TRUE(nfl.lines().contains(h1)) << c.picture.toStdString();
        // The pool body top writes the picture name into the img tag exactly as given, whether or
        // not the title is shown.
        EXPECT_TRUE(pool.lines().contains("<img src=\"" + c.picture + "\" >"));
    }
}

TEST(PageHelpers, TitleAndSubtitleAreEscaped)
{
    StartupSettings s;
    s.PoolTitle = "Joe's \"Best\" <b>Pool</b>";
    PageWriter page;
    WritePoolPageHead(page, s, "Bob & Ann's <Pool>", "#000000", 0);
    WriteNFLPageBodyTop(page, s, "Conference <script>");
    const QString all = page.lines().join('\n');
    // Ampersand, apostrophe, double quotes and angle brackets become entities in the TITLE, in the
    // H1 pool title and in the H3 subtitle.
    EXPECT_TRUE(all.contains("<TITLE>Bob &amp; Ann&#39;s &lt;Pool&gt;</TITLE>"));
    EXPECT_TRUE(all.contains(">Joe&#39;s &quot;Best&quot; &lt;b&gt;Pool&lt;/b&gt; </FONT></H1>"));
    EXPECT_TRUE(all.contains(">Conference &lt;script&gt;</FONT></H3>"));
    // No raw script tag survives anywhere, because the subtitle's tag is escaped.
    EXPECT_FALSE(all.contains("<script>"));
}

TEST(PageHelpers, TableTagByInvisibleAndPictureFlags)
{
    struct Case { int invisible, pictureOn, bold; QStringList lines; };
    const QString bordered = "<TABLE BGCOLOR=\"#FFFFFF\" BORDER=2 CELLPADDING=4 BORDERCOLOR=\"#800000\" >";
    const QString pictured = "<TABLE BACKGROUND=\"t.jpg\" BGCOLOR=\"#FFFFFF\" BORDER=2 CELLPADDING=4 BORDERCOLOR=\"#800000\" >";
    const QString cell = "<TR><TD><FONT COLOR=\"#000000\" ><PRE>";
    const QString boldCell = "<TR><TD><FONT COLOR=\"#000000\" ><B><PRE>";
    // Invisible 1 gives a borderless tag whatever the picture flag is. A visible table with flag 0
    // gets the coloured bordered tag and with flag 1 adds the BACKGROUND picture. Any other flag
    // writes no TABLE tag at all, and bold adds B before PRE.
    const Case cases[] = {
        {1, 1, 0, {"<TABLE BORDER=0 CELLPADDING=4>", cell}},
        {0, 0, 0, {bordered, cell}},
        {0, 1, 1, {pictured, boldCell}},
        {0, 2, 0, {cell}},   // any other picture flag: no TABLE tag
    };
    for (const Case& c : cases) {
        StartupSettings s;
        s.PoolPageTableInvisible = s.NFLPageTableInvisible = c.invisible;
        s.PoolPageTableGraphicOn = s.NFLPageTableGraphicOn = c.pictureOn;
        s.PoolPageTableGraphic = s.NFLPageTableGraphic = "t.jpg";
        s.PoolPageTableColor = s.NFLPageTableColor = "#FFFFFF";
        s.PoolPageBorderColor = s.NFLPageBorderColor = "#800000";
        s.PoolPageFontColor = s.NFLPageFontColor = "#000000";
        s.PoolPageBoldText = s.NFLPageBoldText = c.bold;
        PageWriter pool, nfl;
        WritePoolTableStart(pool, s);
        WriteNFLTableStart(nfl, s);
        EXPECT_EQ(pool.lines(), c.lines) << c.invisible << c.pictureOn;
        EXPECT_EQ(nfl.lines(), c.lines) << c.invisible << c.pictureOn;
    }
}

TEST(PageHelpers, ScrollingScriptGoesBeforeTheTableOfAScrollingLookOnly)
{
    StartupSettings s;
    s.PoolPageScrolling = 1;
    // The pool look scrolls and the NFL look does not; both tables are invisible, so each table
    // start is the two-line case.
    s.NFLPageScrolling = 0;
    s.PoolPageTableInvisible = s.NFLPageTableInvisible = 1;
    PageWriter pool, nfl;
    WritePoolTableStart(pool, s);
    WriteNFLTableStart(nfl, s);
    EXPECT_EQ(pool.lines().first(), "<script language=\"VBScript\">");
    // The 13 script lines, the same count the speed test expects, come ahead of the 2 table lines.
    EXPECT_EQ(pool.lines().size(), 13 + 2);
    EXPECT_EQ(nfl.lines().size(), 2);
}

TEST(PageHelpers, ScrollingSpeedHasOneDecimal)
{
    struct Case { float speed; QString line; };
    // The speed is written with one decimal: 0.25 gives 0.3, 12.34 gives 12.3, and 2.0 keeps its
    // .0.
    const Case cases[] = {{1.1f, "     z=z+1.1"}, {2.0f, "     z=z+2.0"}, {0.25f, "     z=z+0.3"},
                          {12.34f, "     z=z+12.3"}, {0.0f, "     z=z+0.0"}};
    for (const Case& c : cases) {
        StartupSettings s;
        s.ScrollingSpeed = c.speed;
        PageWriter page;
        WriteScrollingBackgroundScript(page, s);
        ASSERT_EQ(page.lines().size(), 13);
        // The seventh script line, index 6, is the increment line.
        EXPECT_EQ(page.lines()[6], c.line);
    }
}

TEST(PageHelpers, TopMenuScriptsOnlyWhenTheMenuIsOne)
{
    // Only menu value 1 counts as on; 2 is expected to behave like 0.
    for (int menu : {0, 2, 1}) {
        StartupSettings s;
        s.TopMenuOnAllPages = menu;
        PageWriter scripts, body;
        WriteTopMenuScripts(scripts, s);
        WriteNFLPageBodyTop(body, s, "sub");
        if (menu != 1) {
            EXPECT_TRUE(scripts.isEmpty());
            // With the menu off, the spacer paragraph is missing from the body top as well.
            EXPECT_FALSE(body.lines().contains("<P>&nbsp;<P>"));
            continue;
        }
        const QStringList l = scripts.lines();
        ASSERT_EQ(l.size(), 8);
        EXPECT_EQ(l[0], "<script type='text/javascript'>");
        EXPECT_EQ(l[1], "function Go(){return}");
        EXPECT_EQ(l[5], "</script>");
        EXPECT_EQ(l[6], "<script type='text/javascript' src='top_menu.js'></script>");
        EXPECT_EQ(l[7], "<script type='text/javascript' src='menu_com.js'></script>");
        // In the body top: right after the BODY tag, the spacer after CENTER.
        EXPECT_EQ(body.lines().mid(1, 8), l);
        EXPECT_EQ(body.lines().mid(9, 3),
                  QStringList({"<CENTER>", "<!--- Following Line Needed to bring page below menu -->", "<P>&nbsp;<P>"}));
    }
}

TEST(PageHelpers, MobileRedirect)
{
    PageWriter page;
    WriteMobileRedirectScript(page);
    // Seven lines: the redirect script, wrapped in HTML comment markers, for screens up to 800
    // wide.
    EXPECT_EQ(page.lines(), QStringList({"<script type=\"text/javascript\">", "<!--", "if (screen.width <= 800) {",
                                         "document.location = \"mobindex.htm\";", "}", "//-->", "</script>"}));
}

TEST(PageHelpers, SoundTagBySoundOptions)
{
    struct Case { int controls, autostart, loop; QString tag; };
    // Controls 0 gives a hidden embed, while 1 and 2 alike show the 55 by 150 player; autostart
    // and loop map straight to TRUE or FALSE.
    const Case cases[] = {
        {0, 0, 0, "<BR><CENTER><EMBED SRC=\"a.mid\" HIDDEN=TRUE AUTOSTART=FALSE LOOP=FALSE></EMBED></CENTER>"},
        {1, 1, 1, "<BR><CENTER><EMBED SRC=\"a.mid\" HIDDEN=FALSE HEIGHT=55 WIDTH=150 CONTROLS=TRUE AUTOSTART=TRUE LOOP=TRUE></EMBED></CENTER>"},
        {2, 0, 1, "<BR><CENTER><EMBED SRC=\"a.mid\" HIDDEN=FALSE HEIGHT=55 WIDTH=150 CONTROLS=TRUE AUTOSTART=FALSE LOOP=TRUE></EMBED></CENTER>"},
    };
    for (const Case& c : cases) {
        StartupSettings s;
        s.SoundVolumeControls = c.controls;
        s.SoundAutoStart = c.autostart;
        s.SoundLoop = c.loop;
        EXPECT_EQ(BuildSoundTag(s, "a.mid"), c.tag);
    }
}

TEST(PageHelpers, PageTextIsWindows1252WithEntitiesBeyondIt)
{
    PageWriter page;
    // Characters that Windows-1252 holds become single bytes: é is E9, the euro sign 80, the curly
    // quotes 93 and 94 and the en dash 96. The snowman and the football lie outside it and become
    // the decimal entities 9731 and 127944. Each line ends in CR LF, and an empty Line still
    // writes one.
    page.Line(QString::fromUtf8("Café 5€ “Ace” – \u2603 \U0001F3C8"));
    page.Line();
    // The literal is split after \x93 so that the following A is not read as part of the hex
    // escape.
    EXPECT_EQ(page.Bytes(), QByteArray("Caf\xE9 5\x80 \x93" "Ace\x94 \x96 &#9731; &#127944;\r\n\r\n"));
}

TEST(PageHelpers, EveryHeadDeclaresTheCharacterSetFirst)
{
    const StartupSettings s;
    for (auto writer : {WritePoolPageHead, WritePoolPageHeadTiled, WriteNFLPageHead, WriteNFLPageHeadTiled}) {
        // Transition 1 makes each head also write a transition line, which must still come after
        // the charset.
        const QStringList l = headLines(writer, s, 1);
        ASSERT_GE(l.size(), 3);
        EXPECT_EQ(l.mid(0, 3), QStringList({"<HTML>", "<HEAD>", "<meta charset=\"windows-1252\">"}));
    }
}

TEST(PageHelpers, SaveReplacesThePageWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nfl.htm");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an old and much longer page than the new one\r\n");
    }
    PageWriter page;
    page.Line("<HTML>");
    // Append joins the last line, so the file holds a single line ending in CR LF.
    page.Append("</HTML>");
    ASSERT_TRUE(page.Save(path).ok);
    EXPECT_EQ(readFile(path), QByteArray("<HTML></HTML>\r\n"));
    // A folder that does not exist makes Save fail with ok false and a non-empty error.
    const StoreResult bad = page.Save(dir.filePath("no-such-folder/x.htm"));
    EXPECT_FALSE(bad.ok);
    EXPECT_FALSE(bad.error.isEmpty());
}

TEST(PageHelpers, WebMediaPointerLines)
{
    struct Case { QString path; QString first; };
    // An empty path gives the bare file name. A path without a trailing slash gets one added, and
    // a backslash path already ending in a backslash is used as it is.
    const Case cases[] = {
        {"", "mnfclassic60.rm"},
        {"http://media.example/music/", "http://media.example/music/mnfclassic60.rm"},
        {"http://media.example/music", "http://media.example/music/mnfclassic60.rm"},
        {"C:\\Music\\", "C:\\Music\\mnfclassic60.rm"},
    };
    for (const Case& c : cases) {
        const QStringList l = WebMediaPointerLines(c.path);
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0], c.first);
        EXPECT_TRUE(l[1].endsWith("indexmusic.rm"));
        // chopped(13) drops indexmusic.rm and chopped(15) drops mnfclassic60.rm, so both lines
        // must share the same prefix.
        EXPECT_EQ(l[1].chopped(13), c.first.chopped(15));
    }
}

TEST(PageHelpers, MediaPointerFilesGoToTheWebFolderOrTheProgramFolder)
{
    QTemporaryDir dir;
    // The program folder is pointed at the temporary directory so the pointer files land where the
    // test can read them.
    platform::SetProgramFolder(dir.path());
    auto s = std::make_unique<AppState>();
    // This web folder does not exist yet, so the first write is expected to fall back to the
    // program folder.
    s->WebPagesPath = dir.filePath("Webpages") + "/";
    s->UserRealMediaPath = "http://media.example/rm";

    // No web folder: the program folder.
    ASSERT_TRUE(WriteWebMediaPointers(*s).ok);
    EXPECT_EQ(readFile(dir.filePath("mnf.rpm")), QByteArray("http://media.example/rm/mnfclassic60.rm\r\n"));
    EXPECT_EQ(readFile(dir.filePath("nfl-fever.rpm")), QByteArray("http://media.example/rm/indexmusic.rm\r\n"));

    ASSERT_TRUE(QDir(dir.path()).mkdir("Webpages"));
    ASSERT_TRUE(WriteLocalMediaPointers(*s).ok);
    const QByteArray local = readFile(dir.filePath("Webpages/mnf.rpm"));
    EXPECT_EQ(local, ("file:///" + QDir::cleanPath(dir.path()).mid(1) + "/Webpages/mnfclassic60.rm\r\n").toLatin1());
    EXPECT_EQ(readFile(dir.filePath("Webpages/nfl-fever.rpm")),
              ("file:///" + QDir::cleanPath(dir.path()).mid(1) + "/Webpages/indexmusic.rm\r\n").toLatin1());
    // The program folder's old pointers stay as they were.
    EXPECT_EQ(readFile(dir.filePath("mnf.rpm")), QByteArray("http://media.example/rm/mnfclassic60.rm\r\n"));
}

TEST(PageHelpers, LocalPointersOfAWindowsStyleFolder)
{
    // Backslashes become forward slashes and a trailing separator is not doubled; index 0 is the
    // mnfclassic60 pointer and index 1 the indexmusic pointer.
    EXPECT_EQ(LocalMediaPointerLines("C:\\Pool\\Webpages\\")[0], "file:///C:/Pool/Webpages/mnfclassic60.rm");
    EXPECT_EQ(LocalMediaPointerLines("/srv/pool/Webpages")[1], "file:///srv/pool/Webpages/indexmusic.rm");
}

} // namespace page_helpers_test_unit
