#pragma once
// The permission bits of a file as the system keeps them (st_mode & 07777).
// Root reads every file whatever its mode, so tests of who may read a file
// check these bits rather than try to read it.
#include <QFile>
#include <QString>

#include <sys/stat.h>

// -1 when the file cannot be looked at.
inline int FileModeBits(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}
