// The help topics: every topic the windows open has a page of its own in
// assets/help, the program opens that page and not the contents, and the
// contents and index pages list every page.
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace help_test_unit {

using namespace platform;

namespace {

// The help pages are read straight from the source tree's assets/help folder, not from an
// installed copy.
const QString kHelpSource = QStringLiteral(QB_SOURCE_DIR "/assets/help");

// A program folder holding a copy of the shipped help folder, as installed.
struct InstalledHelp {
    QTemporaryDir dir;
    // The working directory is saved before SetProgramFolder runs, so the destructor can put it
    // back for later tests.
    QString previous = QDir::currentPath();
    // An empty list copies every file. Otherwise only the named files are copied: {"1001.html"}
    // leaves every topic but the contents without a page.
    InstalledHelp(const QStringList& only = {})
    {
        QDir().mkpath(dir.filePath("help"));
        const QDir source(kHelpSource);
        for (const QString& name : source.entryList(QDir::Files))
            if (only.isEmpty() || only.contains(name))
                QFile::copy(source.filePath(name), dir.filePath("help/" + name));
        // The folder is set only after the copies are made, so it already holds every chosen page
        // once the program looks there.
        SetProgramFolder(dir.path());
    }
    ~InstalledHelp() { QDir::setCurrent(previous); }
    QString page(const QString& name) const { return ProgramFolder() + "help/" + name; }
};

// Returns empty when the page cannot be opened, which the first test reports as a missing page.
// Bytes that are not UTF-8 return a marker instead, so the content checks fail rather than match
// mangled text.
QString ReadPage(const QString& name)
{
    QFile f(kHelpSource + "/" + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(f.readAll());
    return utf8.hasError() ? QStringLiteral("<not UTF-8>") : text;
}

// The help pages a page links to.
QSet<QString> LinkedPages(const QString& html)
{
    QSet<QString> pages;
    // Captures only hrefs ending in .html, stopping before any '#'. For example,
    // href="1002.html#top" gives "1002.html", while href="#top" and href="help.css" give nothing.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+\\.html)"));
    for (const auto& m : href.globalMatch(html))
        pages.insert(m.captured(1));
    return pages;
}

} // namespace

TEST(HelpTopics, EveryTopicHasItsOwnPageNamedByItsNumberWithItsTitle)
{
    // The two sets catch a topic number or a page name used twice.
    QSet<int> numbers;
    QSet<QString> pages;
    for (const HelpTopicInfo& t : HelpTopics()) {
        const int number = static_cast<int>(t.topic);
        const QString page = QString::fromLatin1(t.page);
        SCOPED_TRACE(page.toStdString());
        EXPECT_FALSE(numbers.contains(number));
        EXPECT_FALSE(pages.contains(page));
        numbers.insert(number);
        pages.insert(page);
        // A topic numbered 1001, for instance, must ship as "1001.html".
        EXPECT_EQ(page, QString::number(number) + ".html");

        const QString html = ReadPage(page);
        ASSERT_FALSE(html.isEmpty()) << "no page in assets/help";
        EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
        EXPECT_TRUE(html.contains("<h1>" + QString::fromUtf8(t.title) + "</h1>"));
        EXPECT_TRUE(html.contains("<title>" + QString::fromUtf8(t.title)));
        EXPECT_TRUE(html.contains("<link rel=\"stylesheet\" href=\"help.css\">"));
    }
    EXPECT_TRUE(numbers.contains(static_cast<int>(kHelpContents)));

    // No page ships that no topic names (the index page aside).
    for (const QString& name : QDir(kHelpSource).entryList({"*.html"}, QDir::Files))
        EXPECT_TRUE(name == "search.html" || pages.contains(name)) << name.toStdString();
}

TEST(HelpTopics, EachTopicOpensItsOwnPageAndAMissingPageOpensTheContents)
{
    {
        InstalledHelp help;
        // Turns on recording, so ShellOpens() lists the paths opened for the checks below.
        RecordShellOpens(true);
        ClearShellOpens();
        for (const HelpTopicInfo& t : HelpTopics()) {
            const QString page = help.page(QString::fromLatin1(t.page));
            EXPECT_EQ(HelpPageFor(t.topic), page);
            // A missing page falls back to the contents page, so any other topic resolving to
            // 1001.html would hide a missing page.
            EXPECT_TRUE(t.topic == kHelpContents || page != help.page("1001.html")) << t.page;
            ShowHelpContext(t.topic);
            EXPECT_EQ(ShellOpens().last(), page);
        }
        ShowHelpSearch();
        EXPECT_EQ(ShellOpens().last(), help.page("search.html"));
        // Recording is cleared and turned off before the folder goes, so later tests start without
        // it.
        ClearShellOpens();
        RecordShellOpens(false);
    }
    // Only the contents page is installed, so SurvivorPool, which has no page here, must fall back
    // to it.
    InstalledHelp contentsOnly({"1001.html"});
    EXPECT_EQ(HelpPageFor(HelpTopic::SurvivorPool), contentsOnly.page("1001.html"));
    EXPECT_EQ(HelpPageFor(HelpTopic::Contents), contentsOnly.page("1001.html"));
}

TEST(HelpTopics, ContentsAndIndexListEveryPageAndEveryPageLinksBoth)
{
    const QSet<QString> contents = LinkedPages(ReadPage("1001.html"));
    const QSet<QString> index = LinkedPages(ReadPage("search.html"));
    for (const HelpTopicInfo& t : HelpTopics()) {
        const QString page = QString::fromLatin1(t.page);
        SCOPED_TRACE(page.toStdString());
        // The contents page need not list itself or link back to itself, but the index must still
        // list it.
        if (t.topic != kHelpContents) {
            EXPECT_TRUE(contents.contains(page));
            const QSet<QString> links = LinkedPages(ReadPage(page));
            EXPECT_TRUE(links.contains("1001.html"));
            EXPECT_TRUE(links.contains("search.html"));
        }
        EXPECT_TRUE(index.contains(page));
    }
}

} // namespace help_test_unit
