#pragma once
// The part the conference and favourite/underdog standings share: four
// division frames of one conference at a time, captioned with the frame
// headings in the conference's colour (NFC blue, AFC red), and the two
// conference emblems of which only the shown conference's is visible.
#include "nflstats/DivisionTables.h"
#include "nflstats/NflTableWindow.h"

class QGroupBox;
class QLabel;
class QListWidget;

enum class Conference { NFC, AFC };

class ConferenceFramesWindow : public NflTableWindow {
    Q_OBJECT
public:
    QGroupBox* frTeam[4] = {};
    QListWidget* lstTeam[4] = {};
    QLabel* Image1[2] = {};   // 0 the AFC emblem, 1 the NFC emblem

    Conference ShownConference() const { return m_conference; }

protected:
    ConferenceFramesWindow(AppState& s, const NflWindowFrame& frame, QWidget* parent);

    // Captions, caption colour and emblem of a conference.
    void ShowConference(Conference c);
    // Fills the four lists with the shown conference's divisions: the rows of
    // each division with the team number - 1 as item data.
    template <class Record, class Rows>
    void FillConferenceLists(const TeamTable<Record>& table, const Rows& rows)
    {
        const int first = m_conference == Conference::NFC ? 0 : 4;
        for (int k = 0; k < 4; ++k) {
            clearList(k);
            for (int pos : ListedPositions(table, first + k))
                AddTeamRow(lstTeam[k], rows[pos], table[pos].Team);
        }
    }

private:
    void clearList(int k);
    Conference m_conference = Conference::NFC;
};
