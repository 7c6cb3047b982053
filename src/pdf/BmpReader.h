#pragma once
// Reader of uncompressed Windows bitmaps (BMP) with 1, 4, 8 or 24 bits per
// pixel, stored bottom row first, for the images of the PDF writer.
#include <QByteArray>
#include <QString>

namespace pdf {

struct BmpImage {
    // Rows from the bottom of the picture to its top, the pad bytes of each
    // row dropped. 24 bits: red, green, blue per pixel (colour) or one gray
    // byte per pixel (gray). 1, 4 or 8 bits: the rows' palette indexes as
    // stored, most significant bits first.
    QByteArray pixels;
    // 1, 4 or 8 bits: 2^bits entries of red, green, blue (colour) or of one
    // gray byte (gray). Empty for 24 bits.
    QByteArray palette;
    qint32 width = 0;
    qint32 height = 0;
    quint8 bitsPerPixel = 0;
};

// Gray level of a colour: 0.33 red + 0.59 green + 0.11 blue, rounded to the
// nearest whole number (ties to even) and capped at 255.
quint8 GrayOf(quint8 red, quint8 green, quint8 blue);

// Reads the bitmap file. ColorSpace 0 returns colours, any other value gray
// levels. A missing or empty file, one that is not a BMP, a depth or layout
// this reader does not handle, and a file shorter than its header says are
// refused: the result is false and error (when given) says why. Nothing is
// ever read past the end of the file.
bool ReadBMPFile(const QString& fileName, qint32 ColorSpace, BmpImage& image, QString* error = nullptr);

// The same for the bytes of a bitmap file already in memory.
bool ReadBMPData(const QByteArray& data, qint32 ColorSpace, BmpImage& image, QString* error = nullptr);

} // namespace pdf
