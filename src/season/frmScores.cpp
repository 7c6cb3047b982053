/*
 * Runs a dialog for entering each week's final game scores, working on a full-season copy of the
 * schedule's scores instead of the schedule itself. The constructor builds one row per game slot,
 * with an away label, away box, home box and home label, and fills m_edits from m_state.Schedule.
 * The SeasonEditor overrides then work on that copy. showWeek fills the rows from it, takeWeek
 * writes the box values back into it, shownWeekDiffers compares the boxes with it, and applyEdits
 * writes it into the schedule. A slot takes part only when its game has both a home and an away
 * team.
 */
#include "season/frmScores.h"

#include "season/EditorHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

frmScores::frmScores(AppState& state, QWidget* parent)
    : SeasonEditor(state, parent,
                   QStringLiteral("The NFL Game Scores have been changed.\r\nWould you like to save these changes?"),
                   QStringLiteral("Cancel NFL Scores"))
{
    setObjectName(QStringLiteral("frmScores"));
    setWindowTitle(QStringLiteral(" Enter  NFL  Game Scores"));

    auto* grid = new QGridLayout;
    // Pasted text that is not a score is refused like a typed non-digit.
    auto* digitsOnly = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // Slot k goes on grid row k; frmSpreads puts its rows one lower to leave room for a header.
    for (int k = 0; k < kGameSlots; ++k) {
        const GameRowControls row = AddGameRow(this, grid, k, k);
        m_lblAway[k] = row.lblAway;
        m_txtAway[k] = row.txtAway;
        m_txtHome[k] = row.txtHome;
        m_lblHome[k] = row.lblHome;
        for (QLineEdit* box : {m_txtAway[k], m_txtHome[k]}) {
            box->setMaximumWidth(40);
            // One validator, owned by the dialog, serves every score box.
            box->setValidator(digitsOnly);
            new EntryBoxFilter(box, EntryBoxFilter::Digits, {}, 2);
            // Each edit runs onBoxChanged, which trims the text through CutScoreText.
            connect(box, &QLineEdit::textChanged, this, [this, box] { onBoxChanged(box); });
        }
    }

    m_cboWeek = new QComboBox(this);
    m_cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(WeekListAndButtons(this, m_cboWeek, {ok, cancel}));
    ok->setDefault(true);   // Enter in a box saves the week, as OK does

    connect(ok, &QPushButton::clicked, this, &frmScores::onOK);
    connect(cancel, &QPushButton::clicked, this, &frmScores::reject);

    // Opening.
    m_edits = CopyScores(m_state.Schedule);
    // The boxes are listed slot by slot, away before home, for openOnCurrentWeek.
    QList<QWidget*> entryBoxes;
    for (int k = 0; k < kGameSlots; ++k)
        entryBoxes << m_txtAway[k] << m_txtHome[k];
    openOnCurrentWeek(m_cboWeek, entryBoxes);
}

// The team codes are read from the working copy, not the schedule, and a code of 0 means no team.
// week is 1-based, so week 1 reads m_edits[0].
bool frmScores::hasBothTeams(int week, int k) const
{
    const ScoreSlotEdit& slot = m_edits[week - 1][k];
    return slot.HomeTeam != 0 && slot.AwayTeam != 0;
}

// Whether a row is visible depends on the schedule's teams, but the scores come from the working
// copy. For example, week 3 slot 5 reads Game(2, 5) and m_edits[2][5]. A team code at or above
// kTeamTextCodes gets a blank label.
void frmScores::showWeek(int week)
{
    for (int k = 0; k < kGameSlots; ++k) {
        const GameRecord& g = m_state.Game(week - 1, k);
        const bool shown = g.HomeTeam != 0 && g.AwayTeam != 0;
        for (QWidget* w : std::initializer_list<QWidget*>{m_lblAway[k], m_txtAway[k], m_txtHome[k], m_lblHome[k]})
            w->setVisible(shown);
        if (!shown)
            continue;
        const ScoreSlotEdit& slot = m_edits[week - 1][k];
        m_lblAway[k]->setText(g.AwayTeam < kTeamTextCodes ? m_state.TeamLocations[g.AwayTeam] : QString());
        m_lblHome[k]->setText(g.HomeTeam < kTeamTextCodes ? m_state.TeamLocations[g.HomeTeam] : QString());
        // Scores are shown as plain integers, so an unplayed slot holding 0 shows "0".
        m_txtAway[k]->setText(QString::number(slot.AwayScore));
        m_txtHome[k]->setText(QString::number(slot.HomeScore));
    }
}

void frmScores::onBoxChanged(QLineEdit* box)
{
    const QString text = box->text();
    const QString cut = CutScoreText(text);
    // There is no signal blocker here, so setText fires textChanged again and this runs a second
    // time on the cut text. The caret then goes to the end.
    if (cut != text) {
        box->setText(cut);
        box->setCursorPosition(int(cut.size()));
    }
}

bool frmScores::takeWeek(int week)
{
    bool changed = false;
    // The loop does not stop at the first change, so every shown slot is written back into the
    // copy. TakeScoreSlot takes the home value before the away value.
    for (int k = 0; k < kGameSlots; ++k) {
        if (!hasBothTeams(week, k))
            continue;
        if (TakeScoreSlot(m_edits[week - 1][k], ScoreBoxValue(m_txtHome[k]->text()),
                          ScoreBoxValue(m_txtAway[k]->text())))
            changed = true;
    }
    return changed;
}

void frmScores::applyEdits()
{
    // ComputeSpreadResults reads m_state.Schedule, so it has to run after the edits are written
    // into it.
    ApplyScoreEdits(m_edits, m_state.Schedule);
    // The spread results go into the file with the scores they belong to.
    ComputeSpreadResults(m_state.Schedule);
}

bool frmScores::shownWeekDiffers() const
{
    // Compares the boxes with the copy for m_week and returns true at the first slot that differs.
    // Slots without both teams are hidden and never count.
    for (int k = 0; k < kGameSlots; ++k) {
        if (!hasBothTeams(m_week, k))
            continue;
        const ScoreSlotEdit& slot = m_edits[m_week - 1][k];
        if (ScoreBoxValue(m_txtHome[k]->text()) != slot.HomeScore ||
            ScoreBoxValue(m_txtAway[k]->text()) != slot.AwayScore)
            return true;
    }
    return false;
}
