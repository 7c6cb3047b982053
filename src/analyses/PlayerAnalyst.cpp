/*
 * Builds a member's personalised handicapping record for a range of weeks. TallyAnalyst scores
 * each of the member's picks and adds wins, losses, ties and points to the summary, team and
 * division tables. ComputeAnalystRecords runs six such tallies, and BuildPlayerAnalystView turns
 * the tables into fixed-width row texts. The output functions lay that one view out as screen
 * lines, clipboard lines, a printout or an HTML page. The "against" view is never tallied; it is
 * derived as involving minus on, and PointsShown decides throughout whether the value column is
 * points won or win percentage.
 */
#include "analyses/PlayerAnalyst.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "nflstats/TeamRecordRules.h"
#include "pool/StandingsPages.h"
#include "season/SortedList.h"

namespace {

// Width of the team or division name column; names are cut or padded to it so that the number
// columns start at the same place.
constexpr int kNameWidth = 13;
// Conference codes as held in the games' HomeConference and AwayConference; any other value maps
// to no row.
constexpr int kAfc = 1, kNfc = 2;

// A negative count gives an empty string, so centring a text wider than 66 characters adds no
// indent.
QString spaces(int n) { return QString(qMax(0, n), QLatin1Char(' ')); }
QString right(int value, int width) { return QString::number(value).rightJustified(width); }
QString right(const QString& text, int width) { return text.rightJustified(width); }

// One decimal place of either the points won or the percentage; e.g. 7.5 points show as "7.5".
QString valueText(const AnalystTally& t, bool points) { return FormatFixed(points ? t.PointsWon : t.WinPct, 1); }

// A win adds the pick's full points and a tie half of them (e.g. 5 points give 2.5); a loss adds
// none, and unscored results change nothing.
void add(AnalystTally& t, PickResult result, int points)
{
    switch (result) {
    case PickResult::Win:
        ++t.Wins;
        t.PointsWon += float(points);
        break;
    case PickResult::Loss: ++t.Losses; break;
    case PickResult::Tie:
        ++t.Ties;
        t.PointsWon += float(points) / 2;
        break;
    case PickResult::None:
    case PickResult::Undecided: break;
    }
}

// Rows outside the table are dropped, so the -1 from sideConferenceRow and any code beyond the
// table leave no mark.
void addAt(QVector<AnalystTally>& table, int row, PickResult result, int points)
{
    if (row >= 0 && row < table.size())
        add(table[row], result, points);
}

// Picks the AFC or the NFC row of a pair; an unknown conference gives -1.
int sideConferenceRow(int conference, int afcRow, int nfcRow)
{
    return conference == kAfc ? afcRow : conference == kNfc ? nfcRow : -1;
}

// Centres on a 66-character line; e.g. a 20-character title gets (66 - 20) / 2 = 23 spaces.
QString centred66(const QString& text) { return spaces((66 - int(text.size())) / 2) + text; }

QString threeViews(const AnalystRow& r)
{
    // Each view is a 27-character row from RecordRowText, and the views are joined by five spaces.
    return r.Involving + spaces(5) + r.On + spaces(5) + r.Against;
}
QString twoViews(const AnalystRow& r) { return r.Involving + spaces(5) + r.On; }

QString valueWord(bool points) { return points ? QStringLiteral("Pts.") : QStringLiteral("Pct."); }

// Column titles over the three views, shared by the screen lines, the printout and the page.
const QString kViews3 = QStringLiteral(
    "    In Games Involving                  When Betting On               When Betting Against");

QString columnsHeading3(bool points)
{
    // The one-view heading is repeated three times, with the same five-space gap that the rows
    // use.
    const QString one = QStringLiteral("Team           W  L T   ") + valueWord(points);
    return one + spaces(5) + one + spaces(5) + one;
}

} // namespace

AnalystSettings AnalystSettingsOf(const StartupSettings& s)
{
    AnalystSettings a;
    // Spreads count only when SpreadsInUse is exactly "Yes", and points are shown only when the
    // weekly sort order is exactly "Points"; any other text gives straight-up scoring and win
    // percentage.
    a.AgainstSpread = s.SpreadsInUse == QLatin1String("Yes");
    a.TieRule = TieRuleOf(s.TieRule);
    a.PointsShown = s.WeeklySortOrder == QLatin1String("Points");
    return a;
}

QString SummaryCaption(int row)
{
    // Captions follow the summary row order: overall, then home and road for each conference, then
    // favourites and underdogs. A row out of range gives an empty caption.
    static const char* const kCaptions[kSummaryRows] = {
        " Overall Record ", " AFC Home Teams ", " AFC Road Teams ", " NFC Home Teams ", " NFC Road Teams ",
        " AFC Favorites ",  " AFC Underdogs ",  " NFC Favorites ",  " NFC Underdogs "};
    return row >= 0 && row < kSummaryRows ? QString::fromLatin1(kCaptions[row]) : QString();
}

int TeamDivision(int team) { return DivisionIndexOf(team); }

void TallyAnalyst(QVector<AnalystTally>& table, AnalystRows rows, const SeasonSchedule& schedule,
                  const PlayerRecord& member, int first, int last, const AnalystSettings& settings)
{
    // The range is clamped to the stored week slots, so callers may pass wider bounds; first
    // beyond last adds nothing.
    first = qMax(first, 0);
    last = qMin(last, kWeekSlots - 1);
    for (int w = first; w <= last; ++w)
        for (int g = 0; g < kGameSlots; ++g) {
            // A pick holds the chosen team's code, and 0 means no pick in that slot.
            const int p = member.Picks[std::size_t(w)][std::size_t(g)];
            if (p == 0)
                continue;
            // Each pick is scored with the member's own spread and tie settings; undecided or
            // unscored picks are skipped before any row is touched.
            const PickResult result = ScorePick(schedule, member, w, g, settings.AgainstSpread, settings.TieRule).Result;
            if (result == PickResult::None || result == PickResult::Undecided)
                continue;
            const int points = member.Points[std::size_t(w)][std::size_t(g)];
            const GameRecord& game = schedule.games[g][w];
            // A pick naming neither team of the game is neither home nor away. It still counts
            // overall, by teams involving and by its own team, but in no home, road, favourite or
            // underdog row.
            const bool home = p == game.HomeTeam, away = !home && p == game.AwayTeam;
            switch (rows) {
            case AnalystRows::HomeRoad:
                // Every decided pick counts in the overall row; the home or road row is chosen by
                // the conference of the side picked.
                addAt(table, OverallRecord, result, points);
                if (home)
                    addAt(table, sideConferenceRow(game.HomeConference, AfcHomeTeams, NfcHomeTeams), result, points);
                else if (away)
                    addAt(table, sideConferenceRow(game.AwayConference, AfcRoadTeams, NfcRoadTeams), result, points);
                break;
            case AnalystRows::FavUnd: {
                // A level spread has no favourite, so such games add to no favourite or underdog
                // row.
                if (game.HomeSpread == game.AwaySpread || (!home && !away))
                    break;
                // The home side is favourite when the away spread is larger; e.g. home -3 and away
                // 3 make home the favourite, so a home pick counts as a favourite pick.
                const bool homeFavourite = game.AwaySpread > game.HomeSpread;
                // Betting on the side that is favoured is a favourite pick; the conference used is
                // that of the side picked.
                const bool favourite = home == homeFavourite;
                const int conference = home ? game.HomeConference : game.AwayConference;
                addAt(table,
                      favourite ? sideConferenceRow(conference, AfcFavorites, NfcFavorites)
                                : sideConferenceRow(conference, AfcUnderdogs, NfcUnderdogs),
                      result, points);
                break;
            }
            case AnalystRows::TeamsInvolving:
                // Both teams of the game get the result, so these rows hold the member's record in
                // games the team played, whichever side was picked.
                addAt(table, game.HomeTeam, result, points);
                addAt(table, game.AwayTeam, result, points);
                break;
            // Only the picked team's row is counted; the against view is later derived from this
            // and the involving view.
            case AnalystRows::TeamsOn: addAt(table, p, result, points); break;
            case AnalystRows::DivisionsInvolving:
                addAt(table, TeamDivision(game.HomeTeam), result, points);
                addAt(table, TeamDivision(game.AwayTeam), result, points);
                break;
            case AnalystRows::DivisionsOn: addAt(table, TeamDivision(p), result, points); break;
            }
        }
}

void ComputeRecordPercents(QVector<AnalystTally>& table)
{
    // Only rows with at least one decided game get a percentage, so empty rows keep the tally's
    // default.
    for (AnalystTally& t : table)
        if (t.Wins + t.Losses + t.Ties > 0)
            t.WinPct = WinPercentage(t.Wins, t.Losses, t.Ties);
}

AnalystRecords ComputeAnalystRecords(const SeasonSchedule& schedule, const PlayerRecord& member, int first,
                                     int last, const AnalystSettings& settings)
{
    AnalystRecords r;
    r.Summary.resize(kSummaryRows);
    // Team tables have kAnalystTeamCodes + 1 rows, so team codes 1 to kAnalystTeamCodes index them
    // directly.
    r.TeamsInvolving.resize(kAnalystTeamCodes + 1);
    r.TeamsOn.resize(kAnalystTeamCodes + 1);
    r.DivisionsInvolving.resize(kDivisions);
    r.DivisionsOn.resize(kDivisions);
    // The summary takes two passes, home/road and favourite/underdog, which fill different rows of
    // one table. Only the home/road pass adds to the overall row, so each pick is counted there
    // once.
    const struct {
        QVector<AnalystTally>* table;
        AnalystRows rows;
    } tallies[] = {{&r.Summary, AnalystRows::HomeRoad},
                   {&r.Summary, AnalystRows::FavUnd},
                   {&r.TeamsInvolving, AnalystRows::TeamsInvolving},
                   {&r.DivisionsInvolving, AnalystRows::DivisionsInvolving},
                   {&r.TeamsOn, AnalystRows::TeamsOn},
                   {&r.DivisionsOn, AnalystRows::DivisionsOn}};
    for (const auto& t : tallies)
        TallyAnalyst(*t.table, t.rows, schedule, member, first, last, settings);
    // Percentages are worked out only after every tally, since they need the final counts; with
    // points shown they are never computed.
    if (!settings.PointsShown)
        for (QVector<AnalystTally>* table :
             {&r.Summary, &r.TeamsInvolving, &r.DivisionsInvolving, &r.TeamsOn, &r.DivisionsOn})
            ComputeRecordPercents(*table);
    return r;
}

AnalystTally AgainstTally(const AnalystTally& involving, const AnalystTally& on, bool pointsShown)
{
    AnalystTally a;
    // Against a team means its games that were not bet on it, so each count is involving minus on;
    // e.g. involving 6-3-1 and on 4-1-0 give 2-2-1.
    a.Wins = involving.Wins - on.Wins;
    a.Losses = involving.Losses - on.Losses;
    a.Ties = involving.Ties - on.Ties;
    a.PointsWon = involving.PointsWon - on.PointsWon;
    // The percentage is worked out again from the differences, not subtracted.
    if (!pointsShown && a.Wins + a.Losses + a.Ties > 0)
        a.WinPct = WinPercentage(a.Wins, a.Losses, a.Ties);
    return a;
}

QString SummaryValueText(const AnalystTally& t, bool pointsShown)
{
    // Total games come first, then wins, losses, ties and the value; e.g. 10 wins, 5 losses and 1
    // tie show a total of 16.
    return right(t.Wins + t.Losses + t.Ties, 3) + right(t.Wins, 6) + right(t.Losses, 4) + right(t.Ties, 2)
           + right(valueText(t, pointsShown), 7);
}

QString RecordRowText(const QString& name, const AnalystTally& t, bool pointsShown)
{
    // A location longer than the field is cut, so the columns stay in place.
    return name.left(kNameWidth).leftJustified(kNameWidth) + right(t.Wins, 3) + right(t.Losses, 3)
           + right(t.Ties, 2) + right(valueText(t, pointsShown), 6);
}

QString WonLossCaption(bool pointsShown)
{
    // Each caption ends in "Pts." or "Pct." to match the value column the rows carry.
    return QStringLiteral("Gms     W   L T    ") + valueWord(pointsShown);
}

QString TeamFrameCaption(bool pointsShown)
{
    return QStringLiteral(" Teams         W  L T   ") + valueWord(pointsShown) + QLatin1Char(' ');
}

QString DivisionFrameCaption(bool pointsShown)
{
    return QStringLiteral(" Divisions     W  L T   ") + valueWord(pointsShown) + QLatin1Char(' ');
}

PlayerAnalystView BuildPlayerAnalystView(const SeasonSchedule& schedule, const TeamNameTables& teams,
                                         const PlayerRecord& member, int first, int last,
                                         const AnalystSettings& settings)
{
    const bool points = settings.PointsShown;
    const AnalystRecords r = ComputeAnalystRecords(schedule, member, first, last, settings);
    PlayerAnalystView v;
    v.PointsShown = points;
    // The name goes through FixedText at the playing-name width and is then trimmed.
    v.Title = FixedText(member.PlayingName, kPlayingNameWidth).trimmed()
              + QStringLiteral("'s Personalized Handicapping Record");
    // Week slots are shown one-based; e.g. first 0 and last 16 read "Week 1 To Week 17".
    v.WeekLine = QStringLiteral("Week ") + QString::number(first + 1) + QStringLiteral(" To Week ")
                 + QString::number(last + 1);
    v.WonLossCaption = WonLossCaption(points);
    v.TeamCaption = TeamFrameCaption(points);
    v.DivisionCaption = DivisionFrameCaption(points);

    // Teams by location as the sorted lists show them; two teams of the same
    // location stay in team-code order, and each row's three views are of
    // one team.
    QStringList names;
    for (int code = 1; code <= kAnalystTeamCodes; ++code)
        names << teams.TeamLocations[code].trimmed().left(kNameWidth).leftJustified(kNameWidth);
    // SortedOrder gives indexes into names, and names begin at team code 1, so the code is the
    // index plus one.
    for (int i : SortedOrder(names)) {
        const int code = i + 1;
        const QString& name = names[i];
        // Each team row holds the involving, on and derived against texts for the same code.
        v.Teams.append({code, RecordRowText(name, r.TeamsInvolving[code], points),
                        RecordRowText(name, r.TeamsOn[code], points),
                        RecordRowText(name, AgainstTally(r.TeamsInvolving[code], r.TeamsOn[code], points), points)});
    }
    // Divisions stay in index order and are not sorted.
    for (int d = 0; d < kDivisions; ++d) {
        const QString name = DivisionName(d);
        v.Divisions.append({d, RecordRowText(name, r.DivisionsInvolving[d], points),
                            RecordRowText(name, r.DivisionsOn[d], points),
                            RecordRowText(name, AgainstTally(r.DivisionsInvolving[d], r.DivisionsOn[d], points),
                                          points)});
    }
    // Only the summary values are stored here; the captions are added when the lines are laid out.
    for (int row = 0; row < kSummaryRows; ++row)
        v.Summary[std::size_t(row)] = SummaryValueText(r.Summary[row], points);
    return v;
}

// ---------------------------------------------------------------------------
// Outputs

namespace {

// The nine summary lines with their indents (the favourite and underdog
// lines one more), an empty line after the overall line and after the home
// and road lines.
QStringList summaryLines(const PlayerAnalystView& v, int indent)
{
    QStringList lines;
    for (int row = 0; row < kSummaryRows; ++row) {
        lines << spaces(row >= AfcFavorites ? indent + 1 : indent) + SummaryCaption(row) + spaces(2)
                     + v.Summary[std::size_t(row)];
        // The blank lines split the summary into overall, home and road, and favourite and
        // underdog groups.
        if (row == OverallRecord || row == NfcRoadTeams)
            lines << QString();
    }
    return lines;
}

} // namespace

QStringList AnalystTextLines(const PlayerAnalystView& v)
{
    QStringList lines;
    // Screen text: a blank line, the centred title and week range, the three-view headings, the
    // teams, the divisions, then the conference summary indented by 20.
    lines << QString() << centred66(v.Title) << centred66(v.WeekLine) << QString() << kViews3 << QString()
          << columnsHeading3(v.PointsShown) << QString();
    for (const AnalystRow& r : v.Teams)
        lines << threeViews(r);
    lines << QString() << spaces(42) + QStringLiteral("Divisions") << QString();
    for (const AnalystRow& r : v.Divisions)
        lines << threeViews(r);
    lines << QString() << spaces(40) + QStringLiteral("Conferences") << QString() << spaces(38) + v.WonLossCaption
          << QString();
    lines += summaryLines(v, 20);
    return lines;
}

QStringList AnalystClipboardLines(const PlayerAnalystView& v)
{
    QStringList lines;
    // The clipboard text leaves out the against view and puts a NOTES: heading in its place; the
    // division and summary headings are indented less (26 and 25) to suit the narrower two-view
    // width.
    lines << centred66(v.Title) << centred66(v.WeekLine) << QString()
          << QStringLiteral("    In Games Involving                  When Betting On") << QString()
          << QStringLiteral("Team           W  L T   ") + valueWord(v.PointsShown) + spaces(5)
                 + QStringLiteral("Team           W  L T   ") + valueWord(v.PointsShown) + QStringLiteral("   NOTES:")
          << QString();
    for (const AnalystRow& r : v.Teams)
        lines << twoViews(r);
    lines << QString() << spaces(26) + QStringLiteral("Divisions") << QString();
    for (const AnalystRow& r : v.Divisions)
        lines << twoViews(r);
    // A 61-character rule separates the tables from the conference summary.
    lines << QString(61, QLatin1Char('-')) << QString() << spaces(25) + v.WonLossCaption << QString();
    lines += summaryLines(v, 7);
    return lines;
}

platform::PrintResult PrintAnalyst(platform::Printout& p, const PlayerAnalystView& v)
{
    // Positions are in twips: text starts 360 from the left, the header 240 from the top and the
    // footer 720 above the bottom.
    const double left = 360;
    const auto rule = [&p](int width, double from) {
        // Draws a horizontal rule at the current line, from the given x to the right edge.
        p.SetDrawWidth(width);
        p.Line(from, p.CurrentY(), p.ScaleWidth(), p.CurrentY());
    };
    const auto down = [&p](double twips) { p.SetCurrentY(p.CurrentY() + twips); };
    const auto centred = [&p](const QString& text) {
        p.SetCurrentX(p.ScaleWidth() / 2 - p.TextWidth(text) / 2);
        p.Print(text);
    };
    const auto at = [&p, left](const QString& text) {
        p.SetCurrentX(left);
        p.Print(text);
    };
    // Only the text after the indent is underlined, so the indent spaces carry no underline.
    const auto underlinedAfter = [&p, left](int indent, const QString& text) {
        p.SetCurrentX(left);
        p.PrintInline(spaces(indent));
        p.SetFontUnderline(true);
        p.Print(text);
        p.SetFontUnderline(false);
    };

    p.SetCurrentXY(left, 240);
    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(14);
    p.SetFontItalic(true);
    rule(3, 0);
    down(50);
    centred(QStringLiteral("The Pool Players Analyst"));
    p.SetFontItalic(false);
    down(50);
    rule(3, 0);
    p.Print();
    p.SetFontSize(10);
    centred(v.Title);
    centred(v.WeekLine);
    p.Print();

    // A fixed-pitch font keeps the padded columns lined up on paper.
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(8);
    at(kViews3);
    down(50);
    rule(2, left);
    down(50);
    // The printout adds a NOTES: heading after the three column headings.
    at(columnsHeading3(v.PointsShown) + QStringLiteral("    NOTES:"));
    down(50);
    rule(2, left);
    down(50);
    for (const AnalystRow& r : v.Teams)
        at(threeViews(r));
    p.Print();
    underlinedAfter(43, QStringLiteral("Divisions"));
    p.Print();
    for (const AnalystRow& r : v.Divisions)
        at(threeViews(r));
    p.Print();
    // Leaves an extra 360 twips before the conference section.
    down(360);
    underlinedAfter(42, QStringLiteral("Conferences"));
    p.Print();
    underlinedAfter(38, v.WonLossCaption);
    p.Print();
    for (const QString& line : summaryLines(v, 20))
        at(line);

    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(8);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    // The footer starts a fixed 720 twips above the bottom, however long the tables above it are.
    p.SetCurrentY(p.ScaleHeight() - 720);
    rule(3, 0);
    down(50);
    centred(QStringLiteral("Quillbrook 2017 - The Office Pool Manager"));
    p.SetFontItalic(false);
    centred(QStringLiteral("Every pick, every week, every member"));
    down(50);
    p.SetFontBold(false);
    rule(3, 0);
    // The result is whatever the printout reports after all the drawing.
    return p.Result();
}

namespace {

// The table opener and the cell opener of the analyst's pages.
void tableStart(PageWriter& page, const StartupSettings& s)
{
    const QString q = QStringLiteral("\"");
    // An invisible table drops the colours and border; otherwise a background graphic is added
    // only when PoolPageTableGraphicOn equals 1.
    if (s.PoolPageTableInvisible)
        page.Line(QStringLiteral("<TABLE BORDER=0 CELLPADDING=4>"));
    else
        page.Line(QStringLiteral("<TABLE ")
                  + (s.PoolPageTableGraphicOn == 1 ? QStringLiteral("BACKGROUND=") + q + s.PoolPageTableGraphic + q
                                                         + QStringLiteral(" ")
                                                   : QString())
                  + QStringLiteral("BGCOLOR=") + q + s.PoolPageTableColor + q
                  + QStringLiteral(" BORDER=2 CELLPADDING=4 BORDERCOLOR=") + q + s.PoolPageBorderColor + q
                  + QStringLiteral(" >"));
}

void pageTop(PageWriter& page, const StartupSettings& s)
{
    // Both analyst pages use the same title in the head and the body.
    const QString title = QStringLiteral("The Player Analyst");
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, title, s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, title, s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
}

void pageEnd(PageWriter& page, const StartupSettings& s)
{
    // The same closing as WriteAnalysesPageClose: the footer, the sound tag when one plays, then
    // the closing tags.
    WritePoolPageFooter(page, s, true);
    if (s.PoolPageSound)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

bool overUnderRow(const AnalystRow& r)
{
    // The match is on the start of the against text, which begins with the row's location name.
    return r.Against.startsWith(QLatin1String("Over")) || r.Against.startsWith(QLatin1String("Under"));
}

} // namespace

// e.g. n of 3 gives "panalyst3.htm".
QString AnalystPageName(int n) { return QStringLiteral("panalyst") + QString::number(n) + QStringLiteral(".htm"); }

PageWriter BuildAnalystPage(const StartupSettings& s, const PlayerAnalystView& v)
{
    const QString q = QStringLiteral("\"");
    PageWriter page;
    pageTop(page, s);
    page.Line(QStringLiteral("<H3><FONT COLOR=") + q + s.PoolPageTitleColor + q + QStringLiteral(" > ")
              + HtmlEscape(v.Title) + QStringLiteral(" </FONT></H3>"));
    if (s.PoolPageScrolling)
        WriteScrollingBackgroundScript(page, s);
    tableStart(page, s);
    // The PRE block keeps the fixed-width columns; the bold opened inside FONT is closed before
    // it, in matching order.
    page.Line(QStringLiteral("<TR><TD><FONT COLOR=") + q + s.PoolPageFontColor + q + QStringLiteral(" SIZE= -1 >")
              + (s.PoolPageBoldText ? QStringLiteral("<B>") : QString()) + QStringLiteral("<PRE>"));
    page.Line(QStringLiteral("<CENTER>") + v.WeekLine + QStringLiteral("</CENTER>"));
    page.Line();
    page.Line(kViews3);
    page.Line();
    page.Line(columnsHeading3(v.PointsShown));
    page.Line();
    // Locations come from the settings file: escaped like member text.
    for (const AnalystRow& r : v.Teams)
        if (!overUnderRow(r))
            page.Line(HtmlEscape(threeViews(r)));
    page.Line();
    page.Line(spaces(42) + QStringLiteral("Divisions"));
    page.Line();
    for (const AnalystRow& r : v.Divisions)
        page.Line(threeViews(r));
    page.Line();
    page.Line(spaces(40) + QStringLiteral("Conferences"));
    page.Line();
    page.Line(spaces(38) + v.WonLossCaption);
    page.Line();
    page.Lines(summaryLines(v, 20));
    page.Line(s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P>")
                                 : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P>"));
    // The back button goes to the previous page in the browser history, not to a fixed link.
    page.Line(QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"  BACK  \"onClick=\"history.go(-1)\"><P><P>"));
    pageEnd(page, s);
    return page;
}

PageWriter BuildAnalystLinkPage(const StartupSettings& s, const QVector<AnalystPageLink>& links)
{
    const QString q = QStringLiteral("\"");
    PageWriter page;
    pageTop(page, s);
    if (s.PoolPageScrolling)
        WriteScrollingBackgroundScript(page, s);
    page.Line(QStringLiteral("<P>"));
    tableStart(page, s);
    page.Line(QStringLiteral("<UL>"));
    page.Line(QStringLiteral("<TR>"));
    for (int i = 0; i < links.size(); ++i) {
        page.Line(QStringLiteral("<TD><B><LI><A HREF=") + q + links[i].FileName + q + QStringLiteral(">")
                  + HtmlEscape(links[i].Name) + QStringLiteral("</A></B><BR></TD>"));
        // Links go three to a table row, and a new row opens only while more links follow; e.g.
        // six links give two rows and no empty row at the end, and no links give one empty row.
        if ((i + 1) % 3 == 0 && i + 1 < links.size())
            page.Line(QStringLiteral("</TR><TR>"));
    }
    page.Line(QStringLiteral("</TR></UL></TABLE>"));
    page.Line(QStringLiteral("<P>"));
    pageEnd(page, s);
    return page;
}
