#pragma once
// One program at a time in a program folder. Two programs on one folder
// would overwrite each other's saves, and the second one's start-up would
// remove the first one's unfinished work files: the start takes the folder's
// lock before it touches any other file, and a second start that finds it
// held says so and ends.
//
// The lock is the system's lock (flock) on the open lock file, which the
// system lets go of when its holder ends, however it ends (closed, killed,
// the computer stopped). What the file contains never matters: a file left
// empty by a power cut, one of garbage, or one naming a process that is gone
// or that is now another program's is taken as it is. The holder writes its
// process id into it, for a person's information only. The file is never
// removed: a removal between another start's opening and its lock would let
// two programs lock two different files of one name.
#include <QString>

// The lock file in the program folder, kept while the program runs.
inline constexpr char kProgramLockFileName[] = "Quillbrook2017.lock";

class ProgramFolderLock {
public:
    enum class Outcome {
        Taken,          // this lock holds the folder until it is destroyed
        HeldByAnother,  // a program that is running holds it (the system says so)
        NoLockFile,     // (take(Missing::Leave) only) there is no lock file:
                        // no program holds the folder
        Unusable,       // something of the lock file's name that can serve
                        // no lock (a folder, a link, a file that is not a
                        // regular one, or one that cannot be opened at all):
                        // problem() says what it is
        NotPossible,    // no lock file can be made in the folder (no right
                        // to write there, a read-only disk): no program can
                        // write its files there either; also a disk on
                        // which the system keeps no locks
    };
    // What take() does when the folder has no lock file.
    enum class Missing {
        Create,   // the folder's own program: makes it
        Leave,    // a look at another folder: never makes one there
    };

    explicit ProgramFolderLock(const QString& programFolder);
    ~ProgramFolderLock();   // lets go of the lock; the file stays
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Tries without waiting. A link of the lock file's name is never
    // followed. Taking a lock this object already holds gives Taken.
    Outcome take(Missing missing = Missing::Create);
    bool holds() const { return m_fd >= 0; }
    QString fileName() const { return m_fileName; }
    // After Unusable: what is wrong with the file, to be shown after its name
    // ("is a folder").
    QString problem() const { return m_problem; }

private:
    Outcome takeOnce(Missing missing, bool& retry);
    Outcome unusable(const QString& problem);

    QString m_fileName;
    QString m_problem;
    int m_fd = -1;
};

// The message of a start that finds the program running in its folder.
QString AlreadyRunningText(const QString& programFolder);
// The message of a start that cannot use its folder's lock file (after
// ProgramFolderLock::Outcome::Unusable): names the file and what to do.
QString UnusableLockFileText(const ProgramFolderLock& lock);
