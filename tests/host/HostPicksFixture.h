#pragma once
// Small pick files and a week of games for the host picks tests.
#include "core/TeamNames.h"
#include "host/HostPicks.h"

#include <QByteArray>
#include <QStringList>
#include <array>

// The built-in team locations, as the program loads them.
struct Locations {
    QString table[kTeamTextCodes];
    Locations()
    {
        for (int t = 0; t < kTeamTextCodes; ++t)
            table[t] = BuiltInTeamLocation(t);
    }
    QString operator()(int team) const { return table[team].trimmed(); }
};

// One line of a picks file, every item with a value a test may change.
struct PickLine {
    int week = 2;
    QString name = QStringLiteral("Alice");
    QString kind = QStringLiteral("r");
    std::array<QString, 16> picks;
    std::array<QString, 16> points;   // bare numbers; empty reads as 0
    QString margin = QStringLiteral("None");
    QString survivor = QStringLiteral("None");
    QString survivor2 = QStringLiteral("None");
    QString tiebreaker = QStringLiteral("0");
    std::array<QString, 5> high5;

    QByteArray text() const
    {
        QStringList items{QString::number(week), quoted(name), quoted(QStringLiteral("pw")), quoted(kind)};
        for (int k = 0; k < 16; ++k)
            items << quoted(picks[k]) << points[k];
        items << quoted(margin) << quoted(survivor) << quoted(survivor2) << tiebreaker;
        for (const QString& h : high5)
            items << quoted(h);
        items << quoted(QStringLiteral("sent, from the web"));
        return items.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    static QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
};

// Week slot 1 (week 2): game g is team 2g + 1 at home against team 2g + 2.
// Game 1 ended 24-0 (one side scoreless), game 2 ended 21-17; the rest are
// still to play.
inline SeasonSchedule WeekTwoSchedule()
{
    SeasonSchedule s{};
    for (int week = 0; week < kWeekSlots; ++week)
        for (int g = 0; g < 16; ++g) {
            s.at(g, week).HomeTeam = quint8(2 * g + 1);
            s.at(g, week).AwayTeam = quint8(2 * g + 2);
        }
    s.at(1, 1).HomeScore = 24;
    s.at(2, 1).HomeScore = 21;
    s.at(2, 1).AwayScore = 17;
    return s;
}
