/*
 * Carries out the twip-based printout on one of three targets: a recording that appends PrintItem
 * entries, a printer driven through QPainter, or a PDF that QPdfWriter draws into a
 * WholeFileWriter work file that is committed only at EndDoc. Each public drawing call goes
 * through Impl::ensureBegun, which starts the document on first use and refuses once an error is
 * held, so the first failure is the one reported. Twips become device dots through the printer's
 * resolution, and the recording uses 1440 as its resolution so its coordinates stay in twips.
 * Font, colour and draw width live in Impl and carry over between documents; EndDoc resets page
 * and position, KillDoc only the page.
 */
#include "platform/Printout.h"

#include "platform/Dialogs.h"
#include "platform/FileWriter.h"
#include "platform/ProgramFolder.h"
#include "platform/SharedPrinter.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

namespace platform {

namespace {
constexpr double kTwipsPerInch = 1440.0;
// Recording page: Letter, a quarter inch of margin all round.
constexpr double kLetterWidth = 12240.0, kLetterHeight = 15840.0, kRecordMargin = 360.0;

// A device measuring text at 1440 dots per inch: widths come out in twips.
const QImage& twipDevice()
{
    // 1440 twips per inch over 0.0254 metres per inch gives about 56693 dots per metre, so the
    // image reports 1440 dpi and font metrics taken on it come out directly in twips; it is built
    // once, on first use.
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(kTwipsPerInch / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}

// A function-local static, so the maker exists before any caller uses it; it stays empty until
// SetPrinterPrintoutMaker sets one.
std::function<std::unique_ptr<Printout>()>& printerMaker()
{
    static std::function<std::unique_ptr<Printout>()> maker;
    return maker;
}

// The file name a printout titled title takes: the title made safe, its
// length kept well within the longest name a folder holds (with room for
// " (2)" and a work file's mark), "Printout" for a blank title.
QString pdfNameFor(const QString& title)
{
    // Chops from the end until the 8-bit encoded name is at most 150 bytes, and also while the
    // last unit is a high surrogate, so a surrogate pair is never split; a 200-character ASCII
    // title keeps its first 150 characters, and trimming can leave an empty name, hence the
    // fallback.
    constexpr qsizetype kMaxNameBytes = 150;
    QString name = SafeFileName(title.simplified());
    while (QFile::encodeName(name).size() > kMaxNameBytes || (!name.isEmpty() && name.back().isHighSurrogate()))
        name.chop(1);
    name = name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Printout");
    return name + QStringLiteral(".pdf");
}

QString cannotWrite(const QString& path, const QString& reason = QString())
{
    // Example: path "out/a.pdf" with reason "Disk full" gives "The printout could not be written
    // to out\a.pdf: Disk full." on Windows; with no reason the sentence ends right after the path.
    return QStringLiteral("The printout could not be written to ") + QDir::toNativeSeparators(path) +
           (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason) + QStringLiteral(".");
}

// The bytes of a PDF as the PDF engine makes them, handed to the whole-file
// writer: a write that fails (a full disk) fails here, with the system's
// reason kept by the writer, instead of being lost inside the engine.
class WriterDevice : public QIODevice {
public:
    // Opened write-only at construction, so QPdfWriter can write into it at once.
    explicit WriterDevice(WholeFileWriter& writer) : m_writer(writer) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Reports the whole size or -1; a -1 makes the write fail inside the PDF engine, while
    // checkPdf and commitPdf report the reason the writer kept.
    qint64 writeData(const char* data, qint64 size) override { return m_writer.write(data, size) ? size : -1; }

private:
    WholeFileWriter& m_writer;
};
} // namespace

QStringList PrintRecording::Texts() const
{
    // Only Text items, in the order they were appended, across every document recorded.
    QStringList out;
    for (const PrintItem& it : items)
        if (it.kind == PrintItem::Text)
            out << it.text;
    return out;
}

QVector<PrintItem> PrintRecording::PageItems(int page) const
{
    QVector<PrintItem> out;
    // Matches on page number alone across every item, leaving out the NewPage and EndDoc markers,
    // which carry the number of the page they end.
    for (const PrintItem& it : items)
        if (it.page == page && it.kind != PrintItem::NewPage && it.kind != PrintItem::EndDoc)
            out << it;
    return out;
}

int PrintRecording::PageCount() const
{
    // The highest page number of any item, 0 for an empty recording; since a NewPage item carries
    // the page it ends, one text followed by NewPage counts as 1 page until something is drawn on
    // page 2.
    int pages = 0;
    for (const PrintItem& it : items)
        pages = std::max(pages, it.page);
    return pages;
}

struct Printout::Impl {
    Target target = Target::Recording;
    std::shared_ptr<PrintRecording> record;
    // Null on the recording target; resolution(), metrics() and the recording branches rely on
    // that.
    QPrinter* printer = nullptr;            // ownPrinter on the printer targets
    std::unique_ptr<QPrinter> ownPrinter;   // a copy of the shared printer, or the PDF file's
    QString pdfPath;
    QString title;
    // A document that becomes a PDF file (the printer makes PDF files, or
    // the target is one): the PDF engine draws it into the whole-file
    // writer's work file, EndDoc puts it in place. So a file that cannot be
    // written says so, and no part of one is ever left.
    std::unique_ptr<WholeFileWriter> pdfFile;
    // Adapts pdfFile to the QIODevice that pdf writes into; since pdf uses pdfBytes and pdfBytes
    // uses pdfFile, they are released in that order.
    std::unique_ptr<WriterDevice> pdfBytes;
    std::unique_ptr<QPdfWriter> pdf;
    bool ownName = false;   // pdfFile takes a name of its own (see OwnNamePdfFolder)
    // The printer's grey-scale colour mode, which the PDF engine is not told
    // of: the colours are made grey here, as the printer makes them.
    bool grayscale = false;
    // Full path of an own-name PDF after a successful commit; cleared at each document start.
    QString savedPdf;
    QPainter painter;

    // True from the first drawing call until EndDoc or KillDoc.
    bool begun = false;
    PrintResult error;
    PageOrientation orientation = PageOrientation::Portrait;
    int copies = 1;
    int page = 1;

    // Current position in twips from the top-left corner of the printable area.
    double x = 0, y = 0;
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;
    int fontWeight = 400;
    bool italic = false, underline = false;
    QColor fore = Qt::black;
    int drawWidth = 1;

    QFont font() const
    {
        QFont f(fontName);
        // A size of zero or less falls back to 1 point, and the weight is clamped to 100..900, the
        // range QFont::Weight takes.
        f.setPointSizeF(fontSize > 0 ? fontSize : 1);
        f.setWeight(static_cast<QFont::Weight>(std::clamp(fontWeight, 100, 900)));
        f.setItalic(italic);
        f.setUnderline(underline);
        return f;
    }

    // The recording has no printer, so it reports 1440 and toDevice leaves twips unchanged; with a
    // 600 dpi printer, 1440 twips become 600 dots.
    double resolution() const { return printer ? printer->resolution() : kTwipsPerInch; }
    double toDevice(double twips) const { return twips * resolution() / kTwipsPerInch; }

    QFontMetricsF metrics() const
    {
        // Printer metrics are in printer dots and the image device measures at 1440 dpi;
        // metricToTwips turns either into twips.
        if (printer)
            return QFontMetricsF(font(), printer);
        return QFontMetricsF(font(), &twipDevice());
    }
    // Metric values of the device turned into twips.
    double metricToTwips(double v) const { return v * kTwipsPerInch / resolution(); }

    void fail(const QString& description)
    {
        // Only the first failure is kept; later calls leave it as it was.
        if (error.ok)
            error = PrintResult::Failed(description);
    }
    // A PDF file that could not be written: named, with the reason.
    void failFile(const QString& path, const QString& reason)
    {
        if (error.ok)
            error = PrintResult::FileFailed(cannotWrite(path, reason), path);
    }

    // What the painter draws on.
    QPagedPaintDevice* device() const
    {
        // While a PDF is being drawn the painter's device is the QPdfWriter, not the printer, so
        // NewPage must ask here for the device to start a page on.
        if (pdf)
            return pdf.get();
        return printer;
    }

    void applySetup()
    {
        if (!printer)
            return;
        // Applied only when the document begins, so SetOrientation and SetCopies take effect
        // whenever they are called before the first drawing.
        printer->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
        printer->setCopyCount(std::max(1, copies));
    }

    bool ensureBegun()
    {
        // A held error makes every drawing call do nothing; EndDoc and KillDoc do not clear it.
        if (!error.ok)
            return false;
        if (begun)
            return true;
        page = 1;
        // The recording takes orientation and copies at each document start, overwriting what an
        // earlier document stored.
        if (target == Target::Recording) {
            record->orientation = orientation;
            record->copies = copies;
            begun = true;
            return true;
        }
        applySetup();
        // Cleared so a document that fails, or is not given a name of its own, does not report the
        // previous document's file.
        savedPdf.clear();
        // A printer set to PDF output, as the PDF-file target always is, is never painted
        // directly; its settings are copied onto a QPdfWriter instead.
        if (printer->outputFormat() == QPrinter::PdfFormat)
            return beginPdf();
        if (!painter.begin(printer)) {
            fail(QStringLiteral("The printer \"") + printer->printerName() + QStringLiteral("\" could not be started."));
            return false;
        }
        begun = true;
        return true;
    }

    // Opens the work file of the document's PDF and starts drawing into it:
    // under a name of its own where the shared printer gives one, else into
    // the file the printer or the target names. False on failure.
    bool beginPdf()
    {
        // OwnNamePdfFolder is asked only for the shared printer; an empty folder means the file
        // the printer or the target names is used.
        const QString folder = target == Target::SharedPrinter ? OwnNamePdfFolder(*printer) : QString();
        ownName = !folder.isEmpty();
        if (ownName)
            QDir().mkpath(folder);   // the start-up makes it; it may have gone since
        const QString path = ownName ? QDir(folder).filePath(pdfNameFor(title))
                             : target == Target::PdfFile ? pdfPath
                                                         : printer->outputFileName();
        // An own-name file asks for FileReplace::NewName, which the header describes as taking
        // "<title> (2).pdf" when the name is taken; the other targets replace their file.
        pdfFile = std::make_unique<WholeFileWriter>(path, FileAccess::Keep, FileSync::Wait,
                                                    ownName ? FileReplace::NewName : FileReplace::Replace);
        // On failure begun stays false, and the held error makes every later drawing call return
        // at once.
        if (!pdfFile->open()) {
            failFile(pdfFile->destinationName(), pdfFile->errorString());
            dropPdf();
            return false;
        }
        pdfBytes = std::make_unique<WriterDevice>(*pdfFile);
        pdf = std::make_unique<QPdfWriter>(pdfBytes.get());
        // Resolution and layout are copied from the printer because toDevice, metrics and pageRect
        // compute from the printer; with the same values the PDF's coordinates match them.
        pdf->setPdfVersion(printer->pdfVersion());
        pdf->setResolution(printer->resolution());
        pdf->setPageLayout(printer->pageLayout());
        pdf->setTitle(printer->docName());
        pdf->setCreator(printer->creator());
        // Read here since QPdfWriter has no colour mode; ink and inkPicture apply it to every
        // colour and picture drawn.
        grayscale = printer->colorMode() == QPrinter::GrayScale;
        if (!painter.begin(pdf.get())) {
            failFile(pdfFile->destinationName(), pdfFile->errorString());
            dropPdf();
            return false;
        }
        begun = true;
        return true;
    }

    // After a page: a PDF whose bytes could not all be written fails here.
    void checkPdf()
    {
        // The writer records a failed write as it happens; checking after each page and before the
        // commit turns it into the held error.
        if (pdfFile && pdfFile->failed())
            failFile(pdfFile->destinationName(), pdfFile->errorString());
    }

    // The finished document is put in place; on failure nothing of it is
    // left, and a file it was to replace stays as it was.
    void commitPdf()
    {
        // The writer is moved out first, so dropPdf below releases the engine and device without
        // destroying it.
        std::unique_ptr<WholeFileWriter> writer = std::move(pdfFile);
        dropPdf();
        // On a held error the writer goes out of scope uncommitted.
        if (!writer || !error.ok)
            return;   // the writer drops the work file
        // Only an own-name file is reported back through savedPdf; a file named by the printer or
        // the target is not.
        if (const FileResult r = writer->commit(); !r.ok)
            failFile(r.path, r.error);
        else if (ownName)
            savedPdf = writer->fileName();
    }

    // The PDF engine first (it writes into the device), then the device, then
    // the writer, which drops a work file never committed.
    void dropPdf()
    {
        pdf.reset();
        pdfBytes.reset();
        pdfFile.reset();
    }

    PrintItem item(PrintItem::Kind kind) const
    {
        // A snapshot of the current font, draw width, fore colour and page, taken when the item is
        // recorded.
        PrintItem it;
        it.kind = kind;
        it.fontName = fontName;
        it.fontSize = fontSize;
        it.fontWeight = fontWeight;
        it.italic = italic;
        it.underline = underline;
        it.drawWidth = drawWidth;
        it.color = fore;
        it.page = page;
        return it;
    }

    QColor ink(const QColor& color) const
    {
        // A colour passes through unchanged when the printer is not grey-scale, and an invalid
        // colour stays invalid.
        if (!grayscale || !color.isValid())
            return color;
        // qGray weights red, green and blue: pure red (255, 0, 0) gives 87; alpha is kept.
        const int g = qGray(color.rgb());
        return QColor(g, g, g, color.alpha());
    }
    QImage inkPicture(const QImage& picture) const
    {
        if (!grayscale)
            return picture;
        // Converted to ARGB32 so every scan line can be read as QRgb values, whatever the source
        // format.
        QImage gray = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < gray.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(gray.scanLine(y));
            for (int x = 0; x < gray.width(); ++x) {
                const int g = qGray(line[x]);
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
        return gray;
    }

    QPen pen() const
    {
        QPen p(ink(fore));
        // The width is in device dots and is not scaled by toDevice, so the same draw width is
        // thinner on a higher-resolution device.
        p.setWidthF(std::max(1, drawWidth));
        return p;
    }

    void drawText(const QString& text)
    {
        if (!ensureBegun())
            return;
        // The width and height are used only by the recording, for the item's second corner.
        const double w = textWidth(text);
        const double h = textHeight(text);
        if (target == Target::Recording) {
            PrintItem it = item(PrintItem::Text);
            it.x = x;
            it.y = y;
            it.x2 = x + w;
            it.y2 = y + h;
            it.text = text;
            record->items << it;
            return;
        }
        painter.setFont(font());
        painter.setPen(ink(fore));
        // Metrics of the printer, whose resolution the PDF writer shares, so ascent and line
        // spacing are in the dots the painter draws in.
        const QFontMetricsF fm(font(), printer);
        // Splits on CR LF, LF or CR; CR LF is tried first, so it counts as one break, not two.
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        double dy = toDevice(y);
        for (const QString& line : lines) {
            // y is the top of the text, so each line's baseline sits one ascent below its top; the
            // current position is left for the caller to move.
            painter.drawText(QPointF(toDevice(x), dy + fm.ascent()), line);
            dy += fm.lineSpacing();
        }
    }

    double textWidth(const QString& text) const
    {
        const QFontMetricsF fm = metrics();
        double w = 0;
        // The widest line wins, so "ab\nabcd" measures as "abcd".
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            w = std::max(w, fm.horizontalAdvance(line));
        return metricToTwips(w);
    }

    double textHeight(const QString& text) const
    {
        const QFontMetricsF fm = metrics();
        // Lines are counted from the same split, so "a\n" is two lines and "" is one; the height
        // is the count times the font's line spacing.
        const int lines = text.isEmpty() ? 1
                                         : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))).size();
        return metricToTwips(fm.lineSpacing()) * lines;
    }

    double scaleWidth() const
    {
        // Letter less a quarter-inch margin on each side: 12240 − 720 = 11520 twips wide in
        // portrait, 15840 − 720 = 15120 in landscape.
        if (target == Target::Recording)
            return (orientation == PageOrientation::Landscape ? kLetterHeight : kLetterWidth) - 2 * kRecordMargin;
        return pageRect().width();
    }
    double scaleHeight() const
    {
        if (target == Target::Recording)
            return (orientation == PageOrientation::Landscape ? kLetterWidth : kLetterHeight) - 2 * kRecordMargin;
        return pageRect().height();
    }
    QRectF pageRect() const
    {
        // The orientation is set on a copy of the layout, so ScaleWidth and ScaleHeight follow
        // SetOrientation before the printer is given it.
        QPageLayout layout = printer->pageLayout();
        layout.setOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
        const QRectF r = layout.paintRect(QPageLayout::Inch);
        // The paint rectangle in inches times 1440; Letter with quarter-inch margins is 8 inches
        // wide, 11520 twips.
        return QRectF(0, 0, r.width() * kTwipsPerInch, r.height() * kTwipsPerInch);
    }
};

Printout::Printout(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Printout::~Printout()
{
    // The painter is ended first; Impl declares pdf after pdfBytes and pdfFile, so the members are
    // then destroyed in the order dropPdf uses.
    if (d->painter.isActive())
        d->painter.end();
}

std::unique_ptr<Printout> Printout::ForSharedPrinter(const QString& title)
{
    auto impl = std::make_unique<Impl>();
    impl->target = Target::SharedPrinter;
    impl->title = title;
    // A copy: a print that fails or is cancelled leaves the shared printer
    // and its set-up as they were.
    impl->ownPrinter = SharedPrinterCopy();
    impl->printer = impl->ownPrinter.get();
    // Whatever copy count and orientation the shared printer was set to become the starting set-up
    // until SetCopies or SetOrientation change them.
    impl->copies = std::max(1, impl->printer->copyCount());
    impl->orientation = impl->printer->pageLayout().orientation() == QPageLayout::Landscape
                            ? PageOrientation::Landscape
                            : PageOrientation::Portrait;
    return std::unique_ptr<Printout>(new Printout(std::move(impl)));
}

std::unique_ptr<Printout> Printout::ForPdfFile(const QString& path)
{
    auto impl = std::make_unique<Impl>();
    impl->target = Target::PdfFile;
    impl->pdfPath = path;
    impl->ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impl->ownPrinter->setOutputFormat(QPrinter::PdfFormat);
    // The painter is never started on this printer, since ensureBegun sends PDF output to
    // beginPdf, which draws into pdfPath through the writer.
    impl->ownPrinter->setOutputFileName(path);
    impl->ownPrinter->setPageSize(QPageSize(QPageSize::Letter));
    // 18 points is a quarter inch, the same 360-twip margin the recording uses, so both targets
    // share one printable area.
    impl->ownPrinter->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    impl->printer = impl->ownPrinter.get();
    return std::unique_ptr<Printout>(new Printout(std::move(impl)));
}

std::unique_ptr<Printout> Printout::ForRecording(std::shared_ptr<PrintRecording> record)
{
    auto impl = std::make_unique<Impl>();
    impl->target = Target::Recording;
    // A null recording is replaced by a fresh one, so the printout always has somewhere to record.
    impl->record = record ? std::move(record) : std::make_shared<PrintRecording>();
    return std::unique_ptr<Printout>(new Printout(std::move(impl)));
}

Printout::Target Printout::target() const { return d->target; }

void Printout::SetOrientation(PageOrientation o) { d->orientation = o; }
PageOrientation Printout::Orientation() const { return d->orientation; }
// Copies below 1 become 1, as applySetup also ensures.
void Printout::SetCopies(int copies) { d->copies = std::max(1, copies); }
int Printout::Copies() const { return d->copies; }
double Printout::ScaleWidth() const { return d->scaleWidth(); }
double Printout::ScaleHeight() const { return d->scaleHeight(); }

double Printout::CurrentX() const { return d->x; }
double Printout::CurrentY() const { return d->y; }
void Printout::SetCurrentX(double x) { d->x = x; }
void Printout::SetCurrentY(double y) { d->y = y; }
void Printout::SetCurrentXY(double x, double y)
{
    d->x = x;
    d->y = y;
}

void Printout::SetFontName(const QString& name) { d->fontName = name; }
QString Printout::FontName() const { return d->fontName; }
void Printout::SetFontSize(double points) { d->fontSize = points; }
double Printout::FontSize() const { return d->fontSize; }
// Bold maps to 700, and any weight above 550 reads back as bold, so 600 reads as bold and 500 does
// not.
void Printout::SetFontBold(bool bold) { d->fontWeight = bold ? 700 : 400; }
bool Printout::FontBold() const { return d->fontWeight > 550; }
void Printout::SetFontWeight(int weight) { d->fontWeight = std::clamp(weight, 100, 900); }
int Printout::FontWeight() const { return d->fontWeight; }
void Printout::SetFontItalic(bool italic) { d->italic = italic; }
bool Printout::FontItalic() const { return d->italic; }
void Printout::SetFontUnderline(bool underline) { d->underline = underline; }
bool Printout::FontUnderline() const { return d->underline; }
void Printout::SetForeColor(const QColor& color) { d->fore = color; }
QColor Printout::ForeColor() const { return d->fore; }
void Printout::SetDrawWidth(int width) { d->drawWidth = std::max(1, width); }
int Printout::DrawWidth() const { return d->drawWidth; }

void Printout::Print(const QString& text)
{
    // An empty text still starts the document, so a blank line at the top of a page counts; for a
    // non-empty text the position moves down even when drawText drew nothing.
    if (!text.isEmpty())
        d->drawText(text);
    else if (!d->ensureBegun())
        return;
    d->y += d->textHeight(text);
    d->x = 0;
}

void Printout::PrintInline(const QString& text)
{
    d->drawText(text);
    // Only x moves; y stays on the same line.
    d->x += d->textWidth(text);
}

double Printout::TextWidth(const QString& text) const { return d->textWidth(text); }
double Printout::TextHeight(const QString& text) const { return d->textHeight(text); }

void Printout::Line(double x1, double y1, double x2, double y2)
{
    if (!d->ensureBegun())
        return;
    if (d->target == Target::Recording) {
        PrintItem it = d->item(PrintItem::Line);
        it.x = x1;
        it.y = y1;
        it.x2 = x2;
        it.y2 = y2;
        d->record->items << it;
    } else {
        // The pen is set on every call, since text drawing changes it.
        d->painter.setPen(d->pen());
        d->painter.drawLine(QPointF(d->toDevice(x1), d->toDevice(y1)),
                            QPointF(d->toDevice(x2), d->toDevice(y2)));
    }
    d->x = x2;
    d->y = y2;
}

void Printout::Box(double x1, double y1, double x2, double y2, const QColor& fill)
{
    if (!d->ensureBegun())
        return;
    if (d->target == Target::Recording) {
        PrintItem it = d->item(fill.isValid() ? PrintItem::FilledBox : PrintItem::Box);
        it.x = x1;
        it.y = y1;
        it.x2 = x2;
        it.y2 = y2;
        // In the recording a filled box carries the fill in color instead of the fore colour.
        if (fill.isValid())
            it.color = fill;
        d->record->items << it;
    } else {
        // The corners are normalised so the rectangle is the same whichever corner comes first;
        // the recording keeps them as given.
        const QRectF r(QPointF(d->toDevice(std::min(x1, x2)), d->toDevice(std::min(y1, y2))),
                       QPointF(d->toDevice(std::max(x1, x2)), d->toDevice(std::max(y1, y2))));
        d->painter.setPen(d->pen());
        d->painter.setBrush(fill.isValid() ? QBrush(d->ink(fill)) : QBrush(Qt::NoBrush));
        d->painter.drawRect(r);
        // The brush is cleared after drawing, so the painter is left without a fill.
        d->painter.setBrush(Qt::NoBrush);
    }
    d->x = x2;
    d->y = y2;
}

void Printout::PaintPicture(const QImage& picture, double x, double y)
{
    if (!d->ensureBegun())
        return;
    // Without a resolution the picture counts as 96 dpi: 192 dots wide give 192 × 1440 / 96 = 2880
    // twips, two inches.
    auto twips = [](int dots, int dotsPerMetre) {
        const double dpi = dotsPerMetre > 0 ? dotsPerMetre * 0.0254 : 96.0;
        return dots * kTwipsPerInch / dpi;
    };
    const double w = twips(picture.width(), picture.dotsPerMeterX());
    const double h = twips(picture.height(), picture.dotsPerMeterY());
    if (d->target == Target::Recording) {
        PrintItem it = d->item(PrintItem::Picture);
        it.x = x;
        it.y = y;
        it.x2 = x + w;
        it.y2 = y + h;
        // The recording keeps only the picture's place and size, not its pixels.
        d->record->items << it;
    } else {
        d->painter.drawImage(QRectF(d->toDevice(x), d->toDevice(y), d->toDevice(w), d->toDevice(h)),
                             d->inkPicture(picture));
    }
}

PrintResult Printout::NewPage()
{
    if (!d->ensureBegun())
        return d->error;
    if (d->target == Target::Recording) {
        d->record->items << d->item(PrintItem::NewPage);
    } else {
        // The page is ended on whichever device is painted; checkPdf runs even when that
        // succeeded, since writing the page may have failed in the writer.
        const bool started = d->device()->newPage();
        d->checkPdf();
        if (!started)
            d->fail(QStringLiteral("The printer could not start a new page."));
        if (!d->error.ok)
            return d->error;
    }
    // The page number and position change only after success, which is why a recorded NewPage item
    // carries the page it ended.
    ++d->page;
    d->x = 0;
    d->y = 0;
    return d->error;
}

PrintResult Printout::EndDoc()
{
    if (!d->error.ok)
        return d->error;
    // With nothing drawn there is nothing to send, and the result is a plain success.
    if (!d->begun)
        return d->error;
    if (d->target == Target::Recording) {
        d->record->items << d->item(PrintItem::EndDoc);
        ++d->record->documents;
    } else {
        // Ending the painter finishes the PDF or the printer job; only then is the writer checked
        // and committed.
        d->painter.end();
        if (d->pdf) {
            d->checkPdf();
            d->commitPdf();
        } else if (d->printer->printerState() == QPrinter::Error) {
            d->fail(QStringLiteral("The printer reported an error while printing."));
        }
    }
    // Font, colours and draw width carry over to the next document.
    d->begun = false;
    d->page = 1;
    d->x = 0;
    d->y = 0;
    // Result() rather than the bare error, so an own-name PDF's path is returned.
    return Result();
}

void Printout::KillDoc()
{
    if (d->begun && d->printer) {
        // A PDF document was never started on the printer, so only a real printer job is aborted.
        if (!d->pdf)
            d->printer->abort();
        if (d->painter.isActive())
            d->painter.end();
    }
    // Runs whether or not a document was begun; a held error is left in place.
    d->dropPdf();   // the writer drops the work file
    d->begun = false;
    d->page = 1;
}

PrintResult Printout::Result() const
{
    PrintResult r = d->error;
    // The saved file's path is reported only on success.
    if (r.ok)
        r.pdfFile = d->savedPdf;
    return r;
}
bool Printout::Failed() const { return !d->error.ok; }
int Printout::Page() const { return d->page; }

std::unique_ptr<Printout> NewPrinterPrintout(const QString& title)
{
    // A maker that has been set is called without the title.
    if (printerMaker())
        return printerMaker()();
    return Printout::ForSharedPrinter(title);
}

void SetPrinterPrintoutMaker(std::function<std::unique_ptr<Printout>()> maker)
{
    printerMaker() = std::move(maker);
}

void ShowPrintError(const QString& description, bool picksheetTitle, QWidget* parent)
{
    // picksheetTitle chooses between the two titles, which differ only in capitalisation.
    MsgBox(description, OKOnly | Exclamation,
           QString::fromLatin1(picksheetTitle ? kPicksheetPrintErrorTitle : kPrintErrorTitle), parent);
}

void ShowSavedPdf(const PrintResult& r, QWidget* parent)
{
    if (!r.ok || r.pdfFile.isEmpty())
        return;
    MsgBox(QStringLiteral("The printout was saved as a PDF file:\r\n") + QDir::toNativeSeparators(r.pdfFile),
           OKOnly | Information, QString::fromLatin1(kSavedPdfTitle), parent);
}

void ShowPrintResult(const PrintResult& r, bool picksheetTitle, QWidget* parent)
{
    // A result with unwrittenFile is a PDF that could not be written, shown under its own title; a
    // success with no own-name file shows nothing.
    if (!r.ok && !r.unwrittenFile.isEmpty())
        MsgBox(r.error, OKOnly | Exclamation, QString::fromLatin1(kPdfNotSavedTitle), parent);
    else if (!r.ok)
        ShowPrintError(r.error, picksheetTitle, parent);
    else
        ShowSavedPdf(r, parent);
}

} // namespace platform
