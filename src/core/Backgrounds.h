#pragma once
// Backgrounds of the main window and of the dialogs that paint themselves:
// the colour ramp painter, the picture tiler, the pictures shipped with the
// main window, the administrator's own picture and the splash zoom.
//
// Background choices (MainBackground): 0 "Blue to Black (Default)",
// 1 "Black to Blue", 2 "Jet Green", 3 "Giant Blue", 4..13 the tiled pictures
// (Woodgrain, Helmet, Blue Cube, Shadow, Trophy, Tipwrights, Parquet, Stone,
// Leaves, Blue Star), 14 the administrator's picture; any other value is a
// plain colour number (red in the lowest byte, then green, then blue).
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <QtGlobal>

class QPainter;
class QWidget;
struct AppState;

// ---------------------------------------------------------------------------
// Colour numbers

// The colour of a colour number (red in the lowest byte; the highest byte is
// ignored).
QColor ColorFromNumber(quint32 number);
// The colour number of a colour.
quint32 ColorNumber(const QColor& color);
// Black or white, whichever stands out more on the background (as
// ContrastingHtmlColor).
QColor ContrastingTextColor(const QColor& background);

// ---------------------------------------------------------------------------
// Colour ramp

// Division of an area for the ramp: NX columns of width DX and NY rows of
// height DY (a whole number), HX and HY the halves.
struct GradientLayout {
    int NX = 2;
    int NY = 2;
    double DX = 0;
    int DY = 0;
    int HX = 1;
    int HY = 1;
};

// NX = W / 10 and NY = H / 10 (integer parts, each at least 2), DX = W / NX,
// DY = H / NY rounded half to even, HX = NX / 2, HY = NY / 2.
GradientLayout ComputeGradientLayout(QSizeF area);

// The colours C(1..n) of a ramp from the start colour towards the end colour,
// as entries 0..n-1: per channel the step is (end - start) / n, so the ramp
// stops one step short of the end colour. Channels below 0 become 0.
QVector<QColor> GradientRamp(int r1, int g1, int b1, int r2, int g2, int b2, int n);

// Number of ramp colours a style uses: NX for styles 1 to 4, NY for style -1,
// 0 for any other style (which draws nothing).
int GradientRampLength(const GradientLayout& layout, int style);

// Paints a colour ramp over an area of the given size in the painter's current
// coordinates: style -1 rows top to bottom, 1 columns left to right, 2 and 3
// fans of slanted lines, 4 concentric circles; mode 1 mirrors styles -1 and 1
// around the middle. Row 0 of the row styles is left unpainted. Lines and
// circles are drawn with a one-pixel pen whatever the scale.
void PaintGradient(QPainter& painter, QSizeF area, int r1, int g1, int b1, int r2, int g2,
                   int b2, int style, int mode);

// PaintGradient over a window's inside measured in twips, the scale the
// dialogs use for their ramps (one line or column for every 10 twips).
void PaintWindowGradient(QPainter& painter, const QWidget* window, int r1, int g1, int b1,
                         int r2, int g2, int b2, int style, int mode);

// ---------------------------------------------------------------------------
// Pictures

// Covers an area (pixels, from the painter's origin) with copies of a
// picture, row by row from the top-left corner.
void TilePicture(QPainter& painter, const QImage& picture, QSize area);

// The blue tile of the side-pool and mail windows (their picBlue), 32 by 32
// pixels: dark blue with a lighter frame and diagonals.
const QImage& BlueTilePicture();

// The picture shipped with the main window for a choice 4..13 (picWood,
// picJigsaw, picCube, picShadow, picTrophy, picPool, picParquet, picStone,
// picLeaves, picBlueStar); drawn once and kept. A null image for any other
// choice.
const QImage& BackgroundPicture(int choice);
// The name of the picture box of a choice 4..13; empty otherwise.
QString BackgroundPictureName(int choice);

// The administrator's picture currently held for choice 14 (picUser); null
// when none is loaded.
QImage UserBackgroundPicture();

// ---------------------------------------------------------------------------
// The main window's background

// Which of the main window's labels show: for a choice 2..14 the title
// labels Label1(0), Label1(1) and Label2(0) are hidden, otherwise shown; the
// version label Label2(1) always shows.
struct BackgroundLabels {
    bool hideTitles = false;
};

BackgroundLabels BackgroundLabelsFor(qint32 choice);

// Paints the background for state.MainBackground over an area of the given
// size (pixels), to be called from the paint event of the window (or of the
// widget behind its menus). For choice 14 the administrator's picture
// state.MainBackgroundBitmap is loaded the first time it is needed; when it
// cannot be loaded the background falls back to choice 0 (state and [Colors]
// "Bitmap" of iniPath emptied) and the warning "The graphic file cannot be
// loaded." is shown once the paint event is over. window may be null; it is
// the parent of that warning.
BackgroundLabels PaintMainBackground(QPainter& painter, QSize size, AppState& state,
                                     const QString& iniPath, QWidget* window);

// Applies the administrator's picture: on success MainBackground becomes 14,
// MainBackgroundBitmap the path and [Colors] "Bitmap" the path; on failure
// MainBackgroundBitmap and [Colors] "Bitmap" become empty, MainBackground 0,
// and the warning titled "Invalid Graphic File" is shown. window (may be null)
// is repainted either way. Returns whether the picture was loaded.
bool SetMainBackgroundPicture(const QString& path, AppState& state, const QString& iniPath,
                              QWidget* window);

// ---------------------------------------------------------------------------
// Splash zoom

// The rectangles of the zoom of a window with the given geometry: for
// i = 1..steps the size width x i / steps by height x i / steps, centred in
// the window's rectangle or anchored at its top-left corner. Empty for
// steps below 1.
QVector<QRect> ZoomRectangles(const QRect& window, bool centred, int steps);

// Opens a window with a zoom: a box in the window's background colour grows
// through ZoomRectangles (about 2 ms a step), then the window is shown. With
// 0 steps (or fewer) the window is simply shown.
void ZoomOpenForm(QWidget* window, bool centred, qint32 steps);
