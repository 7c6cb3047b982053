/*
 * Points-for and points-against window built on RankedListsWindow, which supplies the two ranked
 * lists, the week lists and the Print and OK buttons placed here. Every venue option and check box
 * click leads to RefreshView, which copies the controls into the PointsStandingsModel, recomputes
 * it from the app state and shows its two lists. MakeReportJob draws the print, text, clipboard
 * and web output from that same model.
 */
#include "nflstats/frmPFPA.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmPFPA::frmPFPA(AppState& s, QWidget* parent)
    : RankedListsWindow(s,
                        {QStringLiteral("frmPFPA"), QStringLiteral(" Points Scored / Points Allowed"), 9090, 6465, 100,
                         NflWindowFrame::None},
                        parent)
{
    OpOverall = NflOption(QStringLiteral("Overall"), QStringLiteral("OpOverall"), QColor(255, 0, 0), this);
    OpHome = NflOption(QStringLiteral("At Home"), QStringLiteral("OpHome"), QColor(128, 0, 128), this);
    OpRoad = NflOption(QStringLiteral("On Road"), QStringLiteral("OpRoad"), QColor(0, 0, 255), this);
    auto box = [this](const QString& caption, const QString& name) {
        auto* ck = new QCheckBox(caption, this);
        ck->setObjectName(name);
        ck->setFont(NflOptionFont(ck));
        return ck;
    };
    ckTP = box(QStringLiteral("Use Total Points"), QStringLiteral("ckTP"));
    ckPA = box(QStringLiteral("Use Points Allowed"), QStringLiteral("ckPA"));
    ckSBC = box(QStringLiteral("Sort By Conference"), QStringLiteral("ckSBC"));

    auto* lists = new QHBoxLayout;
    lists->addWidget(frTop15);
    lists->addWidget(frBot15);

    auto* choices = new QVBoxLayout;
    for (QRadioButton* op : {OpOverall, OpHome, OpRoad})
        choices->addWidget(op);
    choices->addSpacing(6);
    for (QCheckBox* ck : {ckTP, ckPA, ckSBC})
        choices->addWidget(ck);
    choices->addSpacing(6);
    auto* weeks = new QHBoxLayout;
    weeks->addLayout(WeekListsLayout());
    weeks->addStretch(1);
    choices->addLayout(weeks);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOK);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(choices);
    bottom->addStretch(1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);

    // Connected to clicked rather than toggled, so the setChecked call below starts no refresh of
    // its own.
    for (QRadioButton* op : {OpOverall, OpHome, OpRoad})
        connect(op, &QRadioButton::clicked, this, &frmPFPA::OpView_Click);
    for (QCheckBox* ck : {ckTP, ckPA, ckSBC})
        connect(ck, &QCheckBox::clicked, this, &frmPFPA::ckBox_Click);

    // Load: weeks 1..CurrentWeek, all games, average points scored.
    SetListCaption(kPointsCaption);
    OpOverall->setChecked(true);
    RefreshView();
    FinishLoad();
}

void frmPFPA::OpView_Click()
{
    // Clicks are ignored while m_loading, a flag of the base window, is set.
    if (!m_loading)
        RefreshView();
}

void frmPFPA::ckBox_Click()
{
    if (!m_loading)
        RefreshView();
}

void frmPFPA::RefreshView()
{
    // m_startIndex is the zero-based week index the base window reaches through StartWeekIndex();
    // the model counts weeks from 1, so index 0 means week 1.
    m_model.StartWeek = m_startIndex + 1;
    // Home is tested before Road, and with neither checked the view is Overall.
    m_model.Key.view = OpHome->isChecked()   ? TableVenue::AtHome
                       : OpRoad->isChecked() ? TableVenue::OnRoad
                                             : TableVenue::Overall;
    // The two check boxes combine freely, so four measures are possible, each in any of the three
    // venues.
    m_model.Key.totals = ckTP->isChecked();
    m_model.Key.allowed = ckPA->isChecked();
    m_model.ByConference = ckSBC->isChecked();
    m_model.Refresh(m_s);
    ShowLists(m_model.Lists());
}

ReportJob frmPFPA::MakeReportJob()
{
    ReportJob job;
    job.printName = QStringLiteral("Points For - Points Against");
    SetTextAnswers(job, m_model.TextLines(m_s.CurrentWeek), kPointsTextFileName, QStringLiteral("PF/PA  Text File"),
                   QStringLiteral("PF/PA Stats Are Now On The Clipboard"), QStringLiteral("PF/PA"));
    // The print closure holds the model by reference and the week by value. It reads the model as
    // it is when printing runs, so it needs this window alive then, while the week stays the one
    // current when the job was made.
    const PointsStandingsModel& model = m_model;
    const int currentWeek = m_s.CurrentWeek;
    job.print = [&model, currentWeek](platform::Printout& p) { return model.Print(p, currentWeek); };
    job.copies = 1;
    // The web caption is copied now, so the page carries the list title shown when the job was
    // made.
    const QString caption = frTop15->title();
    SetWebAnswer(job, kPointsPageName, QStringLiteral("NFL Points Web Page"),
                 [this, caption] { return WritePointsPage(m_s, m_model, caption); },
                 QStringLiteral("An NFL Team Webpage named ") + kPointsPageName +
                     QStringLiteral(" was created.\r\nDon't Forget to Update Your Pool Home Page."));
    return job;
}

