/*
 * Reads the program folder's season file and tallies each credited game side into per-team records
 * over a range of week slots. It then derives non-conference records and sorts the table into
 * standings order. FillSuperList turns the table into rows grouped under division headings, and
 * BuildSuperPage writes those rows as an HTML table. The model is one function-static instance:
 * Load sets the default choices and calls Refresh, and BuildWebPage recounts into SuperTable
 * without touching the choices or Rows.
 */
#include "nflstats/SuperStandings.h"

#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "nflstats/NflTablePage.h"
#include "platform/ProgramFolder.h"
#include "season/NflDisplayPage.h"

#include <QFileInfo>

namespace {

bool validTeam(int team) { return team >= 1 && team <= kTablePositions; }

// The sides the main tally credits in one game, or none.
QVector<GameSide> creditedSides(const GameRecord& g, SuperView view)
{
    // Overall credits both clubs; a favourite or underdog view credits one side only, and a game
    // with no favourite credits nobody.
    if (view == SuperView::Overall)
        return {GameSide::Home, GameSide::Road};
    const std::optional<GameSide> favourite = FavouriteSide(g);
    if (!favourite)
        return {};
    return {view == SuperView::AsFavorites ? *favourite : OtherSide(*favourite)};
}

// The spread result applies under every view. Otherwise Overall counts straight up and the
// favourite and underdog views use the score result.
GameResult superResult(const GameRecord& g, GameSide side, SuperView view, bool spread)
{
    if (spread)
        return SpreadResult(g, side);
    return view == SuperView::Overall ? StraightUpResult(g, side) : ScoreResult(g, side);
}

// Indexed by DivisionIndexOf; index 4 begins the AFC, where FillSuperList inserts its blank row.
const char* const kDivisionHeadings[kDivisionCount] = {"NFC EAST", "NFC NORTH", "NFC SOUTH", "NFC WEST",
                                                       "AFC EAST", "AFC NORTH", "AFC SOUTH", "AFC WEST"};

QString streakCell(const StreakState& s)
{
    // Kind 2 shows the win streak and kind 1 the loss streak; any other kind shows the tie count.
    switch (s.StreakKind) {
    case 2: return QStringLiteral("W- ") + QString::number(s.WinStreak);
    case 1: return QStringLiteral("L- ") + QString::number(s.LossStreak);
    default: return QStringLiteral("T- ") + QString::number(s.TieStreak);
    }
}

const QString kCellFont = QStringLiteral("<FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-2\">");

} // namespace

SeasonSchedule ReadSuperSeason()
{
    SeasonSchedule season{};
    const QString path = platform::ProgramFile(kSeasonFileName);
    // A file that exists but fails to read is discarded entirely, so a partly read season never
    // reaches the tallies.
    if (QFileInfo(path).isFile() && !ReadSeasonFile(path, season).ok)
        season = SeasonSchedule{};
    return season;
}

SuperTableType RefreshSuperTable(const SeasonSchedule& season, int firstSlot, int lastSlot, SuperView view,
                                 bool spread)
{
    SuperTableType t{};
    ClearTeamTable(t);
    // Games are visited in the order ForEachCountedGame gives, and that order builds each streak.
    // A team number outside 1..kTablePositions is skipped.
    ForEachCountedGame(season, firstSlot, lastSlot, [&](const GameRecord& g) {
        for (GameSide side : creditedSides(g, view)) {
            const int team = TeamOf(g, side);
            if (!validTeam(team))
                continue;
            SuperTeamRecord& r = t[team];
            const GameResult result = superResult(g, side, view, spread);
            r.PointsFor += ScoreOf(g, side);
            r.PointsAgainst += ScoreOf(g, OtherSide(side));
            AddResult(r, result);
            r.Streak = AddToStreak(r.Streak, result);
            if (IsConferenceGame(g))
                AddResult(r.ConferenceWins, r.ConferenceLosses, r.ConferenceTies, result);
            if (IsDivisionGame(g))
                AddResult(r.DivisionWins, r.DivisionLosses, r.DivisionTies, result);
            if (side == GameSide::Home)
                AddResult(r.HomeWins, r.HomeLosses, r.HomeTies, result);
            else
                AddResult(r.RoadWins, r.RoadLosses, r.RoadTies, result);
        }
    });
    // Non-conference records are derived only after every game is counted, and the sort comes last
    // so the returned table is in standings order.
    DeriveNonConferenceRecords(t);
    SortStandings(TablePositions(t));
    return t;
}

void DeriveNonConferenceRecords(SuperTableType& table)
{
    for (int i = 1; i <= kTablePositions; ++i) {
        SuperTeamRecord& r = table[i];
        // Overall 10-6-1 with conference 7-5-0 gives non-conference 3-1-1.
        r.NonConferenceWins = r.Wins - r.ConferenceWins;
        r.NonConferenceLosses = r.Losses - r.ConferenceLosses;
        r.NonConferenceTies = r.Ties - r.ConferenceTies;
    }
}

QString SuperTriple(int wins, int losses, int ties)
{
    // (9, 7, 1) gives "9 - 7 - 1".
    return QString::number(wins) + QStringLiteral(" - ") + QString::number(losses) + QStringLiteral(" - ") +
           QString::number(ties);
}

QVector<SuperRow> FillSuperList(const TeamNameTables& names, const SuperTableType& table)
{
    QVector<SuperRow> rows;
    for (int d = 0; d < kDivisionCount; ++d) {
        // The blank row separates the four NFC divisions from the four AFC ones.
        if (d == 4) {
            SuperRow blank;
            blank.cells[0] = QStringLiteral(" ");
            rows << blank;
        }
        SuperRow heading;
        heading.cells[0] = QString::fromLatin1(kDivisionHeadings[d]);
        rows << heading;
        // Scanning positions in table order lists each division's clubs in standings order. Only
        // teams 1..32 qualify, so with four clubs per division the rows are 8 headings + 32 clubs
        // + 1 blank = 41.
        for (int pos = 1; pos <= kTablePositions; ++pos) {
            const SuperTeamRecord& r = table[pos];
            if (r.Team < 1 || r.Team > 32 || DivisionIndexOf(r.Team) != d)
                continue;
            SuperRow row;
            row.team = r.Team;
            row.cells = {names.TeamLocations[r.Team],
                         SuperTriple(r.Wins, r.Losses, r.Ties),
                         QString::number(r.PointsFor),
                         QString::number(r.PointsAgainst),
                         streakCell(r.Streak),
                         SuperTriple(r.HomeWins, r.HomeLosses, r.HomeTies),
                         SuperTriple(r.RoadWins, r.RoadLosses, r.RoadTies),
                         SuperTriple(r.DivisionWins, r.DivisionLosses, r.DivisionTies),
                         SuperTriple(r.ConferenceWins, r.ConferenceLosses, r.ConferenceTies),
                         SuperTriple(r.NonConferenceWins, r.NonConferenceLosses, r.NonConferenceTies)};
            rows << row;
        }
    }
    return rows;
}

QStringList SuperListHeadings()
{
    return {QStringLiteral("Standings"), QStringLiteral("Overall"), QStringLiteral("PF"), QStringLiteral("PA"),
            QStringLiteral("Streak"),    QStringLiteral("At Home"), QStringLiteral("On Road"),
            QStringLiteral("Division"),  QStringLiteral("Conf."),   QStringLiteral("Non-Conf.")};
}

QStringList SuperSiteHeadings()
{
    QStringList h = SuperListHeadings();
    h.last() = QStringLiteral("Non Conf.");
    return h;
}

PageWriter BuildSuperPage(const AppState& s, const SuperPageInput& in)
{
    const QString title = QStringLiteral("NFL Super Standings");
    const QString titleFont = QStringLiteral("<FONT COLOR=\"") + s.NFLPageTitleColor + QLatin1Char('"');
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WriteNFLPageHeadTiled(page, s, title, s.PageHoverColor, s.NFLPageTransition);
    WriteNFLPageBodyTop(page, s, title);
    if (s.NFLPageScrolling != 0)
        WriteScrollingBackgroundScript(page, s);
    // The title font prefix is left open, so each use appends its own closing ">".
    page.Line(titleFont + QStringLiteral(" ><B>From ") + HtmlEscape(in.firstYear) + QLatin1Char('-') +
              HtmlEscape(in.firstWeek) + QStringLiteral("  To  ") + HtmlEscape(in.lastYear) + QLatin1Char('-') +
              HtmlEscape(in.lastWeek) + QStringLiteral("</B></FONT></TD>"));
    // In the Overall view only the spread line can appear; without view lines, two paragraph
    // breaks stand in their place.
    if (in.viewLines) {
        page.Line(QStringLiteral("<BR>"));
        if (in.view == SuperView::AsFavorites)
            page.Line(titleFont + QStringLiteral("><B>As Favorites</B></FONT><BR>"));
        else if (in.view == SuperView::AsUnderdogs)
            page.Line(titleFont + QStringLiteral("><B>As Underdogs</B></FONT><BR>"));
        if (in.spread)
            page.Line(titleFont + QStringLiteral("><B>Vs. Spread</FONT></B><BR>"));
        page.Line(QStringLiteral("<P>"));
    } else {
        page.Line(QStringLiteral("<P>"));
        page.Line(QStringLiteral("<P>"));
    }
    page.Line(QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >"));
    page.Line(QStringLiteral("<TR BGCOLOR=\"#000000\">"));
    for (const QString& h : in.headings)
        page.Line(QStringLiteral("<TD ALIGN=MIDDLE><FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" SIZE=\"-2\">&nbsp;") +
                  HtmlEscape(h) + QStringLiteral("&nbsp;</FONT></TD>"));
    page.Line(QStringLiteral("</TR>"));
    for (const SuperRow& row : in.rows) {
        page.Line(QStringLiteral("<TR>"));
        const QString first = row.cells[0];
        const QString trimmed = first.trimmed();
        QString cell = QStringLiteral("<TD ALIGN=LEFT>") + kCellFont;
        // Division headings are bolded. A club row gets the picture named by its team number. The
        // blank row, " " trimmed to empty, gets a non-breaking space.
        if (trimmed.startsWith(QLatin1String("NFC")) || trimmed.startsWith(QLatin1String("AFC")))
            cell += QStringLiteral("<B>") + HtmlEscape(first) + QStringLiteral("</B></FONT></TD>");
        else if (!trimmed.isEmpty())
            cell += QStringLiteral("<img src=\"") + QString::number(row.team) + QStringLiteral(".gif\">&nbsp;") +
                    HtmlEscape(first) + QStringLiteral("</FONT></TD>");
        else
            cell += QStringLiteral("&nbsp;</FONT></TD>");
        page.Line(cell);
        // Heading and blank rows have empty cells 1..9; these become non-breaking spaces so the
        // table cells keep their borders.
        for (int c = 1; c < 10; ++c)
            page.Line(QStringLiteral("<TD ALIGN=MIDDLE>") + kCellFont +
                      (row.cells[c].isEmpty() ? QStringLiteral("&nbsp;") : HtmlEscape(row.cells[c])) +
                      QStringLiteral("</FONT></TD>"));
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("</TABLE><P>"));
    WriteNflPageEnd(page, s);
    return page;
}

void SuperStandingsModel::Load(const AppState& s)
{
    SuperSeason = ReadSuperSeason();
    StartWeekIndex = 0;
    // Slots are zero-based, week n being slot n - 1. A current week of 0 still gives slot 0.
    EndWeekIndex = std::max(0, s.CurrentWeek - 1);
    View = SuperView::Overall;
    Spread = false;
    Loaded = true;
    Refresh(s);
}

void SuperStandingsModel::Refresh(const AppState& s)
{
    SuperTable = RefreshSuperTable(SuperSeason, StartWeekIndex, EndWeekIndex, View, Spread);
    Rows = FillSuperList(s, SuperTable);
}

StoreResult SuperStandingsModel::BuildWebPage(const AppState& s)
{
    // Load runs only on the first use. The season is re-read regardless, and SuperTable is
    // overwritten, while Rows keeps what the window last showed.
    if (!Loaded)
        Load(s);
    SuperSeason = ReadSuperSeason();
    // No clamp here: a current week of 0 makes the last slot -1, so no week is counted.
    SuperTable = RefreshSuperTable(SuperSeason, 0, s.CurrentWeek - 1, SuperView::Overall, false);
    SuperPageInput in;
    in.headings = SuperSiteHeadings();
    in.rows = FillSuperList(s, SuperTable);
    const QString year = QString::number(s.SeasonYear);
    in.firstYear = year;
    in.firstWeek = QStringLiteral("Week 1");
    in.lastYear = year;
    in.lastWeek = QStringLiteral("Week ") + QString::number(s.CurrentWeek);
    return BuildSuperPage(s, in).Save(WebPagePath(s, kSuperPageName));
}

SuperStandingsModel& SuperStandings()
{
    // Built on the first call and shared by every later one, so the window and the site build see
    // the same state.
    static SuperStandingsModel model;
    return model;
}
