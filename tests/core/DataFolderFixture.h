/*
 * Gives each test its own temporary program folder and a fresh AppState whose settings file path
 * points inside that folder. SetUp routes the platform layer's program folder and user settings
 * file there, turns on scripted dialogs and recorded shell opens, and empties both records.
 * TearDown empties the records again, unsets the user settings file and restores the working
 * directory that SetUp saved. PutRoster and PutSeason fill state and write it through SavePlayers
 * and SaveSeason, so they need SetUp to have run first. Ini, SetIni, ReadBytes and WriteBytes then
 * let a test check or alter what was written.
 */
#pragma once
// A program folder of its own for the option, reset and backup tests: a
// roster of three members, a small season, a settings file, scripted dialogs
// and recorded shell opens.
#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/UserSettings.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT here ends the test at once when the temporary directory could not be made,
        // since every path below lies inside it.
        ASSERT_TRUE(dir.isValid());
        // Saved so TearDown can put the working directory back if the code under test moves it
        // with QDir::setCurrent.
        previous = QDir::currentPath();
        platform::SetProgramFolder(dir.path());
        platform::SetUserSettingsFile(dir.filePath("user-settings.ini"));
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
        platform::RecordShellOpens(true);
        platform::ClearShellOpens();
        // A new AppState for each test, so no roster or schedule carries over from an earlier
        // test.
        state = std::make_unique<AppState>();
        state->IniPath = dir.filePath("Quillbrook2017.ini");
    }
    void TearDown() override
    {
        platform::ClearShownDialogs();
        platform::ClearShellOpens();
        platform::SetUserSettingsFile(QString());
        QDir::setCurrent(previous);
    }

    // Every text field comes from name and id and is fitted to its fixed width by FixedText, and
    // the pick grids follow fixed formulas. For example, id 7 in week 0, game 0 gives pick 1 + 7 %
    // 32 = 8, points 1, High 5 pick 0 and over/under 'U'.
    static PlayerRecord Member(const QString& name, qint16 id, quint8 poolKind = 0)
    {
        PlayerRecord p;
        p.PlayingName = FixedText(name, kPlayingNameWidth);
        p.RealName = FixedText(name + QStringLiteral(" Real"), kRealNameWidth);
        p.Email = FixedText(name.toLower() + QStringLiteral("@example.com"), kEmailWidth);
        p.Password = FixedText(QStringLiteral("pw") + name.left(3), kPasswordWidth);
        // arg appends the id's decimal digits, so id 7 gives "555-017" and id 12 gives "555-0112".
        p.Phone = FixedText(QStringLiteral("555-01%1").arg(id), kPhoneWidth);
        p.PlayerId = id;
        p.PoolKind = poolKind;
        for (int w = 0; w < kWeekSlots; ++w) {
            for (int g = 0; g < kGameSlots; ++g) {
                // The modulo keeps picks in 1..32; for example, id 12 in week 1, game 3 gives 1 +
                // 16 % 32 = 17.
                p.Picks[w][g] = static_cast<quint8>(1 + (w + g + id) % 32);
                p.Points[w][g] = static_cast<quint8>(1 + g);
                p.High5Picks[w][g] = static_cast<quint8>(g % 2);
                p.OverUnderPicks[w][g] = g % 2 ? 'O' : 'U';
            }
            p.Tiebreaker[w] = static_cast<quint8>(30 + w);
            p.SurvivorPick[w] = static_cast<quint8>(1 + w);
            p.Survivor2Pick[w] = static_cast<quint8>(2 + w);
            p.MarginPick[w] = static_cast<quint8>(3 + w);
        }
        p.LowPositionWeek = 4;
        return p;
    }

    // Three members: Alice (both pools, survivor), Bob (weekly only, in the
    // margin pool), Carl (season only, survivor II only, so outside the
    // regular pool).
    void PutRoster()
    {
        state->Players = {Member("Alice", 7, 0), Member("Bob", 12, 1), Member("Carl", 3, 2)};
        state->Players[0].SurvivorMember = 1;
        state->Players[1].MarginMember = 1;
        state->Players[2].Survivor2Member = 2;
        state->PlayerCount = 3;
        // The membership flags are set before RecountMembers runs, so it sees them before the
        // three records are saved.
        RecountMembers(*state);
        ASSERT_TRUE(SavePlayers(*state).ok);
    }

    // Week 1: two played games, the second a push against the spread; week 2:
    // one game to come.
    void PutSeason()
    {
        // Game takes the week and game indexes counted from 0, so Game(1, 0) below is the first
        // game of week 2.
        GameRecord& a = state->Game(0, 0);
        a.HomeTeam = 5; a.AwayTeam = 9; a.HomeScore = 24; a.AwayScore = 17;
        a.HomeSpread = -7.5f; a.AwaySpread = 7.5f; a.Winner = 5; a.Loser = 9;
        a.WinnerScore = 24; a.LoserScore = 17; a.HomeConference = 1; a.AwayDivision = 3;
        a.OverUnderLine = 44.5f; a.OverUnderWinner = 'U'; a.OverUnderLoser = 'O';
        GameRecord& b = state->Game(0, 1);
        b.HomeTeam = 1; b.AwayTeam = 2; b.HomeScore = 10; b.AwayScore = 16;
        b.HomeSpread = 3; b.AwaySpread = -3; b.Winner = 2; b.Loser = 1;
        GameRecord& c = state->Game(1, 0);
        c.HomeTeam = 9; c.AwayTeam = 5; c.HomeSpread = 2.5f; c.AwaySpread = -2.5f;
        // Spread results are worked out from the scores and spreads set above before saving, so
        // the season file holds them too.
        ComputeSpreadResults(state->Schedule);
        ASSERT_TRUE(SaveSeason(*state).ok);
    }

    // The "<missing>" default lets a test tell an absent key from an empty value. Reads are capped
    // by the 512 buffer size.
    QString Ini(const QString& section, const QString& key, const QString& def = QStringLiteral("<missing>"))
    {
        return platform::GetPrivateProfileString(section, key, def, 512, state->IniPath);
    }
    void SetIni(const QString& section, const QString& key, const QString& value)
    {
        ASSERT_TRUE(platform::WritePrivateProfileString(section, key, value, state->IniPath));
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // A file that cannot be opened reads as an empty array, so a missing file and an empty file
    // compare the same.
    static QByteArray ReadBytes(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }
    // An ASSERT inside a void helper returns only from this helper, so the calling test keeps
    // running after a failed open.
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Being a QTemporaryDir, the folder and everything in it is removed when the fixture is
    // destroyed, after TearDown.
    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<AppState> state;
};
