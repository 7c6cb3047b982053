#pragma once
// "Enter NFL Point Spreads": the point spreads and over/under lines of a
// week's games, on a copy of every week's values; OK writes them and
// recomputes the spread results. frmnewspreads is the same window with the
// spreads import.
#include "season/SeasonEditor.h"
#include "season/SpreadEntry.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSpreads : public SeasonEditor {
    Q_OBJECT
public:
    explicit frmSpreads(AppState& state = App(), QWidget* parent = nullptr);

    const SpreadEdits& WorkingCopy() const { return m_edits; }

protected:
    frmSpreads(AppState& state, QWidget* parent, const QString& objectName);

    // Shows the spreads of the shown week's rows again from the working copy
    // (labels and spread boxes; the line boxes stay as they are).
    void showSpreadRows();
    void focusFirstRow();

    SpreadEdits m_edits{};
    QHBoxLayout* m_buttons = nullptr;

private:
    void build();
    void showWeek(int week) override;
    bool takeWeek(int week) override;
    bool shownWeekDiffers() const override;
    void applyEdits() override;
    void placeOnFirstShow() override;
    // Shows row k when game g has both teams, hides it otherwise; returns
    // whether it is shown.
    bool showRow(int k, const GameRecord& g);
    bool rowDiffers(int k) const;
    void onBoxChanged(QLineEdit* box);

    bool m_rowShown[kGameSlots] = {};
    QLabel* m_lblAway[kGameSlots] = {};
    QLineEdit* m_txtAway[kGameSlots] = {};
    QLineEdit* m_txtHome[kGameSlots] = {};
    QLabel* m_lblHome[kGameSlots] = {};
    QLineEdit* m_txtOU[kGameSlots] = {};
    QLabel* m_label1 = nullptr;
    QLabel* m_lblFavUnd = nullptr;
    QComboBox* m_cboWeek = nullptr;
};

class frmnewspreads : public frmSpreads {
    Q_OBJECT
public:
    explicit frmnewspreads(AppState& state = App(), QWidget* parent = nullptr);

    // True when the machine is connected to the Internet.
    static bool CheckInternetConnection();

    // "Import Spreads": downloads the spreads feed into "spreads.txt" and
    // takes the shown week's spreads into the working copy.
    void ImportSpreadsFromFeed();
};
