/*
 * Tallies the regular pool's picks week by week and keeps running season totals beside each week.
 * It formats the result as a report for the window, a text file, the clipboard, a printout and an
 * HTML page. PoolStatPak holds the totals and updates them incrementally: Load clears them and
 * scores every week slot up to the shown week, while ChangeWeek either scores only the slots not
 * yet covered or unwinds the slots past the new week. Each scored week carries a snapshot of the
 * season totals through it, so the report lists both columns without adding them up again.
 * ShowPoolStat reads the totals into a PoolStatReport, and the output functions only arrange its
 * strings.
 */
#include "analyses/PoolStatPak.h"

#include "analyses/AnalysesText.h"
#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"

#include <cstdlib>

namespace {

using analyses_text::Centred66;
using analyses_text::Dashes;
using analyses_text::PadLeft;
using analyses_text::PadRight;

QString fixed1(float value) { return FormatFixed(value, 1); }
QString fixed2(double value) { return FormatFixed(value, 2); }

// Copies the running season totals into the week's season columns; it is called after a week is
// scored or cleared, so those columns describe the totals at that moment.
void copySeason(PoolStatWeek& week, const PoolStatTotals& t)
{
    week.SeasonWins = t.Wins;
    week.SeasonLosses = t.Losses;
    week.SeasonTies = int(t.Ties);
    week.SeasonPoints = t.PointsWon;
}

} // namespace

PoolStatSettings PoolStatSettingsOf(const AppState& s)
{
    PoolStatSettings r;
    r.Scoring = MakeScoringOptions(s, s.WeeklySortOrder, s.SeasonSortOrder, QString());
    // Over/under picks are left out of these statistics, whatever the state's setting.
    r.Scoring.OverUnderPlaying = false;
    // Clamped to 1..kSeasonWeeks, so the cascade scores at least slot 0 and a stored week of 0
    // becomes 1.
    r.Scoring.CurrentWeek = qBound(1, int(s.CurrentWeek), kSeasonWeeks);
    // Points mode, with confidence-point columns instead of percentages, applies only when the
    // weekly order is exactly "Points".
    r.Points = s.WeeklySortOrder == QLatin1String("Points");
    return r;
}

// Adds one week slot's decided picks to both the week and the season totals, so each slot must be
// scored only once between resets or it counts twice; Load resets first and ChangeWeek starts
// after the last computed slot.
void ScorePoolStatWeek(PoolStatTotals& t, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                       int playerCount, const ScoringOptions& o, int w)
{
    PoolStatWeek& week = t.Weeks[w];
    const int target = MondayTarget(schedule, w, o.MondayPoints);
    // Only the first playerCount records are read, capped at the vector size.
    const int count = qMin(playerCount, int(players.size()));
    for (int i = 0; i < count; ++i) {
        const PlayerRecord& member = players[i];
        if (!IsRegularPoolMember(member))
            continue;
        bool picked = false;
        for (int g = 0; g < kGameSlots; ++g) {
            // A pick code of 0 means the member made no pick for that game.
            if (member.Picks[w][g] == 0)
                continue;
            picked = true;
            const PickScore score = ScorePick(schedule, member, w, g, o.AgainstSpread, o.TieRule);
            AddPickScore(week, score);
            AddPickScore(t, score);
        }
        // Only members with at least one pick count as having played and add a tiebreaker error;
        // for example, a tiebreaker of 45 against a Monday target of 41 adds 4.
        if (picked) {
            ++week.MembersPicked;
            week.TiebreakerErrorSum += std::abs(int(member.Tiebreaker[w]) - target);
        }
    }
    // Taken after every member is added, so the week's season columns include this week.
    copySeason(week, t);
}

// Each percentage is computed only when there is at least one win, loss or tie; an empty week
// keeps whatever value it held, which is 0 after Load.
void ComputePoolStatPercentages(PoolStatTotals& t, int w)
{
    PoolStatWeek& week = t.Weeks[w];
    if (week.Wins + week.Losses + week.Ties != 0)
        week.WinPct = WinPercentage(week.Wins, week.Losses, week.Ties);
    if (week.SeasonWins + week.SeasonLosses + week.SeasonTies != 0)
        week.SeasonWinPct = WinPercentage(int(week.SeasonWins), int(week.SeasonLosses), week.SeasonTies);
}

void PoolStatPak::Load(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                       const PoolStatSettings& settings)
{
    // Clearing the totals and the start slot makes the cascade score every slot from 0, with
    // nothing left over from an earlier load.
    m_totals = PoolStatTotals{};
    CascadeStartSlot = 0;
    RunPoolStatCascade(schedule, players, playerCount, settings);
    // ChangeWeek compares against this value to decide what to add or unwind.
    ComputedThroughWeek = settings.Scoring.CurrentWeek;
}

void PoolStatPak::RunPoolStatCascade(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                                     int playerCount, const PoolStatSettings& settings)
{
    // Week n lives in slot n - 1, and the cap keeps the loop inside the week slots; a current week
    // of 5 scores slots 0 to 4.
    const int lastSlot = qMin(settings.Scoring.CurrentWeek, kWeekSlots) - 1;
    for (int w = qMax(0, CascadeStartSlot); w <= lastSlot; ++w) {
        ScorePoolStatWeek(m_totals, schedule, players, playerCount, settings.Scoring, w);
        ComputePoolStatPercentages(m_totals, w);
    }
}

void PoolStatPak::ChangeWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                             const PoolStatSettings& settings)
{
    // Weeks already computed are not rescored, so picks or results changed in them only show after
    // Load. Example: going from week 5 to 8 starts the cascade at slot 5 and scores slots 5, 6 and
    // 7; going from 5 to 3 unwinds slots 3 and 4.
    const int n = settings.Scoring.CurrentWeek;
    const int p = ComputedThroughWeek;
    if (n > p) {
        CascadeStartSlot = p;
        RunPoolStatCascade(schedule, players, playerCount, settings);
    } else if (n < p) {
        UnwindPoolStatWeeks(n, p - 1);
    }
    // Set even when nothing changed, so the next call measures from the week now shown.
    ComputedThroughWeek = n;
}

void PoolStatPak::UnwindPoolStatWeeks(int firstSlot, int lastSlot)
{
    // Going from the last slot down makes each cleared week's season columns equal the totals
    // through the week before it, because every later slot has already been subtracted.
    for (int u = lastSlot; u >= firstSlot; --u) {
        PoolStatWeek& week = m_totals.Weeks[u];
        m_totals.Wins -= week.Wins;
        m_totals.Losses -= week.Losses;
        m_totals.Ties -= week.Ties;
        m_totals.PointsWon -= week.PointsWon;
        week.Wins = week.Losses = week.Ties = 0;
        week.PointsWon = 0;
        week.TiebreakerErrorSum = 0;
        week.MembersPicked = 0;
        copySeason(week, m_totals);
    }
}

// Points mode shows the week's and the season's confidence points (CPts., TPts.); otherwise it
// shows their win percentages. The column widths match the padding in ShowPoolStat.
QString PoolStatHeader(bool points)
{
    return points ? QStringLiteral("Week  Won   Lost Tied   CPts.      TW     TL   TT    TPts.  Played")
                  : QStringLiteral("Week  Won   Lost Tied    Pct.      TW     TL   TT    Pct.   Played");
}

PoolStatReport ShowPoolStat(const PoolStatTotals& t, int currentWeek, bool points)
{
    PoolStatReport r;
    r.CurrentWeek = currentWeek;
    r.Points = points;
    r.Header = PoolStatHeader(points);
    // One line per week slot from 0 to currentWeek - 1, labelled from 1.
    for (int w = 0; w < currentWeek; ++w) {
        const PoolStatWeek& week = t.Weeks[w];
        // In points mode the fourth column holds the week's points instead of its percentage, both
        // shown with one decimal.
        QString line = PadLeft(w + 1, 2) + QLatin1Char(')') + PadLeft(week.Wins, 6) + PadLeft(week.Losses, 6)
                       + PadLeft(week.Ties, 4) + PadLeft(fixed1(points ? week.PointsWon : week.WinPct), 9)
                       + PadLeft(week.SeasonWins, 9) + PadLeft(week.SeasonLosses, 7) + PadLeft(week.SeasonTies, 4);
        if (points)
            line += PadLeft(fixed1(week.SeasonPoints), 10) + PadLeft(week.MembersPicked, 6);
        else
            line += PadLeft(fixed1(week.SeasonWinPct), 8) + PadLeft(week.MembersPicked, 8);
        r.Lines << line;
    }
    // The averages come from the shown week's slot, clamped so that a currentWeek of 0 still reads
    // slot 0.
    const PoolStatWeek& shown = t.Weeks[qBound(0, currentWeek - 1, kPlayerWeekSlots - 1)];
    // Divides by the members who picked that week and returns 0 when none did; 120 points among 10
    // members gives 12.00, and an error sum of 35 among 7 members gives 5.00.
    const auto perMember = [&shown](double value) {
        return shown.MembersPicked == 0 ? 0.0 : value / shown.MembersPicked;
    };
    r.Con = fixed2(perMember(shown.PointsWon));
    r.Wins = fixed2(perMember(shown.Wins));
    r.Losses = fixed2(perMember(shown.Losses));
    r.Tb = fixed2(perMember(double(shown.TiebreakerErrorSum)));
    // The win percentage is the week's own figure, not a per-member average.
    r.Pct = fixed2(shown.WinPct);
    return r;
}

QStringList PoolStatListLines(const PoolStatReport& r) { return analyses_text::WithPostSeasonDivider(r.Lines); }

namespace {

QString week(const PoolStatReport& r) { return QString::number(r.CurrentWeek); }

// Items 5 to 13 of the report text: from the dashes under the header to the
// averages; the printout words the first average and its heading its own way.
QStringList bodyLines(const PoolStatReport& r, bool dashUnderHeader, const QString& averagesTitle,
                      const QString& winsCaption)
{
    QStringList out;
    // The text file, the clipboard and the page put dashes under the header; the printout leaves
    // them out.
    if (dashUnderHeader)
        out << Dashes(66);
    out += PoolStatListLines(r);
    out << Dashes(64) << QString() << Centred66(averagesTitle + week(r)) << QString();
    out += analyses_text::AverageLines(winsCaption, r.Wins, r.Losses, r.Pct, r.Tb);
    // The average confidence points line is added only in points mode.
    if (r.Points)
        out << QStringLiteral("Avg Confidence Points: ") + r.Con;
    return out;
}

// The wording shared by the text file, the clipboard and the web page.
QStringList textBody(const PoolStatReport& r)
{
    return bodyLines(r, true, QStringLiteral("Player Averages for Week "), QStringLiteral("Avg Wins: "));
}

} // namespace

QStringList PoolStatTextLines(const PoolStatReport& r)
{
    QStringList out;
    // The text file opens with a blank line, the centred title and another blank line before the
    // header.
    out << QString() << Centred66(QStringLiteral("Pool Statistics for Week ") + week(r)) << QString() << r.Header;
    out += textBody(r);
    return out;
}

QString PoolStatClipboardText(const PoolStatReport& r)
{
    QStringList out;
    out << Centred66(QStringLiteral("Pool StatPak for Week ") + week(r)) << QString() << r.Header;
    out += textBody(r);
    // Lines are joined with CR LF, with no line break after the last one.
    return out.join(QStringLiteral("\r\n"));
}

// The title prints in bold underlined Arial. The font then switches to Courier New before the
// header, so the header stays bold and underlined and the padded columns line up in fixed pitch.
// Bold and underline are turned off only for the body lines.
platform::PrintResult PrintPoolStat(platform::Printout& p, const PoolStatReport& r)
{
    p.SetCurrentXY(0, 0);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(16);
    p.SetFontBold(true);
    p.SetFontUnderline(true);
    const QString title = QStringLiteral("Pool StatPak for Week: ") + week(r);
    analyses_text::PrintCentred(p, title);
    p.Print();
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(12);
    p.Print(r.Header);
    p.SetFontBold(false);
    p.SetFontUnderline(false);
    for (const QString& line : bodyLines(r, false, QStringLiteral("Player Averages for Week: "),
                                         QStringLiteral("Avg. Wins: ")))
        p.Print(line);
    return p.Result();
}

PageWriter BuildPoolStatPage(const StartupSettings& s, const PoolStatReport& r)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("The Pool StatPak"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("Pool Statistics for Week ") + week(r), s.PoolPageLinkColor,
                         s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line();
    page.Line();
    // The header is written as it stands, while each body line is HTML-escaped.
    page.Line(r.Header);
    for (const QString& line : textBody(r))
        page.Line(HtmlEscape(line));
    page.Line(s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                 : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    // This page has always closed an italic block it never opened.
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"") + s.PoolPageTitleColor + QStringLiteral("\" >")
              + PoolPageRightsNotice() + QStringLiteral("<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></I></CENTER>"));
    if (s.PoolPageSound)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}
