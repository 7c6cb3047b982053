#pragma once
// "Player Signup 2017": the administrator chooses the fields and pools of the
// signup page, each required, optional or left out, with the pool fees, and
// creates "signup2017.htm". The window keeps nothing between openings.
#include "core/CentredDialog.h"
#include "website/PlayerSignup.h"

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AppState;

class frmCreatePlayerSignup : public CentredDialog {
    Q_OBJECT
public:
    explicit frmCreatePlayerSignup(AppState& state, QWidget* parent = nullptr);

    // Every line "N", empty custom names, then the posting address from
    // [Options] "Host": a message when it is empty, the maker's script when it
    // is the maker's host name, else the box shown for the own host's script.
    void Load();

    // The window's choices as they stand.
    PlayerSignupChoices Choices() const;

    void cmdclear_Click();
    void cmdhint_Click();
    // Checks, then writes the page and opens it in the browser; the window
    // stays open.
    void cmdcreatesignuppage_Click();

private:
    QButtonGroup* addLine(const QString& control, const QString& caption, bool offersRequired,
                          bool offersOptional, class QGridLayout* grid, int row, int column);
    void setEveryLineLeft();

    AppState& m_state;
    std::array<QButtonGroup*, kSignupFieldCount> m_fieldLines{};
    std::array<QButtonGroup*, kSignupPoolCount> m_poolLines{};
    std::array<QLineEdit*, kSignupPoolCount> m_feeBoxes{};
    std::array<QLineEdit*, kSignupCustomPools> m_customNames{};
    QLineEdit* txtnameOfpool = nullptr;
    QLineEdit* txtemail = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txthost = nullptr;
    QPushButton* cmdcreatesignuppage = nullptr;
    QPushButton* cmdclear = nullptr;
    QPushButton* cmdhint = nullptr;
    QPushButton* Command1 = nullptr;
};
