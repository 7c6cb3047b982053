/*
 * Reads the spreads-and-scores feed. The Windows-1252 text is split into trimmed, non-empty lines,
 * each line holding eight comma-separated fields. The whole feed is refused if its last line looks
 * cut off. Otherwise good lines become records and bad ones are counted. ImportSpreads then copies
 * one week's valid spreads into the spread editor's working copy. FeedProblemText turns a refusal
 * into the message shown with the feed's URL.
 */
#include "season/SpreadsFeed.h"

#include "core/HostAddresses.h"

#include "platform/PrivateProfile.h"
#include "platform/Windows1252.h"

#include <QStringList>
#include <cmath>

namespace {

bool readNumber(const QString& item, double& out)
{
    bool ok = false;
    const double v = item.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool readByte(const QString& item, int& out)
{
    double v = 0;
    // A byte field must be a whole number from 0 to 255: "3.0" reads as 3, while "3.5" and "-1"
    // fail.
    if (!readNumber(item, v) || v < 0 || v > 255 || v != std::floor(v))
        return false;
    out = int(v);
    return true;
}

bool readRecord(const QStringList& items, SpreadsScoresRecord& r)
{
    if (items.size() != 8)
        return false;
    double away = 0, home = 0;
    // The field order is week index, game slot, away spread, home spread, unused, away score, home
    // team, home score. The spreads are stored only after every field has passed, by the comma
    // expression at the end.
    return readByte(items[0], r.WeekIndex) && readByte(items[1], r.GameSlot) &&
           readNumber(items[2], away) && readNumber(items[3], home) &&
           readByte(items[4], r.Unused) && readByte(items[5], r.AwayScore) &&
           readByte(items[6], r.HomeTeam) && readByte(items[7], r.HomeScore) &&
           (r.AwaySpread = float(away), r.HomeSpread = float(home), true);
}

// A spread the boxes show unchanged: 0 to 99.5 in half points.
bool isBoxSpread(float v)
{
    // Doubling must give a whole number, so 3.5 passes and 3.25 fails; negative values fail too.
    return v >= 0 && v <= 99.5f && std::floor(v * 2) == v * 2;
}

} // namespace

QString SpreadsScoresFileUrl(const QString& iniPath)
{
    return HostRootFileUrl(iniPath, kSpreadsScoresName);
}

SpreadsScoresFeed ParseSpreadsScoresFeed(const QByteArray& content)
{
    SpreadsScoresFeed feed;
    QStringList lines;
    // The trim below removes a trailing CR, so CR LF lines read the same as LF lines.
    for (const QString& raw : platform::FromWindows1252(content).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    if (lines.isEmpty()) {
        feed.problem = FeedProblem::Empty;
        return feed;
    }
    const QStringList last = lines.back().split(QLatin1Char(','));
    // Only the last line is checked. Fewer than eight fields, or an empty last field, refuses the
    // whole feed even when the earlier lines are good; for example, a last line of "4,2,3.5" is
    // refused.
    if (last.size() < 8 || last.back().trimmed().isEmpty()) {
        feed.problem = FeedProblem::Truncated;
        return feed;
    }
    for (const QString& line : lines) {
        SpreadsScoresRecord r;
        // A bad line elsewhere only adds to the count of skipped records.
        if (readRecord(line.split(QLatin1Char(',')), r))
            feed.records.append(r);
        else
            ++feed.skippedRecords;
    }
    // When every line was skipped, the feed counts as empty.
    if (feed.records.isEmpty())
        feed.problem = FeedProblem::Empty;
    return feed;
}

QString FeedProblemText(FeedProblem problem, const QString& url)
{
    switch (problem) {
    case FeedProblem::Empty:
        return QStringLiteral("ERROR- ") + url + QStringLiteral(" holds no point spreads");
    case FeedProblem::Truncated:
        return QStringLiteral("ERROR- ") + url +
               QStringLiteral(" was cut off before its end; no point spreads were imported");
    case FeedProblem::None:
        break;
    }
    return QString();
}

SpreadsImportResult ImportSpreads(const QVector<SpreadsScoresRecord>& records, int weekIndex,
                                  SpreadEdits& edits)
{
    SpreadsImportResult result;
    // A week outside the slots returns zero counts and leaves edits untouched.
    if (weekIndex < 0 || weekIndex >= kWeekSlots)
        return result;
    for (const SpreadsScoresRecord& r : records) {
        // Records for other weeks are neither stored nor counted as skipped.
        if (r.WeekIndex != weekIndex)
            continue;
        if (r.GameSlot < 0 || r.GameSlot >= kGameSlots || !isBoxSpread(r.AwaySpread) ||
            !isBoxSpread(r.HomeSpread)) {
            ++result.skipped;
            continue;
        }
        // WeekIndex is compared directly with the 0-based week slot. A later record for the same
        // game overwrites an earlier one, and both are counted as stored; the score and team
        // fields are not used here.
        edits[weekIndex][r.GameSlot].AwaySpread = r.AwaySpread;
        edits[weekIndex][r.GameSlot].HomeSpread = r.HomeSpread;
        ++result.stored;
    }
    return result;
}
