/*
 * Tests the dialog that edits three mail accounts held in the state's INI file. SetUp prepares a
 * fresh program folder into the AppState before each test, and the test builds the dialog on that
 * state. It then drives widgets found by object name and checks the widgets, the state, or the INI
 * as read back by Saved. Type sets a box's text and then emits editingFinished, as the end of a
 * user's edit would.
 */
#include "support/TestProgramFolder.h"

#include "core/AppState.h"
#include "core/WindowRegistry.h"
#include "mail/frmEmailSettings.h"
#include "platform/Help.h"
#include "platform/PrivateProfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/QStringPrinter.h"

#include <gtest/gtest.h>

// Declared here so the last test can register the mail windows and then check the menu openers for
// all three accounts.
void RegisterMailWindows();

namespace email_settings_test_unit {

namespace {

class EmailSettings : public ::testing::Test {
protected:
    // Runs before each test, so any INI values a test writes land in its own folder after
    // preparation and before the dialog is built.
    void SetUp() override { folder.prepare(state); }

    template <typename T = QLineEdit>
    static T* Find(QWidget* w, const char* name)
    {
        // findChild searches all descendants by object name. The check is an EXPECT, not an
        // ASSERT, because gtest's ASSERT macros only work in functions returning void; the name is
        // added to the failure message.
        T* c = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString Text(QWidget* w, const char* name) { return Find(w, name)->text(); }
    static void Type(QWidget* w, const char* name, const QString& text)
    {
        QLineEdit* box = Find(w, name);
        box->setText(text);
        emit box->editingFinished();
    }
    // Reads the INI from disk rather than state.EmailAccounts, so the checks see what the dialog
    // actually wrote.
    EmailAccountTable Saved() const
    {
        EmailAccountTable t;
        ReadEmailAccounts(state.IniPath, t);
        return t;
    }

    TestProgramFolder folder;
    AppState state;
};

TEST_F(EmailSettings, WithoutSectionsShowsTheDefaultsOfAllThreeAccounts)
{
    frmEmailSettings w(state);
    auto* accounts = Find<QComboBox>(&w, "cboEmailAccounts");
    ASSERT_EQ(accounts->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(accounts->itemText(i), QStringLiteral("Account #%1").arg(i + 1));
    EXPECT_EQ(w.windowTitle(), "EMail Settings");
    EXPECT_EQ(Text(&w, "txtAccountName"), "Account #1");
    EXPECT_EQ(Text(&w, "txtUserName"), "Your Full Name");
    for (const char* name : {"txtEmail", "txtUserLogon", "txtSecureUser"})
        EXPECT_EQ(Text(&w, name), "TBA") << name;
    for (const char* name : {"txtLogonPassword", "txtSecurePassword"}) {
        EXPECT_EQ(Text(&w, name), "marigold") << name;
        EXPECT_EQ(Find(&w, name)->echoMode(), QLineEdit::Password) << name;
    }
    EXPECT_EQ(Text(&w, "txtSMTPHost"), kDefaultSmtpHost);
    EXPECT_EQ(Text(&w, "txtPOPHost"), kDefaultPopHost);
    EXPECT_EQ(Find<QComboBox>(&w, "cboPort")->currentText(), "25");
    for (const char* name : {"ckSSLPop", "ckAuthSMTP", "ckSSLSMTP"})
        EXPECT_FALSE(Find<QCheckBox>(&w, name)->isChecked()) << name;
    EXPECT_FALSE(Find(&w, "txtSecureUser")->isEnabled());
    EXPECT_FALSE(Find(&w, "txtSecurePassword")->isEnabled());
    EXPECT_EQ(Find(&w, "txtAccountName")->maxLength(), 36);
    EXPECT_EQ(Find(&w, "txtEmail")->maxLength(), 48);
    EXPECT_EQ(Find<QPushButton>(&w, "cmdOK")->text(), "&OK");
    // The two buttons are cmdOK and cmdHelp, which the other tests click.
    EXPECT_EQ(w.findChildren<QPushButton*>().size(), 2);   // no Cancel
}

TEST_F(EmailSettings, SwitchingStoresBeforeItShowsAndClosingMakesTheShownAccountActive)
{
    frmEmailSettings w(state);
    w.show();
    auto* accounts = Find<QComboBox>(&w, "cboEmailAccounts");
    Type(&w, "txtUserName", "Edited One");
    Type(&w, "txtSMTPHost", "mail.one.example");
    // Index 2 shows as port 587 (see the later check); index 1 is 465.
    Find<QComboBox>(&w, "cboPort")->setCurrentIndex(2);
    accounts->setCurrentIndex(1);
    // Picking another account updates ActiveEmailAccount at once, before the dialog closes.
    // Account 1's edits must survive the switch, as the checks after returning to index 0 show.
    EXPECT_EQ(state.ActiveEmailAccount, 1);
    EXPECT_EQ(Text(&w, "txtUserName"), "Your Full Name");
    Type(&w, "txtUserName", "Edited Two");
    accounts->setCurrentIndex(0);
    EXPECT_EQ(Text(&w, "txtUserName"), "Edited One");
    EXPECT_EQ(Text(&w, "txtSMTPHost"), "mail.one.example");
    EXPECT_EQ(Find<QComboBox>(&w, "cboPort")->currentText(), "587");
    accounts->setCurrentIndex(2);
    Type(&w, "txtAccountName", "League mail");
    // Editing the account name also renames its entry in the account combo.
    EXPECT_EQ(accounts->itemText(2), "League mail");
    w.close();   // the title bar's close is the same as OK

    // The account shown last (index 2) becomes active on close.
    EXPECT_EQ(state.ActiveEmailAccount, 2);
    const EmailAccountTable saved = Saved();
    EXPECT_EQ(saved[0].UserName, "Edited One");
    EXPECT_EQ(saved[0].SMTPPORT, 587);
    EXPECT_EQ(saved[1].UserName, "Edited Two");
    EXPECT_EQ(saved[2].AccountName, "League mail");
    EXPECT_EQ(saved, state.EmailAccounts);
}

TEST_F(EmailSettings, LongTextsAreWrittenWholeAndComeBackCut)
{
    const QString name36 = QString(36, QLatin1Char('N'));
    const QString host48 = QString(48, QLatin1Char('h'));
    {
        frmEmailSettings w(state);
        // The box's maxLength of 36 drops "beyond the box", so exactly 36 characters are stored.
        Type(&w, "txtAccountName", name36 + "beyond the box");
        Type(&w, "txtUserName", QString(40, QLatin1Char('u')));
        Type(&w, "txtSMTPHost", host48);
        Find<QPushButton>(&w, "cmdOK")->click();
    }
    // Reads the raw INI with a 200-character buffer, bypassing the dialog, to show all 36
    // characters were written.
    EXPECT_EQ(platform::GetPrivateProfileString("EMail1", "AccountName", "", 200, state.IniPath), name36);
    frmEmailSettings again(state);
    // On reloading, the 36-character name comes back as 33, the 40-character user name as 33, and
    // the 48-character host as 47.
    EXPECT_EQ(Text(&again, "txtAccountName"), name36.left(33));
    EXPECT_EQ(Text(&again, "txtUserName"), QString(33, QLatin1Char('u')));
    EXPECT_EQ(Text(&again, "txtSMTPHost"), host48.left(47));
}

TEST_F(EmailSettings, UntickingAuthenticationKeepsTheLogon)
{
    // Written before the dialog is built so that it loads these values for account 1.
    platform::WritePrivateProfileString("EMail1", "UseSecureCon", "1", state.IniPath);
    platform::WritePrivateProfileString("EMail1", "SecureName", "pool", state.IniPath);
    platform::WritePrivateProfileString("EMail1", "SecurePassword", "hunter22", state.IniPath);
    {
        frmEmailSettings w(state);
        auto* auth = Find<QCheckBox>(&w, "ckAuthSMTP");
        EXPECT_TRUE(auth->isChecked());
        EXPECT_TRUE(Find(&w, "txtSecureUser")->isEnabled());
        // Unticking disables both secure boxes but keeps their text, and the saved name and
        // password stay as stored.
        auth->click();
        EXPECT_FALSE(Find(&w, "txtSecureUser")->isEnabled());
        EXPECT_FALSE(Find(&w, "txtSecurePassword")->isEnabled());
        EXPECT_EQ(Text(&w, "txtSecurePassword"), "hunter22");
        w.accept();
    }
    const EmailAccountTable saved = Saved();
    EXPECT_EQ(saved[0].UseSecureCon, 0);
    EXPECT_EQ(saved[0].SecureName, "pool");
    EXPECT_EQ(saved[0].SecurePassword, "hunter22");
}

TEST_F(EmailSettings, AnUnlistedPortStaysAsStoredUntilOneIsPicked)
{
    // 2525 matches no combo item, so currentIndex is -1. Section EMail2 is index 1, matching
    // ActiveEmailAccount set next.
    platform::WritePrivateProfileString("EMail2", "SMTPPORT", "2525", state.IniPath);
    state.ActiveEmailAccount = 1;
    {
        frmEmailSettings w(state);
        EXPECT_EQ(Find<QComboBox>(&w, "cboPort")->currentIndex(), -1);
        w.accept();
    }
    EXPECT_EQ(Saved()[1].SMTPPORT, 2525);
    {
        frmEmailSettings w(state);
        Find<QComboBox>(&w, "cboPort")->setCurrentIndex(1);
        w.accept();
    }
    EXPECT_EQ(Saved()[1].SMTPPORT, 465);
}

TEST_F(EmailSettings, HelpAndTheMenuItems)
{
    {
        frmEmailSettings w(state);
        Find<QPushButton>(&w, "cmdHelp")->click();
        // ASSERT first because last() on an empty list is undefined.
        ASSERT_FALSE(platform::ShellOpens().isEmpty());
        EXPECT_EQ(platform::ShellOpens().last(), platform::HelpPageFor(platform::HelpTopic::EmailSettings));
    }
    RegisterMailWindows();
    EXPECT_TRUE(HasWindowOpener("EMailItem(0)"));
    EXPECT_TRUE(HasWindowOpener("EMailItem(1)"));
    EXPECT_TRUE(HasWindowOpener("EMailItem(2)"));
}

} // namespace

} // namespace email_settings_test_unit
