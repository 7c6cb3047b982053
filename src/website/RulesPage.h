#pragma once
// The default pool rules page "rules.htm": a simple page of eight rules that
// the administrator edits by hand afterwards.
#include "core/SeasonStore.h"   // StoreResult

#include <QString>
#include <QStringList>

inline constexpr char kRulesPageFile[] = "rules.htm";

// The page's lines. poolTitle is the manager's pool title box (trimmed and
// escaped here); transition is the rules page's page-enter byte (RTrans).
QStringList DefaultRulesPageLines(const QString& poolTitle, int transition);

// Writes the page into folder, replacing any earlier one.
StoreResult WriteDefaultRulesPage(const QString& folder, const QString& poolTitle, int transition);
