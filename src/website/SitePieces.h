#pragma once
// Small pieces the site's page writers share: the home page's file name, the
// title picture, the page-enter transition line, the shadowed title style,
// the web folder, guarded team texts and the mobile buttons.
#include "website/SiteBuildState.h"

#include <QString>
#include <QStringList>

struct AppState;
#include "core/TeamNames.h"

// The home page's file name: the trimmed password in its own letter case and
// ".htm" when the password gate is ticked, else "index.htm".
QString HomePageFile(bool passwordGate, const QString& password);

// The title picture of HPTitle (0..6) as an image tag, <img src="file">;
// 6 names the administrator's own picture superTFile; 7 and above, none
// (empty text).
QString TitleGraphicFile(int hpTitle, const QString& superTFile);
QString TitleGraphicTag(int hpTitle, const QString& superTFile);

// The alt and title attributes of a picture that is a link: the words the
// picture carries (plain text, escaped here), with a leading blank.
QString PictureWords(const QString& words);

// The head line of a page-enter transition byte: 1 blend, 2..25 reveal
// transition n - 2, other values none (empty text).
QString PageEnterTransition(int transition);

// The opening of a site page's head: "<HTML><HEAD>", the charset line, the
// page-enter line of transition (when there is one) and the title (escaped).
class PageWriter;
void WriteSiteHeadStart(PageWriter& page, int transition, const QString& title);

// The style rules of a title drawn twice, the second copy shifted up over
// the first: classes ".heading" and ".headinghl". topMargin is the
// highlight's negative top margin as written (e.g. "-43px").
QStringList ShadowTitleStyle(const QString& headingColor, const QString& highlightColor,
                             const QString& topMargin);
// The home pages' pair: red over dark red, -38px, for the stock titles
// HPTitle 4 and 5; otherwise black over #D4AF00, -42px.
QStringList HomeTitleStyle(int hpTitle);
// The title in the two divisions of those classes (text escaped here).
QStringList ShadowTitleLines(const QString& title);
// The home pages' title: the two divisions, an empty line, "<BR>", the
// picture of hpTitle (when there is one) and "<BR><BR>".
QStringList HomeTitleLines(const QString& title, int hpTitle, const QString& superTFile);

// The folder every page of the site is written to (ends in a separator):
// the program folder's "Webpages", or the program folder when it is missing.
// The current folder is never changed.
QString EnterWebFolder(const AppState& s);

// Team texts by code; a code outside the tables gives team 0's text.
QString SiteTeamText(const QString (&table)[kTeamTextCodes], int code);

// ---------------------------------------------------------------------------
// Mobile buttons.

inline constexpr char kMobileBracketPrefix[] = "bracket";
constexpr int kMobileLastBracketPage = 64;

// The table as the manager fills it when it loads. webPagesFolder is the
// program folder's "Webpages" (its bracket pages fill slots 0 to 2);
// whatDisplay is [Conference] "WhatDisplay".
MobileButtonTable BuildMobileButtonTable(const QString& webPagesFolder, const QString& whatDisplay,
                                         const QString& iniPath, const QString& poolAccountKey);
// The same from the running program's settings.
MobileButtonTable BuildMobileButtonTable(const AppState& s);
// What the web page manager's load fills: the six week variables from
// CurrentWeek, the membership flags from the roster, UseSmartPicksheet, the
// mobile buttons and the custom menu. PasswordPageName is the manager's own.
void LoadSiteBuildState(const AppState& s, SiteBuildState& state);
// The first slot whose caption equals caption without regard to case; -1
// when none (an empty slot matches nothing).
int FindMobileButton(const MobileButtonTable& table, const QString& caption);
