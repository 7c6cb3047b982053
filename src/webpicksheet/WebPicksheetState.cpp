/*
 * Builds the internet picksheet window's state from the ini file and keeps it consistent under the
 * window's choices. LoadWebPicksheetState reads the [IPicksheet], [IPicksheets], [Picksheets] and
 * [Cutoff] sections in a fixed order. It routes each stored list index through the same Choose*
 * and SetColor functions the events use, so derived fields such as image names, background
 * addresses, colour HTML and the smart-box flag are set in one place. The tables in the anonymous
 * namespace give list positions their meaning: the index stored in the ini is a position in these
 * arrays.
 */
#include "webpicksheet/WebPicksheetState.h"

#include "core/AppState.h"
#include "core/PageHelpers.h"
#include "core/TeamNames.h"
#include "core/TextHelpers.h"
#include "core/frmOptions.h"
#include "platform/PrivateProfile.h"

#include <algorithm>
#include <cmath>

namespace {

// Section names: kLook holds the table, page and submission look, kInstructions holds Comments,
// and kPicksheets holds the option boxes, the URL and the recipient.
const QString kLook = QStringLiteral("IPicksheet");
const QString kInstructions = QStringLiteral("IPicksheets");
const QString kPicksheets = QStringLiteral("Picksheets");

// One entry of both the title and the comment graphic lists. A null right gives the same image on
// both sides, so "Cheerleader" yields cheers.gif twice while "Blue Runner" yields leftrun.gif and
// rightrun.gif.
struct ListItem {
    const char* caption;
    const char* left;
    const char* right;   // nullptr: the left image on both sides
};

// Items 0 and 1 ("None" and the user's own file) are handled apart.
constexpr ListItem kGraphics[] = {
    {"None", "spacer.gif", nullptr},          {"User's Choice", "", nullptr},
    {"Cheerleader", "cheers.gif", nullptr},   {"Orange Runner", "orangern.gif", nullptr},
    {"Crunch!!", "crunch.gif", nullptr},      {"Two Bears", "two-bears.gif", nullptr},
    {"The Winner!", "winner.gif", nullptr},   {"Football Banner", "fbanner.gif", nullptr},
    {"Blue Runner", "leftrun.gif", "rightrun.gif"}, {"Porky", "pigskin.gif", nullptr},
    {"Dazed", "bruised.gif", nullptr},        {"Touchdown!", "touchdn.gif", nullptr},
    {"Ani-Tackle", "tackle.gif", nullptr},    {"Trophy", "hptrophy.gif", nullptr},
    {"Ani-Runner", "ani-td.gif", nullptr},    {"Football Field", "field-l.gif", "field-r.gif"},
};
// 16, the bound used by option() and by both graphic choosers.
constexpr int kGraphicCount = int(std::size(kGraphics));

// An entry with onSubmissionList false is left out of the submission list, so the two lists'
// indexes part after position 5: "Blue Rug" is page item 6 but submission item 5.
struct Background {
    const char* caption;
    const char* file;
    bool onSubmissionList;
};
constexpr Background kBackgrounds[] = {
    {"None", "", true},            {"User Choice", "", true},      {"White Lace", "lace.gif", true},
    {"Blue Stone", "blustone.jpg", true}, {"White Brick", "wbrick.jpg", true}, {"Linen", "linen.jpg", false},
    {"Blue Rug", "darkblue.gif", true}, {"Starry Night", "stars.jpg", true}, {"Blue Maze", "bluemaze.jpg", true},
    {"Tan Stone", "tanstone.gif", true}, {"Blue Globe", "blueball.jpg", false}, {"@-Eve", "eve.jpg", true},
    {"@-Whale", "whale.jpg", true},    {"@-Flight", "flight.jpg", true}, {"@-Serene", "serene.jpg", true},
    {"@-Bubbles", "bubbles.jpg", true}, {"@-Misty", "misty.jpg", true}, {"@-Dolphin", "dolphin.jpg", true},
    {"@-Shelly", "shelly.jpg", true},  {"@-Regeneration", "regen.jpg", true},
};

// Keeps the table's order and points into the static array, so the pointers outlive the returned
// list.
QList<const Background*> SubmissionBackgrounds()
{
    QList<const Background*> l;
    for (const Background& b : kBackgrounds)
        if (b.onSubmissionList)
            l << &b;
    return l;
}

// Reads at most maxLength characters of a key.
QString Read(const QString& section, const char* key, const QString& def, int maxLength, const QString& ini)
{
    return platform::GetPrivateProfileString(section, QLatin1String(key), def, maxLength + 1, ini);
}

// The leading number of a stored value; 0 when it is not a number or does
// not fit.
qint64 Number(const QString& text)
{
    // A fraction is truncated and a sign kept: "12.7" gives 12, "-3" gives -3, which option()
    // later turns into -1.
    bool tooLarge = false;
    const double v = std::trunc(LeadingNumber(text, &tooLarge));
    if (tooLarge || !std::isfinite(v) || std::fabs(v) > 4294967295.0)
        return 0;
    return qint64(v);
}

// Leading zeros go and non-numbers become "0": "09" gives "9", "No" gives "0".
QString TwoDigitsAsNumber(const QString& text)
{
    return QString::number(Number(text));
}

// Index 1 puts the trimmed own file on both sides, and index 0 gives spacer.gif twice. Callers
// must keep index within the table; both Choose*Graphic functions check this.
void SetGraphic(QString& left, QString& right, int index, const QString& userFile)
{
    if (index == 1) {
        left = right = userFile.trimmed();
        return;
    }
    const ListItem& item = kGraphics[index];
    left = QLatin1String(item.left);
    right = QLatin1String(item.right ? item.right : item.left);
}

} // namespace

// Example: with Thursday off and SheetWeekSlot 11 (week 12), pages start at slot 3.
int FirstGameSlot(const WebPicksheetState& st)
{
    if (st.Thursday)
        return 0;
    return st.SheetWeekSlot + 1 == 12 ? 3 : 1;
}

QString MakerPicksHost(const QString& ini)
{
    QString host = platform::GetPrivateProfileString(QStringLiteral("Options"), QLatin1String(kPicksHostKey),
                                                     QStringLiteral("http://") + MakerHostName(), 256, ini)
                       .trimmed();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

QString DefaultPicksScript(const QString& host)
{
    return host + QStringLiteral("/cgi-bin/VaskPicks2017.cgi");
}

QStringList PageBackgroundItems()
{
    QStringList l;
    for (const Background& b : kBackgrounds)
        l << QLatin1String(b.caption);
    return l;
}

QStringList SubBackgroundItems()
{
    QStringList l;
    for (const Background* b : SubmissionBackgrounds())
        l << QLatin1String(b->caption);
    return l;
}

QStringList TitleGraphicItems()
{
    QStringList l;
    for (const ListItem& g : kGraphics)
        l << QLatin1String(g.caption);
    return l;
}

// Only the caption of item 4 differs; the images come from the same kGraphics, so item 4 is still
// crunch.gif.
QStringList CommentGraphicItems()
{
    QStringList l = TitleGraphicItems();
    l[4] = QStringLiteral("Crash!!");
    return l;
}

// 17 items; index 16 ("ALL") is the value ChooseMinGames and the load test for the smart
// picksheet.
QStringList MinGamesItems()
{
    QStringList l{QStringLiteral("Any #")};
    for (int i = 1; i <= 15; ++i)
        l << QString::number(i);
    return l << QStringLiteral("ALL");
}

// An out-of-range index, including the -1 from option(), leaves the previous choice untouched.
// Index 1 copies UserBackgroundFile, so that field must be set first.
void ChoosePageBackground(WebPicksheetState& st, int index)
{
    if (index < 0 || index >= int(std::size(kBackgrounds)))
        return;
    st.PageBackgroundIndex = index;
    st.PageBackgroundFile = index == 1 ? st.UserBackgroundFile.trimmed() : QLatin1String(kBackgrounds[index].file);
}

// The index counts the 18-item submission list, not the page list. Index 2 becomes host +
// "/lace.gif", and index 1 copies AltBG, which must already be read.
void ChooseSubBackground(WebPicksheetState& st, int index, const QString& host)
{
    const QList<const Background*> items = SubmissionBackgrounds();
    if (index < 0 || index >= items.size())
        return;
    st.SubPageBackgroundIndex = index;
    if (index == 0)
        st.SubPageBackground.clear();
    else if (index == 1)
        st.SubPageBackground = st.AltBG.trimmed();
    else
        st.SubPageBackground = host + QLatin1Char('/') + QLatin1String(items[index]->file);
}

// Index 1 takes UserTitleFile, so it is read before this is called.
void ChooseTitleGraphic(WebPicksheetState& st, int index)
{
    if (index < 0 || index >= kGraphicCount)
        return;
    st.TitleGraphicIndex = index;
    SetGraphic(st.TitleGraphicLeft, st.TitleGraphicRight, index, st.UserTitleFile);
}

void ChooseCommentGraphic(WebPicksheetState& st, int index)
{
    if (index < 0 || index >= kGraphicCount)
        return;
    st.CommentGraphicIndex = index;
    SetGraphic(st.CommentGraphicLeft, st.CommentGraphicRight, index, st.UserCommentFile);
}

// Choosing "ALL" shows the smart box and any other count hides it. The password and host
// conditions the load applies are not checked here.
void ChooseMinGames(WebPicksheetState& st, int index)
{
    if (index < 0 || index > 16)
        return;
    st.MinGamesIndex = index;
    st.SmartVisible = index == 16;
}

// SmartVisible is only ever raised here, and only while "ALL" is chosen; the ticked value does not
// enter that test.
void ClickPassword(WebPicksheetState& st, bool ticked)
{
    st.UsePasswords = ticked;
    if (st.MinGamesIndex == 16)
        st.SmartVisible = true;
}

// Keeps the numeric colour and its HTML text in step; an unknown colour index is ignored.
void SetColor(WebPicksheetState& st, int which, quint32 color)
{
    if (which < 0 || which >= kWebColorCount)
        return;
    st.Colors[which] = color;
    st.ColorHtml[which] = ColorToHtml(color);
}

// The index is the zero-based week. Records come from the weeks before it, and only games with
// both teams set are counted. A slot with a home team but away 0 therefore counts in
// ScheduledGamesByWeek but not here.
void ChooseWeek(WebPicksheetState& st, const SeasonSchedule& schedule, int index)
{
    if (index < 0 || index >= kSeasonWeeks)
        return;
    st.WeekIndex = index;
    st.SheetWeekSlot = index;
    st.TeamRecords = CountTeamRecords(schedule, 0, index - 1);
    st.ChosenWeekGames = 0;
    for (int slot = 0; slot < kGameSlots; ++slot) {
        const GameRecord& g = schedule.at(slot, index);
        if (g.HomeTeam != 0 && g.AwayTeam != 0)
            ++st.ChosenWeekGames;
    }
}

// Sets the file and the shown images directly without changing the list index; any other button
// number is ignored.
void TakeGraphicFileName(WebPicksheetState& st, int button, const QString& fileName)
{
    switch (button) {
    case 0:
        st.UserTitleFile = st.TitleGraphicLeft = st.TitleGraphicRight = fileName;
        break;
    case 1:
        st.UserCommentFile = st.CommentGraphicLeft = st.CommentGraphicRight = fileName;
        break;
    case 2:
        st.UserBackgroundFile = st.PageBackgroundFile = fileName;
        break;
    case 3:
        st.TableBackgroundFile = fileName;
        break;
    default:
        break;
    }
}

// With mode "None", every other field stays empty. Otherwise the date is either a weekday name,
// compared upper-cased but stored trimmed, or read at fixed positions: chars 0–1 month, 3–4 day,
// 6–9 year. A missing date reads "None", giving month "0", day "0" and an empty year.
CutoffDeadline ReadCutoffDeadline(const QString& ini)
{
    const QString section = QStringLiteral("Cutoff");
    const QString none = QStringLiteral("None");
    CutoffDeadline d;
    d.CutoffMode = Read(section, "cutoff", none, 24, ini);
    if (d.CutoffMode == none)
        return d;
    const QString date = Read(section, "cutdateserv", none, 24, ini);
    static const QStringList kDays = {QStringLiteral("SUNDAY"),   QStringLiteral("MONDAY"), QStringLiteral("TUESDAY"),
                                      QStringLiteral("WEDNESDAY"), QStringLiteral("THURSDAY"),
                                      QStringLiteral("FRIDAY"),   QStringLiteral("SATURDAY")};
    if (kDays.contains(date.toUpper())) {
        d.CutoffWeekday = date.trimmed();
    } else {
        d.CutoffMonth = TwoDigitsAsNumber(date.mid(0, 2));
        d.CutoffDay = TwoDigitsAsNumber(date.mid(3, 2));
        d.CutoffYear = date.mid(6, 4);
    }
    const QString time = Read(section, "cuttimeserv", none, 24, ini);
    // Hour and minute are the first and last two characters, matching "HH:MM".
    d.CutoffHour = time.left(2);
    d.CutoffMinute = time.right(2);
    d.CutoffZone = Read(section, "cutzone", none, 24, ini);
    d.CutoffRedirect = Read(section, "redirect", none, 74, ini);
    d.CutoffDateText = Read(section, "cutdatesheet", none, 39, ini);
    d.CutoffTimeText = Read(section, "cuttimesheet", none, 39, ini);
    return d;
}

// Element 0 stays empty and an empty string sorts first, so it keeps position 0. Inputs 33 and 34
// are ignored. The comparison is by code unit, so "NYG" sorts before "ari".
std::array<QString, 33> SortCityAbbrs(const QString (&abbrs)[35])
{
    std::array<QString, 33> sorted{};
    for (int t = 1; t <= 32; ++t)
        sorted[t] = abbrs[t];
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return sorted;
}

// counts[0] stays 0; week w counts the slots in schedule column w-1 that have a home team.
std::array<int, kSeasonWeeks + 1> CountScheduledGamesByWeek(const SeasonSchedule& schedule)
{
    std::array<int, kSeasonWeeks + 1> counts{};
    for (int week = 1; week <= kSeasonWeeks; ++week)
        for (int slot = 0; slot < kGameSlots; ++slot)
            if (schedule.at(slot, week - 1).HomeTeam != 0)
                ++counts[week];
    return counts;
}

WebPicksheetState LoadWebPicksheetState(AppState& s, bool* mediaPointersWritten)
{
    const QString& ini = s.IniPath;
    const QString host = MakerPicksHost(ini);
    WebPicksheetState st;
    st.TestPicksheetMode = true;
    st.ShowCreatedMessage = false;

    // An index reads at most 3 characters. option() maps anything outside 0..count-1 to -1, which
    // each chooser ignores, so a stored PageBG of "25" leaves PageBackgroundIndex at -1.
    auto index = [&ini](const char* key, const char* def) { return Number(Read(kLook, key, QLatin1String(def), 3, ini)); };
    auto option = [](qint64 n, int count) { return n >= 0 && n < count ? int(n) : -1; };
    // A negative stored colour becomes 0.
    auto color = [&](WebColor which, const char* key, const char* def) {
        const qint64 n = Number(Read(kLook, key, QLatin1String(def), 12, ini));
        SetColor(st, which, n < 0 ? 0u : quint32(n));
    };
    auto text = [&ini](const char* key, const char* def, int maxLength) {
        return Read(kLook, key, QLatin1String(def), maxLength, ini);
    };
    // The comparison is exact and case-sensitive, and keys differ: THeader must be "YES" but
    // SScroll "yes".
    auto yes = [&ini](const char* key, const char* def, const char* ticked) {
        return Read(kLook, key, QLatin1String(def), 5, ini) == QLatin1String(ticked);
    };

    // [IPicksheet], in its order.
    if (const int o = option(index("TableGraphic", "1"), 3); o >= 0)
        st.TableGraphicMode = o;
    st.TableBackgroundOption = option(index("TableBackground", "2"), 3);
    color(TableBGColor, "TableBGColor", "16777215");
    st.TableBackgroundFile = text("TableBGraphic", "wbrick.jpg", 28);
    if (const int o = option(index("TableBorder", "1"), 8); o >= 0)
        st.TableBorderSize = o;
    color(BorderColor, "BorderColor", "12632256");
    color(TableFont, "TableFont", "000000");
    color(HeaderFont, "HeaderFont", "255");
    color(HeaderColor, "HeaderColor", "000000");
    st.TransparentHeader = yes("THeader", "NO", "YES");
    if (const qint64 n = index("PKScroll", "0"); n == 0 || n == 1)
        st.PickPageScroll = int(n);
    st.InstructionsPlacement = option(index("IPlacement", "1"), 2);
    color(PageText, "PageText", "000000");
    color(PageColor, "PageColor", "16777215");
    // The own-file texts are read before their choosers because index 1 copies them.
    st.UserBackgroundFile = text("UserBGFileName", " ", 28);
    ChoosePageBackground(st, option(index("PageBG", "9"), 20));
    st.UserTitleFile = text("UserTitleFileName", " ", 28);
    ChooseTitleGraphic(st, option(index("TGraphic", "2"), kGraphicCount));
    st.UserCommentFile = text("UserCommentFileName", " ", 28);
    ChooseCommentGraphic(st, option(index("CGraphic", "7"), kGraphicCount));
    st.SubPageScroll = yes("SScroll", "no", "yes") ? QStringLiteral("yes") : QStringLiteral("no");
    st.SongOfWeekOn = yes("MusicOn", "yes", "yes") ? QStringLiteral("yes") : QStringLiteral("no");
    st.WeeklyGraphicOn = yes("ShowTGraphic", "yes", "yes") ? QStringLiteral("yes") : QStringLiteral("no");
    st.OpeningLine = text("OpeningLine", "You Have Submitted the Following Picks:", 118);
    st.ClosingLine = text("ClosingLine", "Good Luck With Your Picks!!", 118);
    color(SubTextColor, "SubTextColor", "16711680");
    color(SubBGColor, "SubBGColor", "16777215");
    st.AltBG = text("AltBG", " ", 98);
    // AltBG is read first for the same reason.
    ChooseSubBackground(st, option(index("SubPageBG", "1"), 18), host);
    st.PoolNamesOption = option(index("PoolNames", "1"), 2);

    // [IPicksheets] and [Picksheets].
    st.Comments = Read(kInstructions, "Comments",
                       QStringLiteral("Make Sure All Your Selections Are Correct Before Submitting Them!"), 249, ini);
    // Any nonzero leading number ticks a box.
    auto box = [&ini](const char* key) { return Number(Read(kPicksheets, key, QStringLiteral("0"), 3, ini)) != 0; };
    st.UsePasswords = box("USEPASSWORDS");
    st.UseSmart = box("USESMART");
    st.ValidateOff = box("VALIDATEOFF");
    st.ShowNFLStats = box("SHOWNFLSTATS");
    st.Thursday = box("THURSDAY");
    // Only the exact text "playing" turns the OverUnder option on.
    st.ShowOU = Read(kPicksheets, "SHOWOU", QStringLiteral("0"), 24, ini) == QLatin1String("playing");
    // Default 16 means "ALL".
    ChooseMinGames(st, option(Number(Read(kPicksheets, "MINGAMES2", QStringLiteral("16"), 4, ini)), 17));

    // The week list on CurrentWeek.
    ChooseWeek(st, s.Schedule, s.CurrentWeek - 1);

    st.URLPath = Read(kPicksheets, "URLPath", DefaultPicksScript(host), 98, ini);
    st.Recipient = Read(kPicksheets, "Recipient", QString(), 48, ini);

    // The media pointer result is only reported; the load goes on either way.
    const StoreResult media = s.RealMediaMode == 1 ? WriteLocalMediaPointers(s) : WriteWebMediaPointers(s);
    if (mediaPointersWritten)
        *mediaPointersWritten = media.ok;

    // Set again here so the slot follows CurrentWeek even when ChooseWeek rejected the index.
    st.SheetWeekSlot = s.CurrentWeek - 1;
    // Must come before SortCityAbbrs, which reads the reloaded s.TeamCityAbbrs.
    LoadTeamCityAbbreviations(ini, s);
    st.Deadline = ReadCutoffDeadline(ini);
    st.SortedCityAbbrs = SortCityAbbrs(s.TeamCityAbbrs);
    st.ScheduledGamesByWeek = CountScheduledGamesByWeek(s.Schedule);

    // The offer of the smart picksheet.
    if (s.CurrentWeek > 17) {
        // After week 17 the smart picksheet is switched off whatever USESMART says.
        st.UseSmart = false;
        st.SmartVisible = false;
    } else {
        // Overrides what ChooseMinGames set. The box is offered only when URLPath and the host
        // share their first 16 characters, passwords are on and "ALL" is chosen.
        st.SmartVisible = st.URLPath.left(16) == host.left(16) && st.UsePasswords && st.MinGamesIndex == 16;
    }
    return st;
}
