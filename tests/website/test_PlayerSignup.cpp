// The signup page's choices, checks and page, and its window.
#include "website/SignupFixture.h"

#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/WindowRegistry.h"
#include "core/frmOptions.h"
#include "platform/PrivateProfile.h"
#include "core/QStringPrinter.h"
#include "support/FileBytes.h"
#include "support/GoldenFile.h"
#include "support/TestProgramFolder.h"
#include "website/PlayerSignup.h"
#include "website/frmCreatePlayerSignup.h"

#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

// Declared here and called only by the last test, which then asks whether an opener for the signup
// window has been registered.
void RegisterWebsiteWindows();

namespace test_player_signup_unit {

namespace {

// Posting address handed to the page and check tests. The window tests never use it: they expect
// an address built from the MakerHost setting that ends in the same script path.
const QString kMakerScript = QStringLiteral("http://www.quillbrook.invalid/cgi-bin/VaskSignup2017.cgi");

// Runs the page lines through a PageWriter to get the exact bytes that the golden files hold. The
// create test compares the written file with this for the window's choices, so the window must
// produce its page from the same lines.
QByteArray PageBytes(const PlayerSignupChoices& c)
{
    PageWriter page;
    page.Lines(PlayerSignupPageLines(c));
    return page.Bytes();
}

// Joins the lines with plain newlines, so substring checks can match text within a line but say
// nothing about the writer's line endings or encoding.
QString PageText(const PlayerSignupChoices& c)
{
    return PlayerSignupPageLines(c).join(QLatin1Char('\n'));
}

// ---- The page -------------------------------------------------------------

TEST(SignupPage, EveryLineLeftOutMatchesItsExpectedPage)
{
    // NothingOffered leaves every field and pool line out. The golden file fixes the whole page,
    // and the checks below state what must be absent.
    const PlayerSignupChoices c = signup_fixture::NothingOffered(kMakerScript);
    ExpectGoldenBytes(PageBytes(c), QStringLiteral("website/signup-nothing.htm"));
    // Name, e-mail and favourite team only: no pool row, no tally, no total.
    const QString page = PageText(c);
    // Each of the four parts below comes only from an offered pool or an offered line, so none may
    // appear here.
    EXPECT_FALSE(page.contains(QLatin1String("TYPE=\"checkbox\"")));
    EXPECT_FALSE(page.contains(QLatin1String("tally")));
    EXPECT_FALSE(page.contains(QLatin1String("Total")));
    EXPECT_FALSE(page.contains(QLatin1String("Comments")));
}

// The Mixed choices combine required, optional and left-out lines, and this golden file pins the
// complete page for them.
TEST(SignupPage, MixedLinesMatchTheirExpectedPage)
{
    ExpectGoldenBytes(PageBytes(signup_fixture::Mixed(kMakerScript)), QStringLiteral("website/signup-mixed.htm"));
}

TEST(SignupPage, TextsTypedByTheAdministratorAreEscaped)
{
    // The posting address carries & and quotes so that the ACTION attribute's escaping is tested
    // too. The expected strings show that Mixed supplies a pool name, an e-mail and custom names
    // holding <, >, & and quotes.
    PlayerSignupChoices c = signup_fixture::Mixed(QStringLiteral("http://own.example/cgi-bin/s.cgi?a=1&b=\"2\""));
    const QString page = PageText(c);
    // The heading and the hidden Poolname field carry the same escaped name: < becomes &lt;, >
    // becomes &gt;, & becomes &amp; and " becomes &quot;.
    EXPECT_TRUE(page.contains(QLatin1String("<H1> Office &lt;Pool&gt; &amp; &quot;Co&quot;<BR>Player Signup 2017</H1>")));
    EXPECT_TRUE(page.contains(QLatin1String("NAME=\"Poolname\" VALUE=\"Office &lt;Pool&gt; &amp; &quot;Co&quot;\"")));
    EXPECT_TRUE(page.contains(QLatin1String("NAME=\"to\" VALUE=\"&lt;b&gt;boss&lt;/b&gt;@pool.example\"")));
    EXPECT_TRUE(page.contains(
        QLatin1String("ACTION=\"http://own.example/cgi-bin/s.cgi?a=1&amp;b=&quot;2&quot;\" METHOD=\"POST\"")));
    EXPECT_TRUE(page.contains(QLatin1String(
        "NAME=\"Custom1\" VALUE=\"&lt;script&gt;alert(2)&lt;/script&gt;\" onClick=\"tally()\">"
        "<B><FONT COLOR=\"black\">&lt;script&gt;alert(2)&lt;/script&gt;</FONT></B>")));
    // An apostrophe is written as &#39;, and the leading blank of the value is kept.
    EXPECT_TRUE(page.contains(QLatin1String("VALUE=\" Pick&#39;em &quot;Deluxe&quot; &amp; more\"")));
    // No unescaped script tag may survive anywhere on the page.
    EXPECT_FALSE(page.contains(QLatin1String("<script>alert")));
}

TEST(SignupPage, WithoutFeesThePoolsShowNoAmountsAndNoTally)
{
    PlayerSignupChoices c = signup_fixture::Mixed(kMakerScript);
    // With the fees line left out, pools still get their checkbox rows but no fee. The row must
    // end right after the caption and its trailing blank, with no dollar amount and no onClick
    // tally.
    c.fields[SignupFees] = SignupChoice::Left;
    const QString page = PageText(c);
    EXPECT_FALSE(page.contains(QLatin1String("tally")));
    EXPECT_FALSE(page.contains(QLatin1String("NAME=\"Total\"")));
    EXPECT_FALSE(page.contains(QLatin1Char('$')));
    EXPECT_TRUE(page.contains(QLatin1String(
        "<INPUT TYPE=\"checkbox\" NAME=\"Season\" VALUE=\"Sign Me Up\"><B><FONT COLOR=\"black\">Season Pool </FONT></B>"
        "</TD></TR>")));
}

// The tally adds the number typed, whatever its spelling: "010" is ten, not
// the old octal eight, and a pool left out adds nothing.
TEST(SignupPage, TallyAddsTheFeesOfTheIncludedPools)
{
    // Each included pool adds its fee as a plain number: High5 adds 10, Weekly adds 5.5 and
    // Bracket adds 7. SurvivorII is left out in Mixed, so it gets no line at all.
    const QString page = PageText(signup_fixture::Mixed(kMakerScript));
    EXPECT_TRUE(page.contains(QLatin1String("if (document.PickForm.High5.checked) Cost = Cost + 10;")));
    EXPECT_TRUE(page.contains(QLatin1String("if (document.PickForm.Weekly.checked) Cost = Cost + 5.5;")));
    EXPECT_TRUE(page.contains(QLatin1String("if (document.PickForm.Bracket.checked) Cost = Cost + 7;")));
    EXPECT_FALSE(page.contains(QLatin1String("document.PickForm.SurvivorII.checked")));
    EXPECT_FALSE(page.contains(QLatin1String("oops")));
}

// One fee case: name becomes the test's name, typed is the text as entered in a fee box, and shown
// is the expected dollar text.
struct FeeCase {
    const char* name;
    const char* typed;
    const char* shown;   // nullptr: not a number
};

class SignupFee : public ::testing::TestWithParam<FeeCase> {};

// A null shown means SignupFeeValue must refuse the text. Otherwise it must read a value that
// SignupFeeText formats exactly, for example "0.5" to 0.5 to "$.50", with no zero before the
// point.
TEST_P(SignupFee, ReadsAndShowsAsDollars)
{
    const FeeCase& f = GetParam();
    const std::optional<double> value = SignupFeeValue(QString::fromUtf8(f.typed));
    if (!f.shown) {
        EXPECT_FALSE(value.has_value());
        return;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(SignupFeeText(*value), QLatin1String(f.shown));
}

// Blanks around the number are accepted and values are rounded to cents: "2.345" gives "$2.35". A
// negative value puts its sign before the dollar. A dollar sign, comma, exponent, second point or
// any trailing text makes the fee not a number.
INSTANTIATE_TEST_SUITE_P(
    Signup, SignupFee,
    ::testing::Values(FeeCase{"Zero", "0", "$.00"}, FeeCase{"Whole", "10", "$10.00"},
                      FeeCase{"Cents", "12.5", "$12.50"}, FeeCase{"BelowOne", "0.5", "$.50"},
                      FeeCase{"LeadingPoint", ".25", "$.25"}, FeeCase{"Blanks", " 7 ", "$7.00"},
                      FeeCase{"LeadingZero", "010", "$10.00"}, FeeCase{"Rounded", "2.345", "$2.35"},
                      FeeCase{"Large", "1234", "$1234.00"}, FeeCase{"Negative", "-5", "-$5.00"},
                      FeeCase{"Empty", "", nullptr}, FeeCase{"Word", "ten", nullptr},
                      FeeCase{"DollarSign", "$10", nullptr}, FeeCase{"Comma", "1,000", nullptr},
                      FeeCase{"TwoPoints", "1.2.3", nullptr}, FeeCase{"Exponent", "1e3", nullptr},
                      FeeCase{"Script", "1;alert(1)", nullptr}),
    [](const ::testing::TestParamInfo<FeeCase>& i) { return std::string(i.param.name); });

// ---- The checks of "Create Page" -----------------------------------------

struct CheckCase {
    // One check case: change is applied to the Mixed choices, message is the expected refusal
    // (empty when the choices pass), and title is the expected dialog title.
    const char* name;
    std::function<void(PlayerSignupChoices&)> change;
    const char* message;   // empty: passes
    const char* title;
};

class SignupChecks : public ::testing::TestWithParam<CheckCase> {};

// CheckSignupChoices reports only the first problem it finds. Cases that break several things at
// once therefore pin the order: manager e-mail, then pool name, then custom names, then fees.
TEST_P(SignupChecks, RefuseInOrder)
{
    const CheckCase& k = GetParam();
    PlayerSignupChoices c = signup_fixture::Mixed(kMakerScript);
    k.change(c);
    const SignupRefusal r = CheckSignupChoices(c);
    EXPECT_EQ(r.message, QString::fromUtf8(k.message));
    EXPECT_EQ(r.title, QString::fromUtf8(k.title));
}

// These texts must match the refusals character for character. The window test also compares them
// with the prompts that are actually shown.
const char kNeedEmail[] = "You need to put in the email address of the managers confirmations";
const char kNeedPool[] = "You need to enter the nameof your pool";
const char kNeedCustom[] = "You need to enter the nameof your custom pool";
const char kComma[] = "Remove comma from Custom Pool name";

INSTANTIATE_TEST_SUITE_P(
    Signup, SignupChecks,
    ::testing::Values(
        CheckCase{"AllFilled", [](PlayerSignupChoices&) {}, "", ""},
        CheckCase{"NoEmailComesFirst",
                  [](PlayerSignupChoices& c) {
                      // The pool name and a custom name are broken as well, yet the e-mail refusal
                      // must be the one reported.
                      c.managerEmail.clear();
                      c.poolName.clear();
                      c.customNames[0].clear();
                  },
                  kNeedEmail, "Need Managers Email Address"},
        CheckCase{"EmailOfSpacesPasses", [](PlayerSignupChoices& c) { c.managerEmail = "  "; }, "", ""},
        CheckCase{"NoPoolNameBeforeCustomNames",
                  [](PlayerSignupChoices& c) {
                      // Both are empty, but the pool name is checked before any custom name.
                      c.poolName.clear();
                      c.customNames[0].clear();
                  },
                  kNeedPool, "Need Name Of Pool"},
        CheckCase{"RequiredCustomWithoutName", [](PlayerSignupChoices& c) { c.customNames[0].clear(); },
                  kNeedCustom, "Need Name Of Custom pool"},
        CheckCase{"OptionalCustomWithoutName", [](PlayerSignupChoices& c) { c.customNames[2].clear(); },
                  kNeedCustom, "Need Name Of Custom pool"},
        CheckCase{"CustomLeftOutNeedsNoName",
                  [](PlayerSignupChoices& c) {
                      // Custom 2 is left out, so its name is not checked, even with a comma in it.
                      c.pools[SignupCustom2] = SignupChoice::Left;
                      c.customNames[1] = "a, b";
                  },
                  "", ""},
        CheckCase{"CustomNameOfSpacesPasses", [](PlayerSignupChoices& c) { c.customNames[1] = "   "; }, "", ""},
        CheckCase{"CommaInCustomName", [](PlayerSignupChoices& c) { c.customNames[1] = "Picks, Inc"; }, kComma, ""},
        CheckCase{"EarlierCustomFirst",
                  [](PlayerSignupChoices& c) {
                      // Custom 1's comma is reported before Custom 2's missing name. Each custom
                      // pool is checked in turn for both an empty name and a comma before the next
                      // one is looked at.
                      c.customNames[0] = "a,b";
                      c.customNames[1].clear();
                  },
                  kComma, ""},
        CheckCase{"FeeNotANumber", [](PlayerSignupChoices& c) { c.fees[SignupWeekly] = "5 bucks"; },
                  "The fee of the Weekly pool is not a number. Enter the fee in dollars, like 10 or 12.50.",
                  "Need Pool Fee"},
        CheckCase{"EmptyFeeOfCustomPool", [](PlayerSignupChoices& c) { c.fees[SignupCustom3].clear(); },
                  "The fee of the Custom 3 pool is not a number. Enter the fee in dollars, like 10 or 12.50.",
                  "Need Pool Fee"},
        CheckCase{"CustomNamesCheckedBeforeFees",
                  [](PlayerSignupChoices& c) {
                      // The Season fee would be refused, but the comma in Custom 3's name comes
                      // first.
                      c.fees[SignupSeason] = "x";
                      c.customNames[2] = "x,y";
                  },
                  kComma, ""},
        CheckCase{"FeeOfPoolLeftOutIgnored", [](PlayerSignupChoices& c) { c.fees[SignupMargin] = "x"; }, "", ""},
        CheckCase{"FeesIgnoredWithoutFeeLine",
                  [](PlayerSignupChoices& c) {
                      // With the fees line left out, no fee text is read, so "x" passes.
                      c.fields[SignupFees] = SignupChoice::Left;
                      c.fees[SignupSeason] = "x";
                  },
                  "", ""}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

// ---- Where the page posts --------------------------------------------------

TEST(SignupPosting, FollowsTheHostSettingExactly)
{
    // An empty host setting posts nowhere, with an empty address. Only an exact match with the
    // maker's host name posts to the maker's script. Any other text, including the same name in
    // other case or a single blank, is an own host with an empty address.
    const QString maker = MakerHostName();
    EXPECT_EQ(SignupPostingFor("", maker, kMakerScript).host, SignupHost::None);
    EXPECT_EQ(SignupPostingFor("", maker, kMakerScript).address, "");
    EXPECT_EQ(SignupPostingFor(maker, maker, kMakerScript).host, SignupHost::Maker);
    EXPECT_EQ(SignupPostingFor(maker, maker, kMakerScript).address, kMakerScript);
    // Case counts, and a host of blanks is a host.
    EXPECT_EQ(SignupPostingFor(maker.toUpper(), maker, kMakerScript).host, SignupHost::Own);
    EXPECT_EQ(SignupPostingFor(" ", maker, kMakerScript).host, SignupHost::Own);
    EXPECT_EQ(SignupPostingFor("http://mine.example", maker, kMakerScript).address, "");
}

// ---- The window -------------------------------------------------------------

class SignupWindow : public ::testing::Test {
protected:
    // prepare ties a temporary program folder to the AppState. SetUp then adds the Webpages
    // folder, which is where the page is written.
    TestProgramFolder pf;
    AppState s;

    void SetUp() override
    {
        pf.prepare(s);
        QDir(pf.dir.path()).mkdir("Webpages");
    }

    // Load reads this Host entry in the Options section of the folder's settings file, so tests
    // must call this before Load.
    void SetHost(const QString& host)
    {
        platform::WritePrivateProfileString("Options", "Host", host, pf.ini());
    }

    // A missing control fails the test and prints its name, but the null pointer is still returned
    // to the caller.
    template <typename T>
    static T* Find(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Option buttons are named by their line's control and an index in parentheses, such as
    // "opfees(1)". The tests below show index 2 checked for a left-out line, index 0 hidden where
    // only Y and N are offered, and index 1 hidden where only Req. and N are offered.
    static QRadioButton* Option(QWidget& w, const char* line, int index)
    {
        return Find<QRadioButton>(w, QStringLiteral("%1(%2)").arg(QLatin1String(line)).arg(index));
    }
    static void Type(QWidget& w, const QString& box, const QString& text) { Find<QLineEdit>(w, box)->setText(text); }
    static void Create(QWidget& w) { Find<QPushButton>(w, "cmdcreatesignuppage")->click(); }

    // The single page file that Create writes; it should exist only after a create that passes
    // every check.
    QString PagePath() const { return pf.path("Webpages/signup2017.htm"); }
    // Prompts of every dialog the platform layer has recorded, in the order shown, so one list can
    // check a whole sequence of refusals.
    QStringList Prompts() const
    {
        QStringList out;
        for (const platform::ShownDialog& d : platform::ShownDialogs())
            out << d.prompt;
        return out;
    }
};

// The Host setting equals the maker's host, so no warning dialog is expected while the window
// loads.
TEST_F(SignupWindow, OpensWithEveryLineLeftOutAndTheRightChoicesOffered)
{
    SetHost(MakerHostName());
    frmCreatePlayerSignup w(s);
    w.Load();
    EXPECT_EQ(w.windowTitle(), "Player Signup 2017");
    for (int f = 0; f < kSignupFieldCount; ++f)
        EXPECT_TRUE(Option(w, SignupFieldLineOf(f).control, 2)->isChecked()) << SignupFieldLineOf(f).control;
    for (int p = 0; p < kSignupPoolCount; ++p) {
        EXPECT_TRUE(Option(w, SignupPoolLineOf(p).control, 2)->isChecked()) << SignupPoolLineOf(p).control;
        EXPECT_EQ(Option(w, SignupPoolLineOf(p).control, 2)->text(), SignupPoolLineOf(p).caption);
        // Each pool's fee box starts at "0", which SignupFeeValue reads as 0.
        EXPECT_EQ(Find<QLineEdit>(w, SignupPoolLineOf(p).feeBox)->text(), "0");
    }
    // Password offers Req. and N; fees and comment Y and N.
    EXPECT_TRUE(Option(w, "oppassword", 1)->isHidden());
    EXPECT_FALSE(Option(w, "oppassword", 0)->isHidden());
    EXPECT_TRUE(Option(w, "opfees", 0)->isHidden());
    EXPECT_TRUE(Option(w, "opcomment", 0)->isHidden());
    EXPECT_FALSE(Option(w, "opcomment", 1)->isHidden());
    EXPECT_EQ(Option(w, "oprealname", 2)->text(), "Real Name");
    // The three custom-name boxes start empty, so offering a custom pool needs a name before the
    // page can be made.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(Find<QLineEdit>(w, QStringLiteral("txtpoolname%1").arg(k))->text(), "");
}

// One host case: host is the Host setting ("maker" is replaced by MakerHostName()). warned says
// whether the one information dialog appears, boxShown whether Label5 and txthost are visible, and
// makerScript whether the posting address comes from MakerHost.
struct HostCase {
    const char* name;
    const char* host;   // "maker": the maker's host name
    bool warned;
    bool boxShown;
    bool makerScript;
};

class SignupWindowLoad : public SignupWindow, public ::testing::WithParamInterface<HostCase> {};

TEST_P(SignupWindowLoad, TakesThePostingAddressFromTheHostSetting)
{
    const HostCase& h = GetParam();
    const QString host = QLatin1String(h.host) == QLatin1String("maker") ? MakerHostName() : QString::fromUtf8(h.host);
    SetHost(host);
    // MakerHost has a port and a trailing slash. The expected address shows the script path joined
    // after that slash without doubling it.
    platform::WritePrivateProfileString("Options", "MakerHost", "http://maker.example:8080/", pf.ini());
    frmCreatePlayerSignup w(s);
    w.Load();
    if (h.warned) {
        ASSERT_EQ(platform::ShownDialogs().size(), 1);
        EXPECT_EQ(platform::ShownDialogs()[0].prompt, "You didn't select who the Host is in the Options Screen");
        EXPECT_EQ(platform::ShownDialogs()[0].title, "Player Signup Form");
        EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Information);
    } else {
        EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    }
    EXPECT_EQ(Find<QLabel>(w, "Label5")->isHidden(), !h.boxShown);
    EXPECT_EQ(Find<QLineEdit>(w, "txthost")->isHidden(), !h.boxShown);
    // Only the exact maker host yields a posting address; every other case leaves it empty.
    EXPECT_EQ(w.Choices().postingAddress,
              h.makerScript ? QStringLiteral("http://maker.example:8080/cgi-bin/VaskSignup2017.cgi") : QString());
}

// The maker's name in capitals counts as an own host: no warning, the host box shown, and no maker
// script.
INSTANTIATE_TEST_SUITE_P(Signup, SignupWindowLoad,
                         ::testing::Values(HostCase{"NoHost", "", true, false, false},
                                           HostCase{"MakersHost", "maker", false, false, true},
                                           HostCase{"MakersHostOtherCase", "WWW.QUILLBROOK.INVALID", false, true,
                                                    false},
                                           HostCase{"OwnHost", "http://mine.example/", false, true, false}),
                         [](const ::testing::TestParamInfo<HostCase>& i) { return std::string(i.param.name); });

// Custom 1 is set to Yes and fees to Yes. Each Create below fills in one more gap, so five clicks
// yield five different refusals in check order, and none of them writes or opens the page.
TEST_F(SignupWindow, CreatePageChecksInOrderThenWritesAndOpensThePage)
{
    SetHost(MakerHostName());
    frmCreatePlayerSignup w(s);
    w.Load();
    Option(w, "opcustom1", 1)->click();
    Option(w, "opfees", 1)->click();

    Create(w);
    Type(w, "txtemail", " ");   // spaces pass
    Create(w);
    Type(w, "txtnameOfpool", "Office Pool");
    Create(w);
    Type(w, "txtpoolname1", "Side, Bets");
    Create(w);
    // A name of blanks passes the custom-name check, so the fee "five" is the next thing refused.
    Type(w, "txtpoolname1", "   ");
    Type(w, "txtcustom1", "five");
    Create(w);
    EXPECT_EQ(Prompts(), (QStringList{kNeedEmail, kNeedPool, kNeedCustom, kComma,
                                      "The fee of the Custom 1 pool is not a number. Enter the fee in dollars, like "
                                      "10 or 12.50."}));
    // The comma refusal has an empty title, and the dialog then shows the program's title instead.
    EXPECT_EQ(platform::ShownDialogs()[3].title, "Quillbrook2017");   // the program's title
    EXPECT_EQ(platform::ShownDialogs()[3].style, platform::OKOnly | platform::Information);
    EXPECT_FALSE(QFileInfo::exists(PagePath()));
    EXPECT_TRUE(platform::ShellOpens().isEmpty());

    // Recorded dialogs are cleared so that the next check sees only what the passing create shows.
    platform::ClearShownDialogs();
    Type(w, "txtcustom1", "5");
    // Showing the window makes the isVisible check below say that Create does not close it.
    w.show();
    Create(w);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_TRUE(w.isVisible());   // the window stays open
    ASSERT_EQ(platform::ShellOpens().size(), 1);
    EXPECT_TRUE(platform::ShellOpens()[0].endsWith("Webpages/signup2017.htm"));
    // The file on disk must equal the page lines for the window's current choices, byte for byte.
    EXPECT_EQ(FileBytes(PagePath()), PageBytes(w.Choices()));
}

TEST_F(SignupWindow, ClearResetsEverythingButThePostingAddress)
{
    SetHost(MakerHostName());
    frmCreatePlayerSignup w(s);
    w.Load();
    const QString posting = w.Choices().postingAddress;
    ASSERT_FALSE(posting.isEmpty());
    Type(w, "txtnameOfpool", "Office Pool");
    Type(w, "txtemail", "boss@pool.example");
    Type(w, "txtpoolname2", "Side");
    Type(w, "txtseason", "10");
    Option(w, "opseason", 0)->click();
    Option(w, "opfees", 1)->click();

    Find<QPushButton>(w, "cmdclear")->click();
    const PlayerSignupChoices c = w.Choices();
    // A default-constructed PlayerSignupChoices is the baseline that Clear must restore.
    const PlayerSignupChoices fresh;
    EXPECT_EQ(c.fields, fresh.fields);
    EXPECT_EQ(c.pools, fresh.pools);
    EXPECT_EQ(c.fees, fresh.fees);
    EXPECT_EQ(c.customNames, fresh.customNames);
    EXPECT_EQ(c.poolName, "");
    EXPECT_EQ(c.managerEmail, "");
    // The posting address comes from the Host setting at Load and must survive Clear.
    EXPECT_EQ(c.postingAddress, posting);
}

// The hint needs neither Load nor a Host setting. Its prompt lines are joined with CRLF, so it is
// split on "\r\n" for comparison.
TEST_F(SignupWindow, HintShowsTheHelpfulHints)
{
    frmCreatePlayerSignup w(s);
    Find<QPushButton>(w, "cmdhint")->click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Some Helpful Hints");
    EXPECT_EQ(platform::ShownDialogs()[0].prompt.split("\r\n"),
              (QStringList{"If you set a option as Required, the player has to select the pool or enter info in the "
                           "textbox before the signup goes through",
                           "", "Required means included and required", "Yes means included, not required,",
                           "No means Not Included", "",
                           " After you import players, a file is created in your TxtFiles directory(signup2017.csv) "
                           "that you can import into Excel that has all the player information"}));
}

TEST_F(SignupWindow, CancelWritesNothingAndTheNextOpeningStartsAfresh)
{
    SetHost(MakerHostName());
    // A snapshot of the settings file, taken before the window exists, so the check below can show
    // Cancel saved nothing.
    const QByteArray settings = FileBytes(pf.ini());
    {
        frmCreatePlayerSignup w(s);
        w.Load();
        Type(w, "txtnameOfpool", "Office Pool");
        Option(w, "opweekly", 1)->click();
        // Command1 closes the window with QDialog::Rejected and leaves no page file.
        Find<QPushButton>(w, "Command1")->click();
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(QFileInfo::exists(PagePath()));
    EXPECT_EQ(FileBytes(pf.ini()), settings);
    frmCreatePlayerSignup again(s);
    again.Load();
    // Weekly is back to left out and the pool name is empty, so choices are not carried from one
    // opening to the next.
    EXPECT_EQ(again.Choices().pools[SignupWeekly], SignupChoice::Left);
    EXPECT_EQ(again.Choices().poolName, "");
}

TEST_F(SignupWindow, APageThatCannotBeWrittenIsReportedAndNotOpened)
{
    SetHost(MakerHostName());
    // A folder in the page's place makes the write fail.
    ASSERT_TRUE(QDir(pf.dir.path()).mkpath("Webpages/signup2017.htm"));   // a folder in the page's place
    frmCreatePlayerSignup w(s);
    w.Load();
    // Every line is left out, so only the pool name and e-mail are needed for the checks to pass
    // and the write to be attempted.
    Type(w, "txtnameOfpool", "Office Pool");
    Type(w, "txtemail", "boss@pool.example");
    Create(w);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    // The failure shows one exclamation dialog starting "Cannot write ", and nothing is opened in
    // the shell.
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.startsWith("Cannot write "));
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Exclamation);
    EXPECT_TRUE(platform::ShellOpens().isEmpty());
}

TEST(SignupRegistration, ThePoolOptionsCanOpenTheWindow)
{
    // Registration is called before the check so that the pool options window can open this one by
    // name.
    RegisterWebsiteWindows();
    EXPECT_TRUE(HasWindowOpener("frmCreatePlayerSignup"));
}

} // namespace

} // namespace test_player_signup_unit
