#pragma once
// While alive, the system has no printer as far as the printouts can tell:
// the shared printer makes PDF files and none is chosen, as Qt sets it up on
// a machine without printers. The set-up from before comes back at the end.
// Also what the tests of such printouts read: the files of the "PDF" folder
// and the shape of a PDF file.
#include "platform/ProgramFolder.h"
#include "platform/SharedPrinter.h"
#include "support/FileBytes.h"

#include <QByteArray>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>

struct NoPrinter {
    platform::PrinterChoice before = platform::CurrentPrinterChoice();
    NoPrinter()
    {
        QPrinter& p = platform::SharedPrinter();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString());
    }
    ~NoPrinter() { platform::ApplyPrinterChoice(before); }

    // Every entry of the program folder's "PDF" folder, work files included.
    static QStringList PdfFolderEntries()
    {
        return QDir(platform::PdfFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot, QDir::Name);
    }
    static QString PdfFolderFile(const QString& name) { return QDir(platform::PdfFolder()).filePath(name); }
};

// True for the bytes of a whole PDF file: its header first, its end-of-file
// mark last.
inline bool IsWholePdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

// The number of page objects of a PDF file (Qt writes its objects as text).
inline int PdfPageCount(const QByteArray& bytes)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next())
        ++n;
    return n;
}
