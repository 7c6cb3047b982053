#pragma once
// One program at a time in a program folder. Two programs on one folder
// would overwrite each other's saves, and the second one's start-up would
// remove the first one's unfinished work files: the start takes the folder's
// lock file before it touches any other file, and a second start that finds
// it held says so and ends.
#include <QLockFile>
#include <QString>

// The lock file in the program folder, kept while the program runs.
inline constexpr char kProgramLockFileName[] = "Quillbrook2017.lock";

class ProgramFolderLock {
public:
    enum class Outcome {
        Taken,          // this program holds the lock until it ends
        HeldByAnother,  // a program that is running holds it
        NotPossible,    // the folder takes no lock file (no right to write
                        // there): no program can write its files either
    };

    explicit ProgramFolderLock(const QString& programFolder);
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Tries once, without waiting. A lock left by a program that no longer
    // runs (killed, or the computer stopped) is taken over; a lock is never
    // taken for stale on its age alone.
    Outcome take();
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QLockFile m_file;
};

// The message of a start that finds the program running in its folder.
QString AlreadyRunningText(const QString& programFolder);
