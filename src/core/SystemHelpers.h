#pragma once
// System routines: platform id, the screen's colour count, the program's
// version text and the dial-up connection test and hang-up.
#include <QString>
#include <QtGlobal>

// Result code of the last call made by IsDialUpConnected or HangUpDialUp
// (0 = success); kept for the caller to inspect.
extern qint32 DialUpResultCode;

// The platform id of the running system. Always 2 (the NT family), so the
// splash window is only centred and never animated.
int GetPlatformId();

// Number of colours the primary screen shows: 2 raised to its colour depth;
// 2^24 when there is no screen.
double GetDisplayColorCount();

// Major "." minor with the minor in at least two digits: 2.10 -> "2.10",
// 2.1 -> "2.01".
QString FormatProgramVersion(int major, int minor);

// The version text of this program.
QString GetProgramVersion();

// There are no dial-up connections on this system: returns false and leaves a
// non-zero code in DialUpResultCode.
bool IsDialUpConnected();

// True from start-up until the site upload window's first connect.
extern bool FirstFtpConnect;

// Hangs up every active dial-up connection: there are none, so it only sets
// DialUpResultCode to 0.
void HangUpDialUp();
