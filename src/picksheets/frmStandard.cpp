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
    k.helpTopic = 1049;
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
    const QString picture = QRImage->text().trimmed();
    if (!picture.isEmpty())
        c.picturePath = m_s.WebPagesPath + picture;
    return c;
}

void frmStandard::Create()
{
    CountRecords();
    StoreChoices(true, {{QStringLiteral("QRImage"), QRImage->text().trimmed()}});
    Wrap(65, 5);
    FillLabels();
    switch (ChosenOutput()) {
    case Output::TextFile:
        WriteTextFile(BuildStandardText(SheetContent()), QStringLiteral("Selection Sheet Text File"));
        break;
    case Output::Printer:
        if (!CkNum->isChecked() && Copies() == 0) {
            WarnIncomplete(QStringLiteral("You need to specify the number\nof copies to print."));
            break;
        }
        {
            const PicksheetContent c = SheetContent();
            Print([&c](platform::Printout& p) { return PrintStandardSheet(p, c); });
        }
        break;
    case Output::Clipboard:
        CopyToClipboard(BuildStandardText(SheetContent()));
        break;
    case Output::None:
        WarnIncomplete(QStringLiteral("You need to specify where\nyou want the output to go to."));
        break;
    }
}
