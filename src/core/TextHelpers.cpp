/*
 * Stateless text routines: 1-based replace and reverse search, trimming by a set of characters,
 * splitting a displayed mail address, colours as HTML, reading the number a text starts with,
 * half-even rounding, number formatting without exponents, HTML and JavaScript escaping, and
 * conversion between CR LF file text and LF box text. FormatNumber's "inf" and "nan" texts are
 * read back by NumberFromFormatted, and BoxTextToFileText and FileTextToBoxText undo each other.
 * Fixed formatting runs formatFixed, then roundDigits, then padWholeDigits.
 */
#include "core/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// start is 1-based, and anything below 1 counts as 1. A negative count replaces every match and a
// positive count replaces at most that many.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement,
                    int start, int count, Qt::CaseSensitivity compare)
{
    // The text comes back unchanged when find is empty, when count is 0, or when the replacement
    // equals find in any letter case, whatever compare says.
    if (find.isEmpty() || replacement.compare(find, Qt::CaseInsensitive) == 0 || count == 0)
        return text;
    QString result = text;
    int made = 0;
    qsizetype p = result.indexOf(find, qMax(start, 1) - 1, compare);
    while (p >= 0) {
        result.replace(p, find.size(), replacement);
        ++made;
        if (count > 0 && made >= count)
            break;
        // The search resumes after the inserted text, so a replacement that contains find is not
        // matched again: "aXa" with "a" to "ab" gives "abXab".
        p = result.indexOf(find, p + replacement.size(), compare);
    }
    return result;
}

// Characters are matched against set without regard to case, from each end, until one is not in
// the set.
void TrimCharacters(QString& text, const QString& set)
{
    qsizetype first = 0;
    while (first < text.size() && set.contains(text[first], Qt::CaseInsensitive))
        ++first;
    qsizetype last = text.size() - 1;
    while (last >= first && set.contains(text[last], Qt::CaseInsensitive))
        --last;
    // When every character is in the set, first is the size and the length is 0, so the text
    // becomes empty.
    text = text.mid(first, last - first + 1);
}

// Returns the 1-based start of the last match, or 0 when there is none. start counts from the end
// of the text, so the match must end at least start-1 characters before the end.
int FindLast(const QString& text, const QString& find, int start, Qt::CaseSensitivity compare)
{
    if (text.isEmpty() || find.isEmpty())
        return 0;
    QString reversedText = text;
    std::reverse(reversedText.begin(), reversedText.end());
    QString reversedFind = find;
    std::reverse(reversedFind.begin(), reversedFind.end());
    const qsizetype from = qMax(start, 1) - 1;
    if (from >= reversedText.size())
        return 0;
    // Searching the reversed text forward finds the last match first. For "abcab" and "ab" with
    // start 1, the reversed text is "bacba" and "ba" is found at 0, giving 5-1-2+2 = 4. With start
    // 2 it is found at 3, giving 1.
    const qsizetype found = reversedText.indexOf(reversedFind, from, compare);
    if (found < 0)
        return 0;
    const qsizetype p = found + 1;
    return int(text.size() - p - find.size() + 2);
}

void SplitAddress(const QString& displayAddress, QString& name, QString& address)
{
    // "Joe <joe@host>" splits into "Joe " and "<joe@host>", and trimming then leaves "Joe" and
    // "joe@host". Without '<' the name is empty and the whole text is the address.
    const qsizetype p = displayAddress.indexOf(QLatin1Char('<'));
    if (p >= 0) {
        name = displayAddress.left(p);
        address = displayAddress.mid(p);
    } else {
        name.clear();
        address = displayAddress;
    }
    const QString set = QStringLiteral(" ,;<>\"'");
    TrimCharacters(name, set);
    TrimCharacters(address, set);
}

// Red is in the low byte and blue in bits 16-23, so 0x0000FF gives "#FF0000".
QString ColorToHtml(quint32 color)
{
    const uint red = color & 0xFF;
    const uint green = (color >> 8) & 0xFF;
    const uint blue = (color >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString ContrastingHtmlColor(quint32 background)
{
    // The text colour of the greater contrast ratio: the background's relative
    // luminance from its linear channels, black above the point where both
    // ratios are equal.
    auto linear = [](quint32 channel) {
        // Channel scaled to 0..1, then made linear with the sRGB curve.
        const double c = (channel & 0xFF) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Mid grey 0x808080 gives a linear channel of about 0.216 and so a luminance of about 0.216.
    // That is above 0.179, so the text is black.
    const double luminance =
        0.2126 * linear(background) + 0.7152 * linear(background >> 8) + 0.0722 * linear(background >> 16);
    return luminance > 0.179 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
}

// Reads the number at the start of text and ignores anything after it. tooLarge is set only when
// that number is too large for a double, and the result is then 0.
double LeadingNumber(const QString& text, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto at = [&](qsizetype k) { return k < n ? text[k].unicode() : char16_t(0); };
    auto isDigit = [&](qsizetype k) { return at(k) >= u'0' && at(k) <= u'9'; };

    // Only space, tab, CR and LF are skipped.
    while (at(i) == u' ' || at(i) == u'\t' || at(i) == u'\r' || at(i) == u'\n')
        ++i;

    std::string lexeme;
    // A '+' is dropped because std::from_chars does not accept a leading plus sign.
    if (at(i) == u'-' || at(i) == u'+') {
        if (at(i) == u'-')
            lexeme += '-';
        ++i;
    }
    std::string intDigits, fracDigits;
    while (isDigit(i))
        intDigits += char(at(i++));
    if (at(i) == u'.') {
        ++i;
        while (isDigit(i))
            fracDigits += char(at(i++));
    }
    // A sign or point with no digit after it, such as "-" or ".", gives 0.
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    // Exponent, only when at least one digit follows the marker.
    long long exponent = 0;
    std::string exponentText;
    // "12e" and "12e+" keep no exponent, so they read as 12.
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype k = i + 1;
        bool negative = false;
        if (at(k) == u'-' || at(k) == u'+') {
            negative = at(k) == u'-';
            ++k;
        }
        if (isDigit(k)) {
            while (isDigit(k)) {
                // Accumulation stops near 10^8, which keeps a long run of exponent digits from
                // overflowing long long while staying far beyond a double's range.
                if (exponent < 100000000)
                    exponent = exponent * 10 + (at(k) - u'0');
                ++k;
            }
            if (negative)
                exponent = -exponent;
            exponentText = "e" + std::to_string(exponent);
        }
    }

    // Rebuilt as sign, whole digits ("0" when there are none), fraction and exponent: " +.5e2x"
    // becomes "0.5e2", which is 50.
    lexeme += (intDigits.empty() ? std::string("0") : intDigits);
    if (!fracDigits.empty())
        lexeme += "." + fracDigits;
    lexeme += exponentText;

    double value = 0.0;
    const auto r = std::from_chars(lexeme.data(), lexeme.data() + lexeme.size(), value);
    // "1e400" has one significant whole digit, so its magnitude is 1+400 > 0 and tooLarge is set.
    // "0.001e-400" has two leading fraction zeros, so its magnitude is -2-400, and it gives 0
    // without the flag.
    if (r.ec == std::errc::result_out_of_range) {
        // Decide between a number too large and one too small to be held:
        // the decimal magnitude is the count of significant whole digits (or
        // minus the zeros that lead the fraction) plus the exponent.
        const auto firstSignificant = intDigits.find_first_not_of('0');
        long long magnitude;
        if (firstSignificant != std::string::npos) {
            magnitude = static_cast<long long>(intDigits.size() - firstSignificant);
        } else {
            const auto nz = fracDigits.find_first_not_of('0');
            // Digits that are all zero give 0.
            if (nz == std::string::npos)
                return 0.0;
            magnitude = -static_cast<long long>(nz);
        }
        magnitude += exponent;
        if (magnitude > 0) {
            if (tooLarge)
                *tooLarge = true;
        }
        return 0.0;
    }
    if (r.ec != std::errc())
        return 0.0;
    return value;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 (floor -3 is odd).
// Infinity and NaN come back as they are.
double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff > 0.5)
        return floorValue + 1.0;
    if (diff < 0.5)
        return floorValue;
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

namespace {
// Fixed notation with the shortest digits that read back to the same value, never an exponent:
// 1e20 gives "100000000000000000000" and 0.1 gives "0.1".
template <typename F>
QString formatFloating(F value)
{
    if (!std::isfinite(value))
        return QString::number(double(value));
    // Zero, -0.0 included, is written "0", so it never shows a sign.
    if (value == 0)
        return QStringLiteral("0");
    char buffer[512];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // A text that does not fit the buffer falls back to 17 significant digits in 'g' style.
    if (r.ec != std::errc())
        return QString::number(double(value), 'g', 17);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}
} // namespace

QString FormatNumber(double value)
{
    return formatFloating(value);
}

QString FormatNumber(float value)
{
    return formatFloating(value);
}

double NumberFromFormatted(const QString& text)
{
    const QString t = text.trimmed();
    // Accepts the texts that QString::number writes for non-finite values, so FormatNumber's
    // output for them reads back.
    if (t == QLatin1String("inf") || t == QLatin1String("+inf"))
        return std::numeric_limits<double>::infinity();
    if (t == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    if (t == QLatin1String("nan") || t == QLatin1String("-nan"))
        return std::numeric_limits<double>::quiet_NaN();
    return LeadingNumber(t);
}

QString HtmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString BoxTextToFileText(const QString& boxText)
{
    QString text = boxText;
    // CR LF is turned into LF before lone CRs are, so one line end never becomes two. Every line
    // end then becomes CR LF, and one more is appended: "a\rb" gives "a\r\nb\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text + QStringLiteral("\r\n");
}

QString FileTextToBoxText(const QString& fileText)
{
    QString text = fileText;
    // Only one trailing line end is dropped: "a\r\nb\r\n" gives "a\nb", and "a\n\n" gives "a\n".
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

bool EndsWithLineEnd(QStringView text)
{
    if (text.endsWith(QLatin1Char('\n')))
        return true;
    // A trailing CR counts only when the text has no CR LF anywhere: "a\r\nb\r" gives false.
    return text.endsWith(QLatin1Char('\r')) && !text.contains(QStringLiteral("\r\n"));
}

namespace {
// digits: the significant digits; pointPos: how many of them stand before the
// decimal point (may be negative or beyond the digits).
QString roundDigits(bool negative, const std::string& digits, int pointPos, int decimals)
{
    // Rounds half up on the first dropped digit only, with the carry running left. For digits
    // "9995", pointPos 1 and decimals 2, the kept digits "999" become "1000", giving "10.00".
    if (decimals < 0)
        decimals = 0;
    std::string whole, fraction;
    // For pointPos -2 and digits "5", the whole part is "0" and the fraction "005".
    if (pointPos <= 0) {
        whole = "0";
        fraction = std::string(std::size_t(-pointPos), '0') + digits;
    } else if (pointPos >= int(digits.size())) {
        whole = digits + std::string(std::size_t(pointPos) - digits.size(), '0');
    } else {
        whole = digits.substr(0, std::size_t(pointPos));
        fraction = digits.substr(std::size_t(pointPos));
    }
    const int next = int(fraction.size()) > decimals ? fraction[std::size_t(decimals)] - '0' : 0;
    fraction.resize(std::size_t(decimals), '0');
    std::string kept = whole + fraction;
    if (next >= 5) {
        int i = int(kept.size()) - 1;
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[std::size_t(i)];
    }
    whole = kept.substr(0, kept.size() - std::size_t(decimals));
    fraction = kept.substr(kept.size() - std::size_t(decimals));
    const auto nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    // A result that rounds to zero loses its sign: -0.004 with 2 decimals gives "0.00".
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += whole;
    if (decimals > 0)
        out += "." + fraction;
    return QString::fromLatin1(out.c_str());
}

// Splits scientific text "d.ddde+XX" into its digits and the place of the point.
template <typename F>
QString formatFixed(F value, int decimals, int precision)
{
    // Non-finite values skip the digit work.
    if (!std::isfinite(value))
        return QString::number(double(value));
    // signbit treats -0.0 as negative, but roundDigits removes the sign for a zero result.
    const bool negative = std::signbit(value);
    const F magnitude = negative ? -value : value;
    char buffer[128];
    // A positive precision gives precision+1 significant digits, so double uses 15. The float path
    // passes 0 and gets the shortest digits that read back the same.
    const auto r = precision > 0
        ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision)
        : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    if (r.ec != std::errc())
        return QString::number(double(value), 'f', decimals);
    const std::string text(buffer, r.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    // For 0.125 the text is "1.25000000000000e-01": the exponent is -1 and the mantissa
    // "125000000000000", so pointPos is 0. With 2 decimals the first dropped digit is 5, giving
    // "0.13".
    const int exponent = std::stoi(text.substr(e + 1));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    return roundDigits(negative, mantissa, exponent + 1, decimals);
}
} // namespace

namespace {
QString padWholeDigits(QString text, int wholeDigits)
{
    // Zeros go after any '-', and the text is never cut: "-3.5" with 3 gives "-003.5".
    const int sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    int point = int(text.indexOf(QLatin1Char('.')));
    if (point < 0)
        point = int(text.size());
    const int digits = point - sign;
    if (digits < wholeDigits)
        text.insert(sign, QString(wholeDigits - digits, QLatin1Char('0')));
    return text;
}
} // namespace

QString FormatFixed(double value, int decimals, int wholeDigits)
{
    return padWholeDigits(formatFixed(value, decimals, 14), wholeDigits);
}

QString FormatFixed(float value, int decimals, int wholeDigits)
{
    return padWholeDigits(formatFixed(value, decimals, 0), wholeDigits);
}

QString JsStringEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\'': out += QStringLiteral("\\'"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029 || u == u'<' || u == u'>' || u == u'&')
                out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("\\U"), QLatin1String("\\u"));
            else
                out += c;
        }
    }
    return out;
}
