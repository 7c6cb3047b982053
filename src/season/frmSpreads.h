#pragma once
// "Enter NFL Point Spreads": the point spreads and over/under lines of a
// week's games, on a copy of every week's values; OK writes them and
// recomputes the spread results. frmnewspreads is the same window with the
// spreads import.
#include "core/AppState.h"
#include "season/SpreadEntry.h"

#include <QDialog>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSpreads : public QDialog {
    Q_OBJECT
public:
    explicit frmSpreads(AppState& state = App(), QWidget* parent = nullptr);

    const SpreadEdits& WorkingCopy() const { return m_edits; }
    bool Changed() const { return m_changed; }
    int ShownWeek() const { return m_week; }

    // Cancel and the close box: the closing check.
    void reject() override;

protected:
    frmSpreads(AppState& state, QWidget* parent, const QString& objectName);
    void showEvent(QShowEvent* e) override;

    // Shows the spreads of the shown week's rows again from the working copy
    // (labels and spread boxes; the line boxes stay as they are).
    void showSpreadRows();
    void focusFirstRow();

    AppState& m_state;
    SpreadEdits m_edits{};
    int m_week = 1;
    QHBoxLayout* m_buttons = nullptr;

private:
    void build();
    void showWeek(int week);
    void takeWeek(int week);
    bool rowDiffers(int k) const;
    void onBoxChanged(QLineEdit* box);
    void onWeekChosen(int index);
    void onOK();

    bool m_loading = false, m_changed = false, m_open = false;
    bool m_placed = false;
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
