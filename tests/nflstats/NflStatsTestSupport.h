#pragma once
// What the NFL table tests share: the season fixture, a printer that records,
// and comparison of outputs with the expected files of tests/fixtures/nflstats.
#include "core/QStringPrinter.h"
#include "platform/Printout.h"
#include "season/NflSeasonFixture.h"
#include "season/frmTResults.h"
#include "support/PrinterToRecording.h"

#include <QFile>
#include <gtest/gtest.h>

namespace nflstatstest {

// Records the team whose results a double-click opens instead of opening them.
struct TeamResultsRecorder {
    QVector<int> selected;
    TeamResultsRecorder()
    {
        SetTeamResultsOpener([this](AppState& s, QWidget*) { selected << s.SelectedTeam; });
    }
    ~TeamResultsRecorder() { SetTeamResultsOpener({}); }
};

// Puts a game into week slot week and game slot slot of a bare schedule, with
// its winner and loser.
inline void PutGame(SeasonSchedule& schedule, int week, int slot, int away, int home, int awayScore, int homeScore)
{
    GameRecord& g = schedule.at(slot, week);
    g.AwayTeam = static_cast<quint8>(away);
    g.HomeTeam = static_cast<quint8>(home);
    g.AwayScore = static_cast<quint8>(awayScore);
    g.HomeScore = static_cast<quint8>(homeScore);
    if (awayScore != homeScore) {
        g.Winner = static_cast<quint8>(homeScore > awayScore ? home : away);
        g.Loser = static_cast<quint8>(homeScore > awayScore ? away : home);
    }
}

inline QString ExpectedPath(const QString& name)
{
    return QStringLiteral(QB_FIXTURES_DIR "/nflstats/") + name;
}

// Compares bytes with an expected file. With QB_WRITE_EXPECTED set in the
// environment the file is written instead (then read and checked by hand).
inline void ExpectSameAsFile(const QByteArray& actual, const QString& name)
{
    const QString path = ExpectedPath(name);
    if (qEnvironmentVariableIsSet("QB_WRITE_EXPECTED")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(actual);
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray expected = in.readAll();
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::min(a.size(), e.size()); ++i)
        ASSERT_EQ(a[i].toStdString(), e[i].toStdString()) << name.toStdString() << " line " << i + 1;
    EXPECT_EQ(a.size(), e.size()) << name.toStdString();
}

} // namespace nflstatstest
