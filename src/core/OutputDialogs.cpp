/*
 * Two modal output dialogs record the user's choice in AppState, and a window shows the current
 * pool sorts. ButtonsOnlyDialog closes only through finish, which the Cancel and OK handlers call.
 * When dialogs are scripted, ShowSendOutputTo and ShowOutputChooser do not run exec. Instead they
 * take the next queued answer and call the same control and click handlers, so AppState changes
 * exactly as if the user had clicked. CreatePageThroughChooser asks for an output and writes a
 * page only when the web page is chosen.
 */
#include "core/OutputDialogs.h"

#include "core/Backgrounds.h"
#include "core/ReportOutput.h"
#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>
#include <QPushButton>
#include <QQueue>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Fixed dialogs without title text or control box.
constexpr Qt::WindowFlags kBareDialog = Qt::Dialog | Qt::CustomizeWindowHint;

// A first-in, first-out queue of answers for scripted runs. Each scripted call of ShowSendOutputTo
// takes one answer, and an empty queue means Cancel.
QQueue<SendOutputAnswer>& sendOutputAnswers()
{
    static QQueue<SendOutputAnswer> q;
    return q;
}

QQueue<OutputChooserAnswer>& chooserAnswers()
{
    static QQueue<OutputChooserAnswer> q;
    return q;
}

// The Cancel and OK buttons at the bottom right; OK is the default button.
QHBoxLayout* cancelOkRow(QWidget* parent, QPushButton*& cancel, QPushButton*& ok)
{
    cancel = new QPushButton(QStringLiteral("&Cancel"), parent);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Turning off auto-default keeps Enter going to OK even while Cancel has focus.
    cancel->setAutoDefault(false);
    ok = new QPushButton(QStringLiteral("&OK"), parent);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(ok);
    return row;
}
} // namespace

// ---------------------------------------------------------------------------
// ButtonsOnlyDialog

void ButtonsOnlyDialog::finish(int result)
{
    // m_closing is true only for the duration of done, so reject and close requests are let
    // through then and refused again afterwards.
    m_closing = true;
    done(result);
    m_closing = false;
}

void ButtonsOnlyDialog::reject()
{
    // Escape reaches here and is ignored unless finish is running, so only the buttons end the
    // dialog.
    if (m_closing)
        QDialog::reject();
}

void ButtonsOnlyDialog::closeEvent(QCloseEvent* e)
{
    // Window close requests are also refused outside finish.
    if (!m_closing)
        e->ignore();
}

void ButtonsOnlyDialog::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    // The dialog has no title bar, so a raised panel border is drawn around the whole window after
    // the normal painting.
    qDrawWinPanel(&p, rect(), palette(), false);
}

// ---------------------------------------------------------------------------
// frmPNFLResults

frmPNFLResults::frmPNFLResults(AppState& s, QWidget* parent) : ButtonsOnlyDialog(parent, kBareDialog), m_s(s)
{
    // FindLoadedWindow can find this dialog by its object name.
    setObjectName(QStringLiteral("frmPNFLResults"));
    setWindowTitle(QString());

    Frame1 = new QGroupBox(QStringLiteral("Send Output To:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The index of each caption is the output number that SelectedOutput returns and cmdOK_Click
    // switches on.
    static const char* const captions[4] = {"Text File", "Printer", "Clipboard", "Web Page"};
    auto* options = new QGridLayout(Frame1);
    for (int i = 0; i < 4; ++i) {
        OpOutput[i] = new QRadioButton(QString::fromLatin1(captions[i]), Frame1);
        OpOutput[i]->setObjectName(QStringLiteral("OpOutput(%1)").arg(i));
        // The buttons fill a 2×2 grid: i / 2 gives the row and i % 2 the column, so Printer sits
        // at row 0, column 1.
        options->addWidget(OpOutput[i], i / 2, i % 2);
        connect(OpOutput[i], &QRadioButton::clicked, this, [this, i] { OpOutput_Click(i); });
    }

    CkNum = new QCheckBox(QStringLiteral("One Per Player"), this);
    CkNum->setObjectName(QStringLiteral("CkNum"));
    connect(CkNum, &QCheckBox::clicked, this, &frmPNFLResults::CkNum_Click);

    lblNumCopies = new QLabel(this);
    lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
    lblNumCopies->setAutoFillBackground(true);
    lblNumCopies->setFrameShape(QFrame::Panel);
    lblNumCopies->setFrameShadow(QFrame::Sunken);
    lblNumCopies->setAlignment(Qt::AlignCenter);
    lblNumCopies->setFixedWidth(TwipsToPixelsX(495));
    {
        QPalette pal = lblNumCopies->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        lblNumCopies->setPalette(pal);
    }

    hsbNumCopies = new QScrollBar(Qt::Horizontal, this);
    hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
    // Copies run from 0 to 200 and start at 1. The value is set before valueChanged is connected,
    // so the start does not trigger hsbNumCopies_Change.
    hsbNumCopies->setRange(0, 200);
    hsbNumCopies->setSingleStep(1);
    hsbNumCopies->setPageStep(5);
    hsbNumCopies->setValue(1);
    // Change fires when the thumb is let go; while it is dragged only the
    // count label follows.
    hsbNumCopies->setTracking(false);
    connect(hsbNumCopies, &QScrollBar::sliderMoved, this, &frmPNFLResults::hsbNumCopies_Scroll);
    connect(hsbNumCopies, &QScrollBar::valueChanged, this, &frmPNFLResults::hsbNumCopies_Change);

    lblCopies = new QLabel(QStringLiteral("Select # of Copies If Printing"), this);
    lblCopies->setObjectName(QStringLiteral("lblCopies"));

    QHBoxLayout* buttons = cancelOkRow(this, cmdCancel, cmdOK);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPNFLResults::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPNFLResults::cmdOK_Click);

    auto* copies = new QHBoxLayout;
    copies->addWidget(CkNum);
    copies->addWidget(lblNumCopies);
    copies->addWidget(hsbNumCopies, 1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Frame1);
    main->addLayout(copies);
    main->addWidget(lblCopies, 0, Qt::AlignRight);
    main->addLayout(buttons);

    // The copies controls show only for the printer; hidden they keep their
    // place, so choosing an output moves nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{CkNum, lblNumCopies, hsbNumCopies, lblCopies})
        KeepPlaceWhenHidden(w);

    SetDesignSizeTwips(this, 4860, 2424);
    setFixedSize(size().expandedTo(sizeHint()));

    // Load
    CenterForm(this);
    // The label is set to "1" by hand to match the scroll bar's initial value, since no change
    // signal fired for it.
    lblNumCopies->setText(QStringLiteral("1"));
    // Starting on Web Page hides the copies controls through OpOutput_Click.
    SelectOutput(WebPage);
}

void frmPNFLResults::SelectOutput(int index)
{
    // An index outside 0..3 is ignored, which leaves the current choice in place.
    if (index < 0 || index > 3)
        return;
    OpOutput[index]->setChecked(true);
    OpOutput_Click(index);
}

int frmPNFLResults::SelectedOutput() const
{
    for (int i = 0; i < 4; ++i)
        if (OpOutput[i]->isChecked())
            return i;
    // Returns -1 when no button is checked, and then cmdOK_Click returns without closing the
    // dialog.
    return -1;
}

// The count comes from the label text, so while the thumb is dragged it is the dragged value. Text
// that is not a number counts as 0.
int frmPNFLResults::ShownCount() const { return lblNumCopies->text().toInt(); }

void frmPNFLResults::OpOutput_Click(int index)
{
    const bool printer = index == Printer;
    lblNumCopies->setVisible(printer);
    CkNum->setVisible(printer);
    hsbNumCopies->setVisible(printer);
    lblCopies->setVisible(printer);
}

void frmPNFLResults::CkNum_Click() {}

void frmPNFLResults::hsbNumCopies_Scroll(int value) { lblNumCopies->setText(QString::number(value)); }

void frmPNFLResults::hsbNumCopies_Change(int value)
{
    // The check reads the label before it is updated. For example, a change from a shown count of
    // 3 clears One Per Player, while a change from a shown 0 leaves it set.
    if (ShownCount() > 0) {
        CkNum->setChecked(false);
        m_s.OnePerPlayer = false;
    }
    lblNumCopies->setText(QString::number(value));
}

void frmPNFLResults::cmdOK_Click()
{
    switch (SelectedOutput()) {
    case TextFile:
        m_s.OutputToTextFile = true;
        break;
    case Printer:
        // Printing needs either One Per Player or a count above 0. Otherwise a message appears and
        // the dialog stays open.
        if (!CkNum->isChecked() && ShownCount() == 0) {
            platform::MsgBox(QStringLiteral("You need to specify the number\r\nof copies to print"),
                             platform::OKOnly | platform::Exclamation, QStringLiteral("Incomplete Data"), this);
            return;
        }
        // Only the chosen output's flag is set here. The other output flags keep whatever values
        // they already had.
        m_s.OutputToPrinter = true;
        m_s.CopiesToPrint = ShownCount();
        m_s.OnePerPlayer = CkNum->isChecked();
        break;
    case Clipboard:
        m_s.OutputToClipboard = true;
        break;
    case WebPage:
        m_s.OutputToWebPage = true;
        break;
    default:
        return;
    }
    finish(Accepted);
}

void frmPNFLResults::cmdCancel_Click()
{
    // Cancel clears every output flag and One Per Player, but leaves CopiesToPrint unchanged.
    m_s.OnePerPlayer = false;
    m_s.OutputToPrinter = false;
    m_s.OutputToTextFile = false;
    m_s.OutputToClipboard = false;
    m_s.OutputToWebPage = false;
    finish(Rejected);
}

void QueueSendOutputAnswer(const SendOutputAnswer& answer) { sendOutputAnswers().enqueue(answer); }

void ShowSendOutputTo(AppState& s, QWidget* parent)
{
    // The dialog is also built in scripted runs, so its Load defaults and handlers give the same
    // state changes as an interactive run.
    frmPNFLResults dlg(s, parent);
    if (!platform::DialogsScripted()) {
        dlg.exec();
        return;
    }
    const SendOutputAnswer a =
        sendOutputAnswers().isEmpty() ? SendOutputAnswer::Cancel() : sendOutputAnswers().dequeue();
    if (a.cancelled) {
        dlg.cmdCancel_Click();
        return;
    }
    dlg.SelectOutput(a.output);
    if (a.output == frmPNFLResults::Printer) {
        // Copies are set before the check box, because hsbNumCopies_Change unchecks One Per Player
        // when the shown count is above 0. Setting the box afterwards keeps the answer's choice.
        if (dlg.hsbNumCopies->value() != a.copies)
            dlg.hsbNumCopies->setValue(a.copies);
        if (a.onePerPlayer != dlg.CkNum->isChecked()) {
            dlg.CkNum->setChecked(a.onePerPlayer);
            dlg.CkNum_Click();
        }
    }
    dlg.cmdOK_Click();
    // cmdOK_Click refuses a printer choice with 0 copies and no One Per Player. The result then
    // stays rejected, so the scripted run ends as a cancel.
    if (dlg.result() != QDialog::Accepted)   // refused: the user gives up
        dlg.cmdCancel_Click();
}

// ---------------------------------------------------------------------------
// frmNewOutputs

frmNewOutputs::frmNewOutputs(AppState& s, QWidget* parent) : ButtonsOnlyDialog(parent, kBareDialog), m_s(s)
{
    setObjectName(QStringLiteral("frmNewOutputs"));
    setWindowTitle(QString());

    Frame1 = new QGroupBox(QStringLiteral("Create Output As:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    opPDF = new QRadioButton(QStringLiteral("PDF"), Frame1);
    opPDF->setObjectName(QStringLiteral("opPDF"));
    opRTF = new QRadioButton(QStringLiteral("RTF"), Frame1);
    opRTF->setObjectName(QStringLiteral("opRTF"));
    opWebPage = new QRadioButton(QStringLiteral("Web Page"), Frame1);
    opWebPage->setObjectName(QStringLiteral("opWebPage"));
    auto* options = new QHBoxLayout(Frame1);
    options->addWidget(opPDF);
    options->addWidget(opRTF);
    options->addWidget(opWebPage);
    // PDF and RTF are hidden, so Web Page is the only output the user can pick.
    opPDF->hide();
    opRTF->hide();
    connect(opPDF, &QRadioButton::clicked, this, &frmNewOutputs::opPDF_Click);
    connect(opRTF, &QRadioButton::clicked, this, &frmNewOutputs::opRTF_Click);
    connect(opWebPage, &QRadioButton::clicked, this, &frmNewOutputs::opWebPage_Click);

    ckOpen = new QCheckBox(QStringLiteral("View Output After Creating"), this);
    ckOpen->setObjectName(QStringLiteral("ckOpen"));
    connect(ckOpen, &QCheckBox::clicked, this, &frmNewOutputs::ckOpen_Click);

    QHBoxLayout* buttons = cancelOkRow(this, cmdCancel, cmdOK);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNewOutputs::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmNewOutputs::cmdOK_Click);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Frame1);
    main->addWidget(ckOpen);
    main->addLayout(buttons);

    SetDesignSizeTwips(this, 4860, 2412);
    setFixedSize(size().expandedTo(sizeHint()));

    // Load
    CenterForm(this);
    // Each new dialog resets the choice and the view flag, then selects Web Page, which makes
    // OutputChoice 3.
    m_s.OutputChoice = 0;
    m_s.ViewOutputAfterCreating = false;
    ckOpen->setChecked(false);
    opWebPage->setChecked(true);
    opWebPage_Click();
}

// The choice numbers are 1 for PDF, 2 for RTF and 3 for Web Page. Cancel sets 0.
void frmNewOutputs::opPDF_Click() { m_s.OutputChoice = 1; }
void frmNewOutputs::opRTF_Click() { m_s.OutputChoice = 2; }
void frmNewOutputs::opWebPage_Click() { m_s.OutputChoice = 3; }
void frmNewOutputs::ckOpen_Click() { m_s.ViewOutputAfterCreating = ckOpen->isChecked(); }

// OK keeps the choice and view flag that the clicks have already stored.
void frmNewOutputs::cmdOK_Click() { finish(Accepted); }

void frmNewOutputs::cmdCancel_Click()
{
    m_s.OutputChoice = 0;
    m_s.ViewOutputAfterCreating = false;
    finish(Rejected);
}

void QueueOutputChooserAnswer(const OutputChooserAnswer& answer) { chooserAnswers().enqueue(answer); }

void ShowOutputChooser(AppState& s, QWidget* parent)
{
    frmNewOutputs dlg(s, parent);
    if (!platform::DialogsScripted()) {
        dlg.exec();
        return;
    }
    const OutputChooserAnswer a =
        chooserAnswers().isEmpty() ? OutputChooserAnswer::Cancel() : chooserAnswers().dequeue();
    if (a.cancelled) {
        dlg.cmdCancel_Click();
        return;
    }
    // A scripted answer only sets the view flag. The output stays Web Page, as the constructor
    // selected it.
    if (a.viewAfterCreating) {
        dlg.ckOpen->setChecked(true);
        dlg.ckOpen_Click();
    }
    dlg.cmdOK_Click();
}

void ClearQueuedOutputAnswers()
{
    sendOutputAnswers().clear();
    chooserAnswers().clear();
}

// ---------------------------------------------------------------------------
// frmPoolSorts

namespace {
// The dark blue cube texture behind the coloured labels.
constexpr int kPoolSortsPicture = 6;

QLabel* sortLabel(QWidget* parent, const QString& text, const QColor& color, Qt::Alignment align,
                  const QString& name = QString())
{
    // An empty name leaves the label without an object name. Only the value labels get one.
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setAlignment(align | Qt::AlignVCenter);
    // A dark see-through backing keeps the light colours readable on the
    // light tiles of the picture; the picture still shows through.
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: rgba(0, 0, 40, 200); padding: 0px 3px; }")
                         .arg(color.name()));
    return l;
}
} // namespace

frmPoolSorts::frmPoolSorts(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPoolSorts"));
    setWindowTitle(QStringLiteral("Current Pool Sorts"));

    auto* main = new QVBoxLayout(this);
    QFont headingFont(QStringLiteral("Times New Roman"));
    headingFont.setPointSizeF(14.4);

    // Each block adds a red heading and three rows, each with a cyan caption and a yellow value
    // label. The value labels are named with the prefix, such as "lblWSort", and are stored in the
    // member pointers passed by reference.
    auto block = [&](const QString& heading, QLabel*& sort, QLabel*& tb1, QLabel*& tb2, const QString& prefix) {
        QLabel* h = sortLabel(this, heading, Qt::red, Qt::AlignHCenter);
        h->setFont(headingFont);
        main->addWidget(h);
        auto* grid = new QGridLayout;
        const QString captions[3] = {QStringLiteral("Sort:"), QStringLiteral("Primary TB:"),
                                     QStringLiteral("Secondary TB:")};
        const QString names[3] = {prefix + QStringLiteral("Sort"), prefix + QStringLiteral("TB1"),
                                  prefix + QStringLiteral("TB2")};
        // These point at the member pointers themselves, so the loop can store the new labels into
        // lblWSort and the other members.
        QLabel** values[3] = {&sort, &tb1, &tb2};
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(sortLabel(this, captions[i], Qt::cyan, Qt::AlignRight), i, 0);
            *values[i] = sortLabel(this, QString(), Qt::yellow, Qt::AlignLeft, names[i]);
            grid->addWidget(*values[i], i, 1);
        }
        grid->setColumnStretch(1, 1);
        main->addLayout(grid);
    };
    block(QStringLiteral("Weekly Pool"), lblWSort, lblWTB1, lblWTB2, QStringLiteral("lblW"));
    main->addSpacing(TwipsToPixelsY(240));
    block(QStringLiteral("Season Pool"), lblSSort, lblSTB1, lblSTB2, QStringLiteral("lblS"));
    main->addStretch();

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmPoolSorts::cmdOK_Click);
    main->addWidget(cmdOK, 0, Qt::AlignHCenter);

    SetDesignSizeTwips(this, 3444, 3684);
    setFixedSize(size().expandedTo(sizeHint()));
    CenterForm(this);
}

void frmPoolSorts::SetSorts(const QString& weeklySort, const QString& weeklyTB1, const QString& weeklyTB2,
                            const QString& seasonSort, const QString& seasonTB1, const QString& seasonTB2)
{
    lblWSort->setText(weeklySort);
    lblWTB1->setText(weeklyTB1);
    lblWTB2->setText(weeklyTB2);
    lblSSort->setText(seasonSort);
    lblSTB1->setText(seasonTB1);
    lblSTB2->setText(seasonTB2);
}

// OK only hides the window, so it and its texts stay available for the next time it is shown.
void frmPoolSorts::cmdOK_Click() { hide(); }

void frmPoolSorts::paintEvent(QPaintEvent*)
{
    // The window's hidden picture, tiled over the whole window.
    QPainter p(this);
    // The base painting is not called. The tiled picture covers the whole window.
    TilePicture(p, BackgroundPicture(kPoolSortsPicture), size());
}

void CreatePageThroughChooser(AppState& s, const QString& pageName, const QString& title, QWidget* parent,
                              const std::function<bool(bool show)>& writePage)
{
    ShowOutputChooser(s, parent);
    // Only the Web Page choice, OutputChoice 3, writes a page. Cancel leaves 0 and nothing
    // happens.
    if (s.OutputChoice != 3)
        return;
    // writePage is told whether to show the page. When it is not shown, a true result, meaning the
    // page was written, is followed by a report that the page was created.
    if (s.ViewOutputAfterCreating)
        writePage(true);
    else if (writePage(false))
        ReportPageCreated(pageName, title, parent);
}
