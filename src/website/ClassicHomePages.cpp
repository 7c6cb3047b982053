// Home-page designs 4 to 8: the three picture designs (executive, woodgrain,
// grass) and the two scheme designs (the pool look and the NFL look), each
// with the two link lists inside the page.
//
// The page is collected whole and saved by CloseClassicHomePage: a design
// cut short (a ticker switch that is no switch, a report page that could not
// be written) leaves the old home page as it was.
#include "website/HomePages.h"

#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/TextHelpers.h"
#include "website/DesignSettings.h"
#include "website/HomeMessage.h"
#include "website/SiteBuildState.h"
#include "website/SitePieces.h"

namespace {

// The fixed 600-wide table used for the logo, content and footer tables of designs 4 to 6. Each
// PictureLook's two column widths add up to it: 120 + 480 for executive and woodgrain, 145 + 455
// for grass.
const QString kPictureTable = QStringLiteral("<TABLE BORDER=0 WIDTH=600 CELLPADDING=0 CELLSPACING=0>");
// Written in the footer of every design in this file, the picture designs and the scheme designs
// alike.
const QString kCopyright = QStringLiteral("Copyright &#169 2017");

// Adds the quotes only: the value goes in as given, with nothing escaped, so image("a b.jpg")
// gives SRC="a b.jpg".
QString quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

// An image tag with SRC alone; no size or alternative text is written.
QString image(const QString& file) { return QStringLiteral("<IMG SRC=") + quoted(file) + QLatin1Char('>'); }

// The link lists, appended to the page where the design puts them.
StoreResult poolLinks(const SectionBuild& b, PageWriter& page)
{
    QStringList lines;
    const StoreResult r = WritePoolSectionLinks(b, lines);
    page.Lines(lines);
    return r;
}

// Works like poolLinks for the NFL list. The order of the two calls in each design decides which
// list comes first on the page.
StoreResult nflLinks(const SectionBuild& b, PageWriter& page)
{
    QStringList lines;
    const StoreResult r = WriteNFLSectionLinks(b, lines);
    page.Lines(lines);
    return r;
}

// Ends the page of designs 4 to 8, saves it whole as the home page and turns
// both home-page markers green. The current folder is left as it is.
StoreResult CloseClassicHomePage(const SectionBuild& b, PageWriter& page)
{
    // The first three tags close the cell, row and table that writePictureFooter leaves open.
    page.Line(QStringLiteral("</TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("</TABLE>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</CENTER></HTML>"));
    // The file name depends on the password switch and the password, as HomePageFile decides.
    const QString file = HomePageFile(b.design.UsePassword, b.design.Password);
    // The whole page is written in this one Save at the end. That is why every early return in
    // this file leaves the old home page untouched.
    const StoreResult r = page.Save(EnterWebFolder(b.app) + file);
    // Only a save that succeeded marks the home page. On failure the markers stay as they were and
    // the error goes back to the caller.
    if (r.ok)
        b.progress.MarkHomePage();
    return r;
}

// ---------------------------------------------------------------------------
// Picture designs 4, 5 and 6

struct PictureLook {
    QString background;     // the body's background picture
    QString bodyColours;    // TEXT, LINK, VLINK and ALINK
    bool strong;            // <STRONG> after the body tag
    // narrow is the empty left column and wide is the column holding the logo, the lists and the
    // footer text; together they fill the 600 of kPictureTable.
    int narrow, wide;       // the two column widths
    QString footerColour;
};

// For example, cell(120, "x") gives <TD WIDTH=120>x</TD>.
QString cell(int width, const QString& content)
{
    return QStringLiteral("<TD WIDTH=%1>").arg(width) + content + QStringLiteral("</TD>");
}

// The non-breaking space keeps the cell from collapsing, so its width holds.
QString spacerCell(int width) { return cell(width, QStringLiteral("<P>&nbsp;</P>")); }

// Writes one row of two cells; left and right must each already be a whole <TD>..</TD> text.
void row(PageWriter& page, const QString& left, const QString& right)
{
    page.Line(QStringLiteral("<TR>"));
    page.Line(left);
    page.Line(right);
    page.Line(QStringLiteral("</TR>"));
}

// Head, body tag, mobile redirect and scrolling background.
void writePictureTop(const SectionBuild& b, PageWriter& page, const PictureLook& look)
{
    WritePoolPageHead(page, b.app, b.app.PoolTitle, QStringLiteral("yellow"), b.design.HPTrans);
    page.Line(QStringLiteral("<BODY BACKGROUND=") + quoted(look.background) + QStringLiteral(" BGCOLOR=WHITE ") +
              look.bodyColours + QLatin1Char('>'));
    if (look.strong)
        page.Line(QStringLiteral("<STRONG>"));
    // Here the mobile switch must be exactly "y" or "Y"; no spaces are trimmed.
    if (b.design.CreateMobilePages.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0)
        WriteMobileRedirectScript(page);
    // The pool page's scrolling switch drives the home page's background scrolling: any nonzero
    // value adds the script.
    if (b.app.PoolPageScrolling != 0)
        WriteScrollingBackgroundScript(page, b.app);
}

// The logo table: the logo cell's lines, then the ticker row when the
// ticker is on.
StoreResult writeLogoTable(const SectionBuild& b, PageWriter& page, const PictureLook& look,
                           const QStringList& logoCell)
{
    page.Line(QStringLiteral("<CENTER>"));
    page.Line(kPictureTable);
    page.Line(QStringLiteral("<TR>"));
    page.Line(cell(look.narrow, QStringLiteral("&nbsp;")));
    page.Line(QStringLiteral("<TD WIDTH=%1 ALIGN=CENTER>").arg(look.wide));
    page.Lines(logoCell);
    page.Line(QStringLiteral("</TD>"));
    page.Line(QStringLiteral("</TR>"));
    bool ticker = false;
    if (StoreResult r = HomePageTickerSwitch(b, ticker); !r.ok)
        return r;
    // When the ticker is on, an empty second row is added; its left spacer cell keeps the narrow
    // column's width.
    if (ticker) {
        page.Line(QStringLiteral("<TR>"));
        page.Line(spacerCell(look.narrow));
        page.Line(QStringLiteral("<TD WIDTH=%1>").arg(look.wide));
        // The ticker slot: nothing goes here.
        page.Line(QStringLiteral("</TD>"));
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("</TABLE>"));
    page.Line(QStringLiteral("</CENTER>"));
    return {};
}

// The footer's table, left open for CloseClassicHomePage.
void writePictureFooter(const SectionBuild& b, PageWriter& page, const PictureLook& look)
{
    page.Line(QStringLiteral("<CENTER>"));
    page.Line(kPictureTable);
    page.Line(QStringLiteral("<TR>"));
    page.Line(spacerCell(look.narrow));
    page.Line(QStringLiteral("<TD WIDTH=%1 ALIGN=CENTER>").arg(look.wide));
    page.Line(QStringLiteral("<P>&nbsp;</P>"));
    page.Line(QStringLiteral("<CENTER><STRONG><FONT COLOR=") + look.footerColour + QLatin1Char('>') + kCopyright +
              QStringLiteral("<BR>"));
    // The pool title is escaped, so markup characters in it show as text.
    page.Line(HtmlEscape(b.app.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
}

// The rows of the executive and woodgrain content tables: a picture above
// each list; the executive design has its rule picture between the two.
StoreResult writeListRows(const SectionBuild& b, PageWriter& page, const QString& poolPicture,
                          const QString& rulePicture, const QString& nflPicture)
{
    const QString gap = QStringLiteral("<TD><BR></TD>");
    row(page, gap, cell(490, image(poolPicture)));
    page.Line(QStringLiteral("<TR>"));
    page.Line(gap);
    page.Line(QStringLiteral("<TD WIDTH=490><UL><STRONG>"));
    if (StoreResult r = poolLinks(b, page); !r.ok)
        return r;
    page.Line(QStringLiteral("</STRONG></UL></TD>"));
    page.Line(QStringLiteral("</TR>"));
    // An empty rule picture, as woodgrain passes, skips this row entirely, so the NFL picture
    // follows the pool list directly.
    if (!rulePicture.isEmpty())
        row(page, gap, cell(490, QStringLiteral("<P>&nbsp;</P>") + image(rulePicture) + QStringLiteral("<P>&nbsp;</P>")));
    // The NFL picture row has its own 120-wide left cell and a 480-wide picture cell, instead of
    // the gap cell the other rows use.
    row(page, QStringLiteral("<TD WIDTH=120><BR></TD>"), cell(480, image(nflPicture)));
    page.Line(QStringLiteral("<TR>"));
    page.Line(gap);
    page.Line(QStringLiteral("<TD WIDTH=470><P></P><UL><STRONG>"));
    if (StoreResult r = nflLinks(b, page); !r.ok)
        return r;
    page.Line(QStringLiteral("</STRONG></UL></TD>"));
    page.Line(QStringLiteral("</TR>"));
    return {};
}

// The four picture files of a logo design; rule may be empty, which leaves out the rule row.
struct ListPictures {
    QString logo, pool, rule, nfl;
};

// Designs 4 and 5: a logo picture, then a picture above each list.
StoreResult writeLogoDesign(const SectionBuild& b, const PictureLook& look, const ListPictures& pictures,
                            const QString& afterContent)
{
    PageWriter page;
    writePictureTop(b, page, look);
    if (StoreResult r = writeLogoTable(b, page, look, {image(pictures.logo)}); !r.ok)
        return r;
    page.Line(kPictureTable);
    // The first row holds two spacer cells of the look's widths, which set the content table's
    // columns before the list rows.
    row(page, spacerCell(look.narrow), spacerCell(look.wide));
    if (StoreResult r = writeListRows(b, page, pictures.pool, pictures.rule, pictures.nfl); !r.ok)
        return r;
    page.Line(QStringLiteral("</TABLE>"));
    page.Line(afterContent);
    writePictureFooter(b, page, look);
    return CloseClassicHomePage(b, page);
}

// ---------------------------------------------------------------------------
// Scheme designs 7 and 8

struct SchemeLook {
    // Filled field by field from either the pool settings or the NFL settings by the two entry
    // points. nfl chooses the page head and a few tag details.
    bool nfl;
    QString backgroundGraphic, backgroundColor, headingColor, titleColor, fontColor;
    QString leftTitleGraphic;
    bool scrolling;
    bool tableInvisible;
    // Only the value 1 turns on the table background picture; any other value leaves it out.
    int tableGraphicOn;
    QString tableGraphic, tableColor, borderColor;
};

// Matches either stock pool title file and ignores case, so "POOL_TWO.GIF" counts too.
bool isStockTitlePicture(const QString& picture)
{
    return picture.compare(QLatin1String("pool_one.gif"), Qt::CaseInsensitive) == 0 ||
           picture.compare(QLatin1String("pool_two.gif"), Qt::CaseInsensitive) == 0;
}

QString titleHeading(const QString& colour, const QString& text)
{
    return QStringLiteral("<H3><FONT COLOR=") + quoted(colour) + QLatin1Char('>') + text + QStringLiteral("</FONT></H3>");
}

// An invisible table overrides every other table setting. Otherwise, with tableGraphicOn 1 and
// tableGraphic "x.jpg", the tag begins <TABLE BACKGROUND="x.jpg" BGCOLOR=...; with any other value
// the BACKGROUND part is left out.
QString schemeTableTag(const SchemeLook& look)
{
    if (look.tableInvisible)
        return QStringLiteral("<TABLE BORDER=0 CELLPADDING=4>");
    QString tag = QStringLiteral("<TABLE");
    if (look.tableGraphicOn == 1)
        tag += QStringLiteral(" BACKGROUND=") + quoted(look.tableGraphic);
    return tag + QStringLiteral(" BGCOLOR=") + quoted(look.tableColor) + QStringLiteral(" BORDER=2 CELLPADDING=4 BORDERCOLOR=") +
           quoted(look.borderColor) + QLatin1Char('>');
}

// Both scheme designs share this writer. The page runs from a title block, through the ticker
// check and an optional scrolling script, to a two-column table with the pool list on the left and
// the NFL list on the right, then the footer. A failure from the ticker switch or from either link
// list returns before CloseClassicHomePage, so nothing is saved.
StoreResult writeSchemeDesign(const SectionBuild& b, const SchemeLook& look)
{
    const AppState& s = b.app;
    // Escaped once, then used in the title heading, the table header and the footer.
    const QString title = HtmlEscape(s.PoolTitle);
    PageWriter page;
    // The NFL look gets the NFL head and transition, and the pool look gets the pool ones; both
    // use the shared page hover colour.
    if (look.nfl)
        WriteNFLPageHead(page, s, s.PoolTitle, s.PageHoverColor, s.NFLPageTransition);
    else
        WritePoolPageHead(page, s, s.PoolTitle, s.PageHoverColor, s.PoolPageTransition);
    // Both looks take the pool's link colours, the only ones of the site.
    page.Line(QStringLiteral("<BODY BACKGROUND=") + quoted(look.backgroundGraphic) + QStringLiteral("  BGCOLOR=") +
              quoted(look.backgroundColor) + QStringLiteral(" TEXT=") + quoted(look.headingColor) +
              QStringLiteral(" LINK=") + quoted(s.PoolPageLinkColor) + QStringLiteral(" VLINK=") +
              quoted(s.PoolPageVisitedLinkColor) + QLatin1Char('>'));
    if (b.design.CreateMobilePages.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0)
        WriteMobileRedirectScript(page);

    page.Line(QStringLiteral("<P><CENTER></p>"));
    // The welcome heading always appears on the NFL look. On the pool look it is left out when the
    // left title picture is one of the two stock pool files; for example, a left title of
    // Pool_Two.gif gives no heading.
    if (look.nfl || !isStockTitlePicture(look.leftTitleGraphic))
        page.Line(titleHeading(look.titleColor, QStringLiteral("Welcome to the Home Page Of")));
    page.Line(image(look.leftTitleGraphic) + (look.nfl ? QStringLiteral("</BR>") : QStringLiteral("<BR>")));
    page.Line(titleHeading(look.titleColor, title));
    page.Line(QStringLiteral("<BR>"));
    bool ticker = false;
    // Only a failure of the switch matters here; this design does not use the value it sets.
    if (StoreResult r = HomePageTickerSwitch(b, ticker); !r.ok)
        return r;
    // The ticker slot (when on) writes nothing.
    page.Line(QStringLiteral("&nbsp;<P></p>"));
    page.Line();
    // The scrolling script goes after the title block and before the link table.
    if (look.scrolling)
        WriteScrollingBackgroundScript(page, s);

    page.Line(schemeTableTag(look));
    page.Line(QStringLiteral("<TR><TH COLSPAN=2><FONT COLOR=") + quoted(look.titleColor) + QLatin1Char('>') + title +
              QStringLiteral("'s Favorite Links</FONT></TH></TR>"));
    // %1 is filled once per column, so both headings share the heading colour and the half width.
    const QString heading = QStringLiteral("<TD WIDTH=\"50%\" ALIGN=CENTER><FONT COLOR=") + quoted(look.headingColor) +
                            QStringLiteral("><B>%1</B></FONT></TD>");
    page.Line(QStringLiteral("<TR>") + heading.arg(QStringLiteral("Our Pool Pages")) +
              heading.arg(QStringLiteral("NFL Handicapping Pages")) + QStringLiteral("</TR>"));
    const QString listCell = QStringLiteral("<TD WIDTH=\"50%\" ALIGN=LEFT VALIGN=TOP><FONT COLOR=") +
                             quoted(look.fontColor) + QStringLiteral("><UL><STRONG>");
    const QString listEnd = QStringLiteral("</STRONG></UL></FONT></TD>");
    page.Line(QStringLiteral("<TR>"));
    page.Line(listCell);
    if (StoreResult r = poolLinks(b, page); !r.ok)
        return r;
    page.Line(listEnd);
    page.Line(listCell);
    if (StoreResult r = nflLinks(b, page); !r.ok)
        return r;
    page.Line(listEnd);
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("</TABLE>"));

    page.Line(QStringLiteral("<P>&nbsp;</P>"));
    page.Line(QStringLiteral("<CENTER><STRONG><FONT COLOR=") + quoted(look.titleColor) + QLatin1Char('>') + kCopyright +
              QStringLiteral("<BR>"));
    page.Line(title + QStringLiteral(" </FONT></STRONG></CENTER>"));
    return CloseClassicHomePage(b, page);
}

} // namespace

// Executive is the only design here with a rule picture between the two lists.
StoreResult WriteExecutiveHomePage(const SectionBuild& b)
{
    const PictureLook look{QStringLiteral("homepge3.jpg"),
                           QStringLiteral("TEXT=#FFFFF0 LINK=#DC143C VLINK=#800000 ALINK=#800000"),
                           true, 120, 480, QStringLiteral("#FDF5E6")};
    return writeLogoDesign(b, look,
                           {QStringLiteral("execlogo.jpg"), QStringLiteral("ourpool2.jpg"),
                            QStringLiteral("hardrul2.jpg"), QStringLiteral("nflcap2.jpg")},
                           QStringLiteral("<P>&nbsp;</P>"));
}

// Woodgrain passes an empty rule picture, so no rule row is written.
StoreResult WriteWoodgrainHomePage(const SectionBuild& b)
{
    const PictureLook look{QStringLiteral("homepge4.jpg"),
                           QStringLiteral("TEXT=#FFAA00 LINK=#FFAA00 VLINK=#D58E00 ALINK=#D58E00"),
                           true, 120, 480, QStringLiteral("#FDF5E6")};
    return writeLogoDesign(b, look,
                           {QStringLiteral("woodlogo.jpg"), QStringLiteral("ourpool3.jpg"), QString(),
                            QStringLiteral("nflcap3.jpg")},
                           QStringLiteral("<P></p>"));
}

// Grass builds its own content table instead of calling writeListRows. Its logo cell holds the
// escaped title as text and, when TitleGraphicTag returns a tag, the title graphic. Both lists
// share one 455-wide cell, split by a red rule.
StoreResult WriteGrassHomePage(const SectionBuild& b)
{
    const PictureLook look{QStringLiteral("homepge2.jpg"),
                           QStringLiteral("TEXT=WHITE LINK=#FFFFCC VLINK=#9F9F5F ALINK=#9F9F5F"),
                           false, 145, 455, QStringLiteral("YELLOW")};
    PageWriter page;
    writePictureTop(b, page, look);
    QStringList titleCell{QStringLiteral("<CENTER><H1><I><FONT COLOR=YELLOW> ") + HtmlEscape(b.app.PoolTitle) +
                          QStringLiteral(" </FONT></I></H1><P></p>")};
    const QString graphic = TitleGraphicTag(b.design.HPTitle, b.design.SuperTFile);
    // An empty tag means no title graphic; the cell then keeps only the title and the closing
    // paragraph.
    if (!graphic.isEmpty())
        titleCell << graphic;
    titleCell << QStringLiteral("<P></p>");
    if (StoreResult r = writeLogoTable(b, page, look, titleCell); !r.ok)
        return r;

    const QString gap = QStringLiteral("<TD><BR></TD>");
    page.Line(kPictureTable);
    row(page, spacerCell(look.narrow), spacerCell(look.wide));
    row(page, gap, cell(look.wide, QStringLiteral("<P></P>&nbsp;<P></P>")));
    row(page, gap, cell(look.wide, QStringLiteral("<FONT SIZE=4 COLOR=RED> Our Pool Pages </FONT><P></P>")));
    page.Line(QStringLiteral("<TR>"));
    page.Line(gap);
    // 455 matches look.wide, so this cell fills the wide column set by the spacer row above.
    page.Line(QStringLiteral("<TD WIDTH=455><P></P><UL><STRONG>"));
    if (StoreResult r = poolLinks(b, page); !r.ok)
        return r;
    page.Line(QStringLiteral("</UL>"));
    page.Line(QStringLiteral("<P></P><HR BGCOLOR=RED><P></P>"));
    page.Line(QStringLiteral("<FONT SIZE=4 COLOR=RED> NFL Handicapping Pages </FONT><P></P><UL>"));
    if (StoreResult r = nflLinks(b, page); !r.ok)
        return r;
    page.Line(QStringLiteral("</UL>"));
    page.Line(QStringLiteral("</TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("</TABLE>"));
    page.Line(QStringLiteral("<P></p>"));
    writePictureFooter(b, page, look);
    return CloseClassicHomePage(b, page);
}

// Maps the pool settings into a SchemeLook; the two numeric switches become true for any nonzero
// value.
StoreResult WritePoolDesignHomePage(const SectionBuild& b)
{
    const AppState& s = b.app;
    return writeSchemeDesign(
        b, SchemeLook{false, s.PoolPageBackgroundGraphic, s.PoolPageBackgroundColor, s.PoolPageHeadingColor,
                      s.PoolPageTitleColor, s.PoolPageFontColor, s.PoolPageLeftTitleGraphic, s.PoolPageScrolling != 0,
                      s.PoolPageTableInvisible != 0, s.PoolPageTableGraphicOn, s.PoolPageTableGraphic,
                      s.PoolPageTableColor, s.PoolPageBorderColor});
}

// Does the same mapping from the NFL settings, with nfl set so that the NFL head and transition
// are used.
StoreResult WriteNFLDesignHomePage(const SectionBuild& b)
{
    const AppState& s = b.app;
    return writeSchemeDesign(
        b, SchemeLook{true, s.NFLPageBackgroundGraphic, s.NFLPageBackgroundColor, s.NFLPageHeadingColor,
                      s.NFLPageTitleColor, s.NFLPageFontColor, s.NFLPageLeftTitleGraphic, s.NFLPageScrolling != 0,
                      s.NFLPageTableInvisible != 0, s.NFLPageTableGraphicOn, s.NFLPageTableGraphic,
                      s.NFLPageTableColor, s.NFLPageBorderColor});
}
