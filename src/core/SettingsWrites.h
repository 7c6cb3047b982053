#pragma once
// The settings writes of one user action. Every write is tried, also after
// one has failed, so one failure loses no other key; the first failure is
// kept and reported once, with the file's name and the system's reason.
#include "platform/FileWriter.h"

#include <QString>

class SettingsWrites {
public:
    explicit SettingsWrites(QString iniPath) : m_iniPath(std::move(iniPath)) {}

    SettingsWrites& write(const QString& section, const QString& key, const QString& value);
    SettingsWrites& removeSection(const QString& section);
    // Keeps the first failure of a result got elsewhere.
    SettingsWrites& keep(const platform::FileResult& r);

    bool ok() const { return m_result.ok; }
    const platform::FileResult& result() const { return m_result; }

    // Shows the first failure, if any, as a file access error; once, however
    // often it is called.
    void report();

private:
    QString m_iniPath;
    platform::FileResult m_result;
    bool m_reported = false;
};

// The message of a failed settings write ("Error:75 Path/File access error: "
// and the failure), shown when r failed.
void ReportSettingsWrite(const platform::FileResult& r);
// Logs a failed settings write, for the shut-down.
void LogSettingsWrite(const platform::FileResult& r);
