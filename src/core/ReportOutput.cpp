/*
 * Decides where a report's output goes and sends it there. DeliverReport checks the four output
 * flags of the shared state in a fixed order. The text file is written through TextFilePath and
 * WriteTextLines, then comes the clipboard, then the printer through PrintReportCopies, and last
 * the job's own web-page writer. All four flags are reset when it finishes, so one answer of the
 * output chooser serves one report. Printing takes its copy count from CopiesWanted and, when the
 * job has no drawer of its own, lays the lines out with PrintLines. The path helpers fall back to
 * the program folder when their subfolder is missing.
 */
#include "core/ReportOutput.h"

#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/Windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Appends "/" unless the folder already ends in either separator. An empty folder stays empty, so
// "pages" becomes "pages/" while "pages\" is left alone.
QString withSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

// ---------------------------------------------------------------------------
// Places

QString WebPageFolder(const AppState& s)
{
    // The setting is used only when it is non-empty and names an existing directory, and a
    // separator is added to it. An empty setting, or one naming a file or nothing at all, falls
    // back to the program folder.
    if (!s.WebPagesPath.isEmpty() && QFileInfo(s.WebPagesPath).isDir())
        return withSeparator(s.WebPagesPath);
    return platform::ProgramFolder();
}

QString WebPagePath(const AppState& s, const QString& name)
{
    return platform::FindFileNoCase(WebPageFolder(s), name);
}

QString TextFilePath(const QString& name)
{
    // Names built from team texts of the settings file.
    const QString safe = platform::SafeFileName(name);
    // When the TxtFiles folder exists, the safe name is looked up there without regard to
    // capitals. Otherwise the file goes straight into the program folder with no case lookup.
    const QString txt = platform::ProgramFile(QStringLiteral("TxtFiles"));
    if (QFileInfo(txt).isDir())
        return platform::FindFileNoCase(withSeparator(txt), safe);
    return platform::ProgramFile(safe);
}

StoreResult WriteTextLines(const QString& path, const QStringList& lines, platform::FileAccess access)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes.append(platform::ToWindows1252(line));   // characters outside it become '?'
        // CR LF follows every line including the last, so three lines give three line breaks and
        // an empty list writes an empty file.
        bytes.append("\r\n");
    }
    return WriteWholeFile(path, bytes, access);
}

QString JoinLinesCrLf(const QStringList& lines)
{
    QString out;
    for (const QString& line : lines)
        out += line + kCrLf;
    return out;
}

// ---------------------------------------------------------------------------
// Messages

QString HomePageReminder() { return QStringLiteral("Don't forget to update your Vededu Zodo Home Page."); }

QString PageCreatedText(const QString& firstLine) { return firstLine + kCrLf + HomePageReminder(); }

bool OfferToViewPage(const QString& pagePath, const QString& text, const QString& title, QWidget* parent)
{
    // Any answer other than Yes returns false and opens nothing.
    const int answer = platform::MsgBox(text + kCrLf + kCrLf + QStringLiteral("Would You Like To View The Page Now?"),
                                        platform::YesNo | platform::Information, title, parent);
    if (answer != platform::Yes)
        return false;
    platform::ShellOpen(pagePath);
    return true;
}

void ReportPageCreated(const QString& pageName, const QString& title, QWidget* parent)
{
    platform::MsgBox(QStringLiteral("A Webpage named ") + pageName +
                         QStringLiteral(" was created and placed in the Webpages directory."),
                     platform::OKOnly | platform::Information, title, parent);
}

// ---------------------------------------------------------------------------
// Printing

int CopiesWanted(const AppState& s, int copiesPerPlayer)
{
    // With one copy per member, the job's count wins when it is 0 or more, and RegularPoolCount
    // applies otherwise. Without it, CopiesToPrint applies and copiesPerPlayer is ignored. For
    // example, OnePerPlayer set, copiesPerPlayer -1 and RegularPoolCount 12 give 12 copies.
    if (s.OnePerPlayer)
        return copiesPerPlayer >= 0 ? copiesPerPlayer : s.RegularPoolCount;
    return s.CopiesToPrint;
}

int CopiesWanted(const AppState& s, const ReportJob& job)
{
    // A fixed count of 0 or more overrides both answers. For example, copies 0 prints nothing,
    // because PrintReportCopies returns before a printout is created.
    return job.copies >= 0 ? job.copies : CopiesWanted(s, job.copiesPerPlayer);
}

platform::PrintResult PrintLines(platform::Printout& p, const QStringList& lines)
{
    // The same 720 twips serve as the left, top and bottom margin.
    constexpr double kMargin = 720;
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(10);
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontUnderline(false);
    p.SetCurrentXY(kMargin, kMargin);
    for (const QString& line : lines) {
        // A page break comes only when the next line would cross the bottom margin and something
        // already lies below the top margin. A line taller than the printable area is therefore
        // still printed on a fresh page instead of starting new pages forever.
        if (p.CurrentY() + p.TextHeight() > p.ScaleHeight() - kMargin && p.CurrentY() > kMargin) {
            const platform::PrintResult r = p.NewPage();
            // A failed page break is returned as is; PrintReportCopies then kills the document.
            if (!r)
                return r;
            p.SetCurrentY(kMargin);
        }
        // X goes back to the margin before every line, so each line starts at the left margin
        // whatever Print left behind.
        p.SetCurrentX(kMargin);
        p.Print(line);
        // The printout's own failure is checked after every line, so printing stops at the first
        // line that fails.
        if (p.Failed())
            return p.Result();
    }
    return p.Result();
}

platform::PrintResult PrintReportCopies(const AppState& s, const ReportJob& job)
{
    const int copies = CopiesWanted(s, job);
    // A count of zero or less returns a default result without creating a printout, so nothing
    // reaches the printer.
    if (copies <= 0)
        return {};
    std::unique_ptr<platform::Printout> p = platform::NewPrinterPrintout(job.printName);
    // A job that asks for landscape gets it; any other keeps the printer's
    // own orientation.
    if (job.printLandscape)
        p->SetOrientation(platform::PageOrientation::Landscape);
    // All copies share one printout, and every copy after the first starts on a new page. Three
    // copies therefore make one document of at least three pages.
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0) {
            const platform::PrintResult r = p->NewPage();
            if (!r) {
                p->KillDoc();
                return r;
            }
        }
        const platform::PrintResult r = job.print ? job.print(*p) : PrintLines(*p, job.lines);
        // A drawer may report success while the printout has recorded a failure; then the
        // printout's own result is returned instead. In both cases the document is killed, not
        // ended.
        if (!r || p->Failed()) {
            p->KillDoc();
            return r ? p->Result() : r;
        }
    }
    // The result of EndDoc, including its own failure, is what the caller shows.
    return p->EndDoc();
}

// ---------------------------------------------------------------------------
// The outputs

void DeliverReport(AppState& s, QWidget* parent, const ReportJob& job)
{
    // A job with no text file name skips the file even when the flag is set.
    if (s.OutputToTextFile && !job.textFileName.isEmpty()) {
        const QString path = TextFilePath(job.textFileName);
        const StoreResult r = WriteTextLines(path, job.lines);
        if (!r.ok) {
            // A failed write is reported under the text-file title, and the other outputs still
            // run.
            platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation,
                             job.textFileTitle, parent);
        } else if (!job.textFileTitle.isEmpty() || !job.textFilePrompt.isEmpty()) {
            // The default prompt uses the file-name part of the resolved path. After the
            // case-insensitive lookup, that name can differ in capitals from textFileName.
            const QString prompt = !job.textFilePrompt.isEmpty()
                                       ? job.textFilePrompt
                                       : QStringLiteral("A text file named ") + QFileInfo(path).fileName() +
                                             QStringLiteral(" was created.");
            platform::MsgBox(prompt, platform::OKOnly | platform::Information, job.textFileTitle, parent);
        }
    }

    if (s.OutputToClipboard) {
        QClipboard* clip = QApplication::clipboard();
        // Only a null clipboardText means the joined lines; an empty but non-null text is put on
        // the clipboard as it is.
        const QString text = job.clipboardText.isNull() ? JoinLinesCrLf(job.lines) : job.clipboardText;
        // The clipboard is cleared, set and read back, and any difference on reading back counts
        // as a failure.
        clip->clear();
        clip->setText(text);
        // A clipboard that did not take the text is reported, not announced.
        if (clip->text() != text)
            platform::MsgBox(QStringLiteral("The text could not be put on the Clipboard."),
                             platform::OKOnly | platform::Exclamation, job.clipboardTitle, parent);
        else if (!job.clipboardPrompt.isEmpty())
            platform::MsgBox(job.clipboardPrompt, platform::OKOnly | platform::Information, job.clipboardTitle,
                             parent);
    }

    if (s.OutputToPrinter) {
        platform::ShowPrintResult(PrintReportCopies(s, job), job.picksheetErrorTitle, parent);
    }

    // The web page needs both the flag and a writer. The offer follows only a successful write
    // that has offer text, and the page path is resolved by WebPagePath at that moment.
    if (s.OutputToWebPage && job.writeWebPage) {
        const bool written = job.writeWebPage();
        if (written && !job.webOfferText.isEmpty())
            OfferToViewPage(WebPagePath(s, job.webPageName), job.webOfferText, job.webOfferTitle, parent);
    }

    // The flags are reset even when an output failed, so the next report starts with no output
    // chosen.
    s.OutputToPrinter = false;
    s.OutputToTextFile = false;
    s.OutputToClipboard = false;
    s.OutputToWebPage = false;
}
