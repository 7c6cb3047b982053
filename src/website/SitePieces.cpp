/*
 * Builds the small HTML fragments and values that the site's page writers share: the home page
 * file name, title picture tags, head lines, the two-layer title style with its divisions, and the
 * mobile button table. Most functions only build text. The title helpers are layered:
 * HomeTitleLines uses ShadowTitleLines and TitleGraphicTag, and TitleGraphicTag uses
 * TitleGraphicFile. BuildMobileButtonTable also checks the web folder on disk and reads the ini
 * file. LoadSiteBuildState gathers that table, the week values, the membership flags, the
 * picksheet choice and the custom menu into one SiteBuildState.
 */
#include "website/SitePieces.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/TeamNames.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"

#include <QDir>
#include <QFileInfo>

QString HomePageFile(bool passwordGate, const QString& password)
{
    // The password keeps its letter case and only loses outer blanks, so "  Bears " gives
    // "Bears.htm".
    return passwordGate ? password.trimmed() + QStringLiteral(".htm") : QStringLiteral("index.htm");
}

QString TitleGraphicFile(int hpTitle, const QString& superTFile)
{
    // Values 0 to 5 pick built-in pictures, and 6 uses the caller's own file name as given; every
    // other value, including negatives, gives empty text.
    switch (hpTitle) {
    case 0: return QStringLiteral("hptitle.gif");
    case 1: return QStringLiteral("hptitle2.gif");
    case 2: return QStringLiteral("hptitle.jpg");
    case 3: return QStringLiteral("mid-air.gif");
    case 4: return QStringLiteral("pool_one.gif");
    case 5: return QStringLiteral("pool_two.gif");
    case 6: return superTFile;
    default: return QString();
    }
}

QString TitleGraphicTag(int hpTitle, const QString& superTFile)
{
    // This check repeats the switch's range so that an unknown value produces no tag at all,
    // rather than an img whose src is empty.
    if (hpTitle < 0 || hpTitle > 6)
        return QString();
    return QStringLiteral("<img src=\"") + HtmlEscape(TitleGraphicFile(hpTitle, superTFile)) + QStringLiteral("\">");
}

QString PictureWords(const QString& words)
{
    const QString w = HtmlEscape(words);
    // The same escaped words fill both alt and title; the leading blank lets the result be
    // appended straight after a tag name or another attribute.
    return QStringLiteral(" alt=\"") + w + QStringLiteral("\" title=\"") + w + QLatin1Char('"');
}

QString PageEnterTransition(int transition)
{
    if (transition == 1)
        return QStringLiteral("<meta http-equiv=\"Page-Enter\" content=\"BlendTrans(Duration = 4)\">");
    // Reveal transitions are numbered from zero, so 2 writes Transition=0 and 25 writes
    // Transition=23.
    if (transition >= 2 && transition <= 25)
        return QStringLiteral("<meta http-equiv=\"Page-Enter\" content=\"RevealTrans(Duration=4,Transition=%1)\">")
            .arg(transition - 2);
    return QString();
}

void WriteSiteHeadStart(PageWriter& page, int transition, const QString& title)
{
    page.Line(QStringLiteral("<HTML><HEAD>"));
    page.Line(PageCharsetLine());
    const QString line = PageEnterTransition(transition);
    // The transition meta line is written only for values 1 to 25; for other values the charset
    // line is followed directly by the title.
    if (!line.isEmpty())
        page.Line(line);
    page.Line(QStringLiteral("<TITLE>") + HtmlEscape(title) + QStringLiteral("</TITLE>"));
}

QStringList ShadowTitleStyle(const QString& headingColor, const QString& highlightColor, const QString& topMargin)
{
    // Both classes share the same font, size, weight and line height, so the highlight copy lines
    // up with the heading. Its negative top margin pulls it up over the first copy, and its 8px
    // left margin against the heading's 10px shifts it sideways.
    const QString common = QStringLiteral(
        " font-family: Arial, helvetica; font-size: 32px; font-weight: bold; line-height: 40px; }");
    return {
        QStringLiteral(".heading { color: ") + headingColor + QStringLiteral("; margin-left: 10px;") + common,
        QStringLiteral(".headinghl { color: ") + highlightColor + QStringLiteral("; margin-top: ") + topMargin +
            QStringLiteral("; margin-left: 8px;") + common,
    };
}

QStringList HomeTitleStyle(int hpTitle)
{
    // Titles 4 and 5 get the red pair with a -38px lift; every other value, including ones with no
    // picture, gets black over gold with -42px.
    if (hpTitle == 4 || hpTitle == 5)
        return ShadowTitleStyle(QStringLiteral("red"), QStringLiteral("darkred"), QStringLiteral("-38px"));
    return ShadowTitleStyle(QStringLiteral("black"), QStringLiteral("#D4AF00"), QStringLiteral("-42px"));
}

QStringList ShadowTitleLines(const QString& title)
{
    const QString t = HtmlEscape(title);
    return {QStringLiteral("<div class=\"heading\">") + t + QStringLiteral("</div>"),
            QStringLiteral("<div class=\"headinghl\">") + t + QStringLiteral("</div>")};
}

QStringList HomeTitleLines(const QString& title, int hpTitle, const QString& superTFile)
{
    QStringList lines = ShadowTitleLines(title);
    // An empty entry and a break separate the shadowed title from the picture; when hpTitle has no
    // picture, the two closing breaks follow directly.
    lines << QString() << QStringLiteral("<BR>");
    const QString graphic = TitleGraphicTag(hpTitle, superTFile);
    if (!graphic.isEmpty())
        lines << graphic;
    lines << QStringLiteral("<BR><BR>");
    return lines;
}

QString EnterWebFolder(const AppState& s)
{
    // Forwards to WebPageFolder without changing anything.
    return WebPageFolder(s);
}

QString SiteTeamText(const QString (&table)[kTeamTextCodes], int code)
{
    // The code is passed through TeamTextCode before it is used as an index into the fixed-size
    // table.
    return table[TeamTextCode(code)];
}

MobileButtonTable BuildMobileButtonTable(const QString& webPagesFolder, const QString& whatDisplay,
                                         const QString& iniPath, const QString& poolAccountKey)
{
    // Value-initialised, so every slot that is not set below stays empty, including slot 24 and
    // slot 4 when no conference choice matches.
    MobileButtonTable t{};
    auto set = [&](int slot, const char* caption, const QString& target, const char* icon) {
        t[slot] = {QString::fromLatin1(caption), target, QString::fromLatin1(icon)};
    };
    int slot = 0;
    const QDir web(webPagesFolder);
    // Searches bracket1.htm to bracket64.htm in order and fills slots 0 to 2 with the first three
    // that exist. If only bracket1.htm and bracket4.htm exist, slots 0 and 1 get "Bracket 1" and
    // "Bracket 4" and slot 2 stays empty. An empty folder name skips every check.
    for (int n = 1; n <= kMobileLastBracketPage && slot < 3; ++n) {
        const QString file = QStringLiteral("bracket%1.htm").arg(n);
        if (!webPagesFolder.isEmpty() && QFileInfo(web.filePath(file)).isFile())
            t[slot++] = {QStringLiteral("Bracket %1").arg(n), file, QStringLiteral("Bracket.png")};
    }
    set(3, "Combined", QStringLiteral("combined.htm"), "Combined.png");
    // The comparison ignores case, so "New" and "OLD" also match; any other value leaves slot 4
    // empty.
    if (whatDisplay.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0)
        set(4, "Conference", QStringLiteral("vaskconference.htm"), "Conference.png");
    else if (whatDisplay.compare(QLatin1String("old"), Qt::CaseInsensitive) == 0)
        set(4, "Conference", QStringLiteral("sconpool.htm"), "Conference.png");
    set(5, "Digit Pool", QStringLiteral("digit.htm"), "Digit.png");
    set(6, "High 5", QStringLiteral("high5.htm"), "High5.png");
    set(7, "Home", QStringLiteral("mobindex.htm"), "Home.png");
    set(8, "Margin", QStringLiteral("margin.htm"), "Margin.png");
    set(9, "Player Analysts", QStringLiteral("panalyst.htm"), "Panalyst.png");
    set(10, "Player Statpack", QStringLiteral("statpack.htm"), "Statpack.png");
    set(11, "Pool Experts", QStringLiteral("experts.htm"), "Experts.png");
    set(12, "Pool Room", QStringLiteral("poolroom.htm"), "Poolroom.png");
    set(13, "Pool Statpack", QStringLiteral("poolstat.htm"), "Statpack.png");
    set(14, "Rules", QStringLiteral("rules.htm"), "Rules.png");
    set(15, "Season", QStringLiteral("season.htm"), "Season.png");
    set(16, "Signup", QStringLiteral("signup2017.htm"), "Signup.png");
    set(17, "Sportsbox", QStringLiteral("sportsbox.htm"), "Sportsbox.png");
    set(18, "Square1", SquaresPageUrl(iniPath, poolAccountKey, SquaresGrids::OneTwo, QStringLiteral("Square1.php")),
        "Squares.png");
    set(19, "Square2", SquaresPageUrl(iniPath, poolAccountKey, SquaresGrids::OneTwo, QStringLiteral("Square2.php")),
        "Squares.png");
    set(20, "Survivor", QStringLiteral("survivor.htm"), "Survivor.png");
    set(21, "Survivor II", QStringLiteral("survivorII.htm"), "Survivor.png");
    set(22, "Low Position(s)", QStringLiteral("lowposition.htm"), "Lowposition.png");
    set(23, "Weekly", QStringLiteral("weekly.htm"), "Weekly.png");
    set(25, "NFL Weekly Results", QStringLiteral("nfl.htm"), "Weekly.png");
    set(26, "NFL Team Results", QStringLiteral("nflteams.htm"), "Nflteams.png");
    set(27, "NFL This Week", QStringLiteral("thisweek.htm"), "Thisweek.png");
    set(28, "NFL Conference", QStringLiteral("nflconf.htm"), "League.png");
    set(29, "NFL League Standings", QStringLiteral("league.htm"), "League.png");
    set(30, "NFL Fav/Und Standings", QStringLiteral("favund.htm"), "Favund.png");
    set(31, "NFL Rankings", QStringLiteral("nflrank.htm"), "Rankings.png");
    set(32, "NFL PF/PA", QStringLiteral("points.htm"), "Points.png");
    set(33, "NFL Power", QStringLiteral("power.htm"), "Power.png");
    set(34, "NFL Mon Nite", QStringLiteral("mnf.htm"), "Monday.png");
    // The two outside links are built from host names in the ini file followed by fixed paths.
    const HostAddresses hosts = ReadHostAddresses(iniPath);
    set(35, "Vegas Lines", hosts.oddsSite + QStringLiteral("/nfl/odds/las-vegas/"), "Lines.png");
    set(36, "NFL Injuries", hosts.leagueSite + QStringLiteral("/injuries"), "Injurys.png");
    return t;
}

MobileButtonTable BuildMobileButtonTable(const AppState& s)
{
    // The conference choice is read from [Conference] WhatDisplay in the program's ini file, with
    // an empty default.
    const QString whatDisplay = platform::GetPrivateProfileString(
        QStringLiteral("Conference"), QStringLiteral("WhatDisplay"), QString(), 16, s.IniPath);
    return BuildMobileButtonTable(s.WebPagesPath, whatDisplay, s.IniPath, s.PoolAccountKey);
}

int FindMobileButton(const MobileButtonTable& table, const QString& caption)
{
    // Slots are scanned from 0, so when two slots share a caption the lower index wins.
    for (int i = 0; i < kMobileButtonSlots; ++i)
        if (!table[i].empty() && table[i].caption.compare(caption, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void LoadSiteBuildState(const AppState& s, SiteBuildState& state)
{
    // The week values are set before the other settings are read, and each later step fills a
    // separate member of state.
    state.SetAllWeeks(s.CurrentWeek);
    ComputeMembershipFlags(s.Players, s.PlayerCount, state);
    state.UseSmartPicksheet = ReadUseSmartPicksheet(s.IniPath);
    state.MobileButtons = BuildMobileButtonTable(s);
    state.CustomMenu = ReadCustomMenu(s.IniPath);
}
