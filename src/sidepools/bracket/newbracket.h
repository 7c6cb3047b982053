#pragma once
// "Vask Bracket Pool": sets a bracket up, fills in its players, and moves it
// on after each round's week; every Create / Update writes the bracket's
// files and its page.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "sidepools/bracket/BracketModel.h"
#include "sidepools/bracket/BracketPlay.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class PageWriter;

void ShowBracket(AppState& s, QWidget* parent);

class newbracket : public CentredDialog {
    Q_OBJECT
public:
    explicit newbracket(AppState& s = App(), QWidget* parent = nullptr);

    QComboBox* cbplayers = nullptr;
    QComboBox* cbstart = nullptr;
    QLineEdit* Title = nullptr;
    QPlainTextEdit* Textrules = nullptr;
    // Round boxes: Combo[r - 1][k - 1] is box k of round r ("Combo<r>(k)").
    std::array<QVector<QComboBox*>, kBracketRounds> Combo;
    QComboBox* Combo7 = nullptr;   // the champion box
    QPushButton* cmdloadplayers = nullptr;
    QPushButton* Command3 = nullptr;         // "Reload Bracket"
    QPushButton* cmdcreatebracket = nullptr;
    QPushButton* cmdHint = nullptr;
    QPushButton* Command2 = nullptr;         // "Cancel/Exit"

    void cbplayers_Click();
    void cmdloadplayers_Click();
    void Command3_Click();
    void cmdcreatebracket_Click();
    void cmdHint_Click();

    // The boxes as they stand, and back.
    BracketBoxes Boxes() const;
    void SetBoxes(const BracketBoxes& b);
    bool IsMagenta(int round, int box) const;   // round 7 = the champion box

    // Scheduled games (both teams set) of weeks 1..21, taken at opening.
    const std::array<int, 22>& ScheduledGames() const { return m_scheduled; }
    QString WinnerFileError() const { return m_winnerError; }

private:
    int sizeChosen() const;    // 0 when the box holds no size of 2..64
    int startChosen() const;   // 0 when the box holds no week of 1..21
    QComboBox* box(int round, int k) const;
    void clearMarks();
    void mark(int round, int k);
    // Writes bracket<N>.dat from the boxes; false (after a message) when a box
    // holds a text that is no player of this bracket.
    bool moveplayers(int n, const BracketWeeks& weeks);
    // The update step; fills the page's data block.
    void UpdateBracketForWeek(int n, BracketWeeks& weeks, PageWriter& page, const struct BracketPageInput& base);

    AppState& m_s;
    std::array<int, 22> m_scheduled{};
    BracketSlotTable m_slotTable;
    QString m_winnerError;
};
