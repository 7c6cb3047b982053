/*
 * Builds the default rules page as a list of HTML lines and saves it. DefaultRulesPageLines
 * assembles the page through a PageWriter: the head with its charset line and an optional
 * page-enter transition, then the escaped pool title, eight numbered rules and the closing tags.
 * WriteDefaultRulesPage feeds those lines into a second writer and saves them as rules.htm in the
 * given folder.
 */
#include "website/RulesPage.h"

#include "core/PageHelpers.h"
#include "core/TextHelpers.h"
#include "website/SitePieces.h"

#include <QDir>

QStringList DefaultRulesPageLines(const QString& poolTitle, int transition)
{
    PageWriter page;
    page.Line();
    page.Line(QStringLiteral("<HTML><HEAD>"));
    page.Line(PageCharsetLine());
    // When PageEnterTransition gives an empty string for this transition, no line is written, so
    // the head has no page-enter effect.
    if (const QString enter = PageEnterTransition(transition); !enter.isEmpty())
        page.Line(enter);
    page.Lines({
        QStringLiteral("<TITLE>Vededu Zodo Rules</TITLE></HEAD>"),
        QStringLiteral("<BODY BGCOLOR=\"#000080\" TEXT=\"#FFFFFF\">"),
        QStringLiteral("<P>"),
        QStringLiteral("<CENTER>"),
        QStringLiteral("<H1>") + HtmlEscape(poolTitle.trimmed()) + QStringLiteral("</H1>"),
        QStringLiteral("<P>&nbsp;<P>"),
        QStringLiteral("<TABLE WIDTH=575 BGCOLOR=WHITE BORDER=2 BORDERCOLOR=\"#C0C0C0\" CELLPADDING=4>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD> <FONT COLOR=BLACK>"),
        QStringLiteral("<BR><H2><CENTER><I>Our Pool Rules</I></CENTER></H2>"),
        QString(),
    });
    const QString items[] = {
        QStringLiteral("<LI>The Quillbrook is the Supreme Being. Any thought to the contrary will result in "
                       "immediate expulsion from the pool."),
        QStringLiteral("<LI>The Quillbrook is <I><B>ALWAYS</B></I> right."),
        QStringLiteral("<LI>The Quillbrook does not get paid a salary, but can accept small gifts. Small gifts "
                       "should be parked in the back, with the keys and title card left on my desk :)"),
    };
    // Rules 1 to 3 take items[0] to items[2]. Rules 4 to 8 get the placeholder line; for example,
    // k = 4 writes "Add Another Rule Here.". Each rule block ends with an empty line.
    for (int k = 1; k <= 8; ++k) {
        page.Line(QStringLiteral("<B>Rule ") + QString::number(k) + QStringLiteral(":</B>"));
        page.Line(QStringLiteral("<UL>"));
        page.Line(k <= 3 ? items[k - 1] : QStringLiteral("<LI>Add Another Rule Here."));
        page.Line(QStringLiteral("</UL>"));
        page.Line();
    }
    page.Lines({
        QStringLiteral("<BR><H2><CENTER><I>Enjoy The Pool!</I></CENTER></H2>"),
        QStringLiteral("</TD>"),
        QStringLiteral("</TR>"),
        QStringLiteral("</TABLE>"),
        QStringLiteral("</CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    });
    return page.lines();
}

StoreResult WriteDefaultRulesPage(const QString& folder, const QString& poolTitle, int transition)
{
    PageWriter page;
    page.Lines(DefaultRulesPageLines(poolTitle, transition));
    // QDir joins the folder and the file name, so a folder given with or without a trailing
    // separator gives the same path. The save result goes straight back to the caller.
    return page.Save(QDir(folder).filePath(QString::fromLatin1(kRulesPageFile)));
}
