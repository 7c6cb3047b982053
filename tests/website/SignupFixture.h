/*
 * Builds PlayerSignupChoices for three signup page setups, each posting to the address the caller
 * passes in. NothingOffered and AllRequired use a plain pool name and email. Mixed fills every
 * member with awkward values for escaping, trimming and fee parsing.
 */
#pragma once
// Signup page choices shared by the page tests and the browser site: every
// line left out, a mixed page (required and optional lines, fees, the three
// custom pools, hostile texts typed by the administrator), and a page where
// everything is required.
#include "website/PlayerSignup.h"

namespace signup_fixture {

// Angle brackets, an ampersand and double quotes, all of which need escaping in HTML.
inline const QString kHostilePoolName = QStringLiteral("Office <Pool> & \"Co\"");

// Only the pool name, email and posting address are set; every field and pool keeps the default of
// PlayerSignupChoices.
inline PlayerSignupChoices NothingOffered(const QString& postingAddress)
{
    PlayerSignupChoices c;
    c.poolName = QStringLiteral("Office Pool");
    c.managerEmail = QStringLiteral("boss@pool.example");
    c.postingAddress = postingAddress;
    return c;
}

inline PlayerSignupChoices Mixed(const QString& postingAddress)
{
    using C = SignupChoice;
    PlayerSignupChoices c;
    c.poolName = kHostilePoolName;
    // Surrounding spaces, and markup tags in the email, so the page's trimming and escaping are
    // exercised.
    c.managerEmail = QStringLiteral(" <b>boss</b>@pool.example ");
    c.postingAddress = QStringLiteral(" ") + postingAddress + QStringLiteral(" ");
    c.fields[SignupRealName] = C::Required;
    c.fields[SignupPhone] = C::Optional;
    c.fields[SignupReferredBy] = C::Optional;
    c.fields[SignupAddress] = C::Required;
    c.fields[SignupPassword] = C::Required;
    c.fields[SignupFees] = C::Optional;
    c.fields[SignupComment] = C::Optional;
    // Pairs each pool index with its choice and fee text. The fees include a decimal, padding, a
    // leading zero, a bare ".5", zero and the non-number "oops", the last on a pool left off.
    const struct {
        int pool;
        C choice;
        const char* fee;
    } pools[] = {
        {SignupSeason, C::Required, "10"},     {SignupWeekly, C::Optional, "5.50"},
        {SignupSurvivor, C::Optional, "0"},    {SignupSurvivorII, C::Left, "oops"},
        {SignupBracket, C::Optional, " 7 "},   {SignupMargin, C::Left, "3"},
        {SignupHigh5, C::Optional, "010"},     {SignupConference, C::Left, "0"},
        {SignupDigit, C::Left, "0"},           {SignupLowPosition, C::Optional, "2.25"},
        {SignupCustom1, C::Required, "20"},    {SignupCustom2, C::Optional, "1"},
        {SignupCustom3, C::Optional, ".5"},
    };
    // Every pool listed in the table is set once. A pool index not in the table keeps its default.
    for (const auto& p : pools) {
        c.pools[p.pool] = p.choice;
        c.fees[p.pool] = QLatin1String(p.fee);
    }
    // The three custom pool names, in order: a script tag, quotes with an ampersand and a leading
    // space, and a non-ASCII letter with an apostrophe.
    c.customNames = {QStringLiteral("<script>alert(2)</script>"), QStringLiteral(" Pick'em \"Deluxe\" & more"),
                     QStringLiteral("Jos\u00e9's Side")};
    return c;
}

// The five person fields are set to Required. Fees and comment are outside the loop and keep their
// defaults, and fill sets every pool slot to Required.
inline PlayerSignupChoices AllRequired(const QString& postingAddress)
{
    PlayerSignupChoices c;
    c.poolName = QStringLiteral("Office Pool");
    c.managerEmail = QStringLiteral("boss@pool.example");
    c.postingAddress = postingAddress;
    for (int f : {SignupRealName, SignupPhone, SignupReferredBy, SignupAddress, SignupPassword})
        c.fields[f] = SignupChoice::Required;
    c.pools.fill(SignupChoice::Required);
    c.customNames = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    return c;
}

} // namespace signup_fixture
