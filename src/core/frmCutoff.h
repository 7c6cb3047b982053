#pragma once
// "Cut-off Options": the deadline after which members can no longer submit
// picks through the internet picksheet (none, a fixed date and time, or a
// weekday and time every week), what the picksheet page shows of it, and the
// page late visitors are sent to. It edits only [Cutoff] of the settings file.
#include "core/CentredDialog.h"
#include "platform/FileWriter.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
struct AppState;

// ---- Lists and the [Cutoff] section (no widgets) ---------------------------

// 501 dates "MM/DD/YYYY": today and each following day up to today + 500.
QStringList CutoffDates(const QDate& today);
// "Thursday", "Sunday", "Saturday", "Monday", "Tuesday", "Wednesday", "Friday".
QStringList CutoffWeekdays();
// 1440 times "hh:mm" from "00:00" to "23:59".
QStringList CutoffTimes();
// The 28 time-zone abbreviations, sorted.
QStringList CutoffZones();
// True when the text, upper-cased, is a weekday name: the deadline then
// recurs every week on that day.
bool IsWeekdayName(const QString& text);

// The seven keys of [Cutoff].
struct CutoffSettings {
    QString cutoff = QStringLiteral("None");
    QString cutdateserv = QStringLiteral("None");
    QString cuttimeserv = QStringLiteral("None");
    QString cutdatesheet = QStringLiteral("None");
    QString cuttimesheet = QStringLiteral("None");
    QString cutzone = QStringLiteral("None");
    QString redirect = QStringLiteral("None");
};
// Reads every key as the window reads it back (24 characters at most, the
// redirect address 74), "None" when missing.
CutoffSettings ReadCutoffSettings(const QString& iniPath);
// Writes the seven keys in the order of the struct. Every key is tried; the
// result is the first failed write.
platform::FileResult WriteCutoffSettings(const CutoffSettings& c, const QString& iniPath);

// The maker's server-clock page that "What Is Current Server Time" opens.
QString ServerClockUrl();

// ---- The window ------------------------------------------------------------

class frmCutoff : public CentredDialog {
    Q_OBJECT
public:
    // today fills the date lists (the current date by default).
    explicit frmCutoff(AppState& state, QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    // "Ok": writes every key of [Cutoff] and closes.
    void onOk();

private:
    void load();
    void onDeadlineChoice();
    void onRedirectChoice();

    AppState& m_state;
    QButtonGroup* opcutoff = nullptr;
    QButtonGroup* opredirect = nullptr;
    QComboBox* cbodate = nullptr;
    QComboBox* cbotime = nullptr;
    QComboBox* cbodate2 = nullptr;
    QComboBox* cbotime2 = nullptr;
    QComboBox* cbodate3 = nullptr;
    QComboBox* cbotime3 = nullptr;
    QComboBox* cbozone = nullptr;
    QGroupBox* m_redirectFrame = nullptr;
    QLabel* m_redirectLabel = nullptr;
    QLineEdit* txtredirect = nullptr;
};
