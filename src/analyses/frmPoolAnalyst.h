#pragma once
// "The Pool Analyst": the members ranked by their record in one corner of
// the NFL (a category of teams or one team), in the games involving it or
// when betting on it, weeks 1 to the chosen week; and the outputs
// ("Zedudava.txt", clipboard, printout, "zedudava.htm"). The list keeps the
// last ranking until a category or a team is chosen again.
#include "analyses/PoolAnalyst.h"
#include "core/AppState.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

void ShowPoolAnalyst(AppState& s, QWidget* parent);

class frmPoolAnalyst : public QDialog {
    Q_OBJECT
public:
    explicit frmPoolAnalyst(AppState& s = App(), QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;   // "Week"
    QComboBox* cboWeek = nullptr;
    QGroupBox* SSFrame1 = nullptr;   // "NFL Categories"
    std::array<QRadioButton*, kPoolAnalystCategories> opPick{};
    std::array<QRadioButton*, 2> opWhichGames{};
    QComboBox* cboTeam = nullptr;
    QPushButton* cmdTeam = nullptr;
    QGroupBox* frStandings = nullptr;   // caption: the heading
    QListWidget* lstPlayer = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // "Category: ", the view and the category or the chosen team.
    QString BuildPoolAnalystCategoryLine() const;
    // The week, the category line and the list as shown.
    PoolAnalystReport Report() const;

public slots:
    void opPick_Click(int index);
    void cmdTeam_Click();
    void cboTeam_Click();
    void cboWeek_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void cmdHelp_Click();
    void done(int result) override;

private:
    void rank(const PoolAnalystSelection& selection);
    AnalystView view() const;
    bool writePage();

    AppState& m_s;
    QButtonGroup* m_categories = nullptr;
    bool m_loading = false;
    bool m_showingCategory = true;
};
