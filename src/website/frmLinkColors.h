#pragma once
// "Link Colors": the three link colours of the site's pages. A colour set here
// reaches the pages written next at once; closing the dialog in any way
// writes the three settings.
#include "core/CentredDialog.h"
#include "website/DesignSettings.h"

#include <QString>

#include <array>

class QLabel;
struct StartupSettings;

class frmLinkColors : public CentredDialog {
    Q_OBJECT
public:
    // Reads "PLinkColor", "PVLinkColor" and "PHoverColor" from iniPath;
    // settings holds the shared colour texts the page helpers read.
    frmLinkColors(const QString& iniPath, StartupSettings& settings, QWidget* parent = nullptr);

    const LinkColors& Colors() const { return m_colors; }

    // Every way of closing writes the three keys.
    void done(int result) override;

private:
    void onSet(int k);

    QString m_iniPath;
    StartupSettings& m_settings;
    LinkColors m_colors{};
    std::array<QLabel*, LinkColorCount> m_previews{};
};
