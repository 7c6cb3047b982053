/*
 * Turns a SportsBoxState plus the AppState schedule and team names into three outputs: a printed
 * page of the filled box, a printed blank selection sheet, and the HTML page "sportsbox.htm". The
 * printouts are drawn through platform::Printout at fixed coordinates, using small helpers that
 * reset the font and place text around a point. PrintSportsBox adds one page per copy and then
 * ends the document, and its window variant abandons the document on failure. The page is built
 * line by line into a PageWriter, saved into the web folder, and then either reported to the
 * window or written from the saved files for the site build.
 */
#include "sidepools/sportsbox/SportsBoxOutputs.h"

#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QFile>

#include <algorithm>

namespace {

// kLetters and kSideLetters have nine characters each, and the loops below use one character per
// column or row, so the last column and row get no letter.
const QString kTimes = QStringLiteral("Times New Roman");
const QString kLetters = QStringLiteral("HOME TEAM");
const QString kSideLetters = QStringLiteral("AWAY TEAM");

// Every attribute is set on each call, so bold or underline from an earlier call never carries
// over. Italic is always off.
void setFont(platform::Printout& p, double size, bool bold = false, bool underline = false)
{
    p.SetFontName(kTimes);
    p.SetFontSize(size);
    p.SetFontBold(bold);
    p.SetFontItalic(false);
    p.SetFontUnderline(underline);
}

// Text whose centre is (x, y).
void centredAt(platform::Printout& p, double x, double y, const QString& text)
{
    // Half the width and height are taken off the point. For example, text 200 wide and 100 high
    // centred at (1735, 1820) starts at (1635, 1770).
    p.SetCurrentXY(x - p.TextWidth(text) / 2, y - p.TextHeight(text) / 2);
    p.PrintInline(text);
}
// Text centred on x with its top at y.
void centredTop(platform::Printout& p, double x, double y, const QString& text)
{
    p.SetCurrentXY(x - p.TextWidth(text) / 2, y);
    p.PrintInline(text);
}
// Text from x, centred on the line y.
void leftOnLine(platform::Printout& p, double x, double y, const QString& text)
{
    p.SetCurrentXY(x, y - p.TextHeight(text) / 2);
    p.PrintInline(text);
}

// The score is appended only when scored is true, giving for example "Name : 24". An unscored game
// shows the location alone. team indexes TeamLocations directly.
QString teamLine(const AppState& s, int team, int score, bool scored)
{
    QString text = s.TeamLocations[team];
    if (scored)
        text += QStringLiteral(" : ") + QString::number(score);
    return text;
}

// The grid is 10 by 10 squares of 600 units, with its top-left corner at (1435, 1520). Column c is
// centred at 1735+600c, row r at 1820+600r, and square r*10+c is numbered in its centre. The edge
// digits sit above and left of the grid, and the game and winner labels sit at x 7615, just right
// of the grid's edge at 7435.
platform::PrintResult printBoxPage(platform::Printout& p, const AppState& s, const SportsBoxState& box)
{
    const double width = p.ScaleWidth();
    const QString title = QStringLiteral("The Sports Box  Week ") + QString::number(box.Week);
    setFont(p, 20, false, true);
    centredTop(p, width / 2, 0, title);

    setFont(p, 12);
    for (int j = 0; j < 9; ++j)
        centredTop(p, 1735 + 600 * j, 790, QString(kLetters.at(j)));
    setFont(p, 12, true);
    for (int c = 0; c < 10; ++c)
        centredTop(p, 1735 + 600 * c, 1240, EdgeDigit(box.Top, c));

    p.SetDrawWidth(2);
    setFont(p, 10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            p.Box(1435 + 600 * c, 1520 + 600 * r, 2035 + 600 * c, 2120 + 600 * r);
            centredAt(p, 1735 + 600 * c, 1820 + 600 * r, QString::number(r * 10 + c));
        }
    setFont(p, 12, true);
    for (int r = 0; r < 10; ++r)
        leftOnLine(p, 1195, 1820 + 600 * r, EdgeDigit(box.Left, r));
    setFont(p, 12);
    for (int r = 0; r < 9; ++r)
        leftOnLine(p, 745, 1820 + 600 * r, QString(kSideLetters.at(r)));

    // This is the game the box is played on: the week slot and game slot chosen in the box.
    const GameRecord& g = s.Game(box.WeekSlot(), box.GameSlot);
    // Reuses the grid's row centres, so the labels line up with grid rows 1, 2, 4, 5, 7 and 8.
    const auto row = [](int r) { return 1820.0 + 600 * r; };
    setFont(p, 12, false, true);
    leftOnLine(p, 7615, row(1), QStringLiteral("HOME TEAM"));
    leftOnLine(p, 7615, row(4), QStringLiteral("AWAY TEAM"));
    leftOnLine(p, 7615, row(7), QStringLiteral("BOX WINNER"));
    setFont(p, 12);
    leftOnLine(p, 7615, row(2), teamLine(s, g.HomeTeam, g.HomeScore, box.BoxGameScored));
    leftOnLine(p, 7615, row(5), teamLine(s, g.AwayTeam, g.AwayScore, box.BoxGameScored));
    leftOnLine(p, 7615, row(8), box.WinnerName);

    // The ownership list below the grid.
    setFont(p, 12, false, true);
    // 1520+6000 is the bottom of the grid; another 600 leaves one square's height of space above
    // the heading.
    p.SetCurrentXY(4000, 1520 + 6000 + 600);
    p.Print(QStringLiteral("Box Ownership"));
    setFont(p, 8);
    p.Print();
    // Adds 180 units below the empty line, so the first list line starts a little lower.
    p.SetCurrentY(p.CurrentY() + 180);
    double lastTop = p.CurrentY();
    const BoxWeek& week = box.Shown();
    for (int line = 0; line < 20; ++line) {
        lastTop = p.CurrentY();
        for (int k = 0; k < 5; ++k) {
            const int n = line * 5 + k;
            const QString number = QString::number(n);
            // The number is right-aligned so that it ends at 200+2000k, and the colon after it
            // lines up in each column whatever the digit count.
            p.SetCurrentX(200 + 2000 * k - p.TextWidth(number));
            p.PrintInline(number);
            p.PrintInline(week[n].empty() ? QStringLiteral(": ")
                                          : QStringLiteral(": ") + FixedText(week[n].PlayerName, kBoxNameWidth));
        }
        // Each line returns to x 0 one text height below the line's top. lastTop keeps that top so
        // the note below can be placed under the last line.
        p.SetCurrentXY(0, lastTop + p.TextHeight());
    }
    setFont(p, 12);
    // The note is centred 400 units left of the page middle, 360 units below the top of the last
    // list line.
    centredTop(p, width / 2 - 400, lastTop + 360,
               QStringLiteral("Players: The LAST digit in each teams score is the Winning number."));
    // The printout's state after this page; callers stop at the first failure.
    return p.Result();
}

} // namespace

platform::PrintResult PrintSportsBox(platform::Printout& p, const AppState& s, const SportsBoxState& box, int copies)
{
    // A count of zero or less returns a default result without touching the printout, so no page
    // is made and EndDoc is not called.
    if (copies <= 0)
        return {};
    for (int copy = 0; copy < copies; ++copy) {
        // Each page after the first starts with NewPage, and a failed NewPage stops the loop with
        // its result.
        if (copy > 0)
            if (const platform::PrintResult r = p.NewPage(); !r)
                return r;
        if (const platform::PrintResult r = printBoxPage(p, s, box); !r)
            return r;
    }
    return p.EndDoc();
}

void PrintSportsBox(const AppState& s, const SportsBoxState& box, int copies, QWidget* parent)
{
    // Returns before any printout is created, so nothing reaches the printer and no result is
    // shown.
    if (copies <= 0)
        return;
    std::unique_ptr<platform::Printout> p = platform::NewPrinterPrintout(QStringLiteral("The Sports Box"));
    const platform::PrintResult r = PrintSportsBox(*p, s, box, copies);
    // On a failure the half-made document is abandoned. The result is shown whether or not it
    // succeeded.
    if (!r)
        p->KillDoc();
    platform::ShowPrintResult(r, false, parent);
}

// Weeks up to 17 use game slot 15, and later weeks use slot 0; for example week 18 gives 0.
int SelectionSheetGameSlot(int week) { return week <= 17 ? 15 : 0; }

platform::PrintResult PrintSelectionSheet(platform::Printout& p, const AppState& s, int week, bool withDigits)
{
    // The same layout as the box page, but with squares of 900 units: the grid origin is at (1125,
    // 2340), column centres are at 1575+900c and row centres at 2790+900r. The digits printed here
    // are always 0..9 in order, not the box's edges.
    const double width = p.ScaleWidth();
    setFont(p, 24, false, true);
    centredTop(p, width / 2, 0, QStringLiteral("The Sports Box  Week ") + QString::number(week));
    setFont(p, 14);
    for (int i = 0; i < 9; ++i)
        centredTop(p, 1575 + 900 * i, 1340, QString(kLetters.at(i)));
    if (withDigits)
        for (int j = 0; j < 10; ++j)
            centredTop(p, 1575 + 900 * j, 1840, QString::number(j));
    p.SetDrawWidth(2);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            p.Box(1125 + 900 * c, 2340 + 900 * r, 2025 + 900 * c, 3240 + 900 * r);
    for (int r = 0; r < 9; ++r)
        leftOnLine(p, 225, 2790 + 900 * r, QString(kSideLetters.at(r)));
    if (withDigits)
        for (int r = 0; r < 10; ++r)
            leftOnLine(p, r == 0 ? 725 : 750, 2790 + 900 * r, QString::number(r));

    // The week is clamped into 1..kSeasonWeeks before it becomes a zero-based slot. For example,
    // week 0 reads slot 0. The game slot still comes from the unclamped week.
    const int weekSlot = std::clamp(week, 1, kSeasonWeeks) - 1;
    const GameRecord& g = s.Game(weekSlot, SelectionSheetGameSlot(week));
    // 2340+9000 is the grid's bottom, so the team lines start one text height below it, and the
    // second pair of lines starts two text heights lower.
    const double line = 2340 + 9000 + p.TextHeight();
    p.SetCurrentXY(1125, line);
    p.PrintInline(QStringLiteral("Home Team: ") + s.TeamLocations[g.HomeTeam]);
    p.SetCurrentXY(5625, line);
    p.PrintInline(QStringLiteral("Players: Print your name in box."));
    const double lower = line + 2 * p.TextHeight();
    p.SetCurrentXY(1125, lower);
    p.PrintInline(QStringLiteral("Away Team: ") + s.TeamLocations[g.AwayTeam]);
    p.SetCurrentXY(5625, lower);
    p.PrintInline(QStringLiteral("PLEASE PRINT NEATLY."));
    // A failed page is returned before EndDoc, so the caller can abandon the document instead.
    if (const platform::PrintResult r = p.Result(); !r)
        return r;
    return p.EndDoc();
}

// ---------------------------------------------------------------------------
// The page

PageWriter BuildSportsBoxPage(const AppState& s, const SportsBoxState& box)
{
    // Builds the page in this order: head and body top, a table with the game and winner, a
    // legend, the 12-column grid, the ownership list, and a footer. scored, worked out below,
    // decides whether a winner is named and highlighted.
    PageWriter page;
    const QString title = s.PoolPageTitleColor;
    const QString heading = s.PoolPageHeadingColor;
    const GameRecord& g = s.Game(box.WeekSlot(), box.GameSlot);
    const BoxWeek& week = box.Shown();

    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHeadTiled(page, s, QStringLiteral("The SportsBox"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("The SportsBox For Week: ") + QString::number(box.Week),
                         s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    page.Line(QStringLiteral("<P>&nbsp;<P>"));

    // The game.
    page.Line(QStringLiteral("<TABLE BORDER=1 BORDERCOLOR=\"BLACK\" BGCOLOR=\"WHITE\" CELLPADDING=5 CELLSPACING=1 "
                             "COLS=3 WIDTH=50%>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD COLSPAN=2 ALIGN=CENTER><B>This Weeks Teams</B></TD>"));
    page.Line(QStringLiteral("<TD ALIGN=LEFT><B>Score</B></TD>"));
    page.Line(QStringLiteral("</TR>"));
    // A blank location becomes a non-breaking space so the cell still draws. Names are
    // HTML-escaped. The score is always written, even before the game is scored, which differs
    // from the printout.
    const auto teamRow = [&](const QString& label, int team, int score) {
        const QString text = s.TeamLocations[team].trimmed().isEmpty() ? QStringLiteral("&nbsp; ")
                                                                        : HtmlEscape(s.TeamLocations[team]);
        page.Line(QStringLiteral("<TR>"));
        page.Line(QStringLiteral("<TD ALIGN=LEFT><B>") + label + QStringLiteral("</B></TD>"));
        page.Line(QStringLiteral("<TD ALIGN=LEFT><B>") + text + QStringLiteral("</B></TD>"));
        page.Line(QStringLiteral("<TD ALIGN=LEFT><B><FONT COLOR=RED>") + QString::number(score) +
                  QStringLiteral("</FONT></B></TD>"));
        page.Line(QStringLiteral("</TR>"));
    };
    teamRow(QStringLiteral("Away Team"), g.AwayTeam, g.AwayScore);
    teamRow(QStringLiteral("Home Team"), g.HomeTeam, g.HomeScore);
    // Besides the scored flag, the winning square must fall within 0..kBoxSquares-1. That guards
    // the week[] lookup below and the highlight in the grid.
    const bool scored = box.BoxGameScored && box.WinningSquare >= 0 && box.WinningSquare < kBoxSquares;
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD ALIGN=LEFT><B>Box Winner:</B></TD>"));
    if (scored) {
        const BoxPlayerRecord& holder = week[box.WinningSquare];
        // An unheld winning square reads "Not Sold"; otherwise the stored WinnerName is shown, not
        // the holder's padded name.
        const QString name = holder.empty() ? QStringLiteral("Not Sold") : HtmlEscape(box.WinnerName);
        page.Line(QStringLiteral("<TD ALIGN=LEFT><B><FONT COLOR=BLUE>") + name + QStringLiteral("</FONT></B></TD>"));
        page.Line(QStringLiteral("<TD ALIGN=LEFT><B>Box ") + QString::number(box.WinningSquare) +
                  QStringLiteral("</B></TD>"));
    } else {
        page.Line(QStringLiteral("<TD ALIGN=LEFT><B>&nbsp;</B></TD>"));
        // The literal is split in two so the pair of question marks followed by "<" cannot be read
        // as a trigraph.
        page.Line(QStringLiteral("<TD ALIGN=LEFT><B>Box ?" "?</B></TD>"));
    }
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("</TABLE>"));

    // The legend.
    page.Line(QStringLiteral("<P>&nbsp;<P>"));
    page.Line(QStringLiteral("<FONT COLOR=") + title +
              QStringLiteral(">Players: The last digit in the Away Team's score(horizontal row)<BR>"));
    page.Line(QStringLiteral("and the last digit in the Home Team's score (vertical column)<BR>"));
    page.Line(QStringLiteral("corresponds to the Winning Square.</FONT>"));
    page.Line(QStringLiteral("<P>"));

    // The grid.
    const QString emptyCell = QStringLiteral("<TD WIDTH=5% ALIGN=CENTER>&nbsp;</TD>");
    // A blank character gives an empty cell; any other is bold, coloured and escaped.
    const auto charCell = [](const QString& colour, const QString& c) {
        return c.trimmed().isEmpty() ? QStringLiteral("<TD WIDTH=5% ALIGN=CENTER>&nbsp;</TD>")
                                     : QStringLiteral("<TD WIDTH=5% ALIGN=CENTER><B><FONT COLOR=") + colour +
                                           QStringLiteral(">") + HtmlEscape(c) + QStringLiteral("</FONT></B></TD>");
    };
    // The 12 columns are a letter column, a digit column and the 10 squares. The first row is 2
    // empty cells, 9 letters and 1 empty cell; the digit row is 2 empty cells and 10 digits.
    page.Line(QStringLiteral("<TABLE BORDER=1 WIDTH=45% COLS=12 BGCOLOR=\"WHITE\" BORDERCOLOR=\"BLACK\">"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(emptyCell);
    page.Line(emptyCell);
    for (int j = 0; j < 9; ++j)
        page.Line(charCell(QStringLiteral("BLUE"), QString(kLetters.at(j))));
    page.Line(emptyCell);
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(emptyCell);
    page.Line(emptyCell);
    for (int c = 0; c < 10; ++c)
        page.Line(charCell(QStringLiteral("RED"), EdgeDigit(box.Top, c)));
    page.Line(QStringLiteral("</TR>"));
    // Ten characters including the trailing space, so row 9's letter cell is blank through
    // charCell's trimmed test.
    const QString rowLetters = QStringLiteral("AWAY TEAM ");
    for (int r = 0; r < 10; ++r) {
        page.Line(QStringLiteral("<TR>"));
        page.Line(charCell(QStringLiteral("BLUE"), QString(rowLetters.at(r))));
        page.Line(charCell(QStringLiteral("RED"), EdgeDigit(box.Left, r)));
        for (int c = 0; c < 10; ++c) {
            const int n = r * 10 + c;
            if (scored && n == box.WinningSquare)
                page.Line(QStringLiteral("<TD WIDTH=5% BGCOLOR=\"#FFFFCC\" ALIGN=CENTER><FONT COLOR=BLUE><B>") +
                          QString::number(n) + QStringLiteral("</B></FONT></TD>"));
            else
                page.Line(QStringLiteral("<TD WIDTH=5% ALIGN=CENTER>") + QString::number(n) + QStringLiteral("</TD>"));
        }
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("</TABLE>"));

    // The ownership list.
    page.Line(QStringLiteral("<P><HR><P>"));
    page.Line(QStringLiteral("<H2><FONT COLOR=") + title + QStringLiteral(">Box Ownership</FONT></H2>"));
    page.Line(QStringLiteral("<P>"));
    page.Line(QStringLiteral("<TABLE WIDTH=80% BORDER=0 CELLPADDING=2>"));
    // Numbers under 10 get two non-breaking spaces so they line up with two-digit numbers. The
    // winning square shows its holder or "Not Sold" in the heading colour. A held square shows the
    // padded name. An unsold square shows "Not Sold", with square 99 left without the inner font
    // colour.
    const auto content = [&](int n) {
        QString text = QString::number(n);
        if (n < 10)
            text += QStringLiteral("&nbsp;&nbsp;");
        const BoxPlayerRecord& holder = week[n];
        // Names come from the roster and from what is typed into the box:
        // escaped after padding, so the columns stay.
        const QString name = HtmlEscape(FixedText(holder.PlayerName, kBoxNameWidth));
        if (scored && n == box.WinningSquare)
            return text + QStringLiteral(": <FONT COLOR=") + heading + QStringLiteral("><B>") +
                   (holder.empty() ? QStringLiteral("Not Sold") : name) + QStringLiteral("</B></FONT>");
        if (!holder.empty())
            return text + QStringLiteral(": ") + name;
        if (n == 99)
            return text + QStringLiteral(": <B>Not Sold</B>");
        return text + QStringLiteral(": <B><FONT COLOR=") + title + QStringLiteral(">Not Sold</FONT></B>");
    };
    // alone adds COLSPAN=1 for the single cell of the last row. Every cell is wrapped in the title
    // colour.
    const auto cell = [&](int n, bool alone) {
        return QLatin1String(alone ? "<TD COLSPAN=1 ALIGN=LEFT><FONT COLOR=" : "<TD ALIGN=LEFT><FONT COLOR=") + title +
               QStringLiteral(">") + content(n) + QStringLiteral("</FONT></TD>");
    };
    // 33 rows of 3 cells cover squares 0..98, with row k holding 3k, 3k+1 and 3k+2. Square 99
    // follows in a row of its own.
    for (int k = 0; k < 33; ++k) {
        page.Line(QStringLiteral("<TR>"));
        for (int i = 0; i < 3; ++i)
            page.Line(cell(3 * k + i, false));
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("<TR>"));
    page.Line(cell(99, true));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("</TABLE><P><HR><P>"));

    page.Line(QStringLiteral("<CENTER><STRONG><FONT COLOR=") + title + QStringLiteral(">Copyright &#169 2017<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </STRONG></FONT></CENTER>"));
    // The sound tag is added only when PoolPageSound is non-zero.
    if (s.PoolPageSound != 0)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

StoreResult SaveSportsBoxPage(const AppState& s, const SportsBoxState& box, QString* path)
{
    const QString target = WebPagePath(s, kSportsBoxPageName);
    // path is filled before the save, so the caller receives the target even when writing fails.
    if (path)
        *path = target;
    const StoreResult r = BuildSportsBoxPage(s, box).Save(target);
    // Returns to the program folder after every save, whether it succeeded or not.
    platform::EnterProgramFolder();
    return r;
}

void OutputSportsBoxPage(const AppState& s, const SportsBoxState& box, bool show, QWidget* parent)
{
    QString path;
    const StoreResult r = SaveSportsBoxPage(s, box, &path);
    // A failed save is reported and nothing is offered to view.
    if (!r.ok) {
        platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, QString(), parent);
        return;
    }
    if (show)
        OfferToViewPage(path, PageCreatedText(QStringLiteral("A Web Page named sportsbox.htm has been created.")),
                        QStringLiteral("The Sports Box"), parent);
}

StoreResult WriteSportsBoxPage(const AppState& s)
{
    // Reads only: the grid file is not created here, a missing one reads as
    // empty squares all the same.
    const QString grid = BoxGridFilePath();
    const SportsBoxState box =
        LoadSportsBox(s.IniPath, QFile::exists(grid) ? grid : QString(), s.Schedule, s.CurrentWeek);
    // No read result is asked for, so only the save's result comes back to the site build.
    return SaveSportsBoxPage(s, box);
}
