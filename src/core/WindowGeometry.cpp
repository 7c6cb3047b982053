/*
 * Converts between twips and pixels at the primary screen's logical dots per inch, and saves and
 * restores a window's size, place and state in the per-user settings store. RestoreWindowGeometry
 * reads the keys that SaveWindowGeometry writes, and both convert twips to pixels at the current
 * dots per inch. Stored state 2 means maximized and 1 minimized; any other value gives a normal
 * window. ClampToArea and AvailableScreenArea let callers fit a remembered rectangle onto the
 * screens.
 */
#include "core/WindowGeometry.h"
#include "core/TextHelpers.h"

#include "platform/UserSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// The application name under which every setting of this file is read and written.
const QString kApp = QStringLiteral("Quillbrook2017");

// Without a primary screen, 96 dots per inch are assumed, which gives 15 twips per pixel.
double dpiX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}
QRect screenRect()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
// Parses trimmed text as a double and returns def when it is not a number: " 1500 " gives 1500,
// and "abc" or "" gives def.
double num(const QString& s, double def)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok ? v : def;
}
} // namespace

// At 96 dpi this is 1440 / 96 = 15, so 3000 twips become 200 pixels. At 120 dpi it is 12, so the
// same 3000 twips become 250 pixels.
double TwipsPerPixelX() { return 1440.0 / dpiX(); }
double TwipsPerPixelY() { return 1440.0 / dpiY(); }
int TwipsToPixelsX(double t) { return qRound(t / TwipsPerPixelX()); }
int TwipsToPixelsY(double t) { return qRound(t / TwipsPerPixelY()); }
double PixelsToTwipsX(int p) { return p * TwipsPerPixelX(); }
double PixelsToTwipsY(int p) { return p * TwipsPerPixelY(); }

// The upper bound is max(lo, hi) because std::clamp needs lo <= hi. A non-finite value such as NaN
// or infinity takes the given fallback instead.
QRect ClampToArea(double left, double top, double width, double height, const QRect& area)
{
    const auto fit = [](double v, double lo, double hi, double otherwise) {
        return std::isfinite(v) ? std::clamp(v, lo, std::max(lo, hi)) : otherwise;
    };
    const double w = fit(width, 1, area.width(), area.width());
    const double h = fit(height, 1, area.height(), area.height());
    // The size is fitted first because the place's upper bound depends on it. In an area at 0,0 of
    // 1000x800, a width of 1200 becomes 1000, so a left of 300 is clamped to 0.
    const double x = fit(left, area.left(), area.left() + area.width() - w, area.left());
    const double y = fit(top, area.top(), area.top() + area.height() - h, area.top());
    return QRect(qRound(x), qRound(y), qRound(w), qRound(h));
}

QRect AvailableScreenArea()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableVirtualGeometry() : QRect(0, 0, 1024, 768);
}

void SetDesignSizeTwips(QWidget* w, int widthTwips, int heightTwips)
{
    w->resize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
}

// centre() resizes the window to its design size and centres it in the primary screen's available
// area, lifted by raise twips but never above the area's top. Example: a 1920x1040 area, an
// 800x600 window and raise 1440 at 96 dpi give top (1040 - 600) / 2 - 96 = 124.
void RestoreWindowGeometry(QWidget* w, const QString& key, int designW, int designH, int raise)
{
    const QRect scr = screenRect();
    auto centre = [&]() {
        SetDesignSizeTwips(w, designW, designH);
        const int left = scr.x() + (scr.width() - w->width()) / 2;
        const int top = scr.y() + (scr.height() - w->height()) / 2 - TwipsToPixelsY(raise);
        w->move(left, std::max(scr.y(), top));
    };
    // A missing frmFirst reads as "Yes", so a window that has never been saved is centred. Any
    // other stored value means the remembered geometry is used.
    if (platform::GetSetting(kApp, key, QStringLiteral("frmFirst"), QStringLiteral("Yes")) == QLatin1String("Yes")) {
        centre();
        return;
    }
    // A missing state defaults to 2 (maximized). The double is truncated, so "1.9" reads as 1.
    const int state = static_cast<int>(num(platform::GetSetting(kApp, key, QStringLiteral("frmState"), QStringLiteral("2")), 2));
    if (state != 2) {
        // A missing width or height falls back to the design size, and a missing left or top to
        // 100 twips. These values are not clamped to the screen.
        const double h = num(platform::GetSetting(kApp, key, QStringLiteral("frmHeight"), QString::number(designH)), designH);
        const double wd = num(platform::GetSetting(kApp, key, QStringLiteral("frmWidth"), QString::number(designW)), designW);
        const double l = num(platform::GetSetting(kApp, key, QStringLiteral("frmLeft"), QStringLiteral("100")), 100);
        const double t = num(platform::GetSetting(kApp, key, QStringLiteral("frmTop"), QStringLiteral("100")), 100);
        w->resize(TwipsToPixelsX(wd), TwipsToPixelsY(h));
        w->move(TwipsToPixelsX(l), TwipsToPixelsY(t));
        if (state == 1)
            w->setWindowState(w->windowState() | Qt::WindowMinimized);
    } else {
        // The window is centred at its design size before it is maximized, so it has that geometry
        // beneath the maximized state.
        centre();
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    }
}

// frmFirst is written even for a minimized window, which returns before anything else is saved.
// The earlier size, place and state then stay, and state 1 is never written here.
void SaveWindowGeometry(QWidget* w, const QString& key)
{
    platform::SaveSetting(kApp, key, QStringLiteral("frmFirst"), QStringLiteral("No"));
    if (w->isMinimized())
        return;
    // The size is the inside of the window; the place is where its frame stands,
    // which is what move() takes back on the next opening.
    const QRect inside = w->isMaximized() ? w->normalGeometry() : w->geometry();
    // For a maximized window, the normal geometry supplies both size and corner. Otherwise the
    // corner is the frame position from pos(), and the size is the inside size from geometry().
    const QRect g(w->isMaximized() ? inside.topLeft() : w->pos(), inside.size());
    const int state = w->isMaximized() ? 2 : 0;
    // Each pixel value is stored as whole twips: 800 pixels at 96 dpi are written as "12000".
    platform::SaveSetting(kApp, key, QStringLiteral("frmWidth"), FormatNumber(qRound(PixelsToTwipsX(g.width()))));
    platform::SaveSetting(kApp, key, QStringLiteral("frmHeight"), FormatNumber(qRound(PixelsToTwipsY(g.height()))));
    platform::SaveSetting(kApp, key, QStringLiteral("frmTop"), FormatNumber(qRound(PixelsToTwipsY(g.y()))));
    platform::SaveSetting(kApp, key, QStringLiteral("frmLeft"), FormatNumber(qRound(PixelsToTwipsX(g.x()))));
    platform::SaveSetting(kApp, key, QStringLiteral("frmState"), QString::number(state));
}
