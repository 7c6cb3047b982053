/*
 * Builds the modal signup-page dialog: a pool-name box, a manager e-mail box and a posting-address
 * box, then a grid of field lines and a grid of pool lines. Each line is a three-button group,
 * each pool has a fee box, and each custom pool has a name box. The constructor does not call
 * Load, so the posting address is only filled in or shown once Load runs. Load resets the lines
 * and custom names and sets up the address from the configured host. Choices reads every group and
 * box into a PlayerSignupChoices, which the create button checks, writes as the page and opens.
 */
#include "website/frmCreatePlayerSignup.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/ReportOutput.h"
#include "core/WindowHelpers.h"
#include "core/frmOptions.h"   // MakerHostName
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Used both as the window title and as the title of the write-failure message in
// cmdcreatesignuppage_Click.
const QString kTitle = QStringLiteral("Player Signup 2017");
// Heads each three-button group and spans its three grid columns, over the buttons with ids 0, 1
// and 2.
const QString kChoiceHeads = QStringLiteral("Req.  Y      N");

// Field lines in the window's two columns: left, then right.
const int kLeftFields[] = {SignupRealName, SignupPhone, SignupReferredBy, SignupAddress};
const int kRightFields[] = {SignupPassword, SignupFees, SignupComment};
// Pool lines likewise.
const int kLeftPools[] = {SignupSeason, SignupWeekly, SignupBracket, SignupSurvivor, SignupSurvivorII,
                          SignupCustom1, SignupCustom2, SignupCustom3};
// As with the fields, every pool id must appear in one list, because Choices and setEveryLineLeft
// walk all of m_poolLines, m_feeBoxes and m_customNames.
const int kRightPools[] = {SignupHigh5, SignupMargin, SignupConference, SignupDigit, SignupLowPosition};

// Every text box of the window is made here, so each one gets its object name and the
// RefuseCharactersOutsideCodePage treatment in one place.
QLineEdit* NamedBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    RefuseCharactersOutsideCodePage(box);
    return box;
}

// The button ids are the positions 0 to 2 set by addLine. A group with nothing checked has
// checkedId() -1 and counts as Left.
SignupChoice ChoiceOf(const QButtonGroup* line)
{
    const int checked = line->checkedId();
    return checked < 0 ? SignupChoice::Left : static_cast<SignupChoice>(checked);
}

} // namespace

frmCreatePlayerSignup::frmCreatePlayerSignup(AppState& state, QWidget* parent)
    : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmCreatePlayerSignup"));
    setWindowTitle(kTitle);
    setModal(true);

    auto* top = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Player Signup Page Creation"), this);
    QFont big = heading->font();
    // The heading is one and a half times the default size, e.g. 8 pt becomes 12 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    top->addWidget(heading);

    auto* entries = new QGridLayout;
    txtnameOfpool = NamedBox(QStringLiteral("txtnameOfpool"), this);
    txtemail = NamedBox(QStringLiteral("txtemail"), this);
    entries->addWidget(new QLabel(QStringLiteral("Enter The Name Of Your Pool"), this), 0, 0);
    entries->addWidget(txtnameOfpool, 1, 0);
    entries->addWidget(new QLabel(QStringLiteral("Email Address the Manager Copy Goes To"), this), 0, 1);
    entries->addWidget(txtemail, 1, 1);
    Label5 = new QLabel(QStringLiteral("Enter Your CGI Path Processing Request"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    // The CGI path row is hidden here and shown only by Load for an own host.
    txthost = NamedBox(QStringLiteral("txthost"), this);
    KeepPlaceWhenHidden(Label5);
    KeepPlaceWhenHidden(txthost);
    Label5->hide();
    txthost->hide();
    entries->addWidget(Label5, 2, 0, 1, 2);
    entries->addWidget(txthost, 3, 0, 1, 2);
    top->addLayout(entries);

    top->addWidget(new QLabel(QStringLiteral("Check which fields you want created on Signup Page"), this));
    top->addWidget(new QLabel(QStringLiteral("Click Req button player must enter info,2nd to make optional"), this));

    // Field lines: two columns of Req., Y, N (with its caption).
    auto* fields = new QGridLayout;
    // Left lines use grid columns 0 to 2 and right lines use 4 to 6; column 3 is a fixed 24-pixel
    // gap between them.
    fields->addWidget(new QLabel(kChoiceHeads, this), 0, 0, 1, 3);
    fields->addWidget(new QLabel(kChoiceHeads, this), 0, 4, 1, 3);
    fields->setColumnMinimumWidth(3, 24);
    // Rows in each column restart at 1, below the heading row 0.
    int row = 1;
    for (int f : kLeftFields) {
        const SignupFieldLine& line = SignupFieldLineOf(f);
        m_fieldLines[f] = addLine(QLatin1String(line.control), QLatin1String(line.caption), line.offersRequired,
                                  line.offersOptional, fields, row++, 0);
    }
    row = 1;
    for (int f : kRightFields) {
        const SignupFieldLine& line = SignupFieldLineOf(f);
        m_fieldLines[f] = addLine(QLatin1String(line.control), QLatin1String(line.caption), line.offersRequired,
                                  line.offersOptional, fields, row++, 4);
    }
    // Stretch goes to the empty column 7, which keeps both groups packed to the left.
    fields->setColumnStretch(7, 1);
    top->addLayout(fields);

    // Pool lines: Req., Y, N (with its caption) and the fee box; the custom
    // lines also their pool's name.
    auto* pools = new QGridLayout;
    // Each pool group uses five grid columns: three buttons, the fee box at +3 and the custom name
    // at +4. The groups start at 0 and 6, so column 5 is the 24-pixel gap and column 10 the last
    // one used.
    for (int column : {0, 6}) {
        pools->addWidget(new QLabel(kChoiceHeads, this), 0, column, 1, 3);
        pools->addWidget(new QLabel(QStringLiteral("Fee"), this), 0, column + 3);
    }
    pools->setColumnMinimumWidth(5, 24);
    const auto addPool = [&](int p, int r, int column) {
        const SignupPoolLine& line = SignupPoolLineOf(p);
        // Pool lines always offer all three choices, unlike field lines, whose table says which
        // they offer.
        m_poolLines[p] = addLine(QLatin1String(line.control), QLatin1String(line.caption), true, true, pools, r, column);
        m_feeBoxes[p] = NamedBox(QLatin1String(line.feeBox), this);
        // Fee boxes start at "0", the same value cmdclear_Click restores.
        m_feeBoxes[p]->setText(QStringLiteral("0"));
        // Limits the fee box to the width of seven zeros plus a 12-pixel margin.
        m_feeBoxes[p]->setMaximumWidth(m_feeBoxes[p]->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
        pools->addWidget(m_feeBoxes[p], r, column + 3);
        // This relies on the custom pools having the highest ids. k counts up from 0 at
        // SignupCustom1 and must stay below kSignupCustomPools. The box is named with k + 1, so
        // SignupCustom1 gets txtpoolname1.
        if (p >= SignupCustom1) {
            const int k = p - SignupCustom1;
            m_customNames[k] = NamedBox(QStringLiteral("txtpoolname%1").arg(k + 1), this);
            pools->addWidget(m_customNames[k], r, column + 4);
        }
    };
    row = 1;
    for (int p : kLeftPools)
        addPool(p, row++, 0);
    row = 1;
    for (int p : kRightPools)
        addPool(p, row++, 6);
    pools->setColumnStretch(10, 1);
    top->addLayout(pools);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // No button is auto-default, so Enter in a text box presses none of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    cmdcreatesignuppage = button("cmdcreatesignuppage", QStringLiteral("Create Page"));
    cmdclear = button("cmdclear", QStringLiteral("Clear"));
    cmdhint = button("cmdhint", QStringLiteral("Hint"));
    Command1 = button("Command1", QStringLiteral("Cancel"));
    top->addLayout(buttons);

    connect(cmdcreatesignuppage, &QPushButton::clicked, this, &frmCreatePlayerSignup::cmdcreatesignuppage_Click);
    connect(cmdclear, &QPushButton::clicked, this, &frmCreatePlayerSignup::cmdclear_Click);
    connect(cmdhint, &QPushButton::clicked, this, &frmCreatePlayerSignup::cmdhint_Click);
    // Cancel rejects without reading or writing anything.
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    // Starts every line on its Left choice; Load repeats this for later openings.
    setEveryLineLeft();
}

QButtonGroup* frmCreatePlayerSignup::addLine(const QString& control, const QString& caption, bool offersRequired,
                                             bool offersOptional, QGridLayout* grid, int row, int column)
{
    // The three radio buttons of a line are exclusive within this group and sit in grid columns
    // column to column + 2. Their ids are 0, 1 and 2 in that order.
    auto* group = new QButtonGroup(this);
    group->setObjectName(control);
    for (int index = 0; index < 3; ++index) {
        // Only the third button carries the line's caption, so the text appears after the last
        // button.
        auto* b = new QRadioButton(index == 2 ? caption : QString(), this);
        b->setObjectName(QStringLiteral("%1(%2)").arg(control).arg(index));
        group->addButton(b, index);
        grid->addWidget(b, row, column + index);
        // When a line doesn't offer Req. or Y, that button is hidden but keeps its cell, so the
        // remaining buttons stay under their headings.
        if ((index == 0 && !offersRequired) || (index == 1 && !offersOptional)) {
            KeepPlaceWhenHidden(b);
            b->hide();
        }
    }
    return group;
}

void frmCreatePlayerSignup::setEveryLineLeft()
{
    // Checking the Left-valued button unchecks whichever button of the exclusive group was set
    // before.
    for (QButtonGroup* line : m_fieldLines)
        line->button(static_cast<int>(SignupChoice::Left))->setChecked(true);
    for (QButtonGroup* line : m_poolLines)
        line->button(static_cast<int>(SignupChoice::Left))->setChecked(true);
}

void frmCreatePlayerSignup::Load()
{
    setEveryLineLeft();
    for (QLineEdit* name : m_customNames)
        name->clear();
    const SignupPosting posting =
        SignupPostingFor(ReadPoolHost(m_state.IniPath), MakerHostName(),
                         HostScriptUrl(m_state.IniPath, QString::fromLatin1(kSignupScriptName)));
    // The three cases return at once. With no host set, only the message appears, and txthost
    // keeps whatever it held.
    switch (posting.host) {
    case SignupHost::None:
        platform::MsgBox(QStringLiteral("You didn't select who the Host is in the Options Screen"),
                         platform::OKOnly | platform::Information, QStringLiteral("Player Signup Form"), this);
        return;
    case SignupHost::Maker:
        // The maker's script address goes into the still-hidden box, so Choices carries it in
        // postingAddress without the user seeing it.
        txthost->setText(posting.address);
        return;
    case SignupHost::Own:
        // For an own host, the label and an emptied box appear and the user types the script path
        // there.
        Label5->show();
        txthost->clear();
        txthost->show();
        return;
    }
}

PlayerSignupChoices frmCreatePlayerSignup::Choices() const
{
    // Fees and names are taken as typed; checking them is left to CheckSignupChoices in the create
    // step.
    PlayerSignupChoices c;
    for (int f = 0; f < kSignupFieldCount; ++f)
        c.fields[f] = ChoiceOf(m_fieldLines[f]);
    for (int p = 0; p < kSignupPoolCount; ++p) {
        c.pools[p] = ChoiceOf(m_poolLines[p]);
        c.fees[p] = m_feeBoxes[p]->text();
    }
    for (int k = 0; k < kSignupCustomPools; ++k)
        c.customNames[k] = m_customNames[k]->text();
    c.poolName = txtnameOfpool->text();
    c.managerEmail = txtemail->text();
    c.postingAddress = txthost->text();
    return c;
}

void frmCreatePlayerSignup::cmdclear_Click()
{
    // Resets names, lines, fees and custom names, but leaves the posting address as Load set it.
    txtnameOfpool->clear();
    txtemail->clear();
    setEveryLineLeft();
    for (QLineEdit* fee : m_feeBoxes)
        fee->setText(QStringLiteral("0"));
    for (QLineEdit* name : m_customNames)
        name->clear();
}

void frmCreatePlayerSignup::cmdhint_Click()
{
    platform::MsgBox(QStringLiteral("If you set a option as Required, the player has to select the pool or enter "
                                    "info in the textbox before the signup goes through\r\n"
                                    "\r\n"
                                    "Required means included and required\r\n"
                                    "Yes means included, not required,\r\n"
                                    "No means Not Included\r\n"
                                    "\r\n"
                                    " After you import players, a file is created in your TxtFiles "
                                    "directory(signup2017.csv) that you can import into Excel that has all the "
                                    "player information"),
                     platform::OKOnly | platform::Information, QStringLiteral("Some Helpful Hints"), this);
}

void frmCreatePlayerSignup::cmdcreatesignuppage_Click()
{
    const PlayerSignupChoices c = Choices();
    // A refusal that tests true stops here with its own title and message, and nothing is written.
    if (const SignupRefusal refusal = CheckSignupChoices(c)) {
        platform::MsgBox(refusal.message, platform::OKOnly | platform::Information, refusal.title, this);
        return;
    }
    // The path is worked out before writing so that the failure message can name it.
    const QString path = WebPagePath(m_state, QString::fromLatin1(kSignupPageName));
    if (const StoreResult r = WritePlayerSignupPage(m_state, c); !r.ok) {
        platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation, kTitle, this);
        return;
    }
    // The page is opened only after a successful write; the dialog stays open for further changes.
    platform::ShellOpen(path);
}
