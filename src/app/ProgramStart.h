#pragma once
// The program's run in its program folder (set before), from the folder's
// lock to the end of the event loop.

// Exit code of a start that found the program already running in its
// folder: it ends after its message, before it has touched any file.
inline constexpr int kAlreadyRunningExitCode = 3;
// Exit code of a start that cannot use the folder's lock file (a folder or a
// link of its name): it ends after its message, before it has touched any
// file.
inline constexpr int kLockFileUnusableExitCode = 4;

// Takes the program folder's lock first; when a running program holds it,
// says so in a message box and returns kAlreadyRunningExitCode; when the lock
// file cannot be used, names it in a message box and returns
// kLockFileUnusableExitCode. Otherwise registers the windows, starts the
// splash window and runs the event loop with the lock held; returns the
// loop's exit code.
int RunProgram();
