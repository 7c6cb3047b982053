#pragma once
// The smart picksheet ("smartpiksheet.htm"): a small page where a member
// gives name and password; its form posts them with everything the maker's
// smart picks script needs to build the week's pick form itself (the games
// with their lines and records, the pool's options, the deadline and the
// look of the submission page). The posted field names are the script's
// interface.
#include "core/PageHelpers.h"
#include "webpicksheet/WebPicksheetState.h"

#include <QString>

struct AppState;

inline const QString kSmartPageName = QStringLiteral("smartpiksheet.htm");

// The maker's host followed by "/cgi-bin/smartp2017.cgi".
QString SmartPicksScript(const QString& iniPath);

// The page, with the form posted to action.
PageWriter BuildSmartPicksheet(const AppState& s, const WebPicksheetState& st, const QString& action);

// Writes the page into the web folder; the picks-script address then holds
// the smart script's address.
StoreResult createsmart(const AppState& s, WebPicksheetState& st);
