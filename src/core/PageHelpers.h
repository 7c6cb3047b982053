#pragma once
// The parts every generated web page shares, in the two looks the
// administrator sets in the web page manager (the pool look and the NFL look):
// the page head, the top of the body, the opening of the framed table around
// a report's preformatted text, the scrolling-background script, the top-menu
// scripts, the small-screen redirect and the sound tag; and the two media
// pointer files of the internet picksheet's music.
//
// A page is collected line by line in a PageWriter and saved whole. A pool
// page is written as: WritePoolPageHead, WritePoolPageBodyTop,
// WritePoolTableStart, the report's preformatted lines, the closing tags, and
// BuildSoundTag(PoolPageMidiFile) when PoolPageSound is on; NFL pages alike
// with the NFL routines.
//
// Text that goes into the page as text (page titles, subtitles and the pool
// title, which may hold names typed by the administrator or members) is
// escaped with HtmlEscape here; callers pass it plain. Colour texts, file
// names of pictures and script lines go in as they are.
#include "core/SeasonStore.h"   // StoreResult

#include <QByteArray>
#include <QString>
#include <QStringList>

struct StartupSettings;
struct AppState;

// ---------------------------------------------------------------------------
// Page writer

class PageWriter {
public:
    // Adds one line (ended by CR LF when saved). A text holding line breaks
    // of its own is written as it is.
    void Line(const QString& text = QString());
    void Lines(const QStringList& lines);
    // Appends to the last line without ending it (the last line is created
    // when there is none).
    void Append(const QString& text);

    const QStringList& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    void clear() { m_lines.clear(); }

    // The page's bytes: every line followed by CR LF, in Windows-1252;
    // characters outside it become numeric character references ("&#9731;").
    QByteArray Bytes() const;
    // Writes the page whole to path through a temporary file that replaces
    // the old page.
    StoreResult Save(const QString& path) const;

private:
    QStringList m_lines;
};

// Text in Windows-1252, characters outside it as "&#N;".
QByteArray EncodePageText(const QString& text);
// The line every page head holds right after "<HEAD>", so that a host that
// sends its own character set does not garble the single-byte text:
// <meta charset="windows-1252">
QString PageCharsetLine();

// ---------------------------------------------------------------------------
// Page heads: "<HTML>" to "</HEAD>", the charset line first in the head.
// transition: 1 blend, 2..25 reveal
// transition (t - 2), other values none. Callers pass PageHoverColor and
// PoolPageTransition or NFLPageTransition.

void WritePoolPageHead(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                       const QString& hoverColor, int transition);
// As WritePoolPageHead, the fixed-background setting not consulted.
void WritePoolPageHeadTiled(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                            const QString& hoverColor, int transition);
// NFL look; an empty JavaScript block before "</HEAD>".
void WriteNFLPageHead(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                      const QString& hoverColor, int transition);
void WriteNFLPageHeadTiled(PageWriter& page, const StartupSettings& s, const QString& pageTitle,
                           const QString& hoverColor, int transition);

// ---------------------------------------------------------------------------
// Body tops: BODY tag, top-menu scripts, "<CENTER>" (left open), spacer under
// the top menu, the pool title as H1 (empty for the stock title pictures
// "pool_one.gif" and "pool_two.gif"), the title picture, "<BR>", the subtitle
// as H3. Callers pass PoolPageLinkColor and PoolPageVisitedLinkColor.

void WritePoolPageBodyTop(PageWriter& page, const StartupSettings& s, const QString& subtitle,
                          const QString& linkColor, const QString& visitedLinkColor);
void WriteNFLPageBodyTop(PageWriter& page, const StartupSettings& s, const QString& subtitle);

// ---------------------------------------------------------------------------
// Table openers: the scrolling-background script when the look scrolls, the
// TABLE tag and the cell opener ending in "<PRE>" (or "<B><PRE>"). The caller
// closes the cell and the table.

void WritePoolTableStart(PageWriter& page, const StartupSettings& s);
void WriteNFLTableStart(PageWriter& page, const StartupSettings& s);

// ---------------------------------------------------------------------------
// Other writers

// The script that moves the page background by ScrollingSpeed every 64 ms.
void WriteScrollingBackgroundScript(PageWriter& page, const StartupSettings& s);
// The drop-down top-menu scripts; nothing unless TopMenuOnAllPages is 1.
void WriteTopMenuScripts(PageWriter& page, const StartupSettings& s);
// The same scripts, always (the top-menu home pages carry them whatever
// TopMenuOnAllPages says).
void WriteMenuScripts(PageWriter& page);
// Sends browsers with screens at most 800 pixels wide to "mobindex.htm".
void WriteMobileRedirectScript(PageWriter& page);

// The sound tag for a sound file, by SoundVolumeControls, SoundAutoStart and
// SoundLoop.
QString BuildSoundTag(const StartupSettings& s, const QString& soundFile);

// ---------------------------------------------------------------------------
// Media pointer files "mnf.rpm" (-> "mnfclassic60.rm") and "nfl-fever.rpm"
// (-> "indexmusic.rm"), one line each, written into the web folder
// (WebPagePath: the "Webpages" folder, or the program folder when it is
// missing). The local pointers name the media files in the web folder as
// file addresses; the web pointers put them after UserRealMediaPath ("/"
// added when it is not empty and ends in neither "/" nor "\").

StoreResult WriteLocalMediaPointers(const AppState& s);
StoreResult WriteWebMediaPointers(const AppState& s);

// The lines of the two pointer files (mnf.rpm first).
QStringList LocalMediaPointerLines(const QString& webFolder);
QStringList WebMediaPointerLines(const QString& userRealMediaPath);
