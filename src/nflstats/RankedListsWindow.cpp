/*
 * Builds the two framed lists that the power ratings and points windows share, and routes file and
 * page output through the report delivery. Derived windows call SetListCaption and ShowLists with
 * lists from RankedLists.
 */
#include "nflstats/RankedListsWindow.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const QColor kBlue(0, 0, 255);
}

RankedListsWindow::RankedListsWindow(AppState& s, const NflWindowFrame& frame, QWidget* parent)
    : NflTableWindow(s, frame, QStringLiteral("&Print"), parent)
{
    QFont captionFont = NflTableFont();
    captionFont.setPointSize(9);
    captionFont.setBold(true);
    QFont listFont = NflTableFont();
    listFont.setPointSize(9);
    frTop15 = new QGroupBox(this);
    frTop15->setObjectName(QStringLiteral("frTop15"));
    frBot15 = new QGroupBox(this);
    frBot15->setObjectName(QStringLiteral("frBot15"));
    // Each list is given 37, the width of a ranked row, and the season's list length.
    lstTop15 = MakeTeamList(QStringLiteral("lstTop15"), frTop15, 37, ListLengthFor(s.SeasonYear));
    lstBot15 = MakeTeamList(QStringLiteral("lstBot15"), frBot15, 37, ListLengthFor(s.SeasonYear));
    for (auto [f, l] : {std::pair{frTop15, lstTop15}, std::pair{frBot15, lstBot15}}) {
        f->setFont(captionFont);
        l->setFont(listFont);
        auto* inner = new QVBoxLayout(f);
        inner->addWidget(l);
    }
}

void RankedListsWindow::OutputFile()
{
    // The flag is set on the shared state before delivery, so the report job sees which output was
    // chosen.
    m_s.OutputToTextFile = true;
    DeliverReport(m_s, this, MakeReportJob());
}

void RankedListsWindow::OutputWeb()
{
    m_s.OutputToWebPage = true;
    DeliverReport(m_s, this, MakeReportJob());
}

void RankedListsWindow::SetListCaption(const QString& caption)
{
    for (auto [f, l] : {std::pair{frTop15, lstTop15}, std::pair{frBot15, lstBot15}}) {
        f->setTitle(caption);
        StyleTableFrame(f, l, kBlue);
    }
}

void RankedListsWindow::ShowLists(const RankedLists& lists)
{
    // Each list is cleared before refilling, so repeated calls never stack rows.
    for (auto [list, rows] : {std::pair{lstTop15, &lists.left}, std::pair{lstBot15, &lists.right}}) {
        list->clear();
        for (const RankedRow& r : *rows) {
            auto* item = new QListWidgetItem(r.text, list);
            // The stored data is zero-based, team - 1. Rows with team 0, such as empty ranks, get
            // none.
            if (r.team > 0)
                item->setData(Qt::UserRole, r.team - 1);
        }
    }
}
