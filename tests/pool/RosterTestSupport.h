/*
 * PoolFolderTest points the program folder at a fresh temporary directory and turns on scripted
 * dialogs. It also clears the list of shown dialogs and the damaged-file notes, then builds a new
 * AppState with fixed settings and placeholder team names. Tests put a roster in place with
 * SetRoster and write it with SaveRoster, then read "Pool.dat" back as raw bytes or whole records
 * and check which prompts were shown. TearDown clears the dialogs again and restores the working
 * directory.
 */
#pragma once
// A program folder of its own for the roster, picks and contact-list tests:
// an empty settings file, scripted message boxes and helpers that make
// members and games.
#include "core/AppState.h"
#include "core/DamagedFiles.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace roster_test {

inline PlayerRecord Member(const QString& name, qint16 id)
{
    PlayerRecord p;
    p.PlayingName = FixedText(name, kPlayingNameWidth);
    p.RealName = FixedText(name + QStringLiteral(" Real"), kRealNameWidth);
    p.Email = FixedText(name.toLower() + QStringLiteral("@example.com"), kEmailWidth);
    p.Password = FixedText(QStringLiteral("pw") + QString::number(id), kPasswordWidth);
    p.Phone = FixedText(QStringLiteral("555-01%1").arg(id), kPhoneWidth);
    p.PlayerId = id;
    return p;
}

// A member with picks in every week: team 1 + (week + game + id) % 32.
inline PlayerRecord MemberWithPicks(const QString& name, qint16 id)
{
    PlayerRecord p = Member(name, id);
    for (int w = 0; w < kWeekSlots; ++w) {
        for (int g = 0; g < kGameSlots; ++g) {
            // For week 0, game 0 and id 7 the pick is 1 + 7 % 32 = 8. Points run 1 upward by game,
            // and over/under picks alternate, "U" for even games.
            p.Picks[w][g] = static_cast<quint8>(1 + (w + g + id) % 32);
            p.Points[w][g] = static_cast<quint8>(1 + g);
            p.OverUnderPicks[w][g] = g % 2 ? 'O' : 'U';
        }
        p.Tiebreaker[w] = static_cast<quint8>(30 + w);
    }
    return p;
}

inline GameRecord Game(int away, int home, float awaySpread = 0, float homeSpread = 0)
{
    GameRecord g;
    g.AwayTeam = static_cast<quint8>(away);
    g.HomeTeam = static_cast<quint8>(home);
    g.AwaySpread = awaySpread;
    g.HomeSpread = homeSpread;
    return g;
}

// Each test gets its own folder and AppState, so nothing written to "Pool.dat" or the settings
// file carries over between tests.
class PoolFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Saves the working directory so TearDown can put it back after the program folder has
        // been changed.
        previous = QDir::currentPath();
        platform::SetProgramFolder(dir.path());
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
        // Clears the damaged-file notes so a note from an earlier test cannot trigger a
        // damaged-file copy here.
        ForgetDamagedFiles();
        state = std::make_unique<AppState>();
        state->IniPath = dir.filePath("Quillbrook2017.ini");
        state->CurrentWeek = 1;
        state->SpreadEntrySide = QStringLiteral("Underdog");
        state->AllowDuplicatePoints = QStringLiteral("No");
        state->ConfidencePointsScale = QStringLiteral("MaxGames");
        state->MondayPointsRule = QStringLiteral("TotalPoints");
        for (int code = 0; code < kTeamTextCodes; ++code)
            state->TeamLocations[code] = QStringLiteral("Team%1").arg(code);
    }
    void TearDown() override
    {
        platform::ClearShownDialogs();
        QDir::setCurrent(previous);
    }

    // Keeps PlayerCount and the pool member counts in step with the vector, as the code under test
    // expects.
    void SetRoster(const QVector<PlayerRecord>& players)
    {
        state->Players = players;
        state->PlayerCount = static_cast<qint16>(players.size());
        RecountMembers(*state);
    }
    // Writes the roster to "Pool.dat" as it stands.
    void SaveRoster() { ASSERT_TRUE(SavePlayers(*state).ok); }

    // Fills week slot w with games of the given teams (away, home pairs).
    void SetWeek(int weekSlot, const QVector<GameRecord>& games)
    {
        for (int g = 0; g < kGameSlots; ++g)
            state->Game(weekSlot, g) = g < games.size() ? games[g] : GameRecord{};
    }
    // n plain games: team 2k+1 away at team 2k+2 home, home favoured by k.
    static QVector<GameRecord> Games(int n)
    {
        QVector<GameRecord> games;
        for (int k = 0; k < n; ++k)
            games.append(Game(2 * (k % 16) + 1, 2 * (k % 16) + 2, float(k % 3), 0));
        return games;
    }

    QByteArray PoolFile() const
    {
        QFile f(dir.filePath("Pool.dat"));
        // A missing or unreadable file reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QVector<PlayerRecord> PoolFileRecords() const
    {
        const QByteArray data = PoolFile();
        QVector<PlayerRecord> out;
        // Only whole records are unpacked; trailing bytes shorter than a record are ignored.
        for (int i = 0; i + kPlayerRecordSize <= data.size(); i += kPlayerRecordSize)
            out.append(UnpackPlayerRecord(data.constData() + i));
        return out;
    }
    QStringList Prompts() const
    {
        QStringList out;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            out << d.prompt;
        return out;
    }

    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<AppState> state;
};

} // namespace roster_test
