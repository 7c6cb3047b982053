/*
 * Builds and fills the margin pool standings window. The constructor scores the pool once into
 * m_standings, sizes the grid from the start week and the number of ranked rows, then fills it.
 * Every later output reads that same m_standings, so the grid, the list file and the page agree.
 * SetUpMarginGrid must run before FillMarginGrid: it clears the table, sets the row and column
 * counts and puts the headings in row 0, and the fill then writes members from row 1. Output goes
 * through the page chooser to OutputWeb, and OK writes the prize setting before closing.
 */
#include "sidepools/margin/frmMarginStandings.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Backgrounds.h"

namespace {

// Green marks a won week and red a lost one, both in the legend labels and in each grid cell, so
// the legend matches the cells.
const QColor kWinColor(0, 255, 204);
const QColor kLossColor(255, 153, 153);
// Used both as the chooser's title and as the title of the box that reports a page that cannot be
// written.
const QString kPageTitle = QStringLiteral("Margin Pool Webpage");
constexpr auto kHelpContext = platform::HelpTopic::MarginStandings;

// Colours a label through its palette; autoFillBackground is needed, or the Window colour would
// not be painted behind the label's text.
void paintLabel(QLabel* l, const QColor& background, const QColor& text = Qt::black)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    l->setPalette(pal);
    l->setAutoFillBackground(true);
}

} // namespace

// The window lives on the stack: exec blocks until it closes, and the window is destroyed on
// return.
void ShowMarginStandings(AppState& s, QWidget* parent)
{
    frmMarginStandings window(s, parent);
    window.exec();
}

frmMarginStandings::frmMarginStandings(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmMarginStandings"));
    setWindowTitle(QStringLiteral("Margin Pool Standings"));
    // A fixed-size dialog with only a title and a close button, so it offers no maximise or
    // minimise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    grdStandings = new QTableWidget(this);
    grdStandings->setObjectName(QStringLiteral("grdStandings"));
    grdStandings->horizontalHeader()->hide();
    grdStandings->verticalHeader()->hide();
    grdStandings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStandings->setSelectionMode(QAbstractItemView::NoSelection);
    grdStandings->setWordWrap(false);

    lblWon = new QLabel(QStringLiteral("Win"), this);
    lblWon->setObjectName(QStringLiteral("lblWon"));
    lblLost = new QLabel(QStringLiteral("Loss"), this);
    lblLost->setObjectName(QStringLiteral("lblLost"));
    Label1 = new QLabel(QStringLiteral("Tie"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblMembers = new QLabel(QStringLiteral("Margin Pool Members"), this);
    lblMembers->setObjectName(QStringLiteral("lblMembers"));
    picBlue = new QLabel(this);
    picBlue->setObjectName(QStringLiteral("picBlue"));
    // picBlue stays hidden and only holds the tile picture that paintEvent reads back.
    picBlue->setPixmap(QPixmap::fromImage(BlueTilePicture()));
    picBlue->hide();
    for (QLabel* l : {lblWon, lblLost, Label1, lblCount}) {
        l->setAlignment(Qt::AlignCenter);
        // Sizes are given in twips and converted to pixels: lblCount is 405 by 255, and the three
        // legend labels are 1395 by 285.
        l->setFixedSize(TwipsToPixelsX(l == lblCount ? 405 : 1395), TwipsToPixelsY(l == lblCount ? 255 : 285));
    }

    cmdPrint = new QPushButton(QStringLiteral("&Output"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    for (QPushButton* b : {cmdPrint, cmdHelp, cmdOK}) {
        // With autoDefault off, no button becomes the default when it takes focus.
        b->setAutoDefault(false);
        b->setMinimumSize(TwipsToPixelsX(750), TwipsToPixelsY(375));
    }

    auto* legend = new QVBoxLayout;
    legend->addWidget(lblWon);
    legend->addWidget(lblLost);
    legend->addWidget(Label1);
    auto* count = new QHBoxLayout;
    count->addWidget(lblCount);
    count->addWidget(lblMembers);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdOK);
    auto* right = new QVBoxLayout;
    right->addLayout(count);
    right->addStretch(1);
    right->addLayout(buttons);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(legend);
    bottom->addStretch(3);
    bottom->addLayout(right);
    bottom->addStretch(4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdStandings, 1);
    layout->addLayout(bottom);

    connect(cmdPrint, &QPushButton::clicked, this, &frmMarginStandings::cmdPrint_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMarginStandings::cmdHelp_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmMarginStandings::cmdOK_Click);

    // Opening: the override, caption and prize; the legend, the list and
    // its count; the grid; the scoring; the grid's cells and the list file.
    m_standings = ComputeMarginStandings(m_s);
    // The pool name replaces the fixed title set earlier; FillMarginGrid's error box later uses
    // this title.
    setWindowTitle(m_s.MarginPoolName);
    SetDesignSizeTwips(this, 13320, 6000);
    // The design size is frozen, so the window cannot be resized.
    setFixedSize(size());
    paintLabel(lblWon, kWinColor);
    paintLabel(lblLost, kLossColor);
    paintLabel(Label1, Qt::white);
    paintLabel(lblCount, Qt::white);
    lblMembers->setStyleSheet(QStringLiteral("color: ") + kMarginWinHtml + QStringLiteral("; background: transparent;"));
    // Counts ranked members, not grid rows, which also include the heading row.
    lblCount->setText(QString::number(m_standings.Rows.size()));
    SetUpMarginGrid();
    FillMarginGrid();
    // Pops one level of the application's override cursor.
    QApplication::restoreOverrideCursor();
}

void frmMarginStandings::SetUpMarginGrid()
{
    grdStandings->clear();
    const int columns = MarginGridColumnCount(m_s.MarginStartWeek);
    grdStandings->setRowCount(MarginGridRowCount(int(m_standings.Rows.size())));
    grdStandings->setColumnCount(columns);
    const QFontMetrics fm(grdStandings->font());
    // Leaves room for two lines of text per row, plus 50 twips of padding.
    const int rowHeight = 2 * fm.height() + TwipsToPixelsY(50);
    for (int r = 0; r < grdStandings->rowCount(); ++r)
        grdStandings->setRowHeight(r, rowHeight);
    // Column 0 is as wide as sixteen capital letters. With word wrap off, longer player text does
    // not wrap.
    grdStandings->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOP")));
    const int weekWidth = fm.horizontalAdvance(QStringLiteral("WEEK 1"));
    for (int c = 1; c < columns; ++c)
        grdStandings->setColumnWidth(c, weekWidth);

    const QStringList headings = MarginGridHeadings(m_s.MarginStartWeek);
    // The real headers are hidden, so row 0 takes the button brush to look like a fixed header.
    const QBrush fixedBrush = palette().brush(QPalette::Button);
    for (int c = 0; c < headings.size(); ++c) {
        auto* item = new QTableWidgetItem(headings[c]);
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
        item->setBackground(fixedBrush);
        grdStandings->setItem(0, c, item);
    }
}

void frmMarginStandings::FillMarginGrid()
{
    // Rows come in ranking order; row r goes to grid row r + 1, below the headings.
    const QVector<MarginGridRow> rows =
        MarginGridRows(m_standings.Rows, m_s.Players, m_s, m_s.MarginStartWeek);
    for (int r = 0; r < rows.size(); ++r) {
        const MarginGridRow& row = rows[r];
        auto* player = new QTableWidgetItem(row.PlayerText);
        player->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grdStandings->setItem(r + 1, 0, player);
        for (int w = 0; w < row.Weeks.size(); ++w) {
            const MarginGridCell& cell = row.Weeks[w];
            auto* item = new QTableWidgetItem(cell.Text);
            item->setTextAlignment(Qt::AlignCenter);
            // Won is green, Lost is red, and any other result is white.
            item->setBackground(cell.Result == MarginCellResult::Won    ? kWinColor
                                : cell.Result == MarginCellResult::Lost ? kLossColor
                                                                         : QColor(Qt::white));
            grdStandings->setItem(r + 1, w + 1, item);
        }
        auto* wins = new QTableWidgetItem(row.WinsText);
        wins->setTextAlignment(Qt::AlignCenter);
        // Wins follow the last week: with three weeks, the weeks fill columns 1 to 3 and the wins
        // go in column 4.
        grdStandings->setItem(r + 1, int(row.Weeks.size()) + 1, wins);
    }

    // The list file is rewritten every time the grid is filled, which means on every opening. A
    // failure is only reported, and the window still opens.
    const StoreResult written = WriteMarginListFile(m_s, m_standings);
    if (!written.ok)
        platform::MsgBox(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(MarginListFilePath()),
                         platform::OKOnly | platform::Exclamation, windowTitle(), this);
}

bool frmMarginStandings::OutputWeb(qint16 show)
{
    QString path;
    // The save fills in path, so the message can name the file even when the write fails.
    const StoreResult r = SaveMarginStandingsPage(m_s, m_standings, &path);
    if (!r.ok) {
        platform::MsgBox(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path),
                         platform::OKOnly | platform::Exclamation, kPageTitle, this);
        return false;
    }
    // With show at zero, the page is written without opening it.
    if (show)
        platform::ShellOpen(path);
    return true;
}

void frmMarginStandings::cmdPrint_Click()
{
    // The chooser calls back with a bool, which becomes the qint16 flag that OutputWeb takes.
    CreatePageThroughChooser(m_s, QStringLiteral("MARGIN.HTM"), kPageTitle, this,
                             [this](bool show) { return OutputWeb(show ? 1 : 0); });
}

void frmMarginStandings::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

void frmMarginStandings::cmdOK_Click()
{
    // Writes [Margin] "Prize" from the current prize. ReportSettingsWrite handles the result, and
    // the dialog is accepted either way.
    ReportSettingsWrite(platform::WritePrivateProfileString(QStringLiteral("Margin"), QStringLiteral("Prize"),
                                                            m_s.MarginPrize, m_s.IniPath));
    accept();
}

void frmMarginStandings::paintEvent(QPaintEvent* e)
{
    // The base painting comes first, then the picture is tiled over the whole window; child
    // widgets paint above it.
    QDialog::paintEvent(e);
    const QPixmap picture = picBlue->pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    TilePicture(painter, picture.toImage(), size());
}
