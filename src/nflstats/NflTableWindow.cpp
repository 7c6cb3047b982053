/*
 * Provides the common frame of the NFL table dialogs: week combo boxes, the print and OK buttons
 * with an optional Hint or Help button, fixed-pitch team lists, and restoring and saving the
 * window geometry. A week choice writes either the slot returned by StartWeekIndex() or the shared
 * CurrentWeek, then calls RefreshView. Print asks where to send output and hands MakeReportJob's
 * job to DeliverReport. Double-clicking a team row opens that team's results. m_loading makes the
 * combo handlers ignore choices until FinishLoad clears it.
 */
#include "nflstats/NflTableWindow.h"

#include "core/ListHeading.h"
#include "core/OutputDialogs.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "season/frmTResults.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

QFont NflTableFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(9.6);
    return f;
}

void StyleTableFrame(QGroupBox* frame, QListWidget* list, const QColor& captionColour)
{
    // The caption is offset by the layout's left margin plus the list's text indent, so it lines
    // up over the row text.
    const int layoutMargin = frame->layout() ? frame->layout()->contentsMargins().left() : 0;
    frame->setStyleSheet(QStringLiteral("QGroupBox::title { subcontrol-origin: margin; left: %1px; color: %2; }")
                             .arg(layoutMargin + ListTextIndent(list))
                             .arg(captionColour.name()));
}

QFont NflOptionFont(const QWidget* w)
{
    QFont f = w->font();
    f.setPointSizeF(9.6);
    f.setBold(true);
    return f;
}

QRadioButton* NflOption(const QString& caption, const QString& objectName, const QColor& colour, QWidget* parent)
{
    auto* op = new QRadioButton(caption, parent);
    op->setObjectName(objectName);
    op->setFont(NflOptionFont(op));
    // An invalid colour leaves the button with the default text colour.
    if (colour.isValid())
        op->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    return op;
}

void AddTeamRow(QListWidget* list, const QString& text, int team)
{
    auto* item = new QListWidgetItem(text, list);
    // Stores team - 1, which the double-click copies straight into SelectedTeam; team 1 is stored
    // as 0. Items added without this data are ignored on double-click.
    item->setData(Qt::UserRole, team - 1);
}

NflTableWindow::NflTableWindow(AppState& s, const NflWindowFrame& frame, const QString& printCaption,
                               QWidget* parent)
    : QDialog(parent), m_s(s), m_frame(frame)
{
    setObjectName(frame.name);
    setWindowTitle(frame.caption);
    RestoreWindowGeometry(this, frame.name, frame.widthTwips, frame.heightTwips, frame.raiseTwips);

    QFont small = font();
    small.setPointSizeF(7.8);
    QFont smallBold = small;
    smallBold.setBold(true);

    Label3 = new QLabel(QStringLiteral("Start Week"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(smallBold);
    Label1 = new QLabel(QStringLiteral("End Week"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(smallBold);
    cboStart = new QComboBox(this);
    cboStart->setObjectName(QStringLiteral("cboStart"));
    cboEnd = new QComboBox(this);
    cboEnd->setObjectName(QStringLiteral("cboEnd"));
    // One item per week 1..SeasonWeeks, so a combo index is the week minus one.
    for (int week = 1; week <= m_s.SeasonWeeks; ++week) {
        cboStart->addItem(QString::number(week));
        cboEnd->addItem(QString::number(week));
    }
    // The combos are filled and set before any signal is connected, and ShowWeeks blocks signals
    // as well.
    ShowWeeks(0, m_s.CurrentWeek);

    cmdPrint = new QPushButton(printCaption, this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    if (frame.extra == NflWindowFrame::Hint) {
        cmdHint = new QPushButton(QStringLiteral("&Hint"), this);
        cmdHint->setObjectName(QStringLiteral("cmdHint"));
        connect(cmdHint, &QPushButton::clicked, this, &NflTableWindow::cmdHint_Click);
    } else if (frame.extra == NflWindowFrame::Help) {
        cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
        cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
        connect(cmdHelp, &QPushButton::clicked, this, &NflTableWindow::cmdHelp_Click);
    }
    // Skips null pointers, since at most one of Hint and Help is created. autoDefault off keeps
    // Enter from pressing whichever button has focus.
    for (QPushButton* b : {cmdPrint, cmdOK, cmdHint, cmdHelp})
        if (b) {
            b->setFont(small);
            b->setAutoDefault(false);
        }

    // activated fires only on a user choice, not on setCurrentIndex, so setting the weeks from
    // code never triggers a recount.
    connect(cboStart, &QComboBox::activated, this, &NflTableWindow::cboStart_Click);
    connect(cboEnd, &QComboBox::activated, this, &NflTableWindow::cboEnd_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &NflTableWindow::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &NflTableWindow::cmdOK_Click);
}

void NflTableWindow::ShowWeeks(int startWeekIndex, int currentWeek)
{
    const QSignalBlocker blockStart(cboStart);
    const QSignalBlocker blockEnd(cboEnd);
    // Clamping keeps the index inside the list: a CurrentWeek of 0 selects week 1, and a start
    // past the season selects the last week.
    cboStart->setCurrentIndex(std::clamp(startWeekIndex, 0, cboStart->count() - 1));
    cboEnd->setCurrentIndex(std::clamp(currentWeek - 1, 0, cboEnd->count() - 1));
}

void NflTableWindow::FinishLoad()
{
    m_loading = false;
    // Restores only when an override cursor is active, so a load that set none does not unbalance
    // the cursor stack.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QListWidget* NflTableWindow::MakeTeamList(const QString& objectName, QWidget* parent, int rowChars, int rowCount)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setFont(NflTableFont());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QFontMetrics fm(list->font());
    const int frame = 2 * list->frameWidth();
    // The width fits rowChars + 1 digit widths, plus the frame and the text indent on both sides;
    // the height fits rowCount rows of font height + 2.
    list->setMinimumWidth(fm.horizontalAdvance(QString(rowChars + 1, QLatin1Char('0'))) + frame +
                          2 * ListTextIndent(list));
    list->setMinimumHeight(rowCount * (fm.height() + 2) + frame + 4);
    connect(list, &QListWidget::itemDoubleClicked, this, &NflTableWindow::lstTeam_DblClick);
    return list;
}

QGridLayout* NflTableWindow::WeekListsLayout()
{
    auto* grid = new QGridLayout;
    grid->addWidget(Label3, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(cboStart, 0, 1);
    grid->addWidget(Label1, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(cboEnd, 1, 1);
    return grid;
}

void NflTableWindow::cboStart_Click()
{
    if (m_loading || cboStart->currentIndex() < 0)
        return;
    // The 0-based combo index is stored directly as the start week slot.
    StartWeekIndex() = cboStart->currentIndex();
    RefreshView();
}

void NflTableWindow::cboEnd_Click()
{
    if (m_loading || cboEnd->currentIndex() < 0)
        return;
    // The end week is written into the shared AppState, so changing it changes CurrentWeek for
    // every other user of that state.
    m_s.CurrentWeek = static_cast<qint16>(cboEnd->currentIndex() + 1);
    RefreshView();
}

void NflTableWindow::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);
    // When no output target was chosen in the dialog, nothing is built or delivered.
    if (!(m_s.OutputToTextFile || m_s.OutputToClipboard || m_s.OutputToPrinter || m_s.OutputToWebPage))
        return;
    DeliverReport(m_s, this, MakeReportJob());
}

void NflTableWindow::SetTextAnswers(ReportJob& job, const QStringList& lines, const QString& textFileName,
                                    const QString& textTitle, const QString& clipboardPrompt,
                                    const QString& clipboardTitle)
{
    job.lines = lines;
    job.textFileName = textFileName;
    job.textFileTitle = textTitle;
    job.clipboardPrompt = clipboardPrompt;
    job.clipboardTitle = clipboardTitle;
}

void NflTableWindow::SetWebAnswer(ReportJob& job, const QString& pageName, const QString& webTitle,
                                  std::function<StoreResult()> writePage, const QString& createdLine)
{
    AppState& s = m_s;
    QWidget* parent = this;
    // The lambda keeps s by reference and the window pointer, so the job must run while this
    // window and the state exist. On failure it shows the path and error, and it returns whether
    // the page was saved.
    job.writeWebPage = [&s, parent, pageName, webTitle, writePage] {
        const StoreResult r = writePage();
        if (!r.ok)
            platform::MsgBox(CannotWriteText(WebPagePath(s, pageName), r.error),
                             platform::OKOnly | platform::Exclamation, webTitle, parent);
        return r.ok;
    };
    job.webPageName = pageName;
    // An empty createdLine gives the standard "A Web Page named … was created." text.
    job.webOfferText = createdLine.isEmpty()
                           ? PageCreatedText(QStringLiteral("A Web Page named ") + pageName +
                                             QStringLiteral(" was created."))
                           : createdLine;
    job.webOfferTitle = webTitle;
}

void NflTableWindow::cmdHint_Click()
{
    platform::MsgBox(QStringLiteral("By double-clicking on a team, you will be able to view their season history."),
                     platform::OKOnly | platform::Information, QStringLiteral("Viewing Team Results"), this);
}

void NflTableWindow::cmdHelp_Click() { platform::ShowHelpContext(m_frame.helpContext); }

void NflTableWindow::lstTeam_DblClick(QListWidgetItem* item)
{
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The zero-delay timer restores the wait cursor on the next pass of the event loop, which may
    // be inside any dialog ShowTeamResults runs.
    QTimer::singleShot(0, [] {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
    m_s.SelectedTeam = item->data(Qt::UserRole).toInt();
    ShowTeamResults(m_s, this);
}

void NflTableWindow::cmdOK_Click() { close(); }

// Escape calls reject; routing it to close makes it pass through closeEvent, so the geometry is
// saved.
void NflTableWindow::reject() { close(); }

void NflTableWindow::closeEvent(QCloseEvent* e)
{
    // m_closed makes sure the geometry is saved only once, even if closeEvent arrives again.
    if (!m_closed) {
        m_closed = true;
        SaveWindowGeometry(this, m_frame.name);
    }
    e->accept();
}
