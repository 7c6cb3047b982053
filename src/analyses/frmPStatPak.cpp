/*
 * Builds the Player StatPak window: a week list, a member list, the member's lines in a list box
 * and a grid of averages. The constructor saves the sort orders and, for a preselected member,
 * swaps in the sort orders in use. It then loads m_pak once for every member and shows one member.
 * showMember derives m_member from m_pak with ShowStatPakMember and fills the widgets. A week
 * change recalculates m_pak through ChangeWeek and shows the member again. OutputWeb and
 * one-per-player printing select each member in turn. unload restores the shared state exactly
 * once, whether reached from done or from the destructor.
 */
#include "analyses/frmPStatPak.h"

#include "analyses/AnalysesWidgets.h"
#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "pool/PicksModel.h"
#include "pool/StandingsWindowHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSettingsKey = QStringLiteral("frmStats");
const QString kLinkPageTitle = QStringLiteral("Player Statpack Links Page");
constexpr int kDesignWidth = 9585, kDesignHeight = 7125, kRaise = 200;
constexpr auto kHelpContext = platform::HelpTopic::PlayerStatPak;

// Creates a combo owned by parent and gives it an object name.
QComboBox* combo(QWidget* parent, const QString& name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    return c;
}

} // namespace

// The window is destroyed when exec returns, and its destructor runs unload.
void ShowPlayerStatPak(AppState& s, QWidget* parent)
{
    frmPStatPak window(s, parent);
    window.exec();
}

frmPStatPak::frmPStatPak(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmPStatPak"));
    setWindowTitle(QStringLiteral("Player StatPak"));

    // A fixed-pitch font keeps the member list and the standings lines aligned in columns.
    const QFont listFont = FixedPitchFont(10);
    Label7 = NamedLabel(this, QStringLiteral("Label7"), QStringLiteral("WEEK "));
    cboWeek = combo(this, QStringLiteral("cboWeek"));
    Combo1 = combo(this, QStringLiteral("Combo1"));
    Combo1->setFont(listFont);
    Label6_0 = NamedLabel(this, QStringLiteral("Label6(0)"), QStringLiteral("Weekly Sort"));
    lblRankW = NamedLabel(this, QStringLiteral("lblRankW"), QString());
    Label6_1 = NamedLabel(this, QStringLiteral("Label6(1)"), QStringLiteral(" Season Sort"));
    lblRankS = NamedLabel(this, QStringLiteral("lblRankS"), QString());
    frStandings = new QGroupBox(this);
    frStandings->setObjectName(QStringLiteral("frStandings"));
    frStandings->setFont(listFont);
    lstPlayer = new QListWidget(frStandings);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(listFont);

    Label1 = NamedLabel(this, QStringLiteral("Label1"), QStringLiteral(" Avg. Wins "));
    lblWins = NamedLabel(this, QStringLiteral("lblWins"), QString());
    Label2 = NamedLabel(this, QStringLiteral("Label2"), QStringLiteral(" Avg. Losses "));
    lblLosses = NamedLabel(this, QStringLiteral("lblLosses"), QString());
    Label3 = NamedLabel(this, QStringLiteral("Label3"), QStringLiteral(" Win Pct "));
    lblPct = NamedLabel(this, QStringLiteral("lblPct"), QString());
    Label4 = NamedLabel(this, QStringLiteral("Label4"), QStringLiteral(" Avg. TB "));
    lblTb = NamedLabel(this, QStringLiteral("lblTb"), QString());
    Label8 = NamedLabel(this, QStringLiteral("Label8"), QStringLiteral(" Avg. WRank "));
    lblWRank = NamedLabel(this, QStringLiteral("lblWRank"), QString());
    Label5 = NamedLabel(this, QStringLiteral("Label5"), QStringLiteral(" Avg. SRank "));
    lblSRank = NamedLabel(this, QStringLiteral("lblSRank"), QString());
    lblConf = NamedLabel(this, QStringLiteral("lblConf"), QStringLiteral(" Avg. CPts "));
    lblCon = NamedLabel(this, QStringLiteral("lblCon"), QString());
    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(Label7);
    top->addWidget(cboWeek);
    top->addSpacing(12);
    top->addWidget(Combo1, 1);
    top->addSpacing(12);
    top->addWidget(Label6_0);
    top->addWidget(lblRankW);
    top->addWidget(Label6_1);
    top->addWidget(lblRankS);

    auto* list = new QVBoxLayout(frStandings);
    list->addWidget(lstPlayer);

    // Label and value pairs of the averages. The confidence pair is shown only when confidence
    // points are in use.
    QGridLayout* averages = AveragesLayout({{Label1, lblWins}, {Label2, lblLosses}, {Label3, lblPct}, {Label4, lblTb},
                                            {Label8, lblWRank}, {Label5, lblSRank}, {lblConf, lblCon}});
    KeepPlaceWhenHidden(lblConf);
    KeepPlaceWhenHidden(lblCon);

    QHBoxLayout* buttons = CentredButtonRow({cmdPrint, cmdOK, cmdHelp});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frStandings, 1);
    layout->addLayout(averages);
    layout->addLayout(buttons);

    // Load.
    RestoreWindowGeometry(this, kSettingsKey, kDesignWidth, kDesignHeight, kRaise);
    FillWeeks(cboWeek, m_s.SeasonWeeks);
    // The week is clamped to 1..SeasonWeeks, so with 17 weeks a CurrentWeek of 0 selects week 1.
    const int week = qBound(1, int(m_s.CurrentWeek), int(m_s.SeasonWeeks));
    cboWeek->setCurrentIndex(week - 1);

    // Saved before any swap so that unload can restore the orders the window found.
    m_savedWeeklySortOrder = m_s.WeeklySortOrder;
    m_savedSeasonSortOrder = m_s.SeasonSortOrder;
    // A preselected member replaces the sort orders with the ones in use until unload.
    if (m_s.PlayerPreselected) {
        m_s.WeeklySortOrder = m_s.WeeklySortInUse;
        m_s.SeasonSortOrder = m_s.SeasonSortInUse;
    }
    // m_settings is a copy taken after the swap; cboWeek_Click updates its week separately from
    // m_s.
    m_settings = StatPakSettingsOf(m_s);
    frStandings->setTitle(StatPakHeader(m_settings.WeeklyPoints(), m_settings.SeasonPoints()));
    lblConf->setVisible(m_s.UsingConfidencePoints);
    lblCon->setVisible(m_s.UsingConfidencePoints);

    // Items follow the order returned by RegularPoolMembers, and each item's data is the member's
    // index in Players.
    for (int index : RegularPoolMembers(m_s.Players, m_s.PlayerCount))
        Combo1->addItem(m_s.Players[index].PlayingName, index);
    m_pak.Load(m_s.Schedule, m_s.Players, m_s.PlayerCount, m_settings);

    // With no regular member (a hidden load by the site build) nothing is shown.
    if (Combo1->count() > 0)
        selectMember(m_s.PlayerPreselected ? qBound(0, m_s.SelectedPlayer, Combo1->count() - 1) : 0);
    lblRankW->setText(StatPakSortCaption(m_settings.Scoring.WeeklySort));
    lblRankS->setText(StatPakSortCaption(m_settings.Scoring.SeasonSort));

    connect(cboWeek, &QComboBox::activated, this, &frmPStatPak::cboWeek_Click);
    connect(Combo1, &QComboBox::activated, this, &frmPStatPak::Combo1_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPStatPak::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPStatPak::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPStatPak::cmdHelp_Click);
    QApplication::restoreOverrideCursor();
}

frmPStatPak::~frmPStatPak() { unload(); }

// setCurrentIndex does not emit activated, so Combo1_Click is not triggered; the member is shown
// directly instead.
void frmPStatPak::selectMember(int item)
{
    Combo1->setCurrentIndex(item);
    showMember();
}

void frmPStatPak::showMember()
{
    // The list is always cleared. With no selection, m_member is reset and the list stays empty.
    lstPlayer->clear();
    if (Combo1->currentIndex() < 0) {
        m_member = StatPakMember{};
        return;
    }
    m_member = ShowStatPakMember(m_pak, m_s.Players, Combo1->currentData().toInt(), m_settings);
    lstPlayer->addItems(StatPakListLines(m_member));
    lblCon->setText(m_member.Con);
    lblWins->setText(m_member.Wins);
    lblLosses->setText(m_member.Losses);
    lblTb->setText(m_member.Tb);
    lblSRank->setText(m_member.SRank);
    lblWRank->setText(m_member.WRank);
    lblPct->setText(m_member.Pct);
}

void frmPStatPak::cboWeek_Click()
{
    if (cboWeek->currentIndex() < 0)
        return;
    const int week = cboWeek->currentIndex() + 1;
    // The week is set both in the shared state and in the settings copy before m_pak recalculates,
    // and the current member is then shown again.
    m_s.CurrentWeek = qint16(week);
    m_settings.Scoring.CurrentWeek = week;
    m_pak.ChangeWeek(m_s.Schedule, m_s.Players, m_settings);
    if (Combo1->currentIndex() >= 0)
        showMember();
}

void frmPStatPak::Combo1_Click()
{
    // Ignores an empty item text.
    if (!Combo1->currentText().isEmpty())
        showMember();
}

bool frmPStatPak::OutputWeb(bool showMessage)
{
    PoolPageSave how;
    how.title = kLinkPageTitle;
    how.reportFailure = showMessage;
    how.offer = false;
    QStringList names;
    const platform::FolderNoCase folder(WebPageFolder(m_s));
    how.folder = &folder;
    // Selects each member in turn and numbers the pages by list position from 1. The window ends
    // on the last member, or on the member whose page failed; any failure returns before the link
    // page is written.
    for (int item = 0; item < Combo1->count(); ++item) {
        selectMember(item);
        how.pageName = StatPakMemberPageName(item + 1);
        if (!SavePoolPage(m_s, BuildStatPakPage(m_s, m_member), how, this))
            return false;
        names << m_member.Name;
    }
    how.pageName = kStatPakLinkPageName;
    // The link page is saved with no folder, unlike the member pages.
    how.folder = nullptr;
    if (!SavePoolPage(m_s, BuildStatPakLinkPage(m_s, names), how, this))
        return false;
    // The page is offered only after everything has been written. The count equals the number of
    // listed members.
    if (showMessage)
        OfferToViewPage(WebPagePath(m_s, kStatPakLinkPageName),
                        QStringLiteral("A Player Statpack Link Page named statpack.htm was created\r\nThere were ")
                            + QString::number(names.size())
                            + QStringLiteral(" Statpack pages created named statpack1, statpack2 etc."),
                        kLinkPageTitle, this);
    return true;
}

void frmPStatPak::cmdPrint_Click()
{
    // Without a selected member nothing is delivered.
    if (Combo1->currentIndex() < 0) {
        platform::MsgBox(QStringLiteral("You First Need to Select a Player from the Listbox"),
                         platform::OKOnly | platform::Exclamation, QStringLiteral("Wake Up!"), this);
        return;
    }
    ShowSendOutputTo(m_s, this);

    const QString name = m_member.Name.trimmed();
    ReportJob job;
    job.printName = QStringLiteral("Player StatPak");
    if (m_s.OutputToTextFile) {
        const QString answer = platform::InputBox(QStringLiteral("Enter a Filename ( without the extension )"),
                                                  QStringLiteral("Custom StatPack File"), QStringLiteral("Statpak"),
                                                  this);
        // An empty answer clears every output flag and delivers nothing.
        if (answer.isEmpty()) {
            m_s.OutputToTextFile = m_s.OutputToClipboard = m_s.OutputToPrinter = m_s.OutputToWebPage = false;
            return;
        }
        // Keeps the text before the first dot, so "Statpak.dat" becomes "Statpak.txt".
        job.textFileName = answer.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".txt");
        job.textFileTitle = name;
        job.textFilePrompt = QStringLiteral("A StatPak text file named ")
                             + QFileInfo(TextFilePath(job.textFileName)).fileName()
                             + QStringLiteral("\r\n was created for ") + m_member.Name;
    }
    job.lines = StatPakTextLines(m_member);
    job.clipboardText = StatPakClipboardText(m_member);
    job.clipboardTitle = name;
    job.clipboardPrompt = name + QStringLiteral("'s Season Stats are on the Clipboard");
    // The printout selects each member, starts a new page before every member after the first, and
    // stops at the first failed result. The window is left on the last member printed.
    if (m_s.OnePerPlayer) {
        // One page per member of the list, each selected and shown in turn.
        job.copies = 1;
        job.print = [this](platform::Printout& p) {
            for (int item = 0; item < Combo1->count(); ++item) {
                if (item > 0)
                    if (const platform::PrintResult r = p.NewPage(); !r)
                        return r;
                selectMember(item);
                if (const platform::PrintResult r = PrintStatPak(p, m_member); !r)
                    return r;
            }
            return p.Result();
        };
    } else {
        // Prints a copy of the member as it is at the time of the click.
        const StatPakMember shown = m_member;
        job.print = [shown](platform::Printout& p) { return PrintStatPak(p, shown); };
    }
    // This web step reselects every member, so afterwards the window shows the last member.
    job.writeWebPage = [this] { return OutputWeb(true); };
    job.webPageName = kStatPakLinkPageName;
    DeliverReport(m_s, this, job);
}

void frmPStatPak::cmdOK_Click() { accept(); }

void frmPStatPak::cmdHelp_Click() { platform::ShowHelpContext(kHelpContext); }

void frmPStatPak::unload()
{
    // The guard means done followed by the destructor restores the state only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_s.SelectedPlayer = 0;
    m_s.PlayerPreselected = false;
    m_s.WeeklySortOrder = m_savedWeeklySortOrder;
    m_s.SeasonSortOrder = m_savedSeasonSortOrder;
    SaveWindowGeometry(this, kSettingsKey);
}

void frmPStatPak::done(int result)
{
    unload();
    QDialog::done(result);
}
