/*
 * Copies a file by reading it whole into memory and handing the bytes to WriteWholeFile, which
 * replaces the target.
 */
#include "platform/FileCopy.h"

#include <QFile>

namespace platform {

FileResult CopyWholeFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {false, in.errorString()};
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return {false, in.errorString()};
    return WriteWholeFile(target, bytes);
}

} // namespace platform
