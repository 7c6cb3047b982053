/*
 * Builds the modal editor for the custom home-page menu: a heading box, a name box and a URL box
 * for each link, and four group switches, one of them hidden. The constructor lays out the
 * controls, wires OK and Cancel, and then calls FillMenuEditor to copy the shared record into
 * them. OK runs SaveMenu. SaveMenu copies the trimmed control values back into that same record
 * before SaveCustomMenu writes it. Only a save whose writes all succeed closes the dialog, so
 * after a failed write the record already holds the edits while the window stays open.
 */
#include "website/frmMenuEditor.h"

#include "core/WindowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Entering a box selects its whole text.
class SelectAllOnEnter : public QObject {
public:
    using QObject::QObject;
    // Returns false so the focus event still reaches the box. The select-all is queued on a
    // zero-delay timer so it runs after the current event has been handled, including a click that
    // placed the cursor. The box is the timer's context, so a box destroyed in between gets no
    // call.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(o))
                QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        return false;
    }
};

} // namespace

frmMenuEditor::frmMenuEditor(CustomMenuRecord& menu, QString iniPath, QWidget* parent)
    : CentredDialog(parent), m_menu(menu), m_iniPath(std::move(iniPath))
{
    setObjectName(QStringLiteral("frmMenuEditor"));
    setWindowTitle(QStringLiteral("Personalize Your Home Page Menu"));
    setModal(true);
    auto* selectAll = new SelectAllOnEnter(this);
    // Every line edit gets its length cap, the code-page filter and the one shared select-all
    // filter, which the dialog owns.
    auto box = [&](const QString& name, int length) {
        auto* b = new QLineEdit(this);
        b->setObjectName(name);
        b->setMaxLength(length);
        RefuseCharactersOutsideCodePage(b);
        b->installEventFilter(selectAll);
        return b;
    };

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Menu Heading"), this));
    m_txtMenuTitle = box(QStringLiteral("txtMenuTitle"), kCustomMenuTitleLength);
    heading->addWidget(m_txtMenuTitle);
    heading->addWidget(new QLabel(QStringLiteral("( Max 20 Characters)"), this));
    layout->addLayout(heading);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Menu Item Name"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Menu Item URL (http://etc)"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("( Max 20 Characters)"), this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("( Max 60 Characters)"), this), 1, 2);
    // Row 0 holds the column captions and row 1 the length hints, so link i sits on grid row i +
    // 2. For example, the first link (i = 0) is on row 2 with the caption "Menu Item #1" and the
    // object names txtLinkName(0) and txtLinkURL(0).
    for (int i = 0; i < kCustomMenuLinks; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Menu Item #%1").arg(i + 1), this), i + 2, 0);
        m_txtLinkName[i] = box(QStringLiteral("txtLinkName(%1)").arg(i), kCustomMenuNameLength);
        m_txtLinkURL[i] = box(QStringLiteral("txtLinkURL(%1)").arg(i), kCustomMenuUrlLength);
        m_txtLinkURL[i]->setMinimumWidth(360);
        grid->addWidget(m_txtLinkName[i], i + 2, 1);
        grid->addWidget(m_txtLinkURL[i], i + 2, 2);
    }
    layout->addLayout(grid);

    auto check = [&](const QString& name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        layout->addWidget(c);
        return c;
    };
    m_ckCustom = check(QStringLiteral("ckCustom"), QStringLiteral("Include This Custom Menu Group"));
    m_ckNFLInfo = check(QStringLiteral("ckNFLInfo"), QStringLiteral("Include NFL Info  Menu Group"));
    m_ckNFLLinks = check(QStringLiteral("ckNFLLinks"), QStringLiteral("Include NFL Links  Menu Group"));
    // Not shown: only carries its flag from load to save.
    m_ckTarnfield = check(QStringLiteral("ckTarnfield"), QStringLiteral("Include Tarnfield  Menu Group"));
    m_ckTarnfield->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The dialog is accepted only after a successful save, so a failed write leaves it open with
    // the edits still in place.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (SaveMenu())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The record is copied in only after every control exists.
    FillMenuEditor();
    QApplication::restoreOverrideCursor();
}

void frmMenuEditor::FillMenuEditor()
{
    // A flag counts as set only when it equals 1. Any other stored value leaves the box clear, and
    // SaveMenu later writes it back as 0.
    m_ckTarnfield->setChecked(m_menu.TFMenu == 1);
    m_ckNFLInfo->setChecked(m_menu.NFLInfo == 1);
    m_ckNFLLinks->setChecked(m_menu.NFLLinks == 1);
    m_ckCustom->setChecked(m_menu.UseCustom == 1);
    m_txtMenuTitle->setText(m_menu.Title);
    for (int i = 0; i < kCustomMenuLinks; ++i) {
        m_txtLinkName[i]->setText(m_menu.LinkNames[i]);
        m_txtLinkURL[i]->setText(m_menu.LinkUrls[i]);
    }
}

bool frmMenuEditor::SaveMenu()
{
    m_menu.TFMenu = m_ckTarnfield->isChecked() ? 1 : 0;
    m_menu.NFLInfo = m_ckNFLInfo->isChecked() ? 1 : 0;
    m_menu.NFLLinks = m_ckNFLLinks->isChecked() ? 1 : 0;
    m_menu.UseCustom = m_ckCustom->isChecked() ? 1 : 0;
    // Text is trimmed before it is stored, so "  Links " is saved as "Links". The box length caps
    // what can be typed; the trim only drops outer spaces.
    m_menu.Title = m_txtMenuTitle->text().trimmed();
    for (int i = 0; i < kCustomMenuLinks; ++i) {
        m_menu.LinkNames[i] = m_txtLinkName[i]->text().trimmed();
        m_menu.LinkUrls[i] = m_txtLinkURL[i]->text().trimmed();
    }
    // The writes are reported on every save, and ok() alone decides whether the OK button closes
    // the dialog.
    SettingsWrites writes = SaveCustomMenu(m_menu, m_iniPath);
    writes.report();
    return writes.ok();
}
