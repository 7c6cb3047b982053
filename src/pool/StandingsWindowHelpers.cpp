/*
 * Builds the window parts that the weekly and season standings windows share, and runs the steps
 * both of them need. The constructor reads the over/under option. The create builders make the
 * standings frame, the totals box, the counts grid and the buttons, and the deriving window places
 * them in its own layout. It must create cboWeek and cboSort before fillWeekList and
 * fillWeeklySortBox load them from AppState. applyWeeklySortChoice writes the chosen sort back
 * into AppState, which options() then reads. showList and showTotals put ready-made texts into the
 * controls, keeping the list lines in m_lines for the outputs. StandingsReportJob and SavePoolPage
 * package a report and save a web page.
 */
#include "pool/StandingsWindowHelpers.h"

#include "core/PageHelpers.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "pool/StandingsPages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr auto kHelpContext = platform::HelpTopic::PoolStandings;
} // namespace

StandingsWindow::StandingsWindow(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    // When the Options section has no OverUnder key the text "0" is used; options() passes the
    // value on as it is to MakeScoringOptions.
    m_overUnder = platform::GetPrivateProfileString(QStringLiteral("Options"), QStringLiteral("OverUnder"),
                                                    QStringLiteral("0"), 25, m_s.IniPath);
}

void StandingsWindow::createStandingsFrame(int listPointSize)
{
    // A fixed-pitch font makes the padded columns of the list lines line up under the heading,
    // which is the group box caption.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(listPointSize);

    frStandings = new QGroupBox(this);
    frStandings->setObjectName(QStringLiteral("frStandings"));
    frStandings->setFont(fixed);
    lstPlayer = new QListWidget(frStandings);
    lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
    lstPlayer->setFont(fixed);
    lblLeft = NamedLabel(frStandings, QStringLiteral("lblLeft"));
    lblPrimaryTB = NamedLabel(frStandings, QStringLiteral("lblPrimaryTB"));
    lblSecondaryTB = NamedLabel(frStandings, QStringLiteral("lblSecondaryTB"));
    // The labels are children of frStandings and would inherit its fixed font, so a font made from
    // the application's family and size keeps them in the normal face.
    const QFont normal(QApplication::font().family(), QApplication::font().pointSize());
    for (QLabel* l : {lblLeft, lblPrimaryTB, lblSecondaryTB})
        l->setFont(normal);
    auto* frameLayout = new QVBoxLayout(frStandings);
    frameLayout->addWidget(lblLeft, 0, Qt::AlignHCenter);
    frameLayout->addWidget(lstPlayer, 1);
    auto* tbRow = new QHBoxLayout;
    tbRow->addWidget(lblPrimaryTB);
    tbRow->addStretch(1);
    tbRow->addWidget(lblSecondaryTB);
    frameLayout->addLayout(tbRow);
    AlignCaptionWithList(frStandings, lstPlayer);
    // The heading grows with the columns shown; the window keeps its size and
    // the list scrolls sideways instead.
    frStandings->setMinimumWidth(1);
    lstPlayer->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void StandingsWindow::createTotalsBox()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    auto* totals = new QGridLayout(Picture1);
    totals->addWidget(new QLabel(QStringLiteral("Won"), Picture1), 0, 1, Qt::AlignHCenter);
    totals->addWidget(new QLabel(QStringLiteral("Lost"), Picture1), 0, 2, Qt::AlignHCenter);
    totals->addWidget(new QLabel(QStringLiteral("Tied"), Picture1), 0, 3, Qt::AlignHCenter);
    totals->addWidget(new QLabel(QStringLiteral("Pool Tot."), Picture1), 1, 0);
    totals->addWidget(new QLabel(QStringLiteral("Pool Avg."), Picture1), 2, 0);
    lblTotW = NamedLabel(Picture1, QStringLiteral("lblTotW"));
    lblTotL = NamedLabel(Picture1, QStringLiteral("lblTotL"));
    lblTotT = NamedLabel(Picture1, QStringLiteral("lblTotT"));
    lblAvgW = NamedLabel(Picture1, QStringLiteral("lblAvgW"));
    lblAvgL = NamedLabel(Picture1, QStringLiteral("lblAvgL"));
    lblAvgT = NamedLabel(Picture1, QStringLiteral("lblAvgT"));
    // Table row r goes to grid row r + 1 and column c to column c + 1, because row 0 holds the
    // Won/Lost/Tied headings and column 0 holds the Pool Tot./Pool Avg. captions; for example
    // lblAvgT lands at row 2, column 3.
    QLabel* cells[2][3] = {{lblTotW, lblTotL, lblTotT}, {lblAvgW, lblAvgL, lblAvgT}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            totals->addWidget(cells[r][c], r + 1, c + 1, Qt::AlignRight);
}

QGridLayout* StandingsWindow::createCounts(const QString& playersCaption)
{
    lblPool[0] = NamedLabel(this, QStringLiteral("lblPool(0)"), QStringLiteral("Pool Size"));
    lblPool[1] = NamedLabel(this, QStringLiteral("lblPool(1)"), playersCaption);
    lblPoolNum = NamedLabel(this, QStringLiteral("lblPoolNum"));
    lblActiveNum = NamedLabel(this, QStringLiteral("lblActiveNum"));
    // "Show All Players" changes these texts; the places stay.
    KeepWidthForTexts(lblPool[1], {playersCaption, QStringLiteral("All Players")});
    // "0000" reserves room for four digits, so a count up to 9999 does not move the layout.
    KeepWidthForTexts(lblActiveNum, {QStringLiteral("0000")});
    KeepWidthForTexts(lblPoolNum, {QStringLiteral("0000")});
    auto* counts = new QGridLayout;
    counts->addWidget(lblPool[0], 0, 0);
    counts->addWidget(lblPoolNum, 0, 1, Qt::AlignRight);
    counts->addWidget(lblPool[1], 1, 0);
    counts->addWidget(lblActiveNum, 1, 1, Qt::AlignRight);
    return counts;
}

QVBoxLayout* StandingsWindow::createButtons()
{
    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdHelp = NamedButton(this, QStringLiteral("cmdHelp"), QStringLiteral("&Help"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdPrint, cmdOK, cmdHelp})
        buttons->addWidget(b);
    return buttons;
}

void StandingsWindow::fillWeekList()
{
    // The week is clamped and written back to AppState before it is used as a list index; with 17
    // season weeks, a CurrentWeek of 0 becomes 1 (index 0) and 20 becomes 17 (index 16).
    m_s.CurrentWeek = qint16(std::clamp<int>(m_s.CurrentWeek, 1, m_s.SeasonWeeks));
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
}

ScoringOptions StandingsWindow::options() const
{
    return MakeScoringOptions(m_s, m_s.WeeklySortInUse, m_s.SeasonSortInUse, m_overUnder);
}

void StandingsWindow::fillWeeklySortBox(bool namesForOthers)
{
    // The item data, not the position, is what applyWeeklySortChoice switches on.
    cboSort->addItem(QStringLiteral("Wins"), 1);
    cboSort->addItem(QStringLiteral("Con. Pts"), 2);
    cboSort->addItem(QStringLiteral("Win Pct."), 3);
    cboSort->addItem(QStringLiteral("Names"), 4);
    // When no branch matches and namesForOthers is false, no index is set, and the combo box keeps
    // the first item it selected when "Wins" was added.
    if (m_s.WeeklySortInUse == QLatin1String("Wins"))
        cboSort->setCurrentIndex(0);
    else if (m_s.WeeklySortInUse == QLatin1String("Points"))
        cboSort->setCurrentIndex(1);
    else if (m_s.WeeklySortInUse == QLatin1String("WinPct"))
        cboSort->setCurrentIndex(2);
    else if (namesForOthers)
        cboSort->setCurrentIndex(3);
}

bool StandingsWindow::applyWeeklySortChoice()
{
    if (cboSort->currentIndex() < 0)
        return false;
    // Choice 4 leaves WeeklySortInUse unchanged, so options() still scores by the last real sort
    // while the list is ordered by name. A data value outside 1..4 changes nothing but still
    // returns true.
    switch (cboSort->currentData().toInt()) {
    case 1: m_s.WeeklySortInUse = QStringLiteral("Wins"); m_byName = false; break;
    case 2: m_s.WeeklySortInUse = QStringLiteral("Points"); m_byName = false; break;
    case 3: m_s.WeeklySortInUse = QStringLiteral("WinPct"); m_byName = false; break;
    case 4: m_byName = true; break;
    }
    return true;
}

void StandingsWindow::showList(const QVector<StandingsLine>& lines, int players, const QString& playersCaption)
{
    // With Show All the count shown is m_playedCount rather than the players argument.
    if (m_showAll) {
        lblActiveNum->setText(QString::number(m_playedCount));
        lblPool[1]->setText(QStringLiteral("All Players"));
    } else {
        lblActiveNum->setText(QString::number(players));
        lblPool[1]->setText(playersCaption);
    }
    // The week is padded with a space on each side, for example " Week 5 ".
    lblLeft->setText(QStringLiteral(" Week ") + QString::number(m_s.CurrentWeek) + QStringLiteral(" "));
    lstPlayer->clear();
    // m_lines is rebuilt in step with the list items, so ListLines() holds exactly the texts
    // shown, in the same order.
    m_lines.clear();
    for (const StandingsLine& line : lines) {
        auto* item = new QListWidgetItem(line.text, lstPlayer);
        // The member index is stored under Qt::UserRole, so a selected item leads back to its
        // member whatever the sort order.
        item->setData(Qt::UserRole, line.memberIndex);
        m_lines << line.text;
    }
}

void StandingsWindow::showTotals(const PoolTotalsText& t)
{
    lblTotW->setText(t.wins);
    lblTotL->setText(t.losses);
    lblTotT->setText(t.ties);
    lblAvgW->setText(t.avgWins);
    lblAvgL->setText(t.avgLosses);
    lblAvgT->setText(t.avgTies);
}

ReportJob StandingsReportJob(const QStringList& rules, const QString& heading, const QStringList& lines,
                             const QString& textFileName)
{
    ReportJob job;
    // The same rules, heading and lines feed both the text-file lines and the clipboard text.
    job.lines = StandingsTextFileLines(rules, heading, lines);
    job.textFileName = textFileName;
    job.textFileTitle = QStringLiteral("Player Standings Text File");
    job.clipboardText = StandingsClipboardText(rules, heading, lines);
    job.clipboardTitle = QStringLiteral("Player Standings");
    job.clipboardPrompt = QStringLiteral("Player Standings are now on the Clipboard");
    return job;
}

bool SavePoolPage(const AppState& s, const PageWriter& page, const PoolPageSave& how, QWidget* parent)
{
    // A folder listing, when given, resolves the page name; otherwise WebPagePath builds the path
    // from the settings.
    const QString path = how.folder != nullptr ? how.folder->Path(how.pageName) : WebPagePath(s, how.pageName);
    const StoreResult r = page.Save(path);
    // The program folder is entered again after the save whether or not it succeeded, and before
    // any message box is shown.
    if (how.enterProgramFolder)
        platform::EnterProgramFolder();
    if (!r.ok) {
        if (how.reportFailure)
            platform::MsgBox(CannotWriteText(path, r.error), platform::OKOnly | platform::Exclamation, how.title,
                             parent);
        return false;
    }
    // The offer to view the page comes only after a successful write; a failure returns false
    // whether or not it was reported.
    if (how.offer)
        OfferToViewPage(path, how.createdText, how.title, parent);
    return true;
}

void StandingsWindow::cmdHelp_Click()
{
    // Both standings windows open the same pool standings help topic.
    platform::ShowHelpContext(kHelpContext);
}
