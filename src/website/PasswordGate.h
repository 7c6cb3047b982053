#pragma once
// The password gate: "index.htm" asks for the site password and opens the
// page named after it (the home page is the password followed by ".htm").
// The password itself is written into no page.
#include "core/PageHelpers.h"

#include <QString>

inline constexpr char kGatePageFile[] = "index.htm";
inline constexpr char kRideTextFile[] = "rcoaster.txt";

// The gate's looks (the manager's opPoolGraphic).
enum GateLook {
    kGatePoolLady = 0,
    kGatePoolParty = 1,
    kGateAnimation = 2,
};

struct PasswordGateInputs {
    int look = kGateAnimation;   // opPoolGraphic
    int animation = 6;           // cboAnfy list index (-1 = none selected)
    int transition = 0;          // PWTrans
    QString contact;             // txtEMail
    QString poolTitle;
};

// Empty when the (trimmed) password can name the home page; otherwise the
// build's error text. A password holding \ / : * ? " < > | or a control
// character names no page of the web folder. The text never holds the
// password.
QString PasswordPageProblem(const QString& password);

// The head with the gatekeeper script; the head is left open.
void WriteGateKeeperHead(PageWriter& page, int transition);
// The picture body: "pool_one.gif" for the pool lady, else "pool_two.gif".
void WriteGateGraphicPage(PageWriter& page, int look, const QString& contact);
// The password button, the contact text with the mail link of the trimmed
// contact (escaped), the credit row when showCredit, and the end of the page.
void WritePasswordForm(PageWriter& page, const QString& contact, bool showCredit);
// The whole gate page.
void WritePasswordGateLines(PageWriter& page, const PasswordGateInputs& in);

// Writes "index.htm" into webFolder (ending in a separator), and
// "rcoaster.txt" for the roller coaster animation. Refuses before writing
// anything when password cannot name a page (PasswordPageProblem).
StoreResult WritePasswordGate(const QString& webFolder, const QString& password, const PasswordGateInputs& in);
