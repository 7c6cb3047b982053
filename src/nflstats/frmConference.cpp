/*
 * Builds the conference standings window on ConferenceFramesWindow and keeps the shared
 * ConferenceStandingsModel in step with its controls. The conference buttons choose which frames
 * are shown, and the spread box sets SpreadMode. Every change ends in RefreshView, which
 * recomputes the model from the app state and refills the lists. MakeReportJob packages the
 * model's text, print and web outputs for the inherited print button.
 */
#include "nflstats/frmConference.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmConference::frmConference(AppState& s, ConferenceStandingsModel& model, QWidget* parent)
    : ConferenceFramesWindow(s,
                             {QStringLiteral("frmConference"), QStringLiteral(" NFL  Conference Standings"), 8940,
                              7395, 150, NflWindowFrame::Hint},
                             parent),
      m_model(model)
{
    OpNFC = NflOption(QStringLiteral("NFC"), QStringLiteral("OpNFC"), QColor(0, 0, 255), this);
    OpAFC = NflOption(QStringLiteral("AFC"), QStringLiteral("OpAFC"), QColor(255, 0, 0), this);
    ckPSpread = new QCheckBox(QStringLiteral("vs. Point Spread"), this);
    ckPSpread->setObjectName(QStringLiteral("ckPSpread"));
    ckPSpread->setFont(NflOptionFont(ckPSpread));

    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* f : frTeam)
        layout->addWidget(f, 1);
    auto* conferences = new QHBoxLayout;
    conferences->addWidget(OpNFC);
    conferences->addWidget(OpAFC);
    auto* options = new QVBoxLayout;
    options->addLayout(conferences);
    options->addWidget(ckPSpread);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdHint);
    buttons->addWidget(cmdOK);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdPrint, 0, Qt::AlignVCenter);
    bottom->addLayout(options);
    bottom->addWidget(Image1[1]);
    bottom->addWidget(Image1[0]);
    bottom->addStretch(1);
    bottom->addLayout(WeekListsLayout());
    bottom->addLayout(buttons);
    layout->addLayout(bottom);

    connect(OpNFC, &QRadioButton::clicked, this, &frmConference::OpNFC_Click);
    connect(OpAFC, &QRadioButton::clicked, this, &frmConference::OpAFC_Click);
    connect(ckPSpread, &QCheckBox::clicked, this, &frmConference::ckPSpread_Click);

    // Load: week 1 to CurrentWeek, straight up; choosing NFC computes the view.
    m_model.SpreadMode = false;
    // Index 0 is the first week slot. The week lists reach this field through the StartWeekIndex
    // override.
    m_model.StartWeekIndex = 0;
    ckPSpread->setChecked(false);
    OpNFC->setChecked(true);
    // setChecked emits no clicked signal, so the handler is run here by hand to compute the first
    // view.
    OpNFC_Click();
    FinishLoad();
}

void frmConference::OpNFC_Click()
{
    ShowConference(Conference::NFC);
    RefreshView();
}

void frmConference::OpAFC_Click()
{
    ShowConference(Conference::AFC);
    RefreshView();
}

void frmConference::ckPSpread_Click()
{
    // The box is read after the click has toggled it, so the model gets the new state.
    m_model.SpreadMode = ckPSpread->isChecked();
    RefreshView();
}

void frmConference::RefreshView()
{
    // Refresh recomputes from m_s with the current SpreadMode and week range. FillConferenceLists
    // then reads ConfTable and ConfRows, so it has to follow Refresh.
    m_model.Refresh(m_s);
    FillConferenceLists(m_model.ConfTable, m_model.ConfRows);
}

ReportJob frmConference::MakeReportJob()
{
    ReportJob job;
    job.printName = QStringLiteral("NFL Conference Standings");
    SetTextAnswers(job, m_model.StandingsLines(m_s), ConferenceTextFileName(m_s.CurrentWeek),
                   QStringLiteral("NFL Conference Text File"),
                   QStringLiteral("The NFL Conference Standings are on the clipboard"),
                   QStringLiteral("NFL Conference Standings"));
    // The print lambda captures references, so the model and the app state have to outlive the
    // job.
    const ConferenceStandingsModel& model = m_model;
    const AppState& s = m_s;
    job.print = [&model, &s](platform::Printout& p) { return model.Print(p, s); };
    // One copy for each player.
    job.copiesPerPlayer = m_s.PlayerCount;
    SetWebAnswer(job, kConferencePageName, QStringLiteral("NFL Conference Web Page"),
                 [this] { return BuildWebPage(); });
    return job;
}
