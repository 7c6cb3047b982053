/*
 * Offers twenty pairs of consecutive weeks and prints a score sheet for the pair chosen. The list
 * index gives the first week of the pair; Print opens a printer printout, hands it with the
 * schedule and that week to PrintScoreSheet, then either ends or kills the document, shows the
 * result and closes accepted, while Cancel closes rejected.
 */
#include "season/frmVuZaded.h"

#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Printout.h"
#include "season/NflResults.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kPairs = 20;   // weeks 1 & 2 .. 20 & 21
}

frmVuZaded::frmVuZaded(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmVuZaded"));
    // A small fixed dialog without caption bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblBanner = new QLabel(QStringLiteral(" The VuZaded NFL Sheet "), this);
    lblBanner->setObjectName(QStringLiteral("lblBanner"));
    QFont banner = lblBanner->font();
    banner.setPointSize(14);
    banner.setBold(true);
    lblBanner->setFont(banner);
    lblBanner->setAlignment(Qt::AlignCenter);
    auto* line1 = new QLabel(QStringLiteral("This will print two weeks of NFL Scoresheets so you "), this);
    line1->setObjectName(QStringLiteral("lblInfo(0)"));
    auto* line2 = new QLabel(QStringLiteral("can easily enter point spreads and game scores."), this);
    line2->setObjectName(QStringLiteral("lblInfo(1)"));
    auto* weeksCaption = new QLabel(QStringLiteral("Weeks"), this);
    weeksCaption->setObjectName(QStringLiteral("lblWeeks"));
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* row = new QHBoxLayout;
    row->addWidget(cboWeek);
    row->addWidget(weeksCaption);
    row->addStretch(1);
    for (QPushButton* b : {cmdPrint, cmdCancel}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBanner);
    layout->addWidget(line1);
    layout->addWidget(line2);
    layout->addLayout(row);
    // A fixed size constraint sizes the dialog to its layout and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdPrint, &QPushButton::clicked, this, &frmVuZaded::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVuZaded::cmdCancel_Click);

    // Opening.
    for (int w = 1; w <= kPairs; ++w)
        cboWeek->addItem(QString::number(w) + QStringLiteral("  &  ") + QString::number(w + 1));
    // The pair that begins with the current week; week 21 takes the last pair.
    cboWeek->setCurrentIndex(std::clamp(static_cast<int>(m_s.CurrentWeek), 1, kPairs) - 1);
    adjustSize();
    CenterForm(this);
}

// Index 0 ("1  &  2") gives week 1, index 19 gives week 20.
int frmVuZaded::ChosenWeek() const { return cboWeek->currentIndex() + 1; }

void frmVuZaded::cmdPrint_Click()
{
    std::unique_ptr<platform::Printout> p = platform::NewPrinterPrintout(QStringLiteral("NFL Score Sheet"));
    platform::PrintResult r = PrintScoreSheet(*p, m_s.Schedule, m_s, ChosenWeek());
    // On success the result of EndDoc replaces r, so a failure while finishing the job is what
    // gets reported; on failure KillDoc discards the partial job and the printing failure is
    // reported.
    if (r)
        r = p->EndDoc();
    else
        p->KillDoc();
    platform::ShowPrintResult(r, true, this);
    // The dialog closes accepted whatever the print result was, after the result has been shown.
    accept();
}

void frmVuZaded::cmdCancel_Click() { reject(); }
