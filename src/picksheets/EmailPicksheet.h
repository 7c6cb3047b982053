#pragma once
// The e-mail picksheet: a week's games as Key=Value lines that a member fills
// in and mails back. The text is what the import of e-mailed picks reads, so
// its keys, their two-digit numbers and the CR LF line ends must not change.
#include "core/SeasonStore.h"
#include "core/TeamNames.h"

#include <QString>
#include <QStringList>

struct AppState;

inline const QString kEmailSheetFileName = QStringLiteral("email.txt");
inline const QString kEmailSheetTitle = QStringLiteral("E-Mail Picksheet");

// [Picksheets] "EMail" when it is missing.
QString DefaultEmailIntroduction();

struct EmailSheetOptions {
    QString introduction;
    int week = 1;                   // 1..21
    bool includePassword = true;
    bool includeSpreads = true;
    bool confidencePoints = false;  // a "CPts" line after each game
    bool mondayTiebreaker = false;
    bool survivor = false;
    bool survivor2 = false;
    bool margin = false;
    bool high5 = false;
};

// The pool switches of the closing blocks and the confidence line, from the
// shared state; the window's own answers are left as they are.
void TakePoolSwitches(const AppState& s, EmailSheetOptions& options);

// The lines of the text, without line ends. Listed games are the slots of
// the week whose two teams are both set, numbered 01, 02, ... in slot order
// without gaps.
QStringList EmailPicksheetLines(const SeasonSchedule& schedule, const QString (&teamLocations)[kTeamTextCodes],
                                const EmailSheetOptions& options);

// What became of the two files.
struct EmailSheetFiles {
    QString textPath;   // where the text was written
    QString webPath;    // where its copy goes
    bool written = false;
    bool copied = false;
    QString failure;    // the words for the first failure, empty when both worked
};

// Writes the lines (CR LF after each, single-byte) to "email.txt" where text
// reports go, then copies that file into the web folder, replacing an old
// copy. No copy is tried when the text could not be written.
EmailSheetFiles WriteEmailSheetFiles(const AppState& s, const QStringList& lines);

// The closing message, its three parts joined by CR LF.
QString EmailSheetDoneText(bool confidencePoints, bool clipboard);
