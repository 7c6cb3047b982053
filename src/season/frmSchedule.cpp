/*
 * Edits the away and home team of each game slot, week by week, on working copies of every week's
 * teams held in m_edits. Each slot has two combos, and every combo lists all teams in the same
 * sorted order with the team code as item data. The four overrides move one week between the
 * combos and m_edits, report whether the shown week differs from its copy, and write m_edits into
 * the season. The SeasonEditor base is given the cancel question and title, and openOnCurrentWeek
 * starts the window on the current week.
 */
#include "season/frmSchedule.h"

#include "platform/Dialogs.h"
#include "season/EditorHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A caption written top to bottom, one letter a line.
QLabel* verticalCaption(const QString& text, QWidget* parent)
{
    QStringList letters;
    for (const QChar c : text)
        letters << QString(c);
    auto* label = new QLabel(letters.join(QLatin1Char('\n')), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frmSchedule::frmSchedule(AppState& state, QWidget* parent)
    : SeasonEditor(state, parent,
                   QStringLiteral("The NFL Schedule has been changed.\r\nWould you like to save these changes?"),
                   QStringLiteral("Cancel NFL Schedule Setup"))
{
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("     SETUP  NFL  SCHEDULE"));

    auto* games = new QGridLayout;
    auto* away = verticalCaption(QStringLiteral("AWAY TEAM"), this);
    away->setObjectName(QStringLiteral("lblAway"));
    auto* home = verticalCaption(QStringLiteral("HOME TEAM"), this);
    home->setObjectName(QStringLiteral("lblHome"));
    // The captions span 17 rows: slots 0 to 14 fill rows 0 to 14, row 15 holds the Monday label,
    // and slot 15 goes in row 16 below it.
    games->addWidget(away, 0, 0, 17, 1);
    games->addWidget(home, 0, 3, 17, 1);
    for (int k = 0; k < kGameSlots; ++k) {
        const int row = k < 15 ? k : 16;
        for (int side = 0; side < 2; ++side) {
            QComboBox* c = new QComboBox(this);
            // Combo 2k is slot k's away team and combo 2k + 1 its home team; for example, slot 3
            // uses combos 6 and 7.
            c->setObjectName(QStringLiteral("Combo1(%1)").arg(2 * k + side));
            c->setMinimumContentsLength(16);
            m_combo[2 * k + side] = c;
            games->addWidget(c, row, 1 + side);
        }
    }
    auto* monday = new QLabel(QStringLiteral("Monday Night or Tiebreaker Game (Post Season)"), this);
    monday->setObjectName(QStringLiteral("lblMonday"));
    games->addWidget(monday, 15, 1, 1, 2, Qt::AlignCenter);

    auto* weekCaption = new QLabel(QStringLiteral("WEEK"), this);
    weekCaption->setObjectName(QStringLiteral("lblWeek"));
    m_cboWeek = new QComboBox(this);
    m_cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* bye = new QPushButton(QStringLiteral("&Bye Teams"), this);
    bye->setObjectName(QStringLiteral("cmdBye"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));

    auto* side = new QVBoxLayout;
    side->addWidget(weekCaption, 0, Qt::AlignHCenter);
    side->addWidget(m_cboWeek);
    side->addSpacing(20);
    for (QPushButton* b : {bye, ok, cancel}) {
        b->setAutoDefault(false);
        side->addWidget(b);
    }
    side->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(games, 1);
    layout->addLayout(side);

    connect(bye, &QPushButton::clicked, this, &frmSchedule::onBye);
    connect(ok, &QPushButton::clicked, this, &frmSchedule::onOK);
    connect(cancel, &QPushButton::clicked, this, &frmSchedule::reject);

    // Opening.
    const QVector<int> order = SortedTeamCodes(m_state);
    // Every combo receives the same items in the same order, so a code has the same position in
    // all of them, and the map built from combo 0 serves every combo.
    for (QComboBox* c : m_combo)
        for (int code : order)
            c->addItem(m_state.TeamLocations[code], code);
    m_edits = CopyScheduleTeams(m_state.Schedule);
    for (int p = 0; p < m_combo[0]->count(); ++p)
        m_position[m_combo[0]->itemData(p).toInt()] = p;
    openOnCurrentWeek(m_cboWeek, {std::begin(m_combo), std::end(m_combo)});
}

int frmSchedule::selectedCode(int list) const
{
    const QVariant code = m_combo[list]->currentData();
    // A combo with no current item reads as code 0.
    return code.isValid() ? code.toInt() : 0;
}

void frmSchedule::showWeek(int week)
{
    for (int k = 0; k < kGameSlots; ++k) {
        const ScheduleSlotEdit& slot = m_edits[week - 1][k];
        // A code above kTeamCodeCount is shown as code 0, which keeps the lookup inside
        // m_position.
        const int away = slot.AwayTeam <= kTeamCodeCount ? slot.AwayTeam : 0;
        const int home = slot.HomeTeam <= kTeamCodeCount ? slot.HomeTeam : 0;
        m_combo[2 * k]->setCurrentIndex(m_position[away]);
        m_combo[2 * k + 1]->setCurrentIndex(m_position[home]);
    }
}

bool frmSchedule::takeWeek(int week)
{
    bool changed = false;
    for (int k = 0; k < kGameSlots; ++k)
        if (TakeScheduleSlot(m_edits[week - 1][k], selectedCode(2 * k), selectedCode(2 * k + 1)))
            changed = true;
    return changed;
}

void frmSchedule::onBye()
{
    QVector<int> selected;
    // The bye list comes from the combos on screen, so choices not yet taken into m_edits count.
    for (int list = 0; list < 2 * kGameSlots; ++list)
        selected << selectedCode(list);
    platform::MsgBox(ByeTeamsText(m_week, ByeTeams(selected, m_state), m_state),
                     platform::OKOnly | platform::Information, QStringLiteral("Resting Up This Week"), this);
}

void frmSchedule::applyEdits()
{
    ApplyScheduleEdits(m_edits, m_state.Schedule);
}

bool frmSchedule::shownWeekDiffers() const
{
    for (int k = 0; k < kGameSlots; ++k) {
        // Compares the combos against the working copy of the week on screen.
        const ScheduleSlotEdit& slot = m_edits[m_week - 1][k];
        if (selectedCode(2 * k) != slot.AwayTeam || selectedCode(2 * k + 1) != slot.HomeTeam)
            return true;
    }
    return false;
}
