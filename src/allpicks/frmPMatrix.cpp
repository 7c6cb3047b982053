/*
 * Shows one week's player selection matrix in a fixed-pitch list under three header labels. The
 * matrix is rebuilt from BuildPlayerMatrix whenever the week, the confidence-points box or the
 * show-all box changes. Each list item keeps the member's position, so a double click on a pick
 * line opens that member's picks and then rebuilds the matrix for whatever week is current
 * afterwards. HTML writes picks.htm from the matrix last built, and the window saves its geometry
 * whenever it closes.
 */
#include "allpicks/frmPMatrix.h"

#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "pool/StandingsWindowHelpers.h"
#include "pool/frmPicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The key under which done() saves the window geometry.
const QString kSettingsKey = QStringLiteral("frmPMatrix");
// How far above the centred position the window opens, in twips (1440 per inch).
constexpr int kRaiseTwips = 150;

// A fixed-pitch font, so the matrix's columns and the header labels line up character for
// character.
QFont courier(double points)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    return f;
}
} // namespace

// Loads with m_loading set: filling the combo and setting the two boxes emit signals whose slots
// ignore them, so the matrix is built only once, at the end.
frmPMatrix::frmPMatrix(AppState& s, QWidget* parent) : CentredDialog(parent), OpenPicks(ShowPicksWindow), m_s(s)
{
    setObjectName(QStringLiteral("frmPMatrix"));
    setWindowTitle(QString());
    resize(640, 626);

    auto label = [this](const char* name, double points) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(courier(points));
        return l;
    };
    lblAway = label("lblAway", 7.8);
    lblPts = label("lblPts", 8.4);
    lblHome = label("lblHome", 8.4);
    lstPlayer = new QListWidget(this);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(courier(8.4));
    ckConPts = new QCheckBox(QStringLiteral("View Confidence Points"), this);
    ckConPts->setObjectName(QStringLiteral("ckConPts"));
    ckShowAll = new QCheckBox(QStringLiteral("Show All Players"), this);
    ckShowAll->setObjectName(QStringLiteral("ckShowAll"));
    cmdPrint = new QPushButton(QStringLiteral("&HTML"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdHint = new QPushButton(QStringLiteral("&Hint"), this);
    cmdHint->setObjectName(QStringLiteral("cmdHint"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    lblActiveNum = new QLabel(this);
    lblActiveNum->setObjectName(QStringLiteral("lblActiveNum"));
    lblActiveNum->setFrameShape(QFrame::Box);
    lblActiveNum->setStyleSheet(QStringLiteral("background: white"));
    lblPoolNum = new QLabel(this);
    lblPoolNum->setObjectName(QStringLiteral("lblPoolNum"));
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));

    auto* counts = new QGridLayout;
    counts->addWidget(new QLabel(QStringLiteral("Played This Week"), this), 0, 0);
    counts->addWidget(lblActiveNum, 0, 1);
    counts->addWidget(new QLabel(QStringLiteral("Pool Size"), this), 1, 0);
    counts->addWidget(lblPoolNum, 1, 1);
    counts->addWidget(new QLabel(QStringLiteral("Week"), this), 2, 0);
    counts->addWidget(cboWeek, 2, 1);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(ckConPts);
    boxes->addWidget(ckShowAll);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(boxes);
    bottom->addLayout(counts);
    bottom->addStretch(1);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdHint);
    bottom->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAway);
    layout->addWidget(lblPts);
    layout->addWidget(lblHome);
    layout->addWidget(lstPlayer, 1);
    layout->addLayout(bottom);

    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmPMatrix::cboWeek_Click);
    connect(ckConPts, &QCheckBox::toggled, this, &frmPMatrix::ckConPts_Click);
    connect(ckShowAll, &QCheckBox::toggled, this, &frmPMatrix::ckShowAll_Click);
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, &frmPMatrix::lstPlayer_DblClick);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPMatrix::cmdPrint_Click);
    connect(cmdHint, &QPushButton::clicked, this, &frmPMatrix::cmdHint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    m_loading = true;
    // Clamped so that the combo index CurrentWeek - 1 exists.
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    ckConPts->setChecked(m_s.UsingConfidencePoints);
    lblPoolNum->setText(QString::number(m_s.RegularPoolCount));
    // Show All Players starts ticked on every opening; only the confidence-points box follows the
    // AppState.
    ckShowAll->setChecked(true);
    build();
    m_loading = false;
    QApplication::restoreOverrideCursor();
}

// Converts the raise to pixels at the window's vertical DPI, rounding to the nearest pixel: at 96
// dpi, 150 × 96 / 1440 = 10 pixels; at 144 dpi, 15 pixels.
void frmPMatrix::placeOnFirstShow()
{
    CentredDialog::placeOnFirstShow();
    const double pixelsPerTwip = logicalDpiY() / 1440.0;
    move(x(), y() - int(kRaiseTwips * pixelsPerTwip + 0.5));
}

void frmPMatrix::build()
{
    // Builds the matrix for week slot CurrentWeek - 1 and keeps the result, which OutputWeb writes
    // later.
    m_matrix = BuildPlayerMatrix(m_s, m_s.CurrentWeek - 1, ckConPts->isChecked(), ckShowAll->isChecked());
    lblAway->setText(m_matrix.AwayLabel);
    lblPts->setText(m_matrix.PointsLabel);
    lblHome->setText(m_matrix.HomeLabel);
    lstPlayer->clear();
    for (const PlayerMatrixLine& line : m_matrix.Lines) {
        auto* item = new QListWidgetItem(line.Text, lstPlayer);
        // Stores each line's position in the item; points lines and separators keep -1.
        item->setData(Qt::UserRole, line.Position);
    }
    lblActiveNum->setText(QString::number(m_matrix.PlayedThisWeekCount));
}

void frmPMatrix::cboWeek_Click()
{
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    build();
}

void frmPMatrix::ckConPts_Click()
{
    if (!m_loading)
        build();
}

void frmPMatrix::ckShowAll_Click()
{
    if (!m_loading)
        build();
}

void frmPMatrix::lstPlayer_DblClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const int index = lstPlayer->row(item);
    // Pick lines are found by their row. With points shown, rows come in threes and the second of
    // each three is the pick line (row 4 is one, row 3 is not); without points, even rows are pick
    // lines and odd rows are separators.
    const bool pickLine = ckConPts->isChecked() ? index % 3 == 1 : index % 2 == 0;
    if (!pickLine)
        return;
    m_s.SelectedPlayer = item->data(Qt::UserRole).toInt();
    // A zero-delay timer undoes the wait cursor once control returns to the event loop.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    if (OpenPicks)
        OpenPicks(m_s, this);
    // The picks window may leave CurrentWeek changed or out of range, so the week is clamped and
    // shown in the combo with m_loading set, and the matrix is rebuilt once for that week.
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    m_loading = true;
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    m_loading = false;
    build();
}

// Saves picks.htm from the matrix last built. Failures are always reported; only showMessage
// offers to open the page.
bool frmPMatrix::OutputWeb(bool showMessage)
{
    PoolPageSave how;
    how.pageName = QStringLiteral("picks.htm");
    how.title = QStringLiteral("Player Selections Web Page");
    how.createdText = PageCreatedText(QStringLiteral("A Web Page named picks.htm was created."));
    how.reportFailure = true;
    how.offer = showMessage;
    return SavePoolPage(m_s, BuildPlayerMatrixPage(m_s, m_matrix, m_s.CurrentWeek), how, this);
}

void frmPMatrix::cmdPrint_Click()
{
    OutputWeb(true);
    m_s.OutputToPrinter = m_s.OutputToTextFile = m_s.OutputToClipboard = m_s.OutputToWebPage = false;
}

void frmPMatrix::cmdHint_Click()
{
    platform::MsgBox(QStringLiteral("By double-clicking anywhere in a Players row\r\nyou will be able edit his "
                                    "selections.\r\n\r\nNOTE: While this screen offers a simplified HTML All-Picks "
                                    "Report, you can get more output options (Printer, Textfile etc) and "
                                    "configuration options by selecting REPORTS from the Main Menu."),
                     platform::OKOnly | platform::Information, QStringLiteral("Some Helpful Hints"), this);
}

// Every close passes through here, whether by OK, Escape or the title bar, so the geometry is
// saved before the dialog finishes.
void frmPMatrix::done(int result)
{
    SaveWindowGeometry(this, kSettingsKey);
    QDialog::done(result);
}
