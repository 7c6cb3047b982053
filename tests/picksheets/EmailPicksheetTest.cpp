// The e-mail picksheet: its text (the import's contract), its two files and
// the clipboard, and its window.
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "picksheets/EmailPicksheet.h"
#include "picksheets/frmEMail.h"
#include "platform/PrivateProfile.h"
#include "support/FileBytes.h"
#include "support/TestProgramFolder.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QMap>
#include <QPushButton>
#include <QTextCursor>

#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace email_picksheet_test_unit {

// Lines shown as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Team codes used both to fill game records and to index the location table.
constexpr int Buffalo = 4, Dallas = 8, Denver = 9, Miami = 16, Giants = 20, Oakland = 22;
// The 32-dash separator line that closes the head and every block.
const QString kSep = QString(32, QLatin1Char('-'));

// Returns the same function-static table of built-in locations on every call. It is filled once,
// on the first call, for all kTeamTextCodes codes, so the expected lines and the sheet under test
// read the same names.
QString (&Locations())[kTeamTextCodes]
{
    static TeamNameTables tables = [] {
        TeamNameTables t;
        for (int code = 0; code < kTeamTextCodes; ++code)
            t.TeamLocations[code] = BuiltInTeamLocation(code);
        return t;
    }();
    return tables.TeamLocations;
}

// Writes teams and spreads only, at (slot, week - 1). A team left at 0 makes a slot with one team
// missing, which the sheet skips.
void Put(SeasonSchedule& s, int week, int slot, int away, int home, float awaySpread = 0, float homeSpread = 0)
{
    GameRecord& g = s.at(slot, week - 1);
    g.AwayTeam = static_cast<quint8>(away);
    g.HomeTeam = static_cast<quint8>(home);
    g.AwaySpread = awaySpread;
    g.HomeSpread = homeSpread;
}

// Lines 1 to 8 of every text: introduction, empty line, week, name,
// password, the CAPS note between two separators.
QStringList Head(int week, bool password = true)
{
    QStringList l{QStringLiteral("Intro"), QString(), QStringLiteral("Week=%1").arg(week), QStringLiteral("Name=")};
    // Without the password line the head has seven lines instead of eight; every expected text is
    // built on this.
    if (password)
        l << QStringLiteral("Password=");
    return l << kSep << QStringLiteral("Home Team is in CAPS") << kSep;
}

// Options for week with the introduction "Intro" and everything else at its default. Cases that
// change nothing still show spread lines, so spreads are on by default.
EmailSheetOptions Plain(int week)
{
    EmailSheetOptions o;
    o.introduction = QStringLiteral("Intro");
    o.week = week;
    return o;
}

// Ends every line, the last included, with CR LF in Latin-1. These are the bytes the files and the
// clipboard are compared against.
QByteArray CrLf(const QStringList& lines)
{
    QByteArray b;
    for (const QString& l : lines)
        b += l.toLatin1() + "\r\n";
    return b;
}

// ---------------------------------------------------------------------------
// The text

struct TextCase {
    const char* name;
    // Fills the games of week 2, the week Plain(2) asks for.
    std::function<void(SeasonSchedule&)> season;   // games of week 2
    std::function<void(EmailSheetOptions&)> options;
    // Expected lines after the head, separators included.
    QStringList body;                               // lines after the head
};

class EmailTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(EmailTextTest, GivesTheLinesAfterTheHead)
{
    const TextCase& c = GetParam();
    SeasonSchedule s{};
    c.season(s);
    EmailSheetOptions o = Plain(2);
    c.options(o);
    // The expected head follows the case's own includePassword, so only the NoPassword case drops
    // that line.
    EXPECT_EQ(EmailPicksheetLines(s, Locations(), o), Head(2, o.includePassword) + c.body);
}

void TwoGames(SeasonSchedule& s)
{
    // A spread set on one side marks the other side as favourite. A home spread of 6.5 gives
    // "*Miami Favored by 6.5*", and an away spread of 10 gives "*OAKLAND Favored by 10*". The home
    // team is always in capitals.
    Put(s, 2, 0, Miami, Buffalo, 0, 6.5f);       // Miami favoured by 6.5
    Put(s, 2, 15, Denver, Oakland, 10, 0);      // Oakland favoured by 10
}
// Leaves Plain's options as they are.
void NoChange(EmailSheetOptions&) {}

const TextCase kTextCases[] = {
    {"VisitorAndHomeFavoured", TwoGames, NoChange,
     {"*Miami Favored by 6.5*", "Game01= Miami BUFFALO", kSep, "*OAKLAND Favored by 10*", "Game02= Denver OAKLAND",
      kSep}},
    {"ConfidencePool", TwoGames, [](EmailSheetOptions& o) { o.confidencePoints = true; o.includeSpreads = false; },
     {"Game01= Miami BUFFALO", "CPts01= 1", kSep, "Game02= Denver OAKLAND", "CPts02= 1", kSep}},
    {"SlotWithOneTeamLeftOut",
     [](SeasonSchedule& s) {
         // Slots 1 and 2 each lack a team and are skipped. Numbering stays consecutive, so slot 3
         // becomes Game02.
         Put(s, 2, 0, Miami, Buffalo);
         Put(s, 2, 1, 0, Dallas);
         Put(s, 2, 2, Giants, 0);
         Put(s, 2, 3, Denver, Oakland);
     },
     [](EmailSheetOptions& o) { o.includeSpreads = false; },
     {"Game01= Miami BUFFALO", kSep, "Game02= Denver OAKLAND", kSep}},
    {"NoSpreadsEnteredIncluded",
     [](SeasonSchedule& s) {
         // Numbering starts at Game01 whatever the first used slot. Both no spread and equal
         // spreads of 3 and 3 give the Pick-Em note.
         Put(s, 2, 4, Miami, Buffalo);
         Put(s, 2, 5, Giants, Dallas, 3, 3);
     },
     NoChange,
     {"*Game is a Pick-Em*", "Game01= Miami BUFFALO", kSep, "*Game is a Pick-Em*", "Game02= NY Giants DALLAS",
      kSep}},
    {"NoSpreadsEnteredExcluded", [](SeasonSchedule& s) { Put(s, 2, 4, Miami, Buffalo); },
     [](EmailSheetOptions& o) { o.includeSpreads = false; }, {"Game01= Miami BUFFALO", kSep}},
    {"NoPassword", [](SeasonSchedule& s) { Put(s, 2, 4, Miami, Buffalo); },
     [](EmailSheetOptions& o) {
         // Spreads are off too, so only the password line differs from the head.
         o.includePassword = false;
         o.includeSpreads = false;
     },
     {"Game01= Miami BUFFALO", kSep}},
    {"MondayTiebreaker", [](SeasonSchedule&) {}, [](EmailSheetOptions& o) { o.mondayTiebreaker = true; },
     {"Tiebreaker= 0", kSep}},
    {"SurvivorI", [](SeasonSchedule&) {}, [](EmailSheetOptions& o) { o.survivor = true; }, {"Survivor= None", kSep}},
    {"SurvivorII", [](SeasonSchedule&) {}, [](EmailSheetOptions& o) { o.survivor2 = true; },
     {"SurvivorII= None", kSep}},
    {"Margin", [](SeasonSchedule&) {}, [](EmailSheetOptions& o) { o.margin = true; }, {"Margin= None", kSep}},
    {"High5", [](SeasonSchedule&) {}, [](EmailSheetOptions& o) { o.high5 = true; },
     {"High5", "Pick1= None", "Pick2= None", "Pick3= None", "Pick4= None", "Pick5= None", kSep}},
    {"EveryBlockInOrder", [](SeasonSchedule& s) { Put(s, 2, 7, Miami, Buffalo); },
     [](EmailSheetOptions& o) {
         o.includeSpreads = false;
         // Turns every optional block on to fix their order: tiebreaker, survivor, survivor II,
         // margin, high five.
         o.mondayTiebreaker = o.survivor = o.survivor2 = o.margin = o.high5 = true;
     },
     {"Game01= Miami BUFFALO", kSep, "Tiebreaker= 0", kSep, "Survivor= None", kSep, "SurvivorII= None", kSep,
      "Margin= None", kSep, "High5", "Pick1= None", "Pick2= None", "Pick3= None", "Pick4= None", "Pick5= None",
      kSep}},
    {"WeekWithoutGamesNoBlocks",
     [](SeasonSchedule& s) { Put(s, 3, 0, Miami, Buffalo); },   // a game of another week only
     NoChange, {}},
};

// Names each instance after its case so a failure shows which case broke.
INSTANTIATE_TEST_SUITE_P(Cases, EmailTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(EmailText, NinthAndTenthGamesKeepTwoDigits)
{
    SeasonSchedule s{};
    for (int slot = 0; slot < 12; ++slot)
        Put(s, 17, slot, 2 * slot + 1, 2 * slot + 2);
    EmailSheetOptions o = Plain(17);
    o.includeSpreads = false;
    o.confidencePoints = true;
    const QStringList lines = EmailPicksheetLines(s, Locations(), o);
    const QString ninth = QStringLiteral("Game09= ") + Locations()[17] + ' ' + Locations()[18].toUpper();
    const QString tenth = QStringLiteral("Game10= ") + Locations()[19] + ' ' + Locations()[20].toUpper();
    const qsizetype at9 = lines.indexOf(ninth);
    ASSERT_GE(at9, 0);
    // Numbers keep two digits past 9. Each game line is followed by its points line, then a
    // separator.
    EXPECT_EQ(lines.mid(at9, 5), (QStringList{ninth, "CPts09= 1", kSep, tenth, "CPts10= 1"}));
    EXPECT_TRUE(lines.contains("Game12= " + Locations()[23] + ' ' + Locations()[24].toUpper()));
}

// The import of e-mailed picks, as far as the text is its contract: a line
// is known by its first four characters (the survivor lines by nine)
// without regard to case, its value is what follows the first "=" trimmed,
// and a game or points line's number is the two characters after the key.
struct ReadBack {
    // Keys are lower case; games and points are keyed by the two-digit number read after "Game" or
    // "CPts".
    QMap<QString, QString> keys;          // lower-case key -> value
    QMap<int, QString> games, points;
    // Lines that match no key; the test later allows only known non-data lines here.
    QStringList passedOver;
};

ReadBack ReadLikeTheImport(const QString& text)
{
    ReadBack r;
    // The text ends in CR LF, so the split yields a final empty string. It lands in passedOver and
    // is allowed as an empty line.
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const QString key4 = line.left(4).toLower();
        const QString key9 = line.left(9).toLower();
        // indexOf gives -1 when there is no "=", so mid(0) yields the whole trimmed line; such
        // lines only reach passedOver.
        const QString value = line.mid(line.indexOf('=') + 1).trimmed();
        if (key4 == "game" || key4 == "cpts") {
            bool ok = false;
            // "Game10= x" gives "10" from characters 4 and 5; anything not a number fails the test
            // here.
            const int n = line.mid(4, 2).toInt(&ok);
            EXPECT_TRUE(ok) << line.toStdString();
            (key4 == "game" ? r.games : r.points)[n] = value;
        } else if (key9 == "survivor=" || key9 == "survivori") {
            // Nine characters tell "Survivor=" from "SurvivorII=", which share their first eight.
            r.keys[key9] = value;
        } else if (QStringList{"week", "name", "pass", "tieb", "marg", "pick"}.contains(key4) && line.contains('=')) {
            // Pick lines keep five characters, so Pick1 to Pick5 stay apart.
            r.keys[key4 == "pick" ? line.left(5).toLower() : key4] = value;
        } else {
            r.passedOver << line;
        }
    }
    return r;
}

TEST(EmailText, ImportReadsBackEveryGameAndKey)
{
    SeasonSchedule s{};
    // An away spread of 3.5 makes Dallas the favourite. Slot 2 has one team and is left out, and
    // slot 6 with zero spreads is a Pick-Em. The three games that remain are numbered 1 to 3 in
    // slot order.
    Put(s, 11, 0, Giants, Dallas, 3.5f, 0);
    Put(s, 11, 2, 0, Denver);                       // one team only: not listed
    Put(s, 11, 6, Oakland, Denver, 0, 0);
    Put(s, 11, 15, Miami, Buffalo, 0, 2.5f);
    EmailSheetOptions o = Plain(11);
    o.introduction = DefaultEmailIntroduction();
    o.confidencePoints = o.mondayTiebreaker = o.survivor = o.survivor2 = o.margin = o.high5 = true;
    const QString text = QString::fromLatin1(CrLf(EmailPicksheetLines(s, Locations(), o)));
    // The last line also ends in CR LF.
    ASSERT_TRUE(text.endsWith("\r\n"));

    const ReadBack r = ReadLikeTheImport(text);
    EXPECT_EQ(r.games, (QMap<int, QString>{{1, "NY Giants DALLAS"}, {2, "Oakland DENVER"}, {3, "Miami BUFFALO"}}));
    EXPECT_EQ(r.points, (QMap<int, QString>{{1, "1"}, {2, "1"}, {3, "1"}}));
    EXPECT_EQ(r.keys, (QMap<QString, QString>{{"week", "11"}, {"name", ""}, {"pass", ""}, {"tieb", "0"},
                                              {"survivor=", "None"}, {"survivori", "None"}, {"marg", "None"},
                                              {"pick1", "None"}, {"pick2", "None"}, {"pick3", "None"},
                                              {"pick4", "None"}, {"pick5", "None"}}));
    // Every line the import would not read must be a layout line; the starred lines are the
    // favourite and Pick-Em notes.
    for (const QString& line : r.passedOver)
        EXPECT_TRUE(line == DefaultEmailIntroduction() || line.isEmpty() || line == kSep || line == "High5"
                    || line == "Home Team is in CAPS" || (line.startsWith('*') && line.endsWith('*')))
            << line.toStdString();
}

TEST(EmailText, DefaultIntroductionIsItsFullLength)
{
    // Pins the default text's length so any change to it shows here.
    EXPECT_EQ(DefaultEmailIntroduction().size(), 211);
}

// ---------------------------------------------------------------------------
// The window, its files and the clipboard

struct EmailWindowTest : testing::Test {
    TestProgramFolder folder;
    AppState s;

    // Both target folders exist before each test so writes can succeed unless a test removes or
    // blocks them. CurrentWeek 7 lets a test show the window does not start from it. The clipboard
    // is cleared so only the window's text can be found there.
    void SetUp() override
    {
        folder.prepare(s);
        QDir(folder.path("")).mkpath("TxtFiles");
        QDir(folder.path("")).mkpath("Webpages");
        for (int code = 0; code < kTeamTextCodes; ++code)
            s.TeamLocations[code] = BuiltInTeamLocation(code);
        s.CurrentWeek = 7;
        QApplication::clipboard()->clear();
    }

    // Finds a child by object name and records a failure when it is missing, returning null.
    template <class T>
    T* control(frmEMail& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // The worked example: week 3, Dallas at home favoured by 3.5 over the
    // Giants, straight pool, Monday tiebreaker and survivor I on.
    void WorkedExample()
    {
        // An away spread of 3.5 on the Giants makes DALLAS the favourite. PicksheetShowSpreads 1
        // turns the spread check box on.
        Put(s.Schedule, 3, 4, Giants, Dallas, 3.5f, 0);
        s.UsingMondayTiebreaker = true;
        s.SurvivorActive = true;
        s.PicksheetShowSpreads = 1;
    }

    // Combo index is week - 1. A click on OK must accept the dialog.
    void PressOk(int week, const QString& intro, bool clipboard = true)
    {
        frmEMail w(s);
        control<QComboBox>(w, "cboWeek")->setCurrentIndex(week - 1);
        control<QPlainTextEdit>(w, "txtHeader")->setPlainText(intro);
        control<QCheckBox>(w, "ckClipboard")->setChecked(clipboard);
        control<QPushButton>(w, "cmdOK")->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }

    // Dialogs shown through the platform layer during the test, in order.
    QList<platform::ShownDialog> messages() const { return platform::ShownDialogs(); }
};

// Head with "Welcome" and week 3, then the Dallas note and game, then the tiebreaker and survivor
// blocks, each closed by a separator.
const QStringList kWorkedExample = {"Welcome", "", "Week=3", "Name=", "Password=", kSep, "Home Team is in CAPS",
                                    kSep, "*DALLAS Favored by 3.5*", "Game01= NY Giants DALLAS", kSep,
                                    "Tiebreaker= 0", kSep, "Survivor= None", kSep};

// Both files and the clipboard hold identical CR LF bytes, and exactly one information message
// reports it.
TEST_F(EmailWindowTest, WorkedExampleInBothFilesAndOnTheClipboard)
{
    WorkedExample();
    PressOk(3, "Welcome");
    const QByteArray expected = CrLf(kWorkedExample);
    EXPECT_EQ(FileBytes(folder.path("TxtFiles/email.txt")), expected);
    EXPECT_EQ(FileBytes(folder.path("Webpages/email.txt")), expected);
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), expected);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].title, "E-Mail Picksheet");
    EXPECT_EQ(messages()[0].style, platform::OKOnly | platform::Information);
    EXPECT_EQ(messages()[0].prompt,
              "A text file named email.txt was created and placed in the TxtFiles & Webpages directories and a copy "
              "is now on the Clipboard.\r\nYou can either paste from the clipboard into the body of your e-mail\r\n"
              "or send EMAIL.TXT as an attachment.");
}

// Confidence points add "CPts01= 1" right after the game line. With the clipboard box off, "old"
// is left there. The message names only TxtFiles even though the Webpages copy is written.
TEST_F(EmailWindowTest, ConfidencePoolWritesPointsLinesAndNamesTxtFilesOnly)
{
    WorkedExample();
    s.UsingConfidencePoints = true;
    QApplication::clipboard()->setText("old");
    PressOk(3, "Welcome", false);
    QStringList expected = kWorkedExample;
    expected.insert(expected.indexOf("Game01= NY Giants DALLAS") + 1, "CPts01= 1");
    EXPECT_EQ(FileBytes(folder.path("TxtFiles/email.txt")), CrLf(expected));
    EXPECT_EQ(FileBytes(folder.path("Webpages/email.txt")), CrLf(expected));
    EXPECT_EQ(QApplication::clipboard()->text(), "old");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].prompt, "A text file named email.txt was created and placed in the TxtFiles directory."
                                    "\r\nYou can either paste this file into the body of your e-mail\r\n"
                                    "or send it as an attachment.");
}

TEST_F(EmailWindowTest, LoadsSettingsAndStartsAtWeekOneEveryTime)
{
    // Section and key are written in other cases ("PICKSHEETS", "email") and still read, so lookup
    // ignores case.
    platform::WritePrivateProfileString("PICKSHEETS", "email", "Hello members", s.IniPath);
    platform::WritePrivateProfileString("Picksheets", "UsePasswords", "0", s.IniPath);
    platform::WritePrivateProfileString("Picksheets", "Clipboard", "0", s.IniPath);
    s.PicksheetShowSpreads = 0;
    {
        frmEMail w(s);
        EXPECT_EQ(control<QPlainTextEdit>(w, "txtHeader")->toPlainText(), "Hello members");
        EXPECT_FALSE(control<QCheckBox>(w, "ckPassword")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(w, "ckClipboard")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(w, "ckSpread")->isChecked());
        QComboBox* weeks = control<QComboBox>(w, "cboWeek");
        // Weeks 1 to 21 are offered as texts; week() follows the combo index plus one.
        EXPECT_EQ(weeks->count(), 21);
        EXPECT_EQ(weeks->itemText(0), "1");
        EXPECT_EQ(weeks->itemText(20), "21");
        EXPECT_EQ(w.week(), 1);
        weeks->setCurrentIndex(9);
        EXPECT_EQ(w.week(), 10);
        control<QPushButton>(w, "cmdOK")->click();
    }
    // A new window starts at week 1 again, and OK neither changes CurrentWeek nor writes a
    // CurrentWeek key.
    frmEMail again(s);
    EXPECT_EQ(again.week(), 1);
    EXPECT_EQ(s.CurrentWeek, 7);
    EXPECT_EQ(platform::GetPrivateProfileString("Quillbrook2017", "CurrentWeek", "unset", 10, s.IniPath), "unset");
}

TEST_F(EmailWindowTest, MissingKeysGiveTheDefaults)
{
    s.PicksheetShowSpreads = 1;
    frmEMail w(s);
    // With no keys, the introduction is the default text, password and clipboard are checked, and
    // the spread box follows PicksheetShowSpreads.
    EXPECT_EQ(control<QPlainTextEdit>(w, "txtHeader")->toPlainText(), DefaultEmailIntroduction());
    EXPECT_TRUE(control<QCheckBox>(w, "ckPassword")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "ckClipboard")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "ckSpread")->isChecked());
}

TEST_F(EmailWindowTest, OkWritesTheFourKeysInOrderAndSetsTheSharedSpreadSwitch)
{
    s.PicksheetShowSpreads = 1;
    frmEMail w(s);
    control<QCheckBox>(w, "ckPassword")->setChecked(false);
    control<QCheckBox>(w, "ckSpread")->setChecked(false);
    control<QPlainTextEdit>(w, "txtHeader")->setPlainText("Send by Friday");
    control<QPushButton>(w, "cmdOK")->click();
    // OK writes exactly these four keys in this order; AlwaysUseLines takes the spread box as 0 or
    // 1.
    EXPECT_EQ(platform::GetPrivateProfileKeys("Picksheets", s.IniPath),
              (QStringList{"UsePasswords", "Clipboard", "EMail", "AlwaysUseLines"}));
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "UsePasswords", "", 10, s.IniPath), "0");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "Clipboard", "", 10, s.IniPath), "1");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "EMail", "", 300, s.IniPath), "Send by Friday");
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "AlwaysUseLines", "", 10, s.IniPath), "0");
    // The spread box also sets the shared PicksheetShowSpreads in memory.
    EXPECT_EQ(s.PicksheetShowSpreads, 0);

    frmEMail reopened(s);
    EXPECT_EQ(control<QPlainTextEdit>(reopened, "txtHeader")->toPlainText(), "Send by Friday");
    EXPECT_FALSE(control<QCheckBox>(reopened, "ckPassword")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(reopened, "ckSpread")->isChecked());
}

TEST_F(EmailWindowTest, CancelAndCloseWriteNothing)
{
    platform::WritePrivateProfileString("Picksheets", "EMail", "Keep me", s.IniPath);
    const QByteArray before = FileBytes(s.IniPath);
    s.PicksheetShowSpreads = 1;
    // Both Cancel and closing the window reject the dialog and must leave every change unsaved.
    for (const bool byCancel : {true, false}) {
        frmEMail w(s);
        w.show();
        control<QPlainTextEdit>(w, "txtHeader")->setPlainText("Changed");
        control<QCheckBox>(w, "ckPassword")->setChecked(false);
        control<QCheckBox>(w, "ckClipboard")->setChecked(false);
        control<QCheckBox>(w, "ckSpread")->setChecked(false);
        control<QComboBox>(w, "cboWeek")->setCurrentIndex(4);
        if (byCancel)
            control<QPushButton>(w, "cmdCancel")->click();
        else
            w.close();
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    // The settings file is byte for byte unchanged, no text file exists, and no message was shown.
    EXPECT_EQ(FileBytes(s.IniPath), before);
    EXPECT_EQ(s.PicksheetShowSpreads, 1);
    EXPECT_FALSE(QFile::exists(folder.path("TxtFiles/email.txt")));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(EmailWindowTest, EnterInTheIntroductionIsSwallowed)
{
    frmEMail w(s);
    w.show();
    QPlainTextEdit* header = control<QPlainTextEdit>(w, "txtHeader");
    header->setPlainText("One line");
    header->setFocus();
    header->moveCursor(QTextCursor::End);
    // Return adds no new line and does not press the default button: the window stays open and no
    // file is written.
    PressKey(header, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(header->toPlainText(), "One line");
    EXPECT_FALSE(QFile::exists(folder.path("TxtFiles/email.txt")));
}

// The box is a multi-line box that takes at most 285 typed characters; a
// longer introduction stored earlier (up to 298 characters) is shown and
// written back whole.
TEST_F(EmailWindowTest, StoredIntroductionKeptWholeAndTypingLimitedTo285)
{
    // 297 'a' then 'Z', so a cut anywhere before the end would show.
    const QString stored = QString(297, QLatin1Char('a')) + QLatin1Char('Z');
    platform::WritePrivateProfileString("Picksheets", "EMail", stored, s.IniPath);
    {
        frmEMail w(s);
        w.show();
        QPlainTextEdit* header = control<QPlainTextEdit>(w, "txtHeader");
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->toPlainText(), stored);
        // Typing at the end of the long text adds nothing.
        header->setFocus();
        header->moveCursor(QTextCursor::End);
        // The text is already past 285 characters, so the typed character is refused.
        TypeKey(header, "x");
        EXPECT_EQ(header->toPlainText(), stored);
        control<QPushButton>(w, "cmdOK")->click();
    }
    EXPECT_EQ(platform::GetPrivateProfileString("Picksheets", "EMail", "", 400, s.IniPath), stored);

    // A short text takes typed characters up to 285, and a paste only what
    // fits.
    frmEMail w(s);
    w.show();
    QPlainTextEdit* header = control<QPlainTextEdit>(w, "txtHeader");
    header->setPlainText(QString(283, QLatin1Char('b')));
    header->setFocus();
    header->moveCursor(QTextCursor::End);
    // 283 + 3 would pass 285, so only "12" is taken.
    TypeText(header, "123");
    EXPECT_EQ(header->toPlainText(), QString(283, QLatin1Char('b')) + "12");
    header->setPlainText(QString(280, QLatin1Char('c')));
    header->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("0123456789");
    // Only 5 of the 10 pasted characters fit in 285.
    header->paste();
    EXPECT_EQ(header->toPlainText(), QString(280, QLatin1Char('c')) + "01234");
}

TEST_F(EmailWindowTest, WithoutTxtFilesTheTextGoesIntoTheProgramFolderAndIsCopied)
{
    WorkedExample();
    // With TxtFiles gone, the text is written to the program folder itself and still copied to
    // Webpages, with the usual information message.
    ASSERT_TRUE(QDir(folder.path("TxtFiles")).removeRecursively());
    PressOk(3, "Welcome");
    const QByteArray expected = CrLf(kWorkedExample);
    EXPECT_EQ(FileBytes(folder.path("email.txt")), expected);
    EXPECT_EQ(FileBytes(folder.path("Webpages/email.txt")), expected);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].style, platform::OKOnly | platform::Information);
}

TEST_F(EmailWindowTest, FailedCopyIsWarnedAndNotReportedAsDone)
{
    WorkedExample();
    // A folder where the copy should go: the copy cannot replace it.
    ASSERT_TRUE(QDir(folder.path("Webpages")).mkpath("email.txt"));
    // A folder named email.txt stands in the Webpages copy's place. The TxtFiles file and the
    // clipboard are still made, and a single exclamation message reports the failed copy.
    PressOk(3, "Welcome");
    EXPECT_EQ(FileBytes(folder.path("TxtFiles/email.txt")), CrLf(kWorkedExample));
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), CrLf(kWorkedExample));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].style, platform::OKOnly | platform::Exclamation);
    EXPECT_TRUE(messages()[0].prompt.startsWith("Cannot copy ")) << messages()[0].prompt.toStdString();
    // The path in the message uses the platform's native separators.
    EXPECT_TRUE(messages()[0].prompt.contains(QDir::toNativeSeparators(folder.path("Webpages/email.txt"))));
}

TEST_F(EmailWindowTest, FailedTextFileIsWarnedAndTheClipboardStillFilled)
{
    WorkedExample();
    // A folder named email.txt blocks the text file. The old Webpages copy is removed first to
    // show no copy follows a failed write, while the clipboard is still filled.
    ASSERT_TRUE(QDir(folder.path("TxtFiles")).mkpath("email.txt"));
    QFile::remove(folder.path("Webpages/email.txt"));
    PressOk(3, "Welcome");
    EXPECT_EQ(QApplication::clipboard()->text().toLatin1(), CrLf(kWorkedExample));
    EXPECT_FALSE(QFile::exists(folder.path("Webpages/email.txt")));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].style, platform::OKOnly | platform::Exclamation);
    EXPECT_TRUE(messages()[0].prompt.startsWith("Cannot write ")) << messages()[0].prompt.toStdString();
}

} // namespace

} // namespace email_picksheet_test_unit
