/*
 * Writes the password gate page and checks that a password can serve as a page name. The gate's
 * head holds a script that prompts for the password and opens the page named by it plus .htm, so
 * that page must sit in the gate's folder. WritePasswordGate refuses an unusable password before
 * writing anything. It then writes the head and either the animated body or the picture body, and
 * for the roller coaster it also writes the ride text file.
 */
#include "website/PasswordGate.h"

#include "core/TextHelpers.h"
#include "website/GateAttractions.h"
#include "website/SitePieces.h"

namespace {

const QString kCreditAddress = QStringLiteral("http://www.anfyteam.com/");
const QString kCreditName = QStringLiteral("Anfy Team");

// Refuses control characters below 0x20, DEL and the characters reserved in file names, such as
// the slash in "a/b".
bool CannotNameFile(QChar c)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c);
}

}  // namespace

// Only the trimmed password is checked, so " pool " passes. An empty or all-blank password yields
// no problem because the loop never runs. The fixed message never includes the password.
QString PasswordPageProblem(const QString& password)
{
    for (const QChar c : password.trimmed())
        if (CannotNameFile(c))
            return QStringLiteral("The site password cannot name a page: a password may not hold "
                                  "\\ / : * ? \" < > | or a control character.");
    return {};
}

// The script goes nowhere when the prompt is cancelled or left empty, because if(password) is
// false then. The head is left open for the body writers to close.
void WriteGateKeeperHead(PageWriter& page, int transition)
{
    WriteSiteHeadStart(page, transition, QStringLiteral(" THE FUN SITE "));
    page.Line(QStringLiteral("<SCRIPT LANGUAGE=\"javascript\">"));
    page.Line(QStringLiteral("<!--- "));
    page.Line(QStringLiteral("function gateKeeper() {"));
    page.Line(QStringLiteral(" var password=prompt(\"Please enter the Password to enter our fun site:\",\"\");"));
    page.Line(QStringLiteral(" var location=password + \".htm\";"));
    page.Line();
    page.Line(QStringLiteral(" if(password)"));
    page.Line(QStringLiteral("    this.location.href = location;"));
    page.Line(QStringLiteral("}"));
    page.Line(QStringLiteral("// --->"));
    page.Line(QStringLiteral("</SCRIPT>"));
}

// Closes the head first. The pool lady look shows pool_one.gif and every other look shows
// pool_two.gif; this body has no credit row.
void WriteGateGraphicPage(PageWriter& page, int look, const QString& contact)
{
    page.Line(QStringLiteral("</HEAD>"));
    page.Line();
    page.Line(QStringLiteral("<BODY BGCOLOR=#444444 TEXT=gold link=#0099ff vlink=#0099ff alink=#FF8000>"));
    page.Line(QStringLiteral("<CENTER>"));
    page.Line(QStringLiteral("<P></p>"));
    page.Line();
    page.Line(QStringLiteral("<Img src=\"%1\">")
                  .arg(look == kGatePoolLady ? QStringLiteral("pool_one.gif") : QStringLiteral("pool_two.gif")));
    WritePasswordForm(page, contact, false);
}

// Ends the body and the document, so it must be the last writer called on the page.
void WritePasswordForm(PageWriter& page, const QString& contact, bool showCredit)
{
    page.Line(QStringLiteral("<P></p>"));
    page.Line();
    page.Line(QStringLiteral("<FORM NAME=\"PASSWORDFORM\">"));
    page.Line(QStringLiteral("<INPUT TYPE=\"Button\""));
    page.Line(QStringLiteral("NAME=\"gatekeeperbutton\""));
    page.Line(QStringLiteral("VALUE=\"Enter Pool Password\""));
    page.Line(QStringLiteral("OnClick=\"gateKeeper()\">"));
    page.Line(QStringLiteral("</FORM>"));
    page.Line(QStringLiteral("<TABLE BORDER=0 WIDTH=400 CELLPADDING=0 CELLSPACING=0>"));
    page.Line(QStringLiteral("<TR>"));
    page.Line(QStringLiteral("<TD ALIGN=CENTER><FONT SIZE=-1 FACE=Verdana, Helvetica><P>In order to access this site, "
                             "you need to enter the pool password.</p>"));
    page.Line(QStringLiteral(" If you do not have one or have forgotten it, please contact"));
    page.Line(QStringLiteral("<I><A HREF=\"mailto:") + HtmlEscape(contact.trimmed()) +
              QStringLiteral("\">THE GATEKEEPER</A></I>"));
    page.Line(QStringLiteral("</FONT></TD>"));
    page.Line(QStringLiteral("</TR>"));
    if (showCredit) {
        page.Line(QStringLiteral("<TR>"));
        page.Line(QStringLiteral("<TD ALIGN=CENTER><FONT COLOR=\"#00CCFF\" SIZE=-1 FACE=Verdana, Helvetica>"
                                 "<P>&nbsp;</P>Java Animation By <A HREF=\"") +
                  kCreditAddress + QStringLiteral("\">") + kCreditName + QStringLiteral("</A>"));
        page.Line(QStringLiteral("</FONT></TD>"));
        page.Line(QStringLiteral("</TR>"));
    }
    page.Line(QStringLiteral("</TABLE>"));
    page.Line(QStringLiteral("</CENTER>"));
    page.Line();
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// Only kGateAnimation takes the animation body; every other look takes the picture body.
void WritePasswordGateLines(PageWriter& page, const PasswordGateInputs& in)
{
    WriteGateKeeperHead(page, in.transition);
    if (in.look == kGateAnimation)
        WriteGateAnimationPage(page, in.animation, in.poolTitle, in.contact);
    else
        WriteGateGraphicPage(page, in.look, in.contact);
}

// The text file is written only after the gate page is saved, and only for the roller coaster
// animation; the result of the first failing save is returned.
StoreResult WritePasswordGate(const QString& webFolder, const QString& password, const PasswordGateInputs& in)
{
    const QString problem = PasswordPageProblem(password);
    if (!problem.isEmpty())
        return StoreResult{false, problem};
    PageWriter page;
    WritePasswordGateLines(page, in);
    StoreResult saved = page.Save(webFolder + QLatin1String(kGatePageFile));
    if (saved && in.look == kGateAnimation && in.animation == kRollerCoaster)
        saved = WriteRideTextFile(webFolder, in.poolTitle);
    return saved;
}
