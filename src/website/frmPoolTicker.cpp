/*
 * Shows a fixed 480 by 360 dialog for the home-page message and the manager's contact address. The
 * constructor builds the controls and then calls LoadHomeMessage, which reads the address from the
 * settings file and the message from a file in the program folder. Save passes both texts to the
 * free SaveHomeMessage. It shows a message when the file write fails and a report when the
 * settings write fails, and it accepts the dialog only when the combined result is ok.
 */
#include "website/frmPoolTicker.h"

#include "core/AppState.h"
#include "core/SeasonStore.h"
#include "core/SettingsWrites.h"
#include "core/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "website/HomeMessage.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPoolTicker::frmPoolTicker(AppState& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_state(s)
{
    setObjectName(QStringLiteral("frmPoolTicker"));
    setWindowTitle(QStringLiteral("Pool Home Message"));
    setModal(true);

    m_txtmsg = new QPlainTextEdit(this);
    m_txtmsg->setObjectName(QStringLiteral("txtmsg"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(10.8);
    f.setBold(true);
    m_txtmsg->setFont(f);
    auto* label = new QLabel(QStringLiteral("Email Address to Contact Manager"), this);
    m_txtmail = new QLineEdit(this);
    m_txtmail->setObjectName(QStringLiteral("txtmail"));
    // Only the address box gets the code-page filter; the message box takes its text unfiltered.
    RefuseCharactersOutsideCodePage(m_txtmail);
    auto* save = new QPushButton(QStringLiteral("&Save"), this);
    save->setObjectName(QStringLiteral("cmdSave"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_txtmsg, 1);
    layout->addWidget(label);
    layout->addWidget(m_txtmail);
    layout->addLayout(buttons);
    setFixedSize(480, 360);

    connect(save, &QPushButton::clicked, this, [this] {
        if (SaveHomeMessage())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    LoadHomeMessage();
}

void frmPoolTicker::LoadHomeMessage()
{
    m_txtmail->setText(ReadManagerAddress(m_state.IniPath));
    m_txtmsg->setPlainText(ReadHomeMessage(platform::ProgramFolder()));
    QApplication::restoreOverrideCursor();
}

bool frmPoolTicker::SaveHomeMessage()
{
    const QString folder = platform::ProgramFolder();
    // The leading :: selects the free function; without it, lookup would find this member of the
    // same name.
    const HomeMessageSave r = ::SaveHomeMessage(folder, m_state.IniPath, BoxText(m_txtmsg), m_txtmail->text());
    // The two outcomes are checked separately, so one save can show both a file error and a
    // settings report.
    if (!r.file.ok)
        platform::MsgBox(CannotWriteText(QDir(folder).filePath(QString::fromLatin1(kHomeMessageFile)), r.file.error),
                         platform::OKOnly | platform::Exclamation, windowTitle(), this);
    if (!r.settings.ok)
        ReportSettingsWrite(r.settings);
    return r.ok();
}
