/*
 * Checks the pool's member contact list three ways: the rows ContactRows builds from the roster
 * and frmnewinfo shows in its grid, the comma-delimited PoolInfo.txt its text-file button writes,
 * and the landscape printout its print button sends to the printout maker. Each fixture test
 * starts from a roster of three members whose memberships between them fill every column. Dialogs
 * are read back from platform::ShownDialogs instead of being shown. Two printing tests swap in a
 * recording or PDF printout maker and clear it again once the click is done.
 */
#include "RosterTestSupport.h"
#include "platform/Printout.h"
#include "pool/RosterContacts.h"
#include "pool/frmnewinfo.h"

#include <QDir>
#include <QTableWidget>

namespace contact_list_test_unit {

using namespace roster_test;

namespace {

// Roster fixture: the third member's name and real name carry a comma and quotes so the text-file
// quoting has something to do.
class ContactList : public PoolFolderTest {
protected:
    void SetUp() override
    {
        PoolFolderTest::SetUp();
        PlayerRecord ann = Member("Ann", 1);          // weekly and season
        ann.High5Member = 1;
        ann.ConferenceMember[0] = 1;
        PlayerRecord sue = Member("Sue", 2);          // survivor only
        // A SurvivorMember of 2 leaves Sue blank in both the Season and Weekly columns, as her row
        // below expects.
        sue.SurvivorMember = 2;
        sue.LowPositionMember = 1;
        PlayerRecord odd = Member("Smith, Jr.", 3);   // season only, text from outside
        // PoolKind 2 keeps the Season column and drops Weekly, as row 3 expects.
        odd.PoolKind = 2;
        // Stored at the real-name field width; row 3 shows only the text itself.
        odd.RealName = FixedText("Al \"Big\" Smith", kRealNameWidth);
        odd.Survivor2Member = 1;
        odd.MarginMember = 1;
        odd.High5Member = 2;                           // only 1 shows
        SetRoster({ann, sue, odd});
    }
};

} // namespace

TEST_F(ContactList, RowsShowDetailsAndMemberships)
{
    // Row 0 is the heading row, so three members make four rows.
    const QVector<QStringList> rows = ContactRows(state->Players, state->PlayerCount);
    ASSERT_EQ(rows.size(), 4);
    // Headings are padded with spaces to their column widths: nine characters for Player, 31 for
    // E-Mail.
    EXPECT_EQ(rows[0][0], "Player   ");
    EXPECT_EQ(rows[0][3], "E-Mail" + QString(25, ' '));
    // Member(name, n) fills real name, phone, lower-case address and password from its arguments;
    // the thirteen columns are five details followed by Season, Weekly, Survivor, Survivor II,
    // Margin, High 5, Conference and Low Position.
    EXPECT_EQ(rows[1], QStringList({"Ann", "Ann Real", "555-011", "ann@example.com", "pw1", "Season", "Weekly", "",
                                    "", "", "High 5", "Conference", ""}));
    EXPECT_EQ(rows[2], QStringList({"Sue", "Sue Real", "555-012", "sue@example.com", "pw2", "", "", "Survivor", "",
                                    "", "", "", "Low Position"}));
    EXPECT_EQ(rows[3], QStringList({"Smith, Jr.", "Al \"Big\" Smith", "555-013", "smith, jr.@example.com", "pw3",
                                    "Season", "", "", "Survivor II", "Margin", "", "", ""}));

    // The window fills its grid from the same rows, so GridRows must equal ContactRows for the
    // same roster.
    frmnewinfo w(*state);
    EXPECT_EQ(w.windowTitle(), "Info");
    QTableWidget* grid = w.grdstandings();
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 13);
    EXPECT_EQ(w.GridRows(), rows);
    // Detail columns are left-aligned and membership columns centred, and the grid takes no edits.
    EXPECT_EQ(grid->item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(grid->item(1, 5)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(ContactList, TextFileQuotesFieldsThatNeedIt)
{
    // CsvField quotes a field only when it holds a comma or a quote, doubling each inner quote; an
    // empty field stays empty instead of becoming a pair of quotes.
    EXPECT_EQ(CsvField("plain"), "plain");
    EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvField(""), "");

    // With a TxtFiles folder present the file is written there; the next test covers a pool folder
    // without it.
    QDir(dir.path()).mkdir("TxtFiles");
    frmnewinfo w(*state);
    w.cmdtextfile_Click();
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].prompt,
              "A comma delimited text file named PoolInfo.txt was created and placed in the TxtFiles directory.");
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Pool Member Contact Information");
    EXPECT_EQ(platform::ShownDialogs()[0].style, platform::OKOnly | platform::Information);
    // Writing the file leaves the process's current directory at the pool folder.
    EXPECT_EQ(QDir::current().absolutePath(), QDir(dir.path()).absolutePath());

    QFile f(dir.filePath("TxtFiles/PoolInfo.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is Latin-1 with CRLF line ends and a final empty line; its heading row is unpadded
    // and says SurvivorII where the cells say Survivor II, and fields with commas or quotes are
    // quoted as CsvField does.
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              "Player,Real Name,Phone,E-Mail,Picksheet PW,Season,Weekly,Survivor,SurvivorII,Margin,High 5,"
              "Conference,Low Position\r\n"
              "Ann,Ann Real,555-011,ann@example.com,pw1,Season,Weekly,,,,High 5,Conference,\r\n"
              "Sue,Sue Real,555-012,sue@example.com,pw2,,,Survivor,,,,,Low Position\r\n"
              "\"Smith, Jr.\",\"Al \"\"Big\"\" Smith\",555-013,\"smith, jr.@example.com\",pw3,Season,,,"
              "Survivor II,Margin,,,\r\n"
              "\r\n");
}

TEST(ContactFile, CellsASpreadsheetWouldRunAsFormulasOpenAsText)
{
    // Each cell is trimmed, then one starting with =, @, + or - gets a leading apostrophe unless
    // it looks numeric, as the rows for -5, -1.5 and the phone number show; CSV quoting comes
    // after, so the apostrophe ends up inside the quotes.
    const struct { const char* cell; const char* written; } cases[] = {
        {"=1+2", "'=1+2"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"-x", "'-x"},
        {"-", "'-"},
        {"+", "'+"},
        {"+1 (555) 010-0100", "+1 (555) 010-0100"},
        {"-5", "-5"},
        {"-1.5", "-1.5"},
        {"  =padded", "'=padded"},                 // cells are trimmed first
        {"a=b", "a=b"},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"=a,b", "\"'=a,b\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Each case is a two-cell row; ContactFileLines returns that row's line plus one trailing
        // line, hence the size of 2.
        const QStringList lines = ContactFileLines({{QString::fromUtf8(c.cell), "next"}});
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QString::fromUtf8(c.written) + ",next") << c.cell;
    }
}

TEST_F(ContactList, WithoutTxtFilesTheFileGoesToTheProgramFolder)
{
    // No TxtFiles folder is made here, so the file goes straight into the pool folder and the
    // prompt is checked only by its ending.
    frmnewinfo w(*state);
    w.cmdtextfile_Click();
    EXPECT_TRUE(QFile::exists(dir.filePath("PoolInfo.txt")));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.endsWith("placed in the TxtFiles directory."));
}

TEST_F(ContactList, LandscapePrintoutAtThePrintColumns)
{
    // The recording printout keeps each text and line drawn, so fonts and positions can be
    // checked; no dialog means the print went through.
    auto record = std::make_shared<platform::PrintRecording>();
    platform::SetPrinterPrintoutMaker([record] { return platform::Printout::ForRecording(record); });
    frmnewinfo w(*state);
    w.cmdprint_Click();
    platform::SetPrinterPrintoutMaker({});

    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_EQ(record->documents, 1);
    EXPECT_EQ(record->orientation, platform::PageOrientation::Landscape);
    const QStringList texts = record->Texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts.contains("Player Contact Information"));
    for (const char* heading : {"Player", "Real Name", "Phone", "E-Mail", "Picksheet PW", "Season", "Weekly",
                                "Survivor", "SurvivorII", "Margin", "High 5", "Conf.", "Low P."})
        EXPECT_TRUE(texts.contains(heading)) << heading;
    // Membership cells print abbreviated: Ann's Conference shows as Conf and Sue's Low Position as
    // LowP, once each.
    EXPECT_EQ(texts.count("Conf"), 1);   // Ann
    EXPECT_EQ(texts.count("LowP"), 1);   // Sue

    // Title underlined in Times New Roman 10; columns line up by the column number.
    double titleX = -1, playerX = -1, realNameX = -1, lowX = -1;
    int lines = 0;
    for (const platform::PrintItem& it : record->items) {
        if (it.kind == platform::PrintItem::Line) {
            ++lines;
            EXPECT_DOUBLE_EQ(it.y, it.y2);
        }
        if (it.kind != platform::PrintItem::Text)
            continue;
        EXPECT_EQ(it.fontName, "Times New Roman");
        EXPECT_DOUBLE_EQ(it.fontSize, 10);
        if (it.text == "Player Contact Information") {
            titleX = it.x;
            EXPECT_TRUE(it.underline);
        } else if (it.text == "Player") {
            playerX = it.x;
            EXPECT_FALSE(it.underline);
        } else if (it.text == "Real Name") {
            realNameX = it.x;
        } else if (it.text == "Low P.") {
            lowX = it.x;
        }
    }
    EXPECT_EQ(lines, 4);   // under the headings and under each member
    // Player sits at print column 4 and Real Name at 25, so their gap over 21 is one column's
    // width; the title at 59 and Low P. at 182 must then land on exact multiples, e.g. with a
    // 60-unit column Low P. sits at 10920.
    const double column = (realNameX - playerX) / 21;
    EXPECT_GT(column, 40);
    EXPECT_NEAR(playerX, 4 * column, 0.01);
    EXPECT_NEAR(titleX, 59 * column, 0.01);
    EXPECT_NEAR(lowX, 182 * column, 0.01);
    // The last heading must also stay left of 15840 on the landscape page.
    EXPECT_LT(lowX, 15840);
}

TEST_F(ContactList, LongListsGoOnOverPagesWithTheHeadings)
{
    QVector<PlayerRecord> many;
    // Sixty members do not fit one page, so the list must break, and each page repeats its
    // headings, making the count of Real Name equal the page count.
    for (int i = 0; i < 60; ++i)
        many.append(Member(QStringLiteral("M%1").arg(i), qint16(i + 1)));
    SetRoster(many);
    auto record = std::make_shared<platform::PrintRecording>();
    auto p = platform::Printout::ForRecording(record);
    ASSERT_TRUE(PrintContactList(*p, ContactRows(state->Players, state->PlayerCount)).ok);
    EXPECT_GT(record->PageCount(), 1);
    EXPECT_EQ(record->Texts().count("Real Name"), record->PageCount());
    // No text may reach below the printable height, allowing one unit for rounding.
    for (const platform::PrintItem& it : record->items)
        if (it.kind == platform::PrintItem::Text)
            EXPECT_LE(it.y2, p->ScaleHeight() + 1) << it.text.toStdString();
}

TEST_F(ContactList, PrintErrorIsShownUnderItsTitle)
{
    // A PDF in a folder that does not exist cannot be written, so the print fails and must be
    // reported under the PDF title with the path in native separators.
    platform::SetPrinterPrintoutMaker(
        [this] { return platform::Printout::ForPdfFile(dir.filePath("no-such-folder/contacts.pdf")); });
    frmnewinfo w(*state);
    w.cmdprint_Click();
    platform::SetPrinterPrintoutMaker({});
    // A PDF that cannot be written is no printer's fault: its own title, the
    // file named.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, "Printout Not Saved As PDF");
    EXPECT_TRUE(platform::ShownDialogs()[0].prompt.contains(
        QDir::toNativeSeparators(dir.filePath("no-such-folder/contacts.pdf"))))
        << platform::ShownDialogs()[0].prompt.toStdString();
}

} // namespace contact_list_test_unit
