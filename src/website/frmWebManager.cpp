/*
 * Runs the modeless web page manager. It has five tabs (designs, site password, NFL single pages,
 * pool single pages, mobile layout) and buttons to start a week, build, view and test the site.
 * Two sets of settings are shared across all of it: m_design, the held design settings, and m_s,
 * the shared settings. showDesign copies m_design into the controls and takeControls copies them
 * back. opPageType_Click loads the pool or NFL look from m_s into the design tab, and the graphic
 * lists, colour buttons and switches then write straight into m_s for that page type. Closing or
 * destroying the window runs unload once, which deletes two scratch pages and saves the settings.
 */
#include "website/frmWebManager.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FileWriter.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "website/SiteBuildState.h"
#include "website/frmBuildWebsite.h"
#include "website/frmHex.h"
#include "website/frmLinkColors.h"
#include "website/SitePages.h"
#include "website/SitePieces.h"
#include "website/TestDesignPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Window size in twips, passed to SetDesignSizeTwips. kRaiseTwips is converted to pixels and lifts
// the centred window by that amount.
constexpr int kDesignWidthTwips = 9600;
constexpr int kDesignHeightTwips = 7200;
constexpr int kRaiseTwips = 375;

// Returns the same widget, so creating, naming and storing it fit in one expression.
template <class W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// indexed("opPageType", 1) gives "opPageType(1)", the naming used for every widget array here.
QString indexed(const char* name, int i)
{
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

// The black border keeps a swatch visible even when its colour matches the window behind it.
void paintSwatch(QLabel* label, const QString& html)
{
    label->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(html));
}

// bold, scrolling, invisible table, fixed background
std::array<quint8*, 4> schemeSwitches(StartupSettings& s, bool pool)
{
    // This order matches the switches array in buildDesignsTab, so index w names the same setting
    // in both places. pool picks the PoolPage fields, otherwise the NFLPage ones.
    if (pool)
        return {&s.PoolPageBoldText, &s.PoolPageScrolling, &s.PoolPageTableInvisible, &s.PoolPageBackgroundFixed};
    return {&s.NFLPageBoldText, &s.NFLPageScrolling, &s.NFLPageTableInvisible, &s.NFLPageBackgroundFixed};
}

} // namespace

frmWebManager::frmWebManager(AppState& s, SiteBuildState& site, SitePageTable& pages, QWidget* parent)
    : QDialog(parent), m_s(s), m_site(site), m_pages(pages)
{
    setObjectName(QStringLiteral("frmWebManager"));
    setWindowTitle(QStringLiteral("Web Page Manager"));
    setModal(false);

    // Every tab is built before any loading below, because the loaders fill controls that the
    // builders create. The tab order fixes the indices used for the tooltips; the mobile tab,
    // index 4, gets none.
    TabStrip1 = named(new QTabWidget, QStringLiteral("TabStrip1"));
    TabStrip1->addTab(buildDesignsTab(), QStringLiteral("Designs"));
    TabStrip1->addTab(buildPasswordTab(), QStringLiteral("Password"));
    TabStrip1->addTab(buildPagesTab(true), QStringLiteral("NFL Web Pages"));
    TabStrip1->addTab(buildPagesTab(false), QStringLiteral("Pool Web Pages"));
    TabStrip1->addTab(buildMobileTab(), QStringLiteral("Mobile Layout"));
    TabStrip1->setTabToolTip(0, QStringLiteral("Create Designs for Pool Web Pages"));
    TabStrip1->setTabToolTip(1, QStringLiteral("Password Protect Your Pool Site"));
    TabStrip1->setTabToolTip(2, QStringLiteral("Include/Exclude NFL Web Pages"));
    TabStrip1->setTabToolTip(3, QStringLiteral("Include/Exclude Pool Web Pages"));

    cmdStartNewWeek = named(new QPushButton(QStringLiteral("&Start New Week")), QStringLiteral("cmdStartNewWeek"));
    cmdCreate = named(new QPushButton(QStringLiteral("&Create Pool Web Site")), QStringLiteral("cmdCreate"));
    cmdView = named(new QPushButton(QStringLiteral("&View Pool Web Pages")), QStringLiteral("cmdView"));
    cmdHelp = named(new QPushButton(QStringLiteral("&Help")), QStringLiteral("cmdHelp"));
    cmdOK = named(new QPushButton(QStringLiteral("&OK")), QStringLiteral("cmdOK"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdStartNewWeek, cmdCreate, cmdView, cmdHelp, cmdOK})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(buttons);

    connect(cmdStartNewWeek, &QPushButton::clicked, this, &frmWebManager::cmdStartNewWeek_Click);
    // The build dialog receives this window as well as the settings, and it runs modally from
    // here.
    connect(cmdCreate, &QPushButton::clicked, this, [this] {
        frmBuildWebsite dialog(m_s, *this, this);
        dialog.exec();
    });
    connect(cmdView, &QPushButton::clicked, this, &frmWebManager::cmdView_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(platform::HelpTopic::WebPageManager); });
    // OK only closes the window; saving happens in closeEvent through unload.
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    // Load: the membership flags and the week variables, the pool title, the
    // lists, the design settings, the mobile places, the page scan, the place
    // 375 twips above the centre, the pool look.
    LoadSiteBuildState(m_s, m_site);
    // The title goes into both title boxes. txtTitle edits reach m_s.PoolTitle on editingFinished,
    // and MobileInputs reads the mobile box.
    txtTitle->setText(m_s.PoolTitle);
    txtTitleMobile->setText(m_s.PoolTitle);
    // The lists are filled in the order of the stock tables, so a list entry index is also an
    // index into StockBackgroundGraphics or StockTitleGraphics. The list click handlers rely on
    // this.
    for (const StockGraphic& g : StockBackgroundGraphics) {
        cboPageBG->addItem(QString::fromLatin1(g.Caption));
        cboTableGraphic->addItem(QString::fromLatin1(g.TableCaption));
    }
    for (const StockTitleGraphic& g : StockTitleGraphics)
        cboTitleGraphic->addItem(QString::fromLatin1(g.Caption));
    // Design settings are loaded after the lists exist and before showDesign displays them.
    LoadDesignSettings(m_s.IniPath, m_s, m_design, m_site);
    const QStringList places = MobilePlaces(m_s.WebPagesPath);
    // Every mobile box offers the same places. On an editable box, setCurrentText keeps a stored
    // place even when the list lacks it.
    for (int i = 0; i < kMobilePlaceCount; ++i) {
        phone1[i]->addItems(places);
        phone1[i]->setCurrentText(m_design.Phones[i]);
    }
    // While m_loading holds, showDesign skips opPageType_Click; the constructor applies the page
    // type itself further down.
    showDesign();
    ScanExistingPages();
    SetDesignSizeTwips(this, kDesignWidthTwips, kDesignHeightTwips);
    // Centres the window in the primary screen's free area and then raises it. For example, with
    // an area 1000 pixels high and a window 600 high, the top lands at 200 minus the raise. With
    // no screen, the window keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2,
             area.y() + (area.height() - height()) / 2 - TwipsToPixelsY(kRaiseTwips));
    }
    TabStrip1->setCurrentIndex(0);
    // setChecked does not emit clicked, so the pool page type is applied by calling the handler
    // directly.
    opPageType[0]->setChecked(true);
    opPageType_Click(0);
    m_loading = false;
    // The cursor is restored only when an override cursor is set, so a window opened without one
    // leaves the cursor stack alone.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

frmWebManager::~frmWebManager()
{
    // Covers a window that is destroyed without receiving a close event.
    unload();
}

QWidget* frmWebManager::buildDesignsTab()
{
    auto* page = new QWidget;
    auto* frame = named(new QGroupBox(QStringLiteral("The Web Page Designer")), QStringLiteral("Frame1(0)"));
    auto* grid = new QGridLayout(frame);
    int row = 0;
    // Button 0 means pool and button 1 means NFL, the same index opPageType_Click takes.
    for (int i = 0; i < 2; ++i) {
        opPageType[i] = named(new QRadioButton(i == 0 ? QStringLiteral("Design Pool Pages")
                                                      : QStringLiteral("Design NFL Pages")),
                              indexed("opPageType", i));
        grid->addWidget(opPageType[i], row, i);
        connect(opPageType[i], &QRadioButton::clicked, this, [this, i] { opPageType_Click(i); });
    }
    lblPoolType = named(new QLabel(QStringLiteral("Pool Page Designs")), QStringLiteral("lblPoolType"));
    // The label is sized for both captions it will show, so switching the page type does not shift
    // the grid.
    KeepWidthForTexts(lblPoolType, {QStringLiteral("Pool Page Designs"), QStringLiteral("NFL Page Designs")});
    grid->addWidget(lblPoolType, row++, 2);

    grid->addWidget(new QLabel(QStringLiteral("Add Your Pool Title")), row++, 0);
    txtTitle = named(new QLineEdit, QStringLiteral("txtTitle"));
    RefuseCharactersOutsideCodePage(txtTitle);
    // This window filters the title box's focus events, so entering the box selects all its text
    // (see eventFilter).
    txtTitle->installEventFilter(this);
    grid->addWidget(txtTitle, row++, 0, 1, 4);
    // The trimmed title reaches the shared settings when editing finishes. unload stores it again
    // from the box when the window closes.
    connect(txtTitle, &QLineEdit::editingFinished, this, [this] { m_s.PoolTitle = txtTitle->text().trimmed(); });

    const char* graphicCaptions[] = {"Background Graphic", "Title Graphic", "Table Graphic"};
    QComboBox** lists[] = {&cboPageBG, &cboTitleGraphic, &cboTableGraphic};
    QLineEdit** boxes[] = {&txtPageBG, &txtTitleGraphic, &txtTableGraphic};
    const char* listNames[] = {"cboPageBG", "cboTitleGraphic", "cboTableGraphic"};
    const char* boxNames[] = {"txtPageBG", "txtTitleGraphic", "txtTableGraphic"};
    // The three graphic rows share one loop over parallel arrays: k 0 is the background, 1 the
    // title and 2 the table. cmdSetFilename_Click and the list handlers use the same k.
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(new QLabel(QString::fromLatin1(graphicCaptions[k])), row, 0);
        *lists[k] = named(new QComboBox, QString::fromLatin1(listNames[k]));
        *boxes[k] = named(new QLineEdit, QString::fromLatin1(boxNames[k]));
        cmdSetFilename[k] = named(new QPushButton(QStringLiteral("Set")), indexed("cmdSetFilename", k));
        // Set stays disabled until the list entry kUserChoiceGraphic is chosen; the list handlers
        // switch it on and off.
        cmdSetFilename[k]->setEnabled(false);
        // activated fires only for choices the user makes, not for setCurrentIndex calls from
        // code, so loading a page type does not re-enter these handlers through the signal.
        connect(*lists[k], &QComboBox::activated, this, [this, k](int entry) {
            if (k == 0)
                cboPageBG_Click(entry);
            else if (k == 1)
                cboTitleGraphic_Click(entry);
            else
                cboTableGraphic_Click(entry);
        });
        connect(cmdSetFilename[k], &QPushButton::clicked, this, [this, k] { cmdSetFilename_Click(k); });
        grid->addWidget(*lists[k], row, 1);
        grid->addWidget(*boxes[k], row, 2);
        grid->addWidget(cmdSetFilename[k], row++, 3);
    }

    const char* colourCaptions[] = {"Background Color", "Page Title Color", "Table Color",
                                    "Border Color",     "Table Font Color", "Heading Colors"};
    // Six colour rows sit in two columns of three: k % 3 picks the row and k / 3 picks the column
    // pair. For example, k = 4 (Table Font Color) lands on row + 1, with its caption in column 2
    // and its swatch and button in column 3.
    for (int k = 0; k < 6; ++k) {
        cmdColor[k] = named(new QPushButton(QStringLiteral("Set")), indexed("cmdColor", k));
        lblColor[k] = named(new QLabel, indexed("lblColor", k));
        lblColor[k]->setMinimumWidth(40);
        grid->addWidget(new QLabel(QString::fromLatin1(colourCaptions[k])), row + k % 3, (k / 3) * 2);
        auto* pair = new QHBoxLayout;
        pair->addWidget(lblColor[k]);
        pair->addWidget(cmdColor[k]);
        grid->addLayout(pair, row + k % 3, (k / 3) * 2 + 1);
        connect(cmdColor[k], &QPushButton::clicked, this, [this, k] { cmdColor_Click(k); });
    }
    // The colour block used three grid rows.
    row += 3;
    cmdHex = named(new QPushButton(QStringLiteral("Custom Hex Value")), QStringLiteral("cmdHex"));
    cmdLinks = named(new QPushButton(QStringLiteral("Link Colors")), QStringLiteral("cmdLinks"));
    connect(cmdHex, &QPushButton::clicked, this, &frmWebManager::cmdHex_Click);
    connect(cmdLinks, &QPushButton::clicked, this, &frmWebManager::cmdLinks_Click);
    grid->addWidget(cmdHex, row, 0);
    grid->addWidget(cmdLinks, row++, 1);

    ckTableInvisible = named(new QCheckBox(QStringLiteral("Make Table Invisible")), QStringLiteral("ckTableInvisible"));
    ckScrolling = named(new QCheckBox(QStringLiteral("Use Scrolling Background (IE Only)")), QStringLiteral("ckScrolling"));
    ckBoldText = named(new QCheckBox(QStringLiteral("Make Table Text Bold")), QStringLiteral("ckBoldText"));
    ckBGFixed = named(new QCheckBox(QStringLiteral("Make Background Fixed")), QStringLiteral("ckBGFixed"));
    grid->addWidget(ckTableInvisible, row, 0);
    grid->addWidget(ckScrolling, row++, 1);
    grid->addWidget(ckBoldText, row, 0);
    grid->addWidget(ckBGFixed, row++, 1);
    // bold, scrolling, invisible table, fixed background
    const std::array<QCheckBox*, 4> switches{ckBoldText, ckScrolling, ckTableInvisible, ckBGFixed};
    // Each switch writes its setting for the current page type at once. clicked, unlike toggled,
    // does not fire when opPageType_Click sets the boxes.
    for (int w = 0; w < 4; ++w)
        connect(switches[w], &QCheckBox::clicked, this, [this, w](bool on) { storeSwitch(w, on); });

    grid->addWidget(new QLabel(QStringLiteral("Scroll Speed")), row, 0);
    cboScrollSpeed = named(new QComboBox, QStringLiteral("cboScrollSpeed"));
    // Eleven speeds from 1.0 to 2.0 in steps of 0.1; entry i stands for 1.0 + i / 10, so entry 3
    // is 1.3.
    for (int i = 0; i <= 10; ++i)
        cboScrollSpeed->addItem(FormatFixed(1.0 + i / 10.0, 1));
    connect(cboScrollSpeed, &QComboBox::activated, this, [this](int i) {
        // The list index kept in the design settings and the speed value in the shared settings
        // change together.
        m_design.ScrollingSpeedIndex = i;
        m_s.ScrollingSpeed = float(1.0 + i / 10.0);
    });
    grid->addWidget(cboScrollSpeed, row++, 1);

    cmdTestDesign = named(new QPushButton(QStringLiteral("Test Pool Design")), QStringLiteral("cmdTestDesign"));
    cmdDefault = named(new QPushButton(QStringLiteral("&Restore Default Settings")), QStringLiteral("cmdDefault"));
    connect(cmdDefault, &QPushButton::clicked, this, &frmWebManager::cmdDefault_Click);
    ckmobile = named(new QCheckBox(QStringLiteral("Enable Mobile Device Page")), QStringLiteral("ckmobile"));
    grid->addWidget(cmdTestDesign, row, 0);
    grid->addWidget(cmdDefault, row, 1);
    grid->addWidget(ckmobile, row++, 2);
    connect(cmdTestDesign, &QPushButton::clicked, this, &frmWebManager::cmdTestDesign_Click);

    auto* note = new QLabel(QStringLiteral(
        "  If you change options, you will need to recreate your pool pages for the changes to take effect.    "));
    note->setWordWrap(true);
    auto* v = new QVBoxLayout(page);
    v->addWidget(frame);
    v->addWidget(note);
    return page;
}

QWidget* frmWebManager::buildPasswordTab()
{
    auto* page = new QWidget;
    auto* frame = named(new QGroupBox(QStringLiteral("Password Protect Your Pool Site")), QStringLiteral("Frame1(1)"));
    auto* v = new QVBoxLayout(frame);
    v->addWidget(new QLabel(QStringLiteral("  Use this option to keep non-tipwrights off your pool site.  ")));
    ckPassword = named(new QCheckBox(QStringLiteral("  Include This Password Page")), QStringLiteral("ckPassword"));
    v->addWidget(ckPassword);
    auto* inner = new QGroupBox(QStringLiteral(" Passwords are Case Sensitive "));
    auto* g = new QGridLayout(inner);
    txtFileName = named(new QLineEdit, QStringLiteral("txtFileName"));
    // The site password is masked except while it is being edited.
    txtFileName->setEchoMode(QLineEdit::Password);
    txtEMail = named(new QLineEdit, QStringLiteral("txtEMail"));
    // Both boxes get the code-page filter and this window's focus filter. The filter also unmasks
    // the password while its box has focus.
    for (QLineEdit* box : {txtFileName, txtEMail}) {
        RefuseCharactersOutsideCodePage(box);
        box->installEventFilter(this);
    }
    cmdHelp2 = named(new QPushButton(QStringLiteral("&Help")), QStringLiteral("cmdHelp2"));
    connect(cmdHelp2, &QPushButton::clicked, this, [] { platform::ShowHelpContext(platform::HelpTopic::SitePassword); });
    g->addWidget(new QLabel(QStringLiteral(" Password:")), 0, 0);
    g->addWidget(txtFileName, 0, 1);
    g->addWidget(new QLabel(QStringLiteral(" Person to Contact for Password:  ")), 1, 0);
    g->addWidget(txtEMail, 1, 1);
    g->addWidget(cmdHelp2, 2, 1);
    v->addWidget(inner);
    // These buttons are read by position: GateInputs and takeControls take the index of the
    // checked one, and showDesign checks one from m_design.Attraction.
    const char* graphics[] = {"Use \"Pool Lady\" Graphic", "Use \"Pool Party\" Graphic", "Use Java Animation"};
    for (int i = 0; i < 3; ++i) {
        opPoolGraphic[i] = named(new QRadioButton(QString::fromLatin1(graphics[i])), indexed("opPoolGraphic", i));
        v->addWidget(opPoolGraphic[i]);
    }
    cboAnfy = named(new QComboBox, QStringLiteral("cboAnfy"));
    // The entry index is what gets stored as JAnimation and passed on as the gate's animation.
    cboAnfy->addItems({QStringLiteral("Tunnel-Inside"), QStringLiteral("Tunnel-Outside"), QStringLiteral("Solid Maze"),
                       QStringLiteral("Dominoe Maze"), QStringLiteral("Roller Coaster"), QStringLiteral("Page Flips"),
                       QStringLiteral("Mosaic")});
    v->addWidget(cboAnfy);
    cmdTerms = named(new QPushButton(QStringLiteral("Terms Of Usage")), QStringLiteral("cmdTerms"));
    v->addWidget(cmdTerms);
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(frame);
    return page;
}

QWidget* frmWebManager::buildPagesTab(bool nfl)
{
    auto* page = new QWidget;
    auto* frame = named(new QGroupBox(nfl ? QStringLiteral("NFL Web Pages") : QStringLiteral("Pool Web Pages")),
                        nfl ? QStringLiteral("Frame1(2)") : QStringLiteral("Frame1(3)"));
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Include on Pool Home Page")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Exclude from Pool Home Page")), 0, 1);
    // Both page tables are indexed alike, so row i of either tab is page i of its table.
    const auto& rows = nfl ? NflSinglePages() : PoolSinglePages();
    for (int i = 0; i < kSinglePageCount; ++i) {
        auto* ck = named(new QCheckBox(rows[i].caption), indexed(nfl ? "ckNFL" : "ckPool", i));
        auto* create = named(new QPushButton(QStringLiteral("Create")), indexed(nfl ? "cmdNFL" : "cmdPool", i));
        auto* del = named(new QPushButton(QStringLiteral("Delete")), indexed(nfl ? "cmdNFLDel" : "cmdPoolDel", i));
        auto* label = named(new QLabel, indexed(nfl ? "lblCreated" : "lblPCreated", i));
        label->setMinimumWidth(16);
        (nfl ? ckNFL : ckPool)[i] = ck;
        (nfl ? cmdNFL : cmdPool)[i] = create;
        (nfl ? cmdNFLDel : cmdPoolDel)[i] = del;
        (nfl ? lblCreated : lblPCreated)[i] = label;
        g->addWidget(ck, i + 1, 0);
        g->addWidget(create, i + 1, 1);
        g->addWidget(del, i + 1, 2);
        g->addWidget(label, i + 1, 3);
        if (nfl) {
            connect(create, &QPushButton::clicked, this, [this, i] { cmdNFL_Click(i); });
            connect(del, &QPushButton::clicked, this, [this, i] { cmdNFLDel_Click(i); });
        } else {
            connect(create, &QPushButton::clicked, this, [this, i] { cmdPool_Click(i); });
            connect(del, &QPushButton::clicked, this, [this, i] { cmdPoolDel_Click(i); });
        }
    }
    // Each pages tab has its own home-page marker: lblPool[0] on the NFL tab and lblPool[1] on the
    // pool tab. The scan paints both from the same result.
    const int home = nfl ? 0 : 1;
    lblPool[home] = named(new QLabel, indexed("lblPool", home));
    g->addWidget(new QLabel(QStringLiteral("Pool Home Page")), kSinglePageCount + 1, 0);
    g->addWidget(lblPool[home], kSinglePageCount + 1, 3);
    auto* exists = new QLabel;
    auto* missing = new QLabel;
    // The legend squares are painted by the same method as the page markers, so their colours
    // match.
    paint(exists, true);
    paint(missing, false);
    exists->setFixedWidth(16);
    missing->setFixedWidth(16);
    auto* legend = new QHBoxLayout;
    legend->addWidget(exists);
    legend->addWidget(new QLabel(QStringLiteral("Page exists.")));
    legend->addWidget(missing);
    legend->addWidget(new QLabel(QStringLiteral("Page does not exist.")));
    legend->addStretch();
    g->addLayout(legend, kSinglePageCount + 2, 0, 1, 4);
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(frame);
    return page;
}

QWidget* frmWebManager::buildMobileTab()
{
    auto* page = new QWidget;
    auto* frame = named(new QGroupBox(QStringLiteral("Mobile Design")), QStringLiteral("Frame1(4)"));
    auto* g = new QGridLayout(frame);
    // Home 0..1, Pick Sheet 2..3, Picks 4..5, NFL Pages 6..9, Pool Pages 10..12
    const struct { const char* caption; int first, count; } groups[] = {
        {"Home", 0, 2}, {"Pick Sheet", 2, 2}, {"Picks", 4, 2}, {"NFL Pages", 6, 4}, {"Pool Pages", 10, 3}};
    int column = 0;
    for (const auto& group : groups) {
        g->addWidget(new QLabel(QString::fromLatin1(group.caption)), 0, column);
        // Each group fills one column with its count of boxes. For example, NFL Pages, the fourth
        // group, uses indices 6 to 9 in column 3, rows 1 to 4.
        for (int k = 0; k < group.count; ++k) {
            const int i = group.first + k;
            phone1[i] = named(new QComboBox, indexed("phone1", i));
        phone1[i]->setEditable(true);
            g->addWidget(phone1[i], k + 1, column);
        }
        ++column;
    }
    // Row 5 sits below the tallest group, which uses rows 1 to 4. The title box spans all group
    // columns, because column has reached 5 here.
    g->addWidget(new QLabel(QStringLiteral("Add Your Pool Title")), 5, 0);
    txtTitleMobile = named(new QLineEdit, QStringLiteral("txtTitleMobile"));
    g->addWidget(txtTitleMobile, 6, 0, 1, column);
    auto* outer = new QVBoxLayout(page);
    outer->addWidget(frame);
    return page;
}

// A snapshot of the password-gate choices. If no graphic button is checked, look keeps the default
// from PasswordGateInputs. The title comes from the shared settings rather than the box, so it
// reflects the last finished edit.
PasswordGateInputs frmWebManager::GateInputs() const
{
    PasswordGateInputs in;
    for (int i = 0; i < 3; ++i)
        if (opPoolGraphic[i]->isChecked())
            in.look = i;
    in.animation = cboAnfy->currentIndex();
    in.transition = m_design.PWTrans;
    in.contact = txtEMail->text();
    in.poolTitle = m_s.PoolTitle;
    return in;
}

// Starts from values derived from the shared settings and overrides them with the mobile controls.
// The sports-box and digit-pool flags come from the pool page boxes at indices 7 and 8.
MobileSiteInputs frmWebManager::MobileInputs() const
{
    constexpr int kSportsBoxPage = 7, kDigitPoolPage = 8;
    MobileSiteInputs in = MobileSiteInputsFrom(m_s);
    for (int i = 0; i < kMobileChoices; ++i)
        in.choices[i] = phone1[i]->currentText();
    in.title = txtTitleMobile->text();
    in.sportsBox = ckPool[kSportsBoxPage]->isChecked();
    in.digitPool = ckPool[kDigitPoolPage]->isChecked();
    in.buttons = m_site.MobileButtons;
    return in;
}

QStringList frmWebManager::MobilePlaces(const QString& webFolder)
{
    QStringList places;
    // Bracket places are listed first, one for each number from 1 to 64 whose bracketN.htm exists
    // in the web folder, followed by the fixed places. For example, with only bracket2.htm
    // present, the list starts "Bracket 2", "Combined".
    for (int n = 1; n <= 64; ++n)
        if (PageFileExists(webFolder, QStringLiteral("bracket%1.htm").arg(n)))
            places << QStringLiteral("Bracket ") + QString::number(n);
    places << QStringList{
        QStringLiteral("Combined"),           QStringLiteral("Conference"),          QStringLiteral("Digit Pool"),
        QStringLiteral("High 5"),             QStringLiteral("TBA"),                 QStringLiteral("Low Position(s)"),
        QStringLiteral("Margin"),             QStringLiteral("Player Analysts"),     QStringLiteral("Player Statpack"),
        QStringLiteral("Pool Experts"),       QStringLiteral("Pool Room"),           QStringLiteral("Pool Statpack"),
        QStringLiteral("Rules"),              QStringLiteral("Season"),              QStringLiteral("Signup"),
        QStringLiteral("Sportsbox"),          QStringLiteral("Square1"),             QStringLiteral("Square2"),
        QStringLiteral("Survivor"),           QStringLiteral("Survivor II"),         QStringLiteral("Weekly"),
        QStringLiteral("NFL Injuries"),       QStringLiteral("NFL Weekly Results"),  QStringLiteral("NFL Team Results"),
        QStringLiteral("NFL This Week"),      QStringLiteral("NFL Conference"),      QStringLiteral("NFL League Standings"),
        QStringLiteral("NFL Fav/Und Standings"), QStringLiteral("NFL Rankings"),     QStringLiteral("NFL PF/PA"),
        QStringLiteral("NFL Power"),          QStringLiteral("NFL Mon Nite"),        QStringLiteral("Vegas Lines")};
    return places;
}

QString frmWebManager::PageFolder() const
{
    return WebPageFolder(m_s);
}

void frmWebManager::paint(QLabel* label, bool exists)
{
    // A null label is ignored.
    if (!label)
        return;
    // By palette, as the matchups window marks its page here too.
    QPalette p = label->palette();
    p.setColor(QPalette::Window, exists ? kPageExistsColor : kPageMissingColor);
    label->setAutoFillBackground(true);
    label->setPalette(p);
}

void frmWebManager::ScanExistingPages()
{
    // The leading :: calls the free scan function rather than this member. Both home markers show
    // the same home-page result.
    const ExistingPages e = ::ScanExistingPages(PageFolder());
    paint(lblPool[0], e.homePage);
    paint(lblPool[1], e.homePage);
    for (int i = 0; i < kSinglePageCount; ++i) {
        // The scan leaves the NFL row at kInterrogatorIndex unpainted.
        if (i != kInterrogatorIndex)
            paint(lblCreated[i], e.nfl[i]);
        paint(lblPCreated[i], e.pool[i]);
    }
}

void frmWebManager::cmdNFL_Click(int i)
{
    // The row at kInterrogatorIndex has no Create action here, and rows out of range are ignored.
    if (i < 0 || i >= kSinglePageCount || i == kInterrogatorIndex)
        return;
    const SinglePage& page = NflSinglePages()[i];
    // This Week only opens its window and never repaints its marker, even when its file exists.
    if (i == kThisWeekIndex) {
        m_pages.ShowWindow(page.file, m_s, this);
        return;
    }
    // The Monday-night page is written without a window, using the held design settings; every
    // other page opens its window.
    if (i == kMondayNightIndex) {
        const StoreResult r = m_pages.WriteSilently(page.file, m_s, m_design);
        if (!r.ok)
            platform::MsgBox(CannotWriteText(WebPagePath(m_s, page.file), r.error), platform::Exclamation,
                             windowTitle(), this);
    } else {
        m_pages.ShowWindow(page.file, m_s, this);
    }
    // After the action, the marker is only ever set to exists. A page that is still missing keeps
    // whatever marker it had.
    if (PageFileExists(PageFolder(), page.file))
        paint(lblCreated[i], true);
}

void frmWebManager::cmdPool_Click(int i)
{
    if (i < 0 || i >= kSinglePageCount)
        return;
    const SinglePage& page = PoolSinglePages()[i];
    // A page that names required players is refused while the player list is empty.
    if (!page.needsPlayers.isEmpty() && m_s.Players.isEmpty()) {
        platform::MsgBox(NeedsPlayersText(page), platform::Exclamation, QStringLiteral("Insufficient # of Players"),
                         this);
        return;
    }
    m_pages.ShowWindow(page.file, m_s, this);
    if (PageFileExists(PageFolder(), page.file))
        paint(lblPCreated[i], true);
}

void frmWebManager::cmdNFLDel_Click(int i)
{
    if (DeleteNflSinglePage(PageFolder(), i))
        paint(lblCreated[i], false);
}

void frmWebManager::cmdPoolDel_Click(int i)
{
    if (i < 0 || i >= kSinglePageCount)
        return;
    DeletePoolSinglePage(PageFolder(), i);
    paint(lblPCreated[i], false);
}

void frmWebManager::cmdStartNewWeek_Click()
{
    // Nothing is removed unless the answer is OK.
    if (platform::MsgBox(StartNewWeekQuestion(), platform::OKCancel | platform::Information, kStartNewWeekTitle,
                         this) != platform::OK)
        return;
    ::StartNewWeek(PageFolder(), m_site.PasswordPageName);
    // Every marker is painted missing without a rescan, except the NFL row at kInterrogatorIndex,
    // which keeps its state.
    paint(lblPool[0], false);
    paint(lblPool[1], false);
    for (int i = 0; i < kSinglePageCount; ++i) {
        if (i != kInterrogatorIndex)
            paint(lblCreated[i], false);
        paint(lblPCreated[i], false);
    }
}

void frmWebManager::cmdView_Click()
{
    platform::ShellOpen(QDir(m_s.WebPagesPath).filePath(kHomePageFile));
}

void frmWebManager::cmdTestDesign_Click()
{
    // The test page follows the selected page type. m_designTypeIsPool is -1 for pool and 0 for
    // NFL, so any non-zero value means pool.
    const StoreResult r = m_designTypeIsPool ? WritePoolTestPage(m_s) : WriteNFLTestPage(m_s);
    const QString path = WebPagePath(m_s, kTestDesignFile);
    if (!r.ok) {
        platform::MsgBox(CannotWriteText(path, r.error), platform::Exclamation, windowTitle(), this);
        return;
    }
    platform::ShellOpen(path);
}

void frmWebManager::cmdColor_Click(int k)
{
    // k is the button's position, and colourIndex maps it to a scheme colour. The chosen value is
    // masked to its low 24 bits before it is kept. Its html text then goes into the shared
    // settings and onto the swatch.
    const auto which = SchemeColor(colourIndex(k));
    const std::optional<quint32> chosen = platform::ChooseColor(quint32(m_design.Colors[which]), this);
    if (!chosen)
        return;
    m_design.Colors[which] = qint32(*chosen & 0xFFFFFF);
    SharedSchemeColor(m_s, which) = ColorToHtml(*chosen);
    paintSwatch(lblColor[k], SharedSchemeColor(m_s, which));
}

void frmWebManager::cmdHex_Click()
{
    frmHex dlg(m_design.Colors, this);
    dlg.exec();
    // However frmHex closes, every shared colour text is rebuilt from m_design.Colors and the
    // swatches are repainted.
    for (int c = 0; c < SchemeColorCount; ++c)
        SharedSchemeColor(m_s, SchemeColor(c)) = ColorToHtml(quint32(m_design.Colors[c]));
    showSchemeColours();
}

void frmWebManager::cmdLinks_Click()
{
    // Nothing is read back from the link-colour dialog here.
    frmLinkColors dlg(m_s.IniPath, m_s, this);
    dlg.exec();
}

void frmWebManager::cmdDefault_Click()
{
    const QString twoBreaks = QStringLiteral("\r\n\r\n");
    const QString question =
        QStringLiteral("This option will restore the Web Page options to their original defaults.") + twoBreaks +
        QStringLiteral("You will not lose any personalized information such as Pool Title, Picksheet contact info, "
                       "User Defined Graphics etc.") +
        twoBreaks + QStringLiteral("You will need to rebuild your pool site for the changes to take effect.") +
        twoBreaks + QStringLiteral("Would you like to continue?");
    if (platform::MsgBox(question, platform::YesNo, QStringLiteral("Restore Original Program Designs"), this) !=
        platform::Yes)
        return;
    // The controls are copied into m_design before the restore, so any values the restore keeps
    // are the ones on screen. showDesign runs before the error check, so the controls show the
    // result even when the write failed.
    takeControls();
    const platform::FileResult r = RestoreDefaultDesigns(m_s.IniPath, m_s, m_design);
    showDesign();
    if (!r.ok) {
        platform::MsgBox(CannotWriteText(m_s.IniPath, r.error), platform::Exclamation, windowTitle(), this);
        return;
    }
    platform::MsgBox(QStringLiteral("All Web Page Designs Have Been Reset To Original Settings."),
                     platform::Information, QStringLiteral("Web Design Reset"), this);
}

void frmWebManager::cmdSetFilename_Click(int k)
{
    const QString chosen = platform::ChooseOpenFile(QStringLiteral("Add Custom Web Graphic"),
                                                    QStringLiteral("Web Graphic Files (*.GIF, *.JPG)|*.gif;*.jpg"), this);
    if (chosen.isEmpty())
        return;
    // Only the bare name is kept: the copy goes into the web folder itself.
    const QString bare = QFileInfo(chosen).fileName();
    // A path with no file-name part gives an empty name and is dropped.
    if (bare.isEmpty())
        return;
    // A copy is offered only when no file of that name is in the web folder. A file already there
    // is used as it is and not replaced.
    if (!PageFileExists(PageFolder(), bare)) {
        const int answer = platform::MsgBox(
            bare + QStringLiteral(" is not currently in the Webpages directory.\r\nWould you like to copy it there?"
                                  "\r\n\r\nHint: Just Press The YES Button."),
            platform::YesNo | platform::Question, QStringLiteral("Adding User's Graphic File"), this);
        if (answer == platform::Yes) {
            const QString target = QDir(PageFolder()).filePath(bare);
            QFile source(chosen);
            StoreResult r;
            // An unreadable source is reported with the same write-error message as a failed copy.
            if (!source.open(QIODevice::ReadOnly)) {
                r.ok = false;
                r.error = source.errorString();
            } else {
                r = platform::WriteWholeFile(target, source.readAll());
            }
            if (!r.ok)
                platform::MsgBox(CannotWriteText(target, r.error), platform::Exclamation, windowTitle(), this);
        }
    }
    // The bare name is stored even when the copy was declined or failed.
    const bool pool = m_designTypeIsPool != 0;
    QLineEdit* boxes[] = {txtPageBG, txtTitleGraphic, txtTableGraphic};
    boxes[k]->setText(bare);
    // Case 0 sets the background file and graphic. Case 1 sets the title file and both title
    // sides. Any other k sets the table file and graphic. All of them write the fields of the
    // current page type.
    switch (k) {
    case 0:
        (pool ? m_s.PoolPageBackgroundFile : m_s.NFLPageBackgroundFile) = bare;
        (pool ? m_s.PoolPageBackgroundGraphic : m_s.NFLPageBackgroundGraphic) = bare;
        break;
    case 1:
        (pool ? m_s.PoolPageTitleFile : m_s.NFLPageTitleFile) = bare;
        (pool ? m_s.PoolPageLeftTitleGraphic : m_s.NFLPageLeftTitleGraphic) = bare;
        (pool ? m_s.PoolPageRightTitleGraphic : m_s.NFLPageRightTitleGraphic) = bare;
        break;
    default:
        (pool ? m_s.PoolPageTableFile : m_s.NFLPageTableFile) = bare;
        (pool ? m_s.PoolPageTableGraphic : m_s.NFLPageTableGraphic) = bare;
        break;
    }
}

void frmWebManager::opPageType_Click(int index)
{
    const bool pool = index == 0;
    // Pool is stored as -1 and NFL as 0; every reader tests for non-zero.
    m_designTypeIsPool = pool ? -1 : 0;
    cmdTestDesign->setText(pool ? QStringLiteral("Test Pool Design") : QStringLiteral("Test NFL Design"));
    lblPoolType->setText(pool ? QStringLiteral("Pool Page Designs") : QStringLiteral("NFL Page Designs"));
    // The switch order is bold, scrolling, invisible table, fixed background.
    const auto sw = schemeSwitches(m_s, pool);
    ckBoldText->setChecked(*sw[0] != 0);
    ckScrolling->setChecked(*sw[1] != 0);
    ckTableInvisible->setChecked(*sw[2] != 0);
    ckBGFixed->setChecked(*sw[3] != 0);
    txtPageBG->setText(pool ? m_s.PoolPageBackgroundFile : m_s.NFLPageBackgroundFile);
    txtTitleGraphic->setText(pool ? m_s.PoolPageTitleFile : m_s.NFLPageTitleFile);
    txtTableGraphic->setText(pool ? m_s.PoolPageTableFile : m_s.NFLPageTableFile);
    showSchemeColours();

    // The list entries of the stored graphics; selecting an entry stores its
    // files, so a stored name that is no stock file becomes the entry's.
    const auto stockEntry = [](const QString& name, auto file) {
        // Only entries after kUserChoiceGraphic are searched, comparing file names
        // case-insensitively; the result is -1 when none matches.
        for (int i = kUserChoiceGraphic + 1; i < kStockGraphicCount; ++i)
            if (name.compare(QString::fromLatin1(file(i)), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const auto backgroundFile = [](int i) { return StockBackgroundGraphics[i].File; };
    const auto titleFile = [](int i) { return StockTitleGraphics[i].LeftFile; };
    // An empty name gives entry 0, a set user flag gives the user-choice entry, a stock name gives
    // its own entry, and anything else gives fallback. For example, an unknown background name
    // with the flag clear shows entry 2, and cboPageBG_Click then stores entry 2's file.
    const auto listEntry = [&](const QString& name, bool userFlag, int fallback) {
        if (name.isEmpty())
            return 0;
        if (userFlag)
            return kUserChoiceGraphic;
        const int stock = stockEntry(name, backgroundFile);
        return stock >= 0 ? stock : fallback;
    };
    const QString background = pool ? m_s.PoolPageBackgroundGraphic : m_s.NFLPageBackgroundGraphic;
    // The click handler both selects the entry and writes its flag and file back into the shared
    // settings.
    cboPageBG_Click(listEntry(background, (pool ? m_s.PoolPageCustomBackground : m_s.NFLPageCustomBackground) != 0, 2));

    const QString left = pool ? m_s.PoolPageLeftTitleGraphic : m_s.NFLPageLeftTitleGraphic;
    // The title defaults to entry 5 for pool and 2 for NFL. A left graphic named spacer.gif maps
    // to entry 0, a set custom flag to the user choice, and a stock left file to its entry.
    int title = pool ? 5 : 2;
    if (left.compare(QStringLiteral("spacer.gif"), Qt::CaseInsensitive) == 0)
        title = 0;
    else if ((pool ? m_s.PoolPageCustomTitle : m_s.NFLPageCustomTitle) != 0)
        title = kUserChoiceGraphic;
    else if (const int stock = stockEntry(left, titleFile); stock >= 0)
        title = stock;
    cboTitleGraphic_Click(title);

    // The on-flag is first derived from whether a table name is stored, and then
    // cboTableGraphic_Click sets it again from the entry. A blank name maps to entry 0, which
    // gives 0 both times.
    const QString table = (pool ? m_s.PoolPageTableGraphic : m_s.NFLPageTableGraphic).trimmed();
    (pool ? m_s.PoolPageTableGraphicOn : m_s.NFLPageTableGraphicOn) = table.isEmpty() ? 0 : 1;
    cboTableGraphic_Click(listEntry(table, (pool ? m_s.PoolPageCustomTable : m_s.NFLPageCustomTable) != 0, 2));
}

void frmWebManager::cboPageBG_Click(int entry)
{
    // Out-of-range entries, including -1 from an empty list, are ignored.
    if (entry < 0 || entry >= kStockGraphicCount)
        return;
    const bool pool = m_designTypeIsPool != 0;
    cboPageBG->setCurrentIndex(entry);
    // Only the user-choice entry enables Set and takes its name from the text box; every other
    // entry takes its stock file.
    cmdSetFilename[0]->setEnabled(entry == kUserChoiceGraphic);
    (pool ? m_s.PoolPageCustomBackground : m_s.NFLPageCustomBackground) = entry == kUserChoiceGraphic ? 1 : 0;
    (pool ? m_s.PoolPageBackgroundGraphic : m_s.NFLPageBackgroundGraphic) =
        entry == kUserChoiceGraphic ? txtPageBG->text().trimmed()
                                    : QString::fromLatin1(StockBackgroundGraphics[entry].File);
}

void frmWebManager::cboTitleGraphic_Click(int entry)
{
    if (entry < 0 || entry >= kStockGraphicCount)
        return;
    const bool pool = m_designTypeIsPool != 0;
    cboTitleGraphic->setCurrentIndex(entry);
    cmdSetFilename[1]->setEnabled(entry == kUserChoiceGraphic);
    (pool ? m_s.PoolPageCustomTitle : m_s.NFLPageCustomTitle) = entry == kUserChoiceGraphic ? 1 : 0;
    // For a user choice, both title sides take the same name from the box; stock entries have
    // separate left and right files.
    const QString own = txtTitleGraphic->text().trimmed();
    (pool ? m_s.PoolPageLeftTitleGraphic : m_s.NFLPageLeftTitleGraphic) =
        entry == kUserChoiceGraphic ? own : QString::fromLatin1(StockTitleGraphics[entry].LeftFile);
    (pool ? m_s.PoolPageRightTitleGraphic : m_s.NFLPageRightTitleGraphic) =
        entry == kUserChoiceGraphic ? own : QString::fromLatin1(StockTitleGraphics[entry].RightFile);
}

void frmWebManager::cboTableGraphic_Click(int entry)
{
    if (entry < 0 || entry >= kStockGraphicCount)
        return;
    const bool pool = m_designTypeIsPool != 0;
    cboTableGraphic->setCurrentIndex(entry);
    // Entry 0 turns the table graphic off. Table entries take their files from the background
    // table, the same table whose captions filled this list.
    cmdSetFilename[2]->setEnabled(entry == kUserChoiceGraphic);
    (pool ? m_s.PoolPageCustomTable : m_s.NFLPageCustomTable) = entry == kUserChoiceGraphic ? 1 : 0;
    (pool ? m_s.PoolPageTableGraphicOn : m_s.NFLPageTableGraphicOn) = entry == 0 ? 0 : 1;
    (pool ? m_s.PoolPageTableGraphic : m_s.NFLPageTableGraphic) =
        entry == kUserChoiceGraphic ? txtTableGraphic->text().trimmed()
                                    : QString::fromLatin1(StockBackgroundGraphics[entry].File);
}

// The held design settings into the controls that show them (the look's own
// controls are shown by the scheme switch).
void frmWebManager::showDesign()
{
    // Stored indices are clamped to the list ranges, so a speed index past
    // kLastScrollingSpeedIndex shows the last speed.
    cboScrollSpeed->setCurrentIndex(qBound(0, m_design.ScrollingSpeedIndex, kLastScrollingSpeedIndex));
    for (int i = 0; i < kSinglePageCount; ++i) {
        ckNFL[i]->setChecked(m_design.NFLPages[i]);
        ckPool[i]->setChecked(m_design.PoolPages[i]);
    }
    ckPassword->setChecked(m_design.UsePassword);
    txtFileName->setText(m_design.Password);
    txtEMail->setText(m_design.Contact);
    // An out-of-range Attraction checks the nearest of the three buttons.
    opPoolGraphic[qBound(0, int(m_design.Attraction), 2)]->setChecked(true);
    cboAnfy->setCurrentIndex(qBound(0, m_design.JAnimation, kLastJavaAnimation));
    ckmobile->setChecked(m_design.EnableMobile);
    // Reapplies the current page type so its look reloads, except during construction.
    if (!m_loading)
        opPageType_Click(m_designTypeIsPool ? 0 : 1);
}

// The controls' values into the held design settings, before they are
// written.
void frmWebManager::takeControls()
{
    for (int i = 0; i < kSinglePageCount; ++i) {
        m_design.NFLPages[i] = ckNFL[i]->isChecked();
        m_design.PoolPages[i] = ckPool[i]->isChecked();
    }
    m_design.UsePassword = ckPassword->isChecked();
    m_design.Password = txtFileName->text();
    m_design.Contact = txtEMail->text();
    // If no graphic button is checked, Attraction keeps its previous value.
    for (int i = 0; i < 3; ++i)
        if (opPoolGraphic[i]->isChecked())
            m_design.Attraction = PasswordAttraction(i);
    m_design.JAnimation = cboAnfy->currentIndex();
    m_design.ScrollingSpeedIndex = cboScrollSpeed->currentIndex();
    m_design.EnableMobile = ckmobile->isChecked();
    // The mobile places are stored as typed text, which may name a place that is not in the list.
    for (int i = 0; i < kMobilePlaceCount; ++i)
        m_design.Phones[i] = phone1[i]->currentText();
}

void frmWebManager::showSchemeColours()
{
    // The swatches are painted from m_design.Colors, not from the html texts held in the shared
    // settings.
    for (int k = 0; k < 6; ++k)
        paintSwatch(lblColor[k], ColorToHtml(quint32(m_design.Colors[colourIndex(k)])));
}

// which follows the bold, scrolling, invisible table, fixed background order, and the pool or NFL
// field is picked from the current page type.
void frmWebManager::storeSwitch(int which, bool on)
{
    *schemeSwitches(m_s, m_designTypeIsPool)[which] = on ? 1 : 0;
}

bool frmWebManager::eventFilter(QObject* watched, QEvent* e)
{
    // Entering any filtered box selects its text. The password box is unmasked on entry and masked
    // again when focus leaves. The base filter then decides whether the event goes on.
    if (e->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            if (box == txtFileName)
                box->setEchoMode(QLineEdit::Normal);
            SelectAllText(box);
        }
    } else if (e->type() == QEvent::FocusOut && watched == txtFileName) {
        txtFileName->setEchoMode(QLineEdit::Password);
    }
    return QDialog::eventFilter(watched, e);
}

void frmWebManager::closeEvent(QCloseEvent* e)
{
    // unload runs before the base handler on every close.
    unload();
    QDialog::closeEvent(e);
}

void frmWebManager::unload()
{
    // The flag makes unload run once, whether the close event or the destructor comes first.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The ticker and test-design pages are removed from the web folder each time the manager
    // closes.
    DeletePageFile(PageFolder(), kTickerFile);
    DeletePageFile(PageFolder(), kTestDesignFile);
    // The title is taken from the box again to catch an edit that never finished, and then the
    // controls go into m_design and the settings are written. A failed write is reported, but the
    // window still closes.
    m_s.PoolTitle = txtTitle->text().trimmed();
    takeControls();
    const platform::FileResult r = SaveDesignSettings(m_s.IniPath, m_s, m_design);
    if (!r.ok)
        platform::MsgBox(CannotWriteText(m_s.IniPath, r.error), platform::Exclamation, windowTitle(), this);
}
