/*
 * Scores the margin side pool and produces its outputs. ComputeMarginStandings reads the override
 * and prize from the ini file and rebuilds s.MarginEntries. It then runs ScoreMarginPool,
 * TotalMarginEntries and SortMarginEntries in that order and returns a copy of the sorted rows,
 * which the grid, list-file and page writers read in the order given. A week's score is the picked
 * game's margin, with or without point spreads, added on a win and subtracted on a loss. A
 * missed-week or duplicate-pick rule can replace it with a penalty. The two pick checks at the end
 * read the players' own MarginPick arrays, not scored rows.
 */
#include "sidepools/margin/MarginPool.h"

#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Any team code outside 0..kTeamTextCodes-1, negative included, gives an empty string instead of
// reading past the table.
QString teamText(const QString (&table)[kTeamTextCodes], int team)
{
    return team >= 0 && team < kTeamTextCodes ? table[team] : QString();
}

// A penalty replaces the week's margin by minus its amount (never "-0").
float penalty(float amount) { return amount == 0.0f ? 0.0f : -amount; }

} // namespace

// Each nonzero setting becomes true. The override is not taken from AppState but passed in, as
// read from the ini file by ReadMarginOverride.
MarginRules MarginRulesOf(const AppState& s, int marginOverride)
{
    MarginRules r;
    r.UseLines = s.MarginUseLines != 0;
    r.MissedWeeks = s.MarginMissedWeeks != 0;
    r.NoDups = s.MarginNoDups != 0;
    r.StartWeek = s.MarginStartWeek;
    r.Override = marginOverride;
    return r;
}

// Week slots are zero-based (slot 0 is headed week 1), and a negative start week counts from slot
// 0.
int MarginFirstWeekSlot(int startWeek) { return std::max(0, startWeek); }

// Counts the slots from the first pool slot through kMarginLastWeekSlot; a start past the last
// slot gives 0, not a negative count.
int MarginPoolWeekCount(int startWeek)
{
    return std::max(0, kMarginLastWeekSlot + 1 - MarginFirstWeekSlot(startWeek));
}

// Rounds half to even, so "2.5" gives 2 and "3.5" gives 4. A non-finite value gives 0, meaning no
// override, and the clamp keeps a huge value inside int before the conversion.
int MarginOverrideFromText(const QString& text)
{
    const double v = RoundHalfEven(LeadingNumber(text));
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

// A missing key gives "0", meaning no override; the scoring and page treat only a value above 0 as
// an override.
int ReadMarginOverride(const QString& iniPath)
{
    return MarginOverrideFromText(platform::GetPrivateProfileString(
        QStringLiteral("Margin"), QStringLiteral("Override"), QStringLiteral("0"), 11, iniPath));
}

// Wins and WeekMargins are added to rather than set, so the rows must not have been scored
// already; ComputeMarginStandings rebuilds them just before. Each member's pick for a week is
// matched against that week's games. The week's largest margin over all played games is kept for
// the penalty rules, whether or not the member picked that game.
void ScoreMarginPool(QVector<MarginEntryRecord>& rows, const SeasonSchedule& schedule, const MarginRules& rules)
{
    const int first = MarginFirstWeekSlot(rules.StartWeek);
    for (MarginEntryRecord& row : rows) {
        for (int w = first; w <= kMarginLastWeekSlot; ++w) {
            const int pick = row.Picks[w];
            float largest = 0;
            int scheduled = 0, played = 0;
            for (int g = 0; g < kGameSlots; ++g) {
                const GameRecord& game = schedule.games[g][w];
                // A slot with both teams 0 is empty and does not count as scheduled.
                if (game.HomeTeam == 0 && game.AwayTeam == 0)
                    continue;
                ++scheduled;
                if (!game.IsPlayed())
                    continue;
                ++played;
                float home, away;
                // With spreads, each side's spread is added to its score before the margin is
                // taken. Home 24 with spread -3.5 against 17 gives 20.5 to 17, a margin of 3.5 and
                // a home win.
                if (rules.UseLines) {
                    home = float(game.HomeScore) + game.HomeSpread;
                    away = float(game.AwayScore) + game.AwaySpread;
                } else {
                    home = float(game.HomeScore);
                    away = float(game.AwayScore);
                }
                const float margin = std::fabs(home - away);
                // Only the largest margin is rounded half to even when spreads are used, so 3.5 is
                // kept as 4 there while the picked game's own margin stays 3.5.
                if (margin > largest)
                    largest = rules.UseLines ? float(RoundHalfEven(margin)) : margin;
                // A week with no pick, or a game the pick is not in, adds nothing to the member's
                // score. The game still counts toward largest.
                if (pick == 0 || (pick != game.HomeTeam && pick != game.AwayTeam))
                    continue;
                // A tie sets the week's margin to 0 and leaves Results untouched. Otherwise the
                // pick wins when it is the home team with home ahead, or the away team with away
                // ahead: an away pick with 17 to 24 compares false with false and wins.
                if (home == away) {
                    row.WeekMargins[w] = 0;
                } else if ((pick == game.HomeTeam) == (home > away)) {
                    row.Results[w] = 1;
                    ++row.Wins;
                    row.WeekMargins[w] += margin;
                } else {
                    row.Results[w] = 2;
                    row.WeekMargins[w] -= margin;
                }
            }

            // A week counts as missed only when it has games, all of them are played and there is
            // no pick, so a week still in progress is not charged.
            const bool missed = scheduled > 0 && played == scheduled && pick == 0;
            // A duplicate is a team already picked in an earlier week, counting from the first
            // pool slot.
            bool duplicate = false;
            if (pick != 0)
                for (int v = first; v < w && !duplicate; ++v)
                    duplicate = row.Picks[v] == pick;
            // A charged duplicate loses the win it just scored, since the penalty below turns the
            // week into a loss.
            const bool dupCharged = duplicate && (rules.Override > 0 || rules.NoDups);
            if (dupCharged && row.Results[w] == 1)
                --row.Wins;

            // The rules are applied in order, and each later one replaces the amount. With
            // Override 10 and MissedWeeks on, a missed week whose largest margin is 14 is charged
            // 14. Under NoDups, a duplicate is charged the override only without spreads and with
            // an override above 0, otherwise the largest margin. A duplicate with no override and
            // NoDups off is scored like any other pick.
            bool charged = false;
            float amount = 0;
            if (rules.Override > 0 && (missed || duplicate)) {
                charged = true;
                amount = float(rules.Override);
            }
            if (rules.MissedWeeks && missed) {
                charged = true;
                amount = largest;
            }
            if (rules.NoDups && duplicate) {
                charged = true;
                amount = !rules.UseLines && rules.Override > 0 ? float(rules.Override) : largest;
            }
            // A charge replaces whatever margin the pick earned and marks the week lost.
            if (charged) {
                row.Results[w] = 2;
                row.WeekMargins[w] = penalty(amount);
            }
        }
    }
}

void TotalMarginEntries(QVector<MarginEntryRecord>& rows, int startWeek)
{
    // TotalMargin is overwritten, not added to, and counts only weeks from the first pool slot.
    for (MarginEntryRecord& row : rows) {
        float total = 0;
        for (int w = MarginFirstWeekSlot(startWeek); w <= kMarginLastWeekSlot; ++w)
            total += row.WeekMargins[w];
        row.TotalMargin = total;
    }
}

void SortMarginEntries(QVector<MarginEntryRecord>& rows)
{
    // Highest total comes first, then most wins; stable_sort keeps the incoming order when both
    // are equal. Wins break ties here whatever MarginTieBreak is set to; that flag only adds a
    // rule line to the page.
    std::stable_sort(rows.begin(), rows.end(), [](const MarginEntryRecord& a, const MarginEntryRecord& b) {
        if (a.TotalMargin != b.TotalMargin)
            return a.TotalMargin > b.TotalMargin;
        return a.Wins > b.Wins;
    });
}

MarginStandings ComputeMarginStandings(AppState& s)
{
    // The order matters: entries are rebuilt before scoring, and totals must exist before sorting.
    // The prize is also stored in AppState as MarginPrize, and m.Rows copies s.MarginEntries as
    // sorted.
    MarginStandings m;
    m.Override = ReadMarginOverride(s.IniPath);
    s.MarginPrize = ReadMarginPrize(s.IniPath);
    m.Prize = s.MarginPrize;
    BuildMarginList(s);
    ScoreMarginPool(s.MarginEntries, s.Schedule, MarginRulesOf(s, m.Override));
    TotalMarginEntries(s.MarginEntries, s.MarginStartWeek);
    SortMarginEntries(s.MarginEntries);
    m.Rows = s.MarginEntries;
    return m;
}

// ---------------------------------------------------------------------------
// Grid

int MarginGridRowCount(int members) { return members < 18 ? 18 : members + 2; }

// Two columns are added to the pool weeks, for Player and Wins, matching MarginGridHeadings.
int MarginGridColumnCount(int startWeek) { return MarginPoolWeekCount(startWeek) + 2; }

QStringList MarginGridHeadings(int startWeek)
{
    // Slot w is headed Wk(w+1), so slot 0 shows as Wk1.
    QStringList h{QStringLiteral("Player")};
    for (int w = MarginFirstWeekSlot(startWeek); w <= kMarginLastWeekSlot; ++w)
        h << QStringLiteral("Wk") + QString::number(w + 1);
    h << QStringLiteral("Wins");
    return h;
}

QString MarginTotalText(float total)
{
    // Only a positive total gets a plus sign: 12 gives "(+12)" and 0 gives "(0)".
    return (total > 0 ? QStringLiteral("(+") : QStringLiteral("(")) + FormatNumber(total) + QLatin1Char(')');
}

QVector<MarginGridRow> MarginGridRows(const QVector<MarginEntryRecord>& rows, const QVector<PlayerRecord>& players,
                                      const TeamNameTables& teams, int startWeek)
{
    QVector<MarginGridRow> out;
    out.reserve(rows.size());
    for (const MarginEntryRecord& row : rows) {
        MarginGridRow g;
        // Rows keep the order given. A PlayerIndex outside Players leaves the name empty, and the
        // name and bracketed total go on two lines.
        const QString name = row.PlayerIndex >= 0 && row.PlayerIndex < players.size()
                                 ? players[row.PlayerIndex].PlayingName
                                 : QString();
        g.PlayerText = name + QLatin1Char('\n') + MarginTotalText(row.TotalMargin);
        for (int w = MarginFirstWeekSlot(startWeek); w <= kMarginLastWeekSlot; ++w) {
            MarginGridCell c;
            const int pick = row.Picks[w];
            const float m = row.WeekMargins[w];
            // A week with no pick and a zero margin stays blank, while no pick with a margin is a
            // penalty, shown as "xxx" and the margin. A pick with a positive margin gets a plus
            // sign, and any other pick shows the margin as formatted.
            if (pick == 0 && m == 0)
                c.Text.clear();
            else if (pick == 0)
                c.Text = QStringLiteral("xxx\n") + FormatNumber(m);
            else if (m > 0)
                c.Text = teamText(teams.TeamCityAbbrs, pick) + QStringLiteral("\n+") + FormatNumber(m);
            else
                c.Text = teamText(teams.TeamCityAbbrs, pick) + QLatin1Char('\n') + FormatNumber(m);
            // Results 1 and 2 set the cell's result. Any other value, as after a tie, leaves
            // c.Result as MarginGridCell sets it.
            if (row.Results[w] == 1)
                c.Result = MarginCellResult::Won;
            else if (row.Results[w] == 2)
                c.Result = MarginCellResult::Lost;
            g.Weeks.append(c);
        }
        g.WinsText = FormatNumber(row.Wins);
        out.append(g);
    }
    return out;
}

// ---------------------------------------------------------------------------
// List file

QStringList MarginListLines(const QVector<MarginEntryRecord>& rows, const QVector<PlayerRecord>& players,
                            const TeamNameTables& teams, int startWeek, int currentWeek)
{
    QStringList lines;
    // CurrentWeek is one-based, so currentWeek - 1 is the current week's own slot and that week is
    // included. With CurrentWeek 5 and start week 2, slots 2 to 4 give three lines per member. The
    // end is also capped at the last player week slot.
    const int last = std::min(currentWeek - 1, kPlayerWeekSlots - 1);
    for (const MarginEntryRecord& row : rows) {
        const QString name = row.PlayerIndex >= 0 && row.PlayerIndex < players.size()
                                 ? players[row.PlayerIndex].PlayingName.trimmed()
                                 : QString();
        for (int w = std::max(0, startWeek); w <= last; ++w)
            lines << name + QLatin1Char(',') + teamText(teams.TeamLocations, row.Picks[w]).trimmed();
    }
    return lines;
}

// The list file goes to the program folder, not to the web page folder.
QString MarginListFilePath() { return platform::ProgramFile(kMarginListFileName); }

StoreResult WriteMarginListFile(const AppState& s, const MarginStandings& standings)
{
    // s is passed as both the players' source and the TeamNameTables.
    return WriteTextLines(MarginListFilePath(),
                          MarginListLines(standings.Rows, s.Players, s, s.MarginStartWeek, s.CurrentWeek));
}

// ---------------------------------------------------------------------------
// Page

namespace {

// Page cells share this black, smaller font; kWhiteHeading is the white-text cell used on the
// black heading rows.
const QString kFont = QStringLiteral("<FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-1\">");
const QString kWhiteHeading =
    QStringLiteral("<TD ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" SIZE=\"-1\">");
const QString kPlain = QStringLiteral("<TD ALIGN=CENTER>") + kFont;

// Opens a centred cell with the given background colour, used for the win, loss and white cells.
QString colouredOpener(const QString& colour)
{
    return QStringLiteral("<TD ALIGN=CENTER BGCOLOR=\"") + colour + QStringLiteral("\">") + kFont;
}

// Spans five columns, the legend's width when the prize column is shown: three colour codes, pool
// size and prize.
QString ruleRow(const QString& text)
{
    return QStringLiteral("<TR><TD COLSPAN=5 ALIGN=CENTER BGCOLOR=\"#FFFFFF\">") + kFont + text +
           QStringLiteral("</FONT></TD></TR>");
}

// Writes one CSS class for the title. The page prints the pool name in three DIVs (highlight,
// shade, fill), and the negative top margins pull the later ones up over the first so the three
// colours overlap into one shaded title.
void titleLayer(PageWriter& page, const char* name, const char* colour, const char* top, const char* left)
{
    page.Line(QStringLiteral(".%1{").arg(QLatin1String(name)));
    page.Line(QStringLiteral("   color:%1;").arg(QLatin1String(colour)));
    page.Line(QStringLiteral("   margin-top:%1;").arg(QLatin1String(top)));
    page.Line(QStringLiteral("   margin-left:%1;").arg(QLatin1String(left)));
    page.Line(QStringLiteral("   font-weight:bold;"));
    page.Line(QStringLiteral("   font-size:34px;"));
    page.Line(QStringLiteral("   }"));
    page.Line();
}

} // namespace

// Writes the page in one pass. The head carries no-cache meta tags and the title styles. The body
// holds the optional top menu, the three-layer title, the legend and rules table, the standings
// table and a footer with the pool title. The pool name, prize, player names, team abbreviations
// and pool title are escaped, and rows appear in standings order.
void WriteMarginStandingsPage(PageWriter& page, const AppState& s, const MarginStandings& standings)
{
    page.Lines({QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), PageCharsetLine(),
                QStringLiteral("<meta http-equiv=\"Pragma\" content=\"no-cache\">"),
                QStringLiteral("<meta http-equiv=\"Expires\" content=\"-1\">"),
                QStringLiteral("<meta http-equiv=\"cache-control\" content=\"no-cache\">"),
                QStringLiteral("<TITLE></TITLE>"), QString()});
    page.Lines({QStringLiteral("<STYLE>"), QStringLiteral("<!--"), QStringLiteral("body{"),
                QStringLiteral("  background-image:url(margin.gif);"),
                QStringLiteral("  background-color:#000000;"), QStringLiteral("  color:red;"),
                QStringLiteral("   font-family: Arial, Helvetica;"), QStringLiteral("   }"), QString()});
    titleLayer(page, "highlight", "red", "-1px", "-2px");
    titleLayer(page, "shade", "black", "-36px", "+2px");
    titleLayer(page, "fill", "darkred", "-42px", "0px");
    page.Lines({QStringLiteral("a:hover {color:  }"), QStringLiteral("-->"), QStringLiteral("</STYLE>"),
                QStringLiteral("</HEAD>")});
    // With the top menu on every page, a spacer paragraph and the menu scripts are written before
    // the body.
    if (s.TopMenuOnAllPages) {
        page.Line(QStringLiteral("<P>&nbsp;</P>"));
        WriteTopMenuScripts(page, s);
    }

    const QString poolName = HtmlEscape(s.MarginPoolName);
    page.Lines({QStringLiteral("<BODY>"), QStringLiteral("<CENTER>"),
                QStringLiteral("<DIV CLASS=\"highlight\">") + poolName + QStringLiteral("</DIV>"),
                QStringLiteral("<DIV CLASS=\"shade\">") + poolName + QStringLiteral("</DIV>"),
                QStringLiteral("<DIV CLASS=\"fill\">") + poolName + QStringLiteral("</DIV>"),
                QStringLiteral("<P></p>"), QString()});

    // Legend and rules.
    const bool showPrize = LeadingNumber(standings.Prize) > 0;
    // The prize column appears only when the prize text starts with a number above 0, and the text
    // is then shown as entered.
    page.Line(QStringLiteral("<TABLE BORDER=1 CELLPADDING=2 BGCOLOR=BLACK>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD COLSPAN=3 ALIGN=CENTER><FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" "
                             "SIZE=\"-1\">Color Codes</FONT></TD>"));
    page.Line(kWhiteHeading + QStringLiteral("Pool Size</FONT></TD>"));
    if (showPrize)
        page.Line(kWhiteHeading + QStringLiteral("Prize $$</FONT></TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(colouredOpener(kMarginWinHtml) + QStringLiteral("Win</FONT></TD>"));
    page.Line(colouredOpener(kMarginLossHtml) + QStringLiteral("Loss</FONT></TD>"));
    page.Line(colouredOpener(QStringLiteral("#FFFFFF")) + QStringLiteral("Tie</FONT></TD>"));
    // The pool size shown is the number of scored rows.
    page.Line(colouredOpener(QStringLiteral("#FFFFFF")) + FormatNumber(standings.Rows.size()) +
              QStringLiteral("</FONT></TD>"));
    if (showPrize)
        page.Line(colouredOpener(QStringLiteral("#FFFFFF")) + HtmlEscape(standings.Prize) +
                  QStringLiteral("</FONT></TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line(ruleRow(s.MarginUseLines ? QStringLiteral("Point Spreads Are In Use.")
                                       : QStringLiteral("Point Spreads Are Not Used.")));
    page.Line(ruleRow(QStringLiteral("Ties are Awarded Zero Points.")));
    // Both override rules are written together, since ScoreMarginPool applies an override above 0
    // to missed weeks and to duplicates alike.
    if (standings.Override > 0) {
        const QString amount = FormatNumber(standings.Override);
        page.Line(ruleRow(amount + QStringLiteral(" Points is Subtracted for Duplicate Pick<BR>"
                                                  "Winning Margins are Ignored")));
        page.Line(ruleRow(amount + QStringLiteral(" Points is Subtracted for Missed Week<BR>"
                                                  "Winning Margins are Ignored")));
    }
    if (s.MarginNoDups)
        page.Line(ruleRow(QStringLiteral("Largest Margin of Week is Subtracted for Duplicate Pick<BR>"
                                         "Winning Margins are Ignored")));
    if (s.MarginMissedWeeks)
        page.Line(ruleRow(QStringLiteral("Largest Margin of Week Subtracted for Missed Week")));
    if (s.MarginTieBreak)
        page.Line(ruleRow(QStringLiteral("Season Tiebreaker: Total Wins")));
    if (s.MarginUseLines)
        page.Line(ruleRow(QStringLiteral("Picks are vs. Point Spread")));
    page.Lines({QStringLiteral("</TABLE>"), QStringLiteral("<P></p>"), QString()});

    // Standings.
    const int first = MarginFirstWeekSlot(s.MarginStartWeek);
    page.Line(QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >"));
    page.Line(QStringLiteral("<TR BGCOLOR=\"#000000\">"));
    page.Line(kWhiteHeading + QStringLiteral("Player / Week</TD>"));
    for (int w = first; w <= kMarginLastWeekSlot; ++w)
        page.Line(kWhiteHeading + QString::number(w + 1) + QStringLiteral("</TD>"));
    page.Line(kWhiteHeading + QStringLiteral("Wins</TD>"));
    page.Line(QStringLiteral("</TR>"));
    const QString winOpener = colouredOpener(kMarginWinHtml);
    const QString lossOpener = colouredOpener(kMarginLossHtml);
    for (const MarginEntryRecord& row : standings.Rows) {
        const QString name = row.PlayerIndex >= 0 && row.PlayerIndex < s.Players.size()
                                 ? s.Players[row.PlayerIndex].PlayingName.trimmed()
                                 : QString();
        page.Line(QStringLiteral("<TR>"));
        page.Line(kPlain + HtmlEscape(name) + (row.TotalMargin > 0 ? QStringLiteral("<BR>(+") : QStringLiteral("<BR>(")) +
                  FormatNumber(row.TotalMargin) + QStringLiteral(")</TD>"));
        for (int w = first; w <= kMarginLastWeekSlot; ++w) {
            const int pick = row.Picks[w];
            const QString abbr = HtmlEscape(teamText(s.TeamCityAbbrs, pick));
            const QString margin = FormatNumber(row.WeekMargins[w]);
            // A loss with no pick is a penalty and shows "xxx". A pick with neither win nor loss,
            // as after a tie, shows plain, and a week with no pick and no loss is a blank cell.
            // Unlike the grid, the margin here has no plus sign.
            if (row.Results[w] == 2)
                page.Line(lossOpener + (pick ? abbr : QStringLiteral("xxx")) + QStringLiteral("<BR>") + margin +
                          QStringLiteral("</TD>"));
            else if (row.Results[w] == 1)
                page.Line(winOpener + abbr + QStringLiteral("<BR>") + margin + QStringLiteral("</TD>"));
            else if (pick)
                page.Line(kPlain + abbr + QStringLiteral("<BR>") + margin + QStringLiteral("</TD>"));
            else
                page.Line(kPlain + QStringLiteral("&nbsp;</TD>"));
        }
        page.Line(kPlain + FormatNumber(row.Wins) + QStringLiteral("</TD>"));
        page.Line(QStringLiteral("</TR>"));
    }

    page.Line(QStringLiteral("</TABLE><P></p>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"red\" >Copyright &#169 2017<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

StoreResult SaveMarginStandingsPage(const AppState& s, const MarginStandings& standings, QString* path)
{
    PageWriter page;
    WriteMarginStandingsPage(page, s, standings);
    const QString target = WebPagePath(s, kMarginStandingsPageName);
    // The target path is handed back before saving, so the caller has it even when saving fails.
    if (path)
        *path = target;
    return page.Save(target);
}

// ---------------------------------------------------------------------------
// Picks checks

QStringList MarginDuplicatePickNames(const QVector<PlayerRecord>& players, int playerCount, int startWeek)
{
    QStringList names;
    // playerCount is capped at the list's size.
    const int n = std::min<int>(playerCount, players.size());
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = players[i];
        // Only margin-pool members are checked.
        if (p.MarginMember == 0)
            continue;
        // Every pair of pool weeks is compared, and a name is added once per matching pair, so one
        // team picked in slots 2, 5 and 9 adds the name three times.
        for (int j = std::max(startWeek, 0); j <= kMarginLastWeekSlot - 1; ++j)
            for (int k = j + 1; k <= kMarginLastWeekSlot; ++k)
                if (p.MarginPick[j] != 0 && p.MarginPick[j] == p.MarginPick[k])
                    names << p.PlayingName.trimmed();
    }
    return names;
}

QStringList MarginMissingPickNames(const QVector<PlayerRecord>& players, int playerCount, int startWeek,
                                   int weekSlot)
{
    QStringList names;
    // A slot outside the player week slots gives an empty list.
    if (weekSlot < 0 || weekSlot >= kPlayerWeekSlots)
        return names;
    // Rows come from BuildMarginList over the given players. Each row's PlayerIndex is used
    // directly to read that player's own MarginPick for the slot, not the scored row.
    for (const MarginEntryRecord& row : BuildMarginList(players, playerCount, startWeek)) {
        const PlayerRecord& p = players[row.PlayerIndex];
        if (p.MarginPick[weekSlot] == 0)
            names << p.PlayingName.trimmed();
    }
    return names;
}
