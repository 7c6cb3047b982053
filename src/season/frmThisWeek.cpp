/*
 * Runs a dialog that lists one week's games as radio buttons and opens matchup windows for the
 * chosen game. Clicking a game writes its visitor and home codes into the shared NflDisplayState
 * m_d, which is passed to frmMatchup and frmThisWeekStats. Changing the week in cboWeek updates
 * m_s.CurrentWeek, refills the options and clears the choice. The view buttons open their windows
 * modeless, taking slot 0 when nothing is chosen. m_loading keeps the week-list handler quiet
 * while the constructor fills the list.
 */
#include "season/frmThisWeek.h"

#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Help.h"
#include "season/EditorHelpers.h"
#include "season/frmMatchup.h"
#include "season/frmThisWeekStats.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr auto kHelpTopic = platform::HelpTopic::ThisWeeksMatchups;

// A team code outside the tables (a damaged season file) names no team.
QString locationOf(const AppState& s, int team)
{
    return (team >= 0 && team < kTeamTextCodes) ? s.TeamLocations[team] : QString();
}
}

frmThisWeek::frmThisWeek(AppState& s, NflDisplayState& d, QWidget* parent) : QDialog(parent), m_s(s), m_d(d)
{
    setObjectName(QStringLiteral("frmThisWeek"));
    setWindowTitle(QStringLiteral("This Weeks Matchups"));

    Frame1 = new QGroupBox(QStringLiteral("This  Weeks  Matchups"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    // Each button's id in the group is its slot index.
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < kGameSlots; ++k) {
        OpGame[k] = new QRadioButton(Frame1);
        OpGame[k]->setObjectName(QStringLiteral("OpGame(%1)").arg(k));
        group->addButton(OpGame[k], k);
        connect(OpGame[k], &QRadioButton::clicked, this, [this, k] { OpGame_Click(k); });
    }
    // Slots 0..14 in two columns, Monday's game on a row of its own.
    for (int k = 0; k < kGameSlots - 1; ++k)
        grid->addWidget(OpGame[k], k / 2, k % 2);
    // With slots 0..14 on rows 0..7 (slot 14 at row 7, column 0), Monday's label and last slot
    // take row 8.
    lblMonday = new QLabel(QStringLiteral("Mondays Game"), Frame1);
    lblMonday->setObjectName(QStringLiteral("lblMonday"));
    grid->addWidget(lblMonday, 8, 0, Qt::AlignRight);
    grid->addWidget(OpGame[kGameSlots - 1], 8, 1);
    // The games keep their rows from the top; room to spare stays below them.
    grid->setRowStretch(9, 1);

    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    cmdViewWL = new QPushButton(QStringLiteral("View  W-L Matchup"), this);
    cmdViewWL->setObjectName(QStringLiteral("cmdViewWL"));
    cmdViewStats = new QPushButton(QStringLiteral("View  Stat Matchup"), this);
    cmdViewStats->setObjectName(QStringLiteral("cmdViewStats"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdCancel = new QPushButton(QStringLiteral("Exit"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(WeekListAndButtons(this, cboWeek, {cmdViewWL, cmdViewStats, cmdHelp, cmdCancel}));

    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmThisWeek::cboWeek_Click);
    connect(cmdViewWL, &QPushButton::clicked, this, &frmThisWeek::cmdViewWL_Click);
    connect(cmdViewStats, &QPushButton::clicked, this, &frmThisWeek::cmdViewStats_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmThisWeek::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmThisWeek::cmdCancel_Click);

    // Opening.
    m_loading = true;
    // Opening clears any earlier game choice and marks the matchup as coming from this window.
    m_gameChosen = false;
    m_d.MatchupFromThisWeek = true;
    SetDesignSizeTwips(this, 7000, 5400);
    CenterForm(this);
    // m_weekIndex is 0-based, while cboWeek's list is 1-based.
    m_weekIndex = ShownWeekOf(m_s.CurrentWeek) - 1;
    showWeekOptions();
    FillWeekList(cboWeek, m_weekIndex + 1);
    m_loading = false;
}

void frmThisWeek::showWeekOptions()
{
    // No option stays selected.
    OpGame[0]->group()->setExclusive(false);
    // An exclusive group will not let its checked button be unchecked, so exclusivity is off while
    // the buttons are cleared.
    for (QRadioButton* o : OpGame)
        o->setChecked(false);
    OpGame[0]->group()->setExclusive(true);
    for (int k = 0; k < kGameSlots; ++k) {
        // Schedule.at takes the slot first, then the week, the opposite order to AppState::Game.
        const GameRecord& g = m_s.Schedule.at(k, m_weekIndex);
        const bool shown = g.HomeTeam != 0 && g.AwayTeam != 0;
        if (shown)
            OpGame[k]->setText(locationOf(m_s, g.AwayTeam) + QStringLiteral(" at ") + locationOf(m_s, g.HomeTeam));
        // Hidden slots keep their old text.
        OpGame[k]->setVisible(shown);
    }
}

void frmThisWeek::OpGame_Click(int index)
{
    if (index < 0 || index >= kGameSlots)
        return;
    m_gameChosen = true;
    const GameRecord& g = m_s.Schedule.at(index, m_weekIndex);
    // The window keeps nothing but m_gameChosen; the matchup teams live in m_d.
    m_d.MatchupVisitor = g.AwayTeam;
    m_d.MatchupHome = g.HomeTeam;
}

void frmThisWeek::SetCurrentGame(int i)
{
    if (i < 0 || i >= kGameSlots)
        return;
    // setChecked does not emit clicked, so OpGame_Click is called directly.
    OpGame[i]->setChecked(true);
    OpGame_Click(i);
}

void frmThisWeek::cboWeek_Click()
{
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    m_gameChosen = false;
    m_d.MatchupFromThisWeek = true;
    // This changes the program's current week (1-based), not just what this window shows. The
    // refilled options are all unchecked, hence m_gameChosen is false.
    m_s.CurrentWeek = static_cast<qint16>(cboWeek->currentIndex() + 1);
    m_weekIndex = cboWeek->currentIndex();
    showWeekOptions();
}

bool frmThisWeek::takeDefaultGame()
{
    if (m_gameChosen)
        return true;
    // Only slot 0 is tried; when it has no game, nothing opens.
    if (OpGame[0]->isHidden())
        return false;
    SetCurrentGame(0);
    return true;
}

void frmThisWeek::cmdViewWL_Click()
{
    if (!takeDefaultGame())
        return;
    // Seasons of 2001 or earlier get no W-L matchup window.
    if (m_s.SeasonYear <= 2001)
        return;
    // The window is parented to this dialog's parent and deletes itself on close.
    auto* w = new frmMatchup(m_s, m_d, this, parentWidget());
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_matchup = w;
    w->show();
}

void frmThisWeek::cmdViewStats_Click()
{
    if (!takeDefaultGame())
        return;
    auto* w = new frmThisWeekStats(m_s, m_d, this, parentWidget());
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_stats = w;
    w->show();
}

frmMatchup* frmThisWeek::MatchupWindow() const { return m_matchup.data(); }

frmThisWeekStats* frmThisWeek::StatsWindow() const { return m_stats.data(); }

void frmThisWeek::cmdHelp_Click() { platform::ShowHelpContext(kHelpTopic); }

void frmThisWeek::cmdCancel_Click() { close(); }

void OpenThisWeeksMatchups(AppState& s, NflDisplayState& d, QWidget* parent)
{
    // The picker is on the heap because it may outlive this call.
    auto* picker = new frmThisWeek(s, d, parent);
    picker->exec();
    // A matchup window ends the modal run when it hides the picker; the
    // picker then lives on until it is closed itself.
    if (picker->MatchupWindow() || picker->StatsWindow())
        picker->setAttribute(Qt::WA_DeleteOnClose);
    else
        delete picker;
}
