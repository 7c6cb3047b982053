// The text of HTML mail bodies: what a reader sees, line by line, and
// nothing that the markup names is ever opened.
#include "mail/MailMessage.h"
#include "support/FileBytes.h"

#include <QTemporaryDir>

#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace html_text_test_unit {

namespace {

struct HtmlCase {
    const char* name;
    const char* html;
    const char* text;
};

class HtmlText : public ::testing::TestWithParam<HtmlCase> {};

} // namespace

TEST_P(HtmlText, GivesTheLinesAReaderSees)
{
    const HtmlCase& c = GetParam();
    bool cut = true;
    EXPECT_EQ(HtmlToText(QString::fromUtf8(c.html), kMessageTextLimit, &cut), QString::fromUtf8(c.text));
    EXPECT_FALSE(cut);
}

INSTANTIATE_TEST_SUITE_P(
    Mail, HtmlText,
    ::testing::Values(
        HtmlCase{"NestedDivs", "<div>Week=3<div>Name=Ann<div>Game01= Dallas</div></div></div>",
                 "Week=3\nName=Ann\nGame01= Dallas"},
        HtmlCase{"TextAfterAClosingDiv", "<div>Week=3</div>Name=Ann<div>Game01= Dallas</div>Game02= Miami",
                 "Week=3\nName=Ann\nGame01= Dallas\nGame02= Miami"},
        HtmlCase{"Paragraphs", "<p>Week=3</p><p>Name=Ann</p>\n<p></p><p>Game01= Dallas</p>",
                 "Week=3\nName=Ann\nGame01= Dallas"},
        HtmlCase{"LineBreaks", "Week=3<br>Name=Ann<BR/>Game01= Dallas<br><br>Game02= Miami<br>",
                 "Week=3\nName=Ann\nGame01= Dallas\n\nGame02= Miami"},
        HtmlCase{"AnEmptyLineAsWebMailWritesIt", "<div dir=\"ltr\">Week=3<div>Name=Ann</div><div><br></div>"
                                                 "<div>Game01= Dallas</div></div>",
                 "Week=3\nName=Ann\n\nGame01= Dallas"},
        HtmlCase{"Lists", "<ul><li>Game01= Dallas</li><li>Game02= Miami<li>Game03= Denver</ul>after",
                 "Game01= Dallas\nGame02= Miami\nGame03= Denver\nafter"},
        HtmlCase{"TablesRowByRowCellsApart",
                 "<table><tr><td>Game01=</td><td>Dallas</td></tr><tr><th>Tiebreaker=</th><td>41</td></tr></table>"
                 "after",
                 "Game01= Dallas\nTiebreaker= 41\nafter"},
        HtmlCase{"Headings", "<h1>Picks</h1>Week=3<h3>Games</h3>Game01= Dallas", "Picks\nWeek=3\nGames\nGame01= Dallas"},
        HtmlCase{"EntitiesDecoded", "Name=Ann &amp; Bo &lt;3&gt; caf&eacute; &#8211; &#x41;&quot;&#39;<br>"
                                    "Game01=&nbsp;Dallas",
                 "Name=Ann & Bo <3> café – A\"'\nGame01= Dallas"},
        HtmlCase{"NoBreakSpacesAreKeptOthersFolded", "Game01= \t\r\n  Dallas&nbsp;&nbsp;-3   <b>pick</b>  \n",
                 "Game01= Dallas  -3 pick"},
        HtmlCase{"StyleScriptAndHeadLeftOut",
                 "<html><head><title>Title</title><style>p { color: red }</style>"
                 "<script>document.write('x')</script></head><body><style>.a{}</style>Week=3"
                 "<script type=\"text/javascript\">var a = '<div>';</script><p>Name=Ann</p></body></html>",
                 "Week=3\nName=Ann"},
        HtmlCase{"PreKeepsItsLines", "<pre>Week=3\n  Name=Ann\r\nGame01= Dallas</pre>after",
                 "Week=3\n  Name=Ann\nGame01= Dallas\nafter"},
        HtmlCase{"CommentsAndUnknownTagsAreNoText",
                 "<!-- Game01= Dallas --><o:p></o:p><p class=MsoNormal>Week=3<o:p></o:p></p><x-y>Name=Ann</x-y>",
                 "Week=3\nName=Ann"},
        HtmlCase{"APictureKeepsItsSource", "<p>Logo <img src=\"cid:logo1@x\" alt=\"logo\"> end</p>",
                 "Logo cid:logo1@x end"},
        HtmlCase{"ALinkedStylesheetOfADevice",
                 "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"></head>"
                 "<body><link rel=stylesheet href=\"/dev/urandom\">Week=3</body></html>",
                 "Week=3"},
        HtmlCase{"AFileUrl",
                 "<div style=\"background: url(file:///etc/passwd)\">Week=3</div><a href=\"file:///etc/passwd\">link</a>"
                 "<iframe src=\"file:///etc/passwd\"></iframe><object data=\"/dev/zero\"></object>",
                 "Week=3\nlink"},
        HtmlCase{"BrokenMarkup", "<div>Week=3<p>Name=Ann</div></b><td>Game01= Dallas", "Week=3\nName=Ann\nGame01= Dallas"},
        HtmlCase{"ACharsetTheMarkupNamesChangesNothing",
                 "<meta http-equiv=\"content-type\" content=\"text/html; charset=iso-8859-1\">Name=Ren\u00e9e",
                 "Name=Ren\u00e9e"},
        HtmlCase{"ADataPictureIsLeftOut",
                 "<p>Logo <img src=\"data:image/png;base64,iVBORw0KGgo=\"> <img src=\" DATA:image/gif,R0lG\">end</p>",
                 "Logo end"},
        HtmlCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture or stylesheet naming a local file gives its name as text: the
// file is not read.
TEST(HtmlTextFiles, ALocalFileTheMarkupNamesIsNeverRead)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.png");
    ASSERT_TRUE(PutFileBytes(secret, "SECRET CONTENT"));
    const QString html = "<link rel=\"stylesheet\" href=\"" + secret + "\"><p>Week=3 <img src=\"" + secret
                         + "\"></p><img src=\"file://" + secret + "\">";
    const QString text = HtmlToText(html);
    EXPECT_EQ(text, "Week=3 " + secret + "\nfile://" + secret);
    EXPECT_FALSE(text.contains("SECRET"));
}

// A FIFO named by the markup would hang a reader that opened it for ever. A
// watchdog writes to it whenever someone has it open, so a conversion that
// opened it ends (and fails the test) rather than hanging.
TEST(HtmlTextFiles, AFifoTheMarkupNamesIsNeverOpened)
{
    QTemporaryDir dir;
    const QByteArray fifo = dir.filePath("pipe").toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> opened{false};
    std::atomic<int> rounds{0};
    std::thread watchdog([&] {
        for (;; ++rounds) {
            if (done)
                return;
            // Opening for writing without blocking works only while a reader
            // has the FIFO open (or waits in its open).
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened = true;
                (void)!::write(fd, "p { }", 5);
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const QString path = QString::fromLocal8Bit(fifo);
    const QString html = "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + path
                         + "\"><link rel=stylesheet href=\"file://" + path + "\"></head><body "
                         + "background=\"" + path + "\">Week=3<img src=\"" + path + "\"><iframe src=\"" + path
                         + "\"></iframe></body></html>";
    const QString text = HtmlToText(html);
    // Two more whole rounds of the watchdog: it has looked for a reader that
    // is still in the FIFO at least once since the conversion ended.
    for (const int seen = rounds; rounds < seen + 2;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done = true;
    watchdog.join();
    EXPECT_FALSE(opened);
    EXPECT_EQ(text, "Week=3" + path);
}

// The text stops at the limit, and says it was cut; deeply nested markup is
// walked, and markup nested deeper than the parser goes ends without fault.
TEST(HtmlTextFiles, TextIsBoundedAndDeepNestingIsWalked)
{
    const QString lines = QStringLiteral("<div>Game01= Dallas</div>").repeated(1000);
    bool cut = false;
    const QString text = HtmlToText(lines, 100, &cut);
    EXPECT_TRUE(cut);
    EXPECT_LE(text.size(), 100);
    EXPECT_TRUE(text.startsWith("Game01= Dallas\nGame01= Dallas\n"));
    EXPECT_EQ(HtmlToText(lines, kMessageTextLimit, &cut).size(), 1000 * 15 - 1);
    EXPECT_FALSE(cut);

    const QString deep = QStringLiteral("<div>").repeated(200) + "Week=3" + QStringLiteral("</div>").repeated(200);
    EXPECT_EQ(HtmlToText(deep), "Week=3");
}

// Markup nested deeper than the parser's usual limit of 256 is read to its
// end: the text after the nesting is there, and nothing says it is missing.
TEST(HtmlTextFiles, MarkupNestedDeeperThanTheParsersLimitIsReadWhole)
{
    for (const int depth : {257, 300, 100000}) {
        const QString html = "<div>Week=3</div>" + QStringLiteral("<span>").repeated(depth) + "<div>Name=Ann</div>"
                             + QStringLiteral("</span>").repeated(depth) + "<div>Game01= Dallas</div>";
        bool cut = true, unread = true;
        EXPECT_EQ(HtmlToText(html, kMessageTextLimit, &cut, &unread), "Week=3\nName=Ann\nGame01= Dallas") << depth;
        EXPECT_FALSE(cut) << depth;
        EXPECT_FALSE(unread) << depth;
    }
    const QString deeper = QStringLiteral("<div><span>").repeated(100000) + "Week=3";
    EXPECT_EQ(HtmlToText(deeper), "Week=3");
}

} // namespace html_text_test_unit
