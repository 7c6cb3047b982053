/*
 * Turns the digit pool's heading and list lines into each form it is sent out in: text file lines,
 * clipboard text, a printout and an HTML page built with the shared pool page helpers.
 * DigitReportJob bundles the text, clipboard and print forms into one ReportJob, and its printing
 * runs later through a lambda. WriteDigitPoolPage loads the model itself for the site build and
 * saves the page with no window. The text file and clipboard forms share the title centring of
 * DigitTitleLine.
 */
#include "sidepools/digit/DigitOutputs.h"

#include "core/TextHelpers.h"
#include "platform/ProgramFolder.h"

#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kMessageTitle = QStringLiteral("The Digit Pool");

// The list lines stay in this fixed-width font as well, because only the underline changes after
// it, so their padded columns line up under the heading.
void headingFont(platform::Printout& p)
{
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(12);
    p.SetFontWeight(500);
    p.SetFontUnderline(true);
}
} // namespace

QString DigitTitleLine(int week)
{
    const QString title = QStringLiteral("Digit Pool for Week ") + QString::number(week);
    // Example: week 1 makes a 21-character title, so gap is 45 and spaces is 22 (22.5 rounded to
    // the even 22). A gap of 47 gives 23, which is odd, so it goes up to 24. A title longer than
    // 66 makes gap negative, and the max below then gives no padding.
    const int gap = 66 - int(title.size());
    // gap / 2 with a half going to the even number.
    int spaces = gap / 2;
    if (gap % 2 != 0 && spaces % 2 != 0)
        spaces += gap > 0 ? 1 : -1;
    return QString(std::max(spaces, 0), QLatin1Char(' ')) + title;
}

QStringList DigitTextFileLines(int week, const QString& heading, const QStringList& lines)
{
    // The text file keeps a blank line above and below the title pair, but the clipboard form
    // below has no leading blank line.
    QStringList out{QString(), DigitTitleLine(week), QString(), QString(), heading, QString()};
    out += lines;
    return out;
}

QString DigitClipboardText(int week, const QString& heading, const QStringList& lines)
{
    QString text = DigitTitleLine(week) + kCrLf + kCrLf + heading + kCrLf;
    for (const QString& line : lines)
        text += line + kCrLf;
    return text;
}

platform::PrintResult PrintDigitPool(platform::Printout& p, int week, const QString& heading,
                                     const QStringList& lines, bool underlineLines)
{
    // An empty line is printed first, then the position goes back to the top-left so the title
    // begins at the top of the page.
    p.Print();
    p.SetCurrentXY(0, 0);
    p.SetFontName(QStringLiteral("Times New Roman"));
    p.SetFontSize(18);
    p.SetFontWeight(600);
    p.SetFontUnderline(true);
    const QString title = QStringLiteral("The Digit Pool: Week ") + QString::number(week);
    // The title is centred by its measured width in the current 18-point bold font, unlike the
    // text forms, which pad to 66 characters.
    p.SetCurrentX((p.ScaleWidth() - p.TextWidth(title)) / 2);
    p.Print(title);
    p.Print();
    headingFont(p);
    p.Print();
    p.Print(heading);
    p.Print();
    // This underline setting holds only for the list lines of the first page; after a page break
    // the lines print without underline.
    p.SetFontUnderline(underlineLines);
    for (const QString& line : lines) {
        // A page break comes once the next line would start within 720 twips (half an inch) of the
        // bottom. A failed NewPage ends the printout with its result, and the remaining lines are
        // not printed.
        if (p.CurrentY() > p.ScaleHeight() - 720) {
            if (const platform::PrintResult r = p.NewPage(); !r)
                return r;
            p.Print();
            headingFont(p);
            p.Print(heading);
            p.SetFontUnderline(false);
            p.Print();
        }
        p.Print(line);
    }
    return p.Result();
}

PageWriter BuildDigitPage(const StartupSettings& s, int week, const QString& heading, const QStringList& lines)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WritePoolPageHead(page, s, QStringLiteral("The Digit Pool"), s.PageHoverColor, s.PoolPageTransition);
    WritePoolPageBodyTop(page, s, QStringLiteral("Digit Pool for Week ") + QString::number(week),
                         s.PoolPageLinkColor, s.PoolPageVisitedLinkColor);
    WritePoolTableStart(page, s);
    page.Line();
    page.Line(QStringLiteral("<FONT COLOR=\"") + s.PoolPageHeadingColor + QStringLiteral("\">") + heading +
              QStringLiteral("</FONT>"));
    page.Line();
    // Player names come from signups: escaped after the padding, so the
    // columns of the preformatted block stay where the window shows them.
    for (const QString& line : lines)
        page.Line(HtmlEscape(line));
    page.Line(s.PoolPageBoldText != 0 ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                      : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>"));
    page.Line(QStringLiteral("<STRONG><FONT COLOR=\"") + s.PoolPageTitleColor + QStringLiteral("\" >") +
              QStringLiteral("Copyright &#169 2017") + QStringLiteral("<BR>"));
    // The pool title is user text, so it is escaped like the list lines.
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
    if (s.PoolPageSound != 0)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
    return page;
}

ReportJob DigitReportJob(const AppState& s, int week, const QString& heading, const QStringList& lines,
                         DigitView view)
{
    ReportJob job;
    job.printName = QStringLiteral("Digit Pool");
    job.lines = DigitTextFileLines(week, heading, lines);
    job.textFileName = kDigitTextFile;
    job.textFileTitle = kMessageTitle;
    job.textFilePrompt = QStringLiteral("A text file named Digit.txt has been created.");
    job.clipboardText = DigitClipboardText(week, heading, lines);
    job.clipboardTitle = kMessageTitle;
    job.clipboardPrompt = QStringLiteral("The Digit Pool for Week ") + QString::number(week) +
                          QStringLiteral(" is on the Clipboard");
    // Only the Both view prints its list lines without underline.
    const bool underline = view != DigitView::Both;
    // The lambda captures week, heading, lines and the flag by value, so the job can print after
    // the caller's arguments are gone.
    job.print = [week, heading, lines, underline](platform::Printout& p) {
        return PrintDigitPool(p, week, heading, lines, underline);
    };
    // "One Per Player" prints a copy for every member of the roster.
    job.copiesPerPlayer = s.PlayerCount;
    job.webPageName = kDigitPageName;
    return job;
}

QString DigitPageCreatedText()
{
    return QStringLiteral("A Web Page named digit.htm has been created.") + kCrLf +
           QStringLiteral("Don't forget to update your Pool Home Page.");
}

StoreResult WriteDigitPoolPage(const AppState& s)
{
    // The week is kept inside 1..SeasonWeeks: a CurrentWeek of 0 gives week 1, and 20 in an
    // 18-week season gives 18.
    const int week = std::clamp(int(s.CurrentWeek), 1, s.SeasonWeeks);
    DigitPoolModel model;
    // If the players fail to load, the error is returned and no page is written, so an existing
    // digit.htm is left untouched.
    if (const StoreResult r = model.Load(platform::ProgramFolder(), s.Schedule, week); !r.ok)
        return r;
    model.Show(DigitView::Both, true, s, s.TeamCodeCount);
    // The result of Save is passed straight back, so the caller sees a write failure just as it
    // sees a load failure.
    return BuildDigitPage(s, week, DigitPoolHeading(), model.Lines()).Save(WebPagePath(s, kDigitPageName));
}
