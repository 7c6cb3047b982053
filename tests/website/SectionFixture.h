#pragma once
// A program folder, state and design settings for the section builders, with
// a site page table whose writers only record the page and the week they
// were called with, and a progress sink that records what the build dialog
// and the manager window would show.
#include "website/SectionLinks.h"

#include "core/AppState.h"
#include "platform/PrivateProfile.h"
#include "support/TestProgramFolder.h"
#include "website/DesignSettings.h"
#include "website/SiteBuildState.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

struct RecordingProgress : SectionProgress {
    int maximum = -1, value = -1;
    QVector<int> values;
    QString notify;
    QSet<int> poolMarkers, nflMarkers;
    bool homePage = false;
    void SetMaximum(int m) override { maximum = m; }
    void SetValue(int v) override { value = v; values << v; }
    int Value() const override { return value; }
    void SetNotify(const QString& t) override { notify = t; }
    void MarkMade(SiteSection s, int m) override { (s == SiteSection::Pool ? poolMarkers : nflMarkers) << m; }
    void MarkHomePage() override { homePage = true; }
};

struct SectionFixture {
    TestProgramFolder folder;
    AppState app;
    SiteBuildState site;
    DesignSettings design;
    SitePageTable table;
    RecordingProgress progress;
    QStringList calls;          // "file@week" in call order
    QString failingWriter;      // a writer that fails when called
    int failingNumber = 0;      // the number of its failure

    SectionFixture()
    {
        folder.prepare(app);
        QDir().mkpath(app.WebPagesPath);
        app.PoolAccountKey = QStringLiteral("AB12");
        app.CurrentWeek = 3;
        site.OrigCurrentWeek = 5;
        site.PicksheetWeek = 6;
        site.AllPicksWeek = 7;
        site.SportsBoxWeek = 8;
        site.ExpertsWeek = 9;
        site.ThisWeeksMatches = 10;
        QVector<SiteReportPage> rows;
        QSet<QString> seen;
        // The section rows' writers, and the consensus page the site build
        // writes first.
        QVector<QPair<QString, SiteSection>> writers;
        for (const SectionRow& r : SectionRows())
            writers.append({QString::fromLatin1(r.writer), r.section});
        writers.append({kConsensusPageFile, SiteSection::Pool});
        for (const auto& entry : writers) {
            const QString w = entry.first;
            const SiteSection section = entry.second;
            if (w.isEmpty() || seen.contains(w))
                continue;
            seen << w;
            SiteReportPage p;
            p.file = w;
            p.files = {w};
            p.section = section;
            p.writeSilently = [this, w](AppState& s) {
                calls << QStringLiteral("%1@%2").arg(w).arg(s.CurrentWeek);
                StoreResult res;
                if (w == failingWriter) {
                    res.ok = false;
                    res.error = QStringLiteral("The page ") + w + QStringLiteral(" was not written.");
                    res.number = failingNumber;
                }
                return res;
            };
            rows << p;
        }
        table = SitePageTable(rows);
    }

    SectionBuild build() { return SectionBuild{app, site, design, table, progress}; }

    void touchWebFile(const QString& name)
    {
        QFile f(app.WebPagesPath + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void setOption(const char* key, const char* value)
    {
        ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Options"), QString::fromLatin1(key),
                                                        QString::fromLatin1(value), app.IniPath)
                        .ok);
    }

    // Everything of the site on, except what a test turns off again.
    void everything()
    {
        design.PoolPages.fill(true);
        design.NFLPages.fill(true);
        design.IncludeRulesPage = 1;
        site.UseSmartPicksheet = 1;
        app.SurvivorActive = app.Survivor2Active = app.MarginActive = app.ConferenceActive = true;
        site.HasSurvivorMembers = site.HasSurvivor2Members = site.HasMarginMembers = site.HasConferenceMembers = -1;
        app.LowPositionCount = 2;
        app.High5Count = 3;
        setOption("Squares1", "Playing");
        setOption("Squares2", "playing");
        setOption("Squaresx", "PLAYING");
        touchWebFile(QStringLiteral("signup2017.htm"));
        touchWebFile(QStringLiteral("bracket2.htm"));
        touchWebFile(QStringLiteral("bracket5.htm"));
    }
};
