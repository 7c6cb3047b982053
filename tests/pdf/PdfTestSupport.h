#pragma once
// Helpers of the PDF writer tests: reading a written document back, taking
// its cross-reference table apart, building bitmap files and running the
// command-line PDF tools.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <vector>

namespace pdftest {

// The bytes of a string literal that may hold zero bytes.
template <size_t N>
QByteArray Raw(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}

inline QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

// Byte offsets of the cross-reference entries 1..n (index 0 is object 0).
struct XrefTable {
    qint64 tableOffset = -1; // where "xref" starts
    qint64 startxref = -1;   // the number after "startxref"
    int count = 0;           // the number on the "0 N" line
    std::vector<qint64> offsets;
    QList<QByteArray> entryLines; // with their CR LF
};

inline XrefTable ParseXref(const QByteArray& pdf)
{
    XrefTable t;
    const qsizetype sx = pdf.lastIndexOf("startxref\r");
    if (sx < 0)
        return t;
    const qsizetype numStart = sx + 10;
    const qsizetype numEnd = pdf.indexOf("\r\n", numStart);
    t.startxref = pdf.mid(numStart, numEnd - numStart).toLongLong();
    t.tableOffset = pdf.lastIndexOf("\r\nxref\r\n", sx) + 2;
    qsizetype pos = t.tableOffset + 6; // after "xref\r\n"
    const qsizetype lineEnd = pdf.indexOf("\r\n", pos);
    t.count = pdf.mid(pos + 2, lineEnd - pos - 2).toInt();
    pos = lineEnd + 2;
    for (int i = 0; i < t.count; ++i) {
        const QByteArray entry = pdf.mid(pos, 20);
        t.entryLines.append(entry);
        t.offsets.push_back(entry.left(10).toLongLong());
        pos += 20;
    }
    return t;
}

// The lines of the content stream of the page whose stream is object n.
inline QList<QByteArray> StreamLines(const QByteArray& pdf, int object)
{
    const QByteArray head = "\r\n" + QByteArray::number(object) + " 0 obj\r\n";
    const qsizetype start = pdf.indexOf(head);
    if (start < 0)
        return {};
    const qsizetype data = pdf.indexOf("stream\r\n", start) + 8;
    const qsizetype end = pdf.indexOf("endstream\r\n", data);
    QList<QByteArray> lines = pdf.mid(data, end - data).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return lines;
}

// Bytes of object n from its "n 0 obj" line up to and including "endobj".
inline QByteArray ObjectText(const QByteArray& pdf, int object)
{
    const QByteArray head = QByteArray::number(object) + " 0 obj\r\n";
    qsizetype start = pdf.startsWith(head) ? 0 : pdf.indexOf("\n" + head);
    if (start < 0)
        return {};
    if (start > 0)
        ++start;
    const qsizetype end = pdf.indexOf("endobj\r\n", start);
    return pdf.mid(start, end + 8 - start);
}

// A BMP file: 14-byte file header, 40-byte information header, palette (for
// 8 bits or fewer, 2^bits entries of blue, green, red, 0), then the rows as
// given (each already padded by the caller).
inline QByteArray MakeBmp(qint32 width, qint32 height, quint16 bits, const QByteArray& palette,
                          const QByteArray& rows, quint32 compression = 0)
{
    QByteArray b;
    const auto u16 = [&](quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    const quint32 offset = 54 + quint32(palette.size());
    b.append("BM");
    u32(offset + quint32(rows.size()));
    u16(0);
    u16(0);
    u32(offset);
    u32(40);
    u32(quint32(width));
    u32(quint32(height));
    u16(1);
    u16(bits);
    u32(compression);
    u32(quint32(rows.size()));
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    b.append(palette);
    b.append(rows);
    return b;
}

inline bool HaveTool(const QString& name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

struct ToolResult {
    int exitCode = -1;
    QByteArray output; // stdout and stderr
};

inline ToolResult RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    ToolResult r;
    if (!p.waitForStarted(30000))
        return r;
    p.waitForFinished(120000);
    r.output = p.readAll();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// A page rendered by pdftoppm as RGB pixels.
struct Raster {
    int width = 0;
    int height = 0;
    QByteArray rgb;
    bool valid() const { return width > 0 && height > 0 && rgb.size() >= qsizetype(width) * height * 3; }
    // Pixel at x, y counted from the top-left corner of the picture.
    QList<int> At(int x, int y) const
    {
        const qsizetype i = (qsizetype(y) * width + x) * 3;
        return {quint8(rgb[i]), quint8(rgb[i + 1]), quint8(rgb[i + 2])};
    }
};

// Renders one page at 72 dots per inch (one pixel per point).
inline Raster RenderPage(const QString& pdfPath, const QString& outPrefix, int page = 1)
{
    Raster r;
    const ToolResult t = RunTool(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdfPath,
                                  outPrefix});
    if (t.exitCode != 0)
        return r;
    const QByteArray ppm = ReadFile(outPrefix + QStringLiteral(".ppm"));
    // "P6\n<w> <h>\n255\n" then the pixels.
    QList<QByteArray> head;
    qsizetype pos = 0;
    while (head.size() < 4 && pos < ppm.size()) {
        while (pos < ppm.size() && QChar(ppm[pos]).isSpace())
            ++pos;
        qsizetype end = pos;
        while (end < ppm.size() && !QChar(ppm[end]).isSpace())
            ++end;
        head.append(ppm.mid(pos, end - pos));
        pos = end;
    }
    if (head.size() < 4 || head[0] != "P6")
        return r;
    r.width = head[1].toInt();
    r.height = head[2].toInt();
    r.rgb = ppm.mid(pos + 1);
    return r;
}

} // namespace pdftest
