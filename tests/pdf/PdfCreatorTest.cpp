/*
 * Tests clsPDFcreator by writing real PDF files into a temporary folder and reading them back with
 * the PdfTestSupport helpers: ObjectText picks out one numbered object, StreamLines the lines of a
 * stream, and ParseXref the cross-reference table. The tests fix the numbering: 1 information, 2
 * catalog, 3 page tree, 4 resources, then objects in call order, with each page taking three
 * (page, content stream, length). Other tests pin unit conversion, number formatting, the
 * operators for colours, paths, text, images and forms, the order members must be called in, and
 * that the target file is replaced only by ClosePDFFile. Where qpdf or pdftoppm is installed,
 * files are also checked or rendered.
 */
#include "PdfTestSupport.h"

#include "pdf/clsPDFcreator.h"
#include "support/LimitedChild.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>

#include <clocale>
#include <cmath>
#include <functional>
#include <iterator>

namespace pdf_creator_test_unit {

using namespace pdf;
using namespace pdftest;

namespace {

// Each test gets its own QTemporaryDir, removed with the fixture, so names such as out.pdf never
// clash between tests.
class PdfCreatorTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Opens a document in a fresh file of the temporary folder.
    QString Open(clsPDFcreator& pdf, const QString& name = QStringLiteral("out.pdf"))
    {
        QString path = Path(name);
        // InitPDFFile takes the name by reference (the generated-name test reads it back), so path
        // is passed as a variable.
        EXPECT_TRUE(pdf.InitPDFFile(path)) << pdf.ErrorString().toStdString();
        return path;
    }

    QByteArray Close(clsPDFcreator& pdf, const QString& path)
    {
        // The bytes are read only after ClosePDFFile, because the target holds the finished
        // document only from then on.
        EXPECT_TRUE(pdf.ClosePDFFile()) << pdf.ErrorString().toStdString();
        return ReadFile(path);
    }

    // The content stream lines of a one-page document whose page is drawn by body.
    template <typename Body>
    QList<QByteArray> PageLines(Body body)
    {
        clsPDFcreator pdf;
        const QString path = Open(pdf, QStringLiteral("page.pdf"));
        EXPECT_EQ(pdf.BeginPage(), 1);
        body(pdf);
        EXPECT_TRUE(pdf.EndPage());
        const QByteArray bytes = Close(pdf, path);
        // With nothing loaded before BeginPage, the page is object 5 and its content stream is
        // object 6, right after the four fixed objects.
        return StreamLines(bytes, 6);
    }

    static void ExpectQpdfCheckPasses(const QString& path)
    {
        // GTEST_SKIP marks the test skipped and returns from this helper only, so the caller's
        // later checks still run.
        if (!HaveTool(QStringLiteral("qpdf")))
            GTEST_SKIP() << "qpdf is not installed";
        const ToolResult r = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        EXPECT_EQ(r.exitCode, 0) << r.output.constData();
        EXPECT_TRUE(r.output.contains("No syntax or stream encoding errors found")) << r.output.constData();
    }
};

QList<QByteArray> L(std::initializer_list<const char*> lines)
{
    // Turns string literals into the QList<QByteArray> type that StreamLines returns, so expected
    // lines compare directly.
    QList<QByteArray> out;
    for (const char* l : lines)
        out.append(QByteArray(l));
    return out;
}

} // namespace

// ------------------------------------------------------- document structure

TEST_F(PdfCreatorTest, EmptyDocumentHasTheExactStructure)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    const QByteArray bytes = Close(pdf, path);
    EXPECT_EQ(pdf.Pages(), 0);

    // Object 1 follows the version line at once, which is why its xref offset below is 10.
    ASSERT_TRUE(bytes.startsWith("%PDF-1.3\r\n1 0 obj\r\n"));
    // Without SetTitle, the title holds the literal text shown inside escaped parentheses. The
    // creation date has 14 digits and a fixed +01'00' offset, and Creator has two spaces before
    // its value.
    static const QRegularExpression info(
        QStringLiteral("^1 0 obj\r\n<<\r/Title \\(\\\\\\(senza titolo\\\\\\)\\)\r/Author \\(\\)\r/Creator  \\(\\)\r"
                       "/Producer \\(\\)\r/CreationDate \\(D:\\d{14}\\+01'00'\\)\r>>\r\nendobj\r\n$"));
    EXPECT_TRUE(info.match(QString::fromLatin1(ObjectText(bytes, 1))).hasMatch()) << ObjectText(bytes, 1).constData();
    EXPECT_EQ(ObjectText(bytes, 2),
              "2 0 obj\r\n<<\r/Type /Catalog\r/Pages 3 0 R\r/PageLayout /OneColumn\r/PageMode /UseNone\r/Lang (it) \r"
              "/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>\r>>\r\nendobj\r\n");
    // With nothing loaded, the resources list only the PDF and Text procedure sets; fonts and
    // images add entries.
    EXPECT_EQ(ObjectText(bytes, 4), "4 0 obj\r\n<<\r/ProcSet [/PDF /Text ]\r>>\r\nendobj\r\n");
    EXPECT_EQ(ObjectText(bytes, 3), "3 0 obj\r\n<<\r/Type /Pages\r/Count 0\r/MediaBox [0 0 595.2 842]\r"
                                    "/CropBox [0 0 595.2 842]\r\r/Kids [ ]\r/Resources 4 0 R\r>>\r\nendobj\r\n");
    // Object 4 comes before object 3, and both after the catalog.
    EXPECT_LT(bytes.indexOf("\n4 0 obj"), bytes.indexOf("\n3 0 obj"));

    const XrefTable x = ParseXref(bytes);
    // startxref must point at the table itself, the offset that ParseXref found.
    EXPECT_EQ(x.startxref, x.tableOffset);
    EXPECT_EQ(x.count, 5);
    ASSERT_EQ(x.entryLines.size(), 5);
    EXPECT_EQ(x.entryLines[0], "0000000000 65535 f\r\n");
    // 10 is "%PDF-1.3" (8 bytes) plus CR LF.
    EXPECT_EQ(x.offsets[1], 10); // right after "%PDF-1.3" CR LF
    for (int n = 1; n < x.count; ++n) {
        // Every entry is exactly 20 bytes: a ten-digit offset, a space, a five-digit generation, a
        // space, n, CR LF.
        EXPECT_EQ(x.entryLines[n].size(), 20);
        EXPECT_TRUE(x.entryLines[n].endsWith(" 00000 n\r\n")) << x.entryLines[n].constData();
        // Each offset must land on its own object's header, so one miscounted byte anywhere before
        // it shows up here.
        EXPECT_EQ(bytes.mid(x.offsets[n], 8), QByteArray::number(n) + " 0 obj\r") << "object " << n;
    }
    // /Size 5 counts entry 0 plus objects 1 to 4, and the file ends with CR CR LF after %%EOF.
    const QByteArray tail = "trailer\r<<\r/Size 5\r/Info 1 0 R\r/Root 2 0 R\r>>\r\nstartxref\r"
                            + QByteArray::number(x.tableOffset) + "\r\n%%EOF\r\r\n";
    EXPECT_TRUE(bytes.endsWith(tail)) << bytes.right(80).constData();
    ExpectQpdfCheckPasses(path);
}

TEST_F(PdfCreatorTest, ObjectsAreNumberedInCallOrderAndTheXrefFindsEachOne)
{
    clsPDFcreator pdf;
    // ASCII85 stays on for the whole document, so the image data and palette below are written
    // encoded.
    pdf.SetEncodeASCII85(true);
    const QString path = Open(pdf);
    ASSERT_TRUE(pdf.LoadFontStandard(QStringLiteral("F1"), QStringLiteral("Helvetica"), 0));              // 5
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F2"), QStringLiteral("Times New Roman"), 0));                // 6, 7
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im1"), QByteArray(3, '\x10'), {}, 1, 1, 24, 0));    // 8, 9
    // An indexed image with a palette takes three objects: image, length and palette.
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im2"), QByteArray(1, '\x80'), QByteArray(6, 'x'), 1, 1, 1, 0)); // 10-12
    // A form takes two objects, the form and its length; the length is 0 here because nothing is
    // drawn inside.
    ASSERT_TRUE(pdf.StartObject(QStringLiteral("Fm1"), 0));                                                // 13, 14
    ASSERT_TRUE(pdf.EndObject());
    ASSERT_EQ(pdf.BeginPage(), 1);                                                                        // 15-17
    ASSERT_TRUE(pdf.EndPage());
    ASSERT_EQ(pdf.BeginPage(), 2);                                                                        // 18-20
    ASSERT_TRUE(pdf.EndPage());
    const QByteArray bytes = Close(pdf, path);
    EXPECT_EQ(pdf.Pages(), 2);

    const struct {
        int object;
        const char* starts;
    } objects[] = {
        {5, "<< /Type /Font /Subtype /Type1 /Name /F1"},
        {6, "<< /Type /Font \r/Subtype /TrueType\r/Name /F2"},
        {7, "<<\r/Type /FontDescriptor"},
        {8, "<<\r/Type /XObject\r/Subtype /Image\r/Name /Im1"},
        {10, "<<\r/Type /XObject\r/Subtype /Image\r/Name /Im2"},
        {12, "<</Filter /ASCII85Decode\r/Length "},
        {13, "<<\r/Type /XObject\r/Subtype /Form"},
        {14, "0\r\n"},
        {15, "<<\r/Type /Page\r/Parent 3 0 R\r/Contents 16 0 R\r>>"},
        {16, "<< /Length 17 0 R >>\rstream\r\n"},
        {17, "0\r\n"},
        {18, "<<\r/Type /Page\r/Parent 3 0 R\r/Contents 19 0 R\r>>"},
    };
    for (const auto& o : objects) {
        const QByteArray text = ObjectText(bytes, o.object);
        const QByteArray head = QByteArray::number(o.object) + " 0 obj\r\n";
        EXPECT_TRUE(text.startsWith(head + o.starts)) << "object " << o.object << ": " << text.left(80).constData();
    }
    // Three bytes encode as four characters and the marker.
    EXPECT_EQ(ObjectText(bytes, 9), "9 0 obj\r\n6\r\nendobj\r\n");
    // Kids lists the pages in the order they were made, followed by two spaces before the bracket.
    EXPECT_TRUE(ObjectText(bytes, 3).contains("/Kids [15 0 R 18 0 R  ]"));
    // Loading images adds ImageB, ImageC and ImageI to ProcSet, and the XObject dictionary lists
    // images and forms together by name.
    EXPECT_EQ(ObjectText(bytes, 4), "4 0 obj\r\n<<\r/Font <<\r/F1 5 0 R \r/F2 6 0 R \r>>\r"
                                    "/ProcSet [/PDF /Text /ImageB /ImageC /ImageI ]\r"
                                    "/XObject <<\r/Im1 8 0 R \r/Im2 10 0 R \r\r/Fm1 13 0 R \r>>\r>>\r\nendobj\r\n");

    const XrefTable x = ParseXref(bytes);
    // Objects 1 to 20 plus the free entry 0 give 21 entries, and the trailer's /Size matches.
    EXPECT_EQ(x.count, 21); // highest object 20, plus entry 0
    EXPECT_TRUE(bytes.contains("trailer\r<<\r/Size 21\r"));
    for (int n = 1; n < x.count; ++n)
        EXPECT_EQ(bytes.mid(x.offsets[n], QByteArray::number(n).size() + 8), QByteArray::number(n) + " 0 obj\r\n")
            << "object " << n;
    ExpectQpdfCheckPasses(path);
}

TEST_F(PdfCreatorTest, TitleIsEscapedIntoTheInformationDictionary)
{
    clsPDFcreator pdf;
    pdf.SetTitle(QString::fromUtf8("Week 3 (final) \\ Pool € α"));
    const QString path = Open(pdf);
    const QByteArray bytes = Close(pdf, path);
    // Parentheses and the backslash are escaped, the euro sign is written as the single byte 0x80,
    // and α comes out as '?'.
    EXPECT_TRUE(bytes.contains("/Title (Week 3 \\(final\\) \\\\ Pool \x80 ?)\r"));
}

TEST_F(PdfCreatorTest, EmptyPageHasAStreamOfLengthZeroAndContentLengthCountsEveryByte)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    ASSERT_EQ(pdf.BeginPage(), 1);
    ASSERT_TRUE(pdf.EndPage());
    ASSERT_EQ(pdf.BeginPage(), 2);
    ASSERT_TRUE(pdf.MoveTo(1, 2));
    ASSERT_TRUE(pdf.LineTo(3, 4, 1));
    ASSERT_TRUE(pdf.EndPage());
    const QByteArray bytes = Close(pdf, path);
    // An empty page still writes a stream, whose /Length points at a separate object holding 0.
    EXPECT_EQ(ObjectText(bytes, 6), "6 0 obj\r\n<< /Length 7 0 R >>\rstream\r\nendstream\r\nendobj\r\n");
    EXPECT_EQ(ObjectText(bytes, 7), "7 0 obj\r\n0\r\nendobj\r\n");
    // "1 2 m" CR LF "3 4 l" CR LF "S" CR LF
    EXPECT_EQ(ObjectText(bytes, 9), "9 0 obj\r\n<< /Length 10 0 R >>\rstream\r\n1 2 m\r\n3 4 l\r\nS\r\nendstream\r\nendobj\r\n");
    // 17 = 5 + 2 + 5 + 2 + 1 + 2, three lines each with CR LF. LineTo with option 1 adds the
    // stroking S.
    EXPECT_EQ(ObjectText(bytes, 10), "10 0 obj\r\n17\r\nendobj\r\n");
    ExpectQpdfCheckPasses(path);
}

// ------------------------------------------------------ properties and units

TEST_F(PdfCreatorTest, PaperSizeMarginOrientationAndUnitsReachThePageTree)
{
    // Each case sets its properties before InitPDFFile; the page tree then shows the boxes in
    // points, whatever unit was used.
    const struct {
        const char* what;
        std::function<void(clsPDFcreator&)> set;
        const char* boxes;
    } cases[] = {
        {"default A4", [](clsPDFcreator&) {}, "/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r\r"},
        {"A3", [](clsPDFcreator& p) { p.SetPaperSize(1); }, "/MediaBox [0 0 842 1190.5]\r/CropBox [0 0 842 1190.5]\r\r"},
        {"Letter", [](clsPDFcreator& p) { p.SetPaperSize(2); }, "/MediaBox [0 0 612 792]\r/CropBox [0 0 612 792]\r\r"},
        {"8.5 x 12", [](clsPDFcreator& p) { p.SetPaperSize(3); }, "/MediaBox [0 0 612 864]\r/CropBox [0 0 612 864]\r\r"},
        {"unknown size keeps the last",
         [](clsPDFcreator& p) { p.SetPaperSize(2); p.SetPaperSize(9); },
         "/MediaBox [0 0 612 792]\r/CropBox [0 0 612 792]\r\r"},
        {"inches with margin",
         [](clsPDFcreator& p) { p.SetScaleMode(1); p.SetPaperWidth(8.5f); p.SetPaperHeight(11); p.SetMargin(0.5f); },
         "/MediaBox [0 0 612 792]\r/CropBox [36 36 576 756]\r\r"},
        {"millimetres",
         [](clsPDFcreator& p) { p.SetScaleMode(2); p.SetPaperWidth(210); p.SetPaperHeight(297); p.SetMargin(10); },
         "/MediaBox [0 0 595.276 841.89]\r/CropBox [28.346 28.346 566.929 813.543]\r\r"},
        {"centimetres",
         [](clsPDFcreator& p) { p.SetScaleMode(3); p.SetPaperWidth(21); p.SetPaperHeight(29.7f); },
         "/MediaBox [0 0 595.276 841.89]\r/CropBox [0 0 595.276 841.89]\r\r"},
        {"lengths keep the unit they were given in",
         [](clsPDFcreator& p) { p.SetScaleMode(1); p.SetMargin(1); p.SetScaleMode(0); p.SetPaperWidth(500); },
         "/MediaBox [0 0 500 842]\r/CropBox [72 72 428 770]\r\r"},
        {"landscape keeps the portrait box",
         [](clsPDFcreator& p) { p.SetOrientation(1); },
         "/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r/Rotate 90\r"},
        {"other orientations are portrait", [](clsPDFcreator& p) { p.SetOrientation(2); },
         "/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r\r"},
    };
    // Each case uses a fresh creator, so no setting carries over from the case before.
    for (const auto& c : cases) {
        clsPDFcreator pdf;
        c.set(pdf);
        const QString path = Open(pdf);
        pdf.BeginPage();
        pdf.EndPage();
        const QByteArray bytes = Close(pdf, path);
        // Worked cases. Inches: 8.5 x 72 = 612 and 11 x 72 = 792, and a margin of 0.5 x 72 = 36
        // gives CropBox 36 36 576 756. Millimetres: 210 / 25.4 x 72 = 595.276, and 10 mm = 28.346.
        // In the mixed case the margin stays 72 points while the width of 500 is read as points,
        // so the crop runs from 72 to 428. Size 9 is ignored, and landscape adds /Rotate 90 while
        // keeping the portrait box.
        EXPECT_TRUE(ObjectText(bytes, 3).contains(QByteArray("/Count 1\r") + c.boxes + "/Kids [5 0 R  ]"))
            << c.what << ": " << ObjectText(bytes, 3).constData();
    }
}

TEST_F(PdfCreatorTest, ScaleModeConvertsCoordinatesButNotFontSizesOrRatios)
{
    const auto lines = PageLines([](clsPDFcreator& p) {
        p.SetScaleMode(1);
        p.MoveTo(1, 2);
        p.SetLineWidth(0.5f);
        p.SetDash(0.25f, 0.125f);
        p.SetMiterLimit(3);
        p.SetCharSpacing(2);
        p.SetScaleMode(2);
        p.LineTo(25.4f, 50.8f, 0);
        p.SetScaleMode(3);
        p.Curve(2.54f, 0, 0, 2.54f, 1, 1, 0);
        p.SetScaleMode(7); // no unit: every converted length is 0
        p.MoveTo(5, 5);
        p.DrawText(5, 5, QStringLiteral("x"), QStringLiteral("F1"), 12, 0, 0);
    });
    // Worked conversions: 1, 2 inches give 72 144; the 0.5-inch line width is 36 and the 0.25,
    // 0.125 dash is 18, 9. The miter limit 3 and character spacing 2 are written unconverted. 25.4
    // mm and 2.54 cm are both 72 points, and 1 cm is 28.346. Under mode 7 both coordinates become
    // 0, while the font size 12 is kept.
    EXPECT_EQ(lines, L({"72 144 m", "36 w", "[18 9] 0 d", "3 M", "2 Tc", "72 144 l", "72 0 0 72 28.346 28.346 c",
                        "0 0 m", "BT", "/F1 12 Tf", "0 0 Td", "(x) Tj", "ET"}));
}

TEST_F(PdfCreatorTest, NumbersUseAPointUnderACommaLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // std::setlocale changes the whole process, so the previous C locale is saved here and
    // restored below.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // Tries several comma-decimal locale names and keeps the first one installed; if none is
    // installed, the test runs under the current locale.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "it_IT.UTF-8"}) {
        if (std::setlocale(LC_ALL, name))
            break;
    }

    clsPDFcreator pdf;
    pdf.SetScaleMode(2);
    pdf.SetMargin(12.5f);
    const QString path = Open(pdf);
    pdf.BeginPage();
    pdf.SetLineWidth(0.5f);
    pdf.SetColorFill(-128);
    pdf.EndPage();
    const QByteArray bytes = Close(pdf, path);

    // Both locales are restored before the checks, so a failing check cannot leave later tests
    // under a comma locale.
    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(saved);

    // 12.5 mm = 35.433 points, so the crop runs to 595.2 - 35.433 = 559.767 and 842 - 35.433 =
    // 806.567, each written with a point.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595.2 842]\r/CropBox [35.433 35.433 559.767 806.567]")) << bytes.constData();
    // 0.5 mm is 1.417 points, and fill -128 is gray 128/255 = 0.502.
    EXPECT_EQ(StreamLines(bytes, 6), L({"1.417 w", "0.502 g"}));
}

// ----------------------------------------------------- graphics and paths

TEST_F(PdfCreatorTest, ColoursAndLineStylesWriteTheirOperators)
{
    const auto lines = PageLines([](clsPDFcreator& p) {
        EXPECT_TRUE(p.SetColorFill(0));         // black as a gray level
        EXPECT_TRUE(p.SetColorFill(-255));      // white
        EXPECT_TRUE(p.SetColorStroke(-128));
        EXPECT_TRUE(p.SetColorFill(255));       // red
        EXPECT_TRUE(p.SetColorStroke(65280));   // green
        EXPECT_TRUE(p.SetColorStroke(16711680)); // blue
        EXPECT_TRUE(p.SetColorFill(16777216));  // bits above the third byte are ignored
        EXPECT_TRUE(p.SetColorFill(0x804020));
        EXPECT_TRUE(p.SetDash(0, 0));
        EXPECT_TRUE(p.SetDash(3, 1.5f));
        EXPECT_TRUE(p.SetLineWidth(0.25f));
        for (qint16 w : {-1, 0, 2, 3}) {
            EXPECT_TRUE(p.SetLineCap(w));
            EXPECT_TRUE(p.SetLineJoin(w));
        }
        for (float w : {0.5f, 1.0f, 10.0f})
            EXPECT_TRUE(p.SetMiterLimit(w));
        for (float w : {-1.0f, 0.0f, 2.0f, 3.0f})
            EXPECT_TRUE(p.SetTextRenderingMode(w));
        EXPECT_TRUE(p.SetWordSpacing(1.5f));
        EXPECT_TRUE(p.SetCharSpacing(-0.5f));
        EXPECT_TRUE(p.SetTextHorizontalScaling(80));
    });
    // Zero and negative values -n are gray n/255, so -128 gives 0.502. Positive values carry red
    // in the low byte, green in the next and blue in the third, each divided by 255: 0x804020
    // gives 0.125 0.251 0.502, and 16777216, with only bit 24 set, gives black. Only caps and
    // joins 0 and 2, miter limits 1 and 10, and rendering modes 0 and 2 write output here, though
    // every call returns true. SetDash(0, 0) writes an empty array.
    EXPECT_EQ(lines, L({"0 g", "1 g", "0.502 G", "1 0 0 rg", "0 1 0 RG", "0 0 1 RG", "0 0 0 rg", "0.125 0.251 0.502 rg",
                        "[ ] 0 d", "[3 1.5] 0 d", "0.25 w", "0 J", "0 j", "2 J", "2 j", "1 M", "10 M", "0 Tr", "2 Tr",
                        "1.5 Tw", "-0.5 Tc", "80 Tz"}));
}

TEST_F(PdfCreatorTest, ColourBelowMinus255IsAnOverflowAndWritesNothing)
{
    const auto lines = PageLines([](clsPDFcreator& p) {
        // -256 lies below the gray range: the call fails, writes no operator and sets an error
        // containing Overflow.
        EXPECT_FALSE(p.SetColorFill(-256));
        EXPECT_TRUE(p.ErrorString().contains(QLatin1String("Overflow")));
        EXPECT_FALSE(p.SetColorStroke(-100000));
        EXPECT_TRUE(p.SetColorFill(-51)); // the document goes on
    });
    // Only the last call wrote anything: -51 is 51/255 = 0.2.
    EXPECT_EQ(lines, L({"0.2 g"}));
}

TEST_F(PdfCreatorTest, PaintingOperatorFollowsTheLowThreeOptionBits)
{
    // The table shows the rule. Bit 4 fills, bit 1 strokes and bit 2 closes. Fill with stroke
    // gives b when closing and B otherwise, fill alone gives f either way, and close with stroke
    // gives h then S. Bits from 8 up are ignored, so 15 acts as 7 and 9 as 1.
    const struct {
        qint32 options;
        QList<QByteArray> paint;
    } cases[] = {
        {7, L({"b"})}, {5, L({"B"})}, {4, L({"f"})}, {6, L({"f"})}, {3, L({"h", "S"})},
        {2, L({"h"})}, {1, L({"S"})}, {0, {}},       {15, L({"b"})}, {9, L({"S"})},
    };
    for (const auto& c : cases) {
        const auto lines = PageLines([&](clsPDFcreator& p) {
            p.MoveTo(0, 0);
            p.LineTo(10.5f, -2, c.options);
            p.Curve(1, 2, 3, 4, 5, 6, c.options);
        });
        // Each path call writes its own painting operators, so the LineTo and the Curve each get a
        // copy.
        QList<QByteArray> expected = L({"0 0 m", "10.5 -2 l"}) + c.paint + L({"1 2 3 4 5 6 c"}) + c.paint;
        EXPECT_EQ(lines, expected) << "options " << c.options;
    }
}

TEST_F(PdfCreatorTest, RectanglesPlainAndRounded)
{
    const auto plain = PageLines([](clsPDFcreator& p) { p.Rectangle(10, 20, 30, 40, 5, 0); });
    // A plain rectangle begins with n and draws with re; options 5 paint it with B.
    EXPECT_EQ(plain, L({"n", "10 20 30 40 re", "B"}));

    // Ray 50 is lowered to half the shorter side (10): the ends are half circles.
    const auto rounded = PageLines([](clsPDFcreator& p) { p.Rectangle(0, 0, 100, 20, 1, 50); });
    // Each corner's control points sit 0.55 of the ray from its end points: 10 x 0.55 = 5.5,
    // giving 90 + 5.5 = 95.5 and 10 - 5.5 = 4.5. Options 1 stroke with S.
    EXPECT_EQ(rounded, L({"n", "10 0 m", "90 0 l", "95.5 0 100 4.5 100 10 c", "100 10 l", "100 15.5 95.5 20 90 20 c",
                          "10 20 l", "4.5 20 0 15.5 0 10 c", "0 10 l", "0 4.5 4.5 0 10 0 c", "S"}));
}

TEST_F(PdfCreatorTest, CircleIsFourCurvesWithoutAnEndingPath)
{
    const auto lines = PageLines([](clsPDFcreator& p) { p.DrawCircle(100, 100, 20, 4); });
    // Four quarter curves run counter-clockwise from the bottom point, with control points 20 x
    // 0.55 = 11 from each end. Options 4 fill with f, and no h is added.
    EXPECT_EQ(lines, L({"100 80 m", "111 80 120 89 120 100 c", "120 111 111 120 100 120 c", "89 120 80 111 80 100 c",
                        "80 89 89 80 100 80 c", "f"}));
}

TEST_F(PdfCreatorTest, ArcWalksTheAnglesAndClosesPiesThroughTheCentre)
{
    // A plain arc moves to its first point after the move to the centre.
    const auto arc = PageLines([](clsPDFcreator& p) { EXPECT_TRUE(p.Arc(100, 100, 10, 0, 180, 1, false, 0, 90, 1)); });
    // After the ray come the start and end angles, Ratio, Pie, Rotate, the step and the options.
    // Points fall at every step from start to end inclusive, here 0, 90 and 180. The first point
    // gets a move and then a line to itself, and options 1 stroke.
    EXPECT_EQ(arc, L({"n", "100 100 m", "110 100 m", "110 100 l", "100 110 l", "90 100 l", "S"}));

    // A pie runs centre, arc, centre.
    const auto pie = PageLines([](clsPDFcreator& p) { p.Arc(100, 100, 10, 0, 90, 1, true, 0, 45, 3); });
    // 45 degrees gives 100 + 10 cos 45 = 107.071. The path goes back to the centre, and options 3
    // add h and S.
    EXPECT_EQ(pie, L({"n", "100 100 m", "110 100 l", "107.071 107.071 l", "100 110 l", "100 100 l", "h", "S"}));

    // Filling makes it a pie even when Pie is false; a negative step runs downwards.
    const auto filled = PageLines([](clsPDFcreator& p) { p.Arc(0, 0, 10, 180, 0, 1, false, 0, -90, 7); });
    // Options 7 include filling, so the path joins the centre at the end even with Pie false. The
    // step -90 walks 180, 90, 0.
    EXPECT_EQ(filled, L({"n", "0 0 m", "-10 0 l", "0 10 l", "10 0 l", "0 0 l", "b"}));

    // Ratio flattens the ellipse, Rotate turns it counter-clockwise.
    const auto turned = PageLines([](clsPDFcreator& p) { p.Arc(0, 0, 10, 0, 90, 0.5f, false, 90, 90, 0); });
    // Ratio 0.5 halves the second axis, so angle 90 gives (0, 5) before turning. A turn of 90
    // moves (10, 0) to (0, 10) and (0, 5) to (-5, 0). Options 0 leave the path unpainted.
    EXPECT_EQ(turned, L({"n", "0 0 m", "0 10 m", "0 10 l", "-5 0 l"}));
}

TEST_F(PdfCreatorTest, ArcWithAStepThatNeverEndsIsRefused)
{
    const auto lines = PageLines([](clsPDFcreator& p) {
        // A zero step would never reach the end angle.
        EXPECT_FALSE(p.Arc(0, 0, 10, 0, 360, 1, false, 0, 0, 1));
        EXPECT_TRUE(p.ErrorString().contains(QLatin1String("must not be 0"))) << p.ErrorString().toStdString();
        // At 2^24 a step of one degree no longer moves a single-precision angle.
        EXPECT_FALSE(p.Arc(0, 0, 10, 16777216.0f, 16777300.0f, 1, false, 0, 1, 1));
        EXPECT_FALSE(p.Arc(0, 0, 10, -16777216.0f, -16777300.0f, 1, false, 0, -1, 1));
        EXPECT_TRUE(p.ErrorString().contains(QLatin1String("too small"))) << p.ErrorString().toStdString();
        // An empty range draws only the move to the centre.
        EXPECT_TRUE(p.Arc(0, 0, 10, 90, 0, 1, false, 0, 10, 0));
    });
    // The refused calls wrote nothing. The only output is the n and the centre move of the
    // empty-range call.
    EXPECT_EQ(lines, L({"n", "0 0 m"}));
}

// ---------------------------------------------------------------------- text

TEST_F(PdfCreatorTest, DrawTextWritesOneTextObject)
{
    const auto lines = PageLines([](clsPDFcreator& p) {
        p.DrawText(100, 700, QString::fromUtf8("Pool (week 3) \\ é"), QStringLiteral("F1"), 12, 0, 0);
        // A standard font cannot be measured, so its text is never shifted.
        p.DrawText(100, 680, QStringLiteral("right"), QStringLiteral("F1"), 10.5f, 1, 0);
        p.DrawText(50, 60, QStringLiteral("up"), QStringLiteral("F1"), 8, 0, 90);
        p.DrawText(50, 60, QStringLiteral("slant"), QStringLiteral("F1"), 8, 0, 30);
    });
    // Each call is its own BT ... ET object. Angle 0 places the text with Td, and other angles use
    // Tm cos sin -sin cos x y, so 30 degrees gives 0.866 0.5. é goes out as byte 0xE9, and
    // parentheses and the backslash are escaped.
    EXPECT_EQ(lines, L({"BT", "/F1 12 Tf", "100 700 Td", "(Pool \\(week 3\\) \\\\ \xe9) Tj", "ET",
                        "BT", "/F1 10.5 Tf", "100 680 Td", "(right) Tj", "ET",
                        "BT", "/F1 8 Tf", "0 1 -1 0 50 60 Tm", "(up) Tj", "ET",
                        "BT", "/F1 8 Tf", "0.866 0.5 -0.5 0.866 50 60 Tm", "(slant) Tj", "ET"}));
}

TEST_F(PdfCreatorTest, DrawTextAlignsByTheMeasuredWidth)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F1"), QStringLiteral("Times New Roman"), 0));
    ASSERT_EQ(pdf.BeginPage(), 1);
    // "AB" in Times at 10 points is 13.89 points wide.
    pdf.DrawText(100, 500, QStringLiteral("AB"), QStringLiteral("F1"), 10, 1, 0);
    pdf.DrawText(100, 500, QStringLiteral("AB"), QStringLiteral("F1"), 10, 2, 0);
    pdf.DrawText(100, 500, QStringLiteral("AB"), QStringLiteral("F1"), 10, 3, 0);
    ASSERT_TRUE(pdf.EndPage());
    const QByteArray bytes = Close(pdf, path);
    // The font takes objects 5 and 6 and the page 7, so the stream is object 8. Each DrawText
    // writes five lines, putting its Td at index 2, 7 and 12.
    const auto lines = StreamLines(bytes, 8);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[2], "86.11 500 Td");
    // Option 1 moves x left by the whole width, 100 - 13.89 = 86.11, and option 2 by half of it,
    // 100 - 6.945 = 93.055; option 3 leaves x alone.
    EXPECT_EQ(lines[7], "93.055 500 Td");
    EXPECT_EQ(lines[12], "100 500 Td");
}

TEST_F(PdfCreatorTest, LengthMeasuresDescribedFontsWithTheTextState)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("Tr"), QStringLiteral("Times New Roman"), 0));
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("Co"), QStringLiteral("Courier New"), 3));
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("Ar"), QStringLiteral("Arial"), 1));
    ASSERT_TRUE(pdf.LoadFontStandard(QStringLiteral("Std"), QStringLiteral("Times New Roman"), 0));

    // An empty string measures 0 whatever the font.
    EXPECT_FLOAT_EQ(pdf.Length(QString(), QStringLiteral("Tr"), 12), 0.0f);
    EXPECT_NEAR(pdf.Length(QStringLiteral("AB"), QStringLiteral("Tr"), 10), 13.89f, 1e-4);
    EXPECT_NEAR(pdf.Length(QStringLiteral("AB"), QStringLiteral("tR"), 10), 13.89f, 1e-4); // any case
    // Courier New is 600 for every code, so 13 characters at 10 points measure 78.
    EXPECT_NEAR(pdf.Length(QStringLiteral("Hello, world!"), QStringLiteral("Co"), 10), 13 * 6.0f, 1e-4);
    EXPECT_NEAR(pdf.Length(QStringLiteral("Wim"), QStringLiteral("Ar"), 1), (944 + 278 + 889) / 1000.0f, 1e-5);
    // Codes below FirstChar count MissingWidth: a tab in Arial bold is 311.
    EXPECT_NEAR(pdf.Length(QStringLiteral("\t"), QStringLiteral("Ar"), 1), 0.311f, 1e-5);
    // Fonts from LoadFontStandard and unknown names have no widths here, and Length returns 0
    // instead of failing.
    EXPECT_FLOAT_EQ(pdf.Length(QStringLiteral("AB"), QStringLiteral("Std"), 10), 0.0f);
    EXPECT_FLOAT_EQ(pdf.Length(QStringLiteral("AB"), QStringLiteral("Nope"), 10), 0.0f);

    ASSERT_EQ(pdf.BeginPage(), 1);
    pdf.SetWordSpacing(2);
    pdf.SetCharSpacing(1);
    pdf.SetTextHorizontalScaling(50);
    // ("A B": 722 + 250 + 667 at 10 points = 16.39; one blank, three characters) x 50%
    EXPECT_NEAR(pdf.Length(QStringLiteral("A B"), QStringLiteral("Tr"), 10), (16.39f + 2 + 3) * 0.5f, 1e-4);
    pdf.SetScaleMode(1);
    // In scale mode 1 the result is in inches, the point value divided by 72.
    EXPECT_NEAR(pdf.Length(QStringLiteral("A B"), QStringLiteral("Tr"), 10), (16.39f + 2 + 3) * 0.5f / 72, 1e-5);
    pdf.SetScaleMode(0);
    pdf.EndPage();
    ASSERT_EQ(pdf.BeginPage(), 2); // a new page starts with spacing 0, 0 and scaling 100
    EXPECT_NEAR(pdf.Length(QStringLiteral("A B"), QStringLiteral("Tr"), 10), 16.39f, 1e-4);
    pdf.EndPage();
    Close(pdf, path);
}

TEST_F(PdfCreatorTest, LoadFontWritesWidthsAndDescriptor)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F1"), QStringLiteral("Times New Roman"), 1)); // 5, 6
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F2"), QStringLiteral("symbol"), 2));          // 7, 8
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F3"), QStringLiteral("Helvetica"), 0));       // 9, 10
    // A family name with a style word added selects Arial; the style comes from Options.
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F4"), QStringLiteral("Times New Roman Bold"), 0)); // 11, 12
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F5"), QStringLiteral("CourierNew"), 0));      // 13, 14
    const QByteArray bytes = Close(pdf, path);

    const QByteArray times = ObjectText(bytes, 5);
    // With LoadFont, BaseFont carries the style after a comma, and the widths run from FirstChar
    // 32 to 255 under WinAnsiEncoding.
    EXPECT_TRUE(times.startsWith("5 0 obj\r\n<< /Type /Font \r/Subtype /TrueType\r/Name /F1\r/BaseFont /TimesNewRoman,Bold\r"
                                 "/FirstChar 32\r/LastChar 255\r/FontDescriptor 6 0 R\r/Encoding /WinAnsiEncoding\r"
                                 "/Widths [\r\n"))
        << times.left(200).constData();
    QList<QByteArray> lines = times.split('\n');
    // obj line, dictionary, 14 lines of 16 widths, "] >>", "endobj", and the empty tail.
    ASSERT_EQ(lines.size(), 2 + 14 + 3);
    EXPECT_TRUE(lines[2].startsWith("250 333 555 500 500 1000 833 278 333 333 500 570 250 333 250 278 \r"))
        << lines[2].constData();
    // Each widths line holds 16 numbers, each followed by a space; 224 codes fill exactly 14
    // lines.
    for (int i = 2; i < 16; ++i)
        EXPECT_EQ(lines[i].count(' '), 16) << i;
    EXPECT_EQ(lines[16], "] >>\r");
    // The bold descriptor differs from the regular one in Flags, FontBBox, StemV and MaxWidth, so
    // each style writes its own record.
    EXPECT_EQ(ObjectText(bytes, 6),
              "6 0 obj\r\n<<\r/Type /FontDescriptor\r/FontName /TimesNewRoman,Bold\r/Flags 16418 "
              "/FontBBox [-250 -216 1201 1000] /MissingWidth 333 /StemV 136 /StemH 136 /ItalicAngle 0 /CapHeight 891 "
              "/XHeight 446 /Ascent 891 /Descent -216 /Leading 149 /MaxWidth 1001 /AvgWidth 401\r>>\r\nendobj\r\n");

    const QByteArray symbol = ObjectText(bytes, 7);
    EXPECT_TRUE(symbol.contains("/BaseFont /Symbol,Italic\r/FirstChar 30\r/LastChar 255\r/FontDescriptor 8 0 R\r"));
    lines = symbol.split('\n');
    // Symbol starts at 30: its 226 codes make 14 full lines and one line of 2.
    ASSERT_EQ(lines.size(), 2 + 15 + 3); // 14 lines of 16 and a last line of 2
    EXPECT_TRUE(lines[2].startsWith("600 600 250 333 "));
    EXPECT_EQ(lines[16], "494 600 \r"); // codes 254 and 255

    // The name Helvetica comes out as Arial, as does the Times name with a style word added.
    // CourierNew without a space is still recognised.
    EXPECT_TRUE(ObjectText(bytes, 9).contains("/BaseFont /Arial\r"));
    EXPECT_TRUE(ObjectText(bytes, 11).contains("/BaseFont /Arial\r"));
    EXPECT_TRUE(ObjectText(bytes, 13).contains("/BaseFont /CourierNew\r"));
    EXPECT_TRUE(ObjectText(bytes, 14).contains("/Flags 34 /FontBBox [-250 -300 720 1000] /MissingWidth 600"));
    ExpectQpdfCheckPasses(path);
}

TEST_F(PdfCreatorTest, LoadFontStandardAndStyleChecks)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    ASSERT_TRUE(pdf.LoadFontStandard(QStringLiteral("F1"), QStringLiteral("Courier New"), 0)); // 5
    ASSERT_TRUE(pdf.LoadFontStandard(QStringLiteral("F2"), QStringLiteral("Arial"), 3));       // 6
    // LoadFontStandard accepts style 9 and simply writes no style suffix.
    ASSERT_TRUE(pdf.LoadFontStandard(QStringLiteral("F3"), QStringLiteral("Arial"), 9));       // 7: no suffix
    // LoadFont refuses styles outside 0 to 3; it writes no object and registers no font, which is
    // why F4 measures 0.
    EXPECT_FALSE(pdf.LoadFont(QStringLiteral("F4"), QStringLiteral("Arial"), 4));
    EXPECT_FALSE(pdf.LoadFont(QStringLiteral("F4"), QStringLiteral("Arial"), -1));
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("style")));
    EXPECT_FLOAT_EQ(pdf.Length(QStringLiteral("A"), QStringLiteral("F4"), 10), 0.0f);
    const QByteArray bytes = Close(pdf, path);
    EXPECT_EQ(ObjectText(bytes, 5), "5 0 obj\r\n<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /CourierNew "
                                     "/Encoding /WinAnsiEncoding >>\r\nendobj\r\n");
    EXPECT_TRUE(ObjectText(bytes, 6).contains("/BaseFont /Arial,BoldItalic "));
    EXPECT_TRUE(ObjectText(bytes, 7).contains("/BaseFont /Arial "));
    // Objects 5 to 7 plus entry 0: the refused calls added nothing.
    EXPECT_EQ(ParseXref(bytes).count, 8); // the refused font wrote nothing
}

// -------------------------------------------------------------------- images

TEST_F(PdfCreatorTest, IndexedAndRgbImagesWithTheirPalettes)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    // 1 bit, 8 pixels wide, 2 rows: a colour palette of two entries.
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im1"), QByteArray("\xF0\x0F", 2), QByteArray("\0\0\0\xff\xff\xff", 6),
                                     8, 2, 1, 0)); // 5, 6, 7
    // 24 bits, gray: one byte a pixel.
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im2"), QByteArray("\x00\x80\xff\x40", 4), {}, 2, 2, 24, 1)); // 8, 9
    // 4 bits, gray palette of 16 entries.
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im3"), QByteArray("\x01\x23", 2), QByteArray(16, '\x11'), 3, 1, 4, 5)); // 10-12
    const QByteArray bytes = Close(pdf, path);

    // The indexed colour space gives the highest index, entries minus one (2 entries give 1), and
    // names the palette object 7; /Length points at object 6.
    EXPECT_EQ(ObjectText(bytes, 5), QByteArray("5 0 obj\r\n<<\r/Type /XObject\r/Subtype /Image\r/Name /Im1\r/Width 8\r"
                                               "/Height 2\r\n/BitsPerComponent 1\r/ColorSpace [/Indexed /DeviceRGB 1 7 0 R]\r"
                                               "/Length 6 0 R\r\n>>\rstream\r\n\xF0\x0F\rendstream\r\nendobj\r\n"));
    EXPECT_EQ(ObjectText(bytes, 6), "6 0 obj\r\n2\r\nendobj\r\n");
    EXPECT_EQ(ObjectText(bytes, 7), Raw("7 0 obj\r\n<</Length 6 >>\rstream\r\n\0\0\0\xff\xff\xff\rendstream\r\nendobj\r\n"));
    // Colour space 1 turns the 24-bit image into gray at 8 bits, 4 bytes for 2 x 2 pixels.
    EXPECT_TRUE(ObjectText(bytes, 8).contains("/Width 2\r/Height 2\r\n/BitsPerComponent 8\r/ColorSpace /DeviceGray\r/Length 9 0 R\r\n"));
    EXPECT_EQ(ObjectText(bytes, 9), "9 0 obj\r\n4\r\nendobj\r\n");
    // Colour space 5 gives gray as well: the 16-byte palette is 16 gray entries, highest index 15.
    EXPECT_TRUE(ObjectText(bytes, 10).contains("/BitsPerComponent 4\r/ColorSpace [/Indexed /DeviceGray 15 12 0 R]\r"));
    EXPECT_TRUE(ObjectText(bytes, 12).contains("<</Length 16 >>\rstream\r\n"));
    ExpectQpdfCheckPasses(path);
}

TEST_F(PdfCreatorTest, EncodedImagesCountTheEncodedTextAsTheirLength)
{
    clsPDFcreator pdf;
    pdf.SetEncodeASCII85(true);
    const QString path = Open(pdf);
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im1"), QByteArray(8, '\0') + "\x01", QByteArray(6, '\0'), 72, 1, 1, 0));
    // The ASCII85 setting is read as each image is loaded, so Im2 below is written plain.
    pdf.SetEncodeASCII85(false); // read at each load
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im2"), QByteArray(3, 'a'), {}, 1, 1, 24, 0));
    const QByteArray bytes = Close(pdf, path);

    // Nine bytes: "z", "z" and two characters for the last byte; the marker is counted.
    EXPECT_TRUE(ObjectText(bytes, 5).contains("/Height 1\r/Filter /ASCII85Decode\r\n"));
    // 72 pixels of 1 bit are 9 bytes. Two groups of four zero bytes become z z, and the last byte
    // 0x01 becomes two characters before ~>.
    EXPECT_TRUE(ObjectText(bytes, 5).contains(">>\rstream\r\nzz!<~>\rendstream\r\n"));
    // The length counts the six encoded characters, ~> included, not the nine raw bytes.
    EXPECT_EQ(ObjectText(bytes, 6), "6 0 obj\r\n6\r\nendobj\r\n");
    // Six zero bytes: "z" and three characters for the last two.
    EXPECT_EQ(ObjectText(bytes, 7), "7 0 obj\r\n<</Filter /ASCII85Decode\r/Length 6 >>\rstream\r\nz!!!~>\rendstream\r\nendobj\r\n");
    EXPECT_FALSE(ObjectText(bytes, 8).contains("ASCII85"));
    EXPECT_EQ(ObjectText(bytes, 9), "9 0 obj\r\n3\r\nendobj\r\n");
    ExpectQpdfCheckPasses(path);
}

TEST_F(PdfCreatorTest, ImagesWithImpossibleSizesOrDepthsAreRefused)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    // Each case breaks one rule: depth 16 or 32, a size that is not positive, data that is not
    // width x height long in the chosen colour space (6 RGB or 2 gray bytes here), 9-pixel 1-bit
    // rows that need 2 bytes, or a 1-bit palette that is not 6 RGB or 2 gray bytes.
    const struct {
        const char* what;
        QByteArray buf;
        QByteArray palette;
        qint32 w, h;
        quint8 bpp;
        qint32 cs;
    } cases[] = {
        {"16 bits", QByteArray(4, 'x'), {}, 1, 1, 16, 0},
        {"32 bits", QByteArray(4, 'x'), {}, 1, 1, 32, 0},
        {"zero width", QByteArray(), {}, 0, 1, 24, 0},
        {"negative height", QByteArray(3, 'x'), {}, 1, -1, 24, 0},
        {"rgb data too short", QByteArray(5, 'x'), {}, 2, 1, 24, 0},
        {"gray data too long", QByteArray(3, 'x'), {}, 2, 1, 24, 1},
        {"1-bit rows too short", QByteArray(1, 'x'), QByteArray(6, 'x'), 9, 1, 1, 0},
        {"palette too short", QByteArray(1, 'x'), QByteArray(3, 'x'), 8, 1, 1, 0},
        {"gray palette given as rgb", QByteArray(1, 'x'), QByteArray(6, 'x'), 8, 1, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(pdf.LoadImgFromArray(QStringLiteral("Im"), c.buf, c.palette, c.w, c.h, c.bpp, c.cs)) << c.what;
        EXPECT_FALSE(pdf.ErrorString().isEmpty()) << c.what;
    }
    const QByteArray bytes = Close(pdf, path);
    // Refused loads write nothing: only the five xref entries of an empty document remain, and no
    // XObject is listed.
    EXPECT_EQ(ParseXref(bytes).count, 5);
    EXPECT_FALSE(bytes.contains("/XObject"));
}

TEST_F(PdfCreatorTest, BmpFilesLoadOrAreRefusedWithoutWritingAnything)
{
    const QString one = Path(QStringLiteral("one.bmp"));
    // 1 bit, 8 pixels wide: 1 data byte and 3 pad bytes a row.
    ASSERT_TRUE(WriteFile(one, MakeBmp(8, 1, 1, QByteArray("\0\0\0\0\xff\xff\xff\0", 8), QByteArray("\xAA\0\0\0", 4))));
    const QString rgb = Path(QStringLiteral("rgb.bmp"));
    // 24 bits, 1 pixel wide: 3 data bytes and 1 pad byte a row.
    ASSERT_TRUE(WriteFile(rgb, MakeBmp(1, 2, 24, {}, QByteArray("\x01\x02\x03\0\x04\x05\x06\0", 8))));
    const QString trunc = QStringLiteral(QB_FIXTURES_DIR "/pdf/truncated-24bit.bmp");
    const QString text = Path(QStringLiteral("text.bmp"));
    ASSERT_TRUE(WriteFile(text, "just text"));

    clsPDFcreator pdf;
    const QString path = Open(pdf);
    EXPECT_TRUE(pdf.LoadImgFromBMPFile(QStringLiteral("B1"), one, 0));  // 5, 6, 7
    EXPECT_TRUE(pdf.LoadImgFromBMPFile(QStringLiteral("B2"), rgb, 0));  // 8, 9
    EXPECT_FALSE(pdf.LoadImgFromBMPFile(QStringLiteral("B3"), Path(QStringLiteral("missing.bmp")), 0));
    // The failed load does not create the missing file.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("missing.bmp"))));
    EXPECT_FALSE(pdf.LoadImgFromBMPFile(QStringLiteral("B4"), text, 0));
    // The fixture's last row is cut short, and the BMP reader's "truncated" message reaches
    // ErrorString.
    EXPECT_FALSE(pdf.LoadImgFromBMPFile(QStringLiteral("B5"), trunc, 0));
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("truncated"))) << pdf.ErrorString().toStdString();
    const QByteArray bytes = Close(pdf, path);

    EXPECT_TRUE(ObjectText(bytes, 5).contains("/Width 8\r/Height 1\r\n/BitsPerComponent 1\r/ColorSpace [/Indexed /DeviceRGB 1 7 0 R]\r"));
    EXPECT_TRUE(ObjectText(bytes, 5).contains(">>\rstream\r\n\xAA\rendstream"));
    EXPECT_TRUE(ObjectText(bytes, 7).contains(Raw("stream\r\n\0\0\0\xff\xff\xff\rendstream")));
    // The 24-bit BMP pixels have each pixel's bytes reversed into RGB order and the padding
    // removed, with rows kept bottom first.
    EXPECT_TRUE(ObjectText(bytes, 8).contains("stream\r\n\x03\x02\x01\x06\x05\x04\rendstream"));
    // Only the two loaded images added objects (5 to 9); the three refused files wrote nothing.
    EXPECT_EQ(ParseXref(bytes).count, 10);
    ExpectQpdfCheckPasses(path);
}

TEST_F(PdfCreatorTest, DrawImgPlacesTheTopLeftCorner)
{
    const auto lines = PageLines([](clsPDFcreator& p) {
        // DrawImg saves the state, scales by the width and minus the height, and moves to (x, y),
        // so the image hangs down from the given top-left corner.
        p.DrawImg(QStringLiteral("Im1"), 10, 20, 100, 50.5f);
        p.SetScaleMode(1);
        // In inches, 0.5 and 0.25 become 36 and 18, and the corner 1, 2 becomes 72 144.
        p.DrawImg(QStringLiteral("Im1"), 1, 2, 0.5f, 0.25f);
    });
    // One written text of four PDF lines; StreamLines splits at LF only.
    EXPECT_EQ(lines, L({"q\r100  0 0 -50.5 10 20 cm\r/Im1 Do\rQ", "q\r36  0 0 -18 72 144 cm\r/Im1 Do\rQ"}));
}

// -------------------------------------------------------------- form objects

TEST_F(PdfCreatorTest, FormObjectsAreDrawnOnTheSelectedPages)
{
    // From the table: 2 draws on even pages, 4 on odd pages, and 8 skips page 1; 1 alone draws
    // nowhere, 6 or 7 draw on every page, and 12 on odd pages from 3.
    const struct {
        qint32 options;
        const char* pages; // the pages 1 to 6 that draw the form
    } cases[] = {
        {7, "111111"}, {15, "111111"}, {6, "111111"}, {14, "011111"}, {2, "010101"},
        {4, "101010"}, {12, "001010"}, {1, "000000"}, {0, "000000"},  {8, "000000"},
    };
    clsPDFcreator pdf;
    // A margin of 10 sets the form's BBox to the crop box of A4: 10 10 585.2 832.
    pdf.SetMargin(10);
    const QString path = Open(pdf);
    int n = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(pdf.StartObject(QStringLiteral("Fm") + QString::number(n++), c.options));
        pdf.Rectangle(0, 0, 10, 10, 1, 0);
        ASSERT_TRUE(pdf.EndObject());
    }
    for (int page = 1; page <= 6; ++page) {
        ASSERT_EQ(pdf.BeginPage(), page);
        // Fm8 has options 8 and appears on no page by itself, so this explicit call adds it last
        // on each page.
        pdf.DrawObject(QStringLiteral("Fm8"));
        ASSERT_TRUE(pdf.EndPage());
    }
    const QByteArray bytes = Close(pdf, path);
    // Forms take objects 5 to 24; page p takes 25 + 3 (p - 1) and its stream the next.
    EXPECT_EQ(ObjectText(bytes, 5), "5 0 obj\r\n<<\r/Type /XObject\r/Subtype /Form\r/FormType 1\r/Name /Fm0\r"
                                    "/BBox [10 10 585.2 832]\r/Matrix [1 0 0 1 0 0]\r/Length 6 0 R >>\rstream\r\n"
                                    "n\r\n0 0 10 10 re\r\nS\r\nendstream\r\nendobj\r\n");
    // 20 = "n" CR LF (3) + "0 0 10 10 re" CR LF (14) + "S" CR LF (3); options 1 stroke the
    // rectangle.
    EXPECT_EQ(ObjectText(bytes, 6), "6 0 obj\r\n20\r\nendobj\r\n");
    for (int page = 1; page <= 6; ++page) {
        QList<QByteArray> expected;
        for (int i = 0; i < int(std::size(cases)); ++i) {
            if (cases[i].pages[page - 1] == '1')
                expected.append("/Fm" + QByteArray::number(i) + " Do");
        }
        expected.append("/Fm8 Do");
        // Forms drawn by BeginPage come first, in the order they were made, followed by the
        // explicit Fm8.
        EXPECT_EQ(StreamLines(bytes, 25 + 3 * (page - 1) + 1), expected) << "page " << page;
    }
    ExpectQpdfCheckPasses(path);
}

// ---------------------------------------------------------- rendering checks

TEST_F(PdfCreatorTest, DocumentPassesQpdfAndRendersWhereItWasDrawn)
{
    if (!HaveTool(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "pdftoppm is not installed";
    // 2 x 2 picture, 24 bits, rows bottom first: bottom row blue, green; top row red, white.
    const QString bmp = Path(QStringLiteral("quad.bmp"));
    ASSERT_TRUE(WriteFile(bmp, MakeBmp(2, 2, 24, {},
                                       QByteArray("\xff\x00\x00\x00\xff\x00\0\0"   // blue, green (BGR order)
                                                  "\x00\x00\xff\xff\xff\xff\0\0",  // red, white
                                                  16))));
    // Plain and ASCII85-encoded output must render the same.
    for (const bool encode : {false, true}) {
        clsPDFcreator pdf;
        pdf.SetPaperSize(2); // Letter: 612 x 792 points
        pdf.SetEncodeASCII85(encode);
        pdf.SetTitle(QStringLiteral("Rendering"));
        const QString path = Open(pdf, encode ? QStringLiteral("a85.pdf") : QStringLiteral("plain.pdf"));
        ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F1"), QStringLiteral("Arial"), 1));
        ASSERT_TRUE(pdf.LoadFontStandard(QStringLiteral("F2"), QStringLiteral("Times-Roman"), 0));
        ASSERT_TRUE(pdf.LoadImgFromBMPFile(QStringLiteral("Quad"), bmp, 0));
        ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Bits"), QByteArray("\x80\0", 2), QByteArray("\0\0\0\0\0\xff", 6), 1, 2, 1, 0));
        // Options 7 draw the form on every page, so page 2, with nothing else on it, still shows
        // the green square.
        ASSERT_TRUE(pdf.StartObject(QStringLiteral("Frame"), 7));
        pdf.SetColorFill(65280);
        pdf.Rectangle(0, 0, 50, 50, 4, 0); // green square in the lower-left corner of every page
        ASSERT_TRUE(pdf.EndObject());

        ASSERT_EQ(pdf.BeginPage(), 1);
        pdf.SetColorFill(255);
        pdf.Rectangle(100, 100, 100, 100, 4, 0);           // red square
        pdf.SetColorFill(16711680);
        pdf.DrawCircle(400, 400, 40, 4);                    // blue disc
        pdf.DrawImg(QStringLiteral("Quad"), 300, 700, 100, 100); // top-left corner at (300, 700)
        pdf.DrawImg(QStringLiteral("Bits"), 450, 700, 20, 40);
        pdf.SetColorFill(0);
        // Option 2 centres the text on x = 306, half the page width, which the ink box 246 to 366
        // below surrounds.
        pdf.DrawText(306, 560, QStringLiteral("Standings"), QStringLiteral("F1"), 24, 2, 0);
        pdf.DrawText(72, 72, QStringLiteral("Week (1)"), QStringLiteral("F2"), 12, 0, 45);
        pdf.SetColorStroke(0);
        pdf.Arc(500, 200, 40, 0, 270, 0.5f, true, 30, 10, 5);
        pdf.SetDash(3, 3);
        pdf.SetLineWidth(2);
        pdf.Rectangle(50, 300, 100, 60, 1, 15);
        ASSERT_TRUE(pdf.EndPage());
        ASSERT_EQ(pdf.BeginPage(), 2);
        ASSERT_TRUE(pdf.EndPage());
        ASSERT_TRUE(pdf.ClosePDFFile()) << pdf.ErrorString().toStdString();

        ExpectQpdfCheckPasses(path);
        const Raster r = RenderPage(path, Path(QStringLiteral("page")));
        ASSERT_TRUE(r.valid());
        // The pixel checks rely on one raster pixel per point, 612 x 792 for Letter.
        ASSERT_EQ(r.width, 612);
        ASSERT_EQ(r.height, 792);
        // Raster y counts from the top: PDF y is 792 - row.
        const auto near = [](const QList<int>& got, const QList<int>& want) {
            for (int i = 0; i < 3; ++i) {
                // Each channel may be off by up to 40, to allow for antialiasing and colour
                // conversion.
                if (std::abs(got[i] - want[i]) > 40)
                    return false;
            }
            return true;
        };
        const QList<int> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0};
        EXPECT_TRUE(near(r.At(150, 792 - 150), red));
        EXPECT_TRUE(near(r.At(400, 792 - 400), blue));
        EXPECT_TRUE(near(r.At(25, 792 - 25), green)) << "form object drawn by BeginPage";
        EXPECT_TRUE(near(r.At(250, 792 - 250), white));
        // The picture shows upright with its top-left corner at (300, 700).
        EXPECT_TRUE(near(r.At(325, 792 - 675), red));
        EXPECT_TRUE(near(r.At(375, 792 - 675), white));
        EXPECT_TRUE(near(r.At(325, 792 - 625), blue));
        EXPECT_TRUE(near(r.At(375, 792 - 625), green));
        EXPECT_TRUE(near(r.At(295, 792 - 650), white)) << "nothing left of the picture";
        EXPECT_TRUE(near(r.At(350, 792 - 595), white)) << "nothing below the picture";
        // The 1-bit picture: its first row (index 1, blue) at the bottom, index 0 (black) on top.
        EXPECT_TRUE(near(r.At(460, 792 - 670), blue));
        EXPECT_TRUE(near(r.At(460, 792 - 690), black));
        // Some ink where the centred text stands.
        int dark = 0;
        for (int x = 246; x < 366; ++x) {
            for (int y = 792 - 580; y < 792 - 558; ++y)
                dark += r.At(x, y)[0] < 128 ? 1 : 0;
        }
        // Only the amount of dark pixels is checked, not the glyph shapes.
        EXPECT_GT(dark, 50);

        const Raster second = RenderPage(path, Path(QStringLiteral("page2")), 2);
        ASSERT_TRUE(second.valid());
        EXPECT_TRUE(near(second.At(25, 792 - 25), green));
        EXPECT_TRUE(near(second.At(150, 792 - 150), white));
    }
}

TEST_F(PdfCreatorTest, LandscapeDocumentRendersTurned)
{
    if (!HaveTool(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "pdftoppm is not installed";
    clsPDFcreator pdf;
    pdf.SetPaperSize(2);
    pdf.SetOrientation(1);
    const QString path = Open(pdf);
    pdf.BeginPage();
    pdf.EndPage();
    ASSERT_TRUE(pdf.ClosePDFFile());
    ExpectQpdfCheckPasses(path);
    const Raster r = RenderPage(path, Path(QStringLiteral("land")));
    ASSERT_TRUE(r.valid());
    // Rotate 90 swaps the rendered sides: 792 wide and 612 high.
    EXPECT_EQ(r.width, 792);
    EXPECT_EQ(r.height, 612);
}

// ------------------------------------------------- lifecycle and calling order

TEST_F(PdfCreatorTest, ReusingAnInstanceStartsEachDocumentClean)
{
    clsPDFcreator pdf;
    const QString first = Open(pdf, QStringLiteral("first.pdf"));
    ASSERT_TRUE(pdf.LoadFont(QStringLiteral("F1"), QStringLiteral("Arial"), 0));
    ASSERT_TRUE(pdf.LoadImgFromArray(QStringLiteral("Im1"), QByteArray(3, 'x'), {}, 1, 1, 24, 0));
    ASSERT_TRUE(pdf.StartObject(QStringLiteral("Fm1"), 7));
    ASSERT_TRUE(pdf.EndObject());
    pdf.BeginPage();
    pdf.EndPage();
    pdf.BeginPage();
    pdf.EndPage();
    ASSERT_TRUE(pdf.ClosePDFFile());
    EXPECT_EQ(pdf.Pages(), 2);
    EXPECT_GT(pdf.Length(QStringLiteral("A"), QStringLiteral("F1"), 10), 0.0f);

    // A second InitPDFFile resets the pages, fonts, images and forms of the instance.
    const QString second = Open(pdf, QStringLiteral("second.pdf"));
    EXPECT_EQ(pdf.Pages(), 0);
    EXPECT_FLOAT_EQ(pdf.Length(QStringLiteral("A"), QStringLiteral("F1"), 10), 0.0f); // the old font is gone
    EXPECT_EQ(pdf.BeginPage(), 1);
    ASSERT_TRUE(pdf.EndPage());
    const QByteArray bytes = Close(pdf, second);

    EXPECT_EQ(ObjectText(bytes, 3), "3 0 obj\r\n<<\r/Type /Pages\r/Count 1\r/MediaBox [0 0 595.2 842]\r"
                                    "/CropBox [0 0 595.2 842]\r\r/Kids [5 0 R  ]\r/Resources 4 0 R\r>>\r\nendobj\r\n");
    EXPECT_EQ(ObjectText(bytes, 4), "4 0 obj\r\n<<\r/ProcSet [/PDF /Text ]\r>>\r\nendobj\r\n");
    // The first document's form had options 7, yet the new page's stream is empty.
    EXPECT_EQ(StreamLines(bytes, 6), QList<QByteArray>()); // the old form is not drawn
    ExpectQpdfCheckPasses(first);
    ExpectQpdfCheckPasses(second);
}

TEST_F(PdfCreatorTest, MembersCalledOutOfOrderFailAndLeaveTheDocumentSound)
{
    clsPDFcreator pdf;
    // No file yet.
    EXPECT_FALSE(pdf.MoveTo(1, 1));
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("not open")));
    // BeginPage reports failure as 0 instead of a page number.
    EXPECT_EQ(pdf.BeginPage(), 0);
    EXPECT_FALSE(pdf.LoadFontStandard(QStringLiteral("F1"), QStringLiteral("Arial"), 0));
    EXPECT_FALSE(pdf.ClosePDFFile());

    const QString path = Open(pdf);
    // Document open, no page: drawing has nowhere to go.
    EXPECT_FALSE(pdf.LineTo(1, 1, 1));
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("No page")));
    EXPECT_FALSE(pdf.SetColorFill(0));
    EXPECT_FALSE(pdf.SetWordSpacing(5));
    EXPECT_FALSE(pdf.DrawText(1, 1, QStringLiteral("x"), QStringLiteral("F1"), 10, 0, 0));
    EXPECT_FALSE(pdf.DrawObject(QStringLiteral("Fm")));
    EXPECT_FALSE(pdf.EndPage());
    // EndObject fails when no form is open.
    EXPECT_FALSE(pdf.EndObject());

    ASSERT_EQ(pdf.BeginPage(), 1);
    // A page is open: nothing else may begin, and the document cannot close.
    EXPECT_FALSE(pdf.LoadFont(QStringLiteral("F1"), QStringLiteral("Arial"), 0));
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("page is still open")));
    EXPECT_FALSE(pdf.LoadImgFromArray(QStringLiteral("Im"), QByteArray(3, 'x'), {}, 1, 1, 24, 0));
    EXPECT_FALSE(pdf.StartObject(QStringLiteral("Fm"), 0));
    // A second BeginPage returns 0 and the first page stays open, as the MoveTo below shows.
    EXPECT_EQ(pdf.BeginPage(), 0);
    EXPECT_FALSE(pdf.ClosePDFFile());
    EXPECT_TRUE(pdf.MoveTo(2, 2));
    ASSERT_TRUE(pdf.EndPage());

    ASSERT_TRUE(pdf.StartObject(QStringLiteral("Fm"), 0));
    // BeginPage returns an int, so EXPECT_FALSE checks for 0. A page cannot start while a form is
    // open.
    EXPECT_FALSE(pdf.BeginPage());
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("form object is still open")));
    ASSERT_TRUE(pdf.EndObject());

    const QByteArray bytes = Close(pdf, path);
    EXPECT_EQ(StreamLines(bytes, 6), L({"2 2 m"}));
    // Objects 5 to 7 belong to the page and 8, 9 to the form, ten entries with entry 0; the
    // refused calls added none.
    EXPECT_EQ(ParseXref(bytes).count, 10);
    EXPECT_EQ(pdf.Pages(), 1);
    // Closed: writing fails again.
    EXPECT_FALSE(pdf.BeginPage());
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("not open")));
    ExpectQpdfCheckPasses(path);
}

// On a full disk (a file size limit in a child) the old PDF keeps its bytes
// and the error names the file and the system's reason. A small document is
// the case where the failure only shows when the last buffered bytes go out.
TEST_F(PdfCreatorTest, FullDiskKeepsTheOldFile)
{
    const QString path = Path(QStringLiteral("report.pdf"));
    ASSERT_TRUE(WriteFile(path, "previous report"));
    // The document is built in a child process that runs under the limit, so only the child's
    // writes are cut short; the text it returns comes back as error.
    const QString error = RunLimitedChild({2, false}, [&] {
        clsPDFcreator pdf;
        QString name = path;
        if (!pdf.InitPDFFile(name))
            return pdf.ErrorString();
        pdf.BeginPage();
        pdf.EndPage();
        // An unexpected success returns a marker text that cannot match the expected error.
        return pdf.ClosePDFFile() ? QStringLiteral("<reported success>") : pdf.ErrorString();
    });
    // The error names the full path and the system's text for a file that is too large.
    EXPECT_EQ(error, QStringLiteral("The PDF file \"%1\" cannot be saved: %2").arg(path, FileTooLargeText()));
    EXPECT_EQ(ReadFile(path), "previous report");
    // No temporary or partial file is left beside the report.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

TEST_F(PdfCreatorTest, TheFileAppearsWholeOnlyWhenClosed)
{
    const QString path = Path(QStringLiteral("report.pdf"));
    ASSERT_TRUE(WriteFile(path, "previous report"));
    {
        clsPDFcreator pdf;
        QString name = path;
        ASSERT_TRUE(pdf.InitPDFFile(name));
        pdf.BeginPage();
        // While a page is open the old file is unchanged: the new document has not reached the
        // target yet.
        EXPECT_EQ(ReadFile(path), "previous report");
        // Destroyed without ClosePDFFile: the old file stays as it was.
    }
    EXPECT_EQ(ReadFile(path), "previous report");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});

    clsPDFcreator pdf;
    QString name = path;
    ASSERT_TRUE(pdf.InitPDFFile(name));
    pdf.BeginPage();
    // A second InitPDFFile drops the unfinished first document.
    QString other = Path(QStringLiteral("other.pdf"));
    ASSERT_TRUE(pdf.InitPDFFile(other));
    // The dropped first document never replaced report.pdf.
    EXPECT_EQ(ReadFile(path), "previous report");
    ASSERT_TRUE(pdf.ClosePDFFile());
    EXPECT_TRUE(ReadFile(other).startsWith("%PDF-1.3\r\n"));

    // Reusing the first name now replaces the old contents with a complete empty document.
    ASSERT_TRUE(pdf.InitPDFFile(name));
    ASSERT_TRUE(pdf.ClosePDFFile());
    EXPECT_TRUE(ReadFile(path).startsWith("%PDF-1.3\r\n"));
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.sort();
    // Only the two finished PDFs remain, with nothing left over from the dropped documents.
    EXPECT_EQ(files, (QStringList{QStringLiteral("other.pdf"), QStringLiteral("report.pdf")}));
}

TEST_F(PdfCreatorTest, AFileThatCannotBeCreatedFailsEveryLaterWrite)
{
    clsPDFcreator pdf;
    QString name = Path(QStringLiteral("no/such/folder/out.pdf"));
    // A missing folder makes InitPDFFile fail, and later calls find no open document.
    EXPECT_FALSE(pdf.InitPDFFile(name));
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("cannot be created"))) << pdf.ErrorString().toStdString();
    EXPECT_EQ(pdf.BeginPage(), 0);
    EXPECT_FALSE(pdf.ClosePDFFile());
    // Nothing was created at that path.
    EXPECT_FALSE(QFile::exists(name));
}

TEST_F(PdfCreatorTest, EmptyNameGetsAGeneratedNameInTheProgramFolder)
{
    clsPDFcreator pdf;
    pdf.SetProgramFolder(dir.path());
    QString name;
    // The empty name is filled with the generated path and read back through the reference
    // argument.
    ASSERT_TRUE(pdf.InitPDFFile(name));
    ASSERT_TRUE(pdf.ClosePDFFile());
    const QFileInfo info(name);
    EXPECT_EQ(info.absolutePath(), QDir(dir.path()).absolutePath());
    static const QRegularExpression pattern(QStringLiteral("^~([0-9A-F]+)\\.pdf$"));
    const auto match = pattern.match(info.fileName());
    ASSERT_TRUE(match.hasMatch()) << name.toStdString();
    EXPECT_TRUE(info.exists());
    // The hexadecimal digits spell a random digit, the day and the time HHmmss.
    bool ok = false;
    // The hexadecimal part read back in decimal gives digits that hold a random digit, the day and
    // HHmmss.
    const QString decimal = QString::number(match.captured(1).toULongLong(&ok, 16));
    ASSERT_TRUE(ok);
    // 1 random digit + 1 or 2 day digits + 6 time digits = 8 or 9 digits.
    ASSERT_GE(decimal.size(), 8);
    ASSERT_LE(decimal.size(), 9);
    const QString time = decimal.right(6);
    EXPECT_TRUE(QTime::fromString(time, QStringLiteral("HHmmss")).isValid()) << time.toStdString();
    // For example, 312143005 gives the random 3, day 12 and time 143005; mid(1, size - 7) takes
    // the one or two day digits in between.
    const int day = decimal.mid(1, decimal.size() - 7).toInt();
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);
}

TEST_F(PdfCreatorTest, PageCountStopsAtTheLargestSixteenBitNumber)
{
    clsPDFcreator pdf;
    const QString path = Open(pdf);
    for (int page = 1; page <= 32767; ++page) {
        ASSERT_EQ(pdf.BeginPage(), page);
        // Each page adds three objects, so the loop writes close to a hundred thousand objects.
        ASSERT_TRUE(pdf.EndPage());
    }
    // The 32768th page is refused with 0 and a message naming the limit, and the document can
    // still be closed.
    EXPECT_EQ(pdf.BeginPage(), 0);
    EXPECT_TRUE(pdf.ErrorString().contains(QLatin1String("32767")));
    EXPECT_EQ(pdf.Pages(), 32767);
    const QByteArray bytes = Close(pdf, path);
    EXPECT_TRUE(ObjectText(bytes, 3).contains("/Count 32767\r"));
    // Four fixed objects plus entry 0, then three objects per page.
    EXPECT_EQ(ParseXref(bytes).count, 5 + 3 * 32767);
}

// A page with text in every standard font, shapes, a form object and a 24-bit
// picture. Set QB_KEEP_RENDER to a folder to keep the rendered page for a look.
TEST_F(PdfCreatorTest, ShowcasePageWithEveryStandardFontRenders)
{
    if (!HaveTool(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "pdftoppm is not installed";
    const QString bmp = Path(QStringLiteral("quad.bmp"));
    ASSERT_TRUE(WriteFile(bmp, MakeBmp(2, 2, 24, {},
                                       QByteArray("\xff\x00\x00\x00\xff\x00\0\0"
                                                  "\x00\x00\xff\xff\xff\xff\0\0",
                                                  16))));
    const QStringList fonts = {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique",
                               "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                               "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic",
                               "Symbol", "ZapfDingbats"};
    clsPDFcreator pdf;
    pdf.SetPaperSize(2);
    pdf.SetTitle(QStringLiteral("Showcase"));
    const QString path = Open(pdf, QStringLiteral("showcase.pdf"));
    for (int i = 0; i < fonts.size(); ++i)
        ASSERT_TRUE(pdf.LoadFontStandard(QStringLiteral("F%1").arg(i), fonts[i], 0));
    ASSERT_TRUE(pdf.LoadImgFromBMPFile(QStringLiteral("Quad"), bmp, 0));
    // Options 7 draw the gray footer without a DrawObject call.
    ASSERT_TRUE(pdf.StartObject(QStringLiteral("Footer"), 7));
    pdf.SetColorFill(8421504);
    pdf.Rectangle(36, 20, 540, 8, 4, 0);
    ASSERT_TRUE(pdf.EndObject());
    ASSERT_EQ(pdf.BeginPage(), 1);
    pdf.SetColorFill(0);
    for (int i = 0; i < fonts.size(); ++i)
        pdf.DrawText(50, 740 - i * 26, fonts[i] + QStringLiteral(": Week 7 Standings 24-17"),
                     QStringLiteral("F%1").arg(i), 14, 0, 0);
    pdf.SetColorFill(255);
    pdf.Rectangle(400, 300, 80, 50, 4, 0);
    pdf.SetColorStroke(16711680);
    pdf.SetLineWidth(3);
    pdf.DrawCircle(500, 150, 40, 1);
    pdf.Arc(400, 150, 40, 0, 270, 1, true, 0, 5, 5);
    pdf.DrawImg(QStringLiteral("Quad"), 50, 300, 120, 120);
    ASSERT_TRUE(pdf.EndPage());
    ASSERT_TRUE(pdf.ClosePDFFile()) << pdf.ErrorString().toStdString();

    ExpectQpdfCheckPasses(path);
    const Raster r = RenderPage(path, Path(QStringLiteral("showcase")));
    ASSERT_TRUE(r.valid());
    // Ink on every text line of the Latin fonts.
    for (int i = 0; i < 12; ++i) {
        int dark = 0;
        // Row 5 points above each line's baseline, inside its 14-point letters, counted from the
        // top of the raster.
        const int row = 792 - (740 - i * 26) - 5;
        for (int x = 50; x < 300; ++x)
            dark += r.At(x, row)[0] < 128 ? 1 : 0;
        EXPECT_GT(dark, 5) << fonts[i].toStdString();
    }
    const QByteArray keep = qgetenv("QB_KEEP_RENDER");
    // When QB_KEEP_RENDER names a folder the PDF is copied there; a failed copy is ignored.
    if (!keep.isEmpty())
        QFile::copy(Path(QStringLiteral("showcase.pdf")), QString::fromLocal8Bit(keep) + QStringLiteral("/showcase.pdf"));
}

} // namespace pdf_creator_test_unit
