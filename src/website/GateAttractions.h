#pragma once
// The animated look of the password gate: the shadowed pool title on a black
// page and one of seven applet animations above the password button, and the
// text file the roller coaster scrolls.
#include "core/PageHelpers.h"

#include <QString>
#include <QStringList>

// The animations in the order of the manager's list.
enum GateAnimation {
    kTunnelInside = 0,
    kTunnelOutside = 1,
    kSolidMaze = 2,
    kDominoeMaze = 3,
    kRollerCoaster = 4,
    kPageFlips = 5,
    kMosaic = 6,
};
constexpr int kGateAnimations = 7;

// The style block, the end of the head, the body tag and the title drawn
// twice (escaped).
void WriteAnimationPageTop(PageWriter& page, const QString& poolTitle);

// The applet tag of one animation; an index outside 0..6 writes nothing.
// The pool title goes escaped into the parameters that carry it.
void WriteTunnelApplet(PageWriter& page, bool outside);
void WriteMazeApplet(PageWriter& page, bool dominoe);
void WriteRollerCoasterApplet(PageWriter& page);
void WritePageFlipsApplet(PageWriter& page, const QString& poolTitle);
void WriteMosaicApplet(PageWriter& page, const QString& poolTitle);
void WriteGateApplet(PageWriter& page, int animation, const QString& poolTitle);

// The lines of "rcoaster.txt", the roller coaster's scrolling text.
QStringList RideTextLines(const QString& poolTitle);
// Writes "rcoaster.txt" into webFolder (ending in a separator).
StoreResult WriteRideTextFile(const QString& webFolder, const QString& poolTitle);

// The animation body of the gate page: the top, the applet, then the
// password form with the credit row and the end of the page.
void WriteGateAnimationPage(PageWriter& page, int animation, const QString& poolTitle, const QString& contact);
