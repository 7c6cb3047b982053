/*
 * Tests the cut-off options window and the lists behind it. The free functions build the date,
 * time, weekday and zone lists the window fills its boxes with. The window reads the Cutoff
 * section of the data folder's ini file into its options and boxes, and picks which date box to
 * use from the stored server date. On OK it writes every key back, while Cancel writes nothing.
 * Each window is opened with a fixed start date so its date lists are predictable.
 */
#include "DataFolderFixture.h"

#include "core/frmCutoff.h"
#include "platform/Help.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cutoff_test_unit {

namespace {

TEST(CutoffLists, DatesTimesWeekdaysAndZones)
{
    const QStringList dates = CutoffDates(QDate(2017, 12, 30));
    // The start day and the 500 days after it; index 2 already crosses into the new year.
    ASSERT_EQ(dates.size(), 501);
    EXPECT_EQ(dates.first(), "12/30/2017");
    EXPECT_EQ(dates[2], "01/01/2018");
    EXPECT_EQ(dates.last(), QDate(2017, 12, 30).addDays(500).toString("MM/dd/yyyy"));
    const QStringList leap = CutoffDates(QDate(2020, 2, 28));
    EXPECT_EQ(leap[1], "02/29/2020");

    const QStringList times = CutoffTimes();
    // One entry per minute of a day, 24 × 60, so index 61 is 61 minutes after midnight.
    ASSERT_EQ(times.size(), 1440);
    EXPECT_EQ(times.first(), "00:00");
    EXPECT_EQ(times[61], "01:01");
    EXPECT_EQ(times.last(), "23:59");

    // Not calendar order; the window's weekday box lists them the same way, so its index 1 is
    // Sunday.
    EXPECT_EQ(CutoffWeekdays(), (QStringList{"Thursday", "Sunday", "Saturday", "Monday", "Tuesday",
                                             "Wednesday", "Friday"}));
    const QStringList zones = CutoffZones();
    EXPECT_EQ(zones.size(), 28);
    QStringList sorted = zones;
    sorted.sort();
    // The zones come already sorted, so sorting a copy changes nothing.
    EXPECT_EQ(zones, sorted);

    // Full weekday names match in any letter case; abbreviations, dates, a trailing blank and the
    // empty string do not.
    for (const char* day : {"Monday", "friday", "SUNDAY", "wEdNeSdAy"})
        EXPECT_TRUE(IsWeekdayName(QLatin1String(day))) << day;
    for (const char* other : {"None", "12/01/2017", "Fri", "Monday ", ""})
        EXPECT_FALSE(IsWeekdayName(QLatin1String(other))) << other;
}

class CutoffWindow : public DataFolderTest {
protected:
    std::unique_ptr<frmCutoff> Open()
    {
        // The date given stands for today, so the window's date lists begin at 09/01/2017.
        auto dlg = std::make_unique<frmCutoff>(*state, nullptr, QDate(2017, 9, 1));
        // Showing is needed because isVisible is false for any child of a hidden window, which
        // would make every visibility check fail.
        dlg->show();
        return dlg;
    }
    template <typename T = QComboBox>
    static T* Find(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        // A missing child records a failure naming it, and nullptr is still returned.
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QRadioButton* Option(QWidget* w, const char* name) { return Find<QRadioButton>(w, QLatin1String(name)); }
    static QString Text(QWidget* w, const char* box) { return Find(w, QLatin1String(box))->currentText(); }
    void SetCutoff(std::initializer_list<QPair<const char*, const char*>> keys)
    {
        for (const auto& [k, v] : keys)
            SetIni("Cutoff", QLatin1String(k), QLatin1String(v));
    }
    QString Cut(const char* key) { return Ini("Cutoff", QLatin1String(key)); }
};

TEST_F(CutoffWindow, FilledListsAndTheStartWithoutASection)
{
    auto dlg = Open();
    QWidget* w = dlg.get();
    EXPECT_EQ(dlg->windowTitle(), "Cut-off Options");
    EXPECT_TRUE(Option(w, "opcutoff(0)")->isChecked());
    EXPECT_FALSE(Find<QGroupBox>(w, "fraRedirect")->isVisible());
    EXPECT_EQ(Text(w, "cbodate"), "mm/dd/yy");
    EXPECT_EQ(Text(w, "cbotime"), "hh:mm");
    EXPECT_EQ(Text(w, "cbodate2"), "Day of Week");
    EXPECT_EQ(Text(w, "cbozone"), "Zone");
    EXPECT_EQ(Find(w, "cbodate")->count(), 501);
    EXPECT_EQ(Find(w, "cbodate")->itemText(0), "09/01/2017");
    // The 7 weekdays followed by the 501 dates, so item 6 is the last weekday and item 7 the first
    // date.
    EXPECT_EQ(Find(w, "cbodate3")->count(), 508);
    EXPECT_EQ(Find(w, "cbodate3")->itemText(6), "Friday");
    EXPECT_EQ(Find(w, "cbodate3")->itemText(7), "09/01/2017");
    EXPECT_EQ(Find(w, "cbotime3")->count(), 1440);
    EXPECT_EQ(Find(w, "cbozone")->count(), 28);
    // Every box takes typed text, which the OK test relies on for a time outside the list.
    for (const char* box : {"cbodate", "cbotime", "cbodate2", "cbotime2", "cbodate3", "cbotime3", "cbozone"})
        EXPECT_TRUE(Find(w, QLatin1String(box))->isEditable()) << box;
}

TEST_F(CutoffWindow, LoadPicksTheOptionFromTheServerDate)
{
    struct Case {
        const char* cutoff;
        const char* dateserv;
        const char* option;
        const char* dateBox;
    };
    // A weekday name in any case picks the recurring option and its boxes. Any other server date,
    // even "None", picks the fixed-date option. A cutoff of "None" leaves the other keys unread.
    const Case cases[] = {
        {"yes", "friday", "opcutoff(2)", "cbodate2"},
        {"yes", "None", "opcutoff(1)", "cbodate"},
        {"yes", "11/05/2017", "opcutoff(1)", "cbodate"},
        {"None", "Sunday", "opcutoff(0)", nullptr},   // "None" stops the reading
    };
    for (const Case& c : cases) {
        // Each case starts from an empty ini file holding only its own keys.
        QFile::remove(state->IniPath);
        SetCutoff({{"cutoff", c.cutoff}, {"cutdateserv", c.dateserv}, {"cuttimeserv", "13:05"},
                   {"cutdatesheet", "Sunday"}, {"cuttimesheet", "1:05"}, {"cutzone", "ET"}});
        auto dlg = Open();
        QWidget* w = dlg.get();
        EXPECT_TRUE(Option(w, c.option)->isChecked()) << c.dateserv;
        EXPECT_EQ(Find<QGroupBox>(w, "fraRedirect")->isVisible(), c.dateBox != nullptr);
        if (c.dateBox) {
            EXPECT_EQ(Text(w, c.dateBox), QLatin1String(c.dateserv));
            // The time is shown in the box paired with the chosen date box.
            EXPECT_EQ(Text(w, c.dateBox == QLatin1String("cbodate") ? "cbotime" : "cbotime2"), "13:05");
            EXPECT_EQ(Text(w, "cbodate3"), "Sunday");
            EXPECT_EQ(Text(w, "cbotime3"), "1:05");
            EXPECT_EQ(Text(w, "cbozone"), "ET");
        } else {
            EXPECT_EQ(Text(w, "cbodate3"), "mm/dd/yy");
        }
        // No redirect key is stored and it reads as "None", so the redirect stays off.
        EXPECT_TRUE(Option(w, "opredirect(0)")->isChecked());
        EXPECT_FALSE(Find<QLineEdit>(w, "txtredirect")->isVisible());
    }
}

TEST_F(CutoffWindow, StoredRedirectIsShownAndLongValuesAreCut)
{
    const QString longDate = QString(30, QLatin1Char('9'));
    const QString longAddress = QStringLiteral("http://") + QString(90, QLatin1Char('x'));
    SetCutoff({{"cutoff", "yes"}, {"cutdateserv", "12/24/2017"}});
    SetIni("Cutoff", "cutdatesheet", longDate);
    SetIni("Cutoff", "redirect", longAddress);
    auto dlg = Open();
    QWidget* w = dlg.get();
    EXPECT_TRUE(Option(w, "opredirect(1)")->isChecked());
    EXPECT_TRUE(Find<QLabel>(w, "lblRedirect")->isVisible());
    EXPECT_TRUE(Find<QLineEdit>(w, "txtredirect")->isVisible());
    // The address is cut to 74 characters and the sheet date to 24.
    EXPECT_EQ(Find<QLineEdit>(w, "txtredirect")->text(), longAddress.left(74));
    EXPECT_EQ(Text(w, "cbodate3"), longDate.left(24));
    EXPECT_EQ(Text(w, "cbotime3"), "None");   // missing keys read "None"
}

TEST_F(CutoffWindow, OkWritesTheChosenDeadline)
{
    // A recurring deadline with the page's date, time and zone.
    auto dlg = Open();
    QWidget* w = dlg.get();
    Option(w, "opcutoff(2)")->click();
    EXPECT_TRUE(Find<QGroupBox>(w, "fraRedirect")->isVisible());
    // Index 1 of the weekday list is Sunday.
    Find(w, "cbodate2")->setCurrentIndex(1);
    Find(w, "cbotime2")->setCurrentText("12:30");
    Find(w, "cbodate")->setCurrentText("10/10/2017");   // not the chosen option
    Find(w, "cbodate3")->setCurrentText("Sunday");
    Find(w, "cbotime3")->setCurrentText("1:00 PM");      // any text is taken
    Find(w, "cbozone")->setCurrentText("ET");
    Find<QPushButton>(w, "cmdOk")->click();
    EXPECT_EQ(Cut("cutoff"), "yes");
    EXPECT_EQ(Cut("cutdateserv"), "Sunday");
    EXPECT_EQ(Cut("cuttimeserv"), "12:30");
    EXPECT_EQ(Cut("cutdatesheet"), "Sunday");
    EXPECT_EQ(Cut("cuttimesheet"), "1:00 PM");
    EXPECT_EQ(Cut("cutzone"), "ET");
    // The redirect option was left at None.
    EXPECT_EQ(Cut("redirect"), "None");
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
    EXPECT_FALSE(dlg->isVisible());

    // A fixed date, then no deadline at all.
    auto fixed = Open();
    // The saved server date "Sunday" is a weekday name, so reopening picks the recurring option
    // again.
    EXPECT_TRUE(Option(fixed.get(), "opcutoff(2)")->isChecked());
    Option(fixed.get(), "opcutoff(1)")->click();
    Find(fixed.get(), "cbodate")->setCurrentIndex(3);
    // Index 3 is three days after 09/01/2017 and index 1200 is 20 × 60 minutes, giving 09/04/2017
    // and 20:00.
    Find(fixed.get(), "cbotime")->setCurrentIndex(20 * 60);
    Find<QPushButton>(fixed.get(), "cmdOk")->click();
    EXPECT_EQ(Cut("cutdateserv"), "09/04/2017");
    EXPECT_EQ(Cut("cuttimeserv"), "20:00");

    auto none = Open();
    Option(none.get(), "opcutoff(0)")->click();
    EXPECT_FALSE(Find<QGroupBox>(none.get(), "fraRedirect")->isVisible());
    Find<QPushButton>(none.get(), "cmdOk")->click();
    // Choosing no deadline writes "None" to all seven keys, the redirect among them.
    for (const char* key : {"cutoff", "cutdateserv", "cuttimeserv", "cutdatesheet", "cuttimesheet", "cutzone",
                            "redirect"})
        EXPECT_EQ(Cut(key), "None") << key;
}

TEST_F(CutoffWindow, RedirectAddressWarnsWithoutPrefixAndIsWrittenAsTyped)
{
    struct Case {
        const char* typed;
        bool warned;
    };
    for (const Case& c : {Case{"www.example.com/late.htm", true}, Case{"HTTP://example.com/late", false},
                          Case{"https://example.com/late", true}}) {
        // Cleared for each case so each case counts only its own warning.
        platform::ClearShownDialogs();
        auto dlg = Open();
        QWidget* w = dlg.get();
        Option(w, "opcutoff(1)")->click();
        Option(w, "opredirect(1)")->click();
        EXPECT_TRUE(Find<QLineEdit>(w, "txtredirect")->isVisible());
        Find<QLineEdit>(w, "txtredirect")->setText(QLatin1String(c.typed));
        Find<QPushButton>(w, "cmdOk")->click();
        EXPECT_EQ(Cut("redirect"), QLatin1String(c.typed));
        ASSERT_EQ(platform::ShownDialogs().size(), c.warned ? 1 : 0) << c.typed;
        if (c.warned) {
            EXPECT_EQ(platform::ShownDialogs()[0].prompt, "you need to include the prefix http://");
            EXPECT_EQ(platform::ShownDialogs()[0].title, "Quillbrook2017");   // no title of its own
        }
    }

    // With "None" chosen the key is "None" whatever the box holds.
    auto dlg = Open();
    QWidget* w = dlg.get();
    Option(w, "opredirect(0)")->click();
    EXPECT_FALSE(Find<QLineEdit>(w, "txtredirect")->isVisible());
    Find<QPushButton>(w, "cmdOk")->click();
    EXPECT_EQ(Cut("redirect"), "None");
}

TEST_F(CutoffWindow, CancelLeavesEveryKey)
{
    SetCutoff({{"cutoff", "yes"}, {"cutdateserv", "Monday"}, {"cuttimeserv", "20:00"}, {"redirect", "None"}});
    // A byte-for-byte comparison shows the file is not even rewritten.
    const QByteArray before = ReadBytes(state->IniPath);
    auto dlg = Open();
    Option(dlg.get(), "opcutoff(0)")->click();
    Find<QPushButton>(dlg.get(), "cmdCancel")->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(ReadBytes(state->IniPath), before);
}

TEST_F(CutoffWindow, ServerTimeAndHelp)
{
    auto dlg = Open();
    Find<QPushButton>(dlg.get(), "cmdServerTime")->click();
    Find<QPushButton>(dlg.get(), "cmdHelp")->click();
    // Each button opens one page, in click order: the server clock first, then the help topic.
    ASSERT_EQ(platform::ShellOpens().size(), 2);
    EXPECT_TRUE(platform::ShellOpens()[0].endsWith("/clock.php"));
    EXPECT_EQ(platform::ShellOpens()[1], platform::HelpPageFor(platform::HelpTopic::WebEntryCutoff));
}

} // namespace

} // namespace cutoff_test_unit
