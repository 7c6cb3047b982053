#pragma once
// What the digit pool sends out: the text file "digit.txt", the clipboard
// text, the printout and the page "digit.htm", each made of the list lines
// as the window shows them under the heading.
#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "platform/Printout.h"
#include "sidepools/digit/DigitTally.h"

#include <QString>
#include <QStringList>

inline const QString kDigitTextFile = QStringLiteral("digit.txt");
inline const QString kDigitPageName = QStringLiteral("digit.htm");

// "Digit Pool for Week " & week, centred in 66 characters: (66 - length) / 2
// spaces in front, a half rounded to the even number.
QString DigitTitleLine(int week);

// An empty line, the title line, two empty lines, the heading, an empty
// line, the list lines.
QStringList DigitTextFileLines(int week, const QString& heading, const QStringList& lines);
// The title line, two line breaks, the heading and a line break, then each
// list line and a line break.
QString DigitClipboardText(int week, const QString& heading, const QStringList& lines);

// One copy of the printout: the title "The Digit Pool: Week " & week, the
// heading, and the list lines (underlined unless underlineLines is off), a
// new page with the heading again before a line lower than the page height
// less 720 twips.
platform::PrintResult PrintDigitPool(platform::Printout& p, int week, const QString& heading,
                                     const QStringList& lines, bool underlineLines);

// The page "digit.htm"; the list lines are escaped whole, so their columns stay.
PageWriter BuildDigitPage(const StartupSettings& s, int week, const QString& heading, const QStringList& lines);

// The "Send Output To" job of the digit pool for lines of view; the page
// writer is left for the caller to set.
ReportJob DigitReportJob(const AppState& s, int week, const QString& heading, const QStringList& lines,
                         DigitView view);

// The words of the offer after the page is written.
QString DigitPageCreatedText();
inline const QString kDigitPageTitle = QStringLiteral("The Digit Pool Web Page");

// The page as the site build publishes it, with no window: the players of
// the program folder, the view of both sorted high to low through
// s.CurrentWeek, written to "digit.htm" of the web folder.
StoreResult WriteDigitPoolPage(const AppState& s);
