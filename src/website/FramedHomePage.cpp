// Home-page design 3: the framed home page. The frameset under the home
// page's name shows the tree page "wp-toc.htm" on the left and the main page
// "wp-main.htm" on the right; the tree data "oplinks.js" comes last, with
// every selected report page.
#include "website/HomePages.h"

#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/TextHelpers.h"
#include "website/DesignSettings.h"
#include "website/HomeMessage.h"
#include "website/SiteBuildState.h"
#include "website/SitePieces.h"
#include "website/TreeMenu.h"

namespace {

// Builds one FRAME tag that loads the page into a frame with the given name, for example
// kFramedTreePage with "treeframe" in the left column.
QString FrameTag(const QString& page, const char* name)
{
    return QStringLiteral("<FRAME SRC=\"") + page + QStringLiteral("\" Name =\"") + QLatin1String(name) +
           QStringLiteral("\" >");
}

// Writes the frameset saved under the home page's own name: a left column 200 pixels wide holds
// the tree page and the rest of the width holds the main page. The enter transition comes from
// HPTrans and is written only when PageEnterTransition returns text, so without one the head holds
// just the charset line.
void WriteFramesetLines(const SectionBuild& b, PageWriter& page)
{
    page.Line(QStringLiteral("<HTML>"));
    page.Line(QStringLiteral("<HEAD>"));
    page.Line(PageCharsetLine());
    const QString transition = PageEnterTransition(b.design.HPTrans);
    if (!transition.isEmpty())
        page.Line(transition);
    page.Line(QStringLiteral("</HEAD>"));
    page.Line();
    page.Line(QStringLiteral("<FRAMESET COLS=\"200,*\">"));
    page.Line(FrameTag(kFramedTreePage, "treeframe"));
    page.Line(FrameTag(kFramedMainPage, "basefrm"));
    page.Line(QStringLiteral("</FRAMESET>"));
    page.Line(QStringLiteral("</HTML>"));
}

// The main page; tickerOn is the ticker switch, already read.
void WriteSuperHomePage(const SectionBuild& b, bool tickerOn, PageWriter& page)
{
    page.Line();
    page.Line(QStringLiteral("<HTML>"));
    page.Line(QStringLiteral("<HEAD>"));
    page.Line(PageCharsetLine());
    page.Line(QStringLiteral("<TITLE>The Super Home Page</TITLE>"));
    page.Line(QStringLiteral("<STYLE>"));
    // A CSS comment: words between "<!--" and "-->" would swallow the body rule.
    page.Line(QStringLiteral("/* Shadowed title style: a title drawn twice, the copy over it shifted up */"));
    page.Line(QStringLiteral("<!--"));
    page.Line(QStringLiteral("body{ background-image:url(darkblue.gif); background-color:black; "
                             "font-family:\"Arial, helvetica\"}"));
    page.Line();
    // The title style for HPTitle sits inside the same "<!--" … "-->" wrapper as the body rule.
    // The same HPTitle value also picks the title lines written further down.
    page.Lines(HomeTitleStyle(b.design.HPTitle));
    page.Line(QStringLiteral("-->"));
    page.Line(QStringLiteral("</STYLE>"));
    page.Line(QStringLiteral("</HEAD>"));
    page.Line(QStringLiteral("<BODY BGCOLOR=\"BLACK\"TEXT=\"SILVER\">"));
    page.Line();
    page.Line(QStringLiteral("<CENTER>"));
    // Writes the title lines from the pool title, the chosen HPTitle design and SuperTFile.
    page.Lines(HomeTitleLines(b.app.PoolTitle, b.design.HPTitle, b.design.SuperTFile));
    // The ticker slot writes nothing; without the ticker the bar stands there.
    if (!tickerOn)
        page.Line(QStringLiteral("<img src=\"hpbar.gif\">"));
    page.Line(QStringLiteral("<BR>"));
    // A centred row 200 pixels wide: a checkered picture on each side and the animated picture in
    // the middle, with the bar picture below it.
    page.Line(QStringLiteral("<TABLE CELLSPACING=6 CELLPADDING=6 WIDTH=200 BORDER=0><TR>"));
    page.Line(QStringLiteral("<TD ALIGN=LEFT><img src=\"cheq.gif\"></TD>"));
    page.Line(QStringLiteral("<TD ALIGN=CENTER><img CLASS=\"ani-img\" SRC=\"ani-td.gif\"></TD>"));
    page.Line(QStringLiteral("<TD ALIGN=RIGHT><img src=\"cheq.gif\"></TD>"));
    page.Line(QStringLiteral("</TR></TABLE>"));
    page.Line(QStringLiteral("<img src=\"hpbar.gif\">"));
    page.Line(QStringLiteral("<BR>"));
    page.Line(QStringLiteral("</CENTER>"));
    page.Line(QStringLiteral("</BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// Writes the left-hand tree page. maketree.js is loaded first, then the tree data file, and only
// after both does the inline script call initializeDocument(). Both script tags come before that
// call, so the call runs once both files are loaded.
void WriteTreeFramePage(const SectionBuild& b, PageWriter& page)
{
    page.Line(QStringLiteral("<HTML>"));
    page.Line(QStringLiteral("<HEAD>"));
    page.Line(PageCharsetLine());
    page.Line(QStringLiteral("<TITLE>") + HtmlEscape(b.app.PoolTitle) + QStringLiteral("</TITLE>"));
    page.Line(QStringLiteral("<STYLE>"));
    page.Line(QStringLiteral("<!--"));
    page.Line(QStringLiteral("BODY {"));
    page.Line(QStringLiteral("background-color: white;"));
    page.Line(QStringLiteral("background-image: url(blustone.jpg);"));
    page.Line(QStringLiteral("}"));
    page.Line(QStringLiteral("-->"));
    page.Line(QStringLiteral("</STYLE>"));
    page.Line();
    page.Line(QStringLiteral("<!-- Infrastructure code for the tree -->"));
    page.Line(QStringLiteral("<SCRIPT SRC=\"maketree.js\"></SCRIPT>"));
    page.Line();
    page.Line(QStringLiteral("<!-- Execution of the code that actually builds the specific tree -->"));
    page.Line(QStringLiteral("<SCRIPT SRC=\"") + kTreeMenuFile + QStringLiteral("\"></SCRIPT>"));
    page.Line();
    page.Line(QStringLiteral("<SCRIPT LANGUAGE=\"Javascript\">"));
    page.Line(QStringLiteral("  initializeDocument()"));
    page.Line(QStringLiteral("</SCRIPT>"));
    page.Line();
    page.Line(QStringLiteral("</HEAD>"));
    page.Line(QStringLiteral("<BODY BACKGROUND=\"blustone.jpg\" BGCOLOR=WHITE TEXT=BLACK>"));
    // On the framed site the tree page sends small screens to the mobile home.
    if (CreatesMobilePages(b.design))
        WriteMobileRedirectScript(page);
    page.Line(QStringLiteral("</HTML>"));
}

} // namespace

// Writes the four files of the framed site in order: frameset, main page, tree page, then tree
// data. Each step returns at the first failed save, so later files are not written and the home
// page is not marked. The frameset's file name comes from HomePageFile, which is given the gate's
// UsePassword and Password. The same name is passed to the tree data.
StoreResult CreateFramedHomePage(const SectionBuild& b)
{
    const QString homePage = HomePageFile(b.design.UsePassword, b.design.Password);
    const QString folder = EnterWebFolder(b.app);

    PageWriter frameset;
    WriteFramesetLines(b, frameset);
    if (const StoreResult r = frameset.Save(folder + homePage); !r.ok)
        return r;

    // tickerOn stays false unless HomePageTickerSwitch sets it. If reading the switch fails, the
    // main page is never written and the frameset is left on disk alone.
    bool tickerOn = false;
    if (const StoreResult r = HomePageTickerSwitch(b, tickerOn); !r.ok)
        return r;
    PageWriter main;
    WriteSuperHomePage(b, tickerOn, main);
    if (const StoreResult r = main.Save(folder + kFramedMainPage); !r.ok)
        return r;

    PageWriter tree;
    WriteTreeFramePage(b, tree);
    if (const StoreResult r = tree.Save(folder + kFramedTreePage); !r.ok)
        return r;

    if (const StoreResult r = WriteTreeMenuData(b, homePage); !r.ok)
        return r;
    // Progress is marked only after all four files are saved.
    b.progress.MarkHomePage();
    return {};
}
