/*
 * Puts a week's final scores into the season schedule from either of two sources and saves the
 * season. newimportscores downloads the spreads-and-scores feed to scores.txt, parses it, and
 * MergeFeedScores writes each matching slot's scores and its result through SetGameResult.
 * ImportScoreStrip keeps the schedule it found, reloads the season file, downloads the XML strip,
 * reads it with ReadScoreStrip and lets UpdateFromScoreStrip build the schedule to keep, refusing
 * pre-season strips and strips of another week. Both paths finish through saveSeason, which
 * computes spread results before saving, and report with ScoresUpdatedText.
 */
#include "host/ScoreImport.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/frmMain.h"
#include "host/HostFetch.h"
#include "platform/Dialogs.h"
#include "platform/Net.h"
#include "platform/ProgramFolder.h"
#include "season/EditorHelpers.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <pugixml.hpp>

namespace {

// A slot counts as updated when it has a winner or any nonzero score; a 0-0 tie does not count.
bool counts(const GameRecord& g)
{
    return g.Winner != 0 || g.HomeScore != 0 || g.AwayScore != 0;
}

// A whole number 0..255 written in decimal, nothing else.
bool readByte(const char* text, quint8& out)
{
    bool ok = false;
    // Empty or non-numeric text fails toInt, so a missing attribute reads as false, not as 0.
    const int v = QString::fromUtf8(text).trimmed().toInt(&ok, 10);
    if (!ok || v < 0 || v > 255)
        return false;
    out = quint8(v);
    return true;
}

int teamOfAbbr(const QString& abbr)
{
    // Both sides are uppercased, so "GB", "gb" and "Gb" give the same team; entry 0 is never
    // searched, and 0 means no match.
    const QString upper = abbr.toUpper();
    const auto& abbrs = ScoreStripAbbrs();
    for (int t = 1; t <= kTeamCodeCount; ++t)
        if (abbrs[t].toUpper() == upper)
            return t;
    return 0;
}

} // namespace

WeekGameCounts CountScheduledGames(const SeasonSchedule& schedule)
{
    WeekGameCounts n{};
    // Week w lives in schedule column w - 1, so n[1] counts column 0.
    for (int week = 1; week <= kSeasonWeeks; ++week)
        for (int k = 0; k < kGameSlots; ++k)
            if (schedule.at(k, week - 1).HomeTeam != 0)
                ++n[week];
    return n;
}

void SetGameResult(GameRecord& g)
{
    // Example: home 17, away 24 makes the away team the winner with 24 to 17; equal scores clear
    // both teams but still copy the scores.
    if (g.HomeScore < g.AwayScore) {
        g.Winner = g.AwayTeam;
        g.Loser = g.HomeTeam;
        g.WinnerScore = g.AwayScore;
        g.LoserScore = g.HomeScore;
    } else if (g.AwayScore < g.HomeScore) {
        g.Winner = g.HomeTeam;
        g.Loser = g.AwayTeam;
        g.WinnerScore = g.HomeScore;
        g.LoserScore = g.AwayScore;
    } else {
        g.Winner = g.Loser = 0;
        g.WinnerScore = g.HomeScore;
        g.LoserScore = g.AwayScore;
    }
}

int MergeFeedScores(const QVector<SpreadsScoresRecord>& records, int weekIndex, SeasonSchedule& schedule)
{
    // Out-of-range week slots change nothing and report 0, which covers a current week of 0.
    if (weekIndex < 0 || weekIndex >= kWeekSlots)
        return 0;
    // A set, so a slot written by several lines is counted once.
    QSet<int> touched;
    int taken = 0;
    for (const SpreadsScoresRecord& r : records) {
        if (r.WeekIndex != weekIndex)
            continue;
        // taken counts every line of this week, invalid ones too, so the cap is on lines read, not
        // on lines used.
        if (taken++ == kGameSlots)
            break;
        // Lines without a valid home team, or with a score that does not fit in a byte, are
        // skipped.
        if (r.HomeTeam < 1 || r.HomeTeam > kTeamCodeCount || r.HomeScore > 255 || r.AwayScore > 255)
            continue;
        // Every slot with that home team takes the scores, not just the first.
        for (int k = 0; k < kGameSlots; ++k) {
            GameRecord& g = schedule.at(k, weekIndex);
            if (g.HomeTeam != r.HomeTeam)
                continue;
            g.HomeScore = quint8(r.HomeScore);
            g.AwayScore = quint8(r.AwayScore);
            SetGameResult(g);
            touched.insert(k);
        }
    }
    // Only touched slots are counted, and only those that counts() accepts after the merge.
    int updated = 0;
    for (int k : touched)
        if (counts(schedule.at(k, weekIndex)))
            ++updated;
    return updated;
}

QString ScoresUpdatedText(int week, int updated, int games)
{
    // Example: week 3, 14 updated, 16 games gives "Week 3\n14 of 16 scores updated".
    return QStringLiteral("Week ") + QString::number(week) + QLatin1Char('\n') + QString::number(updated) +
           QStringLiteral(" of ") + QString::number(games) + QStringLiteral(" scores updated");
}

const std::array<QString, kTeamCodeCount + 1>& ScoreStripAbbrs()
{
    static const std::array<QString, kTeamCodeCount + 1> abbrs = {
        QStringLiteral("   "), QStringLiteral("Ari"), QStringLiteral("Atl"), QStringLiteral("Bal"),
        QStringLiteral("Buf"), QStringLiteral("Car"), QStringLiteral("Chi"), QStringLiteral("Cin"),
        QStringLiteral("Dal"), QStringLiteral("Den"), QStringLiteral("Det"), QStringLiteral("Gb"),
        QStringLiteral("Ten"), QStringLiteral("Ind"), QStringLiteral("Jax"), QStringLiteral("Kc"),
        QStringLiteral("Mia"), QStringLiteral("Min"), QStringLiteral("Ne"),  QStringLiteral("No"),
        QStringLiteral("NyG"), QStringLiteral("NyJ"), QStringLiteral("Oak"), QStringLiteral("Phi"),
        QStringLiteral("Pit"), QStringLiteral("Lac"), QStringLiteral("Sf"),  QStringLiteral("Sea"),
        QStringLiteral("La"),  QStringLiteral("Tb"),  QStringLiteral("Was"), QStringLiteral("Cle"),
        QStringLiteral("Hou"), QStringLiteral("Ovr"), QStringLiteral("Und"),
    };
    return abbrs;
}

ScoreStrip ReadScoreStrip(const QByteArray& xml)
{
    ScoreStrip strip;
    pugi::xml_document doc;
    // An unreadable document returns the default strip: feedWeek 1, no games, not pre-season.
    if (!doc.load_buffer(xml.constData(), size_t(xml.size())))
        return strip;
    // Each valid week element overwrites feedWeek, so the last one wins.
    for (const pugi::xpath_node& n : doc.select_nodes("ss/gms")) {
        quint8 w = 0;
        if (readByte(n.node().attribute("w").value(), w) && w >= 1 && w <= kWeekSlots)
            strip.feedWeek = w;
    }
    for (const pugi::xpath_node& n : doc.select_nodes("ss/gms/g")) {
        const pugi::xml_node g = n.node();
        // Pre-season is noticed on every game, including those past the game cap.
        if (QString::fromUtf8(g.attribute("gt").value()) == QLatin1String("PRE"))
            strip.preSeason = true;
        // Games past kGameSlots are checked for pre-season above but not stored.
        if (strip.games.size() == kGameSlots)
            continue;
        ScoreStripGame game;
        quint8 hs = 0, vs = 0;
        // Unknown abbreviations give team 0, which UpdateFromScoreStrip never matches.
        if (readByte(g.attribute("hs").value(), hs) && readByte(g.attribute("vs").value(), vs)) {
            game.HomeTeam = quint8(teamOfAbbr(QString::fromUtf8(g.attribute("h").value())));
            game.AwayTeam = quint8(teamOfAbbr(QString::fromUtf8(g.attribute("v").value())));
            game.HomeScore = hs;
            game.AwayScore = vs;
            game.Quarter = QString::fromUtf8(g.attribute("q").value()).toUpper();
        }
        // A game whose scores failed to read is still appended with defaults so later games keep
        // their positions; its empty Quarter is never final.
        strip.games.append(game);
    }
    return strip;
}

StripUpdate UpdateFromScoreStrip(const ScoreStrip& strip, const SeasonSchedule& inMemory,
                                 const SeasonSchedule& inFile, int currentWeek)
{
    StripUpdate u;
    u.schedule = inFile;
    if (strip.preSeason) {
        u.outcome = StripOutcome::PreSeason;
        return u;
    }
    // Refused also when the current week lies outside 1..kSeasonWeeks, even if the feed agrees
    // with it.
    if (strip.feedWeek != currentWeek || currentWeek < 1 || currentWeek > kSeasonWeeks) {
        u.outcome = StripOutcome::WeeksDiffer;
        return u;
    }
    SeasonSchedule work = inMemory;
    const int f = strip.feedWeek - 1;
    u.games = CountScheduledGames(inFile)[strip.feedWeek];
    // Only as many strip games as the week has scheduled are looked at: with 14 scheduled and 16
    // in the strip, games 15 and 16 are ignored.
    const int looked = std::min<int>(u.games, strip.games.size());
    for (int k = 0; k < kGameSlots; ++k) {
        const GameRecord& slot = inFile.at(k, f);
        // Every slot is compared with every looked-at game, so matching is by team, not by
        // position.
        for (int l = 0; l < looked; ++l) {
            const ScoreStripGame& g = strip.games[l];
            if (!g.Final())
                continue;
            // The away score is matched on the away team alone, independently of the home team.
            if (g.AwayTeam != 0 && slot.AwayTeam == g.AwayTeam)
                work.at(k, f).AwayScore = g.AwayScore;
            // updated counts home-team matches, one per slot and game pair.
            if (g.HomeTeam != 0 && slot.HomeTeam == g.HomeTeam) {
                work.at(k, f).HomeScore = g.HomeScore;
                ++u.updated;
            }
        }
    }
    // Results are recomputed over every week of work, not only the feed week, for slots with both
    // teams set.
    for (int week = 0; week < kWeekSlots; ++week)
        for (int k = 0; k < kGameSlots; ++k) {
            GameRecord& w = work.at(k, week);
            if (w.HomeTeam != 0 && w.AwayTeam != 0)
                SetGameResult(w);
            // Only scores and results are copied into the file's schedule; every other field of a
            // slot stays as the file has it.
            GameRecord& out = u.schedule.at(k, week);
            out.HomeScore = w.HomeScore;
            out.AwayScore = w.AwayScore;
            out.WinnerScore = w.WinnerScore;
            out.LoserScore = w.LoserScore;
            out.Winner = w.Winner;
            out.Loser = w.Loser;
        }
    return u;
}

QString StripWeeksDifferText(int feedWeek, int currentWeek)
{
    const QChar cr(u'\r');
    // Lines are separated by CR alone.
    return QStringLiteral("** error **") + cr + QStringLiteral("NFL score feed is week ") +
           QString::number(feedWeek) + cr + QStringLiteral(" Vask current week is set to Week ") +
           QString::number(currentWeek) + cr + QStringLiteral("  scores not updated");
}

QString ScoreStripUrl(const QString& iniPath, int currentWeek)
{
    // Weeks up to 17 use the regular-season path, 18 and later the postseason one.
    return ReadHostAddresses(iniPath).leagueSite +
           (currentWeek < 18 ? QStringLiteral("/liveupdate/scorestrip/ss.xml")
                             : QStringLiteral("/liveupdate/scorestrip/postseason/ss.xml"));
}

// ---------------------------------------------------------------------------

namespace {

void say(const QString& text, QWidget* parent)
{
    platform::MsgBox(text, platform::OKOnly, QString(), parent);
}

// Spread results first, so the saved season carries them too.
bool saveSeason(AppState& s, QWidget* parent)
{
    // Spread results are computed on s.Schedule in place before it is saved.
    ComputeSpreadResults(s.Schedule);
    platform::EnterProgramFolder();
    return SaveSeasonAndReport(s, parent);
}

} // namespace

void newimportscores(AppState& s, QWidget* parent)
{
    // Scheduled game counts are taken before the merge.
    const WeekGameCounts games = CountScheduledGames(s.Schedule);
    if (!frmMain::CheckInternetConnection()) {
        say(QStringLiteral("You need to be connected to the Internet"), parent);
        return;
    }
    const QString url = SpreadsScoresFileUrl(s.IniPath);
    if (const platform::NetResult got = FetchHostFile(url, kFeedScoresFile, parent); !got.ok) {
        if (!got.cancelled)
            say(DidntGetText(url, got.error), parent);
        return;
    }
    // The feed is read back from the file that FetchHostFile stored in the program folder.
    QFile file(platform::ProgramFile(kFeedScoresFile));
    if (!file.open(QIODevice::ReadOnly)) {
        say(DidntGetText(url, file.errorString()), parent);
        return;
    }
    const SpreadsScoresFeed feed = ParseSpreadsScoresFeed(file.readAll());
    // Only a truncated feed stops the import; any other problem value goes on with whatever
    // records were parsed.
    if (feed.problem == FeedProblem::Truncated) {
        say(DidntGetText(url, QStringLiteral("The file was cut off before its end.")), parent);
        return;
    }
    const int w = s.CurrentWeek;
    // CurrentWeek w is week slot w - 1; a week outside the range merges nothing, but the season is
    // still saved.
    const int updated = MergeFeedScores(feed.records, w - 1, s.Schedule);
    if (!saveSeason(s, parent))
        return;
    // games[w] is read only for w in 1..kSeasonWeeks; otherwise 0 is shown.
    platform::MsgBox(ScoresUpdatedText(w, updated, w >= 1 && w <= kSeasonWeeks ? games[w] : 0),
                     platform::OKOnly | platform::Information, kFeedScoresTitle, parent);
}

void ImportScoreStrip(AppState& s, QWidget* parent)
{
    // The in-memory schedule is kept because LoadSeason replaces s.Schedule with the file's
    // content.
    const SeasonSchedule inMemory = s.Schedule;
    platform::EnterProgramFolder();
    if (const StoreResult r = LoadSeason(s); !r.ok) {
        platform::MsgBox(QStringLiteral("The season file \"") + kSeasonFileName +
                             QStringLiteral("\" could not be read.\r\n") + r.error,
                         platform::OKOnly | platform::Exclamation, kScoreStripTitle, parent);
        return;
    }
    const SeasonSchedule inFile = s.Schedule;

    // A strip that cannot be loaded has no elements; a Cancel changes nothing.
    platform::DownloadRequest request;
    request.url = ScoreStripUrl(s.IniPath, s.CurrentWeek);
    request.what = QStringLiteral("ss.xml");
    request.maxBytes = platform::Transfers().hostFileBytes;
    request.connectTimeoutSeconds = HostTimeouts().connectSeconds;
    request.totalTimeoutSeconds = HostTimeouts().totalSeconds;
    const platform::DownloadResult got = platform::Download(request, parent);
    if (got.cancelled) {
        // A cancelled download restores the schedule as it was before the reload.
        s.Schedule = inMemory;
        return;
    }
    const ScoreStrip strip = ReadScoreStrip(got.body);
    const StripUpdate u = UpdateFromScoreStrip(strip, inMemory, inFile, s.CurrentWeek);
    // Schedule takes the update's result in every outcome, so a refusal leaves the file's content
    // in memory.
    s.Schedule = u.schedule;
    if (u.outcome == StripOutcome::PreSeason) {
        say(QStringLiteral("Regular Season hasn't started yet"), parent);
        return;
    }
    if (u.outcome == StripOutcome::WeeksDiffer) {
        say(StripWeeksDifferText(strip.feedWeek, s.CurrentWeek), parent);
        return;
    }
    // The season is saved only when the strip was accepted.
    if (!saveSeason(s, parent))
        return;
    platform::MsgBox(ScoresUpdatedText(strip.feedWeek, u.updated, u.games), platform::OKOnly | platform::Information,
                     kScoreStripTitle, parent);
}
