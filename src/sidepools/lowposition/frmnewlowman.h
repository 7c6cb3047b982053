#pragma once
// "Low Player Out": one week's standings of the members still in the
// low-position-out pool, where the week's cut falls, and the drop count.
// Opening the window and choosing a drop count replay the season (members
// drop out and the player file is saved); a week or sort change recomputes
// only that week.
#include "pool/StandingsWindowHelpers.h"
#include "sidepools/common/CopiesDialog.h"
#include "sidepools/lowposition/LowPosition.h"

#include <functional>

class QListWidgetItem;

// Shows the window modal over parent, with the hourglass pointer while it loads.
void ShowLowPosition(AppState& s, QWidget* parent);

class frmnewlowman : public StandingsWindow {
    Q_OBJECT
public:
    explicit frmnewlowman(AppState& s = App(), QWidget* parent = nullptr);

    QComboBox* cbodrop = nullptr;       // "Players To Drop"
    QGroupBox* fraSort = nullptr;       // "Sort By"

    // The numeric value of the drop box's text.
    int DropCount() const;
    // alive - DropCount of the week shown.
    int Remaining() const { return m_listing.Remaining; }
    const LowPositionStandings& Week() const { return m_week; }
    const LowPositionListing& Listing() const { return m_listing; }

    // The copies dialog's answers, kept while the window is loaded.
    int lowCopies() const { return m_copies.copies; }
    bool UsePrinter() const { return m_copies.printer; }
    bool MakeWPage() const { return m_copies.webPage; }

    // Writes "lowposition.htm" (the entries sorted by elimination week, an
    // order they keep). With flag non-zero a failure is shown and a written
    // page offered for viewing; with flag 0 (the site build) nothing is
    // shown. Returns whether the page was written.
    bool OutputWeb(qint16 flag);

    // Opens the picks window on SelectedPlayer; tests put their own here.
    std::function<bool(AppState&, QWidget*)> OpenPicks;

public slots:
    void cboWeek_Click();
    void cbodrop_Click();
    void cboSort_Click();
    void ckShowAll_Click();
    void lstPlayer_DblClick(QListWidgetItem* item);
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdHelp_Click();

    // Closing by any means saves the geometry; only OK saves the drop count.
    void done(int result) override;

private:
    LowPositionView view() const;
    void replay();
    void recomputeWeek();
    void show(const LowPositionReplayResult& r);

    LowPositionStandings m_week;
    LowPositionListing m_listing;
    CopiesAnswerVars m_copies;
};
