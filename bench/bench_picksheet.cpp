// Times the internet picksheet's page set in list mode with every side pool
// active, for rosters of 1,000 and 10,000 members: each page's writing time
// and size, then the whole create run as the window's button makes it.
#include "BenchSeason.h"
#include "core/AppState.h"
#include "core/ReportOutput.h"
#include "core/TeamNames.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "webpicksheet/CreatePicksheetPage.h"
#include "webpicksheet/SidePages.h"
#include "webpicksheet/SmartPicksheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The size is read from the web pages folder under the same name as the row's label, so the label
// must match the file that write produces. A page that was not written shows 0 bytes.
void Row(const AppState& s, int members, const char* page, const std::function<void()>& write)
{
    QElapsedTimer t;
    t.start();
    write();
    const double took = ms(t);
    std::printf("%-8d %-22s %10.1f %12lld\n", members, page, took,
                QFileInfo(WebPagePath(s, QLatin1String(page))).size());
}

} // namespace

int main()
{
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    platform::ScriptDialogs(true);
    QDir(dir.path()).mkdir(QStringLiteral("Webpages"));
    QRandomGenerator rng(2017);
    std::printf("%-8s %-22s %10s %12s\n", "members", "page", "ms", "bytes");
    for (int members : {1000, 10000}) {
        AppState s;
        s.IniPath = dir.filePath(QStringLiteral("Quillbrook2017.ini"));
        s.WebPagesPath = dir.filePath(QStringLiteral("Webpages")) + QLatin1Char('/');
        LoadTeamLocations(s.IniPath, s);
        s.Schedule = FullSeason(rng);
        s.CurrentWeek = 9;
        s.SeasonWeeks = 17;
        s.UsingConfidencePoints = true;
        s.UsingMondayTiebreaker = true;
        s.SurvivorActive = s.Survivor2Active = s.MarginActive = true;
        s.SurvivorUsePopup = s.Survivor2UsePopup = s.MarginUsePopup = 1;
        s.Players.resize(members);
        for (int i = 0; i < members; ++i) {
            PlayerRecord& p = s.Players[i];
            p.PlayingName = FixedText(QStringLiteral("Player %1").arg(i), kPlayingNameWidth);
            p.SurvivorMember = p.Survivor2Member = p.MarginMember = 1;
        }
        // PlayerCount is a qint16, so the count is capped at 32767.
        s.PlayerCount = qint16(qMin(members, 32767));
        platform::WritePrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"),
                                            QStringLiteral("admin@example.invalid"), s.IniPath);
        WebPicksheetState st = LoadWebPicksheetState(s);
        // These options are set after the load, so they replace whatever the load produced.
        st.PoolNamesOption = 1;
        st.ShowNFLStats = true;
        st.UseSmart = true;
        // The run is prepared once, before any of the single pages below is written.
        PreparePageSetRun(s, st, false, PageSetRun::Create);

        Row(s, members, "handicap.htm", [&] { WriteHandicapPage(s, st); });
        // One timed row covers both the pick page and the side page, which is why the next line
        // prints the side page's size with "(above)" in place of a time.
        Row(s, members, "piksheet.htm", [&] {
            const PickPageSet pages = BuildPickPages(s, st, ChoosePickVariant(s));
            pages.pick.Save(WebPagePath(s, kPickPageName));
            pages.side.Save(WebPagePath(s, kSidePageName));
        });
        std::printf("%-8d %-22s %10s %12lld\n", members, "survmargonly.htm", "(above)",
                    QFileInfo(WebPagePath(s, kSidePageName)).size());
        Row(s, members, "nflpopup.htm", [&] { createnflpopup(s); });
        Row(s, members, "spopup.htm", [&] {
            BuildSidePoolPopup(s, st, PopupPool::Survivor).Save(WebPagePath(s, PopupPageName(PopupPool::Survivor)));
        });
        Row(s, members, "spopup2.htm", [&] {
            BuildSidePoolPopup(s, st, PopupPool::Survivor2).Save(WebPagePath(s, PopupPageName(PopupPool::Survivor2)));
        });
        Row(s, members, "mpopup.htm", [&] { WriteMarginPopup(s, st); });
        // The mobile copies read the pages written by the piksheet row, so this loop must come
        // after it. If a file fails to open, readAll yields nothing and an empty copy is written.
        for (const auto& [from, to] : {std::pair{kPickPageName, kMobilePickPageName}, std::pair{kSidePageName, kMobileSidePageName}}) {
            // The temporary QByteArray lives until the end of this full expression, which outlasts
            // Row's use of the pointer.
            Row(s, members, to.toLatin1().constData(), [&] {
                QFile f(WebPagePath(s, from));
                f.open(QIODevice::ReadOnly);
                WriteWholeFile(WebPagePath(s, to), MobileCopy(f.readAll()));
            });
        }
        Row(s, members, "smartpiksheet.htm", [&] { createsmart(s, st); });

        // A fresh state with the same three options makes the whole run comparable with the sum of
        // the single pages. It writes over the files produced above.
        WebPicksheetState whole = LoadWebPicksheetState(s);
        whole.PoolNamesOption = 1;
        whole.ShowNFLStats = true;
        whole.UseSmart = true;
        QElapsedTimer t;
        t.start();
        const bool written = CreatePicksheetPage(s, whole, false);
        // The bytes column is left blank because the run writes many files.
        std::printf("%-8d %-22s %10.1f %12s\n", members, written ? "whole create run" : "create run FAILED", ms(t),
                    "");
    }
    return 0;
}
