/*
 * Assembles and saves the page that every NFL table window writes, and supplies the fixed-width
 * text pieces their rows are built from. BuildNflTablePage writes head, body top, table start, the
 * caller's lines unchanged, the cell's end and WriteNflPageEnd's closing, in that order.
 * WriteNflTablePage saves that result under WebPagePath.
 */
#include "nflstats/NflTablePage.h"

#include "core/ReportOutput.h"
#include "season/NflDisplayPage.h"

PageWriter BuildNflTablePage(const AppState& s, const QString& pageTitle, const QString& subtitle,
                             const QStringList& content)
{
    PageWriter page;
    page.Line(QStringLiteral("<!DOCTYPE html>"));
    WriteNFLPageHead(page, s, pageTitle, s.PageHoverColor, s.NFLPageTransition);
    WriteNFLPageBodyTop(page, s, subtitle);
    WriteNFLTableStart(page, s);
    // Content lines go in verbatim; any escaping must already be done by the caller.
    page.Lines(content);
    page.Line(NflTableEnd(s));
    WriteNflPageEnd(page, s);
    return page;
}

void WriteNflPageEnd(PageWriter& page, const AppState& s)
{
    WriteNflFooter(page, s, NflFooterStyle::InsideOpenCenter);
    // The sound tag is written only for a nonzero NFLPageSound, inside the body before it closes.
    if (s.NFLPageSound != 0)
        page.Line(BuildSoundTag(s, s.NFLPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

StoreResult WriteNflTablePage(const AppState& s, const QString& pageName, const QString& pageTitle,
                              const QString& subtitle, const QStringList& content)
{
    return BuildNflTablePage(s, pageTitle, subtitle, content).Save(WebPagePath(s, pageName));
}

QString NflPageHeading(const StartupSettings& s, const QString& heading)
{
    return QStringLiteral("<FONT COLOR=\"") + s.NFLPageHeadingColor + QStringLiteral("\">") + heading +
           QStringLiteral("</FONT>");
}

QString PadText(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }

// rightJustified does not truncate here, so 123 in width 2 stays "123" and pushes later columns
// right.
QString CountText(int value, int width) { return QString::number(value).rightJustified(width, QLatin1Char(' ')); }

QString NoPointsText(int width) { return QStringLiteral("**").rightJustified(width, QLatin1Char(' ')); }

QString BetweenWeeksText(int startWeekIndex, int currentWeek)
{
    // The start is a slot and the end a week: slot 0 with week 5 gives "Between Week 1 And 5".
    return QStringLiteral("Between Week ") + QString::number(startWeekIndex + 1) + QStringLiteral(" And ") +
           QString::number(currentWeek);
}

QString WeekRangeText(int startWeek, int currentWeek)
{
    return QStringLiteral("Between Week ") + QString::number(startWeek) + QStringLiteral(" And Week ") +
           QString::number(currentWeek);
}
