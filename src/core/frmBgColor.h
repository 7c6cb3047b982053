#pragma once
// "Custom Backgrounds": chooses the main window's background (a numbered
// choice, a colour or the administrator's picture) and can keep it for the
// next start.
#include "core/CentredDialog.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
struct AppState;

class frmBgColor : public CentredDialog {
    Q_OBJECT
public:
    // mainWindow is the window whose background is chosen (repainted at once
    // and resized by "&Show Menu Bar Only"); it may be null.
    frmBgColor(AppState& state, QWidget* mainWindow, QWidget* parent = nullptr);

    // Writes the screen's depth into lblDisplay; at 256 colours "Custom
    // &Graphic" and the options 2..13 are disabled. The constructor calls it
    // with the screen's colour count.
    void ShowDisplayDepth(double colorCount);

    // The background choice in force when the window opened (put back by
    // "&Cancel").
    qint32 RememberedBackground() const { return m_remembered; }

    // The colour dialog behind "&More Colors" (no colour when cancelled) and
    // the open-file dialog behind "Custom &Graphic" (empty when cancelled).
    std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)> ChooseColor;
    std::function<QString(QWidget* parent)> ChoosePictureFile;

    // Where the administrator names the display-settings command.
    static const char* const DisplaySettingsSection;
    static const char* const DisplaySettingsKey;

    // The texts of lblDisplay.
    static QString DisplayDepthText(double colorCount);

    // Every way of closing makes the program folder the current folder again.
    void done(int result) override;

private:
    void onOption(int choice);
    void onMoreColors();
    void onCustomGraphic();
    void onAdjustDisplay();
    void onMenuBarOnly();
    void onHint();
    void onSave();
    void onCancel();
    void clearOptions();

    AppState& m_state;
    QWidget* m_main = nullptr;
    qint32 m_remembered = 0;
    QButtonGroup* m_options = nullptr;
    QRadioButton* m_option[14] = {};
    QPushButton* m_moreColors = nullptr;
    QPushButton* m_customGraphic = nullptr;
    QPushButton* m_adjustDisplay = nullptr;
    QPushButton* m_menuBarOnly = nullptr;
    QLabel* m_lblDisplay = nullptr;
};
