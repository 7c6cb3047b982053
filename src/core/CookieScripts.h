#pragma once
// The script functions of pages whose entry boxes remember what a member typed
// the last time (the web picksheet, the signup page): the cookie name in use,
// the cookie date fix, reading a cookie, the text escape of a remembered
// value, the functions that write a text box, and storing a cookie for 31
// days. A remembered name or address is the member's own text: a text box
// takes it as its value through HtmlText, never as markup.
#include <QString>
#include <QStringList>

// var cookieName, FixCookieDate, GetCookie and HtmlText.
QStringList CookieReadingScript();
// StoreCookie (31 days, under cookieName) and SetCookie.
QStringList CookieWritingScript();
// function <function>() writing the text box <name> of the given size and
// length limit; with a cookie name, the box starts with that cookie's value.
QStringList TextboxWriterScript(const QString& function, const QString& name, int size, int maxLength,
                                const QString& cookie = QString());
