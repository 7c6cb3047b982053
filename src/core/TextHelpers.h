#pragma once
// Small text routines shared by every window: replace, trim a set of
// characters, find the last occurrence, split a display address, colour
// numbers as HTML colour text, number text, HTML escaping, and the reading of
// the number a text begins with.
#include <QString>
#include <QtGlobal>

#include <concepts>
#include <type_traits>

// Returns text with occurrences of find replaced by replacement, searching
// from the 1-based position start. At most count replacements are made (-1 =
// all). A replacement is never searched again. The text comes back unchanged
// when find is empty or when replacement equals find without regard to case.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement,
                    int start = 1, int count = -1,
                    Qt::CaseSensitivity compare = Qt::CaseSensitive);

// Removes from both ends of text every character that belongs to set
// (membership tested without regard to case).
void TrimCharacters(QString& text, const QString& set);

// 1-based position of the last occurrence of find in text, 0 when absent.
// start counts from the end of the text: 1 searches the whole text.
int FindLast(const QString& text, const QString& find, int start = 1,
             Qt::CaseSensitivity compare = Qt::CaseSensitive);

// Splits "Name <address>" into its name and address. Without "<" the name is
// empty and the address is the whole text. Both parts lose surrounding
// blanks, commas, semicolons, angle brackets and quotes.
void SplitAddress(const QString& displayAddress, QString& name, QString& address);

// "#RRGGBB" of a colour number that holds red in its lowest byte, then green,
// then blue (the highest byte is ignored).
QString ColorToHtml(quint32 color);
// "#000000" or "#FFFFFF", whichever stands out more as text on the colour
// number's background: white on dark colours, black on light ones.
QString ContrastingHtmlColor(quint32 background);

// The number a text begins with: leading blanks skipped, then an optional
// sign, digits with an optional decimal point and an optional exponent
// ("1.5e3"). 0 when the text does not begin with a number. A number too large
// for a double gives 0 and sets *tooLarge.
double LeadingNumber(const QString& text, bool* tooLarge = nullptr);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// Number as text: whole numbers without a fraction ("7"), others with the
// fewest digits that give the value back ("3.5", "-2.5"); never an exponent,
// always '.' as the decimal point. A float is written with the digits of a
// float (1.1f gives "1.1").
QString FormatNumber(double value);
QString FormatNumber(float value);
// Reads a number back as FormatNumber wrote it, also a value that is no
// finite number ("inf", "-inf", "nan"); otherwise as LeadingNumber.
double NumberFromFormatted(const QString& text);
template <std::integral T>
QString FormatNumber(T value)
{
    if constexpr (std::is_signed_v<T>)
        return QString::number(static_cast<qint64>(value));
    else
        return QString::number(static_cast<quint64>(value));
}

// Escapes & < > " ' for text of members written into pages.
QString HtmlEscape(const QString& text);

// A multi-line box's text as a text file keeps it: every line break (LF as
// the box holds it, CR LF, or a lone CR) as CR LF, and one CR LF after the
// text.
QString BoxTextToFileText(const QString& boxText);
// The box's text back from such a file: the line end after the text is
// dropped (CR LF, or LF or a lone CR as a file written by hand may end, or
// what is left of a CR LF cut after its CR; a file that lacks one, being
// cut, is taken whole) and every line end (CR LF, LF or a lone CR) becomes
// the box's line break. A text read back and written unchanged gives the
// same file, and a file with LF or lone CR ends gets CR LF ends and no added
// line.
QString FileTextToBoxText(const QString& fileText);
// Whether a text file's text ends with a whole line end: LF (alone or after
// a CR), or a lone CR where the file's line ends are not CR LF (old Mac
// ends). One that does not was cut; so was one of CR LF ends that ends in a
// CR, cut between the CR and the LF.
bool EndsWithLineEnd(QStringView text);

// Number with a fixed count of decimals, as the "#0.0" and "#0.00" formats
// print it: at least one whole digit, '.' always, the printed digits rounded
// half away from zero (56.25 gives "56.3", 0.125 gives "0.13"). A double is
// read to its 15 significant digits and a float to its own digits first, so
// 0.15 gives "0.2". A value that rounds to zero has no sign.
// wholeDigits pads the whole part with leading zeros to at least that many
// digits: the "#00.0" format is FormatFixed(value, 1, 2) (5.25 gives "05.3").
QString FormatFixed(double value, int decimals, int wholeDigits = 1);
QString FormatFixed(float value, int decimals, int wholeDigits = 1);

// Text for the inside of a JavaScript string literal in a page's script:
// backslash and both quotes escaped, control characters and U+2028/U+2029
// as \uXXXX, and "<", ">" and "&" as \u003C, \u003E and \u0026 so that no
// text can close the script. Text of members goes through HtmlEscape first
// when the script writes it into the page.
QString JsStringEscape(const QString& text);
