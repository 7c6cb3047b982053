// Times the whole pool web site, built as the web page manager builds it,
// for pools of 1,000 and 5,000 members with a full season of scores and
// picks at week 21: every page ticked, the gate on, every side pool played,
// in the designs "Top Menu - All Browsers", "Frames - IE & Netscape 4.x" and
// "Executive - All Browsers". Prints each page writer's time (the writers of
// the program's page table, wrapped), the total, the bytes written into the
// web folder and the time of a plain whole-file write of the same bytes.
#include "BenchSeason.h"
#include "core/AppState.h"
#include "core/TeamNames.h"
#include "platform/Dialogs.h"
#include "platform/FileWriter.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "website/DesignSettings.h"
#include "website/HomePages.h"
#include "website/SiteBuild.h"
#include "website/SiteBuildState.h"
#include "website/SitePages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Converts the Latin-1 section, key and value, and writes that one key into the ini file at path
// ini.
void WriteSetting(const QString& ini, const char* section, const char* key, const char* value)
{
    platform::WritePrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(key),
                                        QString::fromLatin1(value), ini);
}

// The season, the pool and its side pools, saved where the report windows
// load them.
void PreparePool(AppState& s, int members, QRandomGenerator& rng)
{
    // Every text code gets its location, name abbreviation and city abbreviation from the built-in
    // tables.
    for (int t = 0; t < kTeamTextCodes; ++t) {
        s.TeamLocations[t] = BuiltInTeamLocation(t);
        s.TeamNameAbbrs[t] = BuiltInTeamNameAbbr(t);
        s.TeamCityAbbrs[t] = BuiltInTeamCityAbbr(t);
    }
    s.Schedule = FullSeason(rng);
    s.Players = BenchPool(members, rng);
    for (int i = 0; i < members; ++i) {
        PlayerRecord& p = s.Players[i];
        // Membership follows the index. Member 12, for example, is in Survivor (12 % 3), Survivor2
        // (12 % 4) and High 5 (12 % 6), but not Margin or low position, and is in conference 12 %
        // 16 = 12.
        if (i % 3 == 0)
            p.SurvivorMember = 1;
        if (i % 4 == 0)
            p.Survivor2Member = 1;
        if (i % 5 == 0)
            p.MarginMember = 1;
        if (i % 6 == 0)
            p.High5Member = 1;
        if (i % 7 == 0)
            p.LowPositionMember = 1;
        p.ConferenceMember[i % 16] = 1;
        for (int w = 0; w < kSeasonWeeks; ++w) {
            // Picks cycle through teams 1..32. In week slot 5, member 0 picks 6 in Survivor, 11 in
            // Survivor2 and 16 in Margin.
            p.SurvivorPick[w] = quint8(1 + (i + w) % 32);
            p.Survivor2Pick[w] = quint8(1 + (i + 2 * w) % 32);
            p.MarginPick[w] = quint8(1 + (i + 3 * w) % 32);
        }
    }
    // The count is a qint16; the largest pool built here has 5,000 members.
    s.PlayerCount = qint16(members);
    RecountMembers(s);
    s.CurrentWeek = kSeasonWeeks;
    BenchRules(s);
    s.SurvivorActive = s.Survivor2Active = s.MarginActive = s.ConferenceActive = true;
    s.PoolTitle = QStringLiteral("The Bench Pool");
    s.PoolAccountKey = QStringLiteral("BNCH");
    SaveSeason(s);
    SavePlayers(s);
    // These ini keys are written after the season and players are saved, into the same ini file at
    // IniPath.
    WriteSetting(s.IniPath, "Options", "Squares1", "playing");
    WriteSetting(s.IniPath, "Options", "Squares2", "playing");
    WriteSetting(s.IniPath, "Options", "Squaresx", "playing");
    WriteSetting(s.IniPath, "Picksheets", "Recipient", "pool@example.com");
}

// Sums the sizes of the regular files directly inside folder, skipping any file that fails to
// open. When contents is given, it also keeps each file's bytes by name for the plain rewrite.
qint64 FolderBytes(const QString& folder, QMap<QString, QByteArray>* contents = nullptr)
{
    qint64 total = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        total += bytes.size();
        if (contents)
            contents->insert(name, bytes);
    }
    return total;
}

// Summed milliseconds and call counts, keyed by page file. The wrappers made in TimedPages fill
// them.
struct WriterTimes {
    QMap<QString, double> millis;
    QMap<QString, int> calls;
};

// The program's table with every writer timed.
SitePageTable TimedPages(WriterTimes& times)
{
    SitePageTable table = StandardSitePages();
    for (const SiteReportPage& row : table.rows()) {
        const QString file = row.file;
        auto writer = row.writeSilently;
        // The program's writer and the file name are captured by value before SetWriter replaces
        // the row's writer, so the wrapper calls the original and not itself. times is captured by
        // reference and must outlive the table.
        table.SetWriter(file, [file, writer, &times](AppState& s) {
            QElapsedTimer t;
            t.start();
            const StoreResult r = writer(s);
            // Times are added rather than assigned, so a writer called more than once in a build
            // reports its summed time.
            times.millis[file] += Millis(t);
            ++times.calls[file];
            return r;
        });
    }
    return table;
}

// Builds one site in a fresh temporary folder. The program folder and the current directory both
// point there, so the build's files stay inside it and are removed when dir goes out of scope.
void BuildOnce(int members, int design, QRandomGenerator& rng)
{
    QTemporaryDir dir;
    platform::SetProgramFolder(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("Webpages"));
    QDir::setCurrent(dir.path());
    AppState s;
    s.IniPath = dir.filePath(QStringLiteral("Quillbrook2017.ini"));
    s.WebPagesPath = dir.filePath(QStringLiteral("Webpages")) + QLatin1Char('/');
    PreparePool(s, members, rng);
    s.HomePageDesign = quint8(design);

    SiteBuildState site;
    site.SetAllWeeks(kSeasonWeeks);
    ComputeMembershipFlags(s.Players, s.PlayerCount, site);
    DesignSettings settings;
    LoadDesignSettings(s.IniPath, s, settings, site);
    // Whatever LoadDesignSettings read from the ini is then overridden: every pool and NFL page is
    // ticked, the rules page is included and the password gate is on.
    settings.PoolPages.fill(true);
    settings.NFLPages.fill(true);
    settings.IncludeRulesPage = 1;
    settings.UsePassword = true;
    settings.Password = QStringLiteral("benchgate");
    site.UseSmartPicksheet = 1;

    WriterTimes times;
    const SitePageTable table = TimedPages(times);
    SectionProgress progress;
    const SectionBuild b{s, site, settings, table, progress};
    PasswordGateInputs gate;
    gate.poolTitle = s.PoolTitle;
    const MobileSiteInputs mobile = MobileSiteInputsFrom(s);

    QElapsedTimer t;
    // Only BuildPoolWebSite falls inside the total. Reading the folder back and the plain write
    // are measured separately afterwards.
    t.start();
    const StoreResult r = BuildPoolWebSite(b, gate, mobile);
    const double total = Millis(t);

    QMap<QString, QByteArray> contents;
    const qint64 bytes = FolderBytes(s.WebPagesPath, &contents);
    const QString plainFolder = dir.filePath(QStringLiteral("plain/"));
    QDir().mkpath(plainFolder);
    t.restart();
    for (auto it = contents.cbegin(); it != contents.cend(); ++it)
        platform::WriteWholeFile(plainFolder + it.key(), it.value());
    const double plain = Millis(t);

    std::printf("members %d, design %d (%s): %s\n", members, design,
                qPrintable(HomePageDesignCaptions().value(design - 1)),
                r.ok ? "built" : qPrintable(QStringLiteral("FAILED: ") + r.error));
    double writers = 0;
    for (auto it = times.millis.cbegin(); it != times.millis.cend(); ++it) {
        std::printf("  %-20s %9.1f ms  (%d call%s)\n", qPrintable(it.key()), it.value(), times.calls[it.key()],
                    times.calls[it.key()] == 1 ? "" : "s");
        writers += it.value();
    }
    // The rest of the build is the total minus the time spent inside the wrapped writers.
    std::printf("  page writers %9.1f ms, the rest of the build %9.1f ms\n", writers, total - writers);
    std::printf("  total %9.1f ms; %lld bytes in %d files; plain write of the same bytes %7.1f ms (%.1fx)\n", total,
                static_cast<long long>(bytes), int(contents.size()), plain, plain > 0 ? total / plain : 0.0);
    // Flushing makes each build's lines appear before the next build starts.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets QApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptDialogs(true);   // a message a writer would show never waits
    const QString start = QDir::currentPath();
    // A fixed seed repeats the same pools on every run, in the order of the loops below.
    QRandomGenerator rng(2017);
    for (int members : {1000, 5000})
        for (int design : {kTopMenuDesign, kFramesDesign, kExecutiveDesign})
            BuildOnce(members, design, rng);
    // Messages recorded while the dialogs are scripted are printed once, after all six builds.
    const auto& shown = platform::ShownDialogs();
    for (const platform::ShownDialog& d : shown)
        std::printf("message shown during a build: %s: %s\n", qPrintable(d.title), qPrintable(d.prompt));
    // Restores the starting directory, because each build moved the current directory into a
    // temporary folder that no longer exists.
    QDir::setCurrent(start);
    return 0;
}
