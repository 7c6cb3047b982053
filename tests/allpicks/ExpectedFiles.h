#pragma once
// Comparison of a written file with an expected file in tests/fixtures/allpicks.
// With QB_UPDATE_EXPECTED=1 in the environment a missing or different
// expected file is written instead (then read it through before committing).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline QString ExpectedFilePath(const QString& name)
{
    return QStringLiteral(QB_FIXTURES_DIR "/allpicks/") + name;
}

inline void ExpectMatchesFile(const QByteArray& actual, const QString& name)
{
    const QString path = ExpectedFilePath(name);
    QFile f(path);
    if (qEnvironmentVariableIntValue("QB_UPDATE_EXPECTED") == 1) {
        QDir().mkpath(QStringLiteral(QB_FIXTURES_DIR "/allpicks"));
        if (f.open(QIODevice::WriteOnly))
            f.write(actual);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray expected = f.readAll();
    EXPECT_EQ(QString::fromLatin1(actual).toStdString(), QString::fromLatin1(expected).toStdString()) << name.toStdString();
}
