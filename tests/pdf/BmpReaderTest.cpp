/*
 * Tests ReadBMPData and ReadBMPFile on BMP images built in memory by MakeBmp, altered one header
 * field at a time with PutU32, or read from a fixture file. Each success case checks the BmpImage
 * the reader fills: width, height, depth, the row bytes with their padding dropped, and the
 * palette as three bytes an entry, or one gray byte when the second argument is 1. Each refusal
 * must return false, leave the image empty and name its cause in the message. The message is
 * matched on a single word, so its exact wording is free to change.
 */
#include "PdfTestSupport.h"

#include "pdf/BmpReader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace bmp_reader_test_unit {

using namespace pdf;
using pdftest::MakeBmp;

namespace {

// Palette entry as stored: blue, green, red, reserved.
QByteArray Entry(quint8 r, quint8 g, quint8 b)
{
    // Starting from an empty QByteArray makes each + append one byte; adding the chars on their
    // own would sum them as integers.
    return QByteArray() + char(b) + char(g) + char(r) + char(0);
}

// char(v) keeps the low eight bits, so 255 and 0xEE both go in as single bytes.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Overwrites four bytes already in b, low byte first, which is how BMP header fields are stored,
// so b must be at least at + 4 long. For example, 146 written at 10 gives 92 00 00 00.
void PutU32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

TEST(ReadBMPData, TwentyFourBitsDropsRowPaddingAndTurnsBgrIntoRgb)
{
    // 1 pixel wide: 3 data bytes and 1 pad byte per row; bottom row first.
    const QByteArray rows = Bytes({0x03, 0x02, 0x01, 0xEE, 0x30, 0x20, 0x10, 0xEE});
    const QByteArray file = MakeBmp(1, 2, 24, {}, rows);
    BmpImage img;
    QString why;
    ASSERT_TRUE(ReadBMPData(file, 0, img, &why)) << why.toStdString();
    EXPECT_EQ(img.width, 1);
    EXPECT_EQ(img.height, 2);
    EXPECT_EQ(img.bitsPerPixel, 24);
    // Rows stay in stored order, bottom row first. Each pixel's bytes are reversed, so 03 02 01
    // becomes 01 02 03, and the 0xEE pad bytes are gone.
    EXPECT_EQ(img.pixels, Bytes({0x01, 0x02, 0x03, 0x10, 0x20, 0x30}));
    EXPECT_TRUE(img.palette.isEmpty());

    // 2 pixels wide: 6 data bytes and 2 pad bytes; gray gives one byte a pixel.
    const QByteArray rows2 = Bytes({255, 255, 255, 0, 0, 0, 0xEE, 0xEE});
    // With 1 as the second argument a 24-bit pixel becomes one gray byte: white gives 255, because
    // 262.65 is capped, and black gives 0.
    ASSERT_TRUE(ReadBMPData(MakeBmp(2, 1, 24, {}, rows2), 1, img, &why));
    EXPECT_EQ(img.pixels, Bytes({255, 0}));
}

TEST(ReadBMPData, IndexedDepthsKeepTheRowBytesAndReadThePalette)
{
    // 1 bit, 8 pixels wide: 1 data byte and 3 pad bytes per row; 2 entries.
    const QByteArray pal1 = Entry(0, 0, 0) + Entry(255, 255, 255);
    BmpImage img;
    QString why;
    ASSERT_TRUE(ReadBMPData(MakeBmp(8, 2, 1, pal1, Bytes({0xA5, 1, 2, 3, 0x5A, 4, 5, 6})), 0, img, &why));
    // Indexed rows keep their packed bits untouched; only the three pad bytes after each data byte
    // are removed.
    EXPECT_EQ(img.pixels, Bytes({0xA5, 0x5A}));
    EXPECT_EQ(img.palette, Bytes({0, 0, 0, 255, 255, 255}));
    ASSERT_TRUE(ReadBMPData(MakeBmp(8, 2, 1, pal1, Bytes({0xA5, 1, 2, 3, 0x5A, 4, 5, 6})), 1, img, &why));
    // In gray mode each palette entry becomes a single byte.
    EXPECT_EQ(img.palette, Bytes({0, 255})); // white is capped at 255

    // 4 bits, 3 pixels wide: ceil(12 / 8) = 2 data bytes, 2 pad bytes; 16 entries.
    QByteArray pal4;
    for (int i = 0; i < 16; ++i)
        pal4 += Entry(quint8(i), quint8(2 * i), quint8(3 * i));
    ASSERT_TRUE(ReadBMPData(MakeBmp(3, 1, 4, pal4, Bytes({0x12, 0x30, 9, 9})), 0, img, &why));
    EXPECT_EQ(img.bitsPerPixel, 4);
    // 3 pixels of 4 bits are 12 bits, rounded up to 2 bytes; the pad bytes 9 9 are dropped.
    EXPECT_EQ(img.pixels, Bytes({0x12, 0x30}));
    ASSERT_EQ(img.palette.size(), 48);
    // Entry 5 was stored as Entry(5, 10, 15) and comes back in red, green, blue order.
    EXPECT_EQ(img.palette.mid(3 * 5, 3), Bytes({5, 10, 15}));

    // 8 bits, 5 pixels wide: 5 data bytes, 3 pad bytes; 256 entries.
    QByteArray pal8;
    for (int i = 0; i < 256; ++i)
        pal8 += Entry(quint8(i), 0, 0);
    ASSERT_TRUE(ReadBMPData(MakeBmp(5, 1, 8, pal8, Bytes({1, 2, 3, 4, 5, 0, 0, 0})), 1, img, &why));
    EXPECT_EQ(img.pixels, Bytes({1, 2, 3, 4, 5}));
    ASSERT_EQ(img.palette.size(), 256);
    // An 8-bit gray palette has one byte for each of its 256 entries, computed with the same
    // GrayOf that the reader exposes.
    EXPECT_EQ(quint8(img.palette[200]), GrayOf(200, 0, 0));
}

TEST(ReadBMPData, GrayLevels)
{
    // The worked values in these comments fit weights 0.33, 0.59 and 0.11 with the fraction
    // dropped: 255 x 0.33 = 84.15 gives 84. The weights sum to 1.03, which is why white reaches
    // 262.65 and needs the cap.
    EXPECT_EQ(GrayOf(0, 0, 0), 0);
    EXPECT_EQ(GrayOf(255, 255, 255), 255); // 262.65 is capped
    EXPECT_EQ(GrayOf(255, 0, 0), 84);      // 84.15
    EXPECT_EQ(GrayOf(0, 255, 0), 150);     // 150.45
    EXPECT_EQ(GrayOf(0, 0, 255), 28);      // 28.05
    EXPECT_EQ(GrayOf(10, 20, 30), 18);     // 3.3 + 11.8 + 3.3 = 18.4
}

TEST(ReadBMPData, LaterHeaderVersionsAndShortPalettesAreRead)
{
    // A 124-byte header puts the palette at 14 + 124.
    QByteArray file = MakeBmp(8, 1, 1, Entry(10, 20, 30) + Entry(40, 50, 60), Bytes({0xF0, 0, 0, 0}));
    // Offset 54 (14 + 40) is where a 40-byte information header ends. Inserting 84 zero bytes
    // there grows the header to 124 bytes and pushes the palette and the pixels back.
    file.insert(54, QByteArray(124 - 40, '\0'));
    // The pixel offset and the header size must both be patched to match: 14 + 124 + 8 = 146,
    // where 8 is two palette entries of 4 bytes.
    PutU32(file, 10, 14 + 124 + 8);
    PutU32(file, 14, 124);
    BmpImage img;
    QString why;
    ASSERT_TRUE(ReadBMPData(file, 0, img, &why)) << why.toStdString();
    EXPECT_EQ(img.palette, Bytes({10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(img.pixels, Bytes({0xF0}));

    // An 8-bit file that says it uses 2 colours may end its palette there:
    // entries the file still holds are read as they stand (here the pixel
    // row), those past its end stay black.
    QByteArray small = MakeBmp(1, 1, 8, Entry(1, 2, 3) + Entry(4, 5, 6), Bytes({1, 0, 0, 0}));
    // Offset 46 (14 + 32) is the colours-used field of the information header. Setting it to 2
    // shortens the palette the reader expects.
    PutU32(small, 46, 2);
    ASSERT_TRUE(ReadBMPData(small, 0, img, &why)) << why.toStdString();
    // The returned palette is still 256 entries of 3 bytes, 768 in all, whatever the colours-used
    // count says.
    ASSERT_EQ(img.palette.size(), 768);
    EXPECT_EQ(img.palette.left(6), Bytes({1, 2, 3, 4, 5, 6}));
    // The third entry is read from the pixel row bytes 1 0 0 0, taken as blue 1, green 0, red 0,
    // and so returns as 0 0 1.
    EXPECT_EQ(img.palette.mid(6, 3), Bytes({0, 0, 1}));
    // 768 - 9 = 759 bytes: the other 253 entries lie past the end of the file and stay zero.
    EXPECT_EQ(img.palette.mid(9), QByteArray(759, '\0'));
}

TEST(ReadBMPData, RefusesWhatItCannotReadSafely)
{
    // A 2 x 2 24-bit image needs 16 pixel bytes: two rows of 6 data bytes plus 2 pad bytes each.
    const QByteArray good = MakeBmp(2, 2, 24, {}, QByteArray(16, '\x7f'));
    const QByteArray pal1 = Entry(0, 0, 0) + Entry(255, 255, 255);

    // Each patched file copies good and overwrites one 32-bit field, so every case differs from a
    // readable file in one place only.
    const auto patched = [&](int at, quint32 v) {
        QByteArray b = good;
        PutU32(b, at, v);
        return b;
    };
    QByteArray depth16 = good;
    // Offset 28 holds the bits per pixel; only its low byte is changed.
    depth16[28] = 16;
    QByteArray depth32 = good;
    depth32[28] = 32;
    QByteArray noSignature = good;
    noSignature[1] = 'X';
    // An 8-bit file implies 256 palette entries of 4 bytes each, but only 40 bytes stand between
    // the header and the pixels.
    QByteArray shortPalette = MakeBmp(1, 1, 8, QByteArray(40, '\0'), Bytes({0, 0, 0, 0}));

    const struct {
        const char* what;
        QByteArray file;
        const char* reason; // a word the message must hold
    } cases[] = {
        {"empty file", QByteArray(), "empty"},
        {"no BM signature", noSignature, "not a BMP"},
        {"header cut short", good.left(30), "truncated"},
        {"16 bits per pixel", depth16, "16 bits"},
        {"32 bits per pixel", depth32, "32 bits"},
        {"RLE compression", patched(30, 1), "compressed"},
        {"core header of 12 bytes", patched(14, 12), "header"},
        {"top-down rows", patched(22, quint32(-2)), "Top-down"},
        {"zero width", patched(18, 0), "invalid"},
        {"zero height", patched(22, 0), "invalid"},
        {"negative width", patched(18, quint32(-5)), "invalid"},
        {"pixel data one byte short", good.left(good.size() - 1), "truncated"},
        {"width far beyond the data", patched(18, 0x7FFFFFFF), "truncated"},
        {"height far beyond the data", patched(22, 0x7FFFFFFF), "truncated"},
        {"pixel offset past the end", patched(10, 0xFFFFFFF0), "truncated"},
        {"pixel offset inside the header", patched(10, 20), "header"},
        {"information header past the end", patched(14, 0x7FFFFFFF), "truncated"},
        {"palette cut short", shortPalette, "palette"},
        {"1-bit rows cut short", MakeBmp(8, 3, 1, pal1, Bytes({1, 0, 0, 0, 2, 0, 0, 0})), "truncated"},
    };
    for (const auto& c : cases) {
        BmpImage img;
        QString why;
        EXPECT_FALSE(ReadBMPData(c.file, 0, img, &why)) << c.what;
        EXPECT_TRUE(why.contains(QLatin1String(c.reason), Qt::CaseInsensitive))
            << c.what << ": " << why.toStdString();
        // Each case uses a fresh BmpImage, so these checks show that a refused read writes nothing
        // into it.
        EXPECT_TRUE(img.pixels.isEmpty()) << c.what;
        EXPECT_EQ(img.width, 0) << c.what;
    }
}

TEST(ReadBMPFile, MissingFileAndTruncatedFixtureAreRefused)
{
    QTemporaryDir dir;
    BmpImage img;
    QString why;
    EXPECT_FALSE(ReadBMPFile(dir.filePath(QStringLiteral("none.bmp")), 0, img, &why));
    EXPECT_TRUE(why.contains(QLatin1String("does not exist")));
    // The failed read must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.bmp"))));

    // A 4 x 4 24-bit picture whose last row was cut off in transfer.
    const QString fixture = QStringLiteral(QB_FIXTURES_DIR "/pdf/truncated-24bit.bmp");
    // ASSERT stops the test here when the fixture is absent, so the refusal below is never checked
    // against a missing path.
    ASSERT_TRUE(QFile::exists(fixture));
    EXPECT_FALSE(ReadBMPFile(fixture, 0, img, &why));
    EXPECT_TRUE(why.contains(QLatin1String("truncated"))) << why.toStdString();

    const QString good = dir.filePath(QStringLiteral("good.bmp"));
    ASSERT_TRUE(pdftest::WriteFile(good, MakeBmp(1, 1, 24, {}, Bytes({0, 0, 255, 0}))));
    ASSERT_TRUE(ReadBMPFile(good, 0, img, &why));
    // The single pixel stored as 0 0 255 (blue, green, red) reads back as red, 255 0 0.
    EXPECT_EQ(img.pixels, Bytes({255, 0, 0}));
}

} // namespace bmp_reader_test_unit
