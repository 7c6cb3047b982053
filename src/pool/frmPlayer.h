#pragma once
// "Player List": the pool's members, edited on a working copy through the
// add and edit dialogs and written whole, in alphabetical order of playing
// names, when the list is saved.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "pool/RosterModel.h"


class QLabel;
class QListWidget;
class QPushButton;

class frmPlayer : public CentredDialog {
    Q_OBJECT
    // Read by the main window, which refuses what would change the roster
    // under a list that is still loaded.
    Q_PROPERTY(bool Unloaded READ Unloaded)
public:
    explicit frmPlayer(AppState& state = App(), QWidget* parent = nullptr);

    // What the OK button does: rewrites the roster in list order through
    // "PTemp.dat", reloads it, stores LastPlayerId and closes the list. The
    // signup import calls it on a list it never shows. Returns false (and
    // leaves the roster and the player file as they were) when the file could
    // not be written.
    bool SaveRoster();

    // Used by the add and edit dialogs.
    void AddMember(const QString& name, const PlayerDetailsRecord& details);
    void ReplaceSelectedMember(const QString& name, int index);
    RosterWorkingCopy& WorkingCopy() { return m_copy; }
    void SetPlayersEdited() { m_playersEdited = true; }

    bool PlayersEdited() const { return m_playersEdited; }
    // True once the list has been closed (saved, dropped or abandoned).
    bool Unloaded() const { return m_unloaded; }

    QListWidget* lstPlayer() const { return m_list; }

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool saveRosterFile();
    void fillList();
    void refreshButtons();
    void refreshCount();

    AppState& m_state;
    RosterWorkingCopy m_copy;
    QListWidget* m_list = nullptr;
    QLabel* m_lblNum = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdEdit = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    bool m_playersEdited = false;
    bool m_unloaded = false;
    bool m_gradient = false;
};

// Opens the list modal over parent, as the "&Add/Delete/Edit" command does.
// The list stays alive when an add or edit dialog hides it and is deleted
// when it is finally closed.
void OpenPlayerList(AppState& state, QWidget* parent);
