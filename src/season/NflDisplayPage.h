#pragma once
// Pieces the NFL display pages share: the closing of the preformatted table
// cell, the jump form that takes the reader to one section of a long page,
// and the rights notice with the pool title at the foot.
#include "core/PageHelpers.h"

#include <QPair>
#include <QString>
#include <QVector>

struct StartupSettings;

// "</PRE></B></FONT></TD></TR></TABLE><P></P>" with bold page text, else
// "</PRE></FONT></TD></TR></TABLE><P></P>".
QString NflTableEnd(const StartupSettings& s);

// The anchor "TopOfPage" and the form "TFListbox": a drop-down list "Pelko"
// with one option per entry (value "#" & n for the n-th entry from 1, the
// entry's text) and a button that jumps to the chosen section. Entry texts
// are escaped here.
void WriteNflJumpForm(PageWriter& page, const QVector<QString>& entries, const QString& buttonCaption);
// The same form one tag a line, under a row that heads the list (its text
// bold in colour): the form tag with an empty ACTION, the anchor, the table,
// the list, one option a line holding a blank, the entry's text and a blank
// with no closing tag, and the button.
struct NflJumpFormHeading {
    QString text;
    QString colour;
};
void WriteNflJumpForm(PageWriter& page, const QVector<QString>& entries, const QString& buttonCaption,
                      const NflJumpFormHeading& heading);

// The anchor of section n and the link back to the top of the page.
void WriteNflSectionTop(PageWriter& page, int n);

// The notice of the season's rights and the pool title, centred in bold in
// NFLPageTitleColor. The NFL table pages write it inside the CENTER element
// their body top left open, with the colour quoted, and close that element:
//   <STRONG><FONT COLOR="#RRGGBB" >Copyright &#169 2017<BR>
//   Pool Title </FONT></STRONG></CENTER>
enum class NflFooterStyle { Centred, InsideOpenCenter };
void WriteNflFooter(PageWriter& page, const StartupSettings& s, NflFooterStyle style = NflFooterStyle::Centred);
