// The web page manager's site build: the controls and the markers around the
// model build.
#include "website/frmWebManager.h"

#include "platform/Dialogs.h"
#include "website/SiteBuild.h"
#include "website/SinglePages.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>

namespace {

// Hands the bar and the status text on to the build dialog and paints the
// manager's markers as pages are made, each at once (the build holds the
// user-interface thread until it ends).
class ManagerBuildProgress : public SectionProgress {
public:
    ManagerBuildProgress(SectionProgress& dialog, std::function<void(SiteSection, int)> markMade,
                         std::function<void()> markHomePage)
        : m_dialog(dialog), m_markMade(std::move(markMade)), m_markHomePage(std::move(markHomePage))
    {
    }
    void SetMaximum(int m) override { m_dialog.SetMaximum(m); }
    void SetValue(int v) override { m_dialog.SetValue(v); }
    int Value() const override { return m_dialog.Value(); }
    void SetNotify(const QString& text) override { m_dialog.SetNotify(text); }
    void MarkMade(SiteSection section, int marker) override
    {
        m_markMade(section, marker);
        m_dialog.MarkMade(section, marker);
    }
    void MarkHomePage() override
    {
        m_markHomePage();
        m_dialog.MarkHomePage();
    }

private:
    SectionProgress& m_dialog;
    std::function<void(SiteSection, int)> m_markMade;
    std::function<void()> m_markHomePage;
};

} // namespace

void frmWebManager::BuildPoolWebSite(SectionProgress& dialog)
{
    takeControls();
    const auto markGreen = [this](QLabel* label) {
        if (!label)
            return;
        paint(label, true);
        label->repaint();
    };
    ManagerBuildProgress progress(
        dialog,
        [this, markGreen](SiteSection section, int marker) {
            if (marker < 0 || marker >= kSinglePageCount)
                return;
            markGreen(section == SiteSection::Pool ? lblPCreated[marker] : lblCreated[marker]);
        },
        [this, markGreen] {
            for (QLabel* label : lblPool)
                markGreen(label);
        });
    const SectionBuild b{m_s, m_site, m_design, m_pages, progress};
    const StoreResult r = ::BuildPoolWebSite(b, GateInputs(), MobileInputs());
    // The top-menu designs untick "NFL Interrogator": the box shows it, so
    // that closing the window stores it unticked.
    ckNFL[kInterrogatorIndex]->setChecked(m_design.NFLPages[kInterrogatorIndex]);
    if (!r.ok)
        platform::MsgBox(SiteBuildErrorText(r), platform::Critical, kSiteBuildErrorTitle, this);
}
