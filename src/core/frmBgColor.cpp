/*
 * Lets the administrator pick the main window's background and applies each pick to AppState at
 * once, repainting the main window so the choice shows while the dialog is still open. A numbered
 * option stores its index 0..13 in MainBackground. "&More Colors" stores a colour number there
 * instead and unchecks every option. "Custom &Graphic" hands the picked file to
 * SetMainBackgroundPicture. The value held at opening is kept so "&Cancel" can put it back, "&Save
 * At Startup" writes the current value to [Colors] Color, and every close ends in done.
 */
#include "core/frmBgColor.h"

#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "core/SettingsWrites.h"
#include "core/SystemHelpers.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/DisplaySettings.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"

#include <QButtonGroup>
#include <QDir>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Captions in index order; a caption's index is also its button's id in m_options and the number
// onOption stores in MainBackground.
const char* const kCaptions[14] = {
    "Blue to Black (Default)", "Black to Blue", "Jet Green", "Giant Blue", "Woodgrain",
    "Helmet",                  "Blue Cube",     "Shadow",    "Trophy",     "Tipwrights",
    "Parquet",                 "Stone",         "Leaves",    "Blue Star"};

// QColorDialog returns an invalid colour when cancelled, which becomes no value, so onMoreColors
// leaves the background as it is.
std::optional<QColor> colorDialog(const QColor& initial, QWidget* parent)
{
    const QColor c = QColorDialog::getColor(initial, parent, QString());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

// Only an existing file can be chosen; a cancelled dialog, or an accepted one with no selection,
// gives an empty string, which onCustomGraphic takes as nothing chosen.
QString pictureDialog(QWidget* parent)
{
    QFileDialog dlg(parent);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.selectFile(QString());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

} // namespace

frmBgColor::frmBgColor(AppState& state, QWidget* mainWindow, QWidget* parent)
    : CentredDialog(parent), m_state(state), m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmBgColor"));
    setWindowTitle(QStringLiteral("Custom Backgrounds"));
    // The choosers are public members, so they can be replaced after construction; the handlers
    // call them only when they are set.
    ChooseColor = colorDialog;
    ChoosePictureFile = pictureDialog;

    auto* frame = new QGroupBox(QStringLiteral("Set Main BackGround Colors"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);

    auto* lblAll = new QLabel(QStringLiteral(" For All Display Types "), frame);
    lblAll->setObjectName(QStringLiteral("Label1"));
    auto* lblDeep = new QLabel(QStringLiteral(" For Displays Set to 16, 24 or 32 bit Color  "), frame);
    lblDeep->setObjectName(QStringLiteral("Label2"));

    m_options = new QButtonGroup(this);
    for (int i = 0; i < 14; ++i) {
        m_option[i] = new QRadioButton(QString::fromLatin1(kCaptions[i]), frame);
        m_option[i]->setObjectName(QStringLiteral("OpColor(%1)").arg(i));
        // Each button's id is its index, which idClicked hands to onOption.
        m_options->addButton(m_option[i], i);
    }
    // idClicked fires for the user's clicks only, not for setChecked, so checking the saved option
    // at opening does not write MainBackground again.
    connect(m_options, &QButtonGroup::idClicked, this, &frmBgColor::onOption);

    grid->addWidget(lblAll, 0, 0, 1, 2);
    grid->addWidget(m_option[0], 1, 0);
    grid->addWidget(m_option[1], 1, 1);
    grid->addWidget(lblDeep, 2, 0, 1, 2);
    // Options 2..13 fill rows 3..8, two to a row: option 2 goes to row 3 column 0, and option 13
    // to row 3 + 11/2 = 8, column 1.
    for (int i = 2; i < 14; ++i)
        grid->addWidget(m_option[i], 3 + (i - 2) / 2, (i - 2) % 2);

    m_moreColors = new QPushButton(QStringLiteral("&More Colors"), frame);
    m_moreColors->setObjectName(QStringLiteral("cmdMoreColors"));
    m_customGraphic = new QPushButton(QStringLiteral("Custom &Graphic"), frame);
    m_customGraphic->setObjectName(QStringLiteral("cmdCustomGraphic"));
    m_adjustDisplay = new QPushButton(QStringLiteral("&Adjust Screen Display"), frame);
    m_adjustDisplay->setObjectName(QStringLiteral("cmdAdjustDisplay"));
    m_menuBarOnly = new QPushButton(QStringLiteral("&Show Menu Bar Only"), frame);
    m_menuBarOnly->setObjectName(QStringLiteral("cmdMenuBarOnly"));

    auto* side = new QVBoxLayout;
    side->addWidget(m_moreColors);
    side->addWidget(m_customGraphic);
    side->addWidget(m_adjustDisplay);
    side->addWidget(m_menuBarOnly);
    side->addStretch(1);
    // The button column spans rows 0..8 in column 2, the full height of the options.
    grid->addLayout(side, 0, 2, 9, 1);

    auto* hint = new QPushButton(QStringLiteral("&Hint"), this);
    hint->setObjectName(QStringLiteral("cmdHint"));
    auto* save = new QPushButton(QStringLiteral("&Save At Startup"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // With auto-default off, no button becomes the Enter key's target just because it has the
    // focus.
    for (QPushButton* b : {m_moreColors, m_customGraphic, m_adjustDisplay, m_menuBarOnly, hint, save, cancel})
        b->setAutoDefault(false);

    m_lblDisplay = new QLabel(this);
    m_lblDisplay->setObjectName(QStringLiteral("lblDisplay"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addWidget(m_lblDisplay);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_moreColors, &QPushButton::clicked, this, &frmBgColor::onMoreColors);
    connect(m_customGraphic, &QPushButton::clicked, this, &frmBgColor::onCustomGraphic);
    connect(m_adjustDisplay, &QPushButton::clicked, this, &frmBgColor::onAdjustDisplay);
    connect(m_menuBarOnly, &QPushButton::clicked, this, &frmBgColor::onMenuBarOnly);
    connect(hint, &QPushButton::clicked, this, &frmBgColor::onHint);
    connect(save, &QPushButton::clicked, this, &frmBgColor::onSave);
    connect(cancel, &QPushButton::clicked, this, &frmBgColor::onCancel);

    // Opening.
    m_remembered = m_state.MainBackground;
    // Only an index 0..13 checks an option; a colour number, or any other value, leaves every
    // option unchecked.
    if (m_state.MainBackground >= 0 && m_state.MainBackground < 14)
        m_option[m_state.MainBackground]->setChecked(true);
    ShowDisplayDepth(GetDisplayColorCount());
}

QString frmBgColor::DisplayDepthText(double colorCount)
{
    // Counts are matched exactly: 65536, 16777216 and 256 each have their own text, and every
    // other count, e.g. 4294967296, is reported as 32 bit.
    if (colorCount == 65536)
        return QStringLiteral("Your display is set to 16 bit or 65,536 colors.");
    if (colorCount == 16777216)
        return QStringLiteral("Your display is set to 24 bit or 16,777,216 colors.");
    if (colorCount == 256)
        return QStringLiteral("Your display is set to 8 bit or ") + QString::number(256) +
               QStringLiteral(" colors.");
    return QStringLiteral("Your display is set to 32 bit color.");
}

void frmBgColor::ShowDisplayDepth(double colorCount)
{
    m_lblDisplay->setText(DisplayDepthText(colorCount));
    // Only a count of exactly 256 disables anything; options 0 and 1 and "&More Colors" stay
    // usable at every depth.
    const bool deep = colorCount != 256;
    m_customGraphic->setEnabled(deep);
    for (int i = 2; i < 14; ++i)
        m_option[i]->setEnabled(deep);
}

void frmBgColor::done(int result)
{
    // Runs before QDialog::done, so the folder is current again however the dialog ends: accept,
    // reject and close() all reach done.
    platform::EnterProgramFolder();
    QDialog::done(result);
}

void frmBgColor::onOption(int choice)
{
    // The choice goes to AppState at once; nothing reaches the settings file until "&Save At
    // Startup".
    m_state.MainBackground = choice;
    if (m_main)
        m_main->update();
}

void frmBgColor::clearOptions()
{
    // An exclusive group refuses to uncheck its checked button. Exclusivity is therefore lifted
    // while every option is cleared, then restored.
    m_options->setExclusive(false);
    for (QRadioButton* b : m_option)
        b->setChecked(false);
    m_options->setExclusive(true);
}

void frmBgColor::onMoreColors()
{
    const qint32 current = m_state.MainBackground;
    // A value 0..kLastMainBackground is an option index, not a colour, so the dialog then starts
    // at white; any other value is read as a colour number and shown as that colour.
    const QColor initial = (current >= 0 && current <= kLastMainBackground)
                               ? QColor(Qt::white)
                               : ColorFromNumber(quint32(current));
    const std::optional<QColor> chosen = ChooseColor ? ChooseColor(initial, this) : std::nullopt;
    if (!chosen)
        return;
    // The colour is stored as its number, a value outside the option range. Every option is then
    // cleared because none of them is in force any more.
    m_state.MainBackground = qint32(ColorNumber(*chosen));
    if (m_main)
        m_main->update();
    clearOptions();
}

void frmBgColor::onCustomGraphic()
{
    const QString path = ChoosePictureFile ? ChoosePictureFile(this) : QString();
    if (path.isEmpty())
        return;
    SetMainBackgroundPicture(path, m_state, m_state.IniPath, m_main);
}

// The administrator can name the display-settings command here when the
// desktop's own tool is not found.
const char* const frmBgColor::DisplaySettingsSection = "Options";
const char* const frmBgColor::DisplaySettingsKey = "DisplaySettingsCommand";

void frmBgColor::onAdjustDisplay()
{
    // The administrator's command is read from the settings file, empty when not set, and handed
    // to StartDisplaySettings. The message naming the section, key and file to fill in is shown
    // only when that call reports failure.
    const QString configured = platform::GetPrivateProfileString(
        QString::fromLatin1(DisplaySettingsSection), QString::fromLatin1(DisplaySettingsKey), QString(), 1024,
        m_state.IniPath);
    if (platform::StartDisplaySettings(configured))
        return;
    platform::MsgBox(QStringLiteral("No display settings program was found on this computer.\n\n"
                                    "Name the command that opens the display settings under [%1] \"%2\" "
                                    "in the settings file:\n%3")
                         .arg(QString::fromLatin1(DisplaySettingsSection), QString::fromLatin1(DisplaySettingsKey),
                              QDir::toNativeSeparators(m_state.IniPath)),
                     platform::Exclamation, QString(), this);
}

void frmBgColor::onMenuBarOnly()
{
    if (m_main) {
        // A maximised or minimised window is made normal first, so that the resize takes effect.
        m_main->showNormal();
        // The size is the outer size, frame and caption included.
        const QSize extra = m_main->frameGeometry().size() - m_main->size();
        m_main->resize(std::max(1, TwipsToPixelsX(6000) - extra.width()),
                       std::max(1, TwipsToPixelsY(690) - extra.height()));
    }
    // close() ends the dialog through reject, not through onCancel, so the background chosen stays
    // in force.
    close();
}

void frmBgColor::onHint()
{
    platform::MsgBox(QStringLiteral("If you want a personalized pool background, see the help topic:\r\n\r\n"
                                    "Creating Custom Backgrounds."),
                     platform::Information, QStringLiteral("For 16, 24 & 32 bit Displays"), this);
}

void frmBgColor::onSave()
{
    // The number saved is either an option index or a colour number. The write's outcome goes to
    // ReportSettingsWrite, and the dialog is accepted whether or not the write succeeded.
    ReportSettingsWrite(platform::WritePrivateProfileString(
        QStringLiteral("Colors"), QStringLiteral("Color"), QString::number(m_state.MainBackground), m_state.IniPath));
    accept();
}

void frmBgColor::onCancel()
{
    // Puts back the value held at opening, undoing every option or colour applied meanwhile, and
    // repaints the main window.
    m_state.MainBackground = m_remembered;
    if (m_main)
        m_main->update();
    reject();
}
