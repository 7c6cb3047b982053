#pragma once
// The roster editor's working copy: the members' details and memberships as
// the add and edit dialogs change them, the member list in the order the list
// shows it (alphabetical, without regard to case), and the building and
// writing of the new roster when the list is saved.
#include "core/PlayerStore.h"

#include <QString>
#include <QVector>
#include <array>

// The fields the add and edit dialogs edit; the playing name is kept by the
// member list.
struct PlayerDetailsRecord {
    qint16 PlayerId = 0;
    QString RealName;
    QString Phone;
    QString Email;
    QString Password;
    quint8 PoolKind = 0;
    quint8 SurvivorMember = 0;
    quint8 Survivor2Member = 0;
    quint8 MarginMember = 0;
    quint8 High5Member = 0;
    quint8 BookieMember = 0;
    quint8 ConferenceMember = 0;   // conference 0 only
    quint8 Spare = 0;
    quint8 LowPositionMember = 0;

    bool operator==(const PlayerDetailsRecord&) const = default;
};

// The nine membership boxes opCheckJoined(0..8).
constexpr int kMembershipBoxes = 9;
using MembershipBoxes = std::array<bool, kMembershipBoxes>;
enum MembershipBox {
    BoxSeason = 0, BoxWeekly = 1, BoxSurvivor = 2, BoxMargin = 3, BoxHigh5 = 4,
    BoxBookie = 5, BoxConference = 6, BoxSurvivor2 = 7, BoxLowPosition = 8,
};

PlayerDetailsRecord DetailsFromPlayer(const PlayerRecord& p);
// Copies the details and memberships into a record (texts cut and padded to
// their widths); the id and every other field stay as they are.
void ApplyDetails(PlayerRecord& p, const PlayerDetailsRecord& d);

// Sets PoolKind and the eight membership fields from the boxes: with box 0
// or 1 ticked the pool kind follows them and each ticked side-pool box gives
// 1; with neither ticked the pool kind is 0, a ticked survivor, survivor II or
// margin box gives 2 (that side pool only) and the other four boxes are
// ignored. Unticked boxes leave their field 0.
void SetMembershipFromBoxes(PlayerDetailsRecord& d, const MembershipBoxes& boxes);
// The boxes the edit dialog ticks for a member's memberships.
MembershipBoxes BoxesFromMembership(const PlayerDetailsRecord& d);

// One entry of the member list: the playing name as shown and the index of
// the member's slot in the working copy.
struct RosterEntry {
    QString Name;
    int Index = 0;
    bool operator==(const RosterEntry&) const = default;
};

// Where the list puts a new entry: after every entry whose name sorts before
// it or equal to it, comparing without regard to case.
int RosterInsertPosition(const QVector<RosterEntry>& entries, const QString& name);
// The entries in list order, inserted one by one as the list does.
QVector<RosterEntry> SortedRosterEntries(const QVector<RosterEntry>& entries);

// The roster as the list's OK writes it: one record per entry in list order.
// An entry whose index is below savedPlayerCount takes its record from
// players with the entry's name and its details applied; any other is a new
// member with the next id after lastPlayerId (so new ids follow the list's
// order) and nothing else set.
// Every index is checked before anything is built: an existing member's slot
// must still hold the member the list was opened on (same player id), no slot
// may be used twice and new ids must not run past the largest id. Otherwise
// ok is false, error says why and nothing is to be written.
struct SavedRoster {
    QVector<PlayerRecord> Players;
    qint16 LastPlayerId = 0;
    bool ok = true;
    QString error;
};
SavedRoster BuildSavedRoster(const QVector<PlayerRecord>& players, int savedPlayerCount,
                             const QVector<RosterEntry>& entries,
                             const QVector<PlayerDetailsRecord>& details, qint16 lastPlayerId);

inline const QString kRosterTempFileName = QStringLiteral("PTemp.dat");

// Writes the roster whole to "PTemp.dat" in folder, copies it over the player
// file and deletes "PTemp.dat". On failure the player file is left as it was.
StoreResult WriteRosterFile(const QString& folder, const QVector<PlayerRecord>& roster);

// The working copy of the member list window: the list entries, the details
// of every slot, the counts as they were when the list opened and the
// pending count of slots. Added members take slots from the pending count;
// the shared PlayerCount is left alone until the list is saved.
class RosterWorkingCopy {
public:
    void Load(const QVector<PlayerRecord>& players, int playerCount);

    const QVector<RosterEntry>& Entries() const { return m_entries; }
    const QVector<PlayerDetailsRecord>& Details() const { return m_details; }
    PlayerDetailsRecord& DetailsAt(int index) { return m_details[index]; }
    int SavedPlayerCount() const { return m_savedPlayerCount; }
    int PendingCount() const { return m_pendingCount; }

    // Adds a member with the given name (as shown) and details; returns the
    // entry's position in the list.
    int Add(const QString& name, const PlayerDetailsRecord& details);
    // Replaces the entry at a position by one with the new name and the same
    // slot; returns its new position.
    int Rename(int position, const QString& name);
    void Remove(int position);

    SavedRoster Build(const QVector<PlayerRecord>& players, qint16 lastPlayerId) const;

private:
    QVector<RosterEntry> m_entries;
    QVector<PlayerDetailsRecord> m_details;
    int m_savedPlayerCount = 0;
    int m_pendingCount = 0;
};
