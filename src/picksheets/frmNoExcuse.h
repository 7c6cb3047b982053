#pragma once
// The no-excuse picksheet's window: the division standings beside the week's
// games, printed only.
#include "picksheets/NoExcusePicksheet.h"
#include "picksheets/PicksheetWindow.h"

class frmNoExcuse : public PicksheetWindow {
    Q_OBJECT
public:
    explicit frmNoExcuse(AppState& s = App(), QWidget* parent = nullptr);

    // The standings of the last create press, sorted, and their lines.
    const TeamStandingTable& TeamStandings() const { return m_standings; }
    const QStringList& TeamStandingLines() const { return m_standingLines; }

    // The sheet as the create press would print it now.
    NoExcuseContent SheetContent() const;

protected:
    void Create() override;

private:
    TeamStandingTable m_standings{};
    QStringList m_standingLines;
};

void ShowNoExcusePicksheet(AppState& s, QWidget* parent);
