#pragma once
// The window part the power ratings and the points tables share: two framed
// lists side by side, "frTop15"/"lstTop15" at the left and
// "frBot15"/"lstBot15" at the right, both frames always with the same caption.
#include "nflstats/NflTableWindow.h"
#include "nflstats/RankedLists.h"

class QGroupBox;
class QListWidget;

class RankedListsWindow : public NflTableWindow {
    Q_OBJECT
public:
    // The text file of the shown lists, as Print with the text file chosen.
    void OutputFile();
    // The window's page, as Print with the web page chosen, then the offer.
    void OutputWeb();

    QGroupBox* frTop15 = nullptr;
    QListWidget* lstTop15 = nullptr;
    QGroupBox* frBot15 = nullptr;
    QListWidget* lstBot15 = nullptr;

protected:
    RankedListsWindow(AppState& s, const NflWindowFrame& frame, QWidget* parent);

    void SetListCaption(const QString& caption);
    // Fills both lists; a row without a team carries no item data, so its
    // double-click opens nothing.
    void ShowLists(const RankedLists& lists);
};
