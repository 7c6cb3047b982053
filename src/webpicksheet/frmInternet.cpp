/*
 * Builds and runs the non-modal Internet Picksheet dialog, which holds a WebPicksheetState that
 * the installed page writers read through state(). The constructor builds the four tab pages and
 * the bottom row, loads the state from the settings, copies it into the controls with showState
 * and only then wires the signals in connectEvents, so loading triggers no handlers. Each handler
 * either passes the change to a state helper (ChooseWeek, ChooseMinGames, SetColor and the like)
 * or copies the control's value straight into the state; some also repaint a swatch, copy a
 * graphic file or write a setting. A file-level pointer records the current window, and two static
 * callbacks serve the Create and Test buttons.
 */
#include "webpicksheet/frmInternet.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/SettingsWrites.h"
#include "core/WindowHelpers.h"
#include "core/frmCutoff.h"
#include "core/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto kHelpInternetPicksheet = platform::HelpTopic::InternetPicksheet;
const QString kCrLf = QStringLiteral("\r\n");
const QString kGraphicTip = QStringLiteral(" Make sure your file is in the Webpages Directory ");

// The window returned by Loaded(): set by the constructor and cleared by Unload or the destructor,
// but only when it still points at that window.
frmInternet* g_loaded = nullptr;
// Writers shared by every window; an empty function leaves its button disabled, and the click
// handlers check it again before calling.
frmInternet::PageSetWriter g_create, g_test;

template <class T>
T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Auto-default is off, so pressing Enter in a text box does not press whichever button last had
// focus.
QPushButton* button(const QString& name, const QString& text)
{
    auto* b = named(new QPushButton(text), name);
    b->setAutoDefault(false);
    return b;
}

// Each text box gets a length cap and the code page character filter, so typed text is limited
// before it reaches the state.
QLineEdit* textBox(const QString& name, int maxLength)
{
    auto* e = named(new QLineEdit, name);
    e->setMaxLength(maxLength);
    RefuseCharactersOutsideCodePage(e);
    return e;
}

QComboBox* list(const QString& name, const QStringList& items)
{
    auto* c = named(new QComboBox, name);
    c->addItems(items);
    return c;
}

// An out-of-range stored index clears the selection rather than throwing or wrapping. For example,
// 9 on the eight-item border list gives -1, so nothing is shown as selected.
void select(QComboBox* box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

frmInternet* frmInternet::Loaded()
{
    return g_loaded;
}

// Only affects windows constructed afterwards, since the constructor enables the buttons once from
// whether each writer is set.
void frmInternet::SetPageSetWriters(PageSetWriter create, PageSetWriter test)
{
    g_create = std::move(create);
    g_test = std::move(test);
}

// Three cases: a visible window is raised and kept, a hidden one is deleted, and in both the
// missing and hidden cases a new window is built.
void ShowInternetPicksheet(AppState& s, QWidget* parent)
{
    if (frmInternet* open = frmInternet::Loaded()) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
        delete open;   // left loaded and hidden by a site build: its state is stale
    }
    // The wait cursor stays up while the constructor builds and loads; the constructor's last step
    // restores it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* w = new frmInternet(s, parent);
    // Closing the window (Cancel calls close) then destroys it, so the destructor clears Loaded()
    // and removes the test page.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

frmInternet::frmInternet(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmInternet"));
    setWindowTitle(QStringLiteral("Internet Picksheet"));
    setModal(false);
    // Set before anything else, so Loaded() already returns this window while it is being built.
    g_loaded = this;
    m_host = MakerPicksHost(s.IniPath);

    auto* menus = new QMenuBar(this);
    QMenu* options = menus->addMenu(QStringLiteral("&Pool Options"));
    options->setObjectName(QStringLiteral("mnuPoolOptions"));
    QAction* setOptions = options->addAction(QStringLiteral("&Set/View Pool Options"));
    setOptions->setObjectName(QStringLiteral("mnuSetOptions"));
    connect(setOptions, &QAction::triggered, this, [this] { ShowPoolOptions(m_s, this); });

    TabStrip1 = named(new QTabBar, QStringLiteral("TabStrip1"));
    TabStrip1->setUsesScrollButtons(false);
    TabStrip1->setExpanding(false);
    for (const char* caption : {"Picksheet Settings", "Table Design", "Page Design", "Submission Page",
                                "Set Picks Cut-Off"})
        TabStrip1->addTab(QLatin1String(caption));
    m_pages = new QStackedWidget;
    // The order matters: buildTableTab creates every cmdColor button, swatch and all four
    // cmdSetFilename buttons, and buildPageTab and buildSubmissionTab place those same widgets
    // through colorRow and graphicFrame.
    m_pages->addWidget(buildSettingsTab());
    m_pages->addWidget(buildTableTab());
    m_pages->addWidget(buildPageTab());
    m_pages->addWidget(buildSubmissionTab());

    // Item index i is week i + 1. The list stops at the smaller of the season's week count and
    // kSeasonWeeks, so a larger season count is capped.
    cboWeek = named(new QComboBox, QStringLiteral("cboWeek"));
    for (int w = 1; w <= s.SeasonWeeks && w <= kSeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cmdCreate = button(QStringLiteral("cmdCreate"), QStringLiteral("Creat&e Picksheet"));
    cmdTest = button(QStringLiteral("cmdTest"), QStringLiteral("Test Picksheet"));
    auto* cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto* cmdHelp = button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    auto* note = named(new QLabel(QStringLiteral(
                           "Make sure that all Pool Options are set correctly before creating this picksheet.")),
                       QStringLiteral("lblNote"));
    note->setWordWrap(true);

    // The embossed title: the highlight text with the shadow text one pixel
    // to the right and one up.
    auto* title = new QWidget;
    title->setObjectName(QStringLiteral("fraTitle"));
    // Both labels get the same text and font and are placed by hand inside a plain widget with no
    // layout, so their positions are exact.
    auto* titleLight = named(new QLabel(QStringLiteral("The Internet Picksheet"), title), QStringLiteral("lblTitle(0)"));
    auto* titleDark = named(new QLabel(QStringLiteral("The Internet Picksheet"), title), QStringLiteral("lblTitle(1)"));
    QFont big = titleLight->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    for (QLabel* l : {titleLight, titleDark})
        l->setFont(big);
    titleLight->setStyleSheet(QStringLiteral("color: palette(light);"));
    titleDark->setStyleSheet(QStringLiteral("color: palette(shadow);"));
    titleLight->adjustSize();
    titleDark->adjustSize();
    titleLight->move(0, 1);
    titleDark->move(1, 0);
    // The frame is the label size plus two pixels, so the one-pixel offsets of either label are
    // not clipped. For example, a 200 by 30 label gives a 202 by 32 minimum.
    title->setMinimumSize(titleLight->width() + 2, titleLight->height() + 2);

    // These widgets are parented to the dialog but never placed in a layout and stay hidden. They
    // still carry state: showState sets the check boxes, their handlers write the yes/no fields,
    // and ShowRunState refills the combo box.
    cboActivate = named(new QComboBox(this), QStringLiteral("cboActivate"));
    cboActivate->hide();
    ckMusic = named(new QCheckBox(QStringLiteral("Music"), this), QStringLiteral("ckMusic"));
    ckShowTGraphic = named(new QCheckBox(QStringLiteral("Show Graphic"), this), QStringLiteral("ckShowTGraphic"));
    ckScroll = named(new QCheckBox(QStringLiteral("Scrolling Background"), this), QStringLiteral("ckScroll"));
    for (QCheckBox* c : {ckMusic, ckShowTGraphic, ckScroll})
        c->hide();

    auto* bottom = new QGridLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Week")), 0, 0);
    bottom->addWidget(cboWeek, 1, 0);
    bottom->addWidget(cmdCreate, 1, 1);
    bottom->addWidget(cmdTest, 1, 2);
    bottom->addWidget(cmdCancel, 1, 3);
    bottom->addWidget(cmdHelp, 1, 4);
    bottom->addWidget(note, 2, 0, 1, 5);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(TabStrip1);
    layout->addWidget(m_pages);
    layout->addLayout(bottom);

    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdHelp, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kHelpInternetPicksheet); });
    // The writer receives the whole window, so it can read and change state() and app() and call
    // ShowRunState or Unload.
    connect(cmdCreate, &QPushButton::clicked, this, [this] {
        if (g_create)
            g_create(*this);
    });
    connect(cmdTest, &QPushButton::clicked, this, [this] {
        if (g_test)
            g_test(*this);
    });
    cmdCreate->setEnabled(bool(g_create));
    cmdTest->setEnabled(bool(g_test));

    // The load: the whole state from the settings, then the controls.
    m_state = LoadWebPicksheetState(s);
    showState();
    connectEvents();
    // Checked first because the wait cursor is only set when the window is opened through
    // ShowInternetPicksheet.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Called after a page writer run. Each box is rewritten only when its text differs, because
// setText resets the cursor and clears the undo history, and it fires textChanged, which copies
// the value back into the state.
void frmInternet::ShowRunState()
{
    for (auto [box, text] : {std::pair{txtMailTo, m_state.Recipient}, std::pair{txtPath, m_state.URLPath}}) {
        if (box->text() != text)
            box->setText(text);
    }
    // The hidden week team list is rebuilt from scratch each time, so no entries from earlier runs
    // remain.
    cboActivate->clear();
    cboActivate->addItems(m_state.WeekTeamList);
}

// Hiding and clearing the global happen at once, but deletion is deferred. This is safe to call
// from a handler or writer that is still running on this window.
void frmInternet::Unload()
{
    hide();
    if (g_loaded == this)
        g_loaded = nullptr;
    deleteLater();
}

frmInternet::~frmInternet()
{
    if (g_loaded == this)
        g_loaded = nullptr;
    // The test page is removed on every destruction, whether it came from Test Picksheet or not;
    // if there is no such file, nothing happens.
    const QString testPage = WebPagePath(m_s, QStringLiteral("test.htm"));
    if (QFileInfo::exists(testPage))
        QFile::remove(testPage);
}

QWidget* frmInternet::buildSettingsTab()
{
    auto* page = named(new QWidget, QStringLiteral("fraTab(0)"));
    cksmart = named(new QCheckBox(QStringLiteral("Create Smart Picksheet")), QStringLiteral("cksmart"));
    // Keeps the check box's layout space when it is hidden, so changes to SmartVisible do not
    // shift the rows below it.
    KeepPlaceWhenHidden(cksmart);
    ckthursday = named(new QCheckBox(QStringLiteral("Include First Game Of Week  or Thanksgiving Games")),
                       QStringLiteral("ckthursday"));
    auto* names = named(new QGroupBox(QStringLiteral("Setting Player Names")), QStringLiteral("fraNames"));
    auto* namesLayout = new QVBoxLayout(names);
    opSaveNames[0] = named(new QRadioButton(QStringLiteral("Use Browser Cookie")), QStringLiteral("opSaveNames(0)"));
    opSaveNames[0]->setToolTip(QStringLiteral(" Don't use if many people enter picks on same PC "));
    opSaveNames[1] =
        named(new QRadioButton(QStringLiteral("Use Drop-Down Player List")), QStringLiteral("opSaveNames(1)"));
    opSaveNames[1]->setToolTip(QStringLiteral(" Use with pool size of less than 100 members "));
    namesLayout->addWidget(opSaveNames[0]);
    namesLayout->addWidget(opSaveNames[1]);

    cboMinGames = list(QStringLiteral("cboMinGames"), MinGamesItems());
    txtComments = textBox(QStringLiteral("txtComments"), 249);
    txtMailTo = textBox(QStringLiteral("txtMailTo"), 48);
    txtPath = textBox(QStringLiteral("txtPath"), 98);
    ckShowOU = named(new QCheckBox(QStringLiteral("Include OverUnder")), QStringLiteral("ckShowOU"));
    KeepPlaceWhenHidden(ckShowOU);
    ckNFLStats = named(new QCheckBox(QStringLiteral("Show NFL Stat Buttons")), QStringLiteral("ckNFLStats"));
    ckPartial = named(new QCheckBox(QStringLiteral("Allow Partial Submissions")), QStringLiteral("ckPartial"));
    ckPassword = named(new QCheckBox(QStringLiteral("Include Password Entry Box")), QStringLiteral("ckPassword"));
    ckShowPS = named(new QCheckBox(QStringLiteral("Include Point Spreads")), QStringLiteral("ckShowPS"));

    auto* verify = new QHBoxLayout;
    verify->addWidget(new QLabel(QStringLiteral("Verify")));
    verify->addWidget(cboMinGames);
    verify->addWidget(new QLabel(QStringLiteral("Game(s) are Picked")));
    verify->addStretch();

    auto* grid = new QGridLayout(page);
    grid->addWidget(cksmart, 0, 0);
    grid->addWidget(ckthursday, 1, 0);
    grid->addWidget(names, 2, 0);
    grid->addLayout(verify, 3, 0);
    auto* boxes = new QVBoxLayout;
    for (QCheckBox* c : {ckShowOU, ckNFLStats, ckPartial, ckPassword, ckShowPS})
        boxes->addWidget(c);
    grid->addLayout(boxes, 0, 1, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Picksheet Instructions")), 4, 0, 1, 2);
    grid->addWidget(txtComments, 5, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("E-Mail Address")), 6, 0, 1, 2);
    grid->addWidget(txtMailTo, 7, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Enter the path to your CGI Script if you  are running your own picks CGI")),
                    8, 0, 1, 2);
    grid->addWidget(txtPath, 9, 0, 1, 2);
    return page;
}

QWidget* frmInternet::buildTableTab()
{
    // The two tables run in parallel: entry i is the caption of cmdColor[i] and the object name of
    // m_swatches[i], and colorRow and showSwatch use the same index.
    static const char* const kColorCaptions[kWebColorCount] = {
        "Header Color", "Font Color", "Border Color", "Color", "Table Font", "Page Text Color", "Page Color",
        "Page Text Color", "Page Background Color"};
    static const char* const kSwatches[kWebColorCount] = {
        "lblHeaderColor", "lblHeaderFont", "lblBorderColor", "lblTableBG", "lblTableFont", "lblPageText",
        "lblPageColor", "lblSubTextColor", "lblSubBGColor"};
    for (int i = 0; i < kWebColorCount; ++i) {
        cmdColor[i] = button(QStringLiteral("cmdColor(%1)").arg(i), QLatin1String(kColorCaptions[i]));
        m_swatches[i] = named(new QLabel, QLatin1String(kSwatches[i]));
        m_swatches[i]->setFixedSize(24, 18);
        m_swatches[i]->setFrameShape(QFrame::Box);
        m_swatches[i]->setAutoFillBackground(true);
    }
    // All four file buttons are made here, though only index 3 (the table background) sits on this
    // tab. Indices 0 to 2 go to the title, comment and page background frames on the page tab.
    for (int i = 0; i < 4; ++i) {
        cmdSetFilename[i] = button(QStringLiteral("cmdSetFilename(%1)").arg(i), QStringLiteral("Set"));
        cmdSetFilename[i]->setToolTip(kGraphicTip);
    }

    auto* page = named(new QWidget, QStringLiteral("fraTab(1)"));
    auto* border = new QGroupBox(QStringLiteral("Table Border"));
    auto* borderLayout = new QVBoxLayout(border);
    borderLayout->addLayout(colorRow(BorderColor));
    cboBorderSize = list(QStringLiteral("cboBorderSize"), {"0", "1", "2", "3", "4", "5", "6", "7"});
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel(QStringLiteral("Border Size")));
    size->addWidget(cboBorderSize);
    size->addStretch();
    borderLayout->addLayout(size);

    auto* graphics = new QGroupBox(QStringLiteral("Table Graphics"));
    auto* graphicsLayout = new QVBoxLayout(graphics);
    const char* const kGraphicModes[] = {"NFL Helmets", "NFL Logos", "None"};
    for (int i = 0; i < 3; ++i) {
        opTableGraphic[i] = named(new QRadioButton(QLatin1String(kGraphicModes[i])),
                                  QStringLiteral("opTableGraphic(%1)").arg(i));
        graphicsLayout->addWidget(opTableGraphic[i]);
    }

    auto* header = new QGroupBox(QStringLiteral("Table Header"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addLayout(colorRow(HeaderFont));
    headerLayout->addLayout(colorRow(HeaderColor));
    ckTransparentHeader = named(new QCheckBox(QStringLiteral("Make Header Color Transparent")),
                                QStringLiteral("ckTransparentHeader"));
    headerLayout->addWidget(ckTransparentHeader);

    auto* background = new QGroupBox(QStringLiteral("Table Background"));
    auto* backgroundLayout = new QGridLayout(background);
    const char* const kBackgrounds[] = {"Transparent", "Color", "Graphic"};
    for (int i = 0; i < 3; ++i)
        opTableBackground[i] = named(new QRadioButton(QLatin1String(kBackgrounds[i])),
                                     QStringLiteral("opTableBackground(%1)").arg(i));
    // The tooltip can be set before colorRow places the button, because the buttons already exist
    // from the loop above.
    cmdColor[TableBGColor]->setToolTip(QStringLiteral("HINT! Select a Very Light Color."));
    txtTableBGFile = textBox(QStringLiteral("txtTableBGFile"), 28);
    txtTableBGFile->setToolTip(kGraphicTip);
    backgroundLayout->addWidget(opTableBackground[0], 0, 0);
    backgroundLayout->addWidget(opTableBackground[1], 1, 0);
    backgroundLayout->addLayout(colorRow(TableBGColor), 1, 1);
    backgroundLayout->addWidget(opTableBackground[2], 2, 0);
    backgroundLayout->addWidget(txtTableBGFile, 2, 1);
    backgroundLayout->addWidget(cmdSetFilename[3], 2, 2);

    auto* grid = new QGridLayout(page);
    grid->addLayout(colorRow(TableFont), 0, 0);
    grid->addWidget(border, 1, 0);
    grid->addWidget(graphics, 2, 0);
    grid->addWidget(header, 1, 1);
    grid->addWidget(background, 2, 1);
    return page;
}

QWidget* frmInternet::buildPageTab()
{
    auto* page = named(new QWidget, QStringLiteral("fraTab(2)"));
    // Each graphic frame is a grid: the choice list across row 0, then the own-file box and its
    // Set button on row 1.
    auto graphicFrame = [](const QString& caption, QComboBox* box, QLineEdit* own, QPushButton* set) {
        auto* frame = new QGroupBox(caption);
        auto* l = new QGridLayout(frame);
        l->addWidget(box, 0, 0, 1, 2);
        l->addWidget(own, 1, 0);
        l->addWidget(set, 1, 1);
        own->setToolTip(kGraphicTip);
        return frame;
    };
    cboCommentGraphic = list(QStringLiteral("cboCommentGraphic"), CommentGraphicItems());
    cboTitleGraphic = list(QStringLiteral("cboTitleGraphic"), TitleGraphicItems());
    cboBackgroundGraphic = list(QStringLiteral("cboBackgroundGraphic"), PageBackgroundItems());
    txtUserCommentGraphic = textBox(QStringLiteral("txtUserCommentGraphic"), 28);
    txtUserTitleGraphic = textBox(QStringLiteral("txtUserTitleGraphic"), 28);
    txtUserBackgroundGraphic = textBox(QStringLiteral("txtUserBackgroundGraphic"), 28);

    auto* instructions = new QGroupBox(QStringLiteral("Picksheet Instructions"));
    auto* instructionsLayout = new QVBoxLayout(instructions);
    opPlaceInstructions[0] =
        named(new QRadioButton(QStringLiteral("Place at Top of Page")), QStringLiteral("opPlaceInstructions(0)"));
    opPlaceInstructions[1] =
        named(new QRadioButton(QStringLiteral("Place Over Submit Button")), QStringLiteral("opPlaceInstructions(1)"));
    instructionsLayout->addWidget(opPlaceInstructions[0]);
    instructionsLayout->addWidget(opPlaceInstructions[1]);

    QGroupBox* background = graphicFrame(QStringLiteral("Page Background"), cboBackgroundGraphic,
                                         txtUserBackgroundGraphic, cmdSetFilename[2]);
    ckPKScroll = named(new QCheckBox(QStringLiteral("Use Scrolling Background")), QStringLiteral("ckPKScroll"));
    // The cast holds because graphicFrame always gives the group box a QGridLayout; the check box
    // takes the free row 2.
    static_cast<QGridLayout*>(background->layout())->addWidget(ckPKScroll, 2, 0, 1, 2);

    auto* grid = new QGridLayout(page);
    grid->addLayout(colorRow(PageColor), 0, 0);
    grid->addLayout(colorRow(PageText), 1, 0);
    grid->addWidget(graphicFrame(QStringLiteral("Comment Box Graphic"), cboCommentGraphic, txtUserCommentGraphic,
                                 cmdSetFilename[1]),
                    2, 0);
    grid->addWidget(graphicFrame(QStringLiteral("Title Graphic"), cboTitleGraphic, txtUserTitleGraphic,
                                 cmdSetFilename[0]),
                    2, 1);
    grid->addWidget(instructions, 3, 0);
    grid->addWidget(background, 3, 1);
    return page;
}

QWidget* frmInternet::buildSubmissionTab()
{
    auto* page = named(new QWidget, QStringLiteral("fraTab(3)"));
    lblSubDescription = named(new QLabel, QStringLiteral("lblSubDescription"));
    lblSubDescription->setWordWrap(true);
    txtOpeningLine = textBox(QStringLiteral("txtOpeningLine"), 118);
    txtOpeningLine->setToolTip(QStringLiteral("Appears at the top of the picks table."));
    txtClosingLine = textBox(QStringLiteral("txtClosingLine"), 118);
    txtClosingLine->setToolTip(QStringLiteral("Appears at the bottom of the picks table."));
    cboSubBackgroundGraphic = list(QStringLiteral("cboSubBackgroundGraphic"), SubBackgroundItems());
    txtsubbg = textBox(QStringLiteral("txtsubbg"), 98);
    cmdsubbg = button(QStringLiteral("cmdsubbg"), QStringLiteral("Set"));
    lblsubbg = named(new QLabel(QStringLiteral("Put your Web site path to file  \n"
                                               "e.g. http://www.yoursite.com/images/background.jpg")),
                     QStringLiteral("lblsubbg"));

    auto* background = new QGroupBox(QStringLiteral("Page Background Graphic"));
    auto* bgLayout = new QGridLayout(background);
    bgLayout->addWidget(cboSubBackgroundGraphic, 0, 0, 1, 2);
    bgLayout->addWidget(lblsubbg, 1, 0, 1, 2);
    bgLayout->addWidget(txtsubbg, 2, 0);
    bgLayout->addWidget(cmdsubbg, 2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lblSubDescription);
    layout->addWidget(new QLabel(QStringLiteral("First Table Row")));
    layout->addWidget(txtOpeningLine);
    layout->addWidget(new QLabel(QStringLiteral("Last Table Row")));
    layout->addWidget(txtClosingLine);
    layout->addWidget(background);
    layout->addLayout(colorRow(SubTextColor));
    layout->addLayout(colorRow(SubBGColor));
    layout->addStretch();
    return page;
}

// Each call moves the existing button and swatch for that index into a new row, so every colour
// index should be placed only once.
QHBoxLayout* frmInternet::colorRow(int which)
{
    auto* row = new QHBoxLayout;
    row->addWidget(cmdColor[which]);
    row->addWidget(m_swatches[which]);
    row->addStretch();
    return row;
}

// The swatch shows the HTML colour string from the state, not the numeric colour. Whatever
// SetColor stores in ColorHtml is what appears here.
void frmInternet::showSwatch(int which)
{
    QPalette p = m_swatches[which]->palette();
    p.setColor(QPalette::Window, QColor(m_state.ColorHtml[which]));
    m_swatches[which]->setPalette(p);
}

// Sets every control from the state, before the events are connected.
void frmInternet::showState()
{
    const WebPicksheetState& st = m_state;
    // The tab bar and the page stack are set separately because the currentChanged link between
    // them is only wired later, in connectEvents.
    TabStrip1->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
    lblSubDescription->setText(QStringLiteral(
        "The submission page is where pool members are sent after they successfully submit their pick sheets."));

    // The table graphic mode is used as an index without a range check, unlike the options below
    // that allow -1.
    opTableGraphic[st.TableGraphicMode]->setChecked(true);
    // An option of -1 leaves every button in the group unchecked.
    if (st.TableBackgroundOption >= 0)
        opTableBackground[st.TableBackgroundOption]->setChecked(true);
    // Each Set button is enabled only for the choice that uses the user's own file: option 2
    // (Graphic) for the table background, and list index 1 for the three page graphics below.
    cmdSetFilename[3]->setEnabled(st.TableBackgroundOption == 2);
    txtTableBGFile->setText(st.TableBackgroundFile);
    select(cboBorderSize, st.TableBorderSize);
    for (int i = 0; i < kWebColorCount; ++i)
        showSwatch(i);
    ckTransparentHeader->setChecked(st.TransparentHeader);
    // The pick page scroll setting is stored as 1 or 0, while the submission scroll, music and
    // graphic settings are stored as the strings "yes" and "no".
    ckPKScroll->setChecked(st.PickPageScroll == 1);
    if (st.InstructionsPlacement >= 0)
        opPlaceInstructions[st.InstructionsPlacement]->setChecked(true);
    txtUserBackgroundGraphic->setText(st.UserBackgroundFile);
    select(cboBackgroundGraphic, st.PageBackgroundIndex);
    cmdSetFilename[2]->setEnabled(st.PageBackgroundIndex == 1);
    txtUserTitleGraphic->setText(st.UserTitleFile);
    select(cboTitleGraphic, st.TitleGraphicIndex);
    cmdSetFilename[0]->setEnabled(st.TitleGraphicIndex == 1);
    txtUserCommentGraphic->setText(st.UserCommentFile);
    select(cboCommentGraphic, st.CommentGraphicIndex);
    cmdSetFilename[1]->setEnabled(st.CommentGraphicIndex == 1);
    ckScroll->setChecked(st.SubPageScroll == QLatin1String("yes"));
    ckMusic->setChecked(st.SongOfWeekOn == QLatin1String("yes"));
    ckShowTGraphic->setChecked(st.WeeklyGraphicOn == QLatin1String("yes"));
    txtOpeningLine->setText(st.OpeningLine);
    txtClosingLine->setText(st.ClosingLine);
    txtsubbg->setText(st.AltBG);
    select(cboSubBackgroundGraphic, st.SubPageBackgroundIndex);
    // On the submission tab, the own-background controls are shown or hidden as well as enabled,
    // and only list index 1 shows them.
    const bool userChoice = st.SubPageBackgroundIndex == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdsubbg, txtsubbg, lblsubbg})
        w->setVisible(userChoice);
    if (st.PoolNamesOption >= 0)
        opSaveNames[st.PoolNamesOption]->setChecked(true);

    // Point spreads come from the application state, not the picksheet state, and their handler
    // writes back there.
    ckShowPS->setChecked(m_s.PicksheetShowSpreads != 0);
    txtComments->setText(st.Comments);
    ckPassword->setChecked(st.UsePasswords);
    cksmart->setChecked(st.UseSmart);
    ckPartial->setChecked(st.ValidateOff);
    ckNFLStats->setChecked(st.ShowNFLStats);
    ckthursday->setChecked(st.Thursday);
    ckShowOU->setChecked(st.ShowOU);
    ckShowOU->setVisible(st.ShowOU);
    select(cboMinGames, st.MinGamesIndex);
    select(cboWeek, st.WeekIndex);
    txtPath->setText(st.URLPath);
    txtMailTo->setText(st.Recipient);
    cksmart->setVisible(st.SmartVisible);

    // The cursor is moved to 0 so long text is shown from its start. The filter is installed here,
    // and these four boxes are the only ones whose focus and Enter key eventFilter handles.
    for (QLineEdit* e : {txtPath, txtMailTo, txtOpeningLine, txtClosingLine}) {
        e->setCursorPosition(0);
        e->installEventFilter(this);
    }
}

void frmInternet::connectEvents()
{
    WebPicksheetState& st = m_state;
    // The week handler also needs the schedule, so ChooseWeek can refresh whatever the week
    // controls in the state.
    connect(cboWeek, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseWeek(m_state, m_s.Schedule, i); });
    connect(cboMinGames, &QComboBox::currentIndexChanged, this, [this](int i) {
        ChooseMinGames(m_state, i);
        cksmart->setVisible(m_state.SmartVisible);
    });
    connect(ckPassword, &QCheckBox::clicked, this, [this](bool on) {
        ClickPassword(m_state, on);
        cksmart->setVisible(m_state.SmartVisible);
    });
    // This is the only control written straight into the application state; the choice is shared
    // beyond this window.
    connect(ckShowPS, &QCheckBox::clicked, this, [this](bool on) { m_s.PicksheetShowSpreads = on ? 1 : 0; });
    for (int i = 0; i < 3; ++i) {
        // Radio buttons use clicked, which fires only on user action, so the setChecked calls in
        // showState would not reach these handlers even if they were connected earlier.
        connect(opTableGraphic[i], &QRadioButton::clicked, this, [this, i] { m_state.TableGraphicMode = i; });
        connect(opTableBackground[i], &QRadioButton::clicked, this, [this, i] {
            m_state.TableBackgroundOption = i;
            cmdSetFilename[3]->setEnabled(i == 2);
        });
    }
    // A currentIndexChanged of -1 (the list cleared) is ignored, so the stored border size keeps
    // its last valid value.
    connect(cboBorderSize, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            m_state.TableBorderSize = i;
    });
    connect(ckPKScroll, &QCheckBox::clicked, this, [this](bool on) { m_state.PickPageScroll = on ? 1 : 0; });
    auto yesNo = [](bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); };
    connect(ckScroll, &QCheckBox::clicked, this, [this, yesNo](bool on) { m_state.SubPageScroll = yesNo(on); });
    connect(ckMusic, &QCheckBox::clicked, this, [this, yesNo](bool on) { m_state.SongOfWeekOn = yesNo(on); });
    connect(ckShowTGraphic, &QCheckBox::clicked, this,
            [this, yesNo](bool on) { m_state.WeeklyGraphicOn = yesNo(on); });
    // Each graphic list passes the index to its helper, then enables the Set button only for index
    // 1, as in showState.
    connect(cboBackgroundGraphic, &QComboBox::currentIndexChanged, this, [this](int i) {
        ChoosePageBackground(m_state, i);
        cmdSetFilename[2]->setEnabled(i == 1);
    });
    connect(cboTitleGraphic, &QComboBox::currentIndexChanged, this, [this](int i) {
        ChooseTitleGraphic(m_state, i);
        cmdSetFilename[0]->setEnabled(i == 1);
    });
    connect(cboCommentGraphic, &QComboBox::currentIndexChanged, this, [this](int i) {
        ChooseCommentGraphic(m_state, i);
        cmdSetFilename[1]->setEnabled(i == 1);
    });
    // The submission background handler needs the maker's host, which the constructor derived from
    // the settings file path.
    connect(cboSubBackgroundGraphic, &QComboBox::currentIndexChanged, this, &frmInternet::onSubBackgroundChoice);
    connect(cmdsubbg, &QPushButton::clicked, this, &frmInternet::onSubBackgroundSet);
    for (int i = 0; i < kWebColorCount; ++i)
        connect(cmdColor[i], &QPushButton::clicked, this, [this, i] { onColor(i); });
    for (int i = 0; i < 4; ++i)
        connect(cmdSetFilename[i], &QPushButton::clicked, this, [this, i] { onSetFilename(i); });
    // Clicks on any tab go through onTab, which records the page tab and treats the cut-off tab
    // separately.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, &frmInternet::onTab);
    // Only indices 0 to 3 have pages, so selecting the cut-off tab (4) leaves the current page
    // showing.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i < 4)
            m_pages->setCurrentIndex(i);
    });

    // The controls the page writers read as they are.
    connect(cksmart, &QCheckBox::toggled, this, [&st](bool on) { st.UseSmart = on; });
    // These use toggled rather than clicked, so programmatic changes also reach the state, for
    // example when a helper's SmartVisible change hides cksmart.
    connect(ckthursday, &QCheckBox::toggled, this, [&st](bool on) { st.Thursday = on; });
    connect(ckPartial, &QCheckBox::toggled, this, [&st](bool on) { st.ValidateOff = on; });
    connect(ckNFLStats, &QCheckBox::toggled, this, [&st](bool on) { st.ShowNFLStats = on; });
    connect(ckShowOU, &QCheckBox::toggled, this, [&st](bool on) { st.ShowOU = on; });
    connect(ckTransparentHeader, &QCheckBox::toggled, this, [&st](bool on) { st.TransparentHeader = on; });
    for (int i = 0; i < 2; ++i) {
        connect(opSaveNames[i], &QRadioButton::toggled, this, [&st, i](bool on) {
            if (on)
                st.PoolNamesOption = i;
        });
        connect(opPlaceInstructions[i], &QRadioButton::toggled, this, [&st, i](bool on) {
            if (on)
                st.InstructionsPlacement = i;
        });
    }
    // Every keystroke is copied into the state, so a writer started at any time sees the text as
    // it is.
    connect(txtComments, &QLineEdit::textChanged, this, [&st](const QString& t) { st.Comments = t; });
    connect(txtMailTo, &QLineEdit::textChanged, this, [&st](const QString& t) { st.Recipient = t; });
    connect(txtPath, &QLineEdit::textChanged, this, [&st](const QString& t) { st.URLPath = t; });
    connect(txtOpeningLine, &QLineEdit::textChanged, this, [&st](const QString& t) { st.OpeningLine = t; });
    connect(txtClosingLine, &QLineEdit::textChanged, this, [&st](const QString& t) { st.ClosingLine = t; });
    connect(txtUserBackgroundGraphic, &QLineEdit::textChanged, this,
            [&st](const QString& t) { st.UserBackgroundFile = t; });
    connect(txtUserTitleGraphic, &QLineEdit::textChanged, this, [&st](const QString& t) { st.UserTitleFile = t; });
    connect(txtUserCommentGraphic, &QLineEdit::textChanged, this,
            [&st](const QString& t) { st.UserCommentFile = t; });
    // The table background is only the file set with its "Set" button (or
    // read at load): text typed into its box is not taken.
}

// The helper gets every index. Only index 1 reveals and enables the own-file controls; other
// indices leave their visibility as it is.
void frmInternet::onSubBackgroundChoice(int index)
{
    ChooseSubBackground(m_state, index, m_host);
    if (index == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdsubbg, txtsubbg, lblsubbg})
            w->setVisible(true);
        cmdsubbg->setEnabled(true);
    }
}

void frmInternet::onSubBackgroundSet()
{
    // The trimmed text goes into both fields, so the submission background is exactly what was set
    // here, not what is still typed in the box.
    m_state.AltBG = txtsubbg->text().trimmed();
    m_state.SubPageBackground = m_state.AltBG;
    // Written to the IPicksheet section under AltBG at once; report() handles the outcome of the
    // write.
    SettingsWrites(m_s.IniPath).write(QStringLiteral("IPicksheet"), QStringLiteral("AltBG"), m_state.AltBG).report();
}

void frmInternet::onColor(int which)
{
    // An empty result (the colour dialog was cancelled) leaves the colour and the swatch
    // unchanged.
    const std::optional<quint32> chosen = platform::ChooseColor(m_state.Colors[which], this);
    if (!chosen)
        return;
    SetColor(m_state, which, *chosen);
    showSwatch(which);
}

void frmInternet::onSetFilename(int button)
{
    // A cancelled file dialog returns an empty path, and nothing is changed.
    const QString path = platform::ChooseOpenFile(QStringLiteral("Select a Web Graphic File"),
                                                  QStringLiteral("Web Graphic Files (*.gif, *.jpg)|*.gif;*.jpg|"), this);
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    // Only the bare file name is kept. The copy target is the name appended to WebPagesPath, and
    // the state stores the name alone.
    const QString target = m_s.WebPagesPath + name;
    // When a file of that name already exists in the web pages directory, it is used as it is and
    // no copy is offered.
    if (!QFileInfo::exists(target)) {
        const int answer = platform::MsgBox(
            name + QStringLiteral(" is not currently in the Webpages directory.") + kCrLf +
                QStringLiteral("Would you like to copy it there?") + kCrLf + kCrLf +
                QStringLiteral("Hint: Just Press The YES Button."),
            platform::YesNo | platform::Question, QStringLiteral("Adding User's Graphic File"), this);
        if (answer == platform::Yes) {
            QFile source(path);
            // The result starts as a failure with no message. A source that cannot be opened
            // reports its own error; otherwise the result comes from WriteWholeFile.
            StoreResult copied{false, QString()};
            if (source.open(QIODevice::ReadOnly))
                copied = WriteWholeFile(target, source.readAll());
            else
                copied.error = source.errorString();
            if (!copied.ok)
                platform::MsgBox(CannotWriteText(target, copied.error), platform::OKOnly | platform::Exclamation,
                                 QStringLiteral("Adding User's Graphic File"), this);
        }
    }
    // The name is taken even when the copy was declined or failed, so the state can name a file
    // that is not in the directory.
    TakeGraphicFileName(m_state, button, name);
    // The order follows the Set button indices: 0 is the title, 1 the comment, 2 the page
    // background and 3 the table background.
    QLineEdit* boxes[] = {txtUserTitleGraphic, txtUserCommentGraphic, txtUserBackgroundGraphic, txtTableBGFile};
    // Blocking the box's signals stops its textChanged handler from writing the name a second time
    // after TakeGraphicFileName has already stored it.
    const QSignalBlocker block(boxes[button]);
    boxes[button]->setText(name);
}

void frmInternet::onTab(int index)
{
    // Any other tab is remembered as the page to go back to after the cut-off dialog.
    if (index != 4) {
        m_pageTab = index;
        return;
    }
    // The cut-off tab is no page: it opens the dialog and the page shown stays.
    QTimer::singleShot(0, this, [this] {
        // With signals blocked, switching back does not emit currentChanged; the page stack never
        // left m_pageTab's page.
        const QSignalBlocker block(TabStrip1);
        TabStrip1->setCurrentIndex(m_pageTab);
        // Modal and on the stack, so the picksheet window is not usable until the cut-off dialog
        // closes.
        frmCutoff dialog(m_s, this);
        dialog.exec();
    });
}

bool frmInternet::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // Deferred until the focus change is finished, so the select-all is not undone by the
            // mouse click that gave the box focus.
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        } else if (event->type() == QEvent::KeyPress && (box == txtOpeningLine || box == txtClosingLine)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
