/*
 * Decodes an uncompressed BMP, held in memory or read whole from disk, into a BmpImage.
 * ReadBMPFile only loads the bytes and hands them to ReadBMPData. ReadBMPData checks the headers
 * step by step, copies the palette, then copies the pixel rows with their padding dropped. Each
 * check runs before the bytes it guards are read, so every offset used later lies inside the data.
 * ColorSpace chooses colour or gray once, and that choice applies to both the palette and 24-bit
 * pixels.
 */
#include "pdf/BmpReader.h"

#include <QFile>

#include <cmath>

namespace pdf {

namespace {

// Stores the message only when the caller gave a place for it. Returning false lets each check end
// in a single return statement.
bool Fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Little-endian read: the bytes 40 0 0 0 give 40. The caller must make sure four bytes exist at
// at.
quint32 U32At(const QByteArray& d, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + at;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Little-endian 16-bit read; the caller must make sure two bytes exist at at.
quint16 U16At(const QByteArray& d, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + at;
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

// The file header (14 bytes) and the 40-byte information header.
constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;

} // namespace

// The weights add up to 1.03. Pure white (255, 255, 255) gives 262.65, which rounds to 263 and is
// capped at 255. Black gives 0. nearbyint follows the current rounding mode, which defaults to
// nearest, ties to even.
quint8 GrayOf(quint8 red, quint8 green, quint8 blue)
{
    const double gray = std::nearbyint(0.33 * red + 0.59 * green + 0.11 * blue);
    return gray >= 255.0 ? 255 : static_cast<quint8>(gray);
}

bool ReadBMPData(const QByteArray& data, qint32 ColorSpace, BmpImage& image, QString* error)
{
    // Clearing first means a failed read leaves an empty image, never part of an earlier one.
    image = BmpImage();
    if (data.isEmpty())
        return Fail(error, QStringLiteral("The bitmap file is empty."));
    if (!data.startsWith("BM"))
        return Fail(error, QStringLiteral("The file is not a BMP bitmap."));
    const qsizetype size = data.size();
    // All 54 header bytes must be present before any field is read, since the read at offset 46
    // reaches byte 49.
    if (size < kFileHeaderSize + kInfoHeaderSize)
        return Fail(error, QStringLiteral("The bitmap file is truncated: its header is incomplete."));

    // These offsets belong to the file header and the first information header, and all lie inside
    // the 54 bytes just checked.
    const quint32 pixelOffset = U32At(data, 10);
    const quint32 infoSize = U32At(data, 14);
    // The signed cast lets a height with its top bit set show up as negative, which the next
    // checks refuse.
    const qint32 width = static_cast<qint32>(U32At(data, 18));
    const qint32 height = static_cast<qint32>(U32At(data, 22));
    const quint16 bits = U16At(data, 28);
    const quint32 compression = U32At(data, 30);
    const quint32 coloursUsed = U32At(data, 46);

    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return Fail(error, QStringLiteral("The bitmap has %1 bits per pixel; only 1, 4, 8 and 24 are supported.").arg(bits));
    if (compression != 0)
        return Fail(error, QStringLiteral("The bitmap is compressed; only uncompressed bitmaps are supported."));
    // Later header versions only add fields after the 40 bytes of the first.
    if (infoSize < kInfoHeaderSize)
        return Fail(error, QStringLiteral("The bitmap has an unsupported information header of %1 bytes.").arg(infoSize));
    if (height < 0)
        return Fail(error, QStringLiteral("Top-down bitmaps (negative height) are not supported."));
    if (width <= 0 || height == 0)
        return Fail(error, QStringLiteral("The bitmap's size of %1 x %2 pixels is invalid.").arg(width).arg(height));

    // The palette follows the information header, whatever that header's size. An infoSize of 124
    // puts it at byte 138.
    const qint64 paletteStart = kFileHeaderSize + qint64(infoSize);
    if (paletteStart > size)
        return Fail(error, QStringLiteral("The bitmap file is truncated: its header is incomplete."));
    // Keeps the pixel rows from overlapping the headers whose size was just read.
    if (pixelOffset < paletteStart)
        return Fail(error, QStringLiteral("The bitmap's pixel data would start inside its header."));

    const bool gray = ColorSpace != 0;
    if (bits <= 8) {
        // Example: 4 bits give 16 entries of four bytes each (blue, green, red, unused).
        const qint64 entries = qint64(1) << bits;
        // Every entry is read when the file holds it; a palette that says it
        // uses fewer colours may end early, and its unused entries stay black.
        const qint64 inFile = qMin(entries, (size - paletteStart) / 4);
        // coloursUsed 0, or any value of entries or more, requires the full table. Example: 8 bits
        // with coloursUsed 16 need only 16 entries in the file.
        const qint64 needed = (coloursUsed > 0 && coloursUsed < entries) ? qint64(coloursUsed) : entries;
        if (inFile < needed)
            return Fail(error, QStringLiteral("The bitmap file is truncated: its palette is incomplete."));
        // Sized for every entry whatever the file holds, so indexes at or past inFile stay 0.
        image.palette.fill('\0', entries * (gray ? 1 : 3));
        for (qint64 i = 0; i < inFile; ++i) {
            const auto* e = reinterpret_cast<const unsigned char*>(data.constData()) + paletteStart + 4 * i;
            const quint8 b = e[0], g = e[1], r = e[2];
            if (gray) {
                image.palette[i] = static_cast<char>(GrayOf(r, g, b));
            } else {
                image.palette[3 * i] = static_cast<char>(r);
                image.palette[3 * i + 1] = static_cast<char>(g);
                image.palette[3 * i + 2] = static_cast<char>(b);
            }
        }
    }

    // Example: width 10 at 4 bits is 40 bits, so rowBytes is 5 and the padded rowLength is 8.
    const qint64 rowBytes = (qint64(width) * bits + 7) / 8;
    const qint64 rowLength = (rowBytes + 3) / 4 * 4;
    // Dividing the remaining bytes by rowLength, rather than multiplying rowLength by height,
    // cannot overflow. Example: 80 bytes left with rowLength 8 allow at most 10 rows.
    if (qint64(pixelOffset) > size || (size - pixelOffset) / rowLength < height)
        return Fail(error, QStringLiteral("The bitmap file is truncated: it is shorter than its %1 x %2 pixels need.")
                               .arg(width).arg(height));

    const char* rows = data.constData() + pixelOffset;
    if (bits <= 8) {
        // Index rows are copied as stored, bottom row first, with only the pad bytes at each row's
        // end dropped.
        image.pixels.reserve(rowBytes * height);
        for (qint32 y = 0; y < height; ++y)
            image.pixels.append(rows + y * rowLength, rowBytes);
    } else {
        // Each blue-green-red triple is reordered to red, green, blue, or reduced to one gray
        // byte.
        image.pixels.resize(qint64(width) * height * (gray ? 1 : 3));
        char* out = image.pixels.data();
        for (qint32 y = 0; y < height; ++y) {
            const auto* px = reinterpret_cast<const unsigned char*>(rows + y * rowLength);
            for (qint32 x = 0; x < width; ++x, px += 3) {
                const quint8 b = px[0], g = px[1], r = px[2];
                if (gray) {
                    *out++ = static_cast<char>(GrayOf(r, g, b));
                } else {
                    *out++ = static_cast<char>(r);
                    *out++ = static_cast<char>(g);
                    *out++ = static_cast<char>(b);
                }
            }
        }
    }
    // The size fields are set only once every check has passed.
    image.width = width;
    image.height = height;
    image.bitsPerPixel = static_cast<quint8>(bits);
    return true;
}

bool ReadBMPFile(const QString& fileName, qint32 ColorSpace, BmpImage& image, QString* error)
{
    image = BmpImage();
    QFile file(fileName);
    if (!file.exists())
        return Fail(error, QStringLiteral("The bitmap file \"%1\" does not exist.").arg(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("The bitmap file \"%1\" cannot be opened: %2").arg(fileName, file.errorString()));
    const QByteArray data = file.readAll();
    // Checking the error after readAll catches a read that stopped part way, which readAll alone
    // would hide behind a short result.
    if (file.error() != QFileDevice::NoError)
        return Fail(error, QStringLiteral("The bitmap file \"%1\" cannot be read: %2").arg(fileName, file.errorString()));
    return ReadBMPData(data, ColorSpace, image, error);
}

} // namespace pdf
