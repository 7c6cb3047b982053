#pragma once
// The PDF writer: writes one PDF 1.3 document to a file as the caller goes.
//
// Calling order: set ScaleMode, then the paper size, margin, orientation,
// Title and EncodeASCII85; InitPDFFile; load fonts and images and build form
// objects (StartObject, drawing members, EndObject) while no page is open; for
// each page BeginPage, drawing and text members, EndPage; ClosePDFFile.
// Coordinates are measured from the lower-left corner of the page, Y upwards,
// in the unit of ScaleMode.
//
// The document is written into a temporary file next to the target and only
// replaces the target when ClosePDFFile finishes it, so a failed or abandoned
// document never leaves half a file behind. A member called out of that order
// (drawing with no page open, loading a font while a page is open, ...) writes
// nothing and fails instead of spoiling the document. A member that fails
// returns false (BeginPage: 0) and ErrorString() says why; the writer shows no
// messages. Once a write to the file has failed, every later member fails and
// ClosePDFFile drops the document.
#include "pdf/FontMetrics.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace platform {
class WholeFileWriter;
}

namespace pdf {

class clsPDFcreator {
public:
    clsPDFcreator();
    ~clsPDFcreator();
    clsPDFcreator(const clsPDFcreator&) = delete;
    clsPDFcreator& operator=(const clsPDFcreator&) = delete;

    // Properties. All are write-only except Pages. Lengths are given in the
    // unit of ScaleMode at the moment of the call and kept in points, so
    // ScaleMode is set before them.

    // Images loaded while on are written ASCII85-encoded.
    void SetEncodeASCII85(bool value);
    // Insets the crop box of every page and the bounding box of form objects.
    void SetMargin(float value);
    // Page width / height; each also sets PaperSize to 255.
    void SetPaperWidth(float value);
    void SetPaperHeight(float value);
    // Pages begun so far in the current document.
    qint16 Pages() const;
    // 0 points, 1 inches, 2 millimetres, 3 centimetres; any other value turns
    // every converted length into 0.
    void SetScaleMode(qint32 value);
    // 0 A4, 1 A3, 2 Letter, 3 8.5 x 12 inches; other values are only stored.
    void SetPaperSize(qint32 value);
    // 1 landscape (the pages are shown turned by 90 degrees), else portrait.
    void SetOrientation(qint32 value);
    // Document title, read by InitPDFFile.
    void SetTitle(const QString& value);

    // Folder of the generated names of InitPDFFile; the program's folder
    // (the executable's) unless set.
    void SetProgramFolder(const QString& folder);

    // Starts a new document in the file, replacing an existing one when the
    // document is closed. An empty name is replaced by "~" and hexadecimal
    // digits and ".pdf" in the program's folder, handed back in strFileName.
    // Starts clean: pages, fonts, images and form objects of an earlier
    // document are forgotten, and one still open is dropped unfinished.
    bool InitPDFFile(QString& strFileName);
    // Writes the resources, page tree, cross-reference table and trailer, and
    // puts the finished file in place.
    bool ClosePDFFile();
    // Starts a page; returns its number (from 1), or 0 on failure.
    qint16 BeginPage();
    bool EndPage();

    // Text state (not converted): word spacing, character spacing,
    // horizontal scaling in percent, rendering mode 0 to 2.
    bool SetWordSpacing(float W);
    bool SetCharSpacing(float W);
    bool SetTextHorizontalScaling(float W);
    bool SetTextRenderingMode(float W);
    // One line of text in the font loaded under FontName, Fontsize in points.
    // Align 1: right-aligned at X, 2: centred on X, else starting at X (only
    // fonts loaded with LoadFont can be measured). Rotate in degrees,
    // counter-clockwise about the start point.
    bool DrawText(float X, float Y, const QString& strTemp, const QString& FontName, float Fontsize, qint32 Align,
                  float Rotate);

    // rgb from -255 to 0: gray level -rgb/255 (0 black, -255 white); else red
    // in the low byte, green in the second, blue in the third. Below -255 fails.
    bool SetColorStroke(qint32 rgb);
    bool SetColorFill(qint32 rgb);
    // Dash pattern; both 0 gives a solid line.
    bool SetDash(float dash_on, float dash_off);
    bool SetLineWidth(float W);
    // Cap and join styles 0 to 2 and a miter limit of at least 1; other values
    // are ignored.
    bool SetLineCap(qint16 W);
    bool SetLineJoin(qint16 W);
    bool SetMiterLimit(float W);

    // Paths. Options: bit 1 stroke, bit 2 close, bit 4 fill; 0 leaves the path
    // open for further segments.
    bool MoveTo(float X, float Y);
    bool LineTo(float X, float Y, qint32 Options);
    // Lower-left corner X, Y; corners rounded with radius Ray when Ray > 0.
    bool Rectangle(float X, float Y, float xdim, float ydim, qint32 Options, float Ray);
    // Cubic Bezier from the current point through x1, y1 and X2, Y2 to X3, Y3.
    bool Curve(float x1, float y1, float X2, float Y2, float X3, float Y3, qint32 Options);
    bool DrawCircle(float X, float Y, float Ray, qint32 Options);
    // Elliptical arc as a polyline from StartAngle to EndAngle in steps of
    // Quality degrees (downwards when negative); Ratio is the vertical radius
    // as a fraction of Ray, Rotate turns the ellipse counter-clockwise. A pie
    // (or any fill) runs centre, arc, centre. A step of 0, or one too small to
    // move the angle on, is refused.
    bool Arc(float X, float Y, float Ray, float StartAngle, float EndAngle, float Ratio, bool Pie, float Rotate,
             qint16 Quality, qint32 Options);

    // Images. ColorSpace 0: colour, any other value: gray.
    // Loads an uncompressed BMP (1, 4, 8 or 24 bits) as image Name; false when
    // the file is missing, not a BMP, or one this reader refuses.
    bool LoadImgFromBMPFile(const QString& Name, const QString& strFileName, qint32 ColorSpace);
    // ImgBuf: rows bottom first, each starting on a byte; 24 bits: red, green,
    // blue (colour) or one gray byte per pixel; 1, 4, 8 bits: palette indexes,
    // most significant bits first. ImgColor: 2^ImgBPP palette entries of red,
    // green, blue (colour) or one gray byte.
    bool LoadImgFromArray(const QString& Name, const QByteArray& ImgBuf, const QByteArray& ImgColor,
                          qint32 ImgWidth, qint32 ImgHeight, quint8 ImgBPP, qint32 ColorSpace);
    // Draws image Name ImgWidth wide and ImgHeight high with its top-left
    // corner at DestX, DestY.
    bool DrawImg(const QString& Name, float DestX, float DestY, float ImgWidth, float ImgHeight);

    // Fonts. Options: 0 regular, 1 bold, 2 italic, 3 bold italic.
    // A font the viewer supplies; it has no metrics here.
    bool LoadFontStandard(const QString& Name, const QString& BaseFont, qint32 Options);
    // A font with built-in widths: "Times New Roman", "Courier New", "Symbol",
    // and Arial for any other name. Other styles than 0 to 3 fail.
    bool LoadFont(const QString& Name, const QString& BaseFont, qint32 Options);

    // Form objects: reusable drawings. Options selects the pages on which
    // BeginPage draws the form by itself: 7 every page, 2 even pages, 4 odd
    // pages, adding 8 skips page 1; 0 none (drawn only by DrawObject).
    bool StartObject(const QString& Name, qint32 Options);
    bool EndObject();
    bool DrawObject(const QString& Name);

    // Width of Phrase in the font loaded with LoadFont under FontName, in the
    // current unit, with the text state as last set; 0 for any other font.
    float Length(const QString& Phrase, const QString& FontName, float Fontsize) const;

    // Why the last member that failed failed.
    QString ErrorString() const;

private:
    enum class Phase { NoFile, Document, PageStream, FormStream };

    struct FormObjectEntry {
        QByteArray Name;
        qint32 Options = 0;
    };
    struct FontIndexEntry {
        QString Name;
        int Slot = 0; // into FontMetrics, from 1
    };

    float ToPoints(float v) const;
    float FromPoints(float p) const;
    int NewObject(int n);
    void WriteLine(const QByteArray& text);
    bool Fail(const QString& why);
    bool RequireDocument();
    bool RequireStream();
    bool WritesOk() const;
    void PaintPath(qint32 Options);
    bool SetColor(qint32 rgb, const char* grayOp, const char* rgbOp);
    bool EndStream();
    void ResetDocument();
    QString GeneratedFileName() const;

    // Properties.
    QString m_title = QStringLiteral("(senza titolo)");
    qint32 m_scaleMode = 0;
    qint32 m_paperSize = 0;
    qint32 m_orientation = 0;
    bool m_encodeASCII85 = false;
    float m_pageWidth = 595.2f;
    float m_pageHeight = 842.0f;
    float m_marginPoints = 0.0f;
    QString m_programFolder;

    // The open document.
    std::unique_ptr<platform::WholeFileWriter> m_file;
    Phase m_phase = Phase::NoFile;
    bool m_writeFailed = false;
    qint64 m_offset = 0;
    qint64 m_streamStart = 0;
    int m_streamLengthObject = 0;
    int m_highestObject = 0;
    std::vector<QByteArray> m_objectOffsets; // slot n-1 holds object n's entry
    qint16 m_pages = 0;
    QByteArray m_pageKids;
    QByteArray m_fontResources;
    QByteArray m_imageResources;
    QByteArray m_formResources;
    std::vector<FontIndexEntry> m_fontIndex;
    std::vector<FontMetricsRecord> m_fontMetrics;
    std::vector<FormObjectEntry> m_formObjects;
    float m_charSpacing = 0.0f;
    float m_wordSpacing = 0.0f;
    float m_horizontalScaling = 100.0f;

    QString m_error;
};

} // namespace pdf
