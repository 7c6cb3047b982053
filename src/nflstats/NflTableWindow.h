#pragma once
// The frame the NFL table windows share: the remembered placement, the
// start-week and end-week lists, Print with the "Send Output To" answers, the
// double-click on a team that opens its season results, Hint or Help, and OK.
// A window builds its own controls and layout, then calls FinishLoad with
// the first view computed; its outputs come from MakeReportJob.
#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "platform/Help.h"

#include <QDialog>
#include <QFont>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Where each window is placed the first time and where its settings live.
struct NflWindowFrame {
    QString name;          // the settings section, also the object name
    QString caption;
    int widthTwips = 0;
    int heightTwips = 0;
    int raiseTwips = 0;
    enum Extra { None, Hint, Help } extra = None;
    platform::HelpTopic helpContext = platform::HelpTopic::Contents;   // for Help
};

class NflTableWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* Label3 = nullptr;        // "Start Week"
    QComboBox* cboStart = nullptr;
    QLabel* Label1 = nullptr;        // "End Week"
    QComboBox* cboEnd = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHint = nullptr;  // League, Conference
    QPushButton* cmdHelp = nullptr;  // Power, Rankings
    QPushButton* cmdOK = nullptr;

    // True while the load fills the lists: the week lists do nothing then.
    bool Loading() const { return m_loading; }

public slots:
    void cboStart_Click();
    void cboEnd_Click();
    void cmdPrint_Click();
    void cmdHint_Click();
    void cmdHelp_Click();
    void cmdOK_Click();
    // Opens the season results of the row's team (item data = team - 1).
    void lstTeam_DblClick(QListWidgetItem* item);

protected:
    // Places the window (first step of its load) and makes the shared
    // controls; the week lists are filled with weeks 1..SeasonWeeks, week 1
    // and week CurrentWeek chosen. Loading is set until FinishLoad.
    NflTableWindow(AppState& s, const NflWindowFrame& frame, const QString& printCaption, QWidget* parent);

    // The week of the start list chosen as the first counted week slot.
    virtual int& StartWeekIndex() = 0;
    // Recomputes and shows the view after a week choice.
    virtual void RefreshView() = 0;
    // The window's outputs for the Print answer.
    virtual ReportJob MakeReportJob() = 0;

    // Ends the load: Loading cleared, the normal pointer back.
    void FinishLoad();
    // Makes a team list: fixed-pitch, its double-click opening the team, at
    // least wide enough for rows of rowChars characters and high enough for
    // rowCount rows.
    QListWidget* MakeTeamList(const QString& objectName, QWidget* parent, int rowChars, int rowCount);
    // The labels and week lists in a small grid, labels left of their lists.
    QGridLayout* WeekListsLayout();
    // Sets the week lists' choices without recomputing.
    void ShowWeeks(int startWeekIndex, int currentWeek);

    // The frame's outputs: text file, clipboard and web answer of a report.
    // The text file message is "A text file named " & name & " was created."
    // under textTitle; the page is offered with "A Web Page named " & page &
    // " was created." and the home-page reminder under webTitle; a page that
    // cannot be written shows "Cannot write ", its path and the reason.
    void SetTextAnswers(ReportJob& job, const QStringList& lines, const QString& textFileName,
                        const QString& textTitle, const QString& clipboardPrompt, const QString& clipboardTitle);
    void SetWebAnswer(ReportJob& job, const QString& pageName, const QString& webTitle,
                      std::function<StoreResult()> writePage, const QString& createdLine = QString());

    void closeEvent(QCloseEvent* e) override;
    void reject() override;   // Esc closes as OK does

    AppState& m_s;
    const NflWindowFrame m_frame;
    bool m_loading = true;

private:
    bool m_closed = false;
};

// The fixed-pitch font of the tables' lists and frame captions ("Courier New" 9.6).
QFont NflTableFont();
// Sets a frame's caption colour and places the caption over the list's text.
void StyleTableFrame(QGroupBox* frame, QListWidget* list, const QColor& captionColour);
// The tables' option buttons and boxes: 9.6 points bold, the caption in colour
// (none: the usual text colour).
QFont NflOptionFont(const QWidget* w);
class QRadioButton;
QRadioButton* NflOption(const QString& caption, const QString& objectName, const QColor& colour, QWidget* parent);
// The item data of a row: its team number - 1.
void AddTeamRow(QListWidget* list, const QString& text, int team);
