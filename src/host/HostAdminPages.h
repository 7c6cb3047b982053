#pragma once
// Pages the administrator opens to change the pool's files on the host: the
// reset page "VaskReset.htm", the password and e-mail change page and the
// verify page of one member's change (both "VaskAdmin.htm"). Their forms
// post to the admin scripts of the maker's host.
#include "core/PlayerStore.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
struct AppState;

inline const QString kResetPageName = QStringLiteral("VaskReset.htm");
inline const QString kAdminPageName = QStringLiteral("VaskAdmin.htm");
inline const QString kTempPasswordFile = QStringLiteral("temppass2017.txt");

// [Picksheets] "Recipient", at most 48 characters, trimmed.
QString ReadPicksheetRecipient(const QString& iniPath);

// The page texts, lines ended by CR LF.
QString ResetPageText(const QString& resetScriptUrl);
QString ChangePageText(const QString& adminScriptUrl, const QString& adminListUrl, const QString& recipient,
                       const QVector<PlayerRecord>& players, int playerCount);

// One member's change as the password window sends it.
struct HostPasswordChange {
    QString name, status, password, email;
    bool regular = false, survivor = false, survivor2 = false, margin = false, high5 = false;
    QString favouriteTeam;
};
QString VerifyPageText(const QString& adminScriptUrl, const QString& recipient, const HostPasswordChange& change);

// Edits ▸ Reset Files On Host.
void resetsipi(AppState& s, QWidget* parent);
// The change page: fetches the password file first. Nothing in the menus
// calls it.
void oldcreateadmin(AppState& s, QWidget* parent);
// Edits ▸ Edit On-line Squares 1-2 and 3-4.
void editsquares(AppState& s, QWidget* parent);
void editsquares2(AppState& s, QWidget* parent);

// Writes a page into the web folder, readable by its owner only, and opens
// it; false after showing why when it could not be written.
bool WriteAndOpenAdminPage(const AppState& s, const QString& name, const QString& text, QWidget* parent);
// Fetches the pool's password file into "temppass2017.txt" (readable by its
// owner only), after deleting an old copy; false after the message.
bool FetchPasswordFile(const AppState& s, QWidget* parent);
