#pragma once
// Compares output bytes with a golden file under tests/fixtures. With the
// environment variable QB_UPDATE_GOLDEN set, the golden file is written
// instead (for reviewing a deliberate change with git diff).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QByteArray ReadWholeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// relativeName: the golden file's path under tests/fixtures.
inline void ExpectGoldenBytes(const QByteArray& actual, const QString& relativeName)
{
    const QString golden = QStringLiteral(QB_FIXTURES_DIR "/") + relativeName;
    if (qEnvironmentVariableIsSet("QB_UPDATE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << golden.toStdString();
        out.write(actual);
        return;
    }
    EXPECT_EQ(actual.toStdString(), ReadWholeFile(golden).toStdString()) << relativeName.toStdString();
}
