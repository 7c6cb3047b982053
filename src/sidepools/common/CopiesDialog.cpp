/*
 * Builds and runs the side pools' copies dialog, writing its answer into the owner's
 * CopiesAnswerVars. The constructor lays out the widgets and preselects an output: the printer for
 * the sports box, the web page for the others. For the sports box it also sets copies to 1 at
 * once. The slots keep the visible widgets in step with the chosen output and the "One Per Player"
 * tick. The sports box writes copies whenever the count changes; the other kinds write it only
 * when OK is pressed. ShowCopiesDialog either runs the dialog modally or, while dialogs are
 * scripted, takes the next answer from a shared queue and replays it through the same slots.
 */
#include "sidepools/common/CopiesDialog.h"

#include "core/WindowGeometry.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QQueue>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A first-in, first-out queue of scripted answers, created on first use. QueueCopiesAnswer,
// ClearQueuedCopiesAnswers and ShowCopiesDialog all share this one queue across every dialog kind.
QQueue<CopiesAnswer>& answers()
{
    static QQueue<CopiesAnswer> q;
    return q;
}

const char* objectNameOf(CopiesDialogKind kind)
{
    switch (kind) {
    case CopiesDialogKind::Survivor: return "frmSCopies";
    case CopiesDialogKind::Survivor2: return "frmSCopies2";
    case CopiesDialogKind::SportsBox: return "frmCopies";
    case CopiesDialogKind::LowPosition: return "frmLowCopies";
    }
    // Reached only for a kind value outside the four enumerators; such a value falls back to the
    // survivor name.
    return "frmSCopies";
}

// Sets both WindowText and ButtonText so the colour applies to labels as well as to check box and
// radio button captions.
void setTextColour(QWidget* w, const QColor& c, bool bold)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

CopiesDialog::CopiesDialog(CopiesDialogKind kind, CopiesAnswerVars& owner, int playerCount, QWidget* parent)
    : ButtonsOnlyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_kind(kind), m_owner(owner),
      m_playerCount(playerCount)
{
    setObjectName(QLatin1String(objectNameOf(kind)));
    setWindowTitle(QString());

    ckOnePerPlayer = new QCheckBox(QStringLiteral("One Per Player"), this);
    ckOnePerPlayer->setObjectName(QStringLiteral("ckOnePerPlayer"));
    {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(9.6);
        ckOnePerPlayer->setFont(f);
        setTextColour(ckOnePerPlayer, Qt::blue, false);
    }
    connect(ckOnePerPlayer, &QCheckBox::clicked, this, &CopiesDialog::ckOnePerPlayer_Click);

    txtCopies = new QLabel(this);
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    txtCopies->setAutoFillBackground(true);
    txtCopies->setFrameShape(QFrame::Panel);
    txtCopies->setFrameShadow(QFrame::Sunken);
    txtCopies->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtCopies->setMinimumSize(TwipsToPixelsX(465), TwipsToPixelsY(300));
    {
        QPalette pal = txtCopies->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        txtCopies->setPalette(pal);
        QFont f = txtCopies->font();
        f.setBold(true);
        txtCopies->setFont(f);
    }

    hsbCopies = new QScrollBar(Qt::Horizontal, this);
    hsbCopies->setObjectName(QStringLiteral("hsbCopies"));
    // Copies run from 0 to 200 and start at 1, matching the "1" the constructor puts in txtCopies.
    hsbCopies->setRange(0, 200);
    hsbCopies->setSingleStep(1);
    hsbCopies->setPageStep(5);
    hsbCopies->setValue(1);
    hsbCopies->setMinimumWidth(TwipsToPixelsX(1455));
    // Connected after setValue(1), so building the dialog does not run hsbCopies_Change or write
    // into the owner.
    connect(hsbCopies, &QScrollBar::valueChanged, this, &CopiesDialog::hsbCopies_Change);

    lblCopies = new QLabel(QStringLiteral("Select # of Copies to print"), this);
    lblCopies->setObjectName(QStringLiteral("lblCopies"));

    Frame1 = new QGroupBox(QStringLiteral("Send Output To:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    {
        QFont f = Frame1->font();
        f.setBold(true);
        Frame1->setFont(f);
    }
    auto* options = new QVBoxLayout(Frame1);
    static const char* const captions[2] = {"Printer", "Web Page"};
    static const QColor colours[2] = {QColor(0, 0, 128), QColor(128, 0, 0)};
    for (int i = 0; i < 2; ++i) {
        opOutput[i] = new QRadioButton(QLatin1String(captions[i]), Frame1);
        opOutput[i]->setObjectName(QStringLiteral("opOutput(%1)").arg(i));
        setTextColour(opOutput[i], colours[i], true);
        options->addWidget(opOutput[i]);
        connect(opOutput[i], &QRadioButton::clicked, this, [this, i] { opOutput_Click(i); });
    }

    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, &CopiesDialog::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &CopiesDialog::cmdOK_Click);

    auto* number = new QHBoxLayout;
    number->addWidget(txtCopies);
    number->addWidget(hsbCopies, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* main = new QVBoxLayout(this);
    main->addWidget(ckOnePerPlayer, 0, Qt::AlignHCenter);
    main->addLayout(number);
    main->addWidget(lblCopies, 0, Qt::AlignHCenter);
    main->addWidget(Frame1);
    main->addLayout(buttons);

    SetDesignSizeTwips(this, 2736, 3204);
    // Fixes the size at whichever is larger in each direction: the design size or the layout's
    // hint.
    setFixedSize(size().expandedTo(sizeHint()));

    // Load
    txtCopies->setText(QStringLiteral("1"));
    CenterForm(this);
    // SelectOutput also runs opOutput_Click, so the count widgets are shown or hidden to match
    // before the dialog appears.
    SelectOutput(kind == CopiesDialogKind::SportsBox ? Printer : WebPage);
    if (setsCopiesAtOnce())
        m_owner.copies = 1;
}

void CopiesDialog::SelectOutput(int output)
{
    // Ignores any value other than Printer or WebPage, which also keeps the opOutput index in
    // range.
    if (output != Printer && output != WebPage)
        return;
    // setChecked does not emit clicked, so the click handler is called here directly to update the
    // visible widgets.
    opOutput[output]->setChecked(true);
    opOutput_Click(output);
}

int CopiesDialog::SelectedOutput() const
{
    // Returns -1 when neither button is checked; cmdOK_Click then returns without closing the
    // dialog.
    return opOutput[Printer]->isChecked() ? Printer : opOutput[WebPage]->isChecked() ? WebPage : -1;
}

// QString::toInt gives 0 for text that is not a number.
int CopiesDialog::ShownCount() const { return txtCopies->text().toInt(); }

void CopiesDialog::opOutput_Click(int output)
{
    const bool printer = output == Printer;
    ckOnePerPlayer->setVisible(printer);
    // The count is shown only for the printer with "One Per Player" unticked. For example,
    // choosing the web page hides the tick box and all three count widgets.
    const bool number = printer && !ckOnePerPlayer->isChecked();
    txtCopies->setVisible(number);
    hsbCopies->setVisible(number);
    lblCopies->setVisible(number);
}

void CopiesDialog::ckOnePerPlayer_Click()
{
    const bool each = ckOnePerPlayer->isChecked();
    txtCopies->setVisible(!each);
    hsbCopies->setVisible(!each);
    lblCopies->setVisible(!each);
    // Ticked, copies becomes the player count for every kind. Unticked, only the sports box writes
    // the shown count back at once.
    if (each)
        m_owner.copies = qint16(m_playerCount);
    else if (setsCopiesAtOnce())
        m_owner.copies = qint16(ShownCount());
}

void CopiesDialog::hsbCopies_Change(int value)
{
    // Reads the count shown before this change. Moving the bar from a shown 0 to 3 therefore
    // leaves the tick in place.
    if (ShownCount() > 0)
        ckOnePerPlayer->setChecked(false);
    txtCopies->setText(QString::number(value));
    // valueChanged also fires on programmatic setValue, so the scripted path writes copies through
    // here too.
    if (setsCopiesAtOnce())
        m_owner.copies = qint16(value);
}

void CopiesDialog::cmdOK_Click()
{
    switch (SelectedOutput()) {
    case Printer:
        m_owner.printer = true;
        m_owner.webPage = false;
        // Kinds other than the sports box take their count only now: the player count when ticked,
        // otherwise the shown count.
        if (!setsCopiesAtOnce())
            m_owner.copies = ckOnePerPlayer->isChecked() ? qint16(m_playerCount) : qint16(ShownCount());
        break;
    case WebPage:
        // Choosing the web page leaves copies as it was.
        m_owner.webPage = true;
        m_owner.printer = false;
        break;
    default:
        return;
    }
    finish(Accepted);
}

void CopiesDialog::cmdCancel_Click()
{
    // Cancel clears all three answer variables, so the owner sees zero copies and no output
    // chosen.
    m_owner.copies = 0;
    m_owner.printer = false;
    m_owner.webPage = false;
    finish(Rejected);
}

void QueueCopiesAnswer(const CopiesAnswer& answer) { answers().enqueue(answer); }
void ClearQueuedCopiesAnswers() { answers().clear(); }

void ShowCopiesDialog(CopiesDialogKind kind, CopiesAnswerVars& owner, int playerCount, QWidget* parent)
{
    CopiesDialog dlg(kind, owner, playerCount, parent);
    if (!platform::DialogsScripted()) {
        dlg.exec();
        return;
    }
    // With the queue empty the answer is Cancel(): the web page is selected and then the dialog is
    // cancelled.
    const CopiesAnswer a = answers().isEmpty() ? CopiesAnswer::Cancel() : answers().dequeue();
    // An output of -1 (OkAtOnce) skips every choice and keeps the output the kind preselected.
    if (a.output >= 0) {
        dlg.SelectOutput(a.output);
        if (a.output == CopiesDialog::Printer) {
            if (dlg.hsbCopies->value() != a.copies)
                dlg.hsbCopies->setValue(a.copies);
            if (a.onePerPlayer != dlg.ckOnePerPlayer->isChecked()) {
                // setChecked emits no clicked signal, so the slot is called directly to apply the
                // tick to the widgets and to copies.
                dlg.ckOnePerPlayer->setChecked(a.onePerPlayer);
                dlg.ckOnePerPlayer_Click();
            }
        }
    }
    if (a.cancelled)
        dlg.cmdCancel_Click();
    else
        dlg.cmdOK_Click();
}
