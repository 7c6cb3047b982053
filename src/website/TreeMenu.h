#pragma once
// The tree data "oplinks.js" of the framed home page: a root, four folders
// (the pool pages, the NFL pages, NFL information and NFL news) and one
// document per page. Every selected page is made as the link lists make it;
// the tree script "maketree.js" draws the result in the browser.
#include "website/SectionLinks.h"

inline const QString kTreeMenuFile = QStringLiteral("oplinks.js");

// Captions and addresses of the two outside folders: the league site's home,
// scores and statistics pages, and the four news pages.
struct OutsideLink {
    QString caption;
    QString address;
};
QVector<OutsideLink> LeagueInfoLinks(const QString& iniPath);
QVector<OutsideLink> FootballNewsLinks(const QString& iniPath, int count);

// A page's document caption in the tree ("" for pages the tree leaves out).
const char* TreeMenuCaption(SectionPage page);

// Builds the pages and writes "oplinks.js" whole into the web folder.
// homePage is the home page's file, which the tree does not link.
StoreResult WriteTreeMenuData(const SectionBuild& b, const QString& homePage);
