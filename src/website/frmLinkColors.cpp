/*
 * Shows a fixed-size dialog with one swatch and Set button per link colour, loaded from the ini
 * file at construction. Each Set opens the colour chooser and updates three places at once: the
 * local array, the HTML colour text in the shared startup settings and the swatch. The ini file is
 * written only in done, on OK and on any other way of closing alike, and the outcome is passed to
 * ReportSettingsWrite.
 */
#include "website/frmLinkColors.h"

#include "core/Backgrounds.h"
#include "core/Settings.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by LinkColorKind value; the array size ties the caption count to LinkColorCount.
const char* const kCaptions[LinkColorCount] = {"Unvisited Link", "Visited Link",
                                               "Mouse Over ( IE Only )"};

void paint(QLabel* label, qint32 color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ColorFromNumber(quint32(color)));
    label->setPalette(p);
}

} // namespace

frmLinkColors::frmLinkColors(const QString& iniPath, StartupSettings& settings, QWidget* parent)
    : CentredDialog(parent), m_iniPath(iniPath), m_settings(settings)
{
    setObjectName(QStringLiteral("frmLinkColors"));
    setWindowTitle(QStringLiteral("Link Colors"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* grid = new QGridLayout;
    for (int k = 0; k < LinkColorCount; ++k) {
        m_previews[k] = new QLabel(this);
        m_previews[k]->setObjectName(QStringLiteral("lblColor(%1)").arg(k));
        m_previews[k]->setAutoFillBackground(true);
        m_previews[k]->setFrameShape(QFrame::Box);
        m_previews[k]->setMinimumSize(40, 20);
        auto* set = new QPushButton(QStringLiteral("Set"), this);
        set->setObjectName(QStringLiteral("cmdColor(%1)").arg(k));
        set->setAutoDefault(false);
        // k is captured by value, so each Set button keeps its own index.
        connect(set, &QPushButton::clicked, this, [this, k] { onSet(k); });
        grid->addWidget(m_previews[k], k, 0);
        grid->addWidget(set, k, 1);
        grid->addWidget(new QLabel(QLatin1String(kCaptions[k]), this), k, 2);
    }

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The colours are read after the previews exist, so each preview is painted straight away.
    m_colors = ReadLinkColors(m_iniPath);
    for (int k = 0; k < LinkColorCount; ++k)
        paint(m_previews[k], m_colors[k]);
}

void frmLinkColors::onSet(int k)
{
    // A cancelled colour dialog gives back the colour it started with.
    const std::optional<quint32> chosen = platform::ChooseColor(quint32(m_colors[k]), this);
    // value_or keeps the old colour when the chooser returns nothing; the two writes below then
    // store that same colour again.
    m_colors[k] = qint32(chosen.value_or(quint32(m_colors[k])));
    // The shared setting changes in memory at once; the ini file catches up only in done.
    SharedLinkColor(m_settings, LinkColorKind(k)) = ColorToHtml(quint32(m_colors[k]));
    paint(m_previews[k], m_colors[k]);
}

void frmLinkColors::done(int result)
{
    // done runs for accept and reject alike, so OK, the close button and Escape all save the
    // colours.
    ReportSettingsWrite(WriteLinkColors(m_iniPath, m_colors));
    CentredDialog::done(result);
}
