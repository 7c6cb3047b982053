/*
 * Opens the compact picksheet window and prints from it. CompactKind gives the shared picksheet
 * window the captions, help topic and layout values of this sheet; Create checks the copy count,
 * prepares the records and labels, builds the content and hands printing to PrintCompactSheet.
 */
#include "picksheets/frmCompact.h"

#include "picksheets/CompactPicksheet.h"

#include <QApplication>
#include <QCheckBox>

namespace {
PicksheetWindowKind CompactKind()
{
    PicksheetWindowKind k;
    k.objectName = QStringLiteral("frmCompact");
    k.title = QStringLiteral("Compact Picksheet");
    k.frameCaption = QStringLiteral("Compact   Piksheet");
    k.banner = QStringLiteral("THIS FORM PRINTS TWO PIKSHEETS PER PAGE");
    k.commentTooltip = QStringLiteral("Write a comment. Not a Novel !");
    k.createCaption = QStringLiteral("Creat&e");
    k.copiesCaption = QStringLiteral("Select # of Picksheets to print");
    k.helpTopic = platform::HelpTopic::CompactPicksheet;
    k.outputs = false;
    // The box is shown but, as the sheet always lists slot 0, not preset.
    k.thursdayPreset = false;
    k.raiseTwips = 200;
    return k;
}
} // namespace

void ShowCompactPicksheet(AppState& s, QWidget* parent)
{
    // The cursor is not restored here; the window's load does it, so this call must stay before
    // the window is built.
    QApplication::setOverrideCursor(Qt::WaitCursor);   // the window's load restores it
    frmCompact window(s, parent);
    // exec runs the window modally; the function returns only after it closes.
    window.exec();
}

frmCompact::frmCompact(AppState& s, QWidget* parent) : PicksheetWindow(s, CompactKind(), parent) {}

PicksheetContent frmCompact::SheetContent() const
{
    PicksheetContent c = Content(0);
    // High 5 follows the pool's High5Active switch here, not the settings choice.
    c.high5 = m_s.High5Active;
    return c;
}

void frmCompact::Create()
{
    // Printing needs either CkNum ticked or a copy count above zero.
    if (!CkNum->isChecked() && Copies() == 0) {
        WarnIncomplete(QStringLiteral("You need to specify the number\nof Picksheets to print"));
        return;
    }
    CountRecords();
    StoreChoices(true);
    Wrap(65, 5);
    FillLabels();
    // The content is read only after the records, choices, wrap and labels have been prepared.
    const PicksheetContent c = SheetContent();
    // The lambda holds c by reference, which lives until Print returns.
    Print([&c](platform::Printout& p) { return PrintCompactSheet(p, c); });
}
