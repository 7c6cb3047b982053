/*
 * Builds the player contact list as rows of texts: row 0 holds the headings, then one row per
 * player up to playerCount. ContactRows produces these rows, and both outputs read them.
 * ContactFileLines turns them into comma-joined lines, prefixing an apostrophe to any cell that
 * would start a spreadsheet formula. PrintContactList prints them on a landscape page at tab-like
 * columns measured in average character widths. PrintContactList skips row 0 and prints its own
 * headings on every page.
 */
#include "pool/RosterContacts.h"

#include <algorithm>

QStringList ContactHeadings()
{
    // Thirteen headings in the order ContactRow fills cells 0 to 12. The padding spaces never
    // reach the file, because ContactFileLines trims every cell.
    return {QStringLiteral("Player   "), QStringLiteral("Real Name"), QStringLiteral("Phone"),
            QStringLiteral("E-Mail") + QString(25, QLatin1Char(' ')), QStringLiteral("Picksheet PW"),
            QStringLiteral("Season"), QStringLiteral("Weekly"), QStringLiteral("Survivor"),
            QStringLiteral("SurvivorII"), QStringLiteral("Margin"), QStringLiteral("High 5"),
            QStringLiteral("Conference"), QStringLiteral("Low Position")};
}

QStringList ContactRow(const PlayerRecord& p)
{
    // The row starts as kContactColumns empty texts, so a membership the member lacks leaves its
    // cell blank.
    QStringList row(kContactColumns);
    row[0] = p.PlayingName.trimmed();
    row[1] = p.RealName.trimmed();
    row[2] = p.Phone.trimmed();
    row[3] = p.Email.trimmed();
    row[4] = p.Password.trimmed();
    // PoolKind 0 fills both Season and Weekly, 2 fills Season only, and 1 fills Weekly only.
    if (p.PoolKind == 0 || p.PoolKind == 2)
        row[5] = QStringLiteral("Season");
    if (p.PoolKind == 0 || p.PoolKind == 1)
        row[6] = QStringLiteral("Weekly");
    if (p.SurvivorMember != 0)
        row[7] = QStringLiteral("Survivor");
    if (p.Survivor2Member != 0)
        row[8] = QStringLiteral("Survivor II");
    if (p.MarginMember != 0)
        row[9] = QStringLiteral("Margin");
    // High 5 needs exactly 1, while the other memberships need any nonzero value.
    if (p.High5Member == 1)
        row[10] = QStringLiteral("High 5");
    // Only the first ConferenceMember entry decides the Conference cell.
    if (p.ConferenceMember[0] != 0)
        row[11] = QStringLiteral("Conference");
    if (p.LowPositionMember != 0)
        row[12] = QStringLiteral("Low Position");
    // A member outside the regular pool shows neither Season nor Weekly, whatever PoolKind holds.
    if (!p.InRegularPool()) {
        row[5].clear();
        row[6].clear();
    }
    return row;
}

QVector<QStringList> ContactRows(const QVector<PlayerRecord>& players, int playerCount)
{
    QVector<QStringList> rows;
    rows.append(ContactHeadings());
    // The count is clamped to 0..players.size(), so a negative or oversized playerCount never
    // reads past the vector. The headings row is always present.
    const int n = std::clamp<int>(playerCount, 0, players.size());
    for (int i = 0; i < n; ++i)
        rows.append(ContactRow(players[i]));
    return rows;
}

// For example, "=SUM(A1)" and "@x" become "'=SUM(A1)" and "'@x", and an empty text is returned as
// it is.
QString GuardSpreadsheetCell(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text[0];
    if (first == QLatin1Char('=') || first == QLatin1Char('@'))
        return QLatin1Char('\'') + text;
    if (first != QLatin1Char('+') && first != QLatin1Char('-'))
        return text;
    // A signed number or a phone number ("+1 (555) 010-0100", "-5") stays as
    // it is; anything else after the sign, "-2+3+cmd|..." too, is a formula.
    auto numberLike = [](QChar c) {
        return c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('(') ||
               c == QLatin1Char(')') || c == QLatin1Char('-');
    };
    // The character after the sign must be a digit, and every character after the sign must be a
    // digit, space, dot, parenthesis or minus. So "-5" and "+1 (555) 010-0100" stay as they are,
    // while "+", "-a" and "-2+3" get the apostrophe.
    const bool number = text.size() > 1 && text[1].isDigit() &&
                        std::all_of(text.begin() + 1, text.end(), numberLike);
    return number ? text : QLatin1Char('\'') + text;
}

QStringList ContactFileLines(const QVector<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& cell : row)
            fields << CsvField(GuardSpreadsheetCell(cell.trimmed()));
        lines << fields.join(QLatin1Char(','));
    }
    // A final empty entry follows the last row's line.
    lines << QString();
    return lines;
}

// ---------------------------------------------------------------------------

double PrintColumnX(int column, double averageCharWidth)
{
    // Column 1 maps to x 0, and columns 0 or below clamp to 0. For example, column 5 at a width of
    // 100 gives 400.
    return std::max(0, column - 1) * averageCharWidth;
}

namespace {

const QString kFontName = QStringLiteral("Times New Roman");
constexpr double kFontSize = 10;


// The average character width of the current font in twips, by the classic
// definition the printer's tab columns are measured in: the widths of the
// lower-case letters and the space, weighted by their frequency in English
// text (weights per thousand).
double averageCharWidth(const platform::Printout& p)
{
    static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                     56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * p.TextWidth(QString(QChar(u'a' + i)));
    sum += kWeights[26] * p.TextWidth(QStringLiteral(" "));
    return sum / 1000.0;
}

struct ColumnText {
    int column;
    QString text;
};

// Prints the texts of one line at their columns; a text that would start
// left of where the previous one ended goes to the next line, as a tab to a
// passed column does.
void printLine(platform::Printout& p, double colWidth, const QVector<ColumnText>& parts)
{
    for (const ColumnText& part : parts) {
        const double x = PrintColumnX(part.column, colWidth);
        // When the print position is already past the column, Print() ends the line first, so the
        // text starts at that column on the next line.
        if (p.CurrentX() > x) {
            p.Print();
        }
        p.SetCurrentX(x);
        p.PrintInline(part.text);
    }
    p.Print();
}

void rule(platform::Printout& p)
{
    // Draws a line across the full page width at the current height, then returns to the left edge
    // and advances one line.
    const double y = p.CurrentY();
    p.Line(0, y, p.ScaleWidth(), y);
    p.SetCurrentXY(0, y);
    p.Print();
}

} // namespace

platform::PrintResult PrintContactList(platform::Printout& p, const QVector<QStringList>& rows)
{
    // These are the columns of cells 0 to 10. Cells 11 and 12 print only as short markers at 176
    // and 183.
    static const int kColumns[] = {5, 26, 43, 62, 100, 115, 125, 136, 146, 159, 167};
    const QVector<ColumnText> headings = {
        {5, QStringLiteral("Player")},       {26, QStringLiteral("Real Name")}, {43, QStringLiteral("Phone")},
        {62, QStringLiteral("E-Mail")},      {100, QStringLiteral("Picksheet PW")},
        {115, QStringLiteral("Season")},     {125, QStringLiteral("Weekly")},
        {136, QStringLiteral("Survivor")},   {146, QStringLiteral("SurvivorII")},
        {159, QStringLiteral("Margin")},     {167, QStringLiteral("High 5")},
        {176, QStringLiteral("Conf.")},      {183, QStringLiteral("Low P.")}};

    p.SetOrientation(platform::PageOrientation::Landscape);
    p.Print();
    p.SetCurrentXY(0, 0);
    p.SetFontName(kFontName);
    p.SetFontSize(kFontSize);
    p.SetFontBold(false);
    p.SetFontUnderline(true);
    // The font is set before measuring, because averageCharWidth measures with the printout's
    // current font.
    const double colWidth = averageCharWidth(p);
    p.Print();
    p.SetCurrentX(PrintColumnX(60, colWidth));
    p.Print(QStringLiteral("Player Contact Information"));
    p.Print();
    p.SetFontUnderline(false);

    printLine(p, colWidth, headings);
    rule(p);

    const double lineHeight = p.TextHeight();
    // Starts at 1 to skip the headings row of ContactRows.
    for (int r = 1; r < rows.size(); ++r) {
        if (p.Failed())
            break;
        // A new page starts when less than two line heights remain, and it repeats the headings
        // and rule. A failed NewPage result is returned at once.
        if (p.CurrentY() + 2 * lineHeight > p.ScaleHeight()) {
            const platform::PrintResult page = p.NewPage();
            if (!page)
                return page;
            p.Print();
            printLine(p, colWidth, headings);
            rule(p);
        }
        const QStringList& row = rows[r];
        QVector<ColumnText> parts;
        // row.value gives an empty text for a missing cell, so a short row prints blanks.
        for (int c = 0; c <= 10; ++c)
            parts.append({kColumns[c], row.value(c)});
        if (!row.value(11).isEmpty())
            parts.append({176, QStringLiteral("Conf")});
        if (!row.value(12).isEmpty())
            parts.append({183, QStringLiteral("LowP")});
        printLine(p, colWidth, parts);
        rule(p);
    }
    // After a failure the printout's result is returned, and EndDoc is not called.
    if (p.Failed())
        return p.Result();
    return p.EndDoc();
}
