/*
 * Unit tests for the PDF text helpers: number formatting, string escaping, mapping text to
 * Windows-1252 bytes, and ASCII85 encoding. Tables of fixed inputs check the exact bytes produced.
 * A small local decoder then checks that encoding round-trips random data of every length from 0
 * to 39 bytes. The tests share no state and can run in any order.
 */
#include "pdf/Ascii85.h"
#include "pdf/PdfText.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace pdf_text_test_unit {

using namespace pdf;

TEST(FormatPdfNumber, RoundsToThreeDecimalsAndWritesTheShortestText)
{
    // Each row is an input and the exact text expected. For example, 128/255 is 0.50196…, which
    // rounds to 0.502, and 72/25.4 is 2.83464…, which gives 2.835.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12, "12"},
        {595.2f, "595.2"}, // as the single-precision value the writer holds
        {595.2, "595.2"},
        {128.0 / 255.0, "0.502"},
        {-0.25, "-0.25"},
        {0.0004, "0"},
        {-0.0004, "0"}, // no "-0"
        {0, "0"},
        {1190.5, "1190.5"},
        {0.5, "0.5"},
        {-3, "-3"},
        {1000000, "1000000"}, // no exponent, no thousands separator
        {123456789.125, "123456789.125"},
        {0.0625, "0.062"}, // an exact tie goes to the even digit
        {0.1875, "0.188"},
        {1.0005, "1"},     // stored a little below the tie
        {2.0005, "2.001"}, // stored a little above it
        {0.9996, "1"},
        {72.0 / 25.4, "2.835"},
        {1e-9, "0"},
    };
    // The value goes into the failure message so that a failing row names its input.
    for (const auto& c : cases)
        EXPECT_EQ(FormatPdfNumber(c.value), QByteArray(c.text)) << "value " << c.value;
}

TEST(FormatPdfNumber, NonFiniteValuesBecomeZero)
{
    // Infinity and NaN both give "0", the same as zero.
    EXPECT_EQ(FormatPdfNumber(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(FormatPdfNumber(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(EscapePdfText, EscapesBackslashAndParenthesesOnly)
{
    EXPECT_EQ(EscapePdfText("(senza titolo)"), "\\(senza titolo\\)");
    EXPECT_EQ(EscapePdfText("a\\b"), "a\\\\b");
    // The input is a backslash followed by ')'. Each character gets its own backslash, so the
    // output is three backslashes and then the parenthesis.
    EXPECT_EQ(EscapePdfText("\\)"), "\\\\\\)");
    // No octal escapes: other bytes pass unchanged.
    EXPECT_EQ(EscapePdfText("\xe9\r\t%"), "\xe9\r\t%");
}

TEST(ToWinAnsi, MapsWindows1252AndReplacesTheRest)
{
    EXPECT_EQ(ToWinAnsi(QStringLiteral("Abc 123")), "Abc 123");
    // é and ÿ have the same byte values in Windows-1252 as their code points, 0xE9 and 0xFF.
    EXPECT_EQ(ToWinAnsi(QString::fromUtf8("é ÿ")), "\xe9 \xff");
    // These characters sit in the 0x80–0x9F range, where Windows-1252 has printable characters
    // that do not match their Unicode code points.
    EXPECT_EQ(ToWinAnsi(QString::fromUtf8("€ – “ ” ™ Ÿ")), "\x80 \x96 \x93 \x94 \x99 \x9f");
    // A Greek letter and a character outside the basic plane have no byte.
    EXPECT_EQ(ToWinAnsi(QString::fromUtf8("α😀x")), "??x");
}

TEST(ASCII85Encode, KnownInputs)
{
    // A short tail of n bytes gives n + 1 characters. For example, the single word 0x00000001
    // gives the base-85 digits 0,0,0,0,1, written as "!!!!\"", because '!' stands for 0 and '"'
    // stands for 1.
    const struct {
        QByteArray in;
        const char* out;
    } cases[] = {
        {QByteArray(), "~>"},
        {QByteArray(4, '\0'), "z~>"},
        {QByteArray(8, '\0'), "zz~>"},
        {QByteArray(1, '\0'), "!!~>"},
        {QByteArray(5, '\0'), "z!!~>"},
        {QByteArray(3, '\0'), "!!!!~>"}, // a short last group is never "z"
        {"Man ", "9jqo^~>"},
        {"Man", "9jqo~>"},
        {"sure.", "F*2M7/c~>"},
        {QByteArray(4, '\xff'), "s8W-!~>"},
        {QByteArray("\x00\x00\x00\x01", 4), "!!!!\"~>"},
    };
    // The input is shown as hex because most rows hold zero bytes.
    for (const auto& c : cases)
        EXPECT_EQ(ASCII85Encode(c.in), QByteArray(c.out)) << c.in.toHex().constData();
}

namespace {

// A minimal decoder used only to check the round trip. It stops at '~', expands 'z' only at the
// start of a group, and treats every other character as a digit. Whitespace would therefore
// corrupt the result, which is why the test also checks that there is no newline.
QByteArray Ascii85Decode(const QByteArray& text)
{
    QByteArray out;
    // 64 bits are needed because five base-85 digits reach up to 85^5 − 1 = 4,437,053,124, which
    // is more than 32 bits can hold.
    quint64 v = 0;
    int n = 0;
    for (const char c : text) {
        if (c == '~')
            break;
        if (c == 'z' && n == 0) {
            out.append(QByteArray(4, '\0'));
            continue;
        }
        // Subtracting 33 maps '!' to 0 and 'u' to 84.
        v = v * 85 + quint64(c - 33);
        if (++n == 5) {
            for (int k = 3; k >= 0; --k)
                out.append(char((v >> (8 * k)) & 0xFF));
            v = 0;
            n = 0;
        }
    }
    // A tail of n characters holds n − 1 bytes. The missing digits are filled with 84 and only the
    // top bytes are kept. For example, "!!" pads to five digits and yields one zero byte.
    if (n > 0) {
        const int bytes = n - 1;
        for (int i = n; i < 5; ++i)
            v = v * 85 + 84;
        for (int k = 3; k >= 4 - bytes; --k)
            out.append(char((v >> (8 * k)) & 0xFF));
    }
    return out;
}

} // namespace

TEST(ASCII85Encode, DecodesBackToTheInputForEveryTailLength)
{
    // A fixed seed makes the data the same on every run.
    QRandomGenerator rng(20170907);
    for (int size = 0; size < 40; ++size) {
        QByteArray data(size, '\0');
        // At least a quarter of the bytes are forced to zero, so all-zero groups and their 'z'
        // form come up often.
        for (char& c : data)
            c = char(rng.bounded(4) == 0 ? 0 : rng.bounded(256));
        const QByteArray text = ASCII85Encode(data);
        EXPECT_TRUE(text.endsWith("~>"));
        EXPECT_FALSE(text.contains('\n'));
        EXPECT_EQ(Ascii85Decode(text), data) << "size " << size;
    }
}

} // namespace pdf_text_test_unit
