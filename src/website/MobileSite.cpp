/*
 * Builds the three mobile pages (index, NFL pages, pool pages) from MobileSiteInputs, which
 * MobileSiteInputsFrom fills from the program state and the settings file. Each page is PageTop,
 * then rows of picture buttons with a caption row under each, then PageFoot, which closes the
 * button table and writes the shared navigation row and the page end. A button links to a fixed
 * file, to a target looked up by caption in the mobile button table, or to a file only when that
 * file already exists in the web or bracket folder. WriteMobileSite writes the pages in order and
 * stops at the first failed save.
 */
#include "website/MobileSite.h"

#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "platform/PrivateProfile.h"
#include "website/SitePieces.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Picture widths in pixels, used for the img width.
constexpr int kWideButton = 170;
constexpr int kNarrowButton = 150;

// caption is markup of this file and may hold <br>; width defaults to wide.
struct Button {
    QString target, icon, caption;
    int width = kWideButton;
};

bool IsTba(const QString& choice)
{
    // "TBA", in any letter case, marks an empty place.
    return choice.compare(QLatin1String("TBA"), Qt::CaseInsensitive) == 0;
}

// words: the button's caption as plain text, its picture's alt and title.
QString PictureCell(const QString& target, const QString& icon, int width, const QString& words)
{
    // Unlike QuotedPictureCell the href is not quoted; the index page's buttons use this form.
    return QStringLiteral("<td align=\"center\"><a href=%1><img border=\"0\" src=\"%2\" width=\"%3\"%4></a></td>")
        .arg(HtmlEscape(target), HtmlEscape(icon))
        .arg(width)
        .arg(PictureWords(words));
}

QString QuotedPictureCell(const QString& target, const QString& icon, int width, const QString& words)
{
    return QStringLiteral("<td align=\"center\"><a href=\"%1\"><img border=\"0\" src=\"%2\" width=\"%3\"%4></a></td>")
        .arg(HtmlEscape(target), HtmlEscape(icon))
        .arg(width)
        .arg(PictureWords(words));
}

// A caption (markup of ours, which may hold <br>) as plain words.
QString CaptionWords(const QString& caption)
{
    // Example: "Regular<br>Pick Sheet" gives "Regular Pick Sheet". simplified() also trims, so
    // "Weekly " gives "Weekly".
    return QString(caption).replace(QStringLiteral("<br>"), QStringLiteral(" ")).simplified();
}

// caption is markup of ours (it may hold <br>).
QString CaptionCell(const QString& caption)
{
    // The caption goes in unescaped so its <br> breaks the line; callers escape any text that is
    // not their own.
    return QStringLiteral("<td align=\"center\" height=\"50\" valign=\"top\"><font color=\"#FFFFFF\" size=\"5\"><b>") +
           caption + QStringLiteral("</b></font></td>");
}

// Pictures first, then captions in the same order, so each caption stands under its picture. An
// empty list gives only empty rows.
void ButtonRows(PageWriter& page, const QVector<Button>& buttons)
{
    page.Line(QStringLiteral("<tr>"));
    for (const Button& b : buttons)
        page.Line(QuotedPictureCell(b.target, b.icon, b.width, CaptionWords(b.caption)));
    page.Line(QStringLiteral("</tr><tr>"));
    for (const Button& b : buttons)
        page.Line(CaptionCell(b.caption));
    page.Line(QStringLiteral("</tr>"));
}

// Head, title table and the opening of the button table.
void PageTop(PageWriter& page, const QString& headTitle, const QString& title, bool indexPage)
{
    page.Line(QStringLiteral("<html>"));
    page.Line(QStringLiteral("<head>"));
    page.Line(QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"en-us\">"));
    page.Line(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"));
    page.Line(QStringLiteral("<title>") + HtmlEscape(headTitle) + QStringLiteral("</title>"));
    page.Line(QStringLiteral("</head>"));
    page.Line(QStringLiteral("<body bgcolor=\"#000000\">"));
    page.Line(QStringLiteral("<p align=\"center\">&nbsp;</p>"));
    page.Line(QStringLiteral("<div align=\"center\">"));
    page.Line(QStringLiteral("<div align=\"center\">"));
    if (indexPage)
        page.Line(QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#000000\" "
                                 "bordercolorlight=\"#000000\" bordercolordark=\"#000000\" bgcolor=\"#000000\">"));
    else
        page.Line(QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#000080\" "
                                 "bgcolor=\"#FFFFFF\">"));
    page.Line(QStringLiteral("<tr><td align=\"center\" bgcolor=\"#000000\"><font face=\" Comic Sans MS\" size=\"7\" "
                             "color=\"#ffcc99\"><b>") +
              HtmlEscape(title) + QStringLiteral("</b></font></td></tr>"));
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</div>"));
    page.Line(QStringLiteral("</div>"));
    page.Line(QStringLiteral("<div align=\"center\">"));
    page.Line(QStringLiteral("<table border=\"0\" cellpadding=\"12\" cellspacing=\"12\" bordercolor=\"#000000\">"));
}

// Closes the button table, then the navigation row and the page end.
void PageFoot(PageWriter& page, bool sidePoolActive, int pictureWidth)
{
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</div>"));
    MobileNavigationRow(page, sidePoolActive, pictureWidth);
}

bool Exists(const QString& folder, const QString& file)
{
    // isFile() is true only for a file, so a folder of that name does not count.
    return QFileInfo(QDir(folder).filePath(file)).isFile();
}

QString ButtonTarget(const MobileButtonTable& table, const char* caption)
{
    // A caption not in the table gives an empty target, and the button then has an empty href.
    const int slot = FindMobileButton(table, QLatin1String(caption));
    return slot < 0 ? QString() : table[slot].target;
}

}  // namespace

MobileSiteInputs MobileSiteInputsFrom(const AppState& s)
{
    MobileSiteInputs in;
    // Every place starts as "TBA", so the index shows no buttons until the caller sets choices.
    in.choices.fill(QStringLiteral("TBA"));
    in.title = s.PoolTitle;
    in.sidePoolActive = s.MarginActive || s.SurvivorActive || s.Survivor2Active;
    // Up to 8 characters plus the terminator.
    in.whatDisplay = platform::GetPrivateProfileString(QStringLiteral("Conference"), QStringLiteral("WhatDisplay"),
                                                       QString(), 9, s.IniPath);
    // Pages are checked and saved in webFolder, and brackets are looked for in WebPagesPath.
    in.webFolder = WebPageFolder(s);
    in.bracketFolder = s.WebPagesPath;
    in.buttons = BuildMobileButtonTable(s);
    return in;
}

void MobileNavigationRow(PageWriter& page, bool sidePoolActive, int pictureWidth)
{
    QVector<Button> buttons{{QStringLiteral("mobNFL.htm"), QStringLiteral("NFLPages.png"), QStringLiteral("NFL Pages")},
                            {QStringLiteral("mobpiksheet.htm"), QStringLiteral("Piksheet.png"),
                             QStringLiteral("Regular<br>Pick Sheet")}};
    // The side-pool pick sheet button is added only when a margin or survivor pool is active, and
    // it stays narrow.
    if (sidePoolActive)
        buttons.append({QStringLiteral("mobsurvmargonly.htm"), QStringLiteral("Piksheet.png"),
                        QStringLiteral("Survivor/Margin<br>Pick Sheet"), kNarrowButton});
    buttons.append({QStringLiteral("mobindex.htm"), QStringLiteral("Home.png"), QStringLiteral("Home")});
    buttons.append({QStringLiteral("picks.htm"), QStringLiteral("Picks.png"), QStringLiteral("Picks")});
    buttons.append({QStringLiteral("mobPool.htm"), QStringLiteral("PoolPages.png"), QStringLiteral("Pool Pages")});

    page.Line(QStringLiteral("<div align=\"center\">"));
    page.Line(QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#000000\">"));
    page.Line(QStringLiteral("<tr>"));
    for (const Button& b : buttons)
        page.Line(QuotedPictureCell(b.target, b.icon, b.width == kNarrowButton ? kNarrowButton : pictureWidth,
                                    CaptionWords(b.caption)));
    page.Line(QStringLiteral("</tr><tr>"));
    for (const Button& b : buttons)
        page.Line(CaptionCell(b.caption));
    page.Line(QStringLiteral("</tr>"));
    // The colspan equals the button count, so the rule spans the row: 6 with a side pool, else 5.
    page.Line(QStringLiteral("<tr><td colspan=\"%1\" align=\"center\"><hr size=\"4\" width=\"75%\" NOSHADE "
                             "color=\"#FFFFFF\"></td></tr>")
                  .arg(buttons.size()));
    page.Line(QStringLiteral("</table>"));
    page.Line(QStringLiteral("</div>"));
    page.Line(QStringLiteral("</body>"));
    page.Line(QStringLiteral("</html>"));
}

void WriteMobileIndexLines(PageWriter& page, const MobileSiteInputs& in)
{
    PageTop(page, in.title, in.title, true);
    // Choices are laid out four per row.
    for (int group = 0; group < kMobilePlacedChoices; group += 4) {
        page.Line(QStringLiteral("<tr>"));
        for (int i = group; i < group + 4; ++i) {
            // TBA places are skipped in both the picture row and the caption row.
            if (IsTba(in.choices[i]))
                continue;
            const int slot = FindMobileButton(in.buttons, in.choices[i]);
            // A choice not in the table gets a caption cell but no picture cell.
            if (slot >= 0)
                page.Line(PictureCell(in.buttons[slot].target, in.buttons[slot].icon, kWideButton, in.choices[i]));
        }
        page.Line(QStringLiteral("</tr><tr>"));
        for (int i = group; i < group + 4; ++i)
            if (!IsTba(in.choices[i]))
                page.Line(CaptionCell(HtmlEscape(in.choices[i])));
        page.Line(QStringLiteral("</tr>"));
    }
    page.Line(QStringLiteral("</tr>"));
    PageFoot(page, in.sidePoolActive, kNarrowButton);
}

// Three fixed rows of four. Injuries and spreads take their targets from the button table; the
// others link to fixed file names whether or not those files exist.
void WriteMobileNflLines(PageWriter& page, const MobileSiteInputs& in)
{
    PageTop(page, QStringLiteral("NFL Pages"), in.title, false);
    const QString injuries = ButtonTarget(in.buttons, "NFL Injuries");
    const QString lines = ButtonTarget(in.buttons, "Vegas Lines");
    ButtonRows(page, {{injuries, QStringLiteral("Injurys.png"), QStringLiteral("Injuries"), kNarrowButton},
                      {QStringLiteral("nfl.htm"), QStringLiteral("Weekly.png"), QStringLiteral("Weekly ")},
                      {QStringLiteral("nflteams.htm"), QStringLiteral("Nflteams.png"), QStringLiteral("Team Results")},
                      {QStringLiteral("thisweek.htm"), QStringLiteral("Thisweek.png"), QStringLiteral("This Week")}});
    ButtonRows(page, {{QStringLiteral("nflconf.htm"), QStringLiteral("League.png"), QStringLiteral("Conference ")},
                      {QStringLiteral("league.htm"), QStringLiteral("League.png"), QStringLiteral("League ")},
                      {QStringLiteral("favund.htm"), QStringLiteral("Favund.png"), QStringLiteral("Fav/Und")},
                      {QStringLiteral("nflrank.htm"), QStringLiteral("Rankings.png"), QStringLiteral("Rankings")}});
    ButtonRows(page, {{lines, QStringLiteral("Lines.png"), QStringLiteral("Spreads")},
                      {QStringLiteral("points.htm"), QStringLiteral("Points.png"), QStringLiteral("PF/PA Stats")},
                      {QStringLiteral("power.htm"), QStringLiteral("Power.png"), QStringLiteral("Power Rating")},
                      {QStringLiteral("mnf.htm"), QStringLiteral("Monday.png"), QStringLiteral("Monday "),
                       kNarrowButton}});
    PageFoot(page, in.sidePoolActive, kWideButton);
}

void WriteMobilePoolLines(PageWriter& page, const MobileSiteInputs& in)
{
    PageTop(page, QStringLiteral("Pool Pages"), in.title, false);
    // Appends b only when condition holds, so a row holds only the buttons that pass.
    auto when = [&](QVector<Button>& row, bool condition, Button b) {
        if (condition)
            row.append(std::move(b));
    };
    auto exists = [&](const char* file) { return Exists(in.webFolder, QLatin1String(file)); };

    ButtonRows(page, {{QStringLiteral("weekly.htm"), QStringLiteral("Weekly.png"), QStringLiteral("Weekly ")},
                      {QStringLiteral("season.htm"), QStringLiteral("Season.png"), QStringLiteral("Season ")},
                      {QStringLiteral("combined.htm"), QStringLiteral("Combined.png"), QStringLiteral("Combined")},
                      {QStringLiteral("statpack.htm"), QStringLiteral("Statpack.png"), QStringLiteral("Stats")}});

    QVector<Button> row;
    when(row, exists("rules.htm"),
         {QStringLiteral("rules.htm"), QStringLiteral("Rules.png"), QStringLiteral("Rules"), kNarrowButton});
    when(row, exists("signup2017.htm"),
         {QStringLiteral("signup2017.htm"), QStringLiteral("Signup.png"), QStringLiteral("Signup")});
    when(row, exists("high5.htm"), {QStringLiteral("high5.htm"), QStringLiteral("High5.png"), QStringLiteral("High 5")});
    when(row, exists("margin.htm"),
         {QStringLiteral("margin.htm"), QStringLiteral("Margin.png"), QStringLiteral("Margin")});
    ButtonRows(page, row);

    row.clear();
    when(row, exists("survivor.htm"),
         {QStringLiteral("survivor.htm"), QStringLiteral("Survivor.png"), QStringLiteral("Survivor")});
    when(row, exists("survivorII.htm"),
         {QStringLiteral("survivorII.htm"), QStringLiteral("Survivor.png"), QStringLiteral("Survivor II")});
    when(row, exists("experts.htm"),
         {QStringLiteral("experts.htm"), QStringLiteral("Experts.png"), QStringLiteral("Experts")});
    when(row, exists("poolroom.htm"),
         {QStringLiteral("poolroom.htm"), QStringLiteral("Poolroom.png"), QStringLiteral("Pool Room")});
    ButtonRows(page, row);

    row = {{QStringLiteral("poolstat.htm"), QStringLiteral("Statpack.png"), QStringLiteral("Pool Stats")},
           {QStringLiteral("panalyst.htm"), QStringLiteral("Panalyst.png"), QStringLiteral("Analysts")}};
    when(row, in.digitPool, {QStringLiteral("digit.htm"), QStringLiteral("Digit.png"), QStringLiteral("Digit")});
    when(row, in.sportsBox,
         {QStringLiteral("sportsbox.htm"), QStringLiteral("Sportsbox.png"), QStringLiteral("Sportsbox")});
    ButtonRows(page, row);

    row.clear();
    when(row, exists("lowposition.htm"),
         {QStringLiteral("lowposition.htm"), QStringLiteral("Lowposition.png"), QStringLiteral("Low Position(s)")});
    // "new", in any case, picks vaskconference.htm, and any other value picks sconpool.htm; the
    // button appears only when the chosen file exists.
    const bool newConference = in.whatDisplay.compare(QLatin1String("new"), Qt::CaseInsensitive) == 0;
    const QString conference = newConference ? QStringLiteral("vaskconference.htm") : QStringLiteral("sconpool.htm");
    when(row, Exists(in.webFolder, conference),
         {conference, QStringLiteral("Conference.png"), QStringLiteral("Conference")});
    ButtonRows(page, row);

    row.clear();
    // For example, n = 3 looks for the prefix followed by "3.htm" in bracketFolder, and the button
    // links to that bare file name.
    for (int n = 1; n <= kMobileLastBracketPage; ++n) {
        const QString file = QStringLiteral("%1%2.htm").arg(QLatin1String(kMobileBracketPrefix)).arg(n);
        when(row, Exists(in.bracketFolder, file),
             {file, QStringLiteral("Bracket.png"), QStringLiteral("Bracket %1").arg(n)});
    }
    ButtonRows(page, row);

    PageFoot(page, in.sidePoolActive, kWideButton);
}

StoreResult WriteMobileSite(const MobileSiteInputs& in)
{
    struct Page {
        const char* file;
        void (*write)(PageWriter&, const MobileSiteInputs&);
    };
    // Written in order: index, NFL, pool.
    for (const Page& p : {Page{kMobileIndexFile, WriteMobileIndexLines}, Page{kMobileNflFile, WriteMobileNflLines},
                          Page{kMobilePoolFile, WriteMobilePoolLines}}) {
        PageWriter page;
        p.write(page, in);
        // The first failed save returns at once; the pages saved before it stay, and the later
        // pages are not written.
        if (StoreResult r = page.Save(in.webFolder + QLatin1String(p.file)); !r)
            return r;
    }
    return {};
}
