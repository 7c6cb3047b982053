#pragma once
// The scripts in the head of the pick page and the side-pool-only page: the
// entry boxes remembered in cookies, the check of name, password and e-mail,
// the pop-up window openers, the High 5 counter and the window of a member's
// picks on file. Each list starts with the opening of the head script; the
// page writer adds its own functions and closes the script.
#include <QStringList>

struct AppState;
struct WebPicksheetState;

struct PickPageScripts {
    QStringList pick, side;
};

PickPageScripts WritePickPageScripts(const AppState& s, const WebPicksheetState& st);

// The cookie helpers every pick page carries: cookieName, FixCookieDate,
// GetCookie, CreateNameTextbox, CreateEmailTextbox, StoreCookie, SetCookie.
QStringList CookieHelpers();
// The opening of mypicks(NameIndex) up to its checks of the name and the
// password, each alerting and returning false; the caller adds what a
// passing check does and the closing brace.
QStringList MyPicksChecks();
