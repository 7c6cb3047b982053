/*
 * Fixed system answers: the platform id, the primary screen's colour count, and the version text
 * built from the constants in Version.h. The dial-up routines only record a result code in
 * DialUpResultCode.
 */
#include "core/SystemHelpers.h"

#include "core/Version.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

qint32 DialUpResultCode = 0;

namespace {
// The code a registry open returns for a missing key: the remote-access
// service is not there.
constexpr qint32 kNoRemoteAccessService = 2;
} // namespace

int GetPlatformId()
{
    return 2;
}

double GetDisplayColorCount()
{
    // Only a QGuiApplication has screens, so a core-only application, or no application at all,
    // falls through to 2^24.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return std::pow(2.0, screen->depth());
    }
    return std::pow(2.0, 24);
}

QString FormatProgramVersion(int major, int minor)
{
    // The minor is padded to two decimal digits with '0', so 3 and 5 give "3.05".
    return QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

QString GetProgramVersion()
{
    return FormatProgramVersion(kProgramVersionMajor, kProgramVersionMinor);
}

bool FirstFtpConnect = true;

bool IsDialUpConnected()
{
    // Leaves the missing-service code 2, which callers see as a failure.
    DialUpResultCode = kNoRemoteAccessService;
    return false;
}

void HangUpDialUp()
{
    DialUpResultCode = 0;
}
