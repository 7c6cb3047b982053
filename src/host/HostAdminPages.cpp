/*
 * Builds the host administration pages as HTML text, writes them to the web page folder readable
 * by the owner only, and opens them in the shell. Each page is a list of lines: pageHead, then a
 * body and a form built from the helpers, then kPageEnd, all joined with CRLF. The menu actions
 * check their conditions first: the pool host, the internet connection, the pool account key and
 * the password file download. Only then do they write a page or open a squares admin URL. Values
 * placed in HTML pass through HtmlEscape.
 */
#include "host/HostAdminPages.h"

#include "core/AppState.h"
#include "core/HostAddresses.h"
#include "core/PageHelpers.h"
#include "core/ReportOutput.h"
#include "core/TextHelpers.h"
#include "core/frmMain.h"
#include "core/frmOptions.h"
#include "host/HostFetch.h"
#include "platform/Dialogs.h"
#include "platform/FileWriter.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QFile>

namespace {

// Every page line, including the last, ends with CRLF.
const QString kCrLf = QStringLiteral("\r\n");

// Emits the head: the charset line, three no-cache headers, the title and the caller's script
// inside a SCRIPT element. HEAD is closed here, but BODY is left to the caller.
QStringList pageHead(const QString& title, const QStringList& script)
{
    QStringList l{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), PageCharsetLine(),
                  QStringLiteral("<META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">"),
                  QStringLiteral("<META HTTP-EQUIV=\"Expires\" CONTENT=\"-1\">"),
                  QStringLiteral("<META HTTP-EQUIV=\"cache-control\" CONTENT=\"no-cache\">"),
                  QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"),
                  QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">")};
    l << script << QStringLiteral("</SCRIPT>") << QStringLiteral("</HEAD>");
    return l;
}

// CheckPicksheet with no checks. The reset and verify pages use it, and their buttons call
// CheckPicksheet(this.form).
const QStringList kSubmitOnly = {QStringLiteral("function CheckPicksheet(PickForm) {"),
                                 QStringLiteral("  PickForm.submit();"), QStringLiteral("}")};

// The white-on-background body of the change and verify pages, with the menu
// script's stand-in and its credits.
QStringList adminBodyTop(const QString& heading)
{
    // Leaves CENTER open; kPageEnd closes it.
    return {QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#FFFFFF\" BACKGROUND=\"pageBg2017.jpg\"  >"),
            QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"),
            QStringLiteral("function Go(){return}"),
            QStringLiteral("// Drop-down menu script by the Quillbrook web team"),
            QStringLiteral("// Written for the pool pages of Quillbrook 2017"),
            QStringLiteral("// Free for use on pool sites built with Quillbrook"),
            QStringLiteral("</SCRIPT>"),
            QStringLiteral("<CENTER>"),
            QStringLiteral("<P></P>"),
            QStringLiteral("<H1>") + heading + QStringLiteral("</H1>")};
}

// The form is named PickForm and posts to the escaped action URL; the page scripts receive it
// through this.form.
QString formLine(const QString& action)
{
    return QStringLiteral("<FORM NAME=\"PickForm\" METHOD=\"POST\" ACTION=\"") + HtmlEscape(action) +
           QStringLiteral("\">");
}

// Only the value is escaped. Every name passed in this file is a fixed literal.
QString hidden(const QString& name, const QString& value)
{
    return QStringLiteral("<INPUT TYPE=\"hidden\" NAME=\"") + name + QStringLiteral("\" VALUE=\"") +
           HtmlEscape(value) + QStringLiteral("\">");
}

// Closes the form, the CENTER opened by the body, BODY and HTML.
const QStringList kPageEnd = {QStringLiteral("</FORM><BR></CENTER>"), QStringLiteral("</BODY>"),
                              QStringLiteral("</HTML>")};
const QString kSubmitChange =
    QStringLiteral("<INPUT TYPE=\"Button\" VALUE=\"Submit Change\"OnClick='CheckPicksheet(this.form)'>");

// For example, {"a", "b"} gives "a\r\nb\r\n".
QString joined(const QStringList& lines)
{
    return lines.join(kCrLf) + kCrLf;
}

} // namespace

// Reads [Picksheets] "Recipient" with a size of 49 and an empty default, keeps at most 48
// characters, then trims. A missing key yields an empty recipient.
QString ReadPicksheetRecipient(const QString& iniPath)
{
    return platform::GetPrivateProfileString(QStringLiteral("Picksheets"), QStringLiteral("Recipient"), QString(),
                                             49, iniPath)
        .left(48)
        .trimmed();
}

// Each file set gets a checkbox with the value "Delete". Browsers send only checked boxes, so the
// script receives just the sets the administrator ticked.
QString ResetPageText(const QString& resetScriptUrl)
{
    QStringList l = pageHead(QStringLiteral("Admin Page - Reset Files on Host"), kSubmitOnly);
    l << QStringLiteral("<BODY BGCOLOR=\"#2A2828\" TEXT=\"#FFFFFF\"   >") << QStringLiteral("<CENTER>")
      << QStringLiteral("<P></P>") << QStringLiteral("<H1>Reset Files On Host</H1>")
      << QStringLiteral("Select Which Files To Reset") << formLine(resetScriptUrl)
      << QStringLiteral("<TABLE WIDTH=\"481\" BORDER=\"0\" CELLPADDING=\"2\" CELLSPACING=\"1\">");
    // Each entry is a form field name and its caption. The caption is escaped, so "&" becomes
    // "&amp;".
    static const char* const kBoxes[][2] = {{"Signup", "Signup/Password Files"},
                                            {"Picks", "Regular Picks & Email Files"},
                                            {"Survivor", "Survivor Picks "},
                                            {"SurvivorII", "Survivor II Picks"},
                                            {"Margin", "Margin Picks"}};
    for (const auto& box : kBoxes)
        l << QStringLiteral("<TR><TD ALIGN=\"left\" HEIGHT=\"26\" WIDTH=\"475\"><INPUT TYPE=\"checkbox\" NAME=\"") +
                 QLatin1String(box[0]) + QStringLiteral("\" VALUE=\"Delete\"><B><FONT COLOR=\"#FFFFFF\">") +
                 HtmlEscape(QLatin1String(box[1])) + QStringLiteral("</FONT></B></TD></TR>");
    l << QStringLiteral("</TABLE>") << QStringLiteral("<TABLE></TABLE>") << QStringLiteral("<BR>")
      << QStringLiteral("<INPUT TYPE=\"Button\" VALUE=\"Submit Reset\"OnClick='CheckPicksheet(this.form)'>")
      << kPageEnd;
    return joined(l);
}

// The name list starts with a placeholder at index 0. The page script refuses to submit while it
// is still selected.
QString ChangePageText(const QString& adminScriptUrl, const QString& adminListUrl, const QString& recipient,
                       const QVector<PlayerRecord>& players, int playerCount)
{
    const QStringList script = {
        QStringLiteral("function ValidTextBoxes(PForm) {"),
        QStringLiteral("  if (PForm.Name.selectedIndex == 0) {"),
        QStringLiteral("    alert(\"\\nWHOOPS!!\\Need the player name!\");"),
        QStringLiteral("    return false;"),
        QStringLiteral("  }"),
        QStringLiteral("  return true;"),
        QStringLiteral("}"),
        QStringLiteral("function CheckPicksheet(PickForm) {"),
        QStringLiteral("  if (ValidTextBoxes(PickForm)) {"),
        QStringLiteral("    PickForm.submit();"),
        QStringLiteral("  }"),
        QStringLiteral("}")};
    QStringList l = pageHead(QStringLiteral("Admin Page - Host File Password/Email Change"), script);
    l << adminBodyTop(QStringLiteral("Change Player Password/Email On Host")) << formLine(adminScriptUrl)
      << hidden(QStringLiteral("to"), recipient) << QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"3\">")
      << QStringLiteral("<TR><TD ROWSPAN=\"5\"><IMG SRC=\"spacer.gif\"></TD>")
      << QStringLiteral("<TD ALIGN=\"right\"><B>Player To Change:</B></TD>")
      << QStringLiteral("<TD><SELECT NAME=\"Name\" SIZE=\"1\">")
      << QStringLiteral("<OPTION>&lt;------ SELECT NAME --------&gt;</OPTION>");
    // Taking the smaller count means a playerCount larger than the vector never indexes past it.
    // For example, playerCount 12 with 10 records lists 10 names, each trimmed and escaped.
    const int count = qMin(playerCount, int(players.size()));
    for (int i = 0; i < count; ++i)
        l << QStringLiteral("<OPTION>") + HtmlEscape(players[i].PlayingName.trimmed()) + QStringLiteral("</OPTION>");
    // The "Show Current Host File" button opens adminListUrl in a separate window.
    l << QStringLiteral("</SELECT></TD>") << QStringLiteral("<TD ROWSPAN=\"5\"><IMG SRC=\"spacer.gif\"></TD></TR>")
      << QStringLiteral("<TR><TD ALIGN=\"right\"><B>New Password:</B></TD>"
                        "<TD><INPUT TYPE=\"text\" NAME=\"Password\" SIZE=\"10\" MAXLENGTH=\"10\"></TD></TR>")
      << QStringLiteral("<TR><TD ALIGN=\"right\"><B>New Email:</B></TD>"
                        "<TD><INPUT TYPE=\"text\" NAME=\"Email\" SIZE=\"40\" MAXLENGTH=\"40\"></TD></TR>")
      << QStringLiteral("<TR><TD></TD><TD></TD></TR>")
      << QStringLiteral("<TR><TD></TD><TD><INPUT TYPE=\"Button\" VALUE=\"Show Current Host File\" "
                        "OnClick=\"window.open('") +
             HtmlEscape(adminListUrl) +
             QStringLiteral("','StatusBar','toolbar=yes,resizable=yes,scrollbars=yes,width=600,height=600,"
                            "left=0,top=0')\"></TD></TR>")
      << QStringLiteral("</TABLE>") << QStringLiteral("<BR>")
      << QStringLiteral("<INPUT TYPE=\"Reset\" VALUE=\"Clear Fields\">") << kSubmitChange << kPageEnd;
    return joined(l);
}

// Each field of the change appears as visible text plus a hidden input, so submitting resends the
// same values to adminScriptUrl.
QString VerifyPageText(const QString& adminScriptUrl, const QString& recipient, const HostPasswordChange& c)
{
    QStringList l = pageHead(QStringLiteral("Admin Page - Host File Password File Change"), kSubmitOnly);
    l << adminBodyTop(QStringLiteral("Verify Host File Player Change")) << formLine(adminScriptUrl)
      << hidden(QStringLiteral("to"), recipient);
    const QString table =
        QStringLiteral("<TABLE BORDER=\"1\" BGCOLOR=\"#FFFFFF\" CELLPADDING=\"3\"><FONT COLOR=\"#000000\">");
    auto row = [](const QString& text) {
        return QStringLiteral("<TR><TD><FONT COLOR=\"#000000\">") + text + QStringLiteral("</FONT></TD></TR>");
    };
    const QString empty = QStringLiteral("<TR><TD></TD></TR>");
    QString status;
    // Only "A" and "D" get a label. Any other status leaves the visible text empty, while the
    // hidden field still carries c.status.
    if (c.status == QLatin1String("A"))
        status = QStringLiteral("Active/Delete : Active");
    else if (c.status == QLatin1String("D"))
        status = QStringLiteral("Active/Delete : Delete");
    l << table << row(QStringLiteral("Player To Change : ") + HtmlEscape(c.name) + hidden(QStringLiteral("Name"), c.name))
      << empty << row(status + hidden(QStringLiteral("Activedelete"), c.status)) << empty
      << row(QStringLiteral("Password : ") + HtmlEscape(c.password) + hidden(QStringLiteral("Password"), c.password))
      << empty << row(QStringLiteral("Email: ") + HtmlEscape(c.email) + hidden(QStringLiteral("Email"), c.email))
      << QStringLiteral("</FONT></TABLE>") << QStringLiteral("<BR>") << table;
    // Caption shown, form field name, value sent when playing, and the flag.
    struct Pool {
        const char* caption;
        const char* field;
        const char* mark;
        bool on;
    };
    const Pool pools[] = {{"Regular Pool:", "regular", "r", c.regular},
                          {"Survivor Pool:", "survivor", "s", c.survivor},
                          {"Survivor II Pool:", "survivorII", "s2", c.survivor2},
                          {"Margin pool:", "margin", "m", c.margin},
                          {"High 5 Pool:", "high5", "h5", c.high5}};
    // A pool being played shows "playing" in green, and its hidden field carries its mark; for
    // example, survivor2 sends survivorII = "s2". A pool not played sends its field empty.
    for (const Pool& p : pools)
        l << row(QLatin1String(p.caption) +
                 (p.on ? QStringLiteral(" <FONT COLOR=\"#008000\">playing</FONT>") : QString()) +
                 hidden(QLatin1String(p.field), p.on ? QLatin1String(p.mark) : QString()));
    l << row(QStringLiteral("Favourite Team : ") + HtmlEscape(c.favouriteTeam) +
             hidden(QStringLiteral("favteam"), c.favouriteTeam))
      << QStringLiteral("</FONT></TABLE>") << QStringLiteral("<TABLE></TABLE>") << QStringLiteral("<BR>")
      << kSubmitChange << kPageEnd;
    return joined(l);
}

// The path comes from WebPagePath and the text is encoded by EncodePageText. On a failed write it
// shows the error and returns false without opening anything.
bool WriteAndOpenAdminPage(const AppState& s, const QString& name, const QString& text, QWidget* parent)
{
    const QString path = WebPagePath(s, name);
    // The pages carry members' passwords and addresses: for the administrator
    // only, whatever an older copy allowed.
    if (const platform::FileResult written =
            platform::WriteWholeFile(path, EncodePageText(text), platform::FileAccess::OwnerOnly);
        !written.ok) {
        platform::MsgBox(CannotWriteText(path, written.error), platform::OKOnly | platform::Exclamation, QString(),
                         parent);
        return false;
    }
    platform::ShellOpen(path);
    return true;
}

// Downloads to kTempPasswordFile. A cancelled download returns false silently; any other failure
// shows the URL and the error.
bool FetchPasswordFile(const AppState& s, QWidget* parent)
{
    const QString url = HostPasswordFileUrl(s.IniPath, s.PoolAccountKey);
    // The file holds every member's password: only its owner may read it.
    const platform::NetResult got =
        FetchHostFile(url, kTempPasswordFile, parent, platform::FileAccess::OwnerOnly);
    if (!got.ok && !got.cancelled) {
        platform::MsgBox(QStringLiteral(" Problem getting password file properly ") + url + QStringLiteral("\r\n") +
                             got.error,
                         platform::OKOnly | platform::Information, QStringLiteral("Get Password File"), parent);
    }
    return got.ok;
}

// Offered only when [Options] "Host" matches MakerHostName(); otherwise it shows a message and
// stops.
void resetsipi(AppState& s, QWidget* parent)
{
    if (ReadPoolHost(s.IniPath) != MakerHostName()) {
        platform::MsgBox(QStringLiteral(" Option only Available when signup & pick files are on quillbrooks Host "),
                         platform::OKOnly | platform::Information, QStringLiteral("Reset Signup and Test Pick Files"),
                         parent);
        return;
    }
    // The result is ignored because WriteAndOpenAdminPage reports its own failure.
    WriteAndOpenAdminPage(s, kResetPageName, ResetPageText(HostScriptUrl(s.IniPath, QStringLiteral("VaskAdmin22017.cgi"))),
                          parent);
}

// The steps run in order: internet check, pool account key, password file, then the page. The
// first failure stops the action.
void oldcreateadmin(AppState& s, QWidget* parent)
{
    if (!frmMain::CheckInternetConnection()) {
        platform::MsgBox(QStringLiteral("You need to be connected to the Internet"), platform::OKOnly, QString(),
                         parent);
        return;
    }
    if (!EnsurePoolAccountKey(s, parent) || !FetchPasswordFile(s, parent))
        return;
    // The picksheet recipient becomes the page's hidden "to" field.
    const QString page =
        ChangePageText(HostScriptUrl(s.IniPath, QStringLiteral("VaskAdmin2017.cgi")),
                       HostAdminListUrl(s.IniPath, s.PoolAccountKey), ReadPicksheetRecipient(s.IniPath), s.Players,
                       s.PlayerCount);
    WriteAndOpenAdminPage(s, kAdminPageName, page, parent);
}

// Opens Admin.php for grids one and two once a pool account key is in place; editsquares2 does the
// same for grids three and four.
void editsquares(AppState& s, QWidget* parent)
{
    if (EnsurePoolAccountKey(s, parent))
        platform::ShellOpen(SquaresPageUrl(s.IniPath, s.PoolAccountKey, SquaresGrids::OneTwo, QStringLiteral("Admin.php")));
}

void editsquares2(AppState& s, QWidget* parent)
{
    if (EnsurePoolAccountKey(s, parent))
        platform::ShellOpen(
            SquaresPageUrl(s.IniPath, s.PoolAccountKey, SquaresGrids::ThreeFour, QStringLiteral("Admin.php")));
}
