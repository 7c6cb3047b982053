/*
 * A window for changing one member's entry in the pool's password file on the host. After
 * construction the caller must call Load. Load checks the Internet connection, makes sure a pool
 * account key exists, fetches the password file into a temporary file, parses it into m_records,
 * and fills the three lists with nothing selected. Choosing a name in Combo1 copies that member's
 * password, e-mail, pools, favourite team and status into the fields. OK gathers the fields into a
 * HostPasswordChange, writes a page that posts it to the host's admin script, opens that page, and
 * closes the window on success.
 */
#include "host/frmchangehost.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/WindowHelpers.h"
#include "core/frmMain.h"
#include "host/HostAdminPages.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSelectPlayer = QStringLiteral("Select Player");
const QString kSelectTeam = QStringLiteral("Select Team");

// With a placeholder set, currentText is empty while nothing is chosen. Returning the placeholder
// instead lets callers compare against kSelectPlayer.
QString comboText(const QComboBox* c, const QString& placeholder)
{
    return c->currentIndex() < 0 ? placeholder : c->currentText();
}
} // namespace

// WA_DeleteOnClose means every close deletes the window: Cancel, Escape and a successful OK. A
// caller must not keep a plain pointer to it.
frmchangehost::frmchangehost(AppState& state, QWidget* parent) : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(QStringLiteral("frmchangehost"));
    setWindowTitle(QStringLiteral("Update Password File On Host"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Select Player From List And Make Appropriate Changes"), this));

    auto* grid = new QGridLayout;
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(kSelectPlayer);
    Combo1->setMinimumContentsLength(18);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setPlaceholderText(kSelectTeam);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtEMail = new QLineEdit(this);
    txtEMail->setObjectName(QStringLiteral("txtEMail"));
    grid->addWidget(new QLabel(QStringLiteral("Playing Name"), this), 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(A)ctive/(D)elete"), this), 1, 0);
    grid->addWidget(Combo2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Picksheet Password"), this), 2, 0);
    grid->addWidget(txtPassword, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("EMail Address "), this), 3, 0);
    grid->addWidget(txtEMail, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Favourite Team"), this), 4, 0);
    grid->addWidget(Combo3, 4, 1);
    top->addLayout(grid);

    auto* pools = new QGroupBox(QStringLiteral("Playing In Checked Pools"), this);
    auto* poolsLayout = new QVBoxLayout(pools);
    // Index k here matches v.pools[k] in ChoosePlayer and the order regular, survivor, survivor2,
    // margin, high5 in cmdOK_Click.
    const char* const captions[] = {"Regular Pool", "Survivor Pool", "Survivor II Pool", " Margin Pool", "High5 Pool"};
    for (int k = 0; k < 5; ++k) {
        opCheckJoined[k] = new QCheckBox(QLatin1String(captions[k]), pools);
        opCheckJoined[k]->setObjectName(QStringLiteral("opCheckJoined(%1)").arg(k));
        poolsLayout->addWidget(opCheckJoined[k]);
    }
    top->addWidget(pools);

    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Show Current Password File"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);

    // textActivated fires only on a user's choice. ChoosePlayer's own setCurrentIndex therefore
    // does not call it again.
    connect(Combo1, &QComboBox::textActivated, this, &frmchangehost::ChoosePlayer);
    connect(cmdOK, &QPushButton::clicked, this, &frmchangehost::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // If no account key is obtained, nothing opens.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (EnsurePoolAccountKey(m_state, this))
            platform::ShellOpen(HostAdminListUrl(m_state.IniPath, m_state.PoolAccountKey));
    });
}

void frmchangehost::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show centres the window; later shows keep wherever the user moved it.
    if (!m_placed) {
        m_placed = true;
        CenterOnOwner(this, parentWidget());
    }
}

void frmchangehost::keyPressEvent(QKeyEvent* e)
{
    // Escape with any modifier, and every other key, goes to the base handler.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmchangehost::CheckInternetConnection()
{
    return frmMain::CheckInternetConnection();
}

void frmchangehost::Load()
{
    // Clearing before any check means a failed connection, key or fetch leaves the lists and
    // records empty.
    m_records.clear();
    Combo1->clear();
    Combo2->clear();
    Combo3->clear();
    if (!CheckInternetConnection()) {
        platform::MsgBox(QStringLiteral("You need to be connected to the Internet"), platform::OKOnly, QString(),
                         this);
        return;
    }
    // Because of short-circuiting, the password file is fetched only once a key is available. Each
    // helper reports its own failure.
    if (!EnsurePoolAccountKey(m_state, this) || !FetchPasswordFile(m_state, this))
        return;
    QFile f(platform::ProgramFile(kTempPasswordFile));
    // If the temporary file cannot be opened, m_records stays empty and Combo1 has no names, with
    // no message.
    if (f.open(QIODevice::ReadOnly))
        m_records = ReadHostPasswordFile(f.readAll());
    for (const HostPasswordRecord& r : m_records)
        Combo1->addItem(r.PlayingName);
    // Adding items to an empty combo selects the first one, so the index is reset to show the
    // placeholder.
    Combo1->setCurrentIndex(-1);
    Combo2->addItems({QStringLiteral("A"), QStringLiteral("D")});
    Combo2->setCurrentIndex(-1);
    // kNoFavourite sits ahead of the team list, so a member with no favourite still matches an
    // entry.
    Combo3->addItem(kNoFavourite);
    Combo3->addItems(FavouriteTeamList());
    Combo3->setCurrentIndex(-1);
}

QString frmchangehost::PlayerText() const
{
    return comboText(Combo1, kSelectPlayer);
}

void frmchangehost::ChoosePlayer(const QString& name)
{
    const HostPasswordView v = ViewOfMember(m_records, name);
    txtPassword->setText(v.password);
    txtEMail->setText(v.email);
    for (int k = 0; k < 5; ++k)
        opCheckJoined[k]->setChecked(v.pools[k]);
    // findText gives -1 for a favourite that is not listed, which shows the placeholder. An empty
    // status leaves Combo2 as it was.
    Combo3->setCurrentIndex(Combo3->findText(v.favourite));
    if (!v.status.isEmpty())
        Combo2->setCurrentIndex(Combo2->findText(v.status));
    // Keeps Combo1 in step when ChoosePlayer is called with a name that did not come from the
    // combo.
    const int at = Combo1->findText(name);
    if (at != Combo1->currentIndex())
        Combo1->setCurrentIndex(at);
}

void frmchangehost::cmdOK_Click()
{
    if (PlayerText() == kSelectPlayer) {
        platform::MsgBox(QStringLiteral("You Haven't Selected A Player To Change"), platform::OKOnly, QString(), this);
        return;
    }
    HostPasswordChange c;
    c.name = PlayerText().trimmed();
    // With no status chosen, currentText is empty and the change carries an empty status.
    c.status = Combo2->currentText().trimmed();
    c.password = txtPassword->text().trimmed();
    c.email = txtEMail->text().trimmed();
    c.regular = opCheckJoined[0]->isChecked();
    c.survivor = opCheckJoined[1]->isChecked();
    c.survivor2 = opCheckJoined[2]->isChecked();
    c.margin = opCheckJoined[3]->isChecked();
    c.high5 = opCheckJoined[4]->isChecked();
    // With no team chosen, the change carries the text "Select Team" itself.
    c.favouriteTeam = comboText(Combo3, kSelectTeam).trimmed();
    // The page targets VaskAdmin2017.cgi on the pool's host and carries the picksheet recipient
    // read from the ini file.
    const QString page = VerifyPageText(HostScriptUrl(m_state.IniPath, QStringLiteral("VaskAdmin2017.cgi")),
                                        ReadPicksheetRecipient(m_state.IniPath), c);
    // The window stays open with its entries when the page cannot be written or opened.
    if (WriteAndOpenAdminPage(m_state, kAdminPageName, page, this))
        close();
}
