/*
 * Runs a dialog for entering each week's point spreads and over/under lines, working on a
 * full-season copy (m_edits) taken from the schedule. The spread boxes do not show the stored
 * spreads directly. SpreadsToBoxes converts them for m_state.SpreadEntrySide, and BoxesToSpreads
 * converts them back when a week is taken. m_rowShown records which rows showRow last displayed,
 * and takeWeek and shownWeekDiffers use it to decide which rows to read. The over/under column
 * appears only when the "OverUnder" option in the ini file is in play. frmnewspreads adds a button
 * that downloads a spreads feed and imports the shown week into the copy.
 */
#include "season/frmSpreads.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FileWriter.h"
#include "platform/Help.h"
#include "platform/Net.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "season/EditorHelpers.h"
#include "season/SpreadsFeed.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr auto kSpreadsHelpContext = platform::HelpTopic::PointSpreads;
}

// Delegates to the protected constructor so that frmnewspreads can give the same window its own
// object name.
frmSpreads::frmSpreads(AppState& state, QWidget* parent) : frmSpreads(state, parent, QStringLiteral("frmSpreads"))
{
}

frmSpreads::frmSpreads(AppState& state, QWidget* parent, const QString& objectName)
    : SeasonEditor(state, parent,
                   QStringLiteral("The NFL Point Spreads have been changed.\r\nWould you like to save these changes?"),
                   QStringLiteral("Cancel Point Spreads"))
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral(" Enter  NFL  Point  Spreads"));
    // build creates m_lblFavUnd and the entry boxes used just below, so it must come first.
    build();

    // Opening.
    m_edits = CopySpreads(m_state.Schedule);
    // The caption under the grid depends on which side spreads are entered for.
    m_lblFavUnd->setText(SpreadSideCaption(m_state.SpreadEntrySide));
    QList<QWidget*> entryBoxes;
    // The over/under boxes are listed too, even though they start hidden.
    for (int k = 0; k < kGameSlots; ++k)
        entryBoxes << m_txtAway[k] << m_txtHome[k] << m_txtOU[k];
    openOnCurrentWeek(m_cboWeek, entryBoxes);
}

void frmSpreads::build()
{
    auto* grid = new QGridLayout;
    // This is the over/under column header, in grid row 0, column 4. It stays hidden until
    // showWeek finds the option in play.
    m_label1 = new QLabel(QStringLiteral("Over / Under"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setVisible(false);
    grid->addWidget(m_label1, 0, 4, Qt::AlignHCenter);
    // Spread boxes accept digits and a decimal point; one validator serves them all.
    auto* spreadKeys = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), this);
    for (int k = 0; k < kGameSlots; ++k) {
        // Game rows start at grid row 1, leaving row 0 for the header.
        const GameRowControls row = AddGameRow(this, grid, k, k + 1);
        m_lblAway[k] = row.lblAway;
        m_txtAway[k] = row.txtAway;
        m_txtHome[k] = row.txtHome;
        m_lblHome[k] = row.lblHome;
        m_txtOU[k] = new QLineEdit(this);
        m_txtOU[k]->setObjectName(QStringLiteral("txtOU(%1)").arg(k));
        m_txtOU[k]->setVisible(false);
        for (QLineEdit* box : {m_txtAway[k], m_txtHome[k]}) {
            box->setValidator(spreadKeys);
            new EntryBoxFilter(box, EntryBoxFilter::DigitsAndPoint);
        }
        // The over/under box has no validator; its filter lets any key through.
        new EntryBoxFilter(m_txtOU[k], EntryBoxFilter::AnyKey);
        for (QLineEdit* box : {m_txtAway[k], m_txtHome[k], m_txtOU[k]}) {
            box->setMaximumWidth(50);
            // All three boxes, including the over/under box, are normalised by onBoxChanged.
            connect(box, &QLineEdit::textChanged, this, [this, box] { onBoxChanged(box); });
        }
        grid->addWidget(m_txtOU[k], k + 1, 4);
    }

    m_lblFavUnd = new QLabel(this);
    m_lblFavUnd->setObjectName(QStringLiteral("lblFavUnd"));
    m_cboWeek = new QComboBox(this);
    m_cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    // The button row is kept in m_buttons so that frmnewspreads can insert its import button.
    m_buttons = WeekListAndButtons(this, m_cboWeek, {help, ok, cancel});
    ok->setDefault(true);   // Enter in a box saves the week, as OK does
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_lblFavUnd, 0, Qt::AlignHCenter);
    layout->addLayout(m_buttons);

    connect(help, &QPushButton::clicked, this, [] { platform::ShowHelpContext(kSpreadsHelpContext); });
    connect(ok, &QPushButton::clicked, this, &frmSpreads::onOK);
    connect(cancel, &QPushButton::clicked, this, &frmSpreads::reject);
}

// Centres the window, then raises it by 200 twips converted to pixels.
void frmSpreads::placeOnFirstShow()
{
    CenterForm(this);
    move(x(), y() - TwipsToPixelsY(200));
}

void frmSpreads::onBoxChanged(QLineEdit* box)
{
    const SpreadBoxText r = NormaliseSpreadBox(box->text());
    if (!r.changed)
        return;
    // The blocker stops the setText below from re-entering this method. The caret goes where
    // NormaliseSpreadBox says.
    const QSignalBlocker block(box);
    box->setText(r.text);
    box->setCursorPosition(r.caret);
}

void frmSpreads::showWeek(int week)
{
    // The ini option is read each time a week is shown, so a changed setting takes effect at the
    // next week change.
    const bool playing = IsPlaying(platform::GetPrivateProfileString(
        QStringLiteral("Options"), QStringLiteral("OverUnder"), QString(), 255, m_state.IniPath));
    m_label1->setVisible(playing);
    for (int k = 0; k < kGameSlots; ++k) {
        const GameRecord& g = m_state.Game(week - 1, k);
        if (!showRow(k, g))
            continue;
        // The box first gets the schedule's line. When over/under is in play, the working copy's
        // line replaces it. Otherwise the hidden box keeps the schedule's value, and takeWeek
        // reads that value.
        m_txtOU[k]->setText(FormatNumber(g.OverUnderLine));
        if (playing) {
            m_txtOU[k]->setVisible(true);
            m_txtOU[k]->setText(FormatNumber(m_edits[week - 1][k].OverUnderLine));
        } else {
            m_txtOU[k]->setVisible(false);
        }
    }
    // showSpreadRows fills the labels and spread boxes for m_week and calls showRow again for each
    // slot.
    showSpreadRows();
}

// When hiding a row, this also hides its over/under box. When showing a row, it leaves that box's
// visibility to the caller.
bool frmSpreads::showRow(int k, const GameRecord& g)
{
    m_rowShown[k] = g.HomeTeam != 0 && g.AwayTeam != 0;
    if (!m_rowShown[k]) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_lblAway[k], m_txtAway[k], m_txtHome[k], m_lblHome[k],
                                                          m_txtOU[k]})
            w->setVisible(false);
        return false;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblAway[k], m_txtAway[k], m_txtHome[k], m_lblHome[k]})
        w->setVisible(true);
    return true;
}

// Also called after an import, and it leaves the over/under boxes alone.
void frmSpreads::showSpreadRows()
{
    for (int k = 0; k < kGameSlots; ++k) {
        const GameRecord& g = m_state.Game(m_week - 1, k);
        if (!showRow(k, g))
            continue;
        m_lblAway[k]->setText(g.AwayTeam < kTeamTextCodes ? m_state.TeamLocations[g.AwayTeam] : QString());
        m_lblHome[k]->setText(g.HomeTeam < kTeamTextCodes ? m_state.TeamLocations[g.HomeTeam] : QString());
        const SpreadSlotEdit& slot = m_edits[m_week - 1][k];
        const SpreadBoxValues v = SpreadsToBoxes(m_state.SpreadEntrySide, slot.AwaySpread, slot.HomeSpread);
        m_txtAway[k]->setText(SpreadBoxTextOf(v.away));
        m_txtHome[k]->setText(SpreadBoxTextOf(v.home));
    }
}

// Focus goes to the first away box only while the window is visible and slot 0 has a game.
void frmSpreads::focusFirstRow()
{
    if (isVisible() && m_rowShown[0])
        m_txtAway[0]->setFocus();
}

// The stored spreads are converted to box form before comparing, so both sides use the same
// entry-side representation. The over/under line is compared as stored.
bool frmSpreads::rowDiffers(int k) const
{
    const SpreadSlotEdit& slot = m_edits[m_week - 1][k];
    const SpreadBoxValues v = SpreadsToBoxes(m_state.SpreadEntrySide, slot.AwaySpread, slot.HomeSpread);
    return SpreadBoxValue(m_txtAway[k]->text()) != v.away || SpreadBoxValue(m_txtHome[k]->text()) != v.home ||
           SpreadBoxValue(m_txtOU[k]->text()) != slot.OverUnderLine;
}

bool frmSpreads::takeWeek(int week)
{
    bool changed = false;
    // Every shown row is written back, changed or not; changed only reports whether any row
    // differed. A hidden over/under box is still read.
    for (int k = 0; k < kGameSlots; ++k) {
        if (!m_rowShown[k])
            continue;
        SpreadSlotEdit& slot = m_edits[week - 1][k];
        if (rowDiffers(k))
            changed = true;
        BoxesToSpreads(m_state.SpreadEntrySide, SpreadBoxValue(m_txtAway[k]->text()),
                       SpreadBoxValue(m_txtHome[k]->text()), slot);
        slot.OverUnderLine = SpreadBoxValue(m_txtOU[k]->text());
    }
    return changed;
}

bool frmSpreads::shownWeekDiffers() const
{
    for (int k = 0; k < kGameSlots; ++k)
        if (m_rowShown[k] && rowDiffers(k))
            return true;
    return false;
}

void frmSpreads::applyEdits()
{
    // ComputeSpreadResults reads m_state.Schedule, so the spreads are written into it first.
    ApplySpreadEdits(m_edits, m_state.Schedule);
    // The spread results go into the file with the spreads they come from.
    ComputeSpreadResults(m_state.Schedule);
}

// ---------------------------------------------------------------------------

frmnewspreads::frmnewspreads(AppState& state, QWidget* parent)
    : frmSpreads(state, parent, QStringLiteral("frmnewspreads"))
{
    // The button is inserted at position 2 of the layout from WeekListAndButtons. autoDefault is
    // off so it never becomes the default button; OK keeps that role.
    auto* import = new QPushButton(QStringLiteral("Import Spreads"), this);
    import->setObjectName(QStringLiteral("cmdspreads"));
    import->setAutoDefault(false);
    m_buttons->insertWidget(2, import, 0, Qt::AlignBottom);
    connect(import, &QPushButton::clicked, this, &frmnewspreads::ImportSpreadsFromFeed);
}

bool frmnewspreads::CheckInternetConnection()
{
    return platform::InternetConnected();
}

// Works in steps: check the connection, download the feed to kSpreadsFileName in the program
// folder, read it, parse it, then import into m_edits for the shown week. Each failure shows a
// message and returns, leaving m_edits untouched.
void frmnewspreads::ImportSpreadsFromFeed()
{
    if (!CheckInternetConnection()) {
        platform::MsgBox(QStringLiteral("You need to be connected to the Internet"), platform::OKOnly, QString(),
                         this);
        return;
    }
    platform::EnterProgramFolder();
    const QString path = platform::ProgramFile(kSpreadsFileName);
    const QString url = SpreadsScoresFileUrl(m_state.IniPath);
    // The old copy stays until the whole feed has come.
    platform::DownloadRequest request;
    request.url = url;
    request.what = kSpreadsFileName;
    // The download is capped at Transfers().hostFileBytes, with a 5 second connect timeout and 20
    // seconds in all.
    request.maxBytes = platform::Transfers().hostFileBytes;
    request.connectTimeoutSeconds = 5;
    request.totalTimeoutSeconds = 20;
    request.wholeLines = true;
    const platform::NetResult got = platform::SaveDownload(platform::Download(request, this), path);
    // A download the user cancelled returns quietly; other failures name the URL and the error.
    if (!got.ok) {
        if (!got.cancelled)
            platform::MsgBox(QStringLiteral("ERROR- didn't get ") + url + QStringLiteral("\r\n") + got.error,
                             platform::OKOnly, QString(), this);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        platform::MsgBox(QStringLiteral("ERROR- couldn't read ") + kSpreadsFileName + QStringLiteral(": ") +
                             file.errorString(),
                         platform::OKOnly, QString(), this);
        return;
    }
    // The whole file is read at once; any parse problem is reported with the URL.
    const SpreadsScoresFeed feed = ParseSpreadsScoresFeed(file.readAll());
    if (feed.problem != FeedProblem::None) {
        platform::MsgBox(FeedProblemText(feed.problem, url), platform::OKOnly, QString(), this);
        return;
    }
    // Only the shown week is imported. showSpreadRows then rewrites that week's spread boxes from
    // the copy, replacing anything typed but not yet taken; the over/under boxes stay as they
    // were.
    ImportSpreads(feed.records, m_week - 1, m_edits);
    showSpreadRows();
    focusFirstRow();
}
