#pragma once
// The week's pick page ("piksheet.htm", "test.htm" in a test run) and the
// side-pool-only page ("survmargonly.htm"), written side by side by one of
// four writers: confidence points or straight picks, with or without the
// point spreads. The form is posted to the picks service of the pool host,
// so its field names, values and the order of the controls in a game row
// are a wire format.
#include "core/PageHelpers.h"
#include "webpicksheet/WebPicksheetState.h"

#include <QString>
#include <QVector>

struct AppState;

enum class PickVariant { CPts, CPtsLines, Straight, StraightLines };

inline const QString kPickPageName = QStringLiteral("piksheet.htm");
inline const QString kTestPageName = QStringLiteral("test.htm");
inline const QString kSidePageName = QStringLiteral("survmargonly.htm");

// The confidence-point range of a page and the options every points list holds.
struct PointOptions {
    int PointsLow = 0, PointsHigh = 0;
    QString PointOptionsText;
    int WeekGameCount = 0;   // the number of game rows the page writes
};

// One game row of the page: its game slot and its two-digit game number.
struct PickRow {
    int slot = 0;
    int number = 0;
};
// Slots FirstGameSlot..15 with both teams set, numbered from the first slot + 1.
QVector<PickRow> PickRows(const SeasonSchedule& schedule, const WebPicksheetState& st);

PointOptions BuildPointOptions(const AppState& s, const WebPicksheetState& st);

// The day text of the deadline line.
QString DeadlineDayText(const CutoffDeadline& d);

struct PickPageSet {
    PageWriter pick, side;
};

// Both pages of a variant. The confidence variants set s.WeekGameCount.
// Head scripts of the pick page are added by the caller through pickScripts
// (written after the common head scripts, before the script is closed).
PickPageSet BuildPickPages(AppState& s, const WebPicksheetState& st, PickVariant variant,
                           const QStringList& pickScripts = {});

// Writes the handicapper's page first when the stat buttons are on, then
// both pages whole into the web folder. A failed write is returned; the
// pages not yet saved keep their old contents.
StoreResult WritePickPages(AppState& s, const WebPicksheetState& st, PickVariant variant);
StoreResult WritePickPageCPts(AppState& s, const WebPicksheetState& st);
StoreResult WritePickPageCPtsLines(AppState& s, const WebPicksheetState& st);
StoreResult WritePickPageStraight(AppState& s, const WebPicksheetState& st);
StoreResult WritePickPageStraightLines(AppState& s, const WebPicksheetState& st);

// The text of the pages-created message for the file names of a run.
QString PagesCreatedText(const WebPicksheetState& st);
// Shows it as the information box "Internet Picksheet".
void ShowPagesCreatedMessage(const WebPicksheetState& st);
