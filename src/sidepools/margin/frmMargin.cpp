/*
 * Edits each margin member's weekly picks through a member list and 17 week lists of teams, sorted
 * by location, each item carrying its team code. The lists show one member's MarginPick bytes at a
 * time. Choosing another member first writes the shown lists back to the member in m_current, then
 * loads the new one. The check buttons store first and then ask MarginPool's helpers for the names
 * to report. Every close runs done, which stores the shown picks and saves the player file once.
 */
#include "sidepools/margin/frmMargin.h"

#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "pool/PoolWidgets.h"
#include "sidepools/margin/MarginPool.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
const QString kBreak = QStringLiteral("\r\n");

// Puts each name on its own line, the last one included.
QString nameLines(const QStringList& names)
{
    QString text;
    for (const QString& n : names)
        text += n + kBreak;
    return text;
}
} // namespace

void ShowMarginPicks(AppState& s, QWidget* parent)
{
    frmMargin window(s, parent);
    window.exec();
}

frmMargin::frmMargin(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmMargin"));
    setWindowTitle(QStringLiteral("Margin Pool Selections"));

    lstPlayer = new QComboBox(this);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(FixedPitchFont(9));
    // Index changes also fire while load fills the list; lstPlayer_Click ignores them because
    // m_loading is set then.
    connect(lstPlayer, &QComboBox::currentIndexChanged, this, [this] { lstPlayer_Click(); });

    auto* weeks = new QGridLayout;
    weeks->addWidget(new QLabel(QStringLiteral("Week"), this), 0, 0);
    weeks->addWidget(new QLabel(QStringLiteral("Selection"), this), 0, 1);
    weeks->addWidget(new QLabel(QStringLiteral("Week"), this), 0, 2);
    weeks->addWidget(new QLabel(QStringLiteral("Selection"), this), 0, 3);
    // Weeks 1 to 9 go in columns 0 and 1, and weeks 10 to 17 in columns 2 and 3. For example, k =
    // 12 lands in column 2, row 4, labelled 13.
    for (int k = 0; k < kWeekLists; ++k) {
        Combo1[k] = new QComboBox(this);
        Combo1[k]->setObjectName(QStringLiteral("Combo1(%1)").arg(k));
        auto* label = new QLabel(QString::number(k + 1), this);
        label->setObjectName(QStringLiteral("lblWeek(%1)").arg(k));
        const int column = k < 9 ? 0 : 2;
        const int row = 1 + (k < 9 ? k : k - 9);
        weeks->addWidget(label, row, column);
        weeks->addWidget(Combo1[k], row, column + 1);
        connect(Combo1[k], &QComboBox::currentIndexChanged, this, [this, k] { Combo1_Click(k); });
    }

    auto* verify = new QGroupBox(QStringLiteral("Verify Pool Picks"), this);
    cboMissing = new QComboBox(verify);
    cboMissing->setObjectName(QStringLiteral("cboMissing"));
    cmdMissing = NamedButton(verify, QStringLiteral("cmdMissing"), QStringLiteral("Check For Missing Picks"));
    cmdVerify = NamedButton(verify, QStringLiteral("cmdVerify"), QStringLiteral("Duplicate Picks"));
    auto* verifyRows = new QGridLayout(verify);
    verifyRows->addWidget(cmdMissing, 0, 0);
    verifyRows->addWidget(new QLabel(QStringLiteral("Week"), verify), 0, 1);
    verifyRows->addWidget(cboMissing, 0, 2);
    verifyRows->addWidget(cmdVerify, 1, 0, 1, 3);
    connect(cmdMissing, &QPushButton::clicked, this, &frmMargin::cmdMissing_Click);
    connect(cmdVerify, &QPushButton::clicked, this, &frmMargin::cmdVerify_Click);

    cmdErase = NamedButton(this, QStringLiteral("cmdErase"), QStringLiteral("&Erase Player's Picks"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    connect(cmdErase, &QPushButton::clicked, this, &frmMargin::cmdErase_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmMargin::cmdOK_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(lstPlayer);
    left->addWidget(cmdErase);
    left->addStretch();
    left->addWidget(verify);
    left->addWidget(cmdOK);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(weeks, 1);

    load();
}

void frmMargin::load()
{
    m_loading = true;
    CenterForm(this);
    // Only pool weeks are offered, each item showing slot + 1 and carrying the slot. A start week
    // after slot 16 leaves the list empty, and cmdMissing_Click then does nothing.
    for (int w = m_s.MarginStartWeek; w <= kMarginLastWeekSlot; ++w)
        cboMissing->addItem(QString::number(w + 1), w);
    cboMissing->setCurrentIndex(cboMissing->count() > 0 ? 0 : -1);

    // The week lists: every team code sorted by its text, each carrying its code.
    QVector<int> codes;
    // Code 0 is listed too; it is what erasing writes, and the duplicate warning ignores it.
    // stable_sort keeps equal location texts in code order.
    for (int t = 0; t <= kTeamCodeCount; ++t)
        codes << t;
    std::stable_sort(codes.begin(), codes.end(), [this](int a, int b) {
        return QString::compare(m_s.TeamLocations[a], m_s.TeamLocations[b], Qt::CaseInsensitive) < 0;
    });
    // Adding to an empty list makes an item current and emits currentIndexChanged; m_filling keeps
    // Combo1_Click from checking these.
    m_filling = true;
    for (QComboBox* list : Combo1) {
        for (int code : codes)
            list->addItem(m_s.TeamLocations[code], code);
    }
    // Every list has the same order, so list 0 alone gives each code's position. If code 5 sorts
    // third, m_positions[5] is 2.
    for (int pos = 0; pos < Combo1[0]->count(); ++pos)
        m_positions[Combo1[0]->itemData(pos).toInt()] = pos;
    m_filling = false;

    // Only margin members are listed, padded to a fixed width for the fixed-pitch font; each item
    // carries its roster index.
    for (int i = 0; i < std::min<int>(m_s.PlayerCount, m_s.Players.size()); ++i)
        if (m_s.Players[i].MarginMember != 0)
            lstPlayer->addItem(FixedText(m_s.Players[i].PlayingName, kPlayingNameWidth), i);
    lstPlayer->setCurrentIndex(lstPlayer->count() > 0 ? 0 : -1);
    ShowMarginPicks();
    m_loading = false;
}

// Does nothing when no member is chosen or the index is out of range, and m_current then stays as
// it was. A stored code above kTeamCodeCount is shown as code 0.
void frmMargin::ShowMarginPicks()
{
    if (lstPlayer->currentIndex() < 0)
        return;
    const int member = lstPlayer->currentData().toInt();
    if (member < 0 || member >= m_s.Players.size())
        return;
    m_current = member;
    const WeekBytes& picks = m_s.Players[member].MarginPick;
    m_filling = true;
    for (int k = 0; k < kWeekLists; ++k)
        Combo1[k]->setCurrentIndex(picks[k] <= kTeamCodeCount ? m_positions[picks[k]] : m_positions[0]);
    m_filling = false;
}

// Writes all 17 lists into m_current's bytes; a list with no current item keeps its byte. An
// out-of-range code shown as 0 is written back as 0.
void frmMargin::StoreMarginPicks()
{
    if (m_current < 0 || m_current >= m_s.Players.size())
        return;
    WeekBytes& picks = m_s.Players[m_current].MarginPick;
    for (int k = 0; k < kWeekLists; ++k)
        if (Combo1[k]->currentIndex() >= 0)
            picks[k] = quint8(Combo1[k]->currentData().toInt());
}

// Storing must come before showing. When the index changes, the lists still hold the previous
// member's picks and m_current still names that member; ShowMarginPicks then moves m_current to
// the new one.
void frmMargin::lstPlayer_Click()
{
    if (m_loading)
        return;
    StoreMarginPicks();
    ShowMarginPicks();
}

// Warns when this week's team already appears in an earlier week; week 1 has no earlier week to
// compare. Equal positions mean equal codes, because every list is sorted alike. The choice is
// kept either way.
void frmMargin::Combo1_Click(int week)
{
    if (week < 1 || m_loading || m_filling)
        return;
    QComboBox* chosen = Combo1[week];
    if (chosen->currentIndex() < 0 || chosen->currentData().toInt() == 0)
        return;
    for (int k = 0; k < week; ++k) {
        if (Combo1[k]->currentIndex() == chosen->currentIndex()) {
            platform::MsgBox(QStringLiteral("This team has already been used !"), platform::OKOnly | platform::Critical,
                             QStringLiteral("Invalid Team"), this);
            return;
        }
    }
}

void frmMargin::cmdVerify_Click()
{
    // Stores first, so unsaved changes to the shown member count in the check.
    StoreMarginPicks();
    const QStringList names = MarginDuplicatePickNames(m_s.Players, m_s.PlayerCount, m_s.MarginStartWeek);
    const QString title = QStringLiteral("Check Pool For Duplicate Picks");
    if (!names.isEmpty())
        platform::MsgBox(QStringLiteral("The Following Player(s) Have Duplicate Picks:") + kTwoBreaks + nameLines(names),
                         platform::OKOnly | platform::Exclamation, title, this);
    else
        platform::MsgBox(QStringLiteral("No Players Have Made Duplicate Picks."), platform::OKOnly | platform::Information,
                         title, this);
}

void frmMargin::cmdMissing_Click()
{
    if (cboMissing->currentIndex() < 0)
        return;
    // The slot is 0-based: choosing week 6 gives slot 5, and the texts show 6 again.
    const int slot = cboMissing->currentData().toInt();
    StoreMarginPicks();
    BuildMarginList(m_s);
    const QStringList names = MarginMissingPickNames(m_s.Players, m_s.PlayerCount, m_s.MarginStartWeek, slot);
    const QString week = QString::number(slot + 1);
    const QString title = QStringLiteral("Missing Picks: Week ") + week;
    if (!names.isEmpty())
        platform::MsgBox(QStringLiteral("The Following Player(s) Have Not Made Picks For Week ") + week + kTwoBreaks +
                             nameLines(names),
                         platform::OKOnly | platform::Exclamation, title, this);
    else
        platform::MsgBox(QStringLiteral("Every Player Has Made a Pick For Week ") + week,
                         platform::OKOnly | platform::Information, title, this);
}

// Asks using the trimmed name, with the list's padded text as the title. Only the 17 week bytes
// are zeroed; the lists then show code 0.
void frmMargin::cmdErase_Click()
{
    if (lstPlayer->currentIndex() < 0)
        return;
    const int member = lstPlayer->currentData().toInt();
    if (member < 0 || member >= m_s.Players.size())
        return;
    const QString prompt = QStringLiteral("This option will erase ") + m_s.Players[member].PlayingName.trimmed() +
                           QStringLiteral("'s Margin picks for the entire season.") + kTwoBreaks +
                           QStringLiteral("Are you sure you would like to continue ?");
    if (platform::MsgBox(prompt, platform::YesNo | platform::Information, lstPlayer->currentText(), this) != platform::Yes)
        return;
    m_current = member;
    WeekBytes& picks = m_s.Players[member].MarginPick;
    std::fill(picks.begin(), picks.begin() + kWeekLists, 0);
    ShowMarginPicks();
}

// m_unloaded keeps a second done from storing and saving again. A failed save is only reported,
// and the window still closes.
void frmMargin::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    StoreMarginPicks();
    const StoreResult r = SavePlayers(m_s);
    if (!r.ok)
        platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, QString(), this);
}

void frmMargin::cmdOK_Click() { done(Accepted); }

// OK, Escape and the close box all pass here, so the picks are stored and saved even when the
// dialog is rejected.
void frmMargin::done(int r)
{
    Unload();
    CentredDialog::done(r);
}
