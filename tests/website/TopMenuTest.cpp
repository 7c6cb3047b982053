/*
 * Tests WriteTopMenuFile, which writes kTopMenuFile into the web folder as a script of Menu
 * arrays. Each test sets up a SectionFixture, passes build() to the writer and reads the file back
 * with MenuLines. Menus then parses the file, and ExpectNumberedWithoutGaps checks that every
 * menu's entries run from 1 and match its declared count. The fixture also records which page
 * writers ran with their week (calls), which dialogs were shown and progress markers, so side
 * effects are checked alongside the text.
 */
#include "website/TopMenu.h"

#include "SectionFixture.h"
#include "support/GoldenFile.h"
#include "webpicksheet/CreatePicksheetPage.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace top_menu_test_unit {

namespace {

QStringList MenuLines(const SectionFixture& f)
{
    // The file is read as Latin-1 and split on CRLF. A trailing CRLF therefore leaves an empty
    // last element, which the grouped test checks.
    return QString::fromLatin1(ReadWholeFile(f.app.WebPagesPath + kTopMenuFile)).split(QStringLiteral("\r\n"));
}

// Menu k's line and its entries' numbers, in file order.
struct Menu {
    QString caption;
    // It stays -1 until a head line sets it. An entry parsed without its head leaves the count at
    // -1 and fails the count check.
    int count = -1;
    QVector<int> entries;
    QStringList captions;
};

QMap<int, Menu> Menus(const QStringList& lines)
{
    QMap<int, Menu> menus;
    // Matches a whole first-level line. Group 1 is the menu number, 2 its caption and 3 its
    // declared entry count. The third field must be empty and the last two fixed at 20 and 110.
    const QRegularExpression head(QStringLiteral("^Menu(\\d+)=new Array\\(\"([^\"]*)\",\"[^\"]*\",\"\",(\\d+),20,110\\);$"));
    // Entry lines may be indented and need only match up to the caption. Group 1 is the parent
    // menu, 2 the entry number and 3 the caption.
    const QRegularExpression entry(QStringLiteral("^ *Menu(\\d+)_(\\d+)=new Array\\(\"([^\"]*)\""));
    for (const QString& l : lines) {
        // Heads are tried first, and a line matching neither pattern is ignored. operator[]
        // creates a Menu for an entry whose head has not been seen yet.
        if (const auto m = head.match(l); m.hasMatch())
            menus[m.captured(1).toInt()] = {m.captured(2), m.captured(3).toInt(), {}, {}};
        else if (const auto e = entry.match(l); e.hasMatch()) {
            menus[e.captured(1).toInt()].entries << e.captured(2).toInt();
            menus[e.captured(1).toInt()].captions << e.captured(3);
        }
    }
    return menus;
}

void ExpectNumberedWithoutGaps(const QMap<int, Menu>& menus)
{
    for (auto it = menus.begin(); it != menus.end(); ++it) {
        // Traces the menu number so a failure names the menu that broke.
        SCOPED_TRACE(it.key());
        EXPECT_EQ(it->count, it->entries.size());
        // Entry i must be number i+1 in file order; for example, entries {1,2,4} fail at index 2.
        for (int i = 0; i < it->entries.size(); ++i)
            EXPECT_EQ(it->entries[i], i + 1);
    }
}

} // namespace

TEST(TopMenu, FullMenuMatchesItsGolden)
{
    SectionFixture f;
    f.everything();
    // A picksheet recipient lets the picksheet page be written and linked. The last test covers
    // the case without one.
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"),
                                                    QStringLiteral("boss@example.com"), f.app.IniPath).ok);
    f.site.CustomMenu.UseCustom = 1;
    // The title and link carry <, >, & and quotes, which must be escaped inside script strings.
    f.site.CustomMenu.Title = QStringLiteral("Joe's <Links>");
    // Only slots 1 and 4 are filled, and the custom menu's captions show just those two in slot
    // order, so empty slots are skipped.
    f.site.CustomMenu.LinkNames[1] = QStringLiteral("Bar & Grill");
    f.site.CustomMenu.LinkUrls[1] = QStringLiteral("http://bar.example/?a=1&b=\"2\"");
    f.site.CustomMenu.LinkNames[4] = QStringLiteral("Scores");
    f.site.CustomMenu.LinkUrls[4] = QStringLiteral("http://scores.example/");
    ASSERT_TRUE(WriteTopMenuFile(f.build(), QStringLiteral("index.htm")).ok);
    ExpectGoldenBytes(ReadWholeFile(f.app.WebPagesPath + kTopMenuFile), QStringLiteral("website/top_menu.js"));
    const QStringList lines = MenuLines(f);
    const auto menus = Menus(lines);
    ExpectNumberedWithoutGaps(menus);
    EXPECT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[3].captions, (QStringList{"Bar \\u0026amp; Grill", "Scores"}));
    EXPECT_EQ(lines.first(), QStringLiteral("    var NoOffFirstLineMenus=5;          // Number of first level items"));
    // After the build, NFLPages[10] and TFMenu are cleared. CurrentWeek is back at 5 even though
    // the picksheet was built for week 6.
    EXPECT_FALSE(f.design.NFLPages[10]);
    EXPECT_EQ(f.site.CustomMenu.TFMenu, 0);
    EXPECT_EQ(f.app.CurrentWeek, 5);
    EXPECT_TRUE(f.calls.contains(QStringLiteral("piksheet.htm@6")));
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

// One row of the parameterised table. nflTicked is an NFLPages index to tick, the three switches
// go to CustomMenu, and expected lists the first-level captions in menu-number order.
struct MenuCase {
    const char* name;
    int nflTicked;   // -1 none
    quint8 useCustom, nflInfo, nflLinks;
    const char* title;
    QStringList expected;   // menu captions in order
};

class TopMenuGroups : public ::testing::TestWithParam<MenuCase> {};

TEST_P(TopMenuGroups, FirstLevelMenusAreNumberedAsPresent)
{
    const MenuCase& c = GetParam();
    SectionFixture f;
    if (c.nflTicked >= 0)
        f.design.NFLPages[c.nflTicked] = true;
    f.site.CustomMenu.UseCustom = c.useCustom;
    f.site.CustomMenu.NFLInfo = c.nflInfo;
    f.site.CustomMenu.NFLLinks = c.nflLinks;
    f.site.CustomMenu.Title = QString::fromLatin1(c.title);
    ASSERT_TRUE(WriteTopMenuFile(f.build(), QStringLiteral("index.htm")).ok);
    const QStringList lines = MenuLines(f);
    const auto menus = Menus(lines);
    ExpectNumberedWithoutGaps(menus);
    QStringList captions;
    // QMap iterates by key, so the captions come out in menu-number order.
    for (const Menu& m : menus)
        captions << m.caption;
    EXPECT_EQ(captions, c.expected);
    // The first line declares the number of first-level menus, which must equal the number of
    // expected captions.
    EXPECT_EQ(lines.first(), QStringLiteral("    var NoOffFirstLineMenus=%1;          // Number of first level items")
                                 .arg(c.expected.size()));
    // The file ends with an empty line followed by CRLF, which gives two empty elements at the end
    // of the split.
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines.value(lines.size() - 2), QString());
}

// Menus are numbered by presence, not by fixed slots: NFLInfo alone makes "NFL Info" menu 2. An
// empty custom title drops the custom menu even when UseCustom is 1, and ticking only NFLPages[10]
// adds no NFL pages menu. The final lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Groups, TopMenuGroups,
    ::testing::Values(MenuCase{"PoolOnly", -1, 0, 0, 0, "", {"Our Pool Pages"}},
                      MenuCase{"InfoAsMenu2", -1, 0, 1, 0, "", {"Our Pool Pages", "NFL Info"}},
                      MenuCase{"OnlyInterrogator", 10, 0, 0, 0, "", {"Our Pool Pages"}},
                      MenuCase{"EmptyCustomTitle", -1, 1, 0, 0, "", {"Our Pool Pages"}},
                      MenuCase{"CustomWithoutLinks", -1, 1, 0, 0, "Mine", {"Our Pool Pages", "Mine"}},
                      MenuCase{"All", 0, 1, 1, 1, "Mine",
                               {"Our Pool Pages", "Our NFL Pages", "Mine", "NFL Info", "NFL Links"}}),
    [](const ::testing::TestParamInfo<MenuCase>& i) { return std::string(i.param.name); });

// Picksheet ticked with an empty recipient: the message, no page, no entry;
// the smart picksheet follows the rules entry and the count holds.
TEST(TopMenu, PicksheetWithoutRecipientIsNeitherWrittenNorLinked)
{
    SectionFixture f;
    f.design.PoolPages[0] = true;
    f.design.IncludeRulesPage = 1;
    f.site.UseSmartPicksheet = 1;
    // Only brackets 1 and 3 exist, and they become entries 9 and 10, with no gap left for bracket
    // 2.
    f.touchWebFile(QStringLiteral("bracket1.htm"));
    f.touchWebFile(QStringLiteral("bracket3.htm"));
    // The home file passed here becomes the link of menu 1.
    ASSERT_TRUE(WriteTopMenuFile(f.build(), QStringLiteral("secret.htm")).ok);
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              kMissingRecipientText + QStringLiteral("\n") + QStringLiteral(" *** the pick sheet was not created **"));
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly);
    EXPECT_TRUE(f.calls.filter(QStringLiteral("piksheet")).isEmpty());
    const QStringList lines = MenuLines(f);
    const auto menus = Menus(lines);
    ExpectNumberedWithoutGaps(menus);
    EXPECT_EQ(menus[1].captions.mid(0, 3), (QStringList{"Home Page", "Pool Rules", "Smart Picksheet"}));
    // Menu 1 still declares 10 entries, matching its entry lines with the picksheet left out.
    EXPECT_TRUE(lines.contains(QStringLiteral("Menu1=new Array(\"Our Pool Pages\",\"secret.htm\",\"\",10,20,110);")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    Menu1_9=new Array(\"Bracket 1\",\"bracket1.htm\",\"\",0,20,150)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    Menu1_10=new Array(\"Bracket 3\",\"bracket3.htm\",\"\",0,20,150)")));
    // The pool progress marker for page 0 is recorded even though the picksheet page was not
    // written.
    EXPECT_TRUE(f.progress.poolMarkers.contains(0));
}

} // namespace top_menu_test_unit
