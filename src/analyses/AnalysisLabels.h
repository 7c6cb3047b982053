#pragma once
// Labels of the analysis windows: made with the indexed names the windows
// give them ("lblGame(3)"), bold column heads, and the five game columns of
// a row that the pool experts and the pool tree share. NamedLabel and
// NamedButton come from the pool windows' control makers.
#include "analyses/GameResults.h"
#include "pool/PoolWidgets.h"

#include <QString>

class QLabel;
class QWidget;

// name & "(" & index & ")".
QLabel* IndexedLabel(QWidget* parent, const char* name, int index);
// A column head in bold.
QLabel* HeadLabel(QWidget* parent, const char* name, const char* text);

// Shows a row's game and result.
void ShowGameResult(const GameResultTexts& r, QLabel* game, QLabel* winner, QLabel* wonScore, QLabel* loser,
                    QLabel* lossScore);
