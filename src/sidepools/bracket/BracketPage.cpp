/*
 * Builds the HTML page of the bracket pool from three parts: a head with the title, scoring
 * settings and rules, then a script block that gives the bracket plugin its rounds, then a footer.
 * A caller writes the head, then one of the three data writers chosen by how far the bracket has
 * got, then the end. The head leaves a script tag and a "rounds = [" array open, and the data
 * block fills and closes them. The three data writers share writeDataBlock and differ only in how
 * a box's shown name and numeric ID come from its text, the slot table and the weekly results.
 */
#include "sidepools/bracket/BracketPage.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "pool/StandingsPages.h"   // PoolPageRightsNotice

#include <functional>

namespace {
// A double quote, used to wrap the script's name strings and the colour attributes.
const QString q = QStringLiteral("\"");

// "MonGame" appends the Monday rule's label to the whole prefix. "Wins" keeps only the prefix
// before its first colon, so "Primary TB: Tiebreaker Game " becomes "Primary TB: Wins". Any other
// tiebreaker gives an empty string, and the caller still passes that to page.Line.
QString tiebreakerLine(const QString& prefix, const QString& tiebreaker, const QString& mondayRule)
{
    if (tiebreaker == QLatin1String("MonGame"))
        return prefix + (mondayRule == QLatin1String("WinningMargin") ? QStringLiteral("Win. Margin")
                                                                       : QStringLiteral("Tot. Pts"));
    if (tiebreaker == QLatin1String("Wins"))
        return prefix.section(QLatin1Char(':'), 0, 0) + QStringLiteral(": Wins");
    return QString();
}

QString tableLine()
{
    return QStringLiteral("<table style=\"float: center\" border=\"2\" cellpadding=\"12\" cellspacing=\"0\" "
                          "width=\"100\" bordercolor=\"#000080\" bgcolor=\"#FFFFFF\" bordercolorlight=\"#C0C0C0\">");
}

using NameOf = std::function<QString(int round, const QString& text)>;
using IdOf = std::function<int(int round, const QString& text, bool first)>;

// Emits one JS array per round, each entry a match of two players with a name and an ID. A round
// above 1 is left out entirely when its first box is empty. An empty first box moves on by one
// box, so pairing resumes at the next box. The champion round always follows with the fixed ID
// 700, then the titles and the plugin call that closes the script.
void writeDataBlock(PageWriter& page, const BracketPageInput& in, const NameOf& nameOf, const IdOf& idOf)
{
    for (int r = 1; r <= kBracketRounds; ++r) {
        if (r > 1 && in.Boxes.box(r, 1).isEmpty())
            continue;
        page.Line(QStringLiteral("//round %1").arg(r));
        page.Line(QStringLiteral("["));
        const int count = ColumnBoxes(r);
        for (int k = 1; k <= count;) {
            const QString& a = in.Boxes.box(r, k);
            if (a.isEmpty()) {
                ++k;
                continue;
            }
            // The last box of a column has no partner, so its match gets an empty second name.
            const QString b = k < count ? in.Boxes.box(r, k + 1) : QString();
            page.Line(QStringLiteral("{"));
            page.Line(QStringLiteral("player1: { name:") + q + JsStringEscape(nameOf(r, a)) + q + QStringLiteral(", ID:")
                      + QString::number(idOf(r, a, true)) + QStringLiteral(" },"));
            page.Line(QStringLiteral("player2: { name:") + q + JsStringEscape(nameOf(r, b)) + q + QStringLiteral(", ID:")
                      + QString::number(idOf(r, b, false)) + QStringLiteral(" }"));
            page.Line(QStringLiteral("},"));
            k += 2;
        }
        page.Line(QStringLiteral("],"));
    }
    page.Line(QStringLiteral("//round 7  Champion"));
    page.Line(QStringLiteral("["));
    page.Line(QStringLiteral("{"));
    page.Line(QStringLiteral("player1: { name:") + q + JsStringEscape(in.Boxes.Champion) + q + QStringLiteral(", ID:700 },"));
    page.Line(QStringLiteral("},"));
    page.Line(QStringLiteral("],"));
    page.Line(QStringLiteral("];"));
    // The titles must match the number of emitted rounds plus Champion, which is why they are
    // chosen by the player count.
    page.Line(BracketTitlesLine(in.Players));
    page.Lines({QStringLiteral(";(function($){"), QStringLiteral("$(\".brackets\").brackets({"),
                QStringLiteral("          titles: titles,"), QStringLiteral("          rounds: rounds,"),
                QStringLiteral("color_title:             'white',"), QStringLiteral("border_color:             '#46CFB0',"),
                QStringLiteral("color_player:             'white',"), QStringLiteral("bg_player:             '#46CFB0',"),
                QStringLiteral("color_player_hover:             'white',"),
                QStringLiteral("bg_player_hover:             '#E95546',"),
                QStringLiteral("border_radius_player:             '5px',"),
                QStringLiteral("border_radius_lines:             '5px',"), QStringLiteral("        });"),
                QStringLiteral(" })(jQuery);"), QStringLiteral("</script>")});
}

// This is the ID for a text that is not in the slot table. Round 1 gives 0, the first-round
// placeholder code; round 3 gives 403.
int placeholderId(int round) { return round == 1 ? 0 : kPlaceholderCodeBase + round; }

// The row is looked up by trimmed name. With Wins 3 and Losses 2, "Wins" gives "Name (3-2)", or
// "Name (3 - 2)" when spaced. With 45 points, "Points" gives "Name (45 pts)", or "Name (45 pts )"
// when spaced. Any other sort value, a blank text or a missing row leaves the text unchanged.
QString withRecord(const QString& text, const BracketWeekResults& week, const QString& sort, bool spaced)
{
    const BracketResultRow* row = week.find(text);
    if (!row || text.trimmed().isEmpty())
        return text;
    if (sort == QLatin1String("Wins"))
        return text + QStringLiteral(" (%1%2%3)").arg(row->Wins).arg(spaced ? QStringLiteral(" - ") : QStringLiteral("-")).arg(row->Losses);
    if (sort == QLatin1String("Points"))
        return text + QStringLiteral(" (%1 pts%2)").arg(row->PointsWon).arg(spaced ? QStringLiteral(" ") : QString());
    return text;
}
} // namespace

QString BracketPageName(int players) { return QStringLiteral("bracket%1.htm").arg(players); }

// The number of titles follows the round count. 2 players get 1 round, 3–4 get 2, 5–8 get 3, 9–16
// get 4, 17–32 get 5 and more get 6. The branches for 7 and for 8 differ only in spacing.
QString BracketTitlesLine(int n)
{
    if (n <= 2)
        return QStringLiteral("  var titles = ['Round 1', 'Champion'];");
    if (n <= 4)
        return QStringLiteral("  var titles = ['Round 1', 'Round 2', 'Champion'];");
    if (n <= 7)
        return QStringLiteral("  var titles = ['Round 1', 'Round 2','Round 3', 'Champion'];");
    if (n == 8)
        return QStringLiteral("  var titles = ['Round 1', 'Round 2', 'Round 3', 'Champion'];");
    if (n <= 16)
        return QStringLiteral("  var titles = ['Round 1', 'Round 2', 'Round 3', 'Round 4','Champion'];");
    if (n <= 32)
        return QStringLiteral("  var titles = ['Round 1', 'Round 2', 'Round 3', 'Round 4','Round 5','Champion'];");
    return QStringLiteral("  var titles = ['Round 1', 'Round 2', 'Round 3', 'Round 4','Round 5','Round 6','Champion'];");
}

void WriteBracketPageHead(PageWriter& page, const BracketPageInput& in)
{
    const StartupSettings& s = *in.Settings;
    const QString title = HtmlEscape(in.Title);
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    page.Line(QStringLiteral("<HTML>"));
    page.Line(QStringLiteral("<a href=\"javascript:window.print()\" style=\"color:#6D9F00;text-decoration:none;\" "
                             "class=\"printfriendly\" onclick=\"window.print();return false;\" title=\"Printer Friendly\">"
                             "<img style=\"border:none;-webkit-box-shadow:none;box-shadow:none;\" src=\"printbutton.png\" "
                             "alt=\"Print Friendly\"></a>"));
    page.Line(QStringLiteral("<HEAD>"));
    page.Line(PageCharsetLine());
    page.Line(QStringLiteral("<meta http-equiv=\"Pragma\" content=\"no-cache\">"));
    page.Line(QStringLiteral("<meta http-equiv=\"Expires\" content=\"-1\">"));
    page.Line(QStringLiteral("<meta http-equiv=\"cache-control\" content=\"no-cache\">"));
    page.Line(QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"));
    page.Line(QStringLiteral("</HEAD>"));
    page.Line(QStringLiteral("<BODY BACKGROUND=\"bracketbg.jpg\"  BGCOLOR=\"#FFFFFF\"  TEXT=BLACK LINK=\"#0000FF\"  VLINK=\"#0000A0\">"));
    page.Line(QStringLiteral("<H2><center><FONT COLOR=") + q + s.PoolPageTitleColor + q + QStringLiteral(">") + title
              + QStringLiteral("</FONT></H2>"));
    // The standings heading appears only when the start week text parses as an integer and the
    // current week has reached it. A start of " ", the settings default, never parses, so the
    // heading is left out.
    bool ok = false;
    const int start = in.StartWeekText.trimmed().toInt(&ok);
    if (ok && in.CurrentWeek >= start)
        page.Line(QStringLiteral("<center><H3><FONT COLOR=") + q + s.PoolPageTitleColor + q + QStringLiteral(" >")
                  + QStringLiteral("Bracket Standings:   Week ") + QString::number(in.CurrentWeek)
                  + QStringLiteral("</FONT></H3>"));
    page.Line(QStringLiteral("<CENTER>"));
    if (s.TopMenuOnAllPages) {
        WriteTopMenuScripts(page, s);
        page.Line(QStringLiteral("<P>&nbsp;</P>"));
    }
    page.Line(QStringLiteral("<div align=\"center\">"));
    page.Line(tableLine());
    page.Line(QStringLiteral("<tr><td><b><pre>") + QStringLiteral("Point Spreads: ")
              + (s.SpreadsInUse == QLatin1String("Yes") ? QStringLiteral("In Use") : QStringLiteral("Not Used")));
    page.Line(QStringLiteral("Standings Determined By: ")
              + (in.WeeklySortInUse == QLatin1String("Wins") ? QStringLiteral("Total Wins")
                                                             : QStringLiteral("Confidence Pts.")));
    page.Line(tiebreakerLine(QStringLiteral("Primary TB: Tiebreaker Game "), s.WeeklyFirstTiebreaker, s.MondayPointsRule));
    page.Line(tiebreakerLine(QStringLiteral("Secondary TB: Mon. Night "), s.WeeklySecondTiebreaker, s.MondayPointsRule));
    page.Line(QStringLiteral("</pre></td></tr></table><br>"));
    // The rules table is written only for non-empty rules, HTML-escaped inside a pre block.
    if (!in.Rules.isEmpty()) {
        page.Line(tableLine());
        page.Line(QStringLiteral(" <tr><td><b><pre>") + HtmlEscape(in.Rules) + QStringLiteral("</pre></td></tr></table><br>"));
    }
    page.Line();
    page.Line(QStringLiteral("<div class=\"wrapper\">"));
    page.Line(QStringLiteral("   <div class=\"brackets\">"));
    page.Line(QStringLiteral(" </div>"));
    page.Line(QStringLiteral("</div>"));
    page.Line(QStringLiteral("<script src=\"jquery-2.1.3.min.js\"></script>"));
    page.Line(QStringLiteral("<script src=\"brackets.js\"></script>"));
    // The head stops inside this open script and array, so a data writer must run next to close
    // them.
    page.Line(QStringLiteral("<script>"));
    page.Line(QStringLiteral("var rounds;"));
    page.Line(QStringLiteral("    rounds = ["));
}

void WriteBracketNotAdvanced(PageWriter& page, const BracketPageInput& in, const BracketSlotTable& slotTable)
{
    // Before results count, names are shown as stored. IDs come from the slot table, or else from
    // the round's placeholder code.
    writeDataBlock(
        page, in, [](int, const QString& text) { return text; },
        [&](int round, const QString& text, bool) {
            const int slot = slotTable.slotOf(text);
            return slot >= 0 ? slot : placeholderId(round);
        });
}

void WriteBracketAfterRoundOne(PageWriter& page, const BracketPageInput& in, const BracketSlotTable& slotTable,
                               const QVector<BracketResultRow>& results, int startWeek)
{
    // Only round-1 names get a record here, taken from the start week's results and shown without
    // spacing.
    const BracketWeekResults week(results, startWeek);
    writeDataBlock(
        page, in,
        [&](int round, const QString& text) {
            return round == 1 ? withRecord(text, week, in.WeeklySortInUse, false) : text;
        },
        [&](int round, const QString& text, bool) {
            const int slot = slotTable.slotOf(text);
            return slot >= 0 ? slot : placeholderId(round);
        });
}

void WriteBracketAfterLaterRound(PageWriter& page, const BracketPageInput& in, const BracketSlotTable& slotTable,
                                 const QVector<BracketResultRow>& results, int startWeek)
{
    // Round r reads the results of week startWeek + r - 1, so round 2 shows the second week's
    // records.
    std::array<BracketWeekResults, kBracketRounds> weeks;
    for (int r = 1; r <= kBracketRounds; ++r)
        weeks[std::size_t(r - 1)] = BracketWeekResults(results, startWeek + r - 1);
    writeDataBlock(
        page, in,
        [&](int round, const QString& text) {
            // The record is added to the name shown on the page, not to the text that the ID
            // lookup receives.
            return withRecord(text, weeks[std::size_t(round - 1)], in.WeeklySortInUse, true);
        },
        [&](int round, const QString& text, bool first) {
            // The slot lookup uses the raw box text and an exact match, unlike the trimmed lookup
            // of the results. "** Tied **" resolves to 500 through the table.
            const int slot = slotTable.slotOf(text);
            if (slot >= 0)
                return slot;
            if (round == 1)
                return 0;
            // Unmatched boxes in later rounds get distinct IDs per side. Round 2 gives 400 for the
            // first box and 401 for the second; round 3 gives 402 and 403.
            return kPlaceholderCodeBase + 2 * (round - 2) + (first ? 0 : 1);
        });
}

// Writes the rights notice and the escaped pool title in red, then closes the centring, body and
// document begun by the head.
void WriteBracketPageEnd(PageWriter& page, const StartupSettings& s)
{
    page.Line(QStringLiteral("<P></P>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"#FF0000\" >") + PoolPageRightsNotice() + QStringLiteral("<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}
