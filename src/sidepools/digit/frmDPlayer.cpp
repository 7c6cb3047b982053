/*
 * Dialog for editing the digit pool's player list: it reads the stored records, shows each as a
 * sorted list entry that carries its team code as item data, and writes the whole list back when
 * OK is pressed. Add, Edit and Remove change a mode string; Update then applies the name box and
 * team box according to that mode, re-inserting the entry at its sorted place. An edited flag
 * records unsaved changes so that closing without OK asks whether to save. The close button is
 * removed, and Escape, Cancel and OK all end in closeEvent, which finishes the dialog.
 */
#include "sidepools/digit/frmDPlayer.h"

#include "core/Backgrounds.h"
#include "core/SystemHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "season/SortedList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");


// Gives the current entry texts in list order for finding the sorted insert position.
QStringList entryTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// An entry carries its team.
QListWidgetItem* entryItem(const QString& text, int team)
{
    auto* item = new QListWidgetItem(text);
    // The team code travels with the entry as user-role data; ListRecords and the edit box read it
    // back from there.
    item->setData(Qt::UserRole, team);
    return item;
}
} // namespace

void ShowDigitPlayers(AppState& s, QWidget* parent)
{
    frmDPlayer dialog(s, parent);
    dialog.exec();
}

frmDPlayer::frmDPlayer(AppState& s, QWidget* parent) : CentredDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmDPlayer"));
    setWindowTitle(QStringLiteral("Digit Pool Players"));
    // Fixed size, no close box: Cancel and OK are the ways out.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    setPalette(pal);

    lstPlayer = new QListWidget(this);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(FixedPitchFont(9));
    auto* countCaption = NamedLabel(this, QStringLiteral("Label1"), QStringLiteral("Players In Digit Pool"));
    lblNum = NamedLabel(this, QStringLiteral("lblNum"));
    auto* nameCaption = NamedLabel(this, QStringLiteral("Label2"), QStringLiteral("Add/Edit Player"));
    TxtAddPl = new QLineEdit(this);
    TxtAddPl->setObjectName(QStringLiteral("TxtAddPl"));
    // The name is limited to the stored name length, so it is never cut short when written.
    TxtAddPl->setMaxLength(kDigitNameLength);
    RefuseCharactersOutsideCodePage(TxtAddPl);
    auto* teamCaption = NamedLabel(this, QStringLiteral("Label3"), QStringLiteral("Assign Team to Player"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));

    cmdAdd = NamedButton(this, QStringLiteral("cmdAdd"), QStringLiteral(" &Add "));
    cmdRemove = NamedButton(this, QStringLiteral("cmdRemove"), QStringLiteral("&Delete"));
    cmdEdit = NamedButton(this, QStringLiteral("cmdEdit"), QStringLiteral(" &Edit "));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    cmdCancel = NamedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdCancelUD = NamedButton(this, QStringLiteral("cmdCancelUD"), QStringLiteral("Cancel U&pdate"));
    cmdUpdate = NamedButton(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdRemove, cmdEdit, cmdHelp, cmdCancel, cmdOK})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* count = new QHBoxLayout;
    count->addWidget(countCaption);
    count->addWidget(lblNum);
    count->addStretch(1);
    auto* boxes = new QGridLayout;
    boxes->addWidget(nameCaption, 0, 0);
    boxes->addWidget(teamCaption, 0, 1);
    boxes->addWidget(TxtAddPl, 1, 0);
    boxes->addWidget(Combo1, 1, 1);
    boxes->addWidget(cmdCancelUD, 2, 0);
    boxes->addWidget(cmdUpdate, 2, 1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lstPlayer, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addLayout(count, 1, 0, 1, 2);
    grid->addLayout(boxes, 2, 0, 1, 2);

    connect(lstPlayer, &QListWidget::itemSelectionChanged, this, [this] { refreshSelectionButtons(); });
    connect(lstPlayer, &QListWidget::itemDoubleClicked, this, [this] { cmdEdit_Click(); });
    connect(TxtAddPl, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdUpdate->setEnabled(!text.isEmpty()); });
    // The filter lets focus on the name box fill it for editing and stops Enter there; see
    // eventFilter.
    TxtAddPl->installEventFilter(this);
    connect(cmdAdd, &QPushButton::clicked, this, &frmDPlayer::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmDPlayer::cmdRemove_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmDPlayer::cmdEdit_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDPlayer::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDPlayer::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDPlayer::cmdOK_Click);
    connect(cmdCancelUD, &QPushButton::clicked, this, &frmDPlayer::cmdCancelUD_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmDPlayer::cmdUpdate_Click);

    SetDesignSizeTwips(this, 6444, 6096);
    setFixedSize(size().expandedTo(minimumSizeHint()));

    // Opening.
    QVector<DigitPlayerRecord> records;
    const StoreResult read = ReadDigitPlayerFile(platform::ProgramFolder(), records);
    // A read failure is shown but the dialog still opens, with whatever records were read.
    if (!read.ok)
        platform::MsgBox(read.error, platform::OKOnly | platform::Exclamation, QString(), this);
    WarnOfDamagedFiles(this);
    // Loading is not an edit; only later changes should trigger the save prompt on close.
    m_playersEdited = false;
    // The list is sorted, as a sorted list box keeps it: in the order adding
    // the records one after the other gives, found in one sort.
    QStringList texts;
    texts.reserve(records.size());
    for (const DigitPlayerRecord& r : records)
        texts << DigitPlayerEntryText(r.PlayerName, r.Team, m_s);
    // SortedOrder gives the index order of the sorted texts, so texts[i] and records[i].Team stay
    // paired on each item.
    for (int i : SortedOrder(texts))
        lstPlayer->addItem(entryItem(texts[i], records[i].Team));
    m_recordCount = int(records.size());

    QVector<int> teams;
    for (int team = 1; team <= 32; ++team)
        teams << team;
    // The team box lists codes 1 to 32 by location, ignoring case; being stable, equal locations
    // keep code order. Each item carries its code as data.
    std::stable_sort(teams.begin(), teams.end(), [this](int a, int b) {
        return QString::compare(m_s.TeamLocations[a], m_s.TeamLocations[b], Qt::CaseInsensitive) < 0;
    });
    for (int team : teams)
        Combo1->addItem(m_s.TeamLocations[team], team);
    Combo1->setCurrentIndex(0);
    cmdRemove->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdUpdate->setEnabled(false);
    // Nothing can be typed until Add or Edit has been chosen.
    TxtAddPl->setEnabled(false);
    m_mode = QStringLiteral("Null");
    lblNum->setText(QString::number(lstPlayer->count()));
    // The gradient background is painted only on displays with more than 256 colours.
    m_gradient = GetDisplayColorCount() > 256;
    QApplication::restoreOverrideCursor();
}

void frmDPlayer::placeOnFirstShow()
{
    CentredDialog::placeOnFirstShow();
    // Shifts the centred dialog up by 100 twips, but never above the top of the screen.
    move(x(), std::max(0, y() - TwipsToPixelsY(100)));
}

QVector<DigitPlayerRecord> frmDPlayer::ListRecords() const
{
    QVector<DigitPlayerRecord> out;
    for (int i = 0; i < lstPlayer->count(); ++i) {
        const QListWidgetItem* item = lstPlayer->item(i);
        DigitPlayerRecord r;
        // The name is taken from the front of the entry text and trimmed; the team comes from the
        // item data, not the text.
        r.PlayerName = item->text().left(kDigitNameLength).trimmed();
        r.Team = quint8(item->data(Qt::UserRole).toInt());
        out << r;
    }
    return out;
}

void frmDPlayer::addEntry(const QString& name, int team)
{
    const QString text = DigitPlayerEntryText(name, team, m_s);
    // Inserted at its sorted position in the current entries, so the list stays in order without
    // being sorted again.
    lstPlayer->insertItem(SortedEntryRow(entryTexts(lstPlayer), text), entryItem(text, team));
}

void frmDPlayer::refreshSelectionButtons()
{
    // Both a current row and a selection are needed, so clearing the selection disables Delete and
    // Edit even when a current row remains.
    const bool selected = lstPlayer->currentRow() >= 0 && !lstPlayer->selectedItems().isEmpty();
    cmdRemove->setEnabled(selected);
    cmdEdit->setEnabled(selected);
}

void frmDPlayer::cmdAdd_Click()
{
    m_mode = QStringLiteral("Add");
    TxtAddPl->setEnabled(true);
    // The team box keeps whatever team was last chosen, so successive players can be added to the
    // same team.
    Combo1->setEnabled(true);
    cmdCancelUD->setEnabled(true);
    TxtAddPl->setFocus();
}

void frmDPlayer::cmdEdit_Click()
{
    if (lstPlayer->currentRow() < 0)
        return;
    m_mode = QStringLiteral("Edit");
    TxtAddPl->setEnabled(true);
    TxtAddPl->setFocus();
    // The focus event does not come to a window that is not shown.
    if (!TxtAddPl->hasFocus())
        nameBoxFocused();
}

void frmDPlayer::nameBoxFocused()
{
    // Focus on the name box fills it only while editing; in Add mode the box stays as typed.
    if (m_mode != QLatin1String("Edit"))
        return;
    const QListWidgetItem* item = lstPlayer->currentItem();
    if (!item)
        return;
    // The team box is set to the entry's team if that code is among its items; otherwise it keeps
    // its current choice.
    const int at = Combo1->findData(item->data(Qt::UserRole).toInt());
    if (at >= 0)
        Combo1->setCurrentIndex(at);
    TxtAddPl->setText(item->text().left(kDigitEntryNameWidth).trimmed());
    SelectAllText(TxtAddPl);
}

bool frmDPlayer::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == TxtAddPl) {
        if (e->type() == QEvent::FocusIn) {
            nameBoxFocused();
        } else if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            // Enter with a name typed is consumed here, so it does not reach the dialog and press
            // a button; with an empty box it passes through.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !TxtAddPl->text().isEmpty())
                return true;
        }
    }
    return CentredDialog::eventFilter(watched, e);
}

void frmDPlayer::cmdUpdate_Click()
{
    const QString name = TxtAddPl->text().trimmed();
    const int team = Combo1->currentData().toInt();
    if (m_mode == QLatin1String("Edit")) {
        const int row = lstPlayer->currentRow();
        if (row < 0 || name.isEmpty())
            return;
        // An edit is a remove followed by a sorted insert, so a changed name or team can move the
        // entry; the count stays the same.
        delete lstPlayer->takeItem(row);
        addEntry(name, team);
        TxtAddPl->clear();
        TxtAddPl->setEnabled(false);
        m_playersEdited = true;
        lstPlayer->setCurrentRow(-1);
        lstPlayer->clearSelection();
        refreshSelectionButtons();
    } else if (m_mode == QLatin1String("Add")) {
        // An empty name, or spaces only since the name is trimmed, is ignored and the box stays
        // open.
        if (name.isEmpty())
            return;
        addEntry(name, team);
        lblNum->setText(QString::number(lstPlayer->count()));
        TxtAddPl->clear();
        // The mode stays Add and the box keeps focus, so several players can be entered one after
        // another.
        TxtAddPl->setFocus();
        ++m_recordCount;
        m_playersEdited = true;
    }
}

// Leaves the mode unchanged; only the box and the selection are reset.
void frmDPlayer::cmdCancelUD_Click()
{
    TxtAddPl->clear();
    TxtAddPl->setEnabled(false);
    lstPlayer->setCurrentRow(-1);
    lstPlayer->clearSelection();
    refreshSelectionButtons();
}

void frmDPlayer::cmdRemove_Click()
{
    const int row = lstPlayer->currentRow();
    if (row < 0 || lstPlayer->selectedItems().isEmpty())
        return;
    m_mode = QStringLiteral("Remove");
    TxtAddPl->clear();
    const QString name = lstPlayer->item(row)->text().left(kDigitEntryNameWidth).trimmed();
    // The confirmation defaults to No (second button), so pressing Enter does not delete.
    const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to delete ") + name +
                                            QStringLiteral(" .") + QStringLiteral("\r") +
                                            QStringLiteral("No record of the player will remain in Digit Pool !"),
                                        platform::YesNo | platform::Exclamation | platform::DefaultButton2,
                                        QStringLiteral("Delete Player"), this);
    if (answer == platform::Yes) {
        delete lstPlayer->takeItem(row);
        lblNum->setText(QString::number(lstPlayer->count()));
        --m_recordCount;
        m_playersEdited = true;
    }
    // Whatever the answer, the selection is cleared and the name box disabled, so Delete and Edit
    // start greyed again.
    lstPlayer->setCurrentRow(-1);
    lstPlayer->clearSelection();
    refreshSelectionButtons();
    TxtAddPl->setEnabled(false);
}

bool frmDPlayer::SavePlayers()
{
    // Writes the whole list in its current display order, replacing what was stored.
    const StoreResult written = WriteDigitPlayerFile(platform::ProgramFolder(), ListRecords());
    if (!written.ok) {
        platform::MsgBox(QStringLiteral("The Players File could not be saved.") + kCrLf + written.error,
                         platform::OKOnly | platform::Exclamation, QString(), this);
        // On failure the edited flag stays set, so closing still asks about the unsaved changes.
        return false;
    }
    m_playersEdited = false;
    return true;
}

void frmDPlayer::cmdOK_Click()
{
    if (!SavePlayers())
        return;
    // Set so closeEvent skips the save prompt, since the list was just written; a failed save
    // keeps the dialog open.
    m_closing = true;
    close();
}

void frmDPlayer::cmdCancel_Click() { close(); }

// Escape goes through close(), so the unsaved-changes prompt applies to it as well.
void frmDPlayer::reject() { close(); }

void frmDPlayer::cmdHelp_Click() { platform::ShowHelpContext(platform::HelpTopic::DigitPool); }

void frmDPlayer::closeEvent(QCloseEvent* e)
{
    if (!m_closing && m_playersEdited) {
        const int answer = platform::MsgBox(QStringLiteral("The Players File has been changed.") + kCrLf +
                                                QStringLiteral("Would you like to save these changes?"),
                                            platform::YesNoCancel | platform::Question,
                                            QStringLiteral("Cancel Player Editing"), this);
        // Cancel, or Yes followed by a failed save, keeps the dialog open; No closes without
        // writing.
        if (answer == platform::Cancel || (answer == platform::Yes && !SavePlayers())) {
            e->ignore();
            return;
        }
    }
    // Reset so a later close of the same dialog asks again if needed.
    m_closing = false;
    e->accept();
    // Every close ends exec with Rejected, including after a successful OK.
    QDialog::done(QDialog::Rejected);
}

void frmDPlayer::paintEvent(QPaintEvent* e)
{
    if (!m_gradient) {
        QDialog::paintEvent(e);
        return;
    }
    QPainter p(this);
    PaintWindowGradient(p, this, 0, 0, 255, 0, 0, 0, 3, 1);
}
