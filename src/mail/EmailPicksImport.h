#pragma once
// The import of an e-mailed picksheet: the Key=Value text that members fill
// in and mail back. ParseEmailPicks reads the text; ImportEmailPicks finds or
// adds the member and stores the week's picks, asking its questions through
// platform::MsgBox.
#include <QString>
#include <QStringList>

#include <array>

class QWidget;
struct AppState;

constexpr int kEmailPickSlots = 17;

struct EmailPickRecord {
    int WeekIndex = -1;
    QString PlayingName;
    QString Password;
    std::array<QString, kEmailPickSlots> PickTexts{};
    std::array<QString, kEmailPickSlots> High5Texts{};
    std::array<quint8, kEmailPickSlots> PickPoints{};
    int Tiebreaker = 0;
    QString SurvivorText, Survivor2Text, MarginText;
    QString SheetKind = QStringLiteral("sm");
};

// A parse either gives the record or a refusal to show (nothing is stored).
struct ParsedEmailPicks {
    bool ok = true;
    QString message, title;
    int style = 0;
    EmailPickRecord record;
};

// The refusal of a text whose first 100 lines hold a line saying that it is
// not the whole message (IsNotWholeNotice).
inline const QString kNotWholeRefusal =
    QStringLiteral("The picks were not imported: this text is not the whole message, as its line in square brackets "
                   "says. Ask the member to send the picks again as plain text.");

// Reads the first 100 lines of the text. Lines keep only letters, digits,
// blanks and the characters ' + , - . =; only lines with "=" count. Slot
// numbers outside 1 to 17 and confidence points outside 0 to 255 leave their
// line out; a negative tiebreaker counts as 0.
ParsedEmailPicks ParseEmailPicks(const QString& text, bool allowDuplicatePoints);

// The leading number of a text (0 when it has none).
double LeadingNumber(const QString& text);

struct EmailImportOptions {
    int minGamesIndex = 0;         // the Verify list: 0 any, 1..15 exactly, 16 all
    bool validatePassword = false;
    QString wrongPasswordPrompt;
    QString high5Setting, overUnderSetting;
    QStringList teamLocations;     // the window's copy, codes 0..34
};

struct EmailImportResult {
    bool stored = false;           // picks of a member were changed
    bool memberAdded = false;
    QString summary;               // for the Verify box; empty when stopped early
    QString saveError;             // a failed save of the player file or the settings
    QString resultMessage;         // the result box, titled " Import"; empty when stopped early
};

// Imports one text into the state's roster for the week the text names.
// A member added is written to the player file and "BoxPlayers" at once.
// The questions and refusals are shown here; the final result box is left
// to the caller (resultMessage), after it has shown the summary.
EmailImportResult ImportEmailPicks(AppState& state, const QString& text, const EmailImportOptions& options,
                                   QWidget* parent = nullptr);
