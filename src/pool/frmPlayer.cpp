/*
 * Shows the pool's members in a list and lets them be added, renamed or deleted on a working copy,
 * so nothing shared changes until the roster is saved. The constructor loads the working copy from
 * AppState and mirrors its entries, in order, into the list widget. The add and edit dialogs call
 * back into AddMember and ReplaceSelectedMember, and Delete acts on the list directly; every
 * change sets m_playersEdited. OK, and a Yes answer when closing an edited list, go through
 * saveRosterFile. That writes the file, replaces the shared roster, reloads it and stores
 * LastPlayerId. OpenPlayerList decides who deletes the dialog once exec returns.
 */
#include "pool/frmPlayer.h"

#include "core/Backgrounds.h"
#include "core/SettingsWrites.h"
#include "core/SystemHelpers.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "pool/PoolWidgets.h"
#include "pool/frmAddPlayer.h"
#include "pool/frmEditPlayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Windows-style line break used inside the message box texts.
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

frmPlayer::frmPlayer(AppState& state, QWidget* parent) : CentredDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmPlayer"));
    setWindowTitle(QStringLiteral("Player List"));
    // Keeps the dialog at a fixed size.
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Blue window with white text; paintEvent paints over this with a gradient only when
    // m_gradient is set.
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPlayer"));
    auto* caption = new QLabel(QStringLiteral("Players In Pool"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    m_lblNum = new QLabel(this);
    m_lblNum->setObjectName(QStringLiteral("lblNum"));

    m_cmdAdd = NamedButton(this, QStringLiteral("cmdAdd"), QStringLiteral(" &Add "));
    m_cmdEdit = NamedButton(this, QStringLiteral("cmdEdit"), QStringLiteral(" &Edit "));
    m_cmdRemove = NamedButton(this, QStringLiteral("cmdRemove"), QStringLiteral("&Delete"));
    m_cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    m_cmdCancel = NamedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Cancel is the default button, so pressing Enter closes the list instead of saving it.
    m_cmdCancel->setDefault(true);

    auto* count = new QHBoxLayout;
    count->addWidget(caption);
    count->addWidget(m_lblNum);
    count->addStretch();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdEdit);
    buttons->addWidget(m_cmdRemove);
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addLayout(count, 1, 0, 1, 2);

    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { refreshButtons(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { cmdEdit_Click(); });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(m_cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(m_cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    SetDesignSizeTwips(this, 5040, 5460);

    // Load: the working copy of every member, as the roster holds it.
    platform::EnterProgramFolder();
    m_playersEdited = false;
    // The list only ever shows m_copy, so its rows must stay in the copy's order; every later
    // insert uses a position returned by m_copy.
    m_copy.Load(m_state.Players, m_state.PlayerCount);
    fillList();
    refreshButtons();
    refreshCount();
    m_gradient = GetDisplayColorCount() > 256;
    QApplication::restoreOverrideCursor();
}

void frmPlayer::fillList()
{
    m_list->clear();
    for (const RosterEntry& e : m_copy.Entries())
        m_list->addItem(e.Name);
}

void frmPlayer::refreshButtons()
{
    // Both tests are needed because the current row can stay set after clearSelection, as
    // cmdRemove_Click leaves it.
    const bool selected = m_list->currentRow() >= 0 && !m_list->selectedItems().isEmpty();
    m_cmdRemove->setEnabled(selected);
    m_cmdEdit->setEnabled(selected);
}

void frmPlayer::refreshCount()
{
    m_lblNum->setText(QString::number(m_list->count()));
}

void frmPlayer::AddMember(const QString& name, const PlayerDetailsRecord& details)
{
    // Add returns the row the new entry takes in the copy, and the same row is used in the list so
    // the two stay aligned.
    const int pos = m_copy.Add(name, details);
    m_list->insertItem(pos, name);
    refreshCount();
    refreshButtons();
    m_playersEdited = true;
}

void frmPlayer::ReplaceSelectedMember(const QString& name, int index)
{
    const int row = m_list->currentRow();
    // Ignores the call unless the selected row still holds the member whose Index the edit dialog
    // was opened for, since the selection may have moved while that dialog was open.
    if (row < 0 || m_copy.Entries()[row].Index != index)
        return;
    // The new name can move the entry, so the item is taken out and reinserted at the row Rename
    // returns, then reselected there.
    const int pos = m_copy.Rename(row, name);
    delete m_list->takeItem(row);
    m_list->insertItem(pos, name);
    m_list->setCurrentRow(pos);
    refreshButtons();
}

void frmPlayer::cmdAdd_Click()
{
    // Modeless and self-deleting; it reports back through AddMember.
    auto* dialog = new frmAddPlayer(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void frmPlayer::cmdEdit_Click()
{
    if (m_list->currentRow() < 0 || m_list->selectedItems().isEmpty())
        return;
    auto* dialog = new frmEditPlayer(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void frmPlayer::cmdRemove_Click()
{
    const int row = m_list->currentRow();
    if (row < 0 || m_list->selectedItems().isEmpty())
        return;
    // The entry is read before Remove, because after removal the row would name a different
    // member.
    const QString name = m_copy.Entries()[row].Name.trimmed();
    const int answer = platform::MsgBox(
        QStringLiteral("Are you sure you want to delete ") + name + QStringLiteral(" .") + kCrLf
            + QStringLiteral("No record of the player will remain !"),
        platform::YesNo | platform::Exclamation | platform::DefaultButton2, QStringLiteral("Delete Player"), this);
    if (answer != platform::Yes)
        return;
    m_copy.Remove(row);
    delete m_list->takeItem(row);
    // Clears both the current row and the selection, so refreshButtons disables Edit and Delete
    // until another member is picked.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    refreshCount();
    refreshButtons();
    m_playersEdited = true;
}

bool frmPlayer::SaveRoster()
{
    if (!saveRosterFile())
        return false;
    // Closes only after a successful write; closeEvent then finds m_playersEdited cleared and does
    // not ask again.
    close();
    return true;
}

bool frmPlayer::saveRosterFile()
{
    platform::EnterProgramFolder();
    const SavedRoster saved = m_copy.Build(m_state.Players, m_state.LastPlayerId);
    // A failed Build is routed into the same message as a failed write, with its own error text,
    // and nothing in m_state is touched.
    const StoreResult written = saved.ok ? WriteRosterFile(platform::ProgramFolder(), saved.Players)
                                         : StoreResult{false, saved.error};
    if (!written.ok) {
        platform::MsgBox(QStringLiteral("The Players File could not be saved.") + kCrLf + written.error,
                         platform::OKOnly | platform::Exclamation, QString(), this);
        return false;
    }

    // The file now holds exactly the new roster; reading it back recounts
    // every pool (an empty file leaves the array as it is, so start from the
    // new roster).
    m_state.Players = saved.Players;
    m_state.PlayerCount = static_cast<qint16>(saved.Players.size());
    // A reload failure is not reported; the roster assigned above stays in place and only the pool
    // counts are rebuilt.
    const StoreResult reread = LoadPlayers(m_state);
    if (!reread.ok)
        RecountMembers(m_state);

    m_playersEdited = false;
    m_state.LastPlayerId = saved.LastPlayerId;
    // The new highest player id is persisted in the ini file under SportsBox/BoxPlayers, so ids
    // handed out later continue from it.
    ReportSettingsWrite(platform::WritePrivateProfileString(
        QStringLiteral("SportsBox"), QStringLiteral("BoxPlayers"), QString::number(m_state.LastPlayerId),
        m_state.IniPath));
    return true;
}

void frmPlayer::cmdOK_Click()
{
    SaveRoster();
}

void frmPlayer::cmdCancel_Click()
{
    close();
}

// Escape goes through close(), so it gets the same unsaved-changes prompt as Cancel.
void frmPlayer::reject()
{
    close();
}

void frmPlayer::closeEvent(QCloseEvent* e)
{
    if (m_playersEdited) {
        const int answer = platform::MsgBox(
            QStringLiteral("The Players File has been changed.") + kCrLf
                + QStringLiteral("Would you like to save these changes?"),
            platform::YesNoCancel | platform::Question, QStringLiteral("Cancel Player Editing"), this);
        if (answer == platform::Cancel) {
            // Cancel, and a save that failed, both ignore the event: the list stays open with its
            // working copy intact.
            e->ignore();
            return;
        }
        if (answer == platform::Yes && !saveRosterFile()) {
            e->ignore();
            return;
        }
        // No: the working copy is dropped; the shared roster, its count and
        // LastPlayerId were never touched.
    }
    // Set only when the close is accepted; OpenPlayerList reads it to choose how the dialog is
    // deleted.
    m_unloaded = true;
    e->accept();
}

void frmPlayer::paintEvent(QPaintEvent* e)
{
    // The gradient is used only on displays with more than 256 colours; otherwise the blue palette
    // set in the constructor shows.
    if (!m_gradient) {
        QDialog::paintEvent(e);
        return;
    }
    QPainter p(this);
    PaintWindowGradient(p, this, 255, 255, 0, 0, 0, 0, 3, 1);
}

void OpenPlayerList(AppState& state, QWidget* parent)
{
    // QPointer becomes null if the dialog is deleted while exec runs, so it is not touched
    // afterwards.
    QPointer<frmPlayer> list = new frmPlayer(state, parent);
    list->exec();
    if (!list)
        return;
    if (list->Unloaded())
        list->deleteLater();
    else
        // Hidden by an add or edit dialog: it lives on, modeless, until closed.
        list->setAttribute(Qt::WA_DeleteOnClose);
}
