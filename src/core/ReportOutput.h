#pragma once
// Carrying out the answer of the "Send Output To" dialog for a report: the
// text file, the clipboard, the printer and the web page, in that order, then
// the four output flags cleared. Also the places of output files and the
// offer to view a page that has just been written.
#include "core/PageHelpers.h"
#include "core/SeasonStore.h"   // StoreResult
#include "platform/Printout.h"

#include <QString>
#include <QStringList>

#include <functional>

struct AppState;
class QWidget;

// ---------------------------------------------------------------------------
// Places of output files

// Full path of a page: in the "Webpages" folder (s.WebPagesPath) when it
// exists, else in the program folder. An existing file of the same name in
// other capitals keeps its name.
QString WebPagePath(const AppState& s, const QString& name);
// The folder pages go to (ends in a separator).
QString WebPageFolder(const AppState& s);
// Full path of a text report: in the program folder's "TxtFiles" when it
// exists, else in the program folder. Path separators and control characters
// in name become "_" (and a name of only "." or ".." is made harmless), so a
// name built from settings-file texts never leaves that folder.
QString TextFilePath(const QString& name);

// Writes lines whole to path, every line ended by CR LF, in Windows-1252
// ("?" for characters outside it), replacing an old file. A file that holds
// members' passwords, e-mail addresses or phone numbers is written with
// FileAccess::OwnerOnly.
StoreResult WriteTextLines(const QString& path, const QStringList& lines,
                           platform::FileAccess access = platform::FileAccess::Keep);
// The same lines as one text, every line ended by CR LF.
QString JoinLinesCrLf(const QStringList& lines);

// ---------------------------------------------------------------------------
// Messages after a page is written

// "Don't forget to update your Vededu Zodo Home Page."
QString HomePageReminder();
// firstLine, a line break and the home-page reminder: the usual text above
// the question of OfferToViewPage.
QString PageCreatedText(const QString& firstLine);
// Asks text, an empty line and "Would You Like To View The Page Now?" (Yes,
// No, information icon) under title; Yes opens the page in the browser.
// Returns whether the page was opened.
bool OfferToViewPage(const QString& pagePath, const QString& text, const QString& title,
                     QWidget* parent = nullptr);
// "A Webpage named " & name & " was created and placed in the Webpages
// directory." (information icon), for callers of the output chooser that
// wrote a page without the offer.
void ReportPageCreated(const QString& pageName, const QString& title, QWidget* parent = nullptr);

// ---------------------------------------------------------------------------
// One report's outputs

struct ReportJob {
    // Text file: the lines written to TextFilePath(textFileName). An empty
    // name writes no file.
    QStringList lines;
    QString textFileName;
    // Message after the text file: shown when textFileTitle or
    // textFilePrompt is set; an empty prompt means
    // "A text file named " & textFileName & " was created."
    QString textFileTitle;
    QString textFilePrompt;

    // Clipboard text; a null text means the lines, each ended by CR LF.
    QString clipboardText;
    // Message after the clipboard, shown when clipboardPrompt is set.
    QString clipboardTitle;
    QString clipboardPrompt;

    // Draws one copy on the printout (its own pages within). Null: the lines
    // printed in "Courier New" 10 from 720, 720 twips, a new page before a
    // line that would pass the page height less 720 twips.
    std::function<platform::PrintResult(platform::Printout&)> print;
    // Landscape when set; otherwise the printer's own paper and orientation.
    bool printLandscape = false;
    // Copies printed when OnePerPlayer is set; -1 means RegularPoolCount.
    int copiesPerPlayer = -1;
    // When 0 or more: the copies printed, whatever the shared answer holds
    // (windows with copies controls of their own).
    int copies = -1;
    // Print errors under "Unable to Print, Please check your Printer".
    bool picksheetErrorTitle = false;
    // The printout's name, as the user knows the report ("Weekly
    // Standings"): the PDF file's name where the system has no printer.
    QString printName;

    // Writes the web page; returns whether it was written (a failure is
    // reported by the writer itself). A writer that makes its own offer
    // leaves webOfferText empty.
    std::function<bool()> writeWebPage;
    // The page's name, for the offer.
    QString webPageName;
    // With webOfferText set, a written page is offered by OfferToViewPage
    // with this text and webOfferTitle.
    QString webOfferText;
    QString webOfferTitle;
};

// Carries out the output flags of s for job in the order text file,
// clipboard, printer, web page, then clears OutputToTextFile,
// OutputToClipboard, OutputToPrinter and OutputToWebPage. A failed text file
// write shows "Cannot write ", the path and the reason (warning icon) and
// goes on with the other outputs; a print error stops the printout and is
// shown with ShowPrintError, a printout saved as a PDF file is announced.
void DeliverReport(AppState& s, QWidget* parent, const ReportJob& job);

// The printer part alone: prints job's copies (CopiesToPrint, or one per
// member with OnePerPlayer) on one printout from
// NewPrinterPrintout(job.printName), a new page between copies. Returns the
// result; the caller shows it (ShowPrintResult).
platform::PrintResult PrintReportCopies(const AppState& s, const ReportJob& job);

// Number of copies the printer answer asks for.
int CopiesWanted(const AppState& s, int copiesPerPlayer = -1);
// Number of copies job prints: its fixed count, else CopiesWanted.
int CopiesWanted(const AppState& s, const ReportJob& job);

// Prints lines in a fixed-pitch font from 720, 720 twips, breaking pages.
platform::PrintResult PrintLines(platform::Printout& p, const QStringList& lines);
