/*
 * Produces the email picksheet. EmailPicksheetLines builds the text from the schedule and an
 * EmailSheetOptions, whose pool switches TakePoolSwitches can copy from the application state.
 * WriteEmailSheetFiles saves those lines to the text folder and copies the saved file to the web
 * pages folder, and EmailSheetDoneText words the message that follows. The text is a key=value
 * layout (Week=, Name=, GameNN=, CPtsNN= and the extra entries), with each block closed by a line
 * of 32 dashes.
 */
#include "picksheets/EmailPicksheet.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"

#include <QDir>
#include <QFile>

namespace {

const QString kSeparator = QString(32, QLatin1Char('-'));

QString TwoDigits(int n)
{
    // Zero-pads to two digits, so 3 gives "03" and the game keys run Game01 to Game09 before
    // Game10.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString Location(const QString (&teamLocations)[kTeamTextCodes], int team)
{
    // Team codes outside the table yield an empty name instead of an out-of-range read.
    return team >= 0 && team < kTeamTextCodes ? teamLocations[team] : QString();
}

} // namespace

QString DefaultEmailIntroduction()
{
    return QStringLiteral(
        "Pool Member: Please fill out this email picksheet and return it. Select only one of the two teams by "
        "removing the team you do not want. Do NOT modify the rest of this email. It is specially formatted. "
        "Thank you.");
}

void TakePoolSwitches(const AppState& s, EmailSheetOptions& o)
{
    o.confidencePoints = s.UsingConfidencePoints;
    o.mondayTiebreaker = s.UsingMondayTiebreaker;
    o.survivor = s.SurvivorActive;
    o.survivor2 = s.Survivor2Active;
    o.margin = s.MarginActive;
    o.high5 = s.High5Active;
}

QStringList EmailPicksheetLines(const SeasonSchedule& schedule, const QString (&teamLocations)[kTeamTextCodes],
                                const EmailSheetOptions& o)
{
    QStringList lines;
    lines << o.introduction << QString() << QStringLiteral("Week=") + QString::number(o.week)
          << QStringLiteral("Name=");
    if (o.includePassword)
        lines << QStringLiteral("Password=");
    lines << kSeparator << QStringLiteral("Home Team is in CAPS") << kSeparator;

    // Week numbers start at 1 while slots start at 0. A week outside the season keeps the header
    // and the extra entries but lists no game.
    const int weekSlot = o.week - 1;
    if (weekSlot >= 0 && weekSlot < kWeekSlots) {
        int n = 0;
        for (int slot = 0; slot < kGameSlots; ++slot) {
            const GameRecord& g = schedule.at(slot, weekSlot);
            // Slots with a missing team are skipped without using up a number, so the Game and
            // CPts keys stay consecutive.
            if (g.HomeTeam == 0 || g.AwayTeam == 0)
                continue;
            ++n;
            const QString visitor = Location(teamLocations, g.AwayTeam);
            const QString home = Location(teamLocations, g.HomeTeam).toUpper();
            if (o.includeSpreads) {
                // The side with the larger spread figure marks the other team as favourite. When
                // AwaySpread is higher, the home team is named with that figure; when HomeSpread
                // is higher, the visitor is. Equal figures print a pick-em line.
                if (g.AwaySpread > g.HomeSpread)
                    lines << QLatin1Char('*') + home + QStringLiteral(" Favored by ") + FormatNumber(g.AwaySpread)
                                 + QLatin1Char('*');
                else if (g.AwaySpread < g.HomeSpread)
                    lines << QLatin1Char('*') + visitor + QStringLiteral(" Favored by ") + FormatNumber(g.HomeSpread)
                                 + QLatin1Char('*');
                else
                    lines << QStringLiteral("*Game is a Pick-Em*");
            }
            lines << QStringLiteral("Game") + TwoDigits(n) + QStringLiteral("= ") + visitor + QLatin1Char(' ') + home;
            // Every CPts entry is pre-filled with 1.
            if (o.confidencePoints)
                lines << QStringLiteral("CPts") + TwoDigits(n) + QStringLiteral("= 1");
            lines << kSeparator;
        }
    }

    if (o.mondayTiebreaker)
        lines << QStringLiteral("Tiebreaker= 0") << kSeparator;
    if (o.survivor)
        lines << QStringLiteral("Survivor= None") << kSeparator;
    if (o.survivor2)
        lines << QStringLiteral("SurvivorII= None") << kSeparator;
    if (o.margin)
        lines << QStringLiteral("Margin= None") << kSeparator;
    if (o.high5) {
        lines << QStringLiteral("High5");
        for (int i = 1; i <= 5; ++i)
            lines << QStringLiteral("Pick%1= None").arg(i);
        lines << kSeparator;
    }
    return lines;
}

EmailSheetFiles WriteEmailSheetFiles(const AppState& s, const QStringList& lines)
{
    EmailSheetFiles f;
    f.textPath = TextFilePath(kEmailSheetFileName);
    f.webPath = s.WebPagesPath + kEmailSheetFileName;

    const StoreResult written = WriteTextLines(f.textPath, lines);
    if (!written.ok) {
        f.failure = CannotWriteText(f.textPath, written.error);
        return f;
    }
    // written stays true even if the copy below fails, so the caller can tell a saved text file
    // with a failed copy from nothing saved at all.
    f.written = true;

    // The copy rereads the file just written instead of reusing lines, so the web copy holds the
    // same bytes WriteTextLines produced. reason collects either the read error or the write
    // error.
    QFile source(f.textPath);
    QString reason;
    if (source.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = source.readAll();
        source.close();
        const StoreResult copied = WriteWholeFile(f.webPath, bytes);
        f.copied = copied.ok;
        reason = copied.error;
    } else {
        reason = source.errorString();
    }
    if (!f.copied)
        f.failure = QStringLiteral("Cannot copy %1 to %2: %3")
                        .arg(QDir::toNativeSeparators(f.textPath), QDir::toNativeSeparators(f.webPath), reason);
    return f;
}

QString EmailSheetDoneText(bool confidencePoints, bool clipboard)
{
    const QString start = QStringLiteral("A text file named ") + kEmailSheetFileName + QStringLiteral(" was created and placed in the ");
    QString first;
    // With confidence points the message names only the TxtFiles folder; otherwise it names both
    // folders.
    if (confidencePoints)
        first = start + (clipboard ? QStringLiteral("TxtFiles directory and a copy is now on the Clipboard.")
                                   : QStringLiteral("TxtFiles directory."));
    else
        first = start + (clipboard
                             ? QStringLiteral("TxtFiles & Webpages directories and a copy is now on the Clipboard.")
                             : QStringLiteral("TxtFiles & Webpages directory."));
    const QStringList parts =
        clipboard ? QStringList{first, QStringLiteral("You can either paste from the clipboard into the body of your e-mail"),
                                QStringLiteral("or send EMAIL.TXT as an attachment.")}
                  : QStringList{first, QStringLiteral("You can either paste this file into the body of your e-mail"),
                                QStringLiteral("or send it as an attachment.")};
    return parts.join(QStringLiteral("\r\n"));
}
