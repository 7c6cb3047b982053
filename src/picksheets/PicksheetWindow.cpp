/*
 * A picksheet options dialog whose captions, comment limit, visible frames, copy captions and help
 * topic come from a PicksheetWindowKind. The constructor builds the widgets and loads saved
 * choices from AppState and the ini file. While m_loading is set, the week handler does nothing.
 * The name, output and copy handlers keep those choices consistent with one another. OK calls
 * Create. The helpers below gather records, labels and wrapped comments into a PicksheetContent,
 * save choices, and route the result to a text file, the printer or the clipboard. Each successful
 * output closes the dialog as accepted.
 */
#include "picksheets/PicksheetWindow.h"

#include "core/SettingsWrites.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString kIncompleteTitle = QStringLiteral("Incomplete Data");
const QString kSection = QStringLiteral("Picksheets");

// Created without a parent here; Frame reparents the button.
QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Reparents each child into the new box and stacks the children vertically.
QGroupBox* Frame(QWidget* parent, const QString& caption, std::initializer_list<QWidget*> children)
{
    auto* box = new QGroupBox(caption, parent);
    auto* l = new QVBoxLayout(box);
    for (QWidget* w : children) {
        w->setParent(box);
        l->addWidget(w);
    }
    return box;
}

} // namespace

PicksheetWindow::PicksheetWindow(AppState& s, const PicksheetWindowKind& kind, QWidget* parent)
    : CentredDialog(parent), m_s(s), m_kind(kind)
{
    // cboWeek_Click returns early while this is set.
    m_loading = true;
    setObjectName(kind.objectName);
    setWindowTitle(kind.title);

    auto* main = new QGroupBox(kind.frameCaption, this);
    main->setObjectName(QStringLiteral("Frame1"));

    Label1 = new QLabel(QStringLiteral("Week"), main);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboWeek = new QComboBox(main);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    ckthursday = new QCheckBox(QStringLiteral("Include Thursday Game"), main);
    ckthursday->setObjectName(QStringLiteral("ckthursday"));
    auto* weekRow = new QHBoxLayout;
    weekRow->addWidget(Label1);
    weekRow->addWidget(cboWeek);
    weekRow->addSpacing(12);
    weekRow->addWidget(ckthursday);
    weekRow->addStretch(1);

    auto* comment = new OneLineTextBox;
    comment->setTypingLimit(kind.commentLimit);
    txtComment = comment;
    txtComment->setObjectName(QStringLiteral("txtComment"));
    fraComment = Frame(main, QStringLiteral("PickSheet Comment"), {txtComment});
    fraComment->setObjectName(QStringLiteral("fraComment"));
    if (!kind.commentTooltip.isEmpty())
        fraComment->setToolTip(kind.commentTooltip);

    OpName[0] = Option(nullptr, QStringLiteral("OpName(0)"), QStringLiteral("YES"));
    OpName[1] = Option(nullptr, QStringLiteral("OpName(1)"), QStringLiteral("NO"));
    auto* fraName = Frame(main, QStringLiteral(" Show Player Name On Sheet "), {OpName[0], OpName[1]});
    fraName->setObjectName(QStringLiteral("fraName"));
    OpGroup[0] = Option(nullptr, QStringLiteral("OpGroup(0)"), QStringLiteral("Fav/Und"));
    OpGroup[1] = Option(nullptr, QStringLiteral("OpGroup(1)"), QStringLiteral("Home/Away"));
    auto* fraGroup = Frame(main, QStringLiteral(" GROUP  BY "), {OpGroup[0], OpGroup[1]});
    fraGroup->setObjectName(QStringLiteral("fraGroup"));
    OpCName = Option(nullptr, QStringLiteral("OpCName"), QStringLiteral("City Name"));
    OpTName = Option(nullptr, QStringLiteral("OpTName"), QStringLiteral("Team Name"));
    auto* fraLabel = Frame(main, QStringLiteral(" USE  NFL"), {OpCName, OpTName});
    fraLabel->setObjectName(QStringLiteral("fraLabel"));
    fraLabel->setVisible(kind.labelChoice);
    const char* outputs[3] = {"Text File", "Printer", "Clipboard"};
    for (int i = 0; i < 3; ++i)
        OpOutput[i] = Option(nullptr, QStringLiteral("OpOutput(%1)").arg(i), QString::fromLatin1(outputs[i]));
    auto* fraOutput = Frame(main, QStringLiteral(" Send Output To: "), {OpOutput[0], OpOutput[1], OpOutput[2]});
    fraOutput->setObjectName(QStringLiteral("fraOutput"));
    fraOutput->setVisible(kind.outputs);
    // Each frame is a choice of its own.
    for (QGroupBox* f : {fraName, fraGroup, fraLabel, fraOutput}) {
        auto* g = new QButtonGroup(f);
        for (QRadioButton* b : f->findChildren<QRadioButton*>())
            g->addButton(b);
    }
    auto* choices = new QHBoxLayout;
    for (QGroupBox* f : {fraName, fraGroup, fraLabel, fraOutput})
        choices->addWidget(f);

    CkNum = new QCheckBox(QStringLiteral("One Per Player"), main);
    CkNum->setObjectName(QStringLiteral("CkNum"));
    lblNum = new QLabel(kind.copiesCaption, main);
    lblNum->setObjectName(QStringLiteral("lblNum"));
    hsbNumCopies = new QScrollBar(Qt::Horizontal, main);
    hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
    // 0 means no count was chosen. SendOutput refuses printer output at 0 unless One Per Player is
    // checked.
    hsbNumCopies->setRange(0, 200);
    hsbNumCopies->setMinimumWidth(160);
    lblNumCopies = new QLabel(main);
    lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
    lblNumCopies->setMinimumWidth(40);
    for (QWidget* w : {static_cast<QWidget*>(CkNum), static_cast<QWidget*>(lblNum),
                       static_cast<QWidget*>(hsbNumCopies), static_cast<QWidget*>(lblNumCopies)})
        KeepPlaceWhenHidden(w);
    auto* copies = new QHBoxLayout;
    copies->addWidget(CkNum);
    copies->addSpacing(12);
    copies->addWidget(lblNum);
    copies->addWidget(hsbNumCopies);
    copies->addWidget(lblNumCopies);
    copies->addStretch(1);

    auto* frameLayout = new QVBoxLayout(main);
    frameLayout->addLayout(weekRow);
    frameLayout->addWidget(fraComment);
    frameLayout->addLayout(choices);
    frameLayout->addLayout(copies);
    if (kind.picture) {
        auto* label2 = new QLabel(QStringLiteral("GIF Image To Put On Picksheet 120x120 Max size"), main);
        label2->setObjectName(QStringLiteral("Label2"));
        QRImage = new QLineEdit(main);
        QRImage->setObjectName(QStringLiteral("QRImage"));
        // Matches the 19 characters kept from the ini value below.
        QRImage->setMaxLength(19);
        RefuseCharactersOutsideCodePage(QRImage);
        auto* picture = new QHBoxLayout;
        picture->addWidget(label2);
        picture->addWidget(QRImage);
        frameLayout->addLayout(picture);
    }

    cmdOK = new QPushButton(kind.createCaption, this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // With auto-default off, no button takes Enter by default.
    for (QPushButton* b : {cmdOK, cmdHelp, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(main);
    if (!kind.banner.isEmpty()) {
        auto* banner = new QLabel(kind.banner, this);
        banner->setObjectName(QStringLiteral("lblBanner"));
        banner->setAlignment(Qt::AlignCenter);
        QFont f = banner->font();
        f.setBold(true);
        banner->setFont(f);
        layout->addWidget(banner);
    }
    layout->addLayout(buttons);

    connect(cboWeek, &QComboBox::activated, this, &PicksheetWindow::cboWeek_Click);
    connect(CkNum, &QCheckBox::clicked, this, &PicksheetWindow::CkNum_Click);
    connect(hsbNumCopies, &QScrollBar::valueChanged, this, &PicksheetWindow::hsbNumCopies_Change);
    // Updates the label while the slider is dragged; valueChanged covers the other changes.
    connect(hsbNumCopies, &QScrollBar::sliderMoved, this,
            [this](int v) { lblNumCopies->setText(QString::number(v)); });
    for (int i = 0; i < 2; ++i)
        connect(OpName[i], &QRadioButton::clicked, this, [this, i] { OpName_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(OpOutput[i], &QRadioButton::clicked, this, [this, i] { OpOutput_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &PicksheetWindow::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &PicksheetWindow::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PicksheetWindow::cmdCancel_Click);

    // Load.
    txtComment->setPlainText(m_s.PicksheetComment);
    lblNumCopies->setText(QStringLiteral("0"));
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    // The stored week is clamped into 1..SeasonWeeks, so the combo index is within the list just
    // filled.
    m_s.CurrentWeek = qint16(std::clamp(int(m_s.CurrentWeek), 1, int(m_s.SeasonWeeks)));
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    (m_s.PicksheetGrouping == QLatin1String("FavUnd") ? OpGroup[0] : OpGroup[1])->setChecked(true);
    (m_s.PicksheetTeamLabel == QLatin1String("City") ? OpCName : OpTName)->setChecked(true);
    m_loading = false;
    QApplication::restoreOverrideCursor();
    if (QRImage)
        QRImage->setText(platform::GetPrivateProfileString(kSection, QStringLiteral("QRImage"), QString(), 20,
                                                           m_s.IniPath)
                             .left(19));
    // Any non-zero number checks the Thursday box; text that does not parse reads as 0.
    if (kind.thursdayPreset)
        ckthursday->setChecked(
            platform::GetPrivateProfileString(kSection, QStringLiteral("Thursday"), QStringLiteral("0"), 255,
                                              m_s.IniPath)
                .trimmed()
                .toDouble() != 0);
}

// Centres the dialog, then raises it by raiseTwips when the kind gives a positive value.
void PicksheetWindow::placeOnFirstShow()
{
    CenterForm(this);
    if (m_kind.raiseTwips > 0)
        move(x(), y() - TwipsToPixelsY(m_kind.raiseTwips));
}

// Kinds without the output frame always print. None is returned only when the frame is shown and
// nothing in it is checked.
PicksheetWindow::Output PicksheetWindow::ChosenOutput() const
{
    if (!m_kind.outputs)
        return Output::Printer;
    if (OpOutput[0]->isChecked())
        return Output::TextFile;
    if (OpOutput[1]->isChecked())
        return Output::Printer;
    if (OpOutput[2]->isChecked())
        return Output::Clipboard;
    return Output::None;
}

bool PicksheetWindow::FavUnd() const { return OpGroup[0]->isChecked(); }
bool PicksheetWindow::TeamNamesChosen() const { return OpTName->isChecked(); }
bool PicksheetWindow::NamesShown() const { return OpName[0]->isChecked(); }
int PicksheetWindow::Copies() const { return hsbNumCopies->value(); }

// Line breaks become spaces so the comment is one line. It is cut to commentLimit only when that
// limit is positive.
QString PicksheetWindow::Comment() const
{
    QString text = BoxText(txtComment);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (m_kind.commentLimit > 0)
        text.truncate(m_kind.commentLimit);
    return text;
}

void PicksheetWindow::showCopies(bool count, bool onePerPlayer)
{
    hsbNumCopies->setVisible(count);
    lblNumCopies->setVisible(count);
    lblNum->setVisible(count);
    CkNum->setVisible(onePerPlayer);
}

// A week change drops One Per Player. Running CkNum_Click by hand brings the count controls back
// at 0, because setChecked does not emit clicked.
void PicksheetWindow::cboWeek_Click()
{
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    if (CkNum->isChecked()) {
        CkNum->setChecked(false);
        CkNum_Click();
    }
}

// Checking hides the count and its labels. Unchecking shows them and resets the count to 0.
// setValue(0) reaches hsbNumCopies_Change, which leaves CkNum alone at 0.
void PicksheetWindow::CkNum_Click()
{
    if (CkNum->isChecked()) {
        hsbNumCopies->setVisible(false);
        lblNumCopies->setVisible(false);
        lblNum->setVisible(false);
        lblNumCopies->clear();
    } else {
        hsbNumCopies->setVisible(true);
        lblNumCopies->setVisible(true);
        lblNum->setVisible(true);
        hsbNumCopies->setValue(0);
        lblNumCopies->setText(QStringLiteral("0"));
    }
}

// setChecked does not emit clicked, so CkNum_Click is not run here. The count controls stay
// visible, as the user is using them.
void PicksheetWindow::hsbNumCopies_Change(int value)
{
    lblNumCopies->setText(QString::number(value));
    // Choosing a count gives up "One Per Player".
    if (value > 0 && CkNum->isChecked())
        CkNum->setChecked(false);
}

// YES turns on One Per Player and hides the count. It also switches output to Printer, without
// running OpOutput_Click. NO leaves text-file and clipboard output as they are. For printer output
// it shows the count and One Per Player, with One Per Player unchecked.
void PicksheetWindow::OpName_Click(int index)
{
    if (index == 0) {
        CkNum->setVisible(true);
        CkNum->setChecked(true);
        CkNum_Click();
        if (m_kind.outputs)
            OpOutput[1]->setChecked(true);
        return;
    }
    const Output out = ChosenOutput();
    if (out == Output::TextFile || out == Output::Clipboard)
        return;
    showCopies(true, true);
    if (CkNum->isChecked()) {
        CkNum->setChecked(false);
        CkNum_Click();
    }
}

// Text file and clipboard force names off and hide every copy control. Printer with names shown
// hides the count but keeps One Per Player; lblNum is left as it was. Printer without names shows
// all the copy controls.
void PicksheetWindow::OpOutput_Click(int index)
{
    if (index == 0 || index == 2) {
        OpName[1]->setChecked(true);
        showCopies(false, false);
    } else if (NamesShown()) {
        hsbNumCopies->setVisible(false);
        lblNumCopies->setVisible(false);
        CkNum->setVisible(true);
    } else {
        showCopies(true, true);
    }
}

void PicksheetWindow::cmdOK_Click() { Create(); }

void PicksheetWindow::cmdHelp_Click() { platform::ShowHelpContext(m_kind.helpTopic); }

void PicksheetWindow::cmdCancel_Click() { reject(); }

void PicksheetWindow::CountRecords()
{
    // Records are counted from the schedule with the bounds 0 and CurrentWeek - 1, so they change
    // with the chosen week.
    m_records = CountTeamRecords(m_s.Schedule, 0, m_s.CurrentWeek - 1);
}

// Updates the shared state first, then writes the ini keys. "Team" is written only when writeTeam
// is set; the extra pairs follow. report() is called once, after all writes.
void PicksheetWindow::StoreChoices(bool writeTeam, const QList<std::pair<QString, QString>>& extra)
{
    m_s.PicksheetGrouping = FavUnd() ? QStringLiteral("FavUnd") : QStringLiteral("HomeAway");
    m_s.PicksheetTeamLabel = TeamNamesChosen() ? QStringLiteral("Name") : QStringLiteral("City");
    m_s.PicksheetComment = Comment();
    SettingsWrites writes(m_s.IniPath);
    writes.write(kSection, QStringLiteral("Comment"), m_s.PicksheetComment);
    if (writeTeam)
        writes.write(kSection, QStringLiteral("Team"), m_s.PicksheetTeamLabel);
    writes.write(kSection, QStringLiteral("GroupBy"), m_s.PicksheetGrouping);
    for (const auto& [key, value] : extra)
        writes.write(kSection, key, value);
    writes.report();
}

void PicksheetWindow::Wrap(int width, int tableSize) { m_commentLines = WrapComment(Comment(), width, tableSize); }

void PicksheetWindow::FillLabels()
{
    m_labels = PicksheetTeamLabels(m_s, TeamNamesChosen());
    m_shortLabels = PicksheetShortLabels(m_s, TeamNamesChosen());
}

// Copies the cached m_labels, m_shortLabels, m_records and m_commentLines. FillLabels,
// CountRecords and Wrap must run first, or the content carries stale or empty values.
PicksheetContent PicksheetWindow::Content(int firstSlot) const
{
    PicksheetContent c;
    c.week = m_s.CurrentWeek;
    c.games = ListedGames(m_s.Schedule, c.week, firstSlot);
    c.favUnd = FavUnd();
    c.labels = m_labels;
    c.shortLabels = m_shortLabels;
    c.records = m_records;
    c.commentLines = m_commentLines;
    c.sheetNames = SheetNames(m_s.Players, m_s.PlayerCount, CkNum->isChecked(), Copies(), NamesShown());
    c.usingMondayTiebreaker = m_s.UsingMondayTiebreaker;
    // Only the exact rule text "WinningMargin" selects the winning-margin wording.
    c.winningMargin = m_s.MondayPointsRule == QLatin1String("WinningMargin");
    c.survivor = m_s.SurvivorActive;
    c.survivor2 = m_s.Survivor2Active;
    c.margin = m_s.MarginActive;
    c.poolTitle = m_s.PoolTitle;
    return c;
}

// Always returns false.
bool PicksheetWindow::WarnIncomplete(const QString& text)
{
    platform::MsgBox(text, platform::OKOnly | platform::Exclamation, kIncompleteTitle, this);
    return false;
}

// The text is built only for text-file or clipboard output, never for printing. Printing needs One
// Per Player or a count above 0, otherwise copiesWarning is shown and nothing prints.
void PicksheetWindow::SendOutput(const std::function<QString()>& text, const QString& textFileTitle,
                                 const QString& copiesWarning,
                                 const std::function<platform::PrintResult(platform::Printout&)>& print)
{
    switch (ChosenOutput()) {
    case Output::TextFile:
        WriteTextFile(text(), textFileTitle);
        break;
    case Output::Printer:
        if (!CkNum->isChecked() && Copies() == 0)
            WarnIncomplete(copiesWarning);
        else
            Print(print);
        break;
    case Output::Clipboard:
        CopyToClipboard(text());
        break;
    case Output::None:
        WarnIncomplete(QStringLiteral("You need to specify where\nyou want the output to go to."));
        break;
    }
}

// On a write failure the error is shown and the dialog stays open. It is accepted only after the
// success message.
void PicksheetWindow::WriteTextFile(const QString& text, const QString& title)
{
    const StoreResult r = WritePicksheetText(m_s.CurrentWeek, text);
    if (!r.ok) {
        platform::MsgBox(r.error, platform::OKOnly | platform::Exclamation, title, this);
        return;
    }
    platform::MsgBox(QStringLiteral("A text file named ") + PicksheetTextFileName(m_s.CurrentWeek) +
                         QStringLiteral(" was created."),
                     platform::OKOnly | platform::Information, title, this);
    accept();
}

void PicksheetWindow::CopyToClipboard(const QString& text)
{
    QClipboard* clip = QApplication::clipboard();
    // The old clipboard contents are cleared before the picksheet text is set.
    clip->clear();
    clip->setText(text);
    platform::MsgBox(QStringLiteral("Week ") + QString::number(m_s.CurrentWeek) +
                         QStringLiteral(" Picksheet has been sent to the Clipboard"),
                     platform::OKOnly | platform::Information, QStringLiteral("Clipboard"), this);
    accept();
}

void PicksheetWindow::Print(const std::function<platform::PrintResult(platform::Printout&)>& print)
{
    // The printout is titled with the kind's title. The override cursor is restored before the
    // result is shown, and the dialog closes only when printing succeeded.
    std::unique_ptr<platform::Printout> p = platform::NewPrinterPrintout(m_kind.title);
    const platform::PrintResult r = print(*p);
    QApplication::restoreOverrideCursor();
    platform::ShowPrintResult(r, true, this);
    if (r.ok)
        accept();
}
