#pragma once
// The page set of the internet picksheet: the pick page with its
// side-pool-only twin, the pop-ups, the phone copies and the smart page,
// written for the week chosen in the window; then the window's settings are
// stored and the week becomes the current week. The test run writes the same
// pages with the pick page as "test.htm", stores nothing and opens it.
#include "core/SeasonStore.h"
#include "webpicksheet/PickPages.h"
#include "webpicksheet/WebPicksheetState.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct AppState;
class frmInternet;

inline const QString kMobilePickPageName = QStringLiteral("mobpiksheet.htm");
inline const QString kMobileSidePageName = QStringLiteral("mobsurvmargonly.htm");
inline const QString kMissingRecipientText =
    QStringLiteral("You Have Not Set The Email Recipient in your Pick Sheet (Managers Email)");

enum class PageSetRun { Create, Test };

// The writer of the pick pages: confidence points or straight picks, with
// the lines when the picksheet shows spreads or the pool counts wins
// against the spread.
PickVariant ChoosePickVariant(const AppState& s);

// The week's teams for the side-pool selections. A create run lists, from
// the first game slot on, the home team and then the away team of each game
// as far as they are set; a test run lists both teams of every game whose
// home team is set.
QStringList WeekTeamList(const AppState& s, const WebPicksheetState& st, PageSetRun run);

// The per-run state before anything is written: the stat buttons, the
// week's teams (a test run refills them only when a side pool is active),
// the message and test flags, the games to pick, and the recipient and
// picks-script address trimmed.
void PreparePageSetRun(const AppState& s, WebPicksheetState& st, bool show, PageSetRun run);

// The phone copy of a page: every "<img" (exactly so, case-sensitive)
// becomes "<!img", so that the phone loads no image; nothing else changes.
QByteArray MobileCopy(const QByteArray& page);

// What a run wrote. On a failure, failedPage names the page that could not
// be written (or read back for its phone copy) and nothing after it was
// written or stored.
struct PageSetResult {
    bool written = false;
    QString failedPage;
    StoreResult failure;
};

// Writes the phone copy of the web folder's page from as to; false with
// the failed page in r when from cannot be read or to cannot be written.
bool WriteMobileCopy(const AppState& s, const QString& from, const QString& to, PageSetResult& r);

// One settings write of a create run.
struct PageSetSetting {
    QString section, key, value;
    bool operator==(const PageSetSetting&) const = default;
};
// Every settings write of a create run, in its order.
QVector<PageSetSetting> PageSetSettings(const AppState& s, const WebPicksheetState& st);

// The writes of a run after its preparation, with no message: the pages, and
// for a create run the settings, CurrentWeek, the phone copies and the smart
// page. The recipient must be set.
PageSetResult WritePageSet(AppState& s, WebPicksheetState& st, PageSetRun run);

// The whole create run on a window's state: the missing-recipient message
// (shown also with show off), the pages, and with show on the created-pages
// message once everything is written. A page that cannot be written is
// reported by its name. True when the whole set was written.
bool CreatePicksheetPage(AppState& s, WebPicksheetState& st, bool show);
// The test run on a window's state; opens "test.htm" when it was written.
bool TestPicksheet(AppState& s, WebPicksheetState& st);

// The window's "Creat&e Picksheet" (show on) and the site build (show off):
// the create run on the window, which is unloaded once the set is written
// and stays loaded otherwise. The window must have been made with new.
bool CreatePicksheetPage(frmInternet& window, bool show);
// The window's "Test Picksheet": the window stays open.
bool TestPicksheet(frmInternet& window);

// Makes the window's Create and Test buttons write the page set.
void InstallPageSetWriters();
