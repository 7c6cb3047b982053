#pragma once
// The drop-down menu data "top_menu.js" of home-page designs 1 and 2: the
// settings of the menu script "menu_com.js", its four hook functions and the
// menu tree (our pool pages, our NFL pages, the custom group, NFL
// information and NFL links). Every selected page is made as the link lists
// make it.
#include "website/SectionLinks.h"

inline const QString kTopMenuFile = QStringLiteral("top_menu.js");
inline const QString kPicksheetNotCreatedText = QStringLiteral(" *** the pick sheet was not created **");

// Builds the pages and writes "top_menu.js" whole into the web folder.
// homePage is the link of every first-level menu. Unticks "NFL Interrogator"
// and clears the custom menu's TFMenu in memory.
StoreResult WriteTopMenuFile(const SectionBuild& b, const QString& homePage);
