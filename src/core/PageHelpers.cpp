/*
 * Builds the pieces that every generated web page shares, collecting the text line by line in a
 * PageWriter that encodes it to Windows-1252 and saves it whole. The pool and NFL routines differ
 * only in which settings they read: poolLook and nflLook copy the matching fields into a Look, so
 * writeBodyTopRest and writeTableStart serve both. Every head goes through writeHead, whose flags
 * decide whether the fixed-background setting counts and whether an empty script block is added.
 * The two media pointer files are written in turn through writePointerFiles, which stops at the
 * first failed write.
 */
#include "core/PageHelpers.h"

#include <algorithm>

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "platform/Windows1252.h"


#include <cmath>

namespace {
const QString kQ = QStringLiteral("\"");

// Wraps an attribute value in double quotes exactly as given, with no escaping, so it suits
// colours and file names, not typed text.
QString quoted(const QString& value) { return kQ + value + kQ; }

// ---- The two looks -------------------------------------------------------
// The settings one look uses, so that each routine is written once.
struct Look {
    // Fields are filled by position in poolLook and nflLook, so reordering two fields of the same
    // type would silently swap settings without any compile error.
    bool scrolling;
    bool backgroundFixed;
    QString backgroundGraphic;
    QString backgroundColor;
    QString titleColor;
    QString titleGraphic;
    bool tableInvisible;
    // Kept as an int because writeTableStart treats 0 (colour table) and 1 (picture table)
    // differently; any other value writes no TABLE tag, only the cell opener.
    int tableGraphicOn;
    QString tableGraphic;
    QString tableColor;
    QString borderColor;
    QString fontColor;
    bool boldText;
};

Look poolLook(const StartupSettings& s)
{
    // The int switches become bools by comparing with 0, so any nonzero setting counts as on.
    return {s.PoolPageScrolling != 0,     s.PoolPageBackgroundFixed != 0, s.PoolPageBackgroundGraphic,
            s.PoolPageBackgroundColor,    s.PoolPageTitleColor,           s.PoolPageLeftTitleGraphic,
            s.PoolPageTableInvisible != 0, s.PoolPageTableGraphicOn,      s.PoolPageTableGraphic,
            s.PoolPageTableColor,         s.PoolPageBorderColor,          s.PoolPageFontColor,
            s.PoolPageBoldText != 0};
}

Look nflLook(const StartupSettings& s)
{
    return {s.NFLPageScrolling != 0,     s.NFLPageBackgroundFixed != 0, s.NFLPageBackgroundGraphic,
            s.NFLPageBackgroundColor,    s.NFLPageTitleColor,           s.NFLPageLeftTitleGraphic,
            s.NFLPageTableInvisible != 0, s.NFLPageTableGraphicOn,      s.NFLPageTableGraphic,
            s.NFLPageTableColor,         s.NFLPageBorderColor,          s.NFLPageFontColor,
            s.NFLPageBoldText != 0};
}

void writeHead(PageWriter& page, const QString& pageTitle, const QString& hoverColor, int transition,
               bool scrolling, bool fixedHonoured, bool fixed, bool scriptBlock)
{
    page.Line(QStringLiteral("<HTML>"));
    page.Line(QStringLiteral("<HEAD>"));
    page.Line(PageCharsetLine());
    page.Line(QStringLiteral("<META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">"));
    page.Line(QStringLiteral("<META HTTP-EQUIV=\"Expires\" CONTENT=\"-1\">"));
    page.Line(QStringLiteral("<META HTTP-EQUIV=\"cache-control\" CONTENT=\"no-cache\">"));
    // For example, transition 7 writes RevealTrans with Transition=5. A value of 0, a negative
    // value or one above 25 writes no Page-Enter line.
    if (transition == 1)
        page.Line(QStringLiteral("<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"BlendTrans(Duration = 4)\">"));
    else if (transition >= 2 && transition <= 25)
        page.Line(QStringLiteral("<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"RevealTrans(Duration=4,Transition=") +
                  QString::number(transition - 2) + QStringLiteral(")\">"));
    page.Line(QStringLiteral("<TITLE>") + HtmlEscape(pageTitle) + QStringLiteral("</TITLE>"));
    page.Line();
    page.Line(QStringLiteral("<STYLE>"));
    page.Line(QStringLiteral("<!--"));
    // Scrolling takes precedence over the fixed setting. The background starts at 0 -100000, the
    // same z the scrolling script starts from, so the script can move it from there. The fixed
    // rule applies only when fixedHonoured is set, and the Tiled heads clear it.
    if (scrolling)
        page.Line(QStringLiteral("body {background-attachment: fixed; background-repeat: repeat-xy;"
                                 " background-position: 0 -100000;}"));
    else if (fixedHonoured && fixed)
        page.Line(QStringLiteral("body {background-attachment: fixed; background-repeat: repeat-xy;}"));
    else
        page.Line(QStringLiteral("body {background-repeat: repeat-xy;}"));
    page.Line(QStringLiteral("a { text-decoration: none;}"));
    page.Line(QStringLiteral("a:hover {color: ") + hoverColor + QStringLiteral(" }"));
    page.Line(QStringLiteral("-->"));
    page.Line(QStringLiteral("</STYLE>"));
    // Only the NFL heads pass true here.
    if (scriptBlock) {
        page.Line(QStringLiteral("<Script Language=\"JavaScript\">"));
        page.Line(QStringLiteral("</Script>"));
    }
    page.Line(QStringLiteral("</HEAD>"));
}

// The stock title pictures carry the pool title themselves.
bool isStockTitlePicture(const QString& picture)
{
    // The comparison ignores case, so "POOL_ONE.GIF" also suppresses the H1 title text.
    return picture.compare(QStringLiteral("pool_one.gif"), Qt::CaseInsensitive) == 0 ||
           picture.compare(QStringLiteral("pool_two.gif"), Qt::CaseInsensitive) == 0;
}

void writeBodyTopRest(PageWriter& page, const StartupSettings& s, const Look& look, const QString& subtitle)
{
    WriteTopMenuScripts(page, s);
    page.Line(QStringLiteral("<CENTER>"));
    // The spacer uses the same test as WriteTopMenuScripts, so it appears exactly when the menu
    // does and pushes the title below it.
    if (s.TopMenuOnAllPages == 1) {
        page.Line(QStringLiteral("<!--- Following Line Needed to bring page below menu -->"));
        page.Line(QStringLiteral("<P>&nbsp;<P>"));
    }
    // For a stock picture the H1 is still written, only empty.
    const QString title = isStockTitlePicture(look.titleGraphic) ? QString() : HtmlEscape(s.PoolTitle);
    page.Line(QStringLiteral("<H1><FONT COLOR=") + quoted(look.titleColor) + QStringLiteral(" >") + title +
              QStringLiteral(" </FONT></H1>"));
    // The img tag is written even when no title picture is set.
    page.Line(QStringLiteral("<img src=") + quoted(look.titleGraphic) + QStringLiteral(" >"));
    page.Line(QStringLiteral("<BR>"));
    page.Line(QStringLiteral("<H3><FONT COLOR=") + quoted(look.titleColor) + QStringLiteral(" >") +
              HtmlEscape(subtitle) + QStringLiteral("</FONT></H3>"));
}

void writeTableStart(PageWriter& page, const StartupSettings& s, const Look& look)
{
    // The scrolling script goes before the TABLE tag and reads s.ScrollingSpeed.
    if (look.scrolling)
        WriteScrollingBackgroundScript(page, s);
    if (look.tableInvisible) {
        page.Line(QStringLiteral("<TABLE BORDER=0 CELLPADDING=4>"));
    } else if (look.tableGraphicOn == 0) {
        page.Line(QStringLiteral("<TABLE BGCOLOR=") + quoted(look.tableColor) +
                  QStringLiteral(" BORDER=2 CELLPADDING=4 BORDERCOLOR=") + quoted(look.borderColor) +
                  QStringLiteral(" >"));
    } else if (look.tableGraphicOn == 1) {
        page.Line(QStringLiteral("<TABLE BACKGROUND=") + quoted(look.tableGraphic) + QStringLiteral(" BGCOLOR=") +
                  quoted(look.tableColor) + QStringLiteral(" BORDER=2 CELLPADDING=4 BORDERCOLOR=") +
                  quoted(look.borderColor) + QStringLiteral(" >"));
    }
    // The cell, the optional B and the PRE are left open here; the caller closes them after the
    // report lines.
    page.Line(QStringLiteral("<TR><TD><FONT COLOR=") + quoted(look.fontColor) +
              (look.boldText ? QStringLiteral(" ><B><PRE>") : QStringLiteral(" ><PRE>")));
}


StoreResult writePointerFiles(const AppState& s, const QStringList& lines)
{
    // The order matters: names[i] receives lines.value(i), so mnf.rpm gets the first line. A
    // shorter list yields an empty line rather than an out-of-range read.
    static const char* const names[] = {"mnf.rpm", "nfl-fever.rpm"};
    for (int i = 0; i < 2; ++i) {
        const QString path = WebPagePath(s, QString::fromLatin1(names[i]));
        const StoreResult r = WriteTextLines(path, {lines.value(i)});
        // If the second file fails, the first has already been replaced on disk.
        if (!r.ok)
            return r;
    }
    return {};
}
} // namespace

// ---------------------------------------------------------------------------
// PageWriter

void PageWriter::Line(const QString& text) { m_lines.append(text); }

void PageWriter::Lines(const QStringList& lines) { m_lines.append(lines); }

// For example, Line("<B>") followed by Append("x") leaves a single line "<B>x".
void PageWriter::Append(const QString& text)
{
    if (m_lines.isEmpty())
        m_lines.append(QString());
    m_lines.last() += text;
}

QByteArray EncodePageText(const QString& text)
{
    // Plain text (ASCII and the Latin-1 letters, which Windows-1252 holds at
    // the same codes) goes through at once.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            // The characters below 0x80 and from 0xA0 to 0xFF have the same byte in Latin-1 and
            // Windows-1252, so toLatin1 is exact for them. For example, é (0xE9) becomes byte
            // 0xE9. The range 0x80 to 0x9F is excluded because Windows-1252 uses those bytes for
            // other characters.
            return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() < 0x100);
        }))
        return text.toLatin1();
    QByteArray out;
    out.reserve(text.size());
    // Converting to UCS-4 turns a surrogate pair into one code point, so a character outside the
    // BMP becomes one reference rather than two.
    const QList<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        const int b = platform::Windows1252Byte(char32_t(code));
        // A negative result means Windows-1252 has no byte for the code point. For example, U+2603
        // is written as "&#9731;".
        if (b >= 0) {
            out.append(static_cast<char>(b));
            continue;
        }
        out.append("&#");
        out.append(QByteArray::number(code));
        out.append(';');
    }
    return out;
}

QString PageCharsetLine()
{
    // This must match the encoding that Bytes uses, or browsers would misread every byte above
    // 0x7F.
    return QStringLiteral("<meta charset=\"windows-1252\">");
}

QByteArray PageWriter::Bytes() const
{
    QByteArray out;
    qsizetype size = 0;
    for (const QString& line : m_lines)
        size += line.size() + 2;
    out.reserve(size);
    for (const QString& line : m_lines) {
        out.append(EncodePageText(line));
        // CR LF follows every line, including the last, so a saved page ends with a line break.
        out.append("\r\n");
    }
    return out;
}

StoreResult PageWriter::Save(const QString& path) const
{
    return WriteWholeFile(path, Bytes());
}

// ---------------------------------------------------------------------------
// Heads

void WritePoolPageHead(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                       const QString& hoverColor, int transition)
{
    // The ordinary pool head honours PoolPageBackgroundFixed and adds no script block.
    writeHead(page, pageTitle, hoverColor, transition, s.PoolPageScrolling != 0, true,
              s.PoolPageBackgroundFixed != 0, false);
}

void WritePoolPageHeadTiled(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                            const QString& hoverColor, int transition)
{
    // Unless the page scrolls, this head always writes the plain repeating background, whatever
    // the fixed setting is.
    writeHead(page, pageTitle, hoverColor, transition, s.PoolPageScrolling != 0, false, false, false);
}

void WriteNFLPageHead(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                      const QString& hoverColor, int transition)
{
    writeHead(page, pageTitle, hoverColor, transition, s.NFLPageScrolling != 0, true,
              s.NFLPageBackgroundFixed != 0, true);
}

void WriteNFLPageHeadTiled(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                           const QString& hoverColor, int transition)
{
    writeHead(page, pageTitle, hoverColor, transition, s.NFLPageScrolling != 0, false, false, true);
}

// ---------------------------------------------------------------------------
// Body tops

void WritePoolPageBodyTop(PageWriter& page, const StartupSettings& s, const QString& subtitle,
                          const QString& linkColor, const QString& visitedLinkColor)
{
    // The pool BODY uses black text with the caller's link colours, while the NFL BODY below uses
    // white text and sets no link colours.
    page.Line(QStringLiteral("<BODY BACKGROUND=") + quoted(s.PoolPageBackgroundGraphic) +
              QStringLiteral("  BGCOLOR=") + quoted(s.PoolPageBackgroundColor) +
              QStringLiteral("  TEXT=BLACK LINK=") + quoted(linkColor) + QStringLiteral("  VLINK=") +
              quoted(visitedLinkColor) + QStringLiteral(">"));
    writeBodyTopRest(page, s, poolLook(s), subtitle);
}

void WriteNFLPageBodyTop(PageWriter& page, const StartupSettings& s, const QString& subtitle)
{
    page.Line(QStringLiteral("<BODY BACKGROUND=") + quoted(s.NFLPageBackgroundGraphic) +
              QStringLiteral("  BGCOLOR=") + quoted(s.NFLPageBackgroundColor) + QStringLiteral("  TEXT=WHITE>"));
    writeBodyTopRest(page, s, nflLook(s), subtitle);
}

// ---------------------------------------------------------------------------
// Tables

void WritePoolTableStart(PageWriter& page, const StartupSettings& s) { writeTableStart(page, s, poolLook(s)); }

void WriteNFLTableStart(PageWriter& page, const StartupSettings& s) { writeTableStart(page, s, nflLook(s)); }

// ---------------------------------------------------------------------------
// Scripts and tags

void WriteScrollingBackgroundScript(PageWriter& page, const StartupSettings& s)
{
    page.Line(QStringLiteral("<script language=\"VBScript\">"));
    page.Line(QStringLiteral("<!--"));
    page.Line(QStringLiteral("   dim z, numfond"));
    page.Line(QStringLiteral("   z=-100000"));
    // The body's sourceIndex is kept so that Document.All(numfond) can reach the body style on
    // each tick.
    page.Line(QStringLiteral("   numfond=document.body.sourceIndex"));
    page.Line(QStringLiteral("   sub SF"));
    // For example, with ScrollingSpeed 1.5 this writes "z=z+1.5". The immediate call to SF then
    // sets z to -99998.5, and each 64 ms timeout adds 1.5 again.
    page.Line(QStringLiteral("     z=z+") + FormatFixed(s.ScrollingSpeed, 1));
    page.Line(QStringLiteral("     Document.All(numfond).style.BackgroundPosition =\"0 \" &z"));
    page.Line(QStringLiteral("     id=SetTimeOut(\"SF\", 64,\"VBScript\")"));
    page.Line(QStringLiteral("   end sub"));
    page.Line(QStringLiteral("   SF"));
    page.Line(QStringLiteral("-->"));
    page.Line(QStringLiteral("</script>"));
}

void WriteTopMenuScripts(PageWriter& page, const StartupSettings& s)
{
    // Only the value 1 turns the menu on; any other value, including 2, writes nothing.
    if (s.TopMenuOnAllPages == 1)
        WriteMenuScripts(page);
}

void WriteMenuScripts(PageWriter& page)
{
    page.Line(QStringLiteral("<script type='text/javascript'>"));
    // An empty Go function is defined before the menu scripts load.
    page.Line(QStringLiteral("function Go(){return}"));
    page.Line(QStringLiteral("// Drop-down menu script: top_menu.js holds the menu, menu_com.js draws it."));
    page.Line(QStringLiteral("// The menu script is the work of its author and is used as published."));
    page.Line(QStringLiteral("// Keep these notes with the script."));
    page.Line(QStringLiteral("</script>"));
    page.Line(QStringLiteral("<script type='text/javascript' src='top_menu.js'></script>"));
    page.Line(QStringLiteral("<script type='text/javascript' src='menu_com.js'></script>"));
}

void WriteMobileRedirectScript(PageWriter& page)
{
    page.Line(QStringLiteral("<script type=\"text/javascript\">"));
    page.Line(QStringLiteral("<!--"));
    // Screens exactly 800 pixels wide are redirected as well.
    page.Line(QStringLiteral("if (screen.width <= 800) {"));
    page.Line(QStringLiteral("document.location = \"mobindex.htm\";"));
    page.Line(QStringLiteral("}"));
    page.Line(QStringLiteral("//-->"));
    page.Line(QStringLiteral("</script>"));
}

QString BuildSoundTag(const StartupSettings& s, const QString& soundFile)
{
    QString tag = QStringLiteral("<BR><CENTER><EMBED SRC=") + quoted(soundFile);
    // A nonzero SoundVolumeControls shows a 150 by 55 player with controls; otherwise the player
    // is hidden.
    tag += s.SoundVolumeControls != 0 ? QStringLiteral(" HIDDEN=FALSE HEIGHT=55 WIDTH=150 CONTROLS=TRUE")
                                      : QStringLiteral(" HIDDEN=TRUE");
    tag += s.SoundAutoStart != 0 ? QStringLiteral(" AUTOSTART=TRUE") : QStringLiteral(" AUTOSTART=FALSE");
    tag += s.SoundLoop != 0 ? QStringLiteral(" LOOP=TRUE") : QStringLiteral(" LOOP=FALSE");
    tag += QStringLiteral("></EMBED></CENTER>");
    return tag;
}

// ---------------------------------------------------------------------------
// Media pointers

QStringList LocalMediaPointerLines(const QString& webFolder)
{
    // A file address: "file:///" and the folder's absolute path (its own
    // leading "/" not doubled), forward slashes throughout.
    QString folder = webFolder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString base = QStringLiteral("file:///") + folder;
    return {base + QStringLiteral("mnfclassic60.rm"), base + QStringLiteral("indexmusic.rm")};
}

QStringList WebMediaPointerLines(const QString& userRealMediaPath)
{
    QString base = userRealMediaPath;
    // For example, "/music" becomes "/music/mnfclassic60.rm", while "music\" is kept as it is. An
    // empty path leaves the bare file names.
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    return {base + QStringLiteral("mnfclassic60.rm"), base + QStringLiteral("indexmusic.rm")};
}

StoreResult WriteLocalMediaPointers(const AppState& s)
{
    // The file addresses are built from s.WebPagesPath, while writePointerFiles resolves the
    // target files through WebPagePath.
    return writePointerFiles(s, LocalMediaPointerLines(s.WebPagesPath));
}

StoreResult WriteWebMediaPointers(const AppState& s)
{
    return writePointerFiles(s, WebMediaPointerLines(s.UserRealMediaPath));
}
