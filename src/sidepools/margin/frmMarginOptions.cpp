/*
 * Sets up the margin pool in two tabs: one holds the pool's name, prize, rule ticks, the override
 * and the restart and erase actions, the other the membership lists. Most controls write straight
 * into the shared AppState as the user changes them. The settings file and the player file are
 * written only in Unload, which done runs once whichever way the window closes. The override lives
 * only in its box: load reads it from the settings file, and Unload writes the box's text back.
 */
#include "sidepools/margin/frmMarginOptions.h"

#include "core/SettingsWrites.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "sidepools/common/MembershipLists.h"
#include "sidepools/margin/MarginPool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
constexpr auto kHelpContext = platform::HelpTopic::MarginPool;
// The weeks the restart list offers; it also caps the list's current item when load shows the
// stored start week.
constexpr int kMarginWeeks = 17;

// A tick box with the given object name and caption, both taken as Latin-1 text.
QCheckBox* tick(QWidget* parent, const char* name, const char* caption)
{
    auto* c = new QCheckBox(QLatin1String(caption), parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Any nonzero value is written as "1" and zero as "0".
QString flag(int v) { return v != 0 ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// Runs the setup window modally; its settings and the player file are written as it closes.
void ShowMarginOptions(AppState& s, QWidget* parent)
{
    frmMarginOptions window(s, parent);
    window.exec();
}

// The tabs are built before load runs, because load fills controls that both tabs create.
frmMarginOptions::frmMarginOptions(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmMarginOptions"));
    setWindowTitle(QStringLiteral("Margin Pool Setup"));

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(buildOptionsTab(), QStringLiteral("Margin Pool Options"));
    TabStrip1->addTab(buildMembershipTab(), QStringLiteral("Margin Pool Membership"));
    TabStrip1->widget(0)->setObjectName(QStringLiteral("picFrame(0)"));
    TabStrip1->widget(1)->setObjectName(QStringLiteral("picFrame(1)"));

    lblStWeek = new QLabel(this);
    lblStWeek->setObjectName(QStringLiteral("lblStWeek"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    connect(cmdOK, &QPushButton::clicked, this, &frmMarginOptions::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMarginOptions::cmdHelp_Click);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Margin Pool Starts At Week:"), this));
    bottom->addWidget(lblStWeek);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdHelp);
    auto* main = new QVBoxLayout(this);
    main->addWidget(TabStrip1, 1);
    main->addLayout(bottom);

    load();
}

QWidget* frmMarginOptions::buildOptionsTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // row moves down the grid as each widget row is placed, and its last value gets the stretch
    // that keeps the rows packed at the top.
    int row = 0;

    txtName = new QLineEdit(page);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setMaxLength(38);
    RefuseCharactersOutsideCodePage(txtName);
    grid->addWidget(new QLabel(QStringLiteral("Name of Pool"), page), row, 0);
    grid->addWidget(txtName, row++, 1, 1, 2);
    connect(txtName, &QLineEdit::editingFinished, this, [this] { m_s.MarginPoolName = txtName->text().trimmed(); });

    txtprize = new QLineEdit(page);
    txtprize->setObjectName(QStringLiteral("txtprize"));
    txtprize->setMaxLength(9);
    RefuseCharactersOutsideCodePage(txtprize);
    grid->addWidget(new QLabel(QStringLiteral("Prize"), page), row, 0);
    grid->addWidget(txtprize, row++, 1);
    // Every keystroke stores the prize in the state through PrizeValueText. Unload, however,
    // writes the box's raw text to the settings file.
    connect(txtprize, &QLineEdit::textChanged, this, [this](const QString& t) { m_s.MarginPrize = PrizeValueText(t); });

    ckLine = tick(page, "ckLine", "Margin Picks Are vs. The Point Spread");
    ckActivate = tick(page, "ckActivate", "Include Margin Pool On Internet Picksheets and Webpages");
    ckPopup = tick(page, "ckPopup", "Include Margin Picks Popup Window On Internet Picksheets");
    KeepPlaceWhenHidden(ckPopup);
    cmdHint = NamedButton(page, QStringLiteral("cmdHint"), QStringLiteral("Hint"));
    ckMTiebreaker = tick(page, "ckMTiebreaker", "Use Total Wins as a Season Tiebreaker");
    ckDuplicate = tick(page, "ckDuplicate", "Duplicate Pick Loses Largest Margin of Duplicate Week");
    ckMissedWeek = tick(page, "ckMissedWeek", "Missed Week Loses Largest Margin of Missed Week");
    grid->addWidget(ckLine, row++, 0, 1, 3);
    grid->addWidget(ckActivate, row++, 0, 1, 3);
    // The popup tick shares its row with the Hint button in column 2.
    grid->addWidget(ckPopup, row, 0, 1, 2);
    grid->addWidget(cmdHint, row++, 2);
    grid->addWidget(ckMTiebreaker, row++, 0, 1, 3);
    grid->addWidget(ckDuplicate, row++, 0, 1, 3);
    grid->addWidget(ckMissedWeek, row++, 0, 1, 3);
    // clicked comes only from the user, not from setChecked, so load's ticking writes nothing back
    // into the state.
    connect(ckLine, &QCheckBox::clicked, this, [this](bool on) { m_s.MarginUseLines = on ? 1 : 0; });
    // The popup tick is shown only while the pool is active; hiding it leaves MarginUsePopup as it
    // was.
    connect(ckActivate, &QCheckBox::clicked, this, [this](bool on) {
        m_s.MarginActive = on;
        ckPopup->setVisible(on);
    });
    connect(ckPopup, &QCheckBox::clicked, this, [this](bool on) { m_s.MarginUsePopup = on ? 1 : 0; });
    connect(cmdHint, &QPushButton::clicked, this, &frmMarginOptions::cmdHint_Click);
    connect(ckMTiebreaker, &QCheckBox::clicked, this, [this](bool on) { m_s.MarginTieBreak = on ? 1 : 0; });
    connect(ckDuplicate, &QCheckBox::clicked, this, [this](bool on) { m_s.MarginNoDups = on ? 1 : 0; });
    connect(ckMissedWeek, &QCheckBox::clicked, this, [this](bool on) { m_s.MarginMissedWeeks = on ? 1 : 0; });

    ckmanageramount = tick(page, "ckmanageramount", "Manager Overide Loss Amount");
    Lbloveride = new QLabel(QStringLiteral("Enter Overide Value"), page);
    Lbloveride->setObjectName(QStringLiteral("Lbloveride"));
    // The box starts at "0", and it keeps that text when load finds no override above 0.
    txtoveride = new QLineEdit(QStringLiteral("0"), page);
    txtoveride->setObjectName(QStringLiteral("txtoveride"));
    txtoveride->setMaxLength(10);
    RefuseCharactersOutsideCodePage(txtoveride);
    KeepPlaceWhenHidden(Lbloveride);
    KeepPlaceWhenHidden(txtoveride);
    // The override controls stay hidden until the tick is clicked or load finds an override above
    // 0.
    Lbloveride->hide();
    txtoveride->hide();
    grid->addWidget(ckmanageramount, row, 0);
    grid->addWidget(Lbloveride, row, 1);
    grid->addWidget(txtoveride, row++, 2);
    connect(ckmanageramount, &QCheckBox::clicked, this, &frmMarginOptions::ckmanageramount_Click);

    cboWeek = new QComboBox(page);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    // The restart button acts on the week chosen in cboWeek beside it.
    cmdRestart = NamedButton(page, QStringLiteral("cmdRestart"), QStringLiteral("Click to Re-Start Pool Beginning At Week:"));
    cmdErase = NamedButton(page, QStringLiteral("cmdErase"),
                           QStringLiteral("Erase All Member's Margin Picks ( Keep Current Players )"));
    cmdNew = NamedButton(page, QStringLiteral("cmdNew"), QStringLiteral("Start A New Margin Pool with New Players"));
    grid->addWidget(cmdRestart, row, 0, 1, 2);
    grid->addWidget(cboWeek, row++, 2);
    grid->addWidget(cmdErase, row++, 0, 1, 3);
    grid->addWidget(cmdNew, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    connect(cmdRestart, &QPushButton::clicked, this, &frmMarginOptions::cmdRestart_Click);
    connect(cmdErase, &QPushButton::clicked, this, &frmMarginOptions::cmdErase_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmMarginOptions::cmdNew_Click);
    return page;
}

QWidget* frmMarginOptions::buildMembershipTab()
{
    auto* page = new QWidget;
    // The lists read and write each player's MarginMember byte through this accessor.
    membership = new MembershipLists(
        m_s.Players, [](PlayerRecord& p) -> quint8& { return p.MarginMember; }, page);
    membership->general->setObjectName(QStringLiteral("lstGeneralPool"));
    membership->members->setObjectName(QStringLiteral("lstSurvivorPool"));
    // The shared counts follow every change of a membership at once: other
    // windows size their tables by them.
    connect(membership, &MembershipLists::membershipChanged, this, [this] { RecountMembers(m_s); });
    LayOutMembershipLists(membership, page, QStringLiteral("Margin Pool"));
    return page;
}

void frmMarginOptions::load()
{
    // 1. Centre, start week.
    CenterForm(this);
    showStartWeek();
    // 2. Memberships.
    membership->Fill(m_s.PlayerCount);
    // 3. Settings and the override.
    txtName->setText(m_s.MarginPoolName);
    ckDuplicate->setChecked(m_s.MarginNoDups != 0);
    ckMissedWeek->setChecked(m_s.MarginMissedWeeks != 0);
    ckActivate->setChecked(m_s.MarginActive);
    ckPopup->setChecked(m_s.MarginUsePopup != 0);
    ckPopup->setVisible(m_s.MarginActive);
    ckMTiebreaker->setChecked(m_s.MarginTieBreak != 0);
    ckLine->setChecked(m_s.MarginUseLines != 0);
    // The override comes from the settings file, not from the state, and is shown as the whole
    // number ReadMarginOverride gives; Unload then writes that text back. A value of 0 or less
    // leaves the controls hidden.
    const int override = ReadMarginOverride(m_s.IniPath);
    if (override > 0) {
        ckmanageramount->setChecked(true);
        Lbloveride->show();
        txtoveride->show();
        txtoveride->setText(QString::number(override));
    }
    // 4. Weeks, the options panel, the prize.
    for (int w = 1; w <= kMarginWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    // A start week slot past 16 shows as week 17; for example, slot 20 selects index 16.
    cboWeek->setCurrentIndex(std::min<int>(m_s.MarginStartWeek, kMarginWeeks - 1));
    TabStrip1->setCurrentIndex(0);
    // The prize is read into the state first. The setText below then fires textChanged, which
    // stores it again in PrizeValueText's form.
    m_s.MarginPrize = ReadMarginPrize(m_s.IniPath);
    txtprize->setText(m_s.MarginPrize);
}

// The label shows the 0-based slot as a week number; slot 5 shows as 6.
void frmMarginOptions::showStartWeek() { lblStWeek->setText(QString::number(m_s.MarginStartWeek + 1)); }

int frmMarginOptions::MemberCount() const { return membership->MemberCount(); }

// Ticking shows the controls. Unticking leaves them shown and only resets the box to "0", so no
// override above 0 is written on close.
void frmMarginOptions::ckmanageramount_Click(bool on)
{
    if (on) {
        Lbloveride->show();
        txtoveride->show();
    } else {
        txtoveride->setText(QStringLiteral("0"));
    }
}

void frmMarginOptions::cmdHint_Click()
{
    platform::MsgBox(QStringLiteral("If you choose this option, a Popup Window button will appear on your Internet "
                                    "Picksheet. You will need to upload MPOPUP.HTM to your server for the Popup Window "
                                    "to work. MPOPUP.HTM is created when you create the Internet Picksheet.") +
                         kTwoBreaks + QStringLiteral("The name of the background graphic is BLUEMAZE.JPG"),
                     platform::OKOnly | platform::Information,
                     QStringLiteral("Showing the Popup Window on Internet Picksheets"), this);
}

void frmMarginOptions::cmdHelp_Click()
{
    platform::EnterProgramFolder();
    platform::ShowHelpContext(kHelpContext);
}

void frmMarginOptions::cmdRestart_Click()
{
    // A currentIndex of -1 gives n = 0, and nothing happens. n is a week number, while the state
    // keeps the slot n - 1.
    const int n = cboWeek->currentIndex() + 1;
    if (n < 1)
        return;
    // Week 1 needs no confirmation, since no week is skipped.
    if (n == 1) {
        m_s.MarginStartWeek = 0;
        showStartWeek();
        platform::MsgBox(QStringLiteral("Margin Pool is restarted at Week 1. No weeks will be skipped."),
                         platform::OKOnly | platform::Information, QStringLiteral("Margin Pool Re-Started at Week 1"),
                         this);
        return;
    }
    const QString title = QStringLiteral("Re-Start Margin Pool at Week ") + QString::number(n);
    // For example, n = 6 ignores weeks 1 to 5 and sets MarginStartWeek to 5. No picks are erased,
    // and Unload writes the slot under "Erase".
    const QString prompt = QStringLiteral("All picks from Week %1 to Week %2 will be ignored, and only missing picks "
                                          "starting at week %3 will count as a loss.")
                               .arg(1)
                               .arg(n - 1)
                               .arg(n) +
                           kTwoBreaks + QStringLiteral("Are you sure you would like to continue?");
    if (platform::MsgBox(prompt, platform::YesNo | platform::Question, title, this) != platform::Yes)
        return;
    m_s.MarginStartWeek = quint8(n - 1);
    showStartWeek();
    platform::MsgBox(QStringLiteral("The Margin Pool now starts at week ") + QString::number(n) + QStringLiteral(".") +
                         kTwoBreaks + QStringLiteral("All Picks before this week will be ignored in the Pool."),
                     platform::OKOnly | platform::Information, title, this);
}

// Asks twice. It then clears the first kSeasonWeeks pick bytes of every roster entry below
// PlayerCount, members or not, keeps the memberships and moves the start back to week 1.
void frmMarginOptions::cmdErase_Click()
{
    const QString title = QStringLiteral("Restart Margin Pool With Current Pool Members");
    if (platform::MsgBox(QStringLiteral("This option will erase every player's margin picks for the entire season.") +
                             kTwoBreaks + QStringLiteral("Are you sure you would like to continue ?"),
                         platform::YesNo | platform::Question, title, this) != platform::Yes)
        return;
    if (platform::MsgBox(QStringLiteral("One last chance to cancel. Are you sure you want to erase everyone's Margin Picks?"),
                         platform::YesNo | platform::Question, title, this) != platform::Yes)
        return;
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i) {
        WeekBytes& picks = m_s.Players[i].MarginPick;
        std::fill(picks.begin(), picks.begin() + kSeasonWeeks, 0);
    }
    platform::MsgBox(QStringLiteral("Every player's margin picks from week 1 to week 21 have been erased. "
                                    "The Margin Pool now starts at week 1."),
                     platform::OKOnly | platform::Information, title, this);
    m_s.MarginStartWeek = 0;
    showStartWeek();
}

// Asks twice. It then clears each roster entry's membership and its whole pick array, empties the
// member list and recounts the shared counts.
void frmMarginOptions::cmdNew_Click()
{
    const QString title = QStringLiteral("Create New Margin Pool");
    if (platform::MsgBox(QStringLiteral("This option will erase every player from the Margin Pool along with their margin picks.") +
                             kTwoBreaks +
                             QStringLiteral("You should only use this option if you want to start a new Margin Pool "
                                            "with a new group of players.") +
                             kTwoBreaks + QStringLiteral("Are you sure you would like to continue?"),
                         platform::YesNo | platform::Question, title, this) != platform::Yes)
        return;
    if (platform::MsgBox(QStringLiteral("One last chance to cancel. Are you sure you want to start a new Margin Pool?"),
                         platform::YesNo | platform::Question, title, this) != platform::Yes)
        return;
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i) {
        m_s.Players[i].MarginMember = 0;
        m_s.Players[i].MarginPick.fill(0);
    }
    platform::MsgBox(QStringLiteral("A new Margin Pool can now be created."), platform::OKOnly | platform::Information,
                     title, this);
    membership->ClearMembers();
    m_s.MarginStartWeek = 0;
    showStartWeek();
    RecountMembers(m_s);
}

// Writes every margin setting under [Margin]: the 0-based start week under "Erase", and the
// override and prize as the boxes' raw text. It then saves the player file and recounts.
// m_unloaded keeps a second done from doing all this again.
void frmMarginOptions::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The name box may still hold the focus.
    m_s.MarginPoolName = txtName->text().trimmed();
    const QString section = QStringLiteral("Margin");
    SettingsWrites(m_s.IniPath)
        .write(section, QStringLiteral("MarginName"), m_s.MarginPoolName)
        .write(section, QStringLiteral("UsePopup"), flag(m_s.MarginUsePopup))
        .write(section, QStringLiteral("NoDups"), flag(m_s.MarginNoDups))
        .write(section, QStringLiteral("MissedWeeks"), flag(m_s.MarginMissedWeeks))
        .write(section, QStringLiteral("Activate"), flag(m_s.MarginActive))
        .write(section, QStringLiteral("UseLines"), flag(m_s.MarginUseLines))
        .write(section, QStringLiteral("TieBreak"), flag(m_s.MarginTieBreak))
        .write(section, QStringLiteral("Erase"), QString::number(m_s.MarginStartWeek))
        .write(section, QStringLiteral("Override"), txtoveride->text())
        .write(section, QStringLiteral("Prize"), txtprize->text())
        .report();
    // A failed save is only reported; the window still closes.
    const StoreResult r = SavePlayers(m_s);
    if (!r.ok)
        platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, QString(), this);
    RecountMembers(m_s);
    // MarginCount is set from the membership lists' count after the recount.
    m_s.MarginCount = qint16(MemberCount());
}

void frmMarginOptions::cmdOK_Click() { done(Accepted); }

// Escape and the close box also end here, so the settings are written even when the dialog is
// rejected. Unload runs before the base class closes the window.
void frmMarginOptions::done(int r)
{
    Unload();
    CentredDialog::done(r);
}
