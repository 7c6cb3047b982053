#include "core/WorkFiles.h"

#include "core/PlayerStore.h"
#include "core/Resets.h"
#include "core/SeasonStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The program's data files in its folder, each saved whole through the
// whole-file writer (the work files too).
const QStringList& savedDataFiles()
{
    static const QStringList names = {
        kSeasonFileName,      kPlayerFileName,       kBoxPlayerFileName,
        kBoxGridFileName,     QStringLiteral("digit.dat"), QStringLiteral("bracketplayers.dat"),
        QStringLiteral("bracketwinner.dat"), QStringLiteral("Quillbrook2017.ini"), QStringLiteral("picks.txt"),
        QStringLiteral("emails.txt"), QStringLiteral("Temp.dat"), QStringLiteral("PTemp.dat"),
    };
    return names;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

} // namespace

bool IsSaveWorkFileName(const QString& name)
{
    return name.compare(QLatin1String("Temp.dat"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("PTemp.dat"), Qt::CaseInsensitive) == 0;
}

bool IsWriterTempFileName(const QString& name)
{
    constexpr int kRandomPart = 6;
    if (name.size() < kRandomPart + 2 || name.at(name.size() - kRandomPart - 1) != QLatin1Char('.'))
        return false;
    const QString base = name.left(name.size() - kRandomPart - 1);
    if (!savedDataFiles().contains(base, Qt::CaseInsensitive))
        return false;
    const QStringView random = QStringView(name).right(kRandomPart);
    bool lower = false, upperAfterFirst = false;
    for (qsizetype i = 0; i < random.size(); ++i) {
        const QChar c = random[i];
        if (!isAsciiLetter(c))
            return false;
        lower = lower || c.isLower();
        upperAfterFirst = upperAfterFirst || (i > 0 && c.isUpper());
    }
    return lower && upperAfterFirst;
}

QStringList RemoveUnfinishedSaveFiles(const QString& folder)
{
    QStringList removed;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : entries) {
        if (f.isSymLink() || !f.isFile())
            continue;
        const QString name = f.fileName();
        if ((IsSaveWorkFileName(name) || IsWriterTempFileName(name)) && QFile::remove(f.absoluteFilePath()))
            removed << name;
    }
    return removed;
}
