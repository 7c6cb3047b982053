#pragma once
// The one-team edit window of the team texts: location, nickname, city
// abbreviation and nickname abbreviation of one team code, taken into the
// working copies of the list window on OK.
#include "core/CentredDialog.h"
#include "season/TeamTexts.h"

class QLineEdit;
class QPushButton;
class frmNFLCity;

class frmEditCity : public CentredDialog {
    Q_OBJECT
public:
    // Opens on code's working-copy values; list (may be null) gets the new
    // line on OK.
    frmEditCity(TeamTextEdits& edits, int code, frmNFLCity* list, QWidget* parent = nullptr);

    int TeamCode() const { return m_code; }

private:
    void onOK();
    void onChanged(int index);

    TeamTextEdits& m_edits;
    int m_code;
    frmNFLCity* m_list;
    TeamTextValues m_opening;
    QLineEdit* m_txtInput[4] = {};
    QPushButton* m_cmdOK = nullptr;
};
