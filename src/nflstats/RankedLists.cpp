/*
 * Lays out two ranked lists as text lines, as a printout and as page rows. Every function takes
 * lists already built by ListsByRank or ListsByConference and only formats them.
 */
#include "nflstats/RankedLists.h"

#include "core/TextHelpers.h"

int ListLengthFor(int seasonYear) { return seasonYear <= 1998 ? 15 : 16; }

QString CentredIn66(const QString& line)
{
    // "NFL Power Ratings" has 17 characters, so (66 - 17) / 2 = 24 blanks precede it. A line of 66
    // or more characters gets none.
    return QString(std::max<qsizetype>(0, (66 - line.size()) / 2), QLatin1Char(' ')) + line;
}

QStringList RankedListsText(const QStringList& headingLines, const QString& caption, const RankedLists& lists)
{
    QStringList lines;
    for (const QString& h : headingLines)
        lines << CentredIn66(h);
    lines << QString() << caption;
    for (const RankedRow& r : lists.left)
        lines << r.text;
    lines << QString() << caption;
    for (const RankedRow& r : lists.right)
        lines << r.text;
    return lines;
}

platform::PrintResult PrintRankedLists(platform::Printout& p, const QStringList& headingLines,
                                       const QString& caption, const RankedLists& lists,
                                       const RankedPrintLayout& layout)
{
    // The leading Print gives the empty line; the position is then reset to the top left before
    // the headings.
    p.Print();
    p.SetCurrentXY(0, 0);
    p.SetFontName(QStringLiteral("Arial"));
    p.SetFontSize(layout.headingSize);
    p.SetFontWeight(layout.headingWeight);
    p.SetFontUnderline(true);
    for (const QString& line : headingLines) {
        p.SetCurrentX((p.ScaleWidth() - p.TextWidth(line)) / 2);
        p.Print(line);
    }
    // A fixed-width font keeps the 37-character rows in columns. The underline left on by the
    // headings is switched per caption below.
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(layout.listSize);
    for (const QVector<RankedRow>* list : {&lists.left, &lists.right}) {
        p.Print();
        p.SetFontUnderline(true);
        p.Print(caption);
        p.SetFontUnderline(false);
        for (const RankedRow& r : *list)
            p.Print(r.text);
        // After a failure the second list is not printed; the failing result is returned.
        if (p.Failed())
            break;
    }
    return p.Result();
}

QStringList PagePairRows(const RankedLists& lists, PageRowLayout layout)
{
    const QString gap(layout.gap, QLatin1Char(' '));
    QStringList rows;
    // The longer list sets the row count. value(k) yields an empty row past the end of either
    // list, and leftJustified pads without cutting.
    for (qsizetype k = 0; k < std::max(lists.left.size(), lists.right.size()); ++k)
        rows << HtmlEscape(lists.left.value(k).text.leftJustified(layout.rowWidth) + gap + lists.right.value(k).text);
    return rows;
}

QStringList PageConferenceRows(const RankedLists& lists, PageRowLayout layout)
{
    const QString blankEntry(layout.rowWidth, QLatin1Char(' '));
    const QString gap(layout.gap, QLatin1Char(' '));
    QStringList column;
    for (const RankedRow& r : lists.left)
        column << r.text;
    column << blankEntry;
    QStringList rows;
    // Each AFC row gives one line. Once the NFC rows run out, the blank entry fills the left side,
    // either the one appended or the value default.
    for (qsizetype k = 0; k < lists.right.size(); ++k)
        rows << HtmlEscape(column.value(k, blankEntry) + gap + lists.right[k].text);
    return rows;
}
