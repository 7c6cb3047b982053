/*
 * Sets up the shared picksheet window for the tear-off sheet. Create refuses to continue when no
 * output is chosen, and only then counts records and stores choices. It fills the labels and sends
 * one content snapshot either as text or to the printer. The print routine also receives the High
 * 5 flag from shared state.
 */
#include "picksheets/frmTearoff.h"

#include "picksheets/TearoffPicksheet.h"

#include <QApplication>
#include <QCheckBox>

namespace {
PicksheetWindowKind TearoffKind()
{
    PicksheetWindowKind k;
    k.objectName = QStringLiteral("frmTearoff");
    k.title = QStringLiteral("Tear-Off Picksheet");
    k.frameCaption = QStringLiteral("Tear-Off   Piksheet");
    k.banner = QStringLiteral(" This Picksheet Contains a Tear-Off Section for Players to Take Home ");
    k.helpTopic = platform::HelpTopic::TearoffPicksheet;
    return k;
}
} // namespace

void ShowTearoffPicksheet(AppState& s, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);   // the window's load restores it
    frmTearoff window(s, parent);
    window.exec();
}

frmTearoff::frmTearoff(AppState& s, QWidget* parent) : PicksheetWindow(s, TearoffKind(), parent) {}

PicksheetContent frmTearoff::SheetContent() const
{
    PicksheetContent c = Content(ckthursday->isChecked() ? 0 : 1);
    c.overUnder = OverUnderPlaying(m_s.IniPath);
    c.high5 = High5Playing(m_s.IniPath);
    return c;
}

void frmTearoff::Create()
{
    // Unlike the copies check inside SendOutput, this check stops before anything is stored or
    // counted.
    if (ChosenOutput() == Output::None) {
        WarnIncomplete(QStringLiteral("You need to specify where you want the output to go."));
        return;
    }
    CountRecords();
    StoreChoices(true);
    // Its own wrap values, different from the standard sheet's.
    Wrap(85, 4);
    FillLabels();
    const PicksheetContent c = SheetContent();
    // Copied into a local so the print lambda captures the value rather than the shared state.
    const bool high5Active = m_s.High5Active;
    // The text path and the print path build from the same c, so they match.
    SendOutput([&c] { return BuildTearoffText(c); }, QStringLiteral("Tear-Off Sheet Text File"),
               QStringLiteral("You need to specify the number\nof copies to print"),
               [&c, high5Active](platform::Printout& p) { return PrintTearoffSheet(p, c, high5Active); });
}
