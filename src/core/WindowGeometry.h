#pragma once
// Display windows remember their size, position and state between runs in the
// per-user store under the program's title, in a key set named by the window's
// settings key: "frmFirst", "frmWidth", "frmHeight", "frmTop", "frmLeft",
// "frmState". Sizes are kept in twips (1/1440 inch).
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

double TwipsPerPixelX();
double TwipsPerPixelY();
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A remembered place and size (in pixels, as read, so any number) brought
// inside area: the size at least 1 and at most the area's, the place such
// that the whole window lies in the area. A value that is not a number takes
// the area's own.
QRect ClampToArea(double left, double top, double width, double height, const QRect& area);
// The area windows may take: the available area of the screens.
QRect AvailableScreenArea();

// Resizes a window to a design size given in twips.
void SetDesignSizeTwips(QWidget* w, int widthTwips, int heightTwips);

// On load: places the window by its remembered geometry (centred at its design
// size the first time, raised by raiseTwips). Call before the window is shown.
void RestoreWindowGeometry(QWidget* w, const QString& settingsKey, int designWidthTwips,
                           int designHeightTwips, int raiseTwips);
// On unload: writes "frmFirst" = "No" and, unless minimized, the current
// width, height, top, left and state.
void SaveWindowGeometry(QWidget* w, const QString& settingsKey);
