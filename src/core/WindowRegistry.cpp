/*
 * Maps each command name to its opener in one function-local map. Registering a command again
 * replaces its earlier opener, and an unknown command gives an empty opener.
 */
#include "core/WindowRegistry.h"

#include <QHash>

namespace {
QHash<QString, WindowOpener>& openers()
{
    static QHash<QString, WindowOpener> map;
    return map;
}
} // namespace

void RegisterWindow(const QString& command, WindowOpener opener)
{
    openers().insert(command, std::move(opener));
}

WindowOpener FindWindowOpener(const QString& command)
{
    return openers().value(command);
}

bool HasWindowOpener(const QString& command)
{
    return openers().contains(command);
}
