// The head scripts of the pick page and the side-pool-only page: which
// functions each page carries under which settings.
#include "core/AppState.h"
#include "platform/PrivateProfile.h"
#include "support/TestProgramFolder.h"
#include "webpicksheet/PickPageScripts.h"
#include "webpicksheet/WebPicksheetState.h"

#include <gtest/gtest.h>
#include <functional>

namespace pick_page_scripts_test_unit {

namespace {

// Each case pairs a setup, applied on top of the defaults set in the test body, with four lists of
// text fragments. The first two are fragments the pick page's head scripts must and must not
// contain, and the last two are the same for the side page. Matching is by substring on the lines
// joined with '\n', so a fragment may span lines.
struct ScriptCase {
    const char* name;
    std::function<void(AppState&, WebPicksheetState&)> setup;
    QStringList pickHas, pickLacks, sideHas, sideLacks;
};

class Scripts : public testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, Functions)
{
    // The folder is prepared before any setup runs, because cases write options into the ini file
    // at s.IniPath.
    TestProgramFolder folder;
    AppState s;
    folder.prepare(s);
    WebPicksheetState st;
    // The defaults are the names-list mode and sheet slot 6. The mypicks case expects "Week=7" in
    // its URL, so the written week is the slot plus one.
    st.PoolNamesOption = 1;
    st.SheetWeekSlot = 6;
    // The setup runs after the defaults, so a case can override them, as CookieNamesAndPassword
    // does by setting PoolNamesOption back to 0.
    GetParam().setup(s, st);
    const PickPageScripts scripts = WritePickPageScripts(s, st);
    // The lines are joined with '\n' so that a fragment crossing a line break, such as the WHOOPS
    // alert after the selectedIndex test, can still match.
    const QString pick = scripts.pick.join('\n'), side = scripts.side.join('\n');
    for (const QString& t : GetParam().pickHas)
        EXPECT_TRUE(pick.contains(t)) << t.toStdString();
    for (const QString& t : GetParam().pickLacks)
        EXPECT_FALSE(pick.contains(t)) << t.toStdString();
    for (const QString& t : GetParam().sideHas)
        EXPECT_TRUE(side.contains(t)) << t.toStdString();
    for (const QString& t : GetParam().sideLacks)
        EXPECT_FALSE(side.contains(t)) << t.toStdString();
}

// This host is written into the ini under kPicksHostKey. The mypicks function appears only when
// st.URLPath lies on the same host, as in MyPicksOnTheMakersHostWithPassword, and not when it
// points elsewhere, as in NoMyPicksElsewhere.
const QString kHost = QStringLiteral("http://picks.example.invalid");

INSTANTIATE_TEST_SUITE_P(
    PickPageScripts, Scripts,
    testing::Values(
        ScriptCase{"Always",
                   [](AppState&, WebPicksheetState&) {},
                   {"function nflwindow(NameIndex)", "function ValidTextBoxes(PForm)", "function CreateEmailTextbox()",
                    "if (PForm.Name.selectedIndex <= 0) {", "function CheckSelected(PForm, game)",
                    "function NoneOption(PForm, game)", "cookieName = \"my_email\";"},
                   {"function mypicks", "function tally", "function StatWindow", "SurvivorWindow", "Password.value",
                    "cookieName = \"player\";"},
                   {"function nflwindow(NameIndex)", "function ValidTextBoxes(PForm)"},
                   {"CheckSelected", "mypicks", "tally"}},
        ScriptCase{"CookieNamesAndPassword",
                   [](AppState&, WebPicksheetState& st) {
                       // In cookie mode the name is typed, so the name check tests for an empty or
                       // single-space value instead of a list index, and the cookie is named
                       // "player".
                       st.PoolNamesOption = 0;
                       st.UsePasswords = true;
                   },
                   {"if (PForm.Name.value == \"\" || PForm.Name.value == \" \") {", "cookieName = \"player\";",
                    "alert(\"\\nPlease supply a Password.\");"},
                   {"selectedIndex <= 0) {\n        alert(\"\\nWHOOPS"},
                   {"cookieName = \"player\";"},
                   {}},
        ScriptCase{"MyPicksOnTheMakersHostWithPassword",
                   [](AppState& s, WebPicksheetState& st) {
                       // An ASSERT inside the lambda returns only from the lambda. A failed write
                       // is still recorded, and the checks in the test body still run.
                       ASSERT_TRUE(platform::WritePrivateProfileString("Options", kPicksHostKey, kHost, s.IniPath).ok);
                       // Only the host part of this path matters to the expected opener, which
                       // calls mypicks2017.cgi on the same host. The opener adds showmargin=y
                       // because MarginActive is set.
                       st.URLPath = kHost + "/cgi-bin/VaskPicks2017.cgi";
                       st.UsePasswords = true;
                       s.MarginActive = true;
                   },
                   {"function mypicks(NameIndex)",
                    "window.open(\"http://picks.example.invalid/cgi-bin/mypicks2017.cgi?Password=\" + "
                    "encodeURIComponent(PForm.Password.value) + \"\\u0026showmargin=y\\u0026showsurv=n\\u0026showsurv2=n\\u0026Week=7\\u0026Name=\" + "
                    "encodeURIComponent(PForm.Name.value));"},
                   {},
                   {},
                   {"mypicks"}},
        ScriptCase{"NoMyPicksElsewhere",
                   [](AppState& s, WebPicksheetState& st) {
                       ASSERT_TRUE(platform::WritePrivateProfileString("Options", kPicksHostKey, kHost, s.IniPath).ok);
                       // The ini still names kHost, but this path lies on another host, so no
                       // mypicks function is written even with passwords on.
                       st.URLPath = "http://elsewhere.example.invalid/picks.cgi";
                       st.UsePasswords = true;
                   },
                   {},
                   {"mypicks"},
                   {},
                   {}},
        ScriptCase{"TallyWithHighFive",
                   [](AppState& s, WebPicksheetState&) {
                       // Setting the High5 option to "playing" adds tally and its five-selection
                       // alert to the pick page only.
                       ASSERT_TRUE(platform::WritePrivateProfileString("Options", "High5", "playing", s.IniPath).ok);
                   },
                   {"function tally()", "alert(\"You can only play 5 Selections Games, you have checked \" + played);"},
                   {},
                   {},
                   {"tally"}},
        ScriptCase{"OpenersInListMode",
                   [](AppState& s, WebPicksheetState& st) {
                       s.SurvivorActive = true;
                       s.SurvivorUsePopup = 1;
                       // Survivor II is active with its pop-up off, so neither page may hold
                       // SurvivorWindow2, even though the two other openers are written.
                       s.Survivor2Active = true;   // its pop-up switch off
                       s.MarginActive = true;
                       s.MarginUsePopup = 1;
                       // The stat buttons add StatWindow to both pages. On the pick page it opens
                       // handicap.htm at the anchor given by the name index.
                       st.ShowNFLStatButtons = true;
                   },
                   {"function SurvivorWindow(NameIndex)", "window.open(\"spopup.htm\" + \"?ind=\" + (NameIndex - 1)",
                    "\"height=200,width=1200,left=0,top=100,scrollbars=yes,resizable=yes\"",
                    "\"height=150,width=1150,left=0,top=100,scrollbars=yes,resizable=yes\"",
                    "//+++++End of New Pop Up Code", "function StatWindow(NameIndex)",
                    "window.open(\"handicap.htm#\" + NameIndex, \"\", \"height=475,width=600,left=0,top=100,scrollbars=yes, resizable=yes\");"},
                   {"SurvivorWindow2"},
                   {"function MarginWindow(NameIndex)", "\"height=200,width=1200,left=0,top=100,scrollbars=yes\"",
                    "function StatWindow(NameIndex)"},
                   {"height=200,width=1200,left=0,top=100,scrollbars=yes,resizable=yes", "SurvivorWindow2"}},
        ScriptCase{"OpenersInCookieMode",
                   [](AppState& s, WebPicksheetState& st) {
                       // In cookie mode there is no list index to pass, so the margin opener opens
                       // mpopup.htm without a "?ind=" query on either page.
                       st.PoolNamesOption = 0;
                       s.MarginActive = true;
                       s.MarginUsePopup = 1;
                   },
                   {"window.open(\"mpopup.htm\", \"\", \"height=200,width=1150,left=0,top=100,scrollbars=yes,resizable=yes\");"},
                   {"?ind="},
                   {},
                   {"?ind="}}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace pick_page_scripts_test_unit
