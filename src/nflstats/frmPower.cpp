/*
 * Power-ratings window built on RankedListsWindow: venue options, a points or games formula,
 * conference and adjusted-rating sorting, and a shadowed two-label title between the buttons.
 * Every control click ends in RefreshView, which copies the controls into the PowerStandingsModel,
 * recomputes it from the app state and shows its two lists. The adjusted-rating box also rewrites
 * the list caption first. MakeReportJob and writeWindowPage draw the printout, text, clipboard and
 * web page from that same model.
 */
#include "nflstats/frmPower.h"

#include "nflstats/NflTablePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

frmPower::frmPower(AppState& s, QWidget* parent)
    : RankedListsWindow(s, {QStringLiteral("frmPower"), QString(), 9090, 6465, 100, NflWindowFrame::Help, platform::HelpTopic::PowerRatings},
                        parent)
{
    auto radio = [this](const QString& caption, const QString& name) {
        auto* op = new QRadioButton(caption, this);
        op->setObjectName(name);
        return op;
    };
    OpOverall = radio(QStringLiteral("Overall"), QStringLiteral("OpOverall"));
    OpHome = radio(QStringLiteral("At Home"), QStringLiteral("OpHome"));
    OpRoad = radio(QStringLiteral("On Road"), QStringLiteral("OpRoad"));
    OpPoints = radio(QStringLiteral("Points Formula"), QStringLiteral("OpPoints"));
    OpGames = radio(QStringLiteral("Games Formula"), QStringLiteral("OpGames"));
    ckSBC = new QCheckBox(QStringLiteral("Sort By Conference"), this);
    ckSBC->setObjectName(QStringLiteral("ckSBC"));
    ckSBA = new QCheckBox(QStringLiteral("Sort By Adjusted Rating"), this);
    ckSBA->setObjectName(QStringLiteral("ckSBA"));

    // The title, twice: the highlight, and the shadow one pixel up and left.
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setStyleHint(QFont::Serif);
    titleFont.setPointSizeF(21.6);
    titleFont.setBold(true);
    auto* title = new QWidget(this);
    // The labels sit in a plain widget with no layout, so the fixed geometries below place them
    // and they overlap.
    for (int k = 0; k < 2; ++k) {
        Label2[k] = new QLabel(QStringLiteral("NFL Power Ratings"), title);
        Label2[k]->setObjectName(QStringLiteral("Label2(%1)").arg(k));
        Label2[k]->setFont(titleFont);
        Label2[k]->setAlignment(Qt::AlignCenter);
        // A translucent background lets the lower copy show through the upper one.
        Label2[k]->setAttribute(Qt::WA_TranslucentBackground);
    }
    Label2[0]->setStyleSheet(QStringLiteral("color: %1;").arg(palette().color(QPalette::Light).name()));
    Label2[1]->setStyleSheet(QStringLiteral("color: %1;").arg(palette().color(QPalette::Shadow).name()));
    // Two pixels are added to the text's size hint. Both copies are one pixel smaller than this
    // box and offset from each other by one pixel, so both fit inside it.
    const QSize titleSize = Label2[0]->sizeHint() + QSize(2, 2);
    title->setMinimumSize(titleSize);
    Label2[0]->setGeometry(1, 1, titleSize.width() - 1, titleSize.height() - 1);
    Label2[1]->setGeometry(0, 0, titleSize.width() - 1, titleSize.height() - 1);
    // The shadow-coloured copy is raised on top, so the light copy shows only along its lower and
    // right edges.
    Label2[1]->raise();

    auto* lists = new QHBoxLayout;
    lists->addWidget(frTop15);
    lists->addWidget(frBot15);

    auto* viewPanel = new QFrame(this);
    viewPanel->setFrameShape(QFrame::Panel);
    viewPanel->setFrameShadow(QFrame::Sunken);
    auto* views = new QVBoxLayout(viewPanel);
    // Reparenting the venue buttons into the panel puts them in their own exclusive group. Qt
    // auto-exclusive radio buttons only exclude their siblings, so the formula buttons, left on
    // the window, form a separate choice.
    for (QRadioButton* op : {OpOverall, OpHome, OpRoad}) {
        op->setParent(viewPanel);
        views->addWidget(op);
    }
    auto* formulas = new QVBoxLayout;
    formulas->addWidget(OpPoints);
    formulas->addWidget(OpGames);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(ckSBC);
    boxes->addWidget(ckSBA);
    auto* options = new QHBoxLayout;
    options->addWidget(viewPanel);
    options->addLayout(formulas);
    options->addLayout(boxes);
    options->addStretch(1);
    options->addLayout(WeekListsLayout());

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdPrint);
    bottom->addStretch(1);
    bottom->addWidget(title);
    bottom->addStretch(1);
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(options);
    layout->addLayout(bottom);

    // These handlers refresh on every click with no loading check. setChecked during the load
    // emits no clicked signal, so only the explicit RefreshView below runs then.
    connect(OpPoints, &QRadioButton::clicked, this, &frmPower::OpPoints_Click);
    connect(OpGames, &QRadioButton::clicked, this, &frmPower::OpGames_Click);
    for (QRadioButton* op : {OpOverall, OpHome, OpRoad})
        connect(op, &QRadioButton::clicked, this, &frmPower::OpView_Click);
    connect(ckSBC, &QCheckBox::clicked, this, &frmPower::ckSBC_Click);
    connect(ckSBA, &QCheckBox::clicked, this, &frmPower::ckSBA_Click);

    // Load: weeks 1..CurrentWeek, all games, the points formula by rating.
    m_model.StartWeek = 1;
    // AdjustedFirst matches the unchecked ckSBA and must be set before the caption, which the
    // model derives from it.
    m_model.AdjustedFirst = false;
    SetListCaption(m_model.Caption());
    OpOverall->setChecked(true);
    OpPoints->setChecked(true);
    RefreshView();
    FinishLoad();
}

void frmPower::OpPoints_Click() { RefreshView(); }
void frmPower::OpGames_Click() { RefreshView(); }
void frmPower::OpView_Click() { RefreshView(); }
void frmPower::ckSBC_Click() { RefreshView(); }

void frmPower::ckSBA_Click()
{
    // The adjusted-rating choice changes the list caption as well as the order, so the caption is
    // reset before the lists are refreshed.
    m_model.AdjustedFirst = ckSBA->isChecked();
    SetListCaption(m_model.Caption());
    RefreshView();
}

void frmPower::RefreshView()
{
    // The zero-based week index becomes a one-based week, so index 0 means week 1.
    m_model.StartWeek = m_startIndex + 1;
    // Home is tested before Road and Overall is the fallback; likewise anything but OpGames gives
    // the points formula.
    m_model.View = OpHome->isChecked() ? TableVenue::AtHome : OpRoad->isChecked() ? TableVenue::OnRoad
                                                                                   : TableVenue::Overall;
    m_model.Formula = OpGames->isChecked() ? PowerFormula::Games : PowerFormula::Points;
    m_model.ByConference = ckSBC->isChecked();
    m_model.Refresh(m_s);
    ShowLists(m_model.Lists());
}

StoreResult frmPower::writeWindowPage() const
{
    // The page is built from the model's current state, with the same text for both title
    // arguments.
    return WriteNflTablePage(m_s, kPowerPageName, QStringLiteral("NFL Power Ratings"),
                             QStringLiteral("NFL Power Ratings"), m_model.PageContent(m_s));
}

ReportJob frmPower::MakeReportJob()
{
    ReportJob job;
    job.printName = QStringLiteral("NFL Power Ratings");
    SetTextAnswers(job, m_model.TextLines(m_s), kPowerTextFileName, QStringLiteral("Power Ratings Text File"),
                   QStringLiteral("The NFL Power Ratings Are Now On The Clipboard"),
                   QStringLiteral("NFL Power Ratings"));
    const PowerStandingsModel& model = m_model;
    const AppState& s = m_s;
    // The print closure holds the model and the app state by reference, so it prints their state
    // when it runs and needs this window alive then.
    job.print = [&model, &s](platform::Printout& p) { return model.Print(p, s); };
    // One copy per player, taken from the player count at the time the job is made.
    job.copiesPerPlayer = m_s.PlayerCount;
    SetWebAnswer(job, kPowerPageName, QStringLiteral("NFL Power Ratings Web Page"),
                 [this] { return writeWindowPage(); },
                 QStringLiteral("An NFL Webpage named ") + kPowerPageName + QStringLiteral(" was created.\r\n") +
                     QStringLiteral("Don't Forget to Update Your Pool Home Page."));
    return job;
}

