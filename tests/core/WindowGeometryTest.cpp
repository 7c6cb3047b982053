#include "core/WindowGeometry.h"
#include "platform/UserSettings.h"
#include "support/TestProgramFolder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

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
        EXPECT_EQ(w.x(), screen.x() + (screen.width() - w.width()) / 2);
        w.show();
        w.setGeometry(40, 60, 500, 300);
        closedAt = w.pos();   // where the frame stands
        SaveWindowGeometry(&w, "frmMatchup");
    }
    const QString app = "Quillbrook2017";
    EXPECT_EQ(platform::GetSetting(app, "frmMatchup", "frmFirst"), "No");
    EXPECT_EQ(platform::GetSetting(app, "frmMatchup", "frmState"), "0");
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
    platform::SaveSetting(app, "frmPoolStn", "frmState", "2");
    QWidget w;
    RestoreWindowGeometry(&w, "frmPoolStn", 9450, 6630, 300);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}
