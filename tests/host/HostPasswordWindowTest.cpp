// The password file window against the host stand-in, and the viewer panel.
#include "core/AppState.h"
#include "core/WindowGeometry.h"
#include "host/HostAdminPages.h"
#include "host/ctlHollis.h"
#include "host/frmchangehost.h"
#include "platform/PrivateProfile.h"
#include "platform/Shell.h"
#include "support/HostStandIn.h"
#include "support/TestProgramFolder.h"
#include "support/Typing.h"
#include "support/WaitFor.h"
#include "HostStandInTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QScreen>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace host_password_window_test_unit {

namespace {

const QString kPassFile = QStringLiteral("/users2017/NFLVask/AB12/pass2017.txt");

class PasswordWindowTest : public HostStandInTest {
protected:
    // Each test starts from a host that serves a four-line password file: two lines for Ann, so
    // the later one must win; a name with markup, to check escaping on the posted page; and Cy
    // with favourite 0.
    void SetUp() override
    {
        HostStandInTest::SetUp();
        // A fatal failure in the base setup leaves no usable host or program folder, so the rest
        // is skipped.
        if (HasFatalFailure())
            return;
        // cmdOK_Click writes VaskAdmin.htm into this folder, and the write would fail without it.
        QDir(pf.dir.path()).mkdir("Webpages");
        // This recipient comes back as the page's "to" field, so the page's address is read from
        // the program's ini file.
        platform::WritePrivateProfileString("Picksheets", "Recipient", "boss@pool.example", pf.ini());
        host.put(kPassFile, "\"A\",\"Ann\",\"old\",\"ann@x.com\",\"r\",\"\",\"\",\"\",\"\",5\r\n"
                            "\"A\",\"Bo <i>\",\"b1\",\"bo@x.com\",\"r\",\"s\",\"\",\"\",\"\",11\r\n"
                            "\"d\",\"Ann\",\"new\",\"ann@y.com\",\"\",\"s\",\"s2\",\"m\",\"h5\",0\r\n"
                            "\"a\",\"Cy\",\"c1\",\"cy@x.com\",\"r\",\"\",\"\",\"\",\"\",0\r\n");
    }
    // EXPECT rather than ASSERT, because a gtest ASSERT cannot sit in a function that returns a
    // value; the failure names the missing object.
    template <typename T>
    T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST_F(PasswordWindowTest, ShowsTheLaterLineAndPostsItUpperCase)
{
    frmchangehost w(s);
    // The window is on the stack, so it must not delete itself when OK closes it.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.Load();
    // No dialog means the fetch and parse of the password file succeeded.
    ASSERT_TRUE(platform::ShownDialogs().isEmpty());
    auto* names = child<QComboBox>(w, "Combo1");
    ASSERT_EQ(names->count(), 4);   // every line, in file order
    EXPECT_EQ(names->itemText(2), "Ann");
    EXPECT_EQ(child<QComboBox>(w, "Combo3")->count(), 33);
    EXPECT_EQ(w.PlayerText(), "Select Player");

    // Bo's line carries favourite 11, which the favourite list shows as a team name.
    w.ChoosePlayer("Bo <i>");
    EXPECT_EQ(child<QComboBox>(w, "Combo3")->currentText(), "Green Bay");   // 11 in the system's numbering
    w.ChoosePlayer("Ann");
    // Ann's later line has activity "d", shown upper-cased, and its password and e-mail replace
    // the earlier line's.
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "D");
    EXPECT_EQ(child<QLineEdit>(w, "txtPassword")->text(), "new");
    EXPECT_EQ(child<QLineEdit>(w, "txtEMail")->text(), "ann@y.com");
    // The first join box follows the later line's empty item and the fifth its "h5" item.
    EXPECT_FALSE(child<QCheckBox>(w, "opCheckJoined(0)")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w, "opCheckJoined(4)")->isChecked());
    EXPECT_EQ(child<QComboBox>(w, "Combo3")->currentText(), "Carolina");   // the earlier line's 5 stays
    w.ChoosePlayer("Cy");   // favourite 0 right after a member with one
    EXPECT_EQ(child<QComboBox>(w, "Combo3")->currentText(), "Has No Favourite");
    // Cy's "a" is upper-cased as well.
    EXPECT_EQ(child<QComboBox>(w, "Combo2")->currentText(), "A");

    w.ChoosePlayer("Bo <i>");
    // The blanks around the password are trimmed on the posted page.
    child<QLineEdit>(w, "txtPassword")->setText(" b2 ");
    w.show();
    // OK must run on a shown window so that the hide it causes can be checked.
    w.cmdOK_Click();
    EXPECT_FALSE(w.isVisible());
    QFile page(pf.path("Webpages/VaskAdmin.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(page.readAll());
    // The name's angle brackets are HTML-escaped on the posted page.
    EXPECT_TRUE(text.contains("NAME=\"Name\" VALUE=\"Bo &lt;i&gt;\""));
    EXPECT_TRUE(text.contains("NAME=\"Password\" VALUE=\"b2\""));
    EXPECT_TRUE(text.contains("NAME=\"Activedelete\" VALUE=\"A\""));
    // The survivor item comes from Bo's own line, and favourite 11 is posted as its team name.
    EXPECT_TRUE(text.contains("NAME=\"survivor\" VALUE=\"s\""));
    EXPECT_TRUE(text.contains("NAME=\"favteam\" VALUE=\"Green Bay\""));
    EXPECT_TRUE(text.contains("NAME=\"to\" VALUE=\"boss@pool.example\""));
    // After writing the page, OK hands it to the shell to open.
    ASSERT_FALSE(platform::ShellOpens().isEmpty());
    EXPECT_TRUE(platform::ShellOpens().last().endsWith("Webpages/VaskAdmin.htm"));
}

TEST_F(PasswordWindowTest, AFailedFetchLeavesEmptyListsAndOkRefuses)
{
    host.answer(kPassFile, 404);
    frmchangehost w(s);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.Load();
    // Exactly one dialog: the failed fetch is reported once, not per list.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // The address, then the reason on a line of its own.
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith(" Problem getting password file properly " +
                                                              host.base() + kPassFile + "\r\n"))
        << platform::ShownDialogs()[0].prompt.toStdString();
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains("404"));
    // Both the player and favourite lists stay empty after a failed fetch.
    EXPECT_EQ(child<QComboBox>(w, "Combo1")->count(), 0);
    EXPECT_EQ(child<QComboBox>(w, "Combo3")->count(), 0);
    // Cleared so that the next count sees only the dialog raised by OK.
    platform::ClearShownDialogs();
    // With no player chosen, OK refuses with a message and writes no page.
    w.cmdOK_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You Haven't Selected A Player To Change");
    EXPECT_FALSE(QFileInfo::exists(pf.path("Webpages/VaskAdmin.htm")));
}

TEST_F(PasswordWindowTest, ShowCurrentFileOpensTheAdminList)
{
    frmchangehost w(s);
    // The button works without Load, since the address needs only the host base and the pool
    // folder.
    child<QPushButton>(w, "Command1")->click();
    EXPECT_EQ(platform::ShellOpens().last(), host.base() + "/users2017/NFLVask/AB12/adminlist2017.php");
}

TEST_F(PasswordWindowTest, OpensOverTheMainWindowAndEscapeClosesIt)
{
    // The main window off the screen's centre, so that centring on the
    // screen would not pass.
    QWidget main;
    main.setObjectName("frmMain");
    const QRect screen = main.screen()->availableGeometry();
    // The main window is placed away from the screen's centre, so a centred dialog cannot pass by
    // chance.
    main.setGeometry(screen.left() + screen.width() / 8, screen.top() + screen.height() / 10, screen.width() / 2,
                     screen.height() * 2 / 3);
    main.show();
    // Delete-on-close is left on here, so Escape must destroy the window.
    auto* w = new frmchangehost(s, &main);   // deletes itself on close
    // The QPointer becomes null when the window is deleted, which is how the closing is observed.
    QPointer<frmchangehost> alive(w);
    w->show();
    // Lets the show and its placement settle before the frame geometries are compared.
    QCoreApplication::processEvents();
    const QPoint offset = w->frameGeometry().center() - main.frameGeometry().center();
    // A tolerance of 2 pixels allows for rounding when the window is centred on its parent.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();

    // The account-key prompt of the load is centred on the window.
    s.PoolAccountKey.clear();
    w->Load();
    ASSERT_FALSE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(platform::ShownDialogs()[0].isInput);
    EXPECT_EQ(platform::ShownDialogs()[0].centredOn, "frmchangehost");

    // Escape, pressed in any box, closes the window as Cancel does.
    QLineEdit* box = child<QLineEdit>(*w, "txtPassword");
    // The key text "\x1b" goes with the key code, as a real Escape press would carry it.
    PressKey(box, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    // The window's deletion is deferred, so deferred deletes must be dispatched before checking
    // the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

// ---- The viewer panel --------------------------------------------------------

struct Errors {
    // Every OnLineError, kept in arrival order as (message, number).
    QList<QPair<QString, int>> seen;
    explicit Errors(ctlHollis& c)
    {
        QObject::connect(&c, &ctlHollis::OnLineError, [this](const QString& m, int n) { seen.append({m, n}); });
    }
};

TEST(ViewerPanel, LineFeedsBecomeCrLf)
{
    EXPECT_EQ(LineFeedsToCrLf("a\nb\n"), "a\r\nb\r\n");
    // Every line feed gains a carriage return, even one already preceded by one.
    EXPECT_EQ(LineFeedsToCrLf("a\r\nb"), "a\r\r\nb");
    EXPECT_EQ(LineFeedsToCrLf(""), "");
}

TEST(ViewerPanel, KeepsItsSizeAndProperty)
{
    ctlHollis c;
    // The panel's size is fixed in twips: 6700 by 4000.
    EXPECT_EQ(c.size(), QSize(TwipsToPixelsX(6700), TwipsToPixelsY(4000)));
    c.resize(50, 900);
    // A resize is undone, and the fixed size stays.
    EXPECT_EQ(c.size(), QSize(TwipsToPixelsX(6700), TwipsToPixelsY(4000)));
    EXPECT_EQ(c.property("CompanyURL").toString(), kDefaultCompanyURL);
    int changed = 0;
    QObject::connect(&c, &ctlHollis::CompanyURLChanged, [&] { ++changed; });
    // setProperty returns true only for a declared property, and the change signal fires once.
    EXPECT_TRUE(c.setProperty("CompanyURL", "http://x.example"));
    EXPECT_EQ(c.CompanyURL(), "http://x.example");
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(c.findChild<QPlainTextEdit*>("Text1")->isReadOnly());
}

TEST(ViewerPanel, FetchesShowsAndReportsFailures)
{
    HostStandIn host;
    ASSERT_TRUE(host.ready) << host.failure.toStdString();
    host.put("/sel/week.txt", "one\ntwo\nthree\n");
    ctlHollis c;
    Errors errors(c);
    auto* text = c.findChild<QPlainTextEdit*>("Text1");
    // The file name is appended to CompanyURL: "/sel" with "week.txt" asks the host for
    // "/sel/week.txt".
    c.setCompanyURL(host.base() + "/sel");
    c.GetFile("week.txt");
    // The fetch is asynchronous, so the test waits for the text to arrive.
    ASSERT_TRUE(WaitFor([&] { return !c.DisplayText().isEmpty(); }));
    // DisplayText keeps the CRLF form while the editor shows plain line feeds.
    EXPECT_EQ(c.DisplayText(), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(text->toPlainText(), "one\ntwo\nthree\n");
    EXPECT_TRUE(errors.seen.isEmpty());

    c.GetFile("missing.txt");   // 404
    ASSERT_TRUE(WaitFor([&] { return !errors.seen.isEmpty(); }));
    // A missing file reports 1028 and leaves the last good text shown.
    EXPECT_EQ(errors.seen[0], qMakePair(QStringLiteral("Error in Downloading File."), 1028));
    EXPECT_EQ(text->toPlainText(), "one\ntwo\nthree\n");

    c.setCompanyURL("not an address");
    // An address that cannot be used fails at once with 1024: no waiting is needed for the second
    // error.
    c.GetFile("week.txt");
    ASSERT_EQ(errors.seen.size(), 2);
    EXPECT_EQ(errors.seen[1], qMakePair(QStringLiteral("Could Not Retrieve File."), 1024));

    // A completion with another tag changes nothing; the tag's case does not matter.
    QTemporaryDir dir;
    QFile other(dir.filePath("other.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("other\n");
    other.close();
    // A file written directly stands in for a download, so the completion handler can be called by
    // hand.
    c.AsyncReadComplete("SomeoneElse", other.fileName(), true);
    EXPECT_EQ(c.DisplayText(), "one\r\ntwo\r\nthree\r\n");
    // The tag is compared without regard to case: the upper-cased tag is still accepted.
    c.AsyncReadComplete(ctlHollis::RequestTag().toUpper(), other.fileName(), true);
    EXPECT_EQ(c.DisplayText(), "other\r\n");
    EXPECT_EQ(errors.seen.size(), 2);
}

} // namespace

} // namespace host_password_window_test_unit
