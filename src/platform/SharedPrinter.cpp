#include "platform/SharedPrinter.h"

#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::unique_ptr<QPrinter>& current()
{
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer;
}

// Printers replaced while stuck: kept, as callers may still hold a reference.
std::vector<std::unique_ptr<QPrinter>>& retired()
{
    static std::vector<std::unique_ptr<QPrinter>> list;
    return list;
}

QQueue<PrinterChoice>& queuedChoices()
{
    static QQueue<PrinterChoice> q;
    return q;
}

// A printer no painter draws on, yet not idle: the leftover of a print that
// failed to start or was cancelled.
bool stuck(const QPrinter& p)
{
    return p.printerState() != QPrinter::Idle && !p.paintingActive();
}

// A new printer with the old one's set-up.
std::unique_ptr<QPrinter> renewed(const QPrinter& old)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(old.outputFormat());
    if (old.outputFormat() == QPrinter::NativeFormat && !old.printerName().isEmpty())
        p->setPrinterName(old.printerName());
    p->setOutputFileName(old.outputFileName());
    p->setPageLayout(old.pageLayout());
    p->setCopyCount(old.copyCount());
    p->setCollateCopies(old.collateCopies());
    p->setDuplex(old.duplex());
    p->setColorMode(old.colorMode());
    p->setFullPage(old.fullPage());
    p->setDocName(old.docName());
    return p;
}
} // namespace

QPrinter& SharedPrinter()
{
    std::unique_ptr<QPrinter>& p = current();
    if (stuck(*p)) {
        std::unique_ptr<QPrinter> fresh = renewed(*p);
        retired().push_back(std::move(p));
        p = std::move(fresh);
    }
    return *p;
}

std::unique_ptr<QPrinter> SharedPrinterCopy() { return renewed(SharedPrinter()); }

QString OwnNamePdfFolder(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return QString();
    QString file = printer.outputFileName();
    if (file.isEmpty())
        return PdfFolder();
    if (QFileInfo(file).fileName() == QLatin1String(kOwnNamePdf))
        return QFileInfo(file).path();
    if (!file.endsWith(QLatin1Char('/')) && !QFileInfo(file).isDir())
        return QString();
    while (file.size() > 1 && file.endsWith(QLatin1Char('/')))
        file.chop(1);
    return file;
}

PrinterChoice CurrentPrinterChoice()
{
    const QPrinter& p = SharedPrinter();
    PrinterChoice c;
    if (p.outputFormat() == QPrinter::PdfFormat)
        c.pdfFile = p.outputFileName();
    else
        c.printerName = p.printerName();
    c.copies = p.copyCount();
    c.orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                          : PageOrientation::Portrait;
    return c;
}

void ApplyPrinterChoice(const PrinterChoice& choice)
{
    QPrinter& p = SharedPrinter();
    if (!choice.pdfFile.isEmpty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(choice.pdfFile);
    } else {
        p.setOutputFileName(QString());
        p.setOutputFormat(QPrinter::NativeFormat);
        if (!choice.printerName.isEmpty())
            p.setPrinterName(choice.printerName);
    }
    p.setCopyCount(std::max(1, choice.copies));
    p.setPageOrientation(choice.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

bool RunPrinterSetup(QWidget* parent)
{
    if (DialogsScripted()) {
        if (queuedChoices().isEmpty())
            return false;
        ApplyPrinterChoice(queuedChoices().dequeue());
        return true;
    }
    QPrinter& printer = SharedPrinter();
    // No printer: the file output the dialog offers stands for the printouts'
    // own names in the "PDF" folder, not a file in the home folder. It must
    // be a file name that the dialog's own check on Print lets through (a
    // folder it refuses); that check makes the file and removes it again,
    // so the folder has to be there.
    const bool noPrinter = printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    const QString offer = PdfFolder() + QLatin1Char('/') + QLatin1String(kOwnNamePdf);
    if (noPrinter) {
        QDir().mkpath(PdfFolder());
        printer.setOutputFileName(offer);
    }
    QPrintDialog dlg(&printer, parent);
    dlg.setWindowTitle(QStringLiteral("Printer Setup"));
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    const bool chosen = dlg.exec() == QDialog::Accepted;
    // The offer kept (or the dialog cancelled): still no file chosen.
    if (noPrinter && printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName() == offer)
        printer.setOutputFileName(QString());
    return chosen;
}

void QueuePrinterSetupAnswer(const PrinterChoice& choice) { queuedChoices().enqueue(choice); }
void ClearQueuedPrinterSetupAnswers() { queuedChoices().clear(); }

} // namespace platform
