#pragma once
// The player signup page "signup2017.htm": the administrator's choices of
// which personal fields and pools the page offers (each required, optional
// or left out), the fees, the checks made before the page is written, and
// the page itself with its scripts. New members fill the page in; it checks
// their entries in the browser, remembers the playing name and e-mail
// address in cookies and posts the form to the host's signup script, whose
// file the signup import turns into members.
//
// Texts typed by the administrator (pool name, custom pool names, manager's
// e-mail, posting address) go into the page through HtmlEscape, so they show
// and post as typed.
#include "core/SeasonStore.h"   // StoreResult

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct AppState;

inline constexpr char kSignupPageName[] = "signup2017.htm";
inline constexpr char kSignupScriptName[] = "VaskSignup2017.cgi";

// A line's choice is the index of its option button: 0 "Req.", 1 "Y", 2 "N".
enum class SignupChoice { Required = 0, Optional = 1, Left = 2 };

inline bool Included(SignupChoice c) { return c != SignupChoice::Left; }

// The field lines.
enum SignupField {
    SignupRealName, SignupPhone, SignupReferredBy, SignupAddress, SignupPassword, SignupFees, SignupComment,
    kSignupFieldCount
};
// The pool lines, in the order the page shows them.
enum SignupPool {
    SignupSeason, SignupWeekly, SignupSurvivor, SignupSurvivorII, SignupBracket, SignupMargin, SignupHigh5,
    SignupConference, SignupDigit, SignupLowPosition, SignupCustom1, SignupCustom2, SignupCustom3,
    kSignupPoolCount
};
inline constexpr int kSignupCustomPools = 3;

struct SignupFieldLine {
    const char* control;   // option button array: "oprealname", ...
    const char* caption;   // caption of its "N" button
    bool offersRequired;   // whether "Req." is offered
    bool offersOptional;   // whether "Y" is offered
};
struct SignupPoolLine {
    const char* control;        // option button array: "opseason", ...
    const char* caption;        // caption of its "N" button
    const char* feeBox;         // the fee box beside it: "txtseason", ...
    const char* box;            // the page's check box: "Season", ...
    const char* pageCaption;    // the page's caption ("Season Pool "); empty for custom pools
};
const SignupFieldLine& SignupFieldLineOf(int field);
const SignupPoolLine& SignupPoolLineOf(int pool);

// Everything the window holds when "Create Page" is pressed.
struct PlayerSignupChoices {
    std::array<SignupChoice, kSignupFieldCount> fields;
    std::array<SignupChoice, kSignupPoolCount> pools;
    std::array<QString, kSignupPoolCount> fees;   // as typed; "0" at first
    std::array<QString, kSignupCustomPools> customNames;
    QString poolName;
    QString managerEmail;
    QString postingAddress;

    PlayerSignupChoices();
};

// Where the page posts, from [Options] "Host" as the load reads it.
enum class SignupHost {
    None,    // empty: the administrator has not chosen; nothing to post to
    Maker,   // exactly the maker's host name (case counts)
    Own,     // anything else: the administrator types the own host's script
};
struct SignupPosting {
    SignupHost host = SignupHost::None;
    QString address;   // the maker's script address, else empty
};
SignupPosting SignupPostingFor(const QString& poolHost, const QString& makerHostName,
                               const QString& makerScriptAddress);

// A refusal of "Create Page": the message, its title (empty: the program's
// title) and the line at fault. No message: the choices pass.
struct SignupRefusal {
    QString message;
    QString title;
    explicit operator bool() const { return !message.isEmpty(); }
};
// The checks in order: the manager's e-mail, the pool name, each included
// custom pool's name (exactly empty, or holding a comma), then, with fees
// shown, each included pool's fee, which must be a number.
SignupRefusal CheckSignupChoices(const PlayerSignupChoices& c);

// A fee as a number: decimal digits with at most one point and an optional
// sign, blanks around allowed. Nothing when the text is not such a number.
std::optional<double> SignupFeeValue(const QString& fee);
// A fee as the page shows it, "$###.00": "$10.00", "$.50", "$.00", "-$5.00".
QString SignupFeeText(double fee);

// The page, line by line.
QStringList PlayerSignupPageLines(const PlayerSignupChoices& c);
// Writes the page whole to WebPagePath(s, kSignupPageName).
StoreResult WritePlayerSignupPage(const AppState& s, const PlayerSignupChoices& c);
