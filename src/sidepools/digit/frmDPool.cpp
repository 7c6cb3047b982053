/*
 * Modal window showing the digit pool for one week. A DigitPoolModel holds the players, tally and
 * lines; the week box re-tallies through the chosen week, while the sort box and the three view
 * buttons only re-sort and re-list. The chosen week is written back to the shared CurrentWeek.
 * Printing and web output take the heading and the lines currently shown, and the window's size
 * and place are saved once when it closes.
 */
#include "sidepools/digit/frmDPool.h"

#include "core/OutputDialogs.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "pool/StandingsWindowHelpers.h"
#include "sidepools/digit/DigitOutputs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
} // namespace

void ShowDigitPoolWindow(AppState& s, QWidget* parent)
{
    frmDPool window(s, parent);
    window.exec();
}

frmDPool::frmDPool(AppState& s, QWidget* parent) : QDialog(parent), m_s(s)
{
    setObjectName(QStringLiteral("frmDPool"));
    setSizeGripEnabled(true);
    // While loading, week-box and view-button signals are ignored, because filling and setting the
    // week box fires currentIndexChanged before the model is loaded.
    m_loading = true;

    Frame1 = new QGroupBox(QStringLiteral(" The  Digit  Pool "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QFont frameFont(QStringLiteral("Times New Roman"));
    frameFont.setPointSize(18);
    frameFont.setBold(true);
    frameFont.setItalic(true);
    Frame1->setFont(frameFont);
    lblHeading = new QLabel(Frame1);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setFont(FixedPitchFont(9.6));
    lstDigit = new QListWidget(Frame1);
    lstDigit->setObjectName(QStringLiteral("lstDigit"));
    lstDigit->setFont(FixedPitchFont(9.6));
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(lblHeading);
    frame->addWidget(lstDigit, 1);

    ckSort = new QCheckBox(QStringLiteral("Sort High to Low"), this);
    ckSort->setObjectName(QStringLiteral("ckSort"));
    const char* captions[3] = {"Show NFL Teams Only", "Show Players Only", "Show Both"};
    auto* views = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        OpShow[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        OpShow[i]->setObjectName(QStringLiteral("OpShow(%1)").arg(i));
        views->addWidget(OpShow[i]);
        connect(OpShow[i], &QRadioButton::clicked, this, [this, i] { OpShow_Click(i); });
    }
    cboWeek = new QComboBox(this);
    cboWeek->setObjectName(QStringLiteral("cboWeek"));
    auto* weekLabel = new QLabel(QStringLiteral(" Week "), this);
    weekLabel->setObjectName(QStringLiteral("Label1"));
    auto* week = new QHBoxLayout;
    week->addWidget(weekLabel);
    week->addWidget(cboWeek);

    auto* middle = new QHBoxLayout;
    middle->addWidget(ckSort);
    middle->addStretch(1);
    middle->addLayout(views);
    middle->addStretch(1);
    middle->addLayout(week);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    Command1 = new QPushButton(QStringLiteral("&Help"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* bottom = new QHBoxLayout;
    // Print and Help do not become default buttons, so Enter does not press them.
    for (QPushButton* b : {cmdPrint, Command1}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    bottom->addStretch(1);
    cmdOK->setAutoDefault(false);
    bottom->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(middle);
    layout->addLayout(bottom);

    connect(cboWeek, &QComboBox::currentIndexChanged, this, &frmDPool::cboWeek_Click);
    connect(ckSort, &QCheckBox::clicked, this, &frmDPool::ckSort_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDPool::cmdPrint_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDPool::Command1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDPool::cmdOK_Click);

    // Opening.
    RestoreWindowGeometry(this, QStringLiteral("frmDPool"), 8535, 6405, 75);
    // The shared week is forced into 1..SeasonWeeks before use, so the box index week-1 is valid:
    // a stored week 0 becomes week 1, index 0.
    m_s.CurrentWeek = qint16(std::clamp(int(m_s.CurrentWeek), 1, int(m_s.SeasonWeeks)));
    for (int w = 1; w <= m_s.SeasonWeeks; ++w)
        cboWeek->addItem(QString::number(w));
    cboWeek->setCurrentIndex(m_s.CurrentWeek - 1);
    const StoreResult read = m_model.Load(platform::ProgramFolder(), m_s.Schedule, m_s.CurrentWeek);
    if (!read.ok)
        platform::MsgBox(read.error, platform::OKOnly | platform::Exclamation, QStringLiteral("The Digit Pool"), this);
    WarnOfDamagedFiles(this);
    OpShow[int(DigitView::Both)]->setChecked(true);
    lblHeading->setText(DigitPoolHeading());
    ckSort->setChecked(true);
    // Called directly because setChecked emits no clicked signal, so the first listing does not
    // come from the sort box or the view buttons.
    showDigitPool();
    QApplication::restoreOverrideCursor();
    m_loading = false;
}

DigitView frmDPool::View() const
{
    if (OpShow[0]->isChecked())
        return DigitView::TeamsOnly;
    if (OpShow[1]->isChecked())
        return DigitView::PlayersOnly;
    // Both is the fallback when neither of the first two buttons is checked.
    return DigitView::Both;
}

void frmDPool::showDigitPool()
{
    // Each call re-sorts the model's tally and players for the view, then replaces the whole list.
    m_model.Show(View(), ckSort->isChecked(), m_s, m_s.TeamCodeCount);
    lstDigit->clear();
    lstDigit->addItems(m_model.Lines());
}

void frmDPool::cboWeek_Click()
{
    if (m_loading || cboWeek->currentIndex() < 0)
        return;
    // Index 4 gives week 5, which tallies week slots 0 to 4; the shared CurrentWeek is changed
    // too, so other windows see the new week.
    m_s.CurrentWeek = qint16(cboWeek->currentIndex() + 1);
    m_model.SetWeek(m_s.Schedule, m_s.CurrentWeek);
    showDigitPool();
}

void frmDPool::ckSort_Click() { showDigitPool(); }

void frmDPool::OpShow_Click(int index)
{
    if (m_loading || index < 0 || index > 2)
        return;
    OpShow[index]->setChecked(true);
    showDigitPool();
}

void frmDPool::cmdPrint_Click()
{
    ShowSendOutputTo(m_s, this);
    // Output uses the week, heading, lines and view as they are now, so it matches the list on
    // screen.
    DeliverOutputs();
}

void frmDPool::DeliverOutputs()
{
    ReportJob job = DigitReportJob(m_s, m_model.Week(), lblHeading->text(), m_model.Lines(), View());
    // A web page request during delivery calls OutputWeb with a non-zero flag, so saving the page
    // is offered.
    job.writeWebPage = [this] { return OutputWeb(1); };
    DeliverReport(m_s, this, job);
}

bool frmDPool::OutputWeb(qint16 showMessage)
{
    const PageWriter page = BuildDigitPage(m_s, m_model.Week(), lblHeading->text(), m_model.Lines());
    PoolPageSave how;
    how.pageName = kDigitPageName;
    how.title = kDigitPageTitle;
    how.createdText = DigitPageCreatedText();
    // A non-zero showMessage makes SavePoolPage offer the page; zero saves without the offer.
    how.offer = showMessage != 0;
    how.enterProgramFolder = true;
    return SavePoolPage(m_s, page, how, this);
}

void frmDPool::Command1_Click() { platform::ShowHelpContext(platform::HelpTopic::DigitPool); }

void frmDPool::cmdOK_Click() { accept(); }

void frmDPool::done(int result)
{
    // Geometry is saved only on the first done call, even if done is reached again.
    if (!m_closed) {
        m_closed = true;
        SaveWindowGeometry(this, QStringLiteral("frmDPool"));
    }
    QDialog::done(result);
}
