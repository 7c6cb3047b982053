/*
 * Sets up the shared picksheet window with a comment limit and a picture field. Create counts
 * records and stores the choices, including the trimmed picture name. It then fills the labels and
 * hands SendOutput a text builder and a print routine, both working from the same content
 * snapshot.
 */
#include "picksheets/frmStandard.h"

#include "picksheets/StandardPicksheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

namespace {
PicksheetWindowKind StandardKind()
{
    PicksheetWindowKind k;
    k.objectName = QStringLiteral("frmStandard");
    k.title = QStringLiteral("Standard Picksheet");
    k.frameCaption = QStringLiteral("Standard   Piksheet");
    k.helpTopic = platform::HelpTopic::StandardPicksheet;
    k.commentLimit = 228;
    k.picture = true;
    return k;
}
} // namespace

void ShowStandardPicksheet(AppState& s, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);   // the window's load restores it
    frmStandard window(s, parent);
    window.exec();
}

frmStandard::frmStandard(AppState& s, QWidget* parent) : PicksheetWindow(s, StandardKind(), parent) {}

PicksheetContent frmStandard::SheetContent() const
{
    PicksheetContent c = Content(ckthursday->isChecked() ? 0 : 1);
    c.overUnder = OverUnderPlaying(m_s.IniPath);
    c.high5 = High5Playing(m_s.IniPath);
    // The name is trimmed, and a blank name means no picture. Otherwise it is appended directly to
    // WebPagesPath, so "web/" and "qr.png" give "web/qr.png".
    const QString picture = QRImage->text().trimmed();
    if (!picture.isEmpty())
        c.picturePath = m_s.WebPagesPath + picture;
    return c;
}

void frmStandard::Create()
{
    CountRecords();
    // The picture name is stored under its own key, so the next opening offers it again.
    StoreChoices(true, {{QStringLiteral("QRImage"), QRImage->text().trimmed()}});
    Wrap(65, 5);
    FillLabels();
    const PicksheetContent c = SheetContent();
    // SendOutput receives the text builder, the file dialog's title, the zero-copies warning and
    // the print routine. Both lambdas capture c by reference while it is alive.
    SendOutput([&c] { return BuildStandardText(c); }, QStringLiteral("Selection Sheet Text File"),
               QStringLiteral("You need to specify the number\nof copies to print."),
               [&c](platform::Printout& p) { return PrintStandardSheet(p, c); });
}
