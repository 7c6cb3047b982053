/*
 * Keeps, for the life of the process, what was found wrong with each data file when it was read,
 * keyed by its cleaned absolute path. The damage functions turn a file's length into words, and
 * NoteDataFileRead stores or forgets the result. TakeDamagedFileWarnings hands out each finding
 * once, and KeepDamagedFileCopy makes at most one rescue copy before a save overwrites the file. A
 * read must be noted before the save of that file for the copy to be made.
 */
#include "core/DamagedFiles.h"

#include "core/PlayerStore.h"
#include "core/TextHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// announced is set when the warning is taken, and copy stays empty until a copy has been written.
struct Finding {
    QString damage;
    bool announced = false;
    QString copy;   // the copy kept, once made
};

QHash<QString, Finding>& findings()
{
    static QHash<QString, Finding> map;
    return map;
}

QString key(const QString& path)
{
    // Absolute and cleaned, so "./data/x.dat" and its full path name the same entry.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString count(qint64 n)
{
    return FormatNumber(n);
}

} // namespace

QString FixedSizeFileDamage(qint64 size, const QString& file, int recordCount, int recordSize, const QString& records)
{
    // Computed in 64 bits, so a large record count times the record size cannot overflow int.
    const qint64 full = static_cast<qint64>(recordCount) * recordSize;
    // An empty file and a file of exactly the full length are both sound.
    if (size == 0 || size == full)
        return QString();
    // With 10 records of 100 bytes, a size of 450 gives 4 whole records read. A size of 1250 reads
    // all 10 and leaves out 250 bytes.
    const qint64 whole = std::min<qint64>(size / recordSize, recordCount);
    QString text = QStringLiteral("it holds %1 bytes where %2 holds %3 (%4 %5 of %6 bytes). ")
                       .arg(count(size), file, count(full), count(recordCount), records, count(recordSize));
    if (size < full)
        text += QStringLiteral("The %1 whole %2 it holds were read; the others start empty.").arg(count(whole), records);
    else
        text += QStringLiteral("The %1 %2 were read; the %3 bytes after them were left out.")
                    .arg(count(recordCount), records, count(size - full));
    return text;
}

QString SeasonFileDamage(qint64 size)
{
    return FixedSizeFileDamage(size, QStringLiteral("a season file"), kSeasonRecordCount, kGameRecordSize,
                               QStringLiteral("games"));
}

QString RecordFileDamage(qint64 size, int recordSize, const QString& record, const QString& records)
{
    // The bytes of a partial last record: a size of 250 with 100-byte records leaves 50, and 2
    // records are read. A size of 0 leaves 0, which is sound.
    const qint64 rest = size % recordSize;
    if (rest == 0)
        return QString();
    return QStringLiteral("it ends in a partial %1 record: %2 bytes are not a whole number of %3-byte "
                          "records. The %4 whole %5 were read; the last %6 bytes were left out.")
        .arg(record, count(size), count(recordSize), count(size / recordSize), records, count(rest));
}

QString CutRecordsDamage(qint64 size, qint64 whole)
{
    // whole equal to size means the file ends at a record end.
    if (whole >= size)
        return QString();
    return QStringLiteral("its last record is cut off: the file does not end with a line end. The %1 bytes of "
                          "whole records before it were read; the last %2 bytes were left out.")
        .arg(count(whole), count(size - whole));
}

QString CutTextDamage()
{
    return QStringLiteral("its text is cut off: the file does not end with a line end. The text was read as it "
                          "stands.");
}

QString PlayerFileDamage(qint64 size)
{
    return RecordFileDamage(size, kPlayerRecordSize, QStringLiteral("member"), QStringLiteral("members"));
}

QString UnreadableFileDamage(const QString& reason, const QString& startsWith)
{
    return QStringLiteral("it could not be read (%1). The program starts with %2; the file is not replaced "
                          "until it can be read and a copy of it kept.")
        .arg(reason, startsWith);
}

void NoteDataFileRead(const QString& path, const QString& damage)
{
    const QString k = key(path);
    // A sound read removes the entry, so an earlier warning and its copy record are forgotten.
    if (damage.isEmpty()) {
        findings().remove(k);
        return;
    }
    Finding& f = findings()[k];
    // The same damage noted again keeps announced and copy, so a re-read neither warns again nor
    // copies again. A different damage resets both.
    if (f.damage != damage) {
        f.damage = damage;
        f.announced = false;
        f.copy.clear();
    }
}

void NoteRecordFileRead(const QString& path, const StoreResult& r, int recordSize, const QString& record,
                        const QString& records, const QString& startsWith)
{
    // A failed read uses the unreadable text in place of any length check.
    NoteDataFileRead(path, r.ok ? RecordFileDamage(QFileInfo(path).size(), recordSize, record, records)
                                : UnreadableFileDamage(r.error, startsWith));
}

QStringList TakeDamagedFileWarnings()
{
    QStringList lines;
    // Each entry is marked announced as it is taken. The lines are sorted because QHash order is
    // arbitrary.
    for (auto it = findings().begin(); it != findings().end(); ++it) {
        if (it->announced)
            continue;
        it->announced = true;
        lines << QStringLiteral("\"%1\": %2").arg(QFileInfo(it.key()).fileName(), it->damage);
    }
    lines.sort();
    return lines;
}

StoreResult KeepDamagedFileCopy(const QString& path)
{
    const auto it = findings().find(key(path));
    // A file not noted, or already copied, needs nothing, so the save may go on.
    if (it == findings().end() || !it->copy.isEmpty())
        return {};
    QFile damaged(path);
    if (!damaged.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("\"%1\" could not be read when the program started and cannot be copied "
                                      "now (%2), so it is not replaced.")
                           .arg(path, damaged.errorString())};
    const QByteArray bytes = damaged.readAll();
    damaged.close();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = path + QStringLiteral(".damaged-") + stamp;
    // When a copy of that name already exists, -2, -3 and so on are added until the name is free.
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);
    // A rescue copy for the administrator (the player file's holds the
    // members' passwords): readable by its owner only.
    const StoreResult written = WriteWholeFile(copy, bytes, platform::FileAccess::OwnerOnly);
    if (!written.ok)
        return {false, QStringLiteral("A copy of the damaged file \"%1\" could not be kept (%2), so it is not "
                                      "replaced.")
                           .arg(path, written.error)};
    // The copy is recorded only after it was written, so a failed attempt is tried again at the
    // next save.
    it->copy = copy;
    return {};
}

StoreResult ReplaceWholeFileKeepingDamaged(const QString& path, const QByteArray& bytes)
{
    // When the copy cannot be kept, the damaged file is left in place and the reason is returned.
    if (const StoreResult kept = KeepDamagedFileCopy(path); !kept.ok)
        return kept;
    return WriteWholeFile(path, bytes);
}

QString DamagedFileCopy(const QString& path)
{
    // A path with no entry gives a default Finding, whose copy is "".
    return findings().value(key(path)).copy;
}

void ForgetDamagedFiles()
{
    findings().clear();
}
