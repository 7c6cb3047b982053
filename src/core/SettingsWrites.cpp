/*
 * Each write and section removal goes to the private-profile functions, and keep folds every
 * result into m_result. Only the first failure is kept there, and report passes it once to
 * ReportSettingsWrite.
 */
#include "core/SettingsWrites.h"

#include "core/frmMain.h"
#include "platform/PrivateProfile.h"

#include <QDebug>

namespace {
// The error number shown with a failed file operation.
constexpr int kFileAccessError = 75;
} // namespace

SettingsWrites& SettingsWrites::write(const QString& section, const QString& key, const QString& value)
{
    return keep(platform::WritePrivateProfileString(section, key, value, m_iniPath));
}

SettingsWrites& SettingsWrites::removeSection(const QString& section)
{
    return keep(platform::DeletePrivateProfileSection(section, m_iniPath));
}

SettingsWrites& SettingsWrites::keep(const platform::FileResult& r)
{
    // A later failure never replaces an earlier one, and a success never clears one. For example,
    // after writes A failing, B succeeding and C failing, result() is A's failure.
    if (!r.ok && m_result.ok)
        m_result = r;
    return *this;
}

void SettingsWrites::report()
{
    if (m_reported)
        return;
    // The flag is set before the message is shown, so a second call shows nothing, even if the
    // first call's message is still open.
    m_reported = true;
    ReportSettingsWrite(m_result);
}

void ReportSettingsWrite(const platform::FileResult& r)
{
    if (!r.ok)
        frmMain::ShowErrorMessage(kFileAccessError, QStringLiteral("Path/File access error: ") + r.error);
}

void LogSettingsWrite(const platform::FileResult& r)
{
    if (!r.ok)
        qWarning().noquote() << "Settings not saved:" << r.error;
}
