/*
 * Reads and writes the sports box files and settings, and holds its rules: who wins a week's box,
 * and how squares and edge digits are filled at random. Holders are fixed-size records, a name cut
 * or padded to 18 characters followed by a 16-bit id. They are packed the same way in the player
 * file and in the grid file, which stores its 2200 squares week slot after week slot, 100 per
 * slot. LoadSportsBox builds a SportsBoxState. ChangeBoxWeek and SaveSportsBox copy the shown
 * edges back into Settings before those edges are replaced or saved, and each week shown
 * recomputes the winner from the schedule.
 */
#include "sidepools/sportsbox/SportsBoxData.h"

#include "core/ByteIO.h"
#include "core/DamagedFiles.h"
#include "core/PlayerStore.h"
#include "core/SettingsWrites.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

#include <algorithm>

namespace {
const QString kDigitsSection = QStringLiteral("Digits");
const QString kGameSection = QStringLiteral("GameNumber");

// Takes the value of the first character. A blank, empty or non-digit edge place counts as 0, so "
// " and "" both give 0, while "7" gives 7.
int digitValue(const QString& shown)
{
    const QChar c = shown.isEmpty() ? QChar(' ') : shown.at(0);
    return c.isDigit() ? c.digitValue() : 0;
}

// Any text that is not a whole number from 1 to kGameSlots, such as "0" or "abc", falls back to
// game 16.
int gameNumberOf(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kGameSlots ? n : kBoxDefaultGame;
}
} // namespace

QByteArray PackBoxPlayerRecord(const BoxPlayerRecord& r)
{
    ByteWriter w;
    // The name has a fixed width, so every record has the same size: the text first, then the
    // 16-bit id.
    w.text(r.PlayerName, kBoxNameWidth);
    w.i16(r.PlayerId);
    return w.data;
}

BoxPlayerRecord UnpackBoxPlayerRecord(const char* bytes)
{
    ByteReader r(bytes);
    BoxPlayerRecord p;
    p.PlayerName = r.text(kBoxNameWidth);
    p.PlayerId = r.i16();
    return p;
}

BoxPlayerRecord BoxHolder(const QString& name, qint16 id)
{
    return {FixedText(name, kBoxNameWidth), id};
}

QString BoxPlayerFilePath() { return platform::ProgramFile(kBoxPlayerFileName); }
QString BoxGridFilePath() { return platform::ProgramFile(kBoxGridFileName); }

StoreResult ReadBoxPlayers(const QString& path, QVector<BoxPlayerRecord>& players)
{
    // The list is cleared first, so a failed read leaves no players.
    players.clear();
    QByteArray data;
    const StoreResult r = ReadDataFile(path, data);
    // A partial record at the end is left out, said once and kept in a copy
    // before the file is next written.
    NoteRecordFileRead(path, r, kBoxPlayerRecordSize, QStringLiteral("player"), QStringLiteral("players"),
                       QStringLiteral("no sports box players"));
    if (!r.ok)
        return r;
    // Integer division drops a partial record at the end of the file.
    const int n = int(data.size() / kBoxPlayerRecordSize);
    for (int i = 0; i < n; ++i)
        players.append(UnpackBoxPlayerRecord(data.constData() + qsizetype(i) * kBoxPlayerRecordSize));
    return r;
}

StoreResult ReadBoxGrid(const QString& path, BoxGrid& grid)
{
    // Every square is emptied first, so a failed or short read leaves the unread squares empty.
    for (BoxWeek& week : grid)
        week.fill(BoxHolder(QString(), 0));
    QByteArray data;
    const StoreResult r = ReadDataFile(path, data);
    // A file of another length is damaged: what is whole of it is read, the
    // damage said once, and a copy of it kept before the file is next written.
    NoteDataFileRead(path, r.ok ? FixedSizeFileDamage(data.size(), QStringLiteral("a sports box file"),
                                                      kBoxWeekSlots * kBoxSquares, kBoxPlayerRecordSize,
                                                      QStringLiteral("squares"))
                                : UnreadableFileDamage(r.error, QStringLiteral("an empty sports box")));
    if (!r.ok)
        return r;
    // At most 2200 records are used, and any extra bytes of a longer file are ignored. Record i
    // goes to week slot i / 100, square i % 100, so record 250 lands in slot 2, square 50.
    const int n = std::min<int>(int(data.size() / kBoxPlayerRecordSize), kBoxWeekSlots * kBoxSquares);
    for (int i = 0; i < n; ++i)
        grid[i / kBoxSquares][i % kBoxSquares] =
            UnpackBoxPlayerRecord(data.constData() + qsizetype(i) * kBoxPlayerRecordSize);
    return r;
}

StoreResult WriteBoxGrid(const QString& path, const BoxGrid& grid)
{
    // A copy of a damaged file is kept first; if that copy fails, nothing is written.
    if (const StoreResult kept = KeepDamagedFileCopy(path); !kept.ok)
        return kept;
    QByteArray data;
    data.reserve(kBoxWeekSlots * kBoxSquares * kBoxPlayerRecordSize);
    for (const BoxWeek& week : grid)
        for (const BoxPlayerRecord& square : week)
            data.append(PackBoxPlayerRecord(square));
    return WriteDataFile(path, data);
}

StoreResult SaveBoxPlayers(const QString& path, const QVector<BoxPlayerRecord>& players, const QString& iniPath,
                           int lastPlayerId)
{
    QByteArray data;
    for (const BoxPlayerRecord& p : players)
        data.append(PackBoxPlayerRecord(p));
    // Writes through "Temp.dat" in the player file's folder, matching that name whatever its case.
    const QString work = platform::FindFileNoCase(QFileInfo(path).absolutePath(), QStringLiteral("Temp.dat"));
    const StoreResult r = ReplaceThroughWorkFile(work, path, data);
    // The BoxPlayers counter is written only after the player file has been replaced.
    if (!r.ok)
        return r;
    return platform::WritePrivateProfileString(QStringLiteral("SportsBox"), QStringLiteral("BoxPlayers"),
                                               QString::number(lastPlayerId), iniPath);
}

BoxSettings LoadBoxSettings(const QString& iniPath)
{
    BoxSettings b;
    for (int w = 1; w <= kSeasonWeeks; ++w) {
        const QString n = QString::number(w);
        b.TopDigits[w - 1] =
            platform::GetPrivateProfileString(kDigitsSection, QStringLiteral("Top") + n, kNaturalDigits, 13, iniPath);
        b.LeftDigits[w - 1] =
            platform::GetPrivateProfileString(kDigitsSection, QStringLiteral("Left") + n, kNaturalDigits, 13, iniPath);
        b.GameNumbers[w - 1] = gameNumberOf(
            platform::GetPrivateProfileString(kGameSection, QStringLiteral("Week") + n, QStringLiteral("16"), 8, iniPath));
    }
    return b;
}

StoreResult SaveBoxSettings(const QString& iniPath, const BoxSettings& settings)
{
    // SettingsWrites chains the writes and gathers one result, which is returned at the end.
    SettingsWrites writes(iniPath);
    for (int w = 1; w <= kSeasonWeeks; ++w) {
        const QString n = QString::number(w);
        writes.write(kDigitsSection, QStringLiteral("Left") + n, settings.LeftDigits[w - 1])
            .write(kDigitsSection, QStringLiteral("Top") + n, settings.TopDigits[w - 1])
            .write(kGameSection, QStringLiteral("Week") + n, QString::number(settings.GameNumbers[w - 1]));
    }
    return writes.result();
}

// ---------------------------------------------------------------------------

QString EdgeDigit(const QString& digits, int i)
{
    return i < digits.size() ? QString(digits.at(i)) : QStringLiteral(" ");
}

BoxWinner FindBoxWinner(const QString& topDigits, const QString& leftDigits, int homeScore, int awayScore)
{
    BoxWinner w;
    // A 0-0 game returns the default: not scored, square -1.
    if (homeScore == 0 && awayScore == 0)
        return w;
    w.scored = true;
    // Only the last digits count, so home 17 and away 24 give h = 7 and a = 4.
    const int a = awayScore % 10, h = homeScore % 10;
    // Every place is checked and later matches overwrite earlier ones, so a repeated digit gives
    // its last place and a missing one leaves place 0. With natural edges, home 17 and away 24
    // give row 4, column 7, square 47.
    for (int i = 0; i < 10; ++i) {
        if (digitValue(EdgeDigit(leftDigits, i)) == a)
            w.row = i;
        if (digitValue(EdgeDigit(topDigits, i)) == h)
            w.column = i;
    }
    w.square = w.row * 10 + w.column;
    return w;
}

namespace {
// Always exactly ten characters: "012" becomes "012" followed by seven blanks, and longer text is
// cut to ten.
QString shownEdge(const QString& saved)
{
    QString shown;
    for (int i = 0; i < 10; ++i)
        shown += EdgeDigit(saved, i);
    return shown;
}

void showWeek(SportsBoxState& box, const SeasonSchedule& schedule, int week)
{
    // Week is set first because WeekSlot reads it. The game number is clamped to 1..kGameSlots and
    // then turned into a zero-based slot.
    box.Week = std::clamp(week, 1, kSeasonWeeks);
    box.GameSlot = std::clamp(box.Settings.GameNumbers[box.WeekSlot()], 1, kGameSlots) - 1;
    box.Top = shownEdge(box.Settings.TopDigits[box.WeekSlot()]);
    box.Left = shownEdge(box.Settings.LeftDigits[box.WeekSlot()]);
    UpdateBoxWinner(box, schedule);
}
} // namespace

SportsBoxState LoadSportsBox(const QString& iniPath, const QString& gridPath, const SeasonSchedule& schedule, int week,
                             StoreResult* result)
{
    SportsBoxState box;
    box.Settings = LoadBoxSettings(iniPath);
    for (BoxWeek& w : box.Squares)
        w.fill(BoxHolder(QString(), 0));
    // An empty path skips reading and yields a default StoreResult.
    const StoreResult r = gridPath.isEmpty() ? StoreResult{} : ReadBoxGrid(gridPath, box.Squares);
    if (result)
        *result = r;
    showWeek(box, schedule, week);
    return box;
}

void StoreShownEdges(SportsBoxState& box)
{
    box.Settings.TopDigits[box.WeekSlot()] = box.Top;
    box.Settings.LeftDigits[box.WeekSlot()] = box.Left;
}

void ChangeBoxWeek(SportsBoxState& box, const SeasonSchedule& schedule, int week)
{
    // This must come before showWeek, which overwrites Top and Left with the new week's edges;
    // otherwise edits to the week being left would be lost.
    StoreShownEdges(box);
    showWeek(box, schedule, week);
}

int UpdateBoxWinner(SportsBoxState& box, const SeasonSchedule& schedule)
{
    const int before = box.WinningSquare;
    // The schedule is indexed by game slot first, then week slot.
    const GameRecord& game = schedule.games[box.GameSlot][box.WeekSlot()];
    const BoxWinner w = FindBoxWinner(box.Top, box.Left, game.HomeScore, game.AwayScore);
    box.BoxGameScored = w.scored;
    // Without a score the name is cleared but WinningSquare is kept, so the last highlighted
    // square stays recorded.
    if (!w.scored) {
        box.WinnerName.clear();
        return before;
    }
    box.WinningSquare = w.square;
    box.WinnerName = box.Shown()[w.square].PlayerName.trimmed();
    return before;
}

StoreResult SaveSportsBox(SportsBoxState& box, const QString& iniPath, const QString& gridPath)
{
    // The grid is written first. If that fails, the settings are not saved and BoxChanged stays
    // set.
    const StoreResult grid = WriteBoxGrid(gridPath, box.Squares);
    if (!grid.ok)
        return grid;
    StoreShownEdges(box);
    const StoreResult settings = SaveBoxSettings(iniPath, box.Settings);
    if (!settings.ok)
        return {false, CannotWriteText(iniPath, settings.error)};
    box.BoxChanged = false;
    return {};
}

// ---------------------------------------------------------------------------

std::array<int, kBoxSquares> ShuffledSquares(QRandomGenerator& random)
{
    std::array<int, kBoxSquares> order{};
    for (int i = 0; i < kBoxSquares; ++i)
        order[i] = i;
    // For n of 1 or more, a = floor(r * n) is always below n, so each place swaps with an earlier
    // one; at n = 0 the place swaps with itself.
    for (int n = kBoxSquares - 1; n >= 0; --n) {
        const int a = int(random.generateDouble() * n);
        std::swap(order[a], order[n]);
    }
    return order;
}

int RandomBoxPlayer(QRandomGenerator& random, int playerCount)
{
    // The min guards against r * P rounding up to P. playerCount must be at least 1, which
    // FillBoxWeek ensures.
    return std::min(int(random.generateDouble() * playerCount), playerCount - 1);
}

void FillBoxWeek(BoxWeek& week, BoxFill fill, const QVector<BoxPlayerRecord>& players, QRandomGenerator& random)
{
    const int p = int(players.size());
    if (p == 0)
        return;
    const BoxPlayerRecord empty = BoxHolder(QString(), 0);
    const auto holderOf = [&](int k) { return BoxHolder(players[k].PlayerName, players[k].PlayerId); };
    // filled marks the squares given a player in this call; fillRestAtRandom touches only the
    // unmarked ones.
    std::array<bool, kBoxSquares> filled{};
    const auto put = [&](int square, int k) {
        week[square] = holderOf(k);
        filled[square] = true;
    };
    const auto fillRestAtRandom = [&] {
        for (int s = 0; s < kBoxSquares; ++s)
            if (!filled[s])
                put(s, RandomBoxPlayer(random, p));
    };

    switch (fill) {
    case BoxFill::OnePerBox:
    case BoxFill::OnePerBoxRandom: {
        week.fill(empty);
        const std::array<int, kBoxSquares> order = ShuffledSquares(random);
        // Player k gets the kth shuffled square, so players past 100 get none. With fewer than 100
        // players, the rest stay empty unless the random variant fills them.
        for (int k = 0; k < std::min(p, kBoxSquares); ++k)
            put(order[k], k);
        if (fill == BoxFill::OnePerBoxRandom)
            fillRestAtRandom();
        break;
    }
    case BoxFill::Equal:
    case BoxFill::EqualRandom: {
        week.fill(empty);
        const std::array<int, kBoxSquares> order = ShuffledSquares(random);
        // Each player gets m = 100 / P squares in whole rounds. For example, 30 players give m = 3
        // and 90 squares, leaving 10 empty or filled at random. Over 100 players gives m = 0, so
        // nothing is placed.
        const int m = kBoxSquares / p;
        int i = 0;
        for (int round = 0; round < m; ++round)
            for (int k = 0; k < p; ++k)
                put(order[i++], k);
        if (fill == BoxFill::EqualRandom)
            fillRestAtRandom();
        break;
    }
    case BoxFill::Grid:
        // Grid clears nothing and marks nothing, so every one of the 100 squares gets a random
        // player.
        fillRestAtRandom();
        break;
    }
}

QString ShuffledDigits(QRandomGenerator& random)
{
    // values[1..10] hold 1 to 10; index 0 is unused.
    std::array<int, 11> values{};
    for (int i = 1; i <= 10; ++i)
        values[i] = i;
    QString shown(10, QLatin1Char(' '));
    for (int n = 10; n >= 1; --n) {
        // b from 1..n picks a still unused value. Its digit (value - 1) goes to place n - 1, and
        // the swap moves that value to n, out of the range later draws use. For example, on the
        // first pass n = 10 and b = 4 puts '3' at place 9 and moves 10 into index 4.
        const int b = int(random.generateDouble() * n) + 1;
        shown[n - 1] = QChar('0' + values[b] - 1);
        std::swap(values[b], values[n]);
    }
    return shown;
}

QString BoxPlayerEntryText(const BoxPlayerRecord& p)
{
    // rightJustified does not truncate, so an id of more than three digits makes the entry wider.
    return FixedText(p.PlayerName, kBoxNameWidth) + QString::number(p.PlayerId).rightJustified(3, QLatin1Char(' '));
}
