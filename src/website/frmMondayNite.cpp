/*
 * Builds a fixed-size dialog with two radio buttons for the Monday-night page's title graphic,
 * plus a hidden theme-song box. The integer passed in picks the checked button, and OK writes 0 or
 * 1 back to it.
 */
#include "website/frmMondayNite.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmMondayNite::frmMondayNite(int& mnGraphic, QWidget* parent)
    : CentredDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_mnGraphic(mnGraphic)
{
    setObjectName(QStringLiteral("frmMondayNite"));
    setWindowTitle(QStringLiteral("Monday Night Web Page"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Select A Title Graphic"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    const QString captions[2] = {QStringLiteral("Use Java Animation"), QStringLiteral("Use TV Screen")};
    for (int i = 0; i < 2; ++i) {
        m_opMNGraphic[i] = new QRadioButton(captions[i], frame);
        m_opMNGraphic[i]->setObjectName(QStringLiteral("opMNGraphic(%1)").arg(i));
        frameLayout->addWidget(m_opMNGraphic[i]);
    }
    layout->addWidget(frame);
    auto* song = new QCheckBox(QStringLiteral("Use MNF Theme Song (uses Real Player)"), this);
    song->setObjectName(QStringLiteral("ckMNSong"));
    song->setVisible(false);
    layout->addWidget(song);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    layout->addWidget(ok);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Any other stored value leaves both buttons clear. OK then stores 1, because only a checked
    // first button gives 0.
    if (m_mnGraphic == 0 || m_mnGraphic == 1)
        m_opMNGraphic[m_mnGraphic]->setChecked(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_mnGraphic = m_opMNGraphic[0]->isChecked() ? 0 : 1;
        accept();
    });
}
