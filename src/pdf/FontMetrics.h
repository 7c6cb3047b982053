#pragma once
// Metrics of the described fonts of the PDF writer: four families (Times New
// Roman, Courier New, Arial, Symbol) in four styles, each with its width
// table and font descriptor.
#include <QByteArray>

#include <array>

namespace pdf {

struct FontMetricsRecord {
    // Family name without blanks and the style suffix, e.g. "TimesNewRoman,Bold".
    QByteArray BaseFont;
    quint8 FirstChar = 0;
    quint8 LastChar = 0;
    // The descriptor's entries after /FontName, on one line.
    QByteArray Descriptor;
    // Advance width of each code in thousandths of the font size; only
    // FirstChar..LastChar are filled.
    std::array<qint32, 256> Widths{};
    // Width the text measure uses for codes outside FirstChar..LastChar.
    qint32 MissingWidth = 0;
};

// Style: 0 regular, 1 bold, 2 italic, 3 bold italic (callers check the range).
FontMetricsRecord TimesNewRomanMetrics(int style);
FontMetricsRecord CourierNewMetrics(int style);
FontMetricsRecord ArialMetrics(int style);
FontMetricsRecord SymbolMetrics(int style);

// The suffix that names a style in a base font: ",Bold", ",Italic",
// ",BoldItalic", or nothing for regular and any other value.
QByteArray StyleSuffix(int style);

} // namespace pdf
