/*
 * Works out the shape of an elimination bracket for a player count, fills its grid of boxes, turns
 * them into numbered records, and reads and writes its files. Round 1 plays only enough matches to
 * bring the field down to a power of two, and the remaining entrants start in round 2. A slot
 * table maps each entrant's text to a code; BracketRecordsOfBoxes uses it to turn the boxes into
 * week, match, text and code records, which the bracket file stores. The file functions read and
 * write those records, the rules text, the weekly results, the player list and the ini settings as
 * Windows-1252 text; readers report failures through BracketFileError and note cut files as
 * damaged.
 */
#include "sidepools/bracket/BracketModel.h"

#include "core/DamagedFiles.h"
#include "core/RecordCodec.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

// --- Shape ---------------------------------------------------------------

bool IsBracketSize(int players) { return players >= kBracketMinPlayers && players <= kBracketMaxPlayers; }
bool IsBracketStartWeek(int week) { return week >= kBracketFirstWeek && week <= kBracketLastStartWeek; }

// Smallest r of at least 1 with 2^r no less than players: 12 gives 4 (16), 16 gives 4, 17 gives 5.
int RoundCount(int players)
{
    int rounds = 1;
    while ((1 << rounds) < players)
        ++rounds;
    return rounds;
}

// Out-of-range sizes or rounds give 0. Round 1 has only the matches that bring the field down to
// 2^(rounds-1), and each later round halves it: 12 players make 4 rounds with 12 - 8 = 4, then 4,
// 2 and 1 matches; 16 players give 8, 4, 2, 1.
int RoundMatches(int players, int round)
{
    if (!IsBracketSize(players) || round < 1 || round > kBracketRounds)
        return 0;
    const int rounds = RoundCount(players);
    if (round > rounds)
        return 0;
    if (round == 1)
        return players - (1 << (rounds - 1));
    return 1 << (rounds - round);
}

const BracketRoundTable& BracketRounds()
{
    // Computed once, on first use; it is indexed directly by player count and round number, so row
    // and column 0 and sizes below the minimum stay zero.
    static const BracketRoundTable table = [] {
        BracketRoundTable t{};
        for (int n = kBracketMinPlayers; n <= kBracketMaxPlayers; ++n)
            for (int r = 1; r <= kBracketRounds; ++r)
                t[std::size_t(n)][std::size_t(r)] = RoundMatches(n, r);
        return t;
    }();
    return table;
}

QString PlayerBoxText(int number) { return QStringLiteral("Player ") + QString::number(number); }
QString WinnerRoundText(int round) { return QStringLiteral("Winner Round ") + QString::number(round); }
// Only the first eleven characters are compared, so any box text beginning with them counts as a
// placeholder, whatever follows.
bool IsWinnerPlaceholder(const QString& text) { return text.left(11) == QLatin1String("Winner Roun"); }

BracketBoxes::BracketBoxes()
{
    // Each round column starts with ColumnBoxes(r) empty boxes; round r is stored at index r - 1.
    for (int r = 1; r <= kBracketRounds; ++r)
        Rounds[std::size_t(r - 1)] = QStringList(ColumnBoxes(r), QString());
}

namespace {
BracketBoxes boxesOf(int players, const std::function<QString(int)>& entrant)
{
    BracketBoxes b;
    // Placeholders are written first for the boxes each later round uses, and blanks beyond them;
    // the round-2 entries written below then overwrite some of these placeholders.
    for (int r = 2; r <= kBracketRounds; ++r)
        for (int k = 1; k <= ColumnBoxes(r); ++k)
            b.box(r, k) = k <= RoundBoxes(players, r) ? WinnerRoundText(r - 1) : QString();
    // Entrants 1..first go into round 1; with m1 round-1 matches, entrant first + 1 lands in
    // round-2 box m1 + 1 and the rest follow, after the boxes the round-1 winners will fill.
    const int first = RoundBoxes(players, 1);
    for (int k = 1; k <= first; ++k)
        b.box(1, k) = entrant(k);
    const int m1 = RoundMatches(players, 1);
    for (int i = first + 1; i <= players; ++i)
        b.box(2, m1 + (i - first)) = entrant(i);
    b.Champion = kChampionText;
    return b;
}
} // namespace

BracketBoxes NewBracketBoxes(int players) { return boxesOf(players, [](int i) { return PlayerBoxText(i); }); }

BracketBoxes BracketBoxesOfNames(int players, const QStringList& names)
{
    // Entrants are numbered from 1, hence names[i - 1]; if names is shorter than players, the
    // missing entrants are left blank.
    return boxesOf(players, [&](int i) { return i <= names.size() ? names[i - 1] : QString(); });
}

int BracketWeeks::roundOfWeek(int week) const
{
    // With StartWeek 10, week 12 is round 3 as long as there are at least three rounds; weeks
    // before the start or after the last round give 0.
    const int r = week - StartWeek + 1;
    return r >= 1 && r <= rounds() ? r : 0;
}

// --- Slots ---------------------------------------------------------------

BracketSlotTable SlotTableFromBoxes(const BracketBoxes& boxes)
{
    // Round-1 names take their box number as code; round-2 names that are not placeholders are
    // numbered on from one past the count of filled round-1 boxes, so three filled round-1 boxes
    // make the first round-2 entrant code 4.
    BracketSlotTable t;
    int filled = 0;
    for (int k = 1; k <= ColumnBoxes(1); ++k)
        if (!boxes.box(1, k).isEmpty()) {
            t.set(boxes.box(1, k), k);
            ++filled;
        }
    int next = filled + 1;
    for (int k = 1; k <= ColumnBoxes(2); ++k) {
        const QString& text = boxes.box(2, k);
        if (!text.isEmpty() && !IsWinnerPlaceholder(text))
            t.set(text, next++);
    }
    return t;
}

BracketSlotTable SlotTableFromRecords(const QVector<BracketRecord>& records, int startWeek)
{
    // Only records of the first two weeks of the bracket, with codes under 65 and not
    // placeholders, name entrants.
    BracketSlotTable t;
    for (const BracketRecord& r : records)
        if (r.Week < startWeek + 2 && r.Code < 65 && !IsWinnerPlaceholder(r.Text))
            t.set(r.Text, r.Code);
    return t;
}

void AddPlayerRecords(BracketSlotTable& table, const QVector<BracketRecord>& records)
{
    for (const BracketRecord& r : records)
        if (r.Code >= 1 && r.Code <= kBracketMaxPlayers)
            table.set(r.Text, r.Code);
}

BracketRecordsResult BracketRecordsOfBoxes(const BracketBoxes& boxes, const BracketWeeks& weeks,
                                           const BracketSlotTable& slotTable)
{
    BracketRecordsResult result;
    // Each round's boxes are numbered into matches two at a time: the fifth written box (written
    // 4) belongs to match 3. Empty boxes are skipped and not counted.
    for (int r = 1; r <= kBracketRounds; ++r) {
        int written = 0;
        for (int k = 1; k <= ColumnBoxes(r); ++k) {
            const QString& text = boxes.box(r, k);
            if (text.isEmpty())
                continue;
            int code;
            if (IsWinnerPlaceholder(text)) {
                code = r == 1 ? kFirstRoundPlaceholderCode : kPlaceholderCodeBase + r;
            } else {
                code = slotTable.slotOf(text);
                // Text with no slot aborts the whole conversion: the records are cleared and the
                // round and text are returned, so a caller never gets a partly built record list.
                if (code < 0) {
                    result.RefusedRound = r;
                    result.RefusedText = text;
                    result.Records.clear();
                    return result;
                }
            }
            result.Records.append({weeks.roundWeek(r), written / 2 + 1, text, code});
            ++written;
        }
    }
    // The champion goes in as a single match in the week after the last round's week as
    // BracketWeeks gives it.
    if (!boxes.Champion.isEmpty())
        result.Records.append({weeks.championWeek(), 1, boxes.Champion, kChampionCode});
    return result;
}

// --- Files ---------------------------------------------------------------

QString BracketFileName(int players) { return QStringLiteral("bracket%1.dat").arg(players); }
QString BracketBackupFileName(int players) { return QStringLiteral("bkBracket%1.dat").arg(players); }
QString BracketRulesFileName(int players) { return QStringLiteral("%1rules.txt").arg(players); }
QString BracketSection(int players) { return QStringLiteral("Bracket%1").arg(players); }

QString BracketFileError::message() const
{
    // A line of 0 or less marks a file that could not be opened rather than one damaged at a line.
    if (Line <= 0)
        return QStringLiteral("The file %1 could not be read: %2").arg(File, Reason);
    return QStringLiteral("The file %1 is damaged at line %2 (%3). Nothing was changed.")
        .arg(File)
        .arg(Line)
        .arg(Reason);
}

namespace {
QString pathIn(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// Always false, so callers can return its result; error may be null, in which case nothing is
// filled in.
bool fail(BracketFileError* error, const QString& file, int line, const QString& reason)
{
    if (error) {
        error->File = file;
        error->Line = line;
        error->Reason = reason;
    }
    return false;
}

// Reads a whole file; false (error.File empty) when it is missing.
bool readFile(const QString& path, const QString& name, QByteArray& bytes, BracketFileError* error)
{
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = {};
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(error, name, 0, f.errorString());
    bytes = f.readAll();
    return true;
}

// Reads a record file of folder up to its last whole record, as readFile.
// The program ends every record with CR LF, so a last one without it was
// cut: it is left out, and the file is noted as damaged (said once, and
// copied aside before it is next written).
bool readRecordFile(const QString& folder, const QString& name, QByteArray& bytes, BracketFileError* error)
{
    const QString path = pathIn(folder, name);
    if (!readFile(path, name, bytes, error))
        return false;
    // Quotes, commas and line ends are the same bytes in any single-byte text.
    const qsizetype whole = WholeRecordsLength(QString::fromLatin1(bytes));
    // The damage is noted before truncation, from the full size against the whole-records length;
    // the cut tail is then dropped so the parser sees only complete records.
    NoteDataFileRead(path, CutRecordsDamage(bytes.size(), whole));
    bytes.truncate(whole);
    return true;
}

// A record holding a single blank item is an empty line; such lines are removed before the item
// counts are checked, so they never fail a file.
bool blankRecord(const RecordAt& r) { return r.items.size() == 1 && r.items[0].trimmed().isEmpty(); }

// The records of a file's text, each with exactly `items` items.
bool recordsOf(const QByteArray& bytes, const QString& fileName, int items, QVector<RecordAt>& out,
               BracketFileError* error)
{
    int bad = 0;
    out = ReadRecords(platform::FromWindows1252(bytes), &bad);
    // bad is the line of the first quoting fault, and any nonzero value rejects the whole file.
    if (bad)
        return fail(error, fileName, bad, QStringLiteral("unclosed or misplaced quote"));
    out.erase(std::remove_if(out.begin(), out.end(), blankRecord), out.end());
    for (const RecordAt& r : out)
        if (r.items.size() != items)
            return fail(error, fileName, r.line,
                        QStringLiteral("%1 items where %2 belong").arg(r.items.size()).arg(items));
    return true;
}

QString numberReason(int item) { return QStringLiteral("item %1 is not a number").arg(item); }
} // namespace

// Writes each record as week, match, text, code in the order ParseBracketFile reads them back,
// then encodes the text as Windows-1252.
QByteArray BracketFileBytes(const QVector<BracketRecord>& records)
{
    QString text;
    for (const BracketRecord& r : records)
        text += RecordLine().number(r.Week).number(r.Match).text(r.Text).number(r.Code).record();
    return platform::ToWindows1252(text);
}

bool ParseBracketFile(const QByteArray& bytes, const QString& fileName, QVector<BracketRecord>& records,
                      BracketFileError* error)
{
    QVector<RecordAt> raw;
    if (!recordsOf(bytes, fileName, 4, raw, error))
        return false;
    // Records are built aside and only replace the caller's list when every line parses; the item
    // numbers in the messages count from 1.
    QVector<BracketRecord> out;
    out.reserve(raw.size());
    for (const RecordAt& r : raw) {
        BracketRecord b;
        if (!RecordInt(r.items[0], b.Week))
            return fail(error, fileName, r.line, numberReason(1));
        if (!RecordInt(r.items[1], b.Match))
            return fail(error, fileName, r.line, numberReason(2));
        b.Text = r.items[2];
        if (!RecordInt(r.items[3], b.Code))
            return fail(error, fileName, r.line, numberReason(4));
        out.append(b);
    }
    records = std::move(out);
    return true;
}

bool ReadBracketFile(const QString& folder, int players, QVector<BracketRecord>& records, BracketFileError* error)
{
    QByteArray bytes;
    const QString name = BracketFileName(players);
    if (!readRecordFile(folder, name, bytes, error))
        return false;
    return ParseBracketFile(bytes, name, records, error);
}

platform::FileResult WriteBracketFile(const QString& folder, int players, const QVector<BracketRecord>& records)
{
    return ReplaceWholeFileKeepingDamaged(pathIn(folder, BracketFileName(players)), BracketFileBytes(records));
}

platform::FileResult BackupBracketFile(const QString& folder, int players)
{
    // With no bracket file there is nothing to back up and a default result is returned; otherwise
    // the bytes are copied unchanged to the backup name.
    QFile f(pathIn(folder, BracketFileName(players)));
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        return {false, f.errorString()};
    return platform::WriteWholeFile(pathIn(folder, BracketBackupFileName(players)), f.readAll());
}

platform::FileResult WriteBracketRules(const QString& folder, int players, const QString& rules)
{
    // Empty rules are not written, so an existing rules file is left as it is.
    if (rules.isEmpty())
        return {};
    return ReplaceWholeFileKeepingDamaged(pathIn(folder, BracketRulesFileName(players)),
                                          platform::ToWindows1252(BoxTextToFileText(rules)));
}

bool ReadBracketRules(const QString& folder, int players, QString& rules)
{
    const QString path = pathIn(folder, BracketRulesFileName(players));
    QFile f(path);
    // A file that is missing or cannot be opened gives false and leaves rules unchanged.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString text = platform::FromWindows1252(f.readAll());
    // The text is written with a CR LF after it (a file written by hand may
    // end in LF or CR alone): a file without a line end at its end was cut.
    // What is left is still the text as typed, so all of it is read.
    NoteDataFileRead(path, text.isEmpty() || EndsWithLineEnd(text) ? QString() : CutTextDamage());
    // The CR LF after the text is the file's, not the box's: taking it into
    // the box would add a line at every Reload and Create / Update.
    rules = FileTextToBoxText(text);
    return true;
}

bool ParseBracketWinnerFile(const QByteArray& bytes, QVector<BracketResultRow>& rows, BracketFileError* error)
{
    QVector<RecordAt> raw;
    if (!recordsOf(bytes, kBracketWinnerFileName, 7, raw, error))
        return false;
    QVector<BracketResultRow> out;
    out.reserve(raw.size());
    for (const RecordAt& r : raw) {
        BracketResultRow row;
        int error7 = 0;
        // Items 1, 2, 4, 5 and 6 must be whole numbers; item 6 is checked but its value is not
        // kept.
        const int intItems[] = {0, 1, 3, 4, 5};
        int* targets[] = {&row.Week, &row.WeeklyPosition, &row.Wins, &row.Losses, &error7};
        for (int i = 0; i < 5; ++i)
            if (!RecordInt(r.items[intItems[i]], *targets[i]))
                return fail(error, kBracketWinnerFileName, r.line, numberReason(intItems[i] + 1));
        bool ok = false;
        // Points may carry a fraction and are rounded half to even: 2.5 becomes 2 and 3.5 becomes
        // 4.
        const double points = r.items[6].trimmed().toDouble(&ok);
        if (!ok)
            return fail(error, kBracketWinnerFileName, r.line, numberReason(7));
        row.PointsWon = int(RoundHalfEven(points));
        row.PlayingName = r.items[2];
        out.append(row);
    }
    rows = std::move(out);
    return true;
}

bool ReadBracketWinnerFile(const QString& folder, QVector<BracketResultRow>& rows, BracketFileError* error)
{
    QByteArray bytes;
    if (!readRecordFile(folder, kBracketWinnerFileName, bytes, error))
        return false;
    return ParseBracketWinnerFile(bytes, rows, error);
}

BracketWeekResults::BracketWeekResults(const QVector<BracketResultRow>& rows, int week)
{
    // Only rows of the given week are kept, each indexed by its name with surrounding spaces
    // trimmed.
    for (const BracketResultRow& r : rows)
        if (r.Week == week) {
            m_byName.insert(r.PlayingName.trimmed(), int(m_rows.size()));
            m_rows.append(r);
        }
}

const BracketResultRow* BracketWeekResults::find(const QString& name) const
{
    // Both names are trimmed, so extra spaces around either side do not prevent a match; an
    // unknown name gives null.
    const auto it = m_byName.constFind(name.trimmed());
    return it == m_byName.constEnd() ? nullptr : &m_rows[*it];
}

bool ParseBracketPlayerFile(const QByteArray& bytes, QStringList& names, BracketFileError* error)
{
    QVector<RecordAt> raw;
    if (!recordsOf(bytes, kBracketPlayerFileName, 2, raw, error))
        return false;
    QStringList out;
    for (const RecordAt& r : raw) {
        int number = 0;
        // The first item must be a number but is only checked; names are kept in file order.
        if (!RecordInt(r.items[0], number))
            return fail(error, kBracketPlayerFileName, r.line, numberReason(1));
        out << r.items[1];
    }
    names = std::move(out);
    return true;
}

bool ReadBracketPlayerFile(const QString& folder, QStringList& names, BracketFileError* error)
{
    QByteArray bytes;
    if (!readRecordFile(folder, kBracketPlayerFileName, bytes, error))
        return false;
    return ParseBracketPlayerFile(bytes, names, error);
}

BracketSettings ReadBracketSettings(const QString& iniPath, int players)
{
    const QString section = BracketSection(players);
    BracketSettings s;
    // A missing key reads as a single space rather than an empty string.
    s.Start = platform::GetPrivateProfileString(section, QStringLiteral("Start"), QStringLiteral(" "), 20, iniPath);
    s.Title = platform::GetPrivateProfileString(section, QStringLiteral("Title"), QStringLiteral(" "), 50, iniPath);
    return s;
}

platform::FileResult WriteBracketSettings(const QString& iniPath, int players, const QString& start,
                                          const QString& title)
{
    const QString section = BracketSection(players);
    SettingsWrites w(iniPath);
    // The player count is written along with the start and title, all in the section for this
    // bracket size.
    w.write(section, QStringLiteral("brnumplayers"), QString::number(players))
        .write(section, QStringLiteral("Start"), start)
        .write(section, QStringLiteral("Title"), title);
    return w.result();
}
