/*
 * Writes the shared HTML pieces of the NFL pages through PageWriter, one Line call per output
 * line. The jump forms give their options the values "#1", "#2" and so on, which match the anchors
 * WriteNflSectionTop writes for sections 1, 2 and so on, so list entry i leads to section i + 1.
 * Entries, captions and heading text pass through HtmlEscape; the settings colour in the footer is
 * written as it stands.
 */
#include "season/NflDisplayPage.h"

#include "core/Settings.h"
#include "core/TextHelpers.h"

QString NflTableEnd(const StartupSettings& s)
{
    // Any nonzero NFLPageBoldText selects the form that also closes a B element.
    return s.NFLPageBoldText != 0 ? QStringLiteral("</PRE></B></FONT></TD></TR></TABLE><P></P>")
                                  : QStringLiteral("</PRE></FONT></TD></TR></TABLE><P></P>");
}

void WriteNflJumpForm(PageWriter& page, const QVector<QString>& entries, const QString& buttonCaption)
{
    page.Line(QStringLiteral("<A NAME=\"TopOfPage\"></A><FORM NAME=\"TFListbox\"><CENTER>"));
    page.Line(QStringLiteral("<TABLE WIDTH=175 CELLSPACING=0 CELLPADDING=0 BORDER=0><TR><TD ALIGN=RIGHT>"));
    page.Line(QStringLiteral("<SELECT NAME=\"Pelko\" SIZE=1>"));
    // Option values count from 1: entries {"Week 1", "Week 2"} give the options "#1" and "#2". An
    // empty list writes a SELECT with no options.
    for (int i = 0; i < entries.size(); ++i)
        page.Line(QStringLiteral("<OPTION VALUE=\"#") + QString::number(i + 1) + QStringLiteral("\">") +
                  HtmlEscape(entries[i]) + QStringLiteral("</OPTION>"));
    // The button reads the value of the selected option and assigns it to window.location, so the
    // browser jumps to that anchor on the same page.
    page.Line(QStringLiteral("</SELECT></TD><TD>&nbsp;&nbsp;<INPUT TYPE=\"BUTTON\" VALUE=\"") +
              HtmlEscape(buttonCaption) +
              QStringLiteral("\" onClick=\"window.location=document.TFListbox.Pelko.options"
                             "[document.TFListbox.Pelko.selectedIndex].value\"></TD></TR></TABLE>"));
    page.Line(QStringLiteral("</CENTER></FORM>"));
}

void WriteNflJumpForm(PageWriter& page, const QVector<QString>& entries, const QString& buttonCaption,
                      const NflJumpFormHeading& heading)
{
    page.Line(QStringLiteral("<FORM ACTION=\"\" NAME=\"TFListbox\" >"));
    page.Line(QStringLiteral("<A NAME=\"TopOfPage\">&nbsp;</A>"));
    page.Line(QStringLiteral("<CENTER>"));
    page.Line(QStringLiteral("<TABLE WIDTH=\"175\" CELLSPACING=\"0\" CELLPADDING=\"0\" BORDER=\"0\">"));
    page.Line(QStringLiteral("<TR>"));
    // Colour and text are both escaped before they go into the attribute and the cell.
    page.Line(QStringLiteral("<TD ALIGN=\"MIDDLE\"><B><FONT COLOR=\"") + HtmlEscape(heading.colour) +
              QStringLiteral("\">") + HtmlEscape(heading.text) + QStringLiteral("</FONT></B></TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("<TR VALIGN=\"MIDDLE\" ALIGN=\"CENTER\">"));
    page.Line(QStringLiteral("<TD ALIGN=\"RIGHT\">"));
    page.Line(QStringLiteral("<SELECT NAME=\"Pelko\" SIZE=\"1\">"));
    // Each option starts on its own line with no closing tag; in HTML the next OPTION or the
    // closing SELECT ends it.
    for (int i = 0; i < entries.size(); ++i)
        page.Line(QStringLiteral("<OPTION VALUE=\"#") + QString::number(i + 1) + QStringLiteral("\"> ") +
                  HtmlEscape(entries[i]) + QStringLiteral(" "));
    page.Line(QStringLiteral("</SELECT>"));
    page.Line(QStringLiteral("</TD>"));
    page.Line(QStringLiteral("<TD>&nbsp;&nbsp;<input type=\"button\" value=\"") + HtmlEscape(buttonCaption) +
              QStringLiteral("\" onClick=\"window.location=document.TFListbox.Pelko.options"
                             "[document.TFListbox.Pelko.selectedIndex].value\" >"));
    page.Line(QStringLiteral("</TD>"));
    page.Line(QStringLiteral("</TR>"));
    page.Line(QStringLiteral("</TABLE>"));
    page.Line(QStringLiteral("</CENTER>"));
    page.Line(QStringLiteral("</FORM>"));
}

void WriteNflSectionTop(PageWriter& page, int n)
{
    // The anchor name is the bare number n, which the jump form's option value "#n" targets.
    page.Line(QStringLiteral("<A NAME=\"") + QString::number(n) + QStringLiteral("\"></A>"));
    page.Line(QStringLiteral("<A href=#TopOfPage>[Return To Top]</A><BR>"));
}

void WriteNflFooter(PageWriter& page, const StartupSettings& s, NflFooterStyle style)
{
    // InsideOpenCenter writes no opening CENTER and ends with </CENTER>, closing the element the
    // caller left open, then returns so the centred form below is not written as well.
    if (style == NflFooterStyle::InsideOpenCenter) {
        page.Line(QStringLiteral("<STRONG><FONT COLOR=\"") + s.NFLPageTitleColor +
                  QStringLiteral("\" >Copyright &#169 2017<BR>"));
        page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral(" </FONT></STRONG></CENTER>"));
        return;
    }
    // NFLPageTitleColor goes in unescaped and unquoted here, while the pool title is escaped.
    page.Line(QStringLiteral("<CENTER><STRONG><FONT COLOR=") + s.NFLPageTitleColor + QStringLiteral(">"));
    page.Line(QStringLiteral("Copyright &#169 2017<BR>"));
    page.Line(HtmlEscape(s.PoolTitle) + QStringLiteral("</STRONG></FONT></CENTER>"));
}
