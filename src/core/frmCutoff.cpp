/*
 * Builds the "Cut-off Options" dialog and the plain helpers behind it: the lists offered in its
 * editable boxes, reading and writing the seven keys of [Cutoff], and the server clock address.
 * The constructor builds the widgets and sets the defaults, no deadline and no redirect, then
 * calls load, which overrides them from the settings file. Toggling the deadline or redirect
 * choice shows or hides the redirect widgets. onOk fills a CutoffSettings that starts with every
 * key "None", writes all seven keys and closes the dialog.
 */
#include "core/frmCutoff.h"

#include "core/AppState.h"
#include "core/SettingsWrites.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "core/frmMain.h"
#include "core/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The settings section every key in this file is read from and written to.
const QString kCutoff = QStringLiteral("Cutoff");
constexpr auto kHelpCutoff = platform::HelpTopic::WebEntryCutoff;

// Builds an editable box whose typed text is never added to its list. With no entry selected, the
// edit field shows initialText as a hint instead of the first entry.
QComboBox* listBox(const QString& name, const QStringList& entries, const QString& initialText)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(initialText);
    // Wide enough for the longest entry and for the hint it starts with.
    qsizetype longest = initialText.size();
    for (const QString& e : entries)
        longest = std::max(longest, e.size());
    // For example, the weekday box holds "Day of Week" (11 characters) and "Wednesday" (9), so it
    // is sized for 12 characters.
    box->setMinimumContentsLength(int(longest) + 1);
    return box;
}

QLabel* serverTimeLabel()
{
    // A new label is made on each call because a widget can sit in only one cell of the grid.
    auto* l = new QLabel(QStringLiteral("Server Time"));
    l->setStyleSheet(QStringLiteral("color: red;"));
    return l;
}

} // namespace

QStringList CutoffDates(const QDate& today)
{
    QStringList l;
    l.reserve(501);
    // i runs from 0 to 500, so the list has 501 dates with today first; addDays carries across
    // month and year ends.
    for (int i = 0; i <= 500; ++i)
        l << today.addDays(i).toString(QStringLiteral("MM/dd/yyyy"));
    return l;
}

QStringList CutoffWeekdays()
{
    return {QStringLiteral("Thursday"), QStringLiteral("Sunday"), QStringLiteral("Saturday"),
            QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
            QStringLiteral("Friday")};
}

QStringList CutoffTimes()
{
    QStringList l;
    l.reserve(1440);
    // 24 × 60 = 1440 entries, each zero-padded to two digits: hour 7, minute 5 gives "07:05".
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m)
            l << QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    return l;
}

QStringList CutoffZones()
{
    return {QStringLiteral("ADT"),  QStringLiteral("AKDT"), QStringLiteral("AKST"), QStringLiteral("AST"),
            QStringLiteral("AT"),   QStringLiteral("CDT"),  QStringLiteral("CST"),  QStringLiteral("CT"),
            QStringLiteral("EDT"),  QStringLiteral("EGST"), QStringLiteral("EGT"),  QStringLiteral("EST"),
            QStringLiteral("ET"),   QStringLiteral("GMT"),  QStringLiteral("HADT"), QStringLiteral("HAST"),
            QStringLiteral("MDT"),  QStringLiteral("MST"),  QStringLiteral("MT"),   QStringLiteral("NDT"),
            QStringLiteral("NST"),  QStringLiteral("PDT"),  QStringLiteral("PMDT"), QStringLiteral("PMST"),
            QStringLiteral("PST"),  QStringLiteral("PT"),   QStringLiteral("WGST"), QStringLiteral("WGT")};
}

bool IsWeekdayName(const QString& text)
{
    static const QStringList kDays = {QStringLiteral("MONDAY"),   QStringLiteral("TUESDAY"),
                                      QStringLiteral("WEDNESDAY"), QStringLiteral("THURSDAY"),
                                      QStringLiteral("FRIDAY"),   QStringLiteral("SATURDAY"),
                                      QStringLiteral("SUNDAY")};
    // The text is compared upper-cased, so "sunday" and "SUNDAY" match, while "Sun" or a name with
    // spaces around it does not.
    return kDays.contains(text.toUpper());
}

CutoffSettings ReadCutoffSettings(const QString& ini)
{
    // Every key defaults to "None"; the buffer size, 25 or 75, limits how much of a value is read
    // back.
    auto read = [&ini](const char* key, int size) {
        return platform::GetPrivateProfileString(kCutoff, QLatin1String(key), QStringLiteral("None"), size, ini);
    };
    CutoffSettings c;
    c.cutoff = read("cutoff", 25);
    c.cutdateserv = read("cutdateserv", 25);
    c.cuttimeserv = read("cuttimeserv", 25);
    c.cutdatesheet = read("cutdatesheet", 25);
    c.cuttimesheet = read("cuttimesheet", 25);
    c.cutzone = read("cutzone", 25);
    c.redirect = read("redirect", 75);
    return c;
}

platform::FileResult WriteCutoffSettings(const CutoffSettings& c, const QString& ini)
{
    // SettingsWrites collects the outcome of each write to ini, and result() gives the combined
    // outcome once all seven keys have been tried.
    SettingsWrites writes(ini);
    auto put = [&](const char* key, const QString& value) { writes.write(kCutoff, QLatin1String(key), value); };
    put("cutoff", c.cutoff);
    put("cutdateserv", c.cutdateserv);
    put("cuttimeserv", c.cuttimeserv);
    put("cutdatesheet", c.cutdatesheet);
    put("cuttimesheet", c.cuttimesheet);
    put("cutzone", c.cutzone);
    put("redirect", c.redirect);
    return writes.result();
}

QString ServerClockUrl()
{
    // The clock page lies on the maker's host and is reached over plain http.
    return QStringLiteral("http://") + MakerHostName() + QStringLiteral("/clock.php");
}

// ---------------------------------------------------------------------------

frmCutoff::frmCutoff(AppState& state, QWidget* parent, const QDate& today) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmCutoff"));
    setWindowTitle(QStringLiteral("Cut-off Options"));
    SetDesignSizeTwips(this, 7476, 8256);

    auto* intro = new QLabel(QStringLiteral(
        "Select what the deadline is for your players to submit their picks. Once the deadline has passed, "
        "your players will no longer be able to enter picks."));
    intro->setWordWrap(true);

    // The date and time lists are built once here and shared by several boxes.
    const QStringList dates = CutoffDates(today);
    const QStringList times = CutoffTimes();

    auto* deadline = new QGroupBox(QStringLiteral("Web Entry Deadline Options"));
    auto* grid = new QGridLayout(deadline);
    opcutoff = new QButtonGroup(this);
    // The captions' indexes become the group ids: 0 for no deadline, 1 for a fixed date, 2 for a
    // weekly deadline.
    const char* const kCaptions[] = {"Do Not Use A Web Entry Deadline", "Use A Web Entry Deadline of:",
                                     "Use A Reacurring Deadline"};
    QRadioButton* options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] = new QRadioButton(QLatin1String(kCaptions[i]));
        options[i]->setObjectName(QStringLiteral("opcutoff(%1)").arg(i));
        opcutoff->addButton(options[i], i);
    }
    cbodate = listBox(QStringLiteral("cbodate"), dates, QStringLiteral("mm/dd/yy"));
    cbotime = listBox(QStringLiteral("cbotime"), times, QStringLiteral("hh:mm"));
    cbodate2 = listBox(QStringLiteral("cbodate2"), CutoffWeekdays(), QStringLiteral("Day of Week"));
    cbotime2 = listBox(QStringLiteral("cbotime2"), times, QStringLiteral("hh:mm"));
    // The pick sheet may show a weekday as well as a date, so its list holds the weekdays first,
    // then the 501 dates.
    cbodate3 = listBox(QStringLiteral("cbodate3"), CutoffWeekdays() + dates, QStringLiteral("mm/dd/yy"));
    cbotime3 = listBox(QStringLiteral("cbotime3"), times, QStringLiteral("hh:mm"));
    cbozone = listBox(QStringLiteral("cbozone"), CutoffZones(), QStringLiteral("Zone"));

    grid->addWidget(options[0], 0, 0, 1, 6);
    grid->addWidget(options[1], 1, 0, 1, 6);
    grid->addWidget(cbodate, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("at")), 2, 2);
    grid->addWidget(cbotime, 2, 3);
    grid->addWidget(serverTimeLabel(), 2, 4);
    grid->addWidget(options[2], 3, 0, 1, 6);
    grid->addWidget(cbodate2, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("at")), 4, 2);
    grid->addWidget(cbotime2, 4, 3);
    grid->addWidget(serverTimeLabel(), 4, 4);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 5, 0, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("Show On Pick Sheet Page")), 6, 0, 1, 6);
    grid->addWidget(cbodate3, 7, 1);
    grid->addWidget(new QLabel(QStringLiteral("at")), 7, 2);
    grid->addWidget(cbotime3, 7, 3);
    grid->addWidget(cbozone, 7, 4);

    m_redirectFrame = new QGroupBox(QStringLiteral("Redirect Options"));
    m_redirectFrame->setObjectName(QStringLiteral("fraRedirect"));
    auto* redirectLayout = new QVBoxLayout(m_redirectFrame);
    opredirect = new QButtonGroup(this);
    auto* none = new QRadioButton(QStringLiteral("None"));
    none->setObjectName(QStringLiteral("opredirect(0)"));
    auto* immediate = new QRadioButton(QStringLiteral("Immediate Redirect"));
    immediate->setObjectName(QStringLiteral("opredirect(1)"));
    opredirect->addButton(none, 0);
    opredirect->addButton(immediate, 1);
    m_redirectLabel = new QLabel(QStringLiteral("Redirect URL: (be sure to include the http://)"));
    m_redirectLabel->setObjectName(QStringLiteral("lblRedirect"));
    txtredirect = new QLineEdit;
    txtredirect->setObjectName(QStringLiteral("txtredirect"));
    RefuseCharactersOutsideCodePage(txtredirect);
    redirectLayout->addWidget(none);
    redirectLayout->addWidget(immediate);
    redirectLayout->addWidget(m_redirectLabel);
    redirectLayout->addWidget(txtredirect);

    auto* cmdHelp = new QPushButton(QStringLiteral("Help"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* cmdOk = new QPushButton(QStringLiteral("Ok"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    auto* cmdServerTime = new QPushButton(QStringLiteral("What Is Current Server Time"));
    cmdServerTime->setObjectName(QStringLiteral("cmdServerTime"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdServerTime);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(deadline);
    layout->addWidget(m_redirectFrame);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmCutoff::onOk);
    // Cancel rejects without writing anything.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] {
        // The program folder is made current before the help topic is shown.
        platform::EnterProgramFolder();
        platform::ShowHelpContext(kHelpCutoff);
    });
    connect(cmdServerTime, &QPushButton::clicked, this, [] { platform::ShellOpen(ServerClockUrl()); });
    // idToggled fires twice on a switch, once for the button turned off and once for the one
    // turned on. The handlers read only the checked id, so both calls end in the same visibility.
    connect(opcutoff, &QButtonGroup::idToggled, this, [this](int, bool) { onDeadlineChoice(); });
    connect(opredirect, &QButtonGroup::idToggled, this, [this](int, bool) { onRedirectChoice(); });

    options[0]->setChecked(true);
    none->setChecked(true);
    // The defaults are checked after the signals are connected, so their toggles already update
    // visibility; these calls make sure of the starting state before load.
    onDeadlineChoice();
    onRedirectChoice();
    // load runs last so the saved settings override these defaults; the buttons it checks fire the
    // same handlers.
    load();
}

void frmCutoff::load()
{
    const CutoffSettings c = ReadCutoffSettings(m_state.IniPath);
    // Only a cutoff of exactly "None", which is also what a missing key reads as, keeps the
    // defaults. Any other value counts as a deadline in use.
    if (c.cutoff == QLatin1String("None"))
        return;
    // A weekday name as the server date means a weekly deadline, option 2. Any other text, a date
    // or not, goes into option 1's fixed-date boxes.
    if (IsWeekdayName(c.cutdateserv)) {
        opcutoff->button(2)->setChecked(true);
        cbodate2->setEditText(c.cutdateserv);
        cbotime2->setEditText(c.cuttimeserv);
    } else {
        opcutoff->button(1)->setChecked(true);
        cbodate->setEditText(c.cutdateserv);
        cbotime->setEditText(c.cuttimeserv);
    }
    // setEditText shows the saved text exactly as read, whether or not it is one of the list's
    // entries.
    cbodate3->setEditText(c.cutdatesheet);
    cbotime3->setEditText(c.cuttimesheet);
    cbozone->setEditText(c.cutzone);
    if (c.redirect != QLatin1String("None")) {
        opredirect->button(1)->setChecked(true);
        txtredirect->setText(c.redirect);
    }
}

void frmCutoff::onDeadlineChoice()
{
    // The redirect options apply only when a deadline is in use, so their frame is hidden for "Do
    // Not Use A Web Entry Deadline".
    m_redirectFrame->setVisible(opcutoff->checkedId() == 1 || opcutoff->checkedId() == 2);
}

void frmCutoff::onRedirectChoice()
{
    // The address field and its label show only for "Immediate Redirect".
    const bool immediate = opredirect->checkedId() == 1;
    m_redirectLabel->setVisible(immediate);
    txtredirect->setVisible(immediate);
}

void frmCutoff::onOk()
{
    // Because every key starts as "None", choice 0 writes "None" to all seven keys, clearing an
    // earlier deadline and redirect.
    CutoffSettings c;   // every key "None"
    const int choice = opcutoff->checkedId();
    if (choice == 1 || choice == 2) {
        c.cutoff = QStringLiteral("yes");
        // Option 1 takes the fixed-date boxes and option 2 the weekday boxes. Each box's edit text
        // is written as shown, without being checked against its list.
        c.cutdateserv = (choice == 1 ? cbodate : cbodate2)->currentText();
        c.cuttimeserv = (choice == 1 ? cbotime : cbotime2)->currentText();
        c.cutdatesheet = cbodate3->currentText();
        c.cuttimesheet = cbotime3->currentText();
        c.cutzone = cbozone->currentText();
        if (opredirect->checkedId() == 1) {
            c.redirect = txtredirect->text();
            if (c.redirect.left(7).toUpper() != QLatin1String("HTTP://"))
                platform::MsgBox(QStringLiteral("you need to include the prefix http://"), platform::OKOnly,
                                 QString(), this);
        }
    }
    // The outcome of the write, failed or not, goes to ReportSettingsWrite, and the dialog is
    // accepted either way.
    ReportSettingsWrite(WriteCutoffSettings(c, m_state.IniPath));
    accept();
}
