/*
 * Builds a pool's standings page as HTML lines in a PageWriter and saves it in the web folder.
 * writeSurvivorPage only reads the state: the pool's options and rules, its work rows and its
 * remaining count. It emits the head, the layered title, the rules table, the summary table and
 * the standings table, in that order. SurvivorPageLines and OutputSurvivorPage both call it; the
 * second also saves the page and may report the outcome. SurvivorStandingsWriter may first reload
 * the prize into the shared settings and then computes the standings into the work rows, which the
 * later page write uses. PublishSurvivorPage chains that load with a silent write.
 */
#include "sidepools/survivor/SurvivorPage.h"

#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "sidepools/survivor/SurvivorEngine.h"
#include "sidepools/survivor/SurvivorInstance.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Black text for cells on white or coloured backgrounds. Cell openers leave this FONT open, and
// callers close it.
const QString kCellFont = QStringLiteral("<FONT FACE=\"MS Sans Serif\" COLOR=\"#000000\" SIZE=\"-1\">");
// White text, used on the black heading and elimination cells.
const QString kWhiteFont = QStringLiteral("<FONT FACE=\"MS Sans Serif\" COLOR=\"#FFFFFF\" SIZE=\"-1\">");
const QString kHandCell = QStringLiteral("<TD ALIGN=CENTER VALIGN=MIDDLE><img src=\"losersurvivorhand.gif\"></TD>");
const QString kSkullCell = QStringLiteral("<TD><img src=\"sm-skull.jpg\"></TD>");

QString plainCell() { return QStringLiteral("<TD ALIGN=CENTER>") + kCellFont; }
QString colouredCell(const char* colour)
{
    return QStringLiteral("<TD ALIGN=CENTER BGCOLOR=\"%1\">").arg(QLatin1String(colour)) + kCellFont;
}
QString headingCell(const QString& text) { return QStringLiteral("<TD ALIGN=CENTER>") + kWhiteFont + text + QStringLiteral("</FONT></TD>"); }

// A background of 1 picks skulls.jpg; every other value, including 0, falls back to black.jpg.
void writeHead(PageWriter& page, int background)
{
    page.Lines({"<!DOCTYPE html>", "<HTML>", "<HEAD>"});
    page.Line(PageCharsetLine());
    page.Lines({"<meta http-equiv=\"Pragma\" content=\"no-cache\">",
                "<meta http-equiv=\"Expires\" content=\"-1\">",
                "<meta http-equiv=\"cache-control\" content=\"no-cache\">", "<TITLE></TITLE>", ""});
    page.Lines({"<STYLE>", "<!--", "body{",
                background == 1 ? "  background-image:url(skulls.jpg);" : "  background-image:url(black.jpg);",
                "  background-color:white;", "  color:red;", "   font-family: Arial, Helvetica;", "   }", ""});
    // Shared tail that closes each of the three title classes with the same weight and size.
    const QStringList weightAndSize = {"   font-weight:bold;", "   font-size:34px;", "   }", ""};
    // The three classes get different colours and negative top margins. Each later DIV of the
    // title is pulled up over the one before, so the name is drawn as stacked, offset copies.
    page.Lines(QStringList{".highlight{", "   color:red;", "   margin-top:-1px;", "   margin-left:-2px;"} + weightAndSize);
    page.Lines(QStringList{".shade{", "   color:black;", "   margin-top:-36px;", "   margin-left:+2px;"} + weightAndSize);
    page.Lines(QStringList{".fill{", "   color:darkred;", "   margin-top:-42px;", "   margin-left:0px;"} + weightAndSize);
    page.Lines({"a:hover {color:  }", "-->", "</STYLE>", "</HEAD>"});
}

} // namespace

// Only survivor II's title depends on the source: "Survivor Pool II Web Page" from the setup
// window and "Survivor II Pool Web Page" from the writer.
QString SurvivorPageMessageTitle(SurvivorPool pool, SurvivorPageSource source)
{
    if (pool == SurvivorPool::One)
        return QStringLiteral("Survivor Pool Web Page");
    return source == SurvivorPageSource::SetupWindow ? QStringLiteral("Survivor Pool II Web Page")
                                                     : QStringLiteral("Survivor II Pool Web Page");
}

namespace {

void writeSurvivorPage(PageWriter& page, const AppState& s, SurvivorPool pool, SurvivorPageSource source)
{
    const SurvivorInstance& inst = Survivor(pool);
    const SurvivorOptionsRef o = inst.Options(s);
    const SurvivorRules rules = SurvivorRulesOf(s, pool);
    const QVector<SurvivorEntryRecord>& rows = inst.Entries(s);

    writeHead(page, o.Background);
    // The spacer paragraph and menu scripts come before BODY opens, right after the head.
    if (s.TopMenuOnAllPages) {
        page.Line(QStringLiteral("<P>&nbsp;</P>"));
        WriteTopMenuScripts(page, s);
    }

    // Escaped once and reused in all three stacked DIVs.
    const QString name = HtmlEscape(o.PoolName);
    page.Lines({"<BODY>", "<CENTER>"});
    for (const char* cls : {"highlight", "shade", "fill"})
        page.Line(QStringLiteral("<DIV CLASS=\"%1\">").arg(QLatin1String(cls)) + name + QStringLiteral("</DIV>"));
    page.Line(QStringLiteral("<P></p>"));

    // Rules table.
    const bool loser = rules.loserPool;
    const QString hand = !loser ? kSkullCell
                         : (pool == SurvivorPool::One && source == SurvivorPageSource::StandingsWriter) ? kSkullCell
                                                                                                       : kHandCell;
    page.Lines({"<!-- Rules Table -->", "<TABLE BORDER=1 CELLPADDING=1 BGCOLOR=BLACK>", "<TR>",
                "<TD ALIGN=CENTER VALIGN=MIDDLE><b>W<br>E<br>L<br>C<br>O<br>M<br>E</b></TD>"});
    // Loser pools share one picture; otherwise each pool shows its own cemetery picture.
    page.Line(loser ? QStringLiteral("<TD ALIGN=CENTER VALIGN=MIDDLE><img src=\"losersurvivor.jpg\"></TD>")
                    : QStringLiteral("<TD ALIGN=CENTER VALIGN=MIDDLE><img src=\"%1\"></TD>").arg(inst.cemeteryPicture));
    page.Lines({"<TD ALIGN=CENTER VALIGN=MIDDLE><b>S<br>U<br>R<br>V<br>I<br>V<br>O<br>R<br>S</b></TD>", "</TR>",
                "<TR>"});
    page.Line(hand);
    page.Line(QStringLiteral("<TD Align=Center VAlign=Middle><font color=red><b>Can You Survive?</b><P></p>"));
    // One loss prints "After One Loss"; 3 losses prints "Player Eliminated After 3 Losses".
    page.Line(rules.losses == 1 ? QStringLiteral("Player Eliminated After One Loss<BR>")
                                : QStringLiteral("Player Eliminated After %1 Losses<BR>").arg(rules.losses));
    if (rules.missedWeeks)
        page.Line(QStringLiteral("Missed Weeks Count As Loss<BR>"));
    if (rules.useLines)
        page.Line(QStringLiteral("Picks are vs. Point Spread<BR>"));
    if (rules.tieGames)
        page.Line(QStringLiteral("NFL Ties Count As Loss<BR>"));
    page.Line(QStringLiteral("</font></TD>"));
    page.Line(hand);
    page.Lines({"</TR></TABLE>", "<BR>", ""});

    // Summary table.
    const bool showPrize = LeadingNumber(o.Prize) > 0;
    page.Lines({"<TABLE BORDER=1 CELLPADDING=2 BGCOLOR=BLACK>", "<TR>"});
    // Spans 2 columns when losses is below 2 (Win, Pool Ending Loss) and 3 otherwise. This matches
    // the Loss cell that is added only when losses is above 1.
    page.Line(QStringLiteral("<TD COLSPAN=%1 ALIGN=CENTER>").arg(rules.losses < 2 ? 2 : 3) + kWhiteFont +
              QStringLiteral("Color Codes</FONT></TD>"));
    page.Line(headingCell(QStringLiteral("Pool Size")));
    page.Line(headingCell(QStringLiteral("Survivors")));
    if (showPrize)
        page.Line(headingCell(QStringLiteral("Prize $$")));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(colouredCell("#00FFCC") + QStringLiteral("Win</FONT></TD>"));
    if (rules.losses > 1)
        page.Line(colouredCell("#FF9999") + QStringLiteral("Loss</FONT></TD>"));
    page.Line(QStringLiteral("<TD ALIGN=CENTER BGCOLOR=\"#000000\">") + kWhiteFont +
              QStringLiteral("Pool Ending Loss</FONT></TD>"));
    const QString countCell = colouredCell("#FFFFFF");
    // Pool size is the row count; the survivors figure is the stored remaining count, not
    // recounted here.
    page.Line(countCell + QString::number(rows.size()) + QStringLiteral("</FONT></TD>"));
    page.Line(countCell + QString::number(inst.Remaining(s)) + QStringLiteral("</FONT></TD>"));
    if (showPrize)
        page.Line(countCell + HtmlEscape(o.Prize) + QStringLiteral("</FONT></TD>"));
    page.Lines({"</TR></TABLE>", "<BR>", ""});

    // Standings table.
    page.Line(QStringLiteral("<TABLE BORDER=3 CELLPADDING=3 CELLSPACING=0 BGCOLOR=WHITE BORDERCOLOR=\"C0C0C0\" >"));
    page.Line(QStringLiteral("<TR BGCOLOR=\"#000000\">"));
    page.Line(QStringLiteral("<TD ALIGN=CENTER>") + kWhiteFont + QStringLiteral("Player / Week</TD>"));
    // The start week is a 0-based slot, so headings run from startWeek+1: a start slot of 3 heads
    // columns 4 through kSeasonWeeks.
    for (int n = rules.startWeek + 1; n <= kSeasonWeeks; ++n)
        page.Line(QStringLiteral("<TD ALIGN=CENTER>") + kWhiteFont + QString::number(n) + QStringLiteral("</TD>"));
    page.Line(QStringLiteral("</TR>"));
    // The week cells' texts, by team.
    QString cellText[256];
    for (int t = 0; t < 256; ++t)
        cellText[t] = t == 0 ? QStringLiteral("&nbsp;</TD>")
                             : HtmlEscape(TeamTextOf(s.TeamCityAbbrs, t)) + QStringLiteral("</TD>");
    const QString blank = plainCell() + QStringLiteral("&nbsp;</TD>");
    const QString outCell = QStringLiteral("<TD ALIGN=CENTER BGCOLOR=\"#000000\">") + kWhiteFont;
    const QString winCell = colouredCell("#00FFCC"), lossCell = colouredCell("#FF9999"), noResult = plainCell();
    for (const SurvivorEntryRecord& row : rows) {
        page.Line(QStringLiteral("<TR>"));
        // A player index outside the player list prints an empty name instead of failing.
        const QString member = row.PlayerIndex >= 0 && row.PlayerIndex < s.Players.size()
                                   ? s.Players[row.PlayerIndex].PlayingName.trimmed()
                                   : QString();
        page.Line(plainCell() + HtmlEscape(member) + QStringLiteral("</TD>"));
        const int out = row.EliminatedWeek;
        // Slots after EliminatedWeek are blank, the eliminating slot is black with white text, and
        // earlier slots are coloured by result. For example, out at slot 5 from start 0 colours
        // slots 0–4, blacks slot 5 and blanks the rest.
        for (int w = rules.startWeek; w <= kSurvivorLastWeekSlot; ++w) {
            const QString& content = cellText[row.Picks[w]];
            if (w > out)
                page.Line(blank);
            else if (w == out)
                page.Line(outCell + content);
            else if (row.Results[w] == kSurvivorWin)
                page.Line(winCell + content);
            else if (row.Results[w] == kSurvivorLoss)
                page.Line(lossCell + content);
            else
                page.Line(noResult + content);
        }
        page.Line(QStringLiteral("</TR>"));
    }

    page.Line(QStringLiteral("</TABLE><P></p>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"red\" >Copyright &#169 %1<BR>").arg(s.SeasonYear));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    page.Lines({"<P></P></BODY>", "</HTML>"});
}

} // namespace

// Same page as OutputSurvivorPage, returned as lines without touching disk.
QStringList SurvivorPageLines(const AppState& s, SurvivorPool pool, SurvivorPageSource source)
{
    PageWriter page;
    writeSurvivorPage(page, s, pool, source);
    return page.lines();
}

QString SurvivorPagePath(const AppState& s, SurvivorPool pool)
{
    return WebPagePath(s, Survivor(pool).pageName);
}

StoreResult OutputSurvivorPage(AppState& s, SurvivorPool pool, SurvivorPageSource source, bool showMessage,
                               QWidget* parent)
{
    PageWriter page;
    writeSurvivorPage(page, s, pool, source);
    const QString path = SurvivorPagePath(s, pool);
    // The page is saved before any message; without showMessage the save result goes back as it
    // is.
    const StoreResult r = page.Save(path);
    if (!showMessage)
        return r;
    const QString title = SurvivorPageMessageTitle(pool, source);
    if (!r.ok) {
        platform::MsgBox(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path),
                         platform::OKOnly | platform::Exclamation, title, parent);
        return r;
    }
    // The current folder is set to the program folder before the page is offered for viewing.
    platform::EnterProgramFolder();
    OfferToViewPage(path,
                    PageCreatedText(QStringLiteral("A Web Page named ") + QFileInfo(path).fileName() +
                                    QStringLiteral(" was created.")),
                    title, parent);
    return r;
}

// The constructor does the whole load. It first sets the prize, because the standings computation
// runs after it, and it keeps the list file result in m_list.
SurvivorStandingsWriter::SurvivorStandingsWriter(AppState& s, SurvivorPool pool, SurvivorPrizeSource prize)
    : m_s(s), m_pool(pool)
{
    // With AsSet the prize setting is left exactly as the caller has it.
    if (prize == SurvivorPrizeSource::SettingsFile)
        Survivor(pool).Options(s).Prize = Survivor(pool).ReadPrize(s.IniPath);
    m_list = ComputeSurvivorStandings(s, pool);
}

// Any nonzero showMessage shows the messages.
StoreResult SurvivorStandingsWriter::OutputWeb(int showMessage, QWidget* parent)
{
    return OutputSurvivorPage(m_s, m_pool, SurvivorPageSource::StandingsWriter, showMessage != 0, parent);
}

StoreResult PublishSurvivorPage(AppState& s, SurvivorPool pool, SurvivorPrizeSource prize)
{
    SurvivorStandingsWriter writer(s, pool, prize);
    const StoreResult page = writer.OutputWeb(0);
    // A failed list file outranks the page result; when the list was written, the page's own
    // result is returned.
    return writer.listResult().ok ? page : writer.listResult();
}
