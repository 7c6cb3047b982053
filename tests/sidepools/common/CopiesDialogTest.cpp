// The side pools' copies dialog and its answers through the owner's variables.
#include "sidepools/common/CopiesDialog.h"
#include "support/TestProgramFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

namespace copies_dialog_test_unit {

namespace {

// Each case builds one dialog of the given kind and runs its steps. It then presses OK, or Cancel
// when cancel is set, and lists the copies, printer and web-page values the owner should hold
// afterwards.
struct CopiesCase {
    const char* name;
    CopiesDialogKind kind;
    std::function<void(CopiesDialog&)> steps;   // then OK, or Cancel when cancel is set
    bool cancel;
    // The copies value expected in the owner; -1 means the dialog left the owner's starting value
    // alone.
    int copies;
    bool printer;
    bool webPage;
};

// The first two cases show that the survivor kinds open on the web page and leave copies
// untouched. The sports-box kind opens on the printer with 1 copy, so OK at once gives 1 and
// printer.
const CopiesCase kCases[] = {
    {"SurvivorOkAtOnceWebPage", CopiesDialogKind::Survivor, [](CopiesDialog&) {}, false, -1, false, true},
    {"Survivor2OkAtOnceWebPage", CopiesDialogKind::Survivor2, [](CopiesDialog&) {}, false, -1, false, true},
    {"SportsBoxOkAtOncePrinterOneCopy", CopiesDialogKind::SportsBox, [](CopiesDialog&) {}, false, 1, true, false},
    {"ScrollBarAtZero", CopiesDialogKind::Survivor,
     [](CopiesDialog& d) {
         d.SelectOutput(CopiesDialog::Printer);
         // Setting the scroll bar to 0 carries straight through to the answer as 0 copies.
         d.hsbCopies->setValue(0);
     },
     false, 0, true, false},
    {"OnePerPlayerWithTwentyFivePlayers", CopiesDialogKind::Survivor,
     [](CopiesDialog& d) {
         // The scroll bar says 7, but checking "One Per Player" makes the answer 25, the player
         // count passed to the constructor.
         d.SelectOutput(CopiesDialog::Printer);
         d.hsbCopies->setValue(7);
         d.ckOnePerPlayer->setChecked(true);
         d.ckOnePerPlayer_Click();
     },
     false, 25, true, false},
    {"SportsBoxOnePerPlayerThenCleared", CopiesDialogKind::SportsBox,
     [](CopiesDialog& d) {
         // No SelectOutput here, since the sports-box kind already starts on the printer. Clearing
         // the box again brings the answer back to the scroll bar's 4.
         d.hsbCopies->setValue(4);
         d.ckOnePerPlayer->setChecked(true);
         d.ckOnePerPlayer_Click();
         d.ckOnePerPlayer->setChecked(false);
         d.ckOnePerPlayer_Click();
     },
     false, 4, true, false},
    {"CancelAfterPrinterAndThree", CopiesDialogKind::Survivor2,
     [](CopiesDialog& d) {
         // Cancel gives 0 copies and neither output, whatever was chosen before it.
         d.SelectOutput(CopiesDialog::Printer);
         d.hsbCopies->setValue(3);
     },
     true, 0, false, false},
};

class CopiesDialogCases : public testing::TestWithParam<CopiesCase> {};

TEST_P(CopiesDialogCases, Answer)
{
    const CopiesCase& c = GetParam();
    CopiesAnswerVars owner;
    owner.copies = -1;   // untouched unless the dialog sets it
    // The 25 is the player count that "One Per Player" turns into the number of copies.
    CopiesDialog d(c.kind, owner, 25);
    // The steps run before the closing click, so the click reads the state they left.
    c.steps(d);
    if (c.cancel)
        d.cmdCancel_Click();
    else
        d.cmdOK_Click();
    EXPECT_EQ(owner.copies, c.copies);
    EXPECT_EQ(owner.printer, c.printer);
    EXPECT_EQ(owner.webPage, c.webPage);
}

INSTANTIATE_TEST_SUITE_P(Copies, CopiesDialogCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CopiesCase>& i) { return std::string(i.param.name); });

// Checks the window's name and title-less frame, its starting values, and which copy controls show
// for each output. It also checks how the scroll bar and the "One Per Player" box affect each
// other.
TEST(CopiesDialog, LookAndShownControls)
{
    CopiesAnswerVars owner;
    CopiesDialog d(CopiesDialogKind::Survivor, owner, 10);
    EXPECT_EQ(d.objectName(), "frmSCopies");
    EXPECT_TRUE(d.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowTitleHint);
    // The dialog opens on 1 copy with the web page chosen. The copy controls stay hidden until the
    // printer is selected.
    EXPECT_EQ(d.txtCopies->text(), "1");
    EXPECT_TRUE(d.opOutput[CopiesDialog::WebPage]->isChecked());
    EXPECT_TRUE(d.txtCopies->isHidden());
    EXPECT_TRUE(d.ckOnePerPlayer->isHidden());
    d.SelectOutput(CopiesDialog::Printer);
    EXPECT_FALSE(d.txtCopies->isHidden());
    EXPECT_FALSE(d.lblCopies->isHidden());
    EXPECT_EQ(d.lblCopies->text(), "Select # of Copies to print");
    // Checking "One Per Player" hides the scroll bar, so the player count stands in for a chosen
    // number.
    d.ckOnePerPlayer->setChecked(true);
    d.ckOnePerPlayer_Click();
    EXPECT_TRUE(d.hsbCopies->isHidden());
    // Moving the scroll bar clears "One Per Player" (the number shown was 1).
    d.hsbCopies->setValue(6);
    EXPECT_FALSE(d.ckOnePerPlayer->isChecked());
    EXPECT_EQ(d.txtCopies->text(), "6");
    // Moving it away from 0 leaves the box as it is.
    d.hsbCopies->setValue(0);
    // The box is checked again by hand while the bar sits at 0, which sets up the 0-to-2 move
    // below.
    d.ckOnePerPlayer->setChecked(true);
    d.hsbCopies->setValue(2);
    EXPECT_TRUE(d.ckOnePerPlayer->isChecked());
}

// ShowCopiesDialog answers from a queue rather than waiting for a user. With nothing queued it
// behaves as Cancel.
TEST(CopiesDialog, ScriptedAnswers)
{
    TestProgramFolder folder;
    CopiesAnswerVars owner;
    ShowCopiesDialog(CopiesDialogKind::Survivor, owner, 12);   // nothing queued: Cancel
    EXPECT_EQ(owner.copies, 0);
    EXPECT_FALSE(owner.printer || owner.webPage);
    // The queued printer answer asks for 0 copies with the flag set. The result is the player
    // count 12, as "One Per Player" gives in the dialog itself.
    QueueCopiesAnswer(CopiesAnswer::ToPrinter(0, true));
    ShowCopiesDialog(CopiesDialogKind::Survivor, owner, 12);
    EXPECT_EQ(owner.copies, 12);
    EXPECT_TRUE(owner.printer);
    // A web-page answer clears printer and sets webPage, but leaves copies at the 12 from the
    // previous answer.
    QueueCopiesAnswer(CopiesAnswer::WebPage());
    ShowCopiesDialog(CopiesDialogKind::Survivor2, owner, 12);
    EXPECT_TRUE(owner.webPage);
    EXPECT_FALSE(owner.printer);
    EXPECT_EQ(owner.copies, 12);   // a web page leaves the number alone
}

} // namespace

} // namespace copies_dialog_test_unit
