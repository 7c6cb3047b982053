/*
 * Builds one team's season from the schedule, week by week: one line per week with and one without
 * the against-the-spread column, plus running tallies. It then turns that result into the window
 * list, the text body, the printout and the HTML page. BuildTeamSeasonResults is the only place
 * that fills a TeamSeasonResults; every output function here reads its lines, psLines and counters
 * and never changes them. The window's team list is sorted with a stable sort, while the page's
 * team order comes from SSortWebStruct run over every code. Page saving writes through PageWriter
 * and then enters the program folder.
 */
#include "season/TeamResults.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/ProgramFolder.h"
#include "season/NflDisplayPage.h"

#include <algorithm>

namespace {
// Index 16 is week 17: the dash separator goes after it, and weeks past it never get an OFF DATE
// line.
constexpr int kLastRegularWeekSlot = 16;   // week 17

QString location(const TeamNameTables& t, int code)
{
    // Codes outside the table give an empty text instead of reading past the array; nickname and
    // TeamTextFileName use the same guard.
    return (code >= 0 && code < kTeamTextCodes) ? t.TeamLocations[code] : QString();
}
QString nickname(const TeamNameTables& t, int code)
{
    return (code >= 0 && code < kTeamTextCodes) ? t.TeamNames[code] : QString();
}
// right(7, 3) gives "  7"; a number wider than width is not cut, so the columns shift rather than
// lose digits.
QString right(int value, int width) { return QString::number(value).rightJustified(width); }
QString dashes(int n) { return QString(n, QLatin1Char('-')); }

// The week lines of the body, a separator after week 17.
QStringList weekLines(const QString (&lines)[kWeekSlots], int count, int separator)
{
    QStringList out;
    // Stops at count or the array size, whichever is smaller, so a count of kWeekSlots takes every
    // stored week, including those left empty.
    for (int i = 0; i < count && i < kWeekSlots; ++i) {
        out << lines[i];
        // The separator is added only when the loop gets past index 16, so a count of 17 or less
        // yields no dashes.
        if (i == kLastRegularWeekSlot)
            out << dashes(separator);
    }
    return out;
}
} // namespace

TeamSeasonResults BuildTeamSeasonResults(const SeasonSchedule& schedule, const TeamNameTables& t, int team,
                                         int seasonWeeks)
{
    TeamSeasonResults r;
    r.team = team;
    // Clamped so a negative or oversized week count never indexes past lines; weeks at or past
    // this count keep empty lines.
    const int weeks = std::clamp(seasonWeeks, 0, kWeekSlots);
    for (int i = 0; i < weeks; ++i) {
        QString line = QStringLiteral("Week ") + right(i + 1, 2);
        QString psLine = line;
        bool hasGame = false;
        // Every game slot of the week is scanned and each game of the team is appended, so a week
        // with two such games gets two opponent and result groups on one line.
        for (int k = 0; k < kGameSlots; ++k) {
            const GameRecord& g = schedule.at(k, i);
            const bool atHome = g.HomeTeam == team;
            // Team 0 is never matched, so slots whose team codes are 0 never count as games of any
            // team.
            if (team == 0 || (!atHome && g.AwayTeam != team))
                continue;
            hasGame = true;
            const QString opponent = atHome ? QStringLiteral("    ") + location(t, g.AwayTeam).leftJustified(14)
                                            : QStringLiteral("  @ ") + location(t, g.HomeTeam).leftJustified(14);
            line += opponent;
            psLine += opponent;
            // A 0-0 score marks an unplayed game: the opponent is still shown, but no counter,
            // result or spread column is added.
            if (g.HomeScore == 0 && g.AwayScore == 0)
                continue;   // not played yet

            const int own = atHome ? g.HomeScore : g.AwayScore;
            const int other = atHome ? g.AwayScore : g.HomeScore;
            r.pointsFor += own;
            r.pointsAgainst += other;
            ++r.gamesPlayed;
            // Winner and Loser decide the record. Only when neither is the team and Winner is 0 is
            // the game a tie, so a game whose Winner is some third code adds to none of the three
            // counts.
            if (g.Winner == team) {
                ++r.won;
                ++(atHome ? r.homeWon : r.roadWon);
            } else if (g.Loser == team) {
                ++r.lost;
                ++(atHome ? r.homeLost : r.roadLost);
            } else if (g.Winner == 0) {
                ++r.tied;
                ++(atHome ? r.homeTied : r.roadTied);
            }

            // Against the spread, each side's score gets its own spread added. Example: the home
            // team scores 20 with HomeSpread 0 and the visitor 17 with AwaySpread 3.5; for the
            // home team ownCover 20 is below otherCover 20.5, so the line says LOST and atsLost
            // grows.
            const float ownCover = atHome ? g.HomeScore + g.HomeSpread : g.AwayScore + g.AwaySpread;
            const float otherCover = atHome ? g.AwayScore + g.AwaySpread : g.HomeScore + g.HomeSpread;
            QString ats;
            if (ownCover > otherCover) {
                ats = QStringLiteral("WON");
                ++r.atsWon;
            } else if (ownCover < otherCover) {
                ats = QStringLiteral("LOST");
                ++r.atsLost;
            } else {
                ats = QStringLiteral("TIED");
                ++r.atsTied;
            }
            // The score, then the running record after this game. Example: own 24, other 17, with
            // 3-1-0 so far, gives "  24-17    3  1  0".
            const QString result = right(own, 4) + QStringLiteral("-") + right(other, 2) + right(r.won, 5) +
                                   right(r.lost, 3) + right(r.tied, 3);
            line += result;
            psLine += result + QStringLiteral("    ") + ats;
        }
        // OFF DATE is written only for weeks up to 17 in which the team has no game; later empty
        // weeks show just the week label.
        if (!hasGame && i <= kLastRegularWeekSlot) {
            line += QStringLiteral("    OFF DATE");
            psLine += QStringLiteral("    OFF DATE");
        }
        r.lines[i] = line;
        r.psLines[i] = psLine;
    }
    return r;
}

QString TeamRecordText(int won, int lost, int tied)
{
    return QString::number(won) + QStringLiteral(" - ") + QString::number(lost) + QStringLiteral(" - ") +
           QString::number(tied);
}

QString TeamAverageText(int total, int games)
{
    // Zero or negative games give "0.0" and avoid dividing by zero; otherwise 90 points over 4
    // games gives 22.5, written with one decimal.
    if (games <= 0)
        return QStringLiteral("0.0");
    return FormatFixed(static_cast<float>(total) / static_cast<float>(games), 1);
}

QStringList TeamWindowListLines(const TeamSeasonResults& r, bool withSpreads)
{
    // The window list always takes kSeasonWeeks lines; only the separator width differs, 56 with
    // the spread column and 44 without.
    return withSpreads ? weekLines(r.psLines, kSeasonWeeks, 56) : weekLines(r.lines, kSeasonWeeks, 44);
}

QStringList TeamOutputBody(const TeamSeasonResults& r, bool withSpreads)
{
    QStringList out;
    if (withSpreads)
        out << kTeamHeaderWithSpreads << weekLines(r.psLines, kSeasonWeeks, 52);
    else
        out << kTeamHeaderWithoutSpreads << weekLines(r.lines, kWeekSlots, 44);
    return out;
}

QStringList TeamSummaryLines(const TeamSeasonResults& r)
{
    // With no played game the label is followed by " 0.0" instead of a value right-justified to
    // five characters.
    auto average = [&r](const QString& label, int total) {
        if (r.gamesPlayed <= 0)
            return label + QStringLiteral(" 0.0");
        return label + TeamAverageText(total, r.gamesPlayed).rightJustified(5);
    };
    const QString home = QStringLiteral("Record At Home:") + right(r.homeWon, 3) + QStringLiteral("-") +
                         QString::number(r.homeLost) + QStringLiteral("-") + QString::number(r.homeTied) +
                         QStringLiteral("   Overall PF: ") + right(r.pointsFor, 3) + QStringLiteral("   ") +
                         average(QStringLiteral("Avg.PF:"), r.pointsFor);
    const QString road = QStringLiteral("Record On Road:") + right(r.roadWon, 3) + QStringLiteral("-") +
                         QString::number(r.roadLost) + QStringLiteral("-") + QString::number(r.roadTied) +
                         QStringLiteral("   Overall PA: ") + right(r.pointsAgainst, 3) + QStringLiteral("   ") +
                         average(QStringLiteral("Avg.PA:"), r.pointsAgainst);
    // Home and road records count played games only, and ties are shown apart from wins and
    // losses.
    return {home, road};
}

QStringList TeamTextLines(const TeamSeasonResults& r, const TeamNameTables& t, bool withSpreads)
{
    QStringList out;
    // The title line, the subtitle line and one empty line come before the body, in the same order
    // as the printed heading of PrintTeamResults.
    out << location(t, r.team) + QStringLiteral("  ") + nickname(t, r.team)
        << QStringLiteral("NFL Schedule and Results") << QString();
    out << TeamOutputBody(r, withSpreads);
    return out;
}

QString TeamTextFileName(const TeamNameTables& t, int team)
{
    // An out-of-range team gives the bare name ".txt".
    const QString abbr = (team >= 0 && team < kTeamTextCodes) ? t.TeamCityAbbrs[team] : QString();
    return abbr + QStringLiteral(".txt");
}

platform::PrintResult PrintTeamResults(platform::Printout& p, const TeamSeasonResults& r,
                                       const TeamNameTables& t, bool withSpreads)
{
    // Centres a line by setting the x position to half the width left over in the current font,
    // then prints it.
    auto centred = [&p](const QString& text) {
        p.SetCurrentX((p.ScaleWidth() - p.TextWidth(text)) / 2);
        p.Print(text);
    };
    p.Print();
    p.SetCurrentXY(0, 0);
    // The title is set in 24-point, weight 600, underlined Arial; the body then switches to
    // 14-point Courier New so its fixed columns line up.
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(24);
    p.SetFontWeight(600);
    p.SetFontUnderline(true);
    centred(location(t, r.team) + QStringLiteral("  ") + nickname(t, r.team));
    centred(QStringLiteral("NFL Schedule and Results"));
    p.Print();
    p.SetCurrentX(0);
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(14);
    p.SetFontWeight(400);
    const QStringList body = TeamOutputBody(r, withSpreads);
    for (int i = 0; i < body.size(); ++i) {
        if (i == 1)
            p.SetFontUnderline(false);
        p.Print(body[i]);
        if (p.Failed())
            break;
    }
    return p.Result();
}

// ---------------------------------------------------------------------------
// Team list and page order

QVector<TeamListEntry> BuildTeamList(const TeamNameTables& t, int teamCodeCount)
{
    QVector<TeamListEntry> list;
    // Codes start at 1 and stop at teamCodeCount or the table size, whichever comes first, so code
    // 0 is never listed.
    for (int code = 1; code <= teamCodeCount && code < kTeamTextCodes; ++code) {
        if (!IsRealTeam(code))
            continue;
        const QString loc = t.TeamLocations[code];
        // Entries whose location is Over or Under, in any letter case, are left out of the list.
        if (loc.compare(QStringLiteral("Over"), Qt::CaseInsensitive) == 0 ||
            loc.compare(QStringLiteral("Under"), Qt::CaseInsensitive) == 0)
            continue;
        list.append({loc, code});
    }
    // A stable sort keeps teams with equal locations (compared without regard to case) in code
    // order.
    std::stable_sort(list.begin(), list.end(), [](const TeamListEntry& a, const TeamListEntry& b) {
        return a.location.compare(b.location, Qt::CaseInsensitive) < 0;
    });
    return list;
}

void SSortWebStruct(QVector<TeamListEntry>& entries, int lower, int upper)
{
    // Bounds are clamped to the vector, so a too-wide range sorts only the entries that exist, and
    // a range shorter than two entries is returned untouched.
    lower = std::max(lower, 0);
    upper = std::min(upper, static_cast<int>(entries.size()) - 1);
    const int length = upper - lower + 1;
    if (length < 2)
        return;
    int gap = 1;
    // Gaps follow 1, 4, 13, 40 and so on. For 35 entries the loop reaches 40, and dividing by 9
    // gives 4, so passes run with gap 4 and then gap 1. Ranges of up to 13 entries get a single
    // gap-1 pass, a plain insertion sort.
    if (length > 13) {
        while (gap < length)
            gap = 3 * gap + 1;
        gap /= 9;
    }
    while (gap > 0) {
        for (int i = lower + gap; i <= upper; ++i) {
            const TeamListEntry moving = entries[i];
            int j = i;
            // Shifts entries that are gap apart and whose location sorts after moving's, without
            // regard to case, then drops moving into the freed place.
            while (j - gap >= lower &&
                   entries[j - gap].location.compare(moving.location, Qt::CaseInsensitive) > 0) {
                entries[j] = entries[j - gap];
                j -= gap;
            }
            entries[j] = moving;
        }
        // Integer division ends the sequence: 4 becomes 1, then 1 becomes 0 and stops the loop.
        gap /= 3;
    }
}

QVector<int> TeamPageOrder(const TeamNameTables& t)
{
    QVector<TeamListEntry> all;
    // Every code from 0 is sorted, including codes later dropped; only codes 1..32 are kept, in
    // sorted order.
    for (int code = 0; code < kTeamTextCodes; ++code)
        all.append({t.TeamLocations[code], code});
    SSortWebStruct(all, 0, kTeamTextCodes - 1);
    QVector<int> order;
    for (const TeamListEntry& e : all)
        if (e.code >= 1 && e.code <= 32)
            order.append(e.code);
    return order;
}

// Writes the page head, a jump form that names each team in the order of teams, then one section
// per team numbered from 1 in that same order, and finally the footer.
void WriteTeamResultsPage(PageWriter& page, const AppState& s, const QVector<int>& teams, TeamPageBody body)
{
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WriteNFLPageHead(page, s, QStringLiteral("NFL Team Results"), s.PageHoverColor, s.NFLPageTransition);
    WriteNFLPageBodyTop(page, s, QStringLiteral("NFL Team Results"));
    WriteNFLTableStart(page, s);

    QVector<QString> names;
    for (int code : teams)
        names.append(location(s, code));
    WriteNflJumpForm(page, names, QStringLiteral("View Team"));

    const QString heading = QStringLiteral("<STRONG><FONT COLOR=") + s.NFLPageHeadingColor + QStringLiteral(">");
    for (int n = 0; n < teams.size(); ++n) {
        // Each section rebuilds its team from the schedule, using the state's season week count.
        const TeamSeasonResults r = BuildTeamSeasonResults(s.Schedule, s, teams[n], s.SeasonWeeks);
        QStringList lines;
        // AllWeeksWithSpreads differs from OutputWithSpreads by taking every stored week instead
        // of kSeasonWeeks lines; both use 52 dashes.
        switch (body) {
        case TeamPageBody::AllWeeksWithSpreads:
            lines << kTeamHeaderWithSpreads << weekLines(r.psLines, kWeekSlots, 52);
            break;
        case TeamPageBody::OutputWithSpreads:
            lines = TeamOutputBody(r, true);
            break;
        case TeamPageBody::OutputWithoutSpreads:
            lines = TeamOutputBody(r, false);
            break;
        }
        WriteNflSectionTop(page, n + 1);
        page.Line(heading);
        page.Line(HtmlEscape(location(s, teams[n]) + QStringLiteral("  ") + nickname(s, teams[n])));
        page.Line(QStringLiteral("NFL Schedule and Results"));
        page.Line(QStringLiteral("</FONT></STRONG>"));
        // The two summary lines are written as they stand, without HTML escaping, ahead of the
        // body.
        for (const QString& line : TeamSummaryLines(r))
            page.Line(line);
        page.Line(heading + lines.value(0) + QStringLiteral("</FONT></STRONG>"));
        for (int i = 1; i < lines.size(); ++i)
            page.Line(HtmlEscape(lines[i]));
        page.Line(QStringLiteral("<BR><BR><HR><P></P>"));
    }

    page.Line(NflTableEnd(s));
    WriteNflFooter(page, s);
    // The sound tag is written only when NFLPageSound is nonzero.
    if (s.NFLPageSound != 0)
        page.Line(BuildSoundTag(s, s.NFLPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

StoreResult SaveTeamResultsPage(const AppState& s, const QVector<int>& teams, TeamPageBody body)
{
    PageWriter page;
    WriteTeamResultsPage(page, s, teams, body);
    // The program folder is entered after the save whether or not it succeeded, and the save's
    // result is returned unchanged.
    const StoreResult r = page.Save(WebPagePath(s, kTeamResultsPageName));
    platform::EnterProgramFolder();
    return r;
}

StoreResult BuildTeamResultsPage(const AppState& s)
{
    // The site build uses the sorted page order of team codes 1..32 and every stored week with the
    // spread column.
    return SaveTeamResultsPage(s, TeamPageOrder(s), TeamPageBody::AllWeeksWithSpreads);
}
