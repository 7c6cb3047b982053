/*
 * Checks the font metrics behind the PDF writer. These are the FontMetricsRecord values that
 * TimesNewRomanMetrics, ArialMetrics, CourierNewMetrics and SymbolMetrics return for styles 0 to 3
 * (regular, bold, italic, bold italic, as the BaseFont suffixes show), and the StandardFontWidths
 * table for the fourteen standard fonts. Widths are indexed by character code and count
 * thousandths of the font size. Sample codes are compared with known values, whole ranges are
 * checked for positive widths, and descriptor text is compared exactly. The last test reruns the
 * generator script on installed metric files and requires its output to match the committed table
 * files byte for byte.
 */
#include "pdf/FontMetrics.h"
#include "pdf/StandardFontWidths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace font_widths_test_unit {

using namespace pdf;

namespace {

// Maps a family label to its metrics call. Any label other than Times, Arial and Courier, not only
// Symbol, falls through to SymbolMetrics.
FontMetricsRecord Family(const char* family, int style)
{
    const QByteArray f(family);
    if (f == "Times")
        return TimesNewRomanMetrics(style);
    if (f == "Arial")
        return ArialMetrics(style);
    if (f == "Courier")
        return CourierNewMetrics(style);
    return SymbolMetrics(style);
}

} // namespace

// The telling rows of the published widths, code by code.
TEST(FontMetrics, TimesAndArialMatchThePublishedSampleWidths)
{
    // Each row holds one character code and its expected width in styles 0 to 3, for both
    // families.
    const struct {
        int code;
        int times[4];
        int arial[4];
    } rows[] = {
        {32, {250, 250, 250, 250}, {278, 278, 278, 278}},
        {46, {250, 250, 250, 250}, {278, 278, 278, 278}},
        {48, {500, 500, 500, 500}, {556, 556, 556, 556}},
        {65, {722, 722, 611, 667}, {667, 722, 667, 722}},
        {77, {889, 944, 833, 889}, {833, 833, 833, 833}},
        {87, {944, 1000, 833, 889}, {944, 944, 944, 944}},
        {97, {444, 500, 500, 500}, {556, 556, 556, 556}},
        {105, {278, 278, 278, 278}, {222, 278, 222, 278}},
        {109, {778, 833, 722, 778}, {833, 889, 833, 889}},
        {128, {500, 500, 500, 500}, {556, 556, 556, 556}},
        {160, {250, 250, 250, 250}, {278, 278, 278, 278}},
        {255, {500, 500, 444, 444}, {500, 556, 500, 556}},
    };
    for (const auto& row : rows) {
        for (int style = 0; style < 4; ++style) {
            // Widths is indexed directly by character code, not by code minus FirstChar.
            EXPECT_EQ(TimesNewRomanMetrics(style).Widths[row.code], row.times[style])
                << "Times style " << style << " code " << row.code;
            EXPECT_EQ(ArialMetrics(style).Widths[row.code], row.arial[style])
                << "Arial style " << style << " code " << row.code;
        }
    }
}

TEST(FontMetrics, SymbolMatchesThePublishedSampleWidthsInEveryStyle)
{
    const std::pair<int, int> samples[] = {{30, 600},  {31, 600},  {32, 250},  {33, 333},  {48, 500},
                                           {65, 722},  {71, 603},  {97, 631},  {113, 521}, {160, 600},
                                           {164, 167}, {182, 494}, {255, 600}};
    for (int style = 0; style < 4; ++style) {
        const FontMetricsRecord r = SymbolMetrics(style);
        // Symbol alone starts at 30; the other families start at 32.
        EXPECT_EQ(r.FirstChar, 30);
        EXPECT_EQ(r.LastChar, 255);
        for (const auto& [code, width] : samples)
            EXPECT_EQ(r.Widths[code], width) << "style " << style << " code " << code;
        // Codes 127 to 159 are 600 in every style, the same value the samples show for 30, 31, 160
        // and 255.
        for (int code = 127; code <= 159; ++code)
            EXPECT_EQ(r.Widths[code], 600) << "code " << code;
    }
}

TEST(FontMetrics, FamiliesFillTheirWholeRangeAndKeepTheirStyleRules)
{
    for (int style = 0; style < 4; ++style) {
        for (const char* family : {"Times", "Arial", "Courier", "Symbol"}) {
            const FontMetricsRecord r = Family(family, style);
            // From FirstChar upward no code may be 0, so a gap anywhere in a table shows up as a
            // failure.
            for (int code = r.FirstChar; code <= 255; ++code)
                EXPECT_GT(r.Widths[code], 0) << family << " style " << style << " code " << code;
        }
        // Courier is fixed pitch: every code from 32 to 255 is 600 in every style.
        for (int code = 32; code <= 255; ++code)
            EXPECT_EQ(CourierNewMetrics(style).Widths[code], 600) << "code " << code;
    }
    // Arial: regular and italic equal, bold and bold italic equal.
    EXPECT_EQ(ArialMetrics(0).Widths, ArialMetrics(2).Widths);
    EXPECT_EQ(ArialMetrics(1).Widths, ArialMetrics(3).Widths);
    EXPECT_NE(ArialMetrics(0).Widths, ArialMetrics(1).Widths);
}

TEST(FontMetrics, RecordsCarryBaseFontMissingWidthAndDescriptor)
{
    const struct {
        FontMetricsRecord record;
        const char* baseFont;
        int firstChar;
        int missingWidth;
    } cases[] = {
        {TimesNewRomanMetrics(0), "TimesNewRoman", 32, 333},
        {TimesNewRomanMetrics(1), "TimesNewRoman,Bold", 32, 333},
        {CourierNewMetrics(2), "CourierNew,Italic", 32, 600},
        {ArialMetrics(0), "Arial", 32, 272},
        {ArialMetrics(1), "Arial,Bold", 32, 311},
        {ArialMetrics(2), "Arial,Italic", 32, 259},
        {ArialMetrics(3), "Arial,BoldItalic", 32, 311},
        {SymbolMetrics(3), "Symbol,BoldItalic", 30, 332},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record.BaseFont, QByteArray(c.baseFont));
        EXPECT_EQ(c.record.FirstChar, c.firstChar);
        EXPECT_EQ(c.record.MissingWidth, c.missingWidth) << c.baseFont;
        // The trailing space makes the match stop at the number, so 333 cannot be found inside a
        // longer value such as 3330.
        EXPECT_TRUE(c.record.Descriptor.contains("/MissingWidth " + QByteArray::number(c.missingWidth) + " "));
    }
    // The exact strings fix the key order and the single spaces that the descriptor text carries
    // into the PDF.
    EXPECT_EQ(TimesNewRomanMetrics(0).Descriptor,
              "/Flags 34 /FontBBox [-250 -216 1200 1000] /MissingWidth 333 /StemV 73 /StemH 73 /ItalicAngle 0 "
              "/CapHeight 891 /XHeight 446 /Ascent 891 /Descent -216 /Leading 149 /MaxWidth 1000 /AvgWidth 401");
    EXPECT_EQ(SymbolMetrics(1).Descriptor,
              "/Flags 16390 /FontBBox [-250 -220 1246 1005] /MissingWidth 332 /StemV 191 /StemH 191 /ItalicAngle 0 "
              "/CapHeight 1005 /XHeight 503 /Ascent 1005 /Descent -220 /Leading 225 /MaxWidth 1038 /AvgWidth 600");
}

TEST(StandardFontWidths, CoverTheFourteenStandardFonts)
{
    // These names use the hyphenated standard spelling, unlike the comma-style BaseFont names of
    // the metrics records.
    EXPECT_EQ(StandardFontCount, 14);
    EXPECT_STREQ(StandardFontName(StandardFont::Helvetica), "Helvetica");
    EXPECT_STREQ(StandardFontName(StandardFont::TimesBoldItalic), "Times-BoldItalic");
    EXPECT_STREQ(StandardFontName(StandardFont::ZapfDingbats), "ZapfDingbats");
    // Well-known widths: Helvetica "W", Times-Bold "W", ZapfDingbats a1 (code 33).
    EXPECT_EQ(StandardFontWidths(StandardFont::Helvetica)[87], 944);
    EXPECT_EQ(StandardFontWidths(StandardFont::TimesBold)[87], 1000);
    EXPECT_EQ(StandardFontWidths(StandardFont::ZapfDingbats)[33], 974);
    // The codes that Windows-1252 leaves unused show the bullet.
    for (int code : {127, 129, 141, 143, 144, 157})
        EXPECT_EQ(StandardFontWidths(StandardFont::TimesRoman)[code], 350) << code;
    // Codes below 32 carry width 0 in this table.
    EXPECT_EQ(StandardFontWidths(StandardFont::Helvetica)[31], 0);
}

// The committed table is what the generator makes from the installed metrics.
TEST(StandardFontWidths, CommittedTableIsUpToDate)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString afmDir = QStringLiteral("/usr/share/fonts/type1/urw-base35");
    // Skips rather than fails on machines without python3 or the font metric files; one metric
    // file stands as the sign that the folder is present.
    if (python.isEmpty() || !QFile::exists(afmDir + QStringLiteral("/NimbusSans-Regular.afm")))
        GTEST_SKIP() << "python3 or the URW base 35 metrics are not installed";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString src = QStringLiteral(QB_SOURCE_DIR "/src/pdf");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The script writes both files into the temporary folder and reads its metrics from afmDir, so
    // the committed sources are never touched.
    p.start(python, {src + QStringLiteral("/tools/make_font_widths.py"), QStringLiteral("--out"), out.path(), afmDir});
    // Waits up to 60 seconds, so a hung script fails the test instead of blocking it.
    ASSERT_TRUE(p.waitForFinished(60000));
    // MergedChannels sends the script's error output into the same text that is shown on failure.
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().constData();
    for (const char* name : {"StandardFontWidths.h", "StandardFontWidths.cpp"}) {
        QFile made(out.filePath(QString::fromLatin1(name)));
        QFile committed(src + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        EXPECT_EQ(made.readAll(), committed.readAll()) << name << " differs from the generator's output";
    }
}

} // namespace font_widths_test_unit
