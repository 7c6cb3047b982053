/*
 * Runs the low-position-out window. It builds the widgets, reads the saved drop count, restores
 * the window's geometry, fills the week and sort boxes, then replays the season so members drop
 * out and the player file is rewritten. Later, a drop-count choice replays again, while a week,
 * sort or show-all change only recomputes the shown week. Both paths go through view(), which
 * reads the current drop text each time, and both end in show(), which refills m_week, m_listing
 * and the list. m_busy is set around programmatic changes so the combo-box slots return early
 * instead of recomputing mid-load.
 */
#include "sidepools/lowposition/frmnewlowman.h"

#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "pool/PicksModel.h"
#include "pool/frmPicks.h"
#include "sidepools/lowposition/LowPositionOutputs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kSettingsKey = QStringLiteral("frmPoolStn");
const QString kTitle = QStringLiteral("Low Player Out");
constexpr int kDesignWidth = 9450, kDesignHeight = 6630, kRaise = 300;
constexpr auto kHelpContext = platform::HelpTopic::LowPosition;
} // namespace

void ShowLowPosition(AppState& s, QWidget* parent)
{
    // The wait pointer covers construction, which includes the season replay and its file save. It
    // is restored before exec so the modal window runs with the normal pointer.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmnewlowman window(s, parent);
    QApplication::restoreOverrideCursor();
    window.exec();
}

// OpenPicks starts as ShowPicksWindow; lstPlayer_DblClick calls whatever is stored there, so
// replacing it changes what a double-click opens.
frmnewlowman::frmnewlowman(AppState& s, QWidget* parent) : StandingsWindow(s, parent), OpenPicks(ShowPicksWindow)
{
    setObjectName(QStringLiteral("frmnewlowman"));
    setWindowTitle(kTitle);

    createStandingsFrame(10);
    createTotalsBox();

    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* weekLabel = new QLabel(QStringLiteral("Week "), this);
    cbodrop = new QComboBox(this);
    cbodrop->setObjectName(QStringLiteral("cbodrop"));
    // Editable so a count can be typed. NoInsert keeps typed text out of the item list, and
    // DropCount parses whatever text is there.
    cbodrop->setEditable(true);
    cbodrop->setInsertPolicy(QComboBox::NoInsert);
    auto* dropLabel = new QLabel(QStringLiteral("Players To Drop"), this);
    fraSort = new QGroupBox(QStringLiteral("Sort By"), this);
    fraSort->setObjectName(QStringLiteral("fraSort"));
    cboSort = new QComboBox(fraSort);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    (new QVBoxLayout(fraSort))->addWidget(cboSort);
    ckShowAll = new QCheckBox(QStringLiteral("Show All Players"), this);
    ckShowAll->setObjectName(QStringLiteral("ckShowAll"));
    QGridLayout* counts = createCounts(QStringLiteral("Remaining"));
    QVBoxLayout* buttons = createButtons();

    auto* weekRow = new QHBoxLayout;
    weekRow->addWidget(weekLabel);
    weekRow->addWidget(cboWeek);
    auto* dropRow = new QHBoxLayout;
    dropRow->addWidget(dropLabel);
    dropRow->addWidget(cbodrop);
    auto* choices = new QVBoxLayout;
    choices->addLayout(weekRow);
    choices->addLayout(dropRow);
    choices->addWidget(fraSort);
    choices->addWidget(ckShowAll);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Picture1);
    bottom->addLayout(choices);
    bottom->addLayout(counts);
    bottom->addStretch(1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frStandings, 1);
    layout->addLayout(bottom);

    // These are connected before loading, so the load below sets m_busy. That keeps the index
    // changes made by fillWeekList and fillWeeklySortBox from starting a recompute before the
    // replay.
    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmnewlowman::cboWeek_Click);
    connect(cbodrop, &QComboBox::activated, this, &frmnewlowman::cbodrop_Click);
    connect(cboSort, &QComboBox::currentIndexChanged, this, &frmnewlowman::cboSort_Click);
    connect(ckShowAll, &QCheckBox::clicked, this, &frmnewlowman::ckShowAll_Click);
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, &frmnewlowman::lstPlayer_DblClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmnewlowman::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmnewlowman::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmnewlowman::cmdHelp_Click);

    // Load. The base class has read [Options] "OverUnder".
    for (int n = 1; n <= kMaxDropCount; ++n)
        cbodrop->addItem(QString::number(n));
    // The saved text is shown even when it is not one of the items; the default "0" is outside the
    // 1..kMaxDropCount list. Adding items does not reach cbodrop_Click, which listens only to
    // activated, so this runs before m_busy is set.
    cbodrop->setEditText(platform::GetPrivateProfileString(kLowPositionSection, QStringLiteral("drop"),
                                                           QStringLiteral("0"), 255, m_s.IniPath));
    m_busy = true;
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    fillWeekList();
    lblPoolNum->setText(QString::number(m_s.LowPositionCount));
    // The sort in use starts from the saved weekly order; cboSort_Click changes it later through
    // applyWeeklySortChoice.
    m_s.WeeklySortInUse = m_s.WeeklySortOrder;
    fillWeeklySortBox(false);
    m_byName = false;
    // The first replay scores the season with the loaded drop count and sets the shown week,
    // totals and Remaining.
    replay();
    m_busy = false;
    lblPrimaryTB->setText(WeeklyTiebreakerCaption(true, m_s.WeeklyFirstTiebreaker, m_s.MondayPointsRule));
    lblSecondaryTB->setText(WeeklyTiebreakerCaption(false, m_s.WeeklySecondTiebreaker, m_s.MondayPointsRule));
}

int frmnewlowman::DropCount() const
{
    // The leading number of the text is converted with int(), so a fractional value is truncated
    // toward zero.
    return int(LeadingNumber(cbodrop->currentText()));
}

LowPositionView frmnewlowman::view() const
{
    LowPositionView v;
    v.OverUnder = m_overUnder;
    v.DropCount = DropCount();
    v.ByName = m_byName;
    return v;
}

void frmnewlowman::replay()
{
    // The result is displayed even when saving the player file failed; in that case the message
    // follows, naming the player file's path and the error.
    const LowPositionReplayResult r = ReplayLowPositionSeason(m_s, view());
    show(r);
    if (!r.Saved.ok)
        platform::MsgBox(CannotWriteText(platform::ProgramFile(kPlayerFileName), r.Saved.error),
                         platform::OKOnly | platform::Exclamation, kTitle, this);
}

void frmnewlowman::recomputeWeek()
{
    // Only the shown week is scored again, and unlike replay there is no save result to check.
    show(RecomputeLowPositionWeek(m_s, view()));
}

void frmnewlowman::show(const LowPositionReplayResult& r)
{
    m_week = r.Shown;
    m_listing = r.Listing;
    // The heading comes from the options in force: the weekly sort in use, whether the tie rule is
    // Tie, the games left and the week's result heading.
    const ScoringOptions o = LowPositionOptions(m_s, m_s.WeeklySortInUse, m_overUnder);
    m_heading = LowPositionHeading(o.WeeklySort, o.TieRule == TieRuleKind::Tie, m_week.GamesLeft, m_week.ResultHeading);
    frStandings->setTitle(m_heading);
    m_playedCount = m_week.PickedCount;
    lblActiveNum->setText(QString::number(m_listing.Remaining));
    lblLeft->setText(QStringLiteral(" Week ") + QString::number(m_week.Week) + QStringLiteral(" "));
    lstPlayer->clear();
    m_lines.clear();
    // Each item keeps its PlayerIndex under Qt::UserRole for lstPlayer_DblClick, and m_lines keeps
    // the same texts in list order.
    for (const LowPositionLine& line : m_listing.Lines) {
        auto* item = new QListWidgetItem(line.Text, lstPlayer);
        item->setData(Qt::UserRole, line.PlayerIndex);
        m_lines << line.Text;
    }
    showTotals(LowPositionTotals(m_week));
}

void frmnewlowman::cboWeek_Click()
{
    // An index below zero means an empty box, as while it is being refilled. Index 0 is week 1, so
    // choosing the third entry sets CurrentWeek to 3.
    if (m_busy || cboWeek->currentIndex() < 0)
        return;
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    m_busy = true;
    recomputeWeek();
    m_busy = false;
}

void frmnewlowman::cbodrop_Click()
{
    // A new drop count changes who drops out in every later week. So the whole season is replayed
    // and the player file saved again, rather than only the shown week being recomputed.
    if (m_busy)
        return;
    m_busy = true;
    replay();
    m_busy = false;
}

void frmnewlowman::cboSort_Click()
{
    // When applyWeeklySortChoice returns false, the shown week is left as it is.
    if (m_busy || !applyWeeklySortChoice())
        return;
    m_busy = true;
    recomputeWeek();
    m_busy = false;
}

void frmnewlowman::ckShowAll_Click()
{
    // The list always holds every member of the week.
    m_showAll = ckShowAll->isChecked();
    // Unlike the combo-box slots, this one does not test m_busy, since clicked is sent only for
    // user clicks; the flag still wraps the recompute.
    m_busy = true;
    recomputeWeek();
    m_busy = false;
}

void frmnewlowman::lstPlayer_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const int player = item->data(Qt::UserRole).toInt();
    if (player < 0 || player >= m_s.Players.size())
        return;   // the "Bottom Player(s)" line stands for nobody
    // SelectedPlayer is a position in the list of regular pool members, not an index into Players.
    // If players 0, 2 and 5 are regular, player 5 becomes position 2. A player missing from that
    // list plays only a side pool and gets the message instead.
    const QVector<int> listed = RegularPoolMembers(m_s.Players, m_s.PlayerCount);
    const int position = int(listed.indexOf(player));
    if (position < 0) {
        platform::MsgBox(m_s.Players[player].PlayingName.trimmed()
                             + QStringLiteral(" plays the survivor or margin pool only and has no picks in the pool picks window."),
                         platform::OKOnly | platform::Information, kTitle, this);
        return;
    }
    m_s.SelectedPlayer = position;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The pointer is restored the next time an event loop runs, which may be inside the picks
    // window if it runs its own loop.
    QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    if (OpenPicks)
        OpenPicks(m_s, this);
    // The picks window can change CurrentWeek, so it is clamped to 1..SeasonWeeks before being
    // used as a box index (week minus one); a week of 0 becomes 1. m_busy keeps the index change
    // from reaching cboWeek_Click, and the recompute follows explicitly.
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    m_busy = true;
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    recomputeWeek();
    m_busy = false;
}

void frmnewlowman::cmdPrint_Click()
{
    // ShowCopiesDialog fills m_copies, which is kept across clicks; a printer answer is handled
    // ahead of a web-page answer.
    ShowCopiesDialog(CopiesDialogKind::LowPosition, m_copies, m_s.LowPositionCount, this);
    if (m_copies.printer) {
        const LowPositionOutputFigures f{DropCount(), Remaining()};
        std::unique_ptr<platform::Printout> p = platform::NewPrinterPrintout(QStringLiteral("Low Position(s) Out Pool"));
        const platform::PrintResult r = PrintLowPositionGrid(*p, m_s, f, m_copies.copies);
        // On failure the unfinished document is killed before the error is shown; on success the
        // result is passed to ShowSavedPdf.
        if (!r) {
            p->KillDoc();
            platform::MsgBox(r.error, platform::OKOnly, QString(), this);
        } else {
            platform::ShowSavedPdf(r, this);
        }
    } else if (m_copies.webPage) {
        OutputWeb(1);
    }
}

bool frmnewlowman::OutputWeb(qint16 flag)
{
    // The shared entries are sorted in place, so the elimination order stays in AppState after the
    // page is written.
    SortEntriesByElimination(m_s.LowPositionEntries);
    const QString path = WebPagePath(m_s, kLowPositionPageName);
    const StoreResult r = BuildLowPositionPage(m_s, {DropCount(), Remaining()}).Save(path);
    const QString title = QStringLiteral("Low Position(s) Web Page");
    if (!r.ok) {
        if (flag)
            platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation, title, this);
        return false;
    }
    if (flag)
        OfferToViewPage(path,
                        QStringLiteral("A Web Page named ") + kLowPositionPageName + QStringLiteral(" was created.")
                            + QStringLiteral("\r\nDon't forget to update your Pool Home Page."),
                        title, this);
    return true;
}

void frmnewlowman::cmdOK_Click()
{
    // The drop box's raw text is saved rather than DropCount's number, so typed text comes back
    // exactly as entered the next time the window opens.
    SettingsWrites(m_s.IniPath).write(kLowPositionSection, QStringLiteral("drop"), cbodrop->currentText()).report();
    accept();
}

void frmnewlowman::cmdHelp_Click()
{
    platform::ShowHelpContext(kHelpContext);
}

void frmnewlowman::done(int result)
{
    // The geometry is saved before QDialog::done ends the exec loop started in ShowLowPosition.
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
