#pragma once
// What every web picksheet page is written from: the internet picksheet's
// settings as the window holds them, the chosen week and what is counted
// from it, the web-entry deadline and the per-run state of the page set.
// The window's load and its events change this state through the functions
// below, so the site build gets the same state from a hidden window, and the
// page writers take it as an argument.
#include "core/SeasonStore.h"
#include "picksheets/TeamRecords.h"

#include <QString>
#include <QStringList>
#include <array>

struct AppState;

// The nine colours of the window, by the index of their colour button.
enum WebColor {
    HeaderColor = 0, HeaderFont, BorderColor, TableBGColor, TableFont, PageText, PageColor, SubTextColor,
    SubBGColor, kWebColorCount
};

// The web-entry deadline read from [Cutoff]. Values not read stay empty.
struct CutoffDeadline {
    QString CutoffMode, CutoffWeekday, CutoffMonth, CutoffDay, CutoffYear, CutoffHour, CutoffMinute, CutoffZone,
        CutoffRedirect, CutoffDateText, CutoffTimeText;
    bool operator==(const CutoffDeadline&) const = default;
};

struct WebPicksheetState {
    // ---- [IPicksheet]: table, page and submission page look
    int TableGraphicMode = 0;          // 0 helmets, 1 logos, 2 none
    int TableBackgroundOption = -1;    // 0 transparent, 1 colour, 2 graphic; -1 none chosen
    QString TableBackgroundFile;
    int TableBorderSize = 0;           // 0..7
    std::array<quint32, kWebColorCount> Colors{};
    std::array<QString, kWebColorCount> ColorHtml{};   // "#RRGGBB" of each colour
    bool TransparentHeader = false;
    int PickPageScroll = 0;            // 0/1
    int InstructionsPlacement = -1;    // 0 top of page, 1 over the submit button
    int PageBackgroundIndex = -1;      // item of the page background list
    QString UserBackgroundFile;        // the own-file box
    QString PageBackgroundFile;
    int TitleGraphicIndex = -1;
    QString UserTitleFile;
    QString TitleGraphicLeft, TitleGraphicRight;
    int CommentGraphicIndex = -1;
    QString UserCommentFile;
    QString CommentGraphicLeft, CommentGraphicRight;
    QString SubPageScroll = QStringLiteral("no");     // "yes" / "no"
    QString SongOfWeekOn = QStringLiteral("no");
    QString WeeklyGraphicOn = QStringLiteral("no");
    QString OpeningLine, ClosingLine;
    QString AltBG;                     // the submission background address box
    int SubPageBackgroundIndex = -1;
    QString SubPageBackground;
    int PoolNamesOption = -1;          // 0 browser cookie, 1 drop-down list of the roster

    // ---- [IPicksheets] and [Picksheets]
    QString Comments;
    bool UsePasswords = false, UseSmart = false, ValidateOff = false, ShowNFLStats = false, Thursday = false;
    bool ShowOU = false;               // "Include OverUnder" shown and ticked
    int MinGamesIndex = -1;            // 0 "Any #", 1..15, 16 "ALL"
    QString URLPath, Recipient;
    bool SmartVisible = false;         // the smart picksheet box is offered

    // ---- The chosen week and what is counted from the schedule
    int WeekIndex = -1;                // item of the week list
    int SheetWeekSlot = 0;
    int ChosenWeekGames = 0;
    std::array<int, kSeasonWeeks + 1> ScheduledGamesByWeek{};   // weeks 1..21
    std::array<QString, 33> SortedCityAbbrs{};
    TeamRecordTable TeamRecords{};
    CutoffDeadline Deadline;

    // ---- Per-run state of the page set
    bool ShowNFLStatButtons = false;
    bool ShowCreatedMessage = false;
    bool TestPicksheetMode = true;
    int MinGamesMode = 0, MinGamesChoice = 0, GamesRequired = 0;
    QStringList WeekTeamList;          // the hidden list of the week's teams

    bool operator==(const WebPicksheetState&) const = default;
};

// The first game slot of the pages: 0 with the first game of the week
// included; otherwise 3 in week 12 (the Thanksgiving games left out) and 1
// in every other week.
int FirstGameSlot(const WebPicksheetState& state);

// ---- The maker's picks host (a deployment setting) -------------------------

// [Options] "PicksHost": the address of the maker's picks host, without a
// trailing "/"; a placeholder when not set.
inline constexpr char kPicksHostKey[] = "PicksHost";
QString MakerPicksHost(const QString& iniPath);
// The default picks script: the host followed by "/cgi-bin/VaskPicks2017.cgi".
QString DefaultPicksScript(const QString& host);

// ---- The lists --------------------------------------------------------------

QStringList PageBackgroundItems();      // 20 items
QStringList SubBackgroundItems();       // 18 items
QStringList TitleGraphicItems();        // 16 items
QStringList CommentGraphicItems();      // 16 items
QStringList MinGamesItems();            // "Any #", "1".."15", "ALL"

// ---- The events: each changes the state as the administrator's choice does

void ChoosePageBackground(WebPicksheetState& st, int index);
void ChooseSubBackground(WebPicksheetState& st, int index, const QString& host);
void ChooseTitleGraphic(WebPicksheetState& st, int index);
void ChooseCommentGraphic(WebPicksheetState& st, int index);
void ChooseMinGames(WebPicksheetState& st, int index);
void ClickPassword(WebPicksheetState& st, bool ticked);
void SetColor(WebPicksheetState& st, int which, quint32 color);
// The week list's choice: SheetWeekSlot, the team records of the weeks
// before it and the games of the week with both teams set.
void ChooseWeek(WebPicksheetState& st, const SeasonSchedule& schedule, int index);
// The graphic file buttons 0..3: the file name (without folder) becomes the
// own-file text and the images or file of that button's list.
void TakeGraphicFileName(WebPicksheetState& st, int button, const QString& fileName);

// ---- Reading ------------------------------------------------------------------

CutoffDeadline ReadCutoffDeadline(const QString& iniPath);
// Abbreviations 1..32 sorted in character-code order after an empty element 0.
std::array<QString, 33> SortCityAbbrs(const QString (&teamCityAbbrs)[35]);
std::array<int, kSeasonWeeks + 1> CountScheduledGamesByWeek(const SeasonSchedule& schedule);

// The whole load of the window on the program's state, in its order: the
// settings, the week list on CurrentWeek, the media pointer files, the city
// abbreviations (reloaded into s), the deadline, the sorted abbreviations,
// the scheduled games and the offer of the smart picksheet. Every step goes
// on when one fails; the media pointer files' result is returned.
WebPicksheetState LoadWebPicksheetState(AppState& s, bool* mediaPointersWritten = nullptr);
