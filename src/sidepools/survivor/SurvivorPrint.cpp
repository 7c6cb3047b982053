/*
 * Prints a pool's standings. SurvivorPrintTextsOf derives the header texts from the rules and
 * counts. The printout routine then lays out, for each copy, the centred pool name, rule lines
 * beside the size and remaining counts, a week heading and one line per work row. Week columns are
 * a 25th of the page width, and rows break onto a new page near the bottom. The wrapper opens a
 * printer printout named after the pool; on failure it kills the document and shows the error,
 * otherwise it shows the saved result.
 */
#include "sidepools/survivor/SurvivorPrint.h"

#include "sidepools/common/SidePoolPrint.h"

#include "platform/Dialogs.h"
#include "sidepools/survivor/SurvivorEngine.h"
#include "sidepools/survivor/SurvivorInstance.h"

namespace {
// Placed in noteOne for one-loss pools and in noteTwo otherwise, so it is printed exactly once.
const QString kEndingNote = QStringLiteral("Pool Ending Loss is Bold/Italic");
} // namespace

SurvivorPrintTexts SurvivorPrintTextsOf(const AppState& s, SurvivorPool pool)
{
    const SurvivorInstance& inst = Survivor(pool);
    const SurvivorRules rules = SurvivorRulesOf(s, pool);
    SurvivorPrintTexts t;
    // With one loss every loss ends the pool, so only the ending note appears. With 3 losses,
    // noteOne reads "Pool Loss is Bold" and noteTwo carries the ending note.
    const bool one = rules.losses == 1;
    t.rule = one ? QStringLiteral("Player Eliminated After One Loss")
                 : QStringLiteral("Player Eliminated After %1 Losses").arg(rules.losses);
    t.noteOne = one ? kEndingNote : QStringLiteral("Pool Loss is Bold");
    t.noteTwo = one ? QString() : kEndingNote;
    t.spread = rules.useLines ? QStringLiteral("Teams Must Beat Point Spread") : QStringLiteral("Point Spreads Are Not Used");
    // A tie counts for nothing when the option is off, so nothing is said of it.
    t.ties = rules.tieGames ? QStringLiteral("NFL Ties Count As A Loss") : QString();
    t.missedWeeks = rules.missedWeeks ? QStringLiteral("Missed Weeks Count As A Loss") : QString();
    // Size is the work row count; remaining is the stored count from the state.
    t.size = inst.sizeText + QString::number(inst.Entries(s).size());
    t.remaining = inst.remainingText + QString::number(inst.Remaining(s));
    return t;
}

platform::PrintResult PrintSurvivorStandings(platform::Printout& p, const AppState& s, SurvivorPool pool, int copies)
{
    // Zero or negative copies returns a default result without touching the printout.
    if (copies <= 0)
        return {};
    const SurvivorInstance& inst = Survivor(pool);
    const SurvivorRules rules = SurvivorRulesOf(s, pool);
    const SurvivorPrintTexts t = SurvivorPrintTextsOf(s, pool);
    const QVector<SurvivorEntryRecord>& rows = inst.Entries(s);
    p.SetOrientation(platform::PageOrientation::Portrait);
    const double width = p.ScaleWidth();
    // Week i is placed at (4+i)*step, leaving the first four steps for the player name.
    const double step = width / 25;
    // The right-hand column of counts and notes starts at 70% of the width.
    const double right = 0.7 * width;
    const bool oneLoss = rules.losses == 1;

    for (int copy = 0; copy < copies; ++copy) {
        p.Print();
        p.SetCurrentXY(0, 0);
        p.Print();
        SetTimesFont(p, 15, false, false, true);
        const QString name = inst.Options(s).PoolName;
        p.SetCurrentX(width / 2 - p.TextWidth(name) / 2);
        p.Print(name);
        SetTimesFont(p, 10);
        p.SetCurrentX(360);
        p.Print();

        p.SetCurrentX(360);
        // PrintInline keeps the line open, so the right-column text lands on the same line and
        // Print then ends it. An empty ties text still pairs with noteOne.
        p.PrintInline(t.rule);
        p.SetCurrentX(right);
        p.Print(t.size);
        p.SetCurrentX(360);
        p.PrintInline(t.spread);
        p.SetCurrentX(right);
        p.Print(t.remaining);
        p.SetCurrentX(360);
        p.PrintInline(t.ties);
        p.SetCurrentX(right);
        // noteOne is bold, and italic only in a one-loss pool, matching how pool-ending picks are
        // styled in the rows.
        SetTimesFont(p, 10, true, oneLoss);
        p.Print(t.noteOne);
        SetTimesFont(p, 10);
        if (!t.missedWeeks.isEmpty()) {
            p.SetCurrentX(360);
            p.PrintInline(t.missedWeeks);
        }
        if (!t.noteTwo.isEmpty()) {
            p.SetCurrentX(right);
            SetTimesFont(p, 10, true, true);
            p.Print(t.noteTwo);
            SetTimesFont(p, 10);
        } else {
            p.Print();
        }
        p.SetDrawWidth(2);
        RuleAcross(p, p.CurrentY() + 50);

        p.Print();
        p.SetCurrentY(p.CurrentY() + 75);
        p.SetCurrentX(0);
        SetTimesFont(p, 8);
        p.PrintInline(QStringLiteral("Player      Week --->"));
        // The week numbers follow the page's numbering, starting one past the 0-based start slot.
        for (int i = 0, week = rules.startWeek + 1; week <= kSeasonWeeks; ++i, ++week) {
            p.SetCurrentX((4 + i) * step);
            p.PrintInline(QString::number(week));
        }
        p.Print();
        RuleAcross(p, p.CurrentY() + 75);

        for (const SurvivorEntryRecord& row : rows) {
            // A new page starts when fewer than 1440 units remain; a failed page break ends
            // printing with that result.
            if (p.CurrentY() > p.ScaleHeight() - 1440) {
                if (const platform::PrintResult r = p.NewPage(); !r)
                    return r;
                p.Print();
                p.SetCurrentY(0);
                SetTimesFont(p, 8);
                p.Print();
            }
            SetTimesFont(p, 8);
            p.SetCurrentY(p.CurrentY() + 75);
            p.SetCurrentX(0);
            const QString member = row.PlayerIndex >= 0 && row.PlayerIndex < s.Players.size()
                                       ? FixedText(s.Players[row.PlayerIndex].PlayingName, kPlayingNameWidth)
                                       : QString();
            p.PrintInline(member);
            for (int i = 0, w = rules.startWeek; w <= kSurvivorLastWeekSlot; ++i, ++w) {
                // Weeks after elimination are left empty, so the row stops at its eliminating
                // week.
                if (w > row.EliminatedWeek)
                    break;
                p.SetCurrentX((4 + i) * step);
                const bool out = w == row.EliminatedWeek;
                // Losses and the eliminating pick are bold; only the eliminating pick is also
                // italic, as the notes describe.
                SetTimesFont(p, 8, out || row.Results[w] == kSurvivorLoss, out);
                p.PrintInline(TeamTextOf(s.TeamCityAbbrs, row.Picks[w]));
            }
            SetTimesFont(p, 8);
            p.Print();
            RuleAcross(p, p.CurrentY() + 75);
            // Checked after each row, so a printer failure stops the remaining rows and copies.
            if (p.Failed())
                return p.Result();
        }
        // Page breaks go only between copies; EndDoc is called once after the last copy.
        if (copy + 1 < copies)
            if (const platform::PrintResult r = p.NewPage(); !r)
                return r;
    }
    return p.EndDoc();
}

void PrintSurvivorStandings(const AppState& s, SurvivorPool pool, int copies, QWidget* parent)
{
    if (copies <= 0)
        return;
    // Named as it is headed: the pool's own name.
    std::unique_ptr<platform::Printout> p = platform::NewPrinterPrintout(Survivor(pool).Options(s).PoolName);
    const platform::PrintResult r = PrintSurvivorStandings(*p, s, pool, copies);
    // On failure the document is killed and the error text shown with an empty title.
    if (!r) {
        p->KillDoc();
        platform::MsgBox(r.error, platform::OKOnly, QString(), parent);
    } else {
        platform::ShowSavedPdf(r, parent);
    }
}
