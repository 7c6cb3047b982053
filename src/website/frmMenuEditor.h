#pragma once
// "Personalize Your Home Page Menu": the custom group of the drop-down top
// menu (a heading and six named links) and the switches of the built-in
// groups. OK writes every key of [Custom Menu]; Cancel changes nothing.
#include "core/CentredDialog.h"
#include "core/SettingsWrites.h"
#include "website/SiteBuildState.h"

#include <array>

class QCheckBox;
class QLineEdit;

class frmMenuEditor : public CentredDialog {
    Q_OBJECT
public:
    // menu is the shared record the dialog edits; its OK writes it back and
    // saves it to iniPath.
    frmMenuEditor(CustomMenuRecord& menu, QString iniPath, QWidget* parent = nullptr);

    // Copies the record into the controls.
    void FillMenuEditor();
    // The OK button: record and settings; false when a write failed.
    bool SaveMenu();

private:
    CustomMenuRecord& m_menu;
    QString m_iniPath;
    QLineEdit* m_txtMenuTitle = nullptr;
    std::array<QLineEdit*, kCustomMenuLinks> m_txtLinkName{};
    std::array<QLineEdit*, kCustomMenuLinks> m_txtLinkURL{};
    QCheckBox* m_ckTarnfield = nullptr;
    QCheckBox* m_ckNFLInfo = nullptr;
    QCheckBox* m_ckNFLLinks = nullptr;
    QCheckBox* m_ckCustom = nullptr;
};
