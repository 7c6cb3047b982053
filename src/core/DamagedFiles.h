#pragma once
// Data files found damaged when they were read: a season file of the wrong
// length, a player file with a partial record, a file that could not be read
// at all. The program starts with what could be read and says so once; before
// the first save that would overwrite such a file a copy of it is kept beside
// it, and a file that cannot be copied is not overwritten.
#include "core/SeasonStore.h"

#include <QString>
#include <QStringList>

// What is wrong with a season file or a player file of the given length, in
// words for the administrator; empty when the length is sound (an empty file
// is sound: it is the empty season or roster).
QString SeasonFileDamage(qint64 size);
// The same for any file of exactly recordCount records of recordSize bytes:
// file names such a file in words ("a season file"), records its records
// ("games"). An empty file is sound: the program writes it whole later.
QString FixedSizeFileDamage(qint64 size, const QString& file, int recordCount, int recordSize, const QString& records);
QString PlayerFileDamage(qint64 size);
// The same for any file of fixed-length records with no header ("digit.dat",
// "SBPlayer.dat"): a trailing partial record is damage. record names one
// record in words ("player"), records several ("players").
QString RecordFileDamage(qint64 size, int recordSize, const QString& record, const QString& records);
// The same for a file of text records that the program ends with CR LF
// ("bracket16.dat"): a last record not closed by one was cut. whole is the
// length of the text up to the last whole record (WholeRecordsLength).
QString CutRecordsDamage(qint64 size, qint64 whole);
// The same for a text file that the program ends with CR LF ("16rules.txt"),
// read whole as it stands.
QString CutTextDamage();
// The words for a data file that could not be read, and what the program
// starts with instead.
QString UnreadableFileDamage(const QString& reason, const QString& startsWith);

// Records what a read found in the file at path: a damage text, or an empty
// text when the file read soundly (which forgets an earlier finding).
void NoteDataFileRead(const QString& path, const QString& damage);
// One line per damaged file not yet announced, naming the file and what was
// found; each is returned once only.
QStringList TakeDamagedFileWarnings();
// The save hook: before a save replaces the file at path, a file noted as
// damaged is copied whole to path & ".damaged-YYYYMMDD-HHMMSS" (once). When
// the copy cannot be made the save must not go on: the result says why.
StoreResult KeepDamagedFileCopy(const QString& path);
// Writes bytes as the whole of the file at path (WriteWholeFile) after the
// save hook: a file noted as damaged is copied aside first, and is not
// replaced when that fails. The error is the reason alone, as
// WriteWholeFile gives it.
StoreResult ReplaceWholeFileKeepingDamaged(const QString& path, const QByteArray& bytes);
// The name of the copy kept for path, or "" when none was made.
QString DamagedFileCopy(const QString& path);
// The read of a record file in one step: notes the damage of the file at
// path after a read with result r (RecordFileDamage of its length, or
// UnreadableFileDamage starting with startsWith).
void NoteRecordFileRead(const QString& path, const StoreResult& r, int recordSize, const QString& record,
                        const QString& records, const QString& startsWith);
// Forgets every finding (tests).
void ForgetDamagedFiles();
