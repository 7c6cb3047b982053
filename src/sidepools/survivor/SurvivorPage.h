#pragma once
// The survivor standings page ("survivor.htm" / "survivorII.htm"), written
// from the pool's work rows as they stand, and the hidden page writers
// frmSurvivorStandings / frmSurvivorStandings2 that the setup window, the
// site build and the reminders load: loading one computes the standings into
// the shared work rows (which stay filled afterwards), OutputWeb writes the
// page.
#include "core/AppState.h"

#include <QStringList>

class QWidget;

// Who writes the page: the two writers differ in the hand pictures of a
// loser pool and in the title of the message after writing.
enum class SurvivorPageSource { SetupWindow, StandingsWriter };

// The page's lines. Names of members, the pool name, the prize and the pool
// title are escaped.
QStringList SurvivorPageLines(const AppState& s, SurvivorPool pool, SurvivorPageSource source);
// Full path of the pool's page in the web folder.
QString SurvivorPagePath(const AppState& s, SurvivorPool pool);
// Title of the message after writing.
QString SurvivorPageMessageTitle(SurvivorPool pool, SurvivorPageSource source);

// Writes the page from the work rows as they stand. With showMessage, a
// written page is offered for viewing and a failure is shown; without, the
// result tells the caller.
StoreResult OutputSurvivorPage(AppState& s, SurvivorPool pool, SurvivorPageSource source, bool showMessage,
                               QWidget* parent = nullptr);

// Where the page writer's prize comes from: the settings file (the site
// build, the reminders), or the pool's prize setting as it stands (the setup
// window, whose prize box edits that setting and has not saved it yet).
enum class SurvivorPrizeSource { SettingsFile, AsSet };

// The hidden page writer of a pool. Constructing it is its load: the prize is
// read into the pool's prize setting (from the settings file unless the
// prize is taken as set) and the standings computed into the shared work
// rows (the list file rewritten). It is never shown.
class SurvivorStandingsWriter {
public:
    SurvivorStandingsWriter(AppState& s, SurvivorPool pool,
                            SurvivorPrizeSource prize = SurvivorPrizeSource::SettingsFile);
    // Writes the page from the work rows; see OutputSurvivorPage.
    StoreResult OutputWeb(int showMessage, QWidget* parent = nullptr);
    // The list file's write result of the load.
    const StoreResult& listResult() const { return m_list; }

private:
    AppState& m_s;
    SurvivorPool m_pool;
    StoreResult m_list;
};

class frmSurvivorStandings : public SurvivorStandingsWriter {
public:
    explicit frmSurvivorStandings(AppState& s = App()) : SurvivorStandingsWriter(s, SurvivorPool::One) {}
};

class frmSurvivorStandings2 : public SurvivorStandingsWriter {
public:
    explicit frmSurvivorStandings2(AppState& s = App()) : SurvivorStandingsWriter(s, SurvivorPool::Two) {}
};

// What the site build and the reminders call: load the pool's writer,
// write the page, unload. Afterwards the page is on disk and the work rows,
// their count and the survivors count are fresh, in standings order. The
// first failure (list file or page) is returned.
StoreResult PublishSurvivorPage(AppState& s, SurvivorPool pool,
                                SurvivorPrizeSource prize = SurvivorPrizeSource::SettingsFile);
