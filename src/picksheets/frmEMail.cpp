/*
 * Builds the e-mail picksheet dialog, fills it from the settings file and shared state, and on OK
 * saves the choices and writes the sheet. ShowEmailPicksheet sets a wait cursor before
 * constructing the dialog, and load(), run at the end of the constructor, restores it once every
 * box is filled. cmdOK_Click first stores the spread choice in the shared AppState and writes four
 * settings. It then picks one of two writers by m_s.UsingConfidencePoints. Both writers go through
 * writeSheet, which builds the lines once, writes the files, optionally copies the text to the
 * clipboard and reports the outcome before the dialog closes.
 */
#include "picksheets/frmEMail.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The settings section for every key this dialog reads and writes.
const QString kPicksheets = QStringLiteral("Picksheets");
constexpr auto kHelpEmailPicksheet = platform::HelpTopic::EmailPicksheet;
// At most 285 characters can be typed; an introduction stored earlier is
// read up to 298 characters and kept whole.
constexpr int kIntroductionTypingLimit = 285;
constexpr int kIntroductionReadSize = 299;   // at most 298 characters taken

// Object names let findChild and tests locate each widget.
QLabel* namedLabel(const QString& name, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

QCheckBox* namedCheck(const QString& name, const QString& text)
{
    auto* c = new QCheckBox(text);
    c->setObjectName(name);
    return c;
}

// With auto-default off, Enter does not press whichever of these buttons has focus.
QPushButton* namedButton(const QString& name, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Flags are stored as "1" or "0"; load reads them back through LeadingNumber and treats any
// non-zero value as ticked.
QString oneOrZero(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

void ShowEmailPicksheet(AppState& s, QWidget* parent)
{
    // The constructor's load() restores this cursor, so it covers building the window and reading
    // the settings.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmEMail window(s, parent);
    window.exec();
}

frmEMail::frmEMail(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmEMail"));
    setWindowTitle(kEmailSheetTitle);

    auto* SSFrame1 = new QGroupBox(QStringLiteral("The E-Mail Picksheet"));
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));

    txtHeader = new OneLineTextBox;
    txtHeader->setObjectName(QStringLiteral("txtHeader"));
    txtHeader->setTypingLimit(kIntroductionTypingLimit);
    txtHeader->setMinimumWidth(480);
    // Four text lines plus both frame borders and a margin; for example, a line spacing of 16 and
    // a frame of 1 give 64 + 2 + 8 = 74 pixels.
    txtHeader->setFixedHeight(txtHeader->fontMetrics().lineSpacing() * 4 + 2 * txtHeader->frameWidth() + 8);

    ckPassword = namedCheck(QStringLiteral("ckPassword"), QStringLiteral("Include Password Entry"));
    ckSpread = namedCheck(QStringLiteral("ckSpread"), QStringLiteral("Include Point Spreads on Picksheet"));
    ckClipboard = namedCheck(QStringLiteral("ckClipboard"), QStringLiteral("Also send a copy to the Clipboard"));

    cboWeek = new QComboBox;
    cboWeek->setObjectName(QStringLiteral("cboWeek"));

    auto* cmdOK = namedButton(QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    auto* cmdHelp = namedButton(QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    auto* cmdCancel = namedButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    auto* frame = new QVBoxLayout(SSFrame1);
    frame->addWidget(namedLabel(QStringLiteral("Label2"), QStringLiteral("To Be Used With The E-Mail Importer")));
    auto* intro = namedLabel(QStringLiteral("Label1(0)"),
                             QStringLiteral("Include an Introduction of a Reasonable Length. Do not include "
                                            "Carriage Returns."));
    intro->setWordWrap(true);
    frame->addWidget(intro);
    frame->addWidget(txtHeader);
    frame->addWidget(namedLabel(QStringLiteral("Label1(1)"),
                                QStringLiteral("This will a produce a specially formatted picksheet that can be pasted")));
    frame->addWidget(namedLabel(QStringLiteral("Label1(2)"),
                                QStringLiteral("into the body of an email and sent to the pool member.")));
    auto* options = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(ckPassword);
    checks->addWidget(ckSpread);
    checks->addWidget(ckClipboard);
    options->addLayout(checks);
    options->addStretch();
    auto* weekBox = new QVBoxLayout;
    weekBox->addWidget(namedLabel(QStringLiteral("lbl1"), QStringLiteral("WEEK")));
    weekBox->addWidget(cboWeek);
    options->addLayout(weekBox);
    frame->addLayout(options);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSFrame1);
    layout->addLayout(buttons);

    // OK does not close by itself; cmdOK_Click calls accept only after the sheet is written.
    connect(cmdOK, &QPushButton::clicked, this, &frmEMail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpEmailPicksheet); });

    // Runs last because it fills every box created above.
    load();
}

void frmEMail::load()
{
    const QString& ini = m_s.IniPath;
    // A missing key yields DefaultEmailIntroduction().
    txtHeader->setPlainText(platform::GetPrivateProfileString(kPicksheets, QStringLiteral("EMail"),
                                                              DefaultEmailIntroduction(), kIntroductionReadSize, ini));
    // Puts the cursor at the start so the beginning of a long introduction is what shows.
    txtHeader->moveCursor(QTextCursor::Start);
    // Each flag defaults to "1", so a missing key leaves its box ticked; at most 10 characters are
    // read.
    auto number = [&ini](const char* key) {
        return LeadingNumber(platform::GetPrivateProfileString(kPicksheets, QLatin1String(key), QStringLiteral("1"),
                                                               10, ini));
    };
    ckPassword->setChecked(number("UsePasswords") != 0);
    ckClipboard->setChecked(number("Clipboard") != 0);
    // The spread box comes from shared state, not from the settings file.
    ckSpread->setChecked(m_s.PicksheetShowSpreads != 0);
    // Index 0 holds week 1, and it is selected on every opening whatever the current week.
    for (int w = 1; w <= kSeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(0);
    // The guard avoids calling restore when no override cursor is set, for example when the dialog
    // is built without ShowEmailPicksheet.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

int frmEMail::week() const
{
    // Index 4 gives week 5.
    return cboWeek->currentIndex() + 1;
}

void frmEMail::cmdOK_Click()
{
    // Set before the writes below, so AlwaysUseLines saves the same value that the shared state
    // now holds.
    m_s.PicksheetShowSpreads = ckSpread->isChecked() ? 1 : 0;
    SettingsWrites(m_s.IniPath)
        .write(kPicksheets, QStringLiteral("UsePasswords"), oneOrZero(ckPassword->isChecked()))
        .write(kPicksheets, QStringLiteral("Clipboard"), oneOrZero(ckClipboard->isChecked()))
        .write(kPicksheets, QStringLiteral("EMail"), BoxText(txtHeader))
        .write(kPicksheets, QStringLiteral("AlwaysUseLines"), oneOrZero(m_s.PicksheetShowSpreads != 0))
        .report();
    // Both writers end in writeSheet and differ only in the confidence-points flag.
    if (m_s.UsingConfidencePoints)
        WriteEmailSheetCPts();
    else
        WriteEmailSheet();
    // Reached only after writeSheet's modal message has been dismissed.
    accept();
}

void frmEMail::WriteEmailSheet()
{
    writeSheet(false);
}

void frmEMail::WriteEmailSheetCPts()
{
    writeSheet(true);
}

void frmEMail::writeSheet(bool confidencePoints)
{
    // TakePoolSwitches runs first, so the fields set after it take precedence over anything it set
    // for them.
    EmailSheetOptions o;
    TakePoolSwitches(m_s, o);
    o.confidencePoints = confidencePoints;
    o.introduction = BoxText(txtHeader);
    o.week = week();
    o.includePassword = ckPassword->isChecked();
    o.includeSpreads = ckSpread->isChecked();
    // The lines are built once, so the files and the clipboard carry the same text.
    const QStringList lines = EmailPicksheetLines(m_s.Schedule, m_s.TeamLocations, o);

    // The files are written whether or not the clipboard copy is wanted.
    const EmailSheetFiles files = WriteEmailSheetFiles(m_s, lines);
    const bool clipboard = ckClipboard->isChecked();
    if (clipboard) {
        QClipboard* clip = QApplication::clipboard();
        clip->clear();
        // Lines are joined with CR LF for pasting into a mail body.
        clip->setText(JoinLinesCrLf(lines));
    }
    // An empty failure text means the files were written; otherwise that text is shown as a
    // warning, although the clipboard copy has already been made.
    if (files.failure.isEmpty())
        platform::MsgBox(EmailSheetDoneText(confidencePoints, clipboard), platform::OKOnly | platform::Information,
                         kEmailSheetTitle, this);
    else
        platform::MsgBox(files.failure, platform::OKOnly | platform::Exclamation, kEmailSheetTitle, this);
}
