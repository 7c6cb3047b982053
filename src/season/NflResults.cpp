/*
 * Turns one week of the schedule into results: a fixed-width text report, an HTML page built from
 * that text, a printed results sheet and a printed blank score sheet. Each result line puts the
 * winner on the left (the away team on a tie), upper-cases the home team and marks the underdog's
 * points. Weeks count from 1 and read week slot week - 1; a week outside 1..kWeekSlots yields no
 * games.
 */
#include "season/NflResults.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/ProgramFolder.h"
#include "season/NflDisplayPage.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool weekInRange(int week) { return week >= 1 && week <= kWeekSlots; }

QString teamLocation(const TeamNameTables& t, int code)
{
    // Codes outside the name table give an empty name instead of reading past it.
    return (code >= 0 && code < kTeamTextCodes) ? t.TeamLocations[code] : QString();
}

QString spreadMark(float spread) { return QStringLiteral("+") + FormatNumber(spread); }

} // namespace

NflResultLine BuildNflResultLine(const GameRecord& g, const TeamNameTables& t)
{
    const QString home = teamLocation(t, g.HomeTeam).toUpper();
    const QString away = teamLocation(t, g.AwayTeam);
    // The underdog (the side with the larger spread) carries its points:
    // before its name on the left, after it on the right.
    const bool homeMarked = g.HomeSpread > g.AwaySpread;
    // Only the strictly larger spread is marked, so equal spreads mark neither side and at most
    // one side carries points.
    const bool awayMarked = g.AwaySpread > g.HomeSpread;

    auto onLeft = [](const QString& name, bool marked, float spread) {
        return marked ? spreadMark(spread) + QLatin1Char(' ') + name : name;
    };
    auto onRight = [](const QString& name, bool marked, float spread) {
        return marked ? name + QLatin1Char(' ') + spreadMark(spread) : name;
    };

    NflResultLine line;
    if (g.HomeScore > g.AwayScore) {
        line.leftTeam = onLeft(home, homeMarked, g.HomeSpread);
        line.rightTeam = onRight(away, awayMarked, g.AwaySpread);
    } else {
        line.leftTeam = onLeft(away, awayMarked, g.AwaySpread);
        line.rightTeam = onRight(home, homeMarked, g.HomeSpread);
    }
    // The score columns read WinnerScore and LoserScore rather than the home and away scores.
    line.leftScore = QString::number(g.WinnerScore);
    line.rightScore = QString::number(g.LoserScore);
    return line;
}

NflResultLines BuildNflResultLines(const SeasonSchedule& schedule, const TeamNameTables& t, int week,
                                   NflSlotRule rule)
{
    // Value-initialised, so every slot not listed stays an empty line, and an out-of-range week
    // returns all of them empty.
    NflResultLines lines{};
    if (!weekInRange(week))
        return lines;
    for (int k = 0; k < kGameSlots; ++k) {
        const GameRecord& g = schedule.at(k, week - 1);
        // BothTeams needs both team numbers set; HomeTeamSet lists a slot whose home team is set
        // even when its away team is 0.
        const bool listed = rule == NflSlotRule::BothTeams ? (g.HomeTeam != 0 && g.AwayTeam != 0)
                                                           : g.HomeTeam != 0;
        if (listed)
            lines[k] = BuildNflResultLine(g, t);
    }
    return lines;
}

QString NflReportLine(const NflResultLine& line)
{
    // Columns: left team right-aligned in 19, scores in 3 and 4, two blanks, right team
    // left-aligned in 19, 47 characters in all; Qt's justify pads but does not cut, so a longer
    // name pushes the rest of the line right.
    return line.leftTeam.rightJustified(19) + line.leftScore.rightJustified(3) +
           line.rightScore.rightJustified(4) + QStringLiteral("  ") + line.rightTeam.leftJustified(19);
}

QStringList NflReportLines(const NflResultLines& lines, int week)
{
    QStringList out;
    out << QStringLiteral("            NFL  Results  Week ") + QString::number(week) << QString();
    for (int k = 0; k < kGameSlots; ++k) {
        // Empty slots are skipped, so games keep their slot order with no blank rows between them.
        if (lines[k].isEmpty())
            continue;
        // The last game slot is the Monday night game; it gets its own heading between blank
        // lines.
        if (k == kGameSlots - 1)
            out << QString() << QStringLiteral("               Monday Night Game") << QString();
        out << NflReportLine(lines[k]);
    }
    out << QString() << QString() << QStringLiteral("              Home teams are in CAPS");
    return out;
}

QString NflReportText(const NflResultLines& lines, int week)
{
    return NflReportLines(lines, week).join(kCrLf);
}

QString NflResultsTextFileName(int week)
{
    return QStringLiteral("NFLWk") + QString::number(week) + QStringLiteral(".txt");
}

QString NflByeTeamsText(const SeasonSchedule& schedule, const TeamNameTables& t, int week)
{
    // Indexed by team code 0..32; codes above 32 are never marked, and team 0 marks index 0, which
    // the listing never reads.
    bool plays[33] = {};
    // An out-of-range week marks no team, so all 32 come out as byes.
    if (weekInRange(week)) {
        for (int k = 0; k < kGameSlots; ++k) {
            const GameRecord& g = schedule.at(k, week - 1);
            if (g.HomeTeam <= 32)
                plays[g.HomeTeam] = true;
            if (g.AwayTeam <= 32)
                plays[g.AwayTeam] = true;
        }
    }
    // The heading ends with CR LF and each team is preceded by one, so a blank line separates the
    // heading from the first team; with no bye the notice follows the heading directly.
    QString text = QStringLiteral("Bye Teams For Week ") + QString::number(week) + kCrLf;
    bool any = false;
    for (int code = 1; code <= 32; ++code) {
        if (plays[code])
            continue;
        text += kCrLf + teamLocation(t, code);
        any = true;
    }
    if (!any)
        text += QStringLiteral("Full Card This Week");
    return text;
}

platform::PrintResult PrintNflResults(platform::Printout& p, const SeasonSchedule& schedule,
                                      const TeamNameTables& t, int week)
{
    auto centred = [&p](const QString& text) {
        p.SetCurrentX((p.ScaleWidth() - p.TextWidth(text)) / 2);
        p.Print(text);
    };
    // A team's name and, when it has points, "+" & its own spread in size 12.
    auto nameWithMark = [&p](const QString& name, float spread) {
        p.PrintInline(name);
        // Unlike the text report, any nonzero spread is printed, so both sides can carry a mark;
        // the size drops to 12 for the mark and goes back to 20, the body size.
        if (spread != 0) {
            p.SetFontSize(12);
            p.PrintInline(spreadMark(spread));
            p.SetFontSize(20);
        }
    };
    auto rightAligned = [&p](const QString& text, double at, double y) {
        p.SetCurrentXY(at - p.TextWidth(text), y);
        p.PrintInline(text);
    };

    p.Print();
    p.SetCurrentXY(720, 720);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(17);
    p.Print();
    p.SetFontSize(24);
    p.SetFontUnderline(true);
    p.SetFontWeight(600);
    centred(QStringLiteral("NFL Results:  Week ") + QString::number(week));
    p.SetFontUnderline(false);
    p.SetFontSize(20);
    p.SetFontWeight(400);
    p.Print();

    const double width = p.ScaleWidth();
    if (weekInRange(week)) {
        for (int k = 0; k < kGameSlots; ++k) {
            const GameRecord& g = schedule.at(k, week - 1);
            // A slot is printed only when both teams are set, as NflSlotRule::BothTeams does.
            if (g.HomeTeam == 0 || g.AwayTeam == 0)
                continue;
            if (k == kGameSlots - 1) {
                p.Print();
                p.SetFontWeight(600);
                p.SetFontUnderline(true);
                centred(QStringLiteral("Monday Night Game"));
                p.Print();
                p.SetFontWeight(400);
                p.SetFontUnderline(false);
            }
            const QString home = teamLocation(t, g.HomeTeam).toUpper();
            const QString away = teamLocation(t, g.AwayTeam);
            // As in the text report, a tie puts the away team on the left.
            const bool homeLeft = g.HomeScore > g.AwayScore;
            const QString leftName = homeLeft ? home : away;
            const QString rightName = homeLeft ? away : home;
            const float leftSpread = homeLeft ? g.HomeSpread : g.AwaySpread;
            const float rightSpread = homeLeft ? g.AwaySpread : g.HomeSpread;
            const int leftScore = homeLeft ? g.HomeScore : g.AwayScore;
            const int rightScore = homeLeft ? g.AwayScore : g.HomeScore;

            // All columns of a game share the Y read here; with a width of 12000 the left name
            // starts at 750, the scores end at about 5455 and 6486, the dash at about 5797, and
            // the right name starts at about 7059.
            const double y = p.CurrentY();
            p.SetCurrentXY(width / 16, y);
            nameWithMark(leftName, leftSpread);
            rightAligned(QString::number(leftScore), width / 2.2, y);
            rightAligned(QStringLiteral("-"), width / 2.07, y);
            rightAligned(QString::number(rightScore), width / 1.85, y);
            p.SetCurrentXY(width / 1.7, y);
            nameWithMark(rightName, rightSpread);
            p.Print();
            // A failed print ends the listing at once and returns the printout's result, with no
            // closing notice.
            if (p.Failed())
                return p.Result();
        }
    }
    p.Print();
    centred(QStringLiteral("Home teams are in CAPS"));
    return p.Result();
}

platform::PrintResult PrintScoreSheet(platform::Printout& p, const SeasonSchedule& schedule,
                                      const TeamNameTables& t, int week)
{
    // ScaleWidth is truncated to an int and divided as integers, so u is whole: a width of 12000
    // gives u = 600, placing the away team at 2580, the score blanks at 4800 and 6000, the home
    // team at 7200 and the right spreads at 9240.
    const double u = static_cast<int>(p.ScaleWidth()) / 20;   // whole twips
    // The second week follows the first on the same page.
    auto sheet = [&](int w, bool first) {
        // Only the first sheet starts a new line at 720, 40; the second continues below the first.
        if (first) {
            p.Print();
            p.SetCurrentXY(720, 40);
        }
        p.SetFontName(QStringLiteral("Times New Roman"));
        p.SetFontSize(16);
        p.SetFontBold(false);
        const QString title = QStringLiteral("NFL Score Sheet:  Week ") + QString::number(w);
        p.SetCurrentX((p.ScaleWidth() - p.TextWidth(title)) / 2);
        p.Print(title);
        p.SetFontWeight(400);
        p.Print();

        // Column heads on one line.
        p.SetFontUnderline(true);
        const double y = p.CurrentY();
        auto at = [&p, y](double x, const QString& text) {
            p.SetCurrentXY(x, y);
            p.PrintInline(text);
        };
        at(1260, QStringLiteral("Spreads"));
        at(4 * u + 180, QStringLiteral("Away Team"));
        at(p.ScaleWidth() / 2 - p.TextWidth(QStringLiteral("Scores")) / 2 - 180, QStringLiteral("Scores"));
        at(12 * u, QStringLiteral("Home Team"));
        at(16 * u - 360, QStringLiteral("Spreads"));
        p.SetFontUnderline(false);
        p.Print();

        // An out-of-range week prints the title and column heads with no game rows.
        if (!weekInRange(w))
            return;
        for (int k = 0; k < kGameSlots; ++k) {
            const GameRecord& g = schedule.at(k, w - 1);
            if (g.HomeTeam == 0 || g.AwayTeam == 0)
                continue;
            const double line = p.CurrentY();
            auto put = [&p, line](double x, const QString& text) {
                p.SetCurrentXY(x, line);
                p.PrintInline(text);
            };
            put(1260, QStringLiteral("______"));
            put(4 * u + 180, teamLocation(t, g.AwayTeam));
            put(8 * u, QStringLiteral("_____"));
            put(10 * u, QStringLiteral("_____"));
            put(12 * u, teamLocation(t, g.HomeTeam));
            put(16 * u - 360, QStringLiteral("_____"));
            p.Print();
            if (p.Failed())
                return;
        }
    };
    // The sheet covers week and week + 1; for the last valid week, week + 1 is out of range and
    // gets only its heads.
    sheet(week, true);
    p.Print();
    p.Print();
    sheet(week + 1, false);
    return p.Result();
}

void WriteNflResultsPage(PageWriter& page, const AppState& s, int week)
{
    // HomeTeamSet lists a slot with only its home team set, unlike the printed sheet; s also
    // serves as the name tables.
    const NflResultLines lines = BuildNflResultLines(s.Schedule, s, week, NflSlotRule::HomeTeamSet);
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WriteNFLPageHead(page, s, QStringLiteral("NFL Weekly Results"), s.PageHoverColor, s.NFLPageTransition);
    WriteNFLPageBodyTop(page, s, QStringLiteral("NFL Results: Week ") + QString::number(week));
    WriteNFLTableStart(page, s);
    // Each report line is escaped on its own and written inside the preformatted cell, so the
    // fixed-width columns of the text report carry over to the page.
    for (const QString& line : NflReportLines(lines, week))
        page.Line(HtmlEscape(line));
    page.Line(NflTableEnd(s));
    if (s.NFLPageSound != 0)
        page.Line(BuildSoundTag(s, s.NFLPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

StoreResult BuildNflResultsPage(const AppState& s)
{
    PageWriter page;
    WriteNflResultsPage(page, s, s.CurrentWeek);
    // The page is built for the current week and saved; the program folder is entered again after
    // the save whether or not it succeeded, and the save's result is returned.
    const StoreResult r = page.Save(WebPagePath(s, kNflResultsPageName));
    platform::EnterProgramFolder();
    return r;
}
