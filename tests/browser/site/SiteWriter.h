#pragma once
// The start shared by the programs that write sites for the Chromium tests.
#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdio>

// Windows are never shown: Qt runs offscreen unless told otherwise.
inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The program's one argument, the folder to write into, made absolute;
// empty, with the usage printed, when it is missing.
inline QString FolderArgument(int argc, char** argv, const char* program)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", program);
        return QString();
    }
    return QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
}
