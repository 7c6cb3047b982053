/*
 * Builds the width table and descriptor text of four font families in four styles for the PDF
 * writer. Each public metrics function picks a row of its constant table by style and pairs it
 * with a width array from StandardFontWidths. MakeRecord copies both into a FontMetricsRecord,
 * with the descriptor kept as ready-made text. The style indexes four-entry arrays directly, so it
 * must be 0 to 3. SymbolMetrics then patches its widths after MakeRecord.
 */
#include "pdf/FontMetrics.h"

#include "pdf/StandardFontWidths.h"

namespace pdf {

namespace {

// One descriptor's integer values. Each row of the tables below lists them in this declaration
// order.
struct DescriptorValues {
    int flags;
    int bbox[4];
    int missingWidth;
    int stemV;
    int italicAngle;
    int capHeight;
    int xHeight;
    int ascent;
    int descent;
    int leading;
    int maxWidth;
    int avgWidth;
};

// Formats one line of name-value pairs. /StemH repeats the stemV value, since the struct has no
// separate field for it.
QByteArray DescriptorText(const DescriptorValues& d)
{
    const auto n = [](int v) { return QByteArray::number(v); };
    return "/Flags " + n(d.flags) + " /FontBBox [" + n(d.bbox[0]) + ' ' + n(d.bbox[1]) + ' ' + n(d.bbox[2]) + ' '
           + n(d.bbox[3]) + "] /MissingWidth " + n(d.missingWidth) + " /StemV " + n(d.stemV) + " /StemH "
           + n(d.stemV) + " /ItalicAngle " + n(d.italicAngle) + " /CapHeight " + n(d.capHeight) + " /XHeight "
           + n(d.xHeight) + " /Ascent " + n(d.ascent) + " /Descent " + n(d.descent) + " /Leading " + n(d.leading)
           + " /MaxWidth " + n(d.maxWidth) + " /AvgWidth " + n(d.avgWidth);
}

// Descriptor values by style 0 regular, 1 bold, 2 italic, 3 bold italic.
constexpr DescriptorValues kTimes[4] = {
    {34, {-250, -216, 1200, 1000}, 333, 73, 0, 891, 446, 891, -216, 149, 1000, 401},
    {16418, {-250, -216, 1201, 1000}, 333, 136, 0, 891, 446, 891, -216, 149, 1001, 401},
    {98, {-250, -216, 1200, 1000}, 333, 73, -11, 891, 446, 891, -216, 149, 1000, 402},
    {16482, {-250, -216, 1200, 1000}, 333, 131, -11, 891, 446, 891, -216, 149, 1000, 412},
};
// Same layout as kTimes: one row per style, fields in DescriptorValues order.
constexpr DescriptorValues kCourier[4] = {
    {34, {-250, -300, 720, 1000}, 600, 109, 0, 833, 417, 833, -300, 133, 600, 600},
    {16418, {-250, -300, 720, 1000}, 600, 191, 0, 833, 417, 833, -300, 133, 600, 600},
    {98, {-250, -300, 720, 1000}, 600, 109, -11, 833, 417, 833, -300, 133, 600, 600},
    {16482, {-250, -300, 720, 1000}, 600, 191, -11, 833, 417, 833, -300, 133, 600, 600},
};
constexpr DescriptorValues kArial[4] = {
    {32, {-250, -221, 1190, 1000}, 272, 80, 0, 905, 453, 905, -212, 150, 992, 441},
    {16416, {-250, -212, 1120, 1000}, 311, 153, 0, 905, 453, 905, -212, 150, 933, 479},
    {96, {-250, -212, 1134, 1000}, 259, 80, -11, 905, 453, 905, -212, 150, 945, 441},
    {16480, {-250, -212, 1120, 1000}, 311, 153, -11, 905, 453, 905, -212, 150, 933, 479},
};
constexpr DescriptorValues kSymbol[4] = {
    {6, {-250, -220, 1246, 1005}, 332, 109, 0, 1005, 503, 1005, -220, 225, 1038, 601},
    {16390, {-250, -220, 1246, 1005}, 332, 191, 0, 1005, 503, 1005, -220, 225, 1038, 600},
    {70, {-250, -220, 1246, 1005}, 332, 109, -11, 1005, 503, 1005, -220, 225, 1038, 600},
    {16454, {-250, -220, 1246, 1005}, 332, 191, -11, 1005, 503, 1005, -220, 225, 1038, 600},
};

// Codes below first stay 0 in Widths, and LastChar is always 255. Example: first 32 copies the 224
// widths of codes 32 to 255.
FontMetricsRecord MakeRecord(const char* family, int style, const DescriptorValues& d, int first,
                             const std::array<quint16, 256>& widths)
{
    FontMetricsRecord r;
    r.BaseFont = QByteArray(family) + StyleSuffix(style);
    r.FirstChar = static_cast<quint8>(first);
    r.LastChar = 255;
    r.Descriptor = DescriptorText(d);
    r.MissingWidth = d.missingWidth;
    for (int c = first; c <= 255; ++c)
        r.Widths[c] = widths[c];
    return r;
}

} // namespace

// Used both here and for the writer's standard fonts. Negative styles and styles above 3 yield an
// empty suffix.
QByteArray StyleSuffix(int style)
{
    switch (style) {
    case 1: return QByteArrayLiteral(",Bold");
    case 2: return QByteArrayLiteral(",Italic");
    case 3: return QByteArrayLiteral(",BoldItalic");
    default: return {};
    }
}

// The four standard width tables are listed in the same style order as the rows of kTimes, so one
// index picks matching entries.
FontMetricsRecord TimesNewRomanMetrics(int style)
{
    static constexpr StandardFont kFonts[4] = {StandardFont::TimesRoman, StandardFont::TimesBold,
                                               StandardFont::TimesItalic, StandardFont::TimesBoldItalic};
    return MakeRecord("TimesNewRoman", style, kTimes[style], 32, StandardFontWidths(kFonts[style]));
}

// Courier's regular, bold, oblique and bold oblique widths line up with the rows of kCourier.
FontMetricsRecord CourierNewMetrics(int style)
{
    static constexpr StandardFont kFonts[4] = {StandardFont::Courier, StandardFont::CourierBold,
                                               StandardFont::CourierOblique, StandardFont::CourierBoldOblique};
    return MakeRecord("CourierNew", style, kCourier[style], 32, StandardFontWidths(kFonts[style]));
}

// Helvetica's widths line up with the rows of kArial by the same style index.
FontMetricsRecord ArialMetrics(int style)
{
    static constexpr StandardFont kFonts[4] = {StandardFont::Helvetica, StandardFont::HelveticaBold,
                                               StandardFont::HelveticaOblique, StandardFont::HelveticaBoldOblique};
    return MakeRecord("Arial", style, kArial[style], 32, StandardFontWidths(kFonts[style]));
}

// Starts at code 30, not 32 like the others. One width table serves all four styles; only the
// descriptor row changes.
FontMetricsRecord SymbolMetrics(int style)
{
    FontMetricsRecord r = MakeRecord("Symbol", style, kSymbol[style], 30, StandardFontWidths(StandardFont::Symbol));
    // The Windows Symbol font leaves 160 empty (the Type 1 Symbol font put the
    // Euro there later), and every empty code is 600 wide.
    r.Widths[160] = 0;
    // Runs after code 160 is cleared, so 160 ends at 600 too, as do 30 and 31 whenever the table
    // holds 0 for them.
    for (int c = 30; c <= 255; ++c) {
        if (r.Widths[c] == 0)
            r.Widths[c] = 600;
    }
    return r;
}

} // namespace pdf
