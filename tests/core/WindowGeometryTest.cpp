/*
 * Tests remembering a window's place and size in the user settings under the window's name. On the
 * first opening RestoreWindowGeometry sizes the window from its design size in twips and centers
 * it; later it uses the saved values, which SaveWindowGeometry writes. ClampToArea, run over a
 * table of cases, keeps a remembered rectangle inside a screen area.
 */
#include "core/WindowGeometry.h"
#include "platform/UserSettings.h"
#include "support/TestProgramFolder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace window_geometry_test_unit {

TEST(WindowGeometry, FirstOpeningIsCentredAtDesignSizeThenWhereItWasClosed)
{
    TestProgramFolder pf;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint closedAt;
    {
        QWidget w;
        RestoreWindowGeometry(&w, "frmMatchup", 8325, 6285, 0);
        EXPECT_EQ(w.width(), TwipsToPixelsX(8325));
        EXPECT_EQ(w.height(), TwipsToPixelsY(6285));
        // Centering uses the available area and integer division, so an odd leftover pixel goes to
        // the right side.
        EXPECT_EQ(w.x(), screen.x() + (screen.width() - w.width()) / 2);
        w.show();
        w.setGeometry(40, 60, 500, 300);
        closedAt = w.pos();   // where the frame stands
        SaveWindowGeometry(&w, "frmMatchup");
    }
    const QString app = "Quillbrook2017";
    EXPECT_EQ(platform::GetSetting(app, "frmMatchup", "frmFirst"), "No");
    EXPECT_EQ(platform::GetSetting(app, "frmMatchup", "frmState"), "0");
    // The width is saved in twips, rounded, and 500 pixels come back as 500 on the next opening.
    EXPECT_EQ(platform::GetSetting(app, "frmMatchup", "frmWidth").toDouble(), qRound(PixelsToTwipsX(500)));
    {
        QWidget w;
        RestoreWindowGeometry(&w, "frmMatchup", 8325, 6285, 0);
        EXPECT_EQ(w.size(), QSize(500, 300));
        // Reopened exactly where it was closed: no drift by the title bar's height.
        EXPECT_EQ(w.pos(), closedAt);
    }
    // A window closed maximized opens centred at its design size, then maximized.
    platform::SaveSetting(app, "frmPoolStn", "frmFirst", "No");
    // Only frmFirst and frmState are saved for this window, with no place or size, and state 2
    // still brings it up maximized.
    platform::SaveSetting(app, "frmPoolStn", "frmState", "2");
    QWidget w;
    RestoreWindowGeometry(&w, "frmPoolStn", 9450, 6630, 300);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

struct ClampCase {
    const char* name;
    double left, top, width, height;
    QRect expected;
};
// The case by its name in test listings (not its bytes).
inline void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class ClampedGeometry : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampedGeometry, StaysInsideTheArea)
{
    const ClampCase& c = GetParam();
    // The area spans x from 0 to 999 and y from 20 to 719.
    EXPECT_EQ(ClampToArea(c.left, c.top, c.width, c.height, QRect(0, 20, 1000, 700)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Remembered, ClampedGeometry,
    ::testing::Values(ClampCase{"fits", 10, 30, 800, 600, QRect(10, 30, 800, 600)},
                      ClampCase{"huge", 100, 100, 6666666, 66666, QRect(0, 20, 1000, 700)},
                      ClampCase{"off_right_and_below", 900, 650, 400, 300, QRect(600, 420, 400, 300)},
                      ClampCase{"above_and_left", -500, -40, 300, 200, QRect(0, 20, 300, 200)},
                      ClampCase{"empty", 10, 30, 0, -5, QRect(10, 30, 1, 1)},
                      ClampCase{"not_a_number", std::nan(""), 30, std::numeric_limits<double>::infinity(), 100,
                                QRect(0, 30, 1000, 100)}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

} // namespace window_geometry_test_unit
