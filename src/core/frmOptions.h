#pragma once
// "Pool options": how the pool is scored and ranked, which side pools are
// played, where the host files of signups and picks are, and which members
// belong to the weekly pool, the season pool or both. Every way of closing
// the window applies and saves all of it.
#include "core/CentredDialog.h"
#include "platform/FileWriter.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
struct AppState;
struct StartupSettings;

// ---- Settings of the window (no widgets) ----------------------------------

// The host name that [Options] "Host" holds when the pool's signup and pick
// files are on the maker's site. The host imports compare "Host" with it.
QString MakerHostName();

// Line k of the membership list: the playing name in 18 characters, two
// spaces and "Both Pools ", "Weekly Pool " or "Season Pool " for pool kind
// 0, 1 or 2.
QString MembershipLine(const QString& playingName, int poolKind);

// Writes the scoring keys of [Options] from the shared variables, in the
// order "TiedGames", "PSEntrys", "PointSpreads", "MaxCPoints",
// "AllowDuplicates", "WeeklySort", "WFirstTB", "WSecondTB", "MondayPts",
// "BustIfOver", "UsingCPoints", "UsingMNTB", "SeasonSort", "SFirstTB",
// "SSecondTB", "MinSWeeks", "MinSGames", "MinSOption". Every key is tried;
// the result is the first failed write.
platform::FileResult WritePoolOptionSettings(const StartupSettings& s, const QString& iniPath);

// The side-pool switches of [Options], in the order the window shows them.
struct SidePoolKey {
    const char* key;      // [Options] key
    const char* control;  // check box
    const char* caption;
};
const QVector<SidePoolKey>& SidePoolKeys();

// Opens the pool options window modal (the menu's "&Pool Options" and the
// other windows that offer the options).
void ShowPoolOptions(AppState& state, QWidget* parent);

// ---- The window ------------------------------------------------------------

class frmOptions : public CentredDialog {
    Q_OBJECT
public:
    explicit frmOptions(AppState& state, QWidget* parent = nullptr);

    // The working copy of the members' pool kinds (0 both, 1 weekly, 2 season).
    const QVector<quint8>& PendingPoolKinds() const { return m_pending; }

    // Every way of closing applies and saves all settings and memberships.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildGeneralPage();
    QWidget* buildWeeklyPage();
    QWidget* buildSeasonPage();
    QWidget* buildMembershipPage();
    QGroupBox* buildSidePools();
    QGroupBox* buildHostGroup();
    QRadioButton* radio(QButtonGroup* group, const QString& name, int index, const QString& caption);

    void load();
    void onTabChanged(int index);
    void onSeasonSort(int index);
    void onMinimum(int index);
    void onHostChoice();
    void onSetMembership();
    void onSetAll(int kind);
    void onSaveMembers();
    void apply();
    void rewriteListLine(int k);
    void reselectMondayPoints();
    void keepMondayPoints();
    static void clearGroup(QButtonGroup* group);

    AppState& m_state;
    QVector<quint8> m_pending;
    bool m_closed = false;
    platform::FileResult m_tabWrite; // the write of the signup page's host

    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;

    QCheckBox* ckAlways = nullptr;
    QCheckBox* ckPS = nullptr;
    QCheckBox* ckAllowDuplicates = nullptr;
    QCheckBox* ckBustIfOver = nullptr;
    QButtonGroup* OpSpread = nullptr;
    QButtonGroup* opTies = nullptr;
    QButtonGroup* OpCPts = nullptr;
    QButtonGroup* OpMonPts = nullptr;
    QButtonGroup* OpWSort = nullptr;
    QButtonGroup* opWFirstTB = nullptr;
    QButtonGroup* opWSecondTB = nullptr;
    QButtonGroup* OpSSort = nullptr;
    QButtonGroup* opMinimum = nullptr;
    QButtonGroup* opSFirstTB = nullptr;
    QButtonGroup* opSSecondTB = nullptr;
    QButtonGroup* opwherehost = nullptr;
    QComboBox* cboMinWeeks = nullptr;
    QLineEdit* txtMinGames = nullptr;
    QListWidget* lstPlayer = nullptr;
    QComboBox* cboPOption = nullptr;
    QPushButton* cmdSet = nullptr;
    QVector<QCheckBox*> m_sidePools;
    QLineEdit* txtotherhost = nullptr;
};
