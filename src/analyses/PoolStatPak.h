#pragma once
// The pool statpak's model: the whole regular pool's results week by week
// (all members' picks together), the running season totals after each week,
// how many members picked and their tiebreaker errors; the lines and the
// averages of the week shown; and the outputs ("PoolPak.txt", the clipboard
// text, the printout and "poolstat.htm").
#include "core/PageHelpers.h"
#include "core/PlayerStore.h"
#include "core/SeasonStore.h"
#include "platform/Printout.h"
#include "pool/PoolScoring.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct AppState;

inline const QString kPoolStatTextFileName = QStringLiteral("PoolPak.txt");
inline const QString kPoolStatPageName = QStringLiteral("poolstat.htm");

struct PoolStatWeek {
    int Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
    qint64 SeasonWins = 0, SeasonLosses = 0;
    int SeasonTies = 0;
    float SeasonPoints = 0;
    float WinPct = 0, SeasonWinPct = 0;
    qint64 TiebreakerErrorSum = 0;
    int MembersPicked = 0;
};

struct PoolStatTotals {
    std::array<PoolStatWeek, kPlayerWeekSlots> Weeks{};
    qint64 Wins = 0, Losses = 0, Ties = 0;
    float PointsWon = 0;
};

// Scoring options of s (straight up unless SpreadsInUse is "Yes", TieRule,
// MondayPointsRule) and whether the weekly order is "Points".
struct PoolStatSettings {
    ScoringOptions Scoring;   // CurrentWeek: the week shown
    bool Points = false;
};
PoolStatSettings PoolStatSettingsOf(const AppState& s);

// One week's results of the regular members (no over/under).
void ScorePoolStatWeek(PoolStatTotals& t, const SeasonSchedule& schedule, const QVector<PlayerRecord>& players,
                       int playerCount, const ScoringOptions& o, int w);
void ComputePoolStatPercentages(PoolStatTotals& t, int w);

class PoolStatPak {
public:
    // Fresh totals computed for weeks 1 to settings.Scoring.CurrentWeek.
    void Load(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
              const PoolStatSettings& settings);
    void RunPoolStatCascade(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                            const PoolStatSettings& settings);
    // The week shown becomes settings.Scoring.CurrentWeek.
    void ChangeWeek(const SeasonSchedule& schedule, const QVector<PlayerRecord>& players, int playerCount,
                    const PoolStatSettings& settings);
    void UnwindPoolStatWeeks(int firstSlot, int lastSlot);

    const PoolStatTotals& Totals() const { return m_totals; }
    int ComputedThroughWeek = 0;
    int CascadeStartSlot = 0;

private:
    PoolStatTotals m_totals;
};

// The report of weeks 1 to the week shown, as the window shows it.
struct PoolStatReport {
    int CurrentWeek = 1;
    bool Points = false;
    QString Header;
    QStringList Lines;   // no divider
    QString Wins, Losses, Pct, Tb, Con;
};

QString PoolStatHeader(bool points);
PoolStatReport ShowPoolStat(const PoolStatTotals& t, int currentWeek, bool points);
// The lines as listed: the post-season divider before week 18.
QStringList PoolStatListLines(const PoolStatReport& r);

QStringList PoolStatTextLines(const PoolStatReport& r);
QString PoolStatClipboardText(const PoolStatReport& r);
platform::PrintResult PrintPoolStat(platform::Printout& p, const PoolStatReport& r);
PageWriter BuildPoolStatPage(const StartupSettings& s, const PoolStatReport& r);
