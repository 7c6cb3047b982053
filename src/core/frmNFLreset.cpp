/*
 * Builds a dialog with two radio choices for resetting the NFL data and, on Ok, asks two Yes/No
 * questions before calling ApplyNFLReset with the chosen option. The radio ids in m_options are
 * the NFLResetOption values themselves, so Choice turns the checked id straight back into the
 * option, and an empty selection becomes None. onOk reports a failed store through
 * frmMain::ShowErrorMessage and a success with a message naming what was cleared.
 */
#include "core/frmNFLreset.h"

#include "core/AppState.h"
#include "core/WindowGeometry.h"
#include "core/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Caption of the question, error-free result and confirmation boxes; it differs from the window's
// own caption set in the constructor.
const QString kTitle = QStringLiteral("Reset NFL Data");
}

frmNFLreset::frmNFLreset(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    platform::EnterProgramFolder();
    setObjectName(QStringLiteral("frmNFLreset"));
    setWindowTitle(QStringLiteral("Reset NFL File"));
    SetDesignSizeTwips(this, 5880, 2784);

    m_options = new QButtonGroup(this);
    auto* option1 = new QRadioButton(QStringLiteral("Reset NFL Data But Keep Schedule"));
    option1->setObjectName(QStringLiteral("Option1"));
    auto* option2 = new QRadioButton(QStringLiteral("Reset Everything (Data and Schedule)"));
    option2->setObjectName(QStringLiteral("Option2"));
    // The button ids are the enum values, which is what lets Choice cast checkedId back to an
    // option without a lookup table.
    m_options->addButton(option1, int(NFLResetOption::KeepSchedule));
    m_options->addButton(option2, int(NFLResetOption::Everything));

    auto* cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* cmdOk = new QPushButton(QStringLiteral("Ok"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(option1);
    layout->addWidget(option2);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmNFLreset::onOk);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

NFLResetOption frmNFLreset::Choice() const
{
    // checkedId is -1 while neither button is checked, as when the window first opens, since the
    // constructor checks neither.
    const int id = m_options->checkedId();
    return id < 0 ? NFLResetOption::None : static_cast<NFLResetOption>(id);
}

void frmNFLreset::onOk()
{
    const NFLResetOption choice = Choice();
    // Ok with nothing chosen closes as accepted without asking anything or touching the data.
    if (choice == NFLResetOption::None) {
        accept();
        return;
    }
    // No is the default: Enter twice must not wipe anything.
    const int style = platform::YesNo | platform::Exclamation | platform::DefaultButton2;
    if (platform::MsgBox(QStringLiteral("By selecting this option, you will lose all NFL data. "
                                        "Do you want to continue?"),
                         style, kTitle, this) != platform::Yes)
        return;   // the window stays open
    if (platform::MsgBox(QStringLiteral("One last chance to cancel. Are you sure you want to continue?"), style,
                         kTitle, this) != platform::Yes) {
        reject();
        return;
    }
    // Reached only after two Yes answers, so choice is KeepSchedule or Everything here; the window
    // closes as accepted whether the store worked or not.
    const StoreResult r = ApplyNFLReset(m_state, choice);
    if (!r.ok)
        frmMain::ShowErrorMessage(75, r.error);
    else if (choice == NFLResetOption::Everything)
        platform::MsgBox(QStringLiteral("You are now ready to input a new season."),
                         platform::OKOnly | platform::Information, QStringLiteral("NFL Season Deleted"), this);
    else
        platform::MsgBox(QStringLiteral("All Team Data has been reset."), platform::OKOnly | platform::Information,
                         QStringLiteral("NFL Team Data Deleted"), this);
    accept();
}
