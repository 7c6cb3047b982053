#pragma once
// Small text pieces the statpaks and the pool analyst lay their lines out with.
#include "core/PageHelpers.h"
#include "core/Settings.h"
#include "platform/Printout.h"
#include "pool/StandingsPages.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// " ------------------------- Post Season --------------------------"
inline QString PostSeasonDivider()
{
    return QStringLiteral(" ------------------------- Post Season --------------------------");
}

namespace analyses_text {

// Spaces put in front up to width characters.
inline QString PadLeft(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }
inline QString PadLeft(qint64 value, int width) { return PadLeft(QString::number(value), width); }
// Spaces put behind up to width characters.
inline QString PadRight(const QString& text, int width) { return text.leftJustified(width, QLatin1Char(' ')); }
// Preceded by (66 - its length) / 2 spaces.
inline QString Centred66(const QString& text)
{
    return QString(qMax(0, int((66 - text.size()) / 2)), QLatin1Char(' ')) + text;
}
// A space and n dashes.
inline QString Dashes(int n) { return QStringLiteral(" ") + QString(n, QLatin1Char('-')); }

// Week lines (week 1 first) with the post-season divider before week 18.
inline QStringList WithPostSeasonDivider(const QStringList& weekLines)
{
    QStringList out;
    for (int i = 0; i < weekLines.size(); ++i) {
        if (i == 17)
            out << PostSeasonDivider();
        out << weekLines[i];
    }
    return out;
}

// The two average lines every statpak report ends with (before its own):
// wins and losses, then the percentage and the tiebreaker points.
inline QStringList AverageLines(const QString& winsCaption, const QString& wins, const QString& losses,
                                const QString& pct, const QString& tb)
{
    return {PadRight(winsCaption + wins, 40) + QStringLiteral("Avg Losses: ") + losses,
            PadRight(QStringLiteral("Winning Pct: ") + pct, 40) + QStringLiteral("Avg Tiebreaker Pts: ") + tb};
}

// The end of an analyses page after its table: the rights notice, the pool
// title, the sound tag when the page plays one, and the closing tags.
inline void WriteAnalysesPageClose(PageWriter& page, const StartupSettings& s)
{
    WritePoolPageFooter(page, s, true);
    if (s.PoolPageSound)
        page.Line(BuildSoundTag(s, s.PoolPageMidiFile));
    page.Line(QStringLiteral("<P></P></BODY>"));
    page.Line(QStringLiteral("</HTML>"));
}

// A printout's title line centred on the page width in the current font.
inline void PrintCentred(platform::Printout& p, const QString& text)
{
    p.SetCurrentX(qMax(0.0, (p.ScaleWidth() - p.TextWidth(text)) / 2));
    p.Print(text);
}

} // namespace analyses_text
