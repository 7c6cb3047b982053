#pragma once
// Imports ▸ Picks From Host File: downloads a week's picks and e-mails files
// from the pool host, merges the picks into the roster, saves the player file
// and keeps copies of both files in "TxtFiles".
#include <QString>

class QWidget;
struct AppState;

inline const QString kImportPicksTitle = QStringLiteral("Import Player Picks");

// importWeek 0 is the current week ("picks.txt", archived as CurrentWeek),
// 1..21 that week's files. Everything it reports goes to message boxes.
void putinpicksfromweb(AppState& s, int importWeek, QWidget* parent);

// Copies a downloaded file line by line to target, every line ended by CR LF;
// the copy is readable by its owner only (it holds members' passwords).
bool CopyLinesCrLf(const QString& source, const QString& target, QString& error);
