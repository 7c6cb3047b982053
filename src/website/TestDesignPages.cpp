/*
 * Writes two sample pages so a design can be previewed: a standings table in the pool page look
 * and a set of NFL division tables in the NFL page look. Each builder calls the shared head,
 * body-top and table-start writers with the matching group of AppState colours and transition,
 * then writes a centred greeting, fixed sample rows and a common closing. Both Write functions
 * save to the same test design path, so whichever runs last leaves its page there.
 */
#include "website/TestDesignPages.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "website/SinglePages.h"

namespace {

QString Centred(const QString& text, int width)
{
    // Adds half of the spare width in front, then pads on the right to the full width. A
    // 19-character line in width 60 gets 20 leading blanks and 21 trailing ones. A line longer
    // than the width gets no lead and is not cut.
    const int lead = qMax(0, (width - int(text.size())) / 2);
    return (QString(lead, QLatin1Char(' ')) + text).leftJustified(width);
}

void Greeting(PageWriter& page, int width)
{
    page.Line();
    page.Line(Centred(QStringLiteral("WELCOME QUILLBROOKS"), width));
    page.Line();
    page.Line(Centred(QStringLiteral("As Fun As It Is Designing Pages,"), width));
    page.Line(Centred(QStringLiteral("Keep In Mind You Still Have a Pool To Run!"), width));
    page.Line();
}

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Pads on the left to the given width; a number wider than the width is kept whole, which shifts
// the columns after it.
QString Right(int value, int width) { return QString::number(value).rightJustified(width); }

void Ending(PageWriter& page, const AppState& s, bool bold, const QString& titleColor, bool sound,
            const QString& soundFile)
{
    // The bold look adds a closing </B>, so the close of the preformatted table block differs with
    // that setting.
    page.Line(bold ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                   : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=") + Quoted(titleColor) +
              QStringLiteral(" >&#169 2017 Quillbrook Pool Software<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    // The sound tag is written only when the page's sound setting is non-zero, and it comes before
    // the body is closed.
    if (sound)
        page.Line(BuildSoundTag(s, soundFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// One row of the sample standings. The percentage is kept as text so it prints exactly as written.
struct SampleMember {
    int position, wins, losses, ties;
    const char* pct;
    int tiebreaker;
    const char* name;
};

// One sample team; the three record fields are ready-made "W-L-T" strings printed as they are.
struct SampleTeam {
    const char* name;
    int wins, losses, ties, pointsFor, pointsAgainst;
    const char *division, *conference, *interConference;
};

// A division of exactly five teams; afc decides which conference is named in the "vs." column.
struct SampleDivision {
    const char* name;
    bool afc;
    SampleTeam teams[5];
};

} // namespace

PageWriter PoolTestPage(const AppState& s)
{
    PageWriter page;
    WritePoolPageHead(page, s, QStringLiteral("TEST POOL DESIGN"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("Player Standings:   Week ") + QString::number(s.CurrentWeek),
                         s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    Greeting(page, 60);
    page.Line(QStringLiteral("<FONT COLOR=") + Quoted(s.PoolPageHeadingColor) +
              QStringLiteral("> POS   Players              W  L  T   Pct.     TB </FONT>"));
    // Fixed sample rows; ties share a position number, the way real standings list them.
    static const SampleMember members[] = {
        {1, 10, 4, 1, "70.0", 23, "Ann Whitfield"},  {1, 10, 4, 1, "70.0", 23, "Bert Okafor"},
        {1, 10, 4, 1, "70.0", 38, "Carla Jensen"},   {1, 10, 4, 1, "70.0", 33, "Dmitri Lowe"},
        {1, 10, 4, 1, "70.0", 39, "Edna Marsh"},     {1, 10, 4, 1, "70.0", 41, "Felix Grant"},
        {1, 10, 4, 1, "70.0", 39, "Gina Alvarez"},   {8, 9, 5, 1, "63.3", 30, "Hal Pruitt"},
        {9, 8, 6, 1, "56.6", 45, "Iris Nakamura"},   {9, 8, 6, 1, "56.6", 33, "Jake Dunmore"},
        {11, 7, 7, 1, "50.0", 47, "Kay Sorensen"},   {11, 7, 7, 1, "50.0", 28, "Lou Castellano"},
    };
    // Builds fixed-width columns for the preformatted block: position right-aligned in 4, name
    // padded to 20, wins in 2, then losses, ties, percentage and tiebreaker separated by fixed
    // gaps.
    for (const SampleMember& m : members)
        page.Line(Right(m.position, 4) + QStringLiteral("   ") + QString::fromLatin1(m.name).leftJustified(20) +
                  Right(m.wins, 2) + QStringLiteral("  ") + QString::number(m.losses) + QStringLiteral("  ") +
                  QString::number(m.ties) + QStringLiteral("   ") + QString::fromLatin1(m.pct) +
                  QStringLiteral("     ") + QString::number(m.tiebreaker));
    page.Line();
    Ending(page, s, s.PoolPageBoldText != 0, s.PoolPageTitleColor, s.PoolPageSound != 0, s.PoolPageMidiFile);
    return page;
}

PageWriter NFLTestPage(const AppState& s)
{
    PageWriter page;
    WriteNFLPageHead(page, s, QStringLiteral("TEST NFL DESIGN"), s.PageHoverColor, s.NFLPageTransition);
    WriteNFLPageBodyTop(page, s, QStringLiteral("Final 1998 Conference Standings:    "));
    WriteNFLTableStart(page, s);
    Greeting(page, 72);
    static const SampleDivision divisions[] = {
        {"NFC Eastern", false,
         {{"Dallas", 10, 6, 0, 381, 275, "8-0-0", "9-3-0", "1-3-0"},
          {"Arizona", 9, 7, 0, 325, 378, "5-3-0", "7-5-0", "2-2-0"},
          {"NY Giants", 8, 8, 0, 287, 309, "4-4-0", "6-6-0", "2-2-0"},
          {"Washington", 6, 10, 0, 319, 421, "2-6-0", "5-7-0", "1-3-0"},
          {"Philadelphia", 3, 13, 0, 161, 344, "1-7-0", "2-10-0", "1-3-0"}}},
        {"NFC Central", false,
         {{"Minnesota", 15, 1, 0, 556, 296, "8-0-0", "11-1-0", "4-0-0"},
          {"Green Bay", 11, 5, 0, 408, 319, "6-2-0", "8-4-0", "3-1-0"},
          {"Tampa Bay", 8, 8, 0, 314, 295, "4-4-0", "7-5-0", "1-3-0"},
          {"Detroit", 5, 11, 0, 306, 378, "2-6-0", "4-8-0", "1-3-0"},
          {"Chicago", 4, 12, 0, 276, 368, "0-8-0", "2-10-0", "2-2-0"}}},
        {"NFC Western", false,
         {{"Atlanta", 14, 2, 0, 442, 289, "7-1-0", "10-2-0", "4-0-0"},
          {"San Francisco", 12, 4, 0, 479, 328, "6-2-0", "9-3-0", "3-1-0"},
          {"New Orleans", 6, 10, 0, 305, 359, "4-4-0", "5-7-0", "1-3-0"},
          {"Carolina", 4, 12, 0, 336, 413, "2-6-0", "3-9-0", "1-3-0"},
          {"St. Louis", 4, 12, 0, 285, 378, "1-7-0", "3-9-0", "1-3-0"}}},
        {"AFC Eastern", true,
         {{"NY Jets", 12, 4, 0, 416, 266, "6-2-0", "9-3-0", "3-1-0"},
          {"Miami", 10, 6, 0, 321, 265, "5-3-0", "8-4-0", "2-2-0"},
          {"Buffalo", 10, 6, 0, 400, 333, "5-3-0", "7-5-0", "3-1-0"},
          {"New England", 9, 7, 0, 337, 329, "4-4-0", "6-6-0", "3-1-0"},
          {"Indianapolis", 3, 13, 0, 310, 444, "0-8-0", "2-10-0", "1-3-0"}}},
        {"AFC Central", true,
         {{"Jacksonville", 11, 5, 0, 392, 338, "6-2-0", "8-4-0", "3-1-0"},
          {"Tennessee", 8, 8, 0, 330, 320, "5-3-0", "6-6-0", "2-2-0"},
          {"Pittsburgh", 7, 9, 0, 263, 303, "4-4-0", "5-7-0", "2-2-0"},
          {"Baltimore", 6, 10, 0, 269, 335, "3-5-0", "4-8-0", "2-2-0"},
          {"Cincinnati", 3, 13, 0, 268, 452, "2-6-0", "2-10-0", "1-3-0"}}},
        {"AFC Western", true,
         {{"Denver", 14, 2, 0, 501, 309, "7-1-0", "11-1-0", "3-1-0"},
          {"Oakland", 8, 8, 0, 288, 356, "4-4-0", "6-6-0", "2-2-0"},
          {"Seattle", 8, 8, 0, 372, 310, "4-4-0", "6-6-0", "2-2-0"},
          {"Kansas City", 7, 9, 0, 327, 363, "3-5-0", "5-7-0", "2-2-0"},
          {"San Diego", 5, 11, 0, 241, 342, "2-6-0", "3-9-0", "2-2-0"}}},
    };
    // The index of the last division, so the closing rule is written after it instead of a blank
    // line.
    const int last = int(std::size(divisions)) - 1;
    for (int d = 0; d <= last; ++d) {
        const SampleDivision& div = divisions[d];
        // The last column heading names the other conference: AFC divisions show "vs. NFC" and NFC
        // divisions "vs. AFC".
        page.Line(QStringLiteral("<FONT COLOR=") + Quoted(s.NFLPageHeadingColor) + QLatin1Char('>') +
                  QString::fromLatin1(div.name).leftJustified(16) +
                  QStringLiteral("W  L  T   PF   PA    Division   Conference   vs. ") +
                  (div.afc ? QStringLiteral("NFC") : QStringLiteral("AFC")) + QStringLiteral("</FONT>"));
        // Team columns: the name padded to 14, wins, losses and ties right-aligned in 3, points
        // for and against in 5, then the three record strings padded to 11 and 13.
        for (const SampleTeam& t : div.teams)
            page.Line(QString::fromLatin1(t.name).leftJustified(14) + Right(t.wins, 3) + Right(t.losses, 3) +
                      Right(t.ties, 3) + Right(t.pointsFor, 5) + Right(t.pointsAgainst, 5) + QStringLiteral("    ") +
                      QString::fromLatin1(t.division).leftJustified(11) +
                      QString::fromLatin1(t.conference).leftJustified(13) + QString::fromLatin1(t.interConference));
        // Divisions are separated by an empty line, and the last one is followed by a break, a
        // rule and a break.
        page.Line(d == last ? QStringLiteral("<BR><HR><BR>") : QString());
    }
    Ending(page, s, s.NFLPageBoldText != 0, s.NFLPageTitleColor, s.NFLPageSound != 0, s.NFLPageMidiFile);
    return page;
}

StoreResult WritePoolTestPage(const AppState& s)
{
    // The whole page is built in memory first and then saved in one call, and the save result is
    // returned to the caller.
    return PoolTestPage(s).Save(WebPagePath(s, kTestDesignFile));
}

StoreResult WriteNFLTestPage(const AppState& s)
{
    return NFLTestPage(s).Save(WebPagePath(s, kTestDesignFile));
}
