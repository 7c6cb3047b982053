/*
 * Builds the league standings window and drives LeagueStandingsModel from its controls. The window
 * has eight division frames in a four-by-two grid, three venue buttons and a spread box. Each
 * change ends in refreshFor, which stores the venue in the model, recomputes it from the app state
 * and lists each division's teams in standings order. RefreshView reads the venue back from the
 * buttons where none is passed in. MakeReportJob packages the model's text, print and web outputs
 * with a single copy.
 */
#include "nflstats/frmLeague.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);
} // namespace

frmLeague::frmLeague(AppState& s, LeagueStandingsModel& model, QWidget* parent)
    : NflTableWindow(s,
                     {QStringLiteral("frmLeague"), QStringLiteral("NFL League Standings"), 9300, 7545, 150,
                      NflWindowFrame::Hint},
                     QStringLiteral("Print"), parent),
      m_model(model)
{
    auto* grid = new QGridLayout;
    // Division d goes to row d % 4 and column d / 4. Divisions 0..3 (the NFC in the fixed table)
    // make the left column in blue, and 4..7 make the right column in red.
    for (int d = 0; d < kDivisionCount; ++d) {
        frTeam[d] = new QGroupBox(LeagueHeading(d) + QLatin1Char(' '), this);
        frTeam[d]->setObjectName(QStringLiteral("frTeam(%1)").arg(d));
        frTeam[d]->setFont(NflTableFont());
        lstTeam[d] = MakeTeamList(QStringLiteral("lstTeam(%1)").arg(d), frTeam[d], 37, 4);
        auto* inner = new QVBoxLayout(frTeam[d]);
        inner->addWidget(lstTeam[d]);
        StyleTableFrame(frTeam[d], lstTeam[d], d < 4 ? kBlue : kRed);
        grid->addWidget(frTeam[d], d % 4, d / 4);
    }

    OpOverall = NflOption(QStringLiteral("Overall"), QStringLiteral("OpOverall"), kRed, this);
    OpHome = NflOption(QStringLiteral("At Home"), QStringLiteral("OpHome"), kPurple, this);
    OpRoad = NflOption(QStringLiteral("On Road"), QStringLiteral("OpRoad"), kBlue, this);
    ckPSpread = new QCheckBox(QStringLiteral("vs Point Spread"), this);
    ckPSpread->setObjectName(QStringLiteral("ckPSpread"));
    ckPSpread->setFont(NflOptionFont(ckPSpread));

    // There is no QButtonGroup here. The three options share this window as parent, which keeps
    // them mutually exclusive as auto-exclusive radio buttons.
    auto* venues = new QVBoxLayout;
    venues->setSpacing(0);
    venues->addWidget(OpOverall);
    venues->addWidget(OpHome);
    venues->addWidget(OpRoad);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdHint);
    buttons->addWidget(cmdOK);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdPrint);
    bottom->addLayout(venues);
    bottom->addWidget(ckPSpread);
    bottom->addStretch(1);
    bottom->addLayout(WeekListsLayout());
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);

    connect(OpOverall, &QRadioButton::clicked, this, &frmLeague::OpOverall_Click);
    connect(OpHome, &QRadioButton::clicked, this, &frmLeague::OpHome_Click);
    connect(OpRoad, &QRadioButton::clicked, this, &frmLeague::OpRoad_Click);
    connect(ckPSpread, &QCheckBox::clicked, this, &frmLeague::ckPSpread_Click);

    // Load: week 1 to CurrentWeek, straight up, overall.
    m_model.StartWeekIndex = 0;
    m_model.SpreadMode = false;
    ckPSpread->setChecked(false);
    OpOverall->setChecked(true);
    // setChecked emits no clicked signal, so the first view is computed here directly with the
    // venue just checked.
    refreshFor(TableVenue::Overall);
    FinishLoad();
}

void frmLeague::OpOverall_Click() { refreshFor(TableVenue::Overall); }
void frmLeague::OpHome_Click() { refreshFor(TableVenue::AtHome); }
void frmLeague::OpRoad_Click() { refreshFor(TableVenue::OnRoad); }

void frmLeague::ckPSpread_Click()
{
    // Goes through RefreshView so that the checked venue is kept while the spread mode changes.
    m_model.SpreadMode = ckPSpread->isChecked();
    RefreshView();
}

void frmLeague::RefreshView()
{
    // The venue is read back from the buttons, falling back to Overall when neither At Home nor On
    // Road is checked.
    refreshFor(OpHome->isChecked() ? TableVenue::AtHome : OpRoad->isChecked() ? TableVenue::OnRoad
                                                                               : TableVenue::Overall);
}

void frmLeague::refreshFor(TableVenue venue)
{
    m_model.View = venue;
    m_model.Refresh(m_s);
    // Each list is cleared and refilled. DivisionTeams gives positions that index LeagueRows and
    // LeagueTable alike, so a row's text and its team number come from the same position.
    for (int d = 0; d < kDivisionCount; ++d) {
        lstTeam[d]->clear();
        for (int pos : m_model.DivisionTeams(d))
            AddTeamRow(lstTeam[d], m_model.LeagueRows[pos], m_model.LeagueTable[pos].Team);
    }
}

ReportJob frmLeague::MakeReportJob()
{
    ReportJob job;
    job.printName = QStringLiteral("NFL League Standings");
    SetTextAnswers(job, m_model.StandingsLines(m_s), LeagueTextFileName(m_s.CurrentWeek),
                   QStringLiteral("NFL League Text File"),
                   QStringLiteral("The NFL League Standings are on the clipboard"),
                   QStringLiteral("NFL League Standings"));
    const LeagueStandingsModel& model = m_model;
    const AppState& s = m_s;
    job.print = [&model, &s](platform::Printout& p) { return model.Print(p, s); };
    // A fixed single copy, where the other standings windows print one copy for each player.
    job.copies = 1;
    SetWebAnswer(job, kLeaguePageName, QStringLiteral("NFL League Web Page"), [this] { return BuildWebPage(); });
    return job;
}
