/*
 * Appends fixed-record fields to a growing QByteArray (ByteWriter) and reads them back from a raw
 * pointer in the same order (ByteReader). 16-bit and float values are written low byte first
 * whatever the host order, and text is a blank-padded Windows-1252 field of fixed width. The
 * reader checks no bounds, so the caller must supply at least as many bytes as it reads.
 */
#pragma once
// Little-endian field-by-field serialization of the fixed-record data files.
#include "platform/Windows1252.h"

#include <QByteArray>
#include <QString>
#include <cstring>
#include <cstdint>

struct ByteWriter {
    QByteArray data;
    void u8(quint8 v) { data.append(static_cast<char>(v)); }
    void i16(qint16 v)
    {
        // Going through the unsigned type keeps the shift well defined for negative values: -2
        // becomes 0xFFFE and is written as FE FF.
        const auto u = static_cast<quint16>(v);
        u8(static_cast<quint8>(u & 0xFF));
        u8(static_cast<quint8>(u >> 8));
    }
    void f32(float v)
    {
        std::uint32_t u;
        // Copies the float's IEEE bit pattern into an integer, so its four bytes can be written
        // low byte first.
        std::memcpy(&u, &v, 4);
        for (int i = 0; i < 4; ++i)
            u8(static_cast<quint8>((u >> (8 * i)) & 0xFF));
    }
    void bytes(const void* p, int n) { data.append(static_cast<const char*>(p), n); }
    // Fixed-length Windows-1252 text, padded with blanks on the right.
    void text(const QString& s, int width)
    {
        // Longer text is cut to the width and shorter text is padded: "Smith" at width 8 becomes
        // "Smith" followed by three blanks.
        QByteArray b = platform::ToWindows1252(s).left(width);
        b.append(QByteArray(width - b.size(), ' '));
        data.append(b);
    }
};

struct ByteReader {
    const char* p;
    explicit ByteReader(const char* bytes) : p(bytes) {}
    quint8 u8() { return static_cast<quint8>(*p++); }
    qint16 i16()
    {
        const quint16 lo = u8();
        const quint16 hi = u8();
        // Rebuilds the value from its two bytes: FE FF gives 0xFFFE, which reads back as -2.
        return static_cast<qint16>(lo | (hi << 8));
    }
    float f32()
    {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<std::uint32_t>(u8()) << (8 * i);
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    void bytes(void* out, int n)
    {
        std::memcpy(out, p, static_cast<size_t>(n));
        p += n;
    }
    QString text(int width)
    {
        // The pointer always moves on by the full width, whatever the text holds.
        QString s = platform::FromWindows1252(p, width);
        p += width;
        return s;
    }
};
