#pragma once
// The program's one printer: chosen in Printer Setup, used by every printout.
//
// A print that fails to start (no printer, a file that cannot be made) or is
// cancelled can leave a printer marked active, and such a printer refuses
// every later setting. So every printout draws on a copy of the shared
// printer (SharedPrinterCopy), and the shared one only keeps the set-up; if
// it is ever left stuck all the same, SharedPrinter() hands out a fresh one
// with the same set-up. The set-up chosen holds for the whole run.
#include "platform/Printout.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

QPrinter& SharedPrinter();
// A new printer with the shared printer's set-up, for one printout.
std::unique_ptr<QPrinter> SharedPrinterCopy();

// The folder where a printout on printer becomes a PDF file under a name of
// its own: the program's "PDF" folder when the system has no printer (the
// printer then makes PDF files, and none was chosen), or the folder of a
// file output named kOwnNamePdf (what Printer Setup offers) or naming a
// folder in place of a file. Empty when the printout goes to a printer or
// into a file chosen in Printer Setup.
QString OwnNamePdfFolder(const QPrinter& printer);
// The file name Printer Setup offers in the "PDF" folder when the system has
// no printer: it stands for each printout's own name and is never written.
inline constexpr const char* kOwnNamePdf = "<name of the printout>.pdf";

// What Printer Setup chooses: a printer by name, or a PDF file (pdfFile not
// empty); copies and orientation.
struct PrinterChoice {
    QString printerName;
    QString pdfFile;
    int copies = 1;
    PageOrientation orientation = PageOrientation::Portrait;
};
PrinterChoice CurrentPrinterChoice();
void ApplyPrinterChoice(const PrinterChoice& choice);

// Printer Setup: the print dialog on the shared printer. True when the user
// confirmed a choice. When the system has no printer, the dialog's file
// output offers "<PDF folder>/<name of the printout>.pdf" (kOwnNamePdf), a
// file name the dialog's own checks accept; kept as it is, printouts go on
// getting names of their own in the "PDF" folder, and no file is chosen. A
// file name typed in its place gets every printout. While dialogs are
// scripted the dialog is not shown: the next queued choice is applied
// (true), or with none queued it is cancelled.
bool RunPrinterSetup(QWidget* parent);
void QueuePrinterSetupAnswer(const PrinterChoice& choice);
void ClearQueuedPrinterSetupAnswers();

} // namespace platform
