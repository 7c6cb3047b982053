#pragma once
// Printouts drawn the way the classic printer object was used: positions and
// sizes in twips (1/1440 inch) from the top-left corner of the printable
// area, a current position that text printing moves down line by line, and a
// current font. The same drawing code goes to the shared printer, to a PDF
// file, or to a recording (a list of the drawn items) that tests read.
//
// A document begins with the first thing drawn (or the first NewPage) and is
// finished by EndDoc. When the device fails, the printout keeps the first
// error, draws nothing more, and reports the error from Result(), NewPage()
// and EndDoc(); callers stop and show it with ShowPrintResult.
//
// Every PDF a printout makes (the printer makes PDF files, or the target is
// one) goes through the whole-file writer: written whole or not at all, and
// a file that cannot be written (a full disk) is named with the reason.
#include <QColor>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QImage;
class QWidget;

namespace platform {

struct PrintResult {
    bool ok = true;
    QString error;   // the description shown to the user
    // The PDF file a finished document became when the shared printer gave
    // it a name of its own (see OwnNamePdfFolder); empty otherwise.
    QString pdfFile{};
    // The PDF file a failed document could not be written to (the error
    // names it, with the reason); empty for a printer's failure.
    QString unwrittenFile{};
    explicit operator bool() const { return ok; }
    static PrintResult Failed(const QString& description) { return {false, description}; }
    static PrintResult FileFailed(const QString& description, const QString& file)
    {
        return {false, description, QString(), file};
    }
};

enum class PageOrientation { Portrait, Landscape };

// One item drawn on a recording target.
struct PrintItem {
    enum Kind { Text, Line, Box, FilledBox, NewPage, EndDoc, Picture };
    Kind kind = Text;
    double x = 0, y = 0;       // text: top-left of the text; line/box: first corner
    double x2 = 0, y2 = 0;     // line/box: second corner; text: x + width, y + height
    QString text;
    QString fontName;
    double fontSize = 0;       // points
    int fontWeight = 400;      // 100..900, 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    int drawWidth = 1;
    QColor color;
    int page = 1;              // 1-based page of the item
};

// What a recording target has seen; shared by the printouts that record into it.
struct PrintRecording {
    QVector<PrintItem> items;
    PageOrientation orientation = PageOrientation::Portrait;
    int copies = 1;
    int documents = 0;         // documents finished with EndDoc
    // The texts drawn, in order (for quick checks).
    QStringList Texts() const;
    // The items of one page (1-based page of the last document).
    QVector<PrintItem> PageItems(int page) const;
    int PageCount() const;     // pages of the items recorded
};

class Printout {
public:
    enum class Target { SharedPrinter, PdfFile, Recording };

    // The program's shared printer (platform::SharedPrinter()). title names
    // the printout: where the system has no printer, each document becomes
    // a new PDF file "<title>.pdf" in the "PDF" folder ("<title> (2).pdf",
    // ... when that name is taken), written whole: a document that fails or
    // is abandoned leaves no file.
    static std::unique_ptr<Printout> ForSharedPrinter(const QString& title);
    // A PDF file (Letter paper), replaced whole when the document ends.
    static std::unique_ptr<Printout> ForPdfFile(const QString& path);
    // A recording of the drawn items. The page is Letter paper with a printable
    // area of 11520 x 15120 twips (portrait); text is measured at 1440 dots
    // per inch, so the widths are the fonts' own.
    static std::unique_ptr<Printout> ForRecording(std::shared_ptr<PrintRecording> record);

    ~Printout();
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    Target target() const;

    // ---- Page set-up (before the first thing is drawn) ----
    void SetOrientation(PageOrientation o);
    PageOrientation Orientation() const;
    void SetCopies(int copies);
    int Copies() const;

    // Size of the printable area in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // ---- Current position, twips ----
    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);
    void SetCurrentXY(double x, double y);

    // ---- Current font and colours ----
    void SetFontName(const QString& name);
    QString FontName() const;
    void SetFontSize(double points);
    double FontSize() const;
    void SetFontBold(bool bold);        // weight 700 / 400
    bool FontBold() const;              // weight above 550
    void SetFontWeight(int weight);     // 100..900
    int FontWeight() const;
    void SetFontItalic(bool italic);
    bool FontItalic() const;
    void SetFontUnderline(bool underline);
    bool FontUnderline() const;
    void SetForeColor(const QColor& color);   // text and lines; black at start
    QColor ForeColor() const;
    void SetDrawWidth(int width);             // line width in device dots (1 = thinnest)
    int DrawWidth() const;

    // ---- Drawing ----
    // Prints text at the current position, then moves to the start of the
    // next line (CurrentX 0, CurrentY one text height lower). Print() alone
    // prints an empty line.
    void Print(const QString& text = QString());
    // Prints text at the current position and leaves the position just after
    // it on the same line (the classic print with a trailing semicolon).
    void PrintInline(const QString& text);
    // Width and height in twips of text in the current font; the height of
    // an empty text is the height of one line.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QString()) const;
    // A line from (x1, y1) to (x2, y2); the current position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    // A rectangle with corners (x1, y1) and (x2, y2), outlined, or filled
    // with fill (outline in the fore colour) when fill is valid.
    void Box(double x1, double y1, double x2, double y2, const QColor& fill = QColor());
    // Paints a picture with its top-left corner at (x, y), at its natural
    // size (its own dots per inch; 96 when it names none). The current
    // position does not move.
    void PaintPicture(const QImage& picture, double x, double y);
    // Ends the page and starts the next; the position returns to 0, 0.
    PrintResult NewPage();
    // Ends the document and sends it to its target.
    PrintResult EndDoc();
    // Abandons the document (nothing more is drawn; a PDF is not finished).
    void KillDoc();

    // The first error met, or success.
    PrintResult Result() const;
    bool Failed() const;
    int Page() const;   // 1-based page being drawn

    struct Impl;
private:
    explicit Printout(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// The printout every report uses for the printer: the shared printer, unless a
// test (or a caller) has set a maker of its own. title names the printout
// (see ForSharedPrinter), as the user knows it: "Standard Picksheet".
std::unique_ptr<Printout> NewPrinterPrintout(const QString& title);
// Sets the maker used by NewPrinterPrintout; an empty function restores the
// shared printer.
void SetPrinterPrintoutMaker(std::function<std::unique_ptr<Printout>()> maker);

// The two titles of the print-error box.
inline constexpr const char* kPrintErrorTitle = "Unable To Print, Please Check Your Printer";
inline constexpr const char* kPicksheetPrintErrorTitle = "Unable to Print, Please check your Printer";

// Shows a print error: the description in a warning box titled
// "Unable To Print, Please Check Your Printer" (reports and displays) or, with
// picksheetTitle, "Unable to Print, Please check your Printer" (the printed
// picksheets, the weekly NFL results and the printed score sheet).
void ShowPrintError(const QString& description, bool picksheetTitle = false,
                    QWidget* parent = nullptr);

// The title of the box of a PDF file that could not be written: no printer
// is to blame.
inline constexpr const char* kPdfNotSavedTitle = "Printout Not Saved As PDF";

// After a printout that became a PDF file of its own name (r.pdfFile set):
// "The printout was saved as a PDF file:" and the file's full path, in an
// information box. Nothing for any other result.
void ShowSavedPdf(const PrintResult& r, QWidget* parent = nullptr);
// The end of a print: a PDF file that could not be written under
// kPdfNotSavedTitle with the error (which names the file and the reason),
// another error as ShowPrintError shows it, else ShowSavedPdf.
void ShowPrintResult(const PrintResult& r, bool picksheetTitle = false, QWidget* parent = nullptr);
inline constexpr const char* kSavedPdfTitle = "Printout Saved As PDF";

} // namespace platform
