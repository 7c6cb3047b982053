/*
 * Shows, for a chosen week, the members with no picks in the regular, survivor, margin and High 5
 * pools, and sets default picks for those missing from the regular pool. SearchWeek fills the four
 * lists from FindMissingPicks and keeps the regular pool's member indexes in m_targets. Each
 * action button passes m_targets and the zero-based week to an Apply routine, which changes
 * m_state.Players. finish then saves every player and reports the outcome. Choosing another week
 * reruns the search, so the actions use the members found for the week shown.
 */
#include "pool/frmDDefaultPicks.h"

#include "core/Settings.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kTitle = QStringLiteral("Pool Reminder");
constexpr auto kHelpContext = platform::HelpTopic::DefaultPicks;

// Puts a heading label in row 0 and its list in row 1 of the given grid column. Both are parented
// to parent, and the grid only arranges them.
QListWidget* makeList(QWidget* parent, QGridLayout* grid, int column, const QString& name, const QString& heading)
{
    auto* label = new QLabel(heading, parent);
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    grid->addWidget(label, 0, column);
    grid->addWidget(list, 1, column);
    return list;
}
} // namespace

frmDDefaultPicks::frmDDefaultPicks(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmDDefaultPicks"));
    setWindowTitle(QStringLiteral("Players Who Haven't Submitted"));

    auto* lists = new QGridLayout;
    m_lstRegular = makeList(this, lists, 0, QStringLiteral("lstRegularMissing"), QStringLiteral("Regular Pool"));
    m_lstSurvivor = makeList(this, lists, 1, QStringLiteral("lstSurvivorMissing"), QStringLiteral("Survivor Pool"));
    m_lstMargin = makeList(this, lists, 2, QStringLiteral("lstMarginMissing"), QStringLiteral("Margin Pool"));
    m_lstHigh5 = makeList(this, lists, 3, QStringLiteral("lstHigh5Missing"), QStringLiteral("High 5"));

    // The note matches the code: the action buttons act only on m_targets, which holds the regular
    // pool's missing members.
    auto* note = new QLabel(QStringLiteral("Setting Default Picks only applies to the Regular Pool. The "
                                           "Survivor/Margin/High5 display is for information only "),
                            this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    m_frQuikPix = new QGroupBox(QStringLiteral("Set Regular Pool Players Who Haven't Submitted"), this);
    m_frQuikPix->setObjectName(QStringLiteral("frQuikPix"));
    auto* quick = new QGridLayout(m_frQuikPix);
    auto* cmdAway = NamedButton(m_frQuikPix, QStringLiteral("cmdAway"), QStringLiteral("&Away"));
    auto* cmdHome = NamedButton(m_frQuikPix, QStringLiteral("cmdHome"), QStringLiteral("Ho&me"));
    auto* cmdFav = NamedButton(m_frQuikPix, QStringLiteral("cmdFav"), QStringLiteral("&Favourites"));
    auto* cmdUnd = NamedButton(m_frQuikPix, QStringLiteral("cmdUnd"), QStringLiteral("&Underdogs"));
    auto* cmdRandomGms = NamedButton(m_frQuikPix, QStringLiteral("cmdRandomGms"), QStringLiteral("&Random"));
    m_cmdOver = NamedButton(m_frQuikPix, QStringLiteral("cmdOver"), QStringLiteral("Over"));
    m_cmdUnder = NamedButton(m_frQuikPix, QStringLiteral("cmdUnder"), QStringLiteral("Under"));
    auto* mpLabel = new QLabel(QStringLiteral("Monday Total Points"), m_frQuikPix);
    m_txtMP = new QLineEdit(m_frQuikPix);
    m_txtMP->setObjectName(QStringLiteral("txtMP"));
    m_txtMP->setFixedWidth(TwipsToPixelsX(600));
    quick->addWidget(cmdAway, 0, 0);
    quick->addWidget(cmdHome, 0, 1);
    quick->addWidget(cmdFav, 0, 2);
    quick->addWidget(cmdUnd, 0, 3);
    quick->addWidget(cmdRandomGms, 0, 4);
    quick->addWidget(m_cmdOver, 1, 0);
    quick->addWidget(m_cmdUnder, 1, 1);
    quick->addWidget(mpLabel, 1, 2, 1, 2, Qt::AlignRight);
    quick->addWidget(m_txtMP, 1, 4);

    m_frConfidence = new QGroupBox(QStringLiteral("Confidence Points"), this);
    m_frConfidence->setObjectName(QStringLiteral("frConfidence"));
    auto* conf = new QHBoxLayout(m_frConfidence);
    auto* cmdCAscend = NamedButton(m_frConfidence, QStringLiteral("cmdCAscend"), QStringLiteral("Ascen&d"));
    auto* cmdCDescend = NamedButton(m_frConfidence, QStringLiteral("cmdCDescend"), QStringLiteral("De&scend"));
    conf->addWidget(cmdCAscend);
    conf->addWidget(cmdCDescend);

    m_cboWeek = new QComboBox(this);
    m_cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* weekLabel = new QLabel(QStringLiteral("Week"), this);
    auto* cmdExit = NamedButton(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    auto* cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(weekLabel);
    bottom->addWidget(m_cboWeek);
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdExit);

    auto* main = new QVBoxLayout(this);
    main->addLayout(lists, 1);
    main->addWidget(note);
    main->addWidget(m_frQuikPix);
    main->addWidget(m_frConfidence);
    main->addLayout(bottom);

    connect(cmdAway, &QPushButton::clicked, this, [this] { cmdAway_Click(); });
    connect(cmdHome, &QPushButton::clicked, this, [this] { cmdHome_Click(); });
    connect(cmdFav, &QPushButton::clicked, this, [this] { cmdFav_Click(); });
    connect(cmdUnd, &QPushButton::clicked, this, [this] { cmdUnd_Click(); });
    connect(cmdRandomGms, &QPushButton::clicked, this, [this] { cmdRandomGms_Click(); });
    connect(m_cmdOver, &QPushButton::clicked, this, [this] { cmdOver_Click(); });
    connect(m_cmdUnder, &QPushButton::clicked, this, [this] { cmdUnder_Click(); });
    connect(cmdCAscend, &QPushButton::clicked, this, [this] { cmdCAscend_Click(); });
    connect(cmdCDescend, &QPushButton::clicked, this, [this] { cmdCDescend_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    SetDesignSizeTwips(this, 9000, 6600);

    // Load.
    const bool overUnder = IsPlaying(platform::GetPrivateProfileString(
        QStringLiteral("Options"), QStringLiteral("OverUnder"), QStringLiteral("0"), 20, m_state.IniPath));
    m_cmdOver->setVisible(overUnder);
    m_cmdUnder->setVisible(overUnder);
    platform::EnterProgramFolder();
    for (int w = 1; w <= m_state.SeasonWeeks; ++w)
        m_cboWeek->addItem(QString::number(w));
    // std::clamp needs its lower bound not above its upper one, so the upper bound is kept at 1 or
    // more. Example: CurrentWeek 25 in a 17-week season selects week 17, which is index 16.
    const int week = std::clamp<int>(m_state.CurrentWeek, 1, std::max(1, int(m_state.SeasonWeeks)));
    m_cboWeek->setCurrentIndex(week - 1);
    // The week is searched directly here. The index-changed connection is made only after this, so
    // the setCurrentIndex above triggers no search.
    SearchWeek(week);
    connect(m_cboWeek, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        // currentIndexChanged reports -1 when the combo has no current item; that case is ignored.
        if (i >= 0)
            SearchWeek(i + 1);
    });
    // The Monday total starts at 0. sides parses it again on each click.
    m_txtMP->setText(QStringLiteral("0"));
    m_frConfidence->setVisible(m_state.UsingConfidencePoints);
    // Loading is done, so one level of the application's override cursor is removed.
    QApplication::restoreOverrideCursor();
}

void frmDDefaultPicks::SearchWeek(int week)
{
    // The week is kept one-based. Every call into the pick routines passes m_week - 1.
    m_week = week;
    // The lists are cleared first, so a new week replaces the old names rather than adding to
    // them.
    for (QListWidget* l : {m_lstRegular, m_lstSurvivor, m_lstMargin, m_lstHigh5})
        l->clear();
    // FindMissingPicks takes a zero-based week, so week 3 searches index 2. It returns indexes
    // into Players, one vector per pool.
    const MissingPicks missing = FindMissingPicks(m_state.Players, m_state.PlayerCount, week - 1);
    const auto fill = [this](QListWidget* list, const QVector<int>& members) {
        for (int i : members)
            list->addItem(m_state.Players[i].PlayingName.trimmed());
    };
    fill(m_lstRegular, missing.Regular);
    fill(m_lstSurvivor, missing.Survivor);
    fill(m_lstMargin, missing.Margin);
    fill(m_lstHigh5, missing.High5);
    // Only the regular pool's members become targets. The other three lists are for display only.
    m_targets = missing.Regular;
    // When every pool is complete, the lists stay empty and only this message appears.
    if (missing.AllPicked())
        platform::MsgBox(QStringLiteral("All Players Have Made Picks For This Week."),
                         platform::OKOnly | platform::Information, kTitle, this);
}

void frmDDefaultPicks::finish(const QString& message)
{
    // Every player record is saved, not only the targets. If the save fails, the changes already
    // made stay in memory and the success message is skipped.
    const StoreResult r = SavePlayers(m_state);
    if (!r.ok) {
        platform::MsgBox(QStringLiteral("The player file could not be saved.") + kCrLf + r.error,
                         platform::OKOnly | platform::Exclamation, kTitle, this);
        return;
    }
    platform::MsgBox(message, platform::OKOnly | platform::Information, kTitle, this);
}

void frmDDefaultPicks::sides(DefaultSide side, const QString& message)
{
    quint8 tiebreaker = 0;
    // The tiebreaker is checked before anything changes. Invalid text leaves the players untouched
    // and sends focus back to the box. The 0–255 range fits quint8.
    if (!ParseDefaultTiebreaker(m_txtMP->text(), tiebreaker)) {
        platform::MsgBox(QStringLiteral("Monday Total Points must be a whole number from 0 to 255."),
                         platform::OKOnly | platform::Exclamation, kTitle, this);
        m_txtMP->setFocus();
        return;
    }
    // A generator set with SetRandomGenerator is used in place of the global one. A seeded
    // generator therefore makes Random picks reproducible.
    QRandomGenerator& rng = m_rng ? *m_rng : *QRandomGenerator::global();
    ApplyDefaultSides(m_state.Players, m_targets, m_state.Schedule, m_week - 1, side, tiebreaker, rng);
    finish(message);
}

void frmDDefaultPicks::cmdAway_Click()
{
    sides(DefaultSide::Away,
          QStringLiteral("Regular Pool Players Who Didn't Submit Have Been Set To Away For This Week."));
}

void frmDDefaultPicks::cmdHome_Click()
{
    sides(DefaultSide::Home,
          QStringLiteral("Regular Pool Players Who Didn't Submit Have Been Set To Home For This Week."));
}

void frmDDefaultPicks::cmdFav_Click()
{
    sides(DefaultSide::Favourites,
          QStringLiteral("Regular Pool Players Who Didn't Submitt Have Been Set To Favourites For This Week."));
}

void frmDDefaultPicks::cmdUnd_Click()
{
    sides(DefaultSide::Underdogs,
          QStringLiteral("Regular Pool Players Who Didn't Submit Have Been Set To Underdogs For This Week."));
}

void frmDDefaultPicks::cmdRandomGms_Click()
{
    sides(DefaultSide::Random,
          QStringLiteral("Regular Pool Players Who Didn't Submit Have Random Picks This Week."));
}

void frmDDefaultPicks::cmdOver_Click()
{
    // Over and Under ignore the Monday total box. They pass 'O' or 'U' to the same set of target
    // members.
    ApplyDefaultOverUnder(m_state.Players, m_targets, m_week - 1, 'O');
    finish(QStringLiteral("Regular Pool Players Who Didn't Submit Have Been Set To Over For This Week."));
}

void frmDDefaultPicks::cmdUnder_Click()
{
    ApplyDefaultOverUnder(m_state.Players, m_targets, m_week - 1, 'U');
    finish(QStringLiteral("Regular Pool Players Who Didn't Submit Have Been Set To Under For This Week."));
}

void frmDDefaultPicks::cmdCAscend_Click()
{
    // Confidence points are assigned from the schedule and ConfidencePointsScale. true means
    // ascending; the Descend button passes false.
    ApplyDefaultPoints(m_state.Players, m_targets, m_state.Schedule, m_week - 1, m_state.ConfidencePointsScale,
                       true);
    finish(QStringLiteral("Regular Pool Players Points Set to Ascend For This Week."));
}

void frmDDefaultPicks::cmdCDescend_Click()
{
    ApplyDefaultPoints(m_state.Players, m_targets, m_state.Schedule, m_week - 1, m_state.ConfidencePointsScale,
                       false);
    finish(QStringLiteral("Regular Pool Players Points Set to Decend For This Week."));
}

void frmDDefaultPicks::cmdExit_Click()
{
    // Closing the dialog ends the exec loop in ShowDefaultPicksWindow.
    close();
}

void frmDDefaultPicks::cmdHelp_Click()
{
    platform::ShowHelpContext(kHelpContext);
}

void ShowDefaultPicksWindow(AppState& state, QWidget* parent)
{
    // The dialog lives on the stack, and exec blocks until it closes. Changes are already saved by
    // finish after each action.
    frmDDefaultPicks window(state, parent);
    window.exec();
}
