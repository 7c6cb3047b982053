/*
 * Writes a PDF file line by line through a whole-file writer. It keeps a running byte offset so
 * that each object's cross-reference entry can be recorded when the object starts. A phase value
 * orders the calls. InitPDFFile opens the file and writes objects 1 and 2. Fonts, images and form
 * objects are added between pages. BeginPage or StartObject opens a content stream, which the
 * drawing members fill until EndPage or EndObject. ClosePDFFile writes the shared resources
 * (object 4), the page tree (object 3), the cross-reference table and the trailer, then commits.
 * Every page uses the same resource object, and a failed write silences all later output.
 */
#include "pdf/clsPDFcreator.h"

#include "platform/FileWriter.h"

#include "pdf/Ascii85.h"
#include "pdf/BmpReader.h"
#include "pdf/PdfText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>

#include <cmath>

namespace pdf {

namespace {

// Degrees to radians: 3.141592 / 180 in single precision.
constexpr double kDegToRad = 0.017453289;

QByteArray Num(double v)
{
    return FormatPdfNumber(v);
}

QByteArray Int(qint64 v)
{
    return QByteArray::number(v);
}

// Ends with a carriage return so the entries stack one per line inside the /Font or /XObject
// dictionary built at close.
QByteArray ResourceEntry(const QByteArray& name, int object)
{
    return "/" + name + " " + Int(object) + " 0 R \r";
}

} // namespace

clsPDFcreator::clsPDFcreator() = default;

clsPDFcreator::~clsPDFcreator() = default;

// ---------------------------------------------------------------- properties

void clsPDFcreator::SetEncodeASCII85(bool value)
{
    m_encodeASCII85 = value;
}

// Converted with the scale mode current at the call, so SetScaleMode must come first. A later mode
// change does not reconvert the stored value; the same holds for paper width and height.
void clsPDFcreator::SetMargin(float value)
{
    m_marginPoints = ToPoints(value);
}

void clsPDFcreator::SetPaperWidth(float value)
{
    m_pageWidth = ToPoints(value);
    // Marks the size as custom, no longer one of the sizes SetPaperSize knows.
    m_paperSize = 255;
}

void clsPDFcreator::SetPaperHeight(float value)
{
    m_pageHeight = ToPoints(value);
    m_paperSize = 255;
}

qint16 clsPDFcreator::Pages() const
{
    return m_pages;
}

void clsPDFcreator::SetScaleMode(qint32 value)
{
    m_scaleMode = value;
}

void clsPDFcreator::SetPaperSize(qint32 value)
{
    m_paperSize = value;
    switch (value) {
    // These sizes are already in points and ignore the scale mode. Values other than 0 to 3 are
    // stored but leave width and height unchanged.
    case 0: m_pageWidth = 595.2f; m_pageHeight = 842.0f; break;
    case 1: m_pageWidth = 842.0f; m_pageHeight = 1190.5f; break;
    case 2: m_pageWidth = 612.0f; m_pageHeight = 792.0f; break;
    case 3: m_pageWidth = 612.0f; m_pageHeight = 864.0f; break;
    default: break;
    }
}

void clsPDFcreator::SetOrientation(qint32 value)
{
    m_orientation = value;
}

void clsPDFcreator::SetTitle(const QString& value)
{
    m_title = value;
}

void clsPDFcreator::SetProgramFolder(const QString& folder)
{
    m_programFolder = folder;
}

QString clsPDFcreator::ErrorString() const
{
    return m_error;
}

// ------------------------------------------------------------------- helpers

float clsPDFcreator::ToPoints(float v) const
{
    // Mode 0 is points, 1 inches, 2 millimetres and 3 centimetres, at 72 points to the inch. 210
    // mm gives 210*72/25.4 = 595.28. Any other mode yields 0.
    switch (m_scaleMode) {
    case 0: return v;
    case 1: return static_cast<float>(double(v) * 72.0);
    case 2: return static_cast<float>(double(v) * 72.0 / 25.4);
    case 3: return static_cast<float>(double(v) * 72.0 / 2.54);
    default: return 0.0f;
    }
}

float clsPDFcreator::FromPoints(float p) const
{
    // The inverse of ToPoints for the same modes, so text length comes back in the caller's units.
    switch (m_scaleMode) {
    case 0: return p;
    case 1: return static_cast<float>(double(p) / 72.0);
    case 2: return static_cast<float>(double(p) / 72.0 * 25.4);
    case 3: return static_cast<float>(double(p) / 72.0 * 2.54);
    default: return 0.0f;
    }
}

void clsPDFcreator::WriteLine(const QByteArray& text)
{
    // Once a write has failed, every later line is dropped, so the first error message is the one
    // that stays.
    if (m_writeFailed || !m_file)
        return;
    // Each line ends in CR LF, and m_offset counts those two bytes too. This keeps object offsets
    // and stream lengths exact.
    const QByteArray line = text + "\r\n";
    if (!m_file->write(line)) {
        m_writeFailed = true;
        m_error = QStringLiteral("Writing the PDF file \"%1\" failed: %2").arg(m_file->fileName(), m_file->errorString());
        return;
    }
    m_offset += line.size();
}

// Passing 0 takes the next free number. Passing a number reserved earlier (3, 4, or n+1 and n+2
// after a page, image or font) writes that object instead. The entry is the current offset padded
// to ten digits: offset 1234 gives "0000001234 00000 n". Slots of numbers not yet written stay
// empty until their object is.
int clsPDFcreator::NewObject(int n)
{
    if (n == 0)
        n = m_highestObject + 1;
    if (m_highestObject < n)
        m_highestObject = n;
    if (m_objectOffsets.size() < static_cast<size_t>(m_highestObject))
        m_objectOffsets.resize(static_cast<size_t>(m_highestObject));
    m_objectOffsets[static_cast<size_t>(n - 1)] = QByteArray::number(m_offset).rightJustified(10, '0') + " 00000 n";
    WriteLine(Int(n) + " 0 obj");
    return n;
}

// A later success does not clear the message; only ResetDocument does.
bool clsPDFcreator::Fail(const QString& why)
{
    m_error = why;
    return false;
}

// The document is open and no page or form object is: fonts, images, form
// objects and pages may begin, and the document may be closed.
bool clsPDFcreator::RequireDocument()
{
    // A failed write returns false without a new message, so the write error stays the one
    // reported.
    if (m_phase == Phase::NoFile)
        return Fail(QStringLiteral("The PDF file is not open."));
    if (m_writeFailed)
        return false;
    if (m_phase != Phase::Document)
        return Fail(m_phase == Phase::PageStream ? QStringLiteral("A page is still open; end it with EndPage first.")
                                                 : QStringLiteral("A form object is still open; end it with EndObject first."));
    return true;
}

// A page or form object is open: drawing members may write into its stream.
bool clsPDFcreator::RequireStream()
{
    if (m_phase == Phase::NoFile)
        return Fail(QStringLiteral("The PDF file is not open."));
    if (m_writeFailed)
        return false;
    if (m_phase == Phase::Document)
        return Fail(QStringLiteral("No page or form object is open to draw into."));
    return true;
}

bool clsPDFcreator::WritesOk() const
{
    return !m_writeFailed;
}

void clsPDFcreator::ResetDocument()
{
    // Returns every counter and list to its start, so object numbers, pages and resources of a
    // dropped document cannot carry into the next.
    m_phase = Phase::NoFile;
    m_writeFailed = false;
    m_offset = 0;
    m_streamStart = 0;
    m_streamLengthObject = 0;
    m_highestObject = 0;
    m_objectOffsets.clear();
    m_pages = 0;
    m_pageKids.clear();
    m_fontResources.clear();
    m_imageResources.clear();
    m_formResources.clear();
    m_fontIndex.clear();
    m_fontMetrics.clear();
    m_formObjects.clear();
    m_charSpacing = 0.0f;
    m_wordSpacing = 0.0f;
    m_horizontalScaling = 100.0f;
    m_error.clear();
}

QString clsPDFcreator::GeneratedFileName() const
{
    // A random digit, the unpadded day and HHmmss are read as one decimal number and printed in
    // hex. Digit 7 on day 5 at 14:30:15 gives 75143015, so the file is "~47A9767.pdf".
    const QDateTime now = QDateTime::currentDateTime();
    const QString digits = QString::number(QRandomGenerator::global()->bounded(10))
                           + QString::number(now.date().day()) + now.time().toString(QStringLiteral("HHmmss"));
    const QString folder = m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    return QDir(folder).filePath(QStringLiteral("~") + QString::number(digits.toULongLong(), 16).toUpper()
                                 + QStringLiteral(".pdf"));
}

// ------------------------------------------------------------------ document

bool clsPDFcreator::InitPDFFile(QString& strFileName)
{
    if (m_file)
        m_file->cancel(); // an earlier document that was never closed is dropped
    m_file.reset();
    ResetDocument();

    // strFileName is taken by reference so the caller learns the generated name.
    if (strFileName.isEmpty())
        strFileName = GeneratedFileName();
    auto file = std::make_unique<platform::WholeFileWriter>(strFileName);
    if (!file->open())
        return Fail(QStringLiteral("The PDF file \"%1\" cannot be created: %2").arg(strFileName, file->errorString()));
    m_file = std::move(file);
    m_phase = Phase::Document;

    // Written first, so object 1 starts at offset 10: eight characters plus CR LF.
    WriteLine("%PDF-1.3");

    // Local time from year to second as 14 digits.
    const QByteArray date = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    NewObject(1);
    WriteLine("<<\r/Title (" + EscapePdfText(ToWinAnsi(m_title)) + ")\r/Author ()\r/Creator  ()\r/Producer ()\r"
              "/CreationDate (D:" + date + "+01'00')\r>>");
    WriteLine("endobj");

    NewObject(2);
    // The catalog names object 3 as its page tree before that object exists; ClosePDFFile writes
    // it.
    WriteLine("<<\r/Type /Catalog\r/Pages 3 0 R\r/PageLayout /OneColumn\r/PageMode /UseNone\r/Lang (it) \r"
              "/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>\r>>");
    WriteLine("endobj");

    // 3 and 4 are kept for the page tree and the resources.
    m_highestObject = 4;
    // The first NewObject(0) now returns 5, and the empty slots 3 and 4 wait for ClosePDFFile.
    m_objectOffsets.resize(4);
    return WritesOk();
}

bool clsPDFcreator::ClosePDFFile()
{
    // With a page or form still open, the file is kept so the caller can end it and close again.
    // Only a failed write discards the file here.
    if (!RequireDocument()) {
        if (m_writeFailed && m_file) {
            m_file.reset(); // drops what was written
            m_phase = Phase::NoFile;
        }
        return false;
    }

    // Written before object 3; the order in the file does not matter, because the cross-reference
    // table is indexed by object number.
    NewObject(4);
    QByteArray resources = "<<\r";
    if (!m_fontResources.isEmpty())
        resources += "/Font <<\r" + m_fontResources + ">>\r";
    resources += "/ProcSet [/PDF /Text";
    if (!m_imageResources.isEmpty())
        resources += " /ImageB /ImageC /ImageI";
    resources += " ]\r";
    // Images and form objects share a single /XObject dictionary.
    if (!m_imageResources.isEmpty() || !m_formResources.isEmpty())
        resources += "/XObject <<\r" + m_imageResources + "\r" + m_formResources + ">>\r";
    resources += ">>";
    WriteLine(resources);
    WriteLine("endobj");

    NewObject(3);
    const float w = m_pageWidth;
    const float h = m_pageHeight;
    const float m = m_marginPoints;
    // MediaBox is the whole paper, and CropBox trims the margin from every side. A4 with a
    // 36-point margin gives CropBox [36 36 559.2 806]. Orientation 1 rotates every page by 90
    // degrees; any other value leaves them upright.
    WriteLine("<<\r/Type /Pages\r/Count " + Int(m_pages) + "\r/MediaBox [0 0 " + Num(w) + " " + Num(h) + "]\r"
              "/CropBox [" + Num(m) + " " + Num(m) + " " + Num(w - m) + " " + Num(h - m) + "]\r"
              + (m_orientation == 1 ? "/Rotate 90" : "") + "\r/Kids [" + m_pageKids + " ]\r/Resources 4 0 R\r>>");
    WriteLine("endobj");

    // startxref must point at the xref keyword, so the offset is taken before that keyword is
    // written.
    const qint64 xref = m_offset;
    WriteLine("xref");
    // The count includes the free entry 0, so objects 1 to 5 give "0 6".
    WriteLine("0 " + Int(m_highestObject + 1));
    // With CR LF, each entry is exactly 20 bytes, as the cross-reference format requires.
    WriteLine("0000000000 65535 f");
    for (int n = 1; n <= m_highestObject; ++n)
        WriteLine(m_objectOffsets[static_cast<size_t>(n - 1)]);
    WriteLine("trailer\r<<\r/Size " + Int(m_highestObject + 1) + "\r/Info 1 0 R\r/Root 2 0 R\r>>");
    WriteLine("startxref\r" + Int(xref));
    WriteLine("%%EOF\r");

    // A commit is tried only when every line was written. A failed commit is reported, and the
    // writer is still released below.
    bool ok = !m_writeFailed;
    if (ok) {
        if (const platform::FileResult saved = m_file->commit(); !saved.ok)
            ok = Fail(QStringLiteral("The PDF file \"%1\" cannot be saved: %2").arg(m_file->fileName(), saved.error));
    }
    m_file.reset(); // without a commit, drops what was written
    m_phase = Phase::NoFile;
    return ok;
}

qint16 clsPDFcreator::BeginPage()
{
    if (!RequireDocument())
        return 0;
    // m_pages is a qint16, and 32767 is the highest page number it can hold.
    if (m_pages == 32767) {
        Fail(QStringLiteral("A document holds at most 32767 pages."));
        return 0;
    }
    ++m_pages;

    // A page takes three numbers: n for the page, n+1 for its content stream, n+2 for the stream
    // length that EndStream writes. No object can start while the stream is open, so n+2 stays
    // free.
    const int n = NewObject(0);
    WriteLine("<<\r/Type /Page\r/Parent 3 0 R\r/Contents " + Int(n + 1) + " 0 R\r>>");
    WriteLine("endobj");
    m_pageKids += Int(n) + " 0 R ";

    NewObject(n + 1);
    WriteLine("<< /Length " + Int(n + 2) + " 0 R >>\rstream");
    // The stream length counts from here, just after the CR LF that ends the stream keyword.
    m_streamStart = m_offset;
    m_streamLengthObject = n + 2;
    m_phase = Phase::PageStream;

    // Form objects that draw themselves on this page.
    const bool even = m_pages % 2 == 0;
    for (const FormObjectEntry& form : m_formObjects) {
        const qint32 o = form.Options;
        // All three of bits 1, 2 and 4 draw the form on every page. Bit 2 draws on even pages, and
        // bit 4 on odd pages, with bit 8 skipping page 1. Options 12 draws on pages 3, 5 and 7 but
        // not 1. Options 6 draws on every page. Options 1 alone draws on none.
        const bool selected = (o & 7) == 7 || ((o & 2) && even) || ((o & 4) && !even && !(m_pages == 1 && (o & 8)));
        if (selected)
            WriteLine("/" + form.Name + " Do");
    }

    // Each content stream starts with default text state, and Length reads these values, so they
    // must match it.
    m_charSpacing = 0.0f;
    m_wordSpacing = 0.0f;
    m_horizontalScaling = 100.0f;
    // Returns the new page number, or 0 when any write failed.
    return WritesOk() ? m_pages : 0;
}

bool clsPDFcreator::EndStream()
{
    if (m_phase == Phase::NoFile)
        return Fail(QStringLiteral("The PDF file is not open."));
    if (m_writeFailed)
        return false;
    if (m_phase == Phase::Document)
        return Fail(QStringLiteral("No page or form object is open."));
    // Counts every byte after "stream" and its CR LF, up to and including the CR LF of the last
    // content line.
    const qint64 length = m_offset - m_streamStart;
    WriteLine("endstream");
    WriteLine("endobj");
    // The length is known only now, so it goes into its own object, reserved by BeginPage or
    // StartObject.
    NewObject(m_streamLengthObject);
    WriteLine(Int(length));
    WriteLine("endobj");
    m_phase = Phase::Document;
    return WritesOk();
}

bool clsPDFcreator::EndPage()
{
    // Shares EndStream with EndObject, so either call ends whichever stream is open.
    return EndStream();
}

// -------------------------------------------------------------- form objects

bool clsPDFcreator::StartObject(const QString& Name, qint32 Options)
{
    // A form object is only a stream. It is defined between pages and drawn by BeginPage on the
    // pages its Options select, or by DrawObject.
    if (!RequireDocument())
        return false;
    const QByteArray name = ToWinAnsi(Name);
    const float w = m_pageWidth;
    const float h = m_pageHeight;
    const float m = m_marginPoints;
    const int n = NewObject(0);
    // BBox is the page area inside the margin, and the identity matrix keeps the form in page
    // coordinates.
    WriteLine("<<\r/Type /XObject\r/Subtype /Form\r/FormType 1\r/Name /" + name + "\r/BBox [" + Num(m) + " " + Num(m)
              + " " + Num(w - m) + " " + Num(h - m) + "]\r/Matrix [1 0 0 1 0 0]\r/Length " + Int(n + 1)
              + " 0 R >>\rstream");
    m_streamStart = m_offset;
    m_streamLengthObject = n + 1;
    m_phase = Phase::FormStream;
    // Recorded at start, so only pages begun after this call pick the form up.
    m_formResources += ResourceEntry(name, n);
    m_formObjects.push_back({name, Options});
    return WritesOk();
}

bool clsPDFcreator::EndObject()
{
    return EndStream();
}

bool clsPDFcreator::DrawObject(const QString& Name)
{
    if (!RequireStream())
        return false;
    WriteLine("/" + ToWinAnsi(Name) + " Do");
    return WritesOk();
}

// ---------------------------------------------------------------------- text

bool clsPDFcreator::SetWordSpacing(float W)
{
    if (!RequireStream())
        return false;
    WriteLine(Num(W) + " Tw");
    // Stored for Length, which adds it once per blank.
    m_wordSpacing = W;
    return WritesOk();
}

bool clsPDFcreator::SetCharSpacing(float W)
{
    if (!RequireStream())
        return false;
    WriteLine(Num(W) + " Tc");
    // Stored for Length, which adds it once per byte.
    m_charSpacing = W;
    return WritesOk();
}

bool clsPDFcreator::SetTextHorizontalScaling(float W)
{
    if (!RequireStream())
        return false;
    WriteLine(Num(W) + " Tz");
    // Stored for Length, which scales the measured width by it as a percentage.
    m_horizontalScaling = W;
    return WritesOk();
}

bool clsPDFcreator::SetTextRenderingMode(float W)
{
    if (!RequireStream())
        return false;
    // Only modes 0 to 2 are written. Other values write nothing and still return success.
    if (W >= 0 && W <= 2)
        WriteLine(Num(W) + " Tr");
    return WritesOk();
}

bool clsPDFcreator::DrawText(float X, float Y, const QString& strTemp, const QString& FontName, float Fontsize,
                             qint32 Align, float Rotate)
{
    if (!RequireStream())
        return false;
    // Align 1 puts X at the text's right end, and 2 at its centre. Length works in the caller's
    // units, like X. Fonts loaded with LoadFontStandard measure 0, so they stay left-aligned.
    if (Align == 1)
        X -= Length(strTemp, FontName, Fontsize);
    else if (Align == 2)
        X -= Length(strTemp, FontName, Fontsize) / 2;
    WriteLine("BT");
    // The font size is written as given, in points; the scale mode does not convert it.
    WriteLine("/" + ToWinAnsi(FontName) + " " + Num(Fontsize) + " Tf");
    if (Rotate == 0) {
        WriteLine(Num(ToPoints(X)) + " " + Num(ToPoints(Y)) + " Td");
    } else {
        // The text matrix is [cos sin -sin cos x y]. Rotate 90 writes "0 1 -1 0", because its
        // cosine, about 3e-7, prints as 0 at three decimals.
        const double a = Rotate * kDegToRad;
        const double c = std::cos(a);
        const double s = std::sin(a);
        WriteLine(Num(c) + " " + Num(s) + " " + Num(-s) + " " + Num(c) + " " + Num(ToPoints(X)) + " "
                  + Num(ToPoints(Y)) + " Tm");
    }
    // Converted before escaping, so the escaped brackets and backslashes are the bytes actually
    // written.
    WriteLine("(" + EscapePdfText(ToWinAnsi(strTemp)) + ") Tj");
    WriteLine("ET");
    return WritesOk();
}

float clsPDFcreator::Length(const QString& Phrase, const QString& FontName, float Fontsize) const
{
    const FontMetricsRecord* metrics = nullptr;
    // Only fonts loaded with LoadFont have metrics. Names are matched ignoring case, and among
    // duplicates the first loaded wins.
    for (const FontIndexEntry& entry : m_fontIndex) {
        if (entry.Name.compare(FontName, Qt::CaseInsensitive) == 0) {
            metrics = &m_fontMetrics[static_cast<size_t>(entry.Slot - 1)];
            break;
        }
    }
    if (!metrics)
        return 0.0f;
    const QByteArray bytes = ToWinAnsi(Phrase);
    qint64 w = 0;
    qint64 blanks = 0;
    for (const char ch : bytes) {
        const int code = static_cast<unsigned char>(ch);
        // Codes outside FirstChar to LastChar take MissingWidth. In Times New Roman, codes below
        // 32 measure 333 each.
        w += (code >= metrics->FirstChar && code <= metrics->LastChar) ? metrics->Widths[code] : metrics->MissingWidth;
        if (code == 32)
            ++blanks;
    }
    // Widths are thousandths of the font size. Word spacing is added per blank and character
    // spacing per byte, then horizontal scaling multiplies the sum. Two codes of width 600 at size
    // 10 give 1200*10/1000 = 12 points with default spacing.
    const double points = (double(w) * Fontsize / 1000.0 + double(blanks) * m_wordSpacing
                           + double(bytes.size()) * m_charSpacing)
                          * m_horizontalScaling / 100.0;
    // Converted back to the caller's units, so the result can be subtracted from X directly.
    return FromPoints(static_cast<float>(points));
}

// ------------------------------------------------------------ graphics state

bool clsPDFcreator::SetColor(qint32 rgb, const char* grayOp, const char* rgbOp)
{
    if (!RequireStream())
        return false;
    // Zero and negative values are gray levels: 0 is black, -255 white, and -128 writes 0.502.
    // Positive values are read as 0xBBGGRR, ignoring bits above the third byte. 255 writes "1 0
    // 0", pure red.
    if (rgb < -255)
        return Fail(QStringLiteral("Overflow: the colour value %1 is below -255.").arg(rgb));
    if (rgb <= 0) {
        WriteLine(Num(-rgb / 255.0) + " " + grayOp);
    } else {
        const int r = rgb & 0xFF;
        const int g = (rgb >> 8) & 0xFF;
        const int b = (rgb >> 16) & 0xFF;
        WriteLine(Num(r / 255.0) + " " + Num(g / 255.0) + " " + Num(b / 255.0) + " " + rgbOp);
    }
    return WritesOk();
}

bool clsPDFcreator::SetColorStroke(qint32 rgb)
{
    return SetColor(rgb, "G", "RG");
}

bool clsPDFcreator::SetColorFill(qint32 rgb)
{
    return SetColor(rgb, "g", "rg");
}

bool clsPDFcreator::SetDash(float dash_on, float dash_off)
{
    if (!RequireStream())
        return false;
    const float on = ToPoints(dash_on);
    const float off = ToPoints(dash_off);
    // Both zero write an empty dash array, which restores a solid line.
    if (on == 0 && off == 0)
        WriteLine("[ ] 0 d");
    else
        WriteLine("[" + Num(on) + " " + Num(off) + "] 0 d");
    return WritesOk();
}

bool clsPDFcreator::SetLineWidth(float W)
{
    if (!RequireStream())
        return false;
    // Converted by the scale mode, unlike the dash-free options such as the miter limit.
    WriteLine(Num(ToPoints(W)) + " w");
    return WritesOk();
}

bool clsPDFcreator::SetLineCap(qint16 W)
{
    if (!RequireStream())
        return false;
    if (W >= 0 && W <= 2)
        WriteLine(Int(W) + " J");
    return WritesOk();
}

bool clsPDFcreator::SetLineJoin(qint16 W)
{
    if (!RequireStream())
        return false;
    if (W >= 0 && W <= 2)
        WriteLine(Int(W) + " j");
    return WritesOk();
}

bool clsPDFcreator::SetMiterLimit(float W)
{
    if (!RequireStream())
        return false;
    // Values below 1 write nothing and still return success.
    if (W >= 1)
        WriteLine(Num(W) + " M");
    return WritesOk();
}

// --------------------------------------------------------------------- paths

void clsPDFcreator::PaintPath(qint32 Options)
{
    // The low three bits choose the painting: 1 strokes, 2 closes, 3 closes then strokes, 4 or 6
    // fill, 5 fills and strokes, 7 closes, fills and strokes. 0 paints nothing, so the path can go
    // on. Higher bits are ignored here.
    switch (Options & 7) {
    case 7: WriteLine("b"); break;
    case 5: WriteLine("B"); break;
    case 4:
    case 6: WriteLine("f"); break;
    case 3: WriteLine("h"); WriteLine("S"); break;
    case 2: WriteLine("h"); break;
    case 1: WriteLine("S"); break;
    default: break;
    }
}

bool clsPDFcreator::MoveTo(float X, float Y)
{
    if (!RequireStream())
        return false;
    WriteLine(Num(ToPoints(X)) + " " + Num(ToPoints(Y)) + " m");
    return WritesOk();
}

bool clsPDFcreator::LineTo(float X, float Y, qint32 Options)
{
    if (!RequireStream())
        return false;
    WriteLine(Num(ToPoints(X)) + " " + Num(ToPoints(Y)) + " l");
    PaintPath(Options);
    return WritesOk();
}

bool clsPDFcreator::Curve(float x1, float y1, float X2, float Y2, float X3, float Y3, qint32 Options)
{
    if (!RequireStream())
        return false;
    WriteLine(Num(ToPoints(x1)) + " " + Num(ToPoints(y1)) + " " + Num(ToPoints(X2)) + " " + Num(ToPoints(Y2)) + " "
              + Num(ToPoints(X3)) + " " + Num(ToPoints(Y3)) + " c");
    PaintPath(Options);
    return WritesOk();
}

bool clsPDFcreator::Rectangle(float X, float Y, float xdim, float ydim, qint32 Options, float Ray)
{
    if (!RequireStream())
        return false;
    // "n" first ends any unpainted path without drawing it, so the rectangle starts on its own.
    WriteLine("n");
    if (Ray <= 0) {
        WriteLine(Num(ToPoints(X)) + " " + Num(ToPoints(Y)) + " " + Num(ToPoints(xdim)) + " " + Num(ToPoints(ydim))
                  + " re");
    } else {
        // The corner radius is capped at half of each side, so opposite corners cannot overlap.
        // Ray is in the caller's units, like the sides.
        if (Ray > xdim / 2)
            Ray = xdim / 2;
        if (Ray > ydim / 2)
            Ray = ydim / 2;
        // 0.55 times the radius places the control points so that each quarter curve approximates
        // a circle's arc.
        const float g = 0.55f * Ray;
        // Each corner curve joins two straight sides, starting on the bottom edge and running
        // anticlockwise. The inner calls pass Options 0, so painting happens once, below.
        MoveTo(X + Ray, Y);
        LineTo(X + xdim - Ray, Y, 0);
        Curve(X + xdim - Ray + g, Y, X + xdim, Y + Ray - g, X + xdim, Y + Ray, 0);
        LineTo(X + xdim, Y + ydim - Ray, 0);
        Curve(X + xdim, Y + ydim - Ray + g, X + xdim - Ray + g, Y + ydim, X + xdim - Ray, Y + ydim, 0);
        LineTo(X + Ray, Y + ydim, 0);
        Curve(X + Ray - g, Y + ydim, X, Y + ydim - Ray + g, X, Y + ydim - Ray, 0);
        LineTo(X, Y + Ray, 0);
        Curve(X, Y + Ray - g, X + Ray - g, Y, X + Ray, Y, 0);
    }
    PaintPath(Options);
    return WritesOk();
}

bool clsPDFcreator::DrawCircle(float X, float Y, float Ray, qint32 Options)
{
    if (!RequireStream())
        return false;
    // Four quarter curves run anticlockwise from the bottom point. No "n" is written, so an
    // unpainted path already open is painted along with the circle.
    const float g = 0.55f * Ray;
    MoveTo(X, Y - Ray);
    Curve(X + g, Y - Ray, X + Ray, Y - g, X + Ray, Y, 0);
    Curve(X + Ray, Y + g, X + g, Y + Ray, X, Y + Ray, 0);
    Curve(X - g, Y + Ray, X - Ray, Y + g, X - Ray, Y, 0);
    Curve(X - Ray, Y - g, X - g, Y - Ray, X, Y - Ray, 0);
    PaintPath(Options);
    return WritesOk();
}

bool clsPDFcreator::Arc(float X, float Y, float Ray, float StartAngle, float EndAngle, float Ratio, bool Pie,
                        float Rotate, qint16 Quality, qint32 Options)
{
    if (!RequireStream())
        return false;
    // The sign of Quality sets the direction: a positive step walks up to EndAngle, a negative one
    // down to it.
    if (Quality == 0)
        return Fail(QStringLiteral("The angle step of an arc must not be 0."));
    const auto inRange = [&](float a) { return Quality >= 0 ? a <= EndAngle : a >= EndAngle; };
    // The angle is a single-precision float: far from 0 a small step no longer
    // moves it, and the walk would never end.
    for (float a = StartAngle; inRange(a); a += Quality) {
        // This first pass writes nothing, so a step that would never end is refused before any
        // output.
        if (a + Quality == a)
            return Fail(QStringLiteral("The angle step %1 of an arc is too small for angles up to %2.")
                            .arg(Quality).arg(double(EndAngle)));
    }

    WriteLine("n");
    MoveTo(X, Y);
    // Filling (bit 4) forces a pie, so the filled area closes through the centre.
    if (Options & 4)
        Pie = true;
    const double r = Rotate * kDegToRad;
    const double cosR = std::cos(r);
    const double sinR = std::sin(r);
    bool first = true;
    // Example: StartAngle 0, EndAngle 90 and Quality 30 visit 0, 30, 60 and 90.
    for (float a = StartAngle; inRange(a); a += Quality) {
        const double px = Ray * std::cos(a * kDegToRad);
        // Ratio scales the vertical radius into an ellipse, and Rotate then turns each point about
        // the centre.
        const double py = Ray * Ratio * std::sin(a * kDegToRad);
        const auto x = static_cast<float>(X + (px * cosR - py * sinR));
        const auto y = static_cast<float>(Y + (px * sinR + py * cosR));
        // Without a pie, the path moves from the centre to the first point, so no line joins them.
        // With a pie, the first LineTo draws from the centre.
        if (first && !Pie)
            MoveTo(x, y);
        first = false;
        LineTo(x, y, 0);
    }
    // Closes the pie by drawing back to the centre after the last point.
    if (Pie)
        LineTo(X, Y, 0);
    PaintPath(Options);
    return WritesOk();
}

// -------------------------------------------------------------------- images

bool clsPDFcreator::LoadImgFromBMPFile(const QString& Name, const QString& strFileName, qint32 ColorSpace)
{
    if (!RequireDocument())
        return false;
    BmpImage image;
    QString why;
    if (!ReadBMPFile(strFileName, ColorSpace, image, &why))
        return Fail(why);
    // BMP rows come bottom row first and are passed on as is. DrawImg's flipped matrix places the
    // first row at the bottom.
    return LoadImgFromArray(Name, image.pixels, image.palette, image.width, image.height, image.bitsPerPixel,
                            ColorSpace);
}

bool clsPDFcreator::LoadImgFromArray(const QString& Name, const QByteArray& ImgBuf, const QByteArray& ImgColor,
                                     qint32 ImgWidth, qint32 ImgHeight, quint8 ImgBPP, qint32 ColorSpace)
{
    if (!RequireDocument())
        return false;
    if (ImgBPP != 1 && ImgBPP != 4 && ImgBPP != 8 && ImgBPP != 24)
        return Fail(QStringLiteral("Images of %1 bits per pixel are not supported; use 1, 4, 8 or 24.").arg(ImgBPP));
    if (ImgWidth <= 0 || ImgHeight <= 0)
        return Fail(QStringLiteral("The image size of %1 x %2 pixels is invalid.").arg(ImgWidth).arg(ImgHeight));
    const bool colour = ColorSpace == 0;
    const int components = colour ? 3 : 1;
    // Example: 1 bit at width 10 needs 2 bytes per row, so height 3 needs 6 bytes. A 24-bit gray
    // image of 10 x 3 needs 30.
    const qint64 pixelBytes = ImgBPP == 24 ? qint64(ImgWidth) * ImgHeight * components
                                           : (qint64(ImgWidth) * ImgBPP + 7) / 8 * ImgHeight;
    if (ImgBuf.size() != pixelBytes)
        return Fail(QStringLiteral("The image data holds %1 bytes, but %2 x %3 pixels need %4.")
                        .arg(ImgBuf.size()).arg(ImgWidth).arg(ImgHeight).arg(pixelBytes));
    // Entries times components: 8-bit colour needs 256*3 = 768 bytes, and 4-bit gray needs 16.
    const qint64 paletteBytes = ImgBPP == 24 ? 0 : (qint64(1) << ImgBPP) * components;
    if (ImgBPP != 24 && ImgColor.size() != paletteBytes)
        return Fail(QStringLiteral("The palette holds %1 bytes, but %2 entries need %3.")
                        .arg(ImgColor.size()).arg(qint64(1) << ImgBPP).arg(paletteBytes));

    const QByteArray name = ToWinAnsi(Name);
    const QByteArray cs = colour ? "DeviceRGB" : "DeviceGray";
    // An image takes n, then n+1 for its length and, when indexed, n+2 for its palette. Nothing
    // else starts in between, so those numbers stay free.
    const int n = NewObject(0);
    WriteLine("<<\r/Type /XObject\r/Subtype /Image\r/Name /" + name + "\r/Width " + Int(ImgWidth) + "\r/Height "
              + Int(ImgHeight) + (m_encodeASCII85 ? "\r/Filter /ASCII85Decode" : ""));
    if (ImgBPP == 24) {
        WriteLine("/BitsPerComponent 8\r/ColorSpace /" + cs + "\r/Length " + Int(n + 1) + " 0 R");
    } else {
        // The indexed colour space names the highest index (15 for 4 bits) and the palette stream
        // object.
        WriteLine("/BitsPerComponent " + Int(ImgBPP) + "\r/ColorSpace [/Indexed /" + cs + " "
                  + Int((1 << ImgBPP) - 1) + " " + Int(n + 2) + " 0 R]\r/Length " + Int(n + 1) + " 0 R");
    }
    // The length object gets the size of the bytes actually in the stream, encoded or not.
    const QByteArray data = m_encodeASCII85 ? ASCII85Encode(ImgBuf) : ImgBuf;
    WriteLine(">>\rstream\r\n" + data + "\rendstream");
    WriteLine("endobj");
    m_imageResources += ResourceEntry(name, n);

    NewObject(n + 1);
    WriteLine(Int(data.size()));
    WriteLine("endobj");

    if (ImgBPP != 24) {
        const QByteArray pal = m_encodeASCII85 ? ASCII85Encode(ImgColor) : ImgColor;
        NewObject(n + 2);
        // The palette's size is already known, so its length is written directly, not in a
        // separate object.
        WriteLine(QByteArray("<<") + (m_encodeASCII85 ? "/Filter /ASCII85Decode\r" : "") + "/Length "
                  + Int(pal.size()) + " >>\rstream\r\n" + pal + "\rendstream");
        WriteLine("endobj");
    }
    return WritesOk();
}

bool clsPDFcreator::DrawImg(const QString& Name, float DestX, float DestY, float ImgWidth, float ImgHeight)
{
    if (!RequireStream())
        return false;
    const float w = ToPoints(ImgWidth);
    const float h = ToPoints(ImgHeight);
    // The image is drawn downwards from its top edge: the matrix turns it over.
    const QByteArray minusH = h >= 0 ? "-" + Num(h) : Num(-h);
    // "q" and "Q" save and restore the graphics state, so the cm matrix does not touch later
    // drawing. With h 100, minusH is "-100", and the image's first row lands at DestY - 100.
    WriteLine("q\r" + Num(w) + "  0 0 " + minusH + " " + Num(ToPoints(DestX)) + " " + Num(ToPoints(DestY))
              + " cm\r/" + ToWinAnsi(Name) + " Do\rQ");
    return WritesOk();
}

// --------------------------------------------------------------------- fonts

bool clsPDFcreator::LoadFontStandard(const QString& Name, const QString& BaseFont, qint32 Options)
{
    if (!RequireDocument())
        return false;
    const QByteArray name = ToWinAnsi(Name);
    // Blanks are removed and the style suffix is added: "Times New Roman" with Options 1 gives
    // "TimesNewRoman,Bold". No metrics are kept, so Length measures these fonts as 0.
    const QByteArray font = ToWinAnsi(BaseFont).replace(" ", "") + StyleSuffix(Options);
    const int n = NewObject(0);
    WriteLine("<< /Type /Font /Subtype /Type1 /Name /" + name + " /BaseFont /" + font
              + " /Encoding /WinAnsiEncoding >>");
    WriteLine("endobj");
    m_fontResources += ResourceEntry(name, n);
    return WritesOk();
}

bool clsPDFcreator::LoadFont(const QString& Name, const QString& BaseFont, qint32 Options)
{
    if (!RequireDocument())
        return false;
    if (Options < 0 || Options > 3)
        return Fail(QStringLiteral("The font style %1 is invalid; use 0 to 3.").arg(Options));

    // The family is matched ignoring blanks and case, and any unrecognised name gets Arial
    // metrics.
    const QString key = QString(BaseFont).remove(QLatin1Char(' ')).toUpper();
    FontMetricsRecord record;
    if (key == QLatin1String("TIMESNEWROMAN"))
        record = TimesNewRomanMetrics(Options);
    else if (key == QLatin1String("COURIERNEW"))
        record = CourierNewMetrics(Options);
    else if (key == QLatin1String("SYMBOL"))
        record = SymbolMetrics(Options);
    else
        record = ArialMetrics(Options);
    m_fontMetrics.push_back(record);
    // The 1-based position of the metrics, which Length uses to find them.
    const int slot = static_cast<int>(m_fontMetrics.size());

    const QByteArray name = ToWinAnsi(Name);
    const int n = NewObject(0);
    WriteLine("<< /Type /Font \r/Subtype /TrueType\r/Name /" + name + "\r/BaseFont /" + record.BaseFont
              + "\r/FirstChar " + Int(record.FirstChar) + "\r/LastChar " + Int(record.LastChar) + "\r/FontDescriptor "
              + Int(n + 1) + " 0 R\r/Encoding /WinAnsiEncoding\r/Widths [");
    QByteArray line;
    // Widths are written 16 to a line. With FirstChar 32, the 224 widths fill 14 lines; with
    // Symbol's 30, a fifteenth line holds 2.
    for (int code = record.FirstChar; code <= record.LastChar; ++code) {
        line += Num(record.Widths[code]) + " ";
        if ((code - record.FirstChar + 1) % 16 == 0 || code == record.LastChar) {
            WriteLine(line);
            line.clear();
        }
    }
    WriteLine("] >>");
    WriteLine("endobj");
    m_fontResources += ResourceEntry(name, n);
    // The name is stored as passed, so Length can match it ignoring case.
    m_fontIndex.push_back({Name, slot});

    // Takes the number n+1, which the font object already references as its /FontDescriptor.
    NewObject(n + 1);
    WriteLine("<<\r/Type /FontDescriptor\r/FontName /" + record.BaseFont + "\r" + record.Descriptor + "\r>>");
    WriteLine("endobj");
    return WritesOk();
}

} // namespace pdf
