/*
 * Tests the status helpers. The first is a single FTP status line that each set replaces and reset
 * empties. The second is AppendLinesToList, which splits text at CR LF into list items, empties
 * the text it was given, and drops the front item of a log holding more than 150 items, one item
 * per call. The local helpers fill and itemsOf build and read a QListWidget directly, so each test
 * can compare the whole list with a plain QStringList.
 */
#include "core/StatusHelpers.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace status_helpers_test_unit {

namespace {

// Reads every item's text in order, so a comparison with a whole list shows any missing, extra or
// reordered line.
QStringList itemsOf(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Adds the items "0" to "n-1", so after front items are dropped the first item's text tells how
// many are gone.
void fill(QListWidget& list, int n)
{
    for (int i = 0; i < n; ++i)
        list.addItem(QString::number(i));
}

} // namespace

TEST(StatusHelpers, FtpStatusTextKeepsOneLine)
{
    ResetFtpStatusText();
    EXPECT_TRUE(GetFtpStatusText().isEmpty());
    SetFtpStatusText("Connecting...");
    SetFtpStatusText("Uploading weekly.htm");
    EXPECT_EQ(GetFtpStatusText(), QString("Uploading weekly.htm"));
    ResetFtpStatusText();
    EXPECT_TRUE(GetFtpStatusText().isEmpty());
}

TEST(StatusHelpers, LinesAreAddedAndTheTextConsumed)
{
    QListWidget list;
    QString text = "first\r\nsecond\r\n";
    AppendLinesToList(&list, text);
    EXPECT_EQ(itemsOf(list), QStringList({"first", "second"}));
    EXPECT_TRUE(text.isEmpty());

    // A last line without a break is added as well.
    text = "third\r\n\r\nfifth";
    // The empty line between the two CR LF pairs becomes an empty item.
    AppendLinesToList(&list, text);
    EXPECT_EQ(itemsOf(list), QStringList({"first", "second", "third", "", "fifth"}));
    EXPECT_TRUE(text.isEmpty());
}

TEST(StatusHelpers, TextWithoutABreakIsOneItem)
{
    QListWidget list;
    QString text = "no break here";
    AppendLinesToList(&list, text);
    // A lone CR or LF is not a line break.
    text = "half\nbreak\r";
    AppendLinesToList(&list, text);
    QString empty;
    // An empty text still adds one empty item, as the expected list's last entry shows.
    AppendLinesToList(&list, empty);
    EXPECT_EQ(itemsOf(list), QStringList({"no break here", "half\nbreak\r", ""}));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(empty.isEmpty());
}

TEST(StatusHelpers, LongLogDropsOneItemPerCall)
{
    QListWidget list;
    fill(list, 150);
    QString text = "a";
    AppendLinesToList(&list, text);          // 150 is not more than 150
    EXPECT_EQ(list.count(), 151);
    EXPECT_EQ(list.item(0)->text(), QString("0"));

    // With 151 items each call adds one line and drops the front item, so the count stays 151.
    // After five calls items "0" to "4" are gone, which leaves "5" first.
    for (int i = 0; i < 5; ++i) {
        QString line = QString("line %1\r\n").arg(i);
        AppendLinesToList(&list, line);
        EXPECT_EQ(list.count(), 151);
    }
    EXPECT_EQ(list.item(0)->text(), QString("5"));
    EXPECT_EQ(list.item(150)->text(), QString("line 4"));

    // Several lines in one call still drop only one item.
    text = "x\r\ny\r\nz\r\n";
    // Starting from 151, one front item is dropped and three are added, which gives 153 with "6"
    // now first.
    AppendLinesToList(&list, text);
    EXPECT_EQ(list.count(), 153);
    EXPECT_EQ(list.item(0)->text(), QString("6"));
}

} // namespace status_helpers_test_unit
