#pragma once
// What the NFL table windows share outside any window: the page every one of
// them writes (head, body top, one preformatted cell of content lines, the
// closing, the footer and the sound tag), the table heading line of that
// page, and the fixed-pitch pieces their rows are made of.
#include "core/AppState.h"
#include "core/PageHelpers.h"

#include <QString>
#include <QStringList>

// The whole page: "<!DOCTYPE html>", the NFL head with pageTitle, the body top
// with subtitle, the table start, the content lines as they are (callers
// escape the texts of teams), the cell's closing, the footer, the sound tag
// when NFLPageSound is on, "<P></P></BODY>" and "</HTML>".
PageWriter BuildNflTablePage(const AppState& s, const QString& pageTitle, const QString& subtitle,
                             const QStringList& content);
// The end every NFL page shares: the footer inside the open CENTER, the
// sound tag when NFLPageSound is on, "<P></P></BODY>" and "</HTML>".
void WriteNflPageEnd(PageWriter& page, const AppState& s);
// Saves that page as pageName in the web folder (WebPagePath). The current
// folder is never changed.
StoreResult WriteNflTablePage(const AppState& s, const QString& pageName, const QString& pageTitle,
                              const QString& subtitle, const QStringList& content);

// A table heading of the page: <FONT COLOR="heading colour">heading</FONT>.
QString NflPageHeading(const StartupSettings& s, const QString& heading);

// Text left-aligned and padded with blanks to width; a longer text is kept whole.
QString PadText(const QString& text, int width);
// A number right-aligned in width.
QString CountText(int value, int width);
// "**" right-aligned in width: the point columns of a record against the spread.
QString NoPointsText(int width);

// "Between Week a And Week b" of the weeks a..b.
QString WeekRangeText(int startWeek, int currentWeek);
// "Between Week a And b" of a range given as first week slot and last week.
QString BetweenWeeksText(int startWeekIndex, int currentWeek);
