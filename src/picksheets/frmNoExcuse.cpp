/*
 * Sets up the shared picksheet window as a print-only sheet without an output or label choice, and
 * colours its frame and banner. Create checks the copy count and tallies the team standings from
 * the schedule. It sorts and formats the standings and keeps them in members before building the
 * content and printing it. Because SheetContent reads those members, it reflects the standings of
 * the last Create press. Before any press, it reads the default empty table.
 */
#include "picksheets/frmNoExcuse.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
PicksheetWindowKind NoExcuseKind()
{
    // outputs and labelChoice are both off, so the window offers neither an output choice nor a
    // label choice.
    PicksheetWindowKind k;
    k.objectName = QStringLiteral("frmNoExcuse");
    k.title = QStringLiteral("No Excuse Picksheet");
    k.frameCaption = QStringLiteral(" The No Excuse Picksheet ");
    k.banner = QStringLiteral(" This Picksheet Includes NFL League/Division/Conference Standings ");
    k.createCaption = QStringLiteral("Creat&e");
    k.copiesCaption = QStringLiteral("Select # of Picksheets to print");
    k.helpTopic = platform::HelpTopic::NoExcusePicksheet;
    k.outputs = false;
    k.labelChoice = false;
    k.raiseTwips = 200;
    return k;
}
} // namespace

void ShowNoExcusePicksheet(AppState& s, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);   // the window's load restores it
    frmNoExcuse window(s, parent);
    window.exec();
}

frmNoExcuse::frmNoExcuse(AppState& s, QWidget* parent) : PicksheetWindow(s, NoExcuseKind(), parent)
{
    // Each lookup is guarded; if the base window has no child with that name, the styling is
    // skipped. The font keeps the group box's point size.
    if (auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"))) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(frame->font().pointSizeF());
        frame->setFont(f);
        // The object-name selector limits the rule to this one group box.
        frame->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { color: blue; }"));
    }
    if (auto* banner = findChild<QLabel*>(QStringLiteral("lblBanner"))) {
        banner->setAutoFillBackground(true);
        banner->setStyleSheet(QStringLiteral("QLabel#lblBanner { color: white; background-color: blue; }"));
    }
    // Cancel is the default button, so Enter does not start printing.
    cmdCancel->setDefault(true);
}

NoExcuseContent frmNoExcuse::SheetContent() const
{
    NoExcuseContent c;
    // Content receives 0 when the Thursday box is ticked, else 1.
    c.sheet = Content(ckthursday->isChecked() ? 0 : 1);
    c.sheet.labels = PicksheetTeamLabels(m_s, false);
    // Records come from m_standings, so before any Create press they come from an empty table.
    c.sheet.records = RecordsOfStandings(m_standings);
    c.sheet.overUnder = OverUnderPlaying(m_s.IniPath);
    c.sheet.high5 = High5Playing(m_s.IniPath, false);
    c.standings = m_standings;
    c.standingLines = m_standingLines;
    return c;
}

void frmNoExcuse::Create()
{
    // A ticked CkNum lets zero copies through; otherwise zero copies stops here with a warning.
    if (!CkNum->isChecked() && Copies() == 0) {
        WarnIncomplete(QStringLiteral("You need to specify the number\nof Picksheets to print"));
        return;
    }
    // Passes 0 and CurrentWeek - 1, for example 0 and 4 when the current week is 5.
    m_standings = TallyTeamStandings(m_s.Schedule, 0, m_s.CurrentWeek - 1);
    SortTeamStandings(m_standings);
    // Formatting follows the sort, so the lines come out in sorted order.
    m_standingLines = FormatTeamStandingLines(m_standings, m_s.TeamLocations);
    StoreChoices(false);
    Wrap(65, 5);
    // The content is taken after the standings are recomputed, so the printout shows this press's
    // standings.
    const NoExcuseContent c = SheetContent();
    // c is captured by reference and stays alive for the whole Print call.
    Print([&c](platform::Printout& p) { return PrintNoExcuseSheet(p, c); });
}
