/*
 * Paints the main window's background by choice number. Choices 0 and 1 give a blue ramp, 2 and 3
 * a preset gradient through PaintGradient, and 4 to 13 a generated tiling picture.
 * kMainBackgroundPicture gives the administrator's picture file, and any other number a plain
 * colour from its three low bytes. The generated pictures are drawn on first use and then cached.
 * The user picture sits in a file-local holder with its path and is reloaded when the state names
 * another path; loading it also writes the settings file, and failures raise message boxes,
 * deferred when painting. The file also holds the colour-number conversions, the gradient maths
 * and the opening zoom.
 */
#include "core/Backgrounds.h"

#include "core/AppState.h"
#include "core/SettingsWrites.h"
#include "core/TextHelpers.h"
#include "core/WindowGeometry.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

const QString kColors = QStringLiteral("Colors");
const QString kBitmap = QStringLiteral("Bitmap");

int channel(double v)
{
    return qBound(0, int(std::nearbyint(v)), 255);
}

// ---------------------------------------------------------------------------
// The pictures shipped with the main window. Each is drawn so that its right
// edge continues into its left and its bottom into its top.

QColor mix(const QColor& a, const QColor& b, double t)
{
    // t is clamped first, so any weight outside 0..1 gives one of the end colours exactly: 0 gives
    // a and 1 gives b.
    t = qBound(0.0, t, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A repeatable pseudo-random value 0..1 for a lattice point.
double hash01(int x, int y, int seed)
{
    // Equal inputs always give the same value, so each generated picture comes out identical on
    // every run. The low 24 bits of the mixed hash are scaled to 0..1.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth noise on a lattice of cells x cells that wraps around, sampled at
// (u, v) in 0..1.
double wrappedNoise(double u, double v, int cells, int seed)
{
    // Lattice indices are reduced modulo cells, with the added cells so that negatives also land
    // in 0..cells-1. For example, with 4 cells index -1 becomes 3 and index 4 becomes 0, so the
    // value at u = 1 matches u = 0 and the noise tiles without a seam.
    const double x = u * cells, y = v * cells;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int ix, int iy) {
        return hash01(((ix % cells) + cells) % cells, ((iy % cells) + cells) % cells, seed);
    };
    // The smoothstep 3t² − 2t³ has zero slope at 0 and 1, so the blend shows no creases along the
    // lattice lines.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(fx), sy = smooth(fy);
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Draws a shape at its place and at the places one tile away, so that what
// leaves the tile on one side comes back on the other.
template <typename Draw>
void drawWrapped(QPainter& p, QSize tile, QPointF at, Draw draw)
{
    // Nine draws, at offsets of -1..1 tiles each way. The painter's state is saved and restored
    // around each draw, so the shape may translate or rotate freely.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(at.x() + dx * tile.width(), at.y() + dy * tile.height());
            draw(p);
            p.restore();
        }
}

// Every term repeats across the tile. The warp uses one sine period over the width plus wrapped
// noise, and the grain makes seven periods down the height, so the tiles join unseen.
QImage makeWood()
{
    const int n = 128;
    QImage img(n, n, QImage::Format_RGB32);
    const QColor light(196, 140, 82), dark(122, 72, 34);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u = double(x) / n, v = double(y) / n;
            const double warp = 1.4 * std::sin(2 * kPi * u) + 0.8 * wrappedNoise(u, v, 4, 11);
            const double grain = 0.5 + 0.5 * std::sin(2 * kPi * 7 * v + 2 * kPi * warp * 0.5);
            const double fine = wrappedNoise(u, v, 32, 12);
            // Cubing the grain keeps most of the board light, with narrow dark streaks; the
            // weights add to at most 0.9, so no pixel reaches the full dark colour.
            img.setPixelColor(x, y, mix(light, dark, 0.65 * std::pow(grain, 3) + 0.25 * fine));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 52, 24, 120), 1));
    // A line along the bottom pixel row; repeated tiles show it as the joint between boards.
    p.drawLine(QPointF(0, n - 0.5), QPointF(n, n - 0.5));   // board joint
    return img;
}

QImage makeHelmet()
{
    const QSize tile(96, 96);
    QImage img(tile, QImage::Format_RGB32);
    img.fill(QColor(16, 60, 32));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The helmet is built around the origin so that drawWrapped can place it and its eight
    // neighbouring copies by translation alone.
    auto helmet = [](QPainter& q) {
        // Shell facing right, centred on the origin.
        QPainterPath shell;
        shell.moveTo(-26, 14);
        shell.cubicTo(-34, -10, -14, -30, 6, -28);
        shell.cubicTo(24, -26, 30, -10, 28, 4);
        shell.lineTo(14, 6);
        shell.lineTo(10, 18);
        shell.lineTo(-6, 20);
        shell.cubicTo(-14, 20, -22, 20, -26, 14);
        q.setPen(QPen(QColor(20, 20, 20), 1.5));
        q.setBrush(QColor(200, 200, 210));
        q.drawPath(shell);
        // Stripe over the crown.
        QPainterPath stripe;
        stripe.moveTo(-27, 0);
        stripe.cubicTo(-28, -18, -12, -28, 6, -28);
        stripe.lineTo(6, -23);
        stripe.cubicTo(-10, -23, -22, -14, -22, 2);
        stripe.closeSubpath();
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(180, 30, 30));
        q.drawPath(stripe);
        // Ear hole and face mask.
        q.setBrush(QColor(30, 30, 30));
        q.drawEllipse(QPointF(-4, 6), 3.5, 3.5);
        q.setPen(QPen(QColor(235, 235, 235), 2.2, Qt::SolidLine, Qt::RoundCap));
        q.setBrush(Qt::NoBrush);
        q.drawLine(QPointF(14, 6), QPointF(34, 6));
        q.drawLine(QPointF(12, 13), QPointF(34, 13));
        q.drawLine(QPointF(34, 2), QPointF(34, 18));
        q.drawLine(QPointF(24, 4), QPointF(24, 16));
    };
    drawWrapped(p, tile, QPointF(44, 46), helmet);
    return img;
}

// The tile is 48 by 84 pixels, one block wide and two rows of blocks high. Rows -1..3 and columns
// -1..2 reach past every edge, so blocks cut by the border are filled too.
QImage makeCube()
{
    // Tumbling blocks: hexagons on the lattice (2dx, 0), (dx, dy + s).
    const int dx = 24, dy = 14, s = 28;
    const QSize tile(2 * dx, 2 * (dy + s));
    QImage img(tile, QImage::Format_RGB32);
    img.fill(QColor(10, 20, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(8, 16, 60), 1));
    const QColor top(120, 160, 255), left(40, 80, 210), right(20, 40, 140);
    for (int row = -1; row <= 3; ++row)
        for (int col = -1; col <= 2; ++col) {
            // Odd rows shift right by dx, and row -1 counts as odd since -1 % 2 is -1. For
            // example, row 1, column 0 centres at (24, 42).
            const double cx = col * 2 * dx + (row % 2 != 0 ? dx : 0);
            const double cy = row * (dy + s);
            // Each block is a top rhombus plus a left and a right face below it, each face s
            // pixels tall and filled in its own shade.
            const QPolygonF t{QPointF(cx, cy - dy), QPointF(cx + dx, cy), QPointF(cx, cy + dy),
                              QPointF(cx - dx, cy)};
            const QPolygonF l{QPointF(cx - dx, cy), QPointF(cx, cy + dy), QPointF(cx, cy + dy + s),
                              QPointF(cx - dx, cy + s)};
            const QPolygonF r{QPointF(cx, cy + dy), QPointF(cx + dx, cy), QPointF(cx + dx, cy + s),
                              QPointF(cx, cy + dy + s)};
            p.setBrush(top);
            p.drawPolygon(t);
            p.setBrush(left);
            p.drawPolygon(l);
            p.setBrush(right);
            p.drawPolygon(r);
        }
    return img;
}

QImage makeShadow()
{
    const int n = 48;
    QImage img(n, n, QImage::Format_RGB32);
    img.fill(QColor(150, 150, 156));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Four translucent squares, offset by 4 down to 1 pixels, stack into a soft shadow below and
    // right of the face, darkest where all of them overlap.
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(40, 40, 48, 28));
        p.drawRoundedRect(QRectF(10 + i, 10 + i, 26, 26), 5, 5);
    }
    QLinearGradient face(10, 8, 36, 34);
    face.setColorAt(0, QColor(222, 222, 228));
    face.setColorAt(1, QColor(176, 176, 184));
    p.setBrush(face);
    p.setPen(QPen(QColor(120, 120, 128), 1));
    p.drawRoundedRect(QRectF(8, 8, 26, 26), 5, 5);
    return img;
}

QImage makeTrophy()
{
    const QSize tile(80, 96);
    QImage img(tile, QImage::Format_RGB32);
    img.fill(QColor(88, 14, 24));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(20, 0, 60, 0);
    gold.setColorAt(0, QColor(170, 120, 20));
    gold.setColorAt(0.45, QColor(255, 220, 90));
    gold.setColorAt(1, QColor(160, 110, 15));
    p.setPen(QPen(QColor(110, 70, 10), 1.2));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(24, 18);
    cup.lineTo(56, 18);
    cup.cubicTo(56, 44, 48, 52, 40, 54);
    cup.cubicTo(32, 52, 24, 44, 24, 18);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 180, 50), 3));
    // Angles are in the sixteenths of a degree that drawArc takes. The left handle runs 180
    // degrees from the top round the left side, and the right handle from the bottom round the
    // right.
    p.drawArc(QRectF(14, 22, 14, 16), 90 * 16, 180 * 16);
    p.drawArc(QRectF(52, 22, 14, 16), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(110, 70, 10), 1.2));
    p.setBrush(gold);
    p.drawRect(QRectF(37, 54, 6, 12));
    p.drawRect(QRectF(28, 66, 24, 6));
    p.setBrush(QColor(60, 40, 20));
    p.drawRect(QRectF(24, 72, 32, 8));
    return img;
}

QImage makePool()
{
    const QSize tile(96, 64);
    QImage img(tile, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            // The left half of the tile is the lighter stripe and the right half the darker, so
            // repeated tiles alternate like mown turf; the noise adds up to 0.4 more.
            const double stripe = (x < tile.width() / 2) ? 0.0 : 1.0;
            const double n = wrappedNoise(double(x) / tile.width(), double(y) / tile.height(), 8, 21);
            img.setPixelColor(x, y, mix(QColor(34, 120, 44), QColor(26, 100, 36), 0.5 * stripe + 0.4 * n));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 240, 240), 2));
    p.drawLine(QPointF(1, 0), QPointF(1, tile.height()));
    p.save();
    // The football is drawn at (52, 32), tilted 25 degrees, with a lace, five stitches and a
    // stripe near each end.
    p.translate(52, 32);
    p.rotate(-25);
    p.setPen(QPen(QColor(70, 35, 10), 1.2));
    p.setBrush(QColor(140, 74, 30));
    p.drawEllipse(QPointF(0, 0), 20, 11);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawLine(QPointF(-8, 0), QPointF(8, 0));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(i * 3.2, -3), QPointF(i * 3.2, 3));
    p.drawLine(QPointF(-16, -5), QPointF(-16, 5));
    p.drawLine(QPointF(16, -5), QPointF(16, 5));
    p.restore();
    return img;
}

QImage makeParquet()
{
    const int n = 64, half = n / 2, planks = 4, w = half / planks;
    QImage img(n, n, QImage::Format_RGB32);
    QPainter p(&img);
    const std::array<QColor, 4> woods{QColor(184, 128, 70), QColor(166, 110, 58),
                                      QColor(200, 146, 86), QColor(152, 98, 50)};
    for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx) {
            // The four 32-pixel squares alternate plank direction: horizontal where qx + qy is
            // even and vertical otherwise. The colour index (k + qx + 2·qy) mod 4 varies the plank
            // order between squares.
            const bool horizontal = (qx + qy) % 2 == 0;
            for (int k = 0; k < planks; ++k) {
                const QRect r = horizontal ? QRect(qx * half, qy * half + k * w, half, w)
                                           : QRect(qx * half + k * w, qy * half, w, half);
                p.fillRect(r, woods[(k + qx + 2 * qy) % woods.size()]);
                p.setPen(QColor(110, 70, 34));
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
        }
    // The painter is ended before the grain pass reads and rewrites the pixels one by one.
    p.end();
    // A little grain.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double g = wrappedNoise(double(x) / n, double(y) / n, 16, 31);
            img.setPixelColor(x, y, mix(img.pixelColor(x, y), QColor(90, 56, 26), 0.18 * g));
        }
    return img;
}

QImage makeStone()
{
    const int n = 96;
    QImage img(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u = double(x) / n, v = double(y) / n;
            // Three noise layers of 4, 12 and 48 cells, weighted 0.55, 0.3 and 0.15. The weights
            // add to 1, so t stays in 0..1.
            const double t = 0.55 * wrappedNoise(u, v, 4, 41) + 0.3 * wrappedNoise(u, v, 12, 42) +
                             0.15 * wrappedNoise(u, v, 48, 43);
            img.setPixelColor(x, y, mix(QColor(88, 86, 82), QColor(182, 178, 170), t));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 58, 55), 2));
    // Joints of two courses of blocks, offset by half a block.
    p.drawLine(QPointF(0, 1), QPointF(n, 1));
    // Horizontal joints at the top and at mid-height; the upper course's vertical joint is at the
    // left edge and the lower course's at the middle, giving the half-block offset.
    p.drawLine(QPointF(0, n / 2 + 1), QPointF(n, n / 2 + 1));
    p.drawLine(QPointF(1, 0), QPointF(1, n / 2));
    p.drawLine(QPointF(n / 2 + 1, n / 2), QPointF(n / 2 + 1, n));
    return img;
}

QImage makeLeaves()
{
    const QSize tile(96, 96);
    QImage img(tile, QImage::Format_RGB32);
    img.fill(QColor(40, 64, 28));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const std::array<QColor, 4> greens{QColor(84, 140, 48), QColor(120, 168, 60),
                                       QColor(64, 112, 40), QColor(150, 180, 70)};
    for (int i = 0; i < 14; ++i) {
        // Place, angle and size come from hash01 with seed 51, so the same 14 leaves appear on
        // every run. Size runs from 10 to 18 pixels, and colours cycle through the four greens.
        const QPointF at(hash01(i, 1, 51) * tile.width(), hash01(i, 2, 51) * tile.height());
        const double angle = hash01(i, 3, 51) * 360;
        const double size = 10 + hash01(i, 4, 51) * 8;
        const QColor c = greens[i % greens.size()];
        drawWrapped(p, tile, at, [&](QPainter& q) {
            q.rotate(angle);
            QPainterPath leaf;
            leaf.moveTo(-size, 0);
            leaf.quadTo(0, -size * 0.6, size, 0);
            leaf.quadTo(0, size * 0.6, -size, 0);
            q.setPen(QPen(c.darker(150), 1));
            q.setBrush(c);
            q.drawPath(leaf);
            q.drawLine(QPointF(-size, 0), QPointF(size * 0.8, 0));
        });
    }
    return img;
}

QImage makeBlueStar()
{
    const int n = 64;
    QImage img(n, n, QImage::Format_RGB32);
    img.fill(QColor(12, 24, 96));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between radius 22 and radius 9, 36 degrees apart, starting straight
        // up. They make a five-pointed star centred one pixel below the tile's middle.
        const double r = (i % 2 == 0) ? 22 : 9;
        const double a = -kPi / 2 + i * kPi / 5;
        star << QPointF(n / 2 + r * std::cos(a), n / 2 + 1 + r * std::sin(a));
    }
    QRadialGradient glow(n / 2, n / 2, 24);
    glow.setColorAt(0, QColor(220, 235, 255));
    glow.setColorAt(1, QColor(90, 150, 255));
    p.setPen(QPen(QColor(200, 220, 255), 1));
    p.setBrush(glow);
    p.drawPolygon(star);
    return img;
}

struct UserPicture {
    QString path;
    QImage image;
};
// Holds the loaded user picture and the path it came from. PaintMainBackground compares that path
// with the state's to decide whether to reload.
UserPicture& userPicture()
{
    static UserPicture u;
    return u;
}

// The shared part of applying the administrator's picture: load it, set the
// state and the settings file. Returns false when it cannot be loaded, after
// falling back to choice 0; written is the settings write's result.
bool applyUserPicture(const QString& path, AppState& state, const QString& iniPath, platform::FileResult& written)
{
    QImageReader reader(path);
    // An empty path skips reading and goes straight to the failure branch.
    QImage image = path.isEmpty() ? QImage() : reader.read();
    UserPicture& u = userPicture();
    if (!image.isNull()) {
        u.path = path;
        u.image = image;
        // On success the state switches to the picture choice, and the path is written under
        // Colors/Bitmap in the given settings file.
        state.MainBackground = kMainBackgroundPicture;
        state.MainBackgroundBitmap = path;
        written = platform::WritePrivateProfileString(kColors, kBitmap, path, iniPath);
        return true;
    }
    // On failure everything is cleared: the state's path, the holder and the choice, which goes
    // back to 0. The settings entry is written empty, so a later paint does not try the same file
    // again.
    state.MainBackgroundBitmap.clear();
    u.path.clear();
    u.image = QImage();
    state.MainBackground = 0;
    written = platform::WritePrivateProfileString(kColors, kBitmap, QString(), iniPath);
    return false;
}

void showInvalidPicture(QWidget* parent)
{
    platform::MsgBox(QStringLiteral("The graphic file cannot be loaded."), platform::Exclamation,
                     QStringLiteral("Invalid Graphic File"), parent);
}

// Choices 0 and 1: a vertical ramp in 256 bands, blue to black or black to
// blue.
void paintBlueRamp(QPainter& p, QSize size, bool blueOnTop)
{
    // The 256 bands are each height/256 high and drawn one pixel taller so rounding leaves no
    // gaps. For example, a 512-pixel area gets bands every 2 pixels, each filled 3 high.
    const double band = size.height() / 256.0;
    for (int i = 0; i < 256; ++i) {
        const int blue = blueOnTop ? 255 - i : i;
        const double top = i * band;
        p.fillRect(QRectF(0, top, size.width(), band + 1), QColor(0, 0, blue));
    }
}

} // namespace

// ---------------------------------------------------------------------------

QColor ColorFromNumber(quint32 number)
{
    // Red comes from the lowest byte, then green, then blue, and the top byte is ignored. For
    // example, 0x00FF8000 gives red 0, green 128 and blue 255. ColorNumber below packs the same
    // way.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

quint32 ColorNumber(const QColor& color)
{
    const QColor c = color.toRgb();
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

QColor ContrastingTextColor(const QColor& background)
{
    return QColor(ContrastingHtmlColor(ColorNumber(background)));
}

GradientLayout ComputeGradientLayout(QSizeF area)
{
    GradientLayout g;
    const double W = area.width(), H = area.height();
    // One step per 10 units, with at least 2 each way. DX keeps the exact share of the width,
    // while DY is rounded to whole units. For example, 1005 by 647 gives NX 100, NY 64, DX 10.05,
    // DY 10, HX 50 and HY 32.
    g.NX = std::max(2, int(std::floor(W / 10)));
    g.NY = std::max(2, int(std::floor(H / 10)));
    g.DX = W / g.NX;
    g.DY = int(std::nearbyint(H / g.NY));
    g.HX = g.NX / 2;
    g.HY = g.NY / 2;
    return g;
}

// Returns n colours in equal steps of (end − start)/n from the start colour, so the last is one
// step short of the end. For example, a channel from 0 to 200 over 4 gives 0, 50, 100, 150. n
// below 1 gives an empty ramp.
QVector<QColor> GradientRamp(int r1, int g1, int b1, int r2, int g2, int b2, int n)
{
    QVector<QColor> ramp;
    if (n < 1)
        return ramp;
    const double start[3] = {double(r1), double(g1), double(b1)};
    const double end[3] = {double(r2), double(g2), double(b2)};
    double step[3];
    for (int k = 0; k < 3; ++k)
        step[k] = (end[k] == start[k]) ? 0.0 : (end[k] - start[k]) / n;
    double c[3] = {start[0], start[1], start[2]};
    ramp.reserve(n);
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            for (int k = 0; k < 3; ++k)
                c[k] = std::max(0.0, c[k] + step[k]);
        ramp.append(QColor(channel(c[0]), channel(c[1]), channel(c[2])));
    }
    return ramp;
}

// Styles 1 to 4 step across the width and style -1 down the height. Any other style gets length 0,
// which makes PaintGradient draw nothing.
int GradientRampLength(const GradientLayout& g, int style)
{
    if (style >= 1 && style <= 4)
        return g.NX;
    if (style == -1)
        return g.NY;
    return 0;
}

void PaintGradient(QPainter& p, QSizeF area, int r1, int g1, int b1, int r2, int g2, int b2,
                   int style, int mode)
{
    const GradientLayout g = ComputeGradientLayout(area);
    const int n = GradientRampLength(g, style);
    if (n < 1)
        return;
    const QVector<QColor> ramp = GradientRamp(r1, g1, b1, r2, g2, b2, n);
    // C(i), 1-based; an index outside the ramp is clamped to its ends.
    auto C = [&](int i) { return ramp[qBound(1, i, n) - 1]; };
    const double W = area.width(), H = area.height();
    const double DX = g.DX, DY = g.DY;

    p.save();
    auto row = [&](int i, const QColor& c) { p.fillRect(QRectF(0, i * DY, W, DY), c); };
    auto column = [&](int i, const QColor& c) { p.fillRect(QRectF(i * DX, 0, DX, H), c); };
    auto strip = [&](const QColor& c) { p.fillRect(QRectF(0, 0, 2 * DX, H), c); };
    auto line = [&](QPointF a, QPointF b, const QColor& c) {
        QPen pen(c);
        pen.setWidth(1);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLine(a, b);
    };

    if (style == -1 && mode == 1) {
        // Mode 1 mirrors the ramp. For example, with NY 64 and HY 32, rows 1..32 take colours 2,
        // 4, … 64, then rows 32..62 take 64, 62, … 4; row 32 is painted twice in the same colour.
        for (int i = 1; i <= g.HY; ++i)
            row(i, C(2 * i));
        for (int i = g.HY; i <= g.NY - 2; ++i)
            row(i, C(g.NY - 2 * (i - g.HY)));
    } else if (style == 1 && mode == 1) {
        // Style 1 in mode 1 does the same across columns, over a strip in the second colour.
        strip(C(2));
        for (int i = 1; i <= g.HX; ++i)
            column(i, C(2 * i));
        for (int i = g.HX; i <= g.NX - 2; ++i)
            column(i, C(g.NX - 2 * (i - g.HX)));
    } else if (style == -1) {
        for (int i = 1; i <= g.NY; ++i)
            row(i, C(i));
    } else if (style == 1) {
        strip(C(1));
        for (int i = 1; i <= g.NX; ++i)
            column(i, C(i));
    } else if (style == 2) {
        // Styles 2 and 3 draw two fans of one-pixel cosmetic lines over a strip in the first
        // colour; the second fan takes the colours in reverse order.
        strip(C(1));
        for (int i = 1; i <= g.NX; ++i)
            line(QPointF(DX, 0), QPointF((i + 1) * DX, H), C(i));
        for (int i = 1; i <= g.NX; ++i)
            line(QPointF(i * DX, 0), QPointF((g.NX + 1) * DX, H), C(g.NX + 1 - i));
    } else if (style == 3) {
        strip(C(1));
        for (int i = 1; i <= g.NX; ++i)
            line(QPointF(i * DX, 0), QPointF(2 * DX, H), C(i));
        for (int i = 1; i <= g.NX; ++i)
            line(QPointF(g.NX * DX, 0), QPointF((i + 1) * DX, H), C(g.NX + 1 - i));
    } else if (style == 4) {
        // Style 4 fills with the first colour, then draws NX circles about the centre with radii
        // from 5·NX down to 5, in ramp order.
        p.fillRect(QRectF(0, 0, W, H), C(1));
        p.setBrush(Qt::NoBrush);
        const QPointF centre(W / 2, H / 2);
        for (int i = 1; i <= g.NX; ++i) {
            const double radius = 5.0 * (g.NX - i + 1);
            QPen pen(C(i));
            pen.setWidth(1);
            pen.setCosmetic(true);
            p.setPen(pen);
            p.drawEllipse(centre, radius, radius);
        }
    }
    // The save and restore around the whole drawing keep the pens set here from reaching the
    // caller's painter.
    p.restore();
}

void PaintWindowGradient(QPainter& p, const QWidget* window, int r1, int g1, int b1, int r2,
                         int g2, int b2, int style, int mode)
{
    if (!window)
        return;
    const QSize px = window->size();
    if (px.isEmpty())
        return;
    // The gradient is laid out in twip units of the window's size and scaled back to pixels, so
    // its step count follows the twip size rather than the pixel size.
    const QSizeF twips(PixelsToTwipsX(px.width()), PixelsToTwipsY(px.height()));
    p.save();
    p.scale(px.width() / twips.width(), px.height() / twips.height());
    PaintGradient(p, twips, r1, g1, b1, r2, g2, b2, style, mode);
    p.restore();
}

void TilePicture(QPainter& p, const QImage& picture, QSize area)
{
    const int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0)
        return;
    // Copies the picture from (0, 0) in steps of its size, up to and including the area's edge, so
    // the last row and column may hang over. An empty picture draws nothing.
    for (int y = 0; y <= area.height(); y += h)
        for (int x = 0; x <= area.width(); x += w)
            p.drawImage(QPoint(x, y), picture);
}

const QImage& BlueTilePicture()
{
    // Built once, on the first call, and shared for the rest of the run.
    static const QImage tile = [] {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(QColor(0, 0, 128));
        QPainter p(&img);
        p.setPen(QColor(30, 60, 170));
        p.drawLine(0, 0, 31, 31);
        p.drawLine(31, 0, 0, 31);
        p.drawRect(0, 0, 31, 31);
        return img;
    }();
    return tile;
}

const QImage& BackgroundPicture(int choice)
{
    static const QImage none;
    // Choices outside 4..13 get an empty image. Each picture is generated on its first request and
    // kept in the static array from then on.
    if (choice < 4 || choice > 13)
        return none;
    static std::array<QImage, 10> pictures;
    QImage& pic = pictures[size_t(choice - 4)];
    if (pic.isNull()) {
        switch (choice) {
        case 4: pic = makeWood(); break;
        case 5: pic = makeHelmet(); break;
        case 6: pic = makeCube(); break;
        case 7: pic = makeShadow(); break;
        case 8: pic = makeTrophy(); break;
        case 9: pic = makePool(); break;
        case 10: pic = makeParquet(); break;
        case 11: pic = makeStone(); break;
        case 12: pic = makeLeaves(); break;
        case 13: pic = makeBlueStar(); break;
        }
    }
    return pic;
}

QString BackgroundPictureName(int choice)
{
    static const char* const kNames[] = {"picWood",   "picJigsaw", "picCube",  "picShadow",
                                         "picTrophy", "picPool",   "picParquet", "picStone",
                                         "picLeaves", "picBlueStar"};
    if (choice < 4 || choice > 13)
        return QString();
    return QString::fromLatin1(kNames[choice - 4]);
}

QImage UserBackgroundPicture()
{
    return userPicture().image;
}

BackgroundLabels BackgroundLabelsFor(qint32 choice)
{
    BackgroundLabels labels;
    // Titles are hidden for choices from 2 through kMainBackgroundPicture; choices 0 and 1,
    // negatives and larger numbers keep them.
    labels.hideTitles = choice >= 2 && choice <= kMainBackgroundPicture;
    return labels;
}

BackgroundLabels PaintMainBackground(QPainter& p, QSize size, AppState& state,
                                     const QString& iniPath, QWidget* window)
{
    const qint32 choice = state.MainBackground;
    if (choice == kMainBackgroundPicture) {
        const UserPicture& u = userPicture();
        // The holder is reused only when it holds an image loaded from the very path the state
        // names; otherwise the picture is loaded again, which also rewrites the settings entry.
        const bool held = !u.image.isNull() && u.path == state.MainBackgroundBitmap;
        if (!held) {
            platform::FileResult written;
            const bool loaded = applyUserPicture(state.MainBackgroundBitmap, state, iniPath, written);
            if (!loaded || !written.ok) {
                // A message box must not open inside a paint event: warn once
                // it is over.
                QPointer<QWidget> parent(window);
                QTimer::singleShot(0, QCoreApplication::instance(), [parent, loaded, written] {
                    if (!loaded)
                        showInvalidPicture(parent.data());
                    ReportSettingsWrite(written);
                });
            }
            // applyUserPicture has already set the choice to 0 after a failed load, so the nested
            // call paints the blue ramp and cannot come back to this branch.
            if (!loaded)
                return PaintMainBackground(p, size, state, iniPath, window);
        }
    }

    p.save();
    switch (choice) {
    case 0:
    case 1:
        paintBlueRamp(p, size, choice == 0);
        break;
    case 2:
    case 3: {
        // Twips scale, the whole window's size mapped onto its inside.
        const QWidget* top = window ? window->window() : nullptr;
        // For choices 2 and 3 the gradient is laid out for the top-level window's frame size, at
        // least the painted size, and squeezed onto the painted area, so its steps follow the
        // whole window.
        const QSize full = top ? top->frameGeometry().size().expandedTo(size) : size;
        const QSizeF twips(PixelsToTwipsX(full.width()), PixelsToTwipsY(full.height()));
        if (!size.isEmpty() && !twips.isEmpty()) {
            p.scale(size.width() / twips.width(), size.height() / twips.height());
            // Mode 1 changes only styles -1 and 1 in PaintGradient, so with styles 3 and 2 here it
            // leaves the drawing unchanged.
            if (choice == 2)
                PaintGradient(p, twips, 0, 0, 0, 0, 200, 0, 3, 1);
            else
                PaintGradient(p, twips, 0, 0, 75, 0, 0, 255, 2, 1);
        }
        break;
    }
    case kMainBackgroundPicture:
        TilePicture(p, userPicture().image, size);
        break;
    default:
        if (choice >= 4 && choice <= 13)
            TilePicture(p, BackgroundPicture(choice), size);
        else
            p.fillRect(QRect(QPoint(0, 0), size), ColorFromNumber(quint32(choice)));
        break;
    }
    p.restore();
    return BackgroundLabelsFor(choice);
}

// Applies the picture at once and repaints the window. It then reports the invalid-file message on
// failure and the settings write in every case, and returns whether the picture loaded.
bool SetMainBackgroundPicture(const QString& path, AppState& state, const QString& iniPath,
                              QWidget* window)
{
    platform::FileResult written;
    const bool loaded = applyUserPicture(path, state, iniPath, written);
    if (window)
        window->update();
    if (!loaded)
        showInvalidPicture(window);
    ReportSettingsWrite(written);
    return loaded;
}

QVector<QRect> ZoomRectangles(const QRect& window, bool centred, int steps)
{
    QVector<QRect> rects;
    if (steps < 1)
        return rects;
    rects.reserve(steps);
    const int left = window.left(), top = window.top();
    const int width = window.width(), height = window.height();
    // Step i of steps is i/steps of the window's size, so the last step is the full window.
    // Centred keeps each rectangle in the middle; otherwise it stays at the window's top-left. For
    // example, 100 by 40 in 5 centred steps starts with 20 by 8 at (40, 16).
    for (int i = 1; i <= steps; ++i) {
        const int w = int(std::nearbyint(double(width) * i / steps));
        const int h = int(std::nearbyint(double(height) * i / steps));
        const int l = centred ? left + int(std::nearbyint((width - w) / 2.0)) : left;
        const int t = centred ? top + int(std::nearbyint((height - h) / 2.0)) : top;
        rects.append(QRect(l, t, w, h));
    }
    return rects;
}

void ZoomOpenForm(QWidget* window, bool centred, qint32 steps)
{
    if (!window)
        return;
    // Below one step there is no animation and the window is simply shown.
    if (steps < 1) {
        window->show();
        return;
    }
    const QVector<QRect> rects = ZoomRectangles(window->geometry(), centred, steps);

    // The growing box: the window's background colour outlined in black.
    QFrame box(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    box.setFrameStyle(QFrame::Box | QFrame::Plain);
    box.setLineWidth(1);
    QPalette pal = box.palette();
    pal.setColor(QPalette::Window, window->palette().color(QPalette::Window));
    pal.setColor(QPalette::WindowText, Qt::black);
    box.setPalette(pal);
    box.setAutoFillBackground(true);
    box.setGeometry(rects.first());
    box.show();

    constexpr int kMsPerStep = 2;
    QVariantAnimation zoom;
    zoom.setStartValue(1);
    zoom.setEndValue(int(steps));
    // About 2 ms a step, capped at one minute however many steps are asked for.
    zoom.setDuration(int(std::min<qint64>(qint64(steps) * kMsPerStep, 60000)));
    QObject::connect(&zoom, &QVariantAnimation::valueChanged, &box, [&](const QVariant& v) {
        const int i = qBound(1, v.toInt(), int(rects.size()));
        box.setGeometry(rects[i - 1]);
    });
    QEventLoop loop;
    QObject::connect(&zoom, &QVariantAnimation::finished, &loop, &QEventLoop::quit);
    zoom.start();
    // The loop runs only while the animation is still running, so exec never waits for a finished
    // signal that has already been sent. User input is held back until the zoom ends.
    if (zoom.state() == QAbstractAnimation::Running)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The box ends on the full rectangle, whatever value the animation last reported, before it is
    // hidden and the window shown in its place.
    box.setGeometry(rects.last());
    box.hide();
    window->show();
}
