/*
 * Shows every team code's four texts as one line of a sorted, fixed-pitch list under headings
 * sized to its columns, and edits working copies of those texts taken when the window opens. The
 * list and the one-team edit window share the copies through m_edits. While the edit window is
 * open, the list hides itself and shows again when that window finishes. OK writes the copies
 * through SaveTeamTextEdits. Cancel asks first only when TeamTablesEdited is set. Reset replaces
 * the texts through ResetTeamTexts and closes as accepted.
 */
#include "season/frmNFLCity.h"

#include "core/ListHeading.h"
#include "core/SettingsWrites.h"
#include "platform/Dialogs.h"
#include "season/SortedList.h"
#include "season/frmEditCity.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A fixed-pitch font keeps each line's padded columns aligned, and the headings are measured in
// spaces of this same font; the Monospace hint lets Qt fall back to another fixed-pitch face when
// Courier New is absent.
QFont listFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

} // namespace

frmNFLCity::frmNFLCity(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmNFLCity"));
    setWindowTitle(QStringLiteral("  Edit NFL Team "));

    m_lstTeam = new QListWidget(this);
    m_lstTeam->setObjectName(QStringLiteral("lstTeam"));
    m_lstTeam->setFont(listFont());
    // Measured as the list draws its lines, so the headings match its columns.
    const QFontMetrics fm = m_lstTeam->fontMetrics();
    // The list is at least 52 characters of its own font wide and 18 text lines high.
    m_lstTeam->setMinimumWidth(fm.horizontalAdvance(QString(52, QLatin1Char(' '))));
    m_lstTeam->setMinimumHeight(fm.height() * 18);

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    // Each heading spans its width in characters; for example, "City" is fixed to the width of 16
    // spaces.
    const struct { const char* caption; int width; } columns[4] = {
        {"City", 16}, {"City Abr.", kTeamListCityAbbrWidth}, {"Name", 14}, {"Name Abr.", 9}};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(columns[i].caption), this);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        AlignHeadingWithList(caption, m_lstTeam);
        int width = fm.horizontalAdvance(QString(columns[i].width, QLatin1Char(' ')));
        // Only the first caption keeps a margin, widened by the list's text indent; the others
        // have their margins cleared so that, with zero spacing, each starts exactly where the
        // previous one ends.
        if (i == 0)
            width += ListTextIndent(m_lstTeam);   // the first heading carries the list's text indent
        else
            caption->setContentsMargins(0, 0, 0, 0);
        caption->setFixedWidth(width);
        header->addWidget(caption);
    }
    // The stretch takes the remaining width, so the captions stay packed to the left over their
    // columns.
    header->addStretch(1);

    m_cmdEdit = new QPushButton(QStringLiteral("&Edit"), this);
    m_cmdEdit->setObjectName(QStringLiteral("CmdEdit"));
    auto* reset = new QPushButton(QStringLiteral("&Reset"), this);
    reset->setObjectName(QStringLiteral("CmdReset"));
    auto* hint = new QPushButton(QStringLiteral("&Hint"), this);
    hint->setObjectName(QStringLiteral("cmdHint"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_cmdEdit, reset, hint, ok, cancel}) {
        // Without auto-default, Enter does not press whichever button happens to have focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_lstTeam, 1);
    layout->addLayout(buttons);

    // Edit is enabled only while a line is selected; the same check runs once at the end of the
    // constructor, when nothing is selected yet.
    connect(m_lstTeam, &QListWidget::itemSelectionChanged, this,
            [this] { m_cmdEdit->setEnabled(!m_lstTeam->selectedItems().isEmpty()); });
    connect(m_lstTeam, &QListWidget::itemDoubleClicked, this, [this] { OpenEditWindow(); });
    connect(m_cmdEdit, &QPushButton::clicked, this, [this] {
        // The edit window is modeless, so show returns at once and the wait cursor covers only
        // building the window.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        OpenEditWindow();
        QApplication::restoreOverrideCursor();
    });
    connect(reset, &QPushButton::clicked, this, &frmNFLCity::onReset);
    connect(hint, &QPushButton::clicked, this, &frmNFLCity::onHint);
    connect(ok, &QPushButton::clicked, this, &frmNFLCity::onOK);
    connect(cancel, &QPushButton::clicked, this, &frmNFLCity::onCancel);

    // Opening.
    m_edits = CopyTeamTexts(m_state);
    for (int code = 1; code <= kTeamCodeCount; ++code)
        addLine(code);
    m_cmdEdit->setEnabled(!m_lstTeam->selectedItems().isEmpty());
}

frmEditCity* frmNFLCity::EditWindow() const
{
    return m_edit.data();
}

// Inserts the line at its sorted place among the texts already listed; the team code kept under
// UserRole ties the line to its team wherever sorting puts it.
void frmNFLCity::addLine(int code)
{
    const QString line = TeamListLine(m_edits.Values(code));
    QStringList lines;
    for (int i = 0; i < m_lstTeam->count(); ++i)
        lines << m_lstTeam->item(i)->text();
    auto* item = new QListWidgetItem(line);
    item->setData(Qt::UserRole, code);
    m_lstTeam->insertItem(SortedInsertPosition(lines, line), item);
}

void frmNFLCity::OpenEditWindow()
{
    QListWidgetItem* selected = m_lstTeam->currentItem();
    // Does nothing without a selected line, or while an edit window is still open, so at most one
    // exists at a time.
    if (!selected || !selected->isSelected() || m_edit)
        return;
    const int code = selected->data(Qt::UserRole).toInt();
    // The visibility is recorded before hiding, so a list that was not shown stays hidden when the
    // edit window finishes.
    const bool wasVisible = isVisible();
    // The list steps aside while one team is edited and comes back when the
    // edit window closes, whichever way.
    hide();
    m_edit = new frmEditCity(m_edits, code, this, this);
    // Deleting on close clears the QPointer m_edit, which lets the next OpenEditWindow pass the
    // check above.
    m_edit->setAttribute(Qt::WA_DeleteOnClose);
    // Modeless: the list is hidden meanwhile, so the main window stays usable
    // (it refuses a second team list while this one is loaded).
    m_edit->setWindowModality(Qt::NonModal);
    connect(m_edit, &QDialog::finished, this, [this, wasVisible] {
        if (wasVisible)
            show();
    });
    m_edit->show();
}

void frmNFLCity::ReplaceSelectedLine(int code)
{
    QListWidgetItem* selected = m_lstTeam->currentItem();
    // takeItem only detaches the item from the list, so it is deleted here.
    if (selected && selected->isSelected())
        delete m_lstTeam->takeItem(m_lstTeam->row(selected));
    addLine(code);
    // The rebuilt line may sort to a different row, so it is found again by its code in order to
    // select it.
    for (int i = 0; i < m_lstTeam->count(); ++i)
        if (m_lstTeam->item(i)->data(Qt::UserRole).toInt() == code) {
            m_lstTeam->setCurrentRow(i);
            break;
        }
}

void frmNFLCity::onOK()
{
    // The result is handed to ReportSettingsWrite, and the window closes as accepted whatever that
    // result is.
    ReportSettingsWrite(SaveTeamTextEdits(m_state.IniPath, m_edits, m_state));
    accept();
}

void frmNFLCity::onCancel()
{
    // Without edits there is nothing to lose, so Cancel closes without asking.
    if (!m_edits.TeamTablesEdited) {
        reject();
        return;
    }
    const int answer = platform::MsgBox(
        QStringLiteral("The NFL Locations have been changed.\r\nWould you like to save these changes?"),
        platform::YesNoCancel | platform::Question, QStringLiteral("Cancel NFL Team Editing"), this);
    // Yes saves as OK does and No discards; the dialog's own Cancel answer leaves the list open.
    if (answer == platform::Yes)
        onOK();
    else if (answer == platform::No)
        reject();
}

void frmNFLCity::onReset()
{
    const int answer = platform::MsgBox(
        QStringLiteral("Would you like to reset the NFL Team Names back to their original state?"),
        platform::YesNoCancel | platform::Question, QStringLiteral("Reset NFL Team Data"), this);
    if (answer != platform::Yes)
        return;
    // The reset works from the shared state rather than m_edits, so unsaved edits in the working
    // copies are dropped.
    ReportSettingsWrite(ResetTeamTexts(m_state.IniPath, m_state));
    accept();
}

void frmNFLCity::onHint()
{
    platform::MsgBox(QStringLiteral("Do not use all capital letters when editing names. On many reports, the "
                                    "home team is capitalized. You would not also want to show the Away Team "
                                    "in capital letters."),
                     platform::OKOnly | platform::Exclamation, QStringLiteral("Correctly Capitalizing Names"),
                     this);
}
