/*
 * Exercises the output-destination dialog, the output-format chooser and the pool-sorts window
 * against a shared AppState. Each dialog is driven by button clicks, direct calls and queued
 * scripted answers. The fixture turns platform dialog scripting on and empties the recorded
 * message boxes and queued answers before each test and again after it, so nothing left by one
 * test is seen by the next. Each test gets a fresh AppState. Most tests build a dialog on that
 * state, act on it, then read back the flags the dialog wrote, and check platform::ShownDialogs
 * for any message box it raised.
 */
#include "core/OutputDialogs.h"
#include "platform/Dialogs.h"
#include "support/ControlPlaces.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>

namespace output_dialogs_test_unit {

namespace {

class OutputDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Scripting is switched on before the state is built; the tests later read any message box
        // back through ShownDialogs instead of waiting on a user.
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
        ClearQueuedOutputAnswers();
        s = std::make_unique<AppState>();
    }
    void TearDown() override
    {
        // Teardown undoes setup in reverse order, leaving scripting off for whatever runs after
        // the fixture.
        ClearQueuedOutputAnswers();
        platform::ClearShownDialogs();
        platform::ScriptDialogs(false);
    }
    // Snapshot of the four destination flags; the defaulted equality lets one EXPECT_EQ compare
    // all four at once.
    struct Flags {
        bool text, printer, clip, web;
        bool operator==(const Flags&) const = default;
    };
    // Reads the flags in the order text file, printer, clipboard, web page, which is the same
    // order as the OpOutput indices 0 to 3 used below.
    Flags flags() const { return {s->OutputToTextFile, s->OutputToPrinter, s->OutputToClipboard, s->OutputToWebPage}; }

    std::unique_ptr<AppState> s;
};

// Returns whether the count label is shown, and as a side check expects the tick box, scroll bar
// and caption to match it, so the four copies controls can never drift apart unnoticed. isHidden
// is read rather than isVisible so the helper also works on a dialog that has never been shown.
bool copiesControlsShown(const frmPNFLResults& d)
{
    const bool shown = !d.lblNumCopies->isHidden();
    EXPECT_EQ(!d.CkNum->isHidden(), shown);
    EXPECT_EQ(!d.hsbNumCopies->isHidden(), shown);
    EXPECT_EQ(!d.lblCopies->isHidden(), shown);
    return shown;
}

} // namespace

// A fresh dialog starts on Web Page with the copies controls hidden; they appear only while
// Printer is chosen, whether it is chosen by a click or by SelectOutput.
TEST_F(OutputDialogs, SendOutputToOpensOnWebPageWithTheCopiesHidden)
{
    frmPNFLResults d(*s);
    EXPECT_TRUE(d.windowTitle().isEmpty());
    EXPECT_EQ(d.Frame1->title(), "Send Output To:");
    const char* captions[] = {"Text File", "Printer", "Clipboard", "Web Page"};
    for (int i = 0; i < 4; ++i) {
        // The radio buttons are looked up by object name with the index in parentheses, in the
        // same order as the OpOutput array.
        auto* op = d.findChild<QRadioButton*>(QStringLiteral("OpOutput(%1)").arg(i));
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->text(), captions[i]);
    }
    ASSERT_NE(d.findChild<QCheckBox*>("CkNum"), nullptr);
    ASSERT_NE(d.findChild<QLabel*>("lblNumCopies"), nullptr);
    ASSERT_NE(d.findChild<QScrollBar*>("hsbNumCopies"), nullptr);
    EXPECT_EQ(d.findChild<QPushButton*>("cmdOK")->text(), "&OK");
    EXPECT_EQ(d.findChild<QPushButton*>("cmdCancel")->text(), "&Cancel");
    EXPECT_EQ(d.lblCopies->text(), "Select # of Copies If Printing");

    EXPECT_TRUE(d.OpOutput[3]->isChecked());
    EXPECT_EQ(d.lblNumCopies->text(), "1");
    // The count runs from 0 to 200, starts at 1 copy and pages by 5.
    EXPECT_EQ(d.hsbNumCopies->minimum(), 0);
    EXPECT_EQ(d.hsbNumCopies->maximum(), 200);
    EXPECT_EQ(d.hsbNumCopies->pageStep(), 5);
    EXPECT_EQ(d.hsbNumCopies->value(), 1);
    EXPECT_FALSE(copiesControlsShown(d));

    d.OpOutput[1]->click();
    EXPECT_TRUE(copiesControlsShown(d));
    d.OpOutput[2]->click();
    EXPECT_FALSE(copiesControlsShown(d));
    d.SelectOutput(frmPNFLResults::Printer);
    EXPECT_TRUE(copiesControlsShown(d));
    d.SelectOutput(frmPNFLResults::TextFile);
    EXPECT_FALSE(copiesControlsShown(d));
}

// Choosing the printer shows the copies controls where they always stand:
// the frame, the choices and the buttons do not move.
TEST_F(OutputDialogs, ChoosingPrinterMovesNothing)
{
    frmPNFLResults d(*s);
    d.show();
    // Control places are captured while the copies controls are still hidden and compared after
    // Printer shows them; an empty MovedControls list means no control shifted.
    const auto before = ControlPlaces(&d);
    const QSize size = d.size();
    d.OpOutput[frmPNFLResults::Printer]->click();
    EXPECT_TRUE(d.hsbNumCopies->isVisible());
    auto after = ControlPlaces(&d);
    EXPECT_EQ(MovedControls(before, after), QStringList());
    EXPECT_EQ(d.size(), size);
    d.hsbNumCopies->setValue(200);   // a wider count keeps its box
    // Leaving Printer and coming back hides and reshows the controls; this time the baseline is
    // the layout taken after the first show.
    d.OpOutput[frmPNFLResults::Clipboard]->click();
    d.OpOutput[frmPNFLResults::Printer]->click();
    EXPECT_EQ(MovedControls(after, ControlPlaces(&d)), QStringList());
}

TEST_F(OutputDialogs, OkSetsTheChosenFlagAndLeavesTheOthers)
{
    // For each destination, OK is expected to accept the dialog and set only that destination's
    // flag, and no case may raise a message box.
    struct Case { int option; Flags expected; };
    // Every flag but the chosen one starts as the one before it left them:
    // the clipboard flag is set beforehand to show it is not touched.
    const Case cases[] = {
        {frmPNFLResults::TextFile, {true, false, true, false}},
        {frmPNFLResults::Printer, {false, true, true, false}},
        {frmPNFLResults::Clipboard, {false, false, true, false}},
        {frmPNFLResults::WebPage, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        // The state is reset on every pass because each dialog's OK writes into the shared state
        // that the next dialog is built on.
        s->OutputToTextFile = s->OutputToPrinter = s->OutputToWebPage = false;
        s->OutputToClipboard = true;
        frmPNFLResults d(*s);
        d.SelectOutput(c.option);
        d.cmdOK->click();
        // The option number is streamed into the failure message to show which case failed.
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.option;
        EXPECT_EQ(flags(), c.expected) << c.option;
    }
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(OutputDialogs, PrinterTakesTheShownCountAndTheOnePerPlayerTick)
{
    frmPNFLResults d(*s);
    d.SelectOutput(frmPNFLResults::Printer);
    // Moving the bar to 7 updates the label at once; OK with Printer then stores 7 in
    // CopiesToPrint and leaves OnePerPlayer false.
    d.hsbNumCopies->setValue(7);
    EXPECT_EQ(d.lblNumCopies->text(), "7");
    d.cmdOK->click();
    EXPECT_TRUE(s->OutputToPrinter);
    EXPECT_EQ(s->CopiesToPrint, 7);
    EXPECT_FALSE(s->OnePerPlayer);
}

TEST_F(OutputDialogs, PrinterWithoutCountIsRefusedUntilOnePerPlayerIsTicked)
{
    // This starts at 9 so the test can tell that a refused OK left CopiesToPrint untouched.
    s->CopiesToPrint = 9;
    frmPNFLResults d(*s);
    d.show();
    d.SelectOutput(frmPNFLResults::Printer);
    // A count of 0 with the tick box clear is the combination OK refuses.
    d.hsbNumCopies->setValue(0);
    EXPECT_EQ(d.lblNumCopies->text(), "0");
    d.cmdOK->click();
    // Exactly one OK-only exclamation box is expected, with the dialog still open and no flag
    // written.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Incomplete Data");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You need to specify the number\r\nof copies to print");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Exclamation);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(s->OutputToPrinter);
    EXPECT_EQ(s->CopiesToPrint, 9);

    // Ticking the box makes 0 acceptable: OK then closes the dialog, sets the printer flag and
    // OnePerPlayer, and stores the 0.
    d.CkNum->click();
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(s->OutputToPrinter);
    EXPECT_TRUE(s->OnePerPlayer);
    EXPECT_EQ(s->CopiesToPrint, 0);
}

TEST_F(OutputDialogs, MovingTheCountFromAboveZeroUnticksOnePerPlayer)
{
    frmPNFLResults d(*s);
    d.SelectOutput(frmPNFLResults::Printer);
    // The box is ticked and OnePerPlayer is then set in state by hand, so the test can see whether
    // a count change clears both of them.
    d.CkNum->click();
    s->OnePerPlayer = true;   // as a previous answer left it
    d.hsbNumCopies->setValue(3);   // from 1
    EXPECT_FALSE(d.CkNum->isChecked());
    EXPECT_FALSE(s->OnePerPlayer);
    EXPECT_EQ(d.lblNumCopies->text(), "3");

    // From a shown count of 0 the tick stays.
    d.hsbNumCopies->setValue(0);
    d.CkNum->click();
    s->OnePerPlayer = true;
    // Going from 0 to 2 is the contrast with going from 1 to 3 above; only the starting value
    // differs, and here both the tick and the state survive.
    d.hsbNumCopies->setValue(2);
    EXPECT_TRUE(d.CkNum->isChecked());
    EXPECT_TRUE(s->OnePerPlayer);
    EXPECT_EQ(d.lblNumCopies->text(), "2");
}

TEST_F(OutputDialogs, DraggingTheThumbOnlyMovesTheCount)
{
    frmPNFLResults d(*s);
    d.SelectOutput(frmPNFLResults::Printer);
    d.CkNum->click();
    // Calls the scroll handler directly, as a thumb drag would, without setting the bar's value:
    // the label shows 12 while the bar stays at 1 and the tick is kept.
    d.hsbNumCopies_Scroll(12);
    EXPECT_EQ(d.lblNumCopies->text(), "12");
    EXPECT_TRUE(d.CkNum->isChecked());
    EXPECT_EQ(d.hsbNumCopies->value(), 1);
}

TEST_F(OutputDialogs, WebPageLeavesThePrinterAnswersAsTheyWere)
{
    s->CopiesToPrint = 4;
    s->OnePerPlayer = true;
    frmPNFLResults d(*s);
    // OK on the untouched dialog takes its default Web Page choice; the printer count and tick
    // already in state remain 4 and true.
    d.cmdOK->click();
    EXPECT_TRUE(s->OutputToWebPage);
    EXPECT_FALSE(s->OutputToPrinter);
    EXPECT_EQ(s->CopiesToPrint, 4);
    EXPECT_TRUE(s->OnePerPlayer);
}

TEST_F(OutputDialogs, CancelClearsEveryFlag)
{
    s->OutputToTextFile = s->OutputToPrinter = s->OutputToClipboard = s->OutputToWebPage = true;
    s->OnePerPlayer = true;
    s->CopiesToPrint = 6;
    frmPNFLResults d(*s);
    // The choice made before Cancel does not matter: all four flags and OnePerPlayer end false,
    // while CopiesToPrint keeps its 6.
    d.SelectOutput(frmPNFLResults::TextFile);
    d.cmdCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));
    EXPECT_FALSE(s->OnePerPlayer);
    EXPECT_EQ(s->CopiesToPrint, 6);
}

TEST_F(OutputDialogs, NeitherDialogClosesButByItsButtons)
{
    frmPNFLResults send(*s);
    send.show();
    send.reject();     // Escape
    send.close();      // the window manager
    // Neither reject nor close may hide the dialog; only cmdCancel does.
    EXPECT_TRUE(send.isVisible());
    send.cmdCancel->click();
    EXPECT_FALSE(send.isVisible());

    frmNewOutputs chooser(*s);
    chooser.show();
    chooser.reject();
    chooser.close();
    EXPECT_TRUE(chooser.isVisible());
    // The chooser, likewise, closes only on its OK button.
    chooser.cmdOK->click();
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(OutputDialogs, ScriptedSendOutputAnswersDriveTheDialog)
{
    // Five answers are queued in order and each ShowSendOutputTo call takes the next one; a call
    // made once the queue is empty is expected to act as Cancel.
    QueueSendOutputAnswer(SendOutputAnswer::To(frmPNFLResults::Clipboard));
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(3));
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(0, true));
    QueueSendOutputAnswer(SendOutputAnswer::ToPrinter(0, false));
    QueueSendOutputAnswer(SendOutputAnswer::Cancel());

    ShowSendOutputTo(*s);
    EXPECT_EQ(flags(), (Flags{false, false, true, false}));
    // Cleared by hand, because a later answer that sets another flag is expected to leave earlier
    // flags as they were.
    s->OutputToClipboard = false;

    ShowSendOutputTo(*s);
    EXPECT_TRUE(s->OutputToPrinter);
    EXPECT_EQ(s->CopiesToPrint, 3);
    EXPECT_FALSE(s->OnePerPlayer);

    ShowSendOutputTo(*s);
    EXPECT_TRUE(s->OnePerPlayer);
    EXPECT_EQ(s->CopiesToPrint, 0);

    // Refused for want of a count, then given up: everything cleared.
    ShowSendOutputTo(*s);
    // ShownDialogs counts from setup and no earlier answer raised a box, so the single entry
    // belongs to this refused answer.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Incomplete Data");
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));
    EXPECT_FALSE(s->OnePerPlayer);

    // The web page flag is set beforehand to show that the Cancel answer clears it.
    s->OutputToWebPage = true;
    ShowSendOutputTo(*s);
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));

    // Nothing queued: cancelled.
    s->OutputToTextFile = true;
    ShowSendOutputTo(*s);
    EXPECT_FALSE(s->OutputToTextFile);
}

TEST_F(OutputDialogs, ChooserOpensOnWebPageAndOkKeepsIt)
{
    // Both values are set only to be overwritten: building the dialog already writes 3 and false
    // into state before any button is pressed.
    s->OutputChoice = 0;
    s->ViewOutputAfterCreating = true;
    frmNewOutputs d(*s);
    EXPECT_TRUE(d.windowTitle().isEmpty());
    EXPECT_EQ(d.Frame1->title(), "Create Output As:");
    // Only the web page choice is visible; the PDF and RTF buttons exist but are hidden.
    EXPECT_TRUE(d.opPDF->isHidden());
    EXPECT_TRUE(d.opRTF->isHidden());
    EXPECT_FALSE(d.opWebPage->isHidden());
    EXPECT_EQ(d.opWebPage->text(), "Web Page");
    EXPECT_TRUE(d.opWebPage->isChecked());
    ASSERT_NE(d.findChild<QCheckBox*>("ckOpen"), nullptr);
    EXPECT_EQ(d.ckOpen->text(), "View Output After Creating");
    EXPECT_FALSE(d.ckOpen->isChecked());
    EXPECT_EQ(s->OutputChoice, 3);
    EXPECT_FALSE(s->ViewOutputAfterCreating);
    d.cmdOK->click();
    EXPECT_EQ(s->OutputChoice, 3);
    EXPECT_FALSE(s->ViewOutputAfterCreating);
}

TEST_F(OutputDialogs, ChooserTickFollowsAndCancelClears)
{
    frmNewOutputs d(*s);
    // Each click on the view tick is expected to write straight into ViewOutputAfterCreating,
    // without waiting for OK.
    d.ckOpen->click();
    EXPECT_TRUE(s->ViewOutputAfterCreating);
    d.ckOpen->click();
    EXPECT_FALSE(s->ViewOutputAfterCreating);
    d.ckOpen->click();
    // Cancel with the tick on resets OutputChoice to 0 and the view flag to false.
    d.cmdCancel->click();
    EXPECT_EQ(s->OutputChoice, 0);
    EXPECT_FALSE(s->ViewOutputAfterCreating);
}

TEST_F(OutputDialogs, ScriptedChooserAnswers)
{
    // Each ShowOutputChooser call consumes one queued answer; the fourth call finds the queue
    // empty and is expected to cancel, which resets OutputChoice from 3 to 0.
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(false));
    QueueOutputChooserAnswer(OutputChooserAnswer::WebPage(true));
    QueueOutputChooserAnswer(OutputChooserAnswer::Cancel());
    ShowOutputChooser(*s);
    EXPECT_EQ(s->OutputChoice, 3);
    EXPECT_FALSE(s->ViewOutputAfterCreating);
    ShowOutputChooser(*s);
    EXPECT_EQ(s->OutputChoice, 3);
    EXPECT_TRUE(s->ViewOutputAfterCreating);
    ShowOutputChooser(*s);
    EXPECT_EQ(s->OutputChoice, 0);
    EXPECT_FALSE(s->ViewOutputAfterCreating);
    s->OutputChoice = 3;
    ShowOutputChooser(*s);   // nothing queued: cancelled
    EXPECT_EQ(s->OutputChoice, 0);
}

// Drawn over a light tile, the cyan captions and yellow values carry a dark
// edge round their letters.
TEST_F(OutputDialogs, PoolSortsLabelsStayReadableOnLightTiles)
{
    frmPoolSorts d;
    // The six sort names fill the weekly sort and tie-break labels and then the season ones, in
    // that order.
    d.SetSorts("Wins", "MonGame", "Not Used", "Points", "Wins", "MonGame");
    d.show();
    // Pending events are processed so the labels are laid out and sized before they are rendered.
    QApplication::processEvents();
    for (const char* text : {"Sort:", "Wins"}) {
        QLabel* label = nullptr;
        // If several labels match, as "Sort:" does twice, the last one found is the one tested.
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text() == text)
                label = l;
        ASSERT_NE(label, nullptr) << text;
        // Each label is drawn onto its own white pixmap and pixels with a gray level under 128 are
        // counted. Pure cyan has qGray 167 and pure yellow 215, both at or above 128, so letters
        // in those colours alone would give no dark pixel.
        QPixmap tile(label->size());
        tile.fill(Qt::white);
        label->render(&tile, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        const QImage img = tile.toImage();
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ++dark;
        EXPECT_GT(dark, 0) << text;
    }
}

TEST_F(OutputDialogs, PoolSortsShowsTheSortsAndOkOnlyHides)
{
    frmPoolSorts d;
    EXPECT_EQ(d.windowTitle(), "Current Pool Sorts");
    d.SetSorts("Wins", "MonGame", "Not Used", "Points", "Wins", "MonGame");
    const char* names[] = {"lblWSort", "lblWTB1", "lblWTB2", "lblSSort", "lblSTB1", "lblSTB2"};
    const char* values[] = {"Wins", "MonGame", "Not Used", "Points", "Wins", "MonGame"};
    // Labels are found by object name and must show the six values in the given order.
    for (int i = 0; i < 6; ++i) {
        auto* l = d.findChild<QLabel*>(names[i]);
        ASSERT_NE(l, nullptr) << names[i];
        EXPECT_EQ(l->text(), values[i]);
    }
    QStringList texts;
    for (QLabel* l : d.findChildren<QLabel*>())
        texts << l->text();
    for (const char* t : {"Weekly Pool", "Season Pool", "Sort:", "Primary TB:", "Secondary TB:"})
        EXPECT_TRUE(texts.contains(t)) << t;
    // One "Sort:" caption is expected for each of the two pools.
    EXPECT_EQ(texts.count("Sort:"), 2);

    d.show();
    // cmdOK is expected only to hide the window; d stays alive and is shown again below.
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
    d.show();   // shown again, the values kept
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.lblSTB2->text(), "MonGame");
    d.cmdOK->click();
}

} // namespace output_dialogs_test_unit
