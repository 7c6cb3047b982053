/*
 * Encodes bytes as ASCII85. Each four-byte group, read big-endian as one 32-bit value, becomes
 * five base-85 digits offset by 33, and a full group of zeros becomes z.
 */
#include "pdf/Ascii85.h"

namespace pdf {

QByteArray ASCII85Encode(const QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size() / 4 * 5 + 7);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    for (qsizetype i = 0; i < size; i += 4) {
        const int count = static_cast<int>(qMin<qsizetype>(4, size - i));
        quint32 v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 8) | (k < count ? bytes[i + k] : 0u);
        if (count == 4 && v == 0) {
            out.append('z');
            continue;
        }
        char digits[5];
        for (int k = 4; k >= 0; --k) {
            digits[k] = static_cast<char>(v % 85 + 33);
            v /= 85;
        }
        // A short last group is zero-padded and keeps count + 1 digits, so two bytes give three
        // characters.
        out.append(digits, count + 1);
    }
    out.append("~>");
    return out;
}

} // namespace pdf
