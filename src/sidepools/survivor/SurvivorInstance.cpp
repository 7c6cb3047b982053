#include "sidepools/survivor/SurvivorInstance.h"

#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"

namespace {

// Survivor I's description; its empty key suffix makes Key return names unchanged, so "Losses"
// stays "Losses".
SurvivorInstance makeOne()
{
    SurvivorInstance i{};
    i.pool = SurvivorPool::One;
    i.section = QStringLiteral("Survivor");
    i.keySuffix = QString();
    i.pageName = QStringLiteral("survivor.htm");
    i.listFileName = QStringLiteral("survivor.txt");
    i.popupPage = QStringLiteral("SPOPUP.HTM");
    i.defaultName = QStringLiteral("The Survivor Pool");
    i.cemeteryPicture = QStringLiteral("cemetary.jpg");
    i.poolWord = QStringLiteral("Survivor");
    i.sizeText = QStringLiteral("Survivor Pool Size: ");
    i.remainingText = QStringLiteral("Surviviors Remaining: ");
    i.setupWindowName = QStringLiteral("frmNewSurvivorI");
    i.writerName = QStringLiteral("frmSurvivorStandings");
    i.copiesName = QStringLiteral("frmSCopies");
    return i;
}

SurvivorInstance makeTwo()
{
    SurvivorInstance i{};
    i.pool = SurvivorPool::Two;
    i.section = QStringLiteral("Survivor2");
    // With this suffix, Key("Losses") gives "Losses2" and Key("Erase") gives "Erase2" in the
    // "Survivor2" section.
    i.keySuffix = QStringLiteral("2");
    i.pageName = QStringLiteral("survivorII.htm");
    i.listFileName = QStringLiteral("survivor2.txt");
    i.popupPage = QStringLiteral("SPOPUP2.HTM");
    i.defaultName = QStringLiteral("The Survivor II Pool");
    i.cemeteryPicture = QStringLiteral("cemetary2.jpg");
    i.poolWord = QStringLiteral("Survivor II");
    i.sizeText = QStringLiteral("Survivor Pool II Size: ");
    i.remainingText = QStringLiteral("Surviviors II Remaining: ");
    i.setupWindowName = QStringLiteral("frmNewSurvivorII");
    i.writerName = QStringLiteral("frmSurvivorStandings2");
    i.copiesName = QStringLiteral("frmSCopies2");
    return i;
}

// Every accessor below branches on this test alone, so any pool value other than One is served as
// survivor II.
bool isOne(const SurvivorInstance& i) { return i.pool == SurvivorPool::One; }

} // namespace

const SurvivorInstance& Survivor(SurvivorPool pool)
{
    // Both statics are built on the first call, whichever pool is asked for. The language makes
    // that first initialisation happen once even across threads, and the returned reference stays
    // valid afterwards.
    static const SurvivorInstance one = makeOne();
    static const SurvivorInstance two = makeTwo();
    // Any pool other than One gets the survivor II description.
    return pool == SurvivorPool::One ? one : two;
}

// Returns a reference into the player record, so callers can set membership in place.
quint8& SurvivorInstance::Member(PlayerRecord& p) const { return isOne(*this) ? p.SurvivorMember : p.Survivor2Member; }
quint8 SurvivorInstance::Member(const PlayerRecord& p) const
{
    return isOne(*this) ? p.SurvivorMember : p.Survivor2Member;
}
WeekBytes& SurvivorInstance::Picks(PlayerRecord& p) const { return isOne(*this) ? p.SurvivorPick : p.Survivor2Pick; }
const WeekBytes& SurvivorInstance::Picks(const PlayerRecord& p) const
{
    return isOne(*this) ? p.SurvivorPick : p.Survivor2Pick;
}

// The non-const overloads hand back references into the state, so callers fill or clear the pool's
// rows and counters directly.
QVector<SurvivorEntryRecord>& SurvivorInstance::Entries(AppState& s) const
{
    return isOne(*this) ? s.SurvivorEntries : s.Survivor2Entries;
}
const QVector<SurvivorEntryRecord>& SurvivorInstance::Entries(const AppState& s) const
{
    return isOne(*this) ? s.SurvivorEntries : s.Survivor2Entries;
}
int& SurvivorInstance::Remaining(AppState& s) const { return isOne(*this) ? s.SurvivorsRemaining : s.Survivors2Remaining; }
int SurvivorInstance::Remaining(const AppState& s) const
{
    return isOne(*this) ? s.SurvivorsRemaining : s.Survivors2Remaining;
}
qint16& SurvivorInstance::Count(AppState& s) const { return isOne(*this) ? s.SurvivorCount : s.Survivor2Count; }

// The result holds references into s, so writing through it changes the settings themselves; it
// must not outlive s.
SurvivorOptionsRef SurvivorInstance::Options(StartupSettings& s) const
{
    if (isOne(*this))
        return {s.SurvivorPoolName, s.SurvivorUsePopup, s.SurvivorNoDups, s.SurvivorLoserPool, s.SurvivorMusic,
                s.SurvivorBackground, s.SurvivorActive, s.SurvivorLosses, s.SurvivorUseLines,
                s.SurvivorMissedWeeks, s.SurvivorTieGames, s.SurvivorStartWeek, s.SurvivorPrize};
    return {s.Survivor2PoolName, s.Survivor2UsePopup, s.Survivor2NoDups, s.Survivor2LoserPool, s.Survivor2Music,
            s.Survivor2Background, s.Survivor2Active, s.Survivor2Losses, s.Survivor2UseLines,
            s.Survivor2MissedWeeks, s.Survivor2TieGames, s.Survivor2StartWeek, s.Survivor2Prize};
}

// Hands the state to the pool's own list builder; only the target pool differs.
void SurvivorInstance::BuildList(AppState& s) const
{
    if (isOne(*this))
        BuildSurvivorList(s);
    else
        BuildSurvivor2List(s);
}

QString SurvivorInstance::ReadPrize(const QString& iniPath) const
{
    return isOne(*this) ? ReadSurvivorPrize(iniPath) : ReadSurvivor2Prize(iniPath);
}

bool SaveSurvivorSettings(const StartupSettings& s, SurvivorPool pool, const QString& iniPath)
{
    const SurvivorInstance& inst = Survivor(pool);
    const SurvivorOptionsRef o = inst.Options(s);
    // Any nonzero value is saved as "1", so a UsePopup of 2 is written as "1" and 0 as "0".
    const auto flag = [](int v) { return v != 0 ? QStringLiteral("1") : QStringLiteral("0"); };
    const std::pair<const char*, QString> keys[] = {
        {"SurName", o.PoolName},
        {"UsePopup", flag(o.UsePopup)},
        {"NoDups", flag(o.NoDups)},
        {"LoserPool", flag(o.LoserPool)},
        {"Midi", QString::number(o.Music)},
        {"BG", QString::number(o.Background)},
        {"Activate", flag(o.Active)},
        {"Losses", QString::number(o.Losses)},
        {"UseLines", flag(o.UseLines)},
        {"MissedWeeks", flag(o.MissedWeeks)},
        {"TieGames", flag(o.TieGames)},
        {"Erase", QString::number(o.StartWeek)},
        {"Prize", o.Prize},
    };
    // The write comes before the && so a failed key never skips the later ones; ok ends false if
    // any single write failed.
    bool ok = true;
    for (const auto& [key, value] : keys)
        ok = platform::WritePrivateProfileString(inst.section, inst.Key(key), value, iniPath) && ok;
    return ok;
}

QString SurvivorPrizeFromBox(SurvivorPool pool, const QString& boxText)
{
    return pool == SurvivorPool::One ? PrizeValueText(boxText) : boxText;
}
