#pragma once
// "Tipwright Combined Standings": every member's result of one week beside
// the totals of a range of weeks ending with it, ranked by the week or by the
// range, with the text file, clipboard, printout and page "combined.htm".
#include "core/AppState.h"
#include "pool/CombinedStandings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class frmPoolSorts;

// Shows the combined standings modal over parent.
void ShowCombinedStandings(AppState& state, QWidget* parent);

class frmPCombined : public QDialog {
    Q_OBJECT
public:
    explicit frmPCombined(AppState& s = App(), QWidget* parent = nullptr);
    ~frmPCombined() override;

    QComboBox* cboStart = nullptr;
    QComboBox* cboEnd = nullptr;
    QComboBox* cboWSort = nullptr;
    QComboBox* cboSSort = nullptr;
    QRadioButton* OpOneWeek = nullptr;
    QRadioButton* OpSeason = nullptr;
    QCheckBox* ckShowAll = nullptr;
    QGroupBox* frStandings = nullptr;
    QListWidget* lstPlayer = nullptr;
    QLabel* lblLeft = nullptr;
    QLabel* lblRight = nullptr;
    QLabel* lblPool = nullptr;
    QLabel* lblPoolNum = nullptr;
    QLabel* lblActive = nullptr;
    QLabel* lblActiveNum = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPoolSorts = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOK = nullptr;

    // Writes "combined.htm" from the lines of the current view; with message
    // non-zero reports the page and offers to open it. Returns whether the
    // page was written (a failure is always reported).
    bool OutputWeb(qint16 message);

    // What the window holds.
    const QVector<CombinedStandingsRecord>& Records() const { return m_standings.Records; }
    CombinedView View() const { return m_view; }
    int StartWeek() const { return m_start; }
    bool NameOrder() const { return m_nameOrder; }
    QString Heading() const;
    // The lines of the current view as listed.
    QStringList ViewLines() const;
    frmPoolSorts* PoolSortsWindow() const { return m_poolSorts; }

public slots:
    void cboStart_Click();
    void cboEnd_Click();
    void cboWSort_Click();
    void cboSSort_Click();
    void OpOneWeek_Click();
    void OpSeason_Click();
    void ckShowAll_Click();
    void lstPlayer_DblClick(QListWidgetItem* item);
    void cmdPrint_Click();
    void cmdPoolSorts_Click();
    void cmdHelp_Click();
    void cmdOK_Click();

    void done(int result) override;

private:
    ScoringOptions options() const;
    void readOverUnder();
    void buildHeadings();
    void recompute();
    void showView(CombinedView view);
    void list();
    void placeCaptions(int leftTwips, int rightTwips);
    CombinedRuleLines ruleLines(bool printout) const;

    AppState& m_s;
    frmPoolSorts* m_poolSorts = nullptr;
    CombinedStandings m_standings;
    CombinedView m_view = CombinedView::OneWeek;
    int m_start = 1;
    bool m_nameOrder = false;
    bool m_rankingDue = true;     // the records were rebuilt since the last ranking
    bool m_overUnder = false;
    QString m_weekHeading, m_seasonHeading;
    QStringList m_lines;
    bool m_loading = false;
    bool m_closed = false;
};
