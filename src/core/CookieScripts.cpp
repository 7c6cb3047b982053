/*
 * Returns page script as lists of lines, one per line of script. The writing functions call
 * FixCookieDate, and a text box written with a cookie name calls GetCookie and HtmlText. A page
 * that uses either needs the reading lines as well.
 */
#include "core/CookieScripts.h"

QStringList CookieReadingScript()
{
    // GetCookie gives "" when no cookie has the name. FixCookieDate subtracts the skew when new
    // Date(0) is not zero. HtmlText replaces & first, so the entities added after it are not
    // escaped again.
    return {
        QStringLiteral("var cookieName = \"\";"),
        QStringLiteral("function FixCookieDate(date)"),
        QStringLiteral("{"),
        QStringLiteral("    var skew = (new Date(0)).getTime();"),
        QStringLiteral("    if (skew > 0) date.setTime(date.getTime() - skew);"),
        QStringLiteral("}"),
        QStringLiteral("function GetCookie(name)"),
        QStringLiteral("{"),
        QStringLiteral("    var arg = name + \"=\";"),
        QStringLiteral("    var parts = document.cookie.split(\"; \");"),
        QStringLiteral("    for (var i = 0; i < parts.length; i++)"),
        QStringLiteral("        if (parts[i].indexOf(arg) == 0) return unescape(parts[i].substring(arg.length));"),
        QStringLiteral("    return \"\";"),
        QStringLiteral("}"),
        QStringLiteral("function HtmlText(text)"),
        QStringLiteral("{"),
        QStringLiteral("    return String(text).replace(/&/g, \"&amp;\").replace(/</g, \"&lt;\").replace(/>/g, \"&gt;\")"),
        QStringLiteral("        .replace(/\"/g, \"&quot;\").replace(/'/g, \"&#39;\");"),
        QStringLiteral("}"),
    };
}

QStringList CookieWritingScript()
{
    // The expiry is 24*60*60*1000*31 = 2,678,400,000 ms ahead. path=/ makes the cookie visible to
    // every page of the site.
    return {
        QStringLiteral("function StoreCookie(cvalue)"),
        QStringLiteral("{"),
        QStringLiteral("    var expdate = new Date();"),
        QStringLiteral("    FixCookieDate(expdate);"),
        QStringLiteral("    expdate.setTime(expdate.getTime() + (24 * 60 * 60 * 1000 * 31));"),
        QStringLiteral("    SetCookie(cookieName, cvalue, expdate);"),
        QStringLiteral("}"),
        QStringLiteral("function SetCookie(name, value, expires)"),
        QStringLiteral("{"),
        QStringLiteral("    if (!expires) expires = new Date();"),
        QStringLiteral("    FixCookieDate(expires);"),
        QStringLiteral("    document.cookie = name + \"=\" + escape(value) + \"; expires=\" + expires.toGMTString() + "
                       "\"; path=/\";"),
        QStringLiteral("}"),
    };
}

QStringList TextboxWriterScript(const QString& function, const QString& name, int size, int maxLength,
                                const QString& cookie)
{
    // For example, name "Email", size 30 and length 60 give NAME='Email' SIZE='30' MAXLENGTH='60'.
    QString write = QStringLiteral("    document.write(\"<INPUT TYPE='text' NAME='%1' SIZE='%2' MAXLENGTH='%3'")
                        .arg(name)
                        .arg(size)
                        .arg(maxLength);
    // Without a cookie name the box starts empty. With one, its VALUE is the cookie's text, read
    // when the page runs and passed through HtmlText.
    if (cookie.isEmpty())
        write += QStringLiteral(">\");");
    else
        write += QStringLiteral(" VALUE='\" + HtmlText(GetCookie('%1')) + \"'>\");").arg(cookie);
    // Four lines: the header, the two braces and the write.
    return {QStringLiteral("function ") + function + QStringLiteral("()"), QStringLiteral("{"), write,
            QStringLiteral("}")};
}
