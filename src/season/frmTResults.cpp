/*
 * Runs a dialog showing one team's season: a team list, a fixed-pitch list of game lines, home,
 * road and spread records, points, averages and a logo. Choosing a team in Combo1 rebuilds m_team
 * through BuildTeamSeasonResults and fills the list and labels from it. The "Show PS Results" box
 * rebuilds only the list from the stored m_team, without recomputing it. Print puts together a
 * ReportJob with text lines, a print callback and a web-page writer, and hands it to
 * DeliverReport. BuildWebPage writes the all-teams page without touching any control.
 * ShowTeamResults opens the dialog modally unless a replacement opener has been set.
 */
#include "season/frmTResults.h"

#include "core/OutputDialogs.h"
#include "core/ListHeading.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The design size in twips, given to SetDesignSizeTwips on opening.
constexpr int kDesignWidth = 9900;
constexpr int kDesignHeight = 6900;

// A function-local static shared by ShowTeamResults and SetTeamResultsOpener. It stays empty
// unless set, which selects the modal dialog.
std::function<void(AppState&, QWidget*)>& teamResultsOpener()
{
    static std::function<void(AppState&, QWidget*)> opener;
    return opener;
}

// The team's logo: "<code>h.gif", else "<code>.gif", from the Webpages
// folder or the program folder; a null pixmap when there is none.
QPixmap teamLogo(const AppState& s, int code)
{
    // Codes of 0 or below have no logo.
    if (code <= 0)
        return {};
    // Search order for code 7: "7h.gif" in the Webpages folder, then in the program folder, then
    // "7.gif" in each. The first file that loads wins.
    for (const QString& name : {QString::number(code) + QStringLiteral("h.gif"),
                                QString::number(code) + QStringLiteral(".gif")}) {
        QStringList paths;
        if (!s.WebPagesPath.isEmpty())
            paths << platform::FindFileNoCase(s.WebPagesPath, name);
        paths << platform::ProgramFile(name);
        for (const QString& path : paths) {
            QPixmap logo;
            // A file that exists but fails to load falls through to the next path.
            if (QFileInfo::exists(path) && logo.load(path))
                return logo;
        }
    }
    return {};
}

// Makes a centred, sunken panel label for one value.
QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
} // namespace

frmTResults::frmTResults(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmTResults"));
    setWindowTitle(QStringLiteral("NFL Team Results"));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));

    TFrame = new QGroupBox(this);
    TFrame->setObjectName(QStringLiteral("TFrame"));
    lstTResults = new QListWidget(TFrame);
    lstTResults->setObjectName(QStringLiteral("lstTResults"));
    // A fixed-pitch font keeps the columns of the prebuilt text lines aligned; the TypeWriter hint
    // picks a monospace fallback.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setPointSize(9);
    lstTResults->setFont(fixed);
    // The list width is fixed below, so the lines must fit without a horizontal scroll bar.
    lstTResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The caption is the column heading: in the list's font, over its columns.
    TFrame->setFont(fixed);
    auto* frameLayout = new QVBoxLayout(TFrame);
    frameLayout->addWidget(lstTResults);
    AlignCaptionWithList(TFrame, lstTResults);
    lstTResults->setFixedWidth(TwipsToPixelsX(6435));
    // The frame is 240 twips wider than the list (6675 − 6435) to leave room for its border.
    TFrame->setFixedWidth(TwipsToPixelsX(6675));

    PSFrame = new QGroupBox(QStringLiteral(" vs. Point Spread "), this);
    PSFrame->setObjectName(QStringLiteral("PSFrame"));
    lblPS = valueLabel(QStringLiteral("lblPS"), PSFrame);
    auto* psLayout = new QVBoxLayout(PSFrame);
    psLayout->addWidget(lblPS);
    // PSFrame keeps its layout space when hidden, so the spread toggle moves nothing.
    KeepPlaceWhenHidden(PSFrame);

    ckPSResults = new QCheckBox(QStringLiteral("Show PS Results"), this);
    ckPSResults->setObjectName(QStringLiteral("ckPSResults"));

    lblHome = valueLabel(QStringLiteral("lblHome"), this);
    lblAway = valueLabel(QStringLiteral("lblAway"), this);
    lblPointsFor = valueLabel(QStringLiteral("lblPointsFor"), this);
    lblPointsAgainst = valueLabel(QStringLiteral("lblPointsAgainst"), this);
    lblAvgPF = valueLabel(QStringLiteral("lblAvgPF"), this);
    lblAvgPA = valueLabel(QStringLiteral("lblAvgPA"), this);
    auto* records = new QGridLayout;
    const QString captions[6] = {QStringLiteral("At Home"), QStringLiteral("On Road"), QStringLiteral("PF"),
                                 QStringLiteral("PA"),      QStringLiteral("Avg. PF"), QStringLiteral("Avg. PA")};
    QLabel* values[6] = {lblHome, lblAway, lblPointsFor, lblPointsAgainst, lblAvgPF, lblAvgPA};
    // Captions and values go in pairs, caption above value, two per row. For example, i = 3 ("PA")
    // puts its caption at row 2, column 1 and its value at row 3, column 1.
    for (int i = 0; i < 6; ++i) {
        auto* caption = new QLabel(captions[i], this);
        caption->setAlignment(Qt::AlignCenter);
        records->addWidget(caption, (i / 2) * 2, i % 2);
        records->addWidget(values[i], (i / 2) * 2 + 1, i % 2);
    }

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    // A 1440×1440-twip square that stays hidden until showLogo finds a logo.
    Image2->setFixedSize(TwipsToPixelsX(1440), TwipsToPixelsY(1440));
    Image2->setAlignment(Qt::AlignCenter);
    Image2->hide();

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* side = new QVBoxLayout;
    side->addWidget(Combo1);
    side->addWidget(Image2, 0, Qt::AlignHCenter);
    side->addLayout(records);
    side->addWidget(PSFrame);
    side->addWidget(ckPSResults);
    side->addStretch(1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdOK}) {
        // Neither button becomes the default when it takes focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    side->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(TFrame);
    layout->addLayout(side, 1);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &frmTResults::Combo1_Click);
    connect(ckPSResults, &QCheckBox::clicked, this, &frmTResults::ckPSResults_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmTResults::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTResults::cmdOK_Click);

    // Opening: always centred at the design size.
    SetDesignSizeTwips(this, kDesignWidth, kDesignHeight);
    CenterForm(this);
    TFrame->setTitle(kTeamHeaderWithSpreads);
    const QVector<TeamListEntry> teams = BuildTeamList(m_s, m_s.TeamCodeCount);
    // Signals are off while the items are added and the index is reset to −1, so Combo1_Click does
    // not run. With the index at −1, selecting wanted below is always a change and fires
    // Combo1_Click once.
    Combo1->blockSignals(true);
    for (const TeamListEntry& e : teams)
        Combo1->addItem(e.location, e.code);
    Combo1->setCurrentIndex(-1);
    Combo1->blockSignals(false);
    // Items carry team codes, and SelectedTeam is one below the code: SelectedTeam 4 selects code
    // 5. When no item matches, no team is shown.
    const int wanted = Combo1->findData(m_s.SelectedTeam + 1);
    if (wanted >= 0)
        Combo1->setCurrentIndex(wanted);
    // setChecked does not emit clicked, so the handler is called directly to set up the spread
    // controls and the caption.
    ckPSResults->setChecked(true);
    ckPSResults_Click();
}

bool frmTResults::withSpreads() const { return ckPSResults->isChecked(); }

void frmTResults::showTeam(int code)
{
    // This recomputes the team's season over SeasonWeeks from the schedule; every other display
    // reads from m_team.
    m_team = BuildTeamSeasonResults(m_s.Schedule, m_s, code, m_s.SeasonWeeks);
    showLogo(code);
    lstTResults->clear();
    lstTResults->addItems(TeamWindowListLines(m_team, withSpreads()));
    lblHome->setText(TeamRecordText(m_team.homeWon, m_team.homeLost, m_team.homeTied));
    lblAway->setText(TeamRecordText(m_team.roadWon, m_team.roadLost, m_team.roadTied));
    lblPS->setText(TeamRecordText(m_team.atsWon, m_team.atsLost, m_team.atsTied));
    lblPointsFor->setText(QString::number(m_team.pointsFor));
    lblPointsAgainst->setText(QString::number(m_team.pointsAgainst));
    lblAvgPF->setText(TeamAverageText(m_team.pointsFor, m_team.gamesPlayed));
    lblAvgPA->setText(TeamAverageText(m_team.pointsAgainst, m_team.gamesPlayed));
}

void frmTResults::showLogo(int code)
{
    QPixmap logo = teamLogo(m_s, code);
    if (logo.isNull()) {
        Image2->clear();
        Image2->hide();
        return;
    }
    // Logos are only scaled down to fit the label, keeping their aspect ratio; smaller ones are
    // shown at their own size and centred.
    if (logo.width() > Image2->width() || logo.height() > Image2->height())
        logo = logo.scaled(Image2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image2->setPixmap(logo);
    Image2->show();
}

void frmTResults::Combo1_Click()
{
    // The index is −1 while the list is empty or reset.
    if (Combo1->currentIndex() < 0)
        return;
    showTeam(Combo1->currentData().toInt());
}

void frmTResults::ckPSResults_Click()
{
    // Only the content changes: the spread column leaves the list and the
    // spread frame hides, keeping its place, so nothing beside them moves.
    const bool on = withSpreads();
    lblPS->setVisible(on);
    PSFrame->setVisible(on);
    TFrame->setTitle(on ? kTeamHeaderWithSpreads : kTeamHeaderWithoutSpreads);
    // team > 0 means a team is shown. The list is rebuilt from the stored results and the current
    // row is restored.
    if (m_team.team > 0) {
        const int row = lstTResults->currentRow();
        lstTResults->clear();
        lstTResults->addItems(TeamWindowListLines(m_team, on));
        lstTResults->setCurrentRow(row);
    }
}

void frmTResults::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);

    // The team and the spread flag are copied so that the print callback captures values. s refers
    // to the same AppState as m_s.
    const TeamSeasonResults team = m_team;
    const bool spreads = withSpreads();
    const QString name = m_s.TeamLocations[team.team] + QStringLiteral(" ") + m_s.TeamNames[team.team];
    ReportJob job;
    job.printName = name + QStringLiteral(" Season Results");
    job.lines = TeamTextLines(team, m_s, spreads);
    job.textFileName = TeamTextFileName(m_s, team.team);
    job.textFileTitle = name + QStringLiteral(" Text File");
    job.clipboardTitle = QStringLiteral("NFL Team Standings");
    job.clipboardPrompt = name + QStringLiteral(" Season Record ") + QStringLiteral("\r\n") +
                          QStringLiteral("Is Now On The Clipboard");
    const AppState& s = m_s;
    job.print = [&s, team, spreads](platform::Printout& p) { return PrintTeamResults(p, team, s, spreads); };
    // The printout is made once for each player.
    job.copiesPerPlayer = m_s.PlayerCount;

    // The page from the window follows its team list and its body.
    QVector<int> teams;
    // The web page gets the teams in the combo's order.
    for (int i = 0; i < Combo1->count(); ++i)
        teams.append(Combo1->itemData(i).toInt());
    const TeamPageBody body = spreads ? TeamPageBody::OutputWithSpreads : TeamPageBody::OutputWithoutSpreads;
    // The writer reports a failed save in a message box and returns whether the page was written.
    job.writeWebPage = [this, teams, body] {
        const StoreResult r = SaveTeamResultsPage(m_s, teams, body);
        if (!r.ok)
            platform::MsgBox(CannotWriteText(WebPagePath(m_s, kTeamResultsPageName), r.error),
                             platform::OKOnly | platform::Exclamation, QStringLiteral("NFL Team Results"), this);
        return r.ok;
    };
    job.webPageName = kTeamResultsPageName;
    const QString crlf = QStringLiteral("\r\n");
    job.webOfferText = QStringLiteral("An NFL Team Webpage named ") + kTeamResultsPageName +
                       QStringLiteral(" was created.") + crlf + crlf +
                       QStringLiteral("NOTE: All NFL team records are now on this Webpage.") + crlf +
                       QStringLiteral("You do not need to make a separate Web page for each team.") + crlf +
                       HomePageReminder();
    job.webOfferTitle = QStringLiteral("NFL Team Results");
    DeliverReport(m_s, this, job);
}

// Lists every code from 0 to kTeamTextCodes − 1 with its location, sorts the list by location,
// then keeps only codes 1 to 32. Code 0 is sorted along with the rest but dropped.
StoreResult frmTResults::BuildWebPage()
{
    m_pageEntries.clear();
    for (int code = 0; code < kTeamTextCodes; ++code)
        m_pageEntries.append({m_s.TeamLocations[code], code});
    SSortWebStruct(0, kTeamTextCodes - 1);
    QVector<int> teams;
    for (const TeamListEntry& e : m_pageEntries)
        if (e.code >= 1 && e.code <= 32)
            teams.append(e.code);
    return SaveTeamResultsPage(m_s, teams, TeamPageBody::AllWeeksWithSpreads);
}

// Forwards to the free SSortWebStruct on m_pageEntries.
void frmTResults::SSortWebStruct(int lower, int upper) { ::SSortWebStruct(m_pageEntries, lower, upper); }

void frmTResults::cmdOK_Click() { close(); }

void frmTResults::closeEvent(QCloseEvent* e)
{
    // m_closed makes the reset of SelectedTeam and the geometry save happen once, however many
    // close events arrive.
    if (!m_closed) {
        m_closed = true;
        m_s.SelectedTeam = 0;
        SaveWindowGeometry(this, QStringLiteral("frmTResults"));
    }
    e->accept();
}

// Esc goes through close and closeEvent rather than QDialog's plain reject.
void frmTResults::reject() { close(); }

void ShowTeamResults(AppState& s, QWidget* parent)
{
    // A set opener replaces the dialog entirely.
    if (teamResultsOpener()) {
        teamResultsOpener()(s, parent);
        return;
    }
    // The dialog lives on the stack and is destroyed when exec returns.
    frmTResults dlg(s, parent);
    dlg.exec();
}

void SetTeamResultsOpener(std::function<void(AppState&, QWidget*)> opener)
{
    teamResultsOpener() = std::move(opener);
}
