/*
 * Super-standings dialog that shows the shared, run-long SuperStandingsModel as a ten-column grid
 * with club pictures. The constructor loads the model only when it is not already loaded, and
 * showState then writes the model into the controls and grid. Each control change goes through
 * refresh, which copies the controls into the model, recomputes it and calls showState again;
 * choosing an end week also moves the app's CurrentWeek. The HTML button writes the page from the
 * grid as shown rather than from the model, and closing marks the model unloaded.
 */
#include "nflstats/frmSuperStandings.h"

#include "core/ReportOutput.h"
#include "core/SystemHelpers.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Designed widths of the ten columns in twips, converted to pixels when used. They set the
// starting widths and the floor after each resize.
const int kColumnTwips[10] = {1200, 650, 311, 311, 375, 650, 650, 650, 650, 650};
// Kept on the first cell, so that WriteSuperPageFromList can recover the club from the grid.
constexpr int kPictureRole = Qt::UserRole + 1;   // the row's picture number
}

QVector<QIcon> frmSuperStandings::ClubPictures(double displayColours)
{
    // The colour count picks the file suffix, and each club's file is looked up in the program
    // folder by number, such as 3sh.png for club 3 on a screen of more than 256 colours.
    const QString suffix = displayColours > 256 ? QStringLiteral("sh.png") : QStringLiteral("sl.png");
    // Club t lands at index t + 1, so indexes 0 and 1 stay null and the last club needs a size of
    // kTablePositions + 2. A missing file also leaves a null icon.
    QVector<QIcon> pictures(kTablePositions + 2);   // picture n + 1 at index n + 1
    for (int team = 1; team <= kTablePositions; ++team) {
        const QString path = platform::ProgramFile(QString::number(team) + suffix);
        if (QFileInfo(path).isFile())
            pictures[team + 1] = QIcon(path);
    }
    return pictures;
}

frmSuperStandings::frmSuperStandings(AppState& s, SuperStandingsModel& model, QWidget* parent)
    : CentredDialog(parent), m_s(s), m_model(model)
{
    setObjectName(QStringLiteral("frmSuperStandings"));
    setWindowTitle(QStringLiteral("Super StandingsForm1"));
    SetDesignSizeTwips(this, 13344, 6228);

    ListView1 = new QTableWidget(0, 10, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->verticalHeader()->hide();
    ListView1->setWordWrap(false);
    // Columns may be dragged into a new visual order, but their logical indexes, which all the
    // code here uses, do not change.
    ListView1->horizontalHeader()->setSectionsMovable(true);
    ListView1->setHorizontalHeaderLabels(SuperListHeadings());
    for (int c = 0; c < 10; ++c) {
        ListView1->horizontalHeaderItem(c)->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                    : Qt::AlignCenter);
        ListView1->setColumnWidth(c, TwipsToPixelsX(kColumnTwips[c]));
    }
    ListView1->setMinimumSize(TwipsToPixelsX(10332) / 2, TwipsToPixelsY(5208) / 2);

    const char* const views[3] = {"Overall", "As Favorites", "As Underdogs"};
    // The button index follows SuperView. showState checks cmdallgames[int(View)], and refresh
    // maps buttons 1 and 2 back to AsFavorites and AsUnderdogs.
    for (int k = 0; k < 3; ++k) {
        cmdallgames[k] = new QRadioButton(QString::fromLatin1(views[k]), this);
        cmdallgames[k]->setObjectName(QStringLiteral("cmdallgames(%1)").arg(k));
        connect(cmdallgames[k], &QRadioButton::clicked, this, &frmSuperStandings::cmdallgames_Click);
    }
    ckSpread = new QCheckBox(QStringLiteral("vs Spread"), this);
    ckSpread->setObjectName(QStringLiteral("ckSpread"));
    Label1 = new QLabel(QStringLiteral("From"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("To"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    auto combo = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        return c;
    };
    cboStWeek = combo(QStringLiteral("cboStWeek"));
    cboEndWeek = combo(QStringLiteral("cboEndWeek"));
    cboStYear = combo(QStringLiteral("cboStYear"));
    cboEndYear = combo(QStringLiteral("cboEndYear"));
    // Each year box holds only the season year and stays hidden, yet its text still goes into the
    // page.
    for (QComboBox* year : {cboStYear, cboEndYear}) {
        year->addItem(QString::number(s.SeasonYear));
        year->setCurrentIndex(0);
        year->hide();
    }
    // Item i of each week box is week i + 1, so a week index in the model is the week number minus
    // one.
    for (int week = 1; week <= s.SeasonWeeks; ++week) {
        cboStWeek->addItem(QStringLiteral("Week ") + QString::number(week));
        cboEndWeek->addItem(QStringLiteral("Week ") + QString::number(week));
    }
    cmdPrint = new QPushButton(QStringLiteral("HTML"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // With autoDefault off, pressing Enter in the dialog does not press the focused button.
    for (QPushButton* b : {cmdPrint, cmdOK})
        b->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOK);
    auto* top = new QHBoxLayout;
    top->addWidget(ListView1, 1);
    top->addLayout(buttons);
    auto* bottom = new QHBoxLayout;
    for (QRadioButton* op : cmdallgames)
        bottom->addWidget(op);
    bottom->addWidget(ckSpread);
    bottom->addStretch(1);
    bottom->addWidget(Label1);
    bottom->addWidget(cboStWeek);
    bottom->addWidget(Label2);
    bottom->addWidget(cboEndWeek);
    bottom->addWidget(cboStYear);
    bottom->addWidget(cboEndYear);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(ckSpread, &QCheckBox::clicked, this, &frmSuperStandings::ckSpread_Click);
    // activated fires only on a user's choice, not when showState sets an index, so writing the
    // model back cannot start another refresh.
    connect(cboStWeek, &QComboBox::activated, this, &frmSuperStandings::cboStWeek_Click);
    connect(cboEndWeek, &QComboBox::activated, this, &frmSuperStandings::cboEndWeek_Click);
    connect(cboStYear, &QComboBox::activated, this, &frmSuperStandings::cboYear_Click);
    connect(cboEndYear, &QComboBox::activated, this, &frmSuperStandings::cboYear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSuperStandings::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSuperStandings::cmdOK_Click);

    m_pictures = ClubPictures(GetDisplayColorCount());
    // A state the site build loaded is shown as it stands; otherwise the load
    // reads the season and shows weeks 1..CurrentWeek, Overall, straight up.
    if (!m_model.Loaded)
        m_model.Load(m_s);
    showState();
    // The handlers check m_loading, so nothing refreshes until the first showState is done. An
    // override cursor that is still set is then popped.
    m_loading = false;
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void frmSuperStandings::showState()
{
    const QSignalBlocker blockStart(cboStWeek);
    const QSignalBlocker blockEnd(cboEndWeek);
    // Indexes are clamped to the list: with 18 weeks, an index of 20 shows Week 18 and a negative
    // one shows Week 1.
    cboStWeek->setCurrentIndex(std::clamp(m_model.StartWeekIndex, 0, cboStWeek->count() - 1));
    cboEndWeek->setCurrentIndex(std::clamp(m_model.EndWeekIndex, 0, cboEndWeek->count() - 1));
    cmdallgames[static_cast<int>(m_model.View)]->setChecked(true);
    ckSpread->setChecked(m_model.Spread);

    // Emptying the grid first drops every old item. Each cell then gets a new item, which the
    // table takes over.
    ListView1->setRowCount(0);
    ListView1->setRowCount(static_cast<int>(m_model.Rows.size()));
    for (int r = 0; r < m_model.Rows.size(); ++r) {
        const SuperRow& row = m_model.Rows[r];
        for (int c = 0; c < 10; ++c) {
            auto* item = new QTableWidgetItem(row.cells[c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // Only rows with a club get a picture. Club 5 stores 6 in the picture role and takes
            // m_pictures[6] when the vector is that long; a missing file gives a null icon.
            if (c == 0 && row.team > 0) {
                item->setData(kPictureRole, row.team + 1);
                if (row.team + 1 < m_pictures.size())
                    item->setIcon(m_pictures[row.team + 1]);
            }
            ListView1->setItem(r, c, item);
        }
    }
    // Each column as wide as its heading and texts need, and never narrower
    // than its designed width.
    for (int c = 0; c < 10; ++c) {
        ListView1->resizeColumnToContents(c);
        ListView1->setColumnWidth(c, std::max(ListView1->columnWidth(c), TwipsToPixelsX(kColumnTwips[c])));
    }
}

void frmSuperStandings::refresh()
{
    if (m_loading)
        return;
    // Control state goes to the model, the model is recomputed from the app state, and showState
    // then writes back whatever the model now holds.
    m_model.StartWeekIndex = cboStWeek->currentIndex();
    m_model.EndWeekIndex = cboEndWeek->currentIndex();
    // Buttons 1 and 2 choose Favorites and Underdogs; any other state gives Overall.
    m_model.View = cmdallgames[1]->isChecked()   ? SuperView::AsFavorites
                   : cmdallgames[2]->isChecked() ? SuperView::AsUnderdogs
                                                 : SuperView::Overall;
    m_model.Spread = ckSpread->isChecked();
    m_model.Refresh(m_s);
    showState();
}

void frmSuperStandings::cmdallgames_Click() { refresh(); }
void frmSuperStandings::ckSpread_Click() { refresh(); }
void frmSuperStandings::cboStWeek_Click() { refresh(); }
void frmSuperStandings::cboYear_Click() { refresh(); }

void frmSuperStandings::cboEndWeek_Click()
{
    // A negative index means an empty box, so nothing happens.
    if (m_loading || cboEndWeek->currentIndex() < 0)
        return;
    // The end week also sets the app-wide CurrentWeek: Week 10, at index 9, makes it 10.
    m_s.CurrentWeek = static_cast<qint16>(cboEndWeek->currentIndex() + 1);
    refresh();
}

StoreResult frmSuperStandings::WriteSuperPageFromList()
{
    SuperPageInput in;
    // Logical order: the headings as made, whatever the user dragged.
    for (int c = 0; c < 10; ++c)
        in.headings << ListView1->horizontalHeaderItem(c)->text();
    // Each row is read back from the grid cells, with an empty text for any cell that has no item.
    for (int r = 0; r < ListView1->rowCount(); ++r) {
        SuperRow row;
        for (int c = 0; c < 10; ++c)
            row.cells[c] = ListView1->item(r, c) ? ListView1->item(r, c)->text() : QString();
        const QVariant picture = ListView1->item(r, 0) ? ListView1->item(r, 0)->data(kPictureRole) : QVariant();
        // The picture role holds the club plus one, so 6 gives club 5. A cell without the role
        // gives club 0, which showState treats as no club.
        row.team = picture.isValid() ? picture.toInt() - 1 : 0;
        in.rows << row;
    }
    // The year and week values are the boxes' captions, such as Week 3, not numbers.
    in.firstYear = cboStYear->currentText();
    in.firstWeek = cboStWeek->currentText();
    in.lastYear = cboEndYear->currentText();
    in.lastWeek = cboEndWeek->currentText();
    in.viewLines = true;
    in.view = cmdallgames[1]->isChecked()   ? SuperView::AsFavorites
              : cmdallgames[2]->isChecked() ? SuperView::AsUnderdogs
                                            : SuperView::Overall;
    in.spread = ckSpread->isChecked();
    return BuildSuperPage(m_s, in).Save(WebPagePath(m_s, kSuperPageName));
}

void frmSuperStandings::cmdPrint_Click()
{
    if (m_loading)
        return;
    const QString title = QStringLiteral("NFL Super Standings Web Page");
    const QString path = WebPagePath(m_s, kSuperPageName);
    const StoreResult r = WriteSuperPageFromList();
    // A failed write shows the error with the page path and stops; only a successful write offers
    // to show the page.
    if (!r.ok) {
        platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation, title, this);
        return;
    }
    OfferToViewPage(path, PageCreatedText(QStringLiteral("A Web Page named ") + kSuperPageName +
                                          QStringLiteral(" was created.")),
                    title, this);
}

void frmSuperStandings::cmdOK_Click() { close(); }

void frmSuperStandings::closeEvent(QCloseEvent* e)
{
    // Closing unloads the window and saves nothing.
    m_model.Loaded = false;
    // Setting Loaded to false makes the next window read the season again instead of showing this
    // state.
    e->accept();
}
