/*
 * Builds the parts that every printed picksheet shares, then assembles the plain-text sheet and
 * writes it to a file. ListedGames turns one week of the schedule into rows, and each row records
 * which team is favoured. WrapComment cuts the comment into lines. The label helpers choose the
 * team-name tables. SheetNames gives each printed sheet its name line. BuildSheetText joins these
 * pieces in order: TextSheetHead, then one TextGameRow per listed game, then the tiebreaker and
 * extra lines, then the wrapped comment. The only shared state is the CR LF constant.
 */
#include "picksheets/PrintedPicksheets.h"

#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"

#include <cmath>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QStringList WrapComment(const QString& comment, int width, int tableSize)
{
    // Example with "ab cd ef", width 4: the first line is "ab " and keeps its space, the second is
    // "cd ", and the third is "ef". An empty comment or a tableSize of 0 or less gives no lines.
    QStringList lines;
    const int n = int(comment.size());
    int i = 0;
    // Once tableSize lines are kept, the rest of the comment is dropped.
    while (i < n && int(lines.size()) < tableSize) {
        int k = n;
        // If width is 0 or less, or the rest of the text fits in one line, k stays at n and the
        // whole rest becomes one line.
        if (width > 0 && i + width < n) {
            // Back from the width's last character to the nearest space; a
            // word longer than the line has none and is cut at the width.
            k = i + width;
            while (k > i && comment.at(k - 1) != QLatin1Char(' '))
                --k;
            if (k == i)
                k = i + width;
        }
        lines << comment.mid(i, k - i);
        i = k;
    }
    return lines;
}

QVector<PicksheetGame> ListedGames(const SeasonSchedule& schedule, int week, int firstSlot)
{
    QVector<PicksheetGame> games;
    // A week outside 1..kWeekSlots gives an empty list. The schedule's week column is 0-based, so
    // it is read at week - 1.
    if (week < 1 || week > kWeekSlots)
        return games;
    // A negative firstSlot is treated as 0.
    for (int slot = std::max(0, firstSlot); slot < kGameSlots; ++slot) {
        const GameRecord& g = schedule.at(slot, week - 1);
        // Team number 0 marks an unset side, so a slot with either side unset is skipped.
        if (g.HomeTeam == 0 || g.AwayTeam == 0)
            continue;
        PicksheetGame game;
        game.slot = slot;
        game.away = g.AwayTeam;
        game.home = g.HomeTeam;
        // Example: home spread -3 and away spread 3 give 3 >= -3, so the home team is favoured and
        // the line is 3, the away spread. Equal spreads also favour the home team.
        game.homeFavoured = g.AwaySpread >= g.HomeSpread;
        game.line = game.homeFavoured ? g.AwaySpread : g.HomeSpread;
        game.overUnder = g.OverUnderLine;
        games << game;
    }
    return games;
}

QString LineText(float line) { return FormatFixed(line, 1); }

// Truncation goes toward zero, so 7.5 gives "7" and -0.5 gives "0".
QString LineWholePart(float line) { return QString::number(static_cast<long long>(std::trunc(line))); }

QString RowLabel(const TeamLabelTable& labels, int team, bool capitals)
{
    // A team number outside the table gives an empty label.
    const QString label = team >= 0 && team < int(labels.size()) ? labels[team] : QString();
    return capitals ? label.toUpper() : label;
}

QString TextSheetHead(const QString& nameLine, int scheduleIndent, int weekIndent, int week)
{
    const QString crLf = QStringLiteral("\r\n");
    return crLf + nameLine + crLf + crLf + QString(scheduleIndent, QLatin1Char(' ')) + QStringLiteral("NFL  Schedule") +
           crLf + QString(weekIndent, QLatin1Char(' ')) + QStringLiteral("Week  ") + QString::number(week) + crLf +
           crLf;
}

// The padding widths do not truncate, so a label longer than 16 characters pushes the later
// columns to the right.
QString TextGameRow(const TeamLabelTable& labels, bool favUnd, const PicksheetGame& g, const QString& blank)
{
    if (favUnd)
        return blank + RowLabel(labels, g.Favourite(), g.homeFavoured).leftJustified(16) +
               LineText(g.line).rightJustified(4) + QStringLiteral("     ") +
               RowLabel(labels, g.Underdog(), !g.homeFavoured);
    return blank + RowLabel(labels, g.away, false).leftJustified(16) + QStringLiteral("    ") +
           RowLabel(labels, g.home, false);
}

namespace {
TeamLabelTable CopyTable(const QString (&table)[kTeamTextCodes])
{
    TeamLabelTable out;
    // Copies as many entries as the smaller of the two tables holds. Any entries past that stay
    // empty.
    for (int t = 0; t < int(out.size()) && t < kTeamTextCodes; ++t)
        out[t] = table[t];
    return out;
}
} // namespace

TeamLabelTable PicksheetTeamLabels(const TeamNameTables& t, bool teamNames)
{
    return CopyTable(teamNames ? t.TeamNames : t.TeamLocations);
}

TeamLabelTable PicksheetShortLabels(const TeamNameTables& t, bool teamNames)
{
    return CopyTable(teamNames ? t.TeamNameAbbrs : t.TeamCityAbbrs);
}

QStringList SheetNames(const QVector<PlayerRecord>& players, int playerCount, bool onePerPlayer, int copies,
                       bool showNames)
{
    // members is clamped to the vector's size, so a name is only read for an existing record.
    // Example: playerCount 5 with 3 records, onePerPlayer and showNames gives 5 sheets, and the
    // last 2 are blank.
    const int members = std::clamp(playerCount, 0, int(players.size()));
    // A negative count gives no sheets.
    const int sheets = std::max(0, onePerPlayer ? playerCount : copies);
    QStringList names;
    for (int i = 0; i < sheets; ++i)
        names << (showNames && i < members ? players[i].PlayingName : QString());
    return names;
}

QString MondayLineText(bool winningMargin)
{
    return winningMargin ? QStringLiteral("Mon. Winning Margin: _______") : QStringLiteral("Mon. Total Points: _______");
}

bool OverUnderPlaying(const QString& iniPath)
{
    // Only the exact text "playing" counts. A missing key reads as empty text and gives false.
    return platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"), QString(), 255,
                                             iniPath) == QLatin1String("playing");
}

bool High5Playing(const QString& iniPath, bool yesToo)
{
    const QString v =
        platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("High5"), QStringLiteral("0"), 255,
                                          iniPath);
    return v == QLatin1String("playing") || (yesToo && v == QLatin1String("yes"));
}

QString PicksheetTextFileName(int week) { return QStringLiteral("Pksht") + QString::number(week) + QStringLiteral(".txt"); }

StoreResult WritePicksheetText(int week, const QString& text)
{
    const QString path = TextFilePath(PicksheetTextFileName(week));
    // The whole text is passed as one line, so the file gets a single final line break after it.
    StoreResult r = WriteTextLines(path, QStringList{text});
    if (!r.ok)
        r.error = CannotWriteText(path, r.error);
    return r;
}

QString BuildSheetText(const PicksheetContent& c, bool marginLine, int commentCount)
{
    QString t = TextSheetHead(QStringLiteral(" Player Name ___________________________"), 22, 27, c.week);
    auto line = [&t](const QString& s = QString()) { t += s + kCrLf; };
    line(c.favUnd ? QStringLiteral("  Pks.     Favorite         Pts     Underdog")
                  : QStringLiteral("  Pks.      Away Team           Home Team"));
    line(QString(48, QLatin1Char('_')));
    for (const PicksheetGame& g : c.games) {
        if (g.IsMonday()) {
            // The Monday-night game gets a heading with an empty line above and below it.
            line();
            line(c.favUnd ? QStringLiteral("                    Monday Nite Game")
                          : QStringLiteral("                 Monday Nite Game"));
            line();
        }
        line(TextGameRow(c.labels, c.favUnd, g, c.favUnd ? QStringLiteral(" ________  ") : QStringLiteral(" _________  ")));
    }
    if (c.usingMondayTiebreaker) {
        // Two empty lines separate the game rows from the tiebreaker blank.
        line();
        line();
        // The winning-margin line has no line end of its own: the next item
        // follows on the next line without an empty line between.
        if (c.winningMargin)
            t += QStringLiteral("               Mon. Winning Margin: _______");
        else
            line(QStringLiteral("               Mon. Total Points: _______"));
    }
    if (c.survivor)
        t += kCrLf + QStringLiteral("               Survivor : _____________") + kCrLf;
    if (marginLine && c.margin)
        t += kCrLf + QStringLiteral("               Margin :   _____________") + kCrLf;
    if (c.favUnd)
        t += kCrLf + QStringLiteral("               Home teams are in CAPS") + kCrLf;
    // At most commentCount lines are added, and empty ones are skipped. Each line is preceded by a
    // line break, so the text does not end with one.
    for (int j = 0; j < std::min<int>(commentCount, c.commentLines.size()); ++j)
        if (!c.commentLines[j].isEmpty())
            t += kCrLf + c.commentLines[j];
    return t;
}
