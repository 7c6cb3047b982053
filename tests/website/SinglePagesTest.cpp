/*
 * Tests the single-page file handling: StartNewWeek clearing a web folder, ScanExistingPages, the
 * pool and NFL delete calls, IsPlainPageName and the pool pages that need players. WebFolder makes
 * a temporary root holding a "Webpages" folder, writes one-byte files into it or into another
 * folder, and lists its files. Expectations go through Sorted so they share that listing's
 * case-insensitive order.
 */
#include "website/SinglePages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace single_pages_test_unit {

namespace {

// root is declared before web, so root already exists when web's initializer takes a path from it.
// The whole tree goes when root is destroyed.
struct WebFolder {
    QTemporaryDir root;
    QString web = root.filePath(QStringLiteral("Webpages"));
    WebFolder() { QDir(root.path()).mkpath(QStringLiteral("Webpages")); }
    // An empty folder means the web folder. Tests pass another folder to place files above the web
    // folder or in a subfolder.
    void add(const QStringList& names, const QString& folder = {}) const
    {
        for (const QString& n : names) {
            QFile f(QDir(folder.isEmpty() ? web : folder).filePath(n));
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
    }
    // QDir::Files leaves subfolders out, and the list is sorted again because QDir::Name alone
    // orders upper case before lower case.
    QStringList files() const
    {
        QStringList l = QDir(web).entryList(QDir::Files, QDir::Name);
        l.sort(Qt::CaseInsensitive);
        return l;
    }
};

QStringList Sorted(QStringList l)
{
    l.sort(Qt::CaseInsensitive);
    return l;
}

} // namespace

// On an empty folder the scan reports no home page and no page at any of the kSinglePageCount
// indices.
TEST(StartNewWeek, AnEmptyWebFolderStaysEmptyAndNothingFails)
{
    WebFolder w;
    StartNewWeek(w.web, QStringLiteral("secret"));
    EXPECT_TRUE(w.files().isEmpty());
    const ExistingPages e = ScanExistingPages(w.web);
    EXPECT_FALSE(e.homePage);
    for (int i = 0; i < kSinglePageCount; ++i)
        EXPECT_FALSE(e.nfl[i] || e.pool[i]) << i;
}

// NFL entries with an empty file name are skipped. The numbered analyst and statpack pages vary in
// capitals, so removal must ignore case, while a .txt file with a page's stem is kept.
TEST(StartNewWeek, ClearsLastWeeksPagesOfAGatedSiteAndLeavesTheRest)
{
    WebFolder w;
    QStringList pages{QStringLiteral("index.htm"), QStringLiteral("Secret.htm")};
    for (const SinglePage& p : NflSinglePages())
        if (!p.file.isEmpty())
            pages << p.file;
    for (const SinglePage& p : PoolSinglePages())
        pages << p.file;
    pages << QStringList{QStringLiteral("smartpiksheet.htm"), QStringLiteral("survivor.htm"),
                         QStringLiteral("survivorII.htm"), QStringLiteral("margin.htm"), QStringLiteral("history.htm"),
                         QStringLiteral("panalyst3.htm"),   QStringLiteral("PANALYST12.HTM"),
                         QStringLiteral("StatPack7.htm")};
    const QStringList kept{QStringLiteral("nflback.jpg"), QStringLiteral("consensus.htm"),
                           QStringLiteral("bracket2.htm"), QStringLiteral("high5.htm"), QStringLiteral("top_menu.js"),
                           QStringLiteral("panalyst3.txt")};
    w.add(pages);
    w.add(kept);
    // The stored password names the protected home page in other capitals.
    StartNewWeek(w.web, QStringLiteral("secret"));
    EXPECT_EQ(w.files(), Sorted(kept));
}

// No password in the list may delete the file above the web folder or the one in sub. The files
// left after each pass are checked, and keep.htm survives even a name that differs from it only by
// a control character.
TEST(StartNewWeek, APasswordThatIsNoPlainFileNameDeletesNothing)
{
    WebFolder w;
    w.add({QStringLiteral("victim.htm")}, w.root.path());
    w.add({QStringLiteral("keep.htm"), QStringLiteral("a.htm")});
    QDir(w.web).mkpath(QStringLiteral("sub"));
    w.add({QStringLiteral("x.htm")}, QDir(w.web).filePath(QStringLiteral("sub")));
    for (const QString& name : {QStringLiteral("../victim"), QStringLiteral("..\\victim"), QStringLiteral("sub/x"),
                                QStringLiteral("ke\x01ep"), QStringLiteral("*"), QStringLiteral("?"),
                                QStringLiteral(""), QStringLiteral("..")}) {
        SCOPED_TRACE(name.toStdString());
        StartNewWeek(w.web, name);
        EXPECT_TRUE(QFile::exists(w.root.filePath(QStringLiteral("victim.htm"))));
        EXPECT_TRUE(QFile::exists(QDir(w.web).filePath(QStringLiteral("sub/x.htm"))));
        EXPECT_EQ(w.files(), Sorted({QStringLiteral("a.htm"), QStringLiteral("keep.htm")}));
    }
    // A slash makes a name not plain, while spaces and digits are allowed.
    EXPECT_FALSE(IsPlainPageName(QStringLiteral("a/b")));
    EXPECT_TRUE(IsPlainPageName(QStringLiteral("Tipwrights 2017")));
}

// Deleting index 9 removes panalyst.htm only, leaving the numbered player pages. StartNewWeek with
// an empty password then removes those too.
TEST(DeleteSinglePage, PlayerAnalystsLeavesThePlayersPagesThatStartNewWeekRemoves)
{
    WebFolder w;
    const QStringList players{QStringLiteral("panalyst1.htm"), QStringLiteral("panalyst2.htm")};
    w.add(players);
    w.add({QStringLiteral("panalyst.htm"), QStringLiteral("piksheet.htm"), QStringLiteral("smartpiksheet.htm")});
    DeletePoolSinglePage(w.web, 9);
    EXPECT_EQ(w.files(), Sorted(players + QStringList{QStringLiteral("piksheet.htm"), QStringLiteral("smartpiksheet.htm")}));
    DeletePoolSinglePage(w.web, 0);   // the picksheet takes the smart picksheet with it
    EXPECT_EQ(w.files(), Sorted(players));
    StartNewWeek(w.web, {});
    EXPECT_TRUE(w.files().isEmpty());
}

// The interrogator index reports false, while deleting an absent page reports true. MNF.HTM in
// capitals is both found and deleted, so matching ignores case.
TEST(DeleteSinglePage, TheInterrogatorHasNothingToDeleteAndAMissingPageIsNoError)
{
    WebFolder w;
    EXPECT_FALSE(DeleteNflSinglePage(w.web, kInterrogatorIndex));
    EXPECT_TRUE(DeleteNflSinglePage(w.web, 0));
    w.add({QStringLiteral("MNF.HTM")});
    EXPECT_TRUE(ScanExistingPages(w.web).nfl[kMondayNightIndex]);
    EXPECT_TRUE(DeleteNflSinglePage(w.web, kMondayNightIndex));
    EXPECT_TRUE(w.files().isEmpty());
}

// Exactly indices 5, 9, 10 and 11 have a needsPlayers text. The message keeps its CRLF and
// trailing space.
TEST(SinglePages, OnlyThePoolRoomAnalystsExpertsAndStatpacksNeedPlayers)
{
    QList<int> needing;
    for (int i = 0; i < kSinglePageCount; ++i)
        if (!PoolSinglePages()[i].needsPlayers.isEmpty())
            needing << i;
    EXPECT_EQ(needing, (QList<int>{5, 9, 10, 11}));
    EXPECT_EQ(NeedsPlayersText(PoolSinglePages()[5]),
              QStringLiteral("You need to have at least one player in pool\r\nto create the Pool Room webpage. "));
}

} // namespace single_pages_test_unit
