/*
 * Builds the reset dialog and carries out the reset it asks for. Four exclusive reset options
 * share one button group whose ids are the PoolResetOption values, and two independent check boxes
 * sit beside them. Toggle handlers keep the "new season" box consistent with the others. Choice()
 * reads the widgets, and onOk() turns that reading into two confirmations, one call to
 * ApplyPoolReset and a closing message. Cancel rejects without touching anything.
 */
#include "core/frmPoolReset.h"

#include "core/AppState.h"
#include "core/WindowGeometry.h"
#include "core/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Caption of all three message boxes that onOk shows.
const QString kTitle = QStringLiteral("Reset Pool Data");
constexpr auto kHelpPoolReset = platform::HelpTopic::ResetPoolData;

// Each call returns a fresh frame because a widget can sit in only one layout. The layout that
// receives it takes ownership.
QFrame* redLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: red; background-color: red;"));
    line->setFixedHeight(2);
    return line;
}

} // namespace

frmPoolReset::frmPoolReset(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    platform::EnterProgramFolder();
    setObjectName(QStringLiteral("frmPoolReset"));
    setWindowTitle(QStringLiteral("Reset NFL And Pool Data"));
    SetDesignSizeTwips(this, 6372, 5268);

    // Buttons in a QButtonGroup are exclusive by default, so at most one reset option is checked.
    // None is checked at first, which makes checkedId() return -1.
    m_options = new QButtonGroup(this);
    // The button id is the enum value itself, so Choice() can cast checkedId() straight back to a
    // PoolResetOption.
    auto option = [this](const char* name, const char* caption, int id) {
        auto* b = new QRadioButton(QLatin1String(caption));
        b->setObjectName(QLatin1String(name));
        m_options->addButton(b, id);
        return b;
    };
    QRadioButton* opReset =
        option("OpReset", "Reset Pool Data But Keep Players", int(PoolResetOption::ResetPoolData));
    QRadioButton* opResetAll =
        option("OpResetAll", "Remove Pool Players and Data", int(PoolResetOption::RemovePoolPlayers));
    QRadioButton* opResetSB =
        option("OpResetSB", "Reset Sports Box but Keep Players", int(PoolResetOption::ResetSportsBox));
    QRadioButton* opResetSBAll =
        option("OpResetSBAll", "Remove Sports Box and Data", int(PoolResetOption::RemoveSportsBox));
    ckResetDP = new QCheckBox(QStringLiteral("Reset Digit Pool Data"));
    ckResetDP->setObjectName(QStringLiteral("ckResetDP"));
    opNewSeason = new QCheckBox(QStringLiteral("Start a Brand New Season"));
    opNewSeason->setObjectName(QStringLiteral("opNewSeason"));

    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* cmdHelp = new QPushButton(QStringLiteral("Help"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* cmdOk = new QPushButton(QStringLiteral("Ok"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(opReset);
    layout->addWidget(opResetAll);
    layout->addWidget(redLine());
    layout->addWidget(opResetSB);
    layout->addWidget(opResetSBAll);
    layout->addWidget(redLine());
    layout->addWidget(ckResetDP);
    layout->addWidget(redLine());
    layout->addWidget(opNewSeason);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    layout->addLayout(buttons);

    // The new season takes the digit pool and the removal of the members
    // with it; keeping the players or untaking the digit pool leaves it.
    connect(opReset, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            opNewSeason->setChecked(false);
    });
    // Resetting the sports box keeps the players, so it clears the new season box, as opReset
    // does.
    connect(opResetSB, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            opNewSeason->setChecked(false);
    });
    connect(ckResetDP, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            opNewSeason->setChecked(false);
    });
    // These programmatic checks fire the other handlers, but none of them unchecks opNewSeason.
    // ckResetDP turns on, and opResetAll has no handler. If opReset was checked, the group
    // unchecks it and its handler gets on == false, which does nothing.
    connect(opNewSeason, &QCheckBox::toggled, this, [this, opResetAll](bool on) {
        if (on) {
            ckResetDP->setChecked(true);
            opResetAll->setChecked(true);
        }
    });

    connect(cmdOk, &QPushButton::clicked, this, &frmPoolReset::onOk);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The lambda captures nothing; the topic is a compile-time constant.
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpPoolReset); });
}

// Reads the current state of the widgets, with no side effects.
PoolResetChoice frmPoolReset::Choice() const
{
    PoolResetChoice c;
    const int id = m_options->checkedId();
    // -1 means no option is checked and maps to None. For example, with "OpResetSB" checked the id
    // is int(ResetSportsBox), which casts back to ResetSportsBox.
    c.option = id < 0 ? PoolResetOption::None : static_cast<PoolResetOption>(id);
    c.resetDigitPool = ckResetDP->isChecked();
    c.newSeason = opNewSeason->isChecked();
    return c;
}

void frmPoolReset::onOk()
{
    const PoolResetChoice choice = Choice();
    // When nothing is chosen, the dialog closes as accepted, with no questions and no reset.
    if (choice.IsEmpty()) {
        accept();
        return;
    }
    // No is the default: Enter twice must not wipe anything.
    const int style = platform::YesNo | platform::Exclamation | platform::DefaultButton2;
    // Both answers must be Yes. The || short-circuits, so a No to the first question skips the
    // second. Either No rejects the dialog before any data is touched.
    if (platform::MsgBox(QStringLiteral("By selecting this option, you will lose the specified data. "
                                        "Do you want to continue?"),
                         style, kTitle, this) != platform::Yes ||
        platform::MsgBox(QStringLiteral("One last chance to cancel. Are you sure you want to continue?"), style,
                         kTitle, this) != platform::Yes) {
        reject();
        return;
    }
    // Reached only after two Yes answers.
    const StoreResult r = ApplyPoolReset(m_state, choice);
    // On failure, error 75 is shown with the store's error text. Either way the dialog then closes
    // as accepted, so exec()'s result does not tell a failed reset from a successful one.
    if (!r.ok)
        frmMain::ShowErrorMessage(75, r.error);
    else
        platform::MsgBox(QStringLiteral("Specified Data Has Been Reset."), platform::OKOnly | platform::Information,
                         kTitle, this);
    accept();
}
