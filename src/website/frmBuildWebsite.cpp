/*
 * A modal dialog that collects site-build options on five tabs: viewing weeks, home page design
 * and title graphic, rules page, page transitions and the Monday night page. Most handlers write
 * their choice straight into AppState or into the web manager's DesignSettings and SiteBuildState,
 * and they set Dirty to -1. load() fills the controls once from the stored values and clears Dirty
 * at the end; View rebuilds first when Dirty is set. During a build the dialog is the progress
 * sink: the manager's BuildPoolWebSite is handed *this and calls SetMaximum, SetValue, Value and
 * SetNotify. Closing writes some WebPages keys to the ini file through unload(). Both close paths
 * are refused while Exit is disabled, which is how a running build is marked.
 */
#include "website/frmBuildWebsite.h"

#include "core/AppState.h"
#include "core/ControlNames.h"
#include "core/SettingsWrites.h"
#include "core/Startup.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FileCopy.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/TextEditor.h"
#include "website/HomePages.h"
#include "website/RulesPage.h"
#include "website/SinglePages.h"
#include "website/frmMenuEditor.h"
#include "website/frmPoolTicker.h"
#include "website/frmWebManager.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

// Static, so it outlives the dialog and reselects the team on the next load. It is set only by a
// user choice in cboTeam. The value 0 matches none of the entries, which hold teams 1..34, so the
// box then starts with nothing selected.
quint8 frmBuildWebsite::FavouriteTeam = 0;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// "Monday Night Football", drawn twice: the dark-shadow copy one pixel left
// of and above the highlight copy.
class ShadowHeading : public QWidget {
public:
    // The font is 1.6 times the default size and bold. The minimum size adds 4 pixels to the
    // text's width and height, leaving room for the second copy's one-pixel offset. The accessible
    // name gives assistive tools the text that is otherwise only painted.
    explicit ShadowHeading(QString text) : m_text(std::move(text))
    {
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * 1.6);
        f.setBold(true);
        setFont(f);
        setMinimumSize(fontMetrics().horizontalAdvance(m_text) + 4, fontMetrics().height() + 4);
        setAccessibleName(m_text);
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The shadow copy is drawn at (1, baseline) and the light copy at (2, baseline + 1), so
        // the shadow shows up and to the left of the light copy.
        const int baseline = fontMetrics().ascent() + 1;
        p.setPen(palette().color(QPalette::Shadow));
        p.drawText(1, baseline, m_text);
        p.setPen(palette().color(QPalette::Light));
        p.drawText(2, baseline + 1, m_text);
    }

private:
    QString m_text;
};

// Index k here must match weeks[k] in load() and week(k) in cmdBuild_Click: 0 is the current week,
// 1 the picksheet week and 5 this week's matches.
const char* const kWeekLabels[] = {"NFL & Pool Pages", "Internet Picksheet", "All Picks Report",
                                   "Pool Experts",     "Sports Box",         "This Weeks Matchups"};
// A button's position is the stored HPTitle value; position 6 is kUsersGraphic, the only option
// that shows the file box.
const char* const kTitleOptions[] = {"NFL Players Only", "NFL Players + NFL Logo", "NFL Players - Gold Frame",
                                     "Mid-Air Reception", "Pool Lady", "Pool Party", "User's Graphic", "None"};
// Index k is the same k that transition(k) maps to a setting, so this order and the switch there
// must agree.
const char* const kTransitionLabels[] = {"Pool Pages",    "NFL Pages", "Internet Picksheet", "MNF Page",
                                         "Password Page", "Home Page", "Rules Page",         "Card Room"};
constexpr int kUsersGraphic = 6;

void Inform(const QString& text, const QString& title, QWidget* parent)
{
    platform::MsgBox(text, platform::OKOnly | platform::Information, title, parent);
}

void RulesNotFound(QWidget* parent)
{
    platform::MsgBox(QStringLiteral("There is no Rules.HTM file in the Webpages Directory."),
                     platform::OKOnly | platform::Critical, QStringLiteral("Rules.HTM Not Found"), parent);
}

} // namespace

// A combo position is stored as the transition value, so "None" is 0 and "Random" is 23.
// Reordering this list changes what saved values mean.
const QStringList& frmBuildWebsite::TransitionCaptions()
{
    static const QStringList captions{
        QStringLiteral("None"), QStringLiteral("Blend In"), QStringLiteral("Box In"), QStringLiteral("Box Out"),
        QStringLiteral("Circle In"), QStringLiteral("Circle Out"), QStringLiteral("Wipe Up"),
        QStringLiteral("Wipe Down"), QStringLiteral("Wipe Right"), QStringLiteral("Wipe Left"),
        QStringLiteral("Vertical Blinds"), QStringLiteral("Horizontal Blinds"),
        QStringLiteral("Checkerboard Across"), QStringLiteral("Checkerboard Down"),
        QStringLiteral("Random Dissolve"), QStringLiteral("Split Vertical In"),
        QStringLiteral("Split Horizontal Out"), QStringLiteral("Strips Left Down"),
        QStringLiteral("Strips Left Up"), QStringLiteral("Strips Right Down"), QStringLiteral("Strips Right Up"),
        QStringLiteral("Random Bars Horizontal"), QStringLiteral("Random Bars Vertical"), QStringLiteral("Random"),
    };
    return captions;
}

frmBuildWebsite::frmBuildWebsite(AppState& s, frmWebManager& manager, QWidget* parent)
    : CentredDialog(parent), m_s(s), m_manager(manager)
{
    setObjectName(QStringLiteral("frmBuildWebsite"));
    setWindowTitle(QStringLiteral("Build a Pool Website"));
    setModal(true);

    TabStrip1 = Named(new QTabWidget, QStringLiteral("TabStrip1"));
    TabStrip1->addTab(buildWeeksTab(), QStringLiteral("Weeks"));
    TabStrip1->addTab(buildHomePageTab(), QStringLiteral("Home Page"));
    TabStrip1->addTab(buildRulesTab(), QStringLiteral("Rules Page"));
    TabStrip1->addTab(buildEffectsTab(), QStringLiteral("Page Effects"));
    TabStrip1->addTab(buildMondayTab(), QStringLiteral("MNF"));
    const char* const tips[] = {"Set Viewing Weeks for Webpages", "Select a HP Graphic", "Create a Pool Rules Page",
                                "Create Page Effects", "Create monday night page"};
    // There is one tip per tab, in the order the tabs were added above.
    for (int i = 0; i < 5; ++i)
        TabStrip1->setTabToolTip(i, QString::fromLatin1(tips[i]));

    lblNotify = Named(new QLabel(QStringLiteral("After Setting Options, Click the Build Button")),
                      QStringLiteral("lblNotify"));
    lblNotify->setAlignment(Qt::AlignCenter);
    ProgressBar1 = Named(new QProgressBar, QStringLiteral("ProgressBar1"));
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    cmdHint = Named(new QPushButton(QStringLiteral("&HINT")), QStringLiteral("cmdHint"));
    cmdView = Named(new QPushButton(QStringLiteral("&View")), QStringLiteral("cmdView"));
    cmdExit = Named(new QPushButton(QStringLiteral("&Exit")), QStringLiteral("cmdExit"));
    cmdBuild = Named(new QPushButton(QStringLiteral("&Build Pool Website")), QStringLiteral("cmdBuild"));
    // With auto-default off, pressing Enter in a field does not press whichever button last took
    // focus.
    for (QPushButton* b : {cmdHint, cmdView, cmdExit, cmdBuild})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdHint, cmdView, cmdExit, cmdBuild})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addWidget(lblNotify);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);

    connect(cmdHint, &QPushButton::clicked, this, [this] {
        Inform(QStringLiteral("If you go to view your page, and you get a runtime error, it could be your browser "
                              "does not have the Real Player plugin configured correctly.") +
                   kCrLf + kCrLf +
                   QStringLiteral("Remove the Real Media sound from your Homepage, and the runtime error will "
                                  "disappear."),
               QStringLiteral("Real Media Errors"), this);
    });
    connect(cmdView, &QPushButton::clicked, this, &frmBuildWebsite::cmdView_Click);
    // Exit goes through close(), so closeEvent runs and unload() saves the ini keys.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdBuild, &QPushButton::clicked, this, &frmBuildWebsite::cmdBuild_Click);

    // load() runs after every connect, so its setters fire the handlers, which rewrite the same
    // values and mark Dirty; load() clears Dirty again at its end.
    load();
}

frmBuildWebsite::~frmBuildWebsite() = default;

QWidget* frmBuildWebsite::buildWeeksTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Set Viewing Weeks for Webpages"));
    auto* grid = new QGridLayout(frame);
    // Each of the six rows has its label in column 0 and its box in column 1; the Help button goes
    // on row 6, below them.
    for (int k = 0; k < 6; ++k) {
        cboWeek[k] = Named(new QComboBox, IndexedName("cboWeek", k));
        grid->addWidget(new QLabel(QString::fromLatin1(kWeekLabels[k])), k, 0);
        grid->addWidget(cboWeek[k], k, 1);
    }
    cmdHelpWeeks = Named(new QPushButton(QStringLiteral("&Help")), QStringLiteral("cmdHelpWeeks"));
    cmdHelpWeeks->setAutoDefault(false);
    grid->addWidget(cmdHelpWeeks, 6, 1);

    cboTeam = Named(new QComboBox, QStringLiteral("cboTeam"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addWidget(new QLabel(QStringLiteral("Select Your Favorite Team To Be Used In The\nNFL Interrogator")));
    layout->addWidget(cboTeam);
    layout->addStretch();

    connect(cmdHelpWeeks, &QPushButton::clicked, this, [this] {
        Inform(QStringLiteral("During a typical Vededu Zodo week, not all pages will be using the same week.") +
                   kCrLf + kCrLf +
                   QStringLiteral("Example: It is the start of NFL week 3. You probably want to show the Pool "
                                  "Standings pages for week 2 since week 3 has not been played yet. Ditto for "
                                  "the NFL Standings pages.However, you would want the Picksheet for week 3, "
                                  "and after the picks are due (usually Thursday or Friday), you would probably "
                                  "want to update the All-Picks page to show the Week 3 picks of the pool.") +
                   kCrLf + kCrLf +
                   QStringLiteral("You can either re-create your Pool Site with the updated weeks, or if you are "
                                  "only changing one page, you can just use the CREATE button for that "
                                  "particular page. The choice is yours."),
               QStringLiteral("Setting the Web Page Weeks"), this);
    });
    // activated fires only on a user choice, not on load()'s setCurrentIndex. The team number is
    // read from the item data, not from the position.
    connect(cboTeam, &QComboBox::activated, this, [this](int entry) {
        if (entry >= 0)
            FavouriteTeam = quint8(cboTeam->itemData(entry).toInt());
    });
    return page;
}

QWidget* frmBuildWebsite::buildHomePageTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* designFrame = new QGroupBox(QStringLiteral("Select a Home Page"));
    auto* designLayout = new QVBoxLayout(designFrame);
    cboDesign = Named(new QComboBox, QStringLiteral("cboDesign"));
    designLayout->addWidget(cboDesign);
    layout->addWidget(designFrame);

    auto* titleFrame = new QGroupBox(QStringLiteral("Select a Title Graphic"));
    auto* titleGrid = new QGridLayout(titleFrame);
    auto* titleGroup = new QButtonGroup(this);
    // The eight buttons form a 4x2 grid, with row i/2 and column i%2; option 5 lands on row 2,
    // column 1. Each button's id equals its index, and row 4 is left for the file box.
    for (int i = 0; i < 8; ++i) {
        opTitle[i] = Named(new QRadioButton(QString::fromLatin1(kTitleOptions[i])), IndexedName("opTitle", i));
        titleGroup->addButton(opTitle[i], i);
        titleGrid->addWidget(opTitle[i], i / 2, i % 2);
    }
    txtSuperTFile = Named(new QLineEdit, QStringLiteral("txtSuperTFile"));
    txtSuperTFile->setReadOnly(true);
    cmdSet = Named(new QPushButton(QStringLiteral("Set")), QStringLiteral("cmdSet"));
    cmdSet->setAutoDefault(false);
    cmdSet->setToolTip(QStringLiteral(" Make sure your file is in the Webpages Directory "));
    txtSuperTFile->setToolTip(cmdSet->toolTip());
    KeepPlaceWhenHidden(txtSuperTFile);
    KeepPlaceWhenHidden(cmdSet);
    titleGrid->addWidget(txtSuperTFile, 4, 0);
    titleGrid->addWidget(cmdSet, 4, 1);
    auto* note = new QLabel(
        QStringLiteral("NOTE: Title graphics only apply when using Top Menu, Frames, or Grass Home Page Designs."));
    note->setWordWrap(true);
    titleGrid->addWidget(note, 5, 0, 1, 2);
    layout->addWidget(titleFrame);

    ckTopMenu = Named(new QCheckBox(QStringLiteral("Use Menu On All Pages")), QStringLiteral("ckTopMenu"));
    cmdTopMenu = Named(new QPushButton(QStringLiteral("&Add/Edit Top Menu")), QStringLiteral("cmdTopMenu"));
    cmdHomeMessage = Named(new QPushButton(QStringLiteral("&Home Page Message")), QStringLiteral("cmdHomeMessage"));
    for (QWidget* w : {static_cast<QWidget*>(ckTopMenu), static_cast<QWidget*>(cmdTopMenu),
                       static_cast<QWidget*>(cmdHomeMessage)})
        KeepPlaceWhenHidden(w);
    cmdTopMenu->setAutoDefault(false);
    cmdHomeMessage->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(ckTopMenu);
    row->addWidget(cmdTopMenu);
    row->addWidget(cmdHomeMessage);
    layout->addLayout(row);
    layout->addStretch();

    // load() blocks this signal while it fills and selects, then calls cboDesign_Click once
    // itself.
    connect(cboDesign, &QComboBox::currentIndexChanged, this, &frmBuildWebsite::cboDesign_Click);
    // idToggled also fires for the button being switched off; only the button switched on is
    // passed on.
    connect(titleGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            opTitle_Click(id);
    });
    connect(cmdSet, &QPushButton::clicked, this, &frmBuildWebsite::cmdSet_Click);
    // This goes straight into AppState and, unlike the other options, does not mark Dirty.
    connect(ckTopMenu, &QCheckBox::toggled, this, [this](bool on) { m_s.TopMenuOnAllPages = on ? 1 : 0; });
    connect(cmdTopMenu, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);   // the editor's load restores it
        // The editor works directly on the manager's CustomMenu; the site is marked changed after
        // it closes, whatever was done in it.
        frmMenuEditor editor(m_manager.SiteState().CustomMenu, m_s.IniPath, this);
        editor.exec();
        Dirty = -1;
    });
    connect(cmdHomeMessage, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);   // the window's load restores it
        frmPoolTicker message(m_s, this);
        message.exec();
    });
    return page;
}

QWidget* frmBuildWebsite::buildRulesTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Pool Rules Page"));
    auto* grid = new QGridLayout(frame);
    ckRules = Named(new QCheckBox(QStringLiteral("Include A Pool Rules Page")), QStringLiteral("ckRules"));
    cmdCreateRules = Named(new QPushButton(QStringLiteral("Create A Default Page")), QStringLiteral("cmdCreateRules"));
    cmdEditRules = Named(new QPushButton(QStringLiteral("Edit The Rules Page")), QStringLiteral("cmdEditRules"));
    cmdViewRules = Named(new QPushButton(QStringLiteral("View The Rules Page")), QStringLiteral("cmdViewRules"));
    lblRules = Named(new QLabel, QStringLiteral("lblRules"));
    lblRules->setMinimumSize(16, 16);
    grid->addWidget(ckRules, 0, 0, 1, 2);
    grid->addWidget(cmdCreateRules, 1, 0);
    grid->addWidget(cmdEditRules, 2, 0);
    grid->addWidget(cmdViewRules, 3, 0);
    grid->addWidget(lblRules, 1, 1);
    for (QPushButton* b : {cmdCreateRules, cmdEditRules, cmdViewRules})
        b->setAutoDefault(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch();

    // The setting lives in the manager's DesignSettings, so it applies to the next build at once.
    connect(ckRules, &QCheckBox::toggled, this, [this](bool on) {
        m_manager.Design().IncludeRulesPage = on ? 1 : 0;
        Dirty = -1;
    });
    connect(cmdCreateRules, &QPushButton::clicked, this, &frmBuildWebsite::cmdCreateRules_Click);
    connect(cmdEditRules, &QPushButton::clicked, this, &frmBuildWebsite::cmdEditRules_Click);
    connect(cmdViewRules, &QPushButton::clicked, this, &frmBuildWebsite::cmdViewRules_Click);
    return page;
}

QWidget* frmBuildWebsite::buildEffectsTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // The boxes form two columns of four, with each label on the even row above its box: k = 5
    // gives the label at row 2 and the box at row 3, in column 1.
    for (int k = 0; k < 8; ++k) {
        cboTrans[k] = Named(new QComboBox, IndexedName("cboTrans", k));
        cboTrans[k]->addItems(TransitionCaptions());
        grid->addWidget(new QLabel(QString::fromLatin1(kTransitionLabels[k])), (k % 4) * 2, k / 4);
        grid->addWidget(cboTrans[k], (k % 4) * 2 + 1, k / 4);
        connect(cboTrans[k], &QComboBox::currentIndexChanged, this, [this, k](int position) {
            // A position of -1 means the box was cleared; it is ignored, so no out-of-range value
            // is stored.
            if (position < 0)
                return;
            transition(k) = quint8(position);
            Dirty = -1;
        });
    }
    cmdHelpEffects = Named(new QPushButton(QStringLiteral("&Help")), QStringLiteral("cmdHelpEffects"));
    cmdHelpEffects->setAutoDefault(false);
    grid->addWidget(cmdHelpEffects, 8, 1);
    grid->setRowStretch(9, 1);
    connect(cmdHelpEffects, &QPushButton::clicked, this, [this] {
        Inform(QStringLiteral("These transistions are available for Internet Explorer users only. Netscape users "
                              "will not see the effects.") +
                   kCrLf + kCrLf +
                   QStringLiteral("NOTE: The transistions work only when you are entering FROM another page. "
                                  "While the Home Page or Password page might not show the transistion now, it "
                                  "will once it is uploaded to your server."),
               QStringLiteral("IE Transistions"), this);
    });
    return page;
}

QWidget* frmBuildWebsite::buildMondayTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Select A Title Graphic"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    const char* const options[] = {"Use Java Animation", "Use TV Screen"};
    for (int i = 0; i < 2; ++i) {
        opMNGraphic[i] = Named(new QRadioButton(QString::fromLatin1(options[i])), IndexedName("opMNGraphic", i));
        group->addButton(opMNGraphic[i], i);
        frameLayout->addWidget(opMNGraphic[i]);
    }
    ckMNSong = Named(new QCheckBox(QStringLiteral("Use MNF Theme Song (uses Real Player)")), QStringLiteral("ckMNSong"));
    lblMNFHeading = Named(new ShadowHeading(QStringLiteral("Monday Night Football")), QStringLiteral("lblMNFHeading"));
    layout->addWidget(lblMNFHeading);
    layout->addWidget(frame);
    layout->addWidget(ckMNSong);
    layout->addStretch();

    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        // The button id is the stored value: 0 is Java animation and 1 is the TV screen.
        m_manager.Design().MNGraphic = quint8(id);
        Dirty = -1;
    });
    // The theme song is used by no page: the box only marks a change.
    connect(ckMNSong, &QCheckBox::toggled, this, [this] { Dirty = -1; });
    return page;
}

// Returns a reference so that callers write through to the setting. Boxes 0-2 edit AppState and
// boxes 3-7 edit the manager's DesignSettings; any k above 6 falls to CTrans.
quint8& frmBuildWebsite::transition(int k)
{
    DesignSettings& d = m_manager.Design();
    switch (k) {
    case 0: return m_s.PoolPageTransition;
    case 1: return m_s.NFLPageTransition;
    case 2: return m_s.PicksheetTransition;
    case 3: return d.MNFTrans;
    case 4: return d.PWTrans;
    case 5: return d.HPTrans;
    case 6: return d.RTrans;
    default: return d.CTrans;
    }
}

QString frmBuildWebsite::webFolder() const { return m_manager.PageFolder(); }

void frmBuildWebsite::load()
{
    const DesignSettings& d = m_manager.Design();
    const SiteBuildState& site = m_manager.SiteState();

    ckTopMenu->setChecked(m_s.TopMenuOnAllPages != 0);

    // Team numbers 1..34 index TeamLocations, and each item carries its team number as data.
    for (int team = 1; team <= 34; ++team)
        cboTeam->addItem(m_s.TeamLocations[team], team);
    cboTeam->setCurrentIndex(cboTeam->findData(int(FavouriteTeam)));

    // Out-of-range stored values are clamped, so a stored 30 selects position 23. That change
    // fires the handler, which then stores 23.
    for (int k = 0; k < 8; ++k)
        cboTrans[k]->setCurrentIndex(qBound(0, int(transition(k)), int(TransitionCaptions().size()) - 1));

    showRulesMarker();

    // The first and last boxes both start from CurrentWeek; the others start from the site state's
    // own weeks.
    const int weeks[] = {m_s.CurrentWeek,    site.PicksheetWeek,  site.AllPicksWeek,
                         site.ExpertsWeek,   site.SportsBoxWeek,  m_s.CurrentWeek};
    for (int k = 0; k < 6; ++k) {
        for (int w = 1; w <= m_s.SeasonWeeks; ++w)
            cboWeek[k]->addItem(QString::number(w));
        // Weeks are clamped into 1..SeasonWeeks and shown at position week - 1: with 17 weeks, a
        // stored 20 selects week 17 (position 16) and a stored 0 selects week 1.
        cboWeek[k]->setCurrentIndex(qBound(1, weeks[k], m_s.SeasonWeeks) - 1);
    }

    // A stored design outside 1..8 selects nothing and writes no home page.
    const int design = m_s.HomePageDesign;
    const QStringList& designs = HomePageDesignCaptions();
    {
        // The first addItem would make position 0 current, and without the blocker that would run
        // cboDesign_Click and overwrite HomePageDesign with 1. That is also why design is read
        // before this block.
        const QSignalBlocker quiet(cboDesign);
        for (int i = 0; i < designs.size(); ++i)
            cboDesign->addItem(designs[i], i + 1);
        cboDesign->setCurrentIndex(-1);
    }
    ckRules->setChecked(d.IncludeRulesPage != 0);
    txtSuperTFile->setText(d.SuperTFile);
    // An HPTitle outside 0..7 checks no button. opTitle_Click still runs with it, so the file box
    // is hidden and the value is kept.
    if (d.HPTitle < opTitle.size())
        opTitle[d.HPTitle]->setChecked(true);
    opTitle_Click(d.HPTitle);
    if (d.MNGraphic < opMNGraphic.size())
        opMNGraphic[d.MNGraphic]->setChecked(true);
    ckMNSong->setChecked(d.MNSong != 0);

    TabStrip1->setCurrentIndex(0);
    {
        const QSignalBlocker quiet(cboDesign);
        // The design is selected silently, and cboDesign_Click is then called directly, so the
        // top-menu controls get their visibility even when nothing is selected (-1 keeps the
        // stored design).
        cboDesign->setCurrentIndex(design >= 1 && design <= designs.size() ? design - 1 : -1);
    }
    cboDesign_Click(cboDesign->currentIndex());
    // Cleared last, because the setters above have set Dirty through their handlers.
    Dirty = 0;
}

// A position of -1 leaves HomePageDesign as it is. Designs 1 and 2 show the top-menu box and
// button, and only design 2 shows the home message button.
void frmBuildWebsite::cboDesign_Click(int position)
{
    if (position >= 0)
        m_s.HomePageDesign = quint8(cboDesign->itemData(position).toInt());
    const int design = m_s.HomePageDesign;
    ckTopMenu->setVisible(design == 1 || design == 2);
    cmdTopMenu->setVisible(design == 1 || design == 2);
    cmdHomeMessage->setVisible(design == 2);
    Dirty = -1;
}

void frmBuildWebsite::opTitle_Click(int option)
{
    m_manager.Design().HPTitle = quint8(option);
    // The file name box and its Set button show only for "User's Graphic" (option 6).
    txtSuperTFile->setVisible(option == kUsersGraphic);
    cmdSet->setVisible(option == kUsersGraphic);
    Dirty = -1;
}

// The label's Window colour marks whether the rules page exists in the web folder. Auto-fill is
// switched on because a label paints no background without it.
void frmBuildWebsite::showRulesMarker()
{
    QPalette p = lblRules->palette();
    p.setColor(QPalette::Window,
               PageFileExists(webFolder(), QString::fromLatin1(kRulesPageFile)) ? kPageExistsColor : kPageMissingColor);
    lblRules->setAutoFillBackground(true);
    lblRules->setPalette(p);
}

// The maximum is kept at least 1, since a QProgressBar whose minimum and maximum are both 0 shows
// a busy indicator instead of a value.
void frmBuildWebsite::SetMaximum(int maximum) { ProgressBar1->setMaximum(qMax(maximum, 1)); }

// The value is clamped into range, and the bar is repainted at once, because the build runs
// synchronously inside cmdBuild_Click without returning to the event loop.
void frmBuildWebsite::SetValue(int value)
{
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), value, ProgressBar1->maximum()));
    ProgressBar1->repaint();
}

int frmBuildWebsite::Value() const { return ProgressBar1->value(); }

void frmBuildWebsite::SetNotify(const QString& text)
{
    lblNotify->setText(text);
    lblNotify->repaint();
}

void frmBuildWebsite::cmdBuild_Click()
{
    if (m_s.PlayerCount == 0) {
        platform::MsgBox(QStringLiteral("You must have at least one player in your pool to create Webpages."),
                         platform::OKOnly | platform::Critical, QStringLiteral("Empty Pool"), this);
        return;
    }
    SiteBuildState& site = m_manager.SiteState();
    // A box position is one less than its week, so position 0 means week 1.
    auto week = [this](int k) { return cboWeek[k]->currentIndex() + 1; };
    // OrigCurrentWeek keeps this choice so the tree builder can restore CurrentWeek to it before
    // the NFL pages.
    site.OrigCurrentWeek = week(0);
    m_s.CurrentWeek = site.OrigCurrentWeek;
    site.ThisWeeksMatches = week(5);
    site.AllPicksWeek = week(2);
    site.ExpertsWeek = week(3);
    site.PicksheetWeek = week(1);
    site.SportsBoxWeek = week(4);

    // Designs above 2 have no top menu, so both the box and the setting are cleared before
    // building.
    if (m_s.HomePageDesign > 2) {
        ckTopMenu->setChecked(false);
        m_s.TopMenuOnAllPages = 0;
    }

    // The card images, each copied over its target when its source is there;
    // a copy that fails leaves the old image and the build goes on.
    const QString web = webFolder();
    for (const auto& [source, target] : CardImageList(m_s.HomePageCardLayout)) {
        const QString from = platform::ProgramFile(source);
        if (QFileInfo(from).isFile())
            platform::CopyWholeFile(from, platform::FindFileNoCase(web, target));
    }

    // Exit stays disabled for the whole synchronous build; closeEvent and done both refuse to
    // close while it is disabled.
    cmdExit->setEnabled(false);
    m_manager.BuildPoolWebSite(*this);
    cmdExit->setEnabled(true);
    // Dirty is cleared once the build call returns.
    Dirty = 0;
}

void frmBuildWebsite::cmdView_Click()
{
    // Any non-zero Dirty triggers a full build first, so the browser shows the current options.
    if (Dirty)
        cmdBuild_Click();
    m_manager.cmdView_Click();
}

void frmBuildWebsite::cmdSet_Click()
{
    const QString chosen = platform::ChooseOpenFile(QStringLiteral("Add Custom Web Graphic"),
                                                    QStringLiteral("Web Graphic Files (*.GIF, *.JPG)|*.gif;*.jpg"), this);
    // A cancelled chooser gives an empty name, which records nothing; Dirty is still set below.
    const QString bare = QFileInfo(chosen).fileName();
    if (!bare.isEmpty()) {
        const QString web = webFolder();
        if (!PageFileExists(web, bare)) {
            const int answer = platform::MsgBox(
                bare + QStringLiteral(" is not currently in the Webpages directory.") + kCrLf +
                    QStringLiteral("Would you like to copy it there?") + kCrLf + kCrLf +
                    QStringLiteral("Hint: Just Press The YES Button."),
                platform::YesNo | platform::Question, QStringLiteral("Add Custom Web Graphic"), this);
            if (answer == platform::Yes) {
                // The image is copied under the same bare name into the web folder, and a failed
                // copy is reported.
                const QString target = QDir(web).filePath(bare);
                const platform::FileResult r = platform::CopyWholeFile(chosen, target);
                if (!r.ok)
                    platform::MsgBox(CannotWriteText(target, r.error), platform::Exclamation, windowTitle(), this);
            }
        }
        // Recorded also when not copied: the site then names a file the web
        // folder lacks, as the administrator chose.
        txtSuperTFile->setText(bare);
        m_manager.Design().SuperTFile = bare;
    }
    Dirty = -1;
}

void frmBuildWebsite::cmdCreateRules_Click()
{
    const int answer = platform::MsgBox(
        QStringLiteral("This option will create a simple Pool Rules page that you edit based on your specific "
                       "rules.") +
            kCrLf + kCrLf + QStringLiteral("RULES.HTM will be placed in the Webpages directory.") + kCrLf +
            QStringLiteral("Do not use this option if you have already created a Rules.htm page.") + kCrLf + kCrLf +
            QStringLiteral("Would you like to create the Rules Web Page?"),
        platform::YesNo | platform::Information, QStringLiteral("Create a Rules Page"), this);
    if (answer == platform::Yes) {
        const QString folder = webFolder();
        // The default page takes the manager's title text and the rules-page transition. The
        // marker is refreshed afterwards whether or not the write succeeded.
        const StoreResult r =
            WriteDefaultRulesPage(folder, m_manager.txtTitle->text(), m_manager.Design().RTrans);
        if (!r.ok)
            platform::MsgBox(CannotWriteText(QDir(folder).filePath(QString::fromLatin1(kRulesPageFile)), r.error),
                             platform::Exclamation, windowTitle(), this);
        showRulesMarker();
    }
    Dirty = -1;
}

void frmBuildWebsite::cmdEditRules_Click()
{
    const QString folder = webFolder();
    // An empty result means no rules page was found in the web folder, and nothing is opened.
    const QString rules = FindPageFile(folder, QString::fromLatin1(kRulesPageFile));
    if (rules.isEmpty()) {
        RulesNotFound(this);
        return;
    }
    // The message is shown only when the editor cannot be started.
    if (!platform::StartTextEditor(rules, folder))
        platform::MsgBox(QStringLiteral("You Need to Install the Notepad Application in your Windows Directory"),
                         platform::OKOnly | platform::Critical, QStringLiteral("Program Not Installed"), this);
    Dirty = -1;
}

void frmBuildWebsite::cmdViewRules_Click()
{
    // The same lookup as in editing, but the file is handed to the shell to open rather than to
    // the editor.
    const QString rules = FindPageFile(webFolder(), QString::fromLatin1(kRulesPageFile));
    if (rules.isEmpty()) {
        RulesNotFound(this);
        return;
    }
    platform::ShellOpen(rules);
}

void frmBuildWebsite::unload()
{
    // Both closeEvent and done call this, and a single close can pass through both, so the guard
    // keeps the ini keys from being written twice.
    if (m_unloaded)
        return;
    m_unloaded = true;
    const int selected = cboDesign->currentIndex();
    // Takes the selected design's number from its item data, or the stored design when nothing is
    // selected.
    const int design = selected >= 0 ? cboDesign->itemData(selected).toInt() : m_s.HomePageDesign;
    const QString section = QStringLiteral("WebPages");
    // Four keys go to the WebPages section of the ini file in one chain, and report() runs after
    // the writes.
    SettingsWrites(m_s.IniPath)
        .write(section, QStringLiteral("CardLayout"), QString::number(m_s.HomePageCardLayout))
        .write(section, QStringLiteral("HPDesign"), QString::number(design))
        .write(section, QStringLiteral("UseTopMenu"), ckTopMenu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
        .write(section, QStringLiteral("UsePicksheetSound"), QString::number(m_s.PicksheetSound))
        .report();
}

void frmBuildWebsite::closeEvent(QCloseEvent* e)
{
    // A disabled Exit button is the only sign of a running build; the close is ignored until the
    // build re-enables it.
    if (!cmdExit->isEnabled()) {   // a build is running
        e->ignore();
        return;
    }
    unload();
    CentredDialog::closeEvent(e);
}

void frmBuildWebsite::done(int result)
{
    // Accept and reject paths such as Esc are refused in the same way while a build runs.
    if (!cmdExit->isEnabled())
        return;
    unload();
    CentredDialog::done(result);
}
