#pragma once
// The section fixture with what the home pages read besides: the two
// settings sets of the goldens, the home message file and a progress sink
// that records the home-page markers.
#include "SectionFixture.h"

#include "core/PageHelpers.h"
#include "platform/ProgramFolder.h"
#include "support/GoldenFile.h"
#include "website/HomeMessage.h"
#include "website/HomePages.h"

struct HomeProgress : RecordingProgress {
    bool homeMarked = false;
    void MarkHomePage() override { homeMarked = true; }
};

struct HomeFixture : SectionFixture {
    HomeProgress home;

    HomeFixture() { app.PoolTitle = QStringLiteral("Quillbrook Office Pool"); }

    SectionBuild build() { return SectionBuild{app, site, design, table, home}; }

    void writeMessage(const QByteArray& bytes)
    {
        QFile f(QDir(platform::ProgramFolder()).filePath(QString::fromLatin1(kHomeMessageFile)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The second settings set: the gate with a password typed between
    // blanks, the red stock title, a transition, the ticker and the mobile
    // pages on, a hostile title and a message with a comma and a quoted line.
    void secondSet()
    {
        everything();
        app.PoolTitle = QStringLiteral("Joe's \"Big\" <Pool> & Co");
        design.UsePassword = true;
        design.Password = QStringLiteral("  Secret Page ");
        design.HPTitle = 4;
        design.HPTrans = 3;
        design.CreateMobilePages = QStringLiteral("Y");
        site.TickerInclude = QStringLiteral("1");
        writeMessage("Welcome back, pay your dues\r\n\"Week 3, the big one\"\r\n<b>bold</b> & \"more\"\r\n");
    }

    QString webText(const QString& file) const
    {
        return QString::fromLatin1(ReadWholeFile(app.WebPagesPath + file));
    }
    bool webFileExists(const QString& file) const { return QFile::exists(app.WebPagesPath + file); }
};
