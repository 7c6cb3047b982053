/*
 * Shows the pool history as a grid, with one row per shown member and one column per week up to
 * the chosen week, for either the weekly or the season view. The constructor reads the saved sort
 * and exclusion flags and picks the current week. It then runs setUpGrid, compute and fillGrid.
 * Those three always run in that order, because setUpGrid switches grid updates off and fillGrid
 * switches them back on. compute rebuilds m_records from the schedule through m_week, while
 * rankForView only reorders them for the view. The controls choose which of these to rerun. done
 * writes the settings once on any way out. OutputWeb builds history.htm from the same records and
 * flags.
 */
#include "pool/frmPoolHistory.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "pool/StandingsWindowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("PoolHistory");
const QString kPageTitle = QStringLiteral("Pool History Web Page");

// Unpacks a colour stored with red in the low byte, then green, then blue; 0x0000FF gives pure red
// and 0xFF0000 pure blue.
QColor colorOf(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QString num(int value) { return QString::number(value); }

} // namespace

void ShowPoolHistory(AppState& state, QWidget* parent)
{
    frmPoolHistory window(state, parent);
    window.exec();
}

frmPoolHistory::frmPoolHistory(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPoolHistory"));
    setWindowTitle(QStringLiteral("Pool History"));
    // Adding combo items and setting their indexes below fires currentIndexChanged; the slots
    // return early while this is set.
    m_loading = true;

    grdStandings = new QTableWidget(this);
    grdStandings->setObjectName(QStringLiteral("grdStandings"));
    grdStandings->horizontalHeader()->hide();
    grdStandings->verticalHeader()->hide();
    grdStandings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStandings->setSelectionMode(QAbstractItemView::NoSelection);
    grdStandings->setFocusPolicy(Qt::NoFocus);

    cboView = new QComboBox(this);
    cboView->setObjectName(QStringLiteral("cboView"));
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* weekCaption = new QLabel(QStringLiteral("Week"), this);
    weekCaption->setObjectName(QStringLiteral("lblWeek"));
    ckSeasonSort = new QCheckBox(QStringLiteral("Sort by Totals"), this);
    ckSeasonSort->setObjectName(QStringLiteral("ckSeasonSort"));

    auto* frDefault = new QGroupBox(QStringLiteral("Default Sort for Weekly Outputs:"), this);
    frDefault->setObjectName(QStringLiteral("frDefaultSort"));
    opDefaultSort[0] = new QRadioButton(QStringLiteral("Sort By Most Current Week"), frDefault);
    opDefaultSort[1] = new QRadioButton(QStringLiteral("Sort By Totals"), frDefault);
    auto* defaults = new QVBoxLayout(frDefault);
    for (int i = 0; i < 2; ++i) {
        opDefaultSort[i]->setObjectName(QStringLiteral("opDefaultSort(%1)").arg(i));
        defaults->addWidget(opDefaultSort[i]);
    }

    ckActivate = new QCheckBox(QStringLiteral("Include on Pool Website"), this);
    ckActivate->setObjectName(QStringLiteral("ckActivate"));
    ckExcludeSeason = new QCheckBox(QStringLiteral("Exclude Season Pool on Outputs"), this);
    ckExcludeSeason->setObjectName(QStringLiteral("ckExcludeSeason"));
    ckExcludeSeason->setStyleSheet(QStringLiteral("color: blue;"));

    lblFirstPlace = new QLabel(QStringLiteral("First Place"), this);
    lblFirstPlace->setObjectName(QStringLiteral("lblFirstPlace"));
    lblSecondPlace = new QLabel(QStringLiteral("Second Place"), this);
    lblSecondPlace->setObjectName(QStringLiteral("lblSecondPlace"));
    lblThirdPlace = new QLabel(QStringLiteral("Third Place"), this);
    lblThirdPlace->setObjectName(QStringLiteral("lblThirdPlace"));

    cmdPrint = new QPushButton(QStringLiteral("&Output"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* viewRow = new QVBoxLayout;
    viewRow->addWidget(cboView);
    auto* weekRow = new QHBoxLayout;
    weekRow->addWidget(weekCaption);
    weekRow->addWidget(cboWeek);
    viewRow->addLayout(weekRow);
    viewRow->addWidget(ckSeasonSort);
    auto* options = new QVBoxLayout;
    options->addWidget(ckActivate);
    options->addWidget(ckExcludeSeason);
    auto* legend = new QVBoxLayout;
    for (QLabel* l : {lblFirstPlace, lblSecondPlace, lblThirdPlace}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setMinimumWidth(90);
        legend->addWidget(l);
    }
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdHelp, cmdOK}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(viewRow);
    bottom->addWidget(frDefault);
    bottom->addLayout(options);
    bottom->addStretch(1);
    bottom->addLayout(legend);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grdStandings, 1);
    layout->addLayout(bottom);

    connect(cboView, &QComboBox::currentIndexChanged, this, &frmPoolHistory::cboView_Click);
    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmPoolHistory::cboWeek_Click);
    connect(ckSeasonSort, &QCheckBox::clicked, this, &frmPoolHistory::ckSeasonSort_Click);
    connect(ckActivate, &QCheckBox::clicked, this, &frmPoolHistory::ckActivate_Click);
    connect(ckExcludeSeason, &QCheckBox::clicked, this, &frmPoolHistory::ckExcludeSeason_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPoolHistory::cmdPrint_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPoolHistory::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPoolHistory::cmdOK_Click);

    // Opening.
    SetDesignSizeTwips(this, 11400, 7200);
    CenterForm(this);
    QLabel* const places[3] = {lblFirstPlace, lblSecondPlace, lblThirdPlace};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = places[i];
        QPalette p = l->palette();
        p.setColor(QPalette::Window, colorOf(HistoryPlaceColor(i + 1)));
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(num(w));
    // Keeps the week inside the season; with 17 season weeks, a CurrentWeek of 0 gives 1 and a
    // CurrentWeek of 20 gives 17.
    m_week = std::clamp(int(m_s.CurrentWeek), 1, int(m_s.SeasonWeeks));
    cboWeek->setCurrentIndex(m_week - 1);

    auto readNumber = [this](const QString& key, const QString& def) {
        // Reads at most 10 characters of the ini value and takes its leading number; any value
        // above zero counts as on, and a missing key gives 0.
        return LeadingNumber(platform::GetPrivateProfileString(kSection, key, def, 10, m_s.IniPath));
    };
    // One saved SeasonSort value sets both the live check box and the default-sort radio; only the
    // radio is written back in writeSettings.
    if (readNumber(QStringLiteral("SeasonSort"), QStringLiteral("0")) > 0) {
        ckSeasonSort->setChecked(true);
        opDefaultSort[1]->setChecked(true);
    } else {
        opDefaultSort[0]->setChecked(true);
    }
    m_sortByTotals = ckSeasonSort->isChecked();
    // Website inclusion comes from the shared state, not from this section of the ini file.
    ckActivate->setChecked(m_s.PoolHistoryOnWebsite);
    ckExcludeSeason->setChecked(readNumber(QStringLiteral("ExcludeSeason"), QStringLiteral("0")) > 0);
    m_excludeSeason = ckExcludeSeason->isChecked();

    cboView->addItem(QStringLiteral("View Weekly Pool"));
    cboView->addItem(QStringLiteral("View Season Pool"));
    cboView->setCurrentIndex(0);
    m_view = HistoryView::Weekly;

    setUpGrid();
    compute();
    fillGrid();
    // Cleared only after the first fill, so the control slots react from here on.
    m_loading = false;
    QApplication::restoreOverrideCursor();
}

frmPoolHistory::~frmPoolHistory() = default;

ScoringOptions frmPoolHistory::options() const { return HistoryScoringOptions(m_s, m_week); }

void frmPoolHistory::setUpGrid()
{
    // Updates stay off until fillGrid ends, so a setUpGrid must always be followed by fillGrid.
    grdStandings->setUpdatesEnabled(false);
    grdStandings->clear();
    // The column count follows m_week, so changing the week rebuilds the grid.
    const int columns = HistoryGridColumns(m_week);
    grdStandings->setColumnCount(columns);
    grdStandings->setRowCount(HistoryGridRows(m_s.RegularPoolCount));
    const QFontMetrics fm(font());
    constexpr int kPadding = 12;
    // Column widths come from sample texts: totals in column 0, names in column 1 and a week label
    // for each week column.
    grdStandings->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("WTotalW")) + kPadding);
    grdStandings->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOP")) + kPadding);
    for (int c = 2; c < columns; ++c)
        grdStandings->setColumnWidth(c, fm.horizontalAdvance(QStringLiteral("WEEK 1")) + kPadding);

    // Column 0 is headed Points only when the weekly sort order is exactly "Points"; any other
    // value shows Wins.
    const bool byPoints = m_s.WeeklySortOrder == QLatin1String("Points");
    auto heading = [this](int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(column == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
        item->setBackground(palette().color(QPalette::Button));
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        grdStandings->setItem(0, column, item);
    };
    heading(0, byPoints ? QStringLiteral("Points") : QStringLiteral("Wins"));
    heading(1, QStringLiteral("Player"));
    for (int c = 2; c < columns; ++c)
        heading(c, QStringLiteral("Wk") + num(c - 1));
}

void frmPoolHistory::compute()
{
    // Recomputes every record through m_week with the scoring options for that week, then ranks
    // them, so anything that changes the week or the sort must come through here.
    m_records = ComputePoolHistory(m_s.Schedule, m_s.Players, m_s.PlayerCount, options(), m_week);
    rankForView();
}

void frmPoolHistory::rankForView()
{
    // The weekly ranking takes the totals-sort flag; the season ranking does not, which is why
    // ckSeasonSort_Click skips the redraw in the season view.
    if (m_view == HistoryView::Weekly)
        RankHistoryWeekly(m_records, m_s.Schedule, m_week, options(), m_sortByTotals);
    else
        RankHistorySeason(m_records, m_week, options());
}

void frmPoolHistory::fillGrid()
{
    const bool byPoints = m_s.WeeklySortOrder == QLatin1String("Points");
    // Row 0 holds the headings. Skipped records use no row, so shown rows stay packed, and the row
    // count grows when more are shown than HistoryGridRows allowed.
    int row = 1;
    for (const HistoryRecord& r : m_records) {
        if (!HistoryRowShown(r, m_s.Players, m_view))
            continue;
        if (row >= grdStandings->rowCount())
            grdStandings->setRowCount(row + 1);
        auto* total = new QTableWidgetItem(HistoryTotalValue(r, byPoints));
        total->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grdStandings->setItem(row, 0, total);
        auto* name = new QTableWidgetItem(FixedText(m_s.Players[r.PlayerIndex].PlayingName, kPlayingNameWidth));
        name->setTextAlignment(Qt::AlignCenter);
        grdStandings->setItem(row, 1, name);
        for (int w = 1; w <= m_week; ++w) {
            auto* cell = new QTableWidgetItem(HistoryWeekValue(r, w, m_view, byPoints));
            cell->setTextAlignment(Qt::AlignCenter);
            const int place = HistoryPlaceShown(r, w, m_view);
            // A place of 0 leaves the cell uncoloured; places 1 to 3 use the same colours as the
            // legend labels.
            if (place != 0)
                cell->setBackground(colorOf(HistoryPlaceColor(place)));
            grdStandings->setItem(row, w + 1, cell);
        }
        ++row;
    }
    grdStandings->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------
// Controls

void frmPoolHistory::cboView_Click()
{
    if (m_loading || cboView->currentIndex() < 0)
        return;
    m_view = cboView->currentIndex() == 0 ? HistoryView::Weekly : HistoryView::Season;
    // The view change keeps the records computed for the current week and only reranks them for
    // the new view.
    m_week = cboWeek->currentIndex() + 1;
    setUpGrid();
    rankForView();
    fillGrid();
}

void frmPoolHistory::cboWeek_Click()
{
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    m_week = cboWeek->currentIndex() + 1;
    // The chosen week is written back to the shared state as the current week.
    m_s.CurrentWeek = qint16(m_week);
    setUpGrid();
    compute();
    fillGrid();
}

void frmPoolHistory::ckSeasonSort_Click()
{
    if (m_loading)
        return;
    m_sortByTotals = ckSeasonSort->isChecked();
    // The flag is still kept for the weekly view and the web page, but the season ranking ignores
    // it.
    if (m_view == HistoryView::Season)
        return;
    setUpGrid();
    compute();
    fillGrid();
}

// Changes the shared state at once; it is persisted only when the dialog closes.
void frmPoolHistory::ckActivate_Click() { m_s.PoolHistoryOnWebsite = ckActivate->isChecked(); }

void frmPoolHistory::ckExcludeSeason_Click() { m_excludeSeason = ckExcludeSeason->isChecked(); }

// ---------------------------------------------------------------------------
// Outputs

bool frmPoolHistory::OutputWeb(qint16 message)
{
    PageWriter page;
    // The page uses the flags as they are now, including the exclude-season choice that is not
    // applied to the grid.
    WriteHistoryPage(page, m_s, m_records, m_view == HistoryView::Weekly, m_s.Schedule, m_s.Players, m_week,
                     m_sortByTotals, m_excludeSeason);
    PoolPageSave how;
    how.pageName = kHistoryPageName;
    how.title = kPageTitle;
    how.createdText = PageCreatedText(QStringLiteral("A Pool History Web Page named ") + kHistoryPageName +
                                      QStringLiteral(" was created."));
    how.offer = message != 0;
    how.enterProgramFolder = true;
    return SavePoolPage(m_s, page, how, this);
}

void frmPoolHistory::cmdPrint_Click()
{
    // The chooser passes whether to show the result; it becomes OutputWeb's message flag as 1 or
    // 0.
    CreatePageThroughChooser(m_s, QStringLiteral("HISTORY.HTM"), kPageTitle, this,
                             [this](bool show) { return OutputWeb(show ? 1 : 0); });
}

void frmPoolHistory::cmdHelp_Click() { platform::ShowHelpContext(platform::HelpTopic::PoolHistory); }

void frmPoolHistory::cmdOK_Click() { accept(); }

void frmPoolHistory::writeSettings()
{
    const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
    // The three writes are chained, and any failure is reported once at the end.
    SettingsWrites(m_s.IniPath)
        .write(kSection, QStringLiteral("SeasonSort"), opDefaultSort[1]->isChecked() ? one : zero)
        .write(kSection, QStringLiteral("Activate"), m_s.PoolHistoryOnWebsite ? one : zero)
        .write(kSection, QStringLiteral("ExcludeSeason"), ckExcludeSeason->isChecked() ? one : zero)
        .report();
}

void frmPoolHistory::done(int result)
{
    // Accept and reject, including Escape and closing the window, all end here; m_closed makes
    // sure the settings are written only once.
    if (!m_closed) {
        m_closed = true;
        writeSettings();
    }
    QDialog::done(result);
}
