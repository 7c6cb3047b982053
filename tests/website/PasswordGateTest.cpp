// The password gate page and its animated look: golden pages for every look
// and animation, the head's transition, the contact link, the roller
// coaster's text file, and the passwords that cannot name a page.
#include "core/PageHelpers.h"
#include "support/GoldenFile.h"
#include "website/GateAttractions.h"
#include "website/PasswordGate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace password_gate_test_unit {

namespace {

// A quote, angle brackets and an ampersand, so the escaped heading can be checked.
const QString kTitle = QStringLiteral("Office \"Big\" <Pool> & Co");

// Fixes transition 1 and a contact padded with blanks, so the trimming of the contact can be seen.
PasswordGateInputs Inputs(int look, int animation)
{
    PasswordGateInputs in;
    in.look = look;
    in.animation = animation;
    in.transition = 1;
    in.contact = QStringLiteral("  keeper@pool.test  ");
    in.poolTitle = kTitle;
    return in;
}

// Returns the folder path ending in '/', in the form the writers take.
QString Folder(const QTemporaryDir& dir)
{
    return dir.path() + QLatin1Char('/');
}

// Joins the written lines with '\n' so checks can match text across lines.
QString Text(const PageWriter& page)
{
    return page.lines().join(QLatin1Char('\n'));
}

// Each look and each animation against its golden page.
struct GoldenCase {
    const char* name;
    int look;
    int animation;
};

class GatePageGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GatePageGolden, MatchesGoldenPage)
{
    QTemporaryDir dir;
    const GoldenCase c = GetParam();
    // The password "tundra" must not appear in the page, whatever the look.
    ASSERT_TRUE(WritePasswordGate(Folder(dir), QStringLiteral("tundra"), Inputs(c.look, c.animation)));
    ExpectGoldenBytes(ReadWholeFile(dir.filePath(kGatePageFile)),
                      QStringLiteral("website/gate-%1.htm").arg(QLatin1String(c.name)));
    // Whatever the look, the password is in no page.
    EXPECT_FALSE(ReadWholeFile(dir.filePath(kGatePageFile)).contains("tundra"));
    // The ride text file is written only for the roller-coaster animation.
    EXPECT_EQ(QFile::exists(dir.filePath(kRideTextFile)), c.look == kGateAnimation && c.animation == kRollerCoaster);
}

// Nine looks: the two fixed pictures and the seven animations, each with its own golden page.
INSTANTIATE_TEST_SUITE_P(Looks, GatePageGolden,
                         ::testing::Values(GoldenCase{"pool-lady", kGatePoolLady, 6},
                                           GoldenCase{"pool-party", kGatePoolParty, 6},
                                           GoldenCase{"tunnel-inside", kGateAnimation, kTunnelInside},
                                           GoldenCase{"tunnel-outside", kGateAnimation, kTunnelOutside},
                                           GoldenCase{"solid-maze", kGateAnimation, kSolidMaze},
                                           GoldenCase{"dominoe-maze", kGateAnimation, kDominoeMaze},
                                           GoldenCase{"roller-coaster", kGateAnimation, kRollerCoaster},
                                           GoldenCase{"page-flips", kGateAnimation, kPageFlips},
                                           GoldenCase{"mosaic", kGateAnimation, kMosaic}),
                         [](const auto& info) {
                             // gtest names allow only letters, digits and underscores, so the
                             // hyphens are removed; "pool-lady" becomes "poollady".
                             QString n = QLatin1String(info.param.name);
                             return n.remove(QLatin1Char('-')).toStdString();
                         });

TEST(PasswordGate, TransitionLineFollowsPWTrans)
{
    // PWTrans 0 must give no Page-Enter line in any letter case, and 2 must give the RevealTrans
    // line shown.
    for (const auto& [trans, expected] : {std::pair{0, ""}, std::pair{2, "RevealTrans(Duration=4,Transition=0)"}}) {
        PageWriter page;
        WriteGateKeeperHead(page, trans);
        const QString text = Text(page);
        if (*expected)
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << trans;
        else
            EXPECT_FALSE(text.contains(QLatin1String("Page-Enter"), Qt::CaseInsensitive)) << trans;
        // The title stays the same whatever the transition.
        EXPECT_TRUE(text.contains(QLatin1String("<TITLE> THE FUN SITE </TITLE>")));
    }
}

TEST(PasswordGate, ContactMailLinkIsTrimmedAndEscaped)
{
    struct Case {
        QString contact, link;
    };
    // An empty contact still yields a mailto link, surrounding blanks are trimmed, and a quote and
    // angle brackets are escaped.
    for (const Case& c : {Case{QString(), QStringLiteral("<A HREF=\"mailto:\">")},
                          Case{QStringLiteral(" a@b.test "), QStringLiteral("<A HREF=\"mailto:a@b.test\">")},
                          Case{QStringLiteral("x\"><script>@b.test"),
                               QStringLiteral("<A HREF=\"mailto:x&quot;&gt;&lt;script&gt;@b.test\">")}}) {
        PageWriter page;
        WritePasswordForm(page, c.contact, false);
        EXPECT_TRUE(Text(page).contains(c.link)) << c.contact.toStdString();
    }
}

TEST(GateAttractions, NoAnimationSelectedKeepsTitleFormAndCredit)
{
    PageWriter page;
    // -1 selects no animation; the page still carries the escaped heading, the credit and the
    // button, but no applet.
    WritePasswordGateLines(page, Inputs(kGateAnimation, -1));
    const QString text = Text(page);
    EXPECT_FALSE(text.contains(QLatin1String("<applet")));
    EXPECT_TRUE(text.contains(QLatin1String("CLASS=headinghl>Office &quot;Big&quot; &lt;Pool&gt; &amp; Co</DIV>")));
    EXPECT_TRUE(text.contains(QLatin1String("Java Animation By")));
    EXPECT_TRUE(text.contains(QLatin1String("gatekeeperbutton")));
}

TEST(GateAttractions, RideTextCarriesThePoolTitle)
{
    QTemporaryDir dir;
    // Three lines ending in CRLF, with the pool title placed after "WELCOME TO ".
    ASSERT_TRUE(WriteRideTextFile(Folder(dir), QStringLiteral("Tundra Pool")));
    EXPECT_EQ(ReadWholeFile(dir.filePath(kRideTextFile)),
              QByteArray("[] WELCOME TO Tundra Pool\r\n[]The WILDEST MOST EXCITING  POOL IN THE WORLD\r\n"
                         "[]ENJOY THE RIDE!!\r\n"));
}

// A password naming the home page may hold none of the characters that file
// names refuse, nor a control character: the gate refuses before writing.
struct PasswordCase {
    const char* name;
    QString password;
    bool accepted;
};

class PasswordNamesPage : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordNamesPage, RefusedBeforeAnyPageIsWritten)
{
    const PasswordCase c = GetParam();
    // An empty problem text means the password is accepted.
    EXPECT_EQ(PasswordPageProblem(c.password).isEmpty(), c.accepted);
    QTemporaryDir dir;
    const StoreResult r = WritePasswordGate(Folder(dir), c.password, Inputs(kGatePoolLady, 0));
    EXPECT_EQ(bool(r), c.accepted);
    // A refused password leaves no gate page at all, not even a partial one.
    EXPECT_EQ(QFile::exists(dir.filePath(kGatePageFile)), c.accepted);
    if (!c.accepted) {
        EXPECT_TRUE(r.error.contains(QLatin1String("cannot name a page")));
        // A blank password is skipped because any text contains the empty string, so the echo
        // check would always fail.
        if (!c.password.trimmed().isEmpty())
            EXPECT_FALSE(r.error.contains(c.password.trimmed()));
    }
}

// "../secret" is refused for its slash, while ".." alone and a password with blanks around it
// pass. Tab and newline inside are refused as control characters.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordNamesPage,
    ::testing::Values(PasswordCase{"plain", QStringLiteral("Tundra"), true},
                      PasswordCase{"empty", QString(), true},
                      PasswordCase{"blanks_around", QStringLiteral("  tundra  "), true},
                      PasswordCase{"dots", QStringLiteral(".."), true},
                      PasswordCase{"slash", QStringLiteral("../secret"), false},
                      PasswordCase{"backslash", QStringLiteral("a\\b"), false},
                      PasswordCase{"colon", QStringLiteral("c:x"), false},
                      PasswordCase{"star", QStringLiteral("a*"), false},
                      PasswordCase{"question", QStringLiteral("a?"), false},
                      PasswordCase{"quote", QStringLiteral("a\"b"), false},
                      PasswordCase{"angles", QStringLiteral("<a>"), false},
                      PasswordCase{"bar", QStringLiteral("a|b"), false},
                      PasswordCase{"tab_inside", QStringLiteral("a\tb"), false},
                      PasswordCase{"newline_inside", QStringLiteral("a\nb"), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

} // namespace password_gate_test_unit
