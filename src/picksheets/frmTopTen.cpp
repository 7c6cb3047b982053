/*
 * Sets up the shared picksheet window for the top-ten sheet. LastWeekSlot is derived from
 * CurrentWeek when the window is built, and again after each week pick. Tables computes the weekly
 * and season leaders from the schedule and the players using that slot. Create builds the tables
 * once and passes them, along with the sheet content, to both the text path and the print path.
 */
#include "picksheets/frmTopTen.h"

#include "picksheets/TopTenPicksheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

namespace {
PicksheetWindowKind TopTenKind()
{
    PicksheetWindowKind k;
    k.objectName = QStringLiteral("frmTopTen");
    k.title = QStringLiteral("Top Ten Picksheet");
    k.frameCaption = QStringLiteral("The Top Ten Picksheet");
    k.banner = QStringLiteral(" This Picksheet Includes the Top Ten Weekly and Season Leaders. ");
    k.createCaption = QStringLiteral("Creat&e");
    k.helpTopic = platform::HelpTopic::TopTenPicksheet;
    return k;
}
} // namespace

void ShowTopTenPicksheet(AppState& s, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);   // the window's load restores it
    frmTopTen window(s, parent);
    window.exec();
}

frmTopTen::frmTopTen(AppState& s, QWidget* parent) : PicksheetWindow(s, TopTenKind(), parent)
{
    // Set here so Tables works even if the week is never changed.
    LastWeekSlot = TopTenLastWeekSlot(m_s.CurrentWeek);
    // Runs after the shared handler has taken the chosen week.
    connect(cboWeek, &QComboBox::activated, this, [this] { LastWeekSlot = TopTenLastWeekSlot(m_s.CurrentWeek); });
}

PicksheetContent frmTopTen::SheetContent() const
{
    PicksheetContent c = Content(ckthursday->isChecked() ? 0 : 1);
    c.overUnder = OverUnderPlaying(m_s.IniPath);
    c.high5 = High5Playing(m_s.IniPath);
    return c;
}

TopTenTables frmTopTen::Tables() const
{
    // Scoring options follow CurrentWeek, while the leaders are cut off at LastWeekSlot.
    const TopTenStandings standings =
        ComputeTopTenStandings(m_s.Schedule, m_s.Players, m_s.PlayerCount,
                               TopTenScoringOptions(m_s, m_s.CurrentWeek), LastWeekSlot);
    return BuildTopTenTables(standings, m_s.Players, m_s);
}

void frmTopTen::Create()
{
    CountRecords();
    // Built before StoreChoices and then shared by both outputs, so text and print show the same
    // leaders.
    const TopTenTables tables = Tables();
    StoreChoices(true);
    Wrap(85, 4);
    FillLabels();
    const PicksheetContent c = SheetContent();
    // [&] captures c and tables by reference; both outlive SendOutput.
    SendOutput([&] { return BuildTopTenText(c, tables); }, QStringLiteral("Selection Sheet Text File"),
               QStringLiteral("You need to specify the number\nof copies to print."),
               [&](platform::Printout& p) { return PrintTopTenSheet(p, c, tables); });
}
