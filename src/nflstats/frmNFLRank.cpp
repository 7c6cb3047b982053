/*
 * Builds the rankings window over NflRankModel: one team list, a criterion box, the spread and
 * by-conference options, and the week lists. The model holds the whole state: weeks, criterion,
 * options and ranked rows. showState copies all of it into the controls. Each handler writes the
 * controls back through RefreshView, recomputes and shows the result again. The model's Loaded
 * flag ties its state to the window: the constructor loads only when the flag is clear, and
 * closing clears it.
 */
#include "nflstats/frmNFLRank.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QColor kBlue(0, 0, 255);
}

frmNFLRank::frmNFLRank(AppState& s, NflRankModel& model, QWidget* parent)
    : NflTableWindow(s,
                     {QStringLiteral("frmNFLRank"), QStringLiteral("NFL Rankings"), 9660, 6540, 100,
                      NflWindowFrame::Help, platform::HelpTopic::NflRankings},
                     QStringLiteral("&Print"), parent),
      m_model(model)
{
    frTeam = new QGroupBox(kRankHeading, this);
    frTeam->setObjectName(QStringLiteral("frTeam"));
    frTeam->setFont(NflTableFont());
    lstTeam = MakeTeamList(QStringLiteral("lstTeam"), frTeam, 72, 16);
    auto* inner = new QVBoxLayout(frTeam);
    inner->addWidget(lstTeam);
    // The frame uses the window's own text colour rather than a fixed one.
    StyleTableFrame(frTeam, lstTeam, palette().color(QPalette::WindowText));

    ckPSpread = new QCheckBox(QStringLiteral("vs. Point Spread"), this);
    ckPSpread->setObjectName(QStringLiteral("ckPSpread"));
    ckPSpread->setFont(NflOptionFont(ckPSpread));
    ckConference = NflOption(QStringLiteral("Sort By Conference"), QStringLiteral("ckConference"), QColor(), this);
    // A single option button: nothing but closing the window clears it.
    ckConference->setAutoExclusive(false);

    frSort = new QGroupBox(QStringLiteral("Sort By"), this);
    frSort->setObjectName(QStringLiteral("frSort"));
    frSort->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(kBlue.name()));
    cboSort = new QComboBox(frSort);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->setStyleSheet(QStringLiteral("color: palette(text);"));
    // Each item stores its criterion number, 1..kRankCriteria, as data so that showState can find
    // the item by value.
    for (int c = 1; c <= kRankCriteria; ++c)
        cboSort->addItem(RankCriterionText(c), c);
    auto* sortLayout = new QVBoxLayout(frSort);
    sortLayout->addWidget(cboSort);

    // The year label is set once, from the state at construction.
    lblNFLYear = new QLabel(QString::number(s.SeasonYear), this);
    lblNFLYear->setObjectName(QStringLiteral("lblNFLYear"));
    lblNFLYear->setAlignment(Qt::AlignCenter);
    lblNFLYear->setFrameShape(QFrame::Box);

    auto* options = new QVBoxLayout;
    options->addWidget(ckPSpread);
    options->addWidget(ckConference);
    auto* weeks = new QVBoxLayout;
    weeks->addWidget(lblNFLYear);
    weeks->addLayout(WeekListsLayout());
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdOK);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(options);
    bottom->addStretch(1);
    bottom->addWidget(frSort);
    bottom->addStretch(1);
    bottom->addLayout(weeks);
    bottom->addStretch(1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frTeam, 1);
    layout->addLayout(bottom);

    connect(cboSort, &QComboBox::activated, this, &frmNFLRank::cboSort_Click);
    connect(ckPSpread, &QCheckBox::clicked, this, &frmNFLRank::ckPSpread_Click);
    connect(ckConference, &QRadioButton::clicked, this, &frmNFLRank::ckConference_Click);

    // A state the site build loaded is shown as it stands; otherwise the load
    // sets weeks 1..CurrentWeek, the first criterion, straight up, one list.
    if (!m_model.Loaded)
        m_model.Load(m_s);
    // showState runs on both paths, so the controls match the model before loading finishes.
    showState();
    FinishLoad();
}

void frmNFLRank::showState()
{
    ShowWeeks(m_model.StartWeekIndex, m_model.EndWeek);
    // The box's signals are blocked while its index is set from the model. findData gives -1, an
    // empty selection, when no item holds that criterion.
    const QSignalBlocker blockSort(cboSort);
    cboSort->setCurrentIndex(cboSort->findData(m_model.SortCriterion));
    ckPSpread->setChecked(m_model.Spread);
    ckConference->setChecked(m_model.ByConference);
    lstTeam->clear();
    for (const RankedRow& e : m_model.Entries) {
        auto* item = new QListWidgetItem(e.text, lstTeam);
        // Rows with a team of 0 or less carry no data. Other rows store the team as a 0-based
        // index.
        if (e.team > 0)
            item->setData(Qt::UserRole, e.team - 1);
    }
}

void frmNFLRank::cboSort_Click()
{
    // Activations during loading are ignored, and so is an empty selection.
    if (m_loading || cboSort->currentIndex() < 0)
        return;
    // The criterion comes from the item's data, not its position. Example: an item holding 3
    // stores criterion 3.
    m_model.SortCriterion = cboSort->currentData().toInt();
    RefreshView();
}

void frmNFLRank::ckPSpread_Click()
{
    if (m_loading)
        return;
    RefreshView();
}

void frmNFLRank::ckConference_Click()
{
    if (m_loading)
        return;
    // Re-checked after every click, so a click never turns it off.
    ckConference->setChecked(true);
    RefreshView();
}

void frmNFLRank::RefreshView()
{
    // Both options are read from their controls, so a refresh from any handler picks up the
    // current state of each.
    m_model.Spread = ckPSpread->isChecked();
    m_model.ByConference = ckConference->isChecked();
    m_model.Recompute(m_s);
    // showState rewrites every control, including the ones just read, from the recomputed model.
    showState();
}

ReportJob frmNFLRank::MakeReportJob()
{
    ReportJob job;
    job.printName = QStringLiteral("NFL Rankings");
    SetTextAnswers(job, m_model.TextLines(m_s), kRankTextFileName, QStringLiteral("NFL Rankings Text File"),
                   QStringLiteral("The NFL Rankings are on the clipboard"), QStringLiteral("NFL Rankings"));
    const NflRankModel& model = m_model;
    const AppState& s = m_s;
    job.print = [&model, &s](platform::Printout& p) { return model.Print(p, s); };
    job.copiesPerPlayer = m_s.PlayerCount;
    // The web answer writes the model's window page directly, using the app state at the time the
    // job runs.
    SetWebAnswer(job, kRankPageName, QStringLiteral("NFL Rankings Web Page"),
                 [this] { return m_model.WriteWindowPage(m_s); });
    return job;
}

void frmNFLRank::closeEvent(QCloseEvent* e)
{
    // Closing unloads the window; the variables keep their values.
    m_model.Loaded = false;
    NflTableWindow::closeEvent(e);
}
