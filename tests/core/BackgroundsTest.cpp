/*
 * Tests the background code: gradient layout and colour ramps, ramp painting, the stock pictures
 * and their tiling, the main window's background choice, and the zoom rectangles used to open a
 * window. Each painting test starts from an image filled with a sentinel colour, so counting
 * sentinel pixels afterwards shows exactly which pixels were left unpainted. The BackgroundsMain
 * fixture gives each test a fresh AppState, a settings file path inside a temporary folder, and
 * scripted dialogs. Tests then read ShownDialogs to see which warnings were raised, and TearDown
 * clears that record and ends the scripting.
 */
#include "core/AppState.h"
#include "core/Backgrounds.h"
#include "platform/Dialogs.h"
#include "platform/PrivateProfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace backgrounds_test_unit {

namespace {

// Magenta marks unpainted pixels; the default ramps run from black towards (0, 200, 100), so no
// painted ramp pixel can match it.
const QColor kSentinel(255, 0, 255);

// RGB32 keeps colours exact, so pixelColor comparisons against ramp colours and the sentinel hold
// without any alpha or dithering effects.
QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kSentinel);
    return img;
}

// Paints one gradient over the whole image; style picks the shape (rows, columns, circles and so
// on) and mode picks plain or mirrored.
QImage gradient(int w, int h, int style, int mode, QColor from = QColor(0, 0, 0),
                QColor to = QColor(0, 200, 100))
{
    QImage img = blank(w, h);
    QPainter p(&img);
    PaintGradient(p, QSizeF(w, h), from.red(), from.green(), from.blue(), to.red(), to.green(),
                  to.blue(), style, mode);
    return img;
}

// Exact matches only; a colour that differs by one in any channel is not counted.
int countColour(const QImage& img, const QColor& c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                ++n;
    return n;
}

} // namespace

// ---------------------------------------------------------------------------
// Ramp computation

TEST(BackgroundsGradient, LayoutOfSmallAndLargeAreas)
{
    // These cases fit a count of size/10 truncated with a floor of two (25 gives 2, 1005 gives
    // 100, 75 gives 7). DX keeps the fraction of width/NX, DY is height/NY rounded to a whole
    // number, and each H is its count halved and truncated (NX 3 gives HX 1).
    GradientLayout g = ComputeGradientLayout(QSizeF(25, 25));
    EXPECT_EQ(g.NX, 2);
    EXPECT_EQ(g.NY, 2);
    EXPECT_DOUBLE_EQ(g.DX, 12.5);
    EXPECT_EQ(g.DY, 12);   // 12.5 rounds half to even
    EXPECT_EQ(g.HX, 1);
    EXPECT_EQ(g.HY, 1);

    // Zero width and a height of 3 still give two steps each, so the later divisions never see a
    // zero count.
    g = ComputeGradientLayout(QSizeF(0, 3));
    EXPECT_EQ(g.NX, 2);
    EXPECT_EQ(g.NY, 2);

    g = ComputeGradientLayout(QSizeF(1005, 45));
    EXPECT_EQ(g.NX, 100);
    EXPECT_DOUBLE_EQ(g.DX, 10.05);
    EXPECT_EQ(g.NY, 4);
    EXPECT_EQ(g.DY, 11);   // 11.25
    EXPECT_EQ(g.HX, 50);
    EXPECT_EQ(g.HY, 2);

    g = ComputeGradientLayout(QSizeF(35, 75));
    EXPECT_EQ(g.NY, 7);
    EXPECT_EQ(g.DY, 11);   // 10.71...
    EXPECT_EQ(g.HX, 1);    // NX 3
    EXPECT_EQ(g.HY, 3);
}

TEST(BackgroundsGradient, RampStopsOneStepShortOfTheEndColour)
{
    // An area 25 wide: two colours, the start and the half-way colour.
    const GradientLayout g = ComputeGradientLayout(QSizeF(25, 400));
    // Style 3 takes its length from NX, and NX is 2 at a width of 25.
    ASSERT_EQ(GradientRampLength(g, 3), 2);
    // The step is (end - start) / length, and the ramp stops one step before the end colour: 0 to
    // 200 in two steps gives 0 and then 100, never 200.
    const QVector<QColor> two = GradientRamp(0, 0, 0, 0, 200, 0, GradientRampLength(g, 3));
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0], QColor(0, 0, 0));
    EXPECT_EQ(two[1], QColor(0, 100, 0));

    // Falling channels, a constant channel, and rounding of the fractions.
    const QVector<QColor> four = GradientRamp(255, 10, 0, 0, 10, 30, 4);
    ASSERT_EQ(four.size(), 4);
    EXPECT_EQ(four[0], QColor(255, 10, 0));
    EXPECT_EQ(four[1], QColor(191, 10, 8));    // 191.25, 7.5 -> 8
    EXPECT_EQ(four[2], QColor(128, 10, 15));   // 127.5 -> 128
    EXPECT_EQ(four[3], QColor(64, 10, 22));    // 63.75, 22.5 -> 22

    // A length of zero yields an empty ramp rather than a division by zero.
    EXPECT_TRUE(GradientRamp(1, 2, 3, 4, 5, 6, 0).isEmpty());
}

TEST(BackgroundsGradient, RampLengthFollowsTheStyle)
{
    // For 200 by 50, NX is 20 and NY is 5. Style -1 (rows) takes NY, styles 1 to 4 take NX, and
    // any other style gets no ramp at all.
    const GradientLayout g = ComputeGradientLayout(QSizeF(200, 50));
    EXPECT_EQ(GradientRampLength(g, -1), 5);
    for (int style : {1, 2, 3, 4})
        EXPECT_EQ(GradientRampLength(g, style), 20) << style;
    for (int style : {0, 5, -2})
        EXPECT_EQ(GradientRampLength(g, style), 0) << style;
}

// ---------------------------------------------------------------------------
// Ramp painting

TEST(BackgroundsGradient, UnknownStyleDrawsNothing)
{
    // Style 7 has a ramp length of 0, so every one of the 3600 pixels keeps the sentinel.
    const QImage img = gradient(60, 60, 7, 0);
    EXPECT_EQ(countColour(img, kSentinel), 60 * 60);
}

TEST(BackgroundsGradient, RowsLeaveRowZeroUnpainted)
{
    // 100 high: NY = 10, DY = 10, ramp C(1..10).
    const QVector<QColor> c = GradientRamp(0, 0, 0, 0, 200, 100, 10);
    const QImage img = gradient(80, 100, -1, 0);
    // y 5 lies in row 0; y 15 is row 1 and gets C(1), and y 95 is row 9 and gets C(9).
    EXPECT_EQ(img.pixelColor(40, 5), kSentinel);
    EXPECT_EQ(img.pixelColor(40, 15), c[0]);
    EXPECT_EQ(img.pixelColor(40, 45), c[3]);
    EXPECT_EQ(img.pixelColor(40, 95), c[8]);
}

TEST(BackgroundsGradient, MirroredRowsPutTheEndSideInTheMiddle)
{
    // NY = 10, HY = 5: rows 1..5 in C(2), C(4), .., C(10), rows 5..8 in
    // C(10), C(8), C(6), C(4); rows 0 and 9 unpainted.
    const QVector<QColor> c = GradientRamp(0, 0, 0, 0, 200, 100, 10);
    // Each y probes the middle of a 10-pixel row: y 45 is row 4, which gets C(8), and y 55 is row
    // 5, the centre, which gets C(10).
    const QImage img = gradient(80, 100, -1, 1);
    EXPECT_EQ(img.pixelColor(40, 5), kSentinel);
    EXPECT_EQ(img.pixelColor(40, 15), c[1]);
    EXPECT_EQ(img.pixelColor(40, 45), c[7]);
    EXPECT_EQ(img.pixelColor(40, 55), c[9]);
    EXPECT_EQ(img.pixelColor(40, 65), c[7]);
    EXPECT_EQ(img.pixelColor(40, 85), c[3]);
    EXPECT_EQ(img.pixelColor(40, 95), kSentinel);
}

TEST(BackgroundsGradient, ColumnsPlainAndMirrored)
{
    const QVector<QColor> c = GradientRamp(0, 0, 0, 0, 200, 100, 10);
    // 100 wide gives NX 10. In plain mode column k gets C(k), and column 0 (the strip) repeats
    // C(1), the same as column 1.
    QImage img = gradient(100, 40, 1, 0);
    EXPECT_EQ(img.pixelColor(5, 20), c[0]);    // the strip
    EXPECT_EQ(img.pixelColor(15, 20), c[0]);   // column 1
    EXPECT_EQ(img.pixelColor(35, 20), c[2]);
    EXPECT_EQ(img.pixelColor(95, 20), c[8]);

    // In mirrored mode the strip copies column 1's C(2), column 5 gets the end colour C(10), and
    // column 9 stays unpainted.
    img = gradient(100, 40, 1, 1);
    EXPECT_EQ(img.pixelColor(5, 20), c[1]);    // strip in C(2)
    EXPECT_EQ(img.pixelColor(15, 20), c[1]);
    EXPECT_EQ(img.pixelColor(55, 20), c[9]);
    EXPECT_EQ(img.pixelColor(85, 20), c[3]);
    EXPECT_EQ(img.pixelColor(95, 20), kSentinel);
}

TEST(BackgroundsGradient, CirclesStartFromTheFirstColour)
{
    // 200 wide gives NX 20, so the circles use a 20-colour ramp.
    const QVector<QColor> c = GradientRamp(0, 0, 0, 0, 200, 100, 20);
    const QImage img = gradient(200, 200, 4, 0);
    // The outermost circle fills the corners, so no sentinel pixel survives anywhere.
    EXPECT_EQ(countColour(img, kSentinel), 0);
    EXPECT_EQ(img.pixelColor(1, 1), c[0]);
    // The smallest circle (radius 5) has the last colour.
    EXPECT_EQ(img.pixelColor(105, 100), c[19]);
}

TEST(BackgroundsGradient, FansCoverTheWholeAreaInTwips)
{
    // The main window's ramps are drawn in twips: one line every 10 twips.
    auto state = std::make_unique<AppState>();
    // Choices 2 and 3 are the two fan ramps. The test only bounds the channels at the centre,
    // because the exact colour there depends on the twip steps.
    for (int choice : {2, 3}) {
        state->MainBackground = choice;
        QImage img = blank(320, 200);
        QPainter p(&img);
        PaintMainBackground(p, img.size(), *state, QString(), nullptr);
        p.end();
        EXPECT_EQ(countColour(img, kSentinel), 0) << choice;
        const QColor mid = img.pixelColor(160, 100);
        EXPECT_EQ(mid.red(), 0) << choice;
        if (choice == 2) {
            EXPECT_EQ(mid.blue(), 0);
            EXPECT_GT(mid.green(), 0);
            EXPECT_LT(mid.green(), 200);
        } else {
            EXPECT_EQ(mid.green(), 0);
            EXPECT_GE(mid.blue(), 75);
            EXPECT_LT(mid.blue(), 255);
        }
    }
}

// ---------------------------------------------------------------------------
// Pictures

TEST(BackgroundsPictures, EveryChoiceHasItsOwnPicture)
{
    // Choice n maps to names[n - 4]; the range runs from 4 to 13.
    const QStringList names = {"picWood",   "picJigsaw", "picCube",    "picShadow", "picTrophy",
                               "picPool",   "picParquet", "picStone", "picLeaves", "picBlueStar"};
    for (int choice = 4; choice <= 13; ++choice) {
        EXPECT_EQ(BackgroundPictureName(choice), names[choice - 4]);
        const QImage& pic = BackgroundPicture(choice);
        ASSERT_FALSE(pic.isNull()) << choice;
        EXPECT_GE(pic.width(), 16);
        EXPECT_GE(pic.height(), 16);
        // Drawn once and kept.
        EXPECT_EQ(&pic, &BackgroundPicture(choice));
        // Each stock picture must differ from every earlier one, so no two choices can share a
        // picture by mistake.
        for (int other = 4; other < choice; ++other)
            EXPECT_NE(pic, BackgroundPicture(other)) << choice << " " << other;
    }
    // Choices outside 4 to 13 have no picture and no name.
    EXPECT_TRUE(BackgroundPicture(3).isNull());
    EXPECT_TRUE(BackgroundPicture(14).isNull());
    EXPECT_TRUE(BackgroundPictureName(14).isEmpty());
}

TEST(BackgroundsPictures, TilesCoverTheAreaToItsLastPartialRow)
{
    // Every pixel of the tile differs, so each probe below identifies the exact tile position it
    // came from.
    QImage pic(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            pic.setPixelColor(x, y, QColor(x * 8, y * 12, 50));
    QImage img = blank(100, 70);
    QPainter p(&img);
    TilePicture(p, pic, img.size());
    p.end();
    EXPECT_EQ(countColour(img, kSentinel), 0);
    EXPECT_EQ(img.pixelColor(0, 0), pic.pixelColor(0, 0));
    // Tiles start at the origin: 37 mod 30 is 7 and 45 mod 20 is 5.
    EXPECT_EQ(img.pixelColor(37, 45), pic.pixelColor(7, 5));
    // The last column and row are partial tiles, clipped at 99 mod 30 = 9 and 69 mod 20 = 9.
    EXPECT_EQ(img.pixelColor(99, 69), pic.pixelColor(9, 9));

    // An empty picture draws nothing (and does not loop for ever).
    QImage untouched = blank(10, 10);
    QPainter q(&untouched);
    TilePicture(q, QImage(), untouched.size());
    q.end();
    EXPECT_EQ(countColour(untouched, kSentinel), 100);
}

// ---------------------------------------------------------------------------
// The main window's background

class BackgroundsMain : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath("Quillbrook2017.ini");
        state = std::make_unique<AppState>();
        platform::ScriptDialogs(true);
        platform::ClearShownDialogs();
    }
    void TearDown() override
    {
        platform::ClearShownDialogs();
        platform::ScriptDialogs(false);
    }

    // The labels argument lets a test see which title labels paint asked to hide; passing none
    // discards them.
    QImage paint(QSize size = QSize(120, 90), BackgroundLabels* labels = nullptr)
    {
        QImage img = blank(size.width(), size.height());
        QPainter p(&img);
        const BackgroundLabels l = PaintMainBackground(p, size, *state, ini, nullptr);
        if (labels)
            *labels = l;
        return img;
    }

    QString iniValue(const QString& key, const QString& def = QStringLiteral("<missing>"))
    {
        // The "<missing>" default tells an absent key apart from one that was written empty.
        return platform::GetPrivateProfileString("Colors", key, def, 512, ini);
    }

    QString writePicture(const QString& name, const QColor& colour)
    {
        // A 16 by 16 solid colour means any tiled area shows only that colour.
        QImage pic(16, 16, QImage::Format_RGB32);
        pic.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(pic.save(path, "PNG"));
        return path;
    }

    QTemporaryDir dir;
    QString ini;
    std::unique_ptr<AppState> state;
};

TEST_F(BackgroundsMain, PlainColourNumberHasRedInTheLowestByte)
{
    BackgroundLabels labels;
    // hideTitles is preset to true so the test can show that paint resets it for a plain colour.
    labels.hideTitles = true;
    state->MainBackground = 0x00FF00;   // pure green
    QImage img = paint(QSize(120, 90), &labels);
    EXPECT_EQ(img.pixelColor(60, 45), QColor(0, 255, 0));
    EXPECT_EQ(countColour(img, QColor(0, 255, 0)), 120 * 90);
    EXPECT_FALSE(labels.hideTitles);

    state->MainBackground = 0x0000FF;
    // The colour number keeps red in its lowest byte, so 0x0000FF paints pure red and 0x804020
    // paints (0x20, 0x40, 0x80).
    EXPECT_EQ(paint().pixelColor(3, 3), QColor(255, 0, 0));
    state->MainBackground = 0x804020;
    EXPECT_EQ(paint().pixelColor(3, 3), QColor(0x20, 0x40, 0x80));
    // 15 lies above the numbered choices, so it is read as a colour number: red 15.
    state->MainBackground = 15;
    EXPECT_EQ(paint().pixelColor(3, 3), QColor(15, 0, 0));
}

TEST_F(BackgroundsMain, TitleLabelsHideOnlyForChoicesTwoToFourteen)
{
    // 0 and 1 are the blue ramps, and 15, 0x00FF00 and -1 are colour numbers, so none of them
    // hides the titles.
    for (qint32 choice : {0, 1, 15, 0x00FF00, -1})
        EXPECT_FALSE(BackgroundLabelsFor(choice).hideTitles) << choice;
    for (qint32 choice = 2; choice <= 14; ++choice)
        EXPECT_TRUE(BackgroundLabelsFor(choice).hideTitles) << choice;
}

TEST_F(BackgroundsMain, BlueRampsForTheFirstTwoChoices)
{
    state->MainBackground = 0;
    // At a height of 256 the top and bottom rows hit the exact end colours: choice 0 runs from
    // blue at the top to black at the bottom.
    QImage img = paint(QSize(50, 256));
    EXPECT_EQ(countColour(img, kSentinel), 0);
    EXPECT_EQ(img.pixelColor(25, 0), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(25, 255), QColor(0, 0, 0));

    state->MainBackground = 1;
    img = paint(QSize(50, 256));
    EXPECT_EQ(countColour(img, kSentinel), 0);
    EXPECT_EQ(img.pixelColor(25, 0), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(25, 255), QColor(0, 0, 255));
}

TEST_F(BackgroundsMain, PictureChoicesTileTheirPicture)
{
    for (int choice = 4; choice <= 13; ++choice) {
        state->MainBackground = choice;
        BackgroundLabels labels;
        const QImage& pic = BackgroundPicture(choice);
        // The area is two tiles plus five pixels, so the second probe lands in the next tile's
        // copy of the same pixel.
        const QImage img = paint(QSize(pic.width() * 2 + 5, pic.height() * 2 + 5), &labels);
        EXPECT_TRUE(labels.hideTitles);
        EXPECT_EQ(img.pixelColor(3, 4), pic.pixelColor(3, 4)) << choice;
        EXPECT_EQ(img.pixelColor(pic.width() + 3, pic.height() + 4), pic.pixelColor(3, 4)) << choice;
    }
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(BackgroundsMain, MissingPictureFallsBackOnceWithOneWarning)
{
    // A Bitmap path in the settings is ignored while the choice is a stock picture (13), so no
    // warning appears here.
    platform::WritePrivateProfileString("Colors", "Bitmap", dir.filePath("gone.bmp"), ini);
    state->MainBackground = 13;
    paint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());

    state->MainBackground = 14;
    state->MainBackgroundBitmap = dir.filePath("gone.bmp");
    BackgroundLabels labels;
    labels.hideTitles = true;
    // Choice 14 with a missing file falls back to choice 0 in the same paint call. The choice, the
    // path, the Bitmap key and the cached user picture are all cleared.
    const QImage img = paint(QSize(40, 256), &labels);
    // Painted as choice 0 at once.
    EXPECT_EQ(img.pixelColor(20, 0), QColor(0, 0, 255));
    EXPECT_FALSE(labels.hideTitles);
    EXPECT_EQ(state->MainBackground, 0);
    EXPECT_TRUE(state->MainBackgroundBitmap.isEmpty());
    EXPECT_EQ(iniValue("Bitmap"), QString());
    EXPECT_TRUE(UserBackgroundPicture().isNull());

    // Later paints do not warn again.
    QCoreApplication::processEvents();
    paint();
    paint();
    QCoreApplication::processEvents();
    // This count is taken after processEvents, so a warning queued for the event loop is included.
    // Once the choice has gone back to 0, the later paints have no file to fail on.
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, QString("Invalid Graphic File"));
    EXPECT_EQ(platform::ShownDialogs()[0].prompt, QString("The graphic file cannot be loaded."));
    EXPECT_EQ(platform::ShownDialogs()[0].style & 0x70, int(platform::Exclamation));
}

TEST_F(BackgroundsMain, SetPictureAppliesAndRemembersIt)
{
    const QString path = writePicture("mine.png", QColor(10, 120, 230));
    state->MainBackground = 3;
    QWidget window;
    EXPECT_TRUE(SetMainBackgroundPicture(path, *state, ini, &window));
    EXPECT_EQ(state->MainBackground, 14);
    EXPECT_EQ(state->MainBackgroundBitmap, path);
    EXPECT_EQ(iniValue("Bitmap"), path);
    EXPECT_EQ(iniValue("Color"), QString("<missing>"));   // only "Save At Startup" writes it

    BackgroundLabels labels;
    const QImage img = paint(QSize(50, 40), &labels);
    // The 16 by 16 picture tiles over all of the 50 by 40 area.
    EXPECT_EQ(countColour(img, QColor(10, 120, 230)), 50 * 40);
    EXPECT_TRUE(labels.hideTitles);
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(BackgroundsMain, PaintPicksUpAnotherPicturePath)
{
    const QString first = writePicture("first.png", QColor(200, 0, 0));
    const QString second = writePicture("second.png", QColor(0, 0, 200));
    ASSERT_TRUE(SetMainBackgroundPicture(first, *state, ini, nullptr));
    EXPECT_EQ(paint().pixelColor(5, 5), QColor(200, 0, 0));

    // As at the next start: the choice and the path come from the settings.
    state->MainBackgroundBitmap = second;
    EXPECT_EQ(paint().pixelColor(5, 5), QColor(0, 0, 200));
    EXPECT_EQ(iniValue("Bitmap"), second);
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform::ShownDialogs().isEmpty());
}

TEST_F(BackgroundsMain, SetPictureWithAnUnreadableFileWarnsAtOnce)
{
    const QString good = writePicture("good.png", QColor(1, 2, 3));
    ASSERT_TRUE(SetMainBackgroundPicture(good, *state, ini, nullptr));

    const QString bad = dir.filePath("notapicture.png");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is text, not a picture");
    }
    // An unreadable file fails at once, with the warning raised during the call itself. It also
    // drops the good picture set just before, leaving choice 0 with no path.
    EXPECT_FALSE(SetMainBackgroundPicture(bad, *state, ini, nullptr));
    ASSERT_EQ(platform::ShownDialogs().size(), 1);
    EXPECT_EQ(platform::ShownDialogs()[0].title, QString("Invalid Graphic File"));
    EXPECT_EQ(state->MainBackground, 0);
    EXPECT_TRUE(state->MainBackgroundBitmap.isEmpty());
    EXPECT_EQ(iniValue("Bitmap"), QString());
    EXPECT_TRUE(UserBackgroundPicture().isNull());
}

// ---------------------------------------------------------------------------
// Splash zoom

TEST(BackgroundsZoom, RectanglesGrowToTheWindow)
{
    const QRect window(100, 50, 400, 200);
    // A step count of zero or below gives no rectangles at all.
    EXPECT_TRUE(ZoomRectangles(window, true, 0).isEmpty());
    EXPECT_TRUE(ZoomRectangles(window, false, -3).isEmpty());

    // One step draws the full rectangle once.
    EXPECT_EQ(ZoomRectangles(window, true, 1), QVector<QRect>{window});
    EXPECT_EQ(ZoomRectangles(window, false, 1), QVector<QRect>{window});

    // Step k of n is k/n of the window's size. Centred, the first step is 100 by 50 around the
    // centre (300, 150), so it sits at (250, 125).
    const QVector<QRect> centred = ZoomRectangles(window, true, 4);
    ASSERT_EQ(centred.size(), 4);
    EXPECT_EQ(centred[0], QRect(250, 125, 100, 50));
    EXPECT_EQ(centred[1], QRect(200, 100, 200, 100));
    EXPECT_EQ(centred[3], window);

    // Anchored at the corner, each step keeps the window's top-left point (100, 50) and only grows
    // in size.
    const QVector<QRect> corner = ZoomRectangles(window, false, 4);
    EXPECT_EQ(corner[0], QRect(100, 50, 100, 50));
    EXPECT_EQ(corner[2], QRect(100, 50, 300, 150));
    EXPECT_EQ(corner[3], window);
}

TEST(BackgroundsZoom, OpeningShowsTheWindowWhereItWas)
{
    // Odd step counts open the window centred and even ones from the corner. Whatever the step
    // count, the window must end up visible at its own size.
    for (int steps : {0, 1, 5}) {
        QWidget w;
        w.setGeometry(40, 30, 200, 120);
        ZoomOpenForm(&w, steps % 2 == 1, steps);
        EXPECT_TRUE(w.isVisible()) << steps;
        EXPECT_EQ(w.geometry().size(), QSize(200, 120)) << steps;
    }
    ZoomOpenForm(nullptr, true, 3);   // nothing to open
}

} // namespace backgrounds_test_unit
