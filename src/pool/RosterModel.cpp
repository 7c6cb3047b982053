/*
 * Converts between stored player records and the details the roster dialogs edit, maps the
 * membership boxes to membership codes and back, and keeps the member list in alphabetical order
 * without regard to case by placing each entry after its equals. RosterWorkingCopy holds the list
 * entries and one details slot per member. Load must run first; Add appends slots at the pending
 * count, while Rename and Remove change only the list, so a removed member's slot stays but is
 * never written. Build passes everything to BuildSavedRoster, which checks every entry before
 * building any record. WriteRosterFile packs the result and replaces the player file through a
 * work file.
 */
#include "pool/RosterModel.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>

// Only conference 0 membership is carried over, and the playing name is left out because the list
// entry keeps it.
PlayerDetailsRecord DetailsFromPlayer(const PlayerRecord& p)
{
    PlayerDetailsRecord d;
    d.Email = p.Email;
    d.PlayerId = p.PlayerId;
    d.Password = p.Password;
    d.Phone = p.Phone;
    d.PoolKind = p.PoolKind;
    d.SurvivorMember = p.SurvivorMember;
    d.Survivor2Member = p.Survivor2Member;
    d.MarginMember = p.MarginMember;
    d.High5Member = p.High5Member;
    d.BookieMember = p.BookieMember;
    d.RealName = p.RealName;
    d.ConferenceMember = p.ConferenceMember[0];
    d.LowPositionMember = p.LowPositionMember;
    return d;
}

// FixedText cuts or pads each text to the record's width, so a real name longer than
// kRealNameWidth loses its tail when saved; PlayerId and PlayingName are not touched.
void ApplyDetails(PlayerRecord& p, const PlayerDetailsRecord& d)
{
    p.Email = FixedText(d.Email, kEmailWidth);
    p.Password = FixedText(d.Password, kPasswordWidth);
    p.Phone = FixedText(d.Phone, kPhoneWidth);
    p.RealName = FixedText(d.RealName, kRealNameWidth);
    p.PoolKind = d.PoolKind;
    p.SurvivorMember = d.SurvivorMember;
    p.Survivor2Member = d.Survivor2Member;
    p.MarginMember = d.MarginMember;
    p.High5Member = d.High5Member;
    p.BookieMember = d.BookieMember;
    p.ConferenceMember[0] = d.ConferenceMember;
    p.LowPositionMember = d.LowPositionMember;
}

void SetMembershipFromBoxes(PlayerDetailsRecord& d, const MembershipBoxes& b)
{
    // Every field is cleared first, so an unticked box always ends as 0 whatever the record held
    // before.
    d.PoolKind = 0;
    d.SurvivorMember = d.Survivor2Member = d.MarginMember = 0;
    d.High5Member = d.BookieMember = d.ConferenceMember = d.LowPositionMember = 0;

    // Season alone gives PoolKind 2 and weekly alone gives 1, while both ticked leaves 0. For
    // example, boxes 0, 1 and 2 ticked give PoolKind 0 and SurvivorMember 1.
    if (b[BoxSeason] || b[BoxWeekly]) {
        if (b[BoxSeason] && !b[BoxWeekly])
            d.PoolKind = 2;
        else if (b[BoxWeekly] && !b[BoxSeason])
            d.PoolKind = 1;
        const auto flag = [&](int box) { return static_cast<quint8>(b[box] ? 1 : 0); };
        d.SurvivorMember = flag(BoxSurvivor);
        d.Survivor2Member = flag(BoxSurvivor2);
        d.MarginMember = flag(BoxMargin);
        d.High5Member = flag(BoxHigh5);
        d.BookieMember = flag(BoxBookie);
        d.ConferenceMember = flag(BoxConference);
        d.LowPositionMember = flag(BoxLowPosition);
    } else {
        // Side-pool members only.
        const auto only = [&](int box) { return static_cast<quint8>(b[box] ? 2 : 0); };
        d.SurvivorMember = only(BoxSurvivor);
        d.Survivor2Member = only(BoxSurvivor2);
        d.MarginMember = only(BoxMargin);
    }
}

MembershipBoxes BoxesFromMembership(const PlayerDetailsRecord& d)
{
    // PoolKind 0 ticks both pool boxes, 1 ticks weekly only and 2 season only; any other value
    // ticks neither.
    MembershipBoxes b{};
    b[BoxSeason] = d.PoolKind == 0 || d.PoolKind == 2;
    b[BoxWeekly] = d.PoolKind == 0 || d.PoolKind == 1;
    b[BoxSurvivor] = d.SurvivorMember == 1;
    b[BoxSurvivor2] = d.Survivor2Member == 1;
    b[BoxMargin] = d.MarginMember == 1;
    // Code 2 means that side pool alone, so it clears both pool boxes whatever PoolKind says. For
    // example, PoolKind 0 with MarginMember 2 leaves the margin box ticked and the season and
    // weekly boxes empty.
    const auto sideOnly = [&](quint8 member, int box) {
        if (member == 2) {
            b[box] = true;
            b[BoxSeason] = false;
            b[BoxWeekly] = false;
        }
    };
    sideOnly(d.SurvivorMember, BoxSurvivor);
    sideOnly(d.Survivor2Member, BoxSurvivor2);
    sideOnly(d.MarginMember, BoxMargin);
    // These four tick on any nonzero code, whereas the three side pools above tick only on 1 or 2.
    b[BoxHigh5] = d.High5Member != 0;
    b[BoxBookie] = d.BookieMember != 0;
    b[BoxConference] = d.ConferenceMember != 0;
    b[BoxLowPosition] = d.LowPositionMember != 0;
    return b;
}

int RosterInsertPosition(const QVector<RosterEntry>& entries, const QString& name)
{
    int pos = 0;
    // The scan stops at the first name that sorts after the new one, so names equal apart from
    // case keep the order they arrived in. For example, ["adam", "Bob"] with "bob" gives 2, and an
    // empty list gives 0.
    while (pos < entries.size() && QString::compare(entries[pos].Name, name, Qt::CaseInsensitive) <= 0)
        ++pos;
    return pos;
}

QVector<RosterEntry> SortedRosterEntries(const QVector<RosterEntry>& entries)
{
    QVector<RosterEntry> sorted;
    sorted.reserve(entries.size());
    // Each insert scans the growing list, which gives the same order that Load and Add build.
    for (const RosterEntry& e : entries)
        sorted.insert(RosterInsertPosition(sorted, e.Name), e);
    return sorted;
}

SavedRoster BuildSavedRoster(const QVector<PlayerRecord>& players, int savedPlayerCount,
                             const QVector<RosterEntry>& entries,
                             const QVector<PlayerDetailsRecord>& details, qint16 lastPlayerId)
{
    SavedRoster out;
    out.LastPlayerId = lastPlayerId;
    // Throws away any records already built and marks the result failed; the caller must write
    // nothing when ok is false.
    const auto refuse = [&out](const QString& name, const QString& why) {
        out.Players.clear();
        out.ok = false;
        out.error = QStringLiteral("The roster changed while the Player List was open (") + name.trimmed() +
                    QStringLiteral(": ") + why +
                    QStringLiteral("). Nothing was saved: close the list without saving and open it again.");
        return out;
    };
    // Marks each details slot as it is claimed, so a second entry naming the same slot is refused.
    QVector<bool> used(details.size(), false);
    int added = 0;
    for (const RosterEntry& e : entries) {
        if (e.Index < 0 || e.Index >= details.size())
            return refuse(e.Name, QStringLiteral("no details for the entry"));
        if (used[e.Index])
            return refuse(e.Name, QStringLiteral("listed twice"));
        used[e.Index] = true;
        // Indexes below savedPlayerCount are loaded members: the roster must still reach that
        // index, and the slot must still hold the PlayerId captured at load. Higher indexes are
        // new members, counted so that ids can be given out.
        if (e.Index < savedPlayerCount) {
            if (e.Index >= players.size())
                return refuse(e.Name, QStringLiteral("no longer in the roster"));
            if (players[e.Index].PlayerId != details[e.Index].PlayerId)
                return refuse(e.Name, QStringLiteral("another member now holds its place"));
        } else {
            ++added;
        }
    }
    // The check is done as a subtraction so that it cannot overflow itself. For example,
    // lastPlayerId 32765 with 3 new members gives 32767 - 3 = 32764, which is below 32765, so the
    // roster is refused.
    if (lastPlayerId > std::numeric_limits<qint16>::max() - added)
        return refuse(QStringLiteral("new members"), QStringLiteral("no player ids left to give"));

    // This pass runs only after every entry has passed, so a refusal never leaves a partial
    // roster. Slots that no entry names are not written.
    out.Players.reserve(entries.size());
    for (const RosterEntry& e : entries) {
        if (e.Index < savedPlayerCount) {
            PlayerRecord p = players[e.Index];
            p.PlayingName = FixedText(e.Name, kPlayingNameWidth);
            ApplyDetails(p, details[e.Index]);
            out.Players.append(p);
        } else {
            // Ids are given out in list order, so new members get consecutive ids in name order
            // rather than in the order they were added.
            ++out.LastPlayerId;
            // A new record starts default-constructed; only its name, its id and the applied
            // details are set.
            PlayerRecord p;
            p.PlayingName = FixedText(e.Name, kPlayingNameWidth);
            p.PlayerId = out.LastPlayerId;
            ApplyDetails(p, details[e.Index]);
            out.Players.append(p);
        }
    }
    return out;
}

StoreResult WriteRosterFile(const QString& folder, const QVector<PlayerRecord>& roster)
{
    // Both names are looked up in folder without regard to case.
    const QString tempPath = platform::FindFileNoCase(folder, kRosterTempFileName);
    const QString poolPath = platform::FindFileNoCase(folder, kPlayerFileName);

    QByteArray bytes;
    // The records are packed back to back, so the bytes run to the member count times
    // kPlayerRecordSize.
    bytes.reserve(roster.size() * kPlayerRecordSize);
    for (const PlayerRecord& p : roster)
        bytes += PackPlayerRecord(p);
    // The records hold the members' passwords.
    return ReplaceThroughWorkFile(tempPath, poolPath, bytes, platform::FileAccess::OwnerOnly);
}

// ---------------------------------------------------------------------------

void RosterWorkingCopy::Load(const QVector<PlayerRecord>& players, int playerCount)
{
    // The clamp keeps a stale count from indexing past players; a negative count gives an empty
    // list.
    const int n = std::clamp<int>(playerCount, 0, players.size());
    m_entries.clear();
    m_details.clear();
    // Slot i of m_details is roster record i; the one extra place is for the first Add.
    m_details.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const RosterEntry e{players[i].PlayingName, i};
        m_entries.insert(RosterInsertPosition(m_entries, e.Name), e);
        m_details.append(DetailsFromPlayer(players[i]));
    }
    m_savedPlayerCount = n;
    // Both counts start equal, and only Add moves the pending count on.
    m_pendingCount = n;
}

int RosterWorkingCopy::Add(const QString& name, const PlayerDetailsRecord& details)
{
    // The new slot is the pending count, which is always at or past the loaded members, so
    // BuildSavedRoster treats it as new.
    const RosterEntry e{name, m_pendingCount};
    const int pos = RosterInsertPosition(m_entries, name);
    m_entries.insert(pos, e);
    // The vector grows only when the slot is missing and never shrinks, so the slots of removed
    // entries stay in place.
    if (m_details.size() <= m_pendingCount)
        m_details.resize(m_pendingCount + 1);
    m_details[m_pendingCount] = details;
    ++m_pendingCount;
    return pos;
}

int RosterWorkingCopy::Rename(int position, const QString& name)
{
    // Keeping the slot index ties the details, and for a loaded member its stored record, to the
    // renamed entry. Removing the entry first lets the new name find its place afresh.
    const int index = m_entries[position].Index;
    m_entries.removeAt(position);
    const int pos = RosterInsertPosition(m_entries, name);
    m_entries.insert(pos, RosterEntry{name, index});
    return pos;
}

void RosterWorkingCopy::Remove(int position)
{
    // The details slot stays; with no entry naming it, it is left out of the saved roster.
    m_entries.removeAt(position);
}

// BuildSavedRoster compares each loaded slot's PlayerId, captured at Load, with players at the
// same index.
SavedRoster RosterWorkingCopy::Build(const QVector<PlayerRecord>& players, qint16 lastPlayerId) const
{
    return BuildSavedRoster(players, m_savedPlayerCount, m_entries, m_details, lastPlayerId);
}
