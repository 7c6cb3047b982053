#include "pool/StandingsPages.h"

#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/ProgramFolder.h"
#include "platform/Windows1252.h"
#include "pool/LastGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// StandingsClipboardText ends every line with this, the last line included.
const QString kCrLf = QStringLiteral("\r\n");

// List lines carry player names, so each one is escaped before it goes into the page.
QStringList escapedLines(const QStringList& lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines)
        out << HtmlEscape(line);
    return out;
}

// The extra </B> is written only when PoolPageBoldText is set.
QString tableEnd(const StartupSettings& s)
{
    return s.PoolPageBoldText ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                              : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>");
}

// The list part of a printout: the fixed-pitch font, an empty line, the
// heading, an empty line and the lines, starting a new page (with the heading
// again) before a line that would start below the page height less 720 twips.
platform::PrintResult printList(platform::Printout& p, const QString& heading, const QStringList& lines,
                                double fontSize)
{
    // The list font is set again after each page break, before the heading is repeated; it is
    // underlined.
    auto listFont = [&] {
        p.SetFontName(QStringLiteral("Courier New"));
        p.SetFontSize(fontSize);
        p.SetFontWeight(500);
        p.SetFontItalic(false);
        p.SetFontUnderline(true);
    };
    listFont();
    p.Print();
    p.Print(heading);
    p.Print();
    for (const QString& line : lines) {
        // 720 twips is half an inch. The check comes before printing, so a line that starts just
        // above the limit still goes on this page.
        if (p.CurrentY() > p.ScaleHeight() - 720) {
            const platform::PrintResult r = p.NewPage();
            // A failed page break ends the printout with the break's result.
            if (!r)
                return r;
            p.Print();
            listFont();
            p.Print(heading);
            p.Print();
        }
        p.Print(line);
        // The loop stops at the first failure instead of printing the remaining lines.
        if (p.Failed())
            return p.Result();
    }
    return p.Result();
}

void ruleFont(platform::Printout& p, bool italic)
{
    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(12);
    p.SetFontWeight(500);
    p.SetFontItalic(italic);
    p.SetFontUnderline(false);
}

// With right left as its null default, the left text is printed and ends the line. Otherwise the
// left text stays on the line and the right text starts at 60 % of the page width on the same y.
// An empty but non-null right still takes the two-column path.
void atLine(platform::Printout& p, double x, const QString& left, const QString& right = QString())
{
    // y is taken before printing so that the right text lands on the same line.
    const double y = p.CurrentY();
    p.SetCurrentX(x);
    if (right.isNull()) {
        p.Print(left);
        return;
    }
    p.PrintInline(left);
    p.SetCurrentXY(p.ScaleWidth() * 0.6, y);
    p.Print(right);
}

// 50 twips lower, a line of width 2 across the page.
void ruleAcross(platform::Printout& p)
{
    p.SetDrawWidth(2);
    const double y = p.CurrentY() + 50;
    p.Line(0, y, p.ScaleWidth(), y);
    p.SetDrawWidth(1);
    // Moving to the rule makes the next text start below it.
    p.SetCurrentXY(0, y);
}

// The rule lines with the tiebreakers, a rule across the page, then the list.
platform::PrintResult printRulesAndList(platform::Printout& p, const StandingsPrintText& t, double listFontSize)
{
    ruleFont(p, false);
    atLine(p, 360, t.ruleLines.value(0), t.ruleLines.value(4));
    atLine(p, 360, t.ruleLines.value(1));
    atLine(p, 360, t.firstTiebreaker, t.secondTiebreaker);
    ruleAcross(p);
    p.Print();
    return printList(p, t.heading, t.lines, listFontSize);
}

// A standings page: rule lines 2 to 5 and the notes below them, the heading
// and the list lines (escaped here) in the pool table. spacedClose writes
// " >" after the heading and footer colours (as the weekly pages do), else ">".
PageWriter standingsPage(const StartupSettings& s, const QString& title, const QString& bodyHeading,
                         const QStringList& ruleLines, const QStringList& notes, const QString& heading,
                         const QStringList& listLines, bool spacedClose)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, title, s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, bodyHeading, s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    // These are the rule lines at indexes 1 to 4, without the first one; the week number reaches
    // the page through bodyHeading instead.
    page.Lines(ruleLines.mid(1, 4));
    page.Lines(notes);
    page.Line();
    // Unlike the list lines, the heading is written as it comes, without escaping.
    page.Line(QStringLiteral("<FONT COLOR=\"") + s.PoolPageHeadingColor
              + (spacedClose ? QStringLiteral("\" >") : QStringLiteral("\">")) + heading + QStringLiteral("</FONT>"));
    page.Line();
    page.Lines(escapedLines(listLines));
    page.Line(tableEnd(s));
    WritePoolPageFooter(page, s, spacedClose);
    if (s.PoolPageSound)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

QStringList overUnderNote(bool overUnderPlaying)
{
    return overUnderPlaying ? QStringList{QStringLiteral("Over/Under: In Use")} : QStringList{};
}
} // namespace

QString PoolPageRightsNotice()
{
    return QStringLiteral("Copyright &#169 2017 Quillbrook. All Rights Reserved.");
}

void WritePoolPageFooter(PageWriter& page, const StartupSettings& s, bool spacedClose)
{
    WritePoolPageFooter(page, s, spacedClose, PoolPageRightsNotice());
}

// The notice, its lineBreak and the escaped pool title make two page lines; the second ends with
// </CENTER>.
void WritePoolPageFooter(PageWriter& page, const StartupSettings& s, bool spacedClose, const QString& notice,
                         const QString& lineBreak)
{
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"") + s.PoolPageTitleColor
              + (spacedClose ? QStringLiteral("\" >") : QStringLiteral("\">")) + notice + lineBreak);
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
}

QStringList StandingsTextFileLines(const QStringList& ruleLines, const QString& heading, const QStringList& lines)
{
    // The text file has an empty line after the heading as well; the clipboard text does not.
    QStringList out = ruleLines;
    out << QString() << heading << QString();
    out += lines;
    return out;
}

// Every line gets CR LF, the last included. For example, 5 rule lines, the heading and 3 list
// lines give 10 lines with 10 CR LF pairs.
QString StandingsClipboardText(const QStringList& ruleLines, const QString& heading, const QStringList& lines)
{
    QStringList all = ruleLines;
    all << QString() << heading;
    all += lines;
    QString text;
    for (const QString& line : all)
        text += line + kCrLf;
    return text;
}

platform::PrintResult PrintWeeklyStandings(platform::Printout& p, const StandingsPrintText& t)
{
    // The printout starts at the top left with one empty line before the rules.
    p.SetCurrentXY(0, 0);
    p.Print();
    // The weekly list prints at 12 points and the season list at 11.
    return printRulesAndList(p, t, 12);
}

platform::PrintResult PrintSeasonStandings(platform::Printout& p, const StandingsPrintText& t)
{
    p.SetCurrentXY(0, 0);
    p.Print();
    // The banner prints in italics at 360 twips, and the web address at 40 % of the page width on
    // the same y.
    ruleFont(p, true);
    const double y = p.CurrentY();
    p.SetCurrentX(360);
    p.PrintInline(t.banner);
    p.SetCurrentXY(p.ScaleWidth() * 0.4, y);
    p.Print(t.webAddress);
    p.Print();
    // This rule is drawn at the current y and the position then moves 50 twips below it, whereas
    // ruleAcross moves down before drawing.
    p.SetDrawWidth(2);
    const double lineY = p.CurrentY();
    p.Line(0, lineY, p.ScaleWidth(), lineY);
    p.SetDrawWidth(1);
    p.SetCurrentXY(0, lineY + 50);
    return printRulesAndList(p, t, 11);
}

PageWriter BuildWeeklyPage(const StartupSettings& s, int week, const QStringList& ruleLines, bool overUnderPlaying,
                           const QString& heading, const QStringList& listLines)
{
    return standingsPage(s, QStringLiteral("Weekly Pool Standings"),
                         QStringLiteral("Player Standings:   Week ") + QString::number(week), ruleLines,
                         overUnderNote(overUnderPlaying), heading, listLines, true);
}

PageWriter BuildSeasonPage(const StartupSettings& s, int week, const QStringList& ruleLines, bool overUnderPlaying,
                           const QString& heading, const QStringList& listLines)
{
    QStringList notes = overUnderNote(overUnderPlaying);
    // Option 1 adds the minimum weeks note and option 2 the minimum games note; any other value
    // adds neither.
    if (s.MinSeasonOption == 1)
        notes << QStringLiteral("Minimum Weeks Needed: ") + QString::number(s.MinSeasonWeeks);
    else if (s.MinSeasonOption == 2)
        notes << QStringLiteral("Minimum Games Needed: ") + QString::number(s.MinSeasonGames);
    return standingsPage(s, QStringLiteral("Season Pool Standings"),
                         QStringLiteral("Season Standings:   Week ") + QString::number(week), ruleLines, notes,
                         heading.trimmed(), listLines, false);
}

QVector<WeeklyWinnerEntry> CollectWeeklyWinners(const AppState& s, const ScoringOptions& options, int lastWeek,
                                                bool byName)
{
    QVector<WeeklyWinnerEntry> winners;
    // Weeks are capped at kSeasonWeeks even when lastWeek is larger, and a lastWeek of 0 or less
    // gives no entries. The standings functions take the 0-based week.
    for (int week = 1; week <= qMin(lastWeek, int(kSeasonWeeks)); ++week) {
        WeeklyStandings st = ComputeWeeklyStandings(s.Schedule, s.Players, s.PlayerCount, options, week - 1);
        // Results must be applied first, because winners are recognised by their ResultText.
        ApplyWeeklyResults(st.Rows, s.Schedule, s.Players, week - 1, options, s.TeamCityAbbrs);
        // With byName the rows are put in roster order, so a week with several winners lists them
        // by name; each winner gets its own entry.
        if (byName)
            SortRowsByRoster(st.Rows);
        for (const WeeklyStandingRow& r : st.Rows) {
            if (r.ResultText != kWinnerText)
                continue;
            WeeklyWinnerEntry e;
            e.week = week;
            e.playingName = s.Players[r.PlayerIndex].PlayingName;
            e.wins = r.Wins;
            e.losses = r.Losses;
            e.ties = r.Ties;
            // The percentage is kept as text with one decimal; WeeklyWinnerLine reads its leading
            // number back.
            e.percentage = FormatFixed(r.WinPct, 1);
            e.tiebreakerError = r.TiebreakerError;
            e.pointsWon = r.PointsWon;
            winners.append(e);
        }
    }
    return winners;
}

PageWriter BuildWeeklyWinnersPage(const StartupSettings& s, const QString& heading, const QStringList& lines)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("Weekly Winners"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("Weekly Winners"), s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line();
    page.Line(heading);
    page.Lines(lines);
    page.Line(QStringLiteral("</table><P>"));
    WritePoolPageFooter(page, s, true);
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

StoreResult WriteWeeklyWinnersPage(const AppState& s, const ScoringOptions& options, bool byName, bool onOK)
{
    // With no usable Webpages folder, a default StoreResult is returned and nothing is written.
    if (s.WebPagesPath.isEmpty() || !QFileInfo(s.WebPagesPath).isDir())
        return {};

    // The winners go through the work file, one quoted record each.
    const QString workPath = platform::ProgramFile(kWeeklyWinnerFile);
    // The winners are turned into records, converted to Windows-1252 and written, then read back
    // through the same parser, so the page shows exactly what the record format carries, such as
    // names cut to kPlayingNameWidth.
    const StoreResult written = WriteWholeFile(
        workPath, platform::ToWindows1252(WeeklyWinnerFileText(CollectWeeklyWinners(s, options, s.CurrentWeek, byName))));
    if (!written.ok)
        return written;
    QVector<WeeklyWinnerEntry> winners;
    {
        QFile f(workPath);
        // On a read failure the work file is removed as well, and the error text goes back to the
        // caller.
        if (!f.open(QIODevice::ReadOnly)) {
            const QString reason = f.errorString();
            QFile::remove(workPath);
            return {false, reason};
        }
        winners = ParseWeeklyWinnerFile(platform::FromWindows1252(f.readAll()));
    }
    QFile::remove(workPath);

    // The tie column is shown only when ties count as ties; points order is taken from the setting
    // text "Points".
    const bool tieColumn = options.TieRule == TieRuleKind::Tie;
    const bool byPoints = s.WeeklySortOrder == QLatin1String("Points");
    QStringList lines;
    for (const WeeklyWinnerEntry& e : winners)
        lines << WeeklyWinnerLine(e, tieColumn, byPoints, onOK, s.UsingMondayTiebreaker);
    const PageWriter page = BuildWeeklyWinnersPage(s, WeeklyWinnersHeading(tieColumn, byPoints, onOK), lines);
    return page.Save(WebPagePath(s, kWeeklyWinnersPageName));
}
