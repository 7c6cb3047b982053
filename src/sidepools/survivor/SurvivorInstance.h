#pragma once
// The two survivor pools, survivor I and survivor II, described once: where
// each keeps its settings, memberships, picks and work rows, which files it
// writes and the texts in which the two differ. Everything else about the
// pools is the same code working on one of these descriptions.
#include "core/AppState.h"

#include <QString>

// References to one pool's settings in the shared start-up settings.
struct SurvivorOptionsRef {
    QString& PoolName;
    quint8& UsePopup;
    quint8& NoDups;
    quint8& LoserPool;
    quint8& Music;
    quint8& Background;
    bool& Active;
    qint16& Losses;
    quint8& UseLines;
    quint8& MissedWeeks;
    quint8& TieGames;
    quint8& StartWeek;   // week slot, 0 = week 1
    QString& Prize;
};

struct SurvivorInstance {
    SurvivorPool pool;
    QString section;        // "Survivor" / "Survivor2"
    QString keySuffix;      // "" / "2"
    QString pageName;       // "survivor.htm" / "survivorII.htm"
    QString listFileName;   // "survivor.txt" / "survivor2.txt"
    QString popupPage;      // "SPOPUP.HTM" / "SPOPUP2.HTM"
    QString defaultName;    // "The Survivor Pool" / "The Survivor II Pool"
    QString cemeteryPicture;   // "cemetary.jpg" / "cemetary2.jpg"
    QString poolWord;       // "Survivor" / "Survivor II": in the windows' texts
    QString sizeText;       // printout: "Survivor Pool Size: " / "Survivor Pool II Size: "
    QString remainingText;  // printout: "Surviviors Remaining: " / "Surviviors II Remaining: "
    QString setupWindowName;   // "frmNewSurvivorI" / "frmNewSurvivorII"
    QString writerName;        // "frmSurvivorStandings" / "frmSurvivorStandings2"
    QString copiesName;        // "frmSCopies" / "frmSCopies2"

    // The settings key of a survivor I key name ("Losses" -> "Losses2").
    QString Key(const char* name) const { return QLatin1String(name) + keySuffix; }

    // Membership and picks of a player.
    quint8& Member(PlayerRecord& p) const;
    quint8 Member(const PlayerRecord& p) const;
    WeekBytes& Picks(PlayerRecord& p) const;
    const WeekBytes& Picks(const PlayerRecord& p) const;

    // The pool's work rows, members still in and member count kept for the menu.
    QVector<SurvivorEntryRecord>& Entries(AppState& s) const;
    const QVector<SurvivorEntryRecord>& Entries(const AppState& s) const;
    int& Remaining(AppState& s) const;
    int Remaining(const AppState& s) const;
    qint16& Count(AppState& s) const;

    SurvivorOptionsRef Options(StartupSettings& s) const;
    // Read-only view through a const settings object.
    SurvivorOptionsRef Options(const StartupSettings& s) const
    {
        return Options(const_cast<StartupSettings&>(s));
    }

    // Rebuilds the work rows (BuildSurvivorList / BuildSurvivor2List).
    void BuildList(AppState& s) const;
    // Reads the prize setting as the windows do (ReadSurvivorPrize / ReadSurvivor2Prize).
    QString ReadPrize(const QString& iniPath) const;
};

const SurvivorInstance& Survivor(SurvivorPool pool);

// The numbers of a settings section as they may be used: the losses brought
// to 1..10 and the start week to the week slots 0..20.
constexpr int kMinSurvivorLosses = 1, kMaxSurvivorLosses = kMaxPoolLosses;

// Writes the pool's section, in the order "SurName", "UsePopup", "NoDups",
// "LoserPool", "Midi", "BG", "Activate", "Losses", "UseLines",
// "MissedWeeks", "TieGames", "Erase", "Prize" (survivor II with "2"
// appended). Flags as 0 or 1, numbers as decimal text. Returns whether every
// key was written.
bool SaveSurvivorSettings(const StartupSettings& s, SurvivorPool pool, const QString& iniPath);

// The prize as the setup window's prize box stores it: survivor I keeps the
// box's leading number as plain decimal text ("$50" gives "0", "25.50" gives
// "25.5"); survivor II keeps the text as typed.
QString SurvivorPrizeFromBox(SurvivorPool pool, const QString& boxText);
