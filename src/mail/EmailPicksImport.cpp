/*
 * Reads an e-mailed picksheet and applies it to the roster. ParseEmailPicks splits the first 100
 * lines into key=value pairs after dropping unlisted characters. It fills an EmailPickRecord with
 * week, name, password, game picks, confidence points, High 5 picks, side picks and tiebreaker,
 * and it refuses the whole text for a truncation notice, a bad week, duplicate points or a
 * tiebreaker over 99. ImportEmailPicks checks the week against the season, finds the member or
 * adds one after a prompt, then updates every member with that playing name. Game picks and side
 * picks are written only for unscored games, followed by High 5 picks. It then builds a summary of
 * the last member changed; the caller shows the result message.
 */
#include "mail/EmailPicksImport.h"

#include "core/AppState.h"
#include "mail/MailMessage.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kMaxLines = 100;
// Slot 16, the 17th, can be parsed but is never matched against a game.
constexpr int kMatchedPickSlots = 16;   // pick slots 0..15 take part in matching

// Every other character is dropped before the line is split. For example, "Name=Joe_Bloggs!"
// becomes "Name=JoeBloggs".
bool keptCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '\''
           || u == '+' || u == ',' || u == '-' || u == '.' || u == '=';
}

// The value up to its first "+", else up to its first "-", trimmed.
QString pickValue(const QString& value)
{
    // "Home +3" gives "Home". A value with a hyphen and no plus is cut at the hyphen: "Two-Word"
    // gives "Two".
    qsizetype cut = value.indexOf(QLatin1Char('+'));
    if (cut < 0)
        cut = value.indexOf(QLatin1Char('-'));
    return (cut >= 0 ? value.left(cut) : value).trimmed();
}

// Rounds half to even, as the whole-number conversions of the sheet did.
int roundNumber(double value)
{
    // Clamping first keeps the int conversion from overflowing. nearbyint follows the current
    // rounding mode, round-to-nearest-even by default, so 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A team number outside the table gives an empty location, which matches no pick text.
QString location(const AppState& s, int team)
{
    return team >= 0 && team < kTeamTextCodes ? s.TeamLocations[team].trimmed() : QString();
}

} // namespace

// Reads an optional sign, ASCII digits and at most one point, stopping at the first other
// character. "12abc" gives 12, "-3.5.1" gives -3.5, and "abc", "+" or "." give 0.
double LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    QString number;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        number += t[i++];
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit() && t[i].unicode() < 128)
            number += t[i];
        else if (t[i] == QLatin1Char('.') && !point) {
            point = true;
            number += t[i];
        } else
            break;
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // A number that fails to convert or is not finite counts as 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

ParsedEmailPicks ParseEmailPicks(const QString& text, bool allowDuplicatePoints)
{
    ParsedEmailPicks out;
    EmailPickRecord& r = out.record;
    QHash<int, int> firstSlotOfPoints;   // points -> the slot that gave them first
    // Only the first lines are read: the rest of the text is never split.
    QStringList lines;
    // Because the loop runs while at <= size, a text ending in a line feed yields a final empty
    // line, and an empty text yields one empty line.
    for (qsizetype at = 0; lines.size() < kMaxLines && at <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = text.size();
        qsizetype stop = end;
        if (stop > at && text[stop - 1] == QLatin1Char('\r'))
            --stop;
        lines << text.mid(at, stop - at);
        at = end + 1;
    }
    // The returned copy keeps whatever record fields were filled before the refusal; callers must
    // check ok.
    auto refuse = [&](const QString& message, const QString& title, int style) {
        out.ok = false;
        out.message = message;
        out.title = title;
        out.style = style;
        return out;
    };
    // A text that says it is not the whole message (the rest could not be
    // read) may miss picks: nothing of it is imported.
    for (const QString& line : std::as_const(lines))
        if (IsNotWholeNotice(line))
            return refuse(kNotWholeRefusal, QStringLiteral("Incomplete Message"), platform::OKOnly | platform::Exclamation);
    for (int n = 0; n < std::min<int>(int(lines.size()), kMaxLines); ++n) {
        QString line;
        for (QChar c : lines[n])
            if (keptCharacter(c))
                line += c;
        // Only non-empty lines containing '=' are read. The key is matched on its leading
        // characters, ignoring case, so "Weekly=..." is also read as a week.
        line = line.trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (line.isEmpty() || eq < 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        const QString key = line.left(4);
        const QString key9 = line.left(9);
        // The slot of a Game, Pick or CPts line: the two characters after
        // the key word; outside 1..17 the line is left out.
        const int slot = roundNumber(LeadingNumber(line.mid(4, 2))) - 1;
        const bool slotInRange = slot >= 0 && slot < kEmailPickSlots;

        if (same(key, QLatin1String("Week"))) {
            const double week = LeadingNumber(value);
            // The week is rounded after the range check: "2.6" gives index 2. The season's own
            // length is checked later.
            if (week > 22 || week < 1)
                return refuse(QStringLiteral("There is an invalid week entered."), QString(), platform::OKOnly);
            r.WeekIndex = roundNumber(week) - 1;
        } else if (same(key, QLatin1String("Name"))) {
            r.PlayingName = value.left(17);
        } else if (same(key, QLatin1String("Pass"))) {
            r.Password = value.left(10);
        } else if (same(key, QLatin1String("Game"))) {
            if (!slotInRange)
                continue;
            // Any Game line marks the sheet as kind "r". Only such sheets get the pick-count
            // checks and have their game picks written.
            r.SheetKind = QStringLiteral("r");
            r.PickTexts[slot] = pickValue(value);
        } else if (same(key, QLatin1String("OUGa"))) {
            // Over/under picks are not imported.
        } else if (same(key, QLatin1String("Pick"))) {
            // "clear" leaves the High 5 slot empty rather than storing the word.
            if (!slotInRange || same(value, QLatin1String("clear")))
                continue;
            r.High5Texts[slot] = pickValue(value);
        } else if (same(key9, QLatin1String("Survivor="))) {
            r.SurvivorText = value;
        } else if (same(key9, QLatin1String("SurvivorI"))) {
            r.Survivor2Text = value;
        } else if (same(key, QLatin1String("Marg"))) {
            r.MarginText = value;
        } else if (same(key, QLatin1String("CPts"))) {
            if (!slotInRange)
                continue;
            // Points count only when the slot's Game line came earlier in the text; otherwise the
            // slot's points are set to 0.
            if (r.PickTexts[slot].isEmpty()) {
                r.PickPoints[slot] = 0;
                continue;
            }
            const int points = roundNumber(LeadingNumber(value));
            // Values outside 0..255 would not fit the byte and are skipped without a message.
            if (points < 0 || points > 255)
                continue;
            // Zero is never a duplicate, and repeating points on the same slot is allowed. For
            // example, Game1=A, CPts1=5, Game2=B, CPts2=5 is refused naming "A And B".
            if (!allowDuplicatePoints && points != 0) {
                if (firstSlotOfPoints.contains(points) && firstSlotOfPoints[points] != slot)
                    return refuse(QStringLiteral("OOPS!! There Are Duplicate Confidence Points At:") + kCrLf
                                      + r.PickTexts[firstSlotOfPoints[points]] + QStringLiteral(" And ")
                                      + r.PickTexts[slot],
                                  QStringLiteral("Invalid Import"), platform::OKOnly | platform::Critical);
                firstSlotOfPoints.insert(points, slot);
            }
            r.PickPoints[slot] = quint8(points);
        } else if (same(key, QLatin1String("Tieb"))) {
            const double tiebreaker = LeadingNumber(value);
            // Negative values become 0. 99.6 passes this check, rounds to 100, and the import then
            // stores 99.
            if (tiebreaker >= 100)
                return refuse(QStringLiteral("You have exceeded the maximum allowable tiebreaker points( 99 )"),
                              QStringLiteral("Incorrect Tiebreaker"), platform::OKOnly | platform::Exclamation);
            r.Tiebreaker = std::max(0, roundNumber(tiebreaker));
        }
    }
    return out;
}

EmailImportResult ImportEmailPicks(AppState& s, const QString& text, const EmailImportOptions& o, QWidget* parent)
{
    EmailImportResult result;
    const int mode = o.minGamesIndex;
    // Duplicates are allowed unless the setting, trimmed, is "No" in any case; an empty setting
    // allows them.
    const bool allowDuplicates = s.AllowDuplicatePoints.trimmed().compare(QLatin1String("No"), Qt::CaseInsensitive) != 0;
    const ParsedEmailPicks parsed = ParseEmailPicks(text, allowDuplicates);
    if (!parsed.ok) {
        platform::MsgBox(parsed.message, parsed.style, parsed.title, parent);
        return result;
    }
    const EmailPickRecord& e = parsed.record;
    // WeekIndex stays 0 when no Week line was read, so such a sheet goes to the first week.
    if (e.WeekIndex < 0 || e.WeekIndex > s.SeasonWeeks - 1) {
        platform::MsgBox(QStringLiteral("You have imported an invalid week."), platform::OKOnly | platform::Exclamation,
                         QStringLiteral("Incorrect Week"), parent);
        return result;
    }
    const int w = e.WeekIndex;
    const int gameSlots = std::min(s.WeekGameCount, kGameSlots);
    // A game counts as scored when either score is non-zero, but as decided only when both are. A
    // 7-0 game is scored yet not decided.
    auto scored = [&](int g) { return s.Game(w, g).HomeScore != 0 || s.Game(w, g).AwayScore != 0; };
    QList<int> scoredTeams;
    for (int g = 0; g < gameSlots; ++g)
        if (scored(g))
            scoredTeams << s.Game(w, g).HomeTeam << s.Game(w, g).AwayTeam;
    // A team's game of the week has both scores (a side pick on it stays).
    auto decided = [&](int team) {
        for (int g = 0; g < gameSlots; ++g) {
            const GameRecord& game = s.Game(w, g);
            if ((game.HomeTeam == team || game.AwayTeam == team) && game.HomeScore != 0 && game.AwayScore != 0)
                return true;
        }
        return false;
    };
    const QString name = e.PlayingName.trimmed();
    auto matches = [&](const PlayerRecord& p) { return same(p.PlayingName.trimmed(), name); };

    // 5. The member, or a new one.
    bool found = false;
    for (int i = 0; i < s.PlayerCount && !found; ++i)
        found = matches(s.Players[i]);
    if (!found) {
        if (platform::MsgBox(QStringLiteral("The player could not be found.") + kCrLf
                                 + QStringLiteral("Would you like to add the new Player?"),
                             platform::YesNo | platform::Question, QStringLiteral("Unknown Player"), parent)
            != platform::Yes)
            return result;
        // The id is taken before the roster changes. Entries past PlayerCount are dropped by the
        // resize, and the stable sort keeps members with equal names, ignoring case, in their old
        // order.
        ++s.LastPlayerId;
        PlayerRecord p;
        p.PlayingName = FixedText(e.PlayingName, kPlayingNameWidth);
        p.PlayerId = s.LastPlayerId;
        p.Password = FixedText(e.Password, kPasswordWidth);
        s.Players.resize(s.PlayerCount);
        s.Players.append(p);
        s.PlayerCount = qint16(s.Players.size());
        std::stable_sort(s.Players.begin(), s.Players.begin() + s.PlayerCount,
                         [](const PlayerRecord& a, const PlayerRecord& b) {
                             return a.PlayingName.compare(b.PlayingName, Qt::CaseInsensitive) < 0;
                         });
        RecountMembers(s);
        result.memberAdded = true;
        // A failed save is reported in saveError and the import goes on. The ini counter is
        // written only after the roster saves.
        if (const StoreResult saved = SavePlayers(s); !saved)
            result.saveError = saved.error;
        else if (const platform::FileResult r = platform::WritePrivateProfileString(
                     QStringLiteral("SportsBox"), QStringLiteral("BoxPlayers"), QString::number(s.LastPlayerId), s.IniPath);
                 !r)
            result.saveError = r.error;
    }

    // 6. Every matching member.
    int last = -1;
    // Every member with this name is updated, not only the first. Declining the password prompt
    // stops the import, with earlier members already changed.
    for (int i = 0; i < s.PlayerCount; ++i) {
        PlayerRecord& p = s.Players[i];
        if (!matches(p))
            continue;
        if (o.validatePassword && !same(p.Password.trimmed(), e.Password.trimmed())
            && platform::MsgBox(o.wrongPasswordPrompt, platform::YesNo | platform::Question,
                                QStringLiteral("Incorrect Password"), parent)
                   != platform::Yes)
            return result;
        // matched counts, over every game with a home team, each pick text equal to either team's
        // location, so one text can count more than once.
        int matched = 0, games = 0;
        for (int g = 0; g < gameSlots; ++g) {
            const GameRecord& game = s.Game(w, g);
            if (game.HomeTeam == 0)
                continue;
            ++games;
            for (int k = 0; k < kMatchedPickSlots; ++k) {
                if (e.PickTexts[k].isEmpty())
                    continue;
                matched += same(e.PickTexts[k], location(s, game.HomeTeam)) ? 1 : 0;
                matched += same(e.PickTexts[k], location(s, game.AwayTeam)) ? 1 : 0;
            }
        }
        if (e.SheetKind == QLatin1String("r")) {
            // Mode 1..15 asks for exactly that many picks and 16 asks for all games; other modes
            // skip the check. For example, mode 10 with 9 matched prompts.
            if (mode >= 1 && mode <= 15 && matched != mode
                && platform::MsgBox(QStringLiteral("The player selected %1 games. Would you still like to import the picks?").arg(matched),
                                    platform::YesNo | platform::Question, QStringLiteral("Incorrect Number of Picks"), parent)
                       != platform::Yes)
                return result;
            if (mode == 16 && matched < games
                && platform::MsgBox(QStringLiteral("The player did not select all games. Would you still like to import the picks?"),
                                    platform::YesNo | platform::Question, QStringLiteral("All Games Not Selected"), parent)
                       != platform::Yes)
                return result;
        }
        // A side pick changes only to a team whose game has no score, and a
        // stored one whose game is decided stays.
        auto setSide = [&](quint8& stored, const QString& wanted, int team, bool gameUnscored) {
            // A side pick is set only when wanted names this team and the game is unscored, and
            // only if no pick is stored yet or the stored team's game is not decided.
            if (!wanted.isEmpty() && gameUnscored && same(wanted, location(s, team)) && !(stored != 0 && decided(stored)))
                stored = quint8(team);
        };
        if (e.SheetKind == QLatin1String("r")) {
            // Scored games keep their stored picks. An unscored game that the sheet does not name
            // has its pick and points cleared to 0.
            for (int g = 0; g < gameSlots; ++g) {
                const GameRecord& game = s.Game(w, g);
                if (game.HomeScore != 0 || game.AwayScore != 0)
                    continue;
                quint8 pick = 0, points = 0;
                for (int k = 0; k < kMatchedPickSlots; ++k) {
                    if (e.PickTexts[k].isEmpty())
                        continue;
                    if (game.HomeTeam != 0 && same(e.PickTexts[k], location(s, game.HomeTeam))) {
                        pick = game.HomeTeam;
                        points = e.PickPoints[k];
                    }
                    if (game.AwayTeam != 0 && same(e.PickTexts[k], location(s, game.AwayTeam))) {
                        pick = game.AwayTeam;
                        points = e.PickPoints[k];
                    }
                }
                p.Picks[w][g] = pick;
                p.Points[w][g] = points;
                for (int team : {int(game.HomeTeam), int(game.AwayTeam)}) {
                    if (team == 0)
                        continue;
                    setSide(p.SurvivorPick[w], e.SurvivorText, team, true);
                    setSide(p.Survivor2Pick[w], e.Survivor2Text, team, true);
                    setSide(p.MarginPick[w], e.MarginText, team, true);
                }
            }
        }
        // For every kind of sheet, each game's home team is offered to the side picks, with
        // unscored taken from the game's scores.
        for (int g = 0; g < gameSlots; ++g) {
            const GameRecord& game = s.Game(w, g);
            if (game.HomeTeam == 0)
                continue;
            setSide(p.SurvivorPick[w], e.SurvivorText, game.HomeTeam, !scored(g));
            setSide(p.Survivor2Pick[w], e.Survivor2Text, game.HomeTeam, !scored(g));
            setSide(p.MarginPick[w], e.MarginText, game.HomeTeam, !scored(g));
        }
        p.Tiebreaker[w] = quint8(std::min(e.Tiebreaker, 99));
        result.stored = true;
        last = i;
    }

    // 7. High 5.
    const bool anyHigh5 = std::any_of(e.High5Texts.begin(), e.High5Texts.end(), [](const QString& t) { return !t.isEmpty(); });
    // Here the name is compared in upper case against the sheet's untrimmed name, and only High 5
    // members qualify.
    for (int i = 0; i < s.PlayerCount && anyHigh5; ++i) {
        PlayerRecord& p = s.Players[i];
        if (p.PlayingName.trimmed().toUpper() != e.PlayingName.toUpper() || p.High5Member == 0)
            continue;
        QList<int> picks;
        // Up to five stored picks whose team played in a scored game are kept first. Listed teams
        // not in a scored game follow, and the list is cut to five: two kept and four new leave
        // two kept and the first three new.
        for (int g = 0; g < kPlayerGameSlots && picks.size() < 5; ++g)
            if (p.High5Picks[w][g] != 0 && scoredTeams.contains(p.High5Picks[w][g]))
                picks << p.High5Picks[w][g];
        for (int k = 0; k < kMatchedPickSlots; ++k) {
            if (e.High5Texts[k].isEmpty())
                continue;
            // Team names come from o.teamLocations, not from the state's locations.
            for (int t = 1; t <= 34 && t < o.teamLocations.size(); ++t)
                if (same(o.teamLocations[t].trimmed(), e.High5Texts[k].trimmed()) && !scoredTeams.contains(t))
                    picks << t;
        }
        picks = picks.mid(0, 5);
        for (int g = 0; g < kMatchedPickSlots; ++g)
            p.High5Picks[w][g] = 0;
        // Slots 0..15 are cleared, and each pick goes into the slot of its game this week. A team
        // without a game this week is dropped.
        for (int g = 0; g < gameSlots; ++g)
            for (int team : picks)
                if (team == s.Game(w, g).HomeTeam || team == s.Game(w, g).AwayTeam)
                    p.High5Picks[w][g] = quint8(team);
        result.stored = true;
    }

    // 8. The summary of the last member handled.
    if (last >= 0) {
        const PlayerRecord& p = s.Players[last];
        QStringList lines{p.PlayingName, QString()};
        const bool byPoints = s.WeeklySortOrder.trimmed().compare(QLatin1String("Points"), Qt::CaseInsensitive) == 0;
        // Game picks are listed unless the over/under setting is "playing", with their points when
        // the weekly sort is "Points".
        if (o.overUnderSetting.trimmed().compare(QLatin1String("playing"), Qt::CaseInsensitive) != 0)
            for (int g = 0; g < gameSlots; ++g)
                if (p.Picks[w][g] != 0)
                    lines << (byPoints ? location(s, p.Picks[w][g]) + QStringLiteral(" : ") + QString::number(p.Points[w][g])
                                       : location(s, p.Picks[w][g]));
        if (o.high5Setting.trimmed().compare(QLatin1String("playing"), Qt::CaseInsensitive) == 0) {
            lines << QString() << QStringLiteral("High 5 Picks:");
            for (int g = 0; g < gameSlots; ++g)
                if (p.High5Picks[w][g] != 0)
                    lines << location(s, p.High5Picks[w][g]);
        }
        lines << QString() << QStringLiteral("Mon.Pts: ") + QString::number(p.Tiebreaker[w]);
        auto side = [&](const QString& label, quint8 team) {
            lines << label + (team != 0 ? location(s, team) : QStringLiteral("None"));
        };
        if (s.SurvivorActive)
            side(QStringLiteral("Survivor Pick: "), p.SurvivorPick[w]);
        if (s.Survivor2Active)
            side(QStringLiteral("SurvivorII Pick: "), p.Survivor2Pick[w]);
        if (s.MarginActive)
            side(QStringLiteral("Margin Pick: "), p.MarginPick[w]);
        result.summary = lines.join(kCrLf);
    }

    // 9. The result box (shown by the caller once the summary is in place).
    result.resultMessage = scoredTeams.isEmpty() ? QStringLiteral("The player's picks have been entered into the pool.")
                                                 : QStringLiteral("Scores have been entered and those picks not applied.");
    // The result message depends only on whether any game of the week had a score, not on whether
    // this sheet's picks were skipped.
    return result;
}
