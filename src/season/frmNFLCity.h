#pragma once
// "Edit NFL Team": the list of team codes 1..34 with their four texts. A line
// opens the one-team edit window; OK writes the changed texts into the
// settings file and reloads the shared tables.
#include "core/AppState.h"
#include "core/CentredDialog.h"
#include "season/TeamTexts.h"

#include <QPointer>

class QListWidget;
class QPushButton;
class frmEditCity;

class frmNFLCity : public CentredDialog {
    Q_OBJECT
public:
    explicit frmNFLCity(AppState& state = App(), QWidget* parent = nullptr);

    // The working copies shared with the edit window.
    TeamTextEdits& Edits() { return m_edits; }
    // The edit window while it is open.
    frmEditCity* EditWindow() const;

    // "&Edit" and a double click: opens the edit window on the selected line.
    void OpenEditWindow();
    // After the edit window's OK: replaces the selected line by the line of
    // code built from the working copies and selects it in its sorted place.
    void ReplaceSelectedLine(int code);

private:
    void addLine(int code);
    void onOK();
    void onCancel();
    void onReset();
    void onHint();

    AppState& m_state;
    TeamTextEdits m_edits;
    QPointer<frmEditCity> m_edit;
    QListWidget* m_lstTeam = nullptr;
    QPushButton* m_cmdEdit = nullptr;
};
