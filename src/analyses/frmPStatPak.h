#pragma once
// "Player StatPak": one member's season week by week with the weekly and
// season ranks of each week and the season averages; with the outputs (text
// file under a name the user types, clipboard, printout, and one page per
// member with the link page "statpack.htm"). Opened from the menu, from a
// double click in the season or combined standings (PlayerPreselected: the
// standings' orders in use while open), or loaded hidden by the site build,
// which calls OutputWeb(false).
#include "analyses/PlayerStatPak.h"
#include "core/AppState.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// Opens the player statpak modally over parent.
void ShowPlayerStatPak(AppState& s, QWidget* parent);

class frmPStatPak : public QDialog {
    Q_OBJECT
public:
    explicit frmPStatPak(AppState& s = App(), QWidget* parent = nullptr);
    ~frmPStatPak() override;

    QLabel* Label7 = nullptr;          // "WEEK "
    QComboBox* cboWeek = nullptr;
    QComboBox* Combo1 = nullptr;       // the regular members; item data: index into Players
    QGroupBox* frStandings = nullptr;  // caption: the column header
    QListWidget* lstPlayer = nullptr;
    QLabel* Label6_0 = nullptr;        // "Weekly Sort"
    QLabel* lblRankW = nullptr;
    QLabel* Label6_1 = nullptr;        // " Season Sort"
    QLabel* lblRankS = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblWins = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblLosses = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblPct = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* lblTb = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* lblWRank = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblSRank = nullptr;
    QLabel* lblConf = nullptr;
    QLabel* lblCon = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Writes "statpack<n>.htm" for every member of Combo1 and "statpack.htm";
    // with showMessage, a page that cannot be written is reported and the
    // written pages are offered for viewing. Returns whether all were written.
    bool OutputWeb(bool showMessage);

    // The member shown, as the outputs take it.
    const StatPakMember& Shown() const { return m_member; }
    const PlayerStatPak& Model() const { return m_pak; }

public slots:
    void cboWeek_Click();
    void Combo1_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdHelp_Click();

    void done(int result) override;

private:
    void showMember();
    void selectMember(int item);
    void unload();

    AppState& m_s;
    StatPakSettings m_settings;
    PlayerStatPak m_pak;
    StatPakMember m_member;
    QString m_savedWeeklySortOrder, m_savedSeasonSortOrder;
    bool m_unloaded = false;
};
