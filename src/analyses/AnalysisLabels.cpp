/*
 * Makes the analysis windows' labels through NamedLabel, with indexed names or a bold font, and
 * copies a row's five game texts onto its labels.
 */
#include "analyses/AnalysisLabels.h"

#include <QLabel>

QLabel* IndexedLabel(QWidget* parent, const char* name, int index)
{
    // For name "lblGame" and index 3, the label is named "lblGame(3)".
    return NamedLabel(parent, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

QLabel* HeadLabel(QWidget* parent, const char* name, const char* text)
{
    QLabel* l = NamedLabel(parent, QLatin1String(name), QLatin1String(text));
    // The bold font starts from the label's own font, so its family and size stay.
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

void ShowGameResult(const GameResultTexts& r, QLabel* game, QLabel* winner, QLabel* wonScore, QLabel* loser,
                    QLabel* lossScore)
{
    game->setText(r.Game);
    winner->setText(r.Winner);
    wonScore->setText(r.WonScore);
    loser->setText(r.Loser);
    lossScore->setText(r.LossScore);
}
