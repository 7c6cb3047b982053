/*
 * Builds each team's matchup records from the schedule and renders them for one game as text
 * lines, clipboard text, a file name, a printout and a weekly HTML page. ComputeMatchupTallies
 * walks the played games before the current week once and fills a table indexed by team number.
 * BuildMatchupLines then reads two teams' entries into the fixed 19-line table that the text,
 * clipboard, print and page forms all reuse. The text, clipboard and print forms add titles and
 * notes blanks around those lines, and WriteMatchupPage repeats the build for each listed game of
 * the current week.
 */
#include "season/Matchup.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "season/NflDisplayPage.h"

#include <algorithm>

namespace {

// A team number outside the table gives an empty string, so a bad code leaves a blank name instead
// of reading past the table.
QString location(const TeamNameTables& t, int code)
{
    return (code >= 0 && code < kTeamTextCodes) ? t.TeamLocations[code] : QString();
}
// rightJustified pads but does not truncate, so a value wider than width, such as 1234 in width 3,
// pushes the rest of the row to the right.
QString right(int value, int width) { return QString::number(value).rightJustified(width); }

bool validTeam(int code) { return code >= 0 && code < kTeamTextCodes; }

// The straight-up additions of one game into one group of both teams.
void addStraightUp(MatchupTallyTable& tallies, const GameRecord& g, MatchupRecord MatchupTally::*group)
{
    // A Winner of 0 marks a tie. In a decided game each side is checked on its own, so a bad
    // winner or loser code skips only that side. The tie branch relies on the caller having
    // checked both team numbers.
    if (g.Winner != 0) {
        if (validTeam(g.Winner)) {
            // The member pointer chooses the category credited, so the same arithmetic serves the
            // season, conference, division and last-three-weeks records.
            MatchupRecord& w = tallies[g.Winner].*group;
            ++w.W;
            w.PF += g.WinnerScore;
            w.PA += g.LoserScore;
        }
        if (validTeam(g.Loser)) {
            MatchupRecord& l = tallies[g.Loser].*group;
            ++l.L;
            l.PF += g.LoserScore;
            l.PA += g.WinnerScore;
        }
    } else {
        MatchupRecord& h = tallies[g.HomeTeam].*group;
        ++h.T;
        h.PF += g.HomeScore;
        h.PA += g.AwayScore;
        MatchupRecord& a = tallies[g.AwayTeam].*group;
        ++a.T;
        a.PF += g.AwayScore;
        a.PA += g.HomeScore;
    }
}

// An against-the-spread result: +1 the team covered, -1 it did not, 0 a push.
void addCover(MatchupRecord& r, int result)
{
    if (result > 0)
        ++r.W;
    else if (result < 0)
        ++r.L;
    else
        ++r.T;
}

// Points always count. The game counts as a tie when winner is 0, as a win or loss when winner is
// self or other, and not at all for any other winner code.
void addHomeRoad(MatchupRecord& r, int winner, int self, int other, int pointsFor, int pointsAgainst)
{
    r.PF += pointsFor;
    r.PA += pointsAgainst;
    if (winner == 0)
        ++r.T;
    else if (winner == self)
        ++r.W;
    else if (winner == other)
        ++r.L;
}

// One straight-up row: label, then both teams' five figures.
QString straightRow(const QString& label, const MatchupRecord& v, const MatchupRecord& h)
{
    // Columns: the label right-aligned to 16 and two spaces; the visitor's W, L and T in 3 and PF
    // and PA in 5; seven spaces; then the home W in 2 and the rest as for the visitor. These
    // widths line up under kMatchupHeading.
    return label.rightJustified(16) + QStringLiteral("  ") + right(v.W, 3) + right(v.L, 3) + right(v.T, 3) +
           right(v.PF, 5) + right(v.PA, 5) + QStringLiteral("       ") + right(h.W, 2) + right(h.L, 3) +
           right(h.T, 3) + right(h.PF, 5) + right(h.PA, 5);
}

QString spreadRow(const QString& label, const MatchupRecord& v, const MatchupRecord& h)
{
    // Against-the-spread records never collect points, so the PF and PA columns show asterisks at
    // the same widths instead of zeros.
    const QString noPoints = QStringLiteral("   **   **");
    return label.rightJustified(16) + QStringLiteral("  ") + right(v.W, 3) + right(v.L, 3) + right(v.T, 3) +
           noPoints + QStringLiteral("       ") + right(h.W, 2) + right(h.L, 3) + right(h.T, 3) + noPoints;
}

// Gives the non-conference rows as season minus conference, field by field. Example: a 9-4-0
// season with 6-2-0 in conference gives 3-2-0.
MatchupRecord minus(const MatchupRecord& a, const MatchupRecord& b)
{
    return {a.W - b.W, a.L - b.L, a.T - b.T, a.PF - b.PF, a.PA - b.PA};
}

// The order must match the seven-element arrays built in BuildMatchupLines.
const char* const kLabels[7] = {"Season Record", "At Home", "On Road", "Last 3 Weeks",
                                "Conference", "Non Conference", "Division"};

const QString kTitleIndent(24, QLatin1Char(' '));

} // namespace

MatchupRange MatchupWeekRange(int currentWeek)
{
    MatchupRange r;
    // Slot i holds week i + 1, so the weeks before currentWeek end at slot currentWeek - 2.
    // Example: week 5 gives lastSlot 3 and firstLast3Slot 1, so the last-three category covers
    // weeks 2 to 4. Week 2 covers slot 0 only, and week 1 gives lastSlot -1, which covers no
    // weeks.
    r.lastSlot = std::min(currentWeek - 2, kWeekSlots - 1);
    r.firstLast3Slot = std::max(currentWeek - 4, 0);
    return r;
}

MatchupTallyTable ComputeMatchupTallies(const SeasonSchedule& schedule, int currentWeek)
{
    // Value-initialised, so every counter starts at zero before any game is added.
    MatchupTallyTable tallies{};
    const MatchupRange range = MatchupWeekRange(currentWeek);
    for (int week = 0; week <= range.lastSlot; ++week) {
        const bool inLast3 = week >= range.firstLast3Slot;
        for (int k = 0; k < kGameSlots; ++k) {
            const GameRecord& g = schedule.at(k, week);
            // Unplayed games and games with a team number outside the table are skipped, so they
            // change no category.
            if (!g.IsPlayed() || !validTeam(g.HomeTeam) || !validTeam(g.AwayTeam))
                continue;
            const bool sameConference = g.HomeConference == g.AwayConference;
            // The division test compares only the division fields; it does not depend on the
            // conference test.
            const bool sameDivision = g.HomeDivision == g.AwayDivision;

            addStraightUp(tallies, g, &MatchupTally::Season);
            if (sameConference)
                addStraightUp(tallies, g, &MatchupTally::Conference);
            if (sameDivision)
                addStraightUp(tallies, g, &MatchupTally::Division);
            // The same game is counted from each side: in the home team's Home record and in the
            // visiting team's Road record.
            addHomeRoad(tallies[g.HomeTeam].Home, g.Winner, g.HomeTeam, g.AwayTeam, g.HomeScore, g.AwayScore);
            addHomeRoad(tallies[g.AwayTeam].Road, g.Winner, g.AwayTeam, g.HomeTeam, g.AwayScore, g.HomeScore);
            if (inLast3)
                addStraightUp(tallies, g, &MatchupTally::Last3);

            // Against the spread, from the scores and spreads themselves.
            const float home = static_cast<float>(g.HomeScore) + g.HomeSpread;
            const float away = static_cast<float>(g.AwayScore) + g.AwaySpread;
            // Each score is adjusted by its own spread before the totals are compared. Example:
            // home 24 with spread -3.5 gives 20.5, and away 21 with +3.5 gives 24.5. So homeResult
            // is -1: the home team did not cover, and the visitor, credited with -homeResult, did.
            // Equal totals are a push.
            const int homeResult = home > away ? 1 : (home < away ? -1 : 0);
            MatchupTally& h = tallies[g.HomeTeam];
            MatchupTally& a = tallies[g.AwayTeam];
            addCover(h.SeasonATS, homeResult);
            addCover(a.SeasonATS, -homeResult);
            if (sameConference) {
                addCover(h.ConferenceATS, homeResult);
                addCover(a.ConferenceATS, -homeResult);
            }
            if (sameDivision) {
                addCover(h.DivisionATS, homeResult);
                addCover(a.DivisionATS, -homeResult);
            }
            if (inLast3) {
                addCover(h.Last3ATS, homeResult);
                addCover(a.Last3ATS, -homeResult);
            }
            // Home and road spread records are credited for every counted game, as the straight-up
            // Home and Road records are.
            addCover(h.HomeATS, homeResult);
            addCover(a.RoadATS, -homeResult);
        }
    }
    return tallies;
}

QStringList BuildMatchupLines(const MatchupTallyTable& tallies, const TeamNameTables& t, int home, int visitor)
{
    // A bad team number falls back to entry 0 instead of indexing outside the table.
    const MatchupTally& v = tallies[validTeam(visitor) ? visitor : 0];
    const MatchupTally& h = tallies[validTeam(home) ? home : 0];
    QStringList lines;
    // The layout is: 0 heading, 1..7 straight-up rows, 8 blank, 9 spread heading, 10..16 spread
    // rows, 17 blank, 18 team names. That makes 19 lines, and MatchupLinesWithNotes relies on
    // these indexes.
    lines << QStringLiteral("Regular Stats");
    // Non-conference is not tallied; it is derived as season minus conference.
    const MatchupRecord vStraight[7] = {v.Season, v.Home, v.Road, v.Last3, v.Conference,
                                        minus(v.Season, v.Conference), v.Division};
    const MatchupRecord hStraight[7] = {h.Season, h.Home, h.Road, h.Last3, h.Conference,
                                        minus(h.Season, h.Conference), h.Division};
    for (int i = 0; i < 7; ++i)
        lines << straightRow(QString::fromLatin1(kLabels[i]), vStraight[i], hStraight[i]);
    lines << QString() << QStringLiteral("Pt Spread Stats");
    const MatchupRecord vSpread[7] = {v.SeasonATS, v.HomeATS, v.RoadATS, v.Last3ATS, v.ConferenceATS,
                                      minus(v.SeasonATS, v.ConferenceATS), v.DivisionATS};
    const MatchupRecord hSpread[7] = {h.SeasonATS, h.HomeATS, h.RoadATS, h.Last3ATS, h.ConferenceATS,
                                      minus(h.SeasonATS, h.ConferenceATS), h.DivisionATS};
    for (int i = 0; i < 7; ++i)
        lines << spreadRow(QString::fromLatin1(kLabels[i]), vSpread[i], hSpread[i]);
    lines << QString();
    // A visiting location longer than its column is followed by one blank.
    QString visitorName = location(t, visitor);
    // Padding the visitor's location to 25 characters starts the home location at column 45 when
    // the name fits. Example: a 30-character visitor name gets one trailing space, so the home
    // name starts at column 51.
    visitorName = visitorName.length() < 25 ? visitorName.leftJustified(25) : visitorName + QLatin1Char(' ');
    lines << QString(20, QLatin1Char(' ')) + visitorName + location(t, home);
    return lines;
}

QStringList MatchupLinesWithNotes(const QStringList& lines)
{
    QStringList out = lines;
    // Only the category rows get a blank. Headings, empty lines and the names line stay as they
    // are, which assumes the BuildMatchupLines layout.
    for (int i = 0; i < out.size(); ++i)
        if ((i >= 1 && i <= 7) || (i >= 10 && i <= 16))
            out[i] += QStringLiteral(" ________");
    return out;
}

QString MatchupGameTitle(const TeamNameTables& t, int visitor, int home)
{
    return location(t, visitor) + QStringLiteral(" at ") + location(t, home);
}

QStringList MatchupTextFileLines(const QStringList& lines, const TeamNameTables& t, int visitor, int home)
{
    QStringList out;
    // Differs from the clipboard form only by the empty line between the title and the game.
    out << kTitleIndent + kMatchupTitle << QString() << kTitleIndent + MatchupGameTitle(t, visitor, home)
        << QString() << kMatchupNotesHeading << MatchupLinesWithNotes(lines);
    return out;
}

QStringList MatchupClipboardLines(const QStringList& lines, const TeamNameTables& t, int visitor, int home)
{
    QStringList out;
    out << kTitleIndent + kMatchupTitle << kTitleIndent + MatchupGameTitle(t, visitor, home) << QString()
        << kMatchupNotesHeading << MatchupLinesWithNotes(lines);
    return out;
}

QString MatchupTextFileName(const TeamNameTables& t, int visitor, int home)
{
    // A bad team number gives an empty abbreviation, which leaves only "@" and ".txt" around the
    // other team's abbreviation.
    const QString v = validTeam(visitor) ? t.TeamCityAbbrs[visitor] : QString();
    const QString h = validTeam(home) ? t.TeamCityAbbrs[home] : QString();
    return v + QStringLiteral("@") + h + QStringLiteral(".txt");
}

platform::PrintResult PrintMatchup(platform::Printout& p, const QStringList& lines, const TeamNameTables& t,
                                   int visitor, int home)
{
    auto centred = [&p](const QString& text) {
        // Centres the text by starting it at half of the page width left over after the text.
        p.SetCurrentX((p.ScaleWidth() - p.TextWidth(text)) / 2);
        p.Print(text);
    };
    p.SetCurrentXY(0, 0);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(36);
    p.SetFontWeight(600);
    p.SetFontUnderline(true);
    p.SetFontItalic(true);
    centred(kMatchupTitle);
    p.SetFontSize(30);
    p.SetFontWeight(500);
    p.SetFontUnderline(false);
    p.SetFontItalic(false);
    p.Print();
    centred(MatchupGameTitle(t, visitor, home));
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(15);
    p.SetFontWeight(700);
    p.Print();
    p.SetFontUnderline(true);
    // Every table line starts at the same X, so the monospaced Courier New columns stay aligned
    // under the heading.
    p.SetCurrentX(360);
    p.Print(kMatchupNotesHeading);
    p.SetFontUnderline(false);
    for (const QString& line : MatchupLinesWithNotes(lines)) {
        p.SetCurrentX(360);
        p.Print(line);
        // Printing stops at the first failed line, and the result reports that failure.
        if (p.Failed())
            break;
    }
    return p.Result();
}

void WriteMatchupPage(PageWriter& page, const AppState& s, const MatchupTallyTable& tallies, bool fromSiteBuild,
                      QStringList* lastLines)
{
    const int week = s.CurrentWeek;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WriteNFLPageHead(page, s, kMatchupTitle, s.PageHoverColor, s.NFLPageTransition);
    WriteNFLPageBodyTop(page, s, QStringLiteral("This Weeks Matchups: Week ") + QString::number(week));
    WriteNFLTableStart(page, s);

    QVector<int> gameSlots;
    // Week n is read from schedule slot n - 1. A week outside 1..kWeekSlots gives a page with no
    // games.
    if (week >= 1 && week <= kWeekSlots)
        for (int k = 0; k < kGameSlots; ++k) {
            const GameRecord& g = s.Schedule.at(k, week - 1);
            // A slot is listed when both team fields are set, whether or not the game has been
            // played.
            if (g.HomeTeam != 0 && g.AwayTeam != 0)
                gameSlots.append(k);
        }

    QVector<QString> entries;
    for (int k : gameSlots) {
        const GameRecord& g = s.Schedule.at(k, week - 1);
        entries.append(location(s, g.AwayTeam) + QStringLiteral(" @ ") + location(s, g.HomeTeam));
    }
    // The jump form's entries and the numbered sections below both follow gameSlots in order, so
    // entry n matches section n + 1.
    WriteNflJumpForm(page, entries, QStringLiteral("View Matchup"));

    for (int n = 0; n < gameSlots.size(); ++n) {
        const GameRecord& g = s.Schedule.at(gameSlots[n], week - 1);
        const QStringList lines = BuildMatchupLines(tallies, s, g.HomeTeam, g.AwayTeam);
        page.Line();
        WriteNflSectionTop(page, n + 1);
        page.Line(QStringLiteral("<CENTER><FONT COLOR=") + s.NFLPageHeadingColor + QStringLiteral(">") +
                  HtmlEscape(MatchupGameTitle(s, g.AwayTeam, g.HomeTeam)) + QStringLiteral("</FONT></CENTER>"));
        page.Line();
        page.Line(kMatchupHeading);
        for (const QString& line : lines)
            page.Line(HtmlEscape(line));
        page.Line(QStringLiteral("<P><HR><P>"));
        // Overwritten for each game, so only the last game's lines remain. With no games,
        // lastLines is left unchanged.
        if (lastLines)
            *lastLines = lines;
    }

    page.Line(NflTableEnd(s));
    WriteNflFooter(page, s);
    // The sound tag is written only when NFLPageSound is nonzero.
    if (s.NFLPageSound != 0)
        page.Line(BuildSoundTag(s, s.NFLPageMidiFile));
    page.Line(fromSiteBuild ? QStringLiteral("<P></P></BODY>") : QStringLiteral("</BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}
